// Names of the windows and controls of system customisation (setup/).
#pragma once

#include <QLatin1String>

namespace corvana
{

namespace windows
{
inline constexpr QLatin1String frmSysSetup { "frmSysSetup" }; // the Customize Accounting System window
} // namespace windows

} // namespace corvana
