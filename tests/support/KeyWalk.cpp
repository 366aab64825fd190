// The key walk of one window.
#include "tests/support/KeyWalk.h"

#include "platform/AccessKeyLabel.h"
#include "platform/AccessKeys.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace corvana::testing
{

namespace
{

bool ownControl(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w))
            return false;
    }
    return window->isAncestorOf(widget);
}

QString describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(nothing)");
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    QString name = w->objectName();
    if (name.isEmpty() && w->parentWidget())
        name
            = w->parentWidget()->objectName() + QStringLiteral("/") + QString::fromLatin1(w->metaObject()->className());
    return text.isEmpty() ? name : name + QStringLiteral(" \"") + text + u'"';
}

QString describe(const AccessKeyClaim& claim)
{
    return describe(claim.control) + QStringLiteral(" [") + claim.caption + u']';
}

// Every state of the window's pages: each working tab of each strip in turn
// (strips inside other strips' pages are reached as their page shows).
std::vector<std::pair<TabStrip*, int>> pageStates(QWidget* window)
{
    std::vector<std::pair<TabStrip*, int>> states;
    for (TabStrip* strip : window->findChildren<TabStrip*>()) {
        if (!ownControl(strip, window))
            continue;
        for (int i = 0; i < strip->count(); ++i) {
            if (strip->tabState(i) == TabStrip::TabState::Normal)
                states.emplace_back(strip, i);
        }
    }
    return states;
}

bool choosePage(TabStrip* strip, int tab)
{
    if (!strip)
        return true;
    strip->setActiveTab(tab);
    QApplication::processEvents();
    return strip->activeTab() == tab;
}

QWidget* firstStop(QWidget* window, const KeyWalkOptions& options)
{
    const QList<QWidget*> stops = expectedTabStops(window, options);
    return stops.isEmpty() ? nullptr : stops.first();
}

void focusInside(QWidget* window, const KeyWalkOptions& options)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && window->isAncestorOf(focus))
        return;
    if (QWidget* first = firstStop(window, options))
        first->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

// A box that does not show, which sends the focus straight back to its grid.
bool focusTrap(const QWidget* w)
{
    return w->maximumWidth() <= 2 && w->maximumHeight() <= 2;
}

bool takesTab(const QWidget* w, const QWidget* window)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(window);
}

// Notes every control of the window that a focus event reaches while it lives.
class FocusNoter : public QObject
{
public:
    FocusNoter(QWidget* window, QList<QPointer<QWidget>>& reached)
        : m_window(window)
        , m_reached(reached)
    {
        qApp->installEventFilter(this);
    }
    ~FocusNoter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && m_window) {
            if (QWidget* stop = tabStopOf(qobject_cast<QWidget*>(watched), m_window))
                m_reached << stop;
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QList<QPointer<QWidget>>& m_reached;
};

// A letter that a shown control's caption underlines, as the walk reads it
// from the caption itself.
struct ShownLetter {
    QKeySequence key;
    QWidget* control = nullptr; // the button, label, group frame or tab bar
    TabStrip* strip = nullptr; // for a tab of a strip
    int tab = -1; // for a tab
    QString caption;
    bool usable = false; // enabled, with a control for the key to go to
};

QString describe(const ShownLetter& letter)
{
    return describe(letter.control) + QStringLiteral(" [") + letter.caption + u']';
}

bool shown(const QWidget* w, const QWidget* window)
{
    return w && w->isVisibleTo(window);
}

// The box a label names takes the key when it is there to take it.
bool buddyUsable(const QWidget* buddy, const QWidget* window)
{
    return buddy && buddy->isEnabled() && buddy->isVisibleTo(window);
}

TabStrip* stripOf(const QTabBar* bar)
{
    for (QWidget* w = bar->parentWidget(); w; w = w->parentWidget()) {
        if (auto* strip = qobject_cast<TabStrip*>(w))
            return strip->tabBar() == bar ? strip : nullptr;
    }
    return nullptr;
}

