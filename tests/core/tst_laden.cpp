/*
 * Checks how Laden turns the chosen components and the run options into the column model that
 * Rechnen solves. Laden looks up each chosen text among the available entries and writes one model
 * column per text, followed by the requested extra columns for fish meal, starch and oil. The
 * order of calls matters: the available list and the targets are set first, then the choice, then
 * Laden runs, and Rechnen comes last. Some tests call Laden again on the same module to pin down
 * what a new run clears and what it keeps.
 */
#include "core/database/module1.h"
#include "core/optimizer/laden.h"
#include "core/optimizer/rechnen.h"
#include "testmodul.h"

#include <QtTest>

#include <cmath>
#include <string>

using namespace tarvelin;

namespace {

// `rueckstand` is the value as entered, before it is related to dry matter; a `trockenmasse` of 0
// switches that conversion off.
struct Eintrag {
    std::string text;
    double lipid, protein, rueckstand, maxKarpfen, maxForelle, trockenmasse;
    std::string ifn;
};

// An available list for the substance with selection index 1 (mirror row 4); row 3 holds another substance's
// values that must not be read.
void setzeVerfuegbar(Module1 &m, const std::vector<Eintrag> &eintraege) {
    m.Fischfutter1.leeren();
    for (std::size_t j = 0; j < eintraege.size(); ++j) {
        const Eintrag &e = eintraege[j];
        // The list counts from 0 and the mirror tables from 1: eintraege[0] goes to column 1.
        const std::size_t k = j + 1;
        // Numbered hidden texts show which available entry they were copied from; the kind of
        // substance is "1" for odd entries and "0" for even ones.
        m.Fischfutter1.anhaengen(e.text, "comm" + std::to_string(k), "kat" + std::to_string(k), std::to_string(k % 2));
        m.WerteListe(1, k) = e.lipid;
        m.WerteListe(2, k) = e.protein;
        m.WerteListe(3, k) = 999.0;
        m.WerteListe(4, k) = e.rueckstand;
        m.MaximalgehaltListe(k, 0) = e.maxKarpfen;
        m.MaximalgehaltListe(k, 1) = e.maxForelle;
        m.TrockenmasseListe(k) = e.trockenmasse;
        m.IFNListe(k) = e.ifn;
    }
    testmodul::zieleSetzen(m);
    // Differs from the 9.5 and 68 expected in the fish meal column, so a column filled from these
    // cells would be noticed.
    m.Fischmehlwerte(0, 1) = 7;
    m.Fischmehlwerte(0, 2) = 64;
}

// The hidden texts are left empty, so whatever stands there after a run was written by Laden.
void waehle(Module1 &m, const std::vector<std::string> &texte) {
    m.Fischfutter2.leeren();
    for (const auto &t : texte)
        m.Fischfutter2.anhaengen(t, "", "", "");
}

const std::vector<Eintrag> Drei = {{"Wheat (grain)", 2.0, 13.0, 0.5, 30, 20, 88, "4-05-268"},
                                   {"Soya (meal)", 1.5, 48.0, 0.2, 25, 15, 90, "5-04-604"},
                                   {"Rape (cake)", 10.0, 35.0, 1.0, 10, 5, 0, "5-03-870"}};

// `pc`, `cc` and `f` ask for the fish meal, starch and oil columns, and `mrbd` for the maximum
// contents as bounds. Each is a check box state: 0 unticked, 1 ticked, 2 greyed. The selection
// index counts from 0, so index 1 belongs to mirror row 1 + 3 = 4.
Laufoptionen optionen(int pc, int cc, int f, int mrbd, int art = 0) {
    Laufoptionen o;
    o.Schadstoffindex = 1;
    o.Fischart = art;
    o.Check1 = pc;
    o.Check4 = cc;
    o.Check5 = f;
    o.Check2 = mrbd;
    return o;
}

} // namespace

