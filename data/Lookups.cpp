// Finders and sorts over the company's tables.
#include "data/Lookups.h"

#include "data/Money.h"

#include <algorithm>
#include <utility>

namespace corvana
{

namespace
{
// A count read from a damaged source never takes a search past its table.
int inTable(int count, int limit)
{
    return std::min(count, limit);
}
} // namespace

int FindAccount(const CompanyData& company, const QString& number)
{
    const QString key = trimBlanks(number);
    for (int i = 1; i <= inTable(company.AccountCount, MaxAccounts); ++i) {
        if (company.Accounts[i].Number.trimmed() == key)
            return i;
    }
    return 0;
}

int FindCustomer(const CompanyData& company, const QString& name)
{
    const QString key = trimBlanks(name).toUpper();
    int found = -1;
    for (int i = 1; i <= inTable(company.CustomerCount, MaxCustomers); ++i) {
        if (company.Customers[i].Name.trimmed().toUpper() == key)
            found = i;
    }
    return found;
}

int FindVendor(const CompanyData& company, const QString& name)
{
    const QString key = trimBlanks(name).toUpper();
    int found = -1;
    for (int i = 1; i <= inTable(company.VendorCount, MaxVendors); ++i) {
        if (company.Vendors[i].Name.trimmed().toUpper() == key)
            found = i;
    }
    return found;
}

int FindEmployee(const CompanyData& company, const QString& number)
{
    const double key = ValText(number);
    for (int i = 1; i <= inTable(company.EmployeeCount, MaxEmployees); ++i) {
        if (ValText(company.Employees[i].Number.str()) == key)
            return i;
    }
    return 0;
}

int FindInventoryItem(const CompanyData& company, const QString& stockNumber)
{
    const QString key = trimBlanks(stockNumber);
    for (int i = 1; i <= inTable(company.InventoryItemCount, MaxInventoryItems); ++i) {
        if (company.InventoryItems[i].StockNumber.trimmed() == key)
            return i;
    }
    return 0;
}

void MakeSubsidiaryLabel(const CompanyData& company, const RunState& run, QString& account, QString& name)
{
    const QString number = trimBlanksRight(account);
    account = QStringLiteral("?");
    const qsizetype paren = name.indexOf(u'(');
    if (paren >= 0)
        name = name.left(paren);
    const bool hasName = !trimBlanksRight(name).isEmpty();
    if (number == trimBlanksRight(company.Setup.RequiredAccounts[RaAccountsReceivable]) && hasName
        && company.CustomerCount > 0) {
        account = QStringLiteral("AR/") + name;
    }
    if (number == trimBlanksRight(company.Setup.RequiredAccounts[RaAccountsPayable]) && hasName
        && company.VendorCount > 0) {
        account = run.PurchasesJournalCode + run.DateSeparator + name;
    }
}

void SortPickList(RunState& run, int n)
{
    if (n > PickListSize)
        n = PickListSize;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 1; i < n; ++i) {
            if (QString::compare(run.PickList[i], run.PickList[i + 1], Qt::CaseSensitive) > 0) {
                std::swap(run.PickList[i], run.PickList[i + 1]);
                std::swap(run.PickListOrder[i], run.PickListOrder[i + 1]);
                exchanged = true;
            }
        }
    }
}

namespace
{
// The exchange sort as the books have always done it (its order of equal keys
// included), over keys upper-cased once rather than on every comparison.
template <typename Party, std::size_t N> void sortParties(std::array<Party, N>& parties, int count)
{
    count = inTable(count, static_cast<int>(N) - 1);
    std::array<QString, N> keys;
    for (int i = 1; i <= count; ++i)
        keys[i] = parties[i].Name.str().toUpper();
    for (int i = 1; i < count; ++i) {
        for (int j = i + 1; j <= count; ++j) {
            if (QString::compare(keys[j], keys[i], Qt::CaseSensitive) < 0) {
                std::swap(keys[i], keys[j]);
                std::swap(parties[i].Name, parties[j].Name);
                std::swap(parties[i].BeginningBalance, parties[j].BeginningBalance);
                std::swap(parties[i].Balance, parties[j].Balance);
            }
        }
    }
}
} // namespace

void SortCustomers(CompanyData& company)
{
    sortParties(company.Customers, company.CustomerCount);
}

void SortVendors(CompanyData& company)
{
    sortParties(company.Vendors, company.VendorCount);
}

} // namespace corvana
