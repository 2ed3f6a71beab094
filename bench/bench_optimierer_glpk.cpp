// Laden and Rechnen beside GLPK's simplex on the same linear program: a run of 100 chosen components with fish
// meal, starch and oil (103 columns), and substance 1 of a database at capacity with every available component
// chosen (569 columns). The table of Google Benchmark says what each row measures; the lines after it give
// each measurement against its reference, timed in turns in the same run, with the ratio and its target.
#include "../tests/core/glpkmodell.h"
#include "../tests/core/testmodul.h"
#include "core/database/komponenten.h"
#include "core/database/module1.h"
#include "core/optimizer/kontrollsimplex.h"
#include "core/optimizer/laden.h"
#include "core/optimizer/tableauverfahren.h"

#include <benchmark/benchmark.h>
#include <glpk.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>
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

// Records of the capacity database that carry substance 1.
constexpr int KapazitaetMitSubstanz1 = 566;

// A database at capacity (1000 records) with contents and maxima as a user enters them; substance 1 is in 566
// of the records, and its list of available components is chosen whole: with fish meal, starch and oil 569
// columns.
void fuelleKapazitaet(Module1 &m) {
    std::mt19937 zufall(42);
    std::vector<int> records(MaxFuttermittel);
    std::iota(records.begin(), records.end(), 1);
    std::shuffle(records.begin(), records.end(), zufall);
    std::vector<bool> mitSubstanz(MaxFuttermittel + 1, false);
    for (int k = 0; k < KapazitaetMitSubstanz1; ++k)
        mitSubstanz[static_cast<std::size_t>(records[static_cast<std::size_t>(k)])] = true;
    std::uniform_int_distribution<int> tausendstel(0, 5000);
    auto d = testmodul::datenbank(
        MaxFuttermittel, testmodul::substanznamen(1),
        [&](Module1 &satz, std::size_t u) {
            const auto i = static_cast<int>(u);
            satz.Crop(u) = "Crop " + std::to_string(i);
            satz.Werte(1, u) = tausendstel(zufall) / 200.0; // lipid, 0 to 25 %
            satz.Werte(2, u) = tausendstel(zufall) / 100.0; // protein, 0 to 50 %
            satz.Trockenmasse(u) = 85 + i % 10;
            satz.Maximalgehalt(u, 0) = 5 + i % 30;
            satz.Maximalgehalt(u, 1) = 5 + i % 20;
        },
        [&](int i, int) {
            return mitSubstanz[static_cast<std::size_t>(i)] ? 0.001 + tausendstel(zufall) / 1000.0 : 0.0;
        });
    m = std::move(*d);
    testmodul::zieleSetzen(m);
    Futterliste_aktualisieren(m, 1);
    m.Fischfutter2 = m.Fischfutter1;
}

Laufoptionen standard() {
    Laufoptionen o;
    o.Schadstoffindex = 0; // mirror row 3
    return o;
}

// A module with the model of the latest Laden: the run of 100 components or the capacity database.
struct Lauf {
    std::unique_ptr<Module1> modul = std::make_unique<Module1>();
    Module1 &m = *modul;
    explicit Lauf(bool kapazitaet) {
        if (kapazitaet)
            fuelleKapazitaet(m);
        else
            fuelle(m);
        Laden(m, standard());
    }
};

const char *kriteriumName(int kriterium) {
    return kriterium == KriteriumMaximum ? "maximum" : "minimum";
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
    Glpk(const Glpk &) = delete;
    Glpk &operator=(const Glpk &) = delete;
    double loese() {
        glp_std_basis(lp);
        glp_simplex(lp, &parm);
        return glp_get_obj_val(lp);
    }
};

// GLPK from the model: its problem built, solved from the standard basis, deleted.
double glpkMitAufbau(const Optimierungsmodell &mo, bool maximieren) {
    Glpk g(mo, maximieren);
    return g.loese();
}

void BM_Laden(benchmark::State &state) {
    Module1 m;
    fuelle(m);
    for (auto _ : state) {
        Laden(m, standard());
        benchmark::DoNotOptimize(m.Modell.Rueckstandssumme);
    }
    state.SetLabel("the model of 100 components and 3 extras");
}
BENCHMARK(BM_Laden);

// Rechnen: the tableau method and its check by the second simplex.
template <int Kriterium, bool Kapazitaet> void BM_Rechnen(benchmark::State &state) {
    Lauf l(Kapazitaet);
    for (auto _ : state) {
        Rechnen(l.m, Kriterium);
        benchmark::DoNotOptimize(l.m.Ergebnis.Zielwert);
    }
    state.SetLabel("Rechnen (tableau and check), n = " + std::to_string(l.m.Modell.AnzahlVariablen) +
                   "; reference BM_GlpkMitAufbau");
}
BENCHMARK(BM_Rechnen<KriteriumMaximum, false>)->Name("BM_Rechnen/maximum");
BENCHMARK(BM_Rechnen<KriteriumMinimum, false>)->Name("BM_Rechnen/minimum");
BENCHMARK(BM_Rechnen<KriteriumMaximum, true>)->Name("BM_Rechnen/maximum/capacity")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rechnen<KriteriumMinimum, true>)->Name("BM_Rechnen/minimum/capacity")->Unit(benchmark::kMicrosecond);

