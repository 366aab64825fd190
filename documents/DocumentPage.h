// What the three document pages of the Other Activities window (purchase
// orders, purchase invoices or vouchers, sales invoices) have in common: the
// controls (a number box with its List button, a one-cell date grid with its
// calendar button, the customer or vendor list, the terms, ten lines and a
// row of buttons), the first layout of the line grid, the first steps of the
// page's reset, and the window's part of the page's changes.
#pragma once

#include "documents/OtherActivities.h"
#include "documents/OtherActivitiesHost.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace corvana
{

class SpreadGrid;

class DocumentPage : public OtherActivitiesPage
{
public:
    struct Controls {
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
        // The purchase-invoice page only.
        QLabel* lblPi = nullptr;
        QLabel* lblPOPI = nullptr;
        QComboBox* cmbPOPI = nullptr;
        QLabel* lblFrt = nullptr;
        QLineEdit* txtFrt = nullptr;
        // The sales-invoice page only.
        QLineEdit* txtTaxPer = nullptr;
        QLabel* lblHead = nullptr;
    };

    DocumentPage(OtherActivitiesHost& window, Shell& shell, int index);

    const Controls& ui() const { return m_d; }
    int pageIndex() const { return m_index; }

    // The first steps of the page's reset: the lengths of its boxes, the date
    // cell and the ten lines emptied with the cells of their columns (whole
    // quantities, the item, prices and item totals in cents, the account),
    // the item total locked and grey. The page's proposal follows.
    void resetPage();
    // The number box enabled and given the focus.
    void focusNumberBox();
    // The number box shows (a document is being keyed).
    bool numberBoxShown() const;
    // The number box's caption under the accounting system (the purchase-invoice page's).
    void showNumberCaption();
    // The customer or vendor list refilled from the company, keeping the
    // party chosen, under its new name when Account Maintenance renamed it.
    void refillParties();

    void load() override;
    void activated() override;
    void entering() override;
    void shown() override;
    // The page is left for another: what was keyed on it goes (its question
    // was asked, or nothing was keyed).
    void left() override;
    // The window closing as the student closes it (Close, Escape, the close
    // box, a main-window command that asks first): the current page asks
    // about a document being keyed; false keeps the window. The program's
    // own closing drops it.
    bool closing() override;
    bool mayLeave() override;
    bool mayEnter() override;

    // A document is being keyed on the page: it shows something else than
    // after its last reset or List load.
    bool documentBeingKeyed() const;
    // A document being keyed asks "… has not been recorded.  Close anyway?"
    // before anything drops it (another tab, the window's closing, List):
    // false (No) keeps it.
    bool keyedDocumentMayGo();
    // List over a document being keyed: its question first; No keeps the
    // document, and the cell whose edit the press ended takes the keys back
    // as it was left.
    bool listMayOpen();
    // The journal closed as the student would close it, its question asked
    // about an entry keyed and not posted (a text a cell there refuses
    // among it, asked about with the journal in front): false when it stays
    // open.
    bool closeJournalFirst();
    // For OK: the edit being typed in the date cell or the lines ends, so that
    // what OK reads is what the page shows; false when a cell refuses its
    // text (it says so and keeps it), and nothing may be recorded.
    bool endEdits();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The page's own part of the window's steps, after the window's part.
    virtual void activation() { }
    virtual void pageActivate() { }
    virtual void pageShown() { }
    // Help left to the page (it acts on the focus rather than on a click).
    void dropHelpClick();
    // What the page shows now becomes what it showed after its reset or
    // List load: run at the end of every reset's proposal and List load.
    void documentShown();
    DocumentPageTexts pageTexts() const;
    // The line's item total from its quantity and price as the cells show them.
    void extendLine(int row);
    // The page puts a price into a line (its item's price as the item cell is
    // left, or none): the item total follows at once (extendLine).
    void putPrice(int row, const QString& price);
    // The lines keyed with an item that Account Maintenance has renamed or
    // moved since the items were listed name it as it is now and keep it
    // chosen (an item list still open shows the items as they are); what the
    // page showed of a listed document follows too, which is no keying of
    // the student's. itemList: the entries of a line's item list.
    void followItemChanges(const QStringList& itemList);
    // What the page holds of a line beside its cells (the item the line
    // chose, the item the next list preselects), and what puts it back: for
    // an edit a command ended and gave back (SpreadGrid::setLineStateKeeper).
    // A page adds what it shows of the line elsewhere.
    virtual std::function<void()> keptLineState(int row);
    // What the page showed after its last reset or List load.
    DocumentPageTexts m_shownTexts;
    // LineItemIndex: the item each line chose from its list or was loaded
    // with (its entry in the list); -1 none.
    LineItemIndexes m_lineItemIndex {};
    // The items as the lines' lists last showed them.
    ListedItems m_listed;

    OtherActivitiesHost& m_window;
    Shell& m_shell;
    Controls m_d;

private:
    void build();

    const int m_index;
    QMetaObject::Connection m_helpClick;
    // How many of the run's party renames the list has followed.
    qsizetype m_renamesSeen = 0;
};

} // namespace corvana
