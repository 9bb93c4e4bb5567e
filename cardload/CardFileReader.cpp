/*
 * Splits a byte stream into cards and numbers each one. nextLine takes text up to each LF with
 * std::getline and cuts it again at every CR. nextItem cuts the current line at commas. next
 * counts every item and skips blank ones. The chunk and line state carries between calls, so each
 * call resumes where the last one stopped. close resets all of it, and open calls close first, so
 * a reopened file counts from 1 again.
 */
#include "CardFileReader.h"
#include <QFile>

namespace talvern {

bool CardFileReader::open(const QString& path)
{
    close();
    file_.open(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!file_.is_open())
        return false;
    in_ = &file_;
    return true;
}

void CardFileReader::close()
{
    if (file_.is_open())
        file_.close();
    file_.clear();
    in_ = nullptr;
    chunk_.clear();
    chunkOffset_ = 0;
    chunkLeft_ = false;
    line_ = {};
    lineOpen_ = false;
    position_ = 0;
}

bool CardFileReader::nextLine()
{
    if (!chunkLeft_) {
        if (in_ == nullptr || !std::getline(*in_, chunk_))
            return false;
        chunkOffset_ = 0;
        chunkLeft_ = true;
    }
    // A lone CR ends a line as LF and CR LF do; the CR of a CR LF ends the chunk's last line.
    const std::size_t cr = chunk_.find('\r', chunkOffset_);
    if (cr == std::string::npos) {
        line_ = std::string_view(chunk_).substr(chunkOffset_);
        chunkLeft_ = false;
    } else {
        line_ = std::string_view(chunk_).substr(chunkOffset_, cr - chunkOffset_);
        chunkOffset_ = cr + 1;
        // Example: the chunk "A\rB\r" from a CR LF ending gives A (offset 2), then B (offset 4,
        // the size), and no empty line after it. "A\r\rB" gives A, an empty line, then B.
        chunkLeft_ = chunkOffset_ < chunk_.size();
    }
    return true;
}

bool CardFileReader::nextItem(std::string_view& item)
{
    if (!lineOpen_) {
        if (!nextLine())
            return false;
        lineOpen_ = true;
    }
    const std::size_t comma = line_.find(',');
    if (comma == std::string_view::npos) {
        item = line_;
        // A line with no comma left ends with this item, so the next call reads a new line. "X,"
        // gives X and then an empty item, and next still counts that empty item in the position.
        lineOpen_ = false;
    } else {
        item = line_.substr(0, comma);
        line_.remove_prefix(comma + 1);
    }
    return true;
}

bool CardFileReader::next(VoucherCard& card)
{
    std::string_view item;
    while (nextItem(item)) {
        ++position_;
        card.assign(item);
        if (!card.isBlank())
            return true;
    }
    return false;
}

} // namespace talvern
