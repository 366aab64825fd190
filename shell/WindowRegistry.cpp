// The registry of windows by name.
#include "shell/WindowRegistry.h"

#include "platform/ChildWindow.h"
#include "platform/GridFocus.h"
#include "platform/WindowActivation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace corvana
{

WindowRegistry::WindowRegistry(QMdiArea* mdiArea, QWidget* mainWindow, QObject* parent)
    : QObject(parent)
    , m_mdi(mdiArea)
    , m_mainWindow(mainWindow)
{
    if (qApp)
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (!keysBackToMinimisedFrame(now))
                noteFocus(now);
        });
}

WindowRegistry::~WindowRegistry()
{
    // The windows themselves belong to the main window and go with it.
    for (auto it = m_loaded.begin(); it != m_loaded.end(); ++it) {
        if (it->frame)
            it->frame->removeEventFilter(this);
        if (it->widget)
            it->widget->removeEventFilter(this);
    }
}

void WindowRegistry::registerWindow(WindowSpec spec)
{
    const QString name = spec.name;
    m_registrations.insert(name, std::move(spec));
}

void WindowRegistry::registerWindow(const QString& name, Factory factory, WindowKind kind)
{
    WindowSpec spec;
    spec.name = name;
    spec.factory = std::move(factory);
    spec.kind = kind;
    if (const WindowSpec* earlier = this->spec(name))
        spec.commands = earlier->commands;
    registerWindow(std::move(spec));
}

QList<const WindowSpec*> WindowRegistry::specs() const
{
    QList<const WindowSpec*> all;
    all.reserve(m_registrations.size());
    for (const WindowSpec& spec : m_registrations)
        all.append(&spec);
    return all;
}

QStringList WindowRegistry::namesInPlaceOrder(const std::function<int(const WindowSpec&)>& place) const
{
    QList<QPair<int, QString>> placed;
    for (const WindowSpec& spec : m_registrations) {
        if (const int at = place(spec); at > 0)
            placed.append({ at, spec.name });
    }
    std::sort(placed.begin(), placed.end());
    QStringList names;
    names.reserve(placed.size());
    for (const auto& [at, name] : placed)
        names.append(name);
    return names;
}

QStringList orderAfterNeighbours(QStringList start, const QList<std::pair<QString, QString>>& entries)
{
    QStringList order = std::move(start);
    QList<std::pair<QString, QString>> waiting = entries;
    while (!waiting.isEmpty()) {
        bool placed = false;
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (const qsizetype at = order.indexOf(it->second); at >= 0) {
                // Right after the neighbour: one given later stands before
                // those given earlier with the same neighbour.
                order.insert(at + 1, it->first);
                it = waiting.erase(it);
                placed = true;
            } else {
                ++it;
            }
        }
        if (!placed) {
            // A neighbour that is not there: the start of its chain goes last.
            auto root = std::find_if(waiting.begin(), waiting.end(), [&](const auto& e) {
                return std::none_of(
                    waiting.cbegin(), waiting.cend(), [&](const auto& w) { return w.first == e.second; });
            });
            if (root == waiting.end())
                root = waiting.begin();
            order.append(root->first);
            waiting.erase(root);
        }
    }
    return order;
}

QStringList WindowRegistry::namesInListOrder(QString WindowCommands::*after, const QStringList& marks) const
{
    QList<std::pair<QString, QString>> entries;
    for (const WindowSpec& spec : m_registrations) {
        if (!(spec.commands.*after).isEmpty())
            entries.append({ spec.name, spec.commands.*after });
    }
    std::sort(entries.begin(), entries.end());
    QStringList order = orderAfterNeighbours(marks, entries);
    if (!marks.isEmpty())
        order.removeAll(marks.front());
    return order;
}

QString WindowRegistry::openedBy(const QString& item) const
{
    for (const WindowSpec& spec : m_registrations) {
        if (spec.commands.openedBy.contains(item) || (!item.isEmpty() && spec.commands.menuItem.name == item))
            return spec.name;
    }
    return QString();
}

