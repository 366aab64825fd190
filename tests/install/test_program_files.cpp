// Where the programs find their files: beside them (the build tree), in the
// install's shared data folder (programs in bin/), or, with neither, their own folder.
#include "core/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using corvana::programFilesFolder;

namespace
{
bool touch(const QString& path)
{
    QFile f(path);
    return QDir().mkpath(QFileInfo(path).path()) && f.open(QIODevice::WriteOnly);
}
} // namespace

TEST(ProgramFiles, BesideTheProgramInTheInstallOrNowhere)
{
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("prefix/bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(programFilesFolder(bin), bin); // nothing found: the program's folder, as before

    // Another folder of files (a help folder alone) is not taken for the program files.
    ASSERT_TRUE(touch(dir.filePath(QStringLiteral("prefix/share/corvana/help/index.htm"))));
    EXPECT_EQ(programFilesFolder(bin), bin);

    ASSERT_TRUE(touch(dir.filePath(QStringLiteral("prefix/share/corvana/about.txt"))));
    EXPECT_EQ(programFilesFolder(bin), dir.filePath(QStringLiteral("prefix/share/corvana")));
    EXPECT_EQ(programFilesFolder(bin + QStringLiteral("/")), dir.filePath(QStringLiteral("prefix/share/corvana")));

    // Files beside the program win: a build tree, or a program folder laid out as on Windows.
    ASSERT_TRUE(touch(bin + QStringLiteral("/about.txt")));
    EXPECT_EQ(programFilesFolder(bin), bin);
}
