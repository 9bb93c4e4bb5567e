// A layout upgrade in a process of its own, for the test that kills it half way: it opens the
// file given, lets the engine write the upgrade's pages into the file early, says "half" once the
// indexes are rebuilt (before the layout is recorded) and waits there to be killed.
#include "core/db/Connection.h"
#include "core/db/LayoutUpgrade.h"
#include "core/db/Schema.h"
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    using talvern::db::LayoutUpgrade;
    bool first = true;
    LayoutUpgrade::setObserver([&](talvern::db::Connection& c, const QString& schema, const QString& step) {
        if (first)
            c.execute(QStringLiteral("PRAGMA %1.cache_size = 8").arg(talvern::db::Schema::quoted(schema)));
        first = false;
        if (step.startsWith(QLatin1String("recording layout"))) {
            std::printf("half\n");
            std::fflush(stdout);
            std::this_thread::sleep_for(std::chrono::minutes(2));
        }
    });
    talvern::db::Connection::open(QString::fromLocal8Bit(argv[1]));
    return 0;  // not killed: the parent sees the upgrade finished
}
