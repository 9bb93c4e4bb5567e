/*
 * Lays out the Charts of Accounts maintenance form on MaintenanceFormOf and wires its extra boxes.
 * Text3 holds the old code and is looked up on Enter. Text2 is a search box whose results fill
 * List1, each item carrying its row key, and picking an item loads that row through the logic. The
 * constructor fills the code list, and the form is centred the first time it is shown.
 */
#include "ChartFrm.h"
#include "core/forms/CentreForm.h"
#include "core/forms/NamedControl.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace talvern {

ChartFrm::ChartFrm(Kov1State& state, Dialogs& dialogs, QWidget* parent)
    : MaintenanceFormOf(state, dialogs, QStringLiteral("Combo2"), parent), Text3(new QLineEdit(this)),
      Text2(new QLineEdit(this)), List1(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Charts of Accounts"));
    Text3->setObjectName(QStringLiteral("Text3"));
    Text2->setObjectName(QStringLiteral("Text2"));
    List1->setObjectName(QStringLiteral("List1"));
    // Label5 is the status line, shown in red.
    Label5->setStyleSheet(QStringLiteral("color: red"));

    grid_->addWidget(namedLabel("Label2", QStringLiteral("New Chart Code"), this), 0, 0);
    grid_->addWidget(codeBox_, 0, 1);
    grid_->addWidget(namedLabel("Label1", QStringLiteral("Old Chart Code"), this), 1, 0);
    grid_->addWidget(Text3, 1, 1);
    grid_->addWidget(namedLabel("Label3", QStringLiteral("Chart Title:"), this), 2, 0);
    grid_->addWidget(Text1, 2, 1);
    grid_->addWidget(Text2, 0, 2);
    grid_->addWidget(List1, 1, 2, 2, 1);

    // Changes the form makes itself go through the rules, which empty the status line as well.
    connect(Text3, &QLineEdit::textEdited, this, [this] { Label5->clear(); });
    // Enter in Text3 passes the current entry to lookUpOldCode through withEntry.
    connect(Text3, &QLineEdit::returnPressed, this,
            [this] { withEntry([this](ChartEntry& entry) { logic_.lookUpOldCode(entry); }); });
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Typing the seventh character moves focus away from Text2, and eventFilter answers that
        // with a search.
        if (text.size() == 7)
            List1->setFocus();
    });
    connect(Text2, &QLineEdit::returnPressed, this, [this] { List1->setFocus(); });
    Text2->installEventFilter(this);
    connect(List1, &QListWidget::itemClicked, this, &ChartFrm::pick);
    connect(List1, &QListWidget::itemActivated, this, &ChartFrm::pick);

    guarded([this] { fillCodeList(logic_.FillChartCodeList()); });
}

void ChartFrm::showEvent(QShowEvent* event)
{
    MaintenanceFormOf::showEvent(event);
    // centred_ makes the form centre only on its first show; later shows keep where it was.
    if (!centred_) {
        centred_ = true;
        CentreForm(*this);
    }
}

bool ChartFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text2 && isFocusLeaving(event))
        search();
    // The event is passed on to the base class, so focus changes are observed but not consumed.
    return MaintenanceFormOf::eventFilter(watched, event);
}

void ChartFrm::readExtraBoxes(ChartEntry& entry) const
{
    entry.oldCode = Text3->text();
}

void ChartFrm::showExtraBoxes(const ChartEntry& entry)
{
    // Set only when it differs, because setText would reset the cursor in Text3 even for the same
    // value.
    if (Text3->text() != entry.oldCode)
        Text3->setText(entry.oldCode);
}

void ChartFrm::search()
{
    List1->clear();
    QString searchBox = Text2->text();
    std::vector<MaintenanceSession::FoundRow> found;
    // If the search fails, List1 stays empty and Text2 is left as typed.
    if (!guarded([&] { found = logic_.search(searchBox); }))
        return;
    Text2->setText(searchBox);
    for (const auto& row : found) {
        auto* item = new QListWidgetItem(row.title, List1);
        // The key is stored as qint64 under Qt::UserRole, and pick reads it back the same way.
        item->setData(Qt::UserRole, QVariant::fromValue<qint64>(row.key));
    }
}

void ChartFrm::pick(QListWidgetItem* item)
{
    const auto key = item->data(Qt::UserRole).value<qint64>();
    withEntry([&](ChartEntry& entry) { logic_.pick(entry, key); });
}

} // namespace talvern
