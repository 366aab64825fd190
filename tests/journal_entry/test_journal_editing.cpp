// The journal window's editing rules and figures as plain code: the proof
// figure, the total column, account numbers completed from numbers and
// titles, debit and credit kept exclusive, the accounts with a column of their
// own, the party list of a line, a posted entry's changed date, the Hints
// page, the Transaction Summary's rows and the document pick.
#include "JournalTestCompany.h"
#include "data/Lookups.h"
#include "journal/DocumentPick.h"
#include "journal/JournalEditing.h"
#include "journal/TransactionSummary.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

// Each test gets a fresh AppState, and c and run are references into it. So state must stay
// declared before them: members are initialised in declaration order, and the references would
// otherwise bind to an object not yet built.
struct EditingFixture : ::testing::Test {
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;

    // Builds the chosen sample company into c and run. Every test calls it before anything else,
    // because layouts, grids and lookups all read that setup.
    void company(CompanyKind kind) { makeCompany(c, run, kind); }
    // A non-positive entry number fails the test without stopping it, and the number is still
    // returned. Callers can then form numbers such as entry + 1 that name no stored entry.
    int store(int code, const QString& date, const QString& reference, QList<EntryLineInput> lines)
    {
        const int number = storeEntry(c, run, code, date, reference, std::move(lines));
        EXPECT_GT(number, 0);
        return number;
    }
    // Adapts a sheet to the column-and-row callback that the editing functions read cells through.
    // The lambda holds the sheet by reference, so the reader must not outlive the sheet.
    static CellTextReader reader(const JournalSheet& sheet)
    {
        return [&sheet](int column, int row) { return sheet.text(column, row); };
    }
};

// The proof figure is debits minus credits over the posted rows plus the keyed rows, right-aligned
// in twelve characters, with zero shown as ".00". Here the posted debit is 500 and the credit 400,
// giving 100. A keyed credit of 100 makes it .00, a keyed debit of 25 gives 25.00, and that 25
// moved to credit gives -25.00.
TEST_F(EditingFixture, ProofCoversPostedAndKeyedRows)
{
    company(CompanyKind::Service);
    store(JournalGeneral, u"06/01/08"_s, u"G1"_s, { debitLine(u"6200"_s, 500), creditLine(u"1100"_s, 400) });
    JournalGrid g = buildJournalGrid(c, run, GeneralIndex);
    // The stored entry has one line per row, so two posted rows; keyed rows begin at posted + 1.
    const int posted = g.postedRowCount;
    ASSERT_EQ(posted, 2);
    JournalSheet& s = g.sheet;
    // The last argument is the cursor row, which the final block shows limits how far down the
    // keyed rows are read.
    auto proof = [&](int active) { return journalProofText(c, g.layout, reader(s), s.rowCount(), posted, active); };
    // The posted entry is out of balance by 100.
    EXPECT_EQ(proof(posted + 1), u"      100.00"_s);
    // On the general journal, column 4 is Debit and column 5 is Credit.
    s.setText(5, posted + 1, u"100.00"_s);
    EXPECT_EQ(proof(posted + 1), u".00"_s);
    s.setText(4, posted + 2, u"25"_s);
    EXPECT_EQ(proof(posted + 1), u"       25.00"_s);
    s.setText(4, posted + 2, QString());
    s.setText(5, posted + 2, u"25"_s);
    EXPECT_EQ(proof(posted + 1), u"      -25.00"_s);
    EXPECT_EQ(proof(posted + 1).size(), 12);
    // Rows past posted + 10 count only once the cursor is below them.
    s.resize(s.columnCount(), posted + 14);
    s.setText(5, posted + 2, QString());
    s.setText(4, posted + 12, u"7"_s);
    // With the cursor at posted + 1, the 7 eleven rows further down is left out, so the figure is
    // .00. With the cursor on that row it counts and gives 7.00.
    EXPECT_EQ(proof(posted + 1), u".00"_s);
    EXPECT_EQ(proof(posted + 12), u"        7.00"_s);
}

