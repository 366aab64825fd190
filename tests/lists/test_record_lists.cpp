// The record lists against expected texts, and their rules: text-ordered
// class ranges, overlapping and missing ranges, the no-data exits, the
// employee and asset cells.
#include "data/AppState.h"
#include "reports/lists/EquationReport.h"
#include "reports/lists/RecordLists.h"
#include "tests/support/GoldenText.h"
#include "tests/support/ReportTesting.h"

#include <gtest/gtest.h>

namespace corvana
{
namespace
{

using testing::goldenMismatch;
using testing::ReportHarness;

Account& account(CompanyData& c, const QString& number, const QString& title)
{
    Account& a = *c.Accounts.append();
    a.Number = number;
    a.Title = title;
    return a;
}

// A sole proprietorship with payroll and plant assets: every list has rows.
std::unique_ptr<AppState> listCompany()
{
    auto state = makeAppState();
    CompanyData& c = state->company;
    c.CompanyName = QStringLiteral("Lakeside Repairs");
    c.UserName = QStringLiteral("Pat Student");
    c.RunDate = QStringLiteral("03/31/25");
    for (int k = 1; k <= ClassesUsed; ++k) {
        c.Setup.ClassRanges[k][1] = QString::number(k) + QStringLiteral("000");
        c.Setup.ClassRanges[k][2] = QString::number(k) + QStringLiteral("999");
    }
    account(c, QStringLiteral("1100"), QStringLiteral("Cash"));
    account(c, QStringLiteral("1200"), QStringLiteral("Accounts Receivable"));
    account(c, QStringLiteral("150"), QStringLiteral("Prepaid Rent")); // "150" lies between "1000" and "1999"
    account(c, QStringLiteral("2100"), QStringLiteral("Accounts Payable"));
    account(c, QStringLiteral("3100"), QStringLiteral("Lee Park, Capital"));
    account(c, QStringLiteral("4100"), QStringLiteral("Repair Fees"));
    account(c, QStringLiteral("6100"), QStringLiteral("Rent Expense"));
    for (const char* name : { "Ace & Sons", "Baker Ltd." })
        c.Customers.append()->Name = QString::fromLatin1(name);
    c.Vendors.append()->Name = QStringLiteral("Supply House");
    Employee& e = *c.Employees.append();
    e.Number = QStringLiteral("1");
    e.Name = QStringLiteral("Lee, Pat");
    e.Address = QStringLiteral("12 Main Street");
    e.CityStateZip = QStringLiteral("Lakeside, MI 49000");
    e.SocialSecurityNumber = QStringLiteral("123-45-6789");
    e.MaritalStatus = 2;
    e.PayPeriods = 26;
    e.Allowances = 3;
    e.AccountNumber = QStringLiteral("6200");
    e.HourlyRate = Money::fromCents(1850);
    Employee& f = *c.Employees.append();
    f.Number = QStringLiteral("2");
    f.Name = QStringLiteral("Ruiz, Ana");
    f.MaritalStatus = 7; // neither single nor married
    f.PayPeriods = 12;
    f.AccountNumber = QStringLiteral("6300");
    f.Salary = Money::fromCents(250000);
    f.PieceRate = Money::fromCents(75);
    f.CommissionPercent = Money::fromUnits(5);
    FixedAsset& a = *c.FixedAssets.append();
    a.Number = QStringLiteral("1");
    a.Name = QStringLiteral("Service Van");
    a.DateAcquired = QStringLiteral("07/15/24");
    a.Method = DoubleDecliningBalance;
    a.UsefulLife = 5;
    a.OriginalCost = Money::fromCents(3200000);
    a.SalvageValue = Money::fromCents(200000);
    a.AccumDeprAccount = QStringLiteral("1510");
    a.DeprExpenseAccount = QStringLiteral("6510");
    FixedAsset& b = *c.FixedAssets.append();
    b.Number = QStringLiteral("2");
    b.Name = QStringLiteral("Old Lift");
    b.DateAcquired = QStringLiteral("01/02/20");
    b.Method = 9; // no method
    b.UsefulLife = 10;
    b.AccumDeprAccount = QStringLiteral("1520");
    b.DeprExpenseAccount = QStringLiteral("6520");
    return state;
}

class RecordLists : public ::testing::Test
{
protected:
    void SetUp() override { addRecordListBuilders(h.registry); }
    std::unique_ptr<AppState> state = listCompany();
    ReportHarness h { *state };
    CompanyData& c = state->company;
};

TEST_F(RecordLists, EachListMatchesItsExpectedText)
{
    const struct {
        int code;
        const char* file;
    } lists[] = { { ReportChartOfAccounts, "chart_of_accounts.txt" }, { ReportCustomerList, "customer_list.txt" },
        { ReportVendorList, "vendor_list.txt" }, { ReportEmployeeList, "employee_list.txt" },
        { ReportFixedAssetsList, "fixed_assets_list.txt" } };
    for (const auto& list : lists) {
        const auto result = h.request(list.code);
        ASSERT_TRUE(result);
        ASSERT_EQ(result->end, ReportEnd::Shown) << list.code;
        const QString diff = goldenMismatch(
            QStringLiteral(CORVANA_LISTS_GOLDEN "/") + QString::fromLatin1(list.file), h.context.toText());
        EXPECT_TRUE(diff.isEmpty()) << qPrintable(diff);
    }
}

TEST_F(RecordLists, ChartListsAnAccountOncePerRangeThatHoldsIt)
{
    c.Setup.ClassRanges[6][1] = QStringLiteral("4000"); // expenses overlap revenue
    ASSERT_EQ(h.request(ReportChartOfAccounts)->end, ReportEnd::Shown);
    int fees = 0;
    for (int row = 0; row < h.context.rowCount(); ++row)
        fees += h.context.cellText(row, 1) == QStringLiteral("Repair Fees");
    EXPECT_EQ(fees, 2);

    // Outside every range: not listed.
    c.Accounts[7].Number = QStringLiteral("9999X");
    c.Setup.ClassRanges[9][2] = QStringLiteral("9998");
    ASSERT_EQ(h.request(ReportChartOfAccounts)->end, ReportEnd::Shown);
    EXPECT_FALSE(h.context.toText().contains(QStringLiteral("Rent Expense")));
}

TEST_F(RecordLists, UnclassifiedChartAndEmptyTablesClose)
{
    for (auto& range : c.Setup.ClassRanges)
        range[1] = QString();
    auto result = h.request(ReportChartOfAccounts);
    EXPECT_EQ(result->end, ReportEnd::Close);
    EXPECT_EQ(result->message, QStringLiteral("Accounts have not been classified."));

    c.Customers.setCount(0);
    c.Vendors.setCount(0);
    c.Employees.setCount(0);
    c.FixedAssets.setCount(0);
    for (int code : { ReportCustomerList, ReportVendorList, ReportEmployeeList, ReportFixedAssetsList }) {
        result = h.request(code);
        EXPECT_EQ(result->end, ReportEnd::Close) << code;
        EXPECT_EQ(result->message, QStringLiteral("No data available.")) << code;
    }
}

// ---- The accounting equation report

class EquationReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        addRecordListBuilders(h.registry);
        c.Accounts.setCount(0);
        account(c, QStringLiteral("1100"), QStringLiteral("Cash"));
        account(c, QStringLiteral("3100"), QStringLiteral("Lee Park, Capital"));
        account(c, QStringLiteral("3200"), QStringLiteral("Lee Park, drawing"));
        account(c, QStringLiteral("4100"), QStringLiteral("Repair Fees"));
        account(c, QStringLiteral("6100"), QStringLiteral("Rent Expense"));
        c.Accounts[1].BeginningBalance = c.Accounts[1].Balance = Money::fromUnits(1000);
        c.Accounts[2].BeginningBalance = c.Accounts[2].Balance = Money::fromUnits(-1000);
        post(QStringLiteral("1100"), 500, JournalAccountingEquation);
        post(QStringLiteral("4100"), -500, JournalAccountingEquation);
        post(QStringLiteral("6100"), 200, JournalGeneral);
        post(QStringLiteral("1100"), -200, JournalGeneral);
        post(QStringLiteral("3200"), 100, JournalCashPayments);
        post(QStringLiteral("1100"), -100, JournalCashPayments);
        post(QStringLiteral("1100"), 0, JournalSales);
    }
    void post(const QString& number, int amount, int journal)
    {
        JournalLine& l = *c.JournalLines.append();
        l.Journal = journal;
        l.AccountNumber = number;
        l.Amount = Money::fromUnits(amount);
        for (Account& a : c.Accounts)
            if (a.Number == number)
                a.Balance += l.Amount;
    }
    QStringList column(int reportColumn)
    {
        QStringList texts;
        for (int row = 0; row < h.context.rowCount(); ++row)
            texts.append(h.context.cellText(row, reportColumn - 1));
        return texts;
    }
    std::unique_ptr<AppState> state = listCompany();
    ReportHarness h { *state };
    CompanyData& c = state->company;
};

