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
inline constexpr QLatin1String vsFlex { "vsFlex" }; // the report grid
inline constexpr QLatin1String cmdPrint { "cmdPrint" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String cmdClose { "cmdClose" };
inline constexpr QLatin1String cmdCopy { "cmdCopy" };
inline constexpr QLatin1String cmdDetail { "cmdDetail" }; // Show Detail
inline constexpr QLatin1String cmdReturn { "cmdReturn" }; // Return to the statement
inline constexpr QLatin1String cmdSetup { "cmdSetup" }; // Print Setup, never shown
inline constexpr QLatin1String cpyFrame { "cpyFrame" }; // Copy Report to Clipboard
inline constexpr QLatin1String optformat0 { "optformat0" }; // Spreadsheet Format
inline constexpr QLatin1String optformat1 { "optformat1" }; // Word Processor Format
inline constexpr QLatin1String cmdCpyOk { "cmdCpyOk" };
inline constexpr QLatin1String cmdCpyHelp { "cmdCpyHelp" };
inline constexpr QLatin1String cmdCpyCancel { "cmdCpyCancel" };
} // namespace controls::frmPrint

namespace controls::frmRepBut
{
inline constexpr QLatin1String Label1 { "Label1" }; // heads the group frame
inline constexpr QLatin1String cmdReports { "cmdReports" }; // the group options, cmdReports0 to cmdReports8
inline constexpr QLatin1String lblReports { "lblReports" };
inline constexpr QLatin1String LstReport { "LstReport" };
inline constexpr QLatin1String lblRunDate { "lblRunDate" };
inline constexpr QLatin1String grdDate { "grdDate" };
inline constexpr QLatin1String cmdCalendar { "cmdCalendar" };
inline constexpr QLatin1String cmdOk { "cmdOk" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String frameFilter { "frameFilter" }; // the range frame
inline constexpr QLatin1String cmbFrom { "cmbFrom" };
inline constexpr QLatin1String cmbTo { "cmbTo" };
inline constexpr QLatin1String cmdaparOK { "cmdaparOK" };
inline constexpr QLatin1String cmdarapCancel { "cmdarapCancel" };
inline constexpr QLatin1String cmdaparHelp { "cmdaparHelp" };
} // namespace controls::frmRepBut

namespace controls::frmSched
{
inline constexpr QLatin1String frmAssets { "frmAssets" };
inline constexpr QLatin1String cmbFrom { "cmbFrom" };
inline constexpr QLatin1String cmbTo { "cmbTo" };
inline constexpr QLatin1String cmdOk { "cmdOk" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
} // namespace controls::frmSched

namespace controls::frmSelInv
{
inline constexpr QLatin1String mskStartDate { "mskStartDate" };
inline constexpr QLatin1String mskEndDate { "mskEndDate" };
inline constexpr QLatin1String cmdCalendar { "cmdCalendar" };
inline constexpr QLatin1String cmdOk { "cmdOk" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
} // namespace controls::frmSelInv

namespace controls::frmRatio
{
inline constexpr QLatin1String txtShares { "txtShares" };
inline constexpr QLatin1String txtPrice { "txtPrice" };
inline constexpr QLatin1String cmdOk { "cmdOk" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
} // namespace controls::frmRatio

namespace controls::frmJReport
{
inline constexpr QLatin1String frSelect { "frSelect" };
inline constexpr QLatin1String optIncludeAll { "optIncludeAll" };
inline constexpr QLatin1String optFilter { "optFilter" };
inline constexpr QLatin1String frCustomize { "frCustomize" };
inline constexpr QLatin1String mskStartDate { "mskStartDate" };
inline constexpr QLatin1String mskEndDate { "mskEndDate" };
inline constexpr QLatin1String cmdCalendar { "cmdCalendar" };
inline constexpr QLatin1String cmbReference { "cmbReference" };
inline constexpr QLatin1String txtAccountNumber { "txtAccountNumber" };
inline constexpr QLatin1String cmdList { "cmdList" };
inline constexpr QLatin1String cmdOk { "cmdOk" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
} // namespace controls::frmJReport

} // namespace corvana