const char *formName(Zeilenform form) {
    switch (form) {
    case Zeilenform::Einfach:
        return "plain";
    case Zeilenform::Avx2:
        return "AVX2";
    case Zeilenform::Avx512:
        return "AVX-512";
    }
    return "";
}

// The tableau method alone in one form of its row operations; the other benchmarks run in the program's form.
template <int Kriterium, bool Kapazitaet, Zeilenform Form> void BM_NurTableau(benchmark::State &state) {
    const Zeilenform programmform = aktuelleZeilenform();
    if (!waehleZeilenform(Form)) {
        state.SkipWithError((std::string(formName(Form)) + ": this processor does not offer the form").c_str());
        return;
    }
    Lauf l(Kapazitaet);
    for (auto _ : state) {
        RechnenUngeprueft(l.m, Kriterium);
        benchmark::DoNotOptimize(l.m.Ergebnis.Zielwert);
    }
    waehleZeilenform(programmform);
    state.SetLabel(std::string("the tableau method alone (the part of Rechnen before its check), row operations ") +
                   formName(Form) + ", n = " + std::to_string(l.m.Modell.AnzahlVariablen));
}
BENCHMARK(BM_NurTableau<KriteriumMaximum, false, Zeilenform::Einfach>)->Name("BM_NurTableau/maximum/plain");
BENCHMARK(BM_NurTableau<KriteriumMaximum, false, Zeilenform::Avx2>)->Name("BM_NurTableau/maximum/avx2");
BENCHMARK(BM_NurTableau<KriteriumMaximum, false, Zeilenform::Avx512>)->Name("BM_NurTableau/maximum/avx512");
BENCHMARK(BM_NurTableau<KriteriumMinimum, false, Zeilenform::Einfach>)->Name("BM_NurTableau/minimum/plain");
BENCHMARK(BM_NurTableau<KriteriumMinimum, false, Zeilenform::Avx2>)->Name("BM_NurTableau/minimum/avx2");
BENCHMARK(BM_NurTableau<KriteriumMinimum, false, Zeilenform::Avx512>)->Name("BM_NurTableau/minimum/avx512");
BENCHMARK(BM_NurTableau<KriteriumMaximum, true, Zeilenform::Einfach>)
    ->Name("BM_NurTableau/maximum/capacity/plain")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NurTableau<KriteriumMaximum, true, Zeilenform::Avx2>)
    ->Name("BM_NurTableau/maximum/capacity/avx2")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NurTableau<KriteriumMaximum, true, Zeilenform::Avx512>)
    ->Name("BM_NurTableau/maximum/capacity/avx512")
    ->Unit(benchmark::kMicrosecond);

template <int Kriterium, bool Kapazitaet> void BM_NurKontrollsimplex(benchmark::State &state) {
    Lauf l(Kapazitaet);
    const Kontrollproblem p = Kontrollproblem::aus(l.m.Modell);
    for (auto _ : state) {
        const Kontrollloesung k = loeseKontrollsimplex(p, Kriterium == KriteriumMaximum);
        benchmark::DoNotOptimize(k.Zielwert);
    }
    state.SetLabel("the check alone (the second simplex of Rechnen), n = " +
                   std::to_string(l.m.Modell.AnzahlVariablen));
}
BENCHMARK(BM_NurKontrollsimplex<KriteriumMaximum, false>)->Name("BM_NurKontrollsimplex/maximum");
BENCHMARK(BM_NurKontrollsimplex<KriteriumMinimum, false>)->Name("BM_NurKontrollsimplex/minimum");
BENCHMARK(BM_NurKontrollsimplex<KriteriumMaximum, true>)->Name("BM_NurKontrollsimplex/maximum/capacity");

template <int Kriterium> void BM_Glpk(benchmark::State &state) {
    Lauf l(false);
    Glpk g(l.m.Modell, Kriterium == KriteriumMaximum);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.loese());
    state.SetLabel("GLPK's simplex from its standard basis, its problem built beforehand, n = 103");
}
BENCHMARK(BM_Glpk<KriteriumMaximum>)->Name("BM_Glpk/maximum");
BENCHMARK(BM_Glpk<KriteriumMinimum>)->Name("BM_Glpk/minimum");

