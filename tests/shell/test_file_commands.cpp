// The File commands and the save-first prompt, with a fake main window.
#include "shell/FileCommands.h"

#include "data/Defaults.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/FakeServices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <functional>

using namespace corvana;

namespace
{

// The exact texts the fake message service must record, compared in order against what each
// command showed.
const QString SaveFirst = QStringLiteral("Save current file first?");
const QString UseSaveAs = QStringLiteral("Use the Save As menu item to save your data file.");
const QString NotNamed
    = QStringLiteral("The current file has not been named.  Use the Save As command to save your file.");

// The main window as the commands see it, recording what they asked of it.
class FakeHost : public FileCommandHost
{
public:
    // The host keeps a reference to the fixture's AppState, so its callbacks change the same state
    // the commands read; the state must outlive the host.
    explicit FakeHost(AppState& state)
        : m_state(state)
    {
    }

    // Every recorded call goes here in call order, so tests can check sequences such as closing
    // windows before opening a file.
    QStringList log; // every call in order
    QStringList shown;
    QStringList closed;
    int closeAll = 0;
    int prompts = 0;
    std::optional<QString> nameAnswer; // nothing: the user cancels
    QStringList saves;
    QStringList opens;
    // When set, saveDataFile still records the path but leaves DataChanged, NeedsSaveAs and
    // DataFilePath as they were, which is how a failed save appears to the commands.
    bool saveFails = false;
    bool ended = false;
    QString folderMadeCurrent;

    void closeAllWindows() override
    {
        ++closeAll;
        log.append(QStringLiteral("closeAll"));
    }
    // An answer sets the user name and clears ReportCode; with no answer the state is left alone,
    // so ReportCode keeps whatever the commands last wrote.
    void userNamePrompt() override
    {
        ++prompts;
        log.append(QStringLiteral("prompt"));
        if (nameAnswer) {
            m_state.company.UserName = *nameAnswer;
            m_state.run.ReportCode = 0;
        }
    }
    void showWindow(const QString& name) override
    {
        shown.append(name);
        log.append(QStringLiteral("show ") + name);
    }
    void closeWindow(const QString& name) override
    {
        closed.append(name);
        log.append(QStringLiteral("close ") + name);
    }
    void menusChanged() override { }
    void setWaitCursor(bool) override { }
    // Mimics a successful load: the path becomes current, the company counts as loaded (-1, the
    // true value these flags use) and nothing is marked changed.
    void openDataFile(QString& path) override
    {
        opens.append(path);
        log.append(QStringLiteral("open ") + path);
        m_state.run.DataFilePath = path;
        m_state.run.CompanyLoaded = -1;
        m_state.run.DataChanged = 0;
    }
    // A successful save clears both the changed and the needs-Save-As flags and adopts the written
    // path.
    void saveDataFile(QString& path) override
    {
        saves.append(path);
        log.append(QStringLiteral("save ") + path);
        if (saveFails)
            return;
        m_state.run.DataChanged = 0;
        m_state.run.NeedsSaveAs = 0;
        m_state.run.DataFilePath = path;
    }
    void endProgram() override
    {
        ended = true;
        log.append(QStringLiteral("end"));
    }
    // The override returns a fixed path; the temporary-folder test calls the base class version
    // explicitly to reach the real one.
    QString tempFolder() const override { return QStringLiteral("/tmp/corvana-test/"); }
    // Only records the folder; an empty value afterwards shows setCurrentFolder was never called.
    void setCurrentFolder(const QString& folder) override { folderMadeCurrent = folder; }

private:
    AppState& m_state;
};

// Members are built in declaration order, so state, menus and dialog exist before host and
// commands take references to them.
class FileCommandsTest : public ::testing::Test
{
protected:
    fakes::FakeServices services;
    std::unique_ptr<AppState> state = makeAppState();
    MenuState menus = designMenuState();
    CommonDialogMemory dialog;
    FakeHost host { *state };
    FileCommands commands { *state, menus, dialog, host };

    // AppTitle is checked as the prompt caption, ProgramFolder is where Open's redirect leads, and
    // starting InitDir there keeps Open from showing its hint by default.
    void SetUp() override
    {
        RunState& run = state->run;
        run.AppTitle = QStringLiteral("Corvana Accounting");
        run.ProgramFolder = QStringLiteral("/opt/corvana");
        dialog.InitDir = run.ProgramFolder;
    }

