// The keys every window of both programs shares, kept in one place:
// - access keys: Alt+letter goes to the control of the window holding the
//   focus whose caption underlines that letter (a button, a tab of a strip, a
//   box through its label, a group frame's title) ahead of any menu of the
//   main window. A letter that the window claims only through a disabled or
//   hidden control of what it shows does nothing but beep, so that a key
//   never means one thing at one size or state of the window and another at
//   another. A control on a page that is not shown, inside a frame hidden
//   as a whole, or in a minimised window, claims no letter: its letter goes
//   on to the menus. An area
//   the window puts in front (giveLettersFirst) has its letters ahead of the
//   rest of the window while it shows. An Alt letter (or digit) that neither
//   a control nor a menu title takes is never typing: it beeps, in every
//   window; Ctrl+Alt, the AltGr of some keyboards, types as it does.
// - the menu bar: Alt alone and F10 give a main window's menu bar the keys
//   (not under a modal dialog); Escape gives them back. A work window's frame
//   leaves to the menus the keys they hold (Ctrl+W is File > Close).
// - Escape on a closed list box goes to the window (its cancel button), not
//   to the list's search by typed letters.
// - option groups: Tab or Shift+Tab coming into an exclusive option group
//   stops on its ticked option (the group is one stop), and the arrow keys
//   tick the option they reach.
// - the focus shown: once the user works by keys, the control that takes
//   the focus draws it, also where the focus came by Return or by a window
//   opening rather than by Tab.
// A group's key (its frame's title, or a label over an option) goes to the
// group's first control, or for options to the ticked one.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace corvana
{

class TabStrip;

// Installs the rules once for the application; every window base and the
// main windows call it.
void installKeyRules();

// The window whose access keys a key pressed at that widget goes to: the
// child window of a work area holding it, or its own window unless that is
// a main window (whose letters are its menu bar's); nullptr for none.
QWidget* accessKeyScope(QWidget* focus);

// While the area shows, a letter it claims goes to it ahead of the rest of
// its window (a tab of the window's strip, a button of the window): a panel
// standing over the window, a wizard whose steps share letters with tabs.
void giveLettersFirst(QWidget* area);

// One control's claim of an access key in a window.
struct AccessKeyClaim {
    QKeySequence key;
    QWidget* control = nullptr; // the button, label, group frame or strip
    TabStrip* strip = nullptr; // set for a tab of a strip
    int tab = -1;
    bool usable = false; // seen and enabled now
    QString caption;
};

// Every claim of the window's controls, in the order of the window's focus
// chain; none for controls on a page not shown or in a hidden frame.
QList<AccessKeyClaim> accessKeyClaims(QWidget* scope);

// The claim the key goes to in that window: the first usable claim of the
// key, else any claim of it (which then does nothing), those of an area put
// in front first; a claim with no control when the window claims no such key.
AccessKeyClaim accessKeyClaim(QWidget* scope, const QKeyEvent* key);

// What a claim's key does: presses the button, chooses the tab, puts the
// focus in the box or the group. Nothing for an unusable claim.
void useAccessKey(const AccessKeyClaim& claim);

// The control the focus takes for a label's or group's key: an option goes
// on to the ticked option of its group, a group frame to its ticked option or
// first control.
QWidget* accessKeyFocusTarget(QWidget* control);

// The options an option belongs with (itself among them) when they are
// exclusive; empty otherwise.
QList<QWidget*> exclusiveOptionGroup(QWidget* option);

// The ticked option of the exclusive group an option belongs with, where it
// can take the keys (shown and enabled), whether or not Qt has left it the
// group's Tab stop; nullptr when none is. Tab into the group, the group's
// access key and a refill that unticks the option holding the keys all give
// the keys to it.
QAbstractButton* tickedOption(QWidget* option);

} // namespace corvana
