/*
 * Shows the tasks one page at a time, with one check box per access level on each row.
 * AccessLevels::PageRows is used both as the number of rows and as the number of levels. logic_
 * supplies each page as AccessRow values through page, after and before. fill copies those values
 * into rows_, pageRows reads them back, and logic_.save receives them and returns the status text.
 * A non-spontaneous show, leaving the start-code box, and paging all reload the grid. Paging first
 * offers to save the current page, and every read goes through reading() so a database error
 * becomes a message box. The start-code filter clears the grid when that box gains focus and loads
 * a page when it loses focus.
 */
#include "TaskAccessFrm.h"
#include "core/db/DbError.h"
#include "core/forms/CentreForm.h"
#include "core/forms/NamedControl.h"
#include "reference/forms/MaintenanceForm.h"
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace talvern {

namespace {

// Index of the bottom grid row, used by fill and by edgeCode when counting from the foot.
constexpr int LastRow = AccessLevels::PageRows - 1;
// Start code used whenever the box is left blank.
const QString StartOfCodes = QStringLiteral("0000");

// The box array of a level: Check1 for level 0 up to Check9 for level 8, Check0 for level 9.
QString boxArray(int level)
{
    // For example, level 8 gives (8 + 1) % 10 = 9, so Check9, and level 9 gives 10 % 10 = 0, so
    // Check0.
    return QStringLiteral("Check") + QString::number((level + 1) % 10);
}

QString indexed(const QString& array, int index)
{
    // For example, "Check3" with index 4 gives "Check3_4".
    return array + u'_' + QString::number(index);
}

} // namespace

// The two option buttons are created without a parent; the Frame1 layout reparents them when they
// are added.
TaskAccessFrm::TaskAccessFrm(Kov1State& state, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state), dialogs_(dialogs),
      logic_(state, dialogs), Option1(named(new QRadioButton(QStringLiteral(">= Initial Serial No")), "Option1")),
      Option2(named(new QRadioButton(QStringLiteral("= Initial Serial No Only")), "Option2")),
      StTaskCode(named(new QLineEdit(this), "StTaskCode")),
      Save(named(new QPushButton(QStringLiteral("&Save"), this), "Save")),
      Prev(named(new QPushButton(QStringLiteral("&Prev Page"), this), "Prev")),
      Next(named(new QPushButton(QStringLiteral("&Next Page"), this), "Next")),
      Clear(named(new QPushButton(QStringLiteral("&Clear"), this), "Clear")),
      PrevScrn(named(new QPushButton(QStringLiteral("&Prev Screen"), this), "PrevScrn")),
      MsgText(named(new QLabel(this), "MsgText"))
{
    setWindowTitle(QStringLiteral("Define Access Levels for Tasks"));
    setStyleSheet(QStringLiteral("QDialog { background-color: rgb(192, 255, 192); } * { font-weight: bold; }"));
    auto* layout = new QVBoxLayout(this);

    auto* Frame1 = named(new QGroupBox(QStringLiteral("Selection Mode"), this), "Frame1");
    auto* modes = new QHBoxLayout(Frame1);
    modes->addWidget(Option1);
    modes->addWidget(Option2);
    Option1->setChecked(true);
    auto* start = new QHBoxLayout;
    start->addWidget(Frame1);
    start->addWidget(namedLabel("Label2", QStringLiteral("Start Task Code:"), this));
    StTaskCode->setMaxLength(4);
    StTaskCode->installEventFilter(this);
    start->addWidget(StTaskCode);
    start->addStretch();
    layout->addLayout(start);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);

    auto* grid = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        QLabel* heading = named(new QLabel(i == 0 ? QStringLiteral("Task Code") : QStringLiteral("Task Title"), this),
                                i == 0 ? "Label1_0" : "Label1_1");
        heading->setStyleSheet(QStringLiteral("text-decoration: underline"));
        grid->addWidget(heading, 1, i);
    }
    // The heading spans every level column, starting at column 2.
    grid->addWidget(namedLabel("Label3", QStringLiteral("Access Levels"), this), 0, 2, 1, AccessLevels::PageRows,
                    Qt::AlignCenter);
    QLabel* Label4 = namedLabel("Label4", QStringLiteral("0   1   2   3   4   5   6   7   8   9"), this);
    Label4->setStyleSheet(QStringLiteral("color: rgb(192, 0, 192)"));
    Label4->hide();  // each digit stands over its own column below
    for (int level = 0; level < AccessLevels::PageRows; ++level) {
        auto* digit = new QLabel(QString::number(level), this);
        digit->setStyleSheet(QStringLiteral("color: rgb(192, 0, 192)"));
        grid->addWidget(digit, 1, 2 + level, Qt::AlignCenter);
    }
    for (int i = 0; i < AccessLevels::PageRows; ++i) {
        PageRow& row = rows_[static_cast<std::size_t>(i)];
        row.TaskCode = new QLabel(this);
        row.TaskCode->setObjectName(indexed(QStringLiteral("TaskCode"), i));
        row.Label5 = new QLabel(this);
        row.Label5->setObjectName(indexed(QStringLiteral("Label5"), i));
        row.Label5->setMinimumWidth(280);
        grid->addWidget(row.TaskCode, 2 + i, 0);
        grid->addWidget(row.Label5, 2 + i, 1);
        for (int level = 0; level < AccessLevels::PageRows; ++level) {
            auto* box = new QCheckBox(this);
            box->setObjectName(indexed(boxArray(level), i));
            // A level column locked by logic_ is disabled on every row from the start; fill can
            // then change this row by row.
            box->setEnabled(!logic_.columnLocked(level));
            row.boxes[static_cast<std::size_t>(level)] = box;
            grid->addWidget(box, 2 + i, 2 + level, Qt::AlignCenter);
        }
    }
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Save, Prev, Next, Clear, PrevScrn}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    MsgText->setAlignment(Qt::AlignCenter);
    layout->addWidget(MsgText);

    connect(Save, &QPushButton::clicked, this, [this] { SaveAccessLevels(); });
    connect(Prev, &QPushButton::clicked, this, [this] { PrevPage(); });
    connect(Next, &QPushButton::clicked, this, [this] { NextPage(); });
    connect(Clear, &QPushButton::clicked, this, [this] { ClearAccessGrid(); });
    connect(PrevScrn, &QPushButton::clicked, this, [this] {
        hide();
        accept();
    });

    CentreForm(*this);
}

