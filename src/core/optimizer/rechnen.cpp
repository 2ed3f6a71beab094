#include "core/optimizer/rechnen.h"

#include "core/database/module1.h"
#include "core/optimizer/kontrollsimplex.h"
#include "core/optimizer/tableauverfahren.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace tarvelin {

namespace {

// A ratio of this size or more never selects a pivot row; it is also the ratio test's starting value.
constexpr double Startquotient = 10000.0;
// Phase 1 has found a composition when its objective's right-hand side is below this in magnitude.
constexpr double Phase1Schranke = 1e-10;
// Zeros between two nonzero entries of a pivot row up to this many columns apart are worked through rather
// than skipped, which is faster for short gaps.
constexpr int Abschnittsluecke = 8;

#if defined(__GNUC__)
// Four doubles in one vector register (two halves where the processor has only 128-bit registers). The usual
// optimisation level of a release with debug information does not vectorise loops of unknown length by
// itself, so the row operations below spell the vector form out.
typedef double Vierer __attribute__((vector_size(32)));
#endif

// z(j) = z(j) - f * p(j) for j = von..bis: the elimination step, where the solver spends its time. The
// clones use wider vector registers where the processor has them; each element is the same multiply and
// subtract in every lane and in the scalar tail, so every clone and every width gives the same result. (No
// AVX-512 or FMA clone: those targets bring fused multiply-add, which the compiler would use here and which
// rounds differently.)
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void zeileMinusVielfaches(double *__restrict z, const double *__restrict p, double f, int von, int bis) {
    int j = von;
#if defined(__GNUC__)
    const Vierer fv = {f, f, f, f};
    for (; j + 3 <= bis; j += 4) {
        Vierer a, b;
        std::memcpy(&a, z + j, sizeof a);
        std::memcpy(&b, p + j, sizeof b);
        a = a - fv * b;
        std::memcpy(z + j, &a, sizeof a);
    }
#endif
    for (; j <= bis; ++j)
        z[j] -= f * p[j];
}

// z(j) = z(j) / p for j = von..bis, a true division in every lane as in the scalar tail.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void teileZeile(double *__restrict z, double p, int von, int bis) {
    int j = von;
#if defined(__GNUC__)
    const Vierer pv = {p, p, p, p};
    for (; j + 3 <= bis; j += 4) {
        Vierer a;
        std::memcpy(&a, z + j, sizeof a);
        a = a / pv;
        std::memcpy(z + j, &a, sizeof a);
    }
#endif
    for (; j <= bis; ++j)
        z[j] = z[j] / p;
}

void negiereZeile(double *zeile, int R) {
    for (int j = 1; j <= R; ++j)
        zeile[j] = -zeile[j];
}

// Negates, in columns 1..R, every constraint row whose right-hand side is negative. A row's right-hand side
// changes only when a pivot touches the row, so once all are known to be nonnegative only the rows the last
// pivot changed need a look; `s.RechteSeitenNichtNegativ` carries that knowledge between pivots.
void negiereNegativeZeilen(Simplextabellen &s, int letzteZeile, int R) {
    const int W = s.Spalten + 1;
    double *T = s.Tableau.data();
    if (s.RechteSeitenNichtNegativ) {
        for (const int i : s.GeaenderteZeilen) {
            double *zeile = T + static_cast<std::size_t>(i) * W;
            if (i <= letzteZeile && zeile[R] < 0.0)
                negiereZeile(zeile, R);
        }
    } else {
        for (int i = 1; i <= letzteZeile; ++i) {
            double *zeile = T + static_cast<std::size_t>(i) * W;
            if (zeile[R] < 0.0)
                negiereZeile(zeile, R);
        }
    }
    s.GeaenderteZeilen.clear();
    s.RechteSeitenNichtNegativ = true;
}

