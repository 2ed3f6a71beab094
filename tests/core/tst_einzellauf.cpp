/*
 * Runs single optimisations through einfacheOptimierung on a one-component feed list and checks
 * both what comes back and what stays in the Module1. The helper setzeVerfuegbar prepares the
 * available list and the targets, ohneZusaetze gives options without extras, and a test then puts
 * the component into the chosen list or leaves that to simple mode. A run reports an outcome, a
 * message, a result line and a mark for burdens above 0.1 mg/kg, while the model and its solution
 * remain in the Module1 for later checks.
 */
#include "core/database/module1.h"
#include "core/optimizer/einzellauf.h"
#include "core/optimizer/meldungen.h"
#include "core/optimizer/rechnen.h"
#include "testmodul.h"

#include <QtTest>

#include <string>

using namespace tarvelin;

// The enum travels through the data table inside a QVariant, which this registration allows. It
// specialises a Qt template and therefore stands outside the namespaces.
Q_DECLARE_METATYPE(Einzellaufausgang)

namespace {

// One available component for the substance with selection index 1 (mirror row 4) at the carp's targets
// (8 % lipid, 32 % protein) unless `lipid` says otherwise, with 100 % dry matter: alone in the diet it gives
// its residue as the burden.
void setzeVerfuegbar(Module1 &m, double lipid, double rueckstand) {
    m.Schadstoffnamen = testmodul::substanznamen(2);
    m.Fischfutter1.leeren();
    m.Fischfutter1.anhaengen("Wheat (grain)", "grain", "Cereals", "0");
    m.WerteListe(1, 1) = lipid;
    m.WerteListe(2, 1) = 32;
    // Residue of the substance with index 0. A run that read this row instead of row 4 would show
    // 999 in its result line.
    m.WerteListe(3, 1) = 999.0;
    m.WerteListe(4, 1) = rueckstand;
    // A maximum of 100 % for both fish columns lets the component fill the whole diet, which it
    // has to do when nothing else is offered.
    m.MaximalgehaltListe(1, 0) = 100;
    m.MaximalgehaltListe(1, 1) = 100;
    m.TrockenmasseListe(1) = 100;
    testmodul::zieleSetzen(m);
    // Fish meal type 0: the 7 in column 1 is the lipid content that the fishmeal test later finds
    // in the model.
    m.Fischmehlwerte(0, 1) = 7;
    m.Fischmehlwerte(0, 2) = 64;
}

// With the extras off, the single component makes up the whole diet and the burden can be
// predicted. The fishmeal test sets Check1 afterwards to bring that extra back in.
Laufoptionen ohneZusaetze(int fischmehl = 0) {
    Laufoptionen o;
    o.Schadstoffindex = 1;
    o.Fischart = 0;
    o.Fischmehlsorte = fischmehl;
    o.Check1 = 0;
    o.Check2 = 0;
    o.Check4 = 0;
    o.Check5 = 0;
    return o;
}

} // namespace

class TestEinzellauf : public QObject {
    Q_OBJECT

private slots:
    void ausgang_data();
    void ausgang();
    void leereListeBautKeinModell();
    void fischmehlsorte_data();
    void fischmehlsorte();
};

// A row gives the mode flags, the component's lipid and residue, criterion and separator, then the
// expected results. At 8 % lipid and 32 % protein the component meets the targets alone, so the
// burden expected is its residue.
void TestEinzellauf::ausgang_data() {
    QTest::addColumn<bool>("einfach");
    QTest::addColumn<bool>("gewaehlt");  // the component is in the chosen list
    QTest::addColumn<bool>("szenarien"); // scenario mode
    QTest::addColumn<double>("lipid");
    QTest::addColumn<double>("rueckstand");
    QTest::addColumn<int>("kriterium");
    QTest::addColumn<char>("trenner");
    QTest::addColumn<Einzellaufausgang>("ausgang");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("rot");
    using A = Einzellaufausgang;
    // The name "substance 2" belongs to index 1, since the indices start at 0.
    const QString s = QStringLiteral(" dietary burden based on substance 2 is ");
    QTest::newRow("above 0.1: red") << false << true << false << 8.0 << 0.92694 << KriteriumMaximum << '.' << A::Geloest
                                    << ""
                                    << "Maximum content" + s + "0.927 mg/kg." << true;
    // The limit itself is still accepted; the mark needs a burden above 0.1.
    QTest::newRow("exactly 0.1: black") << false << true << false << 8.0 << 0.1 << KriteriumMaximum << '.' << A::Geloest
                                        << ""
                                        << "Maximum content" + s + "0.100 mg/kg." << false;
    // The comparison uses the unrounded burden: 0.1004 exceeds 0.1 although three decimals print
    // 0.100.
    QTest::newRow("0.1004 shows 0.100 but is red")
        << false << true << false << 8.0 << 0.1004 << KriteriumMaximum << '.' << A::Geloest << ""
        << "Maximum content" + s + "0.100 mg/kg." << true;
    QTest::newRow("minimum, comma") << false << true << false << 8.0 << 0.05 << KriteriumMinimum << ',' << A::Geloest
                                    << ""
                                    << "Minimum content" + s + "0,050 mg/kg." << false;
    // A burden of 0.5 would be marked in the other mode, but here neither line nor mark is given.
    QTest::newRow("scenario mode: solved without a line")
        << false << true << true << 8.0 << 0.5 << KriteriumMaximum << '.' << A::Geloest << ""
        << "" << false;
    // The component is not put into the chosen list here, so a solved run proves that the list was
    // filled from the available one.
    QTest::newRow("simple mode takes every available component")
        << true << false << false << 8.0 << 0.5 << KriteriumMaximum << '.' << A::Geloest << ""
        << "Maximum content" + s + "0.500 mg/kg." << true;
    QTest::newRow("nothing chosen") << false << false << false << 8.0 << 0.5 << KriteriumMaximum << '.'
                                    << A::KeineKomponenten << MeldungKeineKomponenten << "" << false;
    QTest::newRow("all residues zero") << false << true << false << 8.0 << 0.0 << KriteriumMaximum << '.'
                                       << A::RueckstaendeNull << MeldungRueckstaendeNull << "" << false;
    // A diet made of one component with 2 % lipid cannot reach the target of 8 %.
    QTest::newRow("targets out of reach") << false << true << false << 2.0 << 0.5 << KriteriumMaximum << '.'
                                          << A::Unloesbar << MeldungUnloesbar << "" << false;
}

