// The record lists and the accounting equation report through the report
// request with the real report window: the title shown, File > Print on, and
// the exits that close the window ("No data available.", "Accounts have not
// been classified.") with File > Print off.
#include "core/Names.h"
#include "data/BankRecLists.h"
#include "platform/NumericEdit.h"
#include "platform/TabStrip.h"
#include "reports/frmPrint.h"
#include "reports/frmSched.h"
#include "reports/lists/BankRecReport.h"
#include "reports/lists/DepreciationSchedules.h"
#include "reports/lists/EquationReport.h"
#include "reports/lists/PayrollReports.h"
#include "reports/lists/PlanningSchedules.h"
#include "reports/lists/RecordLists.h"
#include "shell/MainForm.h"
#include "tests/lists/ListsTestCompany.h"
#include "tests/lists/PayrollTestCompany.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/MainWindowHarness.h"
#include "tools/PlannerToolsPage.h"
#include "tools/frmTools.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace corvana;
using namespace corvana::liststest;
using corvana::testing::registerLoggingWindow;
using namespace Qt::StringLiterals;

// QTest runs each private slot in turn, with init before it and cleanup after it. The harness
// supplies m_form, m_state and m_services. reportWindow gives null when no frmPrint is registered.
class TestRecordListsWindow : public QObject, corvana::testing::MainWindowHarness
{
    Q_OBJECT

    frmPrint* reportWindow() const { return qobject_cast<frmPrint*>(m_form->registry().find(u"frmPrint"_s)); }
    // The main form's File > Print action, which follows whether a report window is shown.
    bool printEnabled() const { return m_form->action(u"itmPrint"_s)->isEnabled(); }
    // Opens frmAsker before asking for the report. The processEvents turn lets queued work run, so
    // the report window can be looked up afterwards; it may still be null, and callers check for
    // that.
    frmPrint* request(int code)
    {
        m_form->openWindow(u"frmAsker"_s);
        m_form->requestReport(code);
        QCoreApplication::processEvents();
        return reportWindow();
    }

private slots:
    void init()
    {
        // The fakes are installed before the company and the main form are made, so both use them.
        installFakes();
        m_state = listCompany();
        m_state->run.AppTitle = u"Corvana"_s;
        makeMainForm();
        // frmAsker is registered as a logging window, so request can open it under that name.
        registerLoggingWindow(*m_form, u"frmAsker"_s, nullptr);
        QVERIFY(showMainForm());
    }

    // Closing the main form after each slot means no report window carries over into the next
    // slot.
    void cleanup() { closeMainForm(); }

    void eachListIsShown()
    {
        const QList<QPair<int, QString>> lists { { ReportChartOfAccounts, u"Chart of Accounts"_s },
            { ReportCustomerList, u"Customer List"_s }, { ReportVendorList, u"Vendor List"_s },
            { ReportEmployeeList, u"Employee List"_s }, { ReportFixedAssetsList, u"Fixed Assets List"_s },
            { ReportAccountingEquation, u"Accounting Equation Report"_s } };
        for (const auto& [code, title] : lists) {
            const corvana::testing::CaseTrace traced(title);
            frmPrint* w = request(code);
            QVERIFY2(w, qPrintable(title));
            // QTRY_COMPARE retries until the title shows up, because the build may finish after
            // request returns.
            QTRY_COMPARE(w->report().ReportTitle, title);
            QVERIFY(m_form->registry().isShown(u"frmPrint"_s));
            QVERIFY(printEnabled());
        }
        // Checked once after the loop: none of the six requests showed a message.
        QVERIFY(m_services->messages.shown.isEmpty());
    }

