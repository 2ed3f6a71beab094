/*
 * Checks the search for the composition with the highest or lowest residue burden that meets the
 * lipid and protein targets, adds up to 100 % and keeps each component within its bound.
 * setzeModell writes the model directly, without Laden. RechnenMitTableau returns the tableau's
 * own answer, RechnenUngeprueft leaves it unchecked in Ergebnis, and Rechnen reports an answer
 * that has passed a check. Tests of single steps must keep their order: unit matrix, tableau,
 * pivot search. Loesbar tells whether the figures in Ergebnis belong to the last run.
 */
#include "core/database/module1.h"
#include "core/optimizer/kontrollsimplex.h"
#include "core/optimizer/tableauverfahren.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using namespace tarvelin;

namespace {

// One model column. `schranke` is the largest share in percent: 30 lets the component make up at
// most 0.3 of the feed.
struct Spalte {
    double lipid, protein, rueckstand, schranke;
};

void setzeModell(Module1 &m, double zielLipid, double zielProtein, const std::vector<Spalte> &spalten) {
    Optimierungsmodell &modell = m.Modell;
    // Emptied first, so that a smaller model leaves nothing of a larger one behind its last
    // column.
    modell.Koeffizienten.leeren();
    modell.MaxAnteil.leeren();
    modell.AnzahlVariablen = static_cast<int>(spalten.size());
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        // Model columns count from 1, the vector from 0.
        const std::size_t c = i + 1;
        modell.Koeffizienten(1, c) = spalten[i].lipid;
        modell.Koeffizienten(2, c) = spalten[i].protein;
        modell.Koeffizienten(3, c) = spalten[i].rueckstand;
        modell.MaxAnteil(c) = spalten[i].schranke;
    }
    modell.Zielgehalt(1) = zielLipid;
    modell.Zielgehalt(2) = zielProtein;
}

// The worked example: three components, then fish meal, starch and oil.
const std::vector<Spalte> Beispiel = {{5, 50, 2, 30},    {20, 10, 1, 40},    {3, 12, 0.5, 50},
                                      {9.5, 68, 0, 100}, {0.1, 0.1, 0, 100}, {100, 0, 0, 100}};

} // namespace

class TestRechnen : public QObject {
    Q_OBJECT

private slots:
    void beispiel_data();
    void beispiel();
    void einzelneKomponente_data();
    void einzelneKomponente();
    void gleichstandImQuotiententest();
    void eineSpalteEinDurchgang();
    void ungeprueftGleichGeprueftBeiGewoehnlichenDaten();
    void fehlgeschlagenerLaufLaesstAltesErgebnis();
    void kleineGehalte();
    void quotientenGrenze_data();
    void quotientenGrenze();
    void keinePivotzeile();
    void ohneSpalten();
    void entarteteFaelle_data();
    void entarteteFaelle();
    void keineZahlImRueckstand_data();
    void keineZahlImRueckstand();
    void tabellenVonLaufZuLauf();
};

void TestRechnen::beispiel_data() {
    QTest::addColumn<int>("kriterium");
    QTest::addColumn<double>("zielwert");
    QTest::addColumn<QList<double>>("anteile");
    // The first component reaches its bound of 30 %. The burden is 0.30 * 2 + 0.2596 * 1 + 0.1347
    // * 0.5, about 0.927; fish meal fills the rest without adding any.
    QTest::newRow("maximum") << KriteriumMaximum << 0.92694 << QList<double>{30.00, 25.96, 13.47, 30.57, 0, 0};
    // Fish meal, starch and oil carry no residue and meet both targets by themselves, so the
    // minimum is 0. Lipid, for example: 0.5877 * 9.5 + 0.3685 * 0.1 + 0.0438 * 100 = 10.0.
    QTest::newRow("minimum") << KriteriumMinimum << 0.0 << QList<double>{0, 0, 0, 58.77, 36.85, 4.38};
}

