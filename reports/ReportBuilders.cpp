// The registry of report builders and the report window's dispatch of a request.
#include "reports/ReportBuilders.h"

#include "data/FixedText.h"
#include "reports/JournalReports.h"
#include "reports/LedgerReports.h"

namespace corvana
{

ReportResult ReportResult::shown(const QString& message)
{
    return { ReportEnd::Shown, message, MsgIcon::Warning };
}

ReportResult ReportResult::keepPrevious(const QString& message)
{
    return { ReportEnd::KeepPrevious, message, MsgIcon::Warning };
}

ReportResult ReportResult::close(const QString& message)
{
    return { ReportEnd::Close, message, MsgIcon::Warning };
}

ReportResult ReportResult::noData()
{
    return close(QStringLiteral("No data available."));
}

// Adding a code that already has a builder replaces it.
void ReportBuilderRegistry::add(int code, ReportBuilder builder)
{
    m_builders[code] = std::move(builder);
}

// Every code from first to last, inclusive, gets its own copy of the builder.
void ReportBuilderRegistry::add(int first, int last, const ReportBuilder& builder)
{
    for (int code = first; code <= last; ++code)
        m_builders[code] = builder;
}

void ReportBuilderRegistry::remove(int code)
{
    m_builders.erase(code);
}

// Null both for a code that was never added and for one whose builder is empty.
const ReportBuilder* ReportBuilderRegistry::find(int code) const
{
    const auto found = m_builders.find(code);
    return found == m_builders.end() || !found->second ? nullptr : &found->second;
}

void addLedgerAndJournalBuilders(ReportBuilderRegistry& registry)
{
    registry.add(ReportLedgerFirst, ReportLedgerLast,
        [](ReportContext& r) { return BuildLedgerReport(r, r.run.ReportCode - 20); });
    registry.add(ReportJournalFirst, ReportJournalLast, BuildJournalReport);
}

std::optional<ReportResult> runReportRequest(
    ReportContext& r, const ReportBuilderRegistry& registry, const ReportRequestHooks& hooks)
{
    RunState& run = r.run;
    r.setPurchaseInvoiceWord();
    // A request already under way or built gives no result and builds nothing.
    if (run.ReportBuilt != 0)
        return std::nullopt;
    // Set before anything can show a dialog, so an activation that a dialog
    // causes builds nothing.
    run.PrintTarget = 1;
    run.ReportBuilt = -1;
    r.makeUnderlines();
    r.findAppropriationAccounts();

    if (trimBlanks(r.company.UserName).isEmpty()) {
        const int requested = run.ReportCode;
        // -1 marks that no code was chosen: the prompt must set a code for the request to go on,
        // otherwise the window closes. The requested code is restored after.
        run.ReportCode = -1;
        if (hooks.userNamePrompt)
            hooks.userNamePrompt();
        if (run.ReportCode == -1)
            return ReportResult::close();
        if (hooks.showUserName)
            hooks.showUserName();
        run.ReportCode = requested;
    }

    r.fillClassTables();
    r.ReportDateText = r.company.RunDate;

    const int code = run.ReportCode;
    // Saved so that a report not shown leaves the statement mode of the report on screen.
    const int shownMode = r.StatementMode;
    if (code >= ReportStatementFirst && code <= ReportStatementLast)
        r.StatementMode = code - 40;
    else if (code >= ReportAnalysisFirst && code <= ReportAnalysisLast)
        r.StatementMode = code - 50;

    const ReportBuilder* builder = registry.find(code);
    if (!builder)
        return ReportResult::close();
    // Copies only the table part of the context, so that KeepPrevious restores the grid as it was
    // shown.
    const ReportTable before = r;
    ReportResult result = (*builder)(r);
    if (result.end == ReportEnd::Shown) {
        r.shownCode = code;
        r.shownFamily = run.ReportFamily;
    } else {
        // The report on the screen stays, and so does its statement mode, which Return builds it with.
        r.StatementMode = shownMode;
    }
    if (result.end == ReportEnd::KeepPrevious)
        static_cast<ReportTable&>(r) = before;
    return result;
}

} // namespace corvana
