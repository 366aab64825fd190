// Deleting maintenance records.
#include "maintenance/DeletingRules.h"

#include "data/Money.h"
#include "maintenance/MaintenanceRows.h"

namespace corvana
{

namespace
{

const QString& blankRowWarning(int tab)
{
    static const QString texts[] = { QStringLiteral("You must select the account to be deleted."),
        QStringLiteral("You must select the vendor to be deleted."),
        QStringLiteral("You must select the customer to be deleted.") };
    return texts[tab];
}

bool journalNamesAccount(const CompanyData& company, const QString& number)
{
    const QString key = trimBlanks(number);
    for (int i = 1; i <= company.JournalLineCount; ++i) {
        if (company.JournalLines[i].AccountNumber.trimmed() == key)
            return true;
    }
    return false;
}

// Any journal line naming the party, whatever its account: a vendor and a
// customer of the same name hold each other's lines.
bool journalNamesParty(const CompanyData& company, const QString& name)
{
    const QString key = trimBlanks(name);
    for (int i = 1; i <= company.JournalLineCount; ++i) {
        if (company.JournalLines[i].Name.trimmed() == key)
            return true;
    }
    return false;
}

bool hasPayrollTransactions(const CompanyData& company, const QString& employeeNumber)
{
    const double key = ValText(employeeNumber);
    for (int i = 1; i <= company.PayrollTransactionCount; ++i) {
        if (ValText(company.PayrollTransactions[i].EmployeeNumber.str()) == key)
            return true;
    }
    return false;
}

bool hasInventoryTransactions(const CompanyData& company, const QString& stockNumber)
{
    const QString key = trimBlanks(stockNumber);
    for (int i = 1; i <= company.InventoryTransactionCount; ++i) {
        if (company.InventoryTransactions[i].StockNumber.trimmed() == key)
            return true;
    }
    return false;
}

DeleteCheck refuse(const QString& message)
{
    return { message, QString() };
}

DeleteCheck confirm(const QString& name)
{
    return { QString(), QStringLiteral("Delete ") + name + QLatin1Char('?') };
}

template <typename Party>
DeleteCheck checkParty(
    const CompanyData& company, const Party& party, const char* balanceText, const char* activityText)
{
    if (!party.Balance.isZero())
        return refuse(QString::fromLatin1(balanceText));
    if (journalNamesParty(company, party.Name.str()))
        return refuse(QString::fromLatin1(activityText));
    return confirm(party.Name.trimmed());
}

// Records row + 1 to count move up one place; every field moves.
template <typename Table> void closeSlot(Table& table, int& count, int row)
{
    for (int i = row; i < count; ++i)
        table[i] = table[i + 1];
    --count;
}

// Vendors and customers keep their codes in place: only the name and the
// balances move up.
template <typename Table> void closePartySlot(Table& parties, int& count, int row)
{
    for (int i = row; i < count; ++i) {
        parties[i].Name = parties[i + 1].Name;
        parties[i].Balance = parties[i + 1].Balance;
        parties[i].BeginningBalance = parties[i + 1].BeginningBalance;
    }
    --count;
}

} // namespace

DeleteCheck checkDeletion(const CompanyData& company, int tab, int row, const QString& keyCellText)
{
    const int count = maintenanceRecordCount(company, tab);
    const bool stored = row >= 1 && row <= count && row <= maintenanceCapacity(tab);
    if (tab >= TabAccounts && tab <= TabCustomers && (trimBlanks(keyCellText).isEmpty() || !stored))
        return refuse(blankRowWarning(tab));
    if (!stored)
        return {};
    switch (tab) {
    case TabAccounts: {
        const Account& account = company.Accounts[row];
        if (!account.Balance.isZero())
            return refuse(QStringLiteral("Cannot delete an account with a balance."));
        if (journalNamesAccount(company, account.Number.str()))
            return refuse(QStringLiteral("Cannot delete an account with journal activity."));
        return confirm(trimBlanksRight(account.Title.str()));
    }
    case TabVendors:
        return checkParty(company, company.Vendors[row], "Cannot delete a vendor account with a balance.",
            "Cannot delete a vendor with journal activity.");
    case TabCustomers:
        return checkParty(company, company.Customers[row], "Cannot delete a customer account with a balance.",
            "Cannot delete a customer with journal activity.");
    case TabFixedAssets:
        return confirm(trimBlanksRight(company.FixedAssets[row].Name.str()));
    case TabEmployees: {
        const Employee& employee = company.Employees[row];
        if (hasPayrollTransactions(company, employee.Number.str()))
            return refuse(QStringLiteral("Cannot delete an employee with yearly pay."));
        return confirm(trimBlanksRight(employee.Name.str()));
    }
    case TabInventory: {
        const InventoryItem& item = company.InventoryItems[row];
        if (hasInventoryTransactions(company, item.StockNumber.str()))
            return refuse(QStringLiteral("Cannot delete an inventory item that currently has transactions."));
        return confirm(item.StockNumber.trimmed());
    }
    default:
        return {};
    }
}

bool deleteRecord(CompanyData& company, RunState& run, int tab, int row)
{
    const int count = maintenanceRecordCount(company, tab);
    if (row < 1 || row > count || row > maintenanceCapacity(tab))
        return false;
    switch (tab) {
    case TabAccounts:
        closeSlot(company.Accounts, company.AccountCount, row);
        break;
    case TabVendors:
        closePartySlot(company.Vendors, company.VendorCount, row);
        break;
    case TabCustomers:
        closePartySlot(company.Customers, company.CustomerCount, row);
        break;
    case TabFixedAssets:
        closeSlot(company.FixedAssets, company.FixedAssetCount, row);
        break;
    case TabEmployees:
        closeSlot(company.Employees, company.EmployeeCount, row);
        break;
    case TabInventory:
        closeSlot(company.InventoryItems, company.InventoryItemCount, row);
        break;
    default:
        return false;
    }
    run.DataChanged = Yes;
    return true;
}

} // namespace corvana
