/*
 * Turns the latest result into at most six pie slices, working in the tables of `m.Diagramm`,
 * which keep their content between drawings. Values and labels are first laid out by model column,
 * then sorted together, cleared of zeros and folded, so the steps cannot change places. The load
 * chart divides by `m.Gesamtbelastung`, which the report body sets, so the report of the same run
 * has to be written first.
 */
#include "core/report/diagramm.h"

#include "core/common/zahlen.h"
#include "core/database/module1.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tarvelin {

Tortendiagramm diagrammzeichnen(Module1 &m, const Berichtseingaben &e, Diagrammart art, char trenner) {
    auto &dd = m.Diagramm;
    const auto &erg = m.Ergebnis;
    // Keeps the highest position, n, inside the tables; an n of 0 skips the loops and leaves a
    // chart without slices.
    const int n = std::clamp(m.Modell.AnzahlVariablen, 0, static_cast<int>(dd.Diagrammwerte.kapazitaet()) - 1);
    const auto &namen = m.Fischfutter2.texte;
    const int anzahl = static_cast<int>(namen.size());
    const auto p = [](int i) { return static_cast<std::size_t>(i); };
    Tortendiagramm ergebnis;

    // 1. Raw values and title.
    if (art == Diagrammart::Belastung) {
        for (int c = 1; c <= n; ++c)
            dd.Diagrammrohwerte(p(c)) =
                belastungsanteil(erg.Rueckstandswerte.wert(p(c)), erg.Ergebnisanteil.wert(p(c)), m.Gesamtbelastung);
        ergebnis.Titel = "Dietary load regarding " + e.Fischartname;
    } else if (art == Diagrammart::Zusammensetzung) {
        for (int c = 1; c <= n; ++c)
            dd.Diagrammrohwerte(p(c)) = erg.Ergebnisanteil.wert(p(c));
        ergebnis.Titel = (e.Kriteriumindex == 0 ? "Worst case feed composition regarding "
                                                : "Best case feed composition regarding ") +
                         e.Fischartname;
    }

    // 2. Values and labels in model column order.
    for (int c = 1; c <= n; ++c) {
        // Sorting and folding change only this copy. The raw values stay in column order, so a
        // drawing with no chart kind selected can start again from those of the drawing before.
        dd.Diagrammwerte(p(c)) = dd.Diagrammrohwerte.wert(p(c));
        dd.Diagrammbeschriftung(p(c)) = c <= anzahl ? namen[p(c - 1)] : std::string();
    }

    // 3. The extras' labels over the last d positions.
    const auto t = static_cast<std::size_t>(e.Fischmehlindex < 0 ? 0 : e.Fischmehlindex);
    const std::string fischmehl = "Fish meal (" + formatMuster(m.Fischmehlwerte.wert(t, 2), 2, trenner) +
                                  "% protein, " + formatMuster(m.Fischmehlwerte.wert(t, 1), 2, trenner) + "% lipid) ";
    const std::string cc = "CC ( 0.1% protein, 0.1% lipid) ";
    const std::string f = "F ( 100% lipid) ";
    // The extras' labels must be set before the sort, while a position still equals its model
    // column. For n = 7 and 5 chosen components, d is 2 and the labels go to positions 6 and 7.
    const int d = n - anzahl;
    if (d == 1) {
        if (e.Check1)
            dd.Diagrammbeschriftung(p(n)) = fischmehl;
        if (e.Check4)
            dd.Diagrammbeschriftung(p(n)) = cc;
        if (e.Check5)
            dd.Diagrammbeschriftung(p(n)) = f;
    } else if (d == 2) {
        if (e.Check1 && e.Check4) {
            dd.Diagrammbeschriftung(p(n - 1)) = fischmehl;
            dd.Diagrammbeschriftung(p(n)) = cc;
        }
        if (e.Check1 && e.Check5) {
            dd.Diagrammbeschriftung(p(n - 1)) = fischmehl;
            dd.Diagrammbeschriftung(p(n)) = f;
        }
        if (e.Check4 && e.Check5) {
            dd.Diagrammbeschriftung(p(n - 1)) = cc;
            dd.Diagrammbeschriftung(p(n)) = f;
        }
    } else if (d == 3) {
        dd.Diagrammbeschriftung(p(n - 2)) = fischmehl;
        dd.Diagrammbeschriftung(p(n - 1)) = cc;
        dd.Diagrammbeschriftung(p(n)) = f;
    }

    // 4. Ascending bubble sort; only a strictly greater value moves, so equal values keep their order.
    for (int j = n - 1; j >= 1; --j)
        for (int i = 1; i <= j; ++i)
            if (dd.Diagrammwerte.wert(p(i)) > dd.Diagrammwerte.wert(p(i + 1))) {
                // After the pass for j, position j + 1 holds the largest value of positions 1 to j
                // + 1.
                std::swap(dd.Diagrammwerte(p(i)), dd.Diagrammwerte(p(i + 1)));
                std::swap(dd.Diagrammbeschriftung(p(i)), dd.Diagrammbeschriftung(p(i + 1)));
            }

    // 5. Leading zeros.
    dd.AnzahlNullwerte = 0;
    // Searching from the top finds the last exact 0, and everything up to it is left out of the
    // chart. Sorted values 0, 0, 12, 30, 58 give 2 zeros and 3 slices; if all values are 0, no
    // slice is left.
    for (int i = n; i >= 1; --i)
        if (dd.Diagrammwerte.wert(p(i)) == 0.0) {
            dd.AnzahlNullwerte = static_cast<std::int16_t>(i);
            break;
        }
    const int stuecke = n - dd.AnzahlNullwerte;

    // 6. Six slices at most: the smaller values fold into "Other" at position n - 5.
    const int spalten = stuecke < 6 ? stuecke : 6;
    if (stuecke >= 7) {
        // With n = 10 and 2 zeros there are 8 slices: position 5 takes in positions 3 and 4, and
        // positions 5 to 10 make the six that are shown.
        dd.Zwischenwert = dd.Diagrammwerte.wert(p(n - 5));
        for (int i = dd.AnzahlNullwerte + 1; i <= n - 6; ++i)
            dd.Zwischenwert += dd.Diagrammwerte.wert(p(i));
        dd.Diagrammwerte(p(n - 5)) = dd.Zwischenwert;
        dd.Diagrammbeschriftung(p(n - 5)) = "Other";
    }

    // 7. Footnote.
    ergebnis.Fussnote = e.Kriterium + " dietary burden based on " + e.Schadstoffname + " is " +
                        formatMuster(m.Ergebnis.Zielwert, 3, trenner) + " mg/kg.";

    // 9. Largest first.
    for (int k = 1; k <= spalten; ++k) {
        // Reads down from position n, so a folded "Other" at n - 5 comes last even when its sum
        // exceeds a slice before it; nothing is sorted again after the fold.
        const double w = dd.Diagrammwerte.wert(p(n - k + 1));
        ergebnis.Stuecke.push_back(
            {dd.Diagrammbeschriftung.wert(p(n - k + 1)) + "(" + formatMuster(w, 2, trenner) + " %)", w});
    }
    return ergebnis;
}

} // namespace tarvelin
