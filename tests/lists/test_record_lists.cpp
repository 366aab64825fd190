// The record lists against expected texts, and their rules: text-ordered
// class ranges, overlapping and missing ranges, the no-data exits, the
// employee and asset cells.
#include "data/AppState.h"
#include "reports/lists/EquationReport.h"
#include "reports/lists/RecordLists.h"
#include "tests/lists/ListsTestCompany.h"
#include "tests/lists/PayrollTestCompany.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/GoldenText.h"
#include "tests/support/ReportTesting.h"

#include <gtest/gtest.h>

namespace corvana
{
namespace
{

using testing::goldenMismatch;
using testing::ReportHarness;
using namespace liststest;

// Each test gets a fresh list company, a harness over it, and c as a reference to that company.
// The members are built in the order they are declared, so state must stay first: h and c bind to
// *state when they are built.
class RecordLists : public ::testing::Test
{
protected:
    // Only the record list builders are registered, so h.request can build just those reports in
    // this fixture.
    void SetUp() override { addRecordListBuilders(h.registry); }
    std::unique_ptr<AppState> state = listCompany();
    ReportHarness h { *state };
    CompanyData& c = state->company;
};

// One harness serves all five lists in turn, and each list's whole text is compared with its
// expected file.
TEST_F(RecordLists, EachListMatchesItsExpectedText)
{
    const struct {
        int code;
        const char* file;
    } lists[] = { { ReportChartOfAccounts, "chart_of_accounts.txt" }, { ReportCustomerList, "customer_list.txt" },
        { ReportVendorList, "vendor_list.txt" }, { ReportEmployeeList, "employee_list.txt" },
        { ReportFixedAssetsList, "fixed_assets_list.txt" } };
    for (const auto& list : lists) {
        // Names the file in any failure inside the loop, so a mismatch says which list it came
        // from.
        SCOPED_TRACE(list.file);
        const auto result = h.request(list.code);
        ASSERT_TRUE(result);
        ASSERT_EQ(result->end, ReportEnd::Shown) << list.code;
        // An empty diff means the built text matched the expected file; otherwise the diff is
        // printed as the failure message.
        const QString diff = goldenMismatch(
            QStringLiteral(CORVANA_LISTS_GOLDEN "/") + QString::fromLatin1(list.file), h.context.toText());
        EXPECT_TRUE(diff.isEmpty()) << qPrintable(diff);
    }
}

TEST_F(RecordLists, ChartListsAnAccountOncePerRangeThatHoldsIt)
{
    // Once the two class ranges overlap, an account inside both is listed once under each class,
    // so its title appears twice in the title column.
    c.Setup.ClassRanges[6][1] = QStringLiteral("4000"); // expenses overlap revenue
    ASSERT_EQ(h.request(ReportChartOfAccounts)->end, ReportEnd::Shown);
    // Counts the rows whose second grid cell is the title; with no overlap the count would be 1.
    int fees = 0;
    for (int row = 0; row < h.context.rowCount(); ++row)
        fees += h.context.cellText(row, 1) == QStringLiteral("Repair Fees");
    EXPECT_EQ(fees, 2);

    // Outside every range: not listed.
    c.Accounts[7].Number = QStringLiteral("9999X");
    // The ranges are compared as text: "9999X" sorts above "9998", so account 7 falls outside
    // class 9 and is left out of the chart.
    c.Setup.ClassRanges[9][2] = QStringLiteral("9998");
    ASSERT_EQ(h.request(ReportChartOfAccounts)->end, ReportEnd::Shown);
    EXPECT_FALSE(h.context.toText().contains(QStringLiteral("Rent Expense")));
}

TEST_F(RecordLists, UnclassifiedChartAndEmptyTablesClose)
{
    // Clearing element 1 of every class range leaves no class defined, and the chart closes with a
    // message instead of a report.
    for (auto& range : c.Setup.ClassRanges)
        range[1] = QString();
    auto result = h.request(ReportChartOfAccounts);
    EXPECT_EQ(result->end, ReportEnd::Close);
    EXPECT_EQ(result->message, QStringLiteral("Accounts have not been classified."));

    // With all four tables empty, each of their lists closes with the same message. The chart was
    // already closed above and is not requested again.
    c.Customers.setCount(0);
    c.Vendors.setCount(0);
    c.Employees.setCount(0);
    c.FixedAssets.setCount(0);
    for (int code : { ReportCustomerList, ReportVendorList, ReportEmployeeList, ReportFixedAssetsList }) {
        SCOPED_TRACE(code);
        result = h.request(code);
        EXPECT_EQ(result->end, ReportEnd::Close) << code;
        EXPECT_EQ(result->message, QStringLiteral("No data available.")) << code;
    }
}

// A merchandising corporation: nine classes (none listed for the two without
// accounts), a title cut at its stored width, voucher journal names, a
// dividend-free equity side and an asset numbered 10 among 1 to 4.
TEST(RecordListsOfACorporation, EachListMatchesItsExpectedText)
{
    const struct {
        int code;
        const char* file;
    } lists[] = { { ReportChartOfAccounts, "chart_of_accounts_corporation.txt" },
        { ReportCustomerList, "customer_list_corporation.txt" }, { ReportVendorList, "vendor_list_corporation.txt" },
        { ReportEmployeeList, "employee_list_corporation.txt" },
        { ReportFixedAssetsList, "fixed_assets_list_corporation.txt" },
        { ReportAccountingEquation, "accounting_equation_corporation.txt" } };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.file);
        // Each in a window of its own: grid columns past a report's own keep
        // the widths an earlier report gave them.
        auto state = merchandisingCompanyWithRecords();
        ReportHarness h { *state };
        addRecordListBuilders(h.registry);
        const auto result = h.request(list.code);
        ASSERT_TRUE(result);
        ASSERT_EQ(result->end, ReportEnd::Shown) << list.code;
        const QString diff = goldenMismatch(
            QStringLiteral(CORVANA_LISTS_GOLDEN "/") + QString::fromLatin1(list.file), h.context.toText());
        EXPECT_TRUE(diff.isEmpty()) << list.file << qPrintable(diff);
    }
}