void TestRechnen::beispiel() {
    QFETCH(int, kriterium);
    QFETCH(double, zielwert);
    QFETCH(QList<double>, anteile);
    Module1 m;
    setzeModell(m, 10, 40, Beispiel);
    Rechnen(m, kriterium);
    QVERIFY(m.Ergebnis.Loesbar);
    // Both tolerances are half a unit of the last expected digit: five decimals for the value, two
    // for the shares.
    QVERIFY2(std::fabs(m.Ergebnis.Zielwert - zielwert) < 5e-6,
             qPrintable(QString::number(m.Ergebnis.Zielwert, 'g', 10)));
    for (int c = 1; c <= 6; ++c)
        QVERIFY2(std::fabs(m.Ergebnis.Ergebnisanteil(c) - anteile[c - 1]) < 0.005,
                 qPrintable(QString("column %1: %2").arg(c).arg(m.Ergebnis.Ergebnisanteil(c))));
    // These must be the residues as put in, not numbers changed by the pivots.
    for (int c = 1; c <= 6; ++c)
        QCOMPARE(m.Ergebnis.Rueckstandswerte(c), Beispiel[static_cast<std::size_t>(c - 1)].rueckstand);
    // The example is an ordinary problem: the tableau's own answer is the one reported.
    Module1 roh;
    setzeModell(roh, 10, 40, Beispiel);
    RechnenUngeprueft(roh, kriterium);
    QVERIFY(roh.Ergebnis.Loesbar);
    QCOMPARE(roh.Ergebnis.Zielwert, m.Ergebnis.Zielwert);
    for (int c = 1; c <= 6; ++c)
        QCOMPARE(roh.Ergebnis.Ergebnisanteil(c), m.Ergebnis.Ergebnisanteil(c));
}

void TestRechnen::einzelneKomponente_data() {
    QTest::addColumn<double>("lipid");
    QTest::addColumn<double>("protein");
    QTest::addColumn<double>("schranke");
    QTest::addColumn<bool>("loesbar");
    QTest::newRow("on target, bound 100 %") << 10.0 << 40.0 << 100.0 << true;
    // A single component has to make up the whole feed, so a bound of 50 % rules it out even
    // though its contents are on target.
    QTest::newRow("on target, bound 50 %") << 10.0 << 40.0 << 50.0 << false;
    QTest::newRow("off target") << 10.0 << 41.0 << 100.0 << false;
}

void TestRechnen::einzelneKomponente() {
    QFETCH(double, lipid);
    QFETCH(double, protein);
    QFETCH(double, schranke);
    QFETCH(bool, loesbar);
    for (int kriterium : {KriteriumMaximum, KriteriumMinimum}) {
        // A new module for each criterion, because a run without a solution leaves earlier figures
        // in place.
        Module1 m;
        setzeModell(m, 10, 40, {{lipid, protein, 0.75, schranke}});
        Rechnen(m, kriterium);
        QCOMPARE(m.Ergebnis.Loesbar, loesbar);
        if (loesbar) {
            QCOMPARE(m.Ergebnis.Ergebnisanteil(1), 100.0);
            QCOMPARE(m.Ergebnis.Zielwert, 0.75);
        }
    }
    // Two components that cannot meet both targets together.
    Module1 m;
    // Lipid 10 takes 2/3 of the first and 1/3 of the second, which gives protein 36.7 instead of
    // 40.
    setzeModell(m, 10, 40, {{5, 50, 1, 100}, {20, 10, 1, 100}});
    Rechnen(m, KriteriumMaximum);
    QVERIFY(!m.Ergebnis.Loesbar);
}

void TestRechnen::gleichstandImQuotiententest() {
    // Column 1 with lipid 2, protein 8 against targets 1 and 4: rows 1 and 2 both give the ratio 0.5 (row 3
    // gives 1, the bound row 1). The lower row, the lipid row, must become the pivot row.
    Module1 m;
    setzeModell(m, 1, 4, {{2, 8, 1, 100}, {0, 0, 0, 100}});
    const int n = m.Modell.AnzahlVariablen;
    ErstelleEinheitsmatrix(m.Simplex, n);
    ErstelleSimplextableau1(m.Modell, m.Simplex, m.Ergebnis.Rueckstandswerte);
    QVERIFY(Pivotsuche(m.Simplex, n, 1));
    QCOMPARE(m.Simplex.Pivotzeile, std::int16_t{1});
    QCOMPARE(m.Simplex.Basis[1], std::int16_t{1});
    // Pivotsuche also carries the pivot out: row 1 is divided by 2, which leaves 1 in column 1 and
    // 1 / 2 = 0.5 on the right-hand side, and column 1 is cleared from row 2. The right-hand side
    // is the last column, 2n + 4 = 8 here.
    QCOMPARE(m.Simplex.T(1, 1), 1.0);
    QCOMPARE(m.Simplex.T(2, 1), 0.0);
    QCOMPARE(m.Simplex.T(1, 2 * n + 4), 0.5);
}

