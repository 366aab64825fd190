// Access keys and option groups for every window, as one application-wide filter.
#include "platform/AccessKeys.h"

#include "core/Services.h"
#include "platform/AccessKeyLabel.h"
#include "platform/CommandStart.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

namespace corvana
{

namespace
{

// The widget is one of the window's own controls: no window or child window
// of its own stands between it and the window.
bool ownControl(const QWidget* widget, const QWidget* scope)
{
    for (const QWidget* w = widget; w && w != scope; w = w->parentWidget()) {
        if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w))
            return false;
    }
    return true;
}

// The widget lies on a page that is not shown or in a frame hidden as a
// whole (a group frame hidden itself counts as such a frame).
bool onHiddenPart(const QWidget* widget, const QWidget* scope)
{
    if (qobject_cast<const QGroupBox*>(widget) && widget->isHidden())
        return true;
    for (const QWidget* w = widget->parentWidget(); w && w != scope; w = w->parentWidget()) {
        if (w->isHidden())
            return true;
    }
    return false;
}

const char* const LettersFirst = "corvanaLettersFirst";

// The area put in front that holds the control and shows now; nullptr for none.
const QWidget* frontArea(const QWidget* control, const QWidget* scope)
{
    for (const QWidget* w = control; w && w != scope; w = w->parentWidget()) {
        if (w->property(LettersFirst).toBool() && w->isVisibleTo(scope))
            return w;
    }
    return nullptr;
}

bool takesTab(const QWidget* w, const QWidget* scope)
{
    return w && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(scope);
}

// A ticked option that can take the keys. Qt keeps a group's Tab stop on the
// option that last had the keys and takes it from the others, so a ticked
// option (ticked since by the program) may stand without one.
bool tickedOptionTakesKeys(const QWidget* w, const QWidget* scope)
{
    const auto* option = qobject_cast<const QAbstractButton*>(w);
    return option && option->isChecked() && option->focusPolicy() != Qt::NoFocus && option->isEnabled()
        && option->isVisibleTo(scope);
}

// The first control after the widget in the window's focus chain that takes
// the focus by Tab (for a label, the box it names).
QWidget* nextTakingTab(QWidget* from, QWidget* scope, const std::function<bool(QWidget*)>& inside)
{
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (!inside(w))
            continue;
        if (takesTab(w, scope))
            return w;
    }
    return nullptr;
}

QWidget* scopeOf(QWidget* control)
{
    QWidget* scope = accessKeyScope(control);
    return scope ? scope : control->window();
}

QString plainLabelText(const QLabel* label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return {};
    return text;
}

class KeyRules : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            m_keysInUse = true;
            return key(watched, static_cast<QKeyEvent*>(event));
        case QEvent::ShortcutOverride:
            return key(watched, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
            m_keysInUse = false;
            return false;
        case QEvent::Show:
            if (auto* frame = qobject_cast<QMdiSubWindow*>(watched))
                leaveMenuKeys(frame);
            return false;
        case QEvent::FocusIn:
            showFocusAfterKeys(watched);
            return focusIn(watched, static_cast<QFocusEvent*>(event));
        default:
            return false;
        }
    }

