// The Customize Accounting System window: one tab strip over the pages of
// the company's set-up (company information, account classification,
// required accounts, account subtotals, journal wizard, payroll tax tables),
// each a page class of its own in setup/. The window holds what the pages
// share: the page switch and its discard questions (setup/SetupSwitch.h),
// the activation, the keys and the closing.
#pragma once

#include "platform/ChildWindow.h"
#include "platform/WindowPage.h"
#include "setup/SetupClassifyPage.h"
#include "setup/SetupCompanyPage.h"
#include "setup/SetupRequiredPage.h"
#include "setup/SetupSubtotalsPage.h"
#include "setup/SetupTaxPage.h"
#include "setup/SetupWindowPage.h"
#include "setup/SetupWizardPage.h"
#include "shell/WindowRegistry.h"

#include <memory>

class QMdiSubWindow;

namespace corvana
{

class Shell;
class SpreadGrid;
class TabStrip;

class frmSysSetup : public ChildWindow, private SetupHost
{
    Q_OBJECT
public:
    struct Controls {
        TabStrip* tabSetup = nullptr;
    };

    explicit frmSysSetup(Shell& shell, QWidget* parent = nullptr);
    ~frmSysSetup() override;

    const Controls& ui() const { return m_ui; }
    const SetupState& setupState() const { return m_state; }
    int lastRangeBox() const override { return m_lastRangeBox; }
    const RoleCaptions& roleCaptions() const override { return m_roleCaptions; }

    const SetupCompanyPage& companyPage() const { return *m_company; }
    const SetupClassifyPage& classifyPage() const { return *m_classify; }
    const SetupRequiredPage& requiredPage() const { return *m_required; }
    const SetupSubtotalsPage& subtotalsPage() const { return *m_subtotals; }
    const SetupWizardPage& wizardPage() const { return *m_wizardPage; }
    const SetupTaxPage& taxPage() const { return *m_tax; }

protected:
    bool queryUnload() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void firstShown() override;

private:
    // Ctrl+/, the opening-balance author tool's key: true as its "/" is released.
    bool openingBalanceKey(QEvent::Type type, const QKeyEvent* key);
    // The window is the main window's active child and the main window is active.
    bool isActiveChild() const;
    bool m_slashWithControl = false;

    // What the pages ask of the window.
    Shell& shell() override { return m_shell; }
    SetupState& state() override { return m_state; }
    RoleAccounts& roleAccounts() override { return m_roleAccounts; }
    void switchPage(int page) override;
    void selectPage(int page, bool raiseSwitch = false) override;
    bool confirmPage(int page) override;
    bool closeQuestion(int page) override;
    void bringBackToSay() override;
    void closeWindow() override;
    void useDefaultButton(QAbstractButton* button) override { setDefaultButton(button); }
    void useCancelButton(QAbstractButton* button) override { setCancelButton(button); }
    void usePageHelp(int page) override;
    void enableTaxTablesTab() override;

    // The shell.
    SetupHooks hooks();
    // The strip's guard of the student's switch to page: its questions.
    bool mayTurnTo(int page);
    void tabActivate(int tabToActivate);
    void tabShown(int page);
    void preparePage(int page);
    void activated();
    void deactivated();
    // The marks of the company, classification and subtotals pages, cleared.
    void clearPageMarks();
    void subWindowActivated(QMdiSubWindow* window);

    Shell& m_shell;
    Controls m_ui;
    std::unique_ptr<PageHost> m_pages;
    SetupCompanyPage* m_company = nullptr;
    SetupClassifyPage* m_classify = nullptr;
    SetupRequiredPage* m_required = nullptr;
    SetupSubtotalsPage* m_subtotals = nullptr;
    SetupWizardPage* m_wizardPage = nullptr;
    SetupTaxPage* m_tax = nullptr;
    SetupState m_state;
    int m_lastRangeBox = 0;
    // The account roles: captions as at loading, detection results (empty at loading).
    RoleCaptions m_roleCaptions;
    RoleAccounts m_roleAccounts;
    bool m_selecting = false; // the program is selecting a page
    int m_askedFor = -1; // the page the student chose, its switch's questions asked
    bool m_active = false; // the window is the active child window
    // The deactivation has asked the page's question and the student has
    // pressed no key and clicked nothing in the window since.
    bool m_askedSinceInput = false;
    bool m_refusedSinceInput = false; // ... and the page refused to record its Yes
    bool m_pageShown = false; // a page has had its entry steps since the window opened
};

// The window as the shell registers it.
WindowSpec sysSetupWindowSpec(Shell& shell);

} // namespace corvana
