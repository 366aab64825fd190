// The journal grid as data: each journal's columns from its definition, the
// posted entries laid into rows, their colours and locks, the next entry's row.
#include "JournalTestCompany.h"
#include "journal/JournalGrid.h"
#include "journal/JournalPages.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace corvana;
using namespace corvana::testing;

namespace
{

// The same fixture as the editing tests, with dr and cr as shorthand for debit and credit lines.
// The helpers read columns 1 to columnCount, because layout and sheet columns are counted from 1.
struct GridFixture : ::testing::Test {
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;

    void company(CompanyKind kind) { makeCompany(c, run, kind); }
    int store(int code, const QString& date, const QString& reference, QList<EntryLineInput> lines)
    {
        const int number = storeEntry(c, run, code, date, reference, std::move(lines));
        EXPECT_GT(number, 0);
        return number;
    }
    static EntryLineInput dr(const QString& account, int64_t units, const QString& name = {})
    {
        return debitLine(account, units, name);
    }
    static EntryLineInput cr(const QString& account, int64_t units, const QString& name = {})
    {
        return creditLine(account, units, name);
    }
    static QStringList headings(const JournalLayout& L)
    {
        QStringList out;
        for (int col = 1; col <= L.columnCount; ++col)
            out.append(L.headingText(col));
        return out;
    }
    static QList<double> widths(const JournalLayout& L)
    {
        QList<double> out;
        for (int col = 1; col <= L.columnCount; ++col)
            out.append(L.columns[col].width);
        return out;
    }
    // Returns one sheet row's texts across every layout column, including columns that are counted
    // but not shown.
    static QStringList row(const JournalGrid& g, int r)
    {
        QStringList out;
        for (int col = 1; col <= g.layout.columnCount; ++col)
            out.append(g.sheet.text(col, r));
        return out;
    }
};

// Special journals run Date, Refer., then on the cash journals the general Acct. No., Debit and
// Credit columns, then special columns, total and party. Only the general journal here has a
// horizontal scroll bar, and that costs one visible row: 10 against 11.
TEST_F(GridFixture, EachJournalOfAMerchandisingCompanyIsLaidOutFromItsDefinition)
{
    company(CompanyKind::Merchandising);
    struct Expected {
        int journal;
        int columns;
        QStringList headings;
        QList<double> widths;
        bool scroll;
    };
    const QList<Expected> table = {
        { GeneralIndex, 6, { u"Date"_s, u"Refer."_s, u"Account"_s, u"Debit"_s, u"Credit"_s, u"Vendor/Customer"_s },
            { 8, 8, 25, 11, 11, 27 }, true },
        { PurchasesIndex, 5, { u"Date"_s, u"Refer."_s, u"Purch.\nDebit"_s, u"A.P.\nCredit"_s, u"Vendor"_s },
            { 8, 7, 8, 8, 22 }, false },
        { CashPaymentsIndex, 8,
            { u"Date"_s, u"Refer."_s, u"Acct.\nNo."_s, u"Debit"_s, u"Credit"_s, u"A.P.\nDebit"_s, u"Cash\nCredit"_s,
                u"Vendor"_s },
            { 8, 7, 6, 8, 8, 8, 8, 22 }, false },
        { SalesIndex, 6,
            { u"Date"_s, u"Refer."_s, u"Sales\nCredit"_s, u"Sales Tax\nCredit"_s, u"A.R.\nDebit"_s, u"Customer"_s },
            { 8, 7, 8, 8, 8, 22 }, false },
        { CashReceiptsIndex, 8,
            { u"Date"_s, u"Refer."_s, u"Acct.\nNo."_s, u"Debit"_s, u"Credit"_s, u"A.R.\nCredit"_s, u"Cash\nDebit"_s,
                u"Customer"_s },
            { 8, 7, 6, 8, 8, 8, 8, 22 }, false },
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.journal);
        const JournalLayout L = journalLayout(c, e.journal);
        EXPECT_EQ(L.columnCount, e.columns);
        EXPECT_EQ(headings(L), e.headings);
        EXPECT_EQ(widths(L), e.widths);
        EXPECT_EQ(L.horizontalScrollBar, e.scroll);
        EXPECT_EQ(L.visibleRows, e.scroll ? 10 : 11);
        EXPECT_TRUE(L.partyShown);
    }
    // Special column k stands one column further right on the general journal.
    c.Setup.SpecialJournals[GeneralIndex].Columns.setCount(1);
    c.Setup.SpecialJournals[GeneralIndex].Columns[1] = { u"Sales"_s, u"Credit"_s, u"4100"_s, -1 };
    const JournalLayout g = journalLayout(c, GeneralIndex);
    EXPECT_EQ(g.specialColumn(1), 6);
    EXPECT_EQ(g.partyColumn(), 7);
    EXPECT_EQ(g.columns[4].width, 8);
    EXPECT_EQ(g.columns[7].width, 16);
    EXPECT_EQ(journalLayout(c, SalesIndex).specialColumn(2), 4);
    EXPECT_EQ(journalLayout(c, CashPaymentsIndex).specialColumn(1), 6);
}

