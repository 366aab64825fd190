// SaveDataFile: the extension rules, minutes worked, the remembered save
// path, the atomic replacement, and every failure reported with the old file
// left whole and the company still marked changed.
#include "tests/datafile/DataFileTestSupport.h"

#include "data/DataFileCodec.h"
#include "data/FileErrors.h"
#include "shell/DataFileCommands.h"
#include "tests/support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvana;
using namespace corvana::testing;

namespace
{

// Test fixture: a filled company whose run state looks like a file that is already open and
// changed. save() keeps the path as SaveDataFile leaves it, since SaveDataFile may add or replace
// the extension, and records whether it returned true.
struct Saving {
    std::unique_ptr<AppState> state = filledCompany();
    RecordedHost recorded;
    QString path;
    bool saved = false;

    Saving()
    {
        state->run.AppTitle = QStringLiteral("Corvana");
        // -1 marks the company as changed and still needing Save As; the failure tests expect both
        // to stay -1, and a good save sets both to 0.
        state->run.DataChanged = -1;
        state->run.NeedsSaveAs = -1;
        // Minutes are counted from this opening time. With MinutesWorked 30 and the clock at
        // 10:40:30, 10.5 minutes have passed and the file holds 40, so the part minute is not
        // counted.
        state->run.OpenedAt = QStringLiteral("2008-03-15 10:30:00");
        // The old path and label show what a failed save keeps: DataFilePath stays as it is, while
        // FileNameLabel is cleared.
        state->run.DataFilePath = QStringLiteral("/old/place.qz4");
        state->run.FileNameLabel = QStringLiteral("PLACE.QZ4");
    }
    // The path is passed as a modifiable variable; for example "work" becomes ".../work.qz4" and
    // "problem.QZ3" becomes ".../problem.qz4".
    void save(const QString& target)
    {
        path = target;
        saved = SaveDataFile(state->company, state->run, path, recorded);
    }
    // Reads the minutes back from the written file. It finds the line holding the quoted
    // instruction page name and reads the line just before it; -1 means the marker was missing or
    // stood first.
    Long minutesInFile() const
    {
        const QString text = decodeWindows1252(readFile(path));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        const qsizetype marker = lines.indexOf(QStringLiteral("\"%1\"").arg(state->company.InstructionPage));
        return marker > 0 ? lines[marker - 1].toInt() : -1;
    }
};

// Files may not grow past a few bytes while this lives (the process's file-size limit).
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored before the soft limit drops. A write past the limit then fails instead of
    // the signal ending the test process; the hard limit is kept from m_old.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // lift() may already have run (FreeingDisk calls it), and running it again from the destructor
    // only sets the same old values once more.
    ~FileSizeLimit() { lift(); }
    void lift()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

// Hidden and system entries are listed too, so any temporary or partial file a save leaves beside
// the target shows up in the comparison.
QStringList entriesOf(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(Save, WritesTheFileAndRemembersWhereTheStudentSaved)
{
    fakes::FakeServices services;
    QTemporaryDir dir;
    Saving s;
    // The leading and trailing blanks are trimmed in the company itself, and the file label is the
    // upper-cased file name.
    s.state->company.UserName = QStringLiteral("  Ann Student ");
    s.save(dir.filePath(u"work"_qs));
    ASSERT_TRUE(s.saved);
    EXPECT_EQ(s.path, dir.filePath(u"work.qz4"_qs));
    const RunState& run = s.state->run;
    EXPECT_EQ(run.DataFilePath, s.path);
    EXPECT_EQ(run.DataChanged, 0);
    EXPECT_EQ(run.NeedsSaveAs, 0);
    EXPECT_EQ(run.FileNameLabel, u"WORK.QZ4"_qs);
    EXPECT_EQ(s.state->company.SavedFilePath, s.path);
    EXPECT_EQ(s.state->company.UserName, u"Ann Student"_qs);
    EXPECT_TRUE(services.messages.shown.isEmpty());
    // busy and idle are dropped because the test fixes only the order of the other host calls.
    QStringList calls = s.recorded.calls;
    calls.removeAll(u"busy"_qs);
    calls.removeAll(u"idle"_qs);
    EXPECT_EQ(calls,
        (QStringList { u"closeProblemInstructions"_qs, u"updateMenus"_qs, u"enableSaveAs"_qs, u"setMainCaption"_qs }));
    EXPECT_EQ(entriesOf(dir), QStringList { u"work.qz4"_qs }); // nothing left beside it

    // What was saved opens to the same company.
    auto opened = makeAppState();
    QString path = s.path;
    ASSERT_EQ(OpenDataFile(opened->company, opened->run, path), DataFileOpenResult::Opened);
    expectSameCompany(s.state->company, opened->company);
}

// Fixes the clock so the minutes are exact: the save at 10:40:30 gives 30 + 10, and the save at
// 10:50:00 gives 30 + 20.
TEST(Save, CountsMinutesFromTheOpeningEachTime)
{
    fakes::FakeServices services;
    QTemporaryDir dir;
    Saving s;
    s.state->company.MinutesWorked = 30;
    services.clock.fixed = QDateTime(QDate(2008, 3, 15), QTime(10, 40, 30));
    s.save(dir.filePath(u"m.qz4"_qs));
    ASSERT_TRUE(s.saved);
    EXPECT_EQ(s.minutesInFile(), 40);
    services.clock.fixed = QDateTime(QDate(2008, 3, 15), QTime(10, 50, 0));
    s.save(dir.filePath(u"m.qz4"_qs));
    EXPECT_EQ(s.minutesInFile(), 50); // not the first save's minutes added again
    EXPECT_EQ(s.state->company.MinutesWorked, 30);

    // With no opening time, nothing is added to the stored 30 minutes, and the clock's current
    // time becomes the new opening time for later saves.
    s.state->run.OpenedAt.clear();
    s.save(dir.filePath(u"m.qz4"_qs));
    EXPECT_EQ(s.minutesInFile(), 30);
    EXPECT_EQ(s.state->run.OpenedAt, u"2008-03-15 10:50:00"_qs);
}

TEST(Save, AnUnnamedProblemKeepsTheLastSavePath)
{
    fakes::FakeServices services;
    QTemporaryDir dir;
    Saving s;
    // A user name of "?" leaves SavedFilePath untouched, while the upper-case extension is still
    // replaced by ".qz4".
    s.state->company.UserName = QStringLiteral("?");
    s.state->company.SavedFilePath = QStringLiteral("/home/ann/earlier.qz4");
    s.save(dir.filePath(u"problem.QZ3"_qs));
    ASSERT_TRUE(s.saved);
    EXPECT_EQ(s.path, dir.filePath(u"problem.qz4"_qs));
    EXPECT_EQ(s.state->company.SavedFilePath, u"/home/ann/earlier.qz4"_qs);
    // The "?" goes out encoded, so that opening the file asks for a name.
    EXPECT_TRUE(readFile(s.path).contains(",\"\xBF\","));
}

TEST(Save, ANameThatCannotBeStoredIsAskedForOnceBeforeAnythingIsWritten)
{
    // Cancelled: nothing is written and the company stays changed. Given: the
    // save goes on with the new name, and the next save asks nothing.
    for (const bool answered : { false, true }) {
        // Each pass gets fresh services and a fresh fixture, so messages and prompt counts start
        // empty; the name with an accented letter and a trailing blank triggers exactly one
        // prompt.
        SCOPED_TRACE(answered ? "answered" : "cancelled");
        fakes::FakeServices services;
        QTemporaryDir dir;
        Saving s;
        s.state->company.UserName = QStringLiteral("Jos\u00E9 ");
        s.state->company.MinutesWorked = 40;
        if (answered)
            s.recorded.nameAnswer = QStringLiteral("Jose");
        s.save(dir.filePath(u"n.qz4"_qs));
        EXPECT_EQ(s.recorded.prompts, 1);
        EXPECT_EQ(s.saved, answered);
        if (!answered) {
            EXPECT_EQ(services.messages.texts(),
                QStringList { u"File was not saved because a user name was not provided."_qs });
            EXPECT_TRUE(entriesOf(dir).isEmpty());
            EXPECT_EQ(s.state->run.DataChanged, -1);
            EXPECT_EQ(s.state->run.DataFilePath, u"/old/place.qz4"_qs);
            continue;
        }
        EXPECT_TRUE(services.messages.shown.isEmpty());
        EXPECT_EQ(s.state->company.UserName, u"Jose"_qs);
        EXPECT_EQ(s.state->run.StudentNameLabel, u"Jose"_qs);
        EXPECT_EQ(s.minutesInFile(), 40); // the prompt did not restart the minutes
        ReadBack back = readBytes(readFile(s.path));
        ASSERT_EQ(back.result, DataFileOpenResult::Opened);
        EXPECT_EQ(back.state->company.UserName, u"Jose"_qs);
        // The stored name is now accepted, so saving again to the same path asks nothing and the
        // prompt count stays at 1.
        s.save(s.path);
        EXPECT_EQ(s.recorded.prompts, 1);
        EXPECT_TRUE(s.saved);
    }
}

// Without a RecordedHost, the name is asked through the input service. The queued answers are the
// same unstorable name (rejected for its characters), blanks (rejected as missing) and "Zoe"
// (accepted), giving three prompts and two messages.
TEST(Save, WithoutTheDialogThePlainPromptKeepsTheDialogsRules)
{
    fakes::FakeServices services;
    QTemporaryDir dir;
    auto state = filledCompany();
    state->company.UserName = QStringLiteral("Zo\u00EB");
    for (const char16_t* typed : { u"Zo\u00EB", u"   ", u"Zoe" })
        services.input.answers.enqueue(QString::fromUtf16(typed));
    QString path = dir.filePath(u"z.qz4"_qs);
    EXPECT_TRUE(SaveDataFile(state->company, state->run, path));
    EXPECT_EQ(services.input.prompts.size(), 3);
    EXPECT_EQ(services.messages.texts(),
        (QStringList { u"A user name may hold only letters, digits, blanks and the punctuation marks of an ordinary "
                       "keyboard.  Please type it again without other characters."_qs,
            u"A user name is required."_qs }));
    EXPECT_EQ(state->company.UserName, u"Zoe"_qs);
}

TEST(SaveFailure, EachFailingOperationGivesItsMessageAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString blocker = writeFile(dir, u"plain-file"_qs, "not a folder");
    const QString protectedFile = writeFile(dir, u"protected.qz4"_qs, "OLD CONTENT");
    QFile::setPermissions(protectedFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QString pipe = dir.filePath(u"pipe.qz4"_qs);
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0666), 0);
    QDir(dir.path()).mkdir(u"folder.qz4"_qs);

    // Each target pairs with its expected error number: a missing folder, a plain file used as a
    // folder, a read-only file, a FIFO, a directory and a 300-character file name.
    const std::pair<QString, int> cases[] = {
        { dir.filePath(u"no-such-folder/a.qz4"_qs), ErrPathNotFound },
        { blocker + u"/a.qz4"_qs, ErrPathNotFound },
        { protectedFile, ErrPathFileAccess },
        { pipe, ErrPathFileAccess },
        { dir.filePath(u"folder.qz4"_qs), ErrPathFileAccess },
        { dir.filePath(QString(300, u'x') + u".qz4"_qs), ErrBadFileNameOrNumber },
    };
    for (const auto& [target, number] : cases) {
        SCOPED_TRACE(target.toStdString());
        // Fresh services and a fresh fixture per case make the single expected message and the
        // unchanged -1 marks belong to that case alone.
        fakes::FakeServices services;
        Saving s;
        s.save(target);
        EXPECT_FALSE(s.saved);
        EXPECT_EQ(services.messages.texts(), QStringList { fileErrorMessage(number) });
        EXPECT_EQ(services.messages.shown[0].caption, u"Corvana"_qs);
        EXPECT_EQ(s.state->run.DataChanged, -1);
        EXPECT_EQ(s.state->run.NeedsSaveAs, -1);
        EXPECT_EQ(s.state->run.DataFilePath, u"/old/place.qz4"_qs);
        EXPECT_EQ(s.state->run.FileNameLabel, QString()); // the caption no longer names a file
        EXPECT_TRUE(s.recorded.calls.contains(u"setMainCaption"_qs));
    }
    // After every case, the protected file still holds its old bytes, the FIFO is still not a
    // regular file and the folder lists only the four entries made at the start.
    EXPECT_EQ(readFile(protectedFile), QByteArray("OLD CONTENT"));
    EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    EXPECT_EQ(entriesOf(dir), (QStringList { u"folder.qz4"_qs, u"pipe.qz4"_qs, u"plain-file"_qs, u"protected.qz4"_qs }))
        << entriesOf(dir).join(u',').toStdString(); // no half-written file left anywhere
}

TEST(SaveFailure, AReadOnlyFolderIsAnAccessError)
{
    // Permission bits do not stop the superuser, so a read-only folder would not fail there.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    fakes::FakeServices services;
    QTemporaryDir dir;
    const QString locked = dir.filePath(u"locked"_qs);
    QDir(dir.path()).mkdir(u"locked"_qs);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Saving s;
    s.save(locked + u"/a.qz4"_qs);
    // Write permission is given back so QTemporaryDir can delete the folder's contents afterwards.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(services.messages.texts(), QStringList { fileErrorMessage(ErrPathFileAccess) });
}

TEST(SaveFailure, AFullDiskOffersRetryAsOftenAsTheUserWantsAndKeepsTheOldFile)
{
    fakes::FakeServices services;
    // 512 bytes is less than the written company, so every attempt fails. The answers Retry,
    // Retry, Cancel give three attempts and three messages, each with Retry and Cancel buttons.
    for (MsgAnswer answer : { MsgAnswer::Retry, MsgAnswer::Retry, MsgAnswer::Cancel })
        services.messages.answers.enqueue(answer);
    QTemporaryDir dir;
    const QString target = writeFile(dir, u"full.qz4"_qs, "OLD CONTENT");
    Saving s;
    {
        FileSizeLimit limit(512);
        s.save(target);
    }
    EXPECT_FALSE(s.saved);
    EXPECT_EQ(services.messages.texts(), QStringList(3, fileErrorMessage(ErrDiskFull)));
    EXPECT_EQ(services.messages.shown[0].buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(readFile(target), QByteArray("OLD CONTENT"));
    EXPECT_EQ(entriesOf(dir), QStringList { u"full.qz4"_qs });
    EXPECT_EQ(s.state->run.DataChanged, -1);
}

namespace
{
// Frees the disk when its box is shown, then answers Retry.
class FreeingDisk : public MessageService
{
public:
    // Must be set before the save runs; show() lifts the limit on the first message box and
    // answers Retry, so the second attempt succeeds.
    FileSizeLimit* limit = nullptr;
    QStringList texts;
    MsgAnswer show(const QString&, const QString& text, MsgIcon, MsgButtons) override
    {
        texts.append(text);
        limit->lift();
        return MsgAnswer::Retry;
    }
};
} // namespace

TEST(SaveFailure, ARetryThatSucceedsSavesAndNamesTheFileAgain)
{
    fakes::FakeServices services;
    QTemporaryDir dir;
    const QString target = writeFile(dir, u"retry.qz4"_qs, "OLD CONTENT");
    Saving s;
    FreeingDisk freeing;
    // Copies the installed services and swaps in only the message service, so every other fake
    // stays as FakeServices set it up.
    Services withFreeing = installedServices();
    withFreeing.messages = &freeing;
    installServices(withFreeing);
    {
        FileSizeLimit limit(512);
        freeing.limit = &limit;
        s.save(target);
    }
    EXPECT_TRUE(s.saved);
    EXPECT_EQ(freeing.texts, QStringList { fileErrorMessage(ErrDiskFull) });
    // The successful retry restores the upper-cased file label and clears the changed mark; the
    // target then holds what a fresh write of the company gives.
    EXPECT_EQ(s.state->run.FileNameLabel, u"RETRY.QZ4"_qs);
    EXPECT_EQ(s.state->run.DataChanged, 0);
    EXPECT_EQ(readFile(target), bytesOf(s.state->company, s.state->run));
}

// SaveDataFile copies the problem's page from TempFolder into the folder of the saved file.
TEST(Save, CarriesTheInstructionPageBesideTheFile)
{
    fakes::FakeServices services;
    QTemporaryDir dir, temp;
    writeFile(temp, u"prob12.htm"_qs, "<html>12</html>");
    Saving s;
    s.state->run.TempFolder = temp.path() + u'/';
    s.save(dir.filePath(u"p.qz4"_qs));
    ASSERT_TRUE(s.saved);
    EXPECT_EQ(readFile(dir.filePath(u"prob12.htm"_qs)), QByteArray("<html>12</html>"));

    // Saving into the temporary folder itself leaves the page alone.
    s.save(temp.filePath(u"p.qz4"_qs));
    ASSERT_TRUE(s.saved);
    EXPECT_EQ(readFile(temp.filePath(u"prob12.htm"_qs)), QByteArray("<html>12</html>"));

    // A page name with folder parts is never followed.
    s.state->company.InstructionPage = QStringLiteral("../escape.htm");
    writeFile(temp, u"escape.htm"_qs, "x");
    QTemporaryDir other;
    QDir(other.path()).mkdir(u"sub"_qs);
    s.save(other.filePath(u"sub/p.qz4"_qs));
    ASSERT_TRUE(s.saved);
    EXPECT_FALSE(QFile::exists(other.filePath(u"escape.htm"_qs)));
}