TEST_F(EquationReport, MatchesItsExpectedText)
{
    ASSERT_EQ(h.request(ReportAccountingEquation)->end, ReportEnd::Shown);
    const QString diff
        = goldenMismatch(QStringLiteral(CORVANA_LISTS_GOLDEN "/accounting_equation.txt"), h.context.toText());
    EXPECT_TRUE(diff.isEmpty()) << qPrintable(diff);
    EXPECT_TRUE(column(1).contains(QStringLiteral("Equation in Balance")));
}

TEST_F(EquationReport, TemporaryAccountsAtZeroStopTheListing)
{
    c.JournalLines.setCount(0);
    for (Account& a : c.Accounts)
        a.Balance = a.BeginningBalance;
    ASSERT_EQ(h.request(ReportAccountingEquation)->end, ReportEnd::Shown);
    const QStringList titles = column(1);
    EXPECT_TRUE(titles.contains(QStringLiteral("Lee Park, drawing").leftJustified(25)));
    EXPECT_FALSE(titles.contains(QStringLiteral("Repair Fees").leftJustified(25)));
    EXPECT_FALSE(titles.contains(QStringLiteral("Rent Expense").leftJustified(25)));
    EXPECT_TRUE(titles.contains(QStringLiteral("Equation in Balance")));

    // Out of balance by a ten-thousandth.
    c.Accounts[1].Balance += Money::fromRaw(1);
    ASSERT_EQ(h.request(ReportAccountingEquation)->end, ReportEnd::Shown);
    EXPECT_TRUE(column(1).contains(QStringLiteral("Equation out of Balance")));
}

TEST_F(EquationReport, AnAccountOutsideEveryRangeIsUnclassifiedAndUncounted)
{
    account(c, QStringLiteral("0500"), QStringLiteral("Suspense")).Balance = Money::fromUnits(999);
    ASSERT_EQ(h.request(ReportAccountingEquation)->end, ReportEnd::Shown);
    const QStringList titles = column(1);
    const int row = int(titles.indexOf(QStringLiteral("Suspense").leftJustified(25)));
    ASSERT_GE(row, 0);
    EXPECT_EQ(h.context.cellText(row, 1), QString());
    EXPECT_TRUE(titles.contains(QStringLiteral("Equation in Balance")));
}

} // namespace
} // namespace corvana
