// Every registered window of corvana walked by keys over the sample company:
// its access keys ahead of the main menu's, one letter per control, every
// control in the Tab round; the option groups' Tab and arrows; Ctrl+Tab out
// of the journal's and account maintenance's grids; Enter on each button
// that has the keys; the help window. The
// windows of their own that the work windows run over themselves (the pick
// lists, the summary, the check form, the statements, the ratio dialog) are
// walked while they run modally, and the report window in each of its states.
#include "core/Names.h"
#include "data/ReportTable.h"
#include "journal/CoaList.h"
#include "journal/frmPOlist.h"
#include "journal/frmTrans.h"
#include "maintenance/MaintenancePage.h"
#include "maintenance/frmAcctMaint.h"
#include "platform/AccessKeyLabel.h"
#include "platform/AccessKeys.h"
#include "platform/ChildWindow.h"
#include "platform/QtHelp.h"
#include "platform/ReportGrid.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "reports/frmPrint.h"
#include "reports/lists/RecordLists.h"
#include "shell/MainForm.h"
#include "shell/WindowRegistry.h"
#include "tests/support/KeyWalk.h"
#include "tests/support/MainWindowHarness.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowSweep.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

// Hides its window once it shows.
class HideOnShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, watched, [watched] { static_cast<QWidget*>(watched)->hide(); });
        return false;
    }
};

} // namespace

