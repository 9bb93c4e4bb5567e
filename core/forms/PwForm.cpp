/*
 * Builds the login window and hands what the user enters to a Login object. The constructor lays
 * out the controls, fills the year, month and run lists from the clock's date, and fixes the
 * window at its laid-out size. OK, or Return in the old password or the second new password,
 * gathers all seven entries into LoginEntries and calls the login's attempt, whose messages go to
 * Info. Success emits loggedIn and then closes the form, while Cancel hides it and calls the
 * end-program function.
 */
#include "PwForm.h"
#include "CentreForm.h"
#include "NamedControl.h"
#include "core/ProcessPeriod.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvern {

namespace {

// A one-line entry that takes at most maxLength characters; secret ones show masked characters
// instead of the text.
QLineEdit* entry(const char* name, int maxLength, bool secret)
{
    auto* edit = named(new QLineEdit, name);
    edit->setMaxLength(maxLength);
    if (secret)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// Editable so a period can be typed, while NoInsert keeps typed text out of the list; currentText
// then carries what was typed.
QComboBox* periodList(const char* name)
{
    auto* combo = named(new QComboBox, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

} // namespace

// login_ is declared before endProgram_, so login_ is built first and is handed endProgram before
// endProgram_ moves from it.
PwForm::PwForm(Kov1State& state, Dialogs& dialogs, const Clock& clock, Cursor& cursor, QString dataDirectory,
               EndProgram endProgram, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      login_(state, dialogs, clock, cursor, std::move(dataDirectory), endProgram), endProgram_(std::move(endProgram))
{
    setObjectName(QStringLiteral("PwForm"));
    buildControls();
    fillPeriodLists(clock.today());
    adjustSize();
    // The window keeps the size its layout asked for and cannot be resized.
    setFixedSize(size());
    CentreForm(*this);
}

void PwForm::buildControls()
{
    Combo1 = periodList("Combo1");
    Combo2 = periodList("Combo2");
    Combo3 = periodList("Combo3");
    PwSurname = entry("PwSurname", 20, false);
    // The passwords take at most 8 characters and the surname 20.
    OldPw = entry("OldPw", 8, true);
    NewPw1 = entry("NewPw1", 8, true);
    NewPw2 = entry("NewPw2", 8, true);
    PwOk = named(new QPushButton(QStringLiteral("&OK")), "PwOk");
    PwCancel = named(new QPushButton(QStringLiteral("&Cancel")), "PwCancel");
    Info = namedLabel("Info", QString());

    auto* heading = namedLabel("Label5", QStringLiteral("Login Screen"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout(this);
    grid->addWidget(heading, 0, 0, 1, 4);
    grid->addWidget(namedLabel("Label8", QStringLiteral("Process Date:")), 1, 0);
    grid->addWidget(namedLabel("Label6", QStringLiteral("Year")), 1, 1);
    grid->addWidget(Combo1, 1, 2, 1, 2);
    grid->addWidget(namedLabel("Label7", QStringLiteral("Month")), 2, 1);
    grid->addWidget(Combo2, 2, 2, 1, 2);
    grid->addWidget(namedLabel("Label9", QStringLiteral("Run in the Month")), 3, 1);
    grid->addWidget(Combo3, 3, 2, 1, 2);
    grid->addWidget(namedLabel("Label1", QStringLiteral("Surname:")), 4, 0, 1, 2);
    grid->addWidget(PwSurname, 4, 2, 1, 2);
    grid->addWidget(namedLabel("Label2", QStringLiteral("Password:")), 5, 0, 1, 2);
    grid->addWidget(OldPw, 5, 2, 1, 2);
    grid->addWidget(namedLabel("Label3", QStringLiteral("New Password:")), 6, 0, 1, 2);
    grid->addWidget(NewPw1, 6, 2, 1, 2);
    grid->addWidget(namedLabel("Label4", QStringLiteral("Validate New Password:")), 7, 0, 1, 2);
    grid->addWidget(NewPw2, 7, 2, 1, 2);
    grid->addWidget(PwOk, 8, 2);
    grid->addWidget(PwCancel, 8, 3);
    grid->addWidget(Info, 9, 0, 1, 4);

    // Only choosing a month rebuilds the run list, reading the year's text as it stands then; a
    // change of year alone leaves the run list as it was.
    connect(Combo2, &QComboBox::activated, this, &PwForm::rebuildRunList);
    // Return in the surname or the first new password only moves the focus on; Return in the old
    // password or the second new password logs in.
    connect(PwSurname, &QLineEdit::returnPressed, OldPw, [this] { OldPw->setFocus(); });
    connect(NewPw1, &QLineEdit::returnPressed, NewPw2, [this] { NewPw2->setFocus(); });
    connect(OldPw, &QLineEdit::returnPressed, this, &PwForm::attemptLogin);
    connect(NewPw2, &QLineEdit::returnPressed, this, &PwForm::attemptLogin);
    connect(PwOk, &QPushButton::clicked, this, &PwForm::attemptLogin);
    connect(PwCancel, &QPushButton::clicked, this, &PwForm::cancel);
}

void PwForm::fillPeriodLists(const QDate& today)
{
    Combo1->addItems(ProcessPeriod::yearList(today.year()));
    // If yearList does not hold today's year, findText gives -1 and nothing is selected.
    Combo1->setCurrentIndex(Combo1->findText(QString::number(today.year())));
    Combo2->addItems(ProcessPeriod::monthList());
    // Months are chosen by position: in March, month 3, index 2 is selected.
    Combo2->setCurrentIndex(today.month() - 1);
    // At start-up the run list holds the first run only, December included.
    Combo3->setEnabled(false);
    Combo3->clear();
    Combo3->addItem(QStringLiteral("1st Run"));
    Combo3->setCurrentIndex(0);
}

void PwForm::rebuildRunList()
{
    const QStringList runs = ProcessPeriod::runList(Combo1->currentText(), Combo2->currentText());
    Combo3->clear();
    Combo3->addItems(runs);
    Combo3->setCurrentIndex(0);
    // With a single run the list stays disabled on that run; it can be changed only when the month
    // has more than one.
    Combo3->setEnabled(runs.size() > 1);
}

void PwForm::attemptLogin()
{
    const LoginEntries entries{Combo1->currentText(), Combo2->currentText(), Combo3->currentText(),
                               PwSurname->text(),     OldPw->text(),         NewPw1->text(),
                               NewPw2->text()};
    // A failed attempt leaves the form open, with the login's message shown in Info.
    if (!login_.attempt(entries, [this](const QString& text) { Info->setText(text); }))
        return;
    // The splash shows before the login closes, so there is always a window open.
    emit loggedIn();
    close();
}

void PwForm::cancel()
{
    // Hidden before the end-program function runs.
    hide();
    if (endProgram_)
        endProgram_();
}

} // namespace talvern
