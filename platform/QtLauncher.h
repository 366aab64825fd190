// Starting other programs and opening documents on Qt: programs are started
// detached with an argument list (never through a shell); documents open with
// the desktop's program for their type.
#pragma once

#include "core/Services.h"

#include <QHash>

namespace corvana
{

class QtLauncherService : public LauncherService
{
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    // True while the program we last started under this name has not ended.
    bool isRunning(const QString& program) const override;
    bool openDocument(const QString& path) override;
    QString findProgram(const QString& name) const override;

private:
    QHash<QString, qint64> m_started; // program -> process id
};

} // namespace corvana
