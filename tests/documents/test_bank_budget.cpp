// The bank reconciliation and budget pages' rules, without a window: the two
// adjusted balances, showing the page, Select, Remove, Clear, OK, Report and
// Close (both answers) over the stored lists; the budget rows by business
// type and their recording.
#include "OtherActivitiesFixture.h"
#include "data/BankRecLists.h"
#include "data/JournalStore.h"
#include "payroll/BankReconciliation.h"
#include "payroll/BudgetEntry.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::otheract;

namespace
{

// Builds a check line the way the reconciliation lists show it: the reference padded to 6 columns,
// the payee to 25 and the amount right-aligned in 8. For example, "C101" gets two trailing blanks,
// "City Power" gets fifteen, and "50.00" gets three leading blanks. The padding never cuts a
// longer field, so a wider amount makes a longer line.
QString line(const QString& ref, const QString& payee, const QString& amount)
{
    return ref.leftJustified(6, u' ') + payee.leftJustified(25, u' ') + amount.rightJustified(8, u' ');
}

// These are the lines expected for the fixture's three checks. The reference is shown in capitals
// even though c101 is stored in lower case. A check with no payee shows its debited account's
// title. The memo entry M1 and the deposit R1 give no line, as every expected list below shows.
const QString C101 = line(u"C101"_s, u"City Power"_s, u"50.00"_s);
const QString C102 = line(u"C102"_s, u"Rent Expense"_s, u"75.00"_s);
const QString C103 = line(u"C103"_s, u"Interest Expense"_s, u"25.00"_s);

// Reads the recorded outstanding checks from slot 1 upward and stops at the first empty slot or at
// MaxCheckLines. The stored list is therefore taken as packed from slot 1 with no gaps, and slot 0
// is never read.
QStringList storedOutstanding(const CompanyData& c)
{
    QStringList lines;
    for (int i = 1; i <= MaxCheckLines && !c.BankRec.OutstandingChecks[static_cast<std::size_t>(i)].isEmpty(); ++i)
        lines.append(c.BankRec.OutstandingChecks[static_cast<std::size_t>(i)]);
    return lines;
}

// Collects every non-empty row of the stored journal-check table, skipping blanks wherever they
// fall. Unlike storedOutstanding, it does not stop at the first gap.
QStringList storedJournalChecks(const CompanyData& c)
{
    QStringList lines;
    for (const QString& l : c.BankRec.JournalChecks.allRows()) {
        if (!l.isEmpty())
            lines.append(l);
    }
    return lines;
}

// Each test gets a freshly filled company. c, run and page are references into that state, so they
// must stay declared after state, because members are initialised in declaration order.
class BankPageTest : public ::testing::Test
{
protected:
    std::unique_ptr<AppState> state = makeOtherActivitiesState();
    CompanyData& c = state->company;
    RunState& run = state->run;
    BankRecPage& page = run.BankPage;

    // Loads the page from the company and run state, as happens when the page is shown.
    void show() { showBankPage(c, run, page); }
    // Types each text into its box through setBankAmount, in list order, so the stored page and
    // the adjusted balances see every change one after another.
    void setAmounts(std::initializer_list<std::pair<int, QString>> amounts)
    {
        for (const auto& [i, text] : amounts)
            setBankAmount(page, c.BankRec, i, text);
    }
};

} // namespace

// Worked numbers: the checkbook side is 1000.00 + 25.00 credit − 10.00 charge = 1015.00. The bank
// side is 1100.00 + 40.00 deposit − 75.00 − 50.00 outstanding = 1015.00. Both are right-justified
// in ten columns.
TEST_F(BankPageTest, AdjustedBalancesFootAsTheTextbookExample)
{
    show();
    // Showing the page proposed the ledger's cash balance of 1234.56, so the typed 1000.00
    // replaces it here.
    setAmounts({ { BrCheckbookBalance, u"1000.00"_s }, { BrBankCredit1, u"25.00"_s }, { BrBankCharge1, u"10.00"_s },
        { BrBankBalance, u"1100.00"_s }, { BrOutstandingDeposit1, u"40.00"_s } });
    // C102 is selected first so that index 0 still points at C101 once C102 has left the list.
    page.PaymentsIndex = 1; // C102, 75.00
    ASSERT_TRUE(selectBankCheck(page, c.BankRec));
    page.PaymentsIndex = 0; // C101, 50.00
    ASSERT_TRUE(selectBankCheck(page, c.BankRec));
    EXPECT_EQ(page.AdjustedCheckbookBalance, u"   1015.00"_s);
    EXPECT_EQ(page.AdjustedBankBalance, u"   1015.00"_s);
    // The report reads the stored texts.
    EXPECT_EQ(c.BankRec.AdjustedCheckbookBalance, u"   1015.00"_s);
    EXPECT_EQ(c.BankRec.AdjustedBankBalance, u"   1015.00"_s);

    // Every charge and deposit box counts; a text that is no number counts 0.
    setAmounts({ { 2, u"5"_s }, { 4, u"1"_s }, { 5, u"2"_s }, { 6, u"abc"_s }, { 14, u"0.50"_s } });
    // These boxes are set by raw index. Together they move the checkbook side by +2.00 and the
    // bank side by +0.50, and the text "abc" adds nothing.
    EXPECT_EQ(page.AdjustedCheckbookBalance, u"   1017.00"_s);
    EXPECT_EQ(page.AdjustedBankBalance, u"   1015.50"_s);
}

