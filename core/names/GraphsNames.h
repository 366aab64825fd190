// Names of the windows and controls of graphs and printed documents (graphs/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
inline constexpr QLatin1String frmGraph { "frmGraph" }; // the Graph Selection window
inline constexpr QLatin1String frmGRIt { "frmGRIt" }; // the graph window
inline constexpr QLatin1String frmW2 { "frmW2" }; // the W-2 statements
inline constexpr QLatin1String frmState { "frmState" }; // the statements of account
inline constexpr QLatin1String frmCheck { "frmCheck" }; // the check form
inline constexpr QLatin1String frmInvPrt { "frmInvPrt" }; // the document form
} // namespace windows

namespace controls::frmGRIt
{
inline constexpr QLatin1String tstLabel { "tstLabel" }; // File > Print writes "1" here
} // namespace controls::frmGRIt

} // namespace corvana
