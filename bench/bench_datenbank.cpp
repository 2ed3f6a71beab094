// Reading, writing and sorting the feed database: at its capacity (1000 records, 998 substances) and the
// shipped example data.
#include "core/database/futtermitteldatei.h"
#include "core/database/module1.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

using namespace tarvelin;
namespace fs = std::filesystem;

namespace {

/// A folder of its own for the files the benchmark writes, removed at the end.
struct Arbeitsordner {
    fs::path pfad;
    Arbeitsordner() {
        pfad = fs::temp_directory_path() / ("tarvelin-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(pfad);
    }
    ~Arbeitsordner() {
        std::error_code ec;
        fs::remove_all(pfad, ec);
    }
};

const Arbeitsordner &ordner() {
    static const Arbeitsordner o;
    return o;
}

/// A database at capacity with values as a user enters them (a few decimals), about 10 MB on disk.
const Module1 &kapazitaet() {
    static const Module1 m = [] {
        Module1 d;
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
        return d;
    }();
    return m;
}

fs::path kapazitaetsdatei() {
    static const fs::path datei = [] {
        const fs::path p = ordner().pfad / "capacity.tab";
        if (auto f = schreibe_Futtermitteldatei(kapazitaet(), p, '.'))
            throw std::runtime_error(f->text());
        return p;
    }();
    return datei;
}

fs::path beispieldatei() {
    return fs::path(TARVELIN_INPUT_DIR) / "feedstuff.tab";
}

void lese(benchmark::State &state, const fs::path &datei) {
    for (auto _ : state) {
        Module1 m;
        auto f = lade_Futtermitteldatei(m, datei);
        if (f)
            state.SkipWithError(f->text().c_str());
        benchmark::DoNotOptimize(m.AnzahlFuttermittel);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(datei)));
}

void schreibe(benchmark::State &state, const Module1 &m, const char *name) {
    const fs::path datei = ordner().pfad / name;
    for (auto _ : state)
        if (auto f = schreibe_Futtermitteldatei(m, datei, ','))
            state.SkipWithError(f->text().c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(datei)));
}

void sortiere(benchmark::State &state, const Module1 &m, const char *name) {
    const fs::path datei = ordner().pfad / name;
    if (auto f = schreibe_Futtermitteldatei(m, datei, '.')) {
        state.SkipWithError(f->text().c_str());
        return;
    }
    for (auto _ : state)
        if (auto f = sortiere_Futtermitteldatei(m, datei))
            state.SkipWithError(f->text().c_str());
}

const Module1 &beispiel() {
    static const Module1 m = [] {
        Module1 d;
        if (auto f = lade_Futtermitteldatei(d, beispieldatei()))
            throw std::runtime_error(f->text());
        return d;
    }();
    return m;
}

void BM_LeseKapazitaet(benchmark::State &state) {
    lese(state, kapazitaetsdatei());
}
void BM_SchreibeKapazitaet(benchmark::State &state) {
    schreibe(state, kapazitaet(), "write.tab");
}
void BM_SortiereKapazitaet(benchmark::State &state) {
    sortiere(state, kapazitaet(), "sort.tab");
}
void BM_LeseBeispiel(benchmark::State &state) {
    lese(state, beispieldatei());
}
void BM_SchreibeBeispiel(benchmark::State &state) {
    schreibe(state, beispiel(), "example-write.tab");
}
void BM_SortiereBeispiel(benchmark::State &state) {
    sortiere(state, beispiel(), "example-sort.tab");
}

/// The reference for the reader: the same file read into memory and every number of its records converted
/// with a plain std::from_chars, field by field, into one array; texts are only skipped.
std::size_t leseMitFromChars(const fs::path &datei, std::vector<double> &zahlen) {
    std::ifstream f(datei, std::ios::binary);
    std::string inhalt(static_cast<std::size_t>(fs::file_size(datei)), '\0');
    f.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    const char *p = inhalt.data();
    const char *const ende = p + inhalt.size();
    p = std::find(p, ende, '\n') + 1; // the header
    std::size_t n = 0;
    while (p < ende) {
        for (int feld = 0; feld < 4; ++feld)
            p = std::find(p, ende, '\t') + 1;
        while (p < ende && *p != '\r' && *p != '\n') {
            double wert = 0.0;
            p = std::from_chars(p, ende, wert).ptr;
            zahlen[n++] = wert;
            if (p < ende && *p == '\t')
                ++p;
        }
        p = std::find(p, ende, '\n') + 1;
    }
    return n;
}

/// Reading the capacity database against the plain from_chars pass, timed in turn in the same run; the
/// counter "reader/from_chars" is their ratio (the reader's target is at most 1.2).
void BM_LeseKapazitaetGegenFromChars(benchmark::State &state) {
    using Uhr = std::chrono::steady_clock;
    const fs::path datei = kapazitaetsdatei();
    std::vector<double> zahlen(static_cast<std::size_t>(MaxFuttermittel) * (5 + 2 * MaxSchadstoffe));
    std::chrono::duration<double> leser{}, referenz{};
    for (auto _ : state) {
        auto m = std::make_unique<Module1>();
        const auto t0 = Uhr::now();
        if (auto f = lade_Futtermitteldatei(*m, datei))
            state.SkipWithError(f->text().c_str());
        const auto t1 = Uhr::now();
        benchmark::DoNotOptimize(leseMitFromChars(datei, zahlen));
        const auto t2 = Uhr::now();
        benchmark::DoNotOptimize(m->AnzahlFuttermittel);
        leser += t1 - t0;
        referenz += t2 - t1;
    }
    state.counters["reader_ms"] = 1000 * leser.count() / static_cast<double>(state.iterations());
    state.counters["from_chars_ms"] = 1000 * referenz.count() / static_cast<double>(state.iterations());
    state.counters["reader/from_chars"] = leser.count() / referenz.count();
}
} // namespace

BENCHMARK(BM_LeseKapazitaet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchreibeKapazitaet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortiereKapazitaet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeseKapazitaetGegenFromChars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeseBeispiel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchreibeBeispiel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortiereBeispiel)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
