// Default special journals from the chart, the required accounts and the set-up.
#include "data/AppState.h"
#include "data/Defaults.h"
#include "data/SpecialJournals.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{
struct JournalsFixture : ::testing::Test {
    std::unique_ptr<AppState> state = makeAppState();
    // These references are initialised in declaration order, after state, so they must stay below
    // it; moving them above state would bind them through a null pointer.
    CompanyData& c = state->company;
    RunState& run = state->run;
    CompanySetup& s = c.Setup;

    // Every test starts from a new AppState, and the default class ranges are set before any
    // account is added, so the class-based searches in BuildDefaultSpecialJournals have ranges to
    // work with.
    JournalsFixture() { SetDefaultClassRanges(c); }

    // Appends an account with only a number and a title, so its balances and department keep their
    // defaults; rows are numbered from 1 in call order.
    void account(const QString& number, const QString& title)
    {
        Account& a = *c.Accounts.append();
        a.Number = number;
        a.Title = title;
    }
    // Posts a bare journal line with just a journal code and an account, which is all the
    // general-column check in these tests reads.
    void line(int journal, const QString& account)
    {
        JournalLine& l = *c.JournalLines.append();
        l.Journal = static_cast<Integer>(journal);
        l.AccountNumber = account;
    }
    // A merchandising chart with the usual accounts.
    void merchandisingChart()
    {
        account(u"1100"_s, u"Cash"_s);
        account(u"1200"_s, u"Accounts Receivable"_s);
        account(u"1300"_s, u"Merchandise Inventory"_s);
        account(u"2100"_s, u"Accounts Payable"_s);
        account(u"2150"_s, u"Sales Tax Payable"_s);
        account(u"3100"_s, u"Capital"_s);
        account(u"4100"_s, u"Sales"_s);
        account(u"5100"_s, u"Purchases"_s);
        account(u"5500"_s, u"Cost of Merchandise Sold"_s);
        account(u"6100"_s, u"Advertising Expense"_s);
        s.RequiredAccounts[RaCash] = u"1100"_s;
        s.RequiredAccounts[RaAccountsReceivable] = u"1200"_s;
        s.RequiredAccounts[RaMerchandiseInventory] = u"1300"_s;
        s.RequiredAccounts[RaAccountsPayable] = u"2100"_s;
    }
    // Journals are indexed from 0 (0 is the general journal, then 1 purchases, 2 cash payments, 3
    // sales, 4 cash receipts), while columns are indexed from 1.
    const SpecialColumn& col(int journal, int k) const { return s.SpecialJournals[journal].Columns[k]; }
};

// Side is 1 for a debit column and -1 for a credit column, matching the Heading2 texts in these
// tests.
void expectColumn(const SpecialColumn& column, const QString& h1, const QString& h2, const QString& account, int side)
{
    EXPECT_EQ(column.Heading1, h1);
    EXPECT_EQ(column.Heading2, h2);
    EXPECT_EQ(column.AccountNumber, account);
    EXPECT_EQ(column.Side, side);
}
} // namespace

TEST_F(JournalsFixture, MerchandisingDefaults)
{
    merchandisingChart();
    s.BusinessTypeCode = Merchandising;
    BuildDefaultSpecialJournals(c, run);

    const SpecialJournal& purchases = s.SpecialJournals[PurchasesIndex];
    // IncludeGeneralColumns is 0 when the general debit and credit columns are hidden and -1 when
    // they are shown.
    EXPECT_EQ(purchases.IncludeGeneralColumns, 0);
    EXPECT_EQ(purchases.OffsetAccount, u"2100"_s);
    EXPECT_EQ(purchases.OffsetHeading1, u"A.P."_s);
    EXPECT_EQ(purchases.OffsetHeading2, u"Credit"_s);
    EXPECT_EQ(purchases.OffsetSide, -1);
    EXPECT_EQ(purchases.ColumnCount(), 1);
    expectColumn(col(1, 1), u"Purch."_s, u"Debit"_s, u"5100"_s, 1);

    const SpecialJournal& payments = s.SpecialJournals[CashPaymentsIndex];
    EXPECT_EQ(payments.IncludeGeneralColumns, -1);
    EXPECT_EQ(payments.OffsetAccount, u"1100"_s);
    EXPECT_EQ(payments.OffsetSide, -1);
    expectColumn(col(2, 1), u"A.P."_s, u"Debit"_s, u"2100"_s, 1);

    const SpecialJournal& sales = s.SpecialJournals[SalesIndex];
    EXPECT_EQ(sales.IncludeGeneralColumns, 0);
    EXPECT_EQ(sales.OffsetAccount, u"1200"_s);
    EXPECT_EQ(sales.OffsetHeading1, u"A.R."_s);
    EXPECT_EQ(sales.OffsetSide, 1);
    EXPECT_EQ(sales.ColumnCount(), 2);
    expectColumn(col(3, 1), u"Sales"_s, u"Credit"_s, u"4100"_s, -1);
    expectColumn(col(3, 2), u"Sales Tax"_s, u"Credit"_s, u"2150"_s, -1);

    const SpecialJournal& receipts = s.SpecialJournals[CashReceiptsIndex];
    EXPECT_EQ(receipts.OffsetHeading2, u"Debit"_s);
    expectColumn(col(4, 1), u"A.R."_s, u"Credit"_s, u"1200"_s, -1);

    const SpecialJournal& general = s.SpecialJournals[GeneralIndex];
    EXPECT_EQ(general.IncludeGeneralColumns, -1);
    EXPECT_EQ(general.ColumnCount(), 0);
    // The general journal counts no columns, yet column 1 still carries a heading, so stored
    // column text can lie beyond ColumnCount.
    EXPECT_EQ(col(0, 1).Heading1, u"None"_s);
    // A full merchandising chart leaves all four special journals available.
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(run.JournalUnavailable[j], 0) << j;
}

