#pragma once
#include "cardload/VoucherCard.h"
#include <QByteArray>
#include <QString>
#include <initializer_list>

// Card texts for the tests, written field by field at their columns so that a row shows what
// it puts where.
namespace cardtest {

struct At {
    int column;
    const char* text;
};

inline QByteArray cardText(std::initializer_list<At> fields)
{
    talvern::VoucherCard card;
    for (const At& f : fields)
        card.place(f.column, f.text);
    const std::string_view t = card.text();
    return QByteArray(t.data(), static_cast<qsizetype>(t.size()));
}

// A base card with some fields written over.
inline QByteArray cardText(const QByteArray& base, std::initializer_list<At> fields)
{
    talvern::VoucherCard card(std::string_view(base.constData(), static_cast<std::size_t>(base.size())));
    for (const At& f : fields)
        card.place(f.column, f.text);
    const std::string_view t = card.text();
    return QByteArray(t.data(), static_cast<qsizetype>(t.size()));
}

inline talvern::VoucherCard card(const QByteArray& text)
{
    return talvern::VoucherCard(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

inline QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace cardtest
