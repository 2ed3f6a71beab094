#pragma once

#include <array>
#include <vector>

namespace tarvelin {

struct Optimierungsmodell;

/// The diet's linear program in plain form, shares as fractions (1 = 100 %): find x(1..n) with
/// lipid·x = target lipid, protein·x = target protein, sum x = 1, 0 <= x <= upper, for the highest or lowest
/// residue·x.
struct Kontrollproblem {
    int n = 0;
    std::vector<double> lipid, protein, rueckstand, obergrenze; ///< indexed 1..n; bounds as fractions
    double zielLipid = 0.0;
    double zielProtein = 0.0;

    /// Largest miss of a constraint (in its own units: % content, fraction) that still counts as met.
    static constexpr double PruefToleranz = 1e-7;
    /// Two burdens count as the same optimum within this relative difference.
    static constexpr double OptimumToleranz = 1e-9;

    static Kontrollproblem aus(const Optimierungsmodell &modell);

    /// True when the shares x(1..n) meet the lipid, protein, sum and bound constraints within `toleranz`.
    bool erfuellt(const std::vector<double> &x, double toleranz) const;
    /// The largest miss of any constraint by x(1..n).
    double groessteVerletzung(const std::vector<double> &x) const;
    /// The burden residue·x of the shares x(1..n).
    double belastung(const std::vector<double> &x) const;
    /// True when two burdens agree within `OptimumToleranz` relative, with a floor at the rounding level of
    /// the residues.
    bool gleichesOptimum(double a, double b) const;
};

enum class Kontrollstatus {
    Optimal,    ///< an optimal composition was found
    Unloesbar,  ///< no composition meets the constraints
    Abgebrochen ///< numerical trouble or the iteration limit: no answer
};

struct Kontrollloesung {
    Kontrollstatus Status = Kontrollstatus::Unloesbar;
    std::vector<double> Anteil; ///< shares as fractions, indexed 1..n
    double Zielwert = 0.0;      ///< the burden residue·x
    int Iterationen = 0;
};

/// A linear program with three equality rows and bounded variables: A x = b, 0 <= x <= obergrenze (an upper
/// bound may be infinite), for the lowest or highest kosten·x. Columns indexed 1..n.
struct Dreizeilenproblem {
    int n = 0;
    std::array<std::vector<double>, 3> a; ///< row i, column j
    std::array<double, 3> b{};
    std::vector<double> kosten, obergrenze;
};

/// A textbook two-phase simplex for bounded variables on the three balance rows: artificial variables in
/// phase 1, driven out of the basis (or kept at zero on a redundant row) before phase 2, an optimality test on
/// the reduced costs, Bland's rule while pivots are degenerate, and tolerances relative to the scaled data.
/// `Zielwert` is kosten·x of the answer.
Kontrollloesung loeseDreizeilenproblem(const Dreizeilenproblem &problem, bool maximieren);

/// The diet's program through `loeseDreizeilenproblem`; `Zielwert` is the burden residue·x.
Kontrollloesung loeseKontrollsimplex(const Kontrollproblem &problem, bool maximieren);

} // namespace tarvelin
