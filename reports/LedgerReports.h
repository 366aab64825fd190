// The ledger family of reports: the trial balance, the general ledger, and
// the schedules and ledgers of accounts payable and receivable.
#pragma once

#include "reports/ReportBuilders.h"

namespace corvana
{

// Builds report kind 1 to 7 (report code - 20): 1 "Trial Balance", 2
// "General Ledger", 3 "Schedule of Accounts Payable", 4 "Accounts Payable
// Ledger", 5 "Schedule of Accounts Receivable", 6 "Accounts Receivable
// Ledger"; 7 and any other kind build nothing. The ledgers take their range
// from RangeFromItem and RangeToItem of the options, or, in the drill-down
// (DetailMode -1), from RangeFrom and RangeTo as Show Detail left them.
ReportResult BuildLedgerReport(ReportContext& r, int kind);

// The key a vendor's or customer's ledger collects lines by: the name before
// its first "(", without trailing blanks (the whole name when it has none).
QString partyLedgerKey(const QString& name);

} // namespace corvana
