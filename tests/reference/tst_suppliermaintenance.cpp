/*
 * GUI-less Qt Test cases for SupplierMaintenance, run against a MainDbFixture database. open()
 * cuts stored codes to five characters, recomputes the D marks on codes that now share a value and
 * returns the picking list. lookUp() finds the row for a code and keeps it as current. save()
 * inserts or updates, deleteCurrent() removes the current row and clear() forgets it, each editing
 * the SupplierEntry passed in. Rows come back from db.suppliers() joined with "|": code, title,
 * the third field (filled on save with the constructor's second argument) and the tag.
 */
#include "MaintenanceFixture.h"
#include "core/db/DbError.h"
#include "reference/maintenance/SupplierMaintenance.h"
#include <QTest>

using talvern::SupplierEntry;
using talvern::SupplierMaintenance;

namespace {
// Builds an entry with only its code set; each test fills title and status itself.
SupplierEntry entryWithCode(const QString& code)
{
    SupplierEntry entry;
    entry.code = code;
    return entry;
}
} // namespace

class TestSupplierMaintenance : public QObject {
    Q_OBJECT
private slots:
    void openingCutsCodesAndRecomputesMarks()
    {
        MainDbFixture db;
        db.addSupplier("ABCDE12", "Differs after the fifth");
        db.addSupplier("ABCDE99", "From the sixth on");
        db.addSupplier("abcde", "Lower case twin");
        db.addSupplier("XYZ", "No longer shared", "D");
        db.addSupplier("QQ", "Own tag", "X");
        db.addSupplier("MM", "Three of a kind");
        db.addSupplier("MM", "Three of a kind");
        db.addSupplier("MM ", "Three of a kind, padded");
        SupplierMaintenance logic(db.path, "007");
        const QStringList lines = logic.open();
        // ABCDE12 and ABCDE99 are cut to ABCDE and both marked D. abcde stays unmarked, so the
        // comparison is case-sensitive. XYZ loses its D because no other row shares its code,
        // while QQ keeps its own tag X. MM, MM and "MM " are all marked, so a trailing blank does
        // not make a code different, yet "MM " keeps its blank.
        QCOMPARE(db.suppliers(), (QStringList{"ABCDE|Differs after the fifth||D",
                                              "ABCDE|From the sixth on||D",
                                              "abcde|Lower case twin||",
                                              "XYZ|No longer shared||",
                                              "QQ|Own tag||X",
                                              "MM|Three of a kind||D",
                                              "MM|Three of a kind||D",
                                              "MM |Three of a kind, padded||D"}));
        QCOMPARE(lines.size(), 8);
        // A list line is the code without trailing blanks, padded to eight characters, then "-"
        // and the title: "MM " becomes MM followed by six blanks.
        QVERIFY(lines.contains("ABCDE   -Differs after the fifth"));
        QVERIFY(lines.contains("MM      -Three of a kind, padded"));
        QVERIFY(!logic.hasCurrent());
    }

    void failedOpeningLeavesTheTable()
    {
        MainDbFixture db;
        db.addSupplier("AAAAAAA", "Cut first");
        db.addSupplier("ZZZZZ11", "Shared after the cut");
        db.addSupplier("ZZZZZ22", "Shared after the cut", "Q");
        db.addSupplier("UNIQ", "Stale mark", "D");
        db.failWrites("Suppliers", "UPDATE", "NEW.Tag1 = 'D'", "disk refused the mark");
        const QStringList before = db.suppliers();
        {
            // Scoped so that logic is destroyed before the table is read back.
            SupplierMaintenance logic(db.path, "007");
            try {
                logic.open();
                QFAIL("the opening should have failed");
            } catch (const talvern::db::DbError& error) {
                QCOMPARE(error.message(), "disk refused the mark");
            }
        }
        // Every row is as before, AAAAAAA's cut and UNIQ's cleared mark included, although only
        // writes that set Tag1 to 'D' were made to fail.
        QCOMPARE(db.suppliers(), before);
    }

    void sevenCharacterCodeIsSavedWithFive()
    {
        MainDbFixture db;
        SupplierMaintenance logic(db.path, "007");
        logic.open();
        SupplierEntry entry = entryWithCode("SUP0012");
        logic.lookUp(entry);
        entry.title = "Kelo Stores\r\nBox 4";
        const auto outcome = logic.save(entry);
        QVERIFY(outcome.stored);
        // The saved code is the first five characters, so SUP0012 becomes SUP00. The returned list
        // line pads it to eight as open() does and keeps the title's CR LF.
        QCOMPARE(outcome.addedListLine, "SUP00   -Kelo Stores\r\nBox 4");
        QCOMPARE(entry.status, "Suppliers Title saved with Code:- SUP00");
        QCOMPARE(entry.code, "");
        QCOMPARE(entry.title, "");
        QCOMPARE(db.suppliers(), QStringList{"SUP00|Kelo Stores\r\nBox 4|007|"});

        // The same seven characters typed again find that row: no twin is added.
        entry = entryWithCode("SUP0012");
        // Lookup cuts the code the same way, so SUP0012 finds the SUP00 row and the save below
        // updates that row.
        logic.lookUp(entry);
        QCOMPARE(entry.title, "Kelo Stores\r\nBox 4");
        entry.title = "Kelo Stores Ltd";
        logic.save(entry);
        QCOMPARE(db.suppliers(), QStringList{"SUP00|Kelo Stores Ltd|007|"});
    }

