// The File Selection Wizard's plain parts: the steps, the key's path and
// label, the folder list, the check list's rows and the group check's files,
// and the search's found-file notice (which may cancel it).
#include "CheckerTestData.h"
#include "checker/FileWizard.h"
#include "tests/support/CaseTrace.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace corvana;
using namespace corvana::dorvel;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

// The steps run key page, mode page, folder. wizardNext stops at the folder step and wizardBack
// stops at the key page, so neither moves past either end.
TEST(FileWizard, StepsAndWhatEachShows)
{
    EXPECT_EQ(wizardNext(KeyPageStep), ModePageStep);
    EXPECT_EQ(wizardNext(ModePageStep), FolderStep);
    EXPECT_EQ(wizardNext(FolderStep), FolderStep);
    EXPECT_EQ(wizardBack(FolderStep), ModePageStep);
    EXPECT_EQ(wizardBack(ModePageStep), KeyPageStep);
    EXPECT_EQ(wizardBack(KeyPageStep), KeyPageStep);

    using Folder = WizardStepView::Folder;
    using Focus = WizardStepView::Focus;
    // Each row holds the WizardStepView fields expected for one step. help is compared with
    // helpContext as it stands.
    struct Row {
        int step;
        bool keyPage, modePage, back;
        Focus focus;
        bool leave;
        int help;
        Folder folder;
    };
    // The mode page and the folder step share the mode page, Back and the ChosenMode focus. Only
    // the folder step leaves the wizard and shows the folder. The key page hides the folder and
    // the mode page unloads it.
    const Row rows[] = {
        { KeyPageStep, true, false, false, Focus::KeyList, false, 50, Folder::Hide },
        { ModePageStep, false, true, true, Focus::ChosenMode, false, 60, Folder::Unload },
        { FolderStep, false, true, true, Focus::ChosenMode, true, 60, Folder::Show },
    };
    for (const Row& r : rows) {
        // Do_Wiz is given only the step number, so each view depends on the step alone.
        const WizardStepView v = Do_Wiz(r.step);
        // Adds the step number to any failure message from the checks below.
        SCOPED_TRACE(r.step);
        EXPECT_EQ(v.keyPage, r.keyPage);
        EXPECT_EQ(v.modePage, r.modePage);
        EXPECT_EQ(v.backEnabled, r.back);
        EXPECT_EQ(v.focus, r.focus);
        EXPECT_EQ(v.leaveWizard, r.leave);
        EXPECT_EQ(v.helpContext, r.help);
        EXPECT_EQ(v.folder, r.folder);
    }
}

// The path joins the folder with the entry's second field, the file name, not its first field.
TEST(FileWizard, KeyPathAndLabel)
{
    // The real file behind the entry is read: a.b.ky4 stays a.b.ky4.
    EXPECT_EQ(answerKeyPathOf(QStringLiteral("/p"), KeyFileEntry { QStringLiteral("a"), QStringLiteral("a.b.ky4") }),
        u"/p/a.b.ky4");
    // A root folder of "/" gives a single slash, and the extension's case is kept.
    EXPECT_EQ(answerKeyPathOf(QStringLiteral("/"), KeyFileEntry { QStringLiteral("ch7"), QStringLiteral("ch7.KY4") }),
        u"/ch7.KY4");
    // An empty entry gives an empty path rather than the folder followed by "/".
    EXPECT_EQ(answerKeyPathOf(QStringLiteral("/p"), KeyFileEntry()), u"");
    // The label is the file's base name with only a final ".ky4" removed, in any case. Backslashes
    // split Windows paths, and dots in folder names or inside the name are kept ("a.b"). A name
    // with no extension stays whole, and an empty path gives an empty label.
    const struct {
        const char* path;
        const char* label;
    } labels[] = {
        { "/keys/p5-1.ky4", "p5-1" },
        { "C:\\keys\\CH7.KY4", "CH7" },
        { "/keys/a.b.Ky4", "a.b" },
        { "/home/x.kyoto/p7.ky4", "p7" },
        { "/keys/nokey", "nokey" },
        { "", "" },
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.path);
        EXPECT_EQ(answerKeyLabel(QString::fromLatin1(l.path)), QString::fromLatin1(l.label)) << l.path;
    }
}

