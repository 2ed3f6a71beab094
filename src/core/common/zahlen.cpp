#include "core/common/zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace tarvelin {

namespace {

/// The digits and decimal exponent of a value rounded to `stellen` significant digits (or the shortest form
/// that reads back, when `stellen` is 0): value = 0.d1d2d3... * 10^(exponent + 1), digits without trailing zeros.
struct Dezimalform {
    bool negativ = false;
    std::string ziffern; ///< at least one digit; "0" for zero
    int exponent = 0;    ///< decimal exponent of the first digit
};

Dezimalform zerlege(double wert, int stellen) {
    Dezimalform f;
    f.negativ = std::signbit(wert);
    const double betrag = std::fabs(wert);
    if (betrag == 0.0) {
        f.negativ = false;
        f.ziffern.assign(1, '0');
        return f;
    }
    char puffer[64];
    const auto r =
        stellen > 0 ? std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::scientific, stellen - 1)
                    : std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::scientific);
    const std::string_view text(puffer, static_cast<std::size_t>(r.ptr - puffer));
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            f.ziffern += text[i];
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), f.exponent);
    while (f.ziffern.size() > 1 && f.ziffern.back() == '0')
        f.ziffern.pop_back();
    return f;
}

/// Lays out the digits `ziffern` (no trailing zeros) with the decimal exponent `exponent` of the first digit the
/// way the general format does: plain for exponents -5 < e < 15, otherwise mantissa, "E", sign and at least two
/// exponent digits. Writes at most `AllgemeinLaenge` characters to `ziel` and returns the end.
char *legeAus(char *ziel, bool negativ, std::string_view ziffern, int exponent, char trenner) {
    char *p = ziel;
    if (negativ)
        *p++ = '-';
    const int n = static_cast<int>(ziffern.size());
    if (exponent >= 15 || exponent < -4) {
        *p++ = ziffern[0];
        if (n > 1) {
            *p++ = trenner;
            p = std::copy(ziffern.begin() + 1, ziffern.end(), p);
        }
        *p++ = 'E';
        *p++ = exponent < 0 ? '-' : '+';
        const int e = std::abs(exponent);
        if (e < 10)
            *p++ = '0';
        p = std::to_chars(p, p + 4, e).ptr;
    } else if (exponent < 0) {
        *p++ = '0';
        *p++ = trenner;
        p = std::fill_n(p, -exponent - 1, '0');
        p = std::copy(ziffern.begin(), ziffern.end(), p);
    } else if (n <= exponent + 1) {
        p = std::copy(ziffern.begin(), ziffern.end(), p);
        p = std::fill_n(p, exponent + 1 - n, '0');
    } else {
        p = std::copy(ziffern.begin(), ziffern.begin() + exponent + 1, p);
        *p++ = trenner;
        p = std::copy(ziffern.begin() + exponent + 1, ziffern.end(), p);
    }
    return p;
}

/// The general format by its definition: fifteen significant digits where they read back to the same double,
/// else the shortest form that does. Serves the magnitudes where the shortest form may differ from that rule.
char *allgemeinMitProbe(char *ziel, double wert, char trenner) {
    Dezimalform f = zerlege(wert, 15);
    char probe[AllgemeinLaenge];
    const char *ende = legeAus(probe, f.negativ, f.ziffern, f.exponent, '.');
    if (zahlImBereich(std::string_view(probe, static_cast<std::size_t>(ende - probe))) != wert)
        f = zerlege(wert, 0);
    return legeAus(ziel, f.negativ, f.ziffern, f.exponent, trenner);
}

/// A small text buffer for `zahl`: a number of the data files fits on the stack, so that reading a database
/// of two million fields does not allocate for every one; a longer number moves to the heap.
class Puffer {
public:
    void operator+=(char c) {
        if (m_laenge < sizeof m_lokal) {
            m_lokal[m_laenge++] = c;
            return;
        }
        if (m_gross.empty())
            m_gross.assign(m_lokal, m_laenge);
        m_gross += c;
        ++m_laenge;
    }
    void append(const char *text, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            *this += text[i];
    }
    const char *data() const { return m_gross.empty() ? m_lokal : m_gross.data(); }

private:
    char m_lokal[64];
    std::size_t m_laenge = 0;
    std::string m_gross;
};