TEST_F(BankPageTest, AllZeroShowsBlanks)
{
    // With the required cash account pointing at a number the chart lacks, every box starts empty.
    c.Setup.RequiredAccounts[RaCash] = u"999"_s; // no cash account: nothing proposed
    show();
    // A zero adjusted balance shows as ten blanks rather than "0.00", while a nonzero one such as
    // −20 is formatted with its sign in the same width.
    EXPECT_EQ(page.AdjustedCheckbookBalance, QString(10, u' '));
    EXPECT_EQ(page.AdjustedBankBalance, QString(10, u' '));
    setAmounts({ { BrBankBalance, u"-20"_s } });
    EXPECT_EQ(page.AdjustedBankBalance, u"    -20.00"_s);
}

TEST_F(BankPageTest, ShowingLoadsTheRecordedPageAndTheJournalsChecks)
{
    c.BankRec.BankRecAmounts[BrCheckbookBalance] = u"5.00"_s;
    c.BankRec.BankRecAmounts[BrBankBalance] = u"1300.00"_s;
    c.BankRec.OutstandingChecks[1] = C103;
    // Both flags are set to −1 so the assertions below can prove that showing the page resets them
    // to 0.
    run.JournalPosted = -1;
    page.BankDataChanged = -1;
    show();
    // The checkbook balance comes from the ledger, whatever was recorded.
    EXPECT_EQ(page.Amounts[BrCheckbookBalance], u"1234.56"_s);
    EXPECT_EQ(page.Amounts[BrBankBalance], u"1300.00"_s);
    // C103 is recorded as outstanding, so the journal-check list leaves it out rather than listing
    // it on both sides.
    EXPECT_EQ(page.Payments, (QStringList { C101, C102 }));
    EXPECT_EQ(page.Outstanding, (QStringList { C103 }));
    EXPECT_EQ(page.BankDataChanged, 0);
    EXPECT_EQ(run.JournalPosted, 0);
    // The adjusted bank balance is the recorded 1300.00 minus the outstanding C103 at 25.00,
    // giving 1275.00.
    EXPECT_EQ(page.AdjustedBankBalance, u"   1275.00"_s);

    // Without the cash account in the chart the recorded balance stays.
    c.Accounts.remove(1);
    show();
    EXPECT_EQ(page.Amounts[BrCheckbookBalance], u"5.00"_s);
}

// Worked: selecting index 2 (C103) shrinks the list to two, so the highlight drops to index 1.
// Selecting C101 leaves index 0 on C102. The outstanding list keeps selection order rather than
// being sorted. With no bank balance typed, the adjusted bank balance is 0 − 25.00 − 50.00 =
// −75.00.
TEST_F(BankPageTest, SelectAndRemoveMoveTheHighlightedCheck)
{
    show();
    ASSERT_EQ(page.Payments, (QStringList { C101, C102, C103 }));
    // The last line moved: the highlight goes to the new last line.
    page.PaymentsIndex = 2;
    ASSERT_TRUE(selectBankCheck(page, c.BankRec));
    EXPECT_EQ(page.PaymentsIndex, 1);
    page.PaymentsIndex = 0;
    ASSERT_TRUE(selectBankCheck(page, c.BankRec));
    EXPECT_EQ(page.Payments, (QStringList { C102 }));
    EXPECT_EQ(page.PaymentsIndex, 0);
    EXPECT_EQ(page.Outstanding, (QStringList { C103, C101 }));
    EXPECT_EQ(page.AdjustedBankBalance, u"    -75.00"_s);

    // Remove puts the line back in its sorted place, the first line highlighted.
    page.OutstandingIndex = 1;
    ASSERT_TRUE(removeBankCheck(page, c.BankRec));
    EXPECT_EQ(page.Payments, (QStringList { C101, C102 }));
    EXPECT_EQ(page.PaymentsIndex, 0);
    EXPECT_EQ(page.Outstanding, (QStringList { C103 }));
    EXPECT_EQ(page.AdjustedBankBalance, u"    -25.00"_s);
    // Nothing is recorded yet.
    EXPECT_TRUE(storedOutstanding(c).isEmpty());
}

