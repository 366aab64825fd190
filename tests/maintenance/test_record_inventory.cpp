// Recording inventory items: checks, limit, placement by text, quantities
// kept on a change and zeroed for a new item.
#include "MaintenanceFixture.h"

namespace corvana::testing
{
namespace
{

// Cells are stock number, description, unit, reorder point and retail price.
struct InventoryFixture : MaintenanceFixture {
    static MaintenanceRow item(int row, const QString& stock)
    {
        return gridRow(row, { stock, u"Desk lamp"_s, u"ea"_s, u"10"_s, u"24.95"_s });
    }
    static MaintenanceRow with(int column, const QString& text, MaintenanceRow r = item(1, u"A10"_s))
    {
        r.setCell(column, text);
        return r;
    }
};

TEST_F(InventoryFixture, ChecksInOrder)
{
    // A10 is recorded first, so the later rows keyed on row 1 are changes of it, except the blank
    // one.
    ASSERT_TRUE(record(TabInventory, item(1, u"A10"_s)).recorded);
    // Only the blank row expects the cursor on row 2 rather than row 1. A reorder point of 0
    // counts as missing, the same as a blank one.
    const Refusal cases[] = {
        { "no stock number", with(1, u" "_s, gridRow(1, {})), "Stock number is required.", 1, 2 },
        { "no description", with(2, QString()), "Description is required.", 2, 1 },
        { "no unit", with(3, u"  "_s), "Unit of measure is required.", 3, 1 },
        { "reorder point 0", with(4, u"0"_s), "Reorder point is required.", 4, 1 },
        { "reorder point blank", with(4, QString()), "Reorder point is required.", 4, 1 },
    };
    for (const Refusal& k : cases) {
        SCOPED_TRACE(k.name);
        run.DataChanged = 0;
        const RecordOutcome o = record(TabInventory, k.row);
        EXPECT_EQ(o.message, QString::fromLatin1(k.message));
        EXPECT_EQ(o.column, k.column);
        EXPECT_EQ(o.row, k.cursorRow);
        EXPECT_EQ(run.DataChanged, 0);
    }
    EXPECT_TRUE(record(TabInventory, with(5, QString(), item(2, u"B2"_s))).recorded); // the price is never checked
}

TEST_F(InventoryFixture, PlacedInTextOrderWithZeroQuantities)
{
    ASSERT_TRUE(record(TabInventory, item(1, u"A10"_s)).recorded);
    ASSERT_TRUE(record(TabInventory, item(2, u"B2"_s)).recorded);
    // The stale values in index 3 show that B2, moved down into that slot, brings its own zero
    // quantities.
    InventoryItem& slot = c.InventoryItems[3];
    slot.OnHand = 5;
    slot.LastCost = Money::fromUnits(3);
    // "A9" sorts between "A10" and "B2" because '9' is above '1', so it takes index 2 and pushes
    // B2 to index 3.
    const RecordOutcome o = record(TabInventory, item(3, u"A9"_s));
    EXPECT_TRUE(o.added);
    EXPECT_EQ(c.InventoryItems[2].StockNumber.trimmed(), u"A9"_s);
    EXPECT_EQ(c.InventoryItems[3].StockNumber.trimmed(), u"B2"_s);
    const InventoryItem& a9 = c.InventoryItems[2];
    EXPECT_EQ(a9.OnHand, 0);
    EXPECT_TRUE(a9.LastCost.isZero() && a9.SalesAmount.isZero() && a9.OpeningQuantity.isZero());
    EXPECT_EQ(c.InventoryItems[3].OnHand, 0);
    // The cursor goes to row 4, one past the three items.
    EXPECT_EQ(o.row, 4);
}

TEST_F(InventoryFixture, ChangeKeepsQuantitiesSalesAndCosts)
{
    ASSERT_TRUE(record(TabInventory, item(1, u"A10"_s)).recorded);
    InventoryItem& held = c.InventoryItems[1];
    held.OnHand = 12;
    held.OnOrder = 3;
    held.QuantitySold = 40;
    held.SalesAmount = Money::fromUnits(998);
    held.OpeningQuantity = Money::fromUnits(20);
    held.OpeningUnitCost = Money::fromUnits(11);
    held.LastCost = Money::fromUnits(12);
    // Only description, unit, reorder point and price are replaced. Every quantity, sale and cost
    // set above must survive, and ChangedRow ends at -1.
    window.ChangedRow = 1;
    const RecordOutcome o
        = record(TabInventory, gridRow(1, { u"A10"_s, u"Floor lamp"_s, u"bx"_s, u"4.5"_s, u"59.5"_s }));
    EXPECT_TRUE(o.recorded);
    EXPECT_FALSE(o.added);
    EXPECT_EQ(held.Description.trimmed(), u"Floor lamp"_s);
    EXPECT_EQ(held.Unit.trimmed(), u"bx"_s);
    // "4.5" is stored as 4 (a half goes to the even neighbour), and "59.5" is stored as 5950
    // cents.
    EXPECT_EQ(held.ReorderPoint, 4);
    EXPECT_EQ(held.RetailPrice, Money::fromCents(5950));
    EXPECT_EQ(held.OnHand, 12);
    EXPECT_EQ(held.OnOrder, 3);
    EXPECT_EQ(held.QuantitySold, 40);
    EXPECT_EQ(held.SalesAmount, Money::fromUnits(998));
    EXPECT_EQ(held.OpeningQuantity, Money::fromUnits(20));
    EXPECT_EQ(held.OpeningUnitCost, Money::fromUnits(11));
    EXPECT_EQ(held.LastCost, Money::fromUnits(12));
    EXPECT_EQ(window.ChangedRow, -1);
}

TEST_F(InventoryFixture, LimitAtTheBoundary)
{
    for (int i = 1; i < MaxInventoryItems; ++i) {
        // Items are appended directly, without the record checks, to reach one below the limit
        // quickly.
        c.InventoryItems.append()->StockNumber = QString::number(1000 + i);
    }
    EXPECT_TRUE(record(TabInventory, item(MaxInventoryItems, u"Z1"_s)).recorded);
    ASSERT_EQ(c.InventoryItemCount(), MaxInventoryItems);
    // "z1" differs from "Z1" only by case, yet it counts as new and is refused. The cursor stays
    // in active column 2.
    MaintenanceRow extra = item(MaxInventoryItems + 1, u"z1"_s); // case counts: a new stock number
    extra.activeColumn = 2;
    const RecordOutcome full = record(TabInventory, extra);
    EXPECT_EQ(full.message, u"Maximum number of inventory items exceeded."_s);
    EXPECT_TRUE(full.resetPointer && full.keepEditMode);
    EXPECT_EQ(full.column, 2);
    EXPECT_EQ(c.InventoryItemCount(), MaxInventoryItems);
    // " Z1" with a leading blank matches the stored "Z1", so it is a change and is accepted at the
    // limit.
    EXPECT_TRUE(record(TabInventory, item(MaxInventoryItems + 1, u" Z1"_s)).recorded);
}

} // namespace
} // namespace corvana::testing
