/*
 * Checks the text that ReportStatusLine builds from a ReportOutcome, and the caption and title
 * built for a process month, without creating any window. Each slot ending in _data adds named
 * rows, and its matching slot fetches one row at a time, fills a default ReportOutcome from it and
 * compares the result. The ending travels as an int column and is cast back to ReportOutcome::End,
 * so the nested enum needs no metatype of its own. The title test must set the period and call
 * LoadLookupTables before it asks for the caption or the title.
 */
#include "core/Kov1.h"
#include "report/ReportRoutines.h"
#include <QtTest>

using namespace talvern;

// The selection screen's texts that need no window: the status line after a run, the titles.
class TestSelectionLogic : public QObject {
    Q_OBJECT

private slots:
    void statusLine_data()
    {
        using E = ReportOutcome::End;
        QTest::addColumn<int>("ending");
        QTest::addColumn<QString>("output");
        // pages feeds PagesLaidOut, which only the no-page ending shows: 5 pages laid out yields
        // the text "(5 pages laid out)".
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("expected");
        // shown is turned into Printing, so one ending can expect different wording for a display
        // run and for a print run.
        QTest::addColumn<bool>("shown");  // a display run, not a print
        QTest::newRow("printed to a file") << int(E::Printed) << "/data/Reports/KOV06P_20260615_090000.pdf" << 3
                                           << "Report printed to /data/Reports/KOV06P_20260615_090000.pdf" << false;
        QTest::newRow("no page in range") << int(E::NothingPrinted) << "" << 5
                                          << "Nothing printed: no page between the start and end page (5 pages laid out)" << false;
        QTest::newRow("failed after output")
            << int(E::Failed) << "/data/Reports/KOV06P_1.pdf" << 2
            << "Report incomplete: what was printed before it stopped went to /data/Reports/KOV06P_1.pdf" << false;
        QTest::newRow("failed before output") << int(E::Failed) << "" << 0
                                              << "Report incomplete: it stopped before anything was printed" << false;
        // An empty expected string means this ending gives no status line at all, whether it was
        // displayed or declined.
        QTest::newRow("displayed") << int(E::Displayed) << "" << 0 << "" << true;
        QTest::newRow("width question answered No") << int(E::Declined) << "" << 0 << "" << false;
        QTest::newRow("print stopped after output")
            << int(E::Cancelled) << "/data/Reports/KOV09_1.pdf" << 0
            << "Report stopped at your request: what was printed before it stopped went to /data/Reports/KOV09_1.pdf"
            << false;
        // A Cancelled print changes its wording according to whether Output is empty.
        QTest::newRow("print stopped before output") << int(E::Cancelled) << "" << 0
                                                     << "Report stopped at your request before anything was printed"
                                                     << false;
        // A cancelled display expects its own wording, even though its Output is empty like the
        // print row above it, so Printing decides the wording here and Output does not.
        QTest::newRow("display stopped") << int(E::Cancelled) << "" << 0
                                         << "Report stopped at your request: the rows shown so far stay in view" << true;
        // The same NoTrialBalance ending reads "Nothing printed" or "Nothing shown" depending only
        // on Printing.
        QTest::newRow("printed period without trial balance")
            << int(E::NoTrialBalance) << "" << 0 << "Nothing printed: the period has no trial balance rows" << false;
        QTest::newRow("shown period without trial balance")
            << int(E::NoTrialBalance) << "" << 0 << "Nothing shown: the period has no trial balance rows" << true;
    }
    void statusLine()
    {
        QFETCH(int, ending);
        QFETCH(QString, output);
        QFETCH(int, pages);
        QFETCH(QString, expected);
        QFETCH(bool, shown);
        // PeriodHasNoTrialBalance keeps its default here, so every row of this table tests wording
        // without the trial-balance suffix.
        ReportOutcome outcome;
        outcome.Printing = !shown;
        outcome.Ending = ReportOutcome::End(ending);
        outcome.Output = output;
        outcome.PagesLaidOut = pages;
        QCOMPARE(ReportStatusLine(outcome), expected);
    }

    // A report that went out though its period has no trial balance rows says so after how it ended;
    // a run that stopped says only that.
    void statusLineWithoutTrialBalance_data()
    {
        using E = ReportOutcome::End;
        QTest::addColumn<int>("ending");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("expected");
        // For an ending that went out, the trial-balance note is appended after "; " to the usual
        // text.
        QTest::newRow("printed") << int(E::Printed) << false
                                 << "Report printed to /data/KOV09.pdf; the period has no trial balance rows";
        QTest::newRow("no page in range")
            << int(E::NothingPrinted) << false
            << "Nothing printed: no page between the start and end page (1 pages laid out); the period has no trial "
               "balance rows";
        // A displayed run gets a whole sentence of its own instead of a suffix, joined with ":"
        // rather than ";".
        QTest::newRow("displayed") << int(E::Displayed) << true
                                   << "Report shown with its headings only: the period has no trial balance rows";
        // A failed print expects exactly the plain failure text, so the note is dropped for a run
        // that stopped.
        QTest::newRow("print failed") << int(E::Failed) << false
                                      << "Report incomplete: what was printed before it stopped went to /data/KOV09.pdf";
        QTest::newRow("width question answered No") << int(E::Declined) << false << "";
    }
    void statusLineWithoutTrialBalance()
    {
        QFETCH(int, ending);
        QFETCH(bool, shown);
        QFETCH(QString, expected);
        ReportOutcome outcome;
        outcome.Ending = ReportOutcome::End(ending);
        outcome.Printing = !shown;
        // Only print rows get an output path, which puts that path into the expected text; display
        // rows keep Output empty.
        outcome.Output = shown ? QString() : QStringLiteral("/data/KOV09.pdf");
        // Fixed at 1 for every row, which is why the no-page row expects "(1 pages laid out)".
        outcome.PagesLaidOut = 1;
        outcome.PeriodHasNoTrialBalance = true;
        QCOMPARE(ReportStatusLine(outcome), expected);
    }

    void titlesOfTheProcessMonth()
    {
        Kov1State state;
        state.Period.year = 2024;
        // The month is two-digit text, and the expected caption spells it out in capitals.
        state.Period.month = QStringLiteral("03");
        talvern::LoadLookupTables(state);
        QCOMPARE(SelectionCaption(state), QStringLiteral("REPORT SELECTION FORM -- MARCH 2024"));
        // Catalogue item 3 with the Receipt type and both ticks set; QVERIFY ends the test before
        // a null row could be dereferenced.
        const CatalogueRow* journal = FindCatalogueRow(SelectionChoice{3, DataTypeChoice::Receipt, true, true});
        QVERIFY(journal);
        // The title expects two spaces on each side of the dashes, while the caption uses one.
        QCOMPARE(ReportTitleFor(*journal, state), QStringLiteral("Journal Voucher  --  MARCH 2024"));
    }
};

// No QApplication is constructed, so every function tested here must work without one.
QTEST_APPLESS_MAIN(TestSelectionLogic)
#include "tst_selectionlogic.moc"
