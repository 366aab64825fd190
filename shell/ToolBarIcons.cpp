// Tool-bar pictures.
#include "shell/ToolBarIcons.h"

#include "core/Names.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <mutex>

namespace corvana
{

namespace
{

namespace ctl = controls::MainForm;

// Every drawing function below works in this 32 x 32 space, and drawnImage makes its images this
// size, so a shape drawn past 32 is clipped.
constexpr int S = 32; // drawn at 32 x 32, shown smaller where needed

// The back panel is drawn first and the lighter front face after it, so the front covers the lower
// part of the back; the painter paints in call order.
void folder(QPainter& p)
{
    p.setPen(QPen(QColor(120, 90, 10), 1.2));
    p.setBrush(QColor(240, 200, 80));
    QPainterPath back;
    back.moveTo(3, 9);
    back.lineTo(12, 9);
    back.lineTo(14, 12);
    back.lineTo(28, 12);
    back.lineTo(28, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(250, 222, 120));
    QPainterPath front;
    front.moveTo(3, 26);
    front.lineTo(7, 15);
    front.lineTo(31, 15);
    front.lineTo(28, 26);
    front.closeSubpath();
    p.drawPath(front);
}

// The body colour is a parameter so that Save and Save As share one shape; Save As then draws the
// pencil over it.
void floppy(QPainter& p, const QColor& body)
{
    p.setPen(QPen(QColor(20, 30, 70), 1.2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(QColor(230, 230, 235));
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(40, 40, 60));
    p.drawRect(QRectF(18, 5.5, 3, 6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 17, 16, 11));
    p.setPen(QPen(QColor(150, 150, 170), 1));
    // The three label lines fall at y = 20, 23 and 26.
    for (int y = 20; y <= 26; y += 3)
        p.drawLine(10, y, 22, y);
}

// Drawn last in Save As, so it sits on top of the floppy.
void pencil(QPainter& p)
{
    // The translate and rotate change the painter's own transform; restore() at the end keeps them
    // from moving whatever is drawn after the pencil.
    p.save();
    p.translate(24, 22);
    p.rotate(-45);
    p.setPen(QPen(QColor(90, 50, 0), 1));
    p.setBrush(QColor(250, 190, 40));
    p.drawRect(QRectF(-3, -12, 6, 14));
    p.setBrush(QColor(240, 210, 170));
    QPolygonF tip;
    tip << QPointF(-3, 2) << QPointF(3, 2) << QPointF(0, 7);
    p.drawPolygon(tip);
    p.restore();
}

void exitDoor(QPainter& p)
{
    p.setPen(QPen(QColor(70, 40, 20), 1.2));
    p.setBrush(QColor(170, 110, 60));
    p.drawRect(QRectF(5, 3, 14, 26));
    p.setBrush(QColor(230, 200, 80));
    p.drawEllipse(QPointF(16, 17), 1.4, 1.4);
    p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(17, 16), QPointF(29, 16));
    p.drawLine(QPointF(24, 11), QPointF(29, 16));
    p.drawLine(QPointF(24, 21), QPointF(29, 16));
}

void target(QPainter& p)
{
    // The rings alternate colours, and the largest is drawn first.
    const QColor rings[] = { QColor(200, 30, 30), Qt::white, QColor(200, 30, 30), Qt::white, QColor(200, 30, 30) };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(rings[i]);
        // The radii are 13, 10.4, 7.8, 5.2 and 2.6, so each smaller ring covers the middle of the
        // one before and leaves a band of it showing.
        const double r = 13 - i * 2.6;
        p.drawEllipse(QPointF(15, 17), r, r);
    }
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawLine(QPointF(15, 17), QPointF(29, 3));
    p.setPen(QPen(QColor(30, 120, 30), 2));
    p.drawLine(QPointF(26, 3), QPointF(29, 3));
    p.drawLine(QPointF(29, 3), QPointF(29, 6));
}

void gear(QPainter& p)
{
    p.setPen(QPen(QColor(40, 50, 70), 1.2));
    p.setBrush(QColor(150, 160, 180));
    QPainterPath path;
    const QPointF c(16, 16);
    // There are sixteen points, one every pi/8 (22.5 degrees), alternating between radius 13 (even
    // i) and radius 10 (odd i), which gives eight teeth.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        const double r = (i % 2 == 0) ? 13 : 10;
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    // closeSubpath joins the last point (i = 15) back to the first, at angle 0.
    path.closeSubpath();
    p.drawPath(path);
    p.setBrush(QColor(235, 235, 240));
    p.drawEllipse(c, 4.5, 4.5);
}

void tools(QPainter& p)
{
    // A coin stack and a rising line: the planners.
    p.setPen(QPen(QColor(120, 90, 0), 1));
    p.setBrush(QColor(240, 200, 60));
    // The four ellipses have their tops at y = 24, 20, 16 and 12; each later one overlaps the one
    // below it.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QRectF(3, 24 - i * 4, 14, 6));
    p.setPen(QPen(QColor(20, 120, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF line;
    line << QPointF(15, 24) << QPointF(20, 17) << QPointF(24, 19) << QPointF(29, 6);
    p.drawPolyline(line);
    p.drawLine(QPointF(25, 6), QPointF(29, 6));
    p.drawLine(QPointF(29, 6), QPointF(29, 10));
}

void cards(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // The loop counts down so that the back card (i = 2, at 9, 2) is painted first and the front
    // card (i = 0, at 3, 8) lands on top with the lighter fill.
    for (int i = 2; i >= 0; --i) {
        p.setBrush(i == 0 ? QColor(255, 255, 240) : QColor(235, 225, 190));
        p.drawRect(QRectF(3 + i * 3, 8 - i * 3, 20, 18));
    }
    p.setPen(QPen(QColor(200, 40, 40), 1));
    p.drawLine(5, 12, 21, 12);
    p.setPen(QPen(QColor(70, 90, 160), 1));
    for (int y = 16; y <= 23; y += 3)
        p.drawLine(5, y, 21, y);
}

void book(QPainter& p)
{
    p.setPen(QPen(QColor(30, 40, 90), 1.2));
    p.setBrush(QColor(250, 250, 245));
    QPainterPath left;
    left.moveTo(16, 8);
    left.cubicTo(11, 5, 6, 5, 2, 7);
    left.lineTo(2, 26);
    left.cubicTo(6, 24, 11, 24, 16, 27);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(16, 8);
    right.cubicTo(21, 5, 26, 5, 30, 7);
    right.lineTo(30, 26);
    right.cubicTo(26, 24, 21, 24, 16, 27);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(120, 130, 170), 1));
    // Rows fall at y = 11, 14, 17 and 20; each line slopes by one pixel towards the spine at x =
    // 16.
    for (int y = 11; y <= 22; y += 3) {
        p.drawLine(5, y, 13, y + 1);
        p.drawLine(19, y + 1, 27, y);
    }
    p.setPen(QPen(QColor(30, 100, 40), 1));
    p.drawLine(24, 4, 24, 14);
}

void bank(QPainter& p)
{
    p.setPen(QPen(QColor(60, 50, 30), 1));
    p.setBrush(QColor(215, 205, 180));
    QPolygonF roof;
    roof << QPointF(2, 11) << QPointF(16, 3) << QPointF(30, 11);
    p.drawPolygon(roof);
    p.drawRect(QRectF(3, 25, 26, 4));
    // There are five columns, at x = 5, 10, 15, 20 and 25, standing between the roof and the base.
    for (int x = 5; x <= 25; x += 5)
        p.drawRect(QRectF(x, 12, 3, 13));
}

void calculator(QPainter& p)
{
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    p.setBrush(QColor(70, 75, 90));
    p.drawRoundedRect(QRectF(6, 2, 20, 28), 2, 2);
    p.setBrush(QColor(190, 220, 180));
    p.drawRect(QRectF(9, 5, 14, 6));
    p.setPen(Qt::NoPen);
    // The keys form a 4 x 3 grid from x = 9 and y = 14. Only the key at c = 2, r = 3 (bottom
    // right) gets the orange fill.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            p.setBrush(c == 2 && r == 3 ? QColor(230, 120, 40) : QColor(225, 225, 230));
            p.drawRect(QRectF(9 + c * 5, 14 + r * 4, 3.5, 3));
        }
    }
}

