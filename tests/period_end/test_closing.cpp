// Closing entries for each form of organisation, with departments, the
// partners' shares and their rounding cent, the refusals and the changes that
// stand whatever the user does with the Posting Summary.
#include "PeriodEndFixture.h"

#include "shell/periodend/ClosingEntries.h"

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

// Reference the closing summary carries and each posted journal line keeps. In the refusal case
// further down, a line whose reference lacks the final dot does not count as an earlier closing.
const QString Ref = u"Clo.Ent."_s;

// Works on the company data c and run state from CompanyFixture. Cases that need a fresh company
// assign a new CompanyData and call SetUp again, so every setting made here must be repeatable on
// an empty company.
struct PeriodEndClosing : CompanyFixture {
    void SetUp() override
    {
        defaultRanges();
        // The summary date, and the stored journal date 20081231, come from this run date unless a
        // later journal line moves it forward.
        c.RunDate = u"12/31/08"_s;
        // One department by default; only the two-department case raises it.
        c.Setup.DepartmentCount = 1;
    }
    // The sole proprietorship of the textbook example.
    void soleProprietorship(
        const char* revenue = "-5000", const char* expense = "3000", const char* summaryBalance = "0")
    {
        // Balances follow the sign rule used throughout: debits positive, credits negative, so
        // -10000 is a credit balance on capital. With the defaults the six balances sum to 0
        // (11000 - 10000 + 1000 + 0 - 5000 + 3000).
        c.Setup.OrganizationCode = SoleProprietorship;
        addAccount(u"1100"_s, u"Cash"_s, "11000");
        addAccount(u"3100"_s, u"Owner, Capital"_s, "-10000");
        addAccount(u"3200"_s, u"Owner, Drawing"_s, "1000");
        addAccount(u"3300"_s, u"Income Summary"_s, summaryBalance);
        addAccount(u"4100"_s, u"Sales"_s, revenue);
        addAccount(u"6100"_s, u"Rent Expense"_s, expense);
        // Capital, drawing and income summary are named through Required Accounts. A blank number
        // is refused by closingRefusal, and a number missing from the chart is refused by
        // generation, as the refusal case shows.
        setRequired(RaCapital, u"3100"_s);
        setRequired(RaDrawing, u"3200"_s);
        setRequired(RaIncomeSummary, u"3300"_s);
    }
    // Requires an empty pre-question refusal before generating, so a badly built company fails
    // here rather than in a row comparison.
    PeriodEndResult generate()
    {
        EXPECT_TRUE(closingRefusal(c).isEmpty());
        return generateClosingEntries(c, run);
    }
    // After posting, the temporary accounts are 0 and equity holds the result.
    void expectClosed()
    {
        for (int a = 1; a <= c.AccountCount(); ++a) {
            const Account& account = c.Accounts[a];
            // Compares numbers as text, so "10000" sorts below "4000" (first character '1' before
            // '4') and counts as permanent; only numbers at or above "4000" as text are taken as
            // revenue or expense.
            const bool temporary = account.Number.trimmed() >= u"4000"_s;
            // Summary accounts are found by title prefix. "Income Summary--General" is covered,
            // but the departmental "Inc. Sum.--Dept." accounts are not, and that case checks them
            // by number instead.
            const bool summary = account.Title.trimmed().toUpper().startsWith(u"INCOME SUMMARY"_s);
            if (temporary || summary) {
                // The account number goes into the failure message, so a failing loop pass names
                // its account.
                EXPECT_EQ(account.Balance, Money()) << account.Number.trimmed().toStdString();
            }
        }
    }
};

} // namespace

