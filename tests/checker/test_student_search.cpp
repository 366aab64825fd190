// The answer-key list, the preview of a student's file and the group search
// on temporary folder trees.
#include "CheckerTestData.h"
#include "checker/CheckerFiles.h"
#include "checker/FileWizard.h"
#include "checker/StudentFileSearch.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvana;
using namespace corvana::dorvel;
using namespace corvana::testing;

namespace
{

// Builds throwaway folder trees of student data files and checks the checker's file-finding
// functions against them. The functions covered are the answer-key list, the one-file preview, the
// recursive student search with its filters, link loops, cap and cancel flag, and the message
// about folders that could not be opened. Each Tree test gets its own QTemporaryDir, removed with
// the fixture, so tests share no files. The student helper writes a data file whose first three
// bytes carry a version. The names helper turns a search result into short path=name strings that
// the expectations compare in order.
class Tree : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    QString root() const { return dir.path(); }

    // A student's file named name (folders created), for the student given.
    QString student(const QString& relative, const QString& userName, const char* version = "8.0")
    {
        const QString path = root() + u'/' + relative;
        // Creates the folders in relative first, so a nested path such as t/Ch7-S/deep/e.qz4 can
        // be written.
        QDir().mkpath(QFileInfo(path).path());
        CompanyData c;
        c.UserName = userName;
        c.RunDate = QStringLiteral("03/31/08");
        QByteArray bytes = dataFileBytes(c, 1);
        // Overwrites the first three bytes with the version text: the default "8.0" reads as
        // current, while "7.0" gives a file the preview calls Incompatible File and the search
        // leaves out.
        bytes.replace(0, 3, version);
        // EXPECT rather than ASSERT because gtest's fatal assertions need a void function; a
        // failed write is reported and the path is still returned.
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }

    static QStringList names(const StudentSearchResult& r)
    {
        QStringList out;
        for (const FoundStudentFile& f : r.files)
            out << f.path.mid(f.path.indexOf(u"/t/") + 3) + u'=' + f.name;
        return out;
    }
};

} // namespace

TEST(StudentSearch, DecodeStudentName)
{
    // A name round-trips through encodeUserName; plain text that was never encoded, or an encoded
    // value with one character added, decodes to the fixed text "Altered Name".
    EXPECT_EQ(DecodeStudentName(*encodeUserName(QStringLiteral("Ann Lee"))), u"Ann Lee");
    EXPECT_EQ(DecodeStudentName(QStringLiteral("Ann Lee")), u"Altered Name");
    EXPECT_EQ(DecodeStudentName(*encodeUserName(QStringLiteral("?"))), u"?");
    EXPECT_EQ(DecodeStudentName(encodeUserName(QStringLiteral("Ann")).value() + u'x'), u"Altered Name");
}

TEST(StudentSearch, IncludeTextAndExtensions)
{
    // The include text is the part before the dot in upper case, so "ab.cd" gives "AB" and "."
    // gives nothing; a leading blank is kept, which is why the search for " 7-S" below finds
    // nothing.
    EXPECT_EQ(includeTextOf(QStringLiteral("ab.cd")), u"AB");
    EXPECT_EQ(includeTextOf(QStringLiteral(".")), u"");
    EXPECT_EQ(includeTextOf(QStringLiteral(" 7-s")), u" 7-S");
    // Extensions are matched without regard to case (QZ4, qz3, Px8); only the last extension
    // counts, and .ky4 key files are not student files.
    EXPECT_TRUE(isStudentFileName(QStringLiteral("a.QZ4")));
    EXPECT_TRUE(isStudentFileName(QStringLiteral("a.qz3")));
    EXPECT_TRUE(isStudentFileName(QStringLiteral("a.Px8")));
    EXPECT_FALSE(isStudentFileName(QStringLiteral("a.ky4")));
    EXPECT_FALSE(isStudentFileName(QStringLiteral("a.qz4.bak")));
}

