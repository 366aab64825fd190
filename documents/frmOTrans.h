// The Other Activities window: a tab strip of six pages (bank
// reconciliation, payroll, purchase orders, purchase invoices or vouchers,
// sales invoices, budgets), each a page class in the folder that owns its
// work. The window owns loading, activation, the order of a page change, the
// keyboard and closing; a page of a feature that is off is not made. The
// payroll and document pages come from their folders through
// setOtherActivitiesPage; a page without one leaves its tab empty.
#pragma once

#include "documents/OtherActivities.h"
#include "graphs/CheckReturn.h"
#include "graphs/DocumentFormReturn.h"
#include "platform/ChildWindow.h"
#include "platform/WindowPage.h"
#include "shell/WindowRegistry.h"

#include <array>
#include <functional>
#include <memory>

namespace corvana
{

class BankReconciliationPage;
class DocumentPage;
class Shell;
class TabStrip;
class frmOTrans;

// One page of the window. Besides the steps every page has (WindowPage), the
// window lays out and fills the page when it loads and tells every page of a
// page change.
class OtherActivitiesPage : public WindowPage
{
public:
    using WindowPage::WindowPage;
    // The page's grid laid out and filled from the company while the window loads.
    virtual void load() { }
    // Some page (this one or another) has just become current, before its own step.
    virtual void pageChanged() { }
    // The payroll check form was printed.
    virtual void checkPrinted() { }
};

using OtherActivitiesPageFactory = std::function<OtherActivitiesPage*(frmOTrans& window, Shell& shell)>;
// The pages of the folders, as their installs register them; the shell holds them.
struct OtherActivitiesPageFactories {
    std::array<OtherActivitiesPageFactory, OtherActivitiesPageCount> pages;
};
// Registers the page of a folder (PayrollPageIndex ... SalesInvoicePageIndex);
// windows of that shell loaded afterwards use it.
void setOtherActivitiesPage(Shell& shell, int page, OtherActivitiesPageFactory factory);

class frmOTrans : public ChildWindow, public CheckReturnTarget, public DocumentFormReturnTarget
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
    int currentPage() const { return m_currentPage; }

    // The document form's return: the number box of the page that filled it
    // (DocSalesInvoice txtInvNo, DocPurchaseOrder txtPONum, DocPurchaseInvoice
    // txtPIPI) enabled and given the focus.
    void focusNumberBox(int documentKind);
    void returnFromCheck(CheckFormExit exit) override;
    void focusDocumentNumberBox(DocumentKind kind) override;

    // A page's help topic, for F1 and the tab strip.
    void setPageHelp(int page);
    // The bank page's Report button.
    void setBankReportEnabled(bool enabled);
    // The sales-invoice page's reorder warning hidden.
    void hideReorderWarning();

    // Values the document pages share while the window is loaded.
    struct DocumentValues {
        QString SalesTaxAccount;
        QString CostOfSalesAccount;
    };
    DocumentValues& documentValues() { return m_documentValues; }

    // Every activation of the window (run by the work area; tests may call it).
    void activated();

protected:
    bool queryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void firstShown() override;

private:
    void pageActivate(int page);
    void pageShown(int page);

    Shell& m_shell;
    // The run's state outlives the main window; the window is taken apart
    // while the main window is, when the shell can no longer be asked.
    RunState& m_run;
    Controls m_ui;
    std::unique_ptr<PageHost> m_host;
    BankReconciliationPage* m_bank = nullptr;
    int m_currentPage = 0;
    DocumentValues m_documentValues;
};

// The window as the shell registers it: asking on close (the bank page's question).
WindowSpec otherActivitiesWindowSpec(Shell& shell);

} // namespace corvana
