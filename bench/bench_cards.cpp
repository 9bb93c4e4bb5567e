// Streams a generated card file of a million mixed cards (every data type, valid and faulty,
// blank lines and cards of no type) through the star rule, the recognition of every pass and
// the validators, against a chart of 20,000 accounts and 5,000 suppliers held in memory.
#include "cardload/CardFactory.h"
#include "cardload/CardFileReader.h"
#include "cardload/CardRecognition.h"
#include "cardload/CardValidator.h"
#include "cardload/StarRule.h"
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace talvern;

namespace {
// Sizes of the generated card file and of the reference chart and supplier list held in memory.
constexpr int CardCount = 1'000'000;
constexpr int ChartSize = 20'000;
constexpr int SupplierCount = 5'000;

// Builds an account code from three parts, i % 90 + 10, i * 7 % 1000 and i, at widths 2, 3 and 4.
// The validator's chart is built from the same function, so codes picked by the generator are
// found in it.
std::string chartCode(int i)
{
    return CardFactory::digits(i % 90 + 10, 2) + CardFactory::digits(i * 7 % 1000, 3) + CardFactory::digits(i, 4);
}

std::string supplierCode(int i)
{
    // Prefixes 'S' to a four-wide number; generated particulars draw from the same range as the
    // reference supplier list.
    return CardFactory::digits(i, 4).insert(0, 1, 'S');
}

// Resident set size in kB, from the kernel's status file.
long residentKb()
{
    // Only meaningful where the kernel exposes /proc. If the file or the VmRSS line is missing,
    // the function returns 0 and the printed growth is meaningless.
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        // Skips the rest of a line whose first word is not VmRSS:, up to 64 KiB, so the next read
        // starts at the next key.
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

class CardGenerator {
public:
    explicit CardGenerator(unsigned seed) : random_(seed) {}

    std::string next()
    {
        // kind is 0 to 99. Values 0 to 1 give blank lines and 2 to 3 give untyped lines. Then 4 to
        // 27 give receipts, 28 to 53 payments, 54 to 69 journals, 70 to 84 salaries and 85 to 99
        // stores issues.
        const int kind = pick(100);
        if (kind < 2)
            return std::string();           // a blank line
        if (kind < 4)
            return std::to_string(pick(100000)).insert(0, 1, 'X').append(" NOT A VOUCHER");
        VoucherCard card = validCard(kind);
        // A fault overwrites one column, chosen from 1 to Columns, with one of four single
        // characters.
        if (pick(5) == 0)                   // one card in five carries a fault
            card.place(1 + pick(VoucherCard::Columns), faults_[static_cast<std::size_t>(pick(4))]);
        return std::string(card.text());
    }

private:
    // Returns a value from 0 to n - 1. The fixed seed makes every run generate the same file.
    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    VoucherCard validCard(int kind)
    {
        CardFactory::CashFields f;
        f.voucherNo = 1 + pick(9999);
        f.bankCode = CardFactory::digits(1 + pick(40), 2);
        f.chequeNo = pick(100000);
        f.date = 20240301 + pick(31);
        f.account = chartCode(pick(ChartSize));
        f.amount = Currency::fromCents(pick(1'000'000'000));
        f.credit = pick(2) == 0;
        if (kind < 28)
            return CardFactory::receipt(f);
        if (kind < 54) {
            if (pick(2) == 0)
                f.structured = CardFactory::PaymentParticulars{pick(99999), pick(999999), pick(99999), supplierCode(pick(SupplierCount))};
            // The payment record type is one of the six characters in the literal, drawn evenly.
            f.recordType = "123678"[pick(6)];
            return CardFactory::payment(f);
        }
        if (kind < 70)
            return CardFactory::journal(f);
        if (kind < 85) {
            f.recordType = pick(4) == 0 ? '8' : '3';
            return CardFactory::salary(f);
        }
        CardFactory::StoresIssueFields s;
        s.crivNo = pick(99999);
        s.date = f.date;
        s.classItemNo = 1000 + pick(70000);
        s.account = f.account;
        s.qtyIssued = pick(1000);
        s.rate = Currency::fromCents(pick(1'000'000));
        return CardFactory::storesIssue(s);
    }

    // The seeded generator; the same seed always yields the same sequence of cards.
    std::mt19937 random_;
    const std::string faults_[4] = {"A", " ", "-", "9"};
};
} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString path = dir.filePath(QStringLiteral("Ko202403.AB"));
    {
        std::ofstream out(QDir::toNativeSeparators(path).toStdString(), std::ios::binary);
        CardGenerator generator(20240301);
        // Each card is written with a CRLF line end, in binary mode so the stream adds no
        // translation of its own.
        for (int i = 0; i < CardCount; ++i)
            out << generator.next() << "\r\n";
    }

    std::vector<std::string> charts;
    for (int i = 0; i < ChartSize; ++i)
        charts.push_back(chartCode(i));
    // Adds the 40 bank accounts, with odd-numbered banks ending in D and even ones in C, so bank
    // codes 01 to 40 drawn by the generator can be checked against the chart.
    for (int bank = 1; bank <= 40; ++bank)
        charts.push_back((bank % 2 ? "01754D" : "01754C") + CardFactory::digits(bank, 2));
    std::vector<std::string> suppliers;
    for (int i = 0; i < SupplierCount; ++i)
        suppliers.push_back(supplierCode(i));
    const ReferenceCodes codes(charts, suppliers);
    // The period is March 2024, matching the generated dates 20240301 to 20240331.
    const CardValidator validator(codes, ProcessPeriod{2024, QStringLiteral("03"), 1});

    CardFileReader reader;
    if (!reader.open(path))
        return 1;
    VoucherCard card;
    CardErrors errors;
    long long valid = 0, rejected = 0;
    long rssAfterFirstTenth = 0;
    const auto start = std::chrono::steady_clock::now();
    while (reader.next(card)) {
        // The star rule is applied before recognition, so recognition and validation see the card
        // as the rule leaves it.
        StarRule(card);
        const CardDataTypes types = CardDataTypes::of(card);
        // A card may carry several data types and is validated once per type. The valid and
        // rejected totals therefore count validations, not cards, and cards of no type add to
        // neither total.
        for (CardDataType t : AllCardDataTypes) {
            if (!types.contains(t))
                continue;
            validator.validate(t, card, errors);
            (errors.valid() ? valid : rejected) += 1;
        }
        // The memory baseline is taken after the first tenth of the file has been read, so the
        // growth printed below leaves out the start-up allocations.
        if (reader.CardPosition() == CardCount / 10)
            rssAfterFirstTenth = residentKb();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long growth = residentKb() - rssAfterFirstTenth;

    std::fprintf(stderr, "cards read %lld, valid %lld, rejected %lld\n", static_cast<long long>(reader.CardPosition()),
                 valid, rejected);
    std::printf("bench: validate_1m_cards %.3f s\n", seconds);
    std::printf("bench: validate_1m_cards_rss_growth %ld kB\n", growth);
    return 0;
}
