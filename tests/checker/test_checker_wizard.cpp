// The checker's normal start offscreen with real keys and clicks: the opening
// window, the password, the File Selection Wizard's key list and mode page,
// the folder window for one file (its preview) and for a group (the search,
// highlighted versus opened folders, Cancel and Exit while it runs), the
// check list with its ticks, the report type and the report window.
#include "CheckerTestData.h"
#include "checker/CheckerPassword.h"
#include "checker/CheckerReport.h"
#include "checker/CheckerShell.h"
#include "checker/FileWizard.h"
#include "checker/WizardFlow.h"
#include "checker/fileForm.h"
#include "checker/frmFolder.h"
#include "checker/frmMDI.h"
#include "checker/frmPassword.h"
#include "checker/frmPrint.h"
#include "checker/frmSelect.h"
#include "checker/frmabout.h"
#include "platform/ReportGrid.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/FakeServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QStorageInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace corvana;
using namespace corvana::dorvel;
using namespace Qt::StringLiterals;

class CheckerWizardTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_exits = 0;

    QString program() const { return m_dir.path() + QStringLiteral("/prog"); }
    QString classFolder() const { return program() + QStringLiteral("/class"); }
    QString groupFolder() const { return program() + QStringLiteral("/group"); }

    void copyFixture(const char* name, const QString& to)
    {
        QDir().mkpath(QFileInfo(to).path());
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_DIR "/") + QString::fromLatin1(name), to));
    }

    // Runs fn on the modal window of type T as soon as it is up.
    template <typename T> static void whenModal(std::function<void(T*)> fn)
    {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, fn] {
            if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                fn(w);
            }
        });
        timer->start(5);
    }

    static QListWidgetItem* folderItem(QListWidget* list, const QString& path)
    {
        for (int i = 0; i < list->count(); ++i) {
            if (frmFolder::folderOfItem(list->item(i)) == path)
                return list->item(i);
        }
        return nullptr;
    }
    static void clickItem(QListWidget* list, QListWidgetItem* item)
    {
        QVERIFY(item);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    static void doubleClickItem(QListWidget* list, QListWidgetItem* item)
    {
        QVERIFY(item);
        list->scrollToItem(item);
        // A double click as the system gives it: a click, then the second press.
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    static QListWidgetItem* fileItem(QListWidget* list, const QString& name)
    {
        const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
        return items.isEmpty() ? nullptr : items.first();
    }
    // The keyboard: a key goes to whatever has the focus in the window of w.
    static QWidget* focused(QWidget* w) { return w->window()->focusWidget(); }
    static void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        QWidget* target = focused(w);
        QVERIFY(target);
        QTest::keyClick(target, key, mods);
    }
    // Tab until the focus is on target; false when a whole round of the window did not reach it.
    static bool tabTo(QWidget* target)
    {
        for (int i = 0; i < 20; ++i) {
            if (focused(target) == target)
                return true;
            QTest::keyClick(focused(target), Qt::Key_Tab);
        }
        return focused(target) == target;
    }
    // Down in the folder list until the folder is highlighted.
    static bool highlightFolder(QListWidget* list, const QString& path)
    {
        for (int i = 0; i <= list->count(); ++i) {
            if (frmFolder::folderOfItem(list->currentItem()) == path)
                return true;
            QTest::keyClick(list, Qt::Key_Down);
        }
        return false;
    }

    static void tickRow(QTableWidget* grid, int row)
    {
        grid->setFocus();
        grid->setCurrentCell(row, 0);
        QTest::keyClick(grid, Qt::Key_Space);
    }

    // The frame of a normal start up to the wizard's key page (the password given on the way).
    void startToWizard(frmMDI& frame, CheckerRunState& run, fakes::FakeServices& services, const QString& password)
    {
        run.commandLine.clear();
        frame.setNormalStart([&run](frmMDI& mdi) {
            if (askCheckerPassword(run.ProgramFolder, &mdi))
                startFileWizard(mdi);
        });
        frame.Form_Load(program());
        frame.resize(1000, 800);
        frame.show();
        frame.Form_Activate();
        QVERIFY(frame.aboutWindow());
        const bool firstUse = readPasswordFile(passwordFilePath(program())).state == StoredPassword::State::FirstUse;
        whenModal<frmPassword>([&services, password, firstUse](frmPassword* w) {
            if (!firstUse) {
                // A wrong try first: the box is emptied and the window stays.
                QTest::keyClicks(w->ui().txtPassword, QStringLiteral("wrong"));
                QTest::keyClick(w->ui().txtPassword, Qt::Key_Return);
                QVERIFY(w->isVisible());
                QVERIFY(w->ui().txtPassword->text().isEmpty());
            }
            // Digits beep and are dropped.
            const int beeps = services.beep.count;
            QTest::keyClicks(w->ui().txtPassword, password + QStringLiteral("12"));
            QCOMPARE(services.beep.count, beeps + 2);
            QTest::keyClick(w->ui().txtPassword, Qt::Key_Return);
        });
        QTest::keyClick(frame.aboutWindow(), Qt::Key_Return);
        QTRY_VERIFY(wizardFlowOf(frame) && wizardFlowOf(frame)->wizard());
    }

    // The wizard of a frame loaded on the program folder, led by clicks to
    // the folder window of a group check with the second key.
    static void toGroupFolderWindow(frmMDI& frame, WizardFlow*& flow)
    {
        flow = new WizardFlow(frame);
        QVERIFY(flow->start());
        const fileForm::Controls& w = flow->wizard()->ui();
        w.cmbKeyfiles->setCurrentIndex(1);
        w.cmdNext->click();
        w.optGroup->setChecked(true);
        w.cmdNext->click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        copyFixture("p5-1.ky4", program() + QStringLiteral("/p5-1.ky4"));
        QVERIFY(corvana::testing::writeBytes(program() + QStringLiteral("/bad.KY4"), "nonsense\r\n"));
        copyFixture("ann.qz4", classFolder() + QStringLiteral("/ann.qz4"));
        copyFixture("ben.qz4", classFolder() + QStringLiteral("/ben.qz4"));
        copyFixture("cy.qz4", classFolder() + QStringLiteral("/sec2/cy.qz4"));
        copyFixture("ann.qz4", program() + QStringLiteral("/other/dee.qz4"));
        QByteArray old;
        {
            QFile f(QStringLiteral(FIXTURE_DIR "/ben.qz4"));
            QVERIFY(f.open(QIODevice::ReadOnly));
            old = f.readAll();
        }
        // A class folder with a right, a wrong, a cut-short and a foreign file.
        copyFixture("ann.qz4", groupFolder() + QStringLiteral("/ann.qz4"));
        copyFixture("ben.qz4", groupFolder() + QStringLiteral("/ben.qz4"));
        QVERIFY(corvana::testing::writeBytes(groupFolder() + QStringLiteral("/cut.qz4"), old.left(old.size() / 3)));
        QVERIFY(corvana::testing::writeBytes(
            groupFolder() + QStringLiteral("/junk.qz4"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
        old.replace(0, 3, "7.0");
        QVERIFY(corvana::testing::writeBytes(classFolder() + QStringLiteral("/old.qz4"), old));
        setCheckerExit([this] { ++m_exits; });
    }

    void cleanupTestCase() { setCheckerExit(nullptr); }

    void keyListModePageAndOneFile()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        frmMDI frame(run);
        startToWizard(frame, run, services, QStringLiteral("abcd"));
        QCOMPARE(readPasswordFile(passwordFilePath(program())).form, StoredPassword::Form::OneWay);
        WizardFlow* flow = wizardFlowOf(frame);
        fileForm* wizard = flow->wizard();
        QCOMPARE(wizard->windowTitle(), QStringLiteral("File Selection Wizard"));
        const fileForm::Controls& w = wizard->ui();
        QCOMPARE(w.cmbKeyfiles->count(), 2);
        QCOMPARE(w.cmbKeyfiles->itemText(0), QStringLiteral("bad"));
        QCOMPARE(w.cmbKeyfiles->itemText(1), QStringLiteral("p5-1"));
        QVERIFY(w.frame1->isVisible());
        QVERIFY(!w.Frame2->isVisible());
        QVERIFY(!w.cmdBack->isEnabled());
        QCOMPARE(wizard->helpContext(), 50);
        w.cmdHelp->click();
        QTest::keyClick(wizard, Qt::Key_Return);
        QVERIFY(w.Frame2->isVisible());
        QVERIFY(!w.frame1->isVisible());
        QVERIFY(w.cmdBack->isEnabled());
        w.cmdHelp->click();
        QTest::keyClick(wizard, Qt::Key_F1);
        QCOMPARE(services.help.contexts, QList<int>({ 50, 60, 60 }));
        QVERIFY(w.optSpecific->isChecked());
        w.cmdBack->click();
        QVERIFY(w.frame1->isVisible());
        QVERIFY(!w.cmdBack->isEnabled());
        QCOMPARE(run.WizardStep, 0);
        // A key the reader refuses keeps the wizard on its mode page.
        w.cmdNext->click();
        w.cmdNext->click();
        QCOMPARE(run.WizardStep, 1);
        QVERIFY(w.Frame2->isVisible());
        QVERIFY(!flow->folderWindow());
        QCOMPARE(services.messages.shown.size(), 2); // the first-use text, then the key's
        w.cmdBack->click();
        w.cmbKeyfiles->setFocus();
        QTest::keyClick(w.cmbKeyfiles, Qt::Key_Down);
        QCOMPARE(w.cmbKeyfiles->currentText(), QStringLiteral("p5-1"));
        w.cmdNext->click();
        w.cmdNext->click();
        QTRY_VERIFY(flow->folderWindow() && flow->folderWindow()->isVisible());
        QVERIFY(!wizard->isVisible());
        QCOMPARE(run.key.path, program() + QStringLiteral("/p5-1.ky4"));

        frmFolder* folder = flow->folderWindow();
        const frmFolder::Controls& f = folder->ui();
        QVERIFY(folder->isModal());
        QCOMPARE(folder->windowTitle(), QStringLiteral("Select Folder or File"));
        QCOMPARE(f.lblKey->text(), QStringLiteral("p5-1"));
        QCOMPARE(folder->helpContext(), 80);
        QCOMPARE(f.lblFolder->text(), QStringLiteral("\nSelect a Folder:"));
        QVERIFY(!f.txtInclude->isVisible());
        QVERIFY(!f.cmdCancelSearch->isVisible());
        QVERIFY(f.filListBox->isVisible());
        QCOMPARE(folder->openFolder(), program());
        // The volume list shows the open folder's volume.
        // The program folder's volume, or the root where the machine shows no mount table.
        const QString volume = QStorageInfo(program()).rootPath();
        QCOMPARE(f.drvDrives->currentText(), volume.isEmpty() ? QDir::rootPath() : volume);
        // Back returns to the mode page with the choice kept; Next reads the key again.
        f.cmdCancel->click();
        QVERIFY(!flow->folderWindow());
        QVERIFY(wizard->isVisible());
        QVERIFY(w.Frame2->isVisible());
        QCOMPARE(run.WizardStep, 1);
        run.key = AnswerKey();
        w.cmdNext->click();
        QCOMPARE(run.key.path, program() + QStringLiteral("/p5-1.ky4"));
        folder = flow->folderWindow();
        QVERIFY(folder);
        doubleClickItem(folder->ui().dirDirs, folderItem(folder->ui().dirDirs, classFolder()));
        QCOMPARE(folder->openFolder(), classFolder());
        const frmFolder::Controls& g = folder->ui();
        QStringList files;
        for (int i = 0; i < g.filListBox->count(); ++i)
            files << g.filListBox->item(i)->text();
        QCOMPARE(
            files, QStringList({ QStringLiteral("ann.qz4"), QStringLiteral("ben.qz4"), QStringLiteral("old.qz4") }));
        // Next without a file, then with an incompatible one.
        g.cmdOK->click();
        QCOMPARE(services.messages.texts().last(), QStringLiteral("You must choose a valid student file to score."));
        clickItem(g.filListBox, fileItem(g.filListBox, QStringLiteral("old.qz4")));
        QCOMPARE(g.lblName->text(), QStringLiteral("Incompatible File"));
        QVERIFY(!folder->validFileChosen());
        QTest::keyClick(folder, Qt::Key_Return);
        QCOMPARE(services.messages.shown.size(), 4);
        clickItem(g.filListBox, fileItem(g.filListBox, QStringLiteral("ben.qz4")));
        QCOMPARE(g.lblName->text(), QStringLiteral("Ben Some"));
        g.cmdHelp->click();
        QCOMPARE(services.help.contexts.last(), 80);
        QTest::keyClick(folder, Qt::Key_F1);
        QCOMPARE(services.help.contexts.mid(services.help.contexts.size() - 2), QList<int>({ 80, 80 }));
        QTest::keyClick(folder, Qt::Key_Return);
        QTRY_VERIFY(frame.reportWindow());
        QVERIFY(!flow->folderWindow());
        frmPrint* report = frame.reportWindow();
        QCOMPARE(report->windowTitle(), QStringLiteral("Detail Report for Ben Some"));
        QCOMPARE(run.request.files.size(), 1);
        QCOMPARE(run.request.files.first().path, classFolder() + QStringLiteral("/ben.qz4"));
        QVERIFY(report->ui().cmdClose->isVisible());
        QVERIFY(report->ui().cmdHelp->isVisible());
        const int before = m_exits;
        report->ui().cmdexit->click();
        QCOMPARE(m_exits, before + 1);
    }

    void groupSearchSelectAndReportType()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        frmMDI frame(run);
        startToWizard(frame, run, services, QStringLiteral("ABCD")); // the password set before, verified
        WizardFlow* flow = wizardFlowOf(frame);
        const fileForm::Controls& w = flow->wizard()->ui();
        w.cmbKeyfiles->setCurrentIndex(1);
        w.cmdNext->click();
        QTest::mouseClick(w.optGroup, Qt::LeftButton, {}, QPoint(4, w.optGroup->height() / 2));
        QVERIFY(w.optGroup->isChecked());
        w.cmdNext->click();
        QTRY_VERIFY(flow->folderWindow());
        frmFolder* folder = flow->folderWindow();
        QCOMPARE(folder->helpContext(), 70);
        QCOMPARE(folder->ui().lblFolder->text(),
            QStringLiteral("Doubleclick the folder in which you would like the search to begin:"));
        QVERIFY(folder->ui().txtInclude->isVisible());
        QVERIFY(folder->ui().chkSubFolders->isChecked());
        QVERIFY(!folder->ui().filListBox->isVisible());
        // The include text starts as a single period, which takes every file; emptied, it is refused.
        QCOMPARE(folder->ui().txtInclude->text(), QStringLiteral("."));
        folder->ui().txtInclude->clear();
        folder->ui().cmdOK->click();
        QCOMPARE(services.messages.texts().last(), QStringLiteral("You must identify the files you wish included."));
        QCOMPARE(folder->focusWidget(), folder->ui().txtInclude);
        QTest::keyClicks(folder->ui().txtInclude, QStringLiteral(".qz"));
        QCOMPARE(run.IncludeFilter, QStringLiteral(".qz"));
        // The class folder highlighted, not opened: the search begins there.
        clickItem(folder->ui().dirDirs, folderItem(folder->ui().dirDirs, classFolder()));
        QCOMPARE(folder->openFolder(), program());
        QStringList entered;
        connect(folder, &frmFolder::searchEnteredFolder, this, [&entered](const QString& f) { entered << f; });
        QTest::keyClick(folder, Qt::Key_Return);
        QTRY_VERIFY(flow->selectWindow());
        QCOMPARE(entered, QStringList({ classFolder(), classFolder() + QStringLiteral("/sec2") }));
        QCOMPARE(run.LastSearchFolder, classFolder());
        QTRY_VERIFY(!flow->folderWindow());

        frmSelect* select = flow->selectWindow();
        const frmSelect::Controls& s = select->ui();
        QCOMPARE(s.grdSelect->horizontalHeaderItem(0)->text(), QStringLiteral("Matching Student Files"));
        QCOMPARE(s.grdSelect->rowCount(), 3);
        QCOMPARE(s.grdSelect->item(0, 0)->text(), QStringLiteral("Ann Perfect  ann.qz4"));
        QCOMPARE(s.grdSelect->item(1, 0)->text(), QStringLiteral("Ben Some  ben.qz4"));
        // A file below the folder searched is named by its path from there.
        QCOMPARE(s.grdSelect->item(2, 0)->text(), QStringLiteral("Cy Empty  sec2/cy.qz4"));
        QVERIFY(!s.cmdOk->isEnabled());
        tickRow(s.grdSelect, 1);
        QVERIFY(s.cmdOk->isEnabled());
        tickRow(s.grdSelect, 1);
        QVERIFY(!s.cmdOk->isEnabled());
        s.cmdSelect->click();
        QCOMPARE(select->ticks(), std::vector<bool>({ true, true, true }));
        QVERIFY(s.cmdOk->isEnabled());
        s.cmdClear->click();
        QCOMPARE(select->ticks(), std::vector<bool>({ false, false, false }));
        QVERIFY(!s.cmdOk->isEnabled());
        tickRow(s.grdSelect, 2);
        s.cmdHelp->click();
        QCOMPARE(services.help.contexts.last(), 90);
        // Exit ends the program from the list and from the report type.
        const int exits = m_exits;
        s.cmdCancel->click();
        QCOMPARE(m_exits, exits + 1);
        // Back (Esc): the folder window searches afresh, the ticks are gone.
        QTest::keyClick(select, Qt::Key_Escape);
        QVERIFY(run.found.empty());
        QTRY_VERIFY(flow->folderWindow());
        folder = flow->folderWindow();
        QCOMPARE(folder->openFolder(), classFolder());
        QCOMPARE(folder->ui().txtInclude->text(), QStringLiteral(".qz"));
        // Without subfolders only the open folder is searched.
        folder->ui().chkSubFolders->click();
        folder->ui().cmdOK->click();
        QTRY_VERIFY(flow->selectWindow() && flow->selectWindow()->ui().grdSelect->rowCount() == 2);
        select = flow->selectWindow();
        QCOMPARE(select->ticks(), std::vector<bool>({ false, false }));
        tickRow(select->ui().grdSelect, 1);
        QTest::keyClick(select, Qt::Key_Return);
        QTRY_VERIFY(flow->reportTypeDialog() && flow->reportTypeDialog()->isVisible());
        frmRepType* repType = flow->reportTypeDialog();
        QCOMPARE(repType->windowTitle(), QStringLiteral("Select Report Type"));
        QVERIFY(repType->ui().optDisplay0->isChecked());
        repType->ui().cmdHelp->click();
        QCOMPARE(services.help.contexts.last(), 100);
        repType->ui().cmdCancel->click();
        QCOMPARE(m_exits, exits + 2);
        repType->ui().optDisplay1->click();
        repType->ui().cmdBack->click();
        QVERIFY(!repType->isVisible());
        QVERIFY(select->isVisible());
        select->ui().cmdOk->click();
        QTRY_VERIFY(flow->reportTypeDialog()->isVisible());
        QVERIFY(flow->reportTypeDialog()->ui().optDisplay1->isChecked());
        QTest::keyClick(flow->reportTypeDialog(), Qt::Key_Return);
        QTRY_VERIFY(frame.reportWindow());
        QCOMPARE(run.request.singleFileMode, false);
        QCOMPARE(run.request.detailWanted, false);
        QCOMPARE(run.request.files.size(), 2);
        QVERIFY(!run.request.files.at(0).ticked);
        QVERIFY(run.request.files.at(1).ticked);
        QCOMPARE(run.request.files.at(1).path, classFolder() + QStringLiteral("/ben.qz4"));
        QVERIFY(!select->isVisible());
        frmPrint* report = frame.reportWindow();
        QCOMPARE(report->results().results.size(), size_t(1));
        QCOMPARE(report->results().results.front().name, QStringLiteral("Ben Some"));
    }

    // A teacher's whole group run by the keyboard alone: the key, the mode
    // page's options, the folder list opened by Return, the search's options
    // and Start, the check list, the report type and the summary.
    void groupByKeysAlone()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        frmMDI frame(run);
        startToWizard(frame, run, services, QStringLiteral("abcd"));
        frame.resize(1280, 1000);
        // The keys go where the focus is, in the active window.
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        WizardFlow* flow = wizardFlowOf(frame);
        fileForm* wizard = flow->wizard();
        const fileForm::Controls& w = wizard->ui();
        QCOMPARE(focused(wizard), w.cmbKeyfiles);
        press(wizard, Qt::Key_Down);
        QCOMPARE(w.cmbKeyfiles->currentText(), QStringLiteral("p5-1"));
        press(wizard, Qt::Key_Return);
        // The mode page shows both options whole.
        QVERIFY(w.Frame2->isVisible());
        for (QRadioButton* option : { w.optSpecific, w.optGroup }) {
            const corvana::testing::CaseTrace traced(option->objectName());
            QVERIFY(option->isVisible());
            QVERIFY(option->height() >= option->sizeHint().height());
            QVERIFY(option->width() >= option->sizeHint().width());
            QVERIFY(w.Frame2->geometry().contains(option->geometry()));
        }
        QVERIFY(w.Frame2->width() >= w.Frame2->sizeHint().width());
        QVERIFY(tabTo(w.optSpecific));
        press(wizard, Qt::Key_Down);
        QVERIFY(w.optGroup->isChecked());
        QCOMPARE(focused(wizard), w.optGroup);
        press(wizard, Qt::Key_Return);
        QTRY_VERIFY(flow->folderWindow() && flow->folderWindow()->isVisible());

        frmFolder* folder = flow->folderWindow();
        const frmFolder::Controls& f = folder->ui();
        QCOMPARE(focused(folder), f.dirDirs);
        // Return opens the highlighted folder and does not start the search; Backspace goes back up.
        QVERIFY(highlightFolder(f.dirDirs, groupFolder()));
        press(folder, Qt::Key_Return);
        QCOMPARE(folder->openFolder(), groupFolder());
        QVERIFY(!flow->selectWindow());
        press(folder, Qt::Key_Backspace);
        QCOMPARE(folder->openFolder(), program());
        QVERIFY(highlightFolder(f.dirDirs, groupFolder()));
        press(folder, Qt::Key_Return);
        QCOMPARE(folder->openFolder(), groupFolder());
        // One round of Tab reaches the volumes, the folders, the search's options and Start.
        QSet<QWidget*> reached;
        for (int i = 0; i < 12; ++i) {
            reached.insert(focused(folder));
            press(folder, Qt::Key_Tab);
        }
        for (QWidget* control :
            std::initializer_list<QWidget*> { f.drvDrives, f.dirDirs, f.chkSubFolders, f.txtInclude, f.cmdOK })
            QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
        QVERIFY(tabTo(f.chkSubFolders));
        press(folder, Qt::Key_Space);
        QVERIFY(!f.chkSubFolders->isChecked());
        QVERIFY(tabTo(f.txtInclude));
        // The period it starts with is selected whole as the box gets the focus: typing replaces it.
        QCOMPARE(f.txtInclude->text(), QStringLiteral("."));
        QTRY_COMPARE(f.txtInclude->selectedText(), QStringLiteral("."));
        QTest::keyClicks(focused(folder), QStringLiteral(".qz"));
        QCOMPARE(f.txtInclude->text(), QStringLiteral(".qz"));
        QVERIFY(tabTo(f.cmdOK));
        press(folder, Qt::Key_Space);
        QTRY_VERIFY(flow->selectWindow());

        // The file that does not read as a data file is listed by its name.
        frmSelect* select = flow->selectWindow();
        const frmSelect::Controls& s = select->ui();
        QCOMPARE(s.grdSelect->rowCount(), 4);
        QCOMPARE(s.grdSelect->item(2, 0)->text(), QStringLiteral("Ben Some  cut.qz4"));
        QCOMPARE(s.grdSelect->item(3, 0)->text(), QStringLiteral("junk.qz4"));
        QCOMPARE(focused(select), s.grdSelect);
        press(select, Qt::Key_Return); // Select All, the default button at first
        QCOMPARE(select->ticks(), std::vector<bool>({ true, true, true, true }));
        press(select, Qt::Key_Return);
        QTRY_VERIFY(flow->reportTypeDialog() && flow->reportTypeDialog()->isVisible());
        frmRepType* repType = flow->reportTypeDialog();
        // Offscreen, the modal dialog is not made the application's active window by itself.
        QApplication::setActiveWindow(repType);
        QVERIFY(QTest::qWaitForWindowActive(repType));
        QVERIFY(tabTo(repType->ui().optDisplay0));
        press(repType, Qt::Key_Down);
        QVERIFY(repType->ui().optDisplay1->isChecked());
        const qsizetype shown = services.messages.shown.size();
        press(repType, Qt::Key_Return);
        QTRY_VERIFY(frame.reportWindow());

        // The summary: the right and wrong files graded, the others named by file with the reason.
        frmPrint* report = frame.reportWindow();
        const ReportTable& t = report->report();
        QCOMPARE(t.caption, QStringLiteral("Summary Report"));
        QCOMPARE(t.cellText(6, 0), QStringLiteral("Ann Perfect (ann.qz4)"));
        QCOMPARE(t.cellText(6, 3), QStringLiteral("100.00"));
        // A vendor of the key is missing from Ben's file: his name is marked, his percent a number.
        QCOMPARE(t.cellText(7, 0), QStringLiteral("Ben Some (ben.qz4) *"));
        QVERIFY(t.cellText(7, 2).toInt() > 0);
        QCOMPARE(t.cellText(7, 3), QStringLiteral(" 94.29"));
        QCOMPARE(t.cellText(11, 0), QString::fromUtf16(MissingRecordsNote));
        const QString damaged = QStringLiteral("Data file is not an accounting file or data file is corrupted.");
        QCOMPARE(t.cellText(8, 0), QStringLiteral("cut.qz4"));
        QCOMPARE(t.cellText(8, 1), damaged);
        QCOMPARE(t.cellText(9, 0), QStringLiteral("junk.qz4"));
        QCOMPARE(t.cellText(9, 1), damaged);
        // The message boxes after the run keep their own text.
        const QStringList texts = services.messages.texts().mid(shown);
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts.at(0).startsWith(QStringLiteral("Disk error reading ")));
        QVERIFY(texts.at(0).contains(QStringLiteral("cut.qz4")));
        // Every column shows without scrolling sideways.
        QVERIFY(report->ui().vsFlex->widthForColumns(ReportGridColumns) <= report->ui().vsFlex->width());
    }

    // One student's file by the keyboard alone: Next on the mode page, folders opened with Return.
    void oneFileByKeysAlone()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        frmMDI frame(run);
        startToWizard(frame, run, services, QStringLiteral("abcd"));
        frame.resize(1280, 1000);
        // The keys go where the focus is, in the active window.
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        WizardFlow* flow = wizardFlowOf(frame);
        fileForm* wizard = flow->wizard();
        press(wizard, Qt::Key_Down);
        press(wizard, Qt::Key_Return);
        // The mode page takes the focus on its chosen option; Return goes on with it.
        QCOMPARE(focused(wizard), wizard->ui().optSpecific);
        press(wizard, Qt::Key_Return);
        QTRY_VERIFY(flow->folderWindow() && flow->folderWindow()->isVisible());
        frmFolder* folder = flow->folderWindow();
        const frmFolder::Controls& f = folder->ui();
        const qsizetype shown = services.messages.shown.size();
        QVERIFY(highlightFolder(f.dirDirs, classFolder()));
        press(folder, Qt::Key_Return);
        QCOMPARE(folder->openFolder(), classFolder());
        QCOMPARE(services.messages.shown.size(), shown); // Return opened the folder, it did not press Next
        QVERIFY(tabTo(f.filListBox));
        press(folder, Qt::Key_Down);
        press(folder, Qt::Key_Down);
        QCOMPARE(f.filListBox->currentItem()->text(), QStringLiteral("ben.qz4"));
        QCOMPARE(f.lblName->text(), QStringLiteral("Ben Some"));
        // Alt+Up goes to the parent folder from anywhere in the window, and back down by Return.
        press(folder, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(folder->openFolder(), program());
        QVERIFY(tabTo(f.dirDirs));
        QVERIFY(highlightFolder(f.dirDirs, classFolder()));
        press(folder, Qt::Key_Return);
        QVERIFY(tabTo(f.filListBox));
        press(folder, Qt::Key_Down);
        press(folder, Qt::Key_Down);
        press(folder, Qt::Key_Return);
        QTRY_VERIFY(frame.reportWindow());
        frmPrint* report = frame.reportWindow();
        QCOMPARE(report->windowTitle(), QStringLiteral("Detail Report for Ben Some"));
        QVERIFY(report->ui().vsFlex->widthForColumns(ReportGridColumns) <= report->ui().vsFlex->width());
    }

    // A file and its folder whose names begin and end with blanks, chosen by
    // keys: previewed, graded and headed by the names as they stand on disk.
    void oneFileWithBlanksAroundItsNames()
    {
        const QString spaced = m_dir.path() + QStringLiteral("/ spaced ");
        copyFixture("ann.qz4", spaced + QStringLiteral("/ lead.qz4"));
        fakes::FakeServices services;
        CheckerRunState run;
        frmMDI frame(run);
        startToWizard(frame, run, services, QStringLiteral("abcd"));
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        WizardFlow* flow = wizardFlowOf(frame);
        press(flow->wizard(), Qt::Key_Down);
        press(flow->wizard(), Qt::Key_Return);
        press(flow->wizard(), Qt::Key_Return);
        QTRY_VERIFY(flow->folderWindow() && flow->folderWindow()->isVisible());
        frmFolder* folder = flow->folderWindow();
        const frmFolder::Controls& f = folder->ui();
        const qsizetype shown = services.messages.shown.size();
        press(folder, Qt::Key_Backspace);
        QCOMPARE(folder->openFolder(), m_dir.path());
        QVERIFY(highlightFolder(f.dirDirs, spaced));
        press(folder, Qt::Key_Return);
        QCOMPARE(folder->openFolder(), spaced);
        QVERIFY(tabTo(f.filListBox));
        press(folder, Qt::Key_Down);
        QCOMPARE(f.filListBox->currentItem()->text(), QStringLiteral(" lead.qz4"));
        QCOMPARE(f.lblName->text(), QStringLiteral("Ann Perfect"));
        press(folder, Qt::Key_Return);
        QTRY_VERIFY(frame.reportWindow());
        QCOMPARE(run.request.files.first().path, spaced + QStringLiteral("/ lead.qz4"));
        const ReportTable& t = frame.reportWindow()->report();
        QCOMPARE(t.caption, QStringLiteral("Detail Report for Ann Perfect"));
        QCOMPARE(t.cellText(2, 1), QStringLiteral(" lead.qz4"));
        QCOMPARE(services.messages.shown.size(), shown);
    }

    void cancelAndExitWhileSearching()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        run.LastSearchFolder = program();
        run.IncludeFilter = QStringLiteral(".");
        frmMDI frame(run);
        frame.Form_Load(program());
        frame.show();
        WizardFlow* flow = nullptr;
        toGroupFolderWindow(frame, flow);
        const fileForm::Controls& w = flow->wizard()->ui();
        QPointer<frmFolder> folder = flow->folderWindow();
        QVERIFY(folder);
        // Cancel while the search runs: it stops and the window comes back afresh.
        connect(folder, &frmFolder::searchEnteredFolder, folder, [&folder] {
            QVERIFY(folder->searching());
            QVERIFY(!folder->ui().cmdOK->isEnabled());
            QVERIFY(!folder->ui().dirDirs->isEnabled());
            folder->ui().cmdCancelSearch->click();
        });
        folder->ui().cmdOK->click();
        QTRY_VERIFY(!folder);
        QVERIFY(!flow->selectWindow());
        folder = flow->folderWindow();
        QVERIFY(folder && folder->isVisible());
        QCOMPARE(folder->ui().txtInclude->text(), QStringLiteral("."));
        // Exit while it runs: the search stops, then the program ends.
        const int before = m_exits;
        connect(folder, &frmFolder::searchEnteredFolder, folder, [&folder] { folder->ui().cmdExit->click(); });
        folder->ui().cmdOK->click();
        QCOMPARE(m_exits, before + 1);
        QVERIFY(folder);
        QVERIFY(!folder->searching());
        QVERIFY(!flow->selectWindow());
        // Esc in the folder window, and Exit in the wizard window, end the program too.
        QTest::keyClick(folder, Qt::Key_Escape);
        QCOMPARE(m_exits, before + 2);
        // The close box ends it as well (the window is left to the program's end).
        folder->close();
        QCOMPARE(m_exits, before + 3);
        QVERIFY(folder);
        w.cmdCancel->click();
        QCOMPARE(m_exits, before + 4);
    }

    // A folder highlighted in the list and removed before Next (from another
    // window) cannot be searched: a message after the search names it, and
    // the check list follows without its files.
    void aFolderTheSearchCannotOpenIsNamed()
    {
        fakes::FakeServices services;
        const QString gone = program() + QStringLiteral("/gone");
        copyFixture("ann.qz4", gone + QStringLiteral("/ann.qz4"));
        CheckerRunState run;
        run.LastSearchFolder = program();
        run.IncludeFilter = QStringLiteral(".");
        frmMDI frame(run);
        frame.Form_Load(program());
        frame.show();
        WizardFlow* flow = nullptr;
        toGroupFolderWindow(frame, flow);
        frmFolder* folder = flow->folderWindow();
        QVERIFY(folder);
        QVERIFY(highlightFolder(folder->ui().dirDirs, gone));
        QVERIFY(QDir(gone).removeRecursively());
        const qsizetype shown = services.messages.shown.size();
        // Named over the check list, once the folder window has gone.
        QStringList behind;
        services.messages.whenShown = [&](const fakes::ShownMessage&) {
            behind << (flow->folderWindow() ? u"folder window"_s : u""_s)
                    + (flow->selectWindow() ? u"check list"_s : u""_s);
        };
        folder->ui().cmdOK->click();
        QTRY_VERIFY(flow->selectWindow());
        QCOMPARE(services.messages.texts().mid(shown), QStringList { unopenedFoldersMessage({ gone }) });
        QCOMPARE(behind, QStringList { u"check list"_s });
        QCOMPARE(services.messages.shown.last().icon, MsgIcon::Warning);
        QCOMPARE(services.messages.shown.last().detail, QString());
        QCOMPARE(flow->selectWindow()->ui().grdSelect->rowCount(), 0);

        // Fifteen such folders: the message names ten, and its detail all fifteen.
        QStringList fifteen;
        for (int i = 1; i <= 15; ++i)
            fifteen << gone + QString::number(i);
        flow->groupSearched(fifteen);
        QTRY_VERIFY(flow->selectWindow());
        QCOMPARE(services.messages.shown.last().text, unopenedFoldersMessage(fifteen));
        QCOMPARE(services.messages.shown.last().detail.split(u'\n'), fifteen);
    }

    // A read-only program folder (an install): the folder window opens in the
    // home folder, "Look in" offers it first, the include text takes every
    // file, and a class folder under the home folder is searched by keys alone.
    void folderWindowOnAnInstall()
    {
        fakes::FakeServices services;
        QTemporaryDir home;
        const QString classes = home.path() + QStringLiteral("/classes");
        const QString p51 = classes + QStringLiteral("/p5-1");
        copyFixture("ann.qz4", p51 + QStringLiteral("/sam1.qz4"));
        copyFixture("ann.qz4", p51 + QStringLiteral("/sam2.qz4"));
        QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/Documents")));
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        const auto restore = qScopeGuard([&oldHome] { qputenv("HOME", oldHome); });
        QCOMPARE(QDir::homePath(), home.path());

        CheckerRunState run;
        frmMDI frame(run);
        frame.Form_Load(program());
        QVERIFY(run.ProgramFolderWritable); // the test's own folder
        run.ProgramFolderWritable = false; // as an install's is to its users
        frame.resize(1280, 1000);
        frame.show();
        WizardFlow* flow = nullptr;
        toGroupFolderWindow(frame, flow);
        QTRY_VERIFY(flow->folderWindow() && flow->folderWindow()->isVisible());
        frmFolder* folder = flow->folderWindow();
        const frmFolder::Controls& f = folder->ui();
        QCOMPARE(folder->openFolder(), home.path());
        QCOMPARE(f.drvDrives->itemData(0).toString(), home.path());
        QCOMPARE(f.drvDrives->currentIndex(), 0);
        QVERIFY(f.drvDrives->count() >= 2);
        QVERIFY(f.drvDrives->findData(QDir::rootPath()) > 0);
        for (int i = 1; i < f.drvDrives->count(); ++i) {
            const QString place = f.drvDrives->itemData(i).toString();
            QVERIFY2(place == QDir::rootPath() || QStorageInfo(place).rootPath() == place, qPrintable(place));
        }
        QCOMPARE(f.txtInclude->text(), QStringLiteral("."));
        QCOMPARE(f.Label2->text(), QStringLiteral("Include files containing the following characters: (e.g. 7-S):"));
        // Another place and back: the home folder again.
        f.drvDrives->setCurrentIndex(1);
        folder->drvDrives_Click(1);
        QVERIFY(folder->openFolder() != home.path());
        f.drvDrives->setCurrentIndex(0);
        folder->drvDrives_Click(0);
        QCOMPARE(folder->openFolder(), home.path());

        // By keys: Down to the class folder, Return, Down to the problem's folder, Return, Alt+N.
        QApplication::setActiveWindow(folder);
        QVERIFY(QTest::qWaitForWindowActive(folder));
        QCOMPARE(focused(folder), f.dirDirs);
        int presses = 0;
        for (const QString& target : { classes, p51 }) {
            while (frmFolder::folderOfItem(f.dirDirs->currentItem()) != target && presses < 40) {
                press(folder, Qt::Key_Down);
                ++presses;
            }
            press(folder, Qt::Key_Return);
            ++presses;
        }
        QCOMPARE(folder->openFolder(), p51);
        QVERIFY2(presses <= 8, qPrintable(QString::number(presses)));
        press(folder, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(flow->selectWindow());
        QCOMPARE(run.LastSearchFolder, p51);
        const frmSelect::Controls& s = flow->selectWindow()->ui();
        QCOMPARE(s.grdSelect->rowCount(), 2);
        QCOMPARE(s.grdSelect->item(0, 0)->text(), QStringLiteral("Ann Perfect  sam1.qz4"));
        QCOMPARE(s.grdSelect->item(1, 0)->text(), QStringLiteral("Ann Perfect  sam2.qz4"));
        s.cmdSelect->click();
        s.cmdOk->click();
        QTRY_VERIFY(flow->reportTypeDialog() && flow->reportTypeDialog()->isVisible());
        flow->reportTypeDialog()->ui().optDisplay1->click();
        flow->reportTypeDialog()->ui().cmdOk->click();
        QTRY_VERIFY(frame.reportWindow());
        // The two students of one name, told apart by their files.
        const ReportTable& t = frame.reportWindow()->report();
        QCOMPARE(t.cellText(6, 0), QStringLiteral("Ann Perfect (sam1.qz4)"));
        QCOMPARE(t.cellText(7, 0), QStringLiteral("Ann Perfect (sam2.qz4)"));
    }

    void keyListFilters()
    {
        fakes::FakeServices services;
        QTemporaryDir empty;
        {
            CheckerRunState run;
            frmMDI frame(run);
            frame.Form_Load(empty.path());
            const int before = m_exits;
            QVERIFY(!WizardFlow(frame).start());
            QCOMPARE(m_exits, before + 1);
            QCOMPARE(services.messages.texts().last(),
                QStringLiteral("No answer key files could be found.  Answer keys (.ky4 files) go in ")
                    + QDir::toNativeSeparators(empty.path()) + u'.');
        }
        for (const char* line : { "zz", "bad.k" }) {
            const corvana::testing::CaseTrace traced(QString::fromLatin1(line));
            CheckerRunState run;
            run.commandLine = QString::fromLatin1(line);
            frmMDI frame(run);
            frame.Form_Load(program());
            WizardFlow flow(frame);
            const int before = m_exits;
            const qsizetype shown = services.messages.shown.size();
            QVERIFY(flow.start());
            QCOMPARE(m_exits, before);
            QCOMPARE(flow.wizard()->ui().cmbKeyfiles->count(), 0);
            QCOMPARE(services.messages.shown.size(), shown + 1);
            QCOMPARE(services.messages.texts().last(), noKeyFilesMessage(program()));
        }
        for (const char* line : { "p5", "*.KY4" }) {
            const corvana::testing::CaseTrace traced(QString::fromLatin1(line));
            CheckerRunState run;
            run.commandLine = QString::fromLatin1(line);
            frmMDI frame(run);
            frame.Form_Load(program());
            WizardFlow flow(frame);
            QVERIFY(flow.start());
            const QString first = QString::fromLatin1(line) == u"p5" ? QStringLiteral("p5-1") : QStringLiteral("bad");
            QCOMPARE(flow.wizard()->ui().cmbKeyfiles->itemText(0), first);
        }
    }
};

QTEST_MAIN(CheckerWizardTest)
#include "test_checker_wizard.moc"
