/*
 * Maps a voucher's account code to its merged code for the MDAN copy. The fixed table of 24 pairs
 * is turned once into an upper-case lookup map. Both map overloads look up the first six
 * characters of the code, returning the trimmed merged code on a hit and the trimmed input
 * otherwise. The QString overload goes through Latin-1 bytes, so both overloads give the same
 * answer for the same text.
 */
#include "MergedChart.h"
#include "CardText.h"
#include "Latin1Text.h"
#include "core/db/HashMap.h"

namespace talvern {

namespace {
constexpr std::array<MergedChart::Pair, 24> Pairs = {{
    {"11800B", "118004070"}, {"11801B", "118004070"}, {"11802B", "118004070"}, {"11803J", "118034044"},
    {"11806K", "118064008"}, {"11811A", "118114069"}, {"11812A", "118114069"}, {"11813A", "118114069"},
    {"21821H", "218214000"}, {"51861F", "518613103"}, {"81891L", "818912089"}, {"81892S", "818924007"},
    {"81892T", "818924007"}, {"81892U", "818924007"}, {"81893S", "818934007"}, {"81893T", "818934007"},
    {"81893U", "818934007"}, {"91901G", "919013105"}, {"91902G", "919013105"}, {"91903U", "919034007"},
    {"91911K", "919114008"}, {"01754C", "017543106"}, {"01754D", "017543116"}, {"41851K", "418514008"},
}};

// Old code in upper case -> merged code in upper case; built in table order so that a later
// pair replaces an earlier one, as the table is read.
const db::HashMap<std::string, std::string>& mergedCodes()
{
    // Built on first use only; a function-local static is initialised once, even when several
    // threads reach it.
    static const db::HashMap<std::string, std::string> map = [] {
        db::HashMap<std::string, std::string> m;
        for (const MergedChart::Pair& p : Pairs)
            m[CardText::upperCased(p.oldCode)] = CardText::upperCased(p.mergedCode);
        return m;
    }();
    return map;
}
} // namespace

const std::array<MergedChart::Pair, 24>& MergedChart::pairs()
{
    return Pairs;
}

std::string MergedChart::map(std::string_view code)
{
    // substr clamps, so a code shorter than six characters is looked up whole.
    const std::string key = CardText::upperCased(code.substr(0, 6));
    const auto& codes = mergedCodes();
    if (const auto it = codes.find(key); it != codes.end())
        return std::string(CardText::trimmed(it->second));
    return std::string(CardText::trimmed(code));
}

QString MergedChart::map(const QString& code)
{
    return latin1Text(map(latin1Bytes(code)));
}

} // namespace talvern
