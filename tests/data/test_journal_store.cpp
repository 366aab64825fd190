// The journal store: placement in date order, postings to accounts and
// parties, refusals, deletion with the check-list clean-up, entry numbers and
// proposed references.
#include "JournalFixture.h"

#include "data/Lookups.h"
#include "tests/support/CaseTrace.h"

using namespace corvana;
using namespace corvana::testing;

namespace
{

using JournalStore = BooksFixture;

TEST_F(JournalStore, FirstEntryLandsAtLineOneAsEntryOneAndPosts)
{
    const JournalEntryInput e
        = entry(JournalGeneral, u"03/15/08"_s, u"R1"_s, { debit(u"6100"_s, 12345), credit(u"1100"_s, 12345) });
    // Number 7 is passed, yet the journal's first entry is stored as 1.
    ASSERT_EQ(StoreJournalEntry(c, run, e, false, 7), StoreResult::Stored);
    ASSERT_EQ(c.JournalLineCount(), 2);
    const JournalLine& first = c.JournalLines[1];
    EXPECT_EQ(first.EntryNumber, 1);
    EXPECT_EQ(first.Journal, JournalGeneral);
    EXPECT_EQ(first.Date.str(), u"20080315"_s);
    // The reference is padded to eight characters, and the credit is stored as a negative amount.
    EXPECT_EQ(first.Reference.str(), u"R1      "_s);
    EXPECT_EQ(first.Amount, Money::fromCents(12345));
    EXPECT_EQ(c.JournalLines[2].Amount, Money::fromCents(-12345));
    EXPECT_EQ(c.JournalLines[2].EntryNumber, 1);
    EXPECT_EQ(balance(u"6100"_s), Money::fromCents(12345));
    EXPECT_EQ(balance(u"1100"_s), Money::fromCents(-12345));
    // Storing sets DataChanged to -1.
    EXPECT_EQ(run.DataChanged, -1);
}

TEST_F(JournalStore, StoredDateCompletesTheTwoDigitYear)
{
    // Years 00 to 49 are read as 20xx and 50 to 99 as 19xx, so 12/31/49 becomes 20491231 and
    // 01/01/50 becomes 19500101.
    const struct {
        QString display;
        QString stored;
    } cases[] = {
        { u"12/31/49"_s, u"20491231"_s }, { u"01/01/50"_s, u"19500101"_s }, { u"03/15/08"_s, u"20080315"_s },
        { u"07/04/99"_s, u"19990704"_s },
        { u"02.01.00"_s, u"20000201"_s }, // any separator: the parts are read by position
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.display.toStdString());
        // The table is emptied for each case so the stored line is always row 1.
        c.JournalLines.setCount(0);
        storeSimple(tc.display, u"X"_s);
        EXPECT_EQ(c.JournalLines[1].Date.str(), tc.stored) << tc.display.toStdString();
    }
}

TEST_F(JournalStore, TextsAreFittedToTheirFields)
{
    addCustomer(u"A customer with a very long name indeed"_s);
    const JournalEntryInput e = entry(JournalSales, u"03/15/08"_s, u"INV123456789"_s,
        { debit(u"1200"_s, 500, u"A customer with a very long name indeed"_s), credit(u"4100"_s, 500) });
    ASSERT_EQ(StoreJournalEntry(c, run, e, false, 1), StoreResult::Stored);
    // The reference is cut to eight characters and the name to thirty. The credit line, which has
    // no name, holds thirty blanks.
    EXPECT_EQ(c.JournalLines[1].Reference.str(), u"INV12345"_s);
    EXPECT_EQ(c.JournalLines[1].Name.str(), u"A customer with a very long na"_s);
    EXPECT_EQ(c.JournalLines[2].Name.str(), QString(30, u' '));
}

