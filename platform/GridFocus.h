// Putting the cursor into a grid: the cell made active, the grid given the
// focus and, when asked, the cell put into edit mode. For our grid
// (SpreadGrid), an item view, or any widget that implements GridAccess.
// And the other way: the edits being typed in the grids a window shows,
// ended before the window or its page is left.
#pragma once

class QWidget;

namespace corvana
{

class SpreadGrid;

void focusGridCell(QWidget* grid, int column, int row, bool editMode = false);

// The cursor moved for the student by a command (to the new-entry row, say)
// as a click on the cell would move it (SpreadGrid::moveAsUser), the grid
// taking the focus first when asked and the cell then, when asked, its edit
// mode: the rules of the cell and row left run, so a change there is asked
// about before it goes. False when they kept the cursor (a refusal: it stays
// in that cell, the grid taking the keys back) or placed it themselves.
bool moveCursorAsUser(SpreadGrid* grid, int column, int row, bool focus = true, bool editMode = true);

// A command refused the value it read in a cell of the grid and has said
// why: the cursor goes back into the cell in edit mode, and Escape there
// puts back what the cell held before the student's last edit of it
// (SpreadGrid::refuseCommittedText).
void focusRefusedCell(SpreadGrid* grid, int column, int row);

// Whether the widget is shown in its window as the student left it: visible,
// or hidden only because its work window is minimised (the frame then hides
// the window's widget, not the controls of the page it shows). A control on
// a page not shown, or of a window the program has put away, is not.
bool shownInItsWindow(const QWidget* widget);

// Ends the edit being typed in each grid shown inside scope (a window or a
// page; shownInItsWindow) as leaving its cell would, before anything decides about the typed
// work: a text the cell takes is committed, its change event running, so the
// window's own question sees it; a text the cell refuses, or that a handler
// of its change or of the leaving refuses (SpreadGrid::refuseText), is
// refused once and stays, the keys in it. False then: what was about to be
// left stays.
bool endEditsIn(QWidget* scope);

// The same before the window is closed or its work dropped (its Close or
// Cancel, the close box, Close All Windows, Exit, a command or another
// window that closes it as the student goes on elsewhere): a text a cell refuses
// stops nothing and is said nowhere; it stays in its cell as typed work,
// so that the window's own question asks about it
// (SpreadGrid::commitEditForClosing). False only when a handler's refusal
// keeps the window.
bool endEditsForClosing(QWidget* scope);

// The window is about to ask about its typed work, shown in front: a text
// a closing kept in a cell that refuses it takes the keys back in its cell,
// in edit mode and selected, nothing said, so that the question stands over
// what it asks about (SpreadGrid::showKeptRefusal). False when scope holds
// none.
bool keysToKeptRefusalIn(QWidget* scope);

// What the edits were ended for did not happen (a closing's question was
// answered so that the window stays): each cell inside scope whose edit a
// command ended opens it again, its text and caret as the student left them
// (SpreadGrid::reopenEndedEdit).
void reopenEndedEditsIn(QWidget* scope);

// A command of the control's window took the keys from it (a button or tab
// pressed, its access key) and did not go on: the keys go back to it as the
// student left it. A box takes them with its caret and selection
// (giveFocusBack); a grid (the control being it, or its cell's editor,
// since closed) on its cell, the edit the command ended open again with
// its text, caret and mode (SpreadGrid::takeKeysBack). Nothing for a
// control no longer shown or enabled.
void giveKeysBackTo(QWidget* control);

// A question a command asked was answered so that the student stays in
// scope (its closing refused, its page kept, its list not opened): when the
// command's button or tab has the keys, they go back to the control they
// were in before it (keysBeforeCommand, giveKeysBackTo); and a cell whose
// edit the command ended while the grid kept the keys opens it again
// (reopenEndedEditsIn).
void giveKeysBackIn(QWidget* scope);

} // namespace corvana
