/*
 * Checks how RunChosenOutput wraps a report run in a form's steps for the chosen output, and when
 * CloseChosenDisplay closes the grid. In print mode BeforePrinting comes first, and a false answer
 * skips the run and yields no value. Otherwise the run follows and AfterPrinting receives the
 * error text, which is blank on success. In display mode only the run and, after a success,
 * AfterDisplaying are taken. The result is the caught error's text, or blank after a clean run.
 */
#include "LayoutFixture.h"
#include "core/db/DbError.h"
#include "report/ChosenOutput.h"
#include <QtTest>

using namespace talvern;

// Lets ReportOutputMode be a data column and be read back by QFETCH.
Q_DECLARE_METATYPE(talvern::ReportOutputMode)

// A form's steps around a run, as a log of which were taken and in what order.
class TestChosenOutput : public QObject {
    Q_OBJECT

    enum class Failure { None, Database, Other };

private slots:
    void onlyTheChosenOutputsStepsAreTaken_data()
    {
        QTest::addColumn<ReportOutputMode>("mode");
        QTest::addColumn<bool>("printingAgreed");
        // Carried as an int and cast back to Failure inside the run, since Failure has no declared
        // metatype.
        QTest::addColumn<int>("failure");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("error");  // "declined" when the run did not start

        using M = ReportOutputMode;
        QTest::newRow("print ended") << M::Print << true << int(Failure::None)
                                     << QStringList{"before printing", "run", "after printing ()"} << "";
        QTest::newRow("print declined before the run") << M::Print << false << int(Failure::None)
                                                       << QStringList{"before printing"} << "declined";
        // A database error reaches both AfterPrinting and the result as its message followed by
        // its number, so "disk I/O error" and 10 give "disk I/O error, Error No = 10".
        QTest::newRow("print stopped by a database error")
            << M::Print << true << int(Failure::Database)
            << QStringList{"before printing", "run", "after printing (disk I/O error, Error No = 10)"}
            << "disk I/O error, Error No = 10";
        QTest::newRow("print stopped by another error")
            << M::Print << true << int(Failure::Other)
            << QStringList{"before printing", "run", "after printing (out of paper)"} << "out of paper";
        // printingAgreed is false here and true in the next row, and neither row logs "before
        // printing", so display never asks BeforePrinting.
        QTest::newRow("display ended") << M::Display << false << int(Failure::None)
                                       << QStringList{"run", "after displaying"} << "";
        // A failed display run skips AfterDisplaying, so the log holds "run" alone.
        QTest::newRow("display stopped by an error: the grid is not brought up")
            << M::Display << true << int(Failure::Database) << QStringList{"run"} << "disk I/O error, Error No = 10";
    }
    void onlyTheChosenOutputsStepsAreTaken()
    {
        QFETCH(ReportOutputMode, mode);
        QFETCH(bool, printingAgreed);
        QFETCH(int, failure);
        QFETCH(QStringList, events);
        QFETCH(QString, error);

        QStringList log;
        ChosenOutputSteps steps;
        steps.BeforePrinting = [&] {
            log << QStringLiteral("before printing");
            return printingAgreed;
        };
        steps.AfterPrinting = [&](const QString& e) { log << QStringLiteral("after printing (%1)").arg(e); };
        steps.AfterDisplaying = [&] { log << QStringLiteral("after displaying"); };
        const std::optional<QString> result = RunChosenOutput(mode, steps, [&] {
            log << QStringLiteral("run");
            if (Failure(failure) == Failure::Database)
                throw db::DbError(QStringLiteral("disk I/O error"), 10);
            if (Failure(failure) == Failure::Other)
                throw std::runtime_error("out of paper");
        });
        QCOMPARE(log, events);
        // A declined run returns no value, which is mapped to "declined" so every row compares as
        // a string; a finished run returns an empty string, not an empty optional.
        QCOMPARE(result.value_or(QStringLiteral("declined")), error);
    }

    // A form with nothing to do before or after a run still runs it, in either output.
    void stepsLeftEmptyAreSkipped()
    {
        for (ReportOutputMode mode : {ReportOutputMode::Print, ReportOutputMode::Display}) {
            int runs = 0;
            // Default steps hold empty functions, which are passed over; the run is still taken
            // once, and the result is an empty string as after a clean run.
            const std::optional<QString> result = RunChosenOutput(mode, {}, [&] { ++runs; });
            QCOMPARE(runs, 1);
            QCOMPARE(result, std::optional<QString>(QString()));
        }
    }

    void closeDisplayOnlyWhileDisplayIsChosen_data()
    {
        QTest::addColumn<ReportOutputMode>("chosen");
        QTest::addColumn<bool>("closed");
        QTest::newRow("display chosen") << ReportOutputMode::Display << true;
        QTest::newRow("print chosen: the grid stays") << ReportOutputMode::Print << false;
    }
    void closeDisplayOnlyWhileDisplayIsChosen()
    {
        QFETCH(ReportOutputMode, chosen);
        QFETCH(bool, closed);
        GridModel grid;
        grid.setVisible(true);
        DisplayControlsLog controls;
        // Closing hides the grid and tells the controls to close; in print mode both are left
        // alone and false is returned.
        QCOMPARE(CloseChosenDisplay(chosen, grid, &controls), closed);
        QCOMPARE(grid.isVisible(), !closed);
        QCOMPARE(controls.events, closed ? QStringList{"close"} : QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestChosenOutput)
#include "tst_chosenoutput.moc"
