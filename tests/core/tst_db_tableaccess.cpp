/*
 * TableAccess is tested as a cursor over one database file. It is opened with either a table name
 * or a select with bound values, walked with the Move calls and EndOfSet, and changed through
 * AddNew or Edit, then SetField calls, then Update. Misuse and engine failures come back as errors
 * whose number and message throwsDbError checks. Each test builds its own YearFixture and seeds
 * rows with YearFixture::sql. The file is then read back with YearFixture::column, apart from the
 * cursor under test, so that what was really written is what gets compared.
 */
#include "DbTestFixture.h"
#include "core/db/TableAccess.h"
#include "core/db/Transaction.h"
#include <QTest>
#include <limits>

using namespace talvern::db;
using talvern::Currency;

namespace {

// Inserts one Users row whose DateDefined_U is fixed at 20260105. A null QVariant surname is bound
// as a null Value, which lets tests read null fields. The values are bound, not written into the
// SQL text.
void addUser(const QString& mainDb, const QString& code, const QVariant& surname, const QString& type = QStringLiteral("1"))
{
    YearFixture::sql(mainDb, QStringLiteral("INSERT INTO Users (UserCode_U, Surname_U, UserType_U, DateDefined_U) VALUES (?, ?, ?, 20260105)"),
                     {Value(code), surname.isNull() ? Value() : Value(surname.toString()), Value(type)});
}

// Binds the code and title as values, so a code holding a quote, such as O'BRIEN, is stored
// exactly as given.
void addChart(const QString& mainDb, const QString& code, const QString& title)
{
    YearFixture::sql(mainDb, QStringLiteral("INSERT INTO Charts (NewChartCode, ChartTitle) VALUES (?, ?)"),
                     {Value(code), Value(title)});
}

// Starts from the current row, not from the first, and leaves the cursor at the end of the set. A
// caller that walks again must reopen the set or call MoveFirst first.
QStringList walk(TableAccess& t, const QString& field)
{
    QStringList out;
    while (!t.EndOfSet()) {
        out << t.FieldText(field);
        t.MoveNext();
    }
    return out;
}

} // namespace

class TestTableAccess : public QObject {
    Q_OBJECT
private slots:
    // With no matching row the set is open but already at its end, with a count of 0. Any read or
    // change of a current row then raises 3021.
    void emptyLookupIsEndOfSetAtOnce()
    {
        YearFixture f;
        addUser(f.mainDb, QStringLiteral("001"), QStringLiteral("ADEYEMI"));
        TableAccess users;
        users.Open(f.mainDb, QStringLiteral("Select * from Users where Surname_U = ?"), {Value(QStringLiteral("NOBODY"))});
        QVERIFY(users.IsOpen());
        QVERIFY(users.EndOfSet());
        QCOMPARE(users.RecordCount(), 0);
        QVERIFY(throwsDbError([&] { users.FieldText(QStringLiteral("UserCode_U")); }, 3021, QStringLiteral("No current record.")));
        QVERIFY(throwsDbError([&] { users.Edit(); }, 3021, QStringLiteral("No current record.")));
        QVERIFY(throwsDbError([&] { users.Delete(); }, 3021, QStringLiteral("No current record.")));
    }

    // No file was ever made for 2019, so Open fails with the engine's code 14. The file must not
    // be created by the attempt, and the object is left closed and reporting end of set.
    void missingDatnFileFailsAtRefresh()
    {
        YearFixture f;
        const QString missing = DatabaseFiles::dataDbPath(f.dir.path(), 2019);
        TableAccess kov;
        QVERIFY(throwsDbError([&] { kov.Open(missing, QStringLiteral("Select * from KovData where SuppNo = '1'")); }, 14,
                              QStringLiteral("unable to open database file")));
        QVERIFY(!kov.IsOpen());
        QVERIFY(kov.EndOfSet());
        QVERIFY(!QFile::exists(missing));
        // The same object works once pointed at a file that exists.
        kov.Open(f.datn, QStringLiteral("KovData"));
        QVERIFY(kov.IsOpen());
    }

