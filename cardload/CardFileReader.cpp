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
    line_.clear();
    offset_ = 0;
    lineOpen_ = false;
    position_ = 0;
}

bool CardFileReader::nextItem(std::string_view& item)
{
    if (!lineOpen_) {
        if (in_ == nullptr || !std::getline(*in_, line_))
            return false;
        if (!line_.empty() && line_.back() == '\r')
            line_.pop_back();
        offset_ = 0;
        lineOpen_ = true;
    }
    const std::string_view rest = std::string_view(line_).substr(offset_);
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) {
        item = rest;
        lineOpen_ = false;
    } else {
        item = rest.substr(0, comma);
        offset_ += comma + 1;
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