void TestRechnen::eineSpalteEinDurchgang() {
    // n = 1: phase 1 makes one pass over columns 1..5; the single pivot on column 1 solves it.
    Module1 m;
    setzeModell(m, 10, 40, {{10, 40, 2, 100}});
    const Tableauergebnis t = RechnenMitTableau(m.Modell, KriteriumMaximum, m.Simplex, m.Ergebnis.Rueckstandswerte);
    QVERIFY(t.Loesbar);
    QCOMPARE(m.Simplex.Zeilen, 6);
    // 2n + 4 columns: the five that phase 1 passes over, then the right-hand side.
    QCOMPARE(m.Simplex.Spalten, 6);
    QCOMPARE(t.Ergebnisanteil[1], 100.0);
    QCOMPARE(t.Zielwert, 2.0);
}

void TestRechnen::ungeprueftGleichGeprueftBeiGewoehnlichenDaten() {
    // Feed-like data: the check accepts the tableau's answer unchanged, to the last bit.
    const std::vector<Spalte> futter = {{3.4, 9.1, 0.02, 40},   {1.6, 46.5, 0.15, 30}, {4.2, 10.8, 0.4, 35},
                                        {18.0, 38.0, 0.08, 25}, {1.2, 11.5, 0.9, 30},  {9.5, 68, 0, 100},
                                        {0.1, 0.1, 0, 100},     {100, 0, 0, 100}};
    for (int kriterium : {KriteriumMaximum, KriteriumMinimum}) {
        // Two pairs of lipid and protein targets; `a` and `b` get the same model, so a difference
        // could only come from the check.
        for (auto ziel : {std::pair{8.0, 32.0}, std::pair{18.0, 42.0}}) {
            Module1 a, b;
            setzeModell(a, ziel.first, ziel.second, futter);
            setzeModell(b, ziel.first, ziel.second, futter);
            Rechnen(a, kriterium);
            RechnenUngeprueft(b, kriterium);
            QVERIFY(a.Ergebnis.Loesbar);
            QVERIFY(b.Ergebnis.Loesbar);
            QCOMPARE(a.Ergebnis.Zielwert, b.Ergebnis.Zielwert);
            for (int c = 1; c <= 8; ++c)
                QCOMPARE(a.Ergebnis.Ergebnisanteil(c), b.Ergebnis.Ergebnisanteil(c));
        }
    }
}

void TestRechnen::fehlgeschlagenerLaufLaesstAltesErgebnis() {
    Module1 m;
    setzeModell(m, 10, 40, Beispiel);
    Rechnen(m, KriteriumMaximum);
    QVERIFY(m.Ergebnis.Loesbar);
    const double alt = m.Ergebnis.Zielwert;
    const double altAnteil = m.Ergebnis.Ergebnisanteil(1);
    // No mixture of these two meets both targets. The old value and shares stay, so a reader has
    // to look at Loesbar before using them.
    setzeModell(m, 10, 40, {{5, 50, 1, 100}, {20, 10, 1, 100}});
    Rechnen(m, KriteriumMaximum);
    QVERIFY(!m.Ergebnis.Loesbar);
    QCOMPARE(m.Ergebnis.Zielwert, alt);
    QCOMPARE(m.Ergebnis.Ergebnisanteil(1), altAnteil);
}

void TestRechnen::kleineGehalte() {
    // Contents far below the targets' scale: ratios in the lipid and protein rows are large, and the answer
    // must still be found.
    Module1 m;
    // Lipid equals protein in each column, so the second component alone meets both targets and
    // gives 3.0. Mixing the first and third instead takes about 91 % and 9 % and gives only 1.09.
    setzeModell(m, 0.0001, 0.0001, {{0.00001, 0.00001, 1, 100}, {0.0001, 0.0001, 3, 100}, {0.001, 0.001, 2, 100}});
    Rechnen(m, KriteriumMaximum);
    QVERIFY(m.Ergebnis.Loesbar);
    QVERIFY2(std::fabs(m.Ergebnis.Zielwert - 3.0) < 1e-9, qPrintable(QString::number(m.Ergebnis.Zielwert, 'g', 17)));
}

void TestRechnen::quotientenGrenze_data() {
    QTest::addColumn<double>("schranke");
    QTest::addColumn<bool>("pivotzeile");
    // The slack column of a bound row: its only positive entry is 1, against the bound as a fraction.
    QTest::newRow("ratio 9999.5") << 999950.0 << true;
    QTest::newRow("ratio 10000") << 1000000.0 << false;
    QTest::newRow("ratio 20000") << 2000000.0 << false;
}

