#pragma once
#include "../core/DbTestFixture.h"
#include "../tools/MdbSamples.h"
#include "admin/forms/BckForm.h"
#include "admin/forms/PackForm.h"
#include "admin/forms/ResForm.h"
#include "core/db/DatabaseCopy.h"
#include "platform/testing/ScriptedDialogs.h"
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <unistd.h>

// A data directory with the year's files and a few others, and one of the three database-file
// forms over it, shown and active, with scripted dialogs.
//
// Names used by the tables of cases: "main" (the main database, the forms' default), "datn",
// "backup" (a backup of the main database, with fewer rows), "text", "access", "damaged",
// "new" (no file, in the data directory), "nofolder" (in a folder that does not exist), "unwritable" (in a
// folder that takes no new file),
// "MAIN" (the main database's name in capitals), "main/." (the main database through "./"),
// "link" (a hard link to the main database), "symlink" (a symbolic link to it), "mdan",
// "datn2025" and "datn2026" (backups of a DATN file holding rows of that year), "gone" (no file),
// "unreadable" (a copy of the main database whose table of tables is damaged, so that not even
// its tables can be listed), "" (a blank box).
struct DatabaseFileFixture {
    YearFixture year;
    talvern::Kov1State state;
    talvern::ScriptedDialogs dialogs;
    talvern::PlainCursor cursor;
    talvern::FixedClock clock;
    std::unique_ptr<talvern::DatabaseFileForm> form;

    explicit DatabaseFileFixture(talvern::DatabaseFileJob job)
    {
        state.Period.year = 2026;
        state.MainDbPath = year.mainDb;
        state.DataDbPath = year.datn;
        state.MergedDbPath = year.mdan;
        state.AppDir = year.dir.path() + QLatin1Char('/');
        state.NewLine = QStringLiteral("\r\n");
        addSuppliers(year.mainDb, 3);
        talvern::db::backupDatabase(year.mainDb, path("backup"));
        addSuppliers(year.mainDb, 2);
        QVERIFY(write(path("text"), "a text file, not a database\n"));
        QVERIFY(QFile::copy(mdbSample("DateTestDatabase.mdb"), path("access")));
        QVERIFY(QFile::copy(year.mainDb, path("damaged")));
        damage(path("damaged"));
        QVERIFY(QFile::copy(year.mainDb, path("unreadable")));
        damage(path("unreadable"), 100, 4096 - 100);
        QVERIFY(::link(QFile::encodeName(year.mainDb).constData(), QFile::encodeName(path("link")).constData()) == 0);
        QVERIFY(QFile::link(year.mainDb, path("symlink")));
        for (const int y : {2025, 2026}) {
            const QString name = path(QStringLiteral("datn%1").arg(y));
            QVERIFY(QFile::copy(year.datn, name));
            YearFixture::sql(name, QStringLiteral("INSERT INTO KovData (VoucherNo, ProcessDate, SuppNo) VALUES ('R00001', %1, '1')")
                                       .arg(y * 10000 + 615));
            talvern::db::Connection::open(name).reset();
        }
        letGo();
        open(job);
    }

    void open(talvern::DatabaseFileJob job)
    {
        using talvern::DatabaseFileJob;
        switch (job) {
        case DatabaseFileJob::Backup: form = std::make_unique<talvern::BckForm>(state, dialogs, cursor, clock); break;
        case DatabaseFileJob::Restore: form = std::make_unique<talvern::ResForm>(state, dialogs, cursor, clock); break;
        case DatabaseFileJob::Pack: form = std::make_unique<talvern::PackForm>(state, dialogs, cursor, clock); break;
        }
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        settle();
    }

    QString path(const QString& name) const
    {
        const QDir dir(year.dir.path());
        if (name == u"main")
            return year.mainDb;
        if (name == u"datn")
            return year.datn;
        if (name == u"mdan")
            return year.mdan;
        if (name == u"MAIN")
            return dir.filePath(QStringLiteral("KOV2026.DB"));
        if (name == u"main/.")
            return dir.path() + QStringLiteral("/./Kov2026.db");
        if (name == u"nofolder")
            return dir.filePath(QStringLiteral("nowhere/June.Bck"));
        // A folder no one may create a file in, whoever runs the tests.
        if (name == u"unwritable")
            return QStringLiteral("/proc/June.Bck");
        if (name.isEmpty())
            return {};
        static const QHash<QString, QString> files{{"backup", "June.Bck"}, {"text", "notes.txt"},
                                                   {"access", "Kov2019.Mdb"}, {"damaged", "Damaged.Bck"},
                                                   {"new", "July.Bck"},       {"link", "Kov-link.db"},
                                                   {"symlink", "Kov-symlink.db"}, {"datn2025", "DATN2025.Bck"},
                                                   {"datn2026", "DATN2026.Bck"},  {"gone", "Gone.db"},
                                                   {"unreadable", "Unreadable.Bck"}};
        return dir.filePath(files.value(name, name));
    }

    // Puts the files of the two names into the boxes.
    void fillBoxes(const QString& sourceName, const QString& destinationName) const
    {
        source()->setText(path(sourceName));
        destination()->setText(path(destinationName));
    }

    QLineEdit* box(const char* name) const { return form->findChild<QLineEdit*>(QLatin1String(name)); }
    QLineEdit* source() const { return box("SourceName"); }
    QLineEdit* destination() const { return box("DestinationName"); }
    QString line() const { return form->findChild<QLabel*>(QStringLiteral("UpdateMessage"))->text(); }
    QPushButton* button(const QString& name) const { return form->findChild<QPushButton*>(name); }
    QPushButton* ok() const
    {
        for (const char* name : {"BackUp", "Restore", "Compact"})
            if (auto* b = button(QLatin1String(name)))
                return b;
        return nullptr;
    }

    void clickOk()
    {
        QTest::mouseClick(ok(), Qt::LeftButton);
        settle();
    }
    // Runs what the form has queued: the dialogs it opens after a focus move or a click.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Lets go of every shared connection on the data directory's files.
    void letGo() const
    {
        for (const QString& p : QDir(year.dir.path()).entryList(QDir::Files))
            if (talvern::db::Connection::isOpen(QDir(year.dir.path()).filePath(p)))
                talvern::db::Connection::open(QDir(year.dir.path()).filePath(p)).reset();
    }

    static int count(const QString& path, const QString& table)
    {
        const int n = YearFixture::column(path, QStringLiteral("SELECT count(*) FROM %1").arg(table)).value(0).toInt();
        talvern::db::Connection::open(path).reset();
        return n;
    }
    // The rows a copy must carry over: suppliers of a main file, vouchers of a transactions file.
    static QString countedTable(const QString& path)
    {
        const talvern::db::DatabaseFileInfo info = talvern::db::inspectDatabaseFile(path);
        if (!info.isOurs())
            return {};
        return info.kind == talvern::db::DatabaseKind::Main ? QStringLiteral("Suppliers") : QStringLiteral("KovData");
    }
    static void addSuppliers(const QString& path, int count)
    {
        for (int i = 0; i < count; ++i)
            YearFixture::sql(path, QStringLiteral("INSERT INTO Suppliers (SupplierCode_S) VALUES ('S%1')").arg(i));
        talvern::db::Connection::open(path).reset();
    }
    static bool write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    }
    // Overwrites size bytes from offset with other bytes: by default the second page (the first
    // table's root).
    static void damage(const QString& path, qint64 offset = 4096, qint64 size = 4096)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(offset));
        f.write(QByteArray(size, '\x5a'));
    }
};
