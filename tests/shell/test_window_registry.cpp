// The window registry: windows opened, found, brought up and closed by name.
#include "shell/WindowRegistry.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

// A work window that records its closing and may refuse it.
class TestWindow : public QWidget
{
public:
    // Keeps a pointer to the log, not a copy, so the log must outlive the window; every test
    // passes the fixture's m_closed.
    explicit TestWindow(QStringList* log, QString name, bool refuse = false)
        : m_log(log)
        , m_name(std::move(name))
        , m_refuse(refuse)
    {
    }

protected:
    // The name is logged before the refusal is decided, so a refused close still shows up in the
    // log; ignoring the event keeps the window open.
    void closeEvent(QCloseEvent* event) override
    {
        m_log->append(m_name);
        if (m_refuse)
            event->ignore();
    }

private:
    QStringList* m_log;
    QString m_name;
    bool m_refuse;
};

} // namespace

// Each test gets a fresh main window, MDI area and registry from init(); Qt runs init() before and
// cleanup() after every test slot.
class TestWindowRegistry : public QObject
{
    Q_OBJECT

private:
    QMainWindow* m_main = nullptr;
    QMdiArea* m_mdi = nullptr;
    WindowRegistry* m_registry = nullptr;
    // Names in the order their closeEvent ran, including closes the window refused.
    QStringList m_closed;
    // Counts factory calls, so a test can tell a window that was reused from one that was made
    // again.
    int m_made = 0;

    // The factory captures name and refuse by value, so one registration can make many windows; a
    // window given a parent is reparented with the Qt::Window flag, and one given no parent stays
    // parentless.
    void registerTest(const QString& name, bool refuse = false, WindowKind kind = WindowKind::Child)
    {
        m_registry->registerWindow(
            name,
            [this, name, refuse](QWidget* parent) {
                // Counted before the window is built, so each call counts once.
                ++m_made;
                auto* w = new TestWindow(&m_closed, name, refuse);
                if (parent)
                    w->setParent(parent, Qt::Window);
                return w;
            },
            kind);
    }

private slots:
    // The main window is shown so that sub-windows shown later are visible ones that can be
    // minimized and activated.
    void init()
    {
        m_main = new QMainWindow;
        m_mdi = new QMdiArea(m_main);
        m_main->setCentralWidget(m_mdi);
        m_main->show();
        m_registry = new WindowRegistry(m_mdi, m_main, m_main);
        // The same test object runs every slot, so the shared log and counter are reset here.
        m_closed.clear();
        m_made = 0;
    }
    void cleanup()
    {
        // The MDI area and its sub-windows are children of the main window and go with it.
        delete m_main;
        m_main = nullptr;
    }

    void unknownNamesOpenAndCloseNothing()
    {
        QVERIFY(!m_registry->isRegistered(u"frmTrans"_s));
        QCOMPARE(m_registry->show(u"frmTrans"_s), nullptr);
        // With nothing to close there is nothing to refuse, so closing an unknown name reports
        // success.
        QVERIFY(m_registry->close(u"frmTrans"_s));
        QCOMPARE(m_registry->find(u"frmTrans"_s), nullptr);
    }

    void placesAndItemsOfTheRegistrations()
    {
        const auto add = [this](const QString& name, const QString& after, const QStringList& items) {
            WindowSpec spec;
            spec.name = name;
            spec.factory = [name](QWidget*) { return new QWidget; };
            spec.commands.closeAllAfter = after;
            spec.commands.openedBy = items;
            m_registry->registerWindow(spec);
        };
        // Registered out of order on purpose: frmA follows the CloseAllFirst mark, frmB follows
        // frmA and frmC follows frmB, giving A, B, C; frmNone names no neighbour and does not
        // appear in the list.
        add(u"frmC"_s, u"frmB"_s, {});
        add(u"frmA"_s, CloseAllFirst, { u"itmA"_s, u"ButtonA"_s });
        add(u"frmNone"_s, QString(), {});
        add(u"frmB"_s, u"frmA"_s, { u"itmB"_s });
        const QStringList marks { CloseAllFirst };
        QCOMPARE(m_registry->namesInListOrder(&WindowCommands::closeAllAfter, marks),
            (QStringList { u"frmA"_s, u"frmB"_s, u"frmC"_s }));
        // Any of a window's several items leads back to it.
        QCOMPARE(m_registry->openedBy(u"ButtonA"_s), u"frmA"_s);
        QCOMPARE(m_registry->openedBy(u"itmB"_s), u"frmB"_s);
        QVERIFY(m_registry->openedBy(u"itmNone"_s).isEmpty());
        // A factory put in place of a registered window keeps its commands.
        m_registry->registerWindow(u"frmA"_s, [](QWidget*) { return new QWidget; });
        QCOMPARE(m_registry->spec(u"frmA"_s)->commands.closeAllAfter, QString(CloseAllFirst));
        QCOMPARE(m_registry->openedBy(u"itmA"_s), u"frmA"_s);
        // Unregistering frmB removes both its place in the list and its items.
        m_registry->unregisterWindow(u"frmB"_s);
        // A window whose neighbour is gone closes last.
        QCOMPARE(m_registry->namesInListOrder(&WindowCommands::closeAllAfter, marks),
            (QStringList { u"frmA"_s, u"frmC"_s }));
        QVERIFY(m_registry->openedBy(u"itmB"_s).isEmpty());
    }

