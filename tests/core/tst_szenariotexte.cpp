/*
 * Checks the scenario analysis and the reports it writes, comparing texts character by character,
 * blanks and CR LF included. `Lauf` supplies the inputs, a temporary folder and two callbacks, one
 * that fills the model and one that only says whether the run is solvable. `alleSzenarienRechnen`
 * calls them in that order for each scenario, sends text to the report files in the folder and
 * returns table, summary and remaining report text. The other tests call the text builders
 * directly or write the full report, which puts header and summary in front of the existing file.
 */
#include "berichtsbeispiel.h"
#include "core/report/berichtschreiben.h"
#include "core/report/berichtsdateien.h"
#include "core/report/berichtstext.h"
#include "core/report/rtf.h"
#include "core/scenarios/szenarien.h"

#include <QtTest>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace tarvelin;
using namespace tarvelin::testbeispiel;
namespace fs = std::filesystem;

namespace {

const std::string CRLF = "\r\n";
// The parentheses matter: with braces the 70 would be taken as a character and the string would be
// two characters long.
const std::string U70(70, '_');
// Begins with a blank of its own, so a heading that already ends in one shows two blanks before
// the dash.
const std::string MRBD = " - \"maximum reasonable balanced diet (MRBD)\"";
const std::string Meldung = "The problem is not solvable. Add more or try different components.";

std::string bytes(const fs::path &p) {
    // Binary mode keeps CR LF as it is on disk; text mode on Windows would turn it into LF and
    // hide a wrong line end. A missing file reads as an empty string, so tests for absence use
    // `fs::exists`.
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

/// A scenario analysis over one component whose runs are solvable where `loesbar` says so; every model build
/// and solver run is done by hand.
struct Lauf {
    Module1 m;
    Berichtseingaben e;
    // The folder is deleted together with this object, so the report files have to be read while
    // the `Lauf` is alive.
    QTemporaryDir ordner;
    int aufrufe = 0;
    // Carries the scenario number from the model callback to the solver callback, which gets no
    // arguments.
    int aktuell = 0;

    Lauf() {
        m.Datenpfad = ordner.path().toStdString();
        e.Schadstoffname = "S1";
        e.Fischartname = "Carp";
        e.Herstellerzeile = "Maker line";
        // Gives the model its one component before the analysis starts, as the analysis returns at
        // once when there is none. A residue of 0.5 at 88 percent dry matter is 0.5 / 0.88 = 0.568
        // in dry matter, and the same for the diet because the component makes up all of it.
        baue(m, e, {{"Crop A", "Commodity A", "Cereal", "0", 5, 50, 0.5, 88, 100, 100}}, {}, 0.568);
    }

    Szenariolauf rechne(const std::function<bool(int)> &loesbar, double zielwert = 0.568, char trenner = '.') {
        return alleSzenarienRechnen(
            m, e, trenner,
            [&](const Szenario &s, const Berichtseingaben &ein) {
                ++aufrufe;
                aktuell = s.Nummer;
                // `baue` works on a copy, so nothing it may change in the inputs reaches the next
                // scenario.
                Berichtseingaben kopie = ein;
                baue(m, kopie, {{"Crop A", "Commodity A", "Cereal", "0", 5, 50, 0.5, 88, 100, 100}},
                     {ein.Check1, ein.Check4, ein.Check5, 0, 0, 0}, zielwert);
            },
            [&] { m.Ergebnis.Loesbar = loesbar(aktuell); });
    }
};

/// The report body of one run of `Lauf` without extras.
std::string rumpfOhneExtras() {
    // Written out in full so that it does not depend on the code under test. The numbers belong to
    // the component in `Lauf`: 0.500 as entered, 0.568 after conversion to dry matter. The double
    // blank lines and the backslash before "dry matter" are part of the expected text.
    return "INPUT\r\n"
           "=====\r\n"
           "\r\n"
           "Target content for Carp:\r\n"
           " Crude fat\t8.00%\r\n"
           " Crude protein\t32.00%\r\n"
           "\r\n"
           "Maximum principal content of components in the diet:\r\n"
           " Crop A (Commodity A)\t100.00%\r\n"
           "\r\n"
           "Percent dry matter of components:\r\n"
           " Crop A (Commodity A)\t88.0%\r\n"
           "\r\n"
           "S1 residues in the components:\r\n"
           " Crop A (Commodity A)\t0.500 mg/kg (STMR)\r\n"
           "\r\n"
           "\r\n"
           "S1 residues in the components (dry matter):\r\n"
           " Crop A (Commodity A)\t0.568 mg/kg (STMR \\dry matter)\r\n"
           "\r\n"
           "\r\n"
           "RESULTS\r\n"
           "=======\r\n"
           "\r\n"
           "Maximum content dietary burden based on S1 is 0.568 mg/kg (dry matter).\r\n"
           "\r\n"
           "The respective composition of the feed is:\r\n"
           " Crop A (Commodity A)\t100.00%\r\n"
           "\r\n"
           "\r\n"
           "The dietary load of S1 caused by the individual components is:\r\n"
           " Crop A (Commodity A)\t100.00%\r\n";
}

} // namespace

/// The scenario analysis: the sixteen runs' texts, the table, the summary, and what reaches Report.txt.
class TstSzenariotexte : public QObject {
    Q_OBJECT
private slots:
    void szenarien_data() {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("bloecke"); // PC, CC, F, MRBD as 0/1
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<int>("kopflaenge");
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<int>("beschreibungslaenge");
        // The lengths are stated beside the texts because headings and descriptions differ in
        // trailing blanks that are easily lost in an edit: run 2 has 20 characters with a final
        // blank in the heading but 17 without one in the description.
        const struct {
            const char *bits, *kopf;
            int kl;
            const char *beschr;
            int bl;
        } z[16] = {
            {"0000", ": Without PC, CC, F ", 20, "Without PC, CC, F ", 18},
            {"0001", ": Without PC, CC, F ", 20, "Without PC, CC, F", 17},
            {"1000", ": PC used", 9, "PC", 2},
            {"1001", ": PC", 4, "PC", 2},
            {"0100", ": CC used", 9, "CC used  ", 9},
            {"0101", ": CC used with ", 15, "CC used with ", 13},
            {"0010", ": F used ", 9, "F used ", 7},
            {"0011", ": F used with ", 14, "F used with ", 12},
            {"1100", ": PC and CC used ", 17, "PC and CC used ", 15},
            {"1101", ": PC and CC used with ", 22, "PC and CC used ", 15},
            {"1010", ": PC and F used ", 16, "PC and F used ", 14},
            {"1011", ": PC and F used with ", 21, "PC and F used ", 14},
            {"0110", ": CC and F used ", 16, "CC and F used ", 14},
            {"0111", ": CC and F used with ", 21, "CC and F used ", 14},
            {"1110", ":PC, CC and F used ", 19, "PC, CC and F used ", 18},
            {"1111", ": PC, CC and F used with ", 25, "PC, CC and F used ", 18},
        };
        for (int i = 0; i < 16; ++i)
            QTest::addRow("run %d", i + 1) << i + 1 << z[i].bits << z[i].kopf << z[i].kl << z[i].beschr << z[i].bl;
    }
    void szenarien() {
        QFETCH(int, nummer);
        QFETCH(QString, bloecke);
        QFETCH(QString, kopf);
        QFETCH(int, kopflaenge);
        QFETCH(QString, beschreibung);
        QFETCH(int, beschreibungslaenge);
        QCOMPARE(kopf.size(), kopflaenge);
        QCOMPARE(beschreibung.size(), beschreibungslaenge);
        const auto alle = tarvelin::szenarien();
        QCOMPARE(alle.size(), std::size_t(16));
        const Szenario &s = alle[static_cast<std::size_t>(nummer - 1)];
        QCOMPARE(s.Nummer, nummer);
        // Two neighbouring runs form a block, first without and then with MRBD: runs 7 and 8 both
        // give 4.
        QCOMPARE(s.Block, (nummer + 1) / 2);
        QCOMPARE(QString("%1%2%3%4").arg(int(s.PC)).arg(int(s.CC)).arg(int(s.F)).arg(int(s.MRBD)), bloecke);
        // The table above holds only the part before the caption; runs with MRBD get it appended
        // to both heading and description.
        const QString zusatz = s.MRBD ? QString::fromStdString(MRBD) : QString();
        QCOMPARE(QString::fromStdString(s.Ueberschrift), kopf + zusatz);
        QCOMPARE(QString::fromStdString(s.Beschreibung), beschreibung + zusatz);
        QCOMPARE(s.FischmehlindexDetails, nummer <= 2 ? 0 : 2);
        // The caption is read from the check box, whatever it says.
        QCOMPARE(QString::fromStdString(szenario(nummer, "X").Beschreibung),
                 beschreibung + (s.MRBD ? QStringLiteral(" - X") : QString()));
    }

