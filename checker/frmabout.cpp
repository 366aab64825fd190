// The checker's opening window.
#include "checker/frmabout.h"

#include "checker/CheckerFiles.h"
#include "checker/CheckerIcon.h"
#include "checker/CheckerShell.h"
#include "core/Names.h"
#include "platform/Twips.h"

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

// Builds the whole window at once: the large picture, the text, and a row with the small picture,
// Continue and Exit. goOn is kept for Continue and may be empty.
frmabout::frmabout(std::function<void()> goOn, QWidget* parent)
    : ChildWindow(parent)
    , m_goOn(std::move(goOn))
{
    setObjectName(windows::frmabout);
    setWindowTitle(QStringLiteral("Dorvel"));
    // Without auto-fill the window would not paint its palette's Window colour, so the white set
    // below would not show.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // The program's picture over its name and what it does.
    m_ui.Image2 = new QLabel(this);
    m_ui.Image2->setObjectName(names::Image2);
    m_ui.Image2->setAlignment(Qt::AlignCenter);
    // Both pictures come from one icon sized in twips: 1920 here against 480 for Image1, four
    // times as large.
    m_ui.Image2->setPixmap(checkerIcon().pixmap(twipsToPixels(1920)));
    m_ui.lblAbout = new QLabel(this);
    m_ui.lblAbout->setObjectName(names::lblAbout);
    m_ui.lblAbout->setWordWrap(true);
    m_ui.lblAbout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_ui.lblAbout->setText(QString::fromUtf16(AppTitle)
        + QStringLiteral(" (Solution Checking Software)\n\nChecks students' data files against an answer key."));
    m_ui.Image1 = new QLabel(this);
    m_ui.Image1->setObjectName(names::Image1);
    m_ui.Image1->setPixmap(checkerIcon().pixmap(twipsToPixels(480)));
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
    // Stretch factors 1 and 2 give the text twice the spare height of the large picture; the
    // bottom row keeps only its own height.
    layout->addWidget(m_ui.Image2, 1);
    layout->addWidget(m_ui.lblAbout, 2);
    layout->addLayout(bottom);
    // Presses on either picture or on the text go to eventFilter, which continues just as a click
    // on the window does.
    for (QLabel* l : { m_ui.Image1, m_ui.Image2, m_ui.lblAbout })
        l->installEventFilter(this);

    setDefaultButton(m_ui.cmdGo);
    m_ui.cmdGo->setDefault(true);
    // Its designed size, or what its text needs where the font is larger.
    setFixedSize(QSize(twipsToPixels(7500), twipsToPixels(6840)).expandedTo(minimumSizeHint()));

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
    // Button clicks and presses on the window or its labels all end here; the flag stops a second
    // press before the unload from running goOn twice.
    if (m_gone)
        return;
    m_gone = true;
    // Copied before unload so that what runs later does not read this window's member.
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
    // Only the left button continues; other buttons keep the base behaviour.
    if (event->button() == Qt::LeftButton) {
        cmdGo_Click();
        return;
    }
    ChildWindow::mousePressEvent(event);
}

bool frmabout::eventFilter(QObject* watched, QEvent* event)
{
    // On a watched label any mouse button continues, and returning true consumes the press.
    if (event->type() == QEvent::MouseButtonPress) {
        cmdGo_Click();
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}

} // namespace corvana::dorvel
