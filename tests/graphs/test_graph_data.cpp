// The figures of the ten graphs: points, order, texts, values, type numbers,
// titles and every case of too little data.
#include "graphs/GraphData.h"

#include "data/Depreciation.h"
#include "tests/graphs/GraphTestCompany.h"
#include "tests/support/CaseTrace.h"

#include <gtest/gtest.h>

namespace corvana
{
namespace
{

using namespace graphtest;

// One expected point: the text the graph should show and the single value plotted for it.
struct Expected {
    QString text; // the label, or the legend where the graph names its points there
    Money value;
};

// Each point's label (or legend, byLegend) and its one value.
void expectPoints(const GraphSpec& spec, const QList<Expected>& expected, bool byLegend)
{
    // Asserting the size first keeps the loop from indexing past either list.
    ASSERT_EQ(spec.points.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const GraphPoint& p = spec.points[i];
        EXPECT_EQ(byLegend ? p.legend : p.label, expected[i].text) << "point " << i + 1;
        // Whichever of label and legend is not expected to carry the text must be empty.
        EXPECT_EQ(byLegend ? p.label : p.legend, QString()) << "point " << i + 1;
        // Every graph checked this way plots one value per point, so values[0] is safe only after
        // this assertion.
        ASSERT_EQ(p.values.size(), 1);
        EXPECT_EQ(p.values[0], expected[i].value) << "point " << i + 1;
    }
}

// ---- Class totals and the statement graphs

class StatementGraphs : public ::testing::Test
{
protected:
    // Each test starts from the default account class ranges, which decide that 4100 counts as
    // revenue, 6100 as an expense, and so on.
    void SetUp() override { setDefaultRanges(c); }
    CompanyData c;
};

TEST_F(StatementGraphs, ServiceCompanyShowsRevenueExpensesAndNetIncome)
{
    // Balances are signed, so the credit of −1000 on Fees is drawn as a positive Revenue bar. Net
    // income is 1000 − 600 = 400.
    addAccount(c, QStringLiteral("1100"), QStringLiteral("Cash"), units(400));
    addAccount(c, QStringLiteral("4100"), QStringLiteral("Fees"), units(-1000));
    addAccount(c, QStringLiteral("6100"), QStringLiteral("Rent"), units(600));
    const auto spec = BuildStatementGraph(c, IncomeStatementKind, Bar3D);
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->type, Bar3DType);
    EXPECT_EQ(spec->sets, 1);
    EXPECT_EQ(spec->title, QStringLiteral("Income Statement"));
    EXPECT_EQ(spec->bottomTitle, QString());
    expectPoints(*spec,
        { { QStringLiteral("Revenue"), units(1000) }, { QStringLiteral("Operating Expenses"), units(600) },
            { QStringLiteral("Net Income"), units(400) } },
        false);
    EXPECT_EQ(BuildStatementGraph(c, IncomeStatementKind, Bar2D)->type, Bar2DType);

