/*
 * Builds the edit form's controls at fixed positions, fills the operator and data-type lists, and
 * hands the operator's choices to the edit/load run. A click on Command2 takes a snapshot of every
 * control in an EditRunChoices and calls editLoad_.run. editLoad_ is given the form itself and the
 * grid model when the form is built. Command2's caption, "&Edit" or "&Load", decides the kind of
 * run and whether the initialise-month box is offered. While a report is displayed, the five
 * selection controls are hidden, and their earlier visibility is remembered until the display is
 * closed.
 */
#include "EditForm.h"
#include "core/Kov1State.h"
#include "core/db/DbError.h"
#include "core/db/TableAccess.h"
#include "core/forms/CentreForm.h"
#include "core/forms/NamedControl.h"
#include "platform/Dialogs.h"
#include "platform/qt/GridFormSizing.h"
#include "platform/qt/GridView.h"
#include "platform/qt/StatusLine.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace talvern {

namespace {
const QString FormCaption = QStringLiteral("Edit Form");

// Places a control by its twips on the old form (15 twips a pixel).
template <class W>
W* placed(W* widget, const char* name, int left, int top, int width, int height)
{
    // Twips are divided by 15 with integer division, so 4860 twips places a control at pixel 324.
    named(widget, name)->setGeometry(left / 15, top / 15, width / 15, height / 15);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height = 255)
{
    return placed(new QLabel(text, parent), name, left, top, width, height);
}

// A hint under its box: wrapped onto a second line where the column is narrower than the text,
// down to the next box's row.
QLabel* hint(QWidget* parent, const char* name, const QString& text, int top)
{
    // Each hint is 420 twips high, exactly the gap down to the next label's row (960 + 420 =
    // 1380), so a wrapped second line still fits.
    QLabel* l = label(parent, name, text, 7800, top, 2850, 420);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left)
{
    // All three buttons share one row and one size; only the left edge differs.
    return placed(new QPushButton(caption, parent), name, left, 4860, 1695, 420);
}
} // namespace

