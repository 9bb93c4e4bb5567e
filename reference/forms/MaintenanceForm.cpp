/*
 * The dialog base for code-maintenance forms. It builds an editable code combo box, a title box, a
 * status label and four buttons, and it copies values between these widgets and a
 * MaintenanceEntry. The Save, Delete and Clear buttons call pure virtual handlers. The event
 * filter calls codeLostFocus when the focus really leaves the code box. MaintenanceFormOf supplies
 * all four handlers. fillCodeList and afterSave keep the drop-down list and its measured width,
 * listWidth_, in step, and guarded turns a db::DbError into one message box.
 */
#include "MaintenanceForm.h"
#include "core/db/DbError.h"
#include "core/forms/NamedControl.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QStringListModel>
#include <algorithm>

namespace talvern {

namespace {
const QString CarriageReturnLineFeed = QStringLiteral("\r\n");
const QString LineFeed = QStringLiteral("\n");
const QString BlueText = QStringLiteral("color: blue");
} // namespace

bool isFocusLeaving(const QEvent* event)
{
    // Any event other than a focus-out returns false at once, so the filter can pass every event
    // here.
    if (event->type() != QEvent::FocusOut)
        return false;
    // The box's own list popping up, or another window (a message box) taking over, is no leaving.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    // Every other reason counts as leaving, such as a mouse click elsewhere, Tab or Backtab.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

MaintenanceForm::MaintenanceForm(Dialogs& dialogs, const QString& codeBoxName, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), grid_(new QGridLayout(this)),
      codeBox_(new QComboBox(this)), codeList_(new QStringListModel(this)), Text1(new QPlainTextEdit(this)), Label5(new QLabel(this)),
      Command1(named(new QPushButton(QStringLiteral("&Save"), this), "Command1")),
      Command3(named(new QPushButton(QStringLiteral("&Delete"), this), "Command3")),
      Command4(named(new QPushButton(QStringLiteral("&Clear"), this), "Command4")),
      Command2(named(new QPushButton(QStringLiteral("&Previous Screen"), this), "Command2"))
{
    // Each form names its own code box; SupplierFrm passes "Combo1".
    codeBox_->setObjectName(codeBoxName);
    // A plain list model fills fastest with a large chart.
    codeBox_->setModel(codeList_);
    codeBox_->setEditable(true);
    // Pressing Enter never adds the typed text to codeList_. Lines join the list only through
    // fillCodeList or afterSave.
    codeBox_->setInsertPolicy(QComboBox::NoInsert);
    // A typed code stays as typed: no completion from the list.
    codeBox_->setCompleter(nullptr);
    // Sizing the box to its longest line would read every line of a large chart.
    codeBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box's width is set by 40 characters instead of by the list's contents.
    codeBox_->setMinimumContentsLength(40);
    codeBox_->setStyleSheet(BlueText);
    // eventFilter sees the code box's events only because of this install, and so does
    // SupplierFrm's override.
    codeBox_->installEventFilter(this);
    // The list shows each line whole, as wide as its longest line; a picked line shows from its code.
    codeBox_->view()->setTextElideMode(Qt::ElideNone);
    // Picking a line shows the code at its start, even when the line is longer than the box.
    connect(codeBox_, &QComboBox::activated, this, [this] { showCodeStart(); });

    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setStyleSheet(BlueText);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on instead of putting a tab into the title.
    Text1->setTabChangesFocus(true);

    Label5->setObjectName(QStringLiteral("Label5"));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command3, Command4, Command2})
        buttons->addWidget(b);
    // The buttons sit in row 10 and the status line in row 11, each spanning every column, which
    // leaves the rows above for the subclass's labels and boxes.
    grid_->addLayout(buttons, 10, 0, 1, -1);
    grid_->addWidget(Label5, 11, 0, 1, -1);