TEST_F(BankPageTest, NothingHighlightedMovesNothingButCountsAsAChange)
{
    show();
    // One loop runs the same checks for Select and for Remove. With nothing highlighted, both
    // return false and leave the lists unchanged, yet still set BankDataChanged to −1.
    for (const bool select : { true, false }) {
        SCOPED_TRACE(select);
        page.BankDataChanged = 0;
        page.PaymentsIndex = -1;
        page.OutstandingIndex = -1;
        const QStringList payments = page.Payments;
        EXPECT_FALSE(select ? selectBankCheck(page, c.BankRec) : removeBankCheck(page, c.BankRec));
        EXPECT_EQ(page.BankDataChanged, -1);
        EXPECT_EQ(page.Payments, payments);
        EXPECT_TRUE(page.Outstanding.isEmpty());
    }
}

TEST_F(BankPageTest, OkRecordsAmountsAndBothListsSorted)
{
    // The stored lists are filled in rebuild mode before the page is shown, to learn the
    // journal-check count of 3. After OK the count is still 3, although only two non-empty
    // journal-check rows remain, so moving a check out does not lower it.
    const int journalCheckCount = [&] {
        int mode = BankRecRebuild;
        FillBankRecLists(c, run, mode);
        return c.BankRec.JournalCheckCount();
    }();
    ASSERT_EQ(journalCheckCount, 3);
    show();
    setAmounts({ { BrBankBalance, u"1100.00"_s }, { BrBankCredit2, u""_s } });
    page.PaymentsIndex = 1;
    selectBankCheck(page, c.BankRec);
    page.PaymentsIndex = 0;
    selectBankCheck(page, c.BankRec);
    page.OutstandingIndex = 0;
    // After the two selections the outstanding list is C102, C101, so index 0 sends C102 back.
    removeBankCheck(page, c.BankRec); // C102 back among the journal checks
    // DataChanged is cleared here so that the −1 afterwards proves OK set it. OK also clears the
    // page's own change flag.
    run.DataChanged = 0;
    recordBankPage(c, run, page);
    EXPECT_EQ(c.BankRec.BankRecAmounts[BrCheckbookBalance], u"1234.56"_s);
    EXPECT_EQ(c.BankRec.BankRecAmounts[BrBankBalance], u"1100.00"_s);
    EXPECT_EQ(c.BankRec.BankRecAmounts[BrBankCredit2], QString());
    EXPECT_EQ(storedOutstanding(c), (QStringList { C101 }));
    EXPECT_EQ(storedJournalChecks(c), (QStringList { C102, C103 }));
    EXPECT_EQ(c.BankRec.JournalCheckCount(), journalCheckCount);
    EXPECT_EQ(page.BankDataChanged, 0);
    EXPECT_EQ(run.DataChanged, -1);

    // Shown again: the recorded outstanding check is not listed twice.
    show();
    EXPECT_EQ(page.Payments, (QStringList { C102, C103 }));
    EXPECT_EQ(page.Outstanding, (QStringList { C101 }));
}

// recordBankAmounts stores the typed amounts and marks the company changed. The page's flag stays
// −1 because the moved check is not recorded. Dropping the changes then restores the stored lists
// (C103 only, so C101's selection is lost) but keeps the recorded 900.00.
TEST_F(BankPageTest, ReportRecordsTheAmountsEvenWhenCloseThenDrops)
{
    c.BankRec.OutstandingChecks[1] = C103;
    show();
    setAmounts({ { BrBankBalance, u"900.00"_s } });
    page.PaymentsIndex = 0;
    selectBankCheck(page, c.BankRec);
    run.DataChanged = 0;
    recordBankAmounts(c, run, page);
    EXPECT_EQ(run.DataChanged, -1);
    EXPECT_EQ(page.BankDataChanged, -1);
    dropBankChanges(c, run, page);
    EXPECT_EQ(c.BankRec.BankRecAmounts[BrBankBalance], u"900.00"_s);
    EXPECT_EQ(storedOutstanding(c), (QStringList { C103 }));
    EXPECT_EQ(page.BankDataChanged, 0);
}

// Clear blanks the typed amounts, proposes the ledger balance again and empties the stored
// outstanding list at once, bringing every check back to the journal list in sorted order. No
// restores the outstanding checks in their stored order (C103, C101), the journal-check table as
// it was when shown, and the bank balance 700.00.
TEST_F(BankPageTest, ClearThenCloseWithNoPutsEveryCheckBackOnOneList)
{
    c.BankRec.BankRecAmounts[BrBankBalance] = u"700.00"_s;
    c.BankRec.OutstandingChecks[1] = C103;
    c.BankRec.OutstandingChecks[2] = C101;
    show();
    // This is captured right after showing. Showing removed the recorded outstanding checks from
    // the stored journal-check table, which leaves only C102.
    const QStringList journalChecksShown = storedJournalChecks(c);
    EXPECT_EQ(journalChecksShown, (QStringList { C102 }));

    clearBankPage(c, run, page);
    EXPECT_EQ(page.BankDataChanged, -1);
    EXPECT_EQ(page.Amounts[BrBankBalance], QString());
    EXPECT_EQ(page.Amounts[BrCheckbookBalance], u"1234.56"_s);
    // Blanked at once; the former outstanding checks come back from the journal.
    EXPECT_TRUE(storedOutstanding(c).isEmpty());
    EXPECT_TRUE(page.Outstanding.isEmpty());
    EXPECT_EQ(page.Payments, (QStringList { C101, C102, C103 }));

    dropBankChanges(c, run, page);
    EXPECT_EQ(storedOutstanding(c), (QStringList { C103, C101 }));
    EXPECT_EQ(storedJournalChecks(c), journalChecksShown);
    EXPECT_EQ(c.BankRec.BankRecAmounts[BrBankBalance], u"700.00"_s);
    show();
    EXPECT_EQ(page.Payments, (QStringList { C102 }));
    EXPECT_EQ(page.Outstanding, (QStringList { C103, C101 }));
}

