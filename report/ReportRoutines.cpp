/*
 * Turns the end of a report run into the status line shown to the person, and builds that end for
 * a form's print run from what the printing returned. EndingLine picks one sentence per ending.
 * ReportStatusLine adds a note about a period with no trial balance rows, but only when the report
 * still went out. FormPrintOutcome decides the ending from error, output and pages laid out,
 * checked in that order. MissingRoutineMessage words the refusal for a catalogue row whose routine
 * the program lacks.
 */
#include "ReportRoutines.h"

namespace talvern {

QString ReportStatusLine(const ReportOutcome& outcome)
{
    // The default reason for a NothingToList ending, for reports that give none of their own.
    return ReportStatusLine(outcome, QStringLiteral("the period has no lines for this report"));
}

namespace {

QString EndingLine(const ReportOutcome& outcome, const QString& noRows)
{
    using E = ReportOutcome::End;
    // Displayed and Declined fall through to an empty line: these endings need no sentence of
    // their own.
    switch (outcome.Ending) {
    case E::Printed:
        return QStringLiteral("Report printed to %1").arg(outcome.Output);
    case E::NothingPrinted:
        return QStringLiteral("Nothing printed: no page between the start and end page (%1 pages laid out)")
            .arg(outcome.PagesLaidOut);
    case E::NothingToList:
        return QStringLiteral("Nothing printed: ") + noRows;
    case E::Failed:
        return outcome.Output.isEmpty()
                   ? QStringLiteral("Report incomplete: it stopped before anything was printed")
                   : QStringLiteral("Report incomplete: what was printed before it stopped went to %1")
                         .arg(outcome.Output);
    case E::Cancelled:
        // Printing false means the run filled the grid, so the rows already shown stay on screen.
        if (!outcome.Printing)
            return QStringLiteral("Report stopped at your request: the rows shown so far stay in view");
        return outcome.Output.isEmpty()
                   ? QStringLiteral("Report stopped at your request before anything was printed")
                   : QStringLiteral("Report stopped at your request: what was printed before it stopped went to %1")
                         .arg(outcome.Output);
    case E::NoTrialBalance:
        return outcome.Printing ? QStringLiteral("Nothing printed: the period has no trial balance rows")
                                : QStringLiteral("Nothing shown: the period has no trial balance rows");
    case E::Displayed:
    case E::Declined:
        break;
    }
    return {};
}

} // namespace

QString ReportStatusLine(const ReportOutcome& outcome, const QString& noRows)
{
    using E = ReportOutcome::End;
    const QString line = EndingLine(outcome, noRows);
    // Only endings where pages or rows went out get the note. A Displayed run has an empty line,
    // so it reads "Report shown with its headings only: the period has no trial balance rows".
    const bool wentOut = outcome.Ending == E::Printed || outcome.Ending == E::NothingPrinted || outcome.Ending == E::Displayed;
    if (!outcome.PeriodHasNoTrialBalance || !wentOut)
        return line;
    const QString why = QStringLiteral("the period has no trial balance rows");
    return line.isEmpty() ? QStringLiteral("Report shown with its headings only: ") + why : line + QStringLiteral("; ") + why;
}

ReportOutcome FormPrintOutcome(const QString& output, std::optional<int> pagesLaidOut, const QString& error)
{
    using E = ReportOutcome::End;
    const int laidOut = pagesLaidOut.value_or(0);
    // The last field marks every outcome built here as a printing run.
    const auto outcome = [&](E ending) { return ReportOutcome{ending, output, laidOut, error, true}; };
    // Error comes first. A run that sent "a.pdf" and then failed reads Failed and names "a.pdf".
    if (!error.isEmpty())
        return outcome(E::Failed);
    if (!output.isEmpty())
        return outcome(E::Printed);
    // No count at all is read as a declined run.
    if (!pagesLaidOut)
        return outcome(E::Declined);
    // Zero pages laid out means there were no lines to list. Three pages laid out but nothing sent
    // means none of them fell between the start and end page.
    return outcome(laidOut == 0 ? E::NothingToList : E::NothingPrinted);
}

QString MissingRoutineMessage(const CatalogueRow& row)
{
    return QStringLiteral("The report %1 (%2) cannot be run: this program has no routine %3.")
        .arg(row.Title, row.Code, RoutineName(row.Routine));
}

} // namespace talvern
