// The sales-invoice page of the Other Activities window: the invoice number,
// date, customer, terms and tax percent, ten lines of items, and the buttons
// that record, list, delete and abandon an invoice. What the page decides is
// in documents/SalesInvoice.h; recording goes through the costing engine's
// plans (documents/DocumentRecording.h); the recorded invoice is shown on the
// document form.
#include "core/Names.h"
#include "data/FixedText.h"
#include "data/Lookups.h"
#include "documents/DocumentNumbers.h"
#include "documents/DocumentPage.h"
#include "documents/DocumentRecording.h"
#include "documents/SalesInvoice.h"
#include "graphs/PrintedDocumentText.h"
#include "graphs/frmInvPrt.h"
#include "journal/ChartList.h"
#include "journal/CoaList.h"
#include "journal/frmPOlist.h"
#include "platform/GridFocus.h"
#include "platform/SpreadGrid.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <utility>

namespace corvana
{

namespace
{

const QColor InvoiceTotalGrey(192, 192, 192);

class SalesInvoicePage : public DocumentPage
{
public:
    SalesInvoicePage(OtherActivitiesHost& window, Shell& shell)
        : DocumentPage(window, shell, SalesInvoicePageIndex)
        , m_grid(m_d.lines)
        , m_tax(m_d.txtTaxPer)
        , m_head(m_d.lblHead)
    {
        // The number keeps to the journal reference's width.
        m_d.number->setMaxLength(InvoiceNumberWidth);
        m_d.chart->setEnabled(false);
        m_displayNames = BuildItemDisplayNames(company());
        connect(m_grid, &SpreadGrid::editMode, this, &SalesInvoicePage::gridEditMode);
        connect(m_grid, &SpreadGrid::leaveCell, this, &SalesInvoicePage::gridLeaveCell);
        connect(m_grid, &SpreadGrid::gotFocus, this, &SalesInvoicePage::gridGotFocus);
        connect(m_d.chart, &QPushButton::clicked, this, &SalesInvoicePage::chartOfAccounts);
        connect(m_d.ok, &QPushButton::clicked, this, &SalesInvoicePage::ok);
        connect(m_d.list, &QToolButton::clicked, this, &SalesInvoicePage::list);
        connect(m_d.del, &QPushButton::clicked, this, &SalesInvoicePage::deleteInvoice);
        connect(m_d.cancel, &QPushButton::clicked, this, &SalesInvoicePage::cancel);
        // The window opens the help topic and closes itself; the page's part:
        connect(m_d.help, &QPushButton::clicked, this, [this] { m_d.chart->setEnabled(false); });
        connect(m_d.close, &QPushButton::pressed, this, [this] {
            m_d.number->setEnabled(true);
            m_d.chart->setEnabled(false);
        });
    }

    void activation() override
    {
        followItemChanges(invoiceItemList(company()));
        m_displayNames = BuildItemDisplayNames(company());
    }
    void pageActivate() override
    {
        // A purchase page's work since the page was last current takes the reorder notice away.
        if (std::exchange(m_window.shared().ReorderWarningCleared, false))
            m_head->hide();
        clearInvoice();
    }

private:
    CompanyData& company() { return m_shell.company(); }
    RunState& run() { return m_shell.run(); }

    // ---- Reset and proposal

    void clearInvoice()
    {
        // A reset leaves no listed invoice on the page.
        m_fromList = false;
        m_d.terms->setMaxLength(15);
        m_tax->setMaxLength(5);
        m_d.date->setDateSeparator(run().DateSeparator);
        m_d.date->setCellFormat(GridRange::cell(1, 1), CellFormat::date());
        m_filling = true;
        m_grid->setRedraw(false);
        m_grid->clearRange(GridRange::block(1, 1, 5, InvoiceGridRows));
        const Money top = Money::fromUnits(999999);
        m_grid->setCellFormat(GridRange::block(2, 1, 2, InvoiceGridRows), CellFormat::text(25));
        m_grid->setCellFormat(GridRange::block(1, 1, 1, InvoiceGridRows),
            CellFormat::integer(
                std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max(), Qt::AlignHCenter));
        m_grid->setCellFormat(GridRange::block(3, 1, 4, InvoiceGridRows), CellFormat::decimal(2, Money(), top));
        m_grid->setCellFormat(GridRange::block(5, 1, 5, InvoiceGridRows), CellFormat::text(0, Qt::AlignHCenter));
        m_grid->setLocked(GridRange::block(4, 1, 4, InvoiceGridRows), true);
        m_grid->setForeColor(GridRange::block(4, 1, 4, InvoiceGridRows), InvoiceTotalGrey);
        m_grid->setRedraw(true);
        m_filling = false;
        nextInvoice();
    }

