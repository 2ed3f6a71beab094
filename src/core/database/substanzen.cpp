/*
 * Keeps the substance tables in `Module1` in step while a substance is added, edited, copied or
 * deleted, and handles the text typed or pasted into residue cells. The length of
 * `Schadstoffnamen` is the substance count: substance t has its name at index t - 1, its residues
 * in column t + 2 of `Werte` and its kinds in column t of `ArtSchadstoffwert`. Selections arrive
 * as zero-based indices, so x means substance x + 1. Names and columns therefore have to change
 * together.
 */
#include "core/database/substanzen.h"

#include "core/common/fehler.h"
#include "core/common/tastenkonstanten.h"
#include "core/common/zahlen.h"
#include "core/database/module1.h"
#include "core/database/textdatei.h"

#include <algorithm>
#include <cstddef>

namespace tarvelin {

namespace {

int anzahlSubstanzen(const Module1 &m) {
    return static_cast<int>(m.Schadstoffnamen.size());
}

} // namespace

bool substanzPlatz(const Module1 &m) {
    return anzahlSubstanzen(m) < MaxSchadstoffe;
}

int uebernehme_Werte(Module1 &m, bool bearbeiten, int x, const std::vector<std::string> &werteTexte,
                     const std::string &name) {
    const int s = anzahlSubstanzen(m);
    int t = 0;
    if (bearbeiten) {
        if (x < 0 || x >= s)
            return 0;
        t = x + 1;
    } else {
        if (!substanzPlatz(m))
            return 0;
        t = s + 1;
    }
    // Checked before the first write, so a refused commit leaves the tables untouched. It covers
    // the same rows as the loop below, which is why the result of `zahlImBereich` can be
    // dereferenced there without a test.
    if (wertAusserhalbDesBereichs(werteTexte) > 0)
        return 0;
    // A selection index of -1 (no selection) still names buffer column 0, which the editor then works in.
    const int pufferSpalte = std::max(x, -1) + 1;
    const auto zeilen = std::min<std::size_t>(werteTexte.size(), MaxFuttermittel);
    for (std::size_t r = 1; r <= zeilen; ++r) {
        m.Werte(t + 2, r) = *zahlImBereich(werteTexte[r - 1]);
        // The kinds come from the selection's buffer column, not the target's: adding with x = 1
        // to five substances copies buffer column 2 into column 6.
        m.ArtSchadstoffwert(t, r) = m.ArtSchadstoffwertPuffer.wert(pufferSpalte, r);
    }
    // A name pasted with a line break or a TAB could not be written into the database file.
    if (bearbeiten)
        m.Schadstoffnamen[static_cast<std::size_t>(x)] = textdatei::einzeilig(name);
    else
        m.Schadstoffnamen.push_back(textdatei::einzeilig(name));
    m.DatenbankGeaendert = true;
    return t;
}

int wertAusserhalbDesBereichs(const std::vector<std::string> &werteTexte) {
    const auto zeilen = std::min<std::size_t>(werteTexte.size(), MaxFuttermittel);
    for (std::size_t r = 1; r <= zeilen; ++r)
        if (!zahlImBereich(werteTexte[r - 1]))
            return static_cast<int>(r);
    return 0;
}

std::string meldungWertAusserhalb(const Module1 &m, int zeile, const std::string &text) {
    // Clamped so that a negative row cannot turn into a huge index; the message still prints the
    // row as given.
    const auto i = static_cast<std::size_t>(std::max(zeile, 0));
    return "The residue value of record " + std::to_string(zeile) + " (" + zitat(m.Crop.wert(i)) + ", " +
           zitat(m.Commodity.wert(i)) + "): " + ausserhalbDesZahlbereichs(text);
}

int kopiere_Substanz(Module1 &m, int x) {
    const int s = anzahlSubstanzen(m);
    if (x < 0 || x >= s || !substanzPlatz(m))
        return 0;
    const std::string name = m.Schadstoffnamen[static_cast<std::size_t>(x)];
    m.Schadstoffnamen.push_back(name);
    for (int i = 1; i <= m.AnzahlFuttermittel; ++i) {
        m.Werte(s + 3, i) = m.Werte.wert(x + 3, i);
        m.ArtSchadstoffwert(s + 1, i) = m.ArtSchadstoffwert.wert(x + 1, i);
    }
    return s + 1;
}

int loesche_Substanz(Module1 &m, int x) {
    const int s = anzahlSubstanzen(m);
    if (s <= 1 || x < 0 || x >= s)
        return -1;
    m.DatenbankGeaendert = true;
    // Ascending order reads each column before it is overwritten. With s = 4 and x = 1, j = 3
    // moves `Werte` column 5 to 4 and kinds 3 to 2, then j = 4 moves 6 to 5 and 4 to 3.
    for (int j = x + 2; j <= s; ++j)
        for (int i = 1; i <= m.AnzahlFuttermittel; ++i) {
            m.Werte(j + 1, i) = m.Werte.wert(j + 2, i);
            m.ArtSchadstoffwert(j - 1, i) = m.ArtSchadstoffwert.wert(j, i);
        }
    m.Schadstoffnamen.erase(m.Schadstoffnamen.begin() + x);
    // The shortened list ends at index s - 2, so deleting the last of four (x = 3) selects index
    // 2.
    return std::min(x, s - 2);
}

// "1", CR LF, "2" gives one line "1" and the rest "2"; the pieces are copied, so the result does
// not depend on `text` staying alive.
Einfuegetext zerlegeEinfuegetext(std::string_view text) {
    Einfuegetext e;
    // A line ends at CR LF, at LF or at CR alone: a column copied on this desktop comes with LF. A line end at
    // the very start (an empty first line) ends the paste, as does a missing one.
    for (auto pos = text.find_first_of("\r\n"); pos != std::string_view::npos && pos > 0;
         pos = text.find_first_of("\r\n")) {
        e.zeilen.emplace_back(text.substr(0, pos));
        const bool crlf = text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
        text.remove_prefix(pos + (crlf ? 2 : 1));
    }
    e.rest = std::string(text);
    return e;
}

Zeichenwirkung pruefeZeichen(char32_t zeichen) {
    if ((zeichen >= U'0' && zeichen <= U'9') || zeichen == U'.' || zeichen == U'\b')
        return Zeichenwirkung::Durchlassen;
    if (zeichen == U',')
        return Zeichenwirkung::PunktAnhaengen;
    return Zeichenwirkung::Verwerfen;
}

std::string tippeInZelle(std::string text, int taste) {
    if (taste == Taste::Entf)
        return {};
    if (taste == Taste::Komma || taste == Taste::Punkt || taste == Taste::NumDezimal)
        return text + '.';
    if (taste == Taste::Backspace) {
        // Remove one whole character, not the last byte of a multi-byte one.
        std::size_t n = text.size();
        // UTF-8 continuation bytes have the form 10xxxxxx; the loop steps back over them to the
        // lead byte, which the resize then drops too. Empty text stays empty.
        while (n > 0 && (static_cast<unsigned char>(text[n - 1]) & 0xC0) == 0x80)
            --n;
        text.resize(n > 0 ? n - 1 : 0);
        return text;
    }
    if (taste >= Taste::Null && taste <= Taste::Null + 9)
        return text + static_cast<char>('0' + (taste - Taste::Null));
    if (taste >= Taste::NumNull && taste <= Taste::NumNull + 9)
        return text + static_cast<char>('0' + (taste - Taste::NumNull));
    return text;
}

} // namespace tarvelin