TEST(FileWizard, FolderListAndStudentFiles)
{
    // The temporary folder and everything written under it are removed when the test ends.
    QTemporaryDir dir;
    const QString open = dir.path() + QStringLiteral("/class");
    // The subfolders are made out of order and in mixed case, so the list's order comes from a
    // case-blind sort.
    for (const char* sub : { "b", "A", "c" })
        QDir().mkpath(open + u'/' + QString::fromLatin1(sub));
    // w.ky4 is a key and v.qz4.bak ends in another extension, so studentFilesIn leaves both out.
    for (const char* file : { "z.qz4", "Y.QZ3", "x.px8", "w.ky4", "v.qz4.bak" })
        writeBytes(open + u'/' + QString::fromLatin1(file), "8.0\r\n");
    const std::vector<FolderListEntry> list = folderListOf(open + QStringLiteral("/"));
    // At least the root, the open folder and its three subfolders make five entries.
    ASSERT_GE(list.size(), 5u);
    EXPECT_EQ(list.front().path, u"/");
    EXPECT_EQ(list.front().depth, 0);
    // The open folder, then its subfolders in name order (any case), one level deeper.
    const size_t at = list.size() - 4;
    EXPECT_TRUE(list[at].open);
    EXPECT_EQ(list[at].path, open);
    EXPECT_EQ(list[at].label, u"class");
    QStringList subs;
    for (size_t i = at + 1; i < list.size(); ++i) {
        EXPECT_FALSE(list[i].open);
        EXPECT_EQ(list[i].depth, list[at].depth + 1);
        subs << list[i].label;
    }
    EXPECT_EQ(subs, QStringList({ u"A"_s, u"b"_s, u"c"_s }));
    for (size_t i = 0; i < at; ++i) {
        EXPECT_FALSE(list[i].open);
        // Ancestor i sits at depth i, so the root is at 0 and each folder is one deeper than its
        // parent.
        EXPECT_EQ(list[i].depth, static_cast<int>(i));
    }
    // The order x, Y, z is case-blind; a case-sensitive sort would put Y first.
    EXPECT_EQ(studentFilesIn(open), QStringList({ u"x.px8"_s, u"Y.QZ3"_s, u"z.qz4"_s }));
}

