// The detail and summary reports of checked-in key and student files against
// expected texts; a group graded in parallel against the same files graded
// one by one; files that cannot be read in the middle of a group.
#include "CheckerTestData.h"
#include "checker/CheckEngine.h"
#include "checker/CheckerClipboard.h"
#include "checker/CheckerReport.h"
#include "checker/FileWizard.h"
#include "checker/StudentFileSearch.h"
#include "checker/TextColumns.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/GoldenText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::dorvel;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

const QDate Today(2026, 12, 14);

QString fixture(const char* name)
{
    return QStringLiteral(FIXTURE_DIR "/") + QString::fromLatin1(name);
}

// The fixtures as they were made: the key and three students' files saved by
// the main program's writer. With CORVANA_UPDATE_GOLDEN=1 they are written again.
void makeFixtures()
{
    if (qEnvironmentVariableIsEmpty("CORVANA_UPDATE_GOLDEN"))
        return;
    QDir().mkpath(QStringLiteral(FIXTURE_DIR));
    const CompanyData key = sampleKey();
    writeBytes(fixture("p5-1.ky4"), dataFileBytes(key, 0));
    CompanyData perfect = key;
    perfect.UserName = QStringLiteral("Ann Perfect");
    writeBytes(fixture("ann.qz4"), dataFileBytes(perfect, 42));
    CompanyData some = key;
    some.UserName = QStringLiteral("Ben Some");
    some.Accounts[1].Balance = money("4900");
    some.Vendors[2].Name = QStringLiteral("Coastal Papers");
    some.InventoryItems[1].OnHand = 18;
    some.PayrollTransactions[1].GrossPay = money("2300");
    some.BankRec.BankRecAmounts[15] = QStringLiteral("4100");
    writeBytes(fixture("ben.qz4"), dataFileBytes(some, 95));
    CompanyData empty;
    empty.UserName = QStringLiteral("Cy Empty");
    empty.RunDate = QStringLiteral("03/31/08");
    writeBytes(fixture("cy.qz4"), dataFileBytes(empty, 3));
}

AnswerKey fixtureKey()
{
    makeFixtures();
    return LoadAnswerKey(fixture("p5-1.ky4"), QString(), Today);
}

CheckRequest group(const QStringList& paths, bool detail, int threads = 0)
{
    CheckRequest request;
    for (const QString& p : paths)
        request.files.append(CheckFile { p, true });
    request.singleFileMode = false;
    request.detailWanted = detail;
    request.today = Today;
    request.threads = threads;
    return request;
}

QStringList fixtureStudents()
{
    return { fixture("ann.qz4"), fixture("ben.qz4"), fixture("cy.qz4") };
}

} // namespace

TEST(CheckerReports, DetailAndSummaryOfAGroup)
{
    const AnswerKey key = fixtureKey();
    ASSERT_TRUE(key.usable());
    const CheckRun run = RunCheck(key, group(fixtureStudents(), true));
    ASSERT_EQ(run.results.size(), 3u);
    EXPECT_TRUE(run.messages.isEmpty());
    ReportTable detail = buildCheckReport(run, true, key.path, Today);
    QString diff = goldenMismatch(QStringLiteral(GOLDEN_DIR "/detail_group.txt"), detail.toText());
    EXPECT_TRUE(diff.isEmpty()) << qPrintable(diff);
    // Summary Report replaces the detail.
    BuildSummaryReport(detail, run.results, key.path, Today);
    diff = goldenMismatch(QStringLiteral(GOLDEN_DIR "/summary_group.txt"), detail.toText());
    EXPECT_TRUE(diff.isEmpty()) << qPrintable(diff);
    // Only the summary asked for: the same summary, no detail row before it.
    const CheckRun summaryRun = RunCheck(key, group(fixtureStudents(), false));
    EXPECT_EQ(buildCheckReport(summaryRun, false, key.path, Today).toText(), detail.toText());
}

TEST(CheckerReports, IdenticalFileGivesHeadingAndTotals)
{
    const AnswerKey key = fixtureKey();
    CheckRequest request;
    request.files = { CheckFile { fixture("ann.qz4"), true } };
    request.today = Today;
    const CheckRun run = RunCheck(key, request);
    const ReportTable t = buildCheckReport(run, true, key.path, Today);
    const QString diff = goldenMismatch(QStringLiteral(GOLDEN_DIR "/detail_identical.txt"), t.toText());
    EXPECT_TRUE(diff.isEmpty()) << qPrintable(diff);
    EXPECT_EQ(t.caption, u"Detail Report for Ann Perfect");
}

