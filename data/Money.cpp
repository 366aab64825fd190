// Money arithmetic, rounding and the text forms of amounts.
#include "data/Money.h"

#include <cmath>
#include <limits>

namespace corvana
{

namespace
{

// Divides with the quotient rounded half to even.
int64_t divRoundEven(__int128 num, __int128 den)
{
    // A zero divisor gives 0 instead of trapping, which is how both dividedBy overloads answer 0
    // for a zero divisor.
    if (den == 0)
        return 0;
    // Moving the sign onto the numerator keeps the divisor positive, so the remainder can be
    // compared with half of it below.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Integer division truncates toward zero, so q is rounded toward zero and r takes num's sign;
    // only r's magnitude matters from here on.
    __int128 q = num / den;
    __int128 r = num % den;
    if (r < 0) {
        r = -r;
    }
    const __int128 twice = r * 2;
    // Steps away from zero when the remainder is over half, or exactly half with q odd. For
    // example, 25/10 gives q 2 with twice equal to den, and q stays 2. 35/10 gives q 3, which is
    // odd, so q becomes 4. -35/10 becomes -4.
    if (twice > den || (twice == den && (q % 2 != 0))) {
        q += (num < 0) ? -1 : 1;
    }
    // The 128-bit quotient is clamped into the raw range, so a rounded product or quotient
    // saturates like the other arithmetic.
    if (q > INT64_MAX)
        return INT64_MAX;
    if (q < INT64_MIN)
        return INT64_MIN;
    return static_cast<int64_t>(q);
}

// Saturating narrowing for wide products and rounded magnitudes that must end as a raw amount.
int64_t clamp128(__int128 v)
{
    if (v > INT64_MAX)
        return INT64_MAX;
    if (v < INT64_MIN)
        return INT64_MIN;
    return static_cast<int64_t>(v);
}

// Result of scanDecimal. consumed counts the characters read from pos, so parse can tell whether
// the whole text was a number.
struct Scanned {
    bool negative = false;
    bool anyDigit = false;
    __int128 value = 0; // in ten-thousandths, already rounded
    bool overflow = false;
    qsizetype consumed = 0;
};

// Reads a decimal number from the start of text: optional sign, digits, one
// ".", digits. Fraction digits beyond the fourth round half away from zero.
Scanned scanDecimal(QStringView text, qsizetype pos)
{
    Scanned s;
    qsizetype i = pos;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        s.negative = text[i] == u'-';
        ++i;
    }
    __int128 whole = 0;
    // Only ASCII digits are taken: QChar::isDigit also accepts other scripts' digits, whose code
    // minus '0' is not their value.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        s.anyDigit = true;
        whole = whole * 10 + (text[i].unicode() - u'0');
        // Past INT64_MAX the whole part is pinned just above it, so more digits cannot overflow
        // the 128-bit accumulator while the flag stays set.
        if (whole > (__int128)INT64_MAX)
            s.overflow = true;
        if (s.overflow)
            whole = (__int128)INT64_MAX + 1;
        ++i;
    }
    int64_t frac = 0;
    int fracDigits = 0;
    bool roundUp = false;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
            s.anyDigit = true;
            const int d = text[i].unicode() - u'0';
            // The first four fraction digits are kept, the fifth alone decides rounding, and later
            // ones are read and dropped. For example, ".12345" gives 1234 plus 1, which is 1235,
            // while ".123449" gives 1234.
            if (fracDigits < 4) {
                frac = frac * 10 + d;
            } else if (fracDigits == 4) {
                roundUp = d >= 5;
            }
            ++fracDigits;
            ++i;
        }
    }
    // Pads to ten-thousandths: ".25" has frac 25 after two digits and becomes 2500.
    while (fracDigits < 4) {
        frac *= 10;
        ++fracDigits;
    }
    // Rounding is added to the magnitude before the sign is applied, so it goes half away from
    // zero: "-0.00005" gives raw -1.
    __int128 v = whole * Money::Scale + frac + (roundUp ? 1 : 0);
    // The negative end lies one further out: the most negative amount is written and read back too.
    if (v > (s.negative ? -(__int128)INT64_MIN : (__int128)INT64_MAX))
        s.overflow = true;
    s.value = s.negative ? -v : v;
    s.consumed = i - pos;
    return s;
}

} // namespace

std::optional<Money> Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The range is checked on the scaled value before the cast, because converting an out-of-range
    // floating value to int64 is undefined.
    const long double scaled = static_cast<long double>(value) * Scale;
    if (scaled > static_cast<long double>(INT64_MAX) || scaled < static_cast<long double>(INT64_MIN))
        return std::nullopt;
    const long double r = std::nearbyint(scaled); // default rounding: halves to even
    return fromRaw(static_cast<int64_t>(r));
}

std::optional<Money> Money::parse(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Reads from position 0 with no blank skipping and requires every character consumed, so " 12"
    // and "12x" give nothing, unlike MoneyFromText.
    const Scanned s = scanDecimal(text, 0);
    if (!s.anyDigit || s.overflow || s.consumed != text.size())
        return std::nullopt;
    return fromRaw(static_cast<int64_t>(s.value));
}

