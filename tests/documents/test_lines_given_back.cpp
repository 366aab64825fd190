// An edit a road ended and gave back leaves its line as it stood: a road
// that ends the edit being typed, asks, and does not go on (another tab, the
// page's Close button or its letter, the close box, List, Find escaped,
// each answered No; a Yes the window's question met refused) leaves every
// cell of the line, the figures the window shows beside the grid and the
// window's own state of the line as they were before it, the edit open
// again as the student left it; Escape then does what it does without the
// road, and so does a key typed.
#include "core/Names.h"
#include "documents/DocumentPage.h"
#include "documents/frmOTrans.h"
#include "payroll/PayrollPage.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "tests/journal_entry/JournalWindowTesting.h"
#include "tests/shell/StoredRecords.h"
#include "tests/support/ListClicks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <tuple>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

const QString JournalQuestion = u"The entry being keyed has not been posted.  Close anyway?"_s;
const QString PostChanges = u"Journal entry has been modified.  Post changes?"_s;
const QString DocumentQuestion = u"The document being keyed has not been recorded.  Close anyway?"_s;
const QString RecordChanges = u"Record changes?"_s;

} // namespace

class TestLinesGivenBack : public JournalWindowFixture
{
    Q_OBJECT

    // The line being keyed: its grid and cell, what the student typed there
    // (the entry chosen, in a list), and what the window shows beside the
    // grid and holds of the line.
    struct Keyed {
        QWidget* window = nullptr;
        SpreadGrid* grid = nullptr;
        int column = 0;
        int row = 0;
        QString typed;
        int entry = -1; // a list cell's entry chosen
        std::function<QStringList()> figures;
    };
    // Every cell of the line, then the window's figures.
    static QStringList lineAndFigures(const Keyed& k)
    {
        QStringList all;
        for (int column = 1; column <= k.grid->maxColumns(); ++column)
            all << k.grid->cellText(column, k.row);
        return all + k.figures();
    }
    // The same but for the cell being edited, which reads as typed.
    static QStringList besideTheEdit(const Keyed& k, QStringList texts)
    {
        texts[k.column - 1].clear();
        return texts;
    }

    frmOTrans* otherActivities() const { return qobject_cast<frmOTrans*>(m_form->registry().find(windows::frmOTrans)); }

    static void clickCellOf(SpreadGrid* g, int column, int row)
    {
        QTest::mouseClick(g->cellArea(), Qt::LeftButton, {}, g->cellRect(column, row).center());
        QApplication::processEvents();
    }
    static void clickTab(TabStrip* strip, int page)
    {
        QTabBar* bar = strip->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        QApplication::processEvents();
    }
    static QPushButton* shownJournalClose(frmTrans* w)
    {
        QPushButton* close = nullptr;
        for (QPushButton* each : w->findChildren<QPushButton*>(QString(controls::frmTrans::cmdClose))) {
            if (each->isVisible())
                close = each;
        }
        return close;
    }

    // ---- The lines, each keyed up to the edit the road will end

    Keyed journalLine(const QString& line)
    {
        frmTrans* w = openJournal();
        if (!w)
            return {};
        if (line == u"cash journal"_s)
            showPage(w, CashPaymentsIndex);
        SpreadGrid* g = grid(w);
        Keyed k;
        k.window = w;
        k.grid = g;
        k.figures = [w] {
            return QStringList { w->ui().lblProof->text(), QString::number(w->vars().EditedEntryNumber) };
        };
        const int newRow = run().FindGridRows + 1;
        if (line == u"journal, other amount"_s) {
            // 1100, Debit 40, and 66 being typed in the Credit.
            keyCell(w, 3, newRow, u"1100"_s);
            key(Qt::Key_Tab);
            type(u"40"_s);
            key(Qt::Key_Tab);
            k.column = 5;
            k.row = newRow;
            k.typed = u"66"_s;
        } else if (line == u"journal, posted line"_s || line == u"journal, posted line refused"_s) {
            // A credit typed on the debit line (300.00) of a posted entry.
            k.row = rowOfReference(g, u"R1"_s);
            k.column = 5;
            clickCell(w, k.column, k.row);
            k.typed = line.endsWith(u"refused"_s) ? u"abc"_s : u"55"_s;
        } else if (line == u"cash journal"_s) {
            // A new line's Debit 200 (Cash Credit 200.00), 250 typed over it.
            keyCell(w, 3, newRow, u"6200"_s);
            key(Qt::Key_Tab);
            type(u"200"_s);
            key(Qt::Key_Tab);
            clickCell(w, 4, newRow);
            k.column = 4;
            k.row = newRow;
            k.typed = u"250"_s;
        } else if (line == u"journal, account with a party"_s) {
            // An Accounts Payable line of Ace Supply, 1100 typed over its account.
            keyCell(w, 3, newRow, u"2100"_s);
            key(Qt::Key_Tab);
            type(u"40"_s);
            key(Qt::Key_Tab);
            keyCell(w, 6, newRow, u"Ace Supply"_s);
            key(Qt::Key_Tab);
            clickCell(w, 3, newRow);
            k.column = 3;
            k.row = newRow;
            k.typed = u"1100"_s;
        }
        return k;
    }

