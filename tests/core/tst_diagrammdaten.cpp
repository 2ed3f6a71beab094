/*
 * Checks the slice data that diagrammzeichnen derives from one run, without drawing anything. The
 * helper anteile fills a Module1 and a Berichtseingaben through baue and then runs berichtsrumpf,
 * which must come before the chart call because the dietary-load chart needs the total load it
 * leaves in the Module1. The chart call yields a Tortendiagramm, whose slices stuecke flattens to
 * label strings for comparison. The Module1 also carries chart state from one call to the next:
 * the number of dropped zeros, and the values shown again when no chart kind is chosen.
 */
#include "berichtsbeispiel.h"
#include "core/report/berichtstext.h"
#include "core/report/diagramm.h"

#include <QtTest>

using namespace tarvelin;
using namespace tarvelin::testbeispiel;

namespace {

/// A run whose chosen components K1, K2, ... have the given shares (and 1 mg/kg each, dry matter 0).
void anteile(Module1 &m, Berichtseingaben &e, const QList<double> &werte, const Extras &x = {}) {
    std::vector<Komponente> k;
    int i = 0;
    // Numbering follows the list position, zeros included: in {0, 60, 40} the first slice is K2,
    // and K1 is the one dropped.
    for (double w : werte)
        k.push_back({"K" + std::to_string(++i), "X", "Cereal", "0", 5, 30, 1.0, 0, 100, w});
    e.Schadstoffname = "S1";
    e.Fischartname = "Carp";
    // The last argument is the burden of the run. It is not derived from the shares, so footnotes
    // built from such a run show 0.500 whatever the values are.
    baue(m, e, k, x, 0.5);
    berichtsrumpf(m, e, '.');
}

// Keeps the slice order, so one list comparison checks sorting and labels together.
QStringList stuecke(const Tortendiagramm &d) {
    QStringList s;
    for (const auto &t : d.Stuecke)
        s << QString::fromStdString(t.Beschriftung);
    return s;
}

} // namespace