// A journal posting while the page is shown: the new check joins the journal
// checks, the check whose entry was deleted leaves, and the amounts typed and
// the checks moved stay, still not recorded. No then puts back the tables as
// the journals left them, not as they stood when the page was shown.
TEST_F(BankPageTest, AJournalPostingKeepsWhatThePageHolds)
{
    c.BankRec.OutstandingChecks[1] = C103;
    show();
    ASSERT_EQ(page.Payments, (QStringList { C101, C102 }));
    setAmounts({ { BrBankBalance, u"350"_s }, { BrBankCharge1, u"15"_s } });
    page.PaymentsIndex = 1;
    selectBankCheck(page, c.BankRec); // C102 outstanding
    page.OutstandingIndex = 0;
    removeBankCheck(page, c.BankRec); // C103 no longer
    page.PaymentsIndex = 1; // C103 highlighted

    // addCheck writes lines straight into the table. JournalPosted is therefore set by hand below,
    // so that refreshBankLists rebuilds the lists.
    addCheck(c, 6, u"C104"_s, u"620"_s, 1000);
    DeleteJournalEntry(c, run, 2); // check c101
    run.JournalPosted = -1;
    refreshBankLists(c, run, page);
    const QString C104 = line(u"C104"_s, u"Utilities Expense"_s, u"10.00"_s);
    // Before the refresh the journal list was C101, C103, with C103 highlighted. C101's entry is
    // gone and C104 joins, and the highlight follows C103 to its new index 0. The adjusted bank
    // balance is 350 − 75.00 (C102) = 275.00.
    EXPECT_EQ(page.Payments, (QStringList { C103, C104 }));
    EXPECT_EQ(page.PaymentsIndex, 0);
    EXPECT_EQ(page.Outstanding, (QStringList { C102 }));
    EXPECT_EQ(page.Amounts[BrBankBalance], u"350"_s);
    EXPECT_EQ(page.Amounts[BrBankCharge1], u"15"_s);
    EXPECT_EQ(page.AdjustedBankBalance, u"    275.00"_s);
    EXPECT_EQ(page.BankDataChanged, -1);
    EXPECT_EQ(run.JournalPosted, 0);
    EXPECT_EQ(storedOutstanding(c), (QStringList { C103 }));

    dropBankChanges(c, run, page);
    EXPECT_EQ(storedOutstanding(c), (QStringList { C103 }));
    EXPECT_EQ(storedJournalChecks(c), (QStringList { C102, C104 }));
    show();
    EXPECT_EQ(page.Payments, (QStringList { C102, C104 }));
    EXPECT_EQ(page.Outstanding, (QStringList { C103 }));
}

