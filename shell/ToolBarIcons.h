// The pictures of the tool-bar buttons and the program, drawn with QPainter so that the
// program needs no picture files for them.
#pragma once

#include <QIcon>
#include <QString>

namespace corvana
{

// The picture of a tool-bar button by its control name; a plain square for an unknown name.
QIcon toolBarIcon(const QString& buttonName);
// The program's icon, carried by the main window and every window of the program.
QIcon programIcon();

} // namespace corvana
