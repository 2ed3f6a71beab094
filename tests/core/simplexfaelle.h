#pragma once

// The random problems of the program's own shape on which the solver is compared, with GLPK and between the
// forms of its row operations: feed-like data and degenerate data, each case from its own seed.

#include "core/optimizer/optimierungsmodell.h"
#include "core/optimizer/rechnen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace tarvelin::simplexfaelle {

// Cases per kind; the sanitizer build runs the same count (the solvers are fast enough).
inline constexpr int FaelleJeArt = 2500;
inline constexpr std::uint64_t Grundsaat = 20261218;

struct Fall {
    double zielLipid = 0, zielProtein = 0;
    std::vector<double> lipid, protein, rueckstand, schranke; // 0-based, schranke in %
    int kriterium = KriteriumMaximum;
    std::string beschreibung;
};

inline std::string fallText(const Fall &f) {
    std::string s = "targets " + std::to_string(f.zielLipid) + " / " + std::to_string(f.zielProtein) +
                    (f.kriterium == KriteriumMaximum ? ", maximum, " : ", minimum, ") + f.beschreibung + "\n";
    for (std::size_t i = 0; i < f.lipid.size(); ++i) {
        char zeile[160];
        std::snprintf(zeile, sizeof zeile, "  %zu: CL %.17g CP %.17g residue %.17g max %.17g\n", i + 1, f.lipid[i],
                      f.protein[i], f.rueckstand[i], f.schranke[i]);
        s += zeile;
    }
    return s;
}

class Zufall {
public:
    explicit Zufall(std::uint64_t saat) : m_gen(saat) {}
    double gleich(double a, double b) { return std::uniform_real_distribution<double>(a, b)(m_gen); }
    int ganz(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_gen); }
    bool mit(double p) { return gleich(0, 1) < p; }

private:
    std::mt19937_64 m_gen;
};

inline void extras(Fall &f, Zufall &z, bool mrbd) {
    std::string e;
    const auto extra = [&f, &e](double lipid, double protein, const char *kuerzel) {
        f.lipid.push_back(lipid);
        f.protein.push_back(protein);
        f.rueckstand.push_back(0);
        f.schranke.push_back(100);
        e += kuerzel;
    };
    if (z.mit(0.6)) { // fish meal of some type
        const double lipid = z.gleich(6, 12);
        extra(lipid, z.gleich(58, 72), " PC");
    }
    if (z.mit(0.6))
        extra(0.1, 0.1, " CC");
    if (z.mit(0.6))
        extra(100, 0, " F");
    if (!mrbd)
        std::fill(f.schranke.begin(), f.schranke.end(), 100.0);
    f.beschreibung += "extras" + (e.empty() ? std::string(" none") : e) + (mrbd ? ", MRBD" : ", no MRBD");
}

inline void ziele(Fall &f, Zufall &z) {
    const int wahl = z.ganz(0, 3);
    if (wahl == 0) {
        f.zielLipid = 8;
        f.zielProtein = 32;
    } else if (wahl == 1) {
        f.zielLipid = 18;
        f.zielProtein = 42;
    } else {
        f.zielLipid = z.gleich(2, 25);
        f.zielProtein = z.gleich(15, 55);
    }
}

inline double maximum(Zufall &z) {
    static const double typisch[] = {5, 10, 15, 20, 25, 30, 40, 50, 60, 100};
    return z.mit(0.7) ? typisch[z.ganz(0, 9)] : z.gleich(0, 100);
}

inline double rueckstand(Zufall &z) {
    return z.mit(0.15) ? 0.0 : std::pow(10.0, z.gleich(-3, 1));
}

// Feed-like data.
inline Fall gewoehnlich(std::uint64_t saat) {
    Zufall z(saat);
    Fall f;
    ziele(f, z);
    const int m = z.ganz(1, 100);
    for (int i = 0; i < m; ++i) {
        const double art = z.gleich(0, 1);
        if (art < 0.05) { // an oil
            f.lipid.push_back(z.gleich(90, 100));
            f.protein.push_back(z.gleich(0, 1));
        } else if (art < 0.3) { // a protein concentrate
            f.lipid.push_back(z.gleich(0.5, 15));
            f.protein.push_back(z.gleich(35, 85));
        } else {
            f.lipid.push_back(z.gleich(0.5, 25));
            f.protein.push_back(z.gleich(3, 35));
        }
        f.rueckstand.push_back(rueckstand(z));
        f.schranke.push_back(maximum(z));
    }
    f.kriterium = z.mit(0.5) ? KriteriumMaximum : KriteriumMinimum;
    f.beschreibung = "ordinary, ";
    extras(f, z, z.mit(0.5));
    return f;
}