TEST_F(Tree, KeyList)
{
    // Four key files, differing in case or carrying an extra dot, plus one .txt file that must not
    // be listed.
    for (const char* name : { "ch7.ky4", "a.b.ky4", "CH9.KY4", "ledger.ky4", "notes.txt" })
        writeBytes(root() + u'/' + QString::fromLatin1(name), "8.0\r\n");
    auto labels = [](const KeyFileList& l) {
        QStringList out;
        for (const KeyFileEntry& e : l.entries)
            out << e.label + u'=' + e.fileName;
        return out;
    };
    // With no filter every .ky4 file is listed, sorted without regard to case, each labelled by
    // the name before its first dot, so a.b.ky4 shows as "a".
    EXPECT_EQ(labels(listAnswerKeys(root(), QString())),
        QStringList({ u"a=a.b.ky4"_qs, u"ch7=ch7.ky4"_qs, u"CH9=CH9.KY4"_qs, u"ledger=ledger.ky4"_qs }));
    // The filter is trimmed and found inside the file name without regard to case: " ch " finds
    // ch7 and CH9, and "b.ky" finds a.b.ky4.
    EXPECT_EQ(
        labels(listAnswerKeys(root(), QStringLiteral(" ch "))), QStringList({ u"ch7=ch7.ky4"_qs, u"CH9=CH9.KY4"_qs }));
    EXPECT_EQ(labels(listAnswerKeys(root(), QStringLiteral("b.ky"))), QStringList({ u"a=a.b.ky4"_qs }));
    // Five characters are the list's file pattern.
    EXPECT_EQ(labels(listAnswerKeys(root(), QStringLiteral("ch9.*"))), QStringList({ u"CH9=CH9.KY4"_qs }));
    EXPECT_EQ(listAnswerKeys(root(), QStringLiteral("*.ky4")).entries.size(), 4u);
    // A filter that matches nothing gives an empty list with noKeyFiles false, which tells no
    // match apart from a folder with no key files at all, as in the empty folder below.
    const KeyFileList none = listAnswerKeys(root(), QStringLiteral("zz"));
    EXPECT_TRUE(none.entries.empty());
    EXPECT_FALSE(none.noKeyFiles);
    QTemporaryDir empty;
    EXPECT_TRUE(listAnswerKeys(empty.path(), QString()).noKeyFiles);
}

TEST_F(Tree, Preview)
{
    // The label is the decoded user name; the old version gives Incompatible File and the "?" name
    // gives Opening Balance File, both marked not valid, and a missing file is labelled
    // Incompatible File too.
    EXPECT_EQ(previewStudentFile(student(QStringLiteral("a.qz4"), QStringLiteral("Ann"))).label, u"Ann");
    const StudentPreview old = previewStudentFile(student(QStringLiteral("b.qz4"), QStringLiteral("Bo"), "7.0"));
    EXPECT_FALSE(old.valid);
    EXPECT_EQ(old.label, u"Incompatible File");
    const StudentPreview problem = previewStudentFile(student(QStringLiteral("c.qz4"), QStringLiteral("?")));
    EXPECT_FALSE(problem.valid);
    EXPECT_EQ(problem.label, u"Opening Balance File");
    EXPECT_EQ(previewStudentFile(root() + QStringLiteral("/missing.qz4")).label, u"Incompatible File");
}

