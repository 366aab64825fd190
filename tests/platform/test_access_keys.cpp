// The keys every window shares, in a small main window with a work area:
// which control a letter goes to (pages not shown, hidden frames, disabled
// controls, an area put in front), what goes on to the menus, F10 and
// Escape at the menu bar, the menus' keys ahead of a work window's frame,
// and Escape on a list box.
#include "core/Services.h"
#include "platform/AccessKeys.h"
#include "platform/ChildWindow.h"
#include "platform/MenuBarKeys.h"
#include "platform/TabStrip.h"
#include "tests/support/FakeServices.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace corvana;

namespace
{

// A work window: a strip of two pages, a frame that can be put in front, a
// text box, a list box and the window's own Close (its cancel button).
struct WorkWindow : ChildWindow {
    WorkWindow()
    {
        auto* layout = new QVBoxLayout(this);
        tabs = new TabStrip(this);
        tabs->addTab(u"&General"_s);
        tabs->addTab(u"&More"_s);
        layout->addWidget(tabs);

        auto* first = new QVBoxLayout(tabs->page(0));
        text = new QLineEdit(u"Accounts"_s, tabs->page(0));
        first->addWidget(text);
        list = new QComboBox(tabs->page(0));
        list->addItems({ u"One"_s, u"Two"_s });
        first->addWidget(list);
        disabled = new QPushButton(u"&Delete"_s, tabs->page(0));
        disabled->setEnabled(false);
        first->addWidget(disabled);
        hiddenButton = new QPushButton(u"&Print"_s, tabs->page(0));
        first->addWidget(hiddenButton);
        hiddenButton->hide();
        hiddenFrame = new QGroupBox(u"Old"_s, tabs->page(0));
        auto* old = new QVBoxLayout(hiddenFrame);
        archive = new QPushButton(u"&Archive"_s, hiddenFrame);
        old->addWidget(archive);
        first->addWidget(hiddenFrame);
        hiddenFrame->hide();

        auto* second = new QVBoxLayout(tabs->page(1));
        report = new QPushButton(u"&Report"_s, tabs->page(1));
        second->addWidget(report);

        front = new QGroupBox(u"Choose"_s, this);
        auto* inFront = new QVBoxLayout(front);
        frontClose = new QPushButton(u"&Close"_s, front);
        frontGeneral = new QPushButton(u"&Go"_s, front);
        inFront->addWidget(frontClose);
        inFront->addWidget(frontGeneral);
        layout->addWidget(front);
        front->hide();
        giveLettersFirst(front);

        close = new QPushButton(u"&Close"_s, this);
        layout->addWidget(close);
        setCancelButton(close);
        QObject::connect(close, &QPushButton::clicked, this, [this] { ++closes; });
        QObject::connect(frontClose, &QPushButton::clicked, this, [this] { ++frontCloses; });
        QObject::connect(report, &QPushButton::clicked, this, [this] { ++reports; });
        QObject::connect(archive, &QPushButton::clicked, this, [this] { ++reports; });
    }

    TabStrip* tabs;
    QLineEdit* text;
    QComboBox* list;
    QPushButton* disabled;
    QPushButton* hiddenButton;
    QGroupBox* hiddenFrame;
    QPushButton* archive;
    QPushButton* report;
    QGroupBox* front;
    QPushButton* frontClose;
    QPushButton* frontGeneral;
    QPushButton* close;
    int closes = 0;
    int frontCloses = 0;
    int reports = 0;
};

struct Main : QMainWindow {
    Main()
    {
        installKeyRules();
        QMenu* file = menuBar()->addMenu(u"&File"_s);
        fileClose = file->addAction(u"&Close"_s);
        fileClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
        QObject::connect(fileClose, &QAction::triggered, this, [this] { ++fileCloses; });
        QMenu* reports = menuBar()->addMenu(u"&Reports"_s);
        reports->addAction(u"&Trial Balance"_s);
        QMenu* data = menuBar()->addMenu(u"D&ata"_s);
        data->addAction(u"&Maintain Accounts"_s);
        MenuBarKeys::install(menuBar());
        area = new QMdiArea(this);
        setCentralWidget(area);
        resize(700, 500);
    }
    WorkWindow* open()
    {
        auto* window = new WorkWindow;
        frame = area->addSubWindow(window);
        frame->show();
        area->setActiveSubWindow(frame);
        window->text->setFocus();
        QApplication::processEvents();
        return window;
    }

