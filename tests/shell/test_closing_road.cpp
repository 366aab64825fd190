// What one window records never drops what another holds. A vendor or
// customer renamed in Account Maintenance stays chosen on the document pages
// and in the journal's rows being keyed, under its new name, and posts to its
// ledger; one deleted meanwhile is refused at Post. An invoice on file is
// listed under its party's new name and recorded again in its place. While a command closes
// the windows no window's activation runs, so each is asked about its work as
// the student left it, and the window a question keeps runs its activation
// once as the command stops; a page asked on the way records or puts back
// what agrees with what was posted on it. A window behind another comes in
// front before it asks.
#include "data/BankRecLists.h"
#include "data/DataFile.h"
#include "documents/DocumentPage.h"
#include "documents/DocumentRecording.h"
#include "documents/PurchaseDocumentRules.h"
#include "documents/frmOTrans.h"
#include "journal/frmPOlist.h"
#include "maintenance/MaintenancePage.h"
#include "maintenance/MaintenanceRows.h"
#include "maintenance/frmAcctMaint.h"
#include "payroll/BankReconciliationPage.h"
#include "payroll/PayrollPage.h"
#include "platform/GridFocus.h"
#include "platform/NumericEdit.h"
#include "tests/journal_entry/JournalWindowTesting.h"
#include "tests/shell/StoredRecords.h"
#include "tests/support/ReportTesting.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

const QString VendorQuestion = u"Vendor Name modified.  Save change?"_s;
const QString DocumentQuestion = u"The document being keyed has not been recorded.  Close anyway?"_s;
const QString CloseUnposted = u"The entry being keyed has not been posted.  Close anyway?"_s;
const QString PostChanges = u"Journal entry has been modified.  Post changes?"_s;
const QString PartyRequired = u"This transaction requires a vendor/customer."_s;
const QString BankQuestion = u"Bank reconciliation data has been changed.  Record changes?"_s;
const QString SaveFirst = u"Save current file first?"_s;

} // namespace

class TestClosingRoad : public JournalWindowFixture
{
    Q_OBJECT

    QMdiArea* workArea() const { return m_form->findChild<QMdiArea*>(); }
    QMdiSubWindow* frame(const QString& name) const { return m_form->registry().frameOf(name); }
    QString activeWindow() const
    {
        QMdiSubWindow* f = workArea()->activeSubWindow();
        return f && f->widget() ? f->widget()->objectName() : u"none"_s;
    }

    // Harbor Light Outfitters' month of March: vendors Northwind Supply,
    // Pacific Goods and Summit Office Co.; customers Bayview Cafe, Cole's
    // Market and Dunes Resort.
    bool openHarbor()
    {
        closeMainForm();
        installFakes();
        m_state = companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"));
        m_state->run.AppTitle = u"Corvana"_s;
        makeMainForm();
        m_form->resize(1200, 860);
        return showMainForm() && dismissSplash();
    }

    // A click on the window's frame: it becomes the active window.
    void clickFrame(const QString& name)
    {
        workArea()->setActiveSubWindow(frame(name));
        QApplication::processEvents();
    }

    frmOTrans* openOtherActivities(int page)
    {
        company().OtherActivitiesTab = page;
        m_form->openByCommand(windows::frmOTrans);
        QApplication::processEvents();
        auto* w = qobject_cast<frmOTrans*>(m_form->registry().find(windows::frmOTrans));
        return w && w->ui().tabReconcile->activeTab() == page ? w : nullptr;
    }

    // The party chosen by its first word, as the student types it in the
    // list (a blank would drop the list down).
    static void chooseParty(DocumentPage* page, const QString& name)
    {
        QComboBox* list = page->ui().party;
        list->setFocus();
        QTest::keyClicks(list, name.section(u' ', 0, 0));
        QApplication::processEvents();
    }
    static QString chosenParty(DocumentPage* page)
    {
        const QComboBox* list = page->ui().party;
        return list->currentIndex() >= 0 ? list->currentText().trimmed() : QString();
    }
    // A party chosen and terms typed: a document being keyed.
    DocumentPage* documentKeyed(frmOTrans* w, int page, const QString& party)
    {
        DocumentPage* d = w->documentPage(page);
        if (!d)
            return nullptr;
        chooseParty(d, party);
        d->ui().terms->setFocus();
        type(u"Net 30"_s);
        return chosenParty(d) == party && d->documentBeingKeyed() ? d : nullptr;
    }

