// The period-end menu commands: closing, depreciation and payroll entries,
// employer's payroll taxes and the year-end purges. Each asks the questions,
// closes the windows it must, runs its generator and fills the Posting
// Summary. installPeriodEnd registers the Posting Summary and the
// opening-balance tool and connects the commands to the Options menu.
#pragma once

#include "shell/periodend/PeriodEnd.h"

namespace corvana
{

class Shell;

// The commands of the Options menu.
void runClosingEntries(Shell& shell);
void runDepreciationEntries(Shell& shell);
void runCurrentPayrollEntry(Shell& shell);
void runPayrollTaxes(Shell& shell);
void runPurgeJournalEntries(Shell& shell);
void runPurgeInvoices(Shell& shell);
void runPurgePayroll(Shell& shell);

// Shows a generator's answer: the filled Posting Summary and its message.
void presentPeriodEndResult(Shell& shell, const PeriodEndResult& result);

} // namespace corvana
