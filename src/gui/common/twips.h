#pragma once

#include <QWidget>

namespace tarvelin {

/// Positions and sizes given in twips (1440 per inch) become logical pixels at 96 dpi: 15 twips per pixel.
inline constexpr int TwipsProPixel = 15;
inline constexpr int twips(int t) {
    return (t + (t >= 0 ? TwipsProPixel / 2 : -TwipsProPixel / 2)) / TwipsProPixel;
}
inline constexpr int inTwips(int pixel) {
    return pixel * TwipsProPixel;
}

/// Moves the widget's left edge to `t` twips; its top stays.
inline void setzeLinks(QWidget *w, int t) {
    w->move(twips(t), w->y());
}
/// Moves the widget's top edge to `t` twips; its left stays.
inline void setzeOben(QWidget *w, int t) {
    w->move(w->x(), twips(t));
}
/// Makes the widget `t` twips wide; its height stays.
inline void setzeBreite(QWidget *w, int t) {
    w->resize(twips(t), w->height());
}

} // namespace tarvelin
