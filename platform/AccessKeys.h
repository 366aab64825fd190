// The keys every window of both programs shares, kept in one place:
// - access keys: Alt+letter goes to the control of the window holding the
//   focus whose caption underlines that letter (a button, a tab of a strip, a
//   box through its label, a group frame's title) ahead of any menu of the
//   main window. A letter that the window claims only through a disabled or
//   hidden control does nothing, so that a key never means one thing at one
//   size or state of the window and another at another. Alt alone and F10
//   still reach the menu bar.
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

// One control's claim of an access key in a window.
struct AccessKeyClaim {
    QKeySequence key;
    QWidget* control = nullptr; // the button, label, group frame or strip
    TabStrip* strip = nullptr; // set for a tab of a strip
    int tab = -1;
    bool usable = false; // seen and enabled now
    QString caption;
};

// Every claim of the window's controls, in the order of the window's focus chain.
QList<AccessKeyClaim> accessKeyClaims(QWidget* scope);

// The claim the key goes to in that window: the first usable claim of the
// key, else any claim of it (which then does nothing); a claim with no
// control when the window claims no such key.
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

} // namespace corvana
