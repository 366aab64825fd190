// The item codec: reading items, the code page, number forms, the stored
// user name, and the small rules of paths and minutes.
#include "tests/datafile/DataFileTestSupport.h"

#include "data/DataFileCodec.h"
#include "shell/DataFileCommands.h"
#include "tests/support/CaseTrace.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <limits>

using namespace corvana;

namespace
{

QStringList allItems(const QString& text)
{
    ItemReader in(text);
    QStringList items;
    while (!in.atEnd())
        items.append(in.text());
    return items;
}

} // namespace

TEST(ItemReader, SplitsItemsAsTheFormatSays)
{
    struct Case {
        QString text;
        QStringList items;
    };
    const Case cases[] = {
        { u"\"a\",\"b\"\r\n3\r\n"_qs, { u"a"_qs, u"b"_qs, u"3"_qs } },
        // Line ends alone, LF or CRLF, end an item like a comma.
        { u"1\n2\r\n3"_qs, { u"1"_qs, u"2"_qs, u"3"_qs } },
        // An empty line is one empty item; so is nothing before a comma.
        { u"\r\n,5,6\r\n\r\n"_qs, { QString(), QString(), u"5"_qs, u"6"_qs, QString() } },
        // Quoted items keep commas, blanks and line breaks.
        { u"\"a, b \r\nc\",x\r\n"_qs, { u"a, b \r\nc"_qs, u"x"_qs } },
        // Unquoted items lose the blanks around them.
        { u"  plain text  ,  7 \r\n"_qs, { u"plain text"_qs, u"7"_qs } },
        // Blanks before an opening quote, and anything after the closing one, are not part of it.
        { u"  \"q\"junk,next"_qs, { u"q"_qs, u"next"_qs } },
        // A quote never closed runs to the end of the file.
        { u"\"open\r\nrest"_qs, { u"open\r\nrest"_qs } },
        { u"a,\r\nb"_qs, { u"a"_qs, QString(), u"b"_qs } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(allItems(c.text), c.items) << c.text.toStdString();
    }
}

TEST(ItemReader, ReadsNumbersAndRefusesWhatIsNone)
{
    ItemReader in(u"-32768,32767,,\"12\",4.5,5.5,#TRUE#,-12.3456,.25,1.5E-05,100000,#FALSE#,7"_qs);
    EXPECT_EQ(in.integer(), -32768);
    EXPECT_EQ(in.integer(), 32767);
    EXPECT_EQ(in.integer(), 0);
    EXPECT_EQ(in.integer(), 12);
    EXPECT_EQ(in.integer(), 4); // halves go to even, as a conversion to a whole number does
    EXPECT_EQ(in.integer(), 6);
    EXPECT_EQ(in.integer(), -1);
    EXPECT_EQ(in.money(), Money::fromRaw(-123456));
    EXPECT_EQ(in.money(), Money::fromRaw(2500));
    EXPECT_DOUBLE_EQ(in.real(), 1.5e-05);
    EXPECT_EQ(in.longInteger(), 100000);
    EXPECT_FALSE(in.truth());
    EXPECT_TRUE(in.truth());
    EXPECT_TRUE(in.atEnd());
    EXPECT_THROW(in.text(), DataFileDamaged);

    const char* notNumbers[] = { "12abc", "\"1,5\"", "--3", "inf", "nan", "1e", "0x10", "32768", "-32769" };
    for (const char* item : notNumbers) {
        SCOPED_TRACE(item);
        ItemReader bad(QString::fromLatin1(item) + QStringLiteral("\r\n"));
        EXPECT_THROW(bad.integer(), DataFileDamaged) << item;
    }
    // Signs and leading zeros; more digits than a whole number is read with
    // at once still come to their value.
    ItemReader signs(u"+7,-0,0032767,0000000000000000000001,-2147483648,99999999999999999999"_qs);
    EXPECT_EQ(signs.integer(), 7);
    EXPECT_EQ(signs.integer(), 0);
    EXPECT_EQ(signs.integer(), 32767);
    EXPECT_EQ(signs.integer(), 1);
    EXPECT_EQ(signs.longInteger(), std::numeric_limits<Long>::min());
    EXPECT_THROW(signs.longInteger(), DataFileDamaged);

    ItemReader amount(u"12.3.4"_qs);
    EXPECT_THROW(amount.money(), DataFileDamaged);
    ItemReader truth(u"yes"_qs);
    EXPECT_THROW(truth.truth(), DataFileDamaged);
}

// Amounts are read from the file's bytes where their form is plain and
// short; at the edges of that form and past them they read as Money::parse
// and the plain-number rules read them.
TEST(ItemReader, ReadsAmountsAtTheEdgesOfTheirPlainForm)
{
    const struct {
        const char* item;
        std::optional<qint64> raw; // nothing: damage
    } cases[] = {
        { "12345678901234.5678", 123456789012345678 },
        { "-12345678901234.5678", -123456789012345678 },
        { "123456789012345.5", 1234567890123455000 }, // 15 whole digits
        { "922337203685477.5807", std::numeric_limits<qint64>::max() },
        { "-922337203685477.5808", std::numeric_limits<qint64>::min() },
        { "922337203685477.5808", std::nullopt },
        { "1.23455", 12346 }, // a fifth decimal rounds half away from zero
        { "-1.23455", -12346 },
        { "1.234549", 12345 },
        { "+5", 50000 },
        { "-0", 0 },
        { "5.", 50000 },
        { ".5", 5000 },
        { "-.5", -5000 },
        { ".", std::nullopt },
        { "-", std::nullopt },
        { "1.5E-02", 150 },
        { "1e3", 10000000 },
        { "1.2.3", std::nullopt },
        { "  7.25  ", 72500 },
        { "\"  7.25  \"", 72500 },
        { "7 25", std::nullopt },
        { "\xB9", std::nullopt }, // a superscript one is no digit
        { "0000000000000000000000001.5", 15000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ItemReader in(QByteArray(c.item) + "\r\n");
        if (c.raw) {
            EXPECT_EQ(in.money(), Money::fromRaw(*c.raw));
            EXPECT_TRUE(in.atEnd());
        } else {
            EXPECT_THROW(in.money(), DataFileDamaged);
        }
    }
}

// A number ends at a comma, a line end of any form or the end of the bytes,
// and the next item starts after it; blanks around it are not part of it.
TEST(ItemReader, NumbersEndWhereTheirItemEnds)
{
    const char* forms[]
        = { "12.5,7,next", "12.5\r\n7\r\nnext", "12.5\n7\rnext", " 12.5 , 7 ,next", "\"12.5\",\"7\",next" };
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        ItemReader in { QByteArray(form) };
        EXPECT_EQ(in.money(), Money::fromRaw(125000));
        EXPECT_EQ(in.integer(), 7);
        EXPECT_EQ(in.text(), u"next");
        EXPECT_TRUE(in.atEnd());
    }
    ItemReader last { QByteArray("3,  -4.25  ") };
    EXPECT_EQ(last.integer(), 3);
    EXPECT_EQ(last.money(), Money::fromRaw(-42500));
    EXPECT_TRUE(last.atEnd());
    EXPECT_THROW(last.money(), DataFileDamaged);
    // A number longer than the quick look at it still reads whole.
    ItemReader wide { QByteArray(std::string(60, ' ').append("1.5,2").c_str()) };
    EXPECT_EQ(wide.money(), Money::fromRaw(15000));
    EXPECT_EQ(wide.integer(), 2);
}

TEST(ItemReader, ReadsThroughTextToTheLeadingNumber)
{
    ItemReader in(u"\"1200\",  -45.6xyz,abc,,2.5,\"99999999999\""_qs);
    EXPECT_EQ(in.longThroughText(), 1200);
    EXPECT_EQ(in.longThroughText(), -46);
    EXPECT_EQ(in.integerThroughText(), 0);
    EXPECT_EQ(in.integerThroughText(), 0);
    EXPECT_EQ(in.integerThroughText(), 2);
    EXPECT_THROW(in.longThroughText(), DataFileDamaged);
}

// A field keeps its characters inside it: copies are apart from the first
// write on, and writing never moves the characters.
TEST(FixedText, KeepsItsOwnCharacters)
{
    FixedText<5> field(u"ABCDE"_qs);
    const FixedText<5> copy = field;
    field.assign(u"xy");
    EXPECT_EQ(copy.str(), u"ABCDE"_qs);
    EXPECT_EQ(field.str(), u"xy   "_qs);
    FixedText<5> other = copy;
    other = field;
    EXPECT_EQ(other.str(), u"xy   "_qs);
    EXPECT_EQ(copy.str(), u"ABCDE"_qs);

    const QChar* own = field.view().data();
    const FixedText<5> blank;
    field = blank;
    EXPECT_EQ(field.str(), u"     "_qs);
    field.assign(u"longer than five");
    EXPECT_EQ(field.str(), u"longe"_qs);
    field = u"AB"_qs;
    EXPECT_EQ(field.str(), u"AB   "_qs);
    EXPECT_EQ(field.trimmedView(), u"AB");
    EXPECT_FALSE(field.isBlank());
    field.clear();
    EXPECT_EQ(field.str(), u"     "_qs);
    EXPECT_TRUE(field.isBlank());
    field = u"AB"_qs;
    field = QString(); // a null text has no characters to copy
    EXPECT_TRUE(field.isBlank());
    EXPECT_EQ(field.view().data(), own);
    EXPECT_EQ(blank.str(), u"     "_qs);

    // A view into the field's own characters is taken whole before writing.
    field = u"ABCDE"_qs;
    field.assign(field.view().sliced(1));
    EXPECT_EQ(field.str(), u"BCDE "_qs);
    field.assign(field.view().first(2));
    EXPECT_EQ(field.str(), u"BC   "_qs);

    // Equality looks at the values without their blanks.
    EXPECT_TRUE(FixedText<5>(u" BC"_qs) == FixedText<5>(u"BC"_qs));
    EXPECT_TRUE(field == FixedText<5>(u"BC"_qs));
    EXPECT_TRUE(field == u"  BC "_qs);
    EXPECT_FALSE(field == u"B C"_qs);
}

// Items are read straight into a field: cut to its width, padded, the upper
// half decoded, and a field read again keeps nothing of what it held.
TEST(ItemReader, ReadsItemsIntoFields)
{
    ItemReader in(u"\"12345678\",ab,\"\",\"03/14/08 \",\"    \",\"\u00e9\""_qs);
    FixedText<4> item;
    in.fixed(item);
    EXPECT_EQ(item.str(), u"1234"_qs);
    in.fixed(item);
    EXPECT_EQ(item.str(), u"ab  "_qs);
    in.fixed(item);
    EXPECT_EQ(item.str(), u"    "_qs);
    FixedText<8> date;
    in.fixed(date);
    EXPECT_EQ(date.str(), u"03/14/08"_qs);
    FixedText<3> blanks(u"xyz"_qs);
    in.fixed(blanks);
    EXPECT_EQ(blanks.str(), u"   "_qs);
    FixedText<2> accented;
    in.fixed(accented);
    EXPECT_EQ(accented.str(), u"\u00e9 "_qs);
    EXPECT_TRUE(in.atEnd());
}

TEST(ItemWriter, WritesOneGroupPerLine)
{
    ItemWriter out;
    out.text(u"a"_qs);
    out.fixed(FixedText<6>(u"1100"_qs));
    out.integer(-3);
    out.money(Money::fromRaw(-5));
    out.money(Money::fromCents(1250));
    out.endLine();
    out.empty();
    out.money(Money());
    out.endLine();
    out.empty();
    out.endLine();
    out.truth(true);
    out.real(0.0145);
    out.text(u"say \"hi\""_qs);
    out.endLine();
    out.longInteger(std::numeric_limits<qint64>::min());
    out.integer(0);
    out.longInteger(2147483647);
    out.endLine();
    EXPECT_EQ(out.content(),
        u"\"a\",\"1100  \",-3,-0.0005,12.5\r\n,0\r\n\r\n#TRUE#,0.0145,\"say 'hi'\"\r\n"
        u"-9223372036854775808,0,2147483647\r\n"_qs);
}

// The writer puts out bytes directly: upper characters take the code page's
// byte whichever side of a quote they stand, and a character the code page
// lacks becomes "?" (as the whole-text encoding does).
TEST(ItemWriter, WritesCodePageBytes)
{
    const QString upper = u"\u20AC\u00E9\"\u4E2D\u00A0x\u0081\u2122\u00FF"_qs;
    ItemWriter out;
    out.text(upper);
    out.text(QString());
    out.endLine();
    EXPECT_EQ(out.bytes(), QByteArray("\"\x80\xE9'?\xA0x\x81\x99\xFF\",\"\"\r\n"));
    // A long text takes the same path as a short one, every character counted.
    const QString longText = QString(37, u'a') + upper + QString(29, u'"');
    ItemWriter many;
    many.text(longText);
    QString expected = longText;
    expected.replace(u'"', u'\'');
    EXPECT_EQ(many.bytes(), "\"" + encodeWindows1252(expected) + "\"");
}

TEST(Reals, AreWrittenPlainWithFifteenDigitsAtMost)
{
    EXPECT_EQ(formatReal(38.6), u"38.6"_qs);
    EXPECT_EQ(formatReal(9999999), u"9999999"_qs);
    EXPECT_EQ(formatReal(0.00001), u"0.00001"_qs);
    EXPECT_EQ(formatReal(-1.5e-7), u"-0.00000015"_qs);
    EXPECT_EQ(formatReal(1e20), u"100000000000000000000"_qs);
    EXPECT_EQ(formatReal(0.1 + 0.2), u"0.3"_qs);
    for (double v : { 0.743, 0.062, 89700.0, 1e-9, 123456.789012345, -42.0 }) {
        SCOPED_TRACE(v);
        const auto back = parsePlainNumber(formatReal(v));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(formatReal(*back), formatReal(v));
    }
}

TEST(CodePage, EveryByteSurvivesAndTheUndefinedOnesMapToThemselves)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = decodeWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encodeWindows1252(text), all);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0xE9), QChar(0xE9));
    for (int b : { 0x81, 0x8D, 0x8F, 0x90, 0x9D }) {
        SCOPED_TRACE(b);
        EXPECT_EQ(text.at(b).unicode(), b) << b;
    }
    int replaced = 0;
    EXPECT_EQ(encodeWindows1252(u"a\u4E2Db"_qs, &replaced), QByteArray("a?b"));
    EXPECT_EQ(replaced, 1);
}

