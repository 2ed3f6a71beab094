#pragma once

#include "gui/common/raster.h"

#include <QCoreApplication>
#include <QWheelEvent>

/// The mouse wheel over the middle of the grid, turned by `rasten` notches (positive: down the grid).
inline void rad(tarvelin::Raster *g, int rasten) {
    const QPointF p = g->viewport()->rect().center();
    QWheelEvent e(p, g->viewport()->mapToGlobal(p), QPoint(), QPoint(0, -120 * rasten), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(g->viewport(), &e);
}

/// The mouse wheel over the grid, turned notch by notch until cell (r, c) has left the view (`weg`) or is wholly
/// back in it.
inline void rolle(tarvelin::Raster *g, int r, int c, bool weg) {
    for (int n = 0; n < 100 && g->zelleSichtbar(r, c) == weg; ++n)
        rad(g, weg ? 1 : -1);
}
