/*
 * Turns one solved run into a report and delivers it by mode: a single run only gets its text and
 * result table back, while a scenario run also writes to the report files. The reset of Report.txt
 * and the report writer share `m.BerichtTxtVeraltet`, so a failed reset stops the appending until
 * a later one succeeds. A file that cannot be written adds an entry to the result's error list and
 * does not stop the rest.
 */
#include "core/report/berichtschreiben.h"

#include "core/database/module1.h"
#include "core/report/berichtsdateien.h"
#include "core/report/rtf.h"

namespace tarvelin {

std::filesystem::path berichtsordner(const Module1 &m) {
    return m.Berichtspfad.empty() ? m.Datenpfad : m.Berichtspfad;
}

std::filesystem::path berichtTxtPfad(const Module1 &m) {
    return berichtsordner(m) / "Report.txt";
}

std::filesystem::path berichtRtfPfad(const Module1 &m) {
    return berichtsordner(m) / "Report.rtf";
}

Dateiergebnis berichtTxtZuruecksetzen(Module1 &m) {
    auto fehler = txt_WriteAll(berichtTxtPfad(m), " ");
    m.BerichtTxtVeraltet = fehler.has_value();
    return fehler;
}

Berichtsergebnis berichtschreiben(Module1 &m, const Berichtseingaben &e, char trenner, std::string bisher,
                                  RtfDatei rtf) {
    Berichtsergebnis r;
    r.Einzellauf = !m.AlleSzenarien;
    if (r.Einzellauf) {
        r.Bericht = std::move(bisher) + berichtskopf(e) + berichtsrumpf(m, e, trenner);
        r.Tabelle = ergebnistabelle(m, e, trenner);
        return r;
    }
    const std::string bericht = std::move(bisher) + berichtsrumpf(m, e, trenner);
    // The header goes in front of `bisher` as well, so the scenario headings stand between header
    // and body; the files get the same text without the header.
    r.BerichtNeu = berichtskopf(e) + bericht;
    r.RichText = bericht;
    if (!m.BerichtTxtVeraltet)
        if (auto f = txt_AppendLine(berichtTxtPfad(m), bericht))
            r.Fehler.push_back(*f);
    if (rtf == RtfDatei::Schreiben)
        if (auto f = rtfSchreiben(berichtRtfPfad(m), bericht))
            r.Fehler.push_back(*f);
    return r;
}

} // namespace tarvelin
