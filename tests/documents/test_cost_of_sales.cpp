// The costing of the sales invoices and their re-posted entries: FIFO, LIFO
// and average cost over one run of purchases, sales and a return, the layers'
// edge cases, the cost account and which invoices are written again.
#include "DocumentsFixture.h"

#include "data/Lookups.h"
#include "tests/support/CaseTrace.h"

using namespace corvana;
using namespace corvana::testing;

namespace
{

using CostOfSales = DocumentsFixture;

struct MethodCase {
    int method;
    const char* name;
    QString s101Cost; // 15 Widgets
    QString s102Cost; // 12 Widgets and 2 Gadgets
    QString s103Cost; // 2 Widgets back
    friend void PrintTo(const MethodCase& m, std::ostream* os) { *os << m.name; }
};

class CostingMethods : public DocumentsFixture, public ::testing::WithParamInterface<MethodCase>
{
};

// Purchases of Widgets 10 at 5.00 (03/01), 10 at 6.00 (03/05), 10 at 7.25
// (03/12) and 10 at 9.00 (03/25, after the last sale); sales of 15 (03/10)
// and of 12 with 2 Gadgets (03/15, Gadgets at their last cost 7.50); a return
// of 2 (03/20), all recorded in date order after a keyed entry of 03/01.
TEST_P(CostingMethods, EveryInvoiceCarriesItsEntryInDatePosition)
{
    const MethodCase& m = GetParam();
    c.Setup.CostingMethodCode = m.method;
    storeKeyed(JournalGeneral, u"03/01/08"_s, u"M1"_s, u"110"_s, u"310"_s, 100000);
    recordPurchase(purchase(u"P1"_s, u"03/01/08"_s, u"Acme Supply"_s, { { 10, u"A100"_s, 500, u"130"_s } }));
    recordPurchase(purchase(u"P2"_s, u"03/05/08"_s, u"Acme Supply"_s, { { 10, u"A100"_s, 600, u"130"_s } }));
    const DocumentPlan s101 = recordSale(sale(u"S101"_s, u"03/10/08"_s, u"Baker Co"_s, 6,
        { { 15, u"A100"_s, 1000, u"410"_s }, { 1, u"Delivery"_s, 500, u"430"_s },
            { 1, u"Gift wrap"_s, 250, u"410"_s } }));
    recordPurchase(purchase(u"P3"_s, u"03/12/08"_s, u"Delta Wholesale"_s, { { 10, u"A100"_s, 725, u"130"_s } }));
    const DocumentPlan s102 = recordSale(sale(u"S102"_s, u"03/15/08"_s, u"Carter Inc"_s, 6,
        { { 12, u"A100"_s, 1000, u"410"_s }, { 2, u"B200"_s, 1200, u"410"_s } }));
    const DocumentPlan s103
        = recordSale(sale(u"S103"_s, u"03/20/08"_s, u"Baker Co"_s, 6, { { -2, u"A100"_s, 1000, u"420"_s } }));
    const DocumentPlan p4
        = recordPurchase(purchase(u"P4"_s, u"03/25/08"_s, u"Acme Supply"_s, { { 10, u"A100"_s, 900, u"130"_s } }));

    const QString neg101 = (-*Money::parse(m.s101Cost)).toString(2);
    const QString neg102 = (-*Money::parse(m.s102Cost)).toString(2);
    const QString neg103 = (-*Money::parse(m.s103Cost)).toString(2);
    const QStringList expected = {
        u"J2 E1 20080301 M1 110 - 1000.00"_s,
        u"J2 E1 20080301 M1 310 - -1000.00"_s,
        u"J4 E2 20080301 P1 130 - 50.00"_s,
        u"J4 E2 20080301 P1 210 Acme Supply -50.00"_s,
        u"J4 E3 20080305 P2 130 - 60.00"_s,
        u"J4 E3 20080305 P2 210 Acme Supply -60.00"_s,
        u"J6 E10 20080310 S101 120 Baker Co 166.95"_s,
        u"J6 E10 20080310 S101 410 - -152.50"_s,
        u"J6 E10 20080310 S101 430 - -5.00"_s,
        u"J6 E10 20080310 S101 220 - -9.45"_s,
        u"J6 E10 20080310 S101 510 - "_s + m.s101Cost,
        u"J6 E10 20080310 S101 130 - "_s + neg101,
        u"J4 E5 20080312 P3 130 - 72.50"_s,
        u"J4 E5 20080312 P3 210 Delta Wholesale -72.50"_s,
        u"J6 E11 20080315 S102 120 Carter Inc 152.64"_s,
        u"J6 E11 20080315 S102 410 - -144.00"_s,
        u"J6 E11 20080315 S102 220 - -8.64"_s,
        u"J6 E11 20080315 S102 510 - "_s + m.s102Cost,
        u"J6 E11 20080315 S102 130 - "_s + neg102,
        u"J2 E12 20080320 S103 420 - 20.00"_s,
        u"J2 E12 20080320 S103 220 - 1.20"_s,
        u"J2 E12 20080320 S103 120 Baker Co -21.20"_s,
        u"J2 E12 20080320 S103 510 - "_s + m.s103Cost,
        u"J2 E12 20080320 S103 130 - "_s + neg103,
        u"J4 E9 20080325 P4 130 - 90.00"_s,
        u"J4 E9 20080325 P4 210 Acme Supply -90.00"_s,
    };
    EXPECT_EQ(journal(), expected);

    // Each recording hands back its own invoice's amounts; a purchase names none.
    const auto amounts = [](const DocumentPlan& p) {
        return p.Tax.toString(2) + u' ' + p.Subtotal.toString(2) + u' ' + p.Total.toString(2);
    };
    EXPECT_TRUE(s101.InvoiceFound && s102.InvoiceFound && s103.InvoiceFound);
    EXPECT_EQ(amounts(s101), u"9.45 157.50 166.95"_s);
    EXPECT_EQ(amounts(s102), u"8.64 144.00 152.64"_s);
    EXPECT_EQ(amounts(s103), u"-1.20 -20.00 -21.20"_s);
    EXPECT_FALSE(p4.InvoiceFound);
    EXPECT_EQ(p4.EntryNumber, 9);
    EXPECT_TRUE(s101.Warnings.isEmpty());

    // The books follow the journal.
    const Money inventory = *Money::parse(u"272.50"_s) - *Money::parse(m.s101Cost) - *Money::parse(m.s102Cost)
        - *Money::parse(m.s103Cost);
    EXPECT_EQ(balance(u"130"_s), inventory);
    EXPECT_EQ(balance(u"120"_s), *Money::parse(u"298.39"_s));
    EXPECT_EQ(c.Customers[1].Balance, *Money::parse(u"145.75"_s));
    EXPECT_EQ(c.Customers[2].Balance, *Money::parse(u"152.64"_s));
    EXPECT_EQ(c.Vendors[1].Balance, *Money::parse(u"-200.00"_s));
    EXPECT_EQ(c.Vendors[2].Balance, *Money::parse(u"-72.50"_s));
}

INSTANTIATE_TEST_SUITE_P(Methods, CostingMethods,
    ::testing::Values(
        // Layers 10@5, 10@6, 10@7.25: 10x5 + 5x6; 5x6 + 7x7.25 + 2x7.50; 2 back at 7.25.
        MethodCase { Fifo, "Fifo", u"80.00"_s, u"95.75"_s, u"-14.50"_s },
        // Layers 10@7.25, 10@6, 10@5: 10x7.25 + 5x6; 5x6 + 7x5 + 2x7.50; 2 back at 5.
        MethodCase { Lifo, "Lifo", u"102.50"_s, u"80.00"_s, u"-10.00"_s },
        // 182.50 / 30 = 6.0833 -> 6.08: 15x6.08; 12x6.08 + 2x7.50; 2 back at 6.08.
        MethodCase { AverageCost, "Average", u"91.20"_s, u"87.96"_s, u"-12.16"_s }),
    [](const ::testing::TestParamInfo<MethodCase>& info) { return std::string(info.param.name); });

// The cost of a sale of 15 after purchases of 10 at 5.00 and 10 at 6.00.
TEST_F(CostOfSales, TwoPurchasesThenASaleOfFifteen)
{
    const struct {
        int method;
        QString cost;
    } cases[] = { { Fifo, u"80.00"_s }, { Lifo, u"85.00"_s }, { AverageCost, u"82.50"_s } };
    c.PurchaseInvoices.append(purchase(u"1"_s, u"02/01/08"_s, u"Acme Supply"_s, { { 10, u"A100"_s, 500, u"130"_s } }));
    c.PurchaseInvoices.append(purchase(u"2"_s, u"02/02/08"_s, u"Acme Supply"_s, { { 10, u"A100"_s, 600, u"130"_s } }));
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.method);
        c.Setup.CostingMethodCode = tc.method;
        c.SalesInvoices.clear();
        c.JournalLines.clear();
        recordSale(sale(u"1"_s, u"02/03/08"_s, u"Baker Co"_s, 0, { { 15, u"A100"_s, 1000, u"410"_s } }));
        EXPECT_EQ(entryOf(u"1"_s),
            (QStringList { u"J6 E1 20080203 1 120 Baker Co 150.00"_s, u"J6 E1 20080203 1 410 - -150.00"_s,
                u"J6 E1 20080203 1 510 - "_s + tc.cost, u"J6 E1 20080203 1 130 - -"_s + tc.cost }))
            << tc.method;
    }
}