// A special column on the general journal sits at column 6, after Debit and Credit. Its Side of -1
// makes its amounts count as credits, so 80 in the debit column balances 80 in it. Zero posted
// rows means only keyed row 1 is read.
TEST_F(EditingFixture, ProofCountsTheGeneralJournalsSpecialColumnsBySide)
{
    company(CompanyKind::Service);
    SpecialJournal& general = c.Setup.SpecialJournals[GeneralIndex];
    general.Columns.setCount(1);
    general.Columns[1].AccountNumber = u"1200"_s;
    general.Columns[1].Side = -1;
    const JournalGrid g = buildJournalGrid(c, run, GeneralIndex);
    JournalSheet s = g.sheet;
    ASSERT_EQ(g.layout.specialColumn(1), 6);
    s.setText(4, 1, u"80"_s);
    s.setText(6, 1, u"80"_s);
    EXPECT_EQ(journalProofText(c, g.layout, reader(s), s.rowCount(), 0, 1), u".00"_s);
}

// Both keyed rows carry the new entry's number, so the entry-number callback groups them into one
// entry. Their 200 and 50 add up into the total cell of the entry's first row, even when asked
// from the second row. With the amounts cleared the cell text is empty, not .00.
TEST_F(EditingFixture, TotalColumnBalancesTheEntryOnItsFirstRow)
{
    company(CompanyKind::Merchandising);
    const JournalGrid g = buildJournalGrid(c, run, SalesIndex);
    JournalSheet s = g.sheet;
    const JournalLayout& L = g.layout;
    const int first = g.postedRowCount + 1;
    auto total = [&](int row) {
        return totalColumnText(
            c, L, reader(s), [&s](int r) { return s.entryNumber(r); }, s.rowCount(), row);
    };
    // The sales journal: accounts receivable debit in the first special
    // column; the total column is the sales credit.
    s.setText(L.specialColumn(1), first, u"200"_s);
    s.setText(L.specialColumn(1), first + 1, u"50"_s);
    TotalCellText t = total(first + 1);
    EXPECT_EQ(t.cell, (GridCell { L.totalColumn(), first }));
    EXPECT_EQ(t.text, u"250.00"_s);
    s.setText(L.specialColumn(1), first, QString());
    s.setText(L.specialColumn(1), first + 1, QString());
    EXPECT_EQ(total(first).text, QString());
    // Nothing on the general journal.
    const JournalGrid general = buildJournalGrid(c, run, GeneralIndex);
    // The general journal has no total column, so the returned cell has column 0. A callback
    // giving entry 0 to every row and a row count of 5 are enough to show this.
    EXPECT_EQ(totalColumnText(
                  c, general.layout, reader(general.sheet), [](int) { return 0; }, 5, 1)
                  .cell.column,
        0);
}

// Amounts equal to zero, even with blanks around them, leave the cell empty; any other text is
// kept as typed.
TEST(ChangedCell, ZeroAmountEmptiesTheCell)
{
    EXPECT_EQ(changedCellText(u"0.00"_s), QString());
    EXPECT_EQ(changedCellText(u" 0.00 "_s), QString());
    EXPECT_EQ(changedCellText(u"0.01"_s), u"0.01"_s);
    EXPECT_EQ(changedCellText(u"K9"_s), u"K9"_s);
}

// One case for showAccount. keyed is the account cell's text, debit is the same line's debit cell,
// and leftColumn is the column the cursor leaves: 3 is Account and 4 is Debit on the general
// journal.
struct Completion {
    const char* keyed;
    const char* debit;
    int leftColumn;
    const char* number; // the account shown; empty: the cell stays as keyed
    bool indented; // a credit line: four blanks before the title
    const char* title;
};

