// Seeded mutations of the shipped data files against every reader: no crash, no hang, no exception; a reader
// either succeeds or names the file in its error and leaves the tables as they were; every feed database that
// was read can be written, and reads back unchanged. A failure prints the seed, the case number and the mutated file;
// TARVELIN_SEED=<n> replays a run.

#include "core/common/zahlen.h"
#include "core/database/futtermitteldatei.h"
#include "core/database/module1.h"
#include "core/database/referenzdateien.h"
#include "core/report/berichtsdateien.h"

#include <QtTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace tarvelin;
namespace fs = std::filesystem;

namespace {

std::string inhaltVon(const fs::path &datei) {
    std::ifstream f(datei, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void schreibeDatei(const fs::path &datei, const std::string &inhalt) {
    std::ofstream f(datei, std::ios::binary | std::ios::trunc);
    f << inhalt;
}

/// The bytes of a mutated file, printable: control characters and bytes above 0x7E as \xNN, TAB as \t.
std::string sichtbar(const std::string &bytes) {
    std::string s;
    static const char *hex = "0123456789ABCDEF";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\t')
            s += "\\t";
        else if (c == '\n')
            s += "\\n\n";
        else if (b < 0x20 || b > 0x7E || c == '\\') {
            s += "\\x";
            s += hex[b >> 4];
            s += hex[b & 15];
        } else
            s += c;
    }
    return s;
}

bool istUtf8(const std::string &t) {
    std::size_t i = 0;
    while (i < t.size()) {
        const auto b = static_cast<unsigned char>(t[i]);
        std::size_t n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 9;
        if (n == 9 || i + n >= t.size())
            return false;
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(t[i + k]) >> 6) != 2)
                return false;
        i += n + 1;
    }
    return true;
}