    QMdiArea* area;
    QMdiSubWindow* frame = nullptr;
    QAction* fileClose;
    int fileCloses = 0;
};

bool activate(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

AccessKeyClaim claimOf(QWidget* scope, Qt::Key key)
{
    const QKeyEvent event(QEvent::KeyPress, key, Qt::AltModifier);
    return accessKeyClaim(scope, &event);
}

QString openMenu()
{
    QWidget* popup = QApplication::activePopupWidget();
    auto* menu = qobject_cast<QMenu*>(popup);
    return menu ? menu->title() : QString();
}

// Escape out of the menu and the menu bar.
void closeMenus()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    if (QWidget* focus = QApplication::focusWidget(); qobject_cast<QMenuBar*>(focus))
        QTest::keyClick(focus, Qt::Key_Escape);
    QApplication::processEvents();
}

} // namespace

class TestAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    // A control on a page not shown or in a hidden frame claims no letter:
    // the letter goes on to the menus. A disabled or hidden control of what
    // the window shows keeps its letter, which does nothing but beep; so does
    // a letter that nothing claims, whatever has the focus: it is no typing.
    void lettersOfWhatIsNotShownGoToTheMenus()
    {
        fakes::CountingBeep beep;
        Services services = installedServices();
        services.beeper = &beep;
        const Services previous = installServices(services);
        const auto restore = qScopeGuard([&previous] { installServices(previous); });
        Main main;
        QVERIFY(activate(&main));
        WorkWindow* w = main.open();

        QVERIFY(!claimOf(w, Qt::Key_R).control);
        QVERIFY(!claimOf(w, Qt::Key_A).control);
        for (const auto& [key, menu] :
            { std::pair { Qt::Key_R, u"&Reports"_s }, std::pair { Qt::Key_A, u"D&ata"_s } }) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
            QTRY_COMPARE(openMenu(), menu);
            closeMenus();
            // Offscreen, a closed menu does not give the window back its activation.
            QVERIFY(activate(&main));
            w->text->setFocus();
        }
        QCOMPARE(w->reports, 0);
        QCOMPARE(beep.count, 0);

        w->text->selectAll();
        for (QPushButton* kept : { w->disabled, w->hiddenButton }) {
            const AccessKeyClaim claim = claimOf(w, Qt::Key(QKeySequence::mnemonic(kept->text())[0].key()));
            QCOMPARE(claim.control, kept);
            QVERIFY(!claim.usable);
            QTest::keyClick(
                QApplication::focusWidget(), Qt::Key(QKeySequence::mnemonic(kept->text())[0].key()), Qt::AltModifier);
            QApplication::processEvents();
            QVERIFY(!QApplication::activePopupWidget());
            QVERIFY(!main.menuBar()->activeAction());
        }
        QCOMPARE(beep.count, 2);
        for (const Qt::KeyboardModifiers alt :
            { Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier }) {
            QVERIFY(!claimOf(w, Qt::Key_N).control);
            QTest::keyClick(w->text, Qt::Key_N, alt);
            QApplication::processEvents();
            QVERIFY(!QApplication::activePopupWidget());
        }
        QCOMPARE(w->text->text(), u"Accounts"_s);
        QCOMPARE(beep.count, 4);
        // Ctrl+Alt, the AltGr of some keyboards, types.
        QTest::sendKeyEvent(QTest::Click, w->text, Qt::Key_Q, u"@"_s, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(w->text->text(), u"@"_s);
        QCOMPARE(beep.count, 4);

        // Shown, the page's letter is its own again.
        w->tabs->setActiveTab(1);
        QApplication::processEvents();
        QCOMPARE(claimOf(w, Qt::Key_R).control, w->report);
        QCOMPARE(claimOf(w, Qt::Key_D).control, nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QCOMPARE(w->reports, 1);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // While the area put in front shows, its letters go ahead of the
    // window's (its Close, not the window's) and of a tab's; Escape is still
    // the window's cancel button. Hidden, it claims nothing.
    void anAreaInFrontHasItsLettersFirst()
    {
        Main main;
        QVERIFY(activate(&main));
        WorkWindow* w = main.open();
        QCOMPARE(claimOf(w, Qt::Key_C).control, w->close);
        QCOMPARE(claimOf(w, Qt::Key_G).strip, w->tabs);

        w->front->show();
        QApplication::processEvents();
        QCOMPARE(claimOf(w, Qt::Key_C).control, w->frontClose);
        QCOMPARE(claimOf(w, Qt::Key_G).control, w->frontGeneral);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(w->frontCloses, 1);
        QCOMPARE(w->closes, 0);
        // A disabled control in front still holds its letter.
        w->frontClose->setEnabled(false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(w->frontCloses, 1);
        QCOMPARE(w->closes, 0);
        w->text->setFocus();
        QTest::keyClick(w->text, Qt::Key_Escape);
        QCOMPARE(w->closes, 1);

        w->front->hide();
        QApplication::processEvents();
        QCOMPARE(claimOf(w, Qt::Key_C).control, w->close);
    }

    // Ctrl+W is File > Close with a work window open, as with none: the
    // frame keeps only the close keys that no menu holds.
    void theMenusKeysAheadOfTheFrame()
    {
        QTest::failOnWarning(QRegularExpression(u"Ambiguous shortcut"_s));
        Main main;
        QVERIFY(activate(&main));
        main.open();
        for (const QAction* action : main.frame->actions())
            QVERIFY(!action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)));
        bool ctrlF4 = false;
        for (const QAction* action : main.frame->actions())
            ctrlF4 = ctrlF4 || action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4));
        QVERIFY(ctrlF4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(main.fileCloses, 1);
        QVERIFY(main.frame->isVisible());
    }

    // F10 gives the menu bar the keys as Alt alone does, from a work window
    // and with none; Down then opens the menu, not the window's next row;
    // Escape gives the keys back with the text and its selection as they
    // were. Under a modal dialog F10 does nothing.
    void f10GivesTheMenuBarTheKeys()
    {
        Main main;
        QVERIFY(activate(&main));
        WorkWindow* w = main.open();
        w->text->setSelection(2, 4);
        QCOMPARE(QApplication::focusWidget(), w->text);

        QTest::keyClick(w->text, Qt::Key_F10);
        QTRY_VERIFY(main.menuBar()->hasFocus());
        QCOMPARE(main.menuBar()->activeAction()->text(), u"&File"_s);
        QTest::keyClick(main.menuBar(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), w->text);
        QCOMPARE(w->text->text(), u"Accounts"_s);
        QCOMPARE(w->text->selectedText(), u"coun"_s);

        QTest::keyClick(w->text, Qt::Key_F10);
        QTRY_VERIFY(main.menuBar()->hasFocus());
        QTest::keyClick(main.menuBar(), Qt::Key_Down);
        QTRY_COMPARE(openMenu(), u"&File"_s);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), w->text);
        QCOMPARE(w->text->selectedText(), u"coun"_s);

        // With no work window open.
        main.frame->close();
        delete main.frame;
        QVERIFY(activate(&main));
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &main;
        QTest::keyClick(at, Qt::Key_F10);
        QTRY_VERIFY(main.menuBar()->hasFocus());
        QVERIFY(main.menuBar()->activeAction());
        QTest::keyClick(main.menuBar(), Qt::Key_Escape);
        QTRY_VERIFY(!main.menuBar()->hasFocus());

        QDialog dialog(&main);
        auto* box = new QLineEdit(&dialog);
        dialog.setModal(true);
        QVERIFY(activate(&dialog));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F10);
        QApplication::processEvents();
        QVERIFY(!main.menuBar()->hasFocus());
        QVERIFY(!main.menuBar()->activeAction());
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // Escape in a closed list box is the window's cancel button, not a
    // letter the list searches its items for.
    void escapeInAListBoxIsTheWindows()
    {
        Main main;
        QVERIFY(activate(&main));
        WorkWindow* w = main.open();
        w->list->setFocus();
        QCOMPARE(QApplication::focusWidget(), w->list);
        QTest::keyClick(w->list, Qt::Key_Escape);
        QCOMPARE(w->closes, 1);
        QCOMPARE(w->list->currentIndex(), 0);
        // Its letters still search.
        QTest::keyClick(w->list, Qt::Key_T);
        QCOMPARE(w->list->currentIndex(), 1);
    }
};

QTEST_MAIN(TestAccessKeys)
#include "test_access_keys.moc"