// A journal entry posted, changed or deleted while the page is shown, with
// a bank balance typed and C103 moved to the outstanding checks: the store
// asks for the refresh, the lists follow the journals, the checkbook balance
// takes the ledger's cash balance unless the student typed into it, and the
// move and the typed amount stay.
TEST(BankPageAfterAJournalChange, ListsAndCheckbookBalanceFollowTheJournals)
{
    // An entry stored (new, or in place of entry `replaces`), debiting one
    // account and crediting another; or, with `deletes`, that entry deleted.
    struct Case {
        const char* name;
        int journal;
        QString reference, debit, credit;
        int units;
        int replaces, deletes;
        QStringList payments;
        int64_t ledgerCents;
    };
    const QString C102Changed = line(u"C102"_s, u"Rent Expense"_s, u"80.00"_s);
    const QString C104 = line(u"C104"_s, u"Utilities Expense"_s, u"10.00"_s);
    // Worked ledger cash balances starting from 1234.56: a 10.00 check gives 1224.56, a 40.00
    // receipt gives 1274.56, C102 changed from 75.00 to 80.00 gives 1229.56, and deleting c101's
    // 50.00 gives 1284.56. The bank side is 350 − 25.00 (C103) = 325.00 in every case.
    const Case cases[] = {
        { "a check posted", JournalCashPayments, u"C104"_s, u"620"_s, u"110"_s, 10, 0, 0, { C101, C102, C104 },
            122456 },
        { "a receipt posted", JournalCashReceipts, u"R2"_s, u"110"_s, u"410"_s, 40, 0, 0, { C101, C102 }, 127456 },
        { "a check changed", JournalCashPayments, u"C102"_s, u"610"_s, u"110"_s, 80, 1, 0, { C101, C102Changed },
            122956 },
        { "a check deleted", 0, {}, {}, {}, 0, 0, 2, { C102 }, 128456 },
    };
    for (const Case& k : cases) {
        for (const bool typed : { false, true }) {
            SCOPED_TRACE(std::string(k.name) + (typed ? ", checkbook balance typed" : ""));
            auto state = makeOtherActivitiesState();
            CompanyData& c = state->company;
            RunState& run = state->run;
            BankRecPage& page = run.BankPage;
            showBankPage(c, run, page);
            ASSERT_EQ(page.Payments, (QStringList { C101, C102, C103 }));
            setBankAmount(page, c.BankRec, BrBankBalance, u"350"_s);
            if (typed)
                setBankAmount(page, c.BankRec, BrCheckbookBalance, u"1000.00"_s);
            // Index 2 is C103. Moving it to the outstanding list before the journal change lets
            // the refresh show that the move survives.
            page.PaymentsIndex = 2;
            ASSERT_TRUE(selectBankCheck(page, c.BankRec));

            if (k.deletes > 0) {
                // Entry 2 is the check c101.
                ASSERT_GT(DeleteJournalEntry(c, run, k.deletes), 0);
            } else {
                const Money amount = Money::fromUnits(k.units);
                // The amount goes in the third field of the debit line and in the fourth field of
                // the credit line.
                const JournalEntryInput entry { k.journal, u"03/12/08"_s, k.reference,
                    { { k.debit, {}, amount, {} }, { k.credit, {}, {}, amount } } };
                // With a positive `replaces` value, the entry is stored in place of that entry
                // number. Otherwise it takes the next free number.
                ASSERT_EQ(StoreJournalEntry(
                              c, run, entry, k.replaces > 0, k.replaces > 0 ? k.replaces : GetNextEntryNumber(c)),
                    StoreResult::Stored);
            }
            EXPECT_EQ(run.JournalPosted, -1);

            refreshBankLists(c, run, page);
            const Money checkbook = typed ? Money::fromUnits(1000) : Money::fromCents(k.ledgerCents);
            EXPECT_EQ(c.Accounts[1].Balance, Money::fromCents(k.ledgerCents));
            // A typed checkbook balance stays exactly as typed. A proposed one is the ledger
            // balance written with two decimals.
            EXPECT_EQ(page.Amounts[BrCheckbookBalance], typed ? u"1000.00"_s : checkbook.toString(2));
            EXPECT_EQ(page.AdjustedCheckbookBalance, FormatMoney(checkbook, AdjustedBalanceWidth));
            EXPECT_EQ(c.BankRec.AdjustedCheckbookBalance, page.AdjustedCheckbookBalance);
            EXPECT_EQ(page.Payments, k.payments);
            EXPECT_EQ(page.Outstanding, (QStringList { C103 }));
            EXPECT_EQ(page.Amounts[BrBankBalance], u"350"_s);
            EXPECT_EQ(page.AdjustedBankBalance, u"    325.00"_s);
            EXPECT_EQ(page.BankDataChanged, -1);
            EXPECT_EQ(run.JournalPosted, 0);
        }
    }
}

