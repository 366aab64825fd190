// Nothing keyed is dropped without a question: the journal's own change of
// page, the invoice pages that close the journal (their tab, OK and Delete),
// a document being keyed in Other Activities left by another tab, Close,
// Escape, the close box, the main window's commands and the page's List, and
// the journal purge. Each path with Yes, with No and with nothing keyed.
#include "core/Names.h"
#include "documents/DocumentPage.h"
#include "documents/DocumentRecording.h"
#include "documents/frmOTrans.h"
#include "journal/frmPOlist.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "tests/journal_entry/JournalWindowTesting.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

namespace ctl = controls::MainForm;

const QString JournalQuestion = u"The entry being keyed has not been posted.  Close anyway?"_s;
const QString DocumentQuestion = u"The document being keyed has not been recorded.  Close anyway?"_s;

// Answers as the test table writes them: Y and N, in the order asked.
QList<MsgAnswer> answersOf(const QString& script)
{
    QList<MsgAnswer> out;
    for (const QChar c : script)
        out.append(c == u'Y' ? MsgAnswer::Yes : MsgAnswer::No);
    return out;
}

} // namespace

class TestKeyedWorkQuestions : public JournalWindowFixture
{
    Q_OBJECT

    frmOTrans* otherActivities() const { return qobject_cast<frmOTrans*>(m_form->registry().find(windows::frmOTrans)); }
    frmTrans* journal() const { return qobject_cast<frmTrans*>(m_form->registry().find(windows::frmTrans)); }
    DocumentPage* documentPage(int page) const { return otherActivities()->documentPage(page); }

    // A click on a tab of a strip, as the student gives it.
    static void clickTab(TabStrip* strip, int page)
    {
        QTabBar* bar = strip->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        QApplication::processEvents();
    }

    void openOtherActivities()
    {
        m_form->openByCommand(windows::frmOTrans);
        QApplication::processEvents();
        QVERIFY(otherActivities());
    }

    // A sales invoice on file, recorded as the page records it.
    void recordInvoice(const QString& number)
    {
        Document d;
        d.Number = number;
        d.Date = u"05/20/08"_s;
        d.Customer = decltype(Customer::Name)(u"Carla Diaz"_s).str();
        d.Terms = u"n/30"_s;
        DocumentLine& line = *d.Lines.append();
        line.Quantity = 2;
        line.Item = u"A100"_s;
        line.Price = Money::fromCents(1000);
        line.AccountNumber = u"4100"_s;
        const DocumentPlan plan = planSalesInvoice(company(), d, RecordingContext {});
        QVERIFY(plan.ready());
        applyDocumentPlan(company(), run(), plan);
    }

    void storeOrder(const QString& number)
    {
        Document& order = *company().PurchaseOrders.append();
        order.Number = number;
        order.Date = u"05/10/08"_s;
        order.Vendor = decltype(Vendor::Name)(u"Ace Supply"_s).str();
        order.Terms = u"n/30"_s;
        DocumentLine& line = *order.Lines.append();
        line.Quantity = 4;
        line.Item = u"A100"_s;
        line.Price = Money::fromCents(600);
        line.AccountNumber = u"5100"_s;
    }

    void storePurchaseInvoice(const QString& number)
    {
        Document& invoice = *company().PurchaseInvoices.append();
        invoice.Number = number;
        invoice.Date = u"05/12/08"_s;
        invoice.Vendor = decltype(Vendor::Name)(u"Ace Supply"_s).str();
        invoice.Terms = u"n/30"_s;
        DocumentLine& line = *invoice.Lines.append();
        line.Quantity = 4;
        line.Item = u"A100"_s;
        line.Price = Money::fromCents(600);
        line.AccountNumber = u"5100"_s;
    }

    // A line keyed into the journal's new entry and not posted.
    int keyJournalLine()
    {
        m_form->openByCommand(windows::frmTrans);
        QApplication::processEvents();
        frmTrans* w = journal();
        if (!w)
            return 0;
        const int row = w->vars().PostedRowCount + 1;
        keyCell(w, 3, row, u"1110"_s);
        key(Qt::Key_Tab);
        type(u"50"_s);
        key(Qt::Key_Tab);
        return row;
    }
    bool journalLineKept(int row) const
    {
        frmTrans* w = journal();
        return w && w->ui().grdSpecial->cellText(3, row).trimmed().startsWith(u"1110"_s)
            && w->ui().grdSpecial->cellText(4, row).trimmed() == u"50.00"_s;
    }

    // A quantity keyed on the first line of the purchase-order page.
    void keyOrderLine()
    {
        SpreadGrid* lines = documentPage(PurchaseOrderPageIndex)->ui().lines;
        lines->setActiveCell(1, 1);
        lines->setFocus();
        lines->setEditMode(true);
        QApplication::processEvents();
        type(u"3"_s);
        key(Qt::Key_Tab);
    }
    void listOrder()
    {
        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmPOlist*>(modal);
            QVERIFY(dialog);
            dialog->ui().lstPO->setCurrentRow(0);
            QTest::mouseClick(dialog->ui().cmdPOlstOK, Qt::LeftButton);
        });
        QTest::mouseClick(documentPage(PurchaseOrderPageIndex)->ui().list, Qt::LeftButton);
        QApplication::processEvents();
    }

    void trigger(const QString& item)
    {
        QAction* command = m_form->action(item);
        QVERIFY(command);
        command->setEnabled(true);
        command->trigger();
        QApplication::processEvents();
    }

