// Telling a focus only lent from the student entering or leaving a control.
#include "platform/FocusLoan.h"

#include "platform/CaretPlace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTimer>

namespace corvana
{

namespace
{

// The window a control belongs to: its work window's frame, or its own window.
const QWidget* homeOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(w))
            return w;
        if (w->isWindow())
            return w;
    }
    return nullptr;
}

// A control the student types or clicks in: not the menu bar, a pop-up or a
// work window's frame.
bool isControl(const QWidget* widget)
{
    if (!widget || qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMdiSubWindow*>(widget))
        return false;
    const Qt::WindowType type = widget->window()->windowType();
    return type != Qt::Popup && type != Qt::ToolTip;
}

// One control, or a part of the other (a combo box's own text box).
bool holds(const QWidget* outer, const QWidget* inner)
{
    return inner->parentWidget() == outer && !outer->isWindow()
        && !qobject_cast<const QMdiSubWindow*>(outer->parentWidget());
}

bool related(const QWidget* a, const QWidget* b)
{
    return a && b && (a == b || holds(a, b) || holds(b, a));
}

// The control of each window that last held the focus, noted as it loses
// it: ahead of the FocusIn that a handler asks about, however the filters
// stand and whatever focus change the handlers of an arrival make in turn.
class FocusTrail : public QObject
{
public:
    FocusTrail()
        : QObject(qApp)
    {
        qApp->installEventFilter(this);
    }

    bool cameBack(const QWidget* control) const { return related(m_last.value(homeOf(control)).data(), control); }

    QWidget* beforeCommand(const QWidget* command) const
    {
        const KeysBeforeCommand before = m_beforeCommand.value(homeOf(command));
        if (!command || before.command != command)
            return nullptr;
        return before.control ? before.control.data() : before.holder.data();
    }
    QWidget* lastIn(const QWidget* window) const { return m_last.value(homeOf(window)).data(); }

    // The control's next arrival is the focus given back to it.
    void giveBack(QWidget* control) { m_givenBack.insert(homeOf(control), control); }

    // Whether the control's work window is being maximised or restored: the
    // frame lays its window out again and moves the focus through its first
    // control before the one the student was in takes it back.
    bool frameChanging(const QWidget* control) const
    {
        const QWidget* home = homeOf(control);
        return home && m_changing.contains(home);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            frameStateChanging(watched, static_cast<const QWindowStateChangeEvent*>(event)->oldState());
            return false;
        }
        if ((event->type() != QEvent::FocusOut && event->type() != QEvent::FocusIn) || !watched->isWidgetType())
            return false;
        auto* control = static_cast<QWidget*>(watched);
        if (!isControl(control))
            return false;
        const QWidget* home = homeOf(control);
        if (event->type() == QEvent::FocusIn) {
            // A control given the focus back by the command that took it is
            // where the keys were last, whoever held them meanwhile.
            const bool givenBack = m_givenBack.take(home) == control;
            if (givenBack)
                m_last.insert(home, control);
            // A control the frame moves the focus through is none the student
            // entered, nor left.
            if (m_changing.contains(home) && !related(m_last.value(home).data(), control))
                m_passing.insert(home, control);
            else
                m_passing.remove(home);
            noteCommand(control, home, static_cast<const QFocusEvent*>(event)->reason());
            selectionBack(control, givenBack);
            return false;
        }
        if (m_passing.value(home) == control) {
            m_passing.remove(home);
            return false;
        }
        m_last.removeIf([](const auto& it) { return it.value().isNull(); });
        m_last.insert(home, control);
        selectionLent(control);
        return false;
    }

