/*
 * Drives a Katalog through the cycle a user would: a test builds a Module1 with datenbank, opens a
 * Katalog on it, edits by setzeText, loeschen and neuerDatensatz, commits with uebernehmen and
 * then reads the tables back. Since each generated value encodes its record number, istDatensatz
 * can tell which record ended up in which slot after rows have moved. A commit has three outcomes:
 * refused (no value), stored with marked cells, or stored with an empty list, which is what
 * bestanden accepts. The later tests call the key and character functions directly on strings,
 * without a database. Each test builds its own data, so none depends on another having run.
 */
#include "core/catalogue/katalog.h"
#include "core/common/tastenkonstanten.h"
#include "core/database/module1.h"
#include "testmodul.h"

#include <QtTest>

#include <cmath>
#include <memory>

using namespace tarvelin;

// QTest::addColumn and QFETCH carry values through Qt's metatype system, which needs this
// declaration for the vector type. The macro specialises a Qt template and therefore has to stand
// at global scope, outside the namespace below.
Q_DECLARE_METATYPE(std::vector<Katalogzelle>)

namespace {

/// A database of `n` records and `s` substances whose every value tells which record it belongs to:
/// record i has crop "crop i", residue 100 i + j for substance j, and kind (i + j) % 2; every record passes
/// the checks.
std::unique_ptr<Module1> datenbank(int n, int s) {
    // The remainders keep the generated records inside the limits whatever n is: lipid reaches at
    // most 39 and protein 49, a sum of 88, dry matter stays below 81, and the two maximum contents
    // end at 69 and 79. Tests can therefore expect an untouched record to commit without marks.
    const auto satz = [](Module1 &m, std::size_t u) {
        const int i = static_cast<int>(u);
        m.Kategorie(u) = "Fat";
        m.Crop(u) = "crop " + std::to_string(i);
        m.Commodity(u) = "commodity " + std::to_string(i);
        m.IFN(u) = "4-" + std::to_string(i);
        m.Werte(1, u) = i % 40;
        m.Werte(2, u) = 10 + i % 40;
        m.Trockenmasse(u) = 80 + (i % 10) / 10.0;
        m.Maximalgehalt(u, 0) = 20 + i % 50;
        m.Maximalgehalt(u, 1) = 30 + i % 50;
    };
    // Record 3 gets 302 for substance 2, for instance. Residues stay unique across records as long
    // as there are fewer than 100 substances.
    return testmodul::datenbank(n, testmodul::substanznamen(s), satz, [](int i, int j) { return 100.0 * i + j; });
}

/// True when table record `i` holds everything of the record that `datenbank` made as record `original`.
bool istDatensatz(const Module1 &m, int i, int original, int s) {
    const auto u = static_cast<std::size_t>(i);
    // Lipid, protein and the maximum contents repeat with the record number (records 1 and 41
    // share a lipid value), so the texts and the residues are what identify a record. Kategorie,
    // Trockenmasse and the first Maximalgehalt are not compared here; a test that depends on them
    // has to check them itself.
    bool gleich = m.Crop.wert(u) == "crop " + std::to_string(original) &&
                  m.Commodity.wert(u) == "commodity " + std::to_string(original) &&
                  m.IFN.wert(u) == "4-" + std::to_string(original) && m.Werte.wert(1, u) == original % 40 &&
                  m.Werte.wert(2, u) == 10 + original % 40 && m.Maximalgehalt.wert(u, 1) == 30 + original % 50;
    for (int j = 1; j <= s; ++j) {
        // Rows 1 and 2 of Werte hold lipid and protein, so substance j lies in row j + 2, whereas
        // ArtSchadstoffwert is indexed by j itself.
        gleich = gleich && m.Werte.wert(static_cast<std::size_t>(j) + 2, u) == 100.0 * original + j &&
                 m.ArtSchadstoffwert.wert(static_cast<std::size_t>(j), u) == (original + j) % 2;
    }
    return gleich;
}

/// A commit that stored every row and marked no cell.
bool bestanden(const std::optional<std::vector<Katalogzelle>> &markiert) {
    // A refused commit yields an empty optional, and a stored one yields a list of marked cells.
    // Testing only one of the two conditions would let a refusal or a marked cell pass as success.
    return markiert && markiert->empty();
}

} // namespace

