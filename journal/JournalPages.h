// The pages of the Journal Entries window: their captions, states and help
// topics, and the checks of the journal set-up made when the window opens
// and when a special journal's page is shown.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QString>

namespace corvana
{

inline constexpr int JournalPageCount = 5;

enum class JournalPageState { Normal, Disabled, Hidden };

// The caption of page k (0 to 4); page 1 reads "&Voucher" under the voucher systems.
QString journalPageCaption(const CompanyData& company, int page);
// The state a page takes when the window opens: a special journal whose
// required accounts are missing is disabled, the others normal, or hidden
// when the problem uses only the general journal. The general page stays normal.
JournalPageState journalPageState(const CompanyData& company, const RunState& run, int page);
// The help topic of a page's Help button, and of the F1 key on the page.
int journalHelpButtonContext(int page);
int journalPageHelpContext(int page);

// True when the window's opening must rebuild the default special journals:
// the purchases journal has no total account while accounts payable is set,
// or the general journal has no general columns.
bool needsDefaultJournals(const CompanyData& company);

// The message of a failed set-up check.
inline const QString JournalSetupProblem = QStringLiteral(
    "A problem exists with the accounting system customization and/or set up.  Verify that a chart of accounts "
    "exists, that the required accounts are set up correctly and that the special journals have been created "
    "via the Journal Wizard.");
// The set-up check of a special journal's page: every total account of the
// four special journals is in the chart. When one is missing the default
// journals are rebuilt once and the check made again; false when one is
// still missing.
bool checkJournalSetup(CompanyData& company, RunState& run);

} // namespace corvana
