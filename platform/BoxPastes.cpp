// The right-click menu's Paste, drops and the middle button's paste of a box
// given to the box's own paste.
#include "platform/BoxPastes.h"

#include "core/Services.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace corvana
{

namespace
{

class PasteRoads : public QObject
{
public:
    PasteRoads(QLineEdit* box, std::function<void(const QString&)> take)
        : QObject(box)
        , m_box(box)
        , m_take(std::move(take))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box)
            return false;
        switch (event->type()) {
        case QEvent::ContextMenu:
            showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::Drop:
            return drop(static_cast<QDropEvent*>(event));
        case QEvent::MouseButtonRelease:
            return middlePaste(static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

private:
    void showMenu(const QPoint& at)
    {
        QMenu* menu = m_box->createStandardContextMenu();
        if (!menu)
            return;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const auto actions = menu->actions();
        for (QAction* action : actions) {
            if (!isBoxMenuPaste(action))
                continue;
            // The box's own paste, of the clipboard the program reads.
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            action->setEnabled(!m_box->isReadOnly() && !clipboard().text().isEmpty());
            const QPointer<QLineEdit> box(m_box);
            const std::function<void(const QString&)> take = m_take;
            QObject::connect(action, &QAction::triggered, m_box, [box, take] {
                if (box && !box->isReadOnly())
                    take(clipboard().text());
            });
        }
        menu->popup(at);
    }

    bool drop(QDropEvent* event)
    {
        if (!event->mimeData()->hasText() || m_box->isReadOnly())
            return false;
        // The box forgets the drag's caret as when a drag leaves it.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(m_box, &leave);
        m_box->deselect();
        m_box->setCursorPosition(m_box->cursorPositionAt(event->position().toPoint()));
        // Copied, never moved: the text stays where it was dragged from.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        const QPointer<QLineEdit> box(m_box);
        QTimer::singleShot(0, m_box, [box, take = m_take, text = event->mimeData()->text()] {
            if (box && !box->isReadOnly())
                take(text);
        });
        return true;
    }

    bool middlePaste(QMouseEvent* event)
    {
        const QClipboard* desktop = QGuiApplication::clipboard();
        if (event->button() != Qt::MiddleButton || !desktop->supportsSelection() || m_box->isReadOnly())
            return false;
        // The press put the caret where the button was.
        m_box->deselect();
        if (const QString text = desktop->text(QClipboard::Selection); !text.isEmpty())
            m_take(text);
        return true;
    }

    QLineEdit* m_box;
    std::function<void(const QString&)> m_take;
};

} // namespace

bool isBoxMenuPaste(const QAction* action)
{
    // The box's menu names its Paste as the box's own translation does, its shortcut after a tab.
    return action && action->text().section(u'\t', 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste");
}

void takePastesBy(QLineEdit* box, std::function<void(const QString& text)> take)
{
    new PasteRoads(box, std::move(take));
}

} // namespace corvana