    // A named company opened from a file and changed since.
    void changedNamedCompany()
    {
        // DataChanged -1 makes the save-first prompt appear, NeedsSaveAs 0 lets plain Save run,
        // and three accounts let tests see whether the company was dropped.
        RunState& run = state->run;
        run.CompanyLoaded = -1;
        run.NeedsSaveAs = 0;
        run.DataChanged = -1;
        run.DataFilePath = QStringLiteral("/home/ann/p1.qz4");
        dialog.FileName = run.DataFilePath;
        state->company.UserName = QStringLiteral("Ann");
        state->company.Accounts.setCount(3);
    }

    // Answers are queued in order; each message box shown takes the next one.
    void answer(std::initializer_list<MsgAnswer> answers)
    {
        for (MsgAnswer a : answers)
            services.messages.answers.enqueue(a);
    }
};

} // namespace

// For example, "yes, no file name": Yes with an empty dialog file name saves nothing, adds the
// NotNamed warning and sets ReportCode -1, while "yes, only Save As" returns style SaveAsNeeded
// with ReportCode 0 and shows one message.
TEST_F(FileCommandsTest, SaveFirstAnswers)
{
    struct Case {
        const char* name;
        MsgAnswer answer;
        int needsSaveAs;
        QString fileName;
        bool saveFails;
        int reportCode;
        int style;
        QStringList saves;
        QStringList messages;
    };
    const QString file = QStringLiteral("/home/ann/p1.qz4");
    const QList<Case> cases = {
        { "yes, saved to the dialog's file", MsgAnswer::Yes, 0, file, false, 0, SaveFirstStyle, { file },
            { SaveFirst } },
        { "yes, only Save As may save", MsgAnswer::Yes, -1, file, false, 0, SaveAsNeeded, {}, { SaveFirst } },
        { "yes, no file name", MsgAnswer::Yes, 0, QString(), false, -1, SaveFirstStyle, {}, { SaveFirst, NotNamed } },
        { "yes, the save fails: stop", MsgAnswer::Yes, 0, file, true, -1, SaveFirstStyle, { file }, { SaveFirst } },
        { "no", MsgAnswer::No, 0, file, false, 0, SaveFirstStyle, {}, { SaveFirst } },
        { "cancel", MsgAnswer::Cancel, 0, file, false, -1, SaveFirstStyle, {}, { SaveFirst } },
    };
    // The fixture persists across iterations, so each case resets the recorded messages, saves and
    // flags it depends on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.shown.clear();
        host.saves.clear();
        state->run.DataChanged = -1;
        state->run.NeedsSaveAs = c.needsSaveAs;
        // No case expects 99, so every passing case proves QuerySaveFirst wrote ReportCode itself.
        state->run.ReportCode = 99;
        dialog.FileName = c.fileName;
        host.saveFails = c.saveFails;
        answer({ c.answer });
        // style is passed in as SaveFirstStyle and read back; only the Save As case changes it.
        int style = SaveFirstStyle;
        commands.QuerySaveFirst(style);
        EXPECT_EQ(state->run.ReportCode, c.reportCode);
        EXPECT_EQ(style, c.style);
        EXPECT_EQ(host.saves, c.saves);
        EXPECT_EQ(services.messages.texts(), c.messages);
        ASSERT_FALSE(services.messages.shown.isEmpty());
        const fakes::ShownMessage& question = services.messages.shown.first();
        EXPECT_EQ(question.caption, QStringLiteral("Corvana Accounting"));
        EXPECT_EQ(question.icon, MsgIcon::Question);
        EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
        // A second message, shown only in the no-name case, must carry the warning icon.
        if (c.messages.size() > 1) {
            EXPECT_EQ(services.messages.shown[1].icon, MsgIcon::Warning);
        }
    }
}

