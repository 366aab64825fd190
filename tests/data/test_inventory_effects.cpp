// Stock effects of documents and the rebuilt inventory-transaction list.
#include "JournalFixture.h"

#include "data/AppState.h"
#include "data/InventoryEffects.h"
#include "tests/support/CaseTrace.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

// Every test gets its own AppState from makeAppState. The constructor appends items A and B, so
// item rows 1 and 2 always hold A and B when a test body starts.
struct InventoryTest : ::testing::Test {
    // state is declared before c and run, so it is built first and the two references bind to a
    // live object. Moving these members above it would leave the references dangling.
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;

    InventoryTest()
    {
        // Item A starts with on hand 50, on order 10, sold 5, sales 2000 cents and last cost 700
        // cents. B has only on hand 20 and cost 300, and serves as a row that the tests expect to
        // stay untouched.
        addItem(u"A"_s, 50, 10, 5, 2000, 700);
        addItem(u"B"_s, 20, 0, 0, 0, 300);
    }
    void addItem(const QString& stock, int onHand, int onOrder, int sold, int64_t salesCents, int64_t lastCostCents)
    {
        InventoryItem& item = *c.InventoryItems.append();
        item.StockNumber = stock;
        item.OnHand = static_cast<Integer>(onHand);
        item.OnOrder = static_cast<Integer>(onOrder);
        item.QuantitySold = static_cast<Integer>(sold);
        item.SalesAmount = Money::fromCents(salesCents);
        item.LastCost = Money::fromCents(lastCostCents);
    }
    Document& addDocument(DocumentKind kind, const QString& number, const QString& date)
    {
        Document& d = *c.documents(kind).append();
        d.Number = number;
        d.Date = date;
        d.Lines.setCount(0);
        return d;
    }
    static void addLine(Document& d, const QString& item, int quantity, int64_t priceCents)
    {
        DocumentLine& l = *d.Lines.append();
        l.Item = item;
        l.Quantity = static_cast<Integer>(quantity);
        l.Price = Money::fromCents(priceCents);
    }
    // The transaction is marked FromFile, and the saved count is set to the table's whole count.
    // Every row appended so far therefore counts as saved, so this must be called before any
    // generated rows exist.
    void addSaved(const QString& stock, const QString& reference, const QString& date)
    {
        InventoryTransaction& t = *c.InventoryTransactions.append();
        t.StockNumber = stock;
        t.Reference = reference;
        t.Date = date;
        t.QuantitySold = 1;
        t.FromFile = true;
        c.SavedInventoryTransactionCount = c.InventoryTransactionCount();
    }
    // Collects the references in table order, from row 1 up to the count.
    QStringList references() const
    {
        QStringList out;
        for (int i = 1; i <= c.InventoryTransactionCount(); ++i)
            out.append(c.InventoryTransactions[i].Reference);
        return out;
    }
};

