#pragma once
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/DbError.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A data directory of its own for one test: the year's three files (and the help file) freshly created.
struct YearFixture {
    QTemporaryDir dir;
    QString mainDb, datn, mdan, help;

    explicit YearFixture(int year = 2026)
    {
        using talvern::db::DatabaseFiles;
        mainDb = DatabaseFiles::mainDbPath(dir.path(), year);
        datn = DatabaseFiles::dataDbPath(dir.path(), year);
        mdan = DatabaseFiles::mergedDbPath(dir.path(), year);
        help = DatabaseFiles::helpDisplayPath(dir.path());
        // Fresh files are copies of one set made by the creator: creating (and syncing) them anew
        // for every case would make the tests slow without testing anything more.
        const Templates& t = templates();
        QVERIFY(QFile::copy(t.mainDb, mainDb) && QFile::copy(t.datn, datn) && QFile::copy(t.datn, mdan)
                && QFile::copy(t.help, help));
    }

    // Runs SQLite text directly, bypassing the access object under test.
    static void sql(const QString& path, const QString& text, const std::vector<talvern::db::Value>& params = {})
    {
        talvern::db::Connection::open(path)->execute(text, params);
    }

    // The first column of every row of a query, as text ("<null>" for Null).
    static QStringList column(const QString& path, const QString& text)
    {
        auto st = talvern::db::Connection::open(path)->prepare(text);
        QStringList out;
        while (st->step())
            out << (st->isNull(0) ? QStringLiteral("<null>") : st->columnText(0));
        return out;
    }

    struct Templates {
        QTemporaryDir dir;
        QString mainDb, datn, help;
    };
    static const Templates& templates()
    {
        static const Templates t = [] {
            using talvern::db::DatabaseFiles;
            Templates made;
            DatabaseFiles::createYearFiles(made.dir.path(), 2000);
            made.mainDb = DatabaseFiles::mainDbPath(made.dir.path(), 2000);
            made.datn = DatabaseFiles::dataDbPath(made.dir.path(), 2000);
            made.help = DatabaseFiles::helpDisplayPath(made.dir.path());
            DatabaseFiles::createHelpFile(made.help);
            return made;
        }();
        return t;
    }

    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Fails the running test unless fn throws a DbError with the number and a message containing text.
template <typename Fn>
bool throwsDbError(Fn&& fn, int number, const QString& text)
{
    try {
        fn();
    } catch (const talvern::db::DbError& e) {
        if (e.number() != number || !e.message().contains(text, Qt::CaseInsensitive)) {
            qWarning("got DbError %d \"%s\"", e.number(), qPrintable(e.message()));
            return false;
        }
        return true;
    }
    qWarning("no DbError thrown");
    return false;
}