    // Joins heading, separator and message the way an unsolved run does. In block 2 two extra line
    // ends stand before the second rule and one before the message, which blocks 4 to 8 do not
    // have.
    void unloesbarBlock2() {
        const Szenario s = szenario(4);
        const std::string text = szenarioKopf(s) + szenarioTrenner(s) + szenarioUnloesbar(s);
        QCOMPARE(text, CRLF + U70 + CRLF + CRLF + "Scenario 4: PC" + MRBD + CRLF + CRLF + CRLF + U70 + CRLF + CRLF +
                           CRLF + Meldung + CRLF + CRLF);
    }

    void unloesbarBloecke4bis8_data() {
        QTest::addColumn<int>("nummer");
        // Runs 7 to 16 are blocks 4 to 8, since (7 + 1) / 2 = 4 and (16 + 1) / 2 = 8 in whole
        // numbers.
        for (int r = 7; r <= 16; ++r)
            QTest::addRow("run %d", r) << r;
    }
    void unloesbarBloecke4bis8() {
        QFETCH(int, nummer);
        const Szenario s = szenario(nummer);
        const std::string text = szenarioKopf(s) + szenarioTrenner(s) + szenarioUnloesbar(s);
        QCOMPARE(text, CRLF + U70 + CRLF + CRLF + "Scenario " + std::to_string(nummer) + s.Ueberschrift + CRLF + U70 +
                           CRLF + CRLF + Meldung + CRLF + CRLF);
    }

