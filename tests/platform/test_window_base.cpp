// What every window shares: the first-show hook and the dialog's border of
// ChildWindow, the arrow pointer of a modal window, the page host's steps
// and the twips grown with a wider face.
#include "platform/BackgroundReads.h"
#include "platform/ChildWindow.h"
#include "platform/EndAfterFirstPaint.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "platform/WindowPage.h"
#include "tests/support/EventLog.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <atomic>
#include <bit>
#include <system_error>
#include <thread>

using namespace Qt::StringLiterals;
using namespace corvana;

namespace
{

struct PlacedWindow : ChildWindow {
    int firstShows = 0;
    void firstShown() override
    {
        ++firstShows;
        placeDialogFrame(3000, 150, DialogButtons::Close);
    }
};

struct LoggingPage : WindowPage {
    LoggingPage(QString name, QStringList& log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }
    void activated() override { m_log << m_name + u" activated"_s; }
    void entering() override { m_log << m_name + u" entering"_s; }
    void shown() override { m_log << m_name + u" shown"_s; }
    void left() override { m_log << m_name + u" left"_s; }
    bool closing() override
    {
        m_log << m_name + u" closing"_s;
        return !keepsOpen;
    }
    bool keepsOpen = false;

private:
    QString m_name;
    QStringList& m_log;
};

// How many override pointers stand over the application's own.
int overrideDepth()
{
    int depth = 0;
    QList<QCursor> popped;
    while (QGuiApplication::overrideCursor()) {
        popped << *QGuiApplication::overrideCursor();
        QGuiApplication::restoreOverrideCursor();
        ++depth;
    }
    for (auto it = popped.crbegin(); it != popped.crend(); ++it)
        QGuiApplication::setOverrideCursor(*it);
    return depth;
}

} // namespace

