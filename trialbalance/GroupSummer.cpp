#include "GroupSummer.h"

namespace talvern::trialbalance {

void GroupSummer::add(const GroupKey& key, Currency amount)
{
    if (!open_) {
        open_ = key;
    } else if (!(*open_ == key)) {
        close_(*open_, total_);
        open_ = key;
        total_ = Currency();
    }
    total_ += amount;
}

void GroupSummer::finish()
{
    if (open_ && !open_->isBlank())
        close_(*open_, total_);
    open_.reset();
    total_ = Currency();
}

} // namespace talvern::trialbalance
