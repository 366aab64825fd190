// Finders' first/last-match rules and the sorts.
#include "data/AppState.h"
#include "data/CaseCompare.h"
#include "data/Lookups.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{
// Each test gets a fresh AppState. The members are initialised in declaration order, so `state`
// must stay above `c` and `run`, which are references into it and live only as long as it does.
struct LookupFixture : ::testing::Test {
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;

    // Sets only Number on the appended row. The tests read rows from 1, so FindAccount can use 0
    // to mean that nothing matched.
    void addAccount(const QString& number) { c.Accounts.append()->Number = number; }
    void addCustomer(const QString& name, const QString& code = QString())
    {
        auto& x = *c.Customers.append();
        x.Name = name;
        x.Code = code;
        // The count is read after the append, so the nth customer added has a balance of n units.
        // The sort test relies on this to see that the balance moved with its name.
        x.Balance = Money::fromUnits(c.CustomerCount());
    }
    void addVendor(const QString& name, const QString& code = QString())
    {
        auto& x = *c.Vendors.append();
        x.Name = name;
        x.Code = code;
        x.Balance = Money::fromUnits(c.VendorCount());
    }
};
} // namespace

// The key is trimmed and the first exact match wins: rows 2 and 3 both hold "1100", so 2 is
// returned. A blank key finds nothing until a blank account exists, which is then row 4. The
// prefix "110" does not match.
TEST_F(LookupFixture, FindAccountFirstTrimmedExactMatch)
{
    EXPECT_EQ(FindAccount(c, u"1100"_s), 0);
    addAccount(u"1000"_s);
    addAccount(u"1100"_s);
    addAccount(u"1100"_s);
    EXPECT_EQ(FindAccount(c, u" 1100"_s), 2);
    EXPECT_EQ(FindAccount(c, u"1100  "_s), 2);
    EXPECT_EQ(FindAccount(c, u""_s), 0);
    addAccount(u""_s);
    EXPECT_EQ(FindAccount(c, u""_s), 4);
    EXPECT_EQ(FindAccount(c, u"110"_s), 0);
}

// No match gives -1 here, not 0, and the last match wins regardless of case: "Smith" at row 1 and
// "SMITH" at row 3 give 3.
TEST_F(LookupFixture, FindCustomerAndVendorLastCaseInsensitiveMatch)
{
    EXPECT_EQ(FindCustomer(c, u"smith"_s), -1);
    EXPECT_EQ(FindVendor(c, u"smith"_s), -1);
    addCustomer(u"Smith"_s);
    addCustomer(u"Jones"_s);
    addCustomer(u"SMITH"_s);
    EXPECT_EQ(FindCustomer(c, u" smith "_s), 3);
    EXPECT_EQ(FindCustomer(c, u"jones"_s), 2);
    addVendor(u"Acme"_s);
    addVendor(u"acme"_s);
    EXPECT_EQ(FindVendor(c, u"ACME"_s), 2);
    EXPECT_EQ(FindVendor(c, u"Nobody"_s), -1);
    // Letters beyond ASCII match upper-cased too; a longer or shorter name does not.
    addCustomer(u"M\u00fcller & Sons"_s);
    EXPECT_EQ(FindCustomer(c, u"M\u00dcLLER & SONS"_s), 4);
    EXPECT_EQ(FindCustomer(c, u"m\u00fcller & sons "_s), 4);
    EXPECT_EQ(FindCustomer(c, u"Mueller & Sons"_s), -1);
    EXPECT_EQ(FindCustomer(c, u"Smith Jr"_s), -1);
    EXPECT_EQ(FindVendor(c, u"acm"_s), -1);
}

// Customer names are held to 30 characters while vendor names keep all 31. Row 1 is the first row
// added, because each table starts empty.
TEST_F(LookupFixture, FixedWidthNamesKeepTheirWidth)
{
    const QString name31 = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ12345"_s;
    ASSERT_EQ(name31.size(), 31);
    addCustomer(name31);
    addVendor(name31);
    EXPECT_EQ(c.Customers[1].Name.str(), name31.left(30));
    EXPECT_EQ(c.Vendors[1].Name.str(), name31);
}

// Rows are filled directly and the count is then set to 2. "7" finds "007" at row 2. The blank key
// and "x" both find "abc" at row 1, while "8" finds nothing and returns 0.
TEST_F(LookupFixture, FindEmployeeByNumericValue)
{
    c.Employees[1].Number = u"abc"_s;
    c.Employees[2].Number = u"007"_s;
    c.Employees.setCount(2);
    EXPECT_EQ(FindEmployee(c, u"7"_s), 2);
    EXPECT_EQ(FindEmployee(c, u""_s), 1);
    EXPECT_EQ(FindEmployee(c, u"x"_s), 1);
    EXPECT_EQ(FindEmployee(c, u"8"_s), 0);
}

