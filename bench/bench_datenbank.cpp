// Reading, writing and sorting the feed database: at its capacity (1000 records, 998 substances) and the
// shipped example data.
#include "../tests/core/allgemeinreferenz.h"
#include "core/common/cp1252.h"
#include "core/database/futtermitteldatei.h"
#include "core/database/module1.h"
#include "core/database/textdatei.h"
#include "kapazitaet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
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

const Module1 &kapazitaet() {
    static const Module1 m = [] {
        Module1 d;
        bench::fuelleKapazitaet(d);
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
    state.SetLabel("reads the capacity file (1000 records x 998 substances)");
    lese(state, kapazitaetsdatei());
}
void BM_SchreibeKapazitaet(benchmark::State &state) {
    state.SetLabel("writes the capacity file, decimal comma");
    schreibe(state, kapazitaet(), "write.tab");
}
void BM_SortiereKapazitaet(benchmark::State &state) {
    state.SetLabel("sorts the capacity file by category, as the exit does");
    sortiere(state, kapazitaet(), "sort.tab");
}
void BM_LeseBeispiel(benchmark::State &state) {
    state.SetLabel("reads the shipped example database");
    lese(state, beispieldatei());
}
void BM_SchreibeBeispiel(benchmark::State &state) {
    state.SetLabel("writes the shipped example database");
    schreibe(state, beispiel(), "example-write.tab");
}
void BM_SortiereBeispiel(benchmark::State &state) {
    state.SetLabel("sorts the shipped example database");
    sortiere(state, beispiel(), "example-sort.tab");
}

// --- The writer beside a plain writer of the same file ----------------------------------------------------

/// The feed database file's layout (header, texts, TAB-separated numbers, CR LF) built as the writer builds it,
/// each number written by `zahl` and each kind code by `art` (both: to a char pointer, returning the end).
template <typename Zahl, typename Art> std::string dateiinhalt(const Module1 &m, Zahl zahl, Art art) {
    const std::size_t s = m.Schadstoffnamen.size();
    std::string inhalt;
    inhalt.reserve(static_cast<std::size_t>(m.AnzahlFuttermittel + 1) * (64 + 8 * s));
    inhalt += "Category\tCrop\tCommodity\tIFN Code\tCP (%)\tCL (%)\tDM(%)\tmax carp(%)\tmax trout (%)";
    for (const auto &name : m.Schadstoffnamen) {
        inhalt += "\tResidueInputValue\t";
        inhalt += nachCp1252(name);
    }
    inhalt += "\r\n";
    std::vector<char> zeile(5 * 33 + s * (8 + 33) + 2);
    for (int i = 1; i <= m.AnzahlFuttermittel; ++i) {
        inhalt += nachCp1252(m.Kategorie(i));
        for (const std::string &text : {m.Crop(i), m.Commodity(i), m.IFN(i)}) {
            inhalt += '\t';
            inhalt += nachCp1252(text);
        }
        char *p = zeile.data();
        for (const double z :
             {m.Werte(2, i), m.Werte(1, i), m.Trockenmasse(i), m.Maximalgehalt(i, 0), m.Maximalgehalt(i, 1)}) {
            *p++ = '\t';
            p = zahl(p, z);
        }
        for (std::size_t j = 1; j <= s; ++j) {
            *p++ = '\t';
            p = art(p, m.ArtSchadstoffwert(j, i));
            *p++ = '\t';
            p = zahl(p, m.Werte(j + 2, i));
        }
        *p++ = '\r';
        *p++ = '\n';
        inhalt.append(zeile.data(), static_cast<std::size_t>(p - zeile.data()));
    }
    return inhalt;
}

/// The least a writer of this file can do: one plain std::to_chars per number, then the same safe write.
Dateiergebnis schreibeSchlicht(const Module1 &m, const fs::path &datei) {
    const auto zahl = [](char *p, double z) { return std::to_chars(p, p + 32, z).ptr; };
    const auto art = [](char *p, int a) { return std::to_chars(p, p + 6, a).ptr; };
    return textdatei::sicherSchreiben(datei, dateiinhalt(m, zahl, art));
}

/// The file as the general format's procedure of old wrote it: fifteen digits, read back, the shortest form
/// where they do not read back.
std::string inhaltMitProbe(const Module1 &m, char trenner) {
    const auto zahl = [trenner](char *p, double z) {
        const std::string t = referenz::formatAllgemein(z, trenner);
        return std::copy(t.begin(), t.end(), p);
    };
    const auto art = [&zahl](char *p, int a) { return zahl(p, a); };
    return dateiinhalt(m, zahl, art);
}

void BM_SchreibeKapazitaetSchlicht(benchmark::State &state) {
    const fs::path datei = ordner().pfad / "plain-write.tab";
    state.SetLabel("reference: the same file, one plain std::to_chars per number");
    for (auto _ : state)
        if (auto f = schreibeSchlicht(kapazitaet(), datei))
            state.SkipWithError(f->text().c_str());
}

/// Milliseconds of the faster half of paired, alternating runs of `a` and `b` (the median of each).
template <typename A, typename B> std::pair<double, double> gepaarteMediane(A &&a, B &&b, int paare) {
    std::vector<double> ta, tb;
    const auto zeit = [](auto &&f) {
        const auto start = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < paare; ++i) {
        ta.push_back(zeit(a));
        tb.push_back(zeit(b));
    }
    std::sort(ta.begin(), ta.end());
    std::sort(tb.begin(), tb.end());
    return {ta[ta.size() / 2], tb[tb.size() / 2]};
}

/// The writer at capacity against the plain writer of the same file, and the proof that its file is, byte for
/// byte, the one the read-back procedure wrote, with either decimal separator. False when the bytes differ.
bool vergleicheSchreiber() {
    const Module1 &m = kapazitaet();
    bool gleich = true;
    for (const char trenner : {'.', ','}) {
        const fs::path datei = ordner().pfad / "compare.tab";
        std::string geschrieben;
        if (auto f = schreibe_Futtermitteldatei(m, datei, trenner); f || textdatei::lesen(datei, geschrieben)) {
            std::printf("writer: the capacity file could not be written or read back\n");
            return false;
        }
        const std::string erwartet = inhaltMitProbe(m, trenner);
        const auto ende = std::mismatch(geschrieben.begin(), geschrieben.end(), erwartet.begin(), erwartet.end()).first;
        const bool ok = geschrieben == erwartet;
        std::printf("writer, decimal separator '%c': %zu bytes, %s the read-back procedure's file%s\n", trenner,
                    geschrieben.size(), ok ? "identical to" : "DIFFERENT from",
                    ok ? "" : (" at byte " + std::to_string(ende - geschrieben.begin())).c_str());
        gleich = gleich && ok;
    }
    const fs::path a = ordner().pfad / "ratio-write.tab", b = ordner().pfad / "ratio-plain.tab";
    const auto [schreiber, schlicht] = gepaarteMediane([&] { (void)schreibe_Futtermitteldatei(m, a, ','); },
                                                       [&] { (void)schreibeSchlicht(m, b); }, 15);
    std::printf("writing at capacity (1000 records x 998 substances): schreibe_Futtermitteldatei %.1f ms, plain "
                "std::to_chars writer of the same layout %.1f ms: ratio %.2f (target at most 1.20)\n",
                schreiber, schlicht, schreiber / schlicht);
    return gleich;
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
BENCHMARK(BM_SchreibeKapazitaetSchlicht)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortiereKapazitaet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeseKapazitaetGegenFromChars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeseBeispiel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchreibeBeispiel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortiereBeispiel)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return vergleicheSchreiber() ? 0 : 1;
}
