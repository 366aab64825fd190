// The payroll page's rows: the stored transactions with their blanks and net
// pay, the yellow rows, the entry row's proposals; the rows being keyed kept
// over a refill after the employees changed; OK's refusals in order and the
// transaction it stores.
#include "data/AppState.h"
#include "payroll/PayrollRows.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

#include <functional>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

// Builds an amount from a whole count of cents, so cents(129000) is 1290.00 and cents(-500) is
// -5.00.
Money cents(int64_t c)
{
    return Money::fromCents(c);
}

// Each test gets its own AppState with the run date 03/31/08 and two single employees: employee 1,
// Ann, paid 15.00 an hour over 26 periods, and employee 2, Bob, on a 2000.00 salary over 12
// periods.
class PayrollRowsTest : public ::testing::Test
{
protected:
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;

    PayrollRowsTest()
    {
        c.RunDate = u"03/31/08"_s;
        addEmployee(u"1"_s, u"Ann Archer"_s, cents(1500), Money(), 26);
        addEmployee(u"2"_s, u"Bob Baker"_s, Money(), cents(200000), 12);
    }

    void addEmployee(const QString& number, const QString& name, Money rate, Money salary, int periods)
    {
        // Records are indexed from 1, so Ann is Employees[1] and Bob is Employees[2], as the later
        // tests rely on.
        Employee& e = *c.Employees.append();
        e.Number = number;
        e.Name = name;
        e.HourlyRate = rate;
        e.Salary = salary;
        e.PayPeriods = static_cast<Integer>(periods);
        e.MaritalStatus = Single;
    }

    // Stores a transaction dated 03/15/08 whose social security tax is 6.2% of gross, truncated to
    // the cent by integer division, and whose employee SUTA tax is always 1.00. For example, gross
    // 129000 gives 129000 * 62 / 1000 = 7998 cents, or 79.98. It returns a reference so a caller
    // can set one more field.
    PayrollTransaction& addPay(const QString& employee, const QString& check, int64_t grossCents, int64_t fitCents)
    {
        PayrollTransaction& t = *c.PayrollTransactions.append();
        t.EmployeeNumber = employee;
        t.CheckNumber = check;
        t.Date = u"03/15/08"_s;
        t.GrossPay = cents(grossCents);
        t.FederalTax = cents(fitCents);
        t.SocialSecurityTax = cents(grossCents * 62 / 1000);
        t.EmployeeSutaTax = cents(100);
        return t;
    }

    // Models a row on the page at OK time: 80 regular hours and 100.00 federal withholding. Net
    // pay is therefore gross less 100.00 less whatever else a test withholds, e.g. gross 100.00
    // nets to zero.
    PayrollRowSnapshot snapshot(int row, const QString& employee, const QString& check, int64_t grossCents)
    {
        PayrollRowSnapshot s;
        s.Row = row;
        s.Date = u"03/31/08"_s;
        s.EmployeeText = employee;
        s.CheckNumber = check;
        s.Gross = cents(grossCents);
        s.Amounts.RegularHours = Money::fromUnits(80);
        s.Amounts.Withheld[WithheldFederal] = cents(10000);
        return s;
    }
};

} // namespace

// With no stored transactions only the entry row is shown; column 1 is its date and column 3 its
// check number.
TEST_F(PayrollRowsTest, NoTransactionsGiveTheEntryRowOnTheRunDate)
{
    const PayrollGridRows grid = payrollGridRows(c);
    ASSERT_EQ(grid.Rows.size(), 1);
    EXPECT_EQ(grid.Rows[0][1], u"03/31/08"_s);
    EXPECT_EQ(grid.Rows[0][3], QString());
    EXPECT_TRUE(grid.YellowRows.isEmpty());
}

