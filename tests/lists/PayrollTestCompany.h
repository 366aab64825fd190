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

// Shorthand for Money::fromCents, so that 1850 reads as 18.50.
inline Money cents(int64_t value)
{
    return Money::fromCents(value);
}

// Appends an employee with the fields every employee here shares; pay rates and salaries are left
// to the caller.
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
    // The amounts fill the fields of the array below in order, so a shorter list leaves the later
    // fields as the new row has them; a list of five stops after Medicare.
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

// Appends an asset; cost and salvage are in cents, so 5000000 is 50,000.00.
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
    // Organization and business codes are set as plain numbers here, not through named constants.
    c.Setup.OrganizationCode = 3;
    c.Setup.BusinessTypeCode = 2;
    // Social security is 6.2 percent up to a wage base of 168,600; the Medicare limit sits far
    // above any pay in this company.
    c.Setup.PayrollRates[RateSocialSecurity] = 0.062;
    c.Setup.PayrollRates[RateSocialSecurityLimit] = 168600;
    c.Setup.PayrollRates[RateMedicare] = 0.0145;
    c.Setup.PayrollRates[RateMedicareLimit] = 9999999;
    c.Setup.DeductionNames[1] = QStringLiteral("Health Ins.");
    c.Setup.DeductionNames[2] = QStringLiteral("Union Dues");
    // The first entry's std::pair sets the element type, so the remaining braced pairs convert to
    // it.
    for (const auto& [number, title] : { std::pair { "1100", "Cash" }, { "6110", "Sales Salaries Expense" },
             { "6120", "Office Salaries Expense" }, { "6130", "Officers' Salaries Expense" } }) {
        Account& a = *c.Accounts.append();
        a.Number = QString::fromLatin1(number);
        a.Title = QString::fromLatin1(title);
    }

    // Adams is hourly at 18.50 and charged to sales salaries 6110.
    Employee& adams = payrollEmployee(c, QStringLiteral("1"), QStringLiteral("Adams, Carol"),
        QStringLiteral("111-22-3333"), 1, 1, 26, QStringLiteral("6110"));
    adams.HourlyRate = cents(1850);
    // Baker earns 30,000.00 a month and is charged to officers' salaries 6130.
    Employee& baker = payrollEmployee(c, QStringLiteral("2"), QStringLiteral("Baker, Daniel"),
        QStringLiteral("222-33-4444"), 2, 3, 12, QStringLiteral("6130"));
    baker.Salary = cents(3000000);
    Employee& chen = payrollEmployee(c, QStringLiteral("3"), QStringLiteral("Chen, Li"), QStringLiteral("333-44-5555"),
        2, 2, 12, QStringLiteral("6120"));
    chen.Salary = cents(2000000);
    payrollEmployee(c, QStringLiteral("4"), QStringLiteral("Diaz, Eva"), QStringLiteral("444-55-6666"), 1, 0, 26,
        QStringLiteral("6999")); // hired in December, not yet paid; no such account

    // June pay for Baker, 150,000.00 gross: social security 9,300.00 is 6.2 percent of it and
    // Medicare 2,175.00 is 1.45 percent, which leaves 18,600.00 of the wage base for the fourth
    // quarter.
    pay(c, QStringLiteral("2"), QStringLiteral("101"), QStringLiteral("06/28/24"),
        { 15000000, 3600000, 750000, 930000, 217500, 0, 5000 });
    // Chen's 180,000.00 in September passes the base before the fourth quarter: 10,453.20 is 6.2
    // percent of 168,600.00, not of the full gross.
    pay(c, QStringLiteral("3"), QStringLiteral("102"), QStringLiteral("09/30/24"),
        { 18000000, 4320000, 900000, 1045320, 261000 });
    // 80 hours at 18.50 make 1,480.00; social security 91.76 and Medicare 21.46 are 6.2 and 1.45
    // percent of it, and city tax 14.80 is 1 percent.
    PayrollTransaction& october = pay(c, QStringLiteral("1"), QStringLiteral("103"), QStringLiteral("10/15/24"),
        { 148000, 8800, 2960, 9176, 2146, 1480, 2500 });
    october.RegularHours = Money::fromUnits(80);
    // Baker crosses the base in November: 6.2 percent of the 18,600.00 left below 168,600.00 is
    // 1,153.20.
    pay(c, QStringLiteral("2"), QStringLiteral("104"), QStringLiteral("11/29/24"),
        { 3000000, 720000, 150000, 115320, 43500, 0, 5000 });
    // 80 regular hours at 18.50, 4 overtime at 27.75 and 2 double time at 37.00 add up to 1,480.00
    // + 111.00 + 74.00 = 1,665.00 gross; this pay also carries deduction 2.
    PayrollTransaction& december = pay(c, QStringLiteral("1"), QStringLiteral("105"), QStringLiteral("12/31/24"),
        { 166500, 10400, 3330, 10323, 2414, 1665, 2500, 1000 });
    december.RegularHours = Money::fromUnits(80);
    december.OvertimeHours = Money::fromUnits(4);
    december.DoubleTimeHours = Money::fromUnits(2);
    // Baker's December pay has no social security tax because the base was reached in November.
    pay(c, QStringLiteral("2"), QStringLiteral("106"), QStringLiteral("12/31/24"),
        { 3000000, 720000, 150000, 0, 43500, 0, 5000 });
    // Chen also pays no social security tax in December, having passed the base in September.
    pay(c, QStringLiteral("3"), QStringLiteral("107"), QStringLiteral("12/31/24"),
        { 2000000, 480000, 100000, 0, 29000 });

    plantAsset(c, QStringLiteral("1"), QStringLiteral("Delivery Truck"), QStringLiteral("01/02/24"), StraightLine, 5,
        5000000, 500000);
    plantAsset(c, QStringLiteral("2"), QStringLiteral("Store Equipment"), QStringLiteral("07/01/24"),
        DoubleDecliningBalance, 4, 2000000, 200000);
    plantAsset(c, QStringLiteral("3"), QStringLiteral("Display Cases"), QStringLiteral("04/01/24"), SumOfYearsDigits, 5,
        1600000, 100000);
    // Asset "10" is appended before asset "4", so table order is not the numeric order of the
    // asset numbers.
    plantAsset(
        c, QStringLiteral("10"), QStringLiteral("Computer System"), QStringLiteral("03/15/24"), Macrs, 5, 300000, 0);
    plantAsset(c, QStringLiteral("4"), QStringLiteral("Warehouse Shelving"), QStringLiteral("10/01/24"), StraightLine,
        8, 900000, 100000);
    return state;
}

