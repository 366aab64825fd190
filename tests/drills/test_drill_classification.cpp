// The classification drill's answer key (classes, normal balances, the class
// list) and the grading of answers.
#include "DrillTestCompany.h"
#include "tests/support/CaseTrace.h"
#include "tools/DrillClassification.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::drilltest;
using namespace Qt::StringLiterals;

namespace
{

// Each test gets a fresh AppState. `c` is declared after `state`, so it binds to a company that
// already exists. The constructor then sets the default ranges, so class k covers the text numbers
// k000 to k999.
struct KeyFixture : ::testing::Test {
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    KeyFixture() { setDefaultRanges(c); }
};

// One row of the answer-key table. The balance is in whole units and goes through units(). An
// accountClass of 0 means the number lies in no range. normalBalance is DrillDebit or DrillCredit.
struct KeyCase {
    const char* name;
    QString number;
    QString title;
    int64_t balance;
    int accountClass;
    int normalBalance;
};

TEST_F(KeyFixture, ClassAndNormalBalanceByTheClassRules)
{
    // The rows show the rules the key applies. For assets, liabilities, capital, revenue and cost,
    // a nonzero balance decides the side and a zero balance falls back to the class's usual side.
    // A drawing or dividends title is always debit. Revenue titled with discounts or allowances is
    // debit, and cost titled that way is credit. Expenses, other revenue, other expenses and tax
    // ignore the balance.
    const KeyCase cases[] = {
        { "asset with a debit balance", u"1100"_s, u"Cash"_s, 500, 1, DrillDebit },
        { "asset with a credit balance (accumulated depreciation)", u"1510"_s, u"Accum. Depr.-Equipment"_s, -300, 1,
            DrillCredit },
        { "asset with a zero balance", u"1200"_s, u"Prepaid Insurance"_s, 0, 1, DrillDebit },
        { "liability with a credit balance", u"2100"_s, u"Accounts Payable"_s, -100, 2, DrillCredit },
        { "liability with a debit balance", u"2200"_s, u"Notes Payable"_s, 40, 2, DrillDebit },
        { "capital with a credit balance", u"3100"_s, u"J. Smith, Capital"_s, -900, 3, DrillCredit },
        { "capital with a debit balance", u"3150"_s, u"Retained Earnings"_s, 5, 3, DrillDebit },
        { "drawing whatever its balance", u"3200"_s, u"J. Smith, Drawing"_s, -70, 3, DrillDebit },
        { "dividends: the word inside a longer word", u"3300"_s, u"DIVIDENDS"_s, -1, 3, DrillDebit },
        { "revenue with a zero balance", u"4100"_s, u"Sales"_s, 0, 4, DrillCredit },
        { "revenue with a debit balance", u"4150"_s, u"Fees Earned"_s, 8, 4, DrillDebit },
        { "revenue: discounts", u"4200"_s, u"Sales Discounts"_s, -3, 4, DrillDebit },
        { "revenue: allowances in any letter case", u"4300"_s, u"Sales Returns and ALLOWANCES"_s, 0, 4, DrillDebit },
        { "cost with a debit balance and neither word", u"5100"_s, u"Purchases"_s, 200, 5, DrillDebit },
        { "cost with a credit balance", u"5150"_s, u"Transportation In"_s, -2, 5, DrillCredit },
        { "cost: discounts", u"5200"_s, u"Purchases Discounts"_s, 9, 5, DrillCredit },
        { "cost: allowances", u"5300"_s, u"Purch. Ret. and Allowances"_s, 9, 5, DrillCredit },
        { "expenses: no balance test", u"6100"_s, u"Rent Expense"_s, -50, 6, DrillDebit },
        { "other revenue: no balance test", u"7100"_s, u"Interest Income"_s, 50, 7, DrillCredit },
        { "other expenses", u"8100"_s, u"Interest Expense"_s, -50, 8, DrillDebit },
        { "corporate income tax", u"9100"_s, u"Income Tax Expense"_s, -50, 9, DrillDebit },
        { "text order: 950 lies in 9000 to 9999", u"950"_s, u"Federal Income Tax"_s, 0, 9, DrillDebit },
        { "text order: 10000 lies in 1000 to 1999", u"10000"_s, u"Land"_s, 0, 1, DrillDebit },
        { "in no range: class 0, debit", u"0500"_s, u"Suspense"_s, -500, 0, DrillDebit },
    };
    // addAccount appends, so account i holds cases[i - 1]. The checking loop below relies on that
    // pairing.
    for (const KeyCase& k : cases)
        addAccount(c, k.number, k.title, units(k.balance));
    // The key is built once from the whole chart, after every account is in place.
    const DrillAnswerKey key = BuildDrillAnswerKey(c);
    // Accounts are numbered from 1, while the case array starts at 0.
    for (int i = 1; i <= c.AccountCount(); ++i) {
        const KeyCase& k = cases[i - 1];
        EXPECT_EQ(key.AccountClasses[i], k.accountClass) << k.name;
        EXPECT_EQ(key.NormalBalances[i], k.normalBalance) << k.name;
    }
    // Every class has an account here, so the list names all nine in class order.
    EXPECT_EQ(key.ClassNames,
        QStringList({ u"Asset"_s, u"Liability"_s, u"Owner's Equity"_s, u"Revenue"_s, u"Cost"_s, u"Expense"_s,
            u"Other Revenue"_s, u"Other Expense"_s, u"Corporate Income Tax"_s }));
    // ClassChoices maps a list position (from 1) to a class number. With all nine classes present,
    // position k holds class k.
    for (int k = 1; k <= ClassesUsed; ++k)
        EXPECT_EQ(key.ClassChoices[k], k);
}

// Classes are listed in class order, not chart order. The expense account is added first, yet
// Asset heads the list.
TEST_F(KeyFixture, TheListHoldsOnlyClassesWithAccounts)
{
    addAccount(c, u"6100"_s, u"Rent Expense"_s);
    addAccount(c, u"1100"_s, u"Cash"_s);
    // "0001" sorts below "1000" as text, so it is in no range. It adds no class to the list, and
    // its AccountClasses entry is 0.
    addAccount(c, u"0001"_s, u"Unclassified"_s);
    const DrillAnswerKey key = BuildDrillAnswerKey(c);
    EXPECT_EQ(key.ClassNames, QStringList({ u"Asset"_s, u"Expense"_s }));
    EXPECT_EQ(key.ClassChoices[1], ClassAssets);
    EXPECT_EQ(key.ClassChoices[2], ClassExpenses);
    // ClassChoices slots past the listed classes stay 0.
    for (int k = 3; k <= ClassesUsed; ++k)
        EXPECT_EQ(key.ClassChoices[k], 0);
    EXPECT_EQ(key.AccountClasses[3], 0);
}

TEST_F(KeyFixture, OverlappingRangesKeyTheHigherClassAndListBoth)
{
    // 1600 now lies in both 1000 to 1999 and 1500 to 2999. The key takes class 2, and the -10
    // balance makes it credit.
    c.Setup.ClassRanges[2][1] = u"1500"_s; // liabilities now start inside the assets
    addAccount(c, u"1600"_s, u"Notes Payable"_s, units(-10));
    const DrillAnswerKey key = BuildDrillAnswerKey(c);
    EXPECT_EQ(key.AccountClasses[1], ClassLiabilities);
    EXPECT_EQ(key.NormalBalances[1], DrillCredit);
    // Asset is still listed even though its only account was keyed as a liability. A class seems
    // to be listed whenever its range holds an account.
    EXPECT_EQ(key.ClassNames, QStringList({ u"Asset"_s, u"Liability"_s }));
}

TEST_F(KeyFixture, EquityIsNamedByTheOrganisation)
{
    addAccount(c, u"3100"_s, u"Capital Stock"_s);
    // Only a sole proprietorship gets the singular "Owner's Equity". BuildDrillAnswerKey and
    // DrillClassName must agree on the name for every organisation code.
    const struct {
        int organization;
        QString name;
    } cases[] = { { SoleProprietorship, u"Owner's Equity"_s }, { PartnershipEqual, u"Owners' Equity"_s },
        { Corporation, u"Owners' Equity"_s }, { PartnershipUnequal, u"Owners' Equity"_s } };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name.toStdString());
        c.Setup.OrganizationCode = k.organization;
        EXPECT_EQ(BuildDrillAnswerKey(c).ClassNames, QStringList { k.name });
        EXPECT_EQ(DrillClassName(ClassCapital, k.organization), k.name);
    }
}