private:
    bool key(QObject* watched, QKeyEvent* event)
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWidgetType())
            return false;
        if (event->type() == QEvent::KeyPress && widget == QApplication::focusWidget() && arrowKey(event->key())
            && exclusiveOptionGroup(widget).size() > 1)
            m_arrowFrom = widget;
        if (event->type() == QEvent::KeyPress && (event->modifiers() & Qt::ControlModifier)
            && !(event->modifiers() & Qt::AltModifier)
            && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab))
            return leaveGrid(widget, event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        if (event->type() == QEvent::ShortcutOverride && menuKeyBeforeEditor(widget, event))
            return true;
        if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier)
            return menuBarTakesKeys(widget, event);
        if (event->type() == QEvent::KeyPress && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
            && listSearchesEscape(widget)) {
            // Handed on to the window as if the list had let it pass.
            event->ignore();
            return true;
        }
        if (event->modifiers() != Qt::AltModifier && !altLetter(event))
            return false;
        QWidget* scope = accessKeyScope(widget);
        // A minimised window shows no control to claim a letter.
        if (auto* frame = scope ? qobject_cast<QMdiSubWindow*>(scope->parentWidget()) : nullptr;
            frame && frame->isMinimized())
            scope = nullptr;
        const AccessKeyClaim claim = accessKeyClaim(scope, event);
        if (claim.control) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                if (claim.usable)
                    useAccessKey(claim);
                else
                    beeper().beep();
            }
            return true;
        }
        // A letter no control claims goes on to the menu titles, which hold
        // it as a shortcut; one that reaches the keys here has found none,
        // and it is no typing: it does nothing but beep, as a letter no menu
        // holds does. An open menu or list keeps its own letters.
        if (event->type() != QEvent::KeyPress || !altLetter(event) || widget->window()->windowType() == Qt::Popup)
            return false;
        beeper().beep();
        return true;
    }

    // A letter or digit with Alt (Shift allowed): an access key, never
    // typing. Ctrl+Alt is the AltGr of some keyboards, which types.
    static bool altLetter(const QKeyEvent* event)
    {
        const Qt::KeyboardModifiers mods = event->modifiers();
        if (!(mods & Qt::AltModifier)
            || (mods & (Qt::ControlModifier | Qt::MetaModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier)))
            return false;
        const int key = event->key();
        if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
            return true;
        const QString text = event->text();
        return text.size() == 1 && text.at(0).isLetterOrNumber();
    }

    // A Ctrl key that a menu of the window offers (Ctrl+A, Maintain Accounts)
    // does the menu's work, also while a text box or a cell is being edited:
    // an editor keeps only its clipboard and undo keys. Filtering the override
    // lets the shortcut run; where no menu offers the key the editor still
    // gets the key press.
    static bool menuKeyBeforeEditor(QWidget* widget, const QKeyEvent* event)
    {
        if (!(event->modifiers() & Qt::ControlModifier) || (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
            return false;
        for (const auto keep :
            { QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo }) {
            if (event->matches(keep))
                return false;
        }
        if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget)
            && !qobject_cast<QPlainTextEdit*>(widget) && !qobject_cast<QTextEdit*>(widget))
            return false;
        const QKeySequence key(event->keyCombination());
        const QWidget* window = widget->window();
        for (const QAction* action : window->findChildren<QAction*>()) {
            if (action->isEnabled() && action->shortcuts().contains(key))
                return true;
        }
        return false;
    }

    // F10 gives the main window's menu bar the keys as Alt alone does (Qt
    // gives Alt alone only), from any work window or none; under a modal
    // dialog it does nothing.
    static bool menuBarTakesKeys(QWidget* widget, QKeyEvent* event)
    {
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return false;
        auto* main = qobject_cast<QMainWindow*>(widget->window());
        auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
        if (!bar || !bar->isVisible() || bar->isNativeMenuBar())
            return false;
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            // Alt pressed and let go alone, as the menu bar watches for it
            // (a key press sent from here goes by the shortcuts first too).
            QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : main;
            QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
            QCoreApplication::sendEvent(at, &altDown);
            QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
            QCoreApplication::sendEvent(at, &altUp);
        }
        return true;
    }

    // A closed list box (not a cell's) takes Escape as a letter to search
    // its items for, so that the window's cancel button never hears it.
    static bool listSearchesEscape(QWidget* widget)
    {
        auto* list = qobject_cast<QComboBox*>(widget);
        if (!list || list->isEditable())
            return false;
        for (QWidget* w = list->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
            if (qobject_cast<QAbstractItemView*>(w))
                return false;
        }
        return true;
    }

    // A work window's frame takes the platform's close keys (Ctrl+F4, and
    // Ctrl+W on some desktops); a key that the main window's menus hold is
    // left to them, so that it never becomes ambiguous.
    static void leaveMenuKeys(QMdiSubWindow* frame)
    {
        auto* main = qobject_cast<QMainWindow*>(frame->window());
        auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
        if (!bar)
            return;
        QList<QKeySequence> menuKeys;
        QList<QAction*> actions = bar->actions();
        for (qsizetype i = 0; i < actions.size(); ++i) {
            menuKeys << actions[i]->shortcuts();
            if (QMenu* menu = actions[i]->menu())
                actions << menu->actions();
        }
        for (QAction* action : frame->actions()) {
            QList<QKeySequence> keys = action->shortcuts();
            if (keys.removeIf([&menuKeys](const QKeySequence& key) { return menuKeys.contains(key); }) > 0)
                action->setShortcuts(keys);
        }
    }

    // Ctrl+Tab and Ctrl+Shift+Tab take the focus out of a grid to the
    // window's next or previous control (Tab moves between the cells).
    static bool leaveGrid(QWidget* widget, bool forward)
    {
        SpreadGrid* grid = nullptr;
        for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
            if (auto* g = qobject_cast<SpreadGrid*>(w))
                grid = g;
        }
        if (!grid)
            return false;
        QWidget* scope = accessKeyScope(grid);
        if (!scope)
            scope = grid->window();
        QWidget* w = grid;
        do {
            w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
            // A box that does not show (it sends the focus back into the grid) is passed over.
            const bool trap = w->maximumWidth() <= 2 && w->maximumHeight() <= 2;
            if (w != grid && !grid->isAncestorOf(w) && scope->isAncestorOf(w) && takesTab(w, scope) && !w->focusProxy()
                && !trap) {
                w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        } while (w && w != grid);
        return true;
    }

    // The styles draw the focus only in a window where the focus has moved
    // by Tab or an access key. A control that takes the focus after any key
    // (Return onto a new page, a window that opens on a key) shows it too.
    void showFocusAfterKeys(QObject* watched) const
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!m_keysInUse || !widget || !widget->window())
            return;
        QWidget* window = widget->window();
        if (!window->testAttribute(Qt::WA_KeyboardFocusChange)) {
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            widget->update();
        }
    }

    static bool arrowKey(int key)
    {
        return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    }

    bool focusIn(QObject* watched, QFocusEvent* event)
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        QPointer<QWidget> previous = m_lastFocus;
        QPointer<QWidget> arrowFrom = m_arrowFrom;
        m_lastFocus = widget;
        m_arrowFrom = nullptr;
        const QList<QWidget*> group = exclusiveOptionGroup(widget);
        if (group.size() < 2 || m_depth > 8)
            return false;
        auto* option = static_cast<QAbstractButton*>(widget);
        const Qt::FocusReason reason = event->reason();
        ++m_depth;
        bool eaten = false;
        if (arrowFrom && arrowFrom != widget && group.contains(arrowFrom.data())) {
            // The arrows (which move the focus with Tab's reasons) tick the option they reach.
            if (!option->isChecked())
                option->click();
        } else if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            if (previous && previous != widget && group.contains(previous.data())) {
                // Tab inside the group goes on past it: the group is one stop.
                const bool forward = reason == Qt::TabFocusReason;
                QWidget* scope = accessKeyScope(widget);
                if (!scope)
                    scope = widget->window();
                for (QWidget* w = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
                     w && w != widget; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
                    if (!group.contains(w) && scope->isAncestorOf(w) && takesTab(w, scope) && !w->focusProxy()) {
                        w->setFocus(reason);
                        eaten = true;
                        break;
                    }
                }
            } else if (!option->isChecked()) {
                // The ticked option is the group's stop, entered from where the Tab came.
                if (QAbstractButton* ticked = tickedOption(widget)) {
                    m_lastFocus = previous;
                    ticked->setFocus(reason);
                    eaten = true;
                }
            }
        }
        --m_depth;
        return eaten;
    }

    QPointer<QWidget> m_lastFocus;
    QPointer<QWidget> m_arrowFrom;
    int m_depth = 0;
    // The last press was a key, not a mouse button.
    bool m_keysInUse = false;
};

} // namespace

