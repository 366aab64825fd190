// TabStrip: tabs with states and the activate/shown events, on a QTabWidget
// whose bar hands every switch request to the strip instead of switching.
#include "platform/TabStrip.h"

#include "platform/CommandStart.h"
#include "platform/FocusLoan.h"
#include "platform/GridFocus.h"
#include "platform/SpreadGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace corvana
{

class TabStrip::Bar : public QTabBar
{
public:
    Bar(TabStrip* strip, QWidget* parent)
        : QTabBar(parent)
        , m_strip(strip)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const int index = tabAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && index >= 0) {
            takeFocus(index, Qt::MouseFocusReason);
            m_strip->activate(index, By::User);
            event->accept();
            return;
        }
        QTabBar::mousePressEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
            const int next = m_strip->neighbour(m_strip->m_active, event->key() == Qt::Key_Right ? 1 : -1);
            if (next >= 0)
                m_strip->activate(next, By::User);
            event->accept();
            return;
        }
        event->ignore();
    }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut) {
            const auto* shortcut = static_cast<QShortcutEvent*>(event);
            for (int i = 0; i < count(); ++i) {
                if (QKeySequence::mnemonic(tabText(i)) == shortcut->key()) {
                    m_strip->chooseByKey(i);
                    return true;
                }
            }
        }
        return QTabBar::event(event);
    }

public:
    // Choosing a tab takes the focus to the strip first, as a tab control
    // does: the control being edited on the page (a grid cell, a number box)
    // finishes its edit, with its change and leave events, before the
    // strip's tabActivate handler looks at the page.
    void takeFocus(int index, Qt::FocusReason reason)
    {
        if (m_strip->tabState(index) != TabState::Normal || index == m_strip->activeTab())
            return;
        QWidget* before = QApplication::focusWidget();
        m_strip->m_focusBefore = before;
        m_strip->m_focusAround = nullptr;
        for (QWidget* w = before ? before->parentWidget() : nullptr; w && w != m_strip; w = w->parentWidget()) {
            if (w->focusPolicy() != Qt::NoFocus) {
                m_strip->m_focusAround = w;
                break;
            }
        }
        setFocus(reason);
    }

private:
    TabStrip* m_strip;
};

class TabStrip::Pane : public QTabWidget
{
public:
    Pane(QWidget* parent, Bar* bar)
        : QTabWidget(parent)
    {
        setTabBar(bar);
    }
};

TabStrip::TabStrip(QWidget* parent)
    : QWidget(parent)
{
    m_bar = new Bar(this, nullptr);
    m_pane = new Pane(this, m_bar);
    m_bar->setUsesScrollButtons(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pane);
    // Any other way the pane switches by itself (Ctrl+Tab, Ctrl+Page Down) is
    // turned back and made a request to the strip.
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        if (m_syncing || index < 0 || index == m_active)
            return;
        syncBar();
        activate(index, By::User);
    });
}

int TabStrip::addTab(const QString& caption)
{
    auto* page = new QWidget;
    m_syncing = true;
    const int index = m_pane->addTab(page, caption);
    m_syncing = false;
    m_states.push_back(TabState::Normal);
    // The first tab is active from the start, as a strip always has one.
    if (m_active < 0)
        m_active = index;
    syncBar();
    return index;
}

int TabStrip::count() const
{
    return m_pane->count();
}

QWidget* TabStrip::page(int index) const
{
    return m_pane->widget(index);
}

QTabBar* TabStrip::tabBar() const
{
    return m_bar;
}

void TabStrip::setTabCaption(int index, const QString& caption)
{
    if (index >= 0 && index < count())
        m_pane->setTabText(index, caption);
}

QString TabStrip::tabCaption(int index) const
{
    return m_pane->tabText(index);
}

TabStrip::TabState TabStrip::tabState(int index) const
{
    if (index < 0 || index >= count())
        return TabState::Hidden;
    return m_states[static_cast<size_t>(index)];
}

void TabStrip::setTabState(int index, TabState state)
{
    if (index < 0 || index >= count())
        return;
    m_states[static_cast<size_t>(index)] = state;
    // The bar moves its current tab off a disabled or hidden one by itself;
    // the strip decides that, so the bar is set back at once.
    m_syncing = true;
    m_pane->setTabEnabled(index, state == TabState::Normal);
    m_pane->setTabVisible(index, state != TabState::Hidden);
    m_syncing = false;
    syncBar();
    if (state == TabState::Hidden && index == m_active) {
        for (int i = 0; i < count(); ++i) {
            if (m_states[static_cast<size_t>(i)] == TabState::Normal) {
                activate(i);
                break;
            }
        }
    }
}

bool TabStrip::setActiveTab(int index)
{
    return activate(index);
}

void TabStrip::chooseByKey(int index)
{
    m_bar->takeFocus(index, Qt::ShortcutFocusReason);
    activate(index, By::User);
}

bool TabStrip::guardAllows(int index)
{
    QPointer<TabStrip> self(this);
    const quint64 generation = m_generation;
    const int active = m_active;
    // What is being typed on the page counts before any question about it:
    // a text its cell refuses keeps the page, the keys back in the cell.
    if (!endEditsIn(workWindowOf(this)))
        return false;
    if (!self || generation != m_generation || active != m_active)
        return false;
    if (!m_guard)
        return m_states[static_cast<size_t>(index)] == TabState::Normal;
    const bool allowed = m_guard(index);
    if (!self)
        return false;
    // A guard that switched the strip itself has had its way.
    if (generation != m_generation || active != m_active)
        return false;
    if (allowed)
        return m_states[static_cast<size_t>(index)] == TabState::Normal;
    QWidget* now = QApplication::focusWidget();
    if (!now || now == m_bar) {
        // The strip held the focus only while the page was asked about: the
        // control it took it from gets it back as it was left (a grid's
        // cell, whose editor has gone, with its edit).
        if (m_focusBefore && (m_focusBefore->isVisible() || SpreadGrid::gridOf(m_focusBefore)))
            giveKeysBackTo(m_focusBefore);
        else if (m_focusAround && m_focusAround->isVisible())
            giveKeysBackTo(m_focusAround);
    }
    // The page stays: typing goes on in the cell it was in.
    reopenEndedEditsIn(workWindowOf(this));
    return false;
}

bool TabStrip::activate(int index, By by)
{
    if (index < 0 || index >= count() || m_states[static_cast<size_t>(index)] != TabState::Normal)
        return false;
    if (index == m_active)
        return true;
    QPointer<TabStrip> self(this);
    if (by == By::User && !guardAllows(index))
        return false;
    if (!self)
        return false;
    const quint64 generation = ++m_generation;
    emit tabActivate(index);
    if (!self || generation != m_generation)
        return false;
    m_active = index;
    syncBar();
    emit tabShown(index);
    return true;
}

void TabStrip::syncBar()
{
    if (m_active < 0 || m_active >= count())
        return;
    if (m_pane->currentIndex() != m_active) {
        m_syncing = true;
        m_pane->setCurrentIndex(m_active);
        m_syncing = false;
    }
}

int TabStrip::neighbour(int from, int step) const
{
    for (int i = from + step; i >= 0 && i < count(); i += step) {
        if (m_states[static_cast<size_t>(i)] == TabState::Normal)
            return i;
    }
    return -1;
}

} // namespace corvana
