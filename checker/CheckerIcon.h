// The checker's own picture, for its windows' title bars and the task bar.
#pragma once

#include <QIcon>

namespace corvana::dorvel
{

// A student's page with a teacher's red tick, as the program's desktop icon shows it.
QIcon checkerIcon();

} // namespace corvana::dorvel