    // Places given by neighbours: one placed mid-order moves nobody else's
    // registration; of two naming one neighbour, the later stands right after it.
    void neighboursOrderTheLists()
    {
        using Entries = QList<std::pair<QString, QString>>;
        // Entries are (name, neighbour) pairs. In the first case a follows (first), b follows a
        // and x follows (mark), which gives (first), a, b, (mark), x whatever the order of the
        // entries.
        const QStringList start { u"(first)"_s, u"(mark)"_s };
        QCOMPARE(orderAfterNeighbours(
                     start, Entries { { u"b"_s, u"a"_s }, { u"a"_s, u"(first)"_s }, { u"x"_s, u"(mark)"_s } }),
            (QStringList { u"(first)"_s, u"a"_s, u"b"_s, u"(mark)"_s, u"x"_s }));
        // a and b both follow (first): b, being later, goes right after (first) and pushes a
        // behind it. m and a2 both follow a: m, being later, goes right after a and comes before
        // a2.
        QCOMPARE(orderAfterNeighbours(start,
                     Entries {
                         { u"a"_s, u"(first)"_s }, { u"a2"_s, u"a"_s }, { u"b"_s, u"(first)"_s }, { u"m"_s, u"a"_s } }),
            (QStringList { u"(first)"_s, u"b"_s, u"a"_s, u"m"_s, u"a2"_s, u"(mark)"_s }));
        // A neighbour never there: its chain comes last, in its order.
        QCOMPARE(orderAfterNeighbours(
                     start, Entries { { u"d"_s, u"c"_s }, { u"c"_s, u"gone"_s }, { u"a"_s, u"(first)"_s } }),
            (QStringList { u"(first)"_s, u"a"_s, u"(mark)"_s, u"c"_s, u"d"_s }));
    }

    // The first show builds the window inside one MDI sub-window; the second finds it, restores it
    // from minimized and activates it, without calling the factory again.
    void showLoadsOnceAndBringsUp()
    {
        registerTest(u"frmTrans"_s);
        QWidget* first = m_registry->show(u"frmTrans"_s);
        QVERIFY(first);
        // TestWindow never sets its object name, so the registry gives the window its registered
        // name.
        QCOMPARE(first->objectName(), u"frmTrans"_s);
        QVERIFY(m_registry->isShown(u"frmTrans"_s));
        QCOMPARE(m_mdi->subWindowList().size(), 1);
        m_registry->frameOf(u"frmTrans"_s)->showMinimized();
        QWidget* again = m_registry->show(u"frmTrans"_s);
        QCOMPARE(again, first);
        QCOMPARE(m_made, 1);
        QVERIFY(!m_registry->frameOf(u"frmTrans"_s)->isMinimized());
        QCOMPARE(m_mdi->activeSubWindow(), m_registry->frameOf(u"frmTrans"_s));
    }

    void loadDoesNotShow()
    {
        registerTest(u"frmOTrans"_s);
        // load builds the window and registers it as loaded but leaves it hidden.
        QWidget* w = m_registry->load(u"frmOTrans"_s);
        QVERIFY(w);
        QVERIFY(m_registry->isLoaded(u"frmOTrans"_s));
        QVERIFY(!m_registry->isShown(u"frmOTrans"_s));
    }

