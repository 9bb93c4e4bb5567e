/*
 * Fills and overwrites the fixed 83-byte card image, clipping every write at column 83.
 */
#include "VoucherCard.h"
#include <algorithm>

namespace talvern {

void VoucherCard::assign(std::string_view text)
{
    const std::size_t n = std::min(text.size(), image_.size());
    std::copy_n(text.data(), n, image_.begin());
    std::fill(image_.begin() + static_cast<std::ptrdiff_t>(n), image_.end(), ' ');
}

VoucherCard& VoucherCard::place(int column, std::string_view text)
{
    // A column outside 1..83 writes nothing; starting at column 80, a five-character text keeps
    // only its first four characters.
    if (column < 1 || column > Columns)
        return *this;
    const std::size_t start = static_cast<std::size_t>(column - 1);
    const std::size_t n = std::min(text.size(), image_.size() - start);
    std::copy_n(text.data(), n, image_.begin() + static_cast<std::ptrdiff_t>(start));
    return *this;
}

} // namespace talvern
