// Report requests without a window.
#include "tests/support/ReportTesting.h"

#include "data/DataFile.h"

#include <QFile>

namespace corvana::testing
{

std::unique_ptr<AppState> companyFromFile(const QString& path)
{
    // The state is made first so that an unreadable file, or one that fails to parse, still gives
    // a usable empty company.
    auto state = makeAppState();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return state;
    ParseOptions options;
    options.fileName = path;
    ParsedCompany parsed = parseCompanyFile(file.readAll(), options);
    // Any outcome other than Opened, or a parse with no company, leaves the empty company in
    // place.
    if (parsed.outcome == ParseOutcome::Opened && parsed.company)
        state->company = *parsed.company;
    return state;
}

ReportResult drillableTestStatement(ReportContext& r)
{
    r.ReportTitle = QStringLiteral("Income Statement");
    r.GridColumnCount = 3;
    // These arrays are indexed from 1 and slot 0 is unused, so three grid columns are 25, 12 and
    // 12 wide.
    r.ColumnWidths = { 0, 25, 12, 12 };
    r.InitReportGrid();
    r.ColumnHeads[2] = QStringLiteral("Amount");
    r.ColumnAligns = { 0, AlignLeft, AlignRight, AlignRight };
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();
    // Accounts are numbered from 1 up to count().
    for (int i = 1; i <= r.company.Accounts.count(); ++i) {
        r.CellTexts[1] = r.company.Accounts[i].Title.str();
        // The balance is shown without its sign, 12 wide, matching the 12-dash underline that
        // follows.
        r.CellTexts[2] = FormatMoney(r.company.Accounts[i].Balance.abs(), 12);
        r.DrillAccount = i;
        r.DrillColumn = 2;
        r.AddReportRow();
    }
    r.CellTexts[2] = QStringLiteral("------------");
    r.AddReportRow();
    r.RestorePosition = -1;
    r.FinishReportDisplay();
    return ReportResult::shown();
}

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
    // Each prompt is counted; with an answer set, the company gets that user name and ReportCode
    // is cleared to 0, and with none the company still has no user name.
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
