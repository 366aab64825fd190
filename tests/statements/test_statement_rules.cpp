// The rules of the statement builder one by one: the analysis date line, the
// percent and change cells, the working data of a build, the equity
// statement's worked example, the ratio forms, the budget lines, the cash-flow
// classification at its bounds, and the refusals.
#include "tests/statements/StatementsFixture.h"

#include "shell/periodend/ClosingEntries.h"
#include "tests/support/CaseTrace.h"

#include <QMap>

using namespace corvana;
using namespace corvana::testing;

namespace
{

// The rows below the heading block as "label|cell2|cell3..." with each cell trimmed.
QStringList rowsOf(const ReportTable& t)
{
    // Builds a plain-text picture of a report body for whole-row comparisons. Each row becomes its
    // GridColumnCount cells joined by '|', so a five-cell row holding only a label and an amount
    // in the third cell reads "Net Income||3000.00||".
    QStringList rows;
    for (int r = 0; r < t.rowCount(); ++r) {
        // Title-tagged heading rows are skipped, so the expected lists hold only the statement's
        // own lines.
        if (t.rowTag(r) == RowTagTitle)
            continue;
        QStringList cells;
        bool any = false;
        for (int col = 0; col < t.GridColumnCount; ++col) {
            // Cells are trimmed so padded amounts compare as "8000.00". A row is kept only if some
            // cell is nonblank, so blank spacer rows drop out while rule rows of dashes or equals
            // signs stay.
            cells << t.cellText(r, col).trimmed();
            any = any || !cells.last().isEmpty();
        }
        if (any)
            rows << cells.join(u'|');
    }
    return rows;
}

// The value cell (untrimmed) of the first row whose column `labelColumn` is the label.
QString cellOf(const ReportTable& t, const QString& label, int column, int labelColumn = 0)
{
    // Scans from the top and stops at the first match, so a label printed twice yields its upper
    // row. The label is compared trimmed, but the cell comes back as printed, which lets tests
    // check right-alignment and blank padding.
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.cellText(r, labelColumn).trimmed() == label)
            return t.cellText(r, column);
    }
    // A missing label gives a marker text naming it, never an empty string. An expectation of a
    // blank cell therefore can't pass when the row is absent.
    return u"<no row "_s + label + u'>';
}

// Keeps the books and the harness built over their state together. Members are destroyed in
// reverse order of declaration, so h goes before the books it was built from.
struct Built {
    std::unique_ptr<StatementBooks> books;
    std::unique_ptr<ReportHarness> h;
    std::optional<ReportResult> result;
};

Built build(
    std::unique_ptr<StatementBooks> books, int code, const QString& shares = u"1000"_s, const QString& price = u"30"_s)
{
    // The harness starts empty because it can only be built once the moved-in books sit in b.
    Built b { std::move(books), nullptr, std::nullopt };
    b.h = std::make_unique<ReportHarness>(*b.books->state);
    addStatementBuilders(b.h->registry);
    // The ratio dialog's boxes default to 1000 shares at a price of 30, the figures the ratio
    // examples below are worked from.
    b.h->context.options.frmRatio.txtShares = shares;
    b.h->context.options.frmRatio.txtPrice = price;
    // Codes above 50 are requested as family 5 and the rest as family 4. TheCodeDecidesTheFamily
    // shows that a stale family does not change what a code builds.
    b.books->state->run.ReportFamily = code > 50 ? 5 : 4;
    b.result = b.h->request(code);
    return b;
}

TEST(StatementRules, AlignClosingYear)
{
    struct Row {
        const char16_t* closing;
        const char16_t* run;
        const char16_t* expected;
    };
    // Each row holds a closing date, a run date and the expected result. The closing's month and
    // day are moved into the run date's year, so 06/30/03 with 12/31/04 gives 06/30/04. The second
    // row shows that a closing landing exactly on the run date, 12/31/04, also stays a year
    // earlier.
    const Row rows[] = {
        { u"06/30/03", u"12/31/04", u"06/30/04" },
        { u"12/31/03", u"12/31/04", u"12/31/03" },
        { u"01/31/99", u"03/31/00", u"01/31/00" },
        // Aligned into the run date's year the closing would end after the run
        // date: it ends a year earlier, across the century too.
        { u"12/31/23", u"03/31/24", u"12/31/23" },
        { u"12/31/99", u"03/31/00", u"12/31/99" },
        { u"04/30/23", u"03/31/24", u"04/30/23" },
    };
    for (const Row& row : rows) {
        // Labels each failure with its closing date, because every row is checked even after one
        // fails.
        SCOPED_TRACE(QString::fromUtf16(row.closing).toStdString());
        EXPECT_EQ(AlignClosingYear(QString::fromUtf16(row.closing), QString::fromUtf16(row.run)),
            QString::fromUtf16(row.expected));
    }

    // The date line of an analysis, and the company's closing date left alone.
    auto books = serviceCompany();
    // The expected date line rests on these fixture dates: 12/31/23 moved into 2024 would end
    // after 03/31/24, so it stays 12/31/23.
    ASSERT_EQ(books->c.ClosingDate, u"12/31/23"_s);
    ASSERT_EQ(books->c.RunDate, u"03/31/24"_s);
    // Code 54 is the balance sheet horizontal analysis, whose date line names both period ends.
    const auto built = build(std::move(books), 54);
    bool found = false;
    // Every cell of every row is searched, since the test does not pin where the date line sits.
    for (int r = 0; r < built.h->context.rowCount(); ++r) {
        for (int col = 0; col < built.h->context.GridColumnCount; ++col)
            found = found || built.h->context.cellText(r, col).contains(u"For Periods Ended 12/31/23 and 03/31/24"_s);
    }
    EXPECT_TRUE(found);
    // The aligned date is used only for the printed line; the stored closing date must come out of
    // the build unchanged.
    EXPECT_EQ(built.books->c.ClosingDate, u"12/31/23"_s);
}

