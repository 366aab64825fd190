// The open company and the run's shared variables, owned together by the
// application object and handed to every window.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <memory>

namespace corvana
{

struct AppState {
    CompanyData company;
    RunState run;
};

// The state is large (fixed tables); it lives on the heap.
inline std::unique_ptr<AppState> makeAppState()
{
    return std::make_unique<AppState>();
}

} // namespace corvana
