// The statements in the real report window, offscreen: every code built once
// per request, the refused analysis (message, File > Print off, window
// closed), the drill-down from the income statement and the balance sheet
// back to the same cell, and the ratio analysis reading the ratio dialog's
// boxes at every build.
#include "data/AppState.h"
#include "platform/ReportGrid.h"
#include "reports/ReportOptionSource.h"
#include "reports/frmPrint.h"
#include "shell/MainForm.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/FakeServices.h"
#include "tests/support/ReportTesting.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{
// The ratio dialog as it stays loaded and hidden: its two boxes.
class RatioWindow : public QWidget, public ReportOptionSource
{
public:
    QString shares = u"1000"_s;
    QString price = u"20"_s;
    void readReportOptions(ReportOptions& options) const override
    {
        options.frmRatio.txtShares = shares;
        options.frmRatio.txtPrice = price;
    }
};
} // namespace

class TestStatementsWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<fakes::FakeServices> m_services;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<MainForm> m_form;
    RatioWindow* m_ratio = nullptr;
    int m_shots = 0;

    frmPrint* reportWindow() const { return qobject_cast<frmPrint*>(m_form->registry().find(u"frmPrint"_s)); }
    bool printEnabled() const { return m_form->action(u"itmPrint"_s)->isEnabled(); }

    frmPrint* request(int code)
    {
        m_form->openWindow(u"frmAsker"_s);
        m_form->requestReport(code, code > 50 ? 5 : 4);
        QCoreApplication::processEvents();
        return reportWindow();
    }

    void shoot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("CORVANA_SHOTS");
        if (folder.isEmpty())
            return;
        QCoreApplication::processEvents();
        m_form->grab().save(u"%1/%2-%3.png"_s.arg(folder).arg(++m_shots, 2, 10, QChar(u'0')).arg(name));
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
        m_services = std::make_unique<fakes::FakeServices>();
        m_state = companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"));
        QVERIFY(m_state->company.Accounts.count() > 0);
        m_state->run.AppTitle = u"Corvana"_s;
        m_state->company.ClosingDate = u"02/29/24"_s;
        m_form = std::make_unique<MainForm>(*m_state);
        m_form->resize(1100, 760);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_ratio = new RatioWindow;
        m_form->registry().adopt(u"frmRatio"_s, m_ratio, WindowKind::TopLevel);
        registerLoggingWindow(*m_form, u"frmAsker"_s, nullptr);
        m_services->messages.shown.clear();
    }

    void cleanup()
    {
        m_form.reset();
        m_state.reset();
        m_services.reset();
    }

    void eachCodeBuildsOncePerRequest()
    {
        for (const int code : { 41, 42, 43, 44, 45, 52, 53, 54, 55, 56, 57 }) {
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

    void anAnalysisWithoutClosingIsRefused()
    {
        request(42);
        QVERIFY(printEnabled());
        m_state->company.ClosingDate = u"  /  /  "_s;
        request(52);
        QCOMPARE(m_services->messages.texts(),
            QStringList({ u"To perform analysis, data for two accounting periods must be present.  A period-end "
                          u"closing has never been performed."_s }));
        QCOMPARE(m_services->messages.shown.first().icon, MsgIcon::Warning);
        QCOMPARE(m_services->messages.shown.first().caption, u"Corvana"_s);
        QVERIFY(!printEnabled());
        QVERIFY(!m_form->registry().isShown(u"frmPrint"_s));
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
        const QString first = earnings();
        QVERIFY(!first.trimmed().isEmpty());
        m_ratio->shares = u"2000"_s;
        request(56);
        QVERIFY(earnings() != first);
    }
};

QTEST_MAIN(TestStatementsWindow)
#include "test_statements_window.moc"