/// The characters of a UTF-8 text.
std::size_t zeichenzahl(const std::string &t) {
    std::size_t n = 0;
    for (const char c : t)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

/// Number texts that readers must survive, placed into fields by the mutator.
const char *const Zahlentexte[] = {"1e400",
                                   "-1e400",
                                   "1e-400",
                                   "nan",
                                   "NaN",
                                   "inf",
                                   "-inf",
                                   "1E+308",
                                   "-1.8e308",
                                   "99999999999999999999999999999999999999",
                                   "-32769",
                                   "32768",
                                   "-32768.4",
                                   "1e",
                                   "1e+",
                                   "--5",
                                   "+-5",
                                   ".",
                                   "-",
                                   "1.2.3",
                                   "0x1F",
                                   "1,5",
                                   "1d5",
                                   "-0",
                                   "4294967296",
                                   "1e-320",
                                   "1e9223372036854775807",
                                   "-1E+9223372036854775807",
                                   "0.001e-9223372036854775807",
                                   "1e-9223372036854775808",
                                   "5D99999999999999999999"};

/// One seeded mutation of a file's bytes; a few rounds of the listed kinds.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : zufall(seed) {}

    std::string mutiere(std::string t) {
        const int wahl = wuerfel(0, 39);
        if (wahl == 0)
            return {};
        if (wahl == 1) // only the header
            return t.substr(0, t.find('\n') == std::string::npos ? t.size() : t.find('\n') + 1);
        if (wahl == 2) // only the header, without its line end
            return t.substr(0, t.find('\r'));
        const int runden = wuerfel(1, 4);
        for (int r = 0; r < runden; ++r)
            einmal(t);
        return t;
    }

    int wuerfel(int a, int b) { return std::uniform_int_distribution<int>(a, b)(zufall); }

private:
    std::mt19937 zufall;

    std::size_t stelle(const std::string &t) {
        return t.empty() ? 0 : static_cast<std::size_t>(wuerfel(0, static_cast<int>(t.size()) - 1));
    }
    /// The position of a random occurrence of `c`, or npos.
    std::size_t irgendein(const std::string &t, char c) {
        std::vector<std::size_t> orte;
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i] == c)
                orte.push_back(i);
        if (orte.empty())
            return std::string::npos;
        return orte[static_cast<std::size_t>(wuerfel(0, static_cast<int>(orte.size()) - 1))];
    }
    char zufallsbyte() { return static_cast<char>(wuerfel(0, 255)); }

    void einmal(std::string &t) {
        const std::size_t p = stelle(t);
        switch (wuerfel(0, 15)) {
        case 0: // flip a bit
            if (!t.empty())
                t[p] = static_cast<char>(t[p] ^ (1 << wuerfel(0, 7)));
            break;
        case 1: // insert a byte
            t.insert(t.begin() + static_cast<std::ptrdiff_t>(std::min(p, t.size())), zufallsbyte());
            break;
        case 2: // delete bytes
            if (!t.empty())
                t.erase(p, static_cast<std::size_t>(wuerfel(1, 8)));
            break;
        case 3: { // drop a TAB
            const auto q = irgendein(t, '\t');
            if (q != std::string::npos)
                t.erase(q, 1);
            break;
        }
        case 4: { // duplicate a TAB
            const auto q = irgendein(t, '\t');
            if (q != std::string::npos)
                t.insert(q, 1, '\t');
            break;
        }
        case 5: { // truncate a line
            const auto q = irgendein(t, '\n');
            if (q != std::string::npos) {
                const auto anfang = t.rfind('\n', q == 0 ? 0 : q - 1);
                const auto a = anfang == std::string::npos || q == 0 ? 0 : anfang + 1;
                const auto schnitt = a + (q > a ? static_cast<std::size_t>(wuerfel(0, static_cast<int>(q - a))) : 0);
                t.erase(schnitt, q - schnitt);
            }
            break;
        }
        case 6: // CR without LF
            t.insert(std::min(p, t.size()), 1, '\r');
            break;
        case 7: // NUL bytes
            t.insert(std::min(p, t.size()), static_cast<std::size_t>(wuerfel(1, 3)), '\0');
            break;
        case 8: // bytes 0x80-0xFF
            for (int k = wuerfel(1, 6); k > 0; --k)
                t.insert(t.begin() + static_cast<std::ptrdiff_t>(stelle(t)), static_cast<char>(wuerfel(0x80, 0xFF)));
            break;
        case 9: // a very long field
            t.insert(std::min(p, t.size()), static_cast<std::size_t>(wuerfel(1000, 70000)), "x9 .,-E"[wuerfel(0, 6)]);
            break;
        case 10:
        case 11: { // a number text in place of a field
            const auto q = irgendein(t, '\t');
            if (q != std::string::npos) {
                auto e = t.find_first_of("\t\r\n", q + 1);
                if (e == std::string::npos)
                    e = t.size();
                t.replace(q + 1, e - q - 1, Zahlentexte[wuerfel(0, std::size(Zahlentexte) - 1)]);
            }
            break;
        }
        case 12: { // duplicate or drop a line
            const auto q = irgendein(t, '\n');
            if (q != std::string::npos) {
                const auto e = t.find('\n', q + 1);
                const auto zeile = t.substr(q + 1, e == std::string::npos ? std::string::npos : e - q);
                if (wuerfel(0, 1))
                    t.insert(q + 1, zeile);
                else
                    t.erase(q + 1, zeile.size());
            }
            break;
        }
        case 13: { // a line ended by CR CR LF
            const auto q = irgendein(t, '\n');
            if (q != std::string::npos)
                t.insert(q, 1, '\r');
            break;
        }
        case 14: { // a CR or another control character inside a field
            const auto q = irgendein(t, '\t');
            if (q != std::string::npos)
                t.insert(q + 1 + static_cast<std::size_t>(wuerfel(0, 2)), 1, "\r\x01\x1F\x7F\x0B"[wuerfel(0, 4)]);
            break;
        }
        default: { // a number text anywhere, for the number reader of the fish-meal file
            t.insert(std::min(p, t.size()), Zahlentexte[wuerfel(0, std::size(Zahlentexte) - 1)]);
            break;
        }
        }
    }
};

bool gleicheBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

