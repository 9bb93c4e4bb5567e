#include "TransReportFrm.h"
#include "core/forms/CentreForm.h"
#include "core/forms/NamedControl.h"
#include "platform/qt/GridView.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace talvern {

namespace {

int px(int twips) { return GridView::pixelsFromTwips(twips); }
QRect twips(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }

template <typename W>
W* placed(W* widget, const char* name, const QRect& where)
{
    named(widget, name)->setGeometry(where);
    return widget;
}

// A label sized to its caption, at a place given in twips.
QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top, bool underline = false)
{
    auto* l = named(new QLabel(caption, parent), name);
    if (underline) {
        QFont font = l->font();
        font.setUnderline(true);
        l->setFont(font);
    }
    l->adjustSize();
    l->move(px(left), px(top));
    return l;
}

// A check box with its caption left of the box.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, const QRect& where)
{
    auto* box = placed(new QCheckBox(caption, parent), name, where);
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& where)
{
    auto* b = placed(new QPushButton(caption, parent), name, where);
    b->setAutoDefault(false);
    return b;
}

// The catalogue items whose data type is chosen in Frame2, and the one whose data type shows Check1.
bool offersDataType(int item) { return item == 0 || item == 1; }
bool offersVoucherBreak(int item) { return item == 1; }
bool offersChartTitleBreak(int item) { return item == 4; }

} // namespace

TransReportFrm::TransReportFrm(const Kov1State& state, Dialogs& dialogs, Cursor& cursor, PrinterDevice& printer,
                               const Clock& clock, const ReportRoutines& routines, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs), cursor_(cursor), printer_(printer), clock_(clock),
      routines_(routines)
{
    setObjectName(QStringLiteral("TransReportFrm"));
    setWindowTitle(QStringLiteral("Transaction Report Form"));
    QFont font = this->font();
    font.setBold(true);
    setFont(font);
    setFixedSize(twips(0, 0, 8880, 6000).size());
    buildControls();
    Form_Load();
}

TransReportFrm::~TransReportFrm() = default;