// Four entries of two rows each: revenue 5000 into the summary, the summary into the 3000 of
// expense, net income 5000 - 3000 = 2000 into capital, and the 1000 drawing into capital. Closing
// rows pad the account to six characters, debits use title25 and credits credit25.
TEST_F(PeriodEndClosing, SoleProprietorshipFourEntries)
{
    soleProprietorship();
    const PeriodEndResult result = generate();
    ASSERT_TRUE(result.ShowSummary);
    EXPECT_TRUE(result.Message.isEmpty());
    EXPECT_EQ(result.Summary.Caption, u"Closing Entries"_s);
    EXPECT_EQ(result.Summary.Reference, Ref);
    EXPECT_EQ(result.Summary.Date, u"12/31/08"_s);
    EXPECT_ROWS(result.Summary.Rows, debitRow(u"4100  "_s, title25(u"Sales"_s), "5000"),
        creditRow(u"3300  "_s, credit25(u"Income Summary"_s), "5000"),
        debitRow(u"3300  "_s, title25(u"Income Summary"_s), "3000"),
        creditRow(u"6100  "_s, credit25(u"Rent Expense"_s), "3000"),
        debitRow(u"3300  "_s, title25(u"Income Summary"_s), "2000"),
        creditRow(u"3100  "_s, credit25(u"Owner, Capital"_s), "2000"),
        debitRow(u"3100  "_s, title25(u"Owner, Capital"_s), "1000"),
        creditRow(u"3200  "_s, credit25(u"Owner, Drawing"_s), "1000"));

    // EntriesStored counts the four debit/credit groups; LinesLeftOver 0 means no row stayed
    // unposted.
    const PostOutcome outcome = post(result.Summary);
    EXPECT_EQ(outcome.EntriesStored, 4);
    EXPECT_EQ(outcome.LinesLeftOver, 0);
    expectClosed();
    // Capital -10000 less the 2000 of income plus the 1000 of drawing gives -11000.
    EXPECT_EQ(balance(u"3100"_s), money("-11000"));
    EXPECT_EQ(balance(u"3200"_s), Money());
    EXPECT_EQ(c.JournalLines[1].Reference.str(), Ref);
    // The slash date 12/31/08 is stored in year-month-day form.
    EXPECT_EQ(c.JournalLines[1].Date.str(), u"20081231"_s);
    // Posted closing entries refuse a second run.
    EXPECT_TRUE(closingRefusal(c).startsWith(u"Closing has already been performed.  If you have made"_s));
}

// With no expense, the expense entry keeps a blank credit row of 0 so later rows stay in place,
// and the summary closes the whole 5000. Posting stores 3 entries, the blank row forming none.
TEST_F(PeriodEndClosing, NoExpensesLeavesTheReservedRowEmpty)
{
    soleProprietorship("-5000", "0");
    const PeriodEndResult result = generate();
    EXPECT_ROWS(result.Summary.Rows, debitRow(u"4100  "_s, title25(u"Sales"_s), "5000"),
        creditRow(u"3300  "_s, credit25(u"Income Summary"_s), "5000"), creditRow(QString(), QString(), "0"),
        debitRow(u"3300  "_s, title25(u"Income Summary"_s), "5000"),
        creditRow(u"3100  "_s, credit25(u"Owner, Capital"_s), "5000"),
        debitRow(u"3100  "_s, title25(u"Owner, Capital"_s), "1000"),
        creditRow(u"3200  "_s, credit25(u"Owner, Drawing"_s), "1000"));
    EXPECT_EQ(post(result.Summary).EntriesStored, 3);
    expectClosed();
    // -10000 - 5000 + 1000 = -14000.
    EXPECT_EQ(balance(u"3100"_s), money("-14000"));
}

// Revenue and expense of 3000 each leave a zero net, yet the summary-to-capital pair is still
// written, as credits of 0 on both rows.
TEST_F(PeriodEndClosing, BreakEvenStillMakesZeroLines)
{
    soleProprietorship("-3000", "3000");
    const PeriodEndResult result = generate();
    ASSERT_EQ(result.Summary.Rows.size(), 8);
    // Posting gives 5 entries: revenue, expense, the two zero lines, and drawing.
    EXPECT_EQ(result.Summary.Rows[4], creditRow(u"3300  "_s, credit25(u"Income Summary"_s), "0"));
    EXPECT_EQ(result.Summary.Rows[5], creditRow(u"3100  "_s, credit25(u"Owner, Capital"_s), "0"));
    // Each zero line is an entry of its own.
    EXPECT_EQ(post(result.Summary).EntriesStored, 5);
    expectClosed();
}

