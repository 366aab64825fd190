// Gross pay, net pay and withholding of a payroll row.
#include "payroll/PayWithholding.h"

#include "data/PayrollTotals.h"

#include <algorithm>

namespace corvana
{

namespace
{

// A double that Money::fromDouble refuses (an empty optional) becomes 0 here, so a bad product or
// quotient yields a zero amount rather than a failure.
Money payMoney(double value)
{
    return Money::fromDouble(value).value_or(Money());
}

// Social security and Medicare: the rate on the part of the pay under the
// annual wage limit that the prior wages leave.
Money limitedTax(Money prior, Money gross, double limit, double rate)
{
    const Money cap = payMoney(limit);
    // Prior wages at or past the cap leave nothing of this row's pay to tax.
    if (prior >= cap)
        return Money();
    // Only the part up to the cap is taxed: with a cap of 100, prior 90 and gross 20, the sum 110
    // is over the cap, so 10 is taxed.
    const Money taxed = prior + gross <= cap ? gross : cap - prior;
    return RoundMoney(payMoney(taxed.toDouble() * rate));
}

// The match is case-insensitive, so a name such as "Simple IRA" counts as retirement.
bool retirementDeduction(const QString& name)
{
    const QString upper = name.toUpper();
    return upper.contains(QLatin1String("401K")) || upper.contains(QLatin1String("SEP"))
        || upper.contains(QLatin1String("SIMPLE"));
}

// Callers pass periods only when it is above 0.
Money perPeriod(Money annualTax, int periods)
{
    return RoundMoney(payMoney(annualTax.toDouble() / periods));
}

} // namespace

GrossPay CalcGrossPay(const Employee* employee, const PayRowAmounts& row)
{
    GrossPay pay;
    if (!employee)
        return pay;
    pay.HasEmployee = true;
    const Money rate = employee->HourlyRate;
    // Overtime goes through a double at 1.5 times the rate, while double time stays in Money: at
    // rate 10, 2 overtime hours give 30 and 1 double-time hour gives 20.
    const Money overtime = payMoney(rate.toDouble() * (row.OvertimeHours.toDouble() * 1.5));
    pay.Exact = row.Salary + row.RegularHours.times(rate) + overtime + row.DoubleTimeHours.times(2).times(rate);
    pay.Shown = RoundMoney(pay.Exact);
    // The label is at least 8 wide, and wider when the rounded gross needs more characters.
    const int width = std::max(8, static_cast<int>(pay.Shown.toString(2).size()));
    pay.Text = FormatMoney(pay.Shown, width);
    // Net pay subtracts from the exact gross, not the rounded one.
    pay.NetPay = pay.Exact;
    for (const Money& amount : row.Withheld)
        pay.NetPay -= amount;
    return pay;
}

Money bracketTax(const std::array<std::array<double, 5>, TaxBracketRows + 1>& table, bool married, Money annual)
{
    const int limitColumn = married ? MarriedLimit : SingleLimit;
    const int percentColumn = married ? MarriedPercent : SinglePercent;
    // Row 0 is a virtual bracket with limit 0 and percent 0, so pay below row 1's limit is taxed
    // at 0.
    const auto limit = [&](int k) { return k == 0 ? 0.0 : table[static_cast<std::size_t>(k)][limitColumn]; };
    const auto percent = [&](int k) { return k == 0 ? 0.0 : table[static_cast<std::size_t>(k)][percentColumn]; };
    const auto share = [&](Money from, Money to, int k) { return payMoney((to - from).toDouble() * percent(k) / 100); };

    Money tax;
    int k = 1;
    // Take row 1 at 3000 and 10%, row 2 at 10000 and 15%, and row 3 at 0. An annual amount of
    // 12000 adds 0 below 3000 and 700 from 3000 to 10000. It then stops at row 3, whose limit does
    // not rise, and adds 15% of the 2000 above 10000, for 1000 in all.
    for (; k <= TaxBracketRows; ++k) {
        const Money below = payMoney(limit(k - 1));
        if (k > 1 && limit(k) <= limit(k - 1))
            break; // the table ends: the last row in use takes the rest
        if (annual < payMoney(limit(k))) {
            tax += share(below, annual, k - 1);
            // A negative annual amount gives a negative share, which this clamps to 0.
            return std::max(tax, Money());
        }
        tax += share(below, payMoney(limit(k)), k - 1);
    }
    // Reached by break or by running past the last row: everything above the last limit in use is
    // taxed at that row's percent.
    tax += share(payMoney(limit(k - 1)), annual, k - 1);
    return std::max(tax, Money());
}

Withholding CalcWithholding(const CompanySetup& setup, const Employee& employee, Money gross, Money ytdGross,
    bool storedRow, const PayRowAmounts& row)
{
    const auto& rates = setup.PayrollRates;
    Withholding w;
    // A stored row's gross is already in ytdGross, so it is taken out to get the prior wages: with
    // ytd 5000 including a stored 1000, prior is 4000.
    const Money prior = ytdGross - (storedRow ? gross : Money());
    w.SocialSecurity = limitedTax(prior, gross, rates[RateSocialSecurityLimit], rates[RateSocialSecurity]);
    w.Medicare = limitedTax(prior, gross, rates[RateMedicareLimit], rates[RateMedicare]);

    const bool married = employee.MaritalStatus == Married;
    const int periods = employee.PayPeriods;
    // With no pay periods there is no annual figure, so federal and state stay 0.
    if (periods > 0) {
        Money taxable = gross;
        // A deduction whose name reads as retirement makes taxable the gross less this row's
        // amount in that deduction's column.
        for (int i = 1; i <= 3; ++i) {
            if (retirementDeduction(setup.DeductionNames[static_cast<std::size_t>(i)]))
                taxable = gross - row.Withheld[static_cast<std::size_t>(WithheldDeduction1 + i - 1)];
        }
        const Money federalAllowance = payMoney(employee.Allowances * rates[RateFederalAllowance]);
        const Money federalAnnual = taxable.times(periods) - federalAllowance;
        const double firstLimit = setup.FederalWithholding[1][married ? MarriedLimit : SingleLimit];
        // An annual amount not above the first row's limit leaves the federal tax at 0.
        if (federalAnnual > payMoney(firstLimit))
            w.Federal = perPeriod(bracketTax(setup.FederalWithholding, married, federalAnnual), periods);

        const Money stateAllowance = payMoney(employee.Allowances * rates[RateStateAllowance]);
        // State tax annualizes the full gross, without the retirement reduction federal uses.
        const Money stateAnnual = gross.times(periods) - stateAllowance;
        w.State = perPeriod(bracketTax(setup.StateWithholding, married, stateAnnual), periods);
    }
    // The city and employee SUTA rates are percents, hence the division by 100.
    w.City = RoundMoney(payMoney(gross.toDouble() * (rates[RateCityTax] / 100)));
    w.EmployeeSuta = RoundMoney(payMoney(gross.toDouble() * (rates[RateEmployeeSuta] / 100)));
    return w;
}

Money yearToDateGross(const CompanyData& company, RunState& run, int employee)
{
    // CalcPayrollTotals overwrites run.PayrollTotals, and the year figure of gross is then read
    // from it.
    CalcPayrollTotals(company, run, employee, false);
    return run.PayrollTotals[PayGross].Year;
}

} // namespace corvana
