/*
 * Builds the main window from HubTable's menu, frame and picture entries, wiring each one to run()
 * with its control name. run() checks access rights and stamps the task's start. It then
 * dispatches the item through perform() to the form opener, dialogs or the printer, and logs
 * completion. Errors become messages unless the item ignores them. A floating list, List1, pops up
 * below a picture, and the event filter hides it on presses elsewhere and picks an entry on Enter.
 * ending_, set once by endProgram, stops all later tasks. load() runs after the menus and pictures
 * exist, because access rights disable them by name.
 */
#include "MainForm.h"
#include "ApplyAccessRights.h"
#include "HubPictures.h"
#include "ShowHelpMessages.h"
#include "core/AccessRights.h"
#include "core/AlteredResults.h"
#include "core/HubTable.h"
#include "core/SessionLine.h"
#include "core/TaskStamp.h"
#include "core/db/DbError.h"
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cmath>

namespace talvern {

namespace {

int twipsToPixels(int twips, int dpi)
{
    // A twip is 1/1440 of an inch: 2880 twips at 96 dpi gives 192 pixels.
    return static_cast<int>(std::lround(twips * static_cast<double>(dpi) / 1440.0));
}

// "Image0_1" -> "Label0_1", "Image4" -> "Label4".
QString labelName(const QString& picture)
{
    // mid(5) drops the five letters of "Image".
    return QStringLiteral("Label") + picture.mid(5);
}

} // namespace

MainForm::MainForm(MainFormServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      s_(std::move(services))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("NEW TALVERN PACKAGE (JANUARY-DECEMBER), Tenuro Kesande University, Kelo-Vun"));
    buildMenus();
    buildPictures();
    load();
}

void MainForm::buildMenus()
{
    db::HashMap<QString, QMenu*> menus;
    for (const MenuEntry& m : HubTable::menus()) {
        // A parent is found only if an earlier entry created it; an entry whose parent has not
        // appeared yet goes on the menu bar.
        QMenu* parentMenu = db::valueOr(menus, m.parent);
        QAction* a = nullptr;
        if (m.submenu) {
            QMenu* sub = parentMenu ? parentMenu->addMenu(m.caption) : menuBar()->addMenu(m.caption);
            sub->setObjectName(m.control);
            // The submenu is recorded so that later entries can name it as their parent.
            menus.insert_or_assign(m.control, sub);
            a = sub->menuAction();
            // Opening a submenu of the File, Data or Reports menu is a task of its own.
            if (HubTable::find(m.control))
                connect(sub, &QMenu::aboutToShow, this, [this, c = m.control] { run(c); });
        } else {
            a = parentMenu ? parentMenu->addAction(m.caption) : menuBar()->addAction(m.caption);
            connect(a, &QAction::triggered, this, [this, c = m.control] { run(c); });
        }
        a->setObjectName(m.control);
        // action() looks menu items up here by control name; a repeated name keeps the last
        // action.
        actions_.insert_or_assign(m.control, a);
    }
}

void MainForm::buildPictures()
{
    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("Centre"));
    auto* Frame4 = new QFrame;
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setFrameShape(QFrame::Box);
    // The frames are filtered so that a press on them hides List1 (see eventFilter).
    Frame4->installEventFilter(this);
    auto* frameRow = new QHBoxLayout(Frame4);
    frameRow->setSpacing(24);
    frameRow->setContentsMargins(24, 24, 24, 24);

    db::HashMap<QString, QGridLayout*> grids;
    for (const auto& [name, caption] : HubTable::frames()) {
        auto* frame = new QGroupBox(caption);
        frame->setObjectName(name);
        frame->installEventFilter(this);
        auto* grid = new QGridLayout(frame);
        grid->setVerticalSpacing(10);
        grid->setColumnStretch(1, 1);
        grids.insert_or_assign(name, grid);
        frameRow->addWidget(frame, 0, Qt::AlignTop);
    }

    auto* exitRow = new QHBoxLayout;
    for (const PictureEntry& p : HubTable::pictures()) {
        auto* picture = new PictureBox(p.control);
        auto* label = new QLabel(p.label);
        label->setObjectName(labelName(p.control));
        connect(picture, &PictureBox::clicked, this, [this, c = p.control] { run(c); });
        // A picture whose frame the table does not list goes into the bottom row, each preceded by
        // a stretch.
        if (QGridLayout* grid = db::valueOr(grids, p.frame)) {
            const int row = grid->rowCount();
            grid->addWidget(picture, row, 0);
            grid->addWidget(label, row, 1);
        } else {
            exitRow->addStretch();
            exitRow->addWidget(picture);
            exitRow->addWidget(label);
        }
    }

    auto* layout = new QVBoxLayout(central);
    // The 1:2 stretches put a third of the spare height above the frames and two thirds below
    // them.
    layout->addStretch(1);
    layout->addWidget(Frame4, 0, Qt::AlignHCenter);
    layout->addLayout(exitRow);
    layout->addStretch(2);
    setCentralWidget(central);

    // The pop-up list floats over the window, below the picture that filled it.
    List1 = new QListWidget(central);
    List1->setObjectName(QStringLiteral("List1"));
    // The padding that carries each item's digit runs past the list's edge, out of sight.
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setTextElideMode(Qt::ElideNone);
    List1->hide();
    // The filter lets Enter in the list act as a click.
    List1->installEventFilter(this);
    connect(List1, &QListWidget::itemClicked, this, &MainForm::listClicked);
}

