// Names of the windows and controls of report selection and the report window (reports/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
inline constexpr QLatin1String frmRepBut { "frmRepBut" }; // the Report Selection window
inline constexpr QLatin1String frmPrint { "frmPrint" }; // the report window
inline constexpr QLatin1String frmJReport { "frmJReport" }; // the journal report selection
inline constexpr QLatin1String frmSelInv { "frmSelInv" }; // the document selection
inline constexpr QLatin1String frmSched { "frmSched" }; // the schedule options
inline constexpr QLatin1String frmRatio { "frmRatio" }; // the ratio analysis options
} // namespace windows

namespace controls::frmPrint
{
inline constexpr QLatin1String tstLabel { "tstLabel" }; // File > Print writes "1" here
} // namespace controls::frmPrint

} // namespace corvana
