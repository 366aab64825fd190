// The fixed-pitch font that blank-padded columns of text line up in.
#include "platform/FixedPitchFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace corvana
{

namespace
{

// Returns the first family of the fixed list that is installed and reports fixed pitch. Failing
// that, it returns the first non-private installed family that reports fixed pitch, in families()
// order. It returns an empty string when there is none.
QString declaredFixedFamily()
{
    const QStringList families = QFontDatabase::families();
    for (const char* name : { "DejaVu Sans Mono", "Liberation Mono", "Courier New", "Noto Mono", "Nimbus Mono PS",
             "FreeMono", "Courier" }) {
        const QString family = QString::fromLatin1(name);
        if (families.contains(family) && QFontDatabase::isFixedPitch(family))
            return family;
    }
    for (const QString& family : families) {
        if (!QFontDatabase::isPrivateFamily(family) && QFontDatabase::isFixedPitch(family))
            return family;
    }
    return QString();
}

} // namespace

QFont fixedPitchFont(qreal pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    // QFontInfo reports the font actually matched. Only when that match is not fixed pitch is the
    // family replaced, and the point size and hints set above stay. An empty family leaves the
    // font as it is.
    if (!QFontInfo(font).fixedPitch()) {
        const QString family = declaredFixedFamily();
        if (!family.isEmpty())
            font.setFamily(family);
    }
    return font;
}

} // namespace corvana
