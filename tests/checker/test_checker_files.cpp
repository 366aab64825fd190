// The checker's plain tables: amount fields, the command line, the path
// rules, the name decodings, the key's date rule and the error table.
#include "CheckerTestData.h"
#include "checker/CheckerFiles.h"
#include "tests/support/CaseTrace.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::dorvel;
using namespace corvana::testing;

TEST(CheckerFiles, FormatAmountField)
{
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    // Amounts show two decimals, right-aligned, with 2.345 rounding to 2.35 and -2.345 to -2.35.
    // Zero and anything that rounds to zero, such as .004, fill the field with blanks. An amount
    // wider than the field keeps its rightmost characters, so 1234567.50 in width 8 becomes
    // 34567.50.
    const Case cases[] = {
        { " 12.5", 10, "     12.50" },
        { "-3", 8, "   -3.00" },
        { " 0", 10, "          " },
        { " .004", 10, "          " },
        { "-.004", 10, "          " },
        { " 1234567.5", 8, "34567.50" },
        { " 100", 7, " 100.00" },
        { " 92.5", 6, " 92.50" },
        { " 2.345", 10, "      2.35" },
        { "-2.345", 10, "     -2.35" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatAmountField(QString::fromLatin1(c.text), c.width), QString::fromLatin1(c.expected)) << c.text;
    }
}

// The text starts with a blank for zero or more and a minus sign otherwise. It drops a leading
// zero (0.5 gives " .5") and trailing zeros (6.50 gives " 6.5"); the qint64 overload follows the
// same sign rule.
TEST(CheckerFiles, NumberText)
{
    EXPECT_EQ(numberText(money("0")), u" 0");
    EXPECT_EQ(numberText(money("0.5")), u" .5");
    EXPECT_EQ(numberText(money("-250")), u"-250");
    EXPECT_EQ(numberText(money("6.50")), u" 6.5");
    EXPECT_EQ(numberText(qint64(40000)), u" 40000");
}

