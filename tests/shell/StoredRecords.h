// Records the window tests start from.
#pragma once

#include "data/Defaults.h"
#include "tests/journal_entry/JournalTestCompany.h"

namespace corvana::testing
{

// Payroll on and one employee paid once: check 1002 to Ann Archer, 40
// regular hours, 600.00 gross.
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

// Plant assets on and one asset, the truck: useful life 5 years, cost
// 20,000.00, with its two accounts in the chart.
inline void addStoredTruck(CompanyData& c)
{
    using namespace Qt::StringLiterals;
    c.Setup.FeatureFixedAssets = 1;
    addAccount(c, u"1590"_s, u"Accum. Depr.--Equipment"_s);
    addAccount(c, u"6500"_s, u"Depr. Expense--Equipment"_s);
    FixedAsset& a = *c.FixedAssets.append();
    a.Number = u"1"_s;
    a.Name = u"Truck"_s;
    a.DateAcquired = u"12/30/03"_s;
    a.UsefulLife = 5;
    a.OriginalCost = Money::fromUnits(20000);
    a.AccumDeprAccount = u"1590"_s;
    a.DeprExpenseAccount = u"6500"_s;
}

} // namespace corvana::testing
