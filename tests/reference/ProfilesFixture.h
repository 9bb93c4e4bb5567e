#pragma once
#include "core/Kov1State.h"
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/TableAccess.h"
#include "core/db/Transaction.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/ScriptedDialogs.h"
#include "core/TaskContext.h"
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

// A main database of its own, and everything a profile report run needs on the test forms of the
// platform: the recording printer (Courier metrics, A4 portrait), scripted dialogs, a plain pointer
// and a clock standing at 15/06/2026.
class ProfilesFixture {
public:
    struct Chart {
        QString oldCode;
        std::optional<QString> newCode;  // nullopt stores Null
        QString title;
        // The code parts; by default split from a new code that is not blank, else Null.
        std::optional<QStringList> parts = std::nullopt;
    };

    ProfilesFixture()
    {
        QVERIFY(dir.isValid());
        state.MainDbPath = talvern::db::DatabaseFiles::mainDbPath(dir.path() + QLatin1Char('/'), 2026);
        talvern::db::DatabaseFiles::createDatabaseFile(state.MainDbPath, talvern::db::DatabaseKind::Main);
        state.ReportCompanyName = QStringLiteral("Kelo Works");
        state.NewLine = QStringLiteral("\r\n");
    }

    void addCharts(const QList<Chart>& charts)
    {
        auto file = talvern::db::Connection::open(state.MainDbPath);
        talvern::db::Transaction transaction(*file);
        for (const Chart& c : charts) {
            std::vector<talvern::db::Value> parts(3);
            if (c.parts) {
                for (int i = 0; i < 3; ++i)
                    parts[static_cast<size_t>(i)] = c.parts->at(i);
            } else if (c.newCode && !c.newCode->trimmed().isEmpty()) {
                parts = {c.newCode->mid(0, 2), c.newCode->mid(2, 3), c.newCode->mid(5)};
            }
            file->execute(QStringLiteral("INSERT INTO Charts (OldChartCode, NewChartCode, ChartTitle, Chart1, Chart2, "
                                         "Chart3) VALUES (?, ?, ?, ?, ?, ?)"),
                          {c.oldCode, c.newCode ? talvern::db::Value(*c.newCode) : talvern::db::Value(), c.title,
                           parts[0], parts[1], parts[2]});
        }
        transaction.commit();
    }

    void addSuppliers(const QList<std::pair<QString, QString>>& suppliers)
    {
        auto file = talvern::db::Connection::open(state.MainDbPath);
        talvern::db::Transaction transaction(*file);
        for (const auto& [code, title] : suppliers)
            file->execute(QStringLiteral("INSERT INTO Suppliers (SupplierCode_S, SupplierTitle_S) VALUES (?, ?)"),
                          {code, title});
        transaction.commit();
    }

    // Each row's fields joined by "|" in stored order, Null shown as "<null>".
    QStringList rows(const QString& table, const QStringList& fields) const
    {
        talvern::db::TableAccess access;
        access.Open(state.MainDbPath, QStringLiteral("Select * from %1 order by rowid").arg(table));
        QStringList lines;
        for (; !access.EndOfSet(); access.MoveNext()) {
            QStringList values;
            for (const QString& field : fields) {
                const talvern::db::Value v = access.FieldValue(field);
                values << (talvern::db::isNull(v) ? QStringLiteral("<null>") : access.FieldText(field));
            }
            lines << values.join(QLatin1Char('|'));
        }
        return lines;
    }

    // One placed text as "x y size[u] |text|": position, point size, underline.
    static QString describe(const talvern::RecordingPrinter::PlacedText& t)
    {
        return QStringLiteral("%1 %2 %3%4 |%5|")
            .arg(t.x)
            .arg(t.y)
            .arg(t.fontSize)
            .arg(t.underline ? QStringLiteral("u") : QString())
            .arg(t.text);
    }
    QStringList page(int page, int job = 1) const
    {
        QStringList out;
        for (const auto& t : printer.textsOn(page, job))
            out << describe(t);
        return out;
    }

    talvern::TaskContext services() { return {state, dialogs, clock, cursor, printer, {}}; }

    QTemporaryDir dir;
    talvern::Kov1State state;
    talvern::RecordingPrinter printer;
    talvern::ScriptedDialogs dialogs;
    talvern::PlainCursor cursor;
    talvern::FixedClock clock;
};
