// corvana: the accounting program. One company per data file.
#include "data/AppState.h"
#include "data/Defaults.h"
#include "platform/QtServices.h"
#include "shell/MainForm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    corvana::QtServices services;
    auto state = corvana::makeAppState();
    state->run.AppTitle = QStringLiteral("Corvana Accounting");
    state->run.ProgramFolder = QCoreApplication::applicationDirPath();
    const QString separator = corvana::localeService().dateSeparator();
    state->run.DateSeparator = separator.isEmpty() ? QStringLiteral("/") : separator;
    corvana::SetDefaultTaxTables(state->company);
    corvana::ClearAllData(state->company, state->run);

    corvana::MainForm mainForm(*state);
    services.messageService().setParent(&mainForm);
    mainForm.show();
    return app.exec();
}