    // Revenue equal to the expenses: no net income, two bars.
    c.Accounts[3].Balance = units(1000);
    // Accounts here count from 1, so [3] is Rent, the third account added. Raising it to 1000
    // makes net income zero, and that bar is dropped.
    expectPoints(*BuildStatementGraph(c, IncomeStatementKind, Bar3D),
        { { QStringLiteral("Revenue"), units(1000) }, { QStringLiteral("Operating Expenses"), units(1000) } }, false);
}

TEST_F(StatementGraphs, ClosedBooksAndSingleLinesAreInsufficient)
{
    addAccount(c, QStringLiteral("1100"), QStringLiteral("Cash"), units(400));
    addAccount(c, QStringLiteral("3100"), QStringLiteral("Capital"), units(-400));
    addAccount(c, QStringLiteral("4100"), QStringLiteral("Fees"));
    addAccount(c, QStringLiteral("6100"), QStringLiteral("Rent"));
    // Fees and Rent carry no balance, so neither the income statement nor the budget comparison
    // has anything to draw.
    EXPECT_FALSE(BuildStatementGraph(c, IncomeStatementKind, Bar3D));
    EXPECT_FALSE(BuildStatementGraph(c, ActualVsBudgetKind, Bar3D));
    // Only assets and equity: a balance sheet of two bars.
    const auto sheet = BuildBalanceSheetGraph(c);
    ASSERT_TRUE(sheet);
    // No liabilities bar appears, because nothing is owed; only the classes with a balance are
    // drawn.
    expectPoints(
        *sheet, { { QStringLiteral("Assets"), units(400) }, { QStringLiteral("Owner's Equity"), units(400) } }, false);
    // One line only.
    c.Accounts[2].Balance = Money();
    // [2] is Capital; zeroing it leaves Cash alone, and one bar is too few.
    EXPECT_FALSE(BuildBalanceSheetGraph(c));
}

TEST_F(StatementGraphs, IncomeSummaryCountsAsCostAndOtherClassesFold)
{
    // Setup.RequiredAccounts[10] names 3900 as the income summary account.
    c.Setup.RequiredAccounts[10] = QStringLiteral("3900");
    addAccount(c, QStringLiteral("1100"), QStringLiteral("Cash"), units(5600));
    addAccount(c, QStringLiteral("2100"), QStringLiteral("Payable"), units(-1000));
    addAccount(c, QStringLiteral("3100"), QStringLiteral("Capital"), units(-3000));
    addAccount(c, QStringLiteral("3900"), QStringLiteral("Income Summary"), units(100));
    addAccount(c, QStringLiteral("4100"), QStringLiteral("Sales"), units(-4000));
    addAccount(c, QStringLiteral("5100"), QStringLiteral("Purchases"), units(1500));
    addAccount(c, QStringLiteral("6100"), QStringLiteral("Rent"), units(700));
    addAccount(c, QStringLiteral("7100"), QStringLiteral("Interest Income"), units(-200));
    addAccount(c, QStringLiteral("8100"), QStringLiteral("Interest Expense"), units(50));
    addAccount(c, QStringLiteral("9100"), QStringLiteral("Income Tax"), units(250));
    addAccount(c, QStringLiteral("0999"), QStringLiteral("Outside every range"), units(77777));

    const ClassTotals t = BuildClassTotals(c, IncomeStatementKind);
    // The 0999 account lies outside every class range and adds to no total.
    EXPECT_EQ(t.points, 4);
    // Revenue 4200 is sales 4000 plus interest income 200. Cost 1600 is purchases 1500 plus the
    // income summary's 100. Operating expenses 1000 are rent 700, interest 50 and tax 250. Net
    // income is 4200 − 1600 − 1000 = 1600.
    expectPoints(*BuildStatementGraph(c, IncomeStatementKind, Bar3D),
        { { QStringLiteral("Revenue"), units(4200) }, { QStringLiteral("Cost of Merchandise Sold"), units(1600) },
            { QStringLiteral("Operating Expenses"), units(1000) }, { QStringLiteral("Net Income"), units(1600) } },
        false);

    // The equity bar holds the period's net income, and the income summary's
    // debit lowers it just as if it were counted in equity: assets = the rest.
    c.Setup.OrganizationCode = 3;
    const auto sheet = BuildBalanceSheetGraph(c);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->type, Bar3DType);
    EXPECT_EQ(sheet->title, QStringLiteral("Balance Sheet (Assets=Liabilities+Owners' Equity)"));
    // Equity is capital 3000 plus net income 1600, giving 4600. Assets of 5600 then equal
    // liabilities 1000 plus equity 4600.
    expectPoints(*sheet,
        { { QStringLiteral("Assets"), units(5600) }, { QStringLiteral("Liabilities"), units(1000) },
            { QStringLiteral("Owners' Equity"), units(4600) } },
        false);
}

TEST_F(StatementGraphs, OverlappingRangesCountAnAccountInEveryClass)
{
    // Lowering the lower bound of class 6 to 5500 makes it overlap class 5, so an account such as
    // 5600 falls in both ranges.
    c.Setup.ClassRanges[6][1] = QStringLiteral("5500");
    addAccount(c, QStringLiteral("4100"), QStringLiteral("Sales"), units(-1000));
    addAccount(c, QStringLiteral("5600"), QStringLiteral("Freight In"), units(100)); // classes 5 and 6
    const ClassTotals t = BuildClassTotals(c, IncomeStatementKind);
    EXPECT_EQ(t.actual[5], units(100));
    EXPECT_EQ(t.actual[6], units(100));
    // The 800 is the 1000 of sales less the 100 of freight counted twice, once in each class.
    EXPECT_EQ(t.actual[7], units(800));
}

TEST_F(StatementGraphs, ActualVersusBudgetTakesTheCompanyBudgets)
{
    c.TotalRevenueBudget = units(5000);
    c.CostOfSalesBudget = units(2000);
    // Each account's own budget is passed as the second amount. The revenue and cost-of-sales
    // budgets come from the company instead.
    addAccount(c, QStringLiteral("4100"), QStringLiteral("Sales"), units(-4000), units(-99999)); // own budget ignored
    addAccount(c, QStringLiteral("5100"), QStringLiteral("Purchases"), units(1500), units(12345));
    addAccount(c, QStringLiteral("6100"), QStringLiteral("Rent"), units(700), units(800));
    addAccount(c, QStringLiteral("6200"), QStringLiteral("Supplies"), Money(), units(300)); // budget without actual
    addAccount(c, QStringLiteral("7100"), QStringLiteral("Interest Income"), Money(), units(-150));
    addAccount(c, QStringLiteral("8100"), QStringLiteral("Bank Charges"), units(30));
    const auto spec = BuildStatementGraph(c, ActualVsBudgetKind, Bar3D);
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->title, QStringLiteral("Actual vs. Budget"));
    EXPECT_EQ(spec->sets, 2);
    ASSERT_EQ(spec->points.size(), 4);
    const QStringList labels { QStringLiteral("Revenue"), QStringLiteral("Cost of Merchandise Sold"),
        QStringLiteral("Operating Expenses"), QStringLiteral("Net Income") };
    // Revenue budget: the company's revenue budget less the class 7 budgets.
    const QList<QList<Money>> values { { units(4000), units(5150) }, { units(1500), units(2000) },
        { units(730), units(1100) }, { units(1770), units(2050) } };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(spec->points[i].label, labels[i]);
        EXPECT_EQ(spec->points[i].values, values[i]) << i;
    }
    // Only the first two points carry legends, naming the two value sets in order.
    EXPECT_EQ(spec->points[0].legend, QStringLiteral("Actual"));
    EXPECT_EQ(spec->points[1].legend, QStringLiteral("Budget"));
    EXPECT_EQ(spec->points[2].legend, QString());
}

