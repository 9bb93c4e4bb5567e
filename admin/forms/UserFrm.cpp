/*
 * A modal dialog that keeps user records. The constructor builds and lays out the boxes, then asks
 * UserMaintenance for the code list, and shows the buttons only once that succeeds. Every later
 * action follows one path: readEntry copies all boxes into a UserEntry, a logic rule changes it
 * inside guarded, and showEntry writes it back and moves the focus. The event filter blocks
 * typing, middle clicks and drops in the code box, and turns leaving that box into a lookup.
 * Delete sets state_.EditMode to 3 and then goes through the same save path as Save.
 */
#include "UserFrm.h"
#include "core/forms/CentreForm.h"
#include "core/forms/NamedControl.h"
#include "reference/forms/MaintenanceForm.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace talvern {

namespace {

// Hides the typed text and caps its length, then returns the same box so the call can wrap a
// construction in the initializer list.
QLineEdit* masked(QLineEdit* box, int maxLength)
{
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(maxLength);
    return box;
}

} // namespace

// Del starts visible but disabled, and the other buttons and the Other Names caption are shown
// only after a successful load, so a form whose load failed or ended has no working commands.
UserFrm::UserFrm(Kov1State& state, Dialogs& dialogs, const Clock& clock, EndProgram endProgram, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), dialogs_(dialogs), state_(state),
      logic_(state, dialogs, clock), UserCd(named(new QComboBox(this), "UserCd")),
      Surname(named(new QLineEdit(this), "Surname")), Othernames(named(new QLineEdit(this), "Othernames")),
      AccessCode(named(new QComboBox(this), "AccessCode")), Password(masked(named(new QLineEdit(this), "Password"), 8)),
      Text1(masked(named(new QLineEdit(this), "Text1"), 8)),
      Check1(named(new QCheckBox(QStringLiteral("Authorize specific tasks ?"), this), "Check1")),
      Del(named(new QPushButton(QStringLiteral("&Delete"), this), "Del")),
      Save(named(new QPushButton(QStringLiteral("&Save"), this), "Save")),
      ClearData(named(new QPushButton(QStringLiteral("&Clear Data"), this), "ClearData")),
      Mode(named(new QPushButton(QStringLiteral("&Prev Screen"), this), "Mode")),
      Label2(namedLabel("Label2", QStringLiteral("Other Names:"), this)), Message(named(new QLabel(this), "Message"))
{
    setStyleSheet(QStringLiteral("QDialog { background-color: rgb(192, 255, 192); } * { font-weight: bold; }"));
    UserCd->setEditable(true);
    // With NoInsert and no completer, text in the edit box is never added to the list or
    // completed. AccessCode gets the same settings below.
    UserCd->setInsertPolicy(QComboBox::NoInsert);
    UserCd->setCompleter(nullptr);
    // A code comes from the list or from the numbering; nothing may be pasted or dropped in.
    UserCd->setAcceptDrops(false);
    UserCd->lineEdit()->setAcceptDrops(false);
    UserCd->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    // Both the combo and its inner line edit are watched, since input may reach either.
    // eventFilter blocks input on both but runs the lookup only for the combo.
    UserCd->installEventFilter(this);
    UserCd->lineEdit()->installEventFilter(this);
    Surname->setMaxLength(20);
    Othernames->setMaxLength(30);
    AccessCode->setEditable(true);
    AccessCode->setInsertPolicy(QComboBox::NoInsert);
    AccessCode->setCompleter(nullptr);
    // RightToLeft places the box after its caption.
    Check1->setLayoutDirection(Qt::RightToLeft);
    Text1->setMaximumWidth(80);
    Message->setAlignment(Qt::AlignCenter);
    Message->setStyleSheet(QStringLiteral("color: rgb(192, 0, 192)"));
    Message->hide();
    Label2->hide();
    // No button is autoDefault, so Return in a box presses none of them.
    for (QPushButton* b : {Del, Save, ClearData, Mode}) {
        b->setAutoDefault(false);
        b->hide();
    }
    Del->show();
    Del->setEnabled(false);

    auto* grid = new QGridLayout(this);
    const std::pair<QLabel*, QWidget*> rows[] = {
        {namedLabel("Label3", QStringLiteral("User Code:"), this), UserCd},
        {namedLabel("Label1", QStringLiteral("Surname:"), this), Surname},
        {Label2, Othernames},
        {namedLabel("Label5", QStringLiteral("Access Code:"), this), AccessCode},
        {namedLabel("Label4", QStringLiteral("Password:"), this), Password},
        {namedLabel("Label6", QStringLiteral("User Type:"), this), Text1}};
    // Puts each caption in column 0 and its box in column 1. After the six rows, the check box
    // takes row 6 across both columns, the buttons row 7 and the message row 8.
    int row = 0;
    for (const auto& [caption, box] : rows) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row++, 1, Qt::AlignLeft);
    }
    grid->addWidget(Check1, row++, 0, 1, 2, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Del, Save, ClearData, Mode})
        buttons->addWidget(b);
    grid->addLayout(buttons, row++, 0, 1, 2);
    grid->addWidget(Message, row, 0, 1, 2);

    // Links each widget to the next. For example, Tab goes from Password to Save, from Mode to
    // Check1, and last from Del to Text1.
    QWidget* order[] = {UserCd, Surname, Othernames, AccessCode, Password, Save, ClearData, Mode, Check1, Del, Text1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Picking a list item moves the focus to Surname, and the code box losing focus then runs the
    // lookup in eventFilter.
    connect(UserCd, &QComboBox::activated, this, [this] { Surname->setFocus(); });
    connect(Save, &QPushButton::clicked, this, [this] { save(); });
    // Delete reuses save() with EditMode 3; save() then drops the list line named by
    // outcome.deletedCode.
    connect(Del, &QPushButton::clicked, this, [this] {
        state_.EditMode = 3;
        save();
    });
    connect(ClearData, &QPushButton::clicked, this, [this] { withEntry([this](UserEntry& e) { logic_.clear(e, 1); }); });
    connect(Mode, &QPushButton::clicked, this, [this] {
        hide();
        accept();
    });

    // The load.
    CentreForm(*this);
    std::optional<QStringList> lines;
    // When the load fails inside guarded, the form stays with an empty list and no command
    // buttons.
    if (!guarded(dialogs_, [&] { lines = logic_.load(); }))
        return;
    if (!lines) {
        ended_ = true;
        if (endProgram)
            endProgram();
        return;
    }
    // The edit text is emptied after filling, so no code appears picked. The access codes are the
    // ten digits 0 to 9.
    UserCd->addItems(*lines);
    UserCd->setEditText(QString());
    for (int level = 0; level <= 9; ++level)
        AccessCode->addItem(QString::number(level));
    AccessCode->setEditText(QString());
    for (QWidget* w : std::initializer_list<QWidget*>{Save, ClearData, Mode, Label2, Message})
        w->show();
    // Only a system login can delete.
    Del->setEnabled(state_.isSystemLogin());
}

