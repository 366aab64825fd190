// Both programs as installed into a prefix that is read-only to the user who
// runs them (tests/install/installed_programs.sh installs the prefix and
// starts this test as such a user): corvana finds its files in the install
// and dorvel beside itself; dorvel keeps its password and takes its answer
// keys from the user's data folder, never offering the program folder's keys
// under that password, and grades a student's file against the user's key,
// also when the key is named on its command line.
#include "checker/CheckEngine.h"
#include "checker/CheckerPassword.h"
#include "checker/CheckerShell.h"
#include "checker/WizardFlow.h"
#include "checker/fileForm.h"
#include "checker/frmFolder.h"
#include "checker/frmMDI.h"
#include "checker/frmPassword.h"
#include "checker/frmPrint.h"
#include "checker/frmabout.h"
#include "core/ProgramFiles.h"
#include "data/AppState.h"
#include "maintenance/SampleCharts.h"
#include "shell/MainForm.h"
#include "shell/OutsidePrograms.h"
#include "tests/support/MainWindowHarness.h"
#include "tools/PlannerCalc.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace corvana;
using namespace corvana::dorvel;

class InstalledProgramsTest : public QObject
{
    Q_OBJECT
private:
    QString m_prefix;
    QString m_class;

    QString bin() const { return m_prefix + QStringLiteral("/bin"); }
    QString files() const { return m_prefix + QStringLiteral("/share/corvana"); }
    QString userFolder() const { return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/dorvel"); }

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

    // The system's mode bits of a file (0600 and the like).
    static int mode(const QString& path)
    {
        const int bits = int(QFile::permissions(path));
        return ((bits >> 12) & 7) << 6 | ((bits >> 4) & 7) << 3 | (bits & 7);
    }

private slots:
    void initTestCase()
    {
        m_prefix = qEnvironmentVariable("CORVANA_INSTALL_PREFIX");
        m_class = qEnvironmentVariable("CORVANA_CLASS_FOLDER");
        QVERIFY2(!m_prefix.isEmpty() && !m_class.isEmpty(),
            "tests/install/installed_programs.sh installs the programs and starts this test");
        // The case under test: an install this user cannot write to.
        QVERIFY(QFileInfo(bin() + QStringLiteral("/dorvel")).isExecutable());
        QVERIFY(!folderWritable(files()));
        QCoreApplication::setApplicationName(QStringLiteral("dorvel"));
        setCheckerExit([] {});
    }

    void cleanupTestCase() { setCheckerExit(nullptr); }

    void corvanaFindsItsFilesInTheInstall()
    {
        fakes::FakeServices services;
        auto state = makeAppState();
        testing::makeMainForm(*state)->startUp(QString(), bin());
        const RunState& run = state->run;
        QCOMPARE(run.ProgramFolder, files());
        QCOMPARE(run.ProgramFileFolder, bin());
        QVERIFY(!run.ProgramFileDate.isEmpty()); // the program file's date, for the about window
        QVERIFY(run.AboutLines.size() >= 18);
        QVERIFY(run.AboutLines.join(QString()).contains(QStringLiteral("Corvana")));
        for (int type = 1; type <= 3; ++type) {
            const SampleChart chart = readSampleChart(run.ProgramFolder, type);
            QVERIFY2(chart.problem.isEmpty() && !chart.lines.isEmpty(), qPrintable(chart.problem));
        }
        for (int page = 0; page < PlannerPageCount; ++page) {
            const QString picture = run.ProgramFolder + u'/' + QString::fromUtf16(plannerPageInfo(page).picture);
            QVERIFY2(!QPixmap(picture).isNull(), qPrintable(picture));
        }
        QVERIFY(!QPixmap(run.ProgramFolder + QStringLiteral("/Corvana_Splash.png")).isNull());
        QVERIFY(QFileInfo(run.ProgramFolder + QStringLiteral("/help/index.htm")).isFile());
        QVERIFY(QFileInfo(run.ProgramFolder + QStringLiteral("/samples/sample.qz4")).isFile());
        // The home page the Browser opens with no instruction page.
        QVERIFY(QFileInfo(browserPage(state->company, run, QString())).isFile());
        // The checker starts from the programs' folder.
        const CheckerLaunch launch = checkerLaunch(run.ProgramFileFolder, QStringLiteral("p5-1.ky4"), QString());
        QVERIFY(QFileInfo(launch.program).isExecutable());
    }

    void checkerKeepsItsPasswordAndKeysInTheUserFolder()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        run.UserFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(run.UserFolder, userFolder());
        frmMDI frame(run);
        frame.Form_Load(programFilesFolder(bin()));
        QCOMPARE(run.ProgramFolder, files());
        QVERIFY(QFileInfo(run.ProgramFolder + QStringLiteral("/dvhelp/index.htm")).isFile());
        // The normal start as the program makes it.
        frame.setNormalStart([&run](frmMDI& mdi) {
            chooseKeyFolder(run);
            if (askCheckerPassword(run.KeyFolder, &mdi, passwordPlaceOf(run)))
                startFileWizard(mdi);
        });
        frame.resize(1000, 800);
        frame.show();
        frame.Form_Activate();
        QVERIFY(frame.aboutWindow());
        bool firstUse = false;
        whenModal<frmPassword>([&firstUse](frmPassword* w) {
            firstUse = w->windowTitle() == QStringLiteral("Enter a New Password");
            QTest::keyClicks(w->ui().txtPassword, QStringLiteral("teacher"));
            QTest::keyClick(w->ui().txtPassword, Qt::Key_Return);
        });
        QTest::keyClick(frame.aboutWindow(), Qt::Key_Return);
        QTRY_VERIFY(wizardFlowOf(frame) && wizardFlowOf(frame)->wizard());
        QVERIFY(firstUse);
        // Reinstalling would not reset a password kept here: the first-use text says which file to delete.
        QCOMPARE(services.messages.texts().value(0),
            firstUsePasswordMessage(passwordFilePath(userFolder()), PasswordPlace::UserFolder));
        QVERIFY(services.messages.texts().value(0).endsWith(
            QStringLiteral("To set a new password, delete ") + passwordFilePath(userFolder()) + u'.'));

        // The new password lies in the user's folder, readable by its owner alone.
        QCOMPARE(run.KeyFolder, userFolder());
        const QString password = passwordFilePath(userFolder());
        QCOMPARE(readPasswordFile(password).state, StoredPassword::State::Set);
        QVERIFY(verifyPassword(readPasswordFile(password), QStringLiteral("TEACHER")));
        QCOMPARE(mode(password), 0600);
        QCOMPARE(mode(userFolder()), 0700);
        QVERIFY(!QFileInfo::exists(passwordFilePath(files())));

        // Only the user's key is offered: the program folder's key lies beside no password of this user.
        QVERIFY(QFileInfo(files() + QStringLiteral("/shipped.ky4")).isFile());
        fileForm* wizard = wizardFlowOf(frame)->wizard();
        const fileForm::Controls& w = wizard->ui();
        QCOMPARE(w.cmbKeyfiles->count(), 1);
        QCOMPARE(w.cmbKeyfiles->itemText(0), QStringLiteral("p5-1"));
        w.cmdNext->click();
        w.cmdNext->click();
        QTRY_VERIFY(wizardFlowOf(frame)->folderWindow());
        QCOMPARE(run.key.path, userFolder() + QStringLiteral("/p5-1.ky4"));
        QVERIFY(run.key.usable());
        // The folder window opens in the home folder, not in the read-only
        // program folder; "Look in" offers the home folder first; the include
        // text takes every student file.
        QVERIFY(!run.ProgramFolderWritable);
        const frmFolder::Controls& f = wizardFlowOf(frame)->folderWindow()->ui();
        QCOMPARE(wizardFlowOf(frame)->folderWindow()->openFolder(), QDir::homePath());
        QCOMPARE(f.drvDrives->itemData(0).toString(), QDir::homePath());
        QCOMPARE(f.drvDrives->currentIndex(), 0);
        QCOMPARE(f.txtInclude->text(), QStringLiteral("."));

        // The student's file graded against the user's key.
        CheckRequest request;
        request.files = { CheckFile { m_class + QStringLiteral("/ben.qz4"), true } };
        const CheckRun check = RunCheck(run.key, request);
        QVERIFY(check.messages.isEmpty());
        QCOMPARE(check.results.size(), size_t(1));
        QCOMPARE(check.results[0].name, QStringLiteral("Ben Some"));
        QCOMPARE(check.results[0].itemsChecked, 70);
        QCOMPARE(check.results[0].errorsFound, 4);
        wizardFlowOf(frame)->folderWindow()->ui().cmdCancel->click();
    }

    void commandLineKeyFromTheUserFolder()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        run.UserFolder = userFolder();
        run.commandLine = QStringLiteral("p5-1.ky4|") + m_class + QStringLiteral("/ben.qz4");
        frmMDI frame(run);
        frame.Form_Load(programFilesFolder(bin()));
        frame.resize(1000, 800);
        frame.show();
        frame.Form_Activate();
        QVERIFY(services.messages.shown.isEmpty());
        QVERIFY(frame.reportWindow());
        QCOMPARE(run.key.path, userFolder() + QStringLiteral("/p5-1.ky4"));
        QCOMPARE(frame.reportWindow()->windowTitle(), QStringLiteral("Detail Report for Ben Some"));
    }
};

QTEST_MAIN(InstalledProgramsTest)
#include "test_installed_programs.moc"
