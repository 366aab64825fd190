// The wizard's steps, the folder list and the check list's rows.
#include "checker/FileWizard.h"

#include "checker/CheckerFiles.h"
#include "data/FixedText.h"

#include <QDir>

#include <algorithm>

namespace corvana::dorvel
{

QString noKeyFilesMessage(const QString& keyFolder)
{
    // The key folder is shown with the platform's own separators.
    return QString::fromUtf16(NoKeyFilesMessage) + QStringLiteral("  Answer keys (.ky4 files) go in ")
        + QDir::toNativeSeparators(keyFolder) + u'.';
}

int wizardNext(int step)
{
    // The step is capped at FolderStep: 0 gives 1, 1 gives 2, and 2 stays 2. Back floors at
    // KeyPageStep: 2 gives 1, and 0 stays 0.
    return step < FolderStep ? step + 1 : FolderStep;
}

int wizardBack(int step)
{
    return step > KeyPageStep ? step - 1 : KeyPageStep;
}

WizardStepView Do_Wiz(int step)
{
    WizardStepView view;
    // Any step other than 0 or 1, including one past 2 or a negative one, takes the folder-window
    // branch.
    switch (step) {
    case KeyPageStep:
        view.keyPage = true;
        view.focus = WizardStepView::Focus::KeyList;
        view.folder = WizardStepView::Folder::Hide;
        view.helpContext = KeyPageHelp;
        break;
    case ModePageStep:
        view.modePage = true;
        view.focus = WizardStepView::Focus::ChosenMode;
        view.backEnabled = true;
        view.folder = WizardStepView::Folder::Unload;
        view.helpContext = ModePageHelp;
        break;
    default:
        // The wizard window is hidden while the folder window works; it keeps the mode page.
        view.modePage = true;
        view.focus = WizardStepView::Focus::ChosenMode;
        view.backEnabled = true;
        view.folder = WizardStepView::Folder::Show;
        view.helpContext = ModePageHelp;
        view.leaveWizard = true;
        break;
    }
    return view;
}

QString answerKeyPathOf(const QString& programFolder, const KeyFileEntry& entry)
{
    QString folder = programFolder;
    // A separator is added only when the folder does not already end in "/" or "\": "prog" and
    // "a.ky4" give "prog/a.ky4". An entry with an empty file name gives an empty path, not the
    // folder.
    if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return entry.fileName.isEmpty() ? QString() : folder + entry.fileName;
}

QString answerKeyLabel(const QString& answerKeyPath)
{
    // The folder goes first, so that a folder whose name holds ".ky" cannot cut the label.
    QString label = answerKeyPath;
    StripFolder(label);
    // The search is done on the upper-cased name, so "keys/Tax.Ky4" gives "Tax".
    const qsizetype at = label.toUpper().indexOf(u".KY");
    if (at >= 0)
        label.truncate(at);
    return label;
}

std::vector<FolderListEntry> folderListOf(const QString& openFolder)
{
    std::vector<FolderListEntry> list;
    QDir dir(QDir::cleanPath(QDir(openFolder).absolutePath()));
    QStringList chain { dir.absolutePath() };
    // cdUp climbs until it fails at the root. Prepending puts the root first: "/data/work" gives
    // "/", "/data", "/data/work" at depths 0, 1 and 2.
    while (dir.cdUp())
        chain.prepend(dir.absolutePath());
    for (int i = 0; i < chain.size(); ++i) {
        const QString& path = chain.at(i);
        const QString name = QDir(path).dirName();
        // The root, or any folder with an empty name, is labelled by its full path. Only the last
        // folder in the chain is marked open.
        list.push_back(FolderListEntry { path, i == 0 || name.isEmpty() ? path : name, i, i == chain.size() - 1 });
    }
    const QString open = chain.last();
    const QStringList children = QDir(open).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children)
        list.push_back(FolderListEntry { QDir(open).filePath(child), child, static_cast<int>(chain.size()), false });
    return list;
}

