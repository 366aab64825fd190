// The registers and inventory reports of a merchandising company: golden
// texts of every code, the rules the reports state (number-text order,
// inclusive ranges, the tax total from the shown cents, exceptions, blank and
// zero cells, average cost, returns both ways, issues beyond the receipts,
// same-day order) and a property test of the LIFO and FIFO layers.
#include "reports/lists/InventoryReports.h"
#include "tests/lists/ListsFixture.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/GoldenText.h"
#include "tests/support/ReportTesting.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

#include <random>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

// Keeps the books alive with the harness that was built over their state; since members are
// destroyed in reverse order, h goes before books.
struct Built {
    std::unique_ptr<Books> books;
    std::unique_ptr<ReportHarness> h;
    std::optional<ReportResult> result;
};

// Runs one report code over the books with the given selection range, which defaults to 04/01/24
// to 04/15/24, and keeps everything a test inspects.
Built build(
    std::unique_ptr<Books> books, int code, const QString& from = u"04/01/24"_s, const QString& to = u"04/15/24"_s)
{
    Built b { std::move(books), nullptr, std::nullopt };
    // The harness takes the state by reference, which is why books is moved in first.
    b.h = std::make_unique<ReportHarness>(*b.books->state);
    addListBuilders(b.h->registry);
    b.h->context.options.frmSelInv.mskStartDate = from;
    b.h->context.options.frmSelInv.mskEndDate = to;
    b.result = b.h->request(code);
    return b;
}

// The rows below the heading block, cells trimmed and joined by "|".
QStringList rowsOf(const ReportTable& t)
{
    // Rows 0 to 5 form the heading block that fixedRows reports as 6. Rows whose cells are all
    // blank are dropped, so a leading empty cell shows as a leading "|", as in "|10|04/15/24|".
    QStringList rows;
    for (int r = 6; r < t.rowCount(); ++r) {
        QStringList cells;
        bool any = false;
        for (int col = 0; col < t.GridColumnCount; ++col) {
            cells << t.cellText(r, col).trimmed();
            any = any || !cells.last().isEmpty();
        }
        if (any)
            rows << cells.join(u'|');
    }
    return rows;
}

struct GoldenCase {
    const char* name;
    int code;
};

class ListGolden : public ::testing::TestWithParam<GoldenCase>
{
};

TEST_P(ListGolden, MatchesExpectedText)
{
    // The whole report text is compared with a file named after the case in the
    // CORVANA_LISTS_GOLDEN directory.
    const auto built = build(hardware(), GetParam().code);
    ASSERT_TRUE(built.result.has_value());
    EXPECT_EQ(built.result->end, ReportEnd::Shown);
    EXPECT_TRUE(built.result->message.isEmpty()) << qPrintable(built.result->message);
    const QString mismatch
        = goldenMismatch(QStringLiteral(CORVANA_LISTS_GOLDEN "/") + QString::fromLatin1(GetParam().name) + u".txt"_s,
            built.h->context.toText());
    EXPECT_TRUE(mismatch.isEmpty()) << qPrintable(mismatch);
}

const GoldenCase goldenCases[] = {
    { "701_purchase_order_register", 701 },
    { "702_purchase_invoice_register", 702 },
    { "703_sales_invoice_register", 703 },
    { "71_inventory_list", 71 },
    { "72_inventory_transactions", 72 },
    { "73_inventory_exceptions", 73 },
    { "74_yearly_sales", 74 },
    { "75_valuation_average_cost", 75 },
    { "76_valuation_lifo", 76 },
    { "77_valuation_fifo", 77 },
};

// The case names become the test names, which is why they hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Lists, ListGolden, ::testing::ValuesIn(goldenCases),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

