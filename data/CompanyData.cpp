// Small accessors of the company tables.
#include "data/CompanyData.h"

#include "data/LargePages.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace corvana
{

namespace
{

// The companies made on large pages. The last one given back is kept for the
// next, already in memory: the program reads one company after another, and
// a fresh block costs its pages again.
struct LargeCompanies {
    // Guards live and spare, because new and delete may run on different threads.
    std::mutex mutex;
    // Blocks handed out by the large-page new and not yet deleted. Only these can become the
    // spare.
    std::vector<void*> live;
    // At most one kept block; null when none is held.
    void* spare = nullptr;
};

LargeCompanies& largeCompanies()
{
    static auto* companies = new LargeCompanies; // never destroyed: a company may outlive other statics
    return *companies;
}

} // namespace

// Both kinds come from the C heap, so that one delete gives back either.
void* CompanyData::operator new(std::size_t size)
{
    // Uses malloc, so that operator delete's std::free returns either kind of block. A null result
    // throws bad_alloc, as an operator new must.
    if (void* company = std::malloc(size))
        return company;
    throw std::bad_alloc();
}

void* CompanyData::operator new(std::size_t size, OnLargePages)
{
    LargeCompanies& large = largeCompanies();
    const std::lock_guard lock(large.mutex);
    // Takes the spare if there is one and leaves null in its place; allocateOnLargePages runs only
    // when no spare is held.
    void* company = std::exchange(large.spare, nullptr);
    if (!company)
        company = allocateOnLargePages(size);
    // If recording the block fails, the block is freed and the exception passed on, so the caller
    // never gets a block that live does not list.
    try {
        large.live.push_back(company);
    } catch (...) {
        std::free(company);
        throw;
    }
    return company;
}

void CompanyData::operator delete(void* company) noexcept
{
    // Deleting null does nothing.
    if (!company)
        return;
    {
        LargeCompanies& large = largeCompanies();
        const std::lock_guard lock(large.mutex);
        // A block found in live is removed from it. It becomes the spare only if no spare is held;
        // otherwise it falls through to free, like a malloc block.
        const auto found = std::find(large.live.begin(), large.live.end(), company);
        if (found != large.live.end()) {
            large.live.erase(found);
            if (!large.spare) {
                large.spare = company;
                return;
            }
        }
    }
    // The free runs after the lock is released.
    std::free(company);
}

void CompanyData::operator delete(void* company, OnLargePages) noexcept
{
    // The language calls this matching delete when a constructor throws after new(OnLargePages).
    // It forwards to the plain delete, so the block is kept as spare or freed in the same way.
    operator delete(company);
}

DocumentTable& CompanyData::documents(DocumentKind kind)
{
    // Any kind other than the two purchase kinds gives SalesInvoices.
    switch (kind) {
    case DocPurchaseOrder:
        return PurchaseOrders;
    case DocPurchaseInvoice:
        return PurchaseInvoices;
    default:
        return SalesInvoices;
    }
}

const DocumentTable& CompanyData::documents(DocumentKind kind) const
{
    // The const version calls the non-const one and hands back the same table as const.
    return const_cast<CompanyData*>(this)->documents(kind);
}

namespace
{
// A row made what start holds. The rows whose texts the reader rewrites from
// file to file keep the room of those texts, so a reused record settles at no
// allocation per file; other rows are simply copied.
template <typename T> void resetRow(T& row, const T& start)
{
    // Rows with no overload below are copied by plain assignment.
    row = start;
}
void resetRow(QString& row, const QString& start)
{
    // assignKeepingRoom keeps the string's existing capacity while taking start's text.
    assignKeepingRoom(row, start);
}
void resetRow(DocumentLine& row, const DocumentLine& start)
{
    row.AccountNumber = start.AccountNumber;
    assignKeepingRoom(row.Item, start.Item);
    row.Quantity = start.Quantity;
    row.Price = start.Price;
}
// Declared here because resetRow for Document calls it before its definition further down.
template <typename T, int N> void resetUsedRows(FixedTable<T, N>& table, const FixedTable<T, N>& start);
void resetRow(Document& row, const Document& start)
{
    assignKeepingRoom(row.Number, start.Number);
    assignKeepingRoom(row.PONumber, start.PONumber);
    row.Date = start.Date;
    row.TaxPercent = start.TaxPercent;
    assignKeepingRoom(row.Customer, start.Customer);
    assignKeepingRoom(row.Vendor, start.Vendor);
    assignKeepingRoom(row.Terms, start.Terms);
    row.Freight = start.Freight;
    // A document's lines are reset the same way, row by row, and take start's line count.
    resetUsedRows(row.Lines, start.Lines);
}
void resetRow(InventoryTransaction& row, const InventoryTransaction& start)
{
    row.StockNumber = start.StockNumber;
    assignKeepingRoom(row.Reference, start.Reference);
    row.Date = start.Date;
    row.QuantitySold = start.QuantitySold;
    row.UnitPrice = start.UnitPrice;
    row.QuantityOrdered = start.QuantityOrdered;
    row.QuantityReceived = start.QuantityReceived;
    row.UnitCost = start.UnitCost;
    row.FromFile = start.FromFile;
}

template <typename T, int N> void resetUsedRows(FixedTable<T, N>& table, const FixedTable<T, N>& start)
{
    // Rows are 1-based. The loop covers the record's own used rows, and then the count is set to
    // start's.
    for (int row = 1; row <= table.count(); ++row)
        resetRow(table[row], start[row]);
    table.setCount(start.count());
}
} // namespace

void resetToStart(CompanyData& record, const CompanyData& start)
{
    CompanyData& r = record;
    const CompanyData& s = start;
    resetUsedRows(r.Accounts, s.Accounts);
    resetUsedRows(r.Vendors, s.Vendors);
    resetUsedRows(r.Customers, s.Customers);
    resetUsedRows(r.JournalLines, s.JournalLines);
    resetUsedRows(r.FixedAssets, s.FixedAssets);
    resetUsedRows(r.InventoryItems, s.InventoryItems);
    resetUsedRows(r.InventoryTransactions, s.InventoryTransactions);
    // The saved transaction count is a plain value and is copied on its own.
    r.SavedInventoryTransactionCount = s.SavedInventoryTransactionCount;
    resetUsedRows(r.SalesInvoices, s.SalesInvoices);
    resetUsedRows(r.PurchaseOrders, s.PurchaseOrders);
    resetUsedRows(r.PurchaseInvoices, s.PurchaseInvoices);
    resetUsedRows(r.Employees, s.Employees);
    resetUsedRows(r.PayrollTransactions, s.PayrollTransactions);

    // The set-up is assigned whole.
    r.Setup = s.Setup;
    // The outstanding checks have no count (a blank ends them): copied whole.
    for (std::size_t i = 0; i < r.BankRec.BankRecAmounts.size(); ++i)
        resetRow(r.BankRec.BankRecAmounts[i], s.BankRec.BankRecAmounts[i]);
    for (std::size_t i = 0; i < r.BankRec.OutstandingChecks.size(); ++i)
        resetRow(r.BankRec.OutstandingChecks[i], s.BankRec.OutstandingChecks[i]);
    // The journal checks have a count, so only their used rows are reset.
    resetUsedRows(r.BankRec.JournalChecks, s.BankRec.JournalChecks);
    r.BankRec.AdjustedCheckbookBalance = s.BankRec.AdjustedCheckbookBalance;
    r.BankRec.AdjustedBankBalance = s.BankRec.AdjustedBankBalance;

    // The remaining scalar and text fields are taken by plain assignment.
    r.RunDate = s.RunDate;
    r.ClosingDate = s.ClosingDate;
    r.UserName = s.UserName;
    r.CompanyName = s.CompanyName;
    r.ProblemName = s.ProblemName;
    r.ProblemCode = s.ProblemCode;
    r.ProblemHelpRef = s.ProblemHelpRef;
    r.TotalRevenueBudget = s.TotalRevenueBudget;
    r.CostOfSalesBudget = s.CostOfSalesBudget;
    r.JournalTab = s.JournalTab;
    r.OtherActivitiesTab = s.OtherActivitiesTab;
    r.MaintenanceTab = s.MaintenanceTab;
    r.DrillTab = s.DrillTab;
    r.TransactionSummary = s.TransactionSummary;
    r.KeyFile = s.KeyFile;
    r.ClosingKeyFile = s.ClosingKeyFile;
    r.SavedFilePath = s.SavedFilePath;
    r.InstructionPage = s.InstructionPage;
    r.InstructionPageHasHints = s.InstructionPageHasHints;
    r.ProblemText = s.ProblemText;
    r.InstructionsTop = s.InstructionsTop;
    r.InstructionsHeight = s.InstructionsHeight;
    r.InstructionsLeft = s.InstructionsLeft;
    r.InstructionsWidth = s.InstructionsWidth;
    r.GeneralJournalOnly = s.GeneralJournalOnly;
    r.MinutesWorked = s.MinutesWorked;
}

} // namespace corvana
