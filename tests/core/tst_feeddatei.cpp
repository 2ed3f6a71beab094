/*
 * Exercises the feed database file, largely by round trips: a Module1 is filled, written by
 * schreibe_Futtermitteldatei, in some tests sorted on disk by sortiere_Futtermitteldatei, then
 * read by lade_Futtermitteldatei and compared with vergleicheDatenbank. Other tests start from
 * fixture files or from text built in place and expect a refusal. The file functions return an
 * optional error, so an empty result means success. A refusal has to leave the target file and the
 * tables in memory as they were. Tests that write do so in a temporary folder.
 */
#include "core/database/futtermitteldatei.h"
#include "core/database/module1.h"
#include "dateigrenze.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

using namespace tarvelin;
namespace fs = std::filesystem;

namespace {

// The folder comes from a macro that the build has to define, so the tests do not depend on the
// working directory.
fs::path fixture(const char *name) {
    return fs::path(TARVELIN_TEST_DATA) / "database" / name;
}

// Binary mode keeps CR and LF apart, which the line-end checks rely on. A file that cannot be
// opened reads as an empty string, so a comparison with non-empty content also proves that the
// file exists.
std::string inhaltVon(const fs::path &datei) {
    std::ifstream f(datei, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The stream closes when the function returns, so the content is complete before the code under
// test opens the file.
void schreibeDatei(const fs::path &datei, const std::string &inhalt) {
    std::ofstream f(datei, std::ios::binary);
    f << inhalt;
}

/// The names of the files in a folder, sorted.
std::vector<std::string> dateienIn(const QTemporaryDir &dir) {
    std::vector<std::string> namen;
    for (const auto &e : fs::directory_iterator(dir.path().toStdString()))
        namen.push_back(e.path().filename().string());
    // A directory iterator gives no particular order; sorting makes the list comparable. Tests use
    // it to show that no temporary file stays beside the database.
    std::sort(namen.begin(), namen.end());
    return namen;
}

// The nine fixed titles. Two fields per substance follow, first the kind and then the value, so n
// substances need 9 + 2n fields; the name and value of substance 2 are in field 13, its kind in
// field 12.
const std::string Kopf = "Category\tCrop\tCommodity\tIFN Code\tCP (%)\tCL (%)\tDM(%)\tmax carp(%)\tmax trout (%)";

/// A small database in memory with awkward numbers and non-ASCII texts.
void fuelleBeispiel(Module1 &m) {
    // Names are UTF-8 in memory. The second one has characters that take several bytes here but
    // one byte each in the file.
    m.Schadstoffnamen = {"Glyphosate", "Caf\xC3\xA9ine \xE2\x82\xAC", "Boscalid"};
    struct S {
        const char *kat, *crop, *comm, *ifn;
        double cp, cl, dm, mc, mt;
    };
    // The numbers follow the file's order, protein before lipid, then dry matter and the two
    // maximum contents. The empty IFN code and the zero maximum check that such fields survive a
    // round trip.
    const S saetze[] = {{"By-Products", "Soybean", "meal, solvent-extracted", "5-04-604", 51, 2, 89, 40, 30},
                        {"Fat", "Rapeseed", "oil", "4-06-144", 0, 100, 99.5, 10, 15},
                        {"Roots and Tubers",
                         "S\xC3\xBC\xC3\x9F"
                         "kartoffel",
                         "meal, dried", "", 5.05, 1.2, 89, 0, 0.1}};
    // Values that are easily damaged by printing: 1/3 and 0.1 + 0.2 need many digits, 2.5e20 and
    // 1e-7 are written with an exponent, and one value is negative.
    const double rueck[3][3] = {{0.05, 1.0 / 3.0, 0}, {0.1 + 0.2, 2.5e20, 1e-7}, {-0.004, 12345.678, 0.125}};
    // Kinds other than 0 and 1 have no name but must be stored as they are, negative ones
    // included.
    const std::int16_t arten[3][3] = {{0, 1, 0}, {1, 1, 7}, {0, -3, 1}};
    // The tables count from 1, the arrays above from 0, hence the i - 1 and j - 1.
    for (int i = 1; i <= 3; ++i) {
        const S &s = saetze[i - 1];
        m.Kategorie(i) = s.kat;
        m.Crop(i) = s.crop;
        m.Commodity(i) = s.comm;
        m.IFN(i) = s.ifn;
        // Protein goes to row 2 and lipid to row 1, the reverse of their order in the file. The
        // residue of substance j follows in row j + 2.
        m.Werte(2, i) = s.cp;
        m.Werte(1, i) = s.cl;
        m.Trockenmasse(i) = s.dm;
        m.Maximalgehalt(i, 0) = s.mc;
        m.Maximalgehalt(i, 1) = s.mt;
        for (int j = 1; j <= 3; ++j) {
            m.Werte(j + 2, i) = rueck[i - 1][j - 1];
            m.ArtSchadstoffwert(j, i) = arten[i - 1][j - 1];
        }
    }
    // Set last, this count decides how many records the writer and the comparison look at.
    m.AnzahlFuttermittel = 3;
}

/// Every table entry the file holds, compared record by record.
void vergleicheDatenbank(const Module1 &a, const Module1 &b) {
    // A failed QCOMPARE returns from this helper only: the test is marked as failed, but the
    // calling function carries on with its next statement.
    QCOMPARE(b.Schadstoffnamen, a.Schadstoffnamen);
    QCOMPARE(b.AnzahlFuttermittel, a.AnzahlFuttermittel);
    const std::size_t s = a.Schadstoffnamen.size();
    for (int i = 1; i <= a.AnzahlFuttermittel; ++i) {
        QCOMPARE(b.Kategorie(i), a.Kategorie(i));
        QCOMPARE(b.Crop(i), a.Crop(i));
        QCOMPARE(b.Commodity(i), a.Commodity(i));
        QCOMPARE(b.IFN(i), a.IFN(i));
        QCOMPARE(b.Trockenmasse(i), a.Trockenmasse(i));
        QCOMPARE(b.Maximalgehalt(i, 0), a.Maximalgehalt(i, 0));
        QCOMPARE(b.Maximalgehalt(i, 1), a.Maximalgehalt(i, 1));
        // Rows 1 and 2 are lipid and protein, so the residues of s substances end at row s + 2.
        for (std::size_t k = 1; k <= s + 2; ++k)
            QCOMPARE(b.Werte(k, i), a.Werte(k, i));
        for (std::size_t j = 1; j <= s; ++j)
            QCOMPARE(b.ArtSchadstoffwert(j, i), a.ArtSchadstoffwert(j, i));
    }
}

} // namespace

/// The feed database file: reading, writing with either decimal separator, the sort by category, the restore
/// of the pristine copy, and every way a file can be refused.
class TstFeeddatei : public QObject {
    Q_OBJECT
private slots:
    void schreibenUndLesen_data() {
        QTest::addColumn<char>("trenner");
        QTest::newRow("Punkt") << '.';
        QTest::newRow("Komma") << ',';
    }
    // The reader is not told the separator: it has to accept a file written with either one.
    void schreibenUndLesen() {
        QFETCH(char, trenner);
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        Module1 m;
        fuelleBeispiel(m);
        // Success is the empty result, hence the negation here and in the other tests.
        QVERIFY(!schreibe_Futtermitteldatei(m, datei, trenner));
        QCOMPARE(dateienIn(dir), std::vector<std::string>{"feedstuff.tab"});

        // The header is compared as bytes, with the accented letter and the euro sign as the
        // single bytes E9 and 80.
        const std::string text = inhaltVon(datei);
        const std::string zeile1 = Kopf + "\tResidueInputValue\tGlyphosate\tResidueInputValue\tCaf\xE9ine \x80"
                                          "\tResidueInputValue\tBoscalid\r\n";
        QCOMPARE(text.substr(0, zeile1.size()), zeile1);
        const std::string t = std::string(1, trenner);
        // Kind comes before value for each substance: 0 and 0.05, 1 and 0.3333333333333333, 0 and
        // 0. The sixteen digits are enough to read 1/3 back.
        const std::string zeile2 = "By-Products\tSoybean\tmeal, solvent-extracted\t5-04-604\t51\t2\t89\t40\t30\t0\t0" +
                                   t + "05\t1\t0" + t + "3333333333333333\t0\t0\r\n";
        QCOMPARE(text.substr(zeile1.size(), zeile2.size()), zeile2);
        QVERIFY(text.find("\t1\t2" + t + "5E+20\t7\t1E-07\r\n") != std::string::npos);
        QVERIFY(text.find("S\xFC\xDFkartoffel") != std::string::npos);
        // One header and three records give four line ends, each a CR with an LF.
        QCOMPARE(std::count(text.begin(), text.end(), '\n'), 4L);
        QCOMPARE(std::count(text.begin(), text.end(), '\r'), 4L);

        Module1 gelesen;
        QVERIFY(!lade_Futtermitteldatei(gelesen, datei));
        vergleicheDatenbank(m, gelesen);
    }

    /// The writer replaces the file only once the new one is complete: a write that fails half-way (a full
    /// disk) leaves the old file as it was, no temporary file behind, and the message gives the reason.
    void schreibfehlerLaesstAlteDatei() {
#if defined(__unix__)
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        schreibeDatei(datei, "old content");
        Module1 m;
        fuelleBeispiel(m);
        // Makes the output larger than the 512 bytes allowed below. The length must still be a
        // permitted one, or the writer would refuse the text itself and the disk error would not
        // occur.
        m.Crop(1) = std::string(MaxTextlaenge, 'c');
        Dateiergebnis fehler;
        {
            // The inner block ends the life of the limit before the results are checked.
            const testdateien::Dateigroessengrenze grenze(512);
            QVERIFY(grenze.gesetzt());
            fehler = schreibe_Futtermitteldatei(m, datei, '.');
        }
        QVERIFY(fehler);
        QCOMPARE(fehler->datei, datei);
        // The message carries the reason given by the system, so the user can tell a full disk or
        // a size limit from a refused text.
        QVERIFY2(fehler->text().find("feedstuff.tab: it could not be written to its end (File too large); the file "
                                     "was left as it was.") != std::string::npos,
                 fehler->text().c_str());
        QCOMPARE(inhaltVon(datei), std::string("old content"));
        QCOMPARE(dateienIn(dir), std::vector<std::string>{"feedstuff.tab"});
#else
        QSKIP("needs a file-size limit");
#endif
    }

    /// A write-protected file is not replaced; the permission bits of any other file are kept.
    void schreibschutzUndRechte_data() {
        // Without a write bit for the owner the file counts as protected. The other modes differ
        // in the group and world bits, which a newly made file would not have by itself.
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("geschuetzt");
        QTest::newRow("444") << 0444 << true;
        QTest::newRow("400") << 0400 << true;
        QTest::newRow("640") << 0640 << false;
        QTest::newRow("604") << 0604 << false;
        QTest::newRow("666") << 0666 << false;
    }
    void schreibschutzUndRechte() {
        QFETCH(int, modus);
        QFETCH(bool, geschuetzt);
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        schreibeDatei(datei, "old content");
        fs::permissions(datei, static_cast<fs::perms>(modus));
        Module1 m;
        fuelleBeispiel(m);
        const auto fehler = schreibe_Futtermitteldatei(m, datei, '.');
        // Checked before the test changes the mode itself. For the writable files it shows that
        // the new file took over the bits of the one it replaced.
        QCOMPARE(static_cast<int>(fs::status(datei).permissions()), modus);
        QCOMPARE(dateienIn(dir), std::vector<std::string>{"feedstuff.tab"});
        if (geschuetzt) {
            QVERIFY(fehler);
            QCOMPARE(fehler->text(),
                     "The file " + datei.string() + ": it is write-protected; the file was left as it was.");
            fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write);
            QCOMPARE(inhaltVon(datei), std::string("old content"));
        } else {
            QVERIFY2(!fehler, fehler ? fehler->text().c_str() : "");
            Module1 gelesen;
            QVERIFY(!lade_Futtermitteldatei(gelesen, datei));
            vergleicheDatenbank(m, gelesen);
        }
    }

    /// Saving through a symbolic link (and a link to a link) replaces the file it points to; the links stay,
    /// and the temporary file is made beside the target.
    void verknuepfungGefolgt() {
        QTemporaryDir dir;
        const fs::path basis = dir.path().toStdString();
        fs::create_directories(basis / "Input");
        fs::create_directories(basis / "daten");
        const fs::path ziel = basis / "daten" / "feedstuff.tab";
        schreibeDatei(ziel, "old content");
        fs::permissions(ziel, static_cast<fs::perms>(0640));
        // A relative link is resolved from the folder the link is in, so both paths begin with
        // "../daten", although this one already lies in that folder.
        fs::create_symlink("../daten/feedstuff.tab", basis / "daten" / "zwischen.tab");
        const fs::path link = basis / "Input" / "feedstuff.tab";
        fs::create_symlink("../daten/zwischen.tab", link);
        Module1 m;
        fuelleBeispiel(m);
        QVERIFY(!schreibe_Futtermitteldatei(m, link, '.'));
        QVERIFY(fs::is_symlink(link));
        QVERIFY(fs::is_symlink(basis / "daten" / "zwischen.tab"));
        // The symlink_status call does not follow links, so this proves that the target is still a
        // file and was not itself turned into a link.
        QVERIFY(fs::is_regular_file(fs::symlink_status(ziel)));
        QCOMPARE(static_cast<int>(fs::status(ziel).permissions()), 0640);
        Module1 gelesen;
        QVERIFY(!lade_Futtermitteldatei(gelesen, ziel));
        vergleicheDatenbank(m, gelesen);
        // One entry in Input and two in daten are what the test created; a temporary file left in
        // either folder would raise a count.
        QCOMPARE(std::distance(fs::directory_iterator(basis / "Input"), fs::directory_iterator()), 1);
        QCOMPARE(std::distance(fs::directory_iterator(basis / "daten"), fs::directory_iterator()), 2);
        // The sort, too, rewrites the target through the link.
        QVERIFY(!sortiere_Futtermitteldatei(m, link));
        QVERIFY(fs::is_symlink(link));
        // The sort ends a record with a TAB before the line end and the writer does not, so this
        // text can only come from the sort.
        QVERIFY(inhaltVon(ziel).find("\t\r\n") != std::string::npos);
    }

    /// Two programs saving into one folder at the same time: every save succeeds, and the file always holds
    /// one of them whole.
    void zweiSchreiber() {
        // Both threads write to the same path, so their temporary files must not collide, and
        // putting the new file in place must be a single step. If one writer used the other's
        // half-written file, saves would fail or the final content would be mixed.
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        Module1 a, b;
        fuelleBeispiel(a);
        fuelleBeispiel(b);
        // The one difference between the two databases, by which the test later tells whose save
        // came last.
        b.Crop(1) = "other";
        std::atomic<int> fehler{0};
        // Failures are counted in an atomic variable, because both threads add to it, and are
        // compared after the threads have ended. The databases are merely read here.
        auto speichern = [&](const Module1 &m) {
            for (int k = 0; k < 200; ++k)
                if (schreibe_Futtermitteldatei(m, datei, '.'))
                    ++fehler;
        };
        // A thread copies its arguments unless they are wrapped; std::cref hands over the large
        // tables by reference. They outlive the threads because of the joins below.
        std::thread eins(speichern, std::cref(a));
        std::thread zwei(speichern, std::cref(b));
        eins.join();
        zwei.join();
        QCOMPARE(fehler.load(), 0);
        Module1 gelesen;
        QVERIFY(!lade_Futtermitteldatei(gelesen, datei));
        // Either save may be the last, but the file has to match one of the two databases
        // completely.
        vergleicheDatenbank(gelesen.Crop(1) == "other" ? b : a, gelesen);
        QCOMPARE(dateienIn(dir), std::vector<std::string>{"feedstuff.tab"});
    }

    void schreibenVerweigert_data() {
        QTest::addColumn<int>("fall");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("grund");
        QTest::newRow("Ordner fehlt") << 0 << 0 << "could not be written";
        QTest::newRow("kein Stoff") << 1 << 0 << "no substance";
        QTest::newRow("TAB im Namen") << 2 << 1
                                      << "the name of substance 2 (field 13), \"a\tb\", holds a TAB or a line break";
        QTest::newRow("Zeilenumbruch im Text") << 3 << 3 << "feed record 2";
    }
    void schreibenVerweigert() {
        QFETCH(int, fall);
        QFETCH(int, zeile);
        QFETCH(QString, grund);
        QTemporaryDir dir;
        fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        Module1 m;
        fuelleBeispiel(m);
        // The writer is given a path in a folder that does not exist; in the other cases an old
        // file is there to be preserved.
        if (fall == 0)
            datei = fs::path(dir.path().toStdString()) / "missing" / "feedstuff.tab";
        else
            schreibeDatei(datei, "old content");
        if (fall == 1)
            m.Schadstoffnamen.clear();
        if (fall == 2)
            m.Schadstoffnamen[1] = "a\tb";
        if (fall == 3)
            m.Commodity(2) = "oil\r\n";
        const auto fehler = schreibe_Futtermitteldatei(m, datei, '.');
        QVERIFY(fehler);
        QCOMPARE(fehler->zeile, zeile);
        QVERIFY2(fehler->text().find(grund.toStdString()) != std::string::npos, fehler->text().c_str());
        // Only a refused text is one the user can correct.
        QCOMPARE(fehler->textAbgelehnt, fall >= 2);
        // Without an old file to compare, the check is that the writer did not create the folder.
        if (fall != 0)
            QCOMPARE(inhaltVon(datei), std::string("old content"));
        else
            QVERIFY(!fs::exists(datei.parent_path()));
    }

    /// Upper case before lower case, and equal categories in the order the exchange sort leaves them.
    void sortiertNachKategorie() {
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        Module1 m;
        m.Schadstoffnamen = {"Alpha"};
        // The capital F of "Fat" sorts before the small f of "fat", with "Roots and Tubers" in
        // between, so the comparison goes by character codes and not by the alphabet.
        const char *kategorien[] = {"Fat", "By-Products", "fat", "Roots and Tubers", "By-Products"};
        for (int i = 1; i <= 5; ++i) {
            m.Kategorie(i) = kategorien[i - 1];
            m.Crop(i) = "crop" + std::to_string(i);
            // Value and kind depend on the record number, so the check can tell whether they moved
            // along with their crop.
            m.Werte(3, i) = i * 0.25;
            m.ArtSchadstoffwert(1, i) = static_cast<std::int16_t>(i % 2);
        }
        m.AnzahlFuttermittel = 5;
        QVERIFY(!schreibe_Futtermitteldatei(m, datei, ','));
        QVERIFY(!sortiere_Futtermitteldatei(m, datei));

        Module1 sortiert;
        QVERIFY(!lade_Futtermitteldatei(sortiert, datei));
        QCOMPARE(sortiert.AnzahlFuttermittel, 5);
        const char *erwartet[][2] = {{"By-Products", "crop2"},
                                     {"By-Products", "crop5"},
                                     {"Fat", "crop1"},
                                     {"Roots and Tubers", "crop4"},
                                     {"fat", "crop3"}};
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(sortiert.Kategorie(i), std::string(erwartet[i - 1][0]));
            QCOMPARE(sortiert.Crop(i), std::string(erwartet[i - 1][1]));
            // The last digit of the crop name gives the record's old position; crop5, for example,
            // must bring 1.25 and kind 1 to place 2.
            const int alt = sortiert.Crop(i).back() - '0';
            QCOMPARE(sortiert.Werte(3, i), alt * 0.25);
            QCOMPARE(sortiert.ArtSchadstoffwert(1, i), static_cast<std::int16_t>(alt % 2));
        }
        // Each field is followed by a TAB; the header keeps its form.
        const std::string text = inhaltVon(datei);
        QVERIFY(text.rfind(Kopf + "\tResidueInputValue\tAlpha\r\nBy-Products\tcrop2\t", 0) == 0);
        // The record of crop2 holds 0.5, written with a comma. The sort moves the text as it
        // stands and does not convert numbers.
        QVERIFY(text.find("\t0,5\t\r\n") != std::string::npos);
    }

