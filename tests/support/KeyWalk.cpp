// The key walk of one window.
#include "tests/support/KeyWalk.h"

#include "platform/AccessKeys.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTest>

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

QStringList checkLetters(QWidget* window, const QString& page)
{
    QStringList faults;
    const QList<AccessKeyClaim> claims = accessKeyClaims(window);
    for (qsizetype i = 0; i < claims.size(); ++i) {
        if (!claims[i].control->isVisibleTo(window) || (claims[i].strip && !claims[i].strip->isVisibleTo(window)))
            continue;
        for (qsizetype j = i + 1; j < claims.size(); ++j) {
            if (claims[j].key != claims[i].key || !claims[j].control->isVisibleTo(window))
                continue;
            if (claims[j].strip && claims[i].strip == claims[j].strip && claims[i].tab == claims[j].tab)
                continue;
            if (claims[j].strip && (claims[j].strip->tabState(claims[j].tab) == TabStrip::TabState::Hidden))
                continue;
            if (claims[i].strip && (claims[i].strip->tabState(claims[i].tab) == TabStrip::TabState::Hidden))
                continue;
            faults << page + QStringLiteral(": ") + claims[i].key.toString() + QStringLiteral(" is ")
                    + describe(claims[i]) + QStringLiteral(" and ") + describe(claims[j]);
        }
    }
    return faults;
}

QStringList checkAltKeys(
    QWidget* window, const QString& page, const KeyWalkOptions& options, TabStrip* pageStrip, int pageTab)
{
    QStringList faults;
    const QList<AccessKeyClaim> claims = accessKeyClaims(window);
    QPointer<QWidget> guard(window);
    for (const AccessKeyClaim& claim : claims) {
        if (!guard) {
            faults << page + QStringLiteral(": the window closed on an access key");
            break;
        }
        if (!claim.usable)
            continue;
        // Each key from the page as it stands, the focus inside the window.
        if (!choosePage(pageStrip, pageTab))
            continue;
        focusInside(window, options);
        std::vector<std::unique_ptr<QSignalBlocker>> held;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            held.push_back(std::make_unique<QSignalBlocker>(b));
        for (QButtonGroup* g : window->findChildren<QButtonGroup*>())
            held.push_back(std::make_unique<QSignalBlocker>(g));
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(at, Qt::Key(claim.key[0].key()), Qt::AltModifier);
        QApplication::processEvents();
        held.clear();
        if (!guard)
            continue;
        const QString said
            = page + QStringLiteral(": ") + claim.key.toString() + QStringLiteral(" for ") + describe(claim);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            faults << said + QStringLiteral(" opens a menu");
            popup->close();
        }
        if (options.menuOpen && options.menuOpen())
            faults << said + QStringLiteral(" goes to the menu bar");
        QWidget* focus = QApplication::focusWidget();
        if (claim.strip) {
            if (claim.strip->activeTab() != claim.tab)
                faults << said + QStringLiteral(" does not choose the tab");
            continue;
        }
        // A button is pressed (its command held); where the focus goes then
        // is the window's business.
        if (qobject_cast<QAbstractButton*>(claim.control))
            continue;
        QWidget* expected = accessKeyFocusTarget(claim.control);
        if (focus != expected && !(expected && expected->isAncestorOf(focus)))
            faults << said + QStringLiteral(" puts the focus on ") + describe(focus);
    }
    return faults;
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
        faults << checkLetters(window, page);
        faults << checkAltKeys(window, page, options, strip, tab);
        if (!guard || !choosePage(strip, tab))
            continue;
        faults << checkTabRound(window, page, options);
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace corvana::testing