TEST_F(StatementGraphs, EquityCaptionFollowsTheOrganization)
{
    for (int code : { 1, 2, 3, 4 }) {
        SCOPED_TRACE(code);
        c.Setup.OrganizationCode = code;
        // Only code 1 gets the singular possessive; every other code checked gets the plural.
        EXPECT_EQ(equityCaption(c), code == 1 ? QStringLiteral("Owner's Equity") : QStringLiteral("Owners' Equity"));
    }
}

// ---- Expense distribution

class ExpenseGraph : public ::testing::Test
{
protected:
    void SetUp() override { setDefaultRanges(c); }
    // Expense accounts 6001, 6002, ... with these balances.
    void expenses(const QList<int>& balances)
    {
        for (int b : balances) {
            // Numbers follow the count before adding, so the first call's accounts are 6001, 6002,
            // and so on, continuing past any accounts already added.
            const QString n = QString::number(6001 + c.AccountCount());
            addAccount(c, n, QStringLiteral("Expense ") + n, units(b));
        }
    }
    static QString title(int number)
    {
        // Stored titles are padded to 25 characters, and the graph shows them padded.
        return (QStringLiteral("Expense ") + QString::number(number)).leftJustified(25);
    }
    CompanyData c;
};

TEST_F(ExpenseGraph, LargestFirstWithStoredTitlesAsLegendsOrLabels)
{
    // 6003 has a zero balance and is left out. The 8100 account is outside class 6 and is ignored
    // despite its larger balance.
    expenses({ 100, 300, 0, 200 });
    addAccount(c, QStringLiteral("8100"), QStringLiteral("Other expense"), units(999)); // not class 6
    const auto pie = BuildExpenseDistributionGraph(c, Pie3D);
    ASSERT_TRUE(pie);
    EXPECT_EQ(pie->type, Pie3DType);
    EXPECT_EQ(pie->title, QStringLiteral("Expense Distribution"));
    // A pie names its slices in the legend, while the bar form below puts the same titles in the
    // labels.
    expectPoints(*pie, { { title(6002), units(300) }, { title(6004), units(200) }, { title(6001), units(100) } }, true);
    const auto bar = BuildExpenseDistributionGraph(c, Bar2D);
    EXPECT_EQ(bar->type, Bar2DType);
    expectPoints(
        *bar, { { title(6002), units(300) }, { title(6004), units(200) }, { title(6001), units(100) } }, false);
    EXPECT_EQ(BuildExpenseDistributionGraph(c, Pie2D)->type, Pie2DType);
}

TEST_F(ExpenseGraph, TenSlicesAtMostTheTenthOtherBeyondTen)
{
    // Exactly ten balances all get their own slice, with the smallest, 6001, last.
    expenses({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 });
    auto spec = BuildExpenseDistributionGraph(c, Pie3D);
    ASSERT_EQ(spec->points.size(), 10);
    EXPECT_EQ(spec->points[9].legend, title(6001));
    EXPECT_EQ(spec->points[9].values[0], units(1));

    // Eleven and twelve: the nine largest, then "Other" with the rest; a credit
    // balance sorts below every debit and ends in "Other".
    expenses({ 11, -4 });
    spec = BuildExpenseDistributionGraph(c, Pie3D);
    ASSERT_EQ(spec->points.size(), 10);
    EXPECT_EQ(spec->points[0].legend, title(6011));
    EXPECT_EQ(spec->points[8].legend, title(6003));
    EXPECT_EQ(spec->points[9].legend, QStringLiteral("Other"));
    // "Other" sums 6002, 6001 and the credit on 6012: 2 + 1 − 4 = −1. The slice keeps its negative
    // value.
    EXPECT_EQ(spec->points[9].values[0], units(1 + 2 - 4));
}

TEST_F(ExpenseGraph, RemainderOfZeroLeavesTheTenthPointEmpty)
{
    // The nine largest are 50 to 58. The remainder, 5 and −5, nets to zero, so the tenth point is
    // left with no text and no value.
    expenses({ 50, 51, 52, 53, 54, 55, 56, 57, 58, 5, -5 });
    const auto spec = BuildExpenseDistributionGraph(c, Bar3D);
    ASSERT_EQ(spec->points.size(), 10);
    EXPECT_EQ(spec->points[9].label, QString());
    EXPECT_EQ(spec->points[9].legend, QString());
    EXPECT_EQ(spec->points[9].values[0], Money());
}

