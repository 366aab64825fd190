// OpenDataFile around the reader: the problem file's name prompt and dashed
// years, the refused name, damaged and incompatible files, a file that cannot
// be read, the notices and the instruction page.
#include "tests/datafile/DataFileTestSupport.h"

#include "data/DataFileCodec.h"
#include "data/FileErrors.h"
#include "shell/DataFileCommands.h"
#include "tests/support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace corvana;
using namespace corvana::testing;

namespace
{

const QString DamagedText = QStringLiteral("Data file is not an accounting file or data file is corrupted.");

// A state holding an open, changed company, as the one a reading replaces.
std::unique_ptr<AppState> openCompany()
{
    auto state = filledCompany();
    state->run.AppTitle = QStringLiteral("Corvana");
    state->run.DataFilePath = QStringLiteral("/old/good.qz4");
    state->run.FileNameLabel = QStringLiteral("GOOD.QZ4");
    state->run.StudentNameLabel = QStringLiteral("Ann Student");
    state->run.CompanyLoaded = -1;
    state->run.NeedsSaveAs = 0;
    state->run.DataChanged = -1;
    return state;
}

struct Opening {
    std::unique_ptr<AppState> state = openCompany();
    RecordedHost recorded;
    DataFileOpenResult result = DataFileOpenResult::Damaged;
    QString path;

    void open(const QString& file)
    {
        path = file;
        result = OpenDataFile(state->company, state->run, path, recorded);
    }
};

// Left as after Close: nothing of the file, no path, Save refused.
void expectDropped(const Opening& o)
{
    const CompanyData& c = o.state->company;
    EXPECT_EQ(c.AccountCount(), 0);
    EXPECT_EQ(c.JournalLineCount(), 0);
    EXPECT_EQ(c.CustomerCount(), 0);
    EXPECT_EQ(c.EmployeeCount(), 0);
    EXPECT_EQ(c.SalesInvoiceCount(), 0);
    EXPECT_EQ(c.CompanyName, u" "_qs);
    EXPECT_EQ(o.state->run.DataFilePath, QString());
    EXPECT_EQ(o.state->run.NeedsSaveAs, -1);
    EXPECT_EQ(o.state->run.CompanyLoaded, 0);
    EXPECT_EQ(o.state->run.FileNameLabel, QString());
    EXPECT_EQ(o.path, QString());
    EXPECT_TRUE(o.recorded.calls.contains(u"updateMenus"_qs));
}

} // namespace

