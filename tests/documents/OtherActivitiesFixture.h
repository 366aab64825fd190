// A small company for the Other Activities tests: a chart with cash, three
// checks written in the cash payments and general journals (one of them a
// memo entry, which is no check), a deposit, and the expense range at 600.
#pragma once

#include "data/AppState.h"

#include <QString>

namespace corvana::otheract
{

using namespace Qt::StringLiterals;

inline int addAccount(CompanyData& c, const QString& number, const QString& title, int64_t balanceCents = 0)
{
    Account& a = *c.Accounts.append();
    a.Number = number;
    a.Title = title;
    a.Balance = Money::fromCents(balanceCents);
    return c.AccountCount();
}

inline void addLine(CompanyData& c, int journal, int entry, const QString& reference, const QString& account,
    int64_t cents, const QString& name = QString())
{
    JournalLine& l = *c.JournalLines.append();
    l.Journal = static_cast<Integer>(journal);
    l.EntryNumber = static_cast<Integer>(entry);
    l.Date = u"20080310"_s;
    l.Reference = reference;
    l.Name = name;
    l.AccountNumber = account;
    l.Amount = Money::fromCents(cents);
}

// A check of the cash payments journal: the expense debited, cash credited.
inline void addCheck(CompanyData& c, int entry, const QString& reference, const QString& debit, int64_t cents,
    const QString& payee = QString())
{
    addLine(c, JournalCashPayments, entry, reference, debit, cents);
    addLine(c, JournalCashPayments, entry, reference, u"110"_s, -cents, payee);
}

inline void fillCompany(CompanyData& c)
{
    c.CompanyName = u"Hillside Services"_s;
    c.UserName = u"Student"_s;
    c.RunDate = u"03/31/08"_s;
    addAccount(c, u"110"_s, u"Cash"_s, 123456);
    addAccount(c, u"120"_s, u"Accounts Receivable"_s);
    addAccount(c, u"210"_s, u"Accounts Payable"_s);
    addAccount(c, u"310"_s, u"J. Hill, Capital"_s);
    addAccount(c, u"410"_s, u"Fees Earned"_s);
    addAccount(c, u"610"_s, u"Rent Expense"_s);
    addAccount(c, u"620"_s, u"Utilities Expense"_s);
    addAccount(c, u"710"_s, u"Interest Expense"_s);
    CompanySetup& s = c.Setup;
    s.RequiredAccounts[RaCash] = u"110"_s;
    s.RequiredAccounts[RaAccountsPayable] = u"210"_s;
    for (int cls = ClassAssets; cls <= ClassIncomeTax; ++cls) {
        s.ClassRanges[cls][1] = QString::number(cls * 100);
        s.ClassRanges[cls][2] = QString::number(cls * 100 + 99);
    }
    s.BusinessTypeCode = Service;
    addCheck(c, 1, u"C102"_s, u"610"_s, 7500);
    addCheck(c, 2, u"c101"_s, u"620"_s, 5000, u"City Power"_s);
    addCheck(c, 3, u"M1"_s, u"610"_s, 1200);
    addLine(c, JournalGeneral, 4, u"C103"_s, u"710"_s, 2500);
    addLine(c, JournalGeneral, 4, u"C103"_s, u"110"_s, -2500);
    // A deposit is no check.
    addLine(c, JournalCashPayments, 5, u"R1"_s, u"110"_s, 9000);
    addLine(c, JournalCashPayments, 5, u"R1"_s, u"410"_s, -9000);
}

inline std::unique_ptr<AppState> makeOtherActivitiesState()
{
    auto state = makeAppState();
    state->run.AppTitle = u"Corvana"_s;
    fillCompany(state->company);
    return state;
}

} // namespace corvana::otheract
