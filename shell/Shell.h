// The main window as every subsystem sees it. A subsystem folder plugs in
// through its install function (shell/Subsystems.h), which receives the Shell:
// it registers its windows (name, factory, close-first list, focus rule,
// whether it asks before closing, and the main window's commands that open and
// close them: WindowCommands) and fills what else it adds to the shell
// (installed<T>()). Windows get
// the Shell when they are made; through it they reach the company, the run's
// shared values, the services, the menus and the other windows by name. They
// never call into another window: they set shared values and show windows.
#pragma once

#include "core/GridAccess.h"
#include "core/Services.h"
#include "data/AppState.h"
#include "data/MenuState.h"
#include "shell/InstalledParts.h"
#include "shell/WindowRegistry.h"

#include <QString>
#include <functional>

class QAction;
class QPoint;
class QRect;
class QWidget;

namespace corvana
{

struct PrintFont;

// What Edit > Find and Find Next need of the window they search (the Journal
// Entries window implements it): the main window never reaches into that
// window's controls.
class FindAccess
{
public:
    virtual ~FindAccess() = default;
    // Find: shows the window's find box with its top left corner at place (in
    // the window's coordinates), every time, and gives its text box the focus;
    // the text of the last search stays in it.
    virtual void showFindBox(const QPoint& place) = 0;
    // The find box's text as it stands, not trimmed.
    virtual QString findBoxText() const = 0;
    // Find Next: searches again for SearchText from the row after the grid's
    // active row. The cursor goes to what it finds as the user's own move
    // would take it there: the window's rules for leaving the cell and the
    // entry run first.
    virtual void findNext() = 0;
};

// The values of File > Print's PrintTarget.
enum PrintTargetWindow : int { PrintNothing = 0, PrintReportWindow = 1, PrintGraphWindow = 2 };

class Shell
{
public:
    virtual ~Shell() = default;

    // ---- The company, the run's shared values and the services

    virtual AppState& state() = 0;
    CompanyData& company() { return state().company; }
    RunState& run() { return state().run; }
    // A change to the company data: DataChanged := -1 (New, Open, Close,
    // Exit and Save clear it). Every window that stores into the company calls
    // it once it has stored, so that the menus and the tool bar follow the
    // data at once and not only when the file is next opened or saved.
    void setDataChanged()
    {
        run().DataChanged = -1;
        updateMenus();
    }
    // A message box captioned with the program's title (AppTitle).
    MsgAnswer message(const QString& text, MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok)
    {
        return showMessage(run().AppTitle, text, icon, buttons);
    }
    // The services in force (messages, dialogs, clock, printing, clipboard,
    // help, launching); the free functions messages(), clock(), ... reach the same.
    const Services& services() const { return installedServices(); }
    // The print font chosen with Change Printer Font.
    virtual PrintFont& printFont() = 0;
    // The main window, as the parent of modal dialogs.
    virtual QWidget* mainWindow() = 0;
    // The workspace below the menu and tool bars, in screen coordinates.
    virtual QRect workArea() const = 0;
    // The user-name dialog when the user name is blank (Journal Entries and
    // Planning Tools ask it before they open): false when cancelled.
    virtual bool askUserNameIfBlank() = 0;
    // What the installs fill besides the windows (report builders, page
    // factories, ...): one of each type, living and dying with this shell.
    virtual InstalledParts& installedParts() = 0;
    template <typename T> T& installed() { return installedParts().get<T>(); }

    // ---- Windows, by name (windows::frmTrans, ...)

    // Registers (or replaces) a window: see WindowSpec.
    virtual void registerWindow(WindowSpec spec) = 0;
    virtual WindowRegistry& registry() = 0;
    // Opens a registered window as the open commands do: the windows of its
    // close-first list are closed, it is shown not modal in its normal state
    // and brought to the front (an open window is only brought up), and its
    // focus rule runs. nullptr when the name is not registered.
    virtual QWidget* openWindow(const QString& name) = 0;
    // The loaded window of that name, or nullptr.
    QWidget* findWindow(const QString& name) { return registry().find(name); }
    // Unloads the window (its closing may ask); true when it is gone.
    bool closeWindow(const QString& name) { return registry().close(name); }
    // Close All Windows: every work window and dialog but the explorer, the
    // problem instructions and the document form. The windows that ask before
    // a command closes them are asked first (askBeforeClosingAll): false when
    // one stays open, and then nothing is closed.
    virtual bool closeAllWindows() = 0;
    // The windows of Close All Windows that ask before a command closes them
    // (WindowSpec::commandsAskFirst) are closed first, as the user would close
    // them: false when one stays open (the command then ends).
    virtual bool askBeforeClosingAll() = 0;

    // ---- Menus and tool bar (controls::MainForm::itmSave, ...)

    // A menu item, menu title or tool-bar button; nullptr for an unknown name.
    virtual QAction* action(const QString& name) const = 0;
    // Runs command when the menu item (or its tool-bar button) is chosen.
    virtual void setCommand(const QString& name, std::function<void()> command) = 0;
    // The menu and tool-bar state (enabled, shown, captions, places); shown
    // on the screen by applyMenuState.
    virtual MenuState& menuState() = 0;
    virtual void applyMenuState() = 0;
    // UpdateMenus over the company and the run, then shown.
    virtual void updateMenus() = 0;
    // Enables or disables one control and shows it at once.
    virtual void setControlEnabled(const QString& name, bool enabled) = 0;

    // ---- Reports and printing

    // The ReportRequest protocol, once the asking window has taken the
    // report's last options (they are in the shared values or its controls):
    // ReportCode (and ReportFamily for statements and analyses) is set,
    // ReportBuilt cleared and the report window frmPrint shown, which builds
    // the report when it activates. No requester clears ReportBuilt on its
    // own: a request refused or not finished yet (its dates refused, an option
    // dialog still to be answered) leaves the report on the screen as it is,
    // however often its window is activated meanwhile. Answers the report
    // window (nullptr while none is registered).
    QWidget* requestReport(int reportCode, int reportFamily = 0)
    {
        RunState& r = run();
        r.ReportBuilt = 0;
        r.ReportCode = reportCode;
        r.ReportFamily = reportFamily;
        return openWindow(windows::frmPrint);
    }
    // The same for the report whose ReportCode (and ReportFamily) the window
    // that opened the asking option dialog has set.
    QWidget* requestReport() { return requestReport(run().ReportCode, run().ReportFamily); }
    // The report window and the graph window, when built or activated: File >
    // Print goes to that window (a PrintRelayTarget) and is enabled.
    void setPrintTarget(PrintTargetWindow target)
    {
        run().PrintTarget = target;
        setControlEnabled(controls::MainForm::itmPrint, target != PrintNothing);
    }
};

} // namespace corvana
