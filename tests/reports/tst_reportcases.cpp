#include "dailyproofs/DailyProofRoutines.h"
#include "editcheck/EditCheck.h"
#include "ledgers/LedgerRoutines.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/ScriptedDialogs.h"
#include "reference/profiles/ChartsProfile.h"
#include "reference/profiles/SuppliersProfile.h"
#include "report/ReportCatalogue.h"
#include "report/ReportRoutines.h"
#include "tests/core/DbTestFixture.h"
#include <QDir>
#include <QFile>
#include <QMap>
#include <QtTest>

using namespace talvern;

// Report golden cases: each folder of tests/reports/cases holds one run of one report, and ctest runs
// each as its own test (report_case_<folder>).
//   case.txt            "key: value" lines: the report (editcheck, charts, suppliers, or a transaction
//                       report by its catalogue code: kov05r ... kov10) and its options (see reportCase)
//   main.sql, data.sql  rows put into the year's main and data files before the run, one statement a line
//   expected-pages.txt  every text the recording printer placed, one a line (print mode)
//   expected-grid.txt   every grid row, cells joined by "|" (display mode)
// The process period is June 2026, run 1, unless case.txt gives "period: YYYY MM"; the clock stands at
// 15/06/2026 09:00 unless it gives "clock: YYYY-MM-DD HH:MM".
// A missing or differing expected file fails the case and prints the difference. Run with
// TALVERN_REWRITE_CASES=1 to write what the reports produce into the expected files instead, then
// review the change with git diff before committing it.

namespace {

// QStringLiteral accepts only a literal, so the build must define TALVERN_REPORT_CASES_DIR as a
// quoted string.
const QString CasesDir = QStringLiteral(TALVERN_REPORT_CASES_DIR);

// A missing file and an empty one both return an empty string; found is how a caller such as
// runSql tells them apart.
QString readText(const QString& path, bool* found = nullptr)
{
    QFile file(path);
    const bool ok = file.open(QIODevice::ReadOnly);
    if (found)
        *found = ok;
    return ok ? QString::fromUtf8(file.readAll()) : QString();
}

// Only the first colon splits a line, so a value like a clock time keeps its own colon; lines
// without a key before the colon, or starting with '#', are skipped.
QMap<QString, QString> readSettings(const QString& path)
{
    QMap<QString, QString> settings;
    for (const QString& line : readText(path).split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && !line.startsWith(QLatin1Char('#')))
            settings.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    return settings;
}

// A missing SQL file is skipped, so a case may leave out main.sql or data.sql.
void runSql(const QString& dbPath, const QString& sqlPath)
{
    bool found = false;
    const QString text = readText(sqlPath, &found);
    if (!found)
        return;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.startsWith(QStringLiteral("--")))
            YearFixture::sql(dbPath, line);
}

QString describe(const RecordingPrinter::PlacedText& t)
{
    // The multi-argument arg fills %6 to %9 in one pass, so a placed text containing "%1" is not
    // substituted again; the bars show leading and trailing spaces.
    return QStringLiteral("job %1 page %2 at %3,%4 %5pt %6%7%8 |%9|")
        .arg(t.job)
        .arg(t.page)
        .arg(t.x)
        .arg(t.y)
        .arg(t.fontSize)
        .arg(t.fontName, t.bold ? QStringLiteral(" bold") : QString(),
             t.underline ? QStringLiteral(" underline") : QString(), t.text);
}

QString pagesText(const RecordingPrinter& printer)
{
    QString out;
    for (const auto& t : printer.texts())
        out += describe(t) + QLatin1Char('\n');
    // The summary line puts the job name, sheet count and number of ended jobs into the comparison
    // along with the texts.
    out += QStringLiteral("job name %1, sheets printed %2, jobs ended %3\n")
               .arg(printer.jobName())
               .arg(printer.sheetsPrinted())
               .arg(printer.jobsEnded());
    return out;
}

QString gridText(const GridModel& grid)
{
    QString out;
    for (int r = 0; r < grid.rows(); ++r)
        out += grid.rowTexts(r).join(QLatin1Char('|')) + QLatin1Char('\n');
    return out;
}

// Empty overrides let the edit check and the report routines run with no report window or caption.
class NoDisplayControls final : public CheckFormControls {
public:
    void showReportDisplay(const QString&) override {}
    void closeReportDisplay() override {}
    void setCaption(const QString&) override {}
};

// True only for the exact value "yes"; an absent key or any other value gives false.
bool yes(const QMap<QString, QString>& c, const char* key)
{
    return c.value(QString::fromLatin1(key)) == QLatin1String("yes");
}

// The catalogue row of a transaction report's code ("kov06p") under the case's ticks, with the data
// type its choice needs; nullptr when the catalogue has no such report.
const CatalogueRow* transactionReport(const QString& code, bool check1, bool forVuz, DataTypeChoice& type)
{
    // Tries every catalogue item with None, Receipt and Payment in that order and returns the
    // first code match; type is written only when a row matches.
    for (int item = 0; item < CatalogueItems().size(); ++item)
        for (const DataTypeChoice t : {DataTypeChoice::None, DataTypeChoice::Receipt, DataTypeChoice::Payment}) {
            const CatalogueRow* row = FindCatalogueRow(SelectionChoice{item, t, check1, forVuz});
            if (row && row->Code.compare(code, Qt::CaseInsensitive) == 0) {
                type = t;
                return row;
            }
        }
    return nullptr;
}