// Each command that discards the company must stop entirely on Cancel, or on Yes while only Save
// As may save; then no window closes, no file dialog opens and the company, flags and path stay as
// they were.
TEST_F(FileCommandsTest, CommandsThatDropTheCompanyStopAtTheSaveFirstPrompt)
{
    struct Command {
        const char* name;
        std::function<void(FileCommands&)> run;
    };
    const QList<Command> droppers = {
        { "New", [](FileCommands& c) { c.New(); } },
        { "Open", [](FileCommands& c) { c.Open(); } },
        { "Close", [](FileCommands& c) { c.Close(); } },
        { "Exit", [](FileCommands& c) { c.Exit(); } },
    };
    for (const Command& command : droppers) {
        for (const bool cancel : { false, true }) {
            SCOPED_TRACE(std::string(command.name) + (cancel ? " cancel" : " yes, needs Save As"));
            changedNamedCompany();
            state->run.NeedsSaveAs = cancel ? 0 : -1;
            services.messages.shown.clear();
            host.log.clear();
            host.closeAll = 0;
            answer({ cancel ? MsgAnswer::Cancel : MsgAnswer::Yes });
            command.run(commands);
            QStringList expected { SaveFirst };
            // Unlike QuerySaveFirst alone, the full commands add the Save As instruction when Yes
            // meets a company that needs Save As.
            if (!cancel)
                expected.append(UseSaveAs);
            EXPECT_EQ(services.messages.texts(), expected);
            EXPECT_EQ(host.closeAll, 0);
            // prompts is never reset in the loop, so zero here means no command in any iteration
            // asked for a user name.
            EXPECT_EQ(host.prompts, 0);
            EXPECT_FALSE(host.ended);
            EXPECT_TRUE(services.files.requests.isEmpty());
            EXPECT_EQ(state->run.DataChanged, -1);
            EXPECT_EQ(state->company.AccountCount(), 3);
            EXPECT_EQ(state->run.DataFilePath, QStringLiteral("/home/ann/p1.qz4"));
        }
    }
}

// Answering No drops the changes; the name is kept exactly as typed, surrounding spaces included,
// and copied to StudentNameLabel.
TEST_F(FileCommandsTest, NewAsksTheNameAndStartsAnEmptyCompany)
{
    changedNamedCompany();
    answer({ MsgAnswer::No });
    host.nameAnswer = QStringLiteral(" Bea ");
    commands.New();
    const RunState& run = state->run;
    EXPECT_EQ(host.prompts, 1);
    EXPECT_EQ(host.closeAll, 1);
    EXPECT_EQ(state->company.UserName, QStringLiteral(" Bea "));
    EXPECT_EQ(run.StudentNameLabel, QStringLiteral(" Bea "));
    EXPECT_EQ(run.CompanyLoaded, -1);
    EXPECT_EQ(run.NeedsSaveAs, -1);
    EXPECT_EQ(run.DataChanged, 0);
    EXPECT_FALSE(run.OpenedAt.isEmpty());
    EXPECT_EQ(state->company.AccountCount(), 0);
    EXPECT_TRUE(dialog.FileName.isEmpty());
    // New keeps the file path (Close stays possible) and allows only Save As.
    EXPECT_EQ(run.DataFilePath, QStringLiteral("/home/ann/p1.qz4"));
    EXPECT_TRUE(menus.isEnabled(QStringLiteral("itmSaveAs")));
    EXPECT_TRUE(menus.isEnabled(QStringLiteral("ToolBarSaveAs")));
    EXPECT_TRUE(menus.isEnabled(QStringLiteral("itmAccounts")));
    EXPECT_TRUE(menus.isEnabled(QStringLiteral("itmSystemSetup")));
    EXPECT_FALSE(menus.isEnabled(QStringLiteral("itmSave")));
    EXPECT_TRUE(menus.isEnabled(QStringLiteral("itmClose")));
    EXPECT_TRUE(host.saves.isEmpty()); // No: the changes are dropped
}

// With DataChanged 0 there is no save-first prompt, so the only dialog is the name prompt;
// cancelling it leaves windows open and state and menus unchanged, showing New asks for the name
// before closing anything.
TEST_F(FileCommandsTest, NewCancelledInTheNameDialogChangesNothing)
{
    changedNamedCompany();
    state->run.DataChanged = 0;
    host.nameAnswer.reset();
    const MenuState before = menus;
    commands.New();
    EXPECT_EQ(host.prompts, 1);
    EXPECT_EQ(host.closeAll, 0);
    EXPECT_EQ(state->company.UserName, QStringLiteral("Ann"));
    EXPECT_EQ(state->company.AccountCount(), 3);
    EXPECT_EQ(state->run.NeedsSaveAs, 0);
    EXPECT_EQ(dialog.FileName, QStringLiteral("/home/ann/p1.qz4"));
    EXPECT_TRUE(menus == before);
}

