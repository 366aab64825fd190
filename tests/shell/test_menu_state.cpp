// The main window's menu, tool-bar and caption state, computed from the
// company and the run without a window.
#include "data/MenuState.h"
#include "tests/support/CaseTrace.h"

#include <gtest/gtest.h>

#include <functional>

using namespace corvana;

namespace
{

// Bundles one case's inputs and output: UpdateMenus reads company and run and writes menus, which
// starts from designMenuState(), so any control the refresh leaves alone keeps its designed state.
struct World {
    CompanyData company;
    RunState run;
    MenuState menus = designMenuState();
};

// A control's expected state; an unset field is not checked.
struct Expect {
    const char* control;
    std::optional<bool> enabled;
    std::optional<bool> visible;
};

// One named case of the table: arrange changes a default World, then expect lists the controls to
// check after a single UpdateMenus.
struct Row {
    const char* name;
    std::function<void(World&)> arrange;
    std::vector<Expect> expect;
};

// Runs one row on its own World, so one row's arrange cannot carry into the next row's result.
void checkRow(const Row& row)
{
    // Tags every failure raised below with the row's name, so a failing entry in the long table
    // can be identified.
    SCOPED_TRACE(row.name);
    auto world = std::make_unique<World>();
    // As start-up leaves it before its first UpdateMenus.
    for (const char* item : { "itmDepAdj", "itmPayrollTax", "itmCurrentPay" })
        world->menus.setEnabled(QString::fromLatin1(item), false);
    // Runs before the one refresh; the first row passes an empty lambda, so it checks the refresh
    // on default data only.
    row.arrange(*world);
    // Called once per row, so expectations describe a single refresh, not the enabled state that
    // can build up over several refreshes.
    UpdateMenus(world->company, world->run, world->menus);
    for (const Expect& e : row.expect) {
        const QString name = QString::fromLatin1(e.control);
        // A fatal assertion here returns from checkRow only, so an unknown control name ends this
        // row while the remaining rows still run.
        ASSERT_TRUE(world->menus.contains(name)) << e.control;
        // A {} in the row leaves this property unchecked, as the Expect comment states; only set
        // values are compared.
        if (e.enabled) {
            EXPECT_EQ(world->menus.isEnabled(name), *e.enabled) << e.control << " enabled";
        }
        if (e.visible) {
            EXPECT_EQ(world->menus.isVisible(name), *e.visible) << e.control << " shown";
        }
    }
}

// Sets CompanyLoaded to -1, the value the "company open without accounts" row uses by itself to
// mark a company as open, and gives the chart twelve accounts so that account-dependent commands
// can turn on.
void loadedWithAccounts(World& w)
{
    w.run.CompanyLoaded = -1;
    w.company.Accounts.setCount(12);
}

} // namespace

