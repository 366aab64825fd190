// The accounting-equation drill: entry signs, rows stored as journal entries
// through the journal store, the grid rebuilt from the journal, and the boxes.
#include "DrillTestCompany.h"
#include "data/JournalStore.h"
#include "tests/support/CaseTrace.h"
#include "tools/DrillEquation.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::drilltest;
using namespace Qt::StringLiterals;

namespace
{

// The service company gives seven accounts in the order of ServiceAccount and a run date of
// 01/15/25. run.DataChanged is how a store reports that the data changed.
struct EquationFixture : ::testing::Test {
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;
    EquationFixture() { serviceCompany(c); }

    // A row of the grid with the given amounts by account place (from 1).
    EquationRow row(std::initializer_list<std::pair<int, double>> amounts) const
    {
        // The row is as wide as the chart. Account place p fills cell p - 1, e.g. Capital (3)
        // fills cell 2.
        EquationRow r(c.AccountCount());
        for (const auto& [account, amount] : amounts)
            r[account - 1] = Money::fromDouble(amount);
        return r;
    }
    // This mirrors pressing OK. The grid is reloaded from the journal on every call, so gridRow
    // counts the entries stored so far (from 1), plus the blank row after them.
    EquationStoreResult ok(int gridRow, const EquationRow& amounts)
    {
        return StoreEquationRow(c, run, LoadEquationGrid(c), gridRow, amounts);
    }
    // The blank row is the one after the last stored entry.
    int blankRow() const { return LoadEquationGrid(c).entryCount() + 1; }
    // A line prints as journal code, entry number, stored date, reference, account and signed
    // amount. Debits are positive and credits negative, e.g. "3 2 20250115 Act.Equ. 3100 -500.00".
    QString lineText(int i) const
    {
        const JournalLine& l = c.JournalLines[i];
        return u"%1 %2 %3 %4 %5 %6"_s.arg(l.Journal)
            .arg(l.EntryNumber)
            .arg(l.Date.str(), l.Reference.str().trimmed(), l.AccountNumber.trimmed(), l.Amount.toString());
    }
    // Journal lines are numbered from 1, as accounts are.
    QStringList journal() const
    {
        QStringList lines;
        for (int i = 1; i <= c.JournalLineCount(); ++i)
            lines << lineText(i);
        return lines;
    }
};

// EntrySign is +1 for classes that a debit increases and -1 for those a credit increases. A title
// containing drawing, in any letter case, gives +1 wherever its number lies. A number in no range
// also gives +1.
TEST_F(EquationFixture, EntrySignByFirstClassDrawingAndNoClass)
{
    const struct {
        const char* name;
        QString number;
        QString title;
        int sign;
    } cases[] = {
        { "assets", u"1100"_s, u"Cash"_s, +1 },
        { "liabilities", u"2100"_s, u"Accounts Payable"_s, -1 },
        { "capital", u"3100"_s, u"Capital"_s, -1 },
        { "drawing in any letter case", u"3200"_s, u"Owner drawing"_s, +1 },
        { "revenue", u"4100"_s, u"Sales"_s, -1 },
        { "cost", u"5100"_s, u"Purchases"_s, +1 },
        { "expenses", u"6100"_s, u"Rent Expense"_s, +1 },
        { "other revenue", u"7100"_s, u"Interest Income"_s, -1 },
        { "other expenses", u"8100"_s, u"Interest Expense"_s, +1 },
        { "income tax", u"9100"_s, u"Income Tax"_s, +1 },
        { "in no range: increased by a debit", u"0500"_s, u"Suspense"_s, +1 },
        { "overlap: the first class (assets over liabilities)", u"1600"_s, u"Notes Payable"_s, +1 },
        { "drawing title outside capital still +1", u"2900"_s, u"Drawing Account Payable"_s, +1 },
    };
    // Liabilities now start at 1500, so 1600 falls in both the asset and liability ranges.
    // EntrySign takes the first class, assets, while the answer key takes the higher class.
    c.Setup.ClassRanges[2][1] = u"1500"_s;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The Account is built on the spot and never added to the chart. EntrySign needs only the
        // setup and the account itself.
        Account a;
        a.Number = k.number;
        a.Title = k.title;
        EXPECT_EQ(EntrySign(c.Setup, a), k.sign) << k.name;
    }
    // ClassSign holds -1 only for liabilities, capital, revenue and other revenue (classes 2, 3, 4
    // and 7).
    for (int cls = 1; cls <= ClassesUsed; ++cls)
        EXPECT_EQ(ClassSign[cls], cls == 2 || cls == 3 || cls == 4 || cls == 7 ? -1 : +1);
}