TEST_F(CostOfSales, WithoutPurchasesTheOpeningOrLastCostPrices)
{
    // Widgets open at 4.00; Gadgets have no opening cost and a last cost of 7.50.
    recordSale(sale(u"7"_s, u"02/03/08"_s, u"Baker Co"_s, 0,
        { { 3, u"A100"_s, 1000, u"410"_s }, { 2, u"B200"_s, 900, u"410"_s } }));
    EXPECT_EQ(entryOf(u"7"_s).mid(2),
        (QStringList { u"J6 E1 20080203 7 510 - 27.00"_s, u"J6 E1 20080203 7 130 - -27.00"_s }));
}

// Widgets at an opening 4.00; purchase invoice 1 (01/05) 10 at 5.00 and 2
// (02/01) 8 at 6.50; sales S1 (01/25) 12 and S2 (02/10) 9, recorded in date
// order. Deleting S1, then purchase invoice 1: after each step the books
// are those of a fresh recording of the documents that remain.
struct Recorded {
    bool sale;
    Document d;
};

QList<Recorded> deletionDocuments()
{
    using B = DocumentBooks;
    return {
        { false, B::purchase(u"1"_s, u"01/05/08"_s, u"Acme Supply"_s, { { 10, u"A100"_s, 500, u"130"_s } }) },
        { true, B::sale(u"S1"_s, u"01/25/08"_s, u"Baker Co"_s, 0, { { 12, u"A100"_s, 1000, u"410"_s } }) },
        { false, B::purchase(u"2"_s, u"02/01/08"_s, u"Acme Supply"_s, { { 8, u"A100"_s, 650, u"130"_s } }) },
        { true, B::sale(u"S2"_s, u"02/10/08"_s, u"Carter Inc"_s, 0, { { 9, u"A100"_s, 1000, u"410"_s } }) },
    };
}

