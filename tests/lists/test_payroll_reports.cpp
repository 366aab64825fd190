// The payroll report, the quarterly report and the depreciation schedules
// against expected texts for a merchandising corporation and a service
// proprietorship, the amounts worked by hand, and their rules one by one:
// the taxable part of a quarter around the wage limit, the current pay taken
// from the last transaction on file, the label cells, the asset range
// compared as text and blocks shorter and longer than six rows.
#include "data/AppState.h"
#include "data/PayrollTotals.h"
#include "reports/lists/DepreciationSchedules.h"
#include "reports/lists/PayrollReports.h"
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

QString golden(const char* file)
{
    return QStringLiteral(CORVANA_LISTS_GOLDEN "/") + QString::fromLatin1(file);
}

// The first row whose report column holds the text; -1 when none.
int findRow(const ReportTable& t, int column, const QString& text, int from = 0)
{
    for (int row = from; row < t.rowCount(); ++row)
        if (t.cellText(row, column - 1) == text)
            return row;
    return -1;
}

// Report columns first..last of a row, joined by "|".
QString rowCells(const ReportTable& t, int row, int first, int last)
{
    QStringList cells;
    for (int c = first; c <= last; ++c)
        cells << t.cellText(row, c - 1);
    return cells.join(u'|');
}

class PayrollReports : public ::testing::Test
{
protected:
    void SetUp() override { addPayrollAndAssetBuilders(h.registry); }
    void chooseAllAssets()
    {
        h.context.options.frmSched.cmbFrom = assetItem(c.FixedAssets[1]);
        h.context.options.frmSched.cmbTo = assetItem(c.FixedAssets.last());
    }
    // The block of an employee (or of the summary) in report 61: the row
    // whose first cell is the label.
    QString blockRow(const QString& label, int offset)
    {
        const int first = findRow(h.context, 1, label);
        return first < 0 ? QString() : rowCells(h.context, first + offset, 2, 5);
    }
    std::unique_ptr<AppState> state = merchandisingCompany();
    ReportHarness h { *state };
    CompanyData& c = state->company;
};

TEST_F(PayrollReports, EachReportMatchesItsExpectedText)
{
    chooseAllAssets();
    const struct {
        int code;
        const char* file;
    } reports[] = { { ReportPayroll, "61_payroll_report.txt" }, { ReportQuarterly, "68_quarterly_report.txt" },
        { ReportDepreciationSchedules, "62_depreciation_schedules.txt" } };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.file);
        const auto result = h.request(report.code);
        ASSERT_TRUE(result);
        ASSERT_EQ(result->end, ReportEnd::Shown) << report.code;
        const QString diff = goldenMismatch(golden(report.file), h.context.toText());
        EXPECT_TRUE(diff.isEmpty()) << qPrintable(diff);
    }
}

TEST_F(PayrollReports, ServiceCompanyMatchesItsExpectedText)
{
    // Employees never paid, an asset without a method or a cost.
    auto service = listCompany();
    ReportHarness sh { *service };
    addPayrollAndAssetBuilders(sh.registry);
    sh.context.options.frmSched.cmbFrom = assetItem(service->company.FixedAssets[1]);
    sh.context.options.frmSched.cmbTo = assetItem(service->company.FixedAssets.last());
    const struct {
        int code;
        const char* file;
    } reports[]
        = { { ReportPayroll, "61_payroll_report_service.txt" }, { ReportQuarterly, "68_quarterly_report_service.txt" },
              { ReportDepreciationSchedules, "62_depreciation_schedules_service.txt" } };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.file);
        ASSERT_EQ(sh.request(report.code)->end, ReportEnd::Shown) << report.code;
        const QString diff = goldenMismatch(golden(report.file), sh.context.toText());
        EXPECT_TRUE(diff.isEmpty()) << qPrintable(diff);
    }
}