TEST_F(JournalStore, NewEntriesGoAfterEveryLineOfTheirDate)
{
    const int a = storeSimple(u"03/10/08"_s, u"A"_s);
    const int b = storeSimple(u"03/20/08"_s, u"B"_s);
    // Entry C shares A's date and lands after A. E shares B's date and lands after B, and F falls
    // between the two dates.
    const int sameAsA = storeSimple(u"03/10/08"_s, u"C"_s);
    const int earliest = storeSimple(u"01/05/08"_s, u"D"_s);
    const int last = storeSimple(u"03/20/08"_s, u"E"_s);
    const int between = storeSimple(u"03/15/08"_s, u"F"_s);
    const int later = storeSimple(u"12/01/08"_s, u"G"_s);
    EXPECT_EQ(entryOrder(),
        (QList<int> { earliest, earliest, a, a, sameAsA, sameAsA, between, between, b, b, last, last, later, later }));
}

TEST_F(JournalStore, ReplacingKeepsOrMovesTheEntry)
{
    const int a = storeSimple(u"03/01/08"_s, u"A"_s);
    const int b = storeSimple(u"03/01/08"_s, u"B"_s);
    const int cc = storeSimple(u"03/01/08"_s, u"C"_s);
    const int d = storeSimple(u"03/05/08"_s, u"D"_s);
    const int e = storeSimple(u"03/09/08"_s, u"E"_s);

    // Same date: back to its place, between the lines that surrounded it.
    ASSERT_EQ(
        StoreJournalEntry(c, run,
            entry(JournalGeneral, u"03/01/08"_s, u"B2"_s, { debit(u"6200"_s, 700), credit(u"1100"_s, 700) }), true, b),
        StoreResult::Stored);
    // B goes back to rows 3 and 4, between A and C, instead of after C, even though a new entry of
    // that date would go after C.
    EXPECT_EQ(entryOrder(), (QList<int> { a, a, b, b, cc, cc, d, d, e, e }));
    EXPECT_EQ(c.JournalLines[3].Reference.trimmed(), u"B2"_s);

    // The last entry of a date keeps its place too.
    ASSERT_EQ(
        StoreJournalEntry(c, run,
            entry(JournalGeneral, u"03/09/08"_s, u"E"_s, { debit(u"6200"_s, 100), credit(u"1100"_s, 100) }), true, e),
        StoreResult::Stored);
    EXPECT_EQ(entryOrder(), (QList<int> { a, a, b, b, cc, cc, d, d, e, e }));

    // A later date moves it behind the lines of the dates in between.
    ASSERT_EQ(
        StoreJournalEntry(c, run,
            entry(JournalGeneral, u"03/07/08"_s, u"A"_s, { debit(u"6100"_s, 100), credit(u"1100"_s, 100) }), true, a),
        StoreResult::Stored);
    // A moves to 03/07, so it now follows D (03/05) and precedes E (03/09).
    EXPECT_EQ(entryOrder(), (QList<int> { b, b, cc, cc, d, d, a, a, e, e }));

    // An earlier date moves it ahead.
    ASSERT_EQ(
        StoreJournalEntry(c, run,
            entry(JournalGeneral, u"02/01/08"_s, u"E"_s, { debit(u"6100"_s, 100), credit(u"1100"_s, 100) }), true, e),
        StoreResult::Stored);
    EXPECT_EQ(entryOrder(), (QList<int> { e, e, b, b, cc, cc, d, d, a, a }));

    // Balances follow the replaced amounts: 100 + 700 + 100 + 100 + 100 of rent and supplies.
    EXPECT_EQ(balance(u"1100"_s), Money::fromCents(-(100 + 700 + 10000 + 10000 + 100)));
    EXPECT_EQ(balance(u"6200"_s), Money::fromCents(700));
}

TEST_F(JournalStore, ReplacingTheOnlyEntryRenumbersItOne)
{
    // putLine writes lines without posting them, so PostJournalEntry posts entry 5 by hand, as a
    // data file's postings would already be in the balances.
    putLine(JournalGeneral, 5, u"20080301"_s, u"A"_s, u"6100"_s, 100);
    putLine(JournalGeneral, 5, u"20080301"_s, u"A"_s, u"1100"_s, -100);
    PostJournalEntry(c, run, +1, 5);
    ASSERT_EQ(
        StoreJournalEntry(c, run,
            entry(JournalGeneral, u"04/01/08"_s, u"A"_s, { debit(u"6200"_s, 300), credit(u"1100"_s, 300) }), true, 5),
        StoreResult::Stored);
    // The only entry is renumbered 1, and its old 6100 posting is reversed.
    EXPECT_EQ(entryOrder(), (QList<int> { 1, 1 }));
    EXPECT_EQ(balance(u"6100"_s), Money());
    EXPECT_EQ(balance(u"6200"_s), Money::fromCents(300));
    EXPECT_EQ(balance(u"1100"_s), Money::fromCents(-300));
}

