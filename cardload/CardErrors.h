#pragma once
#include "Latin1Text.h"
#include <QStringList>
#include <array>
#include <string>
#include <string_view>

namespace talvern {

// A card's messages: ErrorMessages[1] to ErrorMessages[ErrorCount], in the order the checks ran;
// entry 0 is never used. ErrorCount 0 means a valid card. The entries keep their storage from
// card to card, so a run that reuses one CardErrors does not allocate once warmed up.
struct CardErrors {
    static constexpr int Capacity = 30;

    int ErrorCount = 0;
    std::array<std::string, Capacity + 1> ErrorMessages;

    void reset()
    {
        for (int i = 1; i <= ErrorCount; ++i)
            ErrorMessages[static_cast<std::size_t>(i)].clear();
        ErrorCount = 0;
    }
    bool valid() const { return ErrorCount == 0; }

    // Starts the next message and returns it, empty, to be written. No validator comes near the
    // capacity; past it the last entry is reused rather than writing out of bounds.
    std::string& add()
    {
        if (ErrorCount < Capacity)
            ++ErrorCount;
        std::string& entry = ErrorMessages[static_cast<std::size_t>(ErrorCount)];
        entry.clear();
        return entry;
    }
    void add(std::string_view message) { add().assign(message); }

    std::string_view message(int n) const { return ErrorMessages[static_cast<std::size_t>(n)]; }
    // Messages 1 to ErrorCount as Latin-1 texts, for the report and the grid.
    QStringList messageList() const
    {
        QStringList out;
        for (int i = 1; i <= ErrorCount; ++i)
            out << latin1Text(message(i));
        return out;
    }
};

} // namespace talvern
