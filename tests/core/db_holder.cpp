// Another program holding a database file: "db_holder PATH read" keeps a read open on it,
// "db_holder PATH write" keeps its write lock. It says "holding" once it holds the file, lets go
// at the first line on its input, says "released", and ends with its input.
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"
#include <QCoreApplication>
#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    using namespace talvern::db;
    try {
        const auto connection = Connection::open(QString::fromLocal8Bit(argv[1]));
        const bool write = QByteArray(argv[2]) == "write";
        std::optional<Transaction> hold;
        hold.emplace(*connection, write ? Transaction::Mode::Write : Transaction::Mode::ReadRun);
        // A read holds the file once it has read something.
        connection->execute(QStringLiteral("select count(*) from sqlite_master"));
        std::puts("holding");
        std::fflush(stdout);
        char line[64];
        if (!std::fgets(line, sizeof line, stdin))
            return 0;
        hold.reset();
        std::puts("released");
        std::fflush(stdout);
        while (std::fgets(line, sizeof line, stdin)) {
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.displayText()));
        return 1;
    }
    return 0;
}
