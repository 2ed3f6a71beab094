#include "core/optimizer/rechnen.h"

#include "core/database/module1.h"
#include "core/optimizer/kontrollsimplex.h"
#include "core/optimizer/tableauverfahren.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#include <immintrin.h>
#endif

namespace tarvelin {

namespace {

// A ratio of this size or more never selects a pivot row; it is also the ratio test's starting value.
constexpr double Startquotient = 10000.0;
// Phase 1 has found a composition when its objective's right-hand side is below this in magnitude.
constexpr double Phase1Schranke = 1e-10;
// Zeros between two nonzero entries of a pivot row up to this many columns apart are worked through rather
// than skipped, which is faster for short gaps.
constexpr int Abschnittsluecke = 8;

using Abschnitt = std::pair<int, int>;

// The row operations, where the solver spends its time, in three forms: plain, and on 256-bit and 512-bit
// vector registers where the processor has them. Each element is the same multiply and subtract (or the same
// division, or the same comparison with 0) in every lane, in the masked lanes at a stretch's end and in the
// scalar tail, so every form gives the same result. No form may contract multiply and subtract into a fused
// multiply-add, which rounds differently: the vector forms say so in their attributes, and the build compiles
// this file with contraction off, so the plain form keeps it off too on a target with FMA.

// z(j) = z(j) - f * p(j) for j in each stretch: the elimination step.
void zeileMinusVielfachesEinfach(double *__restrict z, const double *__restrict p, double f,
                                 const Abschnitt *abschnitte, int anzahl) {
    for (int a = 0; a < anzahl; ++a)
        for (int j = abschnitte[a].first; j <= abschnitte[a].second; ++j)
            z[j] -= f * p[j];
}

// The same for up to four rows z[k] with their factors f[k] at once, which reads the pivot row once for all.
void vierZeilenMinusVielfacheEinfach(double *const *z, const double *f, int zeilen, const double *__restrict p,
                                     const Abschnitt *abschnitte, int anzahl) {
    for (int k = 0; k < zeilen; ++k)
        zeileMinusVielfachesEinfach(z[k], p, f[k], abschnitte, anzahl);
}

// z(j) = z(j) / p for j in each stretch.
void teileZeileEinfach(double *__restrict z, double p, const Abschnitt *abschnitte, int anzahl) {
    for (int a = 0; a < anzahl; ++a)
        for (int j = abschnitte[a].first; j <= abschnitte[a].second; ++j)
            z[j] = z[j] / p;
}

// Bit k set where z(k) is not 0 (NaN included), for the candidates k of `kandidaten` (k = 0..63).
std::uint64_t nichtNullEinfach(const double *z, std::uint64_t kandidaten) {
    std::uint64_t nz = 0;
    for (; kandidaten != 0; kandidaten &= kandidaten - 1) {
        const int k = std::countr_zero(kandidaten);
        if (z[k] != 0.0)
            nz |= std::uint64_t{1} << k;
    }
    return nz;
}

// The rows i = 1..bis whose word `worte[i]` has `bit` set, ascending, into `zeilen`; returns their number.
int zeilenMitBitEinfach(const std::uint64_t *worte, int bis, std::uint64_t bit, int *zeilen) {
    int anzahl = 0;
    for (int i = 1; i <= bis; ++i) {
        zeilen[anzahl] = i;
        anzahl += (worte[i] & bit) != 0;
    }
    return anzahl;
}

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define TARVELIN_VEKTOR 1
#define TARVELIN_AVX2 __attribute__((target("avx2"), optimize("fp-contract=off")))
#define TARVELIN_AVX512 __attribute__((target("avx512f"), optimize("fp-contract=off")))

TARVELIN_AVX2
void zeileMinusVielfachesAvx2(double *__restrict z, const double *__restrict p, double f, const Abschnitt *abschnitte,
                              int anzahl) {
    const __m256d fv = _mm256_set1_pd(f);
    for (int a = 0; a < anzahl; ++a) {
        int j = abschnitte[a].first;
        const int bis = abschnitte[a].second;
        for (; j + 3 <= bis; j += 4) {
            const __m256d x = _mm256_loadu_pd(z + j);
            const __m256d y = _mm256_loadu_pd(p + j);
            _mm256_storeu_pd(z + j, _mm256_sub_pd(x, _mm256_mul_pd(fv, y)));
        }
        for (; j <= bis; ++j)
            z[j] -= f * p[j];
    }
}

TARVELIN_AVX2
void vierZeilenMinusVielfacheAvx2(double *const *z, const double *f, int zeilen, const double *__restrict p,
                                  const Abschnitt *abschnitte, int anzahl) {
    for (int k = 0; k < zeilen; ++k)
        zeileMinusVielfachesAvx2(z[k], p, f[k], abschnitte, anzahl);
}

TARVELIN_AVX2
void teileZeileAvx2(double *__restrict z, double p, const Abschnitt *abschnitte, int anzahl) {
    const __m256d pv = _mm256_set1_pd(p);
    for (int a = 0; a < anzahl; ++a) {
        int j = abschnitte[a].first;
        const int bis = abschnitte[a].second;
        for (; j + 3 <= bis; j += 4)
            _mm256_storeu_pd(z + j, _mm256_div_pd(_mm256_loadu_pd(z + j), pv));
        for (; j <= bis; ++j)
            z[j] = z[j] / p;
    }
}

// The lanes a..bis of a stretch's last piece, at most eight.
TARVELIN_AVX512
__mmask8 restmaske(int j, int bis) {
    return static_cast<__mmask8>((1u << (bis - j + 1)) - 1);
}

TARVELIN_AVX512
void zeileMinusVielfachesAvx512(double *__restrict z, const double *__restrict p, double f, const Abschnitt *abschnitte,
                                int anzahl) {
    const __m512d fv = _mm512_set1_pd(f);
    for (int a = 0; a < anzahl; ++a) {
        int j = abschnitte[a].first;
        const int bis = abschnitte[a].second;
        for (; j + 7 <= bis; j += 8) {
            const __m512d x = _mm512_loadu_pd(z + j);
            const __m512d y = _mm512_loadu_pd(p + j);
            _mm512_storeu_pd(z + j, _mm512_sub_pd(x, _mm512_mul_pd(fv, y)));
        }
        if (j <= bis) {
            const __mmask8 m = restmaske(j, bis);
            const __m512d x = _mm512_maskz_loadu_pd(m, z + j);
            const __m512d y = _mm512_maskz_loadu_pd(m, p + j);
            _mm512_mask_storeu_pd(z + j, m, _mm512_sub_pd(x, _mm512_mul_pd(fv, y)));
        }
    }
}

TARVELIN_AVX512
void vierZeilenMinusVielfacheAvx512(double *const *z, const double *f, int zeilen, const double *__restrict p,
                                    const Abschnitt *abschnitte, int anzahl) {
    if (zeilen < 4) {
        for (int k = 0; k < zeilen; ++k)
            zeileMinusVielfachesAvx512(z[k], p, f[k], abschnitte, anzahl);
        return;
    }
    double *__restrict z0 = z[0];
    double *__restrict z1 = z[1];
    double *__restrict z2 = z[2];
    double *__restrict z3 = z[3];
    const __m512d f0 = _mm512_set1_pd(f[0]);
    const __m512d f1 = _mm512_set1_pd(f[1]);
    const __m512d f2 = _mm512_set1_pd(f[2]);
    const __m512d f3 = _mm512_set1_pd(f[3]);
    for (int a = 0; a < anzahl; ++a) {
        const int bis = abschnitte[a].second;
        for (int j = abschnitte[a].first; j <= bis; j += 8) {
            const __mmask8 m = bis - j >= 7 ? static_cast<__mmask8>(0xff) : restmaske(j, bis);
            const __m512d y = _mm512_maskz_loadu_pd(m, p + j);
            _mm512_mask_storeu_pd(z0 + j, m, _mm512_sub_pd(_mm512_maskz_loadu_pd(m, z0 + j), _mm512_mul_pd(f0, y)));
            _mm512_mask_storeu_pd(z1 + j, m, _mm512_sub_pd(_mm512_maskz_loadu_pd(m, z1 + j), _mm512_mul_pd(f1, y)));
            _mm512_mask_storeu_pd(z2 + j, m, _mm512_sub_pd(_mm512_maskz_loadu_pd(m, z2 + j), _mm512_mul_pd(f2, y)));
            _mm512_mask_storeu_pd(z3 + j, m, _mm512_sub_pd(_mm512_maskz_loadu_pd(m, z3 + j), _mm512_mul_pd(f3, y)));
        }
    }
}

TARVELIN_AVX512
void teileZeileAvx512(double *__restrict z, double p, const Abschnitt *abschnitte, int anzahl) {
    const __m512d pv = _mm512_set1_pd(p);
    for (int a = 0; a < anzahl; ++a) {
        int j = abschnitte[a].first;
        const int bis = abschnitte[a].second;
        for (; j + 7 <= bis; j += 8)
            _mm512_storeu_pd(z + j, _mm512_div_pd(_mm512_loadu_pd(z + j), pv));
        if (j <= bis) {
            const __mmask8 m = restmaske(j, bis);
            _mm512_mask_storeu_pd(z + j, m, _mm512_div_pd(_mm512_maskz_loadu_pd(m, z + j), pv));
        }
    }
}

// Reads only the candidates' lanes, so a word at the end of the tableau reads nothing beyond it.
TARVELIN_AVX512
std::uint64_t nichtNullAvx512(const double *z, std::uint64_t kandidaten) {
    std::uint64_t nz = 0;
    const __m512d null = _mm512_setzero_pd();
    for (int b = 0; b < 8 && kandidaten >> (8 * b) != 0; ++b) {
        const auto m = static_cast<__mmask8>(kandidaten >> (8 * b));
        if (m == 0)
            continue;
        const __m512d x = _mm512_maskz_loadu_pd(m, z + 8 * b);
        const __mmask8 ungleich = _mm512_mask_cmp_pd_mask(m, x, null, _CMP_NEQ_UQ);
        nz |= static_cast<std::uint64_t>(ungleich) << (8 * b);
    }
    return nz;
}

TARVELIN_AVX512
int zeilenMitBitAvx512(const std::uint64_t *worte, int bis, std::uint64_t bit, int *zeilen) {
    int anzahl = 0;
    const __m512i bitv = _mm512_set1_epi64(static_cast<long long>(bit));
    int i = 1;
    for (; i + 7 <= bis; i += 8) {
        unsigned treffer = _mm512_test_epi64_mask(_mm512_loadu_si512(worte + i), bitv);
        for (; treffer != 0; treffer &= treffer - 1)
            zeilen[anzahl++] = i + std::countr_zero(treffer);
    }
    for (; i <= bis; ++i) {
        zeilen[anzahl] = i;
        anzahl += (worte[i] & bit) != 0;
    }
    return anzahl;
}
#endif

// One form of the row operations, all four together, so that a switch of the form never mixes two.
struct Zeilenoperationen {
    Zeilenform form;
    void (*vierZeilenMinusVielfache)(double *const *, const double *, int, const double *__restrict, const Abschnitt *,
                                     int);
    void (*teileZeile)(double *__restrict, double, const Abschnitt *, int);
    std::uint64_t (*nichtNull)(const double *, std::uint64_t);
    int (*zeilenMitBit)(const std::uint64_t *, int, std::uint64_t, int *);
};

constexpr Zeilenoperationen OperationenEinfach{Zeilenform::Einfach, vierZeilenMinusVielfacheEinfach, teileZeileEinfach,
                                               nichtNullEinfach, zeilenMitBitEinfach};
#if defined(TARVELIN_VEKTOR)
constexpr Zeilenoperationen OperationenAvx2{Zeilenform::Avx2, vierZeilenMinusVielfacheAvx2, teileZeileAvx2,
                                            nichtNullEinfach, zeilenMitBitEinfach};
constexpr Zeilenoperationen OperationenAvx512{Zeilenform::Avx512, vierZeilenMinusVielfacheAvx512, teileZeileAvx512,
                                              nichtNullAvx512, zeilenMitBitAvx512};
#endif

// The form's operations where this build and this processor offer it, otherwise null.
const Zeilenoperationen *angeboten(Zeilenform form) {
    switch (form) {
    case Zeilenform::Einfach:
        return &OperationenEinfach;
#if defined(TARVELIN_VEKTOR)
    case Zeilenform::Avx2:
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") ? &OperationenAvx2 : nullptr;
    case Zeilenform::Avx512:
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") ? &OperationenAvx512 : nullptr;
#endif
    default:
        return nullptr;
    }
}

// The widest form the processor offers.
const Zeilenoperationen *waehleZeilenoperationen() {
    for (const Zeilenform form : {Zeilenform::Avx512, Zeilenform::Avx2})
        if (const Zeilenoperationen *o = angeboten(form))
            return o;
    return &OperationenEinfach;
}

// The form in use, chosen once at start; only `waehleZeilenform` changes it. A pivot reads it once and works
// with that form throughout.
std::atomic<const Zeilenoperationen *> Operationen{waehleZeilenoperationen()};

bool istPlusNull(double x) {
    return std::bit_cast<std::uint64_t>(x) == 0;
}

std::uint64_t bitVon(int j) {
    return std::uint64_t{1} << (j & 63);
}

// The pattern word of row i that holds column j.
std::uint64_t &musterwort(Tableaubesetzung &b, int i, int j) {
    return b
        .Muster[static_cast<std::size_t>(j >> 6) * static_cast<std::size_t>(b.Zeilen) + static_cast<std::size_t>(i)];
}

// T(i, j) = v, recorded in the pattern unless v is +0.
void setze(Simplextabellen &s, int i, int j, double v) {
    s.T(i, j) = v;
    if (!istPlusNull(v))
        musterwort(s.Besetzung, i, j) |= bitVon(j);
}

// An empty pattern for the tableau as it stands, its entries all +0.
void neueBesetzung(Simplextabellen &s) {
    Tableaubesetzung &b = s.Besetzung;
    b.Zeilen = s.Zeilen + 1;
    b.Breite = s.Spalten + 1;
    b.Worte = (b.Breite + 63) / 64;
    b.Muster.assign(static_cast<std::size_t>(b.Worte) * static_cast<std::size_t>(b.Zeilen), 0);
    b.Negiert.assign(static_cast<std::size_t>(b.Zeilen), 0);
    b.Speicher = s.Tableau.data();
    b.Groesse = s.Tableau.size();
}

// The pattern must describe the tableau at hand; one that the solver did not build gets it from its entries.
void sichereBesetzung(Simplextabellen &s) {
    const Tableaubesetzung &b = s.Besetzung;
    if (b.Speicher == s.Tableau.data() && b.Groesse == s.Tableau.size() && b.Zeilen == s.Zeilen + 1 &&
        b.Breite == s.Spalten + 1)
        return;
    neueBesetzung(s);
    for (int i = 0; i <= s.Zeilen; ++i)
        for (int j = 0; j <= s.Spalten; ++j)
            if (!istPlusNull(s.T(i, j)))
                musterwort(s.Besetzung, i, j) |= bitVon(j);
}

// Sets to +0 every entry of the last tableau in `speicher` that its pattern says may be otherwise; where the
// pattern does not describe this storage, empties it.
void raeumeAuf(Tableaubesetzung &b, std::vector<double> &speicher) {
    if (b.Speicher != speicher.data() || b.Groesse != speicher.size() || b.Breite <= 0 ||
        static_cast<std::size_t>(b.Zeilen) * static_cast<std::size_t>(b.Breite) > speicher.size()) {
        speicher.clear();
        return;
    }
    const auto W = static_cast<std::size_t>(b.Breite);
    for (int i = 0; i < b.Zeilen; ++i) {
        double *zeile = speicher.data() + static_cast<std::size_t>(i) * W;
        if (b.Negiert[static_cast<std::size_t>(i)]) {
            std::fill(zeile, zeile + W, 0.0);
            continue;
        }
        for (int w = 0; w < b.Worte; ++w) {
            std::uint64_t bits = b.Muster[static_cast<std::size_t>(w) * static_cast<std::size_t>(b.Zeilen) +
                                          static_cast<std::size_t>(i)];
            if (bits == 0)
                continue;
            // From the word's first to its last entry that may be set.
            const std::size_t basis = static_cast<std::size_t>(w) * 64;
            std::fill(zeile + basis + static_cast<std::size_t>(std::countr_zero(bits)),
                      zeile + basis + static_cast<std::size_t>(64 - std::countl_zero(bits)), 0.0);
        }
    }
    b.Speicher = nullptr;
    b.Groesse = 0;
}

void negiereZeile(Simplextabellen &s, double *zeile, int i, int R) {
    for (int j = 1; j <= R; ++j)
        zeile[j] = -zeile[j];
    s.Besetzung.Negiert[static_cast<std::size_t>(i)] = 1;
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
                negiereZeile(s, zeile, i, R);
        }
    } else {
        for (int i = 1; i <= letzteZeile; ++i) {
            double *zeile = T + static_cast<std::size_t>(i) * W;
            if (zeile[R] < 0.0)
                negiereZeile(s, zeile, i, R);
        }
    }
    s.GeaenderteZeilen.clear();
    s.RechteSeitenNichtNegativ = true;
}

