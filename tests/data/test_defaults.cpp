// The empty company: what ClearAllData resets and what it keeps; class ranges; tax tables.
#include "data/AppState.h"
#include "data/Defaults.h"

#include "tests/support/FakeServices.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{
// Sets every value that ClearAllData must keep, and a lot that it must reset.
void fillCompany(CompanyData& c)
{
    // The values down to the federal table are the ones ClearAllData must keep. Those from the
    // account table on are the ones it must reset.
    c.UserName = u"Pat Student"_s;
    c.ProblemCode = 15;
    c.Setup.PrintAPChecks = 1;
    c.Setup.PrintPayrollChecks = 1;
    c.Setup.PayrollOnly = 1;
    c.KeyFile = u"prob1.ky4"_s;
    c.ClosingKeyFile = u"prob1c.ky4"_s;
    c.InstructionPage = u"prob1.htm"_s;
    c.InstructionPageHasHints = 1;
    c.ProblemText = u"Record the transactions."_s;
    c.InstructionsTop = 10;
    c.InstructionsHeight = 20;
    c.InstructionsLeft = 30;
    c.InstructionsWidth = 40;
    c.GeneralJournalOnly = -1;
    c.MinutesWorked = 95;
    c.OtherActivitiesTab = 2;
    c.MaintenanceTab = 3;
    c.DrillTab = 1;
    c.Setup.PayrollRates[RateCityTax] = 1.5;
    c.Setup.PayrollRates[RateEmployeeSuta] = 0.5;
    c.Setup.FederalWithholding[8][SingleLimit] = 123;

    c.Accounts.setCount(2);
    c.Accounts[1].Number = u"1100"_s;
    c.Accounts[1].Title = u"Cash"_s;
    c.Accounts[1].Balance = Money::fromUnits(500);
    c.Accounts[1].Department = u"2"_s;
    c.Vendors.setCount(1);
    c.Vendors[1].Name = u"Acme"_s;
    c.Customers.setCount(1);
    c.Customers[1].Name = u"Baker"_s;
    c.JournalLines.setCount(2);
    c.Employees.setCount(1);
    c.FixedAssets.setCount(1);
    c.InventoryItems.setCount(1);
    c.InventoryItems[1].StockNumber = u"A1"_s;
    c.InventoryItems[1].OnHand = 5;
    c.InventoryTransactions.setCount(1);
    c.SavedInventoryTransactionCount = 1;
    c.InventoryTransactions[1].FromFile = true;
    // Slot 2 lies past the count of 1, so the clear must reach every slot up to
    // MaxInventoryTransactions, not only the counted ones.
    c.InventoryTransactions[2].FromFile = true; // beyond the count, left by an earlier file
    c.PayrollTransactions.setCount(1);
    c.SalesInvoices.setCount(1);
    c.SalesInvoices[1].Number = u"101"_s;
    c.SalesInvoices[1].Lines.setCount(2);
    c.PurchaseOrders.setCount(1);
    c.PurchaseInvoices.setCount(1);
    c.CompanyName = u"Old Co"_s;
    c.ProblemName = u"Problem 1"_s;
    c.ClosingDate = u"12/31/07"_s;
    c.JournalTab = 3;
    c.SavedFilePath = u"/tmp/x.qz4"_s;
    c.TransactionSummary = true;
    c.ProblemHelpRef = u"help/topic"_s;
    c.TotalRevenueBudget = Money::fromUnits(9);
    c.Setup.OrganizationCode = 3;
    c.Setup.BusinessTypeCode = 2;
    c.Setup.AccountingSystemCode = 4;
    c.Setup.DepartmentCount = 3;
    c.Setup.CostingMethodCode = 1;
    c.Setup.FeaturePayroll = 1;
    c.Setup.FeatureDrills = 1;
    c.Setup.ClassRanges[1][1] = u"1000"_s;
    c.Setup.RequiredAccounts[1] = u"1100"_s;
    c.Setup.Subtotals[15][3] = u"Total"_s;
    c.Setup.PayrollAccounts[5] = u"2300"_s;
    c.Setup.DeductionNames[1] = u"Union"_s;
    c.Setup.EmployeeSutaAccount = u"2400"_s;
    c.Setup.SpecialJournals[1].Columns.setCount(2);
    c.Setup.SpecialJournals[1].Columns[1].AccountNumber = u"5100"_s;
    c.BankRec.BankRecAmounts[3] = u"12.00"_s;
    c.BankRec.JournalChecks[1] = u"101 ..."_s;
    // The count is set after slot 1 is written, and the clear must empty both.
    c.BankRec.JournalChecks.setCount(1);
    c.BankRec.OutstandingChecks[1] = u"102 ..."_s;
}
} // namespace

