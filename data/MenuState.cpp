// Menu, tool-bar and caption state of the main window.
#include "data/MenuState.h"

#include "core/Names.h"
#include "data/FixedText.h"

#include <algorithm>

namespace corvana
{

namespace
{
namespace ctl = controls::MainForm;
} // namespace

const ControlState& MenuState::at(const QString& name) const
{
    // A name with no entry gets this one shared default; constFind adds nothing to controls,
    // unlike the operator[] that designMenuState uses.
    static const ControlState unknown { QString(), false, false, false, false, QString(), -1, 0 };
    const auto it = controls.constFind(name);
    return it == controls.cend() ? unknown : *it;
}

QStringList MenuState::toolBarOrder() const
{
    QStringList names = toolBarButtonNames();
    // Equal lefts keep list order: with drills hidden Custom moves to 2400, Drills' own left, and
    // Drills still comes first. Hidden buttons stay in the answer.
    std::stable_sort(
        names.begin(), names.end(), [this](const QString& a, const QString& b) { return at(a).left < at(b).left; });
    return names;
}

const QStringList& toolBarButtonNames()
{
    // Built on first call and kept; its order is the order of the buttons table.
    static const QStringList names {
        ctl::ToolBarOpen,
        ctl::ToolBarSave,
        ctl::ToolBarSaveAs,
        ctl::ToolBarExit,
        ctl::ToolBarDrill,
        ctl::ToolBarCustom,
        ctl::ToolBarTools,
        ctl::ToolBarAccounts,
        ctl::ToolBarJournal,
        ctl::toolBarTrans,
        ctl::ToolBarCalc,
        ctl::ToolBarReport,
        ctl::ToolBarGraph,
        ctl::toolbarExplore,
        ctl::toolbarBrowser,
        ctl::toolBarDorvel,
    };
    return names;
}

namespace
{

struct ItemDesign {
    QLatin1String name;
    const char* caption;
};

// Captions of the menu titles and of the main window's own items; a window's
// item comes with its registration.
constexpr ItemDesign menuItems[] = {
    { ctl::mnuFile, "&File" },
    { ctl::itmNew, "&New" },
    { ctl::itmOpen, "&Open" },
    { ctl::itmClose, "&Close" },
    { ctl::itmSave, "&Save" },
    { ctl::itmSaveAs, "Save &As" },
    { ctl::itmPrint, "&Print" },
    { ctl::itmPrintSetup, "Pr&int Setup" },
    { ctl::itmFont, "Change Printer &Font" },
    { ctl::itmExit, "E&xit" },
    { ctl::mnuEdit, "&Edit" },
    { ctl::itmCut, "C&ut" },
    { ctl::itmCopyNorm, "&Copy" },
    { ctl::itmPaste, "&Paste" },
    { ctl::itmFind, "&Find" },
    { ctl::itmFindNext, "Find &Next" },
    { ctl::mnuData, "D&ata" },
    { ctl::mnuOptions, "O&ptions" },
    { ctl::itmDepAdj, "&Depreciation Adjusting Entries" },
    { ctl::itmCurrentPay, "&Current Payroll Journal Entry" },
    { ctl::itmPayrollTax, "&Employer's Payroll Taxes " },
    { ctl::itmClosingEntries, "Generate Closing &Journal Entries" },
    { ctl::itmPurgeJournalEntries, "&Purge Journal Entries" },
    { ctl::ItmPurgeInvoice, "Purge In&voices and Purchase Orders" },
    { ctl::itmPurgePay, "Purge Payroll Transactions (Year-End)" },
    { ctl::itmCalculator, "C&alculator" },
    { ctl::itmCheck, "Student Solution Checker" },
    { ctl::mnuReports, "&Reports" },
    { ctl::mnuInternet, "&Internet" },
    { ctl::itmBrowser, "&Web Browser" },
    { ctl::mnuWindow, "&Window" },
    { ctl::itmCloseAllWindows, "&Close All Windows" },
    { ctl::mnuHelp, "He&lp" },
    { ctl::itmHelpContents, "&Help Contents and Index" },
    { ctl::itmProbInstructions, "&Problem Instructions" },
    { ctl::itmAboutCorvana, "&About " },
    { ctl::itmToolTips, "&Display Tool Tips" },
    { ctl::itmSummary, "&Transaction Summary" },
};

struct ButtonDesign {
    QLatin1String name;
    const char* caption;
    int left;
    int width;
    const char* toolTip;
};

// Lefts step by 600 from Open at 0 to Check at 9000, each width a little over a step; an empty
// tool tip is stored as an empty string.
constexpr ButtonDesign buttons[] = {
    { ctl::ToolBarOpen, "Open", 0, 615, "" },
    { ctl::ToolBarSave, "Save", 600, 615, "Save with the current file name" },
    { ctl::ToolBarSaveAs, "Save As", 1200, 625, "Save data with a new file name" },
    { ctl::ToolBarExit, "Exit", 1800, 615, "" },
    { ctl::ToolBarDrill, "Drills", 2400, 615, "Accounting drills " },
    { ctl::ToolBarCustom, "Custom", 3000, 615, "Customize the accounting system" },
    { ctl::ToolBarTools, "Tools", 3600, 615,
        "Planning tools (College Planner, Savings Planner, Loan Planner, Retirement Planner, and Notes & Interest)" },
    { ctl::ToolBarAccounts, "Accts.", 4200, 615, "" },
    { ctl::ToolBarJournal, "Journal", 4800, 615, "Key journal entries" },
    { ctl::toolBarTrans, "Other", 5400, 615, "" },
    { ctl::ToolBarCalc, "Calc.", 6000, 615, "Call up on-screen calculator" },
    { ctl::ToolBarReport, "Reports", 6600, 615, "Accounting reports" },
    { ctl::ToolBarGraph, "Graphs", 7200, 615, "Accounting graphs" },
    { ctl::toolbarExplore, "Explore", 7800, 615, "" },
    { ctl::toolbarBrowser, "Browser", 8400, 615, "Activate web browser" },
    { ctl::toolBarDorvel, "Check", 9000, 615, "Student solution checker." },
};

// Offsets from the Exit button of the buttons right of Drills, while the
// Drills button is shown; they close up by one button when it is hidden.
struct Offset {
    QLatin1String name;
    // Distance in design units from Exit's left to this button's left while Drills is shown.
    int fromExit;
};
// Each offset is the button's design left minus Exit's 1800, so while Exit stays put and drills
// show, the buttons keep their design places: Custom at 1800 + 1200 = 3000.
constexpr Offset offsetsWithDrills[] = {
    { ctl::ToolBarCustom, 1200 },
    { ctl::ToolBarTools, 1800 },
    { ctl::ToolBarAccounts, 2400 },
    { ctl::ToolBarJournal, 3000 },
    { ctl::toolBarTrans, 3600 },
    { ctl::ToolBarCalc, 4200 },
    { ctl::ToolBarReport, 4800 },
    { ctl::ToolBarGraph, 5400 },
    { ctl::toolbarExplore, 6000 },
    { ctl::toolbarBrowser, 6600 },
    { ctl::toolBarDorvel, 7200 },
};
// One button slot, by which every button right of Drills shifts left when Drills is hidden.
constexpr int ButtonStep = 600;

} // namespace

MenuState designMenuState()
{
    // operator[] creates each entry: menu items get only a caption, buttons also their left, width
    // and tool tip; other fields stay as a new entry holds them.
    MenuState menus;
    for (const ItemDesign& item : menuItems)
        menus[item.name].caption = QString::fromUtf8(item.caption);
    for (const ButtonDesign& b : buttons) {
        ControlState& state = menus[b.name];
        state.caption = QString::fromUtf8(b.caption);
        state.left = b.left;
        state.width = b.width;
        state.toolTip = QString::fromUtf8(b.toolTip);
    }
    // These start disabled; of them only Save is decided again by UpdateMenus, from NeedsSaveAs.
    for (QLatin1String disabled : { ctl::itmSave, ctl::itmSaveAs, ctl::itmFind, ctl::itmFindNext })
        menus.setEnabled(disabled, false);
    menus.setVisible(ctl::itmSummary, false);
    menus[ctl::itmSummary].checkable = true;
    ControlState& tips = menus[ctl::itmToolTips];
    // Tool tips start on, shown as a checked item; the summary item is checkable but starts
    // hidden.
    tips.checkable = true;
    tips.checked = true;
    return menus;
}

void UpdateToolTips(const CompanyData& company, MenuState& menus)
{
    const CompanySetup& s = company.Setup;
    // Phrases append in a fixed order, payroll, fixed assets, inventory, budgets: with payroll and
    // inventory on, Other reads "Bank reconciliation, payroll transactions, inventory
    // transactions, sales invoices".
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
    menus.setToolTip(ctl::toolBarTrans, other);
    menus.setToolTip(ctl::ToolBarAccounts, accounts);
}

void UpdateMenus(CompanyData& company, const RunState& run, MenuState& menus)
{
    const CompanySetup& s = company.Setup;
    // Every step writes only into menus except step 12, which changes the company's KeyFile; later
    // steps can override earlier ones, so the order matters.
    auto enable = [&menus](QLatin1String control, bool on) { menus.setEnabled(control, on); };
    auto show = [&menus](QLatin1String control, bool on) { menus.setVisible(control, on); };

    // 1
    UpdateToolTips(company, menus);
    // 2 to 4: these only ever switch on.
    if (company.FixedAssetCount() > 0)
        enable(ctl::itmDepAdj, true);
    // Payroll Tax is only ever switched on here, but Purge Payroll follows the employee count both
    // ways; step 17 may still hide it.
    if (company.EmployeeCount() > 0) {
        enable(ctl::itmPayrollTax, true);
        enable(ctl::itmPurgePay, true);
    } else {
        enable(ctl::itmPurgePay, false);
    }
    if (company.PayrollTransactionCount() > 0)
        enable(ctl::itmCurrentPay, true);
    // 5
    enable(ctl::itmClose, !trimBlanks(run.DataFilePath).isEmpty());
    // 6
    const bool loaded = run.CompanyLoaded != 0;
    // Controls that need a loaded company; several are decided again by step 8.
    for (QLatin1String control :
        { ctl::itmOTrans, ctl::itmAccounts, ctl::itmSystemSetup, ctl::ToolBarCustom, ctl::ToolBarAccounts, ctl::mnuEdit,
            ctl::itmClosingEntries, ctl::toolBarTrans, ctl::ToolBarDrill, ctl::ToolBarJournal, ctl::ToolBarSaveAs })
        enable(control, loaded);
    // 7
    enable(ctl::itmProbInstructions, company.ProblemHelpRef.contains(u'/') || !company.ProblemText.isEmpty());
    // 8: decides the journal, drills and closing controls again, by the chart.
    const bool hasAccounts = company.AccountCount() != 0;
    // Runs after step 6, so Journal, Drills and Closing Entries end enabled by whether the chart
    // has accounts, whatever step 6 set.
    for (QLatin1String control : { ctl::ToolBarJournal, ctl::itmDrills, ctl::itmJournalEntries, ctl::itmClosingEntries,
             ctl::itmPurgeJournalEntries, ctl::mnuReports, ctl::itmReports, ctl::itmGraph, ctl::ToolBarReport,
             ctl::ToolBarGraph, ctl::ToolBarDrill, ctl::toolbarExplore })
        enable(control, hasAccounts);
    // 9
    enable(ctl::ToolBarSave, run.NeedsSaveAs == 0);
    enable(ctl::itmSave, run.NeedsSaveAs == 0);
    // 10, 11
    show(ctl::toolBarTrans, true);
    show(ctl::itmOTrans, true);
    // 12
    if (company.KeyFile.isEmpty())
        company.KeyFile = QStringLiteral(" ");
    // 13
    if (trimBlanks(company.KeyFile).isEmpty() || company.KeyFile.startsWith(QChar(13))) {
        // An empty key file was made one blank at step 12, so it lands here, as does one starting
        // with a carriage return: the checker is hidden.
        show(ctl::toolBarDorvel, false);
        show(ctl::itmCheck, false);
    } else {
        show(ctl::toolBarDorvel, true);
        show(ctl::itmCheck, true);
        // Once shown, the checker is enabled only when the company has a saved file path.
        const bool saved = !trimBlanks(company.SavedFilePath).isEmpty();
        enable(ctl::toolBarDorvel, saved);
        enable(ctl::itmCheck, saved);
    }
    // 14
    show(ctl::itmCurrentPay, s.FeaturePayroll != 0);
    show(ctl::itmPayrollTax, s.FeaturePayroll != 0);
    // 15: the drills button and the buttons right of it.
    const int exitLeft = menus.at(ctl::ToolBarExit).left;
    const bool drills = s.FeatureDrills != 0;
    show(ctl::ToolBarDrill, drills);
    show(ctl::itmDrills, drills);
    for (const Offset& o : offsetsWithDrills)
        menus[o.name].left = exitLeft + o.fromExit - (drills ? 0 : ButtonStep);
    // 16, 17
    show(ctl::itmDepAdj, s.FeatureFixedAssets != 0);
    // Hidden whenever payroll is off, whatever steps 2 to 4 enabled.
    show(ctl::itmPurgePay, s.FeaturePayroll != 0);
}

void SetMainCaption(const RunState& run, MenuState& menus)
{
    // Example: title T, student S and file F give "T (S -- F)".
    menus.mainCaption = run.AppTitle + QStringLiteral(" (") + run.StudentNameLabel + QStringLiteral(" -- ")
        + run.FileNameLabel + QStringLiteral(")");
}

} // namespace corvana
