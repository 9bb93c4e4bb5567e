/*
 * Drives the report selection screen, TransReportFrm, offscreen through its named child controls.
 * The tests check its layout, which extra controls each catalogue item shows, and which report
 * routine OK calls with what selection. Screen builds the form for March 2024 over a
 * RecordingRoutines table, whose every entry logs its call and returns a preset answer, so
 * dispatch is checked without running a report. LongMonth wires the real daily proof routines to a
 * month of many payments, for the tests that cancel a long print or display. Controls are found by
 * object name, and a name that finds nothing aborts the run.
 */
#include "core/Kov1.h"
#include "DailyProofFixture.h"
#include "dailyproofs/DailyProofRoutines.h"
#include "dailyproofs/forms/TransReportFrm.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/ScriptedProgress.h"
#include "report/ReportDisplayControls.h"
#include "tests/platform/WholeCaptions.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace talvern;

namespace {

// A month of `payments` payments of one bank and day, each its own voucher, and what the screen runs
// its reports with.
struct LongMonth {
    DailyProofFixture f;
    ReportRoutines routines;
    RecordingPrinter printer;
    ScriptedDialogs dialogs;
    PlainCursor cursor;
    FixedClock clock;

    // Every payment shares bank 05, 5 March and 12.50, so the count alone sets how many pages or
    // grid rows a run makes.
    explicit LongMonth(int payments)
    {
        f.addMany(payments, "05", 20240305, "12.50");
        // Registers the real daily proof routines, so a run here lays out real pages or grid rows.
        addDailyProofRoutines(routines);
    }
};

// Every routine of the catalogue, recording how it was called, and answering with a given outcome.
// A display run covers the screen as a report's grid set-up would.
struct RecordingRoutines {
    QStringList calls;  // "routine|title|code|database"
    // The selection of the latest call, kept whole so that snapshotOfTheInputs can read each field
    // the form set.
    ReportSelection last;
    // Every registered routine returns this; tests set it before clicking OK to script a printed
    // or failed ending.
    ReportOutcome answer;
    ReportRoutines table;

    // Registers one lambda for each routine value from 0 through PrintGeneralLedgerTrialBalance.
    // With withoutJournal, PrintJournalVouchers is left unregistered, so the form finds no routine
    // for the journal item.
    explicit RecordingRoutines(bool withoutJournal = false)
    {
        for (int r = 0; r <= int(ReportRoutine::PrintGeneralLedgerTrialBalance); ++r) {
            const auto routine = ReportRoutine(r);
            if (withoutJournal && routine == ReportRoutine::PrintJournalVouchers)
                continue;
            // The lambda captures this, so a RecordingRoutines must not be copied or moved while
            // the table is in use; Screen holds it as a member that stays put.
            table.add(routine, [this, routine](const ReportSelection& s, const ReportServices& services) {
                calls << QStringList{RoutineName(routine), s.ReportTitle, s.ReportCode, s.ReportDatabase}.join('|');
                last = s;
                // The caption shown is "Report Code:- " plus the code, which closeDisplay expects
                // as the window title.
                if (s.OutputMode == ReportOutputMode::Display) {
                    services.controls.showReportDisplay(QStringLiteral("Report Code:- ") + s.ReportCode);
                    services.grid.setVisible(true);
                }
                return answer;
            });
        }
    }
};

// Members are built in declaration order with form last, so the form is destroyed first, before
// the objects it was given.
struct Screen {
    Kov1State state;
    RecordingPrinter printer;
    ScriptedDialogs dialogs;
    PlainCursor cursor;
    FixedClock clock;
    RecordingRoutines routines;
    std::unique_ptr<TransReportFrm> form;

    explicit Screen(bool withoutJournal = false) : routines(withoutJournal)
    {
        state.Period.year = 2024;
        state.Period.month = QStringLiteral("03");
        talvern::LoadLookupTables(state);
        // dispatch expects these two paths as ReportDatabase: DATN2024 when For VUZ is off and
        // MDAN2024 when it is on.
        state.DataDbPath = QStringLiteral("/data/DATN2024.db");
        state.MergedDbPath = QStringLiteral("/data/MDAN2024.db");
        form = std::make_unique<TransReportFrm>(state, dialogs, cursor, printer, clock, routines.table);
        form->show();
    }