    // The payroll reports of the merchandising corporation, and its
    // depreciation schedules for the range chosen in the schedules dialog,
    // whose choice reaches the build; closing the report window closes the
    // dialog.
    void payrollReportsAndSchedulesAreShown()
    {
        // Only the company data is replaced. The run state, with its title and values, stays as
        // init left it.
        m_state->company = merchandisingCompany()->company;
        for (const auto& [code, title] : { std::pair { ReportPayroll, u"Payroll Report"_s },
                 std::pair { ReportQuarterly, u"Quarterly Report"_s } }) {
            frmPrint* w = request(code);
            QVERIFY2(w, qPrintable(title));
            QTRY_COMPARE(w->report().ReportTitle, title);
            QVERIFY(m_form->registry().isShown(u"frmPrint"_s));
            QVERIFY(printEnabled());
        }
        // The window now holds the last report requested, the quarterly one.
        QVERIFY(reportWindow()->report().toText().contains(u"Total Employees 4"_s));

        auto* dialog = qobject_cast<frmSched*>(m_form->registry().load(u"frmSched"_s));
        QVERIFY(dialog);
        QStringList items;
        for (const FixedAsset& a : m_state->company.FixedAssets)
            items << assetItem(a);
        // One dialog item for each fixed asset, in table order, built with assetItem.
        dialog->fill(items);
        m_form->openWindow(u"frmSched"_s);
        dialog->ui().cmbFrom->setCurrentIndex(3); // asset "10" to the last, "4"
        // Pressing OK builds the schedules from the chosen start item to the last, so assets
        // listed before item 3 are left out.
        QTest::mouseClick(dialog->ui().cmdOk, Qt::LeftButton);
        QCoreApplication::processEvents();
        frmPrint* w = reportWindow();
        QVERIFY(w);
        QTRY_COMPARE(w->report().ReportTitle, u"Depreciation Schedules"_s);
        const QString text = w->report().toText();
        QVERIFY(text.contains(u"(10) Computer System"_s));
        QVERIFY(text.contains(u"(4) Warehouse Shelving"_s));
        QVERIFY(!text.contains(u"(1) Delivery Truck"_s));
        QVERIFY(printEnabled());
        QVERIFY(m_services->messages.shown.isEmpty());

        // Closing the report window must close the dialog too and turn Print off.
        QTest::mouseClick(w->ui().cmdClose, Qt::LeftButton);
        QTRY_VERIFY(!m_form->registry().isShown(u"frmPrint"_s));
        QVERIFY(!m_form->registry().isShown(u"frmSched"_s));
        QVERIFY(!printEnabled());
    }

    void exitsCloseTheWindow()
    {
        // With no customers, the list closes its window and shows its message, and Print stays
        // off.
        m_state->company.Customers.setCount(0);
        request(ReportCustomerList);
        QTRY_VERIFY(!m_form->registry().isShown(u"frmPrint"_s));
        QCOMPARE(m_services->messages.texts(), QStringList { u"No data available."_s });
        QVERIFY(!printEnabled());

        // Clearing element 1 of every class range takes the other exit; this one shows a warning
        // icon.
        for (auto& range : m_state->company.Setup.ClassRanges)
            range[1] = QString();
        request(ReportChartOfAccounts);
        QTRY_VERIFY(!m_form->registry().isShown(u"frmPrint"_s));
        QCOMPARE(m_services->messages.texts().last(), u"Accounts have not been classified."_s);
        QCOMPARE(m_services->messages.shown.last().icon, MsgIcon::Warning);
        QVERIFY(!printEnabled());
    }

    // A planner's schedule from the values it leaves in the run: shown under
    // the schedule's own heading, the company's name back afterwards.
    void scheduleIsShownAndTheCompanyNameIsBack()
    {
        // Three saving years of 2,000 at 6% on 5,000, then two college years at 4,000. The slots
        // are set in any order, since only their values count.
        RunState& run = m_state->run;
        run.ReportValues[1] = Money::fromUnits(3);
        run.ReportValues[3] = Money::fromUnits(2000);
        run.ReportValues[4] = Money::fromUnits(6);
        run.ReportValues[5] = Money::fromUnits(5000);
        run.ReportValues[6] = Money::fromUnits(2000);
        run.ReportValues[2] = Money::fromUnits(2);
        run.ReportValues[8] = Money::fromUnits(4000);
        frmPrint* w = request(ReportCollegeSavingsPlan);
        QVERIFY(w);
        QTRY_COMPARE(w->report().ReportTitle, u"College Savings Plan"_s);
        // The company name is back after the build, even though the schedule's own heading stands
        // in its place in the text.
        QCOMPARE(m_state->company.CompanyName, u"Lakeside Repairs"_s);
        QVERIFY(w->report().toText().contains(u"Schedule of College Payments"_s));
        QVERIFY(!w->report().toText().contains(u"Lakeside Repairs"_s));
        QVERIFY(printEnabled());

        // The same run values feed the loan schedule. It has no heading of its own, so its first
        // cell is the company name.
        w = request(ReportLoanAmortization);
        QTRY_COMPARE(w->report().ReportTitle, u"Loan Amortization Schedule"_s);
        QCOMPARE(w->report().cellText(0, 0), u"Lakeside Repairs"_s);
        QCOMPARE(m_state->company.CompanyName, u"Lakeside Repairs"_s);
        QVERIFY(m_services->messages.shown.isEmpty());
    }

