#pragma once

// The general number format as the program wrote it before it converted each number once: fifteen significant
// digits, read back through `zahl`, and the shortest round-trip form where fifteen digits do not read back.
// Kept here as the reference that the one-conversion writer must match byte for byte.
#include "core/common/zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace tarvelin::referenz {

/// Significant digits (no trailing zeros) and the decimal exponent of the first digit.
struct Ziffernform {
    bool negativ = false;
    std::string ziffern;
    int exponent = 0;
};

/// Rounded to `stellen` significant digits by printf, or the shortest round-trip digits when `stellen` is 0.
inline Ziffernform ziffernform(double wert, int stellen) {
    Ziffernform f;
    f.negativ = std::signbit(wert);
    char text[64];
    int laenge = 0;
    if (stellen > 0)
        laenge = std::snprintf(text, sizeof text, "%.*e", stellen - 1, std::fabs(wert));
    else
        laenge = static_cast<int>(
            std::to_chars(text, text + sizeof text, std::fabs(wert), std::chars_format::scientific).ptr - text);
    text[laenge] = '\0'; // to_chars does not end the text
    int i = 0;
    for (; text[i] != 'e'; ++i)
        if (text[i] != '.')
            f.ziffern += text[i];
    f.exponent = std::atoi(text + i + 1);
    while (f.ziffern.size() > 1 && f.ziffern.back() == '0')
        f.ziffern.pop_back();
    return f;
}

inline std::string auslegen(const Ziffernform &f, char trenner) {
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

inline std::string formatAllgemein(double wert, char trenner) {
    if (std::isnan(wert))
        return "0";
    if (std::isinf(wert))
        wert = std::copysign(std::numeric_limits<double>::max(), wert);
    if (std::fabs(wert) < 1e15 && wert == std::trunc(wert))
        return std::to_string(static_cast<long long>(wert));
    Ziffernform f = ziffernform(wert, 15);
    if (zahlImBereich(auslegen(f, '.')) != wert)
        f = ziffernform(wert, 0);
    return auslegen(f, trenner);
}

/// The patterns "0.000" and the like by their definition: the value's fifteen-digit decimal form (printf),
/// rounded half away from zero to `stellen` decimals in decimal arithmetic, no minus sign on a zero result.
inline std::string formatMuster(double wert, int stellen, char trenner) {
    if (std::isnan(wert))
        wert = 0.0;
    if (std::isinf(wert))
        wert = std::copysign(std::numeric_limits<double>::max(), wert);
    const Ziffernform f = ziffernform(wert, 15);
    // Digits with the decimal weights 10^(ganz - 1) down to 10^-stellen, and the one after them.
    const int ganz = std::max(f.exponent + 1, 1);
    std::string raster(static_cast<std::size_t>(ganz + stellen + 1), '0');
    for (std::size_t i = 0; i < f.ziffern.size(); ++i) {
        const int position = ganz - 1 - (f.exponent - static_cast<int>(i));
        if (f.ziffern != "0" && position >= 0 && position < static_cast<int>(raster.size()))
            raster[static_cast<std::size_t>(position)] = f.ziffern[i];
    }
    const bool auf = raster.back() >= '5';
    raster.pop_back();
    if (auf) {
        std::size_t i = raster.size();
        while (i > 0 && raster[i - 1] == '9')
            raster[--i] = '0';
        if (i == 0)
            raster.insert(raster.begin(), '1');
        else
            ++raster[i - 1];
    }
    std::string vorne = raster.substr(0, raster.size() - static_cast<std::size_t>(stellen));
    vorne.erase(0, std::min(vorne.find_first_not_of('0'), vorne.size() - 1));
    const bool null = raster.find_first_not_of('0') == std::string::npos;
    std::string s = f.negativ && !null ? "-" : "";
    s += vorne;
    if (stellen > 0)
        s += trenner + raster.substr(raster.size() - static_cast<std::size_t>(stellen));
    return s;
}

} // namespace tarvelin::referenz
