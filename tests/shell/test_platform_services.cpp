// The help window over our HTML help, and the launcher on QProcess.
#include "platform/QtHelp.h"
#include "platform/QtLauncher.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{
void write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Shows a message box through the service and answers it OK once it stands,
// handing it to `seen` first.
void showAndAnswer(QtMessageService& boxes, QWidget& owner, const QString& text, MsgIcon icon,
    const std::function<void(QMessageBox*)>& seen)
{
    auto* timer = new QTimer(&owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen(box);
        box->button(QMessageBox::Ok)->click();
        timer->deleteLater();
    });
    timer->start();
    boxes.show(u"Corvana"_s, text, icon, MsgButtons::Ok);
}
} // namespace

class TestPlatformServices : public QObject
{
    Q_OBJECT

private slots:
    void contextsOpenTheirPagesOrTheContents()
    {
        QTemporaryDir folder;
        const QString path = folder.path();
        write(
            path + u"/topics.map"_s, "# comment\n5 index.htm\n900 username.htm\n20 missing.htm\n30 ../../etc/passwd\n");
        write(path + u"/index.htm"_s, "<h1>Contents</h1>");
        write(path + u"/username.htm"_s, "<h1>User name</h1>");
        QtHelpService help([path] { return path; });
        QCOMPARE(help.pageForContext(900), path + u"/username.htm"_s);
        QCOMPARE(help.pageForContext(20), path + u"/index.htm"_s); // the page is missing
        QCOMPARE(help.pageForContext(30), path + u"/index.htm"_s); // not a plain page name
        QCOMPARE(help.pageForContext(4242), path + u"/index.htm"_s);
        help.showContext(900);
        QVERIFY(help.window() && help.window()->isVisible());
        QCOMPARE(help.currentSource(), path + u"/username.htm"_s);
        QVERIFY(help.window()->findChild<QTextBrowser*>()->toPlainText().contains(u"User name"_s));
    }

    void keywordOpensThePageAtItsAnchor()
    {
        QTemporaryDir folder;
        const QString page = folder.path() + u"/p3help.htm"_s;
        QByteArray body = "<html><body><p>top</p>";
        for (int i = 0; i < 200; ++i)
            body += "<p>filler</p>";
        body += "<a name=\"Topic two\"></a><p>The second topic</p></body></html>";
        write(page, body);
        QtHelpService help([&folder] { return folder.path(); });
        help.showKeyword(page, u"Topic two"_s);
        QCOMPARE(help.currentSource(), page);
        auto* browser = help.window()->findChild<QTextBrowser*>();
        QVERIFY(browser->toPlainText().contains(u"The second topic"_s));
        QTRY_VERIFY(browser->verticalScrollBar()->value() > 0); // scrolled down to the topic
    }

    void helpFromAModalDialogShowsOverIt()
    {
        QTemporaryDir folder;
        const QString path = folder.path();
        write(path + u"/index.htm"_s, "<h1>Contents</h1>");
        QtHelpService help([path] { return path; });
        QDialog dialog;
        QWidget* owner = nullptr;
        bool shown = false;
        QTimer::singleShot(0, &dialog, [&] {
            help.showContext(5);
            owner = help.window()->parentWidget();
            shown = help.window()->isVisible() && help.window()->isWindow();
            dialog.reject();
        });
        dialog.exec();
        // The dialog's own window: neither blocked by the dialog nor behind it.
        QCOMPARE(owner, &dialog);
        QVERIFY(shown);
        // Asked for from no dialog, it is a window of its own again.
        help.showContext(5);
        QCOMPARE(help.window()->parentWidget(), nullptr);
        QVERIFY(help.window()->isVisible());
    }

    // A message box stands above a window kept above the others (the
    // problem's instructions), and only then.
    void aMessageBoxIsNotCoveredByAWindowKeptOnTop()
    {
        QWidget owner;
        owner.show();
        QWidget onTop(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        QtMessageService boxes(&owner);
        QList<bool> above;
        for (bool shown : { true, false }) {
            onTop.setVisible(shown);
            showAndAnswer(boxes, owner, u"The problem's help page p.htm could not be found."_s, MsgIcon::Information,
                [&above](QMessageBox* box) { above << box->windowFlags().testFlag(Qt::WindowStaysOnTopHint); });
        }
        QCOMPARE(above, QList<bool>({ true, false }));
    }

    // A box's lines break at a blank, never inside a short slashed word such
    // as "mm/dd/yy" (a large scaling makes its lines short); a long one, a
    // file's path, may still break at its slashes.
    void aShortSlashedWordIsNotBrokenInABox()
    {
        QWidget owner;
        owner.show();
        QtMessageService boxes(&owner);
        QStringList shown;
        const QStringList texts { u"The date must be valid and must be in the format mm/dd/yy"_s,
            u"Disk error reading /home/teacher/class/sam2.qz4"_s };
        for (const QString& text : texts)
            showAndAnswer(boxes, owner, text, MsgIcon::Warning, [&shown](QMessageBox* box) { shown << box->text(); });
        const QChar joiner(0x2060);
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[0].endsWith(u"format mm/"_s + joiner + u"dd/"_s + joiner + u"yy"_s));
        QCOMPARE(shown[1], texts[1]);
        QCOMPARE(QString(shown[0]).remove(joiner), texts[0]);
    }