class TestWindowBase : public QObject
{
    Q_OBJECT
private slots:
    void firstShowRunsOnceAndPlacesADialogFrame()
    {
        QMdiArea area;
        area.resize(900, 700);
        auto* window = new PlacedWindow;
        window->setMinimumSize(200, 100);
        QMdiSubWindow* frame = area.addSubWindow(window);
        area.show();
        frame->show();
        QCOMPARE(window->firstShows, 1);
        QCOMPARE(frame->pos(), QPoint(twipsToPixels(3000), twipsToPixels(150)));
        const Qt::WindowFlags flags = frame->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));

        // Hidden and shown again, the window keeps the place the user gave it.
        frame->move(40, 30);
        frame->hide();
        frame->show();
        QCOMPARE(window->firstShows, 1);
        QCOMPARE(frame->pos(), QPoint(40, 30));
    }

    void dialogFrameButtons()
    {
        QVERIFY(dialogFrameFlags(DialogButtons::MinimizeAndClose) & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(dialogFrameFlags(DialogButtons::Close) & Qt::WindowMinimizeButtonHint));
        for (DialogButtons buttons : { DialogButtons::Close, DialogButtons::MinimizeAndClose }) {
            const Qt::WindowFlags flags = dialogFrameFlags(buttons);
            QVERIFY(flags & Qt::CustomizeWindowHint);
            QVERIFY(flags & Qt::WindowTitleHint);
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        }
    }

    // A dialog keeps the size it first shows at: its least and greatest sizes
    // are that size before it reaches the screen (what a window manager reads
    // to leave out the maximise button and the resizing edges), whatever
    // border the dialog asked for; a dialog that fixed its own size keeps it.
    void dialogKeepsTheSizeItFirstShows()
    {
        QWidget owner;
        owner.resize(600, 400);
        owner.show();
        for (const Qt::WindowFlags asked : { Qt::WindowFlags {},
                 Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint,
                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint }) {
            DialogWindow dialog(&owner, asked);
            auto* column = new QVBoxLayout(&dialog);
            column->addWidget(new QLabel(u"A line of text to give the dialog its width"_s));
            column->addWidget(new QPushButton(u"&OK"_s));
            QVERIFY(dialog.minimumSize() != dialog.maximumSize());
            dialog.show();
            QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
            QVERIFY(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
            QCOMPARE(dialog.minimumSize(), dialog.size());
            QCOMPARE(dialog.maximumSize(), dialog.size());
            QVERIFY(dialog.size().width() >= dialog.sizeHint().width());
            QVERIFY(dialog.windowHandle());
            QCOMPARE(dialog.windowHandle()->minimumSize(), dialog.windowHandle()->maximumSize());
        }
        DialogWindow sized(&owner);
        sized.setFixedSize(300, 120);
        sized.show();
        QCOMPARE(sized.size(), QSize(300, 120));
        sized.hide();
        sized.setFixedSize(320, 140);
        sized.show();
        QCOMPARE(sized.size(), QSize(320, 140));
    }

    void windowWithoutFrameIsLeftAlone()
    {
        PlacedWindow window;
        window.move(10, 20);
        window.show();
        QCOMPARE(window.firstShows, 1);
        QCOMPARE(window.pos(), QPoint(10, 20));
    }

    void arrowPointerWhileShown()
    {
        const int before = overrideDepth();
        {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            auto* window = new QWidget;
            new ArrowCursorWhileShown(window);
            window->show();
            QCOMPARE(overrideDepth(), before + 2);
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
            window->hide();
            QCOMPARE(overrideDepth(), before + 1);
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            // A window that goes while shown gives the pointer back too.
            window->show();
            delete window;
            QCOMPARE(overrideDepth(), before + 1);
            QGuiApplication::restoreOverrideCursor();
        }
        QCOMPARE(overrideDepth(), before);
    }

    void pageHostFollowsTheStrip()
    {
        QWidget window;
        auto* strip = new TabStrip(&window);
        QStringList log;
        PageHost host(strip);
        host.addPage(u"&One"_s, new LoggingPage(u"one"_s, log));
        host.addPage(u"&Two"_s, new LoggingPage(u"two"_s, log));
        window.show();
        log.clear();
        QVERIFY(strip->setActiveTab(1));
        QCOMPARE(log, QStringList({ u"one left"_s, u"two entering"_s, u"two shown"_s }));
        // The strip goes while the host that follows it is still there.
        delete strip;
    }

    void pageHostLeavesTheStepsToTheWindow()
    {
        QWidget window;
        auto* strip = new TabStrip(&window);
        QStringList log;
        PageHost host(strip, PageSteps::ByWindow);
        auto* one = new LoggingPage(u"one"_s, log);
        auto* two = new LoggingPage(u"two"_s, log);
        QCOMPARE(host.addPage(u"&One"_s, one), 0);
        QCOMPARE(host.addPage(u"&Two"_s, two), 1);
        window.show();
        log.clear();
        QVERIFY(strip->setActiveTab(1));
        QVERIFY(log.isEmpty());
        QCOMPARE(host.current(), two);

        // What the window passes on: activation to every page, closing in tab
        // order until a page keeps the window open.
        host.activated();
        QCOMPARE(log, QStringList({ u"one activated"_s, u"two activated"_s }));
        log.clear();
        one->keepsOpen = true;
        QVERIFY(!host.closing());
        QCOMPARE(log, QStringList({ u"one closing"_s }));
        QCOMPARE(host.page(2), nullptr);
        QCOMPARE(host.page(-1), nullptr);
    }

    void twipsGrowWithAWiderFace()
    {
        QFont narrow = QApplication::font();
        narrow.setPixelSize(4);
        const FontScaledTwips small(narrow);
        // Never smaller than the design: 1440 twips are 96 pixels.
        QCOMPARE(small.px(1440), 96);
        QCOMPARE(small.rect(150, 300, 1500, 15), QRect(10, 20, 100, 1));

        QFont wide = QApplication::font();
        wide.setPixelSize(40);
        const FontScaledTwips large(wide);
        const double scale = QFontMetricsF(wide).averageCharWidth() / DesignCharWidth;
        QVERIFY(scale > 1.0);
        QCOMPARE(large.px(1440), qRound(96 * scale));
    }

    // The first window's reads run beside the main thread's own text and
    // pictures; a picture is read by its suffix, else by its contents.
    void firstWindowReadsAndPictures()
    {
        QTemporaryDir folder;
        QImage drawn(30, 20, QImage::Format_RGB32);
        drawn.fill(Qt::darkCyan);
        QVERIFY(drawn.save(folder.filePath(u"right.png"_s), "PNG"));
        QVERIFY(QFile::copy(folder.filePath(u"right.png"_s), folder.filePath(u"misnamed.gif"_s)));
        QFile text(folder.filePath(u"text.png"_s));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();

        {
            const FirstWindowReads reads;
            QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(u"File"_s) > 0);
            for (const QString& name : { u"right.png"_s, u"misnamed.gif"_s }) {
                const QImage picture = readPicture(folder.filePath(name));
                QCOMPARE(picture.size(), QSize(30, 20));
                QCOMPARE(picture.pixelColor(5, 5), QColor(Qt::darkCyan));
            }
            QVERIFY(readPicture(folder.filePath(u"text.png"_s)).isNull());
            QVERIFY(readPicture(folder.filePath(u"missing.png"_s)).isNull());
        }
        QVERIFY(!QFontDatabase::families().isEmpty());
    }

    // A thread the system cannot make (a tight address-space limit) costs only
    // time: the fonts are read on the calling thread, what would have been
    // made ahead after them is left to be made when first needed, the
    // plugins' probe is left out, and the other thread is still made.
    void aThreadThatCannotBeMadeLeavesItsWork_data()
    {
        QTest::addColumn<int>("failing"); // bit 0: the first thread asked for, bit 1: the second
        QTest::newRow("the fonts' thread") << 1;
        QTest::newRow("the plugins' thread") << 2;
        QTest::newRow("both") << 3;
        QTest::newRow("neither") << 0;
    }
    void aThreadThatCannotBeMadeLeavesItsWork()
    {
        QFETCH(int, failing);
        int asked = 0;
        int made = 0;
        const ThreadStarter start = [&](std::function<void()> work) {
            if (failing & (1 << asked++))
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            ++made;
            return std::thread(std::move(work));
        };
        std::atomic<bool> madeAhead = false;
        std::thread::id aheadOn;
        {
            const FirstWindowReads reads(
                [&] {
                    aheadOn = std::this_thread::get_id();
                    madeAhead = true;
                },
                start);
            QCOMPARE(asked, 2);
            QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(u"File"_s) > 0);
        }
        QCOMPARE(made, 2 - std::popcount(unsigned(failing)));
        // Made ahead only beside the main thread, once the fonts' thread ran.
        QCOMPARE(madeAhead.load(), (failing & 1) == 0);
        if (madeAhead)
            QVERIFY(aheadOn != std::this_thread::get_id());
        QVERIFY(!QFontDatabase::families().isEmpty());
    }

    // Asked for by the environment, the program ends once its window has been
    // painted: what was posted before the paint has run, what the window put
    // off until after it has not.
    void endsAfterTheFirstPaintBeforeWhatWaitsForIt()
    {
        qputenv("CORVANA_EXIT_WHEN_SHOWN", "1");
        QWidget window;
        window.resize(200, 100);
        bool painted = false;
        bool postedBefore = false;
        bool putOff = false;
        // A watcher of the window's own, made before the end's (as a main
        // window's are): it puts work off until after the first paint.
        auto* afterPaint = new testing::EventLog(&window, [&](QObject* watched, QEvent* event) {
            if (watched == &window && event->type() == QEvent::Paint && !painted) {
                painted = true;
                QTimer::singleShot(0, &window, [&] { putOff = true; });
            }
        });
        qApp->installEventFilter(afterPaint);
        {
            const EndAfterFirstPaint end(&window);
            QTimer::singleShot(0, &window, [&] { postedBefore = true; });
            window.show();
            QCOMPARE(QApplication::exec(), 0);
        }
        qunsetenv("CORVANA_EXIT_WHEN_SHOWN");
        qApp->removeEventFilter(afterPaint);
        QVERIFY(painted);
        QVERIFY(postedBefore);
        QVERIFY(!putOff);
    }
};

QTEST_MAIN(TestWindowBase)
#include "test_window_base.moc"
