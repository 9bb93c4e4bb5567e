/*
 * Builds the demo's reference data from a size and a seed: the chart of accounts, the suppliers,
 * the accountant and the operators. The constructor feeds one DemoRandom first to makeAccounts and
 * then to makeSuppliers, so the same size and seed give the same data only while that order holds.
 * The chart starts with the fixed accounts taken from the bank list, StockAccountTable and
 * MergedChart. It fills the remainder with shuffled fund-centre-expense codes in set shares and
 * ends sorted by new code. Operators use no randomness; their names come from fixed lists by
 * index.
 */
#include "DemoReference.h"
#include "DemoRandom.h"
#include "DemoTasks.h"
#include "cardload/MergedChart.h"
#include "cardload/OperatorCardFiles.h"
#include "cardload/StockAccountTable.h"
#include "core/db/HashMap.h"
#include <QSet>
#include <algorithm>

namespace talvern::admin {

namespace {

using Kind = DemoAccount::Kind;

// A code and its title, looked up by titleOf for the fund and cost-centre parts of a nine-digit
// code.
struct Named {
    const char* code;
    const char* title;
};

// Two-digit fund codes, the first two characters of a nine-digit account.
const std::vector<Named> funds = {{"01", "GENERAL RECURRENT"}, {"11", "CAPITAL DEVELOPMENT"}, {"21", "RESEARCH AND TRAINING"},
                                  {"41", "ENDOWMENT"},        {"51", "INTERNALLY GENERATED"}, {"81", "STAFF WELFARE"},
                                  {"91", "TEACHING HOSPITAL"}};

// Three-digit cost centres, characters 2 to 4 of a nine-digit account; only the first
// OrdinaryCentres entries take ordinary accounts, and the rest only give titles to merged codes.
const std::vector<Named> centres = {
    {"100", "VICE-CHANCELLOR'S OFFICE"}, {"110", "REGISTRY"}, {"120", "BURSARY"}, {"130", "INTERNAL AUDIT"},
    {"140", "PHYSICAL PLANNING"}, {"150", "WORKS AND SERVICES"}, {"160", "UNIVERSITY LIBRARY"}, {"170", "HEALTH SERVICES"},
    {"180", "STUDENT AFFAIRS"}, {"190", "SECURITY UNIT"}, {"200", "FACULTY OF ARTS"}, {"210", "FACULTY OF SCIENCE"},
    {"220", "FACULTY OF EDUCATION"}, {"230", "FACULTY OF SOCIAL SCIENCES"}, {"240", "FACULTY OF LAW"},
    {"250", "FACULTY OF ENGINEERING"}, {"260", "FACULTY OF AGRICULTURE"}, {"270", "COLLEGE OF MEDICINE"},
    {"280", "POSTGRADUATE SCHOOL"}, {"290", "COMPUTER CENTRE"},
    // Cost centres of the merged codes only.
    {"754", "BANK ACCOUNTS"}, {"800", "CAPITAL PROJECTS OFFICE"}, {"803", "CAMPUS ROADS"}, {"806", "STAFF QUARTERS"},
    {"811", "LECTURE THEATRES"}, {"821", "RESEARCH STATIONS"}, {"851", "ENDOWMENT PROPERTIES"}, {"861", "SPORTS COMPLEX"},
    {"891", "STAFF SCHOOL"}, {"892", "STAFF CLINIC"}, {"893", "STAFF CANTEEN"}, {"901", "HOSPITAL WARDS"},
    {"902", "HOSPITAL THEATRES"}, {"903", "HOSPITAL PHARMACY"}, {"911", "HOSPITAL LABORATORIES"}};
// The count of centres before the merged-code block ("100" to "290", twenty entries); makeAccounts
// indexes centres only below it, so adding or removing an ordinary centre must change this number
// too.
constexpr int OrdinaryCentres = 20;

// A four-digit expense code; its kind picks the funds in fundsFor and the share the account falls
// under in makeAccounts.
struct Expense {
    const char* code;
    const char* title;
    Kind kind;
};

// Every expense with a title, including codes left out of RegularExpenses; expenseOf finds those
// for merged-code titles and kinds, and a code missing here falls back to "ACCOUNT <code>" in
// nineDigitAccount.
const std::vector<Expense> expenses = {
    {"1010", "TUITION FEES", Kind::Income}, {"1020", "ACCEPTANCE FEES", Kind::Income}, {"1030", "HOSTEL FEES", Kind::Income},
    {"1040", "GOVERNMENT SUBVENTION", Kind::Income}, {"1050", "RESEARCH GRANTS RECEIVED", Kind::Income},
    {"1060", "SALES OF PUBLICATIONS", Kind::Income}, {"1070", "RENT RECEIVED", Kind::Income},
    {"1080", "CONSULTANCY INCOME", Kind::Income},
    {"2010", "SALARIES - ACADEMIC STAFF", Kind::Personnel}, {"2020", "SALARIES - SENIOR STAFF", Kind::Personnel},
    {"2030", "SALARIES - JUNIOR STAFF", Kind::Personnel}, {"2040", "WAGES - CASUAL STAFF", Kind::Personnel},
    {"2050", "OVERTIME", Kind::Personnel}, {"2060", "PENSION CONTRIBUTION", Kind::Personnel},
    {"2070", "HOUSING ALLOWANCE", Kind::Personnel}, {"2080", "TRANSPORT ALLOWANCE", Kind::Personnel},
    {"2089", "STAFF WELFARE ALLOWANCE", Kind::Personnel},
    {"3010", "ELECTRICITY", Kind::Overhead}, {"3020", "WATER RATES", Kind::Overhead},
    {"3030", "TELEPHONE AND POSTAGE", Kind::Overhead}, {"3040", "STATIONERY AND PRINTING", Kind::Overhead},
    {"3050", "FUEL AND LUBRICANTS", Kind::Overhead}, {"3060", "VEHICLE MAINTENANCE", Kind::Overhead},
    {"3070", "BUILDING MAINTENANCE", Kind::Overhead}, {"3080", "TRAVELLING AND TRANSPORT", Kind::Overhead},
    {"3090", "LABORATORY CONSUMABLES", Kind::Overhead}, {"3100", "EXAMINATION EXPENSES", Kind::Overhead},
    {"3103", "MAINTENANCE OF GROUNDS", Kind::Overhead}, {"3105", "HOSPITAL CONSUMABLES", Kind::Overhead},
    {"3106", "BANK CREDIT BALANCES", Kind::Bank}, {"3110", "LIBRARY BOOKS AND JOURNALS", Kind::Overhead},
    {"3116", "BANK DEBIT BALANCES", Kind::Bank}, {"3120", "CLEANING AND SANITATION", Kind::Overhead},
    {"3130", "SECURITY SERVICES", Kind::Overhead}, {"3140", "ENTERTAINMENT AND HOSPITALITY", Kind::Overhead},
    {"3150", "BANK CHARGES", Kind::Overhead}, {"3160", "INSURANCE", Kind::Overhead}, {"3170", "AUDIT FEES", Kind::Overhead},
    {"4000", "CAPITAL WORKS - GENERAL", Kind::Capital}, {"4007", "FURNISHING", Kind::Capital},
    {"4008", "EQUIPMENT", Kind::Capital}, {"4010", "FURNITURE AND FITTINGS", Kind::Capital},
    {"4020", "OFFICE EQUIPMENT", Kind::Capital}, {"4030", "LABORATORY EQUIPMENT", Kind::Capital},
    {"4040", "MOTOR VEHICLES", Kind::Capital}, {"4044", "ROADS AND DRAINAGE", Kind::Capital},
    {"4050", "COMPUTERS", Kind::Capital}, {"4060", "BUILDINGS - NEW WORKS", Kind::Capital},
    {"4069", "RENOVATIONS", Kind::Capital}, {"4070", "NEW BUILDINGS", Kind::Capital}};

// Which funds carry which kind of account, and over which cost centres.
const std::vector<const char*>& fundsFor(Kind kind)
{
    // Built once on first call; the function returns references to these statics, which live for
    // the whole program.
    static const std::vector<const char*> income = {"01", "51"}, personnel = {"01", "21", "91"},
                                          overhead = {"01", "21", "51", "81", "91"}, capital = {"11", "41"};
    switch (kind) {
    case Kind::Income: return income;
    case Kind::Personnel: return personnel;
    case Kind::Capital: return capital;
    // Bank, Stock, OldCode and Merged all get the overhead funds; makeAccounts only asks for the
    // four ordinary kinds.
    default: return overhead;
    }
}

// Ordinary accounts are not the codes kept for merged charts or the special accounts.
constexpr const char* RegularExpenses[] = {"1010", "1020", "1030", "1040", "1050", "1060", "1070", "1080", "2010", "2020",
                                           "2030", "2040", "2050", "2060", "2070", "2080", "3010", "3020", "3030", "3040",
                                           "3050", "3060", "3070", "3080", "3090", "3100", "3110", "3120", "3130", "3140",
                                           "3150", "3160", "3170", "4010", "4020", "4030", "4040", "4050", "4060"};

// Linear search; an unknown code gives an empty title, so the account title keeps its separators
// with a blank where the name would be.
QString titleOf(const std::vector<Named>& table, const QString& code)
{
    for (const Named& n : table)
        if (code == QLatin1String(n.code))
            return QLatin1String(n.title);
    return QString();
}

// Returns a pointer into the static table, or nullptr for an unknown code. Every code in
// RegularExpenses is in the table, which the unchecked dereference in makeAccounts depends on.
const Expense* expenseOf(const QString& code)
{
    for (const Expense& e : expenses)
        if (code == QLatin1String(e.code))
            return &e;
    return nullptr;
}

// Splits a nine-digit code as fund (0-1), centre (2-4) and expense (5-8). For "011203010" the old
// code is "01.3010" and the title is "ELECTRICITY - BURSARY (GENERAL RECURRENT FUND)".
DemoAccount nineDigitAccount(const QString& code, Kind kind, const QString& tag = {})
{
    const QString expense = code.mid(5, 4);
    const Expense* e = expenseOf(expense);
    const QString title = (e ? QLatin1String(e->title) : QStringLiteral("ACCOUNT ") + expense) + QStringLiteral(" - ")
        + titleOf(centres, code.mid(2, 3)) + QStringLiteral(" (") + titleOf(funds, code.left(2)) + QStringLiteral(" FUND)");
    // Fields in DemoAccount order: old code, new code, title, tag, kind.
    return {code.left(2) + QLatin1Char('.') + expense, code, title, tag, kind};
}

struct Bank {
    const char* code;
    const char* name;
};
// Two-digit bank codes, in the order bankCodes returns them.
const std::vector<Bank> banks = {{"01", "UNITY TRUST BANK"},
                                 {"02", "HARBOUR MUTUAL BANK"},
                                 {"05", "CITIZENS SAVINGS BANK"},
                                 {"12", "ORIBE COMMERCIAL BANK"},
                                 {"58", "KELO-VUN COOPERATIVE BANK"}};

// Appends the accounts that come whatever size is asked for: one contra per bank (two for bank
// 02), each distinct stock account, each distinct merged code, and one old-code entry per merged
// pair outside the bank prefix. The set seen is shared by the stock and merged loops, so a merged
// code that is also a stock account is added only once.
void addFixedAccounts(std::vector<DemoAccount>& out)
{
    for (const Bank& b : banks) {
        const QString code = QLatin1String(b.code);
        // The trial balance books banks 12 and 58 under "01754C", bank 02 under "0175431" and the
        // others under "01754D"; the card validators accept either letter.
        const QString letter = code == QLatin1String("12") || code == QLatin1String("58") ? QStringLiteral("C") : QStringLiteral("D");
        // Bank accounts have no old code; bank "05" becomes "01754D05" and bank "12" becomes
        // "01754C12".
        out.push_back({QString(), QStringLiteral("01754") + letter + code,
                       QStringLiteral("BANK ") + code + QStringLiteral(" - ") + QLatin1String(b.name), QStringLiteral("BANK"), Kind::Bank});
        if (code == QLatin1String("02"))
            out.push_back({QString(), QStringLiteral("0175431") + code,
                           QStringLiteral("BANK 02 - ") + QLatin1String(b.name) + QStringLiteral(" (CURRENT ACCOUNT)"),
                           QStringLiteral("BANK"), Kind::Bank});
    }
    // Stock titles keyed by the last four characters of the account; an unlisted suffix gets
    // "GENERAL STORES" through valueOr.
    static const db::HashMap<QString, QString> stores = {
        {"3068", "STATIONERY"},         {"3080", "CLEANING MATERIALS"}, {"3067", "LABORATORY CHEMICALS"},
        {"3057", "ELECTRICAL SPARES"},  {"3070", "PLUMBING MATERIALS"}, {"3066", "PLUMBING MATERIALS"},
        {"3022", "MOTOR SPARES"},       {"3021", "FUEL AND LUBRICANTS"}, {"3058", "BUILDING MATERIALS"},
        {"3079", "MEDICAL SUPPLIES"},   {"3069", "FOODSTUFFS"}};
    QSet<QString> seen;
    // A stock account named by several rules is added once, on its first rule.
    for (const auto& rule : StockAccountTable::rules()) {
        const QString code = QString::fromLatin1(rule.account.data(), qsizetype(rule.account.size()));
        if (seen.contains(code))
            continue;
        seen.insert(code);
        const bool clearing = code.startsWith(QLatin1String("01642"));
        // The old code is fund "01" with the last four characters, whatever the account's own
        // prefix.
        out.push_back({QStringLiteral("01.") + code.right(4), code,
                       (clearing ? QStringLiteral("STORES CLEARING - ") : QStringLiteral("STORES INVENTORY - "))
                           + db::valueOr(stores, code.right(4), QStringLiteral("GENERAL STORES")),
                       QStringLiteral("STK"), Kind::Stock});
    }
    // Each pair adds its merged code once, then an entry for its old code.
    for (const auto& pair : MergedChart::pairs()) {
        const QString old = QString::fromLatin1(pair.oldCode.data(), qsizetype(pair.oldCode.size()));
        const QString merged = QString::fromLatin1(pair.mergedCode.data(), qsizetype(pair.mergedCode.size()));
        if (!seen.contains(merged)) {
            seen.insert(merged);
            const Expense* e = expenseOf(merged.mid(5, 4));
            // nineDigitAccount is given the expense's kind, but the next line replaces it, so
            // every merged account ends as Kind::Merged and codesOf(Kind::Merged) finds them all.
            out.push_back(nineDigitAccount(merged, e ? e->kind : Kind::Merged, QStringLiteral("MRG")));
            out.back().kind = Kind::Merged;
        }
        // The bank prefixes of the table stand for the bank accounts above, not for accounts of their own.
        if (old.startsWith(QLatin1String("01754")))
            continue;
        // The old-code entry takes the merged code's title and kind OldCode but keeps the old code
        // itself as NewChartCode, with "XX.YYYY" from its first six characters as OldChartCode.
        DemoAccount account = nineDigitAccount(merged, Kind::OldCode, QStringLiteral("OLD"));
        account.OldChartCode = old.left(2) + QLatin1Char('.') + old.mid(2, 4);
        account.NewChartCode = old;
        account.ChartTitle += QStringLiteral(" (OLD CODE)");
        out.push_back(account);
    }
}

// Returns at least the fixed accounts even when wanted is smaller; ordinary accounts fill the
// rest. Each kind's quota is its percentage of the remainder, rounded down, and the last kind
// takes what is left: with 101 to fill, overhead 45, personnel 25, income 15, capital 16. A quota
// is capped by the candidates of its kind (1700 overhead, 480 personnel, 320 income, 240 capital),
// so at most 2740 ordinary accounts are made and a larger size gives fewer than asked.
std::vector<DemoAccount> makeAccounts(int wanted, DemoRandom& random)
{
    std::vector<DemoAccount> out;
    addFixedAccounts(out);
    // Candidates of each kind, shuffled, then taken in the shares a university chart shows.
    std::vector<std::pair<Kind, int>> shares = {{Kind::Overhead, 45}, {Kind::Personnel, 25}, {Kind::Income, 15}, {Kind::Capital, 15}};
    const int ordinary = std::max(0, wanted - int(out.size()));
    int taken = 0;
    for (size_t s = 0; s < shares.size(); ++s) {
        const Kind kind = shares[s].first;
        // Candidates are every regular expense of the kind crossed with the kind's funds and the
        // ordinary centres, so within a kind no code repeats.
        std::vector<QString> candidates;
        for (const char* expense : RegularExpenses) {
            if (expenseOf(QLatin1String(expense))->kind != kind)
                continue;
            for (const char* fund : fundsFor(kind))
                for (int c = 0; c < OrdinaryCentres; ++c)
                    candidates.push_back(QLatin1String(fund) + QLatin1String(centres[size_t(c)].code) + QLatin1String(expense));
        }
        // Shuffling per kind draws from the shared generator, so changing the candidate order or
        // the order of the kinds changes the chart for a given seed.
        random.shuffle(candidates);
        const int quota = s + 1 == shares.size() ? ordinary - taken : ordinary * shares[s].second / 100;
        for (int i = 0; i < quota && i < int(candidates.size()); ++i) {
            out.push_back(nineDigitAccount(candidates[size_t(i)], kind));
            ++taken;
        }
    }
    // Sorted by new code as strings; stable, so equal codes keep their insertion order.
    std::stable_sort(out.begin(), out.end(), [](const DemoAccount& a, const DemoAccount& b) { return a.NewChartCode < b.NewChartCode; });
    return out;
}

// Names come from 15 prefixes, 12 trades and 4 endings, 720 combinations, shuffled and read in
// mixed radix: c = 200 gives prefix 200 % 15 = 5, trade 200 / 15 % 12 = 1 and ending 200 / 180 =
// 1, so "GOLDEN BUILDING MATERIALS & SONS".
std::vector<DemoSupplier> makeSuppliers(int wanted, DemoRandom& random)
{
    static const std::vector<const char*> prefixes = {"UNITY", "HARBOUR", "CROWN", "DIAMOND", "EVERGREEN", "GOLDEN", "PIONEER",
                                                      "SUMMIT", "TRINITY", "VICTORY", "ZENITH", "ROYAL", "STERLING", "PRIME", "LIBERTY"};
    static const std::vector<const char*> trades = {"OFFICE SUPPLIES", "BUILDING MATERIALS", "LAB SERVICES", "PRINTING PRESS",
                                                    "MOTORS", "ELECTRICALS", "BOOKSHOP", "CATERING", "PHARMACY", "COMPUTERS",
                                                    "CLEANING SERVICES", "FURNITURE"};
    static const std::vector<const char*> endings = {"LTD", "& SONS", "ENTERPRISES", "VENTURES"};
    static const std::vector<const char*> streets = {"MARKET ROAD", "STATION ROAD", "UNIVERSITY ROAD", "HOSPITAL ROAD",
                                                     "CATHEDRAL STREET", "RIVERSIDE AVENUE", "PALM CLOSE"};
    static const std::vector<const char*> towns = {"KELO-VUN", "TENURO", "ZARAVAN", "ORIBE", "MASUNA"};
    std::vector<int> combinations(prefixes.size() * trades.size() * endings.size());
    for (size_t i = 0; i < combinations.size(); ++i)
        combinations[i] = int(i);
    random.shuffle(combinations);
    std::vector<DemoSupplier> out;
    for (int i = 0; i < wanted; ++i) {
        const int c = combinations[size_t(i) % combinations.size()];
        QString name = QLatin1String(prefixes[size_t(c) % prefixes.size()]) + QLatin1Char(' ')
            + QLatin1String(trades[size_t(c) / prefixes.size() % trades.size()]) + QLatin1Char(' ')
            + QLatin1String(endings[size_t(c) / prefixes.size() / trades.size()]);
        // Past 720 suppliers the combinations repeat, so the name gets a round number: supplier
        // index 720 gets " (2)".
        if (size_t(i) >= combinations.size())
            name += QStringLiteral(" (%1)").arg(size_t(i) / combinations.size() + 1);
        const QString address = QString::number(random.between(1, 120)) + QLatin1Char(' ') + QLatin1String(random.pick(streets))
            + QStringLiteral("\r\n") + QLatin1String(random.pick(towns));
        // Code "S0001" for the first supplier, a title of the name and then the address on
        // CRLF-separated lines, and an ID counted from 1.
        out.push_back({QStringLiteral("S%1").arg(i + 1, 4, 10, QLatin1Char('0')), name + QStringLiteral("\r\n") + address, i + 1});
    }
    return out;
}

// Other names whose first letters give each operator distinct initials.
const std::vector<const char*> givenNames = {"ADA", "BOLA", "CHIDI", "DAPO", "EMEKA", "FOLA", "GANIYU", "HALIMA", "IFEOMA",
                                             "JUMOKE", "KEMI", "LADI", "MUSA", "NKEM", "OBI", "PAMELA", "QUADRI", "RUTH",
                                             "SEUN", "TEMI", "UCHE", "VICTOR", "WALE", "XAVIER", "YEMI", "ZAINAB"};
const std::vector<const char*> surnames = {"DANJUMA", "OYELARAN", "KAREEM", "ADEBOYE", "NWOSU", "BELLO", "OKORO",
                                           "ETIM", "LAWAL", "UDOH", "FASHOLA", "IBEKWE", "GARBA", "AKPAN"};

// Builds at most 26 × 26 = 676 operators with distinct pairs of other names: operator 0 is "ADA
// NKEM" and operator 1 is "BOLA OBI". From the 27th on, the second name's offset grows by one per
// round of 26, so operator 26 is "ADA OBI".
std::vector<DemoUser> makeOperators(int wanted)
{
    std::vector<DemoUser> out;
    const int letters = int(givenNames.size());
    for (int i = 0; i < wanted && i < letters * letters; ++i) {
        // Pairs (A,N), (B,T), (C,E)... first: the first name steps through the alphabet, the second is
        // thirteen letters on, so the first few operators are easy to tell apart.
        const int first = i % letters;
        const int second = (first + 13 + i / letters) % letters;
        // Surnames cycle through the fourteen in the list; from the fifteenth operator on a round
        // number is added, so operator 14 is "DANJUMA-2".
        QString surname = QLatin1String(surnames[size_t(i) % surnames.size()]);
        if (size_t(i) >= surnames.size())
            surname += QStringLiteral("-%1").arg(size_t(i) / surnames.size() + 1);
        // User codes start at "002", after the accountant's "001"; the second code is the 1-based
        // position, "01" for the first operator.
        const QString code = QStringLiteral("%1").arg(i + 2, 3, 10, QLatin1Char('0'));
        const QString otherNames =
            QLatin1String(givenNames[size_t(first)]) + QLatin1Char(' ') + QLatin1String(givenNames[size_t(second)]);
        // The initials as the edit run takes them from the operator's list entry.
        const QString initials = OperatorCardFiles::OperatorInitials(surname + QLatin1Char(' ') + otherNames);
        out.push_back({code, QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), surname, otherNames,
                       QLatin1String(OperatorLevel), QStringLiteral("1"), initials});
    }
    return out;
}

} // namespace

// Accounts must be made before suppliers, as both draw from the one generator; the operators and
// the accountant use none.
DemoReference::DemoReference(const DemoSize& size, std::uint64_t seed)
{
    DemoRandom random(seed);
    accounts_ = makeAccounts(size.accounts, random);
    suppliers_ = makeSuppliers(size.suppliers, random);
    accountant_ = {QStringLiteral("001"), QString(), QStringLiteral("MENSAH"), QStringLiteral("KOFI AMA"),
                   QLatin1String(AccountantLevel), QStringLiteral("0"), QStringLiteral("KA")};
    operators_ = makeOperators(size.operators);
}

// Built once from the banks table on first call, in table order.
const std::vector<std::string>& DemoReference::bankCodes()
{
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> out;
        for (const Bank& b : banks)
            out.emplace_back(b.code);
        return out;
    }();
    return codes;
}

// Linear scan in the chart's sorted order, giving the new codes as std::string; empty when no
// account has the kind.
std::vector<std::string> DemoReference::codesOf(DemoAccount::Kind kind) const
{
    std::vector<std::string> out;
    for (const DemoAccount& a : accounts_)
        if (a.kind == kind)
            out.push_back(a.NewChartCode.toStdString());
    return out;
}

} // namespace talvern::admin
