#pragma once

#include "core/common/tabelle.h"
#include "core/database/listeneintraege.h"
#include "core/database/programminfo.h"
#include "core/optimizer/optimierungsmodell.h"
#include "core/report/diagrammdaten.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvelin {

/// Capacities of the program-wide tables.
inline constexpr int MaxFuttermittel = 1000;
inline constexpr int MaxSchadstoffe = 998;
inline constexpr int MaxFischmehlsorten = 11;
/// The longest substance name and record text (category, crop, commodity, IFN code), in characters: the
/// readers refuse a longer one and the editors take no more, so the program writes no file it would refuse.
inline constexpr int MaxTextlaenge = 1000;

/// The program-wide tables and flags. The application makes one instance and hands it to every window by
/// reference; a test makes its own. Indices are the documented ones: records and substances from 1,
/// `Werte` rows 1 = lipid, 2 = protein, j + 2 = substance j.
struct Module1 {
    // Feed records i = 1..AnzahlFuttermittel.
    Tabelle1<std::string> Kategorie{MaxFuttermittel + 1};
    Tabelle1<std::string> Crop{MaxFuttermittel + 1};
    Tabelle1<std::string> Commodity{MaxFuttermittel + 1};
    Tabelle1<std::string> IFN{MaxFuttermittel + 1};
    Tabelle1<double> Trockenmasse{MaxFuttermittel + 1};
    Tabelle2<double> Maximalgehalt{MaxFuttermittel + 1, 2};                                  ///< (i, species)
    Tabelle2<double> Werte{MaxSchadstoffe + 3, MaxFuttermittel + 1};                         ///< (row k, record i)
    Tabelle2<std::int16_t> ArtSchadstoffwert{MaxSchadstoffe + 1, MaxFuttermittel + 1};       ///< (j, i)
    Tabelle2<std::int16_t> ArtSchadstoffwertPuffer{MaxSchadstoffe + 1, MaxFuttermittel + 1}; ///< (j, i)
    int AnzahlFuttermittel = 0;

    /// The substance names in list order: entry j - 1 is substance j. The main window's list
    /// `Schadstoffliste` shows exactly these.
    std::vector<std::string> Schadstoffnamen;

    // Species sp = 0 (carp), 1 (trout).
    Tabelle1<std::string> Fischartname{1001}; ///< entry sp + 1
    Tabelle2<double> Fischartziel{3, 2};      ///< (1, sp) lipid target, (2, sp) protein target

    // Fish-meal types t = 0..10.
    Tabelle2<double> Fischmehlwerte{MaxFischmehlsorten, 3}; ///< (t, 1) lipid, (t, 2) protein
    int AnzahlFischmehlsorten = 0;

    // The available components of the selected substance and the chosen ones, with the mirror of the
    // available entries' values (entry k from 1). The mirror has no 100-entry limit.
    Listeneintraege Fischfutter1;
    Listeneintraege Fischfutter2;
    Tabelle2<double> WerteListe{MaxSchadstoffe + 3, MaxFuttermittel + 1}; ///< (row, entry k)
    Tabelle2<double> MaximalgehaltListe{MaxFuttermittel + 1, 2};          ///< (entry k, species)
    Tabelle1<double> TrockenmasseListe{MaxFuttermittel + 1};
    Tabelle1<std::string> IFNListe{MaxFuttermittel + 1};

    // The linear program and its result of the latest run.
    Optimierungsmodell Modell;
    Optimierungsergebnis Ergebnis;
    Simplextabellen Simplex; ///< the solver's tableau, identity matrix, basis and pivot row

    // The report of the latest run: its total load (sum of residue times share over the reported columns,
    // the divisor of every load percentage), the pie chart's working tables, and whether the report window
    // shows the scenario table (true) or the full report text (false).
    double Gesamtbelastung = 0.0;
    Diagrammdaten Diagramm;
    bool GesamttabelleAn = false;

    // Flags and paths.
    bool EinfacherModus = false;
    bool DatenbankGeaendert = false;
    bool AlleSzenarien = false;
    /// Report.txt could not be reset and still holds the reports of an earlier run: no report is appended to
    /// it until a reset succeeds.
    bool BerichtTxtVeraltet = false;
    std::filesystem::path Datenpfad;
    std::filesystem::path Startverzeichnis;
    std::filesystem::path Berichtspfad;
    std::string Versionsdatum = Erstellungsdatum;
    std::string Versionsnummer = std::to_string(TARVELIN_VERSION_MAJOR) + "." + std::to_string(TARVELIN_VERSION_MINOR) +
                                 "." + std::to_string(TARVELIN_VERSION_PATCH);
};

} // namespace tarvelin
