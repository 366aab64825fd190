// Leaving the menu bar by keys.
#include "platform/MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTimer>

namespace corvana
{

namespace
{

QLineEdit* textBoxOf(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->lineEdit();
    return nullptr;
}

bool isPlainEscape(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

// The style draws a menu bar's item as chosen only while its menu is open:
// while the bar holds the keys (Alt alone, F10) its current item shows so
// too, so that the student sees where the keys went.
class HeldKeysStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem held(*item);
            held.state |= State_Sunken;
            QProxyStyle::drawControl(element, &held, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

MenuBarKeys* MenuBarKeys::install(QMenuBar* bar)
{
    return new MenuBarKeys(bar);
}

MenuBarKeys::MenuBarKeys(QMenuBar* bar)
    : QObject(bar)
    , m_bar(bar)
{
    // Drawn as the rest of the program (the proxy's own base would be the desktop's style).
    auto* style = new HeldKeysStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(bar);
    bar->setStyle(style);
    // The keys of an open menu and the focus of every control pass here.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &MenuBarKeys::focusChanged);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut: {
        // The text box drops its selection as the menu bar takes the focus:
        // keep what it showed first.
        // (A combo box hands the event on to its text box, whose focus it holds.)
        const auto* focus = static_cast<QFocusEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (focus->reason() == Qt::MenuBarFocusReason && widget && widget != m_bar && !widget->focusProxy())
            remember(widget);
        break;
    }
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        if (watched == m_bar && event->type() == QEvent::KeyPress && isPlainEscape(event)) {
            // Escape lets go of the keys; taken from no control (no work
            // window open), they go back to the window itself, not left with
            // the bar, where a plain letter would open a menu.
            QTimer::singleShot(0, m_bar, [bar = m_bar] {
                if (bar->hasFocus() && !bar->activeAction() && !QApplication::activePopupWidget())
                    bar->clearFocus();
            });
            break;
        }
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu && isPlainEscape(event) && menu->isVisible() && m_bar->actions().contains(menu->menuAction())) {
            if (event->type() == QEvent::KeyPress)
                leaveMenu(menu);
            event->accept();
            return true;
        }
        if (m_swallowEscape && watched == QApplication::focusWidget()) {
            if (isPlainEscape(event)) {
                // The second Escape of the pair: the menu bar has let go already.
                if (event->type() == QEvent::KeyPress)
                    m_swallowEscape = false;
                event->accept();
                return true;
            }
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (event->type() == QEvent::KeyPress && key != Qt::Key_Shift && key != Qt::Key_Control
                && key != Qt::Key_Alt && key != Qt::Key_Meta)
                m_swallowEscape = false;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        m_swallowEscape = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void MenuBarKeys::leaveMenu(QWidget* menu)
{
    menu->hide();
    // A menu opened by its access key left the menu bar holding the keys:
    // Escape lets go of them too, and the focus goes back where it was.
    if (m_bar->hasFocus()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_bar, &escape);
    }
    m_swallowEscape = true;
}

void MenuBarKeys::remember(QWidget* widget)
{
    QLineEdit* line = textBoxOf(widget);
    // Taken twice before it had the keys back (a menu's pop-up, then the
    // bar), the box has dropped its selection the first time: what it
    // showed then stands.
    if (line && m_kept.widget == widget && line->text() == m_kept.text && !line->hasSelectedText())
        return;
    m_kept = {};
    if (!line)
        return;
    m_kept.widget = widget;
    m_kept.text = line->text();
    m_kept.place = caretPlaceOf(line);
}

void MenuBarKeys::focusChanged(QWidget* old, QWidget* now)
{
    // An open menu holds the keys for a while; it gives them back to the bar.
    if (!now || now == m_bar || !m_kept.widget || now->window()->windowType() == Qt::Popup)
        return;
    const Kept kept = m_kept;
    if (now == kept.widget && old == m_bar) {
        QLineEdit* line = textBoxOf(now);
        // The caret at the end of the selection it stood at.
        if (line && line->text() == kept.text)
            placeCaret(line, kept.place);
    }
    // Another control, or the control itself by another way: nothing to give back.
    m_kept = {};
}

} // namespace corvana
