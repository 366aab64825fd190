// The record lists in the report window's builder registry.
#include "reports/InstalledBuilders.h"
#include "reports/lists/RecordLists.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

namespace corvana
{

void installRecordLists(Shell& shell)
{
    addRecordListBuilders(reportBuilders(shell));
}

} // namespace corvana
