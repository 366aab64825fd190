// Menu, tool-bar and caption state of the main window.
#include "data/MenuState.h"

#include "data/FixedText.h"

#include <algorithm>

namespace corvana
{

const ControlState& MenuState::at(const QString& name) const
{
    static const ControlState unknown { QString(), false, false, false, false, QString(), -1, 0 };
    const auto it = controls.constFind(name);
    return it == controls.cend() ? unknown : *it;
}

QStringList MenuState::toolBarOrder() const
{
    QStringList names = toolBarButtonNames();
    std::stable_sort(
        names.begin(), names.end(), [this](const QString& a, const QString& b) { return at(a).left < at(b).left; });
    return names;
}

const QStringList& toolBarButtonNames()
{
    static const QStringList names {
        QStringLiteral("ToolBarOpen"),
        QStringLiteral("ToolBarSave"),
        QStringLiteral("ToolBarSaveAs"),
        QStringLiteral("ToolBarExit"),
        QStringLiteral("ToolBarDrill"),
        QStringLiteral("ToolBarCustom"),
        QStringLiteral("ToolBarTools"),
        QStringLiteral("ToolBarAccounts"),
        QStringLiteral("ToolBarJournal"),
        QStringLiteral("toolBarTrans"),
        QStringLiteral("ToolBarCalc"),
        QStringLiteral("ToolBarReport"),
        QStringLiteral("ToolBarGraph"),
        QStringLiteral("toolbarExplore"),
        QStringLiteral("toolbarBrowser"),
        QStringLiteral("toolBarDorvel"),
    };
    return names;
}

namespace
{

struct ItemDesign {
    const char* name;
    const char* caption;
};

// Captions of the menu titles and items as the main window shows them.
constexpr ItemDesign menuItems[] = {
    { "mnuFile", "&File" },
    { "itmNew", "&New" },
    { "itmOpen", "&Open" },
    { "itmClose", "&Close" },
    { "itmSave", "&Save" },
    { "itmSaveAs", "Save &As" },
    { "itmPrint", "&Print" },
    { "itmPrintSetup", "Pr&int Setup" },
    { "itmFont", "Change Printer &Font" },
    { "itmExit", "E&xit" },
    { "mnuEdit", "&Edit" },
    { "itmCut", "C&ut" },
    { "itmCopyNorm", "&Copy" },
    { "itmPaste", "&Paste" },
    { "itmFind", "&Find" },
    { "itmFindNext", "Find &Next" },
    { "mnuData", "D&ata" },
    { "itmDrills", "Accounting &Drills" },
    { "itmSystemSetup", "Customize Accounting S&ystem" },
    { "itmTools", "&Planning Tools" },
    { "itmAccounts", "&Maintain Accounts" },
    { "itmJournalEntries", "&Journal Entries" },
    { "itmOTrans", "Other &Activities" },
    { "mnuOptions", "O&ptions" },
    { "itmDepAdj", "&Depreciation Adjusting Entries" },
    { "itmCurrentPay", "&Current Payroll Journal Entry" },
    { "itmPayrollTax", "&Employer's Payroll Taxes " },
    { "itmClosingEntries", "Generate Closing &Journal Entries" },
    { "itmPurgeJournalEntries", "&Purge Journal Entries" },
    { "ItmPurgeInvoice", "Purge In&voices and Purchase Orders" },
    { "itmPurgePay", "Purge Payroll Transactions (Year-End)" },
    { "itmCalculator", "C&alculator" },
    { "itmCheck", "Student Solution Checker" },
    { "mnuReports", "&Reports" },
    { "itmReports", "Report &Selection" },
    { "itmGraph", "&Graph Selection" },
    { "itmExplore", "&Explore Accounting System" },
    { "mnuInternet", "&Internet" },
    { "itmBrowser", "&Web Browser" },
    { "mnuWindow", "&Window" },
    { "itmCloseAllWindows", "&Close All Windows" },
    { "mnuHelp", "He&lp" },
    { "itmHelpContents", "&Help Contents and Index" },
    { "itmProbInstructions", "&Problem Instructions" },
    { "itmAboutCorvana", "&About " },
    { "itmToolTips", "&Display Tool Tips" },
    { "itmSummary", "&Transaction Summary" },
};

struct ButtonDesign {
    const char* name;
    const char* caption;
    int left;
    int width;
    const char* toolTip;
};

constexpr ButtonDesign buttons[] = {
    { "ToolBarOpen", "Open", 0, 615, "" },
    { "ToolBarSave", "Save", 600, 615, "Save with the current file name" },
    { "ToolBarSaveAs", "Save As", 1200, 625, "Save data with a new file name" },
    { "ToolBarExit", "Exit", 1800, 615, "" },
    { "ToolBarDrill", "Drills", 2400, 615, "Accounting drills " },
    { "ToolBarCustom", "Custom", 3000, 615, "Customize the accounting system" },
    { "ToolBarTools", "Tools", 3600, 615,
        "Planning tools (College Planner, Savings Planner, Loan Planner, Retirement Planner, and Notes & Interest)" },
    { "ToolBarAccounts", "Accts.", 4200, 615, "" },
    { "ToolBarJournal", "Journal", 4800, 615, "Key journal entries" },
    { "toolBarTrans", "Other", 5400, 615, "" },
    { "ToolBarCalc", "Calc.", 6000, 615, "Call up on-screen calculator" },
    { "ToolBarReport", "Reports", 6600, 615, "Accounting reports" },
    { "ToolBarGraph", "Graphs", 7200, 615, "Accounting graphs" },
    { "toolbarExplore", "Explore", 7800, 615, "" },
    { "toolbarBrowser", "Browser", 8400, 615, "Activate web browser" },
    { "toolBarDorvel", "Check", 9000, 615, "Student solution checker." },
};

// Offsets from the Exit button of the buttons right of Drills, while the
// Drills button is shown; they close up by one button when it is hidden.
struct Offset {
    const char* name;
    int fromExit;
};
constexpr Offset offsetsWithDrills[] = {
    { "ToolBarCustom", 1200 },
    { "ToolBarTools", 1800 },
    { "ToolBarAccounts", 2400 },
    { "ToolBarJournal", 3000 },
    { "toolBarTrans", 3600 },
    { "ToolBarCalc", 4200 },
    { "ToolBarReport", 4800 },
    { "ToolBarGraph", 5400 },
    { "toolbarExplore", 6000 },
    { "toolbarBrowser", 6600 },
    { "toolBarDorvel", 7200 },
};
constexpr int ButtonStep = 600;

QString name(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

MenuState designMenuState()
{
    MenuState menus;
    for (const ItemDesign& item : menuItems)
        menus[name(item.name)].caption = QString::fromUtf8(item.caption);
    for (const ButtonDesign& b : buttons) {
        ControlState& state = menus[name(b.name)];
        state.caption = QString::fromUtf8(b.caption);
        state.left = b.left;
        state.width = b.width;
        state.toolTip = QString::fromUtf8(b.toolTip);
    }
    for (const char* disabled : { "itmSave", "itmSaveAs", "itmFind", "itmFindNext" })
        menus.setEnabled(name(disabled), false);
    menus.setVisible(QStringLiteral("itmSummary"), false);
    menus[QStringLiteral("itmSummary")].checkable = true;
    ControlState& tips = menus[QStringLiteral("itmToolTips")];
    tips.checkable = true;
    tips.checked = true;
    return menus;
}

void UpdateToolTips(const CompanyData& company, MenuState& menus)
{
    const CompanySetup& s = company.Setup;
    QString other = QStringLiteral("Bank reconciliation");
    QString accounts = QStringLiteral("Maintain chart of accounts, vendors, customers");
    if (s.FeaturePayroll != 0) {
        other += QStringLiteral(", payroll transactions");
        accounts += QStringLiteral(", employees");
    }
    if (s.FeatureFixedAssets != 0)
        accounts += QStringLiteral(", ") + QStringLiteral("fixed assets");
    if (s.FeatureInventory != 0) {
        other += QStringLiteral(", inventory transactions, sales invoices");
        accounts += QStringLiteral(", inventory items");
    }
    if (s.FeatureBudgets != 0)
        other += QStringLiteral(", enter budgets");
    menus.setToolTip(QStringLiteral("toolBarTrans"), other);
    menus.setToolTip(QStringLiteral("ToolBarAccounts"), accounts);
}

void UpdateMenus(CompanyData& company, const RunState& run, MenuState& menus)
{
    const CompanySetup& s = company.Setup;
    auto enable = [&menus](const char* control, bool on) { menus.setEnabled(name(control), on); };
    auto show = [&menus](const char* control, bool on) { menus.setVisible(name(control), on); };

    // 1
    UpdateToolTips(company, menus);
    // 2 to 4: these only ever switch on.
    if (company.FixedAssetCount() > 0)
        enable("itmDepAdj", true);
    if (company.EmployeeCount() > 0) {
        enable("itmPayrollTax", true);
        enable("itmPurgePay", true);
    } else {
        enable("itmPurgePay", false);
    }
    if (company.PayrollTransactionCount() > 0)
        enable("itmCurrentPay", true);
    // 5
    enable("itmClose", !trimBlanks(run.DataFilePath).isEmpty());
    // 6
    const bool loaded = run.CompanyLoaded != 0;
    for (const char* control : { "itmOTrans", "itmAccounts", "itmSystemSetup", "ToolBarCustom", "ToolBarAccounts",
             "mnuEdit", "itmClosingEntries", "toolBarTrans", "ToolBarDrill", "ToolBarJournal", "ToolBarSaveAs" })
        enable(control, loaded);
    // 7
    enable("itmProbInstructions", company.ProblemHelpRef.contains(u'/') || !company.ProblemText.isEmpty());
    // 8: decides the journal, drills and closing controls again, by the chart.
    const bool hasAccounts = company.AccountCount() != 0;
    for (const char* control :
        { "ToolBarJournal", "itmDrills", "itmJournalEntries", "itmClosingEntries", "itmPurgeJournalEntries",
            "mnuReports", "itmReports", "itmGraph", "ToolBarReport", "ToolBarGraph", "ToolBarDrill", "toolbarExplore" })
        enable(control, hasAccounts);
    // 9
    enable("ToolBarSave", run.NeedsSaveAs == 0);
    enable("itmSave", run.NeedsSaveAs == 0);
    // 10, 11
    show("toolBarTrans", true);
    show("itmOTrans", true);
    // 12
    if (company.KeyFile.isEmpty())
        company.KeyFile = QStringLiteral(" ");
    // 13
    if (trimBlanks(company.KeyFile).isEmpty() || company.KeyFile.startsWith(QChar(13))) {
        show("toolBarDorvel", false);
        show("itmCheck", false);
    } else {
        show("toolBarDorvel", true);
        show("itmCheck", true);
        const bool saved = !trimBlanks(company.SavedFilePath).isEmpty();
        enable("toolBarDorvel", saved);
        enable("itmCheck", saved);
    }
    // 14
    show("itmCurrentPay", s.FeaturePayroll != 0);
    show("itmPayrollTax", s.FeaturePayroll != 0);
    // 15: the drills button and the buttons right of it.
    const int exitLeft = menus.at(QStringLiteral("ToolBarExit")).left;
    const bool drills = s.FeatureDrills != 0;
    show("ToolBarDrill", drills);
    show("itmDrills", drills);
    for (const Offset& o : offsetsWithDrills)
        menus[name(o.name)].left = exitLeft + o.fromExit - (drills ? 0 : ButtonStep);
    // 16, 17
    show("itmDepAdj", s.FeatureFixedAssets != 0);
    show("itmPurgePay", s.FeaturePayroll != 0);
}

void SetMainCaption(const RunState& run, MenuState& menus)
{
    menus.mainCaption = run.AppTitle + QStringLiteral(" (") + run.StudentNameLabel + QStringLiteral(" -- ")
        + run.FileNameLabel + QStringLiteral(")");
}

} // namespace corvana
