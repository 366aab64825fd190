// The trial balance, the schedules and the ledgers: the Harbor Light
// problem against its expected texts, and the edge cases on small books.
#include "tests/reports/ReportsFixture.h"

#include "reports/LedgerReports.h"
#include "tests/support/CaseTrace.h"

using namespace corvana;
using namespace corvana::testing;

namespace
{
// Tests the ledger-side reports through a ReportHarness: code 21 is the trial balance, 22 the
// general ledger, 23 and 24 the payables schedule and ledger, 25 and 26 the receivables schedule
// and ledger, and 27 builds nothing. HarborReports builds each one on the Harbor Light company and
// compares it with golden text, setting the ledger range through RangeFromItem and RangeToItem
// beforehand. LedgerEdges starts each test with empty small books, adds only the accounts, parties
// and lines that case needs, and reads the rows below the heading through dataRows.
struct HarborReports : ::testing::Test {
    std::unique_ptr<AppState> state = harborCompany();
    ReportHarness h { *state };

    // build fails the test if the report closed or came back with a message, but returns the
    // table's text either way.
    QString build(int code)
    {
        const auto result = h.request(code);
        EXPECT_TRUE(result.has_value());
        if (result) {
            EXPECT_EQ(result->end, ReportEnd::Shown);
            EXPECT_TRUE(result->message.isEmpty());
        }
        return h.context.toText();
    }
};
} // namespace

TEST_F(HarborReports, TrialBalance)
{
    EXPECT_GOLDEN("trial_balance", build(21));
}

TEST_F(HarborReports, GeneralLedgerOfTheWholeChart)
{
    // The ends are given as number and title here; EveryLedgerEndsOnTheStoredBalance gives bare
    // numbers for the same range.
    h.context.options.RangeFromItem = u"1110   Cash"_s;
    h.context.options.RangeToItem = u"6180   Utilities Expense"_s;
    EXPECT_GOLDEN("general_ledger", build(22));
}

TEST_F(HarborReports, ScheduleOfAccountsPayable)
{
    EXPECT_GOLDEN("schedule_accounts_payable", build(23));
}

TEST_F(HarborReports, AccountsPayableLedger)
{
    h.context.options.RangeFromItem = u"Northwind Supply"_s;
    h.context.options.RangeToItem = u"Summit Office Co."_s;
    EXPECT_GOLDEN("accounts_payable_ledger", build(24));
}

TEST_F(HarborReports, ScheduleOfAccountsReceivable)
{
    EXPECT_GOLDEN("schedule_accounts_receivable", build(25));
}

TEST_F(HarborReports, AccountsReceivableLedger)
{
    h.context.options.RangeFromItem = u"Bayview Cafe"_s;
    h.context.options.RangeToItem = u"Dunes Resort"_s;
    EXPECT_GOLDEN("accounts_receivable_ledger", build(26));
}

TEST_F(HarborReports, EveryLedgerEndsOnTheStoredBalance)
{
    // The running balance comes from the beginning balance and the journal;
    // on consistent books it ends where the stored balance stands.
    h.context.options.RangeFromItem = u"1110"_s;
    h.context.options.RangeToItem = u"6180"_s;
    build(22);
    const ReportTable& t = h.context;
    // account starts at 0 and counts section rows, so check is skipped before the first section
    // and then looks up Accounts by that 1-based count.
    int account = 0;
    QString lastBalance;
    QString lastSide;
    const auto check = [&] {
        if (account == 0)
            return;
        const Account& a = state->company.Accounts[account];
        // A zero balance prints as .00 with no side; any other prints its absolute value in a
        // 12-wide field, Cr when negative and Dr when positive.
        const QString expected = a.Balance.isZero() ? u".00"_s : FormatMoney(a.Balance.abs(), 12);
        EXPECT_EQ(lastBalance, expected) << a.Number.str().toStdString();
        EXPECT_EQ(lastSide, a.Balance.isNegative() ? u"Cr"_s : a.Balance.isZero() ? QString() : u"Dr"_s);
    };
    for (int row = 6; row < t.rowCount(); ++row) {
        if (t.rowTag(row) == RowTagSection) {
            check();
            ++account;
        } else if (!t.cellText(row, 6).isEmpty()) {
            lastBalance = t.cellText(row, 6);
            lastSide = t.cellText(row, 7);
        }
    }
    check();
    // Each account in the chart must have produced exactly one section.
    EXPECT_EQ(account, state->company.Accounts.count());
}