TEST(CostOfSalesDeletion, DeletingAnInvoiceReCostsTheOthers)
{
    const struct {
        int method;
        QStringList costs; // account 510 after recording, after deleting S1, after deleting purchase 1
    } cases[] = {
        // S1 10 x 5.00 + 2 x 6.50 = 63.00, S2 6 x 6.50 + 3 x 4.00 = 51.00; S2 alone 9 x 5.00;
        // without purchase 1, 8 x 6.50 + 1 x 4.00.
        { Fifo, { u"114.00"_s, u"45.00"_s, u"56.00"_s } },
        // S1 8 x 6.50 + 4 x 5.00 = 72.00, S2 6 x 5.00 + 3 x 4.00 = 42.00; S2 alone 8 x 6.50 + 1 x 5.00;
        // without purchase 1, 8 x 6.50 + 1 x 4.00.
        { Lifo, { u"114.00"_s, u"57.00"_s, u"56.00"_s } },
    };
    const QList<std::pair<bool, QString>> deletions = { { true, u"S1"_s }, { false, u"1"_s } };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.method);
        QList<Recorded> remaining = deletionDocuments();
        DocumentBooks books;
        books.c.Setup.CostingMethodCode = tc.method;
        for (const Recorded& r : remaining)
            r.sale ? books.recordSale(r.d) : books.recordPurchase(r.d);
        EXPECT_EQ(books.balance(u"510"_s), *Money::parse(tc.costs[0]));
        for (qsizetype step = 0; step < deletions.size(); ++step) {
            const auto& [sale, number] = deletions[step];
            books.apply(sale ? planSalesInvoiceDeletion(books.c, number, books.context)
                             : planPurchaseInvoiceDeletion(books.c, number, books.context));
            remaining.removeIf([&](const Recorded& r) { return r.sale == sale && r.d.Number == number; });
            DocumentBooks fresh;
            fresh.c.Setup.CostingMethodCode = tc.method;
            for (const Recorded& r : remaining)
                r.sale ? fresh.recordSale(r.d) : fresh.recordPurchase(r.d);
            EXPECT_EQ(books.figures(), fresh.figures()) << "after deleting " << number.toStdString();
            EXPECT_EQ(books.linesOf(u"S2"_s), fresh.linesOf(u"S2"_s));
            EXPECT_EQ(books.balance(u"510"_s), *Money::parse(tc.costs[step + 1]));
        }
    }
}

