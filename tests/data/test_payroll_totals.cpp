// Payroll period totals: the current month, quarter and year as the last
// transaction on file sets them, for one employee or for all.
#include "JournalFixture.h"

#include "data/AppState.h"
#include "data/PayrollTotals.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

struct PayrollTotalsTest : ::testing::Test {
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;

    int addEmployee(const QString& number)
    {
        c.Employees.append()->Number = number;
        return c.EmployeeCount();
    }
    // A pay of `gross` dollars with withholdings that are fixed fractions of it.
    PayrollTransaction& addPay(const QString& employee, const QString& check, const QString& date, int64_t gross)
    {
        PayrollTransaction& t = *c.PayrollTransactions.append();
        t.EmployeeNumber = employee;
        t.CheckNumber = check;
        t.Date = date;
        t.GrossPay = Money::fromUnits(gross);
        t.FederalTax = Money::fromCents(gross * 10);
        t.StateTax = Money::fromCents(gross * 3);
        t.SocialSecurityTax = Money::fromCents(gross * 6);
        t.MedicareTax = Money::fromCents(gross * 2);
        t.CityTax = Money::fromCents(gross * 1);
        t.Deduction1 = Money::fromCents(100);
        t.Deduction2 = Money::fromCents(200);
        t.Deduction3 = Money::fromCents(300);
        t.EmployeeSutaTax = Money::fromCents(gross / 2);
        t.RegularHours = Money::fromUnits(gross / 10);
        t.OvertimeHours = Money::fromUnits(2);
        t.DoubleTimeHours = Money::fromUnits(1);
        return t;
    }
    Money gross(Money PayrollPeriodTotals::*period) const { return run.PayrollTotals[PayGross].*period; }
};

TEST_F(PayrollTotalsTest, NoTransactionsGivesZeros)
{
    addEmployee(u"001"_s);
    run.PayrollTotals[PayGross].Year = Money::fromUnits(5); // left from an earlier call
    const CurrentPayInfo info = CalcPayrollTotals(c, run, 1, false);
    EXPECT_TRUE(info.CheckNumber.isEmpty());
    EXPECT_TRUE(info.PayDate.isEmpty());
    EXPECT_EQ(info.Hours, (std::array<Money, 3> {}));
    for (const PayrollPeriodTotals& t : run.PayrollTotals) {
        EXPECT_EQ(t.Month, Money());
        EXPECT_EQ(t.Quarter, Money());
        EXPECT_EQ(t.Year, Money());
    }
}

TEST_F(PayrollTotalsTest, MonthQuarterAndYearFollowTheLastTransaction)
{
    addEmployee(u"007"_s);
    addEmployee(u"008"_s);
    addPay(u"7"_s, u"101"_s, u"01/15/08"_s, 1000);
    addPay(u"7"_s, u"102"_s, u"05/15/08"_s, 1100); // second quarter: year only
    addPay(u"8"_s, u"103"_s, u"07/01/08"_s, 5000); // another employee
    addPay(u"7"_s, u"104"_s, u"07/03/08"_s, 1200);
    addPay(u"7"_s, u"105"_s, u"07/17/08"_s, 1300);
    addPay(u"08"_s, u"106"_s, u"07/17/08"_s, 6000);

    struct Case {
        int employee;
        bool lastDateOnly;
        int64_t month, quarter, year;
        QString check;
    } cases[] = {
        { 1, false, 2500, 2500, 4600, u"105 "_s }, { 1, true, 1300, 2500, 4600, u"105 "_s },
        { 2, false, 11000, 11000, 11000, u"106 "_s }, { AllEmployees, false, 13500, 13500, 15600, u"106 "_s },
        { AllEmployees, true, 7300, 13500, 15600, u"106 "_s }, { 3, false, 0, 0, 0, QString() }, // no such employee
    };
    for (const Case& tc : cases) {
        const CurrentPayInfo info = CalcPayrollTotals(c, run, tc.employee, tc.lastDateOnly);
        SCOPED_TRACE(::testing::Message() << "employee " << tc.employee << " lastDateOnly " << tc.lastDateOnly);
        EXPECT_EQ(gross(&PayrollPeriodTotals::Month), Money::fromUnits(tc.month));
        EXPECT_EQ(gross(&PayrollPeriodTotals::Quarter), Money::fromUnits(tc.quarter));
        EXPECT_EQ(gross(&PayrollPeriodTotals::Year), Money::fromUnits(tc.year));
        EXPECT_EQ(info.CheckNumber, tc.check);
    }

    const CurrentPayInfo info = CalcPayrollTotals(c, run, 1, false);
    EXPECT_EQ(info.PayDate, u"07/17/08"_s);
    EXPECT_EQ(info.Hours, (std::array<Money, 3> { Money::fromUnits(130), Money::fromUnits(2), Money::fromUnits(1) }));
}