    void nextInvoice()
    {
        const SalesInvoiceProposal p = proposeNextInvoice(company());
        m_d.number->setText(p.Number);
        m_d.date->setCellText(1, 1, p.Date);
        if (p.HasInvoices) {
            m_d.terms->setText(p.Terms);
            m_tax->setText(p.TaxPercent);
        }
        m_lineItemIndex.fill(-1);
        m_filling = true;
        m_grid->setActiveCell(1, 1);
        m_filling = false;
        m_d.party->setCurrentIndex(-1);
        documentShown();
    }

    // ---- The grid

    void gridEditMode(int col, int row, int mode, bool)
    {
        if (m_filling || row < 1 || row > InvoiceGridRows)
            return;
        m_currentLine = row;
        if (mode == 0) {
            extendLine(m_currentLine);
            return;
        }
        if (col == 5)
            m_d.chart->setEnabled(true);
        const int quantity = documentQuantity(m_grid->cellText(1, row));
        if ((col == 5 || (col >= 2 && col <= 4 && quantity > 0)) && trimBlanks(m_grid->cellText(5, row)).isEmpty()) {
            const QString account = defaultRevenueAccount(company(), quantity);
            if (!account.isEmpty())
                m_grid->setCellText(5, row, account);
        }
        if (col == 2)
            fillItemList(row);
    }

    void fillItemList(int row)
    {
        const CompanyData& c = company();
        const QString text = m_grid->cellText(2, row);
        // The row's own item stays chosen, also one of two of a description.
        if (const int chosen = chosenItemOfLine(c, text, m_lineItemIndex[static_cast<std::size_t>(row - 1)]))
            run().ItemChoice = chosen;
        else if (const int match = lastItemByDescription(c, text))
            run().ItemChoice = match;
        if (run().ItemChoice < 0)
            run().ItemChoice = 0;
        const bool noItems = c.InventoryItemCount() == 0;
        m_grid->setListItems(2, row, invoiceItemList(c), noItems);
        if (!noItems)
            m_grid->setListIndex(2, row, run().ItemChoice);
    }

    void gridLeaveCell(int col, int row, int newCol, int newRow, bool&)
    {
        if (m_filling || row < 1 || row > InvoiceGridRows)
            return;
        const CompanyData& c = company();
        const bool inside = newCol != -1 && newRow != -1;
        // The item's price put in (or taken out with the blank entry) comes
        // first, its total with it, so that a line with an amount keeps its
        // account when it is left for another row.
        if (col == 2 && m_grid->cellType(2, row) == CellType::List) {
            const int entry = m_grid->listIndex(2, row);
            int& seen = m_lineItemIndex[static_cast<std::size_t>(row - 1)];
            if (entry != seen) {
                seen = entry;
                if (c.InventoryItemCount() > 0 && entry > 0 && entry <= c.InventoryItemCount())
                    putPrice(row, itemPriceText(c, DocSalesInvoice, entry));
            }
            const QString text = m_grid->cellText(2, row);
            m_grid->setCellFormat(GridRange::cell(2, row), CellFormat::text(25));
            m_grid->setCellText(2, row, text);
            if (entry == 0)
                putPrice(row, QString());
        }
        if (inside && newRow != row && trimBlanks(m_grid->cellText(4, row)).isEmpty())
            m_grid->setCellText(5, row, QString());
        if (inside && newCol != 5)
            m_d.chart->setEnabled(false);
        const int item = FindItemByDisplayName(m_displayNames, m_grid->cellText(2, row));
        run().ItemChoice = item;
        if (item >= 1 && itemAtReorderPoint(c, item, m_grid->cellText(1, row))) {
            m_head->setText(QString::fromUtf16(ReorderNoticeText));
            m_head->show();
        } else {
            if (item >= 1)
                m_head->clear();
            m_head->hide();
        }
        if (newCol == 4 && newRow == 5)
            m_d.ok->setFocus();
    }