// With no customers, sales and cash receipts hide the party column but still count it: 8 columns,
// 7 shown, an empty heading for column 8. The general journal hides its party column only once
// vendors are gone too.
TEST_F(GridFixture, WithoutPartiesThePartyColumnIsCountedButNotShown)
{
    company(CompanyKind::Service);
    c.Customers.clear();
    EXPECT_FALSE(journalLayout(c, SalesIndex).partyShown);
    EXPECT_FALSE(journalLayout(c, CashReceiptsIndex).partyShown);
    EXPECT_TRUE(journalLayout(c, GeneralIndex).partyShown);
    const JournalLayout receipts = journalLayout(c, CashReceiptsIndex);
    EXPECT_EQ(receipts.columnCount, 8);
    EXPECT_EQ(receipts.shownColumns(), 7);
    EXPECT_EQ(receipts.headingText(8), QString());
    c.Vendors.clear();
    EXPECT_FALSE(journalLayout(c, GeneralIndex).partyShown);
    // Many special columns bring the horizontal scroll bar and ten rows.
    SpecialJournal& sales = c.Setup.SpecialJournals[SalesIndex];
    sales.Columns.setCount(4);
    // Four special columns, or two plus the general columns, are wide enough to bring the scroll
    // bar.
    EXPECT_TRUE(journalLayout(c, SalesIndex).horizontalScrollBar);
    sales.Columns.setCount(2);
    sales.IncludeGeneralColumns = Yes;
    EXPECT_TRUE(journalLayout(c, SalesIndex).horizontalScrollBar);
}

// With nothing posted, row 1 is the new entry, yellow, with a proposed date and an empty
// reference. The sheet is padded to ten rows, all carrying the new entry's number 1, while row 0
// gives 0.
TEST_F(GridFixture, AnEmptyJournalShowsTheProposedDateAndReferenceOnAYellowRow)
{
    company(CompanyKind::Service);
    const JournalGrid g = buildJournalGrid(c, run, CashPaymentsIndex);
    EXPECT_EQ(g.postedRowCount, 0);
    EXPECT_EQ(g.sheet.rowCount(), 10);
    EXPECT_EQ(g.sheet.text(1, 1), u"06/01/08"_s);
    EXPECT_EQ(g.sheet.text(2, 1), QString());
    EXPECT_EQ(g.newEntryNumber, 1);
    EXPECT_EQ(g.rowColours[1], JournalRowColour::NewEntry);
    EXPECT_EQ(g.rowColours[2], JournalRowColour::Default);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(g.sheet.entryNumber(r), 1);
    EXPECT_EQ(g.sheet.entryNumber(0), 0);
}