TEST_F(InventoryTest, EachDocumentKindMovesItsColumns)
{
    // Each case lists its input line (quantity, unit price in cents, sign) and the values expected
    // afterwards for A. For example, a sales invoice of 3 at 1250 with sign +1 gives on hand
    // 50-3=47, sold 5+3=8 and sales 2000+3*1250=5750. With sign -1 it gives 53, 2 and
    // 2000-3750=-1750.
    const struct {
        DocumentKind kind;
        int quantity;
        int64_t price;
        int sign;
        int onHand, onOrder, sold;
        int64_t sales, lastCost;
    } cases[] = {
        // Starting from A: on hand 50, on order 10, sold 5, sales 20.00, last cost 7.00.
        { DocSalesInvoice, 3, 1250, +1, 47, 10, 8, 5750, 700 }, { DocSalesInvoice, 3, 1250, -1, 53, 10, 2, -1750, 700 },
        { DocSalesInvoice, -2, 1000, +1, 52, 10, 3, 0, 700 }, // a return
        { DocPurchaseOrder, 4, 600, +1, 50, 14, 5, 2000, 700 }, { DocPurchaseOrder, 4, 600, -1, 50, 6, 5, 2000, 700 },
        { DocPurchaseInvoice, 4, 650, +1, 54, 6, 5, 2000, 650 },
        { DocPurchaseInvoice, 4, 650, -1, 46, 14, 5, 2000, 650 }, // reversal keeps the invoice's cost
        { DocPurchaseInvoice, -2, 800, +1, 48, 10, 5, 2000, 800 }, // a return never touches on order
        { DocPurchaseInvoice, 4, 0, +1, 54, 6, 5, 2000, 700 }, // no price: last cost stays
    };
    // Each case rebuilds both items and empties this kind's document table, so the document always
    // sits at position 1 and starts from the same numbers.
    for (const auto& tc : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << tc.kind << " q " << tc.quantity << " sign " << tc.sign);
        c.InventoryItems.setCount(0);
        addItem(u"A"_s, 50, 10, 5, 2000, 700);
        addItem(u"B"_s, 20, 0, 0, 0, 300);
        c.documents(tc.kind).clear();
        // DataChanged is zeroed first, so the -1 checked below must have come from this call.
        run.DataChanged = 0;
        Document& d = addDocument(tc.kind, u"D1"_s, u"03/01/08"_s);
        // The stock number is padded with blanks and A still moves, so line items are matched
        // after trimming.
        addLine(d, u" A "_s, tc.quantity, tc.price);
        addLine(d, u"Freight charge"_s, 1, 999); // free text: no stock item
        // The third argument is the row in the document table of tc.kind. The sign picks applying
        // (+1) or reversing (-1).
        ApplyDocumentToInventory(c, run, 1, tc.sign, tc.kind);
        const InventoryItem& a = c.InventoryItems[1];
        EXPECT_EQ(a.OnHand, tc.onHand);
        EXPECT_EQ(a.OnOrder, tc.onOrder);
        EXPECT_EQ(a.QuantitySold, tc.sold);
        EXPECT_EQ(a.SalesAmount, Money::fromCents(tc.sales));
        EXPECT_EQ(a.LastCost, Money::fromCents(tc.lastCost));
        // B is not named on any line, and neither is the free-text line's "Freight charge", so B
        // keeps its on hand and its cost.
        const InventoryItem& b = c.InventoryItems[2];
        EXPECT_EQ(b.OnHand, 20);
        EXPECT_EQ(b.LastCost, Money::fromCents(300));
        EXPECT_EQ(run.DataChanged, -1);
    }
}

// A starts with on order 10, so the purchase invoice of 5 leaves it 5. Only OnHand, whose 32767 +
// 5 would pass the 16-bit range, keeps its old value.
TEST_F(InventoryTest, QuantitiesThatWouldOverflowStayAsTheyWere)
{
    c.InventoryItems[1].OnHand = 32767;
    Document& d = addDocument(DocPurchaseInvoice, u"P1"_s, u"03/01/08"_s);
    addLine(d, u"A"_s, 5, 100);
    ApplyDocumentToInventory(c, run, 1, +1, DocPurchaseInvoice);
    EXPECT_EQ(c.InventoryItems[1].OnHand, 32767);
    EXPECT_EQ(c.InventoryItems[1].OnOrder, 5); // the other fields still move
    EXPECT_EQ(c.InventoryItems[1].LastCost, Money::fromCents(100));

    // Sold 100 + 32767 would overflow, so QuantitySold stays 100. On hand 20 - 32767 = -32747
    // still fits and moves, and the sales amount grows by 32767 * 100 cents.
    c.InventoryItems[2].QuantitySold = 100;
    Document& s = addDocument(DocSalesInvoice, u"S1"_s, u"03/01/08"_s);
    addLine(s, u"B"_s, 32767, 100);
    ApplyDocumentToInventory(c, run, 1, +1, DocSalesInvoice);
    EXPECT_EQ(c.InventoryItems[2].QuantitySold, 100);
    EXPECT_EQ(c.InventoryItems[2].OnHand, 20 - 32767);
    EXPECT_EQ(c.InventoryItems[2].SalesAmount, Money::fromUnits(32767));
}

TEST_F(InventoryTest, PositionOutsideTheTableDoesNothing)
{
    Document& d = addDocument(DocSalesInvoice, u"S1"_s, u"03/01/08"_s);
    addLine(d, u"A"_s, 3, 100);
    // Position 0 and the negative position lie before row 1, and MaxDocuments + 1 lies past the
    // table. None of them may touch an item or set DataChanged.
    for (int position : { 0, -1, MaxDocuments + 1 }) {
        SCOPED_TRACE(position);
        ApplyDocumentToInventory(c, run, position, +1, DocSalesInvoice);
        EXPECT_EQ(c.InventoryItems[1].OnHand, 50);
        EXPECT_EQ(run.DataChanged, 0);
    }
}

