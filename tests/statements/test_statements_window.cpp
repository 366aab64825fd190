// The statements in the real report window, offscreen: every code built once
// per request, the refused analysis (message, File > Print off, window
// closed), the drill-down from the income statement and the balance sheet
// back to the same cell, and the ratio analysis reading the ratio dialog's
// boxes at every build.
#include "platform/ReportGrid.h"
#include "reports/frmPrint.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/MainWindowHarness.h"
#include "tests/support/ReportTesting.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{
// The ratio dialog's two boxes, as it stays loaded and hidden.
struct RatioBoxes {
    QString shares = u"1000"_s;
    QString price = u"20"_s;
};
} // namespace

class TestStatementsWindow : public QObject, MainWindowHarness
{
    Q_OBJECT

    RatioBoxes m_ratio;

    frmPrint* reportWindow() const { return qobject_cast<frmPrint*>(m_form->registry().find(u"frmPrint"_s)); }
    bool printEnabled() const { return m_form->action(u"itmPrint"_s)->isEnabled(); }

    frmPrint* request(int code)
    {
        m_form->openWindow(u"frmAsker"_s);
        m_form->requestReport(code, code > 50 ? 5 : 4);
        QCoreApplication::processEvents();
        return reportWindow();
    }

    // The first row whose drill tag is the account's.
    int rowOfAccount(const ReportTable& t, const QString& number) const
    {
        const int index = m_state->company.Accounts.find([&number](const Account& a) { return a.Number == number; });
        for (int r = 0; r < t.rowCount(); ++r) {
            if (t.rowTag(r) == DrillTagBase + index)
                return r;
        }
        return -1;
    }

    void drillAndReturn(int code, const QString& number, int amountColumn)
    {
        frmPrint* window = request(code);
        QVERIFY(window);
        const frmPrint::Controls& ui = window->ui();
        ReportGrid* grid = ui.vsFlex;
        const QString title = window->report().ReportTitle;
        const int row = rowOfAccount(window->report(), number);
        QVERIFY2(row > 0, qPrintable(number));
        grid->setCurrentCell(row, amountColumn);
        QVERIFY(ui.cmdDetail->isVisible());
        shoot(title);
        QTest::mouseClick(ui.cmdDetail, Qt::LeftButton);
        QCOMPARE(window->report().ReportTitle, u"General Ledger"_s);
        QCOMPARE(ui.cmdReturn->text(), u"&Return to the "_s + title);
        QTest::mouseClick(ui.cmdReturn, Qt::LeftButton);
        QCOMPARE(window->report().ReportTitle, title);
        QCOMPARE(grid->currentRow(), row);
        QCOMPARE(grid->currentColumn(), amountColumn);
        QVERIFY(ui.cmdClose->isVisible());
    }

private slots:
    void init()
    {
        installFakes();
        m_state = companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"));
        QVERIFY(m_state->company.Accounts.count() > 0);
        m_state->run.AppTitle = u"Corvana"_s;
        m_state->company.ClosingDate = u"02/29/24"_s;
        makeMainForm();
        QVERIFY(showMainForm(QSize(1100, 760)));
        m_ratio = {};
        adoptReportOptions(u"frmRatio"_s, [this](ReportOptions& options) {
            options.frmRatio.txtShares = m_ratio.shares;
            options.frmRatio.txtPrice = m_ratio.price;
        });
        registerLoggingWindow(*m_form, u"frmAsker"_s, nullptr);
        m_services->messages.shown.clear();
    }

    void cleanup() { closeMainForm(); }

    void eachCodeBuildsOncePerRequest()
    {
        for (const int code : { 41, 42, 43, 44, 45, 52, 53, 54, 55, 56, 57 }) {
            const corvana::testing::CaseTrace traced(QString::number(code));
            frmPrint* window = request(code);
            QVERIFY2(window, qPrintable(QString::number(code)));
            QVERIFY(m_form->registry().isShown(u"frmPrint"_s));
            QCOMPARE(m_state->run.ReportBuilt, -1);
            QVERIFY(printEnabled());
            QVERIFY2(window->report().rowCount() > 7, qPrintable(QString::number(code)));
            QVERIFY(window->report().redraw);
            shoot(u"code"_s + QString::number(code));
            // A second activation builds nothing.
            const QString before = window->report().toText();
            m_form->openWindow(u"frmAsker"_s);
            window->activateWindow();
            QCoreApplication::processEvents();
            QCOMPARE(window->report().toText(), before);
        }
        QVERIFY(m_services->messages.shown.isEmpty());
    }

    // Refused, the analysis leaves the statement on the screen as it was;
    // with no report on the screen, no report window is left behind.
    void anAnalysisWithoutClosingIsRefused()
    {
        frmPrint* window = request(42);
        QVERIFY(window);
        const QString statement = window->report().toText();
        QVERIFY(printEnabled());
        m_state->company.ClosingDate = u"  /  /  "_s;
        request(52);
        QCOMPARE(m_services->messages.texts(),
            QStringList({ u"To perform analysis, data for two accounting periods must be present.  A period-end "
                          u"closing has never been performed."_s }));
        QCOMPARE(m_services->messages.shown.first().icon, MsgIcon::Warning);
        QCOMPARE(m_services->messages.shown.first().caption, u"Corvana"_s);
        QVERIFY(printEnabled());
        QVERIFY(m_form->registry().isShown(u"frmPrint"_s));
        QCOMPARE(reportWindow(), window);
        QCOMPARE(window->report().toText(), statement);

        m_form->closeWindow(u"frmPrint"_s);
        request(52);
        QCOMPARE(m_services->messages.shown.size(), 2);
        QTRY_VERIFY(!m_form->registry().isLoaded(u"frmPrint"_s));
        QVERIFY(!printEnabled());
    }

    void drillDownFromTheIncomeStatement() { drillAndReturn(42, u"4110"_s, 3); }
    void drillDownFromTheBalanceSheet() { drillAndReturn(43, u"1110"_s, 1); }

    void ratioRebuildReadsTheDialog()
    {
        frmPrint* window = request(56);
        QVERIFY(window);
        const auto earnings = [window] {
            const ReportTable& t = window->report();
            for (int r = 0; r < t.rowCount(); ++r) {
                if (t.cellText(r, 1) == u"Earnings Per Share"_s)
                    return t.cellText(r, 2);
            }
            return QString();
        };
        // The fixture's net result is a loss: the balances of the accounts
        // numbered from 4000 up (4110 -6,900.00; 4120 100.00; 5110 4,250.00;
        // 5120 -300.00; 5130 -64.20; 5140 125.00; 6110 240.00; 6150 1,500.00;
        // 6160 2,100.00; 6180 310.00) plus the empty income summary add up to
        // 1,360.80 of debit. Earnings per share are minus that over the
        // shares, to the cent, right-aligned in ten places with a dollar sign
        // over the blank before the figure: -1.3608 for 1,000 shares, -0.6804
        // for 2,000.
        QCOMPARE(earnings(), u"    $-1.36"_s);
        m_ratio.shares = u"2000"_s;
        request(56);
        QCOMPARE(earnings(), u"    $-0.68"_s);
    }
};

QTEST_MAIN(TestStatementsWindow)
#include "test_statements_window.moc"