    // The loan planner's Report button: its figures reach the schedule through
    // the run's report values, and the last payment clears the loan.
    void loanPlannerReportIsTheSchedule()
    {
        m_form->openByCommand(windows::frmTools);
        auto* tools = qobject_cast<frmTools*>(m_form->registry().find(u"frmTools"_s));
        QVERIFY(tools);
        // setActiveTab returns false if the tab could not be shown; tab 2 is the page the loan
        // boxes are read from.
        QVERIFY(tools->ui().TabTools->setActiveTab(2));
        const PlannerToolsPage* loan = tools->page(2);
        namespace n = controls::frmTools;
        // End, then Shift+Home selects whatever the box already holds, so the typed keys replace
        // it.
        const auto type = [](QWidget* box, const QString& text) {
            box->setFocus(Qt::OtherFocusReason);
            // Ctrl+A belongs to the Data menu (Maintain Accounts): select the text as a student without it does.
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClicks(box, text);
        };
        type(loan->box(n::txtLoanAmt), u"10000"_s);
        type(loan->box(n::txtLoanRate), u"8"_s);
        type(loan->box(n::txtLoanNoPay), u"36"_s);
        // The page works out the payment from the three boxes: 10,000 at 8% over 36 months gives
        // 313.36.
        QCOMPARE(loan->box(n::txtLoanPayment)->text().trimmed(), u"313.36"_s);
        // Alt+R is sent to the amount box, and the page's Report button answers it.
        QTest::keyClick(loan->box(n::txtLoanAmt), Qt::Key_R, Qt::AltModifier);
        QCoreApplication::processEvents();
        frmPrint* w = reportWindow();
        QVERIFY(w);
        QTRY_COMPARE(w->report().ReportTitle, u"Loan Amortization Schedule"_s);
        const ReportTable& t = w->report();
        int first = -1;
        int last = -1;
        for (int row = 0; row < t.rowCount(); ++row) {
            if (t.cellText(row, 0) == u"1"_s)
                first = row;
            if (t.cellText(row, 0) == u"36"_s)
                last = row;
        }
        // The 36 payment rows must run without a break from row first.
        QVERIFY(first > 0 && last == first + 35);
        QCOMPARE(t.cellText(first, 1), u"313.36"_s);
        // The first month's interest is 10,000 x 8 / 1200 = 66.666..., shown as 66.67.
        QCOMPARE(t.cellText(first, 3), u"66.67"_s);
        QCOMPARE(t.cellText(last, 4), u".00"_s);
        // The last payment's principal is the balance left on the row before it, which brings the
        // loan to .00.
        QCOMPARE(t.cellText(last, 2), t.cellText(last - 1, 4));
        QCOMPARE(m_state->company.CompanyName, u"Lakeside Repairs"_s);
    }

    // The bank reconciliation from the bank page's state in the run.
    void bankReconciliationIsShown()
    {
        BankRecPage& page = m_state->run.BankPage;
        // A checkbook balance of 1,000 against a bank balance of 1,100 less one outstanding check
        // of 100: both adjusted balances come to 1,000.
        page.Amounts[BrCheckbookBalance] = u"1000"_s;
        page.Amounts[BrBankBalance] = u"1100"_s;
        page.Outstanding = { makeCheckLine(u"201"_s, u"Ace Supply"_s, Money::fromUnits(100)) };
        frmPrint* w = request(ReportBankReconciliation);
        QVERIFY(w);
        QTRY_COMPARE(w->report().ReportTitle, u"Bank Reconciliation"_s);
        QVERIFY(m_form->registry().isShown(u"frmPrint"_s));
        QVERIFY(printEnabled());
        const QString text = w->report().toText();
        // toText quotes each cell, and the check number is padded to six characters.
        QVERIFY(text.contains(u"\"201   \""_s));
        QCOMPARE(text.count(u"\"   1000.00\""_s), 2); // both adjusted balances
    }
};

// Builds the application object and runs the test slots. The moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestRecordListsWindow)
#include "test_record_lists_window.moc"
