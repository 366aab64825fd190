// The checker's picture, drawn at the sizes title bars and task bars ask for.
#include "checker/CheckerIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace corvana::dorvel
{

namespace
{
// Drawn on a 32-unit square, as the desktop icon is.
QPixmap page(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(20, 60, 30), 1.2));
    p.setBrush(QColor(245, 240, 220));
    p.drawRoundedRect(QRectF(6, 3, 20, 26), 1.5, 1.5);
    p.setPen(QPen(QColor(40, 120, 70), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 8), QPointF(22.5, 8));
    p.drawLine(QPointF(9.5, 12), QPointF(22.5, 12));
    p.drawLine(QPointF(9.5, 16), QPointF(17, 16));
    p.drawLine(QPointF(9.5, 20), QPointF(15, 20));
    QPainterPath tick;
    tick.moveTo(15, 20.5);
    tick.lineTo(19, 25);
    tick.lineTo(28, 12);
    p.setPen(QPen(QColor(210, 40, 40), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    return pixmap;
}
} // namespace

QIcon checkerIcon()
{
    QIcon icon;
    for (int size : { 16, 24, 32, 48, 64 })
        icon.addPixmap(page(size));
    return icon;
}

} // namespace corvana::dorvel
