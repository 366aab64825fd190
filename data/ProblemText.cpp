// The problem text and the lazy decoding of a file's tail.
#include "data/ProblemText.h"

#include "data/DataFileCodec.h"
#include "data/FixedText.h"

#include <algorithm>
#include <limits>

namespace corvana
{

namespace
{

// A first look at a tail decodes this many bytes at least; a look that needs
// more doubles it until its lines are whole.
constexpr qsizetype FirstLook = 16 * 1024;

// The first `characters` characters (or all) of the text the items of
// bytes[from...] make, each item a line ending in CRLF. Only whole items
// count: an item cut off by the end of a part decoded so far is read again
// from a larger part.
QString itemLines(const QByteArray& bytes, qsizetype from, qsizetype characters)
{
    const qsizetype rest = std::max<qsizetype>(0, bytes.size() - from);
    qsizetype part = characters >= rest / 2 ? rest : std::min(rest, std::max(FirstLook, 2 * characters));
    for (;;) {
        const bool whole = part == rest;
        // The items are found in the bytes; only the lines kept are decoded.
        ItemReader in(QByteArray::fromRawData(bytes.constData() + from, part));
        QString text;
        bool cut = false;
        while (!in.atEnd() && text.size() < characters) {
            const QStringView item = in.textView();
            if (!whole && in.position() >= part) {
                cut = true;
                break;
            }
            text.append(item);
            text.append(u"\r\n");
        }
        if (!cut)
            return text.size() > characters ? text.left(characters) : text;
        part = std::min(rest, 2 * part);
    }
}

// Whether the text the items of bytes[from...] make has more than
// `characters` characters: each item's length and its line end, counted
// without decoding.
bool itemLinesLongerThan(const QByteArray& bytes, qsizetype from, qsizetype characters)
{
    const qsizetype rest = std::max<qsizetype>(0, bytes.size() - from);
    ItemReader in(QByteArray::fromRawData(bytes.constData() + from, rest));
    qsizetype length = 0;
    while (!in.atEnd()) {
        length += in.itemLength() + 2;
        if (length > characters)
            return true;
    }
    return false;
}

} // namespace

ProblemText& ProblemText::operator=(const QString& text)
{
    *this = ProblemText(text);
    return *this;
}

ProblemText ProblemText::fromFileTail(const QByteArray& bytes, qsizetype from)
{
    if (from < 0 || from >= bytes.size() || itemLines(bytes, from, ShortestKept).size() < ShortestKept)
        return ProblemText();
    ProblemText tail;
    tail.m_bytes = bytes;
    tail.m_from = from;
    tail.m_fromFile = true;
    return tail;
}

bool ProblemText::isBlank() const
{
    // A file's tail is kept only with a line end in it, which is no blank.
    return !m_fromFile && trimBlanks(m_text).isEmpty();
}

QString ProblemText::text() const
{
    return m_fromFile ? itemLines(m_bytes, m_from, std::numeric_limits<qsizetype>::max()) : m_text;
}

QString ProblemText::head(qsizetype characters) const
{
    return m_fromFile ? itemLines(m_bytes, m_from, characters) : m_text.left(characters);
}

bool ProblemText::longerThan(qsizetype characters) const
{
    return m_fromFile ? itemLinesLongerThan(m_bytes, m_from, characters) : m_text.size() > characters;
}

bool operator==(const ProblemText& a, const ProblemText& b)
{
    if (a.m_fromFile && b.m_fromFile && a.m_from == b.m_from && a.m_bytes.constData() == b.m_bytes.constData())
        return true;
    return a.text() == b.text();
}

} // namespace corvana
