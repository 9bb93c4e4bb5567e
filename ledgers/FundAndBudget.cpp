#include "FundAndBudget.h"
#include "LedgerReport.h"
#include "core/ColumnText.h"
#include "core/db/Connection.h"
#include "core/db/Statement.h"
#include "report/DetailLine.h"
#include "report/ReportDisplayControls.h"
#include "report/TransactionListing.h"
#include "trialbalance/AmountText.h"
#include "trialbalance/Period.h"
#include <QHash>
#include <algorithm>
#include <array>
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

// The page's columns: the Loc No and the voucher line, and an empty grid column after them; in the
// grid a voucher line goes on in a second cell from the payee's name on.
QList<ReportColumn> pageColumns()
{
    ListingSpec spec;
    spec.Caption1 = Caption1;
    spec.Caption2 = Caption2;
    spec.DetailChars = DetailChars;
    spec.DetailGridBreak = DetailGridBreak;
    return ListingColumns(spec);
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

// The tag a voucher takes under an account of the kind whatever its own side, or nullptr when it
// shows its own side: a stores issue under a stock account is always a credit; under a bank account a
// cheque, wages, salary, payment or receipt voucher shows the bank's side (its DRCR reversed).
template <typename Text>
const char* accountTag(AccountKind kind, const Text& recType, const Text& drcr)
{
    const char* credit = "CR 1  ";
    if (kind == AccountKind::Inventory && recType == QLatin1StringView("4"))
        return credit;
    if (kind == AccountKind::Bank)
        for (const char* bankSide : {"1", "2", "3", "6", "7", "9"})
            if (recType == QLatin1StringView(bankSide))
                return drcr == QLatin1StringView("1") ? "DR    " : credit;
    return nullptr;
}

QString voucherTag(const AccountVoucher& v, AccountKind kind)
{
    const char* tag = accountTag(kind, v.RecType, v.DRCR);
    return tag ? QString::fromLatin1(tag) : DetailTag(v.DRCR);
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

// What QStringView::mid gives, over bytes.
QByteArrayView mid(QByteArrayView text, qsizetype at, qsizetype count)
{
    return at >= text.size() ? QByteArrayView() : text.sliced(at, std::min(count, text.size() - at));
}

// The text cut or padded with blanks to `width`, then `gap` blanks.
void put(std::string& out, QByteArrayView text, qsizetype width, qsizetype gap = 0)
{
    const qsizetype n = std::min(text.size(), width);
    out.append(text.data(), std::size_t(n));
    out.append(std::size_t(width - n + gap), ' ');
}

// BuildFundVoucherLine written straight from a voucher's stored fields when each of them is plain
// printable ASCII (a character a byte), as card fields are: false, and nothing written, otherwise.
bool plainVoucherLine(const MonthVouchers::Fields& f, Currency amount, AccountKind kind, std::string& line)
{
    using V = MonthVouchers;
    for (const V::Field c : {V::VoucherNo, V::BankCode, V::ChequeNo, V::RecType, V::ProcessDate, V::DRCR,
                             V::OtherFields, V::BatchNo, V::SectionCode, V::ClerkNo})
        if (!printable(f[c]))
            return false;
    line.clear();
    put(line, f[V::VoucherNo], 5, 1);
    put(line, f[V::BankCode], 2, 1);
    put(line, f[V::ChequeNo], 5, 1);
    put(line, f[V::RecType], 1, 1);
    const QByteArrayView digits = f[V::ProcessDate];
    char date[10];
    std::size_t dateSize = 0;
    for (const QByteArrayView part : {digits.last(std::min<qsizetype>(2, digits.size())), QByteArrayView("/"),
                                      mid(digits, 4, 2), QByteArrayView("/"),
                                      digits.first(std::min<qsizetype>(4, digits.size()))})
        for (const char c : part)
            date[dateSize++] = c;
    put(line, QByteArrayView(date, qsizetype(dateSize)), 10, 1);
    for (const QChar c : AmountColumn(amount))
        line += static_cast<char>(c.unicode());
    line += ' ';
    const QLatin1StringView recType(f[V::RecType]), drcr(f[V::DRCR]);
    if (const char* tag = accountTag(kind, recType, drcr)) {
        line += tag;
    } else if (drcr == QLatin1StringView("1")) {
        line += "CR 1  ";
    } else {
        line += "DR ";
        line += drcr.isEmpty() ? ' ' : drcr.front().toLatin1();
        line += "  ";
    }
    const QByteArrayView other = f[V::OtherFields];
    put(line, other, 16, 1);
    // The payment tail: the particulars, then batch, section and clerk.
    if (mid(other, 16, 1) == QByteArrayView("*")) {
        put(line, mid(other, 16, 21), 26);
    } else {
        put(line, mid(other, 16, 5), 5, 1);
        put(line, mid(other, 21, 6), 6, 1);
        put(line, mid(other, 27, 5), 5, 1);
        put(line, mid(other, 32, 5), 5, 2);
    }
    put(line, f[V::BatchNo], 2, 1);
    put(line, f[V::SectionCode], 1, 1);
    put(line, f[V::ClerkNo], 1, 1);
    return true;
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
    [[nodiscard]] bool outputVoucherLine(std::uint32_t row, AccountKind kind, QString& previousClass);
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
    QHash<QString, QString> classTitles_;  // each object class's title line, looked up once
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
    // The title column is as wide on screen as 36 "X" of the screen's own font.
    wrapWidth_ = formRunWidth(TitleChars);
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
    const AccountKind kind = accountKindOf(key);
    QString previousClass = NoAccount;
    const std::vector<std::uint32_t> rows = vouchers_->rowsFor(key);
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = 0; i < std::min(Ahead, rows.size()); ++i)
        vouchers_->prefetch(rows[i]);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i + Ahead < rows.size())
            vouchers_->prefetch(rows[i + Ahead]);
        if (!outputVoucherLine(rows[i], kind, previousClass))
            return false;
    }
    return true;
}

