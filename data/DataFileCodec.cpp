// Item reading and writing of the data file, its code page and number forms.
#include "data/DataFileCodec.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <limits>

namespace corvana
{

namespace
{

// Characters of bytes 80 to 9F; the undefined ones are their own value.
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The position of the comma or line end that ends the item going on at p (or the text's end).
qsizetype delimiterAt(const QString& text, qsizetype p)
{
    while (p < text.size() && text[p] != u',' && !isLineEnd(text[p]))
        ++p;
    return p;
}

// The position after the delimiter that ends the item going on at p; CR LF counts as one.
qsizetype skipPastDelimiter(const QString& text, qsizetype p)
{
    p = delimiterAt(text, p);
    if (p < text.size()) {
        if (text[p] == u'\r' && p + 1 < text.size() && text[p + 1] == u'\n')
            ++p;
        ++p;
    }
    return p;
}

// Nearest whole number, halves to even, as a conversion to a whole type does.
std::optional<qint64> nearestWhole(double value, qint64 low, qint64 high)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = std::nearbyint(value);
    if (r < static_cast<double>(low) || r > static_cast<double>(high))
        return std::nullopt;
    return static_cast<qint64>(r);
}

[[noreturn]] void damaged(const char* what)
{
    throw DataFileDamaged(what);
}

} // namespace

QChar windows1252ToChar(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(HighControlBlock[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

int windows1252Byte(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (HighControlBlock[i] == u)
            return 0x80 + i;
    }
    return -1;
}

QString decodeWindows1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = windows1252ToChar(static_cast<unsigned char>(bytes[i]));
    return out;
}

QByteArray encodeWindows1252(QStringView text, int* replaced)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    int missing = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        int b = windows1252Byte(text[i]);
        if (b < 0) {
            b = '?';
            ++missing;
        }
        out[i] = static_cast<char>(b);
    }
    if (replaced)
        *replaced = missing;
    return out;
}

std::optional<QString> encodeUserName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (QChar ch : name) {
        const int b = windows1252Byte(ch);
        if (b < 0 || b + UserNameAddend > 0xFF)
            return std::nullopt;
        out.append(windows1252ToChar(static_cast<unsigned char>(b + UserNameAddend)));
    }
    return out;
}

QString decodeUserName(const QString& stored)
{
    QString out;
    out.reserve(stored.size());
    for (QChar ch : stored) {
        const int c = windows1252Byte(ch) - UserNameAddend;
        if (c < 20)
            return QString::fromUtf16(AlteredUserName);
        out.append(QChar(static_cast<char16_t>(c)));
    }
    return out;
}

bool isEncodableUserName(const QString& name)
{
    for (QChar ch : name) {
        if (ch.unicode() < 32 || ch.unicode() > 126)
            return false;
    }
    return true;
}

QString userNameRefusal(const QString& typed)
{
    if (trimBlanks(typed).isEmpty())
        return QStringLiteral("A user name is required.");
    if (!isEncodableUserName(typed))
        return QStringLiteral("A user name may hold only letters, digits, blanks and the punctuation marks of "
                              "an ordinary keyboard.  Please type it again without other characters.");
    return {};
}

std::optional<double> parsePlainNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    int digits = 0;
    while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'-' || text[i] == u'+'))
            ++i;
        int expDigits = 0;
        while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    // The C locale's reading, whatever locale the program runs under.
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString formatReal(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    if (!s.contains(u'e') && !s.contains(u'E'))
        return s;
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, 14 - exponent);
    s = QString::number(value, 'f', decimals);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s;
}

// ---------------------------------------------------------------- reader

