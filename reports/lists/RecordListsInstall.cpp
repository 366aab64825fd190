// The record lists in the report window's builder registry.
#include "reports/lists/RecordLists.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

namespace corvana
{

void installRecordLists(Shell&)
{
    addRecordListBuilders(reportBuilders());
}

} // namespace corvana
