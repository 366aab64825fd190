// The registers and inventory reports in the real report window, offscreen:
// each code requested with the document selection dialog's dates, and the
// four ways a report can end (kept, closed with File > Print off, open with a
// message, the no-data exit).
#include "data/AppState.h"
#include "reports/ReportOptionSource.h"
#include "reports/frmPrint.h"
#include "shell/MainForm.h"
#include "tests/lists/ListsFixture.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/FakeServices.h"

#include <QAction>
#include <QTest>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{
// The document selection dialog as it stays loaded: its two date boxes.
class SelectionWindow : public QWidget, public ReportOptionSource
{
public:
    QString start = u"04/01/24"_s;
    QString end = u"04/15/24"_s;
    void readReportOptions(ReportOptions& options) const override
    {
        options.frmSelInv.mskStartDate = start;
        options.frmSelInv.mskEndDate = end;
    }
};
} // namespace

class TestListsWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<fakes::FakeServices> m_services;
    std::unique_ptr<Books> m_books;
    std::unique_ptr<MainForm> m_form;
    SelectionWindow* m_selection = nullptr;
    int m_shots = 0;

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

    void shoot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("CORVANA_SHOTS");
        if (folder.isEmpty())
            return;
        QCoreApplication::processEvents();
        m_form->grab().save(u"%1/%2-%3.png"_s.arg(folder).arg(++m_shots, 2, 10, QChar(u'0')).arg(name));
    }

    void start(std::unique_ptr<Books> books)
    {
        m_books = std::move(books);
        m_books->state->run.AppTitle = u"Corvana"_s;
        m_form = std::make_unique<MainForm>(*m_books->state);
        m_form->resize(1100, 760);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_selection = new SelectionWindow;
        m_form->registry().adopt(u"frmSelInv"_s, m_selection, WindowKind::TopLevel);
        registerLoggingWindow(*m_form, u"frmAsker"_s, nullptr);
        m_services->messages.shown.clear();
    }

private slots:
    void init() { m_services = std::make_unique<fakes::FakeServices>(); }

    void cleanup()
    {
        m_form.reset();
        m_books.reset();
        m_services.reset();
    }

    void eachCodeIsShown()
    {
        start(hardware());
        for (const int code : { 701, 702, 703, 71, 48, 72, 73, 74, 75, 76, 77 }) {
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

    void nothingSelectedClosesTheWindow()
    {
        start(hardware());
        request(71);
        m_selection->start = u"01/01/23"_s;
        m_selection->end = u"01/31/23"_s;
        request(72);
        QCOMPARE(m_services->messages.texts(), QStringList({ u"No transactions selected."_s }));
        QCOMPARE(m_services->messages.shown.first().icon, MsgIcon::Warning);
        QVERIFY(!reportShown());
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