// The same corporation with what the record lists and the accounting
// equation report read besides: a chart classified by the nine class ranges
// (no accounts in classes 7 and 8), customers and vendors, the assets'
// accounts and a month of journal lines in a voucher system.
inline std::unique_ptr<AppState> merchandisingCompanyWithRecords()
{
    // Builds on the payroll company, so the employees, pays and assets above are present here too.
    auto state = merchandisingCompany();
    CompanyData& c = state->company;
    c.Setup.AccountingSystemCode = 3;
    // Classes 7 and 8 split 7000 to 7999 between them, and class 9 starts at 9000, so 8000 to 8999
    // belongs to no class.
    const char* ranges[][2] = { { "1000", "1999" }, { "2000", "2999" }, { "3000", "3999" }, { "4000", "4999" },
        { "5000", "5999" }, { "6000", "6999" }, { "7000", "7499" }, { "7500", "7999" }, { "9000", "9999" } };
    for (int k = 1; k <= 9; ++k) {
        c.Setup.ClassRanges[k][1] = QString::fromLatin1(ranges[k - 1][0]);
        c.Setup.ClassRanges[k][2] = QString::fromLatin1(ranges[k - 1][1]);
    }
    // The chart in number order, the payroll accounts kept as they are.
    c.Accounts.setCount(0);
    // Beginning balances are in cents with credits negative; they sum to zero: 40,000.00 in debits
    // against 40,000.00 in credits.
    const struct {
        const char* number;
        const char* title;
        int64_t beginning;
    } chart[] = { { "1100", "Cash", 2000000 }, { "1200", "Accounts Receivable", 500000 },
        { "1300", "Merchandise Inventory", 1500000 }, { "2100", "Accounts Payable", -800000 },
        { "3100", "Capital Stock", -2500000 }, { "3200", "Retained Earnings", -700000 }, { "4100", "Sales", 0 },
        { "5100", "Purchases", 0 }, { "6110", "Sales Salaries Expense", 0 }, { "6120", "Office Salaries Expense", 0 },
        { "6130", "Officers' Salaries Expense", 0 }, { "9100", "Federal Income Tax", 0 } };
    for (const auto& row : chart) {
        Account& a = *c.Accounts.append();
        a.Number = QString::fromLatin1(row.number);
        a.Title = QString::fromLatin1(row.title);
        // Each balance starts equal to its beginning balance, and the journal lines below are then
        // added to it.
        a.BeginningBalance = a.Balance = cents(row.beginning);
    }
    // The lines come in pairs that cancel within their journal; the last pair posts Adams's
    // October gross of 1,480.00.
    const struct {
        int journal;
        const char* account;
        int64_t amount;
    } lines[] = { { JournalSales, "1200", 300000 }, { JournalSales, "4100", -300000 },
        { JournalPurchases, "5100", 120000 }, { JournalPurchases, "2100", -120000 },
        { JournalCashReceipts, "1100", 200000 }, { JournalCashReceipts, "1200", -200000 },
        { JournalCashPayments, "2100", 100000 }, { JournalCashPayments, "1100", -100000 },
        { JournalGeneral, "9100", 50000 }, { JournalGeneral, "1100", -50000 }, { JournalCashPayments, "6110", 148000 },
        { JournalCashPayments, "1100", -148000 } };
    for (const auto& row : lines) {
        JournalLine& l = *c.JournalLines.append();
        l.Journal = row.journal;
        l.AccountNumber = QString::fromLatin1(row.account);
        l.Amount = cents(row.amount);
        // Each line is posted by a linear search on the account number text; a number with no
        // account would change no balance. Cash ends at 20,000.00 + 2,000.00 - 1,000.00 - 500.00 -
        // 1,480.00 = 19,020.00.
        for (Account& a : c.Accounts)
            if (a.Number.str() == l.AccountNumber.str())
                a.Balance += l.Amount;
    }
    for (const char* name : { "Harbor Sports Club", "Lopez, Maria", "Westfield Schools" })
        c.Customers.append()->Name = QString::fromLatin1(name);
    for (const char* name : { "Alpine Gear Wholesale", "Coastal Apparel Co." })
        c.Vendors.append()->Name = QString::fromLatin1(name);
    // One row per asset in the order they were appended: truck, store equipment, display cases,
    // computer system, shelving.
    const char* accounts[][2]
        = { { "1510", "6510" }, { "1520", "6520" }, { "1520", "6520" }, { "1530", "6530" }, { "1520", "6520" } };
    int i = 0;
    for (FixedAsset& a : c.FixedAssets) {
        a.AccumDeprAccount = QString::fromLatin1(accounts[i][0]);
        a.DeprExpenseAccount = QString::fromLatin1(accounts[i++][1]);
    }
    return state;
}

// The items of the schedules dialog's asset lists, as the report selection
// fills them: number and name as stored, joined by "-".
inline QString assetItem(const FixedAsset& a)
{
    // For asset "10" this gives "10-Computer System".
    return a.Number.str() + u'-' + a.Name.str();
}

} // namespace corvana::liststest
