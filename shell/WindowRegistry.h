// The main window's registry of windows: every work window and small window
// of the program is opened, found, brought up and closed here by its name
// (windows::frmTrans, windows::frmPrint, ...). A window of a subsystem plugs in
// by registering under its name (WindowSpec); commands that name a window
// which nobody has registered simply find nothing to open or close.
#pragma once

#include "core/Names.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace corvana
{

// Where a registered window lives.
enum class WindowKind {
    Child, // a child window inside the main window's MDI area
    TopLevel, // a window of its own (the splash window, the problem instructions)
};

// A window that File > Print can ask to print what it shows (the report window
// and the graph window implement it; the main window finds them by name).
class PrintRelayTarget
{
public:
    virtual ~PrintRelayTarget() = default;
    // Prints exactly as the window's own Print button does.
    virtual void printFromMenu() = 0;
};

// Makes (loads) a window. The parent is the main window for top-level
// windows and nullptr for child windows (the registry puts them into the MDI
// area). The factory must not show the window.
using WindowFactory = std::function<QWidget*(QWidget* parent)>;
// Places the focus in a window just opened by an open command (the window
// comes in loaded and shown).
using FocusRule = std::function<void(QWidget* window)>;

// The marks of the closing lists a window's place may name: the start of
// Close All Windows' order, the point where it disables File > Print, and the
// start of Customize's order.
inline constexpr QLatin1String CloseAllFirst { "(Close All: first)" };
inline constexpr QLatin1String CloseAllPrintOff { "(Close All: File > Print disabled)" };
inline constexpr QLatin1String CustomizeFirst { "(Customize: first)" };

// A window's item in a menu of the main window, placed as the window
// registers: in the menu named, right after the item named (empty: first in
// the menu), with a separator above it when asked. Its command opens the window.
struct MenuItemPlace {
    QString name {}; // controls::MainForm::itmOTrans
    QString caption {};
    QString menu {}; // controls::MainForm::mnuData
    QString after {};
    bool separatorBefore = false;
    QString shortcut {};
};

// Names in the order their neighbours give: the names of start stand first,
// in their order; each entry (name, the name it comes right after) follows
// right after its neighbour (of two naming the same one, the one given later
// stands closer to it); an entry whose neighbour is never listed comes last,
// with the entries that follow it.
QStringList orderAfterNeighbours(QStringList start, const QList<std::pair<QString, QString>>& entries);

// How the main window's own commands treat a window: the menu items that open
// it and the steps of that open command, and the places it has in the lists
// that Close All Windows, Customize Accounting System and opening a data file
// close. All of it is data of the window's registration, so that a window
// plugs into the menus from its own folder.
struct WindowCommands {
    // When an open command shows the hourglass.
    enum class Wait {
        None,
        BeforeClosing, // for the whole command
        AfterClosing, // only once the conflicting windows are closed
    };
    // When an open command asks for the user name (when it is blank).
    enum class UserName {
        None,
        // Before anything is closed; a confirmed name is also written into the
        // student-name label and Save As is enabled.
        BeforeClosing,
        // After the conflicting windows are closed; nothing else follows from it.
        AfterClosing,
    };
    // How opening a data file treats the window.
    enum class FileOpen {
        Stays,
        Closes, // closed with the other windows the reading closes first
        ClosesWhenInventoryRead, // closed once the file is found to hold inventory sections
    };

    // The menu items and tool-bar buttons (controls::MainForm::...) whose
    // command opens the window, besides its own menu item.
    QStringList openedBy;
    // The window's own menu item, when it has one.
    MenuItemPlace menuItem;
    // The open command's steps, in the order they run: the user name asked
    // (when userName says so), the hourglass, the windows with a place in
    // Customize's list (closesCustomizeList), then closeFirst, each closed in
    // turn (File > Print disabled before the report window when
    // disablesPrint), the window shown, closeWhenShown closed, the window
    // brought to the front and its focus rule run.
    QStringList closeFirst;
    QStringList closeWhenShown;
    bool closesCustomizeList = false;
    bool disablesPrint = false;
    Wait wait = Wait::None;
    UserName userName = UserName::None;

    // Its place in Close All Windows' order: right after the window named
    // (or after a mark: CloseAllFirst, CloseAllPrintOff); empty: Close All
    // leaves it open. File > Print is disabled at CloseAllPrintOff.
    QString closeAllAfter;
    // Its place in the order in which Customize Accounting System closes
    // windows: right after the window named (or CustomizeFirst); empty:
    // Customize leaves it open.
    QString customizeAfter;
    FileOpen fileOpen = FileOpen::Stays;
    // The value of PrintTarget for which File > Print goes to this window; 0: none.
    int printTarget = 0;
};

// One window of the program, as its subsystem registers it.
struct WindowSpec {
    QString name; // windows::frmTrans, ...
    WindowFactory factory;
    WindowKind kind = WindowKind::Child;
    // Closed, in this order, before the window is opened (Shell::openWindow).
    QStringList closeFirst;
    // Where the focus goes after the window is opened; none: as the window sets it.
    FocusRule focus;
    // The window asks before it closes ("Record changes?", "Post changes?"):
    // New, Open, Close and Exit close it first, its question answered, before
    // they ask "Save current file first?", so that what it records is saved.
    bool asksOnClose = false;
    // A command of the main window that would close it (Close All Windows,
    // Customize Accounting System, New, Open, Close, Exit, the period-end
    // commands) first closes it as the user would, before it closes anything
    // else: its question is asked (the journal's unposted entry), and when
    // the window stays open the command ends there.
    bool commandsAskFirst = false;
    // The window keeps the size it opens at: its frame has no maximise button,
    // so that it is never blown up around an empty panel. A window whose
    // layout fixes its size is taken as such without saying so.
    bool fixedSize = false;
    // The main window's commands that open and close it.
    WindowCommands commands;
};

class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    using Factory = WindowFactory;

    WindowRegistry(QMdiArea* mdiArea, QWidget* mainWindow, QObject* parent = nullptr);
    ~WindowRegistry() override;

    // Registers (or replaces) a window.
    void registerWindow(WindowSpec spec);
    // Registers (or replaces) the factory of a window name, with no close-first
    // list, focus rule or question. A window put in place of a registered one
    // keeps that one's commands: it opens from the same menu items and closes
    // in the same places.
    void registerWindow(const QString& name, Factory factory, WindowKind kind = WindowKind::Child);
    // The registration of a name, or nullptr.
    const WindowSpec* spec(const QString& name) const;
    // The registrations, in no particular order.
    QList<const WindowSpec*> specs() const;
    // The names of the registrations that have a place in a list (place: the
    // place in that list, 0 for none), in the order of their places.
    QStringList namesInPlaceOrder(const std::function<int(const WindowSpec&)>& place) const;
    // The names of the registrations that have a place in a closing list
    // (after: which of the places, WindowCommands::closeAllAfter or
    // customizeAfter) in the order of their neighbours, after the list's
    // first mark; the other marks stand among them.
    QStringList namesInListOrder(QString WindowCommands::*after, const QStringList& marks) const;
    // The registered window that an open command of that menu item or
    // tool-bar button opens; empty when none.
    QString openedBy(const QString& item) const;
    void unregisterWindow(const QString& name);
    bool isRegistered(const QString& name) const;

    // The loaded window of that name, or nullptr when it is not loaded.
    QWidget* find(const QString& name) const;
    bool isLoaded(const QString& name) const { return find(name) != nullptr; }
    // Loaded and shown (not hidden), also while the main window is not on the screen.
    bool isShown(const QString& name) const;
    // The MDI frame around a loaded child window, or nullptr.
    QMdiSubWindow* frameOf(const QString& name) const;

    // Loads the window without showing it (a reference to one of its controls
    // does this). Answers the window; nullptr when the name is not registered.
    QWidget* load(const QString& name);
    // Loads when needed, shows it not modal in its normal state, brings it to
    // the front and activates it. An open window is only brought up.
    // Answers the window; nullptr when the name is not registered.
    QWidget* show(const QString& name);
    // Brings a child window's frame to the front and makes it active, as the
    // student's own restore does (the Window menu's item, Find): a minimised
    // window comes back in the state it was minimised from, normal or
    // maximised, the focus on the control the student left (a grid's cell
    // with its edit and caret). The open commands use show(), which restores
    // a window to normal.
    void bringForward(QMdiSubWindow* frame);
    // Right before a window asks about its own work (its closing's "Record
    // changes?"), whoever closes it: a minimised window, or one behind
    // another, comes back in front as bringForward brings it, so that the
    // question stands over what it is about. Only the window's frame moves: no window's activation runs on
    // the way (QuietActivation), so nothing is refilled, closed or asked.
    // A window that asks nothing is never brought back. A text a cell of
    // the window refuses, kept as typed for the question, takes the keys
    // back in its cell, selected (keysToKeptRefusalIn).
    void bringBackToAsk(QWidget* window);
    // Unloads the window (its own closing runs and may ask questions).
    // Closing a window that is not loaded does nothing. Answers true when the
    // window is gone afterwards.
    bool close(const QString& name);
    // Closes the window as the user closing it would (its own Close button):
    // every question it asks the user is asked, and it may stay open. Answers
    // true when the window is gone afterwards.
    bool unload(const QString& name);
    // True while close() is closing that window: a command of the program
    // closes it, not the user at the window itself (its Close button, its
    // close box).
    bool isClosingByCommand(const QString& name) const { return m_closingByCommand.contains(name); }
    // Closes the named windows one after another, in the order given.
    void closeInOrder(const QStringList& names);

    // Takes an already made window under a name, as if the factory had made it.
    void adopt(const QString& name, QWidget* window, WindowKind kind = WindowKind::Child);

    // Names of the loaded windows.
    QStringList loadedNames() const;
    // Names of the loaded windows registered as asking before they close.
    QStringList loadedAskingNames() const;

    // Asks the named window to print (File > Print); false when it is not
    // loaded or cannot print.
    bool relayPrint(const QString& name);

signals:
    void windowLoaded(const QString& name);
    void windowClosed(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Loaded {
        QPointer<QWidget> widget;
        // The MDI frame of a child window. Held as a widget: the frame is
        // still reached while it is being destroyed, when it is a QMdiSubWindow
        // no more.
        QPointer<QWidget> frame;
        bool closeRequested = false;
        bool framed = false; // the frame's buttons are set (before it is first shown)
        // The control of the window that last had the focus, and the nearest
        // control around it that takes the focus (a grid around its cell editor).
        QPointer<QWidget> lastFocus;
        QPointer<QWidget> lastAround;
        // While the frame is minimised: the state it was minimised from and
        // the control (and the one around it) the keys go back to.
        bool minimisedFromMaximised = false;
        QPointer<QWidget> focusWhenMinimised;
        QPointer<QWidget> aroundWhenMinimised;
    };

    bool closeLoaded(const QString& name, bool byCommand);
    // Once the closing the student asked for is over, a window still loaded
    // refused it: its close request is dropped.
    void closeAnswered(const QString& name);
    void setFrameButtons(const QString& name, Loaded& entry);
    void noteFocus(QWidget* now);
    // A control of a minimised window given the keys: its frame takes them
    // back. True when it did.
    bool keysBackToMinimisedFrame(QWidget* now);
    void keepFocusThroughStateChange(QWidget* frame);
    void frameMinimising(QWidget* frame, Qt::WindowStates before);
    void frameDeactivating(QWidget* frame);
    // The keys of a frame's window handed to the work area while it goes.
    void lendKeysToWorkArea(QWidget* frame);
    void frameCameBack(QMdiSubWindow* frame, Qt::WindowStates before, Qt::WindowStates now);
    void activateWindowBeneath();

    void track(const QString& name, QWidget* widget, WindowKind kind);
    void forget(const QString& name);
    QString nameOfWatched(QObject* watched) const;

    QMdiArea* m_mdi;
    QWidget* m_mainWindow;
    QHash<QString, WindowSpec> m_registrations;
    QHash<QString, Loaded> m_loaded;
    QStringList m_closingByCommand;
    // A minimised frame is being put back in the maximised state it was
    // minimised from (its restore came as a restore to normal).
    bool m_remaximising = false;
};

} // namespace corvana