TEST(CheckerReports, ParallelEqualsOneByOne)
{
    const AnswerKey key = fixtureKey();
    QStringList paths;
    for (int i = 0; i < 40; ++i)
        paths << fixtureStudents();
    const CheckRun parallel = RunCheck(key, group(paths, true, 4));
    const CheckRun serial = RunCheck(key, group(paths, true, 1));
    ASSERT_EQ(parallel.results.size(), 120u);
    EXPECT_TRUE(parallel.results == serial.results);
    EXPECT_EQ(buildCheckReport(parallel, true, key.path, Today).toText(),
        buildCheckReport(serial, true, key.path, Today).toText());
}

TEST(CheckerReports, UnreadableFilesLeaveTheOthersAlone)
{
    const AnswerKey key = fixtureKey();
    QTemporaryDir dir;
    QFile ben(fixture("ben.qz4"));
    ASSERT_TRUE(ben.open(QIODevice::ReadOnly));
    const QByteArray bytes = ben.readAll();
    const QString truncated = dir.path() + QStringLiteral("/cut.qz4");
    writeBytes(truncated, bytes.left(bytes.size() / 3));
    const QString foreign = dir.path() + QStringLiteral("/photo.qz4");
    writeBytes(foreign, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const QString missing = dir.path() + QStringLiteral("/gone.qz4");

    const QStringList good = fixtureStudents();
    const QStringList mixed = { good[0], missing, good[1], truncated, foreign, good[2] };
    const CheckRun clean = RunCheck(key, group(good, true));
    const CheckRun run = RunCheck(key, group(mixed, true));
    ASSERT_EQ(run.results.size(), 6u);
    EXPECT_EQ(run.results[0], clean.results[0]);
    EXPECT_EQ(run.results[2], clean.results[1]);
    EXPECT_EQ(run.results[5], clean.results[2]);
    for (size_t i : { 1u, 3u, 4u }) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(run.results[i].read);
        EXPECT_EQ(run.results[i].itemsChecked, 0);
        EXPECT_TRUE(run.results[i].rows.empty());
    }
    EXPECT_EQ(run.results[1].error, FileNotFoundError);
    EXPECT_EQ(run.results[3].error, NotAnAccountingFileError);
    EXPECT_EQ(run.messages,
        QStringList({ diskErrorMessage(missing), diskErrorMessage(truncated), diskErrorMessage(foreign) }));
    ReportTable t = buildCheckReport(run, true, key.path, Today);
    QString text = t.toText();
    text.replace(dir.path(), QStringLiteral("<dir>"));
    QString diff = goldenMismatch(QStringLiteral(GOLDEN_DIR "/detail_mixed.txt"), text);
    EXPECT_TRUE(diff.isEmpty()) << qPrintable(diff);
    BuildSummaryReport(t, run.results, key.path, Today);
    diff = goldenMismatch(QStringLiteral(GOLDEN_DIR "/summary_mixed.txt"), t.toText());
    EXPECT_TRUE(diff.isEmpty()) << qPrintable(diff);
}

// A file that was not graded names itself by its file name and says why,
// once, across the figures' columns, on the screen, in the copy and in print.
TEST(CheckerReports, SummaryRowsOfFilesNotGraded)
{
    const AnswerKey key = fixtureKey();
    QTemporaryDir dir;
    QFile ben(fixture("ben.qz4"));
    ASSERT_TRUE(ben.open(QIODevice::ReadOnly));
    const QString truncated = dir.path() + QStringLiteral("/cut.qz4");
    writeBytes(truncated, ben.readAll().left(400)); // the header still names Ben Some
    const QString missing = dir.path() + QStringLiteral("/gone.qz4");
    CheckRun run = RunCheck(key, group({ missing, truncated }, true));
    ASSERT_EQ(run.results.size(), 2u);
    // Any number the file-error table knows gives its own text.
    StudentResult other;
    other.fileName = QStringLiteral("far.qz4");
    other.error = 76;
    run.results.push_back(other);
    ReportTable t;
    BuildSummaryReport(t, run.results, key.path, Today);
    struct Case {
        const char16_t* file;
        const char16_t* reason;
    };
    const Case cases[] = {
        { u"gone.qz4", u"File could not be found." },
        { u"cut.qz4", u"Data file is not an accounting file or data file is corrupted." },
        { u"far.qz4", u"Path does not exist." },
    };
    const QString copied = reportAsWordProcessorText(t);
    int row = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.file).toStdString());
        EXPECT_EQ(t.cellText(row, 0), QString::fromUtf16(c.file));
        EXPECT_EQ(t.cellText(row, 1), QString::fromUtf16(c.reason));
        EXPECT_EQ(t.mergedSpan(row, 1), 5);
        EXPECT_EQ(copied.count(QString::fromUtf16(c.reason)), 1);
        ++row;
    }
    EXPECT_FALSE(copied.contains(u"Ben Some"));
}