// The entries are numbered 1 to 5 in storing order. The cash payments grid shows 2, 4 and 5. C101
// takes two rows for its two general lines, with the 100 payable in A.P. Debit and the 160 cash in
// the total column; C102 and C103 take a row each, so 4 posted rows.
TEST_F(GridFixture, PostedEntriesAreLaidIntoTheirJournalsColumns)
{
    company(CompanyKind::Merchandising);
    store(JournalOpeningBalance, u"06/01/08"_s, u"OB"_s, { dr(u"1100"_s, 900), cr(u"3100"_s, 900) });
    store(JournalCashPayments, u"06/02/08"_s, u"C101"_s,
        { dr(u"2100"_s, 100, u"Ace Supply"_s), dr(u"6200"_s, 50), dr(u"6100"_s, 10), cr(u"1100"_s, 160) });
    store(JournalGeneral, u"06/03/08"_s, u"M1"_s, { dr(u"6100"_s, 0), cr(u"1100"_s, 0) });
    store(JournalCashPayments, u"06/04/08"_s, u"C102"_s, { dr(u"6100"_s, 20), cr(u"1100"_s, 20) });
    store(JournalCashPayments, u"06/05/08"_s, u"C103"_s, { dr(u"6200"_s, 30), cr(u"1100"_s, 30) });

    // Cash payments: the total on the entry's first row, a general line a row.
    const JournalGrid p = buildJournalGrid(c, run, CashPaymentsIndex);
    EXPECT_EQ(p.postedRowCount, 4);
    EXPECT_EQ(row(p, 1),
        (QStringList {
            u"06/02/08"_s, u"C101"_s, u"6200"_s, u"50.00"_s, QString(), u"100.00"_s, u"160.00"_s, u"Ace Supply"_s }));
    EXPECT_EQ(row(p, 2),
        (QStringList { QString(), QString(), u"6100"_s, u"10.00"_s, QString(), QString(), QString(), QString() }));
    // Continuation rows lock their date and reference cells; an entry's first row leaves them
    // editable.
    EXPECT_TRUE(p.sheet.isLocked(1, 2) && p.sheet.isLocked(2, 2));
    EXPECT_FALSE(p.sheet.isLocked(1, 1) || p.sheet.isLocked(2, 1));
    EXPECT_EQ(p.sheet.entryNumber(1), 2);
    EXPECT_EQ(p.sheet.entryNumber(2), 2);
    EXPECT_EQ(p.sheet.entryNumber(3), 4);
    // First, third ... posted entries light cyan; the next entry's row yellow.
    EXPECT_EQ(p.rowColours[1], JournalRowColour::PostedEntry);
    EXPECT_EQ(p.rowColours[2], JournalRowColour::PostedEntry);
    EXPECT_EQ(p.rowColours[3], JournalRowColour::Default);
    EXPECT_EQ(p.rowColours[4], JournalRowColour::PostedEntry);
    EXPECT_EQ(p.rowColours[5], JournalRowColour::NewEntry);
    // The new row copies the last entry's date, and the next reference follows C103. The sheet
    // holds 14 rows: 4 posted plus 10.
    EXPECT_EQ(p.sheet.text(1, 5), u"06/05/08"_s);
    EXPECT_EQ(p.sheet.text(2, 5), u"C104"_s);
    EXPECT_EQ(p.newEntryNumber, 6);
    EXPECT_EQ(p.sheet.rowCount(), 14);

    // General: opening-balance and general entries; a credit line is indented
    // and a zero line goes to the credit column.
    const JournalGrid g = buildJournalGrid(c, run, GeneralIndex);
    EXPECT_EQ(g.postedRowCount, 4);
    // A debit account cell is the number, one blank and the title padded to 25 characters. A
    // credit is indented with four blanks instead.
    EXPECT_EQ(g.sheet.text(3, 1), u"1100 Cash                     "_s);
    EXPECT_EQ(g.sheet.text(4, 1), u"900.00"_s);
    EXPECT_EQ(g.sheet.text(3, 2), u"3100    Capital                  "_s);
    EXPECT_EQ(g.sheet.text(5, 2), u"900.00"_s);
    // Row 3 is M1's zero debit on 6100, shown as 0.00 in the credit column with the debit cell
    // empty.
    EXPECT_EQ(g.sheet.text(5, 3), u"0.00"_s);
    EXPECT_EQ(g.sheet.text(4, 3), QString());
    EXPECT_EQ(g.sheet.text(2, 5), u"M2"_s);
}