// Only the key is trimmed, and the comparison keeps case, so " a1" finds row 2 and "A1" finds row
// 1.
TEST_F(LookupFixture, FindInventoryItemFirstExact)
{
    c.InventoryItems[1].StockNumber = u"A1"_s;
    c.InventoryItems[2].StockNumber = u"a1"_s;
    c.InventoryItems.setCount(2);
    EXPECT_EQ(FindInventoryItem(c, u" a1"_s), 2);
    EXPECT_EQ(FindInventoryItem(c, u"A1"_s), 1);
    EXPECT_EQ(FindInventoryItem(c, u"B"_s), 0);
}

// MakeSubsidiaryLabel rewrites both account and name in place, choosing the customer or vendor
// table by which required account the account text names.
TEST_F(LookupFixture, SubsidiaryLabels)
{
    c.Setup.RequiredAccounts[RaAccountsReceivable] = u"1200"_s;
    c.Setup.RequiredAccounts[RaAccountsPayable] = u"2100"_s;
    run.PurchasesJournalCode = u"AP"_s;
    addCustomer(u"Baker Co"_s);
    addVendor(u"Acme"_s);

    // The trailing spaces on the account do not stop it matching 1200, and the "(12)" is dropped
    // from the name while its space before stays.
    QString account = u"1200  "_s, name = u"Baker Co (12)"_s;
    MakeSubsidiaryLabel(c, run, account, name);
    EXPECT_EQ(account, u"AR/Baker Co "_s);
    EXPECT_EQ(name, u"Baker Co "_s);

    account = u"1200"_s;
    name = u"   "_s;
    // A blank name matches no customer, so the account becomes "?".
    MakeSubsidiaryLabel(c, run, account, name);
    EXPECT_EQ(account, u"?"_s);

    account = u"2100"_s;
    name = u"Acme"_s;
    // For payables the label is PurchasesJournalCode and the name joined by run.DateSeparator,
    // here "-", giving "AP-Acme".
    run.DateSeparator = u"-"_s;
    MakeSubsidiaryLabel(c, run, account, name);
    EXPECT_EQ(account, u"AP-Acme"_s);

    // With the customer count at zero, a name that was found before is now unknown and gives "?".
    c.Customers.setCount(0);
    account = u"1200"_s;
    name = u"Baker Co"_s;
    MakeSubsidiaryLabel(c, run, account, name);
    EXPECT_EQ(account, u"?"_s);
}

// Entries 1 to 4 are sorted ascending and PickListOrder moves with them. The equal entries from
// positions 3 and 4 keep their order, so the order reads 3, 4, 2, 1.
TEST_F(LookupFixture, SortPickListIsStableAndMovesPositions)
{
    run.PickList[1] = u"20080301A"_s;
    run.PickList[2] = u"20080115B"_s;
    run.PickList[3] = u"20080115A"_s;
    run.PickList[4] = u"20080115A"_s;
    for (int i = 1; i <= 4; ++i)
        run.PickListOrder[i] = i;
    SortPickList(run, 4);
    EXPECT_EQ(run.PickList[1], u"20080115A"_s);
    EXPECT_EQ(run.PickListOrder[1], 3);
    EXPECT_EQ(run.PickListOrder[2], 4);
    EXPECT_EQ(run.PickListOrder[3], 2);
    EXPECT_EQ(run.PickListOrder[4], 1);
}

// The names come out as Alpha, beta, zeta, so the sort ignores case. The balance moves with the
// name (Alpha was added second, so it has 2), but each Code stays in its row: row 1 keeps V1 and
// row 3 keeps V3.
TEST_F(LookupFixture, SortVendorsKeepsCodesInPlace)
{
    addVendor(u"zeta"_s, u"V1"_s);
    addVendor(u"Alpha"_s, u"V2"_s);
    addVendor(u"beta"_s, u"V3"_s);
    SortVendors(c);
    EXPECT_EQ(c.Vendors[1].Name.trimmed(), u"Alpha"_s);
    EXPECT_EQ(c.Vendors[1].Balance, Money::fromUnits(2));
    EXPECT_EQ(c.Vendors[2].Name.trimmed(), u"beta"_s);
    EXPECT_EQ(c.Vendors[3].Name.trimmed(), u"zeta"_s);
    EXPECT_EQ(c.Vendors[1].Code.trimmed(), u"V1"_s);
    EXPECT_EQ(c.Vendors[3].Code.trimmed(), u"V3"_s);

    addCustomer(u"b"_s);
    addCustomer(u"A"_s);
    SortCustomers(c);
    EXPECT_EQ(c.Customers[1].Name.trimmed(), u"A"_s);
}