namespace
{
struct LedgerEdges : ::testing::Test {
    SmallBooks b;
    ReportHarness h { *b.state };

    QStringList rowsOf(int code, const QString& from = QString(), const QString& to = QString())
    {
        // Both ends are set even when empty, so a range from an earlier request in the same test
        // is not carried over.
        h.context.options.RangeFromItem = from;
        h.context.options.RangeToItem = to;
        EXPECT_EQ(h.request(code)->end, ReportEnd::Shown);
        return dataRows(h.context);
    }
};
} // namespace

TEST_F(LedgerEdges, ZeroBalanceAccountLeavesTheTrialBalanceButNotTheLedger)
{
    // Equipment's zero balance keeps it off the trial balance, where Cash and Capital total 500.00
    // each, yet its own ledger still gives it a section marked No Activity with a .00 balance.
    b.account(u"1100"_s, u"Cash"_s, 50000);
    b.account(u"1500"_s, u"Equipment"_s);
    b.account(u"3100"_s, u"Capital"_s, -50000);
    EXPECT_EQ(rowsOf(21),
        QStringList({ u"1100|Cash|500.00|"_s, u"3100|Capital||500.00"_s,
            u"||--------------------------------|--------------------------------"_s, u"|Totals|500.00|500.00"_s,
            u"||==================|=================="_s, u"|||"_s }));
    const QStringList ledger = rowsOf(22, u"1500 Equipment"_s, u"1500 Equipment"_s);
    EXPECT_EQ(ledger.mid(0, 2),
        QStringList({ u"1500-Equipment|1500-Equipment||||||"_s, u"|*** No Activity ***|||||.00|"_s }));
    // The heading cell holds the number, a hyphen and the title padded to 25 characters.
    EXPECT_EQ(h.context.cellText(6, 0), u"1500-"_s + u"Equipment"_s.leftJustified(25));
}

TEST_F(LedgerEdges, RunningBalanceBackToZeroAndCreditBeginning)
{
    // Payables start at -250.00, shown as Balance Forward 250.00 Cr; the 250.00 debit brings them
    // to .00 with no side, and a blank row closes the account.
    b.account(u"1100"_s, u"Cash"_s, 25000);
    b.account(u"2100"_s, u"Accounts Payable"_s, -25000);
    b.vendor(u"Ace Supply"_s, -25000);
    b.line(JournalCashPayments, 1, u"20240315"_s, u"C101"_s, u"2100"_s, 25000, u"Ace Supply"_s);
    b.line(JournalCashPayments, 1, u"20240315"_s, u"C101"_s, u"1100"_s, -25000);
    const QStringList rows = rowsOf(22, u"2100"_s, u"2100"_s);
    EXPECT_EQ(rows.mid(0, 4),
        QStringList({ u"2100-Accounts Payable|2100-Accounts Payable||||||"_s, u"|Balance Forward|||||250.00|Cr"_s,
            u"|Cash Payments|03/15|C101|250.00||.00|"_s, u"|||||||"_s }));
}

TEST_F(LedgerEdges, DateColumnUsesTheSeparatorAndNoYear)
{
    b.account(u"1100"_s, u"Cash"_s);
    b.line(JournalGeneral, 1, u"20240315"_s, u"M1"_s, u"1100"_s, 100);
    // The ledger date shows month and day only, joined by the run's separator.
    b.run.DateSeparator = u"-"_s;
    EXPECT_EQ(rowsOf(22, u"1100"_s, u"1100"_s).at(1), u"|General|03-15|M1|1.00||1.00|Dr"_s);
}

