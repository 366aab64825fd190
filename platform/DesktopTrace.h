// A trace of the work windows and the focus, for the scripts that drive the
// programs on a desktop by real keys and clicks: after each step they read
// where the student's keys would land. Off unless the program's environment
// names a file (CORVANA_DESKTOP_TRACE).
#pragma once

#include <QString>

class QWidget;

namespace corvana
{

// One line: the focus widget ("focus=window/control", by object names: the
// work window or top-level window that holds it, the nearest named control),
// what the grid cell, box or list with the focus holds ("edit=text"), the
// modal box up if any ("modal=title"), the active work window with its
// state and its frame's place on the screen ("front=name state=normal
// frame=x,y,w,h"), its contents' place ("client=x,y,w,h"), the work area's
// place ("area=x,y,w,h"), every other work window's state
// ("others=name:state,...") and the focus widget's place ("focusat=x,y,w,h").
QString desktopTraceLine(const QWidget* mainWindow);

// When CORVANA_DESKTOP_TRACE names a file, the line above is appended to it
// whenever it changes (looked at ten times a second).
void startDesktopTrace(const QWidget* mainWindow);

} // namespace corvana