// A start code kept from an earlier showing is reused; only a blank box gets StartOfCodes.
void TaskAccessFrm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Once per showing: coming back from a message box is no new showing.
    if (event->spontaneous())
        return;
    ClearAccessGrid();
    if (StTaskCode->text().trimmed().isEmpty())
        StTaskCode->setText(StartOfCodes);
    LoadAccessPage();
    rows_[0].boxes[1]->setFocus();
}

// Blanks every row and resets each box's enabled state to its column lock, undoing the per-task
// locks that fill applied.
void TaskAccessFrm::ClearAccessGrid()
{
    for (PageRow& row : rows_) {
        row.TaskCode->clear();
        row.Label5->clear();
        for (int level = 0; level < AccessLevels::PageRows; ++level) {
            QCheckBox* box = row.boxes[static_cast<std::size_t>(level)];
            box->setChecked(false);
            box->setEnabled(!logic_.columnLocked(level));
        }
    }
}

// Writes the tasks into consecutive rows starting at firstRow. Tasks past the last row are
// dropped, and a negative firstRow fills nothing. Each box takes its tick and its enabled state
// from the task.
void TaskAccessFrm::fill(const std::vector<AccessRow>& rows, int firstRow)
{
    int i = firstRow;
    for (const AccessRow& task : rows) {
        if (i < 0 || i > LastRow)
            break;
        PageRow& row = rows_[static_cast<std::size_t>(i++)];
        row.TaskCode->setText(task.code);
        row.Label5->setText(task.title);
        for (std::size_t level = 0; level < row.boxes.size(); ++level) {
            row.boxes[level]->setChecked(task.ticks[level]);
            row.boxes[level]->setEnabled(!task.locked[level]);
        }
    }
}