// The register's sums worked by hand: current is the pay of 12/31/24, the
// quarter October to December, the year every pay.
TEST_F(PayrollReports, PayrollAmountsAddUpToTheRegister)
{
    ASSERT_EQ(h.request(ReportPayroll)->end, ReportEnd::Shown);
    const QString summary = QStringLiteral("Payroll Summary");
    const struct {
        int offset;
        const char* cells;
    } summaryRows[] = {
        { 0, "Gross Pay| 51665.00|  83145.00| 413145.00" },
        { 1, "FIT| 12104.00|  19392.00|  98592.00" },
        { 2, "SIT|  2533.30|   4062.90|  20562.90" },
        { 3, "Soc. Sec.--OASDI|   103.23|   1348.19|  21101.39" },
        { 4, "Medicare--HI|   749.14|   1205.60|   5990.60" },
        { 5, "CIT|    16.65|     31.45|     31.45" },
        { 6, "Health Ins.|    75.00|    150.00|    200.00" },
        { 7, "Union Dues|    10.00|     10.00|     10.00" },
        { 8, "|         |          |          " }, // a blank deduction name
        { 9, "Employee SUTA|         |          |          " },
        { 10, "Net Pay| 36073.68|  56944.86| 266656.66" },
    };
    for (const auto& row : summaryRows)
        EXPECT_EQ(blockRow(summary, row.offset), QString::fromLatin1(row.cells)) << row.offset;

    // The officer: paid in June, November and December.
    const QString baker = QStringLiteral("2  -Baker, Daniel            ");
    EXPECT_EQ(blockRow(baker, 0), QStringLiteral("Gross Pay| 30000.00|  60000.00| 210000.00"));
    EXPECT_EQ(blockRow(baker, 3), QStringLiteral("Soc. Sec.--OASDI|         |   1153.20|  10453.20"));
    EXPECT_EQ(blockRow(baker, 10), QStringLiteral("Net Pay| 20815.00|  40476.80| 135451.80"));
    // Never paid: blank amounts, nothing after the check labels.
    const int diaz = findRow(h.context, 1, QStringLiteral("4  -Diaz, Eva                "));
    ASSERT_GE(diaz, 0);
    EXPECT_EQ(rowCells(h.context, diaz, 3, 5), QStringLiteral("         |          |          "));
    EXPECT_EQ(h.context.cellText(diaz + 9, 0), QStringLiteral("Check Number "));
    EXPECT_EQ(h.context.cellText(diaz + 10, 0), QStringLiteral("Check Date   "));
    // The run leaves the totals of every employee.
    EXPECT_EQ(state->run.PayrollTotals[PayNet].Year, cents(26665666));
}

TEST_F(PayrollReports, EmployeeLabelLines)
{
    c.Employees[4].MaritalStatus = 3; // neither single nor married
    c.Employees[4].Allowances = -1;
    c.PayrollTransactions[5].DoubleTimeHours = Money(); // Adams's current pay: overtime only
    ASSERT_EQ(h.request(ReportPayroll)->end, ReportEnd::Shown);
    const int adams = findRow(h.context, 1, QStringLiteral("1  -Adams, Carol             "));
    ASSERT_GE(adams, 0);
    const char* labels[] = { "1  -Adams, Carol             ", "6110-Sales", "Single     Acct. 6110  ",
        "W/H 1    111-22-3333", "Pay Periods 26", "Salary               ", "Hourly Rate     18.50",
        "Reg. Hours   80.00", "O.T. Hours    4.00       ", "Check Number 105 ", "Check Date   12/31/24" };
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(h.context.cellText(adams + k, 0), QString::fromLatin1(labels[k])) << k;
    EXPECT_EQ(h.context.cellText(adams + 11, 0), QString()); // the empty row after a block

    const int baker = findRow(h.context, 1, QStringLiteral("2  -Baker, Daniel            "));
    EXPECT_EQ(h.context.cellText(baker + 1, 0), QStringLiteral("6130-Officers'"));
    EXPECT_EQ(h.context.cellText(baker + 2, 0), QStringLiteral("Married     Acct. 6130  "));
    EXPECT_EQ(h.context.cellText(baker + 5, 0), QStringLiteral("Salary       30000.00"));
    EXPECT_EQ(h.context.cellText(baker + 8, 0), QStringLiteral("O.T. Hours               "));

    const int diaz = findRow(h.context, 1, QStringLiteral("4  -Diaz, Eva                "));
    EXPECT_EQ(h.context.cellText(diaz + 1, 0), QStringLiteral("6999-")); // no such account
    EXPECT_EQ(h.context.cellText(diaz + 2, 0), QStringLiteral("     Acct. 6999  "));
    EXPECT_EQ(h.context.cellText(diaz + 3, 0), QStringLiteral("W/H-1    444-55-6666"));
}

TEST_F(PayrollReports, CurrentPayIsTheDateOfTheLastTransactionOnFile)
{
    // A late-entered pay of an earlier December date goes last: only pays of
    // 12/20/24 are current now, so the 12/31/24 pays drop out of Current.
    pay(c, QStringLiteral("3"), QStringLiteral("108"), QStringLiteral("12/20/24"), { 10000, 1000 });
    ASSERT_EQ(h.request(ReportPayroll)->end, ReportEnd::Shown);
    EXPECT_EQ(
        blockRow(QStringLiteral("Payroll Summary"), 0), QStringLiteral("Gross Pay|   100.00|  83245.00| 413245.00"));
    const int adams = findRow(h.context, 1, QStringLiteral("1  -Adams, Carol             "));
    EXPECT_EQ(h.context.cellText(adams, 2), QStringLiteral("         "));
    EXPECT_EQ(h.context.cellText(adams + 9, 0), QStringLiteral("Check Number "));
}

