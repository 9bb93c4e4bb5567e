/*
 * A dialog that takes a period, one user or all users from a list, a sort choice, a start page, a
 * count per page and an output, and runs TasksPerformedReport to the printer or into its grid. The
 * form has two pages in a QStackedWidget: the choices, and the grid with "Close" under it.
 * runReport moves to the grid page after a displayed run, and closeDisplay moves back. Each box is
 * checked as the focus leaves it, through eventFilter, and checkedRequest checks them all again
 * before a run. running_ is true only while the report runs; during that time Escape and the close
 * box do nothing.
 */
#include "AuditFrm.h"
#include "core/Kov1.h"
#include "core/db/DbError.h"
#include "core/forms/CentreForm.h"
#include "core/forms/NamedControl.h"
#include "platform/qt/GridView.h"
#include "reference/forms/MaintenanceForm.h"
#include "report/ChosenOutput.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace talvern {

// grid_ is declared before report_, so the report is handed a grid model that already exists. Prt
// and dsp are made without a parent and take the group box as theirs once its layout adds them.
AuditFrm::AuditFrm(Kov1State& state, Dialogs& dialogs, Cursor& cursor, PrinterDevice& printer, const Clock& clock,
                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      state_(state), dialogs_(dialogs), cursor_(cursor), printer_(printer), report_(state, dialogs, cursor, printer, clock, grid_),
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
    // The size is given in twips and turned into pixels by GridView.
    resize(GridView::pixelsFromTwips(8040), GridView::pixelsFromTwips(5730));
    StartDate->setMaxLength(10);
    EndDate->setMaxLength(10);
    StartPageNo->setMaxLength(4);
    NoOnPage->setMaxLength(2);
    // Editable, with no insertion and no completer: typed text never becomes an item, so a user
    // can only be chosen by a pick from the list.
    User->setEditable(true);
    User->setInsertPolicy(QComboBox::NoInsert);
    User->setCompleter(nullptr);
    User->setMinimumContentsLength(30);
    SortByUserName->setLayoutDirection(Qt::RightToLeft);  // the caption stands left of the box
    SortByUserName->setChecked(true);
    Prt->setChecked(true);
    InfoBox->setAlignment(Qt::AlignCenter);
    // With auto-default off, Enter in a box clicks no button.
    for (QPushButton* b : {Ok, MainMenu, Command1})
        b->setAutoDefault(false);

    // The choices and the grid take turns on the form: the grid with "Close" under it, so the way back
    // stays in view at every size of the form.
    pages_ = new QStackedWidget(this);
    auto* choices = new QWidget(pages_);
    auto* grid = new QGridLayout(choices);
    grid->addWidget(new QLabel(QStringLiteral("Period (Date) dd/mm/yyyy:"), choices), 0, 0);
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("From:"), choices));
    dates->addWidget(StartDate);
    dates->addWidget(new QLabel(QStringLiteral("To:"), choices));
    dates->addWidget(EndDate);
    grid->addLayout(dates, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("User:"), choices), 1, 0);
    grid->addWidget(User, 1, 1);
    grid->addWidget(SortByUserName, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Start Print Page No:"), choices), 3, 0);
    grid->addWidget(StartPageNo, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("No of Staff Records/Page:"), choices), 4, 0);
    grid->addWidget(NoOnPage, 4, 1);
    auto* frame = new QGroupBox(QStringLiteral("SelectReport Type"), choices);
    auto* options = new QVBoxLayout(frame);
    options->addWidget(Prt);
    options->addWidget(dsp);
    grid->addWidget(frame, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Ok, MainMenu})
        buttons->addWidget(b);
    grid->addLayout(buttons, 6, 0, 1, 2);
    InfoBox->setWordWrap(true);
    InfoBox->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(InfoBox, 7, 0, 1, 2);
    // The empty stretching row below the message keeps the choices at the top as the form grows.
    grid->setRowStretch(8, 1);
    // The choices page is added first and the grid page second, so their indices match ChoicesPage
    // (0) and DisplayPage (1).
    pages_->addWidget(choices);

    auto* shown = new QWidget(pages_);
    auto* display = new QVBoxLayout(shown);
    display->setContentsMargins(0, 0, 0, 0);
    // Both were made as children of the form and move onto the grid page, whose layout holds them.
    MSFlexGrid1->setParent(shown);
    Command1->setParent(shown);
    display->addWidget(MSFlexGrid1, 1);
    display->addWidget(Command1, 0, Qt::AlignHCenter);
    pages_->addWidget(shown);
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addWidget(pages_);
    // Both stay hidden until a displayed run: AfterDisplaying shows them and closeDisplay hides
    // them again.
    MSFlexGrid1->hide();
    Command1->hide();

    // eventFilter sees these boxes losing the focus and runs their checks then, with leaving =
    // true.
    for (QWidget* box : std::initializer_list<QWidget*>{StartDate, EndDate, StartPageNo, NoOnPage})
        box->installEventFilter(this);
    // The same checks run as each key is typed, with leaving = false.
    connect(NoOnPage, &QLineEdit::textEdited, this, [this] { checkItemsPerPage(false); });
    connect(StartPageNo, &QLineEdit::textEdited, this, [this] { checkStartPage(false); });
    // Print allows up to 50 items a page and Display up to 30. For example, with "50" in NoOnPage,
    // a click of Display lowers it to "30".
    connect(Prt, &QRadioButton::clicked, this, [this] { outputChosen(50); });
    connect(dsp, &QRadioButton::clicked, this, [this] { outputChosen(30); });
    // Typing into the box is no choice; a pick from the list is.
    connect(User->lineEdit(), &QLineEdit::textEdited, this, [this] {
        // No message while the state's ClearingFields flag is set.
        if (!state_.ClearingFields)
            dialogs_.inform(QStringLiteral("Select From the list Please"));
    });
    connect(Ok, &QPushButton::clicked, this, [this] { runReport(); });
    connect(Command1, &QPushButton::clicked, this, [this] { closeDisplay(); });
    connect(MainMenu, &QPushButton::clicked, this, [this] { leave(); });

    CentreForm(*this);
    QStringList users;
    // If the list cannot be read, guarded reports it and the combo stays empty, so checkedRequest
    // will refuse every run.
    if (guarded(dialogs_, [&] { users = TasksPerformed::userList(state_.MainDbPath); })) {
        User->addItems(users);
        // No user is chosen at first: index -1 and an empty edit text.
        User->setCurrentIndex(-1);
        User->setEditText(QString());
    }
    NoOnPage->setText(QStringLiteral("50"));
    const QString today = shortDateText(clock.today());
    StartDate->setText(today);
    EndDate->setText(today);
    // Both numbers start at today's, matching the texts set just above.
    startDateNumber_ = endDateNumber_ = TasksPerformed::dateEntry(today)->number;
}

