/*
 * Checks the loaders for the species, fish-meal and feed files: what they store in a Module1, and
 * which line and message they give when they refuse a file. Prepared fixtures and files written to
 * a temporary directory cover odd formats, while the shipped input files show that data and
 * loaders agree. A loader's result is empty on success and carries a line number and text on
 * failure, so a negated call means success. Tests build their own Module1 objects and share no
 * state; a function ending in _data supplies the rows for the test of the same name.
 */
#include "core/database/futtermitteldatei.h"
#include "core/database/module1.h"
#include "core/database/referenzdateien.h"

#include <QtTest>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace tarvelin;
namespace fs = std::filesystem;

namespace {

// The base directory is a macro set by the build. The name is not checked, so the error tests can
// ask for a file that does not exist.
fs::path fixture(const char *name) {
    return fs::path(TARVELIN_TEST_DATA) / "database" / name;
}
fs::path eingabe(const char *name) {
    return fs::path(TARVELIN_INPUT_DIR) / name;
}

// Binary mode keeps CR and LF as they stand in the file, which the line-end tests depend on. A
// file that cannot be opened gives an empty string, not an error.
std::string inhaltVon(const fs::path &datei) {
    std::ifstream f(datei, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

/// Shares (fractions of the diet) of fish meal, starch and oil that alone meet the lipid and protein targets
/// and sum to 1, by Cramer's rule; false when the three columns are dependent.
bool extraAnteile(double fmLipid, double fmProtein, double lipid, double protein, double anteil[3]) {
    // Rows: lipid, protein, sum; columns: fish meal, starch (0.1, 0.1), oil (100, 0).
    const double a[3][3] = {{fmLipid, 0.1, 100}, {fmProtein, 0.1, 0}, {1, 1, 1}};
    // Example with a meal of 8 % lipid and 60 % protein and targets of 8 and 32: the determinant d
    // is 5984.8 and the one for fish meal 3187.6, so its share is 0.5326; starch gets 0.4304 and
    // oil 0.0370. The shares add up to 1, and 60 * 0.5326 + 0.1 * 0.4304 gives the protein target
    // of 32.
    const double b[3] = {lipid, protein, 1};
    auto det = [](const double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    // A meal with the same 0.1 and 0.1 as starch makes two columns equal and d zero. The function
    // then returns before writing to anteil, so the caller must not read the array after false.
    const double d = det(a);
    if (std::fabs(d) < 1e-12)
        return false;
    // For unknown k, column k of the matrix is replaced by the targets and the determinant divided
    // by d. A share may come out negative or above 1; the caller has to check that.
    for (int k = 0; k < 3; ++k) {
        double m[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                m[r][c] = c == k ? b[r] : a[r][c];
        anteil[k] = det(m) / d;
    }
    return true;
}

} // namespace

/// The species and fish-meal files, and the example data shipped in Input/.
class TstReferenzdateien : public QObject {
    Q_OBJECT
private slots:
    // The plain good case; the second name is expected with its trailing blanks, so the loader
    // must not trim it.
    void fischarten() {
        Module1 m;
        QVERIFY(!lade_Fischarten(m, fixture("fischarten_gut.tab")));
        QCOMPARE(m.Fischartname(1), std::string("Common carp"));
        QCOMPARE(m.Fischartname(2), std::string("Rainbow trout  "));
        // The first index is the target, 1 for lipid and 2 for protein. The second is the species
        // counted from 0, although Fischartname counts from 1: Fischartziel(2, 1) is the protein
        // target of Fischartname(2).
        QCOMPARE(m.Fischartziel(1, 0), 25.5);
        QCOMPARE(m.Fischartziel(1, 1), 18.0);
        QCOMPARE(m.Fischartziel(2, 0), 30.0);
        QCOMPARE(m.Fischartziel(2, 1), 42.0);
    }

    /// A line with fewer values than species gives the later species the line's last value (LF-only lines).
    void fischartenWenigWerte() {
        Module1 m;
        QVERIFY(!lade_Fischarten(m, fixture("fischarten_wenig_werte.tab")));
        QCOMPARE(m.Fischartname(2), std::string("Rainbow trout"));
        QCOMPARE(m.Fischartziel(1, 0), 8.0);
        QCOMPARE(m.Fischartziel(1, 1), 8.0);
        QCOMPARE(m.Fischartziel(2, 1), 42.0);
    }

    // Column zeile is the line the error must name: 0 when there is no file to have lines, and the
    // number of the absent line when the file stops too early, so a file of two lines gives 3.
    void fischartenFehler_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("grund");
        QTest::newRow("fehlt") << "gibt_es_nicht.tab" << 0 << "does not exist";
        QTest::newRow("leer") << "leer.tab" << 1 << "the species names are missing";
        QTest::newRow("zwei Zeilen") << "fischarten_zwei_zeilen.tab" << 3 << "the protein targets are missing";
        QTest::newRow("TAB am Ende") << "fischarten_tab_am_ende.tab" << 1 << "it names 3 species";
        QTest::newRow("ein Feld") << "fischarten_ein_feld.tab" << 1 << "it names 1 species";
        QTest::newRow("Ziel zu gross") << "fischarten_zu_gross.tab" << 3
                                       << "line 3: the protein target of \"Rainbow trout\": \"-1e400\" lies beyond "
                                          "the range of numbers the program can hold (at most "
                                          "1.7976931348623157E+308 in magnitude).";
    }
    // A refused file must leave the module as it was, besides giving the right line and message.
    void fischartenFehler() {
        QFETCH(QString, name);
        QFETCH(int, zeile);
        QFETCH(QString, grund);
        Module1 m;
        // Marks set before the load. They must survive it, and the second name, left empty here,
        // must stay empty, so a loader that stores values as it reads would be caught even if the
        // error comes on the last line.
        m.Fischartname(1) = "carp";
        m.Fischartziel(2, 1) = 7;
        const fs::path datei = fixture(name.toUtf8().constData());
        const auto fehler = lade_Fischarten(m, datei);
        QVERIFY(fehler);
        QCOMPARE(fehler->zeile, zeile);
        QVERIFY2(fehler->text().find(grund.toStdString()) != std::string::npos, fehler->text().c_str());
        // The message has to name the file with its full path, whatever the reason for the
        // refusal.
        QVERIFY(fehler->text().find(datei.string()) != std::string::npos);
        QCOMPARE(m.Fischartname(1), std::string("carp"));
        QCOMPARE(m.Fischartname(2), std::string());
        QCOMPARE(m.Fischartziel(2, 1), 7.0);
    }

    /// After each TAB a line of the species file is read for at most 1000 characters: a name of any length is
    /// cut, a TAB past that span is not seen, and the rest of the line is read as if it were not there.
    void fischartenLangeZeilen_data() {
        QTest::addColumn<QByteArray>("zeile1");
        QTest::addColumn<QByteArray>("zeile2");
        QTest::addColumn<QByteArray>("karpfen");
        QTest::addColumn<QByteArray>("forelle");
        QTest::addColumn<double>("lipidForelle");
        QTest::addColumn<QString>("fehler");
        // Far longer than the span of 1000 characters, so the cut has to come from the reader and
        // not from the length of the line.
        const QByteArray mb5(5 * 1024 * 1024, 'T');
        // The span starts after the first TAB. "Common carp" and its TAB use 12 characters of it,
        // which leaves 988 for the trout.
        QTest::newRow("trout named by 5 MB")
            << "Species\tCommon carp\t" + mb5 << QByteArray("Lipid\t8\t18") << QByteArray("Common carp")
            << QByteArray(1000 - 12, 'T') << 18.0 << QString();
        // The carp with its two blanks and TAB takes 14 characters and the blanks before the trout
        // 3, so 983 letters remain. The carp's name is expected without its outer blanks, the
        // trout's with its leading ones.
        QTest::newRow("trout named by 5 MB, blanks first")
            << "Species\t Common carp \t   " + mb5 << QByteArray("Lipid\t8\t18") << QByteArray("Common carp")
            << "   " + QByteArray(1000 - 17, 'T') << 18.0 << QString();
        // 999 letters and the TAB fill the span exactly. The TAB is still seen, so there are two
        // species, the second with an empty name, and that is accepted.
        QTest::newRow("the span ends at the TAB after the carp")
            << "Species\t" + QByteArray(999, 'C') + "\tRainbow trout" << QByteArray("Lipid\t8\t18")
            << QByteArray(999, 'C') << QByteArray() << 18.0 << QString();
        // One letter more than in the row above pushes the TAB to character 1001. A single name is
        // left and the file is refused; the 0.0 for the lipid target is not looked at in this row.
        QTest::newRow("the TAB before the trout lies past the span")
            << "Species\t" + QByteArray(1000, 'C') + "\tRainbow trout" << QByteArray("Lipid\t8\t18") << QByteArray()
            << QByteArray() << 0.0 << "line 1: it names 1 species";
        // 12 characters for the carp and 13 for "Rainbow trout" leave 975 blanks, which stay part
        // of the trout's name. The TAB before the third name comes later, so the file is not
        // refused for naming three species.
        QTest::newRow("a third name past the span is not seen")
            << "Species\tCommon carp\tRainbow trout" + QByteArray(2000, ' ') + "\tPike" << QByteArray("Lipid\t8\t18")
            << QByteArray("Common carp") << "Rainbow trout" + QByteArray(1000 - 12 - 13, ' ') << 18.0 << QString();
        // The span after "Lipid" holds the 8 and then blanks, so 18 is not reached. The line
        // counts as one with too few values, and the trout gets its last value, 8.
        QTest::newRow("the trout's lipid target lies past the span")
            << QByteArray("Species\tCommon carp\tRainbow trout") << "Lipid\t8" + QByteArray(2000, ' ') + "\t18"
            << QByteArray("Common carp") << QByteArray("Rainbow trout") << 8.0 << QString();
    }
    void fischartenLangeZeilen() {
        QFETCH(QByteArray, zeile1);
        QFETCH(QByteArray, zeile2);
        QFETCH(QByteArray, karpfen);
        QFETCH(QByteArray, forelle);
        QFETCH(double, lipidForelle);
        QFETCH(QString, fehler);
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "Species.tab";
        {
            // The inner block closes the stream, so the text is on disk before the loader opens
            // the file. The protein line is the same in all rows and stays short.
            std::ofstream f(datei, std::ios::binary);
            f << zeile1.toStdString() << "\r\n" << zeile2.toStdString() << "\r\nProtein\t32\t42\r\n";
        }
        Module1 m;
        const auto ergebnis = lade_Fischarten(m, datei);
        // A row with an error text ends here; the names and targets below are compared for rows
        // that must load.
        if (!fehler.isEmpty()) {
            QVERIFY(ergebnis);
            QVERIFY2(ergebnis->text().find(fehler.toStdString()) != std::string::npos, ergebnis->text().c_str());
            return;
        }
        QVERIFY2(!ergebnis, ergebnis ? ergebnis->text().c_str() : "");
        QCOMPARE(m.Fischartname(1), karpfen.toStdString());
        QCOMPARE(m.Fischartname(2), forelle.toStdString());
        QVERIFY(m.Fischartname(2).size() <= 1000);
        QCOMPARE(m.Fischartziel(1, 0), 8.0);
        QCOMPARE(m.Fischartziel(1, 1), lipidForelle);
        QCOMPARE(m.Fischartziel(2, 1), 42.0);
    }

    // The first two rows read the same file and differ in the decimal separator asked for, so a
    // difference can come from the formatting alone. The third has the same values in another
    // layout.
    void fischmehl_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<char>("trenner");
        QTest::addColumn<QStringList>("eintraege");
        QTest::newRow("drei, Punkt") << "fischmehl_drei.tab" << '.'
                                     << QStringList{"60 % protein, 8% lipid", "64.5 % protein, 11% lipid",
                                                    "68 % protein, 9% lipid"};
        QTest::newRow("drei, Komma") << "fischmehl_drei.tab" << ','
                                     << QStringList{"60 % protein, 8% lipid", "64,5 % protein, 11% lipid",
                                                    "68 % protein, 9% lipid"};
        QTest::newRow("freies Format") << "fischmehl_frei.tab" << '.'
                                       << QStringList{"60 % protein, 8% lipid", "64.5 % protein, 11% lipid",
                                                      "68 % protein, 9% lipid"};
    }
    void fischmehl() {
        QFETCH(QString, name);
        QFETCH(char, trenner);
        QFETCH(QStringList, eintraege);
        Module1 m;
        QVERIFY(!lade_Fischmehlsorten(m, fixture(name.toUtf8().constData())));
        QCOMPARE(m.AnzahlFischmehlsorten, 3);
        // Types count from 0. Column 1 is lipid and column 2 protein, the reverse of the order in
        // the file and in the entry text, so the second type "64.5 % protein, 11% lipid" has 64.5
        // in column 2.
        QCOMPARE(m.Fischmehlwerte(1, 2), 64.5);
        QCOMPARE(m.Fischmehlwerte(1, 1), 11.0);
        QStringList texte;
        for (const auto &e : fischmehlEintraege(m, trenner))
            texte << QString::fromStdString(e);
        QCOMPARE(texte, eintraege);
        // With exactly three types the default is the last of them.
        QCOMPARE(StandardFischmehlsorte, m.AnzahlFischmehlsorten - 1);
    }

    void fischmehlFehler_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("grund");
        QTest::newRow("fehlt") << "gibt_es_nicht.tab" << 0 << "does not exist";
        QTest::newRow("leer") << "leer.tab" << 1 << "header line is missing";
        QTest::newRow("nur Kopf") << "fischmehl_nur_kopf.tab" << 2 << "holds 0 fish-meal types";
        QTest::newRow("zwei Sorten") << "fischmehl_zwei.tab" << 4 << "holds 2 fish-meal types; it must hold at least 3";
        QTest::newRow("zwoelf Sorten") << "fischmehl_zwoelf.tab" << 13 << "more than 11 fish-meal types";
        QTest::newRow("keine Zahl") << "fischmehl_keine_zahl.tab" << 4
                                    << "line 4: the protein value of fish-meal type 3: \"abc\" is not a number.";
        QTest::newRow("ungerade") << "fischmehl_ungerade.tab" << 4 << "has no lipid value";
        // 68,5 9 is three numbers: the message names that line, not the last one.
        QTest::newRow("Dezimalkomma") << "fischmehl_dezimalkomma.tab" << 3
                                      << "which holds 3 numbers, protein and lipid values no longer pair up. \",\" "
                                         "separates numbers in this file, so \"68,5\" reads as the two numbers 68 "
                                         "and 5; a decimal needs a point (68.5).";
        // A lipid value with an exponent at the limit of a 64-bit integer.
        QTest::newRow("Exponent riesig") << "fischmehl_exponent.tab" << 4
                                         << "line 4: the lipid value of fish-meal type 3: \"1e9223372036854775807\" "
                                            "lies beyond the range of numbers the program can hold (at most "
                                            "1.7976931348623157E+308 in magnitude).";
    }
    void fischmehlFehler() {
        QFETCH(QString, name);
        QFETCH(int, zeile);
        QFETCH(QString, grund);
        Module1 m;
        // Values that no row of the table loads. If a refused file changed either the table or the
        // count, the comparisons at the end would show it.
        m.Fischmehlwerte(0, 2) = 99;
        m.AnzahlFischmehlsorten = 1;
        const fs::path datei = fixture(name.toUtf8().constData());
        const auto fehler = lade_Fischmehlsorten(m, datei);
        QVERIFY(fehler);
        QCOMPARE(fehler->zeile, zeile);
        QVERIFY2(fehler->text().find(grund.toStdString()) != std::string::npos, fehler->text().c_str());
        QVERIFY(fehler->text().find(datei.string()) != std::string::npos);
        QCOMPARE(m.Fischmehlwerte(0, 2), 99.0);
        QCOMPARE(m.AnzahlFischmehlsorten, 1);
    }

    /// A word of any length is refused in one pass, and the message quotes at most the start of it.
    void riesigesWort() {
        QTemporaryDir dir;
        const fs::path datei = fs::path(dir.path().toStdString()) / "Fishmeal.tab";
        {
            std::ofstream f(datei, std::ios::binary);
            f << "Protein, lipid\r\n60, 8\r\n64.5, 11\r\n68, " << std::string(5 * 1024 * 1024, 'f') << "\r\n";
        }
        // The time is only reported, not tested, since a limit would depend on the machine.
        QElapsedTimer uhr;
        uhr.start();
        Module1 m;
        const auto fehler = lade_Fischmehlsorten(m, datei);
        qInfo("a 5 MB word refused in %lld ms", static_cast<long long>(uhr.elapsed()));
        QVERIFY(fehler);
        QCOMPARE(fehler->zeile, 4);
        const std::string meldung = fehler->text();
        // The whole message is compared. It quotes 60 characters of the word followed by an
        // ellipsis, written here as its three UTF-8 bytes.
        QCOMPARE(meldung, "The file " + datei.string() + ", line 4: the lipid value of fish-meal type 3: \"" +
                              std::string(60, 'f') + "\xE2\x80\xA6\" is not a number.");
    }

    /// A file whose lines end with CR alone (older Mac spreadsheets save text so), with a mix of line ends, or
    /// with CR CR LF reads exactly as its CR LF twin; a feed database read so and written again gives the twin's
    /// file, every record kept.
    void zeilenenden_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("form");
        // Three files in three forms make nine rows, each with its own name so that a failure
        // tells which pair broke.
        for (const char *datei : {"feedstuff.tab", "Species.tab", "Fishmeal.tab"})
            for (const char *form : {"CR", "mixed", "CR CR LF"})
                QTest::newRow((std::string(datei) + ", " + form).c_str()) << datei << form;
    }
    void zeilenenden() {
        QFETCH(QString, datei);
        QFETCH(QString, form);
        const std::string zwilling = inhaltVon(eingabe(datei.toUtf8().constData()));
        // Each CR LF of the shipped file in the form of the row; "mixed" takes CR LF, LF and CR by turns.
        std::string text;
        int ende = 0;
        // Walks the shipped text and copies everything but the CR LF pairs, which are written in
        // the wanted form. The extra step of i skips the LF of a pair, which would otherwise be
        // copied as a second line end.
        for (std::size_t i = 0; i < zwilling.size(); ++i) {
            if (zwilling.compare(i, 2, "\r\n") != 0) {
                text += zwilling[i];
                continue;
            }
            ++i;
            if (form == "CR")
                text += '\r';
            else if (form == "CR CR LF")
                text += "\r\r\n";
            else
                text += std::array<const char *, 3>{"\r\n", "\n", "\r"}[static_cast<std::size_t>(ende++ % 3)];
        }
        // Without a single CR LF in the shipped file the "mixed" text would equal the original and
        // the row would prove nothing.
        QVERIFY(ende > 0 || form != "mixed");
        QTemporaryDir dir;
        const fs::path pfad = fs::path(dir.path().toStdString()) / datei.toStdString();
        {
            std::ofstream f(pfad, std::ios::binary);
            f << text;
        }
        Module1 erwartet, gelesen;
        // Picks the loader by file name. The lambda's return type is deduced, so the three loaders
        // must return the same type.
        auto lesen = [&](Module1 &m, const fs::path &p) {
            if (datei == "Species.tab")
                return lade_Fischarten(m, p);
            if (datei == "Fishmeal.tab")
                return lade_Fischmehlsorten(m, p);
            return lade_Futtermitteldatei(m, p);
        };
        QVERIFY(!lesen(erwartet, eingabe(datei.toUtf8().constData())));
        const auto fehler = lesen(gelesen, pfad);
        QVERIFY2(!fehler, fehler ? fehler->text().c_str() : "");
        // Compares everything the three loaders fill in, whichever file was read. The parts that
        // this row did not load stay at their initial values in both modules and so compare equal.
        for (std::size_t sp = 1; sp <= 2; ++sp) {
            QCOMPARE(gelesen.Fischartname(sp), erwartet.Fischartname(sp));
            for (std::size_t r = 1; r <= 2; ++r)
                QCOMPARE(gelesen.Fischartziel(r, sp - 1), erwartet.Fischartziel(r, sp - 1));
        }
        QCOMPARE(gelesen.AnzahlFischmehlsorten, erwartet.AnzahlFischmehlsorten);
        for (std::size_t t = 0; t < static_cast<std::size_t>(erwartet.AnzahlFischmehlsorten); ++t)
            for (std::size_t k = 1; k <= 2; ++k)
                QCOMPARE(gelesen.Fischmehlwerte(t, k), erwartet.Fischmehlwerte(t, k));
        QCOMPARE(gelesen.AnzahlFuttermittel, erwartet.AnzahlFuttermittel);
        QCOMPARE(gelesen.Schadstoffnamen, erwartet.Schadstoffnamen);
        // Both modules are written with the same separator and the files compared byte by byte,
        // which also covers record fields not compared above. The second write replaces the
        // converted file, which has been read by then.
        if (datei == "feedstuff.tab") {
            QCOMPARE(gelesen.AnzahlFuttermittel, 49);
            const fs::path vonZwilling = fs::path(dir.path().toStdString()) / "zwilling.tab";
            QVERIFY(!schreibe_Futtermitteldatei(erwartet, vonZwilling, '.'));
            QVERIFY(!schreibe_Futtermitteldatei(gelesen, pfad, '.'));
            QCOMPARE(inhaltVon(pfad), inhaltVon(vonZwilling));
        }
    }