// The summary's own 500 debit balance is netted in once: 5000 - 3000 - 500 = 1500 goes to capital,
// which ends at -10000 - 1500 + 1000 = -10500.
TEST_F(PeriodEndClosing, IncomeSummaryWithItsOwnBalanceIsCountedOnce)
{
    soleProprietorship("-5000", "3000", "500");
    const PeriodEndResult result = generate();
    ASSERT_EQ(result.Summary.Rows.size(), 8);
    EXPECT_EQ(result.Summary.Rows[4], debitRow(u"3300  "_s, title25(u"Income Summary"_s), "1500"));
    EXPECT_EQ(result.Summary.Rows[5], creditRow(u"3100  "_s, credit25(u"Owner, Capital"_s), "1500"));
    post(result.Summary);
    expectClosed();
    EXPECT_EQ(balance(u"3100"_s), money("-10500"));
}

// Amounts finer than a cent pass through unrounded: 5000.005 less 3000.0049 leaves 2000.0001 for
// capital. After posting, every temporary balance is exactly 0 and capital is -11000.0001.
TEST_F(PeriodEndClosing, BalancesInTenthsOfACentCloseToZero)
{
    soleProprietorship("-5000.005", "3000.0049");
    const PeriodEndResult result = generate();
    ASSERT_EQ(result.Summary.Rows.size(), 8);
    EXPECT_EQ(result.Summary.Rows[0], debitRow(u"4100  "_s, title25(u"Sales"_s), "5000.005"));
    EXPECT_EQ(result.Summary.Rows[4], debitRow(u"3300  "_s, title25(u"Income Summary"_s), "2000.0001"));
    const PostOutcome outcome = post(result.Summary);
    EXPECT_EQ(outcome.EntriesStored, 4);
    EXPECT_EQ(outcome.LinesLeftOver, 0);
    expectClosed();
    EXPECT_EQ(balance(u"3100"_s), money("-11000.0001"));
}

// A zero-balance expense gets no rows. "10000" is skipped because it sorts below "4000" as text,
// so the count stays at the eight rows of the plain example.
TEST_F(PeriodEndClosing, ZeroBalancesAndLongNumbersAreNotClosed)
{
    soleProprietorship();
    addAccount(u"6200"_s, u"Insurance Expense"_s, "0");
    // Sorts below "4000" as text, so it is no temporary account.
    addAccount(u"10000"_s, u"Odd Asset"_s, "250");
    const PeriodEndResult result = generate();
    for (const PostingRow& row : result.Summary.Rows) {
        EXPECT_NE(row.Account.trimmed(), u"6200"_s);
        EXPECT_NE(row.Account.trimmed(), u"10000"_s);
    }
    EXPECT_EQ(result.Summary.Rows.size(), 8);
}