void MainForm::load()
{
    Kov1State& state = s_.task.state;
    // NewLine is set before the warning text is built, because that text uses it.
    state.NewLine = QStringLiteral("\r\n");
    alteredResultsWarning_ = AlteredResults::AlteredResultsWarning(state.NewLine);
    try {
        // A failure to read the flag is shown as a message, and loading carries on.
        if (AlteredResults::flaggedIn(state.MainDbPath))
            s_.task.dialogs.ask(Message{alteredResultsWarning_, QStringLiteral("ATTENTION"), MessageButtons::Ok,
                                   MessageIcon::Exclamation});
    } catch (const db::DbError& e) {
        s_.task.dialogs.inform(e.message());
    }
    state.ReportFontName = QStringLiteral("Courier New");
    ApplyAccessRights(*this, state, s_.task.dialogs);
    auto* session = new QLabel(SessionLine(state), statusBar());
    session->setObjectName(QStringLiteral("SessionLine"));
    statusBar()->addWidget(session, 1);
    TaskLine = new QLabel(statusBar());
    TaskLine->setObjectName(QStringLiteral("TaskLine"));
    statusBar()->addWidget(TaskLine);
    statusBar()->setSizeGripEnabled(false);
}

void MainForm::run(const QString& control)
{
    const HubItem* item = HubTable::find(control);
    // Once the program is ending, no task runs.
    if (!item || ending_)
        return;
    if (control.startsWith(u"Image0_"))
        List1->hide();
    // The last task's ending must not stand beside this one.
    TaskLine->clear();
    Kov1State& state = s_.task.state;
    // A denied task returns before any start stamp is written.
    if (AccessRights::deniesControl(state, control, item->taskCode))
        return;
    try {
        if (item->stamps)
            stampTaskStart(state, s_.task.clock);
        // When a system-login-only task is not allowed, it is skipped but the stamp and completion
        // steps around it still run.
        const bool allowed = !item->systemLoginOnly || state.isSystemLogin();
        if (allowed) {
            if (!item->taskCode.isEmpty())
                state.CurrentTaskCode = item->taskCode;
            perform(*item);
        }
        // A task that ended the program (Exit, Printer Setup) writes no completion log.
        if (ending_)
            return;
        if (item->stamps && readyToLog(state))
            LogTaskCompletion(state, s_.task.clock);
    } catch (const db::DbError& e) {
        if (!item->ignoresErrors)
            s_.task.dialogs.inform(e.message());
    } catch (const std::exception& e) {
        if (!item->ignoresErrors)
            s_.task.dialogs.inform(QString::fromLocal8Bit(e.what()));
    }
}

void MainForm::perform(const HubItem& item)
{
    switch (item.action) {
    case HubAction::Nothing:
        return;
    case HubAction::SetPrinterFont:
        SetPrinterFont();
        return;
    case HubAction::PrinterSetup:
        printerSetup();
        return;
    case HubAction::OpenForm:
    case HubAction::TrialBalance:
        // The opener shows the form modally, so this returns only after the form closes.
        s_.forms.open(TaskRequest{item.form, item.caption, item.argument}, context());
        return;
    case HubAction::Help:
        ShowHelpMessages(context(), QStringLiteral("Student Profile"), {1});
        return;
    case HubAction::Exit:
        exitProgram();
        return;
    case HubAction::PopupList:
        showPopupList(item.control);
        return;
    case HubAction::Processing:
        processing();
        return;
    }
}

