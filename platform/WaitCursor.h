// The hourglass pointer while a command works: on while the object lives.
// Pointers nest, so a command inside a command keeps it until the outer one ends.
// The arrow pointer of a modal window shown in the middle of a command nests the same way.
#pragma once

#include <QCursor>
#include <QGuiApplication>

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
// long as a modal window is shown: shown() when it shows, hidden() when it hides.
class ArrowCursorWhileShown
{
public:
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

private:
    bool m_on = false;
};

} // namespace corvana
