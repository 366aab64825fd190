// The work windows together in the main window's work area: a report opened
// over a maximised journal, grids that follow their window, the front window
// after a message box, the report window's size, and closing the journal
// with an entry keyed and not posted, and the bank page brought up to date
// when a journal entry was posted, changed or deleted behind it.
#include "JournalWindowTesting.h"
#include "data/BankRecLists.h"
#include "documents/OtherActivities.h"
#include "documents/frmOTrans.h"
#include "graphs/frmCheck.h"
#include "payroll/BankReconciliationPage.h"
#include "platform/NumericEdit.h"
#include "platform/QtServices.h"
#include "platform/ReportGrid.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"
#include "reports/frmPrint.h"
#include "shell/periodend/frmMakeOb.h"
#include "tests/support/ReportTesting.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

class TestWorkWindows : public JournalWindowFixture
{
    Q_OBJECT

    QMdiArea* workArea() const { return m_form->findChild<QMdiArea*>(); }
    QMdiSubWindow* frameOf(const QString& name) const { return m_form->registry().frameOf(name); }
    frmPrint* reportWindow() const { return qobject_cast<frmPrint*>(m_form->registry().find(windows::frmPrint)); }

    frmPrint* openTrialBalance()
    {
        m_form->requestReport(21);
        QApplication::processEvents();
        QTest::qWait(10);
        return reportWindow();
    }

    // Every row of the report is in view: the rows' heights add up to no more
    // than the grid shows, or the window reaches the bottom of the work area.
    static bool showsWholeReport(frmPrint* window, QMdiSubWindow* frame)
    {
        QTableView* body = window->ui().vsFlex->view();
        int rows = 0;
        for (int r = 0; r < body->model()->rowCount(); ++r)
            rows += body->isRowHidden(r) ? 0 : body->rowHeight(r);
        return rows <= body->viewport()->height()
            || frame->geometry().bottom() >= frame->mdiArea()->viewport()->height() - 1;
    }

private slots:
    void init()
    {
        openMainForm();
        company().UserName = u"Pat Student"_s;
        m_form->resize(1100, 800);
        QApplication::processEvents();
    }
    void cleanup() { closeMainForm(); }

