// Names of the windows and controls of the accounting drills (tools/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
inline constexpr QLatin1String frmDrills { "frmDrills" }; // the Accounting Drills window
} // namespace windows

namespace controls::frmDrills
{
inline constexpr QLatin1String cmbSelectAccount { "cmbSelectAccount" };
inline constexpr QLatin1String grdEquation { "grdEquation" };
} // namespace controls::frmDrills

} // namespace corvana
