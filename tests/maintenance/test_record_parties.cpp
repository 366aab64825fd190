// Recording vendors and customers: refusals, additions in name order,
// renames that follow the party's lines on its controlling account.
#include "MaintenanceFixture.h"

namespace corvana::testing
{
namespace
{

// Two vendors and one customer, the customer sharing the first vendor's name, so the tests can
// show that a name check or rename stays within one table. Receivable 1200 and payable 2100 are
// the required controlling accounts.
struct PartiesFixture : MaintenanceFixture {
    PartiesFixture()
    {
        addAccount(u"1200"_s, u"Accounts Receivable"_s);
        addAccount(u"2100"_s, u"Accounts Payable"_s);
        addAccount(u"5100"_s, u"Purchases"_s);
        c.Setup.RequiredAccounts[RaAccountsReceivable] = u"1200"_s;
        c.Setup.RequiredAccounts[RaAccountsPayable] = u"2100"_s;
        addVendor(u"Acme Supply"_s);
        addVendor(u"Zenith Paper"_s);
        addCustomer(u"Acme Supply"_s);
        // The second vendor's nonzero balance lets the addition test see that a balance moves with
        // its name when a new vendor sorts in ahead of it.
        c.Vendors[2].Balance = Money::fromUnits(-40);
    }
    // Records a row holding only the name cell on the vendors tab. With two vendors on file, row 3
    // is the new-entry row.
    RecordOutcome vendor(int row, const QString& name) { return record(TabVendors, gridRow(row, { name })); }
};

TEST_F(PartiesFixture, RefusalsLeaveTheCursorInTheRowKeyed)
{
    // Row 3 is the vendors' new-entry row and row 2 the customers'. The on-file cases differ from
    // the stored names in letter case and surrounding blanks, so the comparison ignores both.
    const struct {
        const char* name;
        int tab;
        int row;
        QString text;
        const char* message;
    } cases[] = {
        { "blank vendor", TabVendors, 3, u"  "_s, "You must key the name of the vendor." },
        { "blanked shown vendor", TabVendors, 1, QString(), "You must key the name of the vendor." },
        { "vendor on file", TabVendors, 3, u" ZENITH paper "_s, "Vendor is already on file." },
        { "rename to another vendor", TabVendors, 1, u"zenith paper"_s, "Vendor is already on file." },
        { "blank customer", TabCustomers, 2, QString(), "You must key the name of the Customer you wish to add." },
        { "customer on file", TabCustomers, 2, u"acme supply"_s, "Customer is already on file." },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The counters are reset for each case, so a change marked by one case cannot pass unseen
        // in the next.
        run.DataChanged = 0;
        run.JournalReload = 0;
        const RecordOutcome o = record(k.tab, gridRow(k.row, { k.text }));
        EXPECT_EQ(o.message, QString::fromLatin1(k.message));
        EXPECT_FALSE(o.recorded);
        EXPECT_EQ(o.column, 1);
        // A stored party's row as the new-entry row: Escape there puts back what is on file.
        EXPECT_EQ(o.row, k.row);
        EXPECT_EQ(run.DataChanged, 0);
        EXPECT_EQ(run.JournalReload, 0);
    }
    // The refused rename on row 1 leaves the stored name as it was.
    EXPECT_EQ(c.Vendors[1].Name.trimmed(), u"Acme Supply"_s);
}

TEST_F(PartiesFixture, AddedVendorTakesItsPlaceInNameOrderWithZeroBalances)
{
    c.Vendors[3].Balance = Money::fromUnits(9); // left over in the free slot
    // "midway" sorts between Acme and Zenith. The blanks around it are dropped, but its letter
    // case is kept as keyed.
    const RecordOutcome o = vendor(3, u"  midway tools  "_s);
    EXPECT_TRUE(o.recorded && o.added && o.refill);
    EXPECT_EQ(c.VendorCount(), 3);
    EXPECT_EQ(c.Vendors[2].Name.trimmed(), u"midway tools"_s);
    EXPECT_TRUE(c.Vendors[2].Balance.isZero());
    EXPECT_TRUE(c.Vendors[2].BeginningBalance.isZero());
    EXPECT_EQ(c.Vendors[3].Balance, Money::fromUnits(-40)); // balances move with their names
    // The outcome points at row 4, the new-entry row after three vendors.
    EXPECT_EQ(o.row, 4);
    // A recorded change sets DataChanged to -1.
    EXPECT_EQ(run.DataChanged, -1);
}

TEST_F(PartiesFixture, TableLimitAtTheBoundary)
{
    // The table is filled to one below the maximum, so the next addition lands exactly on
    // MaxCustomers.
    while (c.CustomerCount() < MaxCustomers - 1)
        addCustomer(u"Customer "_s + QString::number(c.CustomerCount()));
    EXPECT_TRUE(record(TabCustomers, gridRow(c.CustomerCount() + 1, { u"Last"_s })).recorded);
    EXPECT_EQ(c.CustomerCount(), MaxCustomers);
    // Row MaxCustomers + 1 is the new-entry row of a full table. Keying there is refused, with
    // resetPointer set.
    const RecordOutcome full = record(TabCustomers, gridRow(MaxCustomers + 1, { u"One more"_s }));
    EXPECT_EQ(full.message, u"Maximum number of Customers exceeded."_s);
    EXPECT_TRUE(full.resetPointer);
    EXPECT_EQ(c.CustomerCount(), MaxCustomers);
    // A rename is still taken.
    EXPECT_TRUE(record(TabCustomers, gridRow(1, { u"Acme Supply Co."_s })).recorded);

    while (c.VendorCount() < MaxVendors)
        addVendor(u"Vendor "_s + QString::number(c.VendorCount()));
    EXPECT_EQ(vendor(MaxVendors + 1, u"New"_s).message, u"Maximum number of vendors exceeded."_s);
}

TEST_F(PartiesFixture, RenameFollowsTheLinesOnThePayableAccountOnly)
{
    addJournalLine(u"5100"_s, QString(), 5000);
    addJournalLine(u"2100"_s, u"ACME supply"_s, -5000); // the vendor's line, another case
    addJournalLine(u"1200"_s, u"Acme Supply"_s, 800); // the customer of the same name
    addJournalLine(u"2100"_s, u"Zenith Paper"_s, -100);
    run.JournalReload = 0;
    const RecordOutcome o = vendor(1, u"Acme Office Supply"_s);
    EXPECT_TRUE(o.recorded);
    EXPECT_FALSE(o.added);
    EXPECT_EQ(c.JournalLineCount(), 4);
    EXPECT_EQ(c.JournalLines[2].Name.trimmed(), u"Acme Office Supply"_s);
    EXPECT_EQ(c.JournalLines[3].Name.trimmed(), u"Acme Supply"_s);
    EXPECT_EQ(c.JournalLines[4].Name.trimmed(), u"Zenith Paper"_s);
    // JournalReload goes to -1 when a rename changes journal lines.
    EXPECT_EQ(run.JournalReload, -1);
    EXPECT_EQ(run.DataChanged, -1);

    // The customer's rename takes its receivable line and leaves the vendor's.
    ASSERT_TRUE(record(TabCustomers, gridRow(1, { u"Acme Stores"_s })).recorded);
    // The receivable line follows the customer's rename, and the payable line keeps the vendor's
    // new name.
    EXPECT_EQ(c.JournalLines[3].Name.trimmed(), u"Acme Stores"_s);
    EXPECT_EQ(c.JournalLines[2].Name.trimmed(), u"Acme Office Supply"_s);
}

TEST_F(PartiesFixture, RenameResortsAndKeepsBalancesAndCodes)
{
    c.Vendors[1].Code = u"V01"_s;
    c.Vendors[2].Code = u"V02"_s;
    c.Vendors[1].Balance = Money::fromUnits(-7);
    // "Yellow Pages" still sorts before "Zenith Paper", so the renamed vendor stays at index 1.
    ASSERT_TRUE(vendor(1, u"Yellow Pages"_s).recorded);
    EXPECT_EQ(c.Vendors[1].Name.trimmed(), u"Yellow Pages"_s);
    // The balance stays with the renamed vendor.
    EXPECT_EQ(c.Vendors[1].Balance, Money::fromUnits(-7));
    EXPECT_EQ(c.Vendors[2].Name.trimmed(), u"Zenith Paper"_s);
    EXPECT_EQ(c.Vendors[1].Code.trimmed(), u"V01"_s); // codes stay in their places
    // Renaming in letter case only is the same vendor.
    EXPECT_TRUE(vendor(1, u"YELLOW PAGES"_s).recorded);
}

TEST_F(PartiesFixture, RenameOfANamelessVendorLeavesLinesWithoutAParty)
{
    c.Vendors[1].Name = QString();
    // The payable line has no name, like the vendor before its rename.
    addJournalLine(u"2100"_s, QString(), -300);
    ASSERT_TRUE(vendor(1, u"Acme Supply"_s).recorded);
    // A blank name is not matched to the blank vendor, so the line stays without a party.
    EXPECT_TRUE(c.JournalLines[1].Name.isBlank());
}

TEST_F(PartiesFixture, NameTakenLooksPastTheRecordItself)
{
    // The match ignores letter case and surrounding blanks. A fourth argument leaves that record
    // out, so a record never collides with itself. Vendors and customers are checked separately.
    EXPECT_TRUE(partyNameTaken(c, TabVendors, u" acme SUPPLY"_s));
    EXPECT_FALSE(partyNameTaken(c, TabVendors, u"Acme Supply"_s, 1));
    EXPECT_FALSE(partyNameTaken(c, TabCustomers, u"Zenith Paper"_s));
}

} // namespace
} // namespace corvana::testing
