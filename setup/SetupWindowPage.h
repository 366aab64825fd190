// What the pages of the Customize Accounting System window share: the window
// they live in (SetupHost: the shell, the pages' change marks, the page
// switch, the closing, the default and cancel buttons) and the small
// building helpers of their controls. Each page is a SetupWindowPage of its own.
#pragma once

#include "platform/WindowPage.h"
#include "setup/RoleDetection.h"
#include "setup/SetupSwitch.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLatin1String>
#include <QString>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

class QAbstractButton;
class QPushButton;

namespace corvana
{

class Shell;

// The window as its pages see it. The pages never talk to each other: what
// one needs of another goes through the window or the company.
class SetupHost
{
public:
    virtual ~SetupHost() = default;

    virtual Shell& shell() = 0;
    virtual SetupState& state() = 0;
    // The required-account roles: captions as at loading, detection results.
    virtual const RoleCaptions& roleCaptions() const = 0;
    virtual RoleAccounts& roleAccounts() = 0;
    // The range box (classification or subtotals) that last had the focus.
    virtual int lastRangeBox() const = 0;

    // The page switch to page, with its questions and the page's preparation.
    virtual void switchPage(int page) = 0;
    // Selects page on the tab strip; raiseSwitch: the strip's own switch runs
    // too (otherwise the caller has run it).
    virtual void selectPage(int page, bool raiseSwitch = false) = 0;
    // The discard question of page (it asks only when the page's mark is
    // set); false when Yes met a page that refused to record.
    virtual bool confirmPage(int page) = 0;
    // What the Close of the company, classification, required-accounts,
    // subtotals and tax pages asks: the page's question, then the marks of the
    // company, classification and subtotals pages cleared. False when the
    // student said Yes and the page refused to record: the page keeps what
    // was typed and its mark, and the window stays.
    virtual bool closeQuestion(int page) = 0;
    // Before a page says why it refuses what was typed, whichever road ended
    // the edit (a command of the main window, the close box of its minimised
    // bar): a minimised window comes back in front as the student left it,
    // so that the words stand over the cell they are about.
    virtual void bringBackToSay() = 0;
    // Closes the window as its close box does: the edits being typed end, and
    // the page shown asks its question (closing()); a refusal keeps it open.
    virtual void closeWindow() = 0;
    virtual void useDefaultButton(QAbstractButton* button) = 0;
    virtual void useCancelButton(QAbstractButton* button) = 0;
    // The help topic of page becomes the window's.
    virtual void usePageHelp(int page) = 0;
    virtual void enableTaxTablesTab() = 0;
};

class SetupWindowPage : public WindowPage
{
public:
    SetupWindowPage(SetupHost& host, int index, QWidget* parent = nullptr)
        : WindowPage(parent)
        , m_host(host)
        , m_index(index)
    {
    }
    int index() const { return m_index; }

protected:
    SetupHost& host() const { return m_host; }
    Shell& shell() const { return m_host.shell(); }
    SetupState& state() const { return m_host.state(); }

private:
    SetupHost& m_host;
    int m_index;
};

// ---- Building the pages' controls

// The grey of the captions that do not apply.
inline const QColor SetupGreyText(128, 128, 128);

// name_index, the object name of a control of an indexed group.
QString setupIndexedName(QLatin1String name, int index);

template <typename Control, typename... Args>
Control* setupNamedAt(QWidget* parent, QLatin1String name, int index, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(setupIndexedName(name, index));
    return control;
}

// A page button: Enter presses the window's default button, not the focused one.
QPushButton* setupButton(QWidget* parent, QLatin1String name, const QString& caption);
// The buttons of a page's foot, to the right.
QHBoxLayout* setupButtonRow(std::initializer_list<QPushButton*> buttons);
// Focus to widget when it can take it; false when it cannot.
bool focusIfPossible(QWidget* widget);

// The index of watched among boxes, -1 when it is none of them.
template <typename Box, std::size_t N> int boxIndex(const std::array<Box*, N>& boxes, const QObject* watched)
{
    const auto found = std::find(boxes.begin(), boxes.end(), watched);
    return found == boxes.end() ? -1 : static_cast<int>(found - boxes.begin());
}

} // namespace corvana