/// A number as read: its value, and whether its magnitude rounds past the largest double (the value is then
/// the largest double with the number's sign).
struct Gelesen {
    double wert = 0.0;
    bool zuGross = false;
};

/// Exponent digits beyond this only confirm an overflow or underflow: the exponent saturates here, far beyond
/// the range of a double and far from the limits of the integer that holds it.
constexpr long long Exponentgrenze = 1'000'000'000;

/// `zahl` for every field that is not one plain number throughout: blanks, commas, a "D" exponent, a sign "+",
/// text after the number, an exponent beyond the range of a double. A magnitude that rounds past the largest
/// double gives the largest double with its sign, marked as beyond the range; one too small gives 0.
[[gnu::noinline]] Gelesen zahlAllgemein(std::string_view text) {
    // The characters that form the number make a "digits[.digits][e[sign]digits]" text for from_chars,
    // which is locale-independent (the program runs under the system's locale). Where they stand in one unbroken
    // piece of the field they are read where they lie; a field with a comma, a skipped blank or a "D" exponent
    // is copied into the compact form first.
    Puffer kopie;
    bool kopiert = false;
    std::size_t anfang = std::string_view::npos; // where the number's characters begin in `text`
    std::size_t laenge = 0;                      // count of the number's characters
    auto nimm = [&](std::size_t i, char c) {
        if (!kopiert) {
            if (anfang == std::string_view::npos)
                anfang = i;
            if (anfang + laenge == i && text[i] == c) {
                ++laenge;
                return;
            }
            kopiert = true;
            kopie.append(text.data() + anfang, laenge);
        }
        kopie += c;
        ++laenge;
    };
    enum class Teil { Vorzeichen, Mantisse, Exponentzeichen, Exponentziffern } teil = Teil::Vorzeichen;
    bool punkt = false;
    bool mantissenziffer = false;
    bool negativ = false;
    std::size_t exponentStart = std::string_view::npos; // offset of the "e" in the number's characters
    bool exponentziffer = false;
    bool exponentNegativ = false;
    long long exponent = 0;         // saturated at Exponentgrenze
    long long fuehrendeStellen = 0; // digits before the point, to tell overflow from underflow
    bool nichtNull = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char roh = text[i];
        if (roh == ' ' || roh == '\t' || roh == '\n')
            continue;
        const char c = roh == ',' ? '.' : roh;
        const bool ziffer = c >= '0' && c <= '9';
        if (teil == Teil::Vorzeichen) {
            teil = Teil::Mantisse;
            if (c == '-' || c == '+') {
                negativ = c == '-';
                continue;
            }
        }
        if (teil == Teil::Mantisse) {
            if (ziffer) {
                nimm(i, c);
                mantissenziffer = true;
                if (c != '0')
                    nichtNull = true;
                if (!punkt && nichtNull)
                    ++fuehrendeStellen;
                else if (punkt && !nichtNull)
                    --fuehrendeStellen;
                continue;
            }
            if (c == '.' && !punkt) {
                punkt = true;
                nimm(i, c);
                continue;
            }
            if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && mantissenziffer) {
                exponentStart = laenge;
                nimm(i, c == 'E' ? 'E' : 'e');
                teil = Teil::Exponentzeichen;
                continue;
            }
            break;
        }
        if (teil == Teil::Exponentzeichen) {
            teil = Teil::Exponentziffern;
            if (c == '-' || c == '+') {
                exponentNegativ = c == '-';
                nimm(i, c);
                continue;
            }
        }
        if (!ziffer)
            break;
        nimm(i, c);
        exponentziffer = true;
        if (exponent < Exponentgrenze)
            exponent = exponent * 10 + (c - '0');
    }
    if (!mantissenziffer)
        return {};
    // An exponent letter without digits belongs to no number: the mantissa alone is the value.
    if (exponentStart != std::string_view::npos && !exponentziffer) {
        laenge = exponentStart;
        exponent = 0;
    }
    const char *zahltext = kopiert ? kopie.data() : text.data() + anfang;
    double wert = 0.0;
    const auto r = std::from_chars(zahltext, zahltext + laenge, wert);
    bool zuGross = false;
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: a too large magnitude is marked, a too small one is zero.
        const long long zehnerpotenz = (exponentNegativ ? -exponent : exponent) + fuehrendeStellen;
        zuGross = zehnerpotenz > 0;
        wert = zuGross ? std::numeric_limits<double>::max() : 0.0;
    }
    return {negativ ? -wert : wert, zuGross};
}

