#include "LedgerRun.h"
#include "dailyproofs/DailyProofRoutines.h"
#include "dailyproofs/forms/TransReportFrm.h"
#include "ledgers/LedgerRoutines.h"
#include <QLabel>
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
        void ok(const QString& item, const char* mode)
        {
            auto* list = control<QListWidget>("List2");
            const auto found = list->findItems(item, Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            list->setCurrentItem(found.first());
            control<QRadioButton>(mode)->click();
            control<QPushButton>("Command2")->click();
        }
    };

private slots:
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
