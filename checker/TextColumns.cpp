// Column widths of characters by their East Asian Width.
#include "checker/TextColumns.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <iterator>

namespace corvana::dorvel
{

namespace
{
// An inclusive span of code points. WideRanges keeps its spans in ascending order without
// overlaps, and isWide's binary search depends on that order.
struct Range {
    char32_t first;
    char32_t last;
};

// The characters of East Asian Width W (wide) and F (fullwidth), assigned
// ones as of Unicode 14, neighbouring ranges joined over unassigned code
// points only; planes 2 and 3 are wide as a whole.
// clang-format off
constexpr std::array<Range, 81> WideRanges { {
    { 0x1100, 0x115F }, { 0x231A, 0x231B }, { 0x2329, 0x232A }, { 0x23E9, 0x23EC }, { 0x23F0, 0x23F0 },
    { 0x23F3, 0x23F3 }, { 0x25FD, 0x25FE }, { 0x2614, 0x2615 }, { 0x2648, 0x2653 }, { 0x267F, 0x267F },
    { 0x2693, 0x2693 }, { 0x26A1, 0x26A1 }, { 0x26AA, 0x26AB }, { 0x26BD, 0x26BE }, { 0x26C4, 0x26C5 },
    { 0x26CE, 0x26CE }, { 0x26D4, 0x26D4 }, { 0x26EA, 0x26EA }, { 0x26F2, 0x26F3 }, { 0x26F5, 0x26F5 },
    { 0x26FA, 0x26FA }, { 0x26FD, 0x26FD }, { 0x2705, 0x2705 }, { 0x270A, 0x270B }, { 0x2728, 0x2728 },
    { 0x274C, 0x274C }, { 0x274E, 0x274E }, { 0x2753, 0x2755 }, { 0x2757, 0x2757 }, { 0x2795, 0x2797 },
    { 0x27B0, 0x27B0 }, { 0x27BF, 0x27BF }, { 0x2B1B, 0x2B1C }, { 0x2B50, 0x2B50 }, { 0x2B55, 0x2B55 },
    { 0x2E80, 0x303E }, { 0x3041, 0x3247 }, { 0x3250, 0x4DBF }, { 0x4E00, 0xA4C6 }, { 0xA960, 0xA97C },
    { 0xAC00, 0xD7A3 }, { 0xF900, 0xFAD9 }, { 0xFE10, 0xFE19 }, { 0xFE30, 0xFE6B }, { 0xFF01, 0xFF60 },
    { 0xFFE0, 0xFFE6 }, { 0x16FE0, 0x1B2FB }, { 0x1F004, 0x1F004 }, { 0x1F0CF, 0x1F0CF }, { 0x1F18E, 0x1F18E },
    { 0x1F191, 0x1F19A }, { 0x1F200, 0x1F320 }, { 0x1F32D, 0x1F335 }, { 0x1F337, 0x1F37C }, { 0x1F37E, 0x1F393 },
    { 0x1F3A0, 0x1F3CA }, { 0x1F3CF, 0x1F3D3 }, { 0x1F3E0, 0x1F3F0 }, { 0x1F3F4, 0x1F3F4 }, { 0x1F3F8, 0x1F43E },
    { 0x1F440, 0x1F440 }, { 0x1F442, 0x1F4FC }, { 0x1F4FF, 0x1F53D }, { 0x1F54B, 0x1F54E }, { 0x1F550, 0x1F567 },
    { 0x1F57A, 0x1F57A }, { 0x1F595, 0x1F596 }, { 0x1F5A4, 0x1F5A4 }, { 0x1F5FB, 0x1F64F }, { 0x1F680, 0x1F6C5 },
    { 0x1F6CC, 0x1F6CC }, { 0x1F6D0, 0x1F6D2 }, { 0x1F6D5, 0x1F6DF }, { 0x1F6EB, 0x1F6EC }, { 0x1F6F4, 0x1F6FC },
    { 0x1F7E0, 0x1F7F0 }, { 0x1F90C, 0x1F93A }, { 0x1F93C, 0x1F945 }, { 0x1F947, 0x1F9FF }, { 0x1FA70, 0x1FAF6 },
    { 0x20000, 0x3FFFD },
} };
// clang-format on

bool isWide(char32_t c)
{
    // Finds the first range that starts after c, so the range just before it is the only one that
    // can hold c. For c = 0x2614 that is { 0x2648, 0x2653 }, the range before it is { 0x2614,
    // 0x2615 }, and 0x2614 <= 0x2615, so c is wide. For c = 0x2616 the same range ends below it,
    // so it is not.
    const auto after = std::upper_bound(
        WideRanges.begin(), WideRanges.end(), c, [](char32_t v, const Range& r) { return v < r.first; });
    // When after is the first range, c lies below every range's start and no range holds it.
    return after != WideRanges.begin() && c <= std::prev(after)->last;
}

} // namespace

// The zero-width tests come before the wide lookup, so a combining or format character counts 0
// even where a wide range covers it.
int characterColumns(char32_t c)
{
    // Code points below U+0300 skip the category and wide lookups, and each counts one except the
    // soft hyphen.
    if (c < 0x300)
        return c == 0xAD ? 0 : 1; // the soft hyphen shows only where a line breaks at it
    // Hangul vowels and finals that join the syllable begun before them.
    if ((c >= 0x1160 && c <= 0x11FF) || (c >= 0xD7B0 && c <= 0xD7FF))
        return 0;
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format: // the zero-width space, joiners, marks of direction, the byte-order mark
        return 0;
    default:
        break;
    }
    return isWide(c) ? 2 : 1;
}

// Walks the UTF-16 units. A high surrogate followed by a low one is joined into one code point and
// the low unit is skipped. A lone surrogate goes to characterColumns as it stands.
int displayColumns(QStringView text)
{
    int columns = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        columns += characterColumns(c);
    }
    return columns;
}

// Adds up each grapheme cluster from the start and stops before the first one that would pass
// columns, so a character and its marks are kept or dropped together. For "日本a" with 3 columns, 日
// brings used to 2 and is kept; 本 brings it to 4, so the result is "日".
QString leftColumns(const QString& text, int columns)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    int used = 0;
    // toNextBoundary gives -1 once it is past the end, which ends the loop.
    for (qsizetype next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
        used += displayColumns(QStringView(text).sliced(kept, next - kept));
        if (used > columns)
            break;
        kept = next;
    }
    return text.left(kept);
}

// The mirror of leftColumns, working back from the end. For "ab日" with 2 columns, 日 uses 2 and is
// kept; b would make 3, so the result is "日".
QString rightColumns(const QString& text, int columns)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    qsizetype kept = text.size();
    int used = 0;
    // Position 0 is a boundary too, so the first cluster is still measured before -1 ends the
    // loop.
    for (qsizetype previous = characters.toPreviousBoundary(); previous >= 0;
         previous = characters.toPreviousBoundary()) {
        used += displayColumns(QStringView(text).sliced(previous, kept - previous));
        if (used > columns)
            break;
        kept = previous;
    }
    return text.mid(kept);
}

} // namespace corvana::dorvel
