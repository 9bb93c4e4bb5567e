/*
 * Edits the single system-variables record stored in state_.MainDbPath. Every text field is a line
 * edit kept in boxes_ under its field name, and the first four flags are check boxes read and
 * written in the order of SystemVariables::flagFields. showRecord reads the record into record_
 * once, from the constructor. leave() then builds an edited copy, checks it, stores it and only
 * then adopts it. Check5 is the exception: it writes straight into record_ when clicked, so its
 * value reaches the store through that copy. The archive box can only be filled through
 * BrowseArchiveDatabase, which eventFilter opens.
 */
#include "SysStrucForm.h"
#include "core/CheckRegionalSettings.h"
#include "core/db/DbError.h"
#include "core/forms/CentreForm.h"
#include "core/forms/NamedControl.h"
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvern {

namespace {

// One captioned text box. field is both the box's object name and its key in boxes_; a maxLength
// of 0 leaves the box's default length in place.
struct BoxRow {
    const char* field;
    const char* caption;
    int maxLength;  // 0: the field's own size
};

// Top to bottom on the left, then the lower part.
const BoxRow upperRows[] = {
    {"CompanyName_Sv", "Name Of Company:", 0},
    {"CurrentSession_Sv", "Current Session( yyyy):", 0},
    {"CurrentSemester_Sv", "Current Semester(1-Harm, 2-Rain):", 0},
    {"ArcDbDir_Sv", "Archive Database:", 0},
    {"NoOfInteger_Sv", "Min. No of Ingeter characters in Password:", 0},
    {"NoOfNonInteger_Sv", "Min. No of Non-Ingeter characters. in Password:", 0},
    {"NoOfCharsInRegNo_Sv", "No of Chars. in Reg. No.", 0},
    {"Sp_Sv", "Sp:", 8},
};
// These rows go below the User Code row and share the grid's first two columns with upperRows.
const BoxRow lowerRows[] = {
    {"NoOfCharsInCourseCode_Sv", "No of Course Code Characters", 3},
    {"NoSemCoursesCol_Sv", "No of Cols. for Semester Courses", 3},
    {"NoOutCoursesCol_Sv", "No of Cols. for Outanding Courses", 3},
    {"ChangeResultTag_Sv", "Result Change Tag", 3},
};

// Decides whether an event on the archive box opens the file dialog: any mouse press does, and so
// does any key except Tab and Backtab. Typing a letter, for example, opens the dialog instead of
// editing the box.
bool opensArchiveDialog(const QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    // Tab still moves on through the form.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key != Qt::Key_Tab && key != Qt::Key_Backtab;
}

} // namespace

// CustomizeWindowHint together with only WindowTitleHint gives a title bar without the usual
// window buttons.
SysStrucForm::SysStrucForm(Kov1State& state, Dialogs& dialogs, const Clock& clock, EndProgram endProgram,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state), dialogs_(dialogs),
      clock_(clock), endProgram_(std::move(endProgram)),
      UserCode_Sv(named(new QLineEdit(this), "UserCode_Sv")),
      Check1(named(new QCheckBox(QStringLiteral("Separator"), this), "Check1")),
      Check2(named(new QCheckBox(QStringLiteral("AppendDeptTitle"), this), "Check2")),
      Check3(named(new QCheckBox(QStringLiteral("Off - Faculty,  On - School "), this), "Check3")),
      Check4(named(new QCheckBox(QStringLiteral("System(Off - Faculty/School,  On - College"), this), "Check4")),
      Check5(named(new QCheckBox(QStringLiteral("ActivateChangeResultTag"), this), "Check5")),
      MainMenu(named(new QPushButton(QStringLiteral("&Previous Screen"), this), "MainMenu"))
{
    setWindowTitle(QStringLiteral("System Variable Table"));
    auto* grid = new QGridLayout(this);
    auto* title = namedLabel("Label1", QStringLiteral("System Variables Declaration Form"), this);
    QFont underlined = title->font();
    underlined.setUnderline(true);
    underlined.setBold(true);
    title->setFont(underlined);
    title->setAlignment(Qt::AlignCenter);
    grid->addWidget(title, 0, 0, 1, 3);

    // Creates the box and registers it in boxes_, which box(), showRecord and leave all use. The
    // buddy link lets the caption hand focus to its box.
    auto addRow = [&](const BoxRow& row, int at) {
        auto* edit = named(new QLineEdit(this), row.field);
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        boxes_.insert(QString::fromLatin1(row.field), edit);
        auto* caption = new QLabel(QString::fromLatin1(row.caption), this);
        caption->setBuddy(edit);
        grid->addWidget(caption, at, 0);
        grid->addWidget(edit, at, 1);
    };
    // Grid rows: the title is row 0 and the upper rows take rows 1 to 8. User Code goes in row 9,
    // the lower rows in 10 to 13, Check5 in 14 and the button in 15.
    int at = 1;
    for (const BoxRow& row : upperRows)
        addRow(row, at++);
    grid->addWidget(new QLabel(QStringLiteral("User Code:"), this), at, 0);
    grid->addWidget(UserCode_Sv, at++, 1);
    // The four flag boxes sit in column 2, beside the first four upper rows.
    const int checksAt = 1;
    int c = checksAt;
    for (QCheckBox* check : flagChecks())
        grid->addWidget(check, c++, 2);
    for (const BoxRow& row : lowerRows)
        addRow(row, at++);
    grid->addWidget(Check5, at++, 1);
    grid->addWidget(MainMenu, at, 0, 1, 3, Qt::AlignHCenter);
    // Without this, Enter in any box could press the only button and store the record.
    MainMenu->setAutoDefault(false);

    // The stored code is never shown: the box starts empty and what is typed replaces it.
    box("Sp_Sv")->setEchoMode(QLineEdit::Password);
    UserCode_Sv->setMaxLength(3);
    UserCode_Sv->setReadOnly(true);
    box("NoOfCharsInCourseCode_Sv")->setReadOnly(true);
    // The archive path is set through the file dialog only.
    box("ArcDbDir_Sv")->setReadOnly(true);
    box("ArcDbDir_Sv")->installEventFilter(this);

    // clicked fires only on user clicks, so the setChecked calls in showRecord never write back
    // into record_.
    connect(Check5, &QCheckBox::clicked, this, [this](bool ticked) {
        record_.setField(QStringLiteral("ActivateChangeResultTag_Sv"), SystemVariables::flagValue(ticked));
    });
    connect(MainMenu, &QPushButton::clicked, this, [this] { leave(); });

    CentreForm(*this);
    showRecord();
}

// After a failed read, record_ keeps whatever it held before, and readFailed_ makes leave() exit
// without storing. Sp_Sv is always shown empty.
void SysStrucForm::showRecord()
{
    try {
        record_ = SystemVariables::read(state_.MainDbPath);
    } catch (const db::DbError& e) {
        readFailed_ = true;
        dialogs_.inform(e.displayText());
    }
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it)
        it.value()->setText(it.key() == QLatin1String("Sp_Sv") ? QString() : record_.field(it.key()));
    box("CurrentSession_Sv")->setReadOnly(false);
    box("CurrentSemester_Sv")->setReadOnly(false);
    UserCode_Sv->setText(state_.CurrentUserCode);
    const QStringList& flags = SystemVariables::flagFields();
    for (int i = 0; i < flags.size(); ++i)
        flagChecks()[i]->setChecked(SystemVariables::flagTicked(record_.field(flags[i])));
    Check5->setChecked(SystemVariables::activateTicked(record_.field(QStringLiteral("ActivateChangeResultTag_Sv"))));
}

