// The answer-key list, the student-file preview and the group search.
#include "checker/StudentFileSearch.h"

#include "checker/CheckerFiles.h"
#include "data/DataFile.h"
#include "data/DataFileCodec.h"
#include "data/FixedText.h"
#include "data/Money.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace corvana::dorvel
{

QString DecodeStudentName(const QString& stored)
{
    if (stored.isEmpty() || windows1252Byte(stored.at(0)) <= UserNameAddend)
        return QString::fromUtf16(AlteredUserName);
    return decodeUserName(stored);
}

KeyFileList listAnswerKeys(const QString& programFolder, const QString& commandLine)
{
    KeyFileList list;
    const QString cmd = trimBlanks(commandLine).toUpper();
    QDir folder(programFolder);
    QStringList names;
    if (cmd.size() == 5) {
        names = folder.entryList({ cmd }, QDir::Files, QDir::Name | QDir::IgnoreCase);
    } else {
        names = folder.entryList({ QStringLiteral("*.ky4") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
        list.noKeyFiles = names.isEmpty();
    }
    for (const QString& file : names) {
        const QString name = trimBlanks(file);
        if (name.isEmpty())
            continue;
        if (!cmd.isEmpty() && cmd.size() < 5 && !name.toUpper().contains(cmd))
            continue;
        const qsizetype dot = name.indexOf(u'.');
        list.entries.push_back(KeyFileEntry { dot < 0 ? name : name.left(dot), file });
    }
    std::stable_sort(list.entries.begin(), list.entries.end(),
        [](const KeyFileEntry& a, const KeyFileEntry& b) { return a.label.compare(b.label, Qt::CaseInsensitive) < 0; });
    return list;
}

bool isStudentFileName(const QString& fileName)
{
    // A name saved with blanks after its extension is still a student's file.
    const QString upper = trimBlanksRight(fileName).toUpper();
    return upper.endsWith(u".QZ4") || upper.endsWith(u".QZ3") || upper.endsWith(u".PX8");
}

QString studentFilePath(const QString& folder, const QString& fileName)
{
    QString path = folder.endsWith(u'/') ? folder + fileName : folder + u'/' + fileName;
    NormalizePath(path);
    return path;
}

namespace
{
// The version and the stored user name of a file; false when it cannot be read.
bool readHeader(const QString& path, QString& version, QString& storedName)
{
    // Only a regular file: a pipe planted under a student file's name would
    // keep the window waiting for a writer.
    QFile file;
    if (openRegularFile(file, path) != 0)
        return false;
    // The header lies in the first lines of the file.
    const QByteArray head = file.read(4096);
    ParseOptions options;
    options.fileName = path;
    options.headerOnly = true;
    options.checker = CheckerReading::StudentFile;
    const ParsedCompany parsed = parseCompanyFile(head, options);
    if (parsed.outcome != ParseOutcome::Opened || !parsed.company)
        return false;
    version = parsed.version;
    storedName = parsed.company->UserName;
    return true;
}

enum class HeaderRead { Student, Unreadable, OldVersion };

// The student's name of a file whose header reads as a student file of version 8 or later.
HeaderRead studentNameOf(const QString& path, QString& name, bool& openingBalance)
{
    openingBalance = false;
    QString version;
    QString stored;
    if (!readHeader(path, version, stored))
        return HeaderRead::Unreadable;
    // A first item that is no number at all is no data file of an older version.
    const QString first = trimBlanks(version);
    if (first.isEmpty() || !(first.at(0).isDigit() || first.at(0) == u'.'))
        return HeaderRead::Unreadable;
    if (ValText(version) < 8)
        return HeaderRead::OldVersion;
    name = trimBlanks(stored).isEmpty() ? stored : DecodeStudentName(stored);
    openingBalance = trimBlanks(name) == u"?";
    return HeaderRead::Student;
}
} // namespace

StudentPreview previewStudentFile(const QString& path)
{
    StudentPreview preview;
    QString name;
    bool openingBalance = false;
    if (studentNameOf(path, name, openingBalance) != HeaderRead::Student) {
        preview.label = QStringLiteral("Incompatible File");
        return preview;
    }
    if (openingBalance) {
        preview.label = QStringLiteral("Opening Balance File");
        return preview;
    }
    preview.valid = true;
    preview.label = name;
    return preview;
}

QString includeTextOf(const QString& typed)
{
    QString text = typed.toUpper();
    const qsizetype dot = text.indexOf(u'.');
    return dot < 0 ? text : text.left(dot);
}

namespace
{
// Whether the user may list a folder's names and reach its files.
bool canOpenFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), R_OK | X_OK, AT_EACCESS) == 0;
#else
    return QDir(folder).isReadable();
#endif
}

class FolderSearch
{
public:
    FolderSearch(const QString& include, bool whole, bool subfolders, const std::atomic<bool>* cancel,
        const std::function<void(const QString&)>& progress, const std::function<void(const FoundStudentFile&)>& found)
        : include(include)
        , takeEvery(whole)
        , subfolders(subfolders)
        , cancel(cancel)
        , progress(progress)
        , found(found)
    {
    }

    // relative: the folder's path from the folder the search began in ("" there).
    void visit(const QString& folder, const QString& relative)
    {
        if (stopped())
            return;
        const QString real = QFileInfo(folder).canonicalFilePath();
        if (real.isEmpty()) {
            // Gone, or behind a folder that may not be entered.
            result.unopenedFolders << folder;
            return;
        }
        if (visited.contains(real))
            return;
        visited.insert(real);
        if (progress)
            progress(folder);
        QDir dir(folder);
        if (!canOpenFolder(folder)) {
            result.unopenedFolders << folder;
            return;
        }
        collect(dir, relative);
        if (!subfolders)
            return;
        const QFileInfoList children
            = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& child : children) {
            if (stopped())
                return;
            if (child.isSymLink())
                continue;
            visit(child.filePath(), relative.isEmpty() ? child.fileName() : relative + u'/' + child.fileName());
        }
    }

    void collect(const QDir& dir, const QString& relative)
    {
        const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& info : files) {
            if (stopped())
                return;
            // The name as it stands on disk: a blank at either end is part of it.
            const QString name = info.fileName();
            if (!isStudentFileName(name))
                continue;
            const QString path = studentFilePath(dir.path(), name);
            if (!takeEvery && !path.toUpper().contains(include))
                continue;
            QString student;
            bool openingBalance = false;
            const HeaderRead header = studentNameOf(path, student, openingBalance);
            // A file that does not read as a data file is listed all the same,
            // by its file name, so that its grading can say what is wrong with it.
            const bool unreadable = header == HeaderRead::Unreadable;
            if (!unreadable && (header != HeaderRead::Student || openingBalance || trimBlanks(student).isEmpty()))
                continue;
            if (static_cast<int>(result.files.size()) >= MaxStudentFiles) {
                result.capped = true;
                return;
            }
            // A file below the folder searched is named by its path from there,
            // so that two files of one name in two subfolders are told apart.
            const QString shown = relative.isEmpty() ? name : relative + u'/' + name;
            result.files.push_back(
                FoundStudentFile { path, shown, unreadable ? shown : trimBlanks(student), unreadable });
            if (found)
                found(result.files.back());
        }
    }

    bool stopped()
    {
        if (cancel && cancel->load()) {
            result.cancelled = true;
            return true;
        }
        return result.capped;
    }

    QString include;
    bool takeEvery;
    bool subfolders;
    const std::atomic<bool>* cancel;
    const std::function<void(const QString&)>& progress;
    const std::function<void(const FoundStudentFile&)>& found;
    QSet<QString> visited;
    StudentSearchResult result;
};
} // namespace

