// Money: the currency type of the books. A 64-bit count of ten-thousandths,
// added and compared exactly; never a double.
#pragma once

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

namespace corvana
{

class Money
{
public:
    static constexpr int64_t Scale = 10000;
    static constexpr int64_t MaxRaw = INT64_MAX;
    static constexpr int64_t MinRaw = INT64_MIN;

    constexpr Money() = default;
    static constexpr Money fromRaw(int64_t raw)
    {
        Money m;
        m.m_raw = raw;
        return m;
    }
    static constexpr Money fromCents(int64_t cents) { return fromRaw(cents * 100); }
    static constexpr Money fromUnits(int64_t units) { return fromRaw(units * Scale); }
    // Rounds to the nearest ten-thousandth, halves to even, as a conversion to
    // currency does. Out of range gives nothing.
    static std::optional<Money> fromDouble(double value);
    // Strict parse of a plain decimal ("-12.5", "3", ".25"); more than four
    // decimals round half away from zero. Nothing for anything else.
    static std::optional<Money> parse(QStringView text);

    constexpr int64_t raw() const { return m_raw; }
    double toDouble() const { return static_cast<double>(m_raw) / Scale; }
    constexpr bool isZero() const { return m_raw == 0; }
    constexpr bool isNegative() const { return m_raw < 0; }
    constexpr Money abs() const { return fromRaw(m_raw < 0 ? -m_raw : m_raw); }
    constexpr int sign() const { return (m_raw > 0) - (m_raw < 0); }

    // Plain text with "." and the given decimals (0 to 4), rounded half away from zero.
    QString toString(int decimals = 2) const;
    // The shortest exact text: "12.5", "-3", "0.0001".
    QString toPlainString() const;
    // The same text written into a buffer of the caller's, as a view of it:
    // what the data file's writer appends without a string of its own.
    static constexpr int PlainTextCapacity = 32;
    QStringView writePlainText(char16_t (&buffer)[PlainTextCapacity]) const;

    // Arithmetic saturates at the ends of the range instead of wrapping.
    friend Money operator+(Money a, Money b) { return fromRaw(satAdd(a.m_raw, b.m_raw)); }
    friend Money operator-(Money a, Money b) { return fromRaw(satSub(a.m_raw, b.m_raw)); }
    friend Money operator-(Money a) { return fromRaw(satSub(0, a.m_raw)); }
    Money& operator+=(Money b)
    {
        m_raw = satAdd(m_raw, b.m_raw);
        return *this;
    }
    Money& operator-=(Money b)
    {
        m_raw = satSub(m_raw, b.m_raw);
        return *this;
    }
    friend constexpr auto operator<=>(Money a, Money b) = default;
    friend constexpr bool operator==(Money a, Money b) = default;

    // Exact sums that report overflow instead of saturating.
    static std::optional<Money> checkedAdd(Money a, Money b);
    static std::optional<Money> checkedMul(Money a, int64_t n);
    // The product of two amounts as times() keeps it; nothing beyond the range.
    static std::optional<Money> checkedTimes(Money a, Money b);

    // Product by a whole number (saturating).
    Money times(int64_t n) const;
    // Product of two amounts (price x quantity, rate x wage), kept to four
    // decimals with halves to even, as currency multiplication does.
    Money times(Money other) const;
    // Quotient kept to four decimals with halves to even; a zero divisor gives 0.
    Money dividedBy(int64_t n) const;
    Money dividedBy(Money other) const;

private:
    static int64_t satAdd(int64_t a, int64_t b);
    static int64_t satSub(int64_t a, int64_t b);
    int64_t m_raw = 0;
};

// Rounds to cents, halves away from zero.
Money RoundMoney(Money value);
// Rounds a double to four decimals, halves away from zero (0.00005 added before scaling).
double Round4(double value);

// Numeric value of a text the way the books read numbers "through text":
// leading blanks skipped, an optional sign, digits with one ".", reading stops
// at the first character that cannot continue the number; no digits give 0.
double ValText(QStringView text);
// The same reading, exact, as money (more than four decimals round half away from zero).
Money MoneyFromText(QStringView text);

// The amount text as a field of exactly width characters: blanks for zero,
// otherwise the picture "##############0.00" cut to width, right-justified.
QString FormatMoney(const QString& amountText, int width);
QString FormatMoney(Money amount, int width);
// The same field for a figure the program shows whole: laid out exactly as
// FormatMoney lays it out while it fits the width; a figure that needs more
// characters keeps every one of them, its leading digits and its sign, and
// the field is as wide as the figure.
QString formatMoneyWhole(Money amount, int width);

} // namespace corvana
