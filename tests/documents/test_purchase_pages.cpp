// The purchase-order and purchase-invoice pages without a window: the
// number rules and the proposal of the next document, the checks of OK in
// their order, storing and replacing orders, and the record and entry rows
// an invoice goes on to record with.
#include "DocumentsFixture.h"

#include "documents/CostOfSales.h"
#include "documents/DocumentNumbers.h"
#include "documents/PurchaseDocumentRules.h"
#include "tests/support/CaseTrace.h"

#include <functional>
#include <optional>

using namespace corvana;
using namespace corvana::testing;

namespace
{

// A typed number is normalised with its blanks removed and its letters placed before its digits
// ("12PO" → "PO12", "A1B2" → "AB12"). Its value is the digits read as a number. The proposed next
// number is the letters followed by value + 1, without leading zeros ("X007" → "X8").
TEST(DocumentNumbers, NormalisedAndFollowedOn)
{
    struct Case {
        const char* typed;
        const char* stored;
        qint64 value;
        const char* next;
    };
    // With no digits, or a value of 0, the value is 0 and the next number is a bare "1". An
    // 11-digit value clamps at 2147483647, yet the proposal still adds one to it.
    const Case cases[] = {
        { "PO 12", "PO12", 12, "PO13" },
        { "12PO", "PO12", 12, "PO13" },
        { "12A", "A12", 12, "A13" },
        { "A 1 2", "A12", 12, "A13" },
        { "B-12", "B-12", 12, "B-13" },
        { "A1B2", "AB12", 12, "AB13" },
        { "0", "0", 0, "1" },
        { "A", "A", 0, "1" },
        { "", "", 0, "1" },
        { "X007", "X007", 7, "X8" },
        // Past the 16 bits of the stored numbers the proposal goes on counting.
        { "32766", "32766", 32766, "32767" },
        { "32767", "32767", 32767, "32768" },
        { "99999999999", "99999999999", 2147483647, "2147483648" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        const QString typed = QString::fromLatin1(k.typed);
        EXPECT_EQ(normalizedDocumentNumber(typed), QString::fromLatin1(k.stored));
        EXPECT_EQ(documentNumberValue(typed), k.value);
        EXPECT_EQ(nextDocumentNumber(typed), QString::fromLatin1(k.next));
    }
}

TEST(DocumentNumbers, LineTotalsAndDates)
{
    // The line total is quantity × price in its shortest text, 3 × 12.5 = "37.5". A zero quantity
    // or a missing price gives empty text instead.
    EXPECT_EQ(documentLineTotal(u"3"_s, u"12.5"_s), u"37.5"_s);
    EXPECT_EQ(documentLineTotal(u"-2"_s, u"4.25"_s), u"-8.5"_s);
    EXPECT_EQ(documentLineTotal(u"0"_s, u"12.5"_s), QString());
    EXPECT_EQ(documentLineTotal(u"3"_s, QString()), QString());
    // Halves go to the even neighbour, 2.5 → 2 and 3.5 → 4. Quantities above 32767 clamp there.
    EXPECT_EQ(documentQuantity(u"2.5"_s), 2);
    EXPECT_EQ(documentQuantity(u"3.5"_s), 4);
    EXPECT_EQ(documentQuantity(u"99999"_s), 32767);
    // A date must be exactly mm/dd/yy with two digits in each field, and must name a real day:
    // 02/29/08 falls in a leap year, 02/29/07 does not. Two-digit years 99 and 49 are both
    // accepted.
    for (const QString& good : { u"03/15/08"_s, u"02/29/08"_s, u"12/31/99"_s, u"01/01/49"_s }) {
        SCOPED_TRACE(good.toStdString());
        EXPECT_TRUE(isDocumentDate(good)) << good.toStdString();
    }
    for (const QString& bad :
        { u"02/30/08"_s, u"3/15/08"_s, u"13/01/08"_s, u"  /  /  "_s, QString(), u"02/29/07"_s, u"0301/08x"_s })
        EXPECT_FALSE(isDocumentDate(bad)) << bad.toStdString();
}

// The helpers append orders and invoices straight into the books without any stock effect. A later
// check relies on this: B1's quantity never appears on order.
struct PurchaseBooks : ::testing::Test, DocumentBooks {
    void addOrder(const QString& number, const QString& date, const QString& terms, const QList<Line>& lines = {})
    {
        Document d = purchase(number, date, u"Acme Supply"_s, lines);
        d.Terms = terms;
        c.PurchaseOrders.append(d);
    }
    void addInvoice(const QString& number, const QString& date, const QString& terms)
    {
        Document d = purchase(number, date, u"Acme Supply"_s, {});
        d.Terms = terms;
        c.PurchaseInvoices.append(d);
    }
    // Returns a page that passes both checks: vendor 1 chosen, date 03/10/08, terms n/30, and one
    // line of 4 Widget at 5 = 20 on 130. Lines are indexed from 0, but CurrentLine and the focus
    // rows count from 1, so CurrentLine 1 is Lines[0].
    PurchasePageSnapshot page(const QString& number = u"PO7"_s) const
    {
        PurchasePageSnapshot p;
        p.Number = number;
        p.VendorChosen = true;
        p.Vendor = c.Vendors[1].Name.str();
        p.Date = u"03/10/08"_s;
        p.Terms = u"n/30"_s;
        p.Lines[0] = { u"4"_s, u"Widget"_s, u"5"_s, u"20"_s, u"130"_s };
        p.CurrentLine = 1;
        return p;
    }
};

TEST_F(PurchaseBooks, TheProposalOfTheNextOrder)
{
    DocumentProposal p = proposePurchaseOrder(c);
    EXPECT_EQ(p.Number, u"1"_s);
    EXPECT_EQ(p.Date, u"03/31/08"_s);
    EXPECT_EQ(p.Terms, QString());

    // The next number follows the highest value on file, PO12 → PO13. The date and terms come from
    // the order appended last, X3.
    addOrder(u"PO7"_s, u"03/05/08"_s, u"n/30"_s);
    addOrder(u"PO12"_s, u"03/09/08"_s, u"2/10"_s);
    addOrder(u"X3"_s, u"03/01/08"_s, u"cod"_s);
    p = proposePurchaseOrder(c);
    EXPECT_EQ(p.Number, u"PO13"_s);
    // The last order's date, not the latest one.
    EXPECT_EQ(p.Date, u"03/01/08"_s);
    EXPECT_EQ(p.Terms, u"cod"_s);

    c.PurchaseOrders.setCount(0);
    // Both numbers have value 12. The proposal follows "12", the earlier-stored one, giving "13"
    // and not "A13".
    addOrder(u"12"_s, u"03/05/08"_s, QString());
    addOrder(u"A12"_s, u"03/06/08"_s, QString());
    EXPECT_EQ(proposePurchaseOrder(c).Number, u"13"_s);

    c.PurchaseOrders.setCount(0);
    // "A" and "B00" both have value 0, so the number falls back to "1". The date and terms still
    // come from the last order.
    addOrder(u"A"_s, u"03/05/08"_s, u"x"_s);
    addOrder(u"B00"_s, u"03/06/08"_s, u"y"_s);
    p = proposePurchaseOrder(c);
    EXPECT_EQ(p.Number, u"1"_s);
    EXPECT_EQ(p.Date, u"03/06/08"_s);
    EXPECT_EQ(p.Terms, u"y"_s);
}

TEST_F(PurchaseBooks, TheProposalOfTheNextInvoiceTakesTheLatestDate)
{
    DocumentProposal p = proposePurchaseInvoice(c);
    EXPECT_EQ(p.Number, u"1"_s);
    EXPECT_EQ(p.Date, u"03/31/08"_s);
    // Unlike orders, an invoice proposal takes the latest date on file, 03/20 from V9. The terms
    // still come from the last invoice appended, V10.
    addInvoice(u"V9"_s, u"03/20/08"_s, u"n/30"_s);
    addInvoice(u"V10"_s, u"03/12/08"_s, u"2/10"_s);
    p = proposePurchaseInvoice(c);
    EXPECT_EQ(p.Number, u"V11"_s);
    EXPECT_EQ(p.Date, u"03/20/08"_s);
    EXPECT_EQ(p.Terms, u"2/10"_s);
}

// Each case spoils the page in its own ways; the first check in order refuses.
TEST_F(PurchaseBooks, RefusalsComeInTheirOrder)
{
    struct Case {
        const char* name;
        DocumentKind kind;
        std::function<void(PurchasePageSnapshot&)> spoil;
        QString message;
        PageFocus focus;
        int column;
        int row;
    };
    // Each spoiler breaks one check. Pairs of them show which check is made first.
    const auto noVendor = [](PurchasePageSnapshot& p) { p.VendorChosen = false; };
    const auto badDate = [](PurchasePageSnapshot& p) { p.Date = u"02/30/08"_s; };
    const auto unknownAccount = [](PurchasePageSnapshot& p) {
        p.Lines[2] = { u"1"_s, u"Gadget"_s, u"2"_s, u"2"_s, u"999"_s };
    };
    // With CurrentLine 0 no line gets its price filled in, so the only line lacks a price and no
    // line counts.
    const auto noData = [](PurchasePageSnapshot& p) {
        p.Lines[0] = { u"4"_s, u"Widget"_s, QString(), QString(), QString() };
        p.CurrentLine = 0;
    };
    const QString account = u"Account number 999 is not in the chart of accounts."_s;
    // The cases run in check order: number, vendor, date, line accounts, the item of an invoice
    // line, and finally enough data.
    const std::vector<Case> cases = {
        { "number 0", DocPurchaseOrder,
            [&](auto& p) {
                // "0" has value 0 and is refused as a number, even though the vendor is also
                // missing.
                p.Number = u"0"_s;
                noVendor(p);
            },
            u"A valid purchase order number is required."_s, PageFocus::NumberBox, 0, 0 },
        { "number without digits", DocPurchaseInvoice, [](auto& p) { p.Number = u"A"_s; },
            u"A valid invoice number is required."_s, PageFocus::NumberBox, 0, 0 },
        { "no vendor before a bad date", DocPurchaseOrder,
            [&](auto& p) {
                noVendor(p);
                badDate(p);
            },
            u"A vendor must be selected from the list."_s, PageFocus::Party, 0, 0 },
        { "bad date before an unknown account", DocPurchaseInvoice,
            [&](auto& p) {
                badDate(p);
                unknownAccount(p);
            },
            u"The date must be valid and must be in the format mm/dd/yy"_s, PageFocus::DateCell, 0, 0 },
        { "short date", DocPurchaseOrder, [](auto& p) { p.Date = u"3/10/08"_s; },
            u"The date must be valid and must be in the format mm/dd/yy"_s, PageFocus::DateCell, 0, 0 },
        { "unknown account on the failing line", DocPurchaseOrder, unknownAccount, account, PageFocus::GridCell, 5, 3 },
        { "unknown account of an invoice", DocPurchaseInvoice, unknownAccount, account, PageFocus::GridCell, 5, 3 },
        { "blank account of a line with an amount", DocPurchaseOrder,
            [](auto& p) {
                // The message quotes the account as typed, two blanks included.
                p.Lines[1] = { u"2"_s, u"Gadget"_s, u"3"_s, QString(), u"  "_s };
            },
            u"Account number    is not in the chart of accounts."_s, PageFocus::GridCell, 5, 2 },
        { "an invoice total without an item", DocPurchaseInvoice,
            [](auto& p) {
                p.Lines[1] = { u"2"_s, QString(), u"3"_s, u"6"_s, u"610"_s };
            },
            u"Enter the item for this line."_s, PageFocus::GridCell, 2, 2 },
        { "a quantity without a price", DocPurchaseOrder, noData, u"Insufficient data to process purchase order."_s,
            PageFocus::Grid, 0, 0 },
        { "an invoice without data", DocPurchaseInvoice, noData, u"Insufficient data to process invoice."_s,
            PageFocus::Grid, 0, 0 },
    };
    // Every case starts from a fresh good page. Focus column and row stay 0 unless the focus is a
    // grid cell.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PurchasePageSnapshot p = page();
        k.spoil(p);
        const PurchasePageCheck check
            = k.kind == DocPurchaseOrder ? checkPurchaseOrder(c, p) : checkPurchaseInvoice(c, p);
        EXPECT_TRUE(check.Refused);
        EXPECT_EQ(check.Message, k.message);
        EXPECT_EQ(check.Focus, k.focus);
        EXPECT_EQ(check.FocusColumn, k.column);
        EXPECT_EQ(check.FocusRow, k.row);
    }
}

TEST_F(PurchaseBooks, OkFillsTheCurrentLinesPriceAndCountsIt)
{
    // Item 1, the Widget, gets a last cost of 4.50.
    c.InventoryItems[1].LastCost = Money::fromCents(450);
    PurchasePageSnapshot p = page();
    p.Lines[0] = { u"4"_s, u"Widget"_s, QString(), QString(), u"130"_s };
    // The current line's blank price is taken from the item's last cost, and its total 4 × 4.50 =
    // 18 is counted.
    const PurchasePageCheck check = checkPurchaseOrder(c, p);
    ASSERT_FALSE(check.Refused) << check.Message.toStdString();
    EXPECT_EQ(check.Lines[0].Price, u"4.50"_s);
    EXPECT_EQ(check.Lines[0].Total, u"18"_s);
    EXPECT_EQ(check.Total, Money::fromUnits(18));
    // Another line's missing price stays missing: that line does not count.
    p.CurrentLine = 2;
    EXPECT_EQ(checkPurchaseOrder(c, p).Message, u"Insufficient data to process purchase order."_s);
}

// A line chosen from its item list keeps that item: two items of one
// description are told apart at OK, and a line whose text is no longer its
// item's description is recorded by its text.
TEST_F(PurchaseBooks, ALineIsRecordedWithTheItemItChose)
{
    // The items are now A100 Widget, B200 Gadget and C300 Widget. The new Widget has a last cost
    // of 9.00.
    addItem(u"C300"_s, u"Widget"_s, 0, 900); // item 3, the second Widget
    struct Case {
        const char* name;
        QString text;
        int chosen;
        QString stored;
    };
    // A chosen item is kept only while its description matches the line's text. Otherwise the
    // first item with that description is used. The item code is stored padded ("A100 "), or the
    // plain text when no item matches.
    const Case cases[] = {
        { "the second of one description", u"Widget"_s, 3, u"C300 "_s },
        { "the first of one description", u"Widget"_s, 1, u"A100 "_s },
        { "none chosen: the first of the description", u"Widget"_s, -1, u"A100 "_s },
        { "a choice no longer the line's text", u"Gadget"_s, 3, u"B200 "_s },
        { "a text naming no item", u"Crate"_s, 3, u"Crate"_s },
    };
    for (const DocumentKind kind : { DocPurchaseOrder, DocPurchaseInvoice }) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + (kind == DocPurchaseOrder ? " (order)" : " (invoice)"));
            PurchasePageSnapshot p = page();
            p.Lines[0] = { u"6"_s, k.text, u"20"_s, u"120"_s, u"130"_s };
            p.LineItems[0] = k.chosen;
            const PurchasePageCheck check
                = kind == DocPurchaseOrder ? checkPurchaseOrder(c, p) : checkPurchaseInvoice(c, p);
            ASSERT_FALSE(check.Refused) << check.Message.toStdString();
            ASSERT_EQ(check.Record.LineCount(), 1);
            EXPECT_EQ(check.Record.Lines[1].Item, k.stored);
        }
    }

    // The chosen item gives the missing price and takes the units: on order,
    // then on hand, its last cost and its cost layer.
    PurchasePageSnapshot p = page();
    // The missing price comes from the chosen C300, 9.00, not from the first Widget.
    p.Lines[0] = { u"6"_s, u"Widget"_s, QString(), QString(), u"130"_s };
    p.LineItems[0] = 3;
    PurchasePageCheck check = checkPurchaseOrder(c, p);
    ASSERT_FALSE(check.Refused) << check.Message.toStdString();
    EXPECT_EQ(check.Lines[0].Price, u"9.00"_s);
    // Storing the order adds its 6 units to item 3's on-order count only.
    ASSERT_TRUE(storePurchaseOrder(c, run, check.Record));
    EXPECT_EQ(c.InventoryItems[3].OnOrder, 6);
    EXPECT_EQ(c.InventoryItems[1].OnOrder, 0);
    p.Lines[0] = { u"6"_s, u"Widget"_s, u"20"_s, u"120"_s, u"130"_s };
    // Recording the invoice moves the 6 units from on order to on hand for item 3, and sets its
    // last cost to 20.
    check = checkPurchaseInvoice(c, p);
    ASSERT_FALSE(check.Refused) << check.Message.toStdString();
    recordPurchase(check.Record, check.EntryRows);
    EXPECT_EQ(c.InventoryItems[3].OnHand, 6);
    EXPECT_EQ(c.InventoryItems[3].OnOrder, 0);
    EXPECT_EQ(c.InventoryItems[3].LastCost, Money::fromUnits(20));
    EXPECT_EQ(c.InventoryItems[1].OnHand, 0);
    c.SalesInvoices.append(sale(u"S1"_s, u"03/20/08"_s, u"Baker Co"_s, 0, {}));
    // Layers are indexed by item, then by layer from 1. Item 3's first layer is this purchase;
    // item 1 keeps only its opening layer.
    const std::vector<ItemCostLayers> layers = buildCostLayers(c, run);
    EXPECT_EQ(layers[3][1].Quantity, 6);
    EXPECT_EQ(layers[3][1].UnitCost, Money::fromUnits(20));
    EXPECT_EQ(layers[1][1].Quantity, OpeningLayerQuantity);
}

