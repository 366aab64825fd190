// Item reading and writing of the data file, its code page and number forms.
#include "data/DataFileCodec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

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
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t {};
        for (int b = 0; b < 256; ++b)
            t[b] = windows1252ToChar(static_cast<unsigned char>(b)).unicode();
        return t;
    }();
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = table[in[i]];
    return out;
}

QByteArray encodeWindows1252(QStringView text, int* replaced)
{
    // Nearly every character is its own byte, which the Latin-1 conversion
    // writes many at a time; only the characters from 80 to 9F and those above
    // FF (which it makes "?") need the code page's table.
    QByteArray out = text.toLatin1();
    char* d = out.data();
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
    int missing = 0;
    const auto fix = [&](qsizetype i) {
        const char16_t u = in[i];
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            return;
        int b = windows1252Byte(QChar(u));
        if (b < 0) {
            b = '?';
            ++missing;
        }
        d[i] = static_cast<char>(b);
    };
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 four;
        std::memcpy(&four, in + i, sizeof four);
        if ((four & 0xFF80FF80FF80FF80ULL) == 0)
            continue;
        for (qsizetype k = i; k < i + 4; ++k)
            fix(k);
    }
    for (; i < n; ++i)
        fix(i);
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
    // Plain ASCII by now: read as the C locale reads it, whatever locale the program runs under.
    std::string ascii(static_cast<std::size_t>(n), '0');
    for (qsizetype k = 0; k < n; ++k)
        ascii[static_cast<std::size_t>(k)] = static_cast<char>(text[k].unicode());
    const char* first = ascii.data();
    if (*first == '+')
        ++first; // from_chars takes no plus sign
    double value = 0;
    const auto [end, error] = std::from_chars(first, ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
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

namespace
{

// The characters of the bytes 80 to FF; every byte below 80 is its own.
constexpr std::array<char16_t, 128> HighHalf = [] {
    std::array<char16_t, 128> t {};
    for (int b = 0x80; b < 0x100; ++b)
        t[static_cast<std::size_t>(b - 0x80)]
            = b <= 0x9F ? HighControlBlock[static_cast<std::size_t>(b - 0x80)] : static_cast<char16_t>(b);
    return t;
}();

// A comma or a line end: every byte above the comma is neither.
inline bool endsItem(unsigned char c)
{
    return c <= ',' && (c == ',' || c == '\n' || c == '\r');
}

// Where one item lies: its content, and where the next item starts.
struct ItemSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype next = 0;
    bool complete = true; // false: `end` came before the item's end
};

// The first comma or line end at or after p, before end (end when none).
inline qsizetype delimiterBefore(const unsigned char* text, qsizetype p, qsizetype end)
{
    while (p < end && !endsItem(text[p]))
        ++p;
    return p;
}

// The position after the delimiter at p (of a text of n bytes); CR LF counts as one.
inline qsizetype pastDelimiter(const unsigned char* text, qsizetype n, qsizetype p)
{
    if (p < n) {
        if (text[p] == '\r' && p + 1 < n && text[p + 1] == '\n')
            ++p;
        ++p;
    }
    return p;
}

// The item going on at p of a text of n bytes, looked for no further than
// end (n, or a window for an item that must be short). The comma or line end
// that ends an item is looked for only before end; what lies after the window
// decides no more than whether the window cut the item.
inline ItemSpan scanItem(const unsigned char* text, qsizetype n, qsizetype p, qsizetype end)
{
    // Blanks before an item do not belong to it.
    while (p < end && text[p] == ' ')
        ++p;
    if (p < end && text[p] == '"') {
        const qsizetype start = p + 1;
        const void* found = std::memchr(text + start, '"', static_cast<std::size_t>(end - start));
        if (!found)
            return ItemSpan { start, end - start, end, end >= n }; // at the text's end: the rest is the item
        const qsizetype close = static_cast<const unsigned char*>(found) - text;
        // Whatever stands between the closing quote and the delimiter is dropped.
        const qsizetype q = delimiterBefore(text, close + 1, end);
        if (q >= end && end < n && !endsItem(text[end]))
            return ItemSpan { start, close - start, end, false };
        return ItemSpan { start, close - start, pastDelimiter(text, n, q), true };
    }
    const qsizetype q = delimiterBefore(text, p, end);
    if (q >= end && end < n && !endsItem(text[end]))
        return ItemSpan { p, q - p, end, false };
    qsizetype last = q;
    while (last > p && text[last - 1] == ' ')
        --last;
    return ItemSpan { p, last - p, pastDelimiter(text, n, q), true };
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A plain whole number of at most 18 digits with an optional sign, the
// common item of a data file, read exactly from its bytes.
std::optional<qint64> plainWhole(const char* item, qsizetype n)
{
    qsizetype i = 0;
    const bool negative = n > 0 && item[0] == '-';
    if (n > 0 && (item[0] == '-' || item[0] == '+'))
        ++i;
    const qsizetype digits = n - i;
    if (digits < 1 || digits > 18)
        return std::nullopt;
    qint64 value = 0;
    for (; i < n; ++i) {
        if (!isDigit(item[i]))
            return std::nullopt;
        value = value * 10 + (item[i] - '0');
    }
    return negative ? -value : value;
}

// The amount of a plain decimal item with at most 14 whole digits and 4
// decimals, read exactly from its bytes as Money::parse reads its text;
// nothing for every other item (which Money::parse then reads).
std::optional<Money> plainAmount(const char* item, qsizetype n)
{
    qsizetype i = 0;
    const bool negative = n > 0 && item[0] == '-';
    if (n > 0 && (item[0] == '-' || item[0] == '+'))
        ++i;
    const qsizetype wholeStart = i;
    qint64 whole = 0;
    for (; i < n && isDigit(item[i]); ++i) {
        // More whole digits than an amount keeps: Money::parse reads it (and
        // the sum is never carried past what it can hold).
        if (i - wholeStart == 14)
            return std::nullopt;
        whole = whole * 10 + (item[i] - '0');
    }
    const qsizetype wholeDigits = i - wholeStart;
    qint64 fraction = 0;
    int decimals = 0;
    if (i < n && item[i] == '.') {
        for (++i; i < n && isDigit(item[i]); ++i) {
            if (decimals == 4)
                return std::nullopt;
            fraction = fraction * 10 + (item[i] - '0');
            ++decimals;
        }
    }
    if (i != n || wholeDigits + decimals == 0)
        return std::nullopt;
    for (; decimals < 4; ++decimals)
        fraction *= 10;
    const qint64 raw = whole * Money::Scale + fraction;
    return Money::fromRaw(negative ? -raw : raw);
}

// The most bytes the quick reading of a number looks at: a plain number with
// the blanks around it; anything longer takes the full reading.
constexpr qsizetype QuickNumberBytes = 40;

// Where a number read in one pass over its bytes ended, and its value: the
// whole number, or an amount's raw value.
struct QuickNumber {
    qint64 value = 0;
    qsizetype next = 0;
};

// The common number item read in one pass: blanks, an optional sign, digits
// with (for an amount) an optional point and decimals, blanks, then a comma,
// a line end or the end of the bytes; an item of blanks only is 0. It gives
// what the full reading (scanning, trimming, then plainWhole or plainAmount)
// gives for the same item, and nothing for every other item (a quoted one,
// too many digits, any other character), which the full reading then takes
// from the same place.
template <bool Amount> std::optional<QuickNumber> quickNumber(const unsigned char* text, qsizetype n, qsizetype p)
{
    const qsizetype end = std::min(n, p + QuickNumberBytes);
    while (p < end && text[p] == ' ')
        ++p;
    const bool negative = p < end && text[p] == '-';
    const bool sign = p < end && (text[p] == '-' || text[p] == '+');
    p += sign ? 1 : 0;
    // Digits past the most that are kept wrap the sum round, and are refused after.
    std::uint64_t whole = 0;
    const qsizetype wholeStart = p;
    for (unsigned digit = 0; p < end && (digit = text[p] - 48U) <= 9; ++p)
        whole = whole * 10 + digit;
    const qsizetype wholeDigits = p - wholeStart;
    std::uint64_t fraction = 0;
    qsizetype decimals = 0;
    const bool point = Amount && p < end && text[p] == '.';
    if (point) {
        const qsizetype fractionStart = ++p;
        for (unsigned digit = 0; p < end && (digit = text[p] - 48U) <= 9; ++p)
            fraction = fraction * 10 + digit;
        decimals = p - fractionStart;
    }
    if (wholeDigits > (Amount ? 14 : 18) || decimals > 4)
        return std::nullopt;
    while (p < end && text[p] == ' ')
        ++p;
    if (p == end ? end < n : !endsItem(text[p]))
        return std::nullopt; // another character, or the item goes on past what is looked at
    if (wholeDigits + decimals == 0 && (sign || point))
        return std::nullopt; // a sign or a point alone is not a number
    static constexpr std::uint64_t DecimalScale[] = { 10000, 1000, 100, 10, 1 };
    const auto value = static_cast<qint64>(
        Amount ? whole * static_cast<std::uint64_t>(Money::Scale) + fraction * DecimalScale[decimals] : whole);
    return QuickNumber { negative ? -value : value, pastDelimiter(text, n, p) };
}

// A text of the item's characters; empty, not null, for an empty item.
QString textOf(const char* bytes, qsizetype n)
{
    if (n == 0)
        return QStringView(u"", 0).toString();
    QString text(n, Qt::Uninitialized);
    ItemReader::decodeWindows1252Into(text.data(), bytes, n);
    return text;
}

} // namespace

void ItemReader::decodeWindows1252Into(QChar* out, const char* bytes, qsizetype n)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    auto* d = reinterpret_cast<char16_t*>(out);
    unsigned char seen = 0;
    for (qsizetype i = 0; i < n; ++i) {
        seen |= in[i];
        d[i] = in[i];
    }
    if (seen < 0x80)
        return;
    for (qsizetype i = 0; i < n; ++i) {
        if (in[i] >= 0x80)
            d[i] = HighHalf[in[i] - 0x80];
    }
}