// C103's entry corrected while the page is shown, C103 put by the student
// where the stored lists do not have it yet: moved to the outstanding checks,
// or (recorded outstanding) moved back among the journal checks. The page
// follows the journals (its activation), then OK or Close's No: a check whose
// entry keeps its reference stays on the page where the student put it, with
// the new amount, and also in what OK records and in what No puts back; a
// changed reference or a deletion takes it off, and the new reference is a
// journal check.
TEST(BankPageAfterAJournalChange, ACorrectedCheckKeepsThePlaceTheStudentGaveIt)
{
    const QString C103Changed = line(u"C103"_s, u"Interest Expense"_s, u"30.00"_s);
    const QString C109 = line(u"C109"_s, u"Interest Expense"_s, u"30.00"_s);
    // The change to C103 on a pair of lists (journal checks, outstanding).
    const auto changed = [&](QStringList payments, QStringList outstanding, const QString& reference) {
        for (QStringList* list : { &payments, &outstanding }) {
            const qsizetype at = list->indexOf(C103);
            if (at >= 0 && reference == u"C103"_s)
                (*list)[at] = C103Changed;
            else if (at >= 0)
                list->removeAt(at);
        }
        if (reference == u"C109"_s)
            payments.append(C109);
        return std::pair { payments, outstanding };
    };
    for (const bool recorded : { false, true }) {
        for (const QString& reference : { u"C103"_s, u"C109"_s, QString() }) {
            for (const bool ok : { true, false }) {
                SCOPED_TRACE(std::string(recorded ? "recorded outstanding, moved back" : "moved to outstanding") + ", "
                    + (reference.isEmpty() ? "deleted" : reference.toStdString()) + (ok ? ", OK" : ", No"));
                auto state = makeOtherActivitiesState();
                CompanyData& c = state->company;
                RunState& run = state->run;
                BankRecPage& page = run.BankPage;
                page.Loaded = true;
                if (recorded)
                    c.BankRec.OutstandingChecks[1] = C103;
                showBankPage(c, run, page);
                // The stored lists are taken before the student's move, because No must restore
                // these lists with only the journal change applied.
                const auto storedBefore = std::pair { storedJournalChecks(c), storedOutstanding(c) };
                if (recorded) {
                    page.OutstandingIndex = 0;
                    ASSERT_TRUE(removeBankCheck(page, c.BankRec));
                } else {
                    page.PaymentsIndex = 2;
                    ASSERT_TRUE(selectBankCheck(page, c.BankRec));
                }
                const auto shownBefore = std::pair { page.Payments, page.Outstanding };

                // An empty reference stands for deleting entry 4, the general-journal entry that
                // carries C103.
                if (reference.isEmpty()) {
                    ASSERT_GT(DeleteJournalEntry(c, run, 4), 0);
                } else {
                    const Money amount = Money::fromUnits(30);
                    const JournalEntryInput entry { JournalGeneral, u"03/10/08"_s, reference,
                        { { u"710"_s, {}, amount, {} }, { u"110"_s, {}, {}, amount } } };
                    ASSERT_EQ(StoreJournalEntry(c, run, entry, true, 4), StoreResult::Stored);
                }
                refreshBankLists(c, run, page);
                const auto shown = changed(shownBefore.first, shownBefore.second, reference);
                EXPECT_EQ(page.Payments, shown.first);
                EXPECT_EQ(page.Outstanding, shown.second);
                EXPECT_EQ(page.BankDataChanged, -1);

                if (ok)
                    recordBankPage(c, run, page);
                else
                    dropBankChanges(c, run, page);
                showBankPage(c, run, page);
                // After OK, what the page showed is what was recorded. After No, the expectation
                // is the stored lists with the journal change applied. Only the journal checks are
                // sorted (case-insensitively), so a C109 appended by the model lands in its sorted
                // place.
                auto after = ok ? shown : changed(storedBefore.first, storedBefore.second, reference);
                after.first.sort(Qt::CaseInsensitive); // as the page lists the journal checks
                EXPECT_EQ(page.Payments, after.first);
                EXPECT_EQ(page.Outstanding, after.second);
            }
        }
    }
}

// The typed checkbook balance is kept only until the page is cleared or
// shown again; then a journal change proposes the ledger's balance again.
TEST_F(BankPageTest, ClearingOrShowingAgainEndsTheTypedCheckbookBalance)
{
    // Both ways of ending a typed balance run on the same fixture. The check stored below is
    // deleted at the end of each pass, so the second pass starts from the same ledger.
    for (const bool clear : { true, false }) {
        SCOPED_TRACE(clear ? "cleared" : "shown again");
        show();
        setAmounts({ { BrCheckbookBalance, u"1000.00"_s } });
        if (clear)
            clearBankPage(c, run, page);
        else
            show();
        // After clearing or showing again, the box holds the ledger balance again instead of the
        // typed 1000.00.
        ASSERT_EQ(page.Amounts[BrCheckbookBalance], c.Accounts[1].Balance.toString(2));
        setAmounts({ { BrBankCharge1, u"5"_s } });
        const int entry = GetNextEntryNumber(c);
        ASSERT_EQ(StoreJournalEntry(c, run,
                      { JournalCashPayments, u"03/12/08"_s, u"C110"_s,
                          { { u"620"_s, {}, Money::fromUnits(1), {} }, { u"110"_s, {}, {}, Money::fromUnits(1) } } },
                      false, entry),
            StoreResult::Stored);
        refreshBankLists(c, run, page);
        EXPECT_EQ(page.Amounts[BrCheckbookBalance], c.Accounts[1].Balance.toString(2));
        // The 5.00 charge typed after the reset is subtracted from the new ledger balance, which
        // already reflects the 1.00 check.
        EXPECT_EQ(page.AdjustedCheckbookBalance,
            FormatMoney(c.Accounts[1].Balance - Money::fromUnits(5), AdjustedBalanceWidth));
        DeleteJournalEntry(c, run, entry);
    }
}

TEST_F(BankPageTest, CloseWithNoPutsBackMoreThan201OutstandingLines)
{
    // With no journal lines there are no journal checks, so only the 300 recorded lines are in
    // play. Since storedOutstanding reads them all back, MaxCheckLines is at least 300.
    c.JournalLines.clear();
    for (int i = 1; i <= 300; ++i)
        c.BankRec.OutstandingChecks[static_cast<std::size_t>(i)]
            = line(u"K"_s + QString::number(i), u"Payee"_s, u"1.00"_s);
    show();
    clearBankPage(c, run, page);
    ASSERT_TRUE(storedOutstanding(c).isEmpty());
    dropBankChanges(c, run, page);
    const QStringList back = storedOutstanding(c);
    ASSERT_EQ(back.size(), 300);
    EXPECT_EQ(back.last(), line(u"K300"_s, u"Payee"_s, u"1.00"_s));
}

