// Gross pay, net pay and the six withholdings of a payroll row on the
// textbook's tables: single and married columns, retirement deductions, the
// wage limits on new and stored rows, allowances above the wages, rounding.
#include "data/AppState.h"
#include "payroll/PayWithholding.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

Money cents(int64_t c)
{
    return Money::fromCents(c);
}

class PayTest : public ::testing::Test
{
protected:
    CompanySetup setup;
    Employee employee;
    PayRowAmounts row;

    PayTest()
    {
        const std::array<std::pair<double, double>, 4> federal { { { 2650, 10 }, { 8550, 15 }, { 29650, 27 },
            { 64820, 30 } } };
        for (std::size_t k = 0; k < federal.size(); ++k) {
            setup.FederalWithholding[k + 1][SingleLimit] = federal[k].first;
            setup.FederalWithholding[k + 1][SinglePercent] = federal[k].second;
            // The married columns: every limit doubled.
            setup.FederalWithholding[k + 1][MarriedLimit] = federal[k].first * 2;
            setup.FederalWithholding[k + 1][MarriedPercent] = federal[k].second;
        }
        const std::array<std::pair<double, double>, 6> state { { { 0, 0.743 }, { 5000, 1.486 }, { 10000, 2.972 },
            { 15000, 3.715 }, { 20000, 4.457 }, { 40000, 5.201 } } };
        for (std::size_t k = 0; k < state.size(); ++k) {
            setup.StateWithholding[k + 1][SingleLimit] = state[k].first;
            setup.StateWithholding[k + 1][SinglePercent] = state[k].second;
            setup.StateWithholding[k + 1][MarriedLimit] = state[k].first;
            setup.StateWithholding[k + 1][MarriedPercent] = state[k].second;
        }
        setup.PayrollRates[RateSocialSecurity] = 0.062;
        setup.PayrollRates[RateSocialSecurityLimit] = 89700;
        setup.PayrollRates[RateMedicare] = 0.0145;
        setup.PayrollRates[RateMedicareLimit] = 9999999;
        setup.PayrollRates[RateStateAllowance] = 1150;
        setup.PayrollRates[RateFederalAllowance] = 3000;
        employee.MaritalStatus = Single;
        employee.PayPeriods = 26;
        employee.Allowances = 1;
        employee.HourlyRate = cents(1500);
        row.RegularHours = Money::fromUnits(80);
        row.OvertimeHours = Money::fromUnits(4);
    }

    Withholding withhold(Money gross, Money ytd = Money(), bool stored = false)
    {
        return CalcWithholding(setup, employee, gross, ytd, stored, row);
    }
};

} // namespace

TEST_F(PayTest, TheTextbookRow)
{
    const GrossPay pay = CalcGrossPay(&employee, row);
    ASSERT_TRUE(pay.HasEmployee);
    EXPECT_EQ(pay.Shown, cents(129000));
    EXPECT_EQ(pay.Text, u" 1290.00"_s);
    EXPECT_EQ(bracketTax(setup.FederalWithholding, false, Money::fromUnits(30540)), cents(399530));
    EXPECT_EQ(bracketTax(setup.StateWithholding, false, Money::fromUnits(32390)), Money::fromRaw(9980223));
    const Withholding w = withhold(pay.Shown);
    EXPECT_EQ(w.Federal, cents(15367));
    EXPECT_EQ(w.State, cents(3839));
    EXPECT_EQ(w.SocialSecurity, cents(7998));
    EXPECT_EQ(w.Medicare, cents(1871)); // 18.705 rounds up
    EXPECT_EQ(w.City, Money());
    EXPECT_EQ(w.EmployeeSuta, Money());
    // Net pay once the withholdings are in the row.
    row.Withheld[WithheldFederal] = w.Federal;
    row.Withheld[WithheldState] = w.State;
    row.Withheld[WithheldSocialSecurity] = w.SocialSecurity;
    row.Withheld[WithheldMedicare] = w.Medicare;
    EXPECT_EQ(CalcGrossPay(&employee, row).NetPay, cents(99925));
}

TEST_F(PayTest, RetirementDeductionsLowerFederalWagesOnly)
{
    for (const QString& name : { u"401k Plan"_s, u"SEP-IRA"_s, u"Simple IRA"_s }) {
        SCOPED_TRACE(name.toStdString());
        setup.DeductionNames[1] = name;
        row.Withheld[WithheldDeduction1] = cents(10000);
        const Withholding w = withhold(cents(129000));
        EXPECT_EQ(w.Federal, cents(13456)) << name.toStdString();
        EXPECT_EQ(w.State, cents(3839)) << name.toStdString();
    }
    // The highest-numbered retirement deduction decides.
    setup.DeductionNames[3] = u"401K"_s;
    row.Withheld[WithheldDeduction1 + 2] = Money();
    EXPECT_EQ(withhold(cents(129000)).Federal, cents(15367));
    // Other deductions change nothing.
    setup.DeductionNames = { QString(), u"Union"_s, u"United Way"_s, QString() };
    EXPECT_EQ(withhold(cents(129000)).Federal, cents(15367));
}

