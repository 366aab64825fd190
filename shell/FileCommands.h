// The File commands of the main window: New, Open, Close, Save, Save As and
// Exit, and the save-first prompt they share. Plain logic over the company,
// the run and the menu state; the windows it opens and closes, the reading
// and writing of the data file and the user-name prompt are asked of a host
// (the main window, or a test's fake).
#pragma once

#include "core/Names.h"
#include "data/AppState.h"
#include "data/MenuState.h"

#include <QString>

#include <memory>

namespace corvana
{

// What the main window's one common dialog remembers between commands.
struct CommonDialogMemory {
    QString FileName; // the path last chosen in an Open or Save As dialog
    QString InitDir; // where the Open and Save As dialogs start
};

// The message-box style every caller passes: question icon, Yes, No, Cancel.
inline constexpr int SaveFirstStyle = 35;
// QuerySaveFirst's answer in the style: Yes, but only Save As may save.
inline constexpr int SaveAsNeeded = -10;

class FileCommandHost
{
public:
    virtual ~FileCommandHost() = default;
    // Close All Windows.
    virtual void closeAllWindows() = 0;
    // Closes the windows that ask before they close ("Record changes?"), each
    // asking its question; false when one of them stays open (its question
    // was cancelled): the command stops there.
    virtual bool closeAskingWindows() { return true; }
    // Before anything is closed or asked: the windows whose question may end
    // the command (the journal's unposted entry) are closed as the user would
    // close them; false when one stays open, and the command ends untouched.
    virtual bool askBeforeClosing() { return true; }
    // While the token lives, the command is closing the work windows: the
    // windows that become active on the way run none of their activation
    // steps until it ends (the one then in front runs them once).
    virtual std::shared_ptr<void> closingRoad() { return nullptr; }
    // The user-name dialog, modal; it leaves ReportCode 0 on OK and as it was otherwise.
    virtual void userNamePrompt() = 0;
    virtual void showWindow(const QString& name) = 0;
    virtual void closeWindow(const QString& name) = 0;
    // The menu state changed: show it.
    virtual void menusChanged() = 0;
    virtual void setWaitCursor(bool on) = 0;
    // Reading and writing the data file, with the window work around them.
    virtual void openDataFile(QString& path) = 0;
    virtual void saveDataFile(QString& path) = 0;
    // Unloads the main window and ends the program.
    virtual void endProgram() = 0;
    // The system's temporary folder, ending with a separator; empty when unknown.
    virtual QString tempFolder() const;
    // Makes a folder the current directory.
    virtual void setCurrentFolder(const QString& folder);
};

class FileCommands
{
public:
    FileCommands(AppState& state, MenuState& menus, CommonDialogMemory& dialog, FileCommandHost& host);

    // Asks "Save current file first?". Answers in ReportCode (-1: stop) and in
    // style (SaveAsNeeded: the user said Yes but only Save As can save).
    void QuerySaveFirst(int& style);

    void New();
    void Open();
    void Close();
    void Save();
    void SaveAs();
    void Exit();

    // The main window's closing: true when the program may end.
    bool ShutDown();

    // Hint window beside the Open dialog, and the problem instructions.
    static constexpr QLatin1String HintWindow = windows::frmFilMsg;
    static constexpr QLatin1String InstructionsWindow = windows::frmQcard;

private:
    // The save-first step of New, Open, Close and Exit: true to go on.
    bool saveFirstBeforeDropping();
    void refreshCaption();

    AppState& m_state;
    MenuState& m_menus;
    CommonDialogMemory& m_dialog;
    FileCommandHost& m_host;
};

// The folder part of a path: up to, not including, its last separator; empty
// when it holds none.
QString folderOfPath(const QString& path);

} // namespace corvana
