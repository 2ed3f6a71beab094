#pragma once

#include <QString>

class QWidget;

namespace tarvelin {

class Raster;

/// Prints `grid` with the catalogue's margins (10, 15, 10, 10 mm), `titel` and the date line on the system's
/// default printer. A system without a default printer offers the print dialog instead, so that the user can
/// still choose a printer or a file; cancelling it prints nothing.
void druckeRaster(Raster &grid, const QString &titel, QWidget *eltern);
} // namespace tarvelin
