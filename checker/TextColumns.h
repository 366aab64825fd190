// How many columns of a fixed-width font a text takes, as terminals and
// word processors lay East Asian text out: a wide or fullwidth character
// (ideographs, kana, Hangul syllables, fullwidth forms, most emoji) takes
// two, a combining or zero-width mark none, any other character one.
#pragma once

#include <QString>
#include <QStringView>

namespace corvana::dorvel
{

// The columns of one code point: 0, 1 or 2.
int characterColumns(char32_t codePoint);
// The columns of a text, code point by code point (a surrogate pair is one character).
int displayColumns(QStringView text);

// The longest start (or end) of a text that fits in columns, cut only
// between two characters, never inside one or before its marks.
QString leftColumns(const QString& text, int columns);
QString rightColumns(const QString& text, int columns);

} // namespace corvana::dorvel