TEST_F(PurchaseBooks, AnOrderIsStoredReplacedAndDeleted)
{
    // "12a" is normalised to "a12", letters before digits.
    PurchasePageSnapshot p = page(u"12a"_s);
    // An empty row is skipped, so three stored lines remain.
    p.Lines[1] = {};
    p.Lines[2] = { u"2"_s, u"Shelf brackets"_s, u"1.25"_s, u"2.5"_s, u"610"_s };
    p.Lines[3] = { u"3"_s, u"Gadget"_s, QString(), QString(), QString() }; // no price: stored, no data
    PurchasePageCheck check = checkPurchaseOrder(c, p);
    ASSERT_FALSE(check.Refused) << check.Message.toStdString();
    EXPECT_FALSE(check.OnFile);
    ASSERT_TRUE(storePurchaseOrder(c, run, check.Record));
    ASSERT_EQ(c.PurchaseOrderCount(), 1);
    const Document& d = c.PurchaseOrders[1];
    EXPECT_EQ(d.Number, u"a12"_s);
    EXPECT_EQ(d.Vendor, c.Vendors[1].Name.str());
    EXPECT_EQ(d.Vendor.size(), 31);
    EXPECT_EQ(d.Terms, u"n/30"_s);
    ASSERT_EQ(d.LineCount(), 3);
    EXPECT_EQ(d.Lines[1].Item, u"A100 "_s);
    EXPECT_EQ(d.Lines[2].Item, u"Shelf brackets"_s);
    EXPECT_EQ(d.Lines[2].Price, Money::fromCents(125));
    EXPECT_EQ(d.Lines[2].AccountNumber.trimmed(), u"610"_s);
    EXPECT_EQ(d.Lines[3].Item, u"B200 "_s);
    // Item 1 gets 4 on order from the first line. Gadget (item 2) gets 3 from the priceless line.
    EXPECT_EQ(c.InventoryItems[1].OnOrder, 4);
    EXPECT_EQ(c.InventoryItems[2].OnOrder, 3);
    EXPECT_EQ(run.DataChanged, -1);

    // Another order, then the first recorded again: it moves to the end.
    addOrder(u"B1"_s, u"03/11/08"_s, QString(), { { 1, u"A100"_s, 500, u"130"_s } });
    p.Lines[3] = {};
    // The replacement drops the Gadget line and raises the first line to 6. Its old on-order
    // effect is reversed before the new one is applied, so item 1 goes 4 → 6 and item 2 goes 3 →
    // 0.
    p.Lines[0].Quantity = u"6"_s;
    p.Lines[0].Total = u"30"_s;
    check = checkPurchaseOrder(c, p);
    EXPECT_TRUE(check.OnFile);
    // A replaced order moves to the end of the list, behind B1.
    ASSERT_TRUE(storePurchaseOrder(c, run, check.Record));
    ASSERT_EQ(c.PurchaseOrderCount(), 2);
    EXPECT_EQ(c.PurchaseOrders[1].Number, u"B1"_s);
    EXPECT_EQ(c.PurchaseOrders[2].Number, u"a12"_s);
    EXPECT_EQ(c.InventoryItems[1].OnOrder, 6); // B1 was added without its stock effect
    EXPECT_EQ(c.InventoryItems[2].OnOrder, 0);

    // The number is matched with its surrounding blanks ignored. Deleting reverses the 6 units on
    // order.
    DeletePurchaseOrder(c, run, u" a12 "_s);
    EXPECT_EQ(c.PurchaseOrderCount(), 1);
    EXPECT_EQ(c.InventoryItems[1].OnOrder, 0);
}

