#include "Connection.h"
#include "DbError.h"
#include "HashMap.h"
#include "LayoutUpgrade.h"
#include "LockWait.h"
#include "Schema.h"
#include "SqliteError.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace talvern::db {

namespace {

struct Attachment {
    std::weak_ptr<Connection> connection;
    QString alias;
};

struct Registry {
    HashMap<QString, std::weak_ptr<Connection>> mains;  // canonical path -> its own connection
    HashMap<QString, Attachment> attachments;           // canonical path -> the connection it is attached to
    std::uint64_t generation = 0;
};

Registry& registry()
{
    // Never destroyed: connections held by static objects may close after static destruction.
    static Registry* r = new Registry;
    return *r;
}

QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// SQLite would take an empty file for an empty database, and an old Access file only fails at the
// first read; both are refused here with a message that says what the file is.
void checkDatabaseFile(const QString& path)
{
    QFile f(path);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;  // the engine reports it with its own message and number
    const QByteArray head = f.read(100);
    if (head.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return;
    const QString shown = QDir::toNativeSeparators(path);
    const QByteArray kind = head.mid(4, 15);
    if (kind == "Standard Jet DB" || kind == "Standard ACE DB")
        throw DbError(QStringLiteral("%1 is an Access (Jet) database file, not a database of this system; convert it first")
                          .arg(shown),
                      SQLITE_NOTADB);
    throw DbError(QStringLiteral("file is not a database: %1").arg(shown), SQLITE_NOTADB);
}

// Read-write (or read-only) only: a missing file must fail, never be created empty.
sqlite3* openHandle(const QString& path, int access = SQLITE_OPEN_READWRITE)
{
    checkDatabaseFile(path);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, access | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        throw DbError(message + QLatin1String(": ") + QDir::toNativeSeparators(path), code);
    }
    sqlite3_extended_result_codes(db, 1);
    return db;
}

} // namespace

std::shared_ptr<Connection> Connection::open(const QString& path)
{
    Registry& r = registry();
    const QString key = canonical(path);
    if (!key.isEmpty()) {
        if (auto existing = valueOr(r.mains, key).lock())
            return existing;
    }
    sqlite3* db = openHandle(path);
    std::shared_ptr<Connection> c;
    try {
        c = std::make_shared<Connection>(Private{}, db, key.isEmpty() ? canonical(path) : key);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    c->configure(QStringLiteral("main"));
    c->upgraded_ = LayoutUpgrade::bringUpToDate(*c, QStringLiteral("main"));
    r.mains.insert_or_assign(c->path(), c);
    return c;
}

std::shared_ptr<Connection> Connection::openReader(const QString& path)
{
    sqlite3* db = openHandle(path, SQLITE_OPEN_READONLY);
    std::shared_ptr<Connection> c;
    try {
        c = std::make_shared<Connection>(Private{}, db, canonical(path));
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    c->execute(QStringLiteral("PRAGMA cache_size = -65536"));
    c->execute(QStringLiteral("PRAGMA mmap_size = 1073741824"));
    return c;
}

Connection::Target Connection::resolve(const QString& path)
{
    Registry& r = registry();
    const QString key = canonical(path);
    if (!key.isEmpty()) {
        const auto it = r.attachments.find(key);
        if (it != r.attachments.end()) {
            if (auto owner = it->second.connection.lock())
                return {owner, it->second.alias};
        }
    }
    return {open(path), QStringLiteral("main")};
}

std::uint64_t Connection::registryGeneration()
{
    return registry().generation;
}

bool Connection::isOpen(const QString& path)
{
    const QString key = canonical(path);
    if (key.isEmpty())
        return false;
    const Registry& r = registry();
    const auto attached = r.attachments.find(key);
    return !valueOr(r.mains, key).expired() || (attached != r.attachments.end() && !attached->second.connection.expired());
}

Connection::Connection(Private, sqlite3* db, const QString& canonicalPath) : db_(db), path_(canonicalPath)
{
    sqlite3_busy_timeout(db_, LockWait::UsualTimeoutMs);
}

Connection::~Connection()
{
    Registry& r = registry();
    const auto it = r.mains.find(path_);
    if (it != r.mains.end() && it->second.expired())
        r.mains.erase(it);
    for (const auto& [alias, file] : attached_) {
        r.attachments.erase(file);
        ++r.generation;
    }
    plans_.clear();
    statements_.clear();
    sqlite3_close_v2(db_);
}

void Connection::configure(const QString& schema)
{
    const QString s = Schema::quoted(schema);
    // Reading the journal mode reads the file header: a damaged file fails here, not at first use.
    execute(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(s));
    execute(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(s));
    // Room for a whole month's load to stay in memory until commit instead of spilling mid-transaction.
    execute(QStringLiteral("PRAGMA %1.cache_size = -65536").arg(s));
    // Reads map the file instead of copying each page in: a month of a million vouchers read on a
    // freshly opened file costs a third of the time. Writes still go through the journal as before.
    execute(QStringLiteral("PRAGMA %1.mmap_size = 1073741824").arg(s));
    execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
}

void Connection::execute(const QString& sql, const std::vector<Value>& parameters)
{
    const auto st = cached(sql);
    st->bindAll(parameters);
    st->run();
    st->clearBindings();
}

std::shared_ptr<Statement> Connection::cached(const QString& sql)
{
    if (auto* found = statements_.find(sql)) {
        (*found)->reset();
        (*found)->clearBindings();
        return *found;
    }
    return statements_.insert(sql, std::make_shared<Statement>(db_, sql));
}

std::unique_ptr<Statement> Connection::prepare(const QString& sql)
{
    return std::make_unique<Statement>(db_, sql, shared_from_this());
}

void Connection::attach(const QString& path, const QString& alias)
{
    if (inTransaction())
        throw DbError(QStringLiteral("cannot attach %1 inside a transaction").arg(QDir::toNativeSeparators(path)),
                      SQLITE_ERROR);
    checkDatabaseFile(path);
    // ATTACH follows the main file's open flags, so a missing file fails here and is not created.
    try {
        execute(QStringLiteral("ATTACH DATABASE ? AS %1").arg(Schema::quoted(alias)), {Value(path)});
    } catch (const DbError& e) {
        throw DbError(e.message() + QLatin1String(": ") + QDir::toNativeSeparators(path), e.number());
    }
    const QString file = canonical(path);
    attached_.emplace_back(alias, file);
    Registry& r = registry();
    r.attachments.insert_or_assign(file, Attachment{weak_from_this(), alias});
    ++r.generation;
    try {
        configure(alias);
        LayoutUpgrade::bringUpToDate(*this, alias);
    } catch (...) {
        try {
            detach(alias);
        } catch (const DbError&) {
            // The failure that is being reported is the one that counts.
        }
        throw;
    }
}

void Connection::detach(const QString& alias)
{
    execute(QStringLiteral("DETACH DATABASE %1").arg(Schema::quoted(alias)));
    Registry& r = registry();
    for (auto it = attached_.begin(); it != attached_.end(); ++it) {
        if (it->first == alias) {
            r.attachments.erase(it->second);
            attached_.erase(it);
            break;
        }
    }
    ++r.generation;
    plans_.clear();
}

bool Connection::inTransaction() const
{
    return sqlite3_get_autocommit(db_) == 0;
}

std::int64_t Connection::changeStamp() const
{
    return sqlite3_total_changes64(db_) + rollbacks_;
}

} // namespace talvern::db