template <int Kriterium, bool Kapazitaet> void BM_GlpkMitAufbau(benchmark::State &state) {
    Lauf l(Kapazitaet);
    for (auto _ : state)
        benchmark::DoNotOptimize(glpkMitAufbau(l.m.Modell, Kriterium == KriteriumMaximum));
    state.SetLabel("GLPK from the model: problem built, solved, deleted; n = " +
                   std::to_string(l.m.Modell.AnzahlVariablen));
}
BENCHMARK(BM_GlpkMitAufbau<KriteriumMaximum, false>)->Name("BM_GlpkMitAufbau/maximum");
BENCHMARK(BM_GlpkMitAufbau<KriteriumMinimum, false>)->Name("BM_GlpkMitAufbau/minimum");
BENCHMARK(BM_GlpkMitAufbau<KriteriumMaximum, true>)
    ->Name("BM_GlpkMitAufbau/maximum/capacity")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlpkMitAufbau<KriteriumMinimum, true>)
    ->Name("BM_GlpkMitAufbau/minimum/capacity")
    ->Unit(benchmark::kMicrosecond);

// One run as a scenario makes it: Laden, then Rechnen.
void einLauf(Module1 &m, const Laufoptionen &o) {
    Laden(m, o);
    Rechnen(m, KriteriumMaximum);
    benchmark::DoNotOptimize(m.Ergebnis.Zielwert);
}

void BM_LadenUndRechnen(benchmark::State &state) {
    Module1 m;
    fuelle(m);
    for (auto _ : state)
        einLauf(m, standard());
    state.SetLabel("one run: Laden and Rechnen, maximum, fish meal, starch, oil and MRBD, n = 103");
}
BENCHMARK(BM_LadenUndRechnen)->Name("BM_LadenUndRechnen/maximum");

// The sixteen scenario runs back to back: PC, CC, F in their eight combinations, MRBD off and on.
void sechzehnSzenarien(Module1 &m) {
    for (int szenario = 0; szenario < 16; ++szenario) {
        Laufoptionen o = standard();
        o.Check1 = szenario & 1;
        o.Check4 = (szenario >> 1) & 1;
        o.Check5 = (szenario >> 2) & 1;
        o.Check2 = (szenario >> 3) & 1;
        einLauf(m, o);
    }
}

void BM_SechzehnSzenarien(benchmark::State &state) {
    Module1 m;
    fuelle(m);
    for (auto _ : state)
        sechzehnSzenarien(m);
    state.SetLabel("the sixteen scenario runs, 100 components; reference BM_LadenUndRechnen");
}
BENCHMARK(BM_SechzehnSzenarien)->Unit(benchmark::kMicrosecond);

// The best time per call of `a` and of `b`, in microseconds, over batches of `wiederholungen` calls timed in
// turns, so that both see the same load of the machine.
struct Zeiten {
    double a = 1e300;
    double b = 1e300;
};

template <typename A, typename B> Zeiten imWechsel(A &&a, B &&b, int wiederholungen, int runden) {
    const auto zeit = [wiederholungen](auto &&f) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < wiederholungen; ++i)
            f();
        const std::chrono::duration<double, std::micro> d = std::chrono::steady_clock::now() - start;
        return d.count() / wiederholungen;
    };
    Zeiten z;
    for (int runde = 0; runde < runden; ++runde) {
        z.a = std::min(z.a, zeit(a));
        z.b = std::min(z.b, zeit(b));
    }
    return z;
}

void vergleich(const char *was, double zeit, const char *referenz, double referenzzeit, double ziel) {
    const double verhaeltnis = zeit / referenzzeit;
    std::printf("%s: %.1f us; %s: %.1f us; ratio %.2f (target at most %.1f: %s)\n", was, zeit, referenz, referenzzeit,
                verhaeltnis, ziel, verhaeltnis <= ziel ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nRechnen (both solvers) against GLPK with its problem built, on the same model, best of batches "
                "timed in turns:\n");
    for (const bool kapazitaet : {false, true}) {
        Lauf l(kapazitaet);
        const int n = l.m.Modell.AnzahlVariablen;
        for (const int kriterium : {KriteriumMaximum, KriteriumMinimum}) {
            const bool maximieren = kriterium == KriteriumMaximum;
            volatile double senke = 0;
            const Zeiten z = imWechsel(
                [&] {
                    Rechnen(l.m, kriterium);
                    senke = l.m.Ergebnis.Zielwert;
                },
                [&] { senke = glpkMitAufbau(l.m.Modell, maximieren); }, kapazitaet ? 1 : 5, kapazitaet ? 60 : 200);
            const std::string was = std::string("Rechnen, ") + kriteriumName(kriterium) + ", n = " + std::to_string(n);
            vergleich(was.c_str(), z.a, "GLPK with its problem built", z.b, kapazitaet ? 2.0 : 1.0);
            std::printf("    burden %.6f, GLPK %.6f\n", l.m.Ergebnis.Zielwert, glpkMitAufbau(l.m.Modell, maximieren));
        }
    }

    Module1 m;
    fuelle(m);
    const Zeiten z = imWechsel([&] { sechzehnSzenarien(m); }, [&] { einLauf(m, standard()); }, 1, 100);
    vergleich("the sixteen scenarios, n = 100 to 103", z.a, "one run (Laden and Rechnen, n = 103)", z.b, 16.0);
    return 0;
}
