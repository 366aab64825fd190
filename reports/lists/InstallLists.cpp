// Registers the register, inventory, payroll and depreciation report builders
// with the report window's builders; these reports have no window of their own.
#include "reports/InstalledBuilders.h"
#include "reports/lists/InventoryReports.h"
#include "reports/lists/PayrollReports.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

namespace corvana
{

void installLists(Shell& shell)
{
    addListBuilders(reportBuilders(shell));
    addPayrollAndAssetBuilders(reportBuilders(shell));
}

} // namespace corvana