// Every control is built before FormLoad runs, because FormLoad fills List1, List3, List2 and
// Combo1 and writes the period into Label11.
EditForm::EditForm(const TaskContext& c)
    : QDialog(c.parent), state_(c.state), dialogs_(c.dialogs),
      editLoad_(c.state, c.dialogs, c.cursor, c.printer, grid_, *this, c.clock)
{
    setObjectName(QStringLiteral("EditForm"));
    setWindowTitle(FormCaption);
    // 10710 by 6900 twips gives a form of 714 by 460 pixels.
    resize(10710 / 15, 6900 / 15);

    Label10 = label(this, "Label10", QStringLiteral("Processing Month:- "), 240, 120, 1800, 375);
    Label11 = label(this, "Label11", QString(), 2100, 60, 5000, 480);
    QFont big = Label11->font();
    big.setPointSize(18);
    big.setBold(true);
    Label11->setFont(big);

    Label1 = label(this, "Label1", QStringLiteral("Data Entry Operator"), 240, 660, 3600);
    List1 = placed(new QListWidget(this), "List1", 240, 930, 3900, 2250);
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    // List3 is never shown: it lies under List1 at the same place and holds, row for row, the
    // UserCode2_U of each operator listed there.
    List3 = placed(new QListWidget(this), "List3", 240, 930, 3900, 2250);
    List3->hide();
    Label2 = label(this, "Label2", QStringLiteral("Data Type"), 4320, 660, 3000);
    List2 = placed(new QListWidget(this), "List2", 4320, 930, 3300, 1650);
    List2->setSelectionMode(QAbstractItemView::MultiSelection);

    Check1 = placed(new QCheckBox(QStringLiteral("Include Valid Records ?"), this), "Check1", 4320, 2700, 3300, 300);
    Check2 = placed(new QCheckBox(QStringLiteral("Initialize database for selected Data Type(s) for  Month?"), this),
                    "Check2", 240, 3300, 6900, 300);

    Label12 = label(this, "Label12", QStringLiteral("Start Batch"), 7800, 660, 1200);
    Text3 = placed(new QLineEdit(this), "Text3", 9000, 630, 900, 315);
    Label13 = hint(this, "Label13", QStringLiteral("(Leave blank if batch is not required)"), 960);
    Label9 = label(this, "Label9", QStringLiteral("Start Page"), 7800, 1380, 1200);
    Text1 = placed(new QLineEdit(this), "Text1", 9000, 1350, 900, 315);
    Label8 = hint(this, "Label8", QStringLiteral("(Leave blank to print from beginning)"), 1680);
    Label7 = label(this, "Label7", QStringLiteral("End Page"), 7800, 2100, 1200);
    Text2 = placed(new QLineEdit(this), "Text2", 9000, 2070, 900, 315);
    Label4 = hint(this, "Label4", QStringLiteral("(Leave blank to print to the last page))"), 2400);
    Label5 = label(this, "Label5", QStringLiteral("Font Size"), 7800, 2820, 1200);
    Combo1 = placed(new QComboBox(this), "Combo1", 9000, 2790, 900, 315);

    Label6 = label(this, "Label6", QStringLiteral("Report Mode"), 7800, 3300, 1500);
    Frame1 = placed(new QGroupBox(this), "Frame1", 7800, 3600, 2700, 900);
    Option1 = named(new QRadioButton(QStringLiteral("Print"), Frame1), "Option1");
    Option2 = named(new QRadioButton(QStringLiteral("Display"), Frame1), "Option2");
    auto* modes = new QVBoxLayout(Frame1);
    modes->addWidget(Option1);
    modes->addWidget(Option2);
    Option1->setChecked(true);

    MSFlexGrid1 = placed(new GridView(&grid_, this), "MSFlexGrid1", 0, 0, 10680, 4785);

    Command2 = button(this, "Command2", QStringLiteral("&Edit"), 1500);
    Command3 = button(this, "Command3", QStringLiteral("Prev. Screen"), 4500);
    Command1 = button(this, "Command1", QStringLiteral("&Close Display"), 7500);
    Command1->hide();
    // Three lines to the form's foot: what the run did, files not found and where the report went.
    Label3 = placed(new StatusLine(this), "Label3", 0, 5460, 10680, 1080);
    Label3->setText(QStringLiteral("     "));
    new GridFormSizing(this, MSFlexGrid1, {Command1, Command2, Command3}, {Label3});

    // Touching either list clears the status line, so a message from the previous run does not
    // stand beside a new selection.
    connect(List1, &QListWidget::clicked, this, [this] { Label3->setText(QString()); });
    connect(List2, &QListWidget::clicked, this, [this] { Label3->setText(QString()); });
    connect(Command2, &QPushButton::clicked, this, [this] { EditLoadClick(); });
    connect(Command1, &QPushButton::clicked, this, [this] { CloseEditDisplay(); });
    connect(Command3, &QPushButton::clicked, this, [this] {
        hide();
        accept();
    });

    FormLoad();
}

EditForm::~EditForm() = default;

void EditForm::FormLoad()
{
    CentreForm(*this);
    Label11->setText(state_.Period.monthAndYear(state_.MonthNames).toUpper());

    List1->clear();
    List3->clear();
    try {
        db::TableAccess users;
        users.Open(state_.MainDbPath,
                   QStringLiteral("Select * from Users where UserType_U = '1' order by UserCode_U"));
        for (; !users.EndOfSet(); users.MoveNext()) {
            // User code "000" is left out of both lists, so List1 and List3 stay aligned row for
            // row.
            if (users.FieldText(QStringLiteral("UserCode_U")) == QLatin1String("000"))
                continue;
            List1->addItem(users.FieldText(QStringLiteral("Surname_U")).trimmed() + QLatin1Char(' ')
                           + users.FieldText(QStringLiteral("Othernames_U")).trimmed());
            List3->addItem(users.FieldText(QStringLiteral("UserCode2_U")));
        }
    } catch (const db::DbError& e) {
        // A database error shows its message and leaves the lists with the rows read so far; the
        // data types and font sizes below are filled either way.
        dialogs_.inform(e.displayText());
    }

    List2->clear();
    List2->addItems(EditRunChoices::DataTypeEntries);
    Combo1->clear();
    Combo1->addItems({QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                      QStringLiteral("12")});
    // Index 2 selects "10" as the default font size.
    Combo1->setCurrentIndex(2);
}

void EditForm::setCommand2Caption(const QString& caption) { Command2->setText(caption); }

QString EditForm::command2Caption() const { return Command2->text(); }

void EditForm::FormActivate()
{
    if (Command2->text() == QLatin1String("&Edit"))
        Check2->hide();
    else if (Command2->text() == QLatin1String("&Load"))
        Check2->show();
}

void EditForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// Repeats the caption check each time the form becomes the active window, as well as when it is
// shown, so a caption changed while the form was open takes effect on return.
void EditForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

EditRunChoices EditForm::readChoices() const
{
    EditRunChoices c;
    c.Command2Caption = Command2->text();
    for (int i = 0; i < List1->count(); ++i) {
        c.List1 << List1->item(i)->text();
        // List3 is padded with an empty code when it is shorter, so the two lists in the choices
        // always have the same length.
        c.List3 << (i < List3->count() ? List3->item(i)->text() : QString());
        if (List1->item(i)->isSelected())
            c.SelectedOperators << i;
    }
    for (int i = 0; i < List2->count(); ++i)
        if (List2->item(i)->isSelected())
            c.SelectedDataTypes << i;
    c.IncludeValidRecords = Check1->isChecked();
    c.InitialiseMonth = Check2->isChecked();
    c.StartBatch = Text3->text();
    c.StartPage = Text1->text();
    c.EndPage = Text2->text();
    c.FontSize = Combo1->currentText();
    c.Display = Option2->isChecked();
    return c;
}

void EditForm::EditLoadClick()
{
    const EditRunChoices choices = readChoices();
    // A load run without a writer is refused before editLoad_.run is called, so nothing is read or
    // cleared.
    if (choices.isLoadRun() && !editLoad_.loadRunWriter()) {
        dialogs_.inform(QStringLiteral("The load run is not available."));
        return;
    }
    QString error;
    try {
        // On success, the outcome is kept and the status line is left as the run set it.
        lastOutcome_ = editLoad_.run(choices);
        return;
    } catch (const db::DbError& e) {
        error = e.displayText();
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    // The "in progress" line must not outlive the run.
    Label3->setText(choices.isLoadRun() ? QStringLiteral("Load run stopped by an error: nothing stored")
                                        : QStringLiteral("Edit run stopped by an error"));
    // The status line is set before the dialog, so it already shows the failure while the message
    // is open.
    dialogs_.inform(error);
}

void EditForm::CloseEditDisplay()
{
    // Nothing happens when Print is the mode selected at the time of the click.
    if (Option2->isChecked())
        editLoad_.CloseReportDisplay();
}

QWidget* EditForm::selectionControls(int index) const
{
    QWidget* const controls[] = {Text1, Text2, Text3, Check1, Check2};
    // The order here fixes what each index of hiddenByDisplay_ means: Start Page, End Page, Start
    // Batch, then the two check boxes; index must lie in 0..4.
    return controls[index];
}

void EditForm::showReportDisplay(const QString& caption)
{
    // A second display run before "&Close Display" keeps what the first one found.
    const bool first = hiddenByDisplay_.isEmpty();
    // isVisibleTo(this) records each control's own state, even when the form itself is not shown
    // yet.
    for (int i = 0; i < 5; ++i) {
        if (first)
            hiddenByDisplay_ << selectionControls(i)->isVisibleTo(this);
        selectionControls(i)->hide();
    }
    MSFlexGrid1->move(0, 0);
    Command1->show();
    Command2->hide();
    Command3->hide();
    setWindowTitle(caption);
}

void EditForm::closeReportDisplay()
{
    Command1->hide();
    Command2->show();
    Command3->show();
    // Controls return to what they were before the first display, so Check2 stays hidden after an
    // edit run; the list is then emptied for the next display.
    for (int i = 0; i < hiddenByDisplay_.size(); ++i)
        selectionControls(i)->setVisible(hiddenByDisplay_[i]);
    hiddenByDisplay_.clear();
    setWindowTitle(FormCaption);
}

// Unlike closeReportDisplay, this shows all five selection controls, Check2 included, whatever
// they were before, and leaves hiddenByDisplay_ and the caption untouched.
void EditForm::showPrintControls()
{
    Command1->hide();
    for (QWidget* w : {static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command3)})
        w->show();
    for (int i = 0; i < 5; ++i)
        selectionControls(i)->show();
}

void EditForm::setStatusLine(const QString& text) { Label3->setText(text); }

void EditForm::drawNow()
{
    // Layouts, shows and hides the run has made so far and the parts a closed dialog uncovered; a
    // click or key waits for the run, so it cannot start another one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // repaint() paints at once instead of queuing an update, so the form is current before the run
    // goes on to its next step.
    repaint();
}

} // namespace talvern
