// Names of the windows and controls of the report builder for lists, registers and schedules (reports/lists/).
#pragma once

#include <QLatin1String>

namespace corvana
{

} // namespace corvana
