// Plant assets as a record kind: assets in number order, each with its
// acquisition date, cost, depreciation accounts and method.
#include "core/Names.h"
#include "data/Lookups.h"
#include "data/Money.h"
#include "maintenance/kinds/KindRules.h"

namespace corvana
{

using namespace kinds;

namespace
{

// Said by the date cell as the student leaves a date that cannot be, and by
// Add Asset for a date it cannot record.
const QString DateRefused = QStringLiteral("The date must be valid and must be in the format mm/dd/yy.");

// Cells 1 to 8 take the number, name, date, life, the two amounts and the two accounts. The method
// goes to the list index rather than to a cell.
MaintenanceRow assetRow(const CompanyData& company, int record)
{
    MaintenanceRow r = recordRow(record);
    const FixedAsset& a = company.FixedAssets[record];
    r.setCell(1, a.Number.trimmed());
    r.setCell(2, a.Name.trimmed());
    r.setCell(3, a.DateAcquired.trimmed());
    r.setCell(4, QString::number(a.UsefulLife));
    r.setCell(5, amountText(a.OriginalCost));
    r.setCell(6, amountText(a.SalvageValue));
    r.setCell(7, a.AccumDeprAccount.trimmed());
    r.setCell(8, a.DeprExpenseAccount.trimmed());
    r.listIndex = a.Method;
    return r;
}

// The checks run in a fixed order, and the first failure returns with its cursor on the failing
// column of this row. Only a row that passes all of them is stored, either as a new asset or over
// the one with the same number.
RecordOutcome recordFixedAsset(
    CompanyData& company, RunState& run, MaintenanceWindowState& state, const MaintenanceRow& in)
{
    const int row = in.row;
    const Money cost = MoneyFromText(in.cell(5));
    const Money salvage = MoneyFromText(in.cell(6));
    const double life = cellNumber(in.cell(4));
    // Refusals about the two account cells also set enableAccountPick.
    auto accountRefusal = [&](const QString& message, int column) {
        RecordOutcome o = refusal(message, column, row);
        o.enableAccountPick = true;
        return o;
    };

    if (isBlankCell(in.cell(1)))
        return refusal(QStringLiteral("Each asset must be assigned an asset number."), 1, row);
    if (isBlankCell(in.cell(2)))
        return refusal(QStringLiteral("Each asset must be assigned a name."), 2, row);
    if (!isDisplayDate(in.cell(3), run.DateSeparator))
        return refusal(DateRefused, 3, row);
    // The cell itself allows 2 to 99, but only 3 to 50 years can be recorded, so 2 passes the cell
    // and is refused here.
    if (life < 3 || life > 50)
        return refusal(QStringLiteral("Useful life must be 3-50."), 4, row);
    if (cost.isZero())
        return refusal(QStringLiteral("Please key the cost of this asset."), 5, row);
    if (isBlankCell(in.cell(7)))
        return accountRefusal(QStringLiteral("Please enter the accumulated depreciation account number."), 7);
    if (isBlankCell(in.cell(8)))
        return accountRefusal(QStringLiteral("Please enter the depreciation expense account number."), 8);
    // Salvage is only weighed when above zero, and a value equal to the cost is refused too. Cost
    // 5,000.00 with salvage 5,000.00 fails, and the outcome names column 6 to clear.
    if (salvage > Money() && salvage >= cost) {
        RecordOutcome o = refusal(QStringLiteral("Salvage value must be less than the cost."), 6, row);
        o.clearColumn = 6;
        return o;
    }
    // Accounts are looked up only after both cells are known to hold something; FindAccount
    // answering 0 means the account is not in the chart.
    if (FindAccount(company, in.cell(7)) == 0)
        return accountRefusal(QStringLiteral("Accumulated depreciation account not in chart of accounts."), 7);
    if (FindAccount(company, in.cell(8)) == 0)
        return accountRefusal(QStringLiteral("Depreciation expense account not in chart of accounts."), 8);
    // The method must be one of the list's choices, from StraightLine to Macrs; column 9 is the
    // list column.
    if (in.listIndex < StraightLine || in.listIndex > Macrs)
        return refusal(QStringLiteral("A Depreciation Method must be specified."), 9, row);

    const QString number = trimBlanks(in.cell(1));
    // The comparator can answer 0, so a number already held gives place.isNew false. The asset at
    // that position is then rewritten rather than a second one added.
    const Placement place = placeInOrder(
        company.FixedAssetCount(), [&](int i) { return compareText(company.FixedAssets[i].Number.trimmed(), number); });
    // A number that equals a held one only in value (07 and 7) is still a new
    // asset, so a full register refuses it too.
    if (place.isNew && company.FixedAssets.isFull()) {
        // The cursor from tableFull is replaced by the number cell of this row.
        RecordOutcome o = tableFull(QStringLiteral("Maximum number of plant assets exceeded."), in);
        o.column = 1;
        o.row = row;
        return o;
    }
    // Set before the insert, since every path below stores.
    run.DataChanged = Yes;
    if (place.isNew)
        company.FixedAssets.insert(place.position, FixedAsset {});
    FixedAsset& asset = company.FixedAssets[place.position];
    asset.Number = number;
    // The name and account numbers are trimmed, the date is kept as keyed, and the life is taken
    // as a whole number.
    asset.Name = trimBlanks(in.cell(2));
    asset.DateAcquired = in.cell(3);
    asset.UsefulLife = static_cast<Integer>(cellWholeNumber(in.cell(4)));
    asset.OriginalCost = cost;
    asset.SalvageValue = salvage;
    asset.AccumDeprAccount = trimBlanks(in.cell(7));
    asset.DeprExpenseAccount = trimBlanks(in.cell(8));
    asset.Method = static_cast<Integer>(in.listIndex);
    RecordOutcome o = stored(place.isNew, company.FixedAssetCount() + 1);
    o.updateMenus = place.isNew;
    // The row counts as recorded, so the change mark is cleared to 0.
    state.ChangedRow = 0;
    return o;
}

// Asset numbers compare as trimmed texts.
QString assetOnFile(const CompanyData& company, const QString& text)
{
    // The text is compared as given against trimmed numbers, so "7 " does not match "7". A
    // position above 0 from find means a match.
    if (company.FixedAssets.find([&](const FixedAsset& asset) { return asset.Number.trimmed() == text; }) > 0)
        return QStringLiteral("Asset Number %1 is already on file.").arg(text);
    return {};
}

} // namespace

const MaintenanceKind& assetKind()
{
    namespace ui = controls::frmAcctMaint;
    // Amounts of two places up to 9,999,999.
    constexpr qint64 amountCents = 999999900;
    // Shown only when the company's fixed-asset feature is 1. Life cells accept 2 to 99, and the
    // two amount cells accept up to amountCents. With 5 assets, 6 rows are banded; with fewer than
    // 2, none are.
    static const MaintenanceKind kind {
        .index = TabFixedAssets,
        .helpContext = 440,
        .caption = "Fixed Assets",
        .heading = "Asset Maintenance",
        .gridName = ui::grdFixed,
        .headingName = QString(ui::lblHead) + QStringLiteral("_0"),
        .headingInWhite = true,
        .addCaption = "Add A&sset",
        .changeCaption = "Change A&sset",
        .shownFor = [](const CompanySetup& setup) { return setup.FeatureFixedAssets == 1; },
        .columns = {
            { .heading = "No.", .width = 4, .stored = widthOf<decltype(FixedAsset::Number)> },
            { .heading = "Asset Name", .width = 17, .maxLength = 25, .stored = widthOf<decltype(FixedAsset::Name)> },
            { .heading = "Date\nAcquired", .width = 8, .cells = MaintenanceCells::Date, .refusal = DateRefused },
            { .heading = "Use.\nLife", .width = 5, .cells = MaintenanceCells::Whole, .minimum = 2, .maximum = 99 },
            { .heading = "Original\nCost", .width = 9, .cells = MaintenanceCells::Amount, .maximum = amountCents },
            { .heading = "Salvage\nValue", .width = 8, .cells = MaintenanceCells::Amount, .maximum = amountCents },
            { .heading = "Accum\nDepr.", .width = 7, .maxLength = 6,
                .stored = widthOf<decltype(FixedAsset::AccumDeprAccount)> },
            { .heading = "Depr.\nExp.", .width = 6, .maxLength = 6,
                .stored = widthOf<decltype(FixedAsset::DeprExpenseAccount)> },
            { .heading = "Depr.\nMeth.", .width = 7, .cells = MaintenanceCells::List,
                .items = { QStringLiteral("SL"), QStringLiteral("DDB"), QStringLiteral("SYD"), QStringLiteral("MACRS") } },
        },
        .listColumn = 9,
        .twoLineHeadings = true,
        .clearedRows = [](int count) { return count + 2; },
        .formattedRows = [](int count) { return count + 2; },
        .bandedRows = [](int count) { return count >= 2 ? count + 1 : 0; },
        .keyFixed = true,
        .dateColumn = 3,
        .accountColumns = { 7, 8 },
        .accountButtonName = ui::cmdList,
        .accountButtonStartsOn = true,
        .spareRowEdit = [](int row, int, int spareRow) { return row >= spareRow; },
        .marksChangedRows = true,
        .editTracking = EditTracking::EveryEdit,
        .keyCheckedFirst = true,
        .deleteOffOnEntry = true,
        .deleteStartsOff = true,
        .count = [](const CompanyData& company) { return company.FixedAssetCount(); },
        .capacity = MaxFixedAssets,
        .rowOf = assetRow,
        .record = recordFixedAsset,
        .checkDeletion = [](const CompanyData& company,
                             int row) { return confirmDeletion(trimBlanksRight(company.FixedAssets[row].Name.view())); },
        .remove = [](CompanyData& company, int row) { company.FixedAssets.remove(row); },
        .duplicateKey = assetOnFile,
    };
    // Every call returns the same instance, built on the first call.
    return kind;
}

} // namespace corvana
