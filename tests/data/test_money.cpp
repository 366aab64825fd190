// Money: exact sums, rounding to cents and rates, reading through text, formatting.
#include "data/Money.h"
#include "tests/support/CaseTrace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

using namespace corvana;

namespace
{
// The parse result is dereferenced unchecked, so m suits only text that parses.
Money m(const char* text)
{
    return *Money::parse(QString::fromLatin1(text));
}
} // namespace

TEST(Money, ParseIsExactAndStrict)
{
    // Raw values count ten-thousandths: 12.5 is 125000 and -0.0001 is -1.
    EXPECT_EQ(m("12.5").raw(), 125000);
    EXPECT_EQ(m("-0.0001").raw(), -1);
    EXPECT_EQ(m(".25").raw(), 2500);
    EXPECT_EQ(m("1.00005").raw(), 10001); // fifth decimal rounds half away from zero
    EXPECT_FALSE(Money::parse(u"12a").has_value());
    EXPECT_FALSE(Money::parse(u"").has_value());
    // Grouping commas are refused, and a twenty-digit amount lies beyond the range, so both give
    // no value.
    EXPECT_FALSE(Money::parse(u"1,000").has_value());
    EXPECT_FALSE(Money::parse(u"99999999999999999999").has_value());
}

TEST(Money, PlainTextIsTheShortestExactFormAndReadsBack)
{
    // Each raw value must format, both to a QString and into a buffer of PlainTextCapacity, as the
    // shortest exact text (1250000 as "125", -10000 as "-1"), and parse back to the same raw.
    // MaxRaw and MinRaw check that the buffer and the parse reach both ends of the range.
    const std::pair<int64_t, const char16_t*> cases[] = {
        { 0, u"0" },
        { 1250000, u"125" },
        { -5, u"-0.0005" },
        { 123400, u"12.34" },
        { -10000, u"-1" },
        { Money::MaxRaw, u"922337203685477.5807" },
        { Money::MinRaw, u"-922337203685477.5808" },
    };
    for (const auto& [raw, text] : cases) {
        SCOPED_TRACE(raw);
        const QString expected = QString::fromUtf16(text);
        EXPECT_EQ(Money::fromRaw(raw).toPlainString(), expected);
        char16_t buffer[Money::PlainTextCapacity];
        EXPECT_EQ(Money::fromRaw(raw).writePlainText(buffer), expected);
        EXPECT_EQ(Money::parse(expected), Money::fromRaw(raw)) << expected.toStdString();
    }
}

// A thousand additions of 0.1 (raw 1000 each) total exactly 100, and toString(4) pads 0.3 to four
// decimals.
TEST(Money, SumsAreExactWhereDoublesDrift)
{
    Money total;
    for (int i = 0; i < 1000; ++i)
        total += m("0.1");
    EXPECT_EQ(total, Money::fromUnits(100));
    EXPECT_EQ((m("0.1") + m("0.2")).toString(4), QStringLiteral("0.3000"));
}

// Plain addition clamps at INT64_MAX, while checkedAdd and checkedMul give no value instead of
// clamping.
TEST(Money, OverflowSaturatesOrIsReported)
{
    const Money big = Money::fromRaw(INT64_MAX - 5);
    EXPECT_EQ((big + m("1")).raw(), INT64_MAX);
    EXPECT_FALSE(Money::checkedAdd(big, m("1")).has_value());
    EXPECT_TRUE(Money::checkedAdd(big, Money::fromRaw(5)).has_value());
    EXPECT_FALSE(Money::checkedMul(big, 2).has_value());
    // An amount times a percentage: the largest product that fits, and one past it either way.
    const Money rate = m("99");
    // INT64_MAX / 99 truncates, so this amount times 99 still fits, and one more raw unit pushes
    // the product past INT64_MAX.
    const Money largest = Money::fromRaw(INT64_MAX / 99);
    EXPECT_EQ(Money::checkedTimes(largest, rate), largest.times(rate));
    EXPECT_FALSE(Money::checkedTimes(largest + m("0.0001"), rate).has_value());
    EXPECT_FALSE(Money::checkedTimes(-(largest + m("0.0001")), rate).has_value());
    EXPECT_EQ(Money::checkedTimes(m("2.5"), m("-1.5")), m("-3.75"));
}

TEST(Money, ProductsAndQuotientsKeepFourDecimalsHalfEven)
{
    // Products and quotients keep four decimals. Division by zero gives zero rather than failing.
    EXPECT_EQ(m("2.5").times(m("1.5")), m("3.75"));
    EXPECT_EQ(m("0.0001").times(m("0.5")), Money()); // 0.00005 -> even (0)
    EXPECT_EQ(m("0.0003").times(m("0.5")), m("0.0002")); // 0.00015 -> even (0.0002)
    EXPECT_EQ(m("10").dividedBy(3), m("3.3333"));
    EXPECT_EQ(m("10").dividedBy(0), Money());
    EXPECT_EQ(m("1").dividedBy(m("8")), m("0.125"));
}

struct RoundCase {
    const char* in;
    const char* out;
};