class TestLaden : public QObject {
    Q_OBJECT

private slots:
    void zusatzspalten_data();
    void zusatzspalten();
    void schrankenUndArt_data();
    void schrankenUndArt();
    void trockenmasseUndSumme();
    void gleicherTextLetzterGewinnt();
    void ohneVerfuegbarenEintrag();
    void zweiterLaufLeertWasErLiest();
    void volleListe();
};

void TestLaden::zusatzspalten_data() {
    QTest::addColumn<int>("pc");
    QTest::addColumn<int>("cc");
    QTest::addColumn<int>("f");
    // Expected extras after the three chosen columns, as (lipid, protein) pairs in column order.
    QTest::addColumn<QList<QPointF>>("extras");
    const QPointF fischmehl(9.5, 68), staerke(0.1, 0.1), oel(100, 0);
    QTest::newRow("PC CC F") << 1 << 1 << 1 << QList<QPointF>{fischmehl, staerke, oel};
    QTest::newRow("CC F") << 0 << 1 << 1 << QList<QPointF>{staerke, oel};
    QTest::newRow("PC F") << 1 << 0 << 1 << QList<QPointF>{fischmehl, oel};
    QTest::newRow("PC only") << 1 << 0 << 0 << QList<QPointF>{fischmehl};
    QTest::newRow("none") << 0 << 0 << 0 << QList<QPointF>{};
    // For these boxes only 1 adds a column, unlike MRBD, where 2 works like 1.
    QTest::newRow("greyed boxes count as unticked") << 2 << 2 << 1 << QList<QPointF>{oel};
}

void TestLaden::zusatzspalten() {
    QFETCH(int, pc);
    QFETCH(int, cc);
    QFETCH(int, f);
    QFETCH(QList<QPointF>, extras);
    Module1 m;
    setzeVerfuegbar(m, Drei);
    waehle(m, {"Wheat (grain)", "Soya (meal)", "Rape (cake)"});
    Laden(m, optionen(pc, cc, f, 1));
    const Optimierungsmodell &mo = m.Modell;
    QCOMPARE(mo.AnzahlVariablen, 3 + static_cast<int>(extras.size()));
    for (int i = 0; i < extras.size(); ++i) {
        // The extras follow the chosen columns without gaps: with CC and F alone, starch is column
        // 4 and oil column 5.
        const std::size_t c = 4 + static_cast<std::size_t>(i);
        QCOMPARE(mo.Koeffizienten(1, c), extras[i].x());
        QCOMPARE(mo.Koeffizienten(2, c), extras[i].y());
        QCOMPARE(mo.Koeffizienten(3, c), 0.0);
        // Extras keep the full 100 % although this run has MRBD switched on.
        QCOMPARE(mo.MaxAnteil(c), 100.0);
    }
    // The chosen columns, in list order, from the selected substance's mirror row.
    QCOMPARE(mo.Koeffizienten(1, 2), 1.5);
    QCOMPARE(mo.Koeffizienten(2, 2), 48.0);
    // The model holds the residue per kg of dry matter: 0.2 at 90 % becomes about 0.222.
    QCOMPARE(mo.Koeffizienten(3, 2), 0.2 / 90 * 100);
    QCOMPARE(mo.Zielgehalt(1), 8.0);
    QCOMPARE(mo.Zielgehalt(2), 32.0);
}

void TestLaden::schrankenUndArt_data() {
    QTest::addColumn<int>("mrbd");
    QTest::addColumn<int>("art");
    QTest::addColumn<QList<double>>("schranken");
    QTest::addColumn<double>("zielLipid");
    // The fourth bound belongs to the oil column and stays at 100 in every row; the lipid target
    // depends on the kind of fish alone, not on MRBD.
    QTest::newRow("MRBD, carp") << 1 << 0 << QList<double>{30, 25, 10, 100} << 8.0;
    QTest::newRow("MRBD, trout") << 1 << 1 << QList<double>{20, 15, 5, 100} << 16.0;
    QTest::newRow("MRBD greyed counts as on") << 2 << 1 << QList<double>{20, 15, 5, 100} << 16.0;
    QTest::newRow("MRBD off") << 0 << 1 << QList<double>{100, 100, 100, 100} << 16.0;
}