TEST(CheckerReports, OnlyTickedRowsAndTheFileCap)
{
    const AnswerKey key = fixtureKey();
    CheckRequest request = group(fixtureStudents(), true);
    request.files[1].ticked = false;
    const CheckRun run = RunCheck(key, request);
    ASSERT_EQ(run.results.size(), 2u);
    EXPECT_EQ(run.results[1].name, u"Cy Empty");
    request.files[0].ticked = false;
    request.files[2].ticked = false;
    const CheckRun none = RunCheck(key, request);
    EXPECT_TRUE(none.results.empty());
    ReportTable summary = buildCheckReport(none, false, key.path, Today);
    EXPECT_EQ(summary.rowCount(), 6); // the heading block alone
    QStringList many;
    for (int i = 0; i < MaxStudentFiles + 5; ++i)
        many << fixture("cy.qz4");
    EXPECT_EQ(RunCheck(key, group(many, false)).results.size(), size_t(MaxStudentFiles));
}

// A file that lacks records of the key (one account deleted, or a file of
// another problem) can score 100.00 on what it holds: its name is marked at
// the end of its cell and a note below the last student says what the mark
// means, on the screen and in both copies; the percent stays a number; the
// identical file stays unmarked.
TEST(CheckerReports, SummaryMarksFilesThatLackRecords)
{
    const AnswerKey key = fixtureKey();
    QTemporaryDir dir;
    CompanyData lacking = sampleKey();
    lacking.UserName = QStringLiteral("Dee Deleted");
    lacking.Accounts.remove(2); // Accounts Receivable
    const QString lackingPath = dir.path() + QStringLiteral("/dee.qz4");
    ASSERT_TRUE(writeBytes(lackingPath, dataFileBytes(lacking, 30)));
    // Another problem's file: the same kind of company, none of the key's records.
    CompanyData other = sampleKey();
    other.UserName = QStringLiteral("Oz Other");
    other.Accounts.clear();
    other.Vendors.clear();
    other.Customers.clear();
    other.InventoryItems.clear();
    other.SalesInvoices.clear();
    other.PurchaseOrders.clear();
    other.PurchaseInvoices.clear();
    other.FixedAssets.clear();
    other.Employees.clear();
    other.PayrollTransactions.clear();
    addAccount(other, QStringLiteral("5100"), QStringLiteral("Rent Expense"), "900");
    const QString otherPath = dir.path() + QStringLiteral("/oz.qz4");
    ASSERT_TRUE(writeBytes(otherPath, dataFileBytes(other, 5)));

    const CheckRun run = RunCheck(key, group({ fixture("ann.qz4"), lackingPath, otherPath }, false));
    ASSERT_EQ(run.results.size(), 3u);
    EXPECT_EQ(run.results[0].missingItems, 0);
    EXPECT_EQ(run.results[1].missingItems, 1);
    EXPECT_EQ(run.results[2].errorsFound, 0);
    EXPECT_GT(run.results[2].missingItems, 10);
    const ReportTable t = buildCheckReport(run, false, key.path, Today);
    const QString note = QString::fromUtf16(MissingRecordsNote);
    EXPECT_EQ(note,
        u"* after a name: records of the answer key are missing from that file; they are not counted in the percent. "
        u"See the detail report.");
    EXPECT_EQ(t.cellText(6, 0), u"Ann Perfect (ann.qz4)");
    EXPECT_EQ(t.cellText(6, 3), u"100.00");
    EXPECT_EQ(t.cellText(7, 0), u"Dee Deleted (dee.qz4) *");
    // Nothing Dee's file holds differs from the key: (items - 0 errors) / items = 100.00 %.
    EXPECT_EQ(run.results[1].errorsFound, 0);
    EXPECT_EQ(t.cellText(7, 3), u"100.00");
    EXPECT_EQ(t.cellText(8, 0), u"Oz Other (oz.qz4) *");
    EXPECT_EQ(t.cellText(8, 3), u"100.00");
    // The mark is part of the kept end, " (dee.qz4) *": a cell too wide for its column begins it on a line of its own.
    EXPECT_EQ(t.cellKeepEnd(7, 0), 12);
    // A blank row, then the note across all six columns.
    EXPECT_TRUE(t.cellText(9, 0).isEmpty());
    EXPECT_EQ(t.cellText(10, 0), note);
    EXPECT_EQ(t.mergedSpan(10, 0), 6);
    EXPECT_EQ(t.rowCount(), 12);

    const QString words = reportAsWordProcessorText(t);
    EXPECT_EQ(words.count(note), 1);
    EXPECT_TRUE(words.contains(note + QStringLiteral("\r\n")));
    EXPECT_TRUE(words.contains(QStringLiteral("Oz Other (oz.qz4) *")));
    EXPECT_EQ(words.count(u'*'), 3); // two marks and the note's
    const QString sheet = reportAsSpreadsheetText(t, QStringLiteral("Oz Other"));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Ann Perfect (ann.qz4)\t71\t0\t100.00\t0\t42\r\n")));
    EXPECT_TRUE(
        sheet.contains(QStringLiteral("Oz Other (oz.qz4) *\t%1\t0\t100.00\t").arg(run.results[2].itemsChecked)));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Dee Deleted (dee.qz4) *\t")));
    EXPECT_TRUE(sheet.contains(note + QStringLiteral("\t\t\t\t\t\r\n")));

    // Every file whole: no mark and no note.
    const CheckRun clean = RunCheck(key, group({ fixture("ann.qz4"), fixture("ann.qz4") }, false));
    const ReportTable plain = buildCheckReport(clean, false, key.path, Today);
    EXPECT_EQ(plain.rowCount(), 9);
    for (int row = 6; row <= 7; ++row)
        EXPECT_EQ(plain.cellText(row, 3), u"100.00") << row;
}

