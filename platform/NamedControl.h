// Making a window's control with its name (a constant of core/Names.h):
//   m_ui.cmdPost = named<QPushButton>(this, ui::cmdPost, QStringLiteral("&Post"));
// The arguments after the name go to the control's constructor before its parent.
#pragma once

#include <QLatin1String>
#include <QWidget>

#include <utility>

namespace corvana
{

template <typename Control, typename... Args> Control* named(QWidget* parent, QLatin1String name, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    return control;
}

} // namespace corvana
