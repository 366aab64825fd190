// The document pick dialog: the stored sales invoices, purchase orders or
// purchase invoices (vouchers) in one sorted list, from which the document
// pages call one up (PickDocument).
//
// Use:
//   const int picked = PickDocument(shell, DocPurchaseOrder);   // PickedDocument
//   if (picked >= 0)
//       load(company.PurchaseOrders[picked + 1]);
//   // -1: nothing chosen.
// OK hides the dialog (it stays loaded); Close unloads it.
#pragma once

#include "platform/ChildWindow.h"

class QListWidget;
class QPushButton;

namespace corvana
{

class Shell;

class frmPOlist : public DialogWindow
{
    Q_OBJECT
public:
    struct Controls {
        QListWidget* lstPO = nullptr;
        QPushButton* cmdPOlstOK = nullptr;
        QPushButton* cmdPOlstHelp = nullptr;
        QPushButton* cmdPOlstClose = nullptr;
    };

    explicit frmPOlist(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    // The kind's caption, help topic and list, from ReportCode.
    void activate();

public slots:
    void cmdPOlstOK_Click();
    void cmdPOlstHelp_Click();
    void cmdPOlstClose_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Shell& m_shell;
    Controls m_ui;
};

// PickDocument: ReportCode := kind, PickedDocument := -1, the dialog is shown
// modally; answers PickedDocument (the 0-based table position chosen, or -1).
int PickDocument(Shell& shell, int kind);

} // namespace corvana
