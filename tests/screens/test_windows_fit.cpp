// Every window of both programs on the screen the test runs on (1280 x 1024
// at 100 and 150 percent, 1366 x 768 at 100 percent: the screen file and
// scaling of the test's run): each registered window and dialog opened in
// turn lies inside the work area (the main window's for a work window, the
// screen's for a window of its own, below the main window's menus and tool
// bar where it fits there), every control it shows lies inside it, and a
// window that keeps its size offers no maximise button. The windows of their
// own that a student meets over the work windows (statements of account, a
// check, the Transaction Summary) opened the student's way. Then the window
// order after a report opened from Report Selection is closed, and the
// checker's windows the same way.
#include "checker/CheckerIcon.h"
#include "checker/CheckerPassword.h"
#include "checker/CheckerShell.h"
#include "checker/WizardFlow.h"
#include "checker/fileForm.h"
#include "checker/frmFolder.h"
#include "checker/frmMDI.h"
#include "checker/frmPassword.h"
#include "checker/frmPrint.h"
#include "checker/frmSelect.h"
#include "checker/frmabout.h"
#include "core/Names.h"
#include "journal/frmTrans.h"
#include "platform/ChildWindow.h"
#include "platform/QtServices.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/WindowFit.h"
#include "reports/frmRepBut.h"
#include "setup/SetupCompanyPage.h"
#include "setup/frmSysSetup.h"
#include "shell/MainForm.h"
#include "shell/WindowRegistry.h"
#include "tests/support/MainWindowHarness.h"
#include "tests/support/ReportTesting.h"
#include "tests/support/WindowSweep.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

QString describe(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
}

QString rectText(const QRect& r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Content that scrolls into view: a scroll area's widget, whatever its size.
bool scrolled(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
            return true;
    }
    return false;
}

// The visible controls of a window that reach outside it.
QStringList controlsOutside(QWidget* window)
{
    QStringList outside;
    const QRect inside = window->rect();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || w->size().isEmpty() || scrolled(w, window))
            continue;
        const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
        // A button parked out of sight on purpose (the splash's key catcher) is no control shown.
        if (at.right() < 0 && at.bottom() < 0)
            continue;
        if (!inside.contains(at))
            outside << describe(w) + u" at "_s + rectText(at) + u" in "_s + rectText(inside);
    }
    return outside;
}

// A window in a work area: its frame inside the area, the window inside its
// frame, its controls inside the window, no maximise button when it keeps its size.
QStringList childWindowFaults(QMdiArea* area, QMdiSubWindow* frame, QWidget* window, bool fixed)
{
    QStringList faults;
    const QRect room(QPoint(0, 0), area->viewport()->size());
    if (!room.contains(frame->geometry()))
        faults << u"frame "_s + rectText(frame->geometry()) + u" outside the work area "_s + rectText(room);
    const QRect inFrame(window->mapTo(frame, QPoint(0, 0)), window->size());
    if (!frame->rect().contains(inFrame))
        faults << u"window "_s + rectText(inFrame) + u" outside its frame "_s + rectText(frame->rect());
    faults << controlsOutside(window);
    if (fixed && (frame->windowFlags() & Qt::WindowMaximizeButtonHint))
        faults << u"a fixed window with a maximise button"_s;
    return faults;
}

// A window of its own: inside the screen's work area, its controls inside it;
// a dialog has no minimise or maximise button, and a fixed one one size.
QStringList topLevelFaults(QWidget* window)
{
    QStringList faults;
    const QRect room = window->screen()->availableGeometry();
    if (!room.contains(window->frameGeometry()))
        faults << u"window "_s + rectText(window->frameGeometry()) + u" outside the screen "_s + rectText(room);
    faults << controlsOutside(window);
    const Qt::WindowFlags flags = window->windowFlags();
    if ((flags & Qt::WindowType_Mask) == Qt::Dialog && (flags & Qt::WindowMinMaxButtonsHint))
        faults << u"a dialog with minimise or maximise buttons"_s;
    // The window manager reads the size limits, not the hints: a fixed dialog's are one size.
    if ((flags & Qt::MSWindowsFixedSizeDialogHint) && window->minimumSize() != window->maximumSize())
        faults << u"a fixed dialog the window manager may resize or maximise"_s;
    return faults;
}

} // namespace