TEST_F(PurchaseBooks, FiftyOrdersRefuseANewNumberButTakeAReplacement)
{
    for (int i = 1; i <= MaxDocuments; ++i)
        addOrder(u"N"_s + QString::number(i), u"03/01/08"_s, QString());
    // The check passes at full capacity. The refusal of a new number comes only from the store,
    // which leaves the books byte-for-byte unchanged.
    PurchasePageCheck check = checkPurchaseOrder(c, page(u"N51"_s));
    ASSERT_FALSE(check.Refused);
    const QByteArray before = snapshot();
    EXPECT_FALSE(storePurchaseOrder(c, run, check.Record));
    EXPECT_EQ(snapshot(), before);
    check = checkPurchaseOrder(c, page(u"N7"_s));
    EXPECT_TRUE(check.OnFile);
    // N7 is already on file, so storing it is allowed at full capacity, and it moves into the last
    // slot.
    EXPECT_TRUE(storePurchaseOrder(c, run, check.Record));
    EXPECT_EQ(c.PurchaseOrders[MaxDocuments].Number, u"N7"_s);
}

TEST_F(PurchaseBooks, AnInvoiceRecordsItsLinesFreightAndEntryRows)
{
    c.ProblemCode = FreightProblemCode;
    PurchasePageSnapshot p = page(u"v 5"_s);
    p.Lines[1] = { u"2"_s, u"Shelf brackets"_s, u"1.25"_s, u"2.5"_s, u"610"_s };
    p.PONumber = u"PO7"_s;
    p.FreightText = u"25.00"_s;
    const PurchasePageCheck check = checkPurchaseInvoice(c, p);
    ASSERT_FALSE(check.Refused) << check.Message.toStdString();
    EXPECT_EQ(check.Record.Number, u"v5"_s);
    EXPECT_EQ(check.Record.PONumber, u"PO7"_s);
    EXPECT_EQ(check.Record.Freight, Money::fromUnits(25));
    // There is always one entry row per possible document line, used or not. Row 1 is the page's
    // second line, 2.50 on 610.
    ASSERT_EQ(check.EntryRows.size(), MaxDocumentLines);
    EXPECT_EQ(check.EntryRows[1].ItemTotal, Money::fromCents(250));
    EXPECT_EQ(check.EntryRows[1].Account, u"610"_s);

    const DocumentPlan plan = recordPurchase(check.Record, check.EntryRows);
    // 4 × 5.00 + 2.50 + 25.00 freight = 47.50.
    EXPECT_EQ(plan.DocumentTotal, Money::fromCents(2000 + 250 + 2500));
    ASSERT_EQ(c.PurchaseInvoiceCount(), 1);
    EXPECT_EQ(c.PurchaseInvoices[1].LineCount(), 2);
    EXPECT_EQ(c.InventoryItems[1].OnHand, 4);
    // Each line debits its own account, the freight goes to 520, and payable 210 is credited with
    // the whole total.
    EXPECT_EQ(entryOf(u"v5"_s),
        (QStringList { u"J4 E1 20080310 v5 130 - 20.00"_s, u"J4 E1 20080310 v5 610 - 2.50"_s,
            u"J4 E1 20080310 v5 520 - 25.00"_s, u"J4 E1 20080310 v5 210 Acme Supply -47.50"_s }));

    // Freight counts only under its problem.
    c.ProblemCode = 0;
    EXPECT_EQ(checkPurchaseInvoice(c, p).Record.Freight, Money());
}

