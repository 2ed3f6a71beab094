/*
 * Copies a laid-out table into a grid: it finds the widest row, sizes the grid to match, then
 * fills it cell by cell.
 */
#include "gui/report/tabellenanzeige.h"

#include "gui/common/raster.h"

#include <algorithm>

namespace tarvelin {

void tabelleZeigen(Raster &g, const Zellentabelle &t) {
    std::size_t spalten = 0;
    for (const auto &zeile : t)
        spalten = std::max(spalten, zeile.size());
    g.setFixedCols(0);
    g.setFixedRows(t.empty() ? 0 : 1);
    g.setCols(static_cast<int>(spalten));
    g.setRows(static_cast<int>(t.size()));
    for (std::size_t r = 0; r < t.size(); ++r) {
        for (std::size_t c = 0; c < spalten; ++c) {
            const int zr = static_cast<int>(r);
            const int zs = static_cast<int>(c);
            // A row may be shorter than the widest: with 2 cells in a 5-column grid, columns 2 to
            // 4 get empty text and no alignment.
            if (c >= t[r].size()) {
                g.setTextMatrix(zr, zs, QString());
                continue;
            }
            const Zelle &z = t[r][c];
            g.setTextMatrix(zr, zs, QString::fromStdString(z.text));
            g.setCellAlignment(
                zr, zs, z.ausrichtung == Ausrichtung::Zentriert ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}

} // namespace tarvelin
