// The period-end menu commands: closing, depreciation and payroll entries,
// employer's payroll taxes and the year-end purges. Each asks the questions,
// closes the windows it must, runs its generator and fills the Posting Summary.
#pragma once

#include "data/AppState.h"
#include "shell/PeriodEnd.h"

#include <QString>
#include <functional>

namespace corvana
{

class MainForm;
class frmPost;

// What the commands need of the main window.
struct PeriodEndHost {
    AppState* state = nullptr;
    // Close All Windows (Window menu).
    std::function<void()> closeAllWindows;
    // Closes one window by its name (frmPrint, frmOTrans, ...).
    std::function<void(const QString& name)> closeWindow;
    // Loads (when needed) and shows the Posting Summary window.
    std::function<frmPost*()> showPostingSummary;
    // Enables or disables a menu item by its name (itmPrint).
    std::function<void(const QString& name, bool enabled)> setControlEnabled;
};

// The commands of the Options menu.
void runClosingEntries(PeriodEndHost& host);
void runDepreciationEntries(PeriodEndHost& host);
void runCurrentPayrollEntry(PeriodEndHost& host);
void runPayrollTaxes(PeriodEndHost& host);
void runPurgeJournalEntries(PeriodEndHost& host);
void runPurgeInvoices(PeriodEndHost& host);
void runPurgePayroll(PeriodEndHost& host);

// Shows a generator's answer: the filled Posting Summary and its message.
void presentPeriodEndResult(PeriodEndHost& host, const PeriodEndResult& result);

// The host over the main window.
PeriodEndHost periodEndHost(MainForm& mainForm);

// Registers the Posting Summary and the opening-balance tool with the main
// window's registry and connects the period-end menu items to their commands.
void installPeriodEndCommands(MainForm& mainForm);

} // namespace corvana
