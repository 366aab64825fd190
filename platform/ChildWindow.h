// The base of every window of the program: ChildWindow for the child windows
// and small windows, DialogWindow for the modal dialogs. It gives:
// - unload(): the window closes (its MDI frame, when it has one), running its
//   closing and its question;
// - the default and cancel buttons: Enter presses the push or picture button
//   that has the keys, else the default button, and Escape the cancel
//   button, wherever the focus is in the window (a control that takes Enter
//   or Escape itself, such as a grid cell being edited, keeps it);
// - the keys every window shares (platform/AccessKeys.h): a window's access
//   keys ahead of the main menu's, option groups as one Tab stop;
// - the help context of the window's Help button (showHelp());
// - the remembered place: where the window stood when it last closed, for the
//   run (rememberPlaceIn);
// - the first show (firstShown()): the one moment to give the frame its place
//   and border, with the dialog's border of placeDialogFrame();
// - the question before closing: a window that asks ("Record changes?")
//   overrides queryUnload() and registers as asking on close (WindowSpec).
//   Before it asks, whoever closes it, the edits being typed in its grids end
//   as leaving their cells would (endEditsForClosing): a text a cell takes
//   counts as a change, and so does one it refuses, kept as typed, so that
//   the window's question asks about it (the window in front, the keys in
//   that cell) and its Yes drops it; a window that asks nothing lets it go
//   unsaid. So it is whoever closes the window: the student, a command, or
//   another window as the student goes on there. Only a command that closes
//   the window whatever it holds (CommandClosing) skips that. A question
//   answered so that the window stays gives the keys back where the student
//   left them, a cell its edit with its text, caret and mode
//   (giveKeysBackIn).
//
// A window keeps its controls in one struct (m_ui, reached by tests through
// ui()), names them from core/Names.h and lays them out with Qt layouts sized
// from the font and the text.
#pragma once

#include "data/PrintFontHelp.h"
#include "platform/AccessKeys.h"
#include "platform/CommandStart.h"
#include "platform/GridFocus.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QShowEvent>
#include <QToolButton>
#include <QWidget>

#include <type_traits>

