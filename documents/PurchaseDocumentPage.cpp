// The work the purchase-order and purchase-invoice pages share.
#include "documents/PurchaseDocumentPage.h"

#include "core/Names.h"
#include "data/FixedText.h"
#include "data/Lookups.h"
#include "documents/DocumentPlan.h"
#include "graphs/frmInvPrt.h"
#include "journal/CoaList.h"
#include "platform/GridFocus.h"
#include "platform/SpreadGrid.h"
#include "shell/Shell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace corvana
{

namespace
{

// The grid's columns count from 1 and hold quantity, item, price, total and account, in the order
// snapshot reads them. Only the item and account columns get handling of their own.
constexpr int PurchaseItemColumn = 2;
constexpr int PurchaseAccountColumn = 5;

} // namespace

// The page index follows the kind, so one class serves both the order page and the invoice page.
PurchaseDocumentPage::PurchaseDocumentPage(OtherActivitiesHost& window, Shell& shell, DocumentKind kind)
    : DocumentPage(window, shell, kind == DocPurchaseOrder ? PurchaseOrderPageIndex : PurchaseInvoicePageIndex)
    , m_kind(kind)
{
    // Edit mode fills in the default account and opens the item list. A change to the item clears
    // the price and total. Leaving a cell extends the line and turns the item list back into text.
    SpreadGrid* grid = m_d.lines;
    connect(grid, &SpreadGrid::editMode, this, &PurchaseDocumentPage::gridEditMode);
    connect(grid, &SpreadGrid::change, this, &PurchaseDocumentPage::gridChange);
    connect(grid, &SpreadGrid::leaveCell, this, &PurchaseDocumentPage::gridLeaveCell);
    connect(m_d.chart, &QPushButton::clicked, this, &PurchaseDocumentPage::chartOfAccounts);
}

CompanyData& PurchaseDocumentPage::company()
{
    return m_shell.company();
}

RunState& PurchaseDocumentPage::run()
{
    return m_shell.run();
}

// Clearing the list flag tells OK that the page no longer shows a stored document. The proposal
// comes after the reset, so its values are the ones the page ends up showing.
void PurchaseDocumentPage::clearPage()
{
    m_loadedFromList = false;
    // An index of -1 marks a line as having no chosen item. snapshot hands this value on for any
    // item cell that is not an open list.
    m_lineItemIndex.fill(-1);
    resetPage();
    proposeNext();
}

void PurchaseDocumentPage::proposeNext()
{
    // The kind decides whether the order proposal or the invoice proposal is asked for.
    const DocumentProposal p
        = m_kind == DocPurchaseOrder ? proposePurchaseOrder(company()) : proposePurchaseInvoice(company());
    m_d.number->setText(p.Number);
    // The date is the single cell (1, 1) of its own grid.
    m_d.date->setCellText(1, 1, p.Date);
    m_d.terms->setText(p.Terms);
    m_d.lines->setActiveCell(1, 1);
    // Index -1 leaves the vendor list with nothing selected, so snapshot reports VendorChosen as
    // false until a vendor is picked.
    m_d.party->setCurrentIndex(-1);
    documentShown();
}

PurchasePageSnapshot PurchaseDocumentPage::snapshot() const
{
    PurchasePageSnapshot s;
    s.Number = m_d.number->text();
    s.VendorChosen = m_d.party->currentIndex() >= 0;
    s.Vendor = s.VendorChosen ? m_d.party->currentText() : QString();
    s.Date = m_d.date->cellText(1, 1);
    s.Terms = m_d.terms->text();
    // Grid rows 1 to MaxDocumentLines map to array slots 0 to MaxDocumentLines - 1.
    for (int r = 1; r <= MaxDocumentLines; ++r) {
        DocumentGridLine& line = s.Lines[static_cast<std::size_t>(r - 1)];
        line.Quantity = m_d.lines->cellText(1, r);
        line.Item = m_d.lines->cellText(2, r);
        line.Price = m_d.lines->cellText(3, r);
        line.Total = m_d.lines->cellText(4, r);
        line.Account = m_d.lines->cellText(5, r);
        // An item list not yet left holds the line's choice.
        s.LineItems[static_cast<std::size_t>(r - 1)] = m_d.lines->cellType(PurchaseItemColumn, r) == CellType::List
            ? m_d.lines->listIndex(PurchaseItemColumn, r)
            : m_lineItemIndex[static_cast<std::size_t>(r - 1)];
    }
    s.CurrentLine = m_currentLine;
    s.LoadedFromList = m_loadedFromList;
    return s;
}

void PurchaseDocumentPage::showLines(const DocumentGridLines& lines)
{
    SpreadGrid* grid = m_d.lines;
    for (int r = 1; r <= MaxDocumentLines; ++r) {
        const DocumentGridLine& line = lines[static_cast<std::size_t>(r - 1)];
        // The pointers follow the column order, so slot col - 1 holds the text for column col.
        const std::array<const QString*, 5> texts { &line.Quantity, &line.Item, &line.Price, &line.Total,
            &line.Account };
        for (int col = 1; col <= 5; ++col) {
            // Only cells whose text differs are written, and cells that already match are left
            // untouched.
            if (grid->cellText(col, r) != *texts[static_cast<std::size_t>(col - 1)])
                grid->setCellText(col, r, *texts[static_cast<std::size_t>(col - 1)]);
        }
    }
}

void PurchaseDocumentPage::focusNumber()
{
    m_d.number->setEnabled(true);
    m_d.number->setFocus();
}

void PurchaseDocumentPage::showRefusal(const PurchasePageCheck& check)
{
    // The message is shown before the cursor moves to where the check points.
    m_shell.message(check.Message, MsgIcon::Warning);
    SpreadGrid* grid = m_d.lines;
    switch (check.Focus) {
    case PageFocus::NumberBox:
        focusNumber();
        break;
    case PageFocus::Party:
        m_d.party->setFocus();
        break;
    case PageFocus::DateCell:
        focusRefusedCell(m_d.date, 1, 1);
        break;
    case PageFocus::GridCell:
        focusRefusedCell(grid, check.FocusColumn, check.FocusRow);
        break;
    // An order puts the cursor back on the active cell, with row and column held at 1 or more. For
    // example, an active row of 0 becomes row 1. An invoice only gives the grid the focus.
    case PageFocus::Grid:
        if (m_kind == DocPurchaseOrder)
            focusGridCell(grid, std::max(grid->activeColumn(), 1), std::max(grid->activeRow(), 1), true);
        else
            grid->setFocus();
        break;
    case PageFocus::Unchanged:
        break;
    }
}

void PurchaseDocumentPage::selectVendor(const QString& name)
{
    const QString key = partyNameKey(name);
    int found = -1;
    // The loop does not stop at a match, so the last matching entry is selected. With no match,
    // found stays -1 and the selection is cleared.
    for (int i = 0; i < m_d.party->count(); ++i) {
        if (matchesPartyName(m_d.party->itemText(i), key))
            found = i;
    }
    m_d.party->setCurrentIndex(found);
}

void PurchaseDocumentPage::showDocumentForm(
    const PurchasePageSnapshot& page, const PurchasePageCheck& check, Money total)
{
    // The number comes from the checked record, so it is the normalised one. The rows come from
    // check.Lines, so a price that OK filled in appears on the form. Every other field comes from
    // the snapshot.
    const CompanyData& c = company();
    DocumentPreviewInput input;
    input.kind = m_kind;
    input.accountingSystemCode = c.Setup.AccountingSystemCode;
    input.problemCode = c.ProblemCode;
    input.companyName = c.CompanyName;
    input.party = page.Vendor;
    input.number = check.Record.Number;
    input.date = page.Date;
    input.terms = page.Terms;
    for (int r = 0; r < MaxDocumentLines; ++r) {
        const DocumentGridLine& line = check.Lines[static_cast<std::size_t>(r)];
        input.rows[static_cast<std::size_t>(r)] = { line.Quantity, line.Item, line.Price };
    }
    input.totals[0] = total;
    input.freightText = page.FreightText;
    // ReportCode is set to the kind before the form is loaded.
    run().ReportCode = m_kind;
    auto* form = qobject_cast<frmInvPrt*>(m_shell.registry().load(windows::frmInvPrt));
    // If the registry does not give back an frmInvPrt, nothing is filled or shown.
    if (!form)
        return;
    form->fill(DocumentPreview(input));
    m_shell.registry().show(windows::frmInvPrt);
}

void PurchaseDocumentPage::showStoredDocument(const Document& document)
{
    m_d.number->setText(document.Number);
    // An invoice under the vendor its entry names now, whatever names came
    // and went since it was recorded.
    selectVendor(listedParty(company(), m_kind, document));
    m_d.terms->setText(document.Terms);
    m_d.date->setCellText(1, 1, document.Date.str());
    // documentGridLines also writes each line's item index into m_lineItemIndex, with 0 for none.
    // A later snapshot reads those indexes.
    showLines(documentGridLines(company(), document, nullptr, &m_lineItemIndex));
}

void PurchaseDocumentPage::activation()
{
    // The entries are built fresh from the inventory each time the page is activated.
    followItemChanges(inventoryItemEntries(company()));
}

// ---- The line grid

void PurchaseDocumentPage::gridEditMode(int column, int row, int mode, bool)
{
    SpreadGrid* grid = m_d.lines;
    // The current line is recorded for every mode. OK later completes this line's price, and
    // gridLeaveCell extends it.
    m_currentLine = row;
    if (mode != 1)
        return;
    // The Chart of Accounts button is enabled only while the account cell is being edited.
    // gridLeaveCell disables it again when the cursor goes to another column.
    if (column == PurchaseAccountColumn)
        m_d.chart->setEnabled(true);
    // For example, editing column 3 of an order line with quantity "2" and an empty account writes
    // the PURCHASES account's number, unless the business type uses the merchandise inventory
    // account.
    if (const auto account = defaultPurchaseAccount(
            company(), m_kind, column, grid->cellText(1, row), grid->cellText(PurchaseAccountColumn, row)))
        grid->setCellText(PurchaseAccountColumn, row, *account);
    if (column != PurchaseItemColumn)
        return;
    const QStringList entries = inventoryItemEntries(company());
    // ItemChoice lives in the shared run state, and the reference lets the choices below update it
    // in place.
    int& choice = run().ItemChoice;
    // The line's own item stays chosen, also one of two of a description.
    const QString text = grid->cellText(PurchaseItemColumn, row);
    // The row is checked before it indexes the 0-based array, and any other row counts as having
    // no item.
    const int lineItem = row >= 1 && row <= MaxDocumentLines ? m_lineItemIndex[static_cast<std::size_t>(row - 1)] : -1;
    // The preferred item is the line's own item, then the last item with that description.
    // Otherwise the earlier choice stays, and a negative value falls back to entry 0, the blank.
    if (const int chosen = chosenItemOfLine(company(), text, lineItem))
        choice = chosen;
    else if (const int match = inventoryItemOfDescription(company(), text))
        choice = match;
    if (choice < 0)
        choice = 0;
    // A company with no stock items gets a free-text list that keeps the typed text. Otherwise the
    // choice is selected only if it lies within the entries, which number the item count plus one.
    const bool freeText = company().InventoryItemCount() == 0;
    grid->setListItems(PurchaseItemColumn, row, entries, freeText);
    if (freeText)
        grid->setCellText(PurchaseItemColumn, row, text);
    else if (choice < entries.size())
        grid->setListIndex(PurchaseItemColumn, row, choice);
}

void PurchaseDocumentPage::gridChange(int column, int row)
{
    if (column != PurchaseItemColumn)
        return;
    // Choosing the blank entry (index 0), or having no selection (-1), clears the line's price and
    // total.
    if (m_d.lines->listIndex(PurchaseItemColumn, row) <= 0) {
        m_d.lines->setCellText(3, row, QString());
        m_d.lines->setCellText(4, row, QString());
    }
}

void PurchaseDocumentPage::gridLeaveCell(int column, int row, int newColumn, int newRow, bool&)
{
    SpreadGrid* grid = m_d.lines;
    // The total of the quantity or price just left, or of the item's price
    // put in, comes first, so that a line with an amount keeps its account
    // when it is left for another row.
    if (column == 1 || column == 3)
        extendLine(m_currentLine);
    // The list index is read before the cell is turned back into text of width 25, because
    // afterwards no list index remains. The text is written again so the line keeps its item
    // description.
    if (column == PurchaseItemColumn) {
        const bool list = grid->cellType(PurchaseItemColumn, row) == CellType::List;
        const int entry = list ? grid->listIndex(PurchaseItemColumn, row) : -1;
        const QString text = grid->cellText(PurchaseItemColumn, row);
        grid->setCellFormat(GridRange::cell(PurchaseItemColumn, row), CellFormat::text(25));
        grid->setCellText(PurchaseItemColumn, row, text);
        if (list && row >= 1 && row <= MaxDocumentLines)
            m_lineItemIndex[static_cast<std::size_t>(row - 1)] = entry;
        // Entries 1 to the item count are stock items, since entry k is item k. Only these set the
        // run's choice and bring in a price.
        if (entry > 0 && entry <= company().InventoryItemCount()) {
            run().ItemChoice = entry;
            leftItemCell(row, entry);
        }
    }
    // Moving to another row from a line with a blank total clears its account. This keeps a
    // defaulted account off a line that has no amount.
    if (newRow != row && newRow != -1 && trimBlanks(grid->cellText(4, row)).isEmpty())
        grid->setCellText(PurchaseAccountColumn, row, QString());
    // A newColumn of -1 leaves the button as it was.
    if (newColumn != PurchaseAccountColumn && newColumn != -1)
        m_d.chart->setEnabled(false);
}

void PurchaseDocumentPage::leftItemCell(int row, int entry)
{
    // This is virtual, so a page may replace how the price of a chosen item is put in. By default
    // it writes the item's price text for this kind.
    putPrice(row, itemPriceText(company(), m_kind, entry));
}

void PurchaseDocumentPage::chartOfAccounts()
{
    SpreadGrid* grid = m_d.lines;
    const int row = std::max(grid->activeRow(), 1);
    // PickAccount gives a 0-based index, while the company's accounts are numbered from 1, hence
    // picked + 1. For example, 0 writes the number of Accounts[1].
    const int picked = PickAccount(m_shell);
    if (picked >= 0 && picked < company().AccountCount())
        grid->setCellText(PurchaseAccountColumn, row, company().Accounts[picked + 1].Number.trimmed());
    // The cursor returns to the account cell whether or not an account was picked.
    focusGridCell(grid, PurchaseAccountColumn, row, true);
}

} // namespace corvana