void TestLaden::schrankenUndArt() {
    QFETCH(int, mrbd);
    QFETCH(int, art);
    QFETCH(QList<double>, schranken);
    QFETCH(double, zielLipid);
    Module1 m;
    setzeVerfuegbar(m, Drei);
    waehle(m, {"Wheat (grain)", "Soya (meal)", "Rape (cake)"});
    Laden(m, optionen(0, 0, 1, mrbd, art));
    for (int c = 1; c <= 4; ++c)
        QCOMPARE(m.Modell.MaxAnteil(static_cast<std::size_t>(c)), schranken[c - 1]);
    QCOMPARE(m.Modell.Zielgehalt(1), zielLipid);
}

void TestLaden::trockenmasseUndSumme() {
    Module1 m;
    setzeVerfuegbar(m, Drei);
    waehle(m, {"Wheat (grain)", "Rape (cake)"});
    Laden(m, optionen(1, 1, 1, 1));
    // 0.5 mg/kg at 88 % dry matter, and a dry matter of 0 that leaves the residue as entered.
    QCOMPARE(m.Modell.Koeffizienten(3, 1), 0.5 / 88 * 100);
    QCOMPARE(m.Modell.Koeffizienten(3, 2), 1.0);
    // The sum adds the residues as entered, 0.5 + 1.0, not the converted 0.568 + 1.0.
    QCOMPARE(m.Modell.Rueckstandssumme, 1.5);
    QCOMPARE(m.Modell.TrockenmasseAuswahl(1), 88.0);
    // Column 2 is the third available entry: model columns follow the chosen list.
    QCOMPARE(m.Modell.IFNAuswahl(2), std::string("5-03-870"));
    // The chosen list's hidden lists come from the matching available entries.
    QCOMPARE(m.Fischfutter2.commodity, (std::vector<std::string>{"comm1", "comm3"}));
    QCOMPARE(m.Fischfutter2.kategorie, (std::vector<std::string>{"kat1", "kat3"}));
    QCOMPARE(m.Fischfutter2.artSchadstoffwert, (std::vector<std::string>{"1", "1"}));
}

void TestLaden::gleicherTextLetzterGewinnt() {
    Module1 m;
    std::vector<Eintrag> doppelt = Drei;
    // Repeats the first entry's text with every other value changed, so column 1 shows which of
    // the two was used.
    doppelt.push_back({"Wheat (grain)", 3.0, 14.0, 0.8, 40, 35, 0, "later"});
    setzeVerfuegbar(m, doppelt);
    waehle(m, {"Wheat (grain)"});
    Laden(m, optionen(0, 0, 0, 1));
    QCOMPARE(m.Modell.AnzahlVariablen, 1);
    QCOMPARE(m.Modell.Koeffizienten(1, 1), 3.0);
    QCOMPARE(m.Modell.Koeffizienten(2, 1), 14.0);
    QCOMPARE(m.Modell.Koeffizienten(3, 1), 0.8);
    QCOMPARE(m.Modell.MaxAnteil(1), 40.0);
    QCOMPARE(m.Modell.IFNAuswahl(1), std::string("later"));
    QCOMPARE(m.Fischfutter2.commodity[0], std::string("comm4"));
    // The comparison is exact and case-sensitive.
    waehle(m, {"wheat (grain)"});
    Laden(m, optionen(0, 0, 0, 1));
    QCOMPARE(m.Modell.Koeffizienten(1, 1), 0.0);
}

