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
inline constexpr QLatin1String Graph1 { "Graph1" }; // the chart
inline constexpr QLatin1String cmdPrint { "cmdPrint" };
inline constexpr QLatin1String cmdClose { "cmdClose" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String Name_Prob { "Name_Prob" }; // the printed header, under the chart on the screen
inline constexpr QLatin1String Line3 { "Line3" };
} // namespace controls::frmGRIt

namespace controls::frmGraph
{
inline constexpr QLatin1String frColl { "frColl" }; // the ten buttons
inline constexpr QLatin1String cmdData { "cmdData" }; // cmdData0 to cmdData9
inline constexpr QLatin1String cmdOk { "cmdOk" }; // hidden
inline constexpr QLatin1String cmdClose { "cmdClose" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String frameGr { "frameGr" }; // hidden: the data kind
inline constexpr QLatin1String optGraph { "optGraph" }; // optGraph0 to optGraph4
inline constexpr QLatin1String frmtype { "frmtype" }; // hidden: the graph type
inline constexpr QLatin1String optTypeGraph { "optTypeGraph" }; // optTypeGraph0 to optTypeGraph4
inline constexpr QLatin1String lblWhich { "lblWhich" }; // lblWhich0 and lblWhich1
inline constexpr QLatin1String Line1 { "Line1" };
inline constexpr QLatin1String Line2 { "Line2" };
inline constexpr QLatin1String frAssets { "frAssets" }; // "Choose Asset to Graph"
inline constexpr QLatin1String lstAsset { "lstAsset" };
inline constexpr QLatin1String cmdLstOk { "cmdLstOk" };
inline constexpr QLatin1String cmdLstClose { "cmdLstClose" };
inline constexpr QLatin1String cmdLstHelp { "cmdLstHelp" };
} // namespace controls::frmGraph

namespace controls::frmCheck
{
inline constexpr QLatin1String lblHeader { "lblHeader" }; // the printed page's header
inline constexpr QLatin1String Frame1 { "Frame1" }; // the check face
inline constexpr QLatin1String lblCompany { "lblCompany" };
inline constexpr QLatin1String lblCheckNo { "lblCheckNo" };
inline constexpr QLatin1String lblDate { "lblDate" };
inline constexpr QLatin1String Label3 { "Label3" }; // the bank's routing fraction
inline constexpr QLatin1String Label2 { "Label2" }; // "Pay to the Order of"
inline constexpr QLatin1String lblVendor { "lblVendor" };
inline constexpr QLatin1String lblAmount { "lblAmount" };
inline constexpr QLatin1String lblbank { "lblbank" };
inline constexpr QLatin1String Line1 { "Line1" }; // the signature line
inline constexpr QLatin1String Label1 { "Label1" }; // the check's account line
inline constexpr QLatin1String cmdPrint { "cmdPrint" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" }; // "C&lose"
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String lblSwitch { "lblSwitch" }; // hidden: "J" journal, "P" payroll
} // namespace controls::frmCheck

} // namespace corvana