    // The select matches nothing, so every AddNew appends. The count is checked after each Update
    // to catch a row written twice, and the cursor stays at the end of the set throughout.
    void appendingThroughEmptySelectionAddsOneRowPerUpdate()
    {
        YearFixture f;
        TableAccess audit;
        audit.Open(f.mainDb, QStringLiteral("Select * from Audit where TaskCode_At = '    '"));
        QVERIFY(audit.EndOfSet());
        for (int i = 0; i < 3; ++i) {
            audit.AddNew();
            audit.SetFieldText(QStringLiteral("UserCode_At"), QStringLiteral("001"));
            audit.SetFieldText(QStringLiteral("TaskCode_At"), QStringLiteral("04%1").arg(i));
            audit.SetFieldValue(QStringLiteral("StartDate_At"), number(20260105));
            audit.Update();
            QVERIFY(audit.EndOfSet());
            QCOMPARE(YearFixture::column(f.mainDb, QStringLiteral("SELECT count(*) FROM Audit")), QStringList{QString::number(i + 1)});
        }
        audit.Close();
        QCOMPARE(YearFixture::column(f.mainDb, QStringLiteral("SELECT TaskCode_At FROM Audit ORDER BY TaskCode_At")),
                 (QStringList{"040", "041", "042"}));
    }

    // Lists every way of leaving an edited row. Each of them must write the change without an
    // explicit Update.
    void changedBufferIsSavedImplicitly_data()
    {
        QTest::addColumn<QString>("leaveBy");
        QTest::newRow("move next") << "MoveNext";
        QTest::newRow("move previous") << "MovePrevious";
        QTest::newRow("move first") << "MoveFirst";
        QTest::newRow("move last") << "MoveLast";
        QTest::newRow("close") << "Close";
        QTest::newRow("refresh") << "Refresh";
        QTest::newRow("object destroyed") << "destroy";
    }
    void changedBufferIsSavedImplicitly()
    {
        QFETCH(QString, leaveBy);
        YearFixture f;
        addUser(f.mainDb, QStringLiteral("001"), QStringLiteral("ADEYEMI"));
        addUser(f.mainDb, QStringLiteral("002"), QStringLiteral("BELLO"));
        {
            TableAccess users;
            users.Open(f.mainDb, QStringLiteral("Select * from Users order by UserCode_U"));
            // The second row, 002, is the one edited. The first row is left alone so that the
            // check at the end shows only the edited row changed.
            users.MoveNext();
            users.Edit();
            users.SetFieldText(QStringLiteral("Surname_U"), QStringLiteral("BELLO-OKON"));
            if (leaveBy == QLatin1String("MoveNext"))
                users.MoveNext();
            else if (leaveBy == QLatin1String("MovePrevious"))
                users.MovePrevious();
            else if (leaveBy == QLatin1String("MoveFirst"))
                users.MoveFirst();
            else if (leaveBy == QLatin1String("MoveLast"))
                users.MoveLast();
            else if (leaveBy == QLatin1String("Close"))
                users.Close();
            else if (leaveBy == QLatin1String("Refresh"))
                users.Refresh();
            // Every listed move, Close and Refresh must end the edit. In the destroy row nothing
            // has left the row yet, so it is still editing here, and the save comes from the
            // destructor at the closing brace. The file check after the block proves it.
            QCOMPARE(users.IsEditing(), leaveBy == QLatin1String("destroy"));
        }
        QCOMPARE(YearFixture::column(f.mainDb, QStringLiteral("SELECT Surname_U FROM Users ORDER BY UserCode_U")),
                 (QStringList{"ADEYEMI", "BELLO-OKON"}));
    }

    // AddNew with no field set, followed by a move, drops the empty buffer and writes no row, so
    // the count stays at the one user added.
    void untouchedBufferIsDroppedOnMove()
    {
        YearFixture f;
        addUser(f.mainDb, QStringLiteral("001"), QStringLiteral("ADEYEMI"));
        TableAccess users;
        users.Open(f.mainDb, QStringLiteral("Users"));
        users.AddNew();
        users.MoveFirst();
        QVERIFY(!users.IsEditing());
        users.Close();
        QCOMPARE(YearFixture::column(f.mainDb, QStringLiteral("SELECT count(*) FROM Users")), QStringList{"1"});
    }

