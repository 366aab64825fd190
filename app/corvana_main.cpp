// corvana: the accounting program. One company per data file.
#include "data/AppState.h"
#include "data/LargePages.h"
#include "platform/BackgroundReads.h"
#include "platform/DesktopTrace.h"
#include "platform/EndAfterFirstPaint.h"
#include "platform/QtHelp.h"
#include "platform/QtLauncher.h"
#include "platform/QtServices.h"
#include "shell/MainForm.h"
#include "shell/ToolBarIcons.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Before anything is built: the main window, a file read at the start
    // (a long problem text's bytes among them) and the first paint take up
    // to about twenty megabytes of heap, which then come from large pages.
    corvana::startHeapOnLargePages(std::size_t(28) * 1024 * 1024);
    QApplication app(argc, argv);
    // The main window decides when the program ends (it may refuse to close).
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(corvana::programIcon());
    // Read, and the tool-bar pictures drawn, while the main window is being built.
    const corvana::FirstWindowReads firstWindowReads(corvana::drawPicturesAhead);

    auto state = corvana::makeAppState();
    corvana::QtServices services;
    corvana::QtLauncherService launcher;
    corvana::QtHelpService help([&state] { return state->run.ProgramFolder + QStringLiteral("/help"); });
    corvana::Services installed = corvana::installedServices();
    installed.launcher = &launcher;
    installed.help = &help;
    const corvana::Services previous = corvana::installServices(installed);

    // The command line is one optional data-file path.
    const QString commandLine = QCoreApplication::arguments().mid(1).join(u' ');

    int result = 0;
    {
        corvana::MainForm mainForm(*state);
        services.messageService().setParent(&mainForm);
        QObject::connect(&mainForm, &corvana::MainForm::shutDown, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        mainForm.startUp(commandLine);
        corvana::startDesktopTrace(&mainForm);
        // For the start-up benchmark and the install check.
        const corvana::EndAfterFirstPaint endAfterFirstPaint(&mainForm);
        mainForm.show();
        // Ask for the activation at once: the first activation brings up the
        // splash window, also where no window manager hands it out.
        mainForm.activateWindow();
        result = app.exec();
        services.messageService().setParent(nullptr);
    }
    corvana::installServices(previous);
    return result;
}
