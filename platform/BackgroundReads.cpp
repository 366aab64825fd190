#include "platform/BackgroundReads.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>

namespace corvana
{

FirstWindowReads::FirstWindowReads(std::function<void()> andThen)
    : m_fonts([andThen = std::move(andThen)] {
        (void)QFontDatabase::families();
        // The second core is free once the fonts are read.
        if (andThen)
            andThen();
    })
    , m_imagePlugins([] {
        // A picture's format found from its contents asks every image plugin,
        // loading each one: the first bytes of a PNG file do that here.
        QByteArray start("\x89PNG\r\n\x1a\n", 8);
        QBuffer probe(&start);
        probe.open(QIODevice::ReadOnly);
        (void)QImageReader(&probe).format();
    })
{
}

FirstWindowReads::~FirstWindowReads()
{
    m_fonts.join();
    m_imagePlugins.join();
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
