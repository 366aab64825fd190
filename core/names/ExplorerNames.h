// Names of the windows and controls of the system explorer (explorer/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
inline constexpr QLatin1String frmExplore { "frmExplore" }; // the Explore Accounting System window
} // namespace windows

namespace controls::frmExplore
{
inline constexpr QLatin1String treeExplore { "treeExplore" };
inline constexpr QLatin1String lstExplore { "lstExplore" };
inline constexpr QLatin1String statusbar { "statusbar" };
} // namespace controls::frmExplore

} // namespace corvana