void report(QPainter& p)
{
    p.setPen(QPen(QColor(50, 50, 60), 1.2));
    p.setBrush(Qt::white);
    QPolygonF page;
    page << QPointF(6, 2) << QPointF(21, 2) << QPointF(27, 8) << QPointF(27, 30) << QPointF(6, 30);
    p.drawPolygon(page);
    p.drawLine(QPointF(21, 2), QPointF(21, 8));
    p.drawLine(QPointF(21, 8), QPointF(27, 8));
    p.setPen(QPen(QColor(30, 60, 150), 1.5));
    p.drawLine(9, 8, 18, 8);
    p.setPen(QPen(QColor(120, 120, 130), 1));
    // The rows are at y = 12, 15, 18, 21 and 24, each a long segment and a short one. The darker
    // line at y = 27 is drawn under the short column.
    for (int y = 12; y <= 26; y += 3) {
        p.drawLine(9, y, 17, y);
        p.drawLine(20, y, 24, y);
    }
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.drawLine(20, 27, 24, 27);
}

void graph(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.drawLine(4, 3, 4, 28);
    p.drawLine(4, 28, 30, 28);
    const QColor colours[] = { QColor(50, 90, 200), QColor(220, 60, 50), QColor(40, 160, 70), QColor(240, 180, 30) };
    const int heights[] = { 10, 18, 13, 22 };
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    // The bars start at x = 7, 13, 19 and 25. Each top is 28 - height, so every bar stands on the
    // axis at y = 28; the first is 10 high, from y = 18 to 28.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(QRectF(7 + i * 6, 28 - heights[i], 4.5, heights[i]));
    }
}

