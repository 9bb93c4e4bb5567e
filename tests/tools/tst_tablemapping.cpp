/*
 * Checks jetFieldValue, which turns one value read from an Access file into a db::Value for a
 * declared column type, or into text when there is none. It also checks TableMapping, which does
 * the same for a whole row and matches file names to a declared layout. Small builders make
 * JetValue records, and describe renders any db::Value as one comparable string. The data rows
 * trace dates, money, digits, blanks, nulls and bytes into each column kind. The mapping tests
 * cover case-insensitive matching, tables without a layout, password columns emptied in Users, the
 * hashed system code, and errors that name the table, row and column.
 */
#include "core/PasswordCipher.h"
#include "core/db/Schema.h"
#include "tools/AdminError.h"
#include "tools/JetFieldValue.h"
#include "tools/TableMapping.h"
#include <QTest>

using namespace talvern::admin;
using talvern::Currency;
using talvern::PasswordCipher;
namespace db = talvern::db;

// Lets QTest data columns hold these two types.
Q_DECLARE_METATYPE(talvern::admin::JetValue)
Q_DECLARE_METATYPE(talvern::db::Value)

namespace {

// The builders fill a JetValue by position: type, null flag, text, bytes and a day count, which
// only jetDate sets.
JetValue jet(JetType type, const QString& text) { return JetValue{type, false, text, {}, 0}; }
JetValue jetDate(double days) { return JetValue{JetType::DateTime, false, {}, {}, days}; }
JetValue jetNull(JetType type) { return JetValue{type, true, {}, {}, 0}; }
JetValue jetBytes(const QByteArray& bytes) { return JetValue{JetType::Binary, false, {}, bytes, 0}; }

// Money is shown as its whole count of units, so "12.5000" reads "currency 125000 units".
QString describe(const db::Value& v)
{
    if (db::isNull(v))
        return QStringLiteral("Null");
    if (const auto* n = std::get_if<std::int64_t>(&v))
        return QStringLiteral("number %1").arg(*n);
    if (const auto* c = std::get_if<Currency>(&v))
        return QStringLiteral("currency %1 units").arg(c->units());
    if (const auto* d = std::get_if<double>(&v))
        return QStringLiteral("real %1").arg(*d);
    return QStringLiteral("text \"%1\"").arg(std::get<QString>(v));
}

// Every column is typed Text; the values passed to convert carry their own types.
std::vector<JetColumn> columnsNamed(const QStringList& names)
{
    std::vector<JetColumn> out;
    for (const QString& n : names)
        out.push_back({n, JetType::Text});
    return out;
}

} // namespace

