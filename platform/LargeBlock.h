#pragma once
#include <cstddef>
#include <cstdlib>
#include <memory>

namespace talvern {

// Memory for the big blocks that rows are packed into (a displayed month, a month read for sorting).
// A run of a million rows writes a few hundred megabytes of fresh memory; where the system gives
// large pages they are asked for, since bringing that memory in a small page at a time costs more
// than writing it.
struct LargeBlockFree {
    void operator()(char* block) const { std::free(block); }
};
using LargeBlock = std::unique_ptr<char[], LargeBlockFree>;

// A block of at least `bytes` bytes, its contents undefined. Throws std::bad_alloc when out of memory.
LargeBlock allocateLargeBlock(std::size_t bytes);

} // namespace talvern
