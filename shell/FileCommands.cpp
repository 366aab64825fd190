// New, Open, Close, Save, Save As, Exit and the save-first prompt.
#include "shell/FileCommands.h"

#include "core/Names.h"
#include "core/Services.h"
#include "data/Defaults.h"
#include "data/FixedText.h"
#include "data/SpecialJournals.h"
#include "shell/DataFileCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace corvana
{

namespace
{

namespace ctl = controls::MainForm;

const QString SaveFirstQuestion = QStringLiteral("Save current file first?");
const QString UseSaveAs = QStringLiteral("Use the Save As menu item to save your data file.");
const QString NotNamed
    = QStringLiteral("The current file has not been named.  Use the Save As command to save your file.");

const QStringList OpenFilters { QStringLiteral("QZ Files (*.QZ4 *.QZ3 *.#QZ *.QZ *.PX8 *.qz4 *.qz3 *.#qz *.qz *.px8)"),
    QStringLiteral("All Files (*)") };
const QStringList SaveFilters { QStringLiteral("QZ Files (*.QZ4 *.QZ3 *.QZ *.PX8 *.qz4 *.qz3 *.qz *.px8)"),
    QStringLiteral("All Files (*)") };

// The Open and Save As dialogs: the caption and filters of the command, the
// folder and the file name the dialog remembers.
FileDialogRequest dataFileRequest(const CommonDialogMemory& dialog, bool saving)
{
    FileDialogRequest request;
    request.caption = saving ? QStringLiteral("Save As") : QStringLiteral("Open");
    request.filters = saving ? SaveFilters : OpenFilters;
    request.filterIndex = 0;
    request.mustExist = false;
    request.confirmOverwrite = saving;
    request.initialFolder = dialog.InitDir;
    request.fileName = dialog.FileName;
    return request;
}

MsgAnswer ask(const QString& title, const QString& text)
{
    return showMessage(title, text, MsgIcon::Question, MsgButtons::YesNoCancel);
}

} // namespace

QString FileCommandHost::tempFolder() const
{
    // A folder of this run's own (owner-only, removed at exit): problem pages
    // copied here can neither meet nor be replaced by another user's files in
    // the shared temporary folder.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/corvana-XXXXXX"));
    if (!folder.isValid())
        return {};
    return folder.path() + u'/';
}

void FileCommandHost::setCurrentFolder(const QString& folder)
{
    QDir::setCurrent(folder);
}

QString folderOfPath(const QString& path)
{
    const QString normal = QDir::fromNativeSeparators(path);
    const qsizetype slash = normal.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

FileCommands::FileCommands(AppState& state, MenuState& menus, CommonDialogMemory& dialog, FileCommandHost& host)
    : m_state(state)
    , m_menus(menus)
    , m_dialog(dialog)
    , m_host(host)
{
}

void FileCommands::refreshCaption()
{
    SetMainCaption(m_state.run, m_menus);
    m_host.menusChanged();
}

void FileCommands::QuerySaveFirst(int& style)
{
    RunState& run = m_state.run;
    run.ReportCode = 0;
    const MsgAnswer answer = ask(run.AppTitle, SaveFirstQuestion);
    if (answer == MsgAnswer::Yes) {
        if (run.NeedsSaveAs != 0) {
            style = SaveAsNeeded;
            return;
        }
        if (!trimBlanks(m_dialog.FileName).isEmpty()) {
            // The dialog keeps the name as chosen; the writer may change the
            // extension of the file it writes.
            QString path = m_dialog.FileName;
            m_host.saveDataFile(path);
            // A save that failed or was given up must not let the caller drop
            // the company: the user asked for it to be kept.
            if (run.DataChanged != 0)
                run.ReportCode = -1;
            return;
        }
        run.ReportCode = -1;
        showMessage(run.AppTitle, NotNamed, MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    if (answer == MsgAnswer::No)
        return;
    run.ReportCode = -1;
}

bool FileCommands::saveFirstBeforeDropping()
{
    RunState& run = m_state.run;
    if (!m_host.askBeforeClosing())
        return false;
    // What a window records at its own question is saved with the company.
    if (!m_host.closeAskingWindows())
        return false;
    if (run.DataChanged == 0)
        return true;
    int style = SaveFirstStyle;
    QuerySaveFirst(style);
    if (style == SaveAsNeeded) {
        showMessage(run.AppTitle, UseSaveAs, MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }
    return run.ReportCode != -1;
}

void FileCommands::New()
{
    // The windows are asked and closed as the student left them.
    const std::shared_ptr<void> road = m_host.closingRoad();
    RunState& run = m_state.run;
    CompanyData& company = m_state.company;
    if (!saveFirstBeforeDropping())
        return;
    run.ReportCode = -1;
    const QString keptName = company.UserName;
    company.UserName.clear();
    m_host.userNamePrompt();
    if (run.ReportCode == -1) {
        company.UserName = keptName;
        return;
    }
    run.CompanyLoaded = -1;
    run.OpenedAt = currentDateTimeText();
    m_host.closeAllWindows();
    run.StudentNameLabel = company.UserName;
    for (QLatin1String control : { ctl::itmSaveAs, ctl::itmAccounts, ctl::itmSystemSetup, ctl::ToolBarSaveAs,
             ctl::ToolBarCustom, ctl::ToolBarAccounts })
        m_menus.setEnabled(control, true);
    m_dialog.FileName.clear();
    run.DataChanged = 0;
    ClearAllData(company, run);
    SetMainCaption(run, m_menus);
    BuildDefaultSpecialJournals(company, run);
    run.NeedsSaveAs = -1;
    UpdateMenus(company, run, m_menus);
    m_host.menusChanged();
}

void FileCommands::Open()
{
    // The windows are asked and closed as the student left them.
    std::shared_ptr<void> road = m_host.closingRoad();
    RunState& run = m_state.run;
    run.TempFolder = m_host.tempFolder();
    if (trimBlanks(m_dialog.InitDir).toUpper() != trimBlanks(run.ProgramFolder).toUpper())
        m_host.showWindow(HintWindow);
    if (!saveFirstBeforeDropping()) {
        m_host.closeWindow(HintWindow);
        return;
    }
    m_host.setWaitCursor(true);
    m_host.closeAllWindows();
    road.reset();
    for (;;) {
        run.ReportCode = 0;
        m_host.setWaitCursor(false);
        const QString chosen = fileDialogs().openFile(dataFileRequest(m_dialog, false));
        if (chosen.isEmpty()) {
            m_host.closeWindow(HintWindow);
            return;
        }
        m_dialog.FileName = chosen;
        // Typing "Home" as the file name goes back to the program folder,
        // where the opening-balance files lie; so does a name typed with a
        // leading quote, which names no file.
        const QString typed = QFileInfo(QDir::fromNativeSeparators(chosen)).fileName();
        if (typed.compare(QStringLiteral("home"), Qt::CaseInsensitive) == 0 || typed.startsWith(u'"')) {
            m_host.setCurrentFolder(run.ProgramFolder);
            m_dialog.InitDir = run.ProgramFolder;
            m_dialog.FileName.clear();
            m_host.closeWindow(HintWindow);
            continue;
        }
        QString name = chosen;
        m_host.openDataFile(name);
        m_dialog.InitDir = folderOfPath(chosen);
        return;
    }
}

void FileCommands::Close()
{
    // The windows are asked and closed as the student left them.
    const std::shared_ptr<void> road = m_host.closingRoad();
    RunState& run = m_state.run;
    CompanyData& company = m_state.company;
    if (!saveFirstBeforeDropping())
        return;
    run.DataChanged = 0;
    run.CompanyLoaded = 0;
    m_host.closeAllWindows();
    run.StudentNameLabel.clear();
    ClearAllData(company, run);
    SetMainCaption(run, m_menus);
    run.NeedsSaveAs = -1;
    run.DataFilePath.clear();
    for (QLatin1String control : { ctl::itmAccounts, ctl::itmSystemSetup, ctl::ToolBarCustom, ctl::ToolBarAccounts })
        m_menus.setEnabled(control, false);
    UpdateMenus(company, run, m_menus);
    m_host.menusChanged();
}

void FileCommands::Save()
{
    m_state.run.ReportCode = 0;
    if (m_dialog.FileName.isEmpty())
        return;
    QString path = m_dialog.FileName;
    m_host.saveDataFile(path);
}

void FileCommands::SaveAs()
{
    RunState& run = m_state.run;
    m_host.closeWindow(InstructionsWindow);
    run.ReportCode = 0;
    refreshCaption();
    const QString chosen = fileDialogs().saveFile(dataFileRequest(m_dialog, true));
    if (!chosen.isEmpty()) {
        // The dialog keeps the name as chosen; the writer may change the
        // extension of the file it writes.
        m_dialog.FileName = chosen;
        QString path = chosen;
        m_host.saveDataFile(path);
        m_dialog.InitDir = folderOfPath(chosen);
    }
    if (!m_state.company.ProblemText.isBlank())
        m_host.showWindow(InstructionsWindow);
}

void FileCommands::Exit()
{
    // The windows are asked and closed as the student left them.
    const std::shared_ptr<void> road = m_host.closingRoad();
    if (!saveFirstBeforeDropping())
        return;
    m_host.closeAllWindows();
    m_state.run.DataChanged = 0;
    m_host.endProgram();
}

bool FileCommands::ShutDown()
{
    RunState& run = m_state.run;
    if (!m_host.askBeforeClosing())
        return false;
    m_menus.setEnabled(ctl::itmPrint, false);
    m_host.menusChanged();
    m_host.closeWindow(windows::frmPrint);
    if (!m_host.closeAskingWindows())
        return false;
    if (run.DataChanged != 0) {
        int style = SaveFirstStyle;
        QuerySaveFirst(style);
        if (style == SaveAsNeeded) {
            SaveAs();
            // Only a company that was saved, or that the user chose to drop,
            // lets the program end.
            if (run.DataChanged != 0)
                return false;
        }
        if (run.ReportCode == -1)
            return false;
    }
    m_host.closeAllWindows();
    return true;
}

} // namespace corvana