// The shown cell is number, a gap, and the title padded to 25 characters. The gap is one blank
// when the line's debit cell holds an amount, and four blanks when it is empty. "rent" finds the
// added 6400 because an exact, case-blind title match beats 6200's title, which only begins with
// it.
TEST_F(EditingFixture, AccountCellCompletesFromNumberTitleAndTitlePrefix)
{
    company(CompanyKind::Service);
    addAccount(c, u"6300"_s, u"Repairs & Upkeep"_s);
    addAccount(c, u"6400"_s, u"Rent"_s);
    const JournalLayout L = journalLayout(c, GeneralIndex);
    const Completion cases[] = {
        { "6200", "75.00", 3, "6200", false, "Rent Expense" },
        { "6200", "", 3, "6200", true, "Rent Expense" },
        { "6200    Rent Expense", "", 4, "6200", true, "Rent Expense" },
        // A debit keyed since: the credit indentation goes.
        { "6200    Rent Expense", "5", 4, "6200", false, "Rent Expense" },
        // An exact title in any case wins over an earlier title beginning with it.
        { "rent", "", 3, "6400", true, "Rent" },
        { " rent expense ", "1", 3, "6200", false, "Rent Expense" },
        // The first title in chart order beginning with the letters.
        { "ad", "", 3, "6100", true, "Advertising Expense" },
        { "Repairs", "", 3, "6300", true, "Repairs & Upkeep" },
        // Titles are searched only when the account cell itself is left.
        { "rent", "", 4, "", false, "" },
        { "zz", "", 3, "", false, "" },
        { "9999", "", 3, "", false, "" },
        { "", "", 3, "", false, "" },
    };
    // An empty expected number means no account was resolved: account 0 and empty cell text, so
    // the keyed text is left alone.
    for (const Completion& k : cases) {
        const AccountShown shown
            = showAccount(c, L, QString::fromLatin1(k.keyed), QString::fromLatin1(k.debit), k.leftColumn);
        SCOPED_TRACE(k.keyed);
        const QString number = QString::fromLatin1(k.number);
        // The title is padded to 25 characters both inside cellText and in the separate title
        // field.
        const QString title = QString::fromLatin1(k.title).leftJustified(25);
        if (number.isEmpty()) {
            EXPECT_EQ(shown.account, 0);
            EXPECT_EQ(shown.cellText, QString());
            continue;
        }
        EXPECT_EQ(shown.account, FindAccount(c, number));
        // A debit amount gives a single blank after the number; an empty debit cell gives four.
        EXPECT_EQ(shown.cellText, number + (k.indented ? u"    "_s : u" "_s) + title);
        // The title field doubles each ampersand, so a Qt label shows it literally instead of
        // taking it as a mnemonic marker.
        EXPECT_EQ(shown.title, QString(title).replace(u"&"_s, u"&&"_s));
    }
    // A special journal keeps the number and names the title; no title search there.
    const JournalLayout sales = journalLayout(c, SalesIndex);
    const AccountShown shown = showAccount(c, sales, u"6200"_s, {}, 3);
    EXPECT_EQ(shown.cellText, u"6200"_s);
    EXPECT_EQ(shown.account, FindAccount(c, u"6200"_s));
    EXPECT_EQ(showAccount(c, sales, u"Rent"_s, {}, 3).account, 0);
}

// When both amounts are nonzero, the column not being left is emptied: leaving 4 empties 5, and
// leaving 5 empties 4. The result is 0 when only one side holds an amount, when the other side is
// "0", or when the column left is neither 4 nor 5.
TEST(AmountExclusivity, TheAmountKeyedLastStays)
{
    struct Case {
        const char* debit;
        const char* credit;
        int left;
        int emptied;
    };
    const Case cases[] = {
        { "10.00", "5.00", 4, 5 },
        { "10.00", "5.00", 5, 4 },
        { "10.00", "", 4, 0 },
        { "", "5.00", 5, 0 },
        { "10.00", "0", 5, 0 },
        { "10.00", "5.00", 3, 0 },
    };
    for (const Case& k : cases) {
        // Failures are labelled with the case's index in the table.
        SCOPED_TRACE(corvana::testing::caseNumber(cases, k));
        EXPECT_EQ(amountColumnToEmpty(QString::fromLatin1(k.debit), QString::fromLatin1(k.credit), k.left), k.emptied)
            << k.debit << " / " << k.credit << " left " << k.left;
    }
}

