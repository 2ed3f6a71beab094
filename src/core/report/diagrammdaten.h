#pragma once

#include "core/common/tabelle.h"

#include <cstdint>
#include <string>

namespace tarvelin {

/// The pie chart's working tables, shared by the report window and every scenario detail window: each drawing
/// overwrites positions 1..n and the zero count; positions above n keep what earlier drawings left there.
struct Diagrammdaten {
    Tabelle1<double> Diagrammrohwerte{1001};          ///< value of model column c, before sorting
    Tabelle1<double> Diagrammwerte{1001};             ///< the same values sorted ascending, then folded
    Tabelle1<std::string> Diagrammbeschriftung{1001}; ///< slice label of each value, moved with it by the sort
    std::int16_t AnzahlNullwerte = 0;                 ///< highest sorted position that holds exactly 0
    double Zwischenwert = 0.0;                        ///< working value of the "Other" sum
};

} // namespace tarvelin
