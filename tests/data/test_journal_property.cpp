// Random balanced entries stored, replaced and deleted in random order: the
// balances always equal the opening balances plus what the journal holds, the
// accounts always sum to zero, and deleting everything restores every balance.
#include "JournalFixture.h"

#include "data/Lookups.h"

#include <random>

using namespace corvana;
using namespace corvana::testing;

namespace
{

// The arrays are indexed by row number, with index 0 unused. The defaulted == compares every
// element, including rows past the counts, which stay zero on both sides.
struct Snapshot {
    std::array<Money, MaxAccounts + 1> accounts {};
    std::array<Money, MaxCustomers + 1> customers {};
    std::array<Money, MaxVendors + 1> vendors {};
    bool operator==(const Snapshot&) const = default;
};

struct JournalProperty : BooksFixture {
    // The fixed seed makes every run draw the same sequence, so a failure repeats exactly.
    std::mt19937 rng { 20080315 };
    // Smith and SMITH differ only in case, so one name matches two customers.
    QStringList customerNames = { u"Baker Co"_s, u"Jones"_s, u"Smith"_s, u"SMITH"_s };
    QStringList vendorNames = { u"Acme Supply"_s, u"Office World"_s };

    // Both bounds are inclusive.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    Snapshot snapshot() const
    {
        Snapshot s;
        for (int i = 1; i <= c.AccountCount(); ++i)
            s.accounts[i] = c.Accounts[i].Balance;
        for (int i = 1; i <= c.CustomerCount(); ++i)
            s.customers[i] = c.Customers[i].Balance;
        for (int i = 1; i <= c.VendorCount(); ++i)
            s.vendors[i] = c.Vendors[i].Balance;
        return s;
    }

    // A balanced entry of two to five lines, with party names on receivable
    // and payable lines (in any case, sometimes matching nobody).
    JournalEntryInput randomEntry()
    {
        const int lineCount = pick(2, 5);
        QList<EntryLineInput> lines;
        int64_t total = 0;
        for (int k = 0; k < lineCount; ++k) {
            const int account = pick(1, c.AccountCount());
            const QString number = c.Accounts[account].Number.trimmed();
            int64_t cents = pick(-500000, 500000);
            // The last line takes the negative of the running total, so the entry sums to zero.
            // For example, lines of 300 and -500 are followed by 200.
            if (k == lineCount - 1)
                cents = -total;
            total += cents;
            QString name;
            // Three times in four, a 1200 line gets a lowercased customer name, or one time in
            // five "Stranger", which matches no customer. 2100 lines get an uppercased vendor
            // name.
            if (number == u"1200"_s && pick(0, 3) > 0)
                name = pick(0, 4) == 0 ? u"Stranger"_s : customerNames[pick(0, 3)].toLower();
            if (number == u"2100"_s && pick(0, 3) > 0)
                name = vendorNames[pick(0, 1)].toUpper();
            lines.append(cents >= 0 ? debit(number, cents, name) : credit(number, -cents, name));
        }
        // Days stop at 28 so that every month is valid. Years 08 and 99 are stored in different
        // centuries, so the date ordering is tested across them.
        const QString date = u"%1/%2/%3"_s.arg(pick(1, 12), 2, 10, QChar(u'0'))
                                 .arg(pick(1, 28), 2, 10, QChar(u'0'))
                                 .arg(pick(0, 1) ? u"08"_s : u"99"_s);
        return entry(pick(0, 1) ? JournalGeneral : JournalCashPayments, date, u"R%1"_s.arg(pick(1, 999)), lines);
    }

    // Returns each distinct entry number once, in the order its first line appears.
    QList<int> entryNumbers() const
    {
        QList<int> out;
        for (int number : entryOrder()) {
            if (!out.contains(number))
                out.append(number);
        }
        return out;
    }

