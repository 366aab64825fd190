// The employer's payroll taxes on the current pay: social security, Medicare,
// state and federal unemployment, each on the wages under its yearly limit.
#pragma once

#include "shell/periodend/PeriodEnd.h"

namespace corvana
{

inline const QString PayrollTaxReference = QStringLiteral("Pay. Tax");
inline const QString PayrollTaxCaption = QStringLiteral("Payroll Taxes Journal Entries");

QString payrollTaxQuestion(const CompanyData& company, const RunState& run);

// The entry, after the user agreed and the work windows were closed.
PeriodEndResult generatePayrollTaxes(const CompanyData& company, RunState& run);

} // namespace corvana