TEST_F(PayrollRowsTest, StoredRowsShowTheirAmountsAndNetPay)
{
    addPay(u"1"_s, u"1041"_s, 129000, 0).Salary = cents(-500); // a negative amount shows blank
    addPay(u"002"_s, u"1042"_s, 200000, 25000);
    // Gross 1.00 less 1.00 social security and 1.00 SUTA gives the -1 net pay checked in row 3.
    addPay(u"9"_s, u"1043"_s, 100, 0).SocialSecurityTax = cents(100);
    const PayrollGridRows grid = payrollGridRows(c);
    ASSERT_EQ(grid.Rows.size(), 4);
    const auto& first = grid.Rows[0];
    EXPECT_EQ(first[1], u"03/15/08"_s);
    EXPECT_EQ(first[2], u"Ann Archer"_s);
    EXPECT_EQ(first[3], u"1041"_s);
    EXPECT_EQ(first[4], QString());
    EXPECT_EQ(first[8], u"1"_s); // employee SUTA tax
    EXPECT_EQ(first[9], QString()); // a zero federal tax is blank
    EXPECT_EQ(first[12], u"79.98"_s);
    EXPECT_EQ(first[17], u"1209.02"_s); // 1290 - 79.98 - 1.00
    EXPECT_EQ(grid.Rows[1][2], u"Bob Baker"_s); // found by the number's value
    EXPECT_EQ(grid.Rows[1][17], u"1625"_s); // 2000 - 250 - 124 - 1
    // No employee of that number: no name; the net pay written even when zero.
    EXPECT_EQ(grid.Rows[2][2], QString());
    EXPECT_EQ(grid.Rows[2][17], u"-1"_s);
    // The entry row: the last date and the next check number.
    EXPECT_EQ(grid.Rows[3][1], u"03/15/08"_s);
    EXPECT_EQ(grid.Rows[3][3], u"1044"_s);
    // Yellow rows are numbered from 1: row 2 is Bob's stored row and row 4 is the entry row.
    EXPECT_EQ(grid.YellowRows, (QList<int> { 2, 4 }));
}

// The proposal follows the last stored check: 1042 proposes 1043, a non-numeric A7 proposes 1, and
// 9999 proposes nothing.
TEST_F(PayrollRowsTest, CheckNumberProposals)
{
    struct Case {
        QString last;
        QString proposed;
    };
    for (const Case& tc : QList<Case> { { u"1042"_s, u"1043"_s }, { u"A7"_s, u"1"_s }, { u"9999"_s, QString() } }) {
        SCOPED_TRACE(tc.last.toStdString());
        // The table is cleared first so that each case's one transaction is the last one stored.
        c.PayrollTransactions.clear();
        addPay(u"1"_s, tc.last, 1000, 0);
        EXPECT_EQ(proposedCheckNumber(c), tc.proposed) << tc.last.toStdString();
    }
}