const WindowSpec* WindowRegistry::spec(const QString& name) const
{
    const auto it = m_registrations.constFind(name);
    return it == m_registrations.cend() ? nullptr : &*it;
}

void WindowRegistry::unregisterWindow(const QString& name)
{
    m_registrations.remove(name);
}

bool WindowRegistry::isRegistered(const QString& name) const
{
    return m_registrations.contains(name) || m_loaded.contains(name);
}

QWidget* WindowRegistry::find(const QString& name) const
{
    const auto it = m_loaded.constFind(name);
    if (it == m_loaded.cend() || !it->widget)
        return nullptr;
    return it->widget.data();
}

bool WindowRegistry::isShown(const QString& name) const
{
    const auto it = m_loaded.constFind(name);
    if (it == m_loaded.cend() || !it->widget)
        return false;
    // Shown by the program, whether or not the main window is on the screen yet.
    if (it->frame && it->frame->isHidden())
        return false;
    return !it->widget->isHidden();
}

QMdiSubWindow* WindowRegistry::frameOf(const QString& name) const
{
    const auto it = m_loaded.constFind(name);
    if (it == m_loaded.cend() || !it->widget)
        return nullptr;
    return qobject_cast<QMdiSubWindow*>(it->frame.data());
}

QWidget* WindowRegistry::load(const QString& name)
{
    if (QWidget* open = find(name))
        return open;
    const auto reg = m_registrations.constFind(name);
    if (reg == m_registrations.cend() || !reg->factory)
        return nullptr;
    QWidget* widget = reg->factory(reg->kind == WindowKind::TopLevel ? m_mainWindow : nullptr);
    if (!widget)
        return nullptr;
    track(name, widget, reg->kind);
    return widget;
}

void WindowRegistry::adopt(const QString& name, QWidget* window, WindowKind kind)
{
    if (!window)
        return;
    if (find(name) == window)
        return;
    forget(name);
    track(name, window, kind);
}

void WindowRegistry::track(const QString& name, QWidget* widget, WindowKind kind)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(name);
    Loaded entry;
    entry.widget = widget;
    widget->setAttribute(Qt::WA_DeleteOnClose);
    if (kind == WindowKind::Child && m_mdi) {
        QMdiSubWindow* frame = m_mdi->addSubWindow(widget);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setObjectName(name + QStringLiteral("Frame"));
        // The frame was made before it had a parent to take the icon from.
        if (m_mainWindow)
            frame->setWindowIcon(m_mainWindow->windowIcon());
        frame->installEventFilter(this);
        connect(frame, &QMdiSubWindow::windowStateChanged, this,
            [this, frame](Qt::WindowStates before, Qt::WindowStates now) { frameCameBack(frame, before, now); });
        entry.frame = frame;
        // The frame hides with the window it holds.
        frame->hide();
    } else {
        widget->installEventFilter(this);
    }
    m_loaded.insert(name, entry);
    // A window deleted by its owner drops out of the registry.
    connect(widget, &QObject::destroyed, this, [this, name, widget] {
        const auto it = m_loaded.constFind(name);
        if (it != m_loaded.cend() && (it->widget.isNull() || it->widget.data() == widget))
            forget(name);
    });
    emit windowLoaded(name);
}

void WindowRegistry::forget(const QString& name)
{
    const auto it = m_loaded.find(name);
    if (it == m_loaded.end())
        return;
    if (it->frame)
        it->frame->removeEventFilter(this);
    if (it->widget)
        it->widget->removeEventFilter(this);
    m_loaded.erase(it);
    emit windowClosed(name);
}