namespace corvana
{

// The buttons of a dialog's border in the work area.
enum class DialogButtons { Close, MinimizeAndClose };

// A dialog's border for a child window's frame: a title, the system menu and
// the close button (and the minimise button when asked), no maximise button.
inline Qt::WindowFlags dialogFrameFlags(DialogButtons buttons)
{
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    if (buttons == DialogButtons::MinimizeAndClose)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

// The border of a dialog that keeps its size: a title, the system menu and
// the close button; no minimise or maximise button, and the window system is
// told that it does not resize.
inline Qt::WindowFlags fixedDialogFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

// A dialog's own choice of border, made that of a fixed-size dialog: a
// dialog that chose its buttons itself (no close button, no border) keeps
// them and only loses the minimise and maximise buttons.
inline Qt::WindowFlags asFixedDialog(Qt::WindowFlags flags)
{
    if (!(flags & (Qt::CustomizeWindowHint | Qt::FramelessWindowHint)))
        return fixedDialogFlags();
    return (flags & ~Qt::WindowMinMaxButtonsHint) | Qt::MSWindowsFixedSizeDialogHint;
}

// A mark the program sets on a window for as long as it closes it one way.
template <typename Way> class ClosingWay
{
public:
    explicit ClosingWay(const QWidget* window)
        : m_window(window)
    {
        windows().append(window);
    }
    ~ClosingWay() { windows().removeOne(m_window); }
    ClosingWay(const ClosingWay&) = delete;
    ClosingWay& operator=(const ClosingWay&) = delete;
    static bool closes(const QWidget* window) { return windows().contains(window); }

private:
    static QList<const QWidget*>& windows()
    {
        static QList<const QWidget*> closing;
        return closing;
    }
    const QWidget* m_window;
};

// While a command of the program closes a window whatever it holds (it has
// asked the windows that ask first, or the window records nothing as it
// goes): the window does not end the edits typed in its grids first.
using CommandClosing = ClosingWay<struct ByCommand>;

template <typename Widget> class WindowBase : public Widget
{
public:
    explicit WindowBase(QWidget* parent = nullptr, Qt::WindowFlags flags = {})
        : Widget(parent, std::is_base_of_v<QDialog, Widget> ? asFixedDialog(flags) : flags)
    {
        installKeyRules();
        startCommandsThere(this);
    }

    // Closes the window as its own Close button or the user's close box does:
    // its question is asked and may keep it open. True when it closed.
    bool unload()
    {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(this->parentWidget()))
            return frame->close();
        return this->close();
    }

    void setDefaultButton(QAbstractButton* button) { m_defaultButton = button; }
    // The cancel button closes the window or drops its work: a text a cell
    // refuses does not stop it (closesWindow).
    void setCancelButton(QAbstractButton* button)
    {
        m_cancelButton = button;
        closesWindow(button);
    }
    QAbstractButton* defaultButton() const { return m_defaultButton; }
    QAbstractButton* cancelButton() const { return m_cancelButton; }

    // The help context the window's Help button opens.
    void setHelpContext(int context) { m_helpContext = context; }
    int helpContext() const { return m_helpContext; }
    void showHelp() const { ShowHelp(m_helpContext); }

    // The window takes place (when it holds one) as it is first shown, and
    // writes its place back there when it closes. place must outlive the
    // window (a value of the run's state).
    void rememberPlaceIn(QRect* place) { m_place = place; }

protected:
    // Asked as the window is about to close, whoever closes it: false keeps
    // it open (the user cancelled the window's question).
    virtual bool queryUnload() { return true; }

    // Runs once, as the window is first shown and before its remembered
    // place is taken: where a window gives its frame its place and border.
    virtual void firstShown() { }

    // The window's work-area frame takes a dialog's border; answers the
    // frame, nullptr when the window stands on its own.
    QMdiSubWindow* useDialogFrame(DialogButtons buttons)
    {
        auto* frame = qobject_cast<QMdiSubWindow*>(this->parentWidget());
        if (frame)
            frame->setWindowFlags(dialogFrameFlags(buttons));
        return frame;
    }
    // ... and stands at left, top (twips) of the work area.
    void placeDialogFrame(long leftTwips, long topTwips, DialogButtons buttons)
    {
        if (QMdiSubWindow* frame = useDialogFrame(buttons))
            frame->move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Enter presses the button that has the keys (Close, Cancel, Help, a
        // List or Calendar picture button), else the default button.
        if (enter && (press(focusedCommandButton()) || press(m_defaultButton)))
            return;
        if (event->key() == Qt::Key_Escape && press(m_cancelButton))
            return;
        // A dialog's own default button: what is being typed counts first.
        if constexpr (std::is_base_of_v<QDialog, Widget>) {
            if (enter && !endEditsIn(this))
                return;
        }
        Widget::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (!CommandClosing::closes(this) && !endEditsForClosing(this)) {
            event->ignore();
            return;
        }
        if (!queryUnload()) {
            // The window stays: typing goes on where the student left the
            // keys, a cell's edit as he left it.
            giveKeysBackIn(this);
            event->ignore();
            return;
        }
        if (m_place)
            *m_place = frame()->geometry();
        Widget::closeEvent(event);
    }

    void showEvent(QShowEvent* event) override
    {
        if (!m_shownOnce && !event->spontaneous()) {
            m_shownOnce = true;
            keepFrameOffTabRound();
            firstShown();
        }
        if (m_place && !m_placed && m_place->isValid() && !event->spontaneous())
            frame()->setGeometry(*m_place);
        m_placed = true;
        // A window of its own keeps its title bar in the work area (work
        // windows are kept there by the work area itself).
        if (!event->spontaneous() && this->isWindow()) {
            placeInWorkArea(this);
            keepDialogSize();
        }
        Widget::showEvent(event);
    }

private:
    // The work-area frame is no stop of the Tab round (a click on it still
    // gives it the focus). Entered by Tab, a frame hands the focus on to
    // its next control and keeps Tab as the way it was entered: each time
    // it is activated again while the focus is elsewhere (as a message box
    // over a refusal closes, before the window system gives the main window
    // back its activation), it would hand the focus on once more, past the
    // cell or box the program has just put the cursor back in.
    void keepFrameOffTabRound()
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(this->parentWidget()))
            sub->setFocusPolicy(Qt::ClickFocus);
    }
    // A dialog that keeps its size says so to the window system before it is
    // first mapped: a window manager reads the least and greatest size then,
    // and a window whose two sizes are equal cannot be maximised or resized
    // from its frame (window managers on X read these, not the dialog hint).
    void keepDialogSize()
    {
        if constexpr (std::is_base_of_v<QDialog, Widget>) {
            if ((this->windowFlags() & Qt::MSWindowsFixedSizeDialogHint) && this->minimumSize() != this->maximumSize())
                this->setFixedSize(this->size());
        }
    }
    // A push or picture button of this window that has the keys and does not
    // take Enter itself (a dialog's push buttons do); nullptr for any other
    // control, a check box or an option button too.
    QAbstractButton* focusedCommandButton() const
    {
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (!button || button->isCheckable() || !this->isAncestorOf(button))
            return nullptr;
        if (auto* push = qobject_cast<QPushButton*>(button))
            return push->autoDefault() || push->isDefault() ? nullptr : push;
        return qobject_cast<QToolButton*>(button);
    }
    static bool press(QAbstractButton* button)
    {
        if (!button || !button->isVisibleTo(button->window()) || !button->isEnabled())
            return false;
        return pressButton(button);
    }
    // What the user sees as the window: its MDI frame, or the window itself.
    QWidget* frame()
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(this->parentWidget()))
            return sub;
        return this;
    }

    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QAbstractButton> m_cancelButton;
    int m_helpContext = 0;
    QRect* m_place = nullptr;
    bool m_placed = false;
    bool m_shownOnce = false;
};

// A child window of the main window, or a small window of its own.
using ChildWindow = WindowBase<QWidget>;
// A dialog shown modally (exec()).
using DialogWindow = WindowBase<QDialog>;

} // namespace corvana