class TestTableMapping : public QObject {
    Q_OBJECT
private slots:
    void fieldValues_data()
    {
        QTest::addColumn<JetValue>("value");
        // A type of -1 becomes a default FieldType in fieldValues.
        QTest::addColumn<int>("type");  // -1: a column kept as text
        QTest::addColumn<QString>("expected");
        const int text = int(db::ColumnType::Text), integer = int(db::ColumnType::Integer),
                  currency = int(db::ColumnType::Currency);
        // Day 44532 is 2 December 2021, so a number column gets 20211202; the .75 (18:00) in the
        // next row is dropped.
        QTest::newRow("date into a number column") << jetDate(44532) << integer << "number 20211202";
        QTest::newRow("date and time into a number column keeps the day") << jetDate(44532.75) << integer << "number 20211202";
        // The fraction .5 adds 12:00:00 after the day-first date.
        QTest::newRow("date and time into a text column") << jetDate(44532.5) << text << "text \"02/12/2021 12:00:00\"";
        // With no whole day, only the time of day is printed.
        QTest::newRow("time into a column kept as text") << jetDate(0.5) << -1 << "text \"12:00:00\"";
        // Eighteen significant digits: a double would lose the last ones.
        QTest::newRow("money beyond double precision stays exact") << jet(JetType::Currency, "12345678901234.5678") << currency
                                                                 << "currency 123456789012345678 units";
        // Trailing zeros are cut in text: "10.1900" becomes "10.19".
        QTest::newRow("money into a text column") << jet(JetType::Currency, "10.1900") << text << "text \"10.19\"";
        QTest::newRow("money into a column kept as text") << jet(JetType::Currency, "-0.0500") << -1 << "text \"-0.05\"";
        // A whole amount fits a number column: 20140102.0000 becomes 20140102.
        QTest::newRow("whole money into a number column") << jet(JetType::Currency, "20140102.0000") << integer << "number 20140102";
        // The text is read day first, so 02/01/2014 is 2 January 2014, giving 20140102.
        QTest::newRow("day-first text into a number column") << jet(JetType::Text, "02/01/2014") << integer << "number 20140102";
        QTest::newRow("digits into a number column") << jet(JetType::Text, " 20140102 ") << integer << "number 20140102";
        // Money has four decimals: 12 becomes 120000 units and 0.1 exactly 1000, read from the
        // text rather than from a double.
        QTest::newRow("long integer into a money column") << jet(JetType::LongInteger, "12") << currency << "currency 120000 units";
        QTest::newRow("double text into a money column") << jet(JetType::Double, "0.1") << currency << "currency 1000 units";
        QTest::newRow("yes into a number column") << jet(JetType::Boolean, "1") << integer << "number 1";
        // Blank text becomes Null rather than a conversion error.
        QTest::newRow("blank text into a number column") << jet(JetType::Text, "   ") << integer << "Null";
        QTest::newRow("null stays null") << jetNull(JetType::Currency) << currency << "Null";
        // Bytes become upper-case hex, two digits each, including the zero byte.
        QTest::newRow("binary into a column kept as text") << jetBytes(QByteArray("\x01\xab\x00", 3)) << -1 << "text \"01AB00\"";
    }
    void fieldValues()
    {
        QFETCH(JetValue, value);
        QFETCH(int, type);
        QFETCH(QString, expected);
        const db::FieldType fieldType = type < 0 ? db::FieldType() : db::FieldType(db::ColumnType(type));
        QCOMPARE(describe(jetFieldValue(value, fieldType, QStringLiteral("F"))), expected);
    }

    void valuesThatDoNotFit_data()
    {
        QTest::addColumn<JetValue>("value");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters into a number column") << jet(JetType::Text, "abc") << int(db::ColumnType::Integer)
                                                      << "Data type conversion error: field F needs a whole number, not \"abc\"";
        QTest::newRow("fraction into a number column") << jet(JetType::Double, "1.5") << int(db::ColumnType::Integer)
                                                       << "Data type conversion error: field F needs a whole number, not \"1.5\"";
        QTest::newRow("date into a money column") << jetDate(44532) << int(db::ColumnType::Currency)
                                                  << "Data type conversion error: field F needs an amount, not \"02/12/2021\"";
        // This message carries no "field F" prefix, unlike the conversion errors above.
        QTest::newRow("money the reader garbled") << jet(JetType::Currency, "1.2.3") << int(db::ColumnType::Currency)
                                                  << "the money value \"1.2.3\" cannot be read exactly";
    }
    void valuesThatDoNotFit()
    {
        QFETCH(JetValue, value);
        QFETCH(int, type);
        QFETCH(QString, message);
        try {
            jetFieldValue(value, db::ColumnType(type), QStringLiteral("F"));
            QFAIL("the value was taken");
        } catch (const AdminError& e) {
            QCOMPARE(e.message(), message);
        }
    }

    // The upper-case source table resolves to the declared KovData, and matched columns take the
    // declared spelling. Remark matches no declared column, so it is kept as text.
    void columnsMatchRegardlessOfCase()
    {
        TableMapping m(QStringLiteral("KOVDATA"), columnsNamed({"voucherno", "DrCr", "AMOUNT", "Remark"}),
                       db::Schema::table(u"KOVDATA"));
        QCOMPARE(m.targetName(), QStringLiteral("KovData"));
        QCOMPARE(m.targetColumns(), QStringList({"VoucherNo", "DRCR", "Amount", "Remark"}));
        QCOMPARE(m.textColumns(), QStringList({"Remark"}));
        std::vector<db::Value> values;
        // The row number 1 is used only in error messages, as the Audit test below shows with row
        // 3.
        m.convert({jet(JetType::Text, "R0001"), jet(JetType::Text, "1"), jet(JetType::Currency, "12.5000"),
                   jet(JetType::Text, "late")},
                  1, values);
        QCOMPARE(describe(values[2]), QStringLiteral("currency 125000 units"));
        QCOMPARE(describe(values[3]), QStringLiteral("text \"late\""));
    }

