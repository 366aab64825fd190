// Registers the register and inventory report builders with the report
// window's builders; these reports have no window of their own.
#include "reports/lists/InventoryReports.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

namespace corvana
{

void installLists(Shell& /*shell*/)
{
    addListBuilders(reportBuilders());
}

} // namespace corvana