QString unopenedFoldersMessage(const QStringList& folders)
{
    const bool one = folders.size() == 1;
    QString text = one ? QStringLiteral("This folder could not be opened (you may not be allowed to read it), so the "
                                        "student files in it are not in the list:\n")
                       : QStringLiteral("These folders could not be opened (you may not be allowed to read them), so "
                                        "the student files in them are not in the list:\n");
    for (qsizetype i = 0; i < folders.size() && i < MostFoldersNamed; ++i)
        text += u'\n' + folders.at(i);
    if (folders.size() > MostFoldersNamed)
        text += QStringLiteral("\nand %1 more: Show Details... names all %2.")
                    .arg(folders.size() - MostFoldersNamed)
                    .arg(folders.size());
    return text;
}

QString unopenedFoldersDetail(const QStringList& folders)
{
    return folders.size() > MostFoldersNamed ? folders.join(u'\n') : QString();
}

StudentSearchResult searchStudentFiles(const QString& root, const QString& typedInclude, bool subfolders,
    const std::atomic<bool>* cancel, const std::function<void(const QString& folder)>& progress,
    const std::function<void(const FoundStudentFile& file)>& found)
{
    FolderSearch search(
        includeTextOf(typedInclude), trimBlanks(typedInclude).isEmpty(), subfolders, cancel, progress, found);
    search.visit(root, QString());
    return std::move(search.result);
}

} // namespace corvana::dorvel
