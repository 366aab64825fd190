// Grid rows of the maintenance tables.
#include "maintenance/MaintenanceRows.h"

#include "data/Money.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace corvana
{

int maintenanceColumnCount(int tab)
{
    switch (tab) {
    case TabAccounts:
        return AccountColumns;
    case TabVendors:
    case TabCustomers:
        return PartyColumns;
    case TabFixedAssets:
        return AssetColumns;
    case TabEmployees:
        return EmployeeColumns;
    case TabInventory:
        return InventoryColumns;
    default:
        return 0;
    }
}

int maintenanceRecordCount(const CompanyData& company, int tab)
{
    switch (tab) {
    case TabAccounts:
        return company.AccountCount();
    case TabVendors:
        return company.VendorCount();
    case TabCustomers:
        return company.CustomerCount();
    case TabFixedAssets:
        return company.FixedAssetCount();
    case TabEmployees:
        return company.EmployeeCount();
    case TabInventory:
        return company.InventoryItemCount();
    default:
        return 0;
    }
}

int maintenanceCapacity(int tab)
{
    switch (tab) {
    case TabAccounts:
        return MaxAccounts;
    case TabVendors:
        return MaxVendors;
    case TabCustomers:
        return MaxCustomers;
    case TabFixedAssets:
        return MaxFixedAssets;
    case TabEmployees:
        return MaxEmployees;
    case TabInventory:
        return MaxInventoryItems;
    default:
        return 0;
    }
}

double cellNumber(QStringView text)
{
    return ValText(text);
}

int cellWholeNumber(QStringView text)
{
    const double value = std::nearbyint(ValText(text)); // the default rounding: halves to even
    constexpr double lowest = std::numeric_limits<Integer>::min();
    constexpr double highest = std::numeric_limits<Integer>::max();
    if (!(value >= lowest))
        return static_cast<int>(lowest);
    if (value > highest)
        return static_cast<int>(highest);
    return static_cast<int>(value);
}

namespace
{

QString amountText(Money amount)
{
    return amount.toPlainString();
}

// The employees' pay columns stay empty for an amount that is not above zero.
QString positiveAmountText(Money amount)
{
    return amount > Money() ? amount.toPlainString() : QString();
}

} // namespace

MaintenanceRow rowOfRecord(const CompanyData& company, int tab, int record)
{
    MaintenanceRow r;
    r.row = record;
    r.activeRow = record;
    if (record < 1 || record > maintenanceRecordCount(company, tab) || record > maintenanceCapacity(tab))
        return r;
    switch (tab) {
    case TabAccounts: {
        const Account& a = company.Accounts[record];
        r.setCell(1, a.Number.trimmed());
        r.setCell(2, a.Title.trimmed());
        r.setCell(3, a.Department.trimmed());
        break;
    }
    case TabVendors:
        r.setCell(1, company.Vendors[record].Name.trimmed());
        break;
    case TabCustomers:
        r.setCell(1, company.Customers[record].Name.trimmed());
        break;
    case TabFixedAssets: {
        const FixedAsset& a = company.FixedAssets[record];
        r.setCell(1, a.Number.trimmed());
        r.setCell(2, a.Name.trimmed());
        r.setCell(3, a.DateAcquired.trimmed());
        r.setCell(4, QString::number(a.UsefulLife));
        r.setCell(5, amountText(a.OriginalCost));
        r.setCell(6, amountText(a.SalvageValue));
        r.setCell(7, a.AccumDeprAccount.trimmed());
        r.setCell(8, a.DeprExpenseAccount.trimmed());
        r.listIndex = a.Method;
        break;
    }
    case TabEmployees: {
        const Employee& e = company.Employees[record];
        r.setCell(1, e.Number.trimmed());
        r.setCell(2, e.Name.trimmed());
        r.setCell(3, e.Address.trimmed());
        r.setCell(4, e.CityStateZip.trimmed());
        r.setCell(5, e.SocialSecurityNumber.str());
        r.setCell(6, QString::number(e.Allowances));
        r.setCell(7, QString::number(e.PayPeriods));
        r.setCell(8, e.AccountNumber.trimmed());
        r.setCell(9, positiveAmountText(e.Salary));
        r.setCell(10, positiveAmountText(e.HourlyRate));
        r.setCell(11, positiveAmountText(e.PieceRate));
        r.setCell(12, positiveAmountText(e.CommissionPercent));
        r.listIndex = e.MaritalStatus - 1;
        break;
    }
    case TabInventory: {
        const InventoryItem& item = company.InventoryItems[record];
        r.setCell(1, item.StockNumber.trimmed());
        r.setCell(2, item.Description.trimmed());
        r.setCell(3, item.Unit.trimmed());
        r.setCell(4, QString::number(item.ReorderPoint));
        r.setCell(5, amountText(item.RetailPrice));
        break;
    }
    default:
        break;
    }
    return r;
}

} // namespace corvana
