// The Other Activities window: a tab strip of six pages (bank
// reconciliation, payroll, purchase orders, purchase invoices or vouchers,
// sales invoices, budgets), each a page class in the folder that owns its
// work. The window owns loading, activation, the order of a page change, the
// keyboard and closing; a page of a feature that is off is not made. Every
// page comes from its folder through setOtherActivitiesPage and knows the
// window only as its host (documents/OtherActivitiesHost.h); a tab without a
// page stays empty.
#pragma once

#include "documents/OtherActivities.h"
#include "documents/OtherActivitiesHost.h"
#include "graphs/CheckReturn.h"
#include "graphs/DocumentFormReturn.h"
#include "platform/ChildWindow.h"
#include "shell/WindowRegistry.h"

#include <array>
#include <memory>

namespace corvana
{

class DocumentPage;
class Shell;
class TabStrip;

// The pages of the folders, as their installs register them; the shell holds them.
struct OtherActivitiesPageFactories {
    std::array<OtherActivitiesPageFactory, OtherActivitiesPageCount> pages;
};

class frmOTrans : public ChildWindow,
                  public OtherActivitiesHost,
                  public CheckReturnTarget,
                  public DocumentFormReturnTarget
{
    Q_OBJECT
public:
    struct Controls {
        TabStrip* tabReconcile = nullptr;
    };

    explicit frmOTrans(Shell& shell, QWidget* parent = nullptr);
    ~frmOTrans() override;

    const Controls& ui() const { return m_ui; }
    // The page on a tab; none while its feature is off.
    OtherActivitiesPage* page(int index) const;
    template <typename Page> Page* page(int index) const { return dynamic_cast<Page*>(page(index)); }
    // Page 2, 3 or 4; none while its feature is off.
    DocumentPage* documentPage(int index) const;

    // The document form's return: the number box of the page that filled it
    // (DocSalesInvoice txtInvNo, DocPurchaseOrder txtPONum, DocPurchaseInvoice
    // txtPIPI) enabled and given the focus.
    void focusNumberBox(int documentKind);
    void returnFromCheck(CheckFormExit exit) override;
    void focusDocumentNumberBox(DocumentKind kind) override;

    // The host of the pages.
    int currentPage() const override { return m_currentPage; }
    void setPageHelp(int page) override;
    void setDefaultButton(QAbstractButton* button) override { ChildWindow::setDefaultButton(button); }
    void setCancelButton(QAbstractButton* button) override { ChildWindow::setCancelButton(button); }
    bool unload() override { return ChildWindow::unload(); }
    void showForQuestion(int page) override;
    OtherActivitiesShared& shared() override { return m_shared; }
    QWidget* widget() override { return this; }

    // Every activation of the window (run by the work area; tests may call it).
    void activated();

protected:
    bool queryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void firstShown() override;

private:
    // The student's choice of another tab: the pages' questions first.
    bool pageMayChange(int page);
    void pageActivate(int page);
    void pageShown(int page);

    Shell& m_shell;
    // The run's state outlives the main window; the window is taken apart
    // while the main window is, when the shell can no longer be asked.
    RunState& m_run;
    Controls m_ui;
    std::unique_ptr<PageHost> m_host;
    int m_currentPage = 0;
    OtherActivitiesShared m_shared;
};

// The window as the shell registers it: asking on close (the bank page's question).
WindowSpec otherActivitiesWindowSpec(Shell& shell);

} // namespace corvana