TEST_F(PayrollReports, NoEmployeesLeavesOnlyTheClosingRows)
{
    c.Employees.setCount(0);
    ASSERT_EQ(h.request(ReportPayroll)->end, ReportEnd::Shown);
    EXPECT_GE(findRow(h.context, 1, QStringLiteral("Payroll Summary")), 0);
    EXPECT_EQ(
        blockRow(QStringLiteral("Payroll Summary"), 0), QStringLiteral("Gross Pay|         |          |          "));

    ASSERT_EQ(h.request(ReportQuarterly)->end, ReportEnd::Shown);
    const int totals = findRow(h.context, 2, QStringLiteral("Totals"));
    ASSERT_GE(totals, 0);
    EXPECT_EQ(h.context.cellText(totals + 2, 1), QStringLiteral("Total Employees 0"));
    EXPECT_EQ(h.context.cellText(totals - 1, 2), h.context.DashUnderline);
}

TEST(QuarterTaxableWagesTest, AroundTheLimit)
{
    const struct {
        int64_t year, quarter, limit, taxable; // cents
    } cases[] = {
        { 300000, 300000, 16860000, 300000 }, // well within
        { 16860000, 5000000, 16860000, 5000000 }, // the year reaches the limit exactly
        { 21000000, 6000000, 16860000, 1860000 }, // passed within the quarter
        { 22860000, 6000000, 16860000, 0 }, // the year before the quarter is exactly the limit
        { 20000000, 2000000, 16860000, 0 }, // passed before the quarter
        { 300000, 300000, 0, 0 }, // no limit set: nothing taxable
        { 0, 0, 16860000, 0 }, // never paid
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(corvana::testing::caseNumber(cases, t));
        EXPECT_EQ(QuarterTaxableWages(cents(t.year), cents(t.quarter), cents(t.limit)), cents(t.taxable))
            << t.year << " " << t.quarter << " " << t.limit;
    }
}

TEST_F(PayrollReports, QuarterlyTaxableWagesAndTotals)
{
    ASSERT_EQ(h.request(ReportQuarterly)->end, ReportEnd::Shown);
    const struct {
        const char* name;
        const char* cells;
    } rows[] = {
        { "Adams, Carol             ", "111-22-3333|Adams, Carol             |    3145.00|    3145.00" },
        { "Baker, Daniel            ", "222-33-4444|Baker, Daniel            |   18600.00|   60000.00" },
        { "Chen, Li                 ", "333-44-5555|Chen, Li                 |           |   20000.00" },
        { "Diaz, Eva                ", "444-55-6666|Diaz, Eva                |           |           " },
        { "Totals", "|Totals|   21745.00|   83145.00" },
        { "Total Employees 4", "|Total Employees 4||" },
    };
    for (const auto& row : rows) {
        const int at = findRow(h.context, 2, QString::fromLatin1(row.name));
        ASSERT_GE(at, 0) << row.name;
        EXPECT_EQ(rowCells(h.context, at, 1, 4), QString::fromLatin1(row.cells));
    }
    // The totals add the amounts before they are formatted.
    // Baker 40000.004 and Chen 10000.004 show .00 each; their sum shows .01.
    c.Setup.PayrollRates[RateSocialSecurityLimit] = 190000.004;
    c.Setup.PayrollRates[RateMedicareLimit] = 0; // no limit set: nothing taxable
    ASSERT_EQ(h.request(ReportQuarterly)->end, ReportEnd::Shown);
    EXPECT_EQ(h.context.cellText(findRow(h.context, 2, QStringLiteral("Chen, Li                 ")), 2),
        QStringLiteral("   10000.00"));
    const int totals = findRow(h.context, 2, QStringLiteral("Totals"));
    EXPECT_EQ(rowCells(h.context, totals, 3, 4), QStringLiteral("   53145.01|           "));
}

