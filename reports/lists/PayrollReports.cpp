// The payroll and quarterly reports.
#include "reports/lists/PayrollReports.h"

#include "data/Lookups.h"
#include "data/Money.h"
#include "data/PayrollTotals.h"
#include "reports/lists/DepreciationSchedules.h"

#include <array>

namespace corvana
{

namespace
{

// Each employee block has one row per pay kind. The label arrays are indexed from 1, so entry 0 is
// never shown.
constexpr int PayrollBlockRows = PayKinds; // one row per pay kind, net pay last

using PayrollLabels = std::array<QString, PayrollBlockRows + 1>; // 1 to 11

// A whole number as the reports show it: a blank before it unless negative.
QString payrollNumberText(int value)
{
    return value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value);
}

// The first word of an account's title: up to its first blank.
QString titleFirstWord(const QString& title)
{
    // "Cash on hand" gives "Cash". A title with no blank comes back whole, and a title that starts
    // with a blank gives an empty word.
    const qsizetype blank = title.indexOf(u' ');
    return blank < 0 ? title : title.left(blank);
}

QString maritalWord(int status)
{
    switch (status) {
    case 1:
        return QStringLiteral("Single");
    case 2:
        return QStringLiteral("Married");
    default:
        return QString(); // no word for any other status
    }
}

// The employee's particulars beside the amounts, with the current pay's
// check number, date and hours.
PayrollLabels employeeLabels(const CompanyData& company, const Employee& e, const CurrentPayInfo& pay)
{
    PayrollLabels labels;
    // If the account number is not found, the title word stays empty, but the label still shows
    // the number and its dash.
    const int account = FindAccount(company, e.AccountNumber.view());
    const QString word = account > 0 ? titleFirstWord(company.Accounts[account].Title.str()) : QString();
    // Label k sits beside pay-kind row k in AddPayrollBlock, so the order here decides which
    // particular faces which amount.
    labels[1] = e.Number.str() + u'-' + e.Name.str();
    labels[2] = e.AccountNumber.trimmed() + u'-' + word;
    labels[3] = maritalWord(e.MaritalStatus) + QStringLiteral("     Acct. ") + e.AccountNumber.str();
    labels[4] = QStringLiteral("W/H") + payrollNumberText(e.Allowances) + QStringLiteral("    ")
        + e.SocialSecurityNumber.str();
    labels[5] = QStringLiteral("Pay Periods") + payrollNumberText(e.PayPeriods);
    labels[6] = QStringLiteral("Salary       ") + FormatMoney(e.Salary, 8);
    labels[7] = QStringLiteral("Hourly Rate  ") + FormatMoney(e.HourlyRate, 8);
    labels[8] = QStringLiteral("Reg. Hours  ") + FormatMoney(pay.Hours[0], 6);
    // The overtime label shows two hour figures side by side, the second and third of the current
    // pay's hours.
    labels[9] = QStringLiteral("O.T. Hours  ") + FormatMoney(pay.Hours[1], 6) + u' ' + FormatMoney(pay.Hours[2], 6);
    labels[10] = QStringLiteral("Check Number ") + pay.CheckNumber;
    labels[11] = QStringLiteral("Check Date   ") + pay.PayDate;
    return labels;
}

// Eleven rows, one per pay kind, from the totals CalcPayrollTotals left; then
// one empty row.
void AddPayrollBlock(ReportContext& r, const PayrollLabels& labels, const PayrollLabels& kindNames)
{
    for (int k = 1; k <= PayrollBlockRows; ++k) {
        // PayrollTotals is indexed from 0 while rows and labels count from 1, hence k - 1. The
        // totals are whatever the last CalcPayrollTotals call left, so each block must follow its
        // own call.
        const PayrollPeriodTotals& totals = r.run.PayrollTotals[size_t(k - 1)];
        r.CellTexts[1] = labels[k];
        r.CellTexts[2] = kindNames[k];
        r.CellTexts[3] = FormatMoney(totals.Month, 9);
        r.CellTexts[4] = FormatMoney(totals.Quarter, 10);
        r.CellTexts[5] = FormatMoney(totals.Year, 10);
        r.AddReportRow();
    }
    // Advancing the row counter without adding a row leaves one blank row between blocks.
    ++r.RowCounter;
}

// A payroll rate read as money (a wage limit); out of range reads as 0.
Money wageLimit(const CompanyData& company, int rate)
{
    return Money::fromDouble(company.Setup.PayrollRates[size_t(rate)]).value_or(Money());
}

} // namespace

// y is the year to date, including the quarter q. With a limit of 100,000, a year of 110,000 and a
// quarter of 30,000, the wages before the quarter were 80,000, under the limit, so 30,000 - 10,000
// = 20,000 is taxable. If the earlier wages were already over the limit, nothing is taxable.
Money QuarterTaxableWages(Money y, Money q, Money limit)
{
    if (y <= limit)
        return q;
    if (y - q > limit)
        return Money();
    return q - (y - limit);
}