    frmAcctMaint* openMaintenance(int tab)
    {
        company().MaintenanceTab = tab;
        m_form->setControlEnabled(controls::MainForm::itmAccounts, true);
        m_form->action(controls::MainForm::itmAccounts)->trigger();
        QApplication::processEvents();
        auto* w = qobject_cast<frmAcctMaint*>(m_form->registry().find(windows::frmAcctMaint));
        return w && w->ui().tabAccounts->activeTab() == tab ? w : nullptr;
    }
    static int rowNamed(SpreadGrid* g, const QString& name)
    {
        for (int r = 1; r <= g->maxRows(); ++r) {
            if (g->cellText(1, r).trimmed() == name)
                return r;
        }
        return 0;
    }
    // The party's name typed over in Account Maintenance (no Enter).
    frmAcctMaint* nameTypedOver(int tab, const QString& name, const QString& typed)
    {
        frmAcctMaint* w = openMaintenance(tab);
        if (!w)
            return nullptr;
        SpreadGrid* g = w->page(tab)->ui().grid;
        const int row = rowNamed(g, name);
        if (row == 0)
            return nullptr;
        g->setFocus();
        g->setActiveCell(1, row);
        g->setEditMode(true);
        QApplication::processEvents();
        if (auto* editor = qobject_cast<QLineEdit*>(g->editorWidget()))
            editor->selectAll();
        type(typed);
        return w;
    }
    // Renamed and recorded by the record button, by OK on the name's
    // question as the cursor leaves the row, or the party deleted.
    void renameOrDelete(int tab, const QString& name, const QString& road, const QString& renamed)
    {
        if (road == u"delete"_s) {
            frmAcctMaint* w = openMaintenance(tab);
            QVERIFY(w);
            SpreadGrid* g = w->page(tab)->ui().grid;
            const int row = rowNamed(g, name);
            QVERIFY(row > 0);
            g->setFocus();
            g->setActiveCell(1, row);
            m_services->messages.answers.enqueue(MsgAnswer::Ok); // Delete ...?
            QTest::mouseClick(w->page(tab)->ui().cmdDelete, Qt::LeftButton);
        } else {
            frmAcctMaint* w = nameTypedOver(tab, name, renamed);
            QVERIFY(w);
            if (road == u"change"_s) {
                QTest::mouseClick(w->page(tab)->ui().cmdOk, Qt::LeftButton);
            } else {
                m_services->messages.answers.enqueue(MsgAnswer::Ok); // ... Save change?
                key(Qt::Key_Down);
            }
        }
        QApplication::processEvents();
        const bool vendors = tab == TabVendors;
        const int found = vendors ? FindVendor(company(), renamed) : FindCustomer(company(), renamed);
        QCOMPARE(found > 0, road != u"delete"_s);
        QCOMPARE(vendors ? FindVendor(company(), name) : FindCustomer(company(), name), -1);
    }

    // The new entry's row on a special journal: 100 in its first column and
    // the party, left by Tab or with the cell's edit still open.
    frmTrans* journalRowKeyed(int journal, const QString& party, bool tab)
    {
        frmTrans* w = openJournal();
        if (!w)
            return nullptr;
        showPage(w, journal);
        const JournalLayout& L = w->layout();
        const int row = run().FindGridRows + 1;
        keyCell(w, 1, row, u"03/31/24"_s);
        key(Qt::Key_Tab);
        type(u"K9"_s);
        keyCell(w, L.specialColumn(1), row, u"100"_s);
        keyCell(w, L.partyColumn(), row, party);
        if (tab)
            key(Qt::Key_Tab);
        return w;
    }

private slots:
    void init() { QVERIFY(openHarbor()); }
    void cleanup()
    {
        m_services->messages.whenShown = nullptr;
        closeMainForm();
    }