TEST_F(PayrollReports, AssetRangeIsComparedAsText)
{
    const auto shownAssets = [this] {
        QStringList names;
        for (int row = 0; row < h.context.rowCount(); ++row)
            if (h.context.cellText(row, 0).startsWith(u'('))
                names << h.context.cellText(row, 0).section(u')', 0, 0).mid(1);
        return names;
    };
    const auto choose = [this](int from, int to) {
        h.context.options.frmSched.cmbFrom = assetItem(c.FixedAssets[from]);
        h.context.options.frmSched.cmbTo = assetItem(c.FixedAssets[to]);
    };
    choose(1, 3); // "1" to "3" takes "10"
    ASSERT_EQ(h.request(ReportDepreciationSchedules)->end, ReportEnd::Shown);
    EXPECT_EQ(shownAssets(), (QStringList { "1", "2", "3", "10" }));
    choose(4, 5); // "10" to "4" leaves out "1"
    h.request(ReportDepreciationSchedules);
    EXPECT_EQ(shownAssets(), (QStringList { "2", "3", "10", "4" }));
    choose(5, 1); // "4" to "1": nothing, the heading alone
    const auto result = h.request(ReportDepreciationSchedules);
    EXPECT_EQ(result->end, ReportEnd::Shown);
    EXPECT_TRUE(shownAssets().isEmpty());
    EXPECT_EQ(h.context.rowCount(), 7);

    EXPECT_EQ(scheduleRangeNumber(QStringLiteral("10 -Computer")), QStringLiteral("10"));
    EXPECT_EQ(scheduleRangeNumber(QStringLiteral("7")), QStringLiteral("7"));
    EXPECT_EQ(scheduleRangeNumber(QString()), QString());
}

TEST_F(PayrollReports, AssetBlocksHaveAtLeastSixRows)
{
    chooseAllAssets();
    ASSERT_EQ(h.request(ReportDepreciationSchedules)->end, ReportEnd::Shown);
    // Rows from each asset's first label line to the empty row after it.
    const auto blockRows = [this](const char* first) {
        const int start = findRow(h.context, 1, QString::fromLatin1(first));
        int end = start;
        while (end < h.context.rowCount() && !rowCells(h.context, end, 1, 5).remove(u'|').isEmpty())
            ++end;
        return end - start;
    };
    EXPECT_EQ(blockRows("(2) Store Equipment"), 6); // life 4: four years, then two label lines alone
    EXPECT_EQ(blockRows("(4) Warehouse Shelving"), 9); // life 8: nine years, three beside no label
    EXPECT_EQ(blockRows("(1) Delivery Truck"), 6); // life 5: the sixth year depreciates nothing

    // Store equipment, double declining balance at 50% from July: worked by hand.
    const int store = findRow(h.context, 1, QStringLiteral("(2) Store Equipment"));
    const char* rows[] = {
        "(2) Store Equipment|2024|   5000.00|   5000.00|  15000.00",
        "Acquired on 07/01/24|2025|   7500.00|  12500.00|   7500.00",
        "Double Declining-Balance|2026|   3750.00|  16250.00|   3750.00",
        "Useful Life =  4|2027|   1750.00|  18000.00|   2000.00",
        "Original Cost = 20000.00||||",
        "Salvage Value = 2000.00||||",
    };
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(rowCells(h.context, store + k, 1, 5), QString::fromLatin1(rows[k])) << k;
    // The MACRS computer: a salvage of 0 shows "0.00", the book value reaches "0.00".
    const int computer = findRow(h.context, 1, QStringLiteral("(10) Computer System"));
    EXPECT_EQ(h.context.cellText(computer + 2, 0), QStringLiteral(" MACRS"));
    EXPECT_EQ(h.context.cellText(computer + 5, 0), QStringLiteral("Salvage Value = 0.00"));
    EXPECT_EQ(rowCells(h.context, computer + 5, 2, 5), QStringLiteral("2029|    172.80|   3000.00|      0.00"));
    // Shelving, straight line from October: the years 7 to 9 carry no label.
    const int shelving = findRow(h.context, 1, QStringLiteral("(4) Warehouse Shelving"));
    EXPECT_EQ(rowCells(h.context, shelving, 2, 5), QStringLiteral("2024|    250.00|    250.00|   8750.00"));
    EXPECT_EQ(rowCells(h.context, shelving + 8, 1, 5), QStringLiteral("|2032|    750.00|   8000.00|   1000.00"));
}

TEST_F(PayrollReports, AssetLabelEdges)
{
    FixedAsset& odd = c.FixedAssets[1];
    odd.Method = 7; // no method
    odd.OriginalCost = Money();
    odd.UsefulLife = 0;
    chooseAllAssets();
    ASSERT_EQ(h.request(ReportDepreciationSchedules)->end, ReportEnd::Shown);
    const int truck = findRow(h.context, 1, QStringLiteral("(1) Delivery Truck"));
    const char* labels[] = { "(1) Delivery Truck", "Acquired on 01/02/24", "", "Useful Life =  0",
        "Original Cost = ", "Salvage Value = 5000.00" };
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(rowCells(h.context, truck + k, 1, 5), QString::fromLatin1(labels[k]) + QStringLiteral("||||")) << k;
    EXPECT_EQ(rowCells(h.context, truck + 6, 1, 5), QStringLiteral("||||"));
}

} // namespace
} // namespace corvana