TEST_F(ExpenseGraph, FewerThanTwoBalancesAreInsufficient)
{
    // A single nonzero balance is not enough; the zero balances do not count toward the two.
    expenses({ 0, 250, 0 });
    EXPECT_FALSE(BuildExpenseDistributionGraph(c, Pie3D));
    expenses({ 1 });
    // The new account, 6004 with a balance of 1, brings the nonzero balances to two.
    EXPECT_TRUE(BuildExpenseDistributionGraph(c, Pie3D));
}

// ---- Daily sales

class SalesGraph : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setDefaultRanges(c);
        c.RunDate = QStringLiteral("03/31/25");
    }
    void sale(
        const QString& date, int amount, int journal = JournalSales, const QString& account = QStringLiteral("1200"))
    {
        // Lines default to the sales journal and account 1200, the receivable side of a credit
        // sale.
        addLine(c, journal, date, account, units(amount));
    }
    CompanyData c;
};

TEST_F(SalesGraph, DaysWithReceivableSalesOfTheRunMonth)
{
    sale(QStringLiteral("20250305"), 100);
    sale(QStringLiteral("20250305"), -100, JournalSales, QStringLiteral("4100")); // the revenue credit
    sale(QStringLiteral("20250305"), 50); // same day: summed
    sale(QStringLiteral("20250312"), 80, JournalCashReceipts); // cash sale
    sale(QStringLiteral("20250312"), 80, JournalGeneral);
    sale(QStringLiteral("20250318"), 200);
    sale(QStringLiteral("20250318"), -200); // returns: the day comes to 0
    sale(QStringLiteral("20250320"), 300);
    sale(QStringLiteral("20250320"), -40); // a credit lowers the day
    sale(QStringLiteral("20240322"), 70); // the same month a year before counts
    sale(QStringLiteral("20250422"), 999); // another month
    sale(QStringLiteral("20250300"), 999); // no day: passed over
    sale(QStringLiteral("20250345"), 999);
    const auto line = BuildSalesGraph(c, LineGraph);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->type, LineType);
    EXPECT_EQ(line->title, QStringLiteral("March Sales"));
    EXPECT_EQ(line->bottomTitle, QStringLiteral("Days of Month"));
    // Day 5 is 100 + 50 = 150, and day 20 is 300 − 40 = 260. Day 22 comes from the prior year's
    // March. Day 18 nets to zero and is dropped. Labels are the day without a leading zero.
    expectPoints(*line,
        { { QStringLiteral("5"), units(150) }, { QStringLiteral("20"), units(260) },
            { QStringLiteral("22"), units(70) } },
        false);
    EXPECT_EQ(BuildSalesGraph(c, Bar3D)->type, Bar3DType);
    EXPECT_EQ(BuildSalesGraph(c, Bar2D)->type, Bar2DType);

    // Month 13 matches no stored line, so no day is found.
    c.RunDate = QStringLiteral("13/01/25");
    EXPECT_FALSE(BuildSalesGraph(c, LineGraph)); // no line of month "13"
}

TEST_F(SalesGraph, OneDayIsInsufficientAndABadMonthNamesNoMonth)
{
    sale(QStringLiteral("20250305"), 100);
    sale(QStringLiteral("20250305"), 30);
    // Two lines on the same day make only one point, which is too few.
    EXPECT_FALSE(BuildSalesGraph(c, LineGraph));
    c.RunDate = QStringLiteral("00/31/25");
    sale(QStringLiteral("20250001"), 10);
    sale(QStringLiteral("20250002"), 10);
    // Month 00 has no name, so the title keeps only the leading space. The two lines stored with
    // month 00 and days 01 and 02 still make two points.
    EXPECT_EQ(BuildSalesGraph(c, LineGraph)->title, QStringLiteral(" Sales"));
}

// ---- Top customers

class TopCustomers : public ::testing::Test
{
protected:
    void SetUp() override { setDefaultRanges(c); }
    // Customers named A, B, C ... with sales-journal receivable debits of these totals.
    void customers(const QList<int>& totals)
    {
        for (int t : totals) {
            // Names follow the count before adding, so a fresh company gets A, B, C and onward.
            const QString name = QString(QChar(u'A' + c.CustomerCount()));
            addCustomer(c, name);
            // A zero total adds the customer with no journal line at all.
            if (t != 0)
                addLine(c, JournalSales, QStringLiteral("20250301"), QStringLiteral("1200"), units(t), name);
        }
    }
    // Customer names are drawn padded to 30 characters.
    static QString name(char16_t letter) { return QString(QChar(letter)).leftJustified(30); }
    CompanyData c;
};

