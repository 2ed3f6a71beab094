#pragma once

#include "core/report/berichtstext.h"

#include <array>
#include <string>
#include <vector>

namespace tarvelin {

struct Module1;

/// How a grid cell aligns its text. `Standard` is the grid's own (text to the left); `LinksMitte` is left and
/// vertically centred. The window maps these to Qt's flags.
enum class Ausrichtung { Standard, Zentriert, LinksMitte };

/// One cell of a grid as the core lays it out.
struct Zelle {
    std::string text;
    Ausrichtung ausrichtung = Ausrichtung::Standard;
};

/// A grid by rows, row 0 the header row.
using Zellentabelle = std::vector<std::vector<Zelle>>;

/// Headers of the result table that the details view of the available components shares.
inline constexpr const char *KopfKomponente = "Crop (Commodity)";
inline constexpr const char *KopfWertart = "Residue input value";
inline constexpr const char *KopfRueckstandswert = "Residue value (mg/kg)";

/// The nine column widths of the result table for a grid of the given width, in twips.
std::array<int, 9> ergebnisSpaltenbreiten(int gitterbreiteTwips);

/// The result table of the latest run: the header row, one row per chosen component and one per ticked
/// extra. Reads `m.Gesamtbelastung`, so the report text of the same run must have been written first.
Zellentabelle ergebnistabelle(const Module1 &m, const Berichtseingaben &e, char trenner);

} // namespace tarvelin