void tree(QPainter& p)
{
    p.setPen(QPen(QColor(80, 80, 80), 1.2));
    p.drawLine(8, 8, 8, 26);
    p.drawLine(8, 16, 16, 16);
    p.drawLine(8, 26, 16, 26);
    p.drawLine(16, 16, 16, 21);
    p.drawLine(16, 21, 22, 21);
    p.setBrush(QColor(240, 200, 80));
    p.setPen(QPen(QColor(120, 90, 10), 1));
    p.drawRect(QRectF(3, 3, 10, 7));
    p.drawRect(QRectF(14, 13, 10, 6));
    p.setBrush(QColor(120, 170, 240));
    p.setPen(QPen(QColor(30, 60, 130), 1));
    p.drawRect(QRectF(21, 18, 9, 6));
    p.drawRect(QRectF(14, 23, 9, 6));
}

void globe(QPainter& p)
{
    p.setPen(QPen(QColor(20, 60, 120), 1.2));
    p.setBrush(QColor(110, 170, 230));
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setBrush(QColor(70, 160, 80));
    p.setPen(Qt::NoPen);
    QPainterPath land;
    land.moveTo(9, 8);
    land.cubicTo(14, 6, 16, 10, 13, 14);
    land.cubicTo(11, 17, 14, 21, 11, 25);
    land.cubicTo(7, 22, 5, 14, 9, 8);
    p.drawPath(land);
    QPainterPath land2;
    land2.moveTo(19, 12);
    land2.cubicTo(24, 10, 27, 14, 26, 19);
    land2.cubicTo(23, 22, 20, 19, 19, 12);
    p.drawPath(land2);
    p.setPen(QPen(QColor(20, 60, 120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 6, 13);
    p.drawLine(3, 16, 29, 16);
}

void check(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 6, 22, 22));
    p.setPen(QPen(QColor(20, 140, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF tick;
    tick << QPointF(8, 16) << QPointF(14, 23) << QPointF(29, 4);
    p.drawPolyline(tick);
}

// The program's own picture: a green ledger with a red "C" on its cover.
void ledger(QPainter& p)
{
    p.setPen(QPen(QColor(20, 60, 30), 1.2));
    p.setBrush(QColor(40, 120, 70));
    p.drawRoundedRect(QRectF(5, 3, 22, 26), 2, 2);
    p.setBrush(QColor(245, 240, 220));
    p.drawRect(QRectF(24, 5, 4, 22));
    p.setPen(QPen(QColor(210, 40, 40), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree. A start of 45 degrees and a span of 270
    // degrees leave a 90-degree gap on the right side of the ellipse.
    p.drawArc(QRectF(9, 9, 12, 14), 45 * 16, 270 * 16);
}

// The picture of a tool-bar button, drawn by its control name.
void drawButton(QPainter& p, QLatin1String n)
{
    // drawButton compares the name against each control name in turn. An empty name (drawnButton
    // passes one for an index past the known names) matches none of them and gets the square at
    // the end.
    if (n == ctl::ToolBarOpen) {
        folder(p);
    } else if (n == ctl::ToolBarSave) {
        floppy(p, QColor(50, 80, 170));
    } else if (n == ctl::ToolBarSaveAs) {
        floppy(p, QColor(50, 80, 170));
        pencil(p);
    } else if (n == ctl::ToolBarExit) {
        exitDoor(p);
    } else if (n == ctl::ToolBarDrill) {
        target(p);
    } else if (n == ctl::ToolBarCustom) {
        gear(p);
    } else if (n == ctl::ToolBarTools) {
        tools(p);
    } else if (n == ctl::ToolBarAccounts) {
        cards(p);
    } else if (n == ctl::ToolBarJournal) {
        book(p);
    } else if (n == ctl::toolBarTrans) {
        bank(p);
    } else if (n == ctl::ToolBarCalc) {
        calculator(p);
    } else if (n == ctl::ToolBarReport) {
        report(p);
    } else if (n == ctl::ToolBarGraph) {
        graph(p);
    } else if (n == ctl::toolbarExplore) {
        tree(p);
    } else if (n == ctl::toolbarBrowser) {
        globe(p);
    } else if (n == ctl::toolBarDorvel) {
        check(p);
    } else {
        // This is the fallback for any name not listed above: a grey 24 x 24 outline.
        p.setPen(Qt::gray);
        p.drawRect(4, 4, 24, 24);
    }
}

// Drawn into an image, not a pixmap: any thread may draw it.
QImage drawnImage(const std::function<void(QPainter&)>& draw)
{
    // The format is premultiplied ARGB and the image is filled with transparent first, so every
    // pixel the drawing leaves alone stays see-through on the tool bar.
    QImage image(S, S, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

// The program's pictures, each drawn once for the process by whichever thread
// comes to it first: the start-up's reading thread draws them all ahead while
// the main window is being built, and a picture it has not reached yet is
// drawn where it is first shown. The program's own picture is the last one.
constexpr std::array<QLatin1String, 16> PictureNames { ctl::ToolBarOpen, ctl::ToolBarSave, ctl::ToolBarSaveAs,
    ctl::ToolBarExit, ctl::ToolBarDrill, ctl::ToolBarCustom, ctl::ToolBarTools, ctl::ToolBarAccounts,
    ctl::ToolBarJournal, ctl::toolBarTrans, ctl::ToolBarCalc, ctl::ToolBarReport, ctl::ToolBarGraph,
    ctl::toolbarExplore, ctl::toolbarBrowser, ctl::toolBarDorvel };
// This index equals the number of button names, which is 16: the one slot after the last button,
// kept for the ledger picture.
constexpr std::size_t ProgramPicture = PictureNames.size();

// Each slot pairs a once_flag with its image. The image is written only inside call_once, so two
// threads asking at once draw it a single time.
struct Picture {
    std::once_flag drawn;
    QImage image;
};

std::array<Picture, PictureNames.size() + 1>& pictures()
{
    // A function-local static is built on its first call, and C++ makes that start thread-safe. It
    // holds 17 slots: 16 buttons and the program picture.
    static std::array<Picture, PictureNames.size() + 1> all;
    return all;
}

// A button's place among the pictures; past all of them (the program's own
// included) for a name the program does not know.
std::size_t pictureIndex(const QString& buttonName)
{
    // std::find compares each QLatin1String with the QString. An unknown name returns
    // pictures().size(), which is 17. That is one past ProgramPicture, so an unknown name can
    // never reach the ledger slot.
    const auto known = std::find(PictureNames.begin(), PictureNames.end(), buttonName);
    return known != PictureNames.end() ? static_cast<std::size_t>(known - PictureNames.begin()) : pictures().size();
}

// A button's picture drawn anew; past the known ones, a plain square.
QImage drawnButton(std::size_t index)
{
    // For index 16 this would also give an empty name and a square. picture() avoids that by
    // drawing the ledger for ProgramPicture itself.
    const QLatin1String name = index < PictureNames.size() ? PictureNames[index] : QLatin1String();
    return drawnImage([name](QPainter& p) { drawButton(p, name); });
}

const QImage& picture(std::size_t index)
{
    Picture& slot = pictures()[index];
    // A caller that arrives while another thread is drawing blocks until the drawing ends. The
    // returned reference stays valid because the array is static.
    std::call_once(
        slot.drawn, [&slot, index] { slot.image = index == ProgramPicture ? drawnImage(ledger) : drawnButton(index); });
    return slot.image;
}

// A picture made when it is first shown, not when the button is made: the
// main window's start-up makes all of them, and the screen may never need one.
class DrawnIcon : public QIconEngine
{
public:
    // index: a place in the program's pictures; past them, a button name
    // the program does not know, drawn as a plain square.
    explicit DrawnIcon(std::size_t index)
        : m_index(index)
    {
    }
    // Every override hands off to the same lazily built QIcon, so the first call of any of them is
    // what draws the image.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // The copy carries m_index and whatever m_icon was already built, so a clone made after a
    // paint does not draw again.
    QIconEngine* clone() const override { return new DrawnIcon(*this); }

private:
    // Indices inside the shared slots use the process-wide cached image. An index past them (an
    // unknown name) is drawn for this engine alone. In both cases the result is kept in m_icon, so
    // each engine converts its image to a pixmap only once.
    const QIcon& icon()
    {
        if (m_icon.isNull()) {
            const QImage image = m_index < pictures().size() ? picture(m_index) : drawnButton(m_index);
            m_icon = QIcon(QPixmap::fromImage(image));
        }
        return m_icon;
    }

    // This is either a slot index (0 to 16) or 17 for an unknown button name.
    std::size_t m_index;
    QIcon m_icon;
};

} // namespace

void drawPicturesAhead()
{

    // The loop walks all 17 slots, the program picture included. Because picture() goes through
    // call_once, a second call, or a slot already drawn by a paint, draws nothing again.
    for (std::size_t i = 0; i < pictures().size(); ++i)
        (void)picture(i);
}

QIcon programIcon()
{
    // QIcon takes ownership of the engine it is given, so the engine is deleted together with the
    // icon.
    return QIcon(new DrawnIcon(ProgramPicture));
}

QIcon toolBarIcon(const QString& buttonName)
{
    // An unknown name becomes index 17, and the engine then draws the plain square.
    return QIcon(new DrawnIcon(pictureIndex(buttonName)));
}

QImage toolBarPicture(const QString& buttonName)
{
    // This bypasses the shared slots and draws a fresh 32 x 32 image on every call. An unknown
    // name gives the plain square.
    return drawnButton(pictureIndex(buttonName));
}

} // namespace corvana
