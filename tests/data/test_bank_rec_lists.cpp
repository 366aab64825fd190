// Check lines found in the journal for the bank reconciliation.
#include "JournalFixture.h"

#include "data/BankRecFigures.h"
#include "data/BankRecLists.h"

using namespace corvana;
using namespace corvana::testing;

namespace
{

// Tests how bank-reconciliation check lists are drawn from the journal, kept in the company's
// BankRec tables and merged with what the page shows, and how the page's figures add up.
// BankRecTest adds a vendor to the shared books. Its payment helper stores a two-line entry that
// debits an account, payables by default, under a party name and credits cash 1100.
// FillBankRecLists is called with BankRecRebuild to refill the saved journal-check table and with
// BankRecRefresh to return the Payments and Outstanding lists for display. ReconcileBank and
// mergeBankRecLists are checked on their own inputs, without books.
struct BankRecTest : BooksFixture {
    BankRecTest() { addVendor(u"Acme Supply"_s); }
    int payment(int journal, const QString& reference, int64_t cents, const QString& account = u"2100"_s,
        const QString& name = u"Acme Supply"_s, const QString& date = u"03/01/08"_s)
    {
        return store(entry(journal, date, reference, { debit(account, cents, name), credit(u"1100"_s, cents) }));
    }
    // Pads or cuts text to exactly width characters, as the payee field of a check line.
    static QString pad(const QString& text, int width) { return text.leftJustified(width, u' ', true); }
};

TEST_F(BankRecTest, CheckLineLayout)
{
    payment(JournalCashPayments, u"1234"_s, 25000);
    payment(JournalGeneral, u"ck77"_s, 1999, u"6100"_s, QString());
    // The payee is the largest debit's account title when no line names a party.
    store(entry(JournalGeneral, u"03/02/08"_s, u"CK78"_s,
        { debit(u"6200"_s, 300), debit(u"6100"_s, 700), debit(u"1500"_s, 700), credit(u"1100"_s, 1700) }));
    const BankRecLists lists = FillBankRecLists(c, run, BankRecRefresh);
    ASSERT_EQ(lists.Payments.size(), 3);
    // A line is the upper-cased reference in six columns, the payee in 25 and the amount
    // right-aligned in the last eight: "1234  ", Acme Supply padded, then "  250.00".
    EXPECT_EQ(lists.Payments[0], u"1234  "_s + pad(u"Acme Supply"_s, 25) + u"  250.00"_s);
    EXPECT_EQ(lists.Payments[1], u"CK77  "_s + pad(u"Rent Expense"_s, 25) + u"   19.99"_s);
    // Rent Expense and Equipment tie at 7.00 as largest debit; the payee is Rent Expense, listed
    // first in the entry, and the amount is the 17.00 cash credit.
    EXPECT_EQ(lists.Payments[2], u"CK78  "_s + pad(u"Rent Expense"_s, 25) + u"   17.00"_s);
    for (const QString& line : lists.Payments)
        EXPECT_EQ(line.size(), CheckLineWidth);

    // Long parts are cut: the reference to CHK123 and the payee to its 25 columns.
    EXPECT_EQ(makeCheckLine(u"CHK1234567"_s, u"A payee name longer than twenty-five"_s, Money::fromCents(12345678)),
        u"CHK123A payee name longer than 123456.78"_s); // an amount too wide keeps every digit
}

TEST_F(BankRecTest, OnlyChecksOfTheGeneralAndCashPaymentsJournals)
{
    payment(JournalCashPayments, u"101"_s, 100);
    payment(JournalCashPayments, u"m102"_s, 100); // a memo, never a check
    payment(JournalGeneral, u"M103"_s, 100);
    payment(JournalGeneral, u"104"_s, 100);
    // Payments posted in these four journals are left out, whatever their reference.
    for (int journal : { JournalAccountingEquation, JournalPurchases, JournalSales, JournalCashReceipts })
        payment(journal, u"2%1"_s.arg(journal), 100);
    store(entry(JournalGeneral, u"03/01/08"_s, u"105"_s, { debit(u"1100"_s, 100), credit(u"3100"_s, 100) })); // deposit
    payment(JournalCashPayments, u"101"_s, 500); // the same check posted again
    const BankRecLists lists = FillBankRecLists(c, run, BankRecRefresh);
    QStringList refs;
    for (const QString& line : lists.Payments)
        refs.append(line.left(6).trimmed());
    // Only 101 and 104 remain: references starting with M in either case are memos, the deposit
    // debits cash instead of crediting it, and the second 101 is dropped.
    EXPECT_EQ(refs, (QStringList { u"101"_s, u"104"_s }));
    EXPECT_TRUE(lists.Payments[0].endsWith(u"  1.00"_s)); // the first entry's amount
}

TEST_F(BankRecTest, OutstandingChecksAreNotListedAgain)
{
    // Outstanding slots are indexed from 1; slot 4 is left empty, so slot 5 lies after a blank
    // one.
    c.BankRec.OutstandingChecks[1] = u"ck201 Acme Supply"_s;
    c.BankRec.OutstandingChecks[2] = u"202020Acme Supply        5.00"_s; // no blank after its reference
    c.BankRec.OutstandingChecks[3] = u"203"_s; // no blank at all
    c.BankRec.OutstandingChecks[5] = u"204 after the first blank line"_s;
    for (const QString& ref : { u"CK201"_s, u"202020"_s, u"203"_s, u"204"_s })
        payment(JournalCashPayments, ref, 100);
    const BankRecLists lists = FillBankRecLists(c, run, BankRecRefresh);
    QStringList refs;
    for (const QString& line : lists.Payments)
        refs.append(line.left(6).trimmed());
    // Only ck201 is matched, against CK201 without regard to case; 202020 and 203, whose lines
    // have no blank after a reference, and 204, past the empty slot, stay among the payments.
    EXPECT_EQ(refs, (QStringList { u"202020"_s, u"203"_s, u"204"_s }));
    // Outstanding holds slots 1 to 3 as stored, reading stopping at the empty slot.
    EXPECT_EQ(
        lists.Outstanding, (QStringList { u"ck201 Acme Supply"_s, u"202020Acme Supply        5.00"_s, u"203"_s }));
}

TEST_F(BankRecTest, RebuildAndRefresh)
{
    BankRecData& bank = c.BankRec;
    bank.JournalChecks[1] = u"OLD1  hidden or not, a rebuild drops it"_s;
    // A stale saved check, with the count set to 1, that the rebuild must replace.
    bank.JournalChecks.setCount(1);
    payment(JournalCashPayments, u"301"_s, 100, u"2100"_s, u"Acme Supply"_s, u"03/05/08"_s);
    payment(JournalCashPayments, u"300"_s, 100, u"2100"_s, u"Acme Supply"_s, u"03/06/08"_s);
    payment(JournalCashPayments, u"300"_s, 100, u"2100"_s, u"Acme Supply"_s, u"03/07/08"_s);
    // Set to -1 so that the rebuild can be seen resetting it to 0.
    run.JournalPosted = -1;

    const BankRecLists rebuilt = FillBankRecLists(c, run, BankRecRebuild);
    // A rebuild refills the saved table but returns no lines to show.
    EXPECT_TRUE(rebuilt.Payments.isEmpty());
    EXPECT_EQ(bank.JournalCheckCount(), 2);
    // The table holds the checks in journal order, 301 then 300, without the second 300; slot 3
    // stays empty.
    EXPECT_TRUE(bank.JournalChecks[1].startsWith(u"301   "_s));
    EXPECT_TRUE(bank.JournalChecks[2].startsWith(u"300   "_s));
    EXPECT_TRUE(bank.JournalChecks[3].isEmpty());
    EXPECT_EQ(run.JournalPosted, 0);

    // A refresh appends new checks beyond the saved count, leaves hidden lines
    // out and sorts what it shows.
    payment(JournalGeneral, u"299"_s, 100);
    // A line whose reference columns are blank, which the refresh must not show.
    bank.JournalChecks[3] = u"     hidden by the user"_s;
    const BankRecLists refreshed = FillBankRecLists(c, run, BankRecRefresh);
    EXPECT_EQ(bank.JournalCheckCount(), 2);
    // The new check 299 is written at slot 4, past the hidden line, while JournalCheckCount stays
    // at the rebuilt 2.
    EXPECT_TRUE(bank.JournalChecks[4].startsWith(u"299   "_s));
    ASSERT_EQ(refreshed.Payments.size(), 3);
    EXPECT_TRUE(refreshed.Payments[0].startsWith(u"299"_s));
    EXPECT_TRUE(refreshed.Payments[1].startsWith(u"300"_s));
    EXPECT_TRUE(refreshed.Payments[2].startsWith(u"301"_s));

    // With the journal purged the saved checks remain.
    c.JournalLines.setCount(0);
    EXPECT_EQ(FillBankRecLists(c, run, BankRecRefresh).Payments, refreshed.Payments);
}

TEST_F(BankRecTest, DeletingAnEntryTakesItsListedCheckAway)
{
    const int first = payment(JournalCashPayments, u"CK5001"_s, 100);
    payment(JournalCashPayments, u"CK5002"_s, 100);
    FillBankRecLists(c, run, BankRecRebuild);
    ASSERT_EQ(c.BankRec.JournalCheckCount(), 2);
    // Deleting the entry also removes its line from the saved table, taking the count from 2 to 1.
    DeleteJournalEntry(c, run, first);
    EXPECT_EQ(c.BankRec.JournalCheckCount(), 1);
    const BankRecLists lists = FillBankRecLists(c, run, BankRecRefresh);
    ASSERT_EQ(lists.Payments.size(), 1);
    EXPECT_TRUE(lists.Payments[0].startsWith(u"CK5002"_s));
}

// An entry corrected in the journal with the bank page closed: CK502 was
// recorded outstanding, CK501 and CK503 are among the journal checks. Each
// case re-writes one of them (StoreJournalEntry replacing it) or deletes it;
// a check the entry still writes under its reference stays on its list with
// the entry's new line, any other leaves both lists, and a new reference is a
// new journal check.
TEST_F(BankRecTest, ACorrectedEntryKeepsItsCheckOnItsList)
{
    // One way of changing or deleting the edited entry, with what the test expects of its check.
    struct Case {
        const char* name;
        QString reference; // the new entry's; empty: the entry deleted
        int journal;
        QString debitAccount, debitName, creditAccount;
        bool stays; // the check stays on its list, with the new line
    };
    // "=" keeps the old reference; journal 0 appears only in the deleted case, where no entry is
    // stored.
    const Case cases[] = {
        { "the amount typed over", u"="_s, JournalCashPayments, u"2100"_s, u"Acme Supply"_s, u"1100"_s, true },
        { "the payee changed", u"="_s, JournalCashPayments, u"6200"_s, QString(), u"1100"_s, true },
        { "the date changed", u"="_s, JournalCashPayments, u"2100"_s, u"Acme Supply"_s, u"1100"_s, true },
        { "the reference changed", u"CK509"_s, JournalCashPayments, u"2100"_s, u"Acme Supply"_s, u"1100"_s, false },
        { "the reference made a memo", u"M502"_s, JournalCashPayments, u"2100"_s, u"Acme Supply"_s, u"1100"_s, false },
        { "cash no longer credited", u"="_s, JournalCashPayments, u"2100"_s, u"Acme Supply"_s, u"6200"_s, false },
        { "replaced by no lines", u"="_s, JournalCashPayments, {}, {}, {}, false },
        { "deleted", QString(), 0, {}, {}, {}, false },
    };
    const auto lineOf = [](const QString& reference, const QString& payee, int64_t cents) {
        return makeCheckLine(reference, payee, Money::fromCents(cents));
    };
    // Each case runs twice: editing CK502 from the outstanding list, then CK501 from the journal
    // checks.
    for (const bool outstanding : { true, false }) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(outstanding ? "outstanding, " : "journal check, ") + k.name);
            // BankRecTest gets an empty TestBody so it can be built here, giving each pass its own
            // books.
            struct Books : BankRecTest {
                void TestBody() override { }
            } books;
            BankRecData& bank = books.c.BankRec;
            QList<int> entries;
            for (const QString& reference : { u"CK501"_s, u"CK502"_s, u"CK503"_s })
                entries.append(books.payment(JournalCashPayments, reference, 10000));
            bank.OutstandingChecks[1] = lineOf(u"CK502"_s, u"Acme Supply"_s, 10000);
            // The rebuild fills the saved table with CK501 and CK503, CK502 being outstanding; the
            // refresh then gives the lists as the page showed them.
            FillBankRecLists(books.c, books.run, BankRecRebuild);
            const BankRecLists before = FillBankRecLists(books.c, books.run, BankRecRefresh);
            ASSERT_EQ(before.Payments.size(), 2);
            ASSERT_EQ(before.Outstanding.size(), 1);

