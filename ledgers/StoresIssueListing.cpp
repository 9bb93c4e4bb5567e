/*
 * Builds the stores issue listing on TransactionListing, for data type "V" ordered by VoucherNo
 * then ProcessDate. The walk reads voucher lines with one line of lookahead and prints each as a
 * fixed-width detail line. A voucher's signed total goes on its last line. Meanwhile
 * StoresIssueSums collects the grand total and the amounts of each inventory and clearing
 * sub-account. The summary follows, on paper or in the grid. Fields that cannot be parsed
 * (quantity, rate, sub-account) throw std::runtime_error, and the message names the CRIV and its
 * RecPos.
 */
#include "StoresIssueListing.h"
#include "core/ColumnText.h"
#include "report/TransactionListing.h"
#include <stdexcept>

namespace talvern {

namespace {

const QChar Blank = QLatin1Char(' ');
constexpr int Amount20 = 20;

ListingSpec storesIssueListing()
{
    ListingSpec spec;
    spec.Caption1 = QStringLiteral(" CRIV     ISSUE   CLASS   DEPT   OB   QTY                                      "
                                   "                 ACCOUNT");
    spec.Caption2 = QStringLiteral(" NO       DATE    ITEM   DEBITED CD  ISSUE     RATE          AMOUNT            "
                                   "   TOTAL         CODE CR");
    spec.TotalIndentChars = 20;  // where the summary's lines start
    spec.DataType = QStringLiteral("V");
    spec.OrderBy = {QStringLiteral("VoucherNo"), QStringLiteral("ProcessDate")};
    spec.DetailChars = 130;
    // The page number and the report code both end 1000 twips left of the detail line's end.
    spec.PageTextOffset = -1000;
    spec.ReportCodeOffset = -1000;
    spec.TitleInCapitals = false;
    // The grid's second detail cell starts at the amount.
    spec.DetailGridWidths = {5700, 5500};
    spec.DetailGridBreak = 53;
    spec.EmptyGridColumn = false;
    spec.GridHeaderHeight = 800;
    return spec;
}

QString amount20(Currency amount) { return rightAligned(amount.toGrouped(), Amount20); }
// Voucher totals and the grand total are signed sums, but they are shown without their sign.
Currency magnitude(Currency amount) { return amount < Currency() ? -amount : amount; }

// Where a line came from, for the message that stops the report.
QString lineName(const VoucherLine& line)
{
    return QStringLiteral("CRIV %1 (%2)").arg(line.VoucherNo.trimmed(), line.RecPos);
}

QString quantityText(const VoucherLine& line)
{
    // The quantity is the five characters of OtherFields from offset 32, trimmed. For example, "
    // 125 " gives "   125" in 6 characters. A blank or non-numeric field throws.
    const QString text = line.OtherFields.mid(32, 5);
    bool ok = false;
    const qint64 quantity = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("The quantity issued \"%1\" of %2 is not a whole number")
                                     .arg(text, lineName(line))
                                     .toStdString());
    return rightAligned(groupedThousands(quantity), 6);
}

// The rate is written "dddddd.dd" on every machine: read with "." whatever the locale.
QString rateText(const VoucherLine& line)
{
    // The rate is nine characters from offset 37, and it throws when Currency::parse rejects it.
    const QString text = line.OtherFields.mid(37, 9);
    const std::optional<Currency> rate = Currency::parse(text);
    if (!rate)
        throw std::runtime_error(
            QStringLiteral("The rate \"%1\" of %2 is not an amount").arg(text, lineName(line)).toStdString());
    return rightAligned(rate->toGrouped(), 10);
}

int subAccountNo(const VoucherLine& line)
{
    // The sub-account is InvCode's characters at offsets 7 and 8. "03" gives 3, and " 7" trims to
    // "7", giving 7. Only ASCII digits pass, blank throws, and the result is 0 to 99.
    const QString text = line.InvCode.mid(7, 2);
    const QString digits = text.trimmed();
    bool ok = !digits.isEmpty();
    for (QChar c : digits)
        ok = ok && c.isDigit() && c.unicode() < 128;
    if (!ok)
        throw std::runtime_error(QStringLiteral("The sub-account \"%1\" of stock account %2 on %3 is not a number")
                                     .arg(text, line.InvCode, lineName(line))
                                     .toStdString());
    return digits.toInt();
}

// Lists a line's voucher total on the voucher's last line, found by looking one line ahead.
bool walk(TransactionListing& listing, VoucherLineReader& rows, StoresIssueSums& sums)
{
    VoucherLine current;
    VoucherLine ahead;
    // The first line is read before the loop, so ahead always holds the line after current.
    bool more = rows.next(ahead);
    Currency voucherTotal;
    while (more) {
        // Swapping moves the line that was read ahead into current; ahead is then refilled.
        std::swap(current, ahead);
        more = rows.next(ahead);
        // CRIV numbers that differ only in letter case are different vouchers.
        const bool lastOfVoucher = !more || ahead.VoucherNo != current.VoucherNo;
        // DRCR decides the sign, and the signed amount goes into both the voucher total and the
        // grand total.
        const Currency signedAmount = SignedAmount(current.DRCR, current.Amount);
        voucherTotal += signedAmount;
        sums.GrandTotal += signedAmount;
        // Only the voucher's last line receives its total, so earlier lines show 20 blanks in that
        // column.
        const QString text = BuildStoresIssueLine(current, lastOfVoucher ? std::optional(voucherTotal) : std::nullopt);
        sums.add(current);
        if (lastOfVoucher)
            voucherTotal = Currency();
        // A false from PrintLine ends the walk at once, and the summary is not printed.
        if (!listing.PrintLine(current.RecPos, text))
            return false;
    }
    return true;
}

// The summary's sub-account lines, inventory first, each sub-account in ascending order (never 00).
QStringList subAccountLines(const StoresIssueSums& sums, Currency& totalCredits)
{
    QStringList lines;
    // Starting at 1 leaves slot 0 out of the lines and out of totalCredits.
    for (int i = 1; i < 100; ++i)
        if (sums.InvUsed[size_t(i)]) {
            totalCredits += sums.InvAmounts[size_t(i)];
            lines << InventoryLine(i, sums.InvAmounts[size_t(i)]);
        }
    for (int i = 1; i < 100; ++i)
        if (sums.ClrUsed[size_t(i)]) {
            totalCredits += sums.ClrAmounts[size_t(i)];
            lines << ClearingLine(i, sums.ClrAmounts[size_t(i)]);
        }
    return lines;
}

void displaySummary(ReportPageLayout& l, const StoresIssueSums& sums)
{
    Currency totalCredits;
    // In the grid, the rows go in this order: total debit, two blank rows, SUMMARY, the
    // sub-account lines, a blank row, and total credits.
    l.AddReportGridRow({QString(), TotalDebitText(sums.GrandTotal)});
    l.AddReportGridRow();
    l.AddReportGridRow();
    l.AddReportGridRow({QString(), QStringLiteral("SUMMARY")});
    for (const QString& line : subAccountLines(sums, totalCredits))
        l.AddReportGridRow({QString(), line});
    l.AddReportGridRow();
    l.AddReportGridRow({QString(), TotalCreditsText(totalCredits, true)});
}

// The summary on paper. A summary that reaches three quarters of the page starts a page of its own;
// its lines then take a page when they pass the page bottom. False when the end page stopped it.
bool printSummary(TransactionListing& listing, const StoresIssueSums& sums)
{
    ReportPageLayout& l = listing.Layout();
    const int x = listing.TotalTextX();
    // A false from StartBlock means the end page has stopped the report before the summary.
    if (!l.StartBlock(false, false))
        return false;
    l.PlaceText(x + 2500, TotalDebitText(sums.GrandTotal));
    l.MoveDown(2);
    l.SetUnderline(true);
    l.PlaceText(l.LeftMargin + 500, QStringLiteral("Summary"));
    // Underlining is turned off again so that only "Summary" is underlined.
    l.SetUnderline(false);
    // The first sub-account line shares the "Summary" line; the total stands under the last one.
    Currency totalCredits;
    const QStringList lines = subAccountLines(sums, totalCredits);
    for (const QString& line : lines) {
        if (!l.HeadingPastPageFoot())
            return false;
        l.PlaceText(x, line);
        l.MoveDown();
    }
    // The total gets the same page check as each sub-account line.
    if (!l.HeadingPastPageFoot())
        return false;
    l.PlaceText(x, TotalCreditsText(totalCredits, false));
    return true;
}

} // namespace

