#include "FundAndBudget.h"
#include "LedgerReport.h"
#include "core/db/Connection.h"
#include "core/db/HashMap.h"
#include "core/db/Statement.h"
#include "report/DetailLine.h"
#include "report/ReportDisplayControls.h"
#include "report/TransactionListing.h"
#include "trialbalance/AmountText.h"
#include "trialbalance/Period.h"
#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace talvern {

namespace {

constexpr int LeftMargin = 500;
constexpr int BottomReserve = 1600;
constexpr int ColumnGap = 60;
constexpr int CodeChars = 9, TitleChars = 36, AmountChars = 22, DetailChars = 112;
constexpr int DetailGridBreak = 53;
const QString NoAccount = QStringLiteral("**");
const QString MissingTitle = QStringLiteral("*******");
const QString Banner =
    QStringLiteral("<----------------------  C L O S I N G  A M O U N T  ---------------------->");
const QString Caption1 = QStringLiteral(" VCR  BK CHEQ  R                                   DR     PAYEE'S      "
                                        "PARTICULARS OF PAYMENT   BT S C");
const QString Caption2 = QStringLiteral(" NO   CD  NO   T  DATE              AMOUNT         CR      NAMES       "
                                        "<LPO> <INV > <SRV> <SUP> NO N N");

// A voucher's line under its account: the payment line without the account columns.
constexpr VoucherLineForm VoucherUnderAccount{.Tail = LineTail::Payment, .AccountColumns = false};

// The page's columns: the Loc No and the voucher line, and an empty grid column after them; in the
// grid a voucher line goes on in a second cell from the payee's name on.
QList<ReportColumn> pageColumns()
{
    ListingSpec spec;
    spec.Caption1 = Caption1;
    spec.Caption2 = Caption2;
    spec.DetailChars = DetailChars;
    spec.DetailGridBreak = DetailGridBreak;
    spec.Line = VoucherUnderAccount;
    QList<ReportColumn> columns = ListingColumns(spec);
    // An account's row in the grid: its code in the Loc No column, its title in the line's first cell
    // and its four closing amounts, two blanks apart, in the second.
    columns[0].GridChars = CodeChars;
    columns[1].GridChars = std::max(columns[1].GridChars, DetailGridBreak + 4 * AmountChars + 3 * 2);
    return columns;
}

// An account block's columns: the code, the title and the four closing amounts.
QList<ReportColumn> blockColumns()
{
    const ReportColumn amount{.Chars = AmountChars, .Gap = ColumnGap};
    return {ReportColumn{.Chars = CodeChars, .Gap = ColumnGap}, ReportColumn{.Chars = TitleChars, .Gap = ColumnGap},
            amount, amount, amount, amount};
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// The tag a voucher shows under an account of the kind: a stores issue under a stock account is always
// a credit; under a bank account a cheque, wages, salary, payment or receipt voucher shows the bank's
// side (its DRCR reversed); any other voucher shows its own side.
TagRule accountTag(AccountKind kind)
{
    switch (kind) {
    case AccountKind::Inventory:
        return {.CreditTypes = "4"};
    case AccountKind::Bank:
        return {.OtherSideTypes = "123679"};
    case AccountKind::Other:
        break;
    }
    return {};
}

// Fields whose bytes are their characters, none of them a tab or another control.
bool printable(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return b >= 0x20 && b < 0x7f; });
}