    /// The shipped example data read without error and fit what the program expects of them.
    void beispieldaten() {
        Module1 m;
        QVERIFY(!lade_Fischarten(m, eingabe("Species.tab")));
        QVERIFY(!lade_Futtermitteldatei(m, eingabe("feedstuff.tab")));
        QVERIFY(!lade_Fischmehlsorten(m, eingabe("Fishmeal.tab")));
        // The two feed files must be identical to the byte. As feedstuff.tab has just been loaded,
        // the match cannot come from two unreadable files that both gave empty text.
        QCOMPARE(inhaltVon(eingabe("feedstuff1.tab")), inhaltVon(eingabe("feedstuff.tab")));
        const std::string text = inhaltVon(eingabe("feedstuff.tab"));
        // Every line ends with CR LF, the last one included.
        QVERIFY(text.size() > 2 && text.substr(text.size() - 2) == "\r\n");
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n' || text[i] == '\r')
                QVERIFY(text[i] == '\r' ? text[i + 1] == '\n' : text[i - 1] == '\r');

        QVERIFY(m.Fischartname(1).find("carp") != std::string::npos);
        QVERIFY(m.Fischartname(2).find("trout") != std::string::npos);
        // Stricter than the loader, which is content with 3 types: the shipped file must offer at
        // least 5.
        QVERIFY(m.AnzahlFischmehlsorten >= 5 && m.AnzahlFischmehlsorten <= MaxFischmehlsorten);
        QVERIFY(m.AnzahlFuttermittel >= 40);
        QVERIFY(m.Schadstoffnamen.size() >= 6);

        // Compared as a set, so a misspelt or additional category fails just as a missing one
        // does.
        const std::set<std::string> erwartet = {"By-Products", "Cereal Grains/ Crop Seeds", "Fat", "Forages/Fodders",
                                                "Roots and Tubers"};
        std::set<std::string> kategorien;
        std::set<int> arten;
        std::set<int> artenBelastet;
        for (int i = 1; i <= m.AnzahlFuttermittel; ++i) {
            kategorien.insert(m.Kategorie(i));
            QVERIFY(m.Trockenmasse(i) > 0 && m.Trockenmasse(i) <= 100);
            QVERIFY(m.Werte(1, i) + m.Werte(2, i) <= 100);
        }
        QCOMPARE(kategorien, erwartet);
        // Substance j has its values in row j + 2 of Werte, after the two rows added up above, but
        // its kinds in row j of ArtSchadstoffwert: substance 1 uses rows 3 and 1.
        for (std::size_t j = 1; j <= m.Schadstoffnamen.size(); ++j) {
            int belastet = 0;
            for (int i = 1; i <= m.AnzahlFuttermittel; ++i) {
                arten.insert(m.ArtSchadstoffwert(j, i));
                if (m.Werte(j + 2, i) > 0) {
                    ++belastet;
                    artenBelastet.insert(m.ArtSchadstoffwert(j, i));
                }
            }
            // Each substance must occur in some feeds and be absent from others, so the examples
            // show both cases.
            QVERIFY2(belastet > 0 && belastet < m.AnzahlFuttermittel, m.Schadstoffnamen[j - 1].c_str());
        }
        // The first set allows no kind but 0 and 1. The second demands that both also occur with a
        // value above zero, which the first would not show if one kind stood only beside zeros.
        QCOMPARE(arten, (std::set<int>{0, 1}));
        QCOMPARE(artenBelastet, (std::set<int>{0, 1}));
    }

