// The checker's run state, its end and its help.
#include "checker/CheckerShell.h"

#include "core/Services.h"

#include <QCoreApplication>

namespace corvana::dorvel
{

namespace
{
// The exit function is a function-local static shared by endChecker and setCheckerExit. It stays
// empty until something is stored in it.
std::function<void()>& exitFunction()
{
    static std::function<void()> exit;
    return exit;
}
} // namespace

CheckerRunState& checkerRun()
{
    static CheckerRunState state;
    return state;
}

void endChecker()
{
    // An empty exit function falls back to quitting the application with code 0; a stored one is
    // called instead.
    if (exitFunction())
        exitFunction()();
    else
        QCoreApplication::exit(0);
}

std::function<void()> setCheckerExit(std::function<void()> exit)
{
    // The previous function is handed back so that a caller, such as a test, can restore it.
    std::function<void()> previous = std::move(exitFunction());
    exitFunction() = std::move(exit);
    return previous;
}

void ShowHelpTopic(int contextId)
{
    help().showContext(contextId);
}

QString checkerHelpFolder()
{
    return checkerRun().ProgramFolder + QStringLiteral("/dvhelp");
}

} // namespace corvana::dorvel