TEST_F(EquationFixture, ARowBecomesAnEntryOfJournalCode3)
{
    // Each amount is multiplied by its account's sign. Cash +500 × +1 is a 500 debit, and Capital
    // +500 × -1 is a 500 credit. Lines follow column order, which is chart order.
    const EquationEntry e = EquationRowEntry(c, EquationColumns(c), row({ { Cash, 500 }, { Capital, 500 } }));
    EXPECT_TRUE(e.MissingAccount.isEmpty());
    EXPECT_EQ(e.Entry.JournalCode, 3);
    EXPECT_EQ(e.Entry.Reference, u"Act.Equ."_s);
    // The entry is dated with the run date as keyed (01/15/25). It is stored as 20250115, as later
    // tests show.
    EXPECT_EQ(e.Entry.Date, u"01/15/25"_s);
    ASSERT_EQ(e.Entry.Lines.size(), 2);
    EXPECT_EQ(e.Entry.Lines[0].AccountNumber.trimmed(), u"1100"_s);
    EXPECT_EQ(e.Entry.Lines[0].Debit, units(500));
    EXPECT_TRUE(e.Entry.Lines[0].Credit.isZero());
    EXPECT_EQ(e.Entry.Lines[1].AccountNumber.trimmed(), u"3100"_s);
    EXPECT_EQ(e.Entry.Lines[1].Credit, units(500));
    EXPECT_TRUE(e.Entry.Lines[1].Debit.isZero());
    for (const EntryLineInput& l : e.Entry.Lines)
        EXPECT_TRUE(l.Name.trimmed().isEmpty());

    // Decreases: cash -200 is a credit, drawing +200 a debit; zero and empty cells make no line.
    const EquationEntry d
        = EquationRowEntry(c, EquationColumns(c), row({ { Cash, -200 }, { Drawing, 200 }, { Sales, 0 } }));
    // Cash -200 × +1 is negative, so it becomes a 200 credit. Drawing +200 × +1 becomes a debit.
    // The zero sales cell adds no line.
    ASSERT_EQ(d.Entry.Lines.size(), 2);
    EXPECT_EQ(d.Entry.Lines[0].Credit, units(200));
    EXPECT_EQ(d.Entry.Lines[1].AccountNumber.trimmed(), u"3200"_s);
    EXPECT_EQ(d.Entry.Lines[1].Debit, units(200));
}

TEST_F(EquationFixture, OkStoresPostsAndNumbersTheEntry)
{
    // An entry of another journal first, so the new one takes the next number.
    JournalEntryInput general { JournalGeneral, u"01/02/25"_s, u"G1"_s,
        { { u"1100"_s, {}, units(50), {} }, { u"3100"_s, {}, {}, units(50) } } };
    // The general entry takes number 1. Numbering is shared across journals, so the equation entry
    // gets 2.
    ASSERT_EQ(StoreJournalEntry(c, run, general, false, GetNextEntryNumber(c)), StoreResult::Stored);
    // The flag is cleared so the next assertions see the store set it to -1.
    run.DataChanged = 0;

    const EquationStoreResult r = ok(blankRow(), row({ { Cash, 500 }, { Capital, 500 } }));
    EXPECT_EQ(r.Outcome, EquationStoreOutcome::Stored);
    EXPECT_EQ(r.EntryNumber, 2);
    // New lines go after the existing ones.
    EXPECT_EQ(journal(),
        QStringList({ u"2 1 20250102 G1 1100 50.00"_s, u"2 1 20250102 G1 3100 -50.00"_s,
            u"3 2 20250115 Act.Equ. 1100 500.00"_s, u"3 2 20250115 Act.Equ. 3100 -500.00"_s }));
    // Cash is 50 + 500 = 550. Capital is -50 - 500 = -550, since credits post as negatives.
    EXPECT_EQ(c.Accounts[Cash].Balance, units(550));
    EXPECT_EQ(c.Accounts[Capital].Balance, units(-550));
    EXPECT_EQ(run.DataChanged, -1);

    // The grid shows only the code-3 entry, as increases, with its number.
    const EquationGrid g = LoadEquationGrid(c);
    // The code-2 general entry never appears in the grid.
    ASSERT_EQ(g.entryCount(), 1);
    EXPECT_EQ(g.EntryNumbers, QList<int> { 2 });
    EXPECT_EQ(g.Rows[0], row({ { Cash, 500 }, { Capital, 500 } }));
}

