// Laden and Rechnen on a run of 100 chosen components with fish meal, starch and oil (103 columns), beside
// GLPK's simplex on the same linear program.
#include "../tests/core/glpkmodell.h"
#include "../tests/core/testmodul.h"
#include "core/database/module1.h"
#include "core/optimizer/kontrollsimplex.h"
#include "core/optimizer/laden.h"
#include "core/optimizer/tableauverfahren.h"

#include <benchmark/benchmark.h>
#include <glpk.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace tarvelin;

namespace {

// A feed-like available list of 100 entries, all of them chosen; carp and trout targets; fish-meal type 2.
void fuelle(Module1 &m) {
    std::mt19937_64 gen(4711);
    auto gleich = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    const double maxima[] = {5, 10, 15, 20, 25, 30, 40, 50};
    m.Fischfutter1.leeren();
    m.Fischfutter2.leeren();
    for (int k = 1; k <= 100; ++k) {
        const std::string text = "Crop " + std::to_string(k) + " (Commodity " + std::to_string(k) + ")";
        m.Fischfutter1.anhaengen(text, "Commodity", "Cereals", "0");
        m.Fischfutter2.anhaengen(text, "", "", "");
        const bool konzentrat = k % 4 == 0;
        m.WerteListe(1, static_cast<std::size_t>(k)) = konzentrat ? gleich(0.5, 12) : gleich(0.5, 20);
        m.WerteListe(2, static_cast<std::size_t>(k)) = konzentrat ? gleich(35, 80) : gleich(5, 35);
        m.WerteListe(3, static_cast<std::size_t>(k)) = k % 7 == 0 ? 0.0 : std::pow(10.0, gleich(-3, 0.5));
        m.MaximalgehaltListe(static_cast<std::size_t>(k), 0) = maxima[gen() % 8];
        m.MaximalgehaltListe(static_cast<std::size_t>(k), 1) = maxima[gen() % 8];
        m.TrockenmasseListe(static_cast<std::size_t>(k)) = gleich(85, 95);
        m.IFNListe(static_cast<std::size_t>(k)) = "1-00-000";
    }
    testmodul::zieleSetzen(m);
}

Laufoptionen standard() {
    Laufoptionen o;
    o.Schadstoffindex = 0; // mirror row 3
    return o;
}

// GLPK on the model of the latest Laden.
struct Glpk {
    glp_prob *lp = nullptr;
    glp_smcp parm;
    explicit Glpk(const Optimierungsmodell &mo, bool maximieren) {
        glp_init_smcp(&parm);
        parm.msg_lev = GLP_MSG_OFF;
        parm.presolve = GLP_OFF;
        // Every share limit of this run is positive, so each column is bounded on both sides.
        lp = glpkProblem(mo, maximieren);
    }
    ~Glpk() { glp_delete_prob(lp); }
    double loese() {
        glp_std_basis(lp);
        glp_simplex(lp, &parm);
        return glp_get_obj_val(lp);
    }
};

void BM_Laden(benchmark::State &state) {
    Module1 m;
    fuelle(m);
    for (auto _ : state) {
        Laden(m, standard());
        benchmark::DoNotOptimize(m.Modell.Rueckstandssumme);
    }
}
BENCHMARK(BM_Laden);

template <int Kriterium> void BM_Rechnen(benchmark::State &state) {
    Module1 m;
    fuelle(m);
    Laden(m, standard());
    for (auto _ : state) {
        Rechnen(m, Kriterium);
        benchmark::DoNotOptimize(m.Ergebnis.Zielwert);
    }
}
BENCHMARK(BM_Rechnen<KriteriumMaximum>)->Name("BM_Rechnen/maximum");
BENCHMARK(BM_Rechnen<KriteriumMinimum>)->Name("BM_Rechnen/minimum");

template <int Kriterium> void BM_NurTableau(benchmark::State &state) {
    Module1 m;
    fuelle(m);
    Laden(m, standard());
    for (auto _ : state) {
        RechnenUngeprueft(m, Kriterium);
        benchmark::DoNotOptimize(m.Ergebnis.Zielwert);
    }
}
BENCHMARK(BM_NurTableau<KriteriumMaximum>)->Name("BM_NurTableau/maximum");
BENCHMARK(BM_NurTableau<KriteriumMinimum>)->Name("BM_NurTableau/minimum");

template <int Kriterium> void BM_NurKontrollsimplex(benchmark::State &state) {
    Module1 m;
    fuelle(m);
    Laden(m, standard());
    const Kontrollproblem p = Kontrollproblem::aus(m.Modell);
    for (auto _ : state) {
        const Kontrollloesung k = loeseKontrollsimplex(p, Kriterium == KriteriumMaximum);
        benchmark::DoNotOptimize(k.Zielwert);
    }
}
BENCHMARK(BM_NurKontrollsimplex<KriteriumMaximum>)->Name("BM_NurKontrollsimplex/maximum");
BENCHMARK(BM_NurKontrollsimplex<KriteriumMinimum>)->Name("BM_NurKontrollsimplex/minimum");

template <int Kriterium> void BM_Glpk(benchmark::State &state) {
    Module1 m;
    fuelle(m);
    Laden(m, standard());
    Glpk g(m.Modell, Kriterium == KriteriumMaximum);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.loese());
}
BENCHMARK(BM_Glpk<KriteriumMaximum>)->Name("BM_Glpk/maximum");
BENCHMARK(BM_Glpk<KriteriumMinimum>)->Name("BM_Glpk/minimum");