// FIFO recordings; the method changed to LIFO, then to average cost: after
// each change the books are those of a fresh recording under the new method.
TEST(CostOfSalesMethod, ANewCostingMethodReCostsWhenItIsRecorded)
{
    const QList<Recorded> documents = deletionDocuments();
    DocumentBooks books;
    books.c.Setup.CostingMethodCode = Fifo;
    for (const Recorded& r : documents)
        r.sale ? books.recordSale(r.d) : books.recordPurchase(r.d);
    for (const int method : { Lifo, AverageCost }) {
        SCOPED_TRACE(method);
        books.run.DataChanged = 0;
        const DocumentPlan plan = ChangeCostingMethod(books.c, books.run, method);
        EXPECT_TRUE(plan.ready());
        EXPECT_EQ(books.c.Setup.CostingMethodCode, method);
        EXPECT_EQ(books.run.DataChanged, -1);
        DocumentBooks fresh;
        fresh.c.Setup.CostingMethodCode = method;
        for (const Recorded& r : documents)
            r.sale ? fresh.recordSale(r.d) : fresh.recordPurchase(r.d);
        EXPECT_EQ(books.figures(), fresh.figures());
        EXPECT_EQ(books.linesOf(u"S1"_s), fresh.linesOf(u"S1"_s));
        EXPECT_EQ(books.linesOf(u"S2"_s), fresh.linesOf(u"S2"_s));
    }
    // Average cost: 102.00 / 18 = 5.67 a unit, for 12 and then 6 of the 9.
    EXPECT_EQ(books.balance(u"510"_s), *Money::parse(u"114.06"_s));

    // The same method again, or a company whose entries carry no cost, changes no entry.
    const QStringList journal = books.journal();
    EXPECT_TRUE(ChangeCostingMethod(books.c, books.run, AverageCost).Steps.isEmpty());
    books.c.Setup.BusinessTypeCode = Merchandising;
    EXPECT_TRUE(ChangeCostingMethod(books.c, books.run, Fifo).Steps.isEmpty());
    EXPECT_EQ(books.c.Setup.CostingMethodCode, Fifo);
    EXPECT_EQ(books.journal(), journal);
}

TEST_F(CostOfSales, APurchaseAfterTheLastSaleIsLeftOutAlsoForADocumentLoadedWithList)
{
    c.PurchaseInvoices.append(purchase(u"9"_s, u"02/10/08"_s, u"Acme Supply"_s, { { 10, u"A100"_s, 500, u"130"_s } }));
    const Document s = sale(u"1"_s, u"02/03/08"_s, u"Baker Co"_s, 0, { { 2, u"A100"_s, 1000, u"410"_s } });
    recordSale(s);
    EXPECT_EQ(entryOf(u"1"_s).at(2), u"J6 E1 20080203 1 510 - 8.00"_s); // the opening 4.00

    // A listed invoice recorded again costs as any recording: taking the
    // later purchase here would give the same documents other ledgers.
    context.LoadedFromList = true;
    recordSale(s);
    EXPECT_EQ(entryOf(u"1"_s).at(2), u"J6 E1 20080203 1 510 - 8.00"_s);
}

