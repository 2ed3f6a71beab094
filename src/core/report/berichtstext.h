#pragma once

#include "core/database/programminfo.h"

#include <string>
#include <vector>

namespace tarvelin {

struct Module1;

/// Every line of a report ends with this.
inline constexpr const char *Zeilenende = "\r\n";

/// The caption of the MRBD check box, quotes included; the scenario texts end with it when MRBD is on.
inline constexpr const char *MRBDBeschriftung = "\"maximum reasonable balanced diet (MRBD)\"";

/// The criterion list's entry for an index: 0 "Maximum content", otherwise "Minimum content".
std::string kriteriumText(int kriteriumindex);

/// What the report writer reads of the main window and the start screen at the moment it writes: the
/// selections, the four option boxes and the header's texts. The window gathers them from its controls.
struct Berichtseingaben {
    std::string Schadstoffname;               ///< selected entry of the substance list
    int Schadstoffindex = 0;                  ///< its selection index; the mirror row of its residues is + 3
    std::string Fischartname;                 ///< selected entry of the species list
    int Kriteriumindex = 0;                   ///< selected index of the criterion list: 0 maximum, 1 minimum
    std::string Kriterium = kriteriumText(0); ///< its text, "Maximum content" or "Minimum content"
    int Fischmehlindex = 2;                   ///< selected fish-meal type, the row of Fischmehlwerte
    bool Check1 = true;                       ///< fish meal (PC) ticked
    bool Check4 = true;                       ///< starch (CC) ticked
    bool Check5 = true;                       ///< oil (F) ticked
    bool Check2 = true;                       ///< MRBD ticked
    std::string Check2Beschriftung = MRBDBeschriftung;
    std::string Herstellerzeile;                  ///< the start screen's maker-and-location line
    std::string Versionsdatum = Erstellungsdatum; ///< the start screen's date label
};

/// The name of a value kind given as its code text: "0" is "STMR", "1" is "STMR-P", anything else is empty.
std::string artName(const std::string &kode);

/// The three extra components, in the order their columns follow the chosen ones.
enum class Extra { Fischmehl, Staerke, Oel };

/// One extra line of the composition and load lists: which extra, and its model column.
struct Extrazeile {
    Extra extra;
    int spalte;
};

/// The extra lines of the composition and load lists, found from d = n - m and the boxes as they are now.
std::vector<Extrazeile> extrazeilen(int anzahlVariablen, int anzahlGewaehlt, bool check1, bool check4, bool check5);

/// The load of one column in percent of the total load; 0 when the total load is 0, so that a diet of
/// residue-free extras only (or of components bounded to 0 %) shows 0.00 everywhere instead of a division by 0.
double belastungsanteil(double rueckstand, double anteil, double gesamtbelastung);

/// The nine header lines: rule, substance, maker line, version date, rule, two empty lines.
std::string berichtskopf(const Berichtseingaben &e);

/// The "INPUT" and "RESULTS" sections of the latest run; sets `m.Gesamtbelastung`. The run must be solvable.
std::string berichtsrumpf(Module1 &m, const Berichtseingaben &e, char trenner);

} // namespace tarvelin
