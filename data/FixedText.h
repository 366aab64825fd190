// FixedText<N>: a text field of exactly N characters, as the data file and the
// comparisons see it: shorter values are padded with blanks, longer ones cut.
#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstring>

namespace corvana
{

// Removes blanks (only U+0020) at both ends; other white space such as a
// non-breaking space is data and stays.
QString trimBlanks(QStringView text);
QString trimBlanksRight(QStringView text);
QString trimBlanksLeft(QStringView text);
// The same cut as trimBlanks, as a view into the text (no copy).
QStringView blanksTrimmed(QStringView text);
// The value written into the text's own characters when it owns room for
// them (no allocation), else into a new text: for fields rewritten file
// after file.
void assignKeepingRoom(QString& text, QStringView value);

// The widest fixed-width field.
inline constexpr int WidestFixedText = 32;

// The characters are the field's own, kept inside it: a field is made,
// copied, written and dropped without allocating, and a table of fields is
// one block of memory.
template <int N> class FixedText
{
    static_assert(N > 0 && N <= WidestFixedText);

public:
    static constexpr int Width = N;

    // All blanks.
    FixedText() { m_chars.fill(u' '); }
    FixedText(const QString& value) { assign(value); } // NOLINT: used as a value
    FixedText(const char16_t* value) { assign(QStringView(value)); } // NOLINT
    FixedText& operator=(const QString& value)
    {
        assign(value);
        return *this;
    }
    // The value cut or padded to N characters.
    void assign(QStringView value)
    {
        const qsizetype kept = std::min<qsizetype>(value.size(), N);
        // A view into these very characters may overlap them; an empty one
        // may have no characters at all.
        if (kept > 0)
            std::memmove(m_chars.data(), value.utf16(), static_cast<std::size_t>(kept) * sizeof(char16_t));
        std::fill(m_chars.begin() + kept, m_chars.end(), u' ');
    }

    // A value of `kept` characters (at most N) that fill writes to where they
    // go, padded with blanks.
    template <typename Fill> void assignWith(qsizetype kept, Fill fill)
    {
        fill(reinterpret_cast<QChar*>(m_chars.data()), kept);
        std::fill(m_chars.begin() + kept, m_chars.end(), u' ');
    }

    // All N characters, padding included, as a view (valid while the field
    // lives, showing what it holds at each moment) and as a text of its own.
    QStringView view() const { return QStringView(m_chars.data(), N); }
    QString str() const { return view().toString(); }
    // The value with blanks trimmed at both ends: what every comparison uses.
    QString trimmed() const { return trimBlanks(view()); }
    QStringView trimmedView() const { return blanksTrimmed(view()); }
    bool isBlank() const
    {
        return std::all_of(m_chars.begin(), m_chars.end(), [](char16_t ch) { return ch == u' '; });
    }
    void clear() { m_chars.fill(u' '); }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.trimmedView() == b.trimmedView(); }
    friend bool operator==(const FixedText& a, const QString& b) { return a.trimmedView() == blanksTrimmed(b); }

private:
    std::array<char16_t, N> m_chars;
};

} // namespace corvana