    void closeUnloadsAndRunsTheWindowsClosing()
    {
        registerTest(u"frmPrint"_s);
        // QPointer turns null once the widget is destroyed, which shows the window was deleted and
        // not just hidden.
        QPointer<QWidget> w = m_registry->show(u"frmPrint"_s);
        QVERIFY(m_registry->close(u"frmPrint"_s));
        QCOMPARE(m_closed, QStringList { u"frmPrint"_s });
        QCOMPARE(m_registry->find(u"frmPrint"_s), nullptr);
        QVERIFY(!m_registry->loadedNames().contains(u"frmPrint"_s));
        // QTRY_VERIFY polls, so the check also passes when the deletion is carried out later
        // through the event loop.
        QTRY_VERIFY(w.isNull()); // unloaded, not merely hidden
        // Opening it again makes a new window.
        QVERIFY(m_registry->show(u"frmPrint"_s));
        // A second factory call proves the closed window was not kept for reuse.
        QCOMPARE(m_made, 2);
    }

    void closeInOrderKeepsTheOrderAndSkipsClosedOnes()
    {
        for (const QString& n : { u"a"_s, u"b"_s, u"c"_s })
            registerTest(n);
        // c is opened before a, but closing follows the list's order, and b, which was never
        // opened, is skipped.
        m_registry->show(u"c"_s);
        m_registry->show(u"a"_s);
        m_registry->closeInOrder({ u"a"_s, u"b"_s, u"c"_s });
        QCOMPARE(m_closed, (QStringList { u"a"_s, u"c"_s }));
        QVERIFY(m_registry->loadedNames().isEmpty());
        m_registry->closeInOrder({ u"a"_s, u"b"_s, u"c"_s });
        // Nothing is loaded any more, so the repeat neither closes nor logs anything.
        QCOMPARE(m_closed.size(), 2); // a second run changes nothing
    }

    void aWindowThatRefusesStays()
    {
        registerTest(u"frmOTrans"_s, true);
        m_registry->show(u"frmOTrans"_s);
        // close reports failure and the window stays registered and shown.
        QVERIFY(!m_registry->close(u"frmOTrans"_s));
        QVERIFY(m_registry->isShown(u"frmOTrans"_s));
    }

    void aWindowClosedByTheUserIsForgotten()
    {
        registerTest(u"frmRepBut"_s);
        m_registry->show(u"frmRepBut"_s);
        // The spy is made after the window was shown, so it counts only the close below.
        QSignalSpy closed(m_registry, &WindowRegistry::windowClosed);
        // Closing the frame directly bypasses the registry's close, yet the registry still forgets
        // the window and emits windowClosed once.
        m_registry->frameOf(u"frmRepBut"_s)->close(); // the close box
        QCOMPARE(m_registry->find(u"frmRepBut"_s), nullptr);
        QCOMPARE(closed.size(), 1);
    }

    void topLevelWindowsAreOwnWindows()
    {
        // A TopLevel window gets no MDI sub-window, so frameOf is null and the MDI area stays
        // empty; closing the widget itself is enough for the registry to forget it.
        registerTest(u"frmQcard"_s, false, WindowKind::TopLevel);
        QWidget* w = m_registry->show(u"frmQcard"_s);
        QVERIFY(w && w->isWindow());
        QCOMPARE(m_registry->frameOf(u"frmQcard"_s), nullptr);
        QCOMPARE(m_mdi->subWindowList().size(), 0);
        w->close();
        QCOMPARE(m_registry->find(u"frmQcard"_s), nullptr);
    }

    void adoptedWindowsAreFound()
    {
        auto* w = new TestWindow(&m_closed, u"frmPost"_s);
        // adopt registers a widget that already exists, with no factory, and close then runs that
        // widget's own closeEvent.
        m_registry->adopt(u"frmPost"_s, w);
        QCOMPARE(m_registry->find(u"frmPost"_s), w);
        QVERIFY(m_registry->close(u"frmPost"_s));
        QCOMPARE(m_closed, QStringList { u"frmPost"_s });
    }
};

// QTEST_MAIN makes the application object and runs every private slot of the class.
QTEST_MAIN(TestWindowRegistry)
#include "test_window_registry.moc"