    void trennerBlock1und3() {
        // The heading already ends with CR LF, so this separator leaves two blank lines before the
        // rule in block 1, and the one for run 6 leaves one.
        QCOMPARE(szenarioTrenner(szenario(1)), CRLF + CRLF + U70 + CRLF + CRLF);
        QCOMPARE(szenarioTrenner(szenario(6)), CRLF + U70 + CRLF + CRLF);
        QCOMPARE(szenarioUnloesbar(szenario(6)), Meldung + CRLF + CRLF);
    }

    void allesUnloesbar() {
        Lauf l;
        const Szenariolauf r = l.rechne([](int) { return false; });
        // A run without a solution does not end the analysis; each of the sixteen scenarios is
        // still built once.
        QCOMPARE(l.aufrufe, 16);
        QVERIFY(!r.AlleNull && !r.KeineKomponenten);
        // The file is started with a line holding one blank, and as no run is solved nothing
        // follows it and no RTF file appears.
        QCOMPARE(bytes(berichtTxtPfad(l.m)), std::string(" \r\n"));
        QVERIFY(!fs::exists(berichtRtfPfad(l.m)));
        // Row 0 holds the column heads, so row i belongs to scenario i.
        QCOMPARE(r.Tabelle.size(), std::size_t(17));
        for (std::size_t i = 1; i <= 16; ++i)
            QCOMPARE(r.Tabelle[i][2].text, std::string("-"));
        const QStringList z = QString::fromStdString(r.Zusammenfassung).split("\r\n");
        // Five lines come before the runs: REPORT, a blank one, the column heads, the rule and
        // another blank one. The final 1 is the empty piece that splitting leaves after the last
        // CR LF.
        QCOMPARE(z.size(), 5 + 16 + 1);
        for (int i = 5; i < 21; ++i)
            QVERIFY2(z[i].endsWith('-'), qPrintable(z[i]));
        QCOMPARE(QString::fromStdString(r.Bericht).count(QString::fromStdString(Meldung)), 16);
        QVERIFY(l.m.AlleSzenarien);
    }

    void allesLoesbar() {
        Lauf l;
        const Szenariolauf r = l.rechne([](int) { return true; });
        // A solved run moves the collected text to the file, so nothing is left over when the last
        // run is solved.
        QVERIFY(r.Bericht.empty());
        const std::string datei = bytes(berichtTxtPfad(l.m));
        QVERIFY(datei.substr(0, 3) == " \r\n");
        std::size_t pos = 0;
        for (const Szenario &s : tarvelin::szenarien()) {
            const std::string kopf = "Scenario " + std::to_string(s.Nummer) + s.Ueberschrift + CRLF;
            // Searching on from the previous hit also proves the order. The heading text after the
            // number keeps "Scenario 1" from matching "Scenario 10".
            const auto p = datei.find(kopf, pos);
            QVERIFY2(p != std::string::npos, kopf.c_str());
            pos = p + kopf.size();
            QCOMPARE(r.Tabelle[static_cast<std::size_t>(s.Nummer)][2].text, std::string("0.568"));
        }
        // Every report ends with its last line's CR LF and the one that appending adds.
        const std::string schluss = "%\r\n\r\n";
        // Sixteen reports have fifteen joints, each made of one report's end and the CR LF and
        // rule that open the next heading; the last end is checked separately.
        QCOMPARE(QString::fromStdString(datei).count(QString::fromStdString(schluss + CRLF + U70)), 15);
        QVERIFY(datei.size() >= schluss.size() && datei.substr(datei.size() - schluss.size()) == schluss);
    }

