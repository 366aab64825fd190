// Draws the splash picture assets/Corvana_Splash.png. Not part of the build;
// run it again only to change the picture:
//   g++ -std=c++20 -fPIC make_splash.cpp $(pkg-config --cflags --libs Qt6Gui) -o make_splash
//   QT_QPA_PLATFORM=offscreen ./make_splash ../../assets/Corvana_Splash.png
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    // With no argument, the picture is written to the working directory under its default name.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Corvana_Splash.png");
    // These are the picture's size in pixels; frmAbout scales whatever it loads to its label and
    // keeps the aspect ratio.
    const int w = 613, h = 366;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The gradient runs top to bottom, from the lighter blue at the top edge to the near-black at
    // the bottom.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(14, 32, 78));
    sky.setColorAt(1, QColor(4, 10, 28));
    p.fillRect(image.rect(), sky);

    // A ledger page with a T account, left.
    p.save();
    // Translating before rotating turns the page about its own top-left corner, six degrees
    // anticlockwise; save and restore limit both to the page.
    p.translate(48, 70);
    p.rotate(-6);
    p.setPen(QPen(QColor(120, 110, 80), 1.5));
    p.setBrush(QColor(250, 246, 228));
    p.drawRoundedRect(QRectF(0, 0, 190, 230), 6, 6);
    p.setPen(QPen(QColor(170, 200, 230), 1));
    // The page is ruled every 16 pixels from 56 to 216, the same pitch as the rows of figures
    // below.
    for (int y = 56; y < 220; y += 16)
        p.drawLine(12, y, 178, y);
    p.setPen(QPen(QColor(200, 60, 60), 1.2));
    p.drawLine(30, 40, 30, 222);
    p.setPen(QPen(QColor(20, 30, 60), 3));
    // The T is a crossbar under the title and a stem at x 95, which parts the debit column from
    // the credit column.
    p.drawLine(22, 48, 168, 48);
    p.drawLine(95, 48, 95, 200);
    QFont hand(QStringLiteral("Serif"));
    hand.setPointSize(13);
    hand.setBold(true);
    p.setFont(hand);
    p.drawText(QRectF(0, 14, 190, 28), Qt::AlignCenter, QStringLiteral("Cash"));
    QFont small(QStringLiteral("Monospace"));
    small.setStyleHint(QFont::TypeWriter);
    small.setPointSize(9);
    p.setFont(small);
    p.setPen(QColor(30, 40, 90));
    const char* debits[] = { "5,000.00", "1,250.00", "  840.00" };
    const char* credits[] = { "  600.00", "2,100.00" };
    // The figure rows start at 54 and step by 16, like the ruling, with debits right-aligned left
    // of the stem and credits right of it.
    for (int i = 0; i < 3; ++i)
        p.drawText(QRectF(30, 54 + i * 16, 62, 16), Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(debits[i]));
    for (int i = 0; i < 2; ++i)
        p.drawText(
            QRectF(100, 54 + i * 16, 62, 16), Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(credits[i]));
    p.setPen(QPen(QColor(20, 30, 60), 1.2));
    // A footing line sits under each column at y 150, below the last row of figures.
    p.drawLine(40, 150, 90, 150);
    p.drawLine(108, 150, 160, 150);
    p.setPen(QColor(20, 110, 50));
    // The balance is the debit total 7,090.00 less the credit total 2,700.00, which gives
    // 4,390.00, shown in green on the debit side.
    p.drawText(QRectF(30, 154, 62, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("4,390.00"));
    // Restoring undoes the translation and rotation, so the title on the right is drawn upright in
    // plain image coordinates.
    p.restore();

    // Title and lines, right.
    QFont title(QStringLiteral("Serif"));
    title.setPointSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(250, 214, 90));
    p.drawText(QRectF(270, 70, 330, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Corvana"));
    QFont sub(QStringLiteral("Sans"));
    sub.setPointSize(17);
    p.setFont(sub);
    p.setPen(Qt::white);
    p.drawText(QRectF(272, 128, 330, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Accounting"));
    p.setPen(QPen(QColor(250, 214, 90), 2));
    p.drawLine(274, 168, 560, 168);
    QFont body(QStringLiteral("Sans"));
    body.setPointSize(11);
    p.setFont(body);
    p.setPen(QColor(200, 215, 240));
    // TextWordWrap breaks the sentence within the 320-pixel-wide box.
    p.drawText(QRectF(274, 180, 320, 60), Qt::AlignLeft | Qt::TextWordWrap,
        QStringLiteral("Double-entry bookkeeping for students: journals, ledgers, payroll, reports."));
    p.setPen(QColor(140, 160, 200));
    QFont hint(QStringLiteral("Sans"));
    hint.setPointSize(9);
    hint.setItalic(true);
    p.setFont(hint);
    p.drawText(QRectF(274, 320, 320, 24), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Click or press any key to continue"));
    // Painting is finished before the image is saved.
    p.end();
    // The exit status is 0 when the file is written and 1 when saving fails.
    return image.save(out) ? 0 : 1;
}
