// The Post command over a snapshot of the grid: every refusal with its message,
// order and cursor cell; merging and party names; the out-of-balance question;
// re-posting an edited entry.
#include "JournalTestCompany.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << list.join(u" | ").toStdString();
}
QT_END_NAMESPACE

namespace corvana
{
inline void PrintTo(const GridCell& cell, std::ostream* os)
{
    *os << "(" << cell.column << ", " << cell.row << ")";
}
inline void PrintTo(const CollectedLine& l, std::ostream* os)
{
    *os << l.account.toStdString() << " " << l.debit.toString(2).toStdString() << "/"
        << l.credit.toString(2).toStdString() << " '" << l.name.toStdString() << "'";
}
} // namespace corvana

using namespace corvana;
using namespace corvana::testing;
namespace text = corvana::postingtext;

namespace
{

struct PostingFixture : ::testing::Test {
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;

    PostingFixture() { makeCompany(c, run, CompanyKind::Merchandising); }

    int store(int code, const QString& date, const QString& reference, QList<EntryLineInput> lines)
    {
        const int number = GetNextEntryNumber(c);
        JournalEntryInput e { code, date, reference, std::move(lines) };
        EXPECT_EQ(StoreJournalEntry(c, run, e, false, number), StoreResult::Stored);
        return number;
    }
    // Posts the keyed entry and stores it when accepted.
    PostingOutcome postAndStore(KeyedEntry& e, QList<bool> answers = {})
    {
        PostingOutcome out = e.post(c, std::move(answers));
        if (out.entry) {
            int number = 0;
            EXPECT_EQ(storePostedEntry(c, run, *out.entry, number), StoreResult::Stored);
        }
        return out;
    }
    Money balance(const QString& number) const
    {
        const int found = c.Accounts.find([&](const Account& a) { return a.Number == number; });
        return found > 0 ? c.Accounts[found].Balance : Money::fromUnits(-999999);
    }
};

CollectedLine line(const QString& account, int64_t debitUnits, int64_t creditUnits, const QString& name = {})
{
    return { account, Money::fromUnits(debitUnits), Money::fromUnits(creditUnits), name };
}

// One refusal: the company's state, the journal, what is keyed, and what the
// user sees (every box in order) and where the cursor lands.
struct Refusal {
    const char* name;
    int journal;
    std::function<void(PostingFixture&)> before;
    std::function<void(KeyedEntry&)> keys;
    QStringList messages;
    std::optional<GridCell> cursor; // rows counted from the first new row
    bool enableChart = false;
};

class RefusalTable : public PostingFixture, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(RefusalTable, ShowsItsMessagesAndPlacesTheCursor)
{
    const Refusal& r = GetParam();
    if (r.before)
        r.before(*this);
    KeyedEntry e(c, run, r.journal);
    e.input.activeColumn = 2;
    r.keys(e);
    const int linesBefore = c.JournalLineCount();
    const PostingOutcome out = e.post(c);
    EXPECT_TRUE(out.refused);
    EXPECT_FALSE(out.entry.has_value());
    EXPECT_EQ(out.warnings, r.messages);
    std::optional<GridCell> expected = r.cursor;
    if (expected)
        expected->row = e.row(expected->row);
    EXPECT_EQ(out.cursor, expected);
    EXPECT_EQ(out.enableChart, r.enableChart);
    EXPECT_EQ(c.JournalLineCount(), linesBefore);
}

const int Party8 = 8; // the party column of cash payments and cash receipts
const int Party6 = 6; // the party column of the general journal and of sales

const QList<Refusal> refusals = {
    { "NothingToPost", GeneralIndex, nullptr,
        [](KeyedEntry& e) { e.date(1, u"06/10/08"_s).reference(1, u"M1"_s).party(2, u"Ace Supply"_s); },
        { text::NothingToPost }, GridCell { 2, 1 } },
    { "JournalFullPast600", GeneralIndex,
        [](PostingFixture& f) {
            // Lines of no journal: they fill the store without showing in a grid.
            f.c.JournalLines.setCount(601);
            for (JournalLine& line : f.c.JournalLines)
                line.EntryNumber = 1;
        },
        [](KeyedEntry& e) { e.general(1, u"6100"_s, u"5"_s, {}).general(2, u"1100"_s, {}, u"5"_s); },
        { text::JournalFull }, GridCell { 2, 1 } },
    { "EntryWouldPass616Lines", GeneralIndex,
        [](PostingFixture& f) {
            f.c.JournalLines.setCount(600);
            for (JournalLine& line : f.c.JournalLines)
                line.EntryNumber = 1;
        },
        [](KeyedEntry& e) {
            e.rows(17).reference(1, u"Adj.9"_s);
            for (int n = 1; n <= 16; ++n)
                e.general(n, u"6100"_s, u"1"_s, {});
            e.general(17, u"1100"_s, {}, u"16"_s);
        },
        { text::JournalFull }, GridCell { 2, 1 } },
    { "AccountNotInChart", GeneralIndex, nullptr,
        [](KeyedEntry& e) { e.general(1, u"6100"_s, u"5"_s, {}).general(2, u"9999"_s, {}, u"5"_s); },
        { text::AccountRequired }, GridCell { 3, 2 }, true },
    { "AmountMissing", GeneralIndex, nullptr, [](KeyedEntry& e) { e.general(1, u"6100 Advertising"_s, {}, {}); },
        { text::AmountRequired }, GridCell { 4, 1 } },
    { "FirstFailingRowEndsTheCommand", GeneralIndex, nullptr,
        [](KeyedEntry& e) { e.general(1, u"6100"_s, {}, {}).general(2, u"9999"_s, {}, u"5"_s); },
        { text::AmountRequired }, GridCell { 4, 1 } },
    { "ReceivableWithoutCustomer", GeneralIndex, nullptr,
        [](KeyedEntry& e) { e.general(1, u"1200"_s, u"50"_s, {}).general(2, u"4100"_s, {}, u"50"_s); },
        { text::PartyRequired }, GridCell { Party6, 1 } },
    { "PartyMissingGoesToPartyRow", GeneralIndex, nullptr,
        [](KeyedEntry& e) {
            e.general(1, u"4100"_s, {}, u"50"_s).general(2, u"1200"_s, u"50"_s, {});
            e.input.partyRow = e.row(1);
        },
        { text::PartyRequired }, GridCell { Party6, 1 } },
    { "SpecialCellWithoutParty", CashReceiptsIndex, nullptr, [](KeyedEntry& e) { e.special(1, 1, u"75"_s); },
        { text::PartyRequired }, GridCell { Party8, 1 } },
    { "OneRowRaisesBothPartyBoxes", CashPaymentsIndex, nullptr,
        [](KeyedEntry& e) { e.general(1, u"2100"_s, u"10"_s, {}).special(1, 1, u"20"_s); },
        { text::PartyRequired, text::PartyRequired }, GridCell { Party8, 1 } },
    { "SpecialAccountNotInChart", SalesIndex,
        [](PostingFixture& f) { f.c.Setup.SpecialJournals[SalesIndex].Columns[2].AccountNumber = u"2199"_s; },
        [](KeyedEntry& e) { e.special(1, 1, u"100"_s).special(1, 2, u"5"_s).party(1, u"Carla Diaz"_s); },
        { text::AccountRequired }, GridCell { 4, 1 } },
    { "TotalAccountNotInChart", CashPaymentsIndex,
        [](PostingFixture& f) { f.c.Setup.SpecialJournals[CashPaymentsIndex].OffsetAccount = u"1199"_s; },
        [](KeyedEntry& e) { e.general(1, u"6200"_s, u"10"_s, {}); }, { text::AccountRequired }, GridCell { 7, 1 } },
    { "DateLeftBlank", GeneralIndex, nullptr,
        [](KeyedEntry& e) { e.date(1, QString()).general(1, u"6100"_s, u"5"_s, {}).general(2, u"1100"_s, {}, u"5"_s); },
        { text::DateRequired }, GridCell { 1, 1 } },
    { "DuplicateCheckNumber", CashPaymentsIndex,
        [](PostingFixture& f) {
            f.store(JournalCashPayments, u"06/02/08"_s, u"ck101"_s,
                { { u"6200"_s, {}, Money::fromUnits(5), {} }, { u"1100"_s, {}, {}, Money::fromUnits(5) } });
        },
        [](KeyedEntry& e) {
            e.reference(1, u" CK101 "_s).general(1, u"6200"_s, u"10"_s, {});
            e.input.activeRow = e.row(2);
        },
        { text::DuplicateCheck }, GridCell { 2, 2 } },
    { "TwoReceivableLines", GeneralIndex, nullptr,
        [](KeyedEntry& e) {
            e.general(1, u"1200"_s, u"10"_s, {}).party(1, u"Carla Diaz"_s);
            e.general(2, u"1200"_s, u"15"_s, {}).party(2, u"Dunn Hardware"_s);
            e.general(3, u"4100"_s, {}, u"25"_s);
        },
        { text::OneReceivable }, GridCell { 2, 1 } },
    { "ReceivableInSpecialAndGeneralColumns", CashReceiptsIndex, nullptr,
        [](KeyedEntry& e) {
            e.special(1, 1, u"10"_s).party(1, u"Carla Diaz"_s);
            e.general(2, u"1200"_s, {}, u"5"_s).party(2, u"Carla Diaz"_s);
        },
        { text::OneReceivable }, GridCell { 2, 1 } },
    { "TwoPayableLines", GeneralIndex, nullptr,
        [](KeyedEntry& e) {
            e.general(1, u"2100"_s, u"10"_s, {}).party(1, u"Ace Supply"_s);
            e.general(2, u"2100"_s, u"15"_s, {}).party(2, u"Baker & Co."_s);
            e.general(3, u"1100"_s, {}, u"25"_s);
        },
        { text::OnePayable }, GridCell { 2, 1 } },
    { "PayableAndReceivable", GeneralIndex, nullptr,
        [](KeyedEntry& e) {
            e.general(1, u"2100"_s, u"10"_s, {}).party(1, u"Ace Supply"_s);
            e.general(2, u"1200"_s, {}, u"10"_s).party(2, u"Carla Diaz"_s);
        },
        { text::PayableAndReceivable }, GridCell { 2, 1 } },
    { "OutOfBalanceAnsweredNo", GeneralIndex, nullptr,
        [](KeyedEntry& e) { e.general(1, u"6100"_s, u"10"_s, {}).general(2, u"1100"_s, {}, u"7"_s); }, {},
        std::nullopt },
    { "PurchaseWithoutVendor", PurchasesIndex, nullptr,
        [](KeyedEntry& e) {
            e.special(1, 1, u"300"_s);
            e.input.currentRow = e.row(3);
        },
        { text::PartyRequired }, GridCell { 5, 3 } },
    { "PartyTestFollowsTheEntryCheck", SalesIndex, nullptr,
        [](KeyedEntry& e) {
            // A second receivable total, on a continuation row, and no customer named.
            e.special(1, 1, u"300"_s).cell(5, 2, u"50"_s);
        },
        { text::OneReceivable, text::PartyRequired }, GridCell { Party6, 1 } },
};

INSTANTIATE_TEST_SUITE_P(Post, RefusalTable, ::testing::ValuesIn(refusals),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(PostingFixture, RefusalsOfAPostedEntryGoToItsLastRow)
{
    // Purchases: the vendor stands in the total line's row, which no row check looks at.
    store(JournalPurchases, u"06/02/08"_s, u"P1"_s,
        { { u"5100"_s, {}, Money::fromUnits(100), {} }, { u"2100"_s, u"Ace Supply"_s, {}, Money::fromUnits(100) } });
    {
        KeyedEntry e(c, run, PurchasesIndex);
        ASSERT_EQ(e.input.findGridRows, 1);
        EXPECT_EQ(e.input.sheet.text(5, 1), u"Ace Supply"_s);
        e.input.sheet.setText(5, 1, QString());
        e.input.activeRow = 1;
        const PostingOutcome out = e.post(c);
        EXPECT_EQ(out.warnings, QStringList { text::VendorRequired });
        EXPECT_EQ(out.cursor, (GridCell { 5, 1 }));
    }
    // Two vendors on one entry: the second line merges into the first and takes the other name.
    store(JournalPurchases, u"06/03/08"_s, u"P2"_s,
        { { u"5100"_s, u"Ace Supply"_s, Money::fromUnits(40), {} }, { u"5100"_s, {}, Money::fromUnits(60), {} },
            { u"2100"_s, u"Ace Supply"_s, {}, Money::fromUnits(100) } });
    KeyedEntry e(c, run, PurchasesIndex);
    ASSERT_EQ(e.input.findGridRows, 3);
    e.input.activeRow = 3;
    e.input.sheet.setText(5, 3, u"Baker & Co."_s);
    const PostingOutcome out = e.post(c);
    EXPECT_EQ(out.warnings, QStringList { text::OneVendor });
    EXPECT_EQ(out.cursor, (GridCell { 5, 3 }));
}

TEST_F(PostingFixture, GeneralJournalAppliesTheCustomerRuleOnlyWithoutAPayableLine)
{
    store(JournalGeneral, u"06/02/08"_s, u"M1"_s,
        { { u"1200"_s, u"Carla Diaz"_s, Money::fromUnits(10), {} }, { u"4100"_s, {}, {}, Money::fromUnits(10) } });
    KeyedEntry e(c, run, GeneralIndex);
    e.input.activeRow = 2;
    // The name keyed on the sales line too, and a different one.
    e.input.sheet.setText(Party6, 2, u"Dunn Hardware"_s);
    PostingOutcome out = e.post(c);
    // The vendor rule looks at every named line, so it speaks first.
    EXPECT_EQ(out.warnings, (QStringList { text::OneVendor, text::OneCustomer }));
    EXPECT_EQ(out.cursor, (GridCell { Party6, 2 }));
    // With no customers at all the receivable line needs no name.
    c.Customers.clear();
    e.input.sheet.setText(Party6, 1, QString());
    e.input.sheet.setText(Party6, 2, QString());
    out = e.post(c);
    EXPECT_TRUE(out.warnings.isEmpty());
    ASSERT_TRUE(out.entry);
    EXPECT_TRUE(out.entry->replacing);
    EXPECT_EQ(out.entry->entryNumber, 1);
}

TEST_F(PostingFixture, LinesMergeByAccountAndSideUnlessClosingAdjustingOrControlAccounts)
{
    struct Case {
        const char* name;
        QString reference;
        QList<CollectedLine> expected;
    };
    const QList<Case> table = {
        { "merged", u"M5"_s,
            { line(u"6100"_s, 30, 0, u"Ace Supply"_s), line(u"6100"_s, 0, 5), line(u"1100"_s, 0, 25) } },
        { "lower-case clo. still merges", u"clo.1"_s,
            { line(u"6100"_s, 30, 0, u"Ace Supply"_s), line(u"6100"_s, 0, 5), line(u"1100"_s, 0, 25) } },
        { "closing", u"Clo.1"_s,
            { line(u"6100"_s, 10, 0), line(u"6100"_s, 20, 0, u"Ace Supply"_s), line(u"6100"_s, 0, 5),
                line(u"1100"_s, 0, 25) } },
        { "adjusting", u"Adj.1"_s,
            { line(u"6100"_s, 10, 0), line(u"6100"_s, 20, 0, u"Ace Supply"_s), line(u"6100"_s, 0, 5),
                line(u"1100"_s, 0, 25) } },
    };
    for (const Case& k : table) {
        SCOPED_TRACE(k.name);
        KeyedEntry e(c, run, GeneralIndex);
        e.reference(1, k.reference);
        e.general(1, u"6100"_s, u"10"_s, {});
        e.general(2, u"6100"_s, u"20"_s, {}).party(2, u"Ace Supply"_s);
        e.general(3, u"6100"_s, {}, u"5"_s);
        e.general(4, u"1100"_s, {}, u"25"_s);
        const PostingOutcome out = e.post(c);
        ASSERT_TRUE(out.entry);
        EXPECT_EQ(out.entry->lines, k.expected);
    }
    // Receivable lines are never merged; a repeated name is left off.
    c.Customers.clear();
    KeyedEntry e(c, run, GeneralIndex);
    e.general(1, u"1200"_s, u"10"_s, {}).party(1, u"Carla Diaz"_s);
    e.general(2, u"1200"_s, u"15"_s, {}).party(2, u"Carla Diaz"_s);
    e.general(3, u"4100"_s, {}, u"25"_s);
    const PostingOutcome out = e.post(c);
    ASSERT_TRUE(out.entry);
    EXPECT_EQ(out.entry->lines,
        (QList<CollectedLine> {
            line(u"1200"_s, 10, 0, u"Carla Diaz"_s), line(u"1200"_s, 15, 0), line(u"4100"_s, 0, 25) }));
}

TEST_F(PostingFixture, AMergeUsesUpTheRowsPartySoTheTotalLineCarriesNone)
{
    // Cash payments: the general debit of row 2 merges into row 1's line and
    // takes its vendor; row 2's own total line then carries no name.
    KeyedEntry e(c, run, CashPaymentsIndex);
    e.reference(1, u"C7"_s);
    e.general(1, u"6200"_s, u"10"_s, {});
    e.general(2, u"6200"_s, u"5"_s, {}).party(2, u"Ace Supply"_s);
    e.input.sheet.setText(7, e.row(2), u"3"_s);
    e.input.activeRow = e.row(1);
    const PostingOutcome out = e.post(c, { true });
    ASSERT_TRUE(out.entry);
    EXPECT_EQ(
        out.entry->lines, (QList<CollectedLine> { line(u"6200"_s, 15, 0, u"Ace Supply"_s), line(u"1100"_s, 0, 15) }));
    // The total cell of the first row was brought up to date; its text is the check's amount.
    EXPECT_EQ(out.totalCell, (GridCell { 7, 1 }));
    EXPECT_EQ(out.entry->checkAmountText, u"12.00"_s);
    EXPECT_TRUE(out.journalPosted);
}

TEST_F(PostingFixture, OutOfBalanceAsksWithTheTotalsAndBalBypassesTheQuestion)
{
    KeyedEntry e(c, run, GeneralIndex);
    e.general(1, u"6100"_s, u"1250"_s, {}).general(2, u"1100"_s, {}, u"7"_s);
    PostingOutcome out = e.post(c, { false });
    EXPECT_EQ(e.questions,
        QStringList {
            u"Joural entry is out of balance.  Total debits are 1250.00.  Total credits are 7.00.  Post anyway?"_s });
    EXPECT_TRUE(out.refused);
    EXPECT_FALSE(out.cursor.has_value());
    out = e.post(c, { true });
    ASSERT_TRUE(out.entry);
    EXPECT_EQ(out.entry->lines, (QList<CollectedLine> { line(u"6100"_s, 1250, 0), line(u"1100"_s, 0, 7) }));
    EXPECT_EQ(text::outOfBalanceQuestion(Money(), Money::fromCents(-250)),
        u"Joural entry is out of balance.  Total debits are .00.  Total credits are 2.50.  Post anyway?"_s);

    KeyedEntry bal(c, run, GeneralIndex);
    bal.reference(1, u"ObAl1"_s).general(1, u"6100"_s, u"10"_s, {});
    out = bal.post(c);
    EXPECT_TRUE(bal.questions.isEmpty());
    EXPECT_TRUE(out.entry.has_value());
}

TEST_F(PostingFixture, ANewEntryTakesTheReferenceOfItsLastRowThatCarriesOne)
{
    KeyedEntry e(c, run, GeneralIndex);
    e.reference(1, QString()).reference(3, u"M9"_s).date(2, u"06/12/08"_s);
    e.general(1, u"6100"_s, u"10"_s, {}).general(2, u"1100"_s, {}, u"10"_s);
    const PostingOutcome out = e.post(c);
    ASSERT_TRUE(out.entry);
    EXPECT_EQ(out.entry->reference, u"M9"_s);
    EXPECT_EQ(out.entry->date, u"06/12/08"_s);
    EXPECT_FALSE(out.entry->replacing);
}

TEST_F(PostingFixture, PostingStoresTheLinesWithCodeDateNumberAndBalances)
{
    c.Setup.PrintAPChecks = 1;
    store(JournalGeneral, u"06/01/08"_s, u"M1"_s,
        { { u"1100"_s, {}, Money::fromUnits(1000), {} }, { u"3100"_s, {}, {}, Money::fromUnits(1000) } });
    // A cash payment keyed credit-first: the debit lines are stored first and
    // the vendor sits on the payable line.
    KeyedEntry e(c, run, CashPaymentsIndex);
    e.date(1, u"06/05/08"_s).reference(1, u"C201"_s);
    e.general(1, u"6200"_s, u"40"_s, {});
    e.special(2, 1, u"60"_s).party(2, u"Baker & Co."_s);
    const PostingOutcome out = postAndStore(e);
    ASSERT_TRUE(out.entry);
    EXPECT_EQ(out.entry->lines,
        (QList<CollectedLine> {
            line(u"6200"_s, 40, 0), line(u"2100"_s, 60, 0, u"Baker & Co."_s), line(u"1100"_s, 0, 100) }));
    ASSERT_EQ(c.JournalLineCount(), 5);
    for (int i = 3; i <= 5; ++i) {
        EXPECT_EQ(c.JournalLines[i].Journal, JournalCashPayments);
        EXPECT_EQ(c.JournalLines[i].EntryNumber, 2);
        EXPECT_EQ(c.JournalLines[i].Date.str(), u"20080605"_s);
        EXPECT_EQ(c.JournalLines[i].Reference.trimmed(), u"C201"_s);
    }
    EXPECT_EQ(c.JournalLines[4].Name.trimmed(), u"Baker & Co."_s);
    EXPECT_EQ(balance(u"1100"_s), Money::fromUnits(900));
    EXPECT_EQ(balance(u"2100"_s), Money::fromUnits(60));
    EXPECT_EQ(c.Vendors[2].Balance, Money::fromUnits(60));
    EXPECT_EQ(ledgerProofText(c), u".00"_s);
    EXPECT_EQ(checkPayee(out.entry->lines), u"Baker & Co."_s);
    EXPECT_EQ(run.DataChanged, -1);

    // Re-posting the edited entry keeps its number and reverses the old postings.
    KeyedEntry edit(c, run, CashPaymentsIndex);
    ASSERT_EQ(edit.input.findGridRows, 1);
    edit.input.activeRow = 1;
    edit.input.sheet.setText(6, 1, u"70"_s); // the payable debit
    const PostingOutcome again = postAndStore(edit);
    ASSERT_TRUE(again.entry);
    EXPECT_TRUE(again.entry->replacing);
    EXPECT_EQ(again.entry->entryNumber, 2);
    EXPECT_EQ(c.JournalLineCount(), 5);
    EXPECT_EQ(balance(u"1100"_s), Money::fromUnits(890));
    EXPECT_EQ(c.Vendors[2].Balance, Money::fromUnits(70));
    EXPECT_EQ(c.JournalLines[5].EntryNumber, 2);

    // An entry whose rows are all cleared is removed.
    KeyedEntry clear(c, run, CashPaymentsIndex);
    for (int r = 1; r <= 2; ++r) {
        for (int col = 1; col <= 8; ++col)
            clear.input.sheet.setText(col, r, QString());
    }
    clear.input.activeRow = 1;
    const PostingOutcome removed = postAndStore(clear);
    ASSERT_TRUE(removed.entry);
    EXPECT_TRUE(removed.entry->lines.isEmpty());
    EXPECT_EQ(c.JournalLineCount(), 2);
    EXPECT_EQ(balance(u"1100"_s), Money::fromUnits(1000));
    EXPECT_EQ(c.Vendors[2].Balance, Money());
}

TEST_F(PostingFixture, OrderEntryLinesPutsDebitsFirstAndTheNameOnTheControlLine)
{
    struct Case {
        const char* name;
        QList<CollectedLine> collected;
        QList<CollectedLine> stored;
    };
    const QList<Case> table = {
        { "credit first", { line(u"1100"_s, 0, 50), line(u"6100"_s, 50, 0) },
            { line(u"6100"_s, 50, 0), line(u"1100"_s, 0, 50) } },
        { "name on the payable line only", { line(u"5100"_s, 40, 0, u"Ace Supply"_s), line(u"2100"_s, 0, 40) },
            { line(u"5100"_s, 40, 0), line(u"2100"_s, 0, 40, u"Ace Supply"_s) } },
        { "names gather on the first named place",
            { line(u"1100"_s, 0, 30), line(u"6100"_s, 10, 0, u"A"_s), line(u"6200"_s, 20, 0, u"B"_s) },
            { line(u"6100"_s, 10, 0), line(u"6200"_s, 20, 0, u"B"_s), line(u"1100"_s, 0, 30) } },
        { "a line with both amounts keeps the order", { line(u"1100"_s, 0, 50), line(u"6100"_s, 60, 10, u"A"_s) },
            { line(u"1100"_s, 0, 50), line(u"6100"_s, 60, 10, u"A"_s) } },
    };
    for (const Case& k : table) {
        SCOPED_TRACE(k.name);
        QList<CollectedLine> lines = k.collected;
        OrderEntryLines(c, lines);
        EXPECT_EQ(lines, k.stored);
        OrderEntryLines(c, lines);
        EXPECT_EQ(lines, k.stored); // ordering twice changes nothing
    }
    QList<CollectedLine> many;
    for (int i = 0; i < 25; ++i)
        many << line(u"1100"_s, 0, 1) << line(u"6100"_s, 1, 0);
    const QList<CollectedLine> kept = many;
    OrderEntryLines(c, many);
    EXPECT_EQ(many, kept);
}

} // namespace
