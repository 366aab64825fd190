// The program files' folder of an installed or an uninstalled program.
#include "core/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>

// The install rules give the path from the programs' folder to the files'
// folder; a build without them keeps the usual prefix layout.
#ifndef CORVANA_FILES_FROM_PROGRAMS
#define CORVANA_FILES_FROM_PROGRAMS "../share/corvana"
#endif

namespace corvana
{

namespace
{
bool holdsProgramFiles(const QString& folder)
{
    return QFileInfo(folder + QStringLiteral("/about.txt")).isFile();
}
} // namespace

QString programFilesFolder(const QString& programDir)
{
    if (holdsProgramFiles(programDir))
        return programDir;
    const QString installed = QDir::cleanPath(programDir + u'/' + QString::fromUtf8(CORVANA_FILES_FROM_PROGRAMS));
    if (holdsProgramFiles(installed))
        return installed;
    return programDir;
}

} // namespace corvana
