#pragma once
#include "core/db/Currency.h"
#include <QString>

namespace talvern {

// The texts reports line up in fixed-width columns. Widths count characters.

// The text right-aligned in `width`; a wider text stays whole, so no digit is ever dropped.
QString rightAligned(const QString& text, int width);
// The text padded with blanks to `width`, or cut to it.
QString padOrCut(const QString& text, int width);
// The text followed by seven blanks, cut to `width`: how list lines line up their columns (a short
// text is not padded out to the whole width).
QString padCut(const QString& text, int width);
// "##,###": the digits grouped in thousands by commas, a minus sign kept in front.
QString groupedThousands(qint64 number);
// An amount as "###,###,##0.00", right-aligned in `width`.
QString rightAlignedAmount(Currency amount, int width);

} // namespace talvern
