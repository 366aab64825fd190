// Small accessors of the company tables.
#include "data/CompanyData.h"

namespace corvana
{

DocumentTable& CompanyData::documents(DocumentKind kind)
{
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
    return const_cast<CompanyData*>(this)->documents(kind);
}

namespace
{
template <typename T, int N> void resetUsedRows(FixedTable<T, N>& table, const FixedTable<T, N>& start)
{
    for (int row = 1; row <= table.count(); ++row)
        table[row] = start[row];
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
    r.SavedInventoryTransactionCount = s.SavedInventoryTransactionCount;
    resetUsedRows(r.SalesInvoices, s.SalesInvoices);
    resetUsedRows(r.PurchaseOrders, s.PurchaseOrders);
    resetUsedRows(r.PurchaseInvoices, s.PurchaseInvoices);
    resetUsedRows(r.Employees, s.Employees);
    resetUsedRows(r.PayrollTransactions, s.PayrollTransactions);

    r.Setup = s.Setup;
    // The outstanding checks have no count (a blank ends them): copied whole.
    r.BankRec.BankRecAmounts = s.BankRec.BankRecAmounts;
    r.BankRec.OutstandingChecks = s.BankRec.OutstandingChecks;
    resetUsedRows(r.BankRec.JournalChecks, s.BankRec.JournalChecks);
    r.BankRec.AdjustedCheckbookBalance = s.BankRec.AdjustedCheckbookBalance;
    r.BankRec.AdjustedBankBalance = s.BankRec.AdjustedBankBalance;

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