// makeCheckLine writes the reference in capitals. An amount too wide for 8 columns is kept whole:
// 123456.78 takes 9, so the line grows by one. checkLineAmount reads that whole amount back, and a
// line too short to hold an amount gives zero.
TEST(CheckLines, AnAmountOfSixFiguresKeepsEveryDigit)
{
    EXPECT_EQ(makeCheckLine(u"ck500x"_s, u"Payee"_s, Money::fromCents(9999999)),
        line(u"CK500X"_s, u"Payee"_s, u"99999.99"_s));
    const QString wide = makeCheckLine(u"C900"_s, u"Builder"_s, Money::fromCents(12345678));
    EXPECT_EQ(wide, u"C900  "_s + u"Builder"_s.leftJustified(25, u' ') + u"123456.78"_s);
    EXPECT_EQ(checkLineAmount(wide), Money::fromCents(12345678));
    EXPECT_EQ(checkLineAmount(C102), Money::fromCents(7500));
    EXPECT_EQ(checkLineAmount(u"short"_s), Money());

    // Counted whole in the reconciliation.
    auto state = makeOtherActivitiesState();
    addCheck(state->company, 9, u"C900"_s, u"610"_s, 12345678, u"Builder"_s);
    BankRecPage& page = state->run.BankPage;
    showBankPage(state->company, state->run, page);
    ASSERT_EQ(page.Payments.last(), wide);
    // The journal checks are sorted, so C900 follows C101 to C103 at index 3. Outstanding at
    // 123456.78 against no bank balance fills all ten columns with the minus sign.
    page.PaymentsIndex = 3;
    ASSERT_TRUE(selectBankCheck(page, state->company.BankRec));
    EXPECT_EQ(page.AdjustedBankBalance, u"-123456.78"_s);
}

// ---- Budgets

namespace
{

// Titles are trimmed because the sheet pads each one to 25 columns.
QStringList titles(const BudgetSheet& sheet)
{
    QStringList out;
    for (const BudgetRow& r : sheet.Rows)
        out.append(r.Title.trimmed());
    return out;
}

} // namespace

TEST(BudgetEntry, RowsByBusinessType)
{
    struct Case {
        int businessType;
        QStringList rows;
    };
    // Rows start with Total Revenue. The merchandising types then add Cost of Merchandise Sold.
    // After that come the accounts from the start of the expense range to the end of the chart, so
    // 710 is included.
    const QList<Case> cases {
        { Service, { u"Total Revenue"_s, u"Rent Expense"_s, u"Utilities Expense"_s, u"Interest Expense"_s } },
        { Merchandising,
            { u"Total Revenue"_s, u"Cost of Merchandise Sold"_s, u"Rent Expense"_s, u"Utilities Expense"_s,
                u"Interest Expense"_s } },
        { MerchandisingWithCostAccount,
            { u"Total Revenue"_s, u"Cost of Merchandise Sold"_s, u"Rent Expense"_s, u"Utilities Expense"_s,
                u"Interest Expense"_s } },
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.businessType);
        auto state = makeOtherActivitiesState();
        CompanyData& c = state->company;
        c.Setup.BusinessTypeCode = tc.businessType;
        c.TotalRevenueBudget = Money::fromUnits(90000);
        c.CostOfSalesBudget = Money::fromUnits(40000);
        c.Accounts[7].Budget = Money::fromUnits(1500);
        const BudgetSheet sheet = buildBudgetSheet(c);
        ASSERT_TRUE(sheet.HasAccounts);
        EXPECT_EQ(titles(sheet), tc.rows) << tc.businessType;
        // Titles keep their trailing blanks.
        EXPECT_EQ(sheet.Rows.last().Title.size(), 25);
        EXPECT_EQ(sheet.Rows[0].Amount, Money::fromUnits(90000));
        EXPECT_EQ(sheet.Rows.last().AccountNumber, u"710"_s);

        // OK: amounts into the totals and the accounts; a service company's
        // cost budget becomes 0 whatever it held.
        QList<Money> amounts;
        for (int i = 0; i < sheet.Rows.size(); ++i)
            amounts.append(Money::fromUnits(100 * (i + 1)));
        state->run.DataChanged = 0;
        recordBudgets(c, state->run, sheet, amounts);
        EXPECT_EQ(state->run.DataChanged, -1);
        EXPECT_EQ(c.TotalRevenueBudget, Money::fromUnits(100));
        EXPECT_EQ(c.CostOfSalesBudget, tc.businessType == Service ? Money() : Money::fromUnits(200));
        const int firstAccountRow = tc.businessType == Service ? 1 : 2;
        EXPECT_EQ(c.Accounts[6].Budget, Money::fromUnits(100 * (firstAccountRow + 1)));
        EXPECT_EQ(c.Accounts[8].Budget, Money::fromUnits(100 * (firstAccountRow + 3)));
        // Accounts[5] is 410 Fees Earned, which lies below the expense range and so gets no row.
        EXPECT_EQ(c.Accounts[5].Budget, Money()); // revenue: no row
    }
}