TEST_F(JournalStore, PartyBalancesGoToTheLastCaseInsensitiveMatch)
{
    addCustomer(u"Smith"_s);
    addCustomer(u"Jones"_s);
    addCustomer(u"SMITH"_s);
    addVendor(u"Acme Supply"_s);
    addVendor(u"acme supply"_s);
    store(
        entry(JournalSales, u"03/01/08"_s, u"S1"_s, { debit(u"1200"_s, 5000, u" smith "_s), credit(u"4100"_s, 5000) }));
    store(entry(
        JournalPurchases, u"03/02/08"_s, u"P1"_s, { debit(u"6200"_s, 800), credit(u"2100"_s, 800, u"ACME SUPPLY"_s) }));
    // A name on a line of another account, and a name that matches nobody, post the account only.
    store(entry(JournalGeneral, u"03/03/08"_s, u"G1"_s,
        { debit(u"6100"_s, 300, u"Jones"_s), credit(u"1200"_s, 300, u"Nobody"_s) }));

    EXPECT_EQ(c.Customers[1].Balance, Money());
    EXPECT_EQ(c.Customers[2].Balance, Money());
    EXPECT_EQ(c.Customers[3].Balance, Money::fromCents(5000));
    EXPECT_EQ(c.Vendors[1].Balance, Money());
    EXPECT_EQ(c.Vendors[2].Balance, Money::fromCents(-800));
    // G1 credits 300 to 1200 without a matching customer, so the account shows 5000 - 300 = 4700
    // while no customer changes.
    EXPECT_EQ(balance(u"1200"_s), Money::fromCents(4700));
    EXPECT_EQ(balance(u"2100"_s), Money::fromCents(-800));
}

TEST_F(JournalStore, RefusedEntriesChangeNothing)
{
    storeSimple(u"03/01/08"_s, u"A"_s);
    run.DataChanged = 0;
    // The whole table is copied so that each row can be compared field by field after the
    // refusals.
    const auto before = c.JournalLines;
    const Money cashBefore = balance(u"1100"_s);

    // An account not in the chart refuses the whole entry, even after good lines.
    EXPECT_EQ(
        StoreJournalEntry(c, run,
            entry(JournalGeneral, u"03/02/08"_s, u"B"_s, { debit(u"6100"_s, 100), credit(u"9999"_s, 100) }), false, 2),
        StoreResult::UnknownAccount);
    // Also when replacing: the old entry stays as it was.
    EXPECT_EQ(
        StoreJournalEntry(c, run,
            entry(JournalGeneral, u"03/02/08"_s, u"B"_s, { debit(u"9999"_s, 100), credit(u"1100"_s, 100) }), true, 1),
        StoreResult::UnknownAccount);
    // A number that names an account only before it is cut to the field's six
    // characters would be stored on a line that never posts.
    EXPECT_EQ(StoreJournalEntry(c, run,
                  entry(JournalGeneral, u"03/02/08"_s, u"B"_s, { debit(u"   6100"_s, 100), credit(u"1100"_s, 100) }),
                  false, 2),
        StoreResult::UnknownAccount);
    // Nothing of the refused entries is written or posted, and DataChanged stays 0.
    EXPECT_EQ(c.JournalLineCount(), 2);
    EXPECT_EQ(balance(u"1100"_s), cashBefore);
    EXPECT_EQ(balance(u"6100"_s), Money::fromCents(10000));
    EXPECT_EQ(c.JournalLines[1].Reference.trimmed(), u"A"_s);
    for (int row = 1; row <= c.JournalLineCount(); ++row) {
        const JournalLine& line = c.JournalLines[row];
        EXPECT_EQ(line.Journal, before[row].Journal);
        EXPECT_EQ(line.EntryNumber, before[row].EntryNumber);
        EXPECT_EQ(line.Date.view(), before[row].Date.view());
        EXPECT_EQ(line.Reference.view(), before[row].Reference.view());
        EXPECT_EQ(line.AccountNumber.view(), before[row].AccountNumber.view());
        EXPECT_EQ(line.Amount, before[row].Amount);
    }
    EXPECT_EQ(run.DataChanged, 0);
}

