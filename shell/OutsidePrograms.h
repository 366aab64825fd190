// What the commands that reach outside the program decide: the answer key and
// the command line of the solution checker, the calculator to start, the page
// the browser opens and the problem's own help page. Plain logic; the
// commands start programs and open documents through the launcher service.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QString>
#include <QStringList>

namespace corvana
{

// A name from a data file that may be used as a file name: no folder parts,
// no "..", no characters that mean something to a shell or a path.
bool isPlainFileName(const QString& name);

// A key name the checker may be started with: a plain file name that does
// not begin with "-", which the checker's toolkit would take for one of its
// own options (a style, a platform) rather than the key.
bool isCheckerKeyName(const QString& name);

// The answer key for the checker: the closing key once the journal holds
// closing entries ("Clo.Ent.") and the closing key's name is longer than 4
// characters, otherwise the key file; trimmed.
QString checkerKey(const CompanyData& company);

// The checker program beside this one, and its one argument "key|path".
struct CheckerLaunch {
    QString program;
    QStringList arguments;
};
CheckerLaunch checkerLaunch(const QString& programFolder, const QString& key, const QString& dataFilePath);

// The desktop calculators looked for on the path, in order.
const QStringList& calculatorPrograms();
inline const QString CalculatorMissing
    = QStringLiteral("The Windows calculator has not been installed on this computer.");

// The page the browser opens: the local home page when the problem names
// none, the demonstration page from the program folder, otherwise the copy in
// the temporary folder (the current folder while that is unknown). Empty
// when the name from the data file is not a plain ".htm"/".html" file name.
QString browserPage(const CompanyData& company, const RunState& run, const QString& currentFolder);

// The problem's own help page and the keyword to show in it, from the help
// reference "name/keyword": name.htm (or name.html) beside the data file, else
// in the program folder. Empty page when the reference names none or no such
// page exists; named then holds the page the reference names ("name.htm").
struct ProblemHelp {
    QString page;
    QString keyword;
    QString named;
};
ProblemHelp problemHelp(const CompanyData& company, const RunState& run);
// What the help says of a page the problem names that is not there.
QString problemHelpMissing(const QString& named);
// The help part of Problem Instructions: the problem's help page at its
// keyword, or the message that it could not be found; nothing when the
// problem names no page.
void showProblemHelp(const CompanyData& company, const RunState& run);

// Runs the checker command's launch part: starts the checker with the key and
// the path. A key that is not a plain file name is refused with a message.
// Answers whether the checker was asked to start.
bool startChecker(const CompanyData& company, const RunState& run);

// Starts the first calculator found on the path unless ours still runs; shows
// CalculatorMissing when none can be started. Answers whether a calculator
// runs afterwards.
bool startCalculator(const RunState& run);

// Opens the browser page with the desktop's program; false when refused or
// the page cannot be opened, which a message box says.
bool openBrowserPage(const CompanyData& company, const RunState& run, const QString& currentFolder);
// What the message box says when the page could not be opened.
QString browserPageNotOpened(const QString& page);

} // namespace corvana