// The folder window starts in the last search's folder, else in the program
// folder, or on an install (a program folder the user cannot write) in the
// home folder; "Look in" offers the home folder first and follows the open folder.
TEST(FileWizard, FolderWindowStartAndLookIn)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString last = home + QStringLiteral("/class");
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(last));
    struct Case {
        QString last;
        bool writable;
        QString home;
        QString start;
    };
    // A last folder of only spaces counts as none. A removed last folder falls back as if none
    // were given. A home that does not exist, or is empty, gives the program folder even when that
    // folder cannot be written.
    const Case cases[] = {
        { QString(), true, home, program },
        { QString(), false, home, home },
        { QStringLiteral("  "), false, home, home },
        { last, false, home, last },
        { last, true, home, last },
        { dir.filePath(QStringLiteral("gone")), false, home, home }, // a folder since removed
        { dir.filePath(QStringLiteral("gone")), true, home, program },
        { QString(), false, dir.filePath(QStringLiteral("nohome")), program },
        { QString(), false, QString(), program },
    };
    // caseNumber names the failing case's position in cases.
    for (const Case& c : cases)
        EXPECT_EQ(folderWindowStart(c.last, program, c.writable, c.home), c.start) << caseNumber(cases, c);

    // The home folder loses its trailing slash and comes first; the other places follow in sorted
    // order.
    const QStringList places = lookInPlaces(
        QStringLiteral("/home/t/"), { QStringLiteral("/srv"), QStringLiteral("/"), QStringLiteral("/home") });
    EXPECT_EQ(places, QStringList({ u"/home/t"_s, u"/"_s, u"/home"_s, u"/srv"_s }));
    // A home that is already one of the places is listed once.
    EXPECT_EQ(lookInPlaces(QStringLiteral("/home"), { u"/"_s, u"/home"_s }), QStringList({ u"/home"_s, u"/"_s }));
    EXPECT_EQ(lookInPlaces(QString(), { u"/"_s }), QStringList({ u"/"_s }));
    // lookInPlaceOf gives the index of the deepest place holding the path. "/home/tom" is not
    // inside "/home/t" despite the shared prefix, so it gets 2 ("/home"). "/usr/share" falls to
    // "/" (1), and a path under no place gives -1.
    EXPECT_EQ(lookInPlaceOf(places, QStringLiteral("/home/t/class/p5")), 0);
    EXPECT_EQ(lookInPlaceOf(places, QStringLiteral("/home/t")), 0);
    EXPECT_EQ(lookInPlaceOf(places, QStringLiteral("/home/tom")), 2);
    EXPECT_EQ(lookInPlaceOf(places, QStringLiteral("/srv/class")), 3);
    EXPECT_EQ(lookInPlaceOf(places, QStringLiteral("/usr/share")), 1);
    EXPECT_EQ(lookInPlaceOf({ u"/srv"_s }, QStringLiteral("/usr")), -1);
}

TEST(FileWizard, CheckListRowsAndGroupFiles)
{
    const std::vector<FoundStudentFile> found = {
        { QStringLiteral("/c/a.qz4"), QStringLiteral("a.qz4"), QStringLiteral("Ann Lee") },
        { QStringLiteral("/c/b.qz4"), QStringLiteral("b.qz4"), QStringLiteral("Bo") },
        { QStringLiteral("/c/d/c.qz4"), QStringLiteral("c.qz4"), QStringLiteral("Cy") },
    };
    // A row shows the user name, two spaces, then the file name.
    EXPECT_EQ(selectRowLabel(found[0]), u"Ann Lee  a.qz4");
    // The files keep the found order and full paths, including the subfolder's, and take their
    // ticks by position.
    const QList<CheckFile> files = groupCheckFiles(found, { false, true, true });
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(files[0].path, u"/c/a.qz4");
    EXPECT_FALSE(files[0].ticked);
    EXPECT_TRUE(files[1].ticked);
    EXPECT_EQ(files[2].path, u"/c/d/c.qz4");
    EXPECT_TRUE(files[2].ticked);
    // Rows without a tick of their own count as unticked.
    EXPECT_FALSE(groupCheckFiles(found, { true }).at(2).ticked);
}

TEST(FileWizard, SearchTellsEachFoundFileAndCanBeStoppedFromThere)
{
    QTemporaryDir dir;
    // Two files sit at the top and two in a subfolder, so the search must descend.
    for (const char* name : { "a.qz4", "b.qz4", "sub/c.qz4", "sub/d.qz4" }) {
        const QString path = dir.path() + u'/' + QString::fromLatin1(name);
        QDir().mkpath(QFileInfo(path).path());
        CompanyData c;
        // The user name stored inside each file is its upper-cased base name, so told records
        // names read from the contents, not file names.
        c.UserName = QFileInfo(QString::fromLatin1(name)).baseName().toUpper();
        writeBytes(path, dataFileBytes(c, 1));
    }
    std::atomic<bool> cancel { false };
    QStringList told;
    QStringList folders;
    // The folder callback fires once for each folder entered: here the top folder and sub.
    const StudentSearchResult all = searchStudentFiles(
        dir.path(), QStringLiteral("."), true, &cancel, [&](const QString& f) { folders << QDir(f).dirName(); },
        [&](const FoundStudentFile& f) { told << f.name; });
    EXPECT_EQ(told, QStringList({ u"A"_s, u"B"_s, u"C"_s, u"D"_s }));
    EXPECT_EQ(folders.size(), 2);
    EXPECT_FALSE(all.cancelled);
    told.clear();
    // cancel is still false after the first search. The found-file callback sets it on the third
    // file, and the search returns just those three files, marked cancelled.
    const StudentSearchResult stopped
        = searchStudentFiles(dir.path(), QStringLiteral("."), true, &cancel, {}, [&](const FoundStudentFile& f) {
              told << f.name;
              if (told.size() == 3)
                  cancel = true;
          });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.files.size(), 3u);
}