TEST_F(EquationFixture, OkOnAStoredRowReplacesItInPlaceUnderItsNumber)
{
    // Three entries are stored, numbered 1, 2 and 3. Grid row 2 is entry 2.
    ok(blankRow(), row({ { Cash, 500 }, { Capital, 500 } }));
    ok(blankRow(), row({ { Supplies, 80 }, { Cash, -80 } }));
    ok(blankRow(), row({ { Cash, 300 }, { Sales, 300 } }));
    ASSERT_EQ(LoadEquationGrid(c).EntryNumbers, QList<int>({ 1, 2, 3 }));
    run.DataChanged = 0;

    // Keying row 2 again replaces entry 2 instead of adding a new entry.
    const EquationStoreResult r = ok(2, row({ { Supplies, 90 }, { Cash, -90 } }));
    EXPECT_EQ(r.Outcome, EquationStoreOutcome::Stored);
    EXPECT_EQ(r.EntryNumber, 2);
    const EquationGrid g = LoadEquationGrid(c);
    EXPECT_EQ(g.EntryNumbers, QList<int>({ 1, 2, 3 }));
    EXPECT_EQ(g.Rows[1], row({ { Supplies, 90 }, { Cash, -90 } }));
    EXPECT_EQ(journal().mid(2, 2),
        QStringList({ u"3 2 20250115 Act.Equ. 1100 -90.00"_s, u"3 2 20250115 Act.Equ. 1400 90.00"_s }));
    // The old 80 is reversed before the new 90 posts: cash is 500 - 90 + 300 = 710 and supplies is
    // 90.
    EXPECT_EQ(c.Accounts[Cash].Balance, units(500 - 90 + 300));
    EXPECT_EQ(c.Accounts[Supplies].Balance, units(90));
    EXPECT_EQ(run.DataChanged, -1);
}

TEST_F(EquationFixture, OkOnAClearedStoredRowRemovesItsEntry)
{
    ok(blankRow(), row({ { Cash, 500 }, { Capital, 500 } }));
    ok(blankRow(), row({ { Supplies, 80 }, { Cash, -80 } }));
    run.DataChanged = 0;
    // An empty row on a stored entry removes that entry. Its postings are reversed: cash drops
    // from 420 to -80 and capital returns to zero.
    const EquationStoreResult r = ok(1, row({}));
    EXPECT_EQ(r.Outcome, EquationStoreOutcome::Removed);
    const EquationGrid g = LoadEquationGrid(c);
    EXPECT_EQ(g.EntryNumbers, QList<int> { 2 });
    EXPECT_EQ(c.JournalLineCount(), 2);
    EXPECT_EQ(c.Accounts[Cash].Balance, units(-80));
    EXPECT_TRUE(c.Accounts[Capital].Balance.isZero());
    EXPECT_EQ(run.DataChanged, -1);
}

TEST_F(EquationFixture, OkOnTheBlankRowWithoutAmountsStoresNothing)
{
    ok(blankRow(), row({ { Cash, 500 }, { Capital, 500 } }));
    run.DataChanged = 0;
    const QStringList before = journal();
    // The only cell is zero, so no line results. The outcome is Nothing, and the journal and the
    // flag stay untouched.
    const EquationStoreResult r = ok(blankRow(), row({ { Sales, 0 } }));
    EXPECT_EQ(r.Outcome, EquationStoreOutcome::Nothing);
    EXPECT_EQ(journal(), before);
    EXPECT_EQ(run.DataChanged, 0);
}