    // Rebuilds the expected balances from the opening ones plus every journal line, and checks
    // date order and that no entry's lines are split.
    void expectBooksConsistent(const Snapshot& opening)
    {
        Snapshot expected = opening;
        Money sum;
        QString previousDate;
        QList<int> seen;
        for (int i = 1; i <= c.JournalLineCount(); ++i) {
            const JournalLine& line = c.JournalLines[i];
            ASSERT_GE(line.Date.str(), previousDate) << "line " << i << " out of date order";
            previousDate = line.Date.str();
            // A number that differs from the previous line's number, yet was already seen, means
            // the entry's lines do not sit together.
            if (i > 1 && c.JournalLines[i - 1].EntryNumber != line.EntryNumber) {
                ASSERT_FALSE(seen.contains(line.EntryNumber)) << "entry " << line.EntryNumber << " split";
            }
            seen.append(line.EntryNumber);
            // Every line is expected to post to its account. A party is credited only for a 1200
            // or 2100 line whose non-blank name finds a row.
            expected.accounts[FindAccount(c, line.AccountNumber.str())] += line.Amount;
            if (line.AccountNumber == u"1200"_s) {
                const int customer = FindCustomer(c, line.Name.str());
                if (customer > 0 && !line.Name.isBlank())
                    expected.customers[customer] += line.Amount;
            }
            if (line.AccountNumber == u"2100"_s) {
                const int vendor = FindVendor(c, line.Name.str());
                if (vendor > 0 && !line.Name.isBlank())
                    expected.vendors[vendor] += line.Amount;
            }
        }
        for (int i = 1; i <= c.AccountCount(); ++i)
            sum += c.Accounts[i].Balance;
        // The accounts open at zero in total and each entry balances, so the sum must stay zero
        // after every store.
        EXPECT_EQ(sum, Money());
        EXPECT_TRUE(snapshot() == expected);
    }
};

TEST_F(JournalProperty, StoreReplaceAndDeleteKeepTheBooksExact)
{
    for (const QString& name : customerNames)
        addCustomer(name);
    for (const QString& name : vendorNames)
        addVendor(name);

    for (int round = 0; round < 12; ++round) {
        // Opening balances that sum to zero, as a data file brings them.
        int64_t total = 0;
        for (int i = 1; i <= c.AccountCount(); ++i) {
            // The last account takes the negative of the running total, as in randomEntry.
            const int64_t cents = i == c.AccountCount() ? -total : pick(-100000, 100000);
            total += cents;
            c.Accounts[i].Balance = Money::fromCents(cents);
        }
        for (int i = 1; i <= c.CustomerCount(); ++i)
            c.Customers[i].Balance = Money::fromCents(pick(0, 50000));
        for (int i = 1; i <= c.VendorCount(); ++i)
            c.Vendors[i].Balance = Money::fromCents(-pick(0, 50000));
        const Snapshot opening = snapshot();

        const int entries = pick(5, 40);
        for (int n = 0; n < entries; ++n) {
            const QList<int> stored = entryNumbers();
            // One time in five, an existing entry is replaced under its own number. Otherwise the
            // entry is stored under GetNextEntryNumber.
            if (!stored.isEmpty() && pick(0, 4) == 0) {
                const int victim = stored[pick(0, static_cast<int>(stored.size()) - 1)];
                ASSERT_EQ(StoreJournalEntry(c, run, randomEntry(), true, victim), StoreResult::Stored);
            } else {
                ASSERT_EQ(StoreJournalEntry(c, run, randomEntry(), false, GetNextEntryNumber(c)), StoreResult::Stored);
            }
            expectBooksConsistent(opening);
            // Returning on the first failure keeps one broken state from producing a flood of
            // follow-on failures.
            if (HasFailure())
                return;
        }

        QList<int> numbers = entryNumbers();
        // Deleting in shuffled order checks that the removals do not depend on the order in which
        // entries were stored.
        std::shuffle(numbers.begin(), numbers.end(), rng);
        for (int number : numbers) {
            // Deleting an existing number answers a row above zero, since a number with no lines
            // answers 0.
            EXPECT_GT(DeleteJournalEntry(c, run, number), 0);
            expectBooksConsistent(opening);
            if (HasFailure())
                return;
        }
        // With every entry gone the journal is empty, which is why the next round starts from a
        // journal with no lines.
        EXPECT_EQ(c.JournalLineCount(), 0);
        EXPECT_TRUE(snapshot() == opening);
    }
}

} // namespace
