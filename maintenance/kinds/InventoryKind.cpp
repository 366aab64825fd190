// Inventory items as a record kind: items in stock-number order, with their
// unit, reorder point and retail price; OK records the row last edited.
#include "core/Names.h"
#include "data/InventoryEffects.h"
#include "data/Lookups.h"
#include "data/Money.h"
#include "maintenance/kinds/KindRules.h"

namespace corvana
{

using namespace kinds;

namespace
{

// Builds the grid row for record `record` from its stored fields: stock number, description and
// unit are trimmed, the reorder point is shown as a plain number and the retail price as
// amountText formats it.
MaintenanceRow itemRow(const CompanyData& company, int record)
{
    MaintenanceRow r = recordRow(record);
    const InventoryItem& item = company.InventoryItems[record];
    r.setCell(1, item.StockNumber.trimmed());
    r.setCell(2, item.Description.trimmed());
    r.setCell(3, item.Unit.trimmed());
    r.setCell(4, QString::number(item.ReorderPoint));
    r.setCell(5, amountText(item.RetailPrice));
    return r;
}

// Checks run in column order, so only the first failing cell is reported. A missing stock number
// sends the cursor to the new-entry row (count + 1); the other refusals keep it on the row keyed.
RecordOutcome recordInventoryItem(
    CompanyData& company, RunState& run, MaintenanceWindowState& state, const MaintenanceRow& in)
{
    const int row = in.row;
    if (isBlankCell(in.cell(1)))
        return refusal(QStringLiteral("Stock number is required."), 1, company.InventoryItemCount() + 1);
    if (isBlankCell(in.cell(2)))
        return refusal(QStringLiteral("Description is required."), 2, row);
    if (isBlankCell(in.cell(3)))
        return refusal(QStringLiteral("Unit of measure is required."), 3, row);
    // Any reorder point that is not above zero is refused, including 0 and negatives; the negated
    // test also refuses a value that compares false both ways.
    if (!(cellNumber(in.cell(4)) > 0))
        return refusal(QStringLiteral("Reorder point is required."), 4, row);

    const QString stockNumber = trimBlanks(in.cell(1));
    // A result of 0 is taken as not on file, so the full-table warning applies only to a new stock
    // number; changing an item already on file still works when the table is full.
    if (FindInventoryItem(company, stockNumber) == 0 && company.InventoryItems.isFull())
        return tableFull(QStringLiteral("Maximum number of inventory items exceeded."), in);
    // Nothing after this line refuses, so the data is always marked changed once the checks pass.
    run.DataChanged = Yes;
    // The comparison is case-sensitive. Example with items "A10" and "B20": keying "B15" gives
    // position 2 as new, because "A10" < "B15" < "B20". Keying "B20" matches at 2, so that item is
    // changed in place.
    const Placement place = placeInOrder(company.InventoryItemCount(),
        [&](int i) { return compareText(company.InventoryItems[i].StockNumber.trimmed(), stockNumber); });
    // Inserting shifts the items from `position` down by one, which keeps the table in
    // stock-number order.
    if (place.isNew)
        company.InventoryItems.insert(place.position, InventoryItem {});
    // For a change, only the five keyed fields below are overwritten; quantities, sales and costs
    // keep their stored values.
    InventoryItem& item = company.InventoryItems[place.position];
    item.StockNumber = stockNumber;
    item.Description = trimBlanks(in.cell(2));
    item.Unit = trimBlanks(in.cell(3));
    item.ReorderPoint = static_cast<Integer>(cellWholeNumber(in.cell(4)));
    item.RetailPrice = MoneyFromText(in.cell(5));
    // A new item starts with every quantity and amount at zero.
    if (place.isNew) {
        item.OnHand = 0;
        item.OnOrder = 0;
        item.QuantitySold = 0;
        item.SalesAmount = Money();
        item.OpeningQuantity = Money();
        item.OpeningUnitCost = Money();
        item.LastCost = Money();
    }
    // Clears the window's record of the row last edited, because the grid is filled again after a
    // store.
    state.ChangedRow = -1;
    // After a store the cursor goes to the new-entry row below the last item. For example, with 12
    // items it goes to row 13.
    return stored(place.isNew, company.InventoryItemCount() + 1);
}

// Deletion is refused while any transaction uses the stock number. Otherwise the user is asked
// "Delete <stock number>?".
DeleteCheck checkItemDeletion(const CompanyData& company, int row)
{
    const InventoryItem& item = company.InventoryItems[row];
    if (StockNumberHasTransactions(company, item.StockNumber.view()))
        return refuseDeletion(QStringLiteral("Cannot delete an inventory item that currently has transactions."));
    return confirmDeletion(item.StockNumber.trimmed());
}

// Stock numbers compare without regard to case.
QString itemOnFile(const CompanyData& company, const QString& text)
{
    // Both sides are upper-cased and the stored number is trimmed, so "ab1" matches a stored "AB1
    // ". find gives a position above zero when a match exists.
    const QString key = text.toUpper();
    if (company.InventoryItems.find(
            [&](const InventoryItem& item) { return item.StockNumber.trimmed().toUpper() == key; })
        > 0)
        return QStringLiteral("Inventory item %1 is already on file.").arg(text);
    return {};
}

} // namespace

const MaintenanceKind& inventoryKind()
{
    namespace ui = controls::frmAcctMaint;
    // Built once as a function-local static, so every caller gets the same object. The tab shows
    // only when FeatureInventory is 1. Banding starts at two items: with 5 items the function
    // returns 6, with 1 item it returns 0. Editing on the spare row is allowed for it and every
    // row below it.
    static const MaintenanceKind kind {
        .index = TabInventory,
        .helpContext = 460,
        .caption = "Invent&ory",
        .heading = "Inventory Maintenance",
        .gridName = ui::grdInvent,
        .headingName = QString(ui::lblHead) + QStringLiteral("_2"),
        .headingInWhite = true,
        .addCaption = "Add Ite&m",
        .changeCaption = "Change Ite&m",
        .shownFor = [](const CompanySetup& setup) { return setup.FeatureInventory == 1; },
        .columns = {
            { .heading = "Stock\nNo.", .width = 6, .maxLength = 4, .stored = widthOf<decltype(InventoryItem::StockNumber)> },
            { .heading = "Description", .width = 21, .maxLength = 25,
                .stored = widthOf<decltype(InventoryItem::Description)> },
            { .heading = "Unit\nMeas.", .width = 6, .maxLength = 2, .centred = true,
                .stored = widthOf<decltype(InventoryItem::Unit)> },
            { .heading = "Reorder\nPoint", .width = 7, .cells = MaintenanceCells::Whole, .maximum = 999, .centred = true },
            { .heading = "Retail\nPrice", .width = 9, .cells = MaintenanceCells::Amount, .minimum = 1, .maximum = 999900 },
        },
        .twoLineHeadings = true,
        .clearedRows = [](int count) { return count + 2; },
        .formattedRows = [](int count) { return count + 2; },
        .bandedRows = [](int count) { return count >= 2 ? count + 1 : 0; },
        .keyFixed = true,
        .spareRowEdit = [](int row, int, int spareRow) { return row >= spareRow; },
        .marksChangedRows = true,
        .editTracking = EditTracking::LastRecordRow,
        .fillDropsChange = true,
        .deleteOffOnEntry = true,
        .count = [](const CompanyData& company) { return company.InventoryItemCount(); },
        .capacity = MaxInventoryItems,
        .rowOf = itemRow,
        .record = recordInventoryItem,
        .checkDeletion = checkItemDeletion,
        .remove = [](CompanyData& company, int row) { company.InventoryItems.remove(row); },
        .duplicateKey = itemOnFile,
    };
    return kind;
}

} // namespace corvana
