// The sweep over the registered windows.
#include "tests/support/WindowSweep.h"

#include "shell/WindowRegistry.h"

#include <QCoreApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace corvana::testing
{

QStringList sweepRegisteredWindows(WindowRegistry& registry, const WindowSweep& sweep)
{
    QStringList faults;
    QStringList names;
    for (const WindowSpec* spec : registry.specs()) {
        // Without passBy, every registered window is swept.
        if (!sweep.passBy || !sweep.passBy(*spec))
            names << spec->name;
    }
    // Sorting makes the opening order, and so the order of the faults, the same on every run.
    names.sort();
    // Each excused name must be one of the swept windows, so a stale entry in notShownAlone is
    // reported rather than ignored.
    for (auto it = sweep.notShownAlone.cbegin(); it != sweep.notShownAlone.cend(); ++it) {
        if (!names.contains(it.key()))
            faults << it.key() + u": named as showing nothing alone, but not among the windows swept"_s;
    }
    int shown = 0;
    for (const QString& name : names) {
        if (sweep.beforeOpening)
            sweep.beforeOpening();
        QWidget* window = registry.show(name);
        QCoreApplication::processEvents();
        // A window counts as showing only when it exists, the registry reports it as shown and the
        // widget is visible.
        const bool showing = window && registry.isShown(name) && window->isVisible();
        const auto expected = sweep.notShownAlone.constFind(name);
        if (!showing && expected == sweep.notShownAlone.cend())
            faults << name + (window ? u": does not show"_s : u": does not open"_s);
        else if (showing && expected != sweep.notShownAlone.cend())
            faults << name + u": shows, though named as showing nothing alone ("_s + expected.value() + u')';
        if (showing) {
            ++shown;
            if (sweep.check)
                faults << sweep.check(name, window);
        }
        // Every window is closed whether it showed or not, and pending events are handled so the
        // next window opens after the close has finished.
        registry.close(name);
        QCoreApplication::processEvents();
    }
    if (shown == 0)
        faults << u"no window shown"_s;
    return faults;
}

} // namespace corvana::testing
