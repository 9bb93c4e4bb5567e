/*
 * The dialog that backup, restore and packing share. databaseFileLook(job) supplies its object
 * name, caption, destination caption and OK name. DatabaseFileTask does the work and reaches back
 * into the form through the DatabaseFileControls overrides here, to read and set box text, show
 * the message line and move the focus. A request to open a file dialog is queued so it runs after
 * the event that asked for it. Requests that arrive while one is waiting are merged into that one.
 */
#include "DatabaseFileForm.h"
#include "core/forms/CentreForm.h"
#include "core/forms/NamedControl.h"
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvern {

namespace {

void colour(QWidget* w, QPalette::ColorRole role, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// Makes a named push button whose auto-default is off.
QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = named(new QPushButton(caption, parent), name);
    // Enter in a box must not run "&OK" behind the person's back.
    b->setAutoDefault(false);
    return b;
}

} // namespace

DatabaseFileForm::DatabaseFileForm(DatabaseFileJob job, Kov1State& state, Dialogs& dialogs, Cursor& cursor,
                                   const Clock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      task_(job, state, dialogs, cursor, clock, *this)
{
    const DatabaseFileLook& look = databaseFileLook(job);
    setObjectName(QLatin1String(look.formName));
    setWindowTitle(look.caption);
    colour(this, QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    setAutoFillBackground(true);
    // task_.load() comes after buildControls: the boxes the task reaches through boxText and
    // setBoxText exist only from then on.
    buildControls(look);
    task_.load();
    // Enabled once the window is active.
    SourceName->setEnabled(false);
    DestinationName->setEnabled(false);
    // The form keeps the size its contents need, growing as a message takes a second line.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    CentreForm(*this);
}

DatabaseFileForm::~DatabaseFileForm() = default;

void DatabaseFileForm::buildControls(const DatabaseFileLook& look)
{
    Label1 = named(new QLabel(QStringLiteral("Source Database "), this), "Label1");
    colour(Label1, QPalette::WindowText, Qt::blue);
    SourceName = named(new QLineEdit(this), "SourceName");
    Label2 = named(new QLabel(look.destinationCaption, this), "Label2");
    colour(Label2, QPalette::WindowText, Qt::red);
    DestinationName = named(new QLineEdit(this), "DestinationName");
    for (QLineEdit* b : {SourceName, DestinationName}) {
        b->setMinimumWidth(480);
        b->installEventFilter(this);
    }
    okButton_ = button(this, look.okName, QStringLiteral("&OK"));
    PrevScrn = button(this, "PrevScrn", QStringLiteral("&Prev Screen"));
    MainMenu = button(this, "MainMenu", QStringLiteral("&Main Menu"));
    UpdateMessage = named(new QLabel(this), "UpdateMessage");
    UpdateMessage->setAlignment(Qt::AlignCenter);
    // Packing's message stays on one line; the other jobs' messages wrap.
    UpdateMessage->setWordWrap(task_.job() != DatabaseFileJob::Pack);
    colour(UpdateMessage, QPalette::WindowText, Qt::magenta);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {okButton_, PrevScrn, MainMenu})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, SourceName, Label2, DestinationName})
        layout->addWidget(w);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    layout->addWidget(UpdateMessage);

    setTabOrder(SourceName, DestinationName);
    setTabOrder(DestinationName, okButton_);
    setTabOrder(okButton_, PrevScrn);
    setTabOrder(PrevScrn, MainMenu);

    // "&OK" hands the whole job to the task.
    connect(okButton_, &QPushButton::clicked, this, [this] { task_.ok(); });
    // The main window's data-input group is never hidden, so "&Main Menu" returns as "&Prev Screen" does.
    connect(PrevScrn, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(MainMenu, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

// Each time the form is shown, the focus goes to "&OK" rather than a box, so no file dialog opens
// by itself.
void DatabaseFileForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    okButton_->setFocus(Qt::ActiveWindowFocusReason);
}

bool DatabaseFileForm::event(QEvent* e)
{
    // Each activation enables both boxes, including the first one after the form opens.
    if (e->type() == QEvent::WindowActivate) {
        SourceName->setEnabled(true);
        DestinationName->setEnabled(true);
    }
    return QDialog::event(e);
}

// A mouse click on a box without the focus brings a FocusIn with MouseFocusReason and then the
// press. The flag lets that press pass, so one click opens one dialog. A click on a box that
// already has the focus brings only the press, which opens the dialog.
bool DatabaseFileForm::eventFilter(QObject* watched, QEvent* e)
{
    // which is worked out before the test on the line below, but is used only for the two boxes.
    const FileBox which = watched == SourceName ? FileBox::Source : FileBox::Destination;
    if (watched != SourceName && watched != DestinationName)
        return QDialog::eventFilter(watched, e);
    bool& byPress = focusedByPress_[static_cast<int>(which) - 1];
    if (e->type() == QEvent::FocusIn) {
        switch (static_cast<QFocusEvent*>(e)->reason()) {
        case Qt::MouseFocusReason:
            byPress = true;  // the press that follows has opened the dialog already
            askForDialog(which);
            break;
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::OtherFocusReason:
            askForDialog(which);
            break;
        default:  // the window active again after a dialog, a pop-up or a shortcut: no dialog
            break;
        }
    } else if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (byPress)
            byPress = false;
        else
            askForDialog(which);
    }
    return QDialog::eventFilter(watched, e);
}

void DatabaseFileForm::askForDialog(FileBox which)
{
    // While a request waits in the queue, further requests are dropped.
    if (dialogAsked_)
        return;
    dialogAsked_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, which] {
            // The flag is cleared before the dialog opens, and the box is tested again at that
            // moment, since it may be disabled by then.
            dialogAsked_ = false;
            if (box(which)->isEnabled())
                task_.browse(which);
        },
        Qt::QueuedConnection);
}

QLineEdit* DatabaseFileForm::box(FileBox which) const
{
    return which == FileBox::Source ? SourceName : DestinationName;
}

QString DatabaseFileForm::boxText(FileBox which) const { return box(which)->text(); }

void DatabaseFileForm::setBoxText(FileBox which, const QString& text) { box(which)->setText(text); }

void DatabaseFileForm::setUpdateMessage(const QString& text)
{
    UpdateMessage->setText(text);
    // Activating the layout now lets the fixed-size form grow at once when the message needs a
    // second line.
    layout()->activate();
    // On screen before the work starts: the work holds the one thread until it ends.
    UpdateMessage->repaint();
}

void DatabaseFileForm::focusBox(FileBox which)
{
    // A box that already has the focus gets no FocusIn, so the dialog is asked for directly.
    // Otherwise setFocus with OtherFocusReason reaches eventFilter, which asks for it.
    QLineEdit* b = box(which);
    if (b->hasFocus())
        askForDialog(which);
    else
        b->setFocus(Qt::OtherFocusReason);
}

} // namespace talvern
