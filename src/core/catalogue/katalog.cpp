#include "core/catalogue/katalog.h"

#include "core/common/fehler.h"
#include "core/common/tastenkonstanten.h"
#include "core/common/zahlen.h"
#include "core/database/module1.h"
#include "core/database/textdatei.h"

#include <algorithm>

namespace tarvelin {

double Minimalwert(double a, double b) {
    return a > b ? b : a;
}

namespace {

std::vector<std::string> kopfzeile() {
    return {Katalogkoepfe.begin(), Katalogkoepfe.end()};
}

std::string ohneBlankAmEnde(const std::string &s) {
    const auto ende = s.find_last_not_of(' ');
    return ende == std::string::npos ? std::string() : s.substr(0, ende + 1);
}

/// Whether a character may be appended to the text of a cell of column `spalte`: a text column (0 to 3)
/// holds at most `MaxTextlaenge` characters.
bool platzFuerZeichen(const std::string &text, int spalte) {
    if (spalte > Katalogspalte::IFN)
        return true;
    std::size_t zeichen = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++zeichen;
    return zeichen < static_cast<std::size_t>(MaxTextlaenge);
}

/// Every character that typing on the grid adds goes through here, so that none passes the limit.
Tastenwirkung anhaengen(std::string &text, int spalte, char zeichen) {
    if (!platzFuerZeichen(text, spalte))
        return Tastenwirkung::keine;
    text += zeichen;
    return Tastenwirkung::geaendert;
}

} // namespace

std::string Katalog::zahltext(double wert, char trenner) {
    return formatAllgemein(wert, trenner) + " ";
}

std::optional<double> Katalog::zellwert(const std::string &text) {
    return zahlImBereich(text);
}

Katalog::Katalog(const Module1 &m, char trenner) {
    const int n = std::clamp(m.AnzahlFuttermittel, 0, MaxDatenzeilen);
    m_zellen.reserve(static_cast<std::size_t>(n) + 1);
    m_zellen.push_back(kopfzeile());
    m_herkunft.assign(1, 0);
    for (int i = 1; i <= n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        m_zellen.push_back({m.Kategorie.wert(u), m.Crop.wert(u), m.Commodity.wert(u), m.IFN.wert(u) + " ",
                            zahltext(m.Werte.wert(2, u), trenner), zahltext(m.Werte.wert(1, u), trenner),
                            zahltext(m.Trockenmasse.wert(u), trenner), zahltext(m.Maximalgehalt.wert(u, 0), trenner),
                            zahltext(m.Maximalgehalt.wert(u, 1), trenner)});
        m_herkunft.push_back(i);
    }
}

const std::string &Katalog::text(int r, int c) const {
    return m_zellen.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c));
}

void Katalog::setzeText(int r, int c, std::string text) {
    m_zellen.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c)) = std::move(text);
}

bool Katalog::neuerDatensatz() {
    if (datenzeilen() >= MaxDatenzeilen)
        return false;
    m_zellen.emplace_back(KatalogNeuerDatensatz.begin(), KatalogNeuerDatensatz.end());
    m_herkunft.push_back(0);
    return true;
}

bool Katalog::loeschen(int r) {
    if (r < 1 || r > datenzeilen())
        return false;
    m_zellen.erase(m_zellen.begin() + r);
    m_herkunft.erase(m_herkunft.begin() + r);
    return true;
}

std::optional<Katalogzelle> Katalog::zahlAusserhalbDesBereichs() const {
    for (int i = 1; i <= datenzeilen(); ++i)
        for (int c = Katalogspalte::CP; c <= Katalogspalte::Forelle; ++c)
            if (!zellwert(text(i, c)))
                return Katalogzelle{i, c};
    return std::nullopt;
}

std::string Katalog::meldungAusserhalb(Katalogzelle z) const {
    return "The value in column \"" + std::string(Katalogkoepfe.at(static_cast<std::size_t>(z.spalte))) +
           "\" of record " + std::to_string(z.zeile) + " (" + zitat(text(z.zeile, Katalogspalte::Crop)) + ", " +
           zitat(text(z.zeile, Katalogspalte::Commodity)) + "): " + ausserhalbDesZahlbereichs(text(z.zeile, z.spalte));
}

