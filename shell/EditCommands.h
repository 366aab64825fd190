// Cut, Copy and Paste between the clipboard and the control that has the
// focus in the active child window (a text box or one of our grids), and the
// enabled state the Edit menu gives them when it opens.
#pragma once

#include <QString>

class QWidget;

namespace corvana
{

class GridAccess;

enum class EditTargetKind {
    None, // no active control
    TextBox,
    Grid,
    Other, // a combo box, list, option button, check box, ...
};

struct EditTarget {
    EditTargetKind kind = EditTargetKind::None;
    QWidget* widget = nullptr; // the text box, or the grid widget
    GridAccess* grid = nullptr;
};

// What a focused control is to the Edit commands. An editor inside a grid
// counts as the grid; the line edit inside a combo or spin box does not count
// as a text box.
EditTarget editTargetOf(QWidget* focus);

struct EditMenuEnabled {
    bool cut = false;
    bool copy = false;
    bool paste = false;
};
EditMenuEnabled editMenuStateFor(EditTargetKind kind);

// Copy: the clipboard is emptied first; a text box gives its selection, a
// grid its active cell; anything else leaves the clipboard empty.
void editCopy(const EditTarget& target);
// Copy, then the selection is removed or the active cell emptied.
void editCut(const EditTarget& target);
// The whole text of a text box, or the active cell, becomes the clipboard text.
void editPaste(const EditTarget& target);

} // namespace corvana