TEST_F(EquationFixture, AnOutOfBalanceEntryIsStoredAsKeyed)
{
    // No balance check blocks the store: 500 against 400 is stored as keyed. Only the boxes report
    // the imbalance.
    const EquationStoreResult r = ok(blankRow(), row({ { Cash, 500 }, { Capital, 400 } }));
    EXPECT_EQ(r.Outcome, EquationStoreOutcome::Stored);
    EXPECT_EQ(
        journal(), QStringList({ u"3 1 20250115 Act.Equ. 1100 500.00"_s, u"3 1 20250115 Act.Equ. 3100 -400.00"_s }));
    const EquationGrid g = LoadEquationGrid(c);
    EXPECT_FALSE(Do_Boxes(c, g.Columns, g.Rows[0]).balanced());
}

TEST_F(EquationFixture, AFullJournalRefusesTheWholeEntry)
{
    // 615 lines of another journal: a two-line entry does not fit.
    for (int i = 1; i <= 615; ++i) {
        // The 615 lines are written straight into the slots and then counted with setCount,
        // without going through the journal store.
        JournalLine& l = c.JournalLines[i];
        l.Journal = JournalGeneral;
        l.EntryNumber = static_cast<Integer>(i);
        l.Date = u"20250101"_s;
        l.AccountNumber = u"1100"_s;
    }
    c.JournalLines.setCount(615);
    run.DataChanged = 0;
    // The two-line entry would need 617 lines. It is refused whole, with no partial lines, no
    // postings and no change flag.
    const EquationStoreResult r = ok(blankRow(), row({ { Cash, 500 }, { Capital, 500 } }));
    EXPECT_EQ(r.Outcome, EquationStoreOutcome::JournalFull);
    EXPECT_EQ(c.JournalLineCount(), 615);
    EXPECT_TRUE(c.Accounts[Cash].Balance.isZero());
    EXPECT_TRUE(c.Accounts[Capital].Balance.isZero());
    EXPECT_EQ(run.DataChanged, 0);
    // One line still fits.
    EXPECT_EQ(ok(blankRow(), row({ { Cash, 1 } })).Outcome, EquationStoreOutcome::Stored);
    // A single-line entry brings the journal to 616 lines and is accepted.
    EXPECT_EQ(c.JournalLineCount(), 616);
}

TEST_F(EquationFixture, AnAccountGoneFromTheChartIsRefusedByName)
{
    ok(blankRow(), row({ { Supplies, 80 }, { Cash, -80 } }));
    const EquationGrid before = LoadEquationGrid(c); // columns built while supplies existed
    // Supplies is the seventh account, so a count of 6 drops it from the chart.
    c.Accounts.setCount(Supplies - 1); // supplies (1400) leaves the chart
    run.DataChanged = 0;
    const QStringList journalBefore = journal();

    // A keyed amount for it.
    EquationRow keyed(before.Columns.size());
    // The cells follow the old columns, which still include 1400.
    keyed[Supplies - 1] = units(10);
    keyed[Cash - 1] = units(-10);
    // Storing on row 2, the blank row of the old grid, is refused and names the number that is
    // gone.
    EquationStoreResult r = StoreEquationRow(c, run, before, 2, keyed);
    EXPECT_EQ(r.Outcome, EquationStoreOutcome::MissingAccount);
    EXPECT_EQ(r.MissingAccount, u"1400"_s);
    // Its line in the stored entry being replaced, though the row no longer shows it.
    const EquationGrid now = LoadEquationGrid(c);
    // The reloaded grid has no 1400 column, so entry 1 shows only cash. Its stored line on 1400 is
    // still in the journal.
    EXPECT_EQ(now.entryCount(), 1);
    EXPECT_EQ(now.Rows[0], row({ { Cash, -80 } }));
    // Storing that row would replace the entry holding the 1400 line, and this too is refused by
    // name. Nothing in the journal or the flag changes.
    r = StoreEquationRow(c, run, now, 1, now.Rows[0]);
    EXPECT_EQ(r.Outcome, EquationStoreOutcome::MissingAccount);
    EXPECT_EQ(r.MissingAccount, u"1400"_s);
    EXPECT_EQ(journal(), journalBefore);
    EXPECT_EQ(run.DataChanged, 0);
}

