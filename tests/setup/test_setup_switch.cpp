// The customisation window's page switch without a window: which discard
// questions the marks and the target page bring up, in which order, and the
// state after Yes and after No.
#include "data/AppState.h"
#include "setup/SetupSwitch.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

// The five changed marks a switch reads and writes, in SetupState's order; a four-value
// initialiser leaves tax at 0. PrintTo lets gtest show a failed comparison.
struct Marks {
    int company = 0, classify = 0, subtotals = 0, required = 0, tax = 0;
    bool operator==(const Marks&) const = default;
    friend void PrintTo(const Marks& m, std::ostream* out)
    {
        *out << '{' << m.company << ", " << m.classify << ", " << m.subtotals << ", " << m.required << ", " << m.tax
             << '}';
    }
};

// One switch over fake services: hooks log each OK or record run and each page prepared in calls,
// and answer false for a page named in refusing.
struct SwitchRun {
    fakes::FakeServices services;
    CompanyData company;
    SetupState state;
    QStringList calls; // the OKs run and the page prepared
    QStringList refusing; // the pages whose OK refuses to record ("classify")

    SetupHooks hooks()
    {
        SetupHooks h;
        // An OK fails only when the call's first word, such as classify, is in refusing.
        const auto ok = [this](const QString& call) {
            calls.append(call);
            return !refusing.contains(call.section(u' ', 0, 0));
        };
        // The company OK's label shows whether StoringFromPrompt is set while it runs; the
        // classification, subtotals and required labels carry their page's mark at call time,
        // which is how the cases see -2 after a Yes.
        h.companyOk
            = [this, ok] { return ok(state.StoringFromPrompt ? u"company OK from prompt"_s : u"company OK"_s); };
        h.classifyOk = [this, ok] { return ok(u"classify OK %1"_s.arg(state.ClassifyChanged)); };
        h.subtotalsOk = [this, ok] { return ok(u"subtotals OK %1"_s.arg(state.SubtotalsChanged)); };
        h.requiredAccountsOk = [this, ok] { return ok(u"required OK %1"_s.arg(state.RequiredAccountsChanged)); };
        h.taxTablesRecord = [ok] { return ok(u"tax record"_s); };
        h.preparePage = [this](int page) { calls.append(u"prepare %1"_s.arg(page)); };
        return h;
    }
    // Sets all five marks and queues the answers the fake message box gives in turn.
    void mark(const Marks& m, std::initializer_list<MsgAnswer> answers)
    {
        state.CompanyChanged = m.company;
        state.ClassifyChanged = m.classify;
        state.SubtotalsChanged = m.subtotals;
        state.RequiredAccountsChanged = m.required;
        state.TaxChanged = m.tax;
        for (MsgAnswer a : answers)
            services.messages.answers.enqueue(a);
    }
    void run(int page, const Marks& m, std::initializer_list<MsgAnswer> answers)
    {
        mark(m, answers);
        // Each run builds fresh hooks bound to this run's calls and refusing lists.
        switchSetupPage(page, state, company, u"Corvana"_s, hooks());
    }
    Marks marks() const
    {
        return { state.CompanyChanged, state.ClassifyChanged, state.SubtotalsChanged, state.RequiredAccountsChanged,
            state.TaxChanged };
    }
};

// The question texts the fake message box records, compared in the order asked.
const QString Company(CompanyQuestion);
const QString Classify(ClassifyQuestion);
const QString Subtotals(SubtotalsQuestion);
const QString Required(RequiredAccountsQuestion);
const QString Tax(TaxQuestion);

// A switch to the target page from the marks before, with one answer for
// every question: the questions asked, the OKs run and pages prepared, the
// marks after; for the student's switch, the page shown and whether it goes.
struct SwitchCase {
    const char* name;
    int target;
    Marks before;
    MsgAnswer answer;
    QStringList questions;
    QStringList calls;
    Marks after;
    // shown and goes are read only by the student's-switch test.
    int shown = 0;
    bool goes = true;
};
const auto Y = MsgAnswer::Yes;
const auto N = MsgAnswer::No;