// For a corporation net income goes to the capital account, here Retained Earnings: 9000.55 -
// (4000.10 + 1000.20) = 4000.25. Both expenses share one summary debit of 5000.30. The 2500 of
// dividends is closed, and the zero stock dividends still give a pair of zero credit rows.
// Retained earnings end at -20000 - 4000.25 + 2500 = -21500.25.
TEST_F(PeriodEndClosing, CorporationClosesDividendsAndStockDividends)
{
    c.Setup.OrganizationCode = Corporation;
    addAccount(u"3100"_s, u"Retained Earnings"_s, "-20000");
    addAccount(u"3200"_s, u"Dividends"_s, "2500");
    addAccount(u"3250"_s, u"Stock Dividends"_s, "0");
    addAccount(u"3300"_s, u"Income Summary"_s);
    addAccount(u"4100"_s, u"Sales"_s, "-9000.55");
    addAccount(u"5100"_s, u"Cost of Goods Sold"_s, "4000.10");
    addAccount(u"6100"_s, u"Wages Expense"_s, "1000.20");
    setRequired(RaCapital, u"3100"_s);
    setRequired(RaDrawing, u"3200"_s);
    setRequired(RaStockDividends, u"3250"_s);
    setRequired(RaIncomeSummary, u"3300"_s);
    const PeriodEndResult result = generate();
    EXPECT_ROWS(result.Summary.Rows, debitRow(u"4100  "_s, title25(u"Sales"_s), "9000.55"),
        creditRow(u"3300  "_s, credit25(u"Income Summary"_s), "9000.55"),
        debitRow(u"3300  "_s, title25(u"Income Summary"_s), "5000.30"),
        creditRow(u"5100  "_s, credit25(u"Cost of Goods Sold"_s), "4000.10"),
        creditRow(u"6100  "_s, credit25(u"Wages Expense"_s), "1000.20"),
        debitRow(u"3300  "_s, title25(u"Income Summary"_s), "4000.25"),
        creditRow(u"3100  "_s, credit25(u"Retained Earnings"_s), "4000.25"),
        debitRow(u"3100  "_s, title25(u"Retained Earnings"_s), "2500"),
        creditRow(u"3200  "_s, credit25(u"Dividends"_s), "2500"),
        creditRow(u"3100  "_s, credit25(u"Retained Earnings"_s), "0"),
        creditRow(u"3250  "_s, credit25(u"Stock Dividends"_s), "0"));
    post(result.Summary);
    expectClosed();
    EXPECT_EQ(balance(u"3100"_s), money("-21500.25"));
}

// Equal partners split the result three ways: 1000 / 3 gives 333.33 each, and the leftover cent
// goes to the second of the three (333.34). Each case expects 14 rows: 2 for revenue, 2 for
// expense, 4 for the split and 2 for each partner's drawing.
TEST_F(PeriodEndClosing, PartnersShareTheResultWithTheRoundingCentOnTheNextToLast)
{
    struct Case {
        const char* name;
        const char* revenue;
        const char* expense;
        bool income;
    };
    for (const Case& k :
        { Case { "net income", "-3000", "2000", true }, Case { "net loss", "-1000", "2000", false } }) {
        SCOPED_TRACE(k.name);
        // A fresh company and a rerun SetUp keep the second case from seeing the first case's
        // accounts or posted lines.
        c = CompanyData();
        SetUp();
        // Only the income summary is set in Required Accounts; the partners' capital and drawing
        // accounts come from the chart itself.
        c.Setup.OrganizationCode = PartnershipEqual;
        addAccount(u"3100"_s, u"Adams, Capital"_s, "-5000");
        addAccount(u"3110"_s, u"Adams, Drawing"_s, "100");
        addAccount(u"3200"_s, u"Baker, Capital"_s, "-5000");
        addAccount(u"3210"_s, u"Baker, Drawing"_s, "0");
        addAccount(u"3300"_s, u"Clark, Capital"_s, "-5000");
        addAccount(u"3310"_s, u"Clark, Drawing"_s, "300");
        addAccount(u"3400"_s, u"Income Summary"_s);
        addAccount(u"4100"_s, u"Fees Earned"_s, k.revenue);
        addAccount(u"6100"_s, u"Rent Expense"_s, k.expense);
        setRequired(RaIncomeSummary, u"3400"_s);
        const PeriodEndResult result = generate();
        const QList<PostingRow>& rows = result.Summary.Rows;
        ASSERT_EQ(rows.size(), 14);
        if (k.income) {
            EXPECT_EQ(rows[4], debitRow(u"3400  "_s, title25(u"Income Summary"_s), "1000"));
            EXPECT_EQ(rows[5], creditRow(u"3100  "_s, credit25(u"Adams, Capital"_s), "333.33"));
            EXPECT_EQ(rows[6], creditRow(u"3200  "_s, credit25(u"Baker, Capital"_s), "333.34"));
            EXPECT_EQ(rows[7], creditRow(u"3300  "_s, credit25(u"Clark, Capital"_s), "333.33"));
        } else {
            // On a net loss the summary is credited and each capital debited, with the same split
            // and the same odd cent.
            EXPECT_EQ(rows[4], creditRow(u"3400  "_s, credit25(u"Income Summary"_s), "1000"));
            EXPECT_EQ(rows[5], debitRow(u"3100  "_s, title25(u"Adams, Capital"_s), "333.33"));
            EXPECT_EQ(rows[6], debitRow(u"3200  "_s, title25(u"Baker, Capital"_s), "333.34"));
            EXPECT_EQ(rows[7], debitRow(u"3300  "_s, title25(u"Clark, Capital"_s), "333.33"));
        }
        // Each partner's drawing, also a zero one.
        EXPECT_EQ(rows[8], debitRow(u"3100  "_s, title25(u"Adams, Capital"_s), "100"));
        EXPECT_EQ(rows[9], creditRow(u"3110  "_s, credit25(u"Adams, Drawing"_s), "100"));
        EXPECT_EQ(rows[10], creditRow(u"3200  "_s, credit25(u"Baker, Capital"_s), "0"));
        EXPECT_EQ(rows[11], creditRow(u"3210  "_s, credit25(u"Baker, Drawing"_s), "0"));
        const PostOutcome outcome = post(result.Summary);
        EXPECT_EQ(outcome.LinesLeftOver, 0);
        expectClosed();
        const Money capitals = balance(u"3100"_s) + balance(u"3200"_s) + balance(u"3300"_s);
        // The capitals sum to -15000 - 1000 + 100 + 0 + 300 = -15600 with income, and -15000 +
        // 1000 + 400 = -13600 with the loss.
        EXPECT_EQ(capitals, k.income ? money("-15600") : money("-13600"));
        EXPECT_EQ(balance(u"3310"_s), Money());
    }
}