/// The catalogue's working copy: the grid texts built from the tables, the write-back with its checks, and
/// the record moves of adding and deleting rows.
class TstKatalog : public QObject {
    Q_OBJECT
private slots:
    // The expected cells are pairs of row and column, in column order: 4 protein, 5 lipid, 6 DM, 7
    // carp, 8 trout.
    void pruefung_data() {
        QTest::addColumn<QString>("cp");
        QTest::addColumn<QString>("cl");
        QTest::addColumn<QString>("dm");
        QTest::addColumn<QString>("karpfen");
        QTest::addColumn<QString>("forelle");
        QTest::addColumn<std::vector<Katalogzelle>>("markiert");
        const std::vector<Katalogzelle> keine;
        // The limit is inclusive for the sum (60 + 40 = 100) as well as for the three single
        // columns.
        QTest::newRow("sum exactly 100") << "60"
                                         << "40"
                                         << "100"
                                         << "100"
                                         << "100" << keine;
        // 60.5 + 40 = 100.5 breaks a rule about two cells, so both the protein and the lipid cell
        // are marked.
        QTest::newRow("sum above 100") << "60.5"
                                       << "40"
                                       << "90"
                                       << "50"
                                       << "50" << std::vector<Katalogzelle>{{1, 4}, {1, 5}};
        QTest::newRow("DM above 100") << "1"
                                      << "1"
                                      << "100.01"
                                      << "100"
                                      << "100" << std::vector<Katalogzelle>{{1, 6}};
        QTest::newRow("carp above 100") << "1"
                                        << "1"
                                        << "100"
                                        << "100.01"
                                        << "100" << std::vector<Katalogzelle>{{1, 7}};
        QTest::newRow("trout above 100") << "1"
                                         << "1"
                                         << "100"
                                         << "100"
                                         << "100.01" << std::vector<Katalogzelle>{{1, 8}};
        QTest::newRow("negatives pass") << "-5"
                                        << "-5"
                                        << "-5"
                                        << "-5"
                                        << "-5" << keine;
        // Only the sum is limited: -50 + 140 = 90 passes, although the lipid value alone is above
        // 100.
        QTest::newRow("negative protein offsets lipid") << "-50"
                                                        << "140"
                                                        << "100"
                                                        << "100"
                                                        << "100" << keine;
        // 70 + 31 = 101 marks the first two cells. "1e3" must be read with its exponent, as 1000;
        // read as 1 it would pass.
        QTest::newRow("everything fails") << "70"
                                          << "31"
                                          << "101"
                                          << "150"
                                          << "1e3" << std::vector<Katalogzelle>{{1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}};
        // The largest double still lies in range, so the commit goes through and merely marks the
        // DM cell for exceeding 100. Its negative counterpart passes, as there is no lower limit.
        QTest::newRow("the largest double") << "1"
                                            << "1"
                                            << "1.7976931348623157e308"
                                            << "100"
                                            << "-1.7976931348623157E+308" << std::vector<Katalogzelle>{{1, 6}};
    }
    void pruefung() {
        QFETCH(QString, cp);
        QFETCH(QString, cl);
        QFETCH(QString, dm);
        QFETCH(QString, karpfen);
        QFETCH(QString, forelle);
        QFETCH(std::vector<Katalogzelle>, markiert);
        auto m = datenbank(2, 1);
        Katalog k(*m, '.');
        k.setzeText(1, 4, cp.toStdString());
        k.setzeText(1, 5, cl.toStdString());
        k.setzeText(1, 6, dm.toStdString());
        k.setzeText(1, 7, karpfen.toStdString());
        k.setzeText(1, 8, forelle.toStdString());
        // Comparing the optional with a plain vector is false when the optional is empty, so this
        // line also demands that the commit was not refused.
        QVERIFY(k.uebernehmen(*m) == markiert);
        // Failing values are stored all the same.
        QCOMPARE(m->Werte.wert(2, 1), cp.toDouble());
        // Grid and table order differ: protein comes first in the grid (column 4) but sits in
        // Werte row 2, lipid is column 5 and Werte row 1.
        QCOMPARE(m->Werte.wert(1, 1), cl.toDouble());
        QCOMPARE(m->Trockenmasse.wert(1), dm.toDouble());
        QCOMPARE(m->Maximalgehalt.wert(1, 0), karpfen.toDouble());
        QCOMPARE(m->Maximalgehalt.wert(1, 1), forelle.toDouble());
        QCOMPARE(m->AnzahlFuttermittel, 2);
    }