std::optional<std::vector<Katalogzelle>> Katalog::uebernehmen(Module1 &m) {
    // A number no table can take refuses the whole commit, before anything is stored.
    if (zahlAusserhalbDesBereichs())
        return std::nullopt;
    std::vector<Katalogzelle> fehler;
    auto pruefe = [&fehler](bool falsch, int i, int c) {
        if (falsch)
            fehler.push_back({i, c});
    };
    const int zeilenzahl = datenzeilen();
    for (int i = 1; i <= zeilenzahl; ++i) {
        const auto u = static_cast<std::size_t>(i);
        auto &z = m_zellen[u];
        // A text pasted with a line break or a TAB could not be written into the database file; the grid shows
        // the text as stored.
        for (int c = Katalogspalte::Kategorie; c <= Katalogspalte::IFN; ++c)
            z[static_cast<std::size_t>(c)] = textdatei::einzeilig(z[static_cast<std::size_t>(c)]);
        m.Kategorie(u) = z[Katalogspalte::Kategorie];
        m.Crop(u) = z[Katalogspalte::Crop];
        m.Commodity(u) = z[Katalogspalte::Commodity];
        m.IFN(u) = ohneBlankAmEnde(z[Katalogspalte::IFN]);
        const double cp = *zellwert(z[Katalogspalte::CP]);
        const double cl = *zellwert(z[Katalogspalte::CL]);
        m.Werte(2, u) = cp;
        m.Werte(1, u) = cl;
        if (cp + cl > 100) {
            fehler.push_back({i, Katalogspalte::CP});
            fehler.push_back({i, Katalogspalte::CL});
        }
        const double dm = *zellwert(z[Katalogspalte::DM]);
        m.Trockenmasse(u) = dm;
        pruefe(dm > 100, i, Katalogspalte::DM);
        const double karpfen = *zellwert(z[Katalogspalte::Karpfen]);
        m.Maximalgehalt(u, 0) = karpfen;
        pruefe(karpfen > 100, i, Katalogspalte::Karpfen);
        const double forelle = *zellwert(z[Katalogspalte::Forelle]);
        m.Maximalgehalt(u, 1) = forelle;
        pruefe(forelle > 100, i, Katalogspalte::Forelle);
    }

    // The residue values and value kinds follow their records to the records' new indices. Rows that were
    // deleted only drop out, and rows added since are appended, so a record's old index is never below its new
    // one and walking upwards never reads a slot that was already overwritten.
    const auto substanzen = std::min<std::size_t>(m.Schadstoffnamen.size(), MaxSchadstoffe);
    for (int i = 1; i <= zeilenzahl; ++i) {
        const int alt = m_herkunft[static_cast<std::size_t>(i)];
        if (alt == i)
            continue;
        const auto u = static_cast<std::size_t>(i);
        const auto a = static_cast<std::size_t>(alt);
        for (std::size_t j = 1; j <= substanzen; ++j) {
            // A record added in the editor starts with no residue of any substance, as an "STMR" value.
            m.Werte(j + 2, u) = alt > 0 ? m.Werte.wert(j + 2, a) : 0.0;
            m.ArtSchadstoffwert(j, u) = alt > 0 ? m.ArtSchadstoffwert.wert(j, a) : std::int16_t{0};
        }
    }
    m.AnzahlFuttermittel = zeilenzahl;
    for (int i = 1; i <= zeilenzahl; ++i)
        m_herkunft[static_cast<std::size_t>(i)] = i;
    return fehler;
}

Tastenwirkung tasteAufZelle(std::string &text, int spalte, int tastencode) {
    if (tastencode == Taste::Entf) {
        const bool war = !text.empty();
        text.clear();
        return war ? Tastenwirkung::geaendert : Tastenwirkung::keine;
    }
    if (spalte < Katalogspalte::IFN || spalte > Katalogspalte::Forelle)
        return Tastenwirkung::keine;
    switch (tastencode) {
    case Taste::Enter:
        return Tastenwirkung::keine;
    case Taste::Komma:
    case Taste::Punkt:
    case Taste::NumDezimal:
        return anhaengen(text, spalte, '.');
    case Taste::Backspace:
        return letztesZeichenEntfernen(text) ? Tastenwirkung::geaendert : Tastenwirkung::keine;
    case Taste::Esc:
        return Tastenwirkung::abbrechen;
    default:
        break;
    }
    if (tastencode >= Taste::Null && tastencode <= Taste::Null + 9)
        return anhaengen(text, spalte, static_cast<char>(tastencode));
    if (tastencode >= Taste::NumNull && tastencode <= Taste::NumNull + 9)
        return anhaengen(text, spalte, static_cast<char>('0' + (tastencode - Taste::NumNull)));
    return Tastenwirkung::keine;
}

bool zeichenAufZelle(std::string &text, int spalte, char32_t zeichen) {
    if (spalte < Katalogspalte::Kategorie || spalte > Katalogspalte::Commodity)
        return false;
    if (zeichen >= 32 && zeichen <= 122)
        return anhaengen(text, spalte, static_cast<char>(zeichen)) == Tastenwirkung::geaendert;
    if (zeichen == 8)
        return letztesZeichenEntfernen(text);
    return false;
}

Eingabefilter eingabefilter(int spalte, char32_t zeichen) {
    if (spalte < Katalogspalte::CP)
        return Eingabefilter::durchlassen;
    if ((zeichen >= U'0' && zeichen <= U'9') || zeichen == 8 || zeichen == U'.')
        return Eingabefilter::durchlassen;
    if (zeichen == U',')
        return Eingabefilter::punktAnhaengen;
    return Eingabefilter::verwerfen;
}

bool letztesZeichenEntfernen(std::string &text) {
    if (text.empty())
        return false;
    std::size_t n = text.size() - 1;
    // Step back over UTF-8 continuation bytes so that an accented letter goes as a whole.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    text.erase(n);
    return true;
}

} // namespace tarvelin