// Three lots of Widgets and two sales under LIFO: recording the second sale
// again through List, unchanged, changes no balance and no entry.
TEST_F(CostOfSales, ARecordingReachedThroughListCostsAsAnyRecording)
{
    c.Setup.CostingMethodCode = Lifo;
    const Document p1 = purchase(u"P1"_s, u"07/01/08"_s, u"Acme Supply"_s, { { 150, u"A100"_s, 2100, u"130"_s } });
    const Document p2 = purchase(u"P2"_s, u"07/10/08"_s, u"Acme Supply"_s, { { 225, u"A100"_s, 2700, u"130"_s } });
    const Document p3 = purchase(u"P3"_s, u"07/25/08"_s, u"Delta Wholesale"_s, { { 210, u"A100"_s, 3300, u"130"_s } });
    const Document s1 = sale(u"S1"_s, u"07/05/08"_s, u"Baker Co"_s, 0, { { 120, u"A100"_s, 4000, u"410"_s } });
    const Document s2 = sale(u"S2"_s, u"07/15/08"_s, u"Carter Inc"_s, 0, { { 180, u"A100"_s, 4000, u"410"_s } });
    recordPurchase(p1);
    recordSale(s1);
    recordPurchase(p2);
    recordSale(s2);
    recordPurchase(p3);
    // 120 x 27.00, then 105 x 27.00 + 75 x 21.00: the lot of 07/25 comes after every sale.
    EXPECT_EQ(balance(u"510"_s), *Money::parse(u"7650.00"_s));

    const auto everything = [this] {
        return figures() + linesOf(u"S1"_s) + linesOf(u"S2"_s) + linesOf(u"P1"_s) + linesOf(u"P2"_s) + linesOf(u"P3"_s);
    };
    const QStringList before = everything();
    context.LoadedFromList = true;
    recordSale(s2);
    context.LoadedFromList = false;
    EXPECT_EQ(everything(), before);
    // A purchase invoice listed and recorded again unchanged neither.
    context.LoadedFromList = true;
    recordPurchase(p3);
    context.LoadedFromList = false;
    EXPECT_EQ(everything(), before);
    recordSale(s2);
    EXPECT_EQ(balance(u"510"_s), *Money::parse(u"7650.00"_s));
}

TEST_F(CostOfSales, TheThirtiethLayerGathersTheRestAtTheLastPrice)
{
    // 31 purchase lines of one unit each, at 1.00, 2.00, ... 31.00 in date order.
    for (int i = 1; i <= 31; ++i)
        c.PurchaseInvoices.append(purchase(QString::number(100 + i), u"01/%1/08"_s.arg(i, 2, 10, QChar(u'0')),
            u"Acme Supply"_s, { { 1, u"A100"_s, 100 * i, u"130"_s } }));
    auto layersFor = [this](int method) {
        c.Setup.CostingMethodCode = method;
        return buildCostLayers(c, run)[1];
    };
    c.SalesInvoices.append(sale(u"1"_s, u"02/01/08"_s, u"Baker Co"_s, 0, {}));

    const ItemCostLayers fifo = layersFor(Fifo);
    EXPECT_EQ(fifo[29].Quantity, 1);
    EXPECT_EQ(fifo[29].UnitCost, Money::fromUnits(29));
    EXPECT_EQ(fifo[30].Quantity, 2); // lines 30 and 31 ...
    EXPECT_EQ(fifo[30].UnitCost, Money::fromUnits(31)); // ... at the price of line 31

    const ItemCostLayers lifo = layersFor(Lifo);
    EXPECT_EQ(lifo[1].UnitCost, Money::fromUnits(31));
    EXPECT_EQ(lifo[30].Quantity, 2); // lines 2 and 1, at the price of line 1
    EXPECT_EQ(lifo[30].UnitCost, Money::fromUnits(1));

    // Average cost: one layer at the average, the rest opening layers.
    const ItemCostLayers average = layersFor(AverageCost);
    EXPECT_EQ(average[1].Quantity, 31);
    EXPECT_EQ(average[1].UnitCost, Money::fromUnits(16));
    EXPECT_EQ(average[2].Quantity, OpeningLayerQuantity);
    EXPECT_EQ(average[2].UnitCost, Money::fromUnits(4));
}

