// A text a cell refuses, left in a window that another road closes: a page
// of Other Activities or an invoice's OK that unloads the journal, Customize's
// button, Generate Closing Entries, Purge Journal Entries, another window
// opened over Report Selection or the journal report's dialog. Where the road
// asks about the window's typed work, the window comes in front (restored
// when minimised) with the keys in that cell and the text selected, and asks
// once; Yes lets the text go and the road goes on, an earlier Yes of the same
// road carried out; No gives the edit back and the road stops. Where the road
// drops the window's work unasked, the text goes with it and nothing is said.
// The cell's own refusal is never said over another window.
#include "JournalWindowTesting.h"
#include "documents/DocumentPage.h"
#include "documents/OtherActivities.h"
#include "documents/frmOTrans.h"
#include "journal/JournalEditing.h"
#include "reports/frmJReport.h"
#include "reports/frmRepBut.h"
#include "shell/periodend/ClosingEntries.h"
#include "shell/periodend/Purges.h"
#include "tests/support/ReportTesting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

const QString Refused = u"02/30/24"_s;
const QString DateRefused = u"The date must be valid and must be in the format mm/dd/yy"_s;
const QString OrderNotRecorded = QString::fromUtf16(DocumentNotRecordedText);

// What stood on the screen as a message was shown.
struct AtMessage {
    QString text;
    QString front; // the title of the active window of the work area
    bool minimised = false; // the window the refused text is in
    bool keysInTheCell = false; // its cell's editor has the keys
    QString selected; // the text selected there
};

} // namespace

class TestRefusedOnRoads : public JournalWindowFixture
{
    Q_OBJECT

    QMdiSubWindow* frame(const QString& name) const { return m_form->registry().frameOf(name); }
    QMdiArea* workArea() const { return m_form->findChild<QMdiArea*>(); }
    frmOTrans* otherActivities() const { return qobject_cast<frmOTrans*>(m_form->registry().find(windows::frmOTrans)); }

    QList<AtMessage> m_seen;
    // Notes each message with what stood on the screen, the cell that holds
    // the refused text given, and answers the question about the window's
    // work `answer`, every other question Yes.
    void noteMessages(const QString& window, SpreadGrid* cell, const QString& question, MsgAnswer answer)
    {
        m_services->messages.answers.clear();
        const QPointer<SpreadGrid> grid(cell);
        m_services->messages.whenShown = [this, window, grid, question, answer](const fakes::ShownMessage& shown) {
            AtMessage at;
            at.text = shown.text;
            if (QMdiSubWindow* active = workArea()->activeSubWindow())
                at.front = active->widget() ? active->widget()->objectName() : QString();
            if (QMdiSubWindow* f = frame(window))
                at.minimised = f->isMinimized();
            if (auto* editor = grid ? qobject_cast<QLineEdit*>(grid->editorWidget()) : nullptr) {
                at.keysInTheCell = QApplication::focusWidget() == editor;
                at.selected = editor->selectedText();
            }
            m_seen.append(at);
            m_services->messages.answers.enqueue(shown.text == question ? answer : MsgAnswer::Yes);
        };
    }
    QStringList seenTexts() const
    {
        QStringList texts;
        for (const AtMessage& at : m_seen)
            texts.append(at.text);
        return texts;
    }

