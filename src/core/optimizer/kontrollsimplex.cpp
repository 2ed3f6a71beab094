#include "core/optimizer/kontrollsimplex.h"

#include "core/optimizer/optimierungsmodell.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tarvelin {

Kontrollproblem Kontrollproblem::aus(const Optimierungsmodell &modell) {
    Kontrollproblem p;
    p.n = std::max(0, modell.AnzahlVariablen);
    const auto groesse = static_cast<std::size_t>(p.n) + 1;
    p.lipid.assign(groesse, 0.0);
    p.protein.assign(groesse, 0.0);
    p.rueckstand.assign(groesse, 0.0);
    p.obergrenze.assign(groesse, 0.0);
    for (std::size_t c = 1; c < groesse; ++c) {
        p.lipid[c] = modell.Koeffizienten.wert(1, c);
        p.protein[c] = modell.Koeffizienten.wert(2, c);
        p.rueckstand[c] = modell.Koeffizienten.wert(3, c);
        p.obergrenze[c] = modell.MaxAnteil.wert(c) / 100.0;
    }
    p.zielLipid = modell.Zielgehalt.wert(1);
    p.zielProtein = modell.Zielgehalt.wert(2);
    return p;
}

double Kontrollproblem::groessteVerletzung(const std::vector<double> &x) const {
    double l = 0.0, pr = 0.0, summe = 0.0, verletzung = 0.0;
    for (int c = 1; c <= n; ++c) {
        const double xc = x[static_cast<std::size_t>(c)];
        l += lipid[static_cast<std::size_t>(c)] * xc;
        pr += protein[static_cast<std::size_t>(c)] * xc;
        summe += xc;
        verletzung = std::max({verletzung, -xc, xc - obergrenze[static_cast<std::size_t>(c)]});
    }
    verletzung = std::max({verletzung, std::fabs(l - zielLipid), std::fabs(pr - zielProtein), std::fabs(summe - 1.0)});
    return std::isnan(verletzung) ? std::numeric_limits<double>::infinity() : verletzung;
}

bool Kontrollproblem::erfuellt(const std::vector<double> &x, double toleranz) const {
    return groessteVerletzung(x) <= toleranz;
}

double Kontrollproblem::belastung(const std::vector<double> &x) const {
    double z = 0.0;
    for (int c = 1; c <= n; ++c)
        z += rueckstand[static_cast<std::size_t>(c)] * x[static_cast<std::size_t>(c)];
    return z;
}

bool Kontrollproblem::gleichesOptimum(double a, double b) const {
    double groesster = 0.0;
    for (int c = 1; c <= n; ++c)
        groesster = std::max(groesster, std::fabs(rueckstand[static_cast<std::size_t>(c)]));
    const double schranke = OptimumToleranz * std::max(std::fabs(a), std::fabs(b)) + 1e-12 * groesster;
    return std::fabs(a - b) <= schranke;
}

