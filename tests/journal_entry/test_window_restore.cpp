// A minimised work window brought back by Find, Find Next, the Window menu or
// its own restore: back in the state it was minimised from, the focus where
// the student left it (a cell with its edit and caret, the find box), and the
// keys typed next going there. A minimised journal closed by any road: what
// is typed in it is asked about and posted as in a shown one, and a question
// answered so that it stays gives the cell its edit back. A window behind
// entered by a click on one of its controls keeps the keys there when its
// title bar is clicked next. And Find in the journal: Insert mode ended
// before the cursor moves, the cursor back in its cell after a search that
// finds nothing.
#include "JournalWindowTesting.h"
#include "documents/DocumentPage.h"
#include "documents/OtherActivities.h"
#include "documents/frmOTrans.h"
#include "maintenance/MaintenancePage.h"
#include "maintenance/frmAcctMaint.h"
#include "tests/support/ReportTesting.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

// A control's focus events as a desktop gives them: the same changes of the
// focus, each with the reason given (none: as the platform gives them).
class DesktopReasons : public QObject
{
public:
    DesktopReasons(QWidget* control, int reason)
        : m_control(control)
        , m_reason(static_cast<Qt::FocusReason>(reason))
    {
        if (reason >= 0)
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_control || m_resending
            || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            || static_cast<QFocusEvent*>(event)->reason() == m_reason)
            return false;
        QFocusEvent again(event->type(), m_reason);
        m_resending = true;
        QApplication::sendEvent(watched, &again);
        m_resending = false;
        return true;
    }

private:
    QWidget* m_control;
    Qt::FocusReason m_reason;
    bool m_resending = false;
};

class TestWindowRestore : public JournalWindowFixture
{
    Q_OBJECT

    QMdiSubWindow* frame(const QString& name) const { return m_form->registry().frameOf(name); }
    QMdiArea* workArea() const { return m_form->findChild<QMdiArea*>(); }
    static QLineEdit* editor(SpreadGrid* g) { return qobject_cast<QLineEdit*>(g->editorWidget()); }
    static QString focusName()
    {
        const QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() + u' ' + QString::fromLatin1(f->metaObject()->className()) : u"nothing"_s;
    }

    // The general journal of a service company: R61 on rows 1-2, J2 on
    // rows 3-4, the new entry from row 5.
    frmTrans* openJournalWithTwoEntries()
    {
        makeCompany(company(), run(), CompanyKind::Service);
        store(JournalGeneral, u"06/05/08"_s, u"R61"_s, { dr(u"6200"_s, 40), cr(u"1100"_s, 40) });
        store(JournalGeneral, u"06/07/08"_s, u"J2"_s, { dr(u"6100"_s, 70), cr(u"1100"_s, 70) });
        run().DataChanged = 0;
        return openJournal();
    }

