// Draws the Planning Tools window's icon and its five page pictures into a
// folder (PNG files; the build keeps GIF copies under the window's names).
// Not part of the build; run it again only to change the pictures:
//   g++ -std=c++20 -fPIC make_planner_pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o make_planner_pictures
//   QT_QPA_PLATFORM=offscreen ./make_planner_pictures /tmp/planner_art
//   cd /tmp/planner_art && for f in *_planner.png *_plan.png *_Interest.png; do convert-im6.q16 "$f" "${f%.png}.gif";
//   done cp /tmp/planner_art/*.gif /tmp/planner_art/Tools.ico ../../assets/
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace
{

// Every page picture is W by H pixels, and the backgrounds and the caption band are laid out
// against these two sizes.
constexpr int W = 200;
constexpr int H = 214;

const QColor Ink(32, 44, 72);
const QColor Gold(222, 170, 48);
const QColor Green(58, 140, 92);
const QColor Paper(250, 247, 236);

// Returns an opaque W by H image filled with a vertical gradient that runs from top at y 0 to
// bottom at y H.
QImage canvas(QColor top, QColor bottom)
{
    QImage image(W, H, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(image.rect(), g);
    return image;
}

// Draws a gold disc of radius r with its light spot a third of r up and left of the centre, then
// an inner ring at 72% of r. The pen and brush stay set afterwards, so each caller sets its own
// before drawing again.
void coin(QPainter& p, QPointF centre, double r)
{
    QRadialGradient g(centre - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, QColor(255, 226, 130));
    g.setColorAt(1, Gold.darker(115));
    p.setPen(QPen(Gold.darker(150), 1.2));
    p.setBrush(g);
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(Gold.darker(170), 1));
    p.drawEllipse(centre, r * 0.72, r * 0.72);
}

void coinStack(QPainter& p, double x, double baseY, int count, double r)
{
    // Coins go upward from baseY, each 0.38 r above the one before; with r 16 that is 6.08 px a
    // coin. Each coin is a darker ellipse 2 px lower under a lighter one, which shows as its edge.
    for (int i = 0; i < count; ++i) {
        const double y = baseY - i * r * 0.38;
        p.setPen(QPen(Gold.darker(160), 1));
        p.setBrush(Gold.darker(110));
        p.drawEllipse(QRectF(x - r, y - r * 0.35 + 2, 2 * r, r * 0.7));
        p.setBrush(QColor(246, 204, 96));
        p.drawEllipse(QRectF(x - r, y - r * 0.35, 2 * r, r * 0.7));
    }
}

// A rising bar chart along the bottom: saving that grows.
void growthBars(QPainter& p, QRectF area, int bars, QColor colour)
{
    // Each bar is w wide with a gap of half w after it. For 6 bars over 160 px, w is 160 / 9 ≈
    // 17.8 and the bars start 26.7 px apart. The last bar therefore ends near 151 px, short of the
    // area's right edge.
    const double w = area.width() / (bars * 1.5);
    for (int i = 0; i < bars; ++i) {
        // Heights grow by a factor of 1.32 a bar, and the last bar fills the area's height. With 6
        // bars the first is 1 / 1.32^5 ≈ 0.25 of it.
        const double h = area.height() * std::pow(1.32, i) / std::pow(1.32, bars - 1);
        QRectF bar(area.left() + i * w * 1.5, area.bottom() - h, w, h);
        p.setPen(Qt::NoPen);
        // lighter(100) is the colour itself, so the first bar has the given colour and each later
        // bar is 8 percent lighter than the one before.
        p.setBrush(colour.lighter(100 + i * 8));
        p.drawRoundedRect(bar, 2, 2);
    }
}

void caption(QPainter& p, const QString& text, QColor colour)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    // The text is bold, 15 px, centred in a 24 px band that starts 30 px above the bottom edge, so
    // each picture keeps that strip for it.
    p.drawText(QRectF(0, H - 30, W, 24), Qt::AlignCenter, text);
}

QImage college()
{
    QImage image = canvas(QColor(224, 236, 250), QColor(176, 200, 232));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Books.
    const QColor books[] = { QColor(170, 56, 56), QColor(52, 96, 160), Green };
    // Each book sits 20 px higher, 6 px further right and 12 px narrower than the one below, so
    // the stack narrows upward. The pale strip near each book's right end is its pages.
    for (int i = 0; i < 3; ++i) {
        QRectF b(34 + i * 6, 150 - i * 20, 132 - i * 12, 20);
        p.setPen(QPen(books[i].darker(150), 1.2));
        p.setBrush(books[i]);
        p.drawRoundedRect(b, 3, 3);
        p.setBrush(Paper);
        p.drawRect(QRectF(b.right() - 10, b.top() + 3, 8, b.height() - 6));
    }
    // Mortar board on top.
    QPainterPath board;
    board.moveTo(100, 48);
    board.lineTo(168, 72);
    board.lineTo(100, 96);
    board.lineTo(32, 72);
    board.closeSubpath();
    p.setPen(QPen(Ink.darker(120), 1.5));
    p.setBrush(QColor(40, 48, 70));
    // The cap's body is drawn before the board, so the board is painted over its top edge.
    p.drawRect(QRectF(70, 80, 60, 28));
    p.setBrush(Ink);
    p.drawPath(board);
    // The tassel runs from the board's centre to a knot at (150, 114).
    p.setPen(QPen(Gold, 2.5));
    p.drawLine(QPointF(100, 72), QPointF(150, 86));
    p.drawLine(QPointF(150, 86), QPointF(150, 112));
    p.setBrush(Gold);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(150, 114), 4, 5);
    coin(p, QPointF(164, 150), 14);
    caption(p, QStringLiteral("College"), Ink);
    return image;
}