TEST_F(PurchaseBooks, DefaultAccountsOfALine)
{
    // Titles match ignoring case and blanks, so 503's " purchases " counts as a Purchases account.
    addAccount(u"501"_s, u"Purchases"_s);
    addAccount(u"502"_s, u"Purchases Returns and Allow."_s);
    addAccount(u"503"_s, u" purchases "_s);
    addAccount(u"504"_s, u"Purch. Ret."_s);
    struct Case {
        const char* name;
        int businessType;
        DocumentKind kind;
        int column;
        const char* quantity;
        const char* account;
        std::optional<QString> expected;
    };
    // An order takes the last Purchases account (503), an invoice the first (501). An invoice
    // return, with a negative quantity, takes the first returns account (530). The cost-account
    // business type always gives inventory 130. No default applies when an account is already
    // present or there is no quantity.
    const Case cases[] = {
        { "order: the last Purchases", Merchandising, DocPurchaseOrder, 5, "", "", u"503"_s },
        { "order: item column of a line with a quantity", Service, DocPurchaseOrder, 2, "3", " ", u"503"_s },
        { "order: item column of a line without one", Merchandising, DocPurchaseOrder, 2, "", "", std::nullopt },
        { "order: an account is kept", Merchandising, DocPurchaseOrder, 5, "3", "610", std::nullopt },
        { "invoice: the first Purchases", Merchandising, DocPurchaseInvoice, 3, "3", "", u"501"_s },
        { "invoice: a return, the first returns account", Merchandising, DocPurchaseInvoice, 5, "-3", "", u"530"_s },
        { "invoice: no quantity", Merchandising, DocPurchaseInvoice, 5, "0", "", std::nullopt },
        { "cost account: the inventory whatever was there", MerchandisingWithCostAccount, DocPurchaseInvoice, 4, "1",
            "610", u"130"_s },
        { "cost account: account column without a quantity", MerchandisingWithCostAccount, DocPurchaseOrder, 5, "",
            "610", u"130"_s },
        { "cost account: quantity column", MerchandisingWithCostAccount, DocPurchaseOrder, 1, "2", "", std::nullopt },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.Setup.BusinessTypeCode = k.businessType;
        EXPECT_EQ(defaultPurchaseAccount(
                      c, k.kind, k.column, QString::fromLatin1(k.quantity), QString::fromLatin1(k.account)),
            k.expected);
    }
    c.Setup.BusinessTypeCode = Merchandising;
    c.Accounts[c.AccountCount() - 1].Title = u"Purch. Returns"_s;
    removeAccount(u"530"_s);
    removeAccount(u"502"_s);
    EXPECT_EQ(defaultPurchaseAccount(c, DocPurchaseInvoice, 5, u"-1"_s, QString()), u"503"_s);
    // With the last three accounts gone, no Purchases account is left, and an order line gets no
    // default.
    c.Accounts.setCount(c.AccountCount() - 3);
    EXPECT_EQ(defaultPurchaseAccount(c, DocPurchaseOrder, 5, u"1"_s, QString()), std::nullopt);
}

