// The six journal reports: the Harbor Light problem against its expected
// texts, and the filters, labels and totals on small books.
#include "tests/reports/ReportsFixture.h"

#include "reports/JournalReports.h"

using namespace corvana;
using namespace corvana::testing;

namespace
{
// Tests the six journal reports, codes 33 to 38, in two groups. HarborJournals runs each code on
// the Harbor Light company through a ReportHarness and compares the whole report text with its
// golden file. JournalEdges builds small books of five two-line entries in the general, cash
// payments and sales journals, then drives the date, account and reference filters, the subsidiary
// labels, the column layout, the totals and the dialog defaults through the same harness. Rows
// from 6 on are read as the data rows below the heading block.
struct HarborJournals : ::testing::TestWithParam<std::pair<int, const char*>> {
};
} // namespace

TEST_P(HarborJournals, WholeJournal)
{
    // Each parameter pairs a report code with the base name of its golden file.
    const auto [code, name] = GetParam();
    auto state = harborCompany();
    ReportHarness h(*state);
    const auto result = h.request(code);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->end, ReportEnd::Shown);
    const QString mismatch
        = goldenMismatch(QStringLiteral(CORVANA_REPORT_GOLDEN "/") + QString::fromLatin1(name) + QStringLiteral(".txt"),
            h.context.toText());
    EXPECT_TRUE(mismatch.isEmpty()) << qPrintable(mismatch);
}

// The name generator returns that base name, so a failing case is named after its golden file,
// such as sales_journal.
INSTANTIATE_TEST_SUITE_P(Reports, HarborJournals,
    ::testing::Values(std::pair { 33, "general_journal" }, std::pair { 34, "purchases_journal" },
        std::pair { 35, "cash_payments_journal" }, std::pair { 36, "sales_journal" },
        std::pair { 37, "cash_receipts_journal" }, std::pair { 38, "all_journals" }),
    [](const auto& info) { return std::string(info.param.second); });

// Two-digit years pivot at 50, so 49 becomes 2049 and 50 becomes 1950; '/', '-' and '.' all
// separate the fields, and the result has the YYYYMMDD form that the raw journal lines store.
TEST(JournalRangeDate, ReadsByPositionWithAPivotAtFifty)
{
    EXPECT_EQ(journalRangeDate(u"01/01/49"_s), u"20490101"_s);
    EXPECT_EQ(journalRangeDate(u"01/01/50"_s), u"19500101"_s);
    EXPECT_EQ(journalRangeDate(u"03-15-24"_s), u"20240315"_s);
    EXPECT_EQ(journalRangeDate(u"12.31.99"_s), u"19991231"_s);
}

namespace
{
struct JournalEdges : ::testing::Test {
    SmallBooks b;
    ReportHarness h { *b.state };
    // options refers to the harness's own journal options, so whatever filter sets takes effect on
    // the next request.
    JournalReportOptions& options = h.context.options.Journal;

    JournalEdges()
    {
        b.account(u"1100"_s, u"Cash"_s);
        b.account(u"1200"_s, u"Accounts Receivable"_s);
        b.account(u"2100"_s, u"Accounts Payable"_s);
        b.account(u"3100"_s, u"Capital"_s);
        b.account(u"4100"_s, u"Sales"_s);
        b.account(u"6100"_s, u"Rent Expense"_s);
        b.vendor(u"Ace Supply (old)"_s);
        b.customer(u"Bayview Cafe"_s);
        // Entries 1 to 5 fall on 03/01, 03/10, 03/15, 03/20 and 03/31; entry 5 uses the lowercase
        // reference c101 and account 9999, which is not in the chart.
        b.line(JournalGeneral, 1, u"20240301"_s, u"M1"_s, u"1100"_s, 100000);
        b.line(JournalGeneral, 1, u"20240301"_s, u"M1"_s, u"3100"_s, -100000);
        // The line is named Ace Supply (old), the same as the vendor, which the label test later
        // expects to read AP/Ace Supply.
        b.line(JournalCashPayments, 2, u"20240310"_s, u"C101"_s, u"2100"_s, 5000, u"Ace Supply (old)"_s);
        b.line(JournalCashPayments, 2, u"20240310"_s, u"C101"_s, u"1100"_s, -5000);
        b.line(JournalGeneral, 3, u"20240315"_s, u"M2"_s, u"6100"_s, 20000);
        b.line(JournalGeneral, 3, u"20240315"_s, u"M2"_s, u"1100"_s, -20000);
        b.line(JournalSales, 4, u"20240320"_s, u"S1"_s, u"1200"_s, 7500, u"Bayview Cafe"_s);
        b.line(JournalSales, 4, u"20240320"_s, u"S1"_s, u"4100"_s, -7500);
        b.line(JournalGeneral, 5, u"20240331"_s, u"c101"_s, u"6100"_s, 1000);
        b.line(JournalGeneral, 5, u"20240331"_s, u"c101"_s, u"9999"_s, -1000);
    }

