// The registers and inventory reports in the real report window, offscreen:
// each code requested with the document selection dialog's dates, and the
// four ways a report can end (kept, closed with File > Print off, open with a
// message, the no-data exit).
#include "reports/frmPrint.h"
#include "tests/lists/ListsFixture.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/MainWindowHarness.h"

#include <QAction>
#include <QTest>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{
// The document selection dialog's two date boxes, as it stays loaded.
struct SelectionBoxes {
    QString start = u"04/01/24"_s;
    QString end = u"04/15/24"_s;
};
} // namespace

class TestListsWindow : public QObject, MainWindowHarness
{
    Q_OBJECT

    std::unique_ptr<Books> m_books;
    SelectionBoxes m_selection;

    frmPrint* reportWindow() const { return qobject_cast<frmPrint*>(m_form->registry().find(u"frmPrint"_s)); }
    bool printEnabled() const { return m_form->action(u"itmPrint"_s)->isEnabled(); }
    bool reportShown() const { return m_form->registry().isShown(u"frmPrint"_s); }

    frmPrint* request(int code)
    {
        m_form->openWindow(u"frmAsker"_s);
        m_form->requestReport(code);
        QCoreApplication::processEvents();
        return reportWindow();
    }

    void start(std::unique_ptr<Books> books)
    {
        m_books = std::move(books);
        m_books->state->run.AppTitle = u"Corvana"_s;
        makeMainForm(*m_books->state);
        QVERIFY(showMainForm(QSize(1100, 760)));
        m_selection = {};
        adoptReportOptions(u"frmSelInv"_s, [this](ReportOptions& options) {
            options.frmSelInv.mskStartDate = m_selection.start;
            options.frmSelInv.mskEndDate = m_selection.end;
        });
        registerLoggingWindow(*m_form, u"frmAsker"_s, nullptr);
        m_services->messages.shown.clear();
    }

private slots:
    void init() { installFakes(); }

    void cleanup()
    {
        // The window goes before the books it shows.
        m_form.reset();
        m_books.reset();
        closeMainForm();
    }

    void eachCodeIsShown()
    {
        start(hardware());
        for (const int code : { 701, 702, 703, 71, 48, 72, 73, 74, 75, 76, 77 }) {
            const corvana::testing::CaseTrace traced(QString::number(code));
            frmPrint* window = request(code);
            QVERIFY2(window && reportShown(), qPrintable(QString::number(code)));
            QVERIFY(printEnabled());
            QVERIFY(window->report().rowCount() > 7);
            shoot(u"code"_s + QString::number(code));
        }
        QVERIFY(m_services->messages.shown.isEmpty());
    }

    void noTransactionDataKeepsTheWindow()
    {
        auto books = std::make_unique<Books>();
        books->item(u"A1"_s, u"Plenty"_s, u"EA"_s, 9, 2, 100);
        start(std::move(books));
        frmPrint* window = request(71);
        QVERIFY(window);
        const QString before = window->report().toText();
        request(72);
        QCOMPARE(m_services->messages.texts(), QStringList({ u"No inventory transaction data."_s }));
        QVERIFY(reportShown());
        QCOMPARE(window->report().toText(), before);

        // Nothing to report: the window stays open with its heading rows.
        m_services->messages.shown.clear();
        request(73);
        QCOMPARE(m_services->messages.texts(), QStringList({ u"No exceptions found."_s }));
        QVERIFY(reportShown());
        QVERIFY(printEnabled());
        QCOMPARE(reportWindow()->report().ReportTitle, u"Inventory Exceptions"_s);
    }

    // Refused, the request leaves the report on the screen as it was; with
    // no report on the screen, no report window is left behind.
    void nothingSelectedLeavesTheWindowsAsTheyWere()
    {
        start(hardware());
        frmPrint* window = request(71);
        QVERIFY(window);
        const QString before = window->report().toText();
        m_selection.start = u"01/01/23"_s;
        m_selection.end = u"01/31/23"_s;
        request(72);
        QCOMPARE(m_services->messages.texts(), QStringList({ u"No transactions selected."_s }));
        QCOMPARE(m_services->messages.shown.first().icon, MsgIcon::Warning);
        QVERIFY(reportShown());
        QVERIFY(printEnabled());
        QCOMPARE(window->report().toText(), before);

        m_form->closeWindow(u"frmPrint"_s);
        request(72);
        QCOMPARE(m_services->messages.shown.size(), 2);
        QTRY_VERIFY(!reportWindow());
        QVERIFY(!printEnabled());
    }

    void noItemsTakeTheNoDataExit()
    {
        start(std::make_unique<Books>());
        request(71);
        QCOMPARE(m_services->messages.texts(), QStringList({ u"No data available."_s }));
        QVERIFY(!reportShown());
        QVERIFY(!printEnabled());
    }
};

QTEST_MAIN(TestListsWindow)
#include "test_lists_window.moc"
