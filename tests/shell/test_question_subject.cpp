// A window that asks about its own work as it closes shows what the question
// is about first: a minimised window comes back as it was left (normal or
// maximised), the page the question is about is turned to and the cursor
// stands in its row. Nothing is refilled, closed or asked on the way (the
// activation steps of the window brought back do not run), a window with
// nothing to ask closes without coming back, and a window the answer keeps
// stays as it was shown.
#include "documents/frmOTrans.h"
#include "maintenance/MaintenancePage.h"
#include "maintenance/MaintenanceRows.h"
#include "maintenance/frmAcctMaint.h"
#include "payroll/BankReconciliationPage.h"
#include "payroll/PayrollPage.h"
#include "platform/GridFocus.h"
#include "platform/NumericEdit.h"
#include "setup/frmSysSetup.h"
#include "tests/journal_entry/JournalWindowTesting.h"
#include "tests/shell/StoredRecords.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

const QString RecordChanges = u"Record changes?"_s;
const QString CloseUnposted = u"The entry being keyed has not been posted.  Close anyway?"_s;
const QString BankQuestion = u"Bank reconciliation data has been changed.  Record changes?"_s;

// What stood on the screen as a question was asked.
struct AtQuestion {
    QString text;
    bool minimised = false;
    bool maximised = false;
    bool active = false;
    int page = -1;
    int row = -1;
};

} // namespace

class TestQuestionSubject : public JournalWindowFixture
{
    Q_OBJECT

    QMdiArea* workArea() const { return m_form->findChild<QMdiArea*>(); }
    QMdiSubWindow* frame(const QString& name) const { return m_form->registry().frameOf(name); }

    // Notes, as each question is asked, the state of the asking window's
    // frame and the page and row that `where` reads from it.
    QList<AtQuestion> m_seen;
    void noteAtQuestions(const QString& name, std::function<std::pair<int, int>()> where = {})
    {
        m_services->messages.whenShown = [this, name, where](const fakes::ShownMessage& shown) {
            AtQuestion at;
            at.text = shown.text;
            if (QMdiSubWindow* f = frame(name)) {
                at.minimised = f->isMinimized();
                at.maximised = f->isMaximized();
                at.active = workArea()->activeSubWindow() == f;
            }
            if (where)
                std::tie(at.page, at.row) = where();
            m_seen.append(at);
        };
    }

    void minimise(const QString& name, bool fromMaximised)
    {
        QMdiSubWindow* f = frame(name);
        QVERIFY(f);
        if (fromMaximised) {
            f->showMaximized();
            QTRY_VERIFY(f->isMaximized());
        }
        f->showMinimized();
        QApplication::processEvents();
        QVERIFY(f->isMinimized());
    }

    // The closing road: Close All Windows, File > Close, or the frame's close box.
    void closeBy(const QString& road, const QString& name)
    {
        if (road == u"close all"_s)
            m_form->action(controls::MainForm::itmCloseAllWindows)->trigger();
        else if (road == u"file close"_s)
            m_form->fileClose();
        else
            frame(name)->close();
        QApplication::processEvents();
    }

    // -------------------------------------------------------- the windows' work

    frmAcctMaint* openMaintenance(int tab)
    {
        company().MaintenanceTab = tab;
        m_form->setControlEnabled(controls::MainForm::itmAccounts, true);
        m_form->action(controls::MainForm::itmAccounts)->trigger();
        auto* w = qobject_cast<frmAcctMaint*>(m_form->registry().find(windows::frmAcctMaint));
        return w && w->ui().tabAccounts->activeTab() == tab ? w : nullptr;
    }

    // A service company with one plant asset (its useful life 5 years).
    void companyWithAsset()
    {
        makeCompany(company(), run(), CompanyKind::Service);
        addStoredTruck(company());
        run().DataChanged = 0;
    }