TEST_F(JournalStore, StoringUnderANumberInUsePostsOnlyTheNewLines)
{
    const int a = storeSimple(u"03/01/08"_s, u"A"_s, 1000);
    ASSERT_EQ(
        StoreJournalEntry(c, run,
            entry(JournalGeneral, u"03/02/08"_s, u"B"_s, { debit(u"6200"_s, 200), credit(u"1100"_s, 200) }), false, a),
        StoreResult::Stored);
    // The old lines under the same number are kept, so cash is -1000 - 200 = -1200.
    EXPECT_EQ(balance(u"6100"_s), Money::fromCents(1000));
    EXPECT_EQ(balance(u"1100"_s), Money::fromCents(-1200));
    // Deleting the number takes both sets of lines and every posting with them.
    DeleteJournalEntry(c, run, a);
    EXPECT_EQ(c.JournalLineCount(), 0);
    EXPECT_EQ(balance(u"1100"_s), Money());
    EXPECT_EQ(balance(u"6200"_s), Money());
}

TEST_F(JournalStore, NeverWritesPastTheLineLimit)
{
    // This leaves one free row, and all these lines carry zero amounts.
    for (int i = 1; i <= MaxJournalLines - 1; ++i)
        putLine(JournalGeneral, i, u"20080101"_s, u"X"_s, u"6100"_s, 0);
    const JournalEntryInput two
        = entry(JournalGeneral, u"01/01/08"_s, u"Y"_s, { debit(u"6100"_s, 100), credit(u"1100"_s, 100) });
    // A two-line entry does not fit in one free row, so it is refused and nothing posts.
    EXPECT_EQ(StoreJournalEntry(c, run, two, false, 1000), StoreResult::JournalFull);
    EXPECT_EQ(c.JournalLineCount(), MaxJournalLines - 1);
    EXPECT_EQ(balance(u"1100"_s), Money());

    const JournalEntryInput one = entry(JournalGeneral, u"01/01/08"_s, u"Z"_s, { debit(u"6200"_s, 100) });
    EXPECT_EQ(StoreJournalEntry(c, run, one, false, 1000), StoreResult::Stored);
    EXPECT_EQ(c.JournalLineCount(), MaxJournalLines);

    // A full journal still takes a replacement no longer than the entry it replaces.
    const JournalEntryInput sameSize = entry(JournalGeneral, u"01/01/08"_s, u"Z"_s, { debit(u"6200"_s, 300) });
    EXPECT_EQ(StoreJournalEntry(c, run, sameSize, true, 1000), StoreResult::Stored);
    EXPECT_EQ(balance(u"6200"_s), Money::fromCents(300));
    // Replacing entry 1000 frees only its single line. The two-line entry is refused and the
    // earlier 300 posting remains.
    EXPECT_EQ(StoreJournalEntry(c, run, two, true, 1000), StoreResult::JournalFull);
    EXPECT_EQ(c.JournalLineCount(), MaxJournalLines);
    EXPECT_EQ(balance(u"6200"_s), Money::fromCents(300));
}

TEST_F(JournalStore, AnEntryFitsUpToTheLineLimitWithTheReplacedEntryCountedOut)
{
    // Three rows stay free, and the first three lines share number 7.
    for (int i = 1; i <= MaxJournalLines - 3; ++i)
        putLine(JournalGeneral, i <= 3 ? 7 : i + 10, u"20080101"_s, u"X"_s, u"6100"_s, 0);
    EXPECT_TRUE(EntryFitsJournal(c, 3));
    EXPECT_FALSE(EntryFitsJournal(c, 4));
    // Replacing entry 7 frees its three rows on top of the three free ones, so six lines fit and
    // seven do not.
    EXPECT_TRUE(EntryFitsJournal(c, 6, 7));
    EXPECT_FALSE(EntryFitsJournal(c, 7, 7));
    // A number no line carries frees nothing.
    EXPECT_FALSE(EntryFitsJournal(c, 4, 999));
}

