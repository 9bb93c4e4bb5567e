#include "DailyProofFixture.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "report/VoucherLineReader.h"
#include <QtTest>

using namespace talvern;

// The period's voucher lines as the daily proofs read them.
class TestVoucherReader : public QObject {
    Q_OBJECT

    // parts: the month read in one part, or in several on connections of their own.
    static QStringList read(const DailyProofFixture& f, const QString& path, const QString& dataType, int parts = 1)
    {
        VoucherLineReader reader(path, f.state.Period, dataType, {"BankCode", "ProcessDate", "VoucherNo"}, parts);
        QStringList out;
        VoucherLine line;
        while (reader.next(line))
            out << line.RecPos;
        return out;
    }

private slots:
    void periodTypeAndOrder()
    {
        DailyProofFixture f;
        f.add({{"C0002", "05", 20240302, "1", " ", "A", "", "P0001AB"},
               {"C0001", "05", 20240302, "1", " ", "A", "", "P0002AB"},
               {"C0001", "01", 20240331, "1", " ", "A", "", "P0003AB"},
               {"C0001", "05", 20240302, "1", " ", "A", "", "P0004AB"},  // equal keys: load order
               {"C0001", "01", 20240401, "1", " ", "A", "", "P0005AB"},  // next month
               {"C0001", "01", 20240229, "1", " ", "A", "", "P0006AB"},  // month before
               {"C0001", "01", 20240310, "1", " ", "A", "", "P0007AB", "2"},       // run 2
               {"C0001", "01", 20240310, "1", " ", "A", "", "R0008AB", "1", "R"}}); // a receipt
        QCOMPARE(read(f, f.datn, QStringLiteral("P")), QStringList({"P0003AB", "P0002AB", "P0004AB", "P0001AB"}));
        QCOMPARE(read(f, f.datn, QStringLiteral("p"), 3), QStringList({"P0003AB", "P0002AB", "P0004AB", "P0001AB"}));
        QCOMPARE(read(f, f.datn, QStringLiteral("R")), QStringList({"R0008AB"}));
        QCOMPARE(read(f, f.mdan, QStringLiteral("P")), QStringList());
    }

    // Ordered as the engine orders the same values: Null first, texts byte by byte without regard to
    // letter case ("ab" and "AB" are one bank, ordered on by date), shorter first.
    void orderAsTheEngineOrders()
    {
        DailyProofFixture f;
        const char* banks[] = {"9", "10", "1", "", "05", "1", "ab", "AB", "05"};
        int n = 0;
        for (const char* bank : banks) {
            const QByteArray pos = QStringLiteral("P%1AB").arg(++n, 4, 10, QLatin1Char('0')).toLatin1();
            f.add({{"C0001", bank, 20240300 + (n % 3) + 1, "1", " ", "A", "", pos.constData()}});
        }
        YearFixture::sql(f.datn, "INSERT INTO KovData (VoucherNo, ProcessDate, RecPos, DataType, SuppNo) "
                                 "VALUES ('C0001', 20240302, 'P0010AB', 'P', '1')");
        const QStringList engine = YearFixture::column(
            f.datn, "SELECT RecPos FROM KovData ORDER BY BankCode, ProcessDate, VoucherNo, rowid");
        QCOMPARE(read(f, f.datn, QStringLiteral("P")), engine);
        QCOMPARE(read(f, f.datn, QStringLiteral("P"), 4), engine);
        QCOMPARE(engine, QStringList({"P0010AB", "P0004AB", "P0009AB", "P0005AB", "P0003AB", "P0006AB", "P0002AB",
                                      "P0001AB", "P0007AB", "P0008AB"}));
    }

