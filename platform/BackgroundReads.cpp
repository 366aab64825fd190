#include "platform/BackgroundReads.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>

#include <new>
#include <system_error>
#include <utility>

namespace corvana
{

namespace
{

// The thread, or none when the system cannot make one. The work is wrapped
// here too: wrapping it may take memory there is none of.
template <typename Work> std::thread tryToStart(const ThreadStarter& start, Work&& work)
{
    try {
        return start(std::function<void()>(std::forward<Work>(work)));
    } catch (const std::system_error&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace

std::thread startThread(std::function<void()> work)
{
    return std::thread(std::move(work));
}

FirstWindowReads::FirstWindowReads(std::function<void()> andThen, const ThreadStarter& start)
{
    m_fonts = tryToStart(start, [andThen = std::move(andThen)] {
        (void)QFontDatabase::families();
        // The second core is free once the fonts are read.
        if (andThen)
            andThen();
    });
    if (!m_fonts.joinable())
        (void)QFontDatabase::families();
    m_imagePlugins = tryToStart(start, [] {
        // A picture's format found from its contents asks every image plugin,
        // loading each one: the first bytes of a PNG file do that here.
        QByteArray start("\x89PNG\r\n\x1a\n", 8);
        QBuffer probe(&start);
        probe.open(QIODevice::ReadOnly);
        (void)QImageReader(&probe).format();
    });
}

FirstWindowReads::~FirstWindowReads()
{
    for (std::thread* thread : { &m_fonts, &m_imagePlugins }) {
        if (thread->joinable())
            thread->join();
    }
}

QImage readPicture(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {}; // no picture there: nothing to ask the readers
    // By the suffix alone first: finding the format from the contents asks
    // every image plugin in turn, loading each with its libraries.
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (!suffix.isEmpty()) {
        QImageReader bySuffix(path, suffix);
        bySuffix.setAutoDetectImageFormat(false);
        const QImage picture = bySuffix.read();
        if (!picture.isNull())
            return picture;
    }
    QImageReader byContents(path);
    return byContents.read();
}

} // namespace corvana