// statementPercent takes an amount, a base and a sign. -500.00 of 2,000.00 is -25%, and the sign
// -1 makes it 25.00, held as 2500 cents, so credit revenue prints as a positive share.
TEST(StatementRules, PercentAndChangeCells)
{
    // A share of revenue on the credit side, a zero base, halves away from zero.
    EXPECT_EQ(statementPercent(Money::fromCents(-50000), Money::fromCents(200000), -1), Money::fromCents(2500));
    // A zero base gives zero instead of dividing.
    EXPECT_EQ(statementPercent(Money::fromCents(50000), Money(), 1), Money());
    // One cent of 8.00 is 0.125%, which rounds half away from zero to 0.13, or to -0.13 for the
    // negative amount.
    EXPECT_EQ(statementPercent(Money::fromCents(1), Money::fromCents(800), 1), Money::fromCents(13)); // 0.125
    EXPECT_EQ(statementPercent(Money::fromCents(-1), Money::fromCents(800), 1), Money::fromCents(-13));
    // The change keeps its sign for credit lines: a revenue that grew (more negative) is positive.
    EXPECT_EQ(changePercent(Money::fromCents(-150000), Money::fromCents(-100000)), Money::fromCents(5000));
    // The first argument is the current figure and the second the earlier one. Going from 1,000.00
    // to 750.00 is -250.00 on a 1,000.00 base, -25.00%.
    EXPECT_EQ(changePercent(Money::fromCents(75000), Money::fromCents(100000)), Money::fromCents(-2500));
    // With no earlier figure, any current amount is expected to give 100 whole units, 100.00%. Two
    // zeros give zero.
    EXPECT_EQ(changePercent(Money::fromCents(100), Money()), Money::fromUnits(100));
    EXPECT_EQ(changePercent(Money(), Money()), Money());
    // A zero amount formats as blanks across the full width of 12, with no "0.00". The same 12
    // blanks appear for the zero net income in EquityBeginningZeroShowsZeroCents.
    EXPECT_EQ(FormatMoney(Money(), 12), QString(12, u' '));
}

TEST(StatementRules, CollectBalancesByClassDepartmentAndMonth)
{
    auto b = merchandisingCorporation();
    // An account of department "7" counts only in the all-departments totals.
    b->find(u"6200"_s).Department = u"7"_s;
    // Subtotal 10 is written with unpadded bounds 6000 to 6999. The checks below show
    // CollectBalances pads the setup's account numbers to six characters in place, so "6999"
    // becomes "6999  ".
    b->c.Setup.Subtotals[10] = { QString(), u"6000"_s, u"6999"_s, u"Expenses"_s };
    const StatementData d = CollectBalances(b->c, true);
    EXPECT_EQ(b->c.Setup.RequiredAccounts[RaCash], u"1100  "_s);
    EXPECT_EQ(b->c.Setup.ClassRanges[1][2], u"1999  "_s);
    EXPECT_EQ(b->c.Setup.Subtotals[10][2], u"6999  "_s);
    // classTotal takes a class, a column and optionally a department. In column 3, department 1
    // holds -6,000.00 and department 2 holds -3,000.00. All departments together give -8,800.00
    // rather than -9,000.00, because the 200.00 of returns carry no department and reach only the
    // overall figure.
    EXPECT_EQ(d.classTotal(ClassRevenue, 3, 1), Money::fromCents(-600000));
    EXPECT_EQ(d.classTotal(ClassRevenue, 3, 2), Money::fromCents(-300000));
    EXPECT_EQ(d.classTotal(ClassRevenue, 3), Money::fromCents(-880000)); // returns have no department
    EXPECT_EQ(d.classTotal(ClassRevenue, 2), Money::fromCents(-2470000));
    EXPECT_EQ(d.classTotal(ClassExpenses, 3), Money::fromCents(220000));
    EXPECT_EQ(d.classTotal(ClassRevenue, 1), Money::fromCents(-880000)); // the month
    EXPECT_EQ(d.classTotal(ClassAssets, 1), Money()); // balance-sheet classes have no month activity
    EXPECT_EQ(d.SubtotalTotals[10][3], Money::fromCents(220000)); // widened bounds include 6999-ranged accounts
    EXPECT_EQ(d.SubtotalBounds[10][2], 21);
    EXPECT_EQ(d.ClassBounds[ClassCapital][1], 9);
    EXPECT_EQ(d.ClassBounds[ClassCapital][2], 14);
    EXPECT_EQ(d.IncomeSummaryIndexes[1], 13);
    EXPECT_EQ(d.InventoryIndexes[2], 4);
    EXPECT_TRUE(d.DepartmentAccountsComplete);
    // Net result: income summaries and every account from revenue on.
    EXPECT_EQ(d.NetResultTotal, Money::fromCents(100000 - 60000 - 880000 + 500000 + 220000 - 5000 + 12000 + 60000));
    EXPECT_EQ(d.IncomeSummaryTotal, Money::fromCents(40000));
    // Cash received from sales, paid for equipment (by the account on the other side).
    EXPECT_EQ(d.CashInByAccount[15], Money::fromCents(600000));
    EXPECT_EQ(d.CashOutByAccount[5], Money::fromCents(250000));

    // Books with no accounts leave the cost class's bounds at zero rather than failing.
    StatementBooks empty;
    const StatementData none = CollectBalances(empty.c, false);
    EXPECT_EQ(none.ClassBounds[ClassCost][1], 0);
    EXPECT_EQ(none.ClassBounds[ClassCost][2], 0);
}