ItemReader::Span ItemReader::next()
{
    if (atEnd())
        damaged("read past the end");
    const ItemSpan item = scanItem(reinterpret_cast<const unsigned char*>(m_data), m_size, m_pos, m_size);
    m_pos = item.next;
    return Span { item.start, item.length };
}

ItemReader::Span ItemReader::bounded(const char* name, qsizetype longest)
{
    if (atEnd())
        damaged("read past the end");
    // Room for the item with a quote at each end and as many blanks again around it.
    const qsizetype window = std::min(m_size, m_pos + 2 * longest + 2);
    const ItemSpan item = scanItem(reinterpret_cast<const unsigned char*>(m_data), m_size, m_pos, window);
    if (!item.complete || item.length > longest) {
        m_pos = item.start;
        throw DataFileDamaged("an item longer than " + std::to_string(longest)
            + " characters: " + std::string(name ? name : "an item of a field without a width"));
    }
    m_pos = item.next;
    return Span { item.start, item.length };
}

ItemReader::Span ItemReader::trimmed(const char* name)
{
    Span item = bounded(name);
    while (item.length > 0 && m_data[item.start] == ' ') {
        ++item.start;
        --item.length;
    }
    while (item.length > 0 && m_data[item.start + item.length - 1] == ' ')
        --item.length;
    return item;
}

