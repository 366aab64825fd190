// Blank trimming that leaves other white space alone.
#include "data/FixedText.h"

#include <algorithm>

namespace corvana
{

QString trimBlanksRight(QStringView text)
{
    qsizetype end = text.size();
    // Only U+0020 is cut: "ab\t " becomes "ab\t".
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end).toString();
}

QString trimBlanksLeft(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return text.mid(start).toString();
}

// Both ends are cut in one pass, and the end loop stops at start, so "   " gives an empty view.
QStringView blanksTrimmed(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

void assignKeepingRoom(QString& text, QStringView value)
{
    const QChar* own = text.constData();
    // Whether value views the text's own characters: copying those in place after the resize could
    // read characters already overwritten.
    const bool overlaps = !value.isEmpty() && value.data() < own + text.size() && own < value.data() + value.size();
    // A shared text, too little room or an overlap takes the allocating path instead.
    if (!text.isDetached() || text.capacity() < value.size() || overlaps) {
        text = value.toString();
        return;
    }
    text.resize(value.size());
    std::copy_n(value.data(), value.size(), text.data());
}

QString trimBlanks(QStringView text)
{
    return blanksTrimmed(text).toString();
}

} // namespace corvana
