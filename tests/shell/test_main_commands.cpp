// The real main window, offscreen: the work-window commands and Close All
// Windows with test windows registered under the later windows' names, File >
// Print, the Edit menu over a text box, a grid and neither, Find and Find
// Next, and the outside programs through a fake launcher.
#include "ShellTestSupport.h"

#include "platform/SpreadGrid.h"
#include "shell/DataFileCommands.h"
#include "shell/EditCommands.h"
#include "shell/frmQcard.h"
#include "tests/support/MainWindowHarness.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>
#include <QToolTip>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

// A report window that prints when File > Print asks it to.
class PrintingWindow : public LoggingWindow, public PrintRelayTarget
{
public:
    // Both counters point at the test's one m_prints, so the frmPrint and frmGRIt windows add to
    // the same total; the window names go to LoggingWindow with the close log.
    PrintingWindow(const QString& name, QStringList* log, int* prints)
        : LoggingWindow(name, log)
        , m_prints(prints)
    {
    }
    // File > Print reaches the window through this override; printFromMenu only counts the call,
    // so printGoesToTheTargetWindow can tell from m_prints alone which window, if any, was asked.
    void printFromMenu() override { ++*m_prints; }

private:
    int* m_prints;
};

// The order here is the order closeAllWindowsKeepsItsKeepList expects in the close log after Close
// All. registerAll and the conflict test also walk this list to build and open the windows.
const QStringList LaterWindows { u"frmBrowinfo"_s, u"frmTrans"_s, u"frmAcctMaint"_s, u"frmRepBut"_s, u"frmGraph"_s,
    u"frmPrint"_s, u"frmW2"_s, u"frmState"_s, u"frmSched"_s, u"frmRatio"_s, u"frmJReport"_s, u"frmSelInv"_s,
    u"frmTools"_s, u"frmGRIt"_s, u"frmCheck"_s, u"frmPost"_s, u"frmDrills"_s, u"frmSysSetup"_s, u"frmOTrans"_s,
    u"frmTrSum"_s, u"frmExplore"_s, u"frmInvPrt"_s };

} // namespace

// Each test gets a fresh application state, a fresh temporary folder and a fresh main form from
// init, so no window registration, company field or recorded service call carries over from one
// test to the next.
class TestMainCommands : public QObject, MainWindowHarness
{
    Q_OBJECT

private:
    // Its path is passed to startUp as the second argument, and the checker, calculator and
    // browser tests expect the program and home page under this same folder.
    std::unique_ptr<QTemporaryDir> m_folder;
    // The close log: each LoggingWindow built by these tests appends its name here when it closes,
    // so the order of the list is the order the form closed them in.
    QStringList m_closed;
    int m_prints = 0;

    // These accessors assume init has run: m_form and m_state are filled there and not checked for
    // null here.
    MainForm& form() { return *m_form; }
    RunState& run() { return m_state->run; }
    CompanyData& company() { return m_state->company; }

    // Registers each later window for this test, skipping frmBrowinfo, which the form brings
    // itself. frmPrint and frmGRIt become PrintingWindows, so File > Print has a target; every
    // other name becomes a plain LoggingWindow writing to m_closed.
    void registerAll()
    {
        for (const QString& name : LaterWindows) {
            if (name == u"frmBrowinfo"_s)
                continue; // the main window's own
            if (name == u"frmPrint"_s || name == u"frmGRIt"_s) {
                form().registry().registerWindow(
                    name, [this, name](QWidget*) { return new PrintingWindow(name, &m_closed, &m_prints); });
                continue;
            }
            registerLoggingWindow(form(), name, &m_closed);
        }
    }

    // Shows each named window and then empties the close log. Opening one window can close
    // another, so clearing afterwards means the log holds only what the command under test closes.
    // A name that fails to show fails the test with that name as the message.
    void openAll(const QStringList& names)
    {
        for (const QString& name : names)
            QVERIFY2(form().registry().show(name), qPrintable(name));
        m_closed.clear();
    }

private slots:
    // The test services are installed before the state and the form are made, so the form is built
    // over them from the start. startUp is given an empty first argument and the temporary folder
    // as its second.
    void init()
    {
        installFakes();
        m_state = makeAppState();
        m_folder = std::make_unique<QTemporaryDir>();
        makeMainForm();
        m_form->startUp(QString(), m_folder->path());
        m_closed.clear();
        m_prints = 0;
    }
    // The form is closed while its temporary folder still exists; only then is the folder removed.
    void cleanup()
    {
        closeMainForm();
        m_folder.reset();
    }

    // Each of the three is an open command for a window with no registration. The expectation is
    // that none opens a frame and that none asks anything first.
    void commandsOfUnbuiltWindowsDoNothing()
    {
        // The journal window is built: take it out to stand for one that is not.
        form().registry().unregisterWindow(u"frmTrans"_s);
        // With no user name the journal command would normally ask for one, so an empty userDialog
        // below shows the command stopped before that question.
        company().UserName.clear();
        // Account maintenance is built; without its registration it is an unbuilt window too.
        form().registry().unregisterWindow(u"frmAcctMaint"_s);
        // The customisation window too.
        form().registry().unregisterWindow(u"frmSysSetup"_s);
        form().openByCommand(windows::frmTrans);
        form().openByCommand(windows::frmAcctMaint);
        form().openByCommand(windows::frmSysSetup);
        QVERIFY(form().mdiArea()->subWindowList().isEmpty());
        QVERIFY(!form().userDialog()); // no name asked for a window that does not exist
    }