TEST(MenuState, EveryRowOfTheStateTable)
{
    const std::vector<Row> rows = {
        { "nothing open: data commands off, Close and Save off", [](World&) {},
            { { "itmClose", false, {} }, { "itmSave", false, {} }, { "ToolBarSave", false, {} },
                { "mnuEdit", false, {} }, { "itmDrills", false, false }, { "itmSystemSetup", false, {} },
                { "itmAccounts", false, {} }, { "itmJournalEntries", false, {} }, { "itmOTrans", false, true },
                { "itmClosingEntries", false, {} }, { "itmPurgeJournalEntries", false, {} },
                { "itmPurgePay", false, false }, { "mnuReports", false, {} }, { "itmReports", false, {} },
                { "itmGraph", false, {} }, { "itmProbInstructions", false, {} }, { "ToolBarSaveAs", false, {} },
                { "ToolBarDrill", false, false }, { "ToolBarCustom", false, {} }, { "ToolBarAccounts", false, {} },
                { "ToolBarJournal", false, {} }, { "toolBarTrans", false, true }, { "ToolBarReport", false, {} },
                { "ToolBarGraph", false, {} }, { "toolbarExplore", false, {} }, { "itmCheck", {}, false },
                { "toolBarDorvel", {}, false }, { "itmDepAdj", false, false }, { "itmCurrentPay", false, false },
                { "itmPayrollTax", false, false },
                // untouched by the refresh: as designed
                { "ToolBarCalc", true, true }, { "ToolBarTools", true, true }, { "toolbarBrowser", true, true },
                { "itmFind", false, true }, { "itmSummary", true, false } } },
        { "a company with a file, accounts and Save allowed: everything on",
            [](World& w) {
                // NeedsSaveAs = 0 turns Save on (see "Save follows NeedsSaveAs alone"), and a
                // non-blank DataFilePath turns Close on.
                loadedWithAccounts(w);
                w.run.NeedsSaveAs = 0;
                w.run.DataFilePath = QStringLiteral("/tmp/p1.qz4");
            },
            { { "itmClose", true, {} }, { "itmSave", true, {} }, { "ToolBarSave", true, {} }, { "mnuEdit", true, {} },
                { "itmSystemSetup", true, {} }, { "itmAccounts", true, {} }, { "itmJournalEntries", true, {} },
                { "itmOTrans", true, true }, { "itmClosingEntries", true, {} }, { "itmPurgeJournalEntries", true, {} },
                { "mnuReports", true, {} }, { "itmReports", true, {} }, { "itmGraph", true, {} },
                { "ToolBarSaveAs", true, {} }, { "ToolBarCustom", true, {} }, { "ToolBarAccounts", true, {} },
                { "ToolBarJournal", true, {} }, { "toolBarTrans", true, true }, { "ToolBarReport", true, {} },
                { "ToolBarGraph", true, {} }, { "toolbarExplore", true, {} }, { "itmDrills", true, false },
                { "ToolBarDrill", true, false } } },
        { "a company open without accounts", [](World& w) { w.run.CompanyLoaded = -1; },
            { { "ToolBarJournal", false, {} }, { "ToolBarReport", false, {} }, { "ToolBarGraph", false, {} },
                { "ToolBarDrill", false, {} }, { "toolbarExplore", false, {} }, { "itmDrills", false, {} },
                { "itmJournalEntries", false, {} }, { "itmClosingEntries", false, {} },
                { "itmPurgeJournalEntries", false, {} }, { "mnuReports", false, {} }, { "ToolBarCustom", true, {} },
                { "ToolBarAccounts", true, {} }, { "toolBarTrans", true, {} }, { "ToolBarSaveAs", true, {} },
                { "itmSystemSetup", true, {} }, { "itmAccounts", true, {} }, { "itmOTrans", true, {} },
                { "mnuEdit", true, {} } } },
        { "no company open but accounts in memory: the chart decides journal, drills, closing",
            [](World& w) { w.company.Accounts.setCount(5); },
            { { "ToolBarJournal", true, {} }, { "ToolBarDrill", true, {} }, { "itmClosingEntries", true, {} },
                { "ToolBarCustom", false, {} }, { "ToolBarAccounts", false, {} }, { "toolBarTrans", false, {} },
                { "ToolBarSaveAs", false, {} }, { "mnuEdit", false, {} } } },
        { "Save follows NeedsSaveAs alone", [](World& w) { w.run.NeedsSaveAs = 0; },
            { { "itmSave", true, {} }, { "ToolBarSave", true, {} } } },
        { "Close follows the data file path, trimmed", [](World& w) { w.run.DataFilePath = QStringLiteral("   "); },
            { { "itmClose", false, {} } } },
        { "plant assets enable depreciation; the feature shows it",
            [](World& w) {
                // The count enables depreciation and the feature flag makes it visible; the
                // payroll rows below split these two effects the same way.
                w.company.FixedAssets.setCount(1);
                w.company.Setup.FeatureFixedAssets = 1;
            },
            { { "itmDepAdj", true, true } } },
        { "employees enable payroll taxes and the payroll purge; payroll transactions the current payroll",
            [](World& w) {
                // Employees drive itmPayrollTax and itmPurgePay, transactions drive itmCurrentPay,
                // and FeaturePayroll only controls whether they are shown.
                w.company.Employees.setCount(3);
                w.company.PayrollTransactions.setCount(2);
                w.company.Setup.FeaturePayroll = 1;
            },
            { { "itmPayrollTax", true, true }, { "itmPurgePay", true, true }, { "itmCurrentPay", true, true } } },
        { "payroll feature off hides the payroll items whatever they hold",
            [](World& w) {
                // Same data with FeaturePayroll left at zero: the items are enabled but hidden, so
                // visibility depends on the feature alone.
                w.company.Employees.setCount(3);
                w.company.PayrollTransactions.setCount(2);
            },
            { { "itmPayrollTax", true, false }, { "itmPurgePay", true, false }, { "itmCurrentPay", true, false } } },
        { "problem instructions by a help reference with a slash",
            [](World& w) { w.company.ProblemHelpRef = QStringLiteral("P3/Topic one"); },
            { { "itmProbInstructions", true, {} } } },
        { "problem instructions by a text, even of blanks",
            [](World& w) { w.company.ProblemText = QStringLiteral(" "); }, { { "itmProbInstructions", true, {} } } },
        { "a help reference without a slash and no text: off",
            [](World& w) { w.company.ProblemHelpRef = QStringLiteral("P3"); },
            { { "itmProbInstructions", false, {} } } },
        { "a key file and no saved path: checker shown but off",
            [](World& w) { w.company.KeyFile = QStringLiteral("p3.ky4"); },
            { { "itmCheck", false, true }, { "toolBarDorvel", false, true } } },
        { "a key file and a saved path: checker on",
            [](World& w) {
                // A key file marks the checker visible; the saved path is what enables it, as the
                // previous row shows with no path.
                w.company.KeyFile = QStringLiteral("p3.ky4");
                w.company.SavedFilePath = QStringLiteral("/home/ann/p3.qz4");
            },
            { { "itmCheck", true, true }, { "toolBarDorvel", true, true } } },
        { "a key file that starts with a carriage return: checker hidden, enabled state kept",
            [](World& w) {
                // The leading carriage return hides both controls, yet the saved path still
                // enables them, so visibility and enabling are decided separately.
                w.company.KeyFile = QStringLiteral("\rp3.ky4");
                w.company.SavedFilePath = QStringLiteral("/home/ann/p3.qz4");
            },
            { { "itmCheck", true, false }, { "toolBarDorvel", true, false } } },
        { "the drills feature shows the drills item and button",
            [](World& w) {
                // Drills need a loaded company with accounts to be enabled; FeatureDrills then
                // makes both controls visible.
                loadedWithAccounts(w);
                w.company.Setup.FeatureDrills = 1;
            },
            { { "itmDrills", true, true }, { "ToolBarDrill", true, true } } },
    };
    // Each row is checked in turn; a failure in one row does not stop the rows after it.
    for (const Row& row : rows)
        checkRow(row);
}

