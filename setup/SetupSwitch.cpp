// The customisation window's page switch and discard questions.
#include "setup/SetupSwitch.h"

#include "core/Services.h"

#include <array>

namespace corvana
{

int setupPageHelp(int page)
{
    // Topics step by ten from 210: PageSubtotals (3) gives 240; a page outside 0 to 5 gives 0.
    return page >= 0 && page < SetupPageCount ? 210 + 10 * page : 0;
}

// Copies the fourteen company and set-up values that restore writes back, field for field.
SetupSnapshot SetupSnapshot::take(const CompanyData& company)
{
    const CompanySetup& s = company.Setup;
    return { company.RunDate, company.CompanyName, company.ProblemName, s.OrganizationCode, s.BusinessTypeCode,
        s.DepartmentCount, s.AccountingSystemCode, s.PrintAPChecks, s.PrintPayrollChecks, s.CostingMethodCode,
        s.FeatureFixedAssets, s.FeaturePayroll, s.FeatureInventory, s.FeatureBudgets };
}

void SetupSnapshot::restore(CompanyData& company) const
{
    CompanySetup& s = company.Setup;
    company.RunDate = RunDate;
    company.CompanyName = CompanyName;
    company.ProblemName = ProblemName;
    s.OrganizationCode = OrganizationCode;
    s.BusinessTypeCode = BusinessTypeCode;
    s.DepartmentCount = DepartmentCount;
    s.AccountingSystemCode = AccountingSystemCode;
    s.PrintAPChecks = PrintAPChecks;
    s.PrintPayrollChecks = PrintPayrollChecks;
    s.CostingMethodCode = CostingMethodCode;
    s.FeatureFixedAssets = FeatureFixedAssets;
    s.FeaturePayroll = FeaturePayroll;
    s.FeatureInventory = FeatureInventory;
    s.FeatureBudgets = FeatureBudgets;
}

namespace
{

bool askRecord(const QString& appTitle, QLatin1String question)
{
    // The student must answer Yes or No; any answer other than Yes counts as No.
    return showMessage(appTitle, QString(question), MsgIcon::Question, MsgButtons::YesNoMustAnswer) == MsgAnswer::Yes;
}

bool run(const std::function<bool()>& hook)
{
    // A page with no hook counts as recorded.
    return !hook || hook();
}

// The pages a switch asks about, in the order it asks.
constexpr std::array<int, 5> SwitchQuestions { PageCompany, PageSubtotals, PageClassify, PageRequired, PageTax };

} // namespace

bool confirmPage(int page, SetupState& state, CompanyData& company, const QString& appTitle, const SetupHooks& hooks)
{
    // A No, or a mark that is clear, answers true: only a Yes whose OK refuses answers false.
    bool recorded = true;
    switch (page) {
    case PageCompany:
        if (state.CompanyChanged == 0)
            return true;
        if (askRecord(appTitle, CompanyQuestion)) {
            // StoringFromPrompt is true only for the duration of the company OK, so the OK can
            // tell a question's Yes from its own button.
            state.StoringFromPrompt = true;
            recorded = run(hooks.companyOk);
            state.StoringFromPrompt = false;
        } else {
            // Back to what was last recorded, and the page shows it.
            state.snapshot.restore(company);
            if (hooks.companyDropped)
                hooks.companyDropped();
        }
        // The company mark is cleared whatever the answer or the OK's result; mayLeaveSetupPage
        // sets it again through keepUnrecorded when it has to stop.
        state.CompanyChanged = 0;
        return recorded;
    case PageClassify:
        if (state.ClassifyChanged == 0)
            return true;
        if (askRecord(appTitle, ClassifyQuestion)) {
            // -2 marks that the question's Yes is running the page's OK.
            state.ClassifyChanged = -2;
            recorded = run(hooks.classifyOk);
        }
        return recorded;
    case PageRequired:
        if (state.RequiredAccountsChanged == 0)
            return true;
        if (askRecord(appTitle, RequiredAccountsQuestion)) {
            state.RequiredAccountsChanged = -2;
            recorded = run(hooks.requiredAccountsOk);
        }
        // As with the company page, the mark is cleared whatever the answer.
        state.RequiredAccountsChanged = 0;
        return recorded;
    case PageSubtotals:
        if (state.SubtotalsChanged == 0)
            return true;
        // Cleared before the question is asked, so the subtotals OK finds nothing left to ask
        // about.
        state.SubtotalsChanged = 0;
        if (askRecord(appTitle, SubtotalsQuestion))
            recorded = run(hooks.subtotalsOk);
        return recorded;
    case PageTax:
        if (state.TaxChanged == 0)
            return true;
        // A Yes the grids refuse keeps the mark.
        if (askRecord(appTitle, TaxQuestion))
            recorded = run(hooks.taxTablesRecord);
        // Only the tax mark survives a refused Yes here, so keepUnrecorded has no tax case.
        if (recorded)
            state.TaxChanged = 0;
        return recorded;
    default:
        return true;
    }
}

bool pageAsks(int page, const SetupState& state)
{
    switch (page) {
    case PageCompany:
        return state.CompanyChanged != 0;
    case PageClassify:
        return state.ClassifyChanged != 0;
    case PageRequired:
        return state.RequiredAccountsChanged != 0;
    case PageSubtotals:
        return state.SubtotalsChanged != 0;
    case PageTax:
        return state.TaxChanged != 0;
    default:
        return false;
    }
}

void keepUnrecorded(int page, SetupState& state)
{
    // The question's Yes cleared these marks before the page refused.
    if (page == PageCompany)
        state.CompanyChanged = -1;
    else if (page == PageSubtotals)
        state.SubtotalsChanged = -1;
    else if (page == PageRequired)
        state.RequiredAccountsChanged = -1;
}

void switchSetupPage(int t, SetupState& state, CompanyData& company, const QString& appTitle, const SetupHooks& hooks)
{
    // The program's switch ignores each answer: a refused Yes on any page does not stop it.
    state.CurrentPage = t;
    for (const int page : SwitchQuestions) {
        if (page != t)
            confirmPage(page, state, company, appTitle, hooks);
    }
    if (hooks.preparePage)
        hooks.preparePage(t);
}

bool mayLeaveSetupPage(
    int shown, int t, SetupState& state, CompanyData& company, const QString& appTitle, const SetupHooks& hooks)
{
    for (const int page : SwitchQuestions) {
        // Only a refusal on the page being left stops: with shown = PageRequired, a refused Yes
        // there restores its mark and returns false before the tax question; a refusal on the
        // company page goes on.
        if (page != t && !confirmPage(page, state, company, appTitle, hooks) && page == shown) {
            keepUnrecorded(page, state);
            return false;
        }
    }
    return true;
}

void enterSetupPage(int t, SetupState& state, const SetupHooks& hooks)
{
    state.CurrentPage = t;
    if (hooks.preparePage)
        hooks.preparePage(t);
}

} // namespace corvana