// Each capital is paired with a drawing whose title starts with the same three letters, taking the
// later account: Adams 3100 with 3300 and Baker 3200 with 3400, though another partner's accounts
// lie between. Rows 6 to 9 are those two drawing pairs.
TEST_F(PeriodEndClosing, PartnerDrawingIsTheLaterAccountWithTheSameThreeLetters)
{
    c.Setup.OrganizationCode = PartnershipEqual;
    addAccount(u"3100"_s, u"Adams, Capital"_s, "-100");
    addAccount(u"3200"_s, u"Baker, Capital"_s, "-100");
    addAccount(u"3300"_s, u"Adams, Drawing"_s, "10");
    addAccount(u"3400"_s, u"Baker, Drawing"_s, "20");
    addAccount(u"3500"_s, u"Income Summary"_s);
    addAccount(u"4100"_s, u"Fees"_s, "-100");
    const PeriodEndResult result = generate();
    const QList<PostingRow>& rows = result.Summary.Rows;
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[6].Account.trimmed() + rows[7].Account.trimmed(), u"31003300"_s);
    EXPECT_EQ(rows[7].Credit, money("10"));
    EXPECT_EQ(rows[8].Account.trimmed() + rows[9].Account.trimmed(), u"32003400"_s);
    EXPECT_EQ(rows[9].Credit, money("20"));
}

