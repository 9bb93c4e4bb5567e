#include "AuditFrm.h"
#include "core/Kov1.h"
#include "core/db/DbError.h"
#include "core/forms/CentreForm.h"
#include "core/forms/NamedControl.h"
#include "platform/qt/GridView.h"
#include "reference/forms/MaintenanceForm.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvern {

AuditFrm::AuditFrm(Kov1State& state, Dialogs& dialogs, Cursor& cursor, PrinterDevice& printer, const Clock& clock,
                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state), dialogs_(dialogs),
      cursor_(cursor), report_(state, dialogs, cursor, printer, clock, grid_),
      StartDate(named(new QLineEdit(this), "StartDate")), EndDate(named(new QLineEdit(this), "EndDate")),
      User(named(new QComboBox(this), "User")),
      SortByUserName(named(new QCheckBox(QStringLiteral("Sort by User Names?:"), this), "SortByUserName")),
      StartPageNo(named(new QLineEdit(QStringLiteral("1"), this), "StartPageNo")),
      NoOnPage(named(new QLineEdit(this), "NoOnPage")), Prt(named(new QRadioButton(QStringLiteral("&Print")), "Prt")),
      dsp(named(new QRadioButton(QStringLiteral("&Display")), "dsp")),
      Ok(named(new QPushButton(QStringLiteral("&Ok"), this), "Ok")),
      MainMenu(named(new QPushButton(QStringLiteral("&Previous Screen"), this), "MainMenu")),
      Command1(named(new QPushButton(QStringLiteral("Close"), this), "Command1")),
      InfoBox(named(new QLabel(this), "InfoBox")), MSFlexGrid1(named(new GridView(&grid_, this), "MSFlexGrid1"))
{
    setWindowTitle(QStringLiteral("Tasks Performed Form"));
    resize(GridView::pixelsFromTwips(8040), GridView::pixelsFromTwips(5730));
    StartDate->setMaxLength(10);
    EndDate->setMaxLength(10);
    StartPageNo->setMaxLength(4);
    NoOnPage->setMaxLength(2);
    User->setEditable(true);
    User->setInsertPolicy(QComboBox::NoInsert);
    User->setCompleter(nullptr);
    User->setMinimumContentsLength(30);
    SortByUserName->setLayoutDirection(Qt::RightToLeft);  // the caption stands left of the box
    SortByUserName->setChecked(true);
    Prt->setChecked(true);
    InfoBox->setAlignment(Qt::AlignCenter);
    for (QPushButton* b : {Ok, MainMenu, Command1})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Period (Date) dd/mm/yyyy:"), this), 0, 0);
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("From:"), this));
    dates->addWidget(StartDate);
    dates->addWidget(new QLabel(QStringLiteral("To:"), this));
    dates->addWidget(EndDate);
    grid->addLayout(dates, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("User:"), this), 1, 0);
    grid->addWidget(User, 1, 1);
    grid->addWidget(SortByUserName, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Start Print Page No:"), this), 3, 0);
    grid->addWidget(StartPageNo, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("No of Staff Records/Page:"), this), 4, 0);
    grid->addWidget(NoOnPage, 4, 1);
    auto* frame = new QGroupBox(QStringLiteral("SelectReport Type"), this);
    auto* options = new QVBoxLayout(frame);
    options->addWidget(Prt);
    options->addWidget(dsp);
    grid->addWidget(frame, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Ok, MainMenu, Command1})
        buttons->addWidget(b);
    grid->addLayout(buttons, 6, 0, 1, 2);
    grid->addWidget(InfoBox, 7, 0, 1, 2);
    // The grid covers the form from its top left corner while a report is shown.
    MSFlexGrid1->setGeometry(0, 0, GridView::pixelsFromTwips(7980), GridView::pixelsFromTwips(4830));
    MSFlexGrid1->hide();
    Command1->hide();

    for (QWidget* box : std::initializer_list<QWidget*>{StartDate, EndDate, StartPageNo, NoOnPage})
        box->installEventFilter(this);
    connect(NoOnPage, &QLineEdit::textEdited, this, [this] { checkItemsPerPage(false); });
    connect(StartPageNo, &QLineEdit::textEdited, this, [this] { checkStartPage(false); });
    connect(Prt, &QRadioButton::clicked, this, [this] { outputChosen(50); });
    connect(dsp, &QRadioButton::clicked, this, [this] { outputChosen(30); });
    // Typing into the box is no choice; a pick from the list is.
    connect(User->lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (!state_.ClearingFields)
            dialogs_.inform(QStringLiteral("Select From the list Please"));
    });
    connect(Ok, &QPushButton::clicked, this, [this] { runReport(); });
    connect(Command1, &QPushButton::clicked, this, [this] { closeDisplay(); });
    connect(MainMenu, &QPushButton::clicked, this, [this] {
        hide();
        accept();
    });

    CentreForm(*this);
    QStringList users;
    if (guarded(dialogs_, [&] { users = TasksPerformed::userList(state_.MainDbPath); })) {
        User->addItems(users);
        User->setCurrentIndex(-1);
        User->setEditText(QString());
    }
    NoOnPage->setText(QStringLiteral("50"));
    const QString today = shortDateText(clock.today());
    StartDate->setText(today);
    EndDate->setText(today);
    startDateNumber_ = endDateNumber_ = TasksPerformed::dateEntry(today)->number;
}