    // Harbor Light Outfitters with a lantern in stock, Other Activities open
    // on the page given.
    bool openHarbor(int page)
    {
        if (!openMainFormOver(companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"))))
            return false;
        InventoryItem& item = *company().InventoryItems.append();
        item.StockNumber = u"100"_s;
        item.Description = u"Lantern"_s;
        item.RetailPrice = Money::fromCents(1800);
        item.LastCost = Money::fromCents(1000);
        item.OnHand = 20;
        company().OtherActivitiesTab = page;
        m_form->openByCommand(windows::frmOTrans);
        QApplication::processEvents();
        return otherActivities() && otherActivities()->ui().tabReconcile->activeTab() == page;
    }
    // The journal opened over it, on its general journal.
    frmTrans* journalOverOtherActivities()
    {
        frmTrans* w = openJournal();
        if (w)
            showPage(w, GeneralIndex);
        return w;
    }

    // A document keyed on a page of Other Activities: a new number, the first
    // vendor or customer, two of the first item.
    void keyDocument(int page)
    {
        const DocumentPage::Controls& d = otherActivities()->documentPage(page)->ui();
        d.number->setFocus();
        QTest::keyClick(d.number, Qt::Key_End);
        QTest::keyClick(d.number, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(d.number, u"9001"_s);
        d.party->setFocus();
        QTest::keyClick(d.party, Qt::Key_Down);
        d.lines->setFocus();
        d.lines->setActiveCell(1, 1);
        d.lines->setEditMode(true);
        QApplication::processEvents();
        type(u"2"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_F4);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
    }

    // Other Activities on the page given (a document keyed there unless it
    // is Reconciliation), the journal over it holding "02/30/24" in its new
    // entry's Date, then shown, behind or minimised (place).
    frmTrans* refusedDateOver(int page, const QString& state)
    {
        if (!openHarbor(page))
            return nullptr;
        if (page != BankPageIndex)
            keyDocument(page);
        frmTrans* w = journalOverOtherActivities();
        if (!w)
            return nullptr;
        keyCell(w, 1, w->vars().PostedRowCount + 1, Refused);
        place(state);
        return w;
    }

    // The journal shown (the window in front), behind Other Activities, or minimised.
    void place(const QString& state)
    {
        if (state == u"behind"_s)
            workArea()->setActiveSubWindow(frame(windows::frmOTrans));
        else if (state == u"minimised"_s)
            frame(windows::frmTrans)->showMinimized();
        else
            workArea()->setActiveSubWindow(frame(windows::frmTrans));
        QApplication::processEvents();
    }

    void clickTab(int page)
    {
        QTabBar* bar = otherActivities()->ui().tabReconcile->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        QApplication::processEvents();
    }
    void trigger(const QString& item)
    {
        m_form->setControlEnabled(item, true);
        m_form->action(item)->trigger();
        QApplication::processEvents();
    }

    // The road taken, and whether it went on to its end.
    void take(const QString& road)
    {
        namespace ctl = controls::MainForm;
        if (road == u"Sales Invoice tab"_s)
            clickTab(SalesInvoicePageIndex);
        else if (road == u"Purch. Invoice tab"_s)
            clickTab(PurchaseInvoicePageIndex);
        else if (road == u"sales invoice's OK"_s)
            QTest::mouseClick(otherActivities()->documentPage(SalesInvoicePageIndex)->ui().ok, Qt::LeftButton);
        else if (road == u"purchase invoice's OK"_s)
            QTest::mouseClick(otherActivities()->documentPage(PurchaseInvoicePageIndex)->ui().ok, Qt::LeftButton);
        else if (road == u"Customize's button"_s)
            trigger(ctl::ToolBarCustom);
        else if (road == u"Generate Closing Entries"_s)
            trigger(ctl::itmClosingEntries);
        else
            trigger(ctl::itmPurgeJournalEntries);
        QApplication::processEvents();
        QTest::qWait(20);
    }
    static int pageOf(const QString& road)
    {
        if (road.startsWith(u"sales"_s))
            return SalesInvoicePageIndex;
        if (road.startsWith(u"purchase"_s))
            return PurchaseInvoicePageIndex;
        return BankPageIndex;
    }
    // What the road did when it went on; it changes nothing when it stopped.
    QString outcome(const QString& road)
    {
        const CompanyData& c = company();
        if (road.endsWith(u"tab"_s))
            return u"page %1"_s.arg(otherActivities()->ui().tabReconcile->activeTab());
        if (road.endsWith(u"OK"_s))
            return u"invoices %1, purchase invoices %2"_s.arg(c.SalesInvoiceCount()).arg(c.PurchaseInvoiceCount());
        if (road == u"Customize's button"_s)
            return u"customize %1"_s.arg(m_form->registry().isShown(windows::frmSysSetup));
        if (road == u"Generate Closing Entries"_s)
            return u"summary %1"_s.arg(m_form->registry().isShown(windows::frmPost));
        return u"journal lines %1"_s.arg(c.JournalLineCount());
    }

private slots:
    void init() { m_seen.clear(); }
    void cleanup()
    {
        if (m_services)
            m_services->messages.whenShown = nullptr;
        closeMainForm();
    }

    // "02/30/24" typed in the new entry's Date (no Tab), the journal shown,
    // behind Other Activities or minimised; then a road that unloads it:
    // it comes in front, the keys in the date, the text selected, and asks
    // "Close anyway?" once. Yes closes it and the road goes on; No keeps
    // the journal, the date still being typed, and stops the road, and the
    // road taken again asks again, once.
    void aRefusedJournalDateIsAskedAboutInFront_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("yes");
        for (const char* road : { "Sales Invoice tab", "Purch. Invoice tab", "sales invoice's OK",
                 "purchase invoice's OK", "Customize's button", "Generate Closing Entries", "Purge Journal Entries" }) {
            for (const char* state : { "shown", "behind", "minimised" }) {
                for (const bool yes : { true, false })
                    QTest::addRow("%s, %s, %s", road, state, yes ? "Yes" : "No")
                        << QString::fromLatin1(road) << QString::fromLatin1(state) << yes;
            }
        }
    }
    void aRefusedJournalDateIsAskedAboutInFront()
    {
        QFETCH(QString, road);
        QFETCH(QString, state);
        QFETCH(bool, yes);
        frmTrans* w = refusedDateOver(pageOf(road), state);
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int newRow = w->vars().PostedRowCount + 1;
        QVERIFY(m_form->registry().isLoaded(windows::frmTrans));
        const QString before = outcome(road);
        m_services->beep.count = 0;
        noteMessages(windows::frmTrans, g, journaltext::CloseUnposted, yes ? MsgAnswer::Yes : MsgAnswer::No);

        take(road);
        // The period-end commands ask their own question before any window's.
        if (road == u"Generate Closing Entries"_s)
            QCOMPARE(seenTexts().value(0), ClosingQuestion);
        if (road == u"Purge Journal Entries"_s)
            QCOMPARE(seenTexts().value(0), PurgeJournalQuestion);
        QVERIFY2(seenTexts().count(journaltext::CloseUnposted) == 1, qPrintable(seenTexts().join(u'|')));
        QVERIFY2(!seenTexts().contains(DateRefused), qPrintable(seenTexts().join(u'|')));
        QCOMPARE(m_services->beep.count, 0);
        for (const AtMessage& at : std::as_const(m_seen)) {
            if (at.text != journaltext::CloseUnposted)
                continue;
            QCOMPARE(at.front, QString(windows::frmTrans));
            QVERIFY(!at.minimised);
            QVERIFY(at.keysInTheCell);
            QCOMPARE(at.selected, Refused);
        }
        if (yes) {
            QVERIFY(!m_form->registry().isLoaded(windows::frmTrans));
            QVERIFY2(outcome(road) != before, qPrintable(outcome(road) + u" | "_s + seenTexts().join(u'|')));
            // The page shown takes the keys in its number box.
            if (road.endsWith(u"tab"_s))
                QTRY_COMPARE(QApplication::focusWidget(),
                    otherActivities()->documentPage(otherActivities()->ui().tabReconcile->activeTab())->ui().number);
            return;
        }
        QCOMPARE(outcome(road), before);
        QCOMPARE(m_form->registry().find(windows::frmTrans), w);
        QVERIFY(g->isEditing());
        QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(1, newRow));
        auto* editor = qobject_cast<QLineEdit*>(g->editorWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), Refused);

        // Once more, answered Yes: asked once again, and the road goes on.
        m_seen.clear();
        noteMessages(windows::frmTrans, g, journaltext::CloseUnposted, MsgAnswer::Yes);
        take(road);
        QCOMPARE(seenTexts().count(journaltext::CloseUnposted), 1);
        QVERIFY(!seenTexts().contains(DateRefused));
        QVERIFY(!m_form->registry().isLoaded(windows::frmTrans));
        QVERIFY(outcome(road) != before);
    }