    // A null column of any type reads as empty text. Amount holds 12345000 and reads as "1234.5",
    // which is four decimal places with the trailing zeros dropped. Field names match in any
    // letter case.
    void fieldTexts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null text") << "BankCode" << "";
        QTest::newRow("null number") << "DateProcessed" << "";
        QTest::newRow("null currency") << "InvCode" << "";
        QTest::newRow("text") << "ChartCd" << "11800B";
        QTest::newRow("date digits") << "ProcessDate" << "20260131";
        QTest::newRow("amount with cents") << "Amount" << "1234.5";
        QTest::newRow("letter case of the name ignored") << "drcr" << "1";
        QTest::newRow("upper-case name") << "DATATYPE" << "R";
    }
    void fieldTexts()
    {
        QFETCH(QString, field);
        QFETCH(QString, expected);
        YearFixture f;
        // Only the listed columns are set, so BankCode, DateProcessed and InvCode stay null for
        // the null rows of the table above.
        YearFixture::sql(f.datn, QStringLiteral("INSERT INTO KovData (ChartCd, ProcessDate, Amount, DRCR, DataType, SuppNo) "
                                                "VALUES ('11800B', 20260131, 12345000, '1', 'R', '1')"));
        TableAccess kov;
        kov.Open(f.datn, QStringLiteral("Select  * from KovData where SuppNo = '1' and ProcessDate between 20260101 and 20260131"));
        QCOMPARE(kov.FieldText(field), expected);
    }

    // A null column is null through FieldValue and a null QString through FieldText. A
    // whole-number column comes back as a 64-bit integer Value.
    void nullFieldValueIsNull()
    {
        YearFixture f;
        addUser(f.mainDb, QStringLiteral("001"), QVariant());
        TableAccess users;
        users.Open(f.mainDb, QStringLiteral("Users"));
        QVERIFY(isNull(users.FieldValue(QStringLiteral("Surname_U"))));
        QCOMPARE(users.FieldText(QStringLiteral("Surname_U")), QString());
        QCOMPARE(users.FieldValue(QStringLiteral("DateDefined_U")), Value(std::int64_t(20260105)));
    }

    // The lookup for 'A0100' finds both A0100 and a0100, so the count is 2, and 'B0100' finds
    // b0100. When ordering, A0100 and a0100 tie on the code, and ChartTitle breaks the tie:
    // 'first' comes before 'first again'. Then come b0100 and C0100, ignoring letter case.
    void letterCaseIgnoredInLookupAndOrder()
    {
        YearFixture f;
        addChart(f.mainDb, QStringLiteral("b0100"), QStringLiteral("second"));
        addChart(f.mainDb, QStringLiteral("A0100"), QStringLiteral("first"));
        addChart(f.mainDb, QStringLiteral("C0100"), QStringLiteral("third"));
        addChart(f.mainDb, QStringLiteral("a0100"), QStringLiteral("first again"));
        TableAccess charts;
        charts.Open(f.mainDb, QStringLiteral("Select * from Charts where NewChartCode = ?"), {Value(QStringLiteral("A0100"))});
        QCOMPARE(charts.RecordCount(), 2);
        charts.Open(f.mainDb, QStringLiteral("Select * from Charts where NewChartCode = 'B0100'"));
        QCOMPARE(walk(charts, QStringLiteral("chartTITLE")), QStringList{"second"});
        charts.Open(f.mainDb, QStringLiteral("Select * from Charts order by NewChartCode, ChartTitle"));
        QCOMPARE(walk(charts, QStringLiteral("NewChartCode")), (QStringList{"A0100", "a0100", "b0100", "C0100"}));
    }

    // Amounts are kept in units of 0.0001, so "0.1" is 1000 units. The negative row uses minus the
    // largest value, not the smallest 64-bit integer.
    void currencyRoundTripIsExact_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("units");
        QTest::newRow("smallest unit") << "0.0001" << qint64(1);
        QTest::newRow("largest amount") << "922337203685477.5807" << std::numeric_limits<qint64>::max();
        QTest::newRow("most negative typed amount") << "-922337203685477.5807" << -std::numeric_limits<qint64>::max();
        QTest::newRow("cents") << "0.1" << qint64(1000);
        QTest::newRow("zero") << "0" << qint64(0);
    }
    // Each amount is written twice, once as text and once as a Currency value. The VoucherNo
    // values T and V fix the order of the two rows. Both must be stored as the same integer and
    // must read back with the same text and value.
    void currencyRoundTripIsExact()
    {
        QFETCH(QString, text);
        QFETCH(qint64, units);
        YearFixture f;
        TableAccess kov;
        kov.Open(f.datn, QStringLiteral("KovData"));
        kov.AddNew();
        kov.SetFieldText(QStringLiteral("Amount"), text);
        kov.SetFieldText(QStringLiteral("VoucherNo"), QStringLiteral("T"));
        kov.Update();
        kov.AddNew();
        kov.SetFieldValue(QStringLiteral("Amount"), Currency::fromUnits(units));
        kov.SetFieldText(QStringLiteral("VoucherNo"), QStringLiteral("V"));
        kov.Update();
        QCOMPARE(YearFixture::column(f.datn, QStringLiteral("SELECT Amount FROM KovData ORDER BY VoucherNo")),
                 (QStringList{QString::number(units), QString::number(units)}));
        kov.Open(f.datn, QStringLiteral("Select * from KovData order by VoucherNo"));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(kov.FieldText(QStringLiteral("Amount")), text);
            QCOMPARE(kov.FieldValue(QStringLiteral("Amount")), Value(Currency::fromUnits(units)));
            kov.MoveNext();
        }
    }

    // A code is found only when it equals a stored code. Text that looks like SQL matches nothing,
    // because it is bound as a value.
    void parametersAreNeverPartOfTheText_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("found");
        QTest::newRow("injection attempt") << "' or 1=1--" << 0;
        QTest::newRow("injection without leading quote") << "'or 1=1--" << 0;
        QTest::newRow("quote inside a real code") << "O'BRIEN" << 1;
        QTest::newRow("plain code") << "00100" << 1;
    }
    void parametersAreNeverPartOfTheText()
    {
        QFETCH(QString, code);
        QFETCH(int, found);
        YearFixture f;
        addChart(f.mainDb, QStringLiteral("O'BRIEN"), QStringLiteral("quoted"));
        addChart(f.mainDb, QStringLiteral("00100"), QStringLiteral("plain"));
        TableAccess charts;
        charts.Open(f.mainDb, QStringLiteral("Select * from Charts where NewChartCode = ?"), {Value(code)});
        QCOMPARE(charts.RecordCount(), found);
    }

    // In these sources '*' matches any run of characters and '?' matches exactly one. '%' and '_'
    // are literal: "AB_*" finds only AB_, not ABC. Like ignores letter case, and a null limit
    // never matches a Like. '&' joins texts, and IsNull compares with true or False.
    void likeAndIsNullWorkOnTheEngine_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("like star literal") << "Select * from Users where ProcessLimit_U Like 'AB*' order by UserCode_U" << ""
                                           << QStringList{"001", "002", "004"};
        QTest::newRow("like with parameter") << "Select * from Users where ProcessLimit_U like ? order by UserCode_U" << "ab*"
                                             << QStringList{"001", "002", "004"};
        QTest::newRow("parameter joined to a star") << "Select * from Users where ProcessLimit_U Like ? & '*' order by UserCode_U"
                                                    << "AB_" << QStringList{"004"};
        QTest::newRow("question mark is one character") << "Select * from Users where ProcessLimit_U Like 'AB?' order by UserCode_U"
                                                        << "" << QStringList{"002", "004"};
        QTest::newRow("percent is literal") << "Select * from Users where ProcessLimit_U Like '%*'" << "" << QStringList{};
        QTest::newRow("IsNull true") << "Select * from Users where IsNull(ProcessLimit_U) = true" << "" << QStringList{"003"};
        QTest::newRow("IsNull false") << "Select * from Users where IsNull(ProcessLimit_U) = False order by UserCode_U" << ""
                                      << QStringList{"001", "002", "004"};
        QTest::newRow("between and") << "Select * from Users where DateDefined_U Between 20260101 And 20260131 order by UserCode_U"
                                     << "" << QStringList{"001", "002", "003", "004"};
        QTest::newRow("ampersand joins") << "Select * from Users where UserCode_U & ProcessLimit_U = '001AB'" << ""
                                         << QStringList{"001"};
    }
    void likeAndIsNullWorkOnTheEngine()
    {
        QFETCH(QString, source);
        QFETCH(QString, parameter);
        QFETCH(QStringList, codes);
        YearFixture f;
        // The limits are for users 001 to 004 in that order. The third is left null, so only 003
        // has a null ProcessLimit_U.
        const char* limits[] = {"AB", "ABC", nullptr, "AB_"};
        for (int i = 0; i < 4; ++i) {
            addUser(f.mainDb, QStringLiteral("00%1").arg(i + 1), QStringLiteral("S%1").arg(i));
            if (limits[i])
                YearFixture::sql(f.mainDb, QStringLiteral("UPDATE Users SET ProcessLimit_U = ? WHERE UserCode_U = ?"),
                                 {Value(QString::fromLatin1(limits[i])), Value(QStringLiteral("00%1").arg(i + 1))});
        }
        TableAccess users;
        std::vector<Value> params;
        // An empty parameter column means that row binds no value.
        if (!parameter.isEmpty())
            params.push_back(Value(parameter));
        users.Open(f.mainDb, source, params);
        QCOMPARE(walk(users, QStringLiteral("UserCode_U")), codes);
    }

    // The rows are fixed when the set is opened, but their values are read afresh. 001 is moved
    // out of the where clause and still reads its new '0'. 003 is added, but it shows only after
    // Refresh reruns the select. By then 001 no longer matches, which leaves 002 and 003.
    void snapshotKeepsRowsButReadsCurrentValues()
    {
        YearFixture f;
        addUser(f.mainDb, QStringLiteral("001"), QStringLiteral("A"), QStringLiteral("1"));
        addUser(f.mainDb, QStringLiteral("002"), QStringLiteral("B"), QStringLiteral("1"));
        TableAccess users;
        users.Open(f.mainDb, QStringLiteral("Select * from Users where UserType_U = '1' order by UserCode_U"));
        // Editing a row out of the selection keeps it in the set being walked.
        users.Edit();
        users.SetFieldText(QStringLiteral("UserType_U"), QStringLiteral("0"));
        users.Update();
        QCOMPARE(users.FieldText(QStringLiteral("UserType_U")), QStringLiteral("0"));
        // A row added behind the set's back appears only after Refresh; a changed value shows at once.
        addUser(f.mainDb, QStringLiteral("003"), QStringLiteral("C"), QStringLiteral("1"));
        YearFixture::sql(f.mainDb, QStringLiteral("UPDATE Users SET Surname_U = 'BB' WHERE UserCode_U = '002'"));
        users.MoveNext();
        QCOMPARE(users.FieldText(QStringLiteral("Surname_U")), QStringLiteral("BB"));
        users.MoveNext();
        QVERIFY(users.EndOfSet());
        users.Refresh();
        QCOMPARE(walk(users, QStringLiteral("UserCode_U")), (QStringList{"002", "003"}));
    }

    void walkingALongSetReadsCurrentValues()
    {
        YearFixture f;
        {
            auto c = Connection::open(f.mainDb);
            Transaction tx(*c);
            // 300 users are inserted in one transaction through one prepared statement, with codes
            // 000 to 299 padded to three digits.
            auto st = c->prepare(QStringLiteral("INSERT INTO Users (UserCode_U, Surname_U) VALUES (?, 'S')"));
            for (int i = 0; i < 300; ++i) {
                st->bind(1, QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
                st->run();
            }
            tx.commit();
        }
        // other is a second cursor on the same file. It makes a change behind the walking set's
        // back.
        TableAccess users, other;
        users.Open(f.mainDb, QStringLiteral("Select * from Users order by UserCode_U"));
        other.Open(f.mainDb, QStringLiteral("Users"));
        QStringList seen;
        int row = 0;
        while (!users.EndOfSet()) {
            // At row 10 the change hits row 040 further ahead, and the walk must still show LATER
            // when it reaches index 40.
            if (row == 10)  // a change made elsewhere on the file to a row already read ahead
                other.Execute(QStringLiteral("UPDATE Users SET Surname_U = 'LATER' WHERE UserCode_U = '040'"));
            // Every third row is edited, and the buffer is saved when MoveNext leaves the row.
            if (row % 3 == 0) {
                users.Edit();
                users.SetFieldText(QStringLiteral("Othernames_U"), QStringLiteral("E%1").arg(row));
            }
            // Row 150 was just edited (150 is divisible by 3) and is deleted here, so its edit is
            // never written. It is also left out of seen, so seen holds 299 entries and index 150
            // holds code 151.
            if (row == 150) {
                users.Delete();
                users.MoveNext();
                ++row;
                continue;
            }
            seen << users.FieldText(QStringLiteral("UserCode_U")) + users.FieldText(QStringLiteral("Surname_U"));
            users.MoveNext();
            ++row;
        }
        QCOMPARE(seen.size(), 299);
        QCOMPARE(seen.value(40), QStringLiteral("040LATER"));
        QCOMPARE(seen.value(150), QStringLiteral("151S"));
        // Walking back over the same rows gives the same values.
        QStringList back;
        // After the walk the cursor is past the end, so this first step back lands on the last
        // row. The loop stops once it has collected RecordCount rows. Because back must equal
        // seen, the deleted row is skipped on the way back too.
        users.MovePrevious();
        while (true) {
            back.prepend(users.FieldText(QStringLiteral("UserCode_U")) + users.FieldText(QStringLiteral("Surname_U")));
            users.MovePrevious();
            if (users.RecordCount() == back.size())
                break;
        }
        QCOMPARE(back, seen);
        // Every third row edited, but row 150 deleted with its edit.
        QCOMPARE(YearFixture::column(f.mainDb, QStringLiteral("SELECT count(*) FROM Users WHERE Othernames_U LIKE 'E%'")),
                 QStringList{"99"});
        // Row 297 is the last row edited. Of the 100 rows divisible by 3 from 0 to 297, 99 are
        // left after 150 is deleted.
        QCOMPARE(YearFixture::column(f.mainDb, QStringLiteral("SELECT Othernames_U FROM Users WHERE UserCode_U = '297'")),
                 QStringList{"E297"});
    }

    // Even codes are deleted mid-walk. Reading a deleted current row raises 3167, but MoveNext
    // still goes on from it. A later walk from MoveFirst skips the deleted rows.
    void deleteWhileWalking()
    {
        YearFixture f;
        for (int i = 1; i <= 4; ++i)
            addUser(f.mainDb, QStringLiteral("00%1").arg(i), QStringLiteral("S%1").arg(i));
        TableAccess users;
        users.Open(f.mainDb, QStringLiteral("Select * from Users order by UserCode_U"));
        while (!users.EndOfSet()) {
            if (users.FieldText(QStringLiteral("UserCode_U")).toInt() % 2 == 0) {
                users.Delete();
                QVERIFY(throwsDbError([&] { users.FieldText(QStringLiteral("UserCode_U")); }, 3167, QStringLiteral("Record is deleted.")));
            }
            users.MoveNext();
        }
        QCOMPARE(YearFixture::column(f.mainDb, QStringLiteral("SELECT UserCode_U FROM Users ORDER BY 1")), (QStringList{"001", "003"}));
        users.MoveFirst();
        QCOMPARE(walk(users, QStringLiteral("UserCode_U")), (QStringList{"001", "003"}));
    }

    // The row under the cursor is deleted through Execute. The set still holds it, so it is not at
    // its end, but any read raises 3167. The "Delete *" form is accepted.
    void rowDeletedElsewhereReadsAsDeleted()
    {
        YearFixture f;
        addUser(f.mainDb, QStringLiteral("001"), QStringLiteral("A"));
        TableAccess users;
        users.Open(f.mainDb, QStringLiteral("Users"));
        users.Execute(QStringLiteral("Delete * from Users where UserCode_U = ?"), {Value(QStringLiteral("001"))});
        QVERIFY(!users.EndOfSet());
        QVERIFY(throwsDbError([&] { users.FieldText(QStringLiteral("Surname_U")); }, 3167, QStringLiteral("Record is deleted.")));
    }

    // Execute deletes the two later keys, yet the open set keeps its two rows until Refresh reruns
    // the select and finds none. 2026011 is not above the bound, so it remains.
    void executeRunsBulkDeletes()
    {
        YearFixture f;
        for (int key : {2026011, 2026021, 2026031})
            YearFixture::sql(f.datn, QStringLiteral("INSERT INTO TriaBalance (ProcessDate_T, ChartCd_T) VALUES (?, 'X')"), {number(key)});
        TableAccess triaB;
        triaB.Open(f.datn, QStringLiteral("Select  * from TriaBalance where ProcessDate_T > 2026011"));
        QCOMPARE(triaB.RecordCount(), 2);
        triaB.Execute(QStringLiteral("Delete from TriaBalance where ProcessDate_T > 2026011"));
        triaB.Refresh();
        QVERIFY(triaB.EndOfSet());
        QCOMPARE(YearFixture::column(f.datn, QStringLiteral("SELECT ProcessDate_T FROM TriaBalance")), QStringList{"2026011"});
    }

    // An empty stored value means the text is refused with 3421. "<null>" is what the row expects
    // the column read to give for a null. -12.34 is stored as -123400 units, and a text column
    // keeps its leading zeros.
    void numberFieldsConvertText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");  // empty: refused
        QTest::newRow("date digits") << "ProcessDate" << "20260131" << "20260131";
        QTest::newRow("blanks around a number") << "ProcessDate" << " 20260131 " << "20260131";
        QTest::newRow("blank number is null") << "DateProcessed" << "   " << "<null>";
        QTest::newRow("letters refused") << "ProcessDate" << "2026O131" << "";
        QTest::newRow("fraction refused for whole number") << "DateProcessed" << "1.5" << "";
        QTest::newRow("amount") << "Amount" << "-12.34" << "-123400";
        QTest::newRow("amount with comma refused") << "Amount" << "1,234.00" << "";
        QTest::newRow("text field keeps digits as typed") << "ChartCd" << "007" << "007";
    }
    void numberFieldsConvertText()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        YearFixture f;
        TableAccess kov;
        kov.Open(f.datn, QStringLiteral("KovData"));
        kov.AddNew();
        // A refused conversion raises at SetFieldText itself, before any Update.
        if (stored.isEmpty()) {
            QVERIFY(throwsDbError([&] { kov.SetFieldText(field, text); }, 3421, QStringLiteral("Data type conversion error")));
            return;
        }
        kov.SetFieldText(field, text);
        kov.Update();
        QCOMPARE(YearFixture::column(f.datn, QStringLiteral("SELECT %1 FROM KovData").arg(field)), QStringList{stored});
    }

    // Engine failures carry number 1 and the engine's message. A blank source is refused with its
    // own message but the same number.
    void failuresCarryTheEnginesMessageAndNumber_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such table") << "Nowhere" << 1 << "no such table: Nowhere";
        QTest::newRow("no such table in a select") << "Select * from Nowhere where A = 1" << 1 << "no such table";
        QTest::newRow("syntax error") << "Select * frm Charts" << 1 << "syntax error";
        QTest::newRow("no such column") << "Select * from Charts where Nope = 1" << 1 << "no such column: Nope";
        QTest::newRow("empty source") << "  " << 1 << "The record source is empty";
    }
    void failuresCarryTheEnginesMessageAndNumber()
    {
        QFETCH(QString, source);
        QFETCH(int, number);
        QFETCH(QString, message);
        YearFixture f;
        TableAccess t;
        // A failed Open must leave the object closed.
        QVERIFY(throwsDbError([&] { t.Open(f.mainDb, source); }, number, message));
        QVERIFY(!t.IsOpen());
    }

    // MoveNext before Open raises 3420. An unknown field raises 3265. A set or an Update outside
    // AddNew or Edit raises 3020. After CancelUpdate, one MoveNext passes the only row, and the
    // next raises 3021. A ? with no value raises 25, with both counts in the message.
    void misuseErrors()
    {
        YearFixture f;
        addUser(f.mainDb, QStringLiteral("001"), QStringLiteral("A"));
        TableAccess users;
        QVERIFY(throwsDbError([&] { users.MoveNext(); }, 3420, QStringLiteral("not open")));
        users.Open(f.mainDb, QStringLiteral("Users"));
        QVERIFY(throwsDbError([&] { users.FieldText(QStringLiteral("Nope")); }, 3265, QStringLiteral("Item not found in this collection")));
        QVERIFY(throwsDbError([&] { users.SetFieldText(QStringLiteral("Surname_U"), QStringLiteral("X")); }, 3020,
                              QStringLiteral("without AddNew or Edit")));
        QVERIFY(throwsDbError([&] { users.Update(); }, 3020, QStringLiteral("Update or CancelUpdate without AddNew or Edit.")));
        users.AddNew();
        QVERIFY(throwsDbError([&] { users.SetFieldText(QStringLiteral("Nope"), QStringLiteral("X")); }, 3265,
                              QStringLiteral("Item not found")));
        users.CancelUpdate();
        users.MoveNext();
        QVERIFY(throwsDbError([&] { users.MoveNext(); }, 3021, QStringLiteral("No current record.")));
        QVERIFY(throwsDbError([&] { users.Open(f.mainDb, QStringLiteral("Select * from Users where UserCode_U = ?")); }, 25,
                              QStringLiteral("1 parameter(s) but 0 value(s)")));
    }

    // A failed Update keeps both the buffer and the editing state, so the key can be corrected and
    // Update retried without setting Title again. An AddNew that sets nothing fails on Code's NOT
    // NULL with 1299.
    void constraintFailureKeepsTheEditBuffer()
    {
        YearFixture f;
        YearFixture::sql(f.mainDb, QStringLiteral("CREATE TABLE Codes (Code TEXT NOT NULL UNIQUE, Title TEXT)"));
        YearFixture::sql(f.mainDb, QStringLiteral("INSERT INTO Codes VALUES ('A', 'first')"));
        TableAccess codes;
        codes.Open(f.mainDb, QStringLiteral("Codes"));
        codes.AddNew();
        codes.SetFieldText(QStringLiteral("Code"), QStringLiteral("A"));
        codes.SetFieldText(QStringLiteral("Title"), QStringLiteral("again"));
        QVERIFY(throwsDbError([&] { codes.Update(); }, 2067, QStringLiteral("UNIQUE constraint failed: Codes.Code")));
        QVERIFY(codes.IsEditing());
        QCOMPARE(codes.FieldText(QStringLiteral("Title")), QStringLiteral("again"));
        codes.SetFieldText(QStringLiteral("Code"), QStringLiteral("B"));
        codes.Update();
        QCOMPARE(YearFixture::column(f.mainDb, QStringLiteral("SELECT Code FROM Codes ORDER BY Code")), (QStringList{"A", "B"}));
        codes.AddNew();
        QVERIFY(throwsDbError([&] { codes.Update(); }, 1299, QStringLiteral("NOT NULL constraint failed")));
    }

    // Aggregate columns are read by their aliases in any letter case. AddNew is refused with 3027,
    // because a row of this set is not a row of any table.
    void readOnlySourcesCanBeWalkedButNotWritten()
    {
        YearFixture f;
        addChart(f.mainDb, QStringLiteral("00100"), QStringLiteral("a"));
        addChart(f.mainDb, QStringLiteral("00200"), QStringLiteral("b"));
        TableAccess t;
        t.Open(f.mainDb, QStringLiteral("Select count(*) as N, max(NewChartCode) as Top from Charts"));
        QCOMPARE(t.FieldText(QStringLiteral("n")), QStringLiteral("2"));
        QCOMPARE(t.FieldText(QStringLiteral("TOP")), QStringLiteral("00200"));
        QVERIFY(throwsDbError([&] { t.AddNew(); }, 3027, QStringLiteral("Cannot update")));
    }

    // Only the selected columns are fields, so a name outside the select list raises 3265. The
    // plainly named ChartTitle can be set and written by Update, but the alias Code cannot be set
    // and raises 3027.
    void selectedColumnsOnly()
    {
        YearFixture f;
        addChart(f.mainDb, QStringLiteral("00100"), QStringLiteral("a"));
        TableAccess t;
        t.Open(f.mainDb, QStringLiteral("Select NewChartCode as Code, ChartTitle from Charts order by Code"));
        QCOMPARE(t.FieldText(QStringLiteral("Code")), QStringLiteral("00100"));
        QVERIFY(throwsDbError([&] { t.FieldText(QStringLiteral("OldChartCode")); }, 3265, QStringLiteral("Item not found")));
        t.Edit();
        t.SetFieldText(QStringLiteral("ChartTitle"), QStringLiteral("renamed"));
        QVERIFY(throwsDbError([&] { t.SetFieldText(QStringLiteral("Code"), QStringLiteral("9")); }, 3027, QStringLiteral("cannot be updated")));
        t.Update();
        QCOMPARE(YearFixture::column(f.mainDb, QStringLiteral("SELECT ChartTitle FROM Charts")), QStringList{"renamed"});
    }
};

QTEST_GUILESS_MAIN(TestTableAccess)
#include "tst_db_tableaccess.moc"