QStringView ItemReader::decoded(Span item)
{
    // The buffer is reused from item to item: a file of short items makes no string for each.
    // Never empty, so that an empty item is an empty text rather than a null one.
    const std::size_t needed = std::max<std::size_t>(static_cast<std::size_t>(item.length), 1);
    if (m_item.size() < needed)
        m_item.resize(needed);
    decodeWindows1252Into(reinterpret_cast<QChar*>(m_item.data()), m_data + item.start, item.length);
    return QStringView(m_item.data(), item.length);
}

QStringView ItemReader::textView()
{
    return decoded(next());
}

QString ItemReader::text(const char* name, qsizetype longest)
{
    const Span item = bounded(name, longest);
    return textOf(m_data + item.start, item.length);
}

void ItemReader::text(QString& into, const char* name, qsizetype longest)
{
    const Span item = bounded(name, longest);
    // Written into the text's own characters when it owns room for them.
    if (!into.isDetached() || into.capacity() < item.length) {
        into = textOf(m_data + item.start, item.length);
        return;
    }
    into.resize(item.length);
    decodeWindows1252Into(into.data(), m_data + item.start, item.length);
}

qint64 ItemReader::wholeItem(const char* name, qint64 lowest, qint64 highest)
{
    if (m_pos < m_size) {
        const auto quick = quickNumber<false>(reinterpret_cast<const unsigned char*>(m_data), m_size, m_pos);
        if (quick && quick->value >= lowest && quick->value <= highest) {
            m_pos = quick->next;
            return quick->value;
        }
    }
    const Span item = trimmed(name);
    if (item.length == 0)
        return 0;
    if (const std::optional<qint64> whole = plainWhole(m_data + item.start, item.length)) {
        if (*whole < lowest || *whole > highest)
            damaged("number out of range");
        return *whole;
    }
    const QStringView text = decoded(item);
    if (text == u"#TRUE#")
        return -1;
    if (text == u"#FALSE#")
        return 0;
    const auto value = parsePlainNumber(text);
    if (!value)
        damaged("not a number");
    const auto whole = nearestWhole(*value, lowest, highest);
    if (!whole)
        damaged("number out of range");
    return *whole;
}

int ItemReader::integer(const char* name)
{
    return static_cast<int>(wholeItem(name, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()));
}

Long ItemReader::longInteger(const char* name)
{
    return static_cast<Long>(wholeItem(name, std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max()));
}