// Two students of one name are told apart by their files.
TEST(CheckerReports, SummaryNamesTheFile)
{
    const AnswerKey key = fixtureKey();
    QTemporaryDir dir;
    CompanyData longName = sampleKey();
    longName.UserName = QStringLiteral("Alexandra Montgomery-Whitfield");
    const QStringList paths = { dir.path() + QStringLiteral("/sam1.qz4"), dir.path() + QStringLiteral("/sam2.qz4"),
        dir.path() + QStringLiteral("/alex.qz4") };
    ASSERT_TRUE(QFile::copy(fixture("ann.qz4"), paths[0]));
    ASSERT_TRUE(QFile::copy(fixture("ann.qz4"), paths[1]));
    ASSERT_TRUE(writeBytes(paths[2], dataFileBytes(longName, 1)));
    const CheckRun run = RunCheck(key, group(paths, false));
    const ReportTable t = buildCheckReport(run, false, key.path, Today);
    EXPECT_EQ(t.cellText(6, 0), u"Ann Perfect (sam1.qz4)");
    EXPECT_EQ(t.cellText(7, 0), u"Ann Perfect (sam2.qz4)");
    EXPECT_EQ(t.cellText(8, 0), u"Alexandra Montgomery-Whitfield (alex.qz4)");
    EXPECT_EQ(t.cellKeepEnd(8, 0), 11);
}