void TestRechnen::quotientenGrenze() {
    QFETCH(double, schranke);
    QFETCH(bool, pivotzeile);
    Module1 m;
    setzeModell(m, 10, 40, {{10, 40, 1, schranke}});
    const int n = 1;
    ErstelleEinheitsmatrix(m.Simplex, n);
    ErstelleSimplextableau1(m.Modell, m.Simplex, m.Ergebnis.Rueckstandswerte);
    // Column n + 1 = 2 is the slack column of the only component's bound.
    QCOMPARE(Pivotsuche(m.Simplex, n, n + 1), pivotzeile);
    // The rows for lipid, protein and the sum come first, so the first bound row is row 4.
    if (pivotzeile)
        QCOMPARE(m.Simplex.Pivotzeile, std::int16_t{4});
}

void TestRechnen::keinePivotzeile() {
    // Targets far out of reach: the tableau stops at a ratio test without a row; the run is not solvable,
    // which the check confirms.
    Module1 m;
    setzeModell(m, 2e6, 2e6, {{2e6, 1, 1, 100}, {10, 2e6, 1, 32}});
    const Tableauergebnis t = RechnenMitTableau(m.Modell, KriteriumMaximum, m.Simplex, m.Ergebnis.Rueckstandswerte);
    QVERIFY(t.KeinePivotzeile);
    QVERIFY(!t.Loesbar);
    // Set by hand, so that the false expected below must have been written by Rechnen and is not
    // just left over.
    m.Ergebnis.Loesbar = true;
    Rechnen(m, KriteriumMaximum);
    QVERIFY(!m.Ergebnis.Loesbar);
}

void TestRechnen::ohneSpalten() {
    Module1 m;
    setzeModell(m, 8, 32, {});
    // An empty model must still reset the flag and not return early with the old one.
    m.Ergebnis.Loesbar = true;
    Rechnen(m, KriteriumMaximum);
    QVERIFY(!m.Ergebnis.Loesbar);
}

void TestRechnen::entarteteFaelle_data() {
    // Components on the targets (8, 32) or in their ratio, where the tableau alone goes wrong: each row names
    // what it reports there, and the answer a run must give instead.
    QTest::addColumn<QList<QList<double>>>("spalten"); // lipid, protein, residue, bound
    QTest::addColumn<int>("kriterium");
    QTest::addColumn<double>("zielwert");
    QTest::addColumn<QString>("tableauAllein");
    // The first component alone is on target with residue 0; any share of the second would lift
    // lipid above 8, so 0 is the only possible value.
    QTest::newRow("constraints broken, reported as solvable")
        << QList<QList<double>>{{8, 32, 0, 100}, {20, 10, 3, 50}} << KriteriumMaximum << 0.0 << "infeasible";
    // Only the first component is off the 1 : 4 ratio of the targets, so it cannot take part. The
    // fourth alone gives 2.0, and each share of the second and third lowers that.
    QTest::newRow("feasible, not optimal")
        << QList<QList<double>>{{10, 20, 3, 25}, {2, 8, 1, 50}, {16, 64, 0, 50}, {8, 32, 2, 100}} << KriteriumMaximum
        << 2.0 << "suboptimal";
    // The best shares are 24, 32.75, 33.25 and 10 %, the last one at its bound: 0.24 * 3 + 0.3325
    // * 3 + 0.10 * 2 = 1.9175.
    QTest::newRow("solvable, reported as not solvable")
        << QList<QList<double>>{{10, 20, 3, 100}, {4, 16, 0, 50}, {12, 48, 3, 100}, {3, 60, 2, 10}} << KriteriumMaximum
        << 1.9175 << "unsolved";
    // The second component is barred by its bound of 0 and the third would lift lipid above 8. The
    // first and fourth are both on target, and the lower residue, 2, wins.
    QTest::newRow("minimum, constraints broken")
        << QList<QList<double>>{{8, 32, 3, 100}, {20, 10, 2, 0}, {100, 0, 1, 10}, {8, 32, 2, 100}} << KriteriumMinimum
        << 2.0 << "infeasible";
}