void MainForm::listClicked()
{
    // With nothing selected nothing runs: reading it as item 0 would run a task the list may not offer.
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (selected.isEmpty())
        return;
    // pickType_ was set by the showPopupList call that filled the list.
    run(HubTable::listControl(pickType_, HubTable::digitOf(selected.last()->text())));
}

void MainForm::showPopupList(const QString& picture)
{
    const PopupList* list = HubTable::popupFor(picture);
    // The picture is found by object name, which PictureBox sets to its control name.
    QWidget* pictureBox = findChild<QWidget*>(picture);
    if (!list || !pictureBox)
        return;
    pickType_ = list->pickType;
    List1->clear();
    List1->addItems(HubTable::popupTexts(*list, s_.task.state));
    List1->resize(twipsToPixels(list->widthTwips, logicalDpiX()), twipsToPixels(list->heightTwips, logicalDpiY()));
    // The list's top-left corner is placed at the picture's bottom-left, in the central widget's
    // coordinates.
    List1->move(pictureBox->mapTo(centralWidget(), QPoint(0, pictureBox->height())));
    if (List1->count() > 0) {
        List1->show();
        List1->raise();
    } else if (QAction* a = action(list->menuItemWhenEmpty)) {
        a->setEnabled(false);
    }
}

void MainForm::processing()
{
    List1->clear();
    List1->show();
    List1->raise();
    if (QAction* a = action(QStringLiteral("Data_2")))
        a->setEnabled(true);
}

void MainForm::SetPrinterFont()
{
    Kov1State& state = s_.task.state;
    PrinterDevice& printer = s_.task.printer;
    state.EditMode = 2;
    const std::optional<FontChoice> chosen =
        s_.task.dialogs.chooseFont(FontChoice{printer.fontName(), printer.fontSize(), printer.fontBold(), printer.fontItalic()},
                              QStringLiteral("Font Settings"));
    if (!chosen)
        return;
    printer.setFontName(chosen->name);
    printer.setFontSize(chosen->size);
    state.ReportFontName = chosen->name;
    // The size is rounded half away from zero, so 10.5 becomes 11.
    state.ReportFontSize = static_cast<std::int16_t>(std::lround(chosen->size));
    printer.setFontBold(chosen->bold);
    printer.setFontItalic(chosen->italic);
}

void MainForm::printerSetup()
{
    // Either callback may be unset: the current printer then reads as "", and a chosen printer is
    // not kept.
    const QString current = s_.currentPrinter ? s_.currentPrinter() : QString();
    if (const std::optional<QString> chosen = s_.task.dialogs.choosePrinter(current); chosen && s_.keepPrinter)
        s_.keepPrinter(*chosen);
    // The program ends whether or not a printer was chosen.
    s_.task.dialogs.inform(QStringLiteral("Please, restart package to activate Printer Setup"));
    endProgram();
}

void MainForm::exitProgram()
{
    endProgram();
}

void MainForm::endProgram()
{
    // The guard makes a second call do nothing, so endProgram and its callback run once.
    if (ending_)
        return;
    ending_ = true;
    hide();
    if (s_.task.endProgram)
        s_.task.endProgram();
}

TaskContext MainForm::context()
{
    // The callbacks capture this form, so the context must not outlive it.
    return TaskContext{s_.task.state, s_.task.dialogs, s_.task.clock, s_.task.cursor, s_.task.printer,
                       [this] { endProgram(); }, this, [this](const QString& line) { TaskLine->setText(line); }};
}

QAction* MainForm::action(const QString& control) const
{
    return db::valueOr(actions_, control);
}

void MainForm::closeEvent(QCloseEvent* event)
{
    // Closing the window is leaving the program, as "&Exit" is.
    event->accept();
    endProgram();
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1) {
        // On the list, Enter runs the selected entry and is consumed; other keys pass on.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                listClicked();
                return true;
            }
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        // A press on any other watched object hides the list, and the press is still passed on.
        List1->hide();
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace talvern