// Cents are rounded half away from zero on both signs: 2.345 gives 2.35, -0.005 gives -0.01, and
// 2.3449 gives 2.34.
TEST(Money, RoundMoneyHalvesAwayFromZero)
{
    const RoundCase cases[] = {
        { "2.345", "2.35" },
        { "-2.345", "-2.35" },
        { "2.3449", "2.34" },
        { "0.005", "0.01" },
        { "-0.005", "-0.01" },
        { "0.0049", "0" },
        { "1.2", "1.2" },
        { "-7.4951", "-7.5" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RoundMoney(m(c.in)), m(c.out)) << c.in;
    }
}

TEST(Money, Round4AddsBeforeScaling)
{
    // 0.12345 has no exact double, yet the expected result is 0.1235 for either sign.
    EXPECT_DOUBLE_EQ(Round4(0.12345), 0.1235);
    EXPECT_DOUBLE_EQ(Round4(-0.12345), -0.1235);
    EXPECT_DOUBLE_EQ(Round4(0.33333333), 0.3333);
    EXPECT_DOUBLE_EQ(Round4(0.0), 0.0);
    EXPECT_DOUBLE_EQ(Round4(2.0 / 3.0), 0.6667);
}

TEST(Money, ReadingThroughText)
{
    // ValText skips leading spaces and reads as far as a number continues: "12.5abc" gives 12.5
    // and "1.2.3" gives 1.2. Text with no number, including "--", reads as 0, and MoneyFromText
    // turns "x" into zero.
    EXPECT_DOUBLE_EQ(ValText(u"  12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(ValText(u"-3"), -3.0);
    EXPECT_DOUBLE_EQ(ValText(u"abc"), 0.0);
    EXPECT_DOUBLE_EQ(ValText(u""), 0.0);
    EXPECT_DOUBLE_EQ(ValText(u"--"), 0.0);
    EXPECT_DOUBLE_EQ(ValText(u"1.2.3"), 1.2);
    EXPECT_EQ(MoneyFromText(u" 1234.5 "), m("1234.5"));
    EXPECT_EQ(MoneyFromText(u"x"), Money());
}

struct FormatCase {
    const char* text;
    int width;
    const char* expected;
};

TEST(Money, FormatMoneyRightJustifiesAndCutsOnTheLeft)
{
    // Amounts are shown with two decimals and right-justified in the width. Zero becomes all
    // blanks, and text too wide loses digits on the left: "123456.78" in 8 shows "23456.78".
    const FormatCase cases[] = {
        { "1234.5", 10, "   1234.50" },
        { "0", 10, "          " },
        { "0.00", 8, "        " },
        { "-5", 8, "   -5.00" },
        { "123456.78", 8, "23456.78" },
        { "0.005", 6, "  0.01" },
        { "-0.125", 7, "  -0.13" },
        { "abc", 4, "    " },
        { "7", 20, "                7.00" },
        // Rounded once, from the text's own digits; a tiny value is not zero; a
        // negative one keeps its sign.
        { "2.00495", 8, "    2.00" },
        { "0.00004", 6, "  0.00" },
        { "-0.001", 6, " -0.00" },
        { "99.995", 7, " 100.00" },
        { "-0", 4, "    " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatMoney(QString::fromLatin1(c.text), c.width), QString::fromLatin1(c.expected))
            << c.text << " in " << c.width;
    }
}

// A figure shown whole: laid out as FormatMoney lays it out while it fits;
// one that does not keeps its leading digits and its sign.
TEST(Money, FormatMoneyWholeKeepsWhatDoesNotFit)
{
    // Unlike FormatMoney, an amount too wide grows past the width instead of losing digits:
    // "100980000" in 11 takes 12 characters.
    const FormatCase cases[] = {
        { "1234.5", 10, "   1234.50" },
        { "0", 10, "          " },
        { "-0.004", 6, " -0.00" },
        { "9999999.99", 10, "9999999.99" }, // exactly the width
        { "100980000", 11, "100980000.00" },
        { "-17910000", 11, "-17910000.00" },
        { "-1234.5", 7, "-1234.50" }, // only the sign beyond the width
        { "5119164518751.94", 15, "5119164518751.94" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Money amount = *Money::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(formatMoneyWhole(amount, c.width), QString::fromLatin1(c.expected));
        // The two formatters are compared only where the expected text is exactly the width, the
        // case in which both must agree.
        if (std::strlen(c.expected) == static_cast<std::size_t>(c.width)) {
            EXPECT_EQ(FormatMoney(amount, c.width), QString::fromLatin1(c.expected));
        }
    }
}

TEST(Money, FormatMoneyOfAmounts)
{
    EXPECT_EQ(FormatMoney(m("1234.5"), 10), QStringLiteral("   1234.50"));
    EXPECT_EQ(FormatMoney(Money(), 5), QStringLiteral("     "));
    // A tiny negative keeps its sign when rounded: -0.004 shows as -0.00, while -0.005 rounds away
    // from zero to -0.01.
    EXPECT_EQ(FormatMoney(m("-0.004"), 6), QStringLiteral(" -0.00"));
    EXPECT_EQ(FormatMoney(m("-0.005"), 6), QStringLiteral(" -0.01"));
}