TEST(SetupSwitch, QuestionsInOrderWithYesAndNo)
{
    // Questions come in the order company, subtotals, classification, required accounts, with tax
    // on its own, and the target page is not asked about. After Yes the classification mark is -2
    // when its OK runs and stays -2; after No it stays -1 while the company, subtotals and
    // required marks are cleared. Tax ends at 0 in every case.
    const SwitchCase cases[] = {
        { "nothing marked", 3, {}, Y, {}, { u"prepare 3"_s }, {} },
        { "company Yes", 1, { -1, 0, 0, 0 }, Y, { Company }, { u"company OK from prompt"_s, u"prepare 1"_s }, {} },
        { "company No", 1, { -1, 0, 0, 0 }, N, { Company }, { u"prepare 1"_s }, {} },
        { "the target page does not ask", 0, { -1, -1, -1, -1 }, Y, { Subtotals, Classify, Required },
            { u"subtotals OK 0"_s, u"classify OK -2"_s, u"required OK -2"_s, u"prepare 0"_s }, { -1, -2, 0, 0 } },
        { "all four, Yes", 4, { -1, -1, -1, -1 }, Y, { Company, Subtotals, Classify, Required },
            { u"company OK from prompt"_s, u"subtotals OK 0"_s, u"classify OK -2"_s, u"required OK -2"_s,
                u"prepare 4"_s },
            { 0, -2, 0, 0 } },
        { "all four, No: classification stays marked", 5, { -1, -1, -1, -1 }, N,
            { Company, Subtotals, Classify, Required }, { u"prepare 5"_s }, { 0, -1, 0, 0 } },
        { "classification leaving to subtotals", 3, { 0, -1, 0, 0 }, N, { Classify }, { u"prepare 3"_s },
            { 0, -1, 0, 0 } },
        { "subtotals to the classification", 1, { 0, 0, -1, 0 }, Y, { Subtotals },
            { u"subtotals OK 0"_s, u"prepare 1"_s }, {} },
        { "tax tables Yes", 0, { 0, 0, 0, 0, -1 }, Y, { Tax }, { u"tax record"_s, u"prepare 0"_s }, {} },
        { "tax tables No", 2, { 0, 0, 0, 0, -1 }, N, { Tax }, { u"prepare 2"_s }, {} },
    };
    for (const SwitchCase& k : cases) {
        SCOPED_TRACE(k.name);
        SwitchRun r;
        // Four copies of the one answer cover the most questions a case asks; unused ones stay
        // queued.
        for (int i = 0; i < 4; ++i)
            r.services.messages.answers.enqueue(k.answer);
        r.run(k.target, k.before, {});
        EXPECT_EQ(r.services.messages.texts(), k.questions) << k.name;
        EXPECT_EQ(r.calls, k.calls) << k.name;
        const Marks after = r.marks();
        EXPECT_EQ(after.company, k.after.company) << k.name;
        EXPECT_EQ(after.classify, k.after.classify) << k.name;
        EXPECT_EQ(after.subtotals, k.after.subtotals) << k.name;
        EXPECT_EQ(after.required, k.after.required) << k.name;
        EXPECT_EQ(after.tax, k.after.tax) << k.name;
        // Whatever was answered, the switch ends on the target page with StoringFromPrompt
        // cleared.
        EXPECT_EQ(r.state.CurrentPage, k.target) << k.name;
        EXPECT_FALSE(r.state.StoringFromPrompt) << k.name;
        // Each question shows the caption passed in, a question icon and Yes/No buttons that must
        // be answered.
        for (const fakes::ShownMessage& m : r.services.messages.shown) {
            EXPECT_EQ(m.caption, u"Corvana"_s);
            EXPECT_EQ(m.icon, MsgIcon::Question);
            EXPECT_EQ(m.buttons, MsgButtons::YesNoMustAnswer);
        }
    }
}