TEST_F(LedgerEdges, AccountRangesCompareAsText)
{
    // 350 lies between 200 and 3000 as a number but sorts after 3000 as text, so the second range
    // leaves it out.
    for (const char16_t* number : { u"1100", u"200", u"2500", u"350", u"3000" })
        b.account(QString::fromUtf16(number), u"Account"_s);
    const auto headings = [&](const QString& from, const QString& to) {
        rowsOf(22, from, to);
        QStringList out;
        for (int row = 6; row < h.context.rowCount(); ++row) {
            if (h.context.rowTag(row) == RowTagSection)
                out << trimBlanks(h.context.cellText(row, 0));
        }
        return out;
    };
    EXPECT_EQ(headings(u"1100 Cash"_s, u"1100 Cash"_s), QStringList({ u"1100-Account"_s }));
    EXPECT_EQ(
        headings(u"200 A"_s, u"3000 B"_s), QStringList({ u"200-Account"_s, u"2500-Account"_s, u"3000-Account"_s }));
}

TEST_F(LedgerEdges, PartyLedgerKeysAndControlAccount)
{
    b.account(u"1100"_s, u"Cash"_s);
    b.account(u"2100"_s, u"Accounts Payable"_s);
    b.account(u"5100"_s, u"Purchases"_s);
    b.vendor(u"Ace Supply (old)"_s);
    b.vendor(u"Ace(old)"_s);
    b.vendor(QString());
    b.line(JournalPurchases, 1, u"20240302"_s, u"P1"_s, u"2100"_s, -1000, u"Ace Supply"_s);
    b.line(JournalPurchases, 1, u"20240302"_s, u"P1"_s, u"5100"_s, 1000, u"Ace Supply"_s);
    b.line(JournalPurchases, 2, u"20240303"_s, u"P2"_s, u"2100"_s, -2000, u"Ace Supply (new)"_s);
    b.line(JournalPurchases, 2, u"20240303"_s, u"P2"_s, u"5100"_s, 2000);
    b.line(JournalPurchases, 3, u"20240304"_s, u"P3"_s, u"2100"_s, -3000, u"Ace"_s);
    b.line(JournalPurchases, 3, u"20240304"_s, u"P3"_s, u"5100"_s, 3000);
    b.line(JournalPurchases, 4, u"20240305"_s, u"P4"_s, u"2100"_s, -4000);
    b.line(JournalPurchases, 4, u"20240305"_s, u"P4"_s, u"5100"_s, 4000);

    // partyLedgerKey drops a trailing (old) and trailing blanks, giving an empty key when nothing
    // else is left.
    EXPECT_EQ(partyLedgerKey(u"Ace Supply (old)"_s), u"Ace Supply"_s);
    EXPECT_EQ(partyLedgerKey(u"Ace(old)"_s), u"Ace"_s);
    EXPECT_EQ(partyLedgerKey(u"(old)"_s), QString());
    EXPECT_EQ(partyLedgerKey(u"Plain Name   "_s), u"Plain Name"_s);

    // An empty start and zzz as the end take every vendor, the blank-named one included; each
    // balance runs as a credit, 10.00 and then 30.00 for the first vendor.
    const QStringList rows = rowsOf(24, QString(), u"zzz"_s);
    EXPECT_EQ(rows,
        QStringList({ // Ace Supply (old) collects Ace Supply and Ace Supply (new), never the purchases lines
            u"Ace Supply (old)|Ace Supply (old)||||||"_s, u"|Purchases|03/02|P1||10.00|10.00|Cr"_s,
            u"|Purchases|03/03|P2||20.00|30.00|Cr"_s, u"|||||||"_s,
            // Ace(old) collects the lines named Ace
            u"Ace(old)|Ace(old)||||||"_s, u"|Purchases|03/04|P3||30.00|30.00|Cr"_s, u"|||||||"_s,
            // the blank-named vendor collects only the payable line without a name
            u"|||||||"_s, u"|Purchases|03/05|P4||40.00|40.00|Cr"_s, u"|||||||"_s }));
    // A party heading is padded to 31 characters.
    EXPECT_EQ(h.context.cellText(6, 0), u"Ace Supply (old)"_s.leftJustified(31));
}