// A third special column on 4100 with Side 1 takes debits. The entry's 100 credit then goes to
// column 1, its 20 debit to column 3, and the 80 receivable to the total.
TEST_F(GridFixture, ColumnsOfOneAccountAreToldApartBySideAndAClashGoesToAContinuationRow)
{
    company(CompanyKind::Merchandising);
    SpecialJournal& sales = c.Setup.SpecialJournals[SalesIndex];
    // A debit and a credit column on one account.
    sales.Columns.setCount(3);
    sales.Columns[3] = { u"Sales"_s, u"Debit"_s, u"4100"_s, 1 };
    store(JournalSales, u"06/02/08"_s, u"S1"_s,
        { dr(u"1200"_s, 80, u"Carla Diaz"_s), cr(u"4100"_s, 100), dr(u"4100"_s, 20) });
    JournalGrid g = buildJournalGrid(c, run, SalesIndex);
    EXPECT_EQ(g.sheet.text(g.layout.specialColumn(1), 1), u"100.00"_s);
    EXPECT_EQ(g.sheet.text(g.layout.specialColumn(3), 1), u"20.00"_s);
    EXPECT_EQ(g.sheet.text(g.layout.totalColumn(), 1), u"80.00"_s);
    EXPECT_EQ(g.sheet.text(g.layout.partyColumn(), 1), u"Carla Diaz"_s);

    // Distinct accounts: a line against its column's side shows there as a
    // negative figure; two lines on one cell take a continuation row.
    sales.Columns.setCount(2);
    store(JournalSales, u"06/03/08"_s, u"Adj.S2"_s,
        { dr(u"1200"_s, 30), cr(u"4100"_s, 20), cr(u"4100"_s, 15), dr(u"2150"_s, 5) });
    g = buildJournalGrid(c, run, SalesIndex);
    const int sales1 = g.layout.specialColumn(1);
    EXPECT_EQ(g.postedRowCount, 4);
    EXPECT_EQ(g.sheet.text(sales1, 1), u"100.00"_s);
    EXPECT_EQ(g.sheet.text(sales1, 2), u"-20.00"_s);
    EXPECT_EQ(g.sheet.text(sales1, 3), u"20.00"_s);
    EXPECT_EQ(g.sheet.text(sales1, 4), u"15.00"_s);
    EXPECT_EQ(g.sheet.text(g.layout.specialColumn(2), 4), u"-5.00"_s);
    EXPECT_EQ(g.sheet.text(g.layout.totalColumn(), 3), u"30.00"_s);
    EXPECT_TRUE(g.sheet.isLocked(1, 4) && g.sheet.isLocked(2, 4));
    EXPECT_EQ(g.sheet.entryNumber(4), g.sheet.entryNumber(3));
    EXPECT_EQ(g.rowColours[4], JournalRowColour::Default);
    EXPECT_FALSE(g.generalColumnsTurnedOn);

    // A line that fits no column gives the journal its general columns for good.
    store(JournalSales, u"06/04/08"_s, u"S3"_s, { dr(u"6100"_s, 10), cr(u"4100"_s, 10) });
    g = buildJournalGrid(c, run, SalesIndex);
    EXPECT_TRUE(g.generalColumnsTurnedOn);
    EXPECT_EQ(sales.IncludeGeneralColumns, Yes);
    EXPECT_EQ(g.layout.columnCount, 9);
    EXPECT_EQ(g.sheet.text(3, 5), u"6100"_s);
    EXPECT_EQ(g.sheet.text(4, 5), u"10.00"_s);
}

// updateTotalColumn writes the entry's sum into its first row's total cell and returns that cell:
// 100 + 6 gives 106.00. Clearing both amounts and updating from row 3 still empties row 1's total.
// On the general journal it returns an empty cell.
TEST_F(GridFixture, TheTotalCellBalancesTheEntryInItsOwnSense)
{
    company(CompanyKind::Merchandising);
    KeyedEntry sales(c, run, SalesIndex);
    sales.special(1, 1, u"100"_s).special(2, 1, u"6"_s);
    const GridCell cell = updateTotalColumn(c, sales.layout(), sales.input.sheet, 1);
    EXPECT_EQ(cell, (GridCell { sales.layout().totalColumn(), 1 }));
    EXPECT_EQ(sales.input.sheet.text(cell.column, 1), u"106.00"_s);
    sales.special(1, 1, QString()).special(2, 1, QString());
    updateTotalColumn(c, sales.layout(), sales.input.sheet, 3);
    EXPECT_EQ(sales.input.sheet.text(cell.column, 1), QString());
    // Cash payments: the general debit and the A.P. debit make the cash credit.
    KeyedEntry payment(c, run, CashPaymentsIndex);
    // The general line is keyed on row 1 with a debit of 40; the A.P. Debit special column gets
    // 60. The cash credit total is their sum, 100.
    payment.general(1, u"6200"_s, u"40"_s, QString()).special(2, 1, u"60"_s);
    updateTotalColumn(c, payment.layout(), payment.input.sheet, 2);
    EXPECT_EQ(payment.input.sheet.text(payment.layout().totalColumn(), 1), u"100.00"_s);
    EXPECT_EQ(updateTotalColumn(c, journalLayout(c, GeneralIndex), payment.input.sheet, 1), GridCell {});
}

} // namespace