[[gnu::always_inline]] inline Gelesen lies(std::string_view text) {
    // A single digit is the commonest field of the feed database: every kind code and many residues.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return {static_cast<double>(text[0] - '0')};
    // A field that is one plain number from its first character to its last, as the program writes them, is
    // read where it lies: from_chars then reads exactly what the rules below read.
    if (!text.empty()) {
        const char erstes = text[0] == '-' && text.size() > 1 ? text[1] : text[0];
        if ((erstes >= '0' && erstes <= '9') || erstes == '.') {
            double wert = 0.0;
            const auto r = std::from_chars(text.data(), text.data() + text.size(), wert);
            if (r.ec == std::errc() && r.ptr == text.data() + text.size())
                return {wert};
        }
    }
    return zahlAllgemein(text);
}

} // namespace

double zahl(std::string_view text) {
    return lies(text).wert;
}

std::optional<double> zahlImBereich(std::string_view text) {
    const Gelesen g = lies(text);
    if (g.zuGross)
        return std::nullopt;
    return g.wert;
}

namespace {

/// The general format of a value outside the common magnitudes: not a number, infinite, subnormal, or at the
/// top of the range.
char *allgemeinSelten(char *ziel, double wert, char trenner) {
    if (std::isnan(wert)) {
        *ziel = '0';
        return ziel + 1;
    }
    if (std::isinf(wert))
        wert = std::copysign(std::numeric_limits<double>::max(), wert);
    return allgemeinMitProbe(ziel, wert, trenner);
}

/// A value entered with a few decimals (most values of the data files) without a general conversion. With K
/// the most places up to 8 that keep r = wert * 10^K below 2^50, the decimals of K places lie more than four
/// times the value's rounding interval apart, so at most one of them, the rounded r, can read back as the
/// value. Division of two exactly held whole numbers rounds correctly, as reading the decimal does, so
/// r / 10^K == wert proves that it does. That decimal without its trailing zeros is then the shortest form:
/// any shorter one would also be a decimal of K places. Null when no decimal of K places reads back.
char *allgemeinWenigeStellen(char *ziel, double wert, char trenner) {
    static constexpr double Zehnerpotenz[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    constexpr double Grenze = 1125899906842624.0; // 2^50
    const double betrag = std::fabs(wert);
    int stellen = 8;
    while (stellen > 0 && betrag * Zehnerpotenz[stellen] >= Grenze)
        --stellen;
    if (stellen == 0)
        return nullptr;
    const double y = betrag * Zehnerpotenz[stellen];
    const auto r = static_cast<long long>(y + 0.5);
    // When r / 10^K reads back, the product lies within a few units in its last place of r: a cheap test first.
    const auto rd = static_cast<double>(r);
    if (std::fabs(y - rd) > rd * 1e-15 || rd / Zehnerpotenz[stellen] != betrag)
        return nullptr;
    char ziffern[24];
    char *ende = std::to_chars(ziffern, ziffern + sizeof ziffern, r).ptr;
    // Not a whole number, so fewer than K trailing zeros.
    while (ende[-1] == '0') {
        --ende;
        --stellen;
    }
    const auto n = static_cast<int>(ende - ziffern);
    char *p = ziel;
    if (wert < 0)
        *p++ = '-';
    if (n > stellen) {
        p = std::copy(ziffern, ende - stellen, p);
        *p++ = trenner;
    } else {
        *p++ = '0';
        *p++ = trenner;
        p = std::fill_n(p, stellen - n, '0');
    }
    return std::copy(ende - std::min(n, stellen), ende, p);
}

/// The general format from the shortest round-trip form of a normal double that is not a whole number below
/// 1E+15.
char *allgemeinKuerzest(char *ziel, double wert, char trenner) {
    // The shortest form, written in place: in plain notation with its exponent in the plain range it already is
    // the general format's text but for the separator.
    char *ende = std::to_chars(ziel, ziel + AllgemeinLaenge, wert).ptr;
    char *anfang = ziel + (wert < 0 ? 1 : 0);
    // Scientific notation ends in "e", a sign and two or three exponent digits.
    const bool wissenschaftlich = ende - anfang >= 5 && (ende[-4] == 'e' || ende[-5] == 'e');
    if (!wissenschaftlich) {
        char *punkt = anfang;
        while (punkt < ende && *punkt != '.')
            ++punkt;
        const bool klein = punkt - anfang == 1 && *anfang == '0' && ende - punkt > 4 && punkt[1] == '0' &&
                           punkt[2] == '0' && punkt[3] == '0' && punkt[4] == '0';
        if (punkt < ende && punkt - anfang <= 15 && !klein) {
            *punkt = trenner;
            return ende;
        }
    }
    char text[AllgemeinLaenge];
    const char *textende =
        wissenschaftlich ? std::copy(anfang, ende, text)
                         : std::to_chars(text, text + sizeof text, std::fabs(wert), std::chars_format::scientific).ptr;
    // text: one digit, optionally "." and more digits, then "e", a sign and the exponent digits.
    char ziffern[24];
    std::size_t n = 0;
    const char *p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            ziffern[n++] = *p;
    while (n > 1 && ziffern[n - 1] == '0')
        --n;
    const bool minus = p[1] == '-';
    int exponent = 0;
    for (p += 2; p < textende; ++p)
        exponent = exponent * 10 + (*p - '0');
    return legeAus(ziel, wert < 0, std::string_view(ziffern, n), minus ? -exponent : exponent, trenner);
}

} // namespace

char *formatAllgemeinNach(char *ziel, double wert, char trenner) {
    // For a normal double, fifteen digits read back exactly when the shortest round-trip form has at most
    // fifteen digits, and then they are those digits: the value's rounding interval is narrower than the gap
    // between fifteen-digit decimals. Otherwise fifteen digits do not read back and the general format takes
    // the shortest form anyway. So one shortest conversion gives the general format's digits. Subnormal values
    // (a wide interval) and the top of the range (where fifteen digits may round past the largest double, which
    // no reader takes) keep the check.
    const double betrag = std::fabs(wert);
    if (betrag < 1e15) {
        // Whole numbers (every kind code, most residues) are the common case of the data files; -0 gives 0.
        const auto ganz = static_cast<long long>(wert);
        if (static_cast<double>(ganz) == wert) {
            if (ganz >= 0 && ganz <= 9) {
                *ziel = static_cast<char>('0' + ganz);
                return ziel + 1;
            }
            return std::to_chars(ziel, ziel + AllgemeinLaenge, ganz).ptr;
        }
        // Exponent form starts below 1E-04.
        if (betrag >= 1e-4)
            if (char *ende = allgemeinWenigeStellen(ziel, wert, trenner))
                return ende;
        if (betrag >= std::numeric_limits<double>::min())
            return allgemeinKuerzest(ziel, wert, trenner);
    } else if (betrag < 1e308) {
        return allgemeinKuerzest(ziel, wert, trenner);
    }
    return allgemeinSelten(ziel, wert, trenner);
}

std::string formatAllgemein(double wert, char trenner) {
    char puffer[AllgemeinLaenge];
    return std::string(puffer, formatAllgemeinNach(puffer, wert, trenner));
}

namespace {

/// `formatMuster` without a decimal conversion where the rounding is clear: with y = |wert| * 10^stellen held
/// exactly enough (below 2^52), the fifteen-digit form and the value itself lie within y * 1E-14 of each other
/// on that scale, so when y's fraction is farther than that from one half both round to the same whole number.
/// Empty when the value lies too close to a half, or is too large, for this to decide.
std::string musterDirekt(double wert, int stellen, char trenner) {
    static constexpr double Zehnerpotenz[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (stellen > 8)
        return {};
    const double y = std::fabs(wert) * Zehnerpotenz[stellen];
    if (!(y < 4503599627370496.0)) // 2^52; also not a number
        return {};
    const double unten = std::floor(y);
    const double rest = y - unten;
    if (std::fabs(rest - 0.5) <= y * 1e-14)
        return {};
    const auto r = static_cast<long long>(unten) + (rest > 0.5 ? 1 : 0);
    char ziffern[24];
    char *ende = std::to_chars(ziffern, ziffern + sizeof ziffern, r).ptr;
    const auto n = static_cast<int>(ende - ziffern);
    std::string s;
    if (wert < 0 && r != 0)
        s += '-';
    if (n <= stellen) {
        s += '0';
        s += trenner;
        s.append(static_cast<std::size_t>(stellen - n), '0');
        s.append(ziffern, ende);
    } else {
        s.append(ziffern, ende - stellen);
        if (stellen > 0) {
            s += trenner;
            s.append(ende - stellen, ende);
        }
    }
    return s;
}

} // namespace

std::string formatMuster(double wert, int stellen, char trenner) {
    if (stellen < 0)
        stellen = 0;
    // Most values of a report are decided without the decimal form.
    if (std::string s = musterDirekt(wert, stellen, trenner); !s.empty())
        return s;
    if (std::isnan(wert))
        wert = 0.0;
    if (std::isinf(wert))
        wert = std::copysign(std::numeric_limits<double>::max(), wert);
    const Dezimalform f = zerlege(wert, 15);
    // Place the digits on a fixed grid: ganz = digits before the point, then `stellen` decimals.
    std::string ziffern; // all digits from the first integer digit down to the last wanted decimal
    const int vorKomma = f.exponent >= 0 ? f.exponent + 1 : 0;
    const int gesamt = vorKomma + stellen;
    bool aufrunden = false;
    for (int pos = 0; pos <= gesamt; ++pos) {
        // Digit at position pos has the decimal weight 10^(vorKomma - 1 - pos).
        const int gewicht = vorKomma - 1 - pos;
        const int index = f.exponent - gewicht;
        const char c = (f.ziffern != "0" && index >= 0 && index < static_cast<int>(f.ziffern.size()))
                           ? f.ziffern[static_cast<std::size_t>(index)]
                           : '0';
        if (pos < gesamt)
            ziffern += c;
        else
            aufrunden = c >= '5';
    }
    if (aufrunden) {
        int i = static_cast<int>(ziffern.size()) - 1;
        while (i >= 0 && ziffern[static_cast<std::size_t>(i)] == '9') {
            ziffern[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0)
            ++ziffern[static_cast<std::size_t>(i)];
        else
            ziffern.insert(ziffern.begin(), '1');
    }
    const int ganzStellen = static_cast<int>(ziffern.size()) - stellen;
    std::string ganz = ziffern.substr(0, static_cast<std::size_t>(ganzStellen));
    const std::string nachkomma = ziffern.substr(static_cast<std::size_t>(ganzStellen));
    const auto ersteNichtNull = ganz.find_first_not_of('0');
    ganz = ersteNichtNull == std::string::npos ? "0" : ganz.substr(ersteNichtNull);
    const bool null = ziffern.find_first_not_of('0') == std::string::npos;
    std::string s;
    if (f.negativ && !null)
        s += '-';
    s += ganz;
    if (stellen > 0) {
        s += trenner;
        s += nachkomma;
    }
    return s;
}

} // namespace tarvelin