// True for a journal's special-column accounts and for its offset account, with surrounding blanks
// ignored. False for other accounts, empty text, and a number followed by more text.
TEST_F(EditingFixture, AccountsWithAColumnOfTheirOwn)
{
    company(CompanyKind::Merchandising);
    const SpecialJournal& sales = c.Setup.SpecialJournals[SalesIndex];
    ASSERT_GT(sales.ColumnCount(), 0);
    EXPECT_TRUE(accountHasOwnColumn(c, SalesIndex, sales.Columns[1].AccountNumber.trimmed()));
    EXPECT_TRUE(accountHasOwnColumn(c, SalesIndex, u" "_s + sales.OffsetAccount.trimmed() + u" "_s));
    EXPECT_FALSE(accountHasOwnColumn(c, SalesIndex, u"6200"_s));
    EXPECT_FALSE(accountHasOwnColumn(c, SalesIndex, QString()));
    // The general journal has no total column: its offset account is no special column.
    EXPECT_FALSE(accountHasOwnColumn(c, GeneralIndex, u"1100"_s));
    // A number followed by a title is not a bare number.
    EXPECT_FALSE(accountHasOwnColumn(c, SalesIndex, sales.Columns[1].AccountNumber.trimmed() + u" Cash"_s));
}

// The list follows the account on the line: payable 2100 gives vendors, with the cell opened and
// unlocked; receivable 1200 gives customers; cash gives none, closed and locked. The last argument
// reads a cell's text by column number, and none reports every cell empty.
TEST_F(EditingFixture, PartyCellFollowsTheLinesAccount)
{
    company(CompanyKind::Service);
    const JournalLayout general = journalLayout(c, GeneralIndex);
    auto none = [](int) { return QString(); };
    PartyCell p = partyCellOf(c, general, u"2100    Accounts Payable"_s, false, none);
    EXPECT_EQ(p.list, PartyList::Vendors);
    EXPECT_TRUE(p.opened);
    EXPECT_FALSE(p.locked);
    p = partyCellOf(c, general, u"1200"_s, true, none);
    EXPECT_EQ(p.list, PartyList::Customers);
    p = partyCellOf(c, general, u"1100 Cash"_s, false, none);
    EXPECT_EQ(p.list, PartyList::None);
    EXPECT_FALSE(p.opened);
    EXPECT_TRUE(p.locked);
    // Without parties on file nothing is locked.
    CompanyData bare = c;
    bare.Vendors.setCount(0);
    bare.Customers.setCount(0);
    p = partyCellOf(bare, general, u"2100"_s, false, none);
    EXPECT_EQ(p.list, PartyList::None);
    EXPECT_FALSE(p.locked);
    // Special journals offer their own parties.
    EXPECT_EQ(partyCellOf(c, journalLayout(c, CashPaymentsIndex), {}, true, none).list, PartyList::Vendors);
    EXPECT_EQ(partyCellOf(c, journalLayout(c, CashReceiptsIndex), {}, true, none).list, PartyList::Customers);

    // A general journal with a receivable special column: the column's amount decides.
    SpecialJournal& def = c.Setup.SpecialJournals[GeneralIndex];
    def.Columns.setCount(2);
    def.Columns[1].AccountNumber = u"2100"_s;
    def.Columns[2].AccountNumber = u"1200"_s;
    const JournalLayout withColumns = journalLayout(c, GeneralIndex);
    p = partyCellOf(c, withColumns, u"1100"_s, false, none);
    EXPECT_EQ(p.list, PartyList::Customers);
    auto payableAmount = [](int column) { return column == 6 ? u"40.00"_s : QString(); };
    EXPECT_EQ(partyCellOf(c, withColumns, u"1100"_s, true, payableAmount).list, PartyList::Vendors);
    EXPECT_EQ(partyCellOf(c, withColumns, u"1100"_s, false, payableAmount).list, PartyList::Customers);
}