// An empty chart yields no class names and no titles. A key built from it still fits it.
TEST_F(KeyFixture, AnEmptyChartGivesEmptyLists)
{
    const DrillAnswerKey key = BuildDrillAnswerKey(c);
    EXPECT_TRUE(key.ClassNames.isEmpty());
    EXPECT_TRUE(DrillAccountTitles(c).isEmpty());
    EXPECT_TRUE(DrillKeyFitsChart(key, c));
}

// The fit check reacts to a changed title and to a changed account count, but not to balances.
TEST_F(KeyFixture, TheKeyKnowsTheChartItWasBuiltFrom)
{
    addAccount(c, u"1100"_s, u"Cash"_s);
    addAccount(c, u"2100"_s, u"Accounts Payable"_s);
    const DrillAnswerKey key = BuildDrillAnswerKey(c);
    EXPECT_TRUE(DrillKeyFitsChart(key, c));
    c.Accounts[1].Balance = units(-5); // balances are read at load only
    EXPECT_TRUE(DrillKeyFitsChart(key, c));
    c.Accounts[2].Title = u"Notes Payable"_s;
    EXPECT_FALSE(DrillKeyFitsChart(key, c));
    // The title is restored first, so the following false result comes from the added account
    // alone.
    c.Accounts[2].Title = u"Accounts Payable"_s;
    addAccount(c, u"1050"_s, u"Petty Cash"_s);
    EXPECT_FALSE(DrillKeyFitsChart(key, c));
}