// A start folder other than the program folder shows the hint window for the time the dialog is
// open; with no queued answer the dialog counts as cancelled, so nothing is opened.
TEST_F(FileCommandsTest, OpenShowsTheHintOutsideTheProgramFolderAndCancelCloses)
{
    dialog.InitDir = QStringLiteral("/home/ann");
    commands.Open(); // the dialog is cancelled (no scripted answer)
    EXPECT_EQ(host.shown, QStringList { FileCommands::HintWindow });
    EXPECT_EQ(host.closed, QStringList { FileCommands::HintWindow });
    EXPECT_TRUE(host.opens.isEmpty());
    // Open copies the host's temporary folder into the run state even when the dialog is
    // cancelled.
    EXPECT_EQ(state->run.TempFolder, QStringLiteral("/tmp/corvana-test/"));
    ASSERT_EQ(services.files.requests.size(), 1);
    const FileDialogRequest& r = services.files.requests.first();
    EXPECT_EQ(r.caption, QStringLiteral("Open"));
    EXPECT_EQ(r.initialFolder, QStringLiteral("/home/ann"));
    EXPECT_FALSE(r.mustExist);
}

// The comparison with the program folder ignores the surrounding spaces, so no hint appears.
TEST_F(FileCommandsTest, OpenInTheProgramFolderShowsNoHint)
{
    dialog.InitDir = QStringLiteral(" /opt/corvana ");
    commands.Open();
    EXPECT_TRUE(host.shown.isEmpty());
}

// Choosing a name whose last part is "home" in any letter case reopens the dialog at the program
// folder with no proposed file and makes that folder current; the second choice is then opened and
// remembered.
TEST_F(FileCommandsTest, OpenHomeGoesBackToTheProgramFolder)
{
    dialog.InitDir = QStringLiteral("/home/ann/course");
    dialog.FileName = QStringLiteral("/home/ann/course/p1.qz4");
    services.files.answers.enqueue(QStringLiteral("/home/ann/course/HoMe"));
    services.files.answers.enqueue(QStringLiteral("/opt/corvana/p2.qz4"));
    commands.Open();
    ASSERT_EQ(services.files.requests.size(), 2);
    EXPECT_EQ(services.files.requests[0].initialFolder, QStringLiteral("/home/ann/course"));
    EXPECT_EQ(services.files.requests[0].fileName, QStringLiteral("/home/ann/course/p1.qz4"));
    EXPECT_EQ(services.files.requests[1].initialFolder, QStringLiteral("/opt/corvana"));
    EXPECT_TRUE(services.files.requests[1].fileName.isEmpty());
    EXPECT_EQ(host.folderMadeCurrent, QStringLiteral("/opt/corvana"));
    EXPECT_EQ(host.opens, QStringList { QStringLiteral("/opt/corvana/p2.qz4") });
    EXPECT_EQ(dialog.InitDir, QStringLiteral("/opt/corvana"));
    // The next Open proposes the file just opened.
    EXPECT_EQ(dialog.FileName, QStringLiteral("/opt/corvana/p2.qz4"));
}

// A chosen name whose last part starts with a double quote is redirected the same way; here the
// second dialog has no answer, so nothing opens.
TEST_F(FileCommandsTest, OpenANameBeginningWithAQuoteGoesBackToTheProgramFolder)
{
    dialog.InitDir = QStringLiteral("/home/ann/course");
    services.files.answers.enqueue(QStringLiteral("/home/ann/course/\"p1.qz4"));
    commands.Open(); // the second dialog is cancelled
    ASSERT_EQ(services.files.requests.size(), 2);
    EXPECT_EQ(services.files.requests[1].initialFolder, QStringLiteral("/opt/corvana"));
    EXPECT_TRUE(services.files.requests[1].fileName.isEmpty());
    EXPECT_EQ(host.folderMadeCurrent, QStringLiteral("/opt/corvana"));
    EXPECT_TRUE(host.opens.isEmpty());
}

