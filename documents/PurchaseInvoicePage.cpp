// The purchase-invoice page of the Other Activities window (the voucher page
// under the voucher systems): an invoice keyed into the page, or copied from
// one of the vendor's purchase orders, is stored with its stock effects and
// its journal entry, the costing of the sales runs again, and the invoice is
// shown on the document form. List calls a stored invoice back for change,
// Delete takes one out with its entries.
#include "core/Names.h"
#include "data/FixedText.h"
#include "documents/DocumentRecording.h"
#include "documents/PurchaseDocumentPage.h"
#include "journal/frmPOlist.h"
#include "platform/FocusLoan.h"
#include "platform/SpreadGrid.h"
#include "shell/Shell.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace corvana
{

namespace
{

class PurchaseInvoicePage : public PurchaseDocumentPage
{
public:
    PurchaseInvoicePage(OtherActivitiesHost& window, Shell& shell)
        : PurchaseDocumentPage(window, shell, DocPurchaseInvoice)
        , m_orders(m_d.cmbPOPI)
        , m_ordersLabel(m_d.lblPOPI)
        , m_freight(m_d.txtFrt)
    {
        connect(m_d.ok, &QPushButton::clicked, this, &PurchaseInvoicePage::ok);
        connect(m_d.cancel, &QPushButton::clicked, this, &PurchaseInvoicePage::cancel);
        connect(m_d.list, &QToolButton::clicked, this, &PurchaseInvoicePage::list);
        connect(m_d.del, &QPushButton::clicked, this, &PurchaseInvoicePage::deleteInvoice);
        connect(m_d.help, &QPushButton::clicked, this, [this] { m_d.chart->setEnabled(false); });
        connect(m_d.party, &QComboBox::activated, this, &PurchaseInvoicePage::vendorChosen);
        connect(m_orders, &QComboBox::activated, this, &PurchaseInvoicePage::orderChosen);
        connect(m_d.lines, &SpreadGrid::enterRow, this, [this](int row, bool) { m_currentLine = row; });
        connect(m_d.date, &SpreadGrid::keyPress, this, [this](int&) { m_orders->setEnabled(true); });
        for (QWidget* w : std::initializer_list<QWidget*> { m_orders, m_d.number, m_d.terms, m_freight })
            w->installEventFilter(this);
    }

    void pageActivate() override { clearPage(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        DocumentPage::eventFilter(watched, event);
        const bool in = event->type() == QEvent::FocusIn;
        // The order list's own drop-down, or a message box, taking the focus
        // and giving it back is no arrival: a choice from the opened list
        // stays chosen rather than the list being filled again.
        if ((!in && event->type() != QEvent::FocusOut) || focusOnlyLent(watched, event))
            return false;
        if (watched == m_orders) {
            if (in)
                ordersGotFocus();
            else
                m_orders->setEnabled(true);
        } else if (watched == m_freight) {
            if (in)
                QTimer::singleShot(0, m_freight, [box = m_freight] { box->selectAll(); });
            else
                m_freight->setText(trimBlanks(FormatMoney(MoneyFromText(m_freight->text()), FreightBoxWidth)));
        } else if (in) {
            m_orders->setEnabled(true);
        }
        return false;
    }

    void leftItemCell(int row, int entry) override
    {
        if (MoneyFromText(m_d.lines->cellText(3, row)).isZero())
            PurchaseDocumentPage::leftItemCell(row, entry);
    }

private:
    static constexpr int FreightBoxWidth = 10;

    void hideOrders()
    {
        m_orders->hide();
        m_ordersLabel->hide();
    }

    void finish()
    {
        m_d.number->setEnabled(true);
        m_loadedFromList = false;
        m_window.shared().ReorderWarningCleared = true;
        hideOrders();
    }

    void vendorChosen()
    {
        if (vendorPurchaseOrders(company(), m_d.party->currentText()).isEmpty()) {
            hideOrders();
            return;
        }
        m_orders->clear();
        m_orders->show();
        m_ordersLabel->show();
    }

    void fillOrders(const QStringList& orders)
    {
        const QSignalBlocker block(m_orders);
        m_orders->clear();
        m_orders->addItem(QStringLiteral(" "));
        m_orders->addItems(orders);
    }
    void fillOrders() { fillOrders(vendorPurchaseOrders(company(), m_d.party->currentText())); }

    void ordersGotFocus()
    {
        if (!trimBlanks(m_orders->currentText()).isEmpty())
            return;
        fillOrders();
        if (m_orders->count() > 1) {
            m_orders->setEnabled(true);
            return;
        }
        m_orders->setEnabled(false);
        focusNumber();
    }

    void orderChosen(int index)
    {
        const QString number = trimBlanks(m_orders->itemText(index));
        if (index <= 0 || number.isEmpty())
            return;
        const CompanyData& c = company();
        for (const Document& order : c.PurchaseOrders) {
            if (trimBlanks(order.Number) != number)
                continue;
            m_d.terms->setText(order.Terms);
            showLines(documentGridLines(c, order, &run().ItemChoice, &m_lineItemIndex));
        }
    }

    PurchasePageSnapshot invoiceSnapshot() const
    {
        PurchasePageSnapshot page = snapshot();
        page.PONumber = m_orders->isHidden() ? QString() : m_orders->currentText();
        page.FreightText = m_freight->text();
        return page;
    }

    void ok()
    {
        if (!endEdits())
            return;
        const PurchasePageSnapshot page = invoiceSnapshot();
        const PurchasePageCheck check = checkPurchaseInvoice(company(), page);
        showLines(check.Lines);
        if (check.Refused) {
            showRefusal(check);
            if (check.Focus != PageFocus::Grid)
                finish();
            return;
        }
        // The journal window goes before the books are worked out, so that
        // nothing it posts on its way out comes between the plan and its
        // application; its question comes before the page's own, and No
        // records nothing and leaves the page as it is.
        if (!closeJournalFirst())
            return;
        if (check.OnFile && !page.LoadedFromList
            && m_shell.message(
                   replacePurchaseInvoiceQuestion(check.Record.Number), MsgIcon::Question, MsgButtons::YesNo)
                != MsgAnswer::Yes) {
            focusNumber();
            finish();
            return;
        }
        OtherActivitiesShared& values = m_window.shared();
        const RecordingContext context { page.LoadedFromList, values.SalesTaxAccount };
        const DocumentPlan plan = planPurchaseInvoice(company(), check.Record, check.EntryRows, context);
        for (const QString& warning : plan.Warnings)
            m_shell.message(warning, MsgIcon::Warning);
        if (!plan.ready()) {
            m_shell.message(plan.Message, MsgIcon::Warning);
            finish();
            return;
        }
        applyDocumentPlan(company(), run(), plan);
        m_shell.setDataChanged();
        values.SalesTaxAccount = plan.SalesTaxAccount;
        values.CostOfSalesAccount = plan.CostOfSalesAccount;
        m_documentTotal = plan.DocumentTotal;
        showDocumentForm(page, check, m_documentTotal);
        clearPage();
        m_window.shared().BankReportEnabled = false;
        proposeNext();
        finish();
    }

    void refillVendors()
    {
        QStringList vendors;
        for (const Vendor& v : company().Vendors)
            vendors.append(v.Name.str());
        const QSignalBlocker block(m_d.party);
        m_d.party->clear();
        m_d.party->addItems(vendors);
        m_d.party->setCurrentIndex(-1);
    }

    void cancel()
    {
        clearPage();
        proposeNext();
        refillVendors();
        focusNumber();
        hideOrders();
    }

    void list()
    {
        // A document being keyed is asked about before the invoices are listed.
        if (!listMayOpen())
            return;
        const int picked = PickDocument(m_shell, DocPurchaseInvoice);
        if (picked < 0 || picked >= company().PurchaseInvoiceCount()) {
            focusNumber();
        } else {
            cancel();
            m_loadedFromList = true;
            const Document& invoice = company().PurchaseInvoices[picked + 1];
            showStoredDocument(invoice);
            // The invoice's own order stays on offer, so that it keeps it.
            const QStringList orders = listedInvoiceOrders(company(), m_d.party->currentText(), invoice);
            if (orders.isEmpty()) {
                hideOrders();
            } else {
                m_orders->show();
                m_ordersLabel->show();
            }
            fillOrders(orders);
            const int order = m_orders->findText(trimBlanks(invoice.PONumber));
            m_orders->setCurrentIndex(order >= 1 ? order : 0);
            if (invoice.Freight > Money())
                m_freight->setText(FormatMoney(invoice.Freight, FreightBoxWidth));
            documentShown();
            m_d.date->setFocus();
            m_d.number->setEnabled(false);
        }
        m_window.setDefaultButton(m_d.ok);
        m_window.setCancelButton(m_d.close);
    }

    void deleteInvoice()
    {
        const QString typed = trimBlanks(m_d.number->text());
        const QString number = normalizedDocumentNumber(typed);
        // The number box opens again: an invoice it then names is no longer the one loaded.
        m_loadedFromList = false;
        // The journal's question comes before the page's: a Yes to the page's deletes.
        if (findDocument(company(), DocPurchaseInvoice, number) == 0) {
            m_shell.message(purchaseInvoiceNotFoundText(typed), MsgIcon::Warning);
        } else if (closeJournalFirst()
            && m_shell.message(deletePurchaseInvoiceQuestion(number), MsgIcon::Question, MsgButtons::YesNo)
                == MsgAnswer::Yes) {
            OtherActivitiesShared& values = m_window.shared();
            const RecordingContext context { false, values.SalesTaxAccount };
            const DocumentPlan plan = planPurchaseInvoiceDeletion(company(), number, context);
            for (const QString& warning : plan.Warnings)
                m_shell.message(warning, MsgIcon::Warning);
            if (plan.ready()) {
                applyDocumentPlan(company(), run(), plan);
                m_shell.setDataChanged();
                values.SalesTaxAccount = plan.SalesTaxAccount;
                values.CostOfSalesAccount = plan.CostOfSalesAccount;
                clearPage();
            } else {
                m_shell.message(plan.Message, MsgIcon::Warning);
            }
        }
        focusNumber();
    }

    QComboBox* m_orders;
    QLabel* m_ordersLabel;
    QLineEdit* m_freight;
};

} // namespace

void installPurchaseInvoicePage(Shell& shell)
{
    setOtherActivitiesPage(shell, PurchaseInvoicePageIndex,
        [](OtherActivitiesHost& window, Shell& shell) { return new PurchaseInvoicePage(window, shell); });
}

} // namespace corvana