// The word-processor copy of a summary whose names and files do not fit the
// name column: each row's name cell goes on over further lines of the row,
// whole (the file's part beginning a line of its own), the other columns
// blank on those lines; every figure stays on the row's first line, in its
// column, and every line of the table is as wide as the columns together.
// The screen's cells and the spreadsheet copy keep each cell on one line.
TEST(CheckerReports, SummaryCopyKeepsEveryNameWhole)
{
    const std::vector<SummaryCase> cases = longNamesClass();
    ReportTable t;
    BuildSummaryReport(t, resultsOf(cases), QStringLiteral("p5-1.ky4"), Today);
    const QStringList lines = reportAsWordProcessorText(t).split(QStringLiteral("\r\n"));
    const qsizetype heads = lines.indexOf(QRegularExpression(QStringLiteral("^Name +Checked +Found.*")));
    ASSERT_GE(heads, 0) << qPrintable(lines.join(u'\n'));
    const QString sheet = reportAsSpreadsheetText(t, QString());
    constexpr int NameWidth = 25;
    constexpr int LineWidth = NameWidth + 5 * 12;
    qsizetype at = heads + 1;
    while (at < lines.size() && lines.at(at).trimmed().isEmpty()) // the spacer under the heads
        ++at;
    int row = 6;
    for (const SummaryCase& c : cases) {
        const CaseTrace traced(c.cell);
        EXPECT_EQ(t.cellText(row, 0), c.cell);
        // The row's first line: the start of the name cell, then the figures in their columns.
        ASSERT_LT(at, lines.size());
        const QString first = lines.at(at);
        EXPECT_EQ(first.size(), LineWidth) << qPrintable(first);
        QStringList figures;
        if (c.result.read) {
            for (int column = 0; column < 5; ++column)
                figures << first.mid(NameWidth + 12 * column, 12).trimmed();
            EXPECT_EQ(sheet.count(c.cell + u'\t' + figures.join(u'\t') + u"\r\n"_s), 1);
        } else {
            figures << first.mid(NameWidth).trimmed();
            EXPECT_EQ(sheet.count(c.cell + u'\t' + c.figures + u'\t'), 1);
        }
        EXPECT_EQ(figures.join(u' '), c.figures);
        // The lines that carry the name cell on: blank after the name column.
        QStringList nameLines { first.left(NameWidth).trimmed() };
        for (++at; at < lines.size() && lines.at(at).size() == LineWidth
             && lines.at(at).mid(NameWidth).trimmed().isEmpty() && !lines.at(at).left(NameWidth).trimmed().isEmpty();
             ++at)
            nameLines << lines.at(at).left(NameWidth).trimmed();
        QString whole = nameLines.join(QString());
        QString expected = c.cell;
        whole.remove(u' ');
        expected.remove(u' ');
        EXPECT_EQ(whole, expected) << qPrintable(nameLines.join(u'|'));
        // A cell wider than the column begins its file's part on a line of its own.
        if (c.cell.size() > NameWidth && c.result.read) {
            EXPECT_TRUE(std::any_of(nameLines.begin(), nameLines.end(), [&c](const QString& line) {
                return line.startsWith(u'(' + c.result.fileName.left(4));
            })) << qPrintable(nameLines.join(u'|'));
        }
        ++row;
    }
    // The mark and the note below the last student.
    EXPECT_EQ(lines.at(at).trimmed(), QString());
    EXPECT_EQ(lines.at(at + 1), QString::fromUtf16(MissingRecordsNote));
}

// How a cell that is never cut takes its lines in a column: whole when it
// fits; else the text before the kept end and the kept end each begin a
// line, broken at blanks, and a word too long for a line anywhere between
// two characters.
TEST(CheckerReports, CellsWrapWithoutLosingACharacter)
{
    struct Case {
        const char16_t* text;
        int keep;
        int width;
        QStringList lines;
    };
    const Case cases[] = {
        { u"Ann  Lee (a.qz4)", 8, 25, { u"Ann  Lee (a.qz4)"_s } }, // fits: as recorded, blanks and all
        { u"Tara Upton (TARA UPTON.QZ4)", 17, 25, { u"Tara Upton"_s, u"(TARA UPTON.QZ4)"_s } },
        { u"Mia Nash (Mia Nash problem8.qz4) *", 26, 25, { u"Mia Nash"_s, u"(Mia Nash problem8.qz4) *"_s } },
        { u"Ann   Lee (a.qz4)", 8, 5, { u"Ann"_s, u"Lee"_s, u"(a.qz"_s, u"4)"_s } }, // blanks at a break go
        { u"Bartholomew-Featherstonehaugh", 0, 12, { u"Bartholomew-"_s, u"Featherstone"_s, u"haugh"_s } },
        { u"late hand-ins/b/x.qz4", 21, 10, { u"late"_s, u"hand-ins/b"_s, u"/x.qz4"_s } },
        { u"ab", 0, 0, { u"a"_s, u"b"_s } }, // at least one character a line
        { u"E\u0301mile", 0, 1, { u"E\u0301"_s, u"m"_s, u"i"_s, u"l"_s, u"e"_s } }, // never inside a character
    };
    for (const Case& c : cases) {
        const CaseTrace traced(QString::fromUtf16(c.text) + u' ' + QString::number(c.width));
        EXPECT_EQ(wrappedCellLines(
                      QString::fromUtf16(c.text), c.keep, [&c](const QString& s) { return s.size() <= c.width; }),
            c.lines);
    }
}

