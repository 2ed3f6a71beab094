#include "core/database/referenzdateien.h"

#include "core/common/cp1252.h"
#include "core/common/zahlen.h"
#include "core/database/module1.h"
#include "core/database/textdatei.h"

#include <algorithm>
#include <string_view>

namespace tarvelin {

namespace fs = std::filesystem;

namespace {

/// How much of a line of the species file is read after each TAB.
constexpr std::size_t ZeichenNachTab = 1000;

/// Removes from `t` everything up to and including its first TAB and keeps at most `ZeichenNachTab` characters
/// of the rest (nothing happens when it has no TAB). So no name or value is longer than that, whatever the
/// line holds.
void hinterTab(std::string_view &t) {
    const auto pos = t.find('\t');
    if (pos != std::string_view::npos)
        t = t.substr(pos + 1, ZeichenNachTab);
}

/// True when `text` is one whole number of the free format: sign, digits with at most one point, and an
/// exponent (E or D, sign, digits).
bool istZahl(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool ziffern = false;
    bool punkt = false;
    for (; i < n; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ziffern = true;
        else if (text[i] == '.' && !punkt)
            punkt = true;
        else
            break;
    }
    if (!ziffern)
        return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t anfang = i;
        while (i < n && text[i] >= '0' && text[i] <= '9')
            ++i;
        if (i == anfang)
            return false;
    }
    return i == n;
}

/// Of numbers read line by line (the line of each), odd in count: the first number of the line from which the
/// count stays odd to the end, where protein and lipid stop pairing up.
std::size_t ersteUngepaarte(const std::vector<int> &zeilenVon) {
    std::size_t anfang = 0;
    for (std::size_t k = 0; k < zeilenVon.size();) {
        std::size_t e = k;
        while (e < zeilenVon.size() && zeilenVon[e] == zeilenVon[k])
            ++e;
        if (k % 2 == 0 && e % 2 == 1)
            anfang = k;
        k = e;
    }
    return anfang;
}

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

/// For a line with a decimal comma (a digit, ",", a digit): that "," separates numbers in this file.
std::string kommaHinweis(std::string_view zeile) {
    for (std::size_t k = 1; k + 1 < zeile.size(); ++k) {
        if (zeile[k] != ',' || !istZiffer(zeile[k - 1]) || !istZiffer(zeile[k + 1]))
            continue;
        std::size_t a = k;
        while (a > 0 && (istZiffer(zeile[a - 1]) || zeile[a - 1] == '.'))
            --a;
        std::size_t e = k + 1;
        while (e < zeile.size() && (istZiffer(zeile[e]) || zeile[e] == '.'))
            ++e;
        const std::string vorne(zeile.substr(a, k - a));
        const std::string hinten(zeile.substr(k + 1, e - k - 1));
        return " \",\" separates numbers in this file, so \"" + zitat(vorne + "," + hinten) +
               "\" reads as the two numbers " + zitat(vorne) + " and " + zitat(hinten) + "; a decimal needs a point (" +
               zitat(vorne + "." + hinten) + ").";
    }
    return {};
}

} // namespace

Dateiergebnis lade_Fischarten(Module1 &m, const fs::path &datei) {
    std::string inhalt;
    if (auto fehler = textdatei::lesen(datei, inhalt))
        return fehler;
    const auto zeilen = textdatei::zeilen(inhalt);
    static const char *const fehlend[] = {"the species names are missing.", "the lipid targets are missing.",
                                          "the protein targets are missing."};
    if (zeilen.size() < 3)
        return Dateifehler{datei, static_cast<int>(zeilen.size()) + 1, fehlend[zeilen.size()]};

    // Line 1: a label, then one name per species; the last field is not trimmed.
    std::vector<std::string> namen;
    std::string_view t = zeilen[0];
    while (!t.empty()) {
        hinterTab(t);
        const auto pos = t.find('\t');
        if (pos != std::string_view::npos) {
            namen.push_back(vonCp1252(textdatei::ohneBlanks(textdatei::dateitext(t.substr(0, pos)))));
        } else {
            namen.push_back(vonCp1252(textdatei::dateitext(t)));
            t = {};
        }
    }
    // The program knows carp as species 0 and trout as species 1, and nothing else.
    if (namen.size() != 2)
        return Dateifehler{datei, 1,
                           "it names " + std::to_string(namen.size()) +
                               " species; it must name exactly two, carp first and trout second."};

    // Lines 2 and 3: the lipid and the protein target of each species.
    double ziel[3][2] = {};
    for (int r = 1; r <= 2; ++r) {
        t = zeilen[static_cast<std::size_t>(r)];
        for (std::size_t sp = 0; sp < namen.size(); ++sp) {
            hinterTab(t);
            const auto pos = t.find('\t');
            const std::string_view text = pos != std::string_view::npos ? textdatei::ohneBlanks(t.substr(0, pos)) : t;
            const auto wert = zahlImBereich(text);
            if (!wert)
                return Dateifehler{datei, r + 1,
                                   std::string(r == 1 ? "the lipid target" : "the protein target") + " of \"" +
                                       zitat(namen[sp]) + "\": " + ausserhalbDesZahlbereichs(vonCp1252(text))};
            ziel[r][sp] = *wert;
        }
    }

    for (std::size_t sp = 0; sp < namen.size(); ++sp) {
        m.Fischartname(sp + 1) = namen[sp];
        m.Fischartziel(1, sp) = ziel[1][sp];
        m.Fischartziel(2, sp) = ziel[2][sp];
    }
    return std::nullopt;
}

