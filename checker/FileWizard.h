// The File Selection Wizard as plain code: the steps of the wizard window
// (key page, mode page, folder window), what each step shows, the answer
// key's label in the folder window, the folder list of the folder window,
// the rows of the check list and the files a check of the ticked rows covers.
#pragma once

#include "checker/CheckEngine.h"
#include "checker/StudentFileSearch.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace corvana::dorvel
{

// WizardStep: 0 the key page, 1 the mode page, 2 the folder window reached.
inline constexpr int KeyPageStep = 0;
inline constexpr int ModePageStep = 1;
inline constexpr int FolderStep = 2;

// Help contexts of the wizard's windows.
inline constexpr int KeyPageHelp = 50;
inline constexpr int ModePageHelp = 60;
inline constexpr int GroupFolderHelp = 70;
inline constexpr int SingleFolderHelp = 80;
inline constexpr int SelectHelp = 90;
inline constexpr int ReportTypeHelp = 100;

inline constexpr char16_t NoKeyFilesMessage[] = u"No answer key files could be found.";

// The message of a key list found empty, saying where the keys go.
QString noKeyFilesMessage(const QString& keyFolder);

// Next and Back of the wizard window: the step they lead to.
int wizardNext(int step);
int wizardBack(int step);

// What the wizard window does to carry a step out.
struct WizardStepView {
    enum class Folder { Hide, Unload, Show };
    // Where the page puts the focus: the key list, or the option ticked on the mode page.
    enum class Focus { KeyList, ChosenMode };
    bool keyPage = false;
    bool modePage = false;
    bool backEnabled = false;
    Focus focus = Focus::KeyList;
    int helpContext = KeyPageHelp;
    Folder folder = Folder::Hide;
    // Step 2: the key is read, the wizard window is hidden and the folder window shown.
    bool leaveWizard = false;
};
WizardStepView Do_Wiz(int step);

// The path of the chosen answer key: the real file behind the list entry, in the program folder.
QString answerKeyPathOf(const QString& programFolder, const KeyFileEntry& entry);

// The answer key's name in the folder window: the path without its folder
// ("/" and "\" both separate folders), cut before its first ".KY" (any case).
QString answerKeyLabel(const QString& answerKeyPath);

// One line of the folder list: the open folder's parents from the root down,
// the open folder, then its subfolders in name order.
struct FolderListEntry {
    QString path;
    QString label;
    int depth = 0;
    bool open = false; // the open folder itself
};
std::vector<FolderListEntry> folderListOf(const QString& openFolder);

// Where the folder list opens when the folder window loads: the folder of
// the last search while it exists; else the current folder (the program
// folder), or, where the program folder cannot be written (an install, of
// no use for students' files), the user's home folder.
QString folderWindowStart(
    const QString& lastSearchFolder, const QString& currentFolder, bool programFolderWritable, const QString& home);

// The places "Look in" offers: the user's home folder first, then each
// volume's root in name order, each once.
QStringList lookInPlaces(const QString& home, const QStringList& volumeRoots);
// The place that holds a folder: the index of the longest place that is the
// folder or one of its parents; -1 when none is.
int lookInPlaceOf(const QStringList& places, const QString& folder);

// The student files of a folder (".qz4", ".qz3", ".px8" in any case) in name order.
QStringList studentFilesIn(const QString& folder);

// The label of a check-list row: the name, two blanks and the file name.
QString selectRowLabel(const FoundStudentFile& file);

// Where the report-type dialog's frame (of size outer) opens in room so
// that the check list's button row stays whole and the list's first rows in
// sight: below the list's frame, else beside it (right, then left), else over
// the list with its foot just above the button row. None when room has no
// such place.
std::optional<QPoint> reportTypePlace(QSize outer, const QRect& list, const QRect& buttons, const QRect& room);

// The files of a group check: every found file in list order with its tick.
QList<CheckFile> groupCheckFiles(const std::vector<FoundStudentFile>& found, const std::vector<bool>& ticks);

} // namespace corvana::dorvel