    void filter(const QString& start, const QString& end, const QString& account = QString(),
        const QString& reference = QString())
    {
        // Clearing IncludeAll makes the report apply the four values set here; an empty account or
        // reference leaves that field unrestricted.
        options.IncludeAll = false;
        options.StartDate = start;
        options.EndDate = end;
        options.AccountNumber = account;
        options.Reference = reference;
    }
    // The entries listed, as their references, each once in order.
    QStringList references(int code)
    {
        const auto result = h.request(code);
        EXPECT_TRUE(result);
        QStringList out;
        if (!result || result->end != ReportEnd::Shown)
            return out;
        // Column 2 holds the reference, and only consecutive repeats are merged, so each two-line
        // entry yields one reference while a reference reused in a later, separate entry would be
        // listed again.
        for (int row = 6; row < h.context.rowCount(); ++row) {
            const QString reference = trimBlanks(h.context.cellText(row, 2));
            if (!reference.isEmpty() && (out.isEmpty() || out.last() != reference))
                out << reference;
        }
        return out;
    }
};
} // namespace

TEST_F(JournalEdges, DateRangeIncludesBothEnds)
{
    // 03/10 to 03/15 keeps C101 and M2, whose dates equal the two ends, and drops M1 on 03/01 and
    // S1 on 03/20.
    filter(u"03/10/24"_s, u"03/15/24"_s);
    EXPECT_EQ(references(38), QStringList({ u"C101"_s, u"M2"_s }));
    filter(u"03/15/24"_s, u"03/10/24"_s); // a start after the end finds nothing
    EXPECT_EQ(h.request(38)->end, ReportEnd::Close);
}

TEST_F(JournalEdges, AccountFilterListsWholeEntries)
{
    // The account number is padded with blanks and still matches 1100; M1 shows both of its lines,
    // including the 1000.00 credit to 3100.
    filter(u"03/01/24"_s, u"03/31/24"_s, u" 1100 "_s);
    EXPECT_EQ(references(33), QStringList({ u"M1"_s, u"M2"_s }));
    EXPECT_EQ(dataRows(h.context).mid(0, 2),
        QStringList({ u"|03/01|M1|1100|Cash|1000.00|"_s, u"|03/01|M1|3100|Capital||1000.00"_s }));
}

TEST_F(JournalEdges, ReferenceFilterIgnoresCase)
{
    // The trailing blank is ignored and case is folded, so both C101 and c101 match; report 33
    // then keeps only the general journal's c101.
    filter(u"03/01/24"_s, u"03/31/24"_s, QString(), u"C101 "_s);
    EXPECT_EQ(references(38), QStringList({ u"C101"_s, u"c101"_s }));
    filter(u"03/01/24"_s, u"03/31/24"_s, QString(), u"c101"_s);
    EXPECT_EQ(references(33), QStringList({ u"c101"_s }));
}

TEST_F(JournalEdges, IncludeAllIgnoresTheFilters)
{
    // These filters match nothing, yet IncludeAll set afterwards lists all three general entries.
    filter(u"01/01/30"_s, u"01/01/30"_s, u"7777"_s, u"none"_s);
    options.IncludeAll = true;
    EXPECT_EQ(references(33), QStringList({ u"M1"_s, u"M2"_s, u"c101"_s }));
}

TEST_F(JournalEdges, SubsidiaryLabelsAndMissingAccounts)
{
    // In the all-journals report, rows 3, 9 and 13 are C101's payable line, S1's receivable line
    // and the line on account 9999; the vendor label drops the (old) from the line's name.
    references(38);
    const QStringList rows = dataRows(h.context);
    EXPECT_EQ(rows.at(3), u"CP|03/10|C101|2100|AP/Ace Supply|50.00|"_s);
    EXPECT_EQ(rows.at(9), u"SJ|03/20|S1|1200|AR/Bayview Cafe|75.00|"_s);
    EXPECT_EQ(rows.at(13), u"GJ|03/31|c101|9999|Not in chart of accounts||10.00"_s);
    EXPECT_EQ(b.run.PurchasesJournalCode, u"AP"_s);

    // A voucher system changes the payable prefix to VP and retitles report 35 as Vouchers
    // Journal.
    b.c.Setup.AccountingSystemCode = VoucherFiscal;
    references(35);
    EXPECT_EQ(dataRows(h.context).at(0), u"|03/10|C101|2100|VP/Ace Supply|50.00|"_s);
    EXPECT_EQ(h.context.ReportTitles[2], u"Vouchers Journal"_s);
}

