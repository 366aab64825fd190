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
inline constexpr QLatin1String tabAccounts { "tabAccounts" };
// The heading labels of the six pages.
inline constexpr QLatin1String lblcoa { "lblcoa" };
inline constexpr QLatin1String lblVendor { "lblVendor" };
inline constexpr QLatin1String lblCustomer { "lblCustomer" };
inline constexpr QLatin1String lblHead { "lblHead" }; // lblHead_0 to lblHead_2: assets, employees, inventory
// The buttons of each page, one of each per page: cmdOk_0 to cmdOk_5, ...
inline constexpr QLatin1String cmdOk { "cmdOk" };
inline constexpr QLatin1String cmdDelete { "cmdDelete" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String cmdPick { "cmdPick" };
inline constexpr QLatin1String cmdCalendar { "cmdCalendar" };
inline constexpr QLatin1String cmdList { "cmdList" };
inline constexpr QLatin1String cmdPrCoa { "cmdPrCoa" };
// The sample-chart list beside the chart grid.
inline constexpr QLatin1String frPicklist { "frPicklist" };
inline constexpr QLatin1String lstPickList { "lstPickList" };
inline constexpr QLatin1String cmdPickOk { "cmdPickOk" };
inline constexpr QLatin1String cmdPickClose { "cmdPickClose" };
inline constexpr QLatin1String cmdPickHelp { "cmdPickHelp" };
} // namespace controls::frmAcctMaint

} // namespace corvana