void AuditFrm::dateLeft(QLineEdit* box)
{
    if (box->text().isEmpty())
        return;
    const std::optional<TasksPerformed::DateEntry> date = TasksPerformed::dateEntry(box->text());
    if (!date) {
        dialogs_.inform(QStringLiteral("Please, Date not Valid"));
        box->setFocus();
        return;
    }
    box->setText(date->text);
    (box == StartDate ? startDateNumber_ : endDateNumber_) = date->number;
    QLineEdit* other = box == StartDate ? EndDate : StartDate;
    if (!other->text().isEmpty() && startDateNumber_ > endDateNumber_) {
        dialogs_.inform(QStringLiteral("Date Conflict; To Date > From Date"));
        StartDate->setFocus();
    }
}

void AuditFrm::checkItemsPerPage(bool leaving)
{
    if (const auto error = TasksPerformed::itemsPerPageError(NoOnPage->text(), maxItemsPerPage_, leaving)) {
        dialogs_.inform(*error);
        NoOnPage->setFocus();
    }
}

void AuditFrm::checkStartPage(bool leaving)
{
    if (const auto error = TasksPerformed::startPageError(StartPageNo->text(), leaving)) {
        dialogs_.inform(*error);
        StartPageNo->setFocus();
    }
}

void AuditFrm::outputChosen(int maxItems)
{
    maxItemsPerPage_ = maxItems;
    bool ok = false;
    const double value = NoOnPage->text().trimmed().toDouble(&ok);
    if (ok && value > maxItems)
        NoOnPage->setText(QString::number(maxItems));
}

std::optional<TasksPerformedReport::Request> AuditFrm::checkedRequest()
{
    auto refuse = [this](const QString& message, QWidget* focus) {
        dialogs_.inform(message);
        focus->setFocus();
        return std::nullopt;
    };
    if (StartDate->text().isEmpty())
        return refuse(QStringLiteral("Please, Start Date Should not be Blank"), StartDate);
    if (EndDate->text().isEmpty())
        return refuse(QStringLiteral("Please, End Date Should not be Blank"), EndDate);
    if (User->currentText().isEmpty())
        return refuse(QStringLiteral("User Option Should not be Vacant"), User);
    // The run selects by the dates its title shows, checked again here.
    const auto from = TasksPerformed::dateEntry(StartDate->text());
    if (!from)
        return refuse(QStringLiteral("Please, Date not Valid"), StartDate);
    const auto to = TasksPerformed::dateEntry(EndDate->text());
    if (!to)
        return refuse(QStringLiteral("Please, Date not Valid"), EndDate);
    if (from->number > to->number)
        return refuse(QStringLiteral("Date Conflict; To Date > From Date"), StartDate);
    const std::optional<int> startPage = TasksPerformed::startPage(StartPageNo->text());
    if (!startPage)
        return refuse(QStringLiteral("Please, Enter Correct Start Page Number"), StartPageNo);

    StartDate->setText(from->text);
    EndDate->setText(to->text);
    startDateNumber_ = from->number;
    endDateNumber_ = to->number;
    TasksPerformedReport::Request request;
    request.selection.userText = User->currentText();
    request.selection.sortByUserName = SortByUserName->isChecked();
    request.selection.startDate = from->number;
    request.selection.endDate = to->number;
    request.periodText = from->text + QStringLiteral(" - ") + to->text;
    request.startPage = *startPage;
    request.mode = dsp->isChecked() ? ReportOutputMode::Display : ReportOutputMode::Print;
    return request;
}

void AuditFrm::setRunning(bool running)
{
    Ok->setEnabled(!running);
    MainMenu->setEnabled(!running);
}

void AuditFrm::runReport()
{
    const std::optional<TasksPerformedReport::Request> request = checkedRequest();
    if (!request)
        return;
    if (request->mode == ReportOutputMode::Print) {
        if (dialogs_.ask(Message{QStringLiteral("Printer Orientation set to Landscape?"),
                                 QStringLiteral("Printer Orientation"), MessageButtons::YesNo, MessageIcon::None})
            != MessageAnswer::Yes)
            return;
        InfoBox->setText(QStringLiteral("Tasks Performed Report in progress; Please, Stay tuned "));
    }
    setWindowTitle(QStringLiteral("Tasks Performed Report"));
    setRunning(true);
    // The report ends its print job and restores the pointer on every way out, an error's too.
    try {
        report_.run(*request);
    } catch (const db::DbError& e) {
        setRunning(false);
        dialogs_.inform(e.displayText());
        return;
    } catch (const std::exception& e) {
        setRunning(false);
        dialogs_.inform(QString::fromLocal8Bit(e.what()));
        return;
    }
    if (request->mode == ReportOutputMode::Print) {
        setRunning(false);
        return;
    }
    MSFlexGrid1->show();
    MSFlexGrid1->raise();
    Command1->show();
}

void AuditFrm::closeDisplay()
{
    grid_.setVisible(false);
    MSFlexGrid1->hide();
    setRunning(false);
    Command1->hide();
}

bool AuditFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (isFocusLeaving(event)) {
        if (watched == StartDate || watched == EndDate)
            dateLeft(static_cast<QLineEdit*>(watched));
        else if (watched == NoOnPage)
            checkItemsPerPage(true);
        else if (watched == StartPageNo)
            checkStartPage(true);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace talvern