            const QString old = outstanding ? u"CK502"_s : u"CK501"_s;
            // The entries were stored in the order CK501, CK502, CK503, so index 1 is CK502's
            // entry.
            const int entryNo = entries[outstanding ? 1 : 0];
            const QString reference = k.reference == u"="_s ? old : k.reference;
            if (reference.isEmpty()) {
                ASSERT_GT(DeleteJournalEntry(books.c, books.run, entryNo), 0);
            } else {
                QList<EntryLineInput> lines;
                if (!k.debitAccount.isEmpty())
                    lines = { debit(k.debitAccount, 12000, k.debitName), credit(k.creditAccount, 12000) };
                const QString date
                    = QString::fromLatin1(k.name) == u"the date changed"_s ? u"03/20/08"_s : u"03/01/08"_s;
                ASSERT_EQ(
                    StoreJournalEntry(books.c, books.run, entry(k.journal, date, reference, lines), true, entryNo),
                    StoreResult::Stored);
            }

            // The expected lists start from before: a check that stays is rewritten in place with
            // 120.00 and the new payee (Supplies Expense, the title of 6200, when no party is
            // named); any other is removed.
            QStringList payments = before.Payments;
            QStringList outstandingLines = before.Outstanding;
            QStringList& list = outstanding ? outstandingLines : payments;
            const auto at
                = std::find_if(list.begin(), list.end(), [&old](const QString& line) { return line.startsWith(old); });
            ASSERT_NE(at, list.end());
            if (k.stays)
                *at = lineOf(old, k.debitName.isEmpty() ? u"Supplies Expense"_s : k.debitName, 12000);
            else
                list.erase(at);
            // A new reference becomes a new journal check, at the end since CK509 sorts after
            // CK503.
            if (reference == u"CK509"_s)
                payments.append(lineOf(reference, u"Acme Supply"_s, 12000));
            const BankRecLists after = FillBankRecLists(books.c, books.run, BankRecRefresh);
            EXPECT_EQ(after.Outstanding, outstandingLines);
            EXPECT_EQ(after.Payments, payments);
            // The saved table keeps CK501 and CK503 when the outstanding check was edited or the
            // check stays; otherwise it drops to 1, a new CK509 being written past the saved count
            // as in the refresh above.
            EXPECT_EQ(bank.JournalCheckCount(), outstanding || k.stays ? 2 : 1);
        }
    }
}

