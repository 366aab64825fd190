// The period-end menu commands, and the install function of the folder.
#include "shell/periodend/PeriodEndCommands.h"

#include "core/Names.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"
#include "shell/WindowRegistry.h"
#include "shell/periodend/ClosingEntries.h"
#include "shell/periodend/DepreciationEntries.h"
#include "shell/periodend/PayrollEntries.h"
#include "shell/periodend/PayrollTaxes.h"
#include "shell/periodend/Purges.h"
#include "shell/periodend/frmMakeOb.h"
#include "shell/periodend/frmPost.h"

namespace corvana
{

namespace
{

namespace ctl = controls::MainForm;

bool confirm(Shell& shell, const QString& question)
{
    return shell.message(question, MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
}

// A command that asks its own question before anything closes: Yes, then
// Close All Windows, each window asking its own question. False when the
// answer is No or a window stays open: the command ends with nothing done.
bool confirmThenCloseAll(Shell& shell, const QString& question)
{
    return confirm(shell, question) && shell.closeAllWindows();
}

void disablePrint(Shell& shell)
{
    shell.setControlEnabled(ctl::itmPrint, false);
}

} // namespace

void presentPeriodEndResult(Shell& shell, const PeriodEndResult& result)
{
    if (result.ShowSummary) {
        if (auto* window = qobject_cast<frmPost*>(shell.openWindow(windows::frmPost)))
            window->fill(result.Summary);
    }
    if (!result.Message.isEmpty())
        shell.message(result.Message, result.Icon);
}

void runClosingEntries(Shell& shell)
{
    const QString refused = closingRefusal(shell.company());
    if (!refused.isEmpty()) {
        shell.message(refused, MsgIcon::Warning);
        return;
    }
    if (!confirmThenCloseAll(shell, ClosingQuestion))
        return;
    presentPeriodEndResult(shell, generateClosingEntries(shell.company(), shell.run()));
}

void runDepreciationEntries(Shell& shell)
{
    if (!shell.askBeforeClosingAll())
        return;
    disablePrint(shell);
    shell.closeAllWindows();
    if (!confirm(shell, depreciationQuestion(shell.company(), shell.run())))
        return;
    const WaitCursor wait;
    presentPeriodEndResult(shell, generateDepreciationEntries(shell.company(), shell.run()));
}

void runCurrentPayrollEntry(Shell& shell)
{
    if (!shell.closeAllWindows())
        return;
    if (!confirm(shell, payrollEntryQuestion(shell.company(), shell.run())))
        return;
    const WaitCursor wait;
    const PeriodEndResult result = generatePayrollEntry(shell.company(), shell.run());
    shell.closeWindow(windows::frmPrint);
    presentPeriodEndResult(shell, result);
}

void runPayrollTaxes(Shell& shell)
{
    const WaitCursor wait;
    if (!shell.closeAllWindows())
        return;
    if (!confirm(shell, payrollTaxQuestion(shell.company(), shell.run())))
        return;
    const PeriodEndResult result = generatePayrollTaxes(shell.company(), shell.run());
    if (result.ShowSummary) {
        disablePrint(shell);
        shell.closeWindow(windows::frmPrint);
    }
    presentPeriodEndResult(shell, result);
}

void runPurgeJournalEntries(Shell& shell)
{
    // The purge's own question first, then the windows' as they close: a No
    // or a refusal ends the command with nothing purged. The checks are then
    // kept from the journal as the windows left it (an edited entry the
    // journal posts on its way out included).
    if (!confirmThenCloseAll(shell, PurgeJournalQuestion))
        return;
    // No purges the checks too: Escape does not answer it.
    const bool retain
        = shell.message(RetainChecksQuestion, MsgIcon::Question, MsgButtons::YesNoMustAnswer) == MsgAnswer::Yes;
    if (retain)
        retainJournalChecks(shell.company(), shell.run());
    purgeJournalEntries(shell.company(), shell.run());
    shell.message(PurgeJournalDone);
}

void runPurgeInvoices(Shell& shell)
{
    if (!confirm(shell, PurgeInvoicesQuestion))
        return;
    // Other Activities and Account Maintenance close as the student closes
    // them: a document being keyed is not dropped without its question, a
    // value being typed counts, and No, a refused text or a Yes that cannot
    // be recorded ends the purge.
    if (!shell.registry().unload(windows::frmOTrans) || !shell.registry().unload(windows::frmAcctMaint))
        return;
    purgeInvoicesAndPurchaseOrders(shell.company(), shell.run());
    shell.message(PurgeInvoicesDone);
}

void runPurgePayroll(Shell& shell)
{
    if (!shell.registry().unload(windows::frmOTrans))
        return;
    if (!confirm(shell, PurgePayrollQuestion))
        return;
    purgePayrollTransactions(shell.company(), shell.run());
    shell.message(PurgePayrollDone);
}

void installPeriodEnd(Shell& shell)
{
    WindowSpec post;
    post.name = windows::frmPost;
    post.factory = [&shell](QWidget*) { return new frmPost(shell); };
    post.commands.closeAllAfter = windows::frmCheck;
    post.commands.customizeAfter = windows::frmOTrans;
    shell.registerWindow(post);

    WindowSpec openingBalance;
    openingBalance.name = windows::frmMakeOb;
    openingBalance.factory = [&shell](QWidget*) { return new frmMakeOb(shell); };
    // A small form of boxes: maximised it would float in an empty panel.
    openingBalance.fixedSize = true;
    shell.registerWindow(openingBalance);

    const std::initializer_list<std::pair<QLatin1String, void (*)(Shell&)>> commands {
        { ctl::itmClosingEntries, &runClosingEntries },
        { ctl::itmDepAdj, &runDepreciationEntries },
        { ctl::itmCurrentPay, &runCurrentPayrollEntry },
        { ctl::itmPayrollTax, &runPayrollTaxes },
        { ctl::itmPurgeJournalEntries, &runPurgeJournalEntries },
        { ctl::ItmPurgeInvoice, &runPurgeInvoices },
        { ctl::itmPurgePay, &runPurgePayroll },
    };
    for (const auto& [name, command] : commands)
        shell.setCommand(name, [&shell, command = command] { command(shell); });
}

} // namespace corvana