UserEntry UserFrm::readEntry() const
{
    UserEntry e;
    e.code = UserCd->currentText();
    e.surname = Surname->text();
    e.othernames = Othernames->text();
    e.accessCode = AccessCode->currentText();
    e.password = Password->text();
    e.userType = Text1->text();
    e.authorize = Check1->isChecked();
    // The message text travels with the entry, so a rule can read and replace it.
    e.status = Message->text();
    return e;
}

void UserFrm::showEntry(const UserEntry& e, bool forceFocus)
{
    // An unchanged code is not written back into the box.
    if (UserCd->currentText() != e.code)
        UserCd->setEditText(e.code);
    Surname->setText(e.surname);
    Othernames->setText(e.othernames);
    AccessCode->setEditText(e.accessCode);
    Password->setText(e.password);
    Text1->setText(e.userType);
    Check1->setChecked(e.authorize);
    Message->setText(e.status);
    // A command button that has the focus keeps it: its own routine decides.
    if (!forceFocus && isCommandButton(focusWidget()))
        return;
    // None leaves the focus where it is.
    switch (e.focus) {
    case UserBox::None: break;
    case UserBox::Code: UserCd->setFocus(); break;
    case UserBox::Surname: Surname->setFocus(); break;
    case UserBox::Othernames: Othernames->setFocus(); break;
    case UserBox::AccessCode: AccessCode->setFocus(); break;
    case UserBox::Password: Password->setFocus(); break;
    }
}

void UserFrm::withEntry(const std::function<void(UserEntry&)>& rule)
{
    UserEntry entry = readEntry();
    // The rule works on a copy, and the boxes are rewritten only when guarded reports success.
    if (guarded(dialogs_, [&] { rule(entry); }))
        showEntry(entry);
}

void UserFrm::save()
{
    UserMaintenance::Outcome outcome;
    UserEntry entry = readEntry();
    if (!guarded(dialogs_, [&] { outcome = logic_.save(entry); }))
        return;
    // A newly added user's list line is appended before the boxes are shown.
    if (!outcome.addedListLine.isEmpty())
        UserCd->addItem(outcome.addedListLine);
    // A failed check sends the focus to the box to mend, even from the button pressed.
    showEntry(entry, !state_.MessageText.isEmpty());
    // The removal runs after showEntry because removeListItem clears the boxes again through
    // logic_.clear.
    if (!outcome.deletedCode.isEmpty())
        removeListItem(outcome.deletedCode);
}

void UserFrm::removeListItem(const QString& code)
{
    // Compares the first three characters of each list line with the code. For example, the code
    // "007" matches the line "007 SMITH". Only the first match is removed and the boxes cleared;
    // with no match, nothing changes.
    for (int i = 0; i < UserCd->count(); ++i) {
        if (UserCd->itemText(i).left(3) == code) {
            UserCd->removeItem(i);
            withEntry([this](UserEntry& e) { logic_.clear(e, 1); });
            return;
        }
    }
}

bool UserFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Events for any other widget go straight to the base filter.
    if (watched == UserCd || watched == UserCd->lineEdit()) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Whatever the key, the code box is left, and leaving it looks up what it holds.
            Surname->setFocus();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // A middle click, which can paste the selection, is swallowed.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
                return true;
            break;
        // Drops are refused, so nothing can be dragged into the code box.
        case QEvent::Drop:
        case QEvent::DragEnter:
            return true;
        default:
            // Only the combo's own focus change triggers the lookup, so it runs once per leaving.
            if (watched == UserCd && isFocusLeaving(event))
                withEntry([this](UserEntry& e) { logic_.lookUp(e); });
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace talvern
