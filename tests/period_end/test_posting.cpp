// The Posting Summary's Post rule: balanced runs of rows become General
// entries; the unbalanced remainder, the journal's capacity and unknown
// accounts are reported instead of being lost or half stored.
#include "PeriodEndFixture.h"

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

struct PeriodEndPost : CompanyFixture {
    void SetUp() override
    {
        // Account 9999, used by the refusal test below, is not among these three accounts.
        addAccount(u"1100"_s, u"Cash"_s);
        addAccount(u"2100"_s, u"Accounts Payable"_s);
        addAccount(u"5100"_s, u"Supplies"_s);
    }
    // Rows as account, debit and credit texts (an empty text: no amount).
    struct Line {
        QString Account;
        QString Debit;
        QString Credit;
    };
    // Builds a PostingSummary dated "12/31/08" with reference "Dep.Adj.", turns each Line into a
    // row with an empty second field, and posts it through postSummary against the fixture's
    // company c and run state. The date and reference that the later test reads back from stored
    // lines come from here.
    PostOutcome postLines(const QList<Line>& lines)
    {
        PostingSummary summary;
        summary.Date = u"12/31/08"_s;
        summary.Reference = u"Dep.Adj."_s;
        // Only the empty text maps to no amount. Any other text goes through MoneyFromText as
        // written, including " 12345678.5" with its leading blank.
        const auto amount = [](const QString& text) {
            return text.isEmpty() ? std::nullopt : std::optional<Money>(MoneyFromText(text));
        };
        for (const Line& line : lines)
            summary.Rows.append({ line.Account, {}, amount(line.Debit), amount(line.Credit) });
        return postSummary(c, run, summary);
    }
};

// The expected entries are "account amount" strings with credits negative. leftOver is the count
// of rows that were not posted.
struct GroupCase {
    const char* name;
    QList<PeriodEndPost::Line> lines;
    QList<QStringList> entries; // the stored entries, line by line
    int leftOver;
};

} // namespace

TEST_F(PeriodEndPost, BalancedRunsBecomeEntries)
{
    const QList<GroupCase> cases {
        { "one entry of three lines",
            { { u"5100"_s, u"100.00"_s, {} }, { u"1100"_s, {}, u"60.00"_s }, { u"2100"_s, {}, u"40.00"_s } },
            { { u"5100 100.00"_s, u"1100 -60.00"_s, u"2100 -40.00"_s } }, 0 },
        { "two entries of two lines",
            { { u"5100"_s, u"100"_s, {} }, { u"1100"_s, {}, u"100"_s }, { u"5100"_s, u"50"_s, {} },
                { u"2100"_s, {}, u"50"_s } },
            { { u"5100 100.00"_s, u"1100 -100.00"_s }, { u"5100 50.00"_s, u"2100 -50.00"_s } }, 0 },
        { "a first row without amounts is an entry of its own",
            { { u"5100"_s, {}, {} }, { u"5100"_s, u"10"_s, {} }, { u"1100"_s, {}, u"10"_s } },
            { { u"5100 0.00"_s }, { u"5100 10.00"_s, u"1100 -10.00"_s } }, 0 },
        { "an unbalanced pair stores nothing", { { u"5100"_s, u"100.00"_s, {} }, { u"1100"_s, {}, u"99.99"_s } }, {},
            2 },
        { "a row without an account is skipped, so its run never balances",
            { { u"5100"_s, u"100"_s, {} }, { u"  "_s, {}, u"100"_s }, { u"1100"_s, {}, u"40"_s } }, {}, 2 },
        { "amounts keep every digit", { { u"5100"_s, u" 12345678.5"_s, {} }, { u"1100"_s, {}, u"12345678.50"_s } },
            { { u"5100 12345678.50"_s, u"1100 -12345678.50"_s } }, 0 },
    };
    // All cases share one fixture, so the journal and every balance are reset first. Without this,
    // entries from earlier cases would add to entryCount and shift the entry numbers read by
    // entryLines.
    for (const GroupCase& k : cases) {
        SCOPED_TRACE(k.name);
        c.JournalLines.setCount(0);
        for (int a = 1; a <= c.AccountCount(); ++a)
            c.Accounts[a].Balance = Money();
        const PostOutcome outcome = postLines(k.lines);
        EXPECT_TRUE(outcome.Stored);
        EXPECT_EQ(outcome.EntriesStored, k.entries.size());
        EXPECT_EQ(outcome.LinesLeftOver, k.leftOver);
        EXPECT_EQ(outcome.Message, k.leftOver > 0 ? UnbalancedRemainderMessage : QString());
        // ASSERT stops the case before the loop reads entries that were never stored.
        ASSERT_EQ(entryCount(), k.entries.size());
        for (int e = 0; e < k.entries.size(); ++e) {
            SCOPED_TRACE(::testing::Message() << "entry " << e + 1);
            EXPECT_EQ(entryLines(e + 1), k.entries[e]);
        }
    }
}

