// A small company builder for the period-end tests: accounts in chart order,
// required accounts, journal lines, and exact expectations on Posting Summary rows.
#pragma once

#include "data/AppState.h"
#include "data/Lookups.h"
#include "shell/periodend/PeriodEnd.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <optional>
#include <ostream>

namespace corvana::testing
{

// The parse result is dereferenced without a check, so every test text must be a valid amount.
inline Money money(const char* text)
{
    return *Money::parse(QString::fromLatin1(text));
}
// Longer text is cut to the width, since truncation is on, so titles always compare at exactly 25
// characters.
inline QString padded(const QString& text, int width)
{
    return text.leftJustified(width, u' ', true);
}
inline QString title25(const QString& text)
{
    return padded(text, 25);
}
inline QString credit25(const QString& text)
{
    // A credit title is indented by three spaces before it is padded, giving 28 characters in all.
    return QStringLiteral("   ") + padded(text, 25);
}

// A debit row leaves the credit empty, and creditRow below does the reverse, so each row has only
// one amount.
inline PostingRow debitRow(const QString& account, const QString& title, const char* amount)
{
    return { account, title, money(amount), std::nullopt };
}
inline PostingRow creditRow(const QString& account, const QString& title, const char* amount)
{
    return { account, title, std::nullopt, money(amount) };
}

// Amounts are written with 4 decimals and a missing side as "-". A debit and a credit of the same
// amount therefore print differently.
inline std::string describe(const PostingRow& row)
{
    auto amount = [](const std::optional<Money>& m) { return m ? m->toString(4) : QStringLiteral("-"); };
    return QStringLiteral("[%1|%2|%3|%4]")
        .arg(row.Account, row.Title, amount(row.Debit), amount(row.Credit))
        .toStdString();
}

inline std::string describe(const QList<PostingRow>& rows)
{
    std::string out;
    for (const PostingRow& row : rows)
        out += describe(row) + "\n";
    return out;
}

// The two lists are compared as printed text, so a failure shows every row of both lists, one per
// line, and the row order counts.
#define EXPECT_ROWS(actual, ...)                                                                                       \
    do {                                                                                                               \
        const QList<::corvana::PostingRow> expectedRows { __VA_ARGS__ };                                               \
        EXPECT_EQ(::corvana::testing::describe(actual), ::corvana::testing::describe(expectedRows));                   \
    } while (0)

// Each test builds its company in a fresh AppState; c and run refer to that state's company and
// run data.
struct CompanyFixture : ::testing::Test {
    fakes::FakeServices services;
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;

    int addAccount(const QString& number, const QString& title, const char* balance = "0")
    {
        Account& a = *c.Accounts.append();
        a.Number = number;
        a.Title = title;
        a.Balance = money(balance);
        // The count after appending is the new account's index.
        return c.AccountCount();
    }
    Money balance(const QString& number) const { return c.Accounts[FindAccount(c, number)].Balance; }
    void setRequired(int which, const QString& number) { c.Setup.RequiredAccounts[which] = number; }
    void addJournalLine(const QString& storedDate, const QString& reference, const QString& account, const char* amount,
        int entry = 0, int journal = JournalGeneral)
    {
        JournalLine& line = *c.JournalLines.append();
        line.Journal = static_cast<Integer>(journal);
        // With the default entry of 0, a line's entry number is the line count after appending, so
        // each such line forms an entry of its own. Pass the same entry number to group lines into
        // one entry.
        line.EntryNumber = static_cast<Integer>(entry > 0 ? entry : c.JournalLineCount());
        line.Date = storedDate;
        line.Reference = reference;
        line.AccountNumber = account;
        line.Amount = money(amount);
    }
    void defaultRanges()
    {
        // Classes 1 to 9 each get the span k000 to k999, e.g. class 4 covers 4000 to 4999.
        for (int k = 1; k <= 9; ++k) {
            c.Setup.ClassRanges[k][1] = QString::number(k) + QStringLiteral("000");
            c.Setup.ClassRanges[k][2] = QString::number(k) + QStringLiteral("999");
        }
    }
    // Posts the rows the way the window's Post does.
    PostOutcome post(const PostingSummary& summary) { return postSummary(c, run, summary); }
    // The lines of one entry as "account amount" texts.
    QStringList entryLines(int entryNo) const
    {
        QStringList out;
        // Lines are listed in stored order, with the account trimmed and the amount shown to 2
        // decimals.
        for (int i = 1; i <= c.JournalLineCount(); ++i) {
            const JournalLine& line = c.JournalLines[i];
            if (line.EntryNumber == entryNo)
                out << line.AccountNumber.trimmed() + u' ' + line.Amount.toString(2);
        }
        return out;
    }
    int entryCount() const
    {
        // Counts distinct entry numbers, however many lines each entry has.
        QList<int> numbers;
        for (int i = 1; i <= c.JournalLineCount(); ++i)
            if (!numbers.contains(c.JournalLines[i].EntryNumber))
                numbers.append(c.JournalLines[i].EntryNumber);
        return static_cast<int>(numbers.size());
    }
};

} // namespace corvana::testing