// Every letter the captions of the window's shown controls underline: a
// button's text, a label's text where it names a box (a label of the
// access-key kind underlines its letter whether or not it does), a group
// frame's title and the caption of each tab on a strip.
QList<ShownLetter> readShownLetters(QWidget* window)
{
    QList<ShownLetter> letters;
    const auto add = [&letters](QWidget* control, const QString& caption, bool usable) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            letters.append({ key, control, nullptr, -1, caption, usable });
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!ownControl(w, window) || !shown(w, window))
            continue;
        if (auto* bar = qobject_cast<QTabBar*>(w)) {
            TabStrip* strip = stripOf(bar);
            for (int i = 0; i < bar->count(); ++i) {
                const bool hidden = strip ? strip->tabState(i) == TabStrip::TabState::Hidden : !bar->isTabVisible(i);
                if (hidden)
                    continue;
                const QString caption = strip ? strip->tabCaption(i) : bar->tabText(i);
                const QKeySequence key = QKeySequence::mnemonic(caption);
                const bool usable = bar->isEnabled()
                    && (strip ? strip->tabState(i) == TabStrip::TabState::Normal : bar->isTabEnabled(i));
                if (!key.isEmpty())
                    letters.append({ key, bar, strip, i, caption, usable });
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(button, button->text(), button->isEnabled());
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label that names no box shows its "&" as it stands.
            if (label->buddy())
                add(label, label->text(), label->isEnabled() && buddyUsable(label->buddy(), window));
        } else if (auto* label = qobject_cast<AccessKeyLabel*>(w)) {
            add(label, label->text(), label->isEnabled() && buddyUsable(label->buddy(), window));
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            bool enters = false;
            for (QWidget* inside : group->findChildren<QWidget*>())
                enters = enters || takesTab(inside, window);
            add(group, group->title(), group->isEnabled() && enters);
        }
    }
    return letters;
}

bool sameControl(const AccessKeyClaim& claim, const ShownLetter& letter)
{
    if (claim.key != letter.key)
        return false;
    if (claim.strip || letter.strip)
        return claim.strip == letter.strip && claim.tab == letter.tab;
    return claim.control == letter.control;
}

// The options the option belongs with: its button group's, or the
// auto-exclusive options beside it.
bool sameOptions(const QWidget* option, const QWidget* other)
{
    auto* a = qobject_cast<const QAbstractButton*>(option);
    auto* b = qobject_cast<const QAbstractButton*>(other);
    if (!a || !b || !a->isCheckable() || !b->isCheckable())
        return false;
    if (a->group() || b->group())
        return a->group() == b->group();
    return a->autoExclusive() && b->autoExclusive() && a->parentWidget() == b->parentWidget();
}

// The focus stands where the letter's key should have put it: in the
// control itself, in the box its label names (or the options that box
// belongs with), or inside its group frame.
bool focusWhereTheCaptionSays(const ShownLetter& letter, QWidget* focus)
{
    if (!focus)
        return false;
    QWidget* control = letter.control;
    if (auto* label = qobject_cast<QLabel*>(control))
        control = label->buddy();
    else if (auto* label = qobject_cast<AccessKeyLabel*>(control))
        control = label->buddy();
    if (!control)
        return false;
    if (focus == control || control->isAncestorOf(focus) || focus == control->focusProxy())
        return true;
    return qobject_cast<QGroupBox*>(letter.control) == nullptr && sameOptions(control, focus);
}

QStringList checkLetters(QWidget* window, const QString& page, const QList<ShownLetter>& letters)
{
    QStringList faults;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        for (qsizetype j = i + 1; j < letters.size(); ++j) {
            if (letters[j].key == letters[i].key)
                faults << page + QStringLiteral(": ") + letters[i].key.toString() + QStringLiteral(" is ")
                        + describe(letters[i]) + QStringLiteral(" and ") + describe(letters[j]);
        }
    }
    // The rules the keys are routed by read the same captions: each letter
    // shown is claimed by its control, and each claim of a shown control is
    // a letter its caption shows.
    const QList<AccessKeyClaim> claims = accessKeyClaims(window);
    for (const ShownLetter& letter : letters) {
        if (std::none_of(
                claims.cbegin(), claims.cend(), [&](const AccessKeyClaim& c) { return sameControl(c, letter); }))
            faults << page + QStringLiteral(": ") + letter.key.toString() + QStringLiteral(" of ") + describe(letter)
                    + QStringLiteral(" is claimed by no rule");
    }
    for (const AccessKeyClaim& claim : claims) {
        if (!shown(claim.control, window) || (claim.strip && !shown(claim.strip, window))
            || (claim.strip && claim.strip->tabState(claim.tab) == TabStrip::TabState::Hidden))
            continue;
        const bool read = std::any_of(
            letters.cbegin(), letters.cend(), [&](const ShownLetter& l) { return sameControl(claim, l); });
        if (!read)
            faults << page + QStringLiteral(": ") + claim.key.toString() + QStringLiteral(" is claimed for ")
                    + describe(claim) + QStringLiteral(", whose caption shows no such letter");
    }
    return faults;
}

