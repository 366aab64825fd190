// A company with payroll on and one employee paid once: check 1002 to Ann
// Archer, 40 regular hours, 600.00 gross.
#pragma once

#include "data/Defaults.h"
#include "tests/journal_entry/JournalTestCompany.h"

namespace corvana::testing
{

inline void addStoredPaycheck(CompanyData& c)
{
    using namespace Qt::StringLiterals;
    c.Setup.FeaturePayroll = 1;
    SetDefaultTaxTables(c);
    addAccount(c, u"5100"_s, u"Salaries Expense"_s);
    Employee& e = *c.Employees.append();
    e.Number = u"1"_s;
    e.Name = u"Ann Archer"_s;
    e.HourlyRate = Money::fromCents(1500);
    e.PayPeriods = 26;
    e.Allowances = 1;
    e.MaritalStatus = Single;
    PayrollTransaction& t = *c.PayrollTransactions.append();
    t.EmployeeNumber = u"1"_s;
    t.CheckNumber = u"1002"_s;
    t.Date = u"06/01/08"_s;
    t.RegularHours = Money::fromUnits(40);
    t.GrossPay = Money::fromUnits(600);
}

} // namespace corvana::testing