TEST(Registers, NumberTextOrderInclusiveRangeAndTitles)
{
    const auto sales = build(hardware(), 703);
    const QStringList rows = rowsOf(sales.h->context);
    // 10 before 9 (texts), 12 inside the range, 11 after it.
    ASSERT_GE(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith(u"|10|04/15/24|"_s)) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows[1].startsWith(u"|12|04/10/24|"_s));
    EXPECT_TRUE(rows[2].startsWith(u"|9|04/01/24|"_s));
    EXPECT_FALSE(rows.join(u'\n').contains(u"|11|"_s));
    EXPECT_EQ(sales.h->context.fixedRows(), 6);
    // Under a voucher accounting system report 702 changes its title and its third column head.
    EXPECT_EQ(build(hardware(), 702).h->context.ReportTitle, u"Purchase Invoice Register"_s);
    auto voucher = hardware();
    voucher->c.Setup.AccountingSystemCode = VoucherMonthYear;
    const auto vouchers = build(std::move(voucher), 702);
    EXPECT_EQ(vouchers.h->context.ReportTitle, u"Voucher Register"_s);
    EXPECT_EQ(vouchers.h->context.ColumnHeads[2], u"Invoice\nNumber"_s);
    // Equal numbers keep their table order; the pick list keeps the register's order.
    EXPECT_EQ(sales.books->state->run.PickList[1], u"10"_s);
}

TEST(Registers, TaxTotalIsTheSumOfTheShownTaxes)
{
    // At 5 percent each 0.25 invoice shows 0.0125 as 0.01, and the total adds the shown 0.01 twice
    // to give 0.02 rather than taxing 0.50.
    auto b = std::make_unique<Books>();
    b->document(DocSalesInvoice, u"1"_s, u"04/01/24"_s, u"A"_s, { { u"X", 1, 25 } }, 5);
    b->document(DocSalesInvoice, u"2"_s, u"04/02/24"_s, u"B"_s, { { u"X", 1, 25 } }, 5);
    b->document(DocSalesInvoice, u"3"_s, u"04/03/24"_s, u"C"_s, {}, 5);
    b->document(DocSalesInvoice, u"4"_s, u"04/04/24"_s, u"D"_s, { { u"X", 1, 1000 } }, 0);
    const auto built = build(std::move(b), 703);
    const QStringList rows = rowsOf(built.h->context);
    EXPECT_TRUE(rows.contains(u"|1|04/01/24|A|0.25|0.01"_s)) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows.contains(u"|3|04/03/24|C||"_s)); // no lines: blank amount and tax
    EXPECT_TRUE(rows.contains(u"|4|04/04/24|D|10.00|"_s)); // a zero tax percent: blank tax
    // The amount total is 0.25 + 0.25 + 10.00 = 10.50; the empty invoice 3 adds nothing.
    EXPECT_TRUE(rows.contains(u"|||Total Amount|10.50|0.02"_s));
}

TEST(Registers, EmptyRangeGivesHeadingAndClosingRows)
{
    // The start date lies after the end date, so no document qualifies and only the non-blank
    // heading and closing rows remain.
    const auto built = build(hardware(), 701, u"05/01/24"_s, u"04/01/24"_s);
    EXPECT_EQ(built.result->end, ReportEnd::Shown);
    const QStringList rows = rowsOf(built.h->context);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1], u"|||Total Amount|"_s);
}

TEST(InventoryLists, ExceptionRulesAndMessages)
{
    const auto built = build(hardware(), 73);
    const QStringList rows = rowsOf(built.h->context);
    // A200 is at its reorder point, B300 and C400 have none or fewer on hand, and A100 and D500
    // stay above their points, so they are not listed.
    EXPECT_EQ(rows,
        QStringList({ u"A200|Nails, Box of 100|BX|5||5|At/below reorder point"_s,
            u"B300|Saw Blade|EA|0|||Out of stock"_s, u"C400|Tape Measure|EA|-2|6|3|Out of stock"_s }));
    // Row 7 holds B300; its on-hand zero is padded to four characters instead of left blank.
    EXPECT_EQ(built.h->context.cellText(7, 3), u"   0"_s);

    // A single item above its reorder point still shows the report, with a message and a redraw.
    auto none = std::make_unique<Books>();
    none->item(u"Z1"_s, u"Plenty"_s, u"EA"_s, 9, 2, 100);
    const auto quiet = build(std::move(none), 73);
    EXPECT_EQ(quiet.result->end, ReportEnd::Shown);
    EXPECT_EQ(quiet.result->message, u"No exceptions found."_s);
    EXPECT_TRUE(quiet.h->context.redraw);

    // With no items every one of these codes closes with the same message; code 48 is also checked
    // below to give exactly the text of 71.
    for (const int code : { 71, 48, 73, 74, 75, 76, 77 }) {
        SCOPED_TRACE(code);
        const auto empty = build(std::make_unique<Books>(), code);
        EXPECT_EQ(empty.result->end, ReportEnd::Close) << code;
        EXPECT_EQ(empty.result->message, u"No data available."_s);
    }
    EXPECT_EQ(build(hardware(), 48).h->context.toText(), build(hardware(), 71).h->context.toText());
}