    /// Rows B1, B2, A become A, B2, B1: the order the exchange sort gives equal categories.
    void sortiertWieTauschsortierung() {
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        Module1 m;
        m.Schadstoffnamen = {"Alpha"};
        // Comparing place 1 with each later place, the sort swaps B1 with A and gets A, B2, B1;
        // the two equal rows then stay. A stable sort would give A, B1, B2.
        const char *zeilen[][2] = {{"B", "B1"}, {"B", "B2"}, {"A", "A"}};
        for (int i = 1; i <= 3; ++i) {
            m.Kategorie(i) = zeilen[i - 1][0];
            m.Crop(i) = zeilen[i - 1][1];
        }
        m.AnzahlFuttermittel = 3;
        QVERIFY(!schreibe_Futtermitteldatei(m, datei, '.'));
        QVERIFY(!sortiere_Futtermitteldatei(m, datei));
        Module1 s;
        QVERIFY(!lade_Futtermitteldatei(s, datei));
        QCOMPARE(s.Crop(1), std::string("A"));
        QCOMPARE(s.Crop(2), std::string("B2"));
        QCOMPARE(s.Crop(3), std::string("B1"));
    }

    /// The sort handles every database the reader accepts, the largest number of substances included.
    void sortiertVieleStoffe() {
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        Module1 m;
        // The highest count the reader accepts, so each line holds 9 + 2 x MaxSchadstoffe fields.
        for (int j = 1; j <= MaxSchadstoffe; ++j)
            m.Schadstoffnamen.push_back("S" + std::to_string(j));
        for (int i = 1; i <= 3; ++i) {
            // The categories are C, B and A, so sorting reverses the three records.
            m.Kategorie(i) = std::string(1, static_cast<char>('D' - i));
            for (int j = 1; j <= MaxSchadstoffe; ++j) {
                // Record number in the thousands and substance number below them: a value that
                // landed in the wrong row or column can be recognised.
                m.Werte(j + 2, i) = i * 1000 + j;
                m.ArtSchadstoffwert(j, i) = static_cast<std::int16_t>((i + j) % 2);
            }
        }
        m.AnzahlFuttermittel = 3;
        QVERIFY(!schreibe_Futtermitteldatei(m, datei, '.'));
        QVERIFY(!sortiere_Futtermitteldatei(m, datei));
        Module1 s;
        QVERIFY(!lade_Futtermitteldatei(s, datei));
        QCOMPARE(s.Schadstoffnamen.size(), std::size_t(MaxSchadstoffe));
        for (int i = 1; i <= 3; ++i) {
            // Record i of the sorted file was record 4 - i. The tables in m still have the old
            // order, because the sort rewrites the file and not the memory; a caller who wants the
            // new order must read the file again.
            const int alt = 4 - i;
            QCOMPARE(s.Kategorie(i), m.Kategorie(alt));
            QCOMPARE(s.Werte(MaxSchadstoffe + 2, i), m.Werte(MaxSchadstoffe + 2, alt));
            QCOMPARE(s.Werte(3, i), m.Werte(3, alt));
            QCOMPARE(s.ArtSchadstoffwert(MaxSchadstoffe, i), m.ArtSchadstoffwert(MaxSchadstoffe, alt));
        }
    }

