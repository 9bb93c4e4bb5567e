/*
 * Looks up a stores issue's stock account in a fixed list of rules, scanning all of them and
 * keeping the account of the last rule that matches.
 */
#include "StockAccountTable.h"
#include "CardText.h"

namespace talvern {

namespace {
constexpr std::array<StockAccountTable::Rule, 19> Rules = {{
    {1001, 5999, true, "016413068"},   {1000, 5000, false, "016423068"},
    {8001, 12999, true, "016413080"},  {8000, 12000, false, "016423080"},
    {15001, 19999, true, "016413067"}, {15000, 19000, false, "016423067"},
    {22001, 26999, true, "016413057"}, {22000, 26000, false, "016423057"},
    {30001, 34999, true, "016413070"}, {30000, 34000, false, "016423066"},
    {38001, 42999, true, "016413022"}, {38000, 42000, false, "016423022"},
    {46001, 50999, true, "016413021"}, {46000, 50000, false, "016423021"},
    {54001, 58999, true, "016413058"}, {54000, 58000, false, "016423058"},
    {62001, 67999, true, "016413079"}, {62000, 67000, false, "016423079"},
    {70000, 70000, false, "016413069"},
}};
} // namespace

const std::array<StockAccountTable::Rule, 19>& StockAccountTable::rules()
{
    return Rules;
}

std::string_view StockAccountTable::StockAccountOf(std::int32_t n)
{
    std::string_view account;
    for (const Rule& r : Rules) {
        // For 5000, the range 1001..5999 gives "016413068", then the single values 1000/5000 give
        // "016423068", which stands; 5500 matches only the range.
        const bool matches = r.range ? (n >= r.low && n <= r.high) : (n == r.low || n == r.high);
        if (matches)
            account = r.account;
    }
    return account;
}

std::string_view StockAccountTable::StockAccountOf(std::string_view classItemNo)
{
    // At most nine digits keep the value within std::int32_t; any other text yields the empty
    // account, just as an unmatched number does.
    if (classItemNo.empty() || !CardText::IsAllDigits(classItemNo) || classItemNo.size() > 9)
        return {};
    return StockAccountOf(static_cast<std::int32_t>(CardText::digitsValue(classItemNo)));
}

} // namespace talvern