    // A document being keyed on each page, its party renamed (to a name
    // that sorts elsewhere) by either road, or deleted; a click back on
    // Other Activities: the party stays chosen under its new name, and the
    // document is still the one being keyed; a party deleted leaves none.
    void aRenamedPartyStaysChosen_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("renamed");
        for (const char* road : { "change", "save change", "delete" }) {
            QTest::addRow("purchase order, %s", road) << int(PurchaseOrderPageIndex) << QString::fromLatin1(road)
                                                      << u"Summit Office Co."_s << u"Acme Summit"_s;
            QTest::addRow("purchase invoice, %s", road) << int(PurchaseInvoicePageIndex) << QString::fromLatin1(road)
                                                        << u"Summit Office Co."_s << u"Acme Summit"_s;
            QTest::addRow("sales invoice, %s", road)
                << int(SalesInvoicePageIndex) << QString::fromLatin1(road) << u"Dunes Resort"_s << u"Zephyr Resort"_s;
        }
    }
    void aRenamedPartyStaysChosen()
    {
        QFETCH(int, page);
        QFETCH(QString, road);
        QFETCH(QString, party);
        QFETCH(QString, renamed);
        frmOTrans* w = openOtherActivities(page);
        QVERIFY(w);
        DocumentPage* d = documentKeyed(w, page, party);
        QVERIFY(d);
        renameOrDelete(page == SalesInvoicePageIndex ? TabCustomers : TabVendors, party, road, renamed);
        clickFrame(windows::frmOTrans);

        QCOMPARE(activeWindow(), QString(windows::frmOTrans));
        if (road == u"delete"_s) {
            QCOMPARE(d->ui().party->currentIndex(), -1);
            return;
        }
        QCOMPARE(chosenParty(d), renamed);
        QVERIFY(d->documentBeingKeyed());
        QCOMPARE(d->ui().terms->text(), u"Net 30"_s);
    }

    // A party added on Account Maintenance's new-entry row by the record button.
    void addParty(int tab, const QString& name)
    {
        frmAcctMaint* w = openMaintenance(tab);
        QVERIFY(w);
        SpreadGrid* g = w->page(tab)->ui().grid;
        QCOMPARE(g->activeRow(), (tab == TabVendors ? company().VendorCount() : company().CustomerCount()) + 1);
        type(name);
        QTest::mouseClick(w->page(tab)->ui().cmdOk, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(tab == TabVendors ? FindVendor(company(), name) > 0 : FindCustomer(company(), name) > 0);
    }

    // An invoice on file (a purchase invoice received against an order), its
    // party renamed by the record button (the stored invoice keeps the name
    // it was recorded with), and maybe the old name given to a new party:
    // List shows it under the party its entry names, and OK records it again
    // in its place: one entry, its receivable or payable line naming the
    // party on file, its order kept, every balance as before.
    void aListedInvoiceShowsItsRenamedParty_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("renamed");
        QTest::addColumn<bool>("reused");
        for (const bool reused : { false, true }) {
            const char* road = reused ? ", the old name given to a new party" : "";
            QTest::addRow("sales invoice%s", road)
                << int(SalesInvoicePageIndex) << u"Dunes Resort"_s << u"Zephyr Resort"_s << reused;
            QTest::addRow("purchase invoice%s", road)
                << int(PurchaseInvoicePageIndex) << u"Summit Office Co."_s << u"Acme Summit"_s << reused;
        }
    }
    void aListedInvoiceShowsItsRenamedParty()
    {
        QFETCH(int, page);
        QFETCH(QString, party);
        QFETCH(QString, renamed);
        QFETCH(bool, reused);
        CompanyData& c = company();
        const bool sales = page == SalesInvoicePageIndex;
        Document invoice;
        invoice.Number = u"X9"_s;
        invoice.Date = u"03/30/24"_s;
        (sales ? invoice.Customer : invoice.Vendor) = party;
        if (!sales) {
            Document order = invoice;
            order.Number = u"PO5"_s;
            c.PurchaseOrders.append(order);
            invoice.PONumber = u"PO5"_s;
        }
        DocumentLine& line = *invoice.Lines.append();
        line.Quantity = 2;
        line.Item = u"Lantern"_s;
        line.Price = Money::fromUnits(35);
        line.AccountNumber = sales ? u"4110"_s : u"5110"_s;
        const DocumentPlan plan = sales
            ? planSalesInvoice(c, invoice, RecordingContext())
            : planPurchaseInvoice(c, invoice, { { Money::fromUnits(70), u"5110"_s } }, RecordingContext());
        QVERIFY(plan.ready());
        applyDocumentPlan(c, run(), plan);
        const auto balances = [&c] {
            QStringList out;
            for (const Account& a : c.Accounts)
                out << a.Number.trimmed() + u' ' + a.Balance.toString(2);
            for (const Customer& p : c.Customers)
                out << p.Name.trimmed() + u' ' + p.Balance.toString(2);
            for (const Vendor& p : c.Vendors)
                out << p.Name.trimmed() + u' ' + p.Balance.toString(2);
            out.sort();
            return out;
        };
        QStringList before = balances().replaceInStrings(party + u' ', renamed + u' ');
        before.sort();
        const int lines = c.JournalLineCount();

        renameOrDelete(sales ? TabCustomers : TabVendors, party, u"change"_s, renamed);
        if (reused) {
            addParty(sales ? TabCustomers : TabVendors, party);
            before << party + u" 0.00"_s;
            before.sort();
        }
        frmOTrans* w = openOtherActivities(page);
        QVERIFY(w);
        DocumentPage* d = w->documentPage(page);
        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmPOlist*>(modal);
            QVERIFY(dialog);
            dialog->ui().lstPO->setCurrentRow(0);
            QTest::mouseClick(dialog->ui().cmdPOlstOK, Qt::LeftButton);
        });
        QTest::mouseClick(d->ui().list, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(d->ui().number->text(), u"X9"_s);
        QCOMPARE(chosenParty(d), renamed);

        m_services->messages.shown.clear();
        QTest::mouseClick(d->ui().ok, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), QStringList());
        QCOMPARE(c.JournalLineCount(), lines);
        QStringList named;
        for (const JournalLine& l : c.JournalLines) {
            if (l.Reference.trimmed() == u"X9"_s && !l.Name.isBlank())
                named << l.Name.trimmed();
        }
        QCOMPARE(named, QStringList { renamed });
        QCOMPARE(balances(), before);
        if (!sales)
            QCOMPARE(c.PurchaseInvoices[c.PurchaseInvoiceCount()].PONumber, u"PO5"_s);
    }

    // An order recorded for a vendor, the vendor renamed: the purchase
    // invoice with the vendor chosen offers the order, whose lines come in
    // and whose units leave On Order as the invoice is recorded with it.
    void anOrderIsReceivedAfterItsVendorsRename()
    {
        CompanyData& c = company();
        InventoryItem& item = *c.InventoryItems.append();
        item.StockNumber = u"A100"_s;
        item.Description = u"Lantern"_s;
        item.LastCost = Money::fromUnits(20);
        Document order;
        order.Number = u"2"_s;
        order.Date = u"03/20/24"_s;
        order.Vendor = decltype(Vendor::Name)(u"Summit Office Co."_s).str();
        DocumentLine& line = *order.Lines.append();
        line.Quantity = 3;
        line.Item = u"A100"_s;
        line.Price = Money::fromUnits(20);
        line.AccountNumber = u"5110"_s;
        QVERIFY(storePurchaseOrder(c, run(), order));
        QCOMPARE(c.InventoryItems[1].OnOrder, 3);
        renameOrDelete(TabVendors, u"Summit Office Co."_s, u"change"_s, u"Summit Supply Ltd"_s);
        const int invoices = c.PurchaseInvoiceCount();

        frmOTrans* w = openOtherActivities(PurchaseInvoicePageIndex);
        QVERIFY(w);
        DocumentPage* d = w->documentPage(PurchaseInvoicePageIndex);
        d->ui().number->setFocus();
        type(u"77"_s);
        chooseParty(d, u"Summit Supply Ltd"_s);
        QCOMPARE(chosenParty(d), u"Summit Supply Ltd"_s);
        QComboBox* orders = d->ui().cmbPOPI;
        QVERIFY(orders->isVisible());
        orders->setFocus();
        QApplication::processEvents();
        QCOMPARE(orders->findText(u"2"_s), 1);
        orders->setCurrentIndex(1);
        emit orders->activated(1);
        QApplication::processEvents();
        QCOMPARE(d->ui().lines->cellText(2, 1).trimmed(), u"Lantern"_s);
        m_services->messages.shown.clear();
        QTest::mouseClick(d->ui().ok, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), QStringList());
        QCOMPARE(c.PurchaseInvoiceCount(), invoices + 1);
        QCOMPARE(c.PurchaseInvoices[c.PurchaseInvoiceCount()].PONumber, u"2"_s);
        QCOMPARE(c.InventoryItems[1].OnOrder, 0);
        QCOMPARE(c.InventoryItems[1].OnHand, 3);
    }

    // A document line keyed with an item chosen from its list (the cell's
    // list still open, or left by Tab), the item renamed in Account
    // Maintenance and a click back on Other Activities: the line names the
    // item as it is now, and OK records it with the item's stock number,
    // its units on hand or on order. Of two items of one description the
    // line keeps the one it chose.
    void aDocumentLineFollowsItsItem_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("party");
        const std::array<std::pair<int, QString>, 3> pages { { { SalesInvoicePageIndex, u"Bayview Cafe"_s },
            { PurchaseOrderPageIndex, u"Summit Office Co."_s },
            { PurchaseInvoicePageIndex, u"Summit Office Co."_s } } };
        for (const auto& [page, party] : pages) {
            const char* name = page == SalesInvoicePageIndex ? "sales invoice"
                : page == PurchaseOrderPageIndex             ? "purchase order"
                                                             : "purchase invoice";
            for (const char* road : { "list open", "tab", "second twin", "first twin again" })
                QTest::addRow("%s, %s", name, road) << page << QString::fromLatin1(road) << party;
        }
    }
    void aDocumentLineFollowsItsItem()
    {
        QFETCH(int, page);
        QFETCH(QString, road);
        QFETCH(QString, party);
        // Two tents: the second chosen, or the first chosen and its cell
        // entered and left again.
        const bool twins = road.contains(u"twin"_s);
        const bool first = road == u"first twin again"_s;
        CompanyData& c = company();
        const QList<std::pair<QString, QString>> stock { { u"A100"_s, u"Lantern"_s }, { u"B200"_s, u"Tent"_s },
            { u"C300"_s, u"Tent"_s } };
        int retail = 20;
        for (const auto& [number, description] : stock.mid(0, twins ? 3 : 2)) {
            InventoryItem& item = *c.InventoryItems.append();
            item.StockNumber = number;
            item.Description = description;
            item.Unit = u"EA"_s;
            item.ReorderPoint = 5;
            item.RetailPrice = Money::fromUnits(retail);
            retail += 20;
            item.LastCost = Money::fromUnits(20);
            item.OnHand = 50;
            item.OnOrder = 5;
        }
        frmOTrans* w = openOtherActivities(page);
        QVERIFY(w);
        DocumentPage* d = documentKeyed(w, page, party);
        QVERIFY(d);
        SpreadGrid* lines = d->ui().lines;
        focusGridCell(lines, 1, 1, true);
        type(u"2"_s);
        key(Qt::Key_Tab);
        if (!qobject_cast<QAbstractItemView*>(QApplication::focusWidget()))
            key(Qt::Key_F4);
        const int chosen = twins && !first ? 3 : 2;
        for (int down = 0; down < chosen; ++down)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        if (road == u"list open"_s) {
            QCOMPARE(lines->typedEdit().text.trimmed(), u"Tent"_s);
        } else {
            key(Qt::Key_Tab);
            if (first) {
                key(Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(lines->activeColumn(), 2);
                key(Qt::Key_Tab);
            }
            QCOMPARE(lines->cellText(2, 1).trimmed(), u"Tent"_s);
        }

        if (!twins) {
            frmAcctMaint* m = openMaintenance(TabInventory);
            QVERIFY(m);
            SpreadGrid* items = m->page(TabInventory)->ui().grid;
            items->setFocus();
            items->setActiveCell(2, 2);
            items->setEditMode(true);
            QApplication::processEvents();
            if (auto* editor = qobject_cast<QLineEdit*>(items->editorWidget()))
                editor->selectAll();
            type(u"Dome Tent"_s);
            QTest::mouseClick(m->page(TabInventory)->ui().cmdOk, Qt::LeftButton);
            QApplication::processEvents();
            QVERIFY2(c.InventoryItems[2].Description.trimmed() == u"Dome Tent"_s,
                qPrintable(m_services->messages.texts().join(u'\n')));
            clickFrame(windows::frmOTrans);
            QCOMPARE(lines->cellText(2, 1).trimmed(), u"Dome Tent"_s);
        }
        m_services->messages.shown.clear();
        QTest::mouseClick(d->ui().ok, Qt::LeftButton);
        QApplication::processEvents();
        const auto& documents = page == SalesInvoicePageIndex ? c.SalesInvoices
            : page == PurchaseOrderPageIndex                  ? c.PurchaseOrders
                                                              : c.PurchaseInvoices;
        QVERIFY2(documents.count() > 0, qPrintable(m_services->messages.texts().join(u'\n')));
        const int count = documents.count();
        const auto expectRecorded = [&] {
            const Document& recorded = documents[documents.count()];
            QCOMPARE(recorded.Lines.count(), 1);
            QCOMPARE(recorded.Lines[1].Item.trimmed(), stock[chosen - 1].first);
            // A sale is priced at the item it chose.
            if (page == SalesInvoicePageIndex)
                QCOMPARE(recorded.Lines[1].Price, c.InventoryItems[chosen].RetailPrice);
            for (int item = 1; item <= c.InventoryItemCount(); ++item) {
                const int moved = item == chosen ? 2 : 0;
                const InventoryItem& i = c.InventoryItems[item];
                // Bought: on hand and off order; ordered: on order; sold: off hand.
                const int bought = page == PurchaseInvoicePageIndex ? moved : 0;
                QCOMPARE(i.OnHand, 50 + bought - (page == SalesInvoicePageIndex ? moved : 0));
                QCOMPARE(i.OnOrder, 5 - bought + (page == PurchaseOrderPageIndex ? moved : 0));
            }
        };
        expectRecorded();
        if (!twins)
            return;
        // Listed and recorded again unchanged: the line keeps its stored item.
        whenModal([count](QWidget* modal) {
            auto* dialog = qobject_cast<frmPOlist*>(modal);
            QVERIFY(dialog);
            dialog->ui().lstPO->setCurrentRow(count - 1);
            QTest::mouseClick(dialog->ui().cmdPOlstOK, Qt::LeftButton);
        });
        QTest::mouseClick(d->ui().list, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(lines->cellText(2, 1).trimmed(), u"Tent"_s);
        m_services->messages.shown.clear();
        QTest::mouseClick(d->ui().ok, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), QStringList());
        QCOMPARE(documents.count(), count);
        expectRecorded();
    }

    // A row keyed on a special journal with its party (the cell's edit still
    // open, or left by Tab), the party renamed by its record button, a click
    // back on the journal: the row names the party as it is now, and Post
    // (nothing asked) carries the amount to that party's ledger.
    void aKeyedRowFollowsARename_data()
    {
        QTest::addColumn<int>("journal");
        QTest::addColumn<bool>("tab");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("renamed");
        QTest::newRow("sales, edit open") << int(SalesIndex) << false << u"Bayview Cafe"_s << u"Zephyr Cafe"_s;
        QTest::newRow("purchases, tab") << int(PurchasesIndex) << true << u"Pacific Goods"_s
                                        << u"Pacific Goods Three"_s;
    }
    void aKeyedRowFollowsARename()
    {
        QFETCH(int, journal);
        QFETCH(bool, tab);
        QFETCH(QString, party);
        QFETCH(QString, renamed);
        const bool sales = journal == SalesIndex;
        CompanyData& c = company();
        const Money before
            = sales ? c.Customers[FindCustomer(c, party)].Balance : c.Vendors[FindVendor(c, party)].Balance;
        frmTrans* w = journalRowKeyed(journal, party, tab);
        QVERIFY(w);
        const JournalLayout& L = w->layout();
        const int row = run().FindGridRows + 1;
        renameOrDelete(sales ? TabCustomers : TabVendors, party, u"change"_s, renamed);
        clickFrame(windows::frmTrans);

        SpreadGrid* g = grid(w);
        QCOMPARE(g->cellText(L.partyColumn(), row).trimmed(), renamed);
        m_services->messages.shown.clear();
        QTest::mouseClick(w->ui().pages[journal].cmdPost, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY2(m_services->messages.shown.isEmpty(), qPrintable(m_services->messages.texts().join(u'\n')));
        const int entry = GetNextEntryNumber(c) - 1;
        QStringList names;
        for (const JournalLine& line : c.JournalLines) {
            if (line.EntryNumber == entry && !line.Name.isBlank())
                names << line.Name.trimmed();
        }
        QCOMPARE(names, QStringList { renamed });
        const Money after
            = sales ? c.Customers[FindCustomer(c, renamed)].Balance : c.Vendors[FindVendor(c, renamed)].Balance;
        QCOMPARE(after - before, Money::fromUnits(sales ? 100 : -100));
    }

    // A customer deleted while a row naming it is keyed: Post refuses the
    // name as it refuses a missing one, and the row stays as typed.
    void aPartyDeletedMeanwhileIsRefusedAtPost()
    {
        CompanyData& c = company();
        frmTrans* w = journalRowKeyed(SalesIndex, u"Dunes Resort"_s, true);
        QVERIFY(w);
        const JournalLayout& L = w->layout();
        const int row = run().FindGridRows + 1;
        renameOrDelete(TabCustomers, u"Dunes Resort"_s, u"delete"_s, QString());
        clickFrame(windows::frmTrans);
        const int lines = c.JournalLineCount();
        m_services->messages.shown.clear();
        QTest::mouseClick(w->ui().pages[SalesIndex].cmdPost, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), QStringList { PartyRequired });
        QCOMPARE(c.JournalLineCount(), lines);
        SpreadGrid* g = grid(w);
        QCOMPARE(g->cellText(L.partyColumn(), row).trimmed(), u"Dunes Resort"_s);
        QCOMPARE(g->cellText(L.specialColumn(1), row), u"100.00"_s);
        QCOMPARE(g->activeColumn(), L.partyColumn());
    }

    // A purchase order keyed (Summit Office Co., Net 30), the vendor's name
    // typed over in Account Maintenance (no Enter); the command: OK to the
    // vendor's question records the rename, and Other Activities is asked
    // with the vendor as the student chose it (its activation, which follows
    // the rename, has not run as Account Maintenance closed). No keeps it,
    // the command stops, and the window's activation then runs once: the
    // order names the vendor under its new name.
    void aCommandStopsWithWhatEachWindowHeld_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("close all") << u"close all"_s;
        QTest::newRow("exit") << u"exit"_s;
        QTest::newRow("main window's close") << u"main close"_s;
    }
    void aCommandStopsWithWhatEachWindowHeld()
    {
        QFETCH(QString, road);
        frmOTrans* w = openOtherActivities(PurchaseOrderPageIndex);
        QVERIFY(w);
        DocumentPage* d = documentKeyed(w, PurchaseOrderPageIndex, u"Summit Office Co."_s);
        QVERIFY(d);
        QVERIFY(nameTypedOver(TabVendors, u"Summit Office Co."_s, u"Summit Supply"_s));

        QStringList seen;
        m_services->messages.whenShown = [&](const fakes::ShownMessage& shown) {
            seen << shown.text + u" | "_s + activeWindow() + u" | "_s + chosenParty(d);
        };
        m_services->messages.answers.enqueue(MsgAnswer::Ok); // the vendor's name
        m_services->messages.answers.enqueue(MsgAnswer::No); // close anyway
        if (road == u"close all"_s)
            m_form->action(controls::MainForm::itmCloseAllWindows)->trigger();
        else if (road == u"exit"_s)
            m_form->fileExit();
        else
            m_form->close();
        QApplication::processEvents();

        QCOMPARE(seen.size(), 2);
        QVERIFY2(seen[0].startsWith(VendorQuestion + u" | "_s + windows::frmAcctMaint), qPrintable(seen[0]));
        QCOMPARE(seen[1], DocumentQuestion + u" | "_s + windows::frmOTrans + u" | Summit Office Co."_s);
        QVERIFY(m_form->isVisible());
        QCOMPARE(m_form->registry().find(windows::frmOTrans), w);
        QCOMPARE(activeWindow(), QString(windows::frmOTrans));
        QVERIFY(FindVendor(company(), u"Summit Supply"_s) > 0);
        // The activation the road held, once the command has stopped.
        QCOMPARE(chosenParty(d), u"Summit Supply"_s);
        QVERIFY(d->documentBeingKeyed());
    }

    // A stored paycheck's number typed over in Other Activities, then its
    // employee's salary or name typed over in Account Maintenance; Close All
    // Windows: Yes records the employee, and Other Activities is still asked
    // about the paycheck as keyed (nothing refilled it on the way), and Yes
    // records that too (its untaxed row asked about as OK asks), for the
    // employee under the name now on file.
    void aRecordedEmployeeChangeLeavesThePaycheckToBeAsked_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::newRow("salary") << 9 << u"2500"_s;
        QTest::newRow("name") << 2 << u"Ann Baker"_s;
    }
    void aRecordedEmployeeChangeLeavesThePaycheckToBeAsked()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        CompanyData& c = company();
        makeCompany(c, run(), CompanyKind::Service);
        addStoredPaycheck(c);
        c.Employees[1].SocialSecurityNumber = u"123-45-6789"_s;
        c.Employees[1].AccountNumber = u"5100"_s;
        run().DataChanged = 0;
        frmOTrans* w = openOtherActivities(PayrollPageIndex);
        QVERIFY(w);
        SpreadGrid* payroll = w->page<PayrollPage>(PayrollPageIndex)->ui().grdPayTrans;
        focusGridCell(payroll, 3, 1, true);
        type(u"1009"_s);
        key(Qt::Key_Tab);
        frmAcctMaint* m = openMaintenance(TabEmployees);
        QVERIFY(m);
        SpreadGrid* employees = m->page(TabEmployees)->ui().grid;
        employees->setFocus();
        employees->setActiveCell(column, 1);
        employees->setEditMode(true);
        QApplication::processEvents();
        if (auto* editor = qobject_cast<QLineEdit*>(employees->editorWidget()))
            editor->selectAll();
        type(typed);

        QStringList seen;
        m_services->messages.whenShown = [&](const fakes::ShownMessage& shown) {
            seen << shown.text + u" | "_s + activeWindow() + u" | "_s + payroll->cellText(3, 1);
        };
        for (int answer = 0; answer < 3; ++answer)
            m_services->messages.answers.enqueue(MsgAnswer::Yes);
        m_form->action(controls::MainForm::itmCloseAllWindows)->trigger();
        QApplication::processEvents();

        const QString asked = u"Record changes? | "_s;
        QCOMPARE(seen,
            (QStringList { asked + windows::frmAcctMaint + u" | 1009"_s, asked + windows::frmOTrans + u" | 1009"_s,
                u"Taxes were not calculated.  Continue anyway? | "_s + windows::frmOTrans + u" | 1009"_s }));
        if (column == 9)
            QCOMPARE(c.Employees[1].Salary, Money::fromUnits(2500));
        else
            QCOMPARE(c.Employees[1].Name.trimmed(), typed);
        QCOMPARE(c.PayrollTransactionCount(), 1);
        QCOMPARE(c.PayrollTransactions[1].CheckNumber.trimmed(), u"1009"_s);
        QCOMPARE(c.PayrollTransactions[1].EmployeeNumber.trimmed(), u"1"_s);
        QVERIFY(!m_form->registry().isLoaded(windows::frmOTrans));
    }

    // Cash Payments: C107's 800.00 typed over with 850 (no Tab); Other
    // Activities opened over the journal on its bank page: 500 typed in Bank
    // Balance and C107 moved to the outstanding checks, or nothing done
    // there. A command closes the windows: Yes posts the journal's change,
    // and the bank page is asked after it (Exit and Close ask it first, then
    // stop at Cancel on saving). What the page records or puts back agrees
    // with the journal: the page shown again and the saved file list C107 at
    // 850.00, outstanding where Yes recorded it, before the posting or after
    // it (the corrected entry keeps its check where the student put it), and
    // among the journal checks after No or when nothing was done on the page.
    void aPageAskedAfterAPostingOnTheRoadFollowsIt_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("bank");
        for (const char* road : { "close all", "customize", "exit", "close" }) {
            for (const char* answer : { "yes", "no" })
                QTest::addRow("%s, %s", road, answer) << QString::fromLatin1(road) << QString::fromLatin1(answer);
        }
        QTest::newRow("close all, nothing done on the bank page") << u"close all"_s << u"nothing done"_s;
    }
    void aPageAskedAfterAPostingOnTheRoadFollowsIt()
    {
        QFETCH(QString, road);
        QFETCH(QString, bank);
        const bool worked = bank != u"nothing done"_s;
        const QString old107 = makeCheckLine(u"C107"_s, u"Maria Lopez, Drawing"_s, Money::fromUnits(800));
        const QString new107 = makeCheckLine(u"C107"_s, u"Maria Lopez, Drawing"_s, Money::fromUnits(850));
        frmTrans* journal = openJournal();
        QVERIFY(journal);
        showPage(journal, CashPaymentsIndex);
        const int row = rowOfReference(grid(journal), u"C107"_s);
        QVERIFY(row > 0);
        keyCell(journal, 4, row, u"850"_s);
        frmOTrans* other = openOtherActivities(BankPageIndex);
        QVERIFY(other);
        const BankReconciliationPage::Controls* ui = &other->page<BankReconciliationPage>(BankPageIndex)->ui();
        QStringList payments = listLines(ui->lstPayments);
        QVERIFY(payments.contains(old107));
        QVERIFY(listLines(ui->lstOutstanding).isEmpty());
        if (worked) {
            ui->txtAmount[BrBankBalance]->setFocus();
            type(u"500"_s);
            ui->lstPayments->setCurrentRow(static_cast<int>(payments.indexOf(old107)));
            QTest::mouseClick(ui->cmdSelect, Qt::LeftButton);
            QCOMPARE(listLines(ui->lstOutstanding), QStringList { old107 });
        }

        QStringList seen;
        QString c107AtQuestion;
        m_services->messages.whenShown = [&](const fakes::ShownMessage& shown) {
            seen << shown.text;
            if (shown.text == PostChanges) {
                m_services->messages.answers.enqueue(MsgAnswer::Yes);
            } else if (shown.text == BankQuestion) {
                c107AtQuestion = listLines(ui->lstOutstanding).join(u'|');
                m_services->messages.answers.enqueue(bank == u"yes"_s ? MsgAnswer::Yes : MsgAnswer::No);
            } else if (shown.text == SaveFirst) {
                m_services->messages.answers.enqueue(MsgAnswer::Cancel);
            }
        };
        if (road == u"close all"_s) {
            m_form->action(controls::MainForm::itmCloseAllWindows)->trigger();
        } else if (road == u"customize"_s) {
            QAction* customize = m_form->action(controls::MainForm::itmSystemSetup);
            customize->setEnabled(true);
            customize->trigger();
        } else if (road == u"exit"_s) {
            m_form->fileExit();
        } else {
            m_form->fileClose();
        }
        QApplication::processEvents();
        const bool postedFirst = road == u"close all"_s || road == u"customize"_s;
        QStringList asked { PostChanges };
        if (worked)
            asked.insert(postedFirst ? 1 : 0, BankQuestion);
        if (!postedFirst)
            asked << SaveFirst;
        QCOMPARE(seen, asked);
        // The question stands over the lists its answer records or puts back.
        if (worked)
            QCOMPARE(c107AtQuestion, postedFirst ? new107 : old107);
        QVERIFY(!m_form->registry().isLoaded(windows::frmTrans));
        QVERIFY(!m_form->registry().isLoaded(windows::frmOTrans));
        QCOMPARE(balance(u"1110"_s).toString(2), u"8681.20"_s);

        payments.replace(payments.indexOf(old107), new107);
        QStringList outstanding;
        if (bank == u"yes"_s)
            outstanding.append(payments.takeAt(payments.indexOf(new107)));
        // The saved file, opened again.
        ParseOptions options;
        options.fileName = u"harbor.qz4"_s;
        ParsedCompany saved = parseCompanyFile(writeDataFileBytes(company(), run(), 0, u"student"_s), options);
        QVERIFY(saved.company);
        RunState reading;
        const BankRecLists filed = FillBankRecLists(*saved.company, reading, BankRecRefresh);
        QCOMPARE(filed.Payments, payments);
        QCOMPARE(filed.Outstanding, outstanding);
        // The page shown again.
        m_services->messages.whenShown = nullptr;
        other = openOtherActivities(BankPageIndex);
        QVERIFY(other);
        ui = &other->page<BankReconciliationPage>(BankPageIndex)->ui();
        QCOMPARE(listLines(ui->lstPayments), payments);
        QCOMPARE(listLines(ui->lstOutstanding), outstanding);
        QCOMPARE(ui->txtAmount[BrCheckbookBalance]->valueText(), u"8681.20"_s);
        if (bank == u"yes"_s) {
            const Money adjusted = Money::fromUnits(outstanding.isEmpty() ? 500 : -350);
            QCOMPARE(ui->lblBank[10]->text(), FormatMoney(adjusted, AdjustedBalanceWidth));
        }
    }

    // The road on Harbor Light: C106 selected into the outstanding
    // checks, recorded with OK (the page closed) or left unrecorded on the
    // page (open behind the journal); in Cash Payments C106's 310.00 typed
    // over with 320, or its reference with C116, and posted, or the entry
    // deleted. The page shown again, or brought in front: C106 stays
    // outstanding at 320.00; a changed reference or a deleted entry takes it
    // off, and C116 is a journal check.
    void aCorrectedCheckStaysWhereTheStudentPutIt_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("change");
        for (const bool open : { false, true }) {
            for (const char* change : { "amount", "reference", "deleted" })
                QTest::addRow("%s, %s", open ? "page open" : "page closed", change)
                    << open << QString::fromLatin1(change);
        }
    }
    void aCorrectedCheckStaysWhereTheStudentPutIt()
    {
        QFETCH(bool, open);
        QFETCH(QString, change);
        const auto startingWith = [](const QStringList& lines, const QString& reference) {
            return lines.filter(QRegularExpression(u"^"_s + reference + u"\\b"_s));
        };
        frmOTrans* other = openOtherActivities(BankPageIndex);
        QVERIFY(other);
        const BankReconciliationPage::Controls* ui = &other->page<BankReconciliationPage>(BankPageIndex)->ui();
        const QStringList before = listLines(ui->lstPayments);
        const QStringList c106 = startingWith(before, u"C106"_s);
        QCOMPARE(c106.size(), 1);
        QVERIFY(c106.first().endsWith(u"  310.00"_s));
        ui->lstPayments->setCurrentRow(static_cast<int>(before.indexOf(c106.first())));
        QTest::mouseClick(ui->cmdSelect, Qt::LeftButton);
        QCOMPARE(listLines(ui->lstOutstanding), c106);
        if (!open)
            QTest::mouseClick(ui->cmdOk, Qt::LeftButton);

        frmTrans* journal = openJournal();
        QVERIFY(journal);
        showPage(journal, CashPaymentsIndex);
        const int row = rowOfReference(grid(journal), u"C106"_s);
        QVERIFY(row > 0);
        const frmTrans::Page& page = journal->ui().pages[CashPaymentsIndex];
        m_services->messages.whenShown
            = [&](const fakes::ShownMessage&) { m_services->messages.answers.enqueue(MsgAnswer::Yes); };
        if (change == u"deleted"_s) {
            clickCell(journal, 3, row);
            QTest::mouseClick(page.cmdDelete, Qt::LeftButton);
        } else {
            keyCell(journal, change == u"amount"_s ? 4 : 2, row, change == u"amount"_s ? u"320"_s : u"C116"_s);
            QTest::mouseClick(page.cmdPost, Qt::LeftButton);
        }
        QApplication::processEvents();
        m_services->messages.whenShown = nullptr;
        const QString cash = change == u"amount"_s ? u"8721.20"_s
            : change == u"deleted"_s               ? u"9041.20"_s
                                                   : u"8731.20"_s;
        QCOMPARE(balance(u"1110"_s).toString(2), cash);

        if (open) {
            clickFrame(windows::frmOTrans);
            QCOMPARE(other->page<BankReconciliationPage>(BankPageIndex)->ui().lstOutstanding, ui->lstOutstanding);
        } else {
            other = openOtherActivities(BankPageIndex);
            QVERIFY(other);
            ui = &other->page<BankReconciliationPage>(BankPageIndex)->ui();
        }
        const QStringList outstanding = listLines(ui->lstOutstanding);
        const QStringList payments = listLines(ui->lstPayments);
        QVERIFY(startingWith(payments, u"C106"_s).isEmpty());
        if (change == u"amount"_s) {
            QCOMPARE(outstanding.size(), 1);
            QCOMPARE(outstanding.first(), c106.first().chopped(8) + u"  320.00"_s);
        } else {
            QCOMPARE(outstanding, QStringList());
        }
        QCOMPARE(startingWith(payments, u"C116"_s).size(), change == u"reference"_s ? 1 : 0);
        QCOMPARE(payments.size(), before.size() - (change == u"reference"_s ? 0 : 1));
    }

    // The journal with work typed in it and Other Activities opened over it
    // (its Other button) on the bank page: a click on the Sales Invoice tab,
    // or the Customize button, which close the journal first, bring the
    // journal in front before it asks. Asked from Other Activities' tab, No
    // gives the keys back there; Customize stops in the journal.
    void aWindowBehindAnotherComesInFrontToAsk_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("road");
        for (const char* work : { "new entry", "changed entry" }) {
            for (const char* road : { "tab", "customize" })
                QTest::addRow("%s, %s", work, road) << QString::fromLatin1(work) << QString::fromLatin1(road);
        }
    }
    void aWindowBehindAnotherComesInFrontToAsk()
    {
        QFETCH(QString, work);
        QFETCH(QString, road);
        const bool newEntry = work == u"new entry"_s;
        frmTrans* w = openJournal();
        QVERIFY(w);
        showPage(w, GeneralIndex);
        SpreadGrid* g = grid(w);
        int row = 0;
        if (newEntry) {
            row = w->vars().PostedRowCount + 1;
            keyCell(w, 4, row, u"40"_s);
        } else {
            row = rowOfReference(g, u"DM7"_s);
            QVERIFY(row > 0);
            keyCell(w, 4, row, u"350"_s);
            key(Qt::Key_Tab);
            keyCell(w, 5, row + 1, u"350"_s);
        }
        frmOTrans* other = openOtherActivities(BankPageIndex);
        QVERIFY(other);
        QCOMPARE(activeWindow(), QString(windows::frmOTrans));

        QStringList seen;
        m_services->messages.whenShown
            = [&](const fakes::ShownMessage& shown) { seen << shown.text + u" | "_s + activeWindow(); };
        m_services->messages.answers.enqueue(MsgAnswer::No);
        if (road == u"tab"_s) {
            QTabBar* bar = other->ui().tabReconcile->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(SalesInvoicePageIndex).center());
        } else {
            QAction* customize = m_form->action(controls::MainForm::itmSystemSetup);
            customize->setEnabled(true);
            customize->trigger();
        }
        QApplication::processEvents();

        QCOMPARE(seen, QStringList { (newEntry ? CloseUnposted : PostChanges) + u" | "_s + windows::frmTrans });
        if (!newEntry) {
            // No drops the change: the journal goes and the command goes on.
            QVERIFY(!m_form->registry().isLoaded(windows::frmTrans));
            return;
        }
        QCOMPARE(m_form->registry().find(windows::frmTrans), w);
        QVERIFY(!m_form->registry().isLoaded(windows::frmSysSetup));
        if (road == u"tab"_s) {
            QCOMPARE(activeWindow(), QString(windows::frmOTrans));
            QCOMPARE(other->ui().tabReconcile->activeTab(), int(BankPageIndex));
        } else {
            QCOMPARE(activeWindow(), QString(windows::frmTrans));
            QVERIFY(g->isEditing());
        }
    }
};

QTEST_MAIN(TestClosingRoad)
#include "test_closing_road.moc"