TEST_F(LedgerEdges, SchedulesShowOppositeBalancesAsNegative)
{
    // Schedules show each party's normal side as positive, a credit for a payable and a debit for
    // a receivable; Zero Vendor is left out, and the totals net the signs: 300.00 - 50.00 = 250.00
    // and 100.00 - 12.50 = 87.50.
    b.vendor(u"Credit Vendor"_s, -30000);
    b.vendor(u"Debit Vendor"_s, 5000);
    b.vendor(u"Zero Vendor"_s);
    b.customer(u"Credit Customer"_s, -1250);
    b.customer(u"Owing Customer"_s, 10000);
    EXPECT_EQ(rowsOf(23).mid(0, 4),
        QStringList({ u"Credit Vendor|300.00"_s, u"Debit Vendor|-50.00"_s, u"|--------------------------------"_s,
            u"Total|250.00"_s }));
    EXPECT_EQ(rowsOf(25).mid(0, 4),
        QStringList({ u"Credit Customer|-12.50"_s, u"Owing Customer|100.00"_s, u"|--------------------------------"_s,
            u"Total|87.50"_s }));
}

TEST_F(LedgerEdges, EmptyTablesGiveHeadingAndZeroTotalsOrAnEmptyLedger)
{
    // With no accounts the trial balance still prints its rules and a Totals row with empty
    // amounts.
    EXPECT_EQ(rowsOf(21).mid(0, 3),
        QStringList({ u"||--------------------------------|--------------------------------"_s, u"|Totals||"_s,
            u"||==================|=================="_s }));
    EXPECT_EQ(h.context.cellText(1, 0), u"Trial Balance"_s);
    EXPECT_EQ(rowsOf(23).mid(1, 1), QStringList({ u"Total|"_s }));

    // The ledgers with nothing to list give a two-row table with an empty first cell and ask for a
    // redraw.
    for (int code : { 22, 24, 26 }) {
        SCOPED_TRACE(code);
        EXPECT_EQ(h.request(code)->end, ReportEnd::Shown) << code;
        EXPECT_EQ(h.context.rowCount(), 2) << code;
        EXPECT_EQ(h.context.cellText(0, 0), QString()) << code;
        EXPECT_TRUE(h.context.redraw);
    }
}

TEST_F(LedgerEdges, KindSevenBuildsNothing)
{
    b.account(u"1100"_s, u"Cash"_s, 100);
    h.request(21);
    // Report 27 leaves the trial balance table untouched apart from clearing the title, so putting
    // the title back reproduces the earlier text.
    const QString before = h.context.toText();
    EXPECT_EQ(h.request(27)->end, ReportEnd::Shown);
    EXPECT_EQ(h.context.ReportTitle, QString());
    h.context.ReportTitle = u"Trial Balance"_s;
    EXPECT_EQ(h.context.toText(), before);
}

TEST_F(LedgerEdges, VouchersJournalNameUnderTheVoucherSystem)
{
    // Under a voucher system the purchases journal is named Vouchers; the rows also keep the order
    // the lines were added in, so the two 03/01 lines follow the 03/02 one.
    b.c.Setup.AccountingSystemCode = VoucherMonthYear;
    b.account(u"5100"_s, u"Purchases"_s);
    b.line(JournalPurchases, 1, u"20240302"_s, u"V1"_s, u"5100"_s, 1000);
    b.line(JournalOpeningBalance, 2, u"20240301"_s, u"OB"_s, u"5100"_s, 1000);
    b.line(JournalAccountingEquation, 3, u"20240301"_s, u"AE"_s, u"5100"_s, 1000);
    const QStringList rows = rowsOf(22, u"5100"_s, u"5100"_s);
    EXPECT_TRUE(rows.at(1).startsWith(u"|Vouchers|"_s));
    EXPECT_TRUE(rows.at(2).startsWith(u"|Op. Bal.|"_s));
    EXPECT_TRUE(rows.at(3).startsWith(u"|Acct. Eq.|"_s));
}
