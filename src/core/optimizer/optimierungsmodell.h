#pragma once

#include "core/common/tabelle.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tarvelin {

/// Columns a model can hold: every feed record chosen (1000) and the three extras, indexed from 1.
inline constexpr int MaxModellspalten = 1003;

/// The linear program of one run, built by `Laden`. Columns are indexed from 1.
struct Optimierungsmodell {
    int AnzahlVariablen = 0;
    Tabelle2<double> Koeffizienten{4, MaxModellspalten + 1};    ///< rows 1 lipid, 2 protein, 3 residue; columns 1..n
    Tabelle1<double> MaxAnteil{MaxModellspalten + 1};           ///< upper share of column c, % of the diet
    Tabelle1<double> Zielgehalt{3};                             ///< 1 lipid target, 2 protein target
    Tabelle1<double> TrockenmasseAuswahl{MaxModellspalten + 1}; ///< dry matter of column c
    Tabelle1<std::string> IFNAuswahl{MaxModellspalten + 1};     ///< IFN code of column c
    double Rueckstandssumme = 0.0; ///< sum of the residues as entered, before the dry-matter conversion
};

/// The outcome of one solver run. Shares and burden are valid only while `Loesbar` is true.
struct Optimierungsergebnis {
    bool Loesbar = false;
    Tabelle1<double> Ergebnisanteil{MaxModellspalten + 4};   ///< share of column c in % of the diet (0 after n)
    double Zielwert = 0.0;                                   ///< dietary burden, mg/kg dry matter
    Tabelle1<double> Rueckstandswerte{MaxModellspalten + 1}; ///< residue of column c, mg/kg dry matter
};

/// Where the tableau may hold entries other than +0, kept by the solver alongside it: its scans visit only
/// those entries, and the next run clears only them. Outside the pattern an entry is +0, or -0 in a row that
/// was negated.
struct Tableaubesetzung {
    std::vector<std::uint64_t> Muster; ///< bit j % 64 of word (j / 64) * Zeilen + i: T(i, j) may differ from +0
    std::vector<std::uint8_t> Negiert; ///< row i was negated, so its entries outside the pattern may be -0
    int Worte = 0;                     ///< pattern words of a row
    int Zeilen = 0;                    ///< rows described, row 0 included
    int Breite = 0;                    ///< columns described, column 0 included
    const double *Speicher = nullptr;  ///< the tableau storage described
    std::size_t Groesse = 0;           ///< and its size
};

/// The work tables of the tableau solver. The tableau is sized to the run: rows 1..n + 5, columns
/// 1..2n + 4 (row 0 and column 0 unused), so a run touches only what it reads. Between runs only the solver
/// writes it.
struct Simplextabellen {
    int Zeilen = 0;  ///< highest row index in use (n + 5)
    int Spalten = 0; ///< highest column index in use (2n + 4)
    std::vector<double> Tableau;
    int Einheitsgroesse = 0;            ///< rows and columns of the identity matrix
    std::vector<double> Einheitsmatrix; ///< (Einheitsgroesse + 1)^2 entries, indexed from 1
    std::vector<std::int16_t> Basis;    ///< basis column of row i, rows 1..n + 3
    std::int16_t Pivotzeile = 0;

    // Scratch of the pivot step, kept to avoid allocating on every pivot.
    bool RechteSeitenNichtNegativ = false;        ///< every constraint row's right-hand side is known to be >= 0
    std::vector<int> GeaenderteZeilen;            ///< rows the current pivot changed
    std::vector<double> Pivotspalte;              ///< entries of the pivot column that are not 0
    std::vector<int> Pivotspaltenzeilen;          ///< and their rows, ascending
    std::vector<std::uint64_t> Pivotzeilenmuster; ///< the pivot row's entries that are not 0, as pattern words
    std::vector<std::pair<int, int>> Abschnitte;  ///< column stretches of the pivot row that hold nonzeros

    Tableaubesetzung Besetzung;
    std::vector<double> Vorrat; ///< the last tableau's storage after `leeren`, for the next run to reuse

    double &T(int i, int j) { return Tableau[static_cast<std::size_t>(i) * (Spalten + 1) + j]; }
    double T(int i, int j) const { return Tableau[static_cast<std::size_t>(i) * (Spalten + 1) + j]; }
    double E(int i, int j) const { return Einheitsmatrix[static_cast<std::size_t>(i) * (Einheitsgroesse + 1) + j]; }
    /// Empties tableau and basis: every entry reads as 0 until the next tableau is built. The storage is kept
    /// for that tableau.
    void leeren() {
        Zeilen = 0;
        Spalten = 0;
        if (!Tableau.empty())
            Vorrat.swap(Tableau);
        Tableau.clear();
        Basis.clear();
        Pivotzeile = 0;
        RechteSeitenNichtNegativ = false;
        GeaenderteZeilen.clear();
    }
};

} // namespace tarvelin
