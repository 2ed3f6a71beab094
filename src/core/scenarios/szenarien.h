#pragma once

#include "core/common/fehler.h"
#include "core/optimizer/meldungen.h"
#include "core/report/berichtstext.h"
#include "core/report/ergebnistabelle.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// How the windows use this:
// - "Optimize all Scenarios": alleSzenarienRechnen(); show MeldungKeineKomponenten or MeldungSzenarienAlleNull
//   when flagged, otherwise show `Tabelle`, keep `Zusammenfassung`, put `BerichtNeu` in the default detail window
//   and report each entry of `Fehler`; then restore the user's boxes and fish-meal choice.
// - "Open Full Report File": vollberichtSchreiben(m, kopfzeilen(...), Zusammenfassung), show its `Bericht`, open
//   berichtTxtPfad(m) in the text viewer.
// - "Details" of row r: set the boxes from szenario(r) (and FischmehlindexDetails), run the single optimization;
//   when it solved, berichtschreiben() (scenario mode) gives the detail window's text in `BerichtNeu`, and
//   detailTitel(r, description cell) its title.
// - "Done": berichtTxtZuruecksetzen(m).

namespace tarvelin {

struct Module1;

/// One of the sixteen runs of the scenario analysis: block b = 1..8 chooses the extras, MRBD is off in the
/// odd and on in the even run of a block.
struct Szenario {
    int Nummer = 0;                ///< 1..16, 2b - 1 + MRBD
    int Block = 0;                 ///< 1..8
    bool PC = false;               ///< fish meal, the main window's Check1
    bool CC = false;               ///< starch, Check4
    bool F = false;                ///< oil, Check5
    bool MRBD = false;             ///< Check2
    int FischmehlindexDetails = 2; ///< the fish-meal type that "Details" selects: 0 for rows 1 and 2, else 2
    std::string Ueberschrift;      ///< the heading after "Scenario " and the number, MRBD suffix included
    std::string Beschreibung;      ///< the table's description, MRBD suffix included
    std::string Ergebniswert;      ///< the table's result cell: the burden as "0.000", "-", or empty before the run
};

/// Scenario r (1..16); `check2Beschriftung` is the MRBD box's caption, put after " - " when MRBD is on.
Szenario szenario(int r, const std::string &check2Beschriftung = MRBDBeschriftung);

/// All sixteen, in run order.
std::vector<Szenario> szenarien(const std::string &check2Beschriftung = MRBDBeschriftung);

/// What a run puts in front of its report: an empty line, 70 underscores, an empty line, the heading line.
std::string szenarioKopf(const Szenario &s);

/// The separator after the model is solved, which differs by block, ending in 70 underscores and an empty line.
std::string szenarioTrenner(const Szenario &s);

/// The text of a run without solution (with a leading empty line in block 2).
std::string szenarioUnloesbar(const Szenario &s);

/// The four column widths of the scenario table for a grid of the given width, in twips.
std::array<int, 4> szenarioSpaltenbreiten(int gitterbreiteTwips);

/// The scenario table: 17 rows of 4 columns, the header row first, then one row per scenario (number,
/// description, result; column 3 lies under the "Details" button and stays empty). A scenario whose
/// description is empty (not reached) leaves its description and result cells empty.
Zellentabelle szenariotabelle(const std::vector<Szenario> &szenarien, int kriteriumindex);

/// The summary at the head of the full report, from the scenario table's number and result cells.
std::string zusammenfassung(const Zellentabelle &tabelle, int kriteriumindex);

/// The header of the full report (eight lines).
std::string kopfzeilen(const std::string &schadstoffname, const std::string &herstellerzeile,
                       const std::string &versionsdatum);

/// The title of a scenario's detail window: "Report Szenario " + r + ": " + its description.
std::string detailTitel(int r, const std::string &beschreibung);

/// The whole scenario analysis.
struct Szenariolauf {
    bool KeineKomponenten = false; ///< nothing chosen: show MeldungKeineKomponenten, nothing else happened
    bool AlleNull = false;         ///< all residues zero: show MeldungSzenarienAlleNull; no table, summary or window
    std::vector<Szenario> Szenarien;
    Zellentabelle Tabelle;
    std::string Zusammenfassung;
    std::string Bericht;    ///< what stays in the report window's text box (the runs after the last solvable one)
    std::string BerichtNeu; ///< header and report of the latest solvable run, for the default detail window
    std::string RichText;   ///< the latest solvable run's report, as saved in Report.rtf
    std::vector<Dateifehler> Fehler; ///< report files that could not be written; the runs went on
};

/// Runs the sixteen scenarios: resets Report.txt to one blank line, then for each scenario calls `laden` with
/// the scenario and the inputs with its four boxes set (the window ticks its boxes and builds the model),
/// stops when the residue sum is 0, calls `rechnen` (the solver), and writes the run's heading, separators and
/// report or the unsolvable text. Sets `m.AlleSzenarien`. The window restores its boxes afterwards.
Szenariolauf alleSzenarienRechnen(Module1 &m, const Berichtseingaben &e, char trenner,
                                  const std::function<void(const Szenario &, const Berichtseingaben &)> &laden,
                                  const std::function<void()> &rechnen);

/// The switch to the full report: the text for the report window (header, summary, CR LF), and Report.txt
/// rewritten with header and summary in front of its content. A file that already begins with this header
/// and summary is left as it is, so switching twice does not stack them.
struct Vollbericht {
    std::string Bericht;
    std::vector<Dateifehler> Fehler;
};
Vollbericht vollberichtSchreiben(const Module1 &m, const std::string &kopf, const std::string &zusammenfassungText);

} // namespace tarvelin