// The saved rows carry stored dates (yyyymmdd), while the documents carry display dates (mm/dd/yy)
// that the rebuild converts. On 20080301 the expected order is the saved row, then the sales
// invoice, then the purchase invoice, then the purchase order.
TEST_F(InventoryTest, RebuildOrdersByDateThenSavedSalesPurchaseInvoiceOrder)
{
    addSaved(u"A"_s, u"SAVED1"_s, u"20080301"_s);
    addSaved(u"B"_s, u"SAVED2"_s, u"20080310"_s);
    Document& po = addDocument(DocPurchaseOrder, u"PO1"_s, u"03/01/08"_s);
    addLine(po, u"A"_s, 10, 500);
    Document& pi = addDocument(DocPurchaseInvoice, u"PI1"_s, u"03/01/08"_s);
    addLine(pi, u"  B  "_s, 4, 650);
    addLine(pi, u"   "_s, 1, 100); // blank: no transaction
    Document& late = addDocument(DocSalesInvoice, u"S5"_s, u"03/05/08"_s);
    addLine(late, u"A"_s, 2, 1250);
    Document& early = addDocument(DocSalesInvoice, u"S1"_s, u"03/01/08"_s);
    addLine(early, u"Gift wrap"_s, 1, 300); // free text still makes a transaction
    Document& before = addDocument(DocSalesInvoice, u"S0"_s, u"02/15/08"_s);
    addLine(before, u"B"_s, 1, 900);

    // S0 comes first because of its earlier date, 20080215. A blank item line makes no row, but
    // free text does.
    RebuildInventoryTransactions(c);
    EXPECT_EQ(references(), (QStringList { u"S0"_s, u"SAVED1"_s, u"S1"_s, u"PI1"_s, u"PO1"_s, u"S5"_s, u"SAVED2"_s }));
    EXPECT_EQ(c.SavedInventoryTransactionCount, 2);

    // Row 6 is S5's sale. The stock number is padded to five characters, and a sale carries a
    // price but no cost.
    const InventoryTransaction& sale = c.InventoryTransactions[6];
    EXPECT_EQ(sale.StockNumber.str(), u"A    "_s);
    EXPECT_EQ(sale.Date.str(), u"20080305"_s);
    EXPECT_EQ(sale.QuantitySold, 2);
    EXPECT_EQ(sale.UnitPrice, Money::fromCents(1250));
    EXPECT_EQ(sale.UnitCost, Money());
    EXPECT_FALSE(sale.FromFile);
    // A purchase invoice line fills QuantityReceived and UnitCost. A purchase order line fills
    // only QuantityOrdered.
    const InventoryTransaction& received = c.InventoryTransactions[4];
    EXPECT_EQ(received.StockNumber.str(), u"B    "_s); // blanks trimmed before fitting
    EXPECT_EQ(received.QuantityReceived, 4);
    EXPECT_EQ(received.UnitCost, Money::fromCents(650));
    EXPECT_EQ(received.UnitPrice, Money());
    const InventoryTransaction& ordered = c.InventoryTransactions[5];
    EXPECT_EQ(ordered.QuantityOrdered, 10);
    EXPECT_EQ(ordered.UnitCost, Money());
    // The free text "Gift wrap" is cut to the field's five characters.
    EXPECT_EQ(c.InventoryTransactions[3].StockNumber.str(), u"Gift "_s);

    // A second rebuild keeps exactly the saved transactions, wherever the
    // generated ones sorted, and regenerates the rest.
    c.SalesInvoices.setCount(0);
    // With the sales invoices gone, S0, S1 and S5 disappear. PI1 and PO1 are generated again
    // between the two saved rows.
    RebuildInventoryTransactions(c);
    EXPECT_EQ(references(), (QStringList { u"SAVED1"_s, u"PI1"_s, u"PO1"_s, u"SAVED2"_s }));
    int fromFile = 0;
    for (int i = 1; i <= c.InventoryTransactionCount(); ++i)
        fromFile += c.InventoryTransactions[i].FromFile ? 1 : 0;
    EXPECT_EQ(fromFile, 2);
}

// The saved rows leave three free rows. The two documents would add six lines, so only three fit.
TEST_F(InventoryTest, RebuildStopsAtTheListLimit)
{
    for (int i = 0; i < MaxInventoryTransactions - 3; ++i)
        addSaved(u"A"_s, u"OLD"_s, u"20080101"_s);
    for (int n = 0; n < 2; ++n) {
        Document& d = addDocument(DocSalesInvoice, u"S%1"_s.arg(n), u"03/01/08"_s);
        for (int k = 0; k < 3; ++k)
            addLine(d, u"A"_s, 1, 100);
    }
    RebuildInventoryTransactions(c);
    EXPECT_EQ(c.InventoryTransactionCount(), MaxInventoryTransactions);
    // The last row comes from S0, so documents are taken in table order, and S1's lines are the
    // ones left out.
    EXPECT_EQ(c.InventoryTransactions[MaxInventoryTransactions].Reference, u"S0"_s);
}

} // namespace