TEST(CheckerFiles, CommandLine)
{
    using Start = CheckerCommandLine::Start;
    struct Case {
        const char* line;
        Start start;
        const char* key;
        const char* student;
    };
    // A Check line splits at its first bar, so "k.ky4|a|b.qz4" gives the student part "a|b.qz4",
    // and blanks around each part are kept as typed. Normal lines give empty parts even with a
    // bar, as "ab|cd" shows, while "abcdef", with no bar, opens an empty frame.
    const Case cases[] = {
        { "", Start::Normal, "", "" },
        { "  a|b  ", Start::Normal, "", "" },
        { "ab|cd", Start::Normal, "", "" },
        { "abcdef", Start::EmptyFrame, "", "" },
        { "key.ky4|/home/s/work.qz4", Start::Check, "key.ky4", "/home/s/work.qz4" },
        { " key.ky4|/s/work.qz4 ", Start::Check, " key.ky4", "/s/work.qz4 " },
        { "k.ky4|a|b.qz4", Start::Check, "k.ky4", "a|b.qz4" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const CheckerCommandLine parsed = parseCheckerCommandLine(QString::fromLatin1(c.line));
        EXPECT_EQ(parsed.start, c.start) << c.line;
        EXPECT_EQ(parsed.keyText, QString::fromLatin1(c.key)) << c.line;
        EXPECT_EQ(parsed.studentText, QString::fromLatin1(c.student)) << c.line;
    }
}

TEST(CheckerFiles, PathRules)
{
    struct Case {
        const char* path;
        const char* normalized;
        const char* stripped;
    };
    // NormalizePath collapses doubled separators, even a network path's leading pair (\\server
    // becomes \server), yet in the path written with slashes the doubled backslash stays.
    // StripFolder keeps what follows the last slash or backslash, so a trailing separator leaves
    // an empty name.
    const Case cases[] = {
        { "C:\\keys\\\\p1.ky4", "C:\\keys\\p1.ky4", "p1.ky4" },
        { "\\\\server\\keys\\p1.ky4", "\\server\\keys\\p1.ky4", "p1.ky4" },
        { "/home//t/a\\\\b", "/home/t/a\\\\b", "b" },
        { "p1.ky4", "p1.ky4", "p1.ky4" },
        { "C:\\keys\\", "C:\\keys\\", "" },
        { "/home/t/work.qz4", "/home/t/work.qz4", "work.qz4" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        QString path = QString::fromLatin1(c.path);
        NormalizePath(path);
        EXPECT_EQ(path, QString::fromLatin1(c.normalized)) << c.path;
        QString stripped = QString::fromLatin1(c.path);
        StripFolder(stripped);
        EXPECT_EQ(stripped, QString::fromLatin1(c.stripped)) << c.path;
    }
    // The heading name drops folder and extension. A dot in a folder name is not taken as the
    // extension, so a file with no extension gives an empty name.
    EXPECT_EQ(keyNameForHeading(QStringLiteral("/home/t.v2/keys/p5-1.ky4")), u"p5-1");
    EXPECT_EQ(keyNameForHeading(QStringLiteral("C:\\a.b\\key")), u"");
}

TEST(CheckerFiles, NameDecodings)
{
    // A name passed through encodeUserName decodes back for both key and student. Text that is not
    // encoded comes back as a fixed label that differs between the two, while for students blanks
    // alone and an empty string come back unchanged.
    const QString encoded = *encodeUserName(QStringLiteral("Ann Lee"));
    EXPECT_EQ(decodeKeyUserName(encoded), u"Ann Lee");
    EXPECT_EQ(decodeStudentUserName(encoded), u"Ann Lee");
    EXPECT_EQ(decodeKeyUserName(QStringLiteral("Ann Lee")), u"Altered Name");
    EXPECT_EQ(decodeStudentUserName(QStringLiteral("Ann Lee")), u"Altered Student Name");
    EXPECT_EQ(decodeStudentUserName(QStringLiteral("   ")), u"   ");
    EXPECT_EQ(decodeStudentUserName(QString()), u"");
    // A first character above the addend but a later one plain: the key's rule.
    EXPECT_EQ(decodeStudentUserName(encoded.left(1) + QChar(u'x')), u"Altered Name");
}

TEST(CheckerFiles, ErrorTable)
{
    // 52 and 64 share one text, and 75 puts the file name straight in front of its text with no
    // separator. 57 and 71 ask for a retry and 58 does not, and a number the table lacks, 99,
    // gives empty text.
    EXPECT_EQ(checkerFileError(53).text, u"File could not be found.");
    EXPECT_EQ(checkerFileError(52).text, u"File name is illegal.");
    EXPECT_EQ(checkerFileError(64).text, u"File name is illegal.");
    EXPECT_EQ(checkerFileError(62).text, u"Data file is not an accounting file or data file is corrupted.");
    EXPECT_EQ(checkerFileError(76).text, u"Path does not exist.");
    EXPECT_EQ(checkerFileError(75, QStringLiteral("k.ky4")).text,
        u"k.ky4Path/File access error.  You may be trying to overwrite a protected file.");
    EXPECT_TRUE(checkerFileError(57).retry);
    EXPECT_TRUE(checkerFileError(71).retry);
    EXPECT_FALSE(checkerFileError(58).retry);
    EXPECT_TRUE(checkerFileError(70).text.contains(u"write protected"));
    EXPECT_TRUE(checkerFileError(99).text.isEmpty());
}

class KeyFiles : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // A fixed today, so the dash years the key loader fills in come out as 26.
    QDate today { 2026, 12, 14 };
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.path() + QChar(u'/') + name;
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }
};

