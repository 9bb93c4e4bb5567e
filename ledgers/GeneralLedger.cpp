/*
 * Prints the general ledger trial balance of the process period from its TriaBalance rows, read in
 * chart code and record type order. body feeds each row to row, which gathers the current
 * account's lines in block_ and sends the finished block out through outputAccountLines when the
 * next code arrives. The running totals and check totals build up across the whole walk and are
 * printed last by outputLedgerTotals. The walk stops at the control row, and that row's own block
 * is never output.
 */
#include "GeneralLedger.h"
#include "LedgerAmounts.h"
#include "LedgerReport.h"
#include "core/ProcessPeriod.h"
#include "core/db/Connection.h"
#include "core/db/Statement.h"
#include "report/DetailLine.h"
#include "trialbalance/AmountText.h"
#include <array>

namespace talvern {

namespace {

constexpr int LeftMargin = 300;
constexpr int BottomReserve = 1400;
constexpr int ColumnGap = 60;
constexpr int DisplayTitleChars = 50;
// A row with this chart code and record type T ends the walk, and rows after it are not read.
const QString ControlCode = QStringLiteral("TTTTTTT");
const QString MissingTitle = QStringLiteral("*******");
const QString SummaryLabel = QStringLiteral("Summary Total for Chart Classes 12, 13 & 14");

// Indexed by the record type digit 1 to 9. Entry 0 is never printed, because closeRecordType
// returns early when no type is pending.
const std::array<QString, 10> RecordTypeTitles{
    QString(),
    QStringLiteral("Record Type 1 - Cheque payment"),
    QStringLiteral("Record Type 2 - Wages"),
    QStringLiteral("Record Type 3 - Salaries"),
    QStringLiteral("Record Type 4 - Stores Issues"),
    QStringLiteral("Record Type 5 - Journal Voucher"),
    QStringLiteral("Record Type 6 - "),
    QStringLiteral("Record Type 7 - Cheque payment"),
    QStringLiteral("Record Type 8 - "),
    QStringLiteral("Record Type 9 - Cash Receipts"),
};

// Code, title, previous balance, debit, credit, new balance: on paper each text a gap into its column.
QList<ReportColumn> ledgerColumns()
{
    // Every column indents its text by ColumnGap, and only the last column, New Balance, passes a
    // gap of 0.
    auto column = [](int chars, QStringList caption, int gridWidth, int gap = ColumnGap) {
        return ReportColumn{.Chars = chars, .Gap = gap, .Indent = ColumnGap, .Caption = std::move(caption),
                            .GridWidths = {gridWidth}};
    };
    return {column(10, {QStringLiteral("Chart"), QStringLiteral("Code")}, 1000),
            column(41, {QStringLiteral("Chart Title")}, 5000),
            column(22, {QStringLiteral("Prev. Balance")}, 2400),
            column(17, {QStringLiteral("Debit")}, 2000),
            column(17, {QStringLiteral("Credit")}, 2000),
            column(22, {QStringLiteral("New Balance")}, 2400, 0)};
}

// One line of an account's block: cells 1 to 6 (code, title or label, previous balance, debit,
// credit, new balance); cell 0 is not used.
using LineCells = std::array<QString, 7>;

// Returns the digit of a one-character kind and -1 for anything else: "5" gives 5, while "D", "12"
// and "" give -1. row treats -1 as a balance kind, 0 as the opening row and 1 to 9 as record
// types.
int digitOf(const QString& kind)
{
    if (kind.size() == 1 && kind[0] >= QLatin1Char('0') && kind[0] <= QLatin1Char('9'))
        return kind[0].digitValue();
    return -1;
}

class GeneralLedger final : public LedgerReport {
public:
    using LedgerReport::LedgerReport;

private:
    BodyEnd body() override;
    bool setUpPrinter() override;
    void setUpDisplay() override;
    void placeCaptions(ReportPageLayout& l) override;
    void emptyPeriodMessages();

