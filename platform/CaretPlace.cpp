// Putting a text box's caret and selection back as they were noted.
#include "platform/CaretPlace.h"

#include <QLineEdit>

namespace corvana
{

CaretPlace caretPlaceOf(const QLineEdit* line)
{
    return { line->cursorPosition(), line->selectionStart(), line->selectionLength() };
}

void placeCaret(QLineEdit* line, const CaretPlace& place)
{
    if (place.selectionLength <= 0)
        line->setCursorPosition(place.caret);
    else if (place.caret == place.selectionStart)
        line->setSelection(place.selectionStart + place.selectionLength, -place.selectionLength);
    else
        line->setSelection(place.selectionStart, place.selectionLength);
}

} // namespace corvana