// Baker has a drawing but no capital account. Posting leaves lines over and reports
// UnbalancedRemainderMessage, while revenue is cleared and Adams' capital ends at zero.
TEST_F(PeriodEndClosing, PartnersWithoutMatchingAccountsLeaveAnUnbalancedRemainder)
{
    c.Setup.OrganizationCode = PartnershipEqual;
    addAccount(u"3100"_s, u"Adams, Capital"_s);
    addAccount(u"3110"_s, u"Adams, Drawing"_s);
    addAccount(u"3210"_s, u"Baker, Drawing"_s);
    addAccount(u"3400"_s, u"Income Summary"_s);
    addAccount(u"4100"_s, u"Fees"_s, "-1000");
    const PeriodEndResult result = generate();
    const PostOutcome outcome = post(result.Summary);
    EXPECT_GT(outcome.LinesLeftOver, 0);
    EXPECT_EQ(outcome.Message, UnbalancedRemainderMessage);
    EXPECT_EQ(balance(u"4100"_s), Money());
    EXPECT_EQ(balance(u"3100"_s), Money());
}

// An unequal partnership only closes revenue and expense into the summary, with no split and no
// drawing rows. The summary keeps the net 1000 - 400 = 600 as -600, and Adams' drawing is
// untouched.
TEST_F(PeriodEndClosing, UnequalPartnershipOnlyClosesIntoTheIncomeSummary)
{
    c.Setup.OrganizationCode = PartnershipUnequal;
    addAccount(u"3100"_s, u"Adams, Capital"_s);
    addAccount(u"3110"_s, u"Adams, Drawing"_s, "50");
    addAccount(u"3400"_s, u"Income Summary"_s);
    addAccount(u"4100"_s, u"Fees"_s, "-1000");
    addAccount(u"6100"_s, u"Rent"_s, "400");
    const PeriodEndResult result = generate();
    EXPECT_ROWS(result.Summary.Rows, debitRow(u"4100  "_s, title25(u"Fees"_s), "1000"),
        creditRow(u"3400  "_s, credit25(u"Income Summary"_s), "1000"),
        debitRow(u"3400  "_s, title25(u"Income Summary"_s), "400"), creditRow(u"6100  "_s, credit25(u"Rent"_s), "400"));
    post(result.Summary);
    EXPECT_EQ(balance(u"3400"_s), money("-600"));
}

// With two departments, revenue from both goes into the general summary found by its title. The
// departmental summaries are then emptied into it: Dept. 2's 100 credit is debited and Dept. 1's
// 400 debit credited, with the 300 difference on the general one. Net 5000 - 3000 - 400 + 100 =
// 1700 goes to capital, ending at -2700. The zero drawing gives no rows.
TEST_F(PeriodEndClosing, TwoDepartmentsMoveTheirSummariesIntoTheLastOne)
{
    c.Setup.OrganizationCode = SoleProprietorship;
    c.Setup.DepartmentCount = 2;
    addAccount(u"3100"_s, u"Owner, Capital"_s, "-1000");
    addAccount(u"3200"_s, u"Owner, Drawing"_s, "0");
    addAccount(u"3300"_s, u"Inc. Sum.--Dept. 1"_s, "400");
    addAccount(u"3310"_s, u"Inc. Sum.--Dept. 2"_s, "-100");
    addAccount(u"3320"_s, u"Income Summary--General"_s);
    addAccount(u"4100"_s, u"Sales--Dept. 1"_s, "-3000");
    addAccount(u"4200"_s, u"Sales--Dept. 2"_s, "-2000");
    addAccount(u"6100"_s, u"Expenses"_s, "3000");
    setRequired(RaCapital, u"3100"_s);
    setRequired(RaDrawing, u"3200"_s);
    setRequired(RaIncomeSummary, u"3300"_s);
    setRequired(RaIncomeSummary2, u"3310"_s);
    const PeriodEndResult result = generate();
    EXPECT_ROWS(result.Summary.Rows, debitRow(u"4100  "_s, title25(u"Sales--Dept. 1"_s), "3000"),
        debitRow(u"4200  "_s, title25(u"Sales--Dept. 2"_s), "2000"),
        creditRow(u"3320  "_s, credit25(u"Income Summary--General"_s), "5000"),
        debitRow(u"3320  "_s, title25(u"Income Summary--General"_s), "3000"),
        creditRow(u"6100  "_s, credit25(u"Expenses"_s), "3000"),
        debitRow(u"3310  "_s, title25(u"Inc. Sum.--Dept. 2"_s), "100"),
        debitRow(u"3320  "_s, title25(u"Income Summary--General"_s), "300"),
        creditRow(u"3300  "_s, credit25(u"Inc. Sum.--Dept. 1"_s), "400"),
        debitRow(u"3320  "_s, title25(u"Income Summary--General"_s), "1700"),
        creditRow(u"3100  "_s, credit25(u"Owner, Capital"_s), "1700"));
    // Four entries: revenue (three rows), expense, the departmental transfer and capital.
    EXPECT_EQ(post(result.Summary).EntriesStored, 4);
    expectClosed();
    EXPECT_EQ(balance(u"3300"_s), Money());
    EXPECT_EQ(balance(u"3310"_s), Money());
    EXPECT_EQ(balance(u"3100"_s), money("-2700"));
}

