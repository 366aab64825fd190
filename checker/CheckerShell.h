// What the checker's windows share for one run of dorvel: the program folder,
// the answer key, the files to check and how, and the two ways out that every
// window uses: ShowHelpTopic and the end of the program (which tests replace).
#pragma once

#include "checker/CheckEngine.h"
#include "checker/StudentFileSearch.h"

#include <QString>

#include <functional>

namespace corvana::dorvel
{

struct CheckerRunState {
    QString ProgramFolder;
    // False on an install, whose program folder its users cannot write: the
    // folder window then starts in the user's home folder.
    bool ProgramFolderWritable = true;
    QString UserFolder; // the user's data folder, where keys go when the program folder cannot be written
    QString KeyFolder; // where the password lies and the keys offered under it
    AnswerKey key;
    CheckRequest request; // StudentFilePaths with their ticks, SingleFileMode, DetailReportWanted
    bool CheckerReportBuilt = false;
    QString commandLine; // as the program received it
    // The File Selection Wizard's choices, kept for the whole run.
    int WizardStep = 0;
    // The include text as last typed; a single period, which takes every
    // student file, until the user types another.
    QString IncludeFilter = QStringLiteral(".");
    QString LastSearchFolder; // where the last group search began
    std::vector<FoundStudentFile> found; // the files of the last group search, in search order
};

// The run's state (one per program run).
CheckerRunState& checkerRun();

// Ends the program: every way out of the checker's windows comes here.
void endChecker();
// Replaces what endChecker does (nullptr: quit the application); answers the previous one.
std::function<void()> setCheckerExit(std::function<void()> exit);

// Opens the checker's help at a context number.
void ShowHelpTopic(int contextId);

// The checker's help pages: the folder "dvhelp" in the program folder.
QString checkerHelpFolder();

} // namespace corvana::dorvel
