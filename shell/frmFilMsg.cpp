// The hint window beside the Open dialog.
#include "shell/frmFilMsg.h"

#include "core/Names.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"

#include <QFrame>
#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>

namespace corvana
{

QString frmFilMsg::hintText()
{
    return QStringLiteral("Hint:  You can return to the home directory where all opening balance files reside by "
                          "keying a file name of \"Home\" and clicking on the Open button.");
}

frmFilMsg::frmFilMsg(QWidget* parent)
    : ChildWindow(parent)
{
    setObjectName(windows::frmFilMsg);
    // A yellow note in a thin box, as large as its text.
    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::Box);
    box->setLineWidth(1);
    box->setAutoFillBackground(true);
    // The tooltip palette gives the box the platform's tooltip colours.
    box->setPalette(QToolTip::palette());
    m_ui.Label1 = new QLabel(hintText(), box);
    m_ui.Label1->setObjectName(controls::frmFilMsg::Label1);
    // The hint wraps within a width of 2415 twips, converted to pixels.
    fitWrappedLabel(m_ui.Label1, twipsToPixels(2415), 30);
    auto* inner = new QVBoxLayout(box);
    inner->setContentsMargins(6, 4, 6, 4);
    inner->addWidget(m_ui.Label1);
    auto* layout = new QVBoxLayout(this);
    // With no outer margins, the frame's box line is the edge of the window.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    // SetFixedSize pins the window to the layout's size hint, so it can't be resized and is never
    // left larger than its text.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace corvana