// A journal line dated after the run date moves the closing date to it, and the run date and
// stored closing date follow. Dates are written with the run's separator, here a dot.
TEST_F(PeriodEndClosing, DatedByTheLastJournalLineWhenItIsLater)
{
    run.DateSeparator = u"."_s;
    c.RunDate = u"12.31.08"_s;
    soleProprietorship();
    addJournalLine(u"20090105"_s, u"R1"_s, u"1100"_s, "0");
    const PeriodEndResult result = generate();
    EXPECT_EQ(result.Summary.Date, u"01.05.09"_s);
    EXPECT_EQ(c.RunDate, u"01.05.09"_s);
    EXPECT_EQ(c.ClosingDate, u"01.05.09"_s);
}

// Generation alone, before any posting, does the following. It marks the data changed (-1) and
// saves balances as PreClosingBalance. It clears the inventory item's sold quantity, sales amount
// and opening quantity, but keeps the on-hand count. It sets the closing date to the run date.
TEST_F(PeriodEndClosing, ChangesThatStandWithoutPosting)
{
    soleProprietorship();
    c.InventoryItems.setCount(1);
    c.InventoryItems[1].QuantitySold = 7;
    c.InventoryItems[1].SalesAmount = money("70");
    c.InventoryItems[1].OpeningQuantity = money("3");
    c.InventoryItems[1].OnHand = 4;
    generate();
    EXPECT_EQ(run.DataChanged, -1);
    EXPECT_EQ(c.Accounts[FindAccount(c, u"4100"_s)].PreClosingBalance, money("-5000"));
    EXPECT_EQ(c.Accounts[FindAccount(c, u"3200"_s)].PreClosingBalance, money("1000"));
    EXPECT_EQ(c.InventoryItems[1].QuantitySold, 0);
    EXPECT_EQ(c.InventoryItems[1].SalesAmount, Money());
    EXPECT_EQ(c.InventoryItems[1].OpeningQuantity, Money());
    EXPECT_EQ(c.InventoryItems[1].OnHand, 4);
    EXPECT_EQ(c.ClosingDate, u"12/31/08"_s);
    // Not posted: a second run is allowed and gives the same lines.
    EXPECT_TRUE(closingRefusal(c).isEmpty());
    EXPECT_EQ(generateClosingEntries(c, run).Summary.Rows.size(), 8);
}