void TransReportFrm::buildControls()
{
    label(this, "Label10", QStringLiteral("Processing Month:- "), 2115, 135, true);
    Label11 = label(this, "Label11", QString(), 4005, 45);
    QFont big = Label11->font();
    big.setPointSize(18);
    Label11->setFont(big);
    Label11->setFrameShape(QFrame::Box);
    label(this, "Label2", QStringLiteral("ReportTypes"), 4140, 540, true);
    List2 = placed(new QListWidget(this), "List2", twips(2025, 765, 5235, 1980));
    List2->setSelectionMode(QAbstractItemView::SingleSelection);

    Label1 = label(this, "Label1", QStringLiteral("Data Type:"), 2025, 3060);
    Frame2 = placed(new QGroupBox(this), "Frame2", twips(3105, 2835, 2355, 465));
    Option3 = placed(new QRadioButton(QStringLiteral("Receipt"), Frame2), "Option3", twips(45, 180, 1150, 270));
    Option4 = placed(new QRadioButton(QStringLiteral("Payment"), Frame2), "Option4", twips(1260, 135, 1050, 270));
    Check1 = checkBox(this, "Check1", QStringLiteral("Surpress Voucher Break?"), twips(5535, 3015, 2625, 240));
    Check2 = checkBox(this, "Check2", QStringLiteral("Surpress Chart Title Break?"), twips(5580, 3420, 2940, 240));
    Check2->setChecked(true);
    for (QWidget* hidden : std::initializer_list<QWidget*>{Label1, Frame2, Check1, Check2})
        hidden->hide();

    label(this, "Label6", QStringLiteral("Report Mode"), 1980, 3465);
    auto* frame1 = placed(new QGroupBox(this), "Frame1", twips(3105, 3330, 2355, 465));
    Option1 = placed(new QRadioButton(QStringLiteral("Print"), frame1), "Option1", twips(180, 135, 1000, 270));
    Option2 = placed(new QRadioButton(QStringLiteral("Display"), frame1), "Option2", twips(1305, 180, 1000, 270));
    Option1->setChecked(true);

    label(this, "Label9", QStringLiteral("Start Page"), 1980, 3780);
    label(this, "Label8", QStringLiteral("(Leave blank to print from beginning)"), 3285, 3780);
    Text1 = placed(new QLineEdit(this), "Text1", twips(7065, 3735, 825, 285));
    label(this, "Label7", QStringLiteral("End Page"), 1980, 4095);
    label(this, "Label4", QStringLiteral("(Leave blank to print to the last page))"), 3285, 4095);
    Text2 = placed(new QLineEdit(this), "Text2", twips(7065, 4050, 825, 285));
    label(this, "Label12", QStringLiteral("Report Date"), 1980, 4410);
    label(this, "Label13", QStringLiteral("(If different from current date - dd/mm/yyyy)"), 3285, 4410);
    Text3 = placed(new QLineEdit(this), "Text3", twips(7065, 4365, 1410, 285));
    label(this, "Label5", QStringLiteral("Font Size"), 1980, 4680);
    Combo1 = placed(new QComboBox(this), "Combo1", twips(3285, 4635, 1095, 315));
    Combo1->setEditable(false);
    Check3 = checkBox(this, "Check3", QStringLiteral("For VUZ?"), twips(4725, 4680, 1275, 240));

    Command2 = button(this, "Command2", QStringLiteral("&OK"), twips(3015, 5130, 690, 330));
    Command3 = button(this, "Command3", QStringLiteral("Prev. Screen"), twips(3690, 5130, 1455, 330));
    Command1 = button(this, "Command1", QStringLiteral("&Close Display"), twips(5130, 5130, 1320, 330));
    Command1->hide();
    Label3 = label(this, "Label3", QStringLiteral("     "), 4815, 5580);
    Label3->setAlignment(Qt::AlignCenter);

    MSFlexGrid1 = placed(new GridView(&grid_, this), "MSFlexGrid1", twips(8640, 3915, 8970, 4875));

    connect(List2, &QListWidget::itemClicked, this, &TransReportFrm::List2_Click);
    connect(List2, &QListWidget::itemSelectionChanged, this, &TransReportFrm::List2_Click);
    connect(Option3, &QRadioButton::clicked, this, &TransReportFrm::Option3_Click);
    connect(Option4, &QRadioButton::clicked, this, &TransReportFrm::Option4_Click);
    connect(Command2, &QPushButton::clicked, this, &TransReportFrm::RunSelectedReport);
    connect(Command1, &QPushButton::clicked, this, &TransReportFrm::CloseReportDisplay);
    connect(Command3, &QPushButton::clicked, this, [this] {
        hide();
        done(QDialog::Accepted);
    });
}

void TransReportFrm::Form_Load()
{
    CentreForm(*this);
    Label11->setText(ProcessMonthLabel(state_));
    Label11->adjustSize();
    setWindowTitle(SelectionCaption(state_));
    const QSignalBlocker quiet(List2);
    List2->clear();
    List2->addItems(CatalogueItems());
    List2->setCurrentRow(-1);
    Combo1->clear();
    Combo1->addItems({"8", "9", "10", "11", "12"});
    Combo1->setCurrentText(QStringLiteral("10"));
}

void TransReportFrm::List2_Click()
{
    Label3->setText(QString());
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Frame2, Check1, Check2})
        w->hide();
    const int item = selectedItem();
    if (offersDataType(item)) {
        // Both options off: a data type must be chosen again for this item.
        for (QRadioButton* option : {Option3, Option4}) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
        Label1->show();
        Frame2->show();
    }
    if (offersChartTitleBreak(item))
        Check2->show();
}