// One pivot on column `spalte` over constraint rows 1..letzteZeile, right-hand side in column R, eliminating
// in rows 1..letzteEliminationszeile. False when the ratio test finds no row.
bool pivotiere(Simplextabellen &s, int spalte, int letzteZeile, int letzteEliminationszeile, int R,
               bool vorherNegieren) {
    const int W = s.Spalten + 1;
    double *T = s.Tableau.data();
    auto zeile = [&](int i) { return T + static_cast<std::size_t>(i) * W; };

    if (vorherNegieren)
        negiereNegativeZeilen(s, letzteZeile, R);

    // The pivot column as it stands, for the ratio test and as the elimination factors.
    std::vector<double> &f = s.Pivotspalte;
    f.resize(static_cast<std::size_t>(letzteEliminationszeile) + 1);
    for (int i = 1; i <= letzteEliminationszeile; ++i)
        f[static_cast<std::size_t>(i)] = zeile(i)[spalte];

    // Ratio test: strictly smaller wins, so ties keep the lower row.
    s.Pivotzeile = 1;
    double besterQuotient = Startquotient;
    bool gefunden = false;
    for (int i = 1; i <= letzteZeile; ++i) {
        const double a = f[static_cast<std::size_t>(i)];
        if (a > 0.0) {
            const double q = zeile(i)[R] / a;
            if (q < besterQuotient) {
                s.Pivotzeile = static_cast<std::int16_t>(i);
                besterQuotient = q;
                gefunden = true;
            }
        }
    }
    if (!gefunden)
        return false;

    // The pivot row divided by the pivot element, and the elimination. Where the pivot row is 0 nothing
    // changes (the pivot is positive, and a row minus a multiple of 0 is the row), so both work only on the
    // stretches of the pivot row that hold nonzero entries: the share columns are mostly full, the slack
    // columns mostly empty.
    const int r = s.Pivotzeile;
    double *pz = zeile(r);
    std::vector<std::pair<int, int>> &abschnitte = s.Abschnitte;
    abschnitte.clear();
    for (int j = 1; j <= R; ++j) {
        if (pz[j] == 0.0)
            continue;
        if (!abschnitte.empty() && j - abschnitte.back().second <= Abschnittsluecke)
            abschnitte.back().second = j;
        else
            abschnitte.emplace_back(j, j);
    }
    const double p = f[static_cast<std::size_t>(r)];
    for (const auto &[von, bis] : abschnitte)
        teileZeile(pz, p, von, bis);
    s.GeaenderteZeilen.push_back(r);

    for (int i = 1; i <= letzteEliminationszeile; ++i) {
        const double fi = f[static_cast<std::size_t>(i)];
        if (i == r || fi == 0.0)
            continue;
        double *z = zeile(i);
        for (const auto &[von, bis] : abschnitte)
            zeileMinusVielfaches(z, pz, fi, von, bis);
        s.GeaenderteZeilen.push_back(i);
    }
    s.Basis[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(spalte);

    negiereNegativeZeilen(s, letzteZeile, R);
    return true;
}

// The passes of one phase over the objective row `zielzeile`: each pass pivots, from left to right, every column
// up to `letzteSpalte` whose entry there is positive at its turn. A fixed number of passes; a pass that pivots
// nowhere leaves the tableau as it is, so the rest are skipped. False, with the result marked unsolvable, when
// a column finds no pivot row.
template <typename Pivot>
bool durchgaenge(Simplextabellen &s, int n, int zielzeile, int letzteSpalte, Pivot pivot, Tableauergebnis &ergebnis) {
    for (int durchgang = 1; durchgang <= 2 * n - 1; ++durchgang) {
        bool gedreht = false;
        for (int j = 1; j <= letzteSpalte; ++j) {
            if (s.T(zielzeile, j) > 0.0) {
                if (!pivot(j)) {
                    ergebnis.Loesbar = false;
                    ergebnis.KeinePivotzeile = true;
                    return false;
                }
                gedreht = true;
            }
        }
        if (!gedreht)
            break;
    }
    return true;
}

} // namespace

void ErstelleEinheitsmatrix(Simplextabellen &s, int n) {
    // The identity only has to be large enough; one that already is stays as it is.
    const int groesse = n + 3;
    if (s.Einheitsgroesse >= groesse)
        return;
    s.Einheitsgroesse = groesse;
    const std::size_t W = static_cast<std::size_t>(groesse) + 1;
    s.Einheitsmatrix.assign(W * W, 0.0);
    for (int i = 1; i <= groesse; ++i)
        s.Einheitsmatrix[static_cast<std::size_t>(i) * W + i] = 1.0;
}

