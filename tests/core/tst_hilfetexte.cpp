/*
 * Compares the titles and texts built by hilfeImage2 to hilfeImage8 with literals, character by
 * character, so a changed blank or a moved "\r" break fails a test. Only hilfeImage2 is given a
 * database: its test fills a Module1 with two species and their targets and passes it along with
 * the decimal separator. hilfeImage5 gets a ready-made entry to place in its text, and the others
 * are called without arguments. Each test creates what it needs, so the order of the tests does
 * not matter.
 */
#include "core/database/hilfetexte.h"
#include "core/database/module1.h"

#include <QtTest>

#include <memory>

using namespace tarvelin;

class TestHilfetexte : public QObject {
    Q_OBJECT
private slots:
    void fischarten_data();
    void fischarten();
    void kriterienOhneDaten();
    void einschraenkungBeginntMitZweiLeerzeilen();
    void fischmehlMitEintrag();
    void rueckstandswert();
    void klassifikation();
};

void TestHilfetexte::fischarten_data() {
    QTest::addColumn<double>("lipid0");
    QTest::addColumn<double>("protein0");
    QTest::addColumn<double>("lipid1");
    QTest::addColumn<double>("protein1");
    QTest::addColumn<char>("trenner");
    QTest::addColumn<QString>("text");

    // 31.6 goes up to 32 and 37.4 goes down to 37, so both directions of rounding are covered in
    // one text.
    QTest::newRow("rounded to whole percent") << 8.0 << 31.6 << 16.0 << 37.4 << '.'
                                              << "Targent content:\rCommon carp:\r8 % lipid and 32% protein.\r\r"
                                                 "Rainbow trout:\r16 % lipid and 37% protein.";
    // Halves round away from zero; the separator never shows in a whole number.
    QTest::newRow("halves, comma system") << 7.5 << 0.4 << 12.5 << 44.5 << ','
                                          << "Targent content:\rCommon carp:\r8 % lipid and 0% protein.\r\r"
                                             "Rainbow trout:\r13 % lipid and 45% protein.";
}

void TestHilfetexte::fischarten() {
    QFETCH(double, lipid0);
    QFETCH(double, protein0);
    QFETCH(double, lipid1);
    QFETCH(double, protein1);
    QFETCH(char, trenner);
    QFETCH(QString, text);

    auto m = std::make_unique<Module1>();
    m->Fischartname(1) = "Common carp";
    m->Fischartname(2) = "Rainbow trout";
    // The two tables are indexed differently. Fischartname counts the species from 1, while the
    // second index of Fischartziel counts them from 0; its first index selects lipid (1) or
    // protein (2). Swapping the indices would put a trout value into the carp line.
    m->Fischartziel(1, 0) = lipid0;
    m->Fischartziel(2, 0) = protein0;
    m->Fischartziel(1, 1) = lipid1;
    m->Fischartziel(2, 1) = protein1;

    const Hilfetext h = hilfeImage2(*m, trenner);
    QCOMPARE(QString::fromStdString(h.titel), QString("Fish species"));
    QCOMPARE(QString::fromStdString(h.text), text);
}

void TestHilfetexte::kriterienOhneDaten() {
    const Hilfetext h = hilfeImage3();
    QCOMPARE(h.titel, std::string("Criteria"));
    QCOMPARE(h.text, std::string("The Tarvelin offers in this version of the program only the possibility to "
                                 "calculate the maximum burden and the respective feed composition."));
}

void TestHilfetexte::einschraenkungBeginntMitZweiLeerzeilen() {
    const Hilfetext h = hilfeImage4();
    QCOMPARE(h.titel, std::string("Restriction of feed components"));
    QCOMPARE(h.text, std::string("\r\rThe Tarvelin offers the possibility to calculate a feed considering the MRBD or "
                                 "a feed ignoring fish specific preferences."));
}

void TestHilfetexte::fischmehlMitEintrag() {
    // The entry must come out unchanged, after the fixed sentences and followed by a closing "\r".
    // The blank after the break before "Fish meal is treated" is also part of the expected text.
    const Hilfetext h = hilfeImage5("64.5 % protein, 11% lipid");
    QCOMPARE(h.titel, std::string("Fish meal"));
    QCOMPARE(h.text,
             std::string("A classification of feed components is represented by CC (carbohydrate concentrate), PC "
                         "(protein concentrate) and F (fat).\rThe Tarvelin offers the possibility to take fish meal "
                         "into consideration.\r Fish meal is treated as uncontaminated feed component and "
                         "theoretically 100% of fish meal can be used for diet.\r64.5 % protein, 11% lipid\r"));
}

void TestHilfetexte::rueckstandswert() {
    const Hilfetext h = hilfeImage6();
    QCOMPARE(h.titel, std::string("Residue Value"));
    // This text ends with a break although nothing follows it; a builder that trims its result
    // would fail here.
    QCOMPARE(h.text,
             std::string("The program converts automatically the residue value into residue value concerning dry "
                         "matter.\r"));
}

void TestHilfetexte::klassifikation() {
    const Hilfetext h7 = hilfeImage7();
    const Hilfetext h8 = hilfeImage8();
    QCOMPARE(h7.titel, std::string("Classification of feed components"));
    QCOMPARE(h8.titel, h7.titel);
    // Image7 keeps a blank before its first break, Image8 has none.
    QCOMPARE(h7.text, std::string("A classification of feed components is represented by CC (carbohydrate "
                                  "concentrate), PC (protein concentrate) and F (fat). \rThe Tarvelin offers the "
                                  "possibility to take an uncontaminated CC component (carbohydrate concentrate) into "
                                  "consideration, for example starch with\r 0.1 % protein and 0.1 % lipid content."));
    // Both texts break the line after "with" and start the next one with a blank, so the "\r "
    // before the percentage belongs to the expected text.
    QCOMPARE(h8.text, std::string("A classification of feed components is represented by CC (carbohydrate "
                                  "concentrate), PC (protein concentrate) and F (fat).\rThe Tarvelin offers the "
                                  "possibility to take a component (fat) into consideration, for example a fish oil "
                                  "with\r 100 % lipid content."));
}

// The texts are built without an event loop, so the APPLESS variant runs the tests without an
// application object. The moc include below it is needed because the Q_OBJECT class is defined in
// a .cpp file.
QTEST_APPLESS_MAIN(TestHilfetexte)
#include "tst_hilfetexte.moc"
