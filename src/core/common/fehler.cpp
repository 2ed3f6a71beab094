/*
 * Builds user messages about failed files and out-of-range numbers; the number text is shortened
 * by `zitat`, while `grund` goes in at full length.
 */
#include "core/common/fehler.h"

#include "core/common/zahlen.h"

#include <limits>

namespace tarvelin {

std::string Dateifehler::text() const {
    std::string t = "The file " + datei.string();
    if (zeile > 0)
        t += ", line " + std::to_string(zeile);
    t += ": " + grund;
    return t;
}

std::string zitat(std::string_view text) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte that does not continue a UTF-8 sequence starts a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        // Tested before counting, so exactly 60 characters stay whole; at the 61st, `i` is its
        // first byte and the cut splits no sequence.
        if (zeichen == QuoteZeichen)
            return std::string(text.substr(0, i)) + "\xE2\x80\xA6";
        ++zeichen;
    }
    return std::string(text);
}

std::string ausserhalbDesZahlbereichs(std::string_view text) {
    return "\"" + zitat(text) + "\" lies beyond the range of numbers the program can hold (at most " +
           formatAllgemein(std::numeric_limits<double>::max(), '.') + " in magnitude).";
}

} // namespace tarvelin
