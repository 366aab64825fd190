// The year-end purges: journal entries (balances carried into the beginning
// balances), invoices and purchase orders (stock valued by its latest
// receipts), payroll transactions; and the document-table clearing.
#pragma once

#include "data/CompanyData.h"
#include "data/ProblemCodes.h"
#include "data/RunState.h"

namespace corvana
{

inline const QString PurgeJournalQuestion = QStringLiteral("Purge journal entries?");
inline const QString RetainChecksQuestion = QStringLiteral("Retain check transactions for bank reconciliation?");
inline const QString PurgeJournalDone = QStringLiteral("All journal entries have been purged.");
inline const QString PurgeInvoicesQuestion = QStringLiteral("Purge invoice and purchase order transactions?");
inline const QString PurgeInvoicesDone = QStringLiteral("All invoices and purchase orders have been purged.");
inline const QString PurgePayrollQuestion
    = QStringLiteral("Purge payroll transactions and clear payroll for year-end?");
inline const QString PurgePayrollDone
    = QStringLiteral("The payroll accumulators have been cleared and all payroll transactions purged.");

// FreightProblemCode (data/ProblemCodes.h): purchase invoices carry freight and survive the journal purge.

// Empty the document tables (text fields and line items of all 50 slots, count 0).
void ClearSalesInvoices(CompanyData& company);
void ClearPurchaseInvoices(CompanyData& company);
void ClearPurchaseOrders(CompanyData& company);

// Rebuilds the journal-check list from the journal's check payments, so that
// the checks outlive the journal.
void retainJournalChecks(CompanyData& company, RunState& run);

// Carries every balance into the beginning balance and empties the journal and
// the documents (the purchase invoices stay in the freight problem).
void purgeJournalEntries(CompanyData& company, RunState& run);

// The journal's part of a purge: every balance becomes the beginning balance
// of the next period and the journal is emptied.
void carryBalancesForward(CompanyData& company);

// Values each stock item's quantity on hand by its latest receipts and empties
// the documents and the inventory transactions.
void purgeInvoicesAndPurchaseOrders(CompanyData& company, RunState& run);

void purgePayrollTransactions(CompanyData& company, RunState& run);

} // namespace corvana
