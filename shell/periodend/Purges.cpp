// The year-end purges.
#include "shell/periodend/Purges.h"

#include "data/BankRecLists.h"
#include "data/InventoryEffects.h"

#include <algorithm>

namespace corvana
{

namespace
{

// Only each line's item text is blanked; the line's other fields stay as they are.
void clearLineItems(Document& document)
{
    for (DocumentLine& line : document.Lines)
        line.Item.clear();
}

} // namespace

// Blanks the number, date, customer, terms, tax percent and line items of each row that allRows
// yields, then clears the table itself, so nothing of an old invoice is left in a slot the next
// invoice reuses.
void ClearSalesInvoices(CompanyData& company)
{
    for (Document& document : company.SalesInvoices.allRows()) {
        document.Number.clear();
        document.Date.clear();
        document.Customer.clear();
        document.Terms.clear();
        document.TaxPercent = Money();
        clearLineItems(document);
    }
    company.SalesInvoices.clear();
}

// Like the sales invoices, but the purchase order number is blanked as well and there is no tax
// percent.
void ClearPurchaseInvoices(CompanyData& company)
{
    for (Document& document : company.PurchaseInvoices.allRows()) {
        document.Number.clear();
        document.PONumber.clear();
        document.Date.clear();
        document.Vendor.clear();
        document.Terms.clear();
        clearLineItems(document);
    }
    company.PurchaseInvoices.clear();
}

void ClearPurchaseOrders(CompanyData& company)
{
    for (Document& document : company.PurchaseOrders.allRows()) {
        document.Number.clear();
        document.Date.clear();
        document.Vendor.clear();
        document.Terms.clear();
        clearLineItems(document);
    }
    company.PurchaseOrders.clear();
}

// Must run before purgeJournalEntries, as the journal purge command calls it: the bank
// reconciliation lists are rebuilt from the journal lines, which the purge then empties.
void retainJournalChecks(CompanyData& company, RunState& run)
{
    FillBankRecLists(company, run, BankRecRebuild);
}

// Balances are copied before the journal is cleared, so the amounts the lines produced survive
// them: an account at 500.00 starts the next period at a beginning balance of 500.00.
void carryBalancesForward(CompanyData& company)
{
    for (Account& account : company.Accounts)
        account.BeginningBalance = account.Balance;
    for (Vendor& vendor : company.Vendors)
        vendor.BeginningBalance = vendor.Balance;
    for (Customer& customer : company.Customers)
        customer.BeginningBalance = customer.Balance;
    company.JournalLines.clear();
}

void purgeJournalEntries(CompanyData& company, RunState& run)
{
    carryBalancesForward(company);
    run.DataChanged = Yes;
    ClearSalesInvoices(company);
    // In the freight problem the purchase invoices are kept.
    if (company.ProblemCode != FreightProblemCode)
        ClearPurchaseInvoices(company);
    ClearPurchaseOrders(company);
}

void purgeInvoicesAndPurchaseOrders(CompanyData& company, RunState& run)
{
    // The inventory transactions are rebuilt first, so the walk below sees every receipt the
    // documents imply.
    RebuildInventoryTransactions(company);
    for (InventoryItem& item : company.InventoryItems) {
        // Defaults for an item with no receipt counted: the last cost and the whole quantity on
        // hand.
        item.OpeningUnitCost = item.LastCost;
        item.OpeningQuantity = Money::fromUnits(item.OnHand);
        // The quantity on hand is taken to come from the latest receipts.
        int remaining = item.OnHand;
        Money cost;
        int32_t counted = 0;
        // Walks the transactions from the last back to the first, taking from each of the item's
        // receipts at most what is still uncounted; with 15 on hand, a last receipt of 10 at 2.00
        // and an earlier one of 8 at 3.00, it takes 10 (20.00), then 5 (15.00), so cost is 35.00
        // over 15 units.
        for (int t = company.InventoryTransactionCount(); t >= 1; --t) {
            const InventoryTransaction& transaction = company.InventoryTransactions[t];
            if (transaction.StockNumber.trimmed() != item.StockNumber.trimmed())
                continue;
            const int q = std::min<int>(transaction.QuantityReceived, remaining);
            cost += transaction.UnitCost.times(static_cast<int64_t>(q));
            remaining -= q;
            counted += q;
        }
        if (counted > 0) {
            // The example gives 35.00 / 15, rounded by RoundMoney; if the quotient cannot be made
            // a Money, the last cost stays. The opening quantity becomes the counted units, which
            // is less than on hand when the receipts do not cover it.
            item.OpeningUnitCost = RoundMoney(Money::fromDouble(cost.toDouble() / counted).value_or(item.LastCost));
            item.OpeningQuantity = Money::fromUnits(counted);
        }
    }
    ClearSalesInvoices(company);
    ClearPurchaseInvoices(company);
    ClearPurchaseOrders(company);
    // Every transaction is blanked before the table is cleared, and the saved count drops to 0
    // with it.
    for (InventoryTransaction& transaction : company.InventoryTransactions.allRows()) {
        transaction.StockNumber.clear();
        transaction.Date.clear();
        transaction.QuantitySold = 0;
        transaction.QuantityOrdered = 0;
        transaction.QuantityReceived = 0;
        transaction.UnitCost = Money();
        transaction.UnitPrice = Money();
        transaction.FromFile = false;
    }
    company.InventoryTransactions.clear();
    run.DataChanged = Yes;
    company.SavedInventoryTransactionCount = 0;
}

void purgePayrollTransactions(CompanyData& company, RunState& run)
{
    // Only the payroll transactions go.
    company.PayrollTransactions.clear();
    run.DataChanged = Yes;
}

} // namespace corvana
