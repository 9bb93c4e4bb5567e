#pragma once
#include "DemoReference.h"
#include "cardload/CardLayout.h"
#include "cardload/VoucherCard.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace talvern::admin {

struct DemoCard {
    VoucherCard card;
    CardDataType type = CardDataType::Invalid;  // the data type it was made as
    bool faulty = false;                        // made with one deliberate fault
};

// The operators' card files of a month: batches of receipts, payments, journals (debit and credit
// lines in pairs), stores issues and salary lines, built by the CardFactory from the demo's codes
// and dated in the month. About one card in twenty carries one deliberate fault that its
// validator reports (an unknown bank, account or supplier, a date of another month, a blank
// narration, a value that is not quantity times rate, a salary batch of another month ...), and
// a few lines are of no data type at all.
class DemoCards {
public:
    DemoCards(const DemoReference& reference, int year, int month, std::uint64_t seed);

    // How many of the month's cards operator `index` of `operators` types.
    static int shareOf(int total, int operators, int index);
    // The cards of one operator's file in file order: `count` cards, faulty ones included.
    void generate(int operatorIndex, int count, const std::function<void(const DemoCard&)>& sink) const;

private:
    std::vector<std::string> income_, personnel_, expenditure_, stores_, oldCodes_;
    std::vector<std::string> suppliers_;
    int year_;
    int month_;
    std::uint64_t seed_;
};

} // namespace talvern::admin