TEST(StatementRules, MonthActivityComparesMonthAndYear)
{
    auto b = serviceCompany();
    // MonthActivity is indexed by account and counts only lines whose month and year both match
    // the run date.
    const StatementData d = CollectBalances(b->c, false);
    // Utilities: 150.25 in March 2024; the 10.00 of March 2023 is not this month.
    EXPECT_EQ(d.MonthActivity[12], Money::fromCents(15025));
    EXPECT_EQ(d.MonthActivity[1], Money()); // cash is class 1
    // Fees: 2000 + 200 + 700 in March; February's 1500 is not.
    EXPECT_EQ(d.MonthActivity[10], Money::fromCents(-290000));
}

TEST(StatementRules, CashOfAnEntryCountsOnceAndNotForOpeningEntries)
{
    auto b = serviceCompany();
    const StatementData d = CollectBalances(b->c, true);
    // Fees: 1500 + 2000 + 200 (the entry with two cash lines counts its 200 once).
    EXPECT_EQ(d.CashInByAccount[10], Money::fromCents(370000));
    EXPECT_EQ(d.CashInByAccount[7], Money::fromCents(200000)); // the opening entry does not count
    // Cash paid out is keyed by the debited account: 480.00 for account 6 and 20.00 for account
    // 13.
    EXPECT_EQ(d.CashOutByAccount[6], Money::fromCents(48000));
    EXPECT_EQ(d.CashOutByAccount[13], Money::fromCents(2000));
    // With the cash-flow flag false, no cash amounts are collected, so the same account reads
    // zero.
    const StatementData withoutFlows = CollectBalances(b->c, false);
    EXPECT_EQ(withoutFlows.CashInByAccount[10], Money());
}

TEST(StatementRules, TitlesByOrganisationAndThePartnershipCode44)
{
    // For code 44, the organisation picks the title: owner's equity for the service company,
    // retained earnings for the corporation.
    EXPECT_EQ(build(serviceCompany(), 44).h->context.ReportTitle, u"Statement of Owner's Equity"_s);
    EXPECT_EQ(build(merchandisingCorporation(), 44).h->context.ReportTitle, u"Retained Earnings Statement"_s);
    // For the partnership, code 44 builds the budget report in mode 5 instead. It shows the same
    // -50.00 Supplies Expense difference as the code 45 report.
    auto partnership = build(partnershipWithBudgets(), 44);
    EXPECT_EQ(partnership.h->context.caption, u"Budget Report"_s);
    EXPECT_EQ(partnership.h->context.StatementMode, 5);
    EXPECT_EQ(cellOf(partnership.h->context, u"Supplies Expense"_s, 3).trimmed(), u"-50.00"_s);
}

TEST(StatementRules, TheCodeDecidesTheFamily)
{
    auto books = serviceCompany();
    ReportHarness h(*books->state);
    addStatementBuilders(h.registry);
    // A family of 5 left behind does not turn code 42 into an analysis, and a family of 0 does not
    // stop code 54 from being one.
    books->state->run.ReportFamily = 5; // left from an earlier analysis request
    ASSERT_EQ(h.request(42)->end, ReportEnd::Shown);
    EXPECT_EQ(h.context.ReportTitle, u"Income Statement"_s);
    books->state->run.ReportFamily = 0;
    ASSERT_EQ(h.request(54)->end, ReportEnd::Shown);
    EXPECT_EQ(h.context.ReportTitle, u"Balance Sheet Horizontal Analysis"_s);
}

TEST(StatementRules, IncomeStatementSectionsFollowCurrentTotals)
{
    // Type 3 with no current cost balance: no "Cost" section and no gross profit, even with a previous balance.
    auto partnership = partnershipWithBudgets();
    // Cost account 5100 has no current balance but 1,000.00 before closing. The sections follow
    // the current figure only.
    partnership->find(u"5100"_s).Balance = Money();
    partnership->find(u"5100"_s).PreClosingBalance = Money::fromCents(100000);
    const QStringList noCost = rowsOf(build(std::move(partnership), 42).h->context);
    EXPECT_FALSE(noCost.join(u'\n').contains(u"Gross Profit"_s));
    // Rows have five cells, so a bare section heading reads "Cost||||".
    EXPECT_FALSE(noCost.contains(u"Cost||||"_s));

    // A sole proprietorship with income tax: "Net Income from Operations" stands where a corporation has
    // "Net Income before Income Tax".
    auto service = serviceCompany();
    // Adds a 100.00 income tax expense paid from cash in the run month, giving the proprietorship
    // an income tax section.
    service->account(u"9100"_s, u"Income Tax Expense"_s);
    service->entryOf(JournalGeneral, u"20240331"_s, { { u"9100", 10000 }, { u"1100", -10000 } });
    const QStringList rows = rowsOf(build(std::move(service), 42).h->context);
    // filter matches anywhere in a row, so this counts every row carrying the label followed by
    // another cell.
    EXPECT_EQ(rows.filter(u"Net Income from Operations|"_s).size(), 2) << rows.join(u'\n').toStdString();
    // The income tax heading is accepted either as a bare row or with its label repeated in the
    // second cell.
    EXPECT_TRUE(rows.contains(u"Income Tax||||"_s) || rows.join(u'\n').contains(u"Income Tax|Income Tax"_s));
    EXPECT_TRUE(rows.filter(u"Net Income after Income Tax|"_s).size() == 1);

    // A loss prints negative in the equity section of the balance sheet.
    auto loss = serviceCompany();
    // A 5,000.00 expense charged to a liability turns the period into a loss. The expected
    // -1,580.25 means net income was 3,419.75 before this entry.
    loss->entryOf(JournalGeneral, u"20240331"_s, { { u"6100", 500000 }, { u"2100", -500000 } });
    const QStringList sheet = rowsOf(build(std::move(loss), 43).h->context);
    EXPECT_TRUE(sheet.contains(u"Net Income|-1580.25|"_s)) << sheet.join(u'\n').toStdString();
}