// Refusals come in two groups. Those from closingRefusal, before the user is asked, change
// nothing. Those returned by generateClosingEntries can come after the closing date and
// pre-closing balances are already set.
TEST_F(PeriodEndClosing, RefusalsAndWhatTheyLeaveChanged)
{
    const QString insufficient = u"Insufficient data to complete closing.  The problem could be an incomplete "
                                 "chart of accounts or incomplete Required Accounts setup."_s;
    const QString noGeneral = u"To generate closing entries for a departmentalized business, in addition to the "
                              "departmentalized income summary accounts, you must also have an account titled "
                              "'Income Summary' in your chart of accounts.  Closing aborted."_s;

    // Before the question: nothing changes.
    soleProprietorship();
    // A blank capital number is refused first.
    setRequired(RaCapital, u"  "_s);
    EXPECT_EQ(closingRefusal(c), u"Capital account number missing from Required Accounts window."_s);
    setRequired(RaCapital, u"3100"_s);
    // Any journal line carrying the closing reference counts as an earlier closing, even a zero
    // line.
    addJournalLine(u"20081231"_s, u"Clo.Ent."_s, u"1100"_s, "0");
    EXPECT_EQ(closingRefusal(c),
        u"Closing has already been performed.  If you have made corrections to the previous year's data and "
        "wish to close again, go to the General Journal and delete the previously generated closing "
        "entries."_s);
    // Without the final dot the reference no longer matches, so closing is allowed again.
    c.JournalLines[1].Reference = u"Clo.Ent"_s;
    EXPECT_TRUE(closingRefusal(c).isEmpty());

    // After the question.
    setRequired(RaDrawing, u"3999"_s);
    // The closing date is blanked so the case can see generation fill it even while refusing.
    c.ClosingDate = u"  /  /  "_s;
    // Drawing 3999 is not in the chart. Generation refuses with the insufficient-data warning, yet
    // the closing date and the revenue's pre-closing balance are already set.
    PeriodEndResult result = generateClosingEntries(c, run);
    EXPECT_FALSE(result.ShowSummary);
    EXPECT_EQ(result.Message, insufficient);
    EXPECT_EQ(result.Icon, MsgIcon::Warning);
    EXPECT_EQ(c.ClosingDate, u"12/31/08"_s);
    EXPECT_EQ(c.Accounts[FindAccount(c, u"4100"_s)].PreClosingBalance, money("-5000"));

    setRequired(RaDrawing, u"3200"_s);
    // With no account titled Income Summary the departmental message appears even with one
    // department, and no summary is shown.
    c.Accounts[FindAccount(c, u"3300"_s)].Title = u"Summary of Income"_s;
    result = generateClosingEntries(c, run);
    EXPECT_EQ(result.Message, noGeneral);
    EXPECT_FALSE(result.ShowSummary);

    // Fresh company: an equal partnership with a capital account but no drawing account.
    c = CompanyData();
    SetUp();
    c.Setup.OrganizationCode = PartnershipEqual;
    addAccount(u"3100"_s, u"Adams, Capital"_s);
    addAccount(u"4100"_s, u"Fees"_s, "-10");
    c.ClosingDate = u"  /  /  "_s;
    // DataChanged is cleared so the case can see this refusal set it again.
    run.DataChanged = 0;
    result = generateClosingEntries(c, run);
    EXPECT_EQ(result.Message, u"No partner drawing accounts could be found.  Closing aborted."_s);
    // This refusal marks the data changed but leaves the closing date blank and account 2, the
    // fees account, without a pre-closing balance.
    EXPECT_EQ(run.DataChanged, -1);
    EXPECT_EQ(c.ClosingDate, u"  /  /  "_s);
    EXPECT_EQ(c.Accounts[2].PreClosingBalance, Money());
}

// With no temporary balance and no drawing there is nothing to close: no summary, a plain message
// and an unchanged run date. The inventory's sold quantity has still been cleared to 0.
TEST_F(PeriodEndClosing, NothingToClose)
{
    soleProprietorship("0", "0");
    c.Accounts[FindAccount(c, u"3200"_s)].Balance = Money();
    c.InventoryItems.setCount(1);
    c.InventoryItems[1].QuantitySold = 2;
    const PeriodEndResult result = generate();
    EXPECT_FALSE(result.ShowSummary);
    EXPECT_EQ(result.Message, u"Nothing to close!"_s);
    EXPECT_EQ(result.Icon, MsgIcon::None);
    EXPECT_EQ(c.InventoryItems[1].QuantitySold, 0);
    EXPECT_EQ(c.RunDate, u"12/31/08"_s);
}
