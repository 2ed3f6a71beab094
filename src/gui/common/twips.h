#pragma once

namespace tarvelin {

/// Positions and sizes given in twips (1440 per inch) become logical pixels at 96 dpi: 15 twips per pixel.
inline constexpr int TwipsProPixel = 15;
inline constexpr int twips(int t) {
    return (t + (t >= 0 ? TwipsProPixel / 2 : -TwipsProPixel / 2)) / TwipsProPixel;
}
inline constexpr int inTwips(int pixel) {
    return pixel * TwipsProPixel;
}

} // namespace tarvelin
