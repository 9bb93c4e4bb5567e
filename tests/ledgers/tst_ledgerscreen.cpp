#include "GeneralLedgerRun.h"
#include "LedgerRun.h"
#include "dailyproofs/DailyProofRoutines.h"
#include "dailyproofs/forms/TransReportFrm.h"
#include "ledgers/LedgerRoutines.h"
#include <QAbstractItemView>
#include <QLabel>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace talvern;

// The selection screen with the routines the application gives it: "&OK" on the journal and stores
// items runs their reports.
class TestLedgerScreen : public QObject {
    Q_OBJECT

    struct Screen : DailyProofFixture {
        RecordingPrinter printer;
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        FixedClock clock;
        ReportRoutines routines;
        std::unique_ptr<TransReportFrm> form;

        Screen()
        {
            addDailyProofRoutines(routines);
            addLedgerRoutines(routines);
            form = std::make_unique<TransReportFrm>(state, dialogs, cursor, printer, clock, routines);
            form->show();
        }
        template <class W>
        W* control(const char* name) const
        {
            return form->findChild<W*>(QString::fromLatin1(name));
        }
        void select(const QString& item)
        {
            auto* list = control<QListWidget>("List2");
            const auto found = list->findItems(item, Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            list->setCurrentItem(found.first());
        }
        void ok(const QString& item, const char* mode)
        {
            select(item);
            control<QRadioButton>(mode)->click();
            control<QPushButton>("Command2")->click();
        }
    };

    // Each listing shown, over vouchers of both types and an account with a ledger line whose texts
    // hold a tab. The grid column of each cell holding the marked text.
    static void listings_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dataType");  // the option button, or empty
        QTest::addColumn<bool>("check1");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QList<int>>("columns");
        const QString byVoucher = QStringLiteral("Daily Proof By Voucher Sequence");
        const QString byBank = QStringLiteral("Daily Proof By Bank Sequence");
        QTest::newRow("KOV05R") << byVoucher << "Option3" << false << "KOV05R" << QList<int>{2};
        QTest::newRow("KOV05P") << byVoucher << "Option4" << false << "KOV05P" << QList<int>{2};
        QTest::newRow("KOV06RA") << byBank << "Option3" << true << "KOV06RA" << QList<int>{2};
        QTest::newRow("KOV06RB") << byBank << "Option3" << false << "KOV06RB" << QList<int>{2};
        QTest::newRow("KOV06P") << byBank << "Option4" << false << "KOV06P" << QList<int>{2};
        QTest::newRow("KOV08J") << "Journal Voucher" << "" << false << "KOV08J" << QList<int>{2};
        // The account's journal, receipt and payment.
        QTest::newRow("KOV09") << "Fund and Budget" << "" << false << "KOV09" << QList<int>{2, 2, 2};
    }
    // Runs the row's listing into the grid.
    static void showListing(Screen& s)
    {
        QFETCH(QString, item);
        QFETCH(QString, dataType);
        QFETCH(bool, check1);
        QFETCH(QString, report);
        for (const char* type : {"R", "P"}) {
            DailyProofFixture::Voucher v{"V0001", "01", 20240305, "12.5", "1", "JOHN\tDOE"};
            v.dataType = type;
            v.recPos = type[0] == 'R' ? "R0001AB" : "P0001AB";
            s.add({v});
        }
        addRows(s.datn, {{.ChartCd = "118004070", .Amount = "7", .DRCR = "1", .OtherFields = "JOHN\tDOE ACCRUAL"}});
        GeneralLedgerRun::addRows(s.datn, GeneralLedgerRun::March, {"118004070|N|1|7"});
        YearFixture::sql(s.mainDb, "INSERT INTO Charts (NewChartCode, ChartTitle) VALUES ('118004070', 'WAGES')");

        s.select(item);
        if (!dataType.isEmpty())
            s.control<QRadioButton>(qPrintable(dataType))->click();
        s.control<QCheckBox>("Check1")->setChecked(check1);
        s.control<QRadioButton>("Option2")->click();
        s.control<QPushButton>("Command2")->click();
        QVERIFY2(s.form->windowTitle().startsWith(QStringLiteral("Report Code:- ") + report + QLatin1Char(' ')),
                 qPrintable(s.form->windowTitle()));
    }

private slots:
    // A tab stored inside a field shows in the report's grid as its mark, in the cell of the line it
    // belongs to, as it does in the edit run's grid.
    void aTabInAStoredFieldShowsAsItsMark_data() { listings_data(); }
    void aTabInAStoredFieldShowsAsItsMark()
    {
        QFETCH(QList<int>, columns);
        Screen s;
        showListing(s);
        if (QTest::currentTestFailed())
            return;
        const GridModel& grid = s.form->grid();
        QList<int> marked;
        for (int r = 1; r < grid.rows(); ++r) {
            const QStringList cells = grid.rowTexts(r);
            QCOMPARE(cells.size(), grid.cols());
            for (int c = 0; c < cells.size(); ++c)
                if (cells[c].contains(QStringLiteral("JOHN\u2409DOE")))
                    marked << c;
                else
                    QVERIFY2(!cells[c].contains(QStringLiteral("JOHN DOE")), qPrintable(cells[c]));
        }
        QCOMPARE(marked, columns);
    }

