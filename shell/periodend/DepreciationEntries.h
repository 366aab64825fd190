// Depreciation adjusting entries: every plant asset's depreciation for the run
// date's month or year, summed per account, debits then credits.
#pragma once

#include "shell/periodend/PeriodEnd.h"

namespace corvana
{

inline const QString DepreciationReference = QStringLiteral("Dep.Adj.");
inline const QString DepreciationCaption = QStringLiteral("Depreciation Adjusting Entries");

// Month-and-year statements (systems 1 and 3) depreciate by the month, the
// fiscal-period systems by the year.
bool depreciatesMonthly(const CompanyData& company);

// The question asked before generating; it changes when the entries already
// stand in the journal under the run date.
QString depreciationQuestion(const CompanyData& company, const RunState& run);

// The entry, after the user agreed and the work windows were closed.
PeriodEndResult generateDepreciationEntries(const CompanyData& company, RunState& run);

} // namespace corvana
