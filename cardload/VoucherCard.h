#pragma once
#include <QString>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace talvern {

// Columns a to b of a card, both included, numbered from 1.
struct ColumnRange {
    int first;
    int last;
    constexpr int width() const { return last - first + 1; }
    constexpr bool operator==(const ColumnRange&) const = default;
};

// One 83-column card image, one byte per column (Latin-1). A text placed into it is cut at
// column 83; columns never written stay blank. The run keeps its current card (CardBuffer) in one.
class VoucherCard {
public:
    static constexpr int Columns = 83;

    VoucherCard() { image_.fill(' '); }
    // Left-justified: a shorter text is filled with blanks, a longer one cut after column 83.
    explicit VoucherCard(std::string_view text) { assign(text); }

    void assign(std::string_view text);
    void clear() { image_.fill(' '); }

    char at(int column) const { return image_[static_cast<std::size_t>(column - 1)]; }
    void set(int column, char c) { image_[static_cast<std::size_t>(column - 1)] = c; }
    // Writes text from `column` on; whatever would pass column 83 is dropped.
    VoucherCard& place(int column, std::string_view text);

    std::string_view field(ColumnRange r) const
    {
        return std::string_view(image_.data() + (r.first - 1), static_cast<std::size_t>(r.width()));
    }
    std::string_view text() const { return std::string_view(image_.data(), image_.size()); }
    QString toQString() const { return QString::fromLatin1(image_.data(), Columns); }

    // Every column a blank: such a card is no card of any data type.
    bool isBlank() const { return text().find_first_not_of(' ') == std::string_view::npos; }

    bool operator==(const VoucherCard&) const = default;

private:
    std::array<char, Columns> image_;
};

} // namespace talvern
