// The splash window.
#include "shell/frmAbout.h"

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace corvana
{

frmAbout::frmAbout(const QString& title, const QString& picturePath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool)
    , m_picture(new QLabel(this))
    , m_command1(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(title);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    const int width = twipsToPixels(9200);
    const int height = twipsToPixels(5490);
    resize(width, height);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setGeometry(0, 0, width, height);
    const QPixmap picture(picturePath);
    if (!picture.isNull())
        m_picture->setPixmap(picture.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // A button outside the visible area, default and cancel at once, so that
    // Enter and Escape close the window too.
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(-200, -200, 10, 10);
    m_command1->setDefault(true);
    connect(m_command1, &QPushButton::clicked, this, &QWidget::close);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const int extra = twipsToPixels(100);
        move(area.x() + area.width() / 2 - width / 2, area.y() + area.height() / 2 - height / 2 + extra);
    }
}

void frmAbout::mousePressEvent(QMouseEvent*)
{
    close();
}

void frmAbout::keyPressEvent(QKeyEvent*)
{
    close();
}

void frmAbout::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        emit released();
    QWidget::changeEvent(event);
}

} // namespace corvana
