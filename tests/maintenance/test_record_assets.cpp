// Recording plant assets: the eleven checks in order, the limit, placement
// by text and the change of an asset keyed again.
#include "MaintenanceFixture.h"

namespace corvana::testing
{
namespace
{

// The two accounts match the account cells of the sample row, so the chart-of-accounts checks pass
// unless a test changes those cells.
struct AssetsFixture : MaintenanceFixture {
    AssetsFixture()
    {
        addAccount(u"1515"_s, u"Acc. Depr.--Office Equip."_s);
        addAccount(u"6115"_s, u"Depr. Exp.--Office Equip."_s);
    }
    // A row that passes every check; tests change one cell.
    static MaintenanceRow asset(int row, const QString& number)
    {
        // Cells in column order are number, name, date, life, cost, salvage,
        // accumulated-depreciation account and expense account. The last argument selects the
        // depreciation method.
        return gridRow(row,
            { number, u"Copier"_s, u"03/15/08"_s, u"5"_s, u"2400.00"_s, u"400.00"_s, u"1515"_s, u"6115"_s },
            SumOfYearsDigits);
    }
    void hold(const QString& number)
    {
        // The streamed number labels a failure, so the failing asset in a loop can be identified.
        ASSERT_TRUE(record(TabFixedAssets, asset(c.FixedAssetCount() + 1, number)).recorded) << number.toStdString();
    }
    QStringList assetNumbers() const
    {
        QStringList numbers;
        for (const FixedAsset& asset : c.FixedAssets)
            numbers << asset.Number.trimmed();
        return numbers;
    }
};

// Each case changes one cell of a row that otherwise passes. The order shows that the account
// cells are checked for presence before salvage, and salvage before the chart lookup.
TEST_F(AssetsFixture, ChecksInOrder)
{
    auto with = [](int column, const QString& text) {
        MaintenanceRow r = asset(1, u"1"_s);
        r.setCell(column, text);
        return r;
    };
    // A list index of -1 means that no method is chosen. This is checked last, with the cursor
    // placed in column 9.
    MaintenanceRow noMethod = asset(1, u"1"_s);
    noMethod.listIndex = -1;
    // A fully blank row fails on its number first.
    MaintenanceRow blankAll = gridRow(1, {});
    const Refusal cases[] = {
        { "blank row", blankAll, "Each asset must be assigned an asset number.", 1, 1 },
        { "blank name", with(2, u" "_s), "Each asset must be assigned a name.", 2, 1 },
        { "blank date", with(3, QString()), "The date must be valid and must be in the format mm/dd/yy.", 3, 1 },
        { "no such day", with(3, u"02/30/08"_s), "The date must be valid and must be in the format mm/dd/yy.", 3, 1 },
        { "short date", with(3, u"3/15/08"_s), "The date must be valid and must be in the format mm/dd/yy.", 3, 1 },
        { "life 2", with(4, u"2"_s), "Useful life must be 3-50.", 4, 1 },
        { "life 51", with(4, u"51"_s), "Useful life must be 3-50.", 4, 1 },
        { "no cost", with(5, u""_s), "Please key the cost of this asset.", 5, 1 },
        { "no accum. account", with(7, u" "_s), "Please enter the accumulated depreciation account number.", 7, 1 },
        { "no expense account", with(8, QString()), "Please enter the depreciation expense account number.", 8, 1 },
        { "salvage equals cost", with(6, u"2400"_s), "Salvage value must be less than the cost.", 6, 1 },
        { "accum. account unknown", with(7, u"1516"_s), "Accumulated depreciation account not in chart of accounts.", 7,
            1 },
        { "expense account unknown", with(8, u"611"_s), "Depreciation expense account not in chart of accounts.", 8,
            1 },
        { "no method", noMethod, "A Depreciation Method must be specified.", 9, 1 },
    };
    for (const Refusal& k : cases) {
        SCOPED_TRACE(k.name);
        run.DataChanged = 0;
        const RecordOutcome o = record(TabFixedAssets, k.row);
        EXPECT_EQ(o.message, QString::fromLatin1(k.message));
        EXPECT_EQ(o.column, k.column);
        EXPECT_EQ(o.row, k.cursorRow);
        // Only a refusal in an account cell enables the account pick, and only the salvage refusal
        // clears column 6. Nothing is added and nothing is marked changed.
        EXPECT_EQ(o.enableAccountPick, k.column == 7 || k.column == 8);
        EXPECT_EQ(o.clearColumn, k.column == 6 ? 6 : 0);
        EXPECT_EQ(c.FixedAssetCount(), 0);
        EXPECT_EQ(run.DataChanged, 0);
    }
}

// A life of 3 and of 50 are the inclusive bounds, and a blank salvage passes. 02/29/00 is
// accepted, so 00 counts as a leap year.
TEST_F(AssetsFixture, BoundaryValuesAreAccepted)
{
    MaintenanceRow r = asset(1, u"1"_s);
    r.setCell(4, u"3"_s);
    r.setCell(6, QString()); // no salvage value
    EXPECT_TRUE(record(TabFixedAssets, r).recorded);
    r = asset(2, u"2"_s);
    r.setCell(4, u"50"_s);
    r.setCell(3, u"02/29/00"_s);
    EXPECT_TRUE(record(TabFixedAssets, r).recorded);
}

TEST_F(AssetsFixture, AllNineFieldsAreStored)
{
    // ChangedRow is set beforehand to show that a successful record clears it to 0.
    window.ChangedRow = 1;
    run.DataChanged = 0;
    const RecordOutcome o = record(TabFixedAssets, asset(1, u" 7 "_s));
    ASSERT_TRUE(o.recorded);
    EXPECT_TRUE(o.added && o.updateMenus && o.refill);
    const FixedAsset& a = c.FixedAssets[1];
    // " 7 " loses its leading blank and is stored left-aligned, padded to three characters.
    EXPECT_EQ(a.Number.str(), u"7  "_s);
    EXPECT_EQ(a.Name.trimmed(), u"Copier"_s);
    EXPECT_EQ(a.DateAcquired.str(), u"03/15/08"_s);
    EXPECT_EQ(a.UsefulLife, 5);
    EXPECT_EQ(a.OriginalCost, Money::fromUnits(2400));
    EXPECT_EQ(a.SalvageValue, Money::fromUnits(400));
    EXPECT_EQ(a.AccumDeprAccount.trimmed(), u"1515"_s);
    EXPECT_EQ(a.DeprExpenseAccount.trimmed(), u"6115"_s);
    EXPECT_EQ(a.Method, SumOfYearsDigits);
    EXPECT_EQ(run.DataChanged, -1);
    EXPECT_EQ(window.ChangedRow, 0);
    EXPECT_EQ(o.column, 1);
    EXPECT_EQ(o.row, 2);
}

// Text order puts "10" before "2". Keying the existing number "2" on new-entry row 5 changes asset
// index 3 in place. The count stays 4 and no menu update is asked for.
TEST_F(AssetsFixture, PlacedInTextOrderAndChangedWhenKeyedAgain)
{
    hold(u"1"_s);
    hold(u"2"_s);
    hold(u"9"_s);
    hold(u"10"_s);
    EXPECT_EQ(assetNumbers(), QStringList({ u"1"_s, u"10"_s, u"2"_s, u"9"_s }));
    MaintenanceRow again = asset(5, u"2"_s);
    again.setCell(2, u"Delivery Van"_s);
    again.listIndex = Macrs;
    const RecordOutcome o = record(TabFixedAssets, again);
    EXPECT_TRUE(o.recorded);
    EXPECT_FALSE(o.added);
    EXPECT_FALSE(o.updateMenus);
    EXPECT_EQ(c.FixedAssetCount(), 4);
    EXPECT_EQ(c.FixedAssets[3].Name.trimmed(), u"Delivery Van"_s);
    EXPECT_EQ(c.FixedAssets[3].Method, Macrs);
}

TEST_F(AssetsFixture, RegisterLimitAtTheBoundary)
{
    // Numbers 101 upward fill all but one slot, and then "7" fills the last one.
    for (int i = 1; i < MaxFixedAssets; ++i)
        hold(QString::number(100 + i));
    hold(u"7"_s);
    ASSERT_EQ(c.FixedAssetCount(), MaxFixedAssets);
    for (const QString& number : { u"500"_s, u"07"_s }) { // 07 equals 7 only in value: still a new asset
        SCOPED_TRACE(number.toStdString());
        MaintenanceRow r = asset(MaxFixedAssets + 1, number);
        // Column 5 is active, but the cursor still returns to column 1 after the refusal. The
        // pointer is reset and edit mode is kept.
        r.activeColumn = 5;
        const RecordOutcome o = record(TabFixedAssets, r);
        EXPECT_EQ(o.message, u"Maximum number of plant assets exceeded."_s);
        EXPECT_TRUE(o.resetPointer);
        EXPECT_TRUE(o.keepEditMode);
        EXPECT_EQ(o.column, 1);
        EXPECT_EQ(o.row, MaxFixedAssets + 1);
        EXPECT_EQ(c.FixedAssetCount(), MaxFixedAssets);
    }
    // A change of an existing asset, here 103 on row 3, is still accepted while the register is
    // full.
    EXPECT_TRUE(record(TabFixedAssets, asset(3, u"103"_s)).recorded);
}

// A date is accepted only with two-digit month, day and year and with the separator passed in. 00
// and 04 are leap years and 03 is not. Month 13, month 00 and a four-digit year are refused.
TEST(DisplayDates, ValidOnlyInTheFormOfTheCell)
{
    EXPECT_TRUE(isDisplayDate(u"12/31/99"_s, u"/"_s));
    EXPECT_TRUE(isDisplayDate(u"02/29/00"_s, u"/"_s));
    EXPECT_TRUE(isDisplayDate(u"02/29/04"_s, u"/"_s));
    EXPECT_FALSE(isDisplayDate(u"02/29/03"_s, u"/"_s));
    EXPECT_FALSE(isDisplayDate(u"13/01/03"_s, u"/"_s));
    EXPECT_FALSE(isDisplayDate(u"00/10/03"_s, u"/"_s));
    EXPECT_FALSE(isDisplayDate(u"01/10/2003"_s, u"/"_s));
    EXPECT_TRUE(isDisplayDate(u"01.10.03"_s, u"."_s));
    EXPECT_FALSE(isDisplayDate(u"01/10/03"_s, u"."_s));
}

} // namespace
} // namespace corvana::testing
