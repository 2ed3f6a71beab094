/*
 * Turns the result of one optimizer run into a grid of text cells and derives the grid's column
 * widths. The table has a header row, then one row for each entry of Fischfutter2, then rows for
 * the ticked extras. Catalogue values are found through an entry's position in Fischfutter1, while
 * shares and residues are read by the number of the model variable. Module1 and the inputs are
 * only read here.
 */
#include "core/report/ergebnistabelle.h"

#include "core/common/zahlen.h"
#include "core/database/module1.h"

#include <cmath>
#include <cstddef>

namespace tarvelin {

// The widths add up to about 1.48 times the grid's width, so the table is wider than its grid. For
// 1010 twips the first column is 1010 / 4 = 252.5, which becomes 252, and the third is 91.8, which
// becomes 92.
std::array<int, 9> ergebnisSpaltenbreiten(int gitterbreiteTwips) {
    static constexpr std::array<float, 9> teiler{4, 4, 11, 11, 11, 6, 5, 5, 7};
    std::array<int, 9> b{};
    // Single precision and halves to the even twip, as the grid always measured its columns.
    const float breite = static_cast<float>(gitterbreiteTwips);
    for (std::size_t c = 0; c < b.size(); ++c)
        b[c] = static_cast<int>(std::nearbyint(breite / teiler[c]));
    return b;
}

Zellentabelle ergebnistabelle(const Module1 &m, const Berichtseingaben &e, char trenner) {
    const auto f2 = [trenner](double w) { return formatMuster(w, 2, trenner); };
    const auto allg = [trenner](double w) { return formatAllgemein(w, trenner); };
    const auto mitte = [](std::string text) { return Zelle{std::move(text), Ausrichtung::Zentriert}; };
    const auto links = [](std::string text) { return Zelle{std::move(text), Ausrichtung::Standard}; };
    const auto &modell = m.Modell;
    const auto &erg = m.Ergebnis;
    const auto &gewaehlt = m.Fischfutter2;
    const auto &verfuegbar = m.Fischfutter1;
    const int n = static_cast<int>(gewaehlt.size());
    // Rows 1 and 2 of WerteListe hold CL and CP, so substance index 0 reads its residues from row
    // 3.
    const auto s = static_cast<std::size_t>(e.Schadstoffindex + 3);
    const double gesamt = m.Gesamtbelastung;

    Zellentabelle t;
    t.push_back({mitte("Category"), mitte(KopfKomponente), mitte("CP (%)"), mitte("CL (%)"), mitte("max (%)"),
                 mitte(KopfWertart), mitte(KopfRueckstandswert), mitte("Feed composition (%)"),
                 mitte("Dietary load (%)")});

    for (int r = 1; r <= n; ++r) {
        const std::string &text = gewaehlt.texte[static_cast<std::size_t>(r - 1)];
        // The model builder took the last available entry with this text; so does the table.
        std::size_t j = 0;
        // The loop runs on after a match: with hits at k = 1 and k = 4, j ends as 5. j counts from
        // 1, and 0 means no match.
        for (std::size_t k = 0; k < verfuegbar.size(); ++k)
            if (verfuegbar.texte[k] == text)
                j = k + 1;
        const std::string kategorie = j > 0 && j - 1 < verfuegbar.kategorie.size() ? verfuegbar.kategorie[j - 1] : "";
        const std::string art =
            j > 0 && j - 1 < verfuegbar.artSchadstoffwert.size() ? artName(verfuegbar.artSchadstoffwert[j - 1]) : "";
        const auto c = static_cast<std::size_t>(r);
        t.push_back({links(kategorie), links(text), mitte(allg(m.WerteListe.wert(2, j)) + " "),
                     mitte(allg(m.WerteListe.wert(1, j)) + " "), mitte(f2(modell.MaxAnteil.wert(c)) + " "),
                     mitte(art + " "), mitte(allg(m.WerteListe.wert(s, j)) + " "),
                     mitte(f2(erg.Ergebnisanteil.wert(c)) + " "),
                     mitte(f2(belastungsanteil(erg.Rueckstandswerte.wert(c), erg.Ergebnisanteil.wert(c), gesamt)))});
    }

    const int d = modell.AnzahlVariablen - n;
    if (d >= 1 && d <= 3) {
        const auto t0 = static_cast<std::size_t>(e.Fischmehlindex < 0 ? 0 : e.Fischmehlindex);
        int k = 0;
        // k grows only for ticked extras, so the calls below must keep the order in which the
        // model numbers its extra variables. With n = 5 and Check1 off, CC reads variable 6 and F
        // variable 7.
        const auto extra = [&](const char *name, double cp, double cl) {
            ++k;
            const auto c = static_cast<std::size_t>(n + k);
            t.push_back(
                {links(name), links(""), mitte(f2(cp)), mitte(f2(cl)), mitte(f2(100)), mitte("-"), mitte("0"),
                 mitte(f2(erg.Ergebnisanteil.wert(c))),
                 mitte(f2(belastungsanteil(erg.Rueckstandswerte.wert(c), erg.Ergebnisanteil.wert(c), gesamt)))});
        };
        if (e.Check1)
            extra("Fish meal ", m.Fischmehlwerte.wert(t0, 2), m.Fischmehlwerte.wert(t0, 1));
        if (e.Check4)
            extra("CC ", 0.1, 0.1);
        if (e.Check5)
            extra("F", 0, 100);
    }
    return t;
}

} // namespace tarvelin
