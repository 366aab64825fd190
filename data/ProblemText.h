// The problem's instruction text: the lines that follow the last item of a
// data file. A text read from a file stays as the file's bytes until it is
// shown, changed or saved: a tail of millions of lines costs nothing at the
// opening but the check that it holds a text at all.
#pragma once

#include <QByteArray>
#include <QString>

namespace corvana
{

class ProblemText
{
public:
    // A text is kept when it has at least this many characters: a shorter
    // tail is taken for the stray end of a file, not for instructions.
    static constexpr qsizetype ShortestKept = 64;

    ProblemText() = default;
    // A text set by the program is kept as it is, whatever its length.
    ProblemText(const QString& text) // NOLINT(google-explicit-constructor): a text stands for itself
        : m_text(text)
    {
    }
    ProblemText& operator=(const QString& text);

    // The text of the items of bytes from position `from` on, each item a
    // line ending in CRLF (no text when it would be shorter than
    // ShortestKept). The bytes are shared, not copied, and decoded only when
    // the text is asked for.
    static ProblemText fromFileTail(const QByteArray& bytes, qsizetype from);

    bool isEmpty() const { return !m_fromFile && m_text.isEmpty(); }
    // Empty or blanks only.
    bool isBlank() const;
    void clear() { *this = ProblemText(); }

    // About as many characters as the text has (a file's tail: its bytes).
    qsizetype sizeHint() const { return m_fromFile ? m_bytes.size() - m_from : m_text.size(); }
    // The whole text (a file's tail is decoded for this call).
    QString text() const;
    // The text's beginning: its first `characters` characters, or all of it
    // when it is shorter. Only as much of a file's tail is decoded as that needs.
    QString head(qsizetype characters) const;
    // Whether the text has more than `characters` characters. A file's tail
    // is looked through no further than that, and nothing of it is decoded.
    bool longerThan(qsizetype characters) const;

    friend bool operator==(const ProblemText& a, const ProblemText& b);
    friend bool operator==(const ProblemText& a, const QString& b) { return a.text() == b; }

private:
    QString m_text;
    QByteArray m_bytes;
    qsizetype m_from = 0;
    bool m_fromFile = false;
};

} // namespace corvana
