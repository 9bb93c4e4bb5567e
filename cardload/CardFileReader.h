#pragma once
#include "VoucherCard.h"
#include <QString>
#include <cstdint>
#include <fstream>
#include <istream>
#include <string>

namespace talvern {

// Reads an operator's card file card by card, one byte per column. A line ends at LF, CR LF or a
// lone CR (files saved with any of the three line ends read alike) and a comma ends a card, so a line with a comma gives two cards. Every
// item, blank or not, counts in the card position; blank cards are then passed over, since
// they belong to no data type. Blanks before an item, double quotes and tabs are kept as
// typed: the columns stay where the operator put them. One line is held at a time.
class CardFileReader {
public:
    CardFileReader() = default;
    explicit CardFileReader(std::istream& in) : in_(&in) {}
    CardFileReader(const CardFileReader&) = delete;
    CardFileReader& operator=(const CardFileReader&) = delete;

    // False when the file cannot be opened.
    bool open(const QString& path);
    void close();

    // The next non-blank card, or false at the end of the file.
    bool next(VoucherCard& card);
    // The position in the file of the card last returned: 1 for the first item of the file.
    std::int64_t CardPosition() const { return position_; }

private:
    bool nextLine();
    bool nextItem(std::string_view& item);

    std::ifstream file_;
    std::istream* in_ = nullptr;
    std::string chunk_;              // the text up to the next LF, which may hold lines ended by CR
    std::size_t chunkOffset_ = 0;    // where the chunk's next line starts
    bool chunkLeft_ = false;         // the chunk holds a line not yet read
    std::string_view line_;          // what is left of the current line
    bool lineOpen_ = false;
    std::int64_t position_ = 0;
};

} // namespace talvern
