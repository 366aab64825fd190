// The sales-invoice page driven with keys: an invoice keyed (items from the
// list, prices filled in, an account from the Chart of Accounts dialog) and
// recorded, with its stock, journal entry, balances and printed form; an
// invoice called up with List, changed and recorded again without a question
// while a typed number on file asks; Delete with both answers; a refusal and
// where it leaves the focus; the reorder notice.
#include "core/Names.h"
#include "documents/DocumentPage.h"
#include "documents/DocumentRecording.h"
#include "documents/frmOTrans.h"
#include "graphs/frmInvPrt.h"
#include "journal/CoaList.h"
#include "journal/frmPOlist.h"
#include "platform/AccessKeyLabel.h"
#include "platform/GridFocus.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "shell/MainForm.h"
#include "tests/journal_entry/JournalWindowTesting.h"
#include "tests/support/MainWindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

// Appends a chart entry with only its number and title set, so its balance starts at its default.
void addAccount(CompanyData& c, const QString& number, const QString& title)
{
    Account& a = *c.Accounts.append();
    a.Number = number;
    a.Title = title;
}

// Prices and costs are given in cents, e.g. 1000 becomes 10.00 and 750 becomes 7.50.
void addItem(CompanyData& c, const QString& stock, const QString& description, int64_t retailCents, int onHand,
    int reorder, int64_t openingCents, int64_t lastCents)
{
    InventoryItem& i = *c.InventoryItems.append();
    i.StockNumber = stock;
    i.Description = description;
    i.RetailPrice = Money::fromCents(retailCents);
    i.OnHand = static_cast<Integer>(onHand);
    i.ReorderPoint = static_cast<Integer>(reorder);
    i.OpeningUnitCost = Money::fromCents(openingCents);
    i.LastCost = Money::fromCents(lastCents);
}

// Builds the company every test starts from; the expected journals, balances and stock counts in
// the tests all follow from these accounts and items.
void fillMerchandiser(CompanyData& c)
{
    c.CompanyName = u"Hart & Sons"_s;
    c.UserName = u"Student"_s;
    c.RunDate = u"03/31/08"_s;
    // Appended in this order, so the third record is 130 and the fifth is 220, which the tax test
    // relies on with Accounts[5].
    const QList<std::pair<QString, QString>> chart = { { u"110"_s, u"Cash"_s }, { u"120"_s, u"Accounts Receivable"_s },
        { u"130"_s, u"Merchandise Inventory"_s }, { u"210"_s, u"Accounts Payable"_s },
        { u"220"_s, u"Sales Tax Payable"_s }, { u"310"_s, u"Capital"_s }, { u"410"_s, u"Sales"_s },
        { u"420"_s, u"Sales Returns and Allow."_s }, { u"430"_s, u"Delivery Revenue"_s },
        { u"510"_s, u"Cost of Merchandise Sold"_s }, { u"610"_s, u"Supplies Expense"_s } };
    for (const auto& [number, title] : chart)
        addAccount(c, number, title);
    CompanySetup& s = c.Setup;
    s.RequiredAccounts[RaCash] = u"110"_s;
    s.RequiredAccounts[RaAccountsReceivable] = u"120"_s;
    s.RequiredAccounts[RaMerchandiseInventory] = u"130"_s;
    s.RequiredAccounts[RaAccountsPayable] = u"210"_s;
    s.RequiredAccounts[RaCapital] = u"310"_s;
    // Each class range runs from the class number times 100 to that plus 99, e.g. a class numbered
    // 4 gets 400 to 499.
    for (int cls = ClassAssets; cls <= ClassExpenses; ++cls) {
        s.ClassRanges[cls][1] = QString::number(cls * 100);
        s.ClassRanges[cls][2] = QString::number(cls * 100 + 99);
    }
    s.BusinessTypeCode = MerchandisingWithCostAccount;
    s.FeatureInventory = 1;
    // FIFO costing: two widgets cost 2 × 4.00 at their opening cost, and the gadget, with no
    // opening cost, is expected at 7.50, giving the 15.50 cost lines of the first test.
    s.CostingMethodCode = Fifo;
    c.Customers.append()->Name = u"Baker Co"_s;
    c.Customers.append()->Name = u"Carter Inc"_s;
    // Widget: retail 10.00, 10 on hand, reorder point 5, so selling six leaves four and raises the
    // reorder notice.
    addItem(c, u"A100"_s, u"Widget"_s, 1000, 10, 5, 400, 0);
    // Gadget: retail 25.00, 20 on hand, no opening cost but a last cost of 7.50.
    addItem(c, u"B200"_s, u"Gadget"_s, 2500, 20, 2, 0, 750);
    // Makes the Other Activities window open on the sales-invoice tab, which the first test
    // checks.
    c.OtherActivitiesTab = SalesInvoicePageIndex;
}

