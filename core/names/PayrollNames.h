// Names of the windows and controls of payroll, bank reconciliation and budgets (payroll/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
inline constexpr QLatin1String frmOTrans { "frmOTrans" }; // the Other Activities window
} // namespace windows

} // namespace corvana
