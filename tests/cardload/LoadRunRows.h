#pragma once
#include "cardload/EditRunChoices.h"
#include "core/db/Connection.h"
#include "core/db/TableAccess.h"
#include "tests/core/DbTestFixture.h"
#include <QStringList>
#include <cstdint>

// The load run's choices and the KovData rows of the tests: seeding earlier loads and reading
// back what a run stored.
struct LoadRunRows {
    static inline const QStringList Fields = {
        "VoucherNo", "BankCode", "ChequeNo", "RecType", "ProcessDate", "ChartCd", "ObjClass", "Amount", "DRCR",
        "OtherFields", "RecPos", "BatchNo", "ClerkNo", "SectionCode", "UserCode", "DateProcessed", "DataEntry",
        "DataType", "InvCode", "SuppNo"};

    static talvern::EditRunChoices choices(bool initialise, const QList<int>& dataTypes)
    {
        talvern::EditRunChoices c;
        c.Command2Caption = talvern::EditRunChoices::LoadCaption;
        c.InitialiseMonth = initialise;
        c.SelectedDataTypes = dataTypes;
        return c;
    }

    // A row of earlier loads, told apart by its voucher number.
    static void seed(const QString& path, const QString& tag, const QString& suppNo, std::int64_t date, const QString& type,
                     std::int64_t processed = 0)
    {
        YearFixture::sql(path,
                         "insert into KovData (VoucherNo, SuppNo, ProcessDate, DataType, DateProcessed, ChartCd, Amount) "
                         "values (?, ?, ?, ?, ?, '011234567', 10000)",
                         {tag, suppNo, date, type, processed});
    }

    static QStringList voucherNos(const QString& path)
    {
        return YearFixture::column(path, QStringLiteral("select VoucherNo from KovData order by VoucherNo"));
    }

    static int count(const QString& path)
    {
        return YearFixture::column(path, QStringLiteral("select count(*) from KovData")).value(0).toInt();
    }

    // Every row as the access object reads it, one text per field ("<null>" for a field never assigned).
    static QList<QStringList> rows(const QString& path)
    {
        talvern::db::TableAccess kov;
        kov.Open(path, QStringLiteral("Select * from KovData"));
        QList<QStringList> out;
        for (; !kov.EndOfSet(); kov.MoveNext()) {
            QStringList row;
            for (const QString& field : Fields)
                row << (talvern::db::isNull(kov.FieldValue(field)) ? QStringLiteral("<null>") : kov.FieldText(field));
            out << row;
        }
        kov.Close();
        return out;
    }

    // Lets the engine write pages of the open run into the files long before the commit, so that
    // undoing the run has something on disk to undo.
    static void spillEarly(talvern::db::Connection& connection)
    {
        auto list = connection.prepare(QStringLiteral("PRAGMA database_list"));
        QStringList schemas;
        while (list->step())
            schemas << list->columnText(1);
        list.reset();
        for (const QString& schema : schemas)
            connection.execute(QStringLiteral("PRAGMA \"%1\".cache_size = 8").arg(schema));
    }
};