    template <typename W>
    W* control(const char* name)
    {
        W* w = form->findChild<W*>(QString::fromLatin1(name));
        // qFatal aborts the whole test run, so a renamed control stops at its name rather than at
        // a null pointer.
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // isVisibleTo the form asks whether the control would be visible relative to the form, apart
    // from whether the window is on screen.
    bool shown(const char* name) { return control<QWidget>(name)->isVisibleTo(form.get()); }
    void click(const char* name) { control<QAbstractButton>(name)->click(); }
    void select(int item)
    {
        QListWidget* list = control<QListWidget>("List2");
        // A mouse click on the item's rectangle goes through the list's own click handling, as a
        // user's click would.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(item)).center());
    }
    // setChecked sets the state without emitting clicked, and it works on a hidden Check1 as well.
    void tick(const char* name, bool on) { control<QCheckBox>(name)->setChecked(on); }
    // "Label1 Frame2 Check1 Check2" for those shown, then the data type chosen.
    QString extras()
    {
        QStringList out;
        for (const char* name : {"Label1", "Frame2", "Check1", "Check2"})
            if (shown(name))
                out << QString::fromLatin1(name);
        if (control<QRadioButton>("Option3")->isChecked())
            out << QStringLiteral("Receipt");
        if (control<QRadioButton>("Option4")->isChecked())
            out << QStringLiteral("Payment");
        return out.join(QLatin1Char(' '));
    }
    // The selecting state: OK and Prev. Screen are shown, while Close Display and the grid are
    // hidden.
    bool selecting()
    {
        return shown("Command2") && shown("Command3") && !shown("Command1") && !shown("MSFlexGrid1");
    }
};

const QString Caption = QStringLiteral("REPORT SELECTION FORM -- MARCH 2024");

} // namespace

// The report selection screen driven through its controls, offscreen.
class TestTransReportFrm : public QObject {
    Q_OBJECT

private slots:
    void load()
    {
        Screen s;
        QCOMPARE(s.form->objectName(), QStringLiteral("TransReportFrm"));
        QCOMPARE(s.form->windowTitle(), Caption);
        QCOMPARE(s.control<QLabel>("Label11")->text(), QStringLiteral("MARCH 2024"));
        QCOMPARE(s.control<QLabel>("Label11")->font().pointSize(), 18);
        QCOMPARE(s.control<QLabel>("Label10")->text(), QStringLiteral("Processing Month:- "));
        QCOMPARE(s.control<QLabel>("Label2")->text(), QStringLiteral("ReportTypes"));
        QListWidget* list = s.control<QListWidget>("List2");
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        // The order of this list sets the item numbers that select() and setCurrentRow use
        // throughout, from 0 for voucher sequence to 5 for general ledger.
        QCOMPARE(items, QStringList({"Daily Proof By Voucher Sequence", "Daily Proof By Bank Sequence",
                                     "Stores Issue by CRIV No order", "Journal Voucher", "Fund and Budget",
                                     "General Ledger"}));
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(s.extras(), QString());
        // Check2 starts ticked and Check1 unticked; chartTitleBreakKeepsItsValue relies on this
        // starting tick.
        QVERIFY(s.control<QCheckBox>("Check2")->isChecked());
        QVERIFY(!s.control<QCheckBox>("Check1")->isChecked());
        QCOMPARE(s.control<QCheckBox>("Check1")->text(), QStringLiteral("Surpress Voucher Break?"));
        QCOMPARE(s.control<QCheckBox>("Check2")->text(), QStringLiteral("Surpress Chart Title Break?"));
        QCOMPARE(s.control<QCheckBox>("Check3")->text(), QStringLiteral("For VUZ?"));
        QVERIFY(s.shown("Check3") && !s.control<QCheckBox>("Check3")->isChecked());
        QVERIFY(s.control<QRadioButton>("Option1")->isChecked());
        QVERIFY(!s.control<QRadioButton>("Option2")->isChecked());
        for (const char* box : {"Text1", "Text2", "Text3"})
            QCOMPARE(s.control<QLineEdit>(box)->text(), QString());
        // Five spaces is the idle status line, which okWithoutAReportToRun expects unchanged after
        // OK with nothing selected.
        QCOMPARE(s.control<QLabel>("Label3")->text(), QStringLiteral("     "));
        QCOMPARE(s.control<QLabel>("Label4")->text(), QStringLiteral("(Leave blank to print to the last page))"));
        QCOMPARE(s.control<QLabel>("Label13")->text(), QStringLiteral("(If different from current date - dd/mm/yyyy)"));
        QCOMPARE(s.control<QPushButton>("Command2")->text(), QStringLiteral("&OK"));
        QCOMPARE(s.control<QPushButton>("Command3")->text(), QStringLiteral("Prev. Screen"));
        QCOMPARE(s.control<QPushButton>("Command1")->text(), QStringLiteral("&Close Display"));
        QVERIFY(s.selecting());
        // At least its drawn 8880 x 6000 twips, 15 twips a pixel.
        QVERIFY(s.form->width() >= 592 && s.form->height() >= 400);
        // Option3 sits inside Frame2, so hiding the frame hides the data type choice with it.
        QVERIFY(s.control<QWidget>("Option3")->parentWidget() == s.control<QWidget>("Frame2"));
    }