    /// Each record line is split into exactly the header's number of fields, each trimmed and followed by a TAB:
    /// blanks at a field's edge go, blanks inside stay, fields beyond the last are dropped.
    void sortiertFeldweise_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("erwartet");
        // Eleven fields, nine fixed ones and two for the single substance, as the header
        // announces.
        const QString satz = "Fat\ta\tb\tc\t1\t2\t3\t4\t5\t0\t1";
        QTest::newRow("wie geschrieben") << satz << satz + "\t";
        // The TAB at the end opens a twelfth, empty field, which is dropped before the new TAB is
        // added. Sorting a sorted file therefore changes nothing.
        QTest::newRow("schon sortiert") << satz + "\t" << satz + "\t";
        QTest::newRow("Blanks am Rand") << " Fat \t a\tb \tc\t1\t2\t3\t4\t5\t0\t 1 " << satz + "\t";
        QTest::newRow("Blanks im Feld") << "Cereal Grains/ Crop Seeds\tCrop 1\tb\tc\t1\t2\t3\t4\t5\t0\t1"
                                        << "Cereal Grains/ Crop Seeds\tCrop 1\tb\tc\t1\t2\t3\t4\t5\t0\t1\t";
        QTest::newRow("Feld zu viel") << satz + "\t7\t8" << satz + "\t";
        QTest::newRow("Blank im verworfenen Feld") << satz + "\t x " << satz + "\t";
        // Ten TABs separate eleven empty fields; after the sort there are eleven, one behind each
        // field.
        QTest::newRow("leere Felder") << "\t\t\t\t\t\t\t\t\t\t"
                                      << "\t\t\t\t\t\t\t\t\t\t\t";
    }
    void sortiertFeldweise() {
        QFETCH(QString, zeile);
        QFETCH(QString, erwartet);
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        const std::string kopf = Kopf + "\tResidueInputValue\tAlpha\r\n";
        schreibeDatei(datei, kopf + zeile.toStdString() + "\r\n");
        // No tables are needed: the sort works on the lines of the file and is given just the
        // names and the record count to check them against. The count has to match the one record.
        Module1 m;
        m.Schadstoffnamen = {"Alpha"};
        m.AnzahlFuttermittel = 1;
        QVERIFY(!sortiere_Futtermitteldatei(m, datei));
        QCOMPARE(QString::fromStdString(inhaltVon(datei)), QString::fromStdString(kopf) + erwartet + "\r\n");
    }

    /// A file that does not match the database in memory is not rewritten.
    void sortierenVerweigert_data() {
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("grund");
        const QString k = QString::fromStdString(Kopf) + "\tResidueInputValue\tAlpha\r\n";
        QTest::newRow("zu wenige Saetze") << k + "Fat\ta\tb\tc\t1\t2\t3\t4\t5\t0\t1\r\n" << 0 << "holds 1 feed records";
        QTest::newRow("kurze Zeile") << k + "Fat\ta\tb\tc\t1\t2\t3\t4\t5\t0\t1\r\nFat\ta\tb\r\n" << 3 << "has 3 fields";
        QTest::newRow("leer") << "" << 1 << "header line is missing";
    }
    void sortierenVerweigert() {
        QFETCH(QString, inhalt);
        QFETCH(int, zeile);
        QFETCH(QString, grund);
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        schreibeDatei(datei, inhalt.toStdString());
        Module1 m;
        m.Schadstoffnamen = {"Alpha"};
        m.AnzahlFuttermittel = 2;
        const auto fehler = sortiere_Futtermitteldatei(m, datei);
        QVERIFY(fehler);
        QCOMPARE(fehler->zeile, zeile);
        QVERIFY2(fehler->text().find(grund.toStdString()) != std::string::npos, fehler->text().c_str());
        // The checks come before the writing, so a refused file keeps its content to the byte.
        QCOMPARE(inhaltVon(datei), inhalt.toStdString());
    }

    void wiederherstellen() {
        QTemporaryDir dir;
        Module1 m;
        m.Datenpfad = dir.path().toStdString();
        // The pristine copy comes from the program's own input folder, so this test also shows
        // that the delivered file can be read.
        fs::copy_file(fs::path(TARVELIN_INPUT_DIR) / "feedstuff1.tab", m.Datenpfad / "feedstuff1.tab");
        fuelleBeispiel(m);
        QVERIFY(!schreibe_Futtermitteldatei(m, m.Datenpfad / "feedstuff.tab", '.'));
        // Entries of the database about to be replaced. The restore has to empty both lists, since
        // their texts and positions would refer to records that are gone.
        m.Fischfutter1.anhaengen("Soybean (oil)", "oil", "Fat", "1");
        m.Fischfutter2.anhaengen("Soybean (oil)", "oil", "Fat", "1");
        m.DatenbankGeaendert = true;

        QVERIFY(!stelle_Originaldatenbank_her(m));
        // The copy is taken over byte for byte, not written anew from the tables.
        QCOMPARE(inhaltVon(m.Datenpfad / "feedstuff.tab"), inhaltVon(m.Datenpfad / "feedstuff1.tab"));
        Module1 original;
        QVERIFY(!lade_Futtermitteldatei(original, m.Datenpfad / "feedstuff1.tab"));
        vergleicheDatenbank(original, m);
        QVERIFY(m.Fischfutter1.empty());
        QVERIFY(m.Fischfutter2.empty());
        // The restore leaves this flag set.
        QVERIFY(m.DatenbankGeaendert);
    }

    /// A damaged pristine copy replaces nothing: the database file and the tables stay as they were.
    void wiederherstellenMitDefekterKopie() {
        QTemporaryDir dir;
        Module1 m;
        m.Datenpfad = dir.path().toStdString();
        fs::copy_file(fixture("kurze_zeile.tab"), m.Datenpfad / "feedstuff1.tab");
        fuelleBeispiel(m);
        QVERIFY(!schreibe_Futtermitteldatei(m, m.Datenpfad / "feedstuff.tab", '.'));
        // Kept from before the restore. The copy must be read in full before it replaces anything,
        // otherwise a damaged one would destroy the working database.
        const std::string vorher = inhaltVon(m.Datenpfad / "feedstuff.tab");
        m.Fischfutter1.anhaengen("Soybean (oil)", "oil", "Fat", "1");

        const auto fehler = stelle_Originaldatenbank_her(m);
        QVERIFY(fehler);
        // The error names the pristine copy and not the database file, since the copy is what has
        // to be repaired.
        QCOMPARE(fehler->datei, m.Datenpfad / "feedstuff1.tab");
        QCOMPARE(fehler->zeile, 3);
        QCOMPARE(inhaltVon(m.Datenpfad / "feedstuff.tab"), vorher);
        Module1 beispiel;
        fuelleBeispiel(beispiel);
        vergleicheDatenbank(beispiel, m);
        QCOMPARE(m.Fischfutter1.size(), std::size_t(1));

        // A missing copy must be refused in the same way as a damaged one.
        fs::remove(m.Datenpfad / "feedstuff1.tab");
        const auto fehlt = stelle_Originaldatenbank_her(m);
        QVERIFY(fehlt);
        QVERIFY(fehlt->text().find("feedstuff1.tab") != std::string::npos);
        QCOMPARE(inhaltVon(m.Datenpfad / "feedstuff.tab"), vorher);
    }

    void lesefehler_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("grund");
        QTest::newRow("fehlt") << "gibt_es_nicht.tab" << 0 << "does not exist";
        QTest::newRow("leer") << "leer.tab" << 1 << "header line is missing";
        QTest::newRow("kurze Zeile") << "kurze_zeile.tab" << 3
                                     << "the record has 8 fields, but the header announces 13";
        QTest::newRow("leere Zeile") << "leere_zeile.tab" << 3 << "the line is empty, but a record needs the 13 fields";
        // Kinds are stored as 16-bit integers, whose largest value is 32767.
        QTest::newRow("Art ausserhalb") << "art_ausserhalb.tab" << 3 << "\"Beta\" (field 12) reads 40000";
        // A field after the last residue would be read into it (0.03 and 7 as 0.037); a trailing TAB is fine.
        QTest::newRow("Feld zu viel") << "lange_zeile.tab" << 3
                                      << "the record has 14 fields, but the header announces 13";
        // Texts of more than 1000 characters, and numbers whose magnitude rounds past the largest double.
        const QString bereich = " lies beyond the range of numbers the program can hold (at most "
                                "1.7976931348623157E+308 in magnitude).";
        // The message quotes 60 characters and an ellipsis, which keeps it readable however long
        // the text is.
        QTest::newRow("Name zu lang") << "name_zu_lang.tab" << 1
                                      << "line 1: the name of substance 2 (field 13), \"" + QString(60, 'B') +
                                             "\xE2\x80\xA6\", has 1001 characters; a text may have at most 1000.";
        QTest::newRow("Text zu lang") << "text_zu_lang.tab" << 3
                                      << "line 3: the Commodity (field 3), \"" + QString(60, 'c') +
                                             "\xE2\x80\xA6\", has 1001 characters; a text may have at most 1000.";
        // The exponent is the largest signed 64-bit integer. Adding anything to it while parsing
        // would overflow, so the reader has to notice the range before it calculates.
        QTest::newRow("Exponent riesig") << "exponent_riesig.tab" << 2
                                         << "line 2: the value of substance \"Alpha\" (field 11): "
                                            "\"1e9223372036854775807\"" +
                                                bereich;
        QTest::newRow("400 Ziffern") << "zahl_400_ziffern.tab" << 3
                                     << "line 3: the CP (%) (field 5): \"" + QString(60, '9') + "\xE2\x80\xA6\"" +
                                            bereich;
        QTest::newRow("minus 1e400") << "zahl_minus_1e400.tab" << 2
                                     << "line 2: the DM(%) (field 7): \"-1e400\"" + bereich;
        QTest::newRow("Art 1e400") << "art_1e400.tab" << 2
                                   << "line 2: the kind of the value of substance \"Beta\" (field 12): \"1e400\"" +
                                          bereich;
    }
    void lesefehler() {
        QFETCH(QString, name);
        QFETCH(int, zeile);
        QFETCH(QString, grund);
        Module1 m;
        // The tables start with known content, so the comparison at the end can show that a failed
        // read stored nothing, even when the error is found on a later line.
        fuelleBeispiel(m);
        const fs::path datei = fixture(name.toUtf8().constData());
        const auto fehler = lade_Futtermitteldatei(m, datei);
        QVERIFY(fehler);
        QCOMPARE(fehler->datei, datei);
        QCOMPARE(fehler->zeile, zeile);
        const std::string text = fehler->text();
        QVERIFY2(text.find(grund.toStdString()) != std::string::npos, text.c_str());
        QVERIFY(text.find(datei.string()) != std::string::npos);
        // The tables stay as they were.
        Module1 beispiel;
        fuelleBeispiel(beispiel);
        vergleicheDatenbank(beispiel, m);
    }

    /// Past the capacities: refused with the line, not cut short.
    void zuGross_data() {
        QTest::addColumn<int>("saetze");
        QTest::addColumn<int>("stoffe");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("grund");
        QTest::newRow("1000 Saetze") << 1000 << 1 << -1 << "";
        QTest::newRow("1001 Saetze") << 1001 << 1 << 1002 << "more than 1000 feed records";
        QTest::newRow("998 Stoffe") << 2 << 998 << -1 << "";
        QTest::newRow("999 Stoffe") << 2 << 999 << 1 << "more than 998 substances";
    }
    void zuGross() {
        QFETCH(int, saetze);
        QFETCH(int, stoffe);
        QFETCH(int, zeile);
        QFETCH(QString, grund);
        std::string text = Kopf;
        for (int j = 1; j <= stoffe; ++j)
            text += "\tResidueInputValue\tS" + std::to_string(j);
        text += "\r\n";
        // The residue of substance j in record i is i + j, so the last value read tells whether
        // the last row and column were reached: 1000 + 1 or 2 + 998.
        for (int i = 1; i <= saetze; ++i) {
            text += "Fat\tcrop\tcomm\tifn\t1\t2\t3\t4\t5";
            for (int j = 1; j <= stoffe; ++j)
                text += "\t1\t" + std::to_string(i + j);
            text += "\r\n";
        }
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        schreibeDatei(datei, text);
        Module1 m;
        const auto fehler = lade_Futtermitteldatei(m, datei);
        if (zeile < 0) {
            QVERIFY2(!fehler, fehler ? fehler->text().c_str() : "");
            QCOMPARE(m.AnzahlFuttermittel, saetze);
            QCOMPARE(m.Schadstoffnamen.size(), std::size_t(stoffe));
            // Substance number stoffe is in row stoffe + 2; the largest case fills row 1000.
            QCOMPARE(m.Werte(stoffe + 2, saetze), double(saetze + stoffe));
            return;
        }
        QVERIFY(fehler);
        QCOMPARE(fehler->zeile, zeile);
        QVERIFY2(fehler->text().find(grund.toStdString()) != std::string::npos, fehler->text().c_str());
        // The records before the excess one were valid, yet none of them may appear in the tables.
        QCOMPARE(m.AnzahlFuttermittel, 0);
        QVERIFY(m.Schadstoffnamen.empty());
    }

    /// Kind codes are rounded half to even and kept as read; only 0 and 1 have a name.
    void wertarten() {
        Module1 m;
        QVERIFY(!lade_Futtermitteldatei(m, fixture("wertarten.tab")));
        // Expected kinds of the four records, one array per substance. A negative kind such as -2
        // is kept too.
        const std::int16_t alpha[] = {1, 0, 2, 0};
        const std::int16_t beta[] = {0, 2, 7, -2};
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(m.ArtSchadstoffwert(1, i), alpha[i - 1]);
            QCOMPARE(m.ArtSchadstoffwert(2, i), beta[i - 1]);
        }
        QCOMPARE(artName(0), std::string("STMR"));
        QCOMPARE(artName(1), std::string("STMR-P"));
        QCOMPARE(artName(7), std::string(""));
        QCOMPARE(artName(-1), std::string(""));
        QCOMPARE(artName(32767), std::string(""));
    }

    void randfaelle() {
        // Three fixtures are read into the same object, so the name comparisons also show that
        // each read replaces the earlier list.
        Module1 m;
        // Nine titles only: one substance named after the ninth, whose two fields a record then needs.
        QVERIFY(!lade_Futtermitteldatei(m, fixture("nur_neun_titel.tab")));
        QCOMPARE(m.Schadstoffnamen, std::vector<std::string>{"max trout (%)"});
        QCOMPARE(m.ArtSchadstoffwert(1, 1), std::int16_t(1));
        QCOMPARE(m.Werte(3, 1), 0.25);

        // A header ending with a TAB gives a further substance with an empty name.
        QVERIFY(!lade_Futtermitteldatei(m, fixture("kopf_mit_tab.tab")));
        QCOMPARE(m.Schadstoffnamen, (std::vector<std::string>{"Alpha", "Beta", "Gamma", ""}));
        // Row 5 is the third substance and row 6 the fourth, whose name is empty: its value is
        // stored like the others.
        QCOMPARE(m.Werte(5, 1), 3.0);
        QCOMPARE(m.Werte(6, 1), 9.0);

        // Lines written by the sort end with a TAB; texts are trimmed, numbers read with "," as well.
        QVERIFY(!lade_Futtermitteldatei(m, fixture("sortiert.tab")));
        QCOMPARE(m.AnzahlFuttermittel, 2);
        QCOMPARE(m.Kategorie(1), std::string("By-Products"));
        QCOMPARE(m.Crop(1), std::string("Wheat"));
        QCOMPARE(m.Commodity(1), std::string("bran"));
        QCOMPARE(m.Werte(2, 1), 17.5);
        QCOMPARE(m.Werte(4, 1), 1.0);
        QCOMPARE(m.Werte(4, 2), 0.125);

        // LF-only lines, and blank lines after the last record.
        for (const char *name : {"nur_lf.tab", "leerzeilen_am_ende.tab"}) {
            // A fresh object for each fixture, so the second cannot pass on values left by the
            // first.
            Module1 n;
            QVERIFY(!lade_Futtermitteldatei(n, fixture(name)));
            QCOMPARE(n.AnzahlFuttermittel, 2);
            QCOMPARE(n.Werte(4, 2), 1.0);
            QCOMPARE(n.Maximalgehalt(2, 1), 10.0);
        }
    }

    /// Texts are Windows-1252 in the file and UTF-8 in the program, both ways.
    void zeichensatz() {
        Module1 m;
        QVERIFY(!lade_Futtermitteldatei(m, fixture("cp1252.tab")));
        QCOMPARE(m.Schadstoffnamen[0], std::string("Caf\xC3\xA9ine \xE2\x82\xAC"));
        QCOMPARE(m.Crop(1), std::string("Soja\xC3\xBE"));
        QCOMPARE(m.Commodity(1), std::string("R\xC3\xA4pskuchen"));
        QCOMPARE(m.IFN(1), std::string("\xE2\x80\x9Cx\xE2\x80\x9D"));
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        QVERIFY(!schreibe_Futtermitteldatei(m, datei, '.'));
        // Comparing bytes also shows that text conversion, number format and line ends reproduce
        // the fixture.
        QCOMPARE(inhaltVon(datei), inhaltVon(fixture("cp1252.tab")));
    }

    /// A record line of any length keeps every value, far past 1000 characters after its first TAB.
    void langeZeile() {
        std::string text = Kopf;
        for (int j = 1; j <= 200; ++j)
            text += "\tResidueInputValue\tSubstance number " + std::to_string(j);
        // Record line: four texts, five numbers, then 200 pairs of kind and value, such as 1 and
        // 1.000125 for the first substance.
        text += "\r\nBy-Products\tWheat\tbran\t4-05-190\t17.5\t4.5\t88\t20\t10";
        for (int j = 1; j <= 200; ++j)
            text += "\t" + std::to_string(j % 2) + "\t" + std::to_string(j) + ".000125";
        text += "\r\n";
        // Guards the test itself: the text must stay well above the length it is meant to exceed.
        QVERIFY(text.size() > 3000);
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        schreibeDatei(datei, text);
        Module1 m;
        QVERIFY(!lade_Futtermitteldatei(m, datei));
        QCOMPARE(m.Schadstoffnamen.size(), std::size_t(200));
        QCOMPARE(m.Schadstoffnamen[199], std::string("Substance number 200"));
        for (int j = 1; j <= 200; ++j) {
            // The value contains the substance number, so a shift by one field would show at once.
            QCOMPARE(m.Werte(j + 2, 1), j + 0.000125);
            QCOMPARE(m.ArtSchadstoffwert(j, 1), static_cast<std::int16_t>(j % 2));
        }
    }

    /// The largest double reads exactly, an exponent at the lower limit of a 64-bit integer gives 0, and the
    /// file saves and reads back to the same values.
    void riesigerExponent() {
        Module1 m;
        QVERIFY(!lade_Futtermitteldatei(m, fixture("exponent_grenzen.tab")));
        QCOMPARE(m.Werte(3, 1), DBL_MAX);
        QCOMPARE(m.Werte(4, 1), 0.0);
        QCOMPARE(m.Werte(3, 2), -DBL_MAX);
        QCOMPARE(m.Werte(4, 2), 0.0);
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        // The extreme values must also survive the writer: printed with too few digits, the
        // largest double could round up and no longer be readable.
        QVERIFY(!schreibe_Futtermitteldatei(m, datei, ','));
        Module1 zurueck;
        QVERIFY(!lade_Futtermitteldatei(zurueck, datei));
        vergleicheDatenbank(m, zurueck);
    }

    /// Lines ended by CR CR LF and control characters inside texts: the CRs at a line end belong to it, every
    /// other control character reads as a blank; the database then saves and reads back to the same tables.
    void steuerzeichen() {
        Module1 m;
        QVERIFY(!lade_Futtermitteldatei(m, fixture("steuerzeichen.tab")));
        QCOMPARE(m.Schadstoffnamen, (std::vector<std::string>{"Al pha", "Beta"}));
        QCOMPARE(m.AnzahlFuttermittel, 2);
        QCOMPARE(m.Crop(1), std::string("Soy bean"));
        QCOMPARE(m.Commodity(1), std::string("oil"));
        QCOMPARE(m.Commodity(2), std::string("bran"));
        QCOMPARE(m.Werte(4, 1), 0.5);
        QCOMPARE(m.Werte(4, 2), 2.0);
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        QVERIFY(!schreibe_Futtermitteldatei(m, datei, '.'));
        Module1 zurueck;
        QVERIFY(!lade_Futtermitteldatei(zurueck, datei));
        vergleicheDatenbank(m, zurueck);

        // A CR or another control character that an edit left in a text is written as the blank it reads as.
        m.Crop(2) = "Whe\rat\x7F";
        m.Schadstoffnamen[1] = "Be\x02ta";
        QVERIFY(!schreibe_Futtermitteldatei(m, datei, '.'));
        // The object read before is used again; its old texts must be overwritten.
        QVERIFY(!lade_Futtermitteldatei(zurueck, datei));
        QCOMPARE(zurueck.Crop(2), std::string("Whe at"));
        QCOMPARE(zurueck.Schadstoffnamen[1], std::string("Be ta"));
    }

    /// A CR ends a line wherever it stands, so a CR inside a field splits its line: the reader refuses the
    /// record where its fields no longer fit, naming that line, and the tables keep what they held.
    void wagenruecklaufImFeld_data() {
        QTest::addColumn<int>("stelle"); // where record 2 below holds the CR; -1: the fixture, with CRs in names
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("grund");
        QTest::newRow("in a substance name") << -1 << 2 << "the record has 3 fields, but the header announces 11.";
        QTest::newRow("in a crop") << 7 << 3 << "the record has 2 fields, but the header announces 11.";
        QTest::newRow("before a record") << 0 << 3
                                         << "the line is empty, but a record needs the 11 fields that the header "
                                            "announces.";
    }
    void wagenruecklaufImFeld() {
        QFETCH(int, stelle);
        QFETCH(int, zeile);
        QFETCH(QString, grund);
        QTemporaryDir dir;
        fs::path pfad = fixture("wagenruecklauf.tab");
        if (stelle >= 0) {
            // Eleven fields, matching a header with one substance.
            const std::string satz = "Fat\tSoybean\toil\t4-07-983\t0\t100\t99.5\t10\t15\t1\t0.25";
            std::string zwei = satz;
            zwei.insert(static_cast<std::size_t>(stelle), 1, '\r');
            pfad = fs::path(dir.path().toStdString()) / "feedstuff.tab";
            schreibeDatei(pfad,
                          Kopf + "\tResidueInputValue\tAlpha\r\n" + satz + "\r\n" + zwei + "\r\n" + satz + "\r\n");
        }
        Module1 m;
        // A name that does not occur in the files, to show that the list was not touched.
        m.Schadstoffnamen = {"vorher"};
        const auto fehler = lade_Futtermitteldatei(m, pfad);
        QVERIFY(fehler);
        QCOMPARE(fehler->zeile, zeile);
        QVERIFY2(fehler->text().find(grund.toStdString()) != std::string::npos, fehler->text().c_str());
        QCOMPARE(m.Schadstoffnamen, std::vector<std::string>{"vorher"});
    }

    /// Texts of up to 1000 characters are read whole; a 5 MB name is refused in one pass, and the message
    /// quotes at most the start of it.
    void riesigerName() {
        Module1 m;
        QVERIFY(!lade_Futtermitteldatei(m, fixture("text_1000.tab")));
        QCOMPARE(m.Schadstoffnamen[1], std::string(1000, 'B'));
        QCOMPARE(m.Crop(1), std::string(1000, 'r'));
        QCOMPARE(m.IFN(1), std::string(1000, '9'));
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        QVERIFY(!schreibe_Futtermitteldatei(m, datei, '.'));
        // The longest permitted texts must also pass the writer, so that the limits of reading and
        // writing agree.
        Module1 zurueck;
        QVERIFY(!lade_Futtermitteldatei(zurueck, datei));
        vergleicheDatenbank(m, zurueck);

        const std::string name(5 * 1024 * 1024, 'N');
        QElapsedTimer uhr;
        uhr.start();
        schreibeDatei(datei, Kopf + "\tResidueInputValue\t" + name + "\r\nFat\ta\tb\tc\t1\t2\t3\t4\t5\t1\t7\r\n");
        const auto fehler = lade_Futtermitteldatei(m, datei);
        // The time covers writing the file and reading it, and is printed for information; the
        // test sets no limit for it.
        qInfo("a 5 MB name refused in %lld ms", static_cast<long long>(uhr.elapsed()));
        QVERIFY(fehler);
        QCOMPARE(fehler->zeile, 1);
        // The name list still comes from the fixture read at the start.
        QCOMPARE(m.Schadstoffnamen[1], std::string(1000, 'B'));
        const std::string meldung = fehler->text();
        // Allows for the path and 200 further bytes, which a message quoting the whole name would
        // far exceed.
        QVERIFY2(meldung.size() < datei.string().size() + 200, meldung.c_str());
        QVERIFY2(meldung.find("\"" + std::string(60, 'N') + "\xE2\x80\xA6\"") != std::string::npos, meldung.c_str());
    }

    /// The writer refuses a text the reader would refuse, and only such a text: a name or a record's text
    /// (as the reader trims it) of more than 1000 characters of the file, or one holding a TAB or a line
    /// feed. The message names the substance or the record and the field, and the old file stays.
    void schreibenTextlaenge_data() {
        // The number selects the text to change and later the text to read back, through two
        // arrays in the same order.
        QTest::addColumn<int>("feld"); // 0 a substance name, 1 to 4 a text of record 2
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung"); // empty: written, and read back as `gelesen`
        QTest::addColumn<QString>("gelesen");
        const QString belassen = QStringLiteral("; the file was left as it was.");
        const QString zitat = QString(60, 'x') + QChar(0x2026);
        QTest::newRow("name, 1000") << 0 << QString(1000, 'x') << QString() << QString(1000, 'x');
        // An accented letter takes two bytes in memory but one in the file. The limit counts
        // characters of the file, so 1000 of them pass although they occupy 2000 bytes here.
        QTest::newRow("name, 1000 accented letters")
            << 0 << QString(1000, QChar(0xE9)) << QString() << QString(1000, QChar(0xE9));
        // Characters the code page lacks are written as question marks, one for each, so the name
        // is accepted but reads back changed.
        QTest::newRow("name, 1000 letters outside the code page")
            << 0 << QString(1000, QChar(0x3A9)) << QString() << QString(1000, '?');
        QTest::newRow("name, 1001") << 0 << QString(1001, 'x')
                                    << "line 1: the name of substance 2 (field 13), \"" + zitat +
                                           "\", has 1001 characters; a text may have at most 1000" + belassen
                                    << QString();
        // Blanks at the end of a substance name count: 999 + 2 = 1001. The texts of a record are
        // trimmed first, so the crop below passes with 1005 characters.
        QTest::newRow("name, 999 and two blanks")
            << 0 << QString(999, 'x') + "  "
            << "line 1: the name of substance 2 (field 13), \"" + zitat +
                   "\", has 1001 characters; a text may have at most 1000" + belassen
            << QString();
        QTest::newRow("category, 1001") << 1 << QString(1001, 'x')
                                        << "line 3: the Category (field 1) of feed record 2, \"" + zitat +
                                               "\", has 1001 characters; a text may have at most 1000" + belassen
                                        << QString();
        QTest::newRow("crop, 1000 and blanks")
            << 2 << "  " + QString(1000, 'x') + "   " << QString() << QString(1000, 'x');
        // The control character turns into a blank at the end and is trimmed, which brings the
        // text back to 1000.
        QTest::newRow("crop, 1000 and a control character")
            << 2 << QString(1000, 'x') + QChar(0x01) << QString() << QString(1000, 'x');
        QTest::newRow("commodity, 1001 accented letters")
            << 3 << QString(1001, QChar(0xE9))
            << "line 3: the Commodity (field 3) of feed record 2, \"" + QString(60, QChar(0xE9)) + QChar(0x2026) +
                   "\", has 1001 characters; a text may have at most 1000" + belassen
            << QString();
        QTest::newRow("IFN code, 1001") << 4 << QString(1001, 'x')
                                        << "line 3: the IFN Code (field 4) of feed record 2, \"" + zitat +
                                               "\", has 1001 characters; a text may have at most 1000" + belassen
                                        << QString();
        QTest::newRow("IFN code, a TAB") << 4 << QStringLiteral("5-04\t604")
                                         << "line 3: the IFN Code (field 4) of feed record 2, \"5-04\t604\", holds a "
                                            "TAB or a line break" +
                                                belassen
                                         << QString();
        QTest::newRow("crop, a line feed") << 2 << QStringLiteral("Rape\nseed")
                                           << "line 3: the Crop (field 2) of feed record 2, \"Rape\nseed\", holds a "
                                              "TAB or a line break" +
                                                  belassen
                                           << QString();
    }
    void schreibenTextlaenge() {
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        QFETCH(QString, gelesen);
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "feedstuff.tab";
        schreibeDatei(datei, "old content");
        Module1 m;
        fuelleBeispiel(m);
        // Pointers into the filled tables, so that one assignment below changes the chosen text
        // and leaves the rest of the example valid.
        std::string *ziel[] = {&m.Schadstoffnamen[1], &m.Kategorie(2), &m.Crop(2), &m.Commodity(2), &m.IFN(2)};
        *ziel[feld] = text.toStdString();
        const auto fehler = schreibe_Futtermitteldatei(m, datei, '.');
        if (!meldung.isEmpty()) {
            // The flag marks an error the user can correct by editing a text, in contrast to a
            // failure of the disk or folder.
            QVERIFY(fehler && fehler->textAbgelehnt);
            QCOMPARE(QString::fromStdString(fehler->text()),
                     "The file " + QString::fromStdString(datei.string()) + ", " + meldung);
            QCOMPARE(inhaltVon(datei), std::string("old content"));
            QCOMPARE(dateienIn(dir), std::vector<std::string>{"feedstuff.tab"});
            return;
        }
        QVERIFY2(!fehler, fehler ? fehler->text().c_str() : "");
        Module1 zurueck;
        const auto lesefehler = lade_Futtermitteldatei(zurueck, datei);
        QVERIFY2(!lesefehler, lesefehler ? lesefehler->text().c_str() : "");
        const std::string gelesenZiel[] = {zurueck.Schadstoffnamen[1], zurueck.Kategorie(2), zurueck.Crop(2),
                                           zurueck.Commodity(2), zurueck.IFN(2)};
        QCOMPARE(QString::fromStdString(gelesenZiel[feld]), gelesen);
        // The record after the changed one must be intact, which shows that the long text did not
        // shift any fields or lines.
        QCOMPARE(zurueck.Crop(3), m.Crop(3));
    }

    /// After a read of fewer records the entries above keep what they held; no reader looks at them.
    void eintraegeUeberNBleiben() {
        Module1 m;
        QVERIFY(!lade_Futtermitteldatei(m, fixture("wertarten.tab")));
        QCOMPARE(m.AnzahlFuttermittel, 4);
        QVERIFY(!lade_Futtermitteldatei(m, fixture("nur_lf.tab")));
        // The count decides which entries are valid. Code that uses the tables has to stop there,
        // because record 3 below still comes from the first fixture.
        QCOMPARE(m.AnzahlFuttermittel, 2);
        QCOMPARE(m.Crop(2), std::string("Wheat"));
        QCOMPARE(m.Crop(3), std::string("Palm"));
        QCOMPARE(m.ArtSchadstoffwert(2, 3), std::int16_t(7));
    }
};

QTEST_APPLESS_MAIN(TstFeeddatei)
#include "tst_feeddatei.moc"
