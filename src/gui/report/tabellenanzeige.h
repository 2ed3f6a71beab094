#pragma once

#include "core/report/ergebnistabelle.h"

namespace tarvelin {

class Raster;

/// Shows a table the core laid out in a grid: as many rows as the table has (row 0 the fixed header row), as
/// many columns as its widest row, each cell's text and alignment. Column widths stay the caller's.
void tabelleZeigen(Raster &g, const Zellentabelle &t);

} // namespace tarvelin