    void pickedListLineFindsItsRow()
    {
        MainDbFixture db;
        db.addSupplier("AB", "Short code");
        SupplierMaintenance logic(db.path, "007");
        const QStringList lines = logic.open();
        QCOMPARE(lines, QStringList{"AB      -Short code"});
        // The whole list line is passed as the code. It finds AB because the line starts with the
        // code padded by blanks.
        SupplierEntry entry = entryWithCode(lines.first());
        logic.lookUp(entry);
        QVERIFY(logic.hasCurrent());
        QCOMPARE(entry.title, "Short code");
    }

    void lookUpEmptiesTheStatus_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("found");
        QTest::newRow("empty code") << "" << false;
        QTest::newRow("unknown code") << "NOPE" << false;
        QTest::newRow("known code") << "AB" << true;
    }
    void lookUpEmptiesTheStatus()
    {
        QFETCH(QString, code);
        QFETCH(bool, found);
        MainDbFixture db;
        db.addSupplier("AB", "Known");
        SupplierMaintenance logic(db.path, "007");
        SupplierEntry entry = entryWithCode(code);
        entry.title = "typed";
        entry.status = "earlier status";
        logic.lookUp(entry);
        QCOMPARE(entry.status, "");
        QCOMPARE(entry.title, found ? "Known" : "typed");
        QCOMPARE(logic.hasCurrent(), found);
    }

    void unchangedSaveStoresNothing()
    {
        MainDbFixture db;
        db.addSupplier("AB", "Same title");
        SupplierMaintenance logic(db.path, "007");
        // Code and title carry trailing blanks, yet they match the stored AB and "Same title".
        // Nothing is stored, and the entry, status included, is left as it was.
        SupplierEntry entry = entryWithCode("AB  ");
        logic.lookUp(entry);
        entry.title = "Same title  ";
        entry.status = "";
        QVERIFY(!logic.save(entry).stored);
        QCOMPARE(entry.code, "AB  ");
        QCOMPARE(entry.title, "Same title  ");
        QCOMPARE(entry.status, "");
        QCOMPARE(db.suppliers(), QStringList{"AB|Same title||"});
    }

    void changedTitleKeepsTheCode()
    {
        MainDbFixture db;
        db.addSupplier("ab", "Old title", "D");
        SupplierMaintenance logic(db.path, "007");
        SupplierEntry entry = entryWithCode("AB");
        // "AB" finds the stored "ab", unlike the case-sensitive marks of open(). The save keeps
        // the stored code and its D tag and fills the third field, while the status shows the code
        // as it was entered.
        logic.lookUp(entry);
        entry.title = "New title";
        QVERIFY(logic.save(entry).stored);
        QCOMPARE(db.suppliers(), QStringList{"ab|New title|007|D"});
        QCOMPARE(entry.status, "Suppliers Title saved with Code:- AB");
    }

    void saveNeedsCodeAndTitle_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("no code") << "" << "A title";
        QTest::newRow("no title") << "AB" << "";
    }
    void saveNeedsCodeAndTitle()
    {
        QFETCH(QString, code);
        QFETCH(QString, title);
        MainDbFixture db;
        SupplierMaintenance logic(db.path, "007");
        SupplierEntry entry = entryWithCode(code);
        entry.title = title;
        QVERIFY(!logic.save(entry).stored);
        QCOMPARE(entry.code, code);
        QCOMPARE(db.suppliers(), QStringList{});
    }

    void deleteAfterLookUp()
    {
        MainDbFixture db;
        db.addSupplier("AB", "Going");
        db.addSupplier("CD", "Staying");
        SupplierMaintenance logic(db.path, "007");
        SupplierEntry entry = entryWithCode("AB");
        logic.lookUp(entry);
        QVERIFY(logic.deleteCurrent(entry));
        QCOMPARE(entry.status, "Old Chart Code:- AB Deleted");
        QCOMPARE(entry.code, "");
        QCOMPARE(entry.title, "");
        QCOMPARE(db.suppliers(), QStringList{"CD|Staying||"});
    }

    void deleteAfterClearDoesNothing()
    {
        MainDbFixture db;
        db.addSupplier("AB", "Stays");
        SupplierMaintenance logic(db.path, "007");
        SupplierEntry entry = entryWithCode("AB");
        logic.lookUp(entry);
        entry.status = "shown";
        logic.clear(entry);
        QCOMPARE(entry.status, "");
        QCOMPARE(entry.code, "");
        // clear() dropped the current row, so deleteCurrent() returns false and writes no status.
        QVERIFY(!logic.deleteCurrent(entry));
        QCOMPARE(entry.status, "");
        QCOMPARE(db.suppliers(), QStringList{"AB|Stays||"});
    }

    void keyInCodeEmptiesTitleAndStatus()
    {
        SupplierEntry entry = entryWithCode("AB");
        entry.title = "typed";
        entry.status = "shown";
        // codeKeyDown is static, so it runs without a database or a SupplierMaintenance object.
        SupplierMaintenance::codeKeyDown(entry);
        QCOMPARE(entry.code, "AB");
        QCOMPARE(entry.title, "");
        QCOMPARE(entry.status, "");
    }
};

QTEST_GUILESS_MAIN(TestSupplierMaintenance)
#include "tst_suppliermaintenance.moc"