    // The expected log is LaterWindows with three names removed, in list order: Close All closes
    // in that order and passes over frmExplore and frmInvPrt, which stay loaded with frmQcard.
    void closeAllWindowsKeepsItsKeepList()
    {
        registerAll();
        openAll(LaterWindows);
        form().registry().show(u"frmQcard"_s);
        // Print is switched on by hand so the check below proves Close All turns it off.
        form().setControlEnabled(u"itmPrint"_s, true);
        form().closeAllWindows();
        QStringList expected = LaterWindows;
        expected.removeAll(u"frmBrowinfo"_s); // not a logging window
        expected.removeAll(u"frmExplore"_s);
        expected.removeAll(u"frmInvPrt"_s);
        QCOMPARE(m_closed, expected);
        QCOMPARE(form().registry().loadedNames(), (QStringList { u"frmExplore"_s, u"frmInvPrt"_s, u"frmQcard"_s }));
        QVERIFY(!form().action(u"itmPrint"_s)->isEnabled());
        // A second run changes nothing.
        m_closed.clear();
        // With only kept windows left, a second Close All closes nothing, so the log stays empty.
        form().closeAllWindows();
        QVERIFY(m_closed.isEmpty());
    }

    // A window of a new folder plugs in with its registration alone: here it
    // takes the Graph Selection items and comes last in Close All and in
    // Customize, and opening a data file closes it.
    void aWindowPlugsInWithItsRegistration()
    {
        // frmGraph is taken out so that itmGraph and ToolBarGraph, which the spec names in
        // openedBy, lead to the plug-in and no other window.
        registerAll();
        form().registry().unregisterWindow(u"frmGraph"_s);
        WindowSpec spec;
        spec.name = u"frmPlugIn"_s;
        spec.factory = [this](QWidget*) { return new LoggingWindow(u"frmPlugIn"_s, &m_closed); };
        spec.commands.openedBy = { u"itmGraph"_s, u"ToolBarGraph"_s };
        // Its own item, in the Reports menu below Graph Selection.
        spec.commands.menuItem
            = { .name = u"itmPlugIn"_s, .caption = u"Plug-&In"_s, .menu = u"mnuReports"_s, .after = u"itmGraph"_s };
        // closeFirst: opening the plug-in closes frmPrint. frmTrans, opened beside it below, must
        // stay, which the single-name log checks.
        spec.commands.closeFirst = { u"frmPrint"_s };
        spec.commands.disablesPrint = true;
        // closeAllAfter and customizeAfter place the plug-in in those two close orders just after
        // the named window; the Close All and Customize checks below show it closing after
        // frmTrSum and after frmPost.
        spec.commands.closeAllAfter = u"frmTrSum"_s;
        spec.commands.customizeAfter = u"frmPost"_s;
        spec.commands.fileOpen = WindowCommands::FileOpen::Closes;
        // registerWindow on the form takes the whole spec: factory, menu item, open items and
        // close rules.
        form().registerWindow(spec);

        // Its menu item and its button open it, closing what it names first.
        openAll({ u"frmPrint"_s, u"frmTrans"_s });
        form().setControlEnabled(u"itmPrint"_s, true);
        form().setControlEnabled(u"itmGraph"_s, true);
        form().setControlEnabled(u"ToolBarGraph"_s, true);
        form().action(u"itmGraph"_s)->trigger();
        // Only frmPrint closes, although frmTrans is open too: the spec names frmPrint alone in
        // closeFirst.
        QCOMPARE(m_closed, QStringList { u"frmPrint"_s });
        QVERIFY(form().registry().isShown(u"frmPlugIn"_s));
        QVERIFY(!form().action(u"itmPrint"_s)->isEnabled());
        m_closed.clear();
        form().closeWindow(u"frmPlugIn"_s);
        form().action(u"ToolBarGraph"_s)->trigger();
        QVERIFY(form().registry().isShown(u"frmPlugIn"_s));
        // Its own item stands below its neighbour and opens it.
        QStringList reports;
        for (QAction* a : form().action(u"mnuReports"_s)->menu()->actions())
            reports.append(a->objectName());
        // The new item sits right after itmGraph because the spec gives .after = itmGraph, ahead
        // of itmExplore, which was already there.
        QCOMPARE(reports, (QStringList { u"itmReports"_s, u"itmGraph"_s, u"itmPlugIn"_s, u"itmExplore"_s }));
        QCOMPARE(form().action(u"itmPlugIn"_s)->text(), u"Plug-&In"_s);
        form().closeWindow(u"frmPlugIn"_s);
        form().action(u"itmPlugIn"_s)->trigger();
        QVERIFY(form().registry().isShown(u"frmPlugIn"_s));

        // Close All closes it in its place, after the windows before it.
        m_closed.clear();
        // The plug-in is still open from the itmPlugIn trigger above, so Close All has three
        // windows to close: frmTrans and frmTrSum in its own order, then the plug-in after
        // frmTrSum.
        openAll({ u"frmTrSum"_s, u"frmTrans"_s });
        form().closeAllWindows();
        QCOMPARE(m_closed, (QStringList { u"frmTrans"_s, u"frmTrSum"_s, u"frmPlugIn"_s }));

        // Customize closes it last, as registered.
        openAll({ u"frmPlugIn"_s, u"frmPost"_s, u"frmTrans"_s });
        // Opening the customisation window closes the others it names: frmTrans, then frmPost,
        // then the plug-in placed after it.
        form().openByCommand(u"frmSysSetup"_s);
        QCOMPARE(m_closed, (QStringList { u"frmTrans"_s, u"frmPost"_s, u"frmPlugIn"_s }));

        // Opening a data file closes it.
        form().closeAllWindows();
        openAll({ u"frmPlugIn"_s, u"frmTrans"_s });
        company().UserName = u"Ann"_s;
        QString path = m_folder->filePath(u"plug.qz4"_s);
        QVERIFY(SaveDataFile(company(), run(), path));
        // OpenDataFile is given the form's hooks; through them the plug-in, registered with
        // FileOpen::Closes, is closed, while frmTrans is still loaded afterwards.
        QCOMPARE(OpenDataFile(company(), run(), path, form().hooks()), DataFileOpenResult::Opened);
        QCOMPARE(m_closed, QStringList { u"frmPlugIn"_s });
        QVERIFY(form().registry().isLoaded(u"frmTrans"_s));

        // Without a registration the items do nothing.
        form().registry().unregisterWindow(u"frmPlugIn"_s);
        // With the registration gone, itmGraph has no window to open: after the log is cleared and
        // the item triggered, nothing is loaded at all.
        form().closeAllWindows();
        m_closed.clear();
        form().action(u"itmGraph"_s)->trigger();
        QVERIFY(form().registry().loadedNames().isEmpty());
    }