// With the cost-account type, purchases debit inventory instead of purchases and show the general
// columns, and sales gain a cost-of-sales debit and an inventory credit, growing from 2 to 4
// columns.
TEST_F(JournalsFixture, CostAccountTypeAddsInventoryColumns)
{
    merchandisingChart();
    s.BusinessTypeCode = MerchandisingWithCostAccount;
    BuildDefaultSpecialJournals(c, run);
    EXPECT_EQ(s.SpecialJournals[PurchasesIndex].IncludeGeneralColumns, -1);
    expectColumn(col(1, 1), u"Mrch."_s, u"Inv. Dr."_s, u"1300"_s, 1);
    EXPECT_EQ(s.SpecialJournals[SalesIndex].ColumnCount(), 4);
    expectColumn(col(3, 3), u"Cost Mrch"_s, u"Sold Dr."_s, u"5500"_s, 1);
    expectColumn(col(3, 4), u"Mrch."_s, u"Inv. Cr."_s, u"1300"_s, -1);
}

// With no title starting with COST and no inventory account, sales keep only 2 columns, but column
// 3 is still written with headings and an empty account beyond that count.
TEST_F(JournalsFixture, CostAccountTypeWithoutCostAccountLeavesHeadingsBeyondCount)
{
    merchandisingChart();
    c.Accounts[9].Title = u"Freight In"_s; // no title begins with COST now
    s.BusinessTypeCode = MerchandisingWithCostAccount;
    s.RequiredAccounts[RaMerchandiseInventory].clear();
    BuildDefaultSpecialJournals(c, run);
    EXPECT_EQ(s.SpecialJournals[SalesIndex].ColumnCount(), 2);
    EXPECT_EQ(col(3, 3).Heading1, u"Cost Mrch"_s);
    EXPECT_EQ(col(3, 3).Heading2, u"Sold Dr."_s);
    EXPECT_TRUE(col(3, 3).AccountNumber.isEmpty());
    // Purchases stays available with an empty inventory account.
    EXPECT_EQ(run.JournalUnavailable[PurchasesIndex], 0);
    EXPECT_TRUE(col(1, 1).AccountNumber.isEmpty());
}

// The vouchers account is appended after 2100, yet it wins the purchases column.
TEST_F(JournalsFixture, VoucherSystemTakesTheVouchersAccount)
{
    merchandisingChart();
    account(u"2050"_s, u"Vouchers Payable"_s); // appended: the search runs in table order from class 2
    s.AccountingSystemCode = VoucherMonthYear;
    BuildDefaultSpecialJournals(c, run);
    expectColumn(col(1, 1), u"Purch."_s, u"Debit"_s, u"2050"_s, 1);
}

// With no purchases or cost accounts in the chart, the purchases column takes the first expense
// account, 6100, headed by the shortened title "Advertis".
TEST_F(JournalsFixture, DigitSearchFallsBackToTheExpenseClass)
{
    account(u"1100"_s, u"Cash"_s);
    account(u"2100"_s, u"Accounts Payable"_s);
    account(u"6100"_s, u"Advertising Expense"_s);
    account(u"6200"_s, u"Rent Expense"_s);
    s.RequiredAccounts[RaAccountsPayable] = u"2100"_s;
    BuildDefaultSpecialJournals(c, run);
    expectColumn(col(1, 1), u"Advertis"_s, u"Debit"_s, u"6100"_s, 1);
    EXPECT_EQ(run.JournalUnavailable[PurchasesIndex], 0);
    // No receivable account: sales and cash receipts are unavailable.
    EXPECT_EQ(run.JournalUnavailable[SalesIndex], -1);
    EXPECT_EQ(run.JournalUnavailable[CashReceiptsIndex], -1);
    EXPECT_EQ(run.JournalUnavailable[CashPaymentsIndex], 0);
}

// The four cases fix the output: a title of several words yields its first word, cut to eight
// letters when longer ("Advertising" to "Advertis"), while a single word, up to the full
// 25-character width, comes back whole.
TEST_F(JournalsFixture, HeadingFromTitle)
{
    EXPECT_EQ(headingFromTitle(FixedText<25>(u"Sales Returns"_s)), u"Sales"_s);
    EXPECT_EQ(headingFromTitle(FixedText<25>(u"Advertising Expense"_s)), u"Advertis"_s);
    EXPECT_EQ(headingFromTitle(FixedText<25>(u"Revenue"_s)), u"Revenue"_s);
    EXPECT_EQ(headingFromTitle(FixedText<25>(u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s)), u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s);
}