TEST(StatementRules, AnalysesNeedAClosing)
{
    // Each analysis code from 51 to 57 is refused the same way when the closing date is the blank
    // mask "  /  /  ".
    for (const int code : { 51, 52, 53, 54, 55, 56, 57 }) {
        SCOPED_TRACE(code);
        auto books = serviceCompany();
        books->c.ClosingDate = u"  /  /  "_s;
        const auto built = build(std::move(books), code);
        ASSERT_TRUE(built.result.has_value());
        // The build ends with Close and the refusal text instead of a shown report.
        EXPECT_EQ(built.result->end, ReportEnd::Close) << code;
        EXPECT_EQ(built.result->message,
            u"To perform analysis, data for two accounting periods must be present.  A period-end closing has "
            u"never been performed."_s);
    }
    // Code 51 passes with a closing and writes no rows.
    const auto built = build(serviceCompany(), 51);
    EXPECT_EQ(built.result->end, ReportEnd::Shown);
    EXPECT_TRUE(rowsOf(built.h->context).isEmpty());
    EXPECT_EQ(built.books->c.ClosingDate, u"12/31/23"_s); // an analysis never writes the closing date
}

TEST(StatementRules, EquityStatementExampleAndMissingCapital)
{
    // A worked equity statement. Capital starts at 8,000.00, 2,000.00 more is invested and
    // 1,500.00 is drawn. Sales of 5,000.00 less 2,000.00 of expenses make 3,000.00 net income, so
    // the end is 8,000 - 1,500 + 2,000 + 3,000 = 11,500.00.
    StatementBooks b;
    b.c.CompanyName = u"Example"_s;
    b.c.RunDate = u"12/31/24"_s;
    b.c.Setup.RequiredAccounts[RaCash] = u"1100"_s;
    b.c.Setup.RequiredAccounts[RaCapital] = u"3100"_s;
    b.c.Setup.RequiredAccounts[RaDrawing] = u"3200"_s;
    b.account(u"1100"_s, u"Cash"_s, 800000);
    b.account(u"3100"_s, u"J. Doe, Capital"_s, -800000);
    b.account(u"3200"_s, u"J. Doe, Drawing"_s);
    b.account(u"4100"_s, u"Sales"_s);
    b.account(u"6100"_s, u"Expenses"_s);
    b.entryOf(JournalGeneral, u"20241201"_s, { { u"1100", 200000 }, { u"3100", -200000 } });
    b.entryOf(JournalGeneral, u"20241202"_s, { { u"3200", 150000 }, { u"1100", -150000 } });
    b.entryOf(JournalGeneral, u"20241203"_s, { { u"1100", 500000 }, { u"4100", -500000 } });
    b.entryOf(JournalGeneral, u"20241204"_s, { { u"6100", 200000 }, { u"1100", -200000 } });
    ReportHarness h(*b.state);
    addStatementBuilders(h.registry);
    b.state->run.ReportFamily = 4;
    ASSERT_EQ(h.request(44)->end, ReportEnd::Shown);
    // Drawing is listed before the additional investment. The amounts and both rules sit in the
    // third cell: 44 dashes under the items and 20 equals signs under the ending capital.
    EXPECT_EQ(rowsOf(h.context),
        QStringList({ u"J. Doe, Capital (Beg. of Period)||8000.00||"_s, u"J. Doe, Drawing||-1500.00||"_s,
            u"Additional Investment||2000.00||"_s, u"Net Income||3000.00||"_s, u"||"_s + QString(44, u'-') + u"||"_s,
            u"J. Doe, Capital (End of Period)||11500.00||"_s, u"||"_s + QString(20, u'=') + u"||"_s }));

    // Pointing the capital account at 3999, which no account has, makes the next build on the same
    // harness end with Close and the message.
    b.c.Setup.RequiredAccounts[RaCapital] = u"3999"_s;
    const auto missing = h.request(44);
    EXPECT_EQ(missing->end, ReportEnd::Close);
    EXPECT_EQ(missing->message,
        u"Capital account missing or incorrectly specified in the Required Accounts section of the Customize "
        u"dialog."_s);
}

