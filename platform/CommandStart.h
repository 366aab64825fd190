// Where the commands of a window start. A command that reads or acts on a
// window's values (a button pressed by a click, by Space, by Enter or by its
// access key; a command of the main window over its active work window) first
// ends the edits being typed in the window's grids as leaving their cells
// would (endEditsIn): a text a cell takes is what the command uses, and one
// it refuses is refused there once and stays, the keys in the cell, and the
// command does nothing more; a button that closes the window or drops its
// work is not stopped by it (closesWindow). So a button added to a window
// needs nothing of its own for it.
//
// Not such commands: a Help button and a Calendar button (the calendar acts
// inside the cell's own editor), check boxes and option buttons (they are
// values themselves), and buttons of windows the program does not build on
// its window base (message boxes, the platform's dialogs).
#pragma once

class QAbstractButton;
class QWidget;

namespace corvana
{

// The work window a widget stands in: the widget of its work-area frame, or
// its own window.
QWidget* workWindowOf(QWidget* widget);

// Marks a window whose buttons start their commands as above; the window
// base marks every window it makes. Installs (once) the application-wide
// watch over the presses of such buttons by the mouse, Space and Enter.
void startCommandsThere(QWidget* window);

// Marks a button that closes its window or drops its work (a window's Close
// or Cancel, its cancel button): the edits being typed end as for a
// closing (endEditsForClosing), so that a text a cell refuses does not
// stop it but counts as typed work for the window's question.
void closesWindow(QAbstractButton* button);

// A press of button by a key the window handles itself (its access key, the
// default or cancel button's Enter or Escape): the command starts as above.
// True when the button was pressed.
bool pressButton(QAbstractButton* button);

} // namespace corvana
