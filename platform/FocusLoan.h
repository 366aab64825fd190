// Whether a focus change is the student entering or leaving a control, or
// the focus only lent for a while and given back: to a message box or any
// other window, to a pop-up (a list's, a calendar's, a menu), to the menu
// bar, to a work window's frame (its title bar clicked, its menu), or away
// with the window minimised or the program no longer active. A box's text
// is selected when the student enters it, and its value finished when the
// student leaves it, never for a loan: the keys coming back find the box as
// it was left. Judged by where the focus went, not by the event's reason,
// which differs between desktops (a window brought back gives one reason
// here, another there).
#pragma once

class QEvent;
class QObject;
class QWidget;

namespace corvana
{

// Starts following the focus, as the first question below does otherwise: a
// control that calls it when it is made is known from its first entry.
void followFocus();

// Called while the control receives its FocusOut: true when the focus went
// on loan rather than to another control of the control's own window.
bool focusLentAway(const QWidget* control);

// Called while the control receives its FocusIn: true when the focus comes
// back to it from a loan, no other control of its window having held the
// focus since it did.
bool focusComingBack(const QWidget* control);

// Either of the above, as the event is (a FocusOut or a FocusIn of watched);
// false for any other event.
bool focusOnlyLent(const QObject* watched, const QEvent* event);

// The control of the window that last had the focus there (noted as it
// lost it): where the student left the keys in a window gone to the back.
// nullptr when none has.
QWidget* lastFocusIn(const QWidget* window);

// A command of the control's own window took the focus from it (a tab
// chosen, a button pressed) and did not go on: its question was answered so
// that the student stays. The control takes the focus back as from a loan,
// now or as its window is active again: it is not entered again, and its
// caret and a selection it had stand as they were left (its leaving, by
// then, ran as any leaving does).
void giveFocusBack(QWidget* control);

// Where the keys were in the window of command (a button or a tab bar
// that has them now) when it took them: noted as a command takes the keys
// from another control of its window, forgotten as the student takes them
// on to a control that is none (a box, a grid, an option). When that control
// has gone since (a grid cell's editor, closed with its edit), the control
// that held it. nullptr when there is none.
QWidget* keysBeforeCommand(const QWidget* command);

} // namespace corvana