TEST(StatementRules, EquityBeginningZeroShowsZeroCents)
{
    // With no balance and no entries, the beginning capital prints as ".00" right-aligned in 12,
    // while a zero net income stays 12 blanks. No family is set here; the code alone picks the
    // statement.
    StatementBooks b;
    b.c.RunDate = u"12/31/24"_s;
    b.c.Setup.RequiredAccounts[RaCapital] = u"3100"_s;
    b.account(u"3100"_s, u"Capital"_s);
    ReportHarness h(*b.state);
    addStatementBuilders(h.registry);
    ASSERT_EQ(h.request(44)->end, ReportEnd::Shown);
    EXPECT_EQ(cellOf(h.context, u"Capital (Beg. of Period)"_s, 2), QString(9, u' ') + u".00"_s);
    EXPECT_EQ(cellOf(h.context, u"Net Income"_s, 2), QString(12, u' '));
}

// A net income of 2,500.00; receivables averaging 308.26 against sales of
// 2,500.00, a turnover of 8.11.
std::unique_ptr<StatementBooks> ratioExampleCompany()
{
    auto books = std::make_unique<StatementBooks>();
    StatementBooks& b = *books;
    b.c.RunDate = u"12/31/24"_s;
    b.c.Setup.RequiredAccounts[RaAccountsReceivable] = u"1200"_s;
    b.account(u"1100"_s, u"Cash"_s, 0, 0);
    b.account(u"1200"_s, u"Accounts Receivable"_s, 0, 0);
    b.account(u"3100"_s, u"Capital"_s);
    // The last argument gives Sales the 1,500.00 of credit that the ratio test reads as the
    // earlier revenue.
    b.account(u"4100"_s, u"Sales"_s, 0, -150000);
    b.account(u"6100"_s, u"Expenses"_s);
    // 2,500.00 of cash sales is both the net sales and the net income, since no expense is posted.
    b.entryOf(JournalGeneral, u"20241201"_s, { { u"1100", 250000 }, { u"4100", -250000 } });
    // Receivables of 308.26 in both the current and pre-closing balance average 308.26, so the
    // turnover is 2,500.00 / 308.26 = 8.11.
    b.find(u"1200"_s).Balance = Money::fromCents(30826);
    b.find(u"1200"_s).PreClosingBalance = Money::fromCents(30826);
    return books;
}

TEST(StatementRules, RatioFormsFromTheExamples)
{
    // Net income 2,500.00 over 1,000 shares at 30: $2.50 a share, 12.00 times.
    const auto built = build(ratioExampleCompany(), 56);
    const ReportTable& t = built.h->context;
    // Per-share figures print right-aligned in ten places behind a dollar sign. 2,500.00 / 1,000
    // shares is $2.50, and the price of 30 over 2.50 gives 12.00 times.
    EXPECT_EQ(cellOf(t, u"Earnings Per Share"_s, 2, 1), u"     $2.50"_s);
    EXPECT_EQ(cellOf(t, u"Price-Earnings Ratio"_s, 2, 1), u"     12.00 times"_s);
    EXPECT_EQ(cellOf(t, u"Accounts Receivable Turnover Ratio"_s, 2, 1), u"      8.11 times"_s);
    EXPECT_EQ(cellOf(t, u"Average Days for Payment"_s, 2, 1), u"        45 days"_s);
    // With no inventory or fixed assets, these lines print their units over a blank figure rather
    // than a zero.
    EXPECT_EQ(cellOf(t, u"Merchandise Inventory Turnover Ratio"_s, 2, 1), QString(10, u' ') + u" times"_s);
    EXPECT_EQ(cellOf(t, u"Average Number of Days Sales in Merch. Inv."_s, 2, 1), QString(9, u' ') + u"0 days"_s);
    EXPECT_EQ(cellOf(t, u"Fixed Assets to Long-Term Liabilities"_s, 2, 1), QString(10, u' ') + u'%');
    // Net income equals net sales here, so the rate is 100.00%. The assets average 1,558.26: (cash
    // 2,500.00 + receivables 308.26 now, plus receivables 308.26 alone before) / 2.
    EXPECT_EQ(cellOf(t, u"Rate Earned on Net Sales"_s, 2, 1), u"    100.00%"_s);
    // The previous revenue, not multiplied by 100: 1500.00 / average assets of 1558.26.
    EXPECT_EQ(cellOf(t, u"Ratio of Net Sales to Assets"_s, 2, 1), u"      0.96%"_s);
}

TEST(StatementRules, RatioRebuildReadsTheDialogAgain)
{
    // Builds with 500 shares, then 250. The two give different earnings per share only if the
    // second build reads the dialog's boxes again.
    auto built = build(serviceCompany(), 56, u"500"_s, u"10"_s);
    const QString before = cellOf(built.h->context, u"Earnings Per Share"_s, 2, 1);
    built.h->context.options.frmRatio.txtShares = u"250"_s;
    ASSERT_EQ(built.h->request(56)->end, ReportEnd::Shown);
    const QString after = cellOf(built.h->context, u"Earnings Per Share"_s, 2, 1);
    EXPECT_NE(before, after);
}