void TestRechnen::entarteteFaelle() {
    QFETCH(QList<QList<double>>, spalten);
    QFETCH(int, kriterium);
    QFETCH(double, zielwert);
    QFETCH(QString, tableauAllein);
    std::vector<Spalte> sp;
    for (const auto &z : spalten)
        sp.push_back({z[0], z[1], z[2], z[3]});
    const int n = static_cast<int>(sp.size());

    Module1 roh;
    setzeModell(roh, 8, 32, sp);
    RechnenUngeprueft(roh, kriterium);
    const Kontrollproblem p = Kontrollproblem::aus(roh.Modell);
    // Kontrollproblem works with fractions, so the percentages are divided by 100; index 0 stays
    // unused because columns count from 1.
    std::vector<double> x(static_cast<std::size_t>(n) + 1, 0.0);
    for (int c = 1; c <= n; ++c)
        x[static_cast<std::size_t>(c)] = roh.Ergebnis.Ergebnisanteil(c) / 100.0;
    if (tableauAllein == "unsolved") {
        QVERIFY(!roh.Ergebnis.Loesbar);
    } else {
        QVERIFY(roh.Ergebnis.Loesbar);
        // A suboptimal answer must keep the constraints and an infeasible one must break them; in
        // both cases the reported value is more than 0.1 off.
        QCOMPARE(p.erfuellt(x, 1e-7), tableauAllein == "suboptimal");
        QVERIFY(std::fabs(roh.Ergebnis.Zielwert - zielwert) > 0.1);
    }

    Module1 m;
    setzeModell(m, 8, 32, sp);
    Rechnen(m, kriterium);
    QVERIFY(m.Ergebnis.Loesbar);
    QVERIFY2(std::fabs(m.Ergebnis.Zielwert - zielwert) < 1e-12,
             qPrintable(QString::number(m.Ergebnis.Zielwert, 'g', 17)));
    for (int c = 1; c <= n; ++c)
        x[static_cast<std::size_t>(c)] = m.Ergebnis.Ergebnisanteil(c) / 100.0;
    QVERIFY2(p.erfuellt(x, 1e-12), qPrintable(QString::number(p.groessteVerletzung(x))));
    // Works the burden out again from the shares, so the reported value and the reported
    // composition must agree with each other.
    QVERIFY(std::fabs(p.belastung(x) - zielwert) < 1e-12);
}

void TestRechnen::keineZahlImRueckstand_data() {
    QTest::addColumn<double>("rueckstand");
    QTest::addColumn<int>("kriterium");
    // The largest residue a cell can hold, at 50 % dry matter, overflows the dry-matter conversion.
    const double ueberlauf = std::numeric_limits<double>::max() / 50.0 * 100.0;
    QTest::newRow("overflowed residue, maximum") << ueberlauf << KriteriumMaximum;
    QTest::newRow("overflowed residue, minimum") << ueberlauf << KriteriumMinimum;
    QTest::newRow("not a number, maximum") << std::nan("") << KriteriumMaximum;
}

void TestRechnen::keineZahlImRueckstand() {
    // The tableau still finds a composition, but its burden is no number; a run must not report it as a result.
    QFETCH(double, rueckstand);
    QFETCH(int, kriterium);
    std::vector<Spalte> spalten = Beispiel;
    spalten[0].rueckstand = rueckstand;
    spalten[1].rueckstand = rueckstand;
    Module1 m;
    setzeModell(m, 10, 40, spalten);
    // Starts from true, so Rechnen has to withdraw the flag itself.
    m.Ergebnis.Loesbar = true;
    Rechnen(m, kriterium);
    QVERIFY2(!m.Ergebnis.Loesbar, qPrintable(QString::number(m.Ergebnis.Zielwert)));
}