TEST_F(EquationFixture, ColumnsFindTheirAccountByNumber)
{
    const EquationGrid g = LoadEquationGrid(c);
    // Another window inserts an account before cash: the keyed amounts stay on their accounts.
    for (int i = c.AccountCount(); i >= 1; --i)
        c.Accounts[i + 1] = c.Accounts[i];
    // The loop above moved every account up one place, starting from the top so no account was
    // overwritten before it was copied. Slot 1 now takes the new account.
    c.Accounts[1] = Account {};
    c.Accounts[1].Number = u"1050"_s;
    c.Accounts[1].Title = u"Petty Cash"_s;
    c.Accounts.setCount(c.AccountCount() + 1);
    EquationRow keyed(g.Columns.size());
    keyed[Cash - 1] = units(500);
    keyed[Capital - 1] = units(500);
    // The grid's columns remember account numbers. Cells keyed at the old cash and capital places
    // still post to 1100 and 3100, though those accounts now sit at places 2 and 4.
    EXPECT_EQ(StoreEquationRow(c, run, g, 1, keyed).Outcome, EquationStoreOutcome::Stored);
    EXPECT_EQ(
        journal(), QStringList({ u"3 1 20250115 Act.Equ. 1100 500.00"_s, u"3 1 20250115 Act.Equ. 3100 -500.00"_s }));
    // Do_Boxes with the old columns also finds each account by number.
    const EquationBoxes b = Do_Boxes(c, g.Columns, keyed);
    EXPECT_EQ(b.Values[BoxAssets], units(500));
    EXPECT_EQ(b.Values[BoxEquity], units(500));
}

TEST_F(EquationFixture, DeletingAnEntryReversesItsPostings)
{
    ok(blankRow(), row({ { Cash, 500 }, { Capital, 500 } }));
    ok(blankRow(), row({ { Supplies, 80 }, { Cash, -80 } }));
    run.DataChanged = 0;
    const EquationGrid g = LoadEquationGrid(c);
    // Deleting entry 1 reverses its postings. Cash goes from 420 to -80.
    EXPECT_TRUE(DeleteEquationRow(c, run, g, 1));
    EXPECT_EQ(LoadEquationGrid(c).EntryNumbers, QList<int> { 2 });
    EXPECT_EQ(c.Accounts[Cash].Balance, units(-80));
    EXPECT_EQ(run.DataChanged, -1);
    // The blank row and a grid without transactions have nothing to delete.
    run.DataChanged = 0;
    // With one entry left, row 2 is the blank row. Both calls return false and leave the flag and
    // the journal as they were.
    EXPECT_FALSE(DeleteEquationRow(c, run, LoadEquationGrid(c), 2));
    EXPECT_FALSE(DeleteEquationRow(c, run, EquationGrid {}, 1));
    EXPECT_EQ(run.DataChanged, 0);
    EXPECT_EQ(c.JournalLineCount(), 2);
}

TEST_F(EquationFixture, TheGridIsRebuiltFromCode3LinesOnly)
{
    // A chart with no code-3 lines gives one column per account, in chart order, with each
    // account's title and number.
    EquationGrid g = LoadEquationGrid(c);
    EXPECT_EQ(g.entryCount(), 0); // a heading row and the blank row only
    EXPECT_FALSE(g.ShowIncome);
    ASSERT_EQ(g.Columns.size(), c.AccountCount());
    EXPECT_EQ(g.Columns[Capital - 1].Title, u"J. Smith, Capital"_s);
    EXPECT_EQ(g.Columns[Capital - 1].Number, u"3100"_s);

    // Lines are appended raw, without posting, so only the grid rebuild is exercised.
    const auto put = [this](int journalCode, int entry, const QString& account, int64_t amount) {
        JournalLine& l = *c.JournalLines.append();
        l.Journal = static_cast<Integer>(journalCode);
        l.EntryNumber = static_cast<Integer>(entry);
        l.Date = u"20250115"_s;
        l.AccountNumber = account;
        l.Amount = units(amount);
    };
    put(3, 4, u"1100"_s, 500);
    put(3, 4, u"3100"_s, -500);
    put(2, 5, u"1100"_s, 70); // another journal: never in the grid
    put(2, 5, u"6100"_s, -70);
    put(3, 6, u"1100"_s, -200);
    put(3, 6, u"3200"_s, 200); // drawing: +1, shown as an increase
    put(3, 6, u"9999"_s, 5); // not in the chart: no column, the row stays
    put(3, 7, u"1400"_s, 10);
    put(3, 7, u"1400"_s, 30); // a later line on the same account replaces the earlier
    put(3, 7, u"2100"_s, -40);
    // Each shown amount is the stored amount times the account's sign. For example, 2100 at -40 ×
    // -1 shows 40 and 3100 at -500 shows 500. For the two 1400 lines, the later 30 replaces the
    // earlier 10.
    g = LoadEquationGrid(c);
    EXPECT_EQ(g.EntryNumbers, QList<int>({ 4, 6, 7 }));
    EXPECT_EQ(g.Rows[0], row({ { Cash, 500 }, { Capital, 500 } }));
    EXPECT_EQ(g.Rows[1], row({ { Cash, -200 }, { Drawing, 200 } }));
    EXPECT_EQ(g.Rows[2], row({ { Supplies, 30 }, { Payable, 40 } }));
    EXPECT_FALSE(g.ShowIncome); // no revenue or expense line of code 3
}

