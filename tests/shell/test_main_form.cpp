// The real main window, offscreen: start-up with and without a data file,
// the about and splash windows, the user-name dialog and the File commands
// through the save-first prompt, with scripted answers.
#include "ShellTestSupport.h"

#include "data/Defaults.h"
#include "documents/frmOTrans.h"
#include "platform/BackgroundReads.h"
#include "platform/SpreadGrid.h"
#include "reports/InstalledBuilders.h"
#include "shell/DataFileCommands.h"
#include "shell/EditCommands.h"
#include "shell/ToolBarIcons.h"
#include "shell/frmCopyr.h"
#include "shell/frmQcard.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/EventLog.h"
#include "tests/support/MainWindowHarness.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>

#include <optional>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

// A work window that asks before it closes, as the windows that record data
// do: Yes records the change in the company, Cancel keeps the window open.
class AskingWindow : public ChildWindow
{
public:
    AskingWindow(AppState& state, QStringList* log)
        : m_state(state)
        , m_log(log)
    {
        setObjectName(u"frmAsking"_s);
        resize(200, 100);
    }

protected:
    bool queryUnload() override
    {
        m_log->append(u"asked"_s);
        const MsgAnswer answer = showMessage(
            m_state.run.AppTitle, u"Data has changed.  Record changes?"_s, MsgIcon::Question, MsgButtons::YesNoCancel);
        if (answer == MsgAnswer::Cancel)
            return false;
        if (answer == MsgAnswer::Yes) {
            m_state.company.CompanyName = u"Recorded at the question"_s;
            m_state.run.DataChanged = -1;
        }
        return true;
    }

private:
    AppState& m_state;
    QStringList* m_log;
};

// The product title: its version, a blank and the authors.
const QString Title = u"Corvana 4.0 The Corvana developers"_s;
const QString SaveFirst = u"Save current file first?"_s;
} // namespace

class TestMainForm : public QObject, MainWindowHarness
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;

    QString programFolder() const { return m_folder->path(); }
    QString pathIn(const QString& name) const { return m_folder->path() + u'/' + name; }

    MainForm& start(const QString& commandLine = {})
    {
        MainForm& form = makeMainForm();
        form.startUp(commandLine, programFolder());
        return form;
    }

    // A named company with one account, saved as a data file.
    QString writeCompanyFile(const QString& name, const QString& user = u"Ann"_s)
    {
        auto state = makeAppState();
        state->run.AppTitle = Title;
        ClearAllData(state->company, state->run);
        state->company.UserName = user;
        state->company.CompanyName = u"Harbor Supply"_s;
        state->company.Accounts.setCount(1);
        state->company.Accounts[1].Number = u"1110"_s;
        state->company.Accounts[1].Title = u"Cash"_s;
        QString path = pathIn(name);
        const bool written = SaveDataFile(state->company, state->run, path);
        if (!written)
            qWarning("could not write %s", qPrintable(path));
        return path;
    }

    QStringList shownTexts() const { return m_services->messages.texts(); }

    // The main window shown: its first activation brings up the splash,
    // which then has the keys. Null when it does not come up.
    static QWidget* splashUp(MainForm& form)
    {
        form.show();
        if (!QTest::qWaitFor([&form] { return form.registry().isShown(u"frmAbout"_s); }))
            return nullptr;
        QWidget* splash = form.registry().find(u"frmAbout"_s);
        splash->activateWindow();
        return QTest::qWaitForWindowActive(splash) ? splash : nullptr;
    }

