#pragma once
#include "core/db/Currency.h"
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace talvern::admin {

// Column types of an Access (Jet) table, as the file declares them.
enum class JetType { Boolean, Byte, Integer, LongInteger, Currency, Single, Double, DateTime, Binary, Text, Ole, Memo,
                     ReplicationId, Numeric, Other };

struct JetColumn {
    QString name;
    JetType type = JetType::Text;
};

// One field of a row read from a Jet file.
struct JetValue {
    JetType type = JetType::Text;
    bool isNull = true;
    QString text;      // the reader's text of numbers, money ("18.0000"), texts, memos, yes/no ("1"/"0")
    QByteArray bytes;  // OLE objects and binary fields
    double days = 0;   // date/time: days since 30 December 1899, the fraction being the time of day
};

// A Jet date/time value as a calendar date and time (seconds rounded).
QDateTime jetDateTime(double days);
// The text the system writes for a date/time: "dd/MM/yyyy", "HH:mm:ss" for a time alone (day 0),
// or both separated by a blank.
QString jetDateText(double days);
// A money field's exact value, parsed from the reader's text; AdminError when it does not parse.
Currency jetMoney(const JetValue& value);
// The field as text, for a column kept as text: dates as jetDateText, money exact
// (Currency's text), binaries as upper-case hexadecimal, Null as a null QString.
QString jetValueText(const JetValue& value);
bool isJetNumberType(JetType type);

} // namespace talvern::admin
