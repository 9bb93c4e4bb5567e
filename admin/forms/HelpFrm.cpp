/*
 * A form for help messages with two layouts. First a mode is chosen with the radio buttons and
 * "&OK"; then the entry layout shows the code combo, the text, "Save", "&Clear Data" and "&Select
 * Mode", which goes back to the mode choice. HelpMaintenance in logic_ does the look-ups and
 * saves. The form passes it the code, the text and whether a command button holds the focus, then
 * moves the focus as its outcome says. The state's EditMode and KeyIsValid are shared with the
 * logic. A look-up runs on Enter, on leaving the box with text in it, on a pick from the list, and
 * when typing reaches two characters.
 */
#include "HelpFrm.h"
#include "core/forms/CentreForm.h"
#include "core/forms/NamedControl.h"
#include "reference/forms/MaintenanceForm.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace talvern {

namespace {

struct ModeLook {
    const char* title;
    const char* saveCaption;
    bool textEditable;
};

// Indexed by EditMode - 1: add, modify, delete. Delete makes the text read-only.
const ModeLook modeLooks[] = {
    {"Help MESSAGES FORM  -  Add Records", "&Save", true},
    {"Help MESSAGES FORM  -  Modify Records", "Save &Changes", true},
    {"Help MESSAGES FORM  -  Delete Records", "&Delete", false},
};

} // namespace

HelpFrm::HelpFrm(Kov1State& state, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs), logic_(state, dialogs),
      Frame1(named(new QGroupBox(QStringLiteral("Select Mode"), this), "Frame1")),
      AddOpt(named(new QRadioButton(QStringLiteral("Add Records"), Frame1), "AddOpt")),
      ModifyOpt(named(new QRadioButton(QStringLiteral("Modify Records"), Frame1), "ModifyOpt")),
      DeleteOpt(named(new QRadioButton(QStringLiteral("Delete Records"), Frame1), "DeleteOpt")),
      OK(named(new QPushButton(QStringLiteral("&OK"), this), "OK")),
      MainMenu(named(new QPushButton(QStringLiteral("&MainMenu"), this), "MainMenu")),
      Label6(named(new QLabel(this), "Label6")), Label1(namedLabel("Label1", QStringLiteral("Help Code:"), this)),
      HelpN(named(new QComboBox(this), "HelpN")), Label2(namedLabel("Label2", QStringLiteral("Title:"), this)),
      HText(named(new QPlainTextEdit(this), "HText")), Save(named(new QPushButton(this), "Save")),
      ClearData(named(new QPushButton(QStringLiteral("&Clear Data"), this), "ClearData")),
      Mode(named(new QPushButton(QStringLiteral("&Select Mode"), this), "Mode")),
      Message(named(new QLabel(this), "Message"))
{
    setWindowTitle(QStringLiteral("Help Form"));
    auto* options = new QVBoxLayout(Frame1);
    for (QRadioButton* option : {AddOpt, ModifyOpt, DeleteOpt})
        options->addWidget(option);
    // Editable, with no insertion and no completer, so typed codes never join the list.
    HelpN->setEditable(true);
    HelpN->setInsertPolicy(QComboBox::NoInsert);
    HelpN->setCompleter(nullptr);
    HelpN->installEventFilter(this);
    HText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label6->setAlignment(Qt::AlignCenter);
    Message->setAlignment(Qt::AlignCenter);
    for (QPushButton* b : {Save, ClearData, Mode, MainMenu, OK})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label6, 0, 0, 1, 2);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(HelpN, 1, 1);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(HText, 2, 1);
    grid->addWidget(Frame1, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Save, ClearData, Mode, MainMenu, OK})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->addWidget(Message, 5, 0, 1, 2);

    // Typing and picking are told apart: a pick is a look-up alone.
    connect(HelpN->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { numberTyped(text); });
    // activated fires only for a pick from the list, not for typing.
    connect(HelpN, &QComboBox::activated, this, [this] { LookUpHelpNo(); });
    connect(OK, &QPushButton::clicked, this, [this] { chooseMode(); });
    connect(Mode, &QPushButton::clicked, this, [this] { showEntryLayout(false); });
    connect(Save, &QPushButton::clicked, this, [this] { SaveHelpMessage(); });
    connect(ClearData, &QPushButton::clicked, this, [this] { ClearHelpFields(1); });
    connect(MainMenu, &QPushButton::clicked, this, [this] {
        hide();
        accept();
    });

    CentreForm(*this);
    QStringList numbers;
    // Signals are blocked while the codes are added, so filling the list triggers no look-up. The
    // edit text is then emptied.
    if (guarded(dialogs_, [&] { numbers = logic_.load(); })) {
        const QSignalBlocker quiet(HelpN);
        HelpN->addItems(numbers);
        HelpN->setEditText(QString());
    }
    // The mode title stays hidden until a mode is chosen.
    Label6->hide();
    showEntryLayout(false);
}