TEST_F(KeyFiles, VersionsAndPlaces)
{
    CompanyData key = sampleKey();
    QByteArray bytes = dataFileBytes(key, 0);
    // Written in upper case and looked up in lower case by name and folder; the found path keeps
    // the file's own case.
    write(QStringLiteral("P5-1.KY4"), bytes);
    const AnswerKey byName = LoadAnswerKey(QStringLiteral("p5-1.ky4"), dir.path(), today);
    ASSERT_TRUE(byName.usable());
    EXPECT_EQ(byName.path, dir.path() + QStringLiteral("/P5-1.KY4"));
    EXPECT_EQ(byName.data->UserName, u"Teacher");
    EXPECT_EQ(byName.data->Accounts.count(), 4);

    QByteArray v9 = bytes;
    // The version text sits in the first three bytes, as these replacements show. 9.0 loads, while
    // 7.5 is Incompatible and carries no data.
    v9.replace(0, 3, "9.0");
    ASSERT_TRUE(LoadAnswerKey(write(QStringLiteral("v9.ky4"), v9), QString(), today).usable());
    QByteArray v75 = bytes;
    v75.replace(0, 3, "7.5");
    const AnswerKey old = LoadAnswerKey(write(QStringLiteral("old.ky4"), v75), QString(), today);
    EXPECT_EQ(old.outcome, AnswerKey::Outcome::Incompatible);
    EXPECT_FALSE(old.data);
    EXPECT_TRUE(old.message().startsWith(u"Incompatiable file format.  If the answer key"));

    const AnswerKey none = LoadAnswerKey(QStringLiteral("absent.ky4"), dir.path(), today);
    EXPECT_EQ(none.outcome, AnswerKey::Outcome::Failed);
    EXPECT_EQ(none.message(), u"File could not be found.");
    // Half a valid file reads as Failed with the not-an-accounting-file text, not as Incompatible.
    const AnswerKey cut = LoadAnswerKey(write(QStringLiteral("cut.ky4"), bytes.left(bytes.size() / 2)), {}, today);
    EXPECT_EQ(cut.outcome, AnswerKey::Outcome::Failed);
    EXPECT_EQ(cut.message(), u"Data file is not an accounting file or data file is corrupted.");
}

TEST_F(KeyFiles, DashYearsAndNamesOfKeyAndStudent)
{
    CompanyData c = sampleKey();
    JournalLine line;
    line.Journal = 1;
    line.EntryNumber = 1;
    line.Date = QStringLiteral("20--0315");
    line.AccountNumber = QStringLiteral("1110");
    line.Amount = money("10");
    c.JournalLines.append(line);
    // Lists are indexed from 1 here: [1] is the only invoice and payroll entry sampleKey appended.
    c.SalesInvoices[1].Date = QStringLiteral("03/05/--");
    c.PayrollTransactions[1].Date = QStringLiteral("03/31/--");
    // A student's file lists vendors as stored, not sorted.
    std::swap(c.Vendors[1], c.Vendors[2]);
    const QString path = write(QStringLiteral("dash.qz4"), dataFileBytes(c, 7));
    const AnswerKey key = LoadAnswerKey(path, QString(), today);
    ASSERT_TRUE(key.usable());
    // The key loader puts today's year into the journal and sales invoice dates but leaves the
    // payroll date's dashes. The student loader leaves every date as written.
    EXPECT_EQ(key.data->JournalLines[1].Date.str(), u"20260315");
    EXPECT_EQ(key.data->SalesInvoices[1].Date.str(), u"03/05/26");
    EXPECT_EQ(key.data->PayrollTransactions[1].Date.str(), u"03/31/--");
    const StudentFile student = LoadStudentFile(path, today);
    ASSERT_TRUE(student.read);
    EXPECT_EQ(student.data->JournalLines[1].Date.str(), u"20--0315");
    EXPECT_EQ(student.data->SalesInvoices[1].Date.str(), u"03/05/--");
    EXPECT_EQ(student.data->UserName, u"Teacher");
    EXPECT_EQ(student.data->MinutesWorked, 7);
    EXPECT_EQ(student.data->Vendors[1].Name.trimmed(), u"Coastal Paper");
}

TEST_F(KeyFiles, PlainNames)
{
    QByteArray bytes = dataFileBytes(sampleKey(), 0);
    const QByteArray stored = encodeWindows1252(*encodeUserName(QStringLiteral("Teacher")));
    // Swaps the stored, encoded teacher name for a plain one, so both loaders meet a name that
    // does not decode and give their own label.
    bytes.replace(stored, "Mallory");
    const QString path = write(QStringLiteral("plain.qz4"), bytes);
    EXPECT_EQ(LoadAnswerKey(path, QString(), today).data->UserName, u"Altered Name");
    EXPECT_EQ(LoadStudentFile(path, today).data->UserName, u"Altered Student Name");
    EXPECT_EQ(LoadStudentFile(dir.path() + QStringLiteral("/none.qz4"), today).error, FileNotFoundError);
}