TEST_F(CostOfSales, LayersTakeSalesInOrderAndReturnsIntoTheFirstLayerHeld)
{
    ItemCostLayers layers {};
    layers[1] = { 3, Money::fromUnits(2) };
    layers[2] = { 0, Money::fromUnits(99) };
    layers[3] = { 5, Money::fromUnits(3) };
    layers[4] = { 1000, Money::fromUnits(4) };
    EXPECT_EQ(takeFromLayers(layers, 4), Money::fromUnits(3 * 2 + 1 * 3)); // an empty layer is passed over
    EXPECT_EQ(layers[1].Quantity, 0);
    EXPECT_EQ(layers[3].Quantity, 4);
    EXPECT_EQ(takeFromLayers(layers, -2), Money::fromUnits(-2 * 3)); // back into layer 3, at its cost
    EXPECT_EQ(layers[3].Quantity, 6);
    EXPECT_EQ(takeFromLayers(layers, 0), Money());
}

TEST_F(CostOfSales, TheAverageIsRoundedToCents)
{
    c.Setup.CostingMethodCode = AverageCost;
    // Widgets 1 at 1.00 and 2 at 1.0025: 3.005 / 3 = 1.00166.. -> 1.00; Gadgets 2 at 1.005: 1.01 (away from zero).
    c.PurchaseInvoices.append(purchase(u"1"_s, u"02/01/08"_s, u"Acme Supply"_s,
        { { 1, u"A100"_s, 100, u"130"_s }, { 2, u"A100"_s, 100, u"130"_s }, { 2, u"B200"_s, 100, u"130"_s } }));
    c.PurchaseInvoices[1].Lines[2].Price = *Money::parse(u"1.0025"_s);
    c.PurchaseInvoices[1].Lines[3].Price = *Money::parse(u"1.005"_s);
    c.SalesInvoices.append(sale(u"1"_s, u"02/01/08"_s, u"Baker Co"_s, 0, {}));
    const std::vector<ItemCostLayers> layers = buildCostLayers(c, run);
    EXPECT_EQ(layers[1][1].UnitCost, Money::fromUnits(1));
    EXPECT_EQ(layers[2][1].UnitCost, *Money::parse(u"1.01"_s));
}

TEST_F(CostOfSales, TwoDigitYearsBelowFiftyAreThisCentury)
{
    // A purchase of 12/31/49 is later than every sale of 1950-1999.
    c.PurchaseInvoices.append(purchase(u"1"_s, u"12/31/49"_s, u"Acme Supply"_s, { { 10, u"A100"_s, 500, u"130"_s } }));
    c.PurchaseInvoices.append(purchase(u"2"_s, u"01/01/50"_s, u"Acme Supply"_s, { { 10, u"A100"_s, 600, u"130"_s } }));
    recordSale(sale(u"1"_s, u"06/01/99"_s, u"Baker Co"_s, 0, { { 1, u"A100"_s, 1000, u"410"_s } }));
    EXPECT_EQ(entryOf(u"1"_s).at(0), u"J6 E1 19990601 1 120 Baker Co 10.00"_s);
    EXPECT_EQ(entryOf(u"1"_s).at(2), u"J6 E1 19990601 1 510 - 6.00"_s); // only the purchase of 1950
}

TEST_F(CostOfSales, TaxIsRoundedToCentsHalvesAwayFromZero)
{
    const struct {
        int64_t priceCents;
        int quantity;
        QString tax;
    } cases[] = {
        { 1010, 1, u"0.51"_s }, // 5% of 10.10 = 0.505
        { 1010, -1, u"-0.51"_s }, { 1030, 1, u"0.52"_s }, // 0.515
        { 999, 1, u"0.50"_s }, // 0.4995
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(corvana::testing::caseNumber(cases, tc));
        c.SalesInvoices.clear();
        c.JournalLines.clear();
        const DocumentPlan p = recordSale(
            sale(u"1"_s, u"02/01/08"_s, u"Baker Co"_s, 5, { { tc.quantity, u"Service"_s, tc.priceCents, u"410"_s } }));
        EXPECT_EQ(p.Tax, *Money::parse(tc.tax)) << tc.priceCents;
        EXPECT_EQ(p.Total, p.Subtotal + p.Tax);
    }
}