// Without a payable account, purchases and cash payments are marked unavailable, and the purchases
// column is left with no account and side 0 but a heading taken from the renamed 5100 account.
TEST_F(JournalsFixture, UnavailableJournals)
{
    merchandisingChart();
    c.Accounts[8].Title = u"Freight"_s; // no PURCHASES title; 5500 starts with the class-5 digit
    c.Accounts[9].Title = u"Shipping"_s;
    s.RequiredAccounts[RaAccountsPayable].clear();
    BuildDefaultSpecialJournals(c, run);
    EXPECT_EQ(run.JournalUnavailable[PurchasesIndex], -1);
    EXPECT_EQ(run.JournalUnavailable[CashPaymentsIndex], -1);
    EXPECT_TRUE(col(1, 1).AccountNumber.isEmpty());
    EXPECT_EQ(col(1, 1).Side, 0);
    EXPECT_EQ(col(1, 1).Heading1, u"Freight"_s);
}

// Lines posted only to accounts the journal already has columns for keep the general columns
// hidden; one line to any other account turns them on when the journals are built again on the
// same state.
TEST_F(JournalsFixture, PostedLinesOutsideTheColumnsShowGeneralColumns)
{
    merchandisingChart();
    line(JournalPurchases, u"5100"_s);
    line(JournalPurchases, u"2100"_s);
    line(JournalSales, u"4100"_s);
    BuildDefaultSpecialJournals(c, run);
    EXPECT_EQ(s.SpecialJournals[PurchasesIndex].IncludeGeneralColumns, 0);
    EXPECT_EQ(s.SpecialJournals[SalesIndex].IncludeGeneralColumns, 0);

    line(JournalPurchases, u"6100"_s);
    line(JournalSales, u"3100"_s);
    BuildDefaultSpecialJournals(c, run);
    EXPECT_EQ(s.SpecialJournals[PurchasesIndex].IncludeGeneralColumns, -1);
    EXPECT_EQ(s.SpecialJournals[SalesIndex].IncludeGeneralColumns, -1);
}

// An inventory item makes sales show the general columns; departments make both sales and
// purchases show them.
TEST_F(JournalsFixture, InventoryItemsOrDepartmentsShowSalesGeneralColumns)
{
    merchandisingChart();
    c.InventoryItems.setCount(1);
    BuildDefaultSpecialJournals(c, run);
    EXPECT_EQ(s.SpecialJournals[SalesIndex].IncludeGeneralColumns, -1);
    c.InventoryItems.setCount(0);
    s.DepartmentCount = 2;
    BuildDefaultSpecialJournals(c, run);
    EXPECT_EQ(s.SpecialJournals[SalesIndex].IncludeGeneralColumns, -1);
    EXPECT_EQ(s.SpecialJournals[PurchasesIndex].IncludeGeneralColumns, -1);
}

// With an empty chart, a second build clears only the headings, accounts and sides of journals 1
// to 4, up to MaxSpecialColumns; offsets, counts, flags, the general journal's column and the
// unavailable marks all keep the values from the first build.
TEST_F(JournalsFixture, NoAccountsOnlyClearsTheColumns)
{
    merchandisingChart();
    BuildDefaultSpecialJournals(c, run);
    run.JournalUnavailable[SalesIndex] = -1;
    s.SpecialJournals[GeneralIndex].Columns[1].AccountNumber = u"9999"_s;
    c.Accounts.setCount(0);
    BuildDefaultSpecialJournals(c, run);
    for (int j = 1; j <= 4; ++j) {
        for (int k = 1; k <= MaxSpecialColumns; ++k) {
            EXPECT_TRUE(col(j, k).Heading1.isEmpty());
            EXPECT_TRUE(col(j, k).AccountNumber.isEmpty());
            EXPECT_EQ(col(j, k).Side, 0);
        }
    }
    EXPECT_EQ(s.SpecialJournals[PurchasesIndex].OffsetAccount, u"2100"_s);
    EXPECT_EQ(s.SpecialJournals[SalesIndex].ColumnCount(), 2);
    EXPECT_EQ(s.SpecialJournals[CashPaymentsIndex].IncludeGeneralColumns, -1);
    EXPECT_EQ(col(0, 1).AccountNumber, u"9999"_s);
    EXPECT_EQ(run.JournalUnavailable[SalesIndex], -1);
}

// Counts set 1000 past the table sizes must still give the normal merchandising columns, so both
// the account and journal-line searches stop at the table capacity.
TEST_F(JournalsFixture, CountsBeyondTheTablesNeverReadPastThem)
{
    merchandisingChart();
    c.Accounts.setCount(MaxAccounts + 1000);
    c.JournalLines.setCount(MaxJournalLines + 1000);
    BuildDefaultSpecialJournals(c, run);
    expectColumn(col(1, 1), u"Purch."_s, u"Debit"_s, u"5100"_s, 1);
    expectColumn(col(3, 1), u"Sales"_s, u"Credit"_s, u"4100"_s, -1);
}
