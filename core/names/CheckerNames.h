// Names of the windows and controls of the solution checker (checker/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
inline constexpr QLatin1String fileForm { "fileForm" }; // the key-selection window
} // namespace windows

} // namespace corvana
