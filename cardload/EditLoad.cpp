/*
 * Runs the edit run, and with a LoadRunWriter the load run, over the operators' card files. run
 * calls runSteps, which resets the run state, builds a fresh ReportPageLayout and, per operator,
 * reads the card file once. Each card of each selected data type then goes through the validator,
 * the batch break chain and AfterValidation. That step stores, totals and prints the card.
 * outputEnded_ is shared by every step: once the End Page ends output, an edit run stops but a
 * load run goes on storing silently. On an exception, the load run is abandoned and the layout
 * shown before rethrowing.
 */
#include "EditLoad.h"
#include "CardFileReader.h"
#include "CardRecognition.h"
#include "CardValidator.h"
#include "EditRunControls.h"
#include "EditRunLines.h"
#include "Latin1Text.h"
#include "LoadRunWriter.h"
#include "OperatorCardFiles.h"
#include "StarRule.h"
#include "core/Kov1State.h"
#include "platform/Cursor.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/PrinterDevice.h"
#include "report/ReportPageLayout.h"
#include <QFileInfo>
#include <cmath>
#include <stdexcept>

namespace talvern {

namespace {
// Drops the entry's first three characters, trims, and upper-cases the title part only; the month
// and year are appended after upper-casing.
QString runTitle(const Kov1State& state, int dataTypeIndex)
{
    const QString& entry = EditRunChoices::DataTypeEntries.at(dataTypeIndex);
    return (entry.mid(3).trimmed() + QStringLiteral(" Edit Run (")).toUpper()
           + state.Period.monthAndYear(state.MonthNames) + QLatin1Char(')');
}
} // namespace

// Keeps references only: every argument must outlive this object.
EditLoad::EditLoad(Kov1State& state, Dialogs& dialogs, Cursor& cursor, PrinterDevice& printer, GridModel& grid,
                   EditRunControls& controls, const Clock& clock)
    : state_(state), dialogs_(dialogs), cursor_(cursor), printer_(printer), grid_(grid), controls_(controls),
      clock_(clock)
{
}

EditLoad::~EditLoad() = default;

QString EditLoad::missingFilesText(const QStringList& operators)
{
    return QStringLiteral("No card file found for: ") + operators.join(QStringLiteral(", "));
}

// {("AB", 3), ("CD", 0)} gives "Cards stored: AB 3, CD 0".
QString EditLoad::storedCardsText(const QList<std::pair<QString, int>>& stored)
{
    QStringList parts;
    for (const auto& [entry, cards] : stored)
        parts << entry + QLatin1Char(' ') + QString::number(cards);
    return QStringLiteral("Cards stored: ") + parts.join(QStringLiteral(", "));
}

// Does nothing before the first run has built a layout.
void EditLoad::CloseReportDisplay()
{
    if (layout_)
        layout_->CloseReportDisplay();
}

// startRun resets codes_ and validator_, so each run reloads the reference codes once, at its
// first validated card.
const CardValidator& EditLoad::validator()
{
    if (!validator_) {
        // The codes are read once per run, at the first card that needs them.
        codes_ = ReferenceCodes::loadFrom(state_.MainDbPath);
        validator_ = std::make_unique<CardValidator>(*codes_, state_.Period);
        validator_->setStatusSink([this](std::string_view text) {
            // Compares the text's address with the last one shown, not its characters, so a
            // repeated message from the same storage is not sent again.
            if (text.data() == lastStatus_)
                return;
            lastStatus_ = text.data();
            controls_.setStatusLine(latin1Text(text));
        });
    }
    return *validator_;
}

// With 10 valid and 2 rejected cards, an edit run that reached its end gives "Edit run ended: 12
// cards read, 10 valid, 2 rejected". A finished load run that stored 8 gives "Load run ended: 12
// cards read, 8 stored, 2 not stored again, 2 rejected".
QString RunDoneText(const EditRunOutcome& outcome)
{
    auto cards = [](std::int64_t count) {
        return count == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(count);
    };
    const QString read = cards(outcome.ValidCards + outcome.RejectedCards) + QStringLiteral(" read");
    const QString rejected = QStringLiteral("%1 rejected").arg(outcome.RejectedCards);
    if (!outcome.LoadRun)
        return QStringLiteral("Edit run %1: %2, %3 valid, %4")
            .arg(outcome.ReachedEnd ? QStringLiteral("ended") : QStringLiteral("stopped before its end"), read)
            .arg(outcome.ValidCards)
            .arg(rejected);
    // A load run whose printing the End Page ended goes on storing: what counts is that its rows were kept.
    if (!outcome.LoadFinished)
        return QStringLiteral("Load run stopped before its end: nothing stored; %1, %2").arg(read, rejected);
    std::int64_t stored = 0;
    for (const auto& [entry, count] : outcome.StoredCards)
        stored += count;
    const QString keptOut = stored < outcome.ValidCards
                                ? QStringLiteral(", %1 not stored again").arg(outcome.ValidCards - stored)
                                : QString();
    return QStringLiteral("Load run ended: %1, %2 stored%3, %4").arg(read).arg(stored).arg(keptOut, rejected);
}

EditRunOutcome EditLoad::run(const EditRunChoices& choices)
{
    // Refused before any run state changes.
    if (choices.isLoadRun() && !writer_)
        throw std::logic_error("The load run is not available.");
    BusyGuard busy(cursor_);
    EditRunOutcome outcome;
    outcome.LoadRun = choices.isLoadRun();
    runSteps(choices, outcome);
    // Copied after runSteps because it returns early on several paths, and the counts stand
    // however it ended.
    outcome.ValidCards = validCards_;
    outcome.RejectedCards = rejectedCards_;
    // What the run leaves to say stays on the status line: what it did, files not found, and where the
    // report went.
    QStringList status{RunDoneText(outcome)};
    if (!outcome.MissingOperators.isEmpty())
        status << missingFilesText(outcome.MissingOperators);
    if (!outcome.StoredCards.isEmpty())
        status << storedCardsText(outcome.StoredCards);
    if (layout_)
        status << layout_->SavedFileNote();
    // Drops empty parts, such as an empty saved-file note, so no bare "; " separators appear.
    status.removeAll(QString());
    if (!status.isEmpty())
        controls_.setStatusLine(status.join(QStringLiteral("; ")));
    return outcome;
}

// The first callback runs when a batch closes, with atEnd at the run's end; it prints the summary
// and passes the result through outputStep. The second renumbers pages for the new batch. Both use
// layout_, which setUpLayout creates before any card reaches the chain.
void EditLoad::startRun(const EditRunChoices& choices)
{
    choices_ = choices;
    loadRun_ = choices.isLoadRun();
    outputEnded_ = false;
    codes_.reset();
    validator_.reset();
    lastStatus_ = nullptr;
    validCards_ = rejectedCards_ = 0;
    Batches.emplace(
        1,
        [this](int, const std::string& batch, BatchTotals& totals, bool atEnd) {
            return outputStep(BatchSummary(batch, totals, atEnd));
        },
        [this](int, const std::string&) { layout_->NumberPagesAfresh(); });
    SummaryInProgress = false;
    OperatorInitials.clear();
    HeadingInitials.clear();
    HeadingTitle.clear();
    CardBuffer.clear();
    CardBatch.clear();
}

void EditLoad::runSteps(const EditRunChoices& choices, EditRunOutcome& outcome)
{
    startRun(choices);
    // Operators passed over are shown in a dialog before any report begins.
    const OperatorCardFiles files(state_, choices.List1, choices.SelectedOperators);
    outcome.SkippedOperators = files.skipped();
    if (!files.skipped().isEmpty())
        dialogs_.ask(Message{QStringLiteral("These operators are passed over:") + QStringLiteral("\r\n")
                                 + files.skipped().join(QStringLiteral("\r\n")),
                             QStringLiteral("Operators Passed Over"), MessageButtons::Ok, MessageIcon::Exclamation});

    setUpLayout();
    try {
        if (!layout_->SetUp(choices_.outputMode()))
            return;
        // A third of the detail line past its start: the summaries and the error messages.
        const ReportPageLayout& l = *layout_;
        // With column 1 at x 1000, 9000 wide and a 60 gap, SummaryX is 3000 + 1000 + 60 = 4060.
        SummaryX = static_cast<int>(std::lround(l.ColumnWidth(1) / 3.0 + l.ColumnX(1) + l.ColumnGap));
        if (loadRun_) {
            controls_.drawNow();  // the load run may ask before it stores
            // A load run refused here ends the report that SetUp began and stores nothing.
            if (!writer_->InitLoadRun(choices_)) {
                layout_->EndReport();
                return;
            }
        }
        QList<std::pair<QString, int>> stored;
        for (const OperatorCardFiles::Operator& op : files.operators()) {
            OperatorIndex = op.OperatorIndex;
            CardFilePath = op.CardFilePath;
            OperatorInitials = op.OperatorInitials;
            if (!QFileInfo(CardFilePath).isFile()) {
                outcome.MissingOperators << op.Entry.trimmed();
                continue;
            }
            // A file that exists but has no data type to pass is not read and is not counted in
            // FilesRead.
            if (choices_.SelectedDataTypes.isEmpty())
                continue;
            readCardFile(CardFilePath);
            ++outcome.FilesRead;
            storedCards_ = 0;
            // False only when an edit run's output has ended. The run then stops without
            // EndReport, LoadFinished or a closing summary.
            if (!processOperator(op.Entry))
                return;
            stored.append({op.Entry.trimmed(), storedCards_});
        }
        cards_.clear();
        // Closes the last open batch with its summary; false means the End Page ended an edit run
        // at that summary.
        if (!Batches->finish())
            return;
        if (!outputEnded_)
            layout_->EndReport();
        if (loadRun_) {
            writer_->finishLoadRun();
            outcome.StoredCards = stored;
            outcome.LoadFinished = true;
        }
        // Set only when the loop and the final summary finished.
        outcome.ReachedEnd = !outputEnded_;
    } catch (...) {
        cards_.clear();
        if (loadRun_)
            writer_->abandonLoadRun();  // the load run's rows and clearing are undone at once
        // The grid is shown, so that "&Close Display" leads back; a print job ends, what was sent stays sent.
        layout_->EndAfterError();
        throw;
    }
}

void EditLoad::setUpLayout()
{
    // A new layout each run, so no page number or display state carries over. Positions below are
    // in twips.
    layout_ = std::make_unique<ReportPageLayout>(printer_, dialogs_, cursor_, state_.ReportCompanyName, clock_);
    ReportPageLayout& l = *layout_;
    l.SetDisplay(grid_, &controls_);
    l.FontName = QStringLiteral("Courier New");
    l.LandscapeA4 = true;
    // The printer is set as for every edit run, also when the report goes to the grid.
    l.PrinterFontInDisplay = true;
    l.LeftMargin = 500;
    l.TopMargin = 400;
    l.BottomReserve = 1400;
    l.ColumnGap = 60;
    l.HeadingSpacing = 10;
    l.WidthWarning = WidthWarningVariant::YesNo;
    l.ReportCode = QStringLiteral("(RKOV 03)");
    // Combo1 is a list of sizes, so the box always holds one.
    choices_.applyTo(l, choices_.FontSize.trimmed().toInt());
    // Only pages of the chosen start batch may start the printout; see startPageBatchMatches.
    l.StartPageAlsoRequires = [this] { return startPageBatchMatches(); };
    l.Heading.PageTextOffset = 500;
    l.Heading.PageText = [this](int page) {
        // A summary is printed after the next batch's card is already in CardBuffer, so during a
        // summary the closing batch's key is used instead.
        const QString batch =
            latin1Text(SummaryInProgress ? std::string_view(*Batches->key()) : CardBuffer.field(CommonCard::BatchNo));
        return QStringLiteral("Batch ") + batch + QStringLiteral(", Page ") + QString::number(page);
    };
    l.Heading.SystemLine = QStringLiteral("TALVERN SYSTEM (KOV)");
    l.Heading.SystemLineCentredOn = QStringLiteral("TALVERN SYSTEM");
    l.Heading.TitleSizeStep = 0;
    l.Heading.CaptionsUnderlined = false;
    l.Heading.Captions = [this](ReportPageLayout& layout) { PrintCaptionBlock(layout); };
    l.CustomHeading = [this](ReportPageLayout& layout) { PrintEditRunHeading(layout); };
    l.DisplayCaption = QStringLiteral("Data Types Edit Screen");
    ReportColumn loc = LocNoColumn({QStringLiteral("Loc No")}, 500, l.ColumnGap);
    loc.Indent = l.ColumnGap;
    const ReportColumn card{.Chars = 95, .Gap = l.ColumnGap, .Indent = l.ColumnGap,
                            .Caption = {latin1Text(EditRunLines::TensRuler), latin1Text(EditRunLines::UnitsRuler)},
                            .GridWidths = {10000}};
    l.Columns = {loc, card};
    l.GridHeaderHeight = 600;
}

void EditLoad::readCardFile(const QString& path)
{
    CardFileReader reader;
    if (!reader.open(path))
        throw std::runtime_error(QStringLiteral("The card file %1 cannot be read.").arg(path).toStdString());
    // cards_ holds one operator's file at a time; each card is stored with its position in the
    // file.
    cards_.clear();
    HeldCard held{VoucherCard(), 0};
    while (reader.next(held.card)) {
        held.position = reader.CardPosition();
        // Every pass reads the card as the rule leaves it; applying it once gives the same card.
        StarRule(held.card);
        cards_.push_back(held);
    }
}

bool EditLoad::processOperator(const QString& entry)
{
    for (int index : choices_.SelectedDataTypes) {
        // Indices outside 0 to 5 are ignored; the cast needs CardDataType's values to cover 0 to
        // 5. Each remaining index makes a full pass over the file's cards, in selection order.
        if (index < 0 || index > 5)
            continue;
        if (!pass(static_cast<CardDataType>(index), entry))
            return false;
    }
    return true;
}

bool EditLoad::pass(CardDataType type, const QString& entry)
{
    // Set before any output, because the heading and caption callbacks read DataType and RunTitle.
    DataType = type;
    RunTitle = runTitle(state_, dataTypeIndex(type));
    layout_->NumberPagesAfresh();
    CardPosition = 0;
    // The grid has no page heading: each pass's title stands in a row of its own.
    if (!outputEnded_)
        (void)layout_->OutputPiece([] { return true; }, [&] {
            layout_->AddReportGridRow();
            layout_->AddReportGridRow({QString(), RunTitle + QStringLiteral(" - ") + entry});
            layout_->AddReportGridRow();
        });
    for (const HeldCard& held : cards_)
        if (!processCard(held, type))
            return false;
    return true;
}

bool EditLoad::processCard(const HeldCard& held, CardDataType type)
{
    // CardBuffer, CardPosition and CardBatch are what the print, grid and heading callbacks read,
    // so they are set before anything can print.
    CardBuffer = held.card;
    CardPosition = held.position;
    CardBatch.assign(CardBuffer.field(CommonCard::BatchNo));
    if (!belongsToPass(CardBuffer, type))
        return true;
    // A card of the Invalid pass gets one fixed message instead of field checks.
    if (type == CardDataType::Invalid) {
        Errors.reset();
        Errors.add("Data Types Not Valid");
    } else {
        validator().validate(type, CardBuffer, Errors);
    }
    // The batch change is checked before this card is counted, so the closing batch's summary
    // excludes it.
    if (!CheckBatchChange())
        return false;
    ++Batches->totals().BatchCardCount;
    // Taken after the batch change, so a summary printed at an operator or pass change still heads
    // with the closing batch's operator and title.
    HeadingInitials = OperatorInitials;
    HeadingTitle = RunTitle;
    return AfterValidation();
}

// Once false, outputEnded_ stays set until the next startRun, even if later pieces go on. An ended
// edit run returns false; an ended load run returns true.
bool EditLoad::outputStep(bool frameWentOn)
{
    if (!frameWentOn)
        outputEnded_ = true;
    return !outputEnded_ || loadRun_;
}

// A card of another batch closes the open one with its summary, and its pages are numbered afresh.
bool EditLoad::CheckBatchChange() { return Batches->next(CardBatch); }

bool EditLoad::BatchSummary(const std::string& batch, const BatchTotals& t, bool endOfRun)
{
    // An empty batch, or one closing after output ended, prints nothing and lets the run go on.
    if (t.BatchCardCount == 0 || outputEnded_)
        return true;
    const QString lines[] = {
        QStringLiteral("No in Batch:- ") + latin1Text(batch) + QStringLiteral(" = ") + QString::number(t.BatchCardCount),
        QStringLiteral("Batch Total for Valid Records only = ") + EditRunLines::BatchTotalText(t.BatchTotal),
        QStringLiteral("No of Valid Records Processed = ") + QString::number(t.ValidCount),
        QStringLiteral("No of InValid Records Processed = ") + QString::number(t.InvalidCount)};
    using Feed = ReportPageLayout::LineFeed;
    // Makes the heading and page text use the closing batch's values while the summary's lines
    // print.
    SummaryInProgress = true;
    bool wentOn = true;
    // Stops at the first line whose page cannot go on; that result is returned to outputStep.
    for (int i = 0; i < 4 && wentOn; ++i) {
        // The last summary stays on the page of its first line.
        const Feed feed = i == 0 ? Feed::HeadingAfter : endOfRun ? Feed::SamePage : Feed::HeadingAfter;
        wentOn = layout_->OutputLine({ReportPageLayout::GridOnly, SummaryX}, {QString(), lines[i]}, feed, i == 0 ? 2 : 1);
    }
    SummaryInProgress = false;
    return wentOn;
}

bool EditLoad::AfterValidation()
{
    if (Errors.valid()) {
        // A card the writer declines, one the month holds already, counts as valid but not stored.
        if (loadRun_ && writer_->WriteValidCard(CardBuffer, DataType, currentLocNo(), OperatorInitials))
            ++storedCards_;
        BatchTotals& totals = Batches->totals();
        // Valid cards are totalled and counted even when their line is not printed or output has
        // ended.
        totals.BatchTotal += EditRunLines::SignedBatchAmount(CardBuffer, DataType);
        ++totals.ValidCount;
        ++validCards_;
        if (!choices_.IncludeValidRecords || outputEnded_)
            return true;
        return outputStep(
            layout_->OutputPiece([this] { return PrintValidCardLine(); }, [this] { GridValidCardRow(); }));
    }
    ++Batches->totals().InvalidCount;
    ++rejectedCards_;
    if (outputEnded_)
        return true;
    return outputStep(layout_->OutputPiece([this] { return PrintCardLines(); }, [this] { GridCardRows(); }));
}

// Built only for a card that is printed: most cards of a load run never are.
QString EditLoad::cardPrintLine()
{
    // Built into the member buffer, which is reused from card to card.
    EditRunLines::BuildPrintLine(CardBuffer, DataType, CardPrintLine);
    return latin1Text(CardPrintLine);
}

QString EditLoad::currentLocNo() const
{
    // QList::value gives an empty string when OperatorIndex is past List3's end.
    return EditRunLines::LocNo(DataType, CardPosition, choices_.List3.value(OperatorIndex));
}

bool EditLoad::PrintCardLines()
{
    ReportPageLayout& l = *layout_;
    // One report line per error; the first also carries the Loc No and the card. No errors prints
    // nothing.
    for (int i = 1; i <= Errors.ErrorCount; ++i) {
        if (!l.AdvanceReportLine(1))
            return false;
        if (i == 1) {
            l.PlaceText(l.ColumnTextX(0), currentLocNo());
            l.PlaceText(l.ColumnTextX(1), cardPrintLine());
            l.MoveDown();
        }
        // Messages start a gap past SummaryX, right of the summaries' own lines.
        l.PlaceText(SummaryX + l.ColumnGap, latin1Text(Errors.message(i)));
    }
    return true;
}

bool EditLoad::PrintValidCardLine()
{
    ReportPageLayout& l = *layout_;
    if (!l.AdvanceThenCheckPage(1))
        return false;
    // The paper line shows the card's position in the file.
    l.PlaceText(l.ColumnTextX(0), QString::number(CardPosition));
    l.PlaceText(l.ColumnTextX(1), cardPrintLine());
    return true;
}

void EditLoad::GridCardRows()
{
    ReportPageLayout& l = *layout_;
    for (int i = 1; i <= Errors.ErrorCount; ++i) {
        if (i == 1)
            l.AddReportGridRow({QString::number(CardPosition), CardBuffer.toQString()});
        l.AddReportGridRow({QString(), latin1Text(Errors.message(i))});
    }
}

void EditLoad::GridValidCardRow() { layout_->AddReportGridRow({currentLocNo(), CardBuffer.toQString()}); }

// A start batch of "7" is padded to "007", whose last two characters "07" must equal the card's
// batch. A blank start batch allows every page.
bool EditLoad::startPageBatchMatches() const
{
    const QString startBatch = choices_.StartBatch.trimmed();
    if (startBatch.isEmpty())
        return true;
    return (QStringLiteral("00") + startBatch).right(2) == latin1Text(CardBatch);
}

void EditLoad::PrintEditRunHeading(ReportPageLayout& l)
{
    // During a summary the values taken at the last counted card are used, not those of the card
    // already in CardBuffer.
    const QString initials = SummaryInProgress ? HeadingInitials : OperatorInitials;
    l.Heading.CentreLabel = QStringLiteral("Zovuderu Daroda (") + initials + QLatin1Char(')');
    l.Heading.Title = SummaryInProgress ? HeadingTitle : RunTitle;
    l.PrintStandardHeading();
}

void EditLoad::PrintCaptionBlock(ReportPageLayout& l)
{
    l.MoveDown();
    // A summary page gets no rulers, only the spacing line.
    if (SummaryInProgress)
        return;
    const int x = l.ColumnTextX(1);
    QString tens = latin1Text(EditRunLines::TensRuler);
    QString units = latin1Text(EditRunLines::UnitsRuler);
    // The Invalid pass has no caption lines and shows the plain rulers.
    if (DataType != CardDataType::Invalid) {
        const EditRunLines::CaptionBlock& block = EditRunLines::ColumnCaptions()[dataTypeIndex(DataType)];
        l.MoveDown();
        l.PlaceText(x, latin1Text(block.line1));
        l.MoveDown();
        l.PlaceText(x, latin1Text(block.line2));
        tens = latin1Text(block.tens);
        units = latin1Text(block.units);
    }
    l.MoveDown();
    l.PlaceText(l.LeftMargin, QStringLiteral("Loc"));
    l.PlaceText(x, tens);
    // Only the second row, "No" and the units ruler, is underlined.
    l.SetUnderline(true);
    l.MoveDown();
    l.PlaceText(l.LeftMargin, QStringLiteral("No"));
    l.PlaceText(x, units);
    l.MoveDown();
    l.SetUnderline(false);
}

} // namespace talvern