TEST(OpenProblemFile, AsksTheNameCompletesTheYearsAndShowsTheProblem)
{
    fakes::FakeServices services;
    QTemporaryDir dir, temp;
    const QString path = writeFile(dir, u"problem8.qz4"_qs, fixtureBytes(u"problem8.qz4"_qs));
    writeFile(dir, u"prob8.htm"_qs, "<html>instructions</html>");
    Opening o;
    o.state->run.TempFolder = temp.path();
    o.recorded.nameAnswer = u"Lee Student"_qs;
    o.open(path);
    ASSERT_EQ(o.result, DataFileOpenResult::Opened);
    const CompanyData& c = o.state->company;
    const RunState& run = o.state->run;

    EXPECT_EQ(o.recorded.prompts, 1);
    EXPECT_EQ(c.UserName, u"Lee Student"_qs); // typed in this reading: not decoded
    EXPECT_EQ(c.RunDate, u"03/01/08"_qs);
    EXPECT_EQ(c.ClosingDate, u"12/31/07"_qs);
    EXPECT_EQ(c.JournalLines[1].Date.str(), u"20080301"_qs);
    EXPECT_EQ(c.PayrollTransactions[1].Date.str(), u"03/15/08"_qs);
    EXPECT_EQ(c.SalesInvoices[1].Date.str(), u"03/05/08"_qs);
    EXPECT_EQ(c.MinutesWorked, 0); // the file held 45; a newly named student starts afresh
    EXPECT_EQ(c.KeyFile, u"prob8.ky4"_qs);
    EXPECT_EQ(c.InstructionPageHasHints, Yes);
    EXPECT_EQ(c.Setup.CostingMethodCode, Fifo);
    EXPECT_TRUE(
        c.ProblemText.text().startsWith(u"Record the opening entry, then the March transactions listed in the\r\n"_qs));

    EXPECT_EQ(run.NeedsSaveAs, -1);
    EXPECT_EQ(run.CompanyLoaded, -1);
    EXPECT_EQ(run.DataChanged, 0);
    EXPECT_EQ(run.DataFilePath, path);
    EXPECT_EQ(run.OpenedAt, u"2008-03-15 10:30:00"_qs);
    EXPECT_EQ(run.FileNameLabel, u"PROBLEM8.QZ4"_qs);
    EXPECT_EQ(run.StudentNameLabel, u"Lee Student"_qs);

    EXPECT_EQ(services.messages.texts(), QStringList { QString::fromUtf16(SpecialHelpNotice) });
    EXPECT_EQ(services.messages.shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(readFile(QDir(temp.path()).filePath(u"prob8.htm"_qs)), QByteArray("<html>instructions</html>"));
    const QStringList expectedOrder = {
        u"closeFileHint"_qs,
        u"setMainCaption"_qs,
        u"closeProblemInstructions"_qs,
        u"closeExplorer"_qs,
        u"promptUserName"_qs,
        u"closeAccountMaintenance"_qs,
        u"notPayrollOnly"_qs,
        u"updateMenus"_qs,
        u"setMainCaption"_qs,
        u"enableSaveAs"_qs,
        u"showProblemInstructions"_qs,
        u"showBrowserHint"_qs,
    };
    QStringList calls = o.recorded.calls;
    calls.removeAll(u"busy"_qs);
    calls.removeAll(u"idle"_qs);
    EXPECT_EQ(calls, expectedOrder);
}

TEST(OpenProblemFile, CenturyOfDashedJournalYearsFollowsThisYear)
{
    fakes::FakeServices services;
    services.clock.fixed = QDateTime(QDate(2065, 1, 10), QTime(9, 0));
    RecordedHost recorded;
    recorded.nameAnswer = u"Lee"_qs;
    ReadBack back = readBytes(fixtureBytes(u"problem8.qz4"_qs), u"p.qz4"_qs, recorded);
    ASSERT_EQ(back.result, DataFileOpenResult::Opened);
    EXPECT_EQ(back.state->company.JournalLines[1].Date.str(), u"19650301"_qs);
    EXPECT_EQ(back.state->company.ClosingDate, u"12/31/64"_qs);

    services.clock.fixed = QDateTime(QDate(2000, 1, 10), QTime(9, 0));
    back = readBytes(fixtureBytes(u"problem8.qz4"_qs), u"p.qz4"_qs, recorded);
    EXPECT_EQ(back.state->company.ClosingDate, u"12/31/99"_qs);
    EXPECT_EQ(back.state->company.JournalLines[1].Date.str(), u"20000301"_qs);
}

TEST(OpenProblemFile, TheDateSeparatorIsPutBack)
{
    fakes::FakeServices services;
    RecordedHost recorded;
    recorded.nameAnswer = u"Lee"_qs;
    ReadBack back;
    back.state->run.DateSeparator = QStringLiteral("-");
    back.result = readDataFile(
        fixtureBytes(u"problem8.qz4"_qs), u"p.qz4"_qs, back.state->company, back.state->run, recorded, &back.info);
    ASSERT_EQ(back.result, DataFileOpenResult::Opened);
    EXPECT_EQ(back.state->company.RunDate, u"03-01-08"_qs);
    EXPECT_EQ(back.state->company.SalesInvoices[1].Date.str(), u"03-05-08"_qs);
    EXPECT_EQ(back.state->company.PayrollTransactions[1].Date.str(), u"03-15-08"_qs);
}

TEST(OpenProblemFile, ABlankStoredNameTypedByTheStudentIsNotDecoded)
{
    fakes::FakeServices services;
    QByteArray bytes = fixtureBytes(u"problem8.qz4"_qs);
    bytes.replace("\"\xBF\"", "\"\"");
    RecordedHost recorded;
    recorded.nameAnswer = u"Lee Student"_qs;
    ReadBack back = readBytes(bytes, u"p.qz4"_qs, recorded);
    ASSERT_EQ(back.result, DataFileOpenResult::Opened);
    EXPECT_TRUE(back.info.nameAsked);
    EXPECT_EQ(back.state->company.UserName, u"Lee Student"_qs);
}

TEST(OpenProblemFile, ThePlainPromptGoesThroughTheInputService)
{
    fakes::FakeServices services;
    for (const QString& answer : { u"   "_qs, u"Jos\u00E9"_qs, u"  Lee  "_qs })
        services.input.answers.enqueue(answer);
    ReadBack back = readBytes(fixtureBytes(u"problem8.qz4"_qs));
    ASSERT_EQ(back.result, DataFileOpenResult::Opened);
    EXPECT_EQ(services.input.prompts.size(), 3);
    EXPECT_EQ(services.messages.texts().first(), u"A user name is required."_qs);
    EXPECT_EQ(services.messages.texts().size(), 2); // the blank name, then the one that cannot be stored
    EXPECT_EQ(back.state->company.UserName, u"  Lee  "_qs); // as typed; the writer trims it
    EXPECT_EQ(back.state->run.ResetMinutes, 0);
}

TEST(OpenProblemFile, ARefusedNameLeavesTheHeaderOfAnEmptyCompany)
{
    fakes::FakeServices services;
    QTemporaryDir dir;
    const QString path = writeFile(dir, u"problem8.qz4"_qs, fixtureBytes(u"problem8.qz4"_qs));
    Opening o;
    o.recorded.nameAnswer.reset();
    o.open(path);
    EXPECT_EQ(o.result, DataFileOpenResult::NameRefused);
    const CompanyData& c = o.state->company;
    EXPECT_EQ(
        services.messages.texts(), QStringList { u"File was not opened because a user name was not provided."_qs });
    EXPECT_EQ(c.AccountCount(), 0);
    EXPECT_EQ(c.JournalLineCount(), 0);
    EXPECT_EQ(c.CompanyName, u"Eighth Co"_qs);
    EXPECT_EQ(c.ProblemName, u"Problem Eight"_qs);
    EXPECT_EQ(c.RunDate, u"03/01/--"_qs);
    EXPECT_EQ(encodeWindows1252(c.UserName), QByteArray("\xBF"));
    EXPECT_EQ(o.state->run.DataFilePath, path);
    EXPECT_EQ(o.state->run.NeedsSaveAs, -1);
    EXPECT_EQ(o.state->run.CompanyLoaded, -1);
    EXPECT_TRUE(o.recorded.calls.contains(u"updateMenus"_qs));
    EXPECT_EQ(o.recorded.calls.count(u"setMainCaption"_qs), 1); // only as the old company is cleared
    EXPECT_EQ(o.state->run.FileNameLabel, QString());
}

TEST(OpenStudentFile, AStoredNameInPlainTextIsAltered)
{
    fakes::FakeServices services;
    QByteArray bytes = fixtureBytes(u"v6.qz4"_qs);
    const QByteArray stored = encodeWindows1252(*encodeUserName(u"Jo Sixth"_qs));
    ASSERT_TRUE(bytes.contains(stored));
    bytes.replace(stored, "Jo Sixth");
    ReadBack back = readBytes(bytes);
    ASSERT_EQ(back.result, DataFileOpenResult::Opened);
    EXPECT_EQ(back.state->company.UserName, u"Altered Name"_qs);
    EXPECT_FALSE(back.info.nameAsked);
}

TEST(OpenStudentFile, TheSamplePayrollCompanyIsPayrollOnly)
{
    fakes::FakeServices services;
    QByteArray bytes = fixtureBytes(u"v5.qz"_qs);
    bytes.replace("\"Fifth Co\"", "\"Vantrell Paint Company\"");
    QTemporaryDir dir;
    Opening o;
    o.open(writeFile(dir, u"v.qz"_qs, bytes));
    ASSERT_EQ(o.result, DataFileOpenResult::Opened);
    EXPECT_EQ(o.state->company.Setup.PayrollOnly, 1);
    EXPECT_TRUE(o.recorded.calls.contains(u"payrollOnly"_qs));
}

TEST(OpenStudentFile, KeepsTheMinutesOfANamedStudent)
{
    fakes::FakeServices services;
    QTemporaryDir dir;
    Opening o;
    o.state->run.ResetMinutes = -1; // a prompt answered earlier in the run does not reset them
    o.open(writeFile(dir, u"v6.qz4"_qs, fixtureBytes(u"v6.qz4"_qs)));
    ASSERT_EQ(o.result, DataFileOpenResult::Opened);
    EXPECT_EQ(o.state->company.MinutesWorked, 120);
    EXPECT_EQ(o.state->run.NeedsSaveAs, 0);
    EXPECT_EQ(o.state->run.ResetMinutes, 0);
    EXPECT_TRUE(services.messages.shown.isEmpty()); // a help reference alone is announced only to a new student
    EXPECT_FALSE(o.recorded.calls.contains(u"showProblemInstructions"_qs));
}

TEST(DamagedFile, LeavesNoCompanyAndNoPath)
{
    struct Case {
        const char* what;
        std::function<QByteArray(QByteArray)> damage;
    };
    const auto replaceFirst = [](const char* from, const char* to) {
        return [=](QByteArray b) {
            const qsizetype at = b.indexOf(from);
            EXPECT_GE(at, 0) << from;
            return b.replace(at, qstrlen(from), to);
        };
    };
    const Case cases[] = {
        { "truncated in the accounts", [](QByteArray b) { return b.left(b.indexOf("\"4100  \"")); } },
        { "truncated in the trailer", [](QByteArray b) { return b.left(b.indexOf("\"prob12.htm\"")); } },
        { "truncated in the freight", [](QByteArray b) { return b.left(b.indexOf("15\r\n30\r\n") + 4); } },
        { "empty", [](QByteArray) { return QByteArray(); } },
        { "too many accounts", replaceFirst("\r\n8\r\n\"1100  \"", "\r\n121\r\n\"1100  \"") },
        { "a negative count", replaceFirst("\r\n8\r\n\"1100  \"", "\r\n-1\r\n\"1100  \"") },
        { "a document of 11 lines", replaceFirst("\"2/10, n/30\",1", "\"2/10, n/30\",11") },
        { "a journal of 21 columns",
            replaceFirst("\"Debit\"\r\n1\r\n1\r\n\"Col1\"", "\"Debit\"\r\n1\r\n21\r\n\"Col1\"") },
        { "an amount that is none", replaceFirst(",5125.5,", ",51x25.5,") },
        { "a count that is none", replaceFirst("\r\n8\r\n\"1100  \"", "\r\neight\r\n\"1100  \"") },
        { "too many outstanding checks", replaceFirst("\"5,300.00\"\r\n2\r\n", "\"5,300.00\"\r\n616\r\n") },
        { "too many journal checks", replaceFirst("\r\n2\r\n\"  C55", "\r\n617\r\n\"  C55") },
        { "a truth that is none", replaceFirst("#TRUE#\r\n1200", "maybe\r\n1200") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::FakeServices services;
        QTemporaryDir dir;
        Opening o;
        o.state->run.AppTitle = QStringLiteral("Corvana");
        const QByteArray good = bytesOf(o.state->company, o.state->run);
        o.open(writeFile(dir, u"bad.qz4"_qs, c.damage(good)));
        EXPECT_EQ(o.result, DataFileOpenResult::Damaged);
        EXPECT_EQ(services.messages.texts(), QStringList { DamagedText });
        ASSERT_FALSE(services.messages.shown.isEmpty());
        EXPECT_EQ(services.messages.shown[0].caption, u"Corvana"_qs);
        EXPECT_EQ(services.messages.shown[0].icon, MsgIcon::Warning);
        expectDropped(o);
    }
}

TEST(DamagedFile, AForeignOrUnknownVersionIsIncompatible)
{
    const char* versions[] = { "\"9.0\"", "\"0.9\"", "\"\"", "\r\n", "\x89PNG\r\n\x1A\n", "Hello, world" };
    for (const char* first : versions) {
        SCOPED_TRACE(first);
        fakes::FakeServices services;
        QTemporaryDir dir;
        Opening o;
        QByteArray bytes = fixtureBytes(u"v6.qz4"_qs);
        bytes.replace(0, bytes.indexOf("\r\n"), first);
        o.open(writeFile(dir, u"odd.qz4"_qs, bytes));
        EXPECT_EQ(o.result, DataFileOpenResult::Incompatible);
        EXPECT_EQ(services.messages.texts(), QStringList { u"Incompatible file format."_qs });
        expectDropped(o);
    }
}

TEST(DamagedFile, AFileFarTooLargeLeavesNothingASaveCouldWriteOverTheGoodFile)
{
    fakes::FakeServices services;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"huge.qz4"_qs);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(65) * 1024 * 1024)); // sparse: no disk is used
    }
    Opening o;
    o.open(path);
    EXPECT_EQ(o.result, DataFileOpenResult::Damaged);
    EXPECT_EQ(services.messages.texts(), QStringList { DamagedText });
    expectDropped(o);
}