// The stretches of the pivot row `r` in columns 1..R: its nonzero entries, where two nonzeros up to
// `Abschnittsluecke` columns apart share a stretch. Also leaves the nonzero entries as pattern words in
// `s.Pivotzeilenmuster`.
void findeAbschnitte(Simplextabellen &s, const Zeilenoperationen &operationen, const double *pz, int r, int R) {
    Tableaubesetzung &b = s.Besetzung;
    std::vector<Abschnitt> &abschnitte = s.Abschnitte;
    std::vector<std::uint64_t> &nichtNull = s.Pivotzeilenmuster;
    abschnitte.clear();
    const int worte = R / 64 + 1;
    nichtNull.assign(static_cast<std::size_t>(worte), 0);
    for (int w = 0; w < worte; ++w) {
        std::uint64_t kandidaten = musterwort(b, r, 64 * w);
        if (w == worte - 1 && R % 64 != 63)
            kandidaten &= (std::uint64_t{1} << (R % 64 + 1)) - 1;
        kandidaten &= w == 0 ? ~std::uint64_t{1} : ~std::uint64_t{0};
        std::uint64_t nz = kandidaten == 0 ? 0 : operationen.nichtNull(pz + 64 * w, kandidaten);
        nichtNull[static_cast<std::size_t>(w)] = nz;
        // Runs of nonzeros in this word, each joined to the last stretch when the gap is short.
        while (nz != 0) {
            const int anfang = std::countr_zero(nz);
            const std::uint64_t rest = nz >> anfang;
            const int laenge = rest == ~std::uint64_t{0} ? 64 - anfang : std::countr_zero(~rest);
            const int von = 64 * w + anfang;
            const int bis = von + laenge - 1;
            if (!abschnitte.empty() && von - abschnitte.back().second <= Abschnittsluecke)
                abschnitte.back().second = bis;
            else
                abschnitte.emplace_back(von, bis);
            nz = laenge + anfang >= 64 ? 0 : nz & (~std::uint64_t{0} << (anfang + laenge));
        }
    }
}

