// dorvel: the solution checker. Grades students' data files against an answer key.
#include "checker/CheckerIcon.h"
#include "checker/CheckerShell.h"
#include "checker/WizardFlow.h"
#include "checker/frmMDI.h"
#include "checker/frmPassword.h"
#include "core/ProgramFiles.h"
#include "platform/BackgroundReads.h"
#include "platform/EndAfterFirstPaint.h"
#include "platform/QtHelp.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Names the user's data folder (QStandardPaths), whatever the program file is called.
    QCoreApplication::setApplicationName(QStringLiteral("dorvel"));
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(corvana::dorvel::checkerIcon());
    // Read while the frame window is being built.
    const corvana::FirstWindowReads firstWindowReads;

    corvana::QtServices services;
    corvana::QtHelpService help([] { return corvana::dorvel::checkerHelpFolder(); });
    corvana::Services installed = corvana::installedServices();
    installed.help = &help;
    const corvana::Services previous = corvana::installServices(installed);

    corvana::dorvel::CheckerRunState& run = corvana::dorvel::checkerRun();
    // The command line as the main program passes it: the key, "|" and the student's file.
    run.commandLine = QCoreApplication::arguments().mid(1).join(u' ');
    run.UserFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    int result = 0;
    {
        corvana::dorvel::frmMDI frame(run);
        services.messageService().setParent(&frame);
        frame.Form_Load(corvana::programFilesFolder(QCoreApplication::applicationDirPath()));
        // A normal start asks for the password, then opens the File Selection Wizard.
        // The password, and the answer keys offered under it, lie in the program
        // folder or, where that cannot be written, in the user's data folder.
        frame.setNormalStart([&run](corvana::dorvel::frmMDI& mdi) {
            corvana::dorvel::chooseKeyFolder(run);
            if (corvana::dorvel::askCheckerPassword(run.KeyFolder, &mdi, corvana::dorvel::passwordPlaceOf(run)))
                corvana::dorvel::startFileWizard(mdi);
        });
        // For scripts that start the program: end after the frame's first paint,
        // by which the start posted at its showing has run, unless a message is
        // waiting for an answer (a message left up keeps it running).
        const corvana::EndAfterFirstPaint endAfterFirstPaint(&frame);
        frame.showMaximized();
        result = app.exec();
        services.messageService().setParent(nullptr);
    }
    corvana::installServices(previous);
    return result;
}
