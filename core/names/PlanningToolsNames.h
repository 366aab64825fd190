// Names of the windows and controls of the planning tools (tools/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
// Written as windows::frmTools; the controls::frmTools namespace below uses the same text without
// clashing.
inline constexpr QLatin1String frmTools { "frmTools" }; // the Planning Tools window
} // namespace windows

namespace controls::frmTools
{
// Entries are sorted by name, not grouped by page; each is a separate constant, so adding one in
// its alphabetical place changes no other name.
inline constexpr QLatin1String TabTools { "TabTools" };
inline constexpr QLatin1String cmdCalendar { "cmdCalendar" };
inline constexpr QLatin1String cmdColClose { "cmdColClose" };
inline constexpr QLatin1String cmdColReport { "cmdColReport" };
// Indexed controls take the form <name>_<index>: help button 2 is cmdHelp_2, and the five valid
// names run from cmdHelp_0 to cmdHelp_4.
inline constexpr QLatin1String cmdHelp { "cmdHelp" }; // cmdHelp_0 to _4
inline constexpr QLatin1String cmdLoanClose { "cmdLoanClose" };
inline constexpr QLatin1String cmdLoanReport { "cmdLoanReport" };
inline constexpr QLatin1String cmdNoteClose { "cmdNoteClose" };
inline constexpr QLatin1String cmdNoteOk { "cmdNoteOk" };
inline constexpr QLatin1String cmdRetClose { "cmdRetClose" };
inline constexpr QLatin1String cmdRetReport { "cmdRetReport" };
inline constexpr QLatin1String cmdSavClose { "cmdSavClose" };
inline constexpr QLatin1String cmdSavReport { "cmdSavReport" };
inline constexpr QLatin1String frLoan { "frLoan" };
inline constexpr QLatin1String frRetire { "frRetire" };
inline constexpr QLatin1String frSav { "frSav" };
// Despite the frm prefix, this and frmTime sit in controls::frmTools, so they name controls of the
// Planning Tools window rather than windows of their own.
inline constexpr QLatin1String frmCalc { "frmCalc" };
inline constexpr QLatin1String frmTime { "frmTime" }; // "&Time Basis"
// The same text also appears as controls::frmRepBut::grdDate; the two namespaces make them two
// distinct constants.
inline constexpr QLatin1String grdDate { "grdDate" }; // the note-date cell
// There are five names, imgTool_0 to imgTool_4, which is the same count as the cmdHelp buttons.
inline constexpr QLatin1String imgTool { "imgTool" }; // imgTool_0 to _4
inline constexpr QLatin1String lblDesc { "lblDesc" }; // lblDesc_2, the caption of the time box
inline constexpr QLatin1String lblInterest { "lblInterest" };
inline constexpr QLatin1String lblMatDate { "lblMatDate" };
inline constexpr QLatin1String lblMatValue { "lblMatValue" };
inline constexpr QLatin1String lblTotInt { "lblTotInt" };
inline constexpr QLatin1String lblTotPay { "lblTotPay" };
inline constexpr QLatin1String optColCalc { "optColCalc" }; // optColCalc_0 ("Annual Contribution") and _1
// optLoan and optSavings each give three names (_0 to _2), and optRetire gives two (_0 and _1); an
// index past these builds a name that no listed control carries.
inline constexpr QLatin1String optLoan { "optLoan" }; // optLoan_0 to _2
inline constexpr QLatin1String optRetire { "optRetire" }; // optRetire_0 and _1
inline constexpr QLatin1String optSavings { "optSavings" }; // optSavings_0 to _2
inline constexpr QLatin1String optTime { "optTime" }; // optTime_0 to _2
// The text boxes share prefixes with their frame or buttons: txtLoan goes with frLoan and
// cmdLoanClose, txtRet with frRetire, txtSav with frSav, and txtCol with cmdColClose. txtAmount,
// txtNumPer and txtRate share no such prefix.
inline constexpr QLatin1String txtAmount { "txtAmount" };
inline constexpr QLatin1String txtColBegBal { "txtColBegBal" };
inline constexpr QLatin1String txtColContrib { "txtColContrib" };
inline constexpr QLatin1String txtColCosts { "txtColCosts" };
inline constexpr QLatin1String txtColNumYr { "txtColNumYr" };
inline constexpr QLatin1String txtColYears { "txtColYears" };
inline constexpr QLatin1String txtColYield { "txtColYield" };
inline constexpr QLatin1String txtLoanAmt { "txtLoanAmt" };
inline constexpr QLatin1String txtLoanNoPay { "txtLoanNoPay" };
inline constexpr QLatin1String txtLoanPayment { "txtLoanPayment" };
inline constexpr QLatin1String txtLoanRate { "txtLoanRate" };
inline constexpr QLatin1String txtNumPer { "txtNumPer" };
inline constexpr QLatin1String txtRate { "txtRate" };
inline constexpr QLatin1String txtRetAge { "txtRetAge" };
inline constexpr QLatin1String txtRetBeg { "txtRetBeg" };
inline constexpr QLatin1String txtRetContrib { "txtRetContrib" };
inline constexpr QLatin1String txtRetCurrAge { "txtRetCurrAge" };
inline constexpr QLatin1String txtRetIncome { "txtRetIncome" };
inline constexpr QLatin1String txtRetRate { "txtRetRate" };
inline constexpr QLatin1String txtRetUntil { "txtRetUntil" };
inline constexpr QLatin1String txtSavBeg { "txtSavBeg" };
inline constexpr QLatin1String txtSavContrib { "txtSavContrib" };
inline constexpr QLatin1String txtSavEndBal { "txtSavEndBal" };
inline constexpr QLatin1String txtSavMonths { "txtSavMonths" };
inline constexpr QLatin1String txtSavRate { "txtSavRate" };
} // namespace controls::frmTools

} // namespace corvana
