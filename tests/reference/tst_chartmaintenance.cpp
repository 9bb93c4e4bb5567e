/*
 * Exercises the chart-of-accounts maintenance logic against a fresh main database from
 * MainDbFixture. The tests cover how a typed code is normalized, the list of codes, and looking
 * rows up by new code, by old code and by a picked search result. They go on to saving, which
 * either adds a row or updates the current one, and to deleting. A ChartMaintenance keeps a
 * current row between calls: lookUp and pick set it, while the list fill, search and
 * ClearChartEntry leave none, and save and deleteCurrent act on it. The tests also check that
 * typed values go in as data and that database errors reach the caller as DbError.
 */
#include "MaintenanceFixture.h"
#include "core/db/DbError.h"
#include "reference/maintenance/ChartMaintenance.h"
#include <QTest>

using talvern::ChartEntry;
using talvern::ChartMaintenance;
using talvern::InsertChartCodePoint;

namespace {
// Builds an entry with only its new-code box filled, the state most lookups and deletes start
// from.
ChartEntry entryWithCode(const QString& code)
{
    ChartEntry entry;
    entry.code = code;
    return entry;
}
} // namespace

class TestChartMaintenance : public QObject {
    Q_OBJECT
private slots:
    void insertChartCodePoint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("six digits") << "011234" << "01.1234";
        QTest::newRow("point already there") << "01.1234" << "01.1234";
        QTest::newRow("lower case with point") << "ab.cd" << "AB.CD";
        QTest::newRow("lower case without point") << "abcdef" << "AB.CDEF";
        // The point goes after the first two characters and everything is upper-cased; two
        // characters still get a trailing point, one character gets none, and empty stays empty.
        QTest::newRow("two characters") << "ab" << "AB.";
        QTest::newRow("one character") << "a" << "A";
        QTest::newRow("empty") << "" << "";
    }
    void insertChartCodePoint()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(InsertChartCodePoint(text), expected);
    }

    void codeListInCodeOrder()
    {
        MainDbFixture db;
        db.addChart("02.0001", "020010001", "Library", "D");
        db.addChart("", "01.1234", "Old style code");
        db.addChart("", "A", "One letter", "XY");
        // "007" is the user code, and saves write it into UserCd, so rows added by the fixture
        // show an empty user while saved rows show 007.
        ChartMaintenance logic(db.path, "007");
        // The lines come sorted by new code rather than in the order the rows were added; each is
        // the code, "-", the title, then the tag padded to five characters (D plus four spaces, no
        // tag plus five, XY plus three).
        QCOMPARE(logic.FillChartCodeList(), (QStringList{"01.1234   -Old style code     ",
                                                         "020010001 -LibraryD    ",
                                                         "A        -One letterXY   "}));
        // The walk leaves no row current: a Save adds.
        QVERIFY(!logic.hasCurrent());
    }

    void lookUpByNewCode()
    {
        MainDbFixture db;
        db.addChart("01.0002", "010020002", "Bursary");
        ChartMaintenance logic(db.path, "007");
        ChartEntry entry = entryWithCode("010020002");
        entry.status = "earlier status";
        // lookUp matches on the new-code box, copies the old code and title from the row it finds
        // and empties the status; a code with no row leaves the typed values alone and makes no
        // row current.
        logic.lookUp(entry);
        QVERIFY(logic.hasCurrent());
        QCOMPARE(entry.oldCode, "01.0002");
        QCOMPARE(entry.title, "Bursary");
        QCOMPARE(entry.status, "");

        ChartEntry missing = entryWithCode("999999999");
        missing.title = "typed title";
        missing.oldCode = "typed old";
        logic.lookUp(missing);
        QVERIFY(!logic.hasCurrent());
        QCOMPARE(missing.title, "typed title");
        QCOMPARE(missing.oldCode, "typed old");
    }

    void emptyCodeLooksUpNothing()
    {
        MainDbFixture db;
        db.addChart("01.0002", "", "No new code");
        ChartMaintenance logic(db.path, "007");
        ChartEntry entry;
        entry.status = "kept";
        // An empty code box is not looked up at all, so even the status is left as it was.
        logic.lookUp(entry);
        QVERIFY(!logic.hasCurrent());
        QCOMPARE(entry.status, "kept");
    }

    void pickedListLineFindsItsRow()
    {
        MainDbFixture db;
        db.addChart("01.1234", "01.1234", "Seven character code");
        ChartMaintenance logic(db.path, "007");
        const QStringList lines = logic.FillChartCodeList();
        QCOMPARE(lines.first(), "01.1234   -Seven character code     ");
        // lookUp accepts a whole list line, padding and title included, and finds the row by its
        // code.
        ChartEntry entry = entryWithCode(lines.first());
        logic.lookUp(entry);
        QVERIFY(logic.hasCurrent());
        QCOMPARE(entry.title, "Seven character code");

        // Saving after the pick changes that row instead of adding a padded twin.
        entry.title = "Renamed";
        entry.code = "01.1234";
        logic.save(entry);
        // The update also writes the user code 007 into UserCd.
        QCOMPARE(db.charts(), QStringList{"01.1234|01.1234|Renamed|007"});
    }

    void lookUpByOldCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("six digits get their point") << "011234" << "01.1234";
        QTest::newRow("code with its point") << "01.1234" << "01.1234";
        QTest::newRow("lower case") << "ab1234" << "AB.1234";
    }
    void lookUpByOldCode()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        MainDbFixture db;
        db.addChart("", shown, "Found by old code");
        ChartMaintenance logic(db.path, "007");
        ChartEntry entry;
        entry.code = "kept code";
        entry.oldCode = typed;
        entry.status = "earlier status";
        // The typed old code is normalized as InsertChartCodePoint does and written back to its
        // box; the row is found by that form, and the new-code box stays as typed.
        logic.lookUpOldCode(entry);
        QCOMPARE(entry.oldCode, shown);
        QCOMPARE(entry.title, "Found by old code");
        QCOMPARE(entry.code, "kept code");
        QVERIFY(logic.hasCurrent());
        // The status is emptied only when normalizing changed what was typed.
        QCOMPARE(entry.status, typed == shown ? "earlier status" : "");
    }

    void oldCodeNotFoundEmptiesTheTitle()
    {
        MainDbFixture db;
        ChartMaintenance logic(db.path, "007");
        ChartEntry entry;
        entry.oldCode = "019999";
        entry.title = "typed";
        // Even when no row is found the box still gets its point, "019999" becoming "01.9999", and
        // the title is emptied.
        logic.lookUpOldCode(entry);
        QCOMPARE(entry.oldCode, "01.9999");
        QCOMPARE(entry.title, "");
        QVERIFY(!logic.hasCurrent());
    }

    void saveNewRowInUpperCase()
    {
        MainDbFixture db;
        ChartMaintenance logic(db.path, "007");
        // Filling the list leaves no row current, so this save adds a row.
        logic.FillChartCodeList();
        ChartEntry entry;
        entry.code = " ab1234567xyz";
        entry.oldCode = "cd.12345";
        entry.title = "Line one\r\nLine two";
        // Traced from the checks: the stored new code is the first nine characters upper-cased
        // with the leading space kept (" AB123456"), and the old code is cut to seven (CD.1234).
        // The list line uses the first nine characters of the trimmed code as typed, the status
        // shows the stored values in their typed case, and every box is then emptied.
        const auto outcome = logic.save(entry);
        QVERIFY(outcome.stored);
        QCOMPARE(outcome.addedListLine, "ab1234567 -Line one\r\nLine two");
        QCOMPARE(db.charts(), QStringList{"CD.1234| AB123456|Line one\r\nLine two|007"});
        QCOMPARE(entry.status, "Chart of Account Title saved with New Code:-  ab123456 and Old code:- cd.1234");
        QCOMPARE(entry.code, "");
        QCOMPARE(entry.title, "");
        QCOMPARE(entry.oldCode, "");
    }

    void saveOverExistingRowAsTyped()
    {
        MainDbFixture db;
        db.addChart("01.0001", "010010001", "Old title");
        db.addChart("01.0002", "010010002", "Other row");
        ChartMaintenance logic(db.path, "007");
        ChartEntry entry = entryWithCode("010010001");
        // With a row current, save updates that row in the case as typed and adds no list line,
        // leaving the other row and its empty user code alone.
        logic.lookUp(entry);
        entry.code = "ab0010001";
        entry.oldCode = "ab.0001";
        entry.title = "New title";
        const auto outcome = logic.save(entry);
        QVERIFY(outcome.stored);
        QCOMPARE(outcome.addedListLine, "");
        QCOMPARE(db.charts(), (QStringList{"ab.0001|ab0010001|New title|007", "01.0002|010010002|Other row|"}));
        QCOMPARE(entry.status, "Chart of Account Title saved with New Code:- ab0010001 and Old code:- ab.0001");
    }

    void saveNeedsCodeAndTitle_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("no code") << "" << "A title";
        QTest::newRow("no title") << "010010001" << "";
    }
    void saveNeedsCodeAndTitle()
    {
        QFETCH(QString, code);
        QFETCH(QString, title);
        MainDbFixture db;
        ChartMaintenance logic(db.path, "007");
        ChartEntry entry = entryWithCode(code);
        entry.title = title;
        entry.status = "unchanged";
        // A blank code or title stores nothing and changes no box, not even the status.
        QVERIFY(!logic.save(entry).stored);
        QCOMPARE(entry.code, code);
        QCOMPARE(entry.title, title);
        QCOMPARE(entry.status, "unchanged");
        QCOMPARE(db.charts(), QStringList{});
    }

    void deleteAfterLookUp()
    {
        MainDbFixture db;
        db.addChart("01.0001", "010010001", "Going");
        db.addChart("01.0002", "010010002", "Staying");
        ChartMaintenance logic(db.path, "007");
        ChartEntry entry = entryWithCode("010010001 -Going     ");
        logic.lookUp(entry);
        // The status quotes the code box exactly as it stood, list-line padding included, and the
        // box is then emptied.
        QVERIFY(logic.deleteCurrent(entry));
        QCOMPARE(entry.status, "New Chart Code:- 010010001 -Going      Deleted");
        QCOMPARE(entry.code, "");
        QCOMPARE(db.charts(), QStringList{"01.0002|010010002|Staying|"});
        // The deleted row is gone from the record set: a second Delete does nothing.
        QVERIFY(!logic.deleteCurrent(entry));
    }

    void deleteWithoutCurrentRowDoesNothing_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("right after opening") << "open";
        QTest::newRow("after a search") << "search";
        QTest::newRow("after Clear") << "clear";
    }
    void deleteWithoutCurrentRowDoesNothing()
    {
        QFETCH(QString, before);
        MainDbFixture db;
        db.addChart("01.0001", "01.0001", "Stays");
        ChartMaintenance logic(db.path, "007");
        logic.FillChartCodeList();
        ChartEntry entry = entryWithCode("01.0001");
        // Each case reaches Delete with no row current: after only filling the list, after a
        // search, which finds rows without making one current, or after ClearChartEntry drops the
        // row a lookUp made current.
        if (before == "search") {
            QString searchBox = "010001";
            QCOMPARE(logic.search(searchBox).size(), size_t(1));
        } else if (before == "clear") {
            logic.lookUp(entry);
            QVERIFY(logic.hasCurrent());
            logic.ClearChartEntry(entry);
        }
        QVERIFY(!logic.deleteCurrent(entry));
        QCOMPARE(db.charts(), QStringList{"01.0001|01.0001|Stays|"});
    }

    void searchAndPickOneOfSharedCodes()
    {
        MainDbFixture db;
        db.addChart("01.1234", "01.1234", "First");
        db.addChart("", "020010001", "Elsewhere");
        db.addChart("01.1234", "01.1234", "Second");
        db.addChart("01.1234", "01.1234  ", "Third, stored padded");
        ChartMaintenance logic(db.path, "007");
        QString searchBox = "011234";
        // search normalizes the box in place and returns each row whose new code matches once
        // trailing padding is ignored, in stored order; the row with another code is left out.
        const auto found = logic.search(searchBox);
        QCOMPARE(searchBox, "01.1234");
        QStringList titles;
        for (const auto& row : found)
            titles << row.title;
        QCOMPARE(titles, (QStringList{"First", "Second", "Third, stored padded"}));
        QVERIFY(!logic.hasCurrent());

        ChartEntry entry;
        // pick loads the one row named by its key, so the save changes only the second of three
        // rows that share the code.
        logic.pick(entry, found[1].key);
        QCOMPARE(entry.code, "01.1234");
        QCOMPARE(entry.title, "Second");
        entry.title = "Second, renamed";
        logic.save(entry);
        QCOMPARE(db.rows("Charts", {"ChartTitle"}),
                 (QStringList{"First", "Elsewhere", "Second, renamed", "Third, stored padded"}));
    }

    void pickAfterLookUpActsOnTheClickedRow()
    {
        MainDbFixture db;
        db.addChart("01.1234", "01.1234", "First");
        db.addChart("01.1234", "01.1234", "Second");
        db.addChart("", "020010001", "Looked up later");
        ChartMaintenance logic(db.path, "007");
        QString searchBox = "01.1234";
        const auto found = logic.search(searchBox);
        ChartEntry entry = entryWithCode("020010001");
        logic.lookUp(entry);
        QCOMPARE(entry.title, "Looked up later");

        // The pick replaces the row the earlier lookUp made current, so Delete removes the picked
        // row.
        logic.pick(entry, found[1].key);
        QCOMPARE(entry.title, "Second");
        QVERIFY(logic.deleteCurrent(entry));
        QCOMPARE(db.rows("Charts", {"ChartTitle"}), (QStringList{"First", "Looked up later"}));

        // Picking the deleted row again finds nothing and empties the boxes.
        entry.code = "typed";
        entry.title = "typed";
        logic.pick(entry, found[1].key);
        QCOMPARE(entry.code, "");
        QCOMPARE(entry.title, "");
        QVERIFY(!logic.hasCurrent());
    }

    void searchForEmptyBoxFindsNothing()
    {
        MainDbFixture db;
        db.addChart("01.0001", "", "No new code");
        ChartMaintenance logic(db.path, "007");
        ChartEntry entry = entryWithCode("");
        QString searchBox;
        // An empty box finds nothing, even though a row has an empty new code.
        QVERIFY(logic.search(searchBox).empty());
        QVERIFY(!logic.hasCurrent());
    }

    void typedValuesStayOutOfTheSql()
    {
        MainDbFixture db;
        db.addChart("01.0001", "x' or 'x", "Quoted code");
        db.addChart("01.0002", "010010002", "Plain");
        ChartMaintenance logic(db.path, "007");
        ChartEntry entry = entryWithCode("x' or 'x");
        // The quote in the code is matched as data, so only the row holding that exact text is
        // found and deleted.
        logic.lookUp(entry);
        QCOMPARE(entry.title, "Quoted code");
        QVERIFY(logic.deleteCurrent(entry));
        QCOMPARE(db.charts(), QStringList{"01.0002|010010002|Plain|"});
    }

    void missingDatabaseFails()
    {
        QTemporaryDir dir;
        // Building the logic for a missing file does not throw; the first list fill does, with
        // DbError.
        ChartMaintenance logic(dir.filePath("Kov2024.db"), "007");
        QVERIFY_THROWS_EXCEPTION(talvern::db::DbError, logic.FillChartCodeList());
    }

    void failedSaveLeavesRowAndBoxes()
    {
        MainDbFixture db;
        db.addChart("01.0001", "010010001", "Old title");
        // The trigger aborts only an update that sets the title to "Refused", so the lookUp still
        // works and only the save fails.
        db.failWrites("Charts", "UPDATE", "NEW.ChartTitle = 'Refused'", "refused by the file");
        ChartMaintenance logic(db.path, "007");
        ChartEntry entry = entryWithCode("010010001");
        logic.lookUp(entry);
        entry.title = "Refused";
        // The DbError reaches the caller, and the boxes keep their typed values.
        QVERIFY_THROWS_EXCEPTION(talvern::db::DbError, logic.save(entry));
        QCOMPARE(entry.title, "Refused");
        QCOMPARE(entry.code, "010010001");
        // No half-made change is written later either.
        logic.ClearChartEntry(entry);
        logic.FillChartCodeList();
        QCOMPARE(db.charts(), QStringList{"01.0001|010010001|Old title|"});
    }
};

QTEST_GUILESS_MAIN(TestChartMaintenance)
#include "tst_chartmaintenance.moc"