// ---- The accounting equation report

class EquationReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        addRecordListBuilders(h.registry);
        // The chart is rebuilt from nothing, so the equation sees only these five accounts.
        c.Accounts.setCount(0);
        account(c, QStringLiteral("1100"), QStringLiteral("Cash"));
        account(c, QStringLiteral("3100"), QStringLiteral("Lee Park, Capital"));
        account(c, QStringLiteral("3200"), QStringLiteral("Lee Park, drawing"));
        account(c, QStringLiteral("4100"), QStringLiteral("Repair Fees"));
        account(c, QStringLiteral("6100"), QStringLiteral("Rent Expense"));
        // The two opening balances cancel out (1000 and -1000), so the books start in balance.
        c.Accounts[1].BeginningBalance = c.Accounts[1].Balance = Money::fromUnits(1000);
        c.Accounts[2].BeginningBalance = c.Accounts[2].Balance = Money::fromUnits(-1000);
        // The posts come in pairs that sum to zero, plus one zero line, so every journal balances
        // and the report should say the equation is in balance.
        post(QStringLiteral("1100"), 500, JournalAccountingEquation);
        post(QStringLiteral("4100"), -500, JournalAccountingEquation);
        post(QStringLiteral("6100"), 200, JournalGeneral);
        post(QStringLiteral("1100"), -200, JournalGeneral);
        post(QStringLiteral("3200"), 100, JournalCashPayments);
        post(QStringLiteral("1100"), -100, JournalCashPayments);
        post(QStringLiteral("1100"), 0, JournalSales);
    }
    // Adds a line to the journals and also adds its amount to the balance of every account with
    // that number. This keeps the account balances equal to their beginning balance plus the
    // posted lines.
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
    // Takes the report's 1-based column and reads grid column reportColumn - 1 from every row,
    // blank rows included.
    QStringList column(int reportColumn)
    {
        QStringList texts;
        for (int row = 0; row < h.context.rowCount(); ++row)
            texts.append(h.context.cellText(row, reportColumn - 1));
        return texts;
    }
    // Declared first for the same reason as in RecordLists: h and c bind to *state.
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
    // With no lines posted and each balance put back to its beginning balance, revenue and expense
    // stand at zero.
    c.JournalLines.setCount(0);
    for (Account& a : c.Accounts)
        a.Balance = a.BeginningBalance;
    ASSERT_EQ(h.request(ReportAccountingEquation)->end, ReportEnd::Shown);
    const QStringList titles = column(1);
    // Title cells are padded to 25 characters, so the search pads too; an unpadded title would
    // never match.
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
    // Account 0500 lies outside every class range; its 999 balance would unbalance the equation if
    // it were counted.
    account(c, QStringLiteral("0500"), QStringLiteral("Suspense")).Balance = Money::fromUnits(999);
    ASSERT_EQ(h.request(ReportAccountingEquation)->end, ReportEnd::Shown);
    const QStringList titles = column(1);
    // indexOf gives -1 when the title is missing, and the ASSERT stops the test before that row is
    // read.
    const int row = int(titles.indexOf(QStringLiteral("Suspense").leftJustified(25)));
    ASSERT_GE(row, 0);
    // A blank second cell means no class is shown for the account.
    EXPECT_EQ(h.context.cellText(row, 1), QString());
    EXPECT_TRUE(titles.contains(QStringLiteral("Equation in Balance")));
}

} // namespace
} // namespace corvana
