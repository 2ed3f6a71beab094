/*
 * Exercises the functions that commit, copy and delete substances in an in-memory `Module1`, and
 * the text helpers for pasting into and typing in residue cells. The table tests build a small
 * database whose values reveal their own position, change it and then compare residues, kinds,
 * names and the changed flag. Substance j sits in three places that have to move together: entry j
 * - 1 of `Schadstoffnamen`, row j + 2 of `Werte` and row j of `ArtSchadstoffwert`. Selections are
 * passed zero-based, while commit and copy answer with the one-based substance number, or 0 when
 * they refuse. The text tests only pass strings, characters or key codes in and compare what comes
 * back.
 */
#include "core/database/module1.h"
#include "core/database/substanzen.h"
#include "testmodul.h"

#include <QtTest>

#include <memory>

using namespace tarvelin;

namespace {

/// `n` records and `s` substances whose every value tells where it belongs: substance j has the name
/// "substance j", residue 100 j + i in record i and kind (i + j) % 2.
std::unique_ptr<Module1> datenbank(int n, int s) {
    // Fills rows 1 and 2 of `Werte`, which hold values of the record rather than residues; that is
    // where the offset of 2 between a substance number and its residue row comes from.
    const auto satz = [](Module1 &m, std::size_t u) {
        m.Werte(1, u) = 5;
        m.Werte(2, u) = 30;
    };
    // Record 5 of substance 2 gets 205. The pattern stays unambiguous up to 100 records: record
    // 101 of substance 1 would hold 201, the same as record 1 of substance 2.
    return testmodul::datenbank(n, testmodul::substanznamen(s), satz, [](int i, int j) { return 100.0 * j + i; });
}

/// True when substance `j` of `m` holds residues and kinds of substance `original` as `datenbank` made it.
bool istSubstanz(const Module1 &m, int j, int original) {
    // Names are not compared here, so a test that moves or renames substances has to check
    // `Schadstoffnamen` itself. The exact comparison of doubles works because the residues are
    // small whole numbers.
    bool gleich = true;
    for (int i = 1; i <= m.AnzahlFuttermittel; ++i) {
        const auto u = static_cast<std::size_t>(i);
        gleich = gleich && m.Werte.wert(static_cast<std::size_t>(j) + 2, u) == 100.0 * original + i &&
                 m.ArtSchadstoffwert.wert(static_cast<std::size_t>(j), u) == (i + original) % 2;
    }
    return gleich;
}

// Callers pass the record count of their database as `n`, because the commit takes one residue
// text per record.
std::vector<std::string> texte(int n, const std::string &text) {
    return std::vector<std::string>(n, text);
}

} // namespace

/// The substance editor's table side: the commit, copy and delete, and the text rules of the in-cell editing.
class TstSubstanzen : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs each private slot as a test and calls it once per row of the slot with the same
    // name plus `_data`, so the two names have to be changed together.
    void neueSubstanzMitNullen();
    void bearbeitenAendertNurDieArtDesSatzes();
    void neueSubstanzNimmtArtenAusDemPuffer();
    void werteTexteWerdenGelesen_data();
    void werteTexteWerdenGelesen();
    void volleTabellenNehmenKeineNeueSubstanz();
    void wertAusserhalbDesBereichsWirdAbgelehnt();
    void nameMitZeilenumbruch_data();
    void nameMitZeilenumbruch();
    void kopieren_data();
    void kopieren();
    void kopierenBeiVollenTabellen();
    void loeschen_data();
    void loeschen();
    void einfuegetext_data();
    void einfuegetext();
    void zeichenfilter_data();
    void zeichenfilter();
    void tippen_data();
    void tippen();
};