QStringList checkAltKeys(QWidget* window, const QString& page, const QList<ShownLetter>& letters,
    const KeyWalkOptions& options, TabStrip* pageStrip, int pageTab)
{
    QStringList faults;
    QPointer<QWidget> guard(window);
    for (const ShownLetter& letter : letters) {
        if (!guard) {
            faults << page + QStringLiteral(": the window closed on an access key");
            break;
        }
        // A letter shown twice is a fault of its own; a letter of a disabled
        // control does nothing.
        if (!letter.usable || std::count_if(letters.cbegin(), letters.cend(), [&](const ShownLetter& l) {
                return l.key == letter.key;
            }) > 1)
            continue;
        // Each key from the page as it stands, the focus inside the window.
        if (!choosePage(pageStrip, pageTab))
            continue;
        focusInside(window, options);
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        const QKeyEvent event(QEvent::KeyPress, letter.key[0].key(), Qt::AltModifier);
        const AccessKeyClaim routed = accessKeyClaim(window, &event);
        const QString said
            = page + QStringLiteral(": ") + letter.key.toString() + QStringLiteral(" for ") + describe(letter);
        if (routed.control && !sameControl(routed, letter))
            faults << said + QStringLiteral(" goes to ") + describe(routed);
        std::vector<std::unique_ptr<QSignalBlocker>> held;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            held.push_back(std::make_unique<QSignalBlocker>(b));
        for (QButtonGroup* g : window->findChildren<QButtonGroup*>())
            held.push_back(std::make_unique<QSignalBlocker>(g));
        QList<QPointer<QWidget>> reached;
        {
            FocusNoter noter(window, reached);
            QTest::keyClick(at, Qt::Key(letter.key[0].key()), Qt::AltModifier);
            QApplication::processEvents();
        }
        held.clear();
        if (!guard)
            continue;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            faults << said + QStringLiteral(" opens a menu");
            popup->close();
        }
        if (options.menuOpen && options.menuOpen())
            faults << said + QStringLiteral(" goes to the menu bar");
        QWidget* focus = QApplication::focusWidget();
        if (letter.tab >= 0) {
            const int active
                = letter.strip ? letter.strip->activeTab() : static_cast<QTabBar*>(letter.control)->currentIndex();
            if (active != letter.tab)
                faults << said + QStringLiteral(" does not choose the tab");
            continue;
        }
        // A button is pressed (its command held) as the focus comes to it;
        // where the focus goes then is the window's business (a Delete that
        // deletes as it is reached). One that takes no focus by Tab, or that
        // its window presses where the focus stands, is not reached.
        if (auto* button = qobject_cast<QAbstractButton*>(letter.control)) {
            const bool inPlace = (button->focusPolicy() & Qt::TabFocus) != Qt::TabFocus
                || (options.pressedWhereTheFocusStands && options.pressedWhereTheFocusStands(button));
            if (!inPlace && focus != button && !reached.contains(button))
                faults << said + QStringLiteral(" never takes the focus to it (it stands on ") + describe(focus) + u')';
            continue;
        }
        if (!focusWhereTheCaptionSays(letter, focus)) {
            faults << said + QStringLiteral(" puts the focus on ") + describe(focus);
            continue;
        }
        // The rules' own target for the key, as a cross-check.
        QWidget* expected = routed.control ? accessKeyFocusTarget(routed.control) : nullptr;
        if (routed.control && focus != expected && !(expected && expected->isAncestorOf(focus)))
            faults << said + QStringLiteral(" puts the focus on ") + describe(focus) + QStringLiteral(", not on ")
                    + describe(expected);
    }
    return faults;
}

