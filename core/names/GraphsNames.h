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

namespace controls::frmInvPrt
{
inline constexpr QLatin1String frmInvoice { "frmInvoice" }; // the business form
inline constexpr QLatin1String lblCompanyName { "lblCompanyName" };
inline constexpr QLatin1String lblSoldTo { "lblSoldTo" };
inline constexpr QLatin1String lblCustomer { "lblCustomer" };
inline constexpr QLatin1String lbltext { "lbltext" }; // "Number:"
inline constexpr QLatin1String lblInvNo { "lblInvNo" };
inline constexpr QLatin1String Label2 { "Label2" }; // "Terms:"
inline constexpr QLatin1String lblTerms { "lblTerms" };
inline constexpr QLatin1String Label3 { "Label3" }; // "Date:"
inline constexpr QLatin1String lblDate { "lblDate" };
inline constexpr QLatin1String Label5 { "Label5" }; // the column heads, indexed
inline constexpr QLatin1String lblQty { "lblQty" }; // rows 0 to 9, indexed
inline constexpr QLatin1String lblDesc { "lblDesc" };
inline constexpr QLatin1String lblPrice { "lblPrice" };
inline constexpr QLatin1String lblExtend { "lblExtend" };
inline constexpr QLatin1String Label6 { "Label6" }; // the totals' captions
inline constexpr QLatin1String Label7 { "Label7" };
inline constexpr QLatin1String Label8 { "Label8" };
inline constexpr QLatin1String lblTotal { "lblTotal" }; // 0 to 2, indexed
inline constexpr QLatin1String Line1 { "Line1" }; // the rule under the column heads
inline constexpr QLatin1String Line2 { "Line2" }; // the rule above the totals
inline constexpr QLatin1String Line7 { "Line7" }; // the rules of the tax and total rows
inline constexpr QLatin1String Line9 { "Line9" };
inline constexpr QLatin1String Line10 { "Line10" };
inline constexpr QLatin1String lblHead { "lblHead" }; // the print header, 0 to 2, indexed
inline constexpr QLatin1String cmdPrint { "cmdPrint" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String cmdClose { "cmdClose" };
} // namespace controls::frmInvPrt

namespace controls::frmW2
{
inline constexpr QLatin1String lblAmt { "lblAmt" }; // the boxes 0 to 13, indexed
inline constexpr QLatin1String lblHeader { "lblHeader" };
inline constexpr QLatin1String cmdPrint { "cmdPrint" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" }; // "&Close"
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String cmdBack { "cmdBack" };
inline constexpr QLatin1String cmdForward { "cmdForward" };
} // namespace controls::frmW2

namespace controls::frmState
{
inline constexpr QLatin1String lblHeader { "lblHeader" };
inline constexpr QLatin1String Label1 { "Label1" }; // "STATEMENT OF ACCOUNT"
inline constexpr QLatin1String lblCompany { "lblCompany" };
inline constexpr QLatin1String lblTo { "lblTo" };
inline constexpr QLatin1String lblCust { "lblCust" };
inline constexpr QLatin1String lblRunDate { "lblRunDate" };
inline constexpr QLatin1String lblHead { "lblHead" }; // the headings 0 to 6, indexed
inline constexpr QLatin1String lblTranDate { "lblTranDate" }; // the rows, indexed from 0
inline constexpr QLatin1String lblRef { "lblRef" };
inline constexpr QLatin1String lblDesc { "lblDesc" };
inline constexpr QLatin1String lblCharge { "lblCharge" };
inline constexpr QLatin1String lblCredit { "lblCredit" };
inline constexpr QLatin1String lblBalance { "lblBalance" };
inline constexpr QLatin1String cmdPrint { "cmdPrint" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" }; // "&Close"
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String cmdBack { "cmdBack" };
inline constexpr QLatin1String cmdForward { "cmdForward" };
} // namespace controls::frmState

} // namespace corvana
