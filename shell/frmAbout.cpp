// The splash window.
#include "shell/frmAbout.h"

#include "core/Names.h"
#include "platform/BackgroundReads.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace corvana
{

frmAbout::frmAbout(const QString& title, const QString& picturePath, QWidget* parent)
    : ChildWindow(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool)
{
    namespace ui = controls::frmAbout;
    setObjectName(windows::frmAbout);
    setWindowTitle(title);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    const int width = twipsToPixels(DesignWidth);
    const int height = twipsToPixels(DesignHeight);
    resize(width, height);
    m_ui.Image1 = new QLabel(this);
    m_ui.Image1->setObjectName(ui::Image1);
    m_ui.Image1->setAlignment(Qt::AlignCenter);
    m_ui.Image1->setGeometry(0, 0, width, height);
    m_picturePath = picturePath;

    m_ui.Command1 = new QPushButton(this);
    m_ui.Command1->setObjectName(ui::Command1);
    m_ui.Command1->setGeometry(-200, -200, 10, 10);
    m_ui.Command1->setDefault(true);
    setDefaultButton(m_ui.Command1);
    setCancelButton(m_ui.Command1);
    connect(m_ui.Command1, &QPushButton::clicked, this, &QWidget::close);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const int extra = twipsToPixels(100);
        move(area.x() + area.width() / 2 - width / 2, area.y() + area.height() / 2 - height / 2 + extra);
    }
}

void frmAbout::showEvent(QShowEvent* event)
{
    if (!m_picturePath.isEmpty()) {
        const QImage picture = readPicture(m_picturePath);
        m_picturePath.clear();
        if (!picture.isNull()) {
            m_ui.Image1->setPixmap(QPixmap::fromImage(picture.scaled(
                m_ui.Image1->width(), m_ui.Image1->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        }
    }
    ChildWindow::showEvent(event);
}

void frmAbout::mousePressEvent(QMouseEvent*)
{
    close();
}

namespace
{
// Alt, Ctrl or Shift pressed alone: only the start of a key such as Alt+A.
bool isModifierAlone(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}
} // namespace

bool frmAbout::event(QEvent* event)
{
    // A key of the main window's menus or commands (Alt+A, Ctrl+J) pressed
    // over the splash does its work, and then the splash closes as for any
    // other key.
    if (event->type() == QEvent::ShortcutOverride && !isModifierAlone(static_cast<QKeyEvent*>(event)))
        QMetaObject::invokeMethod(this, &frmAbout::closeOnceMenuIsDone, Qt::QueuedConnection);
    return ChildWindow::event(event);
}

void frmAbout::closeOnceMenuIsDone()
{
    // A menu opened over the splash holds the keys until it closes; the
    // activation the window system hands on as the splash goes meanwhile
    // would be lost, and no window would have the keys (the window the
    // menu's command opens included).
    if (QApplication::activePopupWidget()) {
        QTimer::singleShot(MenuWatchMs, this, &frmAbout::closeOnceMenuIsDone);
        return;
    }
    close();
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // Any key closes the splash window, but not the Alt or Ctrl that starts
    // a key of the main window: closing then would lose the letter after it.
    if (isModifierAlone(event)) {
        event->ignore();
        return;
    }
    close();
}

void frmAbout::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        emit released();
    ChildWindow::changeEvent(event);
}

} // namespace corvana