void TestLaden::ohneVerfuegbarenEintrag() {
    Module1 m;
    setzeVerfuegbar(m, Drei);
    waehle(m, {"Soya (meal)", "Wheat (grain)"});
    // Leaves Wheat's dry matter and IFN code in column 2, where the second run finds nothing to
    // replace them with.
    Laden(m, optionen(0, 0, 0, 1));
    // A chosen text that no available entry carries: zero column, its hidden lines, dry matter and IFN code kept.
    m.Fischfutter2.texte[1] = "Maize (gluten)";
    m.Fischfutter2.commodity[1] = "kept";
    Laden(m, optionen(0, 0, 0, 1));
    QCOMPARE(m.Modell.AnzahlVariablen, 2);
    for (std::size_t r = 1; r <= 3; ++r)
        QCOMPARE(m.Modell.Koeffizienten(r, 2), 0.0);
    // A bound of 0 keeps the unknown component from taking any share.
    QCOMPARE(m.Modell.MaxAnteil(2), 0.0);
    QCOMPARE(m.Fischfutter2.commodity[1], std::string("kept"));
    QCOMPARE(m.Modell.TrockenmasseAuswahl(2), 88.0); // from the first run
    QCOMPARE(m.Modell.IFNAuswahl(2), std::string("4-05-268"));
    // Soya alone counts here; the first run's 0.5 for Wheat is not carried over.
    QCOMPARE(m.Modell.Rueckstandssumme, 0.2);
}

void TestLaden::zweiterLaufLeertWasErLiest() {
    Module1 m;
    setzeVerfuegbar(m, Drei);
    waehle(m, {"Wheat (grain)", "Soya (meal)", "Rape (cake)"});
    Laden(m, optionen(1, 1, 1, 1));
    // Fills the tableau, so the emptying by the next Laden can be seen.
    Rechnen(m, KriteriumMaximum);
    QVERIFY(!m.Simplex.Tableau.empty());
    waehle(m, {"Soya (meal)"});
    Laden(m, optionen(0, 0, 0, 1, 1));
    QCOMPARE(m.Modell.AnzahlVariablen, 1);
    // The first run wrote columns 1 to 6 and the second needs only column 1, so the rest must have
    // been cleared.
    for (std::size_t c = 2; c <= 6; ++c) {
        QCOMPARE(m.Modell.Koeffizienten(1, c), 0.0);
        QCOMPARE(m.Modell.MaxAnteil(c), 0.0);
    }
    QCOMPARE(m.Modell.MaxAnteil(1), 15.0);
    QVERIFY(m.Simplex.Tableau.empty());
    QVERIFY(m.Simplex.Basis.empty());
    // Dry matter of earlier columns stays.
    QCOMPARE(m.Modell.TrockenmasseAuswahl(2), 90.0);
}

void TestLaden::volleListe() {
    // Every one of 1000 records chosen, with the three extras: the largest model, built and solved.
    Module1 m;
    std::vector<Eintrag> alle;
    // Integer remainders spread the contents the same way in each run, lipid from 1.0 to 19.9 and
    // protein from 5.0 to 74.9: k = 1 gives 1.0 + 37 / 10.0 = 4.7 and 5.0 + 53 / 10.0 = 10.3. The
    // number in the text keeps all entries distinct.
    for (int k = 1; k <= 1000; ++k)
        alle.push_back({"Crop " + std::to_string(k) + " (c)", 1.0 + (k * 37 % 190) / 10.0, 5.0 + (k * 53 % 700) / 10.0,
                        (k % 9) * 0.01, 5.0 + k % 40, 5.0 + k % 30, 90, ""});
    setzeVerfuegbar(m, alle);
    m.Fischfutter2 = m.Fischfutter1;
    Laden(m, optionen(1, 1, 1, 1));
    QCOMPARE(m.Modell.AnzahlVariablen, 1003);
    QCOMPARE(m.Modell.Koeffizienten(1, 1003), 100.0);
    Rechnen(m, KriteriumMaximum);
    QVERIFY(m.Ergebnis.Loesbar);
    double summe = 0;
    for (std::size_t c = 1; c <= 1003; ++c)
        summe += m.Ergebnis.Ergebnisanteil(c);
    // Shares are percentages; the tolerance allows for rounding across 1003 columns.
    QVERIFY(std::fabs(summe - 100.0) < 1e-6);
}

QTEST_APPLESS_MAIN(TestLaden)
#include "tst_laden.moc"