// The figures as money: a blank box or one that is not a number counts 0, a
// check counts by the amount at the end of its line however wide.
TEST(BankRecFigures, EachSideAdjustedAsMoney)
{
    BankRecPage page;
    page.Amounts[BrCheckbookBalance] = u"1000.10"_s;
    page.Amounts[BrBankCredit1] = u"20"_s;
    page.Amounts[BrBankCredit2] = u"x"_s;
    page.Amounts[BrBankCharge1] = u"3.25"_s;
    page.Amounts[BrBankCharge4] = u"-1.00"_s;
    page.Amounts[BrOutstandingDeposit1] = u"50"_s;
    page.Amounts[BrOutstandingDeposit8] = u"0.5"_s;
    page.Amounts[BrBankBalance] = u"1200"_s;
    // Blanks up to CheckLineAmountStart put each amount where a check line's amount begins; the
    // second amount is nine characters, and the empty line counts 0.
    const QString payee = QString(CheckLineAmountStart, u' ');
    page.Outstanding = { payee + u"  200.00"_s, payee + u"123456.78"_s, QString() };

    const BankRecFigures f = ReconcileBank(page);
    // "x" is not a number, so it counts 0 and the credits are 20 + 0 = 20.00.
    EXPECT_EQ(f.Amounts[BrBankCredit2], Money());
    EXPECT_EQ(f.BankCredits, Money::fromCents(2000));
    // Charges add as signed money: 3.25 + (-1.00) = 2.25.
    EXPECT_EQ(f.BankCharges, Money::fromCents(225));
    // 50 + 0.50 = 50.50.
    EXPECT_EQ(f.OutstandingDeposits, Money::fromCents(5050));
    // 200.00 + 123456.78 = 123656.78.
    EXPECT_EQ(f.OutstandingChecks, Money::fromCents(12365678));
    // The checkbook balance plus credits less charges: 1000.10 + 20.00 - 2.25 = 1017.85.
    EXPECT_EQ(f.AdjustedCheckbookBalance, Money::fromCents(100000 + 10 + 2000 - 225));
    EXPECT_EQ(f.AdjustedBankBalance, f.Amounts[BrBankBalance] + f.OutstandingDeposits - f.OutstandingChecks);
    EXPECT_EQ(f.Amounts[BrBankBalance], Money::fromUnits(1200));
}