// A file longer than the first piece read is refused from that piece when
// the reading stops inside it, and read whole otherwise: either way it ends
// as a reading of all its bytes ends.
TEST(DamagedFile, ALongFileEndsAsAReadingOfAllOfItEnds)
{
    const QByteArray good = fixtureBytes(u"v6.qz4"_qs);
    const qsizetype past = FirstPieceRead + 4096;
    const auto replaceFirst = [](QByteArray b, const char* from, const QByteArray& to) {
        const qsizetype at = b.indexOf(from);
        EXPECT_GE(at, 0) << from;
        return b.replace(at, qstrlen(from), to);
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        DataFileOpenResult result;
    };
    const QByteArray longTitle = "\"" + QByteArray(past, 'T') + "\"";
    const Case cases[] = {
        { "a picture", "\x89PNG\r\n\x1A\n" + QByteArray(past, '\0'), DataFileOpenResult::Incompatible },
        { "an unknown version", "\"9.0\"\r\n" + QByteArray(past, 'x'), DataFileOpenResult::Incompatible },
        { "one long line after the version", "\"8.0\",\"" + QByteArray(past, '7'), DataFileOpenResult::Damaged },
        { "a version line that never ends", QByteArray(past, '8'), DataFileOpenResult::Damaged },
        { "a run date past its bound", "\"8.0\"\r\n" + QByteArray(past, ' ') + "1", DataFileOpenResult::Damaged },
        { "a good file with a long tail", good + QByteArray(past, 'x') + "\r\n", DataFileOpenResult::Opened },
        // A text(n) item has no bound: it runs past the piece, and the rest decides.
        { "an account title past the piece", replaceFirst(good, "\"Cash                     \"", longTitle),
            DataFileOpenResult::Opened },
        { "the same, cut short after it", replaceFirst(good, "\"Cash                     \"", longTitle).chopped(40),
            DataFileOpenResult::Damaged },
        { "the same, with a count past its table behind it",
            replaceFirst(replaceFirst(good, "\"Cash                     \"", longTitle), "\" \",0,0,0\r\n0\r\n0\r\n",
                "\" \",0,0,0\r\n0\r\n126\r\n"),
            DataFileOpenResult::Damaged },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.bytes.size(), FirstPieceRead);
        QTemporaryDir dir;
        const QString path = writeFile(dir, u"long.qz4"_qs, c.bytes);
        QStringList messages;
        QByteArray company;
        {
            fakes::FakeServices services;
            Opening o;
            o.open(path);
            EXPECT_EQ(o.result, c.result);
            messages = services.messages.texts();
            company = bytesOf(o.state->company, o.state->run);
        }
        // The same bytes read whole by the reading OpenDataFile runs.
        fakes::FakeServices services;
        Opening whole;
        RecordedHost host;
        const DataFileOpenResult result = readDataFile(c.bytes, path, whole.state->company, whole.state->run, host);
        EXPECT_EQ(result, c.result);
        if (result == DataFileOpenResult::Opened) {
            EXPECT_EQ(company, bytesOf(whole.state->company, whole.state->run));
            EXPECT_EQ(messages, services.messages.texts());
        } else {
            EXPECT_EQ(messages.size(), 1);
        }
    }
}

