// Names of the windows and controls of system customisation (setup/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
// Written as windows::frmSysSetup so that it does not clash with the controls::frmSysSetup
// namespace of the same text.
inline constexpr QLatin1String frmSysSetup { "frmSysSetup" }; // the Customize Accounting System window
} // namespace windows

// Indexed controls are named <name>_<index> (txtFrom_0 to txtFrom_21).
namespace controls::frmSysSetup
{
inline constexpr QLatin1String tabSetup { "tabSetup" };
// The company information page.
inline constexpr QLatin1String fraCompany { "fraCompany" };
inline constexpr QLatin1String txtCompanyName { "txtCompanyName" };
inline constexpr QLatin1String txtProblemName { "txtProblemName" };
inline constexpr QLatin1String cmboDepartments { "cmboDepartments" };
inline constexpr QLatin1String optSoleProprietor { "optSoleProprietor" };
inline constexpr QLatin1String optPartnership { "optPartnership" };
inline constexpr QLatin1String optPart2 { "optPart2" };
inline constexpr QLatin1String optCorporation { "optCorporation" };
inline constexpr QLatin1String optServiceBusiness { "optServiceBusiness" };
inline constexpr QLatin1String optMerchandiseBusiness { "optMerchandiseBusiness" };
inline constexpr QLatin1String optCGS { "optCGS" };
inline constexpr QLatin1String optMonthYear { "optMonthYear" };
inline constexpr QLatin1String optFiscalPeriod { "optFiscalPeriod" };
inline constexpr QLatin1String optActSys { "optActSys" }; // 0 standard, 1 voucher
// The index carries the meaning in the comment, following the <name>_<index> rule above:
// chkChecks_0 is accounts payable and chkChecks_1 is payroll.
inline constexpr QLatin1String chkChecks { "chkChecks" }; // 0 accounts payable, 1 payroll
inline constexpr QLatin1String frmInvCost { "frmInvCost" };
inline constexpr QLatin1String invCostFifo { "invCostFifo" };
inline constexpr QLatin1String invCostLifo { "invCostLifo" };
inline constexpr QLatin1String invCostAverage { "invCostAverage" };
// There are four names, chkFeatures_0 to chkFeatures_3.
inline constexpr QLatin1String chkFeatures { "chkFeatures" }; // 0 to 3
inline constexpr QLatin1String chkDrills { "chkDrills" };
inline constexpr QLatin1String frVoluntary { "frVoluntary" };
inline constexpr QLatin1String txtVolDed { "txtVolDed" }; // 0 to 2
inline constexpr QLatin1String cmdOk { "cmdOk" };
inline constexpr QLatin1String cmdInfoCancel { "cmdInfoCancel" };
// Only index 0 is noted, so this page's help button is cmdHelp_0; the other pages use their own
// help names, such as cmdClsHelp and cmdReqHelp.
inline constexpr QLatin1String cmdHelp { "cmdHelp" }; // cmdHelp_0
// The account classification page.
inline constexpr QLatin1String txtFrom { "txtFrom" }; // 0 to 21
// There are eleven names, lblTitle_0 to lblTitle_10, against twenty-two txtFrom boxes, txtFrom_0
// to txtFrom_21.
inline constexpr QLatin1String lblTitle { "lblTitle" }; // 0 to 10
inline constexpr QLatin1String cmdclsOK { "cmdclsOK" };
inline constexpr QLatin1String cmdClsClose { "cmdClsClose" };
inline constexpr QLatin1String cmdClsHelp { "cmdClsHelp" };
inline constexpr QLatin1String cmdList { "cmdList" };
// The required accounts page.
inline constexpr QLatin1String grdReqAcct { "grdReqAcct" };
inline constexpr QLatin1String cmdReqAuto { "cmdReqAuto" };
inline constexpr QLatin1String cmdReqCoa { "cmdReqCoa" };
inline constexpr QLatin1String cmdReqHelp { "cmdReqHelp" };
inline constexpr QLatin1String cmdReqClose { "cmdReqClose" };
inline constexpr QLatin1String cmdReqOk { "cmdReqOk" };
// The account subtotals page.
inline constexpr QLatin1String txtFrom_To { "txtFrom_To" }; // 0 to 29
// The txtFrom_To name above already holds an underscore, so its thirty indexed names run from
// txtFrom_To_0 to txtFrom_To_29, and the index is the text after the last underscore. Matching on
// the prefix txtFrom_ alone would also catch txtFrom_0 to txtFrom_21.
inline constexpr QLatin1String cmdSubOk { "cmdSubOk" };
inline constexpr QLatin1String cmdSubClose { "cmdSubClose" };
inline constexpr QLatin1String cmdSubHelp { "cmdSubHelp" };
inline constexpr QLatin1String cmdSubCoa { "cmdSubCoa" };
// The journal wizard page.
inline constexpr QLatin1String frSelJour { "frSelJour" };
// There are five names, from optSpecial_0 for the general journal through optSpecial_4 for cash
// receipts; the comment names only the two ends of the range.
inline constexpr QLatin1String optSpecial { "optSpecial" }; // 0 general to 4 cash receipts
inline constexpr QLatin1String frOffSet { "frOffSet" };
inline constexpr QLatin1String cmbChart { "cmbChart" };
// optDebCred and optGenDebCred are both two-way indexed sets, _0 and _1, with the meanings given
// in their comments; txtHead likewise gives txtHead_0 and txtHead_1.
inline constexpr QLatin1String optDebCred { "optDebCred" }; // 0 debit, 1 credit
inline constexpr QLatin1String txtHead { "txtHead" }; // 0 and 1
inline constexpr QLatin1String frGenDebCred { "frGenDebCred" };
inline constexpr QLatin1String optGenDebCred { "optGenDebCred" }; // 0 include, 1 do not include
inline constexpr QLatin1String frmSpecCols { "frmSpecCols" };
inline constexpr QLatin1String grdSpecWiz { "grdSpecWiz" };
// cmdBack, cmdNext and cmdCancel reuse the text of the drills window's buttons; the separate
// controls::frmSysSetup namespace keeps them distinct constants.
inline constexpr QLatin1String cmdBack { "cmdBack" };
inline constexpr QLatin1String cmdNext { "cmdNext" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" };
// The payroll tax tables page.
inline constexpr QLatin1String grdFedTax { "grdFedTax" };
inline constexpr QLatin1String grdStateTax { "grdStateTax" };
inline constexpr QLatin1String grdTaxRates { "grdTaxRates" };
// The tax page's buttons carry a Tax infix (cmdTaxOk, cmdTaxClose, cmdTaxHelp), like Cls, Req and
// Sub on the earlier pages, so no two pages in this namespace share a button name.
inline constexpr QLatin1String cmdDefault { "cmdDefault" };
inline constexpr QLatin1String cmdTaxHelp { "cmdTaxHelp" };
inline constexpr QLatin1String cmdTaxClose { "cmdTaxClose" };
inline constexpr QLatin1String cmdTaxOk { "cmdTaxOk" };
} // namespace controls::frmSysSetup

} // namespace corvana