// An empty box is left alone. A bad date shows a message and keeps the focus in the box. A good
// one is rewritten as dateEntry's text, and its number is stored.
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
    // The order is tested only once the other box holds text. The focus goes to the start date
    // whichever box was left.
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

// Only a count that parses as a number and is above the new maximum is lowered. Text that does not
// parse stays as typed.
void AuditFrm::outputChosen(int maxItems)
{
    maxItemsPerPage_ = maxItems;
    bool ok = false;
    const double value = NoOnPage->text().trimmed().toDouble(&ok);
    if (ok && value > maxItems)
        NoOnPage->setText(QString::number(maxItems));
}

// The tests run in order and the first failure shows its message and moves the focus. Blank boxes
// are caught before bad dates, then the order of the dates is checked, then the start page. When
// all pass, the date boxes are rewritten in dateEntry's form and both stored numbers are updated.
std::optional<TasksPerformedReport::Request> AuditFrm::checkedRequest()
{
    // Returns nullopt, so each failed test can return refuse's result directly.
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
    // Ok and "&Previous Screen" stay disabled while a run or its grid is up. After a displayed
    // run, closeDisplay enables them again.
    Ok->setEnabled(!running);
    MainMenu->setEnabled(!running);
}

void AuditFrm::runReport()
{
    const std::optional<TasksPerformedReport::Request> request = checkedRequest();
    if (!request)
        return;
    // On every way out of runReport, an exception's included, running_ goes back to its value
    // here, which is false.
    const QScopedValueRollback running(running_);
    // The report ends its print job and restores the pointer on every way out, an error's too.
    const PrintedJob job(printer_);
    int pagesLaidOut = 0;
    ChosenOutputSteps steps;
    // Answering anything but Yes about landscape returns false, and the run ends without printing.
    steps.BeforePrinting = [this] {
        if (dialogs_.ask(Message{QStringLiteral("Printer Orientation set to Landscape?"),
                                 QStringLiteral("Printer Orientation"), MessageButtons::YesNo, MessageIcon::None})
            != MessageAnswer::Yes)
            return false;
        InfoBox->setText(QStringLiteral("Tasks Performed Report in progress; Please, Stay tuned "));
        return true;
    };
    // Captures pagesLaidOut and job by reference: pagesLaidOut holds what the run lambda below
    // stored, and the text says where the output went and whether an error cut the run short.
    steps.AfterPrinting = [&](const QString& error) {
        InfoBox->setText(printedText(job.output(), pagesLaidOut, !error.isEmpty()));
        setRunning(false);
    };
    steps.AfterDisplaying = [this] {
        pages_->setCurrentIndex(DisplayPage);
        MSFlexGrid1->show();
        Command1->show();
        Command1->setFocus();
    };
    // The run lambda sets running_ only once RunChosenOutput calls it, so the title change, the
    // disabled buttons and the blocked Escape come only with the work itself.
    const std::optional<QString> error = RunChosenOutput(request->mode, steps, [&] {
        setWindowTitle(QStringLiteral("Tasks Performed Report"));
        setRunning(true);
        running_ = true;
        pagesLaidOut = report_.run(*request);
    });
    // Only a non-empty error is shown; the buttons are enabled again first.
    if (error && !error->isEmpty()) {
        setRunning(false);
        dialogs_.inform(*error);
    }
}