// With the edit flag false the commit appends: selection 1 only says which buffer column supplies
// the kinds, and the new substance becomes number 4.
void TstSubstanzen::neueSubstanzMitNullen() {
    auto m = datenbank(6, 3);
    // The editor for a new substance sets its buffer column (selection 1, column 2) to "STMR" everywhere.
    for (int i = 1; i <= 6; ++i)
        m->ArtSchadstoffwertPuffer(2, static_cast<std::size_t>(i)) = 0;
    // Substance 4 will use residue row 4 + 2 = 6 and kind row 4. Planting 77 and 1 there proves
    // that the commit writes zeros too instead of relying on an unused row being empty.
    m->Werte(6, 3) = 77; // left over from a substance deleted earlier
    m->ArtSchadstoffwert(4, 3) = 1;
    QCOMPARE(uebernehme_Werte(*m, false, 1, texte(6, "0"), "New substance"), 4);
    QCOMPARE(m->Schadstoffnamen.size(), std::size_t(4));
    QCOMPARE(m->Schadstoffnamen[3], std::string("New substance"));
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(m->Werte.wert(6, static_cast<std::size_t>(i)), 0.0);
        QCOMPARE(m->ArtSchadstoffwert.wert(4, static_cast<std::size_t>(i)), std::int16_t(0));
    }
    // Appending must not disturb the neighbours, in particular substance 2, whose buffer column
    // was the source of the kinds.
    QVERIFY(istSubstanz(*m, 1, 1) && istSubstanz(*m, 2, 2) && istSubstanz(*m, 3, 3));
    QVERIFY(m->DatenbankGeaendert);
}

// With the edit flag true the commit overwrites the selected substance in place: selection 1 is
// substance 2, and 2 is also the result.
void TstSubstanzen::bearbeitenAendertNurDieArtDesSatzes() {
    auto m = datenbank(6, 3);
    // The editor copies every kind into the buffer, then record 5 of substance 2 becomes "STMR-P".
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 6; ++i)
            m->ArtSchadstoffwertPuffer(static_cast<std::size_t>(j), static_cast<std::size_t>(i)) =
                m->ArtSchadstoffwert.wert(static_cast<std::size_t>(j), static_cast<std::size_t>(i));
    // `datenbank` gave this cell (5 + 2) % 2 = 1, so the buffer now holds 0. Deriving the new kind
    // from the stored one guarantees a real change even if the pattern is altered.
    const auto vorher = m->ArtSchadstoffwert.wert(2, 5);
    m->ArtSchadstoffwertPuffer(2, 5) = static_cast<std::int16_t>(1 - vorher);
    std::vector<std::string> werte;
    // The texts 201 to 206 repeat the residues substance 2 already has, so the kind of record 5
    // and the name are the only differences the commit can make.
    for (int i = 1; i <= 6; ++i)
        werte.push_back(std::to_string(200 + i));
    QCOMPARE(uebernehme_Werte(*m, true, 1, werte, " renamed "), 2);
    // The blanks around the new name have to survive, since the commit does not trim them.
    QCOMPARE(m->Schadstoffnamen, (std::vector<std::string>{"substance 1", " renamed ", "substance 3"}));
    QCOMPARE(m->ArtSchadstoffwert.wert(2, 5), static_cast<std::int16_t>(1 - vorher));
    for (int i = 1; i <= 6; ++i) {
        if (i != 5)
            QCOMPARE(m->ArtSchadstoffwert.wert(2, static_cast<std::size_t>(i)), std::int16_t((i + 2) % 2));
        QCOMPARE(m->Werte.wert(4, static_cast<std::size_t>(i)), 200.0 + i);
    }
    QVERIFY(istSubstanz(*m, 1, 1) && istSubstanz(*m, 3, 3));
    QVERIFY(m->DatenbankGeaendert);
}

// The kinds of a new substance come from the buffer column of the selection, here column 2, and
// land in row 4 of the kind table.
void TstSubstanzen::neueSubstanzNimmtArtenAusDemPuffer() {
    auto m = datenbank(6, 3);
    for (int i = 1; i <= 6; ++i)
        m->ArtSchadstoffwertPuffer(2, static_cast<std::size_t>(i)) = 0;
    m->ArtSchadstoffwertPuffer(2, 5) = 1;
    QCOMPARE(uebernehme_Werte(*m, false, 1, texte(6, "0"), "New substance"), 4);
    QCOMPARE(m->ArtSchadstoffwert.wert(4, 5), std::int16_t(1));
    QCOMPARE(m->ArtSchadstoffwert.wert(4, 4), std::int16_t(0));
    // Changing the buffer and committing a new substance leaves the selected substance's own kinds
    // and residues as they were.
    QVERIFY(istSubstanz(*m, 2, 2));
}