    void sizeToShowGrowsByWhatIsLackingWithinTheRoom_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QSize>("content");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("grows to the content")
            << QSize(600, 300) << QSize(500, 200) << QSize(550, 700) << QSize(1000, 1000) << QSize(650, 800);
        QTest::newRow("stops at the room")
            << QSize(600, 300) << QSize(500, 200) << QSize(550, 1700) << QSize(1000, 900) << QSize(650, 900);
        QTest::newRow("content already whole")
            << QSize(600, 300) << QSize(500, 200) << QSize(400, 100) << QSize(1000, 900) << QSize(600, 300);
        QTest::newRow("never shrinks below itself")
            << QSize(900, 800) << QSize(800, 700) << QSize(850, 760) << QSize(700, 600) << QSize(900, 800);
    }

    void sizeToShowGrowsByWhatIsLackingWithinTheRoom()
    {
        QFETCH(QSize, window);
        QFETCH(QSize, shown);
        QFETCH(QSize, content);
        QFETCH(QSize, room);
        QFETCH(QSize, expected);
        QCOMPARE(sizeToShow(window, shown, content, room), expected);
    }

    void aReportOverAMaximisedJournalOpensNormalBigEnoughAndInFront()
    {
        frmTrans* journal = openJournal();
        QVERIFY(journal);
        QMdiSubWindow* journalFrame = frameOf(windows::frmTrans);
        const QRect before = journalFrame->geometry();
        journalFrame->showMaximized();
        QApplication::processEvents();

        frmPrint* report = openTrialBalance();
        QVERIFY(report);
        QMdiSubWindow* frame = frameOf(windows::frmPrint);
        QVERIFY(!frame->isMaximized());
        // Its own title bar: the frame's contents start below it.
        QVERIFY(report->geometry().top() > 10);
        QCOMPARE(workArea()->activeSubWindow(), frame);
        QVERIFY(frame->isAncestorOf(QApplication::focusWidget()));
        QVERIFY2(showsWholeReport(report, frame),
            qPrintable(u"report window %1x%2"_s.arg(frame->width()).arg(frame->height())));
        QVERIFY(frame->height() > twipsToPixels(5150));
        QVERIFY(frame->geometry().bottom() < workArea()->viewport()->height());
        // The journal stays maximised behind it.
        QVERIFY(journalFrame->isMaximized());

        // Closed, the journal comes back maximised; restored, it has its size again.
        QTest::mouseClick(report->ui().cmdClose, Qt::LeftButton);
        QTRY_VERIFY(!reportWindow());
        QTRY_COMPARE(workArea()->activeSubWindow(), journalFrame);
        journalFrame->showNormal();
        QApplication::processEvents();
        QCOMPARE(journalFrame->geometry(), before);
    }

    void theJournalAndPostingGridsFollowTheirWindow()
    {
        frmTrans* journal = openJournal();
        QVERIFY(journal);
        QMdiSubWindow* frame = frameOf(windows::frmTrans);
        SpreadGrid* g = grid(journal);
        const QSize designed = g->size();
        frame->showMaximized();
        QApplication::processEvents();
        // As wide as the window less its borders (the window's and the page's margins, the tab frame).
        const int right = g->mapTo(journal, QPoint(g->width(), 0)).x();
        QVERIFY2(journal->width() - right <= 16,
            qPrintable(u"grid ends %1 px before the window's edge"_s.arg(journal->width() - right)));
        QVERIFY(g->height() > designed.height() + 100);
        frame->showNormal();
        QApplication::processEvents();
        QCOMPARE(g->size(), designed);
    }

    // A click on the frame of the journal (its edge, or the strip above a
    // maximised window's contents) leaves the keys going to the cell the
    // student was in, not to the frame, where they would do nothing.
    void aClickOnTheJournalsFrameKeepsTheFocusInItsGrid_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }

    void aClickOnTheJournalsFrameKeepsTheFocusInItsGrid()
    {
        QFETCH(bool, maximised);
        frmTrans* journal = openJournal();
        QVERIFY(journal);
        QMdiSubWindow* frame = frameOf(windows::frmTrans);
        if (maximised)
            frame->showMaximized();
        QApplication::processEvents();
        activateMainForm();
        SpreadGrid* g = grid(journal);
        QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
        // Between the frame's top and its contents' top, off the title bar's buttons.
        const QPoint edge(journal->x() + 40, std::max(journal->y() / 2, 1));
        QTest::mouseClick(frame, Qt::LeftButton, {}, edge);
        QApplication::processEvents();
        QTRY_VERIFY2(g->isAncestorOf(QApplication::focusWidget()),
            qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"none"_s));
        // And the keys typed reach the cell.
        const int row = g->activeRow();
        QCOMPARE(g->activeColumn(), 1);
        type(u"10/01/13"_s);
        key(Qt::Key_Tab);
        QCOMPARE(g->cellText(1, row), u"10/01/13"_s);
        QCOMPARE(g->activeColumn(), 2);
    }

    void fixedSizeWindowsCannotBeMaximised_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("account maintenance") << QString(windows::frmAcctMaint);
        QTest::newRow("other activities") << QString(windows::frmOTrans);
    }

    void fixedSizeWindowsCannotBeMaximised()
    {
        QFETCH(QString, name);
        m_services->messages.answers.clear();
        m_form->openWindow(name);
        QApplication::processEvents();
        QMdiSubWindow* frame = frameOf(name);
        QVERIFY(frame);
        QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(frame->windowFlags() & Qt::WindowCloseButtonHint);
        // The journal can be.
        openJournal();
        QVERIFY(!(frameOf(windows::frmTrans)->windowFlags() & Qt::WindowTitleHint)
            || (frameOf(windows::frmTrans)->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void afterTheClipboardMessageTheReportIsStillInFront()
    {
        // The real message box, closed as the student closes it.
        QtMessageService boxes(m_form.get());
        Services services = installedServices();
        services.messages = &boxes;
        const Services previous = installServices(services);
        openJournal();
        frmPrint* report = openTrialBalance();
        QVERIFY(report);
        QMdiSubWindow* frame = frameOf(windows::frmPrint);
        QTest::mouseClick(report->ui().cmdCopy, Qt::LeftButton);
        QVERIFY(report->ui().optformat0->hasFocus());
        QString shown;
        whenModal([&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        QTest::mouseClick(report->ui().cmdCpyOk, Qt::LeftButton);
        QApplication::processEvents();
        installServices(previous);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(workArea()->activeSubWindow(), frame);
        QCOMPARE(QApplication::focusWidget(), report->ui().vsFlex->view());
        QVERIFY(!report->ui().cpyFrame->isVisible());
    }

    // A real message box, opened over parent and closed as the student closes it.
    static void closeAMessageBox(QWidget* parent)
    {
        QtMessageService boxes(parent);
        whenModal([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::Ok)->click();
        });
        boxes.show(u"Corvana"_s, u"Copied to the clipboard."_s, MsgIcon::Information, MsgButtons::Ok);
        QTest::qWait(50);
    }

    // A window behind the journal runs its activation only when its own frame
    // becomes active, not each time the main window does: a message box closing
    // leaves the journal in front with its focus, and the window behind as it was.
    void aMessageBoxLeavesTheWindowsBehindWhereTheyWere_data()
    {
        QTest::addColumn<QString>("behind");
        QTest::newRow("document form") << QString(windows::frmInvPrt);
        QTest::newRow("opening balance tool") << QString(windows::frmMakeOb);
        QTest::newRow("customisation") << QString(windows::frmSysSetup);
    }

    void aMessageBoxLeavesTheWindowsBehindWhereTheyWere()
    {
        QFETCH(QString, behind);
        m_services->messages.answers.clear();
        QWidget* back = m_form->openWindow(behind);
        QVERIFY(back);
        QApplication::processEvents();
        auto* tool = qobject_cast<frmMakeOb*>(back);
        if (tool)
            tool->ui().chkHints->setChecked(!tool->ui().chkHints->isChecked());
        const bool hints = tool && tool->ui().chkHints->isChecked();

        frmTrans* journal = openJournal();
        QVERIFY(journal);
        activateMainForm();
        QMdiSubWindow* journalFrame = frameOf(windows::frmTrans);
        QTRY_COMPARE(workArea()->activeSubWindow(), journalFrame);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && journal->isAncestorOf(focused));

        closeAMessageBox(m_form.get());
        QCOMPARE(QApplication::activeWindow(), m_form.get());
        QCOMPARE(workArea()->activeSubWindow(), journalFrame);
        QCOMPARE(QApplication::focusWidget(), focused);
        if (tool)
            QCOMPARE(tool->ui().chkHints->isChecked(), hints);

        // Its own frame made active, it runs its activation.
        workArea()->setActiveSubWindow(frameOf(behind));
        QApplication::processEvents();
        if (tool)
            QCOMPARE(tool->ui().chkHints->isChecked(), company().InstructionPageHasHints != 0);
    }

    // A window of its own (the payroll check form) takes a message box's
    // closing as no activation: the focus stays on the student's button.
    void aMessageBoxOverTheCheckFormLeavesItsFocus()
    {
        auto* check = qobject_cast<frmCheck*>(m_form->registry().show(windows::frmCheck));
        QVERIFY(check);
        QVERIFY(QTest::qWaitForWindowActive(check));
        QTRY_COMPARE(QApplication::focusWidget(), check->ui().cmdCancel);
        check->ui().cmdPrint->setFocus();

        closeAMessageBox(check);
        QCOMPARE(QApplication::activeWindow(), check);
        QCOMPARE(QApplication::focusWidget(), check->ui().cmdPrint);
    }

    void closingTheJournalWithAnUnpostedEntryAsks_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close") << u"close"_s;
        QTest::newRow("Escape") << u"escape"_s;
        QTest::newRow("close box") << u"box"_s;
    }

    void closingTheJournalWithAnUnpostedEntryAsks()
    {
        QFETCH(QString, how);
        frmTrans* journal = openJournal();
        QVERIFY(journal);
        keyCell(journal, 3, 1, u"1110"_s);
        key(Qt::Key_Tab);
        const auto closeIt = [&] {
            if (how == u"close")
                QTest::mouseClick(journal->ui().pages[0].cmdClose, Qt::LeftButton);
            else if (how == u"escape")
                QTest::keyClick(journal, Qt::Key_Escape);
            else
                frameOf(windows::frmTrans)->close();
            QApplication::processEvents();
        };
        m_services->messages.shown.clear();
        m_services->messages.answers.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        closeIt();
        QCOMPARE(m_services->messages.texts(),
            QStringList { u"The entry being keyed has not been posted.  Close anyway?"_s });
        QCOMPARE(m_services->messages.shown[0].buttons, MsgButtons::YesNoDefaultNo);
        QVERIFY(m_form->registry().find(windows::frmTrans) == journal);
        QCOMPARE(grid(journal)->cellText(3, 1).trimmed(), u"1110"_s);

        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        closeIt();
        QTRY_VERIFY(!m_form->registry().find(windows::frmTrans));
    }

    // Every command of the main window that closes the journal asks the
    // journal's question first, after its own questions that come before any
    // window closes: No ends the command with every window as it was and the
    // entry still keyed; Yes lets it go on.
    void aCommandClosingTheJournalAsksFirst_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("askedBefore");
        namespace ctl = controls::MainForm;
        QTest::newRow("Close All Windows") << QString(ctl::itmCloseAllWindows) << 0;
        QTest::newRow("Customize") << QString(ctl::itmSystemSetup) << 0;
        QTest::newRow("New") << QString(ctl::itmNew) << 0;
        QTest::newRow("Open") << QString(ctl::itmOpen) << 0;
        QTest::newRow("Close") << QString(ctl::itmClose) << 0;
        QTest::newRow("Exit") << QString(ctl::itmExit) << 0;
        QTest::newRow("main window's close box") << QString() << 0;
        QTest::newRow("Closing Entries") << QString(ctl::itmClosingEntries) << 1;
        QTest::newRow("Depreciation") << QString(ctl::itmDepAdj) << 0;
        QTest::newRow("Current Payroll") << QString(ctl::itmCurrentPay) << 0;
        QTest::newRow("Payroll Taxes") << QString(ctl::itmPayrollTax) << 0;
        QTest::newRow("Purge Journal Entries") << QString(ctl::itmPurgeJournalEntries) << 1;
    }

    void aCommandClosingTheJournalAsksFirst()
    {
        QFETCH(QString, item);
        QFETCH(int, askedBefore);
        // Closing Entries asks its own question only where the capital account is named.
        company().Setup.RequiredAccounts[RaCapital] = u"3110"_s;
        frmTrans* journal = openJournal();
        QVERIFY(journal);
        keyCell(journal, 3, 1, u"1110"_s);
        key(Qt::Key_Tab);
        m_form->openByCommand(windows::frmGraph);
        QApplication::processEvents();
        const QStringList windowsBefore = m_form->registry().loadedNames();
        QVERIFY(windowsBefore.contains(windows::frmGraph));
        const auto give = [&] {
            if (item.isEmpty()) {
                m_form->close();
            } else {
                QAction* command = m_form->action(item);
                QVERIFY(command);
                command->setEnabled(true);
                command->trigger();
            }
            QApplication::processEvents();
        };
        m_services->messages.shown.clear();
        m_services->messages.answers.clear();
        for (int i = 0; i < askedBefore; ++i)
            m_services->messages.answers.enqueue(MsgAnswer::Yes);
        m_services->messages.answers.enqueue(MsgAnswer::No);
        give();
        const QStringList asked = m_services->messages.texts();
        QCOMPARE(asked.size(), askedBefore + 1);
        QCOMPARE(asked.last(), u"The entry being keyed has not been posted.  Close anyway?"_s);
        QCOMPARE(m_services->messages.shown.last().buttons, MsgButtons::YesNoDefaultNo);
        QCOMPARE(m_form->registry().find(windows::frmTrans), journal);
        QCOMPARE(grid(journal)->cellText(3, 1).trimmed(), u"1110"_s);
        QCOMPARE(m_form->registry().loadedNames(), windowsBefore);
        QVERIFY(m_form->isVisible());

        // Yes: the command goes on, the journal first.
        if (item == controls::MainForm::itmCloseAllWindows || item == controls::MainForm::itmSystemSetup) {
            m_services->messages.answers.enqueue(MsgAnswer::Yes);
            give();
            QTRY_VERIFY(!m_form->registry().find(windows::frmTrans));
            QVERIFY(!m_form->registry().find(windows::frmGraph));
        }
    }

    // Back from a report, a date typed with its separators is taken whole and
    // Tab moves on; a date that cannot be taken is refused with a beep, and
    // the cell keeps the focus and what was typed.
    void aDateTypedAfterAReportIsTakenOrRefusedAudibly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("refused");
        QTest::newRow("with separators") << u"10/01/13"_s << u"10/01/13"_s << false;
        QTest::newRow("digits only") << u"10012013"_s << u"10/01/13"_s << false;
        // The year 0013 would be kept as 13 and read as 2013.
        QTest::newRow("digits only, a year of no century") << u"10010013"_s << QString() << true;
        QTest::newRow("no such day") << u"13/45/13"_s << QString() << true;
    }

    void aDateTypedAfterAReportIsTakenOrRefusedAudibly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, refused);
        frmTrans* journal = openJournal();
        QVERIFY(journal);
        frmPrint* report = openTrialBalance();
        QVERIFY(report);
        QTest::mouseClick(report->ui().cmdClose, Qt::LeftButton);
        QTRY_VERIFY(!reportWindow());
        QTRY_COMPARE(workArea()->activeSubWindow(), frameOf(windows::frmTrans));
        SpreadGrid* g = grid(journal);
        QVERIFY(g->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == g);
        QCOMPARE(g->activeColumn(), 1);
        const int row = g->activeRow();
        m_services->beep.count = 0;
        m_services->messages.shown.clear();
        type(typed);
        key(Qt::Key_Tab);
        if (refused) {
            QVERIFY(m_services->beep.count + m_services->messages.shown.size() > 0);
            QCOMPARE(g->activeColumn(), 1);
        } else {
            QCOMPARE(g->cellText(1, row), kept);
            QCOMPARE(m_services->beep.count, 0);
            QCOMPARE(g->activeColumn(), 2);
        }
        QVERIFY(g->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == g);
    }

    // Harbor Light Outfitters' March: Other Activities on its bank page
    // (Checkbook Balance 8731.20), a bank charge typed and C104 moved to the
    // outstanding checks (and the checkbook balance typed over, on some rows);
    // then in Cash Payments a check C108 of 55.00 posted, C107's 800.00
    // changed to 850 and posted, or C107 deleted, and a click on Other
    // Activities' frame. The lists follow the journal, the checkbook balance
    // the ledger unless typed, and the page's own work stays, not recorded.
    // With the purchase-order page shown instead, the bank page shows the
    // change when it is next shown.
    void theBankPageFollowsAJournalChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("bankShown");
        QTest::addColumn<QString>("ledger");
        for (const bool typed : { false, true }) {
            const char* how = typed ? ", checkbook balance typed" : "";
            QTest::addRow("C108 posted%s", how) << u"post"_s << typed << true << u"8676.20"_s;
            QTest::addRow("C107 changed%s", how) << u"change"_s << typed << true << u"8681.20"_s;
            QTest::addRow("C107 deleted%s", how) << u"delete"_s << typed << true << u"9531.20"_s;
        }
        QTest::addRow("C107 deleted, another page shown") << u"delete"_s << false << false << u"9531.20"_s;
    }
    void theBankPageFollowsAJournalChange()
    {
        QFETCH(QString, change);
        QFETCH(bool, typed);
        QFETCH(bool, bankShown);
        QFETCH(QString, ledger);
        constexpr int SecondCharge = BrBankCharge1 + 1;
        QVERIFY(openMainFormOver(companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"))));
        company().OtherActivitiesTab = BankPageIndex;
        m_form->openByCommand(windows::frmOTrans);
        QApplication::processEvents();
        auto* other = qobject_cast<frmOTrans*>(m_form->registry().find(windows::frmOTrans));
        QVERIFY(other);
        const BankReconciliationPage::Controls& ui = other->page<BankReconciliationPage>(BankPageIndex)->ui();
        QCOMPARE(ui.txtAmount[BrCheckbookBalance]->valueText(), u"8731.20"_s);
        QStringList payments = listLines(ui.lstPayments);
        QStringList outstanding = listLines(ui.lstOutstanding);
        const QString C107 = makeCheckLine(u"C107"_s, u"Maria Lopez, Drawing"_s, Money::fromUnits(800));
        QVERIFY(payments.contains(C107));
        if (bankShown) {
            if (typed) {
                ui.txtAmount[BrCheckbookBalance]->setFocus();
                ui.txtAmount[BrCheckbookBalance]->selectAll();
                type(u"9000"_s);
            }
            ui.txtAmount[SecondCharge]->setFocus();
            type(u"5"_s);
            key(Qt::Key_Tab);
            ui.lstPayments->setCurrentRow(0);
            QTest::mouseClick(ui.cmdSelect, Qt::LeftButton);
            outstanding.append(payments.takeFirst());
        } else {
            other->ui().tabReconcile->setActiveTab(PurchaseOrderPageIndex);
        }
        QCOMPARE(listLines(ui.lstOutstanding), outstanding);

        frmTrans* journal = openJournal();
        QVERIFY(journal);
        showPage(journal, CashPaymentsIndex);
        SpreadGrid* g = grid(journal);
        const int row = rowOfReference(g, u"C107"_s);
        QVERIFY(row > 0);
        const frmTrans::Page& page = journal->ui().pages[CashPaymentsIndex];
        m_services->messages.shown.clear();
        if (change == u"post"_s) {
            const int newRow = run().FindGridRows + 1;
            QCOMPARE(g->cellText(2, newRow).trimmed(), u"C108"_s);
            keyCell(journal, 3, newRow, u"6110"_s);
            key(Qt::Key_Tab);
            type(u"55"_s);
            key(Qt::Key_Tab);
            QTest::mouseClick(page.cmdPost, Qt::LeftButton);
            const qsizetype at = sortedCheckPlace(payments, u"C108"_s);
            payments.insert(at,
                makeCheckLine(u"C108"_s, company().Accounts[FindAccount(company(), u"6110"_s)].Title.str(),
                    Money::fromUnits(55)));
        } else if (change == u"change"_s) {
            keyCell(journal, 4, row, u"850"_s);
            QTest::mouseClick(page.cmdPost, Qt::LeftButton);
            payments.replace(
                payments.indexOf(C107), makeCheckLine(u"C107"_s, u"Maria Lopez, Drawing"_s, Money::fromUnits(850)));
        } else {
            clickCell(journal, 3, row);
            m_services->messages.answers.enqueue(MsgAnswer::Yes);
            QTest::mouseClick(page.cmdDelete, Qt::LeftButton);
            QCOMPARE(m_services->messages.texts(), QStringList { u"Delete journal entry?"_s });
            m_services->messages.shown.clear();
            payments.removeAll(C107);
        }
        QVERIFY2(m_services->messages.shown.isEmpty(), qPrintable(m_services->messages.texts().join(u'\n')));
        QCOMPARE(balance(u"1110"_s).toString(2), ledger);

        QMdiSubWindow* frame = frameOf(windows::frmOTrans);
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 4));
        QTRY_COMPARE(workArea()->activeSubWindow(), frame);
        // Another page current: the bank page is brought up to date when shown.
        QCOMPARE(run().JournalPosted, bankShown ? 0 : -1);
        if (!bankShown)
            other->ui().tabReconcile->setActiveTab(BankPageIndex);
        QVERIFY(m_services->messages.shown.isEmpty());
        QCOMPARE(listLines(ui.lstPayments), payments);
        QCOMPARE(listLines(ui.lstOutstanding), outstanding);
        const QString checkbook = typed ? u"9000.00"_s : ledger;
        QCOMPARE(ui.txtAmount[BrCheckbookBalance]->valueText(), checkbook);
        QCOMPARE(ui.txtAmount[SecondCharge]->valueText(), bankShown ? u"5.00"_s : QString());
        const Money charges = Money::fromUnits(bankShown ? 5 : 0);
        QCOMPARE(ui.lblBank[9]->text(), FormatMoney(MoneyFromText(checkbook) - charges, AdjustedBalanceWidth));
        QCOMPARE(company().BankRec.AdjustedCheckbookBalance, ui.lblBank[9]->text());
        QCOMPARE(run().BankPage.BankDataChanged, bankShown ? -1 : 0);
        QCOMPARE(run().JournalPosted, 0);
    }

    void commandsDropAnUnpostedEntryWithoutAsking()
    {
        frmTrans* journal = openJournal();
        QVERIFY(journal);
        keyCell(journal, 3, 1, u"1110"_s);
        key(Qt::Key_Tab);
        m_services->messages.shown.clear();
        QVERIFY(m_form->closeWindow(windows::frmTrans));
        QVERIFY(m_services->messages.shown.isEmpty());
        QVERIFY(!m_form->registry().find(windows::frmTrans));

        // Nothing keyed: Close closes at once.
        journal = openJournal();
        QTest::mouseClick(journal->ui().pages[0].cmdClose, Qt::LeftButton);
        QTRY_VERIFY(!m_form->registry().find(windows::frmTrans));
        QVERIFY(m_services->messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestWorkWindows)
#include "test_work_windows.moc"