    // Each row gives a menu item, the window it opens, the windows it must close in the order it
    // closes them, and whether Print ends up off. The customize row lists frmDrills before
    // frmOTrans and frmPost last, which is not the LaterWindows order, so that command keeps an
    // order of its own.
    void openCommandsCloseTheirConflicts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("closes");
        QTest::addColumn<bool>("printOff");
        QTest::newRow("drills") << u"itmDrills"_s << u"frmDrills"_s << QStringList { u"frmSysSetup"_s, u"frmPrint"_s }
                                << true;
        QTest::newRow("customize") << u"itmSystemSetup"_s << u"frmSysSetup"_s
                                   << QStringList { u"frmTrans"_s, u"frmAcctMaint"_s, u"frmRepBut"_s, u"frmGraph"_s,
                                          u"frmPrint"_s, u"frmW2"_s, u"frmState"_s, u"frmSched"_s, u"frmRatio"_s,
                                          u"frmJReport"_s, u"frmSelInv"_s, u"frmTools"_s, u"frmGRIt"_s, u"frmCheck"_s,
                                          u"frmDrills"_s, u"frmOTrans"_s, u"frmPost"_s }
                                   << true;
        QTest::newRow("tools") << u"itmTools"_s << u"frmTools"_s << QStringList { u"frmPrint"_s, u"frmRepBut"_s }
                               << true;
        QTest::newRow("accounts") << u"itmAccounts"_s << u"frmAcctMaint"_s
                                  << QStringList { u"frmSysSetup"_s, u"frmPrint"_s, u"frmRepBut"_s } << false;
        QTest::newRow("journal") << u"itmJournalEntries"_s << u"frmTrans"_s
                                 << QStringList { u"frmPrint"_s, u"frmSysSetup"_s } << true;
        QTest::newRow("other") << u"itmOTrans"_s << u"frmOTrans"_s << QStringList { u"frmPrint"_s, u"frmSysSetup"_s }
                               << true;
        QTest::newRow("reports") << u"itmReports"_s << u"frmRepBut"_s << QStringList { u"frmSysSetup"_s, u"frmPrint"_s }
                                 << true;
        QTest::newRow("graphs") << u"itmGraph"_s << u"frmGraph"_s << QStringList { u"frmPrint"_s, u"frmGRIt"_s }
                                << true;
        // Explore closes nothing and leaves Print as it was.
        QTest::newRow("explore") << u"itmExplore"_s << u"frmExplore"_s << QStringList {} << false;
    }
    // Every later window except the one under test and frmBrowinfo is opened first, so each
    // command meets all of its possible conflicts at once.
    void openCommandsCloseTheirConflicts()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QStringList, closes);
        QFETCH(bool, printOff);
        registerAll();
        // A user name is set so commands that ask for one, such as the journal, open without a
        // dialog.
        company().UserName = u"Ann"_s;
        QStringList others = LaterWindows;
        others.removeAll(window);
        others.removeAll(u"frmBrowinfo"_s);
        openAll(others);
        form().setControlEnabled(u"itmPrint"_s, true);
        QAction* action = form().action(item);
        QVERIFY(action);
        // The item is enabled by hand: the test is about what the command does, not about when the
        // menu allows it.
        action->setEnabled(true);
        action->trigger();
        QCOMPARE(m_closed, closes);
        QVERIFY(form().registry().isShown(window));
        // Beyond being shown, the new window's frame must be the MDI area's active sub-window
        // after the closes.
        QCOMPARE(form().mdiArea()->activeSubWindow(), form().registry().frameOf(window));
        QCOMPARE(form().action(u"itmPrint"_s)->isEnabled(), !printOff);
    }

    // answerUserDialog is given the reply the form's dialog gets: std::nullopt is Cancel, and a
    // string is the name typed.
    void journalWithABlankNameCancelledOpensNothing()
    {
        registerAll();
        company().UserName.clear();
        openAll({ u"frmPrint"_s });
        answerUserDialog(form(), { std::nullopt });
        form().openByCommand(windows::frmTrans);
        // Cancelling the name stops the journal before it closes anything, unlike Planning Tools
        // in the next test.
        QVERIFY(m_closed.isEmpty());
        QVERIFY(form().registry().isShown(u"frmPrint"_s)); // the report window stays
        QVERIFY(!form().registry().isLoaded(u"frmTrans"_s));

        // Given a name: the caption label and Save As follow.
        answerUserDialog(form(), { u"Dee"_s });
        form().openByCommand(windows::frmTrans);
        QVERIFY(form().registry().isShown(u"frmTrans"_s));
        // The name given is stored as the run's caption label, and both Save As controls are
        // enabled after the journal opens.
        QCOMPARE(run().StudentNameLabel, u"Dee"_s);
        QVERIFY(form().action(u"itmSaveAs"_s)->isEnabled());
        QVERIFY(form().action(u"ToolBarSaveAs"_s)->isEnabled());
    }

    // A name of two blanks still leads to the dialog, so a blank-only name counts as no name.
    void planningToolsCancelledHasClosedTheReportWindowAlready()
    {
        registerAll();
        company().UserName = u"  "_s;
        openAll({ u"frmPrint"_s, u"frmRepBut"_s });
        answerUserDialog(form(), { std::nullopt });
        form().openByCommand(windows::frmTools);
        // Both windows are already closed when the dialog is cancelled: this command closes its
        // conflicts before it asks for the name, and does not open them again.
        QCOMPARE(m_closed, (QStringList { u"frmPrint"_s, u"frmRepBut"_s }));
        QVERIFY(!form().registry().isLoaded(u"frmTools"_s));
    }

    // The company counts set in focusAfterOpening are 12, 4, 5, 2, 3 and 7 for the tabs that have
    // rows here; each expected row is that count plus one, the first empty row. For accounts, 12
    // gives row 13.
    void focusAfterOpening_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("row");
        QTest::newRow("accounts: after the last") << 0 << u"grdGLAccounts"_s << 13;
        QTest::newRow("vendors: after the last") << 1 << u"grdAPAccounts"_s << 5;
        QTest::newRow("customers") << 2 << u"grdArAccounts"_s << 6;
        QTest::newRow("assets") << 3 << u"grdFixed"_s << 3;
        QTest::newRow("employees") << 4 << u"grdPayroll"_s << 4;
        QTest::newRow("stock: after the last") << 5 << u"grdInvent"_s << 8;
    }
    // The maintenance tab chooses which grid gets the focus; the grid's active cell moves to
    // column 1 of the row after the company's last item.
    void focusAfterOpening()
    {
        QFETCH(int, tab);
        QFETCH(QString, grid);
        QFETCH(int, row);
        company().Accounts.setCount(12);
        company().Vendors.setCount(4);
        company().Customers.setCount(5);
        company().FixedAssets.setCount(2);
        company().Employees.setCount(3);
        // PayrollTransactions is given a count of its own, and no row below expects that number.
        company().PayrollTransactions.setCount(9);
        company().InventoryItems.setCount(7);
        company().MaintenanceTab = tab;
        registerLoggingWindow(
            form(), u"frmAcctMaint"_s, &m_closed,
            [](QWidget* w) {
                auto* layout = new QVBoxLayout(w);
                for (const char* name :
                    { "grdGLAccounts", "grdAPAccounts", "grdArAccounts", "grdFixed", "grdPayroll", "grdInvent" }) {
                    // Every grid starts with column 3, row 7 active, so a column of 1 and the
                    // expected row can only come from the focus rule.
                    auto* g = new TestGrid(5, 20, w);
                    g->setObjectName(QString::fromLatin1(name));
                    g->setActiveCell(3, 7);
                    layout->addWidget(g);
                }
            },
            maintenanceFocusRule(company()));
        QVERIFY(showMainForm());
        form().openByCommand(windows::frmAcctMaint);
        QWidget* window = form().registry().find(u"frmAcctMaint"_s);
        auto* target = window->findChild<TestGrid*>(grid);
        QVERIFY(target);
        QCOMPARE(target->activeColumn(), 1);
        QCOMPARE(target->activeRow(), row);
        QCOMPARE(window->focusWidget(), target);
    }

    // The grid starts out of edit mode, so once the account command puts the focus on row 3,
    // column 1 (two accounts plus one), edit mode must come from the command.
    void accountsPutOurGridIntoEditMode()
    {
        SpreadGrid* grid = nullptr;
        registerLoggingWindow(
            form(), u"frmAcctMaint"_s, &m_closed,
            [&](QWidget* w) {
                auto* layout = new QVBoxLayout(w);
                grid = new SpreadGrid(w);
                grid->setObjectName(u"grdGLAccounts"_s);
                grid->setEditModePermanent(false); // only the command starts editing
                grid->setMaxColumns(4);
                grid->setMaxRows(10);
                layout->addWidget(grid);
            },
            maintenanceFocusRule(company()));
        company().Accounts.setCount(2);
        company().MaintenanceTab = 0;
        QVERIFY(showMainForm());
        QVERIFY(dismissSplash());
        form().openByCommand(windows::frmAcctMaint);
        QCOMPARE(grid->activeRow(), 3);
        QCOMPARE(grid->activeColumn(), 1);
        // QTRY_VERIFY keeps checking until the grid is editing or the wait runs out, so an edit
        // mode that starts after the command returns still passes.
        QTRY_VERIFY(grid->isEditing());
    }

    // The same window is opened three times with a different DrillTab; opening a window already
    // shown runs its focus rule again.
    void drillsFocusByTheirTab()
    {
        registerLoggingWindow(
            form(), u"frmDrills"_s, &m_closed,
            [](QWidget* w) {
                auto* layout = new QVBoxLayout(w);
                auto* combo = new QLineEdit(w);
                combo->setObjectName(u"cmbSelectAccount"_s);
                auto* grid = new TestGrid(4, 4, w);
                grid->setObjectName(u"grdEquation"_s);
                grid->setActiveCell(3, 3);
                layout->addWidget(combo);
                layout->addWidget(grid);
            },
            drillsFocusRule(company()));
        QVERIFY(showMainForm());
        company().DrillTab = 1;
        form().openByCommand(windows::frmDrills);
        QWidget* window = form().registry().find(u"frmDrills"_s);
        auto* grid = window->findChild<TestGrid*>(u"grdEquation"_s);
        // On tab 1 the equation grid is focused and its active cell, set to column 3, row 3 when
        // built, moves to row 1, column 1.
        QCOMPARE(grid->activeRow(), 1);
        QCOMPARE(grid->activeColumn(), 1);
        QCOMPARE(window->focusWidget(), grid);
        company().DrillTab = 0;
        form().openByCommand(windows::frmDrills);
        QCOMPARE(window->focusWidget(), window->findChild<QWidget*>(u"cmbSelectAccount"_s));
        company().DrillTab = 2; // any other page: the focus stays where it is
        form().openByCommand(windows::frmDrills);
        QCOMPARE(window->focusWidget(), window->findChild<QWidget*>(u"cmbSelectAccount"_s));
    }

    // PrintTarget chooses the window File > Print goes to. With 0 nothing prints, 1 reaches
    // frmPrint once shown, and 2 reaches frmGRIt only once that window is shown too.
    void printGoesToTheTargetWindow()
    {
        registerAll();
        run().PrintTarget = 0;
        form().filePrint();
        QCOMPARE(m_prints, 0);
        form().registry().show(u"frmPrint"_s);
        run().PrintTarget = 1;
        form().filePrint();
        QCOMPARE(m_prints, 1);
        run().PrintTarget = 2; // the graph window is not open: nothing
        form().filePrint();
        QCOMPARE(m_prints, 1);
        form().registry().show(u"frmGRIt"_s);
        form().filePrint();
        QCOMPARE(m_prints, 2);
    }

    // After Print Setup with these two font families the print font is expected to be Times New
    // Roman. fontDialog is then swapped for lambdas: a true return takes the font it changed, a
    // false return leaves the font unchanged even though the lambda wrote a name.
    void printSetupAndFont()
    {
        m_services->printer.families = { u"Arial"_s, u"Times New Roman"_s };
        form().filePrintSetup();
        QCOMPARE(m_services->printer.setupShown, 1);
        QCOMPARE(form().printFont().name, u"Times New Roman"_s);
        form().fontDialog = [](PrintFont& font, QWidget*) {
            font.name = u"Courier New"_s;
            font.size = 10;
            return true;
        };
        form().fileFont();
        QCOMPARE(form().printFont().name, u"Courier New"_s);
        form().fontDialog = [](PrintFont& font, QWidget*) {
            font.name = u"Nothing"_s;
            return false;
        };
        form().fileFont();
        QCOMPARE(form().printFont().name, u"Courier New"_s); // Cancel changes nothing
    }

    // Contents calls the help service with context 5. The Transaction Summary item sets the
    // company flag without counting as a data change, since DataChanged stays 0.
    void helpAndCheckItems()
    {
        form().action(u"itmHelpContents"_s)->trigger();
        QCOMPARE(m_services->help.contexts, QList<int> { 5 });
        QAction* summary = form().action(u"itmSummary"_s);
        summary->trigger();
        QVERIFY(company().TransactionSummary);
        QCOMPARE(run().DataChanged, 0);
        // Display Tool Tips off keeps the tool-bar buttons quiet.
        QVERIFY(showMainForm());
        QWidget* button = form().toolBar()->widgetForAction(form().action(u"ToolBarCalc"_s));
        // Hides any tooltip still up, waits up to two seconds for it to go, then sends a tooltip
        // event five pixels inside the calculator button. The text is returned only if a tooltip
        // appears, otherwise an empty string.
        auto hover = [button] {
            QToolTip::hideText();
            const bool hidden = QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
            Q_UNUSED(hidden);
            QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(button, &event);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(hover(), u"Call up on-screen calculator"_s);
        QAction* tips = form().action(u"itmToolTips"_s);
        // One trigger of Display Tool Tips unchecks it; the form's recorded menu state agrees, and
        // the same hover then shows no tooltip.
        tips->trigger();
        QVERIFY(!tips->isChecked());
        QVERIFY(!form().menuState().at(u"itmToolTips"_s).checked);
        QCOMPARE(hover(), QString());
    }

    // Cut, Copy and Paste are enabled only for a text box or a grid. With no child window, or with
    // the check box focused, all three are off.
    void editMenuFollowsTheFocusedControl()
    {
        TestGrid* grid = nullptr;
        QLineEdit* text = nullptr;
        QCheckBox* check = nullptr;
        registerLoggingWindow(form(), u"frmOTrans"_s, &m_closed, [&](QWidget* w) {
            auto* layout = new QVBoxLayout(w);
            text = new QLineEdit(w);
            grid = new TestGrid(3, 3, w);
            check = new QCheckBox(u"x"_s, w);
            layout->addWidget(text);
            layout->addWidget(grid);
            layout->addWidget(check);
        });
        QVERIFY(showMainForm());
        // editMenuOpened refreshes the three items from whatever has the focus, so it runs before
        // each read.
        auto states = [this] {
            form().editMenuOpened();
            return QList<bool> { form().action(u"itmCut"_s)->isEnabled(), form().action(u"itmCopyNorm"_s)->isEnabled(),
                form().action(u"itmPaste"_s)->isEnabled() };
        };
        QCOMPARE(states(), (QList<bool> { false, false, false })); // no child window
        form().registry().show(u"frmOTrans"_s);
        text->setFocus();
        QCOMPARE(states(), (QList<bool> { true, true, true }));
        grid->setFocus();
        QCOMPARE(states(), (QList<bool> { true, true, true }));
        check->setFocus();
        QCOMPARE(states(), (QList<bool> { false, false, false }));

        // Text box: Copy the selection, Cut removes it, Paste replaces the whole text.
        text->setText(u"Cash in Bank"_s);
        text->setSelection(0, 4);
        text->setFocus();
        form().editCopy();
        QCOMPARE(m_services->clipboard.value, u"Cash"_s);
        // setSelection takes a start and a length: from 4, eight characters of "Cash in Bank" is "
        // in Bank", which Cut puts on the clipboard and removes, leaving "Cash".
        text->setSelection(4, 8);
        form().editCut();
        QCOMPARE(m_services->clipboard.value, u" in Bank"_s);
        QCOMPARE(text->text(), u"Cash"_s);
        m_services->clipboard.value = u"Sales"_s;
        // Only "Ca" is selected, yet the result is "Sales" and not "Salessh": Paste replaces the
        // box's whole text.
        text->setSelection(0, 2);
        form().editPaste();
        QCOMPARE(text->text(), u"Sales"_s);
        text->deselect();
        form().editCopy();
        QCOMPARE(m_services->clipboard.value, QString()); // nothing selected: empty text
        // A read-only box is copied, never changed.
        text->setReadOnly(true);
        text->selectAll();
        form().editCut();
        QCOMPARE(m_services->clipboard.value, u"Sales"_s);
        QCOMPARE(text->text(), u"Sales"_s);
        m_services->clipboard.value = u"Purchases"_s;
        form().editPaste();
        QCOMPARE(text->text(), u"Sales"_s);
        text->setReadOnly(false);

        // Grid: the active cell.
        grid->setRow(2, { u"a"_s, u"500.00"_s, u"c"_s });
        grid->setActiveCell(2, 2);
        grid->setFocus();
        form().editCut();
        QCOMPARE(m_services->clipboard.value, u"500.00"_s);
        QCOMPARE(grid->cellText(2, 2), QString());
        m_services->clipboard.value = u"1\t2\n3"_s;
        form().editPaste();
        // A clipboard holding a tab and a newline still goes wholly into the one active cell; the
        // cell beside it keeps "c".
        QCOMPARE(grid->cellText(2, 2), u"1\t2\n3"_s); // into the active cell alone
        QCOMPARE(grid->cellText(3, 2), u"c"_s);
        grid->lock(2, 2);
        form().editCut();
        QCOMPARE(grid->cellText(2, 2), u"1\t2\n3"_s); // a locked cell is copied, not changed

        // Neither: the clipboard is emptied and stays empty.
        check->setFocus();
        m_services->clipboard.value = u"left over"_s;
        form().editCopy();
        QCOMPARE(m_services->clipboard.value, QString());
    }

    // SpreadGrid, unlike TestGrid, hands focus to a cell editor when it starts editing, so here
    // the edit commands have to find the grid through that editor.
    void editCommandsOnOurGrid()
    {
        SpreadGrid* grid = nullptr;
        registerLoggingWindow(form(), u"frmOTrans"_s, &m_closed, [&](QWidget* w) {
            auto* layout = new QVBoxLayout(w);
            grid = new SpreadGrid(w);
            grid->setMaxColumns(3);
            grid->setMaxRows(3);
            grid->setCellText(2, 1, u"500.00"_s);
            grid->setCellText(3, 1, u"total"_s);
            // Cell 3,1 is locked; Cut near the end has to copy "total" and leave it in place.
            grid->setLocked(GridRange::cell(3, 1), true);
            layout->addWidget(grid);
        });
        QVERIFY(showMainForm());
        QVERIFY(dismissSplash());
        form().registry().show(u"frmOTrans"_s);
        QList<QPair<int, int>> changes;
        // The change signal gives column then row; each call is recorded so the test can see that
        // Paste reported cell 2,1.
        connect(grid, &SpreadGrid::change, this, [&changes](int c, int r) { changes.append({ c, r }); });
        grid->setFocus();
        grid->setActiveCell(2, 1);
        QTRY_VERIFY(grid->isEditing());
        // The cell's editor has the focus: it counts as the grid.
        QVERIFY(grid->editorWidget());
        // editTargetOf is given the cell editor and still returns Grid as its kind.
        QCOMPARE(editTargetOf(grid->editorWidget()).kind, EditTargetKind::Grid);
        form().editMenuOpened();
        QVERIFY(form().action(u"itmPaste"_s)->isEnabled());
        QVERIFY(form().action(u"itmCut"_s)->isEnabled());
        form().editCopy();
        QCOMPARE(m_services->clipboard.value, u"500.00"_s);
        // Paste is the user's edit: the window hears of the change.
        m_services->clipboard.value = u"75.25"_s;
        form().editPaste();
        // The active cell moves away from 2,1 before the cell's text and the change log are
        // checked.
        grid->setActiveCell(1, 2);
        QCOMPARE(grid->cellText(2, 1), u"75.25"_s);
        QVERIFY(changes.contains(qMakePair(2, 1)));
        // A locked cell is copied, never changed.
        grid->setActiveCell(3, 1);
        form().editCut();
        QCOMPARE(m_services->clipboard.value, u"total"_s);
        QCOMPARE(grid->cellText(3, 1), u"total"_s);
    }

    // The journal window is a FindingWindow whose box and text the form uses for Find; the box
    // starts hidden.
    void findAndFindNextInTheJournal()
    {
        FindingWindow* journal = nullptr;
        QFrame* frame = nullptr;
        QLineEdit* findText = nullptr;
        form().registry().registerWindow(u"frmTrans"_s, [&](QWidget*) {
            auto* w = journal = new FindingWindow(u"frmTrans"_s, &m_closed);
            w->resize(600, 400);
            auto* grid = new TestGrid(6, 10, w);
            grid->setObjectName(u"grdSpecial"_s);
            grid->setGeometry(0, 0, 400, 300);
            w->box = frame = new QFrame(w);
            frame->setObjectName(u"frFind"_s);
            frame->hide();
            w->text = findText = new QLineEdit(frame);
            findText->setObjectName(u"txtFind"_s);
            return w;
        });
        company().UserName = u"Ann"_s;
        QVERIFY(showMainForm());
        form().openByCommand(windows::frmTrans);
        QVERIFY(journal);

        form().editFind();
        QVERIFY(frame->isVisible());
        // Find shows the box at 133,40 and puts the focus in its text field. Moving the box and
        // finding again puts it back at the same place.
        QCOMPARE(frame->pos(), QPoint(133, 40));
        QCOMPARE(form().registry().find(u"frmTrans"_s)->focusWidget(), findText);
        frame->move(5, 5);
        form().editFind();
        QCOMPARE(frame->pos(), QPoint(133, 40)); // every time

        // Find Next is the window's search again, while its box holds a text.
        findText->setText(u"500"_s);
        // Find Next runs the window's own search only while the box holds text. With the box
        // empty, the call neither searches nor shows a message.
        form().editFindNext();
        QCOMPARE(journal->findNextRuns, 1);
        findText->clear();
        form().editFindNext();
        QCOMPARE(journal->findNextRuns, 1);
        QVERIFY(m_services->messages.shown.isEmpty());
    }

    // The checker program is expected under the program folder, given one argument: the key file
    // name, a bar, then the full data file path. The path keeps its blank inside that single
    // argument.
    void checkerGetsTheKeyAndTheOpenFile()
    {
        // A company saved to a path with a blank in it.
        const QString folder = m_folder->path() + u"/my work"_s;
        QDir().mkpath(folder);
        QString path = folder + u"/p3.qz4"_s;
        company().UserName = u"Ann"_s;
        company().KeyFile = u"p3.ky4"_s;
        company().ClosingKeyFile = u"p3c.ky4"_s;
        run().CompanyLoaded = -1;
        QVERIFY(SaveDataFile(company(), run(), path));
        // The company was just saved to a file with CompanyLoaded set, which is when updateMenus
        // shows and enables the checker button.
        form().updateMenus();
        QVERIFY(form().action(u"toolBarDorvel"_s)->isVisible());
        QVERIFY(form().action(u"toolBarDorvel"_s)->isEnabled());
        // Marked as changed so the run below proves the checker saves first: DataChanged goes back
        // to 0.
        run().DataChanged = -1;

        form().action(u"toolBarDorvel"_s)->trigger();
        QCOMPARE(run().DataChanged, 0); // saved first
        QCOMPARE(m_services->launcher.started.size(), 1);
        QCOMPARE(m_services->launcher.started[0].program, m_folder->path() + u"/dorvel"_s);
        QCOMPARE(m_services->launcher.started[0].arguments, QStringList { u"p3.ky4|"_s + path });

        // After closing entries the closing key, when its name is long enough.
        company().JournalLines.setCount(1);
        company().JournalLines[1].Reference = u"Clo.Ent."_s;
        form().runChecker();
        QCOMPARE(m_services->launcher.started[1].arguments, QStringList { u"p3c.ky4|"_s + path });
        company().ClosingKeyFile = u"p3c"_s;
        form().runChecker();
        QCOMPARE(m_services->launcher.started[2].arguments, QStringList { u"p3.ky4|"_s + path });

        // A key that is not a plain file name is refused, and so is one that
        // the checker's toolkit would read as an option of its own.
        company().JournalLines.clear();
        // Each of the four names is refused: one holds a path part, and the others begin with "-".
        // None starts the program, and each shows its own message, so three starts and four
        // messages.
        for (const QString& bad : { u"../x.ky4"_s, u"-style=windows"_s, u"-reverse.ky4"_s, u"--"_s }) {
            company().KeyFile = bad;
            form().runChecker();
        }
        QCOMPARE(m_services->launcher.started.size(), 3);
        QCOMPARE(m_services->messages.shown.size(), 4);
        // A "-" inside the name is an ordinary character.
        company().KeyFile = u"p3-a.ky4"_s;
        form().runChecker();
        QCOMPARE(m_services->launcher.started.size(), 4);
        QCOMPARE(m_services->launcher.started[3].arguments, QStringList { u"p3-a.ky4|"_s + path });
    }

    // NeedsSaveAs marks a file that may only be saved under a new name. Running the checker would
    // save it first, so it is refused with a warning: nothing starts, DataChanged stays -1, and
    // the file's bytes match those read before.
    void checkerNeverWritesOverAFileThatNeedsSaveAs()
    {
        // A problem file that carries a saved path: the checker is offered,
        // but the file may only be saved under a new name.
        QString path = m_folder->path() + u"/p3.qz4"_s;
        company().UserName = u"Ann"_s;
        company().KeyFile = u"p3.ky4"_s;
        run().CompanyLoaded = -1;
        QVERIFY(SaveDataFile(company(), run(), path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        run().NeedsSaveAs = -1;
        run().DataChanged = -1;
        company().CompanyName = u"Changed on screen"_s;
        form().updateMenus();
        QVERIFY(form().action(u"itmCheck"_s)->isEnabled());
        form().runChecker();
        QVERIFY(m_services->launcher.started.isEmpty());
        QCOMPARE(m_services->messages.texts(), QStringList { u"Use the Save As menu item to save your data file."_s });
        QCOMPARE(m_services->messages.shown[0].icon, MsgIcon::Warning);
        QCOMPARE(run().DataChanged, -1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // With no calculator program found, the message carries no icon. Once candidates are given,
    // the first one is used, and two triggers start it only once, with no second message.
    void calculatorStartsOnceOrSaysItIsMissing()
    {
        form().runCalculator();
        QCOMPARE(m_services->messages.texts(),
            QStringList { u"The Windows calculator has not been installed on this computer."_s });
        QCOMPARE(m_services->messages.shown[0].icon, MsgIcon::None);
        m_services->launcher.onPath = { u"galculator"_s, u"xcalc"_s };
        form().action(u"ToolBarCalc"_s)->trigger();
        form().action(u"itmCalculator"_s)->trigger();
        QCOMPARE(m_services->launcher.started.size(), 1);
        QCOMPARE(m_services->launcher.started[0].program, u"/usr/bin/galculator"_s);
        QCOMPARE(m_services->messages.shown.size(), 1);
    }

    // Each row sets the company's instruction page. With none, the home page in the program folder
    // opens; Demonstration.HTM opens from the program folder; any other .htm opens from the run's
    // temp folder. A name that is not .htm, or one with a path in it, opens nothing and shows one
    // message.
    void browserOpensTheRightPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("temp");
        QTest::addColumn<QString>("opened"); // relative to the program folder when it starts with "@"
        QTest::newRow("none: the home page") << QString() << u"/tmp/t/"_s << u"@/qzhome.htm"_s;
        QTest::newRow("the demonstration") << u"Demonstration.HTM"_s << u"/tmp/t/"_s << u"@/Demonstration.HTM"_s;
        QTest::newRow("a problem's page") << u"p3.htm"_s << u"/tmp/t/"_s << u"/tmp/t/p3.htm"_s;
        QTest::newRow("not a page") << u"p3.exe"_s << u"/tmp/t/"_s << QString();
        QTest::newRow("a path") << u"../../etc/p.htm"_s << u"/tmp/t/"_s << QString();
    }
    void browserOpensTheRightPage()
    {
        QFETCH(QString, page);
        QFETCH(QString, temp);
        QFETCH(QString, opened);
        company().InstructionPage = page;
        run().TempFolder = temp;
        form().registry().show(u"frmBrowinfo"_s);
        form().action(u"toolbarBrowser"_s)->trigger();
        // An expected path that starts with "@" is rewritten onto the temporary folder passed to
        // startUp.
        if (opened.startsWith(u'@'))
            opened = m_folder->path() + opened.mid(1);
        QCOMPARE(m_services->launcher.opened, opened.isEmpty() ? QStringList() : QStringList { opened });
        QCOMPARE(m_services->messages.shown.size(), opened.isEmpty() ? 1 : 0);
        // The browser window opened before the trigger is no longer loaded after it, in every row.
        QVERIFY(!form().registry().isLoaded(u"frmBrowinfo"_s));
    }

    // When the launcher reports failure, the form still tried the home page once, then warns with
    // that page's full path, and the browser window is not left loaded.
    void browserThatCannotOpenThePageSaysSo()
    {
        m_services->launcher.openResult = false;
        form().registry().show(u"frmBrowinfo"_s);
        form().action(u"toolbarBrowser"_s)->trigger();
        const QString page = m_folder->path() + u"/qzhome.htm"_s;
        QCOMPARE(m_services->launcher.opened, QStringList { page });
        QCOMPARE(m_services->messages.texts(),
            QStringList { u"The page "_s + page
                + u" could not be opened.  It may be missing, or no web browser may be installed to show it."_s });
        QCOMPARE(m_services->messages.shown[0].icon, MsgIcon::Warning);
        QVERIFY(!form().registry().isLoaded(u"frmBrowinfo"_s));
    }

    // The help reference is split at "/" into a page name and a topic. ".htm" is added and the
    // page is looked for beside the data file, so "p3help/Topic two" calls help with the page
    // path, a bar and the topic.
    void problemInstructionsShowHelpAndText()
    {
        const QString dataFolder = m_folder->path() + u"/p"_s;
        QDir().mkpath(dataFolder);
        writeLines(dataFolder + u"/p3help.htm"_s, { u"<html><a name=\"Topic two\"></a></html>"_s });
        run().DataFilePath = dataFolder + u"/p3.qz4"_s;
        company().ProblemHelpRef = u"p3help/Topic two"_s;
        company().ProblemText = QString(80, u'x');
        company().InstructionsTop = 0; // none remembered: the design place
        form().updateMenus();
        QVERIFY(form().action(u"itmProbInstructions"_s)->isEnabled());
        form().action(u"itmProbInstructions"_s)->trigger();
        QCOMPARE(m_services->help.keywords, QStringList { dataFolder + u"/p3help.htm|Topic two"_s });
        auto* card = qobject_cast<frmQcard*>(form().registry().find(u"frmQcard"_s));
        QVERIFY(card && card->isVisible());
        QCOMPARE(card->ui().txtProb->toPlainText(), company().ProblemText.text());
        // Stays-on-top follows the chkProb box; clearing the box turns it off.
        QVERIFY(card->staysOnTop());
        card->ui().chkProb->setChecked(false);
        QVERIFY(!card->staysOnTop());
        // Resizing remembers the place in the company.
        card->setGeometry(100, 120, 500, 200);
        // The remembered values are fifteen times the pixel values set: 500 wide gives 7500, left
        // 100 gives 1500, top 120 gives 1800. QTRY_COMPARE waits because the store happens when
        // the move and resize reach the card.
        QTRY_COMPARE(company().InstructionsWidth, 7500);
        QCOMPARE(company().InstructionsLeft, 1500);
        QCOMPARE(company().InstructionsTop, 1800);

        // A page that is neither beside the data file nor in the program
        // folder: the help says so, and the text is shown all the same.
        m_services->help.keywords.clear();
        card->close();
        company().ProblemHelpRef = u"nothing/Topic"_s;
        // No nothing.htm exists beside the data file, so the help is not called and a message
        // names the page. The instructions card is still shown.
        form().problemInstructions();
        QVERIFY(m_services->help.keywords.isEmpty());
        QCOMPARE(
            m_services->messages.texts(), QStringList { u"The problem's help page nothing.htm could not be found."_s });
        QVERIFY(form().registry().isShown(u"frmQcard"_s));

        // No text either: the command stays enabled and still answers.
        form().registry().find(u"frmQcard"_s)->close();
        m_services->messages.shown.clear();
        company().ProblemText.clear();
        form().updateMenus();
        QVERIFY(form().action(u"itmProbInstructions"_s)->isEnabled());
        // With no problem text, the command stays enabled and shows the same message, but no card
        // opens.
        form().action(u"itmProbInstructions"_s)->trigger();
        QCOMPARE(
            m_services->messages.texts(), QStringList { u"The problem's help page nothing.htm could not be found."_s });
        QVERIFY(!form().registry().isShown(u"frmQcard"_s));

        // A reference without a file name part names no page: nothing at all.
        m_services->messages.shown.clear();
        // A reference starting with "/" has an empty page name; the command then gives neither a
        // message nor a help call.
        company().ProblemHelpRef = u"/Topic"_s;
        form().problemInstructions();
        QVERIFY(m_services->messages.texts().isEmpty());
        QVERIFY(m_services->help.keywords.isEmpty());
    }

    // With drills turned on, accounts present and a company loaded, the Drill button is the fifth
    // tool-bar action, at index 4. Turning drills off hides both the button and the menu item.
    void toolBarFollowsTheMenuState()
    {
        company().Setup.FeatureDrills = 1;
        company().Accounts.setCount(2);
        run().CompanyLoaded = -1;
        form().updateMenus();
        QVERIFY(form().action(u"ToolBarDrill"_s)->isVisible());
        QVERIFY(form().action(u"ToolBarDrill"_s)->isEnabled());
        QCOMPARE(form().toolBar()->actions().at(4)->objectName(), u"ToolBarDrill"_s);
        company().Setup.FeatureDrills = 0;
        form().updateMenus();
        QVERIFY(!form().action(u"ToolBarDrill"_s)->isVisible());
        QVERIFY(!form().action(u"itmDrills"_s)->isVisible());
        QCOMPARE(form().action(u"toolBarTrans"_s)->toolTip(), u"Bank reconciliation"_s);
        // A payroll-only problem relabels Other and hides Explore and Browser.
        form().hooks().applyPayrollOnly(true);
        QCOMPARE(form().action(u"toolBarTrans"_s)->text(), u"Payroll"_s);
        QCOMPARE(form().action(u"itmOTrans"_s)->text(), u"Payroll Transactions"_s);
        QVERIFY(!form().action(u"toolbarBrowser"_s)->isVisible());
        form().hooks().applyPayrollOnly(false);
        QCOMPARE(form().action(u"toolBarTrans"_s)->text(), u"Other"_s);
        QVERIFY(form().action(u"toolbarExplore"_s)->isVisible());
    }
};

// QTEST_MAIN makes the application and runs each private slot as a test, with init before and
// cleanup after each one.
QTEST_MAIN(TestMainCommands)
#include "test_main_commands.moc"