void TstSubstanzen::werteTexteWerdenGelesen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    QTest::newRow("decimal comma keeps its fraction") << "0,05" << 0.05;
    QTest::newRow("decimal point") << "12.5" << 12.5;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("not a number") << "abc" << 0.0;
    // Reading stops at the first character that no longer fits a number: "1.2.3" yields 1.2, and
    // "abc", where nothing fits, yields 0.
    QTest::newRow("several points") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "2,5E-3" << 0.0025;
}

void TstSubstanzen::werteTexteWerdenGelesen() {
    QFETCH(QString, text);
    QFETCH(double, wert);
    auto m = datenbank(2, 1);
    // Record 2 starts with 102, so an expected 0 for "empty" or "not a number" shows that a zero
    // was really written and the old value not kept.
    QCOMPARE(uebernehme_Werte(*m, true, 0, {"9", text.toStdString()}, "substance 1"), 1);
    QCOMPARE(m->Werte.wert(3, 1), 9.0);
    QCOMPARE(m->Werte.wert(3, 2), wert);
}

void TstSubstanzen::volleTabellenNehmenKeineNeueSubstanz() {
    // Fills every substance row there is, so the next number would lie outside the tables;
    // `substanzPlatz` is the question to ask before appending.
    auto m = datenbank(2, MaxSchadstoffe);
    QVERIFY(!substanzPlatz(*m));
    QCOMPARE(uebernehme_Werte(*m, false, 0, texte(2, "5"), "one too many"), 0);
    QCOMPARE(m->Schadstoffnamen.size(), std::size_t(MaxSchadstoffe));
    QVERIFY(!m->DatenbankGeaendert);
    // The last substance lives in the last row of the residue table and can still be edited.
    QCOMPARE(uebernehme_Werte(*m, true, MaxSchadstoffe - 1, texte(2, "5"), "last"), MaxSchadstoffe);
    // The last substance has number `MaxSchadstoffe`, and its residue row is that number plus 2,
    // which gives 1000.
    QCOMPARE(m->Werte.wert(1000, 2), 5.0);
    QCOMPARE(m->Schadstoffnamen.back(), std::string("last"));
    // An edit without a substance at the selection stores nothing.
    auto leer = datenbank(2, 1);
    QCOMPARE(uebernehme_Werte(*leer, true, -1, texte(2, "5"), "x"), 0);
    // Selection 1 is one past the end when the database has a single substance; like -1 it gives 0
    // and leaves the changed flag unset.
    QCOMPARE(uebernehme_Werte(*leer, true, 1, texte(2, "5"), "x"), 0);
    QVERIFY(istSubstanz(*leer, 1, 1));
    QVERIFY(!leer->DatenbankGeaendert);
}

/// A residue text beyond the range of a double stores nothing, neither for an edited substance nor a new one,
/// and the message names the record and quotes the text.
void TstSubstanzen::wertAusserhalbDesBereichsWirdAbgelehnt() {
    auto m = datenbank(3, 2);
    const std::vector<std::string> werte = {"1", "-1E400", "2"};
    // The answer is the one-based number of the record whose text overflows, here the second, and
    // 0 when every text fits. The largest double itself and an empty text both count as fitting.
    QCOMPARE(wertAusserhalbDesBereichs(werte), 2);
    QCOMPARE(wertAusserhalbDesBereichs({"1.7976931348623157E+308", "0", ""}), 0);
    QCOMPARE(uebernehme_Werte(*m, true, 1, werte, "renamed"), 0);
    // Overflow does not need an exponent: 400 nines are far beyond the 309 digits of the largest
    // double.
    QCOMPARE(uebernehme_Werte(*m, false, 1, {"1", "2", std::string(400, '9')}, "new"), 0);
    QVERIFY(istSubstanz(*m, 1, 1));
    // Record 1 had the valid text "1" but must still hold 201, so the range check has to be
    // finished for all records before the first value is written.
    QVERIFY(istSubstanz(*m, 2, 2));
    QCOMPARE(m->Schadstoffnamen, (std::vector<std::string>{"substance 1", "substance 2"}));
    QVERIFY(!m->DatenbankGeaendert);
    // The message takes crop and commodity from the same record number that
    // `wertAusserhalbDesBereichs` returned.
    m->Crop(2) = "Soybean";
    m->Commodity(2) = "meal";
    QCOMPARE(meldungWertAusserhalb(*m, 2, "-1E400"),
             std::string("The residue value of record 2 (Soybean, meal): \"-1E400\" lies beyond the range of numbers "
                         "the program can hold (at most 1.7976931348623157E+308 in magnitude)."));
}

