/*
 * The charts-of-accounts report form, built on ProfileReportForm. It adds three code radio
 * buttons, three row radio buttons in Frame1, two sort check boxes and a Split NewChart button to
 * the base's option and button layouts. options() and selection() read the widgets afresh on each
 * call. Print passes options() to profile_.PrintChartsOfAccounts through printed(), Display opens
 * ChartDisplayFrm over selection(), and Split NewChart runs profile_.SplitNewChart under guarded.
 */
#include "PChartFrm.h"
#include "ChartDisplayFrm.h"
#include "core/forms/NamedControl.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvern {

// "89" is the starting number of title characters and "8" the starting font size.
PChartFrm::PChartFrm(const TaskContext& context)
    : ProfileReportForm(context.dialogs, context.printer, QStringLiteral("Charts of Accounts Report Form"), QStringLiteral("89"),
                        QStringLiteral("8"), context.parent),
      profile_(context),
      Option1(named(new QRadioButton(QStringLiteral("Use Old Chart"), this), "Option1")),
      Option2(named(new QRadioButton(QStringLiteral("Use New Chart"), this), "Option2")),
      Option3(named(new QRadioButton(QStringLiteral("Both Codes"), this), "Option3")),
      Frame1(named(new QGroupBox(this), "Frame1")),
      Option4(named(new QRadioButton(QStringLiteral("New Chart Codes Only"), Frame1), "Option4")),
      Option5(named(new QRadioButton(QStringLiteral("Blank Chart Codes Only"), Frame1), "Option5")),
      Option6(named(new QRadioButton(QStringLiteral("Both"), Frame1), "Option6")),
      Check1(named(new QCheckBox(QStringLiteral("On - Sort by Old Code;  OFF - Sort by New Code"), this), "Check1")),
      Check2(named(new QCheckBox(
                       QStringLiteral("On - Order New Chart by Fund, Cost Centre, Expense;  OFF -by Cost Centre, Fund, Expense"),
                       this),
                   "Check2")),
      Command4(named(new QPushButton(QStringLiteral("Split NewChart"), this), "Command4"))
{
    setObjectName(QStringLiteral("PChartFrm"));
    // No option of either group is chosen at load. Each group is exclusive within its own parent: the
    // code options on the form, the row options in Frame1.
    auto* codes = new QHBoxLayout;
    for (QRadioButton* option : {Option1, Option2, Option3})
        codes->addWidget(option);
    auto* rows = new QHBoxLayout(Frame1);
    for (QRadioButton* option : {Option4, Option5, Option6})
        rows->addWidget(option);
    options_->addLayout(codes);
    options_->addWidget(Frame1);
    options_->addWidget(Check1);
    options_->addWidget(Check2);
    // The new chart is ordered by fund first unless the user unticks this box.
    Check2->setChecked(true);
    // Not auto-default, so Enter pressed while the button has the focus does not make it the
    // dialog's default.
    Command4->setAutoDefault(false);
    buttons_->addWidget(Command4);

    // Sorting by old code hides the new-chart order box. Check2 keeps its state while hidden, and
    // selection() still reads it.
    connect(Check1, &QCheckBox::toggled, this, [this](bool ticked) { Check2->setVisible(!ticked); });
    connect(Command1, &QPushButton::clicked, this,
            [this] {
                printed([this] {
                    (void)profile_.PrintChartsOfAccounts(options());
                    // printed() is given the page count of the last run, not what
                    // PrintChartsOfAccounts returns.
                    return profile_.LastRunPages;
                }, QStringLiteral("no chart is in the chosen selection"));
            });
    connect(Command2, &QPushButton::clicked, this, &PChartFrm::showDisplay);
    // The failure text that guarded returns is dropped; the message box has already shown it.
    connect(Command4, &QPushButton::clicked, this, [this] { guarded([this] { profile_.SplitNewChart(); }); });
}

ChartsSelection PChartFrm::selection() const
{
    ChartsSelection s;
    // The first ticked option of Option4, Option5 and Option6 wins. With none ticked, as at load,
    // Rows is None.
    s.Rows = Option4->isChecked()   ? ChartRowOption::NewCodesOnly
             : Option5->isChecked() ? ChartRowOption::BlankCodesOnly
             : Option6->isChecked() ? ChartRowOption::AllRows
                                    : ChartRowOption::None;
    s.SortByOldCode = Check1->isChecked();
    s.FundFirst = Check2->isChecked();
    return s;
}

ChartsReportOptions PChartFrm::options() const
{
    ChartsReportOptions o;
    // Codes is chosen the same way as Rows; it is None until one of Option1 to Option3 is ticked.
    o.Codes = Option1->isChecked()   ? ChartCodeOption::OldCode
              : Option2->isChecked() ? ChartCodeOption::NewCode
              : Option3->isChecked() ? ChartCodeOption::BothCodes
                                     : ChartCodeOption::None;
    o.Selection = selection();
    o.Boxes = boxes();
    return o;
}

void PChartFrm::showDisplay()
{
    // A new modal display is built on each click. It gets only the row selection, not the code
    // option or the page and font boxes.
    ChartDisplayFrm display(profile_, selection(), dialogs_, this);
    display.exec();
}

} // namespace talvern