// The dialog starts in AppDir when the box is empty, otherwise in the folder of the current path.
// Because mustExist is false, the dialog may return a name that does not exist; such a name is
// ignored and the box is left unchanged.
void SysStrucForm::BrowseArchiveDatabase()
{
    QLineEdit* archive = box("ArcDbDir_Sv");
    FileDialogRequest request;
    request.title = QStringLiteral("Where is the Student Records Database?");
    request.filter = QStringLiteral("All Files (*.*)|*.*|MS Acess Database files|*.mdb");
    request.firstFilter = 1;
    request.fileName = archive->text();
    request.directory = archive->text().isEmpty() ? state_.AppDir : QFileInfo(archive->text()).absolutePath();
    request.mustExist = false;
    const std::optional<QString> chosen = dialogs_.openFile(request);
    if (chosen && QFileInfo(*chosen).isFile())
        archive->setText(QFileInfo(*chosen).absoluteFilePath());
}

// The password minimums are checked first, and a refusal puts the focus back on the integer box.
// Sp_Sv is left out of the copied fields because its text goes to store() as a separate argument.
void SysStrucForm::leave()
{
    if (readFailed_) {
        // Nothing was read, so nothing is written over the record.
        hide();
        accept();
        return;
    }
    if (const auto error = SystemVariables::passwordMinimumsError(box("NoOfInteger_Sv")->text(),
                                                                  box("NoOfNonInteger_Sv")->text())) {
        dialogs_.inform(*error);
        box("NoOfInteger_Sv")->setFocus();
        return;
    }
    SystemVariables edited = record_;
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it) {
        if (it.key() != QLatin1String("Sp_Sv"))
            edited.setField(it.key(), it.value()->text());
    }
    const QStringList& flags = SystemVariables::flagFields();
    for (int i = 0; i < flags.size(); ++i)
        edited.setField(flags[i], SystemVariables::flagValue(flagChecks()[i]->isChecked()));

    // The main window logs this task when the form returns: its stamp survives the check.
    const std::int32_t startDate = state_.TaskStartDate;
    const QString startTime = state_.TaskStartTime;
    // If the store fails, the report company name is put back to its value from before the
    // regional check.
    const QString previousCompany = state_.ReportCompanyName;
    if (!CheckRegionalSettings(state_, edited.field(QStringLiteral("CompanyName_Sv")), clock_, dialogs_, endProgram_))
        return;
    state_.TaskStartDate = startDate;
    state_.TaskStartTime = startTime;
    try {
        edited.store(state_.MainDbPath, box("Sp_Sv")->text());
    } catch (const db::DbError& e) {
        state_.ReportCompanyName = previousCompany;
        dialogs_.inform(e.displayText());
        return;
    }
    // record_ changes only after a successful store, so after a failed write the form still holds
    // what was read.
    record_ = edited;
    hide();
    accept();
}

// Returning true swallows the press or key, so the read-only box never receives it.
bool SysStrucForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box("ArcDbDir_Sv") && opensArchiveDialog(event)) {
        BrowseArchiveDatabase();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace talvern
