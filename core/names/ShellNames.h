// Names of the main window's menus and tool-bar buttons and of the shell's
// own small windows and their controls (shell/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
// Each constant is a QLatin1String over a literal whose text is the same as its identifier, so a
// rename must change both. Because it is inline constexpr, every file that includes this header
// shares one definition.
inline constexpr QLatin1String MainForm { "MainForm" };
// The controls of frmAbout, frmCopyr, frmQcard, frmBrowinfo, frmFilMsg and frmUser are named
// further down, each in a controls namespace that has the window's name.
inline constexpr QLatin1String frmAbout { "frmAbout" }; // the splash window
inline constexpr QLatin1String frmCopyr { "frmCopyr" }; // the about text
inline constexpr QLatin1String frmQcard { "frmQcard" }; // the problem instructions
inline constexpr QLatin1String frmBrowinfo { "frmBrowinfo" }; // the hint pointing to the Browser button
inline constexpr QLatin1String frmFilMsg { "frmFilMsg" }; // the hint beside the Open dialog
inline constexpr QLatin1String frmUser { "frmUser" }; // the user-name dialog
} // namespace windows

namespace controls::MainForm
{
// controls::MainForm has the same name as windows::MainForm, but the two sit in different
// namespaces and so do not collide.
inline constexpr QLatin1String mdiArea { "mdiArea" };
inline constexpr QLatin1String Picture1 { "Picture1" }; // the tool bar
inline constexpr QLatin1String lblStudName { "lblStudName" };

// File
inline constexpr QLatin1String mnuFile { "mnuFile" };
// The item names of each menu follow that menu's mnu name and keep the menu's order.
inline constexpr QLatin1String itmNew { "itmNew" };
inline constexpr QLatin1String itmOpen { "itmOpen" };
inline constexpr QLatin1String itmClose { "itmClose" };
inline constexpr QLatin1String itmSave { "itmSave" };
inline constexpr QLatin1String itmSaveAs { "itmSaveAs" };
inline constexpr QLatin1String itmPrint { "itmPrint" };
inline constexpr QLatin1String itmPrintSetup { "itmPrintSetup" };
inline constexpr QLatin1String itmFont { "itmFont" };
inline constexpr QLatin1String itmExit { "itmExit" };
// Edit
inline constexpr QLatin1String mnuEdit { "mnuEdit" };
inline constexpr QLatin1String itmCut { "itmCut" };
inline constexpr QLatin1String itmCopyNorm { "itmCopyNorm" };
inline constexpr QLatin1String itmPaste { "itmPaste" };
inline constexpr QLatin1String itmFind { "itmFind" };
inline constexpr QLatin1String itmFindNext { "itmFindNext" };
// Data
inline constexpr QLatin1String mnuData { "mnuData" };
inline constexpr QLatin1String itmDrills { "itmDrills" };
inline constexpr QLatin1String itmSystemSetup { "itmSystemSetup" };
inline constexpr QLatin1String itmTools { "itmTools" };
inline constexpr QLatin1String itmAccounts { "itmAccounts" };
inline constexpr QLatin1String itmJournalEntries { "itmJournalEntries" };
inline constexpr QLatin1String itmOTrans { "itmOTrans" };
// Options
inline constexpr QLatin1String mnuOptions { "mnuOptions" };
inline constexpr QLatin1String itmDepAdj { "itmDepAdj" };
inline constexpr QLatin1String itmCurrentPay { "itmCurrentPay" };
inline constexpr QLatin1String itmPayrollTax { "itmPayrollTax" };
inline constexpr QLatin1String itmClosingEntries { "itmClosingEntries" };
inline constexpr QLatin1String itmPurgeJournalEntries { "itmPurgeJournalEntries" };
// ItmPurgeInvoice begins with a capital I, unlike its neighbours; the text keeps that capital, so
// it must be written exactly as it stands to name this item.
inline constexpr QLatin1String ItmPurgeInvoice { "ItmPurgeInvoice" };
inline constexpr QLatin1String itmPurgePay { "itmPurgePay" };
inline constexpr QLatin1String itmCalculator { "itmCalculator" };
inline constexpr QLatin1String itmCheck { "itmCheck" };
// Reports
inline constexpr QLatin1String mnuReports { "mnuReports" };
inline constexpr QLatin1String itmReports { "itmReports" };
inline constexpr QLatin1String itmGraph { "itmGraph" };
inline constexpr QLatin1String itmExplore { "itmExplore" };
// Internet
inline constexpr QLatin1String mnuInternet { "mnuInternet" };
inline constexpr QLatin1String itmBrowser { "itmBrowser" };
// Window
inline constexpr QLatin1String mnuWindow { "mnuWindow" };
inline constexpr QLatin1String itmCloseAllWindows { "itmCloseAllWindows" };
// Help
inline constexpr QLatin1String mnuHelp { "mnuHelp" };
inline constexpr QLatin1String itmHelpContents { "itmHelpContents" };
inline constexpr QLatin1String itmProbInstructions { "itmProbInstructions" };
inline constexpr QLatin1String itmAboutCorvana { "itmAboutCorvana" };
inline constexpr QLatin1String itmToolTips { "itmToolTips" };
inline constexpr QLatin1String itmSummary { "itmSummary" };

// The tool-bar buttons.
inline constexpr QLatin1String ToolBarOpen { "ToolBarOpen" };
inline constexpr QLatin1String ToolBarSave { "ToolBarSave" };
inline constexpr QLatin1String ToolBarSaveAs { "ToolBarSaveAs" };
inline constexpr QLatin1String ToolBarExit { "ToolBarExit" };
inline constexpr QLatin1String ToolBarDrill { "ToolBarDrill" };
inline constexpr QLatin1String ToolBarCustom { "ToolBarCustom" };
inline constexpr QLatin1String ToolBarTools { "ToolBarTools" };
inline constexpr QLatin1String ToolBarAccounts { "ToolBarAccounts" };
inline constexpr QLatin1String ToolBarJournal { "ToolBarJournal" };
inline constexpr QLatin1String toolBarTrans { "toolBarTrans" };
inline constexpr QLatin1String ToolBarCalc { "ToolBarCalc" };
inline constexpr QLatin1String ToolBarReport { "ToolBarReport" };
inline constexpr QLatin1String ToolBarGraph { "ToolBarGraph" };
inline constexpr QLatin1String toolbarExplore { "toolbarExplore" };
inline constexpr QLatin1String toolbarBrowser { "toolbarBrowser" };
inline constexpr QLatin1String toolBarDorvel { "toolBarDorvel" };
} // namespace controls::MainForm