// The lists a page shows with moves not recorded, after the journals
// changed: each case gives the page's lists, the stored tables' lists after
// the refresh, and what the page shows then. Checks are named by reference;
// a quote marks a check whose amount changed in the journal.
TEST(BankRecListsMerge, KeepsThePagesMovesAndFollowsTheJournals)
{
    const auto check = [](const QString& name) {
        // A trailing quote is dropped from the reference and the amount becomes 99 instead of 10,
        // giving a line with the same reference but different text.
        const bool changed = name.endsWith(u'\'');
        return makeCheckLine(name.chopped(changed ? 1 : 0), u"Payee"_s, Money::fromUnits(changed ? 99 : 10));
    };
    const auto lines = [&](const QString& names) {
        QStringList out;
        // Names are split on blanks, so an empty string gives an empty list.
        for (const QString& name : names.split(u' ', Qt::SkipEmptyParts))
            out.append(check(name));
        return out;
    };
    struct Case {
        const char* name;
        QString shownPayments, shownOutstanding, storedPayments, storedOutstanding;
        QString payments, outstanding, added, gone;
    };
    // In the second case the stored lists put C102 among the payments and C100 last, yet the
    // result keeps C102 outstanding as the page moved it and sorts C100 first.
    const Case cases[] = {
        { "nothing moved: the stored lists", u"C101 C103"_s, u"C102"_s, u"C100 C101 C103"_s, u"C102"_s,
            u"C100 C101 C103"_s, u"C102"_s, u"C100"_s, u""_s },
        { "a moved check stays moved, a new one joins in its sorted place", u"C101 C103"_s, u"C102"_s,
            u"C101 C102 C103 C100"_s, u""_s, u"C100 C101 C103"_s, u"C102"_s, u"C100"_s, u""_s },
        { "a check taken off the outstanding list stays off", u"C101 C102"_s, u""_s, u"C101 C104"_s, u"C102"_s,
            u"C101 C102 C104"_s, u""_s, u"C104"_s, u""_s },
        { "a deleted check leaves either list", u"C101 C104"_s, u"C103 C102"_s, u"C101"_s, u"C102"_s, u"C101"_s,
            u"C102"_s, u""_s, u"C103 C104"_s },
        { "a corrected check, already written in its place on the page, stays there", u"C104"_s, u"C101 C102' C103"_s,
            u"C101 C103 C104 C102'"_s, u""_s, u"C104"_s, u"C101 C102' C103"_s, u""_s, u""_s },
        { "a check deleted and posted again under its reference is a new journal check", u"C104"_s, u"C101 C102 C103"_s,
            u"C101 C103 C104 C102'"_s, u""_s, u"C102' C104"_s, u"C101 C103"_s, u"C102'"_s, u"C102"_s },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The page's lists come first and the stored ones second; Added holds checks now listed
        // that the page lacked, Gone those the page had that are no longer listed.
        const BankRecListsMerge merge = mergeBankRecLists({ lines(k.shownPayments), lines(k.shownOutstanding) },
            { lines(k.storedPayments), lines(k.storedOutstanding) });
        EXPECT_EQ(merge.Lists.Payments, lines(k.payments));
        EXPECT_EQ(merge.Lists.Outstanding, lines(k.outstanding));
        EXPECT_EQ(merge.Added, lines(k.added));
        EXPECT_EQ(merge.Gone, lines(k.gone));
    }
}

} // namespace
