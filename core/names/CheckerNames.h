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
inline constexpr QLatin1String frmFolder { "frmFolder" }; // the checker's folder and file choice
inline constexpr QLatin1String frmSelect { "frmSelect" }; // the checker's list of found files
inline constexpr QLatin1String frmRepType { "frmRepType" }; // the checker's report type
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

namespace controls::fileForm
{
inline constexpr QLatin1String frame1 { "frame1" }; // the key page
inline constexpr QLatin1String cmbKeyfiles { "cmbKeyfiles" };
inline constexpr QLatin1String Frame2 { "Frame2" }; // the mode page
inline constexpr QLatin1String optSpecific { "optSpecific" };
inline constexpr QLatin1String optGroup { "optGroup" };
inline constexpr QLatin1String cmdBack { "cmdBack" };
inline constexpr QLatin1String cmdNext { "cmdNext" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" }; // "&Exit"
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
} // namespace controls::fileForm

namespace controls::frmFolder
{
inline constexpr QLatin1String drvDrives { "drvDrives" };
inline constexpr QLatin1String lblFolder { "lblFolder" };
inline constexpr QLatin1String dirDirs { "dirDirs" };
inline constexpr QLatin1String chkSubFolders { "chkSubFolders" };
inline constexpr QLatin1String Label2 { "Label2" };
inline constexpr QLatin1String txtInclude { "txtInclude" };
inline constexpr QLatin1String lblKey { "lblKey" };
inline constexpr QLatin1String lblFiles { "lblFiles" };
inline constexpr QLatin1String filListBox { "filListBox" };
inline constexpr QLatin1String lblName { "lblName" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" }; // "< &Back"
inline constexpr QLatin1String cmdOK { "cmdOK" }; // "&Next >"
inline constexpr QLatin1String cmdExit { "cmdExit" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String cmdCancelSearch { "cmdCancelSearch" }; // "&Cancel"
} // namespace controls::frmFolder

namespace controls::frmSelect
{
inline constexpr QLatin1String grdSelect { "grdSelect" };
inline constexpr QLatin1String cmdSelect { "cmdSelect" }; // "Select All"
inline constexpr QLatin1String cmdClear { "cmdClear" }; // "Clear All"
inline constexpr QLatin1String cmdBack { "cmdBack" };
inline constexpr QLatin1String cmdOk { "cmdOk" }; // "&Next >"
inline constexpr QLatin1String cmdCancel { "cmdCancel" }; // "&Exit"
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
} // namespace controls::frmSelect

namespace controls::frmRepType
{
inline constexpr QLatin1String optDisplay0 { "optDisplay0" }; // "Detail and Summary Report"
inline constexpr QLatin1String optDisplay1 { "optDisplay1" }; // "Just Summary Report"
inline constexpr QLatin1String cmdBack { "cmdBack" };
inline constexpr QLatin1String cmdOk { "cmdOk" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" }; // "&Exit"
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
} // namespace controls::frmRepType

} // namespace corvana