// The columns a fixed-width font gives a text: two for a wide or fullwidth
// character, none for a combining or zero-width mark, one for the others,
// a character outside the first plane being one character; and the start or
// end of a text cut to a number of columns between two characters.
TEST(CheckerReports, ColumnsOfCharacters)
{
    struct Case {
        const char16_t* text;
        int columns;
    };
    const Case cases[] = {
        { u"Ann Lee", 7 },
        { u"\u738B\u5C0F\u660E", 6 }, // ideographs
        { u"\u5C71\u7530 ch5.qz4", 12 },
        { u"\u3084\u307E\u3060 \uFF21\uFF11", 11 }, // hiragana, fullwidth forms
        { u"\uFF71\uFF72", 2 }, // halfwidth katakana
        { u"\uD55C\uAD6D", 4 }, // Hangul syllables
        { u"\u1100\u1161\u11A8", 2 }, // a syllable spelt by its letters
        { u"E\u0301mile", 5 }, // a combining accent
        { u"\u00C9mile", 5 },
        { u"x\u20DD", 1 }, // an enclosing mark
        { u"a\u200Bb\u200D\u200F\u2060\uFEFF", 2 }, // zero-width characters
        { u"\U00020000\U0002A6D6", 4 }, // ideographs outside the first plane, each a surrogate pair
        { u"\U0001F642 ok", 5 }, // an emoji
        { u"\u00AD", 0 },
        { u"", 0 },
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const CaseTrace traced(text);
        EXPECT_EQ(displayColumns(text), c.columns);
    }
    const QString wang = QStringLiteral("\u738B\u5C0F\u660E");
    EXPECT_EQ(leftColumns(wang, 5), wang.left(2));
    EXPECT_EQ(rightColumns(wang, 3), wang.right(1));
    EXPECT_EQ(leftColumns(QStringLiteral("ab") + wang, 3), u"ab");
    EXPECT_EQ(leftColumns(QStringLiteral("E\u0301mile"), 1), u"E\u0301");
    EXPECT_EQ(rightColumns(QStringLiteral("cafe\u0301"), 1), u"e\u0301");
    EXPECT_EQ(rightColumns(QStringLiteral("x\U00020000"), 2), u"\U00020000");
    EXPECT_EQ(leftColumns(QStringLiteral("\U00020000"), 1), u"");
}

// The word-processor copy of a summary whose names hold wide letters and
// combining accents: every line of the table is as wide as its columns by
// the count of a fixed-width font, every figure stands in its column, and a
// name carried over further lines keeps every letter with its marks.
TEST(CheckerReports, TextCopyLinesUpWideLettersAndAccents)
{
    const auto graded = [](const QString& name, const QString& file, int errors) {
        return gradedResult(name, file, 40, errors, 0, 2, 12);
    };
    const std::vector<StudentResult> results = {
        graded(u"Ann Lee"_s, u"ann.qz4"_s, 0),
        graded(u"Wang"_s, u"\u738B\u5C0F\u660E.qz4"_s, 3),
        graded(u"Yamada"_s, u"\u5C71\u7530.qz4"_s, 3),
        graded(u"E\u0301mile Roy"_s, u"E\u0301mile.qz4"_s, 3),
        graded(u"\u00C9mile Roy"_s, u"\u3084\u307E\u3060 \u738B\u5C0F\u660E \u5C71\u7530\u82B1\u5B50.qz4"_s, 3),
        graded(u"Ze\u0301phyrine\u0301 Fe\u0301licite\u0301 Montgomery-Whitfield"_s, u"z.qz4"_s, 3),
    };
    ReportTable t;
    BuildSummaryReport(t, results, QStringLiteral("p5-1.ky4"), Today);
    const QStringList lines = reportAsWordProcessorText(t).split(QStringLiteral("\r\n"));
    // What each column of a line shows: a wide letter fills two, a mark joins the letter before it.
    const auto onColumns = [](const QString& line) {
        QStringList columns;
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
        for (qsizetype at = 0, next = characters.toNextBoundary(); next > 0;
             at = next, next = characters.toNextBoundary()) {
            const QString character = line.mid(at, next - at);
            columns << character;
            for (int extra = 1; extra < displayColumns(character); ++extra)
                columns << QString();
        }
        return columns;
    };
    constexpr int NameWidth = 25;
    constexpr int LineWidth = NameWidth + 5 * 12;
    qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^Name +Checked +Found.*"))) + 2;
    ASSERT_GE(at, 2);
    for (size_t i = 0; i < results.size(); ++i) {
        const QString cell = t.cellText(6 + static_cast<int>(i), 0);
        const CaseTrace traced(cell);
        ASSERT_LT(at, lines.size());
        const QStringList first = onColumns(lines.at(at));
        EXPECT_EQ(first.size(), LineWidth) << qPrintable(lines.at(at));
        QStringList figures;
        for (int column = 0; column < 5; ++column)
            figures << first.mid(NameWidth + 12 * column, 12).join(QString()).trimmed();
        EXPECT_EQ(figures.join(u' '), results[i].errorsFound == 0 ? u"40 0 100.00 2 12"_s : u"40 3 92.50 2 12"_s);
        QString name = first.mid(0, NameWidth).join(QString());
        for (++at; at < lines.size() && onColumns(lines.at(at)).mid(NameWidth).join(QString()).trimmed().isEmpty()
             && !lines.at(at).trimmed().isEmpty();
             ++at) {
            EXPECT_EQ(onColumns(lines.at(at)).size(), LineWidth) << qPrintable(lines.at(at));
            EXPECT_NE(lines.at(at).at(0).category(), QChar::Mark_NonSpacing) << qPrintable(lines.at(at));
            name += lines.at(at);
        }
        EXPECT_EQ(name.remove(u' '), QString(cell).remove(u' '));
    }
}

