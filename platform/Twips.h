// Window sizes and places are given in twips (1/1440 inch); on the screen a
// twip is a fifteenth of a pixel at the usual 96 dots per inch.
#pragma once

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

} // namespace corvana
