/*
 * Checks how the list of available feed components is built from the records for one substance,
 * how entries move into and out of the chosen list, and how a component's tooltip text reads. The
 * tests on records fill a fresh Module1 with datensatz, call Futterliste_aktualisieren and then
 * compare the visible lists as well as the mirror tables filled beside them. The tests for moving
 * entries need no module: they work on plain Listeneintraege values from liste.
 */
#include "core/database/komponenten.h"
#include "core/database/module1.h"

#include <QTest>

using namespace tarvelin;

namespace {

/// A record with its crop, commodity, category and the residue and kind of substance `j`.
void datensatz(Module1 &m, int i, const std::string &crop, const std::string &comm, int j, double rueckstand,
               int art = 0) {
    // Nearly all numbers follow from the record number, so an expected value tells which record it
    // came from: record 4 gives lipid 4.5, protein 40, dry matter 84 and maximum contents 24 and
    // 44.
    m.Kategorie(i) = "Cat" + std::to_string(i);
    m.Crop(i) = crop;
    m.Commodity(i) = comm;
    m.IFN(i) = "IFN-" + std::to_string(i);
    m.Werte(1, i) = i + 0.5;  // lipid
    m.Werte(2, i) = 10.0 * i; // protein
    m.Trockenmasse(i) = 80 + i;
    // Index 0 is the limit for carp and 1 the one for trout.
    m.Maximalgehalt(i, 0) = 20 + i;
    m.Maximalgehalt(i, 1) = 40 + i;
    // Rows 1 and 2 are taken by lipid and protein, so substance `j` sits in row j + 2; substance 2
    // is row 4.
    m.Werte(j + 2, i) = rueckstand;
    m.ArtSchadstoffwert(j, i) = static_cast<std::int16_t>(art);
    // Keeps the highest record number, so records may be set in any order and with gaps, as
    // tooltip does with 1 and 3.
    m.AnzahlFuttermittel = std::max(m.AnzahlFuttermittel, i);
}

// The hidden texts are the visible one with a prefix, so a test can recompute them and notice when
// the lists drift apart.
Listeneintraege liste(std::initializer_list<const char *> texte) {
    Listeneintraege l;
    for (const char *t : texte)
        l.anhaengen(t, std::string("c-") + t, std::string("k-") + t, "0");
    return l;
}

} // namespace

class TestKomponenten : public QObject {
    Q_OBJECT
private slots:
    void nurPositiveRueckstaendeInRecordOrder() {
        Module1 m;
        datensatz(m, 1, "Wheat", "grain", 2, 1.2, 1);
        datensatz(m, 2, "Maize", "grain", 2, 0);
        datensatz(m, 3, "Rye", "grain", 2, -0.5);
        datensatz(m, 4, "Soybean", "oil", 2, 0.05);
        // Stands for an earlier choice; the rebuild must empty the chosen list together with its
        // hidden lists.
        m.Fischfutter2.anhaengen("old", "old", "old", "0");

        Futterliste_aktualisieren(m, 2);

        // Only residues above 0 count: record 2 with 0 and record 3 with -0.5 drop out, and
        // records 1 and 4 close up to entries 1 and 2.
        QCOMPARE(m.Fischfutter1.texte, (std::vector<std::string>{"Wheat (grain)", "Soybean (oil)"}));
        QCOMPARE(m.Fischfutter1.commodity, (std::vector<std::string>{"grain", "oil"}));
        QCOMPARE(m.Fischfutter1.kategorie, (std::vector<std::string>{"Cat1", "Cat4"}));
        QCOMPARE(m.Fischfutter1.artSchadstoffwert, (std::vector<std::string>{"1", "0"}));
        QVERIFY(m.Fischfutter2.empty());
        QVERIFY(m.Fischfutter2.commodity.empty());
        // Entry 2 mirrors record 4.
        QCOMPARE(m.WerteListe.wert(1, 2), 4.5);
        QCOMPARE(m.WerteListe.wert(2, 2), 40.0);
        QCOMPARE(m.WerteListe.wert(4, 2), 0.05);
        QCOMPARE(m.MaximalgehaltListe.wert(2, 0), 24.0);
        QCOMPARE(m.MaximalgehaltListe.wert(2, 1), 44.0);
        QCOMPARE(m.TrockenmasseListe.wert(2), 84.0);
        QCOMPARE(m.IFNListe.wert(2), std::string("IFN-4"));
    }

