#include "core/common/cp1252.h"

#include <cstdint>

namespace tarvelin {

namespace {

/// Code points of the bytes 0x80..0x9F. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
/// 0x90, 0x9D) map to the control characters of the same number, so that every byte survives a round trip.
constexpr char32_t obereSteuerzeichen[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void haengeUtf8An(std::string &s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// The byte of a code point, or -1 when the code page has none.
int byteVon(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (obereSteuerzeichen[i] == c)
            return 0x80 + i;
    return -1;
}

bool nurAscii(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

std::string vonCp1252(std::string_view bytes) {
    if (nurAscii(bytes))
        return std::string(bytes);
    std::string s;
    s.reserve(bytes.size() + bytes.size() / 2);
    for (const char roh : bytes) {
        const auto b = static_cast<unsigned char>(roh);
        if (b < 0x80)
            s += roh;
        else if (b < 0xA0)
            haengeUtf8An(s, obereSteuerzeichen[b - 0x80]);
        else
            haengeUtf8An(s, b);
    }
    return s;
}

std::string nachCp1252(std::string_view utf8) {
    if (nurAscii(utf8))
        return std::string(utf8);
    std::string s;
    s.reserve(utf8.size());
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            s += utf8[i++];
            continue;
        }
        // Decode one UTF-8 sequence; a malformed one costs one byte and gives "?".
        int laenge = 0;
        char32_t c = 0;
        if ((b & 0xE0) == 0xC0) {
            laenge = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            laenge = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            laenge = 4;
            c = b & 0x07;
        }
        bool gueltig = laenge > 0 && i + static_cast<std::size_t>(laenge) <= n;
        for (int k = 1; gueltig && k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0) != 0x80)
                gueltig = false;
            else
                c = (c << 6) | (f & 0x3F);
        }
        if (!gueltig) {
            s += '?';
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(laenge);
        const int byte = byteVon(c);
        s += byte < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(byte));
    }
    return s;
}

} // namespace tarvelin
