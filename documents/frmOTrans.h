// The Other Activities window: one tab strip of six pages (bank
// reconciliation, payroll, purchase orders, purchase invoices or vouchers,
// sales invoices, budgets). The window owns loading, activation, page changes,
// the keyboard and closing, and the controls of every page; the bank and
// budget pages work here over documents/BankReconciliation.h and
// documents/BudgetEntry.h. The payroll and document pages do their work
// through an OtherActivitiesPage each, which their folders register with
// setOtherActivitiesPage; a page without one shows its controls and does nothing.
#pragma once

#include "documents/BudgetEntry.h"
#include "documents/OtherActivities.h"
#include "graphs/CheckReturn.h"
#include "graphs/DocumentFormReturn.h"
#include "platform/ChildWindow.h"
#include "shell/WindowRegistry.h"

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace corvana
{

class NumericEdit;
class Shell;
class SpreadGrid;
class TabStrip;
class frmOTrans;

// The work of one page of the window, as the page's folder implements it. The
// window calls each step after its own part of that step.
class OtherActivitiesPage
{
public:
    virtual ~OtherActivitiesPage() = default;
    // The page's grid laid out at loading: fill it from the company (also
    // after an activation that finds EmployeesChanged set, for payroll).
    virtual void refill() { }
    // Every activation of the window.
    virtual void activation() { }
    // The page is about to become current (after its default and cancel buttons are set).
    virtual void pageActivate() { }
    // The page has just become current (before its number box takes the focus).
    virtual void pageShown() { }
    // The window is closing (before the bank page's question): the page may
    // ask about its own changes.
    virtual void closing() { }
};

using OtherActivitiesPageFactory = std::function<std::unique_ptr<OtherActivitiesPage>(frmOTrans& window, Shell& shell)>;
// The work of the pages, as the installs register it; the shell holds it.
struct OtherActivitiesPageFactories {
    std::array<OtherActivitiesPageFactory, OtherActivitiesPageCount> pages;
};
// Registers the work of a page (PayrollPageIndex ... SalesInvoicePageIndex);
// windows of that shell loaded afterwards use it.
void setOtherActivitiesPage(Shell& shell, int page, OtherActivitiesPageFactory factory);

class frmOTrans : public ChildWindow, public CheckReturnTarget, public DocumentFormReturnTarget
{
    Q_OBJECT
public:
    struct DocumentControls {
        QGroupBox* frame = nullptr;
        QLineEdit* number = nullptr; // txtPONum, txtPIPI, txtInvNo
        QToolButton* list = nullptr;
        SpreadGrid* date = nullptr;
        QToolButton* calendar = nullptr;
        QComboBox* party = nullptr; // cmbVendor, cmbVendorPI, cmbCustomer
        QLineEdit* terms = nullptr;
        SpreadGrid* lines = nullptr;
        QPushButton* ok = nullptr;
        QPushButton* del = nullptr;
        QPushButton* help = nullptr;
        QPushButton* close = nullptr;
        QPushButton* cancel = nullptr;
        QPushButton* chart = nullptr;
    };

    struct Controls {
        TabStrip* tabReconcile = nullptr;
        // The floating Voluntary Deductions frame.
        QGroupBox* frameded = nullptr;
        std::array<QCheckBox*, 3> chkVol {};
        QPushButton* cmdVolOk = nullptr;
        // Page 0.
        std::array<QLabel*, 12> lblBank {};
        std::array<NumericEdit*, BankRecAmountsUsed> txtAmount {};
        QLabel* lblJournal = nullptr;
        QListWidget* lstPayments = nullptr;
        QPushButton* cmdSelect = nullptr;
        QListWidget* lstOutstanding = nullptr;
        QPushButton* cmdRemove = nullptr;
        QPushButton* cmdOk = nullptr;
        QPushButton* cmdCancel = nullptr;
        QPushButton* cmdPrint = nullptr;
        QPushButton* cmdClear = nullptr;
        QPushButton* cmdHelp = nullptr;
        // Page 1.
        SpreadGrid* grdPayTrans = nullptr;
        QPushButton* cmdPayOk = nullptr;
        QPushButton* cmdPayDelete = nullptr;
        QPushButton* cmdPayHelp = nullptr;
        QPushButton* cmdPayClose = nullptr;
        QPushButton* cmdTaxes = nullptr;
        QPushButton* cmdDoDeduct = nullptr;
        QToolButton* cmdPayCal = nullptr;
        QLabel* lblGross = nullptr;
        // Pages 2, 3 and 4, by page index less 2.
        std::array<DocumentControls, 3> docs {};
        QLabel* lblPi = nullptr;
        QLabel* lblPOPI = nullptr;
        QComboBox* cmbPOPI = nullptr;
        QLabel* lblFrt = nullptr;
        QLineEdit* txtFrt = nullptr;
        QLineEdit* txtTaxPer = nullptr;
        QLabel* lblHead = nullptr;
        // Page 5.
        SpreadGrid* grdBudget = nullptr;
        QLineEdit* txtFirst = nullptr;
        QPushButton* cmdBudOk = nullptr;
        QPushButton* cmdBudClose = nullptr;
        QPushButton* cmdBudHelp = nullptr;
    };

    explicit frmOTrans(Shell& shell, QWidget* parent = nullptr);
    ~frmOTrans() override;

    const Controls& ui() const { return m_ui; }
    // The document controls of page 2, 3 or 4.
    const DocumentControls& documentPage(int page) const { return m_ui.docs[static_cast<std::size_t>(page - 2)]; }
    int currentPage() const { return m_currentPage; }
    const BudgetSheet& budgetSheet() const { return m_budget; }

    // The document form's return: the number box of the page that filled it
    // (DocSalesInvoice txtInvNo, DocPurchaseOrder txtPONum, DocPurchaseInvoice
    // txtPIPI) enabled and given the focus.
    void focusNumberBox(int documentKind);
    // The payroll check form's return: column 3 and then column 1 of the row
    // after the last payroll transaction made the active cell of grdPayTrans.
    void placePayrollCursor();
    void returnFromCheck(CheckFormExit exit) override;
    void focusDocumentNumberBox(DocumentKind kind) override;

    // The first steps of a document page's reset (page 2, 3 or 4): the
    // lengths of its boxes, the date cell and the ten lines emptied with the
    // cells of their columns (whole quantities, the item, prices and item
    // totals in cents, the account), the item total locked and grey. The
    // page's proposal follows.
    void resetDocumentPage(int page);

    // Values the document pages share while the window is loaded.
    struct DocumentValues {
        QString SalesTaxAccount;
        QString CostOfSalesAccount;
    };
    DocumentValues& documentValues() { return m_documentValues; }

    // Every activation of the window (run by the work area; tests may call it).
    void activated();

public slots:
    void cmdSelect_Click();
    void cmdRemove_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdPrint_Click();
    void cmdClear_Click();
    void cmdBudOk_Click();

protected:
    bool queryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildBankPage(QWidget* page);
    void buildPayrollPage(QWidget* page);
    void buildDocumentPage(QWidget* page, int index);
    void buildBudgetPage(QWidget* page);
    void buildDeductionsFrame();
    void layOutPayrollGrid();
    void layOutDocumentGrid(SpreadGrid* grid);

    void pageActivate(int page);
    void pageShown(int page);
    void setPageHelp(int page);
    void resizeStep();
    void refillPartyLists();

    // The bank page.
    void showBankPage();
    void showBankState();
    void showAmountColours();
    void amountChanged(int index);
    void amountLostFocus(int index);
    void bankCloseStep();

    // The budget page.
    void buildBudgetGrid();
    void txtFirstGotFocus();

    Shell& m_shell;
    // The run's state outlives the main window; the window is taken apart
    // while the main window is, when the shell can no longer be asked.
    RunState& m_run;
    Controls m_ui;
    std::array<std::unique_ptr<OtherActivitiesPage>, OtherActivitiesPageCount> m_pages {};
    int m_currentPage = 0;
    bool m_loading = true;
    bool m_placed = false;
    bool m_showingBank = false; // the program is writing the amount boxes
    BudgetSheet m_budget;
    bool m_budgetGridGone = false; // hidden until the window is loaded again
    bool m_txtFirstVisited = false;
    DocumentValues m_documentValues;
};

// The window as the shell registers it: asking on close (the bank page's question).
WindowSpec otherActivitiesWindowSpec(Shell& shell);

} // namespace corvana