// ShowIncome depends only on code-3 lines whose account is a revenue or expense account in the
// chart.
TEST_F(EquationFixture, StoredRevenueOrExpenseLinesBringOutTheIncomeBoxes)
{
    const struct {
        const char* name;
        int account;
        bool shows;
    } cases[] = {
        { "revenue", Sales, true },
        { "expense", Rent, true },
        { "drawing", Drawing, false },
        { "capital", Capital, false },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The journal is emptied each time, so one line decides each case.
        c.JournalLines.clear();
        JournalLine& l = *c.JournalLines.append();
        l.Journal = JournalAccountingEquation;
        l.EntryNumber = 1;
        l.AccountNumber = c.Accounts[k.account].Number;
        l.Amount = units(1);
        EXPECT_EQ(LoadEquationGrid(c).ShowIncome, k.shows) << k.name;
    }
    // Drawing numbered from the revenue range on is still a drawing account;
    // an account with no class never shows them.
    addAccount(c, u"4900"_s, u"Drawing Suspense"_s);
    // "A100" sorts above "9999" as text, so it lies in no range. 4900 lies in the revenue range
    // but carries a drawing title.
    addAccount(c, u"A100"_s, u"Unclassified"_s);
    for (const QString& number : { u"4900"_s, u"A100"_s }) {
        SCOPED_TRACE(number.toStdString());
        // The single remaining line is pointed at each number in turn.
        c.JournalLines[1].AccountNumber = number;
        EXPECT_FALSE(LoadEquationGrid(c).ShowIncome) << qPrintable(number);
    }
}

// The box texts are listed in box order, then the expected ShowIncome and balanced().
struct BoxCase {
    const char* name;
    std::initializer_list<std::pair<int, double>> amounts;
    std::array<const char16_t*, EquationBoxCount> texts;
    bool showIncome;
    bool balanced;
};

TEST_F(EquationFixture, BoxesOfOneRow)
{
    // A box shows its value right-aligned in ten characters followed by a space. Zero shows as
    // ".00 ", and a value wider than ten characters shows whole. Equity is capital less drawing
    // (1000 - 200 = 800). The right side adds liabilities, equity and revenue and subtracts
    // expenses, e.g. 0 + 0 + 0 - 70 = -70.
    const BoxCase cases[] = {
        { "cash +500, capital +500", { { Cash, 500 }, { Capital, 500 } },
            { u"    500.00 ", u".00 ", u"    500.00 ", u".00 ", u".00 ", u"    500.00 ", u"    500.00 " }, false,
            true },
        { "drawing lowers equity", { { Capital, 1000 }, { Drawing, 200 }, { Cash, 800 } },
            { u"    800.00 ", u".00 ", u"    800.00 ", u".00 ", u".00 ", u"    800.00 ", u"    800.00 " }, false,
            true },
        { "cash -200 with drawing +200", { { Cash, -200 }, { Drawing, 200 } },
            { u"   -200.00 ", u".00 ", u"   -200.00 ", u".00 ", u".00 ", u"   -200.00 ", u"   -200.00 " }, false,
            true },
        { "revenue shows the income set", { { Cash, 300 }, { Sales, 300 } },
            { u"    300.00 ", u".00 ", u".00 ", u"    300.00 ", u".00 ", u"    300.00 ", u"    300.00 " }, true, true },
        { "expenses are subtracted", { { Cash, -70 }, { Rent, 70 } },
            { u"    -70.00 ", u".00 ", u".00 ", u".00 ", u"     70.00 ", u"    -70.00 ", u"    -70.00 " }, true, true },
        { "out of balance", { { Cash, 500 }, { Capital, 400 } },
            { u"    500.00 ", u".00 ", u"    400.00 ", u".00 ", u".00 ", u"    500.00 ", u"    400.00 " }, false,
            false },
        { "no amounts at all", {}, { u".00 ", u".00 ", u".00 ", u".00 ", u".00 ", u".00 ", u".00 " }, false, true },
        { "cents and a liability", { { Supplies, 12.34 }, { Payable, 12.34 } },
            { u"     12.34 ", u"     12.34 ", u".00 ", u".00 ", u".00 ", u"     12.34 ", u"     12.34 " }, false,
            true },
        { "too wide for ten characters: shown whole",
            { { Cash, 9999999 }, { Supplies, 9999999 }, { Capital, -1000000 } },
            { u"19999998.00 ", u".00 ", u"-1000000.00 ", u".00 ", u".00 ", u"19999998.00 ", u"-1000000.00 " }, false,
            false },
    };
    for (const BoxCase& k : cases) {
        SCOPED_TRACE(k.name);
        // The columns come from the current chart, so cell p - 1 is account place p.
        const EquationBoxes b = Do_Boxes(c, EquationColumns(c), row(k.amounts));
        for (int box = 0; box < EquationBoxCount; ++box)
            EXPECT_EQ(b.text(box), QString::fromUtf16(k.texts[box])) << k.name << " box " << box;
        EXPECT_EQ(b.ShowIncome, k.showIncome) << k.name;
        EXPECT_EQ(b.balanced(), k.balanced) << k.name;
    }
}

