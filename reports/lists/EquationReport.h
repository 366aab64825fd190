// The accounting equation report (67): every account's balance forward, its
// journal lines and its new balance, signed so that the normal balance is
// positive, then the assets against liabilities plus equity.
#pragma once

#include "reports/ReportBuilders.h"
#include "reports/ReportContext.h"

namespace corvana
{

inline constexpr int ReportAccountingEquation = 67;

ReportResult BuildAccountingEquationReport(ReportContext& r);

} // namespace corvana