    /// For every substance, species and fish-meal type the maximum with fish meal, starch, oil and MRBD has a
    /// solution: the three extras alone meet both targets within their bounds, the substance's components
    /// taking share 0; the bounds keep the objective finite.
    void beispieldatenLoesbar() {
        Module1 m;
        QVERIFY(!lade_Fischarten(m, eingabe("Species.tab")));
        QVERIFY(!lade_Fischmehlsorten(m, eingabe("Fishmeal.tab")));
        for (int sp = 0; sp < 2; ++sp)
            for (int t = 0; t < m.AnzahlFischmehlsorten; ++t) {
                // Filled only when extraAnteile returns true; the check around the call leaves the
                // test before the array is read otherwise.
                double anteil[3];
                QVERIFY(extraAnteile(m.Fischmehlwerte(t, 1), m.Fischmehlwerte(t, 2), m.Fischartziel(1, sp),
                                     m.Fischartziel(2, sp), anteil));
                for (const double a : anteil)
                    QVERIFY2(a >= 0 && a <= 1, qPrintable(QString("species %1, fish meal %2").arg(sp).arg(t)));
            }
    }
};

// Runs the tests without an application object, since none of them needs an event loop.
QTEST_APPLESS_MAIN(TstReferenzdateien)
#include "tst_referenzdateien.moc"
