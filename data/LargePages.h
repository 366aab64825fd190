// Memory for the large blocks the program writes all over at once (the
// company it keeps, a company being read, a long file's bytes), asked of the
// system in large pages where it offers them. Each small page is taken on its
// first write, and on a virtual machine taking one costs about ten
// microseconds: a company's half megabyte is over a hundred of them, where it
// fits in one large page.
#pragma once

#include <cstddef>

namespace corvana
{

inline constexpr std::size_t LargePageSize = std::size_t(2) * 1024 * 1024;

// Asks for large pages for the whole large pages inside the length bytes from
// start. A hint only: where the system has none, nothing changes.
void adviseLargePages(void* start, std::size_t length);

// Makes the C heap of the program's main thread start with at least bytes of
// room in large pages, to be called first thing in main: the blocks the first
// window is built and drawn in (its backing store of several megabytes among
// them) then come from a few large pages instead of hundreds of small ones.
// Blocks up to 32 MB come from the heap from then on, and the heap keeps up
// to 32 MB free at its end before giving memory back. A hint only, as above;
// it changes nothing where the C library is not GNU's.
void startHeapOnLargePages(std::size_t bytes);

// size bytes starting on a large-page boundary and advised as above; given
// back with std::free. Throws std::bad_alloc when there is no memory.
void* allocateOnLargePages(std::size_t size);

} // namespace corvana
