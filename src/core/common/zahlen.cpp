#include "core/common/zahlen.h"

#include <charconv>
#include <cmath>
#include <limits>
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

/// Lays out a decimal form the way the general format does: plain for exponents -5 < e < 15, otherwise
/// mantissa, "E", sign and at least two exponent digits.
std::string schreibeAllgemein(const Dezimalform &f, char trenner) {
    std::string s;
    if (f.negativ)
        s += '-';
    const int n = static_cast<int>(f.ziffern.size());
    if (f.exponent >= 15 || f.exponent < -4) {
        s += f.ziffern[0];
        if (n > 1) {
            s += trenner;
            s.append(f.ziffern, 1);
        }
        s += 'E';
        s += f.exponent < 0 ? '-' : '+';
        const int e = std::abs(f.exponent);
        if (e < 10)
            s += '0';
        s += std::to_string(e);
    } else if (f.exponent < 0) {
        s += '0';
        s += trenner;
        s.append(static_cast<std::size_t>(-f.exponent - 1), '0');
        s += f.ziffern;
    } else if (n <= f.exponent + 1) {
        s += f.ziffern;
        s.append(static_cast<std::size_t>(f.exponent + 1 - n), '0');
    } else {
        s.append(f.ziffern, 0, static_cast<std::size_t>(f.exponent + 1));
        s += trenner;
        s.append(f.ziffern, static_cast<std::size_t>(f.exponent + 1));
    }
    return s;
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

/// Exponent digits beyond this only confirm an overflow or underflow: the exponent saturates here, far beyond
/// the range of a double and far from the limits of the integer that holds it.
constexpr long long Exponentgrenze = 1'000'000'000;

/// `zahl` for every field that is not one plain number throughout: blanks, commas, a "D" exponent, a sign "+",
/// text after the number, an exponent beyond the range of a double.
[[gnu::noinline]] double zahlAllgemein(std::string_view text) {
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
        return 0.0;
    // An exponent letter without digits belongs to no number: the mantissa alone is the value.
    if (exponentStart != std::string_view::npos && !exponentziffer) {
        laenge = exponentStart;
        exponent = 0;
    }
    const char *zahltext = kopiert ? kopie.data() : text.data() + anfang;
    double wert = 0.0;
    const auto r = std::from_chars(zahltext, zahltext + laenge, wert);
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: a too large magnitude becomes the largest finite value, so that no
        // infinity enters the tables; a too small one becomes zero.
        const long long zehnerpotenz = (exponentNegativ ? -exponent : exponent) + fuehrendeStellen;
        wert = zehnerpotenz > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    return negativ ? -wert : wert;
}

} // namespace

double zahl(std::string_view text) {
    // A single digit is the commonest field of the feed database: every kind code and many residues.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return text[0] - '0';
    // A field that is one plain number from its first character to its last, as the program writes them, is
    // read where it lies: from_chars then reads exactly what the rules below read.
    if (!text.empty()) {
        const char erstes = text[0] == '-' && text.size() > 1 ? text[1] : text[0];
        if ((erstes >= '0' && erstes <= '9') || erstes == '.') {
            double wert = 0.0;
            const auto r = std::from_chars(text.data(), text.data() + text.size(), wert);
            if (r.ec == std::errc() && r.ptr == text.data() + text.size())
                return wert;
        }
    }
    return zahlAllgemein(text);
}

std::string formatAllgemein(double wert, char trenner) {
    if (std::isnan(wert))
        return "0";
    if (std::isinf(wert))
        wert = std::copysign(std::numeric_limits<double>::max(), wert);
    // Whole numbers (every kind code, most residues) are the common case of the data files.
    if (std::fabs(wert) < 1e15 && wert == std::trunc(wert)) {
        char puffer[24];
        const auto r = std::to_chars(puffer, puffer + sizeof puffer, static_cast<long long>(wert));
        return std::string(puffer, r.ptr);
    }
    // Fifteen significant digits where they read back to the same double; the few values that need more
    // (sums such as 0.1 + 0.2) get the shortest form that does, so that saving never changes a value.
    Dezimalform f = zerlege(wert, 15);
    std::string punktform = schreibeAllgemein(f, '.');
    if (zahl(punktform) != wert && !(wert == 0.0))
        f = zerlege(wert, 0);
    return schreibeAllgemein(f, trenner);
}

std::string formatMuster(double wert, int stellen, char trenner) {
    if (stellen < 0)
        stellen = 0;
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
