/*
 * Holds what the ledger reports share and drives one of their runs. The constructor builds the
 * page layout from the services, then measures the title wrap from that layout. This only works
 * because layout_ is declared before wrap_, and members are initialised in declaration order. Run
 * fixes the printer font and orientation, then lets RunReportBody call the derived body.
 * Afterwards it copies periodHasNoTrialBalance_ into the outcome. While they lay out, derived
 * reports call setUp, setPrintParameters or setUpGrid, and the width and wrap helpers.
 */
#include "LedgerReport.h"
#include <algorithm>

namespace talvern {

LedgerReport::LedgerReport(const ReportSelection& selection, const ReportServices& services)
    : selection_(selection), services_(services),
      layout_(std::make_unique<ReportPageLayout>(services.printer, services.dialogs, services.cursor,
                                                 services.state.ReportCompanyName,
                                                 services.clock)),
      wrap_(layout_->Measure())
{
    // The progress service is optional; without it the layout gets no progress target.
    if (services.progress)
        layout_->SetProgress(*services.progress);
}

LedgerReport::~LedgerReport() = default;

ReportOutcome LedgerReport::Run()
{
    // "Courier New" and landscape are the printer's in either mode: the titles are wrapped with its font.
    layout_->FontName = QStringLiteral("Courier New");
    layout_->LandscapeA4 = true;
    layout_->PrinterFontInDisplay = true;
    ReportOutcome outcome = RunReportBody(layout_, services_.printer, selection_.OutputMode, [this] { return body(); });
    // This is copied after the body has run, so a flag that body() sets reaches the outcome.
    outcome.PeriodHasNoTrialBalance = periodHasNoTrialBalance_;
    return outcome;
}

bool LedgerReport::setUp()
{
    return SetUpOutput(selection_.OutputMode, [this] { return setUpPrinter(); }, [this] { setUpDisplay(); });
}

void LedgerReport::setPrintParameters(int leftMargin, int bottomReserve)
{
    ReportPageLayout& l = *layout_;
    SetTransactionReportPage(l, selection_);
    l.LeftMargin = leftMargin;
    l.TopMargin = 400;
    l.BottomReserve = bottomReserve;
    l.ColumnGap = 60;
    ReportHeading& h = l.Heading;
    h.DateText = selection_.ReportDate;
    // The heading calls back into this report's placeCaptions with whatever layout it is drawing.
    h.Captions = [this](ReportPageLayout& layout) { placeCaptions(layout); };
}

void LedgerReport::setUpGrid(const QList<ReportColumn>& columns)
{
    ReportPageLayout& l = *layout_;
    l.SetDisplay(services_.grid, &services_.controls);
    l.ReportCode = selection_.ReportCode;
    l.DisplayCaption = QStringLiteral("Report Code:- ") + selection_.ReportCode.toUpper() + QStringLiteral("     ")
                       + selection_.ReportTitle;
    l.Columns = columns;
    l.GridHeaderHeight = 600;
    l.SetUpReportGrid();
}

int LedgerReport::formRunWidth(int count) const
{
    // A width function that comes with the selection takes precedence; otherwise the printer
    // layout measures count 'X' characters.
    return selection_.FormXRunWidth ? selection_.FormXRunWidth(count) : layout_->RunWidth(QLatin1Char('X'), count);
}

void LedgerReport::widenGridColumnToWrap(int gridColumn, int width)
{
    // The wrap measures at the printer's font: no line has more characters than its narrowest
    // printable character allows, and a cut line adds its "-".
    const TextMeasure measure = layout_->Measure();
    int narrowest = 0;
    // The loop covers the printable ASCII range and skips the blank. For example, if the narrowest
    // character measures 90 twips and width is 1800, the column gets at least 1800/90+1 = 21
    // characters.
    for (char16_t c = u'!'; c <= u'~'; ++c)
        if (const int w = measure.textWidth(QString(QChar(c))); w > 0 && (narrowest == 0 || w < narrowest))
            narrowest = w;
    // If no character measures wider than zero, the column is left as it was.
    if (narrowest > 0)
        services_.grid.setColChars(gridColumn, std::max(services_.grid.colChars(gridColumn), width / narrowest + 1));
}

QStringList LedgerReport::wrapTitle(int width, const QString& title)
{
    return wrap_.WrapTextToWidth(width, title.trimmed());
}

} // namespace talvern
