#include "core/database/futtermitteldatei.h"

#include "core/common/cp1252.h"
#include "core/common/zahlen.h"
#include "core/database/module1.h"
#include "core/database/textdatei.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <string_view>
#include <vector>

namespace tarvelin {

namespace fs = std::filesystem;

namespace {

constexpr const char *Kopftitel =
    "Category\tCrop\tCommodity\tIFN Code\tCP (%)\tCL (%)\tDM(%)\tmax carp(%)\tmax trout (%)";
/// The nine titles, for messages about a field.
constexpr const char *Feldtitel[] = {"Category", "Crop",  "Commodity",   "IFN Code",     "CP (%)",
                                     "CL (%)",   "DM(%)", "max carp(%)", "max trout (%)"};

/// A feed database as read from its file, before it is taken into the program tables: a read that fails
/// half-way must leave the tables as they were.
struct Datenbank {
    struct Satz {
        std::string kategorie, crop, commodity, ifn;
        double cp = 0, cl = 0, trockenmasse = 0, maxKarpfen = 0, maxForelle = 0;
    };
    std::vector<std::string> namen;
    std::vector<Satz> saetze;
    std::vector<double> rueckstand;  ///< record by record, S values each
    std::vector<std::int16_t> arten; ///< the same layout
};

/// Removes from `t` everything up to and including its first TAB; false when it has none.
bool hinterTab(std::string_view &t) {
    const auto pos = t.find('\t');
    if (pos == std::string_view::npos)
        return false;
    t.remove_prefix(pos + 1);
    return true;
}

/// Record lines are the lines after the header; empty lines at the very end (a blank line an editor left
/// after the last record) are no records. An empty line between records is one, and is refused.
std::size_t letzteSatzzeile(const std::vector<std::string_view> &zeilen) {
    std::size_t n = zeilen.size();
    while (n > 1 && zeilen[n - 1].empty())
        --n;
    return n;
}

Dateifehler zuWenigFelder(const fs::path &datei, int zeile, std::string_view text, std::size_t erwartet) {
    if (text.empty())
        return Dateifehler{datei, zeile,
                           "the line is empty, but a record needs the " + std::to_string(erwartet) +
                               " fields that the header announces."};
    const auto felder = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\t')) + 1;
    return Dateifehler{datei, zeile,
                       "the record has " + std::to_string(felder) + " fields, but the header announces " +
                           std::to_string(erwartet) + "."};
}

/// Whether a text, as it stands in the file (one byte a character), is longer than the program takes.
bool zuLang(std::string_view dateitext) {
    return dateitext.size() > static_cast<std::size_t>(MaxTextlaenge);
}

/// Why a text longer than the program takes is refused: `was` names it, `text` is its content as in the file.
/// Without the closing period, which the reader and the writer each add in their own way.
std::string zuLangerTextGrund(const std::string &was, std::string_view text) {
    return was + ", \"" + zitat(vonCp1252(text)) + "\", has " + std::to_string(text.size()) +
           " characters; a text may have at most " + std::to_string(MaxTextlaenge);
}

Dateifehler zuLangerText(const fs::path &datei, int zeile, const std::string &was, std::string_view text) {
    return Dateifehler{datei, zeile, zuLangerTextGrund(was, text) + "."};
}

/// How a message names substance name j (from 1) in the header.
std::string namensfeld(std::size_t j) {
    return "the name of substance " + std::to_string(j) + " (field " + std::to_string(9 + 2 * j) + ")";
}

/// How a message names text field k (0 to 3) of a record.
std::string textfeld(std::size_t k) {
    return "the " + std::string(Feldtitel[k]) + " (field " + std::to_string(k + 1) + ")";
}

/// Reads the number `text` into `z`; false when its magnitude lies beyond the range of a double.
inline bool liesZahl(std::string_view text, double &z) {
    const auto wert = zahlImBereich(text);
    z = wert.value_or(0.0);
    return wert.has_value();
}

/// A number field whose magnitude rounds past the largest double: `was` names it.
[[gnu::cold]] Dateifehler zuGrosseZahl(const fs::path &datei, int zeile, const std::string &was,
                                       std::string_view text) {
    return Dateifehler{datei, zeile, was + ": " + ausserhalbDesZahlbereichs(vonCp1252(text))};
}

/// How a message names a field of substance `name`: "the value of substance \"Beta\" (field 13)".
[[gnu::cold]] std::string stoffFeld(const char *was, const std::string &name, std::size_t feld) {
    return std::string(was) + " of substance \"" + zitat(name) + "\" (field " + std::to_string(feld) + ")";
}

Dateiergebnis zerlegeDatenbank(const fs::path &datei, std::string_view inhalt, Datenbank &db) {
    const auto zeilen = textdatei::zeilen(inhalt);
    if (zeilen.empty())
        return Dateifehler{datei, 1, "the header line is missing (the file is empty)."};

    // The header: nine titles, then a "ResidueInputValue" field and a name per substance. The header has no
    // length limit, each name has one (the file's characters are single bytes).
    std::string_view t = zeilen[0];
    for (int k = 0; k < 9; ++k)
        hinterTab(t);
    auto nimmName = [&](std::string_view name) -> Dateiergebnis {
        if (zuLang(name))
            return zuLangerText(datei, 1, namensfeld(db.namen.size() + 1), name);
        db.namen.push_back(vonCp1252(textdatei::dateitext(name)));
        return std::nullopt;
    };
    while (hinterTab(t)) {
        const auto pos = t.find('\t');
        if (pos != std::string_view::npos) {
            if (auto fehler = nimmName(t.substr(0, pos)))
                return fehler;
            t.remove_prefix(pos + 1);
        }
        if (db.namen.size() > static_cast<std::size_t>(MaxSchadstoffe))
            break;
    }
    if (db.namen.size() <= static_cast<std::size_t>(MaxSchadstoffe))
        if (auto fehler = nimmName(t))
            return fehler;
    if (db.namen.size() > static_cast<std::size_t>(MaxSchadstoffe))
        return Dateifehler{datei, 1,
                           "the header names more than " + std::to_string(MaxSchadstoffe) +
                               " substances, more than the program can hold."};

    const std::size_t s = db.namen.size();
    const std::size_t felder = 9 + 2 * s;
    const std::size_t ende = letzteSatzzeile(zeilen);
    const std::size_t n = ende - 1;
    if (n > static_cast<std::size_t>(MaxFuttermittel))
        return Dateifehler{datei, MaxFuttermittel + 2,
                           "the file holds more than " + std::to_string(MaxFuttermittel) +
                               " feed records, more than the program can hold."};
    db.saetze.resize(n);
    db.rueckstand.resize(n * s);
    db.arten.resize(n * s);

    for (std::size_t i = 0; i < n; ++i) {
        const int zeilennummer = static_cast<int>(i) + 2;
        const std::string_view zeile = zeilen[i + 1];
        t = zeile;
        std::string_view feld;
        // A field followed by a TAB; false when the line ends before it.
        auto nimm = [&]() {
            const auto pos = t.find('\t');
            if (pos == std::string_view::npos)
                return false;
            feld = t.substr(0, pos);
            t.remove_prefix(pos + 1);
            return true;
        };
        auto &satz = db.saetze[i];
        std::string *texte[] = {&satz.kategorie, &satz.crop, &satz.commodity, &satz.ifn};
        for (std::size_t k = 0; k < 4; ++k) {
            if (!nimm())
                return zuWenigFelder(datei, zeilennummer, zeile, felder);
            const std::string roh = textdatei::dateitext(feld);
            const std::string_view text = textdatei::ohneBlanks(roh);
            if (zuLang(text))
                return zuLangerText(datei, zeilennummer, textfeld(k), text);
            *texte[k] = vonCp1252(text);
        }
        double *zahlen[] = {&satz.cp, &satz.cl, &satz.trockenmasse, &satz.maxKarpfen, &satz.maxForelle};
        for (std::size_t k = 0; k < 5; ++k) {
            if (!nimm())
                return zuWenigFelder(datei, zeilennummer, zeile, felder);
            if (!liesZahl(feld, *zahlen[k]))
                return zuGrosseZahl(datei, zeilennummer,
                                    "the " + std::string(Feldtitel[k + 4]) + " (field " + std::to_string(k + 5) + ")",
                                    feld);
        }
        for (std::size_t j = 0; j < s; ++j) {
            if (!nimm())
                return zuWenigFelder(datei, zeilennummer, zeile, felder);
            double gelesen = 0.0;
            if (!liesZahl(feld, gelesen))
                return zuGrosseZahl(datei, zeilennummer, stoffFeld("the kind of the value", db.namen[j], 10 + 2 * j),
                                    feld);
            const double art = std::nearbyint(gelesen);
            if (!(art >= -32768.0 && art <= 32767.0))
                return Dateifehler{datei, zeilennummer,
                                   stoffFeld("the kind of the value", db.namen[j], 10 + 2 * j) + " reads " +
                                       formatAllgemein(art, '.') + ", outside the range -32768 to 32767."};
            db.arten[i * s + j] = static_cast<std::int16_t>(art);
            if (j + 1 < s) {
                if (!nimm())
                    return zuWenigFelder(datei, zeilennummer, zeile, felder);
            } else {
                // The last residue is the rest of the line: a line written by the sort ends with a TAB. A
                // further field would otherwise be read into this residue (0.03, TAB, 7 gives 0.037), so a line
                // with more fields than the header announces is refused.
                const std::size_t tab = t.find('\t');
                if (tab != std::string_view::npos && t.find_first_not_of(" \t", tab) != std::string_view::npos)
                    return Dateifehler{datei, zeilennummer,
                                       "the record has " +
                                           std::to_string(std::count(zeile.begin(), zeile.end(), '\t') + 1) +
                                           " fields, but the header announces " + std::to_string(felder) + "."};
                feld = t.substr(0, tab);
            }
            if (!liesZahl(feld, db.rueckstand[i * s + j]))
                return zuGrosseZahl(datei, zeilennummer, stoffFeld("the value", db.namen[j], 11 + 2 * j), feld);
        }
    }
    return std::nullopt;
}

/// Takes a database that was read completely into the program tables.
void uebernimm(Module1 &m, const Datenbank &db) {
    const std::size_t s = db.namen.size();
    m.Schadstoffnamen = db.namen;
    for (std::size_t k = 0; k < db.saetze.size(); ++k) {
        const auto &satz = db.saetze[k];
        const std::size_t i = k + 1;
        m.Kategorie(i) = satz.kategorie;
        m.Crop(i) = satz.crop;
        m.Commodity(i) = satz.commodity;
        m.IFN(i) = satz.ifn;
        m.Werte(1, i) = satz.cl;
        m.Werte(2, i) = satz.cp;
        m.Trockenmasse(i) = satz.trockenmasse;
        m.Maximalgehalt(i, 0) = satz.maxKarpfen;
        m.Maximalgehalt(i, 1) = satz.maxForelle;
        // Grow the column once to its last row, then fill it: a table column holds its rows one after another.
        m.Werte(s + 2, i) = 0.0;
        m.ArtSchadstoffwert(s, i) = 0;
        std::copy_n(db.rueckstand.begin() + static_cast<std::ptrdiff_t>(k * s), s, &m.Werte(3, i));
        std::copy_n(db.arten.begin() + static_cast<std::ptrdiff_t>(k * s), s, &m.ArtSchadstoffwert(1, i));
    }
    m.AnzahlFuttermittel = static_cast<int>(db.saetze.size());
}

/// A TAB or a line feed in a text would split its field or its line; every other control character is
/// written as the blank that the reader makes of it.
bool hatTrennzeichen(const std::string &text) {
    return text.find_first_of("\t\n") != std::string::npos;
}

std::string dateitextVon(const std::string &text) {
    return nachCp1252(textdatei::dateitext(text));
}

/// The texts the writer would put into the file but the reader could not take back: a TAB or a line feed
/// splits a field or a line, and a text longer than `MaxTextlaenge` (a record's text as the reader trims it)
/// is refused. The error names the substance (its number and its name) or the record and the field.
Dateiergebnis pruefeTexte(const Module1 &m, const fs::path &datei) {
    auto abgelehnt = [&](int zeile, std::string grund) {
        return Dateifehler{datei, zeile, std::move(grund) + "; the file was left as it was.", true};
    };
    for (std::size_t j = 1; j <= m.Schadstoffnamen.size(); ++j) {
        const std::string &name = m.Schadstoffnamen[j - 1];
        if (hatTrennzeichen(name))
            return abgelehnt(1, namensfeld(j) + ", \"" + zitat(name) + "\", holds a TAB or a line break");
        if (const std::string text = dateitextVon(name); zuLang(text))
            return abgelehnt(1, zuLangerTextGrund(namensfeld(j), text));
    }
    for (int i = 1; i <= m.AnzahlFuttermittel; ++i) {
        const std::string texte[] = {m.Kategorie(i), m.Crop(i), m.Commodity(i), m.IFN(i)};
        for (std::size_t k = 0; k < 4; ++k) {
            auto was = [&] { return textfeld(k) + " of feed record " + std::to_string(i); };
            if (hatTrennzeichen(texte[k]))
                return abgelehnt(i + 1, was() + ", \"" + zitat(texte[k]) + "\", holds a TAB or a line break");
            const std::string text = dateitextVon(texte[k]);
            if (const auto gelesen = textdatei::ohneBlanks(text); zuLang(gelesen))
                return abgelehnt(i + 1, zuLangerTextGrund(was(), gelesen));
        }
    }
    return std::nullopt;
}

} // namespace

std::string artName(int code) {
    switch (code) {
    case 0:
        return "STMR";
    case 1:
        return "STMR-P";
    default:
        return "";
    }
}

Dateiergebnis lade_Futtermitteldatei(Module1 &m, const fs::path &datei) {
    std::string inhalt;
    if (auto fehler = textdatei::lesen(datei, inhalt))
        return fehler;
    Datenbank db;
    if (auto fehler = zerlegeDatenbank(datei, inhalt, db))
        return fehler;
    uebernimm(m, db);
    return std::nullopt;
}

Dateiergebnis schreibe_Futtermitteldatei(const Module1 &m, const fs::path &datei, char trenner) {
    // A file the reader could not take back would cost the user the database at the next start.
    if (m.Schadstoffnamen.empty())
        return Dateifehler{datei, 0, "there is no substance to write; the file was left as it was."};
    if (auto fehler = pruefeTexte(m, datei))
        return fehler;
    const std::size_t s = m.Schadstoffnamen.size();
    const int n = m.AnzahlFuttermittel;

    std::string inhalt;
    inhalt.reserve(static_cast<std::size_t>(n + 1) * (64 + 8 * s));
    inhalt += Kopftitel;
    for (const auto &name : m.Schadstoffnamen) {
        inhalt += "\tResidueInputValue\t";
        inhalt += dateitextVon(name);
    }
    inhalt += "\r\n";
    // The numbers of a record are converted straight into a line buffer of the longest possible line.
    std::vector<char> zeile(5 * (1 + AllgemeinLaenge) + s * (2 + 6 + AllgemeinLaenge) + 2);
    for (int i = 1; i <= n; ++i) {
        inhalt += dateitextVon(m.Kategorie(i));
        inhalt += '\t';
        inhalt += dateitextVon(m.Crop(i));
        inhalt += '\t';
        inhalt += dateitextVon(m.Commodity(i));
        inhalt += '\t';
        inhalt += dateitextVon(m.IFN(i));
        char *p = zeile.data();
        for (const double z :
             {m.Werte(2, i), m.Werte(1, i), m.Trockenmasse(i), m.Maximalgehalt(i, 0), m.Maximalgehalt(i, 1)}) {
            *p++ = '\t';
            p = formatAllgemeinNach(p, z, trenner);
        }
        for (std::size_t j = 1; j <= s; ++j) {
            // A kind code is a whole number, which the general format writes as plain digits.
            *p++ = '\t';
            const int art = m.ArtSchadstoffwert(j, i);
            if (art == 0 || art == 1)
                *p++ = static_cast<char>('0' + art);
            else
                p = std::to_chars(p, p + 6, art).ptr;
            *p++ = '\t';
            p = formatAllgemeinNach(p, m.Werte(j + 2, i), trenner);
        }
        *p++ = '\r';
        *p++ = '\n';
        inhalt.append(zeile.data(), static_cast<std::size_t>(p - zeile.data()));
    }
    return textdatei::sicherSchreiben(datei, inhalt);
}

Dateiergebnis sortiere_Futtermitteldatei(const Module1 &m, const fs::path &datei) {
    std::string inhalt;
    if (auto fehler = textdatei::lesen(datei, inhalt))
        return fehler;
    const auto zeilen = textdatei::zeilen(inhalt);
    if (zeilen.empty())
        return Dateifehler{datei, 1, "the header line is missing (the file is empty); it was not sorted."};
    const std::size_t ende = letzteSatzzeile(zeilen);
    const auto n = static_cast<std::size_t>(std::max(m.AnzahlFuttermittel, 0));
    if (ende - 1 != n)
        return Dateifehler{datei, 0,
                           "it holds " + std::to_string(ende - 1) + " feed records, the database in memory " +
                               std::to_string(n) + "; it was not sorted."};
    const std::size_t felder = 9 + 2 * m.Schadstoffnamen.size();
    // Each record as its first `felder` fields, trimmed and joined by TAB (the line with a TAB appended, split
    // into exactly that many fields). A line written by the writer has no blank at a field's edge, so its
    // fields stand in it as they are; only a line with such a blank is rebuilt.
    std::vector<std::string_view> kategorie(n), saetze(n);
    std::vector<std::string> umgebaut(n);
    for (std::size_t r = 0; r < n; ++r) {
        const std::string_view t = zeilen[r + 1];
        std::size_t tabs = 0;
        bool blankAmRand = !t.empty() && (t.front() == ' ' || t.back() == ' ');
        std::size_t ende = 0;
        std::size_t ersterTab = std::string_view::npos;
        for (; ende < t.size(); ++ende) {
            if (t[ende] != '\t')
                continue;
            if (tabs + 1 == felder)
                break;
            if (ersterTab == std::string_view::npos)
                ersterTab = ende;
            ++tabs;
            blankAmRand =
                blankAmRand || (ende > 0 && t[ende - 1] == ' ') || (ende + 1 < t.size() && t[ende + 1] == ' ');
        }
        if (tabs + 1 < felder) {
            auto fehler = zuWenigFelder(datei, static_cast<int>(r) + 2, t, felder);
            fehler.grund += " It was not sorted.";
            return fehler;
        }
        const std::string_view satz = t.substr(0, ende);
        blankAmRand = blankAmRand || (!satz.empty() && satz.back() == ' ');
        if (blankAmRand) {
            std::string &neu = umgebaut[r];
            std::string_view rest = satz;
            for (std::size_t f = 0; f < felder; ++f) {
                const auto pos = std::min(rest.find('\t'), rest.size());
                if (f > 0)
                    neu += '\t';
                neu += textdatei::ohneBlanks(rest.substr(0, pos));
                rest.remove_prefix(std::min(pos + 1, rest.size()));
            }
            saetze[r] = neu;
        } else {
            saetze[r] = satz;
        }
        kategorie[r] = textdatei::ohneBlanks(satz.substr(0, std::min(ersterTab, satz.size())));
    }
    // The exchange sort by category, by character codes: equal categories are never swapped with each other.
    std::vector<std::size_t> reihe(n);
    std::iota(reihe.begin(), reihe.end(), 0);
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (kategorie[reihe[i]] > kategorie[reihe[j]])
                std::swap(reihe[i], reihe[j]);

    std::string neu;
    neu.reserve(inhalt.size() + n * 2 + 16);
    neu += zeilen[0];
    neu += "\r\n";
    for (const std::size_t r : reihe) {
        neu += saetze[r];
        neu += "\t\r\n";
    }
    return textdatei::sicherSchreiben(datei, neu);
}

Dateiergebnis stelle_Originaldatenbank_her(Module1 &m) {
    const fs::path original = m.Datenpfad / Originaldateiname;
    const fs::path ziel = m.Datenpfad / Futtermitteldateiname;
    std::string inhalt;
    if (auto fehler = textdatei::lesen(original, inhalt))
        return fehler;
    Datenbank db;
    if (auto fehler = zerlegeDatenbank(original, inhalt, db))
        return fehler;
    if (auto fehler = textdatei::sicherSchreiben(ziel, inhalt))
        return fehler;
    m.Fischfutter1.leeren();
    m.Fischfutter2.leeren();
    uebernimm(m, db);
    return std::nullopt;
}

} // namespace tarvelin
