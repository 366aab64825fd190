// A walk of one window by keys, as a user without a mouse makes it: on each
// page of the window (each tab of its strips), the walk reads the letter each
// shown control's caption underlines (a button's text, a label's, a group
// frame's title, a tab's caption) and finds no two controls shown together
// underlining the same letter, the access-key rules claiming each letter for
// its control and no letter a caption does not show; Alt with each letter
// puts the focus in its control, the box its label names or its group (or
// chooses its tab, or presses its button) and opens no menu; Tab (Ctrl+Tab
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
    // Buttons whose window presses them on their access key where the focus
    // stands, without taking it there.
    std::function<bool(const QWidget*)> pressedWhereTheFocusStands;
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