TEST(Defaults, ClearAllDataResetsTheCompanyAndKeepsTheProblem)
{
    fakes::FakeServices services;
    // The fixed clock gives the run date. With the "-" separator set below, 5 March 2008 becomes
    // "03-05-08".
    services.clock.fixed = QDateTime(QDate(2008, 3, 5), QTime(9, 0));
    auto state = makeAppState();
    CompanyData& c = state->company;
    state->run.DateSeparator = u"-"_s;
    // Both file-state values are set to something other than the defaults, so the end of the test
    // can tell whether ClearAllData left them alone.
    state->run.DataChanged = -1;
    state->run.DataFilePath = u"/tmp/x.qz4"_s;
    fillCompany(c);

    ClearAllData(c, state->run);

    // Reset.
    for (int count : { c.AccountCount(), c.VendorCount(), c.CustomerCount(), c.JournalLineCount(), c.EmployeeCount(),
             c.FixedAssetCount(), c.InventoryItemCount(), c.InventoryTransactionCount(), c.PayrollTransactionCount(),
             c.SalesInvoiceCount(), c.PurchaseOrderCount(), c.PurchaseInvoiceCount() })
        EXPECT_EQ(count, 0);
    // Blank names are a single space. The blank closing date keeps "/" between its parts even
    // though the run separator is "-".
    EXPECT_EQ(c.CompanyName, u" "_s);
    EXPECT_EQ(c.ProblemName, u" "_s);
    EXPECT_EQ(c.RunDate, u"03-05-08"_s);
    EXPECT_EQ(c.ClosingDate, u"  /  /  "_s);
    EXPECT_EQ(c.Setup.OrganizationCode, 1);
    EXPECT_EQ(c.Setup.BusinessTypeCode, 1);
    EXPECT_EQ(c.Setup.AccountingSystemCode, 1);
    EXPECT_EQ(c.Setup.DepartmentCount, 1);
    // The costing method resets to 3, while the other setup codes reset to 1 and every feature
    // flag to 0.
    EXPECT_EQ(c.Setup.CostingMethodCode, 3);
    EXPECT_EQ(c.Setup.FeaturePayroll + c.Setup.FeatureFixedAssets + c.Setup.FeatureInventory + c.Setup.FeatureBudgets
            + c.Setup.FeatureDrills,
        0);
    EXPECT_EQ(c.JournalTab, 0);
    EXPECT_TRUE(c.SavedFilePath.isEmpty());
    EXPECT_FALSE(c.TransactionSummary);
    EXPECT_TRUE(c.ProblemHelpRef.isEmpty());
    EXPECT_EQ(c.TotalRevenueBudget, Money());
    // Record fields only need to be blank, while the setup strings checked further down must be
    // empty.
    EXPECT_TRUE(c.Accounts[1].Number.isBlank());
    EXPECT_EQ(c.Accounts[1].Balance, Money());
    EXPECT_TRUE(c.Accounts[1].Department.isBlank());
    EXPECT_TRUE(c.Vendors[1].Name.isBlank());
    EXPECT_TRUE(c.Setup.ClassRanges[1][1].isEmpty());
    EXPECT_TRUE(c.Setup.RequiredAccounts[1].isEmpty());
    EXPECT_TRUE(c.Setup.Subtotals[15][3].isEmpty());
    EXPECT_TRUE(c.Setup.PayrollAccounts[5].isEmpty());
    EXPECT_TRUE(c.Setup.DeductionNames[1].isEmpty());
    EXPECT_TRUE(c.Setup.EmployeeSutaAccount.isEmpty());
    EXPECT_EQ(c.Setup.SpecialJournals[1].ColumnCount(), 0);
    EXPECT_TRUE(c.Setup.SpecialJournals[1].Columns[1].AccountNumber.isEmpty());
    EXPECT_TRUE(c.BankRec.BankRecAmounts[3].isEmpty());
    // The previous company's check lists and saved stock transactions do not follow into the next one.
    EXPECT_TRUE(c.BankRec.JournalChecks[1].isEmpty());
    EXPECT_EQ(c.BankRec.JournalCheckCount(), 0);
    EXPECT_TRUE(c.BankRec.OutstandingChecks[1].isEmpty());
    EXPECT_EQ(c.SavedInventoryTransactionCount, 0);
    for (int i = 1; i <= MaxInventoryTransactions; ++i)
        EXPECT_FALSE(c.InventoryTransactions[i].FromFile) << i;
    // The social security rate returns to its default 0.062, but the city tax and employee SUTA
    // rates set in fillCompany survive.
    EXPECT_DOUBLE_EQ(c.Setup.PayrollRates[RateSocialSecurity], 0.062);

    // Kept: what belongs to the problem.
    EXPECT_EQ(c.UserName, u"Pat Student"_s);
    // These are the problem and window values that fillCompany set in its first block.
    EXPECT_EQ(c.ProblemCode, 15);
    EXPECT_EQ(c.Setup.PrintAPChecks, 1);
    EXPECT_EQ(c.Setup.PrintPayrollChecks, 1);
    EXPECT_EQ(c.Setup.PayrollOnly, 1);
    EXPECT_EQ(c.KeyFile, u"prob1.ky4"_s);
    EXPECT_EQ(c.ClosingKeyFile, u"prob1c.ky4"_s);
    EXPECT_EQ(c.InstructionPage, u"prob1.htm"_s);
    EXPECT_EQ(c.InstructionPageHasHints, 1);
    EXPECT_EQ(c.ProblemText.text(), u"Record the transactions."_s);
    EXPECT_EQ(c.InstructionsTop, 10);
    EXPECT_EQ(c.InstructionsHeight, 20);
    EXPECT_EQ(c.InstructionsLeft, 30);
    EXPECT_EQ(c.InstructionsWidth, 40);
    EXPECT_EQ(c.GeneralJournalOnly, -1);
    EXPECT_EQ(c.MinutesWorked, 95);
    EXPECT_EQ(c.OtherActivitiesTab, 2);
    EXPECT_EQ(c.MaintenanceTab, 3);
    EXPECT_EQ(c.DrillTab, 1);
    EXPECT_DOUBLE_EQ(c.Setup.PayrollRates[RateCityTax], 1.5);
    EXPECT_DOUBLE_EQ(c.Setup.PayrollRates[RateEmployeeSuta], 0.5);
    EXPECT_DOUBLE_EQ(c.Setup.FederalWithholding[8][SingleLimit], 123);

    // The run's file state is the caller's.
    EXPECT_EQ(state->run.DataChanged, -1);
    EXPECT_EQ(state->run.DataFilePath, u"/tmp/x.qz4"_s);
}

