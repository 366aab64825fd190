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
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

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
                        if ((now & Qt::WindowActive) && !(before & Qt::WindowActive) && !QuietActivation::active())
                            m_onActivate();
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

private:
    QWidget* m_window;
    // Held as a widget: events still reach the window while its frame is
    // being destroyed, when the frame is a QMdiSubWindow no more.
    QPointer<QWidget> m_frame;
    std::function<void()> m_onActivate;
    // A window of its own: the active window, or one lending the activation to a box.
    bool m_active = false;
};

} // namespace corvana