/// What the feed database reader fills, record by record up to a few past the count, to compare with later.
struct Feedstand {
    int anzahl = 0;
    std::vector<std::string> namen, texte;
    std::vector<double> zahlen;
    std::vector<std::int16_t> arten;
    std::size_t liste1 = 0, liste2 = 0;

    explicit Feedstand(const Module1 &m) : anzahl(m.AnzahlFuttermittel), namen(m.Schadstoffnamen) {
        liste1 = m.Fischfutter1.size();
        liste2 = m.Fischfutter2.size();
        const std::size_t bis = static_cast<std::size_t>(std::min(std::max(anzahl, 0) + 3, MaxFuttermittel));
        const std::size_t zeilen = std::min<std::size_t>(namen.size() + 4, MaxSchadstoffe);
        for (std::size_t i = 1; i <= bis; ++i) {
            for (std::string t : {m.Kategorie(i), m.Crop(i), m.Commodity(i), m.IFN(i)})
                texte.push_back(std::move(t));
            zahlen.push_back(m.Trockenmasse(i));
            zahlen.push_back(m.Maximalgehalt(i, 0));
            zahlen.push_back(m.Maximalgehalt(i, 1));
            for (std::size_t k = 1; k <= zeilen + 2; ++k)
                zahlen.push_back(m.Werte(k, i));
            for (std::size_t j = 1; j <= zeilen; ++j)
                arten.push_back(m.ArtSchadstoffwert(j, i));
        }
    }
    bool operator==(const Feedstand &b) const {
        if (anzahl != b.anzahl || namen != b.namen || texte != b.texte || arten != b.arten || liste1 != b.liste1 ||
            liste2 != b.liste2 || zahlen.size() != b.zahlen.size())
            return false;
        for (std::size_t k = 0; k < zahlen.size(); ++k)
            if (!gleicheBits(zahlen[k], b.zahlen[k]))
                return false;
        return true;
    }
};

struct Referenzstand {
    std::vector<std::string> namen;
    std::vector<double> zahlen;
    int sorten = 0;
    explicit Referenzstand(const Module1 &m) : sorten(m.AnzahlFischmehlsorten) {
        namen = {m.Fischartname(1), m.Fischartname(2), m.Fischartname(3)};
        for (std::size_t sp = 0; sp < 2; ++sp)
            for (std::size_t r = 1; r <= 2; ++r)
                zahlen.push_back(m.Fischartziel(r, sp));
        for (std::size_t t = 0; t < MaxFischmehlsorten; ++t)
            for (std::size_t r = 1; r <= 2; ++r)
                zahlen.push_back(m.Fischmehlwerte(t, r));
    }
    bool operator==(const Referenzstand &b) const {
        if (namen != b.namen || sorten != b.sorten)
            return false;
        for (std::size_t k = 0; k < zahlen.size(); ++k)
            if (!gleicheBits(zahlen[k], b.zahlen[k]))
                return false;
        return true;
    }
};

/// The feed tables records 1..N hold, for the write-and-read-back comparison (numbers by value: -0 is written 0).
bool gleicheDatenbank(const Module1 &a, const Module1 &b, std::string &wo) {
    if (a.AnzahlFuttermittel != b.AnzahlFuttermittel || a.Schadstoffnamen != b.Schadstoffnamen) {
        wo = "the record count or the substance names";
        return false;
    }
    const std::size_t s = a.Schadstoffnamen.size();
    for (std::size_t i = 1; i <= static_cast<std::size_t>(a.AnzahlFuttermittel); ++i) {
        wo = "record " + std::to_string(i);
        if (a.Kategorie(i) != b.Kategorie(i) || a.Crop(i) != b.Crop(i) || a.Commodity(i) != b.Commodity(i) ||
            a.IFN(i) != b.IFN(i) || a.Trockenmasse(i) != b.Trockenmasse(i) ||
            a.Maximalgehalt(i, 0) != b.Maximalgehalt(i, 0) || a.Maximalgehalt(i, 1) != b.Maximalgehalt(i, 1))
            return false;
        for (std::size_t k = 1; k <= s + 2; ++k)
            if (a.Werte(k, i) != b.Werte(k, i) || !std::isfinite(a.Werte(k, i)))
                return false;
        for (std::size_t j = 1; j <= s; ++j)
            if (a.ArtSchadstoffwert(j, i) != b.ArtSchadstoffwert(j, i))
                return false;
    }
    return true;
}