TEST_F(Tree, SearchOrderFiltersAndSkips)
{
    QDir().mkpath(root() + QStringLiteral("/t"));
    // Two files in t itself, one in each of two subfolders and one two levels down; then files the
    // search must leave out: an old version, a "?" name, a blank name and a key file.
    student(QStringLiteral("t/b.qz4"), QStringLiteral("Bea"));
    student(QStringLiteral("t/A.QZ3"), QStringLiteral("Al"));
    student(QStringLiteral("t/zz/c.px8"), QStringLiteral("Cy"));
    student(QStringLiteral("t/Ch7-S/d.qz4"), QStringLiteral("Di"));
    student(QStringLiteral("t/Ch7-S/deep/e.qz4"), QStringLiteral("Ed"));
    student(QStringLiteral("t/old.qz4"), QStringLiteral("Old"), "7.0");
    student(QStringLiteral("t/problem.qz4"), QStringLiteral("?"));
    student(QStringLiteral("t/noname.qz4"), QString());
    writeBytes(root() + QStringLiteral("/t/key.ky4"), dataFileBytes(CompanyData(), 0));
    // Files that do not read as data files are listed by their file names, to be graded (and refused) with the rest.
    writeBytes(root() + QStringLiteral("/t/junk.qz4"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    writeBytes(root() + QStringLiteral("/t/empty.qz4"), QByteArray());
    const QString t = root() + QStringLiteral("/t");
    // The "." include text takes everything: files of the folder itself first, in case-blind name
    // order, then each subfolder's tree in folder-name order, Ch7-S with deep before zz.
    const StudentSearchResult all = searchStudentFiles(t, QStringLiteral("."), true);
    EXPECT_EQ(names(all),
        QStringList({ u"A.QZ3=Al"_qs, u"b.qz4=Bea"_qs, u"empty.qz4=empty.qz4"_qs, u"junk.qz4=junk.qz4"_qs,
            u"Ch7-S/d.qz4=Di"_qs, u"Ch7-S/deep/e.qz4=Ed"_qs, u"zz/c.px8=Cy"_qs }));
    ASSERT_EQ(all.files.size(), 7u);
    // The row label is the student name, two blanks and the file name; a file listed under its own
    // file name shows that name once.
    EXPECT_EQ(selectRowLabel(all.files[1]), u"Bea  b.qz4");
    EXPECT_EQ(selectRowLabel(all.files[3]), u"junk.qz4");
    // With the third argument false only the four files of t itself are found.
    EXPECT_EQ(names(searchStudentFiles(t, QStringLiteral("."), false)),
        QStringList({ u"A.QZ3=Al"_qs, u"b.qz4=Bea"_qs, u"empty.qz4=empty.qz4"_qs, u"junk.qz4=junk.qz4"_qs }));
    // "7-s" matches the Ch7-S folder without regard to case and brings in both its file and the
    // one in deep below it.
    EXPECT_EQ(names(searchStudentFiles(t, QStringLiteral("7-s"), true)),
        QStringList({ u"Ch7-S/d.qz4=Di"_qs, u"Ch7-S/deep/e.qz4=Ed"_qs }));
    EXPECT_TRUE(searchStudentFiles(t, QStringLiteral(" 7-S"), true).files.empty());
    // Searching a subfolder takes that subfolder's tree only.
    EXPECT_EQ(names(searchStudentFiles(t + QStringLiteral("/Ch7-S"), QStringLiteral("."), true)),
        QStringList({ u"Ch7-S/d.qz4=Di"_qs, u"Ch7-S/deep/e.qz4=Ed"_qs }));
}

TEST_F(Tree, LinkLoopsAndTheCap)
{
    QDir().mkpath(root() + QStringLiteral("/t/a"));
    student(QStringLiteral("t/a/x.qz4"), QStringLiteral("Xi"));
    // A symbolic link from t/a back to t makes a cycle; the search must still finish and list
    // x.qz4 only once.
    ASSERT_TRUE(QFile::link(root() + QStringLiteral("/t"), root() + QStringLiteral("/t/a/loop")));
    const StudentSearchResult looped = searchStudentFiles(root() + QStringLiteral("/t"), QStringLiteral("."), true);
    EXPECT_EQ(names(looped), QStringList({ u"a/x.qz4=Xi"_qs }));

    QDir().mkpath(root() + QStringLiteral("/many"));
    CompanyData c;
    c.UserName = QStringLiteral("Pat");
    const QByteArray bytes = dataFileBytes(c, 1);
    // Three files more than the cap, numbered with four digits so that name order equals number
    // order.
    for (int i = 0; i < MaxStudentFiles + 3; ++i)
        writeBytes(root() + QStringLiteral("/many/s%1.qz4").arg(i, 4, 10, QChar(u'0')), bytes);
    const StudentSearchResult many = searchStudentFiles(root() + QStringLiteral("/many"), QStringLiteral("."), true);
    // The result stops at MaxStudentFiles files with capped set; the files kept come first in name
    // order, ending at s0999.qz4.
    ASSERT_EQ(many.files.size(), size_t(MaxStudentFiles));
    EXPECT_TRUE(many.capped);
    EXPECT_EQ(many.files.back().fileName, u"s0999.qz4");
    // The flag is already set when the search starts, so it reports cancelled and returns no
    // files.
    std::atomic<bool> cancel { true };
    const StudentSearchResult stopped
        = searchStudentFiles(root() + QStringLiteral("/many"), QStringLiteral("."), true, &cancel);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.files.empty());
}

TEST(StudentSearch, FoldersNotOpenedAreNamedOneALine)
{
    // A single folder gets the singular wording, a blank line, then the folder.
    EXPECT_EQ(unopenedFoldersMessage({ QStringLiteral("/class/a") }).toStdString(),
        "This folder could not be opened (you may not be allowed to read it), so the student files in it are not in "
        "the list:\n\n/class/a");
    QStringList many;
    // MostFoldersNamed + 2 folders, so the message must cut its list short.
    for (int i = 1; i <= MostFoldersNamed + 2; ++i)
        many << QStringLiteral("/class/%1").arg(i);
    const QString text = unopenedFoldersMessage(many);
    // Past the limit the message names the first MostFoldersNamed folders, one a line, then counts
    // the rest and points to Show Details.
    EXPECT_TRUE(text.startsWith(u"These folders could not be opened (you may not be allowed to read them), so the "
                                u"student files in them are not in the list:\n\n/class/1\n/class/2\n"));
    EXPECT_TRUE(text.endsWith(u"\n/class/10\nand 2 more: Show Details... names all 12.")) << text.toStdString();
    // Past ten, the detail names every folder, a line each; up to ten, the text does.
    EXPECT_EQ(unopenedFoldersDetail(many), many.join(u'\n'));
    EXPECT_TRUE(unopenedFoldersDetail(many.mid(0, MostFoldersNamed)).isEmpty());
    EXPECT_TRUE(unopenedFoldersMessage(many.mid(0, MostFoldersNamed)).endsWith(u"\n/class/10"));
}
