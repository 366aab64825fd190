// Names of the windows and controls of account maintenance (maintenance/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
inline constexpr QLatin1String frmAcctMaint { "frmAcctMaint" }; // the Account Maintenance window
} // namespace windows

namespace controls::frmAcctMaint
{
// The grids of the six pages, in the order of MaintenanceTab.
inline constexpr QLatin1String grdGLAccounts { "grdGLAccounts" };
inline constexpr QLatin1String grdAPAccounts { "grdAPAccounts" };
inline constexpr QLatin1String grdArAccounts { "grdArAccounts" };
inline constexpr QLatin1String grdFixed { "grdFixed" };
inline constexpr QLatin1String grdPayroll { "grdPayroll" };
inline constexpr QLatin1String grdInvent { "grdInvent" };
} // namespace controls::frmAcctMaint

} // namespace corvana
