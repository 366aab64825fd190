// Where the commands of a window start.
#include "platform/CommandStart.h"

#include "platform/GridFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace corvana
{

namespace
{

constexpr const char* StartsCommands = "corvanaStartsCommands";
constexpr const char* ClosesWindow = "corvanaClosesWindow";

// The window of the window base a button stands in; nullptr for a message
// box's or a platform dialog's buttons.
QWidget* commandWindowOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->property(StartsCommands).toBool())
            return w;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

// Help opens the help file and the calendar drops down under the cell being
// typed; check boxes and option buttons are values, not commands.
bool actsOnNothingHeld(const QAbstractButton* button)
{
    const QString name = button->objectName();
    return button->isCheckable() || name.endsWith(QLatin1String("Help")) || name.endsWith(QLatin1String("Calendar"));
}

bool buttonMayStart(QAbstractButton* button)
{
    QWidget* window = commandWindowOf(button);
    if (!window || actsOnNothingHeld(button))
        return true;
    return button->property(ClosesWindow).toBool() ? endEditsForClosing(window) : endEditsIn(window);
}

// The presses Qt turns into a click of the button: a release of the mouse
// over it, Space let go, Enter on a push button that takes it.
bool pressesButton(const QAbstractButton* button, const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        return mouse->button() == Qt::LeftButton && button->isDown()
            && button->rect().contains(mouse->position().toPoint());
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        return key->key() == Qt::Key_Space && !key->isAutoRepeat() && button->isDown();
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const auto* push = qobject_cast<const QPushButton*>(button);
        return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && push
            && (push->autoDefault() || push->isDefault());
    }
    default:
        return false;
    }
}

class CommandWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonRelease && type != QEvent::KeyRelease && type != QEvent::KeyPress)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled() || !pressesButton(button, event))
            return false;
        QPointer<QAbstractButton> pressed(button);
        if (buttonMayStart(button))
            return false;
        // The command does not start: the button comes up without its click.
        if (pressed)
            pressed->setDown(false);
        return true;
    }
};

} // namespace

QWidget* workWindowOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w))
            return frame->widget() ? frame->widget() : frame;
        if (w->isWindow())
            return w;
    }
    return widget;
}

void startCommandsThere(QWidget* window)
{
    static QPointer<CommandWatch> watch;
    if (window)
        window->setProperty(StartsCommands, true);
    if (!watch && qApp) {
        watch = new CommandWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

void closesWindow(QAbstractButton* button)
{
    if (button)
        button->setProperty(ClosesWindow, true);
}

bool pressButton(QAbstractButton* button)
{
    if (!button)
        return false;
    QPointer<QAbstractButton> pressed(button);
    if (buttonMayStart(button) && pressed)
        pressed->click();
    return true;
}

} // namespace corvana
