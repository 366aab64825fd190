// Where a text box's caret stands and what it has selected, noted so that it
// can be put back as the student left it: the same selection, the caret at
// the same end of it.
#pragma once

class QLineEdit;

namespace corvana
{

struct CaretPlace {
    int caret = 0;
    int selectionStart = -1; // -1: nothing selected
    int selectionLength = 0;
};

CaretPlace caretPlaceOf(const QLineEdit* line);
void placeCaret(QLineEdit* line, const CaretPlace& place);

} // namespace corvana
