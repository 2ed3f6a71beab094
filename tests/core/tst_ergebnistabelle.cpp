/*
 * Compares the cells of the result table with fixed texts, starting from a run that baue or
 * beispiel sets up. The order of calls matters: berichtsrumpf has to run before ergebnistabelle,
 * because the dietary load column relates to the total load it stores. The rows come in a set
 * order, first the header, then the chosen components, then the extras that are switched on. A
 * separate test covers the column widths, which are computed from a total width alone.
 */
#include "berichtsbeispiel.h"
#include "core/report/berichtstext.h"
#include "core/report/ergebnistabelle.h"

#include <QtTest>

using namespace tarvelin;
using namespace tarvelin::testbeispiel;

namespace {

// Leaves out the alignments, which the tests check on their own.
QStringList texte(const std::vector<Zelle> &zeile) {
    QStringList t;
    for (const auto &z : zeile)
        t << QString::fromStdString(z.text);
    return t;
}

/// The worked example's table, after its report text has set the total load.
Zellentabelle beispieltabelle(char trenner = '.') {
    // Both objects end with this call, so the returned table has to own its texts.
    Module1 m;
    Berichtseingaben e;
    beispiel(m, e);
    berichtsrumpf(m, e, trenner);
    return ergebnistabelle(m, e, trenner);
}

} // namespace

/// The nine-column result table: cell texts (with their trailing blanks) and alignments.
class TstErgebnistabelle : public QObject {
    Q_OBJECT
private slots:
    void kopfzeile() {
        const Zellentabelle t = beispieltabelle();
        QCOMPARE(t.size(), std::size_t(6)); // header, two components, three extras
        QCOMPARE(texte(t[0]),
                 (QStringList{"Category", "Crop (Commodity)", "CP (%)", "CL (%)", "max (%)", "Residue input value",
                              "Residue value (mg/kg)", "Feed composition (%)", "Dietary load (%)"}));
        for (const auto &z : t[0])
            QVERIFY(z.ausrichtung == Ausrichtung::Zentriert);
    }

