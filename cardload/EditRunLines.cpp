/*
 * Builds the page-independent texts of the edit-run report: each data type's caption and ruler
 * block, a card's print line, its locator and the batch total. BuildPrintLine picks a column-group
 * table by data type and joins the card's fields with one blank between them, so each ruler in
 * ColumnCaptions must keep a blank wherever the print line has one. SignedBatchAmount gives what
 * each valid card adds to its batch, and BatchTotalText formats the sum.
 */
#include "EditRunLines.h"
#include "CardValues.h"
#include "Latin1Text.h"

namespace talvern::EditRunLines {

namespace {
// The rulers shared by the R, P and S blocks; they are blank at each separator BuildPrintLine puts
// between CashGroups fields, so each stays 95 characters long, the length of a cash print line.
constexpr std::string_view CashTens = "00000 00 00111 1 11111122 222222223 33333333344 4 4444444555555555 566666666667777777777 88 8 8";
constexpr std::string_view CashUnits = "12345 67 89012 3 45678901 234567890 12345678901 2 3456789012345678 901234567890123456789 01 2 3";

// Each pair is a field's first and last card column; the thirteen groups cover columns 1 to 83
// once each.
constexpr ColumnRange CashGroups[] = {{1, 5},   {6, 7},   {8, 12},  {13, 13}, {14, 21}, {22, 30}, {31, 41},
                                      {42, 42}, {43, 58}, {59, 79}, {80, 81}, {82, 82}, {83, 83}};
// The same as CashGroups except that columns 43 to 79 form one field, so a journal line has twelve
// groups and 94 characters.
constexpr ColumnRange JournalGroups[] = {{1, 5},   {6, 7},   {8, 12},  {13, 13}, {14, 21}, {22, 30},
                                         {31, 41}, {42, 42}, {43, 79}, {80, 81}, {82, 82}, {83, 83}};
// Fifteen groups over the same 83 columns, so a stores-issue line has fourteen blanks and 97
// characters.
constexpr ColumnRange StoresIssueGroups[] = {{1, 6},   {7, 14},  {15, 15}, {16, 35}, {36, 37},
                                             {38, 42}, {43, 47}, {48, 56}, {57, 61}, {62, 62},
                                             {63, 70}, {71, 79}, {80, 81}, {82, 82}, {83, 83}};

template <std::size_t N>
void appendGroups(const VoucherCard& card, const ColumnRange (&groups)[N], std::string& out)
{
    // A blank goes before every group but the first, so N groups give N-1 blanks: 83 cash columns
    // plus 12 blanks make 95.
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            out.push_back(' ');
        out.append(card.field(groups[i]));
    }
}
} // namespace

const std::array<CaptionBlock, 5>& ColumnCaptions()
{
    // Built on the first call and returned by reference after that; it is indexed by data-type
    // index 0 to 4.
    static const std::array<CaptionBlock, 5> blocks{{
        {" VCR  BK CHQE  R          ACCOUNT               DR    PAYER'S      PARTICULAR OF RECEIPT BT S C",
         " NO   CD  NO   T  DATE       NO      AMOUNT     CR     NAMES       <--------><DBW ><DRCD NO N N", CashTens,
         CashUnits},
        {" VCR  BK CHQE  R          ACCOUNT               DR    PAYEE'S      PARTICULAR OF PAYMENT BT S C",
         " NO   CD  NO   T  DATE       NO      AMOUNT     CR     NAMES       <LPO><INV ><SRV><SUP> NO N N", CashTens,
         CashUnits},
        {" VCR  BK CHQE  R         ACCOUNT                DR                                      BT S C",
         " NO   CD  NO   T  DATE     NO         AMOUNT    CR           NARRATIONS                 NO N N",
         "00000 00 00111 1 11111122 222222223 33333333344 4 4444444555555555566666666667777777777 88 8 8",
         "12345 67 89012 3 45678901 234567890 12345678901 2 3456789012345678901234567890123456789 01 2 3"},
        {" CRIV   ISSUE   R                      UN  QTY  CLASS    ACCT.   QTY  CR                   BT S C",
         " NO     DATE    T   ITEMS DESCRIPTION  IT  RQD  ITEM      NO    ISSUE DR  RATE     VALUE   NO N N",
         "000000 00011111 1 11112222222222333333 33 33444 44444 445555555 55566 6 66666667 777777777 88 8 8",
         "123456 78901234 5 67890123456789012345 67 89012 34567 890123456 78901 2 34567890 123456789 01 2 3"},
        {" VCR  BK CHQE  R           ACCOUNT              DR     PAYEE'S     PARTICULAR OF PAYMENT BT S C",
         " NO   CD  NO   T   DATE       NO       AMOUNT   CR      NAMES       <SRV><LPO><INV >     NO N N", CashTens,
         CashUnits},
    }};
    return blocks;
}

void BuildPrintLine(const VoucherCard& card, CardDataType type, std::string& out)
{
    // Clearing first lets one buffer be reused card after card without keeping an earlier card's
    // text.
    out.clear();
    switch (type) {
    case CardDataType::Receipt:
    case CardDataType::Payment:
    case CardDataType::Salary:
        appendGroups(card, CashGroups, out);
        return;
    case CardDataType::Journal:
        appendGroups(card, JournalGroups, out);
        return;
    case CardDataType::StoresIssue:
        appendGroups(card, StoresIssueGroups, out);
        return;
    case CardDataType::Invalid:
        // An invalid card has no known layout, so its text is copied as it stands, without blanks.
        out.append(card.text());
        return;
    }
}

QString BuildPrintLine(const VoucherCard& card, CardDataType type)
{
    std::string line;
    BuildPrintLine(card, type, line);
    return latin1Text(line);
}

QString LocNo(CardDataType type, std::int64_t cardPosition, const QString& operatorCode)
{
    // Prefixing four zeros, then keeping the last four characters, both pads and cuts: position 12
    // gives "000012" and then "0012"; position 12345 gives "2345".
    const QString digits = QStringLiteral("0000") + QString::number(cardPosition);
    return latin1Text(dataTypeLetter(type)) + digits.right(4) + operatorCode;
}

QString BatchTotalText(Currency total)
{
    const std::int64_t cents = total.roundedCents();
    const bool negative = cents < 0;
    // Magnitude as unsigned so that the most negative amount still has one.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    QString whole = QString::number(magnitude / 100);
    // 123450 cents gives whole "1234", padded to "000001234".
    if (whole.size() < 9)
        whole.prepend(QString(9 - whole.size(), QLatin1Char('0')));
    // Inserting from the right end leftward keeps the positions still to come valid: "000001234"
    // takes a comma at 6, then at 3, giving "000,001,234".
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, QLatin1Char(','));
    // The cents are padded to two digits, so 5 cents gives "05".
    const QString decimals = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') + decimals;
}

Currency SignedBatchAmount(const VoucherCard& card, CardDataType type)
{
    // A card whose amount cannot be read counts as zero.
    const Currency amount = CardValues::amount(card, type).value_or(Currency());
    // Only a '1' in the DRCR column makes the card a credit; any other character counts as a
    // debit.
    const bool credit = card.at(CashCard::DRCR.first) == '1';
    switch (type) {
    case CardDataType::Receipt:
    case CardDataType::Journal:
        return credit ? amount : -amount;
    case CardDataType::Payment:
    case CardDataType::Salary:
        return credit ? -amount : amount;
    case CardDataType::StoresIssue:
        return amount;
    case CardDataType::Invalid:
        break;
    }
    // Only the invalid type reaches here, and it adds nothing to the total.
    return Currency();
}

} // namespace talvern::EditRunLines
