#pragma once
// A demo data directory of June 2026 and a session signed into its first run, for the programs that
// picture the forms under Xvfb.
#include "core/Kov1.h"
#include "core/db/DatabaseFiles.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/testing/RecordingPrinter.h"
#include "tools/DemoDirectory.h"
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QWidget>
#include <cstdio>

struct DemoSession {
    static inline const QDate today{2026, 6, 15};

    QTemporaryDir temp;
    QString data = temp.filePath(QStringLiteral("data"));
    talvern::Kov1State state;
    talvern::PlainCursor cursor;
    talvern::RecordingPrinter printer;
    const talvern::FixedClock clock{QDateTime(today, QTime(10, 0))};

    DemoSession()
    {
        QString log;
        QTextStream logStream(&log);
        talvern::admin::DemoOptions options;
        options.today = today;
        talvern::admin::DemoDirectory::create(data, options, logStream);
        state.Period = talvern::ProcessPeriod{2026, QStringLiteral("06"), 1, 1};
        state.AppDir = data + QLatin1Char('/');
        state.MainDbPath = talvern::db::DatabaseFiles::mainDbPath(data, 2026);
        state.DataDbPath = talvern::db::DatabaseFiles::dataDbPath(data, 2026);
        state.MergedDbPath = talvern::db::DatabaseFiles::mergedDbPath(data, 2026);
        state.CurrentUserCode = talvern::Kov1State::SystemLoginCode;
        state.ReportCompanyName = QStringLiteral("Tenuro Kesande University, Kelo-Vun");
        state.ReportFontName = QStringLiteral("Courier New");
        state.ReportFontSize = 9;
        state.NewLine = QStringLiteral("\r\n");
        talvern::LoadLookupTables(state);
    }

    // The picture's folder from the program's one argument; empty after printing the usage.
    static QString outFolder(int argc, char* argv[])
    {
        if (argc < 2) {
            std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argv[0]);
            return {};
        }
        const QString folder = QString::fromLocal8Bit(argv[1]);
        QDir().mkpath(folder);
        return folder;
    }

    // Saves a picture as `name` in `folder` and prints its path.
    static bool save(const QPixmap& image, const QString& folder, const char* name)
    {
        const QString path = QDir(folder).filePath(QString::fromLatin1(name));
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    }
    // The form as it is drawn, once it has settled.
    static bool saveForm(QWidget& form, const QString& folder, const char* name)
    {
        QTest::qWait(300);
        return save(form.grab(), folder, name);
    }

    // On the edit form: every operator and every data type.
    static void chooseEveryOperatorAndType(QWidget& edit)
    {
        auto* operators = control<QListWidget>(edit, "List1");
        for (int i = 0; i < operators->count(); ++i)
            operators->item(i)->setSelected(true);
        auto* types = control<QListWidget>(edit, "List2");
        for (int i = 0; i < types->count(); ++i)
            types->item(i)->setSelected(true);
    }

    template <class W>
    static W* control(QWidget& form, const char* name)
    {
        W* w = form.findChild<W*>(QString::fromLatin1(name));
        if (!w)
            std::fprintf(stderr, "no control %s\n", name);
        return w;
    }
};
