// Names of the period-end windows and their controls (shell/periodend/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
// The window constant shares its text with the controls::frmPost namespace below; they do not
// clash because windows and controls are sibling namespaces, so code writes them as
// windows::frmPost and controls::frmPost.
inline constexpr QLatin1String frmPost { "frmPost" }; // the Posting Summary
inline constexpr QLatin1String frmMakeOb { "frmMakeOb" }; // the opening-balance author tool
} // namespace windows

namespace controls::frmPost
{
// Each constant is a C++17 inline constexpr variable, so every file that includes this header
// shares one definition, and changing a string changes the name seen by all of its users.
inline constexpr QLatin1String grdPost { "grdPost" };
inline constexpr QLatin1String cmdPost { "cmdPost" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String lblTranDate { "lblTranDate" };
inline constexpr QLatin1String lblTranRef { "lblTranRef" };
} // namespace controls::frmPost

namespace controls::frmMakeOb
{
// cmdCancel and cmdHelp repeat names that are also used under controls::frmPost; only the
// enclosing namespace tells the two windows' controls apart, so qualify them fully.
inline constexpr QLatin1String chkPurge { "chkPurge" };
inline constexpr QLatin1String Payonly { "Payonly" };
inline constexpr QLatin1String chkDateDash { "chkDateDash" };
inline constexpr QLatin1String chkHints { "chkHints" };
inline constexpr QLatin1String txtHelpFileName { "txtHelpFileName" };
inline constexpr QLatin1String txtHelpTopic { "txtHelpTopic" };
inline constexpr QLatin1String txtURL { "txtURL" };
inline constexpr QLatin1String txtKeyFile { "txtKeyFile" };
inline constexpr QLatin1String txtKeyFileAC { "txtKeyFileAC" };
inline constexpr QLatin1String cmdOK { "cmdOK" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
} // namespace controls::frmMakeOb

} // namespace corvana
