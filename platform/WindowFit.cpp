// Keeping the windows of a work area, and the windows of their own, inside
// the room the screen gives them.
#include "platform/WindowFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <utility>

namespace corvana
{

WorkAreaFit::WorkAreaFit(QMdiArea* area)
    : QObject(area)
    , m_area(area)
{
    area->viewport()->installEventFilter(this);
    for (QMdiSubWindow* frame : area->subWindowList())
        frame->installEventFilter(this);
}

QMdiArea* WorkAreaFit::area() const
{
    return qobject_cast<QMdiArea*>(m_area.data());
}

void WorkAreaFit::fitLater(QMdiSubWindow* frame)
{
    // Once the change under way is over: a frame is not moved again from
    // inside its own move or resize.
    if (m_pending.contains(frame))
        return;
    m_pending.append(frame);
    if (m_pending.size() == 1)
        QMetaObject::invokeMethod(this, &WorkAreaFit::fitPending, Qt::QueuedConnection);
}

void WorkAreaFit::fitPending()
{
    const QList<QPointer<QMdiSubWindow>> pending = std::exchange(m_pending, {});
    for (const QPointer<QMdiSubWindow>& frame : pending) {
        if (frame)
            fit(frame);
    }
}

void WorkAreaFit::fit(QMdiSubWindow* frame)
{
    QMdiArea* const workArea = area();
    if (m_fitting || !workArea || !frame->isVisible() || !workArea->viewport()->isVisible())
        return;
    if (frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    const QRect room(QPoint(0, 0), workArea->viewport()->size());
    if (room.isEmpty())
        return;
    const QRect place = fittedInto(frame->geometry(), room);
    if (place == frame->geometry())
        return;
    m_fitting = true;
    frame->setGeometry(place);
    m_fitting = false;
}

bool WorkAreaFit::eventFilter(QObject* watched, QEvent* event)
{
    QMdiArea* const workArea = area();
    if (workArea && watched == workArea->viewport()) {
        // A frame made with the area as its parent is announced while it is
        // still being built: it is taken once it is polished, before it shows.
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
                frame->installEventFilter(this);
        } else if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            for (QMdiSubWindow* frame : workArea->subWindowList())
                fitLater(frame);
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        if (auto* frame = qobject_cast<QMdiSubWindow*>(watched))
            fitLater(frame);
        break;
    default:
        break;
    }
    return false;
}

QMargins windowDecoration(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    if (outer != inner)
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom());
    // Not yet framed by the window system: the style's title bar and edges.
    const QStyle* style = window->style();
    const int edge = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(edge, title + edge, edge, edge);
}

void placeInWorkArea(QWidget* window)
{
    if (!window || !window->isWindow())
        return;
    // A dialog that nobody placed is centred over its owner by the dialog
    // itself as it shows, which keeps it on the screen.
    if (qobject_cast<QDialog*>(window) && !window->testAttribute(Qt::WA_Moved))
        return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins decoration = window->windowFlags() & Qt::FramelessWindowHint ? QMargins() : windowDecoration(window);
    // The room for the window itself, once its frame is taken off the screen's work area.
    QRect room = screen->availableGeometry().marginsRemoved(decoration);
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QMdiArea* area = owner ? owner->findChild<QMdiArea*>() : nullptr;
    if (area && area->isVisible()) {
        const QWidget* viewport = area->viewport();
        const QRect work
            = QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()).marginsRemoved(decoration) & room;
        if (work.width() >= window->width() && work.height() >= window->height())
            room = work;
        else // as far down as the screen lets it show whole
            room.setTop(qMax(room.top(), qMin(work.top(), room.bottom() + 1 - window->height())));
    }
    const QRect place = fittedInto(window->geometry(), room);
    if (place.size() != window->size())
        window->resize(place.size());
    // move() places the frame: the title bar lies above and left of the window itself.
    if (place.topLeft() != window->geometry().topLeft())
        window->move(place.topLeft() - QPoint(decoration.left(), decoration.top()));
}

} // namespace corvana
