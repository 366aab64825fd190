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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut || !watched->isWidgetType())
            return false;
        auto* left = static_cast<QWidget*>(watched);
        if (!isControl(left))
            return false;
        m_last.removeIf([](const auto& it) { return it.value().isNull(); });
        m_last.insert(homeOf(left), left);
        return false;
    }

private:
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
    return control && trail().cameBack(control);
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