// The shares and the price as the report reads the ratio dialog's boxes,
// which is as the dialog's OK reads them: a number above 0, or none (what
// OK refuses), and then the per-share lines stay blank.
TEST(StatementRules, RatioBoxTextsReadAsTheDialogReadsThem)
{
    struct Row {
        const char16_t* text;
        std::optional<Money> value;
        const char16_t* earningsPerShare;
        const char16_t* priceEarnings;
    };
    // Blank per-share cells keep the dollar sign in the tenth place, and the price-earnings ratio
    // keeps its " times" suffix.
    const QString none = QString(9, u' ') + u'$';
    const QString noTimes = QString(10, u' ') + u" times"_s;
    // Price and shares are the same text. For 1000: $2.50 and 1000 / 2.50 = 400.00 times. For
    // 12.5: 2,500.00 / 12.5 = $200.00 and 12.5 / 200 = 0.0625, printed 0.06. Commas, stray
    // letters, empty text, zero, a value below a cent and negatives all read as none.
    const Row rows[] = {
        { u"1000", Money::fromUnits(1000), u"     $2.50", u"    400.00 times" },
        { u"12.5", Money::fromCents(1250), u"   $200.00", u"      0.06 times" },
        { u"1,000", std::nullopt, nullptr, nullptr },
        { u"1x.", std::nullopt, nullptr, nullptr },
        { u"", std::nullopt, nullptr, nullptr },
        { u"0", std::nullopt, nullptr, nullptr },
        { u"0.00001", std::nullopt, nullptr, nullptr },
        { u"-5", std::nullopt, nullptr, nullptr },
    };
    for (const Row& row : rows) {
        const QString text = QString::fromUtf16(row.text);
        const CaseTrace traced(text);
        EXPECT_EQ(ratioBoxValue(text), row.value);
        // The same text in both boxes.
        const auto built = build(ratioExampleCompany(), 56, text, text);
        const ReportTable& t = built.h->context;
        EXPECT_EQ(cellOf(t, u"Earnings Per Share"_s, 2, 1),
            row.earningsPerShare ? QString::fromUtf16(row.earningsPerShare) : none);
        // Equity per share is expected to print exactly like earnings per share in every row,
        // blanks included.
        EXPECT_EQ(cellOf(t, u"Equity Per Share"_s, 2, 1), cellOf(t, u"Earnings Per Share"_s, 2, 1));
        EXPECT_EQ(cellOf(t, u"Price-Earnings Ratio"_s, 2, 1),
            row.priceEarnings ? QString::fromUtf16(row.priceEarnings) : noTimes);
    }
}

TEST(StatementRules, CashFlowClassificationAtEveryBound)
{
    // Each account sits on a bound named in its label, and each gets 1.00 of cash from its own
    // entry. The sections then show on which side of every bound it falls.
    StatementBooks b;
    b.c.RunDate = u"12/31/24"_s;
    b.c.Setup.RequiredAccounts[RaCash] = u"1100"_s;
    b.account(u"1000"_s, u"At From of Assets"_s);
    b.account(u"1100"_s, u"Cash"_s);
    b.account(u"1499"_s, u"Below Long-Term Assets"_s);
    b.account(u"1500"_s, u"At From of Long-Term"_s);
    b.account(u"1999"_s, u"At To of Long-Term"_s);
    b.account(u"2000"_s, u"At From of Liabilities"_s);
    b.account(u"2500"_s, u"From of Long-Term Liab."_s);
    b.account(u"2999"_s, u"At To of Long-Term Liab."_s);
    b.account(u"3000"_s, u"At From of Capital"_s);
    b.account(u"3999"_s, u"At To of Capital"_s);
    b.account(u"4000"_s, u"At From of Revenue"_s);
    b.account(u"8999"_s, u"At To of Other Expense"_s);
    b.account(u"9100"_s, u"Income Tax"_s);
    for (const char16_t* n :
        { u"1000", u"1499", u"1500", u"1999", u"2000", u"2500", u"2999", u"3000", u"3999", u"4000", u"8999", u"9100" })
        b.entryOf(JournalGeneral, u"20241201"_s, { { u"1100", 100 }, { n, -100 } });
    const StatementData d = CollectBalances(b.c, true);
    // Indexes run from 1. Index 2 is the cash account 1100 itself and gets nothing; every other
    // account is credited 1.00.
    for (int i = 1; i <= b.c.AccountCount(); ++i)
        EXPECT_EQ(d.CashInByAccount[static_cast<size_t>(i)], i == 2 ? Money() : Money::fromCents(100)) << i;

    ReportHarness h(*b.state);
    addStatementBuilders(h.registry);
    b.state->run.ReportFamily = 5;
    ASSERT_EQ(h.request(57)->end, ReportEnd::Shown);
    // Which section lists each account.
    QString section;
    QMap<QString, QStringList> listed;
    // A section row sets the current heading. Each later row with a nonblank second cell other
    // than the dash rule is listed under that heading by its label.
    for (int r = 0; r < h.context.rowCount(); ++r) {
        if (h.context.rowTag(r) == RowTagSection)
            section = h.context.cellText(r, 0);
        else if (!h.context.cellText(r, 1).trimmed().isEmpty()
            && h.context.cellText(r, 1).trimmed() != QString(44, u'-'))
            listed[section] << h.context.cellText(r, 0).trimmed();
    }
    // Accounts below 1500, current liabilities at 2000, and revenue through 8999 are operating.
    // 1500 to 1999 is investing, and 2500 through 3999 is financing. Income tax 9100 is in none of
    // these three lists for the default organisation.
    EXPECT_EQ(listed[u"Cash Flows from Operating Activities"_s],
        QStringList({ u"At From of Assets"_s, u"Below Long-Term Assets"_s, u"At From of Liabilities"_s,
            u"At From of Revenue"_s, u"At To of Other Expense"_s }));
    EXPECT_EQ(listed[u"Cash Flows from Investing Activities"_s],
        QStringList({ u"At From of Long-Term"_s, u"At To of Long-Term"_s }));
    EXPECT_EQ(listed[u"Cash Flows from Financing Activities"_s],
        QStringList({ u"From of Long-Term Liab."_s, u"At To of Long-Term Liab."_s, u"At From of Capital"_s,
            u"At To of Capital"_s }));
    // A corporation's income tax is operating.
    b.c.Setup.OrganizationCode = Corporation;
    // Once the company is a corporation, its 1.00 of income tax prints, and all twelve 1.00
    // receipts make a net increase of 12.00.
    ASSERT_EQ(h.request(57)->end, ReportEnd::Shown);
    EXPECT_EQ(cellOf(h.context, u"Income Tax"_s, 1).trimmed(), u"1.00"_s);
    EXPECT_EQ(cellOf(h.context, u"Net Increase in Cash"_s, 2).trimmed(), u"12.00"_s);
}

