// Type-ahead in a list of names: typing a name's first letters moves to it.
// Qt's own search compares the item's text from its first character, so a
// folder list indented with blanks or a list whose lines start with a
// number ("1110  Cash") never matches a name typed; this one compares the
// text without its leading blanks and, where a line starts with a number or
// code, also the name after it.
#pragma once

#include <QString>

class QAbstractItemView;

namespace corvana
{

// Makes the list take type-ahead; its items' display texts are searched.
void enableTypeAhead(QAbstractItemView* list);

// Whether a line of a list answers to the typed letters (case does not count).
bool typeAheadMatches(const QString& line, const QString& typed);

} // namespace corvana