void TestRechnen::tabellenVonLaufZuLauf() {
    // One module runs models of changing size one after the other, with and without the emptying that Laden
    // does in between: every run must leave the tableau, basis and answer to the bit as a run on fresh tables
    // does, whatever the runs before it wrote (negated rows, entries that are no number).
    std::mt19937_64 gen(1812);
    auto gleich = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    // Adds the three fixed extras to `n` random components, so zufaellig(60) has 63 columns. Every
    // fifth random component has residue 0, which puts equal entries into the objective.
    auto zufaellig = [&](int n) {
        std::vector<Spalte> spalten;
        for (int k = 0; k < n; ++k)
            spalten.push_back({gleich(0.5, 20), gleich(5, 70), k % 5 == 0 ? 0.0 : gleich(0.001, 3), gleich(5, 60)});
        spalten.push_back({9.5, 68, 0, 100});
        spalten.push_back({0.1, 0.1, 0, 100});
        spalten.push_back({100, 0, 0, 100});
        return spalten;
    };
    std::vector<Spalte> keineZahl = Beispiel;
    keineZahl[0].rueckstand = std::nan("");
    keineZahl[1].rueckstand = std::numeric_limits<double>::infinity();
    // Here the contents and bounds themselves are affected, so NaN and infinity enter the
    // constraint rows and not just the objective.
    std::vector<Spalte> keineZahlImGehalt = zufaellig(30);
    keineZahlImGehalt[3].lipid = std::nan("");
    keineZahlImGehalt[7].schranke = std::numeric_limits<double>::infinity();
    // Every third column gets a negative lipid content, which makes a negative lipid target
    // reachable.
    std::vector<Spalte> negativ = zufaellig(40);
    for (std::size_t k = 0; k < negativ.size(); k += 3)
        negativ[k].lipid = -negativ[k].lipid;
    struct Modell {
        double zielLipid, zielProtein;
        std::vector<Spalte> spalten;
    };
    // Large and small models alternate, so a small one can meet tables that a large one has
    // filled.
    const std::vector<Modell> modelle = {
        {8, 32, zufaellig(60)},
        {10, 40, Beispiel},
        {8, 32, {{10, 20, 3, 25}, {2, 8, 1, 50}, {16, 64, 0, 50}, {8, 32, 2, 100}}},
        {-3, 32, negativ}, // negative right-hand sides: rows are negated
        {10, 40, zufaellig(90)},
        {10, 40, keineZahl},
        {8, 32, keineZahlImGehalt},
        {8, 32, {{8, 32, 3, 100}, {20, 10, 2, 0}, {100, 0, 1, 10}, {8, 32, 2, 100}}},
        {10, 40, {{10, 40, 2, 100}}},
        {-1, -2, zufaellig(25)},
        {8, 32, {{10, 20, 3, 100}, {4, 16, 0, 50}, {12, 48, 3, 100}, {3, 60, 2, 10}}},
        {8, 32, zufaellig(70)},
    };
    Module1 m;
    // Twelve models in two rounds make 24 runs, so the first model also follows the last.
    for (std::size_t lauf = 0; lauf < 2 * modelle.size(); ++lauf) {
        const Modell &modell = modelle[lauf % modelle.size()];
        const int kriterium = lauf % 3 == 1 ? KriteriumMinimum : KriteriumMaximum;
        setzeModell(m, modell.zielLipid, modell.zielProtein, modell.spalten);
        // Two runs start on emptied tables, the next two on whatever was left. Run 7, for
        // instance, solves a 4-column minimum on the tables of run 6, a 33-column model with NaN
        // and infinity in it.
        if (lauf % 4 < 2)
            m.Simplex.leeren();
        const Tableauergebnis t = RechnenMitTableau(m.Modell, kriterium, m.Simplex, m.Ergebnis.Rueckstandswerte);

        // The reference run gets tables of its own, including the one for the residues, so nothing
        // from `m` except the model can reach it.
        Simplextabellen frisch;
        Tabelle1<double> rueckstand(MaxModellspalten + 1);
        const Tableauergebnis f = RechnenMitTableau(m.Modell, kriterium, frisch, rueckstand);
        const QByteArray fall = QByteArray::number(static_cast<qulonglong>(lauf));
        // Sizes are compared first: a failed QVERIFY2 leaves the test, so memcmp never reads
        // beyond the shorter table.
        QVERIFY2(m.Simplex.Tableau.size() == frisch.Tableau.size(), fall);
        // Compares bytes because NaN is not equal to itself, so == would reject identical tables,
        // and it would also take -0.0 for 0.0.
        QVERIFY2(std::memcmp(m.Simplex.Tableau.data(), frisch.Tableau.data(), frisch.Tableau.size() * sizeof(double)) ==
                     0,
                 fall);
        QVERIFY2(m.Simplex.Basis == frisch.Basis && m.Simplex.Pivotzeile == frisch.Pivotzeile, fall);
        QVERIFY2(t.Loesbar == f.Loesbar && t.KeinePivotzeile == f.KeinePivotzeile, fall);
        QVERIFY2(std::memcmp(&t.Zielwert, &f.Zielwert, sizeof(double)) == 0, fall);
        QVERIFY2(t.Ergebnisanteil.size() == f.Ergebnisanteil.size(), fall);
        // Without an answer the shares may be empty, and data() of an empty vector may be null,
        // which memcmp must not be given.
        QVERIFY2(t.Ergebnisanteil.empty() || std::memcmp(t.Ergebnisanteil.data(), f.Ergebnisanteil.data(),
                                                         f.Ergebnisanteil.size() * sizeof(double)) == 0,
                 fall);
    }
}

QTEST_APPLESS_MAIN(TestRechnen)
#include "tst_rechnen.moc"