    void zusammenfassungMaximumUndMinimum_data() {
        QTest::addColumn<int>("kriterium");
        QTest::addColumn<QString>("spaltenkopf");
        QTest::addColumn<QString>("anfang");
        QTest::newRow("maximum") << 0 << "Maximum Residue Value"
                                 << "REPORT\r\n\r\nScenario\tMaximum Residue Value\r\n" + QString(41, '_') + "\r\n\r\n";
        // The summary for the minimum starts directly with the column heads, without the REPORT
        // line and the blank line after it.
        QTest::newRow("minimum") << 1 << "Minimum Residue Value"
                                 << "Scenario\tMinimum Residue Value\r\n" + QString(41, '_') + "\r\n\r\n";
    }
    void zusammenfassungMaximumUndMinimum() {
        QFETCH(int, kriterium);
        QFETCH(QString, spaltenkopf);
        QFETCH(QString, anfang);
        Lauf l;
        // Index and text describe the same choice and are set together, so that the inputs do not
        // contradict each other.
        l.e.Kriteriumindex = kriterium;
        l.e.Kriterium = kriteriumText(kriterium);
        const Szenariolauf r = l.rechne([](int n) { return n == 1; }, 0.5);
        // The table head is spelled "Szenario" while the summary says "Scenario"; both are
        // expected as they stand.
        QCOMPARE(QString::fromStdString(r.Tabelle[0][0].text), QStringLiteral("Szenario"));
        QCOMPARE(QString::fromStdString(r.Tabelle[0][1].text), QStringLiteral("Description"));
        QCOMPARE(QString::fromStdString(r.Tabelle[0][2].text), spaltenkopf);
        const QString z = QString::fromStdString(r.Zusammenfassung);
        QVERIFY2(z.startsWith(anfang), qPrintable(z));
        QString zeilen;
        // The middle column of the summary is ten blanks, not the description, so run 1 reads
        // three blanks, 1, TAB, ten blanks, TAB, 0.500. Numbers are not padded, so two-digit runs
        // are one character wider.
        for (int i = 1; i <= 16; ++i)
            zeilen += QString("   %1\t          \t%2\r\n").arg(i).arg(i == 1 ? "0.500" : "-");
        QCOMPARE(z, anfang + zeilen);
    }

    void lauf1HalbesMilligramm_data() {
        QTest::addColumn<QChar>("trenner");
        QTest::addColumn<QString>("wert");
        QTest::newRow("point") << QChar('.') << "0.500";
        QTest::newRow("comma") << QChar(',') << "0,500";
    }
    void lauf1HalbesMilligramm() {
        QFETCH(QChar, trenner);
        QFETCH(QString, wert);
        Lauf l;
        // The separator applies to the table and the summary alike; the target 0.5 is shown with
        // three decimals as 0.500 or 0,500.
        const Szenariolauf r = l.rechne([](int n) { return n == 1; }, 0.5, trenner.toLatin1());
        QCOMPARE(QString::fromStdString(r.Tabelle[1][2].text), wert);
        QVERIFY(r.Tabelle[1][2].ausrichtung == Ausrichtung::Zentriert);
        QVERIFY(r.Tabelle[1][1].ausrichtung == Ausrichtung::LinksMitte);
        QCOMPARE(QString::fromStdString(r.Tabelle[1][0].text), QStringLiteral("1"));
        QVERIFY(QString::fromStdString(r.Zusammenfassung).contains("\r\n   1\t          \t" + wert + "\r\n"));
    }