TEST_F(PurchaseBooks, AStoredDocumentShownAgainAndTheVendorsOrders)
{
    addOrder(u"PO1"_s, u"03/01/08"_s, QString(), { { 2, u"B200"_s, 750, u"130"_s }, { 1, u"Crate"_s, 0, u"610"_s } });
    int choice = -1;
    // Stored lines become page rows: an item code is shown as its description, padded; the price
    // in shortest text (7.5); the total as quantity × price (15).
    const DocumentGridLines rows = documentGridLines(c, c.PurchaseOrders[1], &choice);
    EXPECT_EQ(rows[0].Quantity, u"2"_s);
    EXPECT_EQ(rows[0].Item, u"Gadget                   "_s);
    EXPECT_EQ(rows[0].Price, u"7.5"_s);
    EXPECT_EQ(rows[0].Total, u"15"_s);
    EXPECT_EQ(rows[1].Item, u"Crate"_s);
    EXPECT_EQ(rows[1].Total, u"0"_s);
    EXPECT_EQ(rows[2].Quantity, QString());
    EXPECT_EQ(choice, 0); // the last line named no stock item
    // The vendor name is matched ignoring case and leading blanks.
    EXPECT_EQ(vendorPurchaseOrders(c, u" Acme Supply"_s), QStringList { u"PO1"_s });
    EXPECT_EQ(vendorPurchaseOrders(c, u"ACME supply"_s), QStringList { u"PO1"_s });
    EXPECT_TRUE(vendorPurchaseOrders(c, u"Delta Wholesale"_s).isEmpty());
    // The item list starts with a single blank entry, followed by the descriptions in item order.
    EXPECT_EQ(inventoryItemEntries(c), (QStringList { u" "_s, u"Widget"_s, u"Gadget"_s }));
}

