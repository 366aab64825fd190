// The period-end menu commands.
#include "shell/PeriodEndCommands.h"

#include "shell/MainForm.h"

namespace corvana {

void installPeriodEndCommands(MainForm& mainForm)
{
    Q_UNUSED(mainForm);
}

} // namespace corvana
