/*
 * Generates a month's demo voucher cards for each operator from the demo chart of accounts and
 * suppliers. The constructor sorts the reference's account codes into the lists each data type
 * draws from, falling back to the merged codes when a list would be empty. generate builds one
 * operator's cards from the seed and the operator index. It chooses a data type per batch, fills
 * CardFactory fields through the Maker helper, and may corrupt a card with one fault before
 * passing it to the sink. shareOf splits the month's total over the operators so that their files
 * add up to the requested count.
 */
#include "DemoCards.h"
#include "DemoRandom.h"
#include "cardload/CardFactory.h"
#include "cardload/StockAccountTable.h"
#include <QDate>

namespace talvern::admin {

namespace {

using Kind = DemoAccount::Kind;
namespace C = CashCard;
namespace V = StoresIssueCard;

// These word lists supply names, particulars and items, each picked at random per card.
const std::vector<std::string> payers = {"ADEOLA T. BANJO", "CHINWE OKAFOR", "GRACE UDOFIA", "IBRAHIM SULE", "JOY EKPO",
                                         "KUNLE ADEYEMI", "MARYAM DAUDA", "NGOZI EZE", "OLUMIDE ALABI", "PETER ANI",
                                         "RUTH OGUNDELE", "SAMUEL OBI", "TOLU BAKARE", "UCHE NNAJI", "ZAINAB MUSA",
                                         "STATE GOVERNMENT", "RESEARCH COUNCIL", "ALUMNI ASSOC."};
const std::vector<std::string> payees = {"KELO WATER BOARD", "POWER SUPPLY CO.", "CITY TELECOMS", "KELO PRINTERS",
                                         "DR. A. BALOGUN", "PROF. E. NWANKWO", "MRS. F. ADAMU", "MR. K. OSEI",
                                         "CAMPUS GARAGE", "UNIVERSITY PRESS", "HOPE CLINIC", "STAFF COOPERATIVE",
                                         "INTERNAL REVENUE", "PENSION BOARD"};
const std::vector<std::string> receiptParticulars = {"SCHOOL FEES", "HOSTEL FEES", "ACCEPTANCE FEE", "SALE OF FORMS",
                                                     "RENT OF HALL", "LIBRARY FINES", "GRANT INSTALMENT", "CONSULTANCY"};
const std::vector<std::string> paymentParticulars = {"ELECTRICITY BILL", "WATER RATES", "TRAVEL ALLOWANCE",
                                                     "STAFF TRAINING", "REPAIRS TO VEHICLE", "EXAM MATERIALS",
                                                     "OFFICE CLEANING", "INTERNET SERVICE"};
const std::vector<std::string> narrations = {"TRANSFER TO CORRECT MISPOSTING", "RECLASSIFICATION OF EXPENDITURE",
                                             "ACCRUAL OF ELECTRICITY CHARGES", "RECOGNITION OF GRANT INCOME",
                                             "REVERSAL OF DUPLICATE ENTRY", "ALLOCATION OF SHARED COSTS"};
const std::vector<std::string> emoluments = {"BASIC SALARY", "HOUSING ALLOWANCE", "TRANSPORT ALLOWANCE", "TAX DEDUCTION",
                                             "PENSION DEDUCTION", "COOPERATIVE LOAN"};
const std::vector<std::string> storeItems = {"A4 PAPER (REAMS)", "TONER CARTRIDGE", "DISINFECTANT", "FLUORESCENT TUBES",
                                             "BALL PENS (BOXES)", "LAB GLOVES", "ENGINE OIL", "CEMENT BAGS",
                                             "FIRST AID KITS", "RICE (50KG BAGS)"};
const std::vector<std::string> units = {"EA", "PK", "BX", "LT", "KG", "RM"};
// Delivered as lines of no data type (CardDataType::Invalid), marked faulty.
const std::vector<std::string> notes = {"*** BATCH TOTAL CHECKED ***", "XX VOID VOUCHER - CANCELLED", "* SEE ATTACHED LIST"};

// Expenditure accounts a store issue is charged to.
bool storesCharge(const std::string& code)
{
    // A code qualifies only when it has nine characters and its characters 5 to 8 equal one of
    // these groups, so a code of any other length never qualifies.
    static const std::vector<std::string> expenses = {"3040", "3050", "3060", "3070", "3090", "3120"};
    for (const auto& e : expenses)
        if (code.size() == 9 && code.compare(5, 4, e) == 0)
            return true;
    return false;
}

// Per-operator generation state: its own random stream, the month's length, the operator's section
// letter and clerk digit, and the start of its voucher numbers.
struct Maker {
    DemoRandom random;
    int year;
    int month;
    int daysInMonth;
    char section;
    char clerk;
    int voucherBase;
    int voucherCounter = 0;