    Keyed documentLine(int page, const QString& line)
    {
        company().OtherActivitiesTab = page;
        m_form->openByCommand(windows::frmOTrans);
        QApplication::processEvents();
        if (!otherActivities())
            return {};
        DocumentPage* p = otherActivities()->documentPage(page);
        SpreadGrid* lines = p->ui().lines;
        Keyed k;
        k.window = otherActivities();
        k.grid = lines;
        k.figures = [p] { return QStringList { p->documentBeingKeyed() ? u"keyed"_s : u"untouched"_s }; };
        k.row = 1;
        lines->setActiveCell(1, 1);
        lines->setFocus();
        lines->setEditMode(true);
        QApplication::processEvents();
        if (page == SalesInvoicePageIndex) {
            // 3 Widgets at 10.00, then another entry chosen in the item's list.
            type(u"3"_s);
            key(Qt::Key_Tab);
            chooseListEntryByKeys(qobject_cast<QComboBox*>(lines->editorWidget()), 1);
            key(Qt::Key_Tab);
            key(Qt::Key_Tab);
            clickCellOf(lines, 2, 1);
            k.column = 2;
            k.entry = line.endsWith(u"blank"_s) ? 0 : 2;
            return k;
        }
        // 5 at 80.00, then the price or the quantity typed over.
        type(u"5"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        type(u"80"_s);
        key(Qt::Key_Tab);
        const bool price = line.endsWith(u"price"_s);
        k.column = price ? 3 : 1;
        k.typed = price ? u"90"_s : u"7"_s;
        clickCellOf(lines, k.column, 1);
        if (auto* box = qobject_cast<QLineEdit*>(lines->editorWidget()))
            box->selectAll();
        return k;
    }

    Keyed payrollLine()
    {
        company().OtherActivitiesTab = PayrollPageIndex;
        m_form->openByCommand(windows::frmOTrans);
        QApplication::processEvents();
        if (!otherActivities())
            return {};
        const PayrollPage::Controls& ui = otherActivities()->page<PayrollPage>(PayrollPageIndex)->ui();
        Keyed k;
        k.window = otherActivities();
        k.grid = ui.grdPayTrans;
        k.figures = [&ui] {
            return QStringList { ui.lblGross->text(), ui.cmdTaxes->isEnabled() ? u"taxes"_s : u"no taxes"_s };
        };
        // Ann's stored paycheck, Reg. Hours 40 (Gross 600.00).
        k.row = 1;
        k.column = 5;
        k.typed = u"abc"_s;
        clickCellOf(k.grid, k.column, k.row);
        return k;
    }

    Keyed keyLine(const QString& line)
    {
        if (line.startsWith(u"journal"_s) || line.startsWith(u"cash"_s))
            return journalLine(line);
        if (line.startsWith(u"Purch. Order"_s))
            return documentLine(PurchaseOrderPageIndex, line);
        if (line.startsWith(u"Purch. Invoice"_s))
            return documentLine(PurchaseInvoicePageIndex, line);
        if (line.startsWith(u"Sales Invoice"_s))
            return documentLine(SalesInvoicePageIndex, line);
        return payrollLine();
    }

    // What the student types into the cell, by keys or (a text its cell
    // refuses) pasted; a list's entry chosen.
    static void typeEdit(const Keyed& k)
    {
        QVERIFY(k.grid->isEditing());
        if (k.entry >= 0)
            chooseListEntryByKeys(qobject_cast<QComboBox*>(k.grid->editorWidget()), k.entry);
        else if (k.typed == u"abc"_s)
            QVERIFY(k.grid->pasteIntoActiveCell(k.typed));
        else
            type(k.typed);
    }

    // ---- The roads

    void takeRoad(const Keyed& k, const QString& road)
    {
        const bool yes = road.endsWith(u"Yes refused"_s);
        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(yes ? MsgAnswer::Yes : MsgAnswer::No);
        auto* journal = qobject_cast<frmTrans*>(k.window);
        auto* other = qobject_cast<frmOTrans*>(k.window);
        if (road.startsWith(u"Close button"_s)) {
            QPushButton* close = journal ? shownJournalClose(journal)
                : other->ui().tabReconcile->activeTab() == PayrollPageIndex
                ? other->page<PayrollPage>(PayrollPageIndex)->ui().cmdPayClose
                : other->documentPage(other->ui().tabReconcile->activeTab())->ui().close;
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
        } else if (road == u"Close letter"_s) {
            const bool sales = other && other->ui().tabReconcile->activeTab() == SalesInvoicePageIndex;
            key(sales ? Qt::Key_S : Qt::Key_C, Qt::AltModifier);
        } else if (road.startsWith(u"close box"_s)) {
            m_form->registry().frameOf(journal ? windows::frmTrans : windows::frmOTrans)->close();
        } else if (road.startsWith(u"tab"_s)) {
            if (journal)
                clickTab(journal->ui().tabTrans, journal->ui().tabTrans->activeTab() == 0 ? 1 : 0);
            else
                clickTab(other->ui().tabReconcile, BankPageIndex);
        } else if (road == u"List"_s) {
            QTest::mouseClick(other->documentPage(other->ui().tabReconcile->activeTab())->ui().list, Qt::LeftButton);
        } else if (road == u"Find escaped"_s) {
            key(Qt::Key_F, Qt::ControlModifier);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), journal->ui().txtFind, 300);
            key(Qt::Key_Escape);
        }
        QApplication::processEvents();
    }

