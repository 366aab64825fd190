// A small company for the drill tests: default classification ranges and a
// chart that has an account of every kind the drills treat apart.
#pragma once

#include "data/AppState.h"

#include <QString>

namespace corvana::drilltest
{

inline int addAccount(CompanyData& c, const QString& number, const QString& title, Money balance = Money())
{
    Account& a = *c.Accounts.append();
    a.Number = number;
    a.Title = title;
    a.Balance = balance;
    a.BeginningBalance = balance;
    return c.AccountCount();
}

inline void setDefaultRanges(CompanyData& c)
{
    for (int k = 1; k <= ClassesUsed; ++k) {
        c.Setup.ClassRanges[k][1] = QString::number(k) + QStringLiteral("000");
        c.Setup.ClassRanges[k][2] = QString::number(k) + QStringLiteral("999");
    }
}

// Accounts 1 to 7: cash, payable, capital, drawing, sales, rent expense,
// supplies; default ranges; run date 01/15/25.
inline void serviceCompany(CompanyData& c)
{
    setDefaultRanges(c);
    c.RunDate = QStringLiteral("01/15/25");
    addAccount(c, QStringLiteral("1100"), QStringLiteral("Cash"));
    addAccount(c, QStringLiteral("2100"), QStringLiteral("Accounts Payable"));
    addAccount(c, QStringLiteral("3100"), QStringLiteral("J. Smith, Capital"));
    addAccount(c, QStringLiteral("3200"), QStringLiteral("J. Smith, Drawing"));
    addAccount(c, QStringLiteral("4100"), QStringLiteral("Sales"));
    addAccount(c, QStringLiteral("6100"), QStringLiteral("Rent Expense"));
    addAccount(c, QStringLiteral("1400"), QStringLiteral("Supplies"));
}

enum ServiceAccount : int { Cash = 1, Payable, Capital, Drawing, Sales, Rent, Supplies };

inline Money units(int64_t n)
{
    return Money::fromUnits(n);
}

} // namespace corvana::drilltest