// One pivot on column `spalte` over constraint rows 1..letzteZeile, right-hand side in column R, eliminating
// in rows 1..letzteEliminationszeile. False when the ratio test finds no row.
bool pivotiere(Simplextabellen &s, int spalte, int letzteZeile, int letzteEliminationszeile, int R,
               bool vorherNegieren) {
    sichereBesetzung(s);
    const Zeilenoperationen &operationen = *Operationen.load(std::memory_order_acquire);
    const int W = s.Spalten + 1;
    double *T = s.Tableau.data();
    auto zeile = [&](int i) { return T + static_cast<std::size_t>(i) * W; };
    Tableaubesetzung &b = s.Besetzung;

    if (vorherNegieren)
        negiereNegativeZeilen(s, letzteZeile, R);

    // The pivot column as it stands, for the ratio test and as the elimination factors: only the rows where
    // the pattern allows an entry other than 0. An entry found +0 leaves the pattern.
    std::vector<double> &f = s.Pivotspalte;
    std::vector<int> &fZeilen = s.Pivotspaltenzeilen;
    f.resize(static_cast<std::size_t>(letzteEliminationszeile) + 1);
    fZeilen.resize(static_cast<std::size_t>(letzteEliminationszeile) + 1);
    std::uint64_t *spaltenwort = &musterwort(b, 0, spalte);
    const std::uint64_t spaltenbit = bitVon(spalte);
    const int kandidaten = operationen.zeilenMitBit(spaltenwort, letzteEliminationszeile, spaltenbit, fZeilen.data());
    int anzahlF = 0;
    for (int k = 0; k < kandidaten; ++k) {
        const int i = fZeilen[static_cast<std::size_t>(k)];
        const double a = zeile(i)[spalte];
        if (a == 0.0) {
            if (istPlusNull(a) || b.Negiert[static_cast<std::size_t>(i)])
                spaltenwort[i] &= ~spaltenbit;
            continue;
        }
        f[static_cast<std::size_t>(anzahlF)] = a;
        fZeilen[static_cast<std::size_t>(anzahlF)] = i;
        ++anzahlF;
    }
    const auto anzahlFaktoren = static_cast<std::size_t>(anzahlF);

    // Ratio test: strictly smaller wins, so ties keep the lower row.
    s.Pivotzeile = 1;
    double besterQuotient = Startquotient;
    bool gefunden = false;
    for (std::size_t k = 0; k < anzahlFaktoren && fZeilen[k] <= letzteZeile; ++k) {
        const double a = f[k];
        if (a > 0.0) {
            const int i = fZeilen[k];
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
    findeAbschnitte(s, operationen, pz, r, R);
    const std::vector<Abschnitt> &abschnitte = s.Abschnitte;
    const int anzahl = static_cast<int>(abschnitte.size());
    double p = 0.0;
    for (std::size_t k = 0; k < anzahlFaktoren; ++k)
        if (fZeilen[k] == r)
            p = f[k];
    operationen.teileZeile(pz, p, abschnitte.data(), anzahl);
    s.GeaenderteZeilen.push_back(r);

    // The rows to eliminate, four at a time.
    double *zeilen[4];
    double faktoren[4];
    int gesammelt = 0;
    for (std::size_t k = 0; k < anzahlFaktoren; ++k) {
        const int i = fZeilen[k];
        if (i == r)
            continue;
        zeilen[gesammelt] = zeile(i);
        faktoren[gesammelt] = f[k];
        if (++gesammelt == 4) {
            operationen.vierZeilenMinusVielfache(zeilen, faktoren, 4, pz, abschnitte.data(), anzahl);
            gesammelt = 0;
        }
    }
    operationen.vierZeilenMinusVielfache(zeilen, faktoren, gesammelt, pz, abschnitte.data(), anzahl);

    // The eliminated rows may now hold entries wherever the pivot row does; with a factor that is no finite
    // number, also where the pivot row is 0 inside a stretch. Word by word, so that the rows' words of one
    // word column are visited together.
    const std::vector<std::uint64_t> &nichtNull = s.Pivotzeilenmuster;
    for (std::size_t w = 0; w < nichtNull.size(); ++w) {
        const std::uint64_t nz = nichtNull[w];
        if (nz == 0)
            continue;
        std::uint64_t *wortspalte = &musterwort(b, 0, 64 * static_cast<int>(w));
        for (std::size_t k = 0; k < anzahlFaktoren; ++k)
            wortspalte[fZeilen[k]] |= nz;
    }
    for (std::size_t k = 0; k < anzahlFaktoren; ++k) {
        const int i = fZeilen[k];
        if (i == r)
            continue;
        s.GeaenderteZeilen.push_back(i);
        if (!std::isfinite(f[k]))
            for (const auto &[von, bis] : abschnitte)
                for (int j = von; j <= bis; ++j)
                    musterwort(b, i, j) |= bitVon(j);
        if (istPlusNull(zeile(i)[spalte]))
            spaltenwort[i] &= ~spaltenbit;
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

bool waehleZeilenform(Zeilenform form) {
    const Zeilenoperationen *o = angeboten(form);
    if (o == nullptr)
        return false;
    Operationen.store(o, std::memory_order_release);
    return true;
}

Zeilenform aktuelleZeilenform() {
    return Operationen.load(std::memory_order_acquire)->form;
}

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
    // The last run's storage, with only what it wrote set back to 0.
    std::vector<double> speicher;
    speicher.swap(s.Tableau.empty() ? s.Vorrat : s.Tableau);
    s.Vorrat = {};
    s.Tableau.clear();
    raeumeAuf(s.Besetzung, speicher);
    speicher.resize(static_cast<std::size_t>(n + 6) * (R + 1), 0.0);
    s.Tableau.swap(speicher);
    s.Zeilen = n + 5;
    s.Spalten = R;
    neueBesetzung(s);
    s.Basis.assign(static_cast<std::size_t>(n + 4), 0);
    s.RechteSeitenNichtNegativ = false;
    s.GeaenderteZeilen.clear();

    const double ziel1 = modell.Zielgehalt.wert(1);
    const double ziel2 = modell.Zielgehalt.wert(2);
    for (int c = 1; c <= n; ++c) {
        const auto sc = static_cast<std::size_t>(c);
        const double lipid = modell.Koeffizienten.wert(1, sc);
        const double protein = modell.Koeffizienten.wert(2, sc);
        setze(s, 1, c, lipid);
        setze(s, 2, c, protein);
        setze(s, 3, c, 1.0);
        setze(s, n + 4, c, modell.Koeffizienten.wert(3, sc));
        setze(s, n + 5, c, lipid + protein + 1.0);
        rueckstandswerte(sc) = modell.Koeffizienten.wert(3, sc);
    }
    // Artificial columns of the three balance rows, from the identity.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            setze(s, i, 2 * n + j, s.E(i, j));
    setze(s, 1, R, ziel1);
    setze(s, 2, R, ziel2);
    setze(s, 3, R, 1.0);
    for (int i = 1; i <= 3; ++i)
        s.Basis[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(2 * n + i);

    // Bound rows: the share, its slack from the identity (only the diagonal is not 0), the bound as a fraction.
    for (int k = 1; k <= n; ++k) {
        setze(s, 3 + k, k, 1.0);
        setze(s, 3 + k, n + k, s.E(k, k));
        setze(s, 3 + k, R, modell.MaxAnteil.wert(static_cast<std::size_t>(k)) / 100.0);
        s.Basis[static_cast<std::size_t>(3 + k)] = static_cast<std::int16_t>(n + k);
    }
    setze(s, n + 5, R, ziel1 + ziel2 + 1.0);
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
    sichereBesetzung(s);
    for (int i = 1; i <= n + 4; ++i)
        setze(s, i, R, s.T(i, 2 * n + 4));
    // The copied right-hand sides keep their signs, but whether they were all checked is not known here.
    s.RechteSeitenNichtNegativ = false;
    s.GeaenderteZeilen.clear();
    if (minimum)
        negiereZeile(s, &s.T(zielzeile, 0), zielzeile, R);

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