TEST_F(TopCustomers, LargestFiveWithPositiveTotals)
{
    customers({ 0, 0, 300, 100, 200 });
    const auto spec = BuildTopCustomersGraph(c);
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->type, Bar3DType);
    EXPECT_EQ(spec->title, QStringLiteral("Customer Sales (Top Five)"));
    EXPECT_EQ(spec->fontPercent[3], 110);
    // A and B have no sales and are left out. With only three positive totals, three bars are
    // drawn.
    expectPoints(*spec, { { name(u'C'), units(300) }, { name(u'E'), units(200) }, { name(u'D'), units(100) } }, true);
}

TEST_F(TopCustomers, TiesLandWhereTheExchangeSortPutsThem)
{
    customers({ 200, 200, 100, 50, 10 });
    // With five customers the first of the tied pair, A, comes out on top.
    EXPECT_EQ(BuildTopCustomersGraph(c)->points[0].legend, name(u'A'));
    c = CompanyData();
    SetUp();
    customers({ 200, 200, 100, 0, 0, 0 });
    const auto spec = BuildTopCustomersGraph(c);
    // With six customers, where the last three have no sales, the tie comes out reversed, B before
    // A.
    expectPoints(*spec, { { name(u'B'), units(200) }, { name(u'A'), units(200) }, { name(u'C'), units(100) } }, true);
}

TEST_F(TopCustomers, WhichLinesCount)
{
    customers({ 0, 0, 0, 0, 0, 0 });
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    // These lines are all A's. Its total of 50 is 70 − 20: the general-journal debit to 1200 and
    // the sales-journal line. The cash sale, the credit of −50 and the 1300 line add nothing.
    addLine(c, JournalCashReceipts, QStringLiteral("20250301"), QStringLiteral("4100"), units(-900), a); // cash sale
    addLine(c, JournalGeneral, QStringLiteral("20250301"), QStringLiteral("1200"), units(-50), a); // collection
    addLine(c, JournalGeneral, QStringLiteral("20250301"), QStringLiteral("1200"), units(70), a); // debit to receivable
    addLine(c, JournalGeneral, QStringLiteral("20250301"), QStringLiteral("1300"), units(500), a); // another account
    addLine(c, JournalSales, QStringLiteral("20250301"), QStringLiteral("4100"), units(-20), a); // any sales line
    // Neither this line nor the next names a listed customer, so their 400s go to no one.
    addLine(c, JournalSales, QStringLiteral("20250301"), QStringLiteral("1200"), units(400), QStringLiteral("Nobody"));
    addLine(c, JournalSales, QStringLiteral("20250301"), QStringLiteral("1200"), units(400));
    addLine(c, JournalSales, QStringLiteral("20250301"), QStringLiteral("1200"), units(90), b);
    // C's only line is a credit, so its total is negative and C is not drawn.
    addLine(c, JournalSales, QStringLiteral("20250301"), QStringLiteral("1200"), units(-120), QStringLiteral("C"));
    const auto spec = BuildTopCustomersGraph(c);
    ASSERT_TRUE(spec);
    expectPoints(*spec, { { name(u'B'), units(90) }, { name(u'A'), units(50) } }, true);
}

TEST_F(TopCustomers, InsufficientCases)
{
    customers({ 100, 200, 300, 400 }); // four customers
    // Four customers are too few even though every one has sales.
    EXPECT_FALSE(BuildTopCustomersGraph(c));
    customers({ 0, 0 });
    // Two more customers without sales make six, and the same four totals are now drawn.
    EXPECT_TRUE(BuildTopCustomersGraph(c));
    c = CompanyData();
    SetUp();
    customers({ 0, 0, 500, 0, 0, 0 }); // one with sales
    EXPECT_FALSE(BuildTopCustomersGraph(c));
    c = CompanyData();
    SetUp();
    customers({ 0, 0, 0, 0, 0 }); // no sales at all
    EXPECT_FALSE(BuildTopCustomersGraph(c));
    c = CompanyData();
    SetUp();
    // Only C's 50 is positive, and one bar is too few.
    customers({ -300, -200, 50, 0, 0 }); // negative totals are never drawn
    EXPECT_FALSE(BuildTopCustomersGraph(c));
}

// ---- Labor distribution

