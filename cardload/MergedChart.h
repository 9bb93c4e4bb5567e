#pragma once
#include <QString>
#include <array>
#include <string>
#include <string_view>

namespace talvern {

// The merged account code of the MDAN copy of a voucher: 24 old six-character codes give their
// merged nine-digit code, every other code comes back with its outer blanks removed.
class MergedChart {
public:
    struct Pair {
        std::string_view oldCode;
        std::string_view mergedCode;
    };
    // In table order; a later pair matching the same code would win.
    static const std::array<Pair, 24>& pairs();

    // Only the first six characters of the code as passed decide, in upper case (leading
    // blanks included, so "  11800B" matches nothing); what follows them is dropped on a match.
    static std::string map(std::string_view code);
    static QString map(const QString& code);
};

} // namespace talvern
