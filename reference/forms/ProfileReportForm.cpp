/*
 * The base dialog for profile report forms. It builds the start and end page boxes, the
 * title-length box, the font-size combo, three buttons and a status line, and it leaves options_
 * and buttons_ for subclasses to fill. Subclasses wire Print and Display. printed() clears the
 * status line, runs the print under guarded inside a PrintedJob, and writes the outcome. Text3 is
 * checked on each change and Combo1 when the focus leaves it; both checks only warn.
 */
#include "ProfileReportForm.h"
#include "MaintenanceForm.h"
#include "core/NumericText.h"
#include "core/db/DbError.h"
#include "core/forms/NamedControl.h"
#include "platform/qt/StatusLine.h"
#include "report/ReportRoutines.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace talvern {

namespace {

QLineEdit* blueBox(QWidget* parent, const char* name)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setStyleSheet(QStringLiteral("color: blue"));
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = named(new QPushButton(caption, parent), name);
    // Not auto-default, so Enter pressed in a box does not press one of these buttons.
    b->setAutoDefault(false);
    return b;
}
} // namespace

ProfileReportForm::ProfileReportForm(Dialogs& dialogs, PrinterDevice& printer, const QString& caption,
                                     const QString& titleChars, const QString& fontSize, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), printer_(printer), options_(new QVBoxLayout), buttons_(new QHBoxLayout),
      Text1(blueBox(this, "Text1")), Text2(blueBox(this, "Text2")), Text3(blueBox(this, "Text3")),
      Combo1(new QComboBox(this)), Command1(button(this, "Command1", QStringLiteral("Print"))),
      Command2(button(this, "Command2", QStringLiteral("Display"))),
      Command3(button(this, "Command3", QStringLiteral("Prev. Screen"))),
      Status(named(new StatusLine(this), "StatusLine"))
{
    setWindowTitle(caption);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Five preset sizes. The box is editable, so a size outside the list, such as "13", can be
    // typed or passed in as fontSize.
    Combo1->addItems({"8", "9", "10", "11", "12"});
    Combo1->setCurrentText(fontSize);
    Text3->setText(titleChars);

    auto* boxes = new QGridLayout;
    boxes->addWidget(namedLabel("Label1", QStringLiteral("Start Page"), this), 0, 0);
    boxes->addWidget(Text1, 0, 1);
    boxes->addWidget(namedLabel("Label2", QStringLiteral("(Leave blank to print from beginning)"), this), 0, 2);
    boxes->addWidget(namedLabel("Label3", QStringLiteral("End Page"), this), 1, 0);
    boxes->addWidget(Text2, 1, 1);
    boxes->addWidget(namedLabel("Label4", QStringLiteral("(Leave blank to print to the last page))"), this), 1, 2);
    boxes->addWidget(namedLabel("Label6", QStringLiteral("No of Characters in Title"), this), 2, 0);
    boxes->addWidget(Text3, 2, 1);
    boxes->addWidget(namedLabel("Label5", QStringLiteral("Font Size"), this), 3, 0);
    boxes->addWidget(Combo1, 3, 1);
    buttons_->addWidget(Command1);
    buttons_->addWidget(Command2);
    buttons_->addWidget(Command3);
    auto* form = new QVBoxLayout(this);
    form->addLayout(options_);
    form->addLayout(boxes);
    form->addLayout(buttons_);
    form->addWidget(Status);

    // The boxes only warn: Print reads them again and refuses what it cannot use.
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Each change that leaves the text not a whole number raises the message again. The text
        // itself is kept.
        if (!wholeNumberFromText(text)) {
            dialogs_.inform(titleCharsMessage());
            Text3->setFocus();
        }
    });
    // Combo1 is checked only when the focus leaves it, by eventFilter, not on each keystroke.
    Combo1->installEventFilter(this);
    connect(Command3, &QPushButton::clicked, this, [this] {
        hide();
        done(QDialog::Accepted);
    });
}

ProfileReportBoxes ProfileReportForm::boxes() const
{
    // The raw texts of the four boxes, in that order, with no check made here.
    return {Text1->text(), Text2->text(), Text3->text(), Combo1->currentText()};
}

QString ProfileReportForm::guarded(const std::function<void()>& action)
{
    // Catches db::DbError and std::runtime_error; any other exception goes on to the caller.
    QString failure;
    try {
        action();
    } catch (const db::DbError& error) {
        failure = error.message();
    } catch (const std::runtime_error& error) {
        failure = QString::fromStdString(error.what());
    }
    if (!failure.isEmpty())
        dialogs_.inform(failure);
    return failure;
}

void ProfileReportForm::printed(const std::function<std::optional<int>()>& print, const QString& noRows)
{
    Status->setText(QString());
    // The job spans the print, and its output() is read only after the print has finished.
    const PrintedJob job(printer_);
    // Stays nullopt when the print throws, as well as when print itself returns nullopt.
    std::optional<int> pagesLaidOut;
    const QString failure = guarded([&] { pagesLaidOut = print(); });
    // The output, the pages laid out and the failure text together choose the status text; noRows
    // is passed on for the case with no rows.
    Status->setText(ReportStatusLine(FormPrintOutcome(job.output(), pagesLaidOut, failure), noRows));
}

bool ProfileReportForm::eventFilter(QObject* watched, QEvent* event)
{
    // The same test for leaving as the code box uses. Putting the focus back holds the user in the
    // box until the size is a whole number.
    if (watched == Combo1 && isFocusLeaving(event) && !wholeNumberFromText(Combo1->currentText())) {
        dialogs_.inform(fontSizeMessage());
        Combo1->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace talvern
