// The hint window beside the Open dialog.
#include "shell/frmFilMsg.h"

#include "platform/Twips.h"
#include "platform/WindowFit.h"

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
    : QFrame(parent)
{
    setObjectName(QStringLiteral("frmFilMsg"));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAutoFillBackground(true);
    setPalette(QToolTip::palette());
    auto* label = new QLabel(hintText(), this);
    label->setObjectName(QStringLiteral("Label1"));
    fitWrappedLabel(label, twipsToPixels(2415), 30);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(label);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace corvana