bool sameText(const QString& text, QByteArrayView utf8)
{
    const bool ascii =
        std::all_of(utf8.begin(), utf8.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
    return ascii ? text == QLatin1StringView(utf8) : text == QString::fromUtf8(utf8);
}

// A voucher's stored fields as they print, when each of them is plain printable ASCII (a character a
// byte), as card fields are; nothing otherwise.
std::optional<PlainVoucherFields> plainFields(const MonthVouchers::Fields& f, Currency amount)
{
    using V = MonthVouchers;
    for (const V::Field c : {V::VoucherNo, V::BankCode, V::ChequeNo, V::RecType, V::ProcessDate, V::DRCR,
                             V::OtherFields, V::BatchNo, V::SectionCode, V::ClerkNo})
        if (!printable(f[c]))
            return std::nullopt;
    const auto text = [&f](V::Field c) { return QLatin1StringView(f[c]); };
    return PlainVoucherFields{.VoucherNo = text(V::VoucherNo), .BankCode = text(V::BankCode),
                              .ChequeNo = text(V::ChequeNo), .RecType = text(V::RecType),
                              .ProcessDate = text(V::ProcessDate), .Amount = amount, .DRCR = text(V::DRCR),
                              .OtherFields = text(V::OtherFields), .BatchNo = text(V::BatchNo),
                              .SectionCode = text(V::SectionCode), .ClerkNo = text(V::ClerkNo)};
}

// One block line: cells 1 to 6 (code, title line, last month, this month, a year ago, end last year).
using BlockLine = std::array<QString, 7>;

class FundAndBudget final : public LedgerReport {
public:
    using LedgerReport::LedgerReport;

private:
    BodyEnd body() override;
    bool setUpPrinter() override;
    void setUpDisplay() override;
    void placeCaptions(ReportPageLayout& l) override;
    void startAccount(const QString& code);
    [[nodiscard]] bool printAccountBlock();
    [[nodiscard]] bool listAccountVouchers();
    [[nodiscard]] bool outputVoucherLine(std::uint32_t row, const TagRule& tag, QString& previousClass);
    [[nodiscard]] bool printObjectClassTitle(const QString& objectClass);

    std::optional<MonthVouchers> vouchers_;
    bool newPagePerAccount_ = true;
    int wrapWidth_ = 0;
    int codeX_ = 0, titleX_ = 0;
    std::array<int, 4> amountX_{};

    QString account_ = NoAccount;
    QList<BlockLine> block_;  // one line per title line
    std::string line_;        // the voucher line being written
    QByteArray gridText_;     // and its grid row
    db::HashMap<QString, QString> classTitles_;  // each object class's title line, looked up once
};

BodyEnd FundAndBudget::body()
{
    newPagePerAccount_ = selection_.Check2;
    const Kov1State& state = services_.state;
    const ProcessPeriod period = trialbalance::currentPeriod(state);
    const qint64 current = period.key();
    const qint64 previous = period.previous().key();
    if (!setUp())
        return BodyEnd::Declined;

    titles_.emplace(state.MainDbPath);
    vouchers_.emplace(selection_.ReportDatabase, state);
    auto connection = db::Connection::open(selection_.ReportDatabase);
    // A month whose trial balance was never computed still prints its headings, but the status
    // line must say why nothing stands under them.
    auto computed = connection->prepare(QStringLiteral("SELECT 1 FROM TriaBalance WHERE ProcessDate_T = ? LIMIT 1"));
    computed->bind(1, std::int64_t(current));
    periodHasNoTrialBalance_ = !computed->step();
    auto query = connection->prepare(QStringLiteral(
        "SELECT ChartCd_T, ProcessDate_T, Amount_T FROM TriaBalance WHERE RecType_T = 'N'"
        " AND (ProcessDate_T = ? OR ProcessDate_T = ?) ORDER BY ChartCd_T, ProcessDate_T"));
    query->bind(1, std::int64_t(previous));
    query->bind(2, std::int64_t(current));
    while (query->step()) {
        const QString code = query->columnText(0);
        if (code != account_) {
            if (account_ != NoAccount && (!printAccountBlock() || !listAccountVouchers()))
                return BodyEnd::EndPagePassed;
            startAccount(code);
        }
        const QByteArrayView text = query->columnUtf8(2);
        const QString amount =
            ClosingAmountText(trialbalance::readAmountText(std::string_view(text.data(), std::size_t(text.size()))));
        const qint64 key = query->columnInt64(1);
        if (key == previous)
            block_.last()[3] = amount;
        if (key == current)
            block_.last()[4] = amount;
    }
    // The last account; with no closing row at all, an empty block.
    if (!printAccountBlock() || !listAccountVouchers())
        return BodyEnd::EndPagePassed;
    return BodyEnd::Finished;
}

bool FundAndBudget::setUpPrinter()
{
    setPrintParameters(LeftMargin, BottomReserve);
    ReportPageLayout& l = *layout_;
    ReportHeading& h = l.Heading;
    h.TitleCentredOn = selection_.ReportTitle.toUpper();
    h.PageTextOffset = 1000;
    h.ReportCodeOffset = 500;
    h.CaptionsUnderlined = false;
    l.Columns = pageColumns();
    l.SetUpReportPrinter();
    const QList<ReportColumn> block = blockColumns();
    const QList<int> blockX = l.ColumnsX(block);
    codeX_ = blockX[0];
    titleX_ = blockX[1];
    for (std::size_t c = 0; c < amountX_.size(); ++c)
        amountX_[c] = blockX[qsizetype(c) + 2];
    wrapWidth_ = l.ColumnWidth(block[1]);
    return l.CheckReportWidth();
}

void FundAndBudget::placeCaptions(ReportPageLayout& l) { PlaceListingCaptions(l, Caption1, Caption2); }

void FundAndBudget::setUpDisplay()
{
    setUpGrid(pageColumns());
    services_.controls.hideChartTitleBreak();
    // The title column is as wide on screen as 36 "X" of the screen's own font; the title's grid cell
    // holds every line that wrap gives.
    wrapWidth_ = formRunWidth(TitleChars);
    widenGridColumnToWrap(1, wrapWidth_);
}

void FundAndBudget::startAccount(const QString& code)
{
    block_.clear();
    const std::optional<QString> title = titles_->find(withoutTrailingBlanks(code));
    if (!title) {
        block_.append(BlockLine{});
        block_.last()[2] = MissingTitle;
    } else {
        for (const QString& titleLine : wrapTitle(wrapWidth_, *title)) {
            block_.append(BlockLine{});
            block_.last()[2] = titleLine;
        }
    }
    block_.first()[1] = code;
    account_ = code;
}

bool FundAndBudget::printAccountBlock()
{
    ReportPageLayout& l = *layout_;
    using Feed = ReportPageLayout::LineFeed;
    const auto nothing = [] {};
    if (!l.StartBlock(newPagePerAccount_))
        return false;
    // The banner and the captions are printed only: the grid has its own header row.
    const bool captioned = l.OutputPiece(Feed::SamePage, [&] {
        l.SetUnderline(false);
        l.PlaceText(amountX_[0], Banner);
        l.MoveDown();
        l.SetUnderline(true);
        l.PlaceText(codeX_, QStringLiteral("Chart Cd"));
        l.PlaceText(titleX_ + 1000, QStringLiteral("Chart Title"));
        l.PlaceText(amountX_[0], QStringLiteral("Last Month"));
        l.PlaceText(amountX_[1], QStringLiteral("This Month"));
        l.PlaceText(amountX_[2], QStringLiteral("A Year Ago"));
        l.PlaceText(amountX_[3], QStringLiteral("End Last Year"));
        l.SetUnderline(false);
        l.MoveDown();
    }, nothing, 0);
    if (!captioned)
        return false;
    for (qsizetype r = 0; r < block_.size(); ++r) {
        const BlockLine& line = block_[r];
        const bool last = r + 1 == block_.size();
        const bool placed = l.OutputPiece(Feed::SamePage, [&] {
            if (!line[1].isEmpty())
                l.PlaceText(codeX_, line[1]);
            l.PlaceText(titleX_, line[2]);
            if (last)
                for (std::size_t c = 0; c < amountX_.size(); ++c)
                    if (!line[c + 3].isEmpty())
                        l.PlaceText(amountX_[c], line[c + 3]);
            l.MoveDown();
        }, [&] {
            QStringList cells{line[1], line[2]};
            if (last)
                cells << QStringList{line[3], line[4], line[5], line[6]}.join(QStringLiteral("  "));
            l.AddReportGridRow(cells);
        }, 0);
        if (!placed)
            return false;
    }
    return l.OutputPiece(Feed::SamePage, nothing, [&] { l.AddReportGridRow(); }, 0);
}

bool FundAndBudget::listAccountVouchers()
{
    const QString key = withoutTrailingBlanks(account_);
    const TagRule tag = accountTag(accountKindOf(key));
    QString previousClass = NoAccount;
    const std::vector<std::uint32_t> rows = vouchers_->rowsFor(key);
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = 0; i < std::min(Ahead, rows.size()); ++i)
        vouchers_->prefetch(rows[i]);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i + Ahead < rows.size())
            vouchers_->prefetch(rows[i + Ahead]);
        if (!outputVoucherLine(rows[i], tag, previousClass))
            return false;
    }
    return true;
}

