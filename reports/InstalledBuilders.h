// The report builders of a shell: every folder's install function adds its
// own there, and the report window of that shell runs them.
#pragma once

#include "reports/ReportBuilders.h"
#include "shell/Shell.h"

namespace corvana
{

inline ReportBuilderRegistry& reportBuilders(Shell& shell)
{
    return shell.installed<ReportBuilderRegistry>();
}

} // namespace corvana
