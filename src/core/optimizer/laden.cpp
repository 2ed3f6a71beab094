#include "core/optimizer/laden.h"

#include "core/database/module1.h"

#include <string_view>
#include <unordered_map>

namespace tarvelin {

namespace {

// The fixed columns that can follow the chosen components.
constexpr double StaerkeLipid = 0.1;
constexpr double StaerkeProtein = 0.1;
constexpr double OelLipid = 100.0;
constexpr double OelProtein = 0.0;
constexpr double ExtraSchranke = 100.0;

void setzeSpalte(Optimierungsmodell &modell, int c, double lipid, double protein, double rueckstand, double schranke) {
    modell.Koeffizienten(1, c) = lipid;
    modell.Koeffizienten(2, c) = protein;
    modell.Koeffizienten(3, c) = rueckstand;
    modell.MaxAnteil(c) = schranke;
}

// A hidden line of the available list, or empty text where that list is shorter than its text list.
std::string zeile(const std::vector<std::string> &liste, std::size_t j) {
    return j < liste.size() ? liste[j] : "";
}

} // namespace

void Laden(Module1 &m, const Laufoptionen &o) {
    Optimierungsmodell &modell = m.Modell;
    const Listeneintraege &verfuegbar = m.Fischfutter1;
    Listeneintraege &gewaehlt = m.Fischfutter2;

    // 1. Clear what a run reads; dry matter and IFN codes keep earlier values by design.
    modell.Rueckstandssumme = 0.0;
    modell.Koeffizienten.leeren();
    modell.MaxAnteil.leeren();
    modell.Zielgehalt.leeren();
    m.Simplex.leeren();

    // 2. Match the chosen components by their whole text. Every match overwrites the same fields, so the last
    // available entry with that text is the one that counts: look only that one up.
    std::unordered_map<std::string_view, std::size_t> letzterTreffer;
    letzterTreffer.reserve(verfuegbar.texte.size());
    for (std::size_t j = 0; j < verfuegbar.texte.size(); ++j)
        letzterTreffer[verfuegbar.texte[j]] = j;

    const std::size_t anzahlGewaehlt = gewaehlt.texte.size();
    gewaehlt.commodity.resize(anzahlGewaehlt);
    gewaehlt.kategorie.resize(anzahlGewaehlt);
    gewaehlt.artSchadstoffwert.resize(anzahlGewaehlt);
    const int sp = o.Fischart;
    const std::size_t s = static_cast<std::size_t>(o.Schadstoffindex + 3);
    for (std::size_t i = 0; i < anzahlGewaehlt; ++i) {
        const auto treffer = letzterTreffer.find(gewaehlt.texte[i]);
        if (treffer == letzterTreffer.end())
            continue; // no available entry: the column stays zero
        const std::size_t j = treffer->second;
        const int c = static_cast<int>(i) + 1;
        const std::size_t k = j + 1;
        gewaehlt.commodity[i] = zeile(verfuegbar.commodity, j);
        gewaehlt.kategorie[i] = zeile(verfuegbar.kategorie, j);
        gewaehlt.artSchadstoffwert[i] = zeile(verfuegbar.artSchadstoffwert, j);
        setzeSpalte(modell, c, m.WerteListe.wert(1, k), m.WerteListe.wert(2, k), m.WerteListe.wert(s, k),
                    m.MaximalgehaltListe.wert(k, static_cast<std::size_t>(sp)));
        modell.TrockenmasseAuswahl(c) = m.TrockenmasseListe.wert(k);
        modell.IFNAuswahl(c) = m.IFNListe.wert(k);
    }

    // 3. Targets of the species.
    modell.Zielgehalt(1) = m.Fischartziel.wert(1, static_cast<std::size_t>(sp));
    modell.Zielgehalt(2) = m.Fischartziel.wert(2, static_cast<std::size_t>(sp));

    // 4. The extras, in the order fish meal, starch, oil; a box counts as ticked only at 1.
    int n = static_cast<int>(anzahlGewaehlt);
    const std::size_t t = static_cast<std::size_t>(o.Fischmehlsorte);
    if (o.Check1 == 1) {
        ++n;
        setzeSpalte(modell, n, m.Fischmehlwerte.wert(t, 1), m.Fischmehlwerte.wert(t, 2), 0.0, ExtraSchranke);
    }
    if (o.Check4 == 1) {
        ++n;
        setzeSpalte(modell, n, StaerkeLipid, StaerkeProtein, 0.0, ExtraSchranke);
    }
    if (o.Check5 == 1) {
        ++n;
        setzeSpalte(modell, n, OelLipid, OelProtein, 0.0, ExtraSchranke);
    }
    modell.AnzahlVariablen = n;

    // 5. MRBD off (exactly 0): no species maxima.
    if (o.Check2 == 0)
        for (int c = 1; c <= n; ++c)
            modell.MaxAnteil(c) = ExtraSchranke;

    // 6. The residues as entered, for the callers' all-zero test.
    double summe = 0.0;
    for (int c = 1; c <= n; ++c)
        summe += modell.Koeffizienten(3, c);
    modell.Rueckstandssumme = summe;

    // 7. Residues on a dry-matter basis; a dry matter of 0 leaves the residue as entered.
    for (int c = 1; c <= n; ++c) {
        const double tm = modell.TrockenmasseAuswahl.wert(static_cast<std::size_t>(c));
        if (tm != 0.0)
            modell.Koeffizienten(3, c) = modell.Koeffizienten(3, c) / tm * 100.0;
    }
}

} // namespace tarvelin