    std::function<void()> keptLineState(int row) override
    {
        const std::function<void()> line = DocumentPage::keptLineState(row);
        const QString notice = m_head->text();
        const bool noticeShown = !m_head->isHidden();
        return [this, line, notice, noticeShown] {
            line();
            m_head->setText(notice);
            m_head->setVisible(noticeShown);
        };
    }

    void gridGotFocus()
    {
        m_grid->setProcessTab(true);
        salesTaxCheck();
    }

    // The tax percent needs an account to take the tax; without one it is
    // emptied after a warning and the invoice carries no tax.
    void salesTaxCheck()
    {
        if (MoneyFromText(m_tax->text()).isZero())
            return;
        const QString account = salesTaxAccountOfChart(company());
        if (account.isEmpty()) {
            m_shell.message(QString::fromUtf16(SalesTaxAccountMissingPageText), MsgIcon::Warning);
            taxEmptiedByPage();
        } else {
            m_salesTaxAccount = account;
        }
    }

    // A proposed tax percent the page empties is none the student keyed.
    void taxEmptiedByPage()
    {
        if (m_shownTexts.TaxPercent == m_tax->text())
            m_shownTexts.TaxPercent.clear();
        m_tax->clear();
    }

    void chartOfAccounts()
    {
        const int row = std::clamp(m_grid->activeRow(), 1, InvoiceGridRows);
        const int picked = PickAccount(m_shell);
        if (picked >= 0)
            m_grid->setCellText(5, row, pickedAccountNumber(company(), picked));
        focusGridCell(m_grid, 5, row, true);
    }

    // ---- OK

    SalesInvoiceSnapshot snapshot() const
    {
        SalesInvoiceSnapshot page;
        page.NumberText = m_d.number->text();
        page.CustomerIndex = m_d.party->currentIndex();
        page.CustomerText = page.CustomerIndex >= 0 ? m_d.party->currentText() : QString();
        page.DateText = m_d.date->cellText(1, 1);
        page.DateSeparator = m_d.date->dateSeparator();
        page.Terms = m_d.terms->text();
        page.TaxPercent = m_tax->text();
        page.CurrentLine = m_currentLine;
        for (int r = 1; r <= InvoiceGridRows; ++r) {
            InvoiceRowTexts& row = page.Rows[static_cast<std::size_t>(r - 1)];
            row.Quantity = m_grid->cellText(1, r);
            row.Item = m_grid->cellText(2, r);
            row.Price = m_grid->cellText(3, r);
            row.Total = m_grid->cellText(4, r);
            row.Account = m_grid->cellText(5, r);
            // An item list not yet left holds the row's choice.
            page.LineItems[static_cast<std::size_t>(r - 1)] = m_grid->cellType(2, r) == CellType::List
                ? m_grid->listIndex(2, r)
                : m_lineItemIndex[static_cast<std::size_t>(r - 1)];
        }
        return page;
    }

    void numberBoxFocus()
    {
        m_d.number->setEnabled(true);
        m_d.number->setFocus();
    }

    // What every run of OK ends with.
    void endOfOk()
    {
        m_fromList = false;
        m_head->hide();
    }

