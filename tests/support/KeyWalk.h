// A walk of one window by keys, as a user without a mouse makes it: on each
// page of the window (each tab of its strips), no two controls shown
// together underline the same letter; Alt with each underlined letter
// reaches its control (or chooses its tab) and opens no menu; Tab (Ctrl+Tab
// out of a grid) visits every control that takes the focus and comes back
// to the first. Buttons are pressed with their signals held, so no command
// runs. What goes wrong comes back as one line each.
#pragma once

#include <QStringList>
#include <functional>

class QWidget;

namespace corvana::testing
{

struct KeyWalkOptions {
    // Controls the walk leaves out of the Tab round (the calendar buttons).
    std::function<bool(const QWidget*)> leftOutOfTab;
    // True while a menu of the main window is open or its menu bar is active.
    std::function<bool()> menuOpen;
};

QStringList walkWindowByKeys(QWidget* window, const QString& name, const KeyWalkOptions& options = {});

// The control the focus stands on as the walk counts it: a grid for any
// cell of it, a list or spin box for its own editor.
QWidget* tabStopOf(QWidget* focus, QWidget* window);

// The controls a Tab round of the window must visit, as the walk counts them.
QList<QWidget*> expectedTabStops(QWidget* window, const KeyWalkOptions& options = {});

} // namespace corvana::testing
