// Fitting windows and labels to their text and to the screen, so that nothing
// is cut off or lies out of reach at any screen scaling.
#pragma once

#include <QLabel>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace corvana
{

// Fixes the label's width at minimumWidth or the given number of average
// characters of its font, whichever is wider, and its height at what the
// wrapped text then needs.
inline void fitWrappedLabel(QLabel* label, int minimumWidth, int characters)
{
    label->setWordWrap(true);
    const int width = qMax(minimumWidth, label->fontMetrics().averageCharWidth() * characters);
    label->setFixedSize(width, label->heightForWidth(width));
}

// The place moved (not resized) so that it lies inside the area as far as its
// size allows; where it is larger, its top left corner stays in the area.
inline QRect keptInside(QRect place, const QRect& area)
{
    place.moveRight(qMin(place.right(), area.right()));
    place.moveBottom(qMin(place.bottom(), area.bottom()));
    place.moveLeft(qMax(place.left(), area.left()));
    place.moveTop(qMax(place.top(), area.top()));
    return place;
}

// The place of a window in an area: no larger than the area, and wholly
// inside it, its title bar first.
inline QRect fittedInto(QRect place, const QRect& area)
{
    place.setSize(place.size().boundedTo(area.size()));
    return keptInside(place, area);
}

// The rule of fitting for the windows of a work area: whenever a window's
// frame is shown, moved or resized, by the program or by the user, it is kept
// inside the area and no larger than it, so that its title bar and its
// buttons stay in reach; when the area shrinks, its windows follow. A
// window's designed size stays as it is where it fits; a window larger than
// the area is given the area and lays out (or scrolls) its content inside it.
// Maximised and minimised windows are the area's own business.
class WorkAreaFit : public QObject
{
public:
    explicit WorkAreaFit(QMdiArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit(QMdiSubWindow* frame);
    void fitLater(QMdiSubWindow* frame);
    void fitPending();
    // The area, while it is one: none once its destruction has begun.
    QMdiArea* area() const;

    // Held as a widget: events still reach the filter while the area is
    // being destroyed, when it is a QMdiArea no more.
    QPointer<QWidget> m_area;
    QList<QPointer<QMdiSubWindow>> m_pending;
    bool m_fitting = false;
};

// What the window system adds around a top-level window: the frame's edges
// and title bar, as the window has them once shown, and as the style draws
// them before.
QMargins windowDecoration(const QWidget* window);

// A top-level window (a dialog, a window of its own) placed wholly inside
// its screen's work area, title bar included, and no larger than it; over a
// main window with a work area, inside that area where it fits there and at
// least below the main window's title, menus and tool bar. Shown before the
// window system has framed it, the frame's edges are guessed from the style,
// and the window is placed once more by the frame's real edges when it is framed.
void placeInWorkArea(QWidget* window);

// The size of a window that shows content whole in a part of it now shown
// at the size shown: the window grows by what the part lacks, as far as room
// allows, and never shrinks (a window the user enlarged keeps its size).
inline QSize sizeToShow(QSize window, QSize shown, QSize content, QSize room)
{
    const QSize lacking = (content - shown).expandedTo(QSize(0, 0));
    return (window + lacking).boundedTo(room).expandedTo(window);
}

} // namespace corvana
