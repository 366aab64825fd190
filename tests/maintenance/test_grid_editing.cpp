// The maintenance grids' own rules: captions, the spare row, keys already on
// file, the offered acquisition date and its keys, the question before a
// changed row is left, and titles and departments stored from the chart grid.
#include "MaintenanceFixture.h"

#include "maintenance/GridEditing.h"

namespace corvana::testing
{
namespace
{

TEST(GridCaptions, AddOnTheNewEntryRowChangeOnAStoredOne)
{
    const struct {
        int tab;
        const char* add;
        const char* change;
    } cases[] = {
        { TabAccounts, "&Add Account", "Chan&ge" },
        { TabVendors, "Add Vendor", "Change Vendor" },
        { TabCustomers, "Add Custome&r", "Change Custome&r" },
        { TabFixedAssets, "Add A&sset", "Change A&sset" },
        { TabEmployees, "Add Emplo&yee", "Change Emplo&yee" },
        { TabInventory, "Add Ite&m", "Change Ite&m" },
    };
    // The & marks each caption's access key. The vendor captions have none, and the chart's Change
    // caption is just "Chan&ge".
    for (const auto& k : cases) {
        SCOPED_TRACE(k.tab);
        EXPECT_EQ(maintenanceAddCaption(k.tab), QString::fromLatin1(k.add));
        EXPECT_EQ(maintenanceChangeCaption(k.tab), QString::fromLatin1(k.change));
    }
}

TEST(GridSpareRow, WhichEditsGoToTheNewEntryRow)
{
    // Three records: row 4 is the new-entry row, row 5 the spare row.
    const struct {
        const char* name;
        int tab, row, mode;
        bool moved;
    } cases[] = {
        { "chart, editing starts on the spare row", TabAccounts, 5, 1, true },
        { "chart, editing ends on the spare row", TabAccounts, 5, 0, false },
        { "chart, new-entry row", TabAccounts, 4, 1, false },
        { "vendors, any event of the spare row", TabVendors, 5, 0, true },
        { "customers, starting", TabCustomers, 5, 1, true },
        { "customers, new-entry row", TabCustomers, 4, 1, false },
        { "assets, ending", TabFixedAssets, 5, 0, true },
        { "assets, past the spare row", TabFixedAssets, 6, 1, true },
        { "employees, stored row", TabEmployees, 3, 1, false },
        { "inventory, starting", TabInventory, 5, 1, true },
    };
    // The last argument, 3, is the record count, which makes row 4 the new-entry row. In the cases
    // shown, the chart moves only when editing starts (mode 1) on the spare row. The other tabs
    // move on the spare row or past it whichever way the mode is set.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(editGoesToNewEntryRow(k.tab, k.row, k.mode, 3), k.moved);
    }
}

// Fixed assets A1 and 10 sit in rows 1 and 2, employee 7 in row 1 and item A1 in row 1. Each
// case's row is the one being edited.
struct KeysFixture : MaintenanceFixture {
    KeysFixture()
    {
        for (const char* number : { "A1", "10" }) {
            FixedAsset* a = c.FixedAssets.append();
            a->Number = QString::fromLatin1(number);
        }
        c.Employees.append()->Number = u"7"_s;
        c.InventoryItems.append()->StockNumber = u"A1"_s;
    }
};

TEST_F(KeysFixture, KeysAlreadyOnFileAreNamed)
{
    const struct {
        const char* name;
        int tab, row;
        const char* text;
        const char* message;
    } cases[] = {
        { "asset number in blanks", TabFixedAssets, 3, "  10 ", "Asset Number 10 is already on file." },
        { "asset numbers differ in case", TabFixedAssets, 3, "a1", "" },
        { "asset number equal only in value", TabFixedAssets, 3, "010", "" },
        { "employee number by value", TabEmployees, 2, "007", "Employee 007 is already on file." },
        { "new employee number", TabEmployees, 2, "8", "" },
        { "stock number in another case", TabInventory, 2, "a1", "Inventory item a1 is already on file." },
        { "blank key", TabInventory, 2, "   ", "" },
        { "the stored row itself", TabFixedAssets, 2, "A1", "" },
        { "the spare row counts as new", TabEmployees, 3, "7", "Employee 7 is already on file." },
    };
    // Asset numbers are matched after trimming but keep case and compare as text, so "010" is new.
    // Employee numbers match by value ("007" against 7). Stock numbers ignore case. Each message
    // repeats the key trimmed, as typed.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(duplicateKeyMessage(c, k.tab, k.row, QString::fromLatin1(k.text)), QString::fromLatin1(k.message));
    }
}

TEST_F(MaintenanceFixture, OfferedAcquisitionDateIsTheLatestOnFile)
{
    EXPECT_EQ(proposedAcquisitionDate(c, u"/"_s), QString()); // nothing on file: nothing offered
    // 01/05/74 appears twice, so the latest date is on file more than once.
    for (const char* date : { "12/31/99", "01/05/74", "06/30/03", "01/05/74" }) {
        FixedAsset* a = c.FixedAssets.append();
        a->DateAcquired = QString::fromLatin1(date);
    }
    // 74 is 2074, after 1999 and 2003.
    EXPECT_EQ(proposedAcquisitionDate(c, u"/"_s), u"01/05/74"_s);
    // The separator passed in replaces the slash, so the same stored 01/05/74 is offered as
    // 01-05-74.
    EXPECT_EQ(proposedAcquisitionDate(c, u"-"_s), u"01-05-74"_s);
    // Index 2 held one of the two 01/05/74 dates. The fourth asset still holds that date, so the
    // offer stays the same.
    c.FixedAssets[2].DateAcquired = u"12/31/75"_s; // 1975
    EXPECT_EQ(proposedAcquisitionDate(c, u"/"_s), u"01/05/74"_s);
}

