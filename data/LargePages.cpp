#include "data/LargePages.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
#endif

namespace corvana
{

#ifdef __linux__
namespace
{
// The first large-page boundary at or above n, and the last at or below it.
constexpr std::uintptr_t largePageAbove(std::uintptr_t n)
{
    return (n + LargePageSize - 1) & ~std::uintptr_t(LargePageSize - 1);
}

constexpr std::uintptr_t largePageBelow(std::uintptr_t n)
{
    return n & ~std::uintptr_t(LargePageSize - 1);
}
} // namespace
#endif

void adviseLargePages(void* start, std::size_t length)
{
#ifdef __linux__
    const auto from = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t first = largePageAbove(from);
    const std::uintptr_t end = largePageBelow(from + length);
    if (end > first)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE); // its answer changes nothing
#else
    (void)start;
    (void)length;
#endif
}

#if defined(__GLIBC__) && defined(__linux__)
namespace
{
// The block below the heap's first large page; it stays for the process.
void* volatile belowTheBoundary = nullptr;
} // namespace
#endif

void startHeapOnLargePages(std::size_t bytes)
{
#if defined(__GLIBC__) && defined(__linux__)
    constexpr int Kept = 32 * 1024 * 1024;
    if (bytes < 2 * LargePageSize || bytes >= static_cast<std::size_t>(Kept))
        return;
    // Blocks of a few megabytes (a window's backing store, a long file's
    // bytes) are taken from the heap rather than mapped each on its own, and
    // the room made below stays with the heap when it is given back.
    ::mallopt(M_MMAP_THRESHOLD, Kept);
    ::mallopt(M_TRIM_THRESHOLD, Kept);
    // The heap grows by the block; given back, the block joins the heap's
    // free end, which the next blocks are carved from, upwards.
    const auto heapEnd = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    void* const volatile room = std::malloc(bytes);
    if (!room)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(room);
    adviseLargePages(room, bytes);
    std::free(room);
    // A large page needs its whole span untouched: the room may start in the
    // heap's old end, written before, so its large pages start at the first
    // boundary past that end. The part of the room below that boundary goes
    // to a block that stays, sized so that the heap's next block starts on
    // the boundary: a block asked for n bytes takes n and one word, rounded
    // up to 16. Should that not hold, only that next block starts in small
    // pages. (An end far from the room is not the heap's: an allocator other
    // than the heap's gave the room.)
    const std::uintptr_t fresh = heapEnd > start && heapEnd < start + bytes / 2 ? heapEnd : start;
    const std::uintptr_t first = largePageAbove(fresh);
    const std::uintptr_t below = first - start;
    if (below >= 4 * sizeof(std::size_t))
        belowTheBoundary = std::malloc(below - sizeof(std::size_t));
#else
    (void)bytes;
#endif
}

void* allocateOnLargePages(std::size_t size)
{
#ifdef __linux__
    // Whole large pages: the last one is not shared with other blocks.
    const std::size_t length = largePageAbove(size);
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