// Titles come back padded with spaces to 25 characters. "Accounts Receivable" has 19 characters,
// so six spaces are added.
TEST_F(KeyFixture, AccountTitlesAreListedAsStored)
{
    addAccount(c, u"1100"_s, u"Cash"_s);
    addAccount(c, u"1200"_s, u"Accounts Receivable"_s);
    const QStringList titles = DrillAccountTitles(c);
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0], u"Cash"_s.leftJustified(25));
    EXPECT_EQ(titles[1].size(), 25);
}

// One graded answer and the three grades expected for it. Index 1 of Right and Texts is never
// checked here.
struct GradeCase {
    const char* name;
    int account; // list index from 0
    int chosenClass; // list index from 0
    int normal;
    int increase;
    bool classRight, normalRight, increaseRight;
};

TEST_F(KeyFixture, GradingMarksEachAnswerRightOrWrong)
{
    // List: Asset, Liability, Owner's Equity, Revenue.
    addAccount(c, u"1100"_s, u"Cash"_s, units(100)); // index 0: asset, debit
    addAccount(c, u"1510"_s, u"Accum. Depr."_s, units(-40)); // index 1: asset, credit
    addAccount(c, u"2100"_s, u"Accounts Payable"_s); // index 2: liability, credit
    addAccount(c, u"3200"_s, u"Drawing"_s); // index 3: capital, debit
    addAccount(c, u"4100"_s, u"Sales"_s); // index 4: revenue, credit
    addAccount(c, u"0500"_s, u"Suspense"_s); // index 5: no class, debit
    const DrillAnswerKey key = BuildDrillAnswerKey(c);
    // The cases index ClassNames from 0 to 3, so the test stops unless exactly four names are
    // present.
    ASSERT_EQ(key.ClassNames.size(), 4);

    // The increase side is graded against the key's normal balance for that account. That is why
    // the accumulated-depreciation asset, keyed credit, is right with Credit twice. An account in
    // no range has class 0, so no list position can match it.
    const GradeCase cases[] = {
        { "all right", 0, 0, DrillDebit, DrillDebit, true, true, true },
        { "right class, wrong balance repeated as the increase", 0, 0, DrillCredit, DrillCredit, true, false, false },
        { "balance right, increase wrong", 2, 1, DrillCredit, DrillDebit, true, true, false },
        { "wrong class", 2, 0, DrillCredit, DrillCredit, false, true, true },
        { "credit balance of an asset graded credit", 1, 0, DrillCredit, DrillCredit, true, true, true },
        { "drawing keyed debit", 3, 2, DrillDebit, DrillDebit, true, true, true },
        { "an account in no range: the class is always wrong", 5, 0, DrillDebit, DrillDebit, false, true, true },
        { "an account in no range, another class", 5, 3, DrillDebit, DrillDebit, false, true, true },
    };
    for (const GradeCase& g : cases) {
        SCOPED_TRACE(g.name);
        // The title comes from DrillAccountTitles, so the grader sees the same padded text the
        // window shows.
        const QString title = DrillAccountTitles(c)[g.account];
        const DrillAnswer a = GradeDrillAnswer(key, title, g.account, g.chosenClass, g.normal, g.increase);
        // Texts[1] to Texts[4] hold the title, the chosen class name and the normal and increase
        // sides spelled out. Right[2] to Right[4] grade the last three.
        EXPECT_EQ(a.Texts[1], title) << g.name;
        EXPECT_EQ(a.Texts[2], key.ClassNames[g.chosenClass]) << g.name;
        EXPECT_EQ(a.Texts[3], g.normal == DrillDebit ? u"Debit"_s : u"Credit"_s) << g.name;
        EXPECT_EQ(a.Texts[4], g.increase == DrillDebit ? u"Debit"_s : u"Credit"_s) << g.name;
        EXPECT_EQ(a.Right[2], g.classRight) << g.name;
        EXPECT_EQ(a.Right[3], g.normalRight) << g.name;
        EXPECT_EQ(a.Right[4], g.increaseRight) << g.name;
    }
}

} // namespace