    void ok()
    {
        if (!endEdits())
            return;
        m_d.chart->setEnabled(false);
        if (m_grid->isEditing())
            m_grid->setEditMode(false);
        CompanyData& c = company();
        SalesInvoiceSnapshot page = snapshot();
        const SalesInvoiceCheck check = checkSalesInvoice(c, page);
        // What the checks wrote back: the current row's price and total, the tax percent.
        if (page.CurrentLine >= 1 && page.CurrentLine <= InvoiceGridRows) {
            const InvoiceRowTexts& row = page.Rows[static_cast<std::size_t>(page.CurrentLine - 1)];
            m_grid->setCellText(3, page.CurrentLine, row.Price);
            m_grid->setCellText(4, page.CurrentLine, row.Total);
        }
        if (check.TaxWarning) {
            m_shell.message(QString::fromUtf16(SalesTaxAccountMissingPageText), MsgIcon::Warning);
            taxEmptiedByPage();
        } else if (!check.SalesTaxAccount.isEmpty()) {
            m_salesTaxAccount = check.SalesTaxAccount;
        }
        if (check.refused()) {
            m_shell.message(check.Message, MsgIcon::Warning);
            switch (check.Focus) {
            case InvoiceFocus::Number:
                numberBoxFocus();
                break;
            case InvoiceFocus::Customer:
                m_d.party->setFocus();
                break;
            case InvoiceFocus::Date:
                focusRefusedCell(m_d.date, 1, 1);
                break;
            case InvoiceFocus::AccountCell:
                focusRefusedCell(m_grid, 5, check.Row);
                break;
            case InvoiceFocus::Grid:
                m_grid->setFocus();
                break;
            case InvoiceFocus::None:
                break;
            }
            endOfOk();
            return;
        }
        // The journal's question: No records nothing and leaves the page as it is.
        if (!closeJournalFirst())
            return;
        const Document& record = check.Record;
        if (findDocument(c, DocSalesInvoice, record.Number) > 0 && !m_fromList
            && m_shell.message(invoiceReplaceQuestion(record.Number), MsgIcon::Question, MsgButtons::YesNo)
                != MsgAnswer::Yes) {
            numberBoxFocus();
            endOfOk();
            return;
        }
        RecordingContext context;
        context.LoadedFromList = m_fromList;
        context.SalesTaxAccount = m_salesTaxAccount;
        const DocumentPlan plan = planSalesInvoice(c, record, context);
        for (const QString& warning : plan.Warnings)
            m_shell.message(warning, MsgIcon::Warning);
        if (!plan.ready()) {
            m_shell.message(plan.Message, MsgIcon::Warning);
            endOfOk();
            return;
        }
        m_d.number->setEnabled(true);
        applyDocumentPlan(c, run(), plan);
        m_shell.setDataChanged();
        m_salesTaxAccount = plan.SalesTaxAccount;
        showPreview(record, plan);
        clearInvoice();
        m_window.shared().BankReportEnabled = false;
        nextInvoice();
        endOfOk();
    }

    void showPreview(const Document& record, const DocumentPlan& plan)
    {
        const CompanyData& c = company();
        DocumentPreviewInput input;
        input.kind = DocSalesInvoice;
        input.accountingSystemCode = c.Setup.AccountingSystemCode;
        input.problemCode = c.ProblemCode;
        input.companyName = c.CompanyName;
        input.party = m_d.party->currentText();
        input.number = record.Number;
        input.date = m_d.date->cellText(1, 1);
        input.terms = m_d.terms->text();
        for (int r = 1; r <= InvoiceGridRows; ++r) {
            DocumentGridRow& row = input.rows[static_cast<std::size_t>(r - 1)];
            row.quantity = m_grid->cellText(1, r);
            row.item = m_grid->cellText(2, r);
            row.price = m_grid->cellText(3, r);
        }
        input.totals = { plan.Subtotal, plan.Tax, plan.Total };
        run().ReportCode = DocSalesInvoice;
        if (auto* form = qobject_cast<frmInvPrt*>(m_shell.openWindow(windows::frmInvPrt)))
            form->fill(DocumentPreview(input));
    }

    // ---- List, Delete, Cancel

    // listed: each row's item as the listed invoice stores it (its stock
    // number); without an invoice listed, each row keeps the item it chose.
    void afterList(const LineItemIndexes* listed = nullptr)
    {
        for (int r = 1; r <= InvoiceGridRows; ++r) {
            const auto at = static_cast<std::size_t>(r - 1);
            const QString text = m_grid->cellText(2, r);
            int item = listed ? (*listed)[at] : chosenItemOfLine(company(), text, m_lineItemIndex[at]);
            if (item <= 0)
                item = lastItemByDescription(company(), text);
            m_lineItemIndex[at] = item > 0 ? item : -1;
        }
        m_window.setCancelButton(m_d.close);
        m_window.setDefaultButton(m_d.ok);
        m_window.shared().BankReportEnabled = true;
        m_filling = true;
        m_grid->setActiveCell(1, 1);
        m_filling = false;
    }