TEST_F(JournalStore, DeleteReversesRemovesAndAnswersThePosition)
{
    const int a = storeSimple(u"03/01/08"_s, u"A"_s, 1000);
    const int b = store(entry(JournalGeneral, u"03/02/08"_s, u"B"_s,
        { debit(u"6200"_s, 200), debit(u"6100"_s, 300), credit(u"1100"_s, 500) }));
    const int d = storeSimple(u"03/03/08"_s, u"C"_s, 4000);
    run.DataChanged = 0;

    // B's lines started at row 3. Removing them leaves cash at -1000 - 4000 = -5000.
    EXPECT_EQ(DeleteJournalEntry(c, run, b), 3);
    EXPECT_EQ(entryOrder(), (QList<int> { a, a, d, d }));
    EXPECT_EQ(balance(u"1100"_s), Money::fromCents(-5000));
    EXPECT_EQ(balance(u"6200"_s), Money());
    EXPECT_EQ(run.DataChanged, -1);

    run.DataChanged = 0;
    // A number with no lines answers 0 and leaves DataChanged alone.
    EXPECT_EQ(DeleteJournalEntry(c, run, 99), 0);
    EXPECT_EQ(c.JournalLineCount(), 4);
    EXPECT_EQ(run.DataChanged, 0);
}

TEST_F(JournalStore, DeletingAFileEntrySkipsLinesWithoutAccountAndTakesEveryLineOfItsNumber)
{
    // As read from a file: the balances already hold the postings, one line
    // names an account that has left the chart, and one line of the entry
    // stands apart from the others.
    putLine(JournalGeneral, 4, u"20080301"_s, u"A"_s, u"6100"_s, 1000);
    // Account 7777 is not in the chart, so posting and reversing both skip this line.
    putLine(JournalGeneral, 4, u"20080301"_s, u"A"_s, u"7777"_s, 50);
    putLine(JournalGeneral, 4, u"20080301"_s, u"A"_s, u"1100"_s, -1000);
    putLine(JournalGeneral, 6, u"20080302"_s, u"B"_s, u"6200"_s, 70);
    putLine(JournalGeneral, 4, u"20080303"_s, u"A"_s, u"6200"_s, -50);
    PostJournalEntry(c, run, +1, 4);
    PostJournalEntry(c, run, +1, 6);
    EXPECT_EQ(balance(u"6100"_s), Money::fromCents(1000));
    EXPECT_EQ(balance(u"1100"_s), Money::fromCents(-1000));
    EXPECT_EQ(balance(u"6200"_s), Money::fromCents(20));

    // The entry's first line is row 1. The line at row 5 goes too, and 6200 returns from 70 - 50 =
    // 20 to 70.
    EXPECT_EQ(DeleteJournalEntry(c, run, 4), 1);
    EXPECT_EQ(entryOrder(), (QList<int> { 6 }));
    EXPECT_EQ(balance(u"6100"_s), Money());
    EXPECT_EQ(balance(u"1100"_s), Money());
    EXPECT_EQ(balance(u"6200"_s), Money::fromCents(70));
}