TEST(GridDateKeys, PlusAndEqualsStepForwardMinusBack)
{
    const struct {
        const char* before;
        int key;
        bool stepped;
        const char* after;
    } cases[] = {
        { "12/30/03", '+', true, "12/31/03" },
        { "12/30/03", '=', true, "12/31/03" },
        { "03/01/04", '-', true, "02/28/04" },
        { "12/30/03", '5', false, "12/30/03" },
    };
    // Any key other than +, = or - returns false and leaves the date as it was.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.key);
        QString date = QString::fromLatin1(k.before);
        EXPECT_EQ(stepAcquisitionDate(date, k.key, u"/"_s), k.stepped);
        EXPECT_EQ(date, QString::fromLatin1(k.after));
    }
}

TEST(GridRecordQuestion, AskedWhenTheChangedRowIsLeftForAnother)
{
    const struct {
        const char* name;
        int changedRow, tab, row, newRow;
        bool asks;
    } cases[] = {
        { "changed row left for another", 2, 3, 2, 3, true },
        { "changed row left upwards", 2, 3, 2, 1, true },
        { "a move within the row", 2, 3, 2, 2, false },
        { "the focus leaves the grid", 2, 3, 2, -1, false },
        { "another row left", 2, 3, 1, 2, false },
        { "the same row of another page's grid", 2, 5, 2, 3, false },
        { "nothing changed", -1, 3, 2, 3, false },
        { "just recorded asset", 0, 3, 0, 1, false },
    };
    // ChangedTab is fixed at 3, so tab 5 means the same row number on another page. A ChangedRow
    // of -1 means nothing changed, and a newRow of -1 means the focus left the grid.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        MaintenanceWindowState state;
        state.ChangedRow = k.changedRow;
        state.ChangedTab = 3;
        EXPECT_EQ(asksToRecordRow(state, k.tab, k.row, k.newRow), k.asks);
    }
}

TEST_F(MaintenanceFixture, DepartmentAboveTheCompanysIsRefused)
{
    c.Setup.DepartmentCount = 2;
    // The two blanks before 2 are part of the expected text.
    EXPECT_EQ(departmentLimitMessage(c, u"3"_s), u"The department number cannot be larger than  2"_s);
    EXPECT_EQ(departmentLimitMessage(c, u"2"_s), QString());
    EXPECT_EQ(departmentLimitMessage(c, u"A"_s), QString()); // no number: 0
    EXPECT_EQ(departmentLimitMessage(c, QString()), QString());
}

TEST_F(MaintenanceFixture, TitlesAndDepartmentsStoredFromTheChartGrid)
{
    addAccount(u"1100"_s, u"Cash"_s);
    c.Accounts[1].Department = u"1"_s;
    // DataChanged is reset to 0 so that the Yes checked after saving can only come from
    // saveChartCell.
    run.DataChanged = 0;

    // The arguments are the grid row, then the account index; row 1 holds the number, row 2 the
    // title and row 3 the department. Comparison trims blanks but keeps case. Index 2 is the
    // new-entry row, since there is one account.
    EXPECT_FALSE(chartCellChanged(c, 2, 1, u" Cash  "_s));
    EXPECT_TRUE(chartCellChanged(c, 2, 1, u"cash"_s)); // case counts
    EXPECT_TRUE(chartCellChanged(c, 3, 1, u"2"_s));
    EXPECT_FALSE(chartCellChanged(c, 1, 1, u"9999"_s)); // the number is never saved from the grid
    EXPECT_FALSE(chartCellChanged(c, 2, 2, u"New"_s)); // the new-entry row

    saveChartCell(c, run, 2, 1, u"Cash on Hand"_s);
    EXPECT_EQ(c.Accounts[1].Title.trimmed(), u"Cash on Hand"_s);
    EXPECT_EQ(run.DataChanged, Yes);
    // Only the first character of "23" is stored as the department.
    saveChartCell(c, run, 3, 1, u"23"_s);
    EXPECT_EQ(c.Accounts[1].Department.trimmed(), u"2"_s); // its first character
    EXPECT_EQ(storedChartCell(c, 1, 1), u"1100"_s);
    EXPECT_EQ(storedChartCell(c, 3, 1), u"2"_s);
}

TEST_F(MaintenanceFixture, PartyNamesChangedInTheGrid)
{
    // The vendor is stored in lower case, so a change of case alone counts as a change, while
    // added blanks do not. With one vendor, index 2 is the new-entry row, and an empty name
    // differs from Bell Stores.
    addVendor(u"acme supply"_s);
    addCustomer(u"Bell Stores"_s);
    EXPECT_TRUE(partyNameChanged(c, TabVendors, 1, u"Acme Supply"_s)); // a change of case only
    EXPECT_FALSE(partyNameChanged(c, TabVendors, 1, u" acme supply "_s));
    EXPECT_FALSE(partyNameChanged(c, TabVendors, 2, u"New Vendor"_s));
    EXPECT_TRUE(partyNameChanged(c, TabCustomers, 1, QString()));
    EXPECT_EQ(storedPartyName(c, TabCustomers, 1), u"Bell Stores"_s);
    // The two blanks after "modified." are part of the expected question.
    EXPECT_EQ(partyNameQuestion(TabVendors), u"Vendor Name modified.  Save change?"_s);
    EXPECT_EQ(partyNameQuestion(TabCustomers), u"Customer Name modified.  Save change?"_s);
}

} // namespace
} // namespace corvana::testing