void installKeyRules()
{
    static QPointer<KeyRules> rules;
    if (!qApp)
        return;
    if (!rules)
        rules = new KeyRules(qApp);
    // The filter installed last sees the keys first: the rules go ahead of
    // those of the work area (Ctrl+Tab) installed since.
    qApp->removeEventFilter(rules);
    qApp->installEventFilter(rules);
}

QWidget* accessKeyScope(QWidget* focus)
{
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w))
            return frame->widget();
        if (w->isWindow()) {
            if (qobject_cast<QMainWindow*>(w) || w->windowType() == Qt::Popup)
                return nullptr;
            return w;
        }
    }
    return nullptr;
}

QList<QWidget*> exclusiveOptionGroup(QWidget* option)
{
    auto* button = qobject_cast<QAbstractButton*>(option);
    if (!button || !button->isCheckable())
        return {};
    QList<QWidget*> members;
    if (QButtonGroup* group = button->group()) {
        if (!group->exclusive())
            return {};
        for (QAbstractButton* b : group->buttons())
            members.append(b);
        return members;
    }
    if (!button->autoExclusive() || !button->parentWidget())
        return {};
    const QList<QAbstractButton*> siblings
        = button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    for (QAbstractButton* b : siblings) {
        if (b->autoExclusive() && b->isCheckable() && !b->group())
            members.append(b);
    }
    return members;
}