void HelpFrm::showEntryLayout(bool entry)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Save, ClearData, Mode, Label1, Label2, Message, HelpN, HText})
        w->setVisible(entry);
    Frame1->setVisible(!entry);
    OK->setVisible(!entry);
}

void HelpFrm::chooseMode()
{
    // With no option checked, EditMode keeps whatever value it had. The title, caption and
    // read-only setting change only for modes 1 to 3, yet the entry layout is shown in every case.
    if (AddOpt->isChecked())
        state_.EditMode = 1;
    else if (ModifyOpt->isChecked())
        state_.EditMode = 2;
    else if (DeleteOpt->isChecked())
        state_.EditMode = 3;
    Label6->show();
    if (state_.EditMode >= 1 && state_.EditMode <= 3) {
        const ModeLook& look = modeLooks[state_.EditMode - 1];
        Label6->setText(QString::fromLatin1(look.title));
        Save->setText(QString::fromLatin1(look.saveCaption));
        HText->setReadOnly(!look.textEditable);
    }
    showEntryLayout(true);
    HelpN->setFocus();
}

bool HelpFrm::buttonActive() const
{
    // True when the focus is on a command button; the look-up, save, follow-up and clear steps use
    // it to leave the focus alone.
    return isCommandButton(focusWidget());
}

void HelpFrm::numberTyped(const QString& text)
{
    // In Modify and Delete a number is picked from the list, never typed.
    if (!text.isEmpty() && state_.EditMode >= 2)
        ClearHelpFields(2);
    // The look-up runs once the box holds exactly two characters. For example, in add mode, typing
    // "1" and then "2" looks up "12".
    if (HelpN->currentText().size() == 2) {
        LookUpHelpNo();
        followUp();
    }
}

void HelpFrm::LookUpHelpNo()
{
    std::optional<QString> found;
    if (!guarded(dialogs_, [&] { found = logic_.lookUp(HelpN->currentText(), buttonActive()); }))
        return;
    // A found message replaces the text; nullopt leaves the text as it was.
    if (found)
        HText->setPlainText(*found);
}

void HelpFrm::followUp()
{
    // With a command button focused, the focus stays where the person put it.
    if (buttonActive())
        return;
    if (!state_.KeyIsValid) {
        HelpN->setFocus();
    } else if (state_.EditMode == 3) {
        SaveHelpMessage();
    } else {
        HText->setFocus();
    }
}

void HelpFrm::SaveHelpMessage()
{
    HelpMaintenance::SaveOutcome outcome;
    if (!guarded(dialogs_, [&] { outcome = logic_.save(HelpN->currentText(), HText->toPlainText(), buttonActive()); }))
        return;
    // The outcome may move the focus to the code, to the text, or nowhere.
    if (outcome.focus == HelpMaintenance::SaveOutcome::Focus::Number)
        HelpN->setFocus();
    else if (outcome.focus == HelpMaintenance::SaveOutcome::Focus::Text)
        HText->setFocus();
    // A status means the save went through: it is shown, and the code and text are emptied for the
    // next entry.
    if (outcome.status) {
        Message->setText(*outcome.status);
        ClearHelpFields(1);
    }
}

void HelpFrm::ClearHelpFields(int clearCode)
{
    // Any clearCode above zero, 2 included, empties the code box. KeyIsValid is always reset, so
    // the next save needs a new look-up.
    if (clearCode > 0)
        HelpN->setEditText(QString());
    HText->clear();
    state_.KeyIsValid = false;
    if (!buttonActive() && clearCode != 2)
        HelpN->setFocus();
}

bool HelpFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == HelpN) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter runs the look-up and its follow-up and is consumed, so the combo does nothing
            // more with it.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                LookUpHelpNo();
                followUp();
                return true;
            }
        } else if (isFocusLeaving(event) && !HelpN->currentText().isEmpty()) {
            LookUpHelpNo();
            followUp();
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace talvern
