// The pictures of the tool-bar buttons and the program, drawn with QPainter so that the
// program needs no picture files for them.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace corvana
{

// The picture of a tool-bar button by its control name; a plain square for an unknown name.
QIcon toolBarIcon(const QString& buttonName);
// The program's icon, carried by the main window and every window of the program.
QIcon programIcon();
// Draws every picture above now, on the calling thread (any thread), so that
// the first paint finds them drawn; one not yet drawn is drawn when shown.
void drawPicturesAhead();
// The picture of a tool-bar button drawn anew, 32 pixels square.
QImage toolBarPicture(const QString& buttonName);

} // namespace corvana