bool FundAndBudget::outputVoucherLine(std::uint32_t row, const TagRule& tag, QString& previousClass)
{
    ReportPageLayout& l = *layout_;
    if (!l.HeadingWhenDue())
        return false;
    const MonthVouchers::Fields f = vouchers_->fields(row);
    const QByteArrayView objectClass = f[MonthVouchers::ObjClass];
    if (!sameText(previousClass, objectClass)) {
        previousClass = QString::fromUtf8(objectClass);
        if (!printObjectClassTitle(previousClass))
            return false;
    }
    // Plain vouchers are written straight from their stored fields; any other through its texts.
    const std::optional<PlainVoucherFields> plain = plainFields(f, vouchers_->amount(row));
    if (plain)
        WriteVoucherLine(line_, *plain, VoucherUnderAccount, tag);
    return l.OutputPiece(ReportPageLayout::LineFeed::SamePage, [&] {
        l.PlaceText(l.ColumnTextX(0), QString::fromUtf8(f[MonthVouchers::RecPos]));
        l.PlaceText(l.ColumnTextX(1), plain ? QString::fromLatin1(line_.data(), qsizetype(line_.size()))
                                            : BuildDetailLine(vouchers_->voucher(row), VoucherUnderAccount, tag));
    }, [&] {
        if (plain && printable(f[MonthVouchers::RecPos])) {
            const qsizetype at = GridBreakIn(line_, DetailGridBreak);
            gridText_.clear();
            gridText_.append(f[MonthVouchers::RecPos]);
            gridText_.append('\t');
            gridText_.append(line_.data(), at);
            gridText_.append('\t');
            gridText_.append(line_.data() + at, qsizetype(line_.size()) - at);
            l.AddReportGridLine(QString::fromLatin1(gridText_));
            return;
        }
        const AccountVoucher v = vouchers_->voucher(row);
        (void)l.OutputColumns({v.RecPos, BuildDetailLine(v, VoucherUnderAccount, tag)});
    });
}