TEST(FileWizard, EveryHelpContextHasItsPage)
{
    const QString folder = QStringLiteral(FIXTURE_DIR "/../../../assets/dvhelp");
    QFile map(folder + QStringLiteral("/topics.map"));
    ASSERT_TRUE(map.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<int, QString> pages;
    // simplified collapses runs of whitespace. Only lines of exactly "number page" are kept, so
    // blank lines and other lines are skipped.
    for (const QByteArray& line : map.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() == 2)
            pages.insert(parts[0].toInt(), QString::fromLatin1(parts[1]));
    }
    // Every help context the wizard uses must be listed in the map, and its page must exist in the
    // help folder.
    for (int context : { KeyPageHelp, ModePageHelp, GroupFolderHelp, SingleFolderHelp, SelectHelp, ReportTypeHelp }) {
        SCOPED_TRACE(context);
        ASSERT_TRUE(pages.contains(context)) << context;
        EXPECT_TRUE(QFileInfo::exists(folder + u'/' + pages.value(context))) << context;
    }
}

// The report-type dialog opens where the check list's button row stays whole:
// below the list, beside it, or over the list just above its buttons, inside
// the room given; none where the room cannot hold it clear of them.
TEST(FileWizard, ReportTypeDialogLeavesTheListsButtonsWhole)
{
    const QSize dialog(360, 150);
    struct Case {
        const char* what;
        QRect list;
        QRect room;
        std::optional<QPoint> at;
    };
    // Traced cases. In the first, the list ends at y 499, so the dialog sits at 500, centred under
    // the list: 300 + 330 − 180 = 450. In the second, the list reaches the room's foot, so the
    // dialog goes right of the list's last column, 759, at x 760. In the third, the dialog goes
    // left of the list: 600 − 360 = 240.
    const Case cases[] = {
        { "room below the list", { 300, 100, 660, 400 }, { 0, 0, 1280, 990 }, QPoint(450, 500) },
        { "the list down to the foot, room on its right", { 100, 100, 660, 640 }, { 0, 0, 1366, 740 },
            QPoint(760, 100) },
        { "room on its left only", { 600, 100, 660, 640 }, { 0, 0, 1280, 740 }, QPoint(240, 100) },
        // The list fills the room: the dialog stands over the list's rows, its foot above the buttons.
        { "a list that fills the room", { 0, 60, 1280, 680 }, { 0, 60, 1280, 680 }, QPoint(460, 539) },
        { "a room too small for the dialog", { 0, 0, 300, 100 }, { 0, 0, 300, 100 }, std::nullopt },
    };
    for (const Case& c : cases) {
        const CaseTrace traced(QString::fromLatin1(c.what));
        // The button row: 40 pixels high, 10 above the list's foot, across its right part.
        const QRect buttons(c.list.right() - 400, c.list.bottom() - 50, 380, 40);
        const std::optional<QPoint> at = reportTypePlace(dialog, c.list, buttons, c.room);
        EXPECT_EQ(at, c.at);
        // Any place returned must lie inside the room and clear of the buttons; when no such place
        // exists, the result is empty.
        if (at) {
            const QRect place(*at, dialog);
            EXPECT_TRUE(c.room.contains(place));
            EXPECT_FALSE(place.intersects(buttons));
        }
    }
}