ReportResult BuildPayrollReport(ReportContext& r)
{
    r.InitReportGrid({ 25, 18, 12, 12, 12 });
    r.ColumnAligns[1] = AlignLeft;
    r.ColumnAligns[2] = AlignLeft;
    for (int c = 3; c <= 5; ++c)
        r.ColumnAligns[c] = AlignRight;
    r.ColumnHeads[3] = QStringLiteral("Current");
    r.ColumnHeads[4] = QStringLiteral("Quarterly");
    r.ColumnHeads[5] = QStringLiteral("Yearly");
    r.ReportTitle = QStringLiteral("Payroll Report");
    r.redraw = false;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();

    const CompanySetup& setup = r.company.Setup;
    const PayrollLabels kindNames { QString(), QStringLiteral("Gross Pay"), QStringLiteral("FIT"),
        QStringLiteral("SIT"), QStringLiteral("Soc. Sec.--OASDI"), QStringLiteral("Medicare--HI"),
        QStringLiteral("CIT"), setup.DeductionNames[1], setup.DeductionNames[2], setup.DeductionNames[3],
        QStringLiteral("Employee SUTA"), QStringLiteral("Net Pay") };

    // The transaction index is built once and shared by every CalcPayrollTotals call in the
    // report.
    const PayrollTransactionIndex transactions(r.company);
    for (int e = 1; e <= r.company.EmployeeCount(); ++e) {
        const CurrentPayInfo pay = CalcPayrollTotals(r.company, r.run, e, true, transactions);
        AddPayrollBlock(r, employeeLabels(r.company, r.company.Employees[e], pay), kindNames);
    }
    // This call over AllEmployees overwrites the per-employee totals with the company totals for
    // the summary block. Its returned pay info is not used, and the summary labels only row 1.
    CalcPayrollTotals(r.company, r.run, AllEmployees, true, transactions);
    PayrollLabels summary;
    summary[1] = QStringLiteral("Payroll Summary");
    AddPayrollBlock(r, summary, kindNames);
    r.FinishReportDisplay();
    return ReportResult::shown();
}

ReportResult BuildQuarterlyReport(ReportContext& r)
{
    r.InitReportGrid({ 15, 25, 15, 15 });
    r.ColumnAligns[1] = AlignLeft;
    r.ColumnAligns[2] = AlignLeft;
    r.ColumnAligns[3] = AlignRight;
    r.ColumnAligns[4] = AlignRight;
    r.ColumnHeads[1] = QStringLiteral("Soc. Sec.\n Number");
    r.ColumnHeads[2] = QStringLiteral("Employee Name");
    r.ColumnHeads[3] = QStringLiteral("Taxable  \nSoc. Sec.");
    r.ColumnHeads[4] = QStringLiteral("Taxable  \nMedicare");
    r.ReportTitle = QStringLiteral("Quarterly Report");
    r.redraw = false;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();

    const Money socialSecurityLimit = wageLimit(r.company, RateSocialSecurityLimit);
    const Money medicareLimit = wageLimit(r.company, RateMedicareLimit);
    Money socialSecurityTotal;
    Money medicareTotal;
    int employees = 0;
    const PayrollTransactionIndex transactions(r.company);
    for (int e = 1; e <= r.company.EmployeeCount(); ++e) {
        const Employee& employee = r.company.Employees[e];
        CalcPayrollTotals(r.company, r.run, e, false, transactions);
        // Only gross pay feeds the taxable columns, and both limits are applied to the same year
        // and quarter figures.
        const Money year = r.run.PayrollTotals[PayGross].Year;
        const Money quarter = r.run.PayrollTotals[PayGross].Quarter;
        const Money socialSecurity = QuarterTaxableWages(year, quarter, socialSecurityLimit);
        const Money medicare = QuarterTaxableWages(year, quarter, medicareLimit);
        socialSecurityTotal += socialSecurity;
        medicareTotal += medicare;
        r.CellTexts[1] = employee.SocialSecurityNumber.str();
        r.CellTexts[2] = employee.Name.str();
        r.CellTexts[3] = FormatMoney(socialSecurity, 11);
        r.CellTexts[4] = FormatMoney(medicare, 11);
        r.AddReportRow();
        // Every employee is counted, whatever their wages.
        ++employees;
    }
    r.CellTexts[3] = r.DashUnderline;
    r.CellTexts[4] = r.DashUnderline;
    r.AddReportRow();
    r.CellTexts[2] = QStringLiteral("Totals");
    r.CellTexts[3] = FormatMoney(socialSecurityTotal, 11);
    r.CellTexts[4] = FormatMoney(medicareTotal, 11);
    r.AddReportRow();
    r.CellTexts[3] = r.EqualsUnderline;
    r.CellTexts[4] = r.EqualsUnderline;
    r.AddReportRow();
    r.CellTexts[2] = QStringLiteral("Total Employees") + payrollNumberText(employees);
    r.AddReportRow();
    r.FinishReportDisplay();
    return ReportResult::shown();
}

void addPayrollAndAssetBuilders(ReportBuilderRegistry& registry)
{
    registry.add(ReportPayroll, BuildPayrollReport);
    registry.add(ReportQuarterly, BuildQuarterlyReport);
    registry.add(ReportDepreciationSchedules, BuildDepreciationSchedules);
}

} // namespace corvana
