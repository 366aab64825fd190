// A small company for the list tests: a sole proprietorship with payroll and
// plant assets, so that every list has rows.
#pragma once

#include "data/AppState.h"

#include <memory>

namespace corvana::liststest
{

// Appends an account with only number and title set and returns it so the caller can add more
// fields.
inline Account& account(CompanyData& c, const QString& number, const QString& title)
{
    Account& a = *c.Accounts.append();
    a.Number = number;
    a.Title = title;
    return a;
}

// A sole proprietorship with payroll and plant assets: every list has rows.
inline std::unique_ptr<AppState> listCompany()
{
    auto state = makeAppState();
    CompanyData& c = state->company;
    c.CompanyName = QStringLiteral("Lakeside Repairs");
    c.UserName = QStringLiteral("Pat Student");
    c.RunDate = QStringLiteral("03/31/25");
    // Each class k gets the text range k000 to k999; for k = 3 that is "3000" to "3999". Only
    // slots [1] and [2] of each row are written.
    for (int k = 1; k <= ClassesUsed; ++k) {
        c.Setup.ClassRanges[k][1] = QString::number(k) + QStringLiteral("000");
        c.Setup.ClassRanges[k][2] = QString::number(k) + QStringLiteral("999");
    }
    account(c, QStringLiteral("1100"), QStringLiteral("Cash"));
    account(c, QStringLiteral("1200"), QStringLiteral("Accounts Receivable"));
    account(c, QStringLiteral("150"), QStringLiteral("Prepaid Rent")); // "150" lies between "1000" and "1999"
    account(c, QStringLiteral("2100"), QStringLiteral("Accounts Payable"));
    account(c, QStringLiteral("3100"), QStringLiteral("Lee Park, Capital"));
    account(c, QStringLiteral("4100"), QStringLiteral("Repair Fees"));
    account(c, QStringLiteral("6100"), QStringLiteral("Rent Expense"));
    // One customer name holds an ampersand and the other a period, two characters that list output
    // has to show as they are.
    for (const char* name : { "Ace & Sons", "Baker Ltd." })
        c.Customers.append()->Name = QString::fromLatin1(name);
    c.Vendors.append()->Name = QStringLiteral("Supply House");
    // The first employee is hourly at 18.50 with 26 pay periods and a full address and social
    // security number. Account 6200 is not in the chart built above.
    Employee& e = *c.Employees.append();
    e.Number = QStringLiteral("1");
    e.Name = QStringLiteral("Lee, Pat");
    e.Address = QStringLiteral("12 Main Street");
    e.CityStateZip = QStringLiteral("Lakeside, MI 49000");
    e.SocialSecurityNumber = QStringLiteral("123-45-6789");
    e.MaritalStatus = 2;
    e.PayPeriods = 26;
    e.Allowances = 3;
    e.AccountNumber = QStringLiteral("6200");
    e.HourlyRate = Money::fromCents(1850);
    // The second employee has no address, social security number or allowances, but has salary
    // 2,500.00, piece rate 0.75 and commission 5 all at once.
    Employee& f = *c.Employees.append();
    f.Number = QStringLiteral("2");
    f.Name = QStringLiteral("Ruiz, Ana");
    f.MaritalStatus = 7; // neither single nor married
    f.PayPeriods = 12;
    f.AccountNumber = QStringLiteral("6300");
    f.Salary = Money::fromCents(250000);
    f.PieceRate = Money::fromCents(75);
    f.CommissionPercent = Money::fromUnits(5);
    // Cost 32,000.00, salvage 2,000.00 and a life of 5 years, acquired in the middle of a year.
    FixedAsset& a = *c.FixedAssets.append();
    a.Number = QStringLiteral("1");
    a.Name = QStringLiteral("Service Van");
    a.DateAcquired = QStringLiteral("07/15/24");
    a.Method = DoubleDecliningBalance;
    a.UsefulLife = 5;
    a.OriginalCost = Money::fromCents(3200000);
    a.SalvageValue = Money::fromCents(200000);
    a.AccumDeprAccount = QStringLiteral("1510");
    a.DeprExpenseAccount = QStringLiteral("6510");
    // No cost or salvage is set for the lift, so those fields keep the values a new row has.
    FixedAsset& b = *c.FixedAssets.append();
    b.Number = QStringLiteral("2");
    b.Name = QStringLiteral("Old Lift");
    b.DateAcquired = QStringLiteral("01/02/20");
    b.Method = 9; // no method
    b.UsefulLife = 10;
    b.AccumDeprAccount = QStringLiteral("1520");
    b.DeprExpenseAccount = QStringLiteral("6520");
    return state;
}

} // namespace corvana::liststest
