// The open company and the run's shared variables, owned together by the
// application object and handed to every window.
#pragma once

#include "data/CompanyData.h"
#include "data/LargePages.h"
#include "data/RunState.h"

#include <cstdlib>
#include <memory>

namespace corvana
{

struct AppState {
    CompanyData company;
    RunState run;

    // Made once and written all over at the start: on large pages.
    static void* operator new(std::size_t size) { return allocateOnLargePages(size); }
    static void operator delete(void* state) noexcept { std::free(state); }
};

// The state is large (fixed tables); it lives on the heap.
inline std::unique_ptr<AppState> makeAppState()
{
    return std::make_unique<AppState>();
}

} // namespace corvana