Dateiergebnis lade_Fischmehlsorten(Module1 &m, const fs::path &datei) {
    std::string inhalt;
    if (auto fehler = textdatei::lesen(datei, inhalt))
        return fehler;
    const auto zeilen = textdatei::zeilen(inhalt);
    if (zeilen.empty())
        return Dateifehler{datei, 1, "the header line is missing (the file is empty)."};

    // After the header, the numbers in free format: separated by commas, blanks or line ends, "." as the
    // decimal point whatever the system's setting.
    std::vector<double> zahlen;
    std::vector<int> zeilenVon;
    for (std::size_t z = 1; z < zeilen.size(); ++z) {
        const int zeile = static_cast<int>(z) + 1;
        const std::string_view text = zeilen[z];
        std::size_t i = text.find_first_not_of(", \t");
        while (i != std::string_view::npos) {
            const auto wort = text.substr(i, text.find_first_of(", \t", i) - i);
            // Protein and lipid take turns, type by type.
            auto feld = [&] {
                return std::string(zahlen.size() % 2 == 0 ? "the protein value" : "the lipid value") +
                       " of fish-meal type " + std::to_string(zahlen.size() / 2 + 1);
            };
            if (!istZahl(wort))
                return Dateifehler{datei, zeile, feld() + ": \"" + zitat(vonCp1252(wort)) + "\" is not a number."};
            if (zahlen.size() >= 2 * static_cast<std::size_t>(MaxFischmehlsorten))
                return Dateifehler{datei, zeile,
                                   "it holds more than " + std::to_string(MaxFischmehlsorten) +
                                       " fish-meal types, more than the program can hold."};
            const auto wert = zahlImBereich(wort);
            if (!wert)
                return Dateifehler{datei, zeile, feld() + ": " + ausserhalbDesZahlbereichs(vonCp1252(wort))};
            zahlen.push_back(*wert);
            zeilenVon.push_back(zeile);
            i = text.find_first_not_of(", \t", i + wort.size());
        }
    }
    if (zahlen.size() % 2 != 0) {
        const std::size_t k = ersteUngepaarte(zeilenVon);
        const int z = zeilenVon[k];
        const auto anzahl = static_cast<std::size_t>(std::count(zeilenVon.begin(), zeilenVon.end(), z));
        return Dateifehler{datei, z,
                           "the last fish-meal type has no lipid value: from this line on, which holds " +
                               std::to_string(anzahl) + (anzahl == 1 ? " number" : " numbers") +
                               ", protein and lipid values no longer pair up." +
                               kommaHinweis(zeilen[static_cast<std::size_t>(z - 1)])};
    }
    const std::size_t sorten = zahlen.size() / 2;
    if (sorten < 3) {
        // The line after the file's last line end, where a further type would stand.
        const bool zeilenende = inhalt.back() == '\n' || inhalt.back() == '\r';
        const int zeile = std::max(2, static_cast<int>(zeilen.size()) + (zeilenende ? 1 : 0));
        return Dateifehler{datei, zeile,
                           "it holds " + std::to_string(sorten) + " fish-meal types; it must hold at least 3."};
    }

    for (std::size_t t = 0; t < sorten; ++t) {
        m.Fischmehlwerte(t, 2) = zahlen[2 * t];
        m.Fischmehlwerte(t, 1) = zahlen[2 * t + 1];
    }
    m.AnzahlFischmehlsorten = static_cast<int>(sorten);
    return std::nullopt;
}

std::vector<std::string> fischmehlEintraege(const Module1 &m, char trenner) {
    std::vector<std::string> eintraege;
    for (int t = 0; t < m.AnzahlFischmehlsorten; ++t)
        eintraege.push_back(formatAllgemein(m.Fischmehlwerte(static_cast<std::size_t>(t), 2), trenner) +
                            " % protein, " +
                            formatAllgemein(m.Fischmehlwerte(static_cast<std::size_t>(t), 1), trenner) + "% lipid");
    return eintraege;
}

} // namespace tarvelin
