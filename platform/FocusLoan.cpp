// Telling a focus only lent from the student entering or leaving a control.
#include "platform/FocusLoan.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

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

// One control, or one inside the other (a combo box and its text box, a grid
// and its cell's editor).
bool related(const QWidget* a, const QWidget* b)
{
    return a && b && (a == b || a->isAncestorOf(b) || b->isAncestorOf(a));
}

// The control of each window that last held the focus, kept from the
// application's focus changes (signalled after the FocusIn that a handler
// asks about, so that the control still shows the change before).
class FocusTrail : public QObject
{
public:
    FocusTrail()
        : QObject(qApp)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { entered(now); });
    }

    const QWidget* lastControlOf(const QWidget* home) const { return m_last.value(home).data(); }

private:
    void entered(QWidget* now)
    {
        if (!isControl(now))
            return;
        m_last.removeIf([](const auto& it) { return it.value().isNull(); });
        m_last.insert(homeOf(now), now);
    }

    QHash<const QWidget*, QPointer<QWidget>> m_last;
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
    return homeOf(now) != home || (home && home->isMinimized());
}

bool focusComingBack(const QWidget* control)
{
    return control && related(trail().lastControlOf(homeOf(control)), control);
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