    // Every cell of a listing's grid, its captions too, holds no more characters than its column is
    // declared wide, so a column as wide as its declaration shows every field whole.
    void everyCellFitsItsDeclaredWidth_data() { listings_data(); }
    void everyCellFitsItsDeclaredWidth()
    {
        Screen s;
        showListing(s);
        if (QTest::currentTestFailed())
            return;
        const GridModel& grid = s.form->grid();
        for (int r = 0; r < grid.rows(); ++r) {
            const QStringList cells = grid.rowTexts(r);
            for (int c = 0; c < cells.size(); ++c) {
                if (grid.colChars(c) == 0) {
                    QVERIFY2(cells[c].isEmpty(), qPrintable(cells[c]));
                    continue;
                }
                for (const QString& line : cells[c].split(QStringLiteral("\r\n")))
                    QVERIFY2(line.size() <= grid.colChars(c),
                             qPrintable(QStringLiteral("row %1 column %2: \"%3\"").arg(r).arg(c).arg(line)));
            }
        }
    }

    void journalVoucherShown()
    {
        Screen s;
        addRows(s.datn, {{.Amount = "12.50", .DRCR = "1", .RecPos = "J0001AB"}});
        s.ok(QStringLiteral("Journal Voucher"), "Option2");
        QCOMPARE(s.form->windowTitle(), QStringLiteral("Report Code:- KOV08J     Journal Voucher  --  MARCH 2024"));
        QCOMPARE(s.form->grid().rows(), 6);  // the header, the line, two totals each with an empty row after
        QCOMPARE(s.form->grid().textMatrix(1, 0), QStringLiteral("J0001AB"));
        QVERIFY(s.dialogs.shown().isEmpty());
        QVERIFY(!s.cursor.isBusy());
    }

    // In the grid a listing's detail line goes on in its second cell where a field starts: the payments
    // by bank header keeps "DR" over "CR" in one cell, and the payee's name stands whole in the next.
    void paymentsByBankGridCellsHoldWholeFields()
    {
        Screen s;
        addRows(s.datn, {{.VoucherNo = "C0012", .BankCode = "05", .ChequeNo = "12345", .RecType = "1",
                          .ChartCd = "118004070", .ObjClass = "01", .Amount = "1234.50",
                          .OtherFields = "JOHN DOE SMITHSO0012300045600789S0001", .RecPos = "P0001AB", .BatchNo = "03",
                          .DataType = "P"}});
        s.control<QListWidget>("List2")->setCurrentRow(1);  // Daily Proof By Bank Sequence
        s.control<QRadioButton>("Option4")->click();        // payments
        s.control<QRadioButton>("Option2")->click();        // display
        s.control<QPushButton>("Command2")->click();
        QCOMPARE(s.form->windowTitle(),
                 QStringLiteral("Report Code:- KOV06P     Daily Proof Cash Payments by Bank Sequence  --  MARCH 2024"));
        const QAbstractItemModel* shown = s.control<QAbstractItemView>("MSFlexGrid1")->model();
        const QStringList head = shown->headerData(1, Qt::Horizontal).toString().split(QStringLiteral("\r\n"));
        const QStringList tail = shown->headerData(2, Qt::Horizontal).toString().split(QStringLiteral("\r\n"));
        QCOMPARE(head.size(), 2);
        QCOMPARE(tail.size(), 2);
        QVERIFY2(head[0].trimmed().endsWith(QLatin1String("OB                       DR")), qPrintable(head[0]));
        QVERIFY2(head[1].trimmed().endsWith(QLatin1String("AMOUNT         CR")), qPrintable(head[1]));
        QVERIFY2(tail[0].trimmed().startsWith(QLatin1String("PAYEE'S")), qPrintable(tail[0]));
        QVERIFY2(tail[1].trimmed().startsWith(QLatin1String("NAMES")), qPrintable(tail[1]));
        QCOMPARE(s.form->grid().textMatrix(1, 0), QStringLiteral("P0001AB"));
        QCOMPARE(s.form->grid().textMatrix(1, 1),
                 QStringLiteral("C0012 05 12345 1 05/03/2024 118004070 01           1,234.50 DR    "));
        QCOMPARE(s.form->grid().textMatrix(1, 2), QStringLiteral("JOHN DOE SMITHSO 00123 000456 00789 S0001  03 A 1 "));
    }

    void storesIssuePrintedOrNothingToList()
    {
        Screen s;
        s.ok(QStringLiteral("Stores Issue by CRIV No order"), "Option1");
        QCOMPARE(s.control<QLabel>("Label3")->text(),
                 QStringLiteral("Nothing printed: the period has no lines for this report"));
        QVERIFY(s.printer.texts().isEmpty());

        addRows(s.datn, {{.VoucherNo = "000001", .Amount = "5",
                          .OtherFields = "CEMENT BAGS 50KG    BG000103006800001000005.00", .RecPos = "V0001AB",
                          .DataType = "V", .InvCode = "016413068"}});
        s.control<QPushButton>("Command2")->click();
        QCOMPARE(s.control<QLabel>("Label3")->text(), QStringLiteral("Report printed to recording:KOV07V"));
        QCOMPARE(s.printer.texts().last().text, QStringLiteral("Total Credits                           5.00"));
        QVERIFY(s.dialogs.shown().isEmpty());
    }
};

QTEST_MAIN(TestLedgerScreen)
#include "tst_ledgerscreen.moc"