private:
    // A command (a push or picture button, a tab bar) taking the keys from
    // another control of its window as it is pressed (a click, its access
    // key) notes that control; the keys coming back to the command from a
    // loan keep the note, and any other control entered ends it, as does the
    // student taking the keys to the command by Tab.
    struct KeysBeforeCommand {
        QPointer<const QWidget> command;
        QPointer<QWidget> control;
        QPointer<QWidget> holder; // what takes the keys for the control once it has gone
    };
    static bool isCommand(const QWidget* control)
    {
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        return (button && !button->isCheckable()) || qobject_cast<const QTabBar*>(control);
    }
    void noteCommand(QWidget* control, const QWidget* home, Qt::FocusReason reason)
    {
        m_beforeCommand.removeIf([](const auto& it) { return it.value().command.isNull(); });
        QWidget* last = m_last.value(home).data();
        if (related(last, control) || m_passing.value(home) == control)
            return;
        const bool pressed = reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
        if (!isCommand(control) || !pressed || !last) {
            m_beforeCommand.remove(home);
            return;
        }
        QWidget* holder = last->parentWidget();
        while (holder && !holder->isWindow() && holder->focusPolicy() == Qt::NoFocus)
            holder = holder->parentWidget();
        m_beforeCommand.insert(home, { control, last, holder && !holder->isWindow() ? holder : nullptr });
    }

    // A box drops its selection as its focus goes to another control of its
    // window (the frame minimised or its title bar clicked), though only
    // lent: what it held then is put back as the keys come back, unless
    // the program has written or selected in the box meanwhile. So it is
    // when a command that took the focus gives it back (giveFocusBack).
    struct LentSelection {
        QPointer<QLineEdit> box;
        QString text;
        CaretPlace place;
        bool lent = false;
    };

    void selectionLent(QWidget* control)
    {
        auto* box = qobject_cast<QLineEdit*>(control);
        if (!box)
            return;
        m_lentSelections.removeIf([](const auto& it) { return it.value().box.isNull(); });
        const bool lent = focusLentAway(box);
        // Lent again before it came back (a menu opened, then the menu bar
        // taking the keys): what it held the first time stands.
        if (lent && !box->hasSelectedText() && m_lentSelections.value(box).lent)
            return;
        if (!box->hasSelectedText()) {
            m_lentSelections.remove(box);
            return;
        }
        m_lentSelections.insert(box, { box, box->text(), caretPlaceOf(box), lent });
    }

    void selectionBack(QWidget* control, bool givenBack)
    {
        auto* box = qobject_cast<QLineEdit*>(control);
        if (!box || !m_lentSelections.contains(box))
            return;
        const LentSelection lent = m_lentSelections.take(box);
        if (lent.box != box || !(givenBack || (lent.lent && cameBack(box))) || box->hasSelectedText()
            || box->text() != lent.text || box->cursorPosition() != lent.place.caret)
            return;
        placeCaret(box, lent.place);
    }

    void frameStateChanging(QObject* watched, Qt::WindowStates before)
    {
        // Only maximising and restoring: minimising and coming back keep the
        // keys their own way, and an activation moves nothing.
        auto* frame = qobject_cast<QMdiSubWindow*>(watched);
        if (!frame)
            return;
        const Qt::WindowStates now = frame->windowState();
        if (((before | now) & Qt::WindowMinimized) || !((before ^ now) & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        m_changing.insert(frame);
        // The frame moves the focus at once; the control it left takes it
        // back later (the registry), which is no entry either.
        QTimer::singleShot(
            FrameChangeMs, this, [this, key = static_cast<const QWidget*>(frame)] { m_changing.remove(key); });
    }

    static constexpr int FrameChangeMs = 50;
    QHash<const QWidget*, QPointer<QWidget>> m_last;
    QHash<const QWidget*, QPointer<QWidget>> m_passing;
    QSet<const QWidget*> m_changing;
    QHash<const QLineEdit*, LentSelection> m_lentSelections;
    // The control of each window a command gives the focus back to.
    QHash<const QWidget*, QPointer<QWidget>> m_givenBack;
    QHash<const QWidget*, KeysBeforeCommand> m_beforeCommand;
};

FocusTrail& trail()
{
    static QPointer<FocusTrail> instance;
    if (!instance)
        instance = new FocusTrail;
    return *instance;
}

} // namespace

void followFocus()
{
    trail();
}

bool focusLentAway(const QWidget* control)
{
    trail();
    // The focus widget has changed by the time its predecessor hears of it;
    // a pop-up opened leaves it in place.
    // A focus that stays within the control (a combo box's own text box) is
    // no leaving either.
    const QWidget* now = QApplication::focusWidget();
    if (!control || !now || related(now, control) || !isControl(now))
        return true;
    const QWidget* home = homeOf(control);
    return homeOf(now) != home || (home && home->isMinimized()) || trail().frameChanging(control);
}

bool focusComingBack(const QWidget* control)
{
    return control && trail().cameBack(control);
}

QWidget* lastFocusIn(const QWidget* window)
{
    return window ? trail().lastIn(window) : nullptr;
}

void giveFocusBack(QWidget* control)
{
    if (!control || control->hasFocus())
        return;
    trail().giveBack(control);
    control->setFocus(Qt::OtherFocusReason);
}

QWidget* keysBeforeCommand(const QWidget* command)
{
    return command ? trail().beforeCommand(command) : nullptr;
}

bool focusOnlyLent(const QObject* watched, const QEvent* event)
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || !event)
        return false;
    if (event->type() == QEvent::FocusOut)
        return focusLentAway(widget);
    if (event->type() == QEvent::FocusIn)
        return focusComingBack(widget);
    return false;
}

} // namespace corvana
