/*
 * Builds the text of a report from the solver's latest model and result, and holds the rule for
 * load shares that the pie chart uses too. The body reads the tables of `Module1` by model column,
 * counted from 1: the chosen components come first and the ticked extras follow. While it writes
 * the composition list it sums the total load into `m.Gesamtbelastung`, and the load list after it
 * divides by that sum. The pie chart reads the same sum, so the body has to be written before a
 * load chart is drawn.
 */
#include "core/report/berichtstext.h"

#include "core/common/zahlen.h"
#include "core/database/futtermitteldatei.h"
#include "core/database/module1.h"

#include <cstddef>

namespace tarvelin {

namespace {

const std::string TAB = "\t";
const std::string CRLF = Zeilenende;

// Maps the 1-based model column to the 0-based list: with 3 entries, k = 3 reads position 2 and k
// = 4 gives the empty text. A list of value kinds shorter than the names therefore prints empty
// brackets instead of reading past its end.
std::string eintrag(const std::vector<std::string> &liste, int k) {
    return k >= 1 && static_cast<std::size_t>(k) <= liste.size() ? liste[static_cast<std::size_t>(k - 1)]
                                                                 : std::string();
}

/// The fish-meal label that every section shares: "Fish meal (65.00% protein, 9.00% lipid)".
std::string fischmehlText(const Module1 &m, const Berichtseingaben &e, char trenner) {
    // A negative index uses row 0, because the cast would otherwise turn it into a huge row
    // number.
    const auto t = static_cast<std::size_t>(e.Fischmehlindex < 0 ? 0 : e.Fischmehlindex);
    return "Fish meal (" + formatMuster(m.Fischmehlwerte.wert(t, 2), 2, trenner) + "% protein, " +
           formatMuster(m.Fischmehlwerte.wert(t, 1), 2, trenner) + "% lipid)";
}

} // namespace

std::string kriteriumText(int kriteriumindex) {
    return kriteriumindex == 0 ? "Maximum content" : "Minimum content";
}

std::string artName(const std::string &kode) {
    return kode == "0" ? artName(0) : kode == "1" ? artName(1) : std::string();
}

// The number of extra columns d is fixed by the run, while the boxes only say which extras they
// are. The lines match the columns only if the boxes still stand as they did when the model was
// loaded and exactly d of them are ticked. With n = 7 and m = 5, starch and oil ticked, starch
// gets column 6 and oil column 7.
std::vector<Extrazeile> extrazeilen(int n, int m, bool check1, bool check4, bool check5) {
    std::vector<Extrazeile> z;
    const int d = n - m;
    if (d == 1) {
        if (check1)
            z.push_back({Extra::Fischmehl, n});
        if (check4)
            z.push_back({Extra::Staerke, n});
        if (check5)
            z.push_back({Extra::Oel, n});
    } else if (d == 2) {
        if (check1 && check4) {
            z.push_back({Extra::Fischmehl, n - 1});
            z.push_back({Extra::Staerke, n});
        }
        if (check1 && check5) {
            z.push_back({Extra::Fischmehl, n - 1});
            z.push_back({Extra::Oel, n});
        }
        if (check4 && check5) {
            z.push_back({Extra::Staerke, n - 1});
            z.push_back({Extra::Oel, n});
        }
    } else if (d == 3) {
        // With three extra columns there is nothing to choose, so the boxes are not asked.
        z.push_back({Extra::Fischmehl, n - 2});
        z.push_back({Extra::Staerke, n - 1});
        z.push_back({Extra::Oel, n});
    }
    return z;
}

double belastungsanteil(double rueckstand, double anteil, double gesamtbelastung) {
    if (gesamtbelastung == 0.0)
        return 0.0;
    // The total is the plain sum of residue times percentage, so the factor 100 in it cancels out
    // here. Residues of 2.0 and 0.5 with shares of 30 % and 40 % give 60 + 20 = 80, and the loads
    // are 60 / 80 = 75 % and 20 / 80 = 25 %.
    return rueckstand * anteil / gesamtbelastung * 100.0;
}

std::string berichtskopf(const Berichtseingaben &e) {
    const std::string regel(70, '-');
    std::string h;
    h += regel + CRLF;
    h += CRLF;
    h += "Tarvelin concerning " + e.Schadstoffname + CRLF;
    h += e.Herstellerzeile + CRLF;
    h += "(Version: " + e.Versionsdatum + ")" + CRLF;
    h += CRLF;
    h += regel + CRLF;
    h += CRLF;
    h += CRLF;
    return h;
}

std::string berichtsrumpf(Module1 &m, const Berichtseingaben &e, char trenner) {
    const auto f1 = [trenner](double w) { return formatMuster(w, 1, trenner); };
    const auto f2 = [trenner](double w) { return formatMuster(w, 2, trenner); };
    const auto f3 = [trenner](double w) { return formatMuster(w, 3, trenner); };
    const auto &modell = m.Modell;
    const auto &erg = m.Ergebnis;
    const auto &namen = m.Fischfutter2.texte;
    const auto &arten = m.Fischfutter2.artSchadstoffwert;
    const int n = modell.AnzahlVariablen;
    // Column k of the model belongs to entry k of the chosen components, so one k serves for
    // names, limits, dry matter, residues and shares. The extras take the columns from `anzahl` +
    // 1 up to n.
    const int anzahl = static_cast<int>(namen.size());
    const std::string fischmehl = fischmehlText(m, e, trenner);
    const std::string &stoff = e.Schadstoffname;
    // Keeps a negative column from wrapping round to a huge position; it reads position 0 instead.
    const auto spalte = [](int c) { return static_cast<std::size_t>(c < 0 ? 0 : c); };

    std::string t;
    t += "INPUT" + CRLF;
    t += "=====" + CRLF;
    t += CRLF;
    t += "Target content for " + e.Fischartname + ":" + CRLF;
    t += " Crude fat" + TAB + f2(modell.Zielgehalt.wert(1)) + "%" + CRLF;
    t += " Crude protein" + TAB + f2(modell.Zielgehalt.wert(2)) + "%" + CRLF;
    t += CRLF;
    t += "Maximum principal content of components in the diet:" + CRLF;
    for (int k = 1; k <= anzahl; ++k)
        t += " " + eintrag(namen, k) + TAB + f2(modell.MaxAnteil.wert(spalte(k))) + "%" + CRLF;
    // In the INPUT section the extras depend on the boxes alone and print fixed numbers, 100 %
    // here and 0 mg/kg in the dry-matter list. Their model columns are read only under RESULTS.
    if (e.Check1)
        t += " " + fischmehl + " " + f2(100) + "%" + CRLF;
    if (e.Check4)
        t += " CC (0.1% protein,0.1 % lipid) " + f2(100) + "%" + CRLF;
    if (e.Check5)
        t += " F (100 % lipid) " + f2(100) + "%" + CRLF;
    t += CRLF;
    t += "Percent dry matter of components:" + CRLF;
    for (int k = 1; k <= anzahl; ++k) {
        // A dry matter of exactly 0 counts as no value: it prints as a dash here, and the residue
        // list below then leaves the residue unconverted.
        const double tm = modell.TrockenmasseAuswahl.wert(spalte(k));
        t += " " + eintrag(namen, k) + TAB + (tm == 0.0 ? std::string("-") : f1(tm) + "%") + CRLF;
    }
    t += CRLF;
    t += stoff + " residues in the components:" + CRLF;
    for (int k = 1; k <= anzahl; ++k) {
        // The model holds residues on a dry-matter basis; this list shows them as entered.
        const double tm = modell.TrockenmasseAuswahl.wert(spalte(k));
        const double r = erg.Rueckstandswerte.wert(spalte(k));
        // A residue of 2.0 mg/kg in dry matter with 25 % dry matter shows as 2.0 * 25 / 100 = 0.5
        // mg/kg.
        const double v = tm != 0.0 ? r * tm / 100.0 : r;
        t += " " + eintrag(namen, k) + TAB + f3(v) + " mg/kg (" + artName(eintrag(arten, k)) + ")" + CRLF;
    }
    t += CRLF;
    t += CRLF;
    t += stoff + " residues in the components (dry matter):" + CRLF;
    for (int k = 1; k <= anzahl; ++k)
        t += " " + eintrag(namen, k) + TAB + f3(erg.Rueckstandswerte.wert(spalte(k))) + " mg/kg (" +
             artName(eintrag(arten, k)) + " \\dry matter)" + CRLF;
    if (e.Check1)
        t += " " + fischmehl + TAB + f3(0) + " mg/kg." + CRLF;
    if (e.Check4)
        t += " CC (0.1% protein, 0.1% lipid )" + TAB + f3(0) + " mg/kg." + CRLF;
    if (e.Check5)
        t += " F (100% lipid )" + TAB + f3(0) + " mg/kg." + CRLF;
    t += CRLF;
    t += CRLF;

    t += "RESULTS" + CRLF;
    t += "=======" + CRLF;
    t += CRLF;
    t += e.Kriterium + " dietary burden based on " + stoff + " is " + f3(erg.Zielwert) + " mg/kg (dry matter)." + CRLF;
    t += CRLF;
    t += "The respective composition of the feed is:" + CRLF;
    // The sum runs on through both loops below, so it has to start from 0 or the load of the
    // previous report would be counted in.
    m.Gesamtbelastung = 0.0;
    for (int k = 1; k <= anzahl; ++k) {
        t += " " + eintrag(namen, k) + TAB + f2(erg.Ergebnisanteil.wert(spalte(k))) + "%" + CRLF;
        m.Gesamtbelastung += erg.Rueckstandswerte.wert(spalte(k)) * erg.Ergebnisanteil.wert(spalte(k));
    }
    // The composition and load lists use this same set of extras, so the total covers the same
    // columns whose shares are printed.
    const auto extras = extrazeilen(n, anzahl, e.Check1, e.Check4, e.Check5);
    for (const auto &x : extras) {
        const std::string label = x.extra == Extra::Fischmehl ? fischmehl
                                  : x.extra == Extra::Staerke ? std::string("CC (0.1% protein, 0.1% lipid)")
                                                              : std::string("F(100% lipid)");
        t += " " + label + TAB + f2(erg.Ergebnisanteil.wert(spalte(x.spalte))) + "%" + CRLF;
        m.Gesamtbelastung += erg.Rueckstandswerte.wert(spalte(x.spalte)) * erg.Ergebnisanteil.wert(spalte(x.spalte));
    }
    t += CRLF;
    t += CRLF;
    t += "The dietary load of " + stoff + " caused by the individual components is:" + CRLF;
    // The total is complete only after the last extra has been added, which is why the shares need
    // a second pass over the same columns.
    const double gesamt = m.Gesamtbelastung;
    for (int k = 1; k <= anzahl; ++k)
        t += " " + eintrag(namen, k) + TAB +
             f2(belastungsanteil(erg.Rueckstandswerte.wert(spalte(k)), erg.Ergebnisanteil.wert(spalte(k)), gesamt)) +
             "%" + CRLF;
    for (const auto &x : extras) {
        // The starch and oil labels are spaced differently here than in the composition list, so
        // sharing one label would change the report's text.
        const std::string label = x.extra == Extra::Fischmehl ? fischmehl
                                  : x.extra == Extra::Staerke ? std::string("CC (0.1 % protein, 0.1% lipid)")
                                                              : std::string("F (100% lipid)");
        t += " " + label + TAB +
             f2(belastungsanteil(erg.Rueckstandswerte.wert(spalte(x.spalte)), erg.Ergebnisanteil.wert(spalte(x.spalte)),
                                 gesamt)) +
             "%" + CRLF;
    }
    return t;
}

} // namespace tarvelin