QWidget* WindowRegistry::show(const QString& name)
{
    QWidget* widget = load(name);
    if (!widget)
        return nullptr;
    Loaded& entry = m_loaded[name];
    entry.closeRequested = false;
    if (entry.frame) {
        setFrameButtons(name, entry);
        QWidget* frame = entry.frame;
        // Restoring a frame hands the focus to the first control of its
        // window (a tab strip, say); the control the student was in keeps it.
        QPointer<QWidget> focus = QApplication::focusWidget();
        if (focus && (focus == frame || !frame->isAncestorOf(focus)))
            focus = nullptr;
        // An open command restores a window to normal, whatever it was
        // minimised from.
        entry.minimisedFromMaximised = false;
        if (frame->isMinimized() || frame->isMaximized())
            frame->showNormal();
        else
            frame->show();
        widget->show();
        frame->raise();
        if (m_mdi)
            m_mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(frame));
        if (focus && focus->isVisible() && QApplication::focusWidget() != focus)
            focus->setFocus(Qt::OtherFocusReason);
    } else {
        if (widget->isMinimized() || widget->isMaximized())
            widget->showNormal();
        else
            widget->show();
        widget->raise();
        widget->activateWindow();
    }
    return widget;
}

void WindowRegistry::bringForward(QMdiSubWindow* frame)
{
    if (!frame || !m_mdi || !m_mdi->subWindowList().contains(frame))
        return;
    // Active first: the frame coming back then hands the keys to the control
    // the student left.
    if (m_mdi->activeSubWindow() != frame)
        m_mdi->setActiveSubWindow(frame);
    if (!frame->isMinimized())
        return;
    const QString name = nameOfWatched(frame);
    if (!name.isEmpty() && m_loaded[name].minimisedFromMaximised)
        frame->showMaximized();
    else
        frame->showNormal();
}

void WindowRegistry::bringBackToAsk(QWidget* window)
{
    for (auto it = m_loaded.begin(); it != m_loaded.end(); ++it) {
        if (!window || it->widget.data() != window)
            continue;
        auto* frame = qobject_cast<QMdiSubWindow*>(it->frame.data());
        if (!frame || frame->isHidden() || !m_mdi)
            return;
        // Minimised, or behind the window the student's move came from.
        if (frame->isMinimized() || m_mdi->activeSubWindow() != frame) {
            const QuietActivation quiet;
            // Shown again only to ask, it is still being closed: when the
            // answer lets it go, its hide is the closing's, and the window
            // the road goes on in keeps the keys it gives them.
            const QString name = it.key();
            const bool closing = it->closeRequested;
            bringForward(frame);
            if (const auto again = m_loaded.find(name); again != m_loaded.end())
                again->closeRequested = closing;
        }
        keysToKeptRefusalIn(window);
        return;
    }
}

void WindowRegistry::frameMinimising(QWidget* frame, Qt::WindowStates before)
{
    const QString name = nameOfWatched(frame);
    if (name.isEmpty())
        return;
    Loaded& entry = m_loaded[name];
    entry.minimisedFromMaximised = before.testFlag(Qt::WindowMaximized);
    entry.focusWhenMinimised = entry.lastFocus;
    entry.aroundWhenMinimised = entry.lastAround;
    // The window lends its keys while it is down, as to another window: what
    // is being typed in it stays, and nothing in it is left. Qt would hand
    // the keys of its hidden controls on to the next one (a cell's edit
    // committed, the focus on Post).
    lendKeysToWorkArea(frame);
}

void WindowRegistry::frameDeactivating(QWidget* frame)
{
    // Another window made active by the program (its command, the Window
    // menu) while the keys are in this one: they go with the window's
    // activation, as to another window, before the frame notes the control
    // that had them. Qt's frame keeps that note until its own focus next
    // gives it back, however the student comes back meanwhile, so that a
    // click on its title bar after a click on another of its controls would
    // send the keys to the control first left, entered again with its text
    // selected. The window's own last control (its focus widget, which a
    // click in the window moves) is where the frame gives them back instead.
    // The program going to the back deactivates the frame too, and leaves
    // the keys where they are.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive && m_mdi && m_mdi->window()->isActiveWindow())
        lendKeysToWorkArea(frame);
}

void WindowRegistry::lendKeysToWorkArea(QWidget* frame)
{
    QWidget* focus = QApplication::focusWidget();
    if (m_mdi && focus && focus != frame && frame->isAncestorOf(focus))
        m_mdi->setFocus(Qt::ActiveWindowFocusReason);
}

