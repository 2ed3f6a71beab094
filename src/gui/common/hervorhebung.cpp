/*
 * Applies one shared highlight colour by palette, by style sheet text or to grid cells, where a
 * new search also clears old hits in the columns it covers.
 */
#include "gui/common/hervorhebung.h"

#include "gui/common/raster.h"

#include <QPalette>
#include <QWidget>

namespace tarvelin {

void gruenerHintergrund(QWidget *w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, hervorhebung());
    p.setColor(QPalette::Button, hervorhebung());
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QString gruenerHintergrundStil() {
    const QColor c = hervorhebung();
    // Gives "background-color: rgb(0, 255, 0);" for the present colour.
    return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(c.red()).arg(c.green()).arg(c.blue());
}

void trefferMarkieren(Raster &g, const QString &suche, int ersteSpalte, int letzteSpalte) {
    // Row 0 is never searched or recoloured.
    for (int r = 1; r < g.rows(); ++r) {
        for (int c = ersteSpalte; c <= letzteSpalte; ++c) {
            const QString t = g.textMatrix(r, c);
            // An empty search text occurs in every text but the empty one.
            const bool treffer = !t.isEmpty() && t.contains(suche, Qt::CaseInsensitive);
            // Given the cell's standard colour, setCellBackColor removes the cell's own brush
            // instead of storing one.
            const QColor sonst = c < g.fixedCols() ? g.fixedBackColor() : g.backColor();
            g.setCellBackColor(r, c, treffer ? hervorhebung() : sonst);
        }
    }
}

} // namespace tarvelin
