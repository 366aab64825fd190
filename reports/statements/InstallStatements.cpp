// Registers the financial statement builder with the report window's
// builders; the statements have no window of their own.
#include "reports/InstalledBuilders.h"
#include "reports/statements/FinancialStatements.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

namespace corvana
{

void installStatements(Shell& shell)
{
    addStatementBuilders(reportBuilders(shell));
}

} // namespace corvana
