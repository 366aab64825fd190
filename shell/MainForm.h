// The main window: an MDI frame with the menu bar and the tool bar, from which
// the program starts and ends, files are opened and saved, and every work
// window is opened by its name through the window registry. It is the Shell
// the subsystems plug into (shell/Subsystems.h): it knows their windows by
// name only, never their controls.
#pragma once

#include "data/AppState.h"
#include "data/MenuState.h"
#include "data/PrintFontHelp.h"
#include "shell/DataFileCommands.h"
#include "shell/FileCommands.h"
#include "shell/Shell.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace corvana
{

class WindowRegistry;
class frmUser;
struct WindowCommands;

// The folder of the program's other files, for the folder of the program file.
QString programFolderOf(const QString& programDir);
// The splash window's picture in that folder.
QString splashPicturePath(const QString& programFolder);

class MainForm : public QMainWindow, public Shell
{
    Q_OBJECT
public:
    // Makes the window with its menus and tool bar, and installs the subsystems.
    explicit MainForm(AppState& state, QWidget* parent = nullptr);
    ~MainForm() override;

    // Start-up, in its order: shared values, menus, about text, tax tables,
    // print font, the empty company, a data file named on the command line,
    // caption and menus. programFolder: the folder of the program file (empty:
    // the running program's); its other files are found from there.
    void startUp(const QString& commandLine, const QString& programFolder = QString());

    // Room for the frame the window manager puts around the main window.
    static constexpr QSize WindowDecoration { 16, 48 };
    // The size the window opens at on a screen whose free area is available.
    static QSize normalSize(const QSize& available);

    // ---- Shell
    AppState& state() override { return m_state; }
    // Chosen from the printer's fonts when first asked for: asking the
    // printer for its fonts is left out of start-up.
    PrintFont& printFont() override;
    QWidget* mainWindow() override { return this; }
    QRect workArea() const override;
    bool askUserNameIfBlank() override;
    InstalledParts& installedParts() override { return m_installed; }
    void registerWindow(WindowSpec spec) override;
    WindowRegistry& registry() override { return *m_registry; }
    QWidget* openWindow(const QString& name) override;
    // Close All Windows: every work window and dialog but the explorer, the
    // problem instructions, the document form and the hidden dialogs.
    bool closeAllWindows() override;
    bool askBeforeClosingAll() override;
    QAction* action(const QString& name) const override;
    void setCommand(const QString& name, std::function<void()> command) override;
    MenuState& menuState() override { return m_menus; }
    // Shows the menu state on the actions, the tool bar and the caption.
    void applyMenuState() override;
    void updateMenus() override;
    void setControlEnabled(const QString& name, bool enabled) override;

    QMdiArea* mdiArea() const { return m_mdi; }
    QToolBar* toolBar() const { return m_toolBar; }
    QStringList actionNames() const;
    // SetMainCaption, then shown.
    void setMainCaption();
    CommonDialogMemory& dialogMemory() { return m_dialog; }
    FileCommands& fileCommands() { return *m_fileCommands; }
    // What opening and saving a data file do to this window and its others.
    DataFileHost& hooks();

    // The user-name dialog (UserNamePrompt): the caller sets ReportCode to -1
    // first; OK leaves it 0 with UserName set.
    void userNamePrompt();
    frmUser* userDialog() const;

    // The About command: the about-text window unless the program was
    // started with a data file and this is the first time.
    void ShowAboutOnce();

    // The font dialog of Change Printer Font; tests replace it. Answers false
    // when cancelled.
    std::function<bool(PrintFont& font, QWidget* parent)> fontDialog;

    // Which control the Edit commands work on: the focus of the active child window.
    QWidget* activeControl() const;

    // The first activation shows the splash window, later ones unload it. The
    // splash comes up once the main window has been painted: an activation
    // that arrives before that paint loads it, and it is shown after the paint.
    void activated();
    int activationCount() const { return m_activations; }

public slots:
    // File
    void fileNew();
    void fileOpen();
    void fileClose();
    void fileSave();
    void fileSaveAs();
    void filePrint();
    void filePrintSetup();
    void fileFont();
    void fileExit();
    // Tool-bar Save and Save As give the focus back afterwards.
    void toolBarSave();
    void toolBarSaveAs();
    // Edit
    void editMenuOpened();
    void editCut();
    void editCopy();
    void editPaste();
    void editFind();
    void editFindNext();
    // The open command of a registered window, as its menu item and tool-bar
    // button run it (WindowCommands); nothing when the name is not registered.
    void openByCommand(const QString& name);
    // Options
    void runChecker();
    void runCalculator();
    // Internet
    void openBrowser();
    // Help
    void helpContents();
    void problemInstructions();
    void toggleSummary(bool checked);
    void toggleToolTips(bool checked);

signals:
    // The main window has unloaded: the program ends.
    void shutDown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Host;

    void buildMenus();
    void buildToolBar();
    void registerOwnWindows();
    // An item or button without a slot of its own opens the window registered as opened by it.
    QAction* addItem(QMenu* menu, const QString& name, void (MainForm::*slot)(), const QString& shortcut = {});
    QAction* addButton(const QString& name, void (MainForm::*slot)());
    // A window's menu item, put in its menu after its neighbour (the menu's
    // other registered items placed again around it).
    void placeMenuItem(MenuItemPlace item);
    void openFromItem(const QString& item);
    // Every command of a menu item or tool-bar button starts in runCommand:
    // the edit being typed in the active work window ends first (unless the
    // command acts on nothing a window holds), then the command's steps run.
    void bindCommand(QAction* action, const QString& name, std::function<void()> command);
    std::function<void()> commandOf(const QString& name, void (MainForm::*slot)());
    void runCommand(const QString& name);
    // The command reads that window or closes it.
    bool reachesWindow(const QString& name, const QWidget* window) const;
    // The command closes the windows it reaches (New, Open, Close, Exit,
    // an open command, the period-end commands): a text a cell of the active
    // window refuses does not stop it, but counts as typed work for that
    // window's question.
    bool closesWindows(const QString& name) const;
    // The windows an open command closes before its window is shown, in order.
    QStringList windowsClosedBy(const WindowCommands& steps) const;
    // The loaded window that Edit > Find and Find Next search, or nullptr.
    FindAccess* findTarget() const;
    // That window brought to the front with the edit typed in it ended, or
    // nullptr (none loaded, or a text its cell refuses).
    FindAccess* findTargetInFront();
    // Closes the windows in order; File > Print is disabled before the report
    // window closes when disablePrint.
    void closeInOrder(const QStringList& names, bool disablePrint);
    // The windows among names that ask before a command closes them, closed
    // as the user would: false when one stays open.
    bool closeAskingFirst(const QStringList& names);
    void closeAllWindowsFromMenu() { closeAllWindows(); }
    // Closes the registered windows that opening a data file closes at that step.
    void closeForFileOpen(WindowCommands::FileOpen step);
    void setUpButton(QAction* action);
    void rebuildWindowMenu();
    FileCommandHost& fileHost();
    void restoreWorkspaceBackground();
    void readAboutText();
    // Puts the problem instructions or a hint window at its place in the work area.
    void placeWindow(const QString& name);
    // The main window has been painted for the first time: what waited for it.
    void paintedFirst();
    // A paint of this window or of a control in it.
    bool isPaintOfThisWindow(QObject* watched, QEvent* event) const;
    // The normal size, in the screen's middle.
    void fitToScreen();
    // The button of the active child window whose access key was pressed, if
    // any; receiver is the object the key event was sent to.

    AppState& m_state;
    // The installs' registries; the windows that read them are closed while they still stand.
    InstalledParts m_installed;
    QMdiArea* m_mdi;
    QToolBar* m_toolBar = nullptr;
    WindowRegistry* m_registry;
    MenuState m_menus;
    QHash<QString, QAction*> m_actions;
    // The steps of each command, in the order they were given.
    QHash<QString, QList<std::function<void()>>> m_commands;
    // The menu items the windows' registrations placed, and the separators above them.
    QList<MenuItemPlace> m_placedItems;
    QHash<QString, QAction*> m_itemSeparators;
    QMenu* m_windowMenu = nullptr;
    PrintFont m_printFont;
    bool m_printFontChosen = false;
    CommonDialogMemory m_dialog;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<FileCommands> m_fileCommands;
    QPointer<frmUser> m_userDialog;
    int m_activations = 0;
    bool m_shutDownAccepted = false;
    // startUp is running: the problem instructions of a file it opens wait
    // for the main window's first paint (m_instructionsAfterFirstPaint).
    bool m_startingUp = false;
    bool m_instructionsAfterFirstPaint = false;
    // The main window has been painted; the splash window waits for that paint.
    bool m_painted = false;
    bool m_splashAfterFirstPaint = false;
};

} // namespace corvana