TEST(InventoryTransactions, RangeKeysAndMessages)
{
    // Both keys turn MM/DD/YY into YYYYMMDD, but they switch century at different two-digit years:
    // 49/50 for the range, 79/80 for documents.
    EXPECT_EQ(SelectionDateKey(u"04/01/24"_s), u"20240401"_s);
    EXPECT_EQ(SelectionDateKey(u"12/31/49"_s), u"20491231"_s);
    EXPECT_EQ(SelectionDateKey(u"01/01/50"_s), u"19500101"_s);
    EXPECT_EQ(documentDateKey(u"01/01/79"_s), u"20790101"_s);
    EXPECT_EQ(documentDateKey(u"01/01/80"_s), u"19800101"_s);

    // With no transactions at all the report keeps the previous one instead of closing.
    const auto nothing = build(std::make_unique<Books>(), 72);
    EXPECT_EQ(nothing.result->end, ReportEnd::KeepPrevious);
    EXPECT_EQ(nothing.result->message, u"No inventory transaction data."_s);

    // A range with nothing in it closes the report yet leaves the section font at 10.
    const auto outside = build(hardware(), 72, u"01/01/23"_s, u"01/31/23"_s);
    EXPECT_EQ(outside.result->end, ReportEnd::Close);
    EXPECT_EQ(outside.result->message, u"No transactions selected."_s);
    EXPECT_EQ(outside.h->context.SectionFontSize, 10);

    // A year from 50 to 79 is 19yy in the range and 20yy in a document.
    auto b = std::make_unique<Books>();
    // The document's 06/01/60 keys as 20600601, outside the range 19600101 to 19601231 built from
    // the same dates.
    b->document(DocSalesInvoice, u"1"_s, u"06/01/60"_s, u"A"_s, { { u"X", 1, 100 } });
    EXPECT_EQ(build(std::move(b), 72, u"01/01/60"_s, u"12/31/60"_s).result->end, ReportEnd::Close);
}

TEST(Valuation, AverageCostExamples)
{
    auto b = std::make_unique<Books>();
    // K1 has 3 on hand; the expected 27.00 equals the 2 units last received at 10.00 plus 1 of the
    // 5 at 7.00, so 9.00 each, and retail 15.00 × 3 = 45.00.
    b->item(u"K1"_s, u"Kettle"_s, u"EA"_s, 3, 0, 1500, 0, 0, 0, 500);
    b->transaction(u"K1"_s, u"20240101"_s, 0, 5, 700);
    b->transaction(u"K1"_s, u"20240201"_s, 0, 2, 1000);
    // K2's 8 on hand equal the two receipts, 4 × 10.00 + 4 × 10.25 = 81.00, or 10.125 each.
    b->item(u"K2"_s, u"Kettle Lid"_s, u"EA"_s, 8, 0, 0, 0, 0, 0, 500);
    b->transaction(u"K2"_s, u"20240101"_s, 0, 4, 1000);
    b->transaction(u"K2"_s, u"20240201"_s, 0, 4, 1025);
    b->item(u"K3"_s, u"Kettle Stand"_s, u"EA"_s, 4, 0, 100, 0, 0, 0, 250);
    const auto built = build(std::move(b), 75);
    const QStringList rows = rowsOf(built.h->context);
    EXPECT_EQ(rows[0], u"K1|Kettle|3|9.00|27.00|15.00|45.00"_s);
    EXPECT_EQ(rows[1], u"K2|Kettle Lid|8|10.13|81.04||"_s); // 10.125 shown and used as 10.13
    EXPECT_EQ(rows[2], u"K3|Kettle Stand|4|2.50|10.00|1.00|4.00"_s); // no receipts: the opening cost
    // 27.00 + 81.04 + 10.00 = 118.04 and retail 45.00 + 4.00 = 49.00; K2 adds no retail value
    // because its price is zero.
    EXPECT_EQ(rows[4], u"|Total Inventory Value|||118.04||49.00"_s);

    // LIFO and FIFO without transactions: the heading and the closing rows only.
    auto bare = std::make_unique<Books>();
    bare->item(u"K3"_s, u"Kettle Stand"_s, u"EA"_s, 4, 0, 100, 0, 0, 0, 250);
    const auto lifo = build(std::move(bare), 76);
    EXPECT_EQ(rowsOf(lifo.h->context).size(), 3);
    EXPECT_EQ(lifo.h->context.ReportTitle, u"Inventory Valuation (LIFO)"_s);
}