// The first arg fills %1 with the journal number and the four-string arg fills %2 to %5; a blank
// name leaves two spaces, as in "J6 12 410  -20.00".
QString lineText(const JournalLine& l)
{
    return u"J%1 %2 %3 %4 %5"_s.arg(l.Journal).arg(
        l.Reference.trimmed(), l.AccountNumber.trimmed(), l.Name.trimmed(), l.Amount.toString(2));
}

} // namespace

// Drives the sales-invoice page through keys and clicks on a main window built by the harness.
// QtTest runs init before and cleanup after each private slot, so every test starts from a fresh
// merchandising company with empty journal, invoices and messages.
class TestSalesInvoicePage : public QObject, corvana::testing::MainWindowHarness
{
    Q_OBJECT

private:
    CompanyData& company() { return m_state->company; }
    QStringList messages() const { return m_services->messages.texts(); }

    // Opens the window by its menu command, as a user would, and returns it cast to frmOTrans.
    frmOTrans* open() { return openByCommand<frmOTrans>(u"itmOTrans"_s, u"frmOTrans"_s); }
    // Types into whatever has focus, so the keys follow the page's own focus moves between cells
    // and boxes.
    static void keys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    // End, then Shift+Home, selects the whole text, so the typed text replaces it.
    static void retype(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        // Ctrl+A belongs to the Data menu (Maintain Accounts): select the text as a student without it does.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(box, text);
    }
    // The entry of the item cell's list chosen with the keys: the list dropped
    // down, entry by entry down from the one selected, Enter.
    static void chooseItem(int steps)
    {
        key(Qt::Key_F4);
        for (int i = 0; i < steps; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
    }
    // The customer chosen with the arrow keys (entry 0 is the first customer).
    static void chooseCustomer(QComboBox* box, int entry)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < entry; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        if (box->currentIndex() < 0)
            QTest::keyClick(box, Qt::Key_Down);
    }
    QStringList journal() const
    {
        QStringList out;
        for (const JournalLine& l : m_state->company.JournalLines)
            out.append(lineText(l));
        return out;
    }
    // Returns a default Money when no account has that number.
    Money balance(const QString& number) const
    {
        for (const Account& a : m_state->company.Accounts) {
            if (a.Number == number)
                return a.Balance;
        }
        return Money();
    }
    // An invoice recorded straight through the engine.
    void recordDirectly(const QString& number, int quantity)
    {
        Document d;
        d.Number = number;
        d.Date = u"03/10/08"_s;
        // The name goes through the type of Customer::Name and back with str(), so it has the same
        // form as a stored customer name.
        d.Customer = decltype(Customer::Name)(u"Baker Co"_s).str();
        d.Terms = u"n/30"_s;
        DocumentLine& line = *d.Lines.append();
        line.Quantity = static_cast<Integer>(quantity);
        line.Item = u"A100"_s;
        line.Price = Money::fromCents(1000);
        line.AccountNumber = u"410"_s;
        const DocumentPlan plan = planSalesInvoice(company(), d, RecordingContext {});
        QVERIFY(plan.ready());
        applyDocumentPlan(company(), m_state->run, plan);
    }

private slots:
    // The fakes are installed before the state and window are built, so messages, answers, help
    // and beeps are recorded by m_services.
    void init()
    {
        installFakes();
        m_state = makeAppState();
        m_state->run.AppTitle = u"Corvana"_s;
        fillMerchandiser(company());
        makeMainForm();
        QVERIFY(showMainForm());
        QVERIFY(dismissSplash());
    }

    void cleanup() { closeMainForm(); }