void WindowRegistry::frameCameBack(QMdiSubWindow* frame, Qt::WindowStates before, Qt::WindowStates now)
{
    if (!before.testFlag(Qt::WindowMinimized) || now.testFlag(Qt::WindowMinimized))
        return;
    const QString name = nameOfWatched(frame);
    if (name.isEmpty())
        return;
    Loaded& entry = m_loaded[name];
    const bool remaximise = entry.minimisedFromMaximised && !now.testFlag(Qt::WindowMaximized);
    entry.minimisedFromMaximised = false;
    const QPointer<QWidget> control = std::exchange(entry.focusWhenMinimised, nullptr);
    const QPointer<QWidget> around = std::exchange(entry.aroundWhenMinimised, nullptr);
    // Its own restore button (and its menu's Restore, a double click on its
    // bar) puts a window back as it was before it was minimised.
    if (remaximise) {
        const QScopedValueRollback<bool> again(m_remaximising, true);
        frame->showMaximized();
    }
    if (!m_mdi || m_mdi->activeSubWindow() != frame || QApplication::activeModalWidget())
        return;
    const auto takes = [](const QWidget* w) { return w && w->isVisible() && w->isEnabled(); };
    QWidget* target = takes(control) ? control.data() : takes(around) ? around.data() : nullptr;
    if (target && QApplication::focusWidget() != target)
        target->setFocus(Qt::ActiveWindowFocusReason);
}

void WindowRegistry::setFrameButtons(const QString& name, Loaded& entry)
{
    if (entry.framed || !entry.frame || !entry.widget)
        return;
    entry.framed = true;
    QWidget* widget = entry.widget;
    if (QLayout* layout = widget->layout())
        layout->activate();
    const WindowSpec* registered = spec(name);
    const bool fixed = (registered && registered->fixedSize) || widget->minimumSize() == widget->maximumSize();
    const Qt::WindowFlags flags = entry.frame->windowFlags();
    // A window that chose its own frame keeps it.
    if (!fixed || !(flags & Qt::WindowMaximizeButtonHint)
        || (flags & (Qt::CustomizeWindowHint | Qt::FramelessWindowHint)))
        return;
    entry.frame->setWindowFlags(dialogFrameFlags(DialogButtons::MinimizeAndClose));
}

bool WindowRegistry::close(const QString& name)
{
    return closeLoaded(name, true);
}

bool WindowRegistry::unload(const QString& name)
{
    return closeLoaded(name, false);
}

bool WindowRegistry::closeLoaded(const QString& name, bool byCommand)
{
    const auto it = m_loaded.find(name);
    if (it == m_loaded.end())
        return true;
    if (!it->widget) {
        forget(name);
        return true;
    }
    it->closeRequested = true;
    bool closed = false;
    if (byCommand)
        m_closingByCommand.append(name);
    {
        // A command closes the window whatever its cells hold; the windows
        // whose closing records were asked first (commandsAskFirst).
        std::optional<CommandClosing> command;
        if (byCommand)
            command.emplace(it->widget.data());
        QWidget* closing = it->frame ? it->frame.data() : it->widget.data();
        closed = closing->close();
    }
    if (byCommand)
        m_closingByCommand.removeOne(name);
    if (closed) {
        forget(name);
        return true;
    }
    const auto again = m_loaded.find(name);
    if (again != m_loaded.end())
        again->closeRequested = false;
    return !m_loaded.contains(name);
}

void WindowRegistry::closeAnswered(const QString& name)
{
    // A closing the window refused (its question answered No) leaves it
    // loaded: a later hide of its frame (minimising it) is no closing. An
    // accepted one has hidden and forgotten it by then.
    const int questionUpMs = 50;
    QTimer::singleShot(QApplication::activeModalWidget() ? questionUpMs : 0, this, [this, name] {
        const auto it = m_loaded.find(name);
        if (it == m_loaded.end() || !it->closeRequested)
            return;
        if (QApplication::activeModalWidget()) {
            closeAnswered(name); // the question is still up
            return;
        }
        it->closeRequested = false;
    });
}

