#include "data/LargePages.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace corvana
{

void adviseLargePages(void* start, std::size_t length)
{
#ifdef __linux__
    const auto from = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t first = (from + LargePageSize - 1) & ~std::uintptr_t(LargePageSize - 1);
    const std::uintptr_t end = (from + length) & ~std::uintptr_t(LargePageSize - 1);
    if (end > first)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE); // its answer changes nothing
#else
    (void)start;
    (void)length;
#endif
}

void* allocateOnLargePages(std::size_t size)
{
#ifdef __linux__
    // Whole large pages: the last one is not shared with other blocks.
    const std::size_t length = (size + LargePageSize - 1) & ~(LargePageSize - 1);
    void* block = std::aligned_alloc(LargePageSize, length);
    if (block)
        adviseLargePages(block, length);
#else
    void* block = std::malloc(size);
#endif
    if (!block)
        throw std::bad_alloc();
    return block;
}

} // namespace corvana