// The grid filled again after the employees changed, with rows being keyed:
// each case changes the employees after the grid was filled and keys a row
// (its employee's name, salary and check number); the keyed row stands as
// keyed with its name followed to its record, every other row as the tables
// give it now.
TEST_F(PayrollRowsTest, KeyedRowsStayAsTheyStandWhenTheEmployeesChange)
{
    c.Employees[2].Salary = cents(200000);
    // Two stored rows for Bob make grid rows 1 and 2, so the entry row is row 3.
    addPay(u"2"_s, u"1001"_s, 200000, 0).Salary = cents(200000);
    addPay(u"2"_s, u"1002"_s, 200000, 0).Salary = cents(200000);
    struct Case {
        const char* name;
        std::function<void(CompanyData&)> change;
        int row; // 1 and 2 stored, 3 the entry row
        QString employee, salary;
        QString shown; // the keyed row's name after the refill
    };
    const Case cases[] = {
        { "a new row's employee renamed", [](CompanyData& k) { k.Employees[2].Name = u"Robert Baker"_s; }, 3,
            u"Bob Baker"_s, u"2000.00"_s, u"Robert Baker"_s },
        { "a stored row typed over, its employee renamed",
            [](CompanyData& k) { k.Employees[2].Name = u"Robert Baker"_s; }, 1, u"Bob Baker"_s, u"2200.00"_s,
            u"Robert Baker"_s },
        { "the salary filled stays over a new salary", [](CompanyData& k) { k.Employees[2].Salary = cents(250000); }, 3,
            u"Bob Baker"_s, u"2000.00"_s, u"Bob Baker"_s },
        { "a change refused: nothing stored", [](CompanyData&) {}, 1, u"Bob Baker"_s, u"2200.00"_s, u"Bob Baker"_s },
        { "the employee deleted: the name stays for OK to judge", [](CompanyData& k) { k.Employees.remove(1); }, 3,
            u"Ann Archer"_s, QString(), u"Ann Archer"_s },
        { "an employee added before: the name by its number",
            [](CompanyData& k) {
                // The new employee numbered 0 is inserted at index 1, which pushes Bob from index
                // 2 to 3. It also bears Bob's old name, so the keyed row showing Bob B. Baker
                // proves that the name is followed through employee number 2 and not matched as
                // text.
                Employee first;
                first.Number = u"0"_s;
                first.Name = u"Bob Baker"_s;
                k.Employees.insert(1, first);
                k.Employees[3].Name = u"Bob B. Baker"_s;
            },
            3, u"Bob Baker"_s, u"2000.00"_s, u"Bob B. Baker"_s },
        { "a name that named nobody stays as typed", [](CompanyData&) {}, 3, u"Zed"_s, QString(), u"Zed"_s },
    };
    // The names are taken before any case changes the employees; merge uses them to trace a keyed
    // name back to its record.
    const QList<PayrollEmployeeName> named = payrollEmployeeNames(c);
    const PayrollGridRows before = payrollGridRows(c);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto changed = makeAppState();
        CompanyData& now = changed->company;
        // Each case changes a copy of the company, so no change carries over to the next case.
        now = c;
        k.change(now);
        // The keyed row starts as the grid showed it before the change. The test then types the
        // employee, check 201 and the salary over it.
        KeyedPayrollRow keyed { k.row, before.Rows[k.row - 1] };
        keyed.Texts[2] = k.employee;
        keyed.Texts[3] = u"201"_s;
        keyed.Texts[4] = k.salary;
        const PayrollGridRows stored = payrollGridRows(now);
        const PayrollGridRows merged = mergeKeyedPayrollRows(stored, { keyed }, named, now);
        // Merging keeps the fresh grid's row count and yellow rows and replaces only the keyed
        // row.
        ASSERT_EQ(merged.Rows.size(), stored.Rows.size());
        EXPECT_EQ(merged.YellowRows, stored.YellowRows);
        for (int r = 1; r <= merged.Rows.size(); ++r) {
            SCOPED_TRACE(r);
            if (r != k.row) {
                EXPECT_EQ(merged.Rows[r - 1], stored.Rows[r - 1]);
                continue;
            }
            auto expected = keyed.Texts;
            expected[2] = k.shown;
            EXPECT_EQ(merged.Rows[r - 1], expected);
        }
    }
    // A keyed row the grid no longer has goes.
    const KeyedPayrollRow gone { 5, {} };
    // Row 5 lies past the three rows of the grid, so merging it leaves the grid unchanged.
    EXPECT_EQ(mergeKeyedPayrollRows(before, { gone }, named, c).Rows, before.Rows);
}

TEST_F(PayrollRowsTest, OkRefusesInOrder)
{
    struct Case {
        QString employee;
        QString check;
        int64_t gross;
        QString message;
        int column;
    };
    const QList<Case> cases {
        { QString(), QString(), 0, u"An employee must be selected."_s, 2 },
        { u"Nobody"_s, u"1"_s, 129000, u"An employee must be selected."_s, 2 },
        { u"Ann Archer"_s, u"  "_s, 129000, u"A check number is required."_s, 3 },
        { u"Ann Archer"_s, u"1"_s, 10000, u"Net pay is zero or negative!"_s, 5 },
        { u"Bob Baker"_s, u"1"_s, 10000, u"Net pay is zero or negative!"_s, 4 },
        { u"  "_s, u"1"_s, 10000, u"Net pay is zero or negative!"_s, 16 },
        { u"  "_s, u"1"_s, 129000, u"Employee name is required."_s, 2 },
        // 12 pay periods: 75000.00 a month is 900000 a year.
        { u"Bob Baker"_s, u"1"_s, 7500000, u"Pay is excessive."_s, 0 },
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(corvana::testing::caseNumber(cases, tc));
        // Passing false means the taxes question has not been answered yet.
        const PayrollOkResult r = checkPayrollRow(c, snapshot(1, tc.employee, tc.check, tc.gross), false);
        EXPECT_EQ(r.Outcome, PayrollOkOutcome::Refused) << tc.message.toStdString();
        EXPECT_EQ(r.Message, tc.message);
        EXPECT_EQ(r.FocusColumn, tc.column) << tc.message.toStdString();
    }
    // 10 pay periods: 89999.90 passes, 89999.91 is excessive unless payroll-only.
    c.Employees[2].PayPeriods = 10;
    EXPECT_EQ(checkPayrollRow(c, snapshot(1, u"Bob Baker"_s, u"1"_s, 8999990), false).Outcome, PayrollOkOutcome::Store);
    EXPECT_EQ(
        checkPayrollRow(c, snapshot(1, u"Bob Baker"_s, u"1"_s, 8999991), false).Outcome, PayrollOkOutcome::Refused);
    // Payroll-only mode lifts the excessive-pay refusal.
    c.Setup.PayrollOnly = 1;
    EXPECT_EQ(checkPayrollRow(c, snapshot(1, u"Bob Baker"_s, u"1"_s, 8999991), false).Outcome, PayrollOkOutcome::Store);
}

