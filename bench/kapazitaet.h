#pragma once

// A feed database at its capacity (1000 records, 998 substances) with values as a user enters them (a few
// decimals, a third of the residues zero), about 10 MB on disk. Shared by the benchmarks.
#include "core/database/module1.h"

#include <random>
#include <string>

namespace tarvelin::bench {

inline void fuelleKapazitaet(Module1 &d) {
    std::mt19937 zufall(42);
    std::uniform_int_distribution<int> tausendstel(0, 5000);
    const char *kategorien[] = {"By-Products", "Cereal Grains/ Crop Seeds", "Fat", "Forages/Fodders",
                                "Roots and Tubers"};
    for (int j = 1; j <= MaxSchadstoffe; ++j)
        d.Schadstoffnamen.push_back("Substance " + std::to_string(j));
    for (int i = 1; i <= MaxFuttermittel; ++i) {
        d.Kategorie(i) = kategorien[(i * 7) % 5];
        d.Crop(i) = "Crop " + std::to_string(i);
        d.Commodity(i) = "commodity " + std::to_string(i % 37);
        d.IFN(i) = "5-04-" + std::to_string(100 + i);
        d.Werte(2, i) = tausendstel(zufall) / 100.0;
        d.Werte(1, i) = tausendstel(zufall) / 200.0;
        d.Trockenmasse(i) = 85 + i % 10;
        d.Maximalgehalt(i, 0) = 5 + i % 30;
        d.Maximalgehalt(i, 1) = 5 + i % 20;
        for (int j = 1; j <= MaxSchadstoffe; ++j) {
            const int t = tausendstel(zufall);
            d.Werte(j + 2, i) = t % 3 == 0 ? 0.0 : t / 1000.0;
            d.ArtSchadstoffwert(j, i) = static_cast<std::int16_t>(t % 2);
        }
    }
    d.AnzahlFuttermittel = MaxFuttermittel;
}

} // namespace tarvelin::bench
