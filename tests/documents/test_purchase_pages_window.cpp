// The purchase-order and purchase-invoice pages of the Other Activities
// window worked with keys: an order keyed with an item from the list, its
// last cost as the price and an account from the chart list, recorded,
// called back with List and recorded again without a question, a typed
// existing number that asks, Delete with both answers; an invoice copied
// from the vendor's order, recorded with its entry, replaced and deleted;
// the voucher captions; each line of two items of one description recorded,
// received and sold as its own item; a line's total following its quantity
// and its price on the screen, in the stored document and on the form.
#include "OtherActivitiesFixture.h"
#include "documents/DocumentPage.h"
#include "documents/DocumentRecording.h"
#include "documents/frmOTrans.h"
#include "graphs/frmInvPrt.h"
#include "journal/CoaList.h"
#include "journal/frmPOlist.h"
#include "platform/AccessKeyLabel.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "shell/MainForm.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/ListClicks.h"
#include "tests/support/MainWindowHarness.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace corvana;
using namespace corvana::otheract;
using namespace Qt::StringLiterals;

namespace
{

void whenModal(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

QWidget* focusOrWarn()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        qWarning("nothing has the focus");
    return w;
}

void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* w = focusOrWarn();
    if (!w)
        return;
    QTest::keyClick(w, k, modifiers);
    QApplication::processEvents();
}

void keys(const QString& text)
{
    // A box that just took the focus selects its text first.
    QApplication::processEvents();
    QWidget* w = focusOrWarn();
    if (!w)
        return;
    QTest::keyClicks(w, text);
    QApplication::processEvents();
}

// A merchandising company costing FIFO, with a sales account, a cost
// account and a customer, and a second "Widget", C300, after A100 and the
// Gadget: two items of one description.
void addTwinWidget(CompanyData& c)
{
    c.Setup.BusinessTypeCode = MerchandisingWithCostAccount;
    c.Setup.CostingMethodCode = Fifo;
    c.Setup.RequiredAccounts[RaAccountsReceivable] = u"120"_s;
    addAccount(c, u"401"_s, u"Sales"_s);
    addAccount(c, u"510"_s, u"Cost of Merchandise Sold"_s);
    c.Customers.append()->Name = u"Baker Co"_s;
    InventoryItem& twin = *c.InventoryItems.append();
    twin.StockNumber = u"C300"_s;
    twin.Description = u"Widget"_s;
}

// The three document pages and their names in a case's name.
const std::array<std::pair<int, const char*>, 3> documentPages { { { PurchaseOrderPageIndex, "order" },
    { PurchaseInvoicePageIndex, "purchase invoice" }, { SalesInvoicePageIndex, "sales invoice" } } };

void focus(QWidget* w)
{
    // A modal dialog closed offscreen leaves no window active.
    if (!QApplication::activeWindow())
        QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

} // namespace

class TestPurchasePagesWindow : public QObject, corvana::testing::MainWindowHarness
{
    Q_OBJECT

private:
    CompanyData& company() { return m_state->company; }
    RunState& run() { return m_state->run; }
    QStringList messages() const { return m_services->messages.texts(); }

    Money balance(const QString& number)
    {
        for (const Account& a : company().Accounts) {
            if (a.Number == number)
                return a.Balance;
        }
        return Money::fromUnits(-999999);
    }

    frmOTrans* open(int page)
    {
        makeMainForm();
        if (!showMainForm() || !dismissSplash())
            return nullptr;
        auto* w = openByCommand<frmOTrans>(u"itmOTrans"_s, u"frmOTrans"_s);
        if (!w)
            return nullptr;
        w->ui().tabReconcile->setActiveTab(page);
        QApplication::processEvents();
        return w;
    }

    frmInvPrt* documentForm() const { return qobject_cast<frmInvPrt*>(m_form->registry().find(u"frmInvPrt"_s)); }

    // Keys a line: quantity, the item chosen from its list, Tab through the
    // price (filled from the item's last cost) to the account.
    static void keyLine(SpreadGrid* grid, int row, const QString& quantity, int itemsDown)
    {
        grid->setActiveCell(1, row);
        focus(grid);
        grid->setEditMode(true);
        keys(quantity);
        key(Qt::Key_Tab);
        key(Qt::Key_F4);
        for (int i = 0; i < itemsDown; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
    }

    // Order PO1 of the first vendor: the widget, quantity at the price in cents.
    void storeOrder(int quantity, int64_t cents)
    {
        CompanyData& c = company();
        Document order;
        order.Number = u"PO1"_s;
        order.Date = u"03/02/08"_s;
        order.Vendor = c.Vendors[1].Name.str();
        order.Terms = u"2/10, n/30"_s;
        DocumentLine& line = *order.Lines.append();
        line.Quantity = quantity;
        line.Item = u"A100 "_s;
        line.Price = Money::fromCents(cents);
        line.AccountNumber = u"130"_s;
        c.PurchaseOrders.append(order);
        c.InventoryItems[1].OnOrder = quantity;
    }

    static void pickFromList(int row)
    {
        whenModal([row](QWidget* modal) {
            auto* dialog = qobject_cast<frmPOlist*>(modal);
            QVERIFY(dialog);
            dialog->ui().lstPO->setCurrentRow(row);
            QTest::mouseClick(dialog->ui().cmdPOlstOK, Qt::LeftButton);
        });
    }

private slots:
    void init()
    {
        installFakes();
        m_state = makeOtherActivitiesState();
        CompanyData& c = company();
        c.Setup.FeatureInventory = 1;
        c.Setup.BusinessTypeCode = Merchandising;
        addAccount(c, u"130"_s, u"Merchandise Inventory"_s);
        addAccount(c, u"501"_s, u"Purchases"_s);
        addAccount(c, u"520"_s, u"Freight In"_s);
        c.Setup.RequiredAccounts[RaMerchandiseInventory] = u"130"_s;
        for (const QString& name : { u"Acme & Sons"_s, u"Delta Wholesale"_s })
            c.Vendors.append()->Name = name;
        const std::array<std::tuple<QString, QString, int64_t>, 2> items { { { u"A100"_s, u"Widget"_s, 450 },
            { u"B200"_s, u"Gadget"_s, 1200 } } };
        for (const auto& [stock, description, cost] : items) {
            InventoryItem& i = *c.InventoryItems.append();
            i.StockNumber = stock;
            i.Description = description;
            i.LastCost = Money::fromCents(cost);
        }
        run().DataChanged = 0;
    }

    void cleanup() { closeMainForm(); }

    // An empty Vendor or Customer box dropped down by Alt+Down shows no line
    // current, so that Down takes the first line on every page; a box that
    // shows a party opens on it, and Down takes the next.
    void anEmptyPartyListOpensOnNoLine_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("Purch. Order") << int(PurchaseOrderPageIndex);
        QTest::newRow("Purch. Invoice") << int(PurchaseInvoicePageIndex);
        QTest::newRow("Sales Invoice") << int(SalesInvoicePageIndex);
    }
    void anEmptyPartyListOpensOnNoLine()
    {
        QFETCH(int, page);
        for (const QString& name : { u"Bay Traders"_s, u"Cove Outfitters"_s })
            company().Customers.append()->Name = name;
        frmOTrans* w = open(page);
        QVERIFY(w);
        QComboBox* party = w->documentPage(page)->ui().party;
        QCOMPARE(party->currentIndex(), -1);
        const QString first = party->itemText(0);
        const QString second = party->itemText(1);
        focus(party);
        for (const QString& expected : { first, second }) {
            key(Qt::Key_Down, Qt::AltModifier);
            QTRY_VERIFY(party->view()->isVisible());
            QCOMPARE(party->view()->currentIndex().row(), party->currentIndex());
            key(Qt::Key_Down);
            key(Qt::Key_Return);
            QTRY_VERIFY(!party->view()->isVisible());
            QCOMPARE(party->currentText(), expected);
        }
    }