TEST_F(PayrollRowsTest, TaxesNotCalculatedAsksUnlessConfirmed)
{
    PayrollRowSnapshot row = snapshot(1, u"Ann Archer"_s, u"1"_s, 129000);
    // Clearing federal withholding while taxes are enabled makes OK ask about taxes. Passing true
    // as the answer lets it store.
    row.Amounts.Withheld[WithheldFederal] = Money();
    row.TaxesEnabled = true;
    EXPECT_EQ(checkPayrollRow(c, row, false).Outcome, PayrollOkOutcome::AskTaxes);
    EXPECT_EQ(checkPayrollRow(c, row, true).Outcome, PayrollOkOutcome::Store);
    // Taxes disabled (net pay 0): no question, the net pay refusal.
    row.TaxesEnabled = false;
    row.Gross = Money();
    EXPECT_EQ(checkPayrollRow(c, row, false).Message, u"Net pay is zero or negative!"_s);
}

// On an empty table row 1 is the entry row, so the first store appends a transaction. Once that
// transaction exists, row 1 names it and a second store replaces it.
TEST_F(PayrollRowsTest, StoresNewAndStoredRowsAndRefusesThe601st)
{
    PayrollRowSnapshot row = snapshot(1, u"Bob Baker"_s, u"12345"_s, 200000);
    row.Amounts.Salary = cents(200000);
    // WithheldDeduction1 + 2 is stored as Deduction3.
    row.Amounts.Withheld[WithheldDeduction1 + 2] = cents(500);
    PayrollOkResult r = checkPayrollRow(c, row, false);
    ASSERT_EQ(r.Outcome, PayrollOkOutcome::Store);
    ASSERT_TRUE(storePayrollRow(c, r));
    ASSERT_EQ(c.PayrollTransactionCount(), 1);
    const PayrollTransaction& t = c.PayrollTransactions[1];
    EXPECT_EQ(t.EmployeeNumber.trimmed(), u"2"_s);
    // The check typed as 12345 is stored as 1234, its first four characters.
    EXPECT_EQ(t.CheckNumber.str(), u"1234"_s);
    EXPECT_EQ(t.GrossPay, cents(200000));
    EXPECT_EQ(t.FederalTax, cents(10000));
    EXPECT_EQ(t.Deduction3, cents(500));
    EXPECT_EQ(t.Salary, cents(200000));
    EXPECT_EQ(t.Date.str(), u"03/31/08"_s);
    // Net pay is 2000.00 less 100.00 federal tax and 5.00 deduction, which is 1895.00.
    EXPECT_EQ(r.NetPay, cents(189500));

    // The stored row edited: replaced in place.
    row.Row = 1;
    row.Gross = cents(210000);
    ASSERT_TRUE(storePayrollRow(c, checkPayrollRow(c, row, false)));
    EXPECT_EQ(c.PayrollTransactionCount(), 1);
    EXPECT_EQ(c.PayrollTransactions[1].GrossPay, cents(210000));

    // A full table refuses a new row and still takes edits of stored ones.
    while (c.PayrollTransactionCount() < MaxPayrollTransactions)
        c.PayrollTransactions.append(c.PayrollTransactions[1]);
    // The row after the last stored one is the entry row, so it is refused, with focus on column
    // 1.
    row.Row = MaxPayrollTransactions + 1;
    r = checkPayrollRow(c, row, false);
    EXPECT_EQ(r.Message, u"Maximum payroll transactions exceeded."_s);
    EXPECT_EQ(r.FocusColumn, 1);
    row.Row = 600;
    // An edit of a transaction already stored is still accepted when the table is full.
    EXPECT_EQ(checkPayrollRow(c, row, false).Outcome, PayrollOkOutcome::Store);
}