TEST_F(JournalEdges, KindsOneToFiveDropTheJournalColumnFromPrinting)
{
    // A single-journal report such as 33 gives column 1 zero width and no head, while report 38
    // keeps the two-letter Jr column.
    references(33);
    EXPECT_EQ(h.context.ColumnWidths[1], 0);
    EXPECT_EQ(h.context.columnWidthTwips(0), 400);
    EXPECT_EQ(h.context.ColumnHeads[1], QString());
    EXPECT_EQ(h.context.ColumnHeads[3], u"Refer.  "_s);
    references(38);
    EXPECT_EQ(h.context.ColumnWidths[1], 4);
    EXPECT_EQ(h.context.ColumnHeads[1], u"Jr"_s);
    EXPECT_EQ(h.context.caption, u"Journals"_s);
}

TEST_F(JournalEdges, TotalsAddTheAmountsAsShownAndShowAnUnbalancedJournal)
{
    // Entry 6 debits 1200 twice at 10.005, set raw after each line is added, and credits 4100 with
    // 20.00; the debit total of 95.02 is 75.00 plus the two amounts as shown, 10.01 each, not
    // 75.00 plus the stored 20.01.
    b.line(JournalSales, 6, u"20240321"_s, u"S2"_s, u"1200"_s, 0);
    b.c.JournalLines.last().Amount = Money::fromRaw(100050); // 10.005
    b.line(JournalSales, 6, u"20240321"_s, u"S2"_s, u"1200"_s, 0);
    b.c.JournalLines.last().Amount = Money::fromRaw(100050);
    b.line(JournalSales, 6, u"20240321"_s, u"S2"_s, u"4100"_s, -2000);
    references(36);
    const QStringList rows = dataRows(h.context);
    EXPECT_EQ(rows.at(rows.size() - 3), u"||||Totals|95.02|95.00"_s);
    EXPECT_EQ(rows.at(rows.size() - 4), u"|||||----------------------------|----------------------------"_s);
    EXPECT_EQ(rows.at(rows.size() - 2), u"|||||==============|=============="_s);
    // The blank row after the last entry is given back before the totals.
    EXPECT_FALSE(rows.at(rows.size() - 5).startsWith(u"|||||"_s));
}

TEST_F(JournalEdges, EntryNumberZeroIsNeverListed)
{
    // Entry 0 is left out even though its journal and date would match.
    b.line(JournalGeneral, 0, u"20240331"_s, u"Z0"_s, u"6100"_s, 300);
    EXPECT_EQ(references(33), QStringList({ u"M1"_s, u"M2"_s, u"c101"_s }));
}

TEST_F(JournalEdges, NothingFoundClosesWithItsMessageAndKeepsTheFilters)
{
    // April has no entries, so the report closes with a warning and keeps the filters; the March
    // request that follows finds M1 and, once shown, sets ResetFilters and clears the account and
    // reference.
    filter(u"04/01/24"_s, u"04/30/24"_s, u"1100"_s, u"M1"_s);
    const auto result = h.request(33);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->end, ReportEnd::Close);
    EXPECT_EQ(result->message, u"No journal entries found."_s);
    EXPECT_EQ(result->icon, MsgIcon::Warning);
    EXPECT_FALSE(options.ResetFilters);
    EXPECT_EQ(options.Reference, u"M1"_s);

    filter(u"03/01/24"_s, u"03/31/24"_s, u"1100"_s, u"M1"_s);
    EXPECT_EQ(h.request(33)->end, ReportEnd::Shown);
    EXPECT_TRUE(options.ResetFilters);
    EXPECT_EQ(options.Reference, QString());
    EXPECT_EQ(options.AccountNumber, QString());
}

TEST_F(JournalEdges, DialogDefaultsAndReferences)
{
    // Both books give a range from the first of a month to a later day; for the empty books these
    // are the first of the run date's month and the run date itself.
    const JournalReportDates dates = journalReportDefaultDates(b.c, b.run);
    EXPECT_EQ(dates.start, u"03/01/24"_s);
    EXPECT_EQ(dates.end, u"03/31/24"_s);
    // Every reference list begins with a single blank; journal 1 gives the three general
    // references, journal 3 the one payment, and 6 all five distinct references plus the blank.
    EXPECT_EQ(journalReportReferences(b.c, 1), QStringList({ u" "_s, u"M1"_s, u"M2"_s, u"c101"_s }));
    EXPECT_EQ(journalReportReferences(b.c, 3), QStringList({ u" "_s, u"C101"_s }));
    EXPECT_EQ(journalReportReferences(b.c, 6).size(), 6);

    SmallBooks empty;
    empty.c.RunDate = u"06/15/24"_s;
    const JournalReportDates run = journalReportDefaultDates(empty.c, empty.run);
    EXPECT_EQ(run.start, u"06/01/24"_s);
    EXPECT_EQ(run.end, u"06/15/24"_s);
    EXPECT_EQ(journalReportReferences(empty.c, 6), QStringList({ u" "_s }));
}