TEST(MenuState, SomeItemsStayEnabledOnceACompanyHadWhatTheyNeed)
{
    auto w = std::make_unique<World>();
    // Disables the three items as start-up does, so the first refresh has to enable them itself.
    for (const char* item : { "itmDepAdj", "itmPayrollTax", "itmCurrentPay" })
        w->menus.setEnabled(QString::fromLatin1(item), false);
    w->company.FixedAssets.setCount(2);
    w->company.Employees.setCount(2);
    w->company.PayrollTransactions.setCount(2);
    // A nonzero count of each kind enables all three items and the payroll purge.
    UpdateMenus(w->company, w->run, w->menus);
    // A new, empty company: the three stay enabled, the payroll purge does not.
    w->company.FixedAssets.setCount(0);
    w->company.Employees.setCount(0);
    w->company.PayrollTransactions.setCount(0);
    // With every count at zero, the refresh enables nothing new and leaves the three enabled, but
    // it recomputes itmPurgePay and turns it off.
    UpdateMenus(w->company, w->run, w->menus);
    EXPECT_TRUE(w->menus.isEnabled(QStringLiteral("itmDepAdj")));
    EXPECT_TRUE(w->menus.isEnabled(QStringLiteral("itmPayrollTax")));
    EXPECT_TRUE(w->menus.isEnabled(QStringLiteral("itmCurrentPay")));
    EXPECT_FALSE(w->menus.isEnabled(QStringLiteral("itmPurgePay")));
}