TEST_F(PeriodEndPost, StoredLinesAreGeneralWithTheLabelsDateAndReference)
{
    c.JournalTab = 3;
    postLines({ { u"5100"_s, u"100"_s, {} }, { u"1100"_s, {}, u"100"_s }, { u"5100"_s, u"5"_s, {} },
        { u"2100"_s, {}, u"5"_s } });
    ASSERT_EQ(c.JournalLineCount(), 4);
    for (int i = 1; i <= 4; ++i) {
        const JournalLine& line = c.JournalLines[i];
        EXPECT_EQ(line.Journal, JournalGeneral);
        EXPECT_TRUE(line.Name.isBlank());
        // The display date "12/31/08" is stored as "20081231".
        EXPECT_EQ(line.Date.str(), u"20081231"_s);
        EXPECT_EQ(line.Reference.str(), u"Dep.Adj."_s);
    }
    // Rows 1–2 and rows 3–4 balance separately, so the second entry's number is one past the
    // first.
    EXPECT_EQ(c.JournalLines[3].EntryNumber, c.JournalLines[1].EntryNumber + 1);
    // 5100 takes both debits, 100 + 5 = 105, while 1100 takes only the credit of 100.
    EXPECT_EQ(balance(u"5100"_s), money("105"));
    EXPECT_EQ(balance(u"1100"_s), money("-100"));
    EXPECT_EQ(c.JournalTab, 0);
    EXPECT_EQ(run.JournalReload, -1);
}

TEST_F(PeriodEndPost, EmptyGridStoresNothingButFlagsTheJournal)
{
    // Even with no rows, posting resets JournalTab and sets JournalReload to -1.
    c.JournalTab = 2;
    const PostOutcome outcome = postLines({});
    EXPECT_TRUE(outcome.Stored);
    EXPECT_EQ(c.JournalLineCount(), 0);
    EXPECT_TRUE(outcome.Message.isEmpty());
    EXPECT_EQ(c.JournalTab, 0);
    EXPECT_EQ(run.JournalReload, -1);
}

TEST_F(PeriodEndPost, RefusesBeforeStoringWhenTheJournalWouldOverflow)
{
    // With 613 lines used and the message reporting 3 free, the journal holds 616 lines. The two
    // entries need 4, so the whole post is refused rather than storing the first entry.
    for (int i = 0; i < 613; ++i)
        addJournalLine(u"20080101"_s, u"X"_s, u"1100"_s, "0", 1);
    c.JournalTab = 2;
    // The first entry fits (615), the second would not (617): neither is stored.
    const PostOutcome outcome = postLines(
        { { u"5100"_s, u"1"_s, {} }, { u"1100"_s, {}, u"1"_s }, { u"5100"_s, u"2"_s, {} }, { u"1100"_s, {}, u"2"_s } });
    EXPECT_FALSE(outcome.Stored);
    EXPECT_EQ(outcome.Message,
        u"The journal file is full.  These entries need 4 lines and 3 are free.  "
        "Nothing was posted."_s);
    EXPECT_EQ(outcome.Icon, MsgIcon::Warning);
    // Nothing is half stored: the line count, the 5100 balance and JournalTab all stay as they
    // were.
    EXPECT_EQ(c.JournalLineCount(), 613);
    EXPECT_EQ(balance(u"5100"_s), Money());
    EXPECT_EQ(c.JournalTab, 2);

    // One two-line entry needs 2 of the 3 free lines, so it is stored: 613 + 2 = 615.
    const PostOutcome fits = postLines({ { u"5100"_s, u"1"_s, {} }, { u"1100"_s, {}, u"1"_s } });
    EXPECT_TRUE(fits.Stored);
    EXPECT_EQ(c.JournalLineCount(), 615);
}

TEST_F(PeriodEndPost, RefusesAnAccountThatIsNotInTheChart)
{
    // The first entry is valid, yet nothing is stored because the second names 9999. Accounts are
    // therefore checked before any line is written.
    const PostOutcome outcome = postLines(
        { { u"5100"_s, u"1"_s, {} }, { u"1100"_s, {}, u"1"_s }, { u"9999"_s, u"2"_s, {} }, { u"1100"_s, {}, u"2"_s } });
    EXPECT_FALSE(outcome.Stored);
    EXPECT_EQ(outcome.Message, u"Account 9999 is not in the chart of accounts.  Nothing was posted."_s);
    EXPECT_EQ(c.JournalLineCount(), 0);
}

TEST_F(PeriodEndPost, AlreadyGeneratedMatchesReferenceAndDisplayDate)
{
    // With "-" as separator, the stored 20081231 matches only the display form "12-31-08". A Cash
    // Payments line still counts as generated.
    run.DateSeparator = u"-"_s;
    addJournalLine(u"20081231"_s, u"Dep.Adj."_s, u"5100"_s, "1", 1, JournalCashPayments);
    EXPECT_TRUE(alreadyGenerated(c, run, u"Dep.Adj."_s, u"12-31-08"_s));
    EXPECT_FALSE(alreadyGenerated(c, run, u"Dep.Adj."_s, u"12/31/08"_s));
    EXPECT_FALSE(alreadyGenerated(c, run, u"Dep.Adj."_s, u"12-30-08"_s));
    EXPECT_FALSE(alreadyGenerated(c, run, u"Payroll"_s, u"12-31-08"_s));
}
