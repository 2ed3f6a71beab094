/*
 * Builds small runs in memory, has berichtskopf and berichtsrumpf write them as text and compares
 * the result line by line. The example run is held against a reference file; the other cases cut
 * single sections out by their title and check the lines in them. berichtsrumpf also stores the
 * total load in the Module1 it is given, so several cases look at Gesamtbelastung after the call.
 * The expected strings carry tabs, blanks and rounding exactly as printed, and a changed label
 * therefore has to be changed here too.
 */
#include "berichtsbeispiel.h"
#include "core/report/berichtschreiben.h"
#include "core/report/berichtstext.h"

#include <QtTest>

#include <cmath>
#include <fstream>
#include <iterator>

using namespace tarvelin;
using namespace tarvelin::testbeispiel;

namespace {

// Gives an empty string when the file cannot be opened. Binary mode keeps the CR LF that the
// report uses.
std::string liesDatei(const std::string &pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Splits at CR LF and drops the empty piece behind the last one: "a\r\nb\r\n" gives two lines, not
// three. One piece at most is dropped, so empty lines at the end of a report stay visible.
QStringList zeilen(const std::string &text) {
    QString t = QString::fromStdString(text);
    QStringList z = t.split(QStringLiteral("\r\n"));
    if (!z.isEmpty() && z.last().isEmpty())
        z.removeLast();
    return z;
}

/// The lines after the line `titel` up to the next empty line.
QStringList abschnitt(const std::string &text, const QString &titel) {
    // The title has to match a whole line, colon included. An unknown title gives an empty list,
    // and value() on it gives an empty string, so a missing section fails the comparison instead
    // of reading out of range.
    const QStringList z = zeilen(text);
    QStringList a;
    const auto i = z.indexOf(titel);
    if (i < 0)
        return a;
    for (auto k = i + 1; k < z.size() && !z[k].isEmpty(); ++k)
        a << z[k];
    return a;
}

// Label of the fish meal with its contents to two decimals; the rows of extrazeilen_data append
// the value that belongs to each section.
const QString fm = QStringLiteral(" Fish meal (65.00% protein, 9.00% lipid)");

} // namespace

/// The text report of one run, line by line, and the total load it computes.
class TstBerichtstext : public QObject {
    Q_OBJECT
private slots:
    void beispielZeichengenau() {
        Module1 m;
        Berichtseingaben e;
        beispiel(m, e);
        const std::string text = berichtskopf(e) + berichtsrumpf(m, e, '.');
        const std::string erwartet = liesDatei(TARVELIN_TEST_DATA "/report/beispiel.txt");
        // A reference file that could not be read would otherwise show up below as a confusing
        // difference in the text.
        QVERIFY(!erwartet.empty());
        QCOMPARE(QString::fromStdString(text), QString::fromStdString(erwartet));
        // The body computes this sum on the way and leaves it in m. The expected value is rounded
        // to seven decimals, hence the tolerance.
        QVERIFY(std::fabs(m.Gesamtbelastung - 28.7272727) < 1e-6);
    }

    void einzellaufSchreibtKopfUndRumpf() {
        Module1 m;
        Berichtseingaben e;
        beispiel(m, e);
        m.AlleSzenarien = false;
        const Berichtsergebnis r = berichtschreiben(m, e, '.');
        QVERIFY(r.Einzellauf);
        // A single run returns header and body in one piece, so the same reference file applies as
        // for the two functions called one after the other.
        QCOMPARE(QString::fromStdString(r.Bericht),
                 QString::fromStdString(liesDatei(TARVELIN_TEST_DATA "/report/beispiel.txt")));
        QCOMPARE(r.Tabelle.size(), std::size_t(6));
        QVERIFY(r.Fehler.empty());
    }

    void dezimalkomma() {
        Module1 m;
        Berichtseingaben e;
        beispiel(m, e);
        const std::string text = berichtskopf(e) + berichtsrumpf(m, e, ',');
        // The expected text is derived from the reference with the point. A point between two
        // digits becomes a comma, as in 40.00 to 40,00, and then "0,1" is turned back for the
        // labels. The reference must therefore hold no computed number that contains "0.1", such
        // as 10.15, because it would get its point back as well.
        QString erwartet = QString::fromStdString(liesDatei(TARVELIN_TEST_DATA "/report/beispiel.txt"));
        erwartet.replace(QRegularExpression(QStringLiteral("(\\d)\\.(\\d)")), QStringLiteral("\\1,\\2"));
        // The labels of starch and oil are fixed texts and keep their point.
        erwartet.replace(QStringLiteral("0,1"), QStringLiteral("0.1"));
        QCOMPARE(QString::fromStdString(text), erwartet);
        QVERIFY(erwartet.contains(QStringLiteral(" Crop A (Commodity A)\t40,00%")));
        QVERIFY(erwartet.contains(QStringLiteral(" CC (0.1% protein,0.1 % lipid) 100,00%")));
    }