    void tableWithoutLayoutKeepsItsColumnsAsText()
    {
        // With no layout, the table keeps its own name, and every value becomes text with money
        // trimmed: "14.0000" becomes "14".
        TableMapping m(QStringLiteral("Order Details"), columnsNamed({"OrderID", "UnitPrice"}), nullptr);
        QCOMPARE(m.targetName(), QStringLiteral("Order Details"));
        QCOMPARE(m.textColumns(), QStringList({"OrderID", "UnitPrice"}));
        std::vector<db::Value> values;
        m.convert({jet(JetType::LongInteger, "10248"), jet(JetType::Currency, "14.0000")}, 1, values);
        QCOMPARE(describe(values[0]), QStringLiteral("text \"10248\""));
        QCOMPARE(describe(values[1]), QStringLiteral("text \"14\""));
    }

    // Both password columns are stored empty, and the row is recorded in users(). The recorded
    // surname is trimmed, while the stored column keeps "DANJUMA " with its space.
    void usersLoseTheirPasswords()
    {
        TableMapping m(QStringLiteral("Users"),
                       columnsNamed({"UserCode_U", "Surname_U", "Othernames_U", "Password_U", "AuthorizePw_U"}),
                       db::Schema::table(u"Users"));
        std::vector<db::Value> values;
        m.convert({jet(JetType::Text, "002"), jet(JetType::Text, "DANJUMA "), jet(JetType::Text, "ADA NKEM"),
                   jet(JetType::Text, "X#Q7!kp2"), jet(JetType::Text, "ABCDEFGHIJKLMNOP")},
                  1, values);
        QCOMPARE(describe(values[1]), QStringLiteral("text \"DANJUMA \""));
        QCOMPARE(describe(values[3]), QStringLiteral("text \"\""));
        QCOMPARE(describe(values[4]), QStringLiteral("text \"\""));
        QCOMPARE(m.users().size(), size_t(1));
        QCOMPARE(m.users()[0].code, QStringLiteral("002"));
        QCOMPARE(m.users()[0].surname, QStringLiteral("DANJUMA"));
        QCOMPARE(m.users()[0].otherNames, QStringLiteral("ADA NKEM"));
    }

    // SP_SV is matched to the declared column regardless of case, and its text is stored only as a
    // hash that PasswordCipher::Verify accepts.
    void systemCodeIsStoredHashed()
    {
        TableMapping m(QStringLiteral("SysVariables"), columnsNamed({"CompanyName_Sv", "SP_SV"}),
                       db::Schema::table(u"SysVariables"));
        std::vector<db::Value> values;
        m.convert({jet(JetType::Text, "Tenuro Kesande University"), jet(JetType::Text, "KEY123")}, 1, values);
        QCOMPARE(describe(values[0]), QStringLiteral("text \"Tenuro Kesande University\""));
        const QString stored = std::get<QString>(values[1]);
        QVERIFY(!stored.contains(QLatin1String("KEY123")));
        QVERIFY(PasswordCipher::Verify(QStringLiteral("KEY123"), stored));
        // An empty old code stays empty, so that the conversion asks for one.
        m.convert({jet(JetType::Text, "X"), jetNull(JetType::Text)}, 2, values);
        // A Null old code becomes empty text, not Null.
        QCOMPARE(describe(values[1]), QStringLiteral("text \"\""));
    }

    // The error is prefixed with the table, the row number given to convert and the column, ahead
    // of the field's own conversion message.
    void badValueNamesTableRowAndColumn()
    {
        TableMapping m(QStringLiteral("Audit"), columnsNamed({"UserCode_At", "StartDate_At"}), db::Schema::table(u"Audit"));
        std::vector<db::Value> values;
        try {
            m.convert({jet(JetType::Text, "001"), jet(JetType::Text, "soon")}, 3, values);
            QFAIL("the row was taken");
        } catch (const AdminError& e) {
            QCOMPARE(e.message(), QStringLiteral("table \"Audit\", row 3, column \"StartDate_At\": Data type conversion error: "
                                                 "field StartDate_At needs a whole number, not \"soon\""));
        }
    }
};

// QTEST_APPLESS_MAIN creates no application object, since these checks need no event loop.
QTEST_APPLESS_MAIN(TestTableMapping)
#include "tst_tablemapping.moc"
