#pragma once

#include "gui/common/raster.h"

#include <QCoreApplication>
#include <QWheelEvent>

/// The mouse wheel over the grid, turned notch by notch until cell (r, c) has left the view (`weg`) or is wholly
/// back in it.
inline void rolle(tarvelin::Raster *g, int r, int c, bool weg) {
    const QPointF p = g->viewport()->rect().center();
    for (int n = 0; n < 100 && g->zelleSichtbar(r, c) == weg; ++n) {
        QWheelEvent rad(p, g->viewport()->mapToGlobal(p), QPoint(), QPoint(0, weg ? -120 : 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(g->viewport(), &rad);
    }
}