TEST(SetupSwitch, AYesThePageCannotRecordIsAnsweredFalse)
{
    struct Case {
        int page;
        Marks before;
        MsgAnswer answer;
        bool refused; // the page's OK refuses
        bool answered;
    };
    // confirmPage returns false only for a Yes whose OK refuses; a No, or a page with no mark and
    // so no question, returns true even with refusing OKs.
    const Case cases[] = {
        { PageClassify, { 0, -1, 0, 0 }, MsgAnswer::Yes, true, false },
        { PageClassify, { 0, -1, 0, 0 }, MsgAnswer::Yes, false, true },
        { PageClassify, { 0, -1, 0, 0 }, MsgAnswer::No, true, true },
        { PageSubtotals, { 0, 0, -1, 0 }, MsgAnswer::Yes, true, false },
        { PageRequired, { 0, 0, 0, -1 }, MsgAnswer::Yes, true, false },
        { PageRequired, { 0, 0, 0, 0 }, MsgAnswer::Yes, true, true }, // nothing asked
    };
    for (const Case& k : cases) {
        SwitchRun r;
        if (k.refused)
            r.refusing = { u"classify"_s, u"subtotals"_s, u"required"_s };
        // Only the three page marks are copied; company and tax stay 0.
        r.state.ClassifyChanged = k.before.classify;
        r.state.SubtotalsChanged = k.before.subtotals;
        r.state.RequiredAccountsChanged = k.before.required;
        r.services.messages.answers.enqueue(k.answer);
        EXPECT_EQ(confirmPage(k.page, r.state, r.company, u"Corvana"_s, r.hooks()), k.answered)
            << k.page << ' ' << k.refused;
    }
}

// The student's switch stops at a Yes the page shown cannot record: the
// questions after it are not asked, the page keeps its mark, it stays
// current and nothing is prepared. Another page's refused Yes (a mark left
// by an earlier No) and a No let the switch go, as in the program's switch.
TEST(SetupSwitch, TheStudentsSwitchStopsAtAYesThePageShownCannotRecord)
{
    // The expected labels carry the marks the switch sets before each OK: -2 for classification
    // and required accounts, 0 for subtotals.
    const QString classifyOk = u"classify OK -2"_s;
    const QString subtotalsOk = u"subtotals OK 0"_s;
    const QString requiredOk = u"required OK -2"_s;
    // The switch stops only when the refused Yes belongs to the shown page: the subtotals case
    // never asks about classification or required accounts. A refused Yes for another page leaves
    // its mark at -2 and the switch goes on, and goes if the shown page is not refused. After a
    // refused Yes the shown page's mark stays -1.
    const SwitchCase cases[] = {
        { "classification", PageRequired, { 0, -1, 0, 0 }, Y, { Classify }, { classifyOk }, { 0, -2, 0, 0 },
            PageClassify, false },
        { "subtotals, the later questions not asked", PageTax, { 0, -1, -1, 0 }, Y, { Subtotals }, { subtotalsOk },
            { 0, -1, -1, 0 }, PageSubtotals, false },
        { "required accounts", PageSubtotals, { 0, 0, 0, -1 }, Y, { Required }, { requiredOk }, { 0, 0, 0, -1 },
            PageRequired, false },
        { "another page's refused Yes goes on", PageSubtotals, { 0, -1, 0, -1 }, Y, { Classify, Required },
            { classifyOk, requiredOk }, { 0, -2, 0, -1 }, PageRequired, false },
        { "another page's refused Yes alone", PageSubtotals, { 0, -1, 0, 0 }, Y, { Classify }, { classifyOk },
            { 0, -2, 0, 0 }, PageRequired, true },
        { "No", PageTax, { 0, -1, -1, -1 }, N, { Subtotals, Classify, Required }, {}, { 0, -1, 0, 0 }, PageSubtotals,
            true },
        { "company", PageClassify, { -1, 0, 0, 0 }, Y, { Company }, { u"company OK from prompt"_s }, { -1, 0, 0, 0 },
            PageCompany, false },
        { "tax tables", PageCompany, { 0, 0, 0, 0, -1 }, Y, { Tax }, { u"tax record"_s }, { 0, 0, 0, 0, -1 }, PageTax,
            false },
        { "tax tables, No", PageRequired, { 0, 0, 0, 0, -1 }, N, { Tax }, {}, {}, PageTax, true },
    };
    for (const SwitchCase& k : cases) {
        SCOPED_TRACE(k.name);
        SwitchRun r;
        // Each OK and the tax record refuse, so every Yes here is refused.
        r.refusing = { u"company"_s, u"classify"_s, u"subtotals"_s, u"required"_s, u"tax"_s };
        r.state.CurrentPage = k.shown;
        r.mark(k.before, { k.answer, k.answer, k.answer, k.answer });
        // mayLeaveSetupPage only asks and answers; it neither prepares a page nor changes
        // CurrentPage.
        EXPECT_EQ(mayLeaveSetupPage(k.shown, k.target, r.state, r.company, u"Corvana"_s, r.hooks()), k.goes);
        EXPECT_EQ(r.services.messages.texts(), k.questions);
        EXPECT_EQ(r.calls, k.calls); // nothing prepared
        EXPECT_EQ(r.marks(), k.after);
        EXPECT_EQ(r.state.CurrentPage, k.shown);
    }
}