/// A name pasted with a line break or a TAB is stored as a text the database file can hold: a line break at its
/// end dropped, every other TAB, CR or LF a blank; nothing else of it changes.
void TstSubstanzen::nameMitZeilenumbruch_data() {
    QTest::addColumn<bool>("bearbeiten");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("gespeichert");
    QTest::newRow("CR LF at the end") << false << "Probe\r\n"
                                      << "Probe";
    // A whole run of CR and LF at the end is dropped, not just one line end.
    QTest::newRow("LF, CR, CR LF at the end") << true << "Probe\n\r\r\n"
                                              << "Probe";
    QTest::newRow("TAB inside") << true << "Pro\tbe"
                                << "Pro be";
    QTest::newRow("LF inside") << false << "Zeile1\nZeile2"
                               << "Zeile1 Zeile2";
    // Each character is replaced on its own, so a CR LF inside the name becomes two blanks.
    QTest::newRow("CR LF inside") << false << "Zeile1\r\nZeile2"
                                  << "Zeile1  Zeile2";
    // A TAB is never dropped, even at the end, where a CR or LF would be.
    QTest::newRow("TAB at the end") << false << "Probe\t"
                                    << "Probe ";
    QTest::newRow("line break first") << true << "\r\nProbe"
                                      << "  Probe";
    QTest::newRow("only a line break") << false << "\r\n"
                                       << "";
    QTest::newRow("blanks kept") << true << "  Pro be  "
                                 << "  Pro be  ";
}

void TstSubstanzen::nameMitZeilenumbruch() {
    QFETCH(bool, bearbeiten);
    QFETCH(QString, name);
    QFETCH(QString, gespeichert);
    auto m = datenbank(2, 3);
    // An edit stores into entry 1 and returns 2; a new substance is appended as entry 3 and
    // returns 4.
    QCOMPARE(uebernehme_Werte(*m, bearbeiten, 1, texte(2, "1"), name.toStdString()), bearbeiten ? 2 : 4);
    QCOMPARE(QString::fromStdString(m->Schadstoffnamen[bearbeiten ? 1 : 3]), gespeichert);
    QCOMPARE(m->Schadstoffnamen[0], std::string("substance 1"));
}

void TstSubstanzen::kopieren_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("geaendert");
    QTest::newRow("first of three, unmodified") << 0 << false;
    QTest::newRow("first of three, modified") << 0 << true;
    QTest::newRow("last of three") << 2 << false;
}

// The copy is appended as number 4 with the same name, so names need not be unique. Its residues
// and kinds follow the original: for x = 2 record 1 of the copy holds 301.
void TstSubstanzen::kopieren() {
    QFETCH(int, x);
    QFETCH(bool, geaendert);
    auto m = datenbank(5, 3);
    m->DatenbankGeaendert = geaendert;
    QCOMPARE(kopiere_Substanz(*m, x), 4);
    QCOMPARE(m->Schadstoffnamen.size(), std::size_t(4));
    QCOMPARE(m->Schadstoffnamen[3], m->Schadstoffnamen[static_cast<std::size_t>(x)]);
    QVERIFY(istSubstanz(*m, 4, x + 1));
    QVERIFY(istSubstanz(*m, 1, 1) && istSubstanz(*m, 2, 2) && istSubstanz(*m, 3, 3));
    // Unlike commit and delete, copying leaves the changed flag as it found it, whether set or
    // not.
    QCOMPARE(m->DatenbankGeaendert, geaendert);
}