TEST(LaborGraph, GrossPayOfTheMonthBySalaryAccountInOrderMet)
{
    CompanyData c;
    setDefaultRanges(c);
    c.RunDate = QStringLiteral("03/31/25");
    addAccount(c, QStringLiteral("6100"), QStringLiteral("Office Salaries"));
    addAccount(c, QStringLiteral("6200"), QStringLiteral("Sales Salaries"));
    // The third argument becomes the employee's AccountNumber, the salary account that the
    // employee's pay is charged to.
    addEmployee(c, QStringLiteral("1"), QStringLiteral("6200"));
    addEmployee(c, QStringLiteral("2"), QStringLiteral("6100"));
    addEmployee(c, QStringLiteral("3"), QStringLiteral("6200"));
    addEmployee(c, QStringLiteral("4"), QStringLiteral("6900")); // paid only last month
    addPay(c, QStringLiteral("4"), QStringLiteral("02/28/25"), units(700));
    addPay(c, QStringLiteral("1"), QStringLiteral("03/15/25"), cents(100099));
    addPay(c, QStringLiteral("2"), QStringLiteral("03/15/25"), units(800));
    addPay(c, QStringLiteral("3"), QStringLiteral("03/31/25"), cents(23300));
    // Employee "03" is matched to employee 3, so this pay joins Sales Salaries. Its date is March
    // of a different year.
    addPay(c, QStringLiteral("03"), QStringLiteral("03/01/24"), units(1)); // the month in any year, by number
    const auto spec = BuildLaborDistributionGraph(c);
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->type, Pie3DType);
    EXPECT_EQ(spec->title, QStringLiteral("Labor Distribution"));
    // 1,000.99 + 233.00 + 1.00 = 1,234.99, drawn as 1,234.
    expectPoints(*spec,
        { { QStringLiteral("Sales Salaries").leftJustified(25), units(1234) },
            { QStringLiteral("Office Salaries").leftJustified(25), units(800) } },
        true);

    // An account missing from the chart keeps its slice, without a legend.
    c.Employees[2].AccountNumber = QStringLiteral("6500");
    EXPECT_EQ(BuildLaborDistributionGraph(c)->points[1].legend, QString());

    // One salary account for everybody: too little.
    for (Employee& e : c.Employees)
        e.AccountNumber = QStringLiteral("6100");
    EXPECT_FALSE(BuildLaborDistributionGraph(c));
    // With no payroll records left, no account has pay to show.
    c.PayrollTransactions.setCount(0);
    EXPECT_FALSE(BuildLaborDistributionGraph(c));
}

// ---- Depreciation comparison

TEST(DepreciationGraph, ThreeMethodsFromJanuaryFirstAssetUntouched)
{
    CompanyData c;
    RunState run;
    c.RunDate = QStringLiteral("12/31/05");
    // Assets count from 1 and the graph's asset argument counts from 0, so 1 below picks the
    // Truck, which FixedAssets[2] holds.
    addAsset(c, QStringLiteral("Other"), QStringLiteral("01/01/01"), StraightLine, 3, units(300));
    FixedAsset& truck = addAsset(
        c, QStringLiteral("Truck"), QStringLiteral("07/15/03"), DoubleDecliningBalance, 5, units(30000), units(3000));
    // The copy is kept so the end of the test can show that drawing the graph left the Truck's
    // fields unchanged.
    const FixedAsset before = truck;

    const auto spec = BuildDepreciationCompareGraph(c, run, 1);
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->type, LineType);
    EXPECT_EQ(spec->sets, 3);
    EXPECT_EQ(spec->title, QStringLiteral("Truck").leftJustified(25));
    ASSERT_EQ(spec->points.size(), 5);
    // Labels run " 1" to " 5", one per year of useful life. Only the first three points carry
    // legends, naming the three methods in order.
    const QStringList legends { QStringLiteral("Straight-Line"), QStringLiteral("Double_Declining"),
        QStringLiteral("Sum_Years_Digits"), QString(), QString() };

    // The same asset acquired on January 1 gives the same figures, method by method.
    CompanyData jan;
    FixedAsset& copy = addAsset(
        jan, QStringLiteral("Truck"), QStringLiteral("01/01/03"), StraightLine, 5, units(30000), units(3000));
    jan.RunDate = c.RunDate;
    for (int m = 0; m < 3; ++m) {
        // Method numbers 0 to 2 match the three value slots of each point.
        copy.Method = m;
        DepreciationSchedule rows;
        Money p, a, b;
        CalcDepreciation(jan, run, 1, -1, p, a, b, DepreciationScheduleMode, rows);
        for (int i = 0; i < 5; ++i) {
            const GraphPoint& point = spec->points[i];
            EXPECT_EQ(point.label, QStringLiteral(" ") + QString::number(i + 1));
            EXPECT_EQ(point.legend, legends[i]);
            ASSERT_EQ(point.values.size(), 3);
            // Years past the end of a schedule are expected to plot as zero.
            const Money expected = i < rows.size() ? MoneyFromText(rows[i].Depreciation) : Money();
            EXPECT_EQ(point.values[m], expected) << "method " << m << " year " << i + 1;
        }
    }
    EXPECT_EQ(spec->points[0].values[0], units(5400)); // straight line: 27,000 / 5
    EXPECT_EQ(spec->points[0].values[1], units(12000)); // double declining: 40% of 30,000

    const FixedAsset& after = c.FixedAssets[2];
    EXPECT_EQ(after.DateAcquired.str(), before.DateAcquired.str());
    EXPECT_EQ(after.Method, before.Method);
    EXPECT_EQ(after.Name.str(), before.Name.str());
    EXPECT_EQ(after.UsefulLife, before.UsefulLife);
    EXPECT_EQ(after.OriginalCost, before.OriginalCost);
    EXPECT_EQ(after.SalvageValue, before.SalvageValue);
}

