// Report builders by report code, what a builder returns, and the report
// window's dispatch of a request (its activation).
//
// A builder is plain code over a ReportContext (see ReportContext.h): it
// fills the table and returns a ReportResult. Each subsystem registers its
// builders by code in its install function:
//
//     reportBuilders(shell).add(71, buildInventoryList);
//     reportBuilders(shell).add(41, 45, BuildFinancialStatement);
//
// A request follows the report-request protocol: the requester leaves its
// options and, once it has taken the last of them, sets ReportCode (and
// ReportFamily), clears ReportBuilt and shows the report window
// (Shell::requestReport), whose activation calls runReportRequest.
#pragma once

#include "core/Services.h"
#include "reports/ReportContext.h"

#include <functional>
#include <map>
#include <optional>

namespace corvana
{

// How a build ends, after its message (if any) has been shown.
enum class ReportEnd {
    Shown, // the window shows the table as the builder left it
    KeepPrevious, // the window shows what it showed before the request
    Close, // File > Print is disabled and the report window unloaded
};

struct ReportResult {
    ReportEnd end = ReportEnd::Shown;
    // Shown in a message box captioned AppTitle before the end, when not empty.
    QString message;
    MsgIcon icon = MsgIcon::Warning;

    // The report is shown; with a message, the message comes first (for a
    // report that says it found nothing but still shows its heading).
    static ReportResult shown(const QString& message = QString());
    // A message, and the window stays as it was before the request.
    static ReportResult keepPrevious(const QString& message);
    // A message (none: quietly), File > Print disabled, the window unloaded.
    static ReportResult close(const QString& message = QString());
    // The no-data exit of the list builders: "No data available.", then close.
    static ReportResult noData();
};

using ReportBuilder = std::function<ReportResult(ReportContext&)>;

// Report codes this folder builds, and the ranges the dispatch knows.
inline constexpr int ReportTrialBalance = 21;
inline constexpr int ReportGeneralLedger = 22;
inline constexpr int ReportLedgerFirst = 21; // 21 to 27: BuildLedgerReport, kind = code - 20
inline constexpr int ReportLedgerLast = 27;
inline constexpr int ReportJournalFirst = 33; // 33 to 38: BuildJournalReport, kind = code - 32
inline constexpr int ReportJournalLast = 38;
inline constexpr int ReportStatementFirst = 41; // 41 to 45: StatementMode = code - 40
inline constexpr int ReportStatementLast = 45;
inline constexpr int ReportAnalysisFirst = 51; // 51 to 57: StatementMode = code - 50
inline constexpr int ReportAnalysisLast = 57;

class ReportBuilderRegistry
{
public:
    // Registers a builder for one code or for first to last (both included);
    // a later registration of a code replaces the earlier one.
    void add(int code, ReportBuilder builder);
    void add(int first, int last, const ReportBuilder& builder);
    void remove(int code);
    // The builder of a code, or null.
    const ReportBuilder* find(int code) const;

private:
    std::map<int, ReportBuilder> m_builders;
};

// Adds this folder's builders: the ledgers and schedules (21 to 27) and the
// journal reports (33 to 38).
void addLedgerAndJournalBuilders(ReportBuilderRegistry& registry);

// What the activation needs of the windows around it.
struct ReportRequestHooks {
    // The user-name dialog by the UserNamePrompt protocol: ReportCode is -1
    // when it is called; OK with a name sets UserName and ReportCode 0.
    std::function<void()> userNamePrompt;
    // After a name was given: the main window's user-name label shows it.
    std::function<void()> showUserName;
};

// The report window's activation. PurchaseInvoiceWord is set every time;
// when ReportBuilt is not 0 nothing more happens and the answer is empty.
// Otherwise: ReportBuilt := -1 and PrintTarget := 1; the underlines, the
// appropriation accounts, the user-name step (cancelled: close), the class
// tables and ReportDateText are prepared; StatementMode is set for codes 41
// to 45 and 51 to 57; and the builder registered for ReportCode runs. A code
// without a builder closes the window quietly; a builder that keeps the
// previous state has the table put back as it was before the request. A
// report shown keeps its request's ReportCode and ReportFamily (shownCode,
// shownFamily); one refused or kept from before leaves them, and
// StatementMode, to the report on the screen.
// The window enables File > Print for every answer but Close.
std::optional<ReportResult> runReportRequest(
    ReportContext& r, const ReportBuilderRegistry& registry, const ReportRequestHooks& hooks);

} // namespace corvana
