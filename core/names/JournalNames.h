// Names of the windows and controls of journal entry (journal/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
inline constexpr QLatin1String frmTrans { "frmTrans" }; // the Journal Entries window
inline constexpr QLatin1String frmTrSum { "frmTrSum" }; // the Transaction Summary
inline constexpr QLatin1String CoaList { "CoaList" }; // the account pick dialog
inline constexpr QLatin1String frmPOlist { "frmPOlist" }; // the document pick dialog
} // namespace windows

namespace controls::frmTrans
{
inline constexpr QLatin1String grdSpecial { "grdSpecial" }; // the journal grid
inline constexpr QLatin1String frFind { "frFind" }; // the find box "Find Journal Entry"
inline constexpr QLatin1String txtFind { "txtFind" };
inline constexpr QLatin1String tabTrans { "tabTrans" }; // the tab strip, one page per journal
// One of each on every page (control arrays indexed by the page).
inline constexpr QLatin1String cmdPost { "cmdPost" };
inline constexpr QLatin1String cmdDelete { "cmdDelete" };
inline constexpr QLatin1String cmdClose { "cmdClose" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String cmdInsert { "cmdInsert" };
inline constexpr QLatin1String cmdChart { "cmdChart" };
inline constexpr QLatin1String cmdHints { "cmdHints" };
inline constexpr QLatin1String lblTitle { "lblTitle" }; // the title of the account being keyed
inline constexpr QLatin1String lblMess { "lblMess" }; // pages 2 to 4: " This journal is not available."
inline constexpr QLatin1String lblProof { "lblProof" }; // page 0: the proof figure
inline constexpr QLatin1String lblFind { "lblFind" };
inline constexpr QLatin1String cmdOk { "cmdOk" };
inline constexpr QLatin1String cmdCancel { "cmdCancel" };
inline constexpr QLatin1String cmdFndHelp { "cmdFndHelp" };
inline constexpr QLatin1String cmdCalendar { "cmdCalendar" };
inline constexpr QLatin1String lblUp_Check { "lblUp_Check" }; // hidden: "1" asks for the general journal again
} // namespace controls::frmTrans

namespace controls::CoaList
{
inline constexpr QLatin1String lstCoa { "lstCoa" };
inline constexpr QLatin1String cmdOkCoa { "cmdOkCoa" };
inline constexpr QLatin1String cmdHelp { "cmdHelp" };
inline constexpr QLatin1String cmdCancelCoa { "cmdCancelCoa" };
} // namespace controls::CoaList

namespace controls::frmTrSum
{
inline constexpr QLatin1String Label1 { "Label1" }; // "Journal Summary"
inline constexpr QLatin1String grdJourSum { "grdJourSum" };
inline constexpr QLatin1String Label2 { "Label2" }; // "Ledger Summary"
inline constexpr QLatin1String grdLedSum { "grdLedSum" };
inline constexpr QLatin1String cmdClsSum { "cmdClsSum" };
} // namespace controls::frmTrSum

namespace controls::frmPOlist
{
inline constexpr QLatin1String lstPO { "lstPO" };
inline constexpr QLatin1String cmdPOlstOK { "cmdPOlstOK" };
inline constexpr QLatin1String cmdPOlstHelp { "cmdPOlstHelp" };
inline constexpr QLatin1String cmdPOlstClose { "cmdPOlstClose" };
} // namespace controls::frmPOlist

} // namespace corvana
