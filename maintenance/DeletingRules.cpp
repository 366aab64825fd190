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
    return company.JournalLines.find([&](const JournalLine& line) { return line.AccountNumber.trimmed() == key; }) > 0;
}

// Any journal line naming the party, whatever its account: a vendor and a
// customer of the same name hold each other's lines.
bool journalNamesParty(const CompanyData& company, const QString& name)
{
    const QString key = trimBlanks(name);
    return company.JournalLines.find([&](const JournalLine& line) { return line.Name.trimmed() == key; }) > 0;
}

bool hasPayrollTransactions(const CompanyData& company, const QString& employeeNumber)
{
    const double key = ValText(employeeNumber);
    return company.PayrollTransactions.find([&](const PayrollTransaction& pay) {
        return ValText(pay.EmployeeNumber.str()) == key;
    }) > 0;
}

bool hasInventoryTransactions(const CompanyData& company, const QString& stockNumber)
{
    const QString key = trimBlanks(stockNumber);
    return company.InventoryTransactions.find([&](const InventoryTransaction& move) {
        return move.StockNumber.trimmed() == key;
    }) > 0;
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

// Vendors and customers keep their codes in place: only the name and the
// balances move up.
template <typename Table> void closePartySlot(Table& parties, int row)
{
    for (int i = row; i < parties.count(); ++i) {
        parties[i].Name = parties[i + 1].Name;
        parties[i].Balance = parties[i + 1].Balance;
        parties[i].BeginningBalance = parties[i + 1].BeginningBalance;
    }
    parties.setCount(parties.count() - 1);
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
        company.Accounts.remove(row);
        break;
    case TabVendors:
        closePartySlot(company.Vendors, row);
        break;
    case TabCustomers:
        closePartySlot(company.Customers, row);
        break;
    case TabFixedAssets:
        company.FixedAssets.remove(row);
        break;
    case TabEmployees:
        company.Employees.remove(row);
        break;
    case TabInventory:
        company.InventoryItems.remove(row);
        break;
    default:
        return false;
    }
    run.DataChanged = Yes;
    return true;
}

} // namespace corvana
