// Fitting windows and labels to their text and to the screen, so that nothing
// is cut off or lies out of reach at any screen scaling.
#pragma once

#include <QLabel>
#include <QRect>
#include <QSize>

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

// The size of a window that shows content whole in a part of it now shown
// at the size shown: the window grows by what the part lacks, as far as room
// allows, and never shrinks (a window the user enlarged keeps its size).
inline QSize sizeToShow(QSize window, QSize shown, QSize content, QSize room)
{
    const QSize lacking = (content - shown).expandedTo(QSize(0, 0));
    return (window + lacking).boundedTo(room).expandedTo(window);
}

} // namespace corvana