bool FundAndBudget::printObjectClassTitle(const QString& objectClass)
{
    auto cached = classTitles_.find(objectClass);
    if (cached == classTitles_.end())
        cached = classTitles_
                     .try_emplace(objectClass, objectClass + QStringLiteral(" - ")
                                                   + titles_->find(QStringLiteral("  .  ") + objectClass)
                                                         .value_or(QString()))
                     .first;
    const QString& text = cached->second;
    ReportPageLayout& l = *layout_;
    if (!l.HeadingWhenDue())
        return false;
    return l.OutputPiece(ReportPageLayout::LineFeed::SamePage, [&] {
        l.PlaceText(l.ColumnTextX(0), text);
        l.MoveDown();
    }, [&] {
        l.AddReportGridRow();
        l.AddReportGridRow({QString(), text});
        l.AddReportGridRow();
    });
}

} // namespace

QString ClosingAmountText(Currency amount)
{
    if (amount > Currency())
        return amount.toGrouped() + QStringLiteral(" CR");
    if (amount < Currency())
        return (-amount).toGrouped() + QStringLiteral(" DR");
    return amount.toGrouped();
}

ReportOutcome PrintFundAndBudget(const ReportSelection& selection, const ReportServices& services)
{
    return FundAndBudget(selection, services).Run();
}

} // namespace talvern