namespace {

constexpr double Unendlich = std::numeric_limits<double>::infinity();
// Tolerances on the scaled problem (every row's largest entry and every cost of magnitude 1 at most).
constexpr double Zulaessigkeitstoleranz = 1e-10; // phase 1's objective at its end, and bound misses
constexpr double Optimalitaetstoleranz = 1e-9;   // reduced costs
constexpr double Pivottoleranz = 1e-9;           // entries of the entering column in the ratio test
constexpr double Austreibtoleranz = 1e-7;        // pivot that takes an artificial out of the basis
constexpr double Schritttoleranz = 1e-12;        // a step this short counts as degenerate

enum Lage : unsigned char { Unten, Oben, ImBasis };

// Bounded-variable primal simplex with three rows and a freshly inverted 3x3 basis at every iteration, so
// rounding never accumulates in a factorisation.
class Loeser {
public:
    Loeser(const Dreizeilenproblem &p, bool maximieren) : m_n(p.n), m_N(p.n + 3) {
        m_spalte.assign(static_cast<std::size_t>(m_N) * 3, 0.0);
        m_unten.assign(static_cast<std::size_t>(m_N), 0.0);
        m_oben.assign(static_cast<std::size_t>(m_N), 0.0);
        m_kosten.assign(static_cast<std::size_t>(m_N), 0.0);
        m_x.assign(static_cast<std::size_t>(m_N), 0.0);
        m_lage.assign(static_cast<std::size_t>(m_N), Unten);

        // Row scaling: each row divided by its largest magnitude (right-hand side included).
        std::array<double, 3> skala{};
        for (std::size_t i = 0; i < 3; ++i) {
            skala[i] = std::fabs(p.b[i]);
            for (int j = 1; j <= m_n; ++j)
                skala[i] = std::max(skala[i], std::fabs(p.a[i][static_cast<std::size_t>(j)]));
            if (!(skala[i] > 0.0) || !std::isfinite(skala[i]))
                skala[i] = 1.0;
            m_b[i] = p.b[i] / skala[i];
        }

        double kostenSkala = 0.0;
        for (int j = 1; j <= m_n; ++j)
            kostenSkala = std::max(kostenSkala, std::fabs(p.kosten[static_cast<std::size_t>(j)]));
        if (!(kostenSkala > 0.0) || !std::isfinite(kostenSkala))
            kostenSkala = 1.0;

        for (int j = 0; j < m_n; ++j) {
            const auto c = static_cast<std::size_t>(j + 1);
            double *a = spalte(j);
            for (std::size_t i = 0; i < 3; ++i)
                a[i] = p.a[i][c] / skala[i];
            m_oben[static_cast<std::size_t>(j)] = p.obergrenze[c];
            m_phase2Kosten.push_back((maximieren ? -p.kosten[c] : p.kosten[c]) / kostenSkala);
        }
        // Artificial columns, signed so that they start at |b| >= 0.
        for (int i = 0; i < 3; ++i) {
            const int j = m_n + i;
            spalte(j)[i] = m_b[static_cast<std::size_t>(i)] < 0.0 ? -1.0 : 1.0;
            m_oben[static_cast<std::size_t>(j)] = Unendlich;
            m_basis[static_cast<std::size_t>(i)] = j;
            m_lage[static_cast<std::size_t>(j)] = ImBasis;
        }
        m_iterationsgrenze = 100 * (m_N + 3) + 1000;
    }