QString Money::toString(int decimals) const
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 4)
        decimals = 4;
    // div is the power of ten dropped from the raw count: 2 decimals gives 100.
    int64_t div = 1;
    for (int i = decimals; i < 4; ++i)
        div *= 10;
    __int128 mag = m_raw < 0 ? -(__int128)m_raw : (__int128)m_raw;
    // For example, raw 12345 with 2 decimals becomes (12345+50)/100 = 123, which splits into whole
    // 1 and frac 23 and prints "1.23".
    mag = (mag + div / 2) / div; // halves away from zero
    __int128 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    const auto whole = static_cast<unsigned long long>(mag / unit);
    const auto frac = static_cast<unsigned long long>(mag % unit);
    QString out;
    // A negative amount that rounds to nothing prints unsigned: raw -40 with 2 decimals gives mag
    // 0 and "0.00".
    if (m_raw < 0 && mag != 0)
        out += u'-';
    out += QString::number(whole);
    if (decimals > 0)
        out += u'.' + QString::number(frac).rightJustified(decimals, u'0');
    return out;
}

QString Money::toPlainString() const
{
    char16_t buffer[PlainTextCapacity];
    // The view points into this local buffer, so it is copied into a QString before the buffer
    // goes out of scope.
    return writePlainText(buffer).toString();
}

