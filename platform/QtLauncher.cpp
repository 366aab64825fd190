// Programs and documents through QProcess and QDesktopServices.
#include "platform/QtLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace corvana
{

// On success, records the process id under the program's name; a later start under that name
// replaces the earlier id.
bool QtLauncherService::startDetached(const QString& program, const QStringList& arguments)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &pid))
        return false;
    m_started.insert(program, pid);
    return true;
}

bool QtLauncherService::isRunning(const QString& program) const
{
    const auto it = m_started.constFind(program);
    // A program never started here, or one with no process id given back, counts as not running.
    if (it == m_started.cend() || *it <= 0)
        return false;
#ifdef Q_OS_UNIX
    // Signal 0 only asks whether the process is still there.
    return ::kill(static_cast<pid_t>(*it), 0) == 0 || errno == EPERM;
#else
    // Off Unix no check is made, so this is always false.
    return false;
#endif
}

bool QtLauncherService::openDocument(const QString& path)
{
    // A folder or a missing path gives false without asking the desktop.
    if (!QFileInfo(path).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString QtLauncherService::findProgram(const QString& name) const
{
    // Empty when no such program is on the system's search path.
    return QStandardPaths::findExecutable(name);
}

} // namespace corvana
