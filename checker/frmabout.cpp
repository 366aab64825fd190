// The checker's opening window.
#include "checker/frmabout.h"

#include "checker/CheckerShell.h"
#include "core/Names.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace corvana::dorvel
{

namespace names = controls::frmabout;

frmabout::frmabout(std::function<void()> goOn, QWidget* parent)
    : ChildWindow(parent)
    , m_goOn(std::move(goOn))
{
    setObjectName(windows::frmabout);
    setWindowTitle(QStringLiteral("Dorvel"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    m_ui.Image2 = new QLabel(this);
    m_ui.Image2->setObjectName(names::Image2);
    m_ui.lblAbout = new QLabel(this);
    m_ui.lblAbout->setObjectName(names::lblAbout);
    m_ui.lblAbout->setWordWrap(true);
    m_ui.Image1 = new QLabel(this);
    m_ui.Image1->setObjectName(names::Image1);
    const int icon = style()->pixelMetric(QStyle::PM_LargeIconSize);
    m_ui.Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(icon, icon));
    m_ui.cmdGo = new QPushButton(QStringLiteral("&Continue"), this);
    m_ui.cmdGo->setObjectName(names::cmdGo);
    m_ui.cmdDone = new QPushButton(QStringLiteral("&Exit"), this);
    m_ui.cmdDone->setObjectName(names::cmdDone);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_ui.Image1);
    bottom->addStretch();
    bottom->addWidget(m_ui.cmdGo);
    bottom->addWidget(m_ui.cmdDone);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ui.Image2, 1);
    layout->addWidget(m_ui.lblAbout, 2);
    layout->addLayout(bottom);
    for (QLabel* l : { m_ui.Image1, m_ui.Image2, m_ui.lblAbout })
        l->installEventFilter(this);

    setDefaultButton(m_ui.cmdGo);
    m_ui.cmdGo->setDefault(true);
    const QFontMetrics fm(font());
    resize(fm.averageCharWidth() * 75, fm.lineSpacing() * 26);

    connect(m_ui.cmdGo, &QPushButton::clicked, this, &frmabout::cmdGo_Click);
    connect(m_ui.cmdDone, &QPushButton::clicked, this, &frmabout::cmdDone_Click);
}

void frmabout::showEvent(QShowEvent* event)
{
    ChildWindow::showEvent(event);
    m_ui.cmdGo->setFocus();
}

void frmabout::cmdGo_Click()
{
    if (m_gone)
        return;
    m_gone = true;
    std::function<void()> goOn = m_goOn;
    unload();
    // The next window opens once this one is gone, from the event loop.
    if (goOn)
        QTimer::singleShot(0, goOn);
}

void frmabout::cmdDone_Click()
{
    endChecker();
}

void frmabout::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        cmdGo_Click();
        return;
    }
    ChildWindow::mousePressEvent(event);
}

bool frmabout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        cmdGo_Click();
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}

} // namespace corvana::dorvel