// The first item is two blanks, an empty choice, and each name is padded to 35 characters; three
// items means two vendors. The index counts that empty item, so the first party is 1. Matching
// ignores case and trailing blanks, and returns -1 for an unknown or empty name.
TEST_F(EditingFixture, PartyListIsPaddedAndPreselectsTheName)
{
    company(CompanyKind::Service);
    const QStringList vendors = partyListItems(c, PartyList::Vendors);
    ASSERT_EQ(vendors.size(), 3);
    EXPECT_EQ(vendors[0], u"  "_s);
    EXPECT_EQ(vendors[2], u"Baker & Co."_s.leftJustified(35));
    EXPECT_EQ(partyListIndex(c, PartyList::Vendors, u"baker & co."_s), 2);
    EXPECT_EQ(partyListIndex(c, PartyList::Customers, u"Carla Diaz                         "_s), 1);
    EXPECT_EQ(partyListIndex(c, PartyList::Vendors, u"Nobody"_s), -1);
    EXPECT_EQ(partyListIndex(c, PartyList::Vendors, QString()), -1);
}

// Only month and day are compared, so a changed year alone is no change. A number with no stored
// entry reports false.
TEST_F(EditingFixture, ChangedDateComparesMonthAndDayOnly)
{
    company(CompanyKind::Service);
    const int entry
        = store(JournalGeneral, u"06/14/08"_s, u"G1"_s, { debitLine(u"6200"_s, 5), creditLine(u"1100"_s, 5) });
    EXPECT_FALSE(entryDateChanged(c, entry, u"06/14/08"_s));
    EXPECT_FALSE(entryDateChanged(c, entry, u"06/14/09"_s));
    EXPECT_TRUE(entryDateChanged(c, entry, u"06/15/08"_s));
    EXPECT_TRUE(entryDateChanged(c, entry, u"07/14/08"_s));
    EXPECT_FALSE(entryDateChanged(c, entry + 1, u"07/14/08"_s));
}

// The page name is trimmed and must be a bare file name ending in .htm or .html in any case. It is
// then joined to the temporary folder with its case kept. An empty name, a path part, another
// extension or trailing characters fall back to the home page in the program folder, as does an
// empty temporary folder.
TEST_F(EditingFixture, HintsOpenOnlyAPlainPageInTheTemporaryFolder)
{
    run.TempFolder = u"/tmp/corvana-x/"_s;
    run.ProgramFolder = u"/opt/corvana"_s;
    const QString home = u"/opt/corvana/qzhome.htm"_s;
    const std::pair<const char*, QString> cases[] = {
        { "prob6.htm", u"/tmp/corvana-x/prob6.htm"_s },
        { " Prob6.HTML ", u"/tmp/corvana-x/Prob6.HTML"_s },
        { "", home },
        { "../escape.htm", home },
        { "/etc/passwd", home },
        { "sub/page.htm", home },
        { "notes.txt", home },
        { "page.htm;rm", home },
    };
    for (const auto& [page, expected] : cases) {
        SCOPED_TRACE(page);
        c.InstructionPage = QString::fromLatin1(page);
        EXPECT_EQ(hintsPage(c, run), expected) << page;
    }
    run.TempFolder.clear();
    c.InstructionPage = u"prob6.htm"_s;
    EXPECT_EQ(hintsPage(c, run), home);
}

// Flattens each row to "title|debit|credit", prefixing heading rows with "*" and trimming titles,
// so a whole summary compares as one list.
QStringList summaryText(const QList<SummaryRow>& rows)
{
    QStringList out;
    for (const SummaryRow& r : rows)
        out.append((r.heading ? u"*"_s : QString()) + r.title.trimmed() + u'|' + r.debit + u'|' + r.credit);
    return out;
}

