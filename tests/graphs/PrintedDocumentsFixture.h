// A small merchandising company with payroll, customers and a month of
// receivables, for the printed documents' tests.
#pragma once

#include "data/AppState.h"
#include "data/CompanyData.h"

#include <memory>

namespace corvana::testing
{

// Adds one payroll record with withholdings as fixed shares of the gross, each truncated by
// integer division. For 150000 cents that is federal 15000, state 3000, social security 9300 and
// Medicare 2175. Every record gets check number 101.
inline void addPay(CompanyData& c, const QString& employee, const QString& date, int64_t grossCents)
{
    PayrollTransaction& t = *c.PayrollTransactions.append();
    t.EmployeeNumber = employee;
    t.CheckNumber = QStringLiteral("101");
    t.Date = date;
    t.GrossPay = Money::fromCents(grossCents);
    t.FederalTax = Money::fromCents(grossCents / 10);
    t.StateTax = Money::fromCents(grossCents / 50);
    t.SocialSecurityTax = Money::fromCents(grossCents * 62 / 1000);
    t.MedicareTax = Money::fromCents(grossCents * 145 / 10000);
}

inline void addEmployee(CompanyData& c, const QString& number, const QString& name)
{
    // Employees differ only by number and name; all of them share one social security number and
    // one address.
    Employee& e = *c.Employees.append();
    e.Number = number;
    e.Name = name;
    e.SocialSecurityNumber = QStringLiteral("123-45-6789");
    e.Address = QStringLiteral("12 Elm St.");
    e.CityStateZip = QStringLiteral("Springfield, IL 62701");
}

inline void addCustomer(CompanyData& c, const QString& name, int64_t balanceCents)
{
    Customer& r = *c.Customers.append();
    // The count is read after append, so codes run 1, 2, 3 in the order customers are added: Zero
    // Co. is 1 and Nil Corp. is 5 below.
    r.Code = QString::number(c.CustomerCount());
    r.Name = name;
    r.Balance = Money::fromCents(balanceCents);
}

// A receivable line of the customer (stored date yyyymmdd).
inline void addReceivable(CompanyData& c, int journal, const QString& date, const QString& reference,
    const QString& customer, int64_t amountCents)
{
    JournalLine& l = *c.JournalLines.append();
    l.Journal = journal;
    // The count is read after append, so each line gets its own entry number, starting at 1, in
    // the order lines are added rather than by date.
    l.EntryNumber = c.JournalLineCount();
    l.Date = date;
    l.Reference = reference;
    l.Name = customer;
    // Every receivable line posts to 1120, the same number the company puts in
    // Setup.RequiredAccounts[2].
    l.AccountNumber = QStringLiteral("1120");
    l.Amount = Money::fromCents(amountCents);
}

inline std::unique_ptr<AppState> makePrintedDocumentsCompany()
{
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    c.CompanyName = QStringLiteral("Ace & Sons Hardware");
    c.UserName = QStringLiteral("Pat Student");
    c.ProblemName = QStringLiteral("Problem 5-1");
    c.RunDate = QStringLiteral("03/31/08");
    c.Setup.AccountingSystemCode = 2;
    c.Setup.RequiredAccounts[2] = QStringLiteral("1120");
    c.Setup.PayrollRates[2] = 102000.0;
    c.Setup.PayrollRates[4] = 200000.0;

    addEmployee(c, QStringLiteral("001"), QStringLiteral("Lee & Park"));
    addEmployee(c, QStringLiteral("002"), QStringLiteral("Maria Gomez"));
    addEmployee(c, QStringLiteral("003"), QStringLiteral("Tom Ray"));
    // Employee 001 is paid twice, 002 once with a gross of 110,000.00, and 003 never.
    addPay(c, QStringLiteral("001"), QStringLiteral("01/31/08"), 150000);
    addPay(c, QStringLiteral("001"), QStringLiteral("02/29/08"), 150000);
    addPay(c, QStringLiteral("002"), QStringLiteral("03/15/08"), 11000000);

    addCustomer(c, QStringLiteral("Zero Co."), 0);
    // Baker's stored balance of 1,499.00 equals the sum of its six lines, 500 + 300 + 400 − 500 −
    // 200 + 999. That sum includes the 04/01 sale, which falls after RunDate.
    addCustomer(c, QStringLiteral("Baker & Co."), 149900);
    addCustomer(c, QStringLiteral("Idle Inc."), 0);
    addCustomer(c, QStringLiteral("Carter Ltd."), 25000);
    addCustomer(c, QStringLiteral("Nil Corp."), 0);
    // Baker: opening 500, a February sale of 300, then in March a sale, a
    // payment and a credit memo.
    addReceivable(c, 1, QStringLiteral("20080101"), QStringLiteral("Opening"), QStringLiteral("Baker & Co."), 50000);
    addReceivable(c, 6, QStringLiteral("20080215"), QStringLiteral("S101"), QStringLiteral("Baker & Co."), 30000);
    addReceivable(c, 6, QStringLiteral("20080301"), QStringLiteral("S102"), QStringLiteral("Baker & Co."), 40000);
    addReceivable(c, 7, QStringLiteral("20080310"), QStringLiteral("R201"), QStringLiteral("Baker & Co."), -50000);
    addReceivable(c, 2, QStringLiteral("20080331"), QStringLiteral("CM1"), QStringLiteral("Baker & Co."), -20000);
    addReceivable(c, 6, QStringLiteral("20080401"), QStringLiteral("S103"), QStringLiteral("Baker & Co."), 99900);
    // Carter's only line matches its balance. It is added after Baker's April sale, so entry
    // numbers do not follow date order. The three zero-balance customers have no lines at all.
    addReceivable(c, 6, QStringLiteral("20080305"), QStringLiteral("S104"), QStringLiteral("Carter Ltd."), 25000);
    return state;
}

} // namespace corvana::testing