// Defaults are written only when class 1's lower bound is blank after trimming. They fill classes
// 1 to 9 as c000–c999 plus the extended ranges, and leave row 10 empty. If class 1 already has a
// value, nothing else is filled, not even the empty class 2.
TEST(Defaults, DefaultClassRangesOnlyWhenClassOneIsBlank)
{
    auto state = makeAppState();
    CompanyData& c = state->company;
    SetDefaultClassRanges(c);
    EXPECT_EQ(c.Setup.ClassRanges[1][1], u"1000"_s);
    EXPECT_EQ(c.Setup.ClassRanges[1][2], u"1999"_s);
    EXPECT_EQ(c.Setup.ClassRanges[9][1], u"9000"_s);
    EXPECT_EQ(c.Setup.ClassRanges[9][2], u"9999"_s);
    EXPECT_EQ(c.Setup.ExtendedRanges[1][1], u"1500"_s);
    EXPECT_EQ(c.Setup.ExtendedRanges[2][2], u"2999"_s);
    EXPECT_TRUE(c.Setup.ClassRanges[10][1].isEmpty());

    auto other = makeAppState();
    other->company.Setup.ClassRanges[1][1] = u"1000"_s;
    SetDefaultClassRanges(other->company);
    EXPECT_TRUE(other->company.Setup.ExtendedRanges[1][1].isEmpty());
    EXPECT_TRUE(other->company.Setup.ClassRanges[2][1].isEmpty());

    auto blank = makeAppState();
    blank->company.Setup.ClassRanges[1][1] = u"   "_s;
    SetDefaultClassRanges(blank->company);
    EXPECT_EQ(blank->company.Setup.ClassRanges[1][1], u"1000"_s);
}