TEST(Valuation, SaysSoWhenTheTransactionTableIsFull)
{
    auto b = std::make_unique<Books>();
    b->item(u"F1"_s, u"Filler"_s, u"EA"_s, 1, 0, 100, 0, 0, 0, 100);
    // The table is filled to its maximum, so the sale on the invoice below cannot add another
    // transaction; the count check afterwards confirms the table stays at the maximum.
    for (int t = 0; t < MaxInventoryTransactions; ++t)
        b->transaction(u"F1"_s, u"20240101"_s, 0, 1, 100);
    b->document(DocSalesInvoice, u"1"_s, u"04/01/24"_s, u"A"_s, { { u"F1", 1, 100 } });
    const auto full = build(std::move(b), 77);
    EXPECT_EQ(full.result->end, ReportEnd::Shown);
    EXPECT_EQ(full.result->message, u"Only the first 400 inventory transactions could be valued."_s);
    EXPECT_EQ(full.books->c.InventoryTransactionCount(), MaxInventoryTransactions);
    EXPECT_TRUE(build(hardware(), 77).result->message.isEmpty());
}

// The layers one unit at a time, as the walk is described.
ValuationLayers unitAtATime(const CompanyData& c)
{
    // Slot 0 is unused so that layer k lines up with transaction k. Each receipt starts with its
    // received quantity and purchase returns start at zero.
    const int count = c.InventoryTransactionCount();
    ValuationLayers l { std::vector<int32_t>(static_cast<size_t>(count) + 1, 0),
        std::vector<int32_t>(static_cast<size_t>(count) + 1, 0) };
    for (int t = 1; t <= count; ++t) {
        if (c.InventoryTransactions[t].QuantityReceived >= 0)
            l.lifo[static_cast<size_t>(t)] = l.fifo[static_cast<size_t>(t)]
                = c.InventoryTransactions[t].QuantityReceived;
    }
    // Takes q units, or puts them back when q is negative, one at a time. A return goes whole onto
    // the first layer in the walk order that is not empty; units that find no layer are dropped.
    const auto consume = [&](int t, int32_t q) {
        const int step = q > 0 ? 1 : -1;
        const auto same = [&](int k) {
            return c.InventoryTransactions[k].StockNumber.str() == c.InventoryTransactions[t].StockNumber.str();
        };
        const auto walk = [&](std::vector<int32_t>& rem, std::vector<int> order, int32_t& left) {
            for (const int k : order) {
                if (left == 0)
                    return;
                if (!same(k) || rem[static_cast<size_t>(k)] == 0)
                    continue;
                while (left != 0 && rem[static_cast<size_t>(k)] != 0) {
                    rem[static_cast<size_t>(k)] -= step;
                    left -= step;
                }
            }
        };
        std::vector<int> lifoOrder, fifoOrder;
        // LIFO looks from the current transaction back to the first and then forward to later
        // ones, so an issue larger than the earlier receipts eats into later receipts.
        for (int k = t; k >= 1; --k)
            lifoOrder.push_back(k);
        for (int k = t + 1; k <= count; ++k)
            lifoOrder.push_back(k);
        for (int k = 1; k <= count; ++k)
            fifoOrder.push_back(k);
        int32_t left = q;
        walk(l.lifo, lifoOrder, left);
        left = q;
        walk(l.fifo, fifoOrder, left);
    };
    // Within one transaction a purchase return is taken before its sale; a negative QuantitySold
    // gives a negative q and puts units back.
    for (int t = 1; t <= count; ++t) {
        const InventoryTransaction& tr = c.InventoryTransactions[t];
        if (tr.QuantityReceived < 0)
            consume(t, -tr.QuantityReceived);
        if (tr.QuantitySold != 0)
            consume(t, tr.QuantitySold);
    }
    return l;
}