void TransReportFrm::Option3_Click()
{
    if (!offersVoucherBreak(selectedItem()))
        return;
    Check1->setText(QStringLiteral("Break by Voucher?"));
    Check1->show();
}

void TransReportFrm::Option4_Click()
{
    if (!offersVoucherBreak(selectedItem()))
        return;
    Check1->setText(QStringLiteral("Surpress Voucher break?"));
    Check1->show();
}

int TransReportFrm::selectedItem() const
{
    const QList<QListWidgetItem*> selected = List2->selectedItems();
    return selected.isEmpty() ? -1 : List2->row(selected.first());
}

ReportOutputMode TransReportFrm::outputMode() const
{
    return Option2->isChecked() ? ReportOutputMode::Display : ReportOutputMode::Print;
}

SelectionChoice TransReportFrm::currentChoice() const
{
    SelectionChoice c;
    c.Item = selectedItem();
    c.DataType = Option3->isChecked()   ? DataTypeChoice::Receipt
                 : Option4->isChecked() ? DataTypeChoice::Payment
                                        : DataTypeChoice::None;
    c.Check1 = Check1->isChecked();
    c.ForVuz = Check3->isChecked();
    return c;
}

ReportSelection TransReportFrm::selectionSnapshot() const
{
    ReportSelection s;
    s.OutputMode = outputMode();
    s.StartPage = Text1->text();
    s.EndPage = Text2->text();
    s.ReportDate = Text3->text();
    s.FontSize = Combo1->currentText().trimmed().toInt();
    s.Check1 = Check1->isChecked();
    s.Check2 = Check2->isChecked();
    s.ForVuz = Check3->isChecked();
    s.ReportDatabase = s.ForVuz ? state_.MergedDbPath : state_.DataDbPath;
    s.DataType = currentChoice().DataType;
    s.ReportTitle = ReportTitle;
    s.ReportCode = ReportCode;
    const QFontMetrics metrics(font());
    s.FormXRunWidth = [metrics](int count) {
        return metrics.horizontalAdvance(QString(count, QLatin1Char('X'))) * 15;
    };
    return s;
}

void TransReportFrm::RunSelectedReport()
{
    const SelectionChoice choice = currentChoice();
    if (NeedsDataTypeMessage(choice)) {
        dialogs_.inform(DataTypeMessage());
        return;
    }
    const CatalogueRow* row = FindCatalogueRow(choice);
    if (!row)
        return;
    ReportTitle = ReportTitleFor(*row, state_);
    ReportCode = row->Code;
    const ReportRoutineFn* routine = routines_.find(row->Routine);
    if (!routine) {
        dialogs_.inform(NotBuiltMessage(*row));
        return;
    }
    if (outputMode() == ReportOutputMode::Print) {
        Command1->hide();
        Command2->show();
        Command3->show();
    }
    const ReportOutcome outcome = (*routine)(selectionSnapshot(),
                                             ReportServices{state_, dialogs_, cursor_, printer_, clock_, grid_, *this});
    if (outcome.Ending == ReportOutcome::End::Failed)
        dialogs_.inform(outcome.Error);
    Label3->setText(ReportStatusLine(outcome));
    Label3->adjustSize();
}

void TransReportFrm::CloseReportDisplay()
{
    if (outputMode() == ReportOutputMode::Display) {
        grid_.setVisible(false);
        closeReportDisplay();
    }
    setWindowTitle(SelectionCaption(state_));
}

void TransReportFrm::showReportDisplay(const QString& caption)
{
    MSFlexGrid1->move(0, 0);
    MSFlexGrid1->raise();
    Command1->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Command2, Command3, Frame2, Check1})
        w->hide();
    setWindowTitle(caption);
}

void TransReportFrm::hideChartTitleBreak() { Check2->hide(); }

void TransReportFrm::closeReportDisplay()
{
    Command1->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Command2, Command3, Frame2, Check1})
        w->show();
}

} // namespace talvern
