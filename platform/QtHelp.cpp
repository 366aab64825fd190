// The help window over the program's HTML help.
#include "platform/QtHelp.h"

#include "platform/WindowFit.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>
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

namespace
{
// Over the middle of the window it is opened from, whole on that window's screen.
void placeOnScreen(QWidget* window, const QWidget* from)
{
    const QScreen* screen = from ? from->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect place(QPoint(), window->size().boundedTo(available.size()));
    place.moveCenter(from ? from->frameGeometry().center() : available.center());
    window->setGeometry(keptInside(place, available));
}
// A window of its own that the window system keeps in front of its owner (a
// plain window goes behind the main window at the first click there), with
// the buttons of a window that may be resized.
constexpr Qt::WindowFlags HelpWindowFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// The help window: Escape closes it, as it closes every small window of the program.
class HelpWindow : public QWidget
{
public:
    explicit HelpWindow(QWidget* owner)
        : QWidget(owner, HelpWindowFlags)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

// The program's main window, which the help window stays in front of.
QWidget* mainWindow()
{
    if (auto* main = qobject_cast<QMainWindow*>(QApplication::activeWindow()))
        return main;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    }
    return nullptr;
}
} // namespace

void QtHelpService::showPage(const QString& path, const QString& anchor)
{
    // Help asked for from a modal dialog belongs to that dialog: the dialog
    // then neither blocks it nor covers it. Otherwise it belongs to the main
    // window, and stays in front of it while it is open.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = mainWindow();
    if (m_window && m_window->parentWidget() != owner) {
        const bool shown = m_window->isVisible();
        m_window->setParent(owner, HelpWindowFlags);
        if (shown)
            m_window->show();
    }
    if (!m_window) {
        m_window = new HelpWindow(owner);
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
        placeOnScreen(m_window, owner ? owner : QApplication::activeWindow());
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