TEST(UserName, IsStoredWithTheAddendAndRecognisedWhenAltered)
{
    const auto stored = encodeUserName(u"Ann Lee"_qs);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(encodeWindows1252(*stored), QByteArray("\xC1\xEE\xEE\xA0\xCC\xE5\xE5"));
    EXPECT_EQ(decodeUserName(*stored), u"Ann Lee"_qs);
    EXPECT_EQ(encodeWindows1252(*encodeUserName(u"?"_qs)), QByteArray("\xBF"));
    // A name typed into the file in plain text decodes to codes below 20.
    EXPECT_EQ(decodeUserName(u"Ann Lee"_qs), u"Altered Name"_qs);
    EXPECT_EQ(decodeUserName(QString()), QString());
    // Characters whose byte plus the addend passes 255 cannot be stored.
    EXPECT_FALSE(encodeUserName(u"Jos\u00E9"_qs).has_value());
    EXPECT_FALSE(encodeUserName(u"\u4E2D"_qs).has_value());
    EXPECT_TRUE(isEncodableUserName(u"O'Brien-Smith, Jr."_qs));
    EXPECT_FALSE(isEncodableUserName(u"Jos\u00E9"_qs));
    EXPECT_FALSE(isEncodableUserName(u"tab\there"_qs));
}