    Kontrollloesung loese(const Dreizeilenproblem &p) {
        Kontrollloesung ergebnis;
        const auto ende = [&](Kontrollstatus status) {
            ergebnis.Status = status;
            ergebnis.Iterationen = m_iterationen;
            return ergebnis;
        };
        // Data that are not numbers give no answer; a negative bound leaves no composition.
        for (double v : m_spalte)
            if (!std::isfinite(v))
                return ende(Kontrollstatus::Abgebrochen);
        for (double v : m_b)
            if (!std::isfinite(v))
                return ende(Kontrollstatus::Abgebrochen);
        for (int j = 0; j < m_n; ++j) {
            const auto sj = static_cast<std::size_t>(j);
            if (std::isnan(m_oben[sj]) || !std::isfinite(m_phase2Kosten[sj]))
                return ende(Kontrollstatus::Abgebrochen);
            if (m_oben[sj] < -Zulaessigkeitstoleranz)
                return ende(Kontrollstatus::Unloesbar);
            m_oben[sj] = std::max(0.0, m_oben[sj]);
        }

        // Phase 1: minimise the sum of the artificial variables.
        for (int j = m_n; j < m_N; ++j)
            m_kosten[static_cast<std::size_t>(j)] = 1.0;
        if (!iteriere(true))
            return ende(Kontrollstatus::Abgebrochen);
        double rest = 0.0;
        for (int j = m_n; j < m_N; ++j)
            rest += m_x[static_cast<std::size_t>(j)];
        if (rest > Zulaessigkeitstoleranz)
            return ende(Kontrollstatus::Unloesbar);

        // Artificials are fixed at zero from here; those still basic are pivoted out where the row allows it,
        // otherwise their row is redundant and they stay basic at zero, where no step can move them.
        for (int j = m_n; j < m_N; ++j) {
            m_oben[static_cast<std::size_t>(j)] = 0.0;
            m_kosten[static_cast<std::size_t>(j)] = 0.0;
        }
        treibeKuenstlicheAus();
        for (int j = 0; j < m_n; ++j)
            m_kosten[static_cast<std::size_t>(j)] = m_phase2Kosten[static_cast<std::size_t>(j)];

        // Phase 2.
        if (!iteriere(false))
            return ende(Kontrollstatus::Abgebrochen);
        ergebnis.Anteil.assign(static_cast<std::size_t>(m_n) + 1, 0.0);
        for (int j = 0; j < m_n; ++j) {
            double xj = m_x[static_cast<std::size_t>(j)];
            // Rounding just outside a bound is put back on it.
            if (xj < 0.0 && xj > -1e-12)
                xj = 0.0;
            const double u = m_oben[static_cast<std::size_t>(j)];
            if (xj > u && xj < u + 1e-12)
                xj = u;
            ergebnis.Anteil[static_cast<std::size_t>(j + 1)] = xj;
        }
        double z = 0.0;
        for (int c = 1; c <= m_n; ++c)
            z += p.kosten[static_cast<std::size_t>(c)] * ergebnis.Anteil[static_cast<std::size_t>(c)];
        ergebnis.Zielwert = z;
        return ende(Kontrollstatus::Optimal);
    }

private:
    double *spalte(int j) { return &m_spalte[static_cast<std::size_t>(j) * 3]; }
    const double *spalte(int j) const { return &m_spalte[static_cast<std::size_t>(j) * 3]; }

    // Inverts the basis matrix (Gauss-Jordan with partial pivoting); false when it is singular.
    bool invertiereBasis() {
        double a[3][6];
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 3; ++k) {
                a[i][k] = spalte(m_basis[static_cast<std::size_t>(k)])[i];
                a[i][3 + k] = i == k ? 1.0 : 0.0;
            }
        }
        for (int k = 0; k < 3; ++k) {
            int best = k;
            for (int i = k + 1; i < 3; ++i)
                if (std::fabs(a[i][k]) > std::fabs(a[best][k]))
                    best = i;
            if (!(std::fabs(a[best][k]) > 1e-14))
                return false;
            if (best != k)
                for (int c = 0; c < 6; ++c)
                    std::swap(a[k][c], a[best][c]);
            const double p = a[k][k];
            for (int c = 0; c < 6; ++c)
                a[k][c] /= p;
            for (int i = 0; i < 3; ++i) {
                if (i == k || a[i][k] == 0.0)
                    continue;
                const double f = a[i][k];
                for (int c = 0; c < 6; ++c)
                    a[i][c] -= f * a[k][c];
            }
        }
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                m_binv[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = a[i][3 + k];
        return true;
    }

    std::array<double, 3> mitInverser(const double *v) const {
        std::array<double, 3> w{};
        for (std::size_t i = 0; i < 3; ++i)
            w[i] = m_binv[i][0] * v[0] + m_binv[i][1] * v[1] + m_binv[i][2] * v[2];
        return w;
    }

    // Basic values from the nonbasic ones: x_B = B^-1 (b - sum of nonbasic columns times their values).
    void berechneBasiswerte() {
        std::array<double, 3> rest = m_b;
        // Every column's products are formed and kept only where the column counts: the same subtractions in
        // the same order as a test per column, without its mispredicted branches.
        for (int j = 0; j < m_N; ++j) {
            const double xj = m_x[static_cast<std::size_t>(j)];
            const bool mit = m_lage[static_cast<std::size_t>(j)] != ImBasis && xj != 0.0;
            const double *a = spalte(j);
            const double r0 = rest[0] - a[0] * xj;
            const double r1 = rest[1] - a[1] * xj;
            const double r2 = rest[2] - a[2] * xj;
            rest[0] = mit ? r0 : rest[0];
            rest[1] = mit ? r1 : rest[1];
            rest[2] = mit ? r2 : rest[2];
        }
        const auto xb = mitInverser(rest.data());
        for (std::size_t i = 0; i < 3; ++i)
            m_x[static_cast<std::size_t>(m_basis[i])] = xb[i];
    }