QStringView Money::writePlainText(char16_t (&buffer)[PlainTextCapacity]) const
{
    // Digits from the right end of the buffer, on the unsigned magnitude (the
    // most negative amount included).
    const uint64_t magnitude = m_raw < 0 ? 0 - static_cast<uint64_t>(m_raw) : static_cast<uint64_t>(m_raw);
    uint64_t whole = magnitude / Scale;
    uint64_t fraction = magnitude % Scale;
    qsizetype p = PlainTextCapacity;
    if (fraction != 0) {
        int places = 4;
        // Trailing zeros are dropped and places counts the digits still written, leading zeros
        // included. Raw 12500 gives ".25", and raw 1 keeps places 4 and gives ".0001".
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        for (; places > 0; --places) {
            buffer[--p] = static_cast<char16_t>(u'0' + fraction % 10);
            fraction /= 10;
        }
        buffer[--p] = u'.';
    }
    // The do-while writes at least one digit, so an amount below one unit still starts with "0".
    do {
        buffer[--p] = static_cast<char16_t>(u'0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (m_raw < 0)
        buffer[--p] = u'-';
    // The view is valid only while the caller's buffer lives.
    return QStringView(buffer + p, PlainTextCapacity - p);
}

std::optional<Money> Money::checkedAdd(Money a, Money b)
{
    int64_t r;
    if (__builtin_add_overflow(a.m_raw, b.m_raw, &r))
        return std::nullopt;
    return fromRaw(r);
}

std::optional<Money> Money::checkedMul(Money a, int64_t n)
{
    int64_t r;
    if (__builtin_mul_overflow(a.m_raw, n, &r))
        return std::nullopt;
    return fromRaw(r);
}

std::optional<Money> Money::checkedTimes(Money a, Money b)
{
    // The raw product is in ten-thousandths squared, so the range is checked against the limits
    // times Scale, before the single division by Scale.
    const __int128 product = (__int128)a.m_raw * b.m_raw;
    if (product > (__int128)INT64_MAX * Scale || product < (__int128)INT64_MIN * Scale)
        return std::nullopt;
    return fromRaw(divRoundEven(product, Scale));
}

Money Money::times(int64_t n) const
{
    return fromRaw(clamp128((__int128)m_raw * n));
}

Money Money::times(Money other) const
{
    // One division by Scale returns to ten-thousandths. For example, 1.5 times 2 is 15000*20000 =
    // 300000000, and dividing by 10000 gives 30000, which is 3.
    return fromRaw(divRoundEven((__int128)m_raw * other.m_raw, Scale));
}

Money Money::dividedBy(int64_t n) const
{
    return fromRaw(divRoundEven(m_raw, n));
}

Money Money::dividedBy(Money other) const
{
    // The numerator is scaled up first so the quotient keeps four decimals. For example, 1/3
    // becomes 10000*10000/30000 = 3333.33…, which rounds to 3333.
    return fromRaw(divRoundEven((__int128)m_raw * Scale, other.m_raw));
}

int64_t Money::satAdd(int64_t a, int64_t b)
{
    int64_t r;
    // Overflow can only go the way b points: adding a positive overflows upward.
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

int64_t Money::satSub(int64_t a, int64_t b)
{
    int64_t r;
    // Subtracting a negative is the only way to overflow upward.
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? INT64_MAX : INT64_MIN;
    return r;
}

Money RoundMoney(Money value)
{
    const int64_t raw = value.raw();
    __int128 mag = raw < 0 ? -(__int128)raw : (__int128)raw;
    // Rounds the magnitude to whole hundreds of raw units: 12350 becomes 12400 and 12349 becomes
    // 12300.
    mag = (mag + 50) / 100 * 100;
    return Money::fromRaw(clamp128(raw < 0 ? -mag : mag));
}

double Round4(double value)
{
    const double sign = value < 0 ? -1.0 : (value > 0 ? 1.0 : 0.0);
    return sign * std::trunc((std::fabs(value) + 0.00005) * 10000.0) / 10000.0;
}

double ValText(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    qsizetype start = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool seenPoint = false;
    bool anyDigit = false;
    // Digits and one point are accepted; a second point or any other character ends the number. So
    // "1.2.3" reads 1.2 and "12abc" reads 12.
    while (i < text.size()) {
        const QChar c = text[i];
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            anyDigit = true;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        ++i;
    }
    if (!anyDigit)
        return 0.0;
    return text.mid(start, i - start).toString().toDouble();
}

Money MoneyFromText(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    // Unlike parse, this reading ignores whatever follows the number and clamps an overflow
    // instead of rejecting it.
    const Scanned s = scanDecimal(text, i);
    if (!s.anyDigit)
        return Money();
    return Money::fromRaw(clamp128(s.value));
}

namespace
{
// A field of a width the figure may need more than.
enum class FieldFit {
    Cut, // the figure loses its leftmost characters, as the column pictures cut it
    Whole, // the field takes the characters the figure needs
};

QString fitRight(const QString& formatted, int width, FieldFit fit = FieldFit::Cut)
{
    // With Whole, a figure that fills or exceeds the width is returned as it is; anything shorter
    // pads like Cut.
    if (fit == FieldFit::Whole && formatted.size() >= width)
        return formatted;
    // Prefixing width blanks and keeping the right width characters both right-justifies a short
    // figure and cuts a long one from the left: "-1234.50" in width 6 gives "234.50".
    return (QString(width, u' ') + formatted).right(width);
}

bool isAsciiDigit(QStringView text, qsizetype i)
{
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}
} // namespace

namespace
{
QString moneyField(Money amount, int width, FieldFit fit)
{
    if (width <= 0)
        return QString();
    if (amount.isZero())
        return QString(width, u' ');
    // toString(2) rounds half away from zero, so raw -40 gives "0.00", which the line below turns
    // into "-0.00".
    QString formatted = amount.toString(2);
    // A negative amount keeps its sign even when it rounds to nothing, as the
    // column picture shows it.
    if (amount.isNegative() && !formatted.startsWith(u'-'))
        formatted.prepend(u'-');
    return fitRight(formatted, width, fit);
}
} // namespace

QString FormatMoney(Money amount, int width)
{
    return moneyField(amount, width, FieldFit::Cut);
}

QString formatMoneyWhole(Money amount, int width)
{
    return moneyField(amount, width, FieldFit::Whole);
}

QString FormatMoney(const QString& amountText, int width)
{
    if (width <= 0)
        return QString();
    // Rounded to cents from the text's own digits: going through four
    // decimals first would round twice (2.00495 must give 2.00), and a value
    // below a ten-thousandth is still not zero.
    const QStringView text(amountText);
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool nonZero = false;
    QString digits; // whole digits without leading zeros, then exactly two decimals
    for (; isAsciiDigit(text, i); ++i) {
        // nonZero looks at every digit, even past the second decimal, so "0.001" is not blank and
        // prints "0.00".
        nonZero = nonZero || text[i] != u'0';
        if (!digits.isEmpty() || text[i] != u'0')
            digits += text[i];
    }
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    int decimals = 0;
    bool roundUp = false;
    if (i < text.size() && text[i] == u'.') {
        for (++i; isAsciiDigit(text, i); ++i) {
            nonZero = nonZero || text[i] != u'0';
            // For example, "2.00495" keeps "200", and its third decimal 4 leaves it unrounded,
            // which gives "2.00".
            if (decimals < 2)
                digits += text[i];
            else if (decimals == 2)
                roundUp = text[i] >= u'5';
            ++decimals;
        }
    }
    if (!nonZero)
        return QString(width, u' ');
    for (; decimals < 2; ++decimals)
        digits += u'0';
    // The carry runs left through nines. For example, "9.995" keeps "999", which becomes "000" and
    // then "1000" after a 1 is prefixed, giving "10.00".
    if (roundUp) {
        qsizetype k = digits.size() - 1;
        while (k >= 0 && digits[k] == u'9')
            digits[k--] = u'0';
        if (k >= 0)
            digits[k] = QChar(digits[k].unicode() + 1);
        else
            digits.prepend(u'1');
    }
    // The point goes before the last two digits, which are always exactly two decimals by now.
    digits.insert(digits.size() - 2, u'.');
    // The sign survives a figure that rounds to 0.00, as moneyField keeps it.
    if (negative)
        digits.prepend(u'-');
    return fitRight(digits, width);
}

} // namespace corvana
