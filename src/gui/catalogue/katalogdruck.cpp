/*
 * Prints a grid on a printer set up by druckerOhneDialog; a false result from that call ends the
 * job before PrintGrid.
 */
#include "gui/catalogue/katalogdruck.h"

#include "gui/common/raster.h"
#include "gui/report/drucken.h"

#include <QPrinter>

namespace tarvelin {

void druckeRaster(Raster &grid, const QString &titel, QWidget *eltern) {
    QPrinter printer(QPrinter::HighResolution);
    if (druckerOhneDialog(printer, eltern))
        PrintGrid(printer, grid, 10, 15, 10, 10, titel, QString(), 0);
}

} // namespace tarvelin