    void anInvoiceKeyedAndRecorded()
    {
        frmOTrans* w = open();
        QVERIFY(w);
        // The window opened on the sales-invoice tab because fillMerchandiser set
        // OtherActivitiesTab.
        QCOMPARE(w->ui().tabReconcile->activeTab(), int(SalesInvoicePageIndex));
        const DocumentPage::Controls& d = w->documentPage(SalesInvoicePageIndex)->ui();
        SpreadGrid* grid = d.lines;
        QLineEdit* tax = w->documentPage(SalesInvoicePageIndex)->ui().txtTaxPer;
        // With no invoices on file the page proposes number 1, allows eight characters, dates the
        // invoice with the run date and leaves the customer unselected.
        QCOMPARE(d.number->text(), u"1"_s);
        QCOMPARE(d.number->maxLength(), 8);
        QCOMPARE(d.date->cellText(1, 1), u"03/31/08"_s);
        QCOMPARE(d.party->currentIndex(), -1);
        // The Chart of Accounts button is off until the cursor is in the account column.
        QVERIFY(!d.chart->isEnabled());

        retype(d.number, u"12"_s);
        chooseCustomer(d.party, 1);
        QCOMPARE(d.party->currentIndex(), 1);
        retype(d.terms, u"n/30"_s);
        retype(tax, u"6"_s);

        // Row 1: two widgets, the item from the list; its price and the Sales account come in.
        focusGridCell(grid, 1, 1, true);
        keys(u"2"_s);
        key(Qt::Key_Tab);
        // A positive quantity fills the Sales account 410 as soon as Tab leaves it, before any
        // item is chosen.
        QCOMPARE(grid->activeColumn(), 2);
        QCOMPARE(grid->cellType(2, 1), CellType::List);
        QCOMPARE(grid->cellText(5, 1), u"410"_s);
        chooseItem(1);
        key(Qt::Key_Tab);
        QCOMPARE(grid->cellText(2, 1), u"Widget"_s);
        // Once chosen, the item cell shows the description as text instead of the list, and the
        // price comes from the retail price, 1000 cents.
        QCOMPARE(grid->cellType(2, 1), CellType::Text);
        QCOMPARE(grid->cellText(3, 1), u"10.00"_s);
        key(Qt::Key_Tab);
        // The row total is quantity times price: 2 × 10.00 = 20.00.
        QCOMPARE(grid->cellText(4, 1), u"20.00"_s);
        // Ten widgets less two leaves eight, above the reorder point of five, so no notice.
        QVERIFY(w->documentPage(SalesInvoicePageIndex)->ui().lblHead->isHidden());

        // Row 2: a gadget; the account picked from the Chart of Accounts.
        focusGridCell(grid, 1, 2, true);
        keys(u"1"_s);
        key(Qt::Key_Tab);
        // Leaving a row without an item left no item chosen: the blank entry, then the two items.
        chooseItem(2);
        key(Qt::Key_Tab);
        QCOMPARE(grid->cellText(2, 2), u"Gadget"_s);
        QCOMPARE(grid->cellText(3, 2), u"25.00"_s);
        focusGridCell(grid, 5, 2, true);
        QVERIFY(d.chart->isEnabled());
        // The handler must be registered before the click, since the click does not return until
        // the modal dialog closes.
        testing::whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<CoaList*>(modal);
            QVERIFY(dialog);
            // Rows count from 0 in chart order, so row 8 is the ninth account, 430.
            dialog->ui().lstCoa->setCurrentRow(8); // 430 Delivery Revenue
            QTest::mouseClick(dialog->ui().cmdOkCoa, Qt::LeftButton);
        });
        QTest::mouseClick(d.chart, Qt::LeftButton);
        QCOMPARE(grid->cellText(5, 2), u"430"_s);
        // After the dialog the cursor stays on the account cell it was opened from.
        QCOMPARE(grid->activeColumn(), 5);
        QCOMPARE(grid->activeRow(), 2);

        shoot(w->window(), u"sales-invoice-page"_s);
        // Recording posts an invoice of 20.00 + 25.00 = 45.00, tax 6% of 45.00 = 2.70, total
        // 47.70.
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        const CompanyData& c = company();
        QCOMPARE(c.SalesInvoiceCount(), 1);
        const Document& inv = c.SalesInvoices[1];
        QCOMPARE(inv.Number, u"12"_s);
        QCOMPARE(inv.Date.str(), u"03/31/08"_s);
        QCOMPARE(trimBlanks(inv.Customer), u"Carter Inc"_s);
        QCOMPARE(inv.Terms, u"n/30"_s);
        QCOMPARE(inv.TaxPercent, Money::fromUnits(6));
        QCOMPARE(inv.LineCount(), 2);
        QCOMPARE(trimBlanks(inv.Lines[1].Item), u"A100"_s);
        QCOMPARE(int(inv.Lines[1].Quantity), 2);
        QCOMPARE(inv.Lines[2].Price, Money::fromCents(2500));
        QCOMPARE(inv.Lines[2].AccountNumber.trimmed(), u"430"_s);
        // Stock, journal and balances.
        QCOMPARE(int(c.InventoryItems[1].OnHand), 8);
        // One gadget sold from twenty.
        QCOMPARE(int(c.InventoryItems[2].OnHand), 19);
        // Receivable debited with the total, the two sales accounts and tax credited, then cost of
        // 15.50 debited to 510 and credited to 130.
        QCOMPARE(journal(),
            QStringList({ u"J6 12 120 Carter Inc 47.70"_s, u"J6 12 410  -20.00"_s, u"J6 12 430  -25.00"_s,
                u"J6 12 220  -2.70"_s, u"J6 12 510  15.50"_s, u"J6 12 130  -15.50"_s }));
        QCOMPARE(balance(u"120"_s), Money::fromCents(4770));
        // Sales Tax Payable holds a credit, so its balance is negative.
        QCOMPARE(balance(u"220"_s), Money::fromCents(-270));
        QCOMPARE(m_state->run.DataChanged, -1);
        // The printed form.
        auto* form = qobject_cast<frmInvPrt*>(m_form->registry().find(windows::frmInvPrt));
        QVERIFY(form);
        shoot(form->window(), u"sales-invoice-form"_s);
        QCOMPARE(form->ui().lblInvNo->text(), u"12"_s);
        QCOMPARE(trimBlanks(form->ui().lblCustomer->text()), u"Carter Inc"_s);
        // The ampersand is doubled in the label text, so it shows as a literal character instead
        // of marking an access key.
        QCOMPARE(form->ui().lblCompanyName->text(), u"Hart && Sons"_s);
        QCOMPARE(form->ui().lblDesc[1]->text(), u"Gadget"_s);
        // Amounts on the form are right-aligned in eleven characters; the three totals are
        // subtotal, tax and total.
        QCOMPARE(form->ui().lblExtend[0]->text(), u"      20.00"_s);
        QCOMPARE(form->ui().lblTotal[0]->text(), u"      45.00"_s);
        QCOMPARE(form->ui().lblTotal[1]->text(), u"       2.70"_s);
        QCOMPARE(form->ui().lblTotal[2]->text(), u"      47.70"_s);
        // The page proposes the next invoice.
        QCOMPARE(d.number->text(), u"13"_s);
        // The lines and customer are cleared for the next invoice while the tax percent and terms
        // are carried over.
        QCOMPARE(grid->cellText(1, 1), QString());
        QCOMPARE(grid->cellText(5, 2), QString());
        QCOMPARE(d.party->currentIndex(), -1);
        QCOMPARE(tax->text(), u"6"_s);
        QCOMPARE(d.terms->text(), u"n/30"_s);
    }

    void listedInvoiceReplacedWithoutAskingTypedNumberAsks()
    {
        // Recorded before the window opens, so the page proposes 13 and List has invoice 12 to
        // offer.
        recordDirectly(u"12"_s, 2);
        frmOTrans* w = open();
        const DocumentPage::Controls& d = w->documentPage(SalesInvoicePageIndex)->ui();
        SpreadGrid* grid = d.lines;
        // While an invoice is being entered (a customer chosen), List refuses the pick.
        chooseCustomer(d.party, 1);
        testing::whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmPOlist*>(modal);
            QVERIFY(dialog);
            dialog->ui().lstPO->setCurrentRow(0);
            QTest::mouseClick(dialog->ui().cmdPOlstOK, Qt::LeftButton);
        });
        QTest::mouseClick(d.list, Qt::LeftButton);
        // Makes the main window active again after the modal list closed, so the focus checks
        // below refer to the page.
        QApplication::setActiveWindow(m_form.get());
        QCOMPARE(messages(), QStringList { u"You must record or cancel the existing invoice first."_s });
        QCOMPARE(d.number->text(), u"13"_s);
        QCOMPARE(d.party->currentIndex(), 1);
        // Cancel abandons it: the page proposes afresh.
        QTest::mouseClick(d.cancel, Qt::LeftButton);
        QCOMPARE(d.party->currentIndex(), -1);
        QCOMPARE(QApplication::focusWidget(), d.number);
        // Clears the recorded messages so the next comparisons see only new ones.
        m_services->messages.shown.clear();
        testing::whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmPOlist*>(modal);
            QVERIFY(dialog);
            dialog->ui().lstPO->setCurrentRow(0);
            QTest::mouseClick(dialog->ui().cmdPOlstOK, Qt::LeftButton);
        });
        QTest::mouseClick(d.list, Qt::LeftButton);
        QApplication::setActiveWindow(m_form.get());
        QCOMPARE(d.number->text(), u"12"_s);
        // A listed invoice puts the cursor in the date grid and locks its number until it is
        // recorded or cancelled.
        QCOMPARE(SpreadGrid::gridOf(QApplication::focusWidget()), d.date);
        QVERIFY(!d.number->isEnabled());
        QCOMPARE(d.party->currentIndex(), 0);
        QCOMPARE(grid->cellText(1, 1), u"2"_s);
        QCOMPARE(grid->cellText(2, 1).trimmed(), u"Widget"_s);
        QCOMPARE(grid->cellText(4, 1), u"20.00"_s);
        QCOMPARE(grid->cellText(5, 1), u"410"_s);

        // Three widgets: recorded again in its place, no question.
        focusGridCell(grid, 1, 1, true);
        keys(u"3"_s);
        key(Qt::Key_Tab);
        // Quantity 3 at 10.00 replaces the stored invoice: 3 widgets out of ten leave 7 and the
        // receivable becomes 30.00.
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        QCOMPARE(company().SalesInvoiceCount(), 1);
        QCOMPARE(int(company().SalesInvoices[1].Lines[1].Quantity), 3);
        QCOMPARE(int(company().InventoryItems[1].OnHand), 7);
        QCOMPARE(balance(u"120"_s), Money::fromCents(3000));
        // Recording the listed invoice releases the number box again.
        QVERIFY(d.number->isEnabled());

        // The same number typed: the question; No keeps the stored invoice.
        retype(d.number, u"12"_s);
        chooseCustomer(d.party, 1);
        focusGridCell(grid, 1, 1, true);
        keys(u"1"_s);
        key(Qt::Key_Tab);
        chooseItem(1);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        // The answer is queued before the click because the question is asked while the click is
        // handled.
        m_services->messages.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"Invoice No. 12 already exists!  Replace it?"_s });
        QCOMPARE(int(company().SalesInvoices[1].Lines[1].Quantity), 3);
        // No leaves the stored invoice with its three widgets and puts the focus back on the
        // number.
        QCOMPARE(QApplication::focusWidget(), d.number);
        // Yes replaces it.
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        // The first question stays in the list, so the second one makes two.
        QCOMPARE(messages().size(), 2);
        QCOMPARE(company().SalesInvoiceCount(), 1);
        QCOMPARE(int(company().SalesInvoices[1].Lines[1].Quantity), 1);
        QCOMPARE(trimBlanks(company().SalesInvoices[1].Customer), u"Carter Inc"_s);
        // One widget at 10.00 to Carter Inc: receivable 10.00 and nine widgets on hand, the
        // replaced invoice's stock and entries no longer counted.
        QCOMPARE(balance(u"120"_s), Money::fromCents(1000));
        QCOMPARE(int(company().InventoryItems[1].OnHand), 9);
    }

    void aReturnTakesSalesReturnsAndTheGeneralJournal()
    {
        frmOTrans* w = open();
        const DocumentPage::Controls& d = w->documentPage(SalesInvoicePageIndex)->ui();
        SpreadGrid* grid = d.lines;
        chooseCustomer(d.party, 0);
        focusGridCell(grid, 1, 1, true);
        // A negative quantity makes the row a return.
        keys(u"-1"_s);
        key(Qt::Key_Tab);
        // A negative quantity gets its account only when the account cell is entered.
        QCOMPARE(grid->cellText(5, 1), QString());
        chooseItem(1);
        key(Qt::Key_Tab);
        QCOMPARE(grid->cellText(3, 1), u"10.00"_s);
        focusGridCell(grid, 5, 1, true);
        // The row total keeps the sign: -1 × 10.00 = -10.00, and the account becomes Sales Returns
        // 420.
        QCOMPARE(grid->cellText(4, 1), u"-10.00"_s);
        QCOMPARE(grid->cellText(5, 1), u"420"_s);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        // The sale's entries reversed: returns debited, receivable credited, and the widget's 4.00
        // cost taken back into 130.
        QCOMPARE(journal(),
            QStringList(
                { u"J2 1 420  10.00"_s, u"J2 1 120 Baker Co -10.00"_s, u"J2 1 510  -4.00"_s, u"J2 1 130  4.00"_s }));
        // The returned widget brings stock from ten to eleven.
        QCOMPARE(int(company().InventoryItems[1].OnHand), 11);
        QCOMPARE(balance(u"120"_s), Money::fromCents(-1000));
    }

    void deleteWithBothAnswers()
    {
        recordDirectly(u"A12"_s, 2);
        frmOTrans* w = open();
        const DocumentPage::Controls& d = w->documentPage(SalesInvoicePageIndex)->ui();
        // No invoice X9 is on file, so Delete only reports it.
        retype(d.number, u"X9"_s);
        QTest::mouseClick(d.del, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"Invoice No.X9 was not found."_s });
        // Looked up as OK would store it: 12A is A12.
        m_services->messages.shown.clear();
        retype(d.number, u"12A"_s);
        m_services->messages.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(d.del, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"Delete Invoice No. A12?"_s });
        QCOMPARE(company().SalesInvoiceCount(), 1);
        // No keeps the invoice and returns the focus to the number box.
        QCOMPARE(QApplication::focusWidget(), d.number);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(d.del, Qt::LeftButton);
        QCOMPARE(company().SalesInvoiceCount(), 0);
        // Yes removes the invoice with its journal lines, gives back the two widgets and leaves
        // the receivable at zero.
        QCOMPARE(company().JournalLineCount(), 0);
        QCOMPARE(int(company().InventoryItems[1].OnHand), 10);
        QVERIFY(balance(u"120"_s).isZero());
        // The page was reset: the number comes from the (now empty) journal.
        QCOMPARE(d.number->text(), u"1"_s);
    }

    void refusalFocusAndReorderNotice()
    {
        frmOTrans* w = open();
        const DocumentPage::Controls& d = w->documentPage(SalesInvoicePageIndex)->ui();
        SpreadGrid* grid = d.lines;
        QTest::mouseClick(d.help, Qt::LeftButton);
        // The help button passes the page's context number to the help service.
        QCOMPARE(m_services->help.contexts, QList<int> { 640 });
        // Chart of Accounts: on in the account column, off once the cursor moves to another column.
        focusGridCell(grid, 5, 3, true);
        QVERIFY(d.chart->isEnabled());
        key(Qt::Key_Left);
        QVERIFY(!d.chart->isEnabled());
        // The Item Total column takes no typing.
        QCOMPARE(grid->activeColumn(), 4);
        keys(u"5"_s);
        QCOMPARE(grid->cellText(4, 3), QString());
        // Six widgets leave four, below the reorder point of five.
        focusGridCell(grid, 1, 1, true);
        // Six widgets from ten leave four, below the reorder point of five.
        keys(u"6"_s);
        key(Qt::Key_Tab);
        chooseItem(1);
        key(Qt::Key_Tab);
        QVERIFY(!w->documentPage(SalesInvoicePageIndex)->ui().lblHead->isHidden());
        QCOMPARE(w->documentPage(SalesInvoicePageIndex)->ui().lblHead->text(), u" Item at or below reorder point."_s);
        // No customer: the message, the focus on the list, nothing stored; the notice goes.
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"A customer must be selected from the list."_s });
        QCOMPARE(QApplication::focusWidget(), d.party);
        QVERIFY(w->documentPage(SalesInvoicePageIndex)->ui().lblHead->isHidden());
        QCOMPARE(company().SalesInvoiceCount(), 0);
        // The price was filled and the row's total worked out on the way.
        QCOMPARE(grid->cellText(4, 1), u"60.00"_s);

        // A tax percent without a tax account: the warning, the box emptied.
        company().Accounts[5].Title = u"Other Payables"_s; // 220: no title holds "SALES TAX"
        m_services->messages.shown.clear();
        chooseCustomer(d.party, 0);
        retype(w->documentPage(SalesInvoicePageIndex)->ui().txtTaxPer, u"5"_s);
        // This time the invoice is recorded despite the warning, but without its tax.
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(),
            QStringList { u"If the invoice has sales tax, the Sales Tax Payable account must be present in the chart "
                          u"of accounts."_s });
        QCOMPARE(company().SalesInvoiceCount(), 1);
        // The next invoice proposes the recorded one's tax percent: none.
        QCOMPARE(w->documentPage(SalesInvoicePageIndex)->ui().txtTaxPer->text(), u"0"_s);
        QVERIFY(company().SalesInvoices[1].TaxPercent.isZero());
    }
};

// Generates the main function that builds the application and runs every private slot of the test
// class.
QTEST_MAIN(TestSalesInvoicePage)
#include "test_sales_invoice_page.moc"