TEST_F(PayrollTotalsTest, NetPayIsGrossLessEveryWithholding)
{
    addEmployee(u"1"_s);
    addPay(u"1"_s, u"1"_s, u"03/01/08"_s, 1000);
    addPay(u"1"_s, u"2"_s, u"03/15/08"_s, 2000);
    CalcPayrollTotals(c, run, 1, false);
    // Per 1000 of gross: 100 + 30 + 60 + 20 + 10 + 1 + 2 + 3 + 5 withheld.
    const Money expected = Money::fromUnits(3000) - Money::fromUnits(300 + 90 + 180 + 60 + 30 + 2 + 4 + 6 + 15);
    EXPECT_EQ(run.PayrollTotals[PayNet].Month, expected);
    EXPECT_EQ(run.PayrollTotals[PayNet].Quarter, expected);
    EXPECT_EQ(run.PayrollTotals[PayNet].Year, expected);
    EXPECT_EQ(run.PayrollTotals[PayFederalTax].Year, Money::fromUnits(300));
    EXPECT_EQ(run.PayrollTotals[PayDeduction3].Year, Money::fromUnits(6));
    EXPECT_EQ(run.PayrollTotals[PayEmployeeSutaTax].Year, Money::fromUnits(15));
}

TEST_F(PayrollTotalsTest, LastByPositionAndNoYearCheck)
{
    addEmployee(u"1"_s);
    c.RunDate = u"12/31/08"_s; // plays no part
    addPay(u"1"_s, u"1"_s, u"03/10/07"_s, 100); // March of another year still counts as current
    addPay(u"1"_s, u"2"_s, u"05/10/08"_s, 200);
    addPay(u"1"_s, u"3"_s, u"13/10/08"_s, 400); // a month outside 1 to 12: year only
    addPay(u"1"_s, u"4"_s, u"03/20/08"_s, 800); // last by position, though not the latest date
    CalcPayrollTotals(c, run, 1, false);
    EXPECT_EQ(gross(&PayrollPeriodTotals::Month), Money::fromUnits(900));
    EXPECT_EQ(gross(&PayrollPeriodTotals::Quarter), Money::fromUnits(900));
    EXPECT_EQ(gross(&PayrollPeriodTotals::Year), Money::fromUnits(1500));
}

} // namespace

// The totals through the index of the transactions are those of a pass over
// the table, for every employee and for all, with numbers written in other
// forms ("01", " 2", "2.4" rounded), two employees of one number, a number
// that is no number, and an employee without transactions.
TEST_F(PayrollTotalsTest, IndexedTotalsMatchThePassOverTheTable)
{
    for (const QString& number : { u"1"_s, u"2"_s, u"2"_s, u"x"_s, u"7"_s, u"3.5"_s })
        addEmployee(number);
    addPay(u"01"_s, u"101"_s, u"01/15/08"_s, 900);
    addPay(u" 2"_s, u"102"_s, u"02/15/08"_s, 800);
    addPay(u"x"_s, u"103"_s, u"02/15/08"_s, 700);
    addPay(u"2.4"_s, u"104"_s, u"03/14/08"_s, 600);
    addPay(u"1"_s, u"105"_s, u"03/14/08"_s, 500);
    addPay(u"4"_s, u"106"_s, u"03/31/08"_s, 400);
    addPay(u"2"_s, u"107"_s, u"03/31/08"_s, 300);
    const PayrollTransactionIndex index(c);
    for (const bool lastDateOnly : { false, true }) {
        for (int e : { 1, 2, 3, 4, 5, 6, 0, 9, AllEmployees }) {
            SCOPED_TRACE(::testing::Message() << "employee " << e << " last date only " << lastDateOnly);
            const CurrentPayInfo pass = CalcPayrollTotals(c, run, e, lastDateOnly);
            const auto passTotals = run.PayrollTotals;
            const CurrentPayInfo indexed = CalcPayrollTotals(c, run, e, lastDateOnly, index);
            EXPECT_EQ(indexed.CheckNumber, pass.CheckNumber);
            EXPECT_EQ(indexed.PayDate, pass.PayDate);
            EXPECT_EQ(indexed.Hours, pass.Hours);
            for (size_t k = 0; k < passTotals.size(); ++k) {
                EXPECT_EQ(run.PayrollTotals[k].Month, passTotals[k].Month) << k;
                EXPECT_EQ(run.PayrollTotals[k].Quarter, passTotals[k].Quarter) << k;
                EXPECT_EQ(run.PayrollTotals[k].Year, passTotals[k].Year) << k;
            }
        }
    }
    // The employees of number 2 take three pays each, and the whole payroll
    // counts them for each of the two ("x" reads as 0 on both sides).
    CalcPayrollTotals(c, run, 2, false, index);
    EXPECT_EQ(gross(&PayrollPeriodTotals::Year), Money::fromUnits(800 + 600 + 300));
    CalcPayrollTotals(c, run, AllEmployees, false, index);
    EXPECT_EQ(gross(&PayrollPeriodTotals::Year), Money::fromUnits(900 + 500 + 700 + 2 * (800 + 600 + 300)));
}