TEST(SavePath, ExtensionRules)
{
    const std::pair<const char*, const char*> cases[] = {
        { "/w/prob1.QZ3", "/w/prob1.qz4" },
        { "/w/prob1.qz3", "/w/prob1.qz4" },
        { "/w/Prob1.#qz", "/w/Prob1.qz4" },
        { "/w/prob1.Qz", "/w/prob1.qz4" },
        { "/w/prob1", "/w/prob1.qz4" },
        { "/w/prob1.QZ4", "/w/prob1.QZ4" },
        { "/w/prob1.txt", "/w/prob1.txt" },
        { "/w.d/prob1", "/w.d/prob1" },
        { "/w/a.QZ3.QZ", "/w/a.QZ3" },
    };
    for (const auto& [in, expected] : cases) {
        SCOPED_TRACE(in);
        QString path = QString::fromLatin1(in);
        applySaveExtensionRules(path);
        EXPECT_EQ(path, QString::fromLatin1(expected)) << in;
    }
}

TEST(MinutesWorked, CountClockMinutesBegun)
{
    const QDateTime opened(QDate(2008, 3, 15), QTime(10, 29, 59));
    const QString text = dateTimeText(opened);
    EXPECT_EQ(minutesSince(text, QDateTime(QDate(2008, 3, 15), QTime(10, 30, 0))), 1);
    EXPECT_EQ(minutesSince(text, QDateTime(QDate(2008, 3, 15), QTime(10, 29, 59))), 0);
    EXPECT_EQ(minutesSince(text, QDateTime(QDate(2008, 3, 15), QTime(11, 29, 1))), 60);
    EXPECT_EQ(minutesSince(text, QDateTime(QDate(2008, 3, 16), QTime(10, 29, 0))), 1440);
    EXPECT_EQ(minutesSince(text, QDateTime(QDate(2008, 3, 14), QTime(10, 0))), 0);
    EXPECT_EQ(minutesSince(u"not a time"_qs, QDateTime(QDate(2008, 3, 14), QTime(10, 0))), 0);
    // Blanks around the text are no matter; a time that is no time counts nothing.
    const QDateTime later(QDate(2008, 3, 15), QTime(10, 31, 0));
    EXPECT_EQ(minutesSince(u"  2008-03-15 10:29:59 "_qs, later), 2);
    for (const char16_t* odd : { u"2008-02-30 10:29:59", u"2008-03-15 24:29:59", u"2008-03-15 10:29",
             u"2008/03/15 10:29:59", u"2008-03-15 10:29:5x", u"0000-03-15 10:29:59" })
        EXPECT_EQ(minutesSince(QString::fromUtf16(odd), later), 0) << QString::fromUtf16(odd).toStdString();
}

TEST(InstructionPage, OnlyPlainPageNamesAreCopied)
{
    for (const char* ok : { "prob8.htm", "Demonstration.HTM", "my page.html" }) {
        SCOPED_TRACE(ok);
        EXPECT_TRUE(isPlainInstructionPage(QString::fromLatin1(ok))) << ok;
    }
    for (const char* bad : { "../prob8.htm", "sub/prob8.htm", "sub\\prob8.htm", "/etc/passwd", "prob8.exe",
             "C:prob8.htm", "a..htm", "prob8.htm.sh", "" })
        EXPECT_FALSE(isPlainInstructionPage(QString::fromLatin1(bad))) << bad;
}

TEST(FileNameLabel, IsTheLastPartInCapitals)
{
    EXPECT_EQ(fileNameLabelOf(u"/home/ann/p1.qz4"_qs), u"P1.QZ4"_qs);
    EXPECT_EQ(fileNameLabelOf(u"C:\\work\\p1.qz4"_qs), u"P1.QZ4"_qs);
    EXPECT_EQ(fileNameLabelOf(u"p1.qz4"_qs), u"P1.QZ4"_qs);
}
