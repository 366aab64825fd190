// The hourglass pointer while a command works: on while the object lives.
// Pointers nest, so a command inside a command keeps it until the outer one ends.
// The arrow pointer of a modal window shown in the middle of a command nests the same way.
#pragma once

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

namespace corvana
{

class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The normal pointer over the hourglass that the opening command left, for as
// long as window (a modal window, which owns the helper) is shown: on as the
// program shows it, off as the program hides it or the window goes.
class ArrowCursorWhileShown : public QObject
{
public:
    explicit ArrowCursorWhileShown(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }
    ~ArrowCursorWhileShown() override { hidden(); }
    ArrowCursorWhileShown(const ArrowCursorWhileShown&) = delete;
    ArrowCursorWhileShown& operator=(const ArrowCursorWhileShown&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && !event->spontaneous()) {
            if (event->type() == QEvent::Show)
                shown();
            else if (event->type() == QEvent::Hide)
                hidden();
        }
        return false;
    }

private:
    void shown()
    {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        m_on = true;
    }
    void hidden()
    {
        if (!m_on)
            return;
        QGuiApplication::restoreOverrideCursor();
        m_on = false;
    }

    bool m_on = false;
};

} // namespace corvana
