// The period-end menu commands.
#include "shell/PeriodEndCommands.h"

#include "platform/WaitCursor.h"
#include "shell/ClosingEntries.h"
#include "shell/DepreciationEntries.h"
#include "shell/MainForm.h"
#include "shell/PayrollEntries.h"
#include "shell/PayrollTaxes.h"
#include "shell/Purges.h"
#include "shell/WindowRegistry.h"
#include "shell/frmMakeOb.h"
#include "shell/frmPost.h"

#include <QAction>

namespace corvana
{

namespace
{

const QString& title(const PeriodEndHost& host)
{
    return host.state->run.AppTitle;
}

bool confirm(const PeriodEndHost& host, const QString& question)
{
    return showMessage(title(host), question, MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
}

void closeAll(PeriodEndHost& host)
{
    // Each helper skips a callback the host leaves empty, so a partial host loses only that
    // action.
    if (host.closeAllWindows)
        host.closeAllWindows();
}

void closeWindow(PeriodEndHost& host, const QString& name)
{
    if (host.closeWindow)
        host.closeWindow(name);
}

void disablePrint(PeriodEndHost& host)
{
    if (host.setControlEnabled)
        host.setControlEnabled(QStringLiteral("itmPrint"), false);
}

} // namespace

void presentPeriodEndResult(PeriodEndHost& host, const PeriodEndResult& result)
{
    // The summary is filled only when the result asks for it and the host can show the window. A
    // null window skips the fill, and the message comes after the summary.
    if (result.ShowSummary && host.showPostingSummary) {
        if (frmPost* window = host.showPostingSummary())
            window->fill(result.Summary);
    }
    if (!result.Message.isEmpty())
        showMessage(title(host), result.Message, result.Icon);
}

void runClosingEntries(PeriodEndHost& host)
{
    AppState& state = *host.state;
    // The refusal is checked before any question; when it is set, only the warning is shown.
    const QString refused = closingRefusal(state.company);
    if (!refused.isEmpty()) {
        showMessage(title(host), refused, MsgIcon::Warning);
        return;
    }
    if (!confirm(host, ClosingQuestion))
        return;
    // Windows close only after the user answers Yes.
    closeAll(host);
    presentPeriodEndResult(host, generateClosingEntries(state.company, state.run));
}

void runDepreciationEntries(PeriodEndHost& host)
{
    AppState& state = *host.state;
    // Print is disabled and all windows are closed before the question, so answering No still
    // leaves them closed.
    disablePrint(host);
    closeAll(host);
    if (!confirm(host, depreciationQuestion(state.company, state.run)))
        return;
    // The wait cursor lasts until the function returns, so it covers both generation and the
    // summary.
    WaitCursor wait;
    presentPeriodEndResult(host, generateDepreciationEntries(state.company, state.run));
}

void runCurrentPayrollEntry(PeriodEndHost& host)
{
    AppState& state = *host.state;
    closeAll(host);
    if (!confirm(host, payrollEntryQuestion(state.company, state.run)))
        return;
    WaitCursor wait;
    const PeriodEndResult result = generatePayrollEntry(state.company, state.run);
    // The print window closes after generation but before the summary appears.
    closeWindow(host, QStringLiteral("frmPrint"));
    presentPeriodEndResult(host, result);
}

void runPayrollTaxes(PeriodEndHost& host)
{
    AppState& state = *host.state;
    // The wait cursor is set before the question, so it also shows while the user answers.
    WaitCursor wait;
    closeAll(host);
    if (!confirm(host, payrollTaxQuestion(state.company, state.run)))
        return;
    const PeriodEndResult result = generatePayrollTaxes(state.company, state.run);
    // Print is disabled and the print window closed only when the generator produced a summary.
    if (result.ShowSummary) {
        disablePrint(host);
        closeWindow(host, QStringLiteral("frmPrint"));
    }
    presentPeriodEndResult(host, result);
}

void runPurgeJournalEntries(PeriodEndHost& host)
{
    AppState& state = *host.state;
    if (!confirm(host, PurgeJournalQuestion))
        return;
    // The second question only decides whether checks are kept, and No still purges. Retaining
    // runs first, while journal lines are still counted, because the purge sets the line count to
    // 0.
    if (confirm(host, RetainChecksQuestion))
        retainJournalChecks(state.company, state.run);
    closeAll(host);
    purgeJournalEntries(state.company, state.run);
    showMessage(title(host), PurgeJournalDone);
}

void runPurgeInvoices(PeriodEndHost& host)
{
    AppState& state = *host.state;
    if (!confirm(host, PurgeInvoicesQuestion))
        return;
    // Only these two windows are closed, and only after Yes.
    closeWindow(host, QStringLiteral("frmOTrans"));
    closeWindow(host, QStringLiteral("frmAcctMaint"));
    purgeInvoicesAndPurchaseOrders(state.company, state.run);
    showMessage(title(host), PurgeInvoicesDone);
}

void runPurgePayroll(PeriodEndHost& host)
{
    AppState& state = *host.state;
    // Closed before the question, so answering No still leaves it closed.
    closeWindow(host, QStringLiteral("frmOTrans"));
    if (!confirm(host, PurgePayrollQuestion))
        return;
    purgePayrollTransactions(state.company, state.run);
    showMessage(title(host), PurgePayrollDone);
}

PeriodEndHost periodEndHost(MainForm& mainForm)
{
    PeriodEndHost host;
    // The lambdas hold the main window by reference, so the host is usable only while mainForm
    // exists.
    host.state = &mainForm.state();
    host.closeAllWindows = [&mainForm] { mainForm.closeAllWindows(); };
    host.closeWindow = [&mainForm](const QString& name) { mainForm.registry().close(name); };
    // qobject_cast yields null when the registered window is not a frmPost, and
    // presentPeriodEndResult then skips the fill.
    host.showPostingSummary
        = [&mainForm] { return qobject_cast<frmPost*>(mainForm.registry().show(QStringLiteral("frmPost"))); };
    host.setControlEnabled
        = [&mainForm](const QString& name, bool enabled) { mainForm.setControlEnabled(name, enabled); };
    return host;
}

void installPeriodEndCommands(MainForm& mainForm)
{
    AppState& state = mainForm.state();
    WindowRegistry& registry = mainForm.registry();
    // The registry creates these windows on demand. frmMakeOb receives a callback that closes
    // windows by name through the registry.
    registry.registerWindow(QStringLiteral("frmPost"), [&state](QWidget*) { return new frmPost(state); });
    registry.registerWindow(QStringLiteral("frmMakeOb"), [&mainForm](QWidget*) {
        return new frmMakeOb(mainForm.state(), [&mainForm](const QString& name) { mainForm.registry().close(name); });
    });

    const std::initializer_list<std::pair<const char*, void (*)(PeriodEndHost&)>> commands {
        { "itmClosingEntries", &runClosingEntries },
        { "itmDepAdj", &runDepreciationEntries },
        { "itmCurrentPay", &runCurrentPayrollEntry },
        { "itmPayrollTax", &runPayrollTaxes },
        { "itmPurgeJournalEntries", &runPurgeJournalEntries },
        { "ItmPurgeInvoice", &runPurgeInvoices },
        { "itmPurgePay", &runPurgePayroll },
    };
    // Menu items that the main window lacks are skipped silently.
    for (const auto& [name, command] : commands) {
        QAction* action = mainForm.action(QString::fromLatin1(name));
        if (!action)
            continue;
        // The function pointer is copied in by an init-capture. Each trigger builds a fresh host
        // over the main window.
        QObject::connect(action, &QAction::triggered, &mainForm, [&mainForm, command = command] {
            PeriodEndHost host = periodEndHost(mainForm);
            command(host);
        });
    }
}

} // namespace corvana
