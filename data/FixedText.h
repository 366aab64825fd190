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

template <int N> class FixedText
{
    static_assert(N > 0);

public:
    static constexpr int Width = N;

    FixedText()
        : m_text(N, u' ')
    {
    }
    FixedText(const QString& value) { assign(value); } // NOLINT: used as a value
    FixedText(const char16_t* value) { assign(QString::fromUtf16(value)); } // NOLINT
    FixedText& operator=(const QString& value)
    {
        assign(value);
        return *this;
    }

    // All N characters, padding included.
    const QString& str() const { return m_text; }
    // The value with blanks trimmed at both ends: what every comparison uses.
    QString trimmed() const { return trimBlanks(m_text); }
    bool isBlank() const { return trimmed().isEmpty(); }
    void clear() { m_text = QString(N, u' '); }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.trimmed() == b.trimmed(); }
    friend bool operator==(const FixedText& a, const QString& b) { return a.trimmed() == trimBlanks(b); }

private:
    void assign(const QString& value)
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
