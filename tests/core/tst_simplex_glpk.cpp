// The optimizer against GLPK on many random problems of the program's own shape, ordinary and degenerate.
#include "core/database/module1.h"
#include "core/optimizer/kontrollsimplex.h"
#include "core/optimizer/tableauverfahren.h"
#include "simplexfaelle.h"

#include <QtTest>

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace tarvelin;

namespace {

using namespace tarvelin::simplexfaelle;

// What GLPK says about one case. The burden is meaningful only when loesbar is true, the residual
// only when it is false; the other keeps its 0.
struct Referenz {
    bool loesbar = false;
    double zielwert = 0;
    double restUnzulaessigkeit = 0; // GLPK's phase-1 residual: least total miss of the balance rows
};

// GLPK on the same problem; for a problem it finds infeasible, the least total miss of the three balance rows
// (an elastic problem), which tells a clear case from one on the edge of feasibility.
Referenz glpk(const Fall &f) {
    const int n = static_cast<int>(f.lipid.size());
    const double b[3] = {f.zielLipid, f.zielProtein, 1.0};
    // Builds the three balance rows for lipid, protein and sum in either form. The plain form
    // carries the burdens as costs; the elastic one makes the feeds free and charges only for
    // missing a row.
    auto baue = [&](glp_prob *lp, bool elastisch) {
        glp_add_rows(lp, 3);
        for (int i = 1; i <= 3; ++i)
            glp_set_row_bnds(lp, i, GLP_FX, b[i - 1], b[i - 1]);
        glp_add_cols(lp, n + (elastisch ? 6 : 0));
        // GLPK counts from 1 and ignores element 0 of these arrays, hence the dummy entry here and
        // the size less one when the matrix is loaded.
        std::vector<int> ia{0}, ja{0};
        std::vector<double> ar{0};
        for (int j = 1; j <= n; ++j) {
            // Bounds are given in percent but shares are fractions that add up to 1, so a bound of
            // 30 becomes 0.3.
            const double u = f.schranke[static_cast<std::size_t>(j - 1)] / 100.0;
            // GLPK refuses a double-bounded column whose limits are equal, so a feed with bound 0
            // is fixed at 0 instead. A negative bound is treated as 0.
            glp_set_col_bnds(lp, j, u > 0 ? GLP_DB : GLP_FX, 0.0, std::max(0.0, u));
            glp_set_obj_coef(lp, j, elastisch ? 0.0 : f.rueckstand[static_cast<std::size_t>(j - 1)]);
            const double a[3] = {f.lipid[static_cast<std::size_t>(j - 1)], f.protein[static_cast<std::size_t>(j - 1)],
                                 1.0};
            for (int i = 1; i <= 3; ++i) {
                if (a[i - 1] != 0.0) {
                    ia.push_back(i);
                    ja.push_back(j);
                    ar.push_back(a[i - 1]);
                }
            }
        }
        if (elastisch) {
            // Two columns per row, one for each direction of the miss: k = 2 adds +1 to row 2 and
            // k = 3 adds -1. At cost 1 each, the minimum is the sum of the absolute misses.
            for (int k = 0; k < 6; ++k) {
                const int j = n + 1 + k;
                glp_set_col_bnds(lp, j, GLP_LO, 0.0, 0.0);
                glp_set_obj_coef(lp, j, 1.0);
                ia.push_back(k / 2 + 1);
                ja.push_back(j);
                ar.push_back(k % 2 == 0 ? 1.0 : -1.0);
            }
        }
        glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    };
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    // Without the presolver an infeasible problem shows in the status while the return code stays
    // 0, and the solver leaves a basis from which the exact one can start.
    parm.presolve = GLP_OFF;

    Referenz r;
    glp_prob *lp = glp_create_prob();
    baue(lp, false);
    glp_set_obj_dir(lp, f.kriterium == KriteriumMaximum ? GLP_MAX : GLP_MIN);
    int rc = glp_simplex(lp, &parm);
    // GLPK's floating-point simplex stops within its own tolerances (1e-7 on reduced costs), which on burdens
    // near zero is far from 1e-6 relative; its exact rational simplex, started from that basis, settles it.
    if (rc == 0) {
        // The exact solver gets an iteration limit, as rational arithmetic can be slow. If it does
        // not finish, the floating-point simplex runs again from the basis reached, so that status
        // and value come from a completed run.
        glp_smcp exakt = parm;
        exakt.it_lim = 1000;
        if (glp_exact(lp, &exakt) != 0)
            rc = glp_simplex(lp, &parm);
    }
    const int status = glp_get_status(lp);
    if (rc == 0 && status == GLP_OPT) {
        r.loesbar = true;
        r.zielwert = glp_get_obj_val(lp);
    }
    glp_delete_prob(lp);
    // Taken for anything short of a proven optimum. The elastic problem itself has a solution,
    // since its extra columns can make up for whatever the feeds miss.
    if (!r.loesbar) {
        glp_prob *el = glp_create_prob();
        baue(el, true);
        glp_set_obj_dir(el, GLP_MIN);
        glp_simplex(el, &parm);
        r.restUnzulaessigkeit = glp_get_obj_val(el);
        glp_delete_prob(el);
    }
    return r;
}

// The result of a comparison. zufallsprobleme looks at the start of meldung to sort the tableau's
// errors, so the word "constraint" there is more than text for the reader.
struct Pruefung {
    bool ok = true;
    std::string meldung;
};

// Turns percent into fractions. Element 0 stays unused so that the indices match the columns,
// which count from 1.
std::vector<double> anteile(const Optimierungsergebnis &e, int n) {
    std::vector<double> x(static_cast<std::size_t>(n) + 1, 0.0);
    for (int c = 1; c <= n; ++c)
        x[static_cast<std::size_t>(c)] = e.Ergebnisanteil(static_cast<std::size_t>(c)) / 100.0;
    return x;
}

// The size of the case's burdens, used to scale the absolute part of the tolerances; 0 if there
// are none.
double groessterRueckstand(const Fall &f) {
    double g = 0;
    for (double r : f.rueckstand)
        g = std::max(g, std::fabs(r));
    return g;
}

// The answer against GLPK's: solvable alike (unless GLPK's residual is on the edge), the same burden within
// 1e-6 relative, every constraint met within 1e-7.
Pruefung vergleiche(const Fall &f, const Optimierungsmodell &modell, const Optimierungsergebnis &e, const Referenz &g) {
    Pruefung p;
    // A case GLPK rejects by 1e-9 or less may be answered either way. The allowance is one-sided:
    // if GLPK has a solution, the solver must find one too.
    const bool amRand = !g.loesbar && g.restUnzulaessigkeit <= 1e-9;
    if (e.Loesbar != g.loesbar && !amRand) {
        p.ok = false;
        p.meldung = std::string("solvable: ") + (e.Loesbar ? "yes" : "no") + ", GLPK: " + (g.loesbar ? "yes" : "no") +
                    " (GLPK residual " + std::to_string(g.restUnzulaessigkeit) + ")";
        return p;
    }
    if (!e.Loesbar)
        return p;
    // An edge case answered as solvable still has to meet the constraints here; just the burden
    // goes unchecked, as GLPK has none to offer.
    const Kontrollproblem kp = Kontrollproblem::aus(modell);
    const auto x = anteile(e, modell.AnzahlVariablen);
    const double verletzung = kp.groessteVerletzung(x);
    if (verletzung > 1e-7) {
        p.ok = false;
        p.meldung = "constraint missed by " + std::to_string(verletzung);
        return p;
    }
    if (g.loesbar) {
        // With burdens of about 2 and a largest coefficient of 50, the tolerance is 2e-6 + 5e-11.
        // When both burdens are 0 the first part vanishes and the second still allows for
        // rounding.
        const double tol =
            1e-6 * std::max(std::fabs(g.zielwert), std::fabs(e.Zielwert)) + 1e-12 * groessterRueckstand(f);
        if (std::fabs(e.Zielwert - g.zielwert) > tol) {
            char text[200];
            // 17 significant digits tell any two different doubles apart, so a tiny difference
            // does not print as equal numbers.
            std::snprintf(text, sizeof text, "burden %.17g, GLPK %.17g", e.Zielwert, g.zielwert);
            p.ok = false;
            p.meldung = text;
        }
    }
    return p;
}

// The tableau method written out plainly, one element at a time, as the solver did it before its row
// operations were put on vector registers: the same pivots on the same stretches of the pivot row, the same
// negations. The solver must match it to the bit.
namespace skalar {

// The ratio test starts from this value, so a row whose ratio is 10000 or more is not chosen, even
// if its entry in the column is positive.
constexpr double Startquotient = 10000.0;
// Nonzero columns at most this far apart are handled as one stretch. Nonzeros in columns 3, 5 and
// 14 give the stretches 3 to 5 and 14 to 14, because 14 - 5 = 9.
constexpr int Abschnittsluecke = 8;

// The state of one run: the tableau stored row by row with W entries each, the basis column of
// each row, and the answer. Rows and columns are used from 1, so index 0 takes up space but no
// step works on it.
struct Lauf {
    std::vector<double> T;
    int W = 0;
    std::vector<std::int16_t> Basis;
    std::int16_t Pivotzeile = 0;
    bool Loesbar = false, KeinePivotzeile = false;
    std::vector<double> Ergebnisanteil;
    double Zielwert = 0.0;
    double *zeile(int i) { return T.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(W); }
};

// Flips the sign of each row whose right side, column R, is negative, since the ratio test counts
// on right sides that are not negative. Objective rows lie beyond letzteZeile and are left alone.
void negiereNegativeZeilen(Lauf &l, int letzteZeile, int R) {
    for (int i = 1; i <= letzteZeile; ++i) {
        double *z = l.zeile(i);
        if (z[R] < 0.0)
            for (int j = 1; j <= R; ++j)
                z[j] = -z[j];
    }
}

// One pivot in the given column; R is the column of the right side. Rows up to letzteZeile compete
// in the ratio test, while elimination runs on to letzteEliminationszeile and so updates objective
// rows too. Without a pivot row it returns false with the basis unchanged.
bool pivotiere(Lauf &l, int spalte, int letzteZeile, int letzteEliminationszeile, int R, bool vorherNegieren) {
    if (vorherNegieren)
        negiereNegativeZeilen(l, letzteZeile, R);
    // The column is copied after the negation and before anything else changes. Dividing the pivot
    // row turns its own entry in this column into 1, so a factor read in place would be wrong from
    // there on.
    std::vector<double> f(static_cast<std::size_t>(letzteEliminationszeile) + 1);
    for (int i = 1; i <= letzteEliminationszeile; ++i)
        f[static_cast<std::size_t>(i)] = l.zeile(i)[spalte];
    // Stays 1 if no row is found. The caller compares this field with the solver's, so the value
    // counts even after a failure.
    l.Pivotzeile = 1;
    double bester = Startquotient;
    bool gefunden = false;
    for (int i = 1; i <= letzteZeile; ++i) {
        const double a = f[static_cast<std::size_t>(i)];
        if (a > 0.0) {
            const double q = l.zeile(i)[R] / a;
            // The strict comparison gives ties to the row with the lowest number. With <= the last
            // one would win, and degenerate cases would take other pivots.
            if (q < bester) {
                l.Pivotzeile = static_cast<std::int16_t>(i);
                bester = q;
                gefunden = true;
            }
        }
    }
    if (!gefunden)
        return false;
    const int r = l.Pivotzeile;
    double *pz = l.zeile(r);
    std::vector<std::pair<int, int>> abschnitte;
    // Collects the stretches before the division. Zeros inside a stretch are worked on like the
    // rest, which can turn -0.0 into 0.0, so the limits of the stretches matter for a comparison
    // to the bit.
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
        for (int j = von; j <= bis; ++j)
            pz[j] = pz[j] / p;
    for (int i = 1; i <= letzteEliminationszeile; ++i) {
        const double fi = f[static_cast<std::size_t>(i)];
        // Rows with factor 0 are left out altogether, not reduced by zero, for the same reason of
        // signed zeros.
        if (i == r || fi == 0.0)
            continue;
        double *z = l.zeile(i);
        for (const auto &[von, bis] : abschnitte)
            for (int j = von; j <= bis; ++j)
                z[j] -= fi * pz[j];
    }
    l.Basis[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(spalte);
    negiereNegativeZeilen(l, letzteZeile, R);
    return true;
}

// Both phases on the starting tableau in `l`.
void loese(Lauf &l, int n, int MinMax) {
    l.Loesbar = true;
    // Phase 1 drives the entry on the right of row n + 5 to zero. It sweeps the columns from left
    // to right and pivots wherever that row is positive at that moment, not on the largest entry.
    // The number of sweeps is fixed: for n = 2, three sweeps over columns 1 to 7, with the right
    // side in column 8.
    for (int d = 1; d <= 2 * n - 1; ++d)
        for (int j = 1; j <= 2 * n + 3; ++j)
            if (l.zeile(n + 5)[j] > 0.0 && !pivotiere(l, j, n + 3, n + 5, 2 * n + 4, true)) {
                l.Loesbar = false;
                l.KeinePivotzeile = true;
                return;
            }
    // Something is left over, so no mix meets the constraints. Written as a negated comparison,
    // the test also catches NaN. KeinePivotzeile stays false, which tells this ending from a
    // missing pivot row.
    if (!(std::fabs(l.zeile(n + 5)[2 * n + 4]) < 1e-10)) {
        l.Loesbar = false;
        return;
    }
    // Phase 2 does without columns 2n + 1 to 2n + 3 and moves the right side into the first of
    // them: for n = 2 from column 8 to column 5.
    const int R = 2 * n + 1;
    const bool minimum = MinMax == KriteriumMinimum;
    for (int i = 1; i <= n + 4; ++i)
        l.zeile(i)[R] = l.zeile(i)[2 * n + 4];
    // Negating the objective row lets a minimum use the same rule, pivot where the entry is
    // positive. The burden read at the end therefore has its sign turned only for a maximum.
    if (minimum)
        for (int j = 1; j <= R; ++j)
            l.zeile(n + 4)[j] = -l.zeile(n + 4)[j];
    // No negation beforehand is asked for in this phase, as each pivot already ends with one.
    for (int d = 1; d <= 2 * n - 1; ++d)
        for (int j = 1; j <= 2 * n; ++j)
            if (l.zeile(n + 4)[j] > 0.0 && !pivotiere(l, j, n + 3, n + 4, R, false)) {
                l.Loesbar = false;
                l.KeinePivotzeile = true;
                return;
            }
    // Columns outside the basis keep share 0. A basic column takes the right side of its row in
    // percent, so 0.25 becomes 25.
    l.Ergebnisanteil.assign(static_cast<std::size_t>(2 * n + 4), 0.0);
    for (int i = 1; i <= n + 3; ++i) {
        const int b = l.Basis[static_cast<std::size_t>(i)];
        if (b >= 1 && b <= 2 * n + 3)
            l.Ergebnisanteil[static_cast<std::size_t>(b)] = l.zeile(i)[R] * 100.0;
    }
    l.Zielwert = minimum ? l.zeile(n + 4)[R] : -l.zeile(n + 4)[R];
}

// Unlike ==, this tells 0.0 from -0.0 and accepts a NaN with the same bits.
bool bitgleich(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace skalar

} // namespace

// Three tests: random cases against GLPK, small cycling problems for the checking solver, and the
// tableau method against its plain form above.
class TestSimplexGlpk : public QObject {
    Q_OBJECT

private slots:
    void zufallsprobleme_data();
    void zufallsprobleme();
    void kontrollsimplexZyklusbeispiele_data();
    void kontrollsimplexZyklusbeispiele();
    void tableauBitgleich_data();
    void tableauBitgleich();
};

void TestSimplexGlpk::zufallsprobleme_data() {
    QTest::addColumn<bool>("degeneriert");
    QTest::newRow("ordinary feed data") << false;
    QTest::newRow("degenerate data") << true;
}

// Solves each case by the checked run, the bare tableau, the checking solver and GLPK. The checked
// run and the checking solver must agree with GLPK; the tableau's own errors are only counted.
void TestSimplexGlpk::zufallsprobleme() {
    QFETCH(bool, degeneriert);
    // Two modules, so that the tableau's answer in roh can still be compared after the checked run
    // has possibly replaced its own.
    Module1 m;
    Module1 roh;
    int tableauFalsch = 0, unzulaessig = 0, nichtOptimal = 0, falschUnloesbar = 0, ohnePivotzeile = 0;
    int abweichend = 0;
    // TARVELIN_SIMPLEX_FALL=<case number> replays a single case of a failure message.
    bool ok = false;
    // ok is false if the variable is unset or not a number, and then all cases run. With the value
    // 17 the loop runs for case 17 alone, once for each data row.
    const int nurFall = qEnvironmentVariableIntValue("TARVELIN_SIMPLEX_FALL", &ok);
    for (int fallnummer = ok ? nurFall : 0; fallnummer < (ok ? nurFall + 1 : FaelleJeArt); ++fallnummer) {
        const std::uint64_t saat = saatVon(fallnummer, degeneriert);
        const Fall f = zufallsfall(saat, degeneriert);
        setzeModell(m.Modell, f);
        setzeModell(roh.Modell, f);
        // The module is used again for each case, so an answer left from the previous one must not
        // pass for this one's.
        m.Ergebnis.Loesbar = false;
        Rechnen(m, f.kriterium);
        RechnenUngeprueft(roh, f.kriterium);
        const Referenz g = glpk(f);

        const Pruefung p = vergleiche(f, m.Modell, m.Ergebnis, g);
        if (!p.ok)
            QFAIL(qPrintable(QString("seed %1 (case %2): %3\n%4")
                                 .arg(saat)
                                 .arg(fallnummer)
                                 .arg(QString::fromStdString(p.meldung))
                                 .arg(QString::fromStdString(fallText(f)))));

        // The checking solver on its own, since it is the yardstick of the tableau's answers.
        {
            const Kontrollloesung k =
                loeseKontrollsimplex(Kontrollproblem::aus(m.Modell), f.kriterium != KriteriumMinimum);
            QVERIFY2(k.Status != Kontrollstatus::Abgebrochen,
                     qPrintable(QString("seed %1 (case %2): no answer from the "
                                        "checking solver")
                                    .arg(saat)
                                    .arg(fallnummer)));
            // Puts the checking solver's fractions into the percent form of a normal result, so
            // that the same comparison serves for both.
            Optimierungsergebnis ek;
            ek.Loesbar = k.Status == Kontrollstatus::Optimal;
            ek.Zielwert = k.Zielwert;
            for (int c = 1; ek.Loesbar && c <= m.Modell.AnzahlVariablen; ++c)
                ek.Ergebnisanteil(c) = k.Anteil[static_cast<std::size_t>(c)] * 100.0;
            const Pruefung pk = vergleiche(f, m.Modell, ek, g);
            if (!pk.ok)
                QFAIL(qPrintable(QString("seed %1 (case %2), checking solver: %3\n%4")
                                     .arg(saat)
                                     .arg(fallnummer)
                                     .arg(QString::fromStdString(pk.meldung))
                                     .arg(QString::fromStdString(fallText(f)))));
        }

        // The tableau's own answer is what a run reports wherever it is right.
        const int n = m.Modell.AnzahlVariablen;
        // Exact comparison on purpose: an answer that was kept has identical numbers, and the
        // smallest difference means it was replaced.
        bool gleich = m.Ergebnis.Loesbar == roh.Ergebnis.Loesbar;
        if (gleich && m.Ergebnis.Loesbar) {
            gleich = m.Ergebnis.Zielwert == roh.Ergebnis.Zielwert;
            for (int c = 1; c <= n && gleich; ++c)
                gleich = m.Ergebnis.Ergebnisanteil(c) == roh.Ergebnis.Ergebnisanteil(c);
        }
        const Pruefung pRoh = vergleiche(f, roh.Modell, roh.Ergebnis, g);
        if (!pRoh.ok) {
            ++tableauFalsch;
            if (!roh.Ergebnis.Loesbar) {
                // The stored result does not say why nothing was found, so the tableau method is
                // run again for its KeinePivotzeile flag. GLPK has a solution in this branch, or
                // the comparison would not have failed.
                Simplextabellen s;
                Tabelle1<double> r(MaxModellspalten + 1);
                if (RechnenMitTableau(roh.Modell, f.kriterium, s, r).KeinePivotzeile)
                    ++ohnePivotzeile;
                else
                    ++falschUnloesbar;
            } else if (pRoh.meldung.rfind("constraint", 0) == 0 || !g.loesbar) {
                // Also counts answers to problems that GLPK finds clearly infeasible.
                ++unzulaessig;
            } else {
                ++nichtOptimal;
            }
        }
        if (!gleich) {
            ++abweichend;
            // Replaced although right: only allowed where the tableau's answer is at the edge of the tolerances.
            if (pRoh.ok && roh.Ergebnis.Loesbar && g.loesbar) {
                const Kontrollproblem kp = Kontrollproblem::aus(roh.Modell);
                const auto x = anteile(roh.Ergebnis, n);
                // Tighter than in vergleiche, 1e-10 relative in place of 1e-6, and the constraints
                // within 1e-8 in place of 1e-7. Between the two limits the answer may be replaced
                // without failing the test.
                const double tol = 1e-10 * std::fabs(g.zielwert) + 1e-12 * groessterRueckstand(f);
                if (kp.groessteVerletzung(x) < 1e-8 && std::fabs(roh.Ergebnis.Zielwert - g.zielwert) <= tol)
                    QFAIL(qPrintable(QString("seed %1 (case %2): a right tableau answer was replaced\n%3")
                                         .arg(saat)
                                         .arg(fallnummer)
                                         .arg(QString::fromStdString(fallText(f)))));
            }
        }
    }
    qInfo("%d cases: the tableau alone was wrong in %d (%d missing a constraint, %d not optimal, %d solvable ones "
          "found not solvable, %d of these for want of a pivot row); the check replaced its answer in %d",
          ok ? 1 : FaelleJeArt, tableauFalsch, unzulaessig, nichtOptimal, falschUnloesbar + ohnePivotzeile,
          ohnePivotzeile, abweichend);
    // On ordinary data the tableau must stand on its own in a full run. Degenerate cases may be
    // replaced, and a replayed case is left out of this rule.
    if (!degeneriert && !ok)
        QCOMPARE(abweichend, 0);
}

void TestSimplexGlpk::kontrollsimplexZyklusbeispiele_data() {
    // Classic problems on which the simplex method with Dantzig's rule cycles: max c x, A x <= b, x >= 0, three
    // rows, the first two with right-hand side 0. With a slack per row they take the checking solver's form of
    // three equality rows.
    QTest::addColumn<QList<QList<double>>>("a");
    QTest::addColumn<QList<double>>("b");
    QTest::addColumn<QList<double>>("c");
    QTest::addColumn<double>("optimum");
    QTest::addColumn<QList<double>>("loesung");
    // At (1, 0, 1, 0) the objective is 0.75 + 0.5 = 1.25. The rows give -0.75, 0 and 1, within
    // their right sides 0, 0 and 1.
    QTest::newRow("Beale") << QList<QList<double>>{{0.25, -8, -1, 9}, {0.5, -12, -0.5, 3}, {0, 0, 1, 0}}
                           << QList<double>{0, 0, 1} << QList<double>{0.75, -20, 0.5, -6} << 1.25
                           << QList<double>{1, 0, 1, 0};
    // Here the same point gives 10 - 9 = 1, with rows of -2, 0 and 1.
    QTest::newRow("Chvatal") << QList<QList<double>>{{0.5, -5.5, -2.5, 9}, {0.5, -1.5, -0.5, 1}, {1, 0, 0, 0}}
                             << QList<double>{0, 0, 1} << QList<double>{10, -57, -9, -24} << 1.0
                             << QList<double>{1, 0, 1, 0};
}

void TestSimplexGlpk::kontrollsimplexZyklusbeispiele() {
    QFETCH(QList<QList<double>>, a);
    QFETCH(QList<double>, b);
    QFETCH(QList<double>, c);
    QFETCH(double, optimum);
    QFETCH(QList<double>, loesung);
    // Columns 1..4 the variables, 5..7 the slacks; every variable unbounded above.
    Dreizeilenproblem p;
    p.n = 7;
    for (std::size_t i = 0; i < 3; ++i) {
        p.a[i].assign(8, 0.0);
        for (std::size_t j = 0; j < 4; ++j)
            p.a[i][j + 1] = a[static_cast<qsizetype>(i)][static_cast<qsizetype>(j)];
        // The slack of row i gets a 1 in column 5 + i, which turns A x <= b into an equation.
        p.a[i][5 + i] = 1.0;
        p.b[i] = b[static_cast<qsizetype>(i)];
    }
    p.kosten.assign(8, 0.0);
    for (std::size_t j = 0; j < 4; ++j)
        p.kosten[j + 1] = c[static_cast<qsizetype>(j)];
    p.obergrenze.assign(8, std::numeric_limits<double>::infinity());

    for (bool maximieren : {true, false}) {
        const Kontrollloesung k = loeseDreizeilenproblem(p, maximieren);
        if (!maximieren) {
            // The minimum of these examples is unbounded; the solver must end and give no answer.
            QVERIFY(k.Status != Kontrollstatus::Optimal);
            continue;
        }
        QCOMPARE(k.Status, Kontrollstatus::Optimal);
        QVERIFY(std::fabs(k.Zielwert - optimum) < 1e-12);
        for (std::size_t j = 0; j < 4; ++j)
            QVERIFY2(std::fabs(k.Anteil[j + 1] - loesung[static_cast<qsizetype>(j)]) < 1e-12,
                     qPrintable(QString("x%1 = %2").arg(j + 1).arg(k.Anteil[j + 1])));
    }

    // The same examples with finite bounds, from a start where the degenerate rows are met by every variable
    // at zero, cross-checked with GLPK.
    p.obergrenze.assign(8, 10.0);
    // The same matrix and costs go to GLPK. The upper bound of 10 is written out again for its
    // columns and must match the one just set in p.
    glp_prob *lp = glp_create_prob();
    glp_add_rows(lp, 3);
    glp_add_cols(lp, 7);
    std::vector<int> ia{0}, ja{0};
    std::vector<double> ar{0};
    for (int i = 1; i <= 3; ++i) {
        glp_set_row_bnds(lp, i, GLP_FX, p.b[static_cast<std::size_t>(i - 1)], p.b[static_cast<std::size_t>(i - 1)]);
        for (int j = 1; j <= 7; ++j) {
            const double v = p.a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j)];
            if (v != 0.0) {
                ia.push_back(i);
                ja.push_back(j);
                ar.push_back(v);
            }
        }
    }
    for (int j = 1; j <= 7; ++j) {
        glp_set_col_bnds(lp, j, GLP_DB, 0.0, 10.0);
        glp_set_obj_coef(lp, j, p.kosten[static_cast<std::size_t>(j)]);
    }
    glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    parm.presolve = GLP_OFF;
    for (bool maximieren : {true, false}) {
        glp_set_obj_dir(lp, maximieren ? GLP_MAX : GLP_MIN);
        // Starts each direction from the standard basis; otherwise the minimum would begin at the
        // optimum of the maximum.
        glp_std_basis(lp);
        QCOMPARE(glp_simplex(lp, &parm), 0);
        QCOMPARE(glp_get_status(lp), GLP_OPT);
        const Kontrollloesung k = loeseDreizeilenproblem(p, maximieren);
        QCOMPARE(k.Status, Kontrollstatus::Optimal);
        // Only the objective is compared, since several mixes can share the same optimum.
        QVERIFY2(std::fabs(k.Zielwert - glp_get_obj_val(lp)) < 1e-9,
                 qPrintable(QString("%1 against %2").arg(k.Zielwert).arg(glp_get_obj_val(lp))));
    }
    glp_delete_prob(lp);
}

void TestSimplexGlpk::tableauBitgleich_data() {
    zufallsprobleme_data();
}

void TestSimplexGlpk::tableauBitgleich() {
    // The tableau method against its plain element-by-element form on the random cases and the worked
    // example: the same pivots, and every entry of the final tableau, every share and the burden to the bit.
    QFETCH(bool, degeneriert);
    int loesbar = 0;
    // Cases -2 and -1 are the worked example as maximum and as minimum; the random cases count
    // from 0. The seed in a message means nothing for the first two.
    for (int fallnummer = -2; fallnummer < FaelleJeArt; ++fallnummer) {
        const std::uint64_t saat = saatVon(std::max(0, fallnummer), degeneriert);
        const Fall f = fallnummer < 0 ? beispielfall(fallnummer == -2 ? KriteriumMaximum : KriteriumMinimum)
                                      : zufallsfall(saat, degeneriert);
        Optimierungsmodell modell;
        setzeModell(modell, f);
        const int n = modell.AnzahlVariablen;

        Simplextabellen s;
        Tabelle1<double> rueckstand(MaxModellspalten + 1);
        const Tableauergebnis t = RechnenMitTableau(modell, f.kriterium, s, rueckstand);

        // The plain form starts from a tableau set up by the solver's own functions, so a
        // difference can only come from the pivoting. It needs its own tables because s already
        // holds the final state.
        Simplextabellen start;
        ErstelleEinheitsmatrix(start, n);
        ErstelleSimplextableau1(modell, start, rueckstand);
        skalar::Lauf l;
        l.T = start.Tableau;
        // One more than the number of columns, for the unused column 0. A wrong width would shift
        // every row.
        l.W = start.Spalten + 1;
        l.Basis = start.Basis;
        skalar::loese(l, n, f.kriterium);

        const QString fall = QString("seed %1 (case %2)").arg(saat).arg(fallnummer);
        // Checked before the entries, because with other pivots the whole tableau differs and the
        // number of one entry would tell little.
        if (t.Loesbar != l.Loesbar || t.KeinePivotzeile != l.KeinePivotzeile || s.Pivotzeile != l.Pivotzeile ||
            s.Basis != l.Basis)
            QFAIL(qPrintable(fall + ": other pivots"));
        QCOMPARE(s.Tableau.size(), l.T.size());
        // Stops at the first differing entry. Divided by W, its number gives the row, and the
        // remainder the column: with W = 10, entry 23 is row 2, column 3.
        std::size_t k = 0;
        while (k < l.T.size() && skalar::bitgleich(s.Tableau[k], l.T[k]))
            ++k;
        QVERIFY2(k == l.T.size(), qPrintable(fall + QString(", entry %1").arg(k)));
        // Shares and burden are set only when a solution was found, so they are compared only
        // then.
        if (t.Loesbar) {
            ++loesbar;
            if (!skalar::bitgleich(t.Zielwert, l.Zielwert))
                QFAIL(qPrintable(fall + ": burden"));
            QCOMPARE(t.Ergebnisanteil.size(), l.Ergebnisanteil.size());
            for (std::size_t c = 0; c < l.Ergebnisanteil.size(); ++c)
                if (!skalar::bitgleich(t.Ergebnisanteil[c], l.Ergebnisanteil[c]))
                    QFAIL(qPrintable(fall + QString(", share %1").arg(c)));
        }
    }
    // Guards against an empty success: if nearly all cases were unsolvable, the comparison of
    // shares and burden would hardly run.
    QVERIFY(loesbar > FaelleJeArt / 4);
}

QTEST_APPLESS_MAIN(TestSimplexGlpk)
#include "tst_simplex_glpk.moc"
