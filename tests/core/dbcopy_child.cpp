// A copy of a database file in a process of its own, for the test that kills it on the way:
//   dbcopy_child backup|restore|pack half|checked SOURCE DESTINATION
// It says "half" once half the new file is written, or "checked" once the new file is complete,
// checked and on disk, and then waits to be killed.
#include "core/db/DatabaseCopy.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace {

[[noreturn]] void sayAndWait(const char* word)
{
    std::printf("%s\n", word);
    std::fflush(stdout);
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 5)
        return 2;
    const QString job = QString::fromLocal8Bit(argv[1]);
    const bool atHalf = QString::fromLocal8Bit(argv[2]) == QLatin1String("half");
    const QString source = QString::fromLocal8Bit(argv[3]);
    const QString destination = QString::fromLocal8Bit(argv[4]);

    talvern::db::CopySteps steps;
    if (atHalf) {
        steps.progress = [](qint64 done, qint64 total) {
            if (2 * done >= total && done < total)
                sayAndWait("half");
        };
    } else {
        steps.beforeReplace = [] { sayAndWait("checked"); };
    }
    try {
        if (job == QLatin1String("pack")) {
            talvern::db::packDatabase(source, destination, {}, steps);
        } else {
            if (job == QLatin1String("restore"))
                steps.keepReplacedAs = destination + QStringLiteral(".before-restore-kill");
            talvern::db::backupDatabase(source, destination, steps);
        }
    } catch (const talvern::db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.displayText()));
        return 3;
    }
    // Finishing is a failure of the test: the parent kills the copy before it ends.
    std::printf("finished\n");
    return 0;
}
