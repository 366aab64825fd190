// Keeping the windows of a work area, and the windows of their own, inside
// the room the screen gives them.
#include "platform/WindowFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <optional>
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

namespace
{
// The frame's edges as the window system reports them, when it has framed
// the window: a title bar above, no edge negative (a frame that is being
// made may be reported as a point in the corner).
std::optional<QMargins> realDecoration(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins edges(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom());
    if (edges.top() <= 0 || edges.left() < 0 || edges.right() < 0 || edges.bottom() < 0)
        return std::nullopt;
    return edges;
}
} // namespace

QMargins windowDecoration(const QWidget* window)
{
    if (const std::optional<QMargins> real = realDecoration(window))
        return *real;
    // Not yet framed by the window system: the style's title bar and edges.
    const QStyle* style = window->style();
    const int edge = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(edge, title + edge, edge, edge);
}

namespace
{
// Where a window of its own goes: its own rectangle (the frame lies around
// it) wholly inside the room its screen, or its owner's work area, leaves
// it once the frame's edges are taken off.
QRect placeInRoom(const QWidget* window, QRect place, const QMargins& decoration)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return place;
    QRect room = screen->availableGeometry().marginsRemoved(decoration);
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QMdiArea* area = owner ? owner->findChild<QMdiArea*>() : nullptr;
    if (area && area->isVisible()) {
        const QWidget* viewport = area->viewport();
        const QRect work
            = QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()).marginsRemoved(decoration) & room;
        if (work.width() >= place.width() && work.height() >= place.height())
            room = work;
        else // as far down as the screen lets it show whole
            room.setTop(qMax(room.top(), qMin(work.top(), room.bottom() + 1 - place.height())));
    }
    return fittedInto(place, room);
}

constexpr const char* PlaceWhenFramedName = "placeWhenFramed";

// Places a window once more when the window system has framed it: until
// then the frame's edges were a guess. The place given before is the one
// kept, moved only as far as the real edges need; the window's own
// position read while it is being framed may still be the frame's corner.
class PlaceWhenFramed : public QObject
{
public:
    PlaceWhenFramed(QWidget* window, const QRect& place)
        : QObject(window)
        , m_window(window)
        , m_place(place)
    {
        setObjectName(QLatin1String(PlaceWhenFramedName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || m_done)
            return false;
        switch (event->type()) {
        case QEvent::Hide:
            m_done = true;
            deleteLater();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::WindowActivate:
            if (realDecoration(m_window)) {
                m_done = true;
                // Once the event under way is over: a window is not moved from inside its own move.
                QMetaObject::invokeMethod(
                    m_window,
                    [window = QPointer<QWidget>(m_window), given = m_place] {
                        const std::optional<QMargins> edges = window ? realDecoration(window) : std::nullopt;
                        if (!edges || !window->isVisible())
                            return;
                        const QRect place = placeInRoom(window, given, *edges);
                        if (place != given)
                            window->setGeometry(place);
                    },
                    Qt::QueuedConnection);
                deleteLater();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* m_window;
    QRect m_place;
    bool m_done = false;
};
} // namespace

void placeInWorkArea(QWidget* window)
{
    if (!window || !window->isWindow())
        return;
    // A dialog that nobody placed is centred over its owner by the dialog
    // itself as it shows, which keeps it on the screen.
    if (qobject_cast<QDialog*>(window) && !window->testAttribute(Qt::WA_Moved))
        return;
    const bool framed = !(window->windowFlags() & Qt::FramelessWindowHint);
    const QMargins decoration = framed ? windowDecoration(window) : QMargins();
    // The window's own rectangle, its frame around it: a place given to the
    // frame before the window is framed may be taken for the window's own.
    const QRect place = placeInRoom(window, window->geometry(), decoration);
    if (place != window->geometry())
        window->setGeometry(place);
    if (framed && !realDecoration(window)) {
        delete window->findChild<QObject*>(QLatin1String(PlaceWhenFramedName), Qt::FindDirectChildrenOnly);
        new PlaceWhenFramed(window, place);
    }
}

} // namespace corvana