    void trockenmasseNull() {
        Module1 m;
        Berichtseingaben e;
        beispiel(m, e);
        // The second component is entered without a dry-matter content. The report prints a dash
        // for it and takes its residue over unchanged, so 0.200 mg/kg stands in both residue
        // lists.
        const std::string text = berichtsrumpf(m, e, '.');
        QCOMPARE(abschnitt(text, "Percent dry matter of components:").value(1),
                 QStringLiteral(" Crop B (Commodity B)\t-"));
        QCOMPARE(abschnitt(text, "S1 residues in the components:").value(1),
                 QStringLiteral(" Crop B (Commodity B)\t0.200 mg/kg (STMR-P)"));
        QCOMPARE(abschnitt(text, "S1 residues in the components (dry matter):").value(1),
                 QStringLiteral(" Crop B (Commodity B)\t0.200 mg/kg (STMR-P \\dry matter)"));
    }

    void extrazeilen_data() {
        // The rows below run through the eight combinations of the three flags; d in their names
        // is the number of extras switched on. Whatever is switched on, the order of the lines
        // stays fish meal, CC, F.
        QTest::addColumn<bool>("pc");
        QTest::addColumn<bool>("cc");
        QTest::addColumn<bool>("f");
        QTest::addColumn<QStringList>("maximum");
        QTest::addColumn<QStringList>("trocken");
        QTest::addColumn<QStringList>("zusammensetzung");
        QTest::addColumn<QStringList>("belastung");
        // Two components with shares 30 and 20; the extras' shares 11, 12, 13 tell their columns apart.
        QTest::newRow("d=0") << false << false << false << QStringList{} << QStringList{} << QStringList{}
                             << QStringList{};
        QTest::newRow("d=1 PC") << true << false << false << QStringList{fm + " 100.00%"}
                                << QStringList{fm + "\t0.000 mg/kg."} << QStringList{fm + "\t11.00%"}
                                << QStringList{fm + "\t0.00%"};
        // The blanks inside the CC and F labels differ from section to section, for example "lipid
        // )" in the dry-matter list and "lipid)" in the composition. The comparison is exact, so
        // the labels cannot be merged into one constant like the fish meal's.
        QTest::newRow("d=1 CC") << false << true << false << QStringList{" CC (0.1% protein,0.1 % lipid) 100.00%"}
                                << QStringList{" CC (0.1% protein, 0.1% lipid )\t0.000 mg/kg."}
                                << QStringList{" CC (0.1% protein, 0.1% lipid)\t12.00%"}
                                << QStringList{" CC (0.1 % protein, 0.1% lipid)\t0.00%"};
        QTest::newRow("d=1 F") << false << false << true << QStringList{" F (100 % lipid) 100.00%"}
                               << QStringList{" F (100% lipid )\t0.000 mg/kg."} << QStringList{" F(100% lipid)\t13.00%"}
                               << QStringList{" F (100% lipid)\t0.00%"};
        QTest::newRow("d=2 PC F") << true << false << true << QStringList{fm + " 100.00%", " F (100 % lipid) 100.00%"}
                                  << QStringList{fm + "\t0.000 mg/kg.", " F (100% lipid )\t0.000 mg/kg."}
                                  << QStringList{fm + "\t11.00%", " F(100% lipid)\t13.00%"}
                                  << QStringList{fm + "\t0.00%", " F (100% lipid)\t0.00%"};
        QTest::newRow("d=2 PC CC") << true << true << false
                                   << QStringList{fm + " 100.00%", " CC (0.1% protein,0.1 % lipid) 100.00%"}
                                   << QStringList{fm + "\t0.000 mg/kg.",
                                                  " CC (0.1% protein, 0.1% lipid )\t0.000 mg/kg."}
                                   << QStringList{fm + "\t11.00%", " CC (0.1% protein, 0.1% lipid)\t12.00%"}
                                   << QStringList{fm + "\t0.00%", " CC (0.1 % protein, 0.1% lipid)\t0.00%"};
        QTest::newRow("d=2 CC F") << false << true << true
                                  << QStringList{" CC (0.1% protein,0.1 % lipid) 100.00%", " F (100 % lipid) 100.00%"}
                                  << QStringList{" CC (0.1% protein, 0.1% lipid )\t0.000 mg/kg.",
                                                 " F (100% lipid )\t0.000 mg/kg."}
                                  << QStringList{" CC (0.1% protein, 0.1% lipid)\t12.00%", " F(100% lipid)\t13.00%"}
                                  << QStringList{" CC (0.1 % protein, 0.1% lipid)\t0.00%", " F (100% lipid)\t0.00%"};
        QTest::newRow("d=3")
            << true << true << true
            << QStringList{fm + " 100.00%", " CC (0.1% protein,0.1 % lipid) 100.00%", " F (100 % lipid) 100.00%"}
            << QStringList{fm + "\t0.000 mg/kg.", " CC (0.1% protein, 0.1% lipid )\t0.000 mg/kg.",
                           " F (100% lipid )\t0.000 mg/kg."}
            << QStringList{fm + "\t11.00%", " CC (0.1% protein, 0.1% lipid)\t12.00%", " F(100% lipid)\t13.00%"}
            << QStringList{fm + "\t0.00%", " CC (0.1 % protein, 0.1% lipid)\t0.00%", " F (100% lipid)\t0.00%"};
    }
    void extrazeilen() {
        QFETCH(bool, pc);
        QFETCH(bool, cc);
        QFETCH(bool, f);
        QFETCH(QStringList, maximum);
        QFETCH(QStringList, trocken);
        QFETCH(QStringList, zusammensetzung);
        QFETCH(QStringList, belastung);
        Module1 m;
        Berichtseingaben e;
        e.Schadstoffname = "S1";
        e.Fischartname = "Carp";
        // Dry matter 0 leaves the residues of 1 and 3 mg/kg as they are, which keeps the loads
        // below easy to work out by hand.
        baue(m, e,
             {{"Crop A", "Commodity A", "Cereal", "0", 5, 50, 1.0, 0, 100, 30},
              {"Crop B", "Commodity B", "Cereal", "1", 20, 10, 3.0, 0, 100, 20}},
             {pc, cc, f, 11, 12, 13}, 0.9);
        const std::string text = berichtsrumpf(m, e, '.');
        const QStringList komp{" Crop A (Commodity A)", " Crop B (Commodity B)"};
        // mid(2) skips the lines of the two components, so what remains are the lines of the
        // extras, or an empty list when none is switched on.
        QCOMPARE(abschnitt(text, "Maximum principal content of components in the diet:").mid(2), maximum);
        QCOMPARE(abschnitt(text, "S1 residues in the components (dry matter):").mid(2), trocken);
        QCOMPARE(abschnitt(text, "The respective composition of the feed is:").mid(2), zusammensetzung);
        const QStringList last = abschnitt(text, "The dietary load of S1 caused by the individual components is:");
        QCOMPARE(last.mid(2), belastung);
        // 30 % at 1 mg/kg against 20 % at 3 mg/kg: a third and two thirds of the load.
        QCOMPARE(last.value(0), komp[0] + "\t33.33%");
        QCOMPARE(last.value(1), komp[1] + "\t66.67%");
        // Shares count in percent here: 30 · 1 + 20 · 3 = 90, which corresponds to 0.9 mg/kg in
        // the feed. The percentages above are 30 / 90 and 60 / 90.
        QCOMPARE(m.Gesamtbelastung, 90.0);
        // Neither the dry-matter list nor the list of residues as entered has lines for the extras.
        QCOMPARE(abschnitt(text, "Percent dry matter of components:").size(), 2);
        QCOMPARE(abschnitt(text, "S1 residues in the components:").size(), 2);
        QVERIFY(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n");
    }

    void ohneMrbdHundertProzent() {
        Module1 m;
        Berichtseingaben e;
        e.Schadstoffname = "S1";
        // A component whose limit is 100 % keeps its line in this section. Its percentage follows
        // a tab, while the extras have a blank in the same place.
        baue(m, e, {{"Crop A", "Commodity A", "Cereal", "0", 5, 50, 1.0, 90, 100, 100}}, {}, 1.1);
        QCOMPARE(abschnitt(berichtsrumpf(m, e, '.'), "Maximum principal content of components in the diet:"),
                 QStringList{" Crop A (Commodity A)\t100.00%"});
    }

    void minimum() {
        Module1 m;
        Berichtseingaben e;
        beispiel(m, e);
        // The criterion is held twice, as index and as text, and both have to be set together for
        // the report to be consistent.
        e.Kriteriumindex = 1;
        e.Kriterium = kriteriumText(1);
        const QStringList z = zeilen(berichtsrumpf(m, e, '.'));
        QVERIFY(z.contains(QStringLiteral("Minimum content dietary burden based on S1 is 0.287 mg/kg (dry matter).")));
    }

    void belastungenErgebenHundert() {
        Module1 m;
        Berichtseingaben e;
        e.Schadstoffname = "S1";
        std::vector<Komponente> k;
        // The shares add up to exactly 100, so the extras are switched on with a share of 0 and
        // add three lines without any load.
        const double anteile[] = {13.7, 21.4, 9.9, 30.1, 4.3, 20.6};
        const double rueck[] = {0.37, 1.91, 0.05, 0.77, 2.5, 0.013};
        for (int i = 0; i < 6; ++i)
            k.push_back({"C" + std::to_string(i), "X", "Cereal", "0", 5, 30, rueck[i], 87.5 + i, 100, anteile[i]});
        baue(m, e, k, {true, true, true, 0, 0, 0}, 1);
        const QStringList last =
            abschnitt(berichtsrumpf(m, e, '.'), "The dietary load of S1 caused by the individual components is:");
        // Six components and three extras.
        QCOMPARE(last.size(), 9);
        double summe = 0;
        for (const QString &z : last)
            summe += z.section('\t', 1).chopped(1).toDouble();
        // Rounding to two decimals shifts a printed value by at most 0.005. Six components can
        // thus add up to 0.03 of difference; the extras print 0.00 and add none. The 1e-9 covers
        // the floating-point sum.
        QVERIFY2(std::fabs(summe - 100.0) <= 6 * 0.005 + 1e-9, qPrintable(QString::number(summe)));
    }

    void gesamtbelastungNull() {
        // A minimum run that takes extras only: nothing carries a residue and a share.
        Module1 m;
        Berichtseingaben e;
        e.Schadstoffname = "S1";
        e.Kriteriumindex = 1;
        e.Kriterium = kriteriumText(1);
        // Both components have the share 0 and the extras take the whole feed, 58.77 + 36.85 +
        // 4.38 = 100. The sum of the loads is then 0, and a percentage worked out by dividing by
        // it would be 0 / 0.
        baue(m, e,
             {{"Crop A", "Commodity A", "Cereal", "0", 5, 50, 1.0, 90, 40, 0},
              {"Crop B", "Commodity B", "Cereal", "0", 5, 50, 2.0, 90, 40, 0}},
             {true, true, true, 58.77, 36.85, 4.38}, 0);
        // The body must start its sum afresh; adding to the old value, or leaving it in place
        // because the new sum is 0, would fail the check below.
        m.Gesamtbelastung = 12.5; // an earlier report's value
        const std::string text = berichtsrumpf(m, e, '.');
        QCOMPARE(m.Gesamtbelastung, 0.0);
        const QStringList last = abschnitt(text, "The dietary load of S1 caused by the individual components is:");
        // Two components and three extras: the lines appear even though there is no load to share
        // out.
        QCOMPARE(last.size(), 5);
        for (const QString &z : last)
            QVERIFY2(z.endsWith(QStringLiteral("\t0.00%")), qPrintable(z));
        // The search ignores case and looks inside words, so a name containing "nan" or "inf" must
        // not be used in this case.
        QVERIFY(!QString::fromStdString(text).contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        QVERIFY(!QString::fromStdString(text).contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    }

    void kopfNeunZeilen() {
        Berichtseingaben e;
        e.Schadstoffname = "Abc";
        e.Herstellerzeile = "Maker line";
        // Splits directly instead of through zeilen(), which would drop the empty piece behind the
        // last CR LF that this case counts.
        const QStringList z = QString::fromStdString(berichtskopf(e)).split(QStringLiteral("\r\n"));
        // QCOMPARE leaves the function when it fails, so the indices up to 9 below are in range.
        QCOMPARE(z.size(), 10); // nine lines and what follows the last CR LF
        QCOMPARE(z[0], QString(70, '-'));
        QCOMPARE(z[2], QStringLiteral("Tarvelin concerning Abc"));
        QCOMPARE(z[4], QStringLiteral("(Version: 08-Mar-2018)"));
        QCOMPARE(z[6], QString(70, '-'));
        // The header closes with two empty lines, pieces 7 and 8, which set it off from the body
        // or scenario heading that follows. Piece 9 is empty because nothing stands behind the
        // last CR LF.
        QVERIFY(z[7].isEmpty() && z[8].isEmpty() && z[9].isEmpty());
    }
};

QTEST_APPLESS_MAIN(TstBerichtstext)
#include "tst_berichtstext.moc"