TEST_F(LookupFixture, CountsBeyondTheTablesNeverReadPastThem)
{
    // A damaged count must not take a search or a sort outside its table.
    addAccount(u"1100"_s);
    addCustomer(u"Baker"_s);
    addVendor(u"Acme"_s);
    // Each count is set 1000 past its table's maximum. Every finder and sort below must still stop
    // at the table's end.
    c.Accounts.setCount(MaxAccounts + 1000);
    c.Customers.setCount(MaxCustomers + 1000);
    c.Vendors.setCount(MaxVendors + 1000);
    c.Employees.setCount(MaxEmployees + 1000);
    c.InventoryItems.setCount(MaxInventoryItems + 1000);
    EXPECT_EQ(FindAccount(c, u"1100"_s), 1);
    EXPECT_EQ(FindAccount(c, u"9999"_s), 0);
    EXPECT_EQ(FindCustomer(c, u"Nobody"_s), -1);
    EXPECT_EQ(FindVendor(c, u"Nobody"_s), -1);
    EXPECT_EQ(FindEmployee(c, u"9"_s), 0);
    EXPECT_EQ(FindInventoryItem(c, u"Z9"_s), 0);
    SortCustomers(c);
    SortVendors(c);
    // The one named vendor ends in the last slot, index MaxVendors, so the sort covered exactly
    // the table's rows.
    EXPECT_EQ(FindVendor(c, u"acme"_s), MaxVendors); // blank names sort first
}

// The comparisons made in place answer as the upper-cased copies they stand
// for, ASCII or not (a letter whose capital is longer, one whose capital
// lies outside Latin-1).
TEST(CaseCompare, AnswersAsUpperCasedCopies)
{
    // Every ordered pair of these texts is checked. The starts-with and equals helpers take their
    // second argument already upper-cased, while compareUpperCased takes both as written and only
    // its sign is compared.
    const QString texts[] = { u""_s, u"a"_s, u"Sales"_s, u"SALES RETURNS"_s, u"sales  "_s, u"Stra\u00dfe"_s,
        u"STRASSE"_s, u"\u00e9t\u00e9"_s, u"\u00c9T\u00c9"_s, u"\u00ff"_s, u"~Zed"_s, u"zed"_s, u"Zed "_s };
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            const QString upperA = a.toUpper();
            const QString upperB = b.toUpper();
            SCOPED_TRACE((a + u" | "_s + b).toStdString());
            EXPECT_EQ(upperCasedStartsWith(a, upperB), upperA.startsWith(upperB));
            EXPECT_EQ(upperCasedEquals(a, upperB), upperA == upperB);
            const int expected = QString::compare(upperA, upperB, Qt::CaseSensitive);
            EXPECT_EQ(compareUpperCased(a, b) < 0, expected < 0);
            EXPECT_EQ(compareUpperCased(a, b) == 0, expected == 0);
        }
    }
}

// A name held since before some renames follows each later one in order,
// trimmed and in any case; renames of the other kind, and those followed
// already, are passed by; a rename that changes nothing is not noted.
TEST(PartyRenames, ANameHeldFollowsTheRenamesSinceItWasSeen)
{
    QList<PartyRename> renames;
    notePartyRename(renames, PartyKind::Customer, u"Bayview Cafe"_s, u"Bayview Cafe Two"_s);
    notePartyRename(renames, PartyKind::Vendor, u"Bayview Cafe Two"_s, u"Harbor Vendor"_s);
    notePartyRename(renames, PartyKind::Customer, u"BAYVIEW cafe two  "_s, u"Zephyr Cafe"_s);
    notePartyRename(renames, PartyKind::Customer, u"Zephyr Cafe"_s, u" Zephyr Cafe "_s);
    notePartyRename(renames, PartyKind::Customer, QString(), u"Nobody"_s);
    // Only the first three of the five calls are noted: the fourth's names differ only in spaces,
    // and the fifth has no old name.
    ASSERT_EQ(renames.size(), 3);
    struct Case {
        qsizetype seen;
        PartyKind kind;
        QString held;
        QString now;
    };
    // `seen` counts the renames already followed. From 0, a customer held as "bayview cafe" passes
    // through rename 0, skips the vendor rename at 1, and ends at rename 2 as "Zephyr Cafe". From
    // 1 the original name has no later rename, and from 3 nothing is left to follow.
    const QList<Case> cases {
        { 0, PartyKind::Customer, u" bayview cafe "_s, u"Zephyr Cafe"_s },
        { 1, PartyKind::Customer, u"Bayview Cafe Two"_s, u"Zephyr Cafe"_s },
        { 1, PartyKind::Customer, u"Bayview Cafe"_s, u"Bayview Cafe"_s },
        { 0, PartyKind::Vendor, u"Bayview Cafe"_s, u"Bayview Cafe"_s },
        { 0, PartyKind::Vendor, u"Bayview Cafe Two"_s, u"Harbor Vendor"_s },
        { 3, PartyKind::Customer, u"Bayview Cafe"_s, u"Bayview Cafe"_s },
        { 0, PartyKind::Customer, QString(), QString() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(followPartyRenames(renames, c.seen, c.kind, c.held), c.now) << c.held.toStdString() << " " << c.seen;
}