    // Account Maintenance on the assets page, the truck's useful life typed
    // over with 8 and Tab (the row changed, not recorded).
    frmAcctMaint* assetLifeRetyped()
    {
        frmAcctMaint* w = openMaintenance(TabFixedAssets);
        if (!w)
            return nullptr;
        SpreadGrid* g = w->page(TabFixedAssets)->ui().grid;
        g->setFocus();
        g->setActiveCell(4, 1);
        g->setEditMode(true);
        QTest::keyClicks(g, u"8"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        return g->cellText(4, 1) == u"8"_s ? w : nullptr;
    }
    std::pair<int, int> maintenanceAt() const
    {
        auto* w = qobject_cast<frmAcctMaint*>(m_form->registry().find(windows::frmAcctMaint));
        if (!w)
            return { -1, -1 };
        const int tab = w->ui().tabAccounts->activeTab();
        return { tab, w->page(tab)->ui().grid->activeRow() };
    }

    // The journal with a new entry's first line keyed (account, Tab).
    frmTrans* journalEntryKeyed()
    {
        frmTrans* w = openJournal();
        if (!w)
            return nullptr;
        keyCell(w, 3, run().FindGridRows + 1, u"6200"_s);
        key(Qt::Key_Tab);
        return w->vars().EditedEntryNumber != 0 ? w : nullptr;
    }

private slots:
    void init()
    {
        openMainForm();
        m_form->resize(1100, 800);
        m_seen.clear();
        QApplication::processEvents();
    }
    void cleanup()
    {
        m_services->messages.whenShown = nullptr;
        closeMainForm();
    }

    // A minimised window that asks comes back in the state it was minimised
    // from, active, before its question, whichever road closes it.
    void aMinimisedWindowComesBackToAsk_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QString>("road");
        for (const char* window : { "maintenance", "journal" }) {
            for (const char* road : { "close all", "file close", "close box" }) {
                for (const bool maximised : { false, true })
                    QTest::addRow("%s, from %s, %s", window, maximised ? "maximised" : "normal", road)
                        << QString::fromLatin1(window) << maximised << QString::fromLatin1(road);
            }
        }
    }
    void aMinimisedWindowComesBackToAsk()
    {
        QFETCH(QString, window);
        QFETCH(bool, maximised);
        QFETCH(QString, road);
        companyWithAsset();
        const bool maintenance = window == u"maintenance"_s;
        const QString name = maintenance ? QString(windows::frmAcctMaint) : QString(windows::frmTrans);
        if (maintenance) {
            QVERIFY(assetLifeRetyped());
            noteAtQuestions(name, [this] { return maintenanceAt(); });
        } else {
            QVERIFY(journalEntryKeyed());
            noteAtQuestions(name);
            m_services->messages.answers.enqueue(MsgAnswer::Yes); // close anyway
        }
        minimise(name, maximised);
        closeBy(road, name);

        QVERIFY(!m_seen.isEmpty());
        const AtQuestion& at = m_seen.first();
        QCOMPARE(at.text, maintenance ? RecordChanges : CloseUnposted);
        QVERIFY(!at.minimised);
        QCOMPARE(at.maximised, maximised);
        QVERIFY(at.active);
        if (maintenance) {
            QCOMPARE(at.page, int(TabFixedAssets));
            QCOMPARE(at.row, 1);
        }
        QTRY_VERIFY(!m_form->registry().isLoaded(name));
    }

