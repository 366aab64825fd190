// New-company defaults: the empty company, the empty chart, the default
// classification ranges and the default payroll tax tables.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

namespace corvana
{

// Makes the open company an empty company with the new-company defaults.
// Keeps what belongs to the problem (user name, answer keys, instructions,
// minutes, check-printing options, some remembered tabs). Touches none of the
// run's file state (DataChanged, NeedsSaveAs, CompanyLoaded, DataFilePath);
// the caller refreshes the main caption.
void ClearAllData(CompanyData& company, RunState& run);
// ClearAllData's work on the company alone, the run date given (display
// form): uses no service and no shared state.
void ClearCompany(CompanyData& company, const QString& runDate);
// Blanks all 120 account entries (numbers, titles, balances, budgets).
void ClearChartOfAccounts(CompanyData& company);
// Gives the classification ranges their defaults when class 1's From is blank.
void SetDefaultClassRanges(CompanyData& company);
// Loads the default withholding tables and payroll rates 1 to 10.
void SetDefaultTaxTables(CompanyData& company);

// Today as a display date with the separator, from the clock service.
QString todayDisplayDate(const QString& separator);

} // namespace corvana