    // A build rewrites the residue row of its own substance only, so the mirror must be read at
    // the row of the substance the list was last built for.
    void andereZeilenDesSpiegelsBleiben() {
        Module1 m;
        datensatz(m, 1, "Wheat", "grain", 1, 3.0);
        m.Werte(4, 1) = 7.0; // substance 2
        Futterliste_aktualisieren(m, 1);
        QCOMPARE(m.WerteListe.wert(3, 1), 3.0);
        Futterliste_aktualisieren(m, 2);
        QCOMPARE(m.WerteListe.wert(4, 1), 7.0);
        QCOMPARE(m.WerteListe.wert(3, 1), 3.0); // left from the build for substance 1
    }

    void keineAuswahlLeertBeideListen() {
        Module1 m;
        datensatz(m, 1, "Wheat", "grain", 1, 3.0);
        m.Fischfutter2.anhaengen("x", "x", "x", "0");
        // Substance 0 means no selection: record 1 is not listed despite its residue of 3.0, and
        // earlier choices go as well.
        Futterliste_aktualisieren(m, 0);
        QVERIFY(m.Fischfutter1.empty());
        QVERIFY(m.Fischfutter2.empty());
    }

    void mehrAlsHundertKomponentenUndSpaeteSubstanz() {
        // Substance 120 (beyond the 98 the old mirror held) with 150 available components.
        Module1 m;
        const int j = 120;
        for (int i = 1; i <= 150; ++i)
            datensatz(m, i, "Crop" + std::to_string(i), "c", j, i / 100.0);
        Futterliste_aktualisieren(m, j);
        QCOMPARE(m.Fischfutter1.size(), std::size_t(150));
        // Texts count from 0 and the mirror from 1, so entry 150 is texte[149] but column 150. Its
        // residue is 150 / 100 = 1.5 and its trout limit 40 + 150 = 190.
        QCOMPARE(m.Fischfutter1.texte[149], std::string("Crop150 (c)"));
        QCOMPARE(m.WerteListe.wert(j + 2, 150), 1.5);
        QCOMPARE(m.MaximalgehaltListe.wert(150, 1), 190.0);
    }

    void rein_data() {
        QTest::addColumn<QStringList>("gewaehltVorher");
        QTest::addColumn<QList<int>>("ausgewaehlt");
        QTest::addColumn<QStringList>("gewaehltNachher");
        QTest::newRow("nothing selected") << QStringList{} << QList<int>{} << QStringList{};
        // Positions are 0-based in the available list that rein builds, where Wheat stands at 0
        // and 2.
        QTest::newRow("equal texts once") << QStringList{} << QList<int>{0, 2} << QStringList{"Wheat (grain)"};
        QTest::newRow("in list order") << QStringList{} << QList<int>{1, 3}
                                       << QStringList{"Maize (grain)", "Oats (grain)"};
        QTest::newRow("chosen ones skipped, others appended")
            << QStringList{"Oats (grain)", "Wheat (grain)"} << QList<int>{0, 1, 2, 3}
            << QStringList{"Oats (grain)", "Wheat (grain)", "Maize (grain)"};
    }
    void rein() {
        QFETCH(QStringList, gewaehltVorher);
        QFETCH(QList<int>, ausgewaehlt);
        QFETCH(QStringList, gewaehltNachher);
        const Listeneintraege verfuegbar = liste({"Wheat (grain)", "Maize (grain)", "Wheat (grain)", "Oats (grain)"});
        Listeneintraege gewaehlt;
        for (const QString &t : gewaehltVorher)
            gewaehlt.anhaengen(t.toStdString(), "c-" + t.toStdString(), "k-" + t.toStdString(), "0");
        const std::vector<int> auswahl(ausgewaehlt.begin(), ausgewaehlt.end());
        Rein(verfuegbar, gewaehlt, auswahl);
        QStringList ist;
        for (const auto &t : gewaehlt.texte)
            ist << QString::fromStdString(t);
        QCOMPARE(ist, gewaehltNachher);
        // The hidden lists stay in step with the texts.
        QCOMPARE(gewaehlt.commodity.size(), gewaehlt.size());
        // Equal sizes would not show two swapped hidden texts, so each one is recomputed from its
        // own entry.
        for (std::size_t i = 0; i < gewaehlt.size(); ++i)
            QCOMPARE(gewaehlt.commodity[i], "c-" + gewaehlt.texte[i]);
    }