TEST(Valuation, LayersMatchAUnitAtATimeReference)
{
    // A fixed seed makes the 300 rounds the same on every run.
    std::mt19937 random(20241214);
    for (int round = 0; round < 300; ++round) {
        Books b;
        const int count = std::uniform_int_distribution<int>(1, 40)(random);
        for (int t = 0; t < count; ++t) {
            const QString stock = u"S"_s + QString::number(std::uniform_int_distribution<int>(1, 3)(random));
            // Kinds 0 to 3 are receipts, 4 to 7 sales and 8 and 9 the two kinds of returns, across
            // three stock numbers on one date, so table order decides.
            const int kind = std::uniform_int_distribution<int>(0, 9)(random);
            const int qty = std::uniform_int_distribution<int>(1, 30)(random);
            if (kind < 4)
                b.transaction(stock, u"20240101"_s, 0, qty, 100);
            else if (kind < 8)
                b.transaction(stock, u"20240101"_s, qty, 0);
            else if (kind == 8)
                b.transaction(stock, u"20240101"_s, -qty, 0); // a sales return
            else
                b.transaction(stock, u"20240101"_s, 0, -qty, 100); // a purchase return
        }
        const ValuationLayers fast = PrepareValuationLayers(b.c);
        const ValuationLayers slow = unitAtATime(b.c);
        ASSERT_EQ(fast.lifo, slow.lifo) << round;
        ASSERT_EQ(fast.fifo, slow.fifo) << round;
    }
}

TEST(Valuation, ReturnsExcessIssuesAndSameDayOrder)
{
    Books b;
    b.transaction(u"R1"_s, u"20240101"_s, 0, 5, 100); // 1: receipt of 5
    b.transaction(u"R1"_s, u"20240102"_s, 0, 5, 200); // 2: receipt of 5
    b.transaction(u"R1"_s, u"20240103"_s, 3, 0); // 3: sale of 3
    b.transaction(u"R1"_s, u"20240104"_s, -1, 0); // 4: sales return of 1
    b.transaction(u"R1"_s, u"20240105"_s, 0, -2, 200); // 5: purchase return of 2
    // Selling 50 with only 6 left empties every layer, as the all-zero vectors below expect.
    b.transaction(u"R1"_s, u"20240106"_s, 50, 0); // 6: more than is left
    ValuationLayers l = PrepareValuationLayers(b.c);
    EXPECT_EQ(l.lifo, std::vector<int32_t>({ 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(l.fifo, std::vector<int32_t>({ 0, 0, 0, 0, 0, 0, 0 }));
    // Dropping the excess sale leaves the first five transactions so that the returns can be
    // traced.
    b.c.InventoryTransactions.setCount(5);
    l = PrepareValuationLayers(b.c);
    // LIFO: the sale takes 3 of receipt 2, the return puts 1 back there, the purchase return takes 2 more.
    EXPECT_EQ(l.lifo, std::vector<int32_t>({ 0, 5, 1, 0, 0, 0 }));
    // FIFO: the sale takes 3 of receipt 1, the return goes back onto receipt 1, the purchase return takes 2 of it.
    EXPECT_EQ(l.fifo, std::vector<int32_t>({ 0, 1, 5, 0, 0, 0 }));

    // A sale on the day of a receipt stands before it: LIFO takes it from the older receipt.
    Books d;
    d.transaction(u"D1"_s, u"20240101"_s, 0, 4, 100);
    d.transaction(u"D1"_s, u"20240102"_s, 2, 0);
    d.transaction(u"D1"_s, u"20240102"_s, 0, 4, 300);
    l = PrepareValuationLayers(d.c);
    // In both methods the sale, listed first, leaves 2 of receipt 1 and all 4 of receipt 3.
    EXPECT_EQ(l.lifo, std::vector<int32_t>({ 0, 2, 0, 4 }));
    EXPECT_EQ(l.fifo, std::vector<int32_t>({ 0, 2, 0, 4 }));
}

} // namespace
