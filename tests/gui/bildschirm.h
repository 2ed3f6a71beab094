#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

/// What the screen shows of a widget now, after the pending events ran: on X11 the X server's own pixels, which
/// only a repaint that really happened changes (offscreen, the window's painted buffer). A widget's `grab()`
/// would paint it afresh and show what it should look like instead.
inline QImage aufDemSchirm(const QWidget &w) {
    QCoreApplication::processEvents();
    const QPoint oben = w.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, oben.x(), oben.y(), w.width(), w.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

/// The screen after the widget and every part of it were painted anew: what it should show. (A repaint of a
/// widget leaves the parts that its opaque children cover as they were.)
inline QImage neuGemalt(QWidget &w) {
    w.repaint();
    for (QWidget *teil : w.findChildren<QWidget *>())
        if (teil->isVisible())
            teil->repaint();
    return aufDemSchirm(w);
}

/// The pixels in which two pictures of the same size differ; -1 when their sizes differ.
inline int unterschiede(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

/// The pixels of a picture in the colour `farbe`.
inline int punkteIn(const QImage &bild, const QColor &farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixel(x, y) == farbe.rgb();
    return n;
}
