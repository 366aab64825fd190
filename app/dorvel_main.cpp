// dorvel: the solution checker. Grades students' data files against an answer key.
#include "checker/CheckerShell.h"
#include "checker/WizardFlow.h"
#include "checker/frmMDI.h"
#include "checker/frmPassword.h"
#include "core/ProgramFiles.h"
#include "platform/QtHelp.h"
#include "platform/QtServices.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    corvana::QtServices services;
    corvana::QtHelpService help([] { return corvana::dorvel::checkerHelpFolder(); });
    corvana::Services installed = corvana::installedServices();
    installed.help = &help;
    const corvana::Services previous = corvana::installServices(installed);

    corvana::dorvel::CheckerRunState& run = corvana::dorvel::checkerRun();
    // The command line as the main program passes it: the key, "|" and the student's file.
    run.commandLine = QCoreApplication::arguments().mid(1).join(u' ');

    int result = 0;
    {
        corvana::dorvel::frmMDI frame(run);
        services.messageService().setParent(&frame);
        frame.Form_Load(corvana::programFilesFolder(QCoreApplication::applicationDirPath()));
        // A normal start asks for the password, then opens the File Selection Wizard.
        frame.setNormalStart([&run](corvana::dorvel::frmMDI& mdi) {
            if (corvana::dorvel::askCheckerPassword(run.ProgramFolder, &mdi))
                corvana::dorvel::startFileWizard(mdi);
        });
        frame.showMaximized();
        result = app.exec();
        services.messageService().setParent(nullptr);
    }
    corvana::installServices(previous);
    return result;
}