QString BuildStoresIssueLine(const VoucherLine& line, std::optional<Currency> voucherTotal)
{
    QString text;
    text.reserve(104);
    // The columns are fixed width, so every line's fields fall under Caption1 and Caption2.
    text += padOrCut(line.VoucherNo, 6);
    text += Blank;
    text += DetailDate(line.ProcessDate);
    text += Blank;
    text += padOrCut(line.OtherFields.mid(27, 5), 5);
    text += Blank;
    text += padOrCut(line.ChartCd.left(7), 7);
    text += QStringLiteral("  ");
    text += padOrCut(line.ObjClass, 2);
    text += Blank;
    text += quantityText(line);
    text += Blank;
    text += rateText(line);
    text += Blank;
    text += AmountColumn(line.Amount);
    text += Blank;
    // Twenty blanks stand in for a missing total, which keeps InvCode at the same position on
    // every line.
    text += voucherTotal ? amount20(magnitude(*voucherTotal)) : QString(Amount20, Blank);
    text += QStringLiteral("  ");
    text += line.InvCode;
    return text;
}

void StoresIssueSums::add(const VoucherLine& line)
{
    // Only InvCodes that start with "01641" (inventory) or "01642" (clearing) are summed. Any
    // other, including an empty one, returns before subAccountNo could throw.
    const bool inventory = line.InvCode.startsWith(QLatin1String("01641"));
    if (!inventory && !line.InvCode.startsWith(QLatin1String("01642")))
        return;
    const auto i = size_t(subAccountNo(line));
    (inventory ? InvAmounts : ClrAmounts)[i] += line.Amount;
    (inventory ? InvUsed : ClrUsed)[i] = true;
}