    // Keys that agree on their first twenty-odd bytes are ordered on the bytes after them: a long name
    // decides past its first characters, a name before any longer name it begins, equal keys in load
    // order; read in one part and merged from several, as the engine orders them.
    void orderDecidedPastTheFirstBytes()
    {
        DailyProofFixture f;
        const char* names[] = {"ACCOUNTS PAYABLE CLEARING B", "ACCOUNTS PAYABLE CLEARING A", "ACCOUNTS PAYABLE",
                               "ACCOUNTS PAYABLE CLEARING", "ACCOUNTS PAYABLE CLEARING A", "accounts payable clearing a",
                               "ACCOUNTS PAYABLE CLEARING AA", "ACCOUNTS PAYABLE CLEARINF Z"};
        int n = 0;
        for (const char* name : names) {
            const QByteArray pos = QStringLiteral("P%1AB").arg(++n, 4, 10, QLatin1Char('0')).toLatin1();
            // A name longer than 16 characters runs on into the particulars.
            const QByteArray text(name);
            f.add({{"C0001", "05", 20240301, "1", " ", text.left(16).constData(), text.mid(16).constData(),
                    pos.constData()}});
        }
        const QStringList engine =
            YearFixture::column(f.datn, "SELECT RecPos FROM KovData ORDER BY OtherFields, VoucherNo, rowid");
        for (int parts : {1, 3}) {
            VoucherLineReader reader(f.datn, f.state.Period, QStringLiteral("P"), {"OtherFields", "VoucherNo"}, parts);
            QStringList out;
            VoucherLine line;
            while (reader.next(line))
                out << line.RecPos;
            QCOMPARE(out, engine);
        }
        QCOMPARE(engine, QStringList({"P0003AB", "P0008AB", "P0004AB", "P0002AB", "P0005AB", "P0006AB", "P0007AB",
                                      "P0001AB"}));
    }

    // Every letter folds, Z as well as A: "ZB" is ordered after "AB" and "za", as the engine orders it.
    void everyCapitalFolds()
    {
        DailyProofFixture f;
        f.add({{"C0001", "ZB", 20240301, "1", " ", "A", "", "P0001AB"},
               {"C0001", "AB", 20240301, "1", " ", "A", "", "P0002AB"},
               {"C0001", "za", 20240301, "1", " ", "A", "", "P0003AB"},
               {"C0001", "Zb", 20240302, "1", " ", "A", "", "P0004AB"}});
        const QStringList expected{"P0002AB", "P0003AB", "P0001AB", "P0004AB"};
        QCOMPARE(YearFixture::column(f.datn, "SELECT RecPos FROM KovData ORDER BY BankCode, ProcessDate, VoucherNo, rowid"),
                 expected);
        QCOMPARE(read(f, f.datn, QStringLiteral("P")), expected);
        QCOMPARE(read(f, f.datn, QStringLiteral("P"), 3), expected);
    }

    // Inside work of its own that is not yet committed, the month is read on the work's own
    // connection, so the rows it has just written are read too, however many parts were asked for.
    void readsTheOpenWorksOwnRows()
    {
        DailyProofFixture f;
        f.add({{"C0001", "05", 20240301, "1", " ", "A", "", "P0001AB"}});
        auto connection = db::Connection::open(f.datn);
        db::Transaction work(*connection);
        connection->execute(QStringLiteral("INSERT INTO KovData (VoucherNo, BankCode, ProcessDate, RecPos, DataType, SuppNo) "
                                           "VALUES ('C0002', '06', 20240302, 'P0002AB', 'P', '1')"));
        QCOMPARE(read(f, f.datn, QStringLiteral("P"), 3), (QStringList{"P0001AB", "P0002AB"}));
    }

    void fieldsAsText()
    {
        DailyProofFixture f;
        f.add({{"C0012", "05", 20240305, "1234.5", "1", "JOHN DOE", "0012300045600789S0001"}});
        YearFixture::sql(f.datn, "INSERT INTO KovData (VoucherNo, ProcessDate, DataType, SuppNo) "
                                 "VALUES ('C0013', 20240306, 'P', '1')");
        VoucherLineReader reader(f.datn, f.state.Period, QStringLiteral("P"), {"VoucherNo"});
        VoucherLine line;
        QVERIFY(reader.next(line));
        QCOMPARE(QStringList({line.VoucherNo, line.BankCode, line.ChequeNo, line.ProcessDate, line.ChartCd,
                              line.DRCR, line.OtherFields, line.BatchNo, line.SectionCode, line.ClerkNo}),
                 QStringList({"C0012", "05", "12345", "20240305", "118004070", "1",
                              "JOHN DOE        0012300045600789S0001", "03", "A", "1"}));
        QCOMPARE(line.Amount, *Currency::parse("1234.50"));
        QVERIFY(reader.next(line));
        QCOMPARE(line.DRCR, QString());
        QCOMPARE(line.Amount, Currency());
        QVERIFY(!reader.next(line));
    }

    void missingFileFails()
    {
        DailyProofFixture f;
        QVERIFY_THROWS_EXCEPTION(db::DbError, VoucherLineReader(f.dir.filePath(QStringLiteral("none.db")),
                                                                f.state.Period, QStringLiteral("P"), {"VoucherNo"}));
    }
};

QTEST_APPLESS_MAIN(TestVoucherReader)
#include "tst_voucherreader.moc"