TEST(StatementRules, BudgetLinesAndNetIncomeCaption)
{
    // Each line shows two figures, the second minus the first, and that difference as a percent of
    // the first. Supplies: 450.00 - 500.00 = -50.00, -10.00%. Net income: 850.00 - 2,500.00 =
    // -1,650.00, -66.00%.
    const auto built = build(partnershipWithBudgets(), 45);
    const QStringList rows = rowsOf(built.h->context);
    EXPECT_TRUE(rows.contains(u"Supplies Expense|500.00|450.00|-50.00|-10.00"_s)) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows.contains(u"Wages Expense|2000.00|2200.00|200.00|10.00"_s));
    EXPECT_TRUE(rows.contains(u"Gross Profit|5000.00|3500.00|-1500.00|-30.00"_s));
    // No other revenue, other expense or income tax: "Net Income" is the last line before the double rule.
    EXPECT_TRUE(rows.contains(u"Net Income|2500.00|850.00|-1650.00|-66.00"_s));
    EXPECT_TRUE(rows.last().startsWith(u"|===="_s));
}

} // namespace

namespace
{

// The equity statement's rows before the closing entries, after them, and
// after a further investment credited to capital.
struct EquityAcrossClosing {
    QStringList before, afterClosing, afterInvestment;
};

// Builds the equity statement three times on one harness. The builds come before the closing,
// after generating and posting the closing entries, and after an entry on the run date that debits
// cash 1100 and credits capital by investmentCents.
EquityAcrossClosing equityAcrossClosing(StatementBooks& b, const QString& capital, int64_t investmentCents)
{
    EquityAcrossClosing rows;
    ReportHarness h(*b.state);
    addStatementBuilders(h.registry);
    b.state->run.ReportFamily = 4;
    const auto statement = [&] {
        const auto result = h.request(44);
        EXPECT_EQ(result->end, ReportEnd::Shown);
        return rowsOf(h.context);
    };
    rows.before = statement();

    // closingRefusal must be empty for the closing to run; if it is not, its text is printed with
    // the failure.
    EXPECT_TRUE(closingRefusal(b.c).isEmpty()) << closingRefusal(b.c).toStdString();
    // The closing must yield a summary, and posting it must store it, before the second build.
    const PeriodEndResult closing = generateClosingEntries(b.c, b.state->run);
    EXPECT_TRUE(closing.ShowSummary);
    EXPECT_TRUE(postSummary(b.c, b.state->run, closing.Summary).Stored);
    rows.afterClosing = statement();

    // Turns the run date mm/dd/yy into the yyyymmdd form entryOf takes, with a 20 prefix: 12/31/24
    // gives 20241231.
    const QString date = u"20"_s + b.c.RunDate.mid(6, 2) + b.c.RunDate.left(2) + b.c.RunDate.mid(3, 2);
    // A local u16string holds the number, so the char16_t pointer handed to entryOf stays valid
    // for the call.
    const std::u16string number = capital.toStdU16String();
    b.entryOf(JournalGeneral, date, { { u"1100", investmentCents }, { number.c_str(), -investmentCents } });
    rows.afterInvestment = statement();
    return rows;
}

} // namespace