void ErstelleSimplextableau1(const Optimierungsmodell &modell, Simplextabellen &s, Tabelle1<double> &rueckstandswerte) {
    const int n = modell.AnzahlVariablen;
    const int R = 2 * n + 4;
    s.Zeilen = n + 5;
    s.Spalten = R;
    s.Tableau.assign(static_cast<std::size_t>(n + 6) * (R + 1), 0.0);
    s.Basis.assign(static_cast<std::size_t>(n + 4), 0);
    s.RechteSeitenNichtNegativ = false;
    s.GeaenderteZeilen.clear();

    const double ziel1 = modell.Zielgehalt.wert(1);
    const double ziel2 = modell.Zielgehalt.wert(2);
    for (int c = 1; c <= n; ++c) {
        const auto sc = static_cast<std::size_t>(c);
        s.T(1, c) = modell.Koeffizienten.wert(1, sc);
        s.T(2, c) = modell.Koeffizienten.wert(2, sc);
        s.T(3, c) = 1.0;
        s.T(n + 4, c) = modell.Koeffizienten.wert(3, sc);
        s.T(n + 5, c) = s.T(1, c) + s.T(2, c) + s.T(3, c);
        rueckstandswerte(sc) = modell.Koeffizienten.wert(3, sc);
    }
    // Artificial columns of the three balance rows, from the identity.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            s.T(i, 2 * n + j) = s.E(i, j);
    s.T(1, R) = ziel1;
    s.T(2, R) = ziel2;
    s.T(3, R) = 1.0;
    for (int i = 1; i <= 3; ++i)
        s.Basis[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(2 * n + i);

    // Bound rows: the share, its slack from the identity (only the diagonal is not 0), the bound as a fraction.
    for (int k = 1; k <= n; ++k) {
        s.T(3 + k, k) = 1.0;
        s.T(3 + k, n + k) = s.E(k, k);
        s.T(3 + k, R) = modell.MaxAnteil.wert(static_cast<std::size_t>(k)) / 100.0;
        s.Basis[static_cast<std::size_t>(3 + k)] = static_cast<std::int16_t>(n + k);
    }
    s.T(n + 5, R) = ziel1 + ziel2 + 1.0;
}

bool Pivotsuche(Simplextabellen &s, int n, int spalte) {
    return pivotiere(s, spalte, n + 3, n + 5, 2 * n + 4, true);
}

bool PivotsucheMin(Simplextabellen &s, int n, int spalte) {
    return pivotiere(s, spalte, n + 3, n + 4, 2 * n + 1, false);
}

bool Pivotsuche2(Simplextabellen &s, int n, int spalte) {
    return pivotiere(s, spalte, n + 3, n + 4, 2 * n + 1, false);
}

void Hilfsproblemloesen(Simplextabellen &s, int n, int MinMax, Tableauergebnis &ergebnis) {
    ergebnis.Loesbar = true;
    const int zielzeile = n + 5;
    const auto pivot = [&](int j) { return Pivotsuche(s, n, j); };
    if (!durchgaenge(s, n, zielzeile, 2 * n + 3, pivot, ergebnis))
        return;
    if (std::fabs(s.T(zielzeile, 2 * n + 4)) < Phase1Schranke)
        ErstelleSimplextableau2(s, n, MinMax, ergebnis);
    else
        ergebnis.Loesbar = false;
}

void ErstelleSimplextableau2(Simplextabellen &s, int n, int MinMax, Tableauergebnis &ergebnis) {
    const int R = 2 * n + 1;
    const int zielzeile = n + 4;
    const bool minimum = MinMax == KriteriumMinimum;
    for (int i = 1; i <= n + 4; ++i)
        s.T(i, R) = s.T(i, 2 * n + 4);
    // The copied right-hand sides keep their signs, but whether they were all checked is not known here.
    s.RechteSeitenNichtNegativ = false;
    s.GeaenderteZeilen.clear();
    if (minimum)
        for (int j = 1; j <= R; ++j)
            s.T(zielzeile, j) = -s.T(zielzeile, j);

    const auto pivot = [&](int j) { return minimum ? PivotsucheMin(s, n, j) : Pivotsuche2(s, n, j); };
    if (!durchgaenge(s, n, zielzeile, 2 * n, pivot, ergebnis))
        return;

    // No optimality test: the composition in the tableau is the answer.
    ergebnis.Ergebnisanteil.assign(static_cast<std::size_t>(2 * n + 4), 0.0);
    for (int i = 1; i <= n + 3; ++i) {
        const int b = s.Basis[static_cast<std::size_t>(i)];
        if (b >= 1 && b <= 2 * n + 3)
            ergebnis.Ergebnisanteil[static_cast<std::size_t>(b)] = s.T(i, R) * 100.0;
    }
    ergebnis.Zielwert = minimum ? s.T(zielzeile, R) : -s.T(zielzeile, R);
}

Tableauergebnis RechnenMitTableau(const Optimierungsmodell &modell, int MinMax, Simplextabellen &s,
                                  Tabelle1<double> &rueckstandswerte) {
    const int n = modell.AnzahlVariablen;
    Tableauergebnis ergebnis;
    ErstelleEinheitsmatrix(s, n);
    ErstelleSimplextableau1(modell, s, rueckstandswerte);
    Hilfsproblemloesen(s, n, MinMax, ergebnis);
    return ergebnis;
}

namespace {

void schreibeErgebnis(Optimierungsergebnis &e, int n, const std::vector<double> &anteilProzent, double zielwert) {
    e.Loesbar = true;
    for (int c = 1; c <= n; ++c)
        e.Ergebnisanteil(static_cast<std::size_t>(c)) = anteilProzent[static_cast<std::size_t>(c)];
    // Only the model's columns carry shares; the three entries after them read as 0, as after every run.
    for (int c = n + 1; c <= n + 3; ++c)
        e.Ergebnisanteil(static_cast<std::size_t>(c)) = 0.0;
    e.Zielwert = zielwert;
}

} // namespace

void RechnenUngeprueft(Module1 &m, int MinMax) {
    const int n = m.Modell.AnzahlVariablen;
    const Tableauergebnis t = RechnenMitTableau(m.Modell, MinMax, m.Simplex, m.Ergebnis.Rueckstandswerte);
    if (t.Loesbar)
        schreibeErgebnis(m.Ergebnis, n, t.Ergebnisanteil, t.Zielwert);
    else
        m.Ergebnis.Loesbar = false;
}

void Rechnen(Module1 &m, int MinMax) {
    const int n = m.Modell.AnzahlVariablen;
    const bool maximieren = MinMax != KriteriumMinimum;
    const Tableauergebnis t = RechnenMitTableau(m.Modell, MinMax, m.Simplex, m.Ergebnis.Rueckstandswerte);
    const Kontrollproblem problem = Kontrollproblem::aus(m.Modell);
    const Kontrollloesung k = loeseKontrollsimplex(problem, maximieren);

    // The tableau's answer stands when its composition meets every constraint and its burden is the optimum.
    if (t.Loesbar) {
        std::vector<double> x(static_cast<std::size_t>(n) + 1, 0.0);
        for (int c = 1; c <= n; ++c)
            x[static_cast<std::size_t>(c)] = t.Ergebnisanteil[static_cast<std::size_t>(c)] / 100.0;
        const bool zulaessig = problem.erfuellt(x, Kontrollproblem::PruefToleranz);
        // Without an optimum of the check (no answer, as on data that are not numbers) the tableau's burden is
        // unproven and is not reported.
        const bool annehmen = zulaessig && k.Status == Kontrollstatus::Optimal &&
                              problem.gleichesOptimum(t.Zielwert, k.Zielwert) &&
                              problem.gleichesOptimum(problem.belastung(x), k.Zielwert);
        if (annehmen) {
            schreibeErgebnis(m.Ergebnis, n, t.Ergebnisanteil, t.Zielwert);
            return;
        }
    }
    if (k.Status == Kontrollstatus::Optimal) {
        std::vector<double> prozent(static_cast<std::size_t>(n) + 1, 0.0);
        for (int c = 1; c <= n; ++c)
            prozent[static_cast<std::size_t>(c)] = k.Anteil[static_cast<std::size_t>(c)] * 100.0;
        schreibeErgebnis(m.Ergebnis, n, prozent, k.Zielwert);
        return;
    }
    m.Ergebnis.Loesbar = false;
}

} // namespace tarvelin
