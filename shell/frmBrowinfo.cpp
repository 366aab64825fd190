// The browser hint window.
#include "shell/frmBrowinfo.h"

#include "core/Names.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace corvana
{

QString frmBrowinfo::infoText()
{
    return QStringLiteral("Click on the Browser Toolbar button to view instructions and/or additional information "
                          "for the currently loaded file.");
}

frmBrowinfo::frmBrowinfo(QWidget* parent)
    : ChildWindow(parent)
{
    namespace ui = controls::frmBrowinfo;
    setObjectName(windows::frmBrowinfo);
    setWindowTitle(QStringLiteral("Information"));
    setAutoFillBackground(true);
    QPalette p = palette();
    // The window is light yellow, painted over the whole window because auto-fill is on.
    p.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(p);

    auto* icon = m_ui.Image1 = new QLabel(this);
    icon->setObjectName(ui::Image1);
    // The icon is the current style's standard information icon, at 32 by 32 pixels.
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setAlignment(Qt::AlignHCenter);
    auto* text = m_ui.Label1 = new QLabel(infoText(), this);
    text->setObjectName(ui::Label1);
    text->setAlignment(Qt::AlignHCenter);
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);
    QPalette blue = text->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 192));
    text->setPalette(blue);
    // The hint wraps within a width of 2430 twips, converted to pixels.
    fitWrappedLabel(text, twipsToPixels(2430), 24);
    // The window grows with its frame (whose title may ask for more width);
    // its light yellow fills all of it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(icon);
    // A stretch of 1 gives the text the space left under the icon, centred across the window.
    layout->addWidget(text, 1, Qt::AlignHCenter);
    // The minimum size is what the layout asks for, so the window can grow but never clips the
    // icon or the wrapped hint.
    setMinimumSize(sizeHint());
}

} // namespace corvana