// Sales is added first (+100), so the revenue box holds 100 before fees bring it back to zero.
// Holding a value at any point is enough to set ShowIncome.
TEST_F(EquationFixture, TheIncomeSetShowsWhenABoxHeldAValueWhileSumming)
{
    addAccount(c, u"4200"_s, u"Fees Earned"_s); // account 8
    // Sales +100 and fees -100 end at zero, but the revenue box held 100 on the way.
    EquationBoxes b = Do_Boxes(c, EquationColumns(c), row({ { Sales, 100 }, { 8, -100 } }));
    EXPECT_TRUE(b.ShowIncome);
    EXPECT_EQ(b.text(BoxRevenue), u".00 "_s);
    // Zero amounts keyed for revenue do not.
    b = Do_Boxes(c, EquationColumns(c), row({ { Sales, 0 }, { Cash, 5 }, { Capital, 5 } }));
    // A revenue cell keyed as zero never gives the revenue box a value, so ShowIncome stays false.
    EXPECT_FALSE(b.ShowIncome);
}

TEST_F(EquationFixture, BoxesNoAccountFeedsStayEmpty)
{
    // A chart of assets and capital, and an account in no range that feeds nothing.
    auto other = makeAppState();
    // A second, separate AppState is used, so its chart holds only capital and a number in no
    // range.
    CompanyData& d = other->company;
    setDefaultRanges(d);
    addAccount(d, u"3100"_s, u"Capital"_s);
    addAccount(d, u"0500"_s, u"Suspense"_s);
    EquationRow r(2);
    r[0] = units(100);
    r[1] = units(40);
    // Boxes fed by no account in this chart show an empty string, not ".00 ". The 40 on suspense
    // reaches no box.
    const EquationBoxes b = Do_Boxes(d, EquationColumns(d), r);
    EXPECT_EQ(b.text(BoxAssets), QString());
    EXPECT_EQ(b.text(BoxAssetsAgain), QString());
    EXPECT_EQ(b.text(BoxLiabilities), QString());
    EXPECT_EQ(b.text(BoxRevenue), QString());
    EXPECT_EQ(b.text(BoxExpenses), QString());
    EXPECT_EQ(b.text(BoxEquity), u"    100.00 "_s);
    EXPECT_EQ(b.text(BoxRightSide), u"    100.00 "_s);
    EXPECT_FALSE(b.balanced()); // no assets against 100 of equity

    // With no accounts every box stays empty.
    auto empty = makeAppState();
    // Nothing feeds any box here. Two empty sides count as balanced.
    const EquationBoxes none = Do_Boxes(empty->company, {}, {});
    for (int box = 0; box < EquationBoxCount; ++box)
        EXPECT_EQ(none.text(box), QString());
    EXPECT_TRUE(none.balanced());
}

} // namespace
