// TabStrip: the tab strip of the work windows (journal, other activities,
// customisation, maintenance, planners, drills). Each tab has a caption with
// an access key ("&General Journal"; "&&" shows one ampersand), a state and
// a page that is shown only while its tab is active.
//
// Events (connect directly):
//   tabActivate(tabToActivate)  before the strip switches to a tab;
//   tabShown(index)             after it has switched.
// A switch comes from a click on a tab, its access key, the arrow keys on the
// strip or setActiveTab; a disabled or hidden tab refuses all of them. A
// click or access key takes the focus to the strip before tabActivate, so
// an edit under way on the page is finished (and reported) first. A
// handler of tabActivate may switch the strip itself (the handler's choice
// wins; every tab that becomes active gets its tabShown) or rebuild the page.
// A switch the user asks for (a click, an access key, the arrows) is put to
// the window's guard first, when it has one: the guard may ask its questions
// and refuse, and then nothing is raised and the tab stays; the focus goes
// back to the control that had it before the click or key, as from a loan
// (its text not selected again, its caret and selection as left), unless
// the guard placed it. The program's own switches are not put to the guard.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QTabBar;

namespace corvana
{

class TabStrip : public QWidget
{
    Q_OBJECT
public:
    enum class TabState { Normal, Disabled, Hidden };

    explicit TabStrip(QWidget* parent = nullptr);

    // Adds a tab with an empty page; answers its index (from 0).
    int addTab(const QString& caption);
    int count() const;
    QWidget* page(int index) const;

    void setTabCaption(int index, const QString& caption);
    QString tabCaption(int index) const;
    // A hidden tab takes no room on the strip; a disabled one is shown greyed.
    // Hiding the active tab switches to the first normal tab (with events).
    void setTabState(int index, TabState state);
    TabState tabState(int index) const;

    int activeTab() const { return m_active; }
    // The program's switch: raises tabActivate and tabShown as a click does;
    // false when the tab is disabled, hidden or not there. The active tab
    // answers true and raises nothing.
    bool setActiveTab(int index);
    // The tab's access key: the focus goes to the strip, then the switch
    // (a disabled, hidden or active tab does nothing more).
    void chooseByKey(int index);
    // Asked before every switch the user asks for, with the tab to become
    // active; false refuses it. None: every switch goes.
    using SwitchGuard = std::function<bool(int tabToActivate)>;
    void setSwitchGuard(SwitchGuard guard) { m_guard = std::move(guard); }

    // The help topic of the strip (the window's F1 reads it).
    void setHelpContextId(int context) { m_helpContext = context; }
    int helpContextId() const { return m_helpContext; }

    // The strip itself, for placing things beside a tab and for the tests.
    QTabBar* tabBar() const;

signals:
    void tabActivate(int tabToActivate);
    void tabShown(int index);

private:
    class Bar;
    class Pane;
    friend class Bar;

    enum class By { Program, User };
    bool activate(int index, By by = By::Program);
    // The user's switch put to the guard; false when it refused.
    bool guardAllows(int index);
    void syncBar();
    int neighbour(int from, int step) const;

    Pane* m_pane = nullptr;
    Bar* m_bar = nullptr;
    std::vector<TabState> m_states;
    int m_active = -1;
    bool m_syncing = false; // the strip itself is moving the bar
    quint64 m_generation = 0;
    int m_helpContext = 0;
    SwitchGuard m_guard;
    // The control that had the focus before a click or access key took it
    // to the strip, and the nearest control around it that takes the focus
    // (a grid around its cell's editor, which goes when the edit ends).
    QPointer<QWidget> m_focusBefore;
    QPointer<QWidget> m_focusAround;
};

} // namespace corvana