private slots:
    void init()
    {
        installFakes();
        m_services->locale.separator = u"."_s;
        m_state = makeAppState();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        QStringList about;
        for (int i = 0; i < 19; ++i)
            about.append(u"line %1"_s.arg(i));
        about[18].clear();
        writeLines(pathIn(u"about.txt"_s), about);
    }
    void cleanup()
    {
        closeMainForm();
        m_folder.reset();
    }

    // The tool-bar pictures are drawn ahead on the start-up's reading thread
    // while the main window is built and shown (first here: a picture is drawn
    // once for the process); every button shows, pixel for pixel, what drawing
    // its picture anew gives.
    void toolBarPicturesDrawnAheadAreTheOnesShown()
    {
        std::optional<FirstWindowReads> reads(std::in_place, drawPicturesAhead);
        MainForm& form = start();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QList<QAction*> buttons = form.findChild<QToolBar*>()->actions();
        QVERIFY(buttons.size() >= 10);
        for (QAction* button : buttons) {
            const CaseTrace trace(button->objectName());
            const QImage shown = button->icon().pixmap(QSize(32, 32)).toImage();
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), toolBarPicture(button->objectName()));
        }
        reads.reset();
        // A name the program does not know shows a plain square.
        const QImage unknown = toolBarIcon(u"NoSuchButton"_s).pixmap(QSize(32, 32)).toImage();
        QCOMPARE(unknown.convertToFormat(QImage::Format_ARGB32_Premultiplied), toolBarPicture(u"NoSuchButton"_s));
        QVERIFY(unknown.pixelColor(4, 16).alpha() > 0);
        QCOMPARE(unknown.pixelColor(16, 16).alpha(), 0);
    }

    // What the installs fill belongs to the main window that ran them: a later
    // main window starts from its own installs, not from what an earlier one added.
    void installedRegistriesLiveAndDieWithTheirMainWindow()
    {
        auto first = std::make_unique<MainForm>(*m_state);
        QVERIFY(reportBuilders(*first).find(ReportLedgerFirst));
        QVERIFY(first->installed<OtherActivitiesPageFactories>().pages[PayrollPageIndex]);
        reportBuilders(*first).add(9999, [](ReportContext&) { return ReportResult::noData(); });
        QVERIFY(reportBuilders(*first).find(9999));
        first.reset();
        MainForm second(*m_state);
        QVERIFY(reportBuilders(second).find(ReportLedgerFirst));
        QVERIFY(!reportBuilders(second).find(9999));
    }

    void startWithoutAFile()
    {
        MainForm& form = start();
        const RunState& run = m_state->run;
        QCOMPARE(form.windowTitle(), Title);
        QCOMPARE(run.AppTitle, Title);
        QCOMPARE(run.NeedsSaveAs, -1);
        QCOMPARE(run.DateSeparator, u"."_s);
        QCOMPARE(run.ProgramFolder, programFolder());
        QCOMPARE(form.dialogMemory().InitDir, programFolder());
        QCOMPARE(m_state->company.AccountCount(), 0);
        QCOMPARE(m_state->company.JournalLineCount(), 0);
        QCOMPARE(run.DaysInMonth[2], 28);
        QVERIFY(run.DataFilePath.isEmpty());
        // Menus and buttons: every control of the design has its action.
        const MenuState design = designMenuState();
        for (const QString& name : design.controls.keys())
            QVERIFY2(form.action(name), qPrintable(name));
        QCOMPARE(form.action(u"itmAboutCorvana"_s)->text(), u"&About "_s + Title);
        QCOMPARE(form.action(u"ToolBarOpen"_s)->toolTip(), u"Open an accounting file"_s);
        QCOMPARE(form.action(u"ToolBarExit"_s)->toolTip(), u"End accounting system"_s);
        QCOMPARE(form.action(u"toolbarExplore"_s)->toolTip(), u"Explore Pelliton system"_s);
        QCOMPARE(form.action(u"itmSave"_s)->shortcut(), QKeySequence(u"Ctrl+S"_s));
        QVERIFY(form.action(u"itmSummary"_s)->isVisible());
        QVERIFY(!form.action(u"itmSummary"_s)->isChecked());
        QVERIFY(form.action(u"itmToolTips"_s)->isChecked());
        for (const char* off :
            { "itmPrint", "itmSave", "ToolBarSave", "itmSaveAs", "ToolBarSaveAs", "itmAccounts", "ToolBarAccounts",
                "itmSystemSetup", "ToolBarCustom", "itmDepAdj", "itmClose", "mnuEdit", "mnuReports", "ToolBarJournal" })
            QVERIFY2(!form.action(QString::fromLatin1(off))->isEnabled(), off);
        for (const char* on : { "itmNew", "itmOpen", "ToolBarOpen", "ToolBarExit", "ToolBarCalc", "ToolBarTools" }) {
            const corvana::testing::CaseTrace traced(QString::fromLatin1(on));
            QVERIFY2(form.action(QString::fromLatin1(on))->isEnabled(), on);
        }
        // The drills feature is off: its button is hidden and Custom follows Exit.
        QStringList order;
        for (QAction* a : form.toolBar()->actions())
            if (a->isVisible())
                order.append(a->objectName());
        QCOMPARE(order.mid(0, 6),
            (QStringList { u"ToolBarOpen"_s, u"ToolBarSave"_s, u"ToolBarSaveAs"_s, u"ToolBarExit"_s, u"ToolBarCustom"_s,
                u"ToolBarTools"_s }));
        QVERIFY(!order.contains(u"toolBarDorvel"_s));
        // The splash window is loaded, not shown; the workspace is grey meanwhile.
        QVERIFY(form.registry().isLoaded(u"frmAbout"_s));
        QVERIFY(!form.registry().isShown(u"frmAbout"_s));
        QCOMPARE(form.mdiArea()->background().color(), QColor(128, 128, 128));
        QCOMPARE(m_printFontSize(form), 12.0);
    }

    void aboutShowsTheTextAndItsLastLine()
    {
        MainForm& form = start();
        form.ShowAboutOnce();
        auto* about = qobject_cast<frmCopyr*>(form.registry().find(u"frmCopyr"_s));
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->lineText(1), u"line 1"_s);
        QCOMPARE(about->lineText(17), u"line 17"_s);
        QVERIFY(about->lineText(0).isEmpty());
        QCOMPARE(about->lineText(18), u"Last Modified "_s); // no program file in the test folder
        about->findChild<QPushButton*>(u"Command1"_s)->click();
        QVERIFY(!about->isVisible());
        QVERIFY(form.registry().isLoaded(u"frmCopyr"_s)); // hidden, still loaded
    }

    void lastLineTellsTheProgramFilesDate()
    {
        writeLines(pathIn(u"corvana"_s), { u"program"_s });
        const QDate date = QFileInfo(pathIn(u"corvana"_s)).lastModified().date();
        MainForm& form = start();
        form.ShowAboutOnce();
        auto* about = qobject_cast<frmCopyr*>(form.registry().find(u"frmCopyr"_s));
        QVERIFY(about);
        QCOMPARE(about->lineText(18), u"Last Modified "_s + QLocale::system().toString(date, QLocale::ShortFormat));
    }

    void aboutTextFiles_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("line18");
        QTest::addColumn<QString>("line12");
        QTest::newRow("missing") << 0 << u"Last Modified "_s << QString();
        QTest::newRow("ten lines repeat the tenth") << 10 << u"text 9"_s << u"text 9"_s;
        QTest::newRow("a 19th line is kept") << 19 << u"text 18"_s << u"text 12"_s;
    }
    void aboutTextFiles()
    {
        QFETCH(int, lines);
        QFETCH(QString, line18);
        QFETCH(QString, line12);
        QFile::remove(pathIn(u"about.txt"_s));
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text.append(u"text %1"_s.arg(i));
        if (lines)
            writeLines(pathIn(u"about.txt"_s), text);
        MainForm& form = start();
        form.ShowAboutOnce();
        auto* about = qobject_cast<frmCopyr*>(form.registry().find(u"frmCopyr"_s));
        QVERIFY(about);
        QCOMPARE(about->lineText(18), line18);
        QCOMPARE(about->lineText(12), line12);
    }

    void splashOnFirstActivationOnly()
    {
        MainForm& form = start();
        form.activated();
        QVERIFY(form.registry().isShown(u"frmAbout"_s));
        QCOMPARE(form.registry().find(u"frmAbout"_s)->windowTitle(), Title);
        form.activated();
        QVERIFY(!form.registry().isLoaded(u"frmAbout"_s));
        QVERIFY(form.mdiArea()->background().color() != QColor(128, 128, 128));
        form.activated();
        QVERIFY(!form.registry().isLoaded(u"frmAbout"_s));
    }

    // The splash closes at the student's first key, and that key still does
    // what it says: Alt+L then A opens the About window, Alt pressed first
    // does not close the splash and lose the letter that follows it.
    void keysAtTheSplashReachTheMenus()
    {
        MainForm& form = start();
        QWidget* splash = splashUp(form);
        QVERIFY(splash);
        QTest::keyPress(splash, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(form.registry().isShown(u"frmAbout"_s));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : splash, Qt::Key_L, Qt::AltModifier);
        QTest::keyRelease(splash, Qt::Key_Alt);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
        QTRY_VERIFY(form.registry().isShown(u"frmCopyr"_s));
        QTRY_VERIFY(!form.registry().isShown(u"frmAbout"_s));

        // A plain key closes it as before.
        form.registry().close(u"frmCopyr"_s);
        form.registry().show(u"frmAbout"_s);
        QVERIFY(form.registry().isShown(u"frmAbout"_s));
        QTest::keyClick(form.registry().find(u"frmAbout"_s), Qt::Key_Space);
        QVERIFY(!form.registry().isShown(u"frmAbout"_s));
    }

    // A window opened by a menu over the splash (Data > Planning Tools by
    // Alt+A, P) takes the keys as any other: the activation the window
    // system hands back to the main window as the splash goes must not come
    // while the menu is still open, where it is lost, leaving no control
    // with the keys. The journal opened next takes them in its cell.
    void aWindowOpenedOverTheSplashTakesTheKeys()
    {
        MainForm& form = start(writeCompanyFile(u"p3.qz4"_s));
        QWidget* splash = splashUp(form);
        QVERIFY(splash);
        // As a window manager does: the splash gone, the window beneath it
        // is made active at once, whatever else is open.
        auto* manager = new testing::EventLog(splash, [&form](QObject*, QEvent* event) {
            if (event->type() != QEvent::Hide)
                return;
            form.activateWindow();
            QApplication::processEvents();
        });
        splash->installEventFilter(manager);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : splash, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::qWait(50); // the student reading the menu
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_P);
        QTRY_VERIFY(form.registry().isShown(u"frmTools"_s));
        QTRY_VERIFY(!form.registry().isShown(u"frmAbout"_s));
        QTRY_COMPARE(QApplication::activeWindow(), &form);
        QWidget* tools = form.registry().find(u"frmTools"_s);
        QTRY_VERIFY(QApplication::focusWidget() && tools->isAncestorOf(QApplication::focusWidget()));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
        QTRY_VERIFY(form.registry().isShown(u"frmTrans"_s));
        auto* grid = form.registry().find(u"frmTrans"_s)->findChild<SpreadGrid*>();
        QVERIFY(grid);
        QTRY_VERIFY(grid->editorWidget() && QApplication::focusWidget() == grid->editorWidget());
    }

    // Quitting before the first activation has been handled (the activation
    // still queued when the program is told to end): no splash window comes up
    // over a program that is closing.
    void noSplashOnceTheProgramIsEnding()
    {
        MainForm& form = start();
        form.show();
        QVERIFY(form.registry().isLoaded(u"frmAbout"_s));
        QVERIFY(form.close());
        QVERIFY(!form.registry().isLoaded(u"frmAbout"_s));
        form.activated();
        QVERIFY(!form.registry().isLoaded(u"frmAbout"_s));
    }

    // The first activation may arrive before the main window's first paint
    // (offscreen it does): the splash comes up after that paint, once, and
    // over a main window already drawn.
    void splashComesUpAfterTheFirstPaint()
    {
        MainForm& form = start();
        QStringList seen;
        auto* watch = new testing::EventLog(&form, [&](QObject* watched, QEvent* event) {
            if (event->type() == QEvent::Paint && watched == &form && !seen.contains(u"paint"_s))
                seen.append(u"paint"_s);
            if (event->type() == QEvent::Show && watched->objectName() == u"frmAbout"_s)
                seen.append(u"splash"_s);
        });
        qApp->installEventFilter(watch);
        form.show();
        QTRY_VERIFY(form.registry().isShown(u"frmAbout"_s));
        QTest::qWait(20);
        qApp->removeEventFilter(watch);
        QCOMPARE(seen, (QStringList { u"paint"_s, u"splash"_s }));

        // Closed before it came up (the first key, a later activation), it stays away.
        MainForm& again = start();
        again.show();
        again.activated();
        again.registry().close(u"frmAbout"_s);
        QTest::qWait(50);
        QVERIFY(!again.registry().isShown(u"frmAbout"_s));
    }

    void startWithADataFile()
    {
        const QString path = writeCompanyFile(u"p1.qz4"_s);
        MainForm& form = start(path);
        const RunState& run = m_state->run;
        QCOMPARE(run.DataFilePath, path);
        QCOMPARE(m_state->company.CompanyName, u"Harbor Supply"_s);
        QCOMPARE(m_state->company.AccountCount(), 1);
        QCOMPARE(run.CompanyLoaded, -1);
        QCOMPARE(run.NeedsSaveAs, 0);
        QCOMPARE(form.windowTitle(), Title + u" (Ann -- P1.QZ4)"_s); // as File > Open shows it
        QCOMPARE(run.StudentNameLabel, u"Ann"_s);
        QCOMPARE(run.FileNameLabel, u"P1.QZ4"_s);
        QVERIFY(form.action(u"itmSave"_s)->isEnabled());
        QVERIFY(form.action(u"ToolBarJournal"_s)->isEnabled());
        // The first About after a start with a file shows nothing, the next one the window.
        form.ShowAboutOnce();
        QVERIFY(!form.registry().isShown(u"frmCopyr"_s));
        form.ShowAboutOnce();
        QVERIFY(form.registry().isShown(u"frmCopyr"_s));

        // Save writes back to the file the program was started with.
        m_state->company.CompanyName = u"Harbor Supply Two"_s;
        m_state->run.DataChanged = -1;
        form.action(u"itmSave"_s)->trigger();
        QCOMPARE(m_state->run.DataChanged, 0);
        QCOMPARE(form.windowTitle(), Title + u" (Ann -- P1.QZ4)"_s);
        auto check = makeAppState();
        QString again = path;
        QCOMPARE(OpenDataFile(check->company, check->run, again), DataFileOpenResult::Opened);
        QCOMPARE(check->company.CompanyName, u"Harbor Supply Two"_s);
    }

    void aRelativeCommandLineKeepsNamingItsFile()
    {
        const QString path = writeCompanyFile(u"p2.qz4"_s);
        const QString before = QDir::currentPath();
        QDir::setCurrent(programFolder());
        MainForm& form = start(u"p2.qz4"_s);
        QDir::setCurrent(before); // as the Open dialog's "Home" does
        QCOMPARE(m_state->run.DataFilePath, path);
        QCOMPARE(m_state->run.StartupCommandLine, u"p2.qz4"_s);
        m_state->company.CompanyName = u"Harbor Supply Three"_s;
        m_state->run.DataChanged = -1;
        form.action(u"itmSave"_s)->trigger();
        QCOMPARE(m_state->run.DataChanged, 0);
        auto check = makeAppState();
        QString again = path;
        QCOMPARE(OpenDataFile(check->company, check->run, again), DataFileOpenResult::Opened);
        QCOMPARE(check->company.CompanyName, u"Harbor Supply Three"_s);
    }

    void newAsksTheNameAndRefusesBadNames()
    {
        MainForm& form = start();
        m_state->company.MinutesWorked = 30;
        answerUserDialog(form, { u"   "_s, u"Zo\u00eb"_s, u"  Bea "_s });
        form.action(u"itmNew"_s)->trigger();
        QCOMPARE(shownTexts().size(), 2);
        QCOMPARE(shownTexts().at(0), u"A user name is required."_s);
        QVERIFY(shownTexts().at(1).startsWith(u"A user name may hold only"_s));
        QCOMPARE(m_services->messages.shown.at(0).icon, MsgIcon::Warning);
        QCOMPARE(m_state->company.UserName, u"  Bea "_s); // as typed
        QCOMPARE(m_state->run.CompanyLoaded, -1);
        QCOMPARE(m_state->run.ResetMinutes, -1);
        QCOMPARE(m_state->company.MinutesWorked, 0);
        QVERIFY(form.action(u"itmSaveAs"_s)->isEnabled());
        QVERIFY(form.action(u"ToolBarCustom"_s)->isEnabled());
        QVERIFY(!form.action(u"itmSave"_s)->isEnabled());
        QCOMPARE(form.userDialog()->ui().txtUser->maxLength(), 21);

        // A second prompt cancelled: the name, the minutes and the reset flag stay.
        m_state->company.MinutesWorked = 12;
        m_state->run.ResetMinutes = 0;
        answerUserDialog(form, { std::nullopt });
        form.action(u"itmNew"_s)->trigger();
        QCOMPARE(m_state->company.UserName, u"  Bea "_s);
        QCOMPARE(m_state->company.MinutesWorked, 12);
        QCOMPARE(m_state->run.ResetMinutes, 0);
    }

    void userDialogOpensWithTheNameAndHasHelp()
    {
        MainForm& form = start();
        m_state->company.UserName = u"Cal"_s;
        QString seen;
        QTimer::singleShot(0, &form, [&form, &seen] {
            frmUser* dialog = form.userDialog();
            seen = dialog->ui().txtUser->text();
            dialog->ui().cmdHelp->click();
            dialog->ui().cmdCancel->click();
        });
        m_state->run.ReportCode = -1;
        form.userNamePrompt();
        QCOMPARE(seen, u"Cal"_s);
        QCOMPARE(m_services->help.contexts, QList<int> { 900 });
        QCOMPARE(m_state->run.ReportCode, -1);
    }

    void theFirstWindowsAreLaidOutFromTheirText()
    {
        MainForm& form = start();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QScreen* screen = form.screen();
        QVERIFY(screen->availableGeometry().contains(form.frameGeometry()));
        QVERIFY(!form.windowIcon().isNull());

        // The user-name dialog: the label's text and a name of the longest length fit.
        QString cut;
        QTimer::singleShot(0, &form, [&form, &cut] {
            frmUser* dialog = form.userDialog();
            auto* label = dialog->findChild<QLabel*>(u"lblUser"_s);
            if (label->width() < label->sizeHint().width())
                cut += u"lblUser "_s;
            QLineEdit* box = dialog->ui().txtUser;
            if (box->width() < box->fontMetrics().averageCharWidth() * 21)
                cut += u"txtUser "_s;
            for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!dialog->rect().contains(child->geometry()))
                    cut += child->objectName() + u' ';
            }
            dialog->ui().cmdCancel->click();
        });
        m_state->run.ReportCode = -1;
        form.userNamePrompt();
        QCOMPARE(cut, QString());

        // The two hints show their whole text; the yellow one fills its frame.
        for (const char* name : { "frmFilMsg", "frmBrowinfo" }) {
            const corvana::testing::CaseTrace traced(QString::fromLatin1(name));
            QWidget* hint = form.registry().show(QString::fromLatin1(name));
            QVERIFY(hint);
            auto* label = hint->findChild<QLabel*>(u"Label1"_s);
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), name);
        }
        QMdiSubWindow* frame = form.registry().frameOf(u"frmBrowinfo"_s);
        QApplication::processEvents();
        QCOMPARE(frame->widget()->width(), frame->contentsRect().width());
        QVERIFY(frame->widget()->geometry().bottom() >= frame->contentsRect().bottom());
    }

    void problemInstructionsSitInTheWorkAreaAndClose()
    {
        MainForm& form = start();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        m_state->company.ProblemText = QString(300, u'x');
        m_state->company.InstructionsTop = 0;
        form.problemInstructions();
        auto* card = qobject_cast<frmQcard*>(form.registry().find(u"frmQcard"_s));
        QVERIFY(card && card->isVisible());
        QVERIFY(form.workArea().contains(card->geometry()));
        QCOMPARE(card->ui().txtProb->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!card->ui().lblCut->isVisible());
        QTest::mouseClick(card->ui().cmdClose, Qt::LeftButton);
        QVERIFY(!form.registry().isLoaded(u"frmQcard"_s));

        // A place remembered off every screen is not used.
        m_state->company.InstructionsLeft = 9000000;
        m_state->company.InstructionsTop = 9000000;
        m_state->company.InstructionsWidth = 6000;
        m_state->company.InstructionsHeight = 3000;
        form.problemInstructions();
        card = qobject_cast<frmQcard*>(form.registry().find(u"frmQcard"_s));
        QVERIFY(form.workArea().contains(card->geometry()));
    }

    void aFileWithALongTailOpensQuicklyAndKeepsTheWholeText()
    {
        // 3 million short lines after the file's end: about 9 MB.
        const QString path = writeCompanyFile(u"tail.qz4"_s);
        constexpr int Lines = 3000000;
        QByteArray tail;
        tail.reserve(Lines * 3);
        QString expected;
        expected.reserve(Lines * 3);
        for (int i = 0; i < Lines; ++i) {
            const char digit = static_cast<char>('0' + i % 10);
            tail.append(digit).append("\r\n");
            expected.append(QLatin1Char(digit)).append(u"\r\n");
        }
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            QCOMPARE(file.write(tail), tail.size());
        }

        MainForm& form = start(path);
        QCOMPARE(m_state->run.DataFilePath, path);
        QCOMPARE(m_state->company.ProblemText.text().size(), expected.size());
        QVERIFY(m_state->company.ProblemText == expected);
        // The Problem Instructions window of a file opened at start-up is
        // built once the main window has been painted.
        QVERIFY(!form.registry().isLoaded(u"frmQcard"_s));
        form.show();
        QTRY_VERIFY(form.registry().isLoaded(u"frmQcard"_s));
        auto* card = qobject_cast<frmQcard*>(form.registry().find(u"frmQcard"_s));
        QVERIFY(card);
        // The first part is in the box at once and the next ones come as the
        // reader scrolls down, up to the first 64 KB; the window says that
        // the rest is not shown.
        QVERIFY(QTest::qWaitForWindowExposed(card));
        QString shown = expected.left(frmQcard::ShownTextLimit);
        shown.replace(u"\r\n"_s, u"\n"_s);
        QPlainTextEdit* const box = card->ui().txtProb;
        QVERIFY(!box->toPlainText().isEmpty());
        QVERIFY(box->toPlainText().size() < shown.size());
        QVERIFY(shown.startsWith(box->toPlainText()));
        {
            // Select All (its key, and the box's menu) and Copy take the box's
            // whole text, not only the part scrolled to.
            box->setFocus();
            QTest::keySequence(box, QKeySequence::SelectAll);
            QCOMPARE(box->textCursor().selectedText().size(), shown.size());
            QGuiApplication::clipboard()->clear();
            QTest::keySequence(box, QKeySequence::Copy);
            QCOMPARE(QGuiApplication::clipboard()->text(), shown);
            // The main window's Edit > Copy copies the same.
            editCopy(editTargetOf(box));
            QCOMPARE(m_services->clipboard.value, shown);
            box->moveCursor(QTextCursor::Start);
            QVERIFY(!box->textCursor().hasSelection());
        }
        for (int i = 0; i < 100 && box->toPlainText().size() < shown.size(); ++i) {
            box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
        }
        QCOMPARE(box->toPlainText(), shown);
        QVERIFY(!card->ui().lblCut->isHidden());
        QCOMPARE(card->ui().lblCut->text(), frmQcard::cutNotice());

        // A save writes the whole text back; a second save writes the same bytes.
        QString saved = pathIn(u"saved.qz4"_s);
        QVERIFY(SaveDataFile(m_state->company, m_state->run, saved, form.hooks()));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray first = file.readAll();
        file.close();
        QVERIFY(first.size() > tail.size());
        auto reread = makeAppState();
        QCOMPARE(
            readDataFile(first, saved, reread->company, reread->run, quietDataFileHost()), DataFileOpenResult::Opened);
        QVERIFY(reread->company.ProblemText == expected);
        QVERIFY(SaveDataFile(m_state->company, m_state->run, saved, form.hooks()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == first);
    }

    void saveAsThenCloseThenOpen()
    {
        MainForm& form = start();
        answerUserDialog(form, { u"Ann"_s });
        form.fileNew();
        m_state->company.CompanyName = u"Lakeside Books"_s;
        m_state->company.Accounts.setCount(1);
        m_state->company.Accounts[1].Number = u"1110"_s;
        m_state->company.Accounts[1].Title = u"Cash"_s;
        m_state->run.DataChanged = -1;

        // Save As with a name without extension: the file gets ".qz4".
        m_services->files.answers.enqueue(pathIn(u"lakeside"_s));
        form.action(u"ToolBarSaveAs"_s)->trigger();
        QVERIFY(QFile::exists(pathIn(u"lakeside.qz4"_s)));
        QCOMPARE(m_state->run.DataChanged, 0);
        QCOMPARE(m_state->run.NeedsSaveAs, 0);
        QCOMPARE(form.windowTitle(), Title + u" (Ann -- LAKESIDE.QZ4)"_s);
        QVERIFY(form.action(u"itmSave"_s)->isEnabled());
        QVERIFY(form.action(u"itmClose"_s)->isEnabled());

        // Close with changes, answered Yes: saved first, then dropped.
        m_state->company.CompanyName = u"Lakeside Books Ltd"_s;
        m_state->run.DataChanged = -1;
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        form.fileClose();
        QCOMPARE(shownTexts(), QStringList { SaveFirst });
        QCOMPARE(m_state->run.CompanyLoaded, 0);
        QCOMPARE(m_state->company.AccountCount(), 0);
        QVERIFY(!form.action(u"itmClose"_s)->isEnabled());
        QVERIFY(!form.action(u"ToolBarJournal"_s)->isEnabled());

        // Open proposes the file last chosen, in its folder, and reads it back.
        m_services->files.answers.enqueue(pathIn(u"lakeside.qz4"_s));
        form.fileOpen();
        const FileDialogRequest& request = m_services->files.requests.last();
        QCOMPARE(request.caption, u"Open"_s);
        QCOMPARE(request.initialFolder, programFolder());
        QCOMPARE(request.fileName, pathIn(u"lakeside"_s));
        QCOMPARE(m_state->company.CompanyName, u"Lakeside Books Ltd"_s);
        QCOMPARE(m_state->run.DataFilePath, pathIn(u"lakeside.qz4"_s));
        QCOMPARE(form.windowTitle(), Title + u" (Ann -- LAKESIDE.QZ4)"_s);
    }

    void openHomeReturnsToTheProgramFolder()
    {
        MainForm& form = start();
        const QString course = pathIn(u"course"_s);
        QDir().mkpath(course);
        form.dialogMemory().InitDir = course;
        m_services->files.answers.enqueue(course + u"/home"_s);
        form.fileOpen(); // the second dialog is cancelled
        QCOMPARE(m_services->files.requests.size(), 2);
        QCOMPARE(m_services->files.requests.at(1).initialFolder, programFolder());
        QVERIFY(m_services->files.requests.at(1).fileName.isEmpty());
        // The hint stood beside the dialog and has gone.
        QVERIFY(!form.registry().isLoaded(u"frmFilMsg"_s));
        QCOMPARE(QDir::cleanPath(QDir::currentPath()), QDir::cleanPath(programFolder()));
    }

    void openShowsTheHintOutsideTheProgramFolder()
    {
        MainForm& form = start();
        form.show();
        form.dialogMemory().InitDir = u"/tmp"_s;
        bool hintUp = false;
        // The dialog is a fake: look for the hint while it is "open".
        struct Peek : FileDialogService {
            MainForm* form;
            bool* seen;
            QString openFile(const FileDialogRequest&) override
            {
                *seen = form->registry().isShown(u"frmFilMsg"_s);
                return {};
            }
            QString saveFile(const FileDialogRequest&) override { return {}; }
        } peek;
        peek.form = &form;
        peek.seen = &hintUp;
        Services s = installedServices();
        s.fileDialogs = &peek;
        const Services before = installServices(s);
        form.fileOpen();
        installServices(before);
        QVERIFY(hintUp);
        QVERIFY(!form.registry().isLoaded(u"frmFilMsg"_s));
    }

    void openingAProblemFileAsksTheName()
    {
        const QString problem = writeCompanyFile(u"p2.qz4"_s, u"?"_s);
        MainForm& form = start();
        // Cancelled: the file is not opened.
        answerUserDialog(form, { std::nullopt });
        m_services->files.answers.enqueue(problem);
        form.fileOpen();
        QCOMPARE(shownTexts(), QStringList { u"File was not opened because a user name was not provided."_s });
        QVERIFY(!form.action(u"itmSave"_s)->isEnabled());

        // Named: read, and only Save As may save it, so the problem file stays as it was.
        answerUserDialog(form, { u"Eve"_s });
        m_services->files.answers.enqueue(problem);
        form.fileOpen();
        QCOMPARE(m_state->company.UserName, u"Eve"_s);
        QCOMPARE(m_state->company.CompanyName, u"Harbor Supply"_s);
        QCOMPARE(m_state->run.NeedsSaveAs, -1);
        QVERIFY(!form.action(u"itmSave"_s)->isEnabled());
        QVERIFY(form.action(u"itmSaveAs"_s)->isEnabled());
        QCOMPARE(form.windowTitle(), Title + u" (Eve -- P2.QZ4)"_s);
    }

    void shutDownAskedAndCancelled()
    {
        MainForm& form = start();
        form.show();
        m_state->run.DataChanged = -1;
        m_state->run.NeedsSaveAs = 0;
        m_services->messages.answers.enqueue(MsgAnswer::Cancel);
        QSignalSpy ended(&form, &MainForm::shutDown);
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QCOMPARE(ended.size(), 0);
        QCOMPARE(shownTexts(), QStringList { SaveFirst });

        // Yes with a company that only Save As may save, and Save As cancelled: still running.
        m_state->run.NeedsSaveAs = -1;
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        QVERIFY(!form.close());
        QCOMPARE(ended.size(), 0);
        QCOMPARE(m_services->files.requests.last().caption, u"Save As"_s);

        // No: the program ends without saving.
        m_services->messages.answers.enqueue(MsgAnswer::No);
        QVERIFY(form.close());
        QCOMPARE(ended.size(), 1);
    }

    void windowsThatAskCloseFirstAndWhatTheyRecordIsSaved_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("New") << u"itmNew"_s;
        QTest::newRow("Open") << u"itmOpen"_s;
        QTest::newRow("Close") << u"itmClose"_s;
        QTest::newRow("Exit") << u"itmExit"_s;
    }
    void windowsThatAskCloseFirstAndWhatTheyRecordIsSaved()
    {
        QFETCH(QString, command);
        const QString path = writeCompanyFile(u"asked.qz4"_s);
        MainForm& form = start(path);
        form.show();
        QStringList log;
        WindowSpec spec;
        spec.name = u"frmAsking"_s;
        spec.factory = [this, &log](QWidget*) { return new AskingWindow(*m_state, &log); };
        spec.asksOnClose = true;
        form.registerWindow(spec);
        QVERIFY(form.openWindow(u"frmAsking"_s));

        // Cancel at the window's question: the command stops, nothing else is asked.
        m_services->messages.answers.enqueue(MsgAnswer::Cancel);
        form.action(command)->setEnabled(true);
        form.action(command)->trigger();
        QCOMPARE(shownTexts(), QStringList { u"Data has changed.  Record changes?"_s });
        QVERIFY(form.registry().isShown(u"frmAsking"_s));
        QCOMPARE(m_state->run.DataFilePath, path);

        // Yes: the change is recorded, then "Save current file first?" saves it with the company.
        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        if (command == u"itmNew"_s)
            answerUserDialog(form, { std::nullopt });
        form.action(command)->trigger();
        QCOMPARE(
            shownTexts(), (QStringList { u"Data has changed.  Record changes?"_s, u"Save current file first?"_s }));
        QCOMPARE(log, (QStringList { u"asked"_s, u"asked"_s }));
        QVERIFY(!form.registry().isLoaded(u"frmAsking"_s));
        auto check = makeAppState();
        QString again = path;
        QCOMPARE(OpenDataFile(check->company, check->run, again), DataFileOpenResult::Opened);
        QCOMPARE(check->company.CompanyName, u"Recorded at the question"_s);
    }

    void exitWithUnsavedNewCompany()
    {
        MainForm& form = start();
        form.show();
        answerUserDialog(form, { u"Ann"_s });
        form.fileNew();
        m_state->run.DataChanged = -1;
        QSignalSpy ended(&form, &MainForm::shutDown);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        form.action(u"ToolBarExit"_s)->trigger();
        QCOMPARE(shownTexts(), (QStringList { SaveFirst, u"Use the Save As menu item to save your data file."_s }));
        QCOMPARE(ended.size(), 0);
        QVERIFY(form.isVisible());
        m_services->messages.answers.enqueue(MsgAnswer::No);
        form.fileExit();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(shownTexts().size(), 3); // one question more, none from the closing
    }

private:
    static double m_printFontSize(MainForm& form) { return form.printFont().size; }
};

QTEST_MAIN(TestMainForm)
#include "test_main_form.moc"