TEST(DepreciationGraph, MacrsAssetLargeAmountsAndShortLines)
{
    CompanyData c;
    RunState run;
    c.RunDate = QStringLiteral("12/31/25");
    // No salvage value is passed, so straight line spreads the whole 100,000,000 over 5 years.
    addAsset(c, QStringLiteral("Plant"), QStringLiteral("03/01/20"), Macrs, 5, units(100000000));
    const auto spec = BuildDepreciationCompareGraph(c, run, 0);
    ASSERT_TRUE(spec);
    // 20,000,000.00 a year does not fit a ten-character text; it is plotted whole.
    EXPECT_EQ(spec->points[0].values[0], units(20000000));
    EXPECT_EQ(spec->points[4].values[0], units(20000000));
    // The graph leaves the asset's own method and acquisition date as they were.
    EXPECT_EQ(c.FixedAssets[1].Method, Macrs);
    EXPECT_EQ(c.FixedAssets[1].DateAcquired.str(), QStringLiteral("03/01/20"));

    // Double declining reaches the salvage value early: its line ends in zeros.
    c.FixedAssets[1].OriginalCost = units(1000);
    c.FixedAssets[1].SalvageValue = units(500);
    const auto small = BuildDepreciationCompareGraph(c, run, 0);
    // Double declining takes 40% of 1000, which is 400. Year 2 would take 240 of the 600 left but
    // stops at 100, where book value reaches the salvage of 500. Later years are zero.
    EXPECT_EQ(small->points[0].values[1], units(400));
    EXPECT_EQ(small->points[1].values[1], units(100));
    EXPECT_EQ(small->points[2].values[1], Money());
    EXPECT_EQ(small->points[4].values[1], Money());

    // With a single asset, only position 0 exists.
    EXPECT_FALSE(BuildDepreciationCompareGraph(c, run, -1));
    EXPECT_FALSE(BuildDepreciationCompareGraph(c, run, 1));
}

// ---- Most and least profitable items

class ProfitableItems : public ::testing::Test
{
protected:
    // Items named after their profit: sales of the profit, nothing sold.
    void items(const QList<int>& profits)
    {
        for (int p : profits)
            addItem(c, QStringLiteral("Item ") + QString::number(p), units(p), 0, Money());
    }
    // Item descriptions are drawn padded to 25 characters.
    static QString item(int p) { return (QStringLiteral("Item ") + QString::number(p)).leftJustified(25); }
    CompanyData c;
};

TEST_F(ProfitableItems, PositiveProfitsOfTheFiveLargestAndSmallest)
{
    items({ 50, -20, 0, 300, 10, 120 });
    const auto most = BuildProfitableItemsGraph(c, MostProfitableGraph);
    ASSERT_TRUE(most);
    EXPECT_EQ(most->type, Bar3DType);
    EXPECT_EQ(most->title, QStringLiteral("Most Profitable Inventory Items"));
    EXPECT_EQ(most->fontPercent[3], 110);
    // Zero and −20 are not positive, so only four items are drawn, largest first.
    expectPoints(*most,
        { { item(300), units(300) }, { item(120), units(120) }, { item(50), units(50) }, { item(10), units(10) } },
        true);
    const auto least = BuildProfitableItemsGraph(c, LeastProfitableGraph);
    ASSERT_TRUE(least);
    EXPECT_EQ(least->title, QStringLiteral("Least Profitable Inventory Items"));
    // The least profitable graph takes the same positive profits in rising order.
    expectPoints(*least,
        { { item(10), units(10) }, { item(50), units(50) }, { item(120), units(120) }, { item(300), units(300) } },
        true);
}

TEST_F(ProfitableItems, ProfitIsSalesLessQuantityAtOpeningCost)
{
    // 100 − 3 × 25.50 = 23.50.
    addItem(c, QStringLiteral("Sold at a gain"), units(100), 3, cents(2550)); // 23.50
    addItem(c, QStringLiteral("Sales, no quantity"), units(40), 0, units(9));
    // 0 − 2 × 5 = −10, a loss, so the item is left off.
    addItem(c, QStringLiteral("Quantity, no sales"), Money(), 2, units(5)); // a loss
    InventoryItem& last = *c.InventoryItems.append();
    last.Description = QStringLiteral("Last cost ignored");
    last.SalesAmount = units(60);
    last.QuantitySold = 1;
    last.OpeningUnitCost = units(10);
    // Profit is 60 − 1 × 10 = 50 from the opening cost. Using LastCost would give 1.
    last.LastCost = units(59);
    items({ 7 });
    const auto most = BuildProfitableItemsGraph(c, MostProfitableGraph);
    ASSERT_TRUE(most);
    expectPoints(*most,
        { { QStringLiteral("Last cost ignored").leftJustified(25), units(50) },
            { QStringLiteral("Sales, no quantity").leftJustified(25), units(40) },
            { QStringLiteral("Sold at a gain").leftJustified(25), cents(2350) }, { item(7), units(7) } },
        true);
}