TEST(StatementRules, EquityStatementFootsAcrossTheClosingEntries)
{
    // The rule rows as rowsOf prints them, with 44 dashes or 20 equals signs in the third cell.
    const QString single = u"||"_s + QString(44, u'-') + u"||"_s;
    const QString doubled = u"||"_s + QString(20, u'=') + u"||"_s;

    // A proprietorship: capital 1,000.00, revenue 5,000.00, expense 2,000.00, drawing 500.00.
    StatementBooks p;
    // Capital 1,000.00, less 500.00 drawing, plus 3,000.00 net income (5,000 - 2,000) ends at
    // 3,500.00. The 300.00 invested after the closing raises the end to 3,800.00.
    p.c.RunDate = u"12/31/24"_s;
    p.c.Setup.OrganizationCode = SoleProprietorship;
    p.c.Setup.RequiredAccounts[RaCash] = u"1100"_s;
    p.c.Setup.RequiredAccounts[RaCapital] = u"3100"_s;
    p.c.Setup.RequiredAccounts[RaDrawing] = u"3200"_s;
    p.c.Setup.RequiredAccounts[RaIncomeSummary] = u"3300"_s;
    p.account(u"1100"_s, u"Cash"_s, 100000);
    p.account(u"3100"_s, u"A. Lane, Capital"_s, -100000);
    p.account(u"3200"_s, u"A. Lane, Drawing"_s);
    p.account(u"3300"_s, u"Income Summary"_s);
    p.account(u"4100"_s, u"Fees"_s);
    p.account(u"6100"_s, u"Expenses"_s);
    p.entryOf(JournalGeneral, u"20241205"_s, { { u"1100", 500000 }, { u"4100", -500000 } });
    p.entryOf(JournalGeneral, u"20241210"_s, { { u"6100", 200000 }, { u"1100", -200000 } });
    p.entryOf(JournalGeneral, u"20241215"_s, { { u"3200", 50000 }, { u"1100", -50000 } });
    const EquityAcrossClosing proprietor = equityAcrossClosing(p, u"3100"_s, 30000);
    EXPECT_EQ(proprietor.before,
        QStringList({ u"A. Lane, Capital (Beg. of Period)||1000.00||"_s, u"A. Lane, Drawing||-500.00||"_s,
            u"Net Income||3000.00||"_s, single, u"A. Lane, Capital (End of Period)||3500.00||"_s, doubled }));
    // Posting the closing entries must leave the statement exactly as it was.
    EXPECT_EQ(proprietor.afterClosing, proprietor.before);
    EXPECT_EQ(proprietor.afterInvestment,
        QStringList({ u"A. Lane, Capital (Beg. of Period)||1000.00||"_s, u"A. Lane, Drawing||-500.00||"_s,
            u"Additional Investment||300.00||"_s, u"Net Income||3000.00||"_s, single,
            u"A. Lane, Capital (End of Period)||3800.00||"_s, doubled }));

    // A corporation with an appropriation raised during the period.
    StatementBooks k;
    // Unappropriated: retained earnings of 3,000.00 - 600.00 dividends - 400.00 moved to the
    // appropriation + 4,500.00 net income (8,000 - 3,500) = 6,500.00. With 1,400.00 appropriated,
    // the end is 7,900.00. Capital stock 3100 appears on no line.
    k.c.RunDate = u"12/31/24"_s;
    k.c.Setup.OrganizationCode = Corporation;
    k.c.Setup.RequiredAccounts[RaCash] = u"1100"_s;
    k.c.Setup.RequiredAccounts[RaCapital] = u"3200"_s;
    k.c.Setup.RequiredAccounts[RaDrawing] = u"3400"_s;
    k.c.Setup.RequiredAccounts[RaIncomeSummary] = u"3500"_s;
    k.c.Setup.AppropriationAccounts[1] = u"3300"_s;
    k.account(u"1100"_s, u"Cash"_s, 900000);
    k.account(u"3100"_s, u"Capital Stock"_s, -500000);
    k.account(u"3200"_s, u"Retained Earnings"_s, -300000);
    k.account(u"3300"_s, u"Ret. Earn.-Approp. Plant"_s, -100000);
    k.account(u"3400"_s, u"Cash Dividends"_s);
    k.account(u"3500"_s, u"Income Summary"_s);
    k.account(u"4100"_s, u"Sales"_s);
    k.account(u"6100"_s, u"Expenses"_s);
    k.entryOf(JournalGeneral, u"20241205"_s, { { u"1100", 800000 }, { u"4100", -800000 } });
    k.entryOf(JournalGeneral, u"20241210"_s, { { u"6100", 350000 }, { u"1100", -350000 } });
    k.entryOf(JournalGeneral, u"20241215"_s, { { u"3400", 60000 }, { u"1100", -60000 } });
    k.entryOf(JournalGeneral, u"20241220"_s, { { u"3200", 40000 }, { u"3300", -40000 } });
    const EquityAcrossClosing corporation = equityAcrossClosing(k, u"3200"_s, 25000);
    EXPECT_EQ(corporation.before,
        QStringList({ u"Appropriated|Appropriated|||"_s, u"Ret. Earn.-Approp. Plant||1000.00||"_s,
            u"Ret. Earn.-Approp. Plant (Additional)||400.00||"_s, single,
            u"Retained Earnings Appropriated||1400.00||"_s, u"Unappropriated|Unappropriated|||"_s,
            u"Retained Earnings (Beg. of Period)||3000.00||"_s, u"Cash Dividends||-600.00||"_s,
            u"Transfer Ret. Earn.-Approp. Plant||-400.00||"_s, u"Net Income||4500.00||"_s, single,
            u"Retained Earnings Unappropriated||6500.00||"_s, single, u"Retained Earnings (End of Period)||7900.00||"_s,
            doubled }))
        << corporation.before.join(u'\n').toStdString();
    EXPECT_EQ(corporation.afterClosing, corporation.before);
    QStringList invested = corporation.before;
    // The rows after investing 250.00 are the first rows with the investment placed before net
    // income and both totals 250.00 higher.
    invested.insert(invested.indexOf(u"Net Income||4500.00||"_s), u"Additional Investment||250.00||"_s);
    invested.replace(invested.indexOf(u"Retained Earnings Unappropriated||6500.00||"_s),
        u"Retained Earnings Unappropriated||6750.00||"_s);
    invested.replace(invested.indexOf(u"Retained Earnings (End of Period)||7900.00||"_s),
        u"Retained Earnings (End of Period)||8150.00||"_s);
    EXPECT_EQ(corporation.afterInvestment, invested) << corporation.afterInvestment.join(u'\n').toStdString();
}
