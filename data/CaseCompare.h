// Comparisons of texts as QString::toUpper makes them, without making the
// upper-cased copies: a text of plain ASCII is compared in place, any other
// goes through toUpper itself (its full case mapping can change a
// character's length).
#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

namespace corvana
{

inline bool isPlainAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
}

inline char16_t asciiUpper(char16_t ch)
{
    return ch >= u'a' && ch <= u'z' ? static_cast<char16_t>(ch - u'a' + u'A') : ch;
}

// Whether text upper-cased starts with word (already upper-cased):
// text.toString().toUpper().startsWith(word).
inline bool upperCasedStartsWith(QStringView text, QStringView word)
{
    if (!isPlainAscii(text))
        return text.toString().toUpper().startsWith(word);
    if (text.size() < word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (asciiUpper(text[i].unicode()) != word[i].unicode())
            return false;
    }
    return true;
}

// Whether text upper-cased equals key (already upper-cased).
inline bool upperCasedEquals(QStringView text, QStringView key)
{
    if (!isPlainAscii(text))
        return text.toString().toUpper() == key;
    return text.size() == key.size() && upperCasedStartsWith(text, key);
}

// The order of a and b upper-cased, code unit by code unit: the sign of
// QString::compare(a.toUpper(), b.toUpper(), Qt::CaseSensitive).
inline int compareUpperCased(QStringView a, QStringView b)
{
    if (!isPlainAscii(a) || !isPlainAscii(b))
        return QString::compare(a.toString().toUpper(), b.toString().toUpper(), Qt::CaseSensitive);
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = asciiUpper(a[i].unicode());
        const char16_t y = asciiUpper(b[i].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace corvana