TEST_F(CostOfSales, AKeyedEntryWithAnInvoicesReferenceIsLeftAsTheStudentKeyedIt)
{
    recordSale(sale(u"5"_s, u"02/01/08"_s, u"Baker Co"_s, 0, { { 1, u"A100"_s, 1000, u"410"_s } }));
    // The user keys a general entry with the invoice number as its reference:
    // it is not the invoice's entry, and re-posting neither removes nor repeats it.
    storeKeyed(JournalGeneral, u"02/02/08"_s, u"5"_s, u"610"_s, u"110"_s, 3000);
    recordSale(sale(u"6"_s, u"02/03/08"_s, u"Carter Inc"_s, 0, { { 1, u"A100"_s, 1000, u"410"_s } }));
    EXPECT_EQ(journal(),
        (QStringList { u"J6 E3 20080201 5 120 Baker Co 10.00"_s, u"J6 E3 20080201 5 410 - -10.00"_s,
            u"J6 E3 20080201 5 510 - 4.00"_s, u"J6 E3 20080201 5 130 - -4.00"_s, u"J2 E2 20080202 5 610 - 30.00"_s,
            u"J2 E2 20080202 5 110 - -30.00"_s, u"J6 E4 20080203 6 120 Carter Inc 10.00"_s,
            u"J6 E4 20080203 6 410 - -10.00"_s, u"J6 E4 20080203 6 510 - 4.00"_s, u"J6 E4 20080203 6 130 - -4.00"_s }));
    EXPECT_EQ(balance(u"610"_s), Money::fromUnits(30));
    EXPECT_EQ(balance(u"110"_s), Money::fromUnits(-30));
}

TEST_F(CostOfSales, InvoicesWithoutAnEntryStayWithoutOneAndUseNoStock)
{
    c.PurchaseInvoices.append(purchase(u"1"_s, u"02/01/08"_s, u"Acme Supply"_s, { { 5, u"A100"_s, 500, u"130"_s } }));
    // An invoice on file from earlier, never journalised, dated first.
    c.SalesInvoices.append(sale(u"1"_s, u"02/02/08"_s, u"Baker Co"_s, 0, { { 5, u"A100"_s, 1000, u"410"_s } }));
    recordSale(sale(u"2"_s, u"02/03/08"_s, u"Carter Inc"_s, 0, { { 5, u"A100"_s, 1000, u"410"_s } }));
    EXPECT_TRUE(entryOf(u"1"_s).isEmpty());
    EXPECT_EQ(entryOf(u"2"_s).at(2), u"J6 E1 20080203 2 510 - 25.00"_s); // the purchased units, untouched by invoice 1
}

TEST_F(CostOfSales, CostLinesFollowTheBusinessTypeAndTheInventoryFeature)
{
    const struct {
        int businessType;
        int feature;
        int lines;
    } cases[] = {
        { Merchandising, 1, 2 }, { MerchandisingWithCostAccount, 0, 2 },
        { MerchandisingWithCostAccount, 1, 4 }, // the cost lines even for a cost of 0
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(corvana::testing::caseNumber(cases, tc));
        c.Setup.BusinessTypeCode = tc.businessType;
        c.Setup.FeatureInventory = tc.feature;
        c.SalesInvoices.clear();
        c.JournalLines.clear();
        const DocumentPlan p
            = recordSale(sale(u"1"_s, u"02/01/08"_s, u"Baker Co"_s, 0, { { 1, u"Service"_s, 1000, u"410"_s } }));
        EXPECT_EQ(c.JournalLineCount(), tc.lines) << tc.businessType << tc.feature;
        EXPECT_TRUE(p.Warnings.isEmpty());
    }
    EXPECT_EQ(entryOf(u"1"_s).at(2), u"J6 E1 20080201 1 510 - 0.00"_s);
}

