// The report window in the real main window, offscreen: every report code of
// the journals, ledgers and schedules through the report-request protocol,
// the one build per request, each way a builder can end, a code without a
// builder, the user-name step, the drill-down and back, File > Print, and
// the journal report selection dialog.
#include "data/AppState.h"
#include "platform/ReportGrid.h"
#include "platform/SpreadGrid.h"
#include "reports/InstalledBuilders.h"
#include "reports/ReportOptionSource.h"
#include "reports/frmJReport.h"
#include "reports/frmPrint.h"
#include "shell/MainForm.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/GoldenText.h"
#include "tests/support/MainWindowHarness.h"
#include "tests/support/ReportTesting.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{
// The report selection's part of the options, as its range lists would hold them.
struct RangeBoxes {
    // These are set per test and handed to the report options by the callback installed in init.
    QString from;
    QString to;
};

// Builders registered for one test and taken out after it.
struct TestBuilders {
    // The destructor removes each code that add registered, so a builder from one test cannot
    // answer a request in the next.
    Shell& shell;
    QList<int> codes;
    void add(int code, ReportBuilder builder)
    {
        reportBuilders(shell).add(code, std::move(builder));
        codes << code;
    }
    ~TestBuilders()
    {
        for (int code : codes)
            reportBuilders(shell).remove(code);
    }
};

} // namespace

// Each private slot runs against a fresh main window made in init and closed in cleanup.
class TestReportWindow : public QObject, MainWindowHarness
{
    Q_OBJECT

    RangeBoxes m_ranges;

    // These find windows by registry name and give null once a window is closed, which is how the
    // tests see a window go away.
    frmPrint* reportWindow() const { return qobject_cast<frmPrint*>(m_form->registry().find(u"frmPrint"_s)); }
    frmJReport* journalSelection() const { return qobject_cast<frmJReport*>(m_form->registry().find(u"frmJReport"_s)); }
    bool printEnabled() const { return m_form->action(u"itmPrint"_s)->isEnabled(); }

    // The report request as a window makes it: the asking window is the active one.
    frmPrint* request(int code)
    {
        // Opening frmAsker first makes it the active window when the request is made.
        // processEvents lets the build run before the lookup, which returns null if the request
        // ended without a report window.
        m_form->openWindow(u"frmAsker"_s);
        m_form->requestReport(code);
        QCoreApplication::processEvents();
        return reportWindow();
    }

    void expectGolden(const QString& name)
    {
        // An empty diff means the report's text form matches the expected file.
        const QString diff = goldenMismatch(
            QStringLiteral(CORVANA_REPORT_GOLDEN "/") + name + u".txt"_s, reportWindow()->report().toText());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

private slots:
    void init()
    {
        installFakes();
        m_state = companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"));
        QVERIFY(m_state->company.Accounts.count() > 0);
        // AppTitle becomes the caption of the no-data warning checked in eachWayABuilderEnds.
        m_state->run.AppTitle = u"Corvana"_s;
        makeMainForm();
        QVERIFY(showMainForm(QSize(1100, 760)));
        m_ranges = {};
        // The callback fills the range from m_ranges whenever frmRepBut's options are read, so
        // setting m_ranges before a request sets that request's range. The reset above keeps one
        // test's range out of the next.
        adoptReportOptions(u"frmRepBut"_s, [this](ReportOptions& options) {
            options.RangeFromItem = m_ranges.from;
            options.RangeToItem = m_ranges.to;
        });
        registerLoggingWindow(*m_form, u"frmAsker"_s, nullptr);
        // Clearing the recorded messages leaves each test only the ones its own requests show.
        m_services->messages.shown.clear();
    }

    void cleanup() { closeMainForm(); }

    void eachLedgerReportThroughTheRequest_data()
    {
        // Each row gives a report code, the two range ends (empty where the report takes none),
        // the expected file and the window caption.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("caption");
        QTest::newRow("21") << 21 << QString() << QString() << u"trial_balance"_s << u"Trial Balance"_s;
        QTest::newRow("22") << 22 << u"1110   Cash"_s << u"6180   Utilities Expense"_s << u"general_ledger"_s
                            << u"General Ledger"_s;
        QTest::newRow("23") << 23 << QString() << QString() << u"schedule_accounts_payable"_s
                            << u"Schedule of Accounts Payable"_s;
        QTest::newRow("24") << 24 << u"Northwind Supply"_s << u"Summit Office Co."_s << u"accounts_payable_ledger"_s
                            << u"Accounts Payable Ledger"_s;
        QTest::newRow("25") << 25 << QString() << QString() << u"schedule_accounts_receivable"_s
                            << u"Schedule of Accounts Receivable"_s;
        QTest::newRow("26") << 26 << u"Bayview Cafe"_s << u"Dunes Resort"_s << u"accounts_receivable_ledger"_s
                            << u"Accounts Receivable Ledger"_s;
    }

    void eachLedgerReportThroughTheRequest()
    {
        QFETCH(int, code);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, golden);
        QFETCH(QString, caption);
        m_ranges.from = from;
        m_ranges.to = to;
        frmPrint* window = request(code);
        QVERIFY(window);
        QVERIFY(m_form->registry().isShown(u"frmPrint"_s));
        expectGolden(golden);
        QCOMPARE(window->windowTitle(), caption);
        // A shown build leaves ReportBuilt at -1 and PrintTarget at 1.
        QCOMPARE(m_state->run.ReportBuilt, -1);
        QCOMPARE(m_state->run.PrintTarget, 1);
        QVERIFY(printEnabled());
        ReportGrid* grid = window->ui().vsFlex;
        QCOMPARE(grid->model()->rowCount(), window->report().rowCount());
        // The build leaves the cursor on row 6, the first row past the six heading rows.
        QCOMPARE(grid->currentRow(), 6);
        QVERIFY(m_services->messages.shown.isEmpty());
        // Every column of the report is in view.
        QVERIFY2(grid->width() >= grid->widthForColumns(window->report().GridColumnCount),
            qPrintable(u"%1 < %2"_s.arg(grid->width()).arg(grid->widthForColumns(window->report().GridColumnCount))));
        shoot(golden);

        // Closing the report window disables File > Print again.
        QTest::mouseClick(window->ui().cmdClose, Qt::LeftButton);
        QTRY_VERIFY(!reportWindow());
        QVERIFY(!printEnabled());
    }