TEST(SetupSwitch, CompanyNoRestoresTheFourteenSnapshotValues)
{
    SwitchRun r;
    CompanyData& c = r.company;
    c.RunDate = u"01/15/25"_s;
    c.CompanyName = u"Acme"_s;
    c.ProblemName = u"P1"_s;
    CompanySetup& s = c.Setup;
    s.OrganizationCode = 1;
    s.BusinessTypeCode = 2;
    s.DepartmentCount = 2;
    s.AccountingSystemCode = 3;
    s.PrintAPChecks = 1;
    s.PrintPayrollChecks = 0;
    s.CostingMethodCode = 2;
    s.FeatureFixedAssets = 1;
    s.FeaturePayroll = 0;
    s.FeatureInventory = 1;
    s.FeatureBudgets = 0;
    s.FeatureDrills = 0;
    // The snapshot holds the run date, the company and problem names and the eleven Setup fields
    // set above other than FeatureDrills.
    r.state.snapshot = SetupSnapshot::take(c);

    c.RunDate = u"02/01/25"_s;
    c.CompanyName = u"Other"_s;
    c.ProblemName = u"P2"_s;
    s.OrganizationCode = 3;
    s.BusinessTypeCode = 3;
    s.DepartmentCount = 3;
    s.AccountingSystemCode = 2;
    s.PrintAPChecks = 0;
    s.PrintPayrollChecks = 1;
    s.CostingMethodCode = 1;
    s.FeatureFixedAssets = 0;
    s.FeaturePayroll = 1;
    s.FeatureInventory = 0;
    s.FeatureBudgets = 1;
    s.FeatureDrills = 1; // not one of the fourteen

    // The page is filled again once the values are back.
    QString refilledWith;
    SetupHooks hooks = r.hooks();
    // companyDropped runs after the restore, so it sees the snapshot's name.
    hooks.companyDropped = [&] { refilledWith = c.CompanyName; };
    // -1 marks the company page and the one queued No answers its question.
    r.mark({ -1, 0, 0, 0 }, { MsgAnswer::No });
    switchSetupPage(1, r.state, c, u"Corvana"_s, hooks);
    EXPECT_EQ(refilledWith, u"Acme"_s);
    // A No restores all fourteen values, leaves FeatureDrills as edited and clears the company
    // mark.
    EXPECT_EQ(SetupSnapshot::take(c), r.state.snapshot);
    EXPECT_EQ(c.RunDate, u"01/15/25"_s);
    EXPECT_EQ(s.BusinessTypeCode, 2);
    EXPECT_EQ(s.FeatureBudgets, 0);
    EXPECT_EQ(s.FeatureDrills, 1);
    EXPECT_EQ(r.state.CompanyChanged, 0);
}

TEST(SetupSwitch, HelpTopics)
{
    EXPECT_EQ(setupPageHelp(PageCompany), 210);
    EXPECT_EQ(setupPageHelp(PageClassify), 220);
    EXPECT_EQ(setupPageHelp(PageRequired), 230);
    EXPECT_EQ(setupPageHelp(PageSubtotals), 240);
    EXPECT_EQ(setupPageHelp(PageWizard), 250);
    EXPECT_EQ(setupPageHelp(PageTax), 260);
}

} // namespace