TEST(BudgetEntry, RowsStartAtTheExpenseRangeAsText)
{
    auto state = makeOtherActivitiesState();
    CompanyData& c = state->company;
    c.Accounts.clear();
    for (const QString& n : { u"5100"_s, u"6100"_s, u"6200"_s, u"7100"_s, u"8100"_s, u"9100"_s })
        addAccount(c, n, u"Account "_s + n);
    // The chart is now 6100 to 9100. Only 5100 lies below the range start of 6000, and every
    // account from there to the end of the chart gets a row.
    c.Setup.ClassRanges[ClassExpenses][1] = u"6000"_s;
    const BudgetSheet sheet = buildBudgetSheet(c);
    EXPECT_EQ(titles(sheet),
        (QStringList { u"Total Revenue"_s, u"Account 6100"_s, u"Account 6200"_s, u"Account 7100"_s, u"Account 8100"_s,
            u"Account 9100"_s }));
    // The first budget account is 6100, the second account of the rebuilt chart.
    EXPECT_EQ(firstBudgetAccount(c), 2);
}

TEST(BudgetEntry, NoExpenseAccountsShowNoRowsAndOkZeroesBothTotals)
{
    auto state = makeOtherActivitiesState();
    CompanyData& c = state->company;
    // Moving the range start to 900 leaves no account at or above it. The sheet therefore has no
    // rows, and OK with no amounts sets both totals to zero while leaving each account's budget
    // untouched.
    c.Setup.ClassRanges[ClassExpenses][1] = u"900"_s;
    c.Setup.BusinessTypeCode = Merchandising;
    c.TotalRevenueBudget = Money::fromUnits(5);
    c.CostOfSalesBudget = Money::fromUnits(6);
    c.Accounts[6].Budget = Money::fromUnits(7);
    const BudgetSheet sheet = buildBudgetSheet(c);
    EXPECT_FALSE(sheet.HasAccounts);
    EXPECT_TRUE(sheet.Rows.isEmpty());
    recordBudgets(c, state->run, sheet, {});
    EXPECT_EQ(c.TotalRevenueBudget, Money());
    EXPECT_EQ(c.CostOfSalesBudget, Money());
    EXPECT_EQ(c.Accounts[6].Budget, Money::fromUnits(7));
}

TEST(BudgetEntry, AnAccountAddedOrDeletedMeanwhileMovesNoBudget)
{
    auto state = makeOtherActivitiesState();
    CompanyData& c = state->company;
    // The sheet keeps each row's account number, so recordBudgets matches rows to accounts by
    // number rather than by position. The amount for 620 finds no account, 615 gets nothing, and
    // 710 still receives its own amount.
    const BudgetSheet sheet = buildBudgetSheet(c); // 610, 620, 710
    // 620 deleted and 615 added while the page showed.
    c.Accounts.remove(7);
    Account added;
    added.Number = u"615"_s;
    added.Title = u"Repairs"_s;
    c.Accounts.insert(7, added);
    recordBudgets(c, state->run, sheet,
        { Money::fromUnits(1), Money::fromUnits(610), Money::fromUnits(620), Money::fromUnits(710) });
    EXPECT_EQ(c.Accounts[6].Budget, Money::fromUnits(610));
    EXPECT_EQ(c.Accounts[7].Budget, Money()); // 615 takes nothing
    EXPECT_EQ(c.Accounts[8].Budget, Money::fromUnits(710));
}

TEST(BudgetEntry, AmountsDifferAsMoney)
{
    BudgetSheet sheet;
    sheet.HasAccounts = true;
    sheet.Rows = { { u"Total Revenue"_s, Money::fromUnits(36), {} }, { u"Rent Expense"_s, Money(), u"6100"_s } };
    struct Case {
        const char* name;
        QList<Money> shown;
        bool differ;
    };
    // The shown amounts are compared as Money. "36" equals 36.00, empty text equals zero, and rows
    // beyond the list count as zero, so an empty list differs only because the revenue row holds
    // 36.00.
    const Case cases[] = {
        { "the same amounts", { Money::fromUnits(36), Money() }, false },
        { "36 typed over 36.00", { MoneyFromText(u"36"_s), MoneyFromText(u""_s) }, false },
        { "rows past the list count as 0", { Money::fromUnits(36) }, false },
        { "a cent more", { Money::fromCents(3601), Money() }, true },
        { "an amount where there was none", { Money::fromUnits(36), Money::fromUnits(900) }, true },
        { "nothing shown where 36.00 is recorded", {}, true },
    };
    for (const Case& k : cases)
        EXPECT_EQ(budgetsDiffer(sheet, k.shown), k.differ) << k.name;
}
