// Report requests without a window.
#include "tests/support/ReportTesting.h"

namespace corvana::testing
{

ReportHarness::ReportHarness(AppState& state)
    : context(state.company, state.run)
{
    addLedgerAndJournalBuilders(registry);
}

std::optional<ReportResult> ReportHarness::request(int code)
{
    context.run.ReportBuilt = 0;
    context.run.ReportCode = code;
    return activate();
}

std::optional<ReportResult> ReportHarness::activate()
{
    ReportRequestHooks hooks;
    hooks.userNamePrompt = [this] {
        ++userNamePrompts;
        if (userNameAnswer) {
            context.company.UserName = *userNameAnswer;
            context.run.ReportCode = 0;
        }
    };
    return runReportRequest(context, registry, hooks);
}

} // namespace corvana::testing