// The collected lines describe the sale already stored, so each previous balance backs them out of
// the current one. For 1200, the balance stands at 400 after both entries; less the 300 debit it
// is 100 before. The party gets its own block, built the same way.
TEST_F(EditingFixture, TransactionSummaryShowsLinesBalancesAndTheParty)
{
    company(CompanyKind::Service);
    store(JournalGeneral, u"06/01/08"_s, u"G1"_s,
        { debitLine(u"1200"_s, 100, u"Carla Diaz"_s), creditLine(u"4100"_s, 100) });
    // A sale of 300 to Carla Diaz, just stored.
    store(JournalSales, u"06/02/08"_s, u"S1"_s,
        { debitLine(u"1200"_s, 300, u"Carla Diaz"_s), creditLine(u"4100"_s, 300) });
    // Each collected line holds an account, a debit, a credit and a party; an empty Money is no
    // amount.
    const QList<CollectedLine> lines { { u"1200"_s, Money::fromUnits(300), Money(), u"Carla Diaz"_s },
        { u"4100"_s, Money(), Money::fromUnits(300), {} } };
    const TransactionSummary s = buildTransactionSummary(c, lines);
    EXPECT_EQ(summaryText(s.journal),
        (QStringList { u"Accounts Receivable|300.00|"_s, u"Fees Revenue||300.00"_s, u"|--------------|--------------"_s,
            u"Totals|300.00|300.00"_s }));
    EXPECT_EQ(summaryText(s.ledger),
        (QStringList { u"*1200-Accounts Receivable||"_s, u"Previous Balance|100.00|"_s, u"Journal Entry|300.00|"_s,
            u"New Balance|400.00|"_s, u"||"_s, u"*4100-Fees Revenue||"_s, u"Previous Balance||100.00"_s,
            u"Journal Entry||300.00"_s, u"New Balance||400.00"_s, u"||"_s, u"*Carla Diaz||"_s,
            u"Previous Balance|100.00|"_s, u"Journal Entry|300.00|"_s, u"New Balance|400.00|"_s, u"||"_s }));
}

// The ledger runs in blocks of five rows: heading, previous, entry, new, blank. 20 rows means four
// blocks, for 2100, 1100, 9999 and the party slot. The journal holds the three lines, a dashes row
// and a totals row. 2100 was credited 60 and is now zero, so its previous balance is a 60 credit
// and its new balance is blank.
TEST_F(EditingFixture, TransactionSummaryEdgeCases)
{
    company(CompanyKind::Service);
    // Balances zero before (no previous figure) and brought to zero (no new figure).
    store(JournalGeneral, u"06/01/08"_s, u"G1"_s,
        { debitLine(u"1400"_s, 60), creditLine(u"2100"_s, 60, u"Ace Supply"_s) });
    store(JournalGeneral, u"06/02/08"_s, u"G2"_s, { debitLine(u"2100"_s, 60, u"Nobody"_s), creditLine(u"1100"_s, 60) });
    const QList<CollectedLine> lines { { u"2100"_s, Money::fromUnits(60), Money(), u"Nobody"_s },
        { u"1100"_s, Money(), Money::fromUnits(60), {} }, { u"9999"_s, Money(), Money(), {} } };
    const TransactionSummary s = buildTransactionSummary(c, lines);
    ASSERT_EQ(s.journal.size(), 5);
    ASSERT_EQ(s.ledger.size(), 20);
    EXPECT_EQ(summaryText(s.ledger.mid(0, 4)),
        (QStringList { u"*2100-Accounts Payable||"_s, u"Previous Balance||60.00"_s, u"Journal Entry|60.00|"_s,
            u"New Balance||"_s }));
    EXPECT_EQ(summaryText(s.ledger.mid(5, 4)),
        (QStringList {
            u"*1100-Cash||"_s, u"Previous Balance||"_s, u"Journal Entry||60.00"_s, u"New Balance||60.00"_s }));
    // An account not in the chart: its number and no title, and no failure.
    EXPECT_EQ(s.journal[2].title, QString());
    // Row 10 heads the third block: the unknown account's number followed by the dash and nothing
    // else.
    EXPECT_EQ(s.ledger[10].title, u"9999-"_s);
    // A party that is neither customer nor vendor gets no block.
    EXPECT_EQ(summaryText(s.ledger.mid(15)), QStringList(5, u"||"_s));
}

