/*
 * Sets up a one-level break chain whose close callback hands each group to close, skipping only a
 * final group whose key is all blank.
 */
#include "GroupSummer.h"

namespace talvern::trialbalance {

GroupSummer::GroupSummer(CloseGroup close)
    : chain_(1, [close = std::move(close)](int, const GroupKey& key, Currency& total, bool atEnd) {
          if (!atEnd || !key.isBlank())
              close(key, total);
          return true;
      })
{
}

} // namespace talvern::trialbalance
