/*
 * Fills a new main file with a chart of 20,000 accounts, then times opening the chart form on it:
 * construction, show, and the events show leaves pending. The run fails if any message was raised
 * or if the Combo2 code list does not have exactly one line per account.
 */
#include "NoQuestions.h"
#include "core/Kov1State.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/TableAccess.h"
#include "core/db/Transaction.h"
#include "reference/forms/ChartFrm.h"
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void fillChart(const QString& path, int accounts)
{
    talvern::db::TableAccess charts;
    // The query matches no row, so the table opens empty and AddNew only adds rows.
    charts.Open(path, QStringLiteral("Select * from Charts where 1 = 0"));
    talvern::db::Transaction transaction(charts.connection());
    for (int i = 0; i < accounts; ++i) {
        // New codes join fund i % 40, centre i % 997 and expense i % 9973. Since 40, 997 and 9973
        // share no factor, all 20,000 codes differ; for example, i = 12345 gives 25, 381 and 2372,
        // making 253812372.
        const QString fund = QStringLiteral("%1").arg(i % 40, 2, 10, QLatin1Char('0'));
        const QString centre = QStringLiteral("%1").arg(i % 997, 3, 10, QLatin1Char('0'));
        const QString expense = QStringLiteral("%1").arg(i % 9973, 4, 10, QLatin1Char('0'));
        charts.AddNew();
        charts.SetFieldText(QStringLiteral("OldChartCode"), fund + QLatin1Char('.') + expense);
        charts.SetFieldText(QStringLiteral("NewChartCode"), fund + centre + expense);
        charts.SetFieldText(QStringLiteral("ChartTitle"), QStringLiteral("DEPARTMENT OF ACCOUNT %1 - RUNNING COSTS").arg(i));
        charts.SetFieldText(QStringLiteral("UserCd"), QStringLiteral("001"));
        charts.Update();
    }
    transaction.commit();
}

} // namespace

// Opens the chart form on a chart of 20,000 accounts: reading the table, building the code list
// and showing the form.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int accounts = 20000;

    QTemporaryDir dir;
    talvern::Kov1State state;
    state.MainDbPath = talvern::db::DatabaseFiles::mainDbPath(dir.path() + QLatin1Char('/'), 2024);
    state.CurrentUserCode = QStringLiteral("001");
    talvern::db::DatabaseFiles::createDatabaseFile(state.MainDbPath, talvern::db::DatabaseKind::Main);
    fillChart(state.MainDbPath, accounts);

    talvern::NoQuestions dialogs("bench_maintenance");  // no question is expected while the form opens
    QElapsedTimer timer;
    timer.start();
    talvern::ChartFrm form(state, dialogs);
    form.show();
    // Work queued by show runs here, inside the timed span.
    QApplication::processEvents();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    const int lines = form.findChild<QComboBox*>(QStringLiteral("Combo2"))->count();
    // A message means the form asked or warned while opening, so the time would not be that of a
    // plain open.
    if (dialogs.messages > 0 || lines != accounts) {
        std::fprintf(stderr, "bench_maintenance: the code list has %d lines\n", lines);
        return 1;
    }
    std::printf("bench: chart_form_open_20k %.3f s\n", seconds);
    return 0;
}