ChartCodeOption codesOption(const QString& text)
{
    // Absent or unrecognised text falls through to None; rowsOption does the same.
    if (text == QLatin1String("old"))
        return ChartCodeOption::OldCode;
    if (text == QLatin1String("new"))
        return ChartCodeOption::NewCode;
    if (text == QLatin1String("both"))
        return ChartCodeOption::BothCodes;
    return ChartCodeOption::None;
}

ChartRowOption rowsOption(const QString& text)
{
    if (text == QLatin1String("new"))
        return ChartRowOption::NewCodesOnly;
    if (text == QLatin1String("blank"))
        return ChartRowOption::BlankCodesOnly;
    if (text == QLatin1String("all"))
        return ChartRowOption::AllRows;
    return ChartRowOption::None;
}

// Compares what a case produced with its expected file, or rewrites the file when asked.
void compareWithExpected(const QString& path, const QString& actual)
{
    // In rewrite mode the file is written and the case is reported as skipped rather than passed,
    // so a rewrite cannot look like a pass.
    if (qEnvironmentVariableIntValue("TALVERN_REWRITE_CASES") == 1) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        file.write(actual.toUtf8());
        QSKIP(qPrintable(QStringLiteral("rewrote %1: review it before committing").arg(path)));
    }
    bool found = false;
    const QString expected = readText(path, &found);
    // QFAIL and QSKIP return only from this helper, which works because reportCase calls it last.
    if (!found)
        QFAIL(qPrintable(QStringLiteral("missing expected file %1; the run gave:\n%2").arg(path, actual)));
    if (expected == actual)
        return;
    const QStringList want = expected.split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    QString difference;
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        const QString w = want.value(i, QStringLiteral("<none>"));
        const QString g = got.value(i, QStringLiteral("<none>"));
        if (w != g)
            difference += QStringLiteral("line %1\n  - %2\n  + %3\n").arg(i + 1).arg(w, g);
    }
    QFAIL(qPrintable(QStringLiteral("%1 differs:\n%2").arg(path, difference)));
}

} // namespace