QString TotalDebitText(Currency grandTotal)
{
    return QStringLiteral("Total Debit (All Users) = ") + magnitude(grandTotal).toGrouped();
}

QString InventoryLine(int subAccount, Currency amount)
{
    // The sub-account is written unpadded: 3 gives "016413" and 12 gives "0164112".
    return QStringLiteral("Inventory      01641") + QString::number(subAccount) + QStringLiteral("    ")
           + amount20(amount);
}

QString ClearingLine(int subAccount, Currency amount)
{
    return QStringLiteral("Clearing Acct  01642") + QString::number(subAccount) + QStringLiteral("    ")
           + amount20(amount);
}

QString TotalCreditsText(Currency totalCredits, bool display)
{
    // The grid version pads with 8 blanks and the paper version with 5, so the label before the
    // 20-character amount is 27 or 24 characters.
    return QStringLiteral("Total Credits      ") + QString(display ? 8 : 5, Blank) + amount20(totalCredits);
}

ReportOutcome PrintStoresIssueListing(const ReportSelection& selection, const ReportServices& services)
{
    TransactionListing listing(selection, services, storesIssueListing());
    return listing.Run([](TransactionListing& l, VoucherLineReader& rows) {
        StoresIssueSums sums;
        if (!walk(l, rows, sums))
            return false;
        // Both summaries are handed to OutputPiece: printSummary for paper and displaySummary for
        // the grid.
        return l.Layout().OutputPiece([&] { return printSummary(l, sums); },
                                      [&] { displaySummary(l.Layout(), sums); });
    });
}

} // namespace talvern
