// Finders and sorts over the company's tables.
#include "data/Lookups.h"

#include "data/CaseCompare.h"
#include "data/Money.h"

#include <algorithm>
#include <utility>

namespace corvana
{

int FindAccount(const CompanyData& company, QStringView number)
{
    // Both sides are trimmed of blanks but compared case-sensitively, so a key " 101" finds an
    // account stored as "101 "; the key is trimmed once, outside the lambda run for each account.
    const QString key = trimBlanks(number);
    return company.Accounts.find([&key](const Account& a) { return blanksTrimmed(a.Number.view()) == key; });
}

QString partyNameKey(QStringView name)
{
    // Built once, so a search over many names compares each against the same key instead of
    // re-making it per name.
    return trimBlanks(name).toUpper();
}

bool matchesPartyName(QStringView name, const QString& key)
{
    // Only the name side is trimmed and upper-cased here; the key is taken as given, so it must
    // come from partyNameKey for the two to compare alike.
    return upperCasedEquals(blanksTrimmed(name), key);
}

bool samePartyName(QStringView a, QStringView b)
{
    return matchesPartyName(a, partyNameKey(b));
}

int FindCustomer(const CompanyData& company, QStringView name)
{
    // The last customer of the name, as the books have always found it.
    const QString key = partyNameKey(name);
    // findLast makes the later of two matches win: "Smith Co" at 3 and "SMITH CO " at 7 answer 7;
    // any answer not above 0 becomes -1, unlike FindAccount's 0.
    const int found
        = company.Customers.findLast([&key](const Customer& c) { return matchesPartyName(c.Name.view(), key); });
    return found > 0 ? found : -1;
}

int FindVendor(const CompanyData& company, QStringView name)
{
    const QString key = partyNameKey(name);
    const int found
        = company.Vendors.findLast([&key](const Vendor& v) { return matchesPartyName(v.Name.view(), key); });
    return found > 0 ? found : -1;
}

int FindEmployee(const CompanyData& company, QStringView number)
{
    // Numbers compare by numeric value, so "007" finds the employee numbered "7".
    const double key = ValText(number);
    return company.Employees.find([key](const Employee& e) { return ValText(e.Number.view()) == key; });
}

int FindInventoryItem(const CompanyData& company, QStringView stockNumber)
{
    const QString key = trimBlanks(stockNumber);
    return company.InventoryItems.find(
        [&key](const InventoryItem& item) { return item.StockNumber.trimmedView() == key; });
}

void MakeSubsidiaryLabel(const CompanyData& company, const RunState& run, QString& account, QString& name)
{
    // The number is read before account is overwritten with "?", which stays when neither
    // controlling account matches or the name is blank; "Jones (old)" becomes "Jones " before
    // labelling, and when both required accounts hold one number the payable label, set second,
    // wins.
    const QString number = trimBlanksRight(account);
    account = QStringLiteral("?");
    const qsizetype paren = name.indexOf(u'(');
    if (paren >= 0)
        name = name.left(paren);
    const bool hasName = !trimBlanksRight(name).isEmpty();
    if (number == trimBlanksRight(company.Setup.RequiredAccounts[RaAccountsReceivable]) && hasName
        && company.CustomerCount() > 0) {
        account = QStringLiteral("AR/") + name;
    }
    if (number == trimBlanksRight(company.Setup.RequiredAccounts[RaAccountsPayable]) && hasName
        && company.VendorCount() > 0) {
        account = run.PurchasesJournalCode + run.DateSeparator + name;
    }
}

void SortPickList(RunState& run, int n)
{
    if (n > PickListSize)
        n = PickListSize;
    // Only neighbours are exchanged, on a strict greater-than, and passes repeat until one
    // exchanges nothing; positions start at 1, so with n of 0 or 1 no pair is compared.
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
template <typename Party, int N> void sortParties(FixedTable<Party, N>& parties)
{
    const int count = parties.count();
    // A list already in order (as a file this program saved holds it) would
    // see no exchange: one look along it instead of every pair, comparing
    // the names in place.
    int inOrder = 1;
    // Example: Adams, Baker, Clark walk inOrder up to 3 and return before any key is built; with a
    // count of 0 or 1 the loop never runs and the test below returns at once.
    while (inOrder < count && compareUpperCased(parties[inOrder + 1].Name.view(), parties[inOrder].Name.view()) >= 0)
        ++inOrder;
    if (inOrder >= count)
        return;
    // Index 0 is unused, matching the tables' 1-based positions; keys move with the parties so
    // keys[i] always describes parties[i].
    std::array<QString, N + 1> keys;
    for (int i = 1; i <= count; ++i)
        keys[i] = parties[i].Name.str().toUpper();
    // Each position is compared with every later one and swapped on a strict less-than; only Name
    // and the two balances move, so every other field stays with its position.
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
    sortParties(company.Customers);
}

void SortVendors(CompanyData& company)
{
    sortParties(company.Vendors);
}

QString invoiceWord(const CompanyData& company)
{
    // Only the two voucher systems answer "Voucher"; any other code, an unknown one included,
    // answers "Purchase Invoice".
    const int system = company.Setup.AccountingSystemCode;
    return system == VoucherMonthYear || system == VoucherFiscal ? QStringLiteral("Voucher")
                                                                 : QStringLiteral("Purchase Invoice");
}

} // namespace corvana
