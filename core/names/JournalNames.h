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
} // namespace controls::frmTrans

} // namespace corvana
