// The journal reports: the entries of one journal, or of all journals, with
// debit and credit totals.
#pragma once

#include "reports/ReportBuilders.h"

namespace corvana
{

// Builds the journal report of ReportCode 33 to 38 (kind = code - 32: 1
// general, 2 purchases or vouchers, 3 cash payments, 4 sales, 5 cash
// receipts, 6 all journals) from the journal report options: every entry of
// the journal, or those with a line in the date range, on the account and
// with the reference given. Each chosen entry is listed whole. Finding none
// ends with "No journal entries found." and the window closes; finding some
// sets the options' ResetFilters (the dialog drops its reference and account).
ReportResult BuildJournalReport(ReportContext& r);

// A date of the journal report dialog (mm/dd/yy, any separator) as eight
// digits, year first, read by character positions: a two-digit year below
// 50 is 20yy, otherwise 19yy.
QString journalRangeDate(const QString& date);

} // namespace corvana