    // No to the command's own question ("Purge journal entries?",
    // "Generate closing journal entries?"), asked first, over the journal
    // holding "02/30/24" (shown, behind Other Activities or minimised) and
    // Other Activities holding a keyed order: nothing else is asked or said,
    // every window stays as it was and the date is still being typed.
    void noToTheCommandsQuestionLeavesEveryWindowAsItWas_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("state");
        const std::pair<const char*, QString> roads[] { { "Purge Journal Entries", PurgeJournalQuestion },
            { "Generate Closing Entries", ClosingQuestion } };
        for (const auto& [road, question] : roads) {
            for (const char* state : { "shown", "behind", "minimised" })
                QTest::addRow("%s, %s", road, state)
                    << QString::fromLatin1(road) << question << QString::fromLatin1(state);
        }
    }
    void noToTheCommandsQuestionLeavesEveryWindowAsItWas()
    {
        QFETCH(QString, road);
        QFETCH(QString, question);
        QFETCH(QString, state);
        frmTrans* w = refusedDateOver(PurchaseOrderPageIndex, state);
        QVERIFY(w);
        DocumentPage* order = otherActivities()->documentPage(PurchaseOrderPageIndex);
        QVERIFY(order->documentBeingKeyed());
        SpreadGrid* g = grid(w);
        const int newRow = w->vars().PostedRowCount + 1;
        // The date as it stands, being typed or kept in its cell.
        const auto date = [g] {
            const auto* editor = qobject_cast<QLineEdit*>(g->editorWidget());
            return u"%1,%2 %3"_s.arg(g->activeColumn())
                .arg(g->activeRow())
                .arg(g->isEditing() && editor ? editor->text() : g->cellText(1, g->activeRow()));
        };
        const QString dateBefore = date();
        const bool editing = g->isEditing();
        QVERIFY2(dateBefore.endsWith(u' ' + Refused), qPrintable(dateBefore));
        const QStringList loaded = m_form->registry().loadedNames();
        QMdiSubWindow* front = workArea()->activeSubWindow();
        const int lines = company().JournalLineCount();
        m_services->beep.count = 0;
        noteMessages(windows::frmTrans, g, question, MsgAnswer::No);

        take(road);
        QCOMPARE(seenTexts(), QStringList { question });
        QCOMPARE(m_services->beep.count, 0);
        QCOMPARE(company().JournalLineCount(), lines);
        QCOMPARE(m_form->registry().loadedNames(), loaded);
        QCOMPARE(workArea()->activeSubWindow(), front);
        QCOMPARE(frame(windows::frmTrans)->isMinimized(), state == u"minimised"_s);
        QVERIFY(order->documentBeingKeyed());
        QCOMPARE(date(), dateBefore);
        // Still being typed; a minimised journal gives the edit back as it
        // is restored, which only a window manager shows.
        if (state != u"minimised"_s)
            QCOMPARE(g->isEditing(), editing);
        QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(1, newRow));
    }

    // The journal holding an entry being keyed (an account typed, no Tab)
    // or "02/30/24" in its Date, minimised; a command's own question
    // answered No, and the main window active again as a desktop gives it
    // back after the box: the keys stay with the minimised journal's frame,
    // where they were, never on its hidden controls, so an arrow and a
    // letter then ask nothing and drop nothing; restored, the journal gives
    // the edit back as it was typed.
    void noToACommandLeavesTheKeysWithAMinimisedJournal_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        const std::pair<const char*, QString> roads[] { { "Purge Journal Entries", PurgeJournalQuestion },
            { "Generate Closing Entries", ClosingQuestion } };
        for (const auto& [road, question] : roads) {
            QTest::addRow("%s, an account typed", road) << QString::fromLatin1(road) << question << 3 << u"1110"_s;
            QTest::addRow("%s, a refused date", road) << QString::fromLatin1(road) << question << 1 << Refused;
        }
    }
    void noToACommandLeavesTheKeysWithAMinimisedJournal()
    {
        QFETCH(QString, road);
        QFETCH(QString, question);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QVERIFY(openMainFormOver(companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"))));
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int newRow = w->vars().PostedRowCount + 1;
        keyCell(w, column, newRow, typed);
        QVERIFY(g->isEditing());
        QMdiSubWindow* journal = frame(windows::frmTrans);
        journal->showMinimized();
        QApplication::processEvents();
        const int lines = company().JournalLineCount();
        noteMessages(windows::frmTrans, g, question, MsgAnswer::No);

        take(road);
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(m_form.get());
        QApplication::processEvents();
        QCOMPARE(seenTexts(), QStringList { question });
        QVERIFY(journal->isMinimized());
        QCOMPARE(QApplication::focusWidget(), journal);

        key(Qt::Key_Right);
        type(u"x"_s);
        QTest::qWait(20);
        QCOMPARE(seenTexts(), QStringList { question });
        QCOMPARE(m_form->registry().find(windows::frmTrans), w);
        QVERIFY(journal->isMinimized());
        QCOMPARE(w->ui().tabTrans->activeTab(), int(GeneralIndex));
        QCOMPARE(company().JournalLineCount(), lines);

        m_form->registry().bringForward(journal);
        QApplication::processEvents();
        QTest::qWait(20);
        QVERIFY(!journal->isMinimized());
        QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(column, newRow));
        QVERIFY(g->isEditing());
        auto* editor = qobject_cast<QLineEdit*>(g->editorWidget());
        QVERIFY(editor);
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(editor->text(), typed);
    }

    // The purges of the documents and of the paychecks close Other
    // Activities only: a refused date in the journal in front is passed by,
    // neither said nor asked about, and stays there as typed.
    void thePurgesOfDocumentsPassTheJournalBy_data()
    {
        QTest::addColumn<QString>("purge");
        QTest::newRow("invoices and purchase orders") << QString(controls::MainForm::ItmPurgeInvoice);
        QTest::newRow("payroll transactions") << QString(controls::MainForm::itmPurgePay);
    }
    void thePurgesOfDocumentsPassTheJournalBy()
    {
        QFETCH(QString, purge);
        QVERIFY(openHarbor(BankPageIndex));
        frmTrans* w = journalOverOtherActivities();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        keyCell(w, 1, w->vars().PostedRowCount + 1, Refused);
        place(u"shown"_s);
        m_services->beep.count = 0;
        noteMessages(windows::frmTrans, g, journaltext::CloseUnposted, MsgAnswer::No);

        trigger(purge);
        QVERIFY2(!seenTexts().contains(DateRefused) && !seenTexts().contains(journaltext::CloseUnposted),
            qPrintable(seenTexts().join(u'|')));
        QVERIFY2(
            seenTexts().contains(purge == controls::MainForm::ItmPurgeInvoice ? PurgeInvoicesDone : PurgePayrollDone),
            qPrintable(seenTexts().join(u'|')));
        QCOMPARE(m_services->beep.count, 0);
        QVERIFY(!m_form->registry().isLoaded(windows::frmOTrans));
        QVERIFY(g->isEditing());
        QCOMPARE(qobject_cast<QLineEdit*>(g->editorWidget())->text(), Refused);
    }

    // A purchase order half keyed, "02/30/24" in the journal's new entry:
    // the Sales Invoice tab asks about the order, then the journal. Yes to
    // both: the page changes and the order is dropped (going back asks
    // nothing). No to the journal: the order's page stays with the order,
    // which the next tab asks about again.
    void theOrdersYesIsCarriedOutWithTheJournals_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("journal's Yes") << true;
        QTest::newRow("journal's No") << false;
    }
    void theOrdersYesIsCarriedOutWithTheJournals()
    {
        QFETCH(bool, yes);
        QVERIFY(openHarbor(PurchaseOrderPageIndex));
        keyDocument(PurchaseOrderPageIndex);
        frmTrans* w = journalOverOtherActivities();
        QVERIFY(w);
        keyCell(w, 1, w->vars().PostedRowCount + 1, Refused);
        place(u"behind"_s);
        noteMessages(windows::frmTrans, grid(w), journaltext::CloseUnposted, yes ? MsgAnswer::Yes : MsgAnswer::No);

        clickTab(SalesInvoicePageIndex);
        QCOMPARE(seenTexts(), (QStringList { OrderNotRecorded, journaltext::CloseUnposted }));
        TabStrip* tabs = otherActivities()->ui().tabReconcile;
        QCOMPARE(tabs->activeTab(), yes ? SalesInvoicePageIndex : PurchaseOrderPageIndex);
        m_seen.clear();
        if (yes) {
            clickTab(PurchaseOrderPageIndex);
            QCOMPARE(tabs->activeTab(), PurchaseOrderPageIndex);
            clickTab(BankPageIndex);
            QCOMPARE(seenTexts(), QStringList());
            QCOMPARE(tabs->activeTab(), BankPageIndex);
            return;
        }
        clickTab(BankPageIndex);
        QCOMPARE(seenTexts(), QStringList { OrderNotRecorded });
    }

    // "02/30/24" typed in Report Selection's Run Date or the journal report
    // dialog's Start Date (no Tab), the window shown, behind another or
    // minimised; then another window opened whose activation closes it: it
    // goes with the text, nothing said, the run date as it was, and the
    // window opened takes the keys, its activation done. Opening windows
    // again says nothing either.
    void aRefusedTextInAWindowThatAsksNothingGoesUnsaid_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("state");
        const std::pair<const char*, const char*> roads[] = {
            { "Report Selection", "Other button" },
            { "Report Selection", "Journal button" },
            { "Journal Report Selection", "Report Selection entered" },
            { "Journal Report Selection", "Graph button" },
        };
        for (const auto& [window, road] : roads) {
            for (const char* state : { "shown", "behind", "minimised" })
                QTest::addRow("%s, %s, %s", window, road, state)
                    << QString::fromLatin1(window) << QString::fromLatin1(road) << QString::fromLatin1(state);
        }
    }
    void aRefusedTextInAWindowThatAsksNothingGoesUnsaid()
    {
        QFETCH(QString, window);
        QFETCH(QString, road);
        QFETCH(QString, state);
        namespace ctl = controls::MainForm;
        QVERIFY(openMainFormOver(companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"))));
        company().UserName = u"Student"_s;
        trigger(ctl::ToolBarReport);
        auto* selection = qobject_cast<frmRepBut*>(m_form->registry().find(windows::frmRepBut));
        QVERIFY(selection);
        const bool dialog = window == u"Journal Report Selection"_s;
        // The report window opened over it: the chart of accounts, or the journal report.
        selection->ui().cmdReports[dialog ? 1 : 0]->click();
        selection->ui().LstReport->setCurrentRow(0);
        QTest::mouseClick(selection->ui().cmdOk, Qt::LeftButton);
        QApplication::processEvents();
        QPointer<SpreadGrid> date = selection->ui().grdDate;
        QString name = windows::frmRepBut;
        if (dialog) {
            auto* journalReport = qobject_cast<frmJReport*>(m_form->registry().find(windows::frmJReport));
            QVERIFY(journalReport);
            if (state == u"behind"_s) {
                QTest::mouseClick(journalReport->ui().cmdOk, Qt::LeftButton);
                QApplication::processEvents();
                QVERIFY(m_form->registry().isShown(windows::frmPrint));
            }
            QTest::mouseClick(journalReport->ui().optFilter, Qt::LeftButton);
            date = journalReport->ui().mskStartDate;
            name = windows::frmJReport;
        }
        QVERIFY(date);
        workArea()->setActiveSubWindow(frame(name));
        date->setFocus();
        date->setActiveCell(1, 1);
        date->setEditMode(true);
        QApplication::processEvents();
        type(Refused);
        QCOMPARE(qobject_cast<QLineEdit*>(date->editorWidget())->text(), Refused);
        if (state == u"behind"_s) {
            QVERIFY(m_form->registry().isShown(windows::frmPrint));
            workArea()->setActiveSubWindow(frame(windows::frmPrint));
        } else if (state == u"minimised"_s) {
            frame(name)->showMinimized();
        }
        QApplication::processEvents();
        QVERIFY(m_form->registry().isLoaded(name));
        const QString runDate = company().RunDate;
        m_services->beep.count = 0;
        noteMessages(name, date, QString(), MsgAnswer::Yes);

        const QHash<QString, QPair<QString, QString>> opens {
            { u"Other button"_s, { ctl::toolBarTrans, windows::frmOTrans } },
            { u"Journal button"_s, { ctl::ToolBarJournal, windows::frmTrans } },
            { u"Report Selection entered"_s, { ctl::ToolBarReport, windows::frmRepBut } },
            { u"Graph button"_s, { ctl::ToolBarGraph, windows::frmGraph } },
        };
        const auto [item, opened] = opens.value(road);
        trigger(item);
        QTest::qWait(20);

        QVERIFY2(m_seen.isEmpty(), qPrintable(seenTexts().join(u'|')));
        QCOMPARE(m_services->beep.count, 0);
        QVERIFY(!m_form->registry().isLoaded(name));
        QCOMPARE(company().RunDate, runDate);
        QVERIFY(m_form->registry().isShown(opened));
        QCOMPARE(workArea()->activeSubWindow(), frame(opened));
        QTRY_VERIFY(m_form->registry().find(opened)->isAncestorOf(QApplication::focusWidget()));

        // The windows opened again, in turn: nothing said.
        for (const auto& [again, openedAgain] : opens.values())
            trigger(again);
        QTest::qWait(20);
        QVERIFY2(m_seen.isEmpty(), qPrintable(seenTexts().join(u'|')));
    }
};

QTEST_MAIN(TestRefusedOnRoads)
#include "test_refused_on_roads.moc"
