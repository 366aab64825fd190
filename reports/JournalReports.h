// The journal reports: the entries of one journal, or of all journals, with
// debit and credit totals.
#pragma once

#include "reports/ReportBuilders.h"

#include <QStringList>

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

// The dates the journal report selection dialog proposes: the month of the
// last journal line (of RunDate when the journal is empty), from its first
// day to that date, as mm/dd/yy with the date separator.
struct JournalReportDates {
    QString start;
    QString end;
};
JournalReportDates journalReportDefaultDates(const CompanyData& company, const RunState& run);

// The reference list of the dialog for journal report kind 1 to 6: " " (any
// reference) first, then each distinct reference of the journal's lines,
// trimmed, in sorted order.
QStringList journalReportReferences(const CompanyData& company, int kind);

// The report code of journal report kind 1 to 6.
inline constexpr int journalReportCode(int kind)
{
    return ReportJournalFirst + kind - 1;
}

} // namespace corvana
