// The text of a PDF file as pdftotext lays it out.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace corvana::testing
{

// Empty when pdftotext is not installed.
inline QString pdfText(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, { QStringLiteral("-layout"), path, QStringLiteral("-") });
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace corvana::testing