void WindowRegistry::closeInOrder(const QStringList& names)
{
    for (const QString& name : names)
        close(name);
}

QStringList WindowRegistry::loadedAskingNames() const
{
    QStringList names;
    for (const QString& name : loadedNames()) {
        const WindowSpec* registered = spec(name);
        if (registered && registered->asksOnClose)
            names.append(name);
    }
    return names;
}

QStringList WindowRegistry::loadedNames() const
{
    QStringList names;
    for (auto it = m_loaded.cbegin(); it != m_loaded.cend(); ++it) {
        if (it->widget)
            names.append(it.key());
    }
    names.sort();
    return names;
}

bool WindowRegistry::relayPrint(const QString& name)
{
    QWidget* widget = find(name);
    auto* target = dynamic_cast<PrintRelayTarget*>(widget);
    if (!target)
        return false;
    target->printFromMenu();
    return true;
}

void WindowRegistry::noteFocus(QWidget* now)
{
    if (!now)
        return;
    for (Loaded& entry : m_loaded) {
        if (!entry.frame || !entry.widget || (now != entry.widget && !entry.widget->isAncestorOf(now)))
            continue;
        entry.lastFocus = now;
        entry.lastAround = nullptr;
        for (QWidget* w = now->parentWidget(); w && w != entry.frame; w = w->parentWidget()) {
            if (w->focusPolicy() != Qt::NoFocus) {
                entry.lastAround = w;
                break;
            }
        }
        return;
    }
}