TEST(MenuState, CheckerHiddenKeepsTheEnabledStateItHad)
{
    auto w = std::make_unique<World>();
    w->company.KeyFile = QStringLiteral("p3.ky4");
    // A key file with no saved path shows the checker disabled.
    UpdateMenus(w->company, w->run, w->menus); // shown, disabled: nothing saved yet
    w->company.KeyFile.clear();
    // With the key name empty, the checker is hidden and its disabled state from the previous
    // refresh stays as it was.
    UpdateMenus(w->company, w->run, w->menus);
    EXPECT_FALSE(w->menus.isVisible(QStringLiteral("itmCheck")));
    EXPECT_FALSE(w->menus.isEnabled(QStringLiteral("itmCheck")));
    // UpdateMenus writes back into the company as well as the menus.
    EXPECT_EQ(w->company.KeyFile, QStringLiteral(" ")); // an empty key name becomes one blank
}

TEST(MenuState, OtherActivitiesAreShownAgainAfterAPayrollOnlyProblem)
{
    auto w = std::make_unique<World>();
    // Hides both controls before the refresh, which must make them visible again even with an
    // empty company.
    w->menus.setVisible(QStringLiteral("toolBarTrans"), false);
    w->menus.setVisible(QStringLiteral("itmOTrans"), false);
    UpdateMenus(w->company, w->run, w->menus);
    EXPECT_TRUE(w->menus.isVisible(QStringLiteral("toolBarTrans")));
    EXPECT_TRUE(w->menus.isVisible(QStringLiteral("itmOTrans")));
}

TEST(MenuState, DrillsButtonClosesUpTheToolBar)
{
    auto w = std::make_unique<World>();
    // The designed order must match toolBarButtonNames(), because the final check compares against
    // that list after the layout is restored.
    const QStringList designed = w->menus.toolBarOrder();
    EXPECT_EQ(designed, toolBarButtonNames());

    // With FeatureDrills at zero, the eleven buttons after Drills shift left into its slot; the
    // first moves to 2400 and each later one sits 600 further on, ending at 8400.
    UpdateMenus(w->company, w->run, w->menus); // drills off
    const int expectedOff[] = { 2400, 3000, 3600, 4200, 4800, 5400, 6000, 6600, 7200, 7800, 8400 };
    const char* movers[] = { "ToolBarCustom", "ToolBarTools", "ToolBarAccounts", "ToolBarJournal", "toolBarTrans",
        "ToolBarCalc", "ToolBarReport", "ToolBarGraph", "toolbarExplore", "toolbarBrowser", "toolBarDorvel" };
    // 11 is the length of both movers and expectedOff, which are read in step.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(w->menus.at(QString::fromLatin1(movers[i])).left, expectedOff[i]) << movers[i];
    // Custom stands where Drills stood; the fixed buttons never move.
    EXPECT_EQ(w->menus.at(QStringLiteral("ToolBarCustom")).left, w->menus.at(QStringLiteral("ToolBarDrill")).left);
    EXPECT_EQ(w->menus.at(QStringLiteral("ToolBarDrill")).left, 2400);
    EXPECT_EQ(w->menus.at(QStringLiteral("ToolBarExit")).left, 1800);
    EXPECT_FALSE(w->menus.isVisible(QStringLiteral("ToolBarDrill")));
    EXPECT_FALSE(w->menus.isVisible(QStringLiteral("itmDrills")));

    // Turning drills on must put every button back at its designed left and in its designed order,
    // not keep the shifted layout.
    w->company.Setup.FeatureDrills = 1; // back to the designed layout
    UpdateMenus(w->company, w->run, w->menus);
    const MenuState design = designMenuState();
    for (const QString& b : toolBarButtonNames())
        EXPECT_EQ(w->menus.at(b).left, design.at(b).left) << qPrintable(b);
    EXPECT_EQ(w->menus.toolBarOrder(), toolBarButtonNames());
}