class TestWindowKeys : public QObject, MainWindowHarness
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;

    KeyWalkOptions walkOptions()
    {
        KeyWalkOptions options;
        // The calendar buttons are used with the mouse (F4 opens the calendar);
        // in the planners Tab goes round the page shown, the tabs have their letters.
        options.leftOutOfTab = [](const QWidget* w) {
            if (w->objectName() == u"cmdCalendar"_s)
                return true;
            const QWidget* strip = w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr;
            return qobject_cast<const QTabBar*>(w) && strip && strip->parentWidget()
                && strip->parentWidget()->objectName() == windows::frmTools;
        };
        // The planners press Report on its key where the focus stands, so the
        // figure being keyed keeps it.
        options.pressedWhereTheFocusStands = [](const QWidget* w) {
            namespace ui = controls::frmTools;
            const QString name = w->objectName();
            return name == ui::cmdColReport || name == ui::cmdSavReport || name == ui::cmdLoanReport
                || name == ui::cmdRetReport || name == ui::cmdNoteOk;
        };
        options.menuOpen = [this] { return m_form->menuBar()->activeAction() != nullptr; };
        return options;
    }

    QWidget* open(const QString& name)
    {
        QWidget* window = m_form->registry().show(name);
        QApplication::processEvents();
        if (window && !window->isVisible())
            return nullptr;
        return window;
    }

    // The journal opened with the text keyed into its grid's active cell;
    // the grid, or null when it is not there.
    SpreadGrid* keyIntoJournal(const QString& text)
    {
        auto* journal = qobject_cast<frmTrans*>(open(windows::frmTrans));
        SpreadGrid* grid = journal ? journal->findChild<SpreadGrid*>() : nullptr;
        if (!grid)
            return nullptr;
        grid->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), text);
        return grid;
    }

    // Every registered work window walked by keys. The windows of their own
    // are walked as they run (everyModalWindowByKeys), the splash window
    // going at the first key as it should.
    WindowSweep keySweep()
    {
        WindowSweep sweep;
        sweep.notShownAlone
            = { { windows::frmPrint, u"the report window opens for a report asked for, not by itself"_s } };
        sweep.passBy = [](const WindowSpec& spec) { return spec.kind == WindowKind::TopLevel; };
        sweep.beforeOpening = [this] {
            m_form->activateWindow();
            QApplication::processEvents();
        };
        sweep.check
            = [this](const QString& name, QWidget* window) { return walkWindowByKeys(window, name, walkOptions()); };
        return sweep;
    }

    // Runs `run`, which shows the named window of its own modally as its
    // command does, and walks that window while it runs; then closes it.
    QStringList walkWhileModal(const QString& name, const std::function<void()>& run)
    {
        QStringList faults;
        bool walked = false;
        QTimer timer;
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != name)
                return;
            timer.stop();
            // Offscreen, a modal window is not made the active window by itself.
            QApplication::setActiveWindow(dialog);
            if (!QTest::qWaitForWindowActive(dialog))
                faults << name + u": never active"_s;
            faults << walkWindowByKeys(dialog, name, walkOptions());
            walked = true;
            dialog->reject();
        });
        timer.start();
        run();
        timer.stop();
        if (!walked)
            faults << name + u": not shown modally"_s;
        return faults;
    }

    // The report window as it stands and with its copy frame open.
    QStringList walkReportWindow(frmPrint* window, const QString& state)
    {
        QStringList faults;
        const QString name = u"frmPrint ("_s + state + u')';
        faults << walkWindowByKeys(window, name, walkOptions());
        window->ui().cmdCopy->click();
        QApplication::processEvents();
        if (!window->ui().cpyFrame->isVisible())
            return faults << name + u": Copy shows no copy frame"_s;
        faults << walkWindowByKeys(window, name + u", copying"_s, walkOptions());
        window->ui().cmdCpyCancel->click();
        QApplication::processEvents();
        return faults;
    }

    // Enter on each button of the window that takes the keys (each page in
    // turn; the buttons' own commands detached, so nothing runs): it presses
    // that button, never the window's default button. Check boxes and
    // option buttons are values, left to their own rule.
    static QStringList enterOnEveryButton(const QString& name, QWidget* window, QStringList& pressed)
    {
        QStringList faults;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (b->isCheckable())
                continue;
            QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            QObject::disconnect(b, &QAbstractButton::pressed, nullptr, nullptr);
            QObject::disconnect(b, &QAbstractButton::released, nullptr, nullptr);
        }
        std::vector<std::pair<TabStrip*, int>> pages;
        for (TabStrip* strip : window->findChildren<TabStrip*>()) {
            for (int tab = 0; tab < strip->count(); ++tab) {
                if (strip->tabState(tab) == TabStrip::TabState::Normal)
                    pages.emplace_back(strip, tab);
            }
        }
        if (pages.empty())
            pages.emplace_back(nullptr, -1);
        QPointer<QWidget> guard(window);
        for (const auto& [strip, tab] : pages) {
            if (strip) {
                strip->setActiveTab(tab);
                QApplication::processEvents();
                if (!guard || strip->activeTab() != tab)
                    continue;
            }
            const QString page = strip ? name + u" ("_s + strip->tabCaption(tab) + u')' : name;
            for (QWidget* stop : expectedTabStops(window)) {
                auto* button = qobject_cast<QAbstractButton*>(stop);
                if (!button || button->isCheckable() || !button->isEnabled())
                    continue;
                const QString said = page + u": Enter on "_s + button->objectName();
                QAbstractButton* byDefault = nullptr;
                if (auto* child = dynamic_cast<ChildWindow*>(window))
                    byDefault = child->defaultButton();
                else if (auto* dialog = dynamic_cast<DialogWindow*>(window))
                    byDefault = dialog->defaultButton();
                QSignalSpy clicks(button, &QAbstractButton::clicked);
                std::unique_ptr<QSignalSpy> defaultClicks;
                if (byDefault && byDefault != button)
                    defaultClicks = std::make_unique<QSignalSpy>(byDefault, &QAbstractButton::clicked);
                button->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                if (!button->hasFocus()) {
                    faults << said + u" (takes no focus)"_s;
                    continue;
                }
                QTest::keyClick(button, Qt::Key_Return);
                QApplication::processEvents();
                if (!guard)
                    return faults << said + u" closed the window"_s;
                if (clicks.count() != 1)
                    faults << said + u" pressed it %1 times"_s.arg(clicks.count());
                if (defaultClicks && defaultClicks->count() != 0)
                    faults << said + u" pressed the default button "_s + byDefault->objectName();
                pressed << name + u'/' + button->objectName();
            }
        }
        return faults;
    }

