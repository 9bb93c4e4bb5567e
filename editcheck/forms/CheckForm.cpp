/*
 * Lays out the edit-check dialog from twip positions, gives an EditCheck its grid model and this
 * form as its display controls, and wires the buttons to it. "&Check" runs the check in the mode
 * the Print and Display buttons pick, through RunChosenOutput, then writes the printing outcome to
 * the status line and shows any error message in a dialog. When a run shows its display, the grid
 * moves to the form's top left, is raised, and only "&Close Display" is left; closing the display
 * brings "&Check" and "Prev. Screen" back.
 */
#include "CheckForm.h"
#include "core/forms/CentreForm.h"
#include "core/forms/NamedControl.h"
#include "platform/qt/GridFormSizing.h"
#include "platform/qt/GridView.h"
#include "platform/qt/StatusLine.h"
#include "report/ChosenOutput.h"
#include "report/ReportRoutines.h"
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace talvern {

namespace {

// Places are given in twips, as the form was drawn.
QRect twips(int left, int top, int width, int height)
{
    return QRect(GridView::pixelsFromTwips(left), GridView::pixelsFromTwips(top), GridView::pixelsFromTwips(width),
                 GridView::pixelsFromTwips(height));
}

// Hands the widget back as its own type, so callers can keep it in a typed member.
template <typename W>
W* placed(W* widget, const char* name, const QRect& where)
{
    named(widget, name)->setGeometry(where);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top, bool bold, bool underline)
{
    auto* l = new QLabel(caption, parent);
    QFont font = l->font();
    font.setBold(bold);
    font.setUnderline(underline);
    l->setFont(font);
    // The label is sized to its caption first, so only its left and top come from twips.
    l->adjustSize();
    return placed(l, name, QRect(QPoint(GridView::pixelsFromTwips(left), GridView::pixelsFromTwips(top)), l->size()));
}

} // namespace

// check_ keeps references to grid_ and to this form; grid_ is declared before check_, so it exists
// when check_ is built.
CheckForm::CheckForm(const TaskContext& c)
    : QDialog(c.parent), dialogs_(c.dialogs), printer_(c.printer), check_(c.state, c.dialogs, c.cursor, c.printer, c.clock, grid_, *this)
{
    setObjectName(QStringLiteral("CheckForm"));
    setWindowTitle(QStringLiteral("Check Form"));
    // Two lines below the drawn form hold the status line.
    resize(twips(0, 0, 7830, 3435 + 600).size());
    buildControls();
    new GridFormSizing(this, MSFlexGrid1, {Command1, Command2, Command3}, {Status});
    CentreForm(*this);
}

CheckForm::~CheckForm() = default;

void CheckForm::buildControls()
{
    label(this, "Label10", QStringLiteral("Processing Month:- "), 1890, 180, true, true);
    Label11 = label(this, "Label11", check_.MonthLabel(), 3825, 45, true, false);
    QFont big = Label11->font();
    big.setPointSize(18);
    Label11->setFont(big);
    Label11->setFrameShape(QFrame::Box);
    // Sized again, because the first fit was made for the label's own font, not the 18-point one.
    Label11->adjustSize();
    label(this, "Label2", QStringLiteral("Data Type"), 3375, 585, true, true);

    // The check counts every data type whatever is selected here.
    List2 = placed(new QListWidget(this), "List2", twips(1260, 810, 5190, 1200));
    List2->setSelectionMode(QAbstractItemView::MultiSelection);
    List2->addItems({QStringLiteral("R - Cash Transaction (Receipt)"), QStringLiteral("P - Cash Transaction (Payment)"),
                     QStringLiteral("J - Cash Transaction (Journal)"), QStringLiteral("V - CRIV"),
                     QStringLiteral("S - Salary Breakdown")});

    label(this, "Label6", QStringLiteral("Report Mode"), 1935, 2340, false, false);
    auto* frame = placed(new QGroupBox(this), "Frame1", twips(3375, 2205, 2220, 465));
    Option1 = placed(new QRadioButton(QStringLiteral("Print"), frame), "Option1", twips(60, 120, 1000, 300));
    Option2 = placed(new QRadioButton(QStringLiteral("Display"), frame), "Option2", twips(1080, 120, 1100, 300));
    // Print is the default, so selectedMode gives Print until Display is checked.
    Option1->setChecked(true);

    Command2 = placed(new QPushButton(QStringLiteral("&Check"), this), "Command2", twips(2205, 2790, 780, 330));
    Command3 = placed(new QPushButton(QStringLiteral("Prev. Screen"), this), "Command3", twips(2970, 2790, 1365, 330));
    Command1 = placed(new QPushButton(QStringLiteral("&Close Display"), this), "Command1", twips(4275, 2790, 1320, 330));
    // Hidden until a run shows its display; showReportDisplay makes it visible.
    Command1->hide();
    // Where a printed check went.
    Status = placed(new StatusLine(this), "StatusLine", twips(0, 3195, 7830, 600));

    MSFlexGrid1 = placed(new GridView(&grid_, this), "MSFlexGrid1", twips(0, 45, 9345, 2670));

    connect(Command2, &QPushButton::clicked, this, &CheckForm::runEditCheck);
    connect(Command1, &QPushButton::clicked, this, &CheckForm::closeCheckDisplay);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
}

ReportOutputMode CheckForm::selectedMode() const
{
    return Option2->isChecked() ? ReportOutputMode::Display : ReportOutputMode::Print;
}

void CheckForm::runEditCheck()
{
    // The last run's status is cleared before the new one starts.
    Status->setText(QString());
    // Made before the run; AfterPrinting reads its output through the reference it captures.
    const PrintedJob job(printer_);
    const ReportOutputMode mode = selectedMode();
    ChosenOutputSteps steps;
    // The pages come from LastRunPages, which the run sets; the fallback wording covers a period
    // with no batch numbered 1 or more, for which no batch line is output.
    steps.AfterPrinting = [&](const QString& error) {
        Status->setText(ReportStatusLine(FormPrintOutcome(job.output(), check_.LastRunPages, error),
                                         QStringLiteral("the period has no vouchers in a batch numbered 1 or more")));
    };
    const std::optional<QString> error = RunChosenOutput(mode, steps, [&] { check_.RunEditCheck(mode); });
    // Only an error text that is present and not empty reaches the user.
    if (error && !error->isEmpty())
        dialogs_.inform(*error);
}

// The current mode goes along because closing acts only while Display is selected.
void CheckForm::closeCheckDisplay() { check_.CloseCheckDisplay(selectedMode()); }

void CheckForm::showReportDisplay(const QString& caption)
{
    MSFlexGrid1->move(0, 0);
    MSFlexGrid1->raise();
    Command1->show();
    Command2->hide();
    Command3->hide();
    setWindowTitle(caption);
}

void CheckForm::closeReportDisplay()
{
    // The caption is left alone here; EditCheck sets it after a close that took effect.
    Command1->hide();
    Command2->show();
    Command3->show();
}

} // namespace talvern