    void kindSevenShowsAnEmptyWindow()
    {
        // Code 27 opens a window without a report. The title stays empty, the window falls back to
        // the caption "Reports", and Print stays enabled.
        frmPrint* window = request(27);
        QVERIFY(window);
        QCOMPARE(window->report().ReportTitle, QString());
        QCOMPARE(window->windowTitle(), u"Reports"_s);
        QVERIFY(printEnabled());
    }

    void eachJournalReportThroughItsSelectionDialog_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("golden");
        // names[kind - 1] pairs kind 1 with general_journal. Each data row is named by its report
        // code, 33 to 38.
        const char* names[] = { "general_journal", "purchases_journal", "cash_payments_journal", "sales_journal",
            "cash_receipts_journal", "all_journals" };
        for (int kind = 1; kind <= 6; ++kind)
            QTest::addRow("%d", 32 + kind) << kind << QString::fromLatin1(names[kind - 1]);
    }

    void eachJournalReportThroughItsSelectionDialog()
    {
        QFETCH(int, kind);
        QFETCH(QString, golden);
        auto* dialog = qobject_cast<frmJReport*>(m_form->registry().load(u"frmJReport"_s));
        QVERIFY(dialog);
        // prepare sets the run's report code to 32 + kind before the dialog is even shown.
        dialog->prepare(kind, u"Some Journal"_s);
        QCOMPARE(m_state->run.ReportCode, 32 + kind);
        m_form->openWindow(u"frmJReport"_s);
        QCoreApplication::processEvents();
        QCOMPARE(dialog->ui().frSelect->title(), u"Some Journal"_s);
        // The reference list starts with a blank item, which means no reference.
        QCOMPARE(dialog->ui().cmbReference->itemText(0), u" "_s);
        if (kind == 1)
            shoot(u"frmJReport"_s);
        QTest::mouseClick(dialog->ui().cmdOk, Qt::LeftButton);
        QCoreApplication::processEvents();
        frmPrint* window = reportWindow();
        QVERIFY(window);
        expectGolden(golden);
        QCOMPARE(window->windowTitle(), u"Journals"_s);
        QVERIFY(journalSelection()); // stays open behind the report
        shoot(golden);

        // The report window's Close takes the dialog with it.
        QTest::mouseClick(window->ui().cmdClose, Qt::LeftButton);
        QTRY_VERIFY(!reportWindow());
        QTRY_VERIFY(!journalSelection());
        // Closing the report and its dialog resets ReportCode to -1.
        QCOMPARE(m_state->run.ReportCode, -1);
    }

    void journalSelectionDatesFiltersAndRefusals()
    {
        auto* dialog = qobject_cast<frmJReport*>(m_form->registry().load(u"frmJReport"_s));
        dialog->prepare(6, u"All Journals"_s);
        m_form->openWindow(u"frmJReport"_s);
        QCoreApplication::processEvents();
        const frmJReport::Controls& ui = dialog->ui();
        QVERIFY(!ui.frCustomize->isVisible());
        // The default dates come from the fixture company's data.
        QCOMPARE(dialog->startDate(), u"03/01/24"_s);
        QCOMPARE(dialog->endDate(), u"03/29/24"_s);

        QTest::mouseClick(ui.optFilter, Qt::LeftButton);
        QVERIFY(ui.frCustomize->isVisible());
        shoot(u"frmJReport-customize"_s);
        ui.cmbReference->setCurrentIndex(ui.cmbReference->findText(u"C102"_s));
        QVERIFY(ui.cmbReference->currentIndex() > 0);
        ui.cmbReference->setFocus();
        // Space on the reference list returns it to the blank item 0.
        QTest::keyClick(ui.cmbReference, Qt::Key_Space);
        QCOMPARE(ui.cmbReference->currentIndex(), 0);

        // "-" steps the end date one day back, "+" forward; neither shows in the cell.
        ui.mskEndDate->setFocus();
        QTest::keyClick(ui.mskEndDate, '-');
        QTest::keyClick(ui.mskEndDate, '-');
        QTest::keyClick(ui.mskEndDate, '+');
        ui.mskStartDate->setFocus();
        // Starting from 03/29/24, two "-" keys and one "+" leave 03/28/24, read after focus has
        // moved away.
        QCOMPARE(dialog->endDate(), u"03/28/24"_s);

        // A date that is not one is refused and builds nothing.
        ui.mskEndDate->setCellText(1, 1, u"13/45/24"_s);
        QTest::mouseClick(ui.cmdOk, Qt::LeftButton);
        QCOMPARE(m_services->messages.texts(),
            QStringList { u"The date must be valid and must be in the format mm/dd/yy"_s });
        QCOMPARE(m_services->messages.shown.first().icon, MsgIcon::Warning);
        QVERIFY(!reportWindow());

        // Dates, reference and account: the entries of Northwind's payment.
        ui.mskEndDate->setCellText(1, 1, u"03/10/24"_s);
        ui.cmbReference->setCurrentIndex(ui.cmbReference->findText(u"C102"_s));
        ui.txtAccountNumber->setText(u"2110"_s);
        // This request covers 03/01/24 to 03/10/24 with reference C102 and account 2110.
        QTest::mouseClick(ui.cmdOk, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(reportWindow());
        const ReportTable& t = reportWindow()->report();
        // Cells come back padded: the reference to eight characters and the account number to six.
        QCOMPARE(t.cellText(6, 2), u"C102    "_s);
        QCOMPARE(t.cellText(8, 3), u"1110  "_s);
        QCOMPARE(t.cellText(10, 4), u"Totals"_s);
        // A report that found entries drops the reference and the account.
        QCOMPARE(ui.cmbReference->currentIndex(), 0);
        QCOMPARE(ui.txtAccountNumber->text(), QString());

        // Activated again, the dialog shows its default dates again.
        ui.mskStartDate->setCellText(1, 1, u"01/01/24"_s);
        // Reactivating the dialog replaces the 01/01/24 typed above with the default start date.
        m_form->openWindow(u"frmJReport"_s);
        QCoreApplication::processEvents();
        QCOMPARE(dialog->startDate(), u"03/01/24"_s);

        // Nothing found: the message, and the windows stay as they were, the
        // report found before on the screen.
        frmPrint* window = reportWindow();
        const QString found = window->report().toText();
        // The code is kept to show that the failed request leaves the run untouched as well as the
        // window and its text.
        const int code = m_state->run.ReportCode;
        ui.txtAccountNumber->setText(u"9999"_s);
        m_services->messages.shown.clear();
        QTest::mouseClick(ui.cmdOk, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(m_services->messages.texts(), QStringList { u"No journal entries found."_s });
        QCOMPARE(reportWindow(), window);
        QCOMPARE(window->report().toText(), found);
        QVERIFY(printEnabled());
        QVERIFY(journalSelection());
        QCOMPARE(m_state->run.ReportCode, code);
    }

    void buildsOncePerRequest()
    {
        TestBuilders builders { *m_form, {} };
        int builds = 0;
        // The builder counts its runs and builds a one-column report holding only a heading.
        builders.add(901, [&builds](ReportContext& r) {
            ++builds;
            r.GridColumnCount = 1;
            r.ColumnWidths[1] = 20;
            r.InitReportGrid();
            r.AddReportHeading(r.ReportDateText, u"Test Report"_s, r.RowCounter);
            return ReportResult::shown();
        });
        request(901);
        QCOMPARE(builds, 1);
        // Another window comes up, then the report window again: no new build.
        m_form->openWindow(u"frmAsker"_s);
        // Bringing the window back only shows it. A build happens only on a request.
        m_form->registry().show(u"frmPrint"_s);
        QCoreApplication::processEvents();
        QCOMPARE(builds, 1);
        // A new request builds again in the same window.
        const frmPrint* window = reportWindow();
        // A second request rebuilds in the window already open rather than opening another.
        request(901);
        QCOMPARE(reportWindow(), window);
        QCOMPARE(builds, 2);
    }

    void eachWayABuilderEnds()
    {
        TestBuilders builders { *m_form, {} };
        // Each showing builder starts the same way: column count, width, InitReportGrid, then the
        // heading.
        const auto heading = [](ReportContext& r, const QString& title) {
            r.GridColumnCount = 1;
            r.ColumnWidths[1] = 20;
            r.InitReportGrid();
            r.AddReportHeading(r.ReportDateText, title, r.RowCounter);
        };
        // Builder 902 shows its report along with a message. Builder 903 builds but asks to keep
        // the report shown before, also with a message. Builder 904 refuses for lack of data.
        builders.add(902, [&](ReportContext& r) {
            heading(r, u"Inventory Exceptions"_s);
            return ReportResult::shown(u"No exceptions found."_s);
        });
        builders.add(903, [&](ReportContext& r) {
            heading(r, u"Not Shown"_s);
            return ReportResult::keepPrevious(u"No inventory transaction data."_s);
        });
        builders.add(904, [](ReportContext&) { return ReportResult::noData(); });

        frmPrint* window = request(902);
        QCOMPARE(m_services->messages.texts(), QStringList { u"No exceptions found."_s });
        QCOMPARE(window->windowTitle(), u"Inventory Exceptions"_s);
        QVERIFY(printEnabled());

        // A real trial balance goes on the screen first, so 903 and 904 have a previous report to
        // keep.
        request(21);
        const QString trialBalance = window->report().toText();
        request(903);
        QCOMPARE(m_services->messages.texts().last(), u"No inventory transaction data."_s);
        QCOMPARE(reportWindow(), window);
        QCOMPARE(window->report().toText(), trialBalance);
        // keepPrevious keeps the previous caption too, and none of the rows 903 built are shown.
        QCOMPARE(window->windowTitle(), u"Trial Balance"_s);

        // Refused, the request leaves the report shown before; with no
        // report on the screen, no report window is left behind.
        request(904);
        QCOMPARE(m_services->messages.texts().last(), u"No data available."_s);
        QCOMPARE(m_services->messages.shown.last().icon, MsgIcon::Warning);
        QCOMPARE(m_services->messages.shown.last().caption, u"Corvana"_s);
        QCOMPARE(reportWindow(), window);
        QCOMPARE(window->report().toText(), trialBalance);
        QVERIFY(printEnabled());
        // With the window closed, the same refusal leaves no report window behind and Print
        // disabled.
        m_form->closeWindow(u"frmPrint"_s);
        request(904);
        QCOMPARE(m_services->messages.texts().last(), u"No data available."_s);
        QTRY_VERIFY(!reportWindow());
        QVERIFY(!printEnabled());
    }

    void aCodeWithoutBuilderClosesQuietly()
    {
        // Code 999 has no builder, so its window closes without any message.
        request(999);
        QTRY_VERIFY(!reportWindow());
        QVERIFY(m_services->messages.shown.isEmpty());
        QVERIFY(!printEnabled());
    }

    void userNameIsAskedFirst()
    {
        m_state->company.UserName.clear();
        // The null answer leaves the user dialog without a name. The request then ends with no
        // window and ReportCode back at -1.
        answerUserDialog(*m_form, { std::nullopt });
        request(21);
        QTRY_VERIFY(!reportWindow());
        QVERIFY(!printEnabled());
        QCOMPARE(m_state->run.ReportCode, -1);

        // A given name is saved as the company's UserName and as StudentNameLabel, and the report
        // is built.
        answerUserDialog(*m_form, { u"Ann Lee"_s });
        frmPrint* window = request(21);
        QVERIFY(window);
        QCOMPARE(m_state->company.UserName, u"Ann Lee"_s);
        QCOMPARE(m_state->run.StudentNameLabel, u"Ann Lee"_s);
        QCOMPARE(window->windowTitle(), u"Trial Balance"_s);
    }

    void drillDownAndBackToTheSameCellAndScroll()
    {
        TestBuilders builders { *m_form, {} };
        // drillableTestStatement answers code 42 for this test only, since TestBuilders removes it
        // afterwards.
        builders.add(42, drillableTestStatement);
        frmPrint* window = request(42);
        QVERIFY(window);
        const frmPrint::Controls& ui = window->ui();
        ReportGrid* grid = ui.vsFlex;
        QVERIFY(ui.cmdDetail->isVisible()); // the build's cursor stands on Cash's amount
        // Detail shows only on a cell the build tagged for drilling, and row 5, column 1 carries
        // no tag.
        grid->setCurrentCell(5, 1);
        QVERIFY(!ui.cmdDetail->isVisible());

        // Down the statement, scrolled: the line of Accounts Payable.
        const int row = 6 + m_state->company.Accounts.find([](const Account& a) { return a.Number == u"2110"_s; }) - 1;
        // Scrolling the row to fifth from the top lets the return check that the scroll comes back
        // as well as the cell.
        grid->setFirstVisibleRow(row - 4);
        grid->setCurrentCell(row, 1);
        QCOMPARE(grid->firstVisibleRow(), row - 4);
        QVERIFY(ui.cmdDetail->isVisible());
        // Column 0 of the same row hides Detail, because only the tagged amount column drills.
        grid->setCurrentCell(row, 0);
        QVERIFY(!ui.cmdDetail->isVisible());
        grid->setCurrentCell(row, 1);
        shoot(u"statement"_s);

        // Detail replaces the report in the same window with that account's General Ledger. It
        // also swaps Close, Copy, Help and Detail for a Return button named after the statement,
        // while ReportCode stays 42.
        QTest::mouseClick(ui.cmdDetail, Qt::LeftButton);
        QCOMPARE(window->report().ReportTitle, u"General Ledger"_s);
        QCOMPARE(window->report().cellText(6, 0).trimmed(), u"2110-Accounts Payable"_s);
        QCOMPARE(window->report().cellText(7, 1), u"Balance Forward"_s);
        QCOMPARE(window->report().cellText(11, 6), u"     6170.00"_s);
        QVERIFY(ui.cmdReturn->isVisible());
        QCOMPARE(ui.cmdReturn->text(), u"&Return to the Income Statement"_s);
        QVERIFY(!ui.cmdClose->isVisible());
        QVERIFY(!ui.cmdCopy->isVisible());
        QVERIFY(!ui.cmdHelp->isVisible());
        QVERIFY(!ui.cmdDetail->isVisible());
        QCOMPARE(m_state->run.ReportCode, 42);
        shoot(u"detail"_s);

        // Return rebuilds the statement and restores the cell and first visible row from before
        // the drill.
        QTest::mouseClick(ui.cmdReturn, Qt::LeftButton);
        QCOMPARE(window->report().ReportTitle, u"Income Statement"_s);
        QCOMPARE(grid->currentRow(), row);
        QCOMPARE(grid->currentColumn(), 1);
        QCOMPARE(grid->firstVisibleRow(), row - 4);
        QVERIFY(ui.cmdDetail->isVisible());
        QVERIFY(ui.cmdClose->isVisible());
        QVERIFY(!ui.cmdReturn->isVisible());
    }

    void filePrintReachesTheReportWindow()
    {
        int prints = 0;
        // The hook stands in for printing. File > Print and the window's Print button must each
        // reach it once.
        frmPrint::setOutputHooks(*m_form, { [&prints](frmPrint&) { ++prints; }, {} });
        request(21);
        m_form->action(u"itmPrint"_s)->trigger();
        QCOMPARE(prints, 1);
        QTest::mouseClick(reportWindow()->ui().cmdPrint, Qt::LeftButton);
        QCOMPARE(prints, 2);
        // Clearing the hooks stops later prints from calling a lambda that holds a reference to
        // this slot's local counter.
        frmPrint::setOutputHooks(*m_form, {});

        QTest::mouseClick(reportWindow()->ui().cmdHelp, Qt::LeftButton);
        // Help from the report window asks for context 930.
        QCOMPARE(m_services->help.contexts, QList<int> { 930 });
    }
};

// QTEST_MAIN creates the application and runs each private slot, with init before and cleanup
// after every test slot.
QTEST_MAIN(TestReportWindow)
#include "test_report_window.moc"