namespace
{

// Captions carry Qt mnemonic ampersands. Under a voucher company the purchases page is "&Voucher",
// and switching the accounting system code back renames it.
TEST_F(GridFixture, PagesTakeTheirCaptionsStatesAndHelpTopics)
{
    company(CompanyKind::Voucher);
    EXPECT_EQ(journalPageCaption(c, PurchasesIndex), u"&Voucher"_s);
    c.Setup.AccountingSystemCode = StandardFiscal;
    EXPECT_EQ(journalPageCaption(c, PurchasesIndex), u"P&urchases"_s);
    EXPECT_EQ(journalPageCaption(c, CashReceiptsIndex), u"Cash Rece&ipts"_s);

    // A negative JournalUnavailable entry disables its page. A negative GeneralJournalOnly hides
    // the other journals, except that a disabled page stays Disabled, while the general journal
    // stays Normal.
    run.JournalUnavailable[SalesIndex] = -1;
    EXPECT_EQ(journalPageState(c, run, SalesIndex), JournalPageState::Disabled);
    EXPECT_EQ(journalPageState(c, run, CashPaymentsIndex), JournalPageState::Normal);
    c.GeneralJournalOnly = -1;
    EXPECT_EQ(journalPageState(c, run, CashPaymentsIndex), JournalPageState::Hidden);
    EXPECT_EQ(journalPageState(c, run, SalesIndex), JournalPageState::Disabled);
    EXPECT_EQ(journalPageState(c, run, GeneralIndex), JournalPageState::Normal);

    // Help topics are fixed numbers chosen by page index.
    EXPECT_EQ(journalHelpButtonContext(4), 550);
    EXPECT_EQ(journalPageHelpContext(3), 530);
    EXPECT_EQ(journalPageHelpContext(4), 540);
}

// A sound setup passes without a rebuild. A sales offset account that differs from the receivable
// account is repaired by rebuilding the default journals, restoring 1200.
TEST_F(GridFixture, SetupCheckRebuildsTheDefaultJournalsOnceBeforeRefusing)
{
    company(CompanyKind::Merchandising);
    EXPECT_FALSE(needsDefaultJournals(c));
    EXPECT_TRUE(checkJournalSetup(c, run));
    // A lost total account is put back by the default journals.
    c.Setup.SpecialJournals[SalesIndex].OffsetAccount = u"1299"_s;
    EXPECT_TRUE(checkJournalSetup(c, run));
    EXPECT_EQ(c.Setup.SpecialJournals[SalesIndex].OffsetAccount, u"1200"_s);
    // No receivable account in the chart: the problem stays.
    c.Setup.RequiredAccounts[RaAccountsReceivable] = u"1250"_s;
    c.Setup.SpecialJournals[SalesIndex].OffsetAccount = u"1299"_s;
    EXPECT_FALSE(checkJournalSetup(c, run));

    // An empty purchases offset needs a rebuild only while a payable account is required. A
    // general journal without general columns needs one as well.
    c.Setup.SpecialJournals[PurchasesIndex].OffsetAccount.clear();
    EXPECT_TRUE(needsDefaultJournals(c));
    c.Setup.RequiredAccounts[RaAccountsPayable].clear();
    EXPECT_FALSE(needsDefaultJournals(c));
    c.Setup.SpecialJournals[GeneralIndex].IncludeGeneralColumns = 0;
    EXPECT_TRUE(needsDefaultJournals(c));
}

} // namespace
