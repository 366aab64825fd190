// Recording employees: the payroll limits in order, numbers by value.
#include "MaintenanceFixture.h"
#include "tests/support/CaseTrace.h"

namespace corvana::testing
{
namespace
{

struct EmployeesFixture : MaintenanceFixture {
    // Account 6155 is the sample row's G.L. account, so the account check passes by default.
    EmployeesFixture() { addAccount(u"6155"_s, u"Salary Expense"_s); }
    // A row that passes every check (salary 1500 a month); tests change cells.
    static MaintenanceRow employee(int row, const QString& number)
    {
        // The twelve cells are number, name, address, city-state-zip, social security number,
        // allowances, pay periods, account, salary, hourly rate, piece rate and commission. The
        // final 1 is the list choice that the stored-fields test reads back as Married.
        return gridRow(row,
            { number, u"Ann Lee"_s, u"12 Oak St."_s, u"Dayton, OH 45402"_s, u"123-45-6789"_s, u"2"_s, u"12"_s,
                u"6155"_s, u"1500.00"_s, u""_s, u""_s, u""_s },
            1);
    }
    // Works on a copy, so nested calls stack several cell changes onto one base row.
    static MaintenanceRow with(int column, const QString& text, MaintenanceRow r = employee(1, u"1"_s))
    {
        r.setCell(column, text);
        return r;
    }
    QString check(const MaintenanceRow& r) { return record(TabEmployees, r).message; }
};

TEST_F(EmployeesFixture, ChecksInOrder)
{
    // The salary is cleared and an hourly rate set, so the hourly limits can be checked alone.
    const MaintenanceRow hourlyOnly = with(10, u"12.50"_s, with(9, QString()));
    // The first case shows that the salary cap is checked before the employee number. A commission
    // with no salary, hourly or piece rate does not count as a payment method.
    const Refusal cases[] = {
        { "salary before a missing number", with(1, QString(), with(9, u"99999.01"_s)), "Salary is excessive.", 9, 1 },
        { "no number", with(1, u"  "_s), "Each employee must be assigned a number.", 1, 1 },
        { "no name", with(2, QString()), "An employee name is required.", 2, 1 },
        { "short social security number", with(5, u"123-45-678"_s),
            "Social security number must be entered in the format xxx-xx-xxxx.", 5, 1 },
        { "no pay periods", with(7, u"0"_s), "Number of pay periods per year is required.", 7, 1 },
        { "blank account", with(8, QString()), "G.L. account not in chart of accounts.", 8, 1 },
        { "unknown account", with(8, u"6150"_s), "G.L. account not in chart of accounts.", 8, 1 },
        { "commission only", with(12, u"5"_s, with(9, QString())), "A payment method must be chosen.", 9, 1 },
        { "hourly, 52 periods", with(7, u"52"_s, with(10, u"2500.00"_s, hourlyOnly)), "Hourly rate is excessive.", 10,
            1 },
        { "hourly, 1 period", with(7, u"1"_s, with(10, u"48.08"_s, hourlyOnly)), "Hourly rate is excessive.", 10, 1 },
        { "yearly salary", with(9, u"8333.34"_s), "Either the number of pay periods or the salary is excessive.", 9,
            1 },
    };
    for (const Refusal& k : cases) {
        SCOPED_TRACE(k.name);
        run.DataChanged = 0;
        run.EmployeesChanged = 0;
        const RecordOutcome o = record(TabEmployees, k.row);
        EXPECT_EQ(o.message, QString::fromLatin1(k.message));
        EXPECT_EQ(o.column, k.column);
        EXPECT_EQ(o.row, k.cursorRow);
        EXPECT_EQ(run.EmployeesChanged, -1); // set by every press, refused or not
        EXPECT_EQ(run.DataChanged, 0);
        EXPECT_EQ(c.EmployeeCount(), 0);
    }
}

TEST_F(EmployeesFixture, LimitsPassAtTheirBoundaries)
{
    const MaintenanceRow hourlyOnly = with(10, u"12.50"_s, with(9, QString()));
    // Each row sits just inside a limit that fails one cent higher in ChecksInOrder: hourly
    // 2499.99 at 52 periods, and 48.07 at 1 period.
    const MaintenanceRow passing[] = {
        with(9, u"8333.33"_s), // 99999.96 a year
        with(7, u"52"_s, with(10, u"2499.99"_s, hourlyOnly)), with(7, u"1"_s, with(10, u"48.07"_s, hourlyOnly)),
        with(11, u"0.25"_s, with(9, QString())), // piece rate alone
    };
    for (const MaintenanceRow& r : passing) {
        SCOPED_TRACE(corvana::testing::caseNumber(passing, r));
        EXPECT_EQ(check(r), QString());
    }
    // With PayrollOnly set, a monthly salary of 99999.00 passes even though it is far above the
    // 8333.33 that fails the yearly test otherwise. Only the 99999.00 cap still applies.
    c.Setup.PayrollOnly = 1;
    EXPECT_EQ(check(with(9, u"99999.00"_s)), QString());
    EXPECT_EQ(check(with(9, u"99999.01"_s)), u"Salary is excessive."_s);
}

TEST_F(EmployeesFixture, FieldsAreStoredAndMenusRecomputed)
{
    MaintenanceRow r = employee(1, u"7"_s);
    // With ChangedRow at 1 beforehand, the record leaves it at -1. The commission cell "4" is
    // stored as four units and the cursor moves to row 2.
    r.setCell(6, u"2.5"_s); // halves go to the even neighbour
    r.setCell(11, u"0.35"_s);
    r.setCell(12, u"4"_s);
    window.ChangedRow = 1;
    const RecordOutcome o = record(TabEmployees, r);
    ASSERT_TRUE(o.recorded);
    EXPECT_TRUE(o.updateMenus);
    const Employee& e = c.Employees[1];
    EXPECT_EQ(e.Number.str(), u"7  "_s);
    EXPECT_EQ(e.Name.trimmed(), u"Ann Lee"_s);
    EXPECT_EQ(e.Address.trimmed(), u"12 Oak St."_s);
    EXPECT_EQ(e.CityStateZip.trimmed(), u"Dayton, OH 45402"_s);
    EXPECT_EQ(e.SocialSecurityNumber.str(), u"123-45-6789"_s);
    EXPECT_EQ(e.Allowances, 2);
    EXPECT_EQ(e.PayPeriods, 12);
    EXPECT_EQ(e.AccountNumber.trimmed(), u"6155"_s);
    EXPECT_EQ(e.Salary, Money::fromUnits(1500));
    EXPECT_EQ(e.PieceRate, Money::fromCents(35));
    EXPECT_EQ(e.CommissionPercent, Money::fromUnits(4));
    EXPECT_EQ(e.MaritalStatus, Married);
    EXPECT_EQ(window.ChangedRow, -1);
    EXPECT_EQ(run.DataChanged, -1);
    EXPECT_EQ(o.row, 2);
}

// Numbers are ordered by value, so "10" comes after "7", unlike assets and accounts.
TEST_F(EmployeesFixture, NumbersCompareByValue)
{
    for (const QString& number : { u"2"_s, u"10"_s, u"5"_s, u"7"_s }) {
        SCOPED_TRACE(number.toStdString());
        ASSERT_TRUE(record(TabEmployees, employee(c.EmployeeCount() + 1, number)).recorded);
    }
    QStringList numbers;
    for (const Employee& e : c.Employees)
        numbers << e.Number.trimmed();
    EXPECT_EQ(numbers, QStringList({ u"2"_s, u"5"_s, u"7"_s, u"10"_s }));
    // "07" keyed on new-entry row 5 equals 7 by value, so employee index 3 is renamed and the
    // count stays 4.
    const RecordOutcome o = record(TabEmployees, with(2, u"Ann Lee-Park"_s, employee(5, u"07"_s)));
    EXPECT_TRUE(o.recorded);
    EXPECT_FALSE(o.added);
    EXPECT_EQ(c.EmployeeCount(), 4);
    EXPECT_EQ(c.Employees[3].Name.trimmed(), u"Ann Lee-Park"_s);
}

TEST_F(EmployeesFixture, LimitAtTheBoundary)
{
    for (int i = 1; i <= MaxEmployees; ++i)
        ASSERT_TRUE(record(TabEmployees, employee(i, QString::number(i))).recorded);
    // "51" matches no stored number, so it is a new employee. It is refused while the cursor stays
    // in active column 4.
    MaintenanceRow extra = employee(MaxEmployees + 1, u"51"_s);
    extra.activeColumn = 4;
    const RecordOutcome full = record(TabEmployees, extra);
    EXPECT_EQ(full.message, u"Maximum number of employees exceeded."_s);
    EXPECT_TRUE(full.resetPointer && full.keepEditMode);
    EXPECT_EQ(full.column, 4); // the cursor stays
    EXPECT_EQ(full.row, MaxEmployees + 1);
    EXPECT_EQ(c.EmployeeCount(), MaxEmployees);
    // "050" equals 50 by value, so it is a change, and it is accepted even though the register is
    // full.
    EXPECT_TRUE(record(TabEmployees, employee(MaxEmployees + 1, u"050"_s)).recorded); // employee 50 changed
    EXPECT_EQ(c.EmployeeCount(), MaxEmployees);
}

} // namespace
} // namespace corvana::testing
