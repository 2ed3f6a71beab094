/*
 * Runs the sixteen scenarios of the analysis and builds the texts and the table around them.
 * szenario() derives a run's settings and headings from its number, and alleSzenarienRechnen()
 * passes them to the caller's callbacks, which load the model and solve it through the shared
 * Module1. Report text gathers in one string that each solvable run hands to berichtschreiben().
 * The results then fill the table, and the summary is read from the table's cells.
 * vollberichtSchreiben() is a separate, later step that puts header and summary in front of the
 * report file.
 */
#include "core/scenarios/szenarien.h"

#include "core/common/zahlen.h"
#include "core/database/module1.h"
#include "core/report/berichtschreiben.h"
#include "core/report/berichtsdateien.h"
#include "core/report/rtf.h"

#include <cmath>
#include <cstddef>

namespace tarvelin {

namespace {

const std::string CRLF = Zeilenende;
const std::string Unterstriche(70, '_');

// The "Ohne" texts serve the odd runs, the "Mit" texts the even ones, which also get the caption
// appended.
struct Blocktexte {
    bool pc, cc, f;
    const char *kopfOhne, *kopfMit, *beschreibungOhne, *beschreibungMit;
};

// The blanks at the ends belong to the texts: they stand in the report file and the table as they always have.
constexpr Blocktexte Bloecke[8] = {
    {false, false, false, ": Without PC, CC, F ", ": Without PC, CC, F ", "Without PC, CC, F ", "Without PC, CC, F"},
    {true, false, false, ": PC used", ": PC", "PC", "PC"},
    {false, true, false, ": CC used", ": CC used with ", "CC used  ", "CC used with "},
    {false, false, true, ": F used ", ": F used with ", "F used ", "F used with "},
    {true, true, false, ": PC and CC used ", ": PC and CC used with ", "PC and CC used ", "PC and CC used "},
    {true, false, true, ": PC and F used ", ": PC and F used with ", "PC and F used ", "PC and F used "},
    {false, true, true, ": CC and F used ", ": CC and F used with ", "CC and F used ", "CC and F used "},
    {true, true, true, ":PC, CC and F used ", ": PC, CC and F used with ", "PC, CC and F used ", "PC, CC and F used "},
};

} // namespace

// Two runs share a block: r = 7 gives (7 + 1) / 2 = 4 with MRBD off, and r = 8 gives 9 / 2 = 4
// with MRBD on. A number outside 1 to 16 returns the default with Nummer 0, which
// szenariotabelle() skips.
Szenario szenario(int r, const std::string &check2Beschriftung) {
    Szenario s;
    if (r < 1 || r > 16)
        return s;
    s.Nummer = r;
    s.Block = (r + 1) / 2;
    s.MRBD = r % 2 == 0;
    const Blocktexte &b = Bloecke[s.Block - 1];
    s.PC = b.pc;
    s.CC = b.cc;
    s.F = b.f;
    s.FischmehlindexDetails = r <= 2 ? 0 : 2;
    const std::string zusatz = s.MRBD ? " - " + check2Beschriftung : std::string();
    s.Ueberschrift = (s.MRBD ? b.kopfMit : b.kopfOhne) + zusatz;
    s.Beschreibung = (s.MRBD ? b.beschreibungMit : b.beschreibungOhne) + zusatz;
    return s;
}

std::vector<Szenario> szenarien(const std::string &check2Beschriftung) {
    std::vector<Szenario> alle;
    for (int r = 1; r <= 16; ++r)
        alle.push_back(szenario(r, check2Beschriftung));
    return alle;
}

std::string szenarioKopf(const Szenario &s) {
    return CRLF + Unterstriche + CRLF + CRLF + "Scenario " + std::to_string(s.Nummer) + s.Ueberschrift + CRLF;
}

std::string szenarioTrenner(const Szenario &s) {
    std::string t;
    if (s.Block <= 2)
        t = CRLF + CRLF;
    else if (s.Block == 3)
        t = CRLF;
    return t + Unterstriche + CRLF + CRLF;
}

std::string szenarioUnloesbar(const Szenario &s) {
    return (s.Block == 2 ? CRLF : std::string()) + MeldungUnloesbar + CRLF + CRLF;
}

// For 1200 twips this gives 100, 800, 200 and 86, the last from 85.71.
std::array<int, 4> szenarioSpaltenbreiten(int gitterbreiteTwips) {
    const double b = gitterbreiteTwips;
    // Halves go to the even twip.
    return {static_cast<int>(std::nearbyint(b / 12)), static_cast<int>(std::nearbyint(b / 1.5)),
            static_cast<int>(std::nearbyint(b / 6)), static_cast<int>(std::nearbyint(b / 14))};
}

Zellentabelle szenariotabelle(const std::vector<Szenario> &szenarien, int kriteriumindex) {
    Zellentabelle t(17, std::vector<Zelle>(4));
    t[0][0] = {"Szenario", Ausrichtung::Zentriert};
    t[0][1] = {"Description", Ausrichtung::Zentriert};
    t[0][2] = {kriteriumindex == 0 ? "Maximum Residue Value" : "Minimum Residue Value", Ausrichtung::Zentriert};
    for (std::size_t r = 1; r <= 16; ++r) {
        t[r][0] = {std::to_string(r), Ausrichtung::Zentriert};
        t[r][1].ausrichtung = Ausrichtung::LinksMitte;
        t[r][2].ausrichtung = Ausrichtung::Zentriert;
    }
    for (const auto &s : szenarien) {
        // Entries with Nummer 0 stand for runs not reached; their rows keep the number and
        // alignment set above. The check also keeps r inside the 17 rows.
        if (s.Nummer < 1 || s.Nummer > 16)
            continue;
        const auto r = static_cast<std::size_t>(s.Nummer);
        t[r][1].text = s.Beschreibung;
        t[r][2].text = s.Ergebniswert;
    }
    return t;
}

std::string zusammenfassung(const Zellentabelle &tabelle, int kriteriumindex) {
    std::string z;
    if (kriteriumindex == 0)
        z += "REPORT" + CRLF + CRLF + "Scenario\tMaximum Residue Value" + CRLF;
    else
        z += "Scenario\tMinimum Residue Value" + CRLF;
    z += std::string(41, '_') + CRLF;
    z += CRLF;
    // A row with too few cells yields an empty text instead of a read past its end.
    const auto zelle = [&tabelle](std::size_t r, std::size_t c) {
        return c < tabelle[r].size() ? tabelle[r][c].text : std::string();
    };
    for (std::size_t i = 1; i < tabelle.size(); ++i)
        z += "   " + zelle(i, 0) + "\t" + std::string(10, ' ') + "\t" + zelle(i, 2) + CRLF;
    return z;
}

// vollberichtSchreiben() compares this text byte for byte with the start of the report file, so a
// change in wording or arguments makes a header already there count as missing.
std::string kopfzeilen(const std::string &schadstoffname, const std::string &herstellerzeile,
                       const std::string &versionsdatum) {
    const std::string regel(70, '-');
    return regel + CRLF + CRLF + "Tarvelin concerning " + schadstoffname + CRLF + herstellerzeile + CRLF +
           "(Version: " + versionsdatum + ")" + CRLF + CRLF + regel + CRLF + CRLF;
}

std::string detailTitel(int r, const std::string &beschreibung) {
    return "Report Szenario " + std::to_string(r) + ": " + beschreibung;
}

// `laden` has to bring m.Modell.Rueckstandssumme up to date, since it is tested right afterwards,
// and `rechnen` has to fill m.Ergebnis before the report is written. Either callback may be empty;
// m is then used as it stands. AlleSzenarien is set before the first return and stays set.
Szenariolauf alleSzenarienRechnen(Module1 &m, const Berichtseingaben &e, char trenner,
                                  const std::function<void(const Szenario &, const Berichtseingaben &)> &laden,
                                  const std::function<void()> &rechnen) {
    Szenariolauf lauf;
    m.AlleSzenarien = true;
    if (m.Fischfutter2.empty()) {
        lauf.KeineKomponenten = true;
        return lauf;
    }
    if (auto f = berichtTxtZuruecksetzen(m))
        lauf.Fehler.push_back(*f);

    // Sixteen placeholders exist up front, so an early stop still leaves a full list, and the
    // reference to the current entry stays valid because the vector no longer grows.
    for (int r = 1; r <= 16; ++r)
        lauf.Szenarien.push_back(Szenario{});
    std::string bericht;
    for (int r = 1; r <= 16; ++r) {
        Szenario s = szenario(r, e.Check2Beschriftung);
        Berichtseingaben ein = e;
        ein.Check1 = s.PC;
        ein.Check4 = s.CC;
        ein.Check5 = s.F;
        ein.Check2 = s.MRBD;
        bericht += szenarioKopf(s);
        auto &zeile = lauf.Szenarien[static_cast<std::size_t>(r - 1)];
        zeile = s;
        zeile.Ergebniswert.clear();
        if (laden)
            laden(s, ein);
        if (m.Modell.Rueckstandssumme == 0.0) {
            // The residue sum is the same in every run, so this stops at run 1 or never.
            lauf.AlleNull = true;
            // When run 1 stops here, row 1 of the table has its description but no result, rows 2
            // to 16 have just their numbers, and Bericht holds the one heading.
            lauf.Tabelle = szenariotabelle(lauf.Szenarien, e.Kriteriumindex);
            lauf.Bericht = bericht;
            return lauf;
        }
        if (rechnen)
            rechnen();
        bericht += szenarioTrenner(s);
        if (m.Ergebnis.Loesbar) {
            // Report.rtf holds the last solvable scenario's report: it is written once, after the runs.
            Berichtsergebnis b = berichtschreiben(m, ein, trenner, std::move(bericht), RtfDatei::DemAufrufer);
            // A moved-from string has no defined content, so it is emptied before the next
            // heading. Unsolvable runs do not clear it: if run 2 is solved, 3 and 4 are not and 5
            // is, the text handed over in run 5 begins with that of runs 3 and 4.
            bericht.clear();
            lauf.BerichtNeu = std::move(b.BerichtNeu);
            lauf.RichText = std::move(b.RichText);
            lauf.Fehler.insert(lauf.Fehler.end(), b.Fehler.begin(), b.Fehler.end());
            zeile.Ergebniswert = formatMuster(m.Ergebnis.Zielwert, 3, trenner);
        } else {
            bericht += szenarioUnloesbar(s);
            zeile.Ergebniswert = "-";
        }
    }
    // Without rich text from a solvable run the existing file is left untouched.
    if (!lauf.RichText.empty())
        if (auto f = rtfSchreiben(berichtRtfPfad(m), lauf.RichText))
            lauf.Fehler.push_back(*f);
    lauf.Bericht = bericht;
    lauf.Tabelle = szenariotabelle(lauf.Szenarien, e.Kriteriumindex);
    lauf.Zusammenfassung = zusammenfassung(lauf.Tabelle, e.Kriteriumindex);
    return lauf;
}

Vollbericht vollberichtSchreiben(const Module1 &m, const std::string &kopf, const std::string &zusammenfassungText) {
    Vollbericht v;
    // Filled before any file access, so the window has its text even when a return below reports
    // an error. The closing CRLF is not part of what goes into the file.
    v.Bericht = kopf + zusammenfassungText + CRLF;
    // A file that could not be reset holds the reports of an earlier run, not those this summary heads.
    if (m.BerichtTxtVeraltet) {
        v.Fehler.push_back(Dateifehler{berichtTxtPfad(m), 0,
                                       "it could not be reset and still holds the reports of an earlier run; the "
                                       "summary was not put in front of them."});
        return v;
    }
    const auto pfad = berichtTxtPfad(m);
    Dateiergebnis lesefehler;
    const std::string alt = txt_ReadAll(pfad, &lesefehler);
    if (lesefehler) {
        // Writing now would replace the scenario reports that could not be read.
        v.Fehler.push_back(*lesefehler);
        return v;
    }
    const std::string vorne = kopf + zusammenfassungText;
    // If the file is shorter than the prefix, compare() takes what there is and reports a
    // difference, so no length check is needed.
    if (alt.compare(0, vorne.size(), vorne) == 0)
        return v;
    if (auto f = txt_WriteAll(pfad, vorne + alt))
        v.Fehler.push_back(*f);
    return v;
}

} // namespace tarvelin