class TestReportCases : public QObject {
    Q_OBJECT
private slots:
    void reportCase_data()
    {
        QTest::addColumn<QString>("folder");
        // Only subfolders count, sorted by name, and each row is named after its folder so ctest
        // can pick single cases.
        const QStringList cases = QDir(CasesDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QVERIFY2(!cases.isEmpty(), qPrintable(QStringLiteral("no cases in %1").arg(CasesDir)));
        for (const QString& name : cases)
            QTest::newRow(qPrintable(name)) << QDir(CasesDir).filePath(name);
    }
    void reportCase()
    {
        QFETCH(QString, folder);
        // A missing case.txt gives an empty map, which the next check reports as naming no report.
        const QMap<QString, QString> c = readSettings(folder + QStringLiteral("/case.txt"));
        QVERIFY2(c.contains(QStringLiteral("report")), "case.txt names no report");

        // The period text must split on one space into exactly a year and a month, or the size
        // check fails the case.
        const QStringList period = c.value(QStringLiteral("period"), QStringLiteral("2026 06")).split(QLatin1Char(' '));
        QCOMPARE(period.size(), 2);
        const int year = period[0].toInt();
        // The fixture is created before the SQL runs, so main.sql lands in the main file and
        // data.sql in the data file of that year.
        YearFixture files(year);
        runSql(files.mainDb, folder + QStringLiteral("/main.sql"));
        runSql(files.datn, folder + QStringLiteral("/data.sql"));

        Kov1State state;
        state.MainDbPath = files.mainDb;
        state.DataDbPath = files.datn;
        state.MergedDbPath = files.mdan;
        state.Period = ProcessPeriod{
            static_cast<std::int16_t>(year), period[1], 1,
            static_cast<std::int16_t>(c.value(QStringLiteral("previous-run"), QStringLiteral("0")).toInt())};
        state.NewLine = QStringLiteral("\r\n");
        state.ReportCompanyName = c.value(QStringLiteral("company"), QStringLiteral("Kelo Works"));
        // Index 0 holds "All", so months 1 to 12 sit at the index of their own number.
        state.MonthNames = {"All",  "January", "February",  "March",   "April",    "May",     "June",
                            "July", "August",  "September", "October", "November", "December"};
        RecordingPrinter printer;
        if (c.contains(QStringLiteral("printer-font")))
            printer.setFontName(c.value(QStringLiteral("printer-font")));
        if (c.contains(QStringLiteral("printer-size")))
            printer.setFontSize(c.value(QStringLiteral("printer-size")).toDouble());
        // Underline is always set, false unless "yes", while font name and size keep the printer's
        // defaults when absent.
        printer.setFontUnderline(c.value(QStringLiteral("printer-underline")) == QLatin1String("yes"));
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        FixedClock clock;
        if (c.contains(QStringLiteral("clock")))
            clock.set(QDateTime::fromString(c.value(QStringLiteral("clock")), QStringLiteral("yyyy-MM-dd HH:mm")));
        GridModel grid;
        const bool display = c.value(QStringLiteral("mode")) == QLatin1String("display");

        // Start and end page stay empty when absent; the title width defaults to 20 and the font
        // size to 10.
        ProfileReportBoxes boxes(c.value(QStringLiteral("start-page")), c.value(QStringLiteral("end-page")),
                                 c.value(QStringLiteral("title-chars"), QStringLiteral("20")),
                                 c.value(QStringLiteral("font-size"), QStringLiteral("10")));
        const QString report = c.value(QStringLiteral("report"));
        if (report == QLatin1String("editcheck")) {
            NoDisplayControls controls;
            EditCheck check(state, dialogs, cursor, printer, clock, grid, controls);
            QVERIFY(check.RunEditCheck(display ? ReportOutputMode::Display : ReportOutputMode::Print));
        } else if (report == QLatin1String("charts")) {
            ChartsProfile profile(TaskContext{state, dialogs, clock, cursor, printer, {}});
            ChartsSelection selection{rowsOption(c.value(QStringLiteral("rows"))),
                                      c.value(QStringLiteral("sort-by-old")) == QLatin1String("yes"),
                                      c.value(QStringLiteral("fund-first"), QStringLiteral("yes")) == QLatin1String("yes")};
            // Display fills the grid; the print result is discarded because only the recorded
            // texts are compared.
            if (display)
                profile.FillChartDisplay(grid, nullptr, selection);
            else
                (void)profile.PrintChartsOfAccounts({codesOption(c.value(QStringLiteral("codes"))), selection, boxes});
        } else if (report == QLatin1String("suppliers")) {
            SuppliersProfile profile(TaskContext{state, dialogs, clock, cursor, printer, {}});
            if (display)
                profile.FillSuppliersDisplay(grid, nullptr);
            else
                (void)profile.PrintSuppliersCodes(SuppliersReportOptions{boxes, c.value(QStringLiteral("suppress-address-break")) == QLatin1String("yes")});
        } else if (report.startsWith(QLatin1String("kov"))) {
            NoDisplayControls controls;
            ReportSelection selection;
            selection.Check1 = yes(c, "check1");
            selection.ForVuz = yes(c, "vuz");
            // Besides finding the row, this fills selection.DataType with the type whose choice
            // matched.
            const CatalogueRow* row = transactionReport(report, selection.Check1, selection.ForVuz, selection.DataType);
            QVERIFY2(row, qPrintable(QStringLiteral("no report \"%1\" in the catalogue").arg(report)));
            ReportRoutines routines;
            // Both routine sets are registered, so any transaction report in the catalogue can be
            // found by its routine.
            addDailyProofRoutines(routines);
            addLedgerRoutines(routines);
            const ReportRoutineFn* routine = routines.find(row->Routine);
            // A catalogue row whose routine is not registered fails the case and names the
            // routine.
            QVERIFY2(routine, qPrintable(RoutineName(row->Routine)));
            selection.OutputMode = display ? ReportOutputMode::Display : ReportOutputMode::Print;
            selection.StartPage = c.value(QStringLiteral("start-page"));
            selection.EndPage = c.value(QStringLiteral("end-page"));
            selection.ReportDate = c.value(QStringLiteral("report-date"));
            selection.FontSize = c.value(QStringLiteral("font-size"), QStringLiteral("10")).toInt();
            // The VUZ tick reports from the merged file; otherwise the data file is used.
            selection.ReportDatabase = selection.ForVuz ? files.mdan : files.datn;
            selection.ReportCode = row->Code;
            selection.ReportTitle = ReportTitleFor(*row, state);
            // Without this setting FormXRunWidth keeps its default; with 15 twips, a run of 12
            // characters measures 180.
            if (c.contains(QStringLiteral("screen-x-twips"))) {
                const int twips = c.value(QStringLiteral("screen-x-twips")).toInt();
                selection.FormXRunWidth = [twips](int count) { return count * twips; };
            }
            const ReportServices services{state, dialogs, cursor, printer, clock, grid, controls};
            const ReportOutcome outcome = (*routine)(selection, services);
            // A routine that ends with an error message fails the case and shows that message.
            QVERIFY2(outcome.Error.isEmpty(), qPrintable(outcome.Error));
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown report \"%1\"").arg(report)));
        }
        // Every scripted answer must be used and the busy cursor released before the output is
        // compared.
        QVERIFY(dialogs.allAnswered());
        QVERIFY(!cursor.isBusy());
        if (display)
            compareWithExpected(folder + QStringLiteral("/expected-grid.txt"), gridText(grid));
        else
            compareWithExpected(folder + QStringLiteral("/expected-pages.txt"), pagesText(printer));
    }
};

// Creates a QCoreApplication only, so the case runs without a display.
QTEST_GUILESS_MAIN(TestReportCases)
#include "tst_reportcases.moc"