Money ItemReader::money(const char* name)
{
    if (m_pos < m_size) {
        if (const auto quick = quickNumber<true>(reinterpret_cast<const unsigned char*>(m_data), m_size, m_pos)) {
            m_pos = quick->next;
            return Money::fromRaw(quick->value);
        }
    }
    const Span item = trimmed(name);
    if (item.length == 0)
        return Money();
    if (const std::optional<Money> plain = plainAmount(m_data + item.start, item.length))
        return *plain;
    const QStringView text = decoded(item);
    if (const auto exact = Money::parse(text))
        return *exact;
    const auto value = parsePlainNumber(text);
    if (!value)
        damaged("not an amount");
    const auto m = Money::fromDouble(*value);
    if (!m)
        damaged("amount out of range");
    return *m;
}

double ItemReader::real(const char* name)
{
    const Span item = trimmed(name);
    if (item.length == 0)
        return 0.0;
    const auto value = parsePlainNumber(decoded(item));
    if (!value)
        damaged("not a number");
    return *value;
}

bool ItemReader::truth(const char* name)
{
    const Span item = trimmed(name);
    const QStringView text = decoded(item);
    if (text.isEmpty() || text == u"#FALSE#")
        return false;
    if (text == u"#TRUE#")
        return true;
    const auto value = parsePlainNumber(text);
    if (!value)
        damaged("not a truth value");
    return *value != 0.0;
}

int ItemReader::integerThroughText(const char* name)
{
    const auto whole = nearestWhole(
        ValText(decoded(bounded(name))), std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max());
    if (!whole)
        damaged("number out of range");
    return static_cast<int>(*whole);
}

Long ItemReader::longThroughText(const char* name)
{
    const auto whole = nearestWhole(
        ValText(decoded(bounded(name))), std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max());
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

// The writer puts out the file's bytes as it goes: no text of the whole file is
// made first and encoded afterwards, and each item is looked at once. The
// buffer is kept at its full size and filled up to m_used, so that an item
// costs no call into the byte array unless the buffer must grow.

void ItemWriter::enlarge(qsizetype n)
{
    m_buffer.resize(std::max(m_used + n, 2 * m_buffer.size() + 256));
}

void ItemWriter::text(QStringView value)
{
    const qsizetype n = value.size();
    char* d = room(n + 3);
    char* const start = d;
    if (m_lineHasItem)
        *d++ = ',';
    *d++ = '"';
    m_lineHasItem = true;
    // A double quote would end the item early and shift every item after it;
    // the nearest character that cannot do so stands in for it. The loop is
    // plain enough for the compiler to take many characters at a time.
    const auto* in = reinterpret_cast<const char16_t*>(value.constData());
    char16_t seen = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = in[i];
        seen |= u;
        d[i] = u == u'"' ? '\'' : static_cast<char>(u);
    }
    // Only the characters from 80 to 9F and those above FF need the code
    // page's table; those without a byte become "?".
    if (seen >= 0x80) {
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = in[i];
            if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
                continue;
            const int b = windows1252Byte(QChar(u));
            d[i] = static_cast<char>(b < 0 ? '?' : b);
        }
    }
    d[n] = '"';
    m_used += (d - start) + n + 1;
}

void ItemWriter::integer(int value)
{
    longInteger(value);
}

void ItemWriter::longInteger(qint64 value)
{
    separate();
    // The digits go straight into the bytes: no string is made for each number.
    char buffer[24];
    qsizetype p = std::size(buffer);
    quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    do {
        buffer[--p] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        buffer[--p] = '-';
    put(buffer + p, std::ssize(buffer) - p);
}

void ItemWriter::money(Money value)
{
    separate();
    char16_t buffer[Money::PlainTextCapacity];
    const QStringView digits = value.writePlainText(buffer);
    char* d = room(digits.size());
    for (const QChar ch : digits)
        *d++ = static_cast<char>(ch.unicode());
    m_used += digits.size();
}

void ItemWriter::real(double value)
{
    separate();
    const QByteArray digits = formatReal(value).toLatin1();
    put(digits.constData(), digits.size());
}

void ItemWriter::truth(bool value)
{
    separate();
    if (value)
        put("#TRUE#", 6);
    else
        put("#FALSE#", 7);
}

void ItemWriter::empty()
{
    separate();
}

void ItemWriter::endLine()
{
    put("\r\n", 2);
    m_lineHasItem = false;
}

QByteArray ItemWriter::takeBytes()
{
    m_buffer.truncate(m_used);
    m_used = 0;
    m_lineHasItem = false;
    return std::exchange(m_buffer, QByteArray());
}

} // namespace corvana