QString ItemReader::next()
{
    if (atEnd())
        damaged("read past the end");
    const qsizetype n = m_text.size();
    // Blanks before an item do not belong to it.
    qsizetype p = m_pos;
    while (p < n && m_text[p] == u' ')
        ++p;
    if (p < n && m_text[p] == u'"') {
        const qsizetype start = p + 1;
        qsizetype close = m_text.indexOf(u'"', start);
        QString value;
        if (close < 0) {
            value = m_text.mid(start);
            m_pos = n;
            return value;
        }
        value = m_text.mid(start, close - start);
        // Whatever stands between the closing quote and the delimiter is dropped.
        m_pos = skipPastDelimiter(m_text, close + 1);
        return value;
    }
    const qsizetype end = delimiterAt(m_text, p);
    QString value = trimBlanksRight(QStringView(m_text).mid(p, end - p));
    m_pos = skipPastDelimiter(m_text, end);
    return value;
}

QString ItemReader::text()
{
    return next();
}

qint64 ItemReader::wholeItem(qint64 lowest, qint64 highest)
{
    const QString item = trimBlanks(next());
    if (item.isEmpty())
        return 0;
    if (item == u"#TRUE#")
        return -1;
    if (item == u"#FALSE#")
        return 0;
    const auto value = parsePlainNumber(item);
    if (!value)
        damaged("not a number");
    const auto whole = nearestWhole(*value, lowest, highest);
    if (!whole)
        damaged("number out of range");
    return *whole;
}

int ItemReader::integer()
{
    return static_cast<int>(wholeItem(std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()));
}

Long ItemReader::longInteger()
{
    return static_cast<Long>(wholeItem(std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max()));
}

Money ItemReader::money()
{
    const QString item = trimBlanks(next());
    if (item.isEmpty())
        return Money();
    if (const auto exact = Money::parse(item))
        return *exact;
    const auto value = parsePlainNumber(item);
    if (!value)
        damaged("not an amount");
    const auto m = Money::fromDouble(*value);
    if (!m)
        damaged("amount out of range");
    return *m;
}

double ItemReader::real()
{
    const QString item = trimBlanks(next());
    if (item.isEmpty())
        return 0.0;
    const auto value = parsePlainNumber(item);
    if (!value)
        damaged("not a number");
    return *value;
}

bool ItemReader::truth()
{
    const QString item = trimBlanks(next());
    if (item.isEmpty() || item == u"#FALSE#")
        return false;
    if (item == u"#TRUE#")
        return true;
    const auto value = parsePlainNumber(item);
    if (!value)
        damaged("not a truth value");
    return *value != 0.0;
}

int ItemReader::integerThroughText()
{
    const auto whole
        = nearestWhole(ValText(next()), std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max());
    if (!whole)
        damaged("number out of range");
    return static_cast<int>(*whole);
}

Long ItemReader::longThroughText()
{
    const auto whole
        = nearestWhole(ValText(next()), std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max());
    if (!whole)
        damaged("number out of range");
    return static_cast<Long>(*whole);
}

void ItemReader::skip(int items)
{
    for (int i = 0; i < items; ++i)
        next();
}

// ---------------------------------------------------------------- writer

void ItemWriter::separate()
{
    if (m_lineHasItem)
        m_out.append(u',');
    m_lineHasItem = true;
}

void ItemWriter::text(const QString& value)
{
    separate();
    m_out.append(u'"');
    // A double quote would end the item early and shift every item after it;
    // the nearest character that cannot do so stands in for it.
    if (value.contains(u'"')) {
        QString safe = value;
        safe.replace(u'"', u'\'');
        m_out.append(safe);
    } else {
        m_out.append(value);
    }
    m_out.append(u'"');
}

void ItemWriter::integer(int value)
{
    separate();
    m_out.append(QString::number(value));
}

void ItemWriter::longInteger(qint64 value)
{
    separate();
    m_out.append(QString::number(value));
}

void ItemWriter::money(Money value)
{
    separate();
    m_out.append(value.toPlainString());
}

void ItemWriter::real(double value)
{
    separate();
    m_out.append(formatReal(value));
}

void ItemWriter::truth(bool value)
{
    separate();
    m_out.append(value ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"));
}

void ItemWriter::empty()
{
    separate();
}

void ItemWriter::endLine()
{
    m_out.append(QStringLiteral("\r\n"));
    m_lineHasItem = false;
}

} // namespace corvana
