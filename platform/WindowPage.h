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
#include <vector>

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
};

// The pages of one tab strip, in tab order. Each page fills its tab's pane;
// the host calls left() on the page going away and entering() on the page
// coming, before the switch, and shown() after it.
//
// A window whose own page switch decides when a page is entered (it asks its
// questions first, or selects pages from code without a switch) makes its
// host with PageSteps::ByWindow and calls the pages' steps itself.
enum class PageSteps { FollowStrip, ByWindow };

class PageHost
{
public:
    explicit PageHost(TabStrip* strip, PageSteps steps = PageSteps::FollowStrip)
        : m_strip(strip)
    {
        if (steps == PageSteps::ByWindow)
            return;
        QObject::connect(strip, &TabStrip::tabActivate, strip, [this](int index) {
            if (WindowPage* now = page(m_strip->activeTab()); now && m_strip->activeTab() != index)
                now->left();
            if (WindowPage* next = page(index))
                next->entering();
        });
        QObject::connect(strip, &TabStrip::tabShown, strip, [this](int index) {
            if (WindowPage* next = page(index))
                next->shown();
        });
    }

    // Adds a tab holding page (the host's strip owns it); answers its index.
    int addPage(const QString& caption, WindowPage* page)
    {
        const int index = m_strip->addTab(caption);
        auto* layout = new QVBoxLayout(m_strip->page(index));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        if (static_cast<int>(m_pages.size()) <= index)
            m_pages.resize(static_cast<std::size_t>(index) + 1, nullptr);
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
        for (WindowPage* p : m_pages)
            if (p)
                p->activated();
    }
    // The window's closing: every page in tab order, the first that answers
    // false keeps the window open.
    bool closing()
    {
        for (WindowPage* p : m_pages)
            if (p && !p->closing())
                return false;
        return true;
    }

private:
    TabStrip* m_strip;
    std::vector<WindowPage*> m_pages;
};

} // namespace corvana
