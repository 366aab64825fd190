// A small company for the journal-store tests: a chart with cash, receivable
// and payable accounts, a few parties, and helpers to build entries.
#pragma once

#include "data/AppState.h"
#include "data/JournalStore.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvana::testing
{

using namespace Qt::StringLiterals;

// Gives the journal-store tests a small set of books and shorthand for building entries. debit and
// credit each make one entry line with the amount on one side and zero Money on the other, and
// entry bundles lines under a journal, date and reference. BooksFixture owns an AppState and fills
// its company with an eight-account chart and the cash, receivable and payable required accounts.
// It also has helpers that add parties, store entries under the next number, read balances and
// entry order, or put raw journal lines in place.
inline EntryLineInput debit(const QString& account, int64_t cents, const QString& name = QString())
{
    return { account, name, Money::fromCents(cents), Money() };
}
inline EntryLineInput credit(const QString& account, int64_t cents, const QString& name = QString())
{
    return { account, name, Money(), Money::fromCents(cents) };
}
inline JournalEntryInput entry(int journal, const QString& date, const QString& reference, QList<EntryLineInput> lines)
{
    return { journal, date, reference, std::move(lines) };
}

struct BooksFixture : ::testing::Test {
    // Declared before c and run, which bind to members of the state it owns; members are built in
    // declaration order, so this must come first.
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;

    BooksFixture()
    {
        const QList<std::pair<QString, QString>> chart = {
            { u"1100"_s, u"Cash"_s },
            { u"1200"_s, u"Accounts Receivable"_s },
            { u"1500"_s, u"Equipment"_s },
            { u"2100"_s, u"Accounts Payable"_s },
            { u"3100"_s, u"Capital"_s },
            { u"4100"_s, u"Sales"_s },
            { u"6100"_s, u"Rent Expense"_s },
            { u"6200"_s, u"Supplies Expense"_s },
        };
        for (const auto& [number, title] : chart)
            addAccount(number, title);
        // Ties the cash, receivable and payable roles to chart numbers 1100, 1200 and 2100; the
        // bank tests treat a credit to 1100 as cash paid out.
        c.Setup.RequiredAccounts[RaCash] = u"1100"_s;
        c.Setup.RequiredAccounts[RaAccountsReceivable] = u"1200"_s;
        c.Setup.RequiredAccounts[RaAccountsPayable] = u"2100"_s;
        c.RunDate = u"06/30/08"_s;
    }

    int addAccount(const QString& number, const QString& title)
    {
        Account& a = *c.Accounts.append();
        a.Number = number;
        a.Title = title;
        // Accounts are indexed from 1, as balance shows, so the count after appending is the new
        // account's index; addCustomer and addVendor answer the same way.
        return c.AccountCount();
    }
    int addCustomer(const QString& name)
    {
        c.Customers.append()->Name = name;
        return c.CustomerCount();
    }
    int addVendor(const QString& name)
    {
        c.Vendors.append()->Name = name;
        return c.VendorCount();
    }
    Money balance(const QString& number) const
    {
        for (int i = 1; i <= c.AccountCount(); ++i) {
            if (c.Accounts[i].Number == number)
                return c.Accounts[i].Balance;
        }
        // A missing account is reported without stopping the test, and zero Money is returned so
        // the caller can go on.
        ADD_FAILURE() << "no account " << number.toStdString();
        return Money();
    }
    // Stores a new entry under the next number; answers that number.
    int store(const JournalEntryInput& e)
    {
        // The number is taken before storing; if the store fails, the failure is reported and the
        // number is still returned.
        const int number = GetNextEntryNumber(c);
        EXPECT_EQ(StoreJournalEntry(c, run, e, false, number), StoreResult::Stored);
        return number;
    }
    // A two-line entry: debit rent, credit cash.
    int storeSimple(const QString& date, const QString& reference, int64_t cents = 10000)
    {
        return store(entry(JournalGeneral, date, reference, { debit(u"6100"_s, cents), credit(u"1100"_s, cents) }));
    }
    // Entry numbers of the journal lines in list order.
    QList<int> entryOrder() const
    {
        QList<int> out;
        for (int i = 1; i <= c.JournalLineCount(); ++i)
            out.append(c.JournalLines[i].EntryNumber);
        return out;
    }
    // Places a raw line in the journal, as a data file would.
    void putLine(int journal, int entryNo, const QString& date, const QString& reference, const QString& account,
        int64_t cents, const QString& name = QString())
    {
        // Appends straight to JournalLines, without StoreJournalEntry, setting only these fields
        // and a single signed Amount.
        JournalLine& l = *c.JournalLines.append();
        l.Journal = static_cast<Integer>(journal);
        l.EntryNumber = static_cast<Integer>(entryNo);
        l.Date = date;
        l.Reference = reference;
        l.AccountNumber = account;
        l.Name = name;
        l.Amount = Money::fromCents(cents);
    }
};

} // namespace corvana::testing
