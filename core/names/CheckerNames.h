// Names of the windows and controls of the solution checker (checker/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
inline constexpr QLatin1String fileForm { "fileForm" }; // the key-selection window
inline constexpr QLatin1String frmMDI { "frmMDI" }; // the checker's main window
inline constexpr QLatin1String frmabout { "frmabout" }; // the checker's opening window
inline constexpr QLatin1String frmPassword { "frmPassword" }; // the checker's access password
} // namespace windows

// The checker's report window (its window name is windows::frmPrint, as the main program's).
namespace controls::dorvelPrint
{
inline constexpr QLatin1String vsFlex { "vsFlex" };
inline constexpr QLatin1String cmdPrint { "cmdPrint" };
inline constexpr QLatin1String cmdClose { "cmdClose" }; // "< &Back"
inline constexpr QLatin1String cmdexit { "cmdexit" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String cmdCopy { "cmdCopy" };
inline constexpr QLatin1String cmdSummary { "cmdSummary" };
inline constexpr QLatin1String cmdSetup { "cmdSetup" }; // never shown
inline constexpr QLatin1String tstLabel { "tstLabel" }; // hidden; nothing sets it
inline constexpr QLatin1String cpyFrame { "cpyFrame" };
inline constexpr QLatin1String optformat0 { "optformat0" }; // Spreadsheet Format
inline constexpr QLatin1String optformat1 { "optformat1" }; // Word Processor Format
inline constexpr QLatin1String cmdCpyOk { "cmdCpyOk" };
inline constexpr QLatin1String cmdCpyCancel { "cmdCpyCancel" };
} // namespace controls::dorvelPrint

namespace controls::frmabout
{
inline constexpr QLatin1String cmdGo { "cmdGo" };
inline constexpr QLatin1String cmdDone { "cmdDone" };
inline constexpr QLatin1String lblAbout { "lblAbout" };
inline constexpr QLatin1String Image1 { "Image1" };
inline constexpr QLatin1String Image2 { "Image2" };
} // namespace controls::frmabout

namespace controls::frmPassword
{
inline constexpr QLatin1String txtPassword { "txtPassword" };
inline constexpr QLatin1String Remember { "Remember" };
inline constexpr QLatin1String cmdOk { "cmdOk" };
inline constexpr QLatin1String cmdExit { "cmdExit" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
} // namespace controls::frmPassword

} // namespace corvana