private slots:
    void init()
    {
        openMainForm();
        makeCompany(company(), run(), CompanyKind::Merchandising);
        company().Setup.FeatureInventory = 1;
        InventoryItem& item = *company().InventoryItems.append();
        item.StockNumber = u"A100"_s;
        item.Description = u"Widget"_s;
        item.RetailPrice = Money::fromCents(1000);
        item.OnHand = 20;
        item.LastCost = Money::fromCents(600);
        m_form->resize(1200, 900);
        QApplication::processEvents();
    }
    void cleanup() { closeMainForm(); }

    void keyedWorkIsNotDroppedWithoutAQuestion_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("keyed"); // journal, order, both, listed, none
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("goes");
        const QStringList j { JournalQuestion };
        const QStringList d { DocumentQuestion };
        const QStringList none;
        const QString deleteS5 = u"Delete Invoice No. S5?"_s;
        const QString purge = u"Purge journal entries?"_s;
        const QStringList purged { u"Retain check transactions for bank reconciliation?"_s,
            u"All journal entries have been purged."_s };

        QTest::newRow("journal's tab, Yes") << u"journal tab"_s << u"journal"_s << u"Y"_s << j << true;
        QTest::newRow("journal's tab, No") << u"journal tab"_s << u"journal"_s << u"N"_s << j << false;
        QTest::newRow("journal's tab, nothing keyed") << u"journal tab"_s << u"none"_s << QString() << none << true;
        // A changed posted entry: the question of Close; Yes posts it, No lets it go, the page changes.
        const QStringList post { u"Journal entry has been modified.  Post changes?"_s };
        QTest::newRow("journal's tab, changed entry, Yes") << u"journal tab"_s << u"posted"_s << u"Y"_s << post << true;
        QTest::newRow("journal's tab, changed entry, No") << u"journal tab"_s << u"posted"_s << u"N"_s << post << true;
        QTest::newRow("journal's tab letter, No") << u"journal letter"_s << u"journal"_s << u"N"_s << j << false;
        QTest::newRow("journal's arrows, No") << u"journal arrow"_s << u"journal"_s << u"N"_s << j << false;

        QTest::newRow("Sales Invoice tab, Yes") << u"invoice tab"_s << u"journal"_s << u"Y"_s << j << true;
        QTest::newRow("Sales Invoice tab, No") << u"invoice tab"_s << u"journal"_s << u"N"_s << j << false;
        QTest::newRow("Sales Invoice tab, nothing keyed") << u"invoice tab"_s << u"none"_s << QString() << none << true;
        QTest::newRow("Sales Invoice OK, Yes") << u"invoice ok"_s << u"journal"_s << u"Y"_s << j << true;
        QTest::newRow("Sales Invoice OK, No") << u"invoice ok"_s << u"journal"_s << u"N"_s << j << false;
        QTest::newRow("Sales Invoice OK, nothing keyed") << u"invoice ok"_s << u"none"_s << QString() << none << true;
        QTest::newRow("Sales Invoice Delete, Yes")
            << u"invoice delete"_s << u"journal"_s << u"YY"_s << QStringList { JournalQuestion, deleteS5 } << true;
        QTest::newRow("Sales Invoice Delete, No") << u"invoice delete"_s << u"journal"_s << u"N"_s << j << false;
        QTest::newRow("Sales Invoice Delete, nothing keyed")
            << u"invoice delete"_s << u"none"_s << u"Y"_s << QStringList { deleteS5 } << true;

        for (const QString& path :
            { u"order tab"_s, u"Close"_s, u"Escape"_s, u"close box"_s, u"Close All Windows"_s, u"Customize"_s }) {
            QTest::addRow("order by %s, Yes", qPrintable(path)) << path << u"order"_s << u"Y"_s << d << true;
            QTest::addRow("order by %s, No", qPrintable(path)) << path << u"order"_s << u"N"_s << d << false;
            QTest::addRow("order by %s, nothing keyed", qPrintable(path))
                << path << u"none"_s << QString() << none << true;
        }
        QTest::newRow("order listed, tab") << u"order tab"_s << u"listed"_s << QString() << none << true;
        QTest::newRow("order listed, Close") << u"Close"_s << u"listed"_s << QString() << none << true;

        // The page's question first, then the journal's: No to either keeps everything.
        QTest::newRow("order and journal, Sales Invoice tab, Yes and Yes")
            << u"invoice tab"_s << u"both"_s << u"YY"_s << QStringList { DocumentQuestion, JournalQuestion } << true;
        QTest::newRow("order and journal, Sales Invoice tab, Yes and No")
            << u"invoice tab"_s << u"both"_s << u"YN"_s << QStringList { DocumentQuestion, JournalQuestion } << false;
        QTest::newRow("order and journal, Sales Invoice tab, No")
            << u"invoice tab"_s << u"both"_s << u"N"_s << d << false;

        // The purge's own question first, then the windows' as they close (the
        // journal before Other Activities), then the checks': a No to the
        // purge leaves every window as it was, a window's No purges nothing.
        QTest::newRow("purge, Yes") << u"purge"_s << u"journal"_s << u"YYY"_s << QStringList { purge } + j + purged
                                    << true;
        QTest::newRow("purge, the journal's No")
            << u"purge"_s << u"journal"_s << u"YN"_s << QStringList { purge } + j << false;
        QTest::newRow("purge, No to the purge")
            << u"purge"_s << u"journal"_s << u"N"_s << QStringList { purge } << false;
        QTest::newRow("purge, order and journal, Yes")
            << u"purge"_s << u"both"_s << u"YYYY"_s << QStringList { purge, JournalQuestion, DocumentQuestion } + purged
            << true;
        QTest::newRow("purge, order and journal, the order's No")
            << u"purge"_s << u"both"_s << u"YYN"_s << QStringList { purge, JournalQuestion, DocumentQuestion } << false;
        QTest::newRow("purge, order and journal, No to the purge")
            << u"purge"_s << u"both"_s << u"N"_s << QStringList { purge } << false;
        QTest::newRow("purge, order, the order's No")
            << u"purge"_s << u"order"_s << u"YN"_s << QStringList { purge, DocumentQuestion } << false;
        // The invoice purge closes Other Activities as the student would: No keeps the order and purges nothing.
        const QString purgeInvoices = u"Purge invoice and purchase order transactions?"_s;
        QTest::newRow("invoice purge, Yes")
            << u"invoice purge"_s << u"order"_s << u"YY"_s
            << QStringList { purgeInvoices, DocumentQuestion, u"All invoices and purchase orders have been purged."_s }
            << true;
        QTest::newRow("invoice purge, No")
            << u"invoice purge"_s << u"order"_s << u"YN"_s << QStringList { purgeInvoices, DocumentQuestion } << false;
        QTest::newRow("purge, nothing keyed")
            << u"purge"_s << u"none"_s << u"YY"_s << QStringList { purge } + purged << true;
    }

    void keyedWorkIsNotDroppedWithoutAQuestion()
    {
        QFETCH(QString, path);
        QFETCH(QString, keyed);
        QFETCH(QString, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, goes);
        const bool journalPath = path.startsWith(u"journal"_s);
        const bool invoicePage = path == u"invoice ok"_s || path == u"invoice delete"_s;
        const bool keysJournal = keyed == u"journal"_s || keyed == u"both"_s;
        const bool keysOrder = keyed == u"order"_s || keyed == u"both"_s;
        recordInvoice(u"S5"_s);
        storeOrder(u"PO7"_s);
        const int invoices = company().SalesInvoiceCount();
        const int journalLines = company().JournalLineCount();
        company().OtherActivitiesTab = invoicePage ? SalesInvoicePageIndex : PurchaseOrderPageIndex;

        // Other Activities first (the invoice page would close the journal as it opens).
        DocumentPage* page = nullptr;
        if (!journalPath && (path != u"purge"_s || keysOrder)) {
            openOtherActivities();
            page = documentPage(invoicePage ? SalesInvoicePageIndex : PurchaseOrderPageIndex);
            QVERIFY(page);
            if (keysOrder)
                keyOrderLine();
            if (keyed == u"listed"_s)
                listOrder();
            if (path == u"invoice ok"_s) {
                page->ui().party->setCurrentIndex(0);
                page->ui().lines->setCellText(1, 1, u"1"_s);
                page->ui().lines->setCellText(2, 1, u"Widget"_s);
                page->ui().lines->setCellText(3, 1, u"10"_s);
                page->ui().lines->setCellText(4, 1, u"10"_s);
                page->ui().lines->setCellText(5, 1, u"4100"_s);
            } else if (path == u"invoice delete"_s) {
                page->ui().number->setText(u"S5"_s);
            }
        }
        int row = 0;
        if (keysJournal || journalPath) {
            if (keysJournal) {
                row = keyJournalLine();
                QVERIFY(journalLineKept(row));
            } else if (keyed == u"posted"_s) {
                store(JournalGeneral, u"06/01/08"_s, u"M1"_s, { dr(u"6200"_s, 40), cr(u"1100"_s, 40) });
                m_form->openByCommand(windows::frmTrans);
                QApplication::processEvents();
                keyCell(journal(), 3, 1, u"6100"_s);
                key(Qt::Key_Tab);
            } else {
                m_form->openByCommand(windows::frmTrans);
                QApplication::processEvents();
            }
            if (page)
                m_form->registry().show(windows::frmOTrans);
            QApplication::processEvents();
        }
        const QString orderQuantity = page ? page->ui().lines->cellText(1, 1) : QString();
        const QStringList loadedBefore = m_form->registry().loadedNames();

        m_services->messages.shown.clear();
        m_services->messages.answers.clear();
        for (MsgAnswer a : answersOf(answers))
            m_services->messages.answers.enqueue(a);
        frmOTrans* window = otherActivities();
        if (path == u"journal tab"_s) {
            clickTab(journal()->ui().tabTrans, CashPaymentsIndex);
        } else if (path == u"journal letter"_s) {
            key(Qt::Key_P, Qt::AltModifier);
        } else if (path == u"journal arrow"_s) {
            journal()->ui().tabTrans->tabBar()->setFocus();
            key(Qt::Key_Right);
        } else if (path == u"invoice tab"_s) {
            clickTab(window->ui().tabReconcile, SalesInvoicePageIndex);
        } else if (path == u"order tab"_s) {
            clickTab(window->ui().tabReconcile, BankPageIndex);
        } else if (path == u"invoice ok"_s) {
            QTest::mouseClick(page->ui().ok, Qt::LeftButton);
        } else if (path == u"invoice delete"_s) {
            QTest::mouseClick(page->ui().del, Qt::LeftButton);
        } else if (path == u"Close"_s) {
            QTest::mouseClick(page->ui().close, Qt::LeftButton);
        } else if (path == u"Escape"_s) {
            page->ui().number->setFocus();
            key(Qt::Key_Escape);
        } else if (path == u"close box"_s) {
            m_form->registry().frameOf(windows::frmOTrans)->close();
        } else if (path == u"Close All Windows"_s) {
            trigger(ctl::itmCloseAllWindows);
        } else if (path == u"Customize"_s) {
            trigger(ctl::itmSystemSetup);
        } else if (path == u"purge"_s) {
            trigger(ctl::itmPurgeJournalEntries);
        } else if (path == u"invoice purge"_s) {
            trigger(ctl::ItmPurgeInvoice);
        }
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts().join(u" | "_s), asked.join(u" | "_s));
        for (const fakes::ShownMessage& m : m_services->messages.shown) {
            if (m.text == JournalQuestion || m.text == DocumentQuestion)
                QCOMPARE(m.buttons, MsgButtons::YesNoDefaultNo);
        }

        if (journalPath) {
            TabStrip* tabs = journal()->ui().tabTrans;
            QCOMPARE(tabs->activeTab(), goes ? int(CashPaymentsIndex) : int(GeneralIndex));
            if (!goes) {
                // The line as typed, the cursor back in its cell.
                QVERIFY(journalLineKept(row));
                SpreadGrid* g = journal()->ui().grdSpecial;
                QCOMPARE(g->activeColumn(), 5);
                QCOMPARE(g->activeRow(), row);
                QVERIFY(g->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == g);
            } else if (keyed == u"posted"_s) {
                // Posted only on a Yes.
                QCOMPARE(balance(u"6100"_s), Money::fromUnits(answers == u"Y"_s ? 40 : 0));
                QCOMPARE(balance(u"6200"_s), Money::fromUnits(answers == u"Y"_s ? 0 : 40));
            } else if (keysJournal) {
                // Back on the general journal: the line is gone and the proof is the books'.
                clickTab(tabs, GeneralIndex);
                QCOMPARE(tabs->activeTab(), int(GeneralIndex));
                QCOMPARE(journal()->ui().grdSpecial->cellText(3, row).trimmed(), QString());
                QCOMPARE(journal()->ui().lblProof->text().trimmed(), u".00"_s);
            }
            return;
        }
        if (path == u"purge"_s) {
            QCOMPARE(company().JournalLineCount() == 0, goes);
            QCOMPARE(company().JournalLineCount() == journalLines, !goes);
            QCOMPARE(company().PurchaseOrderCount() == 0, goes);
            if (answers == u"N"_s)
                QCOMPARE(m_form->registry().loadedNames(), loadedBefore);
            // The journal stays when it or the purge's own question says No.
            const bool journalStays = keysJournal && answers.left(2).contains(u'N');
            QCOMPARE(journal() != nullptr, journalStays);
            if (journalStays)
                QVERIFY(journalLineKept(row));
            if (keysOrder) {
                QCOMPARE(otherActivities() != nullptr, !goes);
                if (!goes) {
                    QCOMPARE(documentPage(PurchaseOrderPageIndex)->ui().lines->cellText(1, 1), orderQuantity);
                    QVERIFY(documentPage(PurchaseOrderPageIndex)->documentBeingKeyed());
                }
            }
            return;
        }
        // The journal stays, with its line, unless the path went on.
        if (keysJournal)
            QCOMPARE(journalLineKept(row), !goes);
        if (path == u"invoice ok"_s) {
            QCOMPARE(company().SalesInvoiceCount(), goes ? invoices + 1 : invoices);
            return;
        }
        if (path == u"invoice delete"_s) {
            QCOMPARE(company().SalesInvoiceCount(), goes ? invoices - 1 : invoices);
            return;
        }
        if (path == u"invoice purge"_s)
            QCOMPARE(company().SalesInvoiceCount() == 0, goes);
        if (path == u"invoice tab"_s || path == u"order tab"_s) {
            QVERIFY(otherActivities());
            const int arrived = path == u"invoice tab"_s ? int(SalesInvoicePageIndex) : int(BankPageIndex);
            QCOMPARE(otherActivities()->ui().tabReconcile->activeTab(), goes ? arrived : int(PurchaseOrderPageIndex));
        } else {
            QTRY_COMPARE(otherActivities() == nullptr, goes);
        }
        if (!goes && keysOrder) {
            // The document as typed.
            QCOMPARE(documentPage(PurchaseOrderPageIndex)->ui().lines->cellText(1, 1), orderQuantity);
            QCOMPARE(orderQuantity.trimmed(), u"3"_s);
            QVERIFY(documentPage(PurchaseOrderPageIndex)->documentBeingKeyed());
        }
    }

    // The journal purge keeps the checks from the journal as its windows
    // leave it: a changed entry posted on its way out is in it, one let go
    // is not; a window's No after the purge's Yes ends the purge before the
    // checks are asked about, and the check list is not rebuilt. The list
    // holds a stale line that a rebuild drops.
    void thePurgeKeepsTheChecksOfTheJournalTheWindowsLeave_data()
    {
        QTest::addColumn<QString>("keyed"); // changed: an entry credited to cash; new: a line not posted
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("checks"); // the references on the journal-check list
        const QString purge = u"Purge journal entries?"_s;
        const QString post = u"Journal entry has been modified.  Post changes?"_s;
        const QString retain = u"Retain check transactions for bank reconciliation?"_s;
        const QString done = u"All journal entries have been purged."_s;
        QTest::newRow("changed entry posted, checks kept")
            << u"changed"_s << u"YYY"_s << QStringList { purge, post, retain, done } << QStringList { u"C105"_s };
        QTest::newRow("changed entry let go, checks kept")
            << u"changed"_s << u"YNY"_s << QStringList { purge, post, retain, done } << QStringList();
        QTest::newRow("the journal's No, Yes to the checks waiting")
            << u"new"_s << u"YNY"_s << QStringList { purge, JournalQuestion } << QStringList { u"C900"_s };
    }
    void thePurgeKeepsTheChecksOfTheJournalTheWindowsLeave()
    {
        QFETCH(QString, keyed);
        QFETCH(QString, answers);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, checks);
        // A check on the list that the journal no longer writes.
        *company().BankRec.JournalChecks.append() = u"C900  05/01/08 Old Payee              25.00"_s;
        // Owed to a vendor; the student makes it a payment in cash.
        store(JournalGeneral, u"06/01/08"_s, u"C105"_s, { dr(u"6200"_s, 40), cr(u"2100"_s, 40) });
        const int journalLines = company().JournalLineCount();
        if (keyed == u"changed"_s) {
            m_form->openByCommand(windows::frmTrans);
            QApplication::processEvents();
            QVERIFY(journal());
            keyCell(journal(), 3, 2, u"1100"_s);
            key(Qt::Key_Tab);
        } else {
            QVERIFY(keyJournalLine() > 0);
        }
        m_services->messages.shown.clear();
        m_services->messages.answers.clear();
        for (MsgAnswer a : answersOf(answers))
            m_services->messages.answers.enqueue(a);
        trigger(ctl::itmPurgeJournalEntries);

        QCOMPARE(m_services->messages.texts(), asked);
        const bool purged = asked.last() == u"All journal entries have been purged."_s;
        QCOMPARE(company().JournalLineCount(), purged ? 0 : journalLines);
        QCOMPARE(journal() == nullptr, purged);
        QStringList references;
        for (const QString& line : company().BankRec.JournalChecks)
            references << line.left(6).trimmed();
        QCOMPARE(references, checks);
    }

    // "55" typed over a Quantity (empty, or a listed order's 4), no Tab, and
    // a road that ends the edit and gives it back (Close, its access key,
    // the close box or another tab answered No; List answered No): Escape
    // then puts back what the cell held before, as without the road (the
    // control row), and the page is no longer being keyed.
    void escapeInAnEditGivenBackPutsBackTheValueBefore_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("listed");
        for (const char* road : { "none", "Close", "access key", "close box", "another tab", "List" })
            QTest::addRow("%s", road) << QString::fromLatin1(road) << false;
        for (const char* road : { "none", "Close", "another tab" })
            QTest::addRow("%s, listed order", road) << QString::fromLatin1(road) << true;
    }
    void escapeInAnEditGivenBackPutsBackTheValueBefore()
    {
        QFETCH(QString, road);
        QFETCH(bool, listed);
        storeOrder(u"PO7"_s);
        company().OtherActivitiesTab = PurchaseOrderPageIndex;
        openOtherActivities();
        DocumentPage* p = documentPage(PurchaseOrderPageIndex);
        QVERIFY(p);
        if (listed) {
            listOrder();
            activateMainForm();
        }
        SpreadGrid* lines = p->ui().lines;
        const QString before = lines->cellText(1, 1);
        QCOMPARE(before.trimmed(), listed ? u"4"_s : QString());
        QVERIFY(!p->documentBeingKeyed());
        QTest::mouseClick(lines->cellArea(), Qt::LeftButton, {}, lines->cellRect(1, 1).center());
        QVERIFY(lines->isEditing());
        lines->editorWidget()->setFocus();
        if (auto* box = qobject_cast<QLineEdit*>(lines->editorWidget()))
            box->selectAll();
        type(u"55"_s);

        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        if (road == u"Close"_s)
            QTest::mouseClick(p->ui().close, Qt::LeftButton);
        else if (road == u"access key"_s)
            key(Qt::Key_C, Qt::AltModifier);
        else if (road == u"close box"_s)
            m_form->registry().frameOf(windows::frmOTrans)->close();
        else if (road == u"another tab"_s)
            clickTab(otherActivities()->ui().tabReconcile, BankPageIndex);
        else if (road == u"List"_s)
            QTest::mouseClick(p->ui().list, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), road == u"none"_s ? QStringList() : QStringList { DocumentQuestion });
        auto* editor = qobject_cast<QLineEdit*>(lines->editorWidget());
        QVERIFY(editor && QApplication::focusWidget() == editor);
        QCOMPARE(editor->text(), u"55"_s);
        key(Qt::Key_Escape);
        QCOMPARE(lines->cellText(1, 1), before);
        QVERIFY(!p->documentBeingKeyed());
    }

    // Delete answered No (as Escape or the box's close button answer it):
    // the keys leave Delete, so that Enter, the student's habit of going
    // on, neither presses it again nor deletes: in the journal they go back
    // to the cell of the posted entry the student was on, on a document page
    // to its number box (as after either answer there).
    void deleteAnsweredNoLeavesTheKeysOffDelete_data()
    {
        QTest::addColumn<int>("page"); // -1: the journal
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("question");
        QTest::newRow("journal") << -1 << QString() << u"Delete journal entry?"_s;
        QTest::newRow("Purch. Order") << int(PurchaseOrderPageIndex) << u"PO7"_s << u"Delete Purchase Order No. PO7?"_s;
        QTest::newRow("Purch. Invoice") << int(PurchaseInvoicePageIndex) << u"P9"_s << u"Delete Invoice No. P9?"_s;
        QTest::newRow("Sales Invoice") << int(SalesInvoicePageIndex) << u"S5"_s << u"Delete Invoice No. S5?"_s;
    }
    void deleteAnsweredNoLeavesTheKeysOffDelete()
    {
        QFETCH(int, page);
        QFETCH(QString, number);
        QFETCH(QString, question);
        recordInvoice(u"S5"_s);
        storeOrder(u"PO7"_s);
        storePurchaseInvoice(u"P9"_s);
        const auto stored = [this] {
            return QList<int> { company().JournalLineCount(), company().SalesInvoiceCount(),
                company().PurchaseOrders.count(), company().PurchaseInvoices.count() };
        };
        QPushButton* del = nullptr;
        QWidget* keys = nullptr;
        SpreadGrid* g = nullptr;
        if (page < 0)
            store(JournalGeneral, u"06/01/08"_s, u"M1"_s, { dr(u"6200"_s, 40), cr(u"1100"_s, 40) });
        const QList<int> before = stored();
        if (page < 0) {
            m_form->openByCommand(windows::frmTrans);
            QApplication::processEvents();
            QVERIFY(journal());
            g = journal()->ui().grdSpecial;
            QTest::mouseClick(g->cellArea(), Qt::LeftButton, {}, g->cellRect(4, 1).center());
            QVERIFY(g->isEditing());
            keys = g->editorWidget();
            del = journal()->ui().pages[GeneralIndex].cmdDelete;
        } else {
            company().OtherActivitiesTab = page;
            openOtherActivities();
            DocumentPage* p = documentPage(page);
            QVERIFY(p);
            QTest::mouseClick(p->ui().number, Qt::LeftButton);
            p->ui().number->selectAll();
            type(number);
            keys = p->ui().number;
            del = p->ui().del;
        }
        QCOMPARE(QApplication::focusWidget(), keys);
        QVERIFY(del && del->isEnabled());

        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(del, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), QStringList { question });
        if (g) {
            // The cell's edit as left.
            QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(4, 1));
            QVERIFY(g->isEditing());
            QCOMPARE(QApplication::focusWidget(), g->editorWidget());
        } else {
            QCOMPARE(QApplication::focusWidget(), keys);
        }
        key(Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts().count(question), 1);
        QCOMPARE(stored(), before);
    }

    // List over a document being keyed (terms and a quantity typed) asks
    // first, before the list opens: No keeps the document and lists nothing,
    // Yes lists and loads the document picked. An untouched page lists at once.
    void listAsksAboutAKeyedDocumentFirst_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("keyed");
        QTest::addColumn<QString>("answers");
        const std::pair<const char*, int> pages[] { { "Purch. Order", PurchaseOrderPageIndex },
            { "Purch. Invoice", PurchaseInvoicePageIndex }, { "Sales Invoice", SalesInvoicePageIndex } };
        const QStringList stored { u"PO7"_s, u"PI9"_s, u"S5"_s };
        for (const auto& [name, page] : pages) {
            const QString number = stored[page - PurchaseOrderPageIndex];
            QTest::addRow("%s, keyed, Yes", name) << page << number << true << u"Y"_s;
            QTest::addRow("%s, keyed, No", name) << page << number << true << u"N"_s;
            QTest::addRow("%s, untouched", name) << page << number << false << QString();
        }
    }
    void listAsksAboutAKeyedDocumentFirst()
    {
        QFETCH(int, page);
        QFETCH(QString, stored);
        QFETCH(bool, keyed);
        QFETCH(QString, answers);
        recordInvoice(u"S5"_s);
        storeOrder(u"PO7"_s);
        storePurchaseInvoice(u"PI9"_s);
        company().OtherActivitiesTab = page;
        openOtherActivities();
        DocumentPage* p = documentPage(page);
        QVERIFY(p);
        if (keyed) {
            p->ui().terms->setFocus();
            p->ui().terms->selectAll();
            type(u"Net 15"_s);
            SpreadGrid* lines = p->ui().lines;
            lines->setActiveCell(1, 1);
            lines->setFocus();
            lines->setEditMode(true);
            QApplication::processEvents();
            type(u"2"_s);
            key(Qt::Key_Tab);
            QVERIFY(p->documentBeingKeyed());
        }
        const QString number = p->ui().number->text();

        m_services->messages.shown.clear();
        for (MsgAnswer a : answersOf(answers))
            m_services->messages.answers.enqueue(a);
        // The list, should it open: the first document picked.
        bool listed = false;
        QTimer picker;
        connect(&picker, &QTimer::timeout, this, [&listed] {
            if (auto* dialog = qobject_cast<frmPOlist*>(QApplication::activeModalWidget())) {
                listed = true;
                dialog->ui().lstPO->setCurrentRow(0);
                QTest::mouseClick(dialog->ui().cmdPOlstOK, Qt::LeftButton);
            }
        });
        picker.start(20);
        QTest::mouseClick(p->ui().list, Qt::LeftButton);
        QApplication::processEvents();
        picker.stop();

        QCOMPARE(m_services->messages.texts(), keyed ? QStringList { DocumentQuestion } : QStringList());
        if (keyed)
            QCOMPARE(m_services->messages.shown.first().buttons, MsgButtons::YesNoDefaultNo);
        const bool loads = !keyed || answers == u"Y"_s;
        QCOMPARE(listed, loads);
        if (loads) {
            QCOMPARE(p->ui().number->text().trimmed(), stored);
            QCOMPARE(p->ui().terms->text().trimmed(), u"n/30"_s);
            QVERIFY(!p->documentBeingKeyed());
        } else {
            QCOMPARE(p->ui().number->text(), number);
            QCOMPARE(p->ui().terms->text(), u"Net 15"_s);
            QCOMPARE(p->ui().lines->cellText(1, 1).trimmed(), u"2"_s);
            QVERIFY(p->documentBeingKeyed());
        }
    }

    // "Net 30" typed in a document's terms (the caret at its end, or its
    // last character selected), then another tab chosen (a click or its
    // letter) and its question answered No: the page stays and the keys come
    // back to the terms as they were left, not entering the box again (which
    // selects its whole text), so "X" goes on from the caret.
    void aRefusedTabGivesTheBoxBackAsLeft_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("selected");
        const std::pair<const char*, int> pages[] { { "Purch. Order", PurchaseOrderPageIndex },
            { "Purch. Invoice", PurchaseInvoicePageIndex }, { "Sales Invoice", SalesInvoicePageIndex } };
        for (const auto& [name, page] : pages) {
            QTest::addRow("%s, click", name) << page << false << false;
            QTest::addRow("%s, letter", name) << page << true << false;
            QTest::addRow("%s, click, last character selected", name) << page << false << true;
        }
    }
    void aRefusedTabGivesTheBoxBackAsLeft()
    {
        QFETCH(int, page);
        QFETCH(bool, byKey);
        QFETCH(bool, selected);
        company().OtherActivitiesTab = page;
        openOtherActivities();
        DocumentPage* p = documentPage(page);
        QVERIFY(p);
        QLineEdit* terms = p->ui().terms;
        // Entered, the box selects its text, which the typing replaces.
        terms->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QCOMPARE(terms->selectedText(), terms->text());
        type(u"Net 30"_s);
        if (selected)
            QTest::keyClick(terms, Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(p->documentBeingKeyed());
        const int caret = terms->cursorPosition();
        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        const int other = page == SalesInvoicePageIndex ? PurchaseOrderPageIndex : SalesInvoicePageIndex;
        TabStrip* strip = otherActivities()->ui().tabReconcile;
        if (byKey)
            key(other == SalesInvoicePageIndex ? Qt::Key_V : Qt::Key_E, Qt::AltModifier);
        else
            clickTab(strip, other);
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), QStringList { DocumentQuestion });
        QCOMPARE(strip->activeTab(), page);
        QCOMPARE(QApplication::focusWidget(), terms);
        QCOMPARE(terms->text(), u"Net 30"_s);
        QCOMPARE(terms->selectedText(), selected ? u"0"_s : QString());
        QCOMPARE(terms->cursorPosition(), caret);
        type(u"X"_s);
        QCOMPARE(terms->text(), selected ? u"Net 3X"_s : u"Net 30X"_s);
    }

    // "55" typed in a line's quantity, no Tab, then List (a click or its
    // access key, which end the edit) answered No: the document stays and
    // the cell has its edit back as it was left, so "00" gives 5500.
    void typingGoesOnAfterListAnsweredNo_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("byKey");
        const std::pair<const char*, int> pages[] { { "Purch. Order", PurchaseOrderPageIndex },
            { "Purch. Invoice", PurchaseInvoicePageIndex }, { "Sales Invoice", SalesInvoicePageIndex } };
        for (const auto& [name, page] : pages) {
            QTest::addRow("%s, click", name) << page << false;
            QTest::addRow("%s, access key", name) << page << true;
        }
    }
    void typingGoesOnAfterListAnsweredNo()
    {
        QFETCH(int, page);
        QFETCH(bool, byKey);
        company().OtherActivitiesTab = page;
        openOtherActivities();
        DocumentPage* p = documentPage(page);
        QVERIFY(p);
        SpreadGrid* lines = p->ui().lines;
        lines->setActiveCell(1, 1);
        lines->setFocus();
        lines->setEditMode(true);
        QApplication::processEvents();
        type(u"55"_s);
        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        if (byKey)
            key(Qt::Key_L, Qt::AltModifier);
        else
            QTest::mouseClick(p->ui().list, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), QStringList { DocumentQuestion });
        QVERIFY(!QApplication::activeModalWidget());
        auto* editor = qobject_cast<QLineEdit*>(lines->editorWidget());
        QVERIFY2(editor && QApplication::focusWidget() == editor,
            qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"nothing"_s));
        QCOMPARE(GridCell(lines->activeColumn(), lines->activeRow()), GridCell(1, 1));
        type(u"00"_s);
        QCOMPARE(editor->text(), u"5500"_s);
        key(Qt::Key_Tab);
        QCOMPARE(lines->cellText(1, 1).trimmed(), u"5500"_s);
    }

    // A document being keyed, the keys left in a cell or box, then the
    // page's Close (a click, its access key), the window's close box or
    // another tab answered No: the keys go back where the student left them, an edit
    // still open with its text, caret and mode, and "7" lands there.
    //   edit: "55" typed in Quantity, no Tab;
    //   F2 edit: "55", F2, Left (the arrows move the caret: Right then
    //            stays in the cell);
    //   ended: "55", a click on the Price cell, Escape (its edit ended, the
    //          grid has the keys);
    //   terms: "Net 30" typed in Terms after the line;
    //   after the date: the Date cell entered and left by Tab first, then the edit.
    void theKeysGoBackWhereTheyWereAfterCloseAnsweredNo_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("typed"); // what the control the keys are in then holds
        for (const char* road : { "Close", "access key", "close box", "another tab" }) {
            for (const auto& [left, typed] : { std::pair { "edit", "557" }, { "F2 edit", "557" }, { "ended", "7" },
                     { "terms", "Net 307" }, { "after the date", "557" } }) {
                QTest::addRow("Purch. Order, %s, %s", road, left)
                    << int(PurchaseOrderPageIndex) << QString::fromLatin1(road) << QString::fromLatin1(left)
                    << QString::fromLatin1(typed);
            }
        }
        for (const auto& [name, page] : { std::pair { "Purch. Invoice", int(PurchaseInvoicePageIndex) },
                 { "Sales Invoice", SalesInvoicePageIndex } }) {
            QTest::addRow("%s, access key, edit", name) << page << u"access key"_s << u"edit"_s << u"557"_s;
            QTest::addRow("%s, Close, ended", name) << page << u"Close"_s << u"ended"_s << u"7"_s;
        }
    }
    void theKeysGoBackWhereTheyWereAfterCloseAnsweredNo()
    {
        QFETCH(int, page);
        QFETCH(QString, road);
        QFETCH(QString, left);
        QFETCH(QString, typed);
        company().OtherActivitiesTab = page;
        openOtherActivities();
        DocumentPage* p = documentPage(page);
        QVERIFY(p);
        SpreadGrid* lines = p->ui().lines;
        if (left == u"after the date"_s) {
            QTest::mouseClick(p->ui().date->cellArea(), Qt::LeftButton, {}, p->ui().date->cellRect(1, 1).center());
            QVERIFY(p->ui().date->isEditing());
            key(Qt::Key_Tab);
            QVERIFY(!p->ui().date->isAncestorOf(QApplication::focusWidget()));
        }
        QTest::mouseClick(lines->cellArea(), Qt::LeftButton, {}, lines->cellRect(1, 1).center());
        QVERIFY(lines->isEditing());
        type(u"55"_s);
        if (left == u"F2 edit"_s) {
            key(Qt::Key_F2);
            key(Qt::Key_Left);
        } else if (left == u"ended"_s) {
            QTest::mouseClick(lines->cellArea(), Qt::LeftButton, {}, lines->cellRect(3, 1).center());
            key(Qt::Key_Escape);
            QVERIFY(!lines->isEditing());
            QCOMPARE(GridCell(lines->activeColumn(), lines->activeRow()), GridCell(3, 1));
        } else if (left == u"terms"_s) {
            QTest::mouseClick(p->ui().terms, Qt::LeftButton);
            QApplication::processEvents();
            type(u"Net 30"_s);
        }
        QVERIFY(p->documentBeingKeyed());
        QWidget* keys = QApplication::focusWidget();
        QVERIFY(keys);

        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        if (road == u"Close"_s)
            QTest::mouseClick(p->ui().close, Qt::LeftButton);
        else if (road == u"access key"_s)
            key(page == SalesInvoicePageIndex ? Qt::Key_S : Qt::Key_C, Qt::AltModifier);
        else if (road == u"another tab"_s)
            clickTab(otherActivities()->ui().tabReconcile, BankPageIndex);
        else
            m_form->registry().frameOf(windows::frmOTrans)->close();
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), QStringList { DocumentQuestion });
        QVERIFY(otherActivities());
        QCOMPARE(otherActivities()->ui().tabReconcile->activeTab(), page);

        QWidget* now = QApplication::focusWidget();
        if (left == u"terms"_s) {
            QCOMPARE(now, p->ui().terms);
            QCOMPARE(p->ui().terms->cursorPosition(), 6);
            QVERIFY(!p->ui().terms->hasSelectedText());
        } else if (left == u"ended"_s) {
            // The grid, its cursor where it was, no edit open.
            QVERIFY2(now == lines || lines->isAncestorOf(now), qPrintable(now ? now->objectName() : u"nothing"_s));
            QCOMPARE(GridCell(lines->activeColumn(), lines->activeRow()), GridCell(3, 1));
        } else {
            auto* editor = qobject_cast<QLineEdit*>(lines->editorWidget());
            QVERIFY2(editor && now == editor, qPrintable(now ? now->objectName() : u"nothing"_s));
            QCOMPARE(GridCell(lines->activeColumn(), lines->activeRow()), GridCell(1, 1));
            QCOMPARE(editor->text(), u"55"_s);
            QCOMPARE(editor->cursorPosition(), left == u"F2 edit"_s ? 1 : 2);
            QVERIFY(!editor->hasSelectedText());
            if (left == u"F2 edit"_s) {
                key(Qt::Key_Right); // the caret moves, the cell stays
                QCOMPARE(GridCell(lines->activeColumn(), lines->activeRow()), GridCell(1, 1));
            }
        }
        type(u"7"_s);
        if (left == u"terms"_s) {
            QCOMPARE(p->ui().terms->text(), typed);
            return;
        }
        auto* editor = qobject_cast<QLineEdit*>(lines->editorWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), typed);
        QCOMPARE(p->ui().date->cellText(1, 1).contains(u'7'), false);
    }
};

QTEST_MAIN(TestKeyedWorkQuestions)
#include "test_keyed_work_questions.moc"
