// The default design of the four special journals, built from the chart of
// accounts, the required accounts and the set-up.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

namespace corvana
{

// Builds default purchases (or vouchers), cash payments, sales and cash
// receipts journals and records in run.JournalUnavailable which of them could
// not be built from the chart. With no accounts it only clears the special
// journals' columns. Does not mark the company changed.
void BuildDefaultSpecialJournals(CompanyData& company, RunState& run);

// The column heading a journal takes from an account title: the title up to
// its first blank, at most 8 characters.
QString headingFromTitle(const FixedText<25>& title);

} // namespace corvana