void TstSubstanzen::kopierenBeiVollenTabellen() {
    auto m = datenbank(2, MaxSchadstoffe);
    QCOMPARE(kopiere_Substanz(*m, 0), 0);
    QCOMPARE(m->Schadstoffnamen.size(), std::size_t(MaxSchadstoffe));
    auto klein = datenbank(2, 2);
    // Selections just below and just above the valid range 0 to 1 are refused and add nothing.
    QCOMPARE(kopiere_Substanz(*klein, -1), 0);
    QCOMPARE(kopiere_Substanz(*klein, 2), 0);
    QCOMPARE(klein->Schadstoffnamen.size(), std::size_t(2));
}

void TstSubstanzen::loeschen_data() {
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<QList<int>>("bleiben"); // the original numbers of the substances left, in order
    QTest::newRow("2 of 4") << 4 << 1 << 1 << QList<int>{1, 3, 4};
    // The result is the selection to show afterwards. It stays at x while a substance follows
    // there, moves back to the new last one (3 becomes 2 here), and is -1 when nothing was
    // deleted.
    QTest::newRow("the last of 4") << 4 << 3 << 2 << QList<int>{1, 2, 3};
    QTest::newRow("the first of 4") << 4 << 0 << 0 << QList<int>{2, 3, 4};
    QTest::newRow("one of two leaves one") << 2 << 0 << 0 << QList<int>{2};
    QTest::newRow("the only one stays") << 1 << 0 << -1 << QList<int>{1};
    QTest::newRow("no selection") << 3 << -1 << -1 << QList<int>{1, 2, 3};
}

void TstSubstanzen::loeschen() {
    QFETCH(int, s);
    QFETCH(int, x);
    QFETCH(int, auswahl);
    QFETCH(QList<int>, bleiben);
    auto m = datenbank(4, s);
    QCOMPARE(loesche_Substanz(*m, x), auswahl);
    QCOMPARE(m->DatenbankGeaendert, auswahl >= 0);
    QCOMPARE(m->Schadstoffnamen.size(), static_cast<std::size_t>(bleiben.size()));
    for (int j = 1; j <= bleiben.size(); ++j) {
        // After deleting substance 2 of 4, position 2 has to hold original 3: name "substance 3",
        // residues 301 to 304 in row 4 and the matching kinds in row 2. Moving only one of the
        // tables would fail here.
        const int original = bleiben[j - 1];
        QCOMPARE(m->Schadstoffnamen[static_cast<std::size_t>(j - 1)], "substance " + std::to_string(original));
        QVERIFY2(istSubstanz(*m, j, original), qPrintable(QString("substance %1").arg(j)));
    }
}

void TstSubstanzen::einfuegetext_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("rest");
    QTest::newRow("three lines") << "1\r\n2.5\r\nabc\r\n" << QStringList{"1", "2.5", "abc"} << "";
    // A line counts only once its line end has been seen; the unterminated "3" goes to the rest.
    QTest::newRow("two and an unterminated one") << "1\r\n2\r\n3" << QStringList{"1", "2"} << "3";
    QTest::newRow("starts with a line end") << "\r\n1\r\n2\r\n" << QStringList{} << "\r\n1\r\n2\r\n";
    // After "1" and its CR LF the remaining text begins with another CR LF, which is an empty
    // line. Splitting stops there and the rest keeps that line end: "\r\n3\r\n".
    QTest::newRow("stops at an empty line") << "1\r\n\r\n3\r\n" << QStringList{"1"} << "\r\n3\r\n";
    QTest::newRow("line feeds") << "1\n2.5\n3" << QStringList{"1", "2.5"} << "3";
    QTest::newRow("carriage returns") << "1\r2\r" << QStringList{"1", "2"} << "";
    QTest::newRow("mixed line ends") << "1\r\n2\n3\r4\r\n" << QStringList{"1", "2", "3", "4"} << "";
    QTest::newRow("starts with a line feed") << "\n1\n" << QStringList{} << "\n1\n";
    QTest::newRow("stops at an empty line between line feeds") << "1\n\n3\n" << QStringList{"1"} << "\n3\n";
    QTest::newRow("empty") << "" << QStringList{} << "";
}

