// FixedText<N>: a text field of exactly N characters, as the data file and the
// comparisons see it: shorter values are padded with blanks, longer ones cut.
#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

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

// The widest fixed-width field, and as many blanks, which the blank value of
// every width shares; they live as long as the program.
inline constexpr int WidestFixedText = 32;
inline constexpr char16_t FixedBlanks[WidestFixedText + 1] = u"                                ";

template <int N> class FixedText
{
    static_assert(N > 0);

public:
    static constexpr int Width = N;

    // All blanks; the blank texts of a width share one set of characters
    // until a value is written (a fresh company's tables allocate nothing).
    FixedText()
        : m_text(blanks())
    {
    }
    FixedText(const QString& value) { assignText(value); } // NOLINT: used as a value
    FixedText(const char16_t* value) { assignText(QString::fromUtf16(value)); } // NOLINT
    FixedText& operator=(const QString& value)
    {
        if (!writeInPlace(value))
            assignText(value);
        return *this;
    }
    FixedText(const FixedText&) = default;
    FixedText(FixedText&&) noexcept = default;
    FixedText& operator=(FixedText&&) noexcept = default;
    // A field that owns its characters takes the other's into them: a record
    // reset to its starting rows again and again allocates nothing.
    FixedText& operator=(const FixedText& other)
    {
        if (this != &other && !writeInPlace(other.m_text))
            m_text = other.m_text;
        return *this;
    }
    // The value cut or padded to N characters, written into the field's own
    // characters when it owns them (no allocation), else into a new text.
    void assign(QStringView value)
    {
        if (!writeInPlace(value))
            assignText(value.toString());
    }

    // A value of `kept` characters (at most N) that fill writes to where they
    // go, padded with blanks: into the field's own characters when it owns
    // them, else into one new text.
    template <typename Fill> void assignWith(qsizetype kept, Fill fill)
    {
        if (!m_text.isDetached() || m_text.size() != N) {
            QString text(N, Qt::Uninitialized);
            m_text = std::move(text);
        }
        QChar* out = m_text.data();
        fill(out, kept);
        std::fill(out + kept, out + N, QChar(u' '));
    }

    // All N characters, padding included.
    const QString& str() const { return m_text; }
    // The value with blanks trimmed at both ends: what every comparison uses.
    QString trimmed() const { return trimBlanks(m_text); }
    bool isBlank() const { return trimmed().isEmpty(); }
    void clear()
    {
        if (!writeInPlace(QStringView()))
            m_text = blanks();
    }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.trimmed() == b.trimmed(); }
    friend bool operator==(const FixedText& a, const QString& b) { return a.trimmed() == trimBlanks(b); }

private:
    // A view of the program's own blanks, not a text of its own: copying and
    // dropping a blank field touches no shared count and frees nothing.
    static const QString& blanks()
    {
        static_assert(N <= WidestFixedText);
        static const QString text = QString::fromRawData(reinterpret_cast<const QChar*>(FixedBlanks), N);
        return text;
    }
    bool writeInPlace(QStringView value)
    {
        if (!m_text.isDetached() || m_text.size() != N)
            return false;
        // A view into these very characters is copied out first.
        const QChar* own = m_text.constData();
        if (!value.isEmpty() && value.data() < own + N && own < value.data() + value.size())
            return false;
        QChar* out = m_text.data();
        const qsizetype kept = std::min<qsizetype>(value.size(), N);
        out = std::copy_n(value.data(), kept, out);
        std::fill(out, m_text.data() + N, QChar(u' '));
        return true;
    }
    void assignText(const QString& value)
    {
        if (value.size() == N) {
            m_text = value;
            return;
        }
        // One allocation: the value's characters, then the padding.
        QString text(N, Qt::Uninitialized);
        const qsizetype kept = std::min<qsizetype>(value.size(), N);
        QChar* out = std::copy_n(value.constData(), kept, text.data());
        std::fill(out, text.data() + N, QChar(u' '));
        m_text = std::move(text);
    }
    QString m_text;
};

} // namespace corvana
