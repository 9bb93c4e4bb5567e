/*
 * Tests how the edit run fills the display grid and how the form changes around it. Each test
 * writes card files, makes the form and runs it with display on. It then compares the grid rows,
 * read as locator and card text joined by a bar, with the expected report. While the grid is shown
 * the selection controls are hidden. Clicking Command1 must give them back with the form's
 * caption, and a printed run can follow.
 */
#include "EditRunFixture.h"

using namespace talvern;
using namespace editcards;

namespace {
// These controls are hidden while the grid is shown and shown again by Close Display. Check2 is
// checked apart because its return depends on the form's caption.
const QStringList SelectionControls{"Command2", "Command3", "Text1", "Text2", "Text3", "Check1"};
}

class TestEditRunDisplay : public QObject {
    Q_OBJECT
private slots:
    // The run of the printed report's test shown in the grid: three rows per pass, a rejected card
    // under its bare position with one row per message, a valid card under its locator, four rows per
    // batch summary.
    void wholeRunShown()
    {
        EditRunFixture f;
        // In the grid, XYZ from R0003's line stands alone as card 4, the empty line is card 5 and
        // the payment card 6, as the locator P0006Z1 shows.
        f.writeCardFile("AB", {receipt(), receipt("R0002", "01", "099999999"), receipt("R0003") + ",XYZ", "",
                               payment("C0004", "01", "8", "LPO12 ORDER")});
        // A line of 16 characters, 63 blanks and batch 02 has no valid data type and is rejected
        // in the invalid pass.
        f.writeCardFile("CD", {payment("C0005", "01"), journal(), "X0001 NOT A CARD" + QByteArray(63, ' ') + "02"});
        EditForm& form = f.makeForm();
        f.run({.operators = {0, 1}, .dataTypes = {0, 1, 2, 5}, .display = true, .includeValid = true});

        // Batch 01 for AB counts R0001, R0002, R0003 and the payment: 4 cards, 3 of them valid.
        // Its total is two receipts of 123.45 plus the 200.00 payment, 446.90.
        const QStringList expected{
            "|",
            "|CASH TRANSACTION (RECEIPT) EDIT RUN (June 2026) - ZED ALPHA BETA",
            "|",
            "R0001Z1|R00011200123915062026011234567000000123451JOHN DOE        *FEES                01A1",
            "2|R00021200123915062026099999999000000123451JOHN DOE        *FEES                01A1",
            "|Chart Code:- 099999999 not valid; CC 22-30",
            "R0003Z1|R00031200123915062026011234567000000123451JOHN DOE        *FEES                01A1",
            "|",
            "|CASH TRANSACTION (PAYMENT) EDIT RUN (June 2026) - ZED ALPHA BETA",
            "|",
            "P0006Z1|C0004120045681606202602100000000000020000 ACME LTD        *LPO12 ORDER         01b2",
            "|",
            "|CASH TRANSACTION (JOURNAL) EDIT RUN (June 2026) - ZED ALPHA BETA",
            "|",
            "|",
            "|INVALID DATA TYPE EDIT RUN (June 2026) - ZED ALPHA BETA",
            "|",
            "|No in Batch:- 01 = 4",
            "|Batch Total for Valid Records only = 000,000,446.90",
            "|No of Valid Records Processed = 3",
            "|No of InValid Records Processed = 1",
            "4|XYZ                                                                                ",
            "|Data Types Not Valid",
            "|",
            "|CASH TRANSACTION (RECEIPT) EDIT RUN (June 2026) - YAN CORA DUNN",
            "|",
            "|",
            "|CASH TRANSACTION (PAYMENT) EDIT RUN (June 2026) - YAN CORA DUNN",
            "|",
            "|No in Batch:-    = 1",
            "|Batch Total for Valid Records only = 000,000,000.00",
            "|No of Valid Records Processed = 0",
            "|No of InValid Records Processed = 1",
            "P0001Y2|C0005120045611606202602100000000000020000 ACME LTD        *GOODS               01b2",
            "|",
            "|CASH TRANSACTION (JOURNAL) EDIT RUN (June 2026) - YAN CORA DUNN",
            "|",
            "|No in Batch:- 01 = 1",
            "|Batch Total for Valid Records only = 000,000,200.00",
            "|No of Valid Records Processed = 1",
            "|No of InValid Records Processed = 0",
            "J0002Y2|012340000007501062026011234567000000999001TRANSFER TO RESERVE                  02J4",
            "|",
            "|INVALID DATA TYPE EDIT RUN (June 2026) - YAN CORA DUNN",
            "|",
            "3|X0001 NOT A CARD                                                               02  ",
            "|Data Types Not Valid",
            "|No in Batch:- 02 = 2",
            "|Batch Total for Valid Records only = 000,000,999.00",
            "|No of Valid Records Processed = 1",
            "|No of InValid Records Processed = 1"};
        const QStringList rows = f.gridRows();
        // Rows are compared one by one before the size, so a failure names the first differing row
        // with both texts.
        for (int i = 0; i < std::min(rows.size(), expected.size()); ++i)
            QVERIFY2(rows[i] == expected[i], qPrintable(QStringLiteral("row %1:\n got %2\nwant %3").arg(i + 1).arg(rows[i], expected[i])));
        QCOMPARE(rows.size(), expected.size());

        const GridModel& grid = form.grid();
        QCOMPARE(grid.cols(), 2);
        QCOMPARE(grid.textMatrix(0, 0), QStringLiteral("Loc No"));
        // The header gives each column number on two lines, tens above units, for 83 columns.
        QCOMPARE(grid.textMatrix(0, 1),
                 QStringLiteral("00000000011111111112222222222333333333344444444445555555555666666666677777777778888\r\n"
                                "12345678901234567890123456789012345678901234567890123456789012345678901234567890123"));
        QCOMPARE(grid.colWidth(0), 500);
        QCOMPARE(grid.colWidth(1), 10000);
        QCOMPARE(grid.rowHeight(0), 600);
        QVERIFY(grid.isVisible());
        // A display run prints nothing, and the busy cursor is cleared once the grid is up.
        QVERIFY(f.printer.texts().isEmpty());
        QVERIFY(!f.cursor.isBusy());

        // The grid covers the form; "&Close Display" is the only button.
        QCOMPARE(form.windowTitle(), QStringLiteral("Data Types Edit Screen"));
        QCOMPARE(f.control<QWidget>("MSFlexGrid1")->pos(), QPoint(0, 0));
        QVERIFY(f.control<QWidget>("MSFlexGrid1")->isVisible());
        QVERIFY(f.control<QWidget>("Command1")->isVisible());
        for (const QString& name : SelectionControls + QStringList{"Check2"})
            QVERIFY2(!f.control<QWidget>(qPrintable(name))->isVisible(), qPrintable(name));
    }