TEST_F(CostOfSales, TheCostAccountIsSoughtFromTheCostClassOn)
{
    // A "Cost" title before class 5 is not taken; one after class 5's To bound is.
    removeAccount(u"510"_s);
    addAccount(u"150"_s, u"Costume Inventory"_s);
    addAccount(u"650"_s, u"COST OF GOODS SOLD"_s);
    std::sort(c.Accounts.begin(), c.Accounts.end(),
        [](const Account& a, const Account& b) { return a.Number.str() < b.Number.str(); });
    EXPECT_EQ(FindCostOfSalesAccount(c), u"650   "_s);
    // Without a class 5 From bound the search starts at the first account.
    c.Setup.ClassRanges[ClassCost][1].clear();
    EXPECT_EQ(FindCostOfSalesAccount(c), u"150   "_s);
    // A search from the bound that meets no "Cost" title finds none.
    removeAccount(u"650"_s);
    c.Setup.ClassRanges[ClassCost][1] = u"600"_s;
    QString warning;
    EXPECT_EQ(FindCostOfSalesAccount(c, &warning), QString());
    EXPECT_EQ(warning,
        u"Unable to locate a Cost of Merchandise Sold account.  You must have a cost account in the chart of "
        "accounts that includes 'Cost' in the account title. e.g. 'Cost of Merchandise Sold'"_s);
    warning.clear();
    c.Setup.BusinessTypeCode = Merchandising;
    FindCostOfSalesAccount(c, &warning);
    EXPECT_TRUE(warning.isEmpty());
}

TEST_F(CostOfSales, WithoutACostAccountTheEntriesBalanceAndTheNextRunCostsThem)
{
    removeAccount(u"510"_s);
    const DocumentPlan first
        = recordSale(sale(u"1"_s, u"02/01/08"_s, u"Baker Co"_s, 0, { { 2, u"A100"_s, 1000, u"410"_s } }));
    ASSERT_EQ(first.Warnings.size(), 1);
    EXPECT_TRUE(first.Warnings[0].startsWith(u"Unable to locate a Cost of Merchandise Sold account."_s));
    EXPECT_EQ(c.JournalLineCount(), 2);

    addAccount(u"510"_s, u"Cost of Merchandise Sold"_s);
    const DocumentPlan second
        = recordSale(sale(u"2"_s, u"02/02/08"_s, u"Baker Co"_s, 0, { { 1, u"A100"_s, 1000, u"410"_s } }));
    EXPECT_TRUE(second.Warnings.isEmpty());
    EXPECT_EQ(
        entryOf(u"1"_s).mid(2), (QStringList { u"J6 E1 20080201 1 510 - 8.00"_s, u"J6 E1 20080201 1 130 - -8.00"_s }));
    EXPECT_EQ(balance(u"510"_s), Money::fromUnits(12));
    EXPECT_EQ(balance(u"130"_s), Money::fromUnits(-12));
}

TEST_F(CostOfSales, RevenueLinesPerAccountInOrderOfFirstAppearance)
{
    recordSale(sale(u"1"_s, u"02/01/08"_s, u"Baker Co"_s, 0,
        { { 1, u"Delivery"_s, 500, u"430"_s }, { 2, u"Service"_s, 1000, u"410"_s }, { 1, u"Rebate"_s, -500, u"430"_s },
            { 1, u"Setup"_s, 300, u"410"_s } }));
    // 430 sums to nothing and makes no line.
    EXPECT_EQ(entryOf(u"1"_s).mid(0, 2),
        (QStringList { u"J6 E1 20080201 1 120 Baker Co 23.00"_s, u"J6 E1 20080201 1 410 - -23.00"_s }));
    EXPECT_EQ(c.JournalLineCount(), 4);
}

TEST_F(CostOfSales, RepostStandsAloneAndLeavesTheAmountsWhenNoInvoiceIsNamed)
{
    recordSale(sale(u"1"_s, u"02/01/08"_s, u"Baker Co"_s, 10, { { 1, u"Service"_s, 1000, u"410"_s } }));
    Money tax = Money::fromUnits(7), subtotal = Money::fromUnits(8), total = Money::fromUnits(9);
    DocumentPlan p = RepostCostOfSales(c, run, tax, subtotal, total, QString(), context);
    EXPECT_TRUE(p.ready());
    EXPECT_EQ(tax, Money::fromUnits(7));
    EXPECT_EQ(total, Money::fromUnits(9));
    EXPECT_EQ(entryOf(u"1"_s).at(0), u"J6 E1 20080201 1 120 Baker Co 11.00"_s);
    p = RepostCostOfSales(c, run, tax, subtotal, total, u" 1 "_s, context);
    EXPECT_EQ(tax, Money::fromUnits(1));
    EXPECT_EQ(subtotal, Money::fromUnits(10));
    EXPECT_EQ(total, Money::fromUnits(11));
    EXPECT_EQ(p.SalesTaxAccount, u"220   "_s);
    EXPECT_EQ(p.CostOfSalesAccount, u"510   "_s);
}

} // namespace