    // A message's detail (fifteen folders, say, more than its text area
    // shows) is read by keys: Tab reaches it once Show Details... has opened
    // it, Down and PageDown scroll it, Ctrl+End shows its last line, Tab
    // goes on to the buttons, and Enter still answers the box.
    void aMessagesDetailIsReadByKeys()
    {
        QWidget owner;
        owner.show();
        QtMessageService boxes(&owner);
        QStringList folders;
        for (int i = 1; i <= 15; ++i)
            folders << u"/home/teacher/class/s%1"_s.arg(i, 2, 10, QLatin1Char('0'));
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        // Tab until the focus is on a control that `is` tells, at most as
        // often as the box has controls.
        const auto tabTo = [&press](QMessageBox* box, const std::function<bool(QWidget*)>& is) {
            for (int i = 0; i <= box->findChildren<QWidget*>().size() && !is(QApplication::focusWidget()); ++i)
                press(Qt::Key_Tab);
            return is(QApplication::focusWidget());
        };
        QTextEdit* detail = nullptr;
        QStringList seen;
        bool answeredByEnter = false;
        auto* timer = new QTimer(&owner);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow())
                return;
            timer->stop();
            const auto isShowDetails = [](QWidget* w) {
                auto* button = qobject_cast<QPushButton*>(w);
                return button && button->text().startsWith(u"Show Details"_s);
            };
            if (tabTo(box, isShowDetails)) {
                press(Qt::Key_Space);
                if (tabTo(box, [](QWidget* w) { return qobject_cast<QTextEdit*>(w) != nullptr; }))
                    detail = qobject_cast<QTextEdit*>(QApplication::focusWidget());
            }
            if (detail) {
                QScrollBar* bar = detail->verticalScrollBar();
                const auto lastLineShown = [detail] {
                    const QPoint bottom(2, detail->viewport()->height() - 2);
                    return detail->cursorForPosition(bottom).block().text();
                };
                seen << lastLineShown();
                press(Qt::Key_Down);
                for (int i = 0; i < 15 && bar->value() == 0; ++i)
                    press(Qt::Key_Down);
                seen << (bar->value() > 0 ? u"Down scrolls"_s : u"Down stays"_s);
                press(Qt::Key_Home, Qt::ControlModifier);
                press(Qt::Key_PageDown);
                seen << (bar->value() > 0 ? u"PageDown scrolls"_s : u"PageDown stays"_s);
                press(Qt::Key_End, Qt::ControlModifier);
                seen << lastLineShown();
                // Tab goes on to the buttons, and Shift+Tab comes back.
                press(Qt::Key_Tab);
                seen << QString::fromLatin1(QApplication::focusWidget()->metaObject()->className());
                press(Qt::Key_Backtab, Qt::ShiftModifier);
                seen << (QApplication::focusWidget() == detail ? u"back in the detail"_s : u"elsewhere"_s);
                press(Qt::Key_Return);
                answeredByEnter = !box->isVisible();
            }
            if (box->isVisible())
                box->button(QMessageBox::Ok)->click();
        });
        timer->start();
        const MsgAnswer answer = boxes.showWithDetail(u"Corvana"_s, u"Some folders could not be opened."_s,
            folders.join(u'\n'), MsgIcon::Warning, MsgButtons::Ok);
        QVERIFY2(detail, "Tab never reached the detail");
        QVERIFY(seen.value(0) != folders.last());
        QCOMPARE(seen.mid(1),
            QStringList({ u"Down scrolls"_s, u"PageDown scrolls"_s, folders.last(), u"QPushButton"_s,
                u"back in the detail"_s }));
        QVERIFY(answeredByEnter);
        QCOMPARE(answer, MsgAnswer::Ok);
    }

    // Opened from the main window, the help window is the main window's
    // dialog, which the window system keeps in front of it (a click in the
    // main window does not bury it), and it can still be resized.
    void theHelpWindowStaysInFrontOfTheMainWindow()
    {
        QTemporaryDir folder;
        const QString path = folder.path();
        write(path + u"/index.htm"_s, "<h1>Contents</h1>");
        QtHelpService help([path] { return path; });
        QMainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        help.showContext(5);
        QWidget* window = help.window();
        QCOMPARE(window->parentWidget(), &main);
        QCOMPARE(window->windowType(), Qt::Dialog);
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(window->windowHandle());
        QCOMPARE(window->windowHandle()->transientParent(), main.windowHandle());
        // Shown again from a dialog and back, it keeps being a dialog of its owner.
        QDialog dialog(&main);
        QTimer::singleShot(0, &dialog, [&] {
            help.showContext(5);
            dialog.reject();
        });
        dialog.exec();
        help.showContext(5);
        QCOMPARE(help.window()->parentWidget(), &main);
        QCOMPARE(help.window()->windowType(), Qt::Dialog);
        QCOMPARE(help.window()->windowHandle()->transientParent(), main.windowHandle());
    }

    void launcherFindsStartsAndWatchesPrograms()
    {
        QtLauncherService launcher;
        QVERIFY(launcher.findProgram(u"surely-no-such-program-here"_s).isEmpty());
        const QString sleep = launcher.findProgram(u"sleep"_s);
        QVERIFY(!sleep.isEmpty());
        QVERIFY(!launcher.isRunning(sleep));
        QVERIFY(launcher.startDetached(sleep, { u"2"_s }));
        QVERIFY(launcher.isRunning(sleep));
        QVERIFY(!launcher.startDetached(u"/surely/not/a/program"_s, {}));
        QVERIFY(!launcher.openDocument(u"/surely/not/a/page.htm"_s));
    }
};

QTEST_MAIN(TestPlatformServices)
#include "test_platform_services.moc"
