// The payroll reports of the report window: the payroll report (61), an
// eleven-row block per employee with the current, quarter-to-date and
// year-to-date amounts of each kind of pay, then the same block for the whole
// payroll; and the quarterly report (68), the quarter's wages subject to
// social-security and Medicare tax per employee, with their totals.
#pragma once

#include "reports/ReportBuilders.h"
#include "reports/ReportContext.h"

namespace corvana
{

inline constexpr int ReportPayroll = 61;
inline constexpr int ReportQuarterly = 68;

// The part of a quarter's gross pay q that lies under the wage limit, given
// the year-to-date gross y (the quarter included): all of it while the year
// stays within the limit, none when the limit was passed before the quarter,
// else what the quarter paid up to the limit.
Money QuarterTaxableWages(Money y, Money q, Money limit);

ReportResult BuildPayrollReport(ReportContext& r);
ReportResult BuildQuarterlyReport(ReportContext& r);

// Registers the payroll report, the quarterly report and the depreciation
// schedules under their codes.
void addPayrollAndAssetBuilders(ReportBuilderRegistry& registry);

} // namespace corvana