namespace controls::frmAbout
{
// Image1, Label1 and Command1 each occur in more than one window's namespace with the same text.
// The enclosing namespace is the only thing that tells which window's control is meant.
inline constexpr QLatin1String Image1 { "Image1" };
inline constexpr QLatin1String Command1 { "Command1" };
} // namespace controls::frmAbout

namespace controls::frmCopyr
{
// The text holds only the common stem of the labels; each label's own name adds an underscore and
// its index.
inline constexpr QLatin1String lblLine { "lblLine" }; // lblLine_0 to lblLine_18
// Same text as controls::frmAbout::Command1, kept apart by the namespace.
inline constexpr QLatin1String Command1 { "Command1" };
} // namespace controls::frmCopyr

namespace controls::frmQcard
{
// The instructions window's four controls are named here.
inline constexpr QLatin1String chkProb { "chkProb" };
inline constexpr QLatin1String txtProb { "txtProb" };
inline constexpr QLatin1String lblCut { "lblCut" };
inline constexpr QLatin1String cmdClose { "cmdClose" };
} // namespace controls::frmQcard

namespace controls::frmBrowinfo
{
// Both hint windows use Label1 for their text, and frmBrowinfo also uses Image1 like the splash
// window.
inline constexpr QLatin1String Image1 { "Image1" };
inline constexpr QLatin1String Label1 { "Label1" };
} // namespace controls::frmBrowinfo

namespace controls::frmFilMsg
{
inline constexpr QLatin1String Label1 { "Label1" };
} // namespace controls::frmFilMsg

namespace controls::frmUser
{
// The user-name dialog has a label, a text box and three buttons; cmdOk, cmdCancel and cmdHelp are
// its only command names.
inline constexpr QLatin1String lblUser { "lblUser" };
inline constexpr QLatin1String txtUser { "txtUser" };
inline constexpr QLatin1String cmdOk { "cmdOk" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
} // namespace controls::frmUser

} // namespace corvana