// Returns every grid row in order, including blank rows with an empty code and title. Only the
// code, title and ticks are read back.
std::vector<AccessRow> TaskAccessFrm::pageRows() const
{
    std::vector<AccessRow> rows;
    for (const PageRow& row : rows_) {
        AccessRow task;
        task.code = row.TaskCode->text();
        task.title = row.Label5->text();
        for (std::size_t level = 0; level < row.boxes.size(); ++level)
            task.ticks[level] = row.boxes[level]->isChecked();
        rows.push_back(task);
    }
    return rows;
}

// Only db::DbError is caught; any other exception passes on to the caller.
void TaskAccessFrm::reading(const std::function<void()>& action)
{
    try {
        action();
    } catch (const db::DbError& e) {
        dialogs_.inform(e.message() + QStringLiteral(", Error Number = ") + QString::number(e.number()));
    }
}

// A ticked Option2 asks logic_ for the start code only, instead of that code and onward.
void TaskAccessFrm::LoadAccessPage()
{
    ClearAccessGrid();
    reading([this] { fill(logic_.page(StTaskCode->text(), Option2->isChecked()), 0); });
}

void TaskAccessFrm::SaveAccessLevels()
{
    MsgText->clear();
    MsgText->setText(logic_.save(pageRows()));
}

// The question comes before the page changes, so a Yes saves the page that is still on screen.
void TaskAccessFrm::offerSave()
{
    if (dialogs_.ask(Message{QStringLiteral("Save any change(s) made?."), QStringLiteral("Save Confirmation"),
                             MessageButtons::YesNo, MessageIcon::None}) == MessageAnswer::Yes)
        SaveAccessLevels();
}

// For example, if rows 0 to 6 hold tasks and rows 7 to 9 are blank, counting from the foot returns
// the code in row 6.
QString TaskAccessFrm::edgeCode(bool fromFoot) const
{
    for (int n = 0; n < AccessLevels::PageRows; ++n) {
        const QString code = rows_[static_cast<std::size_t>(fromFoot ? LastRow - n : n)].TaskCode->text();
        if (!code.isEmpty())
            return code;
    }
    return {};
}

// The last code is read before the save offer. If after() returns nothing, the current page stays
// as it is.
void TaskAccessFrm::NextPage()
{
    const QString last = edgeCode(true);
    offerSave();
    reading([&] {
        const std::vector<AccessRow> rows = logic_.after(last);
        if (rows.empty())
            return;
        ClearAccessGrid();
        fill(rows, 0);
    });
}

// The first code is read before the save offer. With a ten-row page and four earlier tasks,
// filling starts at row 6, so rows 0 to 5 stay blank.
void TaskAccessFrm::PrevPage()
{
    const QString first = edgeCode(false);
    offerSave();
    reading([&] {
        const std::vector<AccessRow> rows = logic_.before(first);
        if (rows.empty())
            return;
        ClearAccessGrid();
        // Against the foot of the page: the last task before the old first one stands in row 9.
        fill(rows, AccessLevels::PageRows - static_cast<int>(rows.size()));
    });
}

// Enter moves the focus to the first enabled box in the top row, or to Save if every box there is
// disabled. Loading the page is left to the focus-leaving branch of eventFilter.
void TaskAccessFrm::leaveStartCode()
{
    for (QCheckBox* box : rows_[0].boxes) {
        if (box->isEnabled()) {
            box->setFocus();
            return;
        }
    }
    Save->setFocus();
}

// The grid is cleared while the start code is being edited, so a stale page is never shown next to
// a new code. Enter is consumed here so it goes no further than leaveStartCode.
bool TaskAccessFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StTaskCode) {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Another window handing the focus back, or a pop-up closing, is no arrival.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                ClearAccessGrid();
        } else if (isFocusLeaving(event)) {
            if (StTaskCode->text().trimmed().isEmpty())
                StTaskCode->setText(StartOfCodes);
            LoadAccessPage();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                leaveStartCode();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace talvern
