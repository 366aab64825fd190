// The roads a text comes into a box by besides its keys, as a student takes
// them: the box's right-click menu's Paste and a text dropped on it.
#pragma once

#include "platform/BoxPastes.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

namespace corvana::testing
{

// Opens the box's right-click menu and chooses Paste; false when the menu
// has no Paste or it is disabled (the menu is then closed unchosen).
inline bool pasteByMenu(QWidget* box)
{
    const QPoint at = box->rect().center();
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &open);
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (isBoxMenuPaste(action))
            paste = action;
    }
    const bool chosen = paste && paste->isEnabled();
    menu->hide();
    QApplication::processEvents();
    // The window the menu came from is active again, as on the desktop, and then the choice is carried out.
    QApplication::setActiveWindow(box->window());
    if (chosen)
        paste->trigger();
    if (menu)
        menu->close();
    QApplication::processEvents();
    return chosen;
}

// Drags a text from another program onto the middle of the box and drops it there.
inline void dropText(QWidget* box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at = QPointF(box->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    QApplication::processEvents();
}

} // namespace corvana::testing