private slots:
    void init()
    {
        installFakes();
        m_state = makeAppState();
        m_folder = std::make_unique<QTemporaryDir>();
        makeMainForm();
        m_form->startUp(QStringLiteral(CORVANA_SAMPLE_FILE), m_folder->path());
        QVERIFY(showMainForm(QSize(1280, 980)));
        QVERIFY(dismissSplash());
    }
    void cleanup()
    {
        closeMainForm();
        m_folder.reset();
    }

    // Each registered window in turn: what a user by keys alone meets.
    void everyWindowByKeys()
    {
        QStringList faults = sweepRegisteredWindows(m_form->registry(), keySweep());
        for (const QString& fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(u"%1 faults"_s.arg(faults.size())));
    }

    // Every registered work window, page by page: Enter on a push or
    // picture button that has the keys presses that button, not the
    // window's default. The main window's tool bar takes no keys.
    void enterPressesTheButtonThatHasTheKeysInEveryWindow()
    {
        WindowSweep sweep = keySweep();
        QStringList pressed;
        sweep.check
            = [&pressed](const QString& name, QWidget* window) { return enterOnEveryButton(name, window, pressed); };
        const QStringList faults = sweepRegisteredWindows(m_form->registry(), sweep);
        for (const QString& fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(u"%1 faults"_s.arg(faults.size())));
        // Picture buttons among them: the document pages' List and calendar,
        // the payroll page's calendar, the note's calendar.
        for (const QString& picture : { u"frmOTrans/cmdPOList"_s, u"frmOTrans/cmdPIPIlst"_s, u"frmOTrans/cmdInvLst"_s,
                 u"frmOTrans/cmdCalPO"_s, u"frmOTrans/cmdCalPI"_s, u"frmOTrans/cmdCalendar"_s, u"frmOTrans/cmdPayCal"_s,
                 u"frmTools/cmdCalendar"_s })
            QVERIFY2(pressed.contains(picture), qPrintable(picture));
        const QList<QToolButton*> tools = m_form->findChild<QToolBar*>()->findChildren<QToolButton*>();
        QVERIFY(!tools.isEmpty());
        for (QToolButton* tool : tools)
            QVERIFY2(tool->focusPolicy() == Qt::NoFocus, qPrintable(tool->objectName()));
    }

    // The sweep fails by name on a window that does not open, on one that
    // does not show, on one named as showing nothing alone that shows, and
    // on a name of that list no window has.
    void aSweepNamesTheWindowsItMissed()
    {
        WindowRegistry& registry = m_form->registry();
        registry.registerWindow(windows::frmRepBut, [](QWidget*) -> QWidget* { return nullptr; });
        registry.registerWindow(windows::frmSched, [](QWidget*) {
            auto* window = new QWidget;
            // Gone as soon as it shows, as a window that closes itself on opening.
            window->installEventFilter(new HideOnShow(window));
            return window;
        });
        registry.registerWindow(windows::frmPrint, [](QWidget*) { return new QWidget; });
        WindowSweep sweep = keySweep();
        sweep.notShownAlone.insert(u"frmGone"_s, u"no such window"_s);
        QStringList checked;
        sweep.check = [&checked](const QString& name, QWidget*) {
            checked << name;
            return QStringList();
        };
        const QStringList faults = sweepRegisteredWindows(registry, sweep);
        QCOMPARE(faults,
            QStringList({ u"frmGone: named as showing nothing alone, but not among the windows swept"_s,
                u"frmPrint: shows, though named as showing nothing alone (the report window opens for a report "
                u"asked for, not by itself)"_s,
                u"frmRepBut: does not open"_s, u"frmSched: does not show"_s }));
        QVERIFY(checked.contains(windows::frmTrans));
        QVERIFY(checked.contains(windows::frmPrint));
        QVERIFY(!checked.contains(windows::frmSched));
    }

    // The windows the work windows run over themselves, opened as their
    // commands open them: the account pick list (F4 in an account cell), the
    // document pick lists, and every other window of its own but the splash.
    void everyModalWindowByKeys()
    {
        QStringList faults;
        faults << walkWhileModal(windows::CoaList, [this] { PickAccount(*m_form); });
        for (int kind : { DocSalesInvoice, DocPurchaseOrder, DocPurchaseInvoice })
            faults << walkWhileModal(windows::frmPOlist, [this, kind] { PickDocument(*m_form, kind); });
        QStringList walked { windows::CoaList, windows::frmPOlist };
        for (const WindowSpec* spec : m_form->registry().specs()) {
            if (spec->kind != WindowKind::TopLevel || spec->name == windows::frmAbout || walked.contains(spec->name))
                continue;
            QWidget* window = m_form->registry().load(spec->name);
            QVERIFY2(window, qPrintable(spec->name));
            if (auto* dialog = qobject_cast<QDialog*>(window)) {
                faults << walkWhileModal(spec->name, [dialog] { dialog->exec(); });
            } else {
                window = open(spec->name);
                QVERIFY2(window, qPrintable(spec->name));
                QApplication::setActiveWindow(window);
                QVERIFY(QTest::qWaitForWindowActive(window));
                faults << walkWindowByKeys(window, spec->name, walkOptions());
            }
            m_form->registry().close(spec->name);
            QApplication::processEvents();
            walked << spec->name;
        }
        for (const QString& fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(walked.size() >= 9, qPrintable(walked.join(u", "_s)));
        QVERIFY2(faults.isEmpty(), qPrintable(u"%1 faults"_s.arg(faults.size())));
    }

    // The report window with a list, with a statement on a drillable amount
    // (Show Detail) and with the ledger it drills down to (Return).
    void reportWindowByKeys()
    {
        QStringList faults;
        m_form->requestReport(ReportChartOfAccounts);
        QApplication::processEvents();
        auto* window = qobject_cast<frmPrint*>(m_form->registry().find(windows::frmPrint));
        QVERIFY(window && window->isVisible());
        faults << walkReportWindow(window, u"a list"_s);
        QVERIFY(m_form->registry().close(windows::frmPrint));
        QApplication::processEvents();
        m_form->requestReport(41, 4);
        QApplication::processEvents();
        window = qobject_cast<frmPrint*>(m_form->registry().find(windows::frmPrint));
        QVERIFY(window && window->isVisible());
        const frmPrint::Controls& ui = window->ui();
        QVERIFY(window->report().rowCount() > 0);
        for (int row = 0; row < window->report().rowCount() && !ui.cmdDetail->isVisible(); ++row) {
            if (window->report().rowTag(row) < DrillTagBase)
                continue;
            for (int column = 0; column < ReportGridColumns && !ui.cmdDetail->isVisible(); ++column)
                ui.vsFlex->setCurrentCell(row, column);
        }
        QVERIFY(ui.cmdDetail->isVisible());
        faults << walkReportWindow(window, u"a statement"_s);
        ui.cmdDetail->click();
        QApplication::processEvents();
        QVERIFY(ui.cmdReturn->isVisible());
        faults << walkReportWindow(window, u"drilled down"_s);
        for (const QString& fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(u"%1 faults"_s.arg(faults.size())));
    }

    // The journal's letters at normal size and maximised: Alt+P chooses the
    // Cash Payments tab, Alt+I Cash Receipts, Alt+O presses Post; no menu opens.
    void journalLettersAtEverySize()
    {
        auto* journal = qobject_cast<frmTrans*>(open(windows::frmTrans));
        QVERIFY(journal);
        QMdiSubWindow* frame = m_form->registry().frameOf(windows::frmTrans);
        for (bool maximised : { false, true }) {
            if (maximised)
                frame->showMaximized();
            QApplication::processEvents();
            TabStrip* strip = journal->findChild<TabStrip*>();
            QVERIFY(strip);
            for (const auto& [key, caption] : { std::pair { Qt::Key_P, u"Cash Payments"_s },
                     std::pair { Qt::Key_I, u"Cash Receipts"_s }, std::pair { Qt::Key_G, u"General Journal"_s } }) {
                QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
                QApplication::processEvents();
                QVERIFY(!QApplication::activePopupWidget());
                QVERIFY(!m_form->menuBar()->activeAction());
                QCOMPARE(accessKeyShownTextOf(strip->tabCaption(strip->activeTab())), caption);
            }
            QWidget* post = nullptr;
            for (QPushButton* b : journal->findChildren<QPushButton*>()) {
                if (b->isVisible() && QKeySequence::mnemonic(b->text()) == QKeySequence(Qt::ALT | Qt::Key_O))
                    post = b;
            }
            QVERIFY(post);
            QCOMPARE(
                accessKeyClaim(journal, std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_O, Qt::AltModifier).get())
                    .control,
                post);
        }
    }

    // A menu's Ctrl key does the menu's work while a cell is being keyed
    // (Ctrl+A opens Account Maintenance); where no menu offers the key, a
    // text box keeps it (Ctrl+A selects its text).
    void menuKeysWhileKeying()
    {
        QVERIFY(keyIntoJournal(u"11"_s));
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QVERIFY(!m_form->registry().find(windows::frmAcctMaint));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QApplication::processEvents();
        QWidget* accounts = m_form->registry().find(windows::frmAcctMaint);
        QVERIFY(accounts && accounts->isVisible());

        QLineEdit own;
        own.setText(u"abc"_s);
        own.show();
        QApplication::setActiveWindow(&own);
        QVERIFY(QTest::qWaitForWindowActive(&own));
        own.setFocus();
        QTest::keyClick(&own, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(own.selectedText(), u"abc"_s);
    }

    // Ctrl+W is File > Close with the journal open, as with no window.
    void ctrlWClosesTheFileOverTheJournal()
    {
        QTest::failOnWarning(QRegularExpression(u"Ambiguous shortcut"_s));
        QVERIFY(open(windows::frmTrans));
        QVERIFY(!m_state->run.DataFilePath.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!m_form->registry().find(windows::frmTrans));
        QVERIFY(m_state->run.DataFilePath.isEmpty());
    }

    // F10 gives the menu bar the keys from the journal and with no window:
    // Down opens the File menu and leaves the journal's row; Escape gives
    // the keys back to the cell with its text and selection as they were.
    void f10ReachesTheMenus()
    {
        SpreadGrid* grid = keyIntoJournal(u"123"_s);
        QVERIFY(grid);
        auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(cell);
        cell->setSelection(1, 2);
        const int row = grid->activeRow();
        QTest::keyClick(cell, Qt::Key_F10);
        QTRY_VERIFY(m_form->menuBar()->hasFocus());
        QTest::keyClick(m_form->menuBar(), Qt::Key_Down);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(grid->activeRow(), row);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), cell);
        QCOMPARE(cell->text(), u"123"_s);
        QCOMPARE(cell->selectedText(), u"23"_s);
        QCOMPARE(grid->activeRow(), row);

        QVERIFY(m_form->registry().close(windows::frmTrans));
        QVERIFY(dismissSplash());
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : m_form.get();
        QTest::keyClick(at, Qt::Key_F10);
        QTRY_VERIFY(m_form->menuBar()->hasFocus());
        QVERIFY(m_form->menuBar()->activeAction());
        QTest::keyClick(m_form->menuBar(), Qt::Key_Escape);
        QTRY_VERIFY(!m_form->menuBar()->hasFocus());
    }

    // In Other Activities the letters of buttons on pages not shown (the
    // reconciliation's Report, the purchase invoice's Chart of Accounts) go
    // on to the Reports and Data menus.
    void lettersOfPagesNotShownReachTheMenus()
    {
        QWidget* other = open(windows::frmOTrans);
        QVERIFY(other);
        TabStrip* strip = other->findChild<TabStrip*>();
        QVERIFY(strip);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
        QTRY_COMPARE(strip->activeTab(), 1);
        for (const auto& [key, menu] :
            { std::pair { Qt::Key_R, u"&Reports"_s }, std::pair { Qt::Key_A, u"D&ata"_s } }) {
            const QKeyEvent event(QEvent::KeyPress, key, Qt::AltModifier);
            QVERIFY(!accessKeyClaim(other, &event).control);
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QTRY_VERIFY(popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            QCOMPARE(popup->title(), menu);
            popup->close();
            QApplication::processEvents();
            QVERIFY(dismissSplash());
            m_form->registry().show(windows::frmOTrans);
            QApplication::processEvents();
        }
    }

    // An Alt letter that no control of the window claims and no menu title
    // holds types nothing, wherever the keys are (Required Accts.' account
    // cell, the invoice number box, a journal cell): a beep, the text as it
    // was. Ctrl+Alt (the AltGr of some keyboards) still types, and a menu
    // title's letter still opens its menu.
    void altLettersNoControlClaims_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("letter"); // one the window's captions do not underline
        QTest::newRow("required accounts") << u"required accounts"_s << int(Qt::Key_N);
        QTest::newRow("sales invoice") << u"sales invoice"_s << int(Qt::Key_N);
        QTest::newRow("journal") << u"journal"_s << int(Qt::Key_J);
    }
    void altLettersNoControlClaims()
    {
        QFETCH(QString, window);
        QFETCH(int, letter);
        QWidget* w = nullptr;
        if (window == u"required accounts"_s) {
            w = open(windows::frmSysSetup);
            QVERIFY(w);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier); // Re&quired Accts.
            auto* grid = w->findChild<SpreadGrid*>(controls::frmSysSetup::grdReqAcct);
            QTRY_VERIFY(grid && grid->isVisible() && grid->isAncestorOf(QApplication::focusWidget()));
        } else if (window == u"sales invoice"_s) {
            w = open(windows::frmOTrans);
            QVERIFY(w);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier); // Sales In&voice
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString(controls::frmOTrans::txtInvNo));
        } else {
            w = open(windows::frmTrans);
            SpreadGrid* grid = w ? w->findChild<SpreadGrid*>() : nullptr;
            QVERIFY(grid);
            grid->setActiveCell(3, m_state->run.FindGridRows + 1); // the new entry's account
            grid->setFocus();
            grid->setEditMode(true);
            QApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), u"11"_s);
        }
        auto* typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(typing);
        const QString before = typing->text();
        const QKeyEvent alt(QEvent::KeyPress, letter, Qt::AltModifier);
        QVERIFY(!accessKeyClaim(w, &alt).control);
        m_services->beep.count = 0;

        QTest::keyClick(typing, Qt::Key(letter), Qt::AltModifier);
        QApplication::processEvents();
        QCOMPARE(typing->text(), before);
        QCOMPARE(m_services->beep.count, 1);
        QCOMPARE(QApplication::focusWidget(), typing);
        QVERIFY(!QApplication::activePopupWidget());

        typing->selectAll();
        QTest::sendKeyEvent(QTest::Click, typing, Qt::Key_Q, u"@"_s, Qt::ControlModifier | Qt::AltModifier);
        QApplication::processEvents();
        QCOMPARE(typing->text(), u"@"_s);
        QCOMPARE(m_services->beep.count, 1);

        QTest::keyClick(typing, Qt::Key_F, Qt::AltModifier);
        QMenu* menu = nullptr;
        QTRY_VERIFY(menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QCOMPARE(menu->title(), u"&File"_s);
        QCOMPARE(typing->text(), u"@"_s);
        QCOMPARE(m_services->beep.count, 1);
        menu->close();
        QApplication::processEvents();
    }

    // A minimised window shows no control: the letters of its controls go
    // on to the menus (its Employees tab's E opens the Edit menu), and one
    // that no menu holds (its Close's C) beeps, the window left as it was.
    void lettersOfAMinimisedWindowGoToTheMenus()
    {
        QWidget* w = open(windows::frmAcctMaint);
        QVERIFY(w);
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QVERIFY(frame);
        frame->showMinimized();
        QApplication::processEvents();
        const auto keys = [this] { return QApplication::focusWidget() ? QApplication::focusWidget() : m_form.get(); };

        QTest::keyClick(keys(), Qt::Key_E, Qt::AltModifier);
        QMenu* menu = nullptr;
        QTRY_VERIFY(menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QCOMPARE(menu->title(), u"&Edit"_s);
        menu->close();
        QApplication::processEvents();

        m_services->beep.count = 0;
        QTest::keyClick(keys(), Qt::Key_C, Qt::AltModifier);
        QApplication::processEvents();
        QCOMPARE(m_services->beep.count, 1);
        QVERIFY(m_form->registry().isLoaded(windows::frmAcctMaint));
        QVERIFY(frame->isMinimized());
    }

    // Ctrl+Tab and Ctrl+Shift+Tab leave the journal's and account
    // maintenance's grids for the next and previous control; Tab stays in them.
    void ctrlTabLeavesTheGrids()
    {
        for (const QString& name : { QString(windows::frmTrans), QString(windows::frmAcctMaint) }) {
            QWidget* window = open(name);
            QVERIFY2(window, qPrintable(name));
            SpreadGrid* grid = nullptr;
            for (SpreadGrid* g : window->findChildren<SpreadGrid*>()) {
                if (g->isVisibleTo(window) && g->isEnabled())
                    grid = g;
            }
            QVERIFY2(grid, qPrintable(name));
            const QList<QWidget*> stops = expectedTabStops(window);
            const qsizetype at = stops.indexOf(grid);
            QVERIFY(at >= 0);
            grid->setFocus();
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(tabStopOf(QApplication::focusWidget(), window), grid);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            QApplication::processEvents();
            QCOMPARE(tabStopOf(QApplication::focusWidget(), window), stops[(at + 1) % stops.size()]);
            grid->setFocus();
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QApplication::processEvents();
            QCOMPARE(tabStopOf(QApplication::focusWidget(), window), stops[(at + stops.size() - 1) % stops.size()]);
            QVERIFY(m_form->registry().close(name));
        }
    }

    // The help window closes with Escape and stands in front of the main
    // window (it is the main window's own window); Close All Windows leaves it.
    void helpWindowEscapeAndFront()
    {
        QtHelpService help([] { return QStringLiteral(CORVANA_SAMPLE_FILE).section(u'/', 0, -3) + u"/help"_s; });
        help.showContext(1);
        QApplication::processEvents();
        QWidget* window = help.window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->parentWidget(), m_form.get());
        QVERIFY(window->isWindow());
        m_form->activateWindow();
        QApplication::processEvents();
        QVERIFY(window->isVisible());
        window->activateWindow();
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!window->isVisible());
    }

    // Tab into an exclusive group stops on its ticked option, Tab again
    // leaves the group, and the arrows tick the option they reach; a group
    // frame's key and its label's go to the ticked option.
    void optionGroupRules()
    {
        auto* window = new QWidget;
        window->setWindowTitle(u"options"_s);
        auto* before = new QLineEdit(window);
        auto* group = new QGroupBox(u"&Type"_s, window);
        auto* a = new QRadioButton(u"&Alpha"_s, group);
        auto* b = new QRadioButton(u"&Beta"_s, group);
        auto* c = new QRadioButton(u"&Gamma"_s, group);
        auto* groupLayout = new QVBoxLayout(group);
        for (QRadioButton* r : { a, b, c })
            groupLayout->addWidget(r);
        auto* after = new QLineEdit(window);
        auto* label = new QLabel(u"&Second"_s, window);
        auto* second = new QWidget(window);
        auto* secondLayout = new QVBoxLayout(second);
        auto* x = new QRadioButton(u"&X"_s, second);
        auto* y = new QRadioButton(u"&Y"_s, second);
        secondLayout->addWidget(x);
        secondLayout->addWidget(y);
        label->setBuddy(x);
        auto* layout = new QVBoxLayout(window);
        for (QWidget* w : std::initializer_list<QWidget*> { before, group, after, label, second })
            layout->addWidget(w);
        before->setObjectName(u"before"_s);
        after->setObjectName(u"after"_s);
        b->setChecked(true);
        y->setChecked(true);
        installKeyRules();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), before);
        // The arrows tick what they reach, also from an unticked option.
        a->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(a, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), b);
        QVERIFY(b->isChecked());
        QTest::keyClick(b, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), c);
        QVERIFY(c->isChecked());
        // The frame's key and the label's go to the ticked option.
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), c);
        QTest::keyClick(c, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), y);
        delete window;
    }

    // The walk reads the letters from the captions shown, not from the rules
    // the keys are routed by: a label in rich text underlines its letter (the
    // rules read no letter from rich text), an access-key label that names
    // no box underlines one too; each is a letter no rule claims. The
    // button, the plain label and the group frame pass.
    void theWalkReadsTheCaptionsItself()
    {
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(u"captions"_s);
        auto* layout = new QVBoxLayout(window.get());
        auto* amount = new QLabel(u"&Amount"_s);
        auto* amountBox = new QLineEdit;
        amount->setBuddy(amountBox);
        auto* rate = new QLabel(u"<b>&Rate</b>"_s);
        rate->setObjectName(u"lblRate"_s);
        auto* rateBox = new QLineEdit;
        rate->setBuddy(rateBox);
        auto* memo = new AccessKeyLabel(u"&Memo"_s);
        memo->setObjectName(u"lblMemo"_s);
        auto* kind = new QGroupBox(u"&Kind"_s);
        auto* kindLayout = new QVBoxLayout(kind);
        for (const QString& caption : { u"&Debit"_s, u"&Credit"_s })
            kindLayout->addWidget(new QRadioButton(caption));
        for (QWidget* w :
            std::initializer_list<QWidget*> { amount, amountBox, rate, rateBox, memo, kind, new QPushButton(u"&Go"_s) })
            layout->addWidget(w);
        installKeyRules();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const QStringList faults = walkWindowByKeys(window.get(), u"captions"_s);
        QCOMPARE(faults,
            QStringList({ u"captions: Alt+R of lblRate [<b>&Rate</b>] is claimed by no rule"_s,
                u"captions: Alt+M of lblMemo [&Memo] is claimed by no rule"_s }));
    }

private:
    static QString accessKeyShownTextOf(const QString& caption)
    {
        QString shown = caption;
        return shown.remove(u'&');
    }
};

QTEST_MAIN(TestWindowKeys)
#include "test_window_keys.moc"