QImage savings()
{
    QImage image = canvas(QColor(230, 246, 236), QColor(184, 222, 196));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    growthBars(p, QRectF(20, 40, 160, 130), 6, QColor(120, 180, 140));
    // A jar of coins in front.
    QPainterPath jar;
    jar.addRoundedRect(QRectF(58, 92, 84, 86), 16, 16);
    p.setPen(QPen(QColor(90, 120, 140), 2));
    p.setBrush(QColor(220, 238, 246, 200));
    p.drawPath(jar);
    p.setBrush(QColor(150, 170, 180));
    p.drawRoundedRect(QRectF(64, 82, 72, 14), 4, 4);
    // (row == 2) converts to 1, so the rows hold 3, 3 and 2 coins. Each row is 18 px higher and 8
    // px further right than the one below.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - (row == 2); ++i)
            coin(p, QPointF(78 + i * 22 + row * 8, 164 - row * 18), 10);
    // This coin sits above the lid and is joined to it by a short line from y 72 to 80; the lid
    // starts at 82.
    coin(p, QPointF(100, 58), 12);
    p.setPen(QPen(Ink, 2));
    p.drawLine(QPointF(100, 72), QPointF(100, 80));
    caption(p, QStringLiteral("Savings"), QColor(30, 80, 50));
    return image;
}

QImage loan()
{
    QImage image = canvas(QColor(250, 238, 224), QColor(232, 204, 176));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A house.
    p.setPen(QPen(QColor(120, 70, 40), 1.5));
    p.setBrush(QColor(244, 232, 210));
    p.drawRect(QRectF(42, 92, 96, 74));
    QPainterPath roof;
    roof.moveTo(30, 96);
    roof.lineTo(90, 44);
    roof.lineTo(150, 96);
    roof.closeSubpath();
    p.setBrush(QColor(176, 66, 52));
    p.drawPath(roof);
    p.setBrush(QColor(120, 80, 50));
    p.drawRect(QRectF(80, 124, 22, 42));
    p.setBrush(QColor(170, 210, 240));
    p.drawRect(QRectF(52, 106, 20, 18));
    p.drawRect(QRectF(110, 106, 20, 18));
    // A payment book with dated coupons.
    p.save();
    p.translate(122, 118);
    p.rotate(8);
    p.setPen(QPen(QColor(90, 90, 110), 1));
    // The sheets are drawn from i 2 down to 0, so the front sheet, the lighter one at the origin,
    // is painted last over the two behind it.
    for (int i = 2; i >= 0; --i) {
        p.setBrush(i == 0 ? Paper : Paper.darker(106));
        p.drawRect(QRectF(i * 4, i * 4, 60, 40));
    }
    p.setPen(QPen(Ink, 1.2));
    // The coupon lines fall at y 10, 18, 26 and 34.
    for (int y = 10; y < 36; y += 8)
        p.drawLine(8, y, 52, y);
    p.restore();
    coin(p, QPointF(40, 170), 12);
    caption(p, QStringLiteral("Loan"), QColor(110, 50, 30));
    return image;
}

QImage retirement()
{
    QImage image = canvas(QColor(255, 226, 170), QColor(120, 190, 230));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Sun and sea.
    QRadialGradient sun(QPointF(150, 56), 30);
    sun.setColorAt(0, QColor(255, 250, 200));
    sun.setColorAt(1, QColor(255, 170, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(150, 56), 26, 26);
    p.setBrush(QColor(60, 130, 190));
    p.drawRect(QRectF(0, 130, W, 84));
    p.setBrush(QColor(240, 220, 170));
    // The beach path closes along the bottom edge, so the curve from y 160 to 176 is its only
    // visible border.
    QPainterPath beach;
    beach.moveTo(0, 214);
    beach.lineTo(0, 160);
    beach.cubicTo(60, 146, 120, 156, 200, 176);
    beach.lineTo(200, 214);
    beach.closeSubpath();
    p.drawPath(beach);
    // A palm tree.
    p.setPen(QPen(QColor(120, 80, 40), 7, Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk;
    trunk.moveTo(56, 172);
    trunk.cubicTo(60, 130, 52, 100, 66, 66);
    // NoBrush keeps the open trunk curve from being filled as a closed shape.
    p.setBrush(Qt::NoBrush);
    p.drawPath(trunk);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 130, 70));
    // Five leaves fan out from the trunk's top, 42 degrees apart, from -175 to -7 degrees.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(66, 66);
        p.rotate(-175 + i * 42);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.quadTo(22, -14, 48, 4);
        leaf.quadTo(22, -2, 0, 0);
        p.drawPath(leaf);
        p.restore();
    }
    coinStack(p, 140, 176, 5, 16);
    caption(p, QStringLiteral("Retirement"), QColor(20, 50, 90));
    return image;
}