    // Every caption, hint and catalogue line shows whole, beside the others and not under them, with
    // each item's own choices shown, at the screen's opening size and at its smallest.
    void everyCaptionShowsWhole_data()
    {
        // Six items at two sizes give twelve rows.
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("smallest");
        const char* const items[] = {"by voucher", "by bank", "stores", "journal", "fund and budget", "general ledger"};
        for (int item = 0; item < 6; ++item) {
            QTest::addRow("%s as opened", items[item]) << item << false;
            QTest::addRow("%s at its smallest", items[item]) << item << true;
        }
    }
    void everyCaptionShowsWhole()
    {
        QFETCH(int, item);
        QFETCH(bool, smallest);
        Screen s;
        QVERIFY(QTest::qWaitForWindowExposed(s.form.get()));
        // resize(1, 1) is held back by the form's minimum size, so this gives the smallest size
        // the form allows.
        if (smallest)
            s.form->resize(1, 1);
        s.select(item);
        // Bank sequence shows Check1 only once a data type is chosen, so Option3 is clicked to
        // bring its caption into the check.
        if (item == 1)
            s.click("Option3");
        // Lets pending layout events run before any geometry is read.
        QTest::qWait(10);
        const QStringList cut = cutCaptions(*s.form);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

        // No control shown stands over another.
        QList<QWidget*> shown;
        // Keeps named, visible controls whose parent has no object name. Qt's own qt_ children and
        // the contents of named frames such as Frame2 stay out.
        for (QWidget* w : s.form->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && w->isVisibleTo(s.form.get()) && !w->objectName().startsWith(u"qt_") &&
                w->parentWidget() && w->parentWidget()->objectName().isEmpty())
                shown << w;
        // Only siblings are compared, since each geometry is relative to its own parent.
        for (QWidget* a : shown)
            for (QWidget* b : shown)
                if (a != b && a->parentWidget() == b->parentWidget())
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + QStringLiteral(" over ") + b->objectName()));
        // A whole date fits the report date box.
        auto* date = s.control<QLineEdit>("Text3");
        // The box must be wider than a ten-character date in its own font.
        QVERIFY(date->width() > date->fontMetrics().horizontalAdvance(QStringLiteral("31/12/2026")));
    }

    // A report printed to a file deep in the data folder: the status line holds the whole path, on as
    // many lines as it needs, within the screen's width.
    void statusLineShowsTheWholePath()
    {
        Screen s;
        QVERIFY(QTest::qWaitForWindowExposed(s.form.get()));
        const QString path = QStringLiteral("/data/accounts/VEZIZURAR/Reports/General_Ledger_Trial_Balance/"
                                            "KOV10-VUZ_20261215_101500_2.pdf");
        s.select(5);
        // A printed ending with this path puts "Report printed to " and the whole path in the
        // status line.
        s.routines.answer = {ReportOutcome::End::Printed, path, 12, {}};
        s.click("Command2");
        auto* status = s.control<QLabel>("Label3");
        QCOMPARE(status->text(), QStringLiteral("Report printed to ") + path);
        QTest::qWait(10);
        // The label must lie inside the form and be at least as tall as heightForWidth needs at
        // its width, so none of the wrapped path is clipped.
        QVERIFY(QRect(QPoint(0, 0), s.form->size()).contains(status->geometry()));
        QVERIFY2(status->height() >= status->heightForWidth(status->width()),
                 qPrintable(QStringLiteral("%1 high, needs %2").arg(status->height())
                                .arg(status->heightForWidth(status->width()))));
        // The needed height is more than one text line, so the path did wrap.
        QVERIFY(status->heightForWidth(status->width()) > status->fontMetrics().height());
    }

    // The screen can be resized and maximised; the grid of a shown report takes the room, with
    // "&Close Display" under it.
    void theDisplayStretchesWithTheScreen()
    {
        Screen s;
        QVERIFY(QTest::qWaitForWindowExposed(s.form.get()));
        QVERIFY(s.form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Option2 picks Display, as snapshotOfTheInputs confirms, so OK shows the grid.
        s.click("Option2");
        s.select(3);
        s.click("Command2");
        s.form->resize(1200, 800);
        QTest::qWait(10);
        auto* grid = s.control<QWidget>("MSFlexGrid1");
        auto* close = s.control<QWidget>("Command1");
        // At 1200 x 800 the grid must take at least 1150 x 650, which leaves the rest for Close
        // Display below it.
        QVERIFY(grid->width() >= 1150);
        QVERIFY(grid->height() >= 650);
        // mapTo gives the button's position in form coordinates, since it may sit inside another
        // widget.
        const QRect closeOnForm(close->mapTo(s.form.get(), QPoint(0, 0)), close->size());
        QVERIFY(QRect(QPoint(0, 0), s.form->size()).contains(closeOnForm));
        // childAt at the button's centre must return the button itself, so no other control covers
        // it.
        QVERIFY(s.form->childAt(closeOnForm.center()) == close);
    }

    void fontSizes()
    {
        Screen s;
        QComboBox* combo = s.control<QComboBox>("Combo1");
        QStringList sizes;
        for (int i = 0; i < combo->count(); ++i)
            sizes << combo->itemText(i);
        QCOMPARE(sizes, QStringList({"8", "9", "10", "11", "12"}));
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->currentText(), QStringLiteral("10"));
        QCOMPARE(s.form->selectionSnapshot().FontSize, 10);
        // Index 4 is "12", and selectionSnapshot reflects the change at once.
        combo->setCurrentIndex(4);
        QCOMPARE(s.form->selectionSnapshot().FontSize, 12);
    }

    void visibility_data()
    {
        QTest::addColumn<QStringList>("steps");  // an item number to select, or "Receipt" / "Payment"
        QTest::addColumn<QString>("shown");
        using L = QStringList;
        QTest::newRow("voucher sequence") << L{"0"} << "Label1 Frame2";
        QTest::newRow("voucher sequence, a data type shows no voucher break") << L{"0", "Receipt"}
                                                                             << "Label1 Frame2 Receipt";
        QTest::newRow("bank sequence") << L{"1"} << "Label1 Frame2";
        QTest::newRow("bank sequence, Receipt") << L{"1", "Receipt"} << "Label1 Frame2 Check1 Receipt";
        QTest::newRow("bank sequence, Payment") << L{"1", "Payment"} << "Label1 Frame2 Check1 Payment";
        // Going back to voucher sequence clears the chosen data type, so Payment no longer shows.
        QTest::newRow("bank sequence then voucher sequence clears the data type")
            << L{"1", "Payment", "0"} << "Label1 Frame2";
        // Reselecting bank sequence clears the type too, and Check1 hides until a type is chosen
        // again.
        QTest::newRow("back to bank sequence asks the data type again") << L{"1", "Receipt", "1"} << "Label1 Frame2";
        // Stores issue keeps the Payment choice but hides Label1, the frame and Check1.
        QTest::newRow("stores issue") << L{"1", "Payment", "2"} << "Payment";
        QTest::newRow("journal") << L{"3"} << "";
        // Fund and budget shows only Check2.
        QTest::newRow("fund and budget") << L{"0", "4"} << "Check2";
        QTest::newRow("general ledger after fund and budget") << L{"4", "5"} << "";
    }
    void visibility()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        Screen s;
        for (const QString& step : steps) {
            if (step == QLatin1String("Receipt"))
                s.click("Option3");
            else if (step == QLatin1String("Payment"))
                s.click("Option4");
            else
                s.select(step.toInt());
        }
        QCOMPARE(s.extras(), shown);
    }

    void voucherBreakCaptionFollowsTheDataTypeAndKeepsItsTick()
    {
        Screen s;
        s.select(1);
        s.click("Option3");
        QCheckBox* check1 = s.control<QCheckBox>("Check1");
        // For receipts the caption asks to break by voucher; for payments it becomes "Surpress
        // Voucher break?". The tick survives both the caption change and leaving the item.
        QCOMPARE(check1->text(), QStringLiteral("Break by Voucher?"));
        check1->click();
        s.click("Option4");
        QCOMPARE(check1->text(), QStringLiteral("Surpress Voucher break?"));
        QVERIFY(check1->isChecked());
        s.select(0);
        QVERIFY(!s.shown("Check1"));
        QVERIFY(check1->isChecked());
    }

    // Check2's untick survives moving to an item that hides it and back.
    void chartTitleBreakKeepsItsValue()
    {
        Screen s;
        s.select(4);
        s.control<QCheckBox>("Check2")->click();
        s.select(2);
        QVERIFY(!s.shown("Check2"));
        s.select(4);
        QVERIFY(s.shown("Check2"));
        QVERIFY(!s.control<QCheckBox>("Check2")->isChecked());
    }

    void dispatch_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("dataType");
        QTest::addColumn<bool>("check1");
        QTest::addColumn<bool>("forVuz");
        QTest::addColumn<QString>("call");
        // For VUZ alone chooses the database: every row with forVuz true expects MDAN2024, and
        // every other row expects DATN2024.
        const QString datn = QStringLiteral("|/data/DATN2024.db"), mdan = QStringLiteral("|/data/MDAN2024.db");
        QTest::newRow("receipts by voucher")
            << 0 << "Receipt" << false << false
            << "PrintDailyProofReceiptsByVoucher|Daily Proof Cash Receipts in Voucher Sequence  --  MARCH 2024|KOV05R"
                   + datn;
        QTest::newRow("payments by voucher")
            << 0 << "Payment" << true << true
            << "PrintDailyProofPaymentsByVoucher|Daily Proof Cash Payments in Voucher Sequence  --  MARCH 2024|KOV05P"
                   + mdan;
        // For receipts Check1 picks KOV06RA, with a voucher break, over KOV06RB.
        QTest::newRow("receipts by bank with voucher break")
            << 1 << "Receipt" << true << false
            << "PrintDailyReceiptsByBank|Daily Cash Receipts by Bank  --  MARCH 2024|KOV06RA" + datn;
        QTest::newRow("receipts by bank without voucher break")
            << 1 << "Receipt" << false << true
            << "PrintDailyReceiptsByBank|Daily Cash Receipts by Bank Sequence  --  MARCH 2024|KOV06RB" + mdan;
        // Payments by bank keep the code KOV06P whatever Check1 says; only the title changes.
        QTest::newRow("payments by bank, voucher totals suppressed")
            << 1 << "Payment" << true << false
            << "PrintDailyProofPaymentsByBank|Daily Proof Cash Payments by Bank  --  MARCH 2024|KOV06P" + datn;
        QTest::newRow("payments by bank with voucher totals")
            << 1 << "Payment" << false << false
            << "PrintDailyProofPaymentsByBank|Daily Proof Cash Payments by Bank Sequence  --  MARCH 2024|KOV06P" + datn;
        // Stores issue takes neither the data type nor Check1 into its title or code.
        QTest::newRow("stores issue ignores data type and voucher break")
            << 2 << "Payment" << true << false
            << "PrintStoresIssueListing|Stores Issue - Daily Proof Listing  --  MARCH 2024|KOV07V" + datn;
        QTest::newRow("journal") << 3 << "" << false << true
                                 << "PrintJournalVouchers|Journal Voucher  --  MARCH 2024|KOV08J" + mdan;
        QTest::newRow("fund and budget") << 4 << "Receipt" << true << false
                                         << "PrintFundAndBudget|Fund and Budget  --  MARCH 2024|KOV09" + datn;
        QTest::newRow("general ledger")
            << 5 << "" << false << false
            << "PrintGeneralLedgerTrialBalance|Detailed General Ledger - Trial Balance  --  MARCH 2024|KOV10" + datn;
        // For VUZ changes the general ledger's title and adds -VUZ to its code.
        QTest::newRow("general ledger for VUZ")
            << 5 << "" << false << true
            << "PrintGeneralLedgerTrialBalance|General Ledger - Trial Balance  --  MARCH 2024|KOV10-VUZ" + mdan;
    }
    void dispatch()
    {
        QFETCH(int, item);
        QFETCH(QString, dataType);
        QFETCH(bool, check1);
        QFETCH(bool, forVuz);
        QFETCH(QString, call);
        Screen s;
        // The data type is chosen under an item that offers it, then the item itself is selected.
        s.select(item <= 1 ? item : 1);
        if (dataType == QLatin1String("Receipt"))
            s.click("Option3");
        if (dataType == QLatin1String("Payment"))
            s.click("Option4");
        if (item > 1)
            s.select(item);
        // setChecked also sets the hidden Check1 and Check3, so every row ticks them the same way.
        s.tick("Check1", check1);
        s.tick("Check3", forVuz);
        s.click("Command2");
        // Exactly one routine call, carrying the title, code and database listed in the data row.
        QCOMPARE(s.routines.calls, QStringList{call});
        const QStringList parts = call.split(QLatin1Char('|'));
        // The form keeps the title and code it passed to the routine.
        QCOMPARE(s.form->reportTitle(), parts[1]);
        QCOMPARE(s.form->reportCode(), parts[2]);
        QVERIFY(s.dialogs.shown().isEmpty());
    }

    void okWithoutAReportToRun()
    {
        Screen s;
        auto* status = s.control<QLabel>("Label3");
        s.click("Command2");  // nothing selected
        QCOMPARE(status->text(), QStringLiteral("     "));
        s.select(0);
        s.click("Command2");  // voucher sequence without a data type: no message box, the status line says why
        QVERIFY(s.dialogs.shown().isEmpty());
        QCOMPARE(status->text(), QStringLiteral("Please, Select Data type (Receipt or Payment) to proceed"));
        QVERIFY(s.routines.calls.isEmpty());
        // Journal needs no data type, so it runs and leaves KOV08J as the form's report code.
        s.select(3);
        s.click("Command2");
        QCOMPARE(s.form->reportCode(), QStringLiteral("KOV08J"));

        // Bank sequence without a type shows the message in a box rather than the status line. The
        // routine count stays at one, and the form keeps the journal's code and title.
        s.select(1);
        s.dialogs.expectMessage(QStringLiteral("Please, Select Data type (Receipt or Payment) to proceed"));
        s.click("Command2");
        QVERIFY(s.dialogs.allAnswered());
        QCOMPARE(s.routines.calls.size(), 1);
        QCOMPARE(s.form->reportCode(), QStringLiteral("KOV08J"));
        QCOMPARE(s.form->reportTitle(), QStringLiteral("Journal Voucher  --  MARCH 2024"));
    }

    // With PrintJournalVouchers left out of the table, OK on the journal shows a message naming
    // the report, its code and the routine, calls nothing, and leaves the form selecting.
    void missingRoutineSaysSo()
    {
        Screen s(true);
        s.select(3);
        s.dialogs.expectMessage(QStringLiteral(
            "The report Journal Voucher (KOV08J) cannot be run: this program has no routine PrintJournalVouchers."));
        s.click("Command2");
        QVERIFY(s.dialogs.allAnswered());
        QVERIFY(s.routines.calls.isEmpty());
        QVERIFY(s.selecting());
    }

    void snapshotOfTheInputs()
    {
        Screen s;
        // The text boxes reach the selection as typed, a leading space and a non-number included.
        s.control<QLineEdit>("Text1")->setText(QStringLiteral("3"));
        s.control<QLineEdit>("Text2")->setText(QStringLiteral("abc"));
        s.control<QLineEdit>("Text3")->setText(QStringLiteral(" 31/03/2024"));
        // On a non-editable combo, setCurrentText selects the item whose text matches, here "8".
        s.control<QComboBox>("Combo1")->setCurrentText(QStringLiteral("8"));
        s.click("Option2");
        s.tick("Check3", true);
        s.select(4);
        s.control<QCheckBox>("Check2")->click();
        s.click("Command2");
        const ReportSelection& r = s.routines.last;
        QCOMPARE(r.OutputMode, ReportOutputMode::Display);
        QCOMPARE(r.StartPage, QStringLiteral("3"));
        QCOMPARE(r.EndPage, QStringLiteral("abc"));
        QCOMPARE(r.ReportDate, QStringLiteral(" 31/03/2024"));
        QCOMPARE(r.FontSize, 8);
        QVERIFY(!r.Check2);
        QVERIFY(r.ForVuz);
        QCOMPARE(r.ReportDatabase, QStringLiteral("/data/MDAN2024.db"));
        // FormXRunWidth is a callable; it is checked for being set before it is called.
        QVERIFY(r.FormXRunWidth);
        // Twips of the screen's own font: 15 a pixel, a run growing with its length.
        QVERIFY(r.FormXRunWidth(1) >= 60);
        // Ten characters must measure between 9 and 11 times one character, so the width grows
        // close to linearly with the run's length.
        QVERIFY(r.FormXRunWidth(10) >= 9 * r.FormXRunWidth(1));
        QVERIFY(r.FormXRunWidth(10) <= 11 * r.FormXRunWidth(1));
    }

    void closeDisplay()
    {
        Screen s;
        s.click("Option2");
        s.select(3);
        s.click("Command2");
        // The display state: Close Display and the grid are shown, OK and Prev. Screen are hidden,
        // and the grid sits at the form's origin.
        QVERIFY(s.shown("Command1") && !s.shown("Command2") && !s.shown("Command3") && s.shown("MSFlexGrid1"));
        QCOMPARE(s.control<QWidget>("MSFlexGrid1")->pos(), QPoint(0, 0));
        QCOMPARE(s.form->windowTitle(), QStringLiteral("Report Code:- KOV08J"));

        // With "Print" chosen, "&Close Display" gives back only the caption.
        s.click("Option1");
        s.click("Command1");
        QCOMPARE(s.form->windowTitle(), Caption);
        QVERIFY(s.shown("Command1") && s.shown("MSFlexGrid1"));

        // With Display chosen again, Close Display returns the form to selecting and restores the
        // caption, even after the title was set by hand.
        s.click("Option2");
        s.form->setWindowTitle(QStringLiteral("Report Code:- KOV08J"));
        s.click("Command1");
        QVERIFY(s.selecting());
        QCOMPARE(s.form->windowTitle(), Caption);
        // The data-type frame and the voucher break come back whatever the item.
        QCOMPARE(s.extras(), QStringLiteral("Frame2 Check1"));
        s.select(3);
        // The journal item hides the frame and Check1 again.
        QCOMPARE(s.extras(), QString());
    }

    void statusLineAfterARun()
    {
        Screen s;
        s.select(3);
        s.routines.answer = {ReportOutcome::End::Printed, QStringLiteral("/data/Reports/KOV08J.pdf"), 2, {}};
        s.click("Command2");
        QCOMPARE(s.control<QLabel>("Label3")->text(), QStringLiteral("Report printed to /data/Reports/KOV08J.pdf"));

        // A failed run shows its message in a dialog, and the status line says nothing was
        // printed.
        s.routines.answer = {ReportOutcome::End::Failed, {}, 0, QStringLiteral("no such table: KovData")};
        s.dialogs.expectMessage(QStringLiteral("no such table: KovData"));
        s.click("Command2");
        QVERIFY(s.dialogs.allAnswered());
        QCOMPARE(s.control<QLabel>("Label3")->text(),
                 QStringLiteral("Report incomplete: it stopped before anything was printed"));
        // Selecting another item empties the status line.
        s.select(2);
        QCOMPARE(s.control<QLabel>("Label3")->text(), QString());
    }

    // A long print is watched: Cancel at its second page ends it there, the first page kept, and the
    // status line, emptied as the run started, says so; no message box follows a Cancel.
    void cancelEndsALongPrint_data()
    {
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<int>("sheets");
        QTest::addColumn<QString>("line");
        // 150 payments make five sheets when nothing cancels. Cancel at page 2 keeps one sheet,
        // and cancel at page 1 keeps none.
        QTest::newRow("at the second page") << 2 << 1
                                            << "Report stopped at your request: what was printed before it stopped "
                                               "went to recording:KOV05P";
        QTest::newRow("at the first page") << 1 << 0 << "Report stopped at your request before anything was printed";
        QTest::newRow("never") << 0 << 5 << "Report printed to recording:KOV05P";
    }
    void cancelEndsALongPrint()
    {
        QFETCH(int, cancelAt);
        QFETCH(int, sheets);
        QFETCH(QString, line);
        LongMonth m(150);
        auto& [f, routines, printer, dialogs, cursor, clock] = m;
        // Records what the status line held when the run first reported, then answers as scripted.
        struct Watching final : Progress {
            ScriptedProgress script;
            QLabel* status = nullptr;
            QStringList statusSeen;
            void start(const QString& title) override { script.start(title); }
            bool advance(const QString& done) override
            {
                // statusSeen.first() shows that the status line was emptied before the first page
                // was reported.
                statusSeen << status->text();
                return script.advance(done);
            }
            void finish() override { script.finish(); }
        } progress;
        progress.script.cancelAtStep(cancelAt);
        TransReportFrm form(f.state, dialogs, cursor, printer, clock, routines, nullptr, &progress);
        progress.status = form.findChild<QLabel*>(QStringLiteral("Label3"));
        // Prefilled with a message from an earlier run, so that clearing it at the start can be
        // seen.
        progress.status->setText(QStringLiteral("Report printed to an earlier file"));
        form.show();
        // Voucher sequence with Payment runs KOV05P, whose title the progress script must see.
        form.findChild<QListWidget*>(QStringLiteral("List2"))->setCurrentRow(0);
        form.findChild<QRadioButton*>(QStringLiteral("Option4"))->click();
        form.findChild<QPushButton*>(QStringLiteral("Command2"))->click();

        QVERIFY(dialogs.shown().isEmpty());
        QCOMPARE(progress.script.titles(),
                 QStringList{"KOV05P Daily Proof Cash Payments in Voucher Sequence  --  MARCH 2024"});
        QCOMPARE(progress.script.steps().first(), QStringLiteral("1 page laid out"));
        // One step for each page laid out up to the cancel: two steps when cancelAt is 2, and
        // five, one per sheet, when it is 0.
        QCOMPARE(progress.script.steps().size(), cancelAt > 0 ? cancelAt : sheets);
        QCOMPARE(progress.script.finished(), 1);
        QCOMPARE(progress.statusSeen.first(), QString());
        QCOMPARE(printer.jobsEnded(), 1);
        QCOMPARE(printer.sheetsPrinted(), sheets);
        QCOMPARE(progress.status->text(), line);
        // After any ending the cursor is no longer busy and OK is enabled again.
        QVERIFY(!cursor.isBusy());
        QVERIFY(form.findChild<QPushButton*>(QStringLiteral("Command2"))->isEnabled());
    }

    // A long display is watched as a print is: every 4096 rows shown, and Cancel ends it there with
    // the rows shown so far kept in view.
    void cancelEndsALongDisplay_data()
    {
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("rows");  // grid rows, the header's with them
        QTest::addColumn<QString>("line");
        // Cancel at the second step keeps 8192 rows plus the header, 8193. Uncancelled, 1 + 27000
        // + 4 = 27005 rows take six steps, since a seventh would need 28672.
        QTest::newRow("at the second step") << 2 << QStringList{"4096 rows shown", "8192 rows shown"} << 8193
                                            << "Report stopped at your request: the rows shown so far stay in view";
        // 9000 lines, each voucher and day total with an empty row, the bank total with two.
        QTest::newRow("never") << 0
                               << QStringList{"4096 rows shown", "8192 rows shown", "12288 rows shown",
                                              "16384 rows shown", "20480 rows shown", "24576 rows shown"}
                               << 1 + 9000 * 3 + 2 * 2 << "";
    }
    void cancelEndsALongDisplay()
    {
        QFETCH(int, cancelAt);
        QFETCH(QStringList, steps);
        QFETCH(int, rows);
        QFETCH(QString, line);
        LongMonth m(9000);
        auto& [f, routines, printer, dialogs, cursor, clock] = m;
        ScriptedProgress progress;
        progress.cancelAtStep(cancelAt);
        TransReportFrm form(f.state, dialogs, cursor, printer, clock, routines, nullptr, &progress);
        form.show();
        // Bank sequence with Payment and Display puts KOV06P in the grid.
        form.findChild<QListWidget*>(QStringLiteral("List2"))->setCurrentRow(1);
        form.findChild<QRadioButton*>(QStringLiteral("Option4"))->click();
        form.findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
        form.findChild<QPushButton*>(QStringLiteral("Command2"))->click();

        QVERIFY(dialogs.shown().isEmpty());
        QCOMPARE(progress.started(), 1);
        QCOMPARE(progress.steps(), steps);
        QCOMPARE(progress.finished(), 1);
        // The rows shown before the cancel stay in the grid, which remains visible.
        QCOMPARE(form.grid().rows(), rows);
        QVERIFY(form.grid().isVisible());
        // Row 1, column 0 holds the first Loc No, right under the header.
        QCOMPARE(form.grid().textMatrix(1, 0), QStringLiteral("P0001AB"));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label3"))->text(), line);
        QVERIFY(printer.texts().isEmpty());
        QVERIFY(!cursor.isBusy());
    }

    void dailyProofShownThenPrinted_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("dataType");  // the option clicked
        QTest::addColumn<bool>("check1");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("rows");
        // One line of the month: the header, the line, and each total with its empty rows.
        QTest::newRow("KOV06P") << 1 << "Option4" << false
                                << "Report Code:- KOV06P     Daily Proof Cash Payments by Bank Sequence  --  MARCH 2024"
                                << 1 + 1 + 3 * 2;
        // KOV06RA has three totals, each with one empty row, so 1 + 1 + 3 * 2 = 8 rows.
        QTest::newRow("KOV06RA") << 1 << "Option3" << true
                                 << "Report Code:- KOV06RA     Daily Cash Receipts by Bank  --  MARCH 2024" << 1 + 1 + 3 * 2;
        QTest::newRow("KOV06RB") << 1 << "Option3" << false
                                 << "Report Code:- KOV06RB     Daily Cash Receipts by Bank Sequence  --  MARCH 2024"
                                 << 1 + 1 + 2 * 2;
        // The voucher reports have one batch total with an empty row before and after it, so 1 + 1
        // + 3 = 5 rows.
        QTest::newRow("KOV05P") << 0 << "Option4" << false
                                << "Report Code:- KOV05P     Daily Proof Cash Payments in Voucher Sequence  --  MARCH 2024"
                                << 1 + 1 + 3;
        QTest::newRow("KOV05R") << 0 << "Option3" << false
                                << "Report Code:- KOV05R     Daily Proof Cash Receipts in Voucher Sequence  --  MARCH 2024"
                                << 1 + 1 + 3;
    }
    void dailyProofShownThenPrinted()
    {
        QFETCH(int, item);
        QFETCH(QString, dataType);
        QFETCH(bool, check1);
        QFETCH(QString, caption);
        QFETCH(int, rows);
        DailyProofFixture f;
        DailyProofFixture::Voucher v{"C0012", "05", 20240305, "1234.50"};
        // The row's data type matches the option clicked, so each report finds its one line.
        v.dataType = dataType == QLatin1String("Option3") ? "R" : "P";
        f.add({v});
        ReportRoutines routines;
        addDailyProofRoutines(routines);
        RecordingPrinter printer;
        ScriptedDialogs dialogs;
        PlainCursor cursor;
        FixedClock clock;
        TransReportFrm form(f.state, dialogs, cursor, printer, clock, routines);
        form.show();
        auto* list = form.findChild<QListWidget*>(QStringLiteral("List2"));
        list->setCurrentRow(item);
        form.findChild<QRadioButton*>(dataType)->click();
        form.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(check1);
        form.findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
        form.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QVERIFY(dialogs.shown().isEmpty());
        QCOMPARE(form.windowTitle(), caption);
        QVERIFY(form.findChild<QWidget*>(QStringLiteral("MSFlexGrid1"))->isVisibleTo(&form));
        QCOMPARE(form.grid().rows(), rows);
        QCOMPARE(form.grid().textMatrix(1, 0), QStringLiteral("P0001AB"));
        // The data-type frame stays hidden while the grid is shown.
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("Frame2"))->isVisibleTo(&form));

        // Close Display and then Print on the same form must print without any dialog.
        form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("MSFlexGrid1"))->isVisibleTo(&form));
        form.findChild<QRadioButton*>(QStringLiteral("Option1"))->click();
        form.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        // section(' ', 2, 2) takes the third word of the caption, the report code, so KOV06P's run
        // prints to "recording:KOV06P".
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label3"))->text(),
                 "Report printed to recording:" + caption.section(' ', 2, 2));
        QCOMPARE(printer.jobsEnded(), 1);
        QVERIFY(!cursor.isBusy());
        QVERIFY(dialogs.shown().isEmpty());
    }

    // Prev. Screen hides the form and ends it with Accepted.
    void prevScreenCloses()
    {
        Screen s;
        s.click("Command3");
        QVERIFY(!s.form->isVisible());
        QCOMPARE(s.form->result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestTransReportFrm)
#include "tst_transreportfrm.moc"