TEST_F(PayTest, SocialSecurityStopsAtTheWageLimit)
{
    const Money gross = cents(129000);
    // New row, 700.00 left under the limit.
    EXPECT_EQ(withhold(gross, cents(8900000)).SocialSecurity, cents(4340));
    // The same pay stored: its year-to-date gross includes it.
    EXPECT_EQ(withhold(gross, cents(8900000) + gross, true).SocialSecurity, cents(4340));
    // At or above the limit: nothing, never negative.
    EXPECT_EQ(withhold(gross, cents(8970000)).SocialSecurity, Money());
    EXPECT_EQ(withhold(gross, cents(9500000)).SocialSecurity, Money());
    EXPECT_EQ(withhold(gross, cents(9500000)).Medicare, cents(1871));
}

TEST_F(PayTest, BracketLimitsAndAllowances)
{
    // Exactly at the first limit: no federal tax; at a later limit: that bracket whole.
    EXPECT_EQ(bracketTax(setup.FederalWithholding, false, Money::fromUnits(8550)), Money::fromUnits(590));
    employee.PayPeriods = 1;
    employee.Allowances = 0;
    EXPECT_EQ(withhold(Money::fromUnits(2650)).Federal, Money());
    EXPECT_EQ(withhold(Money::fromUnits(8550)).Federal, Money::fromUnits(590));
    // Married columns.
    employee.MaritalStatus = Married;
    EXPECT_EQ(withhold(Money::fromUnits(8550)).Federal, Money::fromUnits(325)); // (8550 - 5300) x 10 %
    // Past the last row in use its percent takes the rest.
    EXPECT_EQ(bracketTax(setup.FederalWithholding, false, Money::fromUnits(74820)),
        cents(1325090) + Money::fromUnits(3000)); // 13250.90 up to 64820, 30 % of 10000
    // Allowances above the wages: no income tax.
    employee.MaritalStatus = Single;
    employee.PayPeriods = 26;
    employee.Allowances = 40;
    const Withholding w = withhold(cents(129000));
    EXPECT_EQ(w.Federal, Money());
    EXPECT_EQ(w.State, Money());
    // No pay periods: no income tax either.
    employee.Allowances = 1;
    employee.PayPeriods = 0;
    EXPECT_EQ(withhold(cents(129000)).Federal, Money());
}

TEST_F(PayTest, CityAndEmployeeSutaRoundToCents)
{
    setup.PayrollRates[RateCityTax] = 1.5;
    setup.PayrollRates[RateEmployeeSuta] = 0.7;
    const Withholding w = withhold(cents(129050));
    EXPECT_EQ(w.City, cents(1936)); // 19.3575
    EXPECT_EQ(w.EmployeeSuta, cents(903)); // 9.0335
}

TEST_F(PayTest, GrossPayEdges)
{
    // No employee: nothing shown, the net pay untouched by the caller.
    const GrossPay none = CalcGrossPay(nullptr, row);
    EXPECT_FALSE(none.HasEmployee);
    EXPECT_TRUE(none.Text.isEmpty());
    // An hourly rate of more than two decimals: the overtime product kept to
    // four decimals, the gross shown and used rounded to cents.
    employee.HourlyRate = Money::fromRaw(123457); // 12.3457
    row.RegularHours = Money::fromUnits(1);
    row.OvertimeHours = Money::fromUnits(1);
    row.DoubleTimeHours = Money::fromUnits(1);
    row.Salary = cents(10000);
    const GrossPay pay = CalcGrossPay(&employee, row);
    // 100 + 12.3457 + 18.51855 (18.5186) + 24.6914
    EXPECT_EQ(pay.Exact, Money::fromRaw(1555557));
    EXPECT_EQ(pay.Shown, cents(15556));
    EXPECT_EQ(pay.Text, u"  155.56"_s);
    // A gross of six figures keeps every digit.
    row = PayRowAmounts {};
    row.Salary = cents(12345678);
    EXPECT_EQ(CalcGrossPay(&employee, row).Text, u"123456.78"_s);
}

TEST(PayYearToDate, TotalsTheEmployeesStoredPay)
{
    auto state = makeAppState();
    CompanyData& c = state->company;
    Employee& e = *c.Employees.append();
    e.Number = u"7"_s;
    for (const auto& [number, gross] : { std::pair { u"007"_s, 100000 }, { u"8"_s, 5000 }, { u"7"_s, 25050 } }) {
        PayrollTransaction& t = *c.PayrollTransactions.append();
        t.EmployeeNumber = number;
        t.Date = u"01/15/08"_s;
        t.GrossPay = cents(gross);
    }
    EXPECT_EQ(yearToDateGross(c, state->run, 1), cents(125050));
}
