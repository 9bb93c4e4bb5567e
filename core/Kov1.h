#pragma once
#include "Kov1State.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>
#include <optional>

// The small routines of the shared module that many forms call.
namespace talvern {

// Day-first date text ("5-3-2021", "05/03/2021") to yyyymmdd. 0 when the text has no "/" or "-"
// where a day-month separator can stand. nullopt is the conversion error: a day, month or year
// that is not an unsigned number (a two-digit year, for one). Callers decide what that means.
std::optional<std::int32_t> DateTextToNumber(const QString& text);

// yyyymmdd to "dd/mm/yyyy", yyyymm to "mm/yyyy"; a value longer than 8 digits gives "".
QString DateNumberToText(std::int32_t number);

// 1 when every character is "0" to "9" (an empty text too), else 0.
int IsAllDigits(const QString& text);

bool ContainsQuote(const QString& text);

// Splits words[0] into words[1..count] at blanks, ",", ".", "(" and ")" (only at blanks when
// count is 100 or more). words[1..count] are emptied first; later words are dropped. The list is
// grown to count + 1 entries when shorter.
void SplitWords(QStringList& words, int count);

// Fills MonthNames with "All", "January" .. "December".
void LoadLookupTables(Kov1State& state);

// The program writes and reads every date and time in one fixed form, whatever the machine's
// locale: dates dd/mm/yyyy, times HH:mm:ss.
QString shortDateText(const QDate& date);
QString timeText(const QTime& time);
// A dd/mm/yyyy text that names a real date.
bool isDateText(const QString& text);
// A date as the yyyymmdd number the tables keep; 0 for an invalid date.
std::int32_t dateNumber(const QDate& date);

} // namespace talvern
