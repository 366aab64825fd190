// Names of the windows and controls of financial statements and analysis (reports/statements/).
#pragma once

#include <QLatin1String>

namespace corvana
{

} // namespace corvana
