// The hourglass pointer while a command works: on while the object lives.
// Pointers nest, so a command inside a command keeps it until the outer one ends.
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

} // namespace corvana