    /// A number beyond the range of a double, in any number column and with either sign, refuses the whole
    /// commit: no row is stored, not those before it, nor a deletion or a new record, and the message names the
    /// cell by its record and its column. Corrected, the same working copy commits.
    void ausserhalbDesBereichs_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("datensatz");
        // The text as the message quotes it. The 401 characters of the first row are cut to 60 and
        // followed by an ellipsis, while shorter texts appear whole, including a trailing blank.
        QTest::addColumn<QString>("zitat");
        // The grid after deleting row 1 and adding a record: row 1 is record 2 (its crop now "Rye"), row 2 is
        // record 3, row 3 the new record.
        QTest::newRow("protein, 1 and 400 zeros") << 1 << 4 << "1" + QString(400, '0') << "Rye, commodity 2"
                                                  << "1" + QString(59, '0') + QChar(0x2026);
        QTest::newRow("lipid, -1e400") << 2 << 5 << "-1e400 "
                                       << "crop 3, commodity 3"
                                       << "-1e400 ";
        // The comma is read as a decimal separator even though the catalogue is opened with a
        // point. 1.8e308 lies just above the largest double, about 1.798e308.
        QTest::newRow("DM, decimal comma") << 2 << 6 << "1,8e308"
                                           << "crop 3, commodity 3"
                                           << "1,8e308";
        // The exponent itself has nineteen digits, so range detection must also cope with
        // exponents of this size.
        QTest::newRow("carp, huge exponent") << 1 << 7 << "-1e9223372036854775807"
                                             << "Rye, commodity 2"
                                             << "-1e9223372036854775807";
        // A record that exists only in the working copy is named in the message by its default
        // texts.
        QTest::newRow("trout, new record") << 3 << 8 << "1e400"
                                           << "new crop, new commodity"
                                           << "1e400";
    }
    void ausserhalbDesBereichs() {
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(QString, text);
        QFETCH(QString, datensatz);
        QFETCH(QString, zitat);
        auto m = datenbank(3, 2);
        Katalog k(*m, '.');
        // The deletion and the new record give the refused commit row moves and an addition to
        // hold back, not just changed cell values.
        QVERIFY(k.loeschen(1));
        QVERIFY(k.neuerDatensatz());
        k.setzeText(1, Katalogspalte::Crop, "Rye");
        // 120 exceeds the limit of 100 but is a representable number. It is therefore not the cell
        // reported below, and it comes back only as a mark once the commit succeeds.
        k.setzeText(3, Katalogspalte::DM, "120");
        k.setzeText(zeile, spalte, text.toStdString());
        const auto zelle = k.zahlAusserhalbDesBereichs();
        // The parentheses keep the comma inside the braces from being taken as a macro argument
        // separator. QVERIFY leaves the test on failure, so an empty result never reaches the
        // *zelle further down.
        QVERIFY(zelle == (Katalogzelle{zeile, spalte}));
        QVERIFY(!k.uebernehmen(*m));
        QCOMPARE(m->AnzahlFuttermittel, 3);
        // The count alone would prove nothing, since 3 - 1 + 1 is 3 again after a successful
        // commit; only the contents show that no row has moved.
        for (int i = 1; i <= 3; ++i)
            QVERIFY2(istDatensatz(*m, i, i, 2), qPrintable(QString::number(i)));
        // The last two texts go into one arg call, which replaces both markers in a single pass,
        // so a percent sequence in the first cannot be mistaken for a marker of the second.
        QCOMPARE(QString::fromStdString(k.meldungAusserhalb(*zelle)),
                 QStringLiteral("The value in column \"%1\" of record %2 (%3): \"%4\" lies beyond the range of "
                                "numbers the program can hold (at most 1.7976931348623157E+308 in magnitude).")
                     .arg(QString::fromUtf8(Katalogkoepfe[static_cast<std::size_t>(spalte)].data()))
                     .arg(zeile)
                     .arg(datensatz, zitat));

        // None of the data rows writes to the DM cell of row 3, so the 120 entered above is still
        // there and is the single mark expected.
        k.setzeText(zeile, spalte, "7");
        QVERIFY(!k.zahlAusserhalbDesBereichs());
        QVERIFY(k.uebernehmen(*m) == (std::vector<Katalogzelle>{{3, Katalogspalte::DM}}));
        QCOMPARE(m->AnzahlFuttermittel, 3);
        QCOMPARE(m->Crop.wert(1), std::string("Rye"));
        // 201 is the residue of record 2 for substance 1 (100 * 2 + 1), now in slot 1: the
        // residues moved along with the texts.
        QCOMPARE(m->Werte.wert(3, 1), 201.0);
        QCOMPARE(m->Crop.wert(2), std::string("crop 3"));
        QCOMPARE(m->Crop.wert(3), std::string("new crop"));
        QCOMPARE(m->Trockenmasse.wert(3), 120.0);
        // Slot 3 held 301 before the commit, so a zero here shows that the new record did not
        // inherit the residue of the old one.
        QCOMPARE(m->Werte.wert(3, 3), 0.0);
    }

    void failingRowsAreAllReported() {
        auto m = datenbank(4, 1);
        // The valid row 3 between the two bad ones shows that checking goes on after the first
        // failure. The marks are expected in row order.
        Katalog k(*m, '.');
        k.setzeText(2, 6, "120 ");
        k.setzeText(4, 8, "101");
        const std::vector<Katalogzelle> erwartet{{2, 6}, {4, 8}};
        QVERIFY(k.uebernehmen(*m) == erwartet);
        QCOMPARE(m->Trockenmasse.wert(2), 120.0);
        QCOMPARE(m->Maximalgehalt.wert(4, 1), 101.0);
        QCOMPARE(m->Crop.wert(3), std::string("crop 3"));
    }

    void zahlzelle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::newRow("point and blank") << "12.5 " << 12.5;
        QTest::newRow("comma and blank") << "12,5 " << 12.5;
        // Displayed numbers end with a blank, so a digit typed behind one lands after it. Reading
        // skips that blank: "12.5 7" becomes 12.57 rather than 12.5.
        QTest::newRow("digit typed after the blank") << "12.5 7" << 12.57;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        // Reading stops at the first letter and keeps what came before it; with no leading number
        // at all the result is 0.
        QTest::newRow("number then letters") << "45kg" << 45.0;
    }
    void zahlzelle() {
        QFETCH(QString, text);
        QFETCH(double, wert);
        auto m = datenbank(1, 1);
        Katalog k(*m, '.');
        // The same text goes into two number columns to show that both read alike. Record 1 has
        // lipid 1, so even protein 45 gives a sum of only 46 and no cell is marked.
        k.setzeText(1, 6, text.toStdString());
        k.setzeText(1, 4, text.toStdString());
        QVERIFY(bestanden(k.uebernehmen(*m)));
        QCOMPARE(m->Trockenmasse.wert(1), wert);
        QCOMPARE(m->Werte.wert(2, 1), wert);
    }

    void oeffnenZeigtTexte_data() {
        QTest::addColumn<char>("trenner");
        QTest::addColumn<QString>("dm");
        QTest::newRow("point") << '.' << "80.1 ";
        QTest::newRow("comma") << ',' << "80,1 ";
    }
    void oeffnenZeigtTexte() {
        QFETCH(char, trenner);
        QFETCH(QString, dm);
        auto m = datenbank(3, 2);
        Katalog k(*m, trenner);
        // Row 0 holds the column headings, so three records make four rows, and record i is shown
        // in row i.
        QCOMPARE(k.zeilen(), 4);
        QCOMPARE(k.text(0, 0), std::string("Category"));
        QCOMPARE(k.text(0, 8), std::string("Trout (max % of diet)"));
        QCOMPARE(k.text(1, 1), std::string("crop 1"));
        // The IFN and number columns are shown with a trailing blank, the crop column without one.
        // The dry matter of record 1 is 80 + 1 / 10, hence the 80.1 expected below.
        QCOMPARE(k.text(1, 3), std::string("4-1 "));
        QCOMPARE(k.text(1, 4), std::string("11 "));
        QCOMPARE(k.text(1, 5), std::string("1 "));
        QCOMPARE(QString::fromStdString(k.text(1, 6)), dm);
        // The shown texts read back to the same values under either separator.
        QVERIFY(bestanden(k.uebernehmen(*m)));
        QCOMPARE(m->Trockenmasse.wert(1), 80.1);
        QVERIFY(istDatensatz(*m, 3, 3, 2));
    }

    void ifnUeberstehtZyklen() {
        auto m = datenbank(2, 1);
        // This code has a blank inside. Writing back may remove only the trailing display blank,
        // not all blanks as number reading does. If the display blank were stored, each of the
        // five cycles would make the code longer.
        m->IFN(2) = "IFN Code";
        for (int zyklus = 0; zyklus < 5; ++zyklus) {
            Katalog k(*m, '.');
            QVERIFY(bestanden(k.uebernehmen(*m)));
        }
        QCOMPARE(m->IFN.wert(1), std::string("4-1"));
        QCOMPARE(m->IFN.wert(2), std::string("IFN Code"));
        QCOMPARE(Katalog(*m, '.').text(2, 3), std::string("IFN Code "));
    }

    /// A text cell pasted with a line break or a TAB is stored, and shown in the grid, as a text the database
    /// file can hold; the number columns read their numbers as before.
    void textMitZeilenumbruch() {
        auto m = datenbank(2, 1);
        Katalog k(*m, '.');
        // Breaks at the end of a text are dropped, while a TAB or a break between words becomes a
        // blank, so "Soy" and "bean" stay separate words.
        k.setzeText(1, Katalogspalte::Kategorie, "Fat\r\n");
        k.setzeText(1, Katalogspalte::Crop, "Soy\tbean");
        k.setzeText(2, Katalogspalte::Commodity, "meal\nsolvent\r");
        k.setzeText(2, Katalogspalte::IFN, "5-04-604\t");
        k.setzeText(2, Katalogspalte::DM, "88\r\n");
        QVERIFY(bestanden(k.uebernehmen(*m)));
        QCOMPARE(m->Kategorie.wert(1), std::string("Fat"));
        QCOMPARE(m->Crop.wert(1), std::string("Soy bean"));
        QCOMPARE(m->Commodity.wert(2), std::string("meal solvent"));
        QCOMPARE(m->IFN.wert(2), std::string("5-04-604"));
        QCOMPARE(m->Trockenmasse.wert(2), 88.0);
        // Read after the commit, the text cells of the working copy show the cleaned texts. The
        // number cell keeps what was typed, breaks included, although 88 was stored.
        QCOMPARE(k.text(1, Katalogspalte::Crop), std::string("Soy bean"));
        QCOMPARE(k.text(2, Katalogspalte::IFN), std::string("5-04-604 "));
        QCOMPARE(k.text(2, Katalogspalte::DM), std::string("88\r\n"));
        QCOMPARE(m->Commodity.wert(1), std::string("commodity 1"));
    }

    void neuerDatensatz() {
        auto m = datenbank(2, 3);
        // What a larger database left in the next slot (after a restore with fewer records) must not reach
        // the new record.
        m->Werte(3, 3) = 7.5;
        m->ArtSchadstoffwert(2, 3) = 1;
        Katalog k(*m, '.');
        QVERIFY(k.neuerDatensatz());
        QCOMPARE(k.zeilen(), 4);
        QCOMPARE(m->AnzahlFuttermittel, 2); // the tables wait for the commit
        QVERIFY(bestanden(k.uebernehmen(*m)));
        QCOMPARE(m->AnzahlFuttermittel, 3);
        QCOMPARE(m->Kategorie.wert(3), std::string("By-Products"));
        QCOMPARE(m->Crop.wert(3), std::string("new crop"));
        QCOMPARE(m->Commodity.wert(3), std::string("new commodity"));
        QCOMPARE(m->IFN.wert(3), std::string("IFN Code"));
        QCOMPARE(m->Werte.wert(1, 3), 0.0);
        QCOMPARE(m->Werte.wert(2, 3), 0.0);
        // The defaults of 100 sit exactly on the inclusive limit, which is why an untouched new
        // record commits without a mark.
        QCOMPARE(m->Trockenmasse.wert(3), 100.0);
        QCOMPARE(m->Maximalgehalt.wert(3, 0), 100.0);
        QCOMPARE(m->Maximalgehalt.wert(3, 1), 100.0);
        // Slot 3 is reused, so its residues (Werte rows 3 to 5) and its kinds all have to be
        // reset, not only the two entries dirtied above.
        for (std::size_t j = 1; j <= 3; ++j) {
            QCOMPARE(m->Werte.wert(j + 2, 3), 0.0);
            QCOMPARE(m->ArtSchadstoffwert.wert(j, 3), std::int16_t{0});
        }
        QVERIFY(istDatensatz(*m, 2, 2, 3));
    }

    void loeschenUndUebernehmen() {
        auto m = datenbank(10, 3);
        Katalog k(*m, '.');
        QVERIFY(k.loeschen(3));
        QCOMPARE(k.datenzeilen(), 9);
        QCOMPARE(k.text(3, 1), std::string("crop 4"));
        QCOMPARE(k.text(9, 1), std::string("crop 10"));
        // Nothing reaches the tables before the commit.
        for (int i = 1; i <= 10; ++i)
            QVERIFY(istDatensatz(*m, i, i, 3));
        QVERIFY(bestanden(k.uebernehmen(*m)));
        QCOMPARE(m->AnzahlFuttermittel, 9);
        // Slots 1 and 2 keep their records; from slot 3 on, slot i holds record i + 1, so slot 9
        // ends with record 10.
        for (int i = 1; i <= 9; ++i)
            QVERIFY2(istDatensatz(*m, i, i < 3 ? i : i + 1, 3), qPrintable(QString::number(i)));
    }

    void loeschenOhneUebernahme() {
        auto m = datenbank(10, 3);
        {
            Katalog k(*m, '.');
            QVERIFY(k.loeschen(3));
            // Nine rows are left after the first deletion, so row 9 is record 10 here, not record
            // 9.
            QVERIFY(k.loeschen(9));
        } // Cancel: the working copy goes, the tables stay
        QCOMPARE(m->AnzahlFuttermittel, 10);
        for (int i = 1; i <= 10; ++i)
            QVERIFY(istDatensatz(*m, i, i, 3));
    }

    void gemischteFolge() {
        // Save, delete twice, add, delete an added row, save again: every record keeps its own values.
        auto m = datenbank(6, 2);
        Katalog k(*m, '.');
        QVERIFY(k.loeschen(1));
        QVERIFY(bestanden(k.uebernehmen(*m))); // records: 2 3 4 5 6
        // The first commit renumbered the tables: record 2 now sits in slot 1. The working copy
        // has to follow that numbering, because otherwise the second commit would fetch values
        // from the wrong slots.
        QVERIFY(k.neuerDatensatz());
        QVERIFY(k.neuerDatensatz());
        k.setzeText(7, 1, "second new");
        QVERIFY(k.loeschen(2));                // record 3
        // With record 3 gone the rows are 2 4 5 6 new new, so row 5 is the first of the two added
        // rows, and the one named "second new" remains.
        QVERIFY(k.loeschen(5));                // the first new row
        QVERIFY(k.loeschen(2));                // record 4
        QVERIFY(bestanden(k.uebernehmen(*m))); // records: 2 5 6 new
        QCOMPARE(m->AnzahlFuttermittel, 4);
        QVERIFY(istDatensatz(*m, 1, 2, 2));
        QVERIFY(istDatensatz(*m, 2, 5, 2));
        QVERIFY(istDatensatz(*m, 3, 6, 2));
        QCOMPARE(m->Crop.wert(4), std::string("second new"));
        // Before the second commit slot 4 held record 5 with residue 501. The added record that
        // lands there must start at zero instead.
        QCOMPARE(m->Werte.wert(3, 4), 0.0);
        QCOMPARE(m->ArtSchadstoffwert.wert(2, 4), std::int16_t{0});
    }

    void grenzen() {
        auto leer = datenbank(0, 1);
        Katalog k(*leer, '.');
        QCOMPARE(k.zeilen(), 1);
        // Row 0 is the heading row and cannot be deleted; row 1 does not exist in an empty
        // catalogue. Both calls report false and leave the working copy usable for the commit
        // below.
        QVERIFY(!k.loeschen(0));
        QVERIFY(!k.loeschen(1));
        QVERIFY(bestanden(k.uebernehmen(*leer)));
        QCOMPARE(leer->AnzahlFuttermittel, 0);

        auto voll = datenbank(Katalog::MaxDatenzeilen, 1);
        Katalog v(*voll, '.');
        // At capacity the call is refused and the row count stays as it was.
        QVERIFY(!v.neuerDatensatz());
        QCOMPARE(v.datenzeilen(), Katalog::MaxDatenzeilen);
        // At full capacity the last record can be deleted and a new one added in its place.
        QVERIFY(v.loeschen(Katalog::MaxDatenzeilen));
        QVERIFY(v.neuerDatensatz());
        QVERIFY(bestanden(v.uebernehmen(*voll)));
        QCOMPARE(voll->AnzahlFuttermittel, Katalog::MaxDatenzeilen);
        QCOMPARE(voll->Crop.wert(1000), std::string("new crop"));
        // The deleted record had residue 100001 in this very slot, so the zero shows that the slot
        // was cleared before reuse.
        QCOMPARE(voll->Werte.wert(3, 1000), 0.0);
    }

    void minimalwert() {
        QCOMPARE(Minimalwert(3, 9), 3.0);
        QCOMPARE(Minimalwert(9, 3), 3.0);
        QCOMPARE(Minimalwert(4, 4), 4.0);
    }

    void tippen_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<int>("wirkung");
        // The effects travel as int, so the column needs no metatype declaration of its own for
        // the enum.
        const int keine = int(Tastenwirkung::keine), geaendert = int(Tastenwirkung::geaendert),
                  abbrechen = int(Tastenwirkung::abbrechen);
        QTest::newRow("digit after blank") << 6 << "12.5 " << 55 << "12.5 7" << geaendert;
        QTest::newRow("keypad digit") << 4 << "1" << 101 << "15" << geaendert;
        // The comma key and the keypad decimal key both append a point, whatever is printed on
        // them. The IFN column takes these keys just like the number columns.
        QTest::newRow("comma key") << 3 << "1" << 188 << "1." << geaendert;
        QTest::newRow("keypad decimal") << 8 << "1" << 110 << "1." << geaendert;
        QTest::newRow("backspace") << 5 << "12" << 8 << "1" << geaendert;
        QTest::newRow("backspace on empty") << 5 << "" << 8 << "" << keine;
        // Delete empties the whole cell, whereas Backspace removes just the last character.
        QTest::newRow("delete in text column") << 1 << "crop" << 46 << "" << geaendert;
        // In the text columns 0 to 2 a digit key changes nothing on this path; characters for them
        // arrive through zeichenAufZelle. Esc is likewise ignored there and cancels only in the
        // number column tried above.
        QTest::newRow("digit key in text column") << 1 << "crop" << 53 << "crop" << keine;
        QTest::newRow("letter in number column") << 6 << "1" << 65 << "1" << keine;
        QTest::newRow("enter") << 6 << "1" << 13 << "1" << keine;
        QTest::newRow("esc in number column") << 4 << "1" << 27 << "1" << abbrechen;
        QTest::newRow("esc in text column") << 1 << "1" << 27 << "1" << keine;
    }
    void tippen() {
        QFETCH(int, spalte);
        QFETCH(QString, vorher);
        QFETCH(int, taste);
        QFETCH(QString, nachher);
        QFETCH(int, wirkung);
        std::string text = vorher.toStdString();
        // The function edits the string in place and returns the effect, so both have to be
        // checked: an effect of keine must go with an unchanged text.
        QCOMPARE(int(tasteAufZelle(text, spalte, taste)), wirkung);
        QCOMPARE(QString::fromStdString(text), nachher);
    }

    void zeichen() {
        std::string text = "Fat";
        QVERIFY(zeichenAufZelle(text, 0, U's'));
        QVERIFY(zeichenAufZelle(text, 2, U'5'));
        // Column 3 is refused here because tasteAufZelle handles it. The brace and code 27 are
        // refused even in text columns, and the comparison below shows that no refused character
        // was appended.
        QVERIFY(!zeichenAufZelle(text, 3, U'5'));
        QVERIFY(!zeichenAufZelle(text, 1, U'{'));
        QVERIFY(!zeichenAufZelle(text, 1, 27));
        QCOMPARE(text, std::string("Fats5"));
        std::string akzent = "Caf\xC3\xA9";
        // The last letter takes two bytes in UTF-8. Code 8 must remove both, since dropping a
        // single byte would leave a broken sequence.
        QVERIFY(zeichenAufZelle(akzent, 1, 8));
        QCOMPARE(akzent, std::string("Caf"));
    }

    /// Typing on the grid fills a text cell up to 1000 characters (an accented letter counts as one), and
    /// no further, whatever the key appends (a digit, a keypad digit, or "." from a decimal key); number cells
    /// have no such limit.
    void textlaenge_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<bool>("angehaengt");
        QTest::newRow("crop, 999") << 1 << QString(999, 'c') << int('7') << "7" << true;
        QTest::newRow("crop, 1000") << 1 << QString(1000, 'c') << int('7') << "7" << false;
        // 999 accented letters take 1998 bytes in UTF-8, so a limit counted in bytes would refuse
        // this digit.
        QTest::newRow("category, 999 with accents") << 0 << QString(999, QChar(0xE9)) << int('7') << "7" << true;
        QTest::newRow("commodity, 1000 with accents") << 2 << QString(1000, QChar(0xE9)) << int('7') << "7" << false;
        // The display blank counts towards the limit: 999 digits and the blank make 1000, so
        // nothing more fits, while 998 and the blank leave room for one character.
        QTest::newRow("IFN code, 999 and blank") << 3 << QString(999, '4') + " " << int('7') << "7" << false;
        QTest::newRow("IFN code, 998 and blank") << 3 << QString(998, '4') + " " << int('7') << "7" << true;
        QTest::newRow("IFN code, 1000, comma key") << 3 << QString(1000, '4') << Taste::Komma << "." << false;
        QTest::newRow("IFN code, 1000, period key") << 3 << QString(1000, '4') << Taste::Punkt << "." << false;
        QTest::newRow("IFN code, 1000, keypad decimal") << 3 << QString(1000, '4') << Taste::NumDezimal << "." << false;
        QTest::newRow("IFN code, 1000, keypad digit") << 3 << QString(1000, '4') << Taste::NumNull + 3 << "3" << false;
        QTest::newRow("IFN code, 999, period key") << 3 << QString(999, '4') << Taste::Punkt << "." << true;
        QTest::newRow("IFN code, 999, keypad digit") << 3 << QString(999, '4') << Taste::NumNull + 3 << "3" << true;
        QTest::newRow("DM, 1000") << 6 << QString(1000, '9') << int('7') << "7" << true;
        QTest::newRow("DM, 1000, period key") << 6 << QString(1000, '9') << Taste::Punkt << "." << true;
    }
    void textlaenge() {
        QFETCH(int, spalte);
        QFETCH(QString, vorher);
        QFETCH(int, taste);
        QFETCH(QString, zeichen);
        QFETCH(bool, angehaengt);
        std::string text = vorher.toStdString();
        // Columns 0 to 2 are typed into by character, the others by key code. The value int('7'),
        // 55, serves both paths, being the character as well as the key code of that digit.
        if (spalte < 3)
            QCOMPARE(zeichenAufZelle(text, spalte, static_cast<char32_t>(taste)), angehaengt);
        else
            QCOMPARE(tasteAufZelle(text, spalte, taste) == Tastenwirkung::geaendert, angehaengt);
        QCOMPARE(QString::fromStdString(text), angehaengt ? vorher + zeichen : vorher);
    }

    void filter() {
        QCOMPARE(eingabefilter(4, U'7'), Eingabefilter::durchlassen);
        QCOMPARE(eingabefilter(8, U'.'), Eingabefilter::durchlassen);
        QCOMPARE(eingabefilter(5, 8), Eingabefilter::durchlassen);
        // In number columns a typed comma is not passed on but replaced by an appended point,
        // while the IFN column below lets the comma through as it is.
        QCOMPARE(eingabefilter(6, U','), Eingabefilter::punktAnhaengen);
        QCOMPARE(eingabefilter(7, U'a'), Eingabefilter::verwerfen);
        // A typed blank is rejected in number columns, although the displayed numbers end with
        // one.
        QCOMPARE(eingabefilter(4, U' '), Eingabefilter::verwerfen);
        QCOMPARE(eingabefilter(3, U','), Eingabefilter::durchlassen);
        QCOMPARE(eingabefilter(2, U'a'), Eingabefilter::durchlassen);
    }
};

QTEST_APPLESS_MAIN(TstKatalog)
#include "tst_katalog.moc"
