// Window sizes and places are given in twips (1/1440 inch); on the screen a
// twip is a fifteenth of a pixel at the usual 96 dots per inch. Forms drawn
// for one face grow with a wider one (FontScaledTwips), so that every text
// keeps its room.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <QtGlobal>
#include <algorithm>

namespace corvana
{

inline constexpr int TwipsPerPixel = 15;
constexpr int twipsToPixels(long twips)
{
    return static_cast<int>(twips / TwipsPerPixel);
}
constexpr long pixelsToTwips(int pixels)
{
    return static_cast<long>(pixels) * TwipsPerPixel;
}

// The average character width of the face the forms were drawn for.
inline constexpr double DesignCharWidth = 6.0;

// Places and sizes given in twips, on this screen and grown by as much as
// font's characters are wider than the design face's (never shrunk).
class FontScaledTwips
{
public:
    explicit FontScaledTwips(const QFont& font)
        : m_scale(std::max(1.0, QFontMetricsF(font).averageCharWidth() / DesignCharWidth))
    {
    }
    int px(long twips) const { return qRound(twipsToPixels(twips) * m_scale); }
    QRect rect(long left, long top, long width, long height) const
    {
        return QRect(px(left), px(top), px(width), px(height));
    }

private:
    double m_scale;
};

} // namespace corvana