// Components on the targets, in their ratio, duplicated, proportional, with empty bounds or contents, whole
// numbers: the problems where a basis stays degenerate or the balance rows depend on each other.
inline Fall entartet(std::uint64_t saat) {
    Zufall z(saat);
    Fall f;
    if (z.mit(0.7)) {
        f.zielLipid = 8;
        f.zielProtein = 32;
    } else {
        f.zielLipid = z.ganz(1, 20);
        f.zielProtein = z.ganz(10, 50);
    }
    const bool ganzzahlig = z.mit(0.4);
    const int m = z.ganz(1, z.mit(0.5) ? 8 : 100);
    for (int i = 0; i < m; ++i) {
        const int art = z.ganz(0, 9);
        double l, p;
        if (art <= 2) { // on the targets or in their ratio
            static const double faktor[] = {1, 1, 0.5, 1.5, 2, 0.25};
            const double k = faktor[z.ganz(0, 5)];
            l = f.zielLipid * k;
            p = f.zielProtein * k;
        } else if (art == 3 && !f.lipid.empty()) { // a duplicate
            const int j = z.ganz(0, static_cast<int>(f.lipid.size()) - 1);
            l = f.lipid[static_cast<std::size_t>(j)];
            p = f.protein[static_cast<std::size_t>(j)];
        } else if (art == 4 && !f.lipid.empty()) { // proportional to another
            const int j = z.ganz(0, static_cast<int>(f.lipid.size()) - 1);
            const double k = z.mit(0.5) ? 2.0 : 0.5;
            l = f.lipid[static_cast<std::size_t>(j)] * k;
            p = f.protein[static_cast<std::size_t>(j)] * k;
        } else if (art == 5) { // contents of 0 or 0.0001
            l = z.mit(0.5) ? 0.0 : 0.0001;
            p = z.mit(0.5) ? 0.0 : 0.0001;
        } else {
            l = z.gleich(0, 30);
            p = z.gleich(0, 80);
        }
        if (ganzzahlig) {
            l = std::round(l);
            p = std::round(p);
        }
        f.lipid.push_back(l);
        f.protein.push_back(p);
        double r = z.mit(0.3) ? static_cast<double>(z.ganz(0, 5)) : rueckstand(z);
        f.rueckstand.push_back(r);
        double u = z.mit(0.15) ? 0.0 : (z.mit(0.5) ? 100.0 : maximum(z));
        if (ganzzahlig)
            u = std::round(u);
        f.schranke.push_back(u);
    }
    f.kriterium = z.mit(0.5) ? KriteriumMaximum : KriteriumMinimum;
    f.beschreibung = std::string("degenerate") + (ganzzahlig ? " integer" : "") + ", ";
    extras(f, z, z.mit(0.7));
    return f;
}

inline void setzeModell(Optimierungsmodell &modell, const Fall &f) {
    modell.Koeffizienten.leeren();
    modell.MaxAnteil.leeren();
    modell.AnzahlVariablen = static_cast<int>(f.lipid.size());
    for (std::size_t i = 0; i < f.lipid.size(); ++i) {
        modell.Koeffizienten(1, i + 1) = f.lipid[i];
        modell.Koeffizienten(2, i + 1) = f.protein[i];
        modell.Koeffizienten(3, i + 1) = f.rueckstand[i];
        modell.MaxAnteil(i + 1) = f.schranke[i];
    }
    modell.Zielgehalt(1) = f.zielLipid;
    modell.Zielgehalt(2) = f.zielProtein;
}

/// The seed of case `fallnummer` (from 0) of the feed-like or the degenerate problems.
inline std::uint64_t saatVon(int fallnummer, bool degeneriert) {
    return Grundsaat + static_cast<std::uint64_t>(fallnummer) * 2 + (degeneriert ? 1 : 0);
}

/// The case of seed `saat`, feed-like or degenerate.
inline Fall zufallsfall(std::uint64_t saat, bool degeneriert) {
    return degeneriert ? entartet(saat) : gewoehnlich(saat);
}

/// The worked example: targets 10 % and 40 %, components A, B and C, fish meal, starch and oil.
inline Fall beispielfall(int kriterium) {
    Fall f;
    f.zielLipid = 10;
    f.zielProtein = 40;
    f.lipid = {5, 20, 3, 9.5, 0.1, 100};
    f.protein = {50, 10, 12, 68, 0.1, 0};
    f.rueckstand = {2, 1, 0.5, 0, 0, 0};
    f.schranke = {30, 40, 50, 100, 100, 100};
    f.kriterium = kriterium;
    f.beschreibung = "worked example";
    return f;
}

} // namespace tarvelin::simplexfaelle