    void berichtTxtZeichengenau() {
        // Run 1 has no solution, run 2 has one, runs 3 to 16 have none: the file holds the blank line, then
        // both runs' separators and headings, run 1's message and run 2's report; what follows stays unseen.
        Lauf l;
        const Szenariolauf r = l.rechne([](int n) { return n == 2; });
        // Run 1's text is not written when it fails but kept, and goes out in front of run 2's
        // report once that run is solved.
        const std::string lauf12 = CRLF + U70 + CRLF + CRLF + "Scenario 1: Without PC, CC, F " + CRLF + CRLF + CRLF +
                                   U70 + CRLF + CRLF + Meldung + CRLF + CRLF + CRLF + U70 + CRLF + CRLF +
                                   "Scenario 2: Without PC, CC, F " + MRBD + CRLF + CRLF + CRLF + U70 + CRLF + CRLF +
                                   rumpfOhneExtras();
        // Around the two runs the file has the opening blank line and one CR LF added by
        // appending; the RTF file and `RichText` are built from the text without either.
        QCOMPARE(bytes(berichtTxtPfad(l.m)), " " + CRLF + lauf12 + CRLF);
        QCOMPARE(bytes(berichtRtfPfad(l.m)), rtfDokument(lauf12));
        QCOMPARE(r.RichText, lauf12);
        QCOMPARE(r.BerichtNeu, berichtskopf(l.e) + lauf12);
        QVERIFY(r.Fehler.empty());
        const std::string lauf3 = CRLF + U70 + CRLF + CRLF + "Scenario 3: PC used" + CRLF + CRLF + CRLF + U70 + CRLF +
                                  CRLF + CRLF + Meldung + CRLF + CRLF;
        // The collected text starts afresh after the solved run 2, so it opens with run 3 and
        // holds the messages of runs 3 to 16, fourteen in all.
        QCOMPARE(r.Bericht.substr(0, lauf3.size()), lauf3);
        QCOMPARE(QString::fromStdString(r.Bericht).count(QString::fromStdString(Meldung)), 14);
        QCOMPARE(r.Tabelle[2][2].text, std::string("0.568"));
        QCOMPARE(r.Tabelle[2][1].text, "Without PC, CC, F" + MRBD);
        QCOMPARE(r.Tabelle[3][2].text, std::string("-"));
    }

    void laufSetztKaestchenUndBehaeltFischmehl() {
        Lauf l;
        // 5 differs from the 0 and 2 that scenarios carry in `FischmehlindexDetails`, so a
        // scenario overwriting the user's index would show up.
        l.e.Fischmehlindex = 5;
        QStringList gesehen;
        alleSzenarienRechnen(
            l.m, l.e, '.',
            [&](const Szenario &s, const Berichtseingaben &ein) {
                // The digits stand in the order PC, CC, F, MRBD, which are the boxes `Check1`,
                // `Check4`, `Check5` and `Check2`; run 2 with only MRBD gives "2:0001/5".
                gesehen << QString("%1:%2%3%4%5/%6")
                               .arg(s.Nummer)
                               .arg(int(ein.Check1))
                               .arg(int(ein.Check4))
                               .arg(int(ein.Check5))
                               .arg(int(ein.Check2))
                               .arg(ein.Fischmehlindex);
            },
            [&] { l.m.Ergebnis.Loesbar = false; });
        QCOMPARE(gesehen, (QStringList{"1:0000/5", "2:0001/5", "3:1000/5", "4:1001/5", "5:0100/5", "6:0101/5",
                                       "7:0010/5", "8:0011/5", "9:1100/5", "10:1101/5", "11:1010/5", "12:1011/5",
                                       "13:0110/5", "14:0111/5", "15:1110/5", "16:1111/5"}));
    }

    void alleRueckstaendeNull() {
        Lauf l;
        const Szenariolauf r = alleSzenarienRechnen(
            l.m, l.e, '.',
            [&](const Szenario &, const Berichtseingaben &) {
                ++l.aufrufe;
                // A residue sum of zero after the build ends the analysis before the solver is
                // called, which is why a single build is expected.
                l.m.Modell.Rueckstandssumme = 0;
            },
            [&] { QFAIL("the solver must not run"); });
        QVERIFY(r.AlleNull);
        QCOMPARE(l.aufrufe, 1);
        QVERIFY(r.Zusammenfassung.empty());
        QCOMPARE(bytes(berichtTxtPfad(l.m)), std::string(" \r\n"));
        // The scenario numbers are in all rows from the start, but a description is filled in only
        // when its run begins, so row 2 has none yet.
        QCOMPARE(r.Tabelle[1][1].text, std::string("Without PC, CC, F "));
        QCOMPARE(r.Tabelle[2][1].text, std::string());
        QCOMPARE(r.Tabelle[16][0].text, std::string("16"));
        // Only the heading of run 1 was produced; separator and message belong to the part after
        // the solver.
        QCOMPARE(r.Bericht, CRLF + U70 + CRLF + CRLF + "Scenario 1: Without PC, CC, F " + CRLF);
    }