// A vendor renamed: its orders keep the name they were stored under, which no
// vendor bears, and every vendor's list offers them; once a vendor bears that
// name again, its list alone does. A listed invoice keeps its own order on
// offer, whatever vendor it is shown under.
TEST_F(PurchaseBooks, ARenamedVendorsOrdersStayOnOffer)
{
    addOrder(u"PO1"_s, u"03/01/08"_s, QString());
    Document delta = purchase(u"PO2"_s, u"03/02/08"_s, u"Delta Wholesale"_s, {});
    c.PurchaseOrders.append(delta);
    c.Vendors[1].Name = u"Acme Supply Ltd"_s;
    EXPECT_EQ(vendorPurchaseOrders(c, u"Acme Supply Ltd"_s), QStringList { u"PO1"_s });
    // No vendor bears "Acme Supply" any more, so its PO1 is offered to every vendor, after that
    // vendor's own orders.
    EXPECT_EQ(vendorPurchaseOrders(c, u"Delta Wholesale"_s), (QStringList { u"PO1"_s, u"PO2"_s }));
    // Once a vendor is named "Acme Supply" again, PO1 is offered to that vendor alone.
    addVendor(u"Acme Supply"_s);
    EXPECT_TRUE(vendorPurchaseOrders(c, u"Acme Supply Ltd"_s).isEmpty());
    EXPECT_EQ(vendorPurchaseOrders(c, u"Acme Supply"_s), QStringList { u"PO1"_s });

    Document invoice = purchase(u"P1"_s, u"03/05/08"_s, u"Acme Supply"_s, {});
    invoice.PONumber = u"PO1"_s;
    EXPECT_EQ(listedInvoiceOrders(c, u"Acme Supply Ltd"_s, invoice), QStringList { u"PO1"_s });
    // The invoice's own order is added after the vendor's orders, unless it is already listed.
    EXPECT_EQ(listedInvoiceOrders(c, u"Delta Wholesale"_s, invoice), (QStringList { u"PO2"_s, u"PO1"_s }));
    // A blank order number adds nothing, and the renamed vendor has no orders of its own.
    invoice.PONumber = u" "_s;
    EXPECT_TRUE(listedInvoiceOrders(c, u"Acme Supply Ltd"_s, invoice).isEmpty());
}

} // namespace
