/*
 * Runs SQLite's quick_check on each database file of a connection before the program first writes
 * to it. Each file that passes is recorded in a process-wide set keyed by the file name SQLite
 * reports, so later writes to it skip the check. A damaged file throws DbError with SQLITE_CORRUPT
 * and is not recorded, so it is checked again next time.
 */
#include "SessionCheck.h"
#include "Connection.h"
#include "DbError.h"
#include "Schema.h"
#include <QDir>
#include <QSet>
#include <sqlite3.h>

namespace talvern::db {

namespace {

QSet<QString>& checkedFiles()
{
    // Allocated once and never deleted, so the set stays valid even for calls made while statics
    // are being destroyed.
    static QSet<QString>* files = new QSet<QString>;
    return *files;
}

} // namespace

QString SessionCheck::quickCheck(sqlite3* db, const QString& schema)
{
    // The limit of 1 stops the check at its first finding.
    const QByteArray sql = QStringLiteral("PRAGMA %1.quick_check(1)").arg(Schema::quoted(schema)).toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return QString::fromUtf8(sqlite3_errmsg(db));
    }
    QString finding;
    const int rc = sqlite3_step(st);
    // A single "ok" row means sound; any other first row is the finding. A failed step gives the
    // engine's error message instead.
    if (rc == SQLITE_ROW) {
        finding = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (finding == QLatin1String("ok"))
            finding.clear();
    } else {
        finding = QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_finalize(st);
    return finding;
}

QString SessionCheck::quickCheck(Connection& connection, const QString& schema)
{
    return quickCheck(connection.handle(), schema);
}

void SessionCheck::beforeFirstWrite(sqlite3* db)
{
    // Index 0 is "main" and 1 is "temp", then the attached files; sqlite3_db_name returns null
    // past the last.
    for (int i = 0;; ++i) {
        const char* schema = sqlite3_db_name(db, i);
        if (!schema)
            break;
        beforeFirstWrite(db, QString::fromUtf8(schema));
    }
}

void SessionCheck::beforeFirstWrite(sqlite3* db, const QString& schema)
{
    const QByteArray schemaName = schema.toUtf8();
    const char* file = sqlite3_db_filename(db, schemaName.constData());
    if (!file || !*file)
        return;  // the temporary store
    const QString path = QString::fromUtf8(file);
    if (checkedFiles().contains(path))
        return;
    const QString finding = quickCheck(db, schema);
    if (!finding.isEmpty())
        throw DbError(QStringLiteral("The database file %1 is damaged (%2). Nothing was changed; "
                                     "restore the file from a backup.")
                          .arg(QDir::toNativeSeparators(path), finding),
                      SQLITE_CORRUPT);
    // Recorded only after a clean check.
    checkedFiles().insert(path);
}

} // namespace talvern::db