    // Builds a yyyymmdd number with a random day of the month: for year Y, month 3 and day 7 it
    // gives Y * 10000 + 307.
    std::int32_t dateIn(int m) { return year * 10000 + m * 100 + int(random.between(1, daysInMonth)); }
    // Numbers start at operatorIndex * 1700 and wrap into 1..9999: operator 2's third call gives
    // (3400 + 2) % 9999 + 1 = 3403, and operator 6 starts at 10200 % 9999 + 1 = 202.
    int nextVoucher() { return (voucherBase + voucherCounter++) % 9999 + 1; }
    // The bounds are whole units turned into cents before drawing, so the amount can end in any
    // number of cents.
    Currency amount(std::int64_t lowWhole, std::int64_t highWhole)
    {
        return Currency::fromCents(random.between(lowWhole * 100, highWhole * 100));
    }
    // Day 10 of the following month, as two-digit day, two-digit month and four-digit year text.
    // December wraps to month 1 while keeping the same year, so the date always falls outside the
    // month.
    std::string otherMonthDate()
    {
        const int other = month % 12 + 1;
        return CardFactory::digits(10, 2) + CardFactory::digits(other, 2) + CardFactory::digits(year, 4);
    }
    // Fills the fields that all cash-style cards share; callers then set the amount, side, name
    // and particulars.
    CardFactory::CashFields cash(const std::vector<std::string>& accounts, int batch)
    {
        CardFactory::CashFields f;
        f.voucherNo = nextVoucher();
        f.bankCode = random.pick(DemoReference::bankCodes());
        f.chequeNo = int(random.between(1, 99999));
        f.date = dateIn(month);
        f.account = random.pick(accounts);
        f.batch = batch;
        f.section = section;
        f.clerk = clerk;
        return f;
    }
};

} // namespace

// The expenditure list is the overhead codes followed by the capital codes. Stores issues use the
// expenditure codes that pass storesCharge, or all expenditure codes when none pass. oldCodes_
// never borrows from the merged codes, so it can stay empty; receipts and payments check it before
// using it.
DemoCards::DemoCards(const DemoReference& reference, int year, int month, std::uint64_t seed)
    : income_(reference.codesOf(Kind::Income)), personnel_(reference.codesOf(Kind::Personnel)),
      oldCodes_(reference.codesOf(Kind::OldCode)), year_(year), month_(month), seed_(seed)
{
    for (Kind k : {Kind::Overhead, Kind::Capital}) {
        const auto codes = reference.codesOf(k);
        expenditure_.insert(expenditure_.end(), codes.begin(), codes.end());
    }
    for (const auto& code : expenditure_)
        if (storesCharge(code))
            stores_.push_back(code);
    if (stores_.empty())
        stores_ = expenditure_;
    // A chart too small for one kind borrows from the others, so that every data type can be made.
    for (auto* list : {&income_, &personnel_, &expenditure_, &stores_})
        if (list->empty())
            *list = reference.codesOf(Kind::Merged);
    for (const auto& s : reference.suppliers())
        suppliers_.push_back(s.SupplierCode_S.toStdString());
}

// An even split where the first total % operators operators type one card more: 100 cards for 3
// operators gives 34, 33 and 33. No operators gives 0.
int DemoCards::shareOf(int total, int operators, int index)
{
    return operators <= 0 ? 0 : total / operators + (index < total % operators ? 1 : 0);
}

void DemoCards::generate(int operatorIndex, int count, const std::function<void(const DemoCard&)>& sink) const
{
    // The stream is seeded from both the seed and the operator index, so each operator gets
    // different cards and the same seed always repeats them. Section letters cycle A to D and
    // clerk digits 1 to 9 over the operators.
    Maker m{DemoRandom(seed_ * 0x9e3779b97f4a7c15ULL + std::uint64_t(operatorIndex) + 1), year_, month_,
            QDate(year_, month_, 1).daysInMonth(), char('A' + operatorIndex % 4), char('1' + operatorIndex % 9),
            operatorIndex * 1700};
    DemoRandom& r = m.random;
    int batchCounter = 0;
    int produced = 0;
    // The fault is applied only when a fault function is given and its percentage chance succeeds.
    // Every delivered card counts toward produced, note lines included.
    auto deliver = [&](DemoCard card, int faultPercent, const std::function<void(VoucherCard&)>& fault) {
        if (fault && r.chance(faultPercent)) {
            fault(card.card);
            card.faulty = true;
        }
        sink(card);
        ++produced;
    };

    while (produced < count) {
        // Assuming below(100) returns 0..99, the types are chosen as 25% receipts, 35% payments,
        // 15% journals, 10% stores issues and 15% salary lines.
        const std::int64_t pick = r.below(100);
        const CardDataType type = pick < 25 ? CardDataType::Receipt
            : pick < 60                     ? CardDataType::Payment
            : pick < 75                     ? CardDataType::Journal
            : pick < 85                     ? CardDataType::StoresIssue
                                            : CardDataType::Salary;
        // Salary lines are batched under the month itself; other batches are numbered in turn.
        const int batch = type == CardDataType::Salary ? month_ : batchCounter++ % 99 + 1;
        // A batch has 15 to 30 cards but never passes count: with 10 cards left and a draw of 20,
        // it ends after those 10.
        const int batchEnd = produced + int(std::min<std::int64_t>(r.between(15, 30), count - produced));
        while (produced < batchEnd) {
            // About one card in a hundred becomes a note line in place of a voucher, and it still
            // counts toward the batch.
            if (r.chance(1)) {
                deliver({VoucherCard(r.pick(notes)), CardDataType::Invalid, true}, 0, nullptr);
                continue;
            }
            switch (type) {
            case CardDataType::Receipt: {
                // About 5% of receipts take an old-style account code when the chart has any.
                auto f = m.cash(r.chance(5) && !oldCodes_.empty() ? oldCodes_ : income_, batch);
                f.amount = m.amount(1000, 500000);
                f.credit = true;
                f.name = r.pick(payers);
                f.particulars = r.pick(receiptParticulars);
                // Receipt faults: an unknown bank, a date in another month, an unknown account, or
                // a blank star column.
                deliver({CardFactory::receipt(f), type, false}, 5, [&](VoucherCard& c) {
                    switch (r.below(4)) {
                    case 0: c.place(C::BankCode.first, "99"); break;
                    case 1: c.place(C::VoucherDate.first, m.otherMonthDate()); break;
                    case 2: c.place(C::ChartCd.first, "999999999"); break;
                    default: c.set(C::StarColumn, ' '); break;
                    }
                });
                break;
            }
            case CardDataType::Payment: {
                auto f = m.cash(r.chance(5) && !oldCodes_.empty() ? oldCodes_ : expenditure_, batch);
                // '1' appears three times among the seven entries, so it is drawn three times in
                // seven.
                static const char recordTypes[] = {'1', '1', '1', '2', '6', '7', '8'};
                f.recordType = recordTypes[r.below(7)];
                f.amount = m.amount(500, 900000);
                f.name = r.pick(payees);
                // Only record type '1' with known suppliers can carry structured particulars, and
                // then only half the time. Structured particulars take the place of the free-text
                // particulars and carry a supplier code.
                const bool structured = f.recordType == '1' && !suppliers_.empty() && r.chance(50);
                if (structured)
                    f.structured = CardFactory::PaymentParticulars{int(r.between(1, 99999)), int(r.between(1, 999999)),
                                                                   int(r.between(1, 99999)), r.pick(suppliers_)};
                else
                    f.particulars = r.pick(paymentParticulars);
                deliver({CardFactory::payment(f), type, false}, 5, [&](VoucherCard& c) {
                    switch (r.below(4)) {
                    case 0: c.place(C::VoucherDate.first, "3102" + CardFactory::digits(m.year, 4)); break;
                    case 1: c.place(C::Amount.first, "00001A34500"); break;
                    case 2: c.place(C::PayeesName.first, std::string(16, ' ')); break;
                    default:
                        // A structured payment gets an unknown supplier; any other payment gets an
                        // unknown bank.
                        if (structured)
                            c.place(C::SuppCode.first, "ZZZZZ");
                        else
                            c.place(C::BankCode.first, "99");
                        break;
                    }
                });
                break;
            }
            case CardDataType::Journal: {
                // A journal voucher moves an amount from one account to another: a debit and a credit line.
                auto f = m.cash(expenditure_, batch);
                f.amount = m.amount(100, 200000);
                f.particulars = r.pick(narrations);
                // The produced check can cut a pair short: when only one card is left in the
                // batch, only the debit line is made.
                for (int side = 0; side < 2 && produced < batchEnd; ++side) {
                    f.credit = side == 1;
                    if (side == 1)
                        f.account = r.pick(expenditure_);
                    deliver({CardFactory::journal(f), type, false}, 5, [&](VoucherCard& c) {
                        switch (r.below(4)) {
                        case 0: c.place(C::Narrations.first, std::string(size_t(C::Narrations.width()), ' ')); break;
                        case 1: c.place(C::BankCode.first, "01"); break;
                        case 2: c.place(C::ChequeNo.first, "     "); break;
                        default: c.place(C::ChartCd.first, "999999999"); break;
                        }
                    });
                }
                break;
            }
            case CardDataType::StoresIssue: {
                CardFactory::StoresIssueFields f;
                f.crivNo = m.nextVoucher();
                f.date = m.dateIn(month_);
                f.description = r.pick(storeItems);
                f.unit = r.pick(units);
                f.qtyRequired = int(r.between(1, 500));
                const auto& rules = StockAccountTable::rules();
                // Picks a random stock account rule; the class item number is drawn within its
                // range, or is its low value when the rule has no range.
                const auto& rule = rules[size_t(r.below(std::int64_t(rules.size())))];
                f.classItemNo = rule.range ? int(r.between(rule.low, rule.high)) : rule.low;
                f.account = r.pick(stores_);
                // The quantity issued never exceeds the quantity required.
                f.qtyIssued = int(r.between(1, f.qtyRequired));
                f.rate = Currency::fromCents(r.between(50, 500000));
                f.batch = batch;
                f.section = m.section;
                f.clerk = m.clerk;
                deliver({CardFactory::storesIssue(f), type, false}, 5, [&](VoucherCard& c) {
                    switch (r.below(4)) {
                    case 0:
                        // The value is one cent more than rate times quantity issued, so it no
                        // longer matches.
                        c.place(V::Value.first,
                                CardFactory::digits(f.rate.roundedCents() * f.qtyIssued + 1, V::Value.width()));
                        break;
                    case 1: c.place(V::ClassItemNo.first, "06000"); break;
                    case 2: c.set(V::DRCR.first, '1'); break;
                    default: c.place(V::IssueDate.first, m.otherMonthDate()); break;
                    }
                });
                break;
            }
            default: {
                auto f = m.cash(personnel_, batch);
                // About 20% of salary lines get record type '8', and the rest get '3'.
                f.recordType = r.chance(20) ? '8' : '3';
                f.amount = m.amount(2000, 400000);
                // Deductions are credits, and a credit line may leave the name blank.
                f.credit = r.chance(25);
                // Half of the credit lines leave the name empty.
                f.name = f.credit && r.chance(50) ? std::string() : r.pick(payees);
                f.particulars = r.pick(emoluments);
                deliver({CardFactory::salary(f), CardDataType::Salary, false}, 5, [&](VoucherCard& c) {
                    switch (r.below(4)) {
                    // Salary batches carry the month as their number, so the next month's number
                    // makes a salary batch of another month.
                    case 0: c.place(CommonCard::BatchNo.first, CardFactory::digits(m.month % 12 + 1, 2)); break;
                    case 1: c.place(C::ChequeNo.first, "12345"); break;
                    case 2: c.place(C::BankCode.first, "01"); break;
                    default: c.place(C::ChartCd.first, "999999999"); break;
                    }
                });
                break;
            }
            }
        }
    }
}

} // namespace talvern::admin