    // A road that ends the edit and gives it back, its question answered No:
    // another journal's tab, Close, its letter, Find cancelled by Escape or
    // its Cancel; "none" takes none.
    void roadAnsweredNo(frmTrans* w, const QString& road)
    {
        m_services->messages.answers.enqueue(MsgAnswer::No);
        if (road == u"tab"_s) {
            QTabBar* bar = w->ui().tabTrans->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        } else if (road == u"Close"_s) {
            QPushButton* close = shownCloseButton(w);
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
        } else if (road == u"Close letter"_s) {
            key(Qt::Key_C, Qt::AltModifier);
        } else if (road.startsWith(u"Find"_s)) {
            key(Qt::Key_F, Qt::ControlModifier);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w->ui().txtFind, 300);
            if (road.endsWith(u"Cancel"_s))
                QTest::mouseClick(w->ui().cmdCancel, Qt::LeftButton);
            else
                key(Qt::Key_Escape);
        }
        QApplication::processEvents();
    }

    // The Close button of the journal shown.
    static QPushButton* shownCloseButton(frmTrans* w)
    {
        QPushButton* close = nullptr;
        for (QPushButton* each : w->findChildren<QPushButton*>(QString(controls::frmTrans::cmdClose))) {
            if (each->isVisible())
                close = each;
        }
        return close;
    }

    // Ctrl+F, the text typed into the find box, Enter.
    static void findText(const QString& text)
    {
        key(Qt::Key_F, Qt::ControlModifier);
        type(text);
        key(Qt::Key_Return);
    }
    // Find for the text, or Find Next (Ctrl+G) for the text found last.
    static void search(const QString& command, const QString& text)
    {
        if (command == u"find"_s)
            findText(text);
        else
            key(Qt::Key_G, Qt::ControlModifier);
    }
    static void findAndFindNextRows()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("find") << u"find"_s;
        QTest::newRow("find next") << u"find next"_s;
    }

    // Chooses the window of that title from the Window menu, by keys.
    void chooseFromWindowMenu(const QString& title)
    {
        key(Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (int i = 0; i < 8 && (!menu->activeAction() || menu->activeAction()->text() != title); ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QVERIFY(menu->activeAction());
        QCOMPARE(menu->activeAction()->text(), title);
        QTest::keyClick(menu, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Harbor Light Outfitters' month of March in the main window, the
    // journal open on its general journal (DM7 among its posted entries),
    // Other Activities open behind it on its purchase-order page when asked.
    frmTrans* openHarborJournal(bool otherActivitiesBehind)
    {
        if (!openMainFormOver(companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"))))
            return nullptr;
        if (otherActivitiesBehind) {
            company().OtherActivitiesTab = PurchaseOrderPageIndex;
            m_form->openByCommand(windows::frmOTrans);
            QApplication::processEvents();
        }
        frmTrans* w = openJournal();
        if (w)
            showPage(w, GeneralIndex);
        run().DataChanged = 0;
        return w;
    }
    Money storedAmount(const QString& reference, const QString& account)
    {
        for (int i = 1; i <= company().JournalLineCount(); ++i) {
            const JournalLine& line = company().JournalLines[i];
            if (line.Reference.trimmed() == reference && line.AccountNumber.trimmed() == account)
                return line.Amount;
        }
        return Money::fromUnits(-1);
    }

    // The roads that close the journal, the student's and the commands'.
    static void closingRoadRows(const std::function<void(const char* road, bool minimised)>& row)
    {
        for (const char* road : { "bar's close", "Close All Windows", "File Close", "New", "Open", "Exit", "Customize",
                 "a document page" }) {
            row(road, false);
            row(road, true);
        }
    }
    void closeJournalBy(const QString& road)
    {
        namespace ctl = controls::MainForm;
        const QHash<QString, QString> items { { u"Close All Windows"_s, ctl::itmCloseAllWindows },
            { u"File Close"_s, ctl::itmClose }, { u"New"_s, ctl::itmNew }, { u"Open"_s, ctl::itmOpen },
            { u"Exit"_s, ctl::itmExit }, { u"Customize"_s, ctl::itmSystemSetup } };
        if (road == u"bar's close"_s) {
            frame(windows::frmTrans)->close();
        } else if (road == u"a document page"_s) {
            auto* other = qobject_cast<frmOTrans*>(m_form->registry().find(windows::frmOTrans));
            QVERIFY(other);
            QTabBar* bar = other->ui().tabReconcile->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(SalesInvoicePageIndex).center());
        } else {
            QAction* command = m_form->action(items.value(road));
            QVERIFY(command);
            command->setEnabled(true);
            command->trigger();
        }
        QApplication::processEvents();
    }

private slots:
    void init()
    {
        openMainForm();
        m_form->resize(1100, 800);
        QApplication::processEvents();
    }
    void cleanup() { closeMainForm(); }

    // 40 typed in the new entry's Debit cell (no Tab), or R6 in the find box;
    // the journal minimised from normal or from maximised, Account
    // Maintenance opened beside it or not; then brought back by its restore
    // button, the Window menu, Find, Find Next or the Journal command.
    // A window whose closing the student refused ("Close anyway?" No) is
    // still the one window of its kind: minimised and brought back by each
    // road, then opened by its command, it comes back with what was typed.
    void aWindowKeptOpenStaysTheOnlyOne()
    {
        frmTrans* w = openJournalWithTwoEntries();
        QVERIFY(w);
        QMdiSubWindow* f = frame(windows::frmTrans);
        keyCell(w, 4, 5, u"40"_s);
        m_services->messages.answers.enqueue(MsgAnswer::No);
        f->close();
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(),
            QStringList { u"The entry being keyed has not been posted.  Close anyway?"_s });
        for (const QString& road : { u"window menu"_s, u"restore"_s, u"journal command"_s }) {
            f->showMinimized();
            QApplication::processEvents();
            QVERIFY2(m_form->registry().isLoaded(windows::frmTrans), qPrintable(road));
            if (road == u"window menu"_s)
                chooseFromWindowMenu(u"Journal Entries"_s);
            else if (road == u"restore"_s)
                f->showNormal();
            else
                key(Qt::Key_J, Qt::ControlModifier);
            QApplication::processEvents();
            QVERIFY2(!f->isMinimized(), qPrintable(road));
        }
        QCOMPARE(workArea()->subWindowList(), QList<QMdiSubWindow*> { f });
        QCOMPARE(frame(windows::frmTrans), f);
        QCOMPARE(grid(w)->cellText(4, 5), u"40.00"_s);
    }

    // 40 typed in the new entry's Debit cell, no Tab, the journal shown or
    // minimised: every road that closes it asks "Close anyway?" (none asks
    // first: the file holds no unsaved change); No keeps the journal and the
    // cell's edit, text and caret as left, so that typing goes on there.
    void aNewEntryTypedIsAskedAboutShownOrMinimised_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("minimised");
        closingRoadRows([](const char* road, bool minimised) {
            QTest::addRow("%s, %s", road, minimised ? "minimised" : "shown") << QString::fromLatin1(road) << minimised;
        });
    }
    void aNewEntryTypedIsAskedAboutShownOrMinimised()
    {
        QFETCH(QString, road);
        QFETCH(bool, minimised);
        const bool fromOtherWindow = road == u"a document page"_s;
        frmTrans* w = openHarborJournal(fromOtherWindow);
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        QMdiSubWindow* f = frame(windows::frmTrans);
        const int newRow = w->vars().PostedRowCount + 1;
        keyCell(w, 4, newRow, u"40"_s);
        if (minimised) {
            f->showMinimized();
            QApplication::processEvents();
            QVERIFY(g->isEditing());
        }
        m_services->messages.shown.clear();
        m_services->messages.answers.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        closeJournalBy(road);

        QCOMPARE(m_services->messages.texts(),
            QStringList { u"The entry being keyed has not been posted.  Close anyway?"_s });
        QCOMPARE(m_form->registry().find(windows::frmTrans), w);
        QVERIFY(m_form->isVisible());
        QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(4, newRow));
        QVERIFY(g->isEditing());
        QVERIFY(editor(g));
        QCOMPARE(editor(g)->text(), u"40"_s);
        QCOMPARE(editor(g)->cursorPosition(), 2);
        if (fromOtherWindow) {
            // The student stays on the page he went to.
            QVERIFY2(!w->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
            return;
        }
        if (minimised) {
            f->showNormal();
            QTest::qWait(150);
        }
        QVERIFY2(QApplication::focusWidget() == editor(g), qPrintable(focusName()));
        type(u"5"_s);
        QCOMPARE(editor(g)->text(), u"405"_s);
    }

    // DM7's 300.00 typed over with 350 on both its lines, the credit with no
    // Tab, shown or minimised: every road asks "Post changes?", and Yes posts
    // the 350 before the journal goes.
    void aChangedEntryIsPostedOnYesShownOrMinimised_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("minimised");
        closingRoadRows([](const char* road, bool minimised) {
            QTest::addRow("%s, %s", road, minimised ? "minimised" : "shown") << QString::fromLatin1(road) << minimised;
        });
    }
    void aChangedEntryIsPostedOnYesShownOrMinimised()
    {
        QFETCH(QString, road);
        QFETCH(bool, minimised);
        frmTrans* w = openHarborJournal(road == u"a document page"_s);
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int row = rowOfReference(g, u"DM7"_s);
        QVERIFY(row > 0);
        QCOMPARE(g->cellText(4, row), u"300.00"_s);
        QCOMPARE(storedAmount(u"DM7"_s, u"2110"_s), Money::fromUnits(300));
        QCOMPARE(storedAmount(u"DM7"_s, u"5120"_s), Money::fromUnits(-300));
        keyCell(w, 4, row, u"350"_s);
        key(Qt::Key_Tab);
        keyCell(w, 5, row + 1, u"350"_s);
        if (minimised) {
            frame(windows::frmTrans)->showMinimized();
            QApplication::processEvents();
        }
        m_services->messages.shown.clear();
        m_services->messages.answers.clear();
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        closeJournalBy(road);

        // The file commands then ask about the file the post changed.
        QStringList asked = m_services->messages.texts();
        asked.removeAll(u"Save current file first?"_s);
        QCOMPARE(asked, QStringList { u"Journal entry has been modified.  Post changes?"_s });
        QCOMPARE(storedAmount(u"DM7"_s, u"2110"_s), Money::fromUnits(350));
        QCOMPARE(storedAmount(u"DM7"_s, u"5120"_s), Money::fromUnits(-350));
    }

    // A date the cell refuses, typed in a minimised journal: its bar's close
    // and Close All Windows do not stop at it. It is the entry being keyed:
    // the journal comes back to ask about it; No keeps the journal with the
    // text in the cell as typed, Yes drops it and closes.
    void aRefusedTextInAMinimisedJournalIsAskedAbout_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("yes");
        for (const bool yes : { false, true }) {
            QTest::addRow("bar's close, %s", yes ? "Yes" : "No") << u"bar's close"_s << yes;
            QTest::addRow("Close All Windows, %s", yes ? "Yes" : "No") << u"Close All Windows"_s << yes;
        }
    }
    void aRefusedTextInAMinimisedJournalIsAskedAbout()
    {
        QFETCH(QString, road);
        QFETCH(bool, yes);
        frmTrans* w = openJournalWithTwoEntries();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        QMdiSubWindow* f = frame(windows::frmTrans);
        const int newRow = run().FindGridRows + 1;
        const int lines = company().JournalLineCount();
        keyCell(w, 1, newRow, u"13/45/13"_s);
        f->showMinimized();
        QApplication::processEvents();
        m_services->beep.count = 0;
        m_services->messages.shown.clear();
        m_services->messages.answers.clear();
        m_services->messages.answers.enqueue(yes ? MsgAnswer::Yes : MsgAnswer::No);
        closeJournalBy(road);
        QCOMPARE(m_services->messages.texts(),
            QStringList { u"The entry being keyed has not been posted.  Close anyway?"_s });
        QCOMPARE(m_services->beep.count, 0);
        QCOMPARE(company().JournalLineCount(), lines);
        if (yes) {
            QVERIFY(!m_form->registry().isLoaded(windows::frmTrans));
            return;
        }
        QCOMPARE(m_form->registry().find(windows::frmTrans), w);
        QVERIFY(!f->isMinimized());
        QVERIFY(g->isEditing());
        QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(1, newRow));
        QCOMPARE(editor(g)->text(), u"13/45/13"_s);
    }

    // "55" typed in a cell, no Tab, then the journal's close box or Close All Windows:
    // "Close anyway?" answered No gives the cell its edit back as it was
    // left, and "00" typed next goes on from the caret.
    void typingGoesOnAfterAQuestionKeepsTheWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << u"close box"_s;
        QTest::newRow("Close All Windows") << u"Close All Windows"_s;
        QTest::newRow("close box, caret inside the text") << u"close box, caret inside"_s;
        // A press that takes the focus from the grid before it asks.
        QTest::newRow("Close button") << u"Close button"_s;
        QTest::newRow("another journal's tab") << u"tab"_s;
    }
    void typingGoesOnAfterAQuestionKeepsTheWindow()
    {
        QFETCH(QString, how);
        frmTrans* w = openJournalWithTwoEntries();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int newRow = run().FindGridRows + 1;
        keyCell(w, 4, newRow, u"55"_s);
        if (how.endsWith(u"caret inside"_s))
            editor(g)->setCursorPosition(1); // as a click between the digits places it
        m_services->messages.answers.enqueue(MsgAnswer::No);
        if (how == u"Close button"_s) {
            QPushButton* close = shownCloseButton(w);
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
        } else if (how == u"tab"_s) {
            QTabBar* bar = w->ui().tabTrans->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        } else {
            closeJournalBy(how == u"Close All Windows"_s ? how : u"bar's close"_s);
        }
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(),
            QStringList { u"The entry being keyed has not been posted.  Close anyway?"_s });
        QCOMPARE(g->cellText(4, newRow), u"55.00"_s);
        QVERIFY2(editor(g) && QApplication::focusWidget() == editor(g), qPrintable(focusName()));
        type(u"00"_s);
        QCOMPARE(editor(g)->text(), how.endsWith(u"caret inside"_s) ? u"5005"_s : u"5500"_s);
        key(Qt::Key_Tab);
        QCOMPARE(g->cellText(4, newRow), how.endsWith(u"caret inside"_s) ? u"5005.00"_s : u"5500.00"_s);
    }

    // "55" typed in a cell, no Tab, then Find (Ctrl+F, which ends the edit)
    // and the find box cancelled by Escape or its Cancel button, the journal
    // shown, minimised or behind another window when Find was chosen: the
    // cell has its edit back as it was left, and "00" goes on from the caret.
    void typingGoesOnAfterACancelledFind_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::addColumn<bool>("caretInside");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("shown, Escape") << u"shown"_s << false << false;
        QTest::newRow("shown, Cancel") << u"shown"_s << false << true;
        QTest::newRow("shown, caret inside the text, Escape") << u"shown"_s << true << false;
        QTest::newRow("minimised, Escape") << u"minimised"_s << false << false;
        QTest::newRow("minimised, Cancel") << u"minimised"_s << false << true;
        QTest::newRow("behind Account Maintenance, Escape") << u"behind"_s << false << false;
    }
    void typingGoesOnAfterACancelledFind()
    {
        QFETCH(QString, journal);
        QFETCH(bool, caretInside);
        QFETCH(bool, byButton);
        frmTrans* w = openJournalWithTwoEntries();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        QMdiSubWindow* f = frame(windows::frmTrans);
        const int newRow = run().FindGridRows + 1;
        keyCell(w, 4, newRow, u"55"_s);
        if (caretInside)
            editor(g)->setCursorPosition(1); // as a click between the digits places it
        if (journal == u"minimised"_s) {
            f->showMinimized();
            QApplication::processEvents();
        } else if (journal == u"behind"_s) {
            m_form->openByCommand(windows::frmAcctMaint);
            QApplication::processEvents();
            QCOMPARE(workArea()->activeSubWindow(), frame(windows::frmAcctMaint));
        }
        key(Qt::Key_F, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w->ui().txtFind, 300);
        QVERIFY(!g->isEditing());
        if (byButton)
            QTest::mouseClick(w->ui().cmdCancel, Qt::LeftButton);
        else
            key(Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!w->ui().frFind->isVisible());
        QVERIFY(m_services->messages.shown.isEmpty());
        QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(4, newRow));
        QVERIFY2(editor(g) && QApplication::focusWidget() == editor(g), qPrintable(focusName()));
        type(u"00"_s);
        QCOMPARE(editor(g)->text(), caretInside ? u"5005"_s : u"5500"_s);
        key(Qt::Key_Tab);
        QCOMPARE(g->cellText(4, newRow), caretInside ? u"5005.00"_s : u"5500.00"_s);
    }

    // A cell being typed, then a road that ends its edit and comes back
    // (another journal's tab, Close or its letter, answered No; Find
    // cancelled by Escape or its Cancel): the keys are back in that cell's
    // edit, its text, caret and mode as left.
    //   debit in F2: "55" in Debit, F2, Left; the next Left moves the caret;
    //   account: "111" in the account cell; the Debit cell is not entered.
    void theCellComesBackAsLeftInItsMode_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("cell");
        for (const char* road : { "tab", "Close", "Close letter", "Find, Escape", "Find, Cancel" }) {
            for (const char* cell : { "debit in F2", "account" })
                QTest::addRow("%s, %s", road, cell) << QString::fromLatin1(road) << QString::fromLatin1(cell);
        }
    }
    void theCellComesBackAsLeftInItsMode()
    {
        QFETCH(QString, road);
        QFETCH(QString, cell);
        const bool account = cell == u"account"_s;
        frmTrans* w = openJournalWithTwoEntries();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int newRow = run().FindGridRows + 1;
        const int column = account ? 3 : 4;
        keyCell(w, column, newRow, account ? u"111"_s : u"55"_s);
        if (!account) {
            key(Qt::Key_F2);
            key(Qt::Key_Left);
            QCOMPARE(editor(g)->cursorPosition(), 1);
        }
        roadAnsweredNo(w, road);
        QCOMPARE(m_services->messages.texts(),
            road.startsWith(u"Find"_s)
                ? QStringList()
                : QStringList { u"The entry being keyed has not been posted.  Close anyway?"_s });
        QCOMPARE(w->ui().tabTrans->activeTab(), int(GeneralIndex));
        QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(column, newRow));
        QVERIFY2(editor(g) && QApplication::focusWidget() == editor(g), qPrintable(focusName()));
        QCOMPARE(editor(g)->text(), account ? u"111"_s : u"55"_s);
        QCOMPARE(editor(g)->cursorPosition(), account ? 3 : 1);
        QVERIFY(!editor(g)->hasSelectedText());
        if (account) {
            type(u"0"_s);
            QCOMPARE(editor(g)->text(), u"1110"_s);
        } else {
            key(Qt::Key_Left);
            QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(column, newRow));
            type(u"7"_s);
            QCOMPARE(editor(g)->text(), u"755"_s);
        }
        key(Qt::Key_Tab);
        QCOMPARE(g->cellText(column, newRow).left(4), account ? u"1110"_s : u"755."_s);
    }

    // An edit given back by a road that ended it keeps its undo: Escape then
    // puts back what the cell held before the student began typing, as
    // without the road (the control row): "55" in the new entry's Credit
    // (empty before) or over a posted Debit (40.00), whose entry then counts
    // as unchanged. A posted entry's Close or tab would ask Post changes?,
    // so it goes by Find only.
    void escapeInAnEditGivenBackPutsBackTheValueBefore_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("posted");
        for (const char* road : { "none", "tab", "Close", "Close letter", "Find, Escape", "Find, Cancel" })
            QTest::addRow("%s, new entry", road) << QString::fromLatin1(road) << false;
        for (const char* road : { "none", "Find, Escape", "Find, Cancel" })
            QTest::addRow("%s, posted entry", road) << QString::fromLatin1(road) << true;
    }
    void escapeInAnEditGivenBackPutsBackTheValueBefore()
    {
        QFETCH(QString, road);
        QFETCH(bool, posted);
        frmTrans* w = openJournalWithTwoEntries();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int row = posted ? 1 : run().FindGridRows + 1;
        const int column = posted ? 4 : 5;
        const QString before = g->cellText(column, row);
        QCOMPARE(before.trimmed(), posted ? u"40.00"_s : QString());
        keyCell(w, column, row, u"55"_s);
        roadAnsweredNo(w, road);
        QVERIFY2(editor(g) && QApplication::focusWidget() == editor(g), qPrintable(focusName()));
        QCOMPARE(editor(g)->text(), u"55"_s);
        key(Qt::Key_Escape);
        QCOMPARE(g->cellText(column, row), before);
        QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(column, row));
        if (posted)
            QCOMPARE(w->vars().EditedEntryNumber, 0);
        QCOMPARE(company().JournalLineCount(), 4);
    }

    // "55" typed in a cell, no Tab, then Find (which ends the edit) and "AB"
    // typed in its box, maybe its last character selected; the journal's
    // Close (a click, its letter) or another journal's tab answered No: the
    // keys go back to the find box as it was left, and its Escape then gives
    // the cell its edit back. Had the student gone back to the cell, the
    // keys go back to the cell.
    void keysGoBackToTheFindBoxAfterNo_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("backInCell");
        for (const char* road : { "Close button", "Close letter", "tab" })
            QTest::addRow("%s", road) << QString::fromLatin1(road) << false << false;
        QTest::newRow("Close button, last character selected") << u"Close button"_s << true << false;
        QTest::newRow("Close letter, back in the cell") << u"Close letter"_s << false << true;
    }
    void keysGoBackToTheFindBoxAfterNo()
    {
        QFETCH(QString, road);
        QFETCH(bool, selected);
        QFETCH(bool, backInCell);
        frmTrans* w = openJournalWithTwoEntries();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        QLineEdit* find = w->ui().txtFind;
        const int newRow = run().FindGridRows + 1;
        keyCell(w, 4, newRow, u"55"_s);
        key(Qt::Key_F, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), find, 300);
        type(u"AB"_s);
        if (selected)
            QTest::keyClick(find, Qt::Key_Left, Qt::ShiftModifier);
        if (backInCell) {
            // A click on the cell, and its amount typed over.
            clickCell(w, 4, newRow);
            QVERIFY2(editor(g) && QApplication::focusWidget() == editor(g), qPrintable(focusName()));
            editor(g)->selectAll();
            type(u"66"_s);
        }
        m_services->messages.answers.enqueue(MsgAnswer::No);
        if (road == u"tab"_s) {
            QTabBar* bar = w->ui().tabTrans->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        } else if (road == u"Close letter"_s) {
            key(Qt::Key_C, Qt::AltModifier);
        } else {
            QPushButton* close = shownCloseButton(w);
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
        }
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(),
            QStringList { u"The entry being keyed has not been posted.  Close anyway?"_s });
        QCOMPARE(m_form->registry().find(windows::frmTrans), w);
        QVERIFY(w->ui().frFind->isVisible());
        if (backInCell) {
            QVERIFY2(editor(g) && QApplication::focusWidget() == editor(g), qPrintable(focusName()));
            type(u"0"_s);
            QCOMPARE(editor(g)->text(), u"660"_s);
            return;
        }
        QCOMPARE(QApplication::focusWidget(), find);
        QCOMPARE(find->selectedText(), selected ? u"B"_s : QString());
        type(u"Z"_s);
        QCOMPARE(find->text(), selected ? u"AZ"_s : u"ABZ"_s);
        // Escape dismisses Find, and typing goes on in the cell.
        key(Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!w->ui().frFind->isVisible());
        QVERIFY2(editor(g) && QApplication::focusWidget() == editor(g), qPrintable(focusName()));
        type(u"00"_s);
        QCOMPARE(editor(g)->text(), u"5500"_s);
        key(Qt::Key_Tab);
        QCOMPARE(g->cellText(4, newRow), u"5500.00"_s);
    }

    // The journal left for another window and entered again (the Window
    // menu, or the journal command): the keys come back where they were
    // left, the find box with "AB" typed, or a cell's edit ("40", F2, the
    // last digit selected), caret and selection as left.
    void theJournalEnteredAgainGivesTheKeysBackAsLeft_data()
    {
        QTest::addColumn<QString>("leftIn");
        QTest::addColumn<QString>("road");
        for (const char* leftIn : { "find box", "cell" }) {
            for (const char* road : { "window menu", "journal command" })
                QTest::addRow("%s, %s", leftIn, road) << QString::fromLatin1(leftIn) << QString::fromLatin1(road);
        }
    }
    void theJournalEnteredAgainGivesTheKeysBackAsLeft()
    {
        QFETCH(QString, leftIn);
        QFETCH(QString, road);
        frmTrans* w = openJournalWithTwoEntries();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int newRow = run().FindGridRows + 1;
        QPointer<QLineEdit> typedIn;
        if (leftIn == u"cell"_s) {
            keyCell(w, 4, newRow, u"40"_s);
            key(Qt::Key_F2);
            typedIn = editor(g);
        } else {
            key(Qt::Key_F, Qt::ControlModifier);
            typedIn = w->ui().txtFind;
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), typedIn.data(), 300);
            type(u"AB"_s);
        }
        QVERIFY(typedIn);
        QTest::keyClick(typedIn, Qt::Key_Left, Qt::ShiftModifier);
        const QString typed = typedIn->text();

        m_form->openByCommand(windows::frmAcctMaint);
        QApplication::processEvents();
        QCOMPARE(workArea()->activeSubWindow(), frame(windows::frmAcctMaint));
        if (road == u"window menu"_s)
            chooseFromWindowMenu(u"Journal Entries"_s);
        else
            key(Qt::Key_J, Qt::ControlModifier);
        QApplication::processEvents();
        QCOMPARE(workArea()->activeSubWindow(), frame(windows::frmTrans));
        QTest::qWait(150);
        QVERIFY2(typedIn && QApplication::focusWidget() == typedIn, qPrintable(focusName()));
        QCOMPARE(typedIn->text(), typed);
        QCOMPARE(typedIn->selectedText(), typed.right(1));
        type(u"5"_s);
        QCOMPARE(typedIn->text(), typed.chopped(1) + u"5"_s);
        if (leftIn == u"cell"_s) {
            key(Qt::Key_Tab);
            QCOMPARE(g->cellText(4, newRow), u"45.00"_s);
        }
    }

    // A box being typed in (a planner's amount, Customize's company name)
    // comes back from the window minimised with its text and caret as the
    // student left them: nothing formats it or selects it on the way.
    void aMinimisedWindowsBoxKeepsItsCaret_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("road");
        for (const char* road : { "window menu", "restore" }) {
            QTest::addRow("planner, %s", road)
                << QString(windows::frmTools) << u"Planning Tools"_s << QString::fromLatin1(road);
            QTest::addRow("company name, %s", road)
                << QString(windows::frmSysSetup) << u"Customize Accounting System"_s << QString::fromLatin1(road);
        }
    }
    void aMinimisedWindowsBoxKeepsItsCaret()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, road);
        makeCompany(company(), run(), CompanyKind::Service);
        m_form->openByCommand(name);
        QApplication::processEvents();
        QMdiSubWindow* f = frame(name);
        QVERIFY(f);
        // The window's first box, its text typed over.
        QLineEdit* box = nullptr;
        for (QLineEdit* e : f->widget()->findChildren<QLineEdit*>()) {
            if (!box && e->isVisible() && e->isEnabled())
                box = e;
        }
        QVERIFY(box);
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        type(u"40"_s);
        QCOMPARE(box->text(), u"40"_s);

        f->showMinimized();
        QApplication::processEvents();
        if (road == u"restore"_s)
            f->showNormal();
        else
            chooseFromWindowMenu(title);
        QApplication::processEvents();
        QTest::qWait(150);
        QCOMPARE(QApplication::focusWidget(), box);
        type(u"5"_s);
        QCOMPARE(box->text(), u"405"_s);
    }

    // The keys lent (the window minimised by its frame's buttons, its title
    // bar clicked on the way, and brought back by its restore button or the
    // Window menu; its title bar clicked alone; a message box; the menu bar
    // opened by Alt+W and left by Escape; the frame's own menu opened and
    // closed) and given back find a box as it was left: Customize's company
    // name with "AB" typed at its end, a planner's amount with "40" typed,
    // their caret at the end and nothing selected or formatted, so that the
    // next key adds to the text; or the last character selected (Shift+Left)
    // and still selected, so that the next key replaces it.
    // Each road as the offscreen platform runs it, and with every focus
    // event of the box given a reason a desktop gives (desktops differ:
    // under one the frame's hand-back after the click on its title bar and
    // the registry's after a restore give Qt::OtherFocusReason). Leaving
    // the box for another control and coming back by Tab does enter it.
    void lentKeysComeBackToTheBoxAsLeft_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("selected");
        const std::pair<const char*, int> reasons[] = { { "offscreen", -1 }, { "other", Qt::OtherFocusReason },
            { "active window", Qt::ActiveWindowFocusReason }, { "mouse", Qt::MouseFocusReason },
            { "menu bar", Qt::MenuBarFocusReason }, { "pop-up", Qt::PopupFocusReason } };
        for (const QLatin1String name : { windows::frmSysSetup, windows::frmTools }) {
            for (const char* road : { "frame buttons", "window menu", "title bar", "message box", "menu bar",
                     "frame menu", "maximise and restore" }) {
                for (const auto& [caption, reason] : reasons) {
                    QTest::addRow("%s, %s, %s", name.data(), road, caption)
                        << QString(name) << QString::fromLatin1(road) << reason << false;
                    // A box drops its selection as its focus goes with these.
                    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                        QTest::addRow("%s, %s, %s, last character selected", name.data(), road, caption)
                            << QString(name) << QString::fromLatin1(road) << reason << true;
                }
            }
            QTest::addRow("%s, another control", name.data()) << QString(name) << u"another control"_s << -1 << false;
        }
    }
    void lentKeysComeBackToTheBoxAsLeft()
    {
        QFETCH(QString, name);
        QFETCH(QString, road);
        QFETCH(int, reason);
        QFETCH(bool, selected);
        makeCompany(company(), run(), CompanyKind::Service);
        m_form->openByCommand(name);
        QApplication::processEvents();
        QMdiSubWindow* f = frame(name);
        QVERIFY(f);
        const bool planner = name == QLatin1String(windows::frmTools);
        auto* box = f->widget()->findChild<QLineEdit*>(planner ? u"txtColCosts"_s : u"txtCompanyName"_s);
        QVERIFY(box);
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), box);
        const QString before = planner ? QString() : box->text();
        if (planner)
            box->selectAll();
        else
            box->end(false);
        type(planner ? u"40"_s : u"AB"_s);
        const QString typed = box->text();
        QCOMPARE(typed, before + (planner ? u"40"_s : u"AB"_s));
        if (selected)
            QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        const int caret = box->cursorPosition();

        DesktopReasons desktop(box, reason);
        const QString title = planner ? u"Planning Tools"_s : u"Customize Accounting System"_s;
        if (road == u"frame buttons"_s || road == u"window menu"_s) {
            // The press on the minimise button is first a click on the frame.
            f->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            f->showMinimized();
            QApplication::processEvents();
            if (road == u"frame buttons"_s)
                f->showNormal();
            else
                chooseFromWindowMenu(title);
        } else if (road == u"title bar"_s) {
            // The frame takes the keys as its title bar is pressed and gives
            // them back to the control it holds.
            const int titleHeight = f->widget()->geometry().top();
            QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() / 2, titleHeight / 2));
        } else if (road == u"maximise and restore"_s) {
            // The frame lays its window out again each time, the focus
            // passing through its first control.
            f->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            f->showMaximized();
            QTest::qWait(150);
            f->showNormal();
        } else if (road == u"message box"_s) {
            whenModal([](QWidget* modal) { modal->close(); });
            QMessageBox message(QMessageBox::Information, u"Corvana"_s, u"A message."_s, QMessageBox::Ok, m_form.get());
            message.exec();
        } else if (road == u"menu bar"_s) {
            key(Qt::Key_W, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        } else if (road == u"frame menu"_s) {
            f->systemMenu()->popup(f->mapToGlobal(QPoint(0, 0)));
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        } else {
            key(Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != box);
            key(Qt::Key_Backtab);
        }
        QApplication::processEvents();
        // The window system gives the main window its activation back (the
        // offscreen platform leaves it with the closed menu).
        if (QApplication::activeWindow() != m_form.get()) {
            QApplication::setActiveWindow(m_form.get());
            QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        }
        QTest::qWait(150);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), box);
        if (road == u"another control"_s) {
            // Entered again: the value finished, the whole text selected.
            QCOMPARE(box->text(), planner ? u"40.00"_s : typed);
            QCOMPARE(box->selectedText(), box->text());
            return;
        }
        QCOMPARE(box->text(), typed);
        QCOMPARE(box->selectedText(), selected ? typed.right(1) : QString());
        QCOMPARE(box->cursorPosition(), caret);
        type(planner ? u"5"_s : u"Z"_s);
        QCOMPARE(box->text(), (selected ? typed.chopped(1) : typed) + (planner ? u"5"_s : u"Z"_s));
    }

    // A window left for another with the keys in one control (a purchase
    // order's terms, the journal's find box or a cell, a planner's amount),
    // entered again by a click on another of its controls (a line's cell, a
    // journal cell, another amount), then its title bar clicked: the keys
    // stay in the control clicked, as it was left, and the control they were
    // in before is not entered again (a box would come back with its whole
    // text selected, for the next key to wipe).
    void aControlClickedKeepsTheKeysOverTheTitleBar_data()
    {
        QTest::addColumn<QString>("leftIn");
        for (const char* leftIn : { "terms", "find box", "cell", "amount" })
            QTest::newRow(leftIn) << QString::fromLatin1(leftIn);
    }
    void aControlClickedKeepsTheKeysOverTheTitleBar()
    {
        QFETCH(QString, leftIn);
        QString name;
        QWidget* left = nullptr;
        QWidget* clicked = nullptr;
        QPoint at;
        if (leftIn == u"terms"_s) {
            makeCompany(company(), run(), CompanyKind::Merchandising);
            company().Setup.FeatureInventory = 1; // the purchase order's page
            company().OtherActivitiesTab = PurchaseOrderPageIndex;
            name = windows::frmOTrans;
            m_form->openByCommand(name);
            QApplication::processEvents();
            auto* w = qobject_cast<frmOTrans*>(m_form->registry().find(name));
            QVERIFY(w);
            const DocumentPage::Controls& page = w->documentPage(PurchaseOrderPageIndex)->ui();
            left = page.terms;
            left->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            type(u"Net 30"_s);
            clicked = page.lines->cellArea();
            at = page.lines->cellRect(1, 1).center();
        } else if (leftIn == u"amount"_s) {
            makeCompany(company(), run(), CompanyKind::Service);
            name = windows::frmTools;
            m_form->openByCommand(name);
            QApplication::processEvents();
            QMdiSubWindow* f = frame(name);
            QVERIFY(f);
            auto* box = f->widget()->findChild<QLineEdit*>(u"txtColCosts"_s);
            QVERIFY(box);
            box->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            box->selectAll();
            type(u"40"_s);
            left = box;
            // Another amount the page takes.
            for (QLineEdit* each : box->parentWidget()->findChildren<QLineEdit*>()) {
                if (!clicked && each != box && each->isVisible() && each->isEnabled())
                    clicked = each;
            }
            QVERIFY(clicked);
            at = clicked->rect().center();
        } else {
            frmTrans* w = openJournalWithTwoEntries();
            QVERIFY(w);
            name = windows::frmTrans;
            const int newRow = run().FindGridRows + 1;
            keyCell(w, 4, newRow, u"40"_s);
            left = editor(grid(w));
            if (leftIn == u"find box"_s) {
                key(Qt::Key_F, Qt::ControlModifier);
                left = w->ui().txtFind;
                QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), left, 300);
                type(u"AB"_s);
            }
            clicked = grid(w)->cellArea();
            at = grid(w)->cellRect(5, newRow).center();
        }
        QVERIFY(left && clicked);
        QCOMPARE(QApplication::focusWidget(), left);
        QMdiSubWindow* f = frame(name);

        // Another window by its command, put aside so that it covers neither
        // the control clicked next nor the title bar.
        if (name == QLatin1String(windows::frmTrans))
            m_form->openByCommand(windows::frmAcctMaint);
        else
            key(Qt::Key_J, Qt::ControlModifier);
        QApplication::processEvents();
        QMdiSubWindow* other = workArea()->activeSubWindow();
        QVERIFY(other && other != f);
        other->move(workArea()->width() - 60, workArea()->height() - 30);
        QApplication::processEvents();
        const QPoint there = m_form->mapFromGlobal(clicked->mapToGlobal(at));
        QCOMPARE(m_form->childAt(there), clicked);

        QTest::mouseClick(clicked, Qt::LeftButton, {}, at);
        QApplication::processEvents();
        QCOMPARE(workArea()->activeSubWindow(), f);
        QPointer<QLineEdit> keys = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(keys && keys != left && (keys == clicked || clicked->parentWidget()->isAncestorOf(keys)),
            qPrintable(focusName()));
        const QString text = keys->text();
        const int caret = keys->cursorPosition();
        const QString selected = keys->selectedText();
        const int start = keys->selectionStart();

        const int titleHeight = f->widget()->geometry().top();
        QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() / 2, titleHeight / 2));
        QTest::qWait(150);
        QVERIFY2(keys && QApplication::focusWidget() == keys, qPrintable(focusName()));
        QCOMPARE(keys->text(), text);
        QCOMPARE(keys->cursorPosition(), caret);
        QCOMPARE(keys->selectedText(), selected);
        type(u"7"_s);
        QCOMPARE(keys->text(),
            selected.isEmpty() ? QString(text).insert(caret, u'7')
                               : QString(text).replace(start, selected.size(), u"7"_s));
    }

    void aMinimisedJournalComesBackAsItWasLeft_data()
    {
        QTest::addColumn<QString>("leftIn");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("besideIt");
        QTest::addColumn<QString>("road");
        const struct {
            const char* leftIn;
            bool maximised;
            bool besideIt;
            const char* road;
        } cases[] = {
            { "cell", false, false, "restore" },
            { "cell", true, false, "restore" },
            { "cell", false, false, "window menu" },
            { "cell", true, false, "window menu" },
            { "cell", true, true, "window menu" },
            { "cell", false, true, "find" },
            { "cell", true, true, "find" },
            { "cell", false, true, "find next" },
            { "cell", true, true, "find next" },
            { "cell", true, false, "journal command" },
            { "find box", false, false, "restore" },
            { "find box", true, false, "window menu" },
        };
        for (const auto& c : cases)
            QTest::addRow("%s, from %s%s, %s", c.leftIn, c.maximised ? "maximised" : "normal",
                c.besideIt ? ", Account Maintenance active" : "", c.road)
                << QString::fromLatin1(c.leftIn) << c.maximised << c.besideIt << QString::fromLatin1(c.road);
    }

    void aMinimisedJournalComesBackAsItWasLeft()
    {
        QFETCH(QString, leftIn);
        QFETCH(bool, maximised);
        QFETCH(bool, besideIt);
        QFETCH(QString, road);
        frmTrans* w = openJournalWithTwoEntries();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        QMdiSubWindow* f = frame(windows::frmTrans);
        const int newRow = run().FindGridRows + 1;
        QCOMPARE(newRow, 5);
        if (road == u"find next"_s) {
            // Something to search for again: R61, from the new entry.
            findText(u"R61"_s);
            QCOMPARE(g->activeRow(), 1);
        }
        if (maximised) {
            f->showMaximized();
            QTRY_VERIFY(f->isMaximized());
            QTest::qWait(150); // the frame settled, as a student sees it
        }
        QPointer<QLineEdit> typedIn;
        if (leftIn == u"cell"_s) {
            keyCell(w, 4, newRow, u"40"_s);
            typedIn = editor(g);
        } else {
            key(Qt::Key_F, Qt::ControlModifier);
            type(u"R6"_s);
            typedIn = w->ui().txtFind;
        }
        QVERIFY(typedIn);
        QCOMPARE(QApplication::focusWidget(), typedIn.data());
        QCOMPARE(typedIn->cursorPosition(), 2);

        // Minimised as its own button does.
        f->showMinimized();
        QApplication::processEvents();
        QVERIFY(f->isMinimized());
        // Nothing in the window was left on the way down.
        QVERIFY2(typedIn, "the edit ended as the window went down");
        QCOMPARE(typedIn->text(), leftIn == u"cell"_s ? u"40"_s : u"R6"_s);
        if (leftIn == u"cell"_s)
            QVERIFY(g->isEditing());
        if (besideIt) {
            m_form->openByCommand(windows::frmAcctMaint);
            QApplication::processEvents();
            QCOMPARE(workArea()->activeSubWindow(), frame(windows::frmAcctMaint));
            QVERIFY(f->isMinimized());
        }

        m_services->messages.answers.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        if (road == u"restore"_s)
            f->showNormal(); // what its restore button does
        else if (road == u"window menu"_s)
            chooseFromWindowMenu(u"Journal Entries"_s);
        else if (road == u"find"_s)
            key(Qt::Key_F, Qt::ControlModifier);
        else if (road == u"journal command"_s)
            key(Qt::Key_J, Qt::ControlModifier);
        else
            key(Qt::Key_G, Qt::ControlModifier);
        QApplication::processEvents();

        // Back in the state it was minimised from, in front; the open
        // commands put a window back at its normal size.
        QVERIFY(!f->isMinimized());
        QCOMPARE(f->isMaximized(), maximised && road != u"journal command"_s);
        QCOMPARE(workArea()->activeSubWindow(), f);

        if (road == u"find"_s) {
            // The find box has the keys: what is typed goes there, and Enter searches for it.
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w->ui().txtFind, 300);
            type(u"J2"_s);
            QCOMPARE(w->ui().txtFind->text(), u"J2"_s);
            key(Qt::Key_Return);
            QCOMPARE(run().SearchText, u"J2"_s);
            QCOMPARE(g->activeRow(), 3);
            QCOMPARE(g->activeColumn(), 2);
            return;
        }
        if (road == u"find next"_s) {
            // The work typed was asked about; the cursor is on the match, and
            // the keys go to its cell.
            QCOMPARE(
                m_services->messages.texts(), QStringList { u"Journal entry has been modified.  Post changes?"_s });
            QCOMPARE(g->activeRow(), 1);
            QCOMPARE(g->activeColumn(), 2);
            QTest::qWait(150);
            QVERIFY2(g->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
            type(u"R9"_s);
            QVERIFY(editor(g));
            QCOMPARE(editor(g)->text(), u"R9"_s);
            return;
        }
        // The control the student left has the keys, its text and caret as
        // they were, and stays with them (the frame settling asks nothing of it).
        QTest::qWait(150);
        QVERIFY2(typedIn && QApplication::focusWidget() == typedIn, qPrintable(focusName()));
        QCOMPARE(typedIn->cursorPosition(), 2);
        QCOMPARE(m_services->messages.texts(), QStringList());
        type(u"5"_s);
        if (leftIn == u"cell"_s) {
            QVERIFY(g->isEditing());
            QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(4, newRow));
            QCOMPARE(editor(g), typedIn.data());
            QCOMPARE(typedIn->text(), u"405"_s);
        } else {
            QCOMPARE(typedIn->text(), u"R65"_s);
        }
    }

    // Another work window's grid: the cell being typed in Account Maintenance
    // comes back with its edit, whichever road brings the window back.
    void aMinimisedMaintenanceGridKeepsItsCell_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("restore") << u"restore"_s;
        QTest::newRow("window menu") << u"window menu"_s;
    }

    void aMinimisedMaintenanceGridKeepsItsCell()
    {
        QFETCH(QString, road);
        makeCompany(company(), run(), CompanyKind::Service);
        company().MaintenanceTab = 0;
        m_form->openByCommand(windows::frmAcctMaint);
        QApplication::processEvents();
        auto* window = qobject_cast<frmAcctMaint*>(m_form->registry().find(windows::frmAcctMaint));
        QVERIFY(window);
        SpreadGrid* g = window->page(0)->ui().grid;
        QTRY_VERIFY(editor(g) && QApplication::focusWidget() == editor(g));
        const GridCell cell(g->activeColumn(), g->activeRow());
        type(u"12"_s);
        QMdiSubWindow* f = frame(windows::frmAcctMaint);
        f->showMinimized();
        QApplication::processEvents();
        QVERIFY(g->isEditing());
        if (road == u"restore"_s)
            f->showNormal();
        else
            chooseFromWindowMenu(f->windowTitle());
        QTest::qWait(150);
        QVERIFY(!f->isMinimized());
        QVERIFY2(QApplication::focusWidget() == editor(g), qPrintable(focusName()));
        QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), cell);
        type(u"34"_s);
        QCOMPARE(editor(g)->text(), u"1234"_s);
    }

    // With Insert mode on, a line keyed into a posted entry: Find and Find
    // Next end Insert mode before they move, so leaving the entry asks about
    // it instead of adding a line, and the cursor reaches the match.
    void findEndsInsertModeBeforeItMoves_data() { findAndFindNextRows(); }

    void findEndsInsertModeBeforeItMoves()
    {
        QFETCH(QString, command);
        frmTrans* w = openJournalWithTwoEntries();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        if (command == u"find next"_s) {
            findText(u"J2"_s);
            QCOMPARE(g->activeRow(), 3);
        }
        // Insert on R61's first line, and an account keyed on the new line.
        clickCell(w, 3, 1);
        QTest::mouseClick(w->ui().pages[GeneralIndex].cmdInsert, Qt::LeftButton);
        QCOMPARE(w->vars().InsertMode, -1);
        const int rows = g->maxRows();
        keyCell(w, 3, 2, u"6100"_s);
        key(Qt::Key_Tab);
        type(u"5"_s);
        const int lines = company().JournalLineCount();

        m_services->messages.answers.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        search(command, u"J2"_s);

        QCOMPARE(w->vars().InsertMode, 0);
        QCOMPARE(m_services->messages.texts(), QStringList { u"Journal entry has been modified.  Post changes?"_s });
        // No answered: the stored entry shown again, no line added, the cursor on J2.
        QCOMPARE(company().JournalLineCount(), lines);
        QVERIFY2(g->maxRows() < rows, qPrintable(u"%1 rows, %2 before"_s.arg(g->maxRows()).arg(rows)));
        QCOMPARE(g->cellText(2, 3), u"J2"_s);
        QCOMPARE(g->activeRow(), 3);
        QCOMPARE(g->activeColumn(), 2);
    }

    // A search that finds nothing says so, and the cursor is back in the cell
    // it was in: the next key goes there.
    void aSearchThatFindsNothingGivesTheCellBack_data() { findAndFindNextRows(); }

    void aSearchThatFindsNothingGivesTheCellBack()
    {
        QFETCH(QString, command);
        frmTrans* w = openJournalWithTwoEntries();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int newRow = run().FindGridRows + 1;
        if (command == u"find next"_s) {
            findText(u"ZZ"_s);
            m_services->messages.shown.clear();
        }
        clickCell(w, 3, newRow);
        QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(3, newRow));
        search(command, u"ZZ"_s);
        QCOMPARE(m_services->messages.texts(), QStringList { u"Search argument could not be found."_s });
        QApplication::processEvents();
        QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), GridCell(3, newRow));
        QVERIFY2(g->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
        type(u"6100"_s);
        QVERIFY(editor(g));
        QCOMPARE(editor(g)->text(), u"6100"_s);
        key(Qt::Key_Tab);
        QVERIFY2(g->cellText(3, newRow).startsWith(u"6100 "_s), qPrintable(g->cellText(3, newRow)));
    }
};

QTEST_MAIN(TestWindowRestore)
#include "test_window_restore.moc"
