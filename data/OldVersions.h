// Conversions the reader applies to data files of versions 1 to 5: party
// codes in names, the sales invoices rebuilt from the stock transactions and
// the sales journal, and the journal tab of the older window layout.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <optional>

namespace corvana
{

// Versions below 4: a party whose name holds no "(" and whose code is a
// number other than 0 gets " (code)" after its trimmed name, cut to the width.
void appendPartyCodesToNames(CompanyData& company);

// Versions below 3: the name field of a receivable or payable line holds the
// party's code; it becomes the name of the first party with that code.
void replacePartyCodeInJournalName(const CompanyData& company, JournalLine& line);

// The sales-tax percent of an invoice from its tax amount and the running
// total of the invoice (receivable amount plus the tax lines before): the
// percent rounded to a quarter as the old files did. Nothing when it cannot
// be computed or falls on a boundary the rounding leaves open.
std::optional<Money> oldSalesTaxPercent(Money taxAmount, Money runningTotal);

// Versions below 5: sales invoices rebuilt from the saved stock transactions
// and the sales journal, LineCount the number of lines filled.
void rebuildOldSalesInvoices(CompanyData& company, const RunState& run);

// Versions below 5: the journal tab of the old window (special journals first at 4) in today's numbering.
void remapOldJournalTab(CompanyData& company);

} // namespace corvana
