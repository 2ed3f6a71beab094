#include "core/report/rtf.h"

#include "core/common/cp1252.h"
#include "core/database/textdatei.h"

#include <cstdint>

namespace tarvelin {

namespace {

/// Length of the UTF-8 sequence that starts with byte b, 1 for a stray byte.
std::size_t sequenzlaenge(unsigned char b) {
    if ((b & 0xE0) == 0xC0)
        return 2;
    if ((b & 0xF0) == 0xE0)
        return 3;
    if ((b & 0xF8) == 0xF0)
        return 4;
    return 1;
}

char32_t codepunkt(std::string_view seq) {
    const auto b0 = static_cast<unsigned char>(seq[0]);
    char32_t c = seq.size() == 2 ? (b0 & 0x1F) : seq.size() == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t i = 1; i < seq.size(); ++i)
        c = (c << 6) | (static_cast<unsigned char>(seq[i]) & 0x3F);
    return c;
}

void haengeHexAn(std::string &s, unsigned char b) {
    static constexpr char ziffern[] = "0123456789abcdef";
    s += "\\'";
    s += ziffern[b >> 4];
    s += ziffern[b & 0x0F];
}

} // namespace

std::string rtfDokument(std::string_view text) {
    std::string s = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\fs20\r\n";
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const auto b = static_cast<unsigned char>(c);
        if (c == '\r' || c == '\n') {
            // CR LF, a lone CR and a lone LF each end one paragraph.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            s += "\\par\r\n";
            continue;
        }
        if (c == '\\' || c == '{' || c == '}') {
            s += '\\';
            s += c;
        } else if (c == '\t') {
            s += "\\tab ";
        } else if (b < 0x80) {
            s += c;
        } else {
            std::size_t laenge = sequenzlaenge(b);
            if (laenge == 1 || i + laenge > text.size()) {
                s += '?';
                ++i;
                continue;
            }
            const std::string_view seq = text.substr(i, laenge);
            const std::string byte = nachCp1252(seq);
            if (byte.size() == 1 && byte[0] != '?') {
                haengeHexAn(s, static_cast<unsigned char>(byte[0]));
            } else {
                // Outside the code page: the Unicode control word with "?" for readers that lack it; RTF
                // takes the number as a signed 16-bit value, and characters beyond it as a surrogate pair.
                char32_t cp = codepunkt(seq);
                const auto einheit = [&s](std::uint16_t u) {
                    s += "\\u" + std::to_string(static_cast<std::int16_t>(u)) + "?";
                };
                if (cp > 0xFFFF) {
                    cp -= 0x10000;
                    einheit(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
                    einheit(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
                } else {
                    einheit(static_cast<std::uint16_t>(cp));
                }
            }
            i += laenge;
            continue;
        }
        ++i;
    }
    s += "}\r\n";
    return s;
}

Dateiergebnis rtfSchreiben(const std::filesystem::path &pfad, std::string_view text) {
    // Replaced as a whole, so that a failed write leaves the previous document rather than a cut-off one.
    return textdatei::sicherSchreiben(pfad, rtfDokument(text));
}

} // namespace tarvelin