    // A change on a page behind a tab: the page is shown and the cursor
    // stands in the changed row as the question is asked; No drops it.
    void aQuestionTurnsToItsPage()
    {
        companyWithAsset();
        frmAcctMaint* w = assetLifeRetyped();
        QVERIFY(w);
        QTabBar* bar = w->ui().tabAccounts->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(TabAccounts).center());
        QApplication::processEvents();
        QCOMPARE(w->ui().tabAccounts->activeTab(), int(TabAccounts));
        QVERIFY(m_services->messages.texts().isEmpty());
        noteAtQuestions(windows::frmAcctMaint, [this] { return maintenanceAt(); });
        m_form->action(controls::MainForm::itmCloseAllWindows)->trigger();
        QApplication::processEvents();
        QCOMPARE(m_seen.size(), 1);
        QCOMPARE(m_seen.first().text, RecordChanges);
        QCOMPARE(m_seen.first().page, int(TabFixedAssets));
        QCOMPARE(m_seen.first().row, 1);
        QTRY_VERIFY(!m_form->registry().isLoaded(windows::frmAcctMaint));
        QCOMPARE(company().FixedAssets[1].UsefulLife, 5);
    }

    // Other Activities minimised, a payroll row keyed, the bank page shown
    // with a typed balance, Report Selection open: File > Close brings it
    // back on the payroll page, the cursor in the row, then asks the bank
    // page's question on the bank page with the balance still typed there;
    // Report Selection, opened since, stays until its own turn to close.
    // (A tab chosen asks about the payroll row as the page is left: only the
    // program's own turn to the bank page leaves the row keyed behind it.)
    void otherActivitiesShowsEachPageItAsksAbout()
    {
        makeCompany(company(), run(), CompanyKind::Service);
        CompanyData& c = company();
        addStoredPaycheck(c);
        run().DataChanged = 0;
        c.OtherActivitiesTab = PayrollPageIndex;
        auto* w = openByCommand<frmOTrans>(controls::MainForm::itmOTrans, windows::frmOTrans);
        QVERIFY(w);
        SpreadGrid* payroll = w->page<PayrollPage>(PayrollPageIndex)->ui().grdPayTrans;
        focusGridCell(payroll, 3, 1, true);
        QTest::keyClicks(QApplication::focusWidget(), u"1009"_s);
        key(Qt::Key_Tab);
        w->ui().tabReconcile->setActiveTab(BankPageIndex);
        QApplication::processEvents();
        QCOMPARE(w->ui().tabReconcile->activeTab(), int(BankPageIndex));
        NumericEdit* balance = w->page<BankReconciliationPage>(BankPageIndex)->ui().txtAmount[15];
        balance->setFocus();
        type(u"500"_s);
        key(Qt::Key_Tab);
        const QString typed = balance->text();
        QVERIFY(typed.startsWith(u"500"_s));
        QVERIFY(m_services->messages.texts().isEmpty());
        minimise(windows::frmOTrans, false);
        m_form->openByCommand(windows::frmRepBut);
        QVERIFY(m_form->registry().isLoaded(windows::frmRepBut));

        QStringList reportSelection;
        noteAtQuestions(windows::frmOTrans, [&] {
            reportSelection << (m_form->registry().isLoaded(windows::frmRepBut) ? u"loaded"_s : u"gone"_s);
            return std::pair { w->ui().tabReconcile->activeTab(),
                w->ui().tabReconcile->activeTab() == PayrollPageIndex ? payroll->activeRow() : -1 };
        });
        const auto bankAt = [&] { return balance->text(); };
        QString balanceAtBankQuestion;
        const auto noteAll = m_services->messages.whenShown;
        m_services->messages.whenShown = [&, noteAll](const fakes::ShownMessage& shown) {
            noteAll(shown);
            if (shown.text == BankQuestion)
                balanceAtBankQuestion = bankAt();
        };
        m_form->fileClose();
        QApplication::processEvents();

        QCOMPARE(m_seen.size(), 2);
        QCOMPARE(m_seen[0].text, RecordChanges);
        QVERIFY(!m_seen[0].minimised);
        QVERIFY(m_seen[0].active);
        QCOMPARE(m_seen[0].page, int(PayrollPageIndex));
        QCOMPARE(m_seen[0].row, 1);
        QCOMPARE(m_seen[1].text, BankQuestion);
        QCOMPARE(m_seen[1].page, int(BankPageIndex));
        QCOMPARE(balanceAtBankQuestion, typed);
        QCOMPARE(reportSelection, (QStringList { u"loaded"_s, u"loaded"_s }));
        QTRY_VERIFY(!m_form->registry().isLoaded(windows::frmOTrans));
        QCOMPARE(c.PayrollTransactions[1].CheckNumber.trimmed(), u"1002"_s);
    }

    // Customize minimised with a company name typed: it comes back to ask
    // with the name still in its box (its activation fills nothing again),
    // and Yes records the name as typed.
    void customizeComesBackWithWhatWasTyped()
    {
        makeCompany(company(), run(), CompanyKind::Service);
        m_form->openByCommand(windows::frmSysSetup);
        QApplication::processEvents();
        auto* name = m_form->findChild<QLineEdit*>(u"txtCompanyName"_s);
        QVERIFY(name);
        name->setFocus();
        name->selectAll();
        type(u"Harbor Supply"_s);
        key(Qt::Key_Tab);
        minimise(windows::frmSysSetup, false);
        noteAtQuestions(windows::frmSysSetup, [&] { return std::pair { 0, int(name->text() == u"Harbor Supply"_s) }; });
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        m_form->action(controls::MainForm::itmCloseAllWindows)->trigger();
        QApplication::processEvents();
        QCOMPARE(m_seen.size(), 1);
        QVERIFY(m_seen[0].text.startsWith(u"Data on the Company Information dialog has changed."_s));
        QVERIFY(!m_seen[0].minimised);
        QCOMPARE(m_seen[0].row, 1); // the typed name still in its box
        QTRY_VERIFY(!m_form->registry().isLoaded(windows::frmSysSetup));
        QCOMPARE(company().CompanyName, u"Harbor Supply"_s);
    }

    // Windows with nothing to ask close minimised: none comes back.
    void aWindowWithNothingToAskClosesUnseen()
    {
        companyWithAsset();
        QVERIFY(openMaintenance(TabFixedAssets));
        QVERIFY(openJournal());
        m_form->openByCommand(windows::frmOTrans);
        QStringList cameBack;
        for (const QString& name :
            { QString(windows::frmAcctMaint), QString(windows::frmTrans), QString(windows::frmOTrans) }) {
            minimise(name, false);
            connect(frame(name), &QMdiSubWindow::windowStateChanged, this,
                [&cameBack, name](Qt::WindowStates, Qt::WindowStates now) {
                    if (!now.testFlag(Qt::WindowMinimized))
                        cameBack << name;
                });
        }
        m_form->action(controls::MainForm::itmCloseAllWindows)->trigger();
        QApplication::processEvents();
        QVERIFY(m_services->messages.texts().isEmpty());
        QCOMPARE(cameBack, QStringList());
        QVERIFY(!m_form->registry().isLoaded(windows::frmAcctMaint));
        QVERIFY(!m_form->registry().isLoaded(windows::frmTrans));
    }

    // "Close anyway?" answered No: the journal stays as it was brought back,
    // active, the keys in its grid, and Close All goes no further.
    void theAnswerThatKeepsTheWindowLeavesItShown()
    {
        companyWithAsset();
        frmTrans* w = journalEntryKeyed();
        QVERIFY(w);
        QVERIFY(assetLifeRetyped());
        minimise(windows::frmTrans, true);
        noteAtQuestions(windows::frmTrans);
        m_services->messages.answers.enqueue(MsgAnswer::No);
        m_form->action(controls::MainForm::itmCloseAllWindows)->trigger();
        QApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), QStringList { CloseUnposted });
        QVERIFY(m_form->registry().isLoaded(windows::frmTrans));
        QVERIFY(m_form->registry().isLoaded(windows::frmAcctMaint));
        QMdiSubWindow* f = frame(windows::frmTrans);
        QTest::qWait(150);
        QVERIFY(!f->isMinimized());
        QVERIFY(f->isMaximized());
        QCOMPARE(workArea()->activeSubWindow(), f);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus == grid(w) || grid(w)->isAncestorOf(focus));
    }

    // Two minimised windows: each comes back for its own question, so the
    // two questions stand over different windows.
    void twoMinimisedWindowsEachComeBackForTheirQuestion()
    {
        companyWithAsset();
        QVERIFY(journalEntryKeyed());
        QVERIFY(assetLifeRetyped());
        minimise(windows::frmTrans, false);
        minimise(windows::frmAcctMaint, false);
        QStringList activeAtQuestion;
        m_services->messages.whenShown = [&](const fakes::ShownMessage& shown) {
            QMdiSubWindow* active = workArea()->activeSubWindow();
            activeAtQuestion << shown.text + u" | "_s
                    + (active && !active->isMinimized() ? active->widget()->objectName() : u"none"_s);
        };
        m_services->messages.answers.enqueue(MsgAnswer::Yes); // Close anyway? (the journal closes first)
        m_services->messages.answers.enqueue(MsgAnswer::No); // Record changes?
        m_form->action(controls::MainForm::itmCloseAllWindows)->trigger();
        QApplication::processEvents();
        QCOMPARE(activeAtQuestion,
            (QStringList {
                CloseUnposted + u" | "_s + windows::frmTrans, RecordChanges + u" | "_s + windows::frmAcctMaint }));
        QVERIFY(!m_form->registry().isLoaded(windows::frmTrans));
        QVERIFY(!m_form->registry().isLoaded(windows::frmAcctMaint));
    }
};

QTEST_MAIN(TestQuestionSubject)
#include "test_question_subject.moc"
