// What the purchase-order and purchase-invoice (voucher) pages of the Other
// Activities window have in common: the reset and the proposal of the next
// document, the line grid (the default account, the item list, the last cost
// as the price, the line total), the Chart of Accounts button, a stored
// document shown again, the refusals' cursor and the document form.
#pragma once

#include "documents/DocumentNumbers.h"
#include "documents/DocumentPage.h"
#include "documents/PurchaseDocumentRules.h"

namespace corvana
{

class Shell;

class PurchaseDocumentPage : public DocumentPage
{
public:
    PurchaseDocumentPage(OtherActivitiesHost& window, Shell& shell, DocumentKind kind);

    // The page's reset (the window's part, then the proposal); the list flag
    // is cleared with it.
    void clearPage();
    // The proposal of the next document: number, date, terms; the grid at its
    // first cell and no vendor chosen.
    void proposeNext();

protected:
    CompanyData& company();
    RunState& run();

    PurchasePageSnapshot snapshot() const;
    void showLines(const DocumentGridLines& lines);
    // A refusal's message and cursor.
    void showRefusal(const PurchasePageCheck& check);
    // Gives the number box the focus, enabled.
    void focusNumber();
    // Selects the last entry of the vendor list whose trimmed text is the name's.
    void selectVendor(const QString& name);
    // Fills and shows the document form from the page as OK found it.
    void showDocumentForm(const PurchasePageSnapshot& page, const PurchasePageCheck& check, Money total);
    // A stored document shown on the page (List): number, vendor, terms,
    // date and lines; the number box is disabled and the date cell focused.
    void showStoredDocument(const Document& document);

    virtual void leftItemCell(int row, int entry);
    void activation() override;

    const DocumentKind m_kind;
    int m_currentLine = 0;
    bool m_loadedFromList = false;
    Money m_documentTotal;

private:
    void gridEditMode(int column, int row, int mode, bool changeMade);
    void gridChange(int column, int row);
    void gridLeaveCell(int column, int row, int newColumn, int newRow, bool& cancel);
    void chartOfAccounts();
};

// Register the purchase-order and purchase-invoice pages with the window.
void installPurchaseOrderPage(Shell& shell);
void installPurchaseInvoicePage(Shell& shell);
inline void installPurchaseDocumentPages(Shell& shell)
{
    installPurchaseOrderPage(shell);
    installPurchaseInvoicePage(shell);
}

} // namespace corvana