std::uint32_t startwert() {
    if (const char *s = std::getenv("TARVELIN_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10));
    return 20261218u;
}

} // namespace

class TstDateirobustheit : public QObject {
    Q_OBJECT

    QTemporaryDir ordner;
    std::string feedOriginal, artenOriginal, mehlOriginal;
    std::uint32_t seed = startwert();

    fs::path pfad(const char *name) const { return fs::path(ordner.path().toStdString()) / name; }

    /// The message of a failed case, with everything needed to replay it.
    QByteArray bericht(const char *was, int fall, const std::string &datei, const std::string &warum) const {
        return QByteArray::fromStdString(std::string(was) + ": " + warum + "\nseed " + std::to_string(seed) +
                                         ", case " + std::to_string(fall) + ", mutated file:\n" + sichtbar(datei));
    }

    /// The error must name the file it is about.
    static bool nenntDatei(const Dateiergebnis &f, const fs::path &datei) {
        return f->datei == datei && f->text().find(datei.string()) != std::string::npos;
    }

private slots:
    void initTestCase() {
        QVERIFY(ordner.isValid());
        const fs::path input(TARVELIN_INPUT_DIR);
        feedOriginal = inhaltVon(input / Futtermitteldateiname);
        artenOriginal = inhaltVon(input / Fischartdateiname);
        mehlOriginal = inhaltVon(input / Fischmehldateiname);
        QVERIFY(!feedOriginal.empty() && !artenOriginal.empty() && !mehlOriginal.empty());
        qInfo("seed %u (replay with TARVELIN_SEED=%u)", seed, seed);
    }

    void feeddatenbank() {
        Mutator mut(seed);
        auto m = std::make_unique<Module1>();
        auto zurueck = std::make_unique<Module1>();
        const fs::path datei = pfad("feedstuff.tab");
        const fs::path aus = pfad("zurueck.tab");
        schreibeDatei(datei, feedOriginal);
        QVERIFY(!lade_Futtermitteldatei(*m, datei));
        m->Fischfutter1.anhaengen("a", "b", "c", "d");
        int gelesen = 0, abgelehnt = 0;
        for (int fall = 0; fall < 2000; ++fall) {
            const std::string inhalt = mut.mutiere(feedOriginal);
            schreibeDatei(datei, inhalt);
            const Feedstand vorher(*m);
            Dateiergebnis f;
            try {
                f = lade_Futtermitteldatei(*m, datei);
            } catch (const std::exception &e) {
                QFAIL(bericht("lade_Futtermitteldatei threw", fall, inhalt, e.what()).constData());
            }
            if (f) {
                ++abgelehnt;
                if (!nenntDatei(f, datei))
                    QFAIL(bericht("error without the file", fall, inhalt, f->text()).constData());
                if (!(Feedstand(*m) == vorher))
                    QFAIL(bericht("a refused file changed the tables", fall, inhalt, f->text()).constData());
                continue;
            }
            ++gelesen;
            if (m->AnzahlFuttermittel < 0 || m->AnzahlFuttermittel > MaxFuttermittel || m->Schadstoffnamen.empty() ||
                m->Schadstoffnamen.size() > static_cast<std::size_t>(MaxSchadstoffe))
                QFAIL(bericht("counts out of range", fall, inhalt, "").constData());
            // What the reader accepts, the writer writes back.
            const auto w = schreibe_Futtermitteldatei(*m, aus, '.');
            if (w)
                QFAIL(bericht("a database that was read cannot be written", fall, inhalt, w->text()).constData());
            const auto r = lade_Futtermitteldatei(*zurueck, aus);
            if (r)
                QFAIL(bericht("the written file does not read back", fall, inhalt, r->text()).constData());
            std::string wo;
            if (!gleicheDatenbank(*m, *zurueck, wo))
                QFAIL(bericht("written and read back differs", fall, inhalt, wo).constData());
        }
        qInfo("feed database: %d read, %d refused", gelesen, abgelehnt);
        QVERIFY(gelesen > 0 && abgelehnt > 0);
    }

    void originalWiederherstellen() {
        Mutator mut(seed + 1);
        auto m = std::make_unique<Module1>();
        auto erwartet = std::make_unique<Module1>();
        m->Datenpfad = ordner.path().toStdString() + "/restore";
        fs::create_directories(m->Datenpfad);
        const fs::path original = m->Datenpfad / Originaldateiname;
        const fs::path ziel = m->Datenpfad / Futtermitteldateiname;
        schreibeDatei(ziel, feedOriginal);
        QVERIFY(!lade_Futtermitteldatei(*m, ziel));
        const std::string zielInhalt = "Category\tCrop\tCommodity\tIFN Code\tCP (%)\tCL (%)\tDM(%)\tmax carp(%)\tmax "
                                       "trout (%)\tResidueInputValue\tX\r\nK\tC\tM\t\t1\t2\t3\t4\t5\t0\t7\r\n";
        int gelesen = 0;
        for (int fall = 0; fall < 400; ++fall) {
            const std::string inhalt = mut.mutiere(feedOriginal);
            schreibeDatei(original, inhalt);
            schreibeDatei(ziel, zielInhalt);
            m->Fischfutter1.anhaengen("a", "b", "c", "d");
            m->Fischfutter2.anhaengen("a", "b", "c", "d");
            const Feedstand vorher(*m);
            Dateiergebnis f;
            try {
                f = stelle_Originaldatenbank_her(*m);
            } catch (const std::exception &e) {
                QFAIL(bericht("stelle_Originaldatenbank_her threw", fall, inhalt, e.what()).constData());
            }
            if (f) {
                if (!nenntDatei(f, original) && !nenntDatei(f, ziel))
                    QFAIL(bericht("error without the file", fall, inhalt, f->text()).constData());
                if (!(Feedstand(*m) == vorher))
                    QFAIL(bericht("a refused restore changed the tables", fall, inhalt, f->text()).constData());
                if (inhaltVon(ziel) != zielInhalt || inhaltVon(original) != inhalt)
                    QFAIL(bericht("a refused restore changed a file", fall, inhalt, f->text()).constData());
                continue;
            }
            ++gelesen;
            if (inhaltVon(ziel) != inhalt)
                QFAIL(bericht("the restored file is not the original", fall, inhalt, "").constData());
            if (!m->Fischfutter1.empty() || !m->Fischfutter2.empty())
                QFAIL(bericht("the component lists were kept", fall, inhalt, "").constData());
            if (lade_Futtermitteldatei(*erwartet, original))
                QFAIL(bericht("restored a file the reader refuses", fall, inhalt, "").constData());
            std::string wo;
            if (!gleicheDatenbank(*erwartet, *m, wo))
                QFAIL(bericht("restore and read differ", fall, inhalt, wo).constData());
        }
        QVERIFY(gelesen > 0);
    }

    void referenzdateien() {
        Mutator mut(seed + 2);
        auto m = std::make_unique<Module1>();
        const fs::path arten = pfad("Species.tab");
        const fs::path mehl = pfad("Fishmeal.tab");
        schreibeDatei(arten, artenOriginal);
        schreibeDatei(mehl, mehlOriginal);
        QVERIFY(!lade_Fischarten(*m, arten));
        QVERIFY(!lade_Fischmehlsorten(*m, mehl));
        int gelesen[2] = {}, abgelehnt[2] = {};
        for (int fall = 0; fall < 2400; ++fall) {
            const bool istArten = fall % 2 == 0;
            const fs::path &datei = istArten ? arten : mehl;
            const std::string inhalt = mut.mutiere(istArten ? artenOriginal : mehlOriginal);
            schreibeDatei(datei, inhalt);
            const Referenzstand vorher(*m);
            Dateiergebnis f;
            try {
                f = istArten ? lade_Fischarten(*m, datei) : lade_Fischmehlsorten(*m, datei);
            } catch (const std::exception &e) {
                QFAIL(bericht("a reference reader threw", fall, inhalt, e.what()).constData());
            }
            const Referenzstand nachher(*m);
            if (f) {
                ++abgelehnt[istArten ? 0 : 1];
                if (!nenntDatei(f, datei))
                    QFAIL(bericht("error without the file", fall, inhalt, f->text()).constData());
                if (!(nachher == vorher))
                    QFAIL(bericht("a refused file changed the tables", fall, inhalt, f->text()).constData());
                continue;
            }
            ++gelesen[istArten ? 0 : 1];
            for (const double z : nachher.zahlen)
                if (!std::isfinite(z))
                    QFAIL(bericht("a table holds a non-finite number", fall, inhalt, "").constData());
            // A species name is at most the 1000 characters read after a TAB.
            for (std::size_t sp = 1; istArten && sp <= 2; ++sp)
                if (zeichenzahl(m->Fischartname(sp)) > 1000)
                    QFAIL(bericht("a species name longer than 1000 characters", fall, inhalt, "").constData());
            if (!istArten && (m->AnzahlFischmehlsorten < 3 || m->AnzahlFischmehlsorten > MaxFischmehlsorten))
                QFAIL(bericht("fish-meal count out of range", fall, inhalt, "").constData());
            if (!istArten && fischmehlEintraege(*m, ',').size() != static_cast<std::size_t>(m->AnzahlFischmehlsorten))
                QFAIL(bericht("fish-meal entries do not match the count", fall, inhalt, "").constData());
        }
        qInfo("species: %d read, %d refused; fish meal: %d read, %d refused", gelesen[0], abgelehnt[0], gelesen[1],
              abgelehnt[1]);
        QVERIFY(gelesen[0] > 0 && abgelehnt[0] > 0 && gelesen[1] > 0 && abgelehnt[1] > 0);
    }

    void berichtsdateiUndZahlen() {
        Mutator mut(seed + 3);
        const fs::path datei = pfad("report.txt");
        for (int fall = 0; fall < 1200; ++fall) {
            const auto &quelle = fall % 3 == 0 ? feedOriginal : fall % 3 == 1 ? artenOriginal : mehlOriginal;
            const std::string inhalt = mut.mutiere(quelle);
            schreibeDatei(datei, inhalt);
            Dateiergebnis f = Dateifehler{};
            std::string text;
            try {
                text = txt_ReadAll(datei, &f);
            } catch (const std::exception &e) {
                QFAIL(bericht("txt_ReadAll threw", fall, inhalt, e.what()).constData());
            }
            if (f && !nenntDatei(f, datei))
                QFAIL(bericht("error without the file", fall, inhalt, f->text()).constData());
            if (!f && (text.empty() != inhalt.empty() || !istUtf8(text)))
                QFAIL(bericht("txt_ReadAll gave no or no valid UTF-8 text", fall, inhalt, "").constData());

            // Every field of the mutated file, and the file as a whole, as a number.
            std::size_t a = 0;
            while (a <= inhalt.size()) {
                auto e = inhalt.find('\t', a);
                if (e == std::string::npos)
                    e = inhalt.size();
                const double z = zahl(std::string_view(inhalt).substr(a, e - a));
                if (!std::isfinite(z))
                    QFAIL(bericht("zahl gave a non-finite number", fall, inhalt.substr(a, e - a), "").constData());
                a = e + 1;
            }
            if (!std::isfinite(zahl(inhalt)))
                QFAIL(bericht("zahl gave a non-finite number", fall, inhalt, "").constData());
        }
        QVERIFY(txt_ReadAll(pfad("fehlt.txt")).empty());
    }
};

QTEST_APPLESS_MAIN(TstDateirobustheit)
#include "tst_dateirobustheit.moc"