void TstSubstanzen::einfuegetext() {
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    QFETCH(QString, rest);
    const auto e = zerlegeEinfuegetext(text.toStdString());
    QStringList erhalten;
    for (const auto &z : e.zeilen)
        erhalten << QString::fromStdString(z);
    QCOMPARE(erhalten, zeilen);
    QCOMPARE(QString::fromStdString(e.rest), rest);
}

void TstSubstanzen::zeichenfilter_data() {
    // The columns use `uint` and `int` because test data needs types known to Qt's meta-type
    // system; the casts in the test turn them back.
    QTest::addColumn<uint>("zeichen");
    QTest::addColumn<int>("wirkung");
    QTest::newRow("0") << uint('0') << int(Zeichenwirkung::Durchlassen);
    QTest::newRow("9") << uint('9') << int(Zeichenwirkung::Durchlassen);
    QTest::newRow(".") << uint('.') << int(Zeichenwirkung::Durchlassen);
    QTest::newRow("Backspace") << uint(8) << int(Zeichenwirkung::Durchlassen);
    QTest::newRow(",") << uint(',') << int(Zeichenwirkung::PunktAnhaengen);
    QTest::newRow("-") << uint('-') << int(Zeichenwirkung::Verwerfen);
    QTest::newRow("e") << uint('e') << int(Zeichenwirkung::Verwerfen);
    QTest::newRow("blank") << uint(' ') << int(Zeichenwirkung::Verwerfen);
    // Only the ASCII digits pass, so the filter must not be widened to a general Unicode digit
    // test.
    QTest::newRow("Arabic-Indic digit") << uint(0x0663) << int(Zeichenwirkung::Verwerfen);
}

void TstSubstanzen::zeichenfilter() {
    QFETCH(uint, zeichen);
    QFETCH(int, wirkung);
    QCOMPARE(int(pruefeZeichen(static_cast<char32_t>(zeichen))), wirkung);
}

void TstSubstanzen::tippen_data() {
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QList<int>>("tasten");
    QTest::addColumn<QString>("nachher");
    // Traced key by key: "1", then "1." because the comma key enters a point, then "1.2" and
    // "1.25".
    QTest::newRow("digit, comma key, two digits") << "" << QList<int>{49, 188, 50, 53} << "1.25";
    // A second point is not held back while typing, so "3.." is a possible cell text.
    QTest::newRow("period and keypad decimal") << "3" << QList<int>{190, 110} << "3..";
    QTest::newRow("keypad digits") << "" << QList<int>{96, 105} << "09";
    QTest::newRow("Backspace on an empty cell") << "" << QList<int>{8} << "";
    QTest::newRow("Backspace") << "12.5" << QList<int>{8, 8} << "12";
    // The micro sign takes two bytes in UTF-8; removing a single byte would leave half a character
    // in the cell.
    QTest::newRow("Backspace removes a whole character") << QString::fromUtf8("1\u00b5") << QList<int>{8} << "1";
    QTest::newRow("Delete") << "12.5" << QList<int>{46} << "";
    QTest::newRow("other keys") << "7" << QList<int>{13, 65, 27, 9, 0} << "7";
}

void TstSubstanzen::tippen() {
    QFETCH(QString, vorher);
    QFETCH(QList<int>, tasten);
    QFETCH(QString, nachher);
    std::string text = vorher.toStdString();
    for (int t : tasten)
        text = tippeInZelle(text, t);
    QCOMPARE(QString::fromStdString(text), nachher);
}

QTEST_APPLESS_MAIN(TstSubstanzen)
#include "tst_substanzen.moc"