// SetDefaultTaxTables writes federal rows 1 to 7, state rows 1 to 9 with the same figures for
// single and married, and payroll rates 1 to 10. City tax, federal row 9 and row 0 keep whatever
// they held.
TEST(Defaults, TaxTables)
{
    auto state = makeAppState();
    CompanySetup& s = state->company.Setup;
    s.PayrollRates[RateCityTax] = 1.5;
    s.FederalWithholding[9][MarriedPercent] = 44;
    SetDefaultTaxTables(state->company);
    const double fed[7][4]
        = { { 2650, 10, 6450, 10 }, { 8550, 15, 18450, 15 }, { 29650, 27, 51550, 27 }, { 64820, 30, 109700, 30 },
              { 142950, 35, 176800, 35 }, { 308750, 38.6, 311900, 38.6 }, { 9000000, 38.6, 9000000, 38.6 } };
    for (int row = 1; row <= 7; ++row)
        for (int col = 1; col <= 4; ++col)
            EXPECT_DOUBLE_EQ(s.FederalWithholding[row][col], fed[row - 1][col - 1]) << row << "," << col;
    const double state9[9][2] = { { 0, 0.743 }, { 5000, 1.486 }, { 10000, 2.972 }, { 15000, 3.715 }, { 20000, 4.457 },
        { 40000, 5.201 }, { 80000, 5.943 }, { 100000, 6.9 }, { 9999999, 7.5 } };
    for (int row = 1; row <= 9; ++row) {
        EXPECT_DOUBLE_EQ(s.StateWithholding[row][SingleLimit], state9[row - 1][0]);
        EXPECT_DOUBLE_EQ(s.StateWithholding[row][SinglePercent], state9[row - 1][1]);
        EXPECT_DOUBLE_EQ(s.StateWithholding[row][MarriedLimit], state9[row - 1][0]);
        EXPECT_DOUBLE_EQ(s.StateWithholding[row][MarriedPercent], state9[row - 1][1]);
    }
    const double rates[10] = { 0.062, 89700, 0.0145, 9999999, 1150, 3000, 0.03, 9999999, 0.008, 7000 };
    for (int i = 1; i <= 10; ++i)
        EXPECT_DOUBLE_EQ(s.PayrollRates[i], rates[i - 1]) << i;
    EXPECT_DOUBLE_EQ(s.PayrollRates[RateCityTax], 1.5);
    EXPECT_DOUBLE_EQ(s.FederalWithholding[9][MarriedPercent], 44);
    for (int col = 1; col <= 4; ++col) {
        EXPECT_DOUBLE_EQ(s.FederalWithholding[0][col], 0);
        EXPECT_DOUBLE_EQ(s.StateWithholding[0][col], 0);
    }
}

TEST(Defaults, ClearAllDataStaysInsideTablesWhoseCountsAreDamaged)
{
    fakes::FakeServices services;
    auto state = makeAppState();
    CompanyData& c = state->company;
    // Counts past the table sizes. The clear is expected to stop at each table's last slot, empty
    // that slot and set the count to 0.
    c.InventoryItems.setCount(MaxInventoryItems + 1000);
    c.InventoryTransactions.setCount(MaxInventoryTransactions + 1000);
    c.SalesInvoices.setCount(MaxDocuments + 1000);
    c.InventoryItems[MaxInventoryItems].StockNumber = u"Z9"_s;
    c.SalesInvoices[MaxDocuments].Number = u"S50"_s;
    ClearAllData(c, state->run);
    EXPECT_TRUE(c.InventoryItems[MaxInventoryItems].StockNumber.isBlank());
    EXPECT_TRUE(c.SalesInvoices[MaxDocuments].Number.isEmpty());
    EXPECT_EQ(c.InventoryItemCount(), 0);
    EXPECT_EQ(c.SalesInvoiceCount(), 0);
}
