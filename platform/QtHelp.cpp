// The help window over the program's HTML help.
#include "platform/QtHelp.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace corvana
{

QtHelpService::QtHelpService(std::function<QString()> folder)
    : m_folder(std::move(folder))
{
}

QtHelpService::~QtHelpService()
{
    delete m_window.data();
}

QHash<int, QString> QtHelpService::readMap() const
{
    QHash<int, QString> map;
    QFile file(m_folder() + u'/' + QString::fromLatin1(MapFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return map;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        bool ok = false;
        const int context = parts.value(0).toInt(&ok);
        const QString page = parts.value(1);
        // Only plain page names in the help folder.
        if (ok && !page.isEmpty() && !page.contains(u'/') && !page.contains(u'\\')
            && !page.contains(QStringLiteral("..")))
            map.insert(context, page);
    }
    return map;
}

QString QtHelpService::pageForContext(int context) const
{
    const QString folder = m_folder();
    const QString page = readMap().value(context);
    if (!page.isEmpty() && QFileInfo(folder + u'/' + page).isFile())
        return folder + u'/' + page;
    return folder + u'/' + QString::fromLatin1(ContentsPage);
}

void QtHelpService::showContext(int context)
{
    showPage(pageForContext(context), QString());
}

void QtHelpService::showKeyword(const QString& helpFile, const QString& keyword)
{
    showPage(helpFile, keyword);
}

void QtHelpService::showPage(const QString& path, const QString& anchor)
{
    if (!m_window) {
        m_window = new QWidget(nullptr, Qt::Window);
        m_window->setObjectName(QStringLiteral("helpWindow"));
        m_window->setWindowTitle(QStringLiteral("Corvana Help"));
        m_window->setAttribute(Qt::WA_QuitOnClose, false);
        m_browser = new QTextBrowser(m_window);
        m_browser->setObjectName(QStringLiteral("helpBrowser"));
        m_browser->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_browser);
        m_window->resize(640, 520);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_browser->setSearchPaths({ QFileInfo(path).absolutePath(), m_folder() });
    m_browser->setSource(QUrl::fromLocalFile(path));
    if (!anchor.isEmpty())
        m_browser->scrollToAnchor(anchor);
}

QWidget* QtHelpService::window() const
{
    return m_window.data();
}

QString QtHelpService::currentSource() const
{
    return m_browser ? m_browser->source().toLocalFile() : QString();
}

} // namespace corvana