bool FundAndBudget::outputVoucherLine(std::uint32_t row, AccountKind kind, QString& previousClass)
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
    const bool plain = plainVoucherLine(f, vouchers_->amount(row), kind, line_);
    return l.OutputPiece(ReportPageLayout::LineFeed::SamePage, [&] {
        l.PlaceText(l.ColumnTextX(0), QString::fromUtf8(f[MonthVouchers::RecPos]));
        l.PlaceText(l.ColumnTextX(1), plain ? QString::fromLatin1(line_.data(), qsizetype(line_.size()))
                                            : BuildFundVoucherLine(vouchers_->voucher(row), kind));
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
        (void)l.OutputColumns({v.RecPos, BuildFundVoucherLine(v, kind)});
    });
}

bool FundAndBudget::printObjectClassTitle(const QString& objectClass)
{
    auto cached = classTitles_.constFind(objectClass);
    if (cached == classTitles_.constEnd())
        cached = classTitles_.insert(objectClass, objectClass + QStringLiteral(" - ")
                                                      + titles_->find(QStringLiteral("  .  ") + objectClass)
                                                            .value_or(QString()));
    const QString& text = *cached;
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

QString BuildFundVoucherLine(const AccountVoucher& v, AccountKind kind)
{
    const QChar blank = QLatin1Char(' ');
    return padOrCut(v.VoucherNo, 5) + blank + padOrCut(v.BankCode, 2) + blank + padOrCut(v.ChequeNo, 5) + blank
           + padOrCut(v.RecType, 1) + blank + padOrCut(DetailDate(v.ProcessDate), 10) + blank + AmountColumn(v.Amount)
           + blank + voucherTag(v, kind) + padOrCut(v.OtherFields, 16) + blank + PaymentTail(v);
}

ReportOutcome PrintFundAndBudget(const ReportSelection& selection, const ReportServices& services)
{
    return FundAndBudget(selection, services).Run();
}

} // namespace talvern