    // Row numbers index the table, with 0 as the header. The number and kind cells of a component
    // end in a blank, except for the load, and its contents and residue print without padding
    // (12.5, 5), whereas the extras show two decimals.
    void zeilen_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QChar>("trenner");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("component with 12.5 % protein")
            << 1 << QChar('.')
            << QStringList{"Cereal", "Crop A (Commodity A)", "12.5 ", "5 ", "40.00 ", "STMR ", "0.5 ", "40.00 ",
                           "79.11"};
        QTest::newRow("component with 100 % protein, STMR-P")
            << 2 << QChar('.')
            << QStringList{"By-Products", "Crop B (Commodity B)", "100 ", "100 ", "30.00 ", "STMR-P ", "0.2 ", "30.00 ",
                           "20.89"};
        // Extras bring in no residue. Their load is 0.00, and the 79.11 and 20.89 of the two
        // components already make up the whole.
        QTest::newRow("fish meal") << 3 << QChar('.') << QStringList{"Fish meal ", "",  "65.00", "9.00", "100.00",
                                                                     "-",          "0", "20.00", "0.00"};
        QTest::newRow("starch") << 4 << QChar('.')
                                << QStringList{"CC ", "", "0.10", "0.10", "100.00", "-", "0", "4.00", "0.00"};
        QTest::newRow("oil") << 5 << QChar('.')
                             << QStringList{"F", "", "0.00", "100.00", "100.00", "-", "0", "6.00", "0.00"};
        // A value without decimals, such as the 5, reads the same with either separator.
        QTest::newRow("component, decimal comma")
            << 1 << QChar(',')
            << QStringList{"Cereal", "Crop A (Commodity A)", "12,5 ", "5 ", "40,00 ", "STMR ", "0,5 ", "40,00 ",
                           "79,11"};
        QTest::newRow("starch, decimal comma")
            << 4 << QChar(',') << QStringList{"CC ", "", "0,10", "0,10", "100,00", "-", "0", "4,00", "0,00"};
    }
    void zeilen() {
        QFETCH(int, zeile);
        QFETCH(QChar, trenner);
        QFETCH(QStringList, erwartet);
        // The data column holds a QChar, while the report functions take a plain char.
        const Zellentabelle t = beispieltabelle(trenner.toLatin1());
        const auto &z = t[static_cast<std::size_t>(zeile)];
        QCOMPARE(texte(z), erwartet);
        QVERIFY(z[0].ausrichtung == Ausrichtung::Standard);
        QVERIFY(z[1].ausrichtung == Ausrichtung::Standard);
        for (std::size_t c = 2; c < 9; ++c)
            QVERIFY(z[c].ausrichtung == Ausrichtung::Zentriert);
    }

    void ohneExtras() {
        Module1 m;
        Berichtseingaben e;
        // The sole component carries the whole load whatever its share: 33.3333 % of the feed
        // prints as 33.33, yet its load is 100.00.
        baue(m, e, {{"Crop A", "Commodity A", "Cereal", "0", 5, 50, 1.0, 90, 100, 33.3333}}, {}, 0.5);
        berichtsrumpf(m, e, '.');
        const Zellentabelle t = ergebnistabelle(m, e, '.');
        QCOMPARE(t.size(), std::size_t(2));
        QCOMPARE(t[1][7].text, std::string("33.33 "));
        QCOMPARE(t[1][4].text, std::string("100.00 "));
        QCOMPARE(t[1][8].text, std::string("100.00"));
    }

    void gewaehlteTeilmengeInEigenerReihenfolge() {
        // The chosen list holds the second and the first available entry, in this order; the last of two
        // available entries with the same text is the one the model was built from.
        Module1 m;
        Berichtseingaben e;
        // The chosen order is Crop B, then Crop A. The burden 1.4 fits the shares and residues:
        // 0.2 x 3 + 0.8 x 1.
        baue(m, e,
             {{"Crop B", "Commodity B", "Oilseed", "1", 20, 10, 3.0, 0, 100, 20},
              {"Crop A", "Commodity A", "Cereal", "0", 5, 50, 1.0, 0, 100, 80}},
             {}, 1.4);
        // Replaces the available list by three entries in another order. Positions in the two
        // lists no longer agree, so the table has to find its values by text.
        m.Fischfutter1.leeren();
        m.Fischfutter1.anhaengen("Crop A (Commodity A)", "Commodity A", "Old", "1");
        m.Fischfutter1.anhaengen("Crop A (Commodity A)", "Commodity A", "Cereal", "0");
        m.Fischfutter1.anhaengen("Crop B (Commodity B)", "Commodity B", "Oilseed", "1");
        // The second index is the position in the available list. For entries 2 and 3 the rows
        // hold lipid, protein and residue.
        m.WerteListe(1, 2) = 5;
        m.WerteListe(2, 2) = 50;
        m.WerteListe(3, 2) = 1.0;
        m.WerteListe(1, 3) = 20;
        m.WerteListe(2, 3) = 10;
        m.WerteListe(3, 3) = 3.0;
        berichtsrumpf(m, e, '.');
        const Zellentabelle t = ergebnistabelle(m, e, '.');
        QCOMPARE(t.size(), std::size_t(3));
        // Crop B contributes 0.6 of 1.4, which is 42.86 %; Crop A contributes the other 0.8, which
        // is 57.14 %.
        QCOMPARE(texte(t[1]), (QStringList{"Oilseed", "Crop B (Commodity B)", "10 ", "20 ", "100.00 ", "STMR-P ", "3 ",
                                           "20.00 ", "42.86"}));
        // Category and kind show which entry was used: the first one named Crop A would have given
        // Old and STMR-P.
        QCOMPARE(texte(t[2]), (QStringList{"Cereal", "Crop A (Commodity A)", "50 ", "5 ", "100.00 ", "STMR ", "1 ",
                                           "80.00 ", "57.14"}));
    }

    void belastungenErgebenHundert() {
        const Zellentabelle t = beispieltabelle();
        double summe = 0;
        for (std::size_t r = 1; r < t.size(); ++r)
            summe += QString::fromStdString(t[r][8].text).toDouble();
        // Two of the loads are not zero, and rounding shifts each by at most 0.005, so the printed
        // values may miss 100 by 0.01.
        QVERIFY(std::fabs(summe - 100.0) < 0.011);
    }

    void gesamtbelastungNull() {
        Module1 m;
        Berichtseingaben e;
        // The extras fill the diet (60 + 35 + 5) and the component has a share of 0, so the total
        // load is 0. The load cells must then read 0.00 instead of showing the result of a
        // division by zero.
        baue(m, e, {{"Crop A", "Commodity A", "Cereal", "0", 5, 50, 1.0, 90, 40, 0}}, {true, true, true, 60, 35, 5}, 0);
        berichtsrumpf(m, e, '.');
        const Zellentabelle t = ergebnistabelle(m, e, '.');
        QCOMPARE(t.size(), std::size_t(5));
        for (std::size_t r = 1; r < t.size(); ++r)
            QCOMPARE(t[r][8].text, std::string("0.00"));
    }

    void spaltenbreiten_data() {
        QTest::addColumn<int>("breite");
        QTest::addColumn<QList<int>>("erwartet");
        // The widths are fractions of the total, rounded one by one: a quarter is 3600, an
        // eleventh 1309, a sixth 2400, a fifth 2880 and a seventh 2057.
        QTest::newRow("14400") << 14400 << QList<int>{3600, 3600, 1309, 1309, 1309, 2400, 2880, 2880, 2057};
        // 10 / 4 = 2.5 goes to the even 2; 30 / 4 = 7.5 to the even 8.
        QTest::newRow("halves to even") << 10 << QList<int>{2, 2, 1, 1, 1, 2, 2, 2, 1};
        QTest::newRow("30") << 30 << QList<int>{8, 8, 3, 3, 3, 5, 6, 6, 4};
    }
    void spaltenbreiten() {
        QFETCH(int, breite);
        QFETCH(QList<int>, erwartet);
        const auto b = ergebnisSpaltenbreiten(breite);
        QCOMPARE(QList<int>(b.begin(), b.end()), erwartet);
    }
};

// The tests need no application object. Because the class is defined in a source file, its moc
// output has to be included after it.
QTEST_APPLESS_MAIN(TstErgebnistabelle)
#include "tst_ergebnistabelle.moc"
