// Building a report as the report window does, without a window: a context
// over the company, a registry holding the journal, ledger and schedule
// builders (add others to it), and a request by report code.
//
//     ReportHarness h(*state);
//     h.registry.add(41, 45, BuildFinancialStatement);
//     ASSERT_EQ(h.request(42)->end, ReportEnd::Shown);
//     const QString text = h.context.toText();
#pragma once

#include "data/AppState.h"
#include "reports/ReportBuilders.h"

#include <memory>
#include <optional>

namespace corvana::testing
{

// A company read from a data file with the pure reader (the tests' fixtures);
// an empty company when the file does not read as Opened.
std::unique_ptr<AppState> companyFromFile(const QString& path);

// A statement as the statement builders tag theirs: "Income Statement", one
// row per account of the chart with its title and its balance, each drillable
// on its amount (report column 2), an underline under them; it asks to
// return to the remembered cell (RestorePosition -1).
ReportResult drillableTestStatement(ReportContext& r);

class ReportHarness
{
public:
    explicit ReportHarness(AppState& state);

    ReportBuilderRegistry registry;
    ReportContext context;
    // Answers the user-name step when the company has no user name: the name
    // to give, or nothing to cancel.
    std::optional<QString> userNameAnswer;
    int userNamePrompts = 0;

    // The report-request protocol: ReportBuilt := 0, ReportCode := code, then
    // the window's activation. Options stay as the test set them in context.options.
    std::optional<ReportResult> request(int code);
    // The activation alone (a second activation of the same request builds nothing).
    std::optional<ReportResult> activate();
};

} // namespace corvana::testing
