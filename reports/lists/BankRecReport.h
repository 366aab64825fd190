// The bank reconciliation report (66): the reconciliation as the bank page of
// the Other Activities window holds it in the run's state (its amounts and
// its outstanding checks), the checkbook side and the bank side each brought
// to its adjusted balance.
#pragma once

#include "reports/ReportBuilders.h"
#include "reports/ReportContext.h"

namespace corvana
{

inline constexpr int ReportBankReconciliation = 66;

ReportResult BuildBankReconciliationReport(ReportContext& r);

} // namespace corvana