TEST(UnreadableFile, ReportsWhyAndChangesNothing)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(u"pipe.qz4"_qs);
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0666), 0);
    // Links: one to the pipe, and two that point at each other.
    const QString toPipe = dir.filePath(u"to-pipe.qz4"_qs);
    const QString loopA = dir.filePath(u"loop-a.qz4"_qs);
    const QString loopB = dir.filePath(u"loop-b.qz4"_qs);
    ASSERT_TRUE(QFile::link(pipe, toPipe));
    ASSERT_TRUE(QFile::link(loopB, loopA));
    ASSERT_TRUE(QFile::link(loopA, loopB));
    // Whatever is not a regular file (a folder, a device, a pipe, a loop of
    // links) is not a data file: its text, never a wait on it, nothing dropped.
    const std::pair<QString, int> cases[] = {
        { dir.filePath(u"missing.qz4"_qs), ErrFileNotFound },
        { dir.filePath(u"no-folder/missing.qz4"_qs), ErrPathNotFound },
        { dir.path(), ErrInputPastEnd },
        { dir.path() + u"/"_qs, ErrInputPastEnd },
        { QStringLiteral("/dev/zero"), ErrInputPastEnd },
        { QStringLiteral("/dev/null"), ErrInputPastEnd },
        { pipe, ErrInputPastEnd },
        { toPipe, ErrInputPastEnd },
        { loopA, ErrInputPastEnd },
        { QString(), ErrBadFileNameOrNumber },
    };
    for (const auto& [path, number] : cases) {
        SCOPED_TRACE(path.toStdString());
        fakes::FakeServices services;
        Opening o;
        const QByteArray before = bytesOf(o.state->company, o.state->run);
        o.open(path);
        EXPECT_EQ(o.result, DataFileOpenResult::Unreadable);
        EXPECT_EQ(services.messages.texts(), QStringList { fileErrorMessage(number) });
        EXPECT_EQ(bytesOf(o.state->company, o.state->run), before);
        EXPECT_EQ(o.state->run.DataFilePath, u"/old/good.qz4"_qs);
        EXPECT_EQ(o.state->run.DataChanged, -1);
        EXPECT_EQ(o.path, path);
    }
}

