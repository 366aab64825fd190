// Runs a window's activation handler each time the window becomes the active
// one: a child window when its frame becomes the active frame of the main
// window's work area, a window of its own when it becomes the active window.
// Switching to another program and back activates neither, and neither does
// a message box or dialog closing: the main window's activation reaches every
// child window, and a window of its own only lends the activation to a modal
// box, so running the handler then would move the focus off the student's
// control or bring a window from behind to the front.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

namespace corvana
{

// While the program brings a window forward only to show what its question
// is about (a minimised window closing over its work): the activations and
// deactivations on the way are none of the student's, so no window's
// handler runs for them (a refill, a window closed, a question asked).
class QuietActivation
{
public:
    QuietActivation() { ++depth(); }
    ~QuietActivation() { --depth(); }
    QuietActivation(const QuietActivation&) = delete;
    QuietActivation& operator=(const QuietActivation&) = delete;
    static bool active() { return depth() > 0; }

private:
    static int& depth()
    {
        static int quiet = 0;
        return quiet;
    }
};

class WindowActivation;

// While a command of the program closes the work windows (Close All Windows,
// the file commands, the main window's close, an open command closing the
// windows it replaces): the windows that become active as the others close
// are none of the student's choosing, so no window's activation steps run on
// the way (a refill, a window closed, a warning), and every window is asked
// about its work as the student left it. When the road ends with a window in
// front whose activation was held on the way (the window a question kept, or
// the one left in front), its steps run once then, before the student types
// again, so that its lists follow what was recorded on the way. A command
// that goes on to open its own window drops that (opensNext()).
class ClosingRoad
{
public:
    ClosingRoad()
    {
        m_quiet.emplace();
        ++depth();
    }
    ~ClosingRoad()
    {
        m_quiet.reset();
        if (--depth() == 0)
            endRoad(m_runHeld);
    }
    ClosingRoad(const ClosingRoad&) = delete;
    ClosingRoad& operator=(const ClosingRoad&) = delete;
    static bool open() { return depth() > 0; }
    void opensNext() { m_runHeld = false; }
    // An activation held on the road.
    static void hold(WindowActivation* window);

private:
    static int& depth()
    {
        static int open = 0;
        return open;
    }
    static QList<QPointer<WindowActivation>>& held();
    static void endRoad(bool runHeld);
    std::optional<QuietActivation> m_quiet;
    bool m_runHeld = true;
};

class WindowActivation : public QObject
{
public:
    WindowActivation(QWidget* window, std::function<void()> onActivate)
        : QObject(window)
        , m_window(window)
        , m_onActivate(std::move(onActivate))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Show && !m_frame) {
            // The registry puts a child window into its frame before showing it.
            auto* frame = qobject_cast<QMdiSubWindow*>(m_window->parentWidget());
            m_frame = frame;
            if (frame) {
                connect(frame, &QMdiSubWindow::windowStateChanged, this,
                    [this](Qt::WindowStates before, Qt::WindowStates now) {
                        if (!(now & Qt::WindowActive) || (before & Qt::WindowActive))
                            return;
                        if (!QuietActivation::active())
                            m_onActivate();
                        else if (ClosingRoad::open())
                            ClosingRoad::hold(this);
                    });
                // The work area may have made the frame active before the window showed.
                if (frame->windowState() & Qt::WindowActive)
                    m_onActivate();
            }
        } else if (!m_frame && m_window->isWindow()) {
            if (event->type() == QEvent::WindowActivate && !m_active) {
                m_active = true;
                m_onActivate();
            } else if (event->type() == QEvent::WindowDeactivate && QApplication::activeWindow()
                && !QApplication::activeModalWidget()) {
                m_active = false;
            }
        }
        return false;
    }

    // The activation held on a closing road, run as the road ends with the
    // window in front; false when it is not (closed, minimised, behind).
    friend class ClosingRoad;
    bool runHeld()
    {
        auto* frame = qobject_cast<QMdiSubWindow*>(m_frame.data());
        if (!frame || !frame->mdiArea() || frame->mdiArea()->activeSubWindow() != frame || frame->isMinimized()
            || !frame->isVisible() || QApplication::activeModalWidget())
            return false;
        m_onActivate();
        return true;
    }

private:
    QWidget* m_window;
    // Held as a widget: events still reach the window while its frame is
    // being destroyed, when the frame is a QMdiSubWindow no more.
    QPointer<QWidget> m_frame;
    std::function<void()> m_onActivate;
    // A window of its own: the active window, or one lending the activation to a box.
    bool m_active = false;
};

inline QList<QPointer<WindowActivation>>& ClosingRoad::held()
{
    static QList<QPointer<WindowActivation>> windows;
    return windows;
}

inline void ClosingRoad::hold(WindowActivation* window)
{
    held().append(window);
}

inline void ClosingRoad::endRoad(bool runHeld)
{
    const QList<QPointer<WindowActivation>> windows = std::exchange(held(), {});
    if (!runHeld)
        return;
    for (const QPointer<WindowActivation>& window : windows) {
        if (window && window->runHeld())
            return;
    }
}

} // namespace corvana