TEST_F(EditingFixture, DocumentPickListsCaptionsAndPicks)
{
    company(CompanyKind::Merchandising);
    // Appends a document to the table and sets its customer for a sale or its vendor otherwise,
    // through a conditional that yields either field.
    auto add = [](DocumentTable& table, const QString& number, const QString& party, bool sale) {
        Document* d = table.append();
        d->Number = number;
        (sale ? d->Customer : d->Vendor) = party;
    };
    add(c.SalesInvoices, u"21"_s, u"Dunn Hardware"_s, true);
    add(c.SalesInvoices, u"17"_s, u"Carla Diaz"_s, true);
    add(c.PurchaseOrders, u"PO123456"_s, u"Ace Supply"_s, false);
    add(c.PurchaseOrders, u"PO1234"_s, u"Baker & Co."_s, false);
    add(c.PurchaseInvoices, u"1234567"_s, QString(), false);

    // Items keep the table's order, so 21 comes before 17. A sales invoice number is padded to
    // seven characters before the customer.
    EXPECT_EQ(
        documentPickItems(c, DocSalesInvoice), (QStringList { u"21     Dunn Hardware"_s, u"17     Carla Diaz"_s }));
    EXPECT_EQ(pickedDocumentIndex(c, DocSalesInvoice, u"17     Carla Diaz"_s), 1);
    // Numbers of 7 and 8 characters keep a blank and can be picked.
    const QStringList orders = documentPickItems(c, DocPurchaseOrder);
    // Purchase order items have a single blank between number and vendor, whatever the number's
    // length.
    EXPECT_EQ(orders, (QStringList { u"PO123456 Ace Supply"_s, u"PO1234 Baker & Co."_s }));
    EXPECT_EQ(pickedDocumentIndex(c, DocPurchaseOrder, orders[0]), 0);
    EXPECT_EQ(pickedDocumentIndex(c, DocPurchaseOrder, orders[1]), 1);
    // A document without a party is picked by its number alone.
    EXPECT_EQ(pickedDocumentIndex(c, DocPurchaseInvoice, documentPickItems(c, DocPurchaseInvoice).value(0)), 0);
    EXPECT_EQ(pickedDocumentIndex(c, DocPurchaseOrder, u"99 Nobody"_s), -1);
    EXPECT_EQ(pickedDocumentIndex(c, DocPurchaseOrder, QString()), -1);
    EXPECT_EQ(pickedDocumentIndex(c, 7, u"17"_s), -1);
    EXPECT_TRUE(documentPickItems(c, 7).isEmpty());

    EXPECT_EQ(documentPickCaption(c, DocSalesInvoice), u"Sales Invoice List"_s);
    EXPECT_EQ(documentPickCaption(c, DocPurchaseOrder), u"Select Purchase Order"_s);
    EXPECT_EQ(documentPickCaption(c, DocPurchaseInvoice), u"Purchase Invoice List"_s);
    EXPECT_EQ(documentPickCaption(c, 5), QString());
    // The accounting system code changes the purchase invoice caption. Each document kind has its
    // own fixed help context.
    c.Setup.AccountingSystemCode = 3;
    EXPECT_EQ(documentPickCaption(c, DocPurchaseInvoice), u"Voucher List"_s);
    EXPECT_EQ(documentPickHelpContext(DocSalesInvoice), 998);
    EXPECT_EQ(documentPickHelpContext(DocPurchaseOrder), 1250);
    EXPECT_EQ(documentPickHelpContext(DocPurchaseInvoice), 1260);
}

} // namespace
