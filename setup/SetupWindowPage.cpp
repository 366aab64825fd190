// The building helpers of the customisation pages' controls.
#include "setup/SetupWindowPage.h"

#include "platform/NamedControl.h"

#include <QPushButton>

namespace corvana
{

QString setupIndexedName(QLatin1String name, int index)
{
    // Example: name "optSpecial" and index 2 give "optSpecial_2".
    return QString(name) + u'_' + QString::number(index);
}

QPushButton* setupButton(QWidget* parent, QLatin1String name, const QString& caption)
{
    auto* button = named<QPushButton>(parent, name, caption);
    // With auto-default off, a focused page button does not take over Enter from the window's
    // default button.
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout* setupButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right edge, in the order listed.
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

bool focusIfPossible(QWidget* widget)
{
    // A null, hidden or disabled widget is refused at once with false, and the focus is not tried.
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace corvana