    // The item total is the page's own (locked, grey): Tab from the price
    // and Enter go on to the account, Shift+Tab back to the price, and the
    // account typed next is the line's.
    void tabAndEnterGoPastTheItemTotal_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("purchase order") << int(PurchaseOrderPageIndex);
        QTest::newRow("purchase invoice") << int(PurchaseInvoicePageIndex);
    }

    void tabAndEnterGoPastTheItemTotal()
    {
        QFETCH(int, page);
        frmOTrans* w = open(page);
        QVERIFY(w);
        SpreadGrid* grid = w->documentPage(page)->ui().lines;
        QVERIFY(grid->isCellLocked(4, 1));
        grid->setActiveCell(1, 1);
        focus(grid);
        grid->setEditMode(true);
        keys(u"3"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        keys(u"2.5"_s);
        key(Qt::Key_Tab);
        QCOMPARE(grid->activeColumn(), 5);
        QCOMPARE(grid->cellText(4, 1).toDouble(), 7.5);
        keys(u"520"_s);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(grid->activeColumn(), 3);
        QCOMPARE(grid->activeRow(), 1);
        QCOMPARE(grid->cellText(5, 1), u"520"_s);
        // Put on the total by a click, Enter goes down and on to the account.
        QTest::mouseClick(grid->cellArea(), Qt::LeftButton, {}, grid->cellRect(4, 1).center());
        QApplication::processEvents();
        QCOMPARE(grid->activeColumn(), 4);
        key(Qt::Key_Return);
        QCOMPARE(grid->activeColumn(), 5);
        QCOMPARE(grid->activeRow(), 2);
    }

    // A line left for another row straight from its price (keyed, or the
    // chosen item's price the page put in) or its quantity keeps its account
    // when it has an amount: the total is brought up to date before the line
    // is judged. A line left with no amount loses its account, whichever road
    // leaves it.
    void aLineWithAnAmountKeepsItsAccountLeftForAnotherRow_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("amount");
        for (const auto& [page, pageName] : documentPages) {
            for (const QString& cell : { u"price"_s, u"quantity"_s, u"item's price"_s }) {
                QStringList roads { u"click"_s, u"Down"_s, u"Up"_s, u"Enter"_s };
                if (cell == u"quantity"_s)
                    roads << u"Shift+Tab"_s;
                for (const QString& road : roads) {
                    for (const bool amount : { true, false }) {
                        if (amount || cell != u"item's price"_s) {
                            QTest::addRow("%s, %s, %s, %s", pageName, qPrintable(cell), qPrintable(road),
                                amount ? "amount" : "no total")
                                << page << cell << road << amount;
                        }
                    }
                }
            }
        }
    }

    void aLineWithAnAmountKeepsItsAccountLeftForAnotherRow()
    {
        QFETCH(int, page);
        QFETCH(QString, cell);
        QFETCH(QString, road);
        QFETCH(bool, amount);
        company().InventoryItems[1].RetailPrice = Money::fromCents(450);
        frmOTrans* w = open(page);
        QVERIFY(w);
        SpreadGrid* grid = w->documentPage(page)->ui().lines;
        const int row = 2;
        const auto startCell = [grid, row](int column) {
            grid->setActiveCell(column, row);
            focus(grid);
            grid->setEditMode(true);
        };
        const auto keyCell = [&startCell](int column, const QString& text) {
            startCell(column);
            keys(text);
        };
        // The other amount first (none for a line with no total), then the
        // account, then the cell the line is left from.
        const int column = cell == u"quantity"_s ? 1 : 3;
        const int other = column == 3 ? 1 : 3;
        if (amount)
            keyCell(other, other == 1 ? u"3"_s : u"2.5"_s);
        keyCell(5, u"520"_s);
        if (cell == u"item's price"_s) {
            // The widget (4.50) chosen from the item list; its price is written
            // as the item cell is left for the price.
            startCell(2);
            key(Qt::Key_F4);
            key(Qt::Key_Down);
            key(Qt::Key_Return);
            key(Qt::Key_Tab);
        } else {
            keyCell(column, column == 1 ? u"3"_s : u"2.5"_s);
        }
        QCOMPARE(grid->activeColumn(), column);
        if (road == u"click"_s) {
            QTest::mouseClick(grid->cellArea(), Qt::LeftButton, {}, grid->cellRect(1, row + 1).center());
            QApplication::processEvents();
        } else {
            const Qt::Key k = road == u"Down"_s ? Qt::Key_Down
                : road == u"Up"_s               ? Qt::Key_Up
                : road == u"Enter"_s            ? Qt::Key_Return
                                                : Qt::Key_Tab;
            key(k, road == u"Shift+Tab"_s ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QVERIFY(grid->activeRow() != row);
        QCOMPARE(grid->cellText(5, row), amount ? u"520"_s : QString());
        QCOMPARE(grid->cellText(4, row).toDouble(), !amount ? 0.0 : cell == u"item's price"_s ? 13.5 : 7.5);
    }

    void purchaseOrderKeyedListedReplacedAndDeleted()
    {
        CompanyData& c = company();
        frmOTrans* w = open(PurchaseOrderPageIndex);
        QVERIFY(w);
        const DocumentPage::Controls& d = w->documentPage(PurchaseOrderPageIndex)->ui();
        QCOMPARE(d.number->text(), u"1"_s);
        QCOMPARE(d.date->cellText(1, 1), u"03/31/08"_s);
        QVERIFY(d.number->hasFocus());
        QApplication::processEvents();
        keys(u"po5"_s);
        focus(d.party);
        QCOMPARE(d.number->text(), u"PO5"_s); // upper case on leaving
        key(Qt::Key_Down);
        QCOMPARE(d.party->currentIndex(), 0);
        focus(d.terms);
        keys(u"n/30"_s);
        // "+" and "=" step the date forward, "-" back; none is typed.
        focus(d.date);
        d.date->setActiveCell(1, 1);
        keys(u"+=-"_s);
        QCOMPARE(d.date->cellText(1, 1), u"04/01/08"_s);

        keyLine(d.lines, 1, u"4"_s, 1);
        QCOMPARE(d.lines->cellText(2, 1), u"Widget"_s);
        QCOMPARE(d.lines->cellText(3, 1).toDouble(), 4.5);
        QCOMPARE(d.lines->cellText(4, 1).toDouble(), 18.0);
        QCOMPARE(d.lines->activeColumn(), 5);
        QCOMPARE(d.lines->cellText(5, 1), u"501"_s); // the Purchases account by default
        QVERIFY(d.chart->isEnabled());
        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<CoaList*>(modal);
            QVERIFY(dialog);
            dialog->ui().lstCoa->setCurrentRow(8); // 130 Merchandise Inventory
            QTest::mouseClick(dialog->ui().cmdOkCoa, Qt::LeftButton);
        });
        QTest::mouseClick(d.chart, Qt::LeftButton);
        QCOMPARE(d.lines->cellText(5, 1), u"130"_s);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        QCOMPARE(c.PurchaseOrderCount(), 1);
        const Document& order = c.PurchaseOrders[1];
        QCOMPARE(order.Number, u"PO5"_s);
        QCOMPARE(order.Date.str(), u"04/01/08"_s);
        QCOMPARE(order.Terms, u"n/30"_s);
        QCOMPARE(trimBlanks(order.Vendor), u"Acme & Sons"_s);
        QCOMPARE(order.LineCount(), 1);
        QCOMPARE(order.Lines[1].Item, u"A100 "_s);
        QCOMPARE(order.Lines[1].Price, Money::fromCents(450));
        QCOMPARE(order.Lines[1].AccountNumber.trimmed(), u"130"_s);
        QCOMPARE(c.InventoryItems[1].OnOrder, 4);
        QCOMPARE(run().DataChanged, -1);
        QCOMPARE(c.JournalLineCount(), 10); // no entry
        frmInvPrt* form = documentForm();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), u"Purchase Order"_s);
        QCOMPARE(form->ui().lblCustomer->shownText(), u"Acme & Sons"_s);
        QCOMPARE(form->ui().lblInvNo->shownText(), u"PO5"_s);
        QCOMPARE(form->ui().lblDesc[0]->shownText(), u"Widget"_s);
        QCOMPARE(form->ui().lblTotal[0]->shownText(), u"      18.00"_s);
        // The page is empty again with the next number.
        QCOMPARE(d.number->text(), u"PO6"_s);
        QVERIFY(!d.chart->isEnabled());
        QCOMPARE(d.lines->cellText(1, 1), QString());
        QCOMPARE(d.party->currentIndex(), -1);

        // List, a change, OK: replaced without a question.
        pickFromList(0);
        QTest::mouseClick(d.list, Qt::LeftButton);
        QCOMPARE(d.number->text(), u"PO5"_s);
        QVERIFY(!d.number->isEnabled());
        QCOMPARE(d.party->currentIndex(), 0);
        QCOMPARE(d.lines->cellText(2, 1), u"Widget                   "_s);
        shoot(w, u"purchase-order"_s);
        d.lines->setActiveCell(1, 1);
        focus(d.lines);
        d.lines->setEditMode(true);
        keys(u"6"_s);
        key(Qt::Key_Tab);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        QCOMPARE(c.PurchaseOrderCount(), 1);
        QCOMPARE(c.PurchaseOrders[1].Lines[1].Quantity, 6);
        QCOMPARE(c.InventoryItems[1].OnOrder, 6);
        QCOMPARE(form->ui().lblTotal[0]->shownText(), u"      27.00"_s);

        // A typed number on file asks, also after List and Cancel; No keeps the stored order.
        pickFromList(0);
        QTest::mouseClick(d.list, Qt::LeftButton);
        QVERIFY(!d.number->isEnabled());
        QTest::mouseClick(d.cancel, Qt::LeftButton);
        QCOMPARE(d.number->text(), u"PO6"_s);
        QVERIFY(d.number->isEnabled());
        focus(d.number);
        keys(u"po5"_s);
        focus(d.party);
        key(Qt::Key_Down);
        keyLine(d.lines, 1, u"1"_s, 2);
        m_services->messages.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"Purchase Order No. PO5 already exists!  Replace it?"_s });
        QCOMPARE(c.PurchaseOrders[1].Lines[1].Quantity, 6);
        QVERIFY(d.number->hasFocus());

        // Delete acts as the button takes the focus: No, then Yes.
        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(d.del, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"Delete Purchase Order No. PO5?"_s });
        QCOMPARE(c.PurchaseOrderCount(), 1);
        QVERIFY(d.number->hasFocus());
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(d.del, Qt::LeftButton);
        QCOMPARE(c.PurchaseOrderCount(), 0);
        QCOMPARE(c.InventoryItems[1].OnOrder, 0);
        QCOMPARE(d.number->text(), u"1"_s);
        m_services->messages.shown.clear();
        keys(u"x9"_s);
        QTest::mouseClick(d.del, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"Purchase Order No.X9 was not found."_s });
        // Help acts on the focus too.
        QTest::mouseClick(d.help, Qt::LeftButton);
        QCOMPARE(m_services->help.contexts, QList<int> { 642 });
        // Tab passes Delete and Help by on its way to Close and Cancel;
        // Space on a button Tab brought the focus to then acts.
        m_services->messages.shown.clear();
        m_services->help.contexts.clear();
        focus(d.ok);
        for (QWidget* next : std::initializer_list<QWidget*> { d.del, d.help, d.close, d.cancel }) {
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), d.help);
        QCOMPARE(messages(), QStringList());
        QVERIFY(m_services->help.contexts.isEmpty());
        key(Qt::Key_Space);
        QCOMPARE(m_services->help.contexts, QList<int> { 642 });
        focus(d.del);
        QCOMPARE(messages(), QStringList());
        key(Qt::Key_Space);
        QCOMPARE(messages(), QStringList { u"Purchase Order No.X9 was not found."_s });
        QVERIFY(d.number->hasFocus());
        // Its access key acts at once, as before.
        m_services->messages.shown.clear();
        key(Qt::Key_D, Qt::AltModifier);
        QCOMPARE(messages(), QStringList { u"Purchase Order No.X9 was not found."_s });
        QVERIFY(d.number->hasFocus());

        // A refusal: the number first.
        m_services->messages.shown.clear();
        focus(d.number);
        keys(u"A"_s);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"A valid purchase order number is required."_s });
        QVERIFY(d.number->hasFocus());
    }

    void purchaseInvoiceFromAnOrderRecordedReplacedAndDeleted()
    {
        CompanyData& c = company();
        c.ProblemCode = FreightProblemCode;
        storeOrder(3, 450);

        frmOTrans* w = open(PurchaseInvoicePageIndex);
        QVERIFY(w);
        const DocumentPage::Controls& ui = w->documentPage(PurchaseInvoicePageIndex)->ui();
        const DocumentPage::Controls& d = w->documentPage(PurchaseInvoicePageIndex)->ui();
        QVERIFY(!ui.txtFrt->isHidden());
        QCOMPARE(w->ui().tabReconcile->tabCaption(PurchaseInvoicePageIndex), u"P&urch. Invoice"_s);
        QCOMPARE(d.number->text(), u"1"_s);
        keys(u"v7"_s);
        focus(d.party);
        key(Qt::Key_Down);
        QVERIFY(!ui.cmbPOPI->isHidden());
        focus(ui.cmbPOPI);
        QCOMPARE(ui.cmbPOPI->count(), 2);
        key(Qt::Key_Down);
        QCOMPARE(d.terms->text(), u"2/10, n/30"_s);
        QCOMPARE(d.lines->cellText(2, 1), u"Widget                   "_s);
        QCOMPARE(d.lines->cellText(4, 1).toDouble(), 13.5);
        focus(ui.txtFrt);
        keys(u"25"_s);
        focus(d.terms);
        QCOMPARE(ui.txtFrt->text(), u"25.00"_s);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        QCOMPARE(c.PurchaseInvoiceCount(), 1);
        const Document& invoice = c.PurchaseInvoices[1];
        QCOMPARE(invoice.Number, u"V7"_s);
        QCOMPARE(invoice.PONumber, u"PO1"_s);
        QCOMPARE(invoice.Freight, Money::fromUnits(25));
        QCOMPARE(c.InventoryItems[1].OnHand, 3);
        QCOMPARE(c.InventoryItems[1].OnOrder, 0);
        QCOMPARE(balance(u"130"_s), Money::fromCents(1350));
        QCOMPARE(balance(u"520"_s), Money::fromUnits(25));
        QCOMPARE(balance(u"210"_s), Money::fromCents(-3850));
        QStringList entry;
        for (const JournalLine& l : c.JournalLines) {
            if (l.Reference == u"V7"_s)
                entry << u"%1 %2 %3"_s.arg(l.Journal).arg(l.AccountNumber.trimmed(), l.Amount.toString(2));
        }
        QCOMPARE(entry, (QStringList { u"4 130 13.50"_s, u"4 520 25.00"_s, u"4 210 -38.50"_s }));
        frmInvPrt* form = documentForm();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), u"Purchase Invoice"_s);
        QCOMPARE(form->ui().lblDesc[9]->shownText(), u"Freight Charge"_s);
        QCOMPARE(form->ui().lblTotal[0]->shownText(), u"      38.50"_s);
        QVERIFY(ui.cmbPOPI->isHidden());
        QCOMPARE(d.number->text(), u"V8"_s);

        // List, change the quantity, OK: the invoice and its entry are replaced without a question.
        pickFromList(0);
        QTest::mouseClick(d.list, Qt::LeftButton);
        QVERIFY(!d.number->isEnabled());
        QCOMPARE(ui.txtFrt->text().trimmed(), u"25.00"_s);
        QCOMPARE(ui.cmbPOPI->currentText(), u"PO1"_s);
        shoot(w, u"purchase-invoice"_s);
        d.lines->setActiveCell(1, 1);
        focus(d.lines);
        d.lines->setEditMode(true);
        keys(u"2"_s);
        key(Qt::Key_Tab);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        QCOMPARE(c.PurchaseInvoiceCount(), 1);
        QCOMPARE(c.InventoryItems[1].OnHand, 2);
        QCOMPARE(balance(u"210"_s), Money::fromUnits(-34));
        QCOMPARE(c.PurchaseInvoices[1].PONumber, u"PO1"_s);

        // A typed number on file asks; No stores nothing.
        const int lines = c.JournalLineCount();
        focus(d.number);
        keys(u"v7"_s);
        focus(d.party);
        key(Qt::Key_Down);
        keyLine(d.lines, 1, u"1"_s, 2);
        m_services->messages.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"Invoice No. V7 already exists!  Replace it?"_s });
        QCOMPARE(c.JournalLineCount(), lines);
        QCOMPARE(c.InventoryItems[1].OnHand, 2);
        QVERIFY(d.number->hasFocus());
        m_services->messages.shown.clear();

        // Delete: No, then Yes takes the invoice and its entry out.
        m_services->messages.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(d.del, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"Delete Invoice No. V7?"_s });
        QCOMPARE(c.JournalLineCount(), lines);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(d.del, Qt::LeftButton);
        QCOMPARE(c.PurchaseInvoiceCount(), 0);
        QCOMPARE(c.JournalLineCount(), lines - 3);
        QCOMPARE(balance(u"210"_s), Money());
        QCOMPARE(c.InventoryItems[1].OnHand, 0);
        QVERIFY(d.number->hasFocus());
    }

    // An order chosen from the opened "Purch. Ord. #" list, by a click or by
    // Alt+Down, Down and Enter, loads its terms and lines over an empty grid
    // or a line keyed before; the list keeps the choice and stays usable.
    // Opening and closing the list lends the focus to its pop-up and back.
    void anOrderChosenFromTheOpenedListLoads_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<bool>("lineKeyed");
        QTest::newRow("click, empty grid") << true << false;
        QTest::newRow("click, a line keyed") << true << true;
        QTest::newRow("keys, empty grid") << false << false;
        QTest::newRow("keys, a line keyed") << false << true;
    }

    void anOrderChosenFromTheOpenedListLoads()
    {
        QFETCH(bool, byClick);
        QFETCH(bool, lineKeyed);
        storeOrder(5, 1000);
        frmOTrans* w = open(PurchaseInvoicePageIndex);
        QVERIFY(w);
        const DocumentPage::Controls& d = w->documentPage(PurchaseInvoicePageIndex)->ui();
        QComboBox* orders = d.cmbPOPI;
        focus(d.party);
        key(Qt::Key_Down);
        QVERIFY(!orders->isHidden());
        if (lineKeyed) {
            keyLine(d.lines, 1, u"2"_s, 2);
            keyLine(d.lines, 2, u"1"_s, 2);
        }
        if (byClick) {
            QTest::mouseClick(orders, Qt::LeftButton);
        } else {
            focus(orders);
            key(Qt::Key_Down, Qt::AltModifier);
        }
        QTRY_VERIFY(orders->view()->isVisible());
        QCOMPARE(orders->count(), 2);
        if (byClick) {
            corvana::testing::clickListEntry(orders, 1);
        } else {
            key(Qt::Key_Down);
            key(Qt::Key_Return);
        }
        QTRY_VERIFY(!orders->view()->isVisible());
        QCOMPARE(orders->currentText(), u"PO1"_s);
        QVERIFY(orders->isEnabled());
        QCOMPARE(d.terms->text(), u"2/10, n/30"_s);
        QCOMPARE(d.lines->cellText(1, 1), u"5"_s);
        QCOMPARE(d.lines->cellText(2, 1), u"Widget                   "_s);
        QCOMPARE(d.lines->cellText(3, 1).toDouble(), 10.0);
        QCOMPARE(d.lines->cellText(4, 1).toDouble(), 50.0);
        QCOMPARE(d.lines->cellText(5, 1), u"130"_s);
        for (int column = 1; column <= 5; ++column)
            QCOMPARE(d.lines->cellText(column, 2), QString());
        // Left and entered again, the list keeps the choice and stays enabled.
        focus(d.terms);
        focus(orders);
        QCOMPARE(orders->currentText(), u"PO1"_s);
        QVERIFY(orders->isEnabled());
    }

    // A stored line of the second of two items of one description, shown
    // again by List or copied from its order: OK records that item, not the
    // first of its description.
    void aShownLineKeepsItsItem_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("order listed") << int(PurchaseOrderPageIndex);
        QTest::newRow("invoice from the order") << int(PurchaseInvoicePageIndex);
    }

    void aShownLineKeepsItsItem()
    {
        QFETCH(int, page);
        CompanyData& c = company();
        InventoryItem& twin = *c.InventoryItems.append();
        twin.StockNumber = u"C300"_s;
        twin.Description = u"Widget"_s;
        storeOrder(3, 450);
        c.PurchaseOrders[1].Lines[1].Item = u"C300 "_s;
        c.InventoryItems[1].OnOrder = 0;
        c.InventoryItems[3].OnOrder = 3;
        frmOTrans* w = open(page);
        QVERIFY(w);
        const DocumentPage::Controls& d = w->documentPage(page)->ui();
        if (page == PurchaseOrderPageIndex) {
            pickFromList(0);
            QTest::mouseClick(d.list, Qt::LeftButton);
        } else {
            keys(u"v7"_s);
            focus(d.party);
            key(Qt::Key_Down);
            focus(d.cmbPOPI);
            key(Qt::Key_Down);
        }
        QCOMPARE(d.lines->cellText(2, 1).trimmed(), u"Widget"_s);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        const auto& documents = page == PurchaseOrderPageIndex ? c.PurchaseOrders : c.PurchaseInvoices;
        QCOMPARE(documents.count(), 1);
        QCOMPARE(documents[1].Lines[1].Item, u"C300 "_s);
        QCOMPARE(c.InventoryItems[3].OnOrder, page == PurchaseOrderPageIndex ? 3 : 0);
        QCOMPARE(c.InventoryItems[3].OnHand, page == PurchaseOrderPageIndex ? 0 : 3);
        QCOMPARE(c.InventoryItems[1].OnOrder, 0);
        QCOMPARE(c.InventoryItems[1].OnHand, 0);
    }

    // Two items of one description ("Widget", A100 and C300) on the purchase
    // order, the purchase invoice and the sales invoice: two lines, one of
    // each in either order (the second line's list opening on the first
    // line's item), or one line whose item is chosen again as the other,
    // each chosen in the dropped-down list by keys, by typing its first
    // letter or by a click. Each line is priced, recorded, listed and
    // recorded again, received and sold as its own item: stock numbers, On
    // Order, units, Last Cost and Cost of Merchandise Sold as if the two
    // items were told apart by their descriptions.
    void eachLineKeepsItsItemOfTwoOfOneDescription_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("road");
        for (const auto& [page, name] : documentPages) {
            for (const char* lines : { "first, second", "second, first", "chosen again" }) {
                for (const char* road : { "list keys", "letter", "click" })
                    QTest::addRow("%s, %s, %s", name, lines, road)
                        << page << QString::fromLatin1(lines) << QString::fromLatin1(road);
            }
        }
    }

    void eachLineKeepsItsItemOfTwoOfOneDescription()
    {
        QFETCH(int, page);
        QFETCH(QString, lines);
        QFETCH(QString, road);
        CompanyData& c = company();
        addTwinWidget(c);
        const bool sale = page == SalesInvoicePageIndex;
        c.InventoryItems[3].LastCost = Money::fromUnits(12);
        for (const int item : { 1, 3 }) {
            InventoryItem& i = c.InventoryItems[item];
            i.RetailPrice = Money::fromUnits(item == 1 ? 10 : 20);
            i.OpeningUnitCost = Money::fromUnits(item == 1 ? 4 : 7);
            i.OnHand = sale ? 10 : 0;
            i.OnOrder = 10;
        }
        const bool again = lines == u"chosen again"_s;
        const QList<int> items = lines == u"first, second"_s ? QList<int> { 1, 3 }
            : again                                          ? QList<int> { 3 }
                                                             : QList<int> { 3, 1 };
        // Bought at 30.00 (A100) and 50.00 (C300), sold 2 and 3.
        const auto quantity = [sale](int item) { return item == 1 ? (sale ? 2 : 4) : (sale ? 3 : 6); };
        const auto price = [](int item) { return Money::fromUnits(item == 1 ? 30 : 50); };

        frmOTrans* w = open(page);
        QVERIFY(w);
        const DocumentPage::Controls& d = w->documentPage(page)->ui();
        SpreadGrid* grid = d.lines;
        if (page == PurchaseInvoicePageIndex) {
            focus(d.number);
            keys(u"v7"_s);
        }
        focus(d.party);
        key(Qt::Key_Down);
        // The item cell of a row being keyed: its list takes the item as the road chooses it.
        const auto choose = [&](int row, int item, int pricedAs) {
            grid->setActiveCell(2, row);
            focus(grid);
            grid->setEditMode(true);
            auto* list = qobject_cast<QComboBox*>(grid->editorWidget());
            QVERIFY(list);
            if (road == u"letter"_s) {
                // Each W, typed after a pause, goes on to the next entry of a W.
                for (int tries = 0; tries < 4 && list->currentIndex() != item; ++tries) {
                    QTest::qWait(QApplication::keyboardInputInterval() + 50);
                    keys(u"w"_s);
                }
            } else {
                key(Qt::Key_F4);
                QTRY_VERIFY(list->view()->isVisible());
                if (road == u"click"_s) {
                    corvana::testing::clickListEntry(list, item);
                } else {
                    const int from = list->view()->currentIndex().row();
                    for (int step = from; step != item; step += item > from ? 1 : -1)
                        QTest::keyClick(list->view(), item > from ? Qt::Key_Down : Qt::Key_Up);
                    QTest::keyClick(list->view(), Qt::Key_Return);
                }
                QTRY_VERIFY(!list->view()->isVisible());
            }
            QCOMPARE(list->currentIndex(), item);
            key(Qt::Key_Tab);
            QCOMPARE(grid->cellText(2, row).trimmed(), u"Widget"_s);
            // Priced as the item chosen: its retail price, or its last cost
            // (a purchase invoice keeps a price the line has).
            const InventoryItem& chosen = c.InventoryItems[pricedAs];
            QCOMPARE(grid->cellText(3, row), (sale ? chosen.RetailPrice : chosen.LastCost).toString(2));
        };
        for (int row = 1; row <= items.size(); ++row) {
            const int item = items[row - 1];
            grid->setActiveCell(1, row);
            focus(grid);
            grid->setEditMode(true);
            keys(QString::number(quantity(item)));
            choose(row, again ? 1 : item, again ? 1 : item);
            if (again)
                choose(row, item, page == PurchaseInvoicePageIndex ? 1 : item);
            if (!sale) {
                keys(price(item).toPlainString());
                key(Qt::Key_Tab);
            }
        }

        const auto& documents = page == PurchaseOrderPageIndex ? c.PurchaseOrders
            : sale                                             ? c.SalesInvoices
                                                               : c.PurchaseInvoices;
        // The record, the stock and the books after each recording.
        const auto expectRecorded = [&](int kind) {
            QCOMPARE(documents.count(), 1);
            const Document& recorded = documents[1];
            QCOMPARE(recorded.Lines.count(), items.size());
            for (int row = 1; row <= items.size(); ++row) {
                const int item = items[row - 1];
                QCOMPARE(recorded.Lines[row].Item.trimmed(), c.InventoryItems[item].StockNumber.trimmed());
                QCOMPARE(recorded.Lines[row].Quantity, quantity(item));
                QCOMPARE(recorded.Lines[row].Price, sale ? c.InventoryItems[item].RetailPrice : price(item));
            }
            for (const int item : { 1, 3 }) {
                const InventoryItem& i = c.InventoryItems[item];
                const int moved = items.contains(item) ? quantity(item) : 0;
                const char* stock = item == 1 ? "A100" : "C300";
                QVERIFY2(i.OnOrder
                        == 10
                            + (kind == DocPurchaseOrder          ? moved
                                    : kind == DocPurchaseInvoice ? -moved
                                                                 : 0),
                    stock);
                QVERIFY2(i.OnHand
                        == (kind == DocSalesInvoice        ? 10 - moved
                                : kind == DocPurchaseOrder ? 0
                                                           : moved),
                    stock);
                const Money last
                    = kind == DocPurchaseInvoice && moved ? price(item) : Money::fromCents(item == 1 ? 450 : 1200);
                QVERIFY2(i.LastCost == last, stock);
            }
        };
        const int kind = page == PurchaseOrderPageIndex ? DocPurchaseOrder
            : sale                                      ? DocSalesInvoice
                                                        : DocPurchaseInvoice;
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        expectRecorded(kind);
        // Listed and recorded again unchanged.
        pickFromList(0);
        QTest::mouseClick(d.list, Qt::LeftButton);
        QCOMPARE(grid->cellText(2, 1).trimmed(), u"Widget"_s);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        expectRecorded(kind);

        if (page == PurchaseOrderPageIndex) {
            // Received by an invoice copied from the order.
            w->ui().tabReconcile->setActiveTab(PurchaseInvoicePageIndex);
            QApplication::processEvents();
            const DocumentPage::Controls& invoice = w->documentPage(PurchaseInvoicePageIndex)->ui();
            focus(invoice.number);
            keys(u"v7"_s);
            focus(invoice.party);
            key(Qt::Key_Down);
            focus(invoice.cmbPOPI);
            key(Qt::Key_Down);
            QTest::mouseClick(invoice.ok, Qt::LeftButton);
            QCOMPARE(messages(), QStringList());
            QCOMPARE(c.PurchaseInvoiceCount(), 1);
            for (int row = 1; row <= items.size(); ++row)
                QCOMPARE(c.PurchaseInvoices[1].Lines[row].Item, c.PurchaseOrders[1].Lines[row].Item);
            QCOMPARE(c.PurchaseOrderCount(), 1);
            for (const int item : { 1, 3 }) {
                const InventoryItem& i = c.InventoryItems[item];
                const int moved = items.contains(item) ? quantity(item) : 0;
                QCOMPARE(i.OnOrder, 10);
                QCOMPARE(i.OnHand, moved);
                QCOMPARE(i.LastCost, moved ? price(item) : Money::fromCents(item == 1 ? 450 : 1200));
            }
        }
        // Cost of Merchandise Sold: the sale's two items at their opening
        // costs; a later sale of five C300 at the cost it was bought for.
        if (!sale) {
            Document five;
            five.Number = u"900"_s;
            five.Date = u"03/31/08"_s;
            five.Customer = u"Baker Co"_s;
            DocumentLine& line = *five.Lines.append();
            line.Quantity = 5;
            line.Item = u"C300"_s;
            line.Price = Money::fromUnits(80);
            line.AccountNumber = u"401"_s;
            DocumentPlan plan = planSalesInvoice(c, five, RecordingContext());
            QVERIFY2(plan.ready(), qPrintable(plan.Message));
            applyDocumentPlan(c, run(), plan);
            QCOMPARE(c.InventoryItems[3].OnHand, 1);
        }
        const Money sold = sale ? Money::fromUnits(again ? 21 : 29) : Money::fromUnits(250);
        QCOMPARE(balance(u"510"_s), sold);
        QCOMPARE(balance(u"130"_s),
            sale ? -sold : price(3).times(6) + (items.contains(1) ? price(1).times(4) : Money()) - sold);
    }

    // A line's item total follows its quantity and its price on every road:
    // the item chosen again (another item of the description, the price put
    // in as the cell is left straight for the next row, by Down and by a
    // click), the item chosen for a quantity with no price, a zero price
    // completed at OK (shown by a refused OK), a quantity and a price typed.
    // The screen, the stored document and the printed form agree with the
    // lines. A purchase invoice keeps the price its line has.
    void aLineTotalFollowsItsQuantityAndItsPrice_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("road");
        // Quantity, price and item total of lines 1 and 2, in units.
        QTest::addColumn<QList<int>>("lines");
        const QString again = u"item chosen again"_s;
        const QString chosen = u"item chosen, no price"_s;
        const QString atOk = u"price completed at OK"_s;
        const QString typed = u"quantity and price typed"_s;
        const auto row = [](int page, const QString& road, const QList<int>& lines) {
            QTest::addRow("%s, %s", documentPages[std::size_t(page - PurchaseOrderPageIndex)].second, qPrintable(road))
                << page << road << lines;
        };
        // Keyed 4 A100 @ 30 and 6 C300 @ 50 (a sale at the retail prices), then chosen as the other Widget.
        row(PurchaseOrderPageIndex, again, { 4, 33, 132, 6, 27, 162 });
        row(PurchaseInvoicePageIndex, again, { 4, 30, 120, 6, 50, 300 });
        row(SalesInvoicePageIndex, again, { 4, 60, 240, 6, 36, 216 });
        for (const int page : { int(PurchaseOrderPageIndex), int(PurchaseInvoicePageIndex) }) {
            row(page, chosen, { 4, 27, 108, 6, 33, 198 });
            row(page, atOk, { 4, 27, 108, 6, 33, 198 });
        }
        row(SalesInvoicePageIndex, chosen, { 4, 36, 144, 6, 60, 360 });
        row(SalesInvoicePageIndex, atOk, { 4, 36, 144, 6, 60, 360 });
        // 4 @ 30 and 6 @ 50 keyed, then 5 typed over the 4 and 51 over the 50.
        for (const auto& [page, name] : documentPages)
            row(page, typed, { 5, 30, 150, 6, 51, 306 });
    }

    void aLineTotalFollowsItsQuantityAndItsPrice()
    {
        QFETCH(int, page);
        QFETCH(QString, road);
        QFETCH(QList<int>, lines);
        CompanyData& c = company();
        addTwinWidget(c);
        // A100 (last cost 27.00, retail 36.00) and C300 (33.00, 60.00).
        for (const int item : { 1, 3 }) {
            InventoryItem& i = c.InventoryItems[item];
            i.LastCost = Money::fromUnits(item == 1 ? 27 : 33);
            i.RetailPrice = Money::fromUnits(item == 1 ? 36 : 60);
            i.OpeningUnitCost = Money::fromUnits(item == 1 ? 4 : 7);
            i.OnHand = 20;
        }
        const bool sale = page == SalesInvoicePageIndex;
        const bool keyedPrices = road == u"item chosen again"_s || road == u"quantity and price typed"_s;

        frmOTrans* w = open(page);
        QVERIFY(w);
        const DocumentPage::Controls& d = w->documentPage(page)->ui();
        SpreadGrid* grid = d.lines;
        // The item list of the cell being edited, the item taken from it by keys.
        const auto pick = [grid](int item) {
            corvana::testing::chooseListEntryByKeys(qobject_cast<QComboBox*>(grid->editorWidget()), item);
        };
        const auto startCell = [grid](int column, int row) {
            grid->setActiveCell(column, row);
            focus(grid);
            grid->setEditMode(true);
        };
        const auto clickCell = [grid](int column, int row) {
            QTest::mouseClick(grid->cellArea(), Qt::LeftButton, {}, grid->cellRect(column, row).center());
            QApplication::processEvents();
        };
        // Line 1's item, Down to line 2's, its item, a click on line 3: each
        // item cell left straight for the next row.
        const auto chooseDown = [&](int first, int second) {
            startCell(2, 1);
            pick(first);
            key(Qt::Key_Down);
            QCOMPARE(grid->activeRow(), 2);
            pick(second);
            clickCell(1, 3);
            QCOMPARE(grid->activeRow(), 3);
        };
        // Quantity, the item, Tab through the price (typed over when given) to the account.
        const auto keyLine = [&](int row, const QString& quantity, int item, const QString& price) {
            startCell(1, row);
            keys(quantity);
            key(Qt::Key_Tab);
            pick(item);
            key(Qt::Key_Tab);
            QCOMPARE(grid->activeColumn(), 3);
            if (!price.isEmpty())
                keys(price);
            key(Qt::Key_Tab);
            QCOMPARE(grid->activeColumn(), 5);
        };

        if (road == u"item chosen, no price"_s) {
            for (const int row : { 1, 2 }) {
                startCell(1, row);
                keys(row == 1 ? u"4"_s : u"6"_s);
            }
            chooseDown(1, 3);
        } else {
            keyLine(1, u"4"_s, 1, keyedPrices ? u"30"_s : QString());
            keyLine(2, u"6"_s, 3, keyedPrices ? u"50"_s : u"0"_s);
            if (road == u"item chosen again"_s) {
                chooseDown(3, 1);
            } else if (road == u"quantity and price typed"_s) {
                startCell(1, 1);
                keys(u"5"_s);
                key(Qt::Key_Down);
                startCell(3, 2);
                keys(u"51"_s);
                clickCell(1, 3);
            }
        }
        // A price completed at OK shows after a refused OK (no party chosen yet).
        if (road == u"price completed at OK"_s) {
            QTest::mouseClick(d.ok, Qt::LeftButton);
            QCOMPARE(messages(),
                QStringList { sale ? u"A customer must be selected from the list."_s
                                   : u"A vendor must be selected from the list."_s });
            m_services->messages.shown.clear();
        }

        Money total;
        for (const int row : { 1, 2 }) {
            const qsizetype at = (row - 1) * 3;
            const auto line = u"line %1"_s.arg(row);
            QVERIFY2(grid->cellText(1, row) == QString::number(lines[at]), qPrintable(line));
            QVERIFY2(MoneyFromText(grid->cellText(3, row)) == Money::fromUnits(lines[at + 1]), qPrintable(line));
            QVERIFY2(MoneyFromText(grid->cellText(4, row)) == Money::fromUnits(lines[at + 2]), qPrintable(line));
            QVERIFY2(!grid->cellText(5, row).trimmed().isEmpty(), qPrintable(line));
            total += Money::fromUnits(lines[at + 2]);
        }

        focus(d.party);
        key(Qt::Key_Down);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList());
        const auto& documents = page == PurchaseOrderPageIndex ? c.PurchaseOrders
            : sale                                             ? c.SalesInvoices
                                                               : c.PurchaseInvoices;
        QCOMPARE(documents.count(), 1);
        const Document& stored = documents[1];
        QCOMPARE(stored.Lines.count(), 2);
        for (const int row : { 1, 2 }) {
            const qsizetype at = (row - 1) * 3;
            QCOMPARE(stored.Lines[row].Quantity, lines[at]);
            QCOMPARE(stored.Lines[row].Price, Money::fromUnits(lines[at + 1]));
        }
        // The books: what the customer owes or the vendor is owed.
        if (sale)
            QCOMPARE(balance(u"120"_s), total);
        else if (page == PurchaseInvoicePageIndex)
            QCOMPARE(balance(u"210"_s), -total);

        frmInvPrt* form = documentForm();
        QVERIFY(form);
        for (const int row : { 1, 2 }) {
            const Money extension = Money::fromUnits(lines[(row - 1) * 3 + 2]);
            QCOMPARE(form->ui().lblExtend[std::size_t(row - 1)]->shownText(), FormatMoney(extension, 11));
        }
        QCOMPARE(form->ui().lblTotal[0]->shownText(), FormatMoney(total, 11));
        if (sale)
            QCOMPARE(form->ui().lblTotal[2]->shownText(), FormatMoney(total, 11));
    }

    // Enter on a picture button that has the keys presses that button, not
    // the page's OK: List over a half-keyed order asks about it (and No keeps
    // it, nothing recorded); List over an empty page lists the documents;
    // "..." drops down the date's calendar on every page, nothing said.
    void enterPressesThePictureButtonThatHasTheKeys_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<bool>("keyed");
        QTest::newRow("order, List, half-keyed") << int(PurchaseOrderPageIndex) << false << true;
        QTest::newRow("order, List, empty") << int(PurchaseOrderPageIndex) << false << false;
        QTest::newRow("order, calendar, half-keyed") << int(PurchaseOrderPageIndex) << true << true;
        QTest::newRow("purchase invoice, calendar") << int(PurchaseInvoicePageIndex) << true << false;
        QTest::newRow("sales invoice, calendar") << int(SalesInvoicePageIndex) << true << false;
    }
    void enterPressesThePictureButtonThatHasTheKeys()
    {
        QFETCH(int, page);
        QFETCH(bool, calendar);
        QFETCH(bool, keyed);
        frmOTrans* w = open(page);
        QVERIFY(w);
        const DocumentPage::Controls& d = w->documentPage(page)->ui();
        if (keyed) {
            focus(d.party);
            key(Qt::Key_Down);
            keyLine(d.lines, 1, u"5"_s, 1);
            QCOMPARE(d.lines->cellText(2, 1).trimmed(), u"Widget"_s);
        }
        QToolButton* button = calendar ? d.calendar : d.list;
        focus(button);
        QVERIFY(button->hasFocus());
        QString listed;
        if (!calendar && !keyed) {
            whenModal([&listed](QWidget* modal) {
                listed = modal->objectName();
                static_cast<QDialog*>(modal)->reject();
            });
        }
        if (!calendar && keyed)
            m_services->messages.answers.enqueue(MsgAnswer::No);
        QTest::keyClick(button, Qt::Key_Return);
        QApplication::processEvents();

        const QString question = u"The document being keyed has not been recorded.  Close anyway?"_s;
        QCOMPARE(messages(), !calendar && keyed ? QStringList { question } : QStringList());
        QCOMPARE(company().PurchaseOrderCount() + company().PurchaseInvoiceCount() + company().SalesInvoiceCount(), 0);
        QVERIFY(!documentForm() || !documentForm()->isVisible());
        if (calendar) {
            QWidget* popup = QApplication::activePopupWidget();
            QVERIFY(popup);
            QTest::keyClick(popup, Qt::Key_Escape);
            QApplication::processEvents();
        } else if (!keyed) {
            QCOMPARE(listed, u"frmPOlist"_s);
        }
        if (keyed) {
            // The order stands as keyed.
            QCOMPARE(d.party->currentIndex(), 0);
            QCOMPARE(d.lines->cellText(2, 1).trimmed(), u"Widget"_s);
        }
    }

    void rulesCommonToTheDocumentPages()
    {
        frmOTrans* w = open(PurchaseOrderPageIndex);
        QVERIFY(w);
        for (int page : { PurchaseOrderPageIndex, PurchaseInvoicePageIndex, SalesInvoicePageIndex }) {
            const corvana::testing::CaseTrace traced(QString::number(page));
            const QByteArray name = QByteArray::number(page);
            w->ui().tabReconcile->setActiveTab(page);
            QApplication::processEvents();
            const DocumentPage::Controls& d = w->documentPage(page)->ui();
            w->documentPage(page)->resetPage();
            // The item total cannot be typed into; quantities are whole numbers of 16 bits.
            QVERIFY2(d.lines->isCellLocked(4, 3), name);
            QCOMPARE(d.lines->cellType(1, 3), CellType::Integer);
            QCOMPARE(d.terms->maxLength(), 15);
            // A box taking the focus selects its whole text; the number box leaves in upper case.
            focus(d.party);
            d.number->setText(u"ab1"_s);
            focus(d.number);
            QCOMPARE(d.number->selectedText(), u"ab1"_s);
            d.terms->setText(u"net 30"_s);
            focus(d.terms);
            QCOMPARE(d.terms->selectedText(), u"net 30"_s);
            QCOMPARE(d.number->text(), u"AB1"_s);
            // The calendar button drops down the date cell's calendar.
            QTest::mouseClick(d.calendar, Qt::LeftButton);
            QApplication::processEvents();
            QVERIFY2(QApplication::activePopupWidget(), name);
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QApplication::processEvents();
        }
    }

    void voucherCaptions()
    {
        company().Setup.AccountingSystemCode = VoucherMonthYear;
        frmOTrans* w = open(PurchaseInvoicePageIndex);
        QVERIFY(w);
        QCOMPARE(w->ui().tabReconcile->tabCaption(PurchaseInvoicePageIndex), u"Voucher"_s);
        QCOMPARE(w->documentPage(PurchaseInvoicePageIndex)->ui().lblPi->text(), u"Voucher #:"_s);
        const DocumentPage::Controls& d = w->documentPage(PurchaseInvoicePageIndex)->ui();
        keys(u"0"_s);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(messages(), QStringList { u"A valid invoice number is required."_s });
        QVERIFY(d.number->hasFocus());
        // An invoice recorded under a voucher system shows as a voucher on the form.
        keys(u"9"_s);
        focus(d.party);
        key(Qt::Key_Down);
        keyLine(d.lines, 1, u"1"_s, 2);
        QCOMPARE(d.lines->cellText(5, 1), u"501"_s);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(company().PurchaseInvoiceCount(), 1);
        QCOMPARE(documentForm()->windowTitle(), u"Voucher"_s);
    }
};

QTEST_MAIN(TestPurchasePagesWindow)
#include "test_purchase_pages_window.moc"
