// What the printed documents' windows share in laying themselves out: places
// given in twips and grown with a face wider than the one the forms were
// drawn for, the forms' faces, indexed control names and the print look.
#pragma once

#include "platform/AccessKeyLabel.h"
#include "platform/FixedPitchFont.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QFont>
#include <QFrame>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <initializer_list>

namespace corvana::printedform
{

// The printed forms' places: twips grown with a wider face.
using FormPlaces = FontScaledTwips;

inline QFont formFace(QFont font, const QString& family, double points, bool bold)
{
    if (!family.isEmpty())
        font.setFamilies({ family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

inline QFont fixedFace(double points)
{
    return fixedPitchFont(points);
}

// "lblQty(3)": the name of control 3 of an indexed set.
inline QString indexedName(QLatin1String base, int index)
{
    return QString(base) + u'(' + QString::number(index) + u')';
}

inline AccessKeyLabel* formLabel(QWidget* parent, const QString& name, const QRect& rect,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, const QString& text = QString())
{
    auto* label = new AccessKeyLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setAlignment(alignment);
    return label;
}

inline void setBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// Buttons at least as large as their captions need in the face in use.
inline void fitButtons(std::initializer_list<QAbstractButton*> buttons)
{
    for (QAbstractButton* b : buttons)
        b->resize(std::max(b->width(), b->sizeHint().width()), std::max(b->height(), b->sizeHint().height()));
}

inline void showButtons(std::initializer_list<QAbstractButton*> buttons, bool shown)
{
    for (QAbstractButton* b : buttons)
        b->setVisible(shown);
}

// The band above a form that holds the print header is there only while the
// window prints: on the screen the form starts at the window's top. Moves
// every child of window but header down by dy (up when negative) and makes
// the window as much higher.
inline void shiftBelowHeader(QWidget* window, const QWidget* header, int dy)
{
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != header && !child->isWindow())
            child->move(child->x(), child->y() + dy);
    window->setFixedSize(window->minimumWidth(), window->minimumHeight() + dy);
}

} // namespace corvana::printedform
