#pragma once
#include "core/db/Connection.h"
#include "core/db/DatabaseFiles.h"
#include "core/db/TableAccess.h"
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <utility>
#include <vector>

// A fresh main database in its own temporary directory, with helpers to put rows in and read
// them back in the order they were added.
class MainDbFixture {
public:
    MainDbFixture()
    {
        QVERIFY(dir.isValid());
        path = talvern::db::DatabaseFiles::mainDbPath(dir.path() + QLatin1Char('/'), 2024);
        talvern::db::DatabaseFiles::createDatabaseFile(path, talvern::db::DatabaseKind::Main);
    }

    void addChart(const QString& oldCode, const QString& newCode, const QString& title, const QString& tag = {})
    {
        add(QStringLiteral("Charts"), {{"OldChartCode", oldCode}, {"NewChartCode", newCode}, {"ChartTitle", title},
                                       {"Tag1", tag}});
    }
    void addSupplier(const QString& code, const QString& title, const QString& tag = {})
    {
        add(QStringLiteral("Suppliers"), {{"SupplierCode_S", code}, {"SupplierTitle_S", title}, {"Tag1", tag}});
    }

    // Each row's fields joined by "|", in the order the rows were added.
    QStringList rows(const QString& table, const QStringList& fields) const
    {
        talvern::db::TableAccess access;
        access.Open(path, QStringLiteral("Select * from %1 order by rowid").arg(table));
        QStringList lines;
        for (; !access.EndOfSet(); access.MoveNext()) {
            QStringList values;
            for (const QString& field : fields)
                values << access.FieldText(field);
            lines << values.join(QLatin1Char('|'));
        }
        return lines;
    }
    QStringList charts() const
    {
        return rows(QStringLiteral("Charts"), {"OldChartCode", "NewChartCode", "ChartTitle", "UserCd"});
    }
    QStringList suppliers() const
    {
        return rows(QStringLiteral("Suppliers"), {"SupplierCode_S", "SupplierTitle_S", "UserCode_S", "Tag1"});
    }

    // Makes every write of the table that matches `when` fail with the engine's error `message`.
    void failWrites(const QString& table, const QString& event, const QString& when, const QString& message)
    {
        talvern::db::Connection::open(path)->execute(
            QStringLiteral("CREATE TRIGGER fail_%1 BEFORE %2 ON %1 WHEN %3 BEGIN SELECT RAISE(ABORT, '%4'); END")
                .arg(table, event, when, message));
    }

    QTemporaryDir dir;
    QString path;

private:
    void add(const QString& table, const std::vector<std::pair<const char*, QString>>& fields)
    {
        talvern::db::TableAccess access;
        access.Open(path, table);
        access.AddNew();
        for (const auto& [field, value] : fields)
            access.SetFieldText(QString::fromLatin1(field), value);
        access.Update();
    }
};