    connect(Command1, &QPushButton::clicked, this, [this] { save(); });
    connect(Command3, &QPushButton::clicked, this, [this] { deleteCurrent(); });
    connect(Command4, &QPushButton::clicked, this, [this] { clear(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        // The form is hidden first, then accept() ends exec() with Accepted.
        hide();
        accept();
    });
}

bool isCommandButton(const QWidget* widget)
{
    return qobject_cast<const QPushButton*>(widget) != nullptr;
}

// Only db::DbError is caught; any other exception goes on to the caller. The result is true when
// the action ran to its end.
bool guarded(Dialogs& dialogs, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const db::DbError& error) {
        dialogs.inform(error.message());
        return false;
    }
}

// Uses the form's own dialogs_ for the message box.
bool MaintenanceForm::guarded(const std::function<void()>& action)
{
    return talvern::guarded(dialogs_, action);
}

void MaintenanceForm::readBoxes(MaintenanceEntry& entry) const
{
    entry.code = codeBox_->currentText();
    // Titles keep their line breaks as the rest of the system stores them.
    entry.title = Text1->toPlainText().replace(LineFeed, CarriageReturnLineFeed);
    // The status is read back from Label5 so that a rule sees the status line as it stands.
    entry.status = Label5->text();
}

void MaintenanceForm::showBoxes(const MaintenanceEntry& entry)
{
    // The edit text is replaced only when it differs, so an unchanged code keeps its cursor
    // position.
    if (codeBox_->currentText() != entry.code) {
        codeBox_->setEditText(entry.code);
        showCodeStart();
    }
    // The reverse of readBoxes: "A\r\nB" shows as "A\nB".
    const QString title = QString(entry.title).replace(CarriageReturnLineFeed, LineFeed);
    if (Text1->toPlainText() != title)
        Text1->setPlainText(title);
    Label5->setText(entry.status);
}

void MaintenanceForm::fillCodeList(const QStringList& lines)
{
    // Resetting the model can change the edit text, so the typed code is saved here and put back
    // after.
    const QString typed = codeBox_->currentText();
    codeList_->setStringList(lines);
    codeBox_->setEditText(typed);
    // The whole list is replaced, so the width is measured again from zero.
    listWidth_ = 0;
    widenListFor(lines);
}

void MaintenanceForm::widenListFor(const QStringList& lines)
{
    // Only the lines longest in characters are measured: a large chart is not read twice.
    qsizetype longest = 0;
    for (const QString& line : lines)
        longest = std::max(longest, line.size());
    const QFontMetrics metrics(codeBox_->view()->font());
    for (const QString& line : lines)
        if (line.size() * 5 >= longest * 4)
            listWidth_ = std::max(listWidth_, metrics.horizontalAdvance(line));
    QAbstractItemView* view = codeBox_->view();
    // Room beyond the text: four frame widths, the scroll bar's width and 16 spare pixels.
    const int margins = 4 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width() + 16;
    view->setMinimumWidth(listWidth_ + margins);
}

void MaintenanceForm::showCodeStart()
{
    // lineEdit() is null for a box that is not editable, so nothing is moved then.
    if (QLineEdit* edit = codeBox_->lineEdit())
        edit->setCursorPosition(0);
}

void MaintenanceForm::afterSave(const MaintenanceSession::SaveOutcome& outcome)
{
    // An empty line means the save added no new row to the list.
    if (!outcome.addedListLine.isEmpty()) {
        const QString typed = codeBox_->currentText();
        // Adding an item can change the edit text (in an empty list the first item becomes
        // current), so the typed code is put back.
        codeBox_->addItem(outcome.addedListLine);
        codeBox_->setEditText(typed);
        widenListFor({outcome.addedListLine});
    }
    // The focus goes back to the code only when the row was stored, so a refused save leaves it
    // where it was.
    if (outcome.stored)
        codeBox_->setFocus();
}

void MaintenanceForm::afterDelete(bool deleted)
{
    if (deleted)
        codeBox_->setFocus();
}

bool MaintenanceForm::eventFilter(QObject* watched, QEvent* event)
{
    // After codeLostFocus runs, the event still goes on to QDialog's filter, so it is not
    // consumed.
    if (watched == codeBox_ && isFocusLeaving(event))
        codeLostFocus();
    return QDialog::eventFilter(watched, event);
}

} // namespace talvern
