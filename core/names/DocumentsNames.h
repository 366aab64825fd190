// Names of the windows and controls of business documents and inventory costing (documents/).
#pragma once

#include <QLatin1String>

namespace corvana
{

} // namespace corvana