TEST_F(ProfitableItems, InsufficientCasesAndEveryItemCounts)
{
    items({ 0, 0, 5, 0, 6, 0, 0, 7, 8, 0 });
    // Four positive profits among ten items still draw nothing, in either order.
    EXPECT_FALSE(BuildProfitableItemsGraph(c, MostProfitableGraph));
    EXPECT_FALSE(BuildProfitableItemsGraph(c, LeastProfitableGraph));
    c = CompanyData();
    items({ -5, -4, -3, -2, 7 });
    EXPECT_FALSE(BuildProfitableItemsGraph(c, MostProfitableGraph));
    EXPECT_FALSE(BuildProfitableItemsGraph(c, LeastProfitableGraph));

    // More than 125 items with a profit: every one takes part.
    c = CompanyData();
    // Profits run 1 to MaxInventoryItems, so the five largest are the last five added, expected
    // here as 390 down to 386.
    for (int i = 1; i <= MaxInventoryItems; ++i)
        addItem(c, QStringLiteral("Item ") + QString::number(i), units(i), 0, Money());
    expectPoints(*BuildProfitableItemsGraph(c, MostProfitableGraph),
        { { item(390), units(390) }, { item(389), units(389) }, { item(388), units(388) }, { item(387), units(387) },
            { item(386), units(386) } },
        true);
}

TEST_F(ProfitableItems, EqualProfitsKeepTheExchangeSortOrder)
{
    addItem(c, QStringLiteral("First"), units(200), 0, Money());
    addItem(c, QStringLiteral("Second"), units(200), 0, Money());
    items({ 100, 50, 10 });
    // "First" and "Second" tie at 200, and "First" stays ahead.
    EXPECT_EQ(
        BuildProfitableItemsGraph(c, MostProfitableGraph)->points[0].legend, QStringLiteral("First").leftJustified(25));
}

// ---- The dispatch

TEST(GraphDispatch, ReportCodeAndDataKindChooseTheGraph)
{
    CompanyData c;
    RunState run;
    // fullCompany fills c with enough data for each graph below to be drawn.
    fullCompany(c);
    struct Case {
        GraphChoice choice;
        GraphOutcome outcome;
        QString title;
        int type;
    };
    // Report codes other than OptionGraph ignore the data kind and the requested style: Bar2D
    // still gives the type each of those builders always uses. The balance sheet likewise comes
    // out as Bar3D. The depreciation choice adds asset position 0. Codes 4 and 10 build nothing.
    const QList<Case> cases {
        { { OptionGraph, IncomeStatementKind, Bar3D }, GraphOutcome::Drawn, QStringLiteral("Income Statement"),
            Bar3DType },
        { { OptionGraph, ExpenseDistributionKind, Pie3D }, GraphOutcome::Drawn, QStringLiteral("Expense Distribution"),
            Pie3DType },
        { { OptionGraph, ActualVsBudgetKind, Bar3D }, GraphOutcome::Drawn, QStringLiteral("Actual vs. Budget"),
            Bar3DType },
        { { OptionGraph, BalanceSheetKind, Bar2D }, GraphOutcome::Drawn,
            QStringLiteral("Balance Sheet (Assets=Liabilities+Owner's Equity)"), Bar3DType },
        { { OptionGraph, SalesKind, LineGraph }, GraphOutcome::Drawn, QStringLiteral("March Sales"), LineType },
        { { TopCustomersGraph, 0, Bar2D }, GraphOutcome::Drawn, QStringLiteral("Customer Sales (Top Five)"),
            Bar3DType },
        { { LaborDistributionGraph, 0, Bar2D }, GraphOutcome::Drawn, QStringLiteral("Labor Distribution"), Pie3DType },
        { { DepreciationCompareGraph, 0, Bar2D, 0 }, GraphOutcome::Drawn,
            QStringLiteral("Delivery Truck").leftJustified(25), LineType },
        { { MostProfitableGraph, 0, Bar2D }, GraphOutcome::Drawn, QStringLiteral("Most Profitable Inventory Items"),
            Bar3DType },
        { { LeastProfitableGraph, 0, Bar2D }, GraphOutcome::Drawn, QStringLiteral("Least Profitable Inventory Items"),
            Bar3DType },
        { { 4, 0, Bar2D }, GraphOutcome::NotBuilt, QString(), 0 },
        { { 10, 0, Bar2D }, GraphOutcome::NotBuilt, QString(), 0 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title.toStdString());
        const GraphResult r = BuildGraph(c, run, k.choice);
        EXPECT_EQ(r.outcome, k.outcome) << k.title.toStdString();
        if (r.outcome == GraphOutcome::Drawn) {
            EXPECT_EQ(r.spec.title, k.title);
            EXPECT_EQ(r.spec.type, k.type) << k.title.toStdString();
        }
    }
    // Three customers are too few for the top-five graph. The outcome is InsufficientData, which
    // is not the same as NotBuilt.
    c.Customers.setCount(3);
    EXPECT_EQ(BuildGraph(c, run, { TopCustomersGraph, 0, Bar2D }).outcome, GraphOutcome::InsufficientData);
}

} // namespace
} // namespace corvana
