// The purchase-order page of the Other Activities window: an order keyed
// into the page is stored with its quantities on order and shown on the
// document form; List calls a stored order back for change, Delete takes one
// out. Delete and Help act when a click or their access key gives them the
// focus; Tab only brings the focus to them (Space or a click then acts), so
// that Tab goes on round the page. The Chart of Accounts button is live only
// while an account cell is edited.
#include "core/Names.h"
#include "data/FixedText.h"
#include "data/PrintFontHelp.h"
#include "documents/DocumentRecords.h"
#include "documents/PurchaseDocumentPage.h"
#include "journal/frmPOlist.h"
#include "platform/FocusLoan.h"
#include "platform/SpreadGrid.h"
#include "shell/Shell.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace corvana
{

namespace
{

class PurchaseOrderPage : public PurchaseDocumentPage
{
public:
    PurchaseOrderPage(OtherActivitiesHost& window, Shell& shell)
        : PurchaseDocumentPage(window, shell, DocPurchaseOrder)
    {
        connect(m_d.ok, &QPushButton::clicked, this, &PurchaseOrderPage::ok);
        connect(m_d.cancel, &QPushButton::clicked, this, &PurchaseOrderPage::cancel);
        connect(m_d.list, &QToolButton::clicked, this, &PurchaseOrderPage::list);
        // Help acts on the focus, not on the click the window gave every page;
        // after Tab, Delete and Help act on their click.
        dropHelpClick();
        connect(m_d.del, &QPushButton::clicked, this, [this] {
            if (m_tabbedTo == m_d.del)
                deleteOrder();
        });
        connect(m_d.help, &QPushButton::clicked, this, [this] {
            if (m_tabbedTo == m_d.help)
                ShowHelp(otherActivitiesHelpContext(PurchaseOrderPageIndex));
        });
        for (QWidget* w : std::initializer_list<QWidget*> {
                 m_d.number, m_d.terms, m_d.party, m_d.calendar, m_d.ok, m_d.del, m_d.help })
            w->installEventFilter(this);
        connect(m_d.date, &SpreadGrid::gotFocus, this, [this] { m_d.chart->setEnabled(false); });
        m_d.chart->setEnabled(false);
    }

    void pageActivate() override { clearPage(); }

    void pageShown() override
    {
        m_loadedFromList = false;
        m_currentLine = -1;
        proposeNext();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        DocumentPage::eventFilter(watched, event);
        if (event->type() == QEvent::FocusOut && watched == m_tabbedTo)
            m_tabbedTo = nullptr;
        if (event->type() != QEvent::FocusIn)
            return false;
        m_d.chart->setEnabled(false);
        // Coming back to a button after a message box or another window is no new arrival.
        if (focusOnlyLent(watched, event))
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Tab passes by; the click that follows an arrival by the mouse or the
        // access key has acted already.
        m_tabbedTo = nullptr;
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            m_tabbedTo = qobject_cast<QWidget*>(watched);
            return false;
        }
        if (watched == m_d.del)
            deleteOrder();
        else if (watched == m_d.help)
            ShowHelp(otherActivitiesHelpContext(PurchaseOrderPageIndex));
        return false;
    }

private:
    // Delete or Help when the focus came to it by Tab: its click acts.
    QWidget* m_tabbedTo = nullptr;

    void finish()
    {
        m_d.number->setEnabled(true);
        m_loadedFromList = false;
        m_window.shared().ReorderWarningCleared = true;
    }

    void ok()
    {
        if (!endEdits())
            return;
        // Also when Enter pressed OK without moving the focus to it.
        m_d.chart->setEnabled(false);
        const PurchasePageSnapshot page = snapshot();
        const PurchasePageCheck check = checkPurchaseOrder(company(), page);
        showLines(check.Lines);
        if (check.Refused) {
            showRefusal(check);
            finish();
            return;
        }
        if (check.OnFile && !page.LoadedFromList
            && m_shell.message(replacePurchaseOrderQuestion(check.Record.Number), MsgIcon::Question, MsgButtons::YesNo)
                != MsgAnswer::Yes) {
            focusNumber();
            finish();
            return;
        }
        if (!storePurchaseOrder(company(), run(), check.Record)) {
            m_shell.message(QString::fromUtf16(PurchaseOrdersFullText), MsgIcon::Warning);
            finish();
            return;
        }
        m_shell.setDataChanged();
        m_d.number->setEnabled(true);
        m_documentTotal = check.Total;
        showDocumentForm(page, check, m_documentTotal);
        clearPage();
        m_window.shared().BankReportEnabled = false;
        proposeNext();
        finish();
    }

    void cancel()
    {
        clearPage();
        proposeNext();
        focusNumber();
    }

    void list()
    {
        // A document being keyed is asked about before the orders are listed.
        if (!listMayOpen())
            return;
        const int picked = PickDocument(m_shell, DocPurchaseOrder);
        if (picked < 0 || picked >= company().PurchaseOrderCount()) {
            focusNumber();
            return;
        }
        clearPage();
        proposeNext();
        m_loadedFromList = true;
        showStoredDocument(company().PurchaseOrders[picked + 1]);
        documentShown();
        m_d.chart->setEnabled(false);
        m_d.date->setFocus();
        m_d.number->setEnabled(false);
    }

    void deleteOrder()
    {
        m_d.chart->setEnabled(false);
        // The number box opens again: an order it then names is no longer the one loaded.
        m_loadedFromList = false;
        const QString typed = trimBlanks(m_d.number->text());
        const QString number = normalizedDocumentNumber(typed);
        if (findDocument(company(), DocPurchaseOrder, number) != 0) {
            if (m_shell.message(deletePurchaseOrderQuestion(number), MsgIcon::Question, MsgButtons::YesNo)
                == MsgAnswer::Yes) {
                DeletePurchaseOrder(company(), run(), number);
                clearPage();
            }
        } else {
            m_shell.message(purchaseOrderNotFoundText(typed), MsgIcon::Warning);
        }
        focusNumber();
    }
};

} // namespace

void installPurchaseOrderPage(Shell& shell)
{
    setOtherActivitiesPage(shell, PurchaseOrderPageIndex,
        [](OtherActivitiesHost& window, Shell& shell) { return new PurchaseOrderPage(window, shell); });
}

} // namespace corvana
