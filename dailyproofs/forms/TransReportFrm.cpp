/*
 * Lets the user pick a report from the catalogue list, with a data type, Check1 and Check2 where
 * the chosen item offers them. The form also takes a page range, a report date, a font size, the
 * VUZ database and print or display mode. OK resolves the choice to a catalogue row and its
 * routine, then runs the routine through RunChosenOutput with a snapshot of the controls. A
 * display swaps the choices page for the report grid until Close Display. The status line shows
 * how the last run ended.
 */
#include "TransReportFrm.h"
#include "core/forms/CentreForm.h"
#include "core/forms/NamedControl.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtProgress.h"
#include "platform/qt/StatusLine.h"
#include "report/ChosenOutput.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace talvern {

namespace {

// Layout sizes are given in twips and converted to pixels through GridView.
int px(int twips) { return GridView::pixelsFromTwips(twips); }

QLabel* label(QWidget* parent, const char* name, const QString& caption, bool underline = false)
{
    auto* l = named(new QLabel(caption, parent), name);
    if (underline) {
        QFont font = l->font();
        font.setUnderline(true);
        l->setFont(font);
    }
    return l;
}

// A check box with its caption left of the box.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = named(new QCheckBox(caption, parent), name);
    // Right-to-left direction draws the caption left of the box.
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = named(new QPushButton(caption, parent), name);
    // Without this, a focused button in a dialog becomes the default and is pressed by Enter.
    b->setAutoDefault(false);
    // The caption within the button's margins, at the screen's bold font.
    const int margins = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
    // The & only marks the mnemonic and is not drawn, so "&OK" is measured as "OK", with four
    // pixels of slack.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(caption).remove(QLatin1Char('&'))) + margins + 4);
    return b;
}

// A frame without caption holding two options side by side.
QGroupBox* optionFrame(QWidget* parent, const char* name, QRadioButton* first, QRadioButton* second)
{
    auto* frame = named(new QGroupBox(parent), name);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(6, 2, 6, 2);
    // Both options share the frame as their parent, so auto-exclusion pairs Receipt with Payment
    // and Print with Display, never across frames.
    first->setParent(frame);
    second->setParent(frame);
    row->addWidget(first);
    row->addWidget(second);
    return frame;
}

// The catalogue item whose data type shows Check1.
bool offersVoucherBreak(int item) { return item == 1; }
// Only row 4 of the list shows Check2.
bool offersChartTitleBreak(int item) { return item == 4; }

} // namespace

TransReportFrm::TransReportFrm(const Kov1State& state, Dialogs& dialogs, Cursor& cursor, PrinterDevice& printer,
                               const Clock& clock, const ReportRoutines& routines, QWidget* parent, Progress* progress)
    : QDialog(parent), state_(state), dialogs_(dialogs), cursor_(cursor), printer_(printer), clock_(clock),
      routines_(routines), ownProgress_(progress ? nullptr : std::make_unique<QtProgress>(this)),
      progress_(progress ? *progress : *ownProgress_)
{
    setObjectName(QStringLiteral("TransReportFrm"));
    setWindowTitle(QStringLiteral("Transaction Report Form"));
    // The bold font set on the dialog is inherited by every control, which is why button widths
    // are measured in the button's own font.
    QFont font = this->font();
    font.setBold(true);
    setFont(font);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    // The controls must exist before sizeHint is asked for, and Form_Load works on the sized form.
    buildControls();
    // The drawn size of the screen, or what its texts need when that is more.
    resize(sizeHint().expandedTo(QSize(px(8880), px(6000))));
    Form_Load();
}

TransReportFrm::~TransReportFrm() = default;

