#pragma once

#include <QString>

// The captions and texts that several windows show alike, each spelled once.

namespace tarvelin {

/// The text a search box holds before the user types into it (main window, substance editor, component
/// details; the catalogue's box holds "Search" without the dots).
inline QString suchtext() {
    return QStringLiteral("Search...");
}

/// The caption of the button that switches a report view from its text to its table.
inline QString tabelleKnopftext() {
    return QStringLiteral("Convert into table");
}

/// The caption of the button that switches a report view from its text to its pie chart.
inline QString diagrammKnopftext() {
    return QStringLiteral("Draw pie chart");
}

/// The caption of the report window's button that shows the full report of a scenario run.
inline QString vollberichtKnopftext() {
    return QStringLiteral("Open Full Report File");
}

/// The caption of the catalogue windows' button that copies their grid.
inline QString kopierenKnopftext() {
    return QStringLiteral("Copy to Clipboard");
}

/// The caption of the buttons that print a view or a grid.
inline QString druckenKnopftext() {
    return QStringLiteral("Print");
}

/// The caption of the buttons that close a window or an editor and keep what it holds.
inline QString fertigKnopftext() {
    return QStringLiteral("Done");
}

/// The caption a report view's button takes while its table or chart is shown: back to the text.
inline QString zurueckKnopftext() {
    return QStringLiteral("Back");
}

/// The caption of the buttons that run a search.
inline QString sucheKnopftext() {
    return QStringLiteral("Go");
}

/// The caption in front of the substance's name.
inline QString substanzBeschriftung() {
    return QStringLiteral("Substance:");
}

/// The head of a print title that names a substance: "Tarvelin - Substance: " and the substance.
inline QString substanzTitel(const QString &substanz) {
    return QStringLiteral("Tarvelin - ") + QStringLiteral("Substance: ") + substanz;
}

} // namespace tarvelin