// GLPK from the model: its problem built, solved from the standard basis, deleted.
template <int Kriterium> void BM_GlpkMitAufbau(benchmark::State &state) {
    Module1 m;
    fuelle(m);
    Laden(m, standard());
    for (auto _ : state) {
        Glpk g(m.Modell, Kriterium == KriteriumMaximum);
        benchmark::DoNotOptimize(g.loese());
    }
}
BENCHMARK(BM_GlpkMitAufbau<KriteriumMaximum>)->Name("BM_GlpkMitAufbau/maximum");
BENCHMARK(BM_GlpkMitAufbau<KriteriumMinimum>)->Name("BM_GlpkMitAufbau/minimum");

template <int Kriterium> void BM_LadenUndRechnen(benchmark::State &state) {
    Module1 m;
    fuelle(m);
    for (auto _ : state) {
        Laden(m, standard());
        Rechnen(m, Kriterium);
        benchmark::DoNotOptimize(m.Ergebnis.Zielwert);
    }
}
BENCHMARK(BM_LadenUndRechnen<KriteriumMaximum>)->Name("BM_LadenUndRechnen/maximum");

// The sixteen scenario runs back to back: PC, CC, F in their eight combinations, MRBD off and on.
void BM_SechzehnSzenarien(benchmark::State &state) {
    Module1 m;
    fuelle(m);
    for (auto _ : state) {
        for (int szenario = 0; szenario < 16; ++szenario) {
            Laufoptionen o = standard();
            o.Check1 = szenario & 1;
            o.Check4 = (szenario >> 1) & 1;
            o.Check5 = (szenario >> 2) & 1;
            o.Check2 = (szenario >> 3) & 1;
            Laden(m, o);
            Rechnen(m, KriteriumMaximum);
            benchmark::DoNotOptimize(m.Ergebnis.Zielwert);
        }
    }
}
BENCHMARK(BM_SechzehnSzenarien);

// Best time per call over several batches, in microseconds.
template <typename F> double mikrosekunden(F &&f) {
    double best = 1e300;
    for (int batch = 0; batch < 20; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        constexpr int wiederholungen = 200;
        for (int i = 0; i < wiederholungen; ++i)
            f();
        const std::chrono::duration<double, std::micro> d = std::chrono::steady_clock::now() - start;
        best = std::min(best, d.count() / wiederholungen);
    }
    return best;
}

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The ratio of the whole Rechnen (both solvers) to GLPK's simplex on the same problem, same run.
    Module1 m;
    fuelle(m);
    Laden(m, standard());
    for (int kriterium : {KriteriumMaximum, KriteriumMinimum}) {
        const bool maximieren = kriterium == KriteriumMaximum;
        Glpk g(m.Modell, maximieren);
        volatile double senke = 0;
        const double rechnen = mikrosekunden([&] {
            Rechnen(m, kriterium);
            senke = m.Ergebnis.Zielwert;
        });
        const double glpk = mikrosekunden([&] { senke = g.loese(); });
        const double glpkMitAufbau = mikrosekunden([&] {
            Glpk neu(m.Modell, maximieren);
            senke = neu.loese();
        });
        std::printf("%s, n = %d: Rechnen %.2f us; GLPK %.2f us (ratio %.2f), with its problem built %.2f us (ratio "
                    "%.2f); burden %.6f, GLPK %.6f\n",
                    maximieren ? "maximum" : "minimum", m.Modell.AnzahlVariablen, rechnen, glpk, rechnen / glpk,
                    glpkMitAufbau, rechnen / glpkMitAufbau, m.Ergebnis.Zielwert, g.loese());
    }
    return 0;
}
