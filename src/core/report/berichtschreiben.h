#pragma once

#include "core/common/fehler.h"
#include "core/report/berichtstext.h"
#include "core/report/ergebnistabelle.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tarvelin {

struct Module1;

/// The folder of the report files: `Berichtspfad` when it is set, otherwise the data folder.
std::filesystem::path berichtsordner(const Module1 &m);
std::filesystem::path berichtTxtPfad(const Module1 &m); ///< Report.txt in the report folder
std::filesystem::path berichtRtfPfad(const Module1 &m); ///< Report.rtf in the report folder

/// Resets Report.txt to one blank line, at the start of a scenario analysis and on "Done". When that fails,
/// the file keeps the earlier reports, and the reports of the following runs are not appended to them (so it
/// never ends as an old report followed by a cut-off new one) until a reset succeeds.
[[nodiscard]] Dateiergebnis berichtTxtZuruecksetzen(Module1 &m);

/// What one report leaves behind, for the windows to show.
struct Berichtsergebnis {
    bool Einzellauf = true; ///< single-run mode: the window shows `Tabelle` and hides the main window
    std::string Bericht;    ///< the text the report window's text box holds afterwards (empty after a scenario report)
    Zellentabelle Tabelle;  ///< single-run mode: the result table
    std::string BerichtNeu; ///< all-scenario mode: header and report, for the default detail window
    std::string RichText;   ///< all-scenario mode: the report without header, as saved in Report.rtf
    std::vector<Dateifehler> Fehler; ///< report files that could not be written; the run goes on
};

/// Whether a scenario report replaces Report.rtf at once, or leaves that to its caller (the scenario run, which
/// writes only its last report there, once).
enum class RtfDatei { Schreiben, DemAufrufer };

/// Writes the report of the latest (solvable) run, after `bisher` (what the report window's text box holds:
/// empty for a single run, the scenario headings in the scenario run). The mode comes from `m.AlleSzenarien`:
/// a single run gets the header and the result table; a scenario report goes, without header, to Report.txt
/// (appended, unless its reset failed) and Report.rtf (replaced, unless `rtf` leaves that to the caller). Sets
/// `m.Gesamtbelastung`.
Berichtsergebnis berichtschreiben(Module1 &m, const Berichtseingaben &e, char trenner, std::string bisher = {},
                                  RtfDatei rtf = RtfDatei::Schreiben);

} // namespace tarvelin