void TransReportFrm::buildControls()
{
    // The choices and the report's grid take turns on the screen; the status line stays under both.
    pages_ = new QStackedWidget(this);
    auto* choices = new QWidget(pages_);
    auto* rows = new QGridLayout(choices);
    // Column 1, holding the hints and option frames, takes the spare width.
    rows->setColumnStretch(1, 1);

    auto* month = new QHBoxLayout;
    month->addStretch();
    month->addWidget(label(choices, "Label10", QStringLiteral("Processing Month:- "), true));
    Label11 = label(choices, "Label11", QString());
    QFont big = Label11->font();
    big.setPointSize(18);
    Label11->setFont(big);
    Label11->setFrameShape(QFrame::Box);
    month->addWidget(Label11);
    month->addStretch();
    rows->addLayout(month, 0, 0, 1, 3);
    rows->addWidget(label(choices, "Label2", QStringLiteral("ReportTypes"), true), 1, 0, 1, 3, Qt::AlignHCenter);
    List2 = named(new QListWidget(choices), "List2");
    List2->setSelectionMode(QAbstractItemView::SingleSelection);
    List2->setMinimumHeight(px(1980));
    rows->addWidget(List2, 2, 0, 1, 3);

    Label1 = label(choices, "Label1", QStringLiteral("Data Type:"));
    Option3 = named(new QRadioButton(QStringLiteral("Receipt")), "Option3");
    Option4 = named(new QRadioButton(QStringLiteral("Payment")), "Option4");
    Frame2 = optionFrame(choices, "Frame2", Option3, Option4);
    Check1 = checkBox(choices, "Check1", QStringLiteral("Surpress Voucher Break?"));
    Check2 = checkBox(choices, "Check2", QStringLiteral("Surpress Chart Title Break?"));
    // Check2 starts ticked, so the chart title break is suppressed unless the user unticks it.
    Check2->setChecked(true);
    rows->addWidget(Label1, 3, 0);
    rows->addWidget(Frame2, 3, 1, Qt::AlignLeft);
    rows->addWidget(Check1, 3, 2, Qt::AlignRight);
    // Check1's caption changes with the data type: the row keeps room for the longer one.
    Check1->setMinimumWidth(Check1->sizeHint().width());
    for (QWidget* hidden : std::initializer_list<QWidget*>{Label1, Frame2, Check1, Check2})
        hidden->hide();
    // Hidden choices keep their row, so the rows below do not move as an item is chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Frame2, Check1, Check2}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }

    rows->addWidget(label(choices, "Label6", QStringLiteral("Report Mode")), 4, 0);
    Option1 = named(new QRadioButton(QStringLiteral("Print")), "Option1");
    Option2 = named(new QRadioButton(QStringLiteral("Display")), "Option2");
    // Print is the default mode; outputMode treats anything but Display as Print.
    Option1->setChecked(true);
    rows->addWidget(optionFrame(choices, "Frame1", Option1, Option2), 4, 1, Qt::AlignLeft);
    rows->addWidget(Check2, 4, 2, Qt::AlignRight);

    // Caption in column 0, hint in column 1, and the box right-aligned in column 2.
    auto boxRow = [&](int at, const char* captionName, const QString& caption, const char* hintName,
                      const QString& hint, const char* boxName, int boxTwips) {
        rows->addWidget(label(choices, captionName, caption), at, 0);
        rows->addWidget(label(choices, hintName, hint), at, 1);
        auto* box = named(new QLineEdit(choices), boxName);
        box->setMinimumWidth(px(boxTwips));
        rows->addWidget(box, at, 2, Qt::AlignRight);
        return box;
    };
    Text1 = boxRow(5, "Label9", QStringLiteral("Start Page"), "Label8",
                   QStringLiteral("(Leave blank to print from beginning)"), "Text1", 825);
    Text2 = boxRow(6, "Label7", QStringLiteral("End Page"), "Label4",
                   QStringLiteral("(Leave blank to print to the last page))"), "Text2", 825);
    Text3 = boxRow(7, "Label12", QStringLiteral("Report Date"), "Label13",
                   QStringLiteral("(If different from current date - dd/mm/yyyy)"), "Text3", 1410);
    // Room for a whole date as the hint shows it.
    Text3->setMinimumWidth(std::max(px(1410), Text3->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 16));

    rows->addWidget(label(choices, "Label5", QStringLiteral("Font Size")), 8, 0);
    auto* font = new QHBoxLayout;
    Combo1 = named(new QComboBox(choices), "Combo1");
    Combo1->setEditable(false);
    font->addWidget(Combo1);
    font->addSpacing(px(345));
    Check3 = checkBox(choices, "Check3", QStringLiteral("For VUZ?"));
    font->addWidget(Check3);
    font->addStretch();
    rows->addLayout(font, 8, 1, 1, 2);

    Command2 = button(choices, "Command2", QStringLiteral("&OK"));
    Command3 = button(choices, "Command3", QStringLiteral("Prev. Screen"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    buttons->addStretch();
    // The stretch row keeps the buttons at the foot of the page.
    rows->setRowStretch(9, 1);
    rows->addLayout(buttons, 10, 0, 1, 3);
    pages_->addWidget(choices);

    auto* shown = new QWidget(pages_);
    auto* display = new QVBoxLayout(shown);
    display->setContentsMargins(0, 0, 0, 0);
    // The grid view shows grid_, which the routine fills through ReportServices.
    MSFlexGrid1 = named(new GridView(&grid_, shown), "MSFlexGrid1");
    display->addWidget(MSFlexGrid1, 1);
    Command1 = button(shown, "Command1", QStringLiteral("&Close Display"));
    // Close Display appears only while a report is displayed.
    Command1->hide();
    display->addWidget(Command1, 0, Qt::AlignHCenter);
    pages_->addWidget(shown);

    Label3 = named(new StatusLine(this), "Label3");
    Label3->setText(QStringLiteral("     "));
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 4);
    form->addWidget(pages_, 1);
    form->addWidget(Label3);

    connect(List2, &QListWidget::itemClicked, this, &TransReportFrm::List2_Click);
    // A keyboard move changes the selection without a click, so both signals rerun the item's
    // setup. Clicking the selected item again also clears the data type.
    connect(List2, &QListWidget::itemSelectionChanged, this, &TransReportFrm::List2_Click);
    connect(Option3, &QRadioButton::clicked, this, &TransReportFrm::Option3_Click);
    connect(Option4, &QRadioButton::clicked, this, &TransReportFrm::Option4_Click);
    connect(Command2, &QPushButton::clicked, this, &TransReportFrm::RunSelectedReport);
    connect(Command1, &QPushButton::clicked, this, &TransReportFrm::CloseReportDisplay);
    // Prev. Screen closes the form with Accepted.
    connect(Command3, &QPushButton::clicked, this, [this] {
        hide();
        done(QDialog::Accepted);
    });
}

void TransReportFrm::Form_Load()
{
    CentreForm(*this);
    Label11->setText(ProcessMonthLabel(state_));
    setWindowTitle(SelectionCaption(state_));
    // Filling the list and clearing its row would otherwise emit itemSelectionChanged and run
    // List2_Click during loading.
    const QSignalBlocker quiet(List2);
    List2->clear();
    List2->addItems(CatalogueItems());
    // Nothing is selected at first, so selectedItem returns -1 until the user chooses.
    List2->setCurrentRow(-1);
    Combo1->clear();
    Combo1->addItems({"8", "9", "10", "11", "12"});
    // The list is not editable, so the font size is always one of 8 to 12, 10 by default.
    Combo1->setCurrentText(QStringLiteral("10"));
}

void TransReportFrm::List2_Click()
{
    Label3->setText(QString());
    // Every optional control is hidden first; only those the new item offers are shown again.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Frame2, Check1, Check2})
        w->hide();
    const int item = selectedItem();
    if (OffersDataType(item)) {
        // Both options off: a data type must be chosen again for this item.
        for (QRadioButton* option : {Option3, Option4}) {
            // An auto-exclusive button that is checked cannot be unchecked by setChecked(false),
            // so exclusion is switched off around it.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
        Label1->show();
        Frame2->show();
    }
    // Check1 stays hidden here; it appears only when a data type option is clicked.
    if (offersChartTitleBreak(item))
        Check2->show();
}

void TransReportFrm::Option3_Click()
{
    // Connected to clicked, so only a user's click shows Check1, not a programmatic check.
    if (!offersVoucherBreak(selectedItem()))
        return;
    // For receipts a tick asks for voucher totals; for payments a tick suppresses them.
    Check1->setText(QStringLiteral("Break by Voucher?"));
    Check1->show();
}

void TransReportFrm::Option4_Click()
{
    if (!offersVoucherBreak(selectedItem()))
        return;
    Check1->setText(QStringLiteral("Surpress Voucher break?"));
    Check1->show();
}

int TransReportFrm::selectedItem() const
{
    const QList<QListWidgetItem*> selected = List2->selectedItems();
    // The row of the selected item, or -1 when none is selected.
    return selected.isEmpty() ? -1 : List2->row(selected.first());
}

ReportOutputMode TransReportFrm::outputMode() const
{
    return Option2->isChecked() ? ReportOutputMode::Display : ReportOutputMode::Print;
}

SelectionChoice TransReportFrm::currentChoice() const
{
    SelectionChoice c;
    c.Item = selectedItem();
    // None when neither option is checked, as List2_Click leaves it after each change of item.
    c.DataType = Option3->isChecked()   ? DataTypeChoice::Receipt
                 : Option4->isChecked() ? DataTypeChoice::Payment
                                        : DataTypeChoice::None;
    c.Check1 = Check1->isChecked();
    c.ForVuz = Check3->isChecked();
    return c;
}

ReportSelection TransReportFrm::selectionSnapshot() const
{
    ReportSelection s;
    s.OutputMode = outputMode();
    s.StartPage = Text1->text();
    s.EndPage = Text2->text();
    s.ReportDate = Text3->text();
    s.FontSize = Combo1->currentText().trimmed().toInt();
    s.Check1 = Check1->isChecked();
    s.Check2 = Check2->isChecked();
    s.ForVuz = Check3->isChecked();
    // The VUZ box switches the report to the merged database.
    s.ReportDatabase = s.ForVuz ? state_.MergedDbPath : state_.DataDbPath;
    s.DataType = currentChoice().DataType;
    // ReportTitle and ReportCode are set by RunSelectedReport just before the snapshot is taken.
    s.ReportTitle = ReportTitle;
    s.ReportCode = ReportCode;
    const QFontMetrics metrics(font());
    // The metrics are copied into the function, so it stays usable after the form call returns.
    // For a count of 3, it gives the width of "XXX" times 15.
    s.FormXRunWidth = [metrics](int count) {
        return metrics.horizontalAdvance(QString(count, QLatin1Char('X'))) * 15;
    };
    return s;
}

void TransReportFrm::RunSelectedReport()
{
    const SelectionChoice choice = currentChoice();
    // A choice that needs a data type message stops here, before any catalogue lookup.
    if (NeedsDataTypeMessage(choice)) {
        dialogs_.inform(DataTypeMessage());
        return;
    }
    const CatalogueRow* row = FindCatalogueRow(choice);
    // With no matching row, the status line explains only a missing data type; any other unmatched
    // choice returns silently.
    if (!row) {
        // Without a data type nothing can run: the status line says what is missing.
        if (LacksDataType(choice))
            Label3->setText(DataTypeMessage());
        return;
    }
    // These must be set before selectionSnapshot runs, because the snapshot copies them.
    ReportTitle = ReportTitleFor(*row, state_);
    ReportCode = row->Code;
    const ReportRoutineFn* routine = routines_.find(row->Routine);
    if (!routine) {
        dialogs_.inform(MissingRoutineMessage(*row));
        return;
    }
    ChosenOutputSteps steps;
    // Before printing, the display's Close button is hidden and OK and Prev. Screen come back.
    steps.BeforePrinting = [this] {
        Command1->hide();
        Command2->show();
        Command3->show();
        return true;
    };
    // Stays empty when the callback never finished, as when it threw.
    std::optional<ReportOutcome> outcome;
    const std::optional<QString> error = RunChosenOutput(outputMode(), steps, [&] {
        // The last run's line must not stand beside this one's work.
        Label3->setText(QString());
        // repaint draws the cleared line at once, as the routine runs before control returns to
        // the event loop.
        Label3->repaint();
        outcome = (*routine)(selectionSnapshot(),
                             ReportServices{state_, dialogs_, cursor_, printer_, clock_, grid_, *this, &progress_});
    });
    if (!outcome) {
        // A routine ends its own failures in its outcome; this is one that escaped it.
        if (error && !error->isEmpty())
            dialogs_.inform(*error);
        return;
    }
    // A failed outcome is reported in a message, and the status line is still set from it.
    if (outcome->Ending == ReportOutcome::End::Failed)
        dialogs_.inform(outcome->Error);
    Label3->setText(ReportStatusLine(*outcome));
}

void TransReportFrm::CloseReportDisplay()
{
    CloseChosenDisplay(outputMode(), grid_, this);
    // The window title goes back to the selection caption after the display's caption.
    setWindowTitle(SelectionCaption(state_));
}

void TransReportFrm::showReportDisplay(const QString& caption)
{
    // The grid page replaces the choices, and the controls that start or shape a run are hidden
    // while it shows.
    pages_->setCurrentIndex(DisplayPage);
    Command1->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Command2, Command3, Frame2, Check1})
        w->hide();
    setWindowTitle(caption);
}

// Called from outside the form; hides Check2 whatever item is chosen.
void TransReportFrm::hideChartTitleBreak() { Check2->hide(); }

void TransReportFrm::closeReportDisplay()
{
    // Shows Frame2 and Check1 again along with the buttons, whichever item is selected.
    pages_->setCurrentIndex(ChoicesPage);
    Command1->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Command2, Command3, Frame2, Check1})
        w->show();
}

} // namespace talvern