// Two students of one name with one file name in two subfolders of the class
// folder: each row names its file by its path from the folder searched, in
// the check list, the summary (a file not read too), the detail report's
// heading and both copies; a file in the folder itself keeps its bare name.
TEST(CheckerReports, FilesBelowTheFolderSearchedAreNamedByTheirPath)
{
    const AnswerKey key = fixtureKey();
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/class");
    for (const char* folder : { "/a", "/b", "/b/late" })
        ASSERT_TRUE(QDir().mkpath(root + QString::fromLatin1(folder)));
    CompanyData sam = sampleKey();
    sam.UserName = QStringLiteral("Sam Student");
    ASSERT_TRUE(writeBytes(root + QStringLiteral("/a/ch5.qz4"), dataFileBytes(sam, 10)));
    sam.Accounts[1].Balance = money("4900");
    ASSERT_TRUE(writeBytes(root + QStringLiteral("/b/ch5.qz4"), dataFileBytes(sam, 12)));
    ASSERT_TRUE(QFile::copy(fixture("ann.qz4"), root + QStringLiteral("/ann.qz4")));
    ASSERT_TRUE(writeBytes(root + QStringLiteral("/b/late/cut.qz4"), QByteArray("\x89PNG\r\n", 6)));

    const StudentSearchResult found = searchStudentFiles(root, QStringLiteral("."), true);
    QStringList list;
    for (const FoundStudentFile& f : found.files)
        list << selectRowLabel(f);
    EXPECT_EQ(list,
        QStringList({ u"Ann Perfect  ann.qz4"_qs, u"Sam Student  a/ch5.qz4"_qs, u"Sam Student  b/ch5.qz4"_qs,
            u"b/late/cut.qz4"_qs }));

    CheckRequest request;
    request.files = groupCheckFiles(found.files, std::vector<bool>(found.files.size(), true));
    request.singleFileMode = false;
    request.detailWanted = true;
    request.today = Today;
    const CheckRun run = RunCheck(key, request);
    ASSERT_EQ(run.results.size(), 4u);
    const ReportTable summary = buildCheckReport(run, false, key.path, Today);
    EXPECT_EQ(summary.cellText(6, 0), u"Ann Perfect (ann.qz4)");
    EXPECT_EQ(summary.cellText(7, 0), u"Sam Student (a/ch5.qz4)");
    EXPECT_EQ(summary.cellText(7, 3), u"100.00");
    EXPECT_EQ(summary.cellText(8, 0), u"Sam Student (b/ch5.qz4)");
    EXPECT_NE(summary.cellText(8, 3), u"100.00");
    EXPECT_EQ(summary.cellText(9, 0), u"b/late/cut.qz4");
    // The kept end covers the whole path.
    EXPECT_EQ(summary.cellKeepEnd(8, 0), 12);
    const QString sheet = reportAsSpreadsheetText(summary, QString());
    EXPECT_TRUE(sheet.contains(QStringLiteral("Sam Student (a/ch5.qz4)\t")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Sam Student (b/ch5.qz4)\t")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("b/late/cut.qz4\t")));
    const QString words = reportAsWordProcessorText(summary);
    EXPECT_TRUE(words.contains(QStringLiteral("Sam Student (a/ch5.qz4)")));
    EXPECT_TRUE(words.contains(QStringLiteral("Sam Student (b/ch5.qz4)")));

    // The detail report heads each student's block with the file's path.
    const ReportTable detail = buildCheckReport(run, true, key.path, Today);
    QStringList titles;
    for (int r = 0; r < detail.rowCount(); ++r) {
        if (detail.rowTag(r) == 2 && (detail.cellText(r, 0).contains(u".qz4")))
            titles << detail.cellText(r, 0);
    }
    EXPECT_EQ(titles,
        QStringList({ u"ann.qz4"_qs, u"a/ch5.qz4"_qs, u"b/ch5.qz4"_qs, u"Detail Report for b/late/cut.qz4"_qs,
            u"b/late/cut.qz4"_qs }));
}

// File and folder names are used as they stand on disk: a blank at the
// start or the end of a name is part of it. Such files are found, read and
// graded like any other, and named with their blanks in the check list, the
// summary and the detail heading; the preview of one chosen alone reads it.
TEST(CheckerReports, NamesWithBlanksAtTheirEndsAreReadAsTheyStand)
{
    const AnswerKey key = fixtureKey();
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/class");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/ sub ")));
    for (const char* file : { "/ lead.qz4", "/trail.qz4 ", "/ sub /in.qz4" })
        ASSERT_TRUE(QFile::copy(fixture("ann.qz4"), root + QString::fromLatin1(file)));

    const StudentSearchResult found = searchStudentFiles(root, QStringLiteral("."), true);
    QStringList list;
    for (const FoundStudentFile& f : found.files)
        list << selectRowLabel(f);
    EXPECT_EQ(list,
        QStringList({ u"Ann Perfect   lead.qz4"_s, u"Ann Perfect  trail.qz4 "_s, u"Ann Perfect   sub /in.qz4"_s }))
        << qPrintable(list.join(u'|'));
    CheckRequest request;
    request.files = groupCheckFiles(found.files, std::vector<bool>(found.files.size(), true));
    request.singleFileMode = false;
    request.today = Today;
    const CheckRun run = RunCheck(key, request);
    EXPECT_TRUE(run.messages.isEmpty()) << qPrintable(run.messages.join(u'\n'));
    const ReportTable summary = buildCheckReport(run, false, key.path, Today);
    int row = 6;
    for (const QString& cell :
        { u"Ann Perfect ( lead.qz4)"_s, u"Ann Perfect (trail.qz4 )"_s, u"Ann Perfect ( sub /in.qz4)"_s }) {
        const CaseTrace traced(cell);
        EXPECT_EQ(summary.cellText(row, 0), cell);
        EXPECT_EQ(summary.cellText(row, 3), u"100.00");
        ++row;
    }
    const ReportTable detail = buildCheckReport(run, true, key.path, Today);
    EXPECT_TRUE(detail.toText().contains(u" lead.qz4"));

    // Chosen alone, from the folder's file list.
    EXPECT_TRUE(studentFilesIn(root).contains(u" lead.qz4"_s));
    const QString alone = studentFilePath(root, QStringLiteral(" lead.qz4"));
    EXPECT_EQ(alone, root + QStringLiteral("/ lead.qz4"));
    const StudentPreview preview = previewStudentFile(alone);
    EXPECT_TRUE(preview.valid);
    EXPECT_EQ(preview.label, u"Ann Perfect");
    CheckRequest single;
    single.files = { CheckFile { alone, true } };
    single.today = Today;
    const CheckRun one = RunCheck(key, single);
    ASSERT_EQ(one.results.size(), 1u);
    EXPECT_TRUE(one.results[0].read);
    EXPECT_EQ(one.results[0].fileName, u" lead.qz4");
    EXPECT_EQ(studentFilePath(QStringLiteral("/"), QStringLiteral(" a.qz4")), u"/ a.qz4");
}
