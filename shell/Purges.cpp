// The year-end purges.
#include "shell/Purges.h"

#include "data/BankRecLists.h"
#include "data/InventoryEffects.h"

#include <algorithm>

namespace corvana
{

namespace
{

// LineCount is clamped to 0..MaxDocumentLines, so a negative count clears nothing and an oversized
// one clears at most the maximum. Line slots start at 1.
void clearLineItems(Document& document)
{
    const int lines = std::clamp(static_cast<int>(document.LineCount), 0, MaxDocumentLines);
    for (int l = 1; l <= lines; ++l)
        document.Lines[l].Item.clear();
}

} // namespace

void ClearSalesInvoices(CompanyData& company)
{
    // Every slot up to MaxDocuments is cleared, not only the first SalesInvoiceCount.
    for (int d = 1; d <= MaxDocuments; ++d) {
        Document& document = company.SalesInvoices[d];
        document.Number.clear();
        document.Date.clear();
        document.Customer.clear();
        document.Terms.clear();
        document.TaxPercent = Money();
        clearLineItems(document);
    }
    company.SalesInvoiceCount = 0;
}

void ClearPurchaseInvoices(CompanyData& company)
{
    for (int d = 1; d <= MaxDocuments; ++d) {
        Document& document = company.PurchaseInvoices[d];
        document.Number.clear();
        document.PONumber.clear();
        document.Date.clear();
        document.Vendor.clear();
        document.Terms.clear();
        clearLineItems(document);
    }
    company.PurchaseInvoiceCount = 0;
}

void ClearPurchaseOrders(CompanyData& company)
{
    for (int d = 1; d <= MaxDocuments; ++d) {
        Document& document = company.PurchaseOrders[d];
        document.Number.clear();
        document.Date.clear();
        document.Vendor.clear();
        document.Terms.clear();
        clearLineItems(document);
    }
    company.PurchaseOrderCount = 0;
}

void retainJournalChecks(CompanyData& company, RunState& run)
{
    // Fills the bank reconciliation lists in BankRecRebuild mode. runPurgeJournalEntries calls
    // this before the purge empties the journal.
    FillBankRecLists(company, run, BankRecRebuild);
}

void carryBalancesForward(CompanyData& company)
{
    // Each balance is copied into its beginning balance and is not itself reset. The journal is
    // emptied only by zeroing its count.
    for (int a = 1; a <= company.AccountCount; ++a)
        company.Accounts[a].BeginningBalance = company.Accounts[a].Balance;
    for (int v = 1; v <= company.VendorCount; ++v)
        company.Vendors[v].BeginningBalance = company.Vendors[v].Balance;
    for (int c = 1; c <= company.CustomerCount; ++c)
        company.Customers[c].BeginningBalance = company.Customers[c].Balance;
    company.JournalLineCount = 0;
}

void purgeJournalEntries(CompanyData& company, RunState& run)
{
    carryBalancesForward(company);
    run.DataChanged = Yes;
    ClearSalesInvoices(company);
    // Purchase invoices are kept when the problem is FreightProblemCode; sales invoices and
    // purchase orders are always cleared.
    if (company.ProblemCode != FreightProblemCode)
        ClearPurchaseInvoices(company);
    ClearPurchaseOrders(company);
}

void purgeInvoicesAndPurchaseOrders(CompanyData& company, RunState& run)
{
    // Runs before the walk below reads company.InventoryTransactions.
    RebuildInventoryTransactions(company);
    for (int i = 1; i <= company.InventoryItemCount; ++i) {
        InventoryItem& item = company.InventoryItems[i];
        item.OpeningUnitCost = item.LastCost;
        item.OpeningQuantity = Money::fromUnits(item.OnHand);
        // The quantity on hand is taken to come from the latest receipts.
        int remaining = item.OnHand;
        Money cost;
        int32_t counted = 0;
        // Walks from newest to oldest, taking received quantities until OnHand is covered. With
        // OnHand 10, a newest receipt of 6 at 5.00 and then 8 at 4.00 gives 30.00 + 16.00 for 10
        // units, so the opening cost is 4.60.
        for (int t = company.InventoryTransactionCount; t >= 1; --t) {
            const InventoryTransaction& transaction = company.InventoryTransactions[t];
            if (transaction.StockNumber.trimmed() != item.StockNumber.trimmed())
                continue;
            const int q = std::min<int>(transaction.QuantityReceived, remaining);
            cost += transaction.UnitCost.times(static_cast<int64_t>(q));
            remaining -= q;
            counted += q;
        }
        // Without counted receipts the opening values stay LastCost and OnHand. When receipts
        // cover only part of OnHand, say 4 of 10, the opening quantity becomes 4. A failed
        // conversion falls back to LastCost.
        if (counted > 0) {
            item.OpeningUnitCost = RoundMoney(Money::fromDouble(cost.toDouble() / counted).value_or(item.LastCost));
            item.OpeningQuantity = Money::fromUnits(counted);
        }
    }
    ClearSalesInvoices(company);
    ClearPurchaseInvoices(company);
    ClearPurchaseOrders(company);
    // All slots up to MaxInventoryTransactions are cleared, not just the counted ones.
    for (int t = 1; t <= MaxInventoryTransactions; ++t) {
        InventoryTransaction& transaction = company.InventoryTransactions[t];
        transaction.StockNumber.clear();
        transaction.Date.clear();
        transaction.QuantitySold = 0;
        transaction.QuantityOrdered = 0;
        transaction.QuantityReceived = 0;
        transaction.UnitCost = Money();
        transaction.UnitPrice = Money();
        transaction.FromFile = false;
    }
    company.InventoryTransactionCount = 0;
    run.DataChanged = Yes;
    company.SavedInventoryTransactionCount = 0;
}

void purgePayrollTransactions(CompanyData& company, RunState& run)
{
    // Only the count is zeroed; the transaction records stay in their slots.
    company.PayrollTransactionCount = 0;
    run.DataChanged = Yes;
}

} // namespace corvana