/// The pie chart's slices: sorted, zeros dropped, at most six with "Other", labels, title and footnote.
class TstDiagrammdaten : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot first and then runs zusammensetzung once per row. The rows centre on
    // the limit of six slices, which counts what is left after the zeros are dropped.
    void zusammensetzung_data() {
        QTest::addColumn<QList<double>>("werte");
        QTest::addColumn<QStringList>("erwartet");
        // The five largest keep their slices and the rest are added up: 4 + 3 + 2 + 1 = 10 for
        // Other.
        QTest::newRow("nine values") << QList<double>{3, 9, 1, 7, 2, 8, 4, 6, 5}
                                     << QStringList{"K2 (X)(9.00 %)", "K6 (X)(8.00 %)", "K4 (X)(7.00 %)",
                                                    "K8 (X)(6.00 %)", "K9 (X)(5.00 %)", "Other(10.00 %)"};
        QTest::newRow("seven values") << QList<double>{10, 20, 30, 40, 50, 1.25, 3}
                                      << QStringList{"K5 (X)(50.00 %)", "K4 (X)(40.00 %)", "K3 (X)(30.00 %)",
                                                     "K2 (X)(20.00 %)", "K1 (X)(10.00 %)", "Other(4.25 %)"};
        // Exactly six values fit without Other; grouping begins with the seventh.
        QTest::newRow("six values") << QList<double>{1, 2, 3, 4, 5, 6}
                                    << QStringList{"K6 (X)(6.00 %)", "K5 (X)(5.00 %)", "K4 (X)(4.00 %)",
                                                   "K3 (X)(3.00 %)", "K2 (X)(2.00 %)", "K1 (X)(1.00 %)"};
        QTest::newRow("zero, 60, 40") << QList<double>{0, 60, 40} << QStringList{"K2 (X)(60.00 %)", "K3 (X)(40.00 %)"};
        // Three of the nine are zero, which leaves six, so even the smallest value keeps its own
        // slice.
        QTest::newRow("nine with zeros") << QList<double>{0, 9, 1, 0, 2, 8, 0, 6, 5}
                                         << QStringList{"K2 (X)(9.00 %)", "K6 (X)(8.00 %)", "K8 (X)(6.00 %)",
                                                        "K9 (X)(5.00 %)", "K5 (X)(2.00 %)", "K3 (X)(1.00 %)"};
        // Equal values keep the list order, so the later of two equal largest values comes first.
        QTest::newRow("equal values") << QList<double>{5, 7, 7}
                                      << QStringList{"K3 (X)(7.00 %)", "K2 (X)(7.00 %)", "K1 (X)(5.00 %)"};
        QTest::newRow("all zero") << QList<double>{0, 0} << QStringList{};
    }
    void zusammensetzung() {
        QFETCH(QList<double>, werte);
        QFETCH(QStringList, erwartet);
        Module1 m;
        Berichtseingaben e;
        anteile(m, e, werte);
        const Tortendiagramm d = diagrammzeichnen(m, e, Diagrammart::Zusammensetzung, '.');
        QCOMPARE(stuecke(d), erwartet);
        QVERIFY(d.Titel.has_value());
        QCOMPARE(*d.Titel, std::string("Worst case feed composition regarding Carp"));
        int nullen = 0;
        for (double w : werte)
            nullen += w == 0 ? 1 : 0;
        QCOMPARE(int(m.Diagramm.AnzahlNullwerte), nullen);
    }

    void andereSummeNachWert() {
        Module1 m;
        Berichtseingaben e;
        anteile(m, e, {10, 20, 30, 40, 50, 1.25, 3});
        const Tortendiagramm d = diagrammzeichnen(m, e, Diagrammart::Zusammensetzung, '.');
        QCOMPARE(d.Stuecke.size(), std::size_t(6));
        QCOMPARE(d.Stuecke[0].Wert, 50.0);
        // Other holds the sum 3 + 1.25 as a number, not just in its label. QCOMPARE allows doubles
        // a tiny relative difference, which absorbs rounding in such a sum.
        QCOMPARE(d.Stuecke[5].Wert, 4.25);
    }

    // Both runs share one Module1, so the second one shows that the zero count starts again and
    // that no component of the first run is left over.
    void nullenDannOhneNullen() {
        Module1 m;
        Berichtseingaben e;
        anteile(m, e, {0, 0, 50, 50});
        QCOMPARE(diagrammzeichnen(m, e, Diagrammart::Zusammensetzung, '.').Stuecke.size(), std::size_t(2));
        QCOMPARE(int(m.Diagramm.AnzahlNullwerte), 2);
        anteile(m, e, {10, 20, 30, 40});
        const Tortendiagramm d = diagrammzeichnen(m, e, Diagrammart::Zusammensetzung, '.');
        QCOMPARE(int(m.Diagramm.AnzahlNullwerte), 0);
        QCOMPARE(stuecke(d), (QStringList{"K4 (X)(40.00 %)", "K3 (X)(30.00 %)", "K2 (X)(20.00 %)", "K1 (X)(10.00 %)"}));
    }

    void extras_data() {
        QTest::addColumn<bool>("pc");
        QTest::addColumn<bool>("cc");
        QTest::addColumn<bool>("f");
        QTest::addColumn<QStringList>("erwartet");
        const QString fm = QStringLiteral("Fish meal (65.00% protein, 9.00% lipid) ");
        QTest::newRow("PC and F") << true << false << true
                                  << QStringList{fm + "(30.00 %)", "F ( 100% lipid) (20.00 %)", "K1 (X)(10.00 %)"};
        QTest::newRow("CC only") << false << true << false
                                 << QStringList{"CC ( 0.1% protein, 0.1% lipid) (25.00 %)", "K1 (X)(10.00 %)"};
        QTest::newRow("all three") << true << true << true
                                   << QStringList{fm + "(30.00 %)", "CC ( 0.1% protein, 0.1% lipid) (25.00 %)",
                                                  "F ( 100% lipid) (20.00 %)", "K1 (X)(10.00 %)"};
    }
    void extras() {
        QFETCH(bool, pc);
        QFETCH(bool, cc);
        QFETCH(bool, f);
        QFETCH(QStringList, erwartet);
        Module1 m;
        Berichtseingaben e;
        // The three flags come first, then the shares 30, 25 and 20 in the same order. A share
        // whose flag is off gives no slice: the row "PC and F" has no 25.
        anteile(m, e, {10}, {pc, cc, f, 30, 25, 20});
        QCOMPARE(stuecke(diagrammzeichnen(m, e, Diagrammart::Zusammensetzung, '.')), erwartet);
    }

    void belastungMitTitelUndFussnote() {
        Module1 m;
        Berichtseingaben e;
        beispiel(m, e);
        berichtsrumpf(m, e, ',');
        const Tortendiagramm d = diagrammzeichnen(m, e, Diagrammart::Belastung, ',');
        // The percentages refer to the total load and not to the feed: two components add up to
        // 100 although extras fill part of this diet.
        QCOMPARE(stuecke(d), (QStringList{"Crop A (Commodity A)(79,11 %)", "Crop B (Commodity B)(20,89 %)"}));
        QCOMPARE(*d.Titel, std::string("Dietary load regarding Carp"));
        QCOMPARE(d.Fussnote, std::string("Maximum content dietary burden based on S1 is 0,287 mg/kg."));
    }

    void bestCaseTitel() {
        Module1 m;
        Berichtseingaben e;
        anteile(m, e, {100});
        // Changed after the report text was built, which works because title and footnote take the
        // criterion from the inputs when the chart is requested.
        e.Kriteriumindex = 1;
        e.Kriterium = kriteriumText(1);
        const Tortendiagramm d = diagrammzeichnen(m, e, Diagrammart::Zusammensetzung, '.');
        QCOMPARE(*d.Titel, std::string("Best case feed composition regarding Carp"));
        QCOMPARE(d.Fussnote, std::string("Minimum content dietary burden based on S1 is 0.500 mg/kg."));
    }

    void gesamtbelastungNull() {
        Module1 m;
        Berichtseingaben e;
        // The extras fill the diet (58.77 + 36.85 + 4.38 = 100) and both components stand at 0, so
        // no residue enters and the total load is 0, which cannot serve as a divisor.
        anteile(m, e, {0, 0}, {true, true, true, 58.77, 36.85, 4.38});
        QCOMPARE(m.Gesamtbelastung, 0.0);
        const Tortendiagramm d = diagrammzeichnen(m, e, Diagrammart::Belastung, '.');
        QVERIFY(d.Stuecke.empty());
        QCOMPARE(*d.Titel, std::string("Dietary load regarding Carp"));
        // The footnote quotes the burden handed to baue, not the total load of 0.
        QCOMPARE(d.Fussnote, std::string("Maximum content dietary burden based on S1 is 0.500 mg/kg."));
        // The composition chart of the same run shows the extras.
        QCOMPARE(diagrammzeichnen(m, e, Diagrammart::Zusammensetzung, '.').Stuecke.size(), std::size_t(3));
    }

    void ohneAuswahlBehaeltRohwerteUndTitel() {
        Module1 m;
        Berichtseingaben e;
        anteile(m, e, {30, 70});
        diagrammzeichnen(m, e, Diagrammart::Zusammensetzung, '.');
        m.Ergebnis.Ergebnisanteil(1) = 90; // a later run; without a chosen kind nothing is recomputed
        const Tortendiagramm d = diagrammzeichnen(m, e, Diagrammart::KeineAuswahl, '.');
        // An unset title is different from an empty one. The slices still come from the 30 and 70
        // of the first call, not from the 90.
        QVERIFY(!d.Titel.has_value());
        QCOMPARE(stuecke(d), (QStringList{"K2 (X)(70.00 %)", "K1 (X)(30.00 %)"}));
    }
};

QTEST_APPLESS_MAIN(TstDiagrammdaten)
#include "tst_diagrammdaten.moc"