// The cases are tried in order, failure first. For example, with no failure and no output, 0 pages
// gives the "no task was performed" line. With start page 5 and 3 pages laid out, it gives "no
// page from the start page on (3 pages laid out)".
QString AuditFrm::printedText(const QString& output, int pagesLaidOut, bool failed)
{
    if (failed)
        return output.isEmpty() ? QStringLiteral("Tasks Performed Report stopped before anything was printed")
                                : QStringLiteral("Tasks Performed Report stopped; what was printed went to ") + output;
    if (!output.isEmpty())
        return QStringLiteral("Tasks Performed Report printed to ") + output;
    if (pagesLaidOut == 0)
        return QStringLiteral("Nothing printed: no task was performed in the period by the chosen users");
    return QStringLiteral("Nothing printed: no page from the start page on (%1 pages laid out)").arg(pagesLaidOut);
}

// Hides the grid model and its view, enables the buttons again, and returns to the choices page.
void AuditFrm::closeDisplay()
{
    grid_.setVisible(false);
    MSFlexGrid1->hide();
    setRunning(false);
    Command1->hide();
    pages_->setCurrentIndex(ChoicesPage);
}

bool AuditFrm::showingReport() const { return pages_->currentIndex() == DisplayPage; }

// If the grid is up, it is closed first, so the form always reopens on its choices.
void AuditFrm::leave()
{
    if (showingReport())
        closeDisplay();
    hide();
    accept();
}

// While a run is going, Escape does nothing.
void AuditFrm::reject()
{
    // Escape steps back: from the grid to the choices, from the choices out of the form.
    if (running_)
        return;
    if (showingReport())
        closeDisplay();
    else
        leave();
}

// The close is always ignored; leave hides and accepts the form itself, and only when no run is
// going.
void AuditFrm::closeEvent(QCloseEvent* event)
{
    // The window's close box is the form's own way out, from the grid as from the choices.
    event->ignore();
    if (!running_)
        leave();
}

// Only focus leaving is acted on; every event is still passed on to QDialog.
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
