// A merchandising corporation at the end of its year for the payroll reports
// and the depreciation schedules: four employees (hourly, an officer who
// passes the social-security wage base within the fourth quarter, one who
// passed it before, one never paid) with a fourth-quarter payroll register,
// and five plant assets, one per depreciation method, with lives that make
// blocks shorter and longer than six rows.
#pragma once

#include "data/AppState.h"
#include "data/CompanyData.h"

#include <memory>

namespace corvana::liststest
{

inline Money cents(int64_t value)
{
    return Money::fromCents(value);
}

inline Employee& payrollEmployee(CompanyData& c, const QString& number, const QString& name, const QString& ssn,
    int status, int allowances, int periods, const QString& account)
{
    Employee& e = *c.Employees.append();
    e.Number = number;
    e.Name = name;
    e.SocialSecurityNumber = ssn;
    e.MaritalStatus = status;
    e.Allowances = allowances;
    e.PayPeriods = periods;
    e.AccountNumber = account;
    return e;
}

// One pay: gross, then federal, state, social security, Medicare, city,
// deductions 1 and 2, all in cents.
inline PayrollTransaction& pay(CompanyData& c, const QString& employee, const QString& check, const QString& date,
    std::initializer_list<int64_t> amounts)
{
    PayrollTransaction& t = *c.PayrollTransactions.append();
    t.EmployeeNumber = employee;
    t.CheckNumber = check;
    t.Date = date;
    Money* fields[] = { &t.GrossPay, &t.FederalTax, &t.StateTax, &t.SocialSecurityTax, &t.MedicareTax, &t.CityTax,
        &t.Deduction1, &t.Deduction2 };
    int i = 0;
    for (int64_t a : amounts)
        *fields[i++] = cents(a);
    return t;
}

inline FixedAsset& plantAsset(CompanyData& c, const QString& number, const QString& name, const QString& acquired,
    int method, int life, int64_t cost, int64_t salvage)
{
    FixedAsset& a = *c.FixedAssets.append();
    a.Number = number;
    a.Name = name;
    a.DateAcquired = acquired;
    a.Method = method;
    a.UsefulLife = life;
    a.OriginalCost = cents(cost);
    a.SalvageValue = cents(salvage);
    return a;
}

inline std::unique_ptr<AppState> merchandisingCompany()
{
    auto state = makeAppState();
    CompanyData& c = state->company;
    c.CompanyName = QStringLiteral("Northwind Outfitters, Inc.");
    c.UserName = QStringLiteral("Pat Student");
    c.RunDate = QStringLiteral("12/31/24");
    c.Setup.OrganizationCode = 3;
    c.Setup.BusinessTypeCode = 2;
    c.Setup.PayrollRates[RateSocialSecurity] = 0.062;
    c.Setup.PayrollRates[RateSocialSecurityLimit] = 168600;
    c.Setup.PayrollRates[RateMedicare] = 0.0145;
    c.Setup.PayrollRates[RateMedicareLimit] = 9999999;
    c.Setup.DeductionNames[1] = QStringLiteral("Health Ins.");
    c.Setup.DeductionNames[2] = QStringLiteral("Union Dues");
    for (const auto& [number, title] : { std::pair { "1100", "Cash" }, { "6110", "Sales Salaries Expense" },
             { "6120", "Office Salaries Expense" }, { "6130", "Officers' Salaries Expense" } }) {
        Account& a = *c.Accounts.append();
        a.Number = QString::fromLatin1(number);
        a.Title = QString::fromLatin1(title);
    }

    Employee& adams = payrollEmployee(c, QStringLiteral("1"), QStringLiteral("Adams, Carol"),
        QStringLiteral("111-22-3333"), 1, 1, 26, QStringLiteral("6110"));
    adams.HourlyRate = cents(1850);
    Employee& baker = payrollEmployee(c, QStringLiteral("2"), QStringLiteral("Baker, Daniel"),
        QStringLiteral("222-33-4444"), 2, 3, 12, QStringLiteral("6130"));
    baker.Salary = cents(3000000);
    Employee& chen = payrollEmployee(c, QStringLiteral("3"), QStringLiteral("Chen, Li"), QStringLiteral("333-44-5555"),
        2, 2, 12, QStringLiteral("6120"));
    chen.Salary = cents(2000000);
    payrollEmployee(c, QStringLiteral("4"), QStringLiteral("Diaz, Eva"), QStringLiteral("444-55-6666"), 1, 0, 26,
        QStringLiteral("6999")); // hired in December, not yet paid; no such account

    pay(c, QStringLiteral("2"), QStringLiteral("101"), QStringLiteral("06/28/24"),
        { 15000000, 3600000, 750000, 930000, 217500, 0, 5000 });
    pay(c, QStringLiteral("3"), QStringLiteral("102"), QStringLiteral("09/30/24"),
        { 18000000, 4320000, 900000, 1045320, 261000 });
    PayrollTransaction& october = pay(c, QStringLiteral("1"), QStringLiteral("103"), QStringLiteral("10/15/24"),
        { 148000, 8800, 2960, 9176, 2146, 1480, 2500 });
    october.RegularHours = Money::fromUnits(80);
    pay(c, QStringLiteral("2"), QStringLiteral("104"), QStringLiteral("11/29/24"),
        { 3000000, 720000, 150000, 115320, 43500, 0, 5000 });
    PayrollTransaction& december = pay(c, QStringLiteral("1"), QStringLiteral("105"), QStringLiteral("12/31/24"),
        { 166500, 10400, 3330, 10323, 2414, 1665, 2500, 1000 });
    december.RegularHours = Money::fromUnits(80);
    december.OvertimeHours = Money::fromUnits(4);
    december.DoubleTimeHours = Money::fromUnits(2);
    pay(c, QStringLiteral("2"), QStringLiteral("106"), QStringLiteral("12/31/24"),
        { 3000000, 720000, 150000, 0, 43500, 0, 5000 });
    pay(c, QStringLiteral("3"), QStringLiteral("107"), QStringLiteral("12/31/24"),
        { 2000000, 480000, 100000, 0, 29000 });

    plantAsset(c, QStringLiteral("1"), QStringLiteral("Delivery Truck"), QStringLiteral("01/02/24"), StraightLine, 5,
        5000000, 500000);
    plantAsset(c, QStringLiteral("2"), QStringLiteral("Store Equipment"), QStringLiteral("07/01/24"),
        DoubleDecliningBalance, 4, 2000000, 200000);
    plantAsset(c, QStringLiteral("3"), QStringLiteral("Display Cases"), QStringLiteral("04/01/24"), SumOfYearsDigits, 5,
        1600000, 100000);
    plantAsset(
        c, QStringLiteral("10"), QStringLiteral("Computer System"), QStringLiteral("03/15/24"), Macrs, 5, 300000, 0);
    plantAsset(c, QStringLiteral("4"), QStringLiteral("Warehouse Shelving"), QStringLiteral("10/01/24"), StraightLine,
        8, 900000, 100000);
    return state;
}

// The items of the schedules dialog's asset lists, as the report selection
// fills them: number and name as stored, joined by "-".
inline QString assetItem(const FixedAsset& a)
{
    return a.Number.str() + u'-' + a.Name.str();
}

} // namespace corvana::liststest