// "home" as part of a longer folder or file name triggers no redirect; InitDir becomes the chosen
// file's folder, matching the left-of-last-slash rule checked below.
TEST_F(FileCommandsTest, OpenPathsUnderHomeOpenNormally)
{
    for (const QString& path : { QStringLiteral("/home/ann/homework/p1.qz4"), QStringLiteral("/home/home.qz4") }) {
        SCOPED_TRACE(path.toStdString());
        host.opens.clear();
        services.files.answers.enqueue(path);
        commands.Open();
        EXPECT_EQ(host.opens, QStringList { path });
        EXPECT_EQ(dialog.InitDir, path.left(path.lastIndexOf(u'/')));
    }
    EXPECT_TRUE(host.folderMadeCurrent.isEmpty());
}

// The log holds closeAll before the open call, and nothing else.
TEST_F(FileCommandsTest, OpenClosesTheWorkWindowsBeforeTheDialog)
{
    services.files.answers.enqueue(QStringLiteral("/opt/corvana/p2.qz4"));
    commands.Open();
    EXPECT_EQ(host.log, (QStringList { "closeAll", "open /opt/corvana/p2.qz4" }));
}

// Answering No discards the company: loaded and changed flags cleared, only Save As allowed, path
// and label emptied, accounts gone, while the user name and the dialog's remembered file stay.
TEST_F(FileCommandsTest, CloseDropsTheCompanyAndTheFile)
{
    changedNamedCompany();
    state->run.StudentNameLabel = QStringLiteral("Ann");
    answer({ MsgAnswer::No });
    commands.Close();
    const RunState& run = state->run;
    EXPECT_EQ(run.CompanyLoaded, 0);
    EXPECT_EQ(run.DataChanged, 0);
    EXPECT_EQ(run.NeedsSaveAs, -1);
    EXPECT_TRUE(run.DataFilePath.isEmpty());
    EXPECT_TRUE(run.StudentNameLabel.isEmpty());
    EXPECT_EQ(state->company.AccountCount(), 0);
    EXPECT_EQ(state->company.UserName, QStringLiteral("Ann")); // the name belongs to the problem
    EXPECT_EQ(dialog.FileName, QStringLiteral("/home/ann/p1.qz4"));
    EXPECT_EQ(host.closeAll, 1);
    for (const char* off :
        { "itmAccounts", "itmSystemSetup", "ToolBarCustom", "ToolBarAccounts", "itmClose", "itmSave" })
        EXPECT_FALSE(menus.isEnabled(QString::fromLatin1(off))) << off;
}

// Save writes to the dialog's remembered file, not DataFilePath; with no file name it does nothing
// and shows no message, and the path is taken as given, without adding an extension.
TEST_F(FileCommandsTest, SaveWritesToTheRememberedFileOrDoesNothing)
{
    commands.Save();
    EXPECT_TRUE(host.saves.isEmpty());
    dialog.FileName = QStringLiteral("/home/ann/p1.qz");
    commands.Save();
    EXPECT_EQ(host.saves, QStringList { QStringLiteral("/home/ann/p1.qz") });
    EXPECT_TRUE(services.messages.shown.isEmpty());
}

// Save As closes the instructions window before writing and shows it again afterwards; the chosen
// path is used unchanged and its folder becomes the next start folder.
TEST_F(FileCommandsTest, SaveAsWritesTheChosenFileAndBringsTheInstructionsBack)
{
    state->company.ProblemText = QString(70, u'x');
    dialog.InitDir = QStringLiteral("/home/ann");
    services.files.answers.enqueue(QStringLiteral("/home/ann/work/p1"));
    commands.SaveAs();
    EXPECT_EQ(host.log, (QStringList { "close frmQcard", "save /home/ann/work/p1", "show frmQcard" }));
    EXPECT_EQ(dialog.InitDir, QStringLiteral("/home/ann/work"));
    EXPECT_EQ(dialog.FileName, QStringLiteral("/home/ann/work/p1"));
    ASSERT_EQ(services.files.requests.size(), 1);
    EXPECT_EQ(services.files.requests.first().caption, QStringLiteral("Save As"));
    EXPECT_TRUE(services.files.requests.first().confirmOverwrite);
    EXPECT_EQ(services.files.requests.first().initialFolder, QStringLiteral("/home/ann"));

    // Cancelled: nothing written, the instructions come back all the same.
    host.log.clear();
    commands.SaveAs();
    EXPECT_EQ(host.log, (QStringList { "close frmQcard", "show frmQcard" }));
}

