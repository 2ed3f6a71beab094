/*
 * Carries out one optimisation run on `Module1` and turns its outcome into an `Einzellauf`: a
 * refusal with its message, or a solved run with its result line. Control passes through `Laden`,
 * which is followed by a test of the residue sum, and then `Rechnen`, whose result is read from
 * `m.Ergebnis`. Each failed test ends the run before the next stage.
 */
#include "core/optimizer/einzellauf.h"

#include "core/common/zahlen.h"
#include "core/database/module1.h"
#include "core/database/referenzdateien.h"
#include "core/optimizer/meldungen.h"
#include "core/optimizer/rechnen.h"
#include "core/report/berichtstext.h"

namespace tarvelin {

namespace {

/// Simple mode: every available component takes part, so the chosen list becomes a copy of the available one
/// (an existing entry i is replaced, a missing one appended).
void alleVerfuegbarenWaehlen(Module1 &m) {
    const Listeneintraege &verfuegbar = m.Fischfutter1;
    Listeneintraege &gewaehlt = m.Fischfutter2;
    for (std::size_t i = 0; i < verfuegbar.size(); ++i) {
        // With three available and one chosen, entry 0 is overwritten and 1 and 2 are appended, so
        // index i means the same component in both lists.
        if (i < gewaehlt.size()) {
            gewaehlt.texte[i] = verfuegbar.texte[i];
            gewaehlt.commodity[i] = verfuegbar.commodity[i];
            gewaehlt.kategorie[i] = verfuegbar.kategorie[i];
            gewaehlt.artSchadstoffwert[i] = verfuegbar.artSchadstoffwert[i];
        } else {
            gewaehlt.anhaengen(verfuegbar.texte[i], verfuegbar.commodity[i], verfuegbar.kategorie[i],
                               verfuegbar.artSchadstoffwert[i]);
        }
    }
}

Einzellauf abgelehnt(Einzellaufausgang ausgang, const char *meldung) {
    Einzellauf e;
    e.Ausgang = ausgang;
    e.Meldung = meldung;
    return e;
}

} // namespace

int einzellaufFischmehlsorte(const Module1 &m, int gewaehlt) {
    return m.EinfacherModus ? gewaehlt : StandardFischmehlsorte;
}

// In simple mode the chosen list in `m` is refilled before the first test, so even a refused run
// can change it.
Einzellauf einfacheOptimierung(Module1 &m, Laufoptionen optionen, int kriterium, char trenner) {
    if (m.EinfacherModus)
        alleVerfuegbarenWaehlen(m);
    if (m.Fischfutter2.empty())
        return abgelehnt(Einzellaufausgang::KeineKomponenten, MeldungKeineKomponenten);

    // Has to precede `Laden`, which receives the options; they are a by-value copy, so the
    // caller's selection stays as it was.
    optionen.Fischmehlsorte = einzellaufFischmehlsorte(m, optionen.Fischmehlsorte);
    Laden(m, optionen);
    if (m.Modell.Rueckstandssumme == 0.0)
        return abgelehnt(Einzellaufausgang::RueckstaendeNull, MeldungRueckstaendeNull);

    Rechnen(m, kriterium);
    if (!m.Ergebnis.Loesbar)
        return abgelehnt(Einzellaufausgang::Unloesbar, MeldungUnloesbar);

    Einzellauf e;
    e.Ausgang = Einzellaufausgang::Geloest;
    // With all scenarios on, the run counts as solved but carries no result line, and the limit
    // test below is not made.
    if (m.AlleSzenarien)
        return e;
    const double wert = m.Ergebnis.Zielwert;
    const std::size_t s = static_cast<std::size_t>(optionen.Schadstoffindex);
    // An index outside the list yields an empty name instead of an access past its end.
    const std::string name = optionen.Schadstoffindex >= 0 && s < m.Schadstoffnamen.size() ? m.Schadstoffnamen[s] : "";
    e.Ergebniszeile = kriteriumText(kriterium) + " dietary burden based on " + name + " is " +
                      formatMuster(wert, 3, trenner) + " mg/kg.";
    // Strict, and made on the unformatted value: 0.1 leaves the flag false, 0.1004 sets it.
    e.UeberGrenzwert = wert > 0.1;
    return e;
}

} // namespace tarvelin
