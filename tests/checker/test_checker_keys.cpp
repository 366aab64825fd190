// Every window of the checker walked by keys (its access keys, one letter per
// control, every control in the Tab round), the report window among them;
// the wizard's mode page taking the focus on its chosen option; type-ahead in
// the folder window's lists.
#include "checker/CheckerShell.h"
#include "checker/WizardFlow.h"
#include "checker/fileForm.h"
#include "checker/frmFolder.h"
#include "checker/frmMDI.h"
#include "checker/frmPassword.h"
#include "checker/frmPrint.h"
#include "checker/frmSelect.h"
#include "checker/frmabout.h"
#include "tests/support/FakeServices.h"
#include "tests/support/KeyWalk.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvana;
using namespace corvana::dorvel;
using namespace corvana::testing;

class CheckerKeysTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString program() const { return m_dir.path() + QStringLiteral("/prog"); }

    void copyFixture(const char* name, const QString& to)
    {
        QDir().mkpath(QFileInfo(to).path());
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_DIR "/") + QString::fromLatin1(name), to));
    }

    static QStringList walk(QWidget* window, const QString& name)
    {
        QApplication::processEvents();
        if (!window || !window->isVisible())
            return { name + QStringLiteral(": not shown") };
        window->activateWindow();
        QApplication::processEvents();
        return walkWindowByKeys(window, name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        copyFixture("p5-1.ky4", program() + QStringLiteral("/p5-1.ky4"));
        copyFixture("ann.qz4", program() + QStringLiteral("/alpha/ann.qz4"));
        copyFixture("ben.qz4", program() + QStringLiteral("/group/ben.qz4"));
        copyFixture("cy.qz4", program() + QStringLiteral("/group/cy.qz4"));
        QDir().mkpath(program() + QStringLiteral("/gamma"));
        setCheckerExit([] {});
    }
    void cleanupTestCase() { setCheckerExit(nullptr); }

    void everyWindowByKeys()
    {
        fakes::FakeServices services;
        QStringList faults;
        CheckerRunState run;
        run.LastSearchFolder = program();
        run.IncludeFilter = QStringLiteral(".");
        frmMDI frame(run);
        frame.Form_Load(program());
        frame.resize(1000, 800);
        frame.show();

        auto* about = new frmabout([] {});
        frame.showChild(about);
        faults << walk(about, QStringLiteral("frmabout"));
        about->unload();

        {
            frmPassword password(program());
            QVERIFY(password.Form_Load());
            password.show();
            faults << walk(&password, QStringLiteral("frmPassword"));
        }

        auto* flow = new WizardFlow(frame);
        QVERIFY(flow->start());
        fileForm* wizard = flow->wizard();
        faults << walk(wizard, QStringLiteral("fileForm (key)"));
        wizard->ui().cmdNext->click();
        faults << walk(wizard, QStringLiteral("fileForm (mode)"));
        wizard->ui().optGroup->setChecked(true);
        wizard->ui().cmdNext->click();
        QPointer<frmFolder> folder = flow->folderWindow();
        faults << walk(folder, QStringLiteral("frmFolder (group)"));
        folder->ui().cmdOK->click();
        QTRY_VERIFY(flow->selectWindow());
        faults << walk(flow->selectWindow(), QStringLiteral("frmSelect"));
        flow->selectWindow()->cmdSelect_Click();
        flow->selectWindow()->ui().cmdOk->click();
        QTRY_VERIFY(flow->reportTypeDialog());
        // The report type chosen has the focus, so that Down changes it.
        QCOMPARE(flow->reportTypeDialog()->focusWidget(), flow->reportTypeDialog()->ui().optDisplay0);
        faults << walk(flow->reportTypeDialog(), QStringLiteral("frmRepType"));
        flow->reportTypeDialog()->ui().cmdOk->click();
        QTRY_VERIFY(frame.reportWindow());
        faults << walk(frame.reportWindow(), QStringLiteral("frmPrint"));
        for (const QString& fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" faults")));
    }

    // The mode page takes the focus on the option chosen, however it is
    // reached (Next from the key page, Back from the folder window), so that
    // the arrows change the choice and Return goes on with it.
    void modePageFocusesTheChosenOption()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        run.LastSearchFolder = program();
        frmMDI frame(run);
        frame.Form_Load(program());
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        auto* flow = new WizardFlow(frame);
        QVERIFY(flow->start());
        const fileForm::Controls& w = flow->wizard()->ui();
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, key, modifiers);
            QApplication::processEvents();
        };
        QCOMPARE(QApplication::focusWidget(), w.cmbKeyfiles);
        press(Qt::Key_Return);
        QVERIFY(w.Frame2->isVisible());
        QCOMPARE(QApplication::focusWidget(), w.optSpecific);
        // It draws its focus: the page was reached by a key.
        QStyleOptionButton drawn;
        drawn.initFrom(w.optSpecific);
        QVERIFY(drawn.state & QStyle::State_HasFocus);
        QVERIFY(drawn.state & QStyle::State_KeyboardFocusChange);
        press(Qt::Key_Down);
        QVERIFY(w.optGroup->isChecked());
        QCOMPARE(QApplication::focusWidget(), w.optGroup);
        // Back to the key page and on again by the buttons' keys.
        press(Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w.cmbKeyfiles);
        press(Qt::Key_N, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w.optGroup);
        // On to the folder window and back from it.
        press(Qt::Key_Return);
        QPointer<frmFolder> folder = flow->folderWindow();
        QVERIFY(folder && folder->isVisible());
        folder->activateWindow();
        QApplication::processEvents();
        QTest::keyClick(folder->ui().dirDirs, Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(w.Frame2->isVisible());
        QVERIFY(w.optGroup->isChecked());
        // The frame comes back to the front (offscreen, by the test's hand).
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QTRY_COMPARE(QApplication::focusWidget(), w.optGroup);
    }

    // Typing a folder's first letters in the folder list goes to it, past
    // the blanks that indent it; the file list the same for a file's name.
    void folderListTakesTypeAhead()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        run.LastSearchFolder = program();
        frmMDI frame(run);
        frame.Form_Load(program());
        frame.show();
        auto* flow = new WizardFlow(frame);
        QVERIFY(flow->start());
        flow->wizard()->ui().cmdNext->click();
        flow->wizard()->ui().optGroup->setChecked(true);
        flow->wizard()->ui().cmdNext->click();
        frmFolder* folder = flow->folderWindow();
        QVERIFY(folder);
        QListWidget* dirs = folder->ui().dirDirs;
        dirs->setFocus();
        QTest::keyClicks(dirs, QStringLiteral("gr"));
        QCOMPARE(
            frmFolder::folderOfItem(dirs->currentItem()), QDir(program() + QStringLiteral("/group")).absolutePath());
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(dirs, QStringLiteral("G"));
        QCOMPARE(
            frmFolder::folderOfItem(dirs->currentItem()), QDir(program() + QStringLiteral("/gamma")).absolutePath());
        // Into the folder and back up: the list shows the program folder's folders again.
        QTest::keyClick(dirs, Qt::Key_Return);
        QTest::keyClick(dirs, Qt::Key_Backspace);
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(dirs, QStringLiteral("al"));
        QCOMPARE(
            frmFolder::folderOfItem(dirs->currentItem()), QDir(program() + QStringLiteral("/alpha")).absolutePath());
    }
};

QTEST_MAIN(CheckerKeysTest)
#include "test_checker_keys.moc"
