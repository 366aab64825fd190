// The explorer's tree and the lists its node clicks answer: every node of a
// standard and of a voucher company compared with a checked-in text, and the
// edge cases one by one.
#include "ExplorerFixture.h"
#include "explorer/ExplorerModel.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/TextPrinting.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace corvana::testing
{
namespace
{

// Passed to every click as the separator argument.
const QString Separator = u"/"_s;

// Pairs a company with the tables and tree built from it when the Explorer is constructed. The
// company is held by reference and the tree is never rebuilt, so later changes to the company show
// in click() results but not in tree. Several tests below rely on this.
struct Explorer {
    const CompanyData& company;
    ExplorerTables tables = makeExplorerTables(company.Setup.AccountingSystemCode);
    // Must stay declared after tables, because its initialiser reads tables and members initialise
    // in declaration order.
    QList<ExplorerNode> tree = buildExplorerTree(company, tables);

    // Every click reads the company as it is at the moment of the call, together with the node
    // text and its parent's text.
    ExplorerList click(const QString& text, const QString& parent = QString()) const
    {
        return explorerNodeClick(company, tables, text, parent, Separator);
    }
    // Node texts in tree index order, not in display order.
    QStringList texts() const
    {
        QStringList out;
        for (const ExplorerNode& node : tree)
            out << node.text;
        return out;
    }
};

QStringList headings(const ExplorerList& list)
{
    QStringList out;
    for (const ExplorerColumn& column : list.columns)
        out << column.heading;
    return out;
}

// The tree as indented text, as it shows, and the answer to a click on every
// node of it, from the top down.
QString explore(const CompanyData& company)
{
    const Explorer ex { company };
    // Index 0 is the root; the tree stores parent indices, not child lists.
    QList<std::pair<int, int>> shown; // node and depth, as the tree shows them
    // A depth-first walk that records a node and then recurses into every node whose parent is
    // that node, in index order. It rescans the whole tree for each node. std::function lets the
    // lambda call itself.
    const std::function<void(int, int)> visit = [&](int node, int depth) {
        shown.append({ node, depth });
        for (qsizetype i = 0; i < ex.tree.size(); ++i) {
            if (ex.tree[i].parent == node)
                visit(static_cast<int>(i), depth + 1);
        }
    };
    visit(0, 0);
    QString out = u"tree\n"_s;
    for (const auto& [index, depth] : shown) {
        const ExplorerNode& node = ex.tree[index];
        // Indents two blanks per level plus two, so the root gets two blanks and the categories
        // four.
        out += QString(2 * depth + 2, u' ') + u'"' + node.text + u"\" key \""_s + node.key + u'"'
            + (node.expanded ? u" expanded"_s : QString()) + u'\n';
    }
    for (const auto& [index, depth] : shown) {
        const ExplorerNode& node = ex.tree[index];
        // The root has a negative parent, so it is clicked with an empty parent text.
        const QString parent = node.parent < 0 ? QString() : ex.tree[node.parent].text;
        out += u"\nclick \""_s + node.text + u"\" under \""_s + parent + u"\"\n"_s;
        out += explorerListText(ex.click(node.text, parent));
    }
    return out;
}

// Compares with the checked-in text; CORVANA_UPDATE_GOLDEN=1 writes it instead.
void expectGolden(const QString& name, const QString& actual)
{
    // EXPLORER_GOLDEN_DIR comes from the build as a string literal.
    const QString path = QStringLiteral(EXPLORER_GOLDEN_DIR) + u'/' + name;
    QFile file(path);
    // In update mode the file is rewritten and nothing is compared. ASSERT_TRUE returns from this
    // function on failure, which is why it returns void.
    if (qEnvironmentVariableIntValue("CORVANA_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(actual.toUtf8());
        return;
    }
    // A missing golden file fails the test and reports its path.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString expected = QString::fromUtf8(file.readAll());
    EXPECT_EQ(expected, actual) << "differs from " << path.toStdString();
}

TEST(ExplorerGolden, StandardCompany)
{
    expectGolden(u"standard.txt"_s, explore(explorerCompany(StandardMonthYear)->company));
}

TEST(ExplorerGolden, VoucherCompany)
{
    expectGolden(u"voucher.txt"_s, explore(explorerCompany(VoucherMonthYear)->company));
}

TEST(ExplorerTables, JournalNamesAndPurchaseInvoiceWordFollowTheAccountingSystem)
{
    // Systems 1 and 2 are standard and 3 and 4 are voucher; only the purchase-invoice word and
    // journal 4's name change between them.
    for (int system : { 1, 2, 3, 4 }) {
        SCOPED_TRACE(system);
        const ExplorerTables t = makeExplorerTables(system);
        const bool voucher = system > 2;
        EXPECT_EQ(t.PurchaseInvoiceWord, voucher ? u"Vouchers"_s : u"Purchase Invoices"_s);
        const QStringList names(t.JournalNames.begin(), t.JournalNames.end());
        // Entry 0 is empty, both 1 and 2 are General Journal, and both 5 and 8 are Cash Payments.
        EXPECT_EQ(names,
            (QStringList { QString(), u"General Journal"_s, u"General Journal"_s, u"Accounting Equation"_s,
                voucher ? u"Voucher"_s : u"Purchases"_s, u"Cash Payments"_s, u"Sales"_s, u"Cash Receipts"_s,
                u"Cash Payments"_s }));
    }
    const ExplorerTables t = makeExplorerTables(1);
    // A journal code outside the table prints as its number, while code 0 gives the empty first
    // entry.
    EXPECT_EQ(journalName(t, 9), u"9"_s);
    EXPECT_EQ(journalName(t, -1), u"-1"_s);
    EXPECT_EQ(journalName(t, 0), QString());
}

// explorerTreeWidth takes the window width, the designed window and tree widths, and the longest
// node's width. At 600, the window gains 25, so the tree grows from 185 to 210. The tree never
// shrinks below 185 and never grows past its longest node.
TEST(ExplorerTreeWidth, AWiderWindowWidensTheTreeUpToItsLongestNode)
{
    // A window designed 575 wide with a tree of 185.
    const struct {
        int window;
        int longest;
        int expected;
    } cases[] = {
        { 575, 300, 185 }, // the designed size: nothing changes
        { 400, 300, 185 }, // narrower: the list gives way
        { 600, 300, 210 }, // what the window gains goes to the tree first
        { 1200, 300, 300 }, // up to its longest node; the list takes the rest
        { 1200, 150, 185 }, // a tree whose nodes fit keeps its width
        { 575, 150, 185 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(explorerTreeWidth(c.window, 575, 185, c.longest), c.expected) << c.window << " " << c.longest;
}

// Leading blanks are dropped before padding, so " 5" and "5" give the same text. A text longer
// than the width keeps its last characters, so "1234567" in 6 gives "234567". Padding stops at
// twelve blanks, and a width of zero or less yields an empty text.
TEST(PackRight, RightJustifiesUpToTwelveAndKeepsTheLastCharacters)
{
    const struct {
        QString text;
        int width;
        QString expected;
    } cases[] = {
        { u" 5"_s, 6, u"     5"_s },
        { u"5"_s, 6, u"     5"_s },
        { u"-12"_s, 6, u"   -12"_s },
        { u"1234567"_s, 6, u"234567"_s },
        { u""_s, 3, u"   "_s },
        { u"ab"_s, 12, u"          ab"_s },
        { u"ab"_s, 20, u"            ab"_s }, // never wider than twelve blanks and the text
        { u"ab"_s, 0, u""_s },
        { u"ab"_s, -3, u""_s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString text = c.text;
        Pack_Right(text, c.width);
        EXPECT_EQ(text, c.expected) << c.text.toStdString() << " in " << c.width;
    }
}

TEST(ExplorerTree, NoCompanyHasTheRootAndSixCategories)
{
    // An empty company still gets the root and six category nodes, with only the root expanded.
    auto state = makeAppState();
    ClearAllData(state->company, state->run);
    const Explorer ex { state->company };
    EXPECT_EQ(ex.texts(),
        (QStringList { u"Accounting System"_s, u"Chart of Accounts"_s, u"Vendors"_s, u"Customers"_s, u"Fixed Assets"_s,
            u"Employees"_s, u"Inventory Items"_s }));
    EXPECT_TRUE(ex.tree[0].expanded);
    for (qsizetype i = 1; i < ex.tree.size(); ++i) {
        EXPECT_EQ(ex.tree[i].parent, 0);
        EXPECT_FALSE(ex.tree[i].expanded);
    }

    // The blanks inside each status text are part of the expected output and differ from category
    // to category.
    const struct {
        QString node;
        QString status;
        int columns;
    } categories[] = {
        { u"Chart of Accounts"_s, u"0 General Ledger Accounts     0 Journal Entries"_s, 7 },
        { u"Vendors"_s, u"0  Vendor Accounts       0  Journal Entries"_s, 3 },
        { u"Customers"_s, u"0  Customer Accounts       0  Journal Entries"_s, 3 },
        { u"Fixed Assets"_s, u"0  Assets"_s, 10 },
        { u"Employees"_s, u"0  Employees      0  Payroll Transactions"_s, 11 },
        { u"Inventory Items"_s,
            u"0  Inventory Items      0  Purchase Orders     0  Purchase Invoices    0  Sales Invoices"_s, 11 },
    };
    for (const auto& c : categories) {
        SCOPED_TRACE(c.node.toStdString());
        const ExplorerList list = ex.click(c.node, u"Accounting System"_s);
        EXPECT_EQ(list.status, c.status);
        EXPECT_EQ(list.columns.size(), c.columns) << c.node.toStdString();
        EXPECT_TRUE(list.rows.isEmpty());
    }
}

// Two added vendors whose names differ from an existing vendor's only in case and leading blanks.
// Each record still gets its own node, shown with its name trimmed, in record order.
TEST(ExplorerTree, RecordsThatShareAKeyEachGetANode)
{
    auto state = explorerCompany(StandardMonthYear);
    CompanyData& c = state->company;
    c.Vendors.append()->Name = u"ACME SUPPLY"_s;
    c.Vendors.append()->Name = u"  Acme Supply"_s;
    const Explorer ex { c };
    QStringList keys;
    for (const ExplorerNode& node : ex.tree) {
        if (node.key.startsWith(u"VNACME"_s))
            keys << node.text;
    }
    EXPECT_EQ(keys, (QStringList { u"Acme Supply"_s, u"ACME SUPPLY"_s, u"Acme Supply"_s }));
}

TEST(ExplorerClick, TheRootAndUnknownTextsShowNothing)
{
    auto state = explorerCompany(StandardMonthYear);
    const Explorer ex { state->company };
    // Matching is exact on case, so lower-case forms of real node texts show nothing, just like
    // the root.
    for (const QString& text : { u"Accounting System"_s, u"No such node"_s, u"cash"_s, u"chart of accounts"_s }) {
        SCOPED_TRACE(text.toStdString());
        const ExplorerList list = ex.click(text);
        EXPECT_TRUE(list.columns.isEmpty()) << text.toStdString();
        EXPECT_TRUE(list.rows.isEmpty());
        EXPECT_EQ(list.status, QString());
    }
}

TEST(ExplorerClick, AnOldTreeAfterCloseFindsNothingForItsRecords)
{
    auto state = explorerCompany(StandardMonthYear);
    const Explorer ex { state->company };
    // The tree was built before the clear, so it still holds the filled company's nodes.
    ClearAllData(state->company, state->run);
    EXPECT_EQ(ex.texts().size(), 7 + 12 + 3 + 2 + 3 + 3 * 4);
    // A record node of the old tree finds no account and gives a list with no columns.
    const ExplorerList cash = ex.click(u"Cash"_s, u"Chart of Accounts"_s);
    EXPECT_TRUE(cash.columns.isEmpty());
    EXPECT_TRUE(cash.rows.isEmpty());
    EXPECT_EQ(cash.status, QString());
    // A category node lists the company of the moment.
    EXPECT_EQ(ex.click(u"Vendors"_s).status, u"0  Vendor Accounts       0  Journal Entries"_s);
    // The old stock item's document node finds no item: headings, no rows, 0.
    const ExplorerList orders = ex.click(u"Purchase Orders"_s, u"Copy Paper"_s);
    EXPECT_EQ(orders.columns.size(), 8);
    EXPECT_TRUE(orders.rows.isEmpty());
    EXPECT_EQ(orders.status, u"0  Purchase Orders"_s);
}

TEST(ExplorerClick, AVendorAddedLaterShowsInTheListButNotInTheTree)
{
    auto state = explorerCompany(StandardMonthYear);
    CompanyData& c = state->company;
    const Explorer ex { c };
    // Added after the Explorer was built, so the tree misses it while the category list includes
    // it.
    c.Vendors.append(Vendor { u"4"_s, u"Young Office Co."_s, Money(), Money::fromCents(-15000) });
    EXPECT_FALSE(ex.texts().contains(u"Young Office Co."_s));
    const ExplorerList list = ex.click(u"Vendors"_s);
    ASSERT_EQ(list.rows.size(), 4);
    // Names are padded to thirty characters. The negative balance prints without its sign as
    // 150.00.
    EXPECT_EQ(list.rows[3].subItems, (QStringList { u"Young Office Co.               "_s, u"      150.00"_s }));
}

TEST(ExplorerClick, ChartOfAccountsBalancesGoToTheirSide)
{
    auto state = explorerCompany(StandardMonthYear);
    const Explorer ex { state->company };
    const ExplorerList list = ex.click(u"Chart of Accounts"_s);
    // rows[5] is the sixth account added (payable) and rows[9] the tenth (rent). Row indices are
    // zero-based, unlike the company lists indexed elsewhere in this file.
    ASSERT_EQ(list.rows.size(), 12);
    // Cash (debit), Accounts Payable (credit, no sign), Rent Expense (zero: both blank).
    EXPECT_EQ(list.rows[0].subItems.mid(2, 2), (QStringList { u"     4950.00"_s, QString() }));
    EXPECT_EQ(list.rows[5].subItems.mid(2, 2), (QStringList { QString(), u"       50.00"_s }));
    // A zero balance leaves the debit cell empty and fills the credit cell with twelve blanks.
    EXPECT_EQ(list.rows[9].subItems.mid(2, 2), (QStringList { QString(), u"            "_s }));
    // A company without departments still has the column, blank.
    state->company.Setup.DepartmentCount = 1;
    for (Account& a : state->company.Accounts)
        a.Department = QString();
    const ExplorerList plain = ex.click(u"Chart of Accounts"_s);
    EXPECT_EQ(plain.columns[5].heading, u"Dep"_s);
    for (const ExplorerRow& row : plain.rows)
        EXPECT_EQ(row.subItems[4], u" "_s);
}

TEST(ExplorerClick, PartyCountsNeedTheRequiredAccount)
{
    auto state = explorerCompany(StandardMonthYear);
    const Explorer ex { state->company };
    // Lines posted to payables (2100): 3; to receivables (1200): 2.
    EXPECT_EQ(ex.click(u"Vendors"_s).status, u"3  Vendor Accounts       3  Journal Entries"_s);
    EXPECT_EQ(ex.click(u"Customers"_s).status, u"2  Customer Accounts       2  Journal Entries"_s);
    // Emptying the required account and also giving one line an empty account drops the count to
    // 0. An empty account therefore does not match an empty required account.
    state->company.Setup.RequiredAccounts[RaAccountsPayable] = QString();
    state->company.JournalLines[1].AccountNumber = QString(); // a line without an account
    EXPECT_EQ(ex.click(u"Vendors"_s).status, u"3  Vendor Accounts       0  Journal Entries"_s);
}

TEST(ExplorerClick, CodesOutsideTheirValuesShowBlank)
{
    auto state = explorerCompany(StandardMonthYear);
    CompanyData& c = state->company;
    // The company lists are indexed from 1 here: FixedAssets[1] is the first asset added and
    // Employees[2] the second employee.
    c.FixedAssets[1].Method = 7;
    c.FixedAssets[2].UsefulLife = -3;
    c.Employees[1].MaritalStatus = 0;
    c.Employees[2].MaritalStatus = 3;
    const Explorer ex { c };
    const ExplorerList assets = ex.click(u"Fixed Assets"_s);
    // An unknown method code leaves its cell blank while the useful life still prints,
    // right-justified and with its sign if negative.
    EXPECT_EQ(assets.rows[0].subItems[3], QString());
    EXPECT_EQ(assets.rows[0].subItems[4], u"  7"_s);
    EXPECT_EQ(assets.rows[1].subItems[4], u" -3"_s);
    const ExplorerList employees = ex.click(u"Employees"_s);
    // Marital codes 0 and 3 both show blank; only the codes the fixture uses print a word.
    EXPECT_EQ(employees.rows[0].subItems[4], QString());
    EXPECT_EQ(employees.rows[1].subItems[4], QString());
    EXPECT_EQ(employees.rows[2].subItems[4], u"Single"_s);
}

// A journal for the party-column cases: cash (1100) in four entries.
struct PartyJournal : ::testing::Test {
    // state is declared before c, so the reference binds to a company that already exists.
    std::unique_ptr<AppState> state = explorerCompany(StandardMonthYear);
    CompanyData& c = state->company;
    // Each test starts with no journal lines and adds only the lines it needs.
    PartyJournal() { c.JournalLines.clear(); }
    // Builds a fresh Explorer on every call, so the tree and tables match the lines added so far.
    ExplorerList cash() const { return Explorer { c }.click(u"Cash"_s, u"Chart of Accounts"_s); }
};

TEST_F(PartyJournal, AnAccountWithoutLinesShowsItsRowAlone)
{
    const ExplorerList list = cash();
    EXPECT_EQ(list.status, u"0  Journal Entries"_s);
    EXPECT_EQ(headings(list),
        (QStringList { u" "_s, u"Account/Journal"_s, u"  Date"_s, u"Refer."_s, u"   Debit"_s, u"   Credit"_s }));
    ASSERT_EQ(list.rows.size(), 1);
    // The account row is the account number, a dash and the title, padded to thirty characters.
    EXPECT_EQ(list.rows[0].subItems, (QStringList { u"1100-Cash                     "_s }));
}

TEST_F(PartyJournal, APartyDirectlyBeforeOrAnywhereAfterBringsTheColumn)
{
    // The named line directly before the cash line.
    addLine(c, JournalCashPayments, 1, u"20080301"_s, u"C1"_s, u"2100"_s, 100, u"Acme Supply"_s);
    addLine(c, JournalCashPayments, 1, u"20080301"_s, u"C1"_s, u"1100"_s, -100);
    ExplorerList list = cash();
    EXPECT_EQ(list.columns[4].heading, u"Vendor/Customer"_s);
    // The journal name is indented three blanks, the reference is padded to eight characters, and
    // the cash credit of 100 cents prints as 1.00 in the last cell.
    EXPECT_EQ(list.rows[1].subItems,
        (QStringList {
            u"   Cash Payments"_s, u"03/01/08"_s, u"C1      "_s, u"Acme Supply"_s, QString(), u"       1.00"_s }));

    // The named line two lines after the cash line, within its entry.
    c.JournalLines.clear();
    addLine(c, JournalCashReceipts, 2, u"20080302"_s, u"R1"_s, u"1100"_s, 300);
    addLine(c, JournalCashReceipts, 2, u"20080302"_s, u"R1"_s, u"4100"_s, -100);
    // Two lines after the cash line, still in its entry, brings the column too: seven columns, and
    // the debit of 300 cents lands in subItems[4].
    addLine(c, JournalCashReceipts, 2, u"20080302"_s, u"R1"_s, u"1200"_s, -200, u"Carter Ltd."_s);
    list = cash();
    ASSERT_EQ(list.columns.size(), 7);
    EXPECT_EQ(list.rows[1].subItems[3], u"Carter Ltd."_s);
    EXPECT_EQ(list.rows[1].subItems[4], u"       3.00"_s);
}

TEST_F(PartyJournal, APartyTwoLinesBeforeDoesNotBringTheColumnButShowsInIt)
{
    // The named line is two lines before the cash line, so on its own it does not bring the
    // column.
    addLine(c, JournalGeneral, 1, u"20080301"_s, u"G1"_s, u"2100"_s, 100, u"Best Paper Co."_s);
    addLine(c, JournalGeneral, 1, u"20080301"_s, u"G1"_s, u"6100"_s, 100);
    addLine(c, JournalGeneral, 1, u"20080301"_s, u"G1"_s, u"1100"_s, -200);
    ExplorerList list = cash();
    EXPECT_FALSE(headings(list).contains(u"Vendor/Customer"_s));
    EXPECT_EQ(list.rows[1].subItems,
        (QStringList { u"   General Journal"_s, u"03/01/08"_s, u"G1      "_s, QString(), u"       2.00"_s }));

    // Another entry brings the column; the first entry's row then shows its party.
    addLine(c, JournalCashPayments, 2, u"20080302"_s, u"C2"_s, u"1100"_s, -50);
    addLine(c, JournalCashPayments, 2, u"20080302"_s, u"C2"_s, u"2100"_s, 50, u"Acme Supply"_s);
    list = cash();
    ASSERT_TRUE(headings(list).contains(u"Vendor/Customer"_s));
    // Once the column exists, the first entry's row names its party even though that party did not
    // bring the column.
    EXPECT_EQ(list.rows[1].subItems[3], u"Best Paper Co."_s);
    EXPECT_EQ(list.rows[2].subItems[3], u"Acme Supply"_s);
    // A line of another entry right before does not count as a party.
    c.JournalLines.clear();
    // A named line directly before the cash line but in another entry leaves six columns.
    addLine(c, JournalPurchases, 1, u"20080301"_s, u"P1"_s, u"2100"_s, -100, u"Acme Supply"_s);
    addLine(c, JournalGeneral, 2, u"20080301"_s, u"G2"_s, u"1100"_s, 100);
    EXPECT_EQ(cash().columns.size(), 6);
}

TEST_F(PartyJournal, ZeroAmountsLeaveBothColumnsBlank)
{
    addLine(c, JournalGeneral, 1, u"20080301"_s, u"G1"_s, u"1100"_s, 0);
    const ExplorerList list = cash();
    // The credit column takes the blanks of a zero amount; the debit column stays empty.
    EXPECT_EQ(list.rows[1].subItems.mid(3), (QStringList { QString(), u"           "_s }));
}

TEST_F(PartyJournal, OddCodesAndUnknownAccountsOfPartyLines)
{
    // A line of journal 9 on an unknown account, then a line of journal 0 on cash. Each journal
    // line is paired with its own account row, giving four rows.
    addLine(c, 9, 1, u"20080301"_s, u"X1"_s, u"9999"_s, 100, u"Acme Supply"_s);
    addLine(c, 0, 1, u"20080301"_s, u"X1"_s, u"1100"_s, -100, u"Acme Supply"_s);
    const ExplorerList list = Explorer { c }.click(u"Acme Supply"_s, u"Vendors"_s);
    ASSERT_EQ(list.rows.size(), 4);
    // An unknown account number shows with an empty title, padded to thirty characters.
    EXPECT_EQ(list.rows[0].subItems, (QStringList { u"9999-                         "_s }));
    EXPECT_EQ(list.rows[1].subItems[0], u"   9"_s);
    EXPECT_EQ(list.rows[2].subItems, (QStringList { u"1100-Cash                     "_s }));
    // Journal 9 prints as its number and journal 0 as three blanks.
    EXPECT_EQ(list.rows[3].subItems[0], u"   "_s);
}

TEST(ExplorerClick, PartyListsPairAnAccountRowWithEachJournalRow)
{
    auto state = explorerCompany(StandardMonthYear);
    const Explorer ex { state->company };
    const ExplorerList vendor = ex.click(u"Acme Supply"_s, u"Vendors"_s);
    // The status ends with a blank, and the vendor list's party heading is just Vendor.
    EXPECT_EQ(vendor.status, u"2  Journal Entries "_s);
    EXPECT_EQ(headings(vendor)[1], u"Account/Journal"_s);
    EXPECT_EQ(headings(vendor)[4], u"Vendor"_s);
    ASSERT_EQ(vendor.rows.size(), 4);
    EXPECT_EQ(vendor.rows[0].subItems, (QStringList { u"2100-Accounts Payable         "_s }));
    // In a party list the party cell is padded to thirty characters, and the payable credit of
    // 15000 cents prints as 150.00.
    EXPECT_EQ(vendor.rows[1].subItems,
        (QStringList { u"   Purchases"_s, u"03/02/08"_s, u"P101    "_s, u"Acme Supply                   "_s, QString(),
            u"     150.00"_s }));
    const ExplorerList customer = ex.click(u"Carter Ltd."_s, u"Customers"_s);
    // The customer list's headings differ from the vendor list's in two places, and the test
    // expects both exactly.
    EXPECT_EQ(headings(customer)[1], u"Account/Joural"_s);
    EXPECT_EQ(headings(customer)[4], u"Vendor/Customer"_s);
    EXPECT_EQ(customer.rows.size(), 4);
}

TEST(ExplorerClick, MatchesAreTrimmedButCaseSensitive)
{
    auto state = explorerCompany(StandardMonthYear);
    CompanyData& c = state->company;
    const Explorer ex { c };
    // Employees and items are found with blanks around the node's text.
    EXPECT_EQ(ex.click(u"  Ann Baker "_s).status, u"2  Payroll Transactions "_s);
    EXPECT_EQ(ex.click(u"ann baker"_s).status, QString());
    EXPECT_EQ(ex.click(u" Copy Paper"_s).rows.size(), 3);
    EXPECT_TRUE(ex.click(u"COPY PAPER"_s).rows.isEmpty());
    // A party's lines are found by the name they carry, trimmed, with its case.
    c.JournalLines[4].Name = u"  Acme Supply  "_s;
    c.JournalLines[5].Name = u"ACME SUPPLY"_s;
    EXPECT_EQ(ex.click(u"Acme Supply"_s).status, u"1  Journal Entries "_s);
    // An account's title must equal the node's text as it is.
    EXPECT_TRUE(ex.click(u" Cash"_s).rows.isEmpty());
    // Document lines match the stock number trimmed, with its case.
    c.InventoryItems[3].StockNumber = u"ab12"_s;
    addDocument(c, DocPurchaseOrder, u"PO3"_s, u"03/15/08"_s, u"Acme Supply"_s,
        { docLine(u"5100"_s, u"  ab12"_s, 1, 100), docLine(u"5100"_s, u"AB12"_s, 2, 100) });
    const ExplorerList staples = ex.click(u"Purchase Orders"_s, u"Staples"_s);
    EXPECT_EQ(staples.status, u"1  Purchase Orders"_s);
    ASSERT_EQ(staples.rows.size(), 1);
    EXPECT_EQ(staples.rows[0].subItems[5], u"    1"_s);
}

TEST(ExplorerClick, DocumentListsOfAnItem)
{
    auto state = explorerCompany(StandardMonthYear);
    const Explorer ex { state->company };
    const ExplorerList orders = ex.click(u"Purchase Orders"_s, u"Copy Paper"_s);
    // The first item appears once on the first order and twice on the second, which makes three
    // rows.
    EXPECT_EQ(orders.status, u"3  Purchase Orders"_s);
    ASSERT_EQ(orders.rows.size(), 3);
    // Two lines of one order, each with the order's header; price and quantity of 0.
    EXPECT_EQ(orders.rows[1].subItems,
        (QStringList { u"PO2"_s, u"03/09/08"_s, u"Best Paper Co."_s, u"Copy Paper"_s, u"5100  "_s, u"    5"_s,
            u"           "_s }));
    EXPECT_EQ(orders.rows[2].subItems.mid(5), (QStringList { u"    0"_s, u"      19.00"_s }));
    const ExplorerList sales = ex.click(u"Sales Invoices"_s, u"Toner Cartridge"_s);
    EXPECT_EQ(sales.status, u"1  Sales Invoices"_s);
    // The sales row adds tax percent and terms. Its quantity of -1 prints with its sign.
    EXPECT_EQ(sales.rows[0].subItems,
        (QStringList { u"101"_s, u"03/06/08"_s, u"Carter Ltd."_s, u"  6.00"_s, u"2/10, n/30"_s,
            u"Toner Cartridge          "_s, u"4100  "_s, u"   -1"_s, u"      60.00"_s }));
    // An item no document holds.
    const ExplorerList none = ex.click(u"Purchase Invoices"_s, u"Staples"_s);
    EXPECT_EQ(none.status, u"0  Purchase Invoices"_s);
    // An item with no documents still gets the nine headings.
    EXPECT_EQ(none.columns.size(), 9);
    EXPECT_TRUE(none.rows.isEmpty());
    // A tax percent of 0 shows as six blanks.
    EXPECT_EQ(ex.click(u"Sales Invoices"_s, u"Copy Paper"_s).rows[1].subItems[3], u"      "_s);
}

TEST(ExplorerClick, ItemsSharingADescription)
{
    auto state = explorerCompany(StandardMonthYear);
    CompanyData& c = state->company;
    // The third item now shares the first item's description.
    c.InventoryItems[2].Description = u"Copy Paper"_s;
    const Explorer ex { c };
    // The summary once, counting the first item's document lines.
    const ExplorerList item = ex.click(u"Copy Paper"_s, u"Inventory Items"_s);
    // Six counts the first item's document lines: one on the first order, two on the second, one
    // purchase invoice and one line on each sales invoice.
    EXPECT_EQ(item.status, u"6 Trans"_s);
    EXPECT_EQ(item.columns.size(), 2);
    EXPECT_EQ(item.rows.size(), 3);
    // The document lists under either node show the first item's documents.
    EXPECT_EQ(ex.click(u"Purchase Orders"_s, u"Copy Paper"_s).rows.size(), 3);
}

TEST(ExplorerClick, ATextPassingSeveralTestsShowsTheListsOneAfterAnother)
{
    auto state = explorerCompany(StandardMonthYear);
    CompanyData& c = state->company;
    // Accounts[9] is the ninth account added, the purchases account.
    c.Accounts[9].Title = u"Acme Supply"_s; // the purchases account titled like a vendor
    const Explorer ex { c };
    const ExplorerList list = ex.click(u"Acme Supply"_s);
    // The account's 7 columns (its entry names the vendor), then the vendor's
    // 7; the vendor's status is the last.
    ASSERT_EQ(list.columns.size(), 7 + 7);
    EXPECT_EQ(list.columns[7].heading, u" "_s);
    // Two account rows (the account and its one line) followed by the vendor's four. The status is
    // the one set last, the vendor's.
    EXPECT_EQ(list.rows.size(), 2 + 4);
    EXPECT_EQ(list.rows[0].subItems[0], u"5100-Acme Supply              "_s);
    EXPECT_EQ(list.rows[2].subItems[0], u"2100-Accounts Payable         "_s);
    EXPECT_EQ(list.status, u"2  Journal Entries "_s);
}

TEST(ExplorerClick, PayrollOfAnEmployee)
{
    auto state = explorerCompany(StandardMonthYear);
    const Explorer ex { state->company };
    const ExplorerList ann = ex.click(u"Ann Baker"_s, u"Employees"_s);
    EXPECT_EQ(ann.columns.size(), 18);
    ASSERT_EQ(ann.rows.size(), 2);
    // City tax of 1234.50 sits one place further right than the other amounts.
    EXPECT_EQ(ann.rows[0].subItems[11], u"   1234.50"_s);
    EXPECT_EQ(ann.rows[0].subItems[9], u"   123.00"_s);
    // Hours of 0 show blanks.
    EXPECT_EQ(ann.rows[1].subItems.mid(5, 2), (QStringList { u"         "_s, u"         "_s }));
    // An employee with no transactions still gets all eighteen headings and a zero count.
    const ExplorerList eve = ex.click(u"Eve Fox"_s, u"Employees"_s);
    EXPECT_EQ(eve.status, u"0  Payroll Transactions "_s);
    EXPECT_EQ(eve.columns.size(), 18);
    EXPECT_TRUE(eve.rows.isEmpty());
}

} // namespace
} // namespace corvana::testing
