// The sample company beside the program opens without a question, is in
// balance, and saves back unchanged.
#include "tests/datafile/DataFileTestSupport.h"
#include "tests/support/TestPaths.h"

#include "tests/support/CaseTrace.h"
#include "tests/support/FakeServices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::testing;

// Opens the sample through a RecordedHost, which counts any question the opening asks; zero
// prompts and no message box together mean the file needed no user name and raised no warning.
TEST(SampleCompany, OpensInBalanceWithoutAskingAndSavesBackUnchanged)
{
    fakes::FakeServices services;
    auto state = makeAppState();
    QString path = QStringLiteral(CORVANA_SAMPLE_FILE);
    RecordedHost recorded;
    ASSERT_EQ(OpenDataFile(state->company, state->run, path, recorded), DataFileOpenResult::Opened);
    const CompanyData& c = state->company;
    EXPECT_EQ(recorded.prompts, 0);
    EXPECT_TRUE(services.messages.shown.isEmpty());
    EXPECT_EQ(state->run.NeedsSaveAs, 0);
    EXPECT_EQ(c.UserName, u"Sample Student"_qs);
    EXPECT_GE(c.AccountCount(), 25);
    EXPECT_GE(c.VendorCount(), 2);
    EXPECT_GE(c.CustomerCount(), 2);
    EXPECT_GE(c.JournalLineCount(), 24);
    // Each of these required-account slots must name an account; SCOPED_TRACE and the streamed
    // index tell which slot failed.
    for (int ra : { RaCash, RaAccountsReceivable, RaAccountsPayable, RaCapital, RaIncomeSummary }) {
        SCOPED_TRACE(ra);
        EXPECT_FALSE(c.Setup.RequiredAccounts[ra].isEmpty()) << ra;
    }
    EXPECT_FALSE(c.Setup.ClassRanges[1][1].isEmpty());

    // Balances are signed, so a ledger in balance sums to the default Money() these totals are
    // compared with, both for the current and for the beginning balances.
    Money balances, beginning;
    for (int i = 1; i <= c.AccountCount(); ++i) {
        balances += c.Accounts[i].Balance;
        beginning += c.Accounts[i].BeginningBalance;
    }
    // Groups the journal lines by entry number; each entry's lines must sum to zero, and at least
    // 12 distinct entries must be present.
    QMap<int, Money> entries;
    for (int i = 1; i <= c.JournalLineCount(); ++i)
        entries[c.JournalLines[i].EntryNumber] += c.JournalLines[i].Amount;
    EXPECT_EQ(balances, Money());
    EXPECT_EQ(beginning, Money());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        EXPECT_EQ(it.value(), Money()) << "entry " << it.key();
    EXPECT_GE(entries.size(), 12);

    // Each account's balance is its beginning balance plus its journal lines.
    for (int i = 1; i <= c.AccountCount(); ++i) {
        // Recomputes each balance from scratch by scanning every journal line for a matching
        // account number, so the cost is accounts times lines.
        Money expected = c.Accounts[i].BeginningBalance;
        for (int k = 1; k <= c.JournalLineCount(); ++k) {
            if (c.JournalLines[k].AccountNumber == c.Accounts[i].Number)
                expected += c.JournalLines[k].Amount;
        }
        EXPECT_EQ(c.Accounts[i].Balance, expected) << c.Accounts[i].Number.str().toStdString();
    }

    // "Saves back unchanged" is checked without writing to disk: the bytes a write would produce
    // must equal the sample file's bytes exactly.
    const QByteArray original = readFile(QStringLiteral(CORVANA_SAMPLE_FILE));
    EXPECT_EQ(bytesOf(c, state->run), original);
}
