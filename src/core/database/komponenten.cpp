/*
 * Fills the list of available feed components for one substance, moves entries into and out of the
 * chosen list, and formats the tooltip. The rebuild writes the list and its mirror tables in step,
 * so entry k sits at list position k - 1. The tooltip reads only the mirror and needs a rebuild
 * for the same substance first.
 */
#include "core/database/komponenten.h"

#include "core/common/zahlen.h"
#include "core/database/module1.h"

#include <algorithm>

namespace tarvelin {

void Futterliste_aktualisieren(Module1 &m, int j) {
    m.Fischfutter1.leeren();
    m.Fischfutter2.leeren();
    // Checked after the emptying, so a call without a substance leaves both lists empty.
    if (j < 1)
        return;
    const int s = j + 2;
    int k = 0;
    for (int i = 1; i <= m.AnzahlFuttermittel; ++i) {
        // The negated test also skips a NaN residue.
        if (!(m.Werte.wert(s, i) > 0))
            continue;
        // Counts accepted records only: if just records 2 and 5 pass, they become entries 1 and 2.
        ++k;
        m.Fischfutter1.anhaengen(m.Crop.wert(i) + " (" + m.Commodity.wert(i) + ")", m.Commodity.wert(i),
                                 m.Kategorie.wert(i), std::to_string(m.ArtSchadstoffwert.wert(j, i)));
        m.WerteListe(1, k) = m.Werte.wert(1, i);
        m.WerteListe(2, k) = m.Werte.wert(2, i);
        m.WerteListe(s, k) = m.Werte.wert(s, i);
        m.MaximalgehaltListe(k, 0) = m.Maximalgehalt.wert(i, 0);
        m.MaximalgehaltListe(k, 1) = m.Maximalgehalt.wert(i, 1);
        m.TrockenmasseListe(k) = m.Trockenmasse.wert(i);
        m.IFNListe(k) = m.IFN.wert(i);
    }
}

int Rein(const Listeneintraege &verfuegbar, Listeneintraege &gewaehlt, const std::vector<int> &ausgewaehlt) {
    int neu = 0;
    for (int p : ausgewaehlt) {
        if (p < 0 || static_cast<std::size_t>(p) >= verfuegbar.size())
            continue;
        const std::string &text = verfuegbar.texte[static_cast<std::size_t>(p)];
        // Compares the text alone, so of two records with equal crop and commodity only the first
        // gets in.
        if (std::find(gewaehlt.texte.begin(), gewaehlt.texte.end(), text) != gewaehlt.texte.end())
            continue;
        const auto q = static_cast<std::size_t>(p);
        gewaehlt.anhaengen(text, verfuegbar.commodity[q], verfuegbar.kategorie[q], verfuegbar.artSchadstoffwert[q]);
        ++neu;
    }
    return neu;
}

int raus(Listeneintraege &gewaehlt, int p) {
    if (p < 0 || static_cast<std::size_t>(p) >= gewaehlt.size())
        return -1;
    gewaehlt.entfernen(static_cast<std::size_t>(p));
    // Removing position 2 of 3 gives Minimum(2, 1) = 1; removing the sole entry gives Minimum(0,
    // -1) = -1.
    return Minimum(p, static_cast<int>(gewaehlt.size()) - 1);
}

std::string komponentenTooltip(const Module1 &m, int k, int s, int sp, char trenner) {
    auto f = [trenner](double x) { return formatAllgemein(x, trenner); };
    return "Protein content: " + f(m.WerteListe.wert(2, k)) + " %, Lipid content: " + f(m.WerteListe.wert(1, k)) +
           " %" + "  Testicide content: " + f(m.WerteListe.wert(s, k)) + " mg/kg." +
           " Max. content in food: " + f(m.MaximalgehaltListe.wert(k, sp)) + " %";
}

} // namespace tarvelin
