#pragma once

#include "core/report/berichtstext.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvelin {

struct Module1;

/// The chart kinds, the positions of the chart-kind list's entries "Dietary Load" and "Feed composition".
enum class Diagrammart { KeineAuswahl = -1, Belastung = 0, Zusammensetzung = 1 };

/// One slice: its label with the percentage in brackets, and its value.
struct Tortenstueck {
    std::string Beschriftung;
    double Wert = 0.0;
};

/// What the chart widget shows: largest slice first, at most six. No title (nullopt) means "keep the title the
/// chart has": a drawing with no chart kind selected computes no new values and sets no new title.
struct Tortendiagramm {
    std::optional<std::string> Titel;
    std::string Fussnote;
    std::vector<Tortenstueck> Stuecke;
};

/// Draws the pie chart of the latest run into `m.Diagramm` and returns its slices, title and footnote.
/// Reads `m.Gesamtbelastung`: with a total load of 0 the dietary-load chart has no slices.
Tortendiagramm diagrammzeichnen(Module1 &m, const Berichtseingaben &e, Diagrammart art, char trenner);

} // namespace tarvelin