TEST(MenuState, ToolTipsListTheWorkTheFeaturesAdd)
{
    auto w = std::make_unique<World>();
    // With no feature flags set, each tooltip lists only the base work.
    UpdateToolTips(w->company, w->menus);
    EXPECT_EQ(w->menus.at(QStringLiteral("toolBarTrans")).toolTip, QStringLiteral("Bank reconciliation"));
    EXPECT_EQ(w->menus.at(QStringLiteral("ToolBarAccounts")).toolTip,
        QStringLiteral("Maintain chart of accounts, vendors, customers"));

    CompanySetup& s = w->company.Setup;
    s.FeaturePayroll = s.FeatureFixedAssets = s.FeatureInventory = s.FeatureBudgets = 1;
    // UpdateMenus updates tooltips too: no separate UpdateToolTips call comes before these checks.
    UpdateMenus(w->company, w->run, w->menus);
    EXPECT_EQ(w->menus.at(QStringLiteral("toolBarTrans")).toolTip,
        QStringLiteral("Bank reconciliation, payroll transactions, inventory transactions, sales invoices, "
                       "enter budgets"));
    EXPECT_EQ(w->menus.at(QStringLiteral("ToolBarAccounts")).toolTip,
        QStringLiteral("Maintain chart of accounts, vendors, customers, employees, fixed assets, "
                       "inventory items"));

    // Only FeatureFixedAssets stays on, so the accounts tooltip gains "fixed assets" alone and
    // drops employees and inventory items.
    s.FeaturePayroll = s.FeatureInventory = s.FeatureBudgets = 0;
    UpdateToolTips(w->company, w->menus);
    EXPECT_EQ(w->menus.at(QStringLiteral("ToolBarAccounts")).toolTip,
        QStringLiteral("Maintain chart of accounts, vendors, customers, fixed assets"));
}

TEST(MenuState, MainCaptionFromTitleUserAndFile)
{
    RunState run;
    // A default MenuState is enough here, since SetMainCaption only writes mainCaption.
    MenuState menus;
    run.AppTitle = QStringLiteral("Corvana Accounting");
    SetMainCaption(run, menus);
    // Empty user and file labels still produce the parentheses and the " -- " separator, as
    // "Corvana Accounting ( -- )".
    EXPECT_EQ(menus.mainCaption, QStringLiteral("Corvana Accounting ( -- )"));
    run.StudentNameLabel = QStringLiteral("Ann");
    run.FileNameLabel = QStringLiteral("P1.QZ4");
    SetMainCaption(run, menus);
    // Filled labels give the form "title (user -- file)".
    EXPECT_EQ(menus.mainCaption, QStringLiteral("Corvana Accounting (Ann -- P1.QZ4)"));
}

TEST(MenuState, DesignStateOfTheMainWindow)
{
    // Checks the state the window has before any UpdateMenus: Save, Save As and the find items
    // start disabled, and the summary starts hidden.
    const MenuState m = designMenuState();
    for (const char* off : { "itmSave", "itmSaveAs", "itmFind", "itmFindNext" }) {
        SCOPED_TRACE(off);
        EXPECT_FALSE(m.isEnabled(QString::fromLatin1(off))) << off;
    }
    EXPECT_FALSE(m.isVisible(QStringLiteral("itmSummary")));
    EXPECT_TRUE(m.at(QStringLiteral("itmToolTips")).checked);
    EXPECT_EQ(m.at(QStringLiteral("itmPayrollTax")).caption, QStringLiteral("&Employer's Payroll Taxes "));
    EXPECT_EQ(m.at(QStringLiteral("ToolBarSaveAs")).width, 625);
    EXPECT_EQ(m.at(QStringLiteral("toolBarDorvel")).toolTip, QStringLiteral("Student solution checker."));
    // Sixteen tool-bar buttons in all: Exit, Drills and the eleven buttons that move are among
    // them.
    EXPECT_EQ(toolBarButtonNames().size(), 16);
}
