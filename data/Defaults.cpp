// The empty company and its defaults.
#include "data/Defaults.h"

#include "core/Services.h"
#include "data/Dates.h"

namespace corvana
{

QString todayDisplayDate(const QString& separator)
{
    // Today's date comes from the clock service, not directly from the system, and is then
    // formatted with the caller's separator.
    const QDate today = clock().today();
    return displayDate(today.year(), today.month(), today.day(), separator);
}

void SetDefaultTaxTables(CompanyData& company)
{
    CompanySetup& s = company.Setup;
    // Each federal row holds a bracket limit and a percent for single filers and the same pair for
    // married filers.
    struct FedRow {
        double singleLimit, singlePercent, marriedLimit, marriedPercent;
    };
    static constexpr FedRow federal[] = {
        { 2650, 10, 6450, 10 },
        { 8550, 15, 18450, 15 },
        { 29650, 27, 51550, 27 },
        { 64820, 30, 109700, 30 },
        { 142950, 35, 176800, 35 },
        { 308750, 38.6, 311900, 38.6 },
        { 9000000, 38.6, 9000000, 38.6 },
    };
    // The seven federal rows go into rows 1 to 7, and row 0 is reset at the end of the function.
    for (int row = 1; row <= 7; ++row) {
        const FedRow& r = federal[row - 1];
        s.FederalWithholding[row][SingleLimit] = r.singleLimit;
        s.FederalWithholding[row][SinglePercent] = r.singlePercent;
        s.FederalWithholding[row][MarriedLimit] = r.marriedLimit;
        s.FederalWithholding[row][MarriedPercent] = r.marriedPercent;
    }
    struct StateRow {
        double limit, percent;
    };
    // One state table serves both filing statuses, so each limit and percent is copied into the
    // single columns and the married columns alike.
    static constexpr StateRow state[] = {
        { 0, 0.743 },
        { 5000, 1.486 },
        { 10000, 2.972 },
        { 15000, 3.715 },
        { 20000, 4.457 },
        { 40000, 5.201 },
        { 80000, 5.943 },
        { 100000, 6.9 },
        { 9999999, 7.5 },
    };
    for (int row = 1; row <= 9; ++row) {
        const StateRow& r = state[row - 1];
        s.StateWithholding[row][SingleLimit] = r.limit;
        s.StateWithholding[row][SinglePercent] = r.percent;
        s.StateWithholding[row][MarriedLimit] = r.limit;
        s.StateWithholding[row][MarriedPercent] = r.percent;
    }
    // These ten values are copied into PayrollRates 1 to 10 in order, and index 0 is not touched.
    static constexpr double rates[] = { 0.062, 89700, 0.0145, 9999999, 1150, 3000, 0.03, 9999999, 0.008, 7000 };
    for (int i = 1; i <= 10; ++i)
        s.PayrollRates[i] = rates[i - 1];
    // Row 0 is the "row before row 1" of the withholding computation: always 0.
    s.FederalWithholding[0] = {};
    s.StateWithholding[0] = {};
}

void ClearChartOfAccounts(CompanyData& company)
{
    for (Account& a : company.Accounts.allRows()) {
        a.Number.clear();
        a.Balance = Money();
        a.BeginningBalance = Money();
        a.Title.clear();
        a.Budget = Money();
        a.PreClosingBalance = Money();
    }
}

void SetDefaultClassRanges(CompanyData& company)
{
    CompanySetup& s = company.Setup;
    // Existing ranges are kept: the defaults are written only when class 1's From is blank after
    // trimming, so a From of all blanks counts as blank.
    if (!trimBlanks(s.ClassRanges[1][1]).isEmpty())
        return;
    for (int c = 1; c <= ClassesUsed; ++c) {
        // Class c gets the range "c000" to "c999", so class 3 gets "3000" to "3999".
        s.ClassRanges[c][1] = QString::number(c) + QStringLiteral("000");
        s.ClassRanges[c][2] = QString::number(c) + QStringLiteral("999");
    }
    s.ExtendedRanges[1][1] = QStringLiteral("1500");
    s.ExtendedRanges[1][2] = QStringLiteral("1999");
    s.ExtendedRanges[2][1] = QStringLiteral("2500");
    s.ExtendedRanges[2][2] = QStringLiteral("2999");
}

void ClearAllData(CompanyData& company, RunState& run)
{
    // The new run date is today in the run's separator, and the caption label is cleared
    // afterwards for the caller to refresh.
    ClearCompany(company, todayDisplayDate(run.DateSeparator));
    run.FileNameLabel.clear();
}

void ClearCompany(CompanyData& company, const QString& runDate)
{
    CompanySetup& s = company.Setup;
    // The tax tables are reloaded first, so a cleared company still computes payroll with the
    // default brackets.
    SetDefaultTaxTables(company);
    company.TransactionSummary = false;
    company.JournalTab = 0;
    company.SavedFilePath.clear();
    for (QString& amount : company.BankRec.BankRecAmounts)
        amount.clear();
    for (QString& line : company.BankRec.JournalChecks.allRows())
        line.clear();
    // The check lists and saved stock transactions belong to the company that
    // is being dropped; the next company starts without them.
    company.BankRec.JournalChecks.clear();
    for (QString& line : company.BankRec.OutstandingChecks)
        line.clear();
    company.SavedInventoryTransactionCount = 0;
    // The FromFile flags are reset through allRows before the table is emptied, so no entry keeps
    // a mark from the dropped company's file.
    for (InventoryTransaction& t : company.InventoryTransactions.allRows())
        t.FromFile = false;
    company.BankRec.AdjustedCheckbookBalance.clear();
    company.BankRec.AdjustedBankBalance.clear();

    for (SpecialJournal& j : s.SpecialJournals) {
        for (SpecialColumn& column : j.Columns.allRows())
            column = SpecialColumn();
        j.IncludeGeneralColumns = 0;
        j.OffsetAccount.clear();
        j.OffsetHeading1.clear();
        j.OffsetHeading2.clear();
        j.OffsetSide = 0;
        j.Columns.clear();
    }
    s.EmployeeSutaAccount.clear();
    // The company and problem names become a single blank rather than an empty string.
    company.CompanyName = QStringLiteral(" ");
    company.ProblemName = QStringLiteral(" ");
    s.DepartmentCount = 1;
    company.RunDate = runDate;
    s.OrganizationCode = 1;
    s.AccountingSystemCode = 1;
    s.BusinessTypeCode = 1;
    ClearChartOfAccounts(company);
    for (Customer& customer : company.Customers.allRows()) {
        customer.Name.clear();
        customer.Balance = Money();
        customer.BeginningBalance = Money();
    }
    for (Vendor& vendor : company.Vendors.allRows()) {
        vendor.Name.clear();
        vendor.Balance = Money();
        vendor.BeginningBalance = Money();
    }
    company.CostOfSalesBudget = Money();
    company.TotalRevenueBudget = Money();
    for (InventoryItem& item : company.InventoryItems) {
        item.StockNumber.clear();
        item.QuantitySold = 0;
        item.OnHand = 0;
        item.OnOrder = 0;
        item.SalesAmount = Money();
    }
    for (InventoryTransaction& t : company.InventoryTransactions) {
        t.StockNumber.clear();
        t.Reference.clear();
        t.Date.clear();
    }
    company.Accounts.clear();
    company.Vendors.clear();
    company.Customers.clear();
    company.Employees.clear();
    company.FixedAssets.clear();
    company.JournalLines.clear();
    company.InventoryItems.clear();
    company.InventoryTransactions.clear();
    company.PayrollTransactions.clear();
    // This loop runs from 0 through PayrollAccountCount inclusive, unlike the 1-based loops that
    // follow.
    for (int i = 0; i <= PayrollAccountCount; ++i)
        s.PayrollAccounts[i].clear();
    // The class ranges are blanked here, so a later SetDefaultClassRanges finds class 1's From
    // empty and writes the defaults again.
    for (int i = 1; i <= RequiredAccountCount; ++i) {
        s.ClassRanges[i][1].clear();
        s.ClassRanges[i][2].clear();
        s.RequiredAccounts[i].clear();
    }
    for (int i = 1; i <= 2; ++i) {
        s.ExtendedRanges[i][1].clear();
        s.ExtendedRanges[i][2].clear();
    }
    for (int i = 1; i <= 3; ++i)
        s.AppropriationAccounts[i].clear();
    for (int row = 1; row <= MaxSubtotals; ++row) {
        for (int c = 1; c <= 3; ++c)
            s.Subtotals[row][c].clear();
    }
    company.ProblemHelpRef.clear();
    // The closing date becomes the empty shape of a display date with "/" as the separator,
    // whatever the run's separator is.
    company.ClosingDate = QStringLiteral("  /  /  ");
    // Departments are blanked through allRows after Accounts has been cleared, as the other
    // account fields were in ClearChartOfAccounts.
    for (Account& account : company.Accounts.allRows())
        account.Department.clear();
    s.FeaturePayroll = 0;
    s.FeatureFixedAssets = 0;
    s.FeatureInventory = 0;
    s.FeatureBudgets = 0;
    s.FeatureDrills = 0;
    s.CostingMethodCode = 3;
    for (int i = 1; i <= 3; ++i)
        s.DeductionNames[i].clear();
    // Each document of a kind has its fields and lines cleared before the whole table is emptied,
    // and this is applied to the three kinds below.
    auto clearDocuments = [&](DocumentKind kind) {
        DocumentTable& docs = company.documents(kind);
        for (Document& d : docs) {
            d.Number.clear();
            d.PONumber.clear();
            d.Date.clear();
            d.Customer.clear();
            d.Vendor.clear();
            d.Terms.clear();
            d.TaxPercent = Money();
            d.Lines.clear();
        }
        docs.clear();
    };
    clearDocuments(DocSalesInvoice);
    clearDocuments(DocPurchaseOrder);
    clearDocuments(DocPurchaseInvoice);
}

} // namespace corvana
