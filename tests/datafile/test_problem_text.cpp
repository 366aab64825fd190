// The problem text at a data file's end: kept as the file's bytes and read
// as lines only when asked for, whole or its beginning, with the same lines
// as a reading of every item; and a reading that stops before it.
#include "DataFileTestSupport.h"

#include "data/DataFileCodec.h"
#include "data/ProblemText.h"
#include "shell/DataFileCommands.h"
#include "tests/support/CaseTrace.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

// The text as a reading of every item of the tail gives it.
QString everyItemAsALine(const QByteArray& tail)
{
    ItemReader in(decodeWindows1252(tail));
    QString text;
    while (!in.atEnd())
        text.append(in.textView()).append(u"\r\n");
    return text.size() < ProblemText::ShortestKept ? QString() : text;
}

QByteArray repeated(const char* line, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out.append(line);
    return out;
}

struct TailCase {
    const char* name;
    QByteArray tail;
};

std::vector<TailCase> tails()
{
    // Parts of a tail are decoded 16 KB at a time at first: items that end
    // just before, on and after that mark are read whole.
    const QByteArray filler = repeated("0123456789abcdef\r\n", 16 * 1024 / 18);
    const QByteArray acrossQuoted
        = QByteArray(16 * 1024 - 20, 'z') + "\r\n\"a quoted line, its comma\r\nand its line end\",next\r\n" + filler;
    QByteArray crAtTheMark(16 * 1024 - 1, 'c');
    crAtTheMark.append("\r\nafter\r\n").append(filler);
    return {
        { "short", "a few words\r\n" },
        { "exactly kept", QByteArray(62, 'k') + "\r\n" },
        { "one short of kept", QByteArray(61, 'k') + "\r\n" },
        { "lines", repeated("Record the March transactions.\r\n", 40) },
        { "items and blanks", repeated("  one , two,,\"three, four\"  \n\r", 30) },
        { "upper bytes", repeated("caf\xe9 \x80 \x81 \xa0 \x9d end\r\n", 200) },
        { "quoted item across the mark", acrossQuoted },
        { "CR LF across the mark", crAtTheMark },
        { "unclosed quote", filler + "\"never closed\r\n" + filler },
        { "no line end at the end", filler + "last" },
        { "long", repeated("7\r\n", 30000) },
    };
}

TEST(ProblemTextOfATail, TheSameLinesAsEveryItemRead)
{
    for (const TailCase& tc : tails()) {
        SCOPED_TRACE(tc.name);
        // The tail after some bytes the text does not take.
        const QByteArray file = QByteArray("\"8.0\",\"body\"\r\n") + tc.tail;
        const qsizetype from = file.size() - tc.tail.size();
        const QString expected = everyItemAsALine(tc.tail);
        const ProblemText text = ProblemText::fromFileTail(file, from);
        EXPECT_EQ(text.isEmpty(), expected.isEmpty());
        EXPECT_FALSE(!expected.isEmpty() && text.isBlank());
        EXPECT_TRUE(text.text() == expected);
        for (const qsizetype n : { 0, 1, 63, 64, 16383, 16384, 16385, 40000, 70000 }) {
            SCOPED_TRACE(n);
            EXPECT_TRUE(text.head(n) == expected.left(n)) << "head of " << n;
        }
        EXPECT_TRUE(text == expected);
    }
}

TEST(ProblemTextOfATail, NothingAfterTheEnd)
{
    const QByteArray file("\"8.0\"\r\n");
    EXPECT_TRUE(ProblemText::fromFileTail(file, file.size()).isEmpty());
    EXPECT_TRUE(ProblemText::fromFileTail(file, file.size() + 5).isEmpty());
    EXPECT_TRUE(ProblemText::fromFileTail(QByteArray(), 0).isEmpty());
}

TEST(ProblemTextOfATail, ATextSetByTheProgramStandsAsItIs)
{
    ProblemText text = ProblemText::fromFileTail(repeated("line\r\n", 20), 0);
    text = u"  "_s;
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.isBlank());
    EXPECT_EQ(text.text(), u"  "_s);
    EXPECT_EQ(text.head(1), u" "_s);
    text.clear();
    EXPECT_TRUE(text.isEmpty());
}

// A reading told to skip the text leaves it empty and reads everything
// before it, the freight of problem 15's purchase invoices included.
TEST(ProblemTextOfATail, AReadingThatSkipsTheText)
{
    auto state = filledCompany();
    ASSERT_EQ(state->company.ProblemCode, 15);
    const QByteArray bytes = bytesOf(state->company, state->run) + repeated("more instructions\r\n", 10);
    ParseOptions options;
    options.fileName = u"test.qz4"_s;
    const ParsedCompany whole = parseCompanyFile(bytes, options);
    options.skipProblemText = true;
    const ParsedCompany skipped = parseCompanyFile(bytes, options);
    ASSERT_EQ(whole.outcome, ParseOutcome::Opened);
    ASSERT_EQ(skipped.outcome, ParseOutcome::Opened);
    EXPECT_TRUE(whole.company->ProblemText.text().endsWith(u"more instructions\r\n"_s));
    EXPECT_TRUE(skipped.company->ProblemText.isEmpty());
    ASSERT_GT(skipped.company->PurchaseInvoiceCount(), 0);
    for (int i = 1; i <= skipped.company->PurchaseInvoiceCount(); ++i)
        EXPECT_EQ(skipped.company->PurchaseInvoices[i].Freight, whole.company->PurchaseInvoices[i].Freight);
    EXPECT_EQ(skipped.company->MinutesWorked, whole.company->MinutesWorked);
}

} // namespace

// A file longer than the part read first: a body read from its beginning
// alone, a text whose quoted item runs across the end of that part, and the
// same company as a reading of the whole file gives.
TEST(ProblemTextOfATail, ALongFileReadsAsAWholeOne)
{
    auto state = filledCompany();
    state->company.ProblemText.clear();
    const QByteArray body = bytesOf(state->company, state->run);
    // The quoted item starts 10 bytes before the first megabyte ends.
    const QByteArray tail = QByteArray(1024 * 1024 - 10 - body.size() - 2, 'f') + "\r\n"
        + "\"a quoted line, its comma\r\nand its line end\"\r\n" + repeated("more\r\n", 100000);
    const ReadBack whole = readBytes(body + "\"short tail\"\r\n");
    const ReadBack read = readBytes(body + tail);
    ASSERT_EQ(read.result, DataFileOpenResult::Opened);
    ASSERT_EQ(whole.result, DataFileOpenResult::Opened);
    EXPECT_TRUE(read.state->company.ProblemText.text() == everyItemAsALine(tail));
    EXPECT_TRUE(
        read.state->company.ProblemText.text().contains(u"\r\na quoted line, its comma\r\nand its line end\r\n"_s));
    EXPECT_TRUE(whole.state->company.ProblemText.isEmpty());
    read.state->company.ProblemText.clear();
    expectSameCompany(read.state->company, whole.state->company);
}