QImage notes()
{
    QImage image = canvas(QColor(236, 232, 248), QColor(200, 192, 228));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A promissory note.
    p.save();
    // The note is drawn in its own frame, moved to (26, 40) and tilted 5 degrees, and restored
    // before the calendar is drawn.
    p.translate(26, 40);
    p.rotate(-5);
    p.setPen(QPen(QColor(100, 90, 70), 1.2));
    p.setBrush(Paper);
    p.drawRect(QRectF(0, 0, 130, 86));
    p.setPen(QPen(Ink, 1));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(11);
    f.setItalic(true);
    p.setFont(f);
    p.drawText(QRectF(8, 4, 114, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("I promise to pay"));
    for (int y = 30; y < 72; y += 10)
        p.drawLine(8, y, 122, y);
    p.setPen(QPen(QColor(40, 60, 140), 1.5));
    QPainterPath signature;
    signature.moveTo(70, 80);
    signature.cubicTo(80, 68, 88, 86, 98, 74);
    signature.cubicTo(104, 68, 110, 82, 120, 76);
    p.drawPath(signature);
    p.restore();
    // A calendar page.
    p.setPen(QPen(QColor(90, 90, 110), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(104, 100, 70, 72));
    p.setBrush(QColor(190, 60, 60));
    p.drawRect(QRectF(104, 100, 70, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 140));
    // The day blocks form a 4 by 5 grid, 12 px apart across and 11 px down.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            p.drawRect(QRectF(110 + c * 12, 124 + r * 11, 7, 6));
    p.setBrush(QColor(190, 60, 60));
    // The circle is centred on the day block in the fourth column and third row.
    p.drawEllipse(QPointF(149.5, 149), 6, 6);
    // Percent sign.
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPixelSize(40);
    big.setBold(true);
    p.setFont(big);
    p.setPen(Green);
    p.drawText(QRectF(28, 120, 70, 54), Qt::AlignCenter, QStringLiteral("%"));
    caption(p, QStringLiteral("Notes & Interest"), QColor(60, 40, 110));
    return image;
}

// The window's icon: a calculator beside a rising line.
QImage icon(int size)
{
    // The icon has an alpha channel and is first filled transparent, so everything outside the
    // calculator and the line stays see-through.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The icon is drawn in a 32 by 32 unit space that is scaled to size; at size 32 the scale is
    // 1.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(70, 90, 130));
    p.drawRoundedRect(QRectF(2.5, 3.5, 18, 26), 2, 2);
    p.setBrush(QColor(200, 230, 200));
    p.drawRect(QRectF(5, 6, 13, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawRect(QRectF(5 + c * 4.5, 14.5 + r * 4.5, 3.2, 3.2));
    p.setPen(QPen(Green, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath line;
    line.moveTo(17, 27);
    line.lineTo(22, 20);
    line.lineTo(25, 23);
    line.lineTo(30, 11);
    p.drawPath(line);
    coin(p, QPointF(26, 27), 4);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    // A QGuiApplication must exist before fonts are used and text is painted. Running under the
    // offscreen platform lets this work without a display.
    QGuiApplication app(argc, argv);
    // The first argument names the output folder; with none given the files go to the current
    // folder.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // mkpath creates the folder and any missing parents, and succeeds when they already exist.
    QDir().mkpath(folder);
    const QDir dir(folder);
    college().save(dir.filePath(QStringLiteral("marwick_college_planner.png")));
    savings().save(dir.filePath(QStringLiteral("marwick_savings_planner.png")));
    loan().save(dir.filePath(QStringLiteral("marwick_loan_planner.png")));
    retirement().save(dir.filePath(QStringLiteral("marwick_retirement_plan.png")));
    notes().save(dir.filePath(QStringLiteral("marwick_notes_Interest.png")));
    // The icon goes through QImageWriter with the "ico" format, which Qt's image plugins provide.
    QImageWriter writer(dir.filePath(QStringLiteral("Tools.ico")), "ico");
    // The exit status comes from the icon write alone.
    return writer.write(icon(32)) ? 0 : 1;
}