class TestWindowsFit : public QObject, MainWindowHarness
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_exits = 0;

    QMdiArea* area() { return m_form->mdiArea(); }

    void openCompany()
    {
        installFakes();
        m_state = companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"));
        QVERIFY(m_state->company.Accounts.count() > 0);
        m_state->run.AppTitle = u"Corvana 4.0 The Corvana developers"_s;
        makeMainForm();
        // The size the main window takes on this screen.
        QVERIFY(showMainForm());
        QVERIFY(dismissSplash());
    }

    // The rectangle of the main window's menus and tool bar on the screen.
    QRect menusAndToolBar()
    {
        QRect bars(m_form->menuBar()->mapToGlobal(QPoint(0, 0)), m_form->menuBar()->size());
        for (QToolBar* bar : m_form->findChildren<QToolBar*>()) {
            if (bar->isVisible())
                bars |= QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        }
        return bars;
    }

    QStringList faultsOf(const QString& name, QWidget* window)
    {
        QCoreApplication::processEvents();
        if (QMdiSubWindow* frame = m_form->registry().frameOf(name)) {
            const WindowSpec* spec = m_form->registry().spec(name);
            const bool fixed = (spec && spec->fixedSize) || window->minimumSize() == window->maximumSize();
            return childWindowFaults(area(), frame, window, fixed);
        }
        QStringList faults = topLevelFaults(window);
        const QRect work(area()->viewport()->mapToGlobal(QPoint(0, 0)), area()->viewport()->size());
        if (window->frameGeometry().height() <= work.height() && window->frameGeometry().intersects(menusAndToolBar()))
            faults << u"over the main window's menus and tool bar"_s;
        return faults;
    }

    QString program() const { return m_dir.path() + u"/program"_s; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir().mkpath(program() + u"/class"_s);
        for (const char* name : { "p5-1.ky4", "ann.qz4", "ben.qz4" }) {
            const QString to
                = program() + (QByteArray(name).endsWith("ky4") ? u"/"_s : u"/class/"_s) + QString::fromLatin1(name);
            QVERIFY(QFile::copy(QStringLiteral(CHECKER_FIXTURES "/") + QString::fromLatin1(name), to));
        }
        dorvel::setCheckerExit([this] { ++m_exits; });
        qInfo().noquote() << "screen" << rectText(QGuiApplication::primaryScreen()->availableGeometry());
    }
    void cleanupTestCase() { dorvel::setCheckerExit(nullptr); }
    void cleanup() { closeMainForm(); }

    // Each registered window of corvana, opened alone in the main window.
    void everyWindowOfCorvanaFits()
    {
        openCompany();
        WindowSweep sweep;
        sweep.notShownAlone = { { windows::frmPrint,
            u"the report window builds for a report asked for and closes at once without a request"_s } };
        sweep.check = [this](const QString& name, QWidget* window) {
            QStringList faults;
            for (const QString& fault : faultsOf(name, window))
                faults << name + u": "_s + fault;
            return faults;
        };
        const QStringList faults = sweepRegisteredWindows(m_form->registry(), sweep);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The company page of Customize with the third type of business and
    // Inventory ticked: the costing options show, each whole, inside the
    // window, and ticking Payroll or Budgeting moves no control.
    void theCostingOptionsShowWhole()
    {
        openCompany();
        m_form->openByCommand(u"frmSysSetup"_s);
        QCoreApplication::processEvents();
        auto* setup = qobject_cast<frmSysSetup*>(m_form->registry().find(u"frmSysSetup"_s));
        QVERIFY(setup);
        const SetupCompanyPage::Controls& page = setup->companyPage().ui();
        if (!page.chkFeatures[2]->isChecked())
            QTest::mouseClick(page.chkFeatures[2], Qt::LeftButton);
        QTest::mouseClick(page.optCGS, Qt::LeftButton, {}, QPoint(4, page.optCGS->height() / 2));
        QCoreApplication::processEvents();
        QVERIFY(page.frmInvCost->isVisible());
        for (QRadioButton* option : { page.invCostFifo, page.invCostLifo, page.invCostAverage }) {
            QVERIFY(option->isVisible());
            const QRect at(option->mapTo(page.frmInvCost, QPoint(0, 0)), option->size());
            QVERIFY2(page.frmInvCost->contentsRect().contains(at), qPrintable(option->text() + u' ' + rectText(at)));
            QVERIFY2(option->height() >= option->sizeHint().height(), qPrintable(option->text()));
        }
        QStringList faults = faultsOf(u"frmSysSetup"_s, setup);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        const QPoint average = page.invCostAverage->mapTo(setup, QPoint(0, 0));
        QTest::mouseClick(page.chkFeatures[3], Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(page.invCostAverage->mapTo(setup, QPoint(0, 0)), average);
    }

    // Customize's tax tables: every head and value of the three grids shows
    // whole, each cell inside its grid's view and as wide as its text.
    void theTaxTablesShowEveryValueWhole()
    {
        openCompany();
        m_state->company.Setup.FeaturePayroll = 1;
        // The widest values the tables hold in practice.
        m_state->company.Setup.FederalWithholding[1] = { 0, 9999999, 38.6, 9999999, 38.6 };
        m_state->company.Setup.PayrollRates[4] = 9999999;
        m_form->openByCommand(u"frmSysSetup"_s);
        QCoreApplication::processEvents();
        auto* setup = qobject_cast<frmSysSetup*>(m_form->registry().find(u"frmSysSetup"_s));
        QVERIFY(setup);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        QCOMPARE(setup->ui().tabSetup->activeTab(), int(PageTax));
        QCoreApplication::processEvents();
        QStringList cut;
        const SetupTaxPage::Controls& page = setup->taxPage().ui();
        for (SpreadGrid* grid : { page.grdFedTax, page.grdStateTax, page.grdTaxRates }) {
            QVERIFY(grid->isVisible());
            const QRect view = grid->cellArea()->rect();
            const QFontMetrics metrics(grid->font());
            for (int c = 1; c <= grid->maxColumns(); ++c) {
                for (int r = 0; r <= grid->maxRows(); ++r) {
                    const QRect cell = r == 0 ? grid->cellRect(c, 1) : grid->cellRect(c, r);
                    int needed = 0;
                    for (const QString& line : grid->cellText(c, r).split(u'\n'))
                        needed = std::max(needed, metrics.horizontalAdvance(line));
                    if (needed == 0)
                        continue;
                    if (cell.left() < view.left() || cell.right() > view.right() || needed > cell.width())
                        cut << u"%1 (%2, %3) \"%4\": %5 in %6 of %7"_s.arg(grid->objectName())
                                   .arg(c)
                                   .arg(r)
                                   .arg(grid->cellText(c, r), rectText(cell), rectText(view))
                                   .arg(needed);
                }
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        const QStringList faults = faultsOf(u"frmSysSetup"_s, setup);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The message boxes: a fixed border, inside the screen, and room for the
    // program's title beside the title bar's icon and buttons.
    void messageBoxesShowTheirCaptionWhole()
    {
        QWidget owner;
        owner.show();
        QtMessageService boxes(&owner);
        for (const QString& caption : { u"Corvana 4.0 The Corvana developers"_s, u"Dorvel"_s }) {
            QStringList faults;
            int width = 0;
            QTimer::singleShot(0, this, [&] {
                QWidget* box = QApplication::activeModalWidget();
                QVERIFY(box);
                faults = topLevelFaults(box);
                width = box->width();
                QTest::keyClick(box, Qt::Key_Escape);
            });
            boxes.show(caption, u"Nothing to post."_s, MsgIcon::Information, MsgButtons::Ok);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            QFont bold = owner.font();
            bold.setBold(true);
            // Beside the caption: the title bar's icon and three buttons.
            QVERIFY2(width > QFontMetrics(bold).horizontalAdvance(caption) + 6 * QFontMetrics(bold).height(),
                qPrintable(caption + u": "_s + QString::number(width)));
        }
    }

    // Closing a report brings back the window the student came from: Report
    // Selection, kept open behind the report, with the journal and account
    // maintenance still open below it.
    void closingAReportBringsBackReportSelection()
    {
        openCompany();
        m_form->openByCommand(u"frmTrans"_s);
        m_form->openByCommand(u"frmAcctMaint"_s);
        QCoreApplication::processEvents();
        QVERIFY(m_form->registry().isShown(u"frmTrans"_s));
        QVERIFY(m_form->registry().isShown(u"frmAcctMaint"_s));
        m_form->openByCommand(u"frmRepBut"_s);
        QCoreApplication::processEvents();
        auto* selection = qobject_cast<frmRepBut*>(m_form->registry().find(u"frmRepBut"_s));
        QVERIFY(selection);
        selection->ui().cmdReports[2]->click();
        selection->ui().LstReport->setCurrentRow(0);
        QTest::mouseClick(selection->ui().cmdOk, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(m_form->registry().isShown(u"frmPrint"_s));
        QCOMPARE(area()->activeSubWindow(), m_form->registry().frameOf(u"frmPrint"_s));

        // The report window's close box.
        m_form->registry().frameOf(u"frmPrint"_s)->close();
        QCoreApplication::processEvents();
        QVERIFY(!m_form->registry().isLoaded(u"frmPrint"_s));
        QCOMPARE(area()->activeSubWindow(), m_form->registry().frameOf(u"frmRepBut"_s));
        QCOMPARE(selection->ui().LstReport->currentRow(), 0);
        QVERIFY(m_form->registry().isShown(u"frmTrans"_s));
        QVERIFY(m_form->registry().isShown(u"frmAcctMaint"_s));
    }

    // The windows of their own a student meets over the work windows, opened
    // the student's way and filled: the statements of account from Report
    // Selection, the check and the Transaction Summary of a cash payment
    // posted with checks printed and the summary on. Each lies inside the
    // screen and below the main window's menus and tool bar.
    void theWindowsOverTheWorkWindowsKeepBelowTheToolBar()
    {
        openCompany();
        m_state->company.Setup.PrintAPChecks = 1;
        m_state->company.TransactionSummary = true;
        QStringList faults;
        QStringList seen;
        // Checks each modal window as it comes up, then closes it.
        const auto inspectModals = [&](int count) {
            auto* timer = new QTimer(this);
            timer->setInterval(20);
            connect(timer, &QTimer::timeout, this, [&, timer, count]() mutable {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal || !modal->isVisible() || seen.contains(modal->objectName()))
                    return;
                QTest::qWait(20); // placed again once framed
                seen << modal->objectName();
                for (const QString& fault : faultsOf(modal->objectName(), modal))
                    faults << modal->objectName() + u": "_s + fault;
                modal->close();
                if (--count == 0) {
                    timer->stop();
                    timer->deleteLater();
                }
            });
            timer->start();
        };

        m_form->openByCommand(u"frmRepBut"_s);
        QCoreApplication::processEvents();
        auto* selection = qobject_cast<frmRepBut*>(m_form->registry().find(u"frmRepBut"_s));
        QVERIFY(selection);
        selection->ui().cmdReports[2]->click();
        const QList<QListWidgetItem*> rows
            = selection->ui().LstReport->findItems(u"Statements of Account"_s, Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        selection->ui().LstReport->setCurrentItem(rows.first());
        inspectModals(1);
        QTest::mouseClick(selection->ui().cmdOk, Qt::LeftButton);
        QCOMPARE(seen, QStringList { u"frmState"_s });
        m_form->registry().close(u"frmRepBut"_s);

        m_form->openByCommand(u"frmTrans"_s);
        QCoreApplication::processEvents();
        auto* journal = qobject_cast<frmTrans*>(m_form->registry().find(u"frmTrans"_s));
        QVERIFY(journal);
        journal->ui().tabTrans->chooseByKey(CashPaymentsIndex);
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        SpreadGrid* grid = journal->ui().grdSpecial;
        const int row = grid->activeRow();
        const auto keyCell = [grid, row](int column, const QString& text) {
            grid->setActiveCell(column, row);
            grid->setFocus();
            grid->setEditMode(true);
            QCoreApplication::processEvents();
            QVERIFY(QApplication::focusWidget());
            QTest::keyClicks(QApplication::focusWidget(), text);
        };
        keyCell(3, u"6110"_s);
        keyCell(4, u"5"_s);
        keyCell(m_state->run.FindGridCols, u"Northwind Supply"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        inspectModals(2);
        QTest::mouseClick(journal->ui().pages[CashPaymentsIndex].cmdPost, Qt::LeftButton);
        QCOMPARE(seen, (QStringList { u"frmState"_s, u"frmCheck"_s, u"frmTrSum"_s }));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The checker's windows in the order a normal start shows them.
    void everyWindowOfTheCheckerFits()
    {
        fakes::FakeServices services;
        dorvel::CheckerRunState run;
        dorvel::frmMDI frame(run);
        frame.Form_Load(program());
        run.KeyFolder = program();
        frame.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QMdiArea* mdi = frame.area();
        QStringList faults;
        const auto check = [&faults, mdi](const QString& name, QWidget* window) {
            QCoreApplication::processEvents();
            QStringList found;
            if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
                found = childWindowFaults(mdi, sub, window, window->minimumSize() == window->maximumSize());
            else
                found = topLevelFaults(window);
            for (const QString& fault : found)
                faults << name + u": "_s + fault;
        };
        // The checker's own picture, on its frame and on the windows over it.
        QCOMPARE(frame.windowIcon().pixmap(32).toImage(), dorvel::checkerIcon().pixmap(32).toImage());

        // The opening window of a normal start.
        QTRY_VERIFY(frame.aboutWindow());
        dorvel::frmabout* about = frame.aboutWindow();
        check(u"frmabout"_s, about);
        about->ui().cmdGo->click();
        QTRY_VERIFY(!frame.aboutWindow());

        auto* password = new dorvel::frmPassword(program(), &frame);
        QVERIFY(password->Form_Load());
        password->show();
        QCOMPARE(password->windowIcon().pixmap(32).toImage(), dorvel::checkerIcon().pixmap(32).toImage());
        check(u"frmPassword"_s, password);
        delete password;

        auto* flow = new dorvel::WizardFlow(frame);
        QVERIFY(flow->start());
        check(u"fileForm"_s, flow->wizard());
        flow->showFolderWindow();
        check(u"frmFolder"_s, flow->folderWindow());
        // A class of 21: the list shows every file where the screen has room for it.
        for (int i = 1; i <= 21; ++i) {
            const QString file = u"student%1.qz4"_s.arg(i);
            run.found.push_back({ program() + u"/class/"_s + file, file, u"Student %1"_s.arg(i), false });
        }
        flow->groupSearched();
        check(u"frmSelect"_s, flow->selectWindow());
        {
            QTableWidget* grid = flow->selectWindow()->ui().grdSelect;
            const int rowsShown = grid->rowAt(grid->viewport()->height() - 1);
            const int room = mdi->viewport()->height();
            if (room >= 600)
                QVERIFY2(rowsShown == -1 || rowsShown == 20, qPrintable(QString::number(rowsShown)));
            else
                QVERIFY(rowsShown >= 9);
        }
        flow->selectNext();
        check(u"frmRepType"_s, flow->reportTypeDialog());
        // The check list stays readable beside the report type: its heading and
        // at least the rows the list used to show.
        QTableWidget* list = flow->selectWindow()->ui().grdSelect;
        const int readable = list->horizontalHeader()->height() + 9 * list->rowHeight(0);
        const QRect listOnScreen(list->mapToGlobal(QPoint(0, 0)), QSize(list->width(), readable));
        QVERIFY2(!flow->reportTypeDialog()->frameGeometry().intersects(listOnScreen),
            qPrintable(rectText(flow->reportTypeDialog()->frameGeometry()) + u" over "_s + rectText(listOnScreen)));
        // and its button row (Back, Next, Exit, Help) whole: the dialog's frame,
        // title bar included, stands clear of every one of them.
        const QMargins decoration = windowDecoration(flow->reportTypeDialog());
        const QRect dialogFrame = flow->reportTypeDialog()->geometry().marginsAdded(decoration);
        const dorvel::frmSelect::Controls& select = flow->selectWindow()->ui();
        for (const QPushButton* button : { select.cmdBack, select.cmdOk, select.cmdCancel, select.cmdHelp }) {
            const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(!dialogFrame.intersects(at),
                qPrintable(rectText(dialogFrame) + u" over "_s + button->text() + u' ' + rectText(at)));
        }

        dorvel::frmPrint* report = frame.showReportWindow(false);
        check(u"frmPrint"_s, report);
        // Maximised and restored, the report window has its size back.
        auto* reportFrame = qobject_cast<QMdiSubWindow*>(report->parentWidget());
        const QRect normal = reportFrame->geometry();
        reportFrame->showMaximized();
        QCoreApplication::processEvents();
        reportFrame->showNormal();
        QCoreApplication::processEvents();
        QCOMPARE(reportFrame->geometry(), normal);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestWindowsFit)
#include "test_windows_fit.moc"
