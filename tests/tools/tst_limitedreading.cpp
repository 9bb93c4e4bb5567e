/*
 * Checks how LimitedReading::run ends for each kind of work. workFor builds the work lambda for a
 * row's kind, and endings runs it under a 64 MB ceiling. The test then compares what reached the
 * stream and the message of any AdminError with the row. The rows cover plain output, a flood of
 * warnings on both stderr and stdout, the work's own AdminError, a thrown value of another type,
 * endless memory growth, an endless wait and a crash by signal. The expected texts show that run
 * ends unfinished output with a newline, folds reader warnings into one summary line, and names
 * the source file in every error it makes itself.
 */
#include "tools/AdminError.h"
#include "tools/LimitedReading.h"
#include <QTest>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace talvern::admin;

namespace {

// Every expected message names this path, so run has to put the source it is given into what it
// reports.
const QString Source = QStringLiteral("/data/old/DATN2026.Mdb");

// Blocks the work keeps, so that none of them can be left out by the compiler.
std::vector<std::unique_ptr<char[]>> kept;

// Each listed kind maps to its own work; any other kind, such as the "crashes" row, falls through
// to the last lambda, which raises SIGSEGV.
LimitedReading::Work workFor(const QString& kind)
{
    // The output ends without a newline, and the expected text shows one added after "last words
    // without an end".
    if (kind == QLatin1String("prints"))
        return [](QTextStream& out) { out << "  Orders: 830 read, 830 written\n  last words without an end"; };
    if (kind == QLatin1String("warns"))
        return [](QTextStream& out) {
            // As the reader library does: on stderr, now and then on stdout, one line each.
            for (int i = 0; i < 100000; ++i)
                std::fprintf(i % 10 == 9 ? stdout : stderr, "Warning: row %d has a bad length\n", i);
            // The count expected in the summary is 100001: the 100000 loop lines plus this
            // unterminated one. The 10000 lines sent to stdout (i = 9, 19, …) are counted too, not
            // passed through to the stream.
            std::fprintf(stderr, "last warning without an end");
            out << "copied\n";
        };
    // The blank lines around the single warning are dropped in the expected summary, which says
    // "once" and gives the warning after a colon instead of "the first:".
    if (kind == QLatin1String("warns once"))
        return [](QTextStream&) { std::fprintf(stderr, "\nWarning: mdb_col_to_string called on unsupported data type 0.\n\n"); };
    // The message of the work's own AdminError is expected unchanged, with no "No new file was
    // made." appended.
    if (kind == QLatin1String("refuses"))
        return [](QTextStream&) { throw AdminError(QStringLiteral("/data/old/DATN2026.Mdb is damaged: its list of tables cannot be read")); };
    // A thrown value that is not an AdminError is expected to show up as a failed reading with
    // exit status 2.
    if (kind == QLatin1String("throws something else"))
        return [](QTextStream&) { throw 42; };
    if (kind == QLatin1String("grows"))
        return [](QTextStream&) {
            for (;;) {
                // Each pass adds 16 << 20 = 16,777,216 bytes, so the 64 MB ceiling is crossed
                // within a few passes.
                kept.emplace_back(new char[16 << 20]);
                // Filling every byte puts the block's pages into real use rather than leaving them
                // merely reserved, so the growth counts against the ceiling.
                std::memset(kept.back().get(), 1, 16 << 20);
            }
        };
    if (kind == QLatin1String("never ends"))
        return [](QTextStream&) {
            // pause returns only when a signal arrives, so only the time limit can end this work.
            for (;;)
                pause();
        };
    return [](QTextStream&) { std::raise(SIGSEGV); };
}

} // namespace

class TestLimitedReading : public QObject {
    Q_OBJECT
private slots:
    // The out column is what the stream must hold afterwards; error is the expected AdminError
    // message, and a null QString means run must return normally.
    void endings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("error");
        QTest::newRow("what the work prints is passed on") << "prints"
                                                           << "  Orders: 830 read, 830 written\n  last words without an end\n"
                                                           << QString();
        QTest::newRow("the reader's warnings summarised in one line")
            << "warns"
            << "copied\nThe Access-file reader warned 100001 times while reading /data/old/DATN2026.Mdb; the first: "
               "Warning: row 0 has a bad length | Warning: row 1 has a bad length | Warning: row 2 has a bad length\n"
            << QString();
        QTest::newRow("one warning, blank lines aside")
            << "warns once"
            << "The Access-file reader warned once while reading /data/old/DATN2026.Mdb: Warning: mdb_col_to_string "
               "called on unsupported data type 0.\n"
            << QString();
        QTest::newRow("the work's own refusal") << "refuses" << QString()
                                                << "/data/old/DATN2026.Mdb is damaged: its list of tables cannot be read";
        QTest::newRow("an unexplained failure") << "throws something else" << QString()
                                                << "/data/old/DATN2026.Mdb is damaged: its reading failed (exit status 2). "
                                                   "No new file was made.";
        QTest::newRow("past the memory ceiling")
            << "grows" << QString()
            << "/data/old/DATN2026.Mdb is damaged: reading it took more than 64 MB of memory, and it was stopped. "
               "No new file was made.";
        QTest::newRow("past the time limit") << "never ends" << QString()
                                             << "/data/old/DATN2026.Mdb is damaged: reading it took more than 1 second, "
                                                "and it was stopped. No new file was made.";
        QTest::newRow("a crash") << "crashes" << QString()
                                 << "/data/old/DATN2026.Mdb is damaged: its reading failed (signal 11). No new file was made.";
    }
    void endings()
    {
        QFETCH(QString, kind);
        QFETCH(QString, out);
        QFETCH(QString, error);
        QString printed;
        QTextStream stream(&printed);
        QString thrown;
        // Only AdminError is caught: any other exception escaping run fails the test instead of
        // matching a row.
        try {
            // A busy machine may hold the work back for a while: only the row about time has a short limit.
            const int seconds = kind == QLatin1String("never ends") ? 1 : 60;
            LimitedReading::run(Source, ReadingLimits{64, seconds}, workFor(kind), stream);
        } catch (const AdminError& e) {
            thrown = e.message();
        }
        // Rows that expect an error also expect printed to stay empty, so nothing a failing work
        // wrote may reach the stream.
        QCOMPARE(thrown, error);
        QCOMPARE(printed, out);
    }
};

QTEST_GUILESS_MAIN(TestLimitedReading)
#include "tst_limitedreading.moc"