// After No, DataChanged is cleared, so the later ShutDown finds nothing to save and the total
// stays at one message.
TEST_F(FileCommandsTest, ExitAfterNoEndsWithoutASecondPrompt)
{
    changedNamedCompany();
    answer({ MsgAnswer::No });
    commands.Exit();
    EXPECT_TRUE(host.ended);
    EXPECT_EQ(state->run.DataChanged, 0);
    EXPECT_EQ(host.closeAll, 1);
    EXPECT_TRUE(commands.ShutDown()); // the closing then asks nothing
    EXPECT_EQ(services.messages.shown.size(), 1);
}

// ShutDown returns true only after No, a successful save or a successful Save As; the print window
// is closed and its menu item disabled in every case, even when shutdown is refused.
TEST_F(FileCommandsTest, ShutDownEndsOnlyWhenSavedOrDropped)
{
    struct Case {
        const char* name;
        MsgAnswer answer;
        int needsSaveAs;
        QString saveAsChoice; // empty: the Save As dialog is cancelled
        bool saveFails;
        bool ends;
    };
    const QList<Case> cases = {
        { "cancel", MsgAnswer::Cancel, 0, {}, false, false },
        { "no", MsgAnswer::No, 0, {}, false, true },
        { "yes, saved", MsgAnswer::Yes, 0, {}, false, true },
        { "yes, the save fails", MsgAnswer::Yes, 0, {}, true, false },
        { "yes, Save As cancelled", MsgAnswer::Yes, -1, {}, false, false },
        { "yes, Save As fails", MsgAnswer::Yes, -1, QStringLiteral("/home/ann/p1.qz4"), true, false },
        { "yes, Save As written", MsgAnswer::Yes, -1, QStringLiteral("/home/ann/p1.qz4"), false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changedNamedCompany();
        state->run.NeedsSaveAs = c.needsSaveAs;
        host.saveFails = c.saveFails;
        host.closeAll = 0;
        host.closed.clear();
        // Clears file answers queued earlier; an empty choice leaves the queue empty, so the Save
        // As dialog counts as cancelled.
        services.files.answers.clear();
        if (!c.saveAsChoice.isEmpty())
            services.files.answers.enqueue(c.saveAsChoice);
        answer({ c.answer });
        EXPECT_EQ(commands.ShutDown(), c.ends);
        EXPECT_EQ(host.closeAll, c.ends ? 1 : 0);
        EXPECT_TRUE(host.closed.contains(QStringLiteral("frmPrint")));
        EXPECT_FALSE(menus.isEnabled(QStringLiteral("itmPrint")));
    }
}

// The result is everything before the last slash; no slash gives an empty string, and so does a
// slash at the very start, rather than "/".
TEST(FolderOfPath, UpToTheLastSeparator)
{
    EXPECT_EQ(folderOfPath(QStringLiteral("/home/ann/p1.qz4")), QStringLiteral("/home/ann"));
    EXPECT_EQ(folderOfPath(QStringLiteral("p1.qz4")), QString());
    EXPECT_EQ(folderOfPath(QStringLiteral("/p1.qz4")), QString());
}

// Calls the base implementation, bypassing FakeHost's fixed path, to check the real folder: an
// existing directory, not the system temp folder itself, closed to group and others, and the same
// on every call.
TEST_F(FileCommandsTest, TheTemporaryFolderIsPrivateToTheRun)
{
    const QString folder = host.FileCommandHost::tempFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.endsWith(u'/'));
    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    EXPECT_NE(QDir(folder).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
    // Only the owner may read, write or enter it.
    EXPECT_EQ(info.permissions()
            & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                | QFile::ExeOther),
        QFileDevice::Permissions());
    // One folder for the whole run.
    EXPECT_EQ(host.FileCommandHost::tempFolder(), folder);
}