bool WindowRegistry::keysBackToMinimisedFrame(QWidget* now)
{
    // A minimised window's frame holds its keys. Made active again with
    // none of its window's controls to give them to (the cell's editor a
    // command closed meanwhile, the main window active again after the
    // command's question), Qt's frame hands them to the first control in
    // its window's order, hidden as it is (the journal's tab strip), where
    // an arrow would turn a page the student does not see. They go back to
    // the frame at once, before anyone else is told of the change; what
    // the window was typing waits for its restore.
    if (!now)
        return false;
    for (const Loaded& entry : std::as_const(m_loaded)) {
        auto* frame = qobject_cast<QMdiSubWindow*>(entry.frame.data());
        if (!frame || !frame->isMinimized() || !entry.widget
            || (now != entry.widget && !entry.widget->isAncestorOf(now)))
            continue;
        frame->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void WindowRegistry::keepFocusThroughStateChange(QWidget* frame)
{
    // Maximising or restoring a frame lays its window out again: a grid
    // cell's editor closes on the way, and the frame hands the focus to the
    // first control of the window (the journal's tab strip). The control the
    // student was in takes it back once the change is over (the mouse let go
    // of the title bar) or, where that control is gone, the nearest control
    // around it that takes the focus.
    const QString name = nameOfWatched(frame);
    if (name.isEmpty() || !qobject_cast<QMdiSubWindow*>(frame))
        return;
    const Loaded& entry = m_loaded[name];
    QTimer::singleShot(100, frame, [frame, control = entry.lastFocus, around = entry.lastAround] {
        QWidget* target = control && control->isVisible() ? control.data() : around.data();
        QWidget* now = QApplication::focusWidget();
        if (!target || !target->isVisible() || now == target || (now && target->isAncestorOf(now)))
            return;
        // Only a focus the frame itself moved is taken back.
        if (now && now != frame && !frame->isAncestorOf(now))
            return;
        target->setFocus(Qt::OtherFocusReason);
    });
}

void WindowRegistry::activateWindowBeneath()
{
    // A work window hidden by its own command (an option dialog's Cancel)
    // leaves the work area with no active window, and the keys with no
    // control: the window beneath it becomes active, its focus where it was.
    QTimer::singleShot(0, this, [this] {
        if (!m_mdi || !m_mdi->isVisible())
            return;
        QWidget* focus = QApplication::focusWidget();
        QMdiSubWindow* active = m_mdi->activeSubWindow();
        if (active && active->isVisible() && focus && active->isAncestorOf(focus))
            return;
        // The focus elsewhere (a window of its own, the menu bar) stays there.
        if (focus && (focus->window() != m_mdi->window() || qobject_cast<QMenuBar*>(focus)))
            return;
        const QList<QMdiSubWindow*> frames = m_mdi->subWindowList(QMdiArea::StackingOrder);
        for (auto it = frames.crbegin(); it != frames.crend(); ++it) {
            QMdiSubWindow* frame = *it;
            if (!frame->isVisible() || frame->isMinimized())
                continue;
            m_mdi->setActiveSubWindow(frame);
            const QString name = nameOfWatched(frame);
            QWidget* target = name.isEmpty() ? nullptr : m_loaded[name].lastFocus.data();
            if (target && target->isVisible() && target->isEnabled() && QApplication::focusWidget() != target)
                target->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    });
}

QString WindowRegistry::nameOfWatched(QObject* watched) const
{
    for (auto it = m_loaded.cbegin(); it != m_loaded.cend(); ++it) {
        if (it->frame.data() == watched || (!it->frame && it->widget.data() == watched))
            return it.key();
    }
    return {};
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event)
{
    // A window closed by the user (its close box, its own Close button) is
    // unloaded: Qt hides it right after its closing was accepted, and deletes
    // it later. The registry forgets it at that hide, so that nothing finds a
    // window that is on its way out.
    if (event->type() == QEvent::Close) {
        const QString name = nameOfWatched(watched);
        if (!name.isEmpty()) {
            m_loaded[name].closeRequested = true;
            closeAnswered(name);
        }
    } else if (event->type() == QEvent::Hide) {
        const QString name = nameOfWatched(watched);
        if (!name.isEmpty() && m_loaded[name].closeRequested) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->testAttribute(Qt::WA_DeleteOnClose))
                forget(name);
        } else if (!name.isEmpty() && qobject_cast<QMdiSubWindow*>(watched)) {
            activateWindowBeneath();
        }
    } else if (event->type() == QEvent::WindowStateChange) {
        auto* frame = qobject_cast<QWidget*>(watched);
        const Qt::WindowStates sizeStates = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const Qt::WindowStates now = frame ? frame->windowState() : Qt::WindowStates();
        // A frame minimised, or coming back from it, keeps its keys itself
        // (frameMinimising, frameCameBack).
        const bool minimised = (before | now).testFlag(Qt::WindowMinimized) || m_remaximising;
        const bool override = static_cast<QWindowStateChangeEvent*>(event)->isOverride();
        if (frame && qobject_cast<QMdiSubWindow*>(frame) && override && before.testFlag(Qt::WindowActive)
            && !now.testFlag(Qt::WindowActive))
            frameDeactivating(frame);
        else if (frame && qobject_cast<QMdiSubWindow*>(frame) && now.testFlag(Qt::WindowMinimized)
            && !before.testFlag(Qt::WindowMinimized))
            frameMinimising(frame, before);
        else if (frame && frame->isVisible() && !minimised && ((before ^ now) & sizeStates))
            keepFocusThroughStateChange(frame);
    } else if (event->type() == QEvent::Show) {
        const QString name = nameOfWatched(watched);
        if (!name.isEmpty())
            m_loaded[name].closeRequested = false;
    } else if (event->type() == QEvent::FocusIn) {
        // A click on a frame's title bar or edge gives the frame itself the
        // focus, where typed keys do nothing: the control the student was in
        // takes it back once the click is over.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(watched)) {
            QTimer::singleShot(0, frame, [frame] {
                // A minimised frame shows no control to take the keys.
                if (QApplication::focusWidget() != frame || !frame->widget() || frame->isMinimized())
                    return;
                // A cell editor that went with the focus hands over to its grid.
                QWidget* last = frame->widget()->focusWidget();
                while (last && last != frame->widget()
                    && (!last->isVisible() || !last->isEnabled() || last->focusPolicy() == Qt::NoFocus))
                    last = last->parentWidget();
                if (last && last != frame)
                    last->setFocus(Qt::OtherFocusReason);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvana
