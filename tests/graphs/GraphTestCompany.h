// Small companies for the graph tests: default class ranges and helpers that
// add accounts, customers, journal lines, employees, pay, assets and items.
#pragma once

#include "data/AppState.h"

#include <QString>

namespace corvana::graphtest
{

// These are short forms of Money's two factories, so figures read as units(12000) or cents(n).
inline Money units(int64_t n)
{
    return Money::fromUnits(n);
}
inline Money cents(int64_t n)
{
    return Money::fromCents(n);
}

// Class k gets the range "k000" to "k999", so class 4 runs from "4000" to "4999". The loop starts
// at 1, so index 0 is left as it was. Receivables are then tied to account 1200, which fullCompany
// creates.
inline void setDefaultRanges(CompanyData& c)
{
    for (int k = 1; k <= ClassesUsed; ++k) {
        c.Setup.ClassRanges[k][1] = QString::number(k) + QStringLiteral("000");
        c.Setup.ClassRanges[k][2] = QString::number(k) + QStringLiteral("999");
    }
    c.Setup.RequiredAccounts[2] = QStringLiteral("1200"); // accounts receivable
}

inline Account& addAccount(
    CompanyData& c, const QString& number, const QString& title, Money balance = Money(), Money budget = Money())
{
    // append returns a pointer to the new element. The reference returned lets callers set fields
    // not covered by the parameters.
    Account& a = *c.Accounts.append();
    a.Number = number;
    a.Title = title;
    a.Balance = balance;
    a.Budget = budget;
    return a;
}

inline void addCustomer(CompanyData& c, const QString& name)
{
    c.Customers.append()->Name = name;
}

// A journal line; date as yyyymmdd.
inline void addLine(CompanyData& c, int journal, const QString& date, const QString& account, Money amount,
    const QString& name = QString())
{
    JournalLine& l = *c.JournalLines.append();
    l.Journal = journal;
    // The number is read after the append, so lines are numbered in the order they are added.
    l.EntryNumber = c.JournalLineCount();
    l.Date = date;
    l.AccountNumber = account;
    l.Amount = amount;
    l.Name = name;
}

inline void addEmployee(CompanyData& c, const QString& number, const QString& account)
{
    Employee& e = *c.Employees.append();
    e.Number = number;
    // Names follow the number, so employee 2 is "Employee 2".
    e.Name = QStringLiteral("Employee ") + number;
    e.AccountNumber = account;
}

// A pay of gross on date (mm/dd/yy).
inline void addPay(CompanyData& c, const QString& employee, const QString& date, Money gross)
{
    PayrollTransaction& t = *c.PayrollTransactions.append();
    t.EmployeeNumber = employee;
    t.Date = date;
    t.GrossPay = gross;
}

inline FixedAsset& addAsset(CompanyData& c, const QString& name, const QString& acquired, int method, int life,
    Money cost, Money salvage = Money())
{
    FixedAsset& a = *c.FixedAssets.append();
    // As with stock items, the number is the count read after the append, so the first asset gets
    // the count after one append.
    a.Number = QString::number(c.FixedAssetCount());
    a.Name = name;
    a.DateAcquired = acquired;
    a.Method = method;
    a.UsefulLife = life;
    a.OriginalCost = cost;
    a.SalvageValue = salvage;
    return a;
}

inline void addItem(CompanyData& c, const QString& description, Money sales, int quantitySold, Money unitCost)
{
    InventoryItem& i = *c.InventoryItems.append();
    i.StockNumber = QString::number(c.InventoryItemCount());
    i.Description = description;
    i.SalesAmount = sales;
    i.QuantitySold = quantitySold;
    i.OpeningUnitCost = unitCost;
}

// A company with data for every graph: a merchandising chart with budgets,
// a month of credit sales, six customers, three employees on two salary
// accounts, two assets and six stock items.
inline void fullCompany(CompanyData& c)
{
    setDefaultRanges(c);
    c.CompanyName = QStringLiteral("Graphs & Co.");
    c.ProblemName = QStringLiteral("Problem 12-1");
    c.UserName = QStringLiteral("Pat Student");
    c.RunDate = QStringLiteral("03/31/25");
    c.Setup.OrganizationCode = 1;
    // All four optional features are switched on, so the payroll, asset, inventory and budget data
    // below all apply.
    c.Setup.FeaturePayroll = c.Setup.FeatureFixedAssets = c.Setup.FeatureInventory = c.Setup.FeatureBudgets = 1;
    c.TotalRevenueBudget = units(9000);
    c.CostOfSalesBudget = units(4000);
    // The nine balances sum to zero. 12000 + 3000 - 2500 - 9500 - 10000 + 4000 + 1200 + 1500 + 300
    // = 0, with credits entered as negatives.
    addAccount(c, QStringLiteral("1100"), QStringLiteral("Cash"), units(12000));
    addAccount(c, QStringLiteral("1200"), QStringLiteral("Accounts Receivable"), units(3000));
    addAccount(c, QStringLiteral("2100"), QStringLiteral("Accounts Payable"), units(-2500));
    addAccount(c, QStringLiteral("3100"), QStringLiteral("Owner, Capital"), units(-9500));
    addAccount(c, QStringLiteral("4100"), QStringLiteral("Sales"), units(-10000));
    addAccount(c, QStringLiteral("5100"), QStringLiteral("Purchases"), units(4000));
    // Rent is 1200 against a budget of 1000. The two salary accounts are 1500 against 1500 and 300
    // against 400.
    addAccount(c, QStringLiteral("6100"), QStringLiteral("Rent Expense"), units(1200), units(1000));
    addAccount(c, QStringLiteral("6200"), QStringLiteral("Salary Expense - Office"), units(1500), units(1500));
    addAccount(c, QStringLiteral("6300"), QStringLiteral("Salary Expense - Sales"), units(300), units(400));
    // Two customer names contain "&" and "<>" characters. Only Adams, Baker and Dunn get sales
    // below.
    for (const char* name : { "Adams & Sons", "Baker Ltd.", "Carter Inc.", "Dunn <Retail>", "Evans Co.", "Ford LLC" })
        addCustomer(c, QString::fromLatin1(name));
    // There are three credit sales. Each one debits 1200 with the customer's name and credits 4100
    // by the same amount. The sales total 500 + 800 + 300 = 1600 in March.
    addLine(c, JournalSales, QStringLiteral("20250303"), QStringLiteral("1200"), units(500),
        QStringLiteral("Adams & Sons"));
    addLine(c, JournalSales, QStringLiteral("20250303"), QStringLiteral("4100"), units(-500));
    addLine(
        c, JournalSales, QStringLiteral("20250310"), QStringLiteral("1200"), units(800), QStringLiteral("Baker Ltd."));
    addLine(c, JournalSales, QStringLiteral("20250310"), QStringLiteral("4100"), units(-800));
    addLine(c, JournalSales, QStringLiteral("20250317"), QStringLiteral("1200"), units(300),
        QStringLiteral("Dunn <Retail>"));
    addLine(c, JournalSales, QStringLiteral("20250317"), QStringLiteral("4100"), units(-300));
    // Employees 1 and 3 are charged to 6200, and employee 2 to 6300. Their pay of 1000 + 500 and
    // 300 matches the balances of 1500 and 300 on those accounts.
    addEmployee(c, QStringLiteral("1"), QStringLiteral("6200"));
    addEmployee(c, QStringLiteral("2"), QStringLiteral("6300"));
    addEmployee(c, QStringLiteral("3"), QStringLiteral("6200"));
    addPay(c, QStringLiteral("1"), QStringLiteral("03/15/25"), units(1000));
    addPay(c, QStringLiteral("2"), QStringLiteral("03/15/25"), units(300));
    addPay(c, QStringLiteral("3"), QStringLiteral("03/15/25"), units(500));
    // The truck costs 30000 with 3000 salvage over 5 years, on double declining balance. The desk
    // costs 1000 with no salvage, on straight line.
    addAsset(c, QStringLiteral("Delivery Truck"), QStringLiteral("07/15/23"), DoubleDecliningBalance, 5, units(30000),
        units(3000));
    addAsset(c, QStringLiteral("Office Desk"), QStringLiteral("01/02/24"), StraightLine, 5, units(1000));
    // Each item gets a sales amount, a quantity sold and an opening unit cost. For example, the
    // Stapler has 500 of sales from 10 sold at a cost of 20 each.
    addItem(c, QStringLiteral("Stapler"), units(500), 10, units(20));
    addItem(c, QStringLiteral("Paper & Pens"), units(900), 30, units(10));
    addItem(c, QStringLiteral("Desk Lamp"), units(1200), 20, units(40));
    addItem(c, QStringLiteral("Chair"), units(400), 2, units(250));
    addItem(c, QStringLiteral("Binder"), units(150), 10, units(5));
    addItem(c, QStringLiteral("Ink"), units(300), 10, units(25));
}

} // namespace corvana::graphtest
