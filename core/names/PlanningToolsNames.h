// Names of the windows and controls of the planning tools (tools/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
inline constexpr QLatin1String frmTools { "frmTools" }; // the Planning Tools window
} // namespace windows

namespace controls::frmTools
{
inline constexpr QLatin1String optColCalc { "optColCalc" }; // optColCalc_0 ("Annual Contribution") to ...
} // namespace controls::frmTools

} // namespace corvana
