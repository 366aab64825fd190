// The sales-invoice page's rules without a window: the proposal of the next
// invoice from the journal, numbers, line totals, item display names, default
// accounts, the reorder notice, and OK's checks in their order, then what the
// recorded invoice does to the journal and the stock, replacing and deleting.
#include "DocumentsFixture.h"

#include "data/Lookups.h"
#include "documents/DocumentNumbers.h"
#include "documents/SalesInvoice.h"

using namespace corvana;
using namespace corvana::testing;

namespace
{

struct Ref {
    int journal;
    QString reference;
};

struct ProposalCase {
    const char* name;
    QList<Ref> journal;
    QString expected;
};

class NextInvoiceNumber : public ::testing::TestWithParam<ProposalCase>
{
};

TEST_P(NextInvoiceNumber, ComesFromTheBestJournalReference)
{
    DocumentBooks books;
    int entry = 1;
    for (const Ref& r : GetParam().journal) {
        JournalLine& l = *books.c.JournalLines.append();
        l.Journal = static_cast<Integer>(r.journal);
        l.EntryNumber = static_cast<Integer>(entry++);
        l.Date = u"20080301"_s;
        l.Reference = r.reference;
        l.AccountNumber = u"110"_s;
    }
    const SalesInvoiceProposal p = proposeNextInvoice(books.c);
    EXPECT_EQ(p.Number, GetParam().expected);
    EXPECT_FALSE(p.HasInvoices);
    EXPECT_EQ(p.Date, u"03/31/08"_s);
}

const QList<Ref> SalesOneToFiveThenM6
    = { { 6, u"S1"_s }, { 6, u"S2"_s }, { 6, u"S3"_s }, { 6, u"S4"_s }, { 6, u"S5"_s }, { 2, u"M6"_s } };

INSTANTIATE_TEST_SUITE_P(Cases, NextInvoiceNumber,
    ::testing::Values(ProposalCase { "SalesThenGeneral", SalesOneToFiveThenM6, u"M7"_s },
        // 10 is not greater than 9 as text.
        ProposalCase { "GeneralComparedAsText", { { 6, u"S9"_s }, { 2, u"M10"_s } }, u"S10"_s },
        ProposalCase { "EmptyJournal", {}, u"1"_s },
        ProposalCase { "OtherJournalsNeverCount", { { 4, u"P99"_s }, { 5, u"R7"_s }, { 1, u"O3"_s } }, u"1"_s },
        ProposalCase { "PrefixIsEveryOtherCharacter", { { 6, u"A1B2"_s } }, u"AB13"_s },
        ProposalCase { "LeadingZerosGo", { { 6, u"INV-0012"_s } }, u"INV-13"_s },
        ProposalCase { "FirstOfEqualValuesStays", { { 6, u"S12"_s }, { 6, u"X12"_s } }, u"S13"_s },
        // Any digits come after none as text; "9" after "10".
        ProposalCase { "GeneralOnly", { { 2, u"10"_s }, { 2, u"9"_s } }, u"10"_s },
        ProposalCase { "SalesWithoutDigitsNeverBest", { { 6, u"CASH"_s }, { 6, u"0"_s } }, u"1"_s },
        ProposalCase { "PastSixteenBits", { { 6, u"40000"_s } }, u"40001"_s }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SalesInvoiceProposal, TakesTheLatestDateAndTheLastInvoicesTermsAndTax)
{
    DocumentBooks books;
    for (const auto& [number, date, terms, tax] : { std::tuple { u"1"_s, u"03/05/08"_s, u"n/30"_s, u"6"_s },
             std::tuple { u"2"_s, u"03/20/08"_s, u"n/10"_s, u"0"_s },
             std::tuple { u"3"_s, u"03/10/08"_s, u"2/10, n/30"_s, u"6.5"_s } }) {
        Document& d = *books.c.SalesInvoices.append();
        d.Number = number;
        d.Date = date;
        d.Terms = terms;
        d.TaxPercent = MoneyFromText(tax);
    }
    const SalesInvoiceProposal p = proposeNextInvoice(books.c);
    EXPECT_TRUE(p.HasInvoices);
    EXPECT_EQ(p.Date, u"03/20/08"_s);
    EXPECT_EQ(p.Terms, u"2/10, n/30"_s);
    EXPECT_EQ(p.TaxPercent, u"6.5"_s);
    // The number still comes from the journal, which is empty.
    EXPECT_EQ(p.Number, u"1"_s);
}

TEST(SalesInvoiceNumbers, AreNormalisedAndValidByTheirDigits)
{
    EXPECT_EQ(normalizedDocumentNumber(u"INV-0012"_s), u"INV-0012"_s);
    EXPECT_EQ(normalizedDocumentNumber(u"12A"_s), u"A12"_s);
    EXPECT_EQ(normalizedDocumentNumber(u" 1 2 B "_s), u"B12"_s);
    EXPECT_EQ(documentNumberValue(u"ABC"_s), 0);
    EXPECT_EQ(documentNumberValue(u"S000"_s), 0);
    EXPECT_EQ(documentNumberValue(u"S0010"_s), 10);
}

TEST(SalesInvoiceLineTotal, IsQuantityTimesPriceOrEmpty)
{
    EXPECT_EQ(documentLineTotal(u"3"_s, u"12.5"_s), u"37.5"_s);
    EXPECT_EQ(documentLineTotal(u"3"_s, u"12.50"_s), u"37.5"_s);
    EXPECT_EQ(documentLineTotal(u"0"_s, u"12.50"_s), QString());
    EXPECT_EQ(documentLineTotal(u"5"_s, QString()), QString());
    EXPECT_EQ(documentLineTotal(u"-2"_s, u"7.25"_s), u"-14.5"_s);
    // The quantity is a whole number, halves to the even one.
    EXPECT_EQ(documentQuantity(u"2.5"_s), 2);
    EXPECT_EQ(documentQuantity(u"3.5"_s), 4);
    EXPECT_EQ(documentQuantity(u"99999"_s), 32767);
}

struct SalesBooks : DocumentBooks {
    SalesBooks()
    {
        c.InventoryItems[1].RetailPrice = Money::fromCents(1000);
        c.InventoryItems[1].OnHand = 10;
        c.InventoryItems[1].ReorderPoint = 5;
        c.InventoryItems[2].RetailPrice = Money::fromCents(2500);
        c.InventoryItems[2].OnHand = 20;
        // A second "Widget" under another stock number.
        addItem(u"C300"_s, u"Widget"_s, 300, 0);
        c.InventoryItems[3].RetailPrice = Money::fromCents(1200);
        c.Setup.RequiredAccounts[RaMerchandiseInventory] = u"130"_s;
    }

    // A page that passes every check: invoice 12 to Carter Inc, two widgets.
    SalesInvoiceSnapshot page() const
    {
        SalesInvoiceSnapshot p;
        p.NumberText = u"12"_s;
        p.CustomerIndex = 1;
        p.CustomerText = decltype(Customer::Name)(u"Carter Inc"_s).str();
        p.DateText = u"03/15/08"_s;
        p.Terms = u"n/30"_s;
        p.TaxPercent = u"6"_s;
        p.Rows[0] = { u"2"_s, u"Widget"_s, u"10.00"_s, u"20.00"_s, u"410"_s };
        return p;
    }
};

struct SalesPage : ::testing::Test, SalesBooks {
};

TEST_F(SalesPage, DisplayNamesNameSharedDescriptionsByStockNumber)
{
    const QStringList names = BuildItemDisplayNames(c);
    EXPECT_EQ(names, QStringList({ u"Widget A100"_s, u"Gadget"_s, u"Widget C300"_s }));
    // The cell shows the description, which no display name equals: no item, no notice.
    EXPECT_EQ(FindItemByDisplayName(names, u"Widget"_s), -1);
    EXPECT_EQ(FindItemByDisplayName(names, u"Gadget"_s), 2);
    EXPECT_EQ(FindItemByDisplayName(names, u"Gadget "_s), -1);
    EXPECT_EQ(FindItemByDisplayName(names, u"gadget"_s), -1);
    EXPECT_EQ(firstItemByDescription(c, u" Widget "_s), 1);
    EXPECT_EQ(lastItemByDescription(c, u"Widget"_s), 3);
    EXPECT_EQ(invoiceItemList(c), QStringList({ QString(), u"Widget"_s, u"Gadget"_s, u"Widget"_s }));
}

// A line's item found again after Account Maintenance changed the items:
// by the entry the line chose (which tells two of one description apart) or
// else the last of its description, then by its stock number.
TEST_F(SalesPage, ALineFindsItsItemAgainByItsStockNumber)
{
    const ListedItems listed = listedItemsOf(c); // A100 Widget, B200 Gadget, C300 Widget
    c.InventoryItems[3].Description = u"Sprocket"_s;
    c.InventoryItems[2].Description = u"Gizmo"_s;
    struct Case {
        QString text;
        int chosen;
        QString now;
        int item;
    };
    const QList<Case> renamed {
        { u"Gadget"_s, 2, u"Gizmo"_s, 2 },
        { u"Widget"_s, 3, u"Sprocket"_s, 3 },
        { u"Widget"_s, 1, u"Widget"_s, 1 },
        { u"Widget"_s, -1, u"Sprocket"_s, 3 },
        { u"Gadget"_s, 1, u"Gizmo"_s, 2 }, // a choice of another description counts for nothing
        { u"Thing"_s, -1, u"Thing"_s, 0 },
        { QString(), -1, QString(), 0 },
    };
    for (const Case& k : renamed) {
        const LineItem now = lineItemNow(c, listed, k.text, k.chosen);
        EXPECT_EQ(now.Text, k.now) << k.text.toStdString() << " " << k.chosen;
        EXPECT_EQ(now.Item, k.item) << k.text.toStdString() << " " << k.chosen;
    }
    // Moved up by a deletion, or deleted: the line keeps its text.
    c.InventoryItems.remove(1);
    EXPECT_EQ(lineItemNow(c, listed, u"Widget"_s, 3).Item, 2);
    EXPECT_EQ(lineItemNow(c, listed, u"Widget"_s, 1).Item, 0);
    EXPECT_EQ(lineItemNow(c, listed, u"Widget"_s, 1).Text, u"Widget"_s);
}

TEST_F(SalesPage, ReorderNoticeShowsAtOrBelowTheReorderPoint)
{
    EXPECT_TRUE(itemAtReorderPoint(c, 1, u"5"_s)); // 10 - 5 is not above 5
    EXPECT_FALSE(itemAtReorderPoint(c, 1, u"4"_s));
    EXPECT_TRUE(itemAtReorderPoint(c, 1, u"7.5"_s));
    EXPECT_FALSE(itemAtReorderPoint(c, 2, QString()));
    EXPECT_FALSE(itemAtReorderPoint(c, -1, u"50"_s));
}

TEST_F(SalesPage, DefaultRevenueAccountBySignOfTheQuantity)
{
    EXPECT_EQ(defaultRevenueAccount(c, 2), u"410"_s);
    EXPECT_EQ(defaultRevenueAccount(c, -1), u"420"_s); // "Sales Returns and Allow."
    EXPECT_EQ(defaultRevenueAccount(c, 0), QString());
    c.Accounts[7].Title = u"Sales--Store Sales"_s; // 410
    EXPECT_EQ(defaultRevenueAccount(c, 1), u"410"_s);
    c.Accounts[7].Title = u"Sales Revenue"_s; // no longer exactly "SALES"
    EXPECT_EQ(defaultRevenueAccount(c, 1), QString());
    EXPECT_EQ(salesTaxAccountOfChart(c), u"220"_s);
    removeAccount(u"220"_s);
    EXPECT_EQ(salesTaxAccountOfChart(c), QString());
}

struct Refusal {
    const char* name;
    std::function<void(SalesInvoiceSnapshot&)> change;
    QString message;
    InvoiceFocus focus;
    int row;
};

class SalesInvoiceRefusals : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(SalesInvoiceRefusals, ComeInTheirOrderWithTheirFocus)
{
    SalesBooks books;
    SalesInvoiceSnapshot p = books.page();
    GetParam().change(p);
    const SalesInvoiceCheck check = checkSalesInvoice(books.c, p);
    EXPECT_EQ(check.Message, GetParam().message);
    EXPECT_EQ(check.Focus, GetParam().focus);
    EXPECT_EQ(check.Row, GetParam().row);
}

const QString NotValid = u"A valid invoice number is required."_s;
const QString NoCustomer = u"A customer must be selected from the list."_s;
const QString BadDate = u"The date must be valid and must be in the format mm/dd/yy"_s;
const QString NoData = u"Insufficient data to process invoice."_s;

INSTANTIATE_TEST_SUITE_P(Cases, SalesInvoiceRefusals,
    ::testing::Values(
        Refusal { "NumberWithoutDigits", [](auto& p) { p.NumberText = u"ABC"_s; }, NotValid, InvoiceFocus::Number, 0 },
        Refusal { "NumberOfZeros", [](auto& p) { p.NumberText = u"S00"_s; }, NotValid, InvoiceFocus::Number, 0 },
        Refusal { "NumberBeforeCustomer",
            [](auto& p) {
                p.NumberText.clear();
                p.CustomerIndex = -1;
            },
            NotValid, InvoiceFocus::Number, 0 },
        Refusal { "NoCustomer",
            [](auto& p) {
                p.CustomerIndex = -1;
                p.DateText = u"13/01/08"_s;
            },
            NoCustomer, InvoiceFocus::Customer, 0 },
        Refusal { "NoSuchDay", [](auto& p) { p.DateText = u"02/30/08"_s; }, BadDate, InvoiceFocus::Date, 0 },
        Refusal { "BlankDate", [](auto& p) { p.DateText.clear(); }, BadDate, InvoiceFocus::Date, 0 },
        Refusal { "DateBeforeRows",
            [](auto& p) {
                p.DateText = u"3/15/08"_s;
                p.Rows[0] = {};
            },
            BadDate, InvoiceFocus::Date, 0 },
        Refusal { "AccountOfACompleteRow",
            [](auto& p) {
                p.Rows[2] = { u"1"_s, u"Gadget"_s, u"25.00"_s, u"25.00"_s, u"999"_s };
            },
            u"999 is not in the chart of accounts."_s, InvoiceFocus::AccountCell, 3 },
        Refusal { "FirstFailingRowWins",
            [](auto& p) {
                p.Rows[0].Account = u"41"_s;
                p.Rows[1] = { u"1"_s, u"Gadget"_s, u"25.00"_s, u"25.00"_s, u"999"_s };
            },
            u"41 is not in the chart of accounts."_s, InvoiceFocus::AccountCell, 1 },
        // A row without item text still carries an amount into the entry.
        Refusal { "AmountWithoutItem",
            [](auto& p) {
                p.Rows[1] = { u"1"_s, QString(), u"5.00"_s, u"5.00"_s, QString() };
            },
            u" is not in the chart of accounts."_s, InvoiceFocus::AccountCell, 2 },
        // Total not yet worked out: the amount counts all the same.
        Refusal { "AmountWithStaleTotal",
            [](auto& p) {
                p.Rows[1] = { u"1"_s, u"Gadget"_s, u"5.00"_s, QString(), u"77"_s };
            },
            u"77 is not in the chart of accounts."_s, InvoiceFocus::AccountCell, 2 },
        Refusal { "NoRows", [](auto& p) { p.Rows[0] = {}; }, NoData, InvoiceFocus::Grid, 0 },
        // A quantity with a zero price is stored but is no complete row.
        Refusal { "OnlyAZeroTotalRow",
            [](auto& p) {
                p.Rows[0] = { u"2"_s, u"Widget"_s, QString(), QString(), u"999"_s };
            },
            NoData, InvoiceFocus::Grid, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SalesPage, ItemTextMissingWithAnAccountIsNoCompleteRow)
{
    SalesInvoiceSnapshot p = page();
    p.Rows[0].Item.clear();
    p.Rows[0].Account = u"410"_s;
    // 410 is in the chart: the row passes the account test but is not complete.
    EXPECT_EQ(checkSalesInvoice(c, p).Message, NoData);
}

TEST_F(SalesPage, RecordKeepsRowsWithAQuantityInOrder)
{
    SalesInvoiceSnapshot p = page();
    p.NumberText = u"12A"_s;
    p.Rows[0] = { u"2"_s, u"Widget"_s, u"10.00"_s, u"20.00"_s, u"410"_s };
    p.Rows[2] = { u"1"_s, u"Delivery"_s, u"15.00"_s, u"15.00"_s, u"430"_s };
    // Stored, though its total is zero.
    p.Rows[4] = { u"3"_s, u"Gadget"_s, QString(), QString(), QString() };
    const SalesInvoiceCheck check = checkSalesInvoice(c, p);
    ASSERT_FALSE(check.refused()) << check.Message.toStdString();
    const Document& d = check.Record;
    EXPECT_EQ(d.Number, u"A12"_s);
    EXPECT_EQ(d.Date.str(), u"03/15/08"_s);
    EXPECT_EQ(d.Customer, u"Carter Inc                    "_s);
    EXPECT_EQ(d.Terms, u"n/30"_s);
    EXPECT_EQ(d.TaxPercent, Money::fromUnits(6));
    ASSERT_EQ(d.LineCount(), 3);
    // The first item of the description, the free text as typed.
    EXPECT_EQ(d.Lines[1].Item, u"A100 "_s);
    EXPECT_EQ(d.Lines[1].Quantity, 2);
    EXPECT_EQ(d.Lines[1].Price, Money::fromCents(1000));
    EXPECT_EQ(d.Lines[1].AccountNumber.str(), u"410   "_s);
    EXPECT_EQ(d.Lines[2].Item, u"Delivery"_s);
    EXPECT_EQ(d.Lines[3].Item, u"B200 "_s);
    EXPECT_TRUE(d.Lines[3].Price.isZero());
}

TEST_F(SalesPage, CurrentRowTakesItsItemsPriceAndTotal)
{
    SalesInvoiceSnapshot p = page();
    p.Rows[1] = { u"3"_s, u"Gadget"_s, QString(), QString(), u"410"_s };
    p.CurrentLine = 2;
    const SalesInvoiceCheck check = checkSalesInvoice(c, p);
    ASSERT_FALSE(check.refused());
    EXPECT_EQ(p.Rows[1].Price, u"25.00"_s);
    EXPECT_EQ(p.Rows[1].Total, u"75"_s);
    EXPECT_EQ(check.Record.Lines[2].Price, Money::fromCents(2500));
}

// Of two Widgets (A100 at 10.00, C300 at 12.00) a row records the one it
// chose while its text is that item's description, and OK fills a missing
// price from it; a row that chose none, or whose text is another item's,
// takes the first of its description. Listed again, a row keeps its stored
// stock number.
TEST_F(SalesPage, ARowIsPricedAndRecordedWithTheItemItChose)
{
    struct Case {
        const char* what;
        int chosen;
        QString stock;
        int64_t priceCents;
    };
    const Case cases[] = {
        { "nothing chosen", -1, u"A100 "_s, 1000 },
        { "the first Widget chosen", 1, u"A100 "_s, 1000 },
        { "the second Widget chosen", 3, u"C300 "_s, 1200 },
        { "the Gadget chosen, then Widget typed over", 2, u"A100 "_s, 1000 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (const bool priced : { false, true }) {
            SalesInvoiceSnapshot p = page();
            p.Rows[0] = { u"2"_s, u"Widget"_s, priced ? u"11.00"_s : QString(), QString(), u"410"_s };
            p.LineItems[0] = k.chosen;
            p.CurrentLine = 1;
            const SalesInvoiceCheck check = checkSalesInvoice(c, p);
            ASSERT_FALSE(check.refused()) << check.Message.toStdString();
            const DocumentLine& line = check.Record.Lines[1];
            EXPECT_EQ(line.Item, k.stock);
            EXPECT_EQ(line.Price, Money::fromCents(priced ? 1100 : k.priceCents));

            LineItemIndexes listed {};
            const auto rows = invoiceRowsOf(c, check.Record, &listed);
            EXPECT_EQ(c.InventoryItems[listed[0]].StockNumber.str(), k.stock);
            SalesInvoiceSnapshot again = page();
            again.Rows[0] = rows[0];
            again.LineItems = listed;
            EXPECT_EQ(checkSalesInvoice(c, again).Record.Lines[1].Item, k.stock);
        }
    }
}

TEST_F(SalesPage, TaxWithoutATaxAccountIsDroppedAfterTheWarning)
{
    removeAccount(u"220"_s);
    SalesInvoiceSnapshot p = page();
    p.NumberText = u"X"_s; // the warning comes before the first refusal
    SalesInvoiceCheck check = checkSalesInvoice(c, p);
    EXPECT_TRUE(check.TaxWarning);
    EXPECT_EQ(check.Message, NotValid);
    EXPECT_TRUE(p.TaxPercent.isEmpty());

    p = page();
    check = checkSalesInvoice(c, p);
    EXPECT_TRUE(check.TaxWarning);
    ASSERT_FALSE(check.refused());
    EXPECT_TRUE(check.Record.TaxPercent.isZero());
    // Recorded without tax: no tax line, no refusal for the missing account.
    recordSale(check.Record);
    EXPECT_EQ(entryOf(u"12"_s),
        QStringList({ u"J6 E1 20080315 12 120 Carter Inc 20.00"_s, u"J6 E1 20080315 12 410 - -20.00"_s,
            u"J6 E1 20080315 12 510 - 8.00"_s, u"J6 E1 20080315 12 130 - -8.00"_s }));
}

TEST_F(SalesPage, RecordingReplacingAndDeletingMoveJournalAndStock)
{
    SalesInvoiceSnapshot p = page();
    SalesInvoiceCheck check = checkSalesInvoice(c, p);
    ASSERT_FALSE(check.refused());
    EXPECT_EQ(check.SalesTaxAccount, u"220"_s);
    context.SalesTaxAccount = check.SalesTaxAccount;
    DocumentPlan plan = recordSale(check.Record);
    EXPECT_EQ(plan.Subtotal, Money::fromCents(2000));
    EXPECT_EQ(plan.Tax, Money::fromCents(120));
    EXPECT_EQ(plan.Total, Money::fromCents(2120));
    EXPECT_EQ(entryOf(u"12"_s),
        QStringList({ u"J6 E1 20080315 12 120 Carter Inc 21.20"_s, u"J6 E1 20080315 12 410 - -20.00"_s,
            u"J6 E1 20080315 12 220 - -1.20"_s, u"J6 E1 20080315 12 510 - 8.00"_s,
            u"J6 E1 20080315 12 130 - -8.00"_s }));
    EXPECT_EQ(c.InventoryItems[1].OnHand, 8);
    EXPECT_EQ(balance(u"120"_s), Money::fromCents(2120));

    // The next proposal follows the recorded invoice.
    const SalesInvoiceProposal next = proposeNextInvoice(c);
    EXPECT_EQ(next.Number, u"13"_s);
    EXPECT_EQ(next.Date, u"03/15/08"_s);
    EXPECT_EQ(next.TaxPercent, u"6"_s);

    // The same number again, one widget: replaced in place of the old one.
    p = page();
    p.Rows[0] = { u"1"_s, u"Widget"_s, u"10.00"_s, u"10.00"_s, u"410"_s };
    check = checkSalesInvoice(c, p);
    ASSERT_FALSE(check.refused());
    EXPECT_GT(findDocument(c, DocSalesInvoice, check.Record.Number), 0);
    recordSale(check.Record);
    EXPECT_EQ(c.SalesInvoiceCount(), 1);
    EXPECT_EQ(c.InventoryItems[1].OnHand, 9);
    EXPECT_EQ(entryOf(u"12"_s).size(), 5);
    EXPECT_EQ(balance(u"120"_s), Money::fromCents(1060));

    // A general-journal entry the user gave the same reference is the
    // user's, not the invoice's: it stays.
    storeKeyed(JournalGeneral, u"03/16/08"_s, u"12"_s, u"610"_s, u"110"_s, 500);
    const DocumentPlan deletion = planSalesInvoiceDeletion(c, normalizedDocumentNumber(u" 12 "_s));
    ASSERT_TRUE(deletion.ready());
    applyDocumentPlan(c, run, deletion);
    EXPECT_EQ(c.SalesInvoiceCount(), 0);
    EXPECT_EQ(c.JournalLineCount(), 2);
    EXPECT_EQ(c.InventoryItems[1].OnHand, 10);
    EXPECT_TRUE(balance(u"120"_s).isZero());
    EXPECT_EQ(balance(u"610"_s), Money::fromUnits(5));
}

TEST_F(SalesPage, DeleteFindsATypedNumberAsOkStoredIt)
{
    SalesInvoiceSnapshot p = page();
    p.NumberText = u"12A"_s;
    const SalesInvoiceCheck check = checkSalesInvoice(c, p);
    ASSERT_FALSE(check.refused());
    recordSale(check.Record);
    EXPECT_EQ(findDocument(c, DocSalesInvoice, u"12A"_s), 0);
    EXPECT_EQ(findDocument(c, DocSalesInvoice, normalizedDocumentNumber(u"12A"_s)), 1);
    const DocumentPlan missing = planSalesInvoiceDeletion(c, u"13"_s);
    EXPECT_EQ(missing.Message, u"Invoice No.13 was not found."_s);
}

TEST_F(SalesPage, ListShowsTheStoredLines)
{
    SalesInvoiceSnapshot p = page();
    p.Rows[1] = { u"1"_s, u"Delivery"_s, u"15.00"_s, u"15.00"_s, u"430"_s };
    const SalesInvoiceCheck check = checkSalesInvoice(c, p);
    ASSERT_FALSE(check.refused());
    const auto rows = invoiceRowsOf(c, check.Record);
    EXPECT_EQ(rows[0].Quantity, u"2"_s);
    EXPECT_EQ(rows[0].Item, u"Widget                   "_s); // the description as stored
    EXPECT_EQ(rows[0].Price, u"10.00"_s);
    EXPECT_EQ(rows[0].Total, u"20"_s);
    EXPECT_EQ(rows[0].Account, u"410"_s);
    EXPECT_EQ(rows[1].Item, u"Delivery"_s);
    EXPECT_TRUE(rows[2].Quantity.isEmpty());
    EXPECT_EQ(invoiceReplaceQuestion(u"A12"_s), u"Invoice No. A12 already exists!  Replace it?"_s);
    EXPECT_EQ(invoiceDeleteQuestion(u"A12"_s), u"Delete Invoice No. A12?"_s);
}

} // namespace
