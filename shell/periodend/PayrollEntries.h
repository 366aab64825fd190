// The current payroll entry: each employee's gross pay debited to the
// employee's salary expense account, the withholdings, deductions and net pay
// credited to their payables, merged by account into at most 16 lines.
#pragma once

#include "shell/periodend/PeriodEnd.h"

namespace corvana
{

inline const QString PayrollReference = QStringLiteral("Payroll");
inline const QString PayrollCaption = QStringLiteral("Current Payroll Journal Entries");
inline constexpr int PayrollEntrySlots = 16;

QString payrollEntryQuestion(const CompanyData& company, const RunState& run);

// The entry, after the user agreed and the work windows were closed.
PeriodEndResult generatePayrollEntry(const CompanyData& company, RunState& run);

} // namespace corvana