QStringList checkTabRound(QWidget* window, const QString& page, const KeyWalkOptions& options)
{
    QStringList faults;
    QList<QPointer<QWidget>> expected;
    QStringList expectedNames;
    for (QWidget* w : expectedTabStops(window, options)) {
        expected << w;
        expectedNames << describe(w);
    }
    if (expected.isEmpty())
        return faults;
    QPointer<QWidget> guard(window);
    expected.first()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QList<QPointer<QWidget>> visited;
    QList<QPointer<QWidget>> reached;
    QPointer<QWidget> start = tabStopOf(QApplication::focusWidget(), window);
    if (!start) {
        faults << page + QStringLiteral(": the focus cannot be put on ") + expectedNames.first();
        return faults;
    }
    visited << start;
    QString last = describe(start);
    QPointer<QWidget> stop = start;
    bool closed = false;
    for (int step = 0; step < 3 * expected.size() + 10; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!guard) {
            faults << page + QStringLiteral(": the window closes on Tab after ") + last;
            return faults;
        }
        if (!focus || !window->isAncestorOf(focus)) {
            faults << page + QStringLiteral(": Tab leaves the window after ") + last;
            break;
        }
        const bool inGrid = qobject_cast<SpreadGrid*>(tabStopOf(focus, window)) != nullptr;
        // Every control the key takes the focus to counts as reached, also
        // one whose arrival moves the focus on (a Delete button that deletes
        // as it is reached).
        {
            FocusNoter noter(window, reached);
            QTest::keyClick(focus, Qt::Key_Tab, inGrid ? Qt::ControlModifier : Qt::NoModifier);
            QApplication::processEvents();
            QApplication::processEvents();
        }
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (!guard)
            continue;
        QWidget* now = tabStopOf(QApplication::focusWidget(), window);
        // A window of one control: Tab staying on it is its whole round.
        if (now && now == start && expected.size() == 1) {
            closed = true;
            break;
        }
        if (now && now == stop) {
            faults << page + QStringLiteral(": Tab stays on ") + describe(now);
            break;
        }
        // The round is closed when Tab comes back to a control it has visited
        // (a window that keeps Tab within the page shown starts its round there).
        if (now && visited.contains(now)) {
            closed = true;
            break;
        }
        if (now) {
            visited << now;
            last = describe(now);
        }
        stop = now;
    }
    if (!closed && faults.isEmpty())
        faults << page + QStringLiteral(": Tab does not come back to ") + expectedNames.first();
    QStringList round;
    for (const QPointer<QWidget>& w : visited)
        round << (w ? describe(w) : QStringLiteral("(gone)"));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (expected[i] && !visited.contains(expected[i]) && !reached.contains(expected[i]))
            faults << page + QStringLiteral(": Tab never reaches ") + expectedNames[i] + QStringLiteral(" (round: ")
                    + round.join(QStringLiteral(", ")) + u')';
    }
    return faults;
}

} // namespace

QWidget* tabStopOf(QWidget* focus, QWidget* window)
{
    if (!focus || !window || !window->isAncestorOf(focus))
        return nullptr;
    QWidget* stop = focus;
    for (QWidget* w = focus; w && w != window; w = w->parentWidget()) {
        if (qobject_cast<SpreadGrid*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            stop = w;
    }
    return stop;
}

QList<QWidget*> expectedTabStops(QWidget* window, const KeyWalkOptions& options)
{
    QList<QWidget*> stops;
    // In the window's focus chain order.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!ownControl(w, window) || !takesTab(w, window) || w->focusProxy() || focusTrap(w))
            continue;
        if (options.leftOutOfTab && options.leftOutOfTab(w))
            continue;
        // An unticked option of a group with a ticked one is no stop.
        const QList<QWidget*> group = exclusiveOptionGroup(w);
        if (group.size() > 1 && !static_cast<QAbstractButton*>(w)->isChecked()) {
            bool ticked = false;
            for (QWidget* o : group)
                ticked = ticked || (static_cast<QAbstractButton*>(o)->isChecked() && takesTab(o, window));
            if (ticked)
                continue;
        }
        QWidget* stop = tabStopOf(w, window);
        if (stop && !stops.contains(stop))
            stops << stop;
    }
    return stops;
}

QStringList walkWindowByKeys(QWidget* window, const QString& name, const KeyWalkOptions& options)
{
    QStringList faults;
    std::vector<std::pair<TabStrip*, int>> states = pageStates(window);
    if (states.empty())
        states.emplace_back(nullptr, -1);
    QPointer<QWidget> guard(window);
    for (const auto& [strip, tab] : states) {
        if (!guard) {
            faults << name + QStringLiteral(": the window closed during the walk");
            break;
        }
        if (!choosePage(strip, tab))
            continue;
        const QString page = strip ? name + QStringLiteral(" (") + strip->tabCaption(tab) + u')' : name;
        const QList<ShownLetter> letters = readShownLetters(window);
        faults << checkLetters(window, page, letters);
        faults << checkAltKeys(window, page, letters, options, strip, tab);
        if (!guard || !choosePage(strip, tab))
            continue;
        faults << checkTabRound(window, page, options);
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace corvana::testing