QWidget* accessKeyFocusTarget(QWidget* control)
{
    if (!control)
        return nullptr;
    QWidget* scope = scopeOf(control);
    QWidget* target = control;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        target = label->buddy();
    } else if (auto* label = qobject_cast<AccessKeyLabel*>(control)) {
        target = label->buddy();
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        target = nullptr;
        for (QRadioButton* option : group->findChildren<QRadioButton*>()) {
            if (tickedOptionTakesKeys(option, scope)) {
                target = option;
                break;
            }
        }
        if (!target)
            target = nextTakingTab(group, scope, [group](QWidget* w) { return group->isAncestorOf(w); });
    }
    if (!target)
        return nullptr;
    for (QWidget* w : exclusiveOptionGroup(target)) {
        if (tickedOptionTakesKeys(w, scope))
            return w;
    }
    return target;
}

QAbstractButton* tickedOption(QWidget* option)
{
    if (!option)
        return nullptr;
    const QWidget* window = option->window();
    for (QWidget* w : exclusiveOptionGroup(option)) {
        if (tickedOptionTakesKeys(w, window))
            return static_cast<QAbstractButton*>(w);
    }
    return nullptr;
}

QList<AccessKeyClaim> accessKeyClaims(QWidget* scope)
{
    QList<AccessKeyClaim> claims;
    if (!scope)
        return claims;
    const auto usable = [scope](QWidget* w) { return w && w->isEnabled() && w->isVisibleTo(scope); };
    const auto add = [&claims](const QString& caption, QWidget* control, bool canUse) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            claims.append({ key, control, nullptr, -1, canUse, caption });
    };
    const QList<QWidget*> widgets = scope->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!ownControl(w, scope) || onHiddenPart(w, scope))
            continue;
        if (auto* strip = qobject_cast<TabStrip*>(w)) {
            for (int i = 0; i < strip->count(); ++i) {
                const QKeySequence key = QKeySequence::mnemonic(strip->tabCaption(i));
                if (!key.isEmpty())
                    claims.append({ key, strip->tabBar(), strip, i,
                        usable(strip) && strip->tabState(i) == TabStrip::TabState::Normal, strip->tabCaption(i) });
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(button->text(), button, usable(button));
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->buddy()) {
                QWidget* target = accessKeyFocusTarget(label);
                add(plainLabelText(label), label, usable(label) && usable(target));
            }
        } else if (auto* label = qobject_cast<AccessKeyLabel*>(w)) {
            if (label->buddy()) {
                QWidget* target = accessKeyFocusTarget(label);
                add(label->text(), label, usable(label) && usable(target));
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            QWidget* target = accessKeyFocusTarget(group);
            add(group->title(), group, usable(group) && usable(target));
        }
    }
    return claims;
}

AccessKeyClaim accessKeyClaim(QWidget* scope, const QKeyEvent* key)
{
    if (!scope || key->modifiers() != Qt::AltModifier || key->key() == Qt::Key_Alt || key->key() >= Qt::Key_Escape)
        return {};
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
    QList<AccessKeyClaim> front;
    QList<AccessKeyClaim> rest;
    for (const AccessKeyClaim& claim : accessKeyClaims(scope)) {
        if (claim.key == pressed)
            (frontArea(claim.control, scope) ? front : rest).append(claim);
    }
    for (const QList<AccessKeyClaim>& claims : { front, rest }) {
        for (const AccessKeyClaim& claim : claims) {
            if (claim.usable)
                return claim;
        }
        if (!claims.isEmpty())
            return claims.first();
    }
    return {};
}

void giveLettersFirst(QWidget* area)
{
    if (area)
        area->setProperty(LettersFirst, true);
}

void useAccessKey(const AccessKeyClaim& claim)
{
    if (!claim.usable || !claim.control)
        return;
    if (claim.strip) {
        claim.strip->chooseByKey(claim.tab);
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(claim.control)) {
        if ((button->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        if (button->isCheckable()) {
            if (!(button->isChecked() && exclusiveOptionGroup(button).size() > 1))
                button->click();
        } else {
            pressButton(button);
        }
        return;
    }
    if (QWidget* target = accessKeyFocusTarget(claim.control))
        target->setFocus(Qt::ShortcutFocusReason);
}

} // namespace corvana
