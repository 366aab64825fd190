// A sweep over every registered window of the main window: each opened in
// turn, checked and closed. A window that does not open fails the sweep by
// name, unless the sweep names it among the windows that show nothing when
// opened alone, with the reason; one of those that does show fails it too,
// so the list stays true. A sweep that opened nothing fails.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace corvana
{
class WindowRegistry;
struct WindowSpec;
} // namespace corvana

namespace corvana::testing
{

struct WindowSweep {
    // The windows that show nothing when opened alone, each with the reason.
    QHash<QString, QString> notShownAlone;
    // Windows the sweep passes by (walked elsewhere), kept out of its count.
    std::function<bool(const WindowSpec&)> passBy;
    // Called before each window opens.
    std::function<void()> beforeOpening;
    // The faults of a window that shows.
    std::function<QStringList(const QString& name, QWidget* window)> check;
};

// Each registered window in the order of its name; the faults, one a line
// (the sweep's own start with the window's name).
QStringList sweepRegisteredWindows(WindowRegistry& registry, const WindowSweep& sweep);

} // namespace corvana::testing