    // Simplex iterations until no reduced cost improves; false on a singular basis or the iteration limit.
    bool iteriere(bool phase1) {
        bool bland = false;
        while (true) {
            if (++m_iterationen > m_iterationsgrenze || !invertiereBasis())
                return false;
            berechneBasiswerte();
            if (phase1) {
                double rest = 0.0;
                for (int j = m_n; j < m_N; ++j)
                    rest += m_x[static_cast<std::size_t>(j)];
                if (rest <= 0.0)
                    return true; // no artificial left above zero: nothing more to gain
            }

            // Duals y = B^-T c_B.
            std::array<double, 3> y{};
            for (std::size_t k = 0; k < 3; ++k) {
                const double cb = m_kosten[static_cast<std::size_t>(m_basis[k])];
                for (std::size_t i = 0; i < 3; ++i)
                    y[i] += cb * m_binv[k][i];
            }

            // Pricing: Dantzig's largest reduced cost, Bland's smallest index after a degenerate step.
            int eintretend = -1;
            double besteGuete = 0.0;
            for (int j = 0; j < m_N; ++j) {
                const auto sj = static_cast<std::size_t>(j);
                const Lage lage = m_lage[sj];
                const double *a = spalte(j);
                const double d = m_kosten[sj] - (y[0] * a[0] + y[1] * a[1] + y[2] * a[2]);
                const double guete = lage == Unten ? -d : d;
                const bool waehlbar = lage != ImBasis && m_oben[sj] > m_unten[sj] && guete > Optimalitaetstoleranz;
                if (bland) {
                    if (waehlbar) {
                        eintretend = j;
                        break;
                    }
                    continue;
                }
                // The largest so far, the first of equals; chosen without a branch per column.
                const bool besser = waehlbar && guete > besteGuete;
                besteGuete = besser ? guete : besteGuete;
                eintretend = besser ? j : eintretend;
            }
            if (eintretend < 0)
                return true;

            const auto sq = static_cast<std::size_t>(eintretend);
            const double richtung = m_lage[sq] == Unten ? 1.0 : -1.0;
            const auto w = mitInverser(spalte(eintretend));

            // Ratio test, the entering variable's own bound included; ties go to the smaller variable index.
            double schritt = m_oben[sq] - m_unten[sq];
            int austretendePosition = -1;
            bool austretendNachOben = false;
            for (std::size_t i = 0; i < 3; ++i) {
                const double aenderung = -richtung * w[i]; // change of basic i per unit step
                const int bj = m_basis[i];
                const auto sb = static_cast<std::size_t>(bj);
                double grenze;
                bool nachOben;
                if (aenderung < -Pivottoleranz) {
                    grenze = (m_x[sb] - m_unten[sb]) / -aenderung;
                    nachOben = false;
                } else if (aenderung > Pivottoleranz && m_oben[sb] < Unendlich) {
                    grenze = (m_oben[sb] - m_x[sb]) / aenderung;
                    nachOben = true;
                } else {
                    continue;
                }
                grenze = std::max(0.0, grenze);
                const bool gleich = std::fabs(grenze - schritt) <= Schritttoleranz;
                bool nehmen = grenze < schritt && !gleich;
                if (gleich && austretendePosition >= 0)
                    nehmen = bj < m_basis[static_cast<std::size_t>(austretendePosition)];
                else if (gleich)
                    nehmen = true; // a basic variable leaves rather than a bound flip
                if (nehmen) {
                    schritt = grenze;
                    austretendePosition = static_cast<int>(i);
                    austretendNachOben = nachOben;
                }
            }
            if (!(schritt < Unendlich))
                return false; // cannot happen with bounded shares; no answer rather than a wrong one

            bland = schritt <= Schritttoleranz;
            if (austretendePosition < 0) {
                // Bound flip of the entering variable.
                m_lage[sq] = m_lage[sq] == Unten ? Oben : Unten;
                m_x[sq] = m_lage[sq] == Unten ? m_unten[sq] : m_oben[sq];
                continue;
            }
            const auto pos = static_cast<std::size_t>(austretendePosition);
            const auto sb = static_cast<std::size_t>(m_basis[pos]);
            m_x[sq] += richtung * schritt;
            m_lage[sb] = austretendNachOben ? Oben : Unten;
            m_x[sb] = austretendNachOben ? m_oben[sb] : m_unten[sb];
            m_lage[sq] = ImBasis;
            m_basis[pos] = eintretend;
            if (static_cast<int>(sb) >= m_n) // an artificial that left stays out
                m_oben[sb] = 0.0;
        }
    }