QString folderWindowStart(
    const QString& lastSearchFolder, const QString& currentFolder, bool programFolderWritable, const QString& home)
{
    if (!trimBlanks(lastSearchFolder).isEmpty() && QDir(lastSearchFolder).exists())
        return lastSearchFolder;
    if (!programFolderWritable && !home.isEmpty() && QDir(home).exists())
        return home;
    return currentFolder;
}

QStringList lookInPlaces(const QString& home, const QStringList& volumeRoots)
{
    QStringList places;
    // Home is cleaned here, which lets lookInPlaceOf compare it with a cleaned folder path.
    if (!home.isEmpty())
        places << QDir::cleanPath(home);
    QStringList roots = volumeRoots;
    roots.sort();
    for (const QString& root : roots) {
        // A root equal to home, or a root listed twice, appears only once.
        if (!places.contains(root))
            places << root;
    }
    return places;
}

int lookInPlaceOf(const QStringList& places, const QString& folder)
{
    const QString path = QDir::cleanPath(folder);
    int best = -1;
    for (int i = 0; i < places.size(); ++i) {
        const QString& place = places.at(i);
        const bool holds
            = path == place || path.startsWith(place.endsWith(u'/') ? place : place + u'/', Qt::CaseSensitive);
        // The longest place that holds the folder wins: with places "/" and "/home", the folder
        // "/home/x" gives index 1.
        if (holds && (best < 0 || place.size() > places.at(best).size()))
            best = i;
    }
    return best;
}

QStringList studentFilesIn(const QString& folder)
{
    QStringList files;
    // Only files are listed, in name order with case ignored, and each is kept only if
    // isStudentFileName accepts it.
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (isStudentFileName(name))
            files << name;
    }
    return files;
}

QString selectRowLabel(const FoundStudentFile& file)
{
    // A file that could not be read is listed by its file name alone, since the search already
    // sets its name to that same text.
    if (file.unreadable)
        return file.fileName;
    return file.name + QStringLiteral("  ") + file.fileName;
}

std::optional<QPoint> reportTypePlace(QSize outer, const QRect& list, const QRect& buttons, const QRect& room)
{
    // Rejecting a frame larger than room in either direction also keeps the std::clamp bounds
    // below in order: low never exceeds high.
    if (outer.width() > room.width() || outer.height() > room.height())
        return std::nullopt;
    const int centred = list.left() + (list.width() - outer.width()) / 2;
    // Below the list and over it, the place may slide sideways into the room;
    // beside it, up or down.
    struct Try {
        QPoint at;
        bool slidesSideways;
    };
    // The places are tried in order: centred below the list, beside it on the right, beside it on
    // the left, and centred just above the button row.
    const Try tries[] = {
        { { centred, list.bottom() + 1 }, true },
        { { list.right() + 1, list.top() }, false },
        { { list.left() - outer.width(), list.top() }, false },
        { { centred, buttons.top() - outer.height() }, true },
    };
    for (const Try& t : tries) {
        QRect place(t.at, outer);
        if (t.slidesSideways)
            place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - outer.width()));
        else
            place.moveTop(std::clamp(place.top(), room.top(), room.bottom() + 1 - outer.height()));
        // The first place that lies wholly in room and does not touch the button row is the
        // answer.
        if (room.contains(place) && !place.intersects(buttons))
            return place.topLeft();
    }
    return std::nullopt;
}

QList<CheckFile> groupCheckFiles(const std::vector<FoundStudentFile>& found, const std::vector<bool>& ticks)
{
    QList<CheckFile> files;
    // At most MaxStudentFiles files are taken. A file with no entry in ticks is taken unticked.
    for (size_t i = 0; i < found.size() && static_cast<int>(i) < MaxStudentFiles; ++i)
        files.append(CheckFile { found[i].path, i < ticks.size() && ticks[i], found[i].fileName });
    return files;
}

} // namespace corvana::dorvel
