// Holds a file as another program would, for the tests of files in use:
//   fileholder_child open|read|write|exclusive PATH
// open: the file open and nothing more; read: a read transaction; write: a write transaction
// begun; exclusive: the engine's exclusive lock. It says "held" and waits to be killed.
#include <sqlite3.h>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

[[noreturn]] void sayAndWait()
{
    std::printf("held\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

int fail(sqlite3* db)
{
    std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    return 3;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const char* mode = argv[1];
    const char* path = argv[2];
    if (std::strcmp(mode, "open") == 0) {
        if (::open(path, O_RDWR) < 0)
            return 3;
        sayAndWait();
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return fail(db);
    const char* sql = std::strcmp(mode, "read") == 0    ? "BEGIN; SELECT count(*) FROM sqlite_schema;"
                      : std::strcmp(mode, "write") == 0 ? "BEGIN IMMEDIATE;"
                      : std::strcmp(mode, "exclusive") == 0 ? "BEGIN EXCLUSIVE;"
                                                            : nullptr;
    if (!sql)
        return 2;
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(db);
    sayAndWait();
}
