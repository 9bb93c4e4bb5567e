#pragma once
// The daily proofs reach the printed-report frame's run state, and group their totals, only through
// this file. The calls are named as the report kit names them, so moving onto the kit changes this
// file alone.
#include "core/db/Currency.h"
#include "reference/ReportPageLayout.h"
#include <functional>
#include <vector>

namespace talvern::kit {

inline int LineY(const ReportPageLayout& l) { return l.LineY; }
inline int LineStep(const ReportPageLayout& l) { return l.LineStep; }
inline int PageNo(const ReportPageLayout& l) { return l.PageNo; }
inline bool PrintingStarted(const ReportPageLayout& l) { return l.PrintingStarted; }
// Places a text at x on the current line, `drop` twips lower.
inline void PlaceText(ReportPageLayout& l, int x, const QString& text, int drop = 0)
{
    l.PrintReportText(x, l.LineY + drop, text);
}
// The line moves down without a page check.
inline void MoveDown(ReportPageLayout& l, int steps = 1) { l.LineY += steps * l.LineStep; }
inline void PlaceLineAt(ReportPageLayout& l, int y) { l.LineY = y; }
// The next line opens a new page.
inline void StartNewPage(ReportPageLayout& l) { l.ForceNewPage = true; }

// Totals of nested groups over one ordered walk. Each level has a key; when a row's key differs from
// the group's, the group is closed (its handler gets its total) and a new one opened. Levels are
// listed inner first, and every close of a walk runs inner first too. The first row opens every
// group without closing any; finish() closes them all, also after an empty walk (with zero).
template <class Row>
class BreakChain {
public:
    using KeyOf = std::function<QString(const Row&)>;
    // Returns false to stop the walk (the run has ended).
    using Close = std::function<bool(Currency total)>;

    void add(KeyOf key, Close close) { levels_.push_back({std::move(key), std::move(close), {}, {}}); }

    // Closes the groups the row leaves, inner first. False when a handler stopped the walk.
    [[nodiscard]] bool enter(const Row& row)
    {
        for (Level& level : levels_) {
            QString key = level.key(row);
            if (started_ && key != level.current && !closeLevel(level))
                return false;
            level.current = std::move(key);
        }
        started_ = true;
        return true;
    }
    void add(Currency amount)
    {
        for (Level& level : levels_)
            level.total += amount;
    }
    [[nodiscard]] bool finish()
    {
        for (Level& level : levels_)
            if (!closeLevel(level))
                return false;
        return true;
    }

private:
    struct Level {
        KeyOf key;
        Close close;
        QString current;
        Currency total;
    };
    bool closeLevel(Level& level)
    {
        const Currency total = level.total;
        level.total = Currency();
        return level.close(total);
    }
    std::vector<Level> levels_;
    bool started_ = false;
};

} // namespace talvern::kit