TEST_F(JournalStore, DeleteTakesTheEntrysChecksOffBothLists)
{
    BankRecData& bank = c.BankRec;
    const QStringList outstanding = { u"CK101 Acme Supply      100.00"_s, u"CK102 Other           5.00"_s,
        u"ck101x late line"_s, u"CK1234 Long check"_s, u" CK101 indented"_s };
    for (int i = 0; i < outstanding.size(); ++i)
        bank.OutstandingChecks[i + 1] = outstanding[i];
    bank.JournalChecks[1] = u"CK101 first"_s;
    bank.JournalChecks[2] = u"CK102 second"_s;
    bank.JournalChecks[3] = u"CK1234third"_s;
    bank.JournalChecks[4] = u"CK103 appended by a refresh"_s;
    // Row 4 lies past the count, yet the expectations below show it moving up with the others
    // while the count covers only the saved rows.
    bank.JournalChecks.setCount(3);

    const int first = store(
        entry(JournalCashPayments, u"03/01/08"_s, u"Ck101"_s, { debit(u"6100"_s, 100), credit(u"1100"_s, 100) }));
    // A check number of eight characters meets its check lines on the first six.
    const int second = store(
        entry(JournalCashPayments, u"03/02/08"_s, u"CK123456"_s, { debit(u"6100"_s, 100), credit(u"1100"_s, 100) }));
    // Same reference, but no cash line: the lists stay.
    const int noCash
        = store(entry(JournalGeneral, u"03/03/08"_s, u"CK102"_s, { debit(u"6100"_s, 100), credit(u"6200"_s, 100) }));

    // The general entry has no cash line, so the lists keep CK102.
    DeleteJournalEntry(c, run, noCash);
    EXPECT_EQ(bank.OutstandingChecks[2], outstanding[1]);

    // Both CK101 rows go, without regard to case or indent, and the rows below move up. "ck101x"
    // is a different number and stays.
    DeleteJournalEntry(c, run, first);
    EXPECT_EQ(bank.OutstandingChecks[1], outstanding[1]);
    EXPECT_EQ(bank.OutstandingChecks[2], outstanding[2]); // "ck101x" is another check
    EXPECT_EQ(bank.OutstandingChecks[3], outstanding[3]);
    EXPECT_TRUE(bank.OutstandingChecks[4].isEmpty());
    EXPECT_EQ(bank.JournalChecks[1], u"CK102 second"_s);
    EXPECT_EQ(bank.JournalChecks[2], u"CK1234third"_s);
    EXPECT_EQ(bank.JournalChecks[3], u"CK103 appended by a refresh"_s);
    EXPECT_TRUE(bank.JournalChecks[4].isEmpty());
    EXPECT_EQ(bank.JournalCheckCount(), 2); // the saved lines that remain

    // The six-character match removes both CK1234 rows, one from each list.
    DeleteJournalEntry(c, run, second);
    EXPECT_EQ(bank.OutstandingChecks[1], outstanding[1]);
    EXPECT_EQ(bank.OutstandingChecks[2], outstanding[2]);
    EXPECT_TRUE(bank.OutstandingChecks[3].isEmpty());
    EXPECT_EQ(bank.JournalChecks[1], u"CK102 second"_s);
    EXPECT_EQ(bank.JournalChecks[2], u"CK103 appended by a refresh"_s);
    EXPECT_EQ(bank.JournalCheckCount(), 1);
}

TEST_F(JournalStore, DeleteCleansAFullCheckList)
{
    // Each row reads "C<n>" padded to six characters and then "check", so row 615 is "C615
    // check".
    for (int i = 1; i <= MaxCheckLines; ++i)
        c.BankRec.OutstandingChecks[i] = u"C%1"_s.arg(i).leftJustified(6) + u"check"_s;
    const int e = store(
        entry(JournalCashPayments, u"03/01/08"_s, u"C616"_s, { debit(u"6100"_s, 100), credit(u"1100"_s, 100) }));
    // Removing the C616 row must leave row 616 empty and the row before it untouched.
    DeleteJournalEntry(c, run, e);
    EXPECT_EQ(c.BankRec.OutstandingChecks[615], u"C615  check"_s);
    EXPECT_TRUE(c.BankRec.OutstandingChecks[616].isEmpty());
}

TEST_F(JournalStore, NextEntryNumber)
{
    EXPECT_EQ(GetNextEntryNumber(c), 1);
    putLine(JournalGeneral, 3, u"20080101"_s, u"X"_s, u"6100"_s, 0);
    putLine(JournalGeneral, 7, u"20080101"_s, u"X"_s, u"6100"_s, 0);
    putLine(JournalGeneral, 5, u"20080101"_s, u"X"_s, u"6100"_s, 0);
    // The next number is one past the largest in use, so with 3, 7 and 5 it is 8.
    EXPECT_EQ(GetNextEntryNumber(c), 8);
    // At the 16-bit limit the lowest free number keeps new entries apart.
    putLine(JournalGeneral, 32767, u"20080101"_s, u"X"_s, u"6100"_s, 0);
    // With 32767 in use, the lowest unused number is given: 1, 3, 5 and 7 are taken, so 2.
    putLine(JournalGeneral, 1, u"20080101"_s, u"X"_s, u"6100"_s, 0);
    EXPECT_EQ(GetNextEntryNumber(c), 2);
}

