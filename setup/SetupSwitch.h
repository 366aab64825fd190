// The customisation window's shared state and its page-switch logic as plain
// code: the activation snapshot, the change marks of the pages, the four
// discard questions in their order and what Yes and No do, the program's
// switch and the student's, which a Yes its page cannot record stops. The
// window gives the page OKs and the page preparation as hooks.
#pragma once

#include "data/CompanyData.h"

#include <QString>
#include <functional>

namespace corvana
{

enum SetupPage : int {
    PageCompany = 0,
    PageClassify = 1,
    PageRequired = 2,
    PageSubtotals = 3,
    PageWizard = 4,
    PageTax = 5,
};
inline constexpr int SetupPageCount = 6;

// The help topic of each page.
int setupPageHelp(int page);

// The fourteen values the window takes at each activation and after each
// store of the company page; the company question's No writes them back, so
// that it drops only what was not yet recorded.
struct SetupSnapshot {
    QString RunDate;
    QString CompanyName;
    QString ProblemName;
    int OrganizationCode = 0;
    int BusinessTypeCode = 0;
    int DepartmentCount = 0;
    int AccountingSystemCode = 0;
    int PrintAPChecks = 0;
    int PrintPayrollChecks = 0;
    int CostingMethodCode = 0;
    int FeatureFixedAssets = 0;
    int FeaturePayroll = 0;
    int FeatureInventory = 0;
    int FeatureBudgets = 0;

    static SetupSnapshot take(const CompanyData& company);
    void restore(CompanyData& company) const;
    bool operator==(const SetupSnapshot&) const = default;
};

// The window's state shared by the pages (0: nothing to record; -1 edited;
// -2 while a question's Yes runs the page's OK).
struct SetupState {
    int CurrentPage = 0;
    int CompanyChanged = 0;
    int ClassifyChanged = 0;
    int SubtotalsChanged = 0;
    int RequiredAccountsChanged = 0;
    int TaxChanged = 0;
    bool StoringFromPrompt = false;
    SetupSnapshot snapshot;
};

inline constexpr QLatin1String CompanyQuestion {
    "Data on the Company Information dialog has changed.  Record changes?"
};
inline constexpr QLatin1String ClassifyQuestion {
    "Data on the Account Classification dialog has changed.  Record changes?"
};
inline constexpr QLatin1String SubtotalsQuestion { "Data on the Subtotals dialog has changed.  Record changes?" };
inline constexpr QLatin1String RequiredAccountsQuestion {
    "Data on the Required Accounts dialog has changed.  Record changes?"
};
inline constexpr QLatin1String TaxQuestion { "Data on the Tax Tables dialog has changed.  Record changes?" };

// What the window does for the switch: each page's OK (the company OK sees
// StoringFromPrompt set), true when it recorded the page, the company page
// filled again from the set-up after its question's No, and the
// preparation of the page being entered. The tax tables are recorded
// without the closing their OK does.
struct SetupHooks {
    std::function<bool()> companyOk;
    std::function<void()> companyDropped;
    std::function<bool()> classifyOk;
    std::function<bool()> subtotalsOk;
    std::function<bool()> requiredAccountsOk;
    std::function<bool()> taxTablesRecord;
    std::function<void(int page)> preparePage;
};

// The discard question of one page (0 to 3 and 5; the journal wizard asks
// nothing), asked when its mark is set (question icon, Yes and No, caption
// appTitle). False when the student said Yes and the page refused to record
// (it said why).
bool confirmPage(int page, SetupState& state, CompanyData& company, const QString& appTitle, const SetupHooks& hooks);

// The page's mark is set: confirmPage would ask its question.
bool pageAsks(int page, const SetupState& state);

// A page whose question's Yes it refused to record keeps its mark set, so
// that its question comes again.
void keepUnrecorded(int page, SetupState& state);

// The program's page switch to page t: CurrentPage, the questions of the
// other pages in their order whatever the answers, then page t is prepared.
// (The tax page's mark is set only while that page is shown: the program
// never switches away from it.)
void switchSetupPage(int t, SetupState& state, CompanyData& company, const QString& appTitle, const SetupHooks& hooks);

// A switch the student asks for from page shown, before the page turns:
// the questions of the pages other than t in the switch's order. A Yes the
// page shown cannot record stops there and answers false: that page keeps
// its mark and the switch does not go. Another page's refused Yes goes on,
// as in the program's switch. enterSetupPage then turns to page t:
// CurrentPage, and page t is prepared.
bool mayLeaveSetupPage(
    int shown, int t, SetupState& state, CompanyData& company, const QString& appTitle, const SetupHooks& hooks);
void enterSetupPage(int t, SetupState& state, const SetupHooks& hooks);

} // namespace corvana