    // "&Close Display" gives back every control the run hid and the form's caption; Check2 stays
    // hidden in an edit run and comes back in a load run's form.
    void closeDisplayGivesTheSelectionBack_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("check2");
        QTest::newRow("edit") << "&Edit" << false;
        QTest::newRow("check caption keeps Check2 as designed") << "&Check" << true;
    }

    void closeDisplayGivesTheSelectionBack()
    {
        QFETCH(QString, caption);
        QFETCH(bool, check2);
        EditRunFixture f;
        f.writeCardFile("AB", {receipt("R0001", "01", "099999999")});
        EditForm& form = f.makeForm(caption);
        f.run({.operators = {0}, .dataTypes = {0}, .display = true});
        // The pass heading takes 3 rows, the rejected card and its message 2, and the batch
        // summary 4.
        QCOMPARE(f.gridRows().size(), 3 + 2 + 4);

        QTest::mouseClick(f.control<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(form.windowTitle(), QStringLiteral("Edit Form"));
        QVERIFY(!f.control<QWidget>("MSFlexGrid1")->isVisible());
        QVERIFY(!f.control<QWidget>("Command1")->isVisible());
        for (const QString& name : SelectionControls)
            QVERIFY2(f.control<QWidget>(qPrintable(name))->isVisible(), qPrintable(name));
        QCOMPARE(f.control<QWidget>("Check2")->isVisible(), check2);

        // The next run reads the boxes as they are shown.
        f.run({.operators = {0}, .dataTypes = {0}, .endPage = QStringLiteral("0")});
        QCOMPARE(f.printer.sheetsPrinted(), 0);
        QVERIFY(!f.form->lastOutcome().ReachedEnd);
    }

    // Nothing selected: the grid shows its header and one empty row.
    void nothingSelected()
    {
        EditRunFixture f;
        f.writeCardFile("AB", {receipt()});
        EditForm& form = f.makeForm();
        f.run({.operators = {}, .dataTypes = {0}, .display = true});
        // There are two grid rows: the header and one empty data row, which gridRows reads as a
        // lone bar.
        QCOMPARE(form.grid().rows(), 2);
        QCOMPARE(f.gridRows(), QStringList{"|"});
        QVERIFY(form.grid().isVisible());
    }

    // A stores issue and a salary card of type 8 in their passes; the stores issue is passed over in
    // the salary and invalid passes and the salary card in the invalid pass.
    void storesIssueAndSalary()
    {
        EditRunFixture f;
        QByteArray badIssue = storesIssue("06");
        // QByteArray offsets start at zero, so this overwrites the 9 characters of the value
        // field. The run then rejects the card because quantity times rate no longer equals that
        // value.
        badIssue.replace(70, 9, "000000999");  // value no longer quantity times rate
        f.writeCardFile("AB", {storesIssue("06"), badIssue, salary("8")});
        f.makeForm();
        // Data types 3, 4 and 5 are the stores issue, salary and invalid passes, as the three
        // headings show.
        f.run({.operators = {0}, .dataTypes = {3, 4, 5}, .display = true, .includeValid = true});
        // The batch 06 count of 3 takes in both issues and the salary card, each listed in one
        // pass only.
        QCOMPARE(f.gridRows(),
                 (QStringList{"|", "|CRIV EDIT RUN (June 2026) - ZED ALPHA BETA", "|",
                              "V0001Z1|00123V050620264PAPER A4            RM000100500001123456700003 0000015000000045006B2",
                              "2|00123V050620264PAPER A4            RM000100500001123456700003 0000015000000099906B2",
                              "|No Issued * Rate Not Equal to Value Amount",
                              "|", "|SALARY BREAKDOWN EDIT RUN (June 2026) - ZED ALPHA BETA", "|",
                              "S0003Z1|00042000000082506202601123456700000250000 JANE ROE        *BASIC SALARY        06C3",
                              "|", "|INVALID DATA TYPE EDIT RUN (June 2026) - ZED ALPHA BETA", "|",
                              "|No in Batch:- 06 = 3",
                              "|Batch Total for Valid Records only = 000,002,504.50",
                              "|No of Valid Records Processed = 2",
                              "|No of InValid Records Processed = 1"}));
    }
};

QTEST_MAIN(TestEditRunDisplay)
#include "tst_editrundisplay.moc"