    void keineKomponenten() {
        Lauf l;
        // The empty component list is noticed before anything is built or written, so not even the
        // opening line of Report.txt exists.
        l.m.Fischfutter2.leeren();
        const Szenariolauf r = l.rechne([](int) { return true; });
        QVERIFY(r.KeineKomponenten);
        QCOMPARE(l.aufrufe, 0);
        QVERIFY(!fs::exists(berichtTxtPfad(l.m)));
    }

    void kopfzeilenUndDetailTitel() {
        const QStringList z = QString::fromStdString(kopfzeilen("Abc", "Maker line", "08-Mar-2018")).split("\r\n");
        // The two empty pieces at the end mean that the header closes with two CR LF, which leaves
        // a blank line before whatever is put after it.
        QCOMPARE(z, (QStringList{QString(70, '-'), "", "Tarvelin concerning Abc", "Maker line",
                                 "(Version: 08-Mar-2018)", "", QString(70, '-'), "", ""}));
        QCOMPARE(detailTitel(2, szenario(2).Beschreibung), "Report Szenario 2: Without PC, CC, F" + MRBD);
        QCOMPARE(detailTitel(4, szenario(4).Beschreibung), "Report Szenario 4: PC" + MRBD);
    }

    void vollbericht() {
        Lauf l;
        const Szenariolauf r = l.rechne([](int n) { return n == 2; });
        // Has to be read before the full report is written, because that call replaces the file
        // with one that contains this text at its end.
        const std::string alt = bytes(berichtTxtPfad(l.m));
        const std::string kopf = kopfzeilen("S1", "Maker line", "08-Mar-2018");
        const Vollbericht v = vollberichtSchreiben(l.m, kopf, r.Zusammenfassung);
        // The returned text is header and summary only; the run reports that were already in the
        // file are added there but not returned.
        QCOMPARE(v.Bericht, kopf + r.Zusammenfassung + CRLF);
        QVERIFY(v.Fehler.empty());
        const std::string neu = kopf + r.Zusammenfassung + alt + CRLF;
        QCOMPARE(bytes(berichtTxtPfad(l.m)), neu);
        // A second switch finds header and summary already in front and leaves the file as it is.
        vollberichtSchreiben(l.m, kopf, r.Zusammenfassung);
        QCOMPARE(bytes(berichtTxtPfad(l.m)), neu);
        // Without a file the full report is header and summary alone.
        fs::remove(berichtTxtPfad(l.m));
        vollberichtSchreiben(l.m, kopf, r.Zusammenfassung);
        QCOMPARE(bytes(berichtTxtPfad(l.m)), kopf + r.Zusammenfassung + CRLF);
    }

    void vollberichtOhneOrdner() {
        Module1 m;
        QTemporaryDir d;
        // The subfolder "gone" is never created, so writing must fail. The text is returned all
        // the same, and the failure is reported with the path of the file.
        m.Datenpfad = fs::path(d.path().toStdString()) / "gone";
        const Vollbericht v = vollberichtSchreiben(m, "K\r\n", "Z\r\n");
        QCOMPARE(v.Bericht, std::string("K\r\nZ\r\n\r\n"));
        QCOMPARE(v.Fehler.size(), std::size_t(1));
        QCOMPARE(v.Fehler[0].datei, berichtTxtPfad(m));
    }

    void spaltenbreiten_data() {
        QTest::addColumn<int>("breite");
        QTest::addColumn<QList<int>>("erwartet");
        // The widths are 1/12, 2/3, 1/6 and 1/14 of the total, each rounded to a whole number:
        // 12000 / 14 = 857.14 becomes 857.
        QTest::newRow("12000") << 12000 << QList<int>{1000, 8000, 2000, 857};
        // 30 / 12 = 2.5 goes to the even 2, 18 / 12 = 1.5 to the even 2.
        QTest::newRow("30") << 30 << QList<int>{2, 20, 5, 2};
        QTest::newRow("18") << 18 << QList<int>{2, 12, 3, 1};
    }
    void spaltenbreiten() {
        QFETCH(int, breite);
        QFETCH(QList<int>, erwartet);
        const auto b = szenarioSpaltenbreiten(breite);
        QCOMPARE(QList<int>(b.begin(), b.end()), erwartet);
    }
};

QTEST_APPLESS_MAIN(TstSzenariotexte)
#include "tst_szenariotexte.moc"
