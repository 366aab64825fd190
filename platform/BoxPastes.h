// The roads a text comes into a one-line box by other than its keys: the
// box's right-click menu's Paste, a text dropped on it and, on a desktop
// with a selection, the middle button's paste. Qt's own give the text to the
// box at its caret, past whatever the box does with Ctrl+V; a box whose rule
// takes a pasted text its own way (a number box, a grid's cell, the checker's
// password) hands these roads to that way, so that each takes a text as
// Ctrl+V does there and the box's rule holds on every road.
#pragma once

#include <functional>

class QAction;
class QLineEdit;
class QString;

namespace corvana
{

// take: the box's paste of a text (the clipboard's for the menu's Paste, the
// dropped text, the selection's), called with the caret where the text comes
// in (the drop point, the middle click). A drop is taken as a copy, never
// taken away from where it was dragged, and given to take once the drop is
// over (a refusal's message is no part of the desktop's drag). The menu is
// the box's own, its Paste enabled while the box can be written and the
// clipboard holds text.
void takePastesBy(QLineEdit* box, std::function<void(const QString& text)> take);

// Whether an action of a one-line box's right-click menu is its Paste.
bool isBoxMenuPaste(const QAction* action);

} // namespace corvana
