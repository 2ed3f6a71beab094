#pragma once

// Runs built by hand for the report tests, so that they need neither the model builder nor the solver.

#include "core/database/module1.h"
#include "core/report/berichtstext.h"

#include <string>
#include <vector>

namespace tarvelin::testbeispiel {

/// One chosen component of a hand-built run.
struct Komponente {
    std::string crop, commodity, kategorie, art; // art: "0" STMR, "1" STMR-P
    double cl, cp, rueckstand, trockenmasse, maxAnteil, anteil;
};

/// The extras of a hand-built run: their shares in the order fish meal, CC, F (only the ticked ones count).
struct Extras {
    bool pc = false, cc = false, f = false;
    double anteilPc = 0, anteilCc = 0, anteilF = 0;
};

/// Fills the lists, the mirror, the model and the result as a model build and a solver run would.
inline void baue(Module1 &m, Berichtseingaben &e, const std::vector<Komponente> &komponenten, const Extras &x,
                 double zielwert) {
    m.Fischfutter1.leeren();
    m.Fischfutter2.leeren();
    m.Fischmehlwerte(2, 1) = 9;  // lipid
    m.Fischmehlwerte(2, 2) = 65; // protein
    e.Fischmehlindex = 2;
    e.Schadstoffindex = 0;
    const std::size_t s = 3;
    int c = 0;
    for (const auto &k : komponenten) {
        ++c;
        const auto j = static_cast<std::size_t>(c);
        const std::string text = k.crop + " (" + k.commodity + ")";
        m.Fischfutter1.anhaengen(text, k.commodity, k.kategorie, k.art);
        m.Fischfutter2.anhaengen(text, k.commodity, k.kategorie, k.art);
        m.WerteListe(1, j) = k.cl;
        m.WerteListe(2, j) = k.cp;
        m.WerteListe(s, j) = k.rueckstand;
        m.TrockenmasseListe(j) = k.trockenmasse;
        m.Modell.MaxAnteil(j) = k.maxAnteil;
        m.Modell.TrockenmasseAuswahl(j) = k.trockenmasse;
        m.Ergebnis.Rueckstandswerte(j) = k.trockenmasse != 0 ? k.rueckstand / k.trockenmasse * 100 : k.rueckstand;
        m.Ergebnis.Ergebnisanteil(j) = k.anteil;
    }
    const auto extra = [&](double anteil) {
        ++c;
        const auto j = static_cast<std::size_t>(c);
        m.Modell.MaxAnteil(j) = 100;
        m.Ergebnis.Rueckstandswerte(j) = 0;
        m.Ergebnis.Ergebnisanteil(j) = anteil;
    };
    if (x.pc)
        extra(x.anteilPc);
    if (x.cc)
        extra(x.anteilCc);
    if (x.f)
        extra(x.anteilF);
    e.Check1 = x.pc;
    e.Check4 = x.cc;
    e.Check5 = x.f;
    m.Modell.AnzahlVariablen = c;
    m.Modell.Zielgehalt(1) = 8;
    m.Modell.Zielgehalt(2) = 32;
    m.Modell.Rueckstandssumme = 0;
    for (const auto &k : komponenten)
        m.Modell.Rueckstandssumme += k.rueckstand;
    m.Ergebnis.Loesbar = true;
    m.Ergebnis.Zielwert = zielwert;
}

/// The worked example of the report: S1 for carp, two components, all three extras.
inline void beispiel(Module1 &m, Berichtseingaben &e) {
    e.Schadstoffname = "S1";
    e.Fischartname = "Carp";
    e.Kriteriumindex = 0;
    e.Kriterium = "Maximum content";
    e.Herstellerzeile = "Maker line";
    e.Versionsdatum = "08-Mar-2018";
    baue(m, e,
         {{"Crop A", "Commodity A", "Cereal", "0", 5, 12.5, 0.5, 88, 40, 40},
          {"Crop B", "Commodity B", "By-Products", "1", 100, 100, 0.2, 0, 30, 30}},
         {true, true, true, 20, 4, 6}, 0.2873);
}

} // namespace tarvelin::testbeispiel
