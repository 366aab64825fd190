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
inline constexpr QLatin1String tabDrills { "tabDrills" };
// The classification page. Indexed controls are named <name>_<index>.
inline constexpr QLatin1String frSelectAccount { "frSelectAccount" };
inline constexpr QLatin1String cmbSelectAccount { "cmbSelectAccount" };
inline constexpr QLatin1String frClassify { "frClassify" };
inline constexpr QLatin1String cmbClassify { "cmbClassify" };
inline constexpr QLatin1String frNormal { "frNormal" };
inline constexpr QLatin1String frIncrease { "frIncrease" };
inline constexpr QLatin1String lblActTitle { "lblActTitle" }; // lblActTitle_0 to lblActTitle_2
inline constexpr QLatin1String lblClass1 { "lblClass1" }; // lblClass1_2
inline constexpr QLatin1String lblClass2 { "lblClass2" }; // lblClass2_0
inline constexpr QLatin1String optNormBal { "optNormBal" }; // optNormBal_0 debit, optNormBal_1 credit
inline constexpr QLatin1String optIncrease { "optIncrease" }; // optIncrease_0 debit, optIncrease_1 credit
inline constexpr QLatin1String grdClassify { "grdClassify" };
inline constexpr QLatin1String cmdBack { "cmdBack" };
inline constexpr QLatin1String cmdNext { "cmdNext" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" };
inline constexpr QLatin1String cmdReport { "cmdReport" };
inline constexpr QLatin1String cmdClsReport { "cmdClsReport" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" }; // cmdHelp_0 equation page, cmdHelp_1 classification page
// The accounting-equation page.
inline constexpr QLatin1String grdEquation { "grdEquation" };
inline constexpr QLatin1String cmdAeOk { "cmdAeOk" };
inline constexpr QLatin1String cmdClose { "cmdClose" };
inline constexpr QLatin1String cmdAEDelete { "cmdAEDelete" };
inline constexpr QLatin1String cmdRepEq { "cmdRepEq" };
inline constexpr QLatin1String lblData { "lblData" }; // lblData_0 to lblData_6, the equation boxes
} // namespace controls::frmDrills

} // namespace corvana
