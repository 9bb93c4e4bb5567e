/*
 * Allocates row storage blocks: requests under 2 MiB use malloc, larger ones are rounded up to
 * whole 2 MiB units at 2 MiB alignment and, where the system has it, advised for huge pages; free
 * releases either.
 */
#include "LargeBlock.h"
#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace talvern {

namespace {
constexpr std::size_t LargePage = std::size_t(2) << 20;
}

LargeBlock allocateLargeBlock(std::size_t bytes)
{
    if (bytes < LargePage) {
        if (char* block = static_cast<char*>(std::malloc(bytes == 0 ? 1 : bytes)))
            return LargeBlock(block);
        throw std::bad_alloc();
    }
    // For example, 5 MiB rounds up to 6 MiB, a multiple of the alignment.
    const std::size_t size = (bytes + LargePage - 1) / LargePage * LargePage;
    char* block = static_cast<char*>(std::aligned_alloc(LargePage, size));
    if (!block)
        throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    // Only advice: without large pages the block is used as it is.
    (void)madvise(block, size, MADV_HUGEPAGE);
#endif
    return LargeBlock(block);
}

} // namespace talvern