private slots:
    void init()
    {
        openMainForm();
        makeCompany(company(), run(), CompanyKind::Merchandising);
        CompanyData& c = company();
        c.Setup.FeatureInventory = 1;
        for (const auto& [number, name, retail, cost] :
            { std::tuple { u"A100"_s, u"Widget"_s, 1000, 600 }, { u"B200"_s, u"Gadget"_s, 2500, 1200 } }) {
            InventoryItem& item = *c.InventoryItems.append();
            item.StockNumber = number;
            item.Description = name;
            item.RetailPrice = Money::fromCents(retail);
            item.LastCost = Money::fromCents(cost);
            item.OnHand = 20;
        }
        store(JournalGeneral, u"06/05/08"_s, u"R1"_s, { dr(u"6200"_s, 300), cr(u"1100"_s, 300) });
        store(JournalGeneral, u"06/07/08"_s, u"J2"_s, { dr(u"6100"_s, 70), cr(u"1100"_s, 70) });
        addStoredPaycheck(c); // Ann Archer, Reg. Hours 40, Gross 600.00
        run().DataChanged = 0;
        m_form->resize(1200, 900);
        QApplication::processEvents();
    }
    void cleanup() { closeMainForm(); }

    // The line as it stood before the road, the edit open again as the
    // student left it; then Escape puts back the cell as before the typing
    // and touches nothing else (the journal's next Escape asking about the
    // entry as without the road), or a key typed goes on with the edit. A
    // Yes met by a refusal gives the kept text back for Escape.
    void aLineGivenBackStandsAsBeforeTheRoad_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("then");
        const QList<std::pair<const char*, QStringList>> table {
            { "journal, other amount", { "none", "tab", "Close button", "Close letter", "close box", "Find escaped" } },
            { "journal, posted line", { "Find escaped" } },
            { "journal, posted line refused", { "Close button, Yes refused" } },
            { "cash journal", { "tab", "Close button", "Find escaped" } },
            { "journal, account with a party", { "tab", "Close button", "Find escaped" } },
            { "Purch. Order price", { "Close button", "Close letter", "close box", "tab", "List" } },
            { "Purch. Order quantity", { "Close button", "List" } },
            { "Purch. Invoice price", { "Close button", "close box", "tab" } },
            { "Purch. Invoice quantity", { "Close button", "List" } },
            { "Sales Invoice item", { "Close button", "close box", "tab" } },
            { "Sales Invoice item, blank", { "Close button" } },
            { "payroll hours", { "Close button, Yes refused", "close box, Yes refused" } },
        };
        for (const auto& [line, roads] : table) {
            for (const QString& road : roads) {
                for (const char* then : { "Escape", "key" })
                    QTest::addRow("%s, %s, %s", line, qPrintable(road), then)
                        << QString::fromLatin1(line) << road << QString::fromLatin1(then);
            }
        }
    }
    void aLineGivenBackStandsAsBeforeTheRoad()
    {
        QFETCH(QString, line);
        QFETCH(QString, road);
        QFETCH(QString, then);
        const Keyed k = keyLine(line);
        QVERIFY(k.grid);
        QCOMPARE(GridCell(k.grid->activeColumn(), k.grid->activeRow()), GridCell(k.column, k.row));
        QVERIFY(k.grid->isEditing());
        const QStringList before = lineAndFigures(k);
        typeEdit(k);
        const bool refused = road.endsWith(u"Yes refused"_s);

        takeRoad(k, road);
        const QStringList asked = m_services->messages.texts();
        if (road == u"none"_s || road == u"Find escaped"_s)
            QCOMPARE(asked, QStringList());
        else
            QVERIFY2(!asked.isEmpty(), qPrintable(asked.join(u'|')));
        if (refused)
            QVERIFY2(asked.size() == 2 && (asked[0] == PostChanges || asked[0] == RecordChanges),
                qPrintable(asked.join(u'|')));
        QVERIFY(m_form->registry().find(k.window->objectName()));
        // The edit open again as left: its text (selected after a refusal).
        QWidget* editor = k.grid->editorWidget();
        QVERIFY2(editor && QApplication::focusWidget()
                && (QApplication::focusWidget() == editor || editor->isAncestorOf(QApplication::focusWidget())),
            qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"nothing"_s));
        QCOMPARE(GridCell(k.grid->activeColumn(), k.grid->activeRow()), GridCell(k.column, k.row));
        if (auto* list = qobject_cast<QComboBox*>(editor); list && k.entry >= 0)
            QCOMPARE(list->currentIndex(), k.entry);
        else
            QCOMPARE(qobject_cast<QLineEdit*>(editor)->text(), k.typed);
        // The line and the figures as before the road, beside the edit (a
        // refused text stands in its cell until Escape).
        QCOMPARE(besideTheEdit(k, lineAndFigures(k)), besideTheEdit(k, before));

        if (then == u"key"_s) {
            if (auto* box = qobject_cast<QLineEdit*>(editor)) {
                type(u"7"_s);
                QCOMPARE(box->text(), refused ? u"7"_s : k.typed + u'7');
            }
            QCOMPARE(besideTheEdit(k, lineAndFigures(k)), besideTheEdit(k, before));
            return;
        }
        m_services->messages.shown.clear();
        key(Qt::Key_Escape);
        QVERIFY(!k.grid->isEditing());
        QCOMPARE(lineAndFigures(k), before);
        QCOMPARE(m_services->messages.texts(), QStringList());
        if (line.startsWith(u"payroll"_s)) {
            // Nothing is changed: the window closes without a question.
            m_form->registry().frameOf(windows::frmOTrans)->close();
            QApplication::processEvents();
            QCOMPARE(m_services->messages.texts(), QStringList());
            QVERIFY(!otherActivities());
        }
        if (line == u"journal, other amount"_s) {
            // The entry is still keyed: the next Escape asks about it.
            m_services->messages.answers.enqueue(MsgAnswer::No);
            key(Qt::Key_Escape);
            QCOMPARE(m_services->messages.texts(), QStringList { JournalQuestion });
            QVERIFY(m_form->registry().find(windows::frmTrans));
            QCOMPARE(lineAndFigures(k), before);
        }
    }
};

QTEST_MAIN(TestLinesGivenBack)
#include "test_lines_given_back.moc"