TEST(InstructionPage, IsCopiedOnlyAsAPlainNameAndNeverOntoItself)
{
    QTemporaryDir dir, temp;
    writeFile(dir, u"prob8.htm"_qs, "<html>page</html>");
    struct Case {
        const char* page;
        bool tempIsDataFolder;
        bool failureShown;
        bool copied;
    };
    const Case cases[] = {
        { "prob8.htm", false, false, true }, { "../prob8.htm", false, true, false },
        { "prob8.exe", false, true, false }, { "absent.htm", false, true, false }, { "prob8.htm", true, false, false },
        { "x", false, false, false }, // a name of one character means none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        fakes::FakeServices services;
        QFile::remove(QDir(temp.path()).filePath(u"prob8.htm"_qs));
        QByteArray bytes = fixtureBytes(u"v6.qz4"_qs);
        bytes.replace("\"prob6.htm\"", QByteArray("\"") + c.page + "\"");
        const QString path = writeFile(dir, u"p6.qz4"_qs, bytes);
        Opening o;
        o.state->run.TempFolder = c.tempIsDataFolder ? dir.path() + u'/' : temp.path();
        o.open(path);
        ASSERT_EQ(o.result, DataFileOpenResult::Opened);
        const QString failure
            = u"Unable to copy html file: "_qs + QString::fromLatin1(c.page) + u" associated with "_qs + path;
        EXPECT_EQ(services.messages.texts().contains(failure), c.failureShown);
        EXPECT_EQ(QFile::exists(QDir(temp.path()).filePath(u"prob8.htm"_qs)), c.copied);
        EXPECT_EQ(o.recorded.calls.contains(u"showBrowserHint"_qs), c.copied);
        EXPECT_EQ(readFile(QDir(dir.path()).filePath(u"prob8.htm"_qs)), QByteArray("<html>page</html>"));
    }
}