    void list()
    {
        // A document being keyed is asked about before the invoices are
        // listed; one with a customer chosen is refused after the pick instead.
        if (m_d.party->currentIndex() < 0 && !listMayOpen())
            return;
        const int picked = PickDocument(m_shell, DocSalesInvoice);
        const CompanyData& c = company();
        if (picked < 0 || picked >= c.SalesInvoiceCount()) {
            numberBoxFocus();
            afterList();
            return;
        }
        if (m_d.party->currentIndex() >= 0) {
            m_shell.message(QString::fromUtf16(InvoiceListBusyText), MsgIcon::Warning);
            numberBoxFocus();
            return;
        }
        clearInvoice();
        m_fromList = true;
        const Document& invoice = c.SalesInvoices[picked + 1];
        m_d.number->setText(invoice.Number);
        // Under the customer its entry names now, whatever names came and
        // went since it was recorded.
        const QString customer = partyNameKey(listedParty(c, DocSalesInvoice, invoice));
        int entry = -1;
        for (int i = m_d.party->count() - 1; i >= 0 && entry < 0; --i) {
            if (matchesPartyName(m_d.party->itemText(i), customer))
                entry = i;
        }
        m_d.party->setCurrentIndex(entry);
        m_d.terms->setText(invoice.Terms);
        m_tax->setText(invoice.TaxPercent.toPlainString());
        m_d.date->setCellText(1, 1, invoice.Date.str());
        LineItemIndexes items {};
        const auto rows = invoiceRowsOf(c, invoice, &items);
        for (int r = 1; r <= InvoiceGridRows; ++r) {
            const InvoiceRowTexts& row = rows[static_cast<std::size_t>(r - 1)];
            m_grid->setCellText(1, r, row.Quantity);
            m_grid->setCellText(2, r, row.Item);
            m_grid->setCellText(3, r, row.Price);
            m_grid->setCellText(4, r, row.Total);
            m_grid->setCellText(5, r, row.Account);
        }
        m_d.number->setEnabled(false);
        m_d.date->setFocus();
        afterList(&items);
        documentShown();
    }

    void deleteInvoice()
    {
        m_d.chart->setEnabled(false);
        m_head->hide();
        // A listed invoice is no longer on the page once Delete has run.
        m_fromList = false;
        CompanyData& c = company();
        // Looked up as OK stores it.
        const QString number = normalizedDocumentNumber(trimBlanks(m_d.number->text()));
        // Deleting re-posts the other invoices' entries, as OK does: the
        // journal window goes first, so nothing it posts on its way out
        // comes between the plan and its application. Its question comes
        // before the page's, so that a Yes to the page's deletes.
        if (findDocument(c, DocSalesInvoice, number) == 0) {
            m_shell.message(
                QStringLiteral("Invoice No.") + number + QStringLiteral(" was not found."), MsgIcon::Warning);
        } else if (closeJournalFirst()
            && m_shell.message(invoiceDeleteQuestion(number), MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes) {
            RecordingContext context;
            context.SalesTaxAccount = m_salesTaxAccount;
            const DocumentPlan plan = planSalesInvoiceDeletion(c, number, context);
            for (const QString& warning : plan.Warnings)
                m_shell.message(warning, MsgIcon::Warning);
            if (plan.ready()) {
                applyDocumentPlan(c, run(), plan);
                m_shell.setDataChanged();
                m_salesTaxAccount = plan.SalesTaxAccount;
                clearInvoice();
            } else {
                m_shell.message(plan.Message, MsgIcon::Warning);
            }
        }
        numberBoxFocus();
    }

    void cancel()
    {
        clearInvoice();
        nextInvoice();
        numberBoxFocus();
        m_d.chart->setEnabled(false);
    }

    SpreadGrid* m_grid;
    QLineEdit* m_tax;
    QLabel* m_head;
    QStringList m_displayNames; // ItemDisplayNames
    int m_currentLine = 0; // CurrentInvoiceLine
    // An invoice loaded with List is on the page (InvoiceFromList and the
    // page's LoadedFromList): OK replaces it without asking.
    bool m_fromList = false;
    QString m_salesTaxAccount; // SalesTaxAccount
    bool m_filling = false; // the program is writing the grid
};

} // namespace

void installSalesInvoicePage(Shell& shell)
{
    setOtherActivitiesPage(shell, SalesInvoicePageIndex,
        [](OtherActivitiesHost& window, Shell& shell) { return new SalesInvoicePage(window, shell); });
}

} // namespace corvana