TEST_F(JournalStore, IncrementReferenceCases)
{
    const struct {
        QString in;
        int n;
        QString out;
    } cases[] = {
        { u"CK105"_s, 1, u"CK106"_s }, { u"R099"_s, 1, u"R100"_s }, { u"M0012"_s, 1, u"M13"_s },
        { u"A9"_s, 1, u"A10"_s }, { u"ABC"_s, 1, u"ABC"_s }, { u"CK0"_s, 1, u"CK0"_s }, { u"105A"_s, 1, u"105A"_s },
        { u"ABCDEFG9"_s, 1, u"ABCDEFG1"_s }, { u""_s, 1, u""_s }, { u"CK105   "_s, 1, u"CK106"_s },
        { u"99"_s, 1, u"100"_s }, { u"CK105"_s, 10, u"CK115"_s }, { u"   "_s, 1, u"   "_s },
        { u"CK9223372036854775807"_s, 1, u"CK9223372036854775807"_s }, // past any whole number: left alone
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.in.toStdString());
        QString ref = tc.in;
        IncrementReference(ref, tc.n);
        EXPECT_EQ(ref, tc.out) << '"' << tc.in.toStdString() << '"';
    }
}

TEST_F(JournalStore, ProposeNextReference)
{
    QString date;
    QString ref;
    // With no lines, the date is 06/30/08 and the reference is empty.
    ProposeNextReference(c, run, JournalCashPayments, date, ref);
    EXPECT_EQ(date, u"06/30/08"_s);
    EXPECT_EQ(ref, u""_s);

    putLine(JournalCashPayments, 1, u"20080302"_s, u"CK99"_s, u"1100"_s, -100);
    putLine(JournalCashPayments, 2, u"20080305"_s, u"CK101"_s, u"1100"_s, -100);
    putLine(JournalCashPayments, 3, u"20080306"_s, u"X101"_s, u"1100"_s, -100); // same number: CK101 stays
    putLine(JournalCashPayments, 4, u"20080307"_s, u"CK7"_s, u"1100"_s, -100);
    putLine(JournalGeneral, 5, u"20080401"_s, u"G5"_s, u"6100"_s, 100);
    putLine(JournalAccountingEquation, 6, u"20080402"_s, u"Q1"_s, u"6100"_s, 100);
    putLine(JournalGeneral, 7, u"20080403"_s, u"Adj"_s, u"6100"_s, 100);

    run.DateSeparator = u"-"_s;
    // The date is the last line's stored date written with the run's separator. The reference
    // takes the largest trailing number among the cash references and adds one, so 101 becomes
    // CK102.
    ProposeNextReference(c, run, JournalCashPayments, date, ref);
    EXPECT_EQ(date, u"03-07-08"_s);
    EXPECT_EQ(ref, u"CK102"_s);

    // The general journal takes its last line's reference; codes 0 and 3 look at it too.
    for (int code : { 0, int(JournalGeneral), int(JournalAccountingEquation) }) {
        SCOPED_TRACE(code);
        ProposeNextReference(c, run, code, date, ref);
        EXPECT_EQ(date, u"04-03-08"_s) << code;
        EXPECT_EQ(ref, u"Adj"_s) << code;
    }
    putLine(JournalGeneral, 8, u"20080404"_s, u"J12"_s, u"6100"_s, 100);
    ProposeNextReference(c, run, JournalGeneral, date, ref);
    EXPECT_EQ(ref, u"J13"_s);
    ProposeNextReference(c, run, 0, date, ref);
    EXPECT_EQ(ref, u"J12"_s); // not incremented below code 2

    // A journal without lines, and a code no line carries.
    ProposeNextReference(c, run, JournalSales, date, ref);
    // This default date keeps its slashes even though the separator is now "-".
    EXPECT_EQ(date, u"06/30/08"_s);
    EXPECT_EQ(ref, u""_s);
    ProposeNextReference(c, run, 9, date, ref);
    EXPECT_EQ(ref, u""_s);
}

} // namespace