void TestEinzellauf::ausgang() {
    QFETCH(bool, einfach);
    QFETCH(bool, gewaehlt);
    QFETCH(bool, szenarien);
    QFETCH(double, lipid);
    QFETCH(double, rueckstand);
    QFETCH(int, kriterium);
    QFETCH(char, trenner);
    QFETCH(Einzellaufausgang, ausgang);
    QFETCH(QString, meldung);
    QFETCH(QString, zeile);
    QFETCH(bool, rot);
    Module1 m;
    setzeVerfuegbar(m, lipid, rueckstand);
    m.EinfacherModus = einfach;
    m.AlleSzenarien = szenarien;
    // The text is enough to identify the component: its other columns stay empty, and its values
    // come from the tables of the available list.
    if (gewaehlt)
        m.Fischfutter2.anhaengen("Wheat (grain)", "", "", "");
    const Einzellauf e = einfacheOptimierung(m, ohneZusaetze(), kriterium, trenner);
    QCOMPARE(e.Ausgang, ausgang);
    QCOMPARE(e.geloest(), ausgang == Einzellaufausgang::Geloest);
    QCOMPARE(QString::fromStdString(e.Meldung), meldung);
    QCOMPARE(QString::fromStdString(e.Ergebniszeile), zeile);
    QCOMPARE(e.UeberGrenzwert, rot);
    // Simple mode takes over the four text columns in full and in order, not just the names.
    if (einfach) {
        QCOMPARE(m.Fischfutter2.texte, m.Fischfutter1.texte);
        QCOMPARE(m.Fischfutter2.commodity, m.Fischfutter1.commodity);
        QCOMPARE(m.Fischfutter2.kategorie, m.Fischfutter1.kategorie);
        QCOMPARE(m.Fischfutter2.artSchadstoffwert, m.Fischfutter1.artSchadstoffwert);
    }
}

void TestEinzellauf::leereListeBautKeinModell() {
    // A refused empty list leaves the model and the previous result as they were.
    Module1 m;
    setzeVerfuegbar(m, 8.0, 0.5);
    m.Fischfutter2.anhaengen("Wheat (grain)", "", "", "");
    // This run has to succeed, since it leaves the model and result that the refused call must not
    // touch.
    QVERIFY(einfacheOptimierung(m, ohneZusaetze(), KriteriumMaximum, '.').geloest());
    const int variablen = m.Modell.AnzahlVariablen;
    const double zielwert = m.Ergebnis.Zielwert;
    // Both lists are emptied, so there is no component left in either of them to build a model
    // from.
    m.Fischfutter2.leeren();
    m.Fischfutter1.leeren();
    QCOMPARE(einfacheOptimierung(m, ohneZusaetze(), KriteriumMaximum, '.').Ausgang,
             Einzellaufausgang::KeineKomponenten);
    QCOMPARE(m.Modell.AnzahlVariablen, variablen);
    QCOMPARE(m.Ergebnis.Zielwert, zielwert);
    // This is still the answer of the first run. Callers must go by the returned outcome, because
    // the flag says nothing about the refused call.
    QVERIFY(m.Ergebnis.Loesbar);
}

// The lipid content tells the types apart: 7 for type 0, set in setzeVerfuegbar, and 9.5 for type
// 2.
void TestEinzellauf::fischmehlsorte_data() {
    QTest::addColumn<bool>("einfach");
    QTest::addColumn<int>("gewaehlt");
    QTest::addColumn<int>("sorte");
    QTest::addColumn<double>("lipid");
    QTest::newRow("full layout: always type 2") << false << 0 << 2 << 9.5;
    QTest::newRow("full layout, type 2 selected") << false << 2 << 2 << 9.5;
    QTest::newRow("simple layout: the selected type") << true << 0 << 0 << 7.0;
}

void TestEinzellauf::fischmehlsorte() {
    QFETCH(bool, einfach);
    QFETCH(int, gewaehlt);
    QFETCH(int, sorte);
    QFETCH(double, lipid);
    Module1 m;
    setzeVerfuegbar(m, 8.0, 0.5);
    m.EinfacherModus = einfach;
    m.Fischfutter2.anhaengen("Wheat (grain)", "", "", "");
    QCOMPARE(einzellaufFischmehlsorte(m, gewaehlt), sorte);
    Laufoptionen o = ohneZusaetze(gewaehlt);
    // Switches the fish meal on, which gives the model a second column after the wheat.
    o.Check1 = 1;
    einfacheOptimierung(m, o, KriteriumMaximum, '.');
    // The fish meal's column follows the chosen one.
    QCOMPARE(m.Modell.Koeffizienten(1, 2), lipid);
}

QTEST_APPLESS_MAIN(TestEinzellauf)
#include "tst_einzellauf.moc"
