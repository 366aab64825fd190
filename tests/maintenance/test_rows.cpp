// What a record's grid row shows, and that recording a shown row unchanged
// gives the record back.
#include "MaintenanceFixture.h"

namespace corvana::testing
{
namespace
{

TEST_F(MaintenanceFixture, RowsShowRecordsAndRecordBackUnchanged)
{
    addAccount(u"6155"_s, u"Salary Expense"_s);
    addAccount(u"1515"_s, u"Acc. Depr."_s);
    FixedAsset& a = *c.FixedAssets.append();
    a.Number = u"3"_s;
    a.Name = u"Van"_s;
    a.DateAcquired = u"07/01/03"_s;
    a.Method = Macrs;
    a.UsefulLife = 5;
    a.OriginalCost = Money::fromCents(2450050);
    a.AccumDeprAccount = u"1515"_s;
    a.DeprExpenseAccount = u"6155"_s;
    Employee& e = *c.Employees.append();
    e.Number = u"12"_s;
    e.Name = u"Bo Diaz"_s;
    e.SocialSecurityNumber = u"111-22-3333"_s;
    e.MaritalStatus = Married;
    e.PayPeriods = 52;
    e.AccountNumber = u"6155"_s;
    e.HourlyRate = Money::fromCents(1250);
    InventoryItem& item = *c.InventoryItems.append();
    item.StockNumber = u"B20"_s;
    item.Description = u"Binder"_s;
    item.Unit = u"ea"_s;
    item.ReorderPoint = 25;
    item.RetailPrice = Money::fromCents(399);

    // rowOfRecord builds the grid row of a record. Amounts show without trailing zeros: 2450050
    // cents shows as 24500.5, and 1250 cents as 12.5.
    const MaintenanceRow asset = rowOfRecord(c, TabFixedAssets, 1);
    EXPECT_EQ(asset.cell(5), u"24500.5"_s);
    EXPECT_EQ(asset.cell(6), u"0"_s);
    // For a fixed asset, listIndex holds the depreciation method.
    EXPECT_EQ(asset.listIndex, Macrs);
    const MaintenanceRow employee = rowOfRecord(c, TabEmployees, 1);
    // A salary of zero shows nothing.
    EXPECT_EQ(employee.cell(9), QString()); // a salary of 0 shows nothing
    EXPECT_EQ(employee.cell(10), u"12.5"_s);
    EXPECT_EQ(employee.listIndex, 1); // "Married"
    EXPECT_EQ(rowOfRecord(c, TabInventory, 1).cell(5), u"3.99"_s);
    // Row 2 is one past the only item: the blank new-entry row.
    EXPECT_EQ(rowOfRecord(c, TabInventory, 2).cell(1), QString()); // the new-entry row

    // Copies are taken before recording, so each field can be compared after the round trip.
    const FixedAsset assetBefore = a;
    const Employee employeeBefore = e;
    const InventoryItem itemBefore = item;
    ASSERT_TRUE(record(TabFixedAssets, asset).recorded);
    ASSERT_TRUE(record(TabEmployees, employee).recorded);
    ASSERT_TRUE(record(TabInventory, rowOfRecord(c, TabInventory, 1)).recorded);
    // str() compares the stored text of the fields, not only their values.
    EXPECT_EQ(a.Number.str(), assetBefore.Number.str());
    EXPECT_EQ(a.DateAcquired.str(), assetBefore.DateAcquired.str());
    EXPECT_EQ(a.OriginalCost, assetBefore.OriginalCost);
    EXPECT_EQ(a.Method, assetBefore.Method);
    EXPECT_EQ(e.SocialSecurityNumber.str(), employeeBefore.SocialSecurityNumber.str());
    EXPECT_EQ(e.HourlyRate, employeeBefore.HourlyRate);
    EXPECT_EQ(e.MaritalStatus, employeeBefore.MaritalStatus);
    EXPECT_EQ(e.PayPeriods, employeeBefore.PayPeriods);
    EXPECT_EQ(item.RetailPrice, itemBefore.RetailPrice);
    EXPECT_EQ(item.ReorderPoint, itemBefore.ReorderPoint);
    // One record of each kind remains: recording a shown row writes over its record rather than
    // adding one.
    EXPECT_EQ(c.FixedAssetCount() + c.EmployeeCount() + c.InventoryItemCount(), 3);
}

} // namespace
} // namespace corvana::testing
