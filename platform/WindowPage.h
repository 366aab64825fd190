// One page of a multi-page work window (Other Activities, Customize,
// Maintain Accounts, the planners): a widget with its own controls, in the
// folder that owns its behaviour. The window is a host over a list of pages
// on its tab strip (PageHost); it runs its own part of each step and then
// calls the page. A page never reaches into another page's controls: what
// pages share goes through the window's shared values or the company.
#pragma once

#include "platform/TabStrip.h"

#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;

namespace corvana
{

class WindowPage : public QWidget
{
public:
    explicit WindowPage(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

    // Every activation of the window that holds the page (current or not).
    virtual void activated() { }
    // The page is about to become current (its tab was chosen).
    virtual void entering() { }
    // The page has become current: it places its focus.
    virtual void shown() { }
    // The page stops being current (another tab was chosen).
    virtual void left() { }
    // The window is closing: the page may ask about its own changes; false
    // keeps the window open.
    virtual bool closing() { return true; }
    // The buttons Enter and Esc press while the page is current; none leaves
    // the window's own.
    virtual QAbstractButton* defaultButton() const { return nullptr; }
    virtual QAbstractButton* cancelButton() const { return nullptr; }
};

// The pages of one tab strip, in tab order. Each page fills its tab's pane;
// the host calls left() on the page going away and entering() on the page
// coming, before the switch, and shown() after it. A window whose own part
// of a step comes first (its buttons, its help topic, what it remembers of
// the page) gives it as a step; the host runs it before the page's, also for
// a tab that holds no page.
//
// A window whose own page switch decides when a page is entered (it asks its
// questions first, or selects pages from code without a switch) makes its
// host with PageSteps::ByWindow and calls the pages' steps itself.
enum class PageSteps { FollowStrip, ByWindow };

class PageHost
{
public:
    using Step = std::function<void(int index)>;

    explicit PageHost(TabStrip* strip, Step entering = {}, Step shown = {})
        : PageHost(strip, PageSteps::FollowStrip, std::move(entering), std::move(shown))
    {
    }
    PageHost(TabStrip* strip, PageSteps steps, Step entering = {}, Step shown = {})
        : m_strip(strip)
        , m_entering(std::move(entering))
        , m_shown(std::move(shown))
    {
        if (steps == PageSteps::ByWindow)
            return;
        m_activate = QObject::connect(strip, &TabStrip::tabActivate, strip, [this](int index) {
            if (m_forQuestion) {
                if (m_entering)
                    m_entering(index);
                return;
            }
            if (WindowPage* now = working(m_strip->activeTab()); now && m_strip->activeTab() != index)
                now->left();
            enter(index);
        });
        m_show = QObject::connect(strip, &TabStrip::tabShown, strip, [this](int index) {
            if (!m_forQuestion)
                show(index);
            else if (m_shown)
                m_shown(index);
        });
    }
    // The strip may outlive the host while its window is taken apart.
    ~PageHost()
    {
        QObject::disconnect(m_activate);
        QObject::disconnect(m_show);
    }
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;

    // The steps of a page change, for a window that runs them itself (while
    // it loads, on a tab already current).
    void enter(int index)
    {
        if (m_entering)
            m_entering(index);
        if (WindowPage* next = working(index))
            next->entering();
    }
    void show(int index)
    {
        if (m_shown)
            m_shown(index);
        if (WindowPage* next = working(index))
            next->shown();
    }

    // The program's turn to the page a question is about (the window
    // closing asks about a row on a page behind a tab): the strip shows it
    // and the window's own steps run, but none of the pages', so that
    // nothing is left, refilled, dropped or asked on the way. The page puts
    // the cursor where its question points.
    void showForQuestion(int index)
    {
        m_forQuestion = true;
        m_strip->setActiveTab(index);
        m_forQuestion = false;
    }

    // A page whose feature is off keeps its tab and its controls but takes
    // no steps.
    void setPageWorking(int index, bool on)
    {
        if (index >= 0 && index < count())
            m_working[static_cast<std::size_t>(index)] = on;
    }
    // The page on the tab when it takes steps; none otherwise.
    WindowPage* working(int index) const
    {
        return index >= 0 && index < count() && m_working[static_cast<std::size_t>(index)] ? page(index) : nullptr;
    }

    // Adds a tab holding page (the host's strip owns it; none leaves the
    // pane empty, for a tab that stays disabled); answers its index.
    int addPage(const QString& caption, WindowPage* page)
    {
        const int index = m_strip->addTab(caption);
        auto* layout = new QVBoxLayout(m_strip->page(index));
        layout->setContentsMargins(0, 0, 0, 0);
        if (page)
            layout->addWidget(page);
        if (static_cast<int>(m_pages.size()) <= index) {
            m_pages.resize(static_cast<std::size_t>(index) + 1, nullptr);
            m_working.resize(static_cast<std::size_t>(index) + 1, true);
        }
        m_pages[static_cast<std::size_t>(index)] = page;
        return index;
    }

    WindowPage* page(int index) const
    {
        if (index < 0 || index >= static_cast<int>(m_pages.size()))
            return nullptr;
        return m_pages[static_cast<std::size_t>(index)];
    }
    WindowPage* current() const { return page(m_strip->activeTab()); }
    int count() const { return static_cast<int>(m_pages.size()); }
    TabStrip* strip() const { return m_strip; }

    // The window's activation, passed to every page.
    void activated()
    {
        for (int i = 0; i < count(); ++i)
            if (WindowPage* p = working(i))
                p->activated();
    }
    // The window's closing: every page in tab order, the first that answers
    // false keeps the window open.
    bool closing()
    {
        for (int i = 0; i < count(); ++i)
            if (WindowPage* p = working(i); p && !p->closing())
                return false;
        return true;
    }

private:
    TabStrip* m_strip;
    Step m_entering;
    Step m_shown;
    QMetaObject::Connection m_activate;
    QMetaObject::Connection m_show;
    std::vector<WindowPage*> m_pages;
    std::vector<bool> m_working;
    bool m_forQuestion = false;
};

} // namespace corvana