    // The walk.
    [[nodiscard]] bool row(const QString& code, const QString& kind, const QString& side, Currency amount);
    void startAccount(const QString& code);
    void lookUpChartTitle(const QString& code);
    void closeRecordType();
    [[nodiscard]] bool outputAccountLines();
    [[nodiscard]] bool outputLedgerTotals();
    LineCells& addLine()
    {
        block_.append(LineCells{});
        return block_.last();
    }

    int titleWidth_ = 0; // the wrap width of the title column

    // State of the walk.
    QList<LineCells> block_;
    bool inAccount_ = false;
    QString account_;
    bool controlRowReached_ = false;
    Currency opening_;
    qsizetype balanceLine_ = -1;  // index in block_, -1 until the balance line opens
    // This is the code plus kind of the last row. A change closes the pending record type, so each
    // code's rows of one type become one summed line.
    QString previousKey_;
    int pendingType_ = 0;  // the record type being collected, 0 for none
    Currency typeDebit_;
    Currency typeCredit_;
    std::array<Currency, 5> totals_{};  // 1 previous balances, 2 debits, 3 credits, 4 new balances
    // These are the raw sums of every row of kind 0, D, C and N. Unlike totals_[1], checkOpening_
    // also counts the openings of accounts that never get a balance line, and every opening row
    // when an account has several.
    Currency checkOpening_, checkDebit_, checkCredit_, checkClosing_;
};

BodyEnd GeneralLedger::body()
{
    if (!setUp())
        return BodyEnd::Declined;

    const Kov1State& state = services_.state;
    const qint64 periodKey = state.Period.key();
    auto connection = db::Connection::open(selection_.ReportDatabase);
    auto query = connection->prepare(QStringLiteral("SELECT ChartCd_T, RecType_T, DrCr_T, Amount_T FROM TriaBalance"
                                                    " WHERE ProcessDate_T = ? ORDER BY ChartCd_T, RecType_T"));
    query->bind(1, std::int64_t(periodKey));
    // This first step both tests for an empty period and loads the first row, which the do-while
    // handles before it steps again.
    if (!query->step()) {
        emptyPeriodMessages();
        return BodyEnd::NoTrialBalance;
    }
    titles_.emplace(state.MainDbPath);
    do {
        const QByteArrayView amount = query->columnUtf8(3);
        if (!row(query->columnText(0), query->columnText(1), query->columnText(2),
                 trialbalance::readAmountText(std::string_view(amount.data(), std::size_t(amount.size())))))
            return BodyEnd::EndPagePassed;
        // On the control row, row has already output the previous account, so the loop stops
        // without closing anything more.
        if (controlRowReached_)
            break;
    } while (query->step());

    // Without a control row, the last account is still held in block_. Its pending record type is
    // closed and the block is output, unless its code is blank.
    if (!controlRowReached_) {
        closeRecordType();
        if (!account_.trimmed().isEmpty() && !outputAccountLines())
            return BodyEnd::EndPagePassed;
    }
    return outputLedgerTotals() ? BodyEnd::Finished : BodyEnd::EndPagePassed;
}

void GeneralLedger::emptyPeriodMessages()
{
    const ProcessPeriod& p = services_.state.Period;
    const QString period =
        QString::number(p.year) + QLatin1Char('/') + p.month + QStringLiteral(", Run ") + p.runText();
    const QString noRows = QStringLiteral("No TriaBalance Records Found for the selected Year/month:- ") + period;
    services_.dialogs.ask(Message{noRows, QString(), MessageButtons::Ok, MessageIcon::None});
    services_.dialogs.ask(Message{QStringLiteral("You are required to run the TriaBalance for Year/month:- ") + period
                                      + QStringLiteral(" to proceed"),
                                  QString(), MessageButtons::Ok, MessageIcon::None});
}

bool GeneralLedger::setUpPrinter()
{
    setPrintParameters(LeftMargin, BottomReserve);
    ReportPageLayout& l = *layout_;
    ReportHeading& h = l.Heading;
    h.PageTextOffset = 600;
    h.ReportCodeOffset = 500;
    h.CaptionsUnderlined = true;
    // The right-hand heading texts line up on the amount columns, without the code column.
    l.Columns = ledgerColumns();
    l.SetUpReportPrinter();
    // The wrap width follows the printed title column, and setUpDisplay replaces it for the
    // screen.
    titleWidth_ = l.ColumnWidth(1);
    return l.CheckReportWidth();
}

void GeneralLedger::placeCaptions(ReportPageLayout& l)
{
    // Captions one line below the title, underlined; the body starts one empty line below them.
    l.MoveDown();
    l.PlaceText(l.ColumnX(0), QStringLiteral("Chart Cd"));
    l.PlaceText(l.ColumnX(1) + 2000, QStringLiteral("Chart Title"));
    l.PlaceText(l.ColumnX(2) + 200, QStringLiteral("Previous Balance"));
    l.PlaceText(l.ColumnX(3) + 1000, QStringLiteral("Debit"));
    l.PlaceText(l.ColumnX(4) + 1000, QStringLiteral("Credit"));
    l.PlaceText(l.ColumnX(5) + 800, QStringLiteral("Ending Balance"));
    l.MoveDown();
}

void GeneralLedger::setUpDisplay()
{
    setUpGrid(ledgerColumns());
    // The title column is as wide on screen as 50 "X" of the screen's own font: the grid's cell holds
    // every line that wrap gives, more than the 41 characters printed.
    titleWidth_ = formRunWidth(DisplayTitleChars);
    widenGridColumnToWrap(1, titleWidth_);
}

// Handles one TriaBalance row. Within an account the rows come as 0, then 1 to 9, then C, D, N and
// P. For example, kinds 0,1,1,5,C,D,N give the title lines with the opening on the last of them,
// one type 1 line summing both type 1 rows, a type 5 line, then a balance line. Returns false only
// when outputting the previous block fails.
bool GeneralLedger::row(const QString& code, const QString& kind, const QString& side, Currency amount)
{
    // A new account: the one before goes out with its last record-type line.
    if (!inAccount_ || code != account_) {
        closeRecordType();
        // A blank code's block is dropped, though its rows still count in totals_ and in the check
        // totals.
        if (inAccount_ && !account_.trimmed().isEmpty() && !outputAccountLines())
            return false;
        startAccount(code);
        if (code == ControlCode && kind == QLatin1String("T")) {
            controlRowReached_ = true;
            return true;
        }
    }

    if (kind == QLatin1String("0"))
        checkOpening_ += amount;
    else if (kind == QLatin1String("D"))
        checkDebit_ += amount;
    else if (kind == QLatin1String("C"))
        checkCredit_ += amount;
    else if (kind == QLatin1String("N"))
        checkClosing_ += amount;

    if (kind == QLatin1String("0")) {
        // The opening goes onto the last title line and is also kept for the balance line.
        block_.last()[3] = BalanceColumn(amount);
        opening_ = amount;
    }

    const QString key = code + kind;
    if (key != previousKey_) {
        closeRecordType();
        previousKey_ = key;
    }

    const int digit = digitOf(kind);
    if (digit < 0) {
        // The balance line opens at the first letter kind and repeats the opening. An account with
        // no letter row gets no balance line, and its opening stays out of totals_[1].
        if (balanceLine_ < 0) {
            addLine()[3] = BalanceColumn(opening_);
            balanceLine_ = block_.size() - 1;
            totals_[1] += opening_;
        }
        LineCells& balance = block_[balanceLine_];
        if (kind == QLatin1String("D")) {
            balance[4] = MovementColumn(amount);
            totals_[2] += amount;
        } else if (kind == QLatin1String("C")) {
            balance[5] = MovementColumn(amount);
            totals_[3] += amount;
        } else if (kind == QLatin1String("N")) {
            balance[6] = BalanceColumn(amount);
            totals_[4] += amount;
        } else if (kind == QLatin1String("P")) {
            // A P row adds its own line after the balance line, with the summary label in the
            // title cell.
            LineCells& summary = addLine();
            summary[2] = SummaryLabel;
            summary[6] = BalanceColumn(amount);
        }
    } else if (digit > 0) {
        // Every row of the type and side counts: a code reached by two summarising passes has a row
        // from each.
        pendingType_ = digit;
        // Side "1" counts as credit, and any other side, blank included, counts as debit.
        if (side == QLatin1String("1"))
            typeCredit_ += amount;
        else
            typeDebit_ += amount;
    }
    return true;
}

// Clears the block before the title lookup, so the title lines come first in the new block.
// pendingType_ needs no reset here because row closes it before this call.
void GeneralLedger::startAccount(const QString& code)
{
    block_.clear();
    lookUpChartTitle(code);
    inAccount_ = true;
    account_ = code;
    balanceLine_ = -1;
    opening_ = Currency();
}

void GeneralLedger::lookUpChartTitle(const QString& code)
{
    // The lookup uses the trimmed code, while the code cell keeps the code untrimmed.
    const std::optional<QString> title = titles_->find(code.trimmed());
    if (!title) {
        LineCells& line = addLine();
        line[1] = code;
        line[2] = MissingTitle;
        return;
    }
    for (const QString& titleLine : wrapTitle(titleWidth_, *title))
        addLine()[2] = titleLine;
    block_.first()[1] = code;
}

void GeneralLedger::closeRecordType()
{
    if (pendingType_ == 0)
        return;
    LineCells& line = addLine();
    line[2] = QStringLiteral("    ") + RecordTypeTitles[std::size_t(pendingType_)];
    line[4] = MovementColumn(typeDebit_);
    line[5] = MovementColumn(typeCredit_);
    pendingType_ = 0;
    typeDebit_ = Currency();
    typeCredit_ = Currency();
}

bool GeneralLedger::outputAccountLines()
{
    // Stops at the first line that OutputColumns refuses, and body then ends with EndPagePassed.
    for (const LineCells& line : block_) {
        // Empty cells print nothing; the grid still receives them.
        const QStringView cells[]{line[1], line[2], line[3], line[4], line[5], line[6]};
        if (!layout_->OutputColumns(cells, ReportPageLayout::LineFeed::HeadingFirst, 1,
                                    ReportPageLayout::EmptyCells::Skipped))
            return false;
    }
    return true;
}

bool GeneralLedger::outputLedgerTotals()
{
    const QStringList total{BalanceColumn(totals_[1]), MovementColumn(totals_[2]), MovementColumn(totals_[3]),
                            BalanceColumn(totals_[4])};
    // A negative sum shows its magnitude with DR and any other sum shows with CR, so -150 appears
    // as the amount 150 followed by DR.
    auto balanceCheck = [](Currency sum) {
        const bool debit = sum < Currency();
        return AmountColumn(debit ? -sum : sum) + (debit ? QStringLiteral(" DR") : QStringLiteral(" CR"));
    };
    ReportPageLayout& l = *layout_;
    // On paper one empty line, then TOTAL inside the title column and no CHECK TOTAL; in the grid a
    // blank row, TOTAL and CHECK TOTAL.
    return l.OutputPiece(ReportPageLayout::LineFeed::HeadingFirst, [&] {
        // TOTAL starts 2000 left of the previous-balance column, inside the title column, and each
        // amount starts at its column's text position.
        const QList<int> x{l.ColumnX(2) - 2000, l.ColumnTextX(2), l.ColumnTextX(3), l.ColumnTextX(4),
                           l.ColumnTextX(5)};
        const QStringList cells = QStringList{QStringLiteral("TOTAL")} + total;
        for (qsizetype c = 0; c < cells.size(); ++c)
            l.PlaceText(x[c], cells[c]);
    }, [&] {
        l.AddReportGridRow();
        // The code cell stays empty and TOTAL takes the title cell, so the four amounts land in
        // columns 2 to 5.
        l.AddReportGridRow(QStringList{QString(), QStringLiteral("TOTAL")} + total);
        l.AddReportGridRow({QString(), QStringLiteral("CHECK TOTAL"), balanceCheck(checkOpening_),
                            AmountColumn(checkDebit_) + QStringLiteral(" DR"),
                            AmountColumn(checkCredit_) + QStringLiteral(" CR"), balanceCheck(checkClosing_)});
    }, 2);
}

} // namespace

ReportOutcome PrintGeneralLedgerTrialBalance(const ReportSelection& selection, const ReportServices& services)
{
    return GeneralLedger(selection, services).Run();
}

} // namespace talvern