    void treibeKuenstlicheAus() {
        if (!invertiereBasis())
            return;
        for (std::size_t r = 0; r < 3; ++r) {
            const int bj = m_basis[r];
            if (bj < m_n)
                continue;
            int bester = -1;
            double besterBetrag = Austreibtoleranz;
            for (int j = 0; j < m_n; ++j) {
                if (m_lage[static_cast<std::size_t>(j)] == ImBasis)
                    continue;
                const double *a = spalte(j);
                const double alpha = m_binv[r][0] * a[0] + m_binv[r][1] * a[1] + m_binv[r][2] * a[2];
                if (std::fabs(alpha) > besterBetrag) {
                    besterBetrag = std::fabs(alpha);
                    bester = j;
                }
            }
            // A redundant row (no usable pivot), or an artificial whose removal would move the composition
            // noticeably: it stays basic, fixed at zero, and the first step that would move it takes it out.
            if (bester < 0 || std::fabs(m_x[static_cast<std::size_t>(bj)]) > 1e-9 * besterBetrag)
                continue;
            const auto sb = static_cast<std::size_t>(bj);
            m_lage[sb] = Unten;
            m_x[sb] = 0.0;
            m_lage[static_cast<std::size_t>(bester)] = ImBasis;
            m_basis[r] = bester;
            if (!invertiereBasis())
                return;
        }
        berechneBasiswerte();
    }

    int m_n;
    int m_N; // structural and artificial columns
    std::vector<double> m_spalte;
    std::vector<double> m_unten, m_oben, m_kosten, m_x, m_phase2Kosten;
    std::vector<Lage> m_lage;
    std::array<double, 3> m_b{};
    std::array<int, 3> m_basis{};
    std::array<std::array<double, 3>, 3> m_binv{};
    int m_iterationen = 0;
    int m_iterationsgrenze = 0;
};

} // namespace

Kontrollloesung loeseDreizeilenproblem(const Dreizeilenproblem &problem, bool maximieren) {
    Loeser loeser(problem, maximieren);
    return loeser.loese(problem);
}

Kontrollloesung loeseKontrollsimplex(const Kontrollproblem &problem, bool maximieren) {
    Dreizeilenproblem d;
    d.n = problem.n;
    d.a = {problem.lipid, problem.protein, std::vector<double>(static_cast<std::size_t>(problem.n) + 1, 1.0)};
    d.b = {problem.zielLipid, problem.zielProtein, 1.0};
    d.kosten = problem.rueckstand;
    d.obergrenze = problem.obergrenze;
    Kontrollloesung k = loeseDreizeilenproblem(d, maximieren);
    if (k.Status == Kontrollstatus::Optimal)
        k.Zielwert = problem.belastung(k.Anteil);
    return k;
}

} // namespace tarvelin
