// Finding the files to check: the answer keys of the program folder, the
// preview of one student's file, and the group search over a folder tree
// (a folder's own files before its subfolders', subfolders in name order,
// the include text, at most 1000 files). Plain code over the file system.
#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace corvana::dorvel
{

// The displayed name of a stored user name.
QString DecodeStudentName(const QString& stored);

// One entry of the answer-key list: its label (the name before the first
// ".") and the real file it stands for.
struct KeyFileEntry {
    QString label;
    QString fileName;
};
struct KeyFileList {
    std::vector<KeyFileEntry> entries; // sorted by label
    bool noKeyFiles = false; // no "*.ky4" file at all in the folder (the program ends)
};
// commandLine: the checker's command line; 1 to 4 characters filter the
// list, exactly 5 are the list's file pattern.
KeyFileList listAnswerKeys(const QString& programFolder, const QString& commandLine);

// Student files are found by these extensions, in any letter case, blanks after them or not.
bool isStudentFileName(const QString& fileName);

// The path of a file of a folder, both names kept as they stand on disk
// (blanks at either end included), normalised.
QString studentFilePath(const QString& folder, const QString& fileName);

// The preview of a student's file in the folder window.
struct StudentPreview {
    bool valid = false; // may be chosen
    QString label; // the student's name, "Incompatible File" or "Opening Balance File"
};
StudentPreview previewStudentFile(const QString& path);

// The include text of the search: upper-cased and cut before its first ".".
QString includeTextOf(const QString& typed);

struct FoundStudentFile {
    QString path;
    // The file's name, below the folder searched its path from there ("b/ch5.qz4").
    QString fileName;
    QString name; // trimmed; the file name of a file that does not read as a data file
    bool unreadable = false; // its header could not be read as a data file's
};

struct StudentSearchResult {
    std::vector<FoundStudentFile> files; // in search order, at most MaxStudentFiles
    bool capped = false; // more matching files were found than the list holds
    bool cancelled = false;
    // The folders the search could not open (nothing below them searched), in search order.
    QStringList unopenedFolders;
};

inline constexpr char16_t TooManyStudentFilesMessage[]
    = u"Only the first 1000 matching student files can be checked at one time.";

// The message after a search that could not open folders: each named on a
// line of its own (the first MostFoldersNamed, then how many more), and
// past those the message's detail, which names every one of them, a line
// each (empty when the message names them all).
inline constexpr int MostFoldersNamed = 10;
QString unopenedFoldersMessage(const QStringList& folders);
QString unopenedFoldersDetail(const QStringList& folders);

// Searches root (and its subfolders when asked) for students' files whose
// upper-cased path contains the include text. Symbolic links to folders are
// not followed and every real folder is visited once; a folder that cannot
// be opened is named in the result and nothing below it is searched. progress (optional)
// is told each folder as it is entered and found each file as it is taken;
// cancel stops the search (either may set it).
StudentSearchResult searchStudentFiles(const QString& root, const QString& typedInclude, bool subfolders,
    const std::atomic<bool>* cancel = nullptr, const std::function<void(const QString& folder)>& progress = {},
    const std::function<void(const FoundStudentFile& file)>& found = {});

} // namespace corvana::dorvel