    void raus_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("aktuell");
        QTest::addColumn<QString>("entfernt");
        // `aktuell` is the position to be current afterwards: the same one if an entry moved up
        // into it, otherwise the new last one, and -1 once the list is empty.
        QTest::newRow("last of three") << 3 << 2 << 1 << "C";
        QTest::newRow("middle of three") << 3 << 1 << 1 << "B";
        QTest::newRow("the only one") << 1 << 0 << -1 << "A";
        // The empty `entfernt` tells raus that nothing may be removed.
        QTest::newRow("no current entry") << 2 << -1 << -1 << "";
    }
    void raus() {
        QFETCH(int, anzahl);
        QFETCH(int, p);
        QFETCH(int, aktuell);
        QFETCH(QString, entfernt);
        Listeneintraege l = liste({"A", "B", "C"});
        while (static_cast<int>(l.size()) > anzahl)
            l.entfernen(l.size() - 1);
        // The qualified name is needed because the slot raus hides the function inside the class.
        QCOMPARE(tarvelin::raus(l, p), aktuell);
        const int erwartet = entfernt.isEmpty() ? anzahl : anzahl - 1;
        QCOMPARE(static_cast<int>(l.size()), erwartet);
        QCOMPARE(l.kategorie.size(), l.size());
        for (const auto &t : l.texte)
            QVERIFY(QString::fromStdString(t) != entfernt);
    }

    void tooltip_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<char>("trenner");
        QTest::addColumn<QString>("text");
        QTest::newRow("carp")
            << 0 << '.'
            << "Protein content: 30 %, Lipid content: 3.5 %  Testicide content: 0.25 mg/kg. Max. content in food: 23 %";
        // The separator shows only in numbers with decimals; 30 and 43 are printed without one.
        QTest::newRow("trout, decimal comma")
            << 1 << ','
            << "Protein content: 30 %, Lipid content: 3,5 %  Testicide content: 0,25 mg/kg. Max. content in food: 43 %";
    }
    void tooltip() {
        QFETCH(int, art);
        QFETCH(char, trenner);
        QFETCH(QString, text);
        Module1 m;
        datensatz(m, 1, "Wheat", "grain", 1, 0);
        datensatz(m, 3, "Rye", "grain", 1, 0.25);
        // Record 1 has residue 0 and stays out of the list, so record 3 is not at list position 3;
        // the text must still carry its lipid 3.5 and protein 30.
        Futterliste_aktualisieren(m, 1);
        QCOMPARE(QString::fromStdString(komponentenTooltip(m, 1, 3, art, trenner)), text);
    }

    void minimum() {
        QCOMPARE(Minimum(3, 2), 2);
        QCOMPARE(Minimum(2, 3), 2);
        QCOMPARE(Minimum(-1, -1), -1);
    }
};

QTEST_APPLESS_MAIN(TestKomponenten)
#include "tst_komponenten.moc"
