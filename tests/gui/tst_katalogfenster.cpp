/*
 * Drives two windows the way a user would, the editable catalogue grid and the read-only component
 * details, and compares what the grid shows with what the data tables hold. Most tests build an
 * Editor over generated records, act through clicks, keys or cell texts, then read the grid, the
 * recorded messages and the Module1 tables. The grid is a working copy: edits reach the tables on
 * Save or Done, so many checks look at both sides. Tests about focus and scrolling send real X
 * events and skip themselves where no X server is available. Text-length and out-of-range tests
 * also write the tables to a file and read it back.
 */
#include "../core/testmodul.h"
#include "bildschirm.h"
#include "core/database/futtermitteldatei.h"
#include "core/database/module1.h"
#include "gui/catalogue/futterkomponenten.h"
#include "gui/catalogue/komponentenliste.h"
#include "kind.h"
#include "rollen.h"
#include "testplattform.h"
#include "warten.h"
#include "xereignisse.h"
#include "xrollen.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <vector>

using namespace tarvelin;

namespace {

// One colour serves two purposes in the grid: cells that fail a check on Save or Done, and cells
// that match a search. A test that looks for one kind of mark must therefore know whether the
// other can be present in the same cell.
const QColor Gruen(0, 255, 0);

/// Records with crops "Wheat", "wheat bran", "Maize", then "crop 4" ...: record i has CP 10 + i, CL i, DM 88,
/// maxima 40 and 50, and for each of two substances residue 100 i + j of kind (i + j) % 2.
std::unique_ptr<Module1> datenbank(int n) {
    // Records count from 1, hence namen[i - 1]. The rule is regular so that an expected value can
    // be worked out from the record number: record 2 is "wheat bran" in "By-Products" with CP 12
    // and CL 2, and an odd record is in "Cereal Grains/ Crop Seeds".
    const auto satz = [](Module1 &m, std::size_t u) {
        const char *namen[] = {"Wheat", "wheat bran", "Maize"};
        const int i = static_cast<int>(u);
        m.Kategorie(u) = i % 2 ? "Cereal Grains/ Crop Seeds" : "By-Products";
        m.Crop(u) = i <= 3 ? namen[i - 1] : "crop " + std::to_string(i);
        m.Commodity(u) = "commodity " + std::to_string(i);
        m.IFN(u) = "4-00-" + std::to_string(i);
        m.Werte(1, u) = i;
        m.Werte(2, u) = 10 + i;
        m.Trockenmasse(u) = 88;
        m.Maximalgehalt(u, 0) = 40;
        m.Maximalgehalt(u, 1) = 50;
    };
    // The residues tell record and substance apart, which shows whether they move with their
    // record. Record 4 has 401 and 402 in rows 3 and 4 of Werte, because CL and CP take rows 1 and
    // 2.
    return testmodul::datenbank(n, {"Aldrin", "Endosulfan"}, satz, [](int i, int j) { return 100.0 * i + j; });
}

// Scrolls the grid as a side effect, and has to do so first: visualRect gives the position in the
// viewport for the current scroll state, so a rectangle taken before scrollTo would point at the
// wrong place. The result is in viewport coordinates, which is why callers send their events to
// g->viewport().
QPoint mitte(Raster *g, int r, int c) {
    g->scrollTo(g->model()->index(r, c));
    return g->visualRect(g->model()->index(r, c)).center();
}

// QTest delivers the click straight to the viewport, without moving the real pointer. Tests that
// need the window system's own focus and mouse handling use x11::klicke with the same point from
// mitte instead.
void klicke(Raster *g, int r, int c) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, mitte(g, r, c));
}

/// A mouse drag over the grid from one cell to another.
void ziehe(Raster *g, int r0, int c0, int r1, int c1) {
    // Both points are taken before the press. Since mitte may scroll, the first one holds only if
    // bringing the second cell into view does not move the grid, so the two cells must fit into
    // the view together.
    const QPoint von = mitte(g, r0, c0);
    const QPoint bis = mitte(g, r1, c1);
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, von);
    // Built by hand to control the button state. A move is not caused by a button, hence NoButton,
    // but the left button is given as held down, and that is what makes the view extend the
    // selection instead of seeing a mere hover.
    QMouseEvent zug(QEvent::MouseMove, bis, g->viewport()->mapToGlobal(bis), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(g->viewport(), &zug);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, bis);
}

/// The catalogue editor shown as a modeless window, so that a test can drive it.
struct Editor {
    // Members are built in this order and destroyed in reverse: the window works on *m, so the
    // tables must exist before it and outlive it.
    std::unique_ptr<Module1> m;
    std::unique_ptr<Komponentenliste> w;
    Raster *g = nullptr;
    // n is the number of records and may be 0, which leaves only the header row. trenner goes to
    // the window as its decimal separator.
    explicit Editor(int n, char trenner = '.') : m(datenbank(n)) {
        w = std::make_unique<Komponentenliste>(*m, trenner);
        g = kind<Raster>(*w, "Kompomenteneigenschaften");
        // Shown and active, as the window manager makes a new window: its text box takes the keyboard focus.
        w->show();
        w->activateWindow();
        // A window that does not appear or become active in time leaves only a warning in the log,
        // and the test continues. If a focus check fails later, look for this warning first.
        if (!QTest::qWaitForWindowExposed(w.get(), Wartezeit) || !QTest::qWaitForWindowActive(w.get(), Wartezeit))
            qWarning("window not shown");
    }
};

/// The pixels of a picture in a shade of green (the highlight green, lit or shaded as a button face draws it).
int gruenlich(const QImage &bild) {
    // A pixel counts when its green is at least 150 and exceeds the stronger of red and blue by at
    // least 100. So (0, 255, 0) counts with a lead of 255 and a lit (128, 255, 128) with 127,
    // while white has a lead of 0 and (0, 120, 0) is too dark.
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // The bool adds 1 or 0.
            n += c.green() >= 150 && c.green() - std::max(c.red(), c.blue()) >= 100;
        }
    return n;
}

// Compares the cell's stored background with the exact colour and not with what is painted, so it
// also works for cells scrolled out of view. gruenlich is the counterpart for pictures of the
// screen.
bool istGruen(Raster *g, int r, int c) {
    return g->cellBackColor(r, c) == Gruen;
}

/// Presses a key as the keyboard does: on an X server as a real key event (XTest) to the window that has the
/// focus, the key that carries the X symbol `symbol` (a keypad symbol with Num Lock on for it); offscreen as Qt's
/// event to `ziel`. False when a real key could not be sent.
[[nodiscard]] bool druecke(QWidget *ziel, uint symbol, int taste, Qt::KeyboardModifiers umschalt = Qt::NoModifier) {
    // Without an X server the symbol is ignored and Qt's key code and modifiers are used. With one
    // it is the reverse: `ziel` and `taste` play no part, and the key goes wherever the focus is,
    // so the caller must have set the focus before.
    if (!x11::verfuegbar()) {
        QTest::keyClick(ziel, static_cast<Qt::Key>(taste), umschalt);
        return true;
    }
    constexpr xcb_keysym_t NumLock = 0xff7f;
    // On this path only the keypad flag of umschalt has an effect. Shift or Control given here
    // would not be pressed.
    if (!umschalt.testFlag(Qt::KeypadModifier))
        return x11::taste(symbol);
    // Num Lock is a toggle: the first press switches it on for the keypad symbol, the last one
    // switches it off again. This presumes that it was off before the call.
    return x11::taste(NumLock) && x11::taste(symbol) && x11::taste(NumLock);
}

/// Writes the tables to a file and reads it back: true when the reader takes what the writer wrote.
bool speichernUndLesen(const Module1 &m, std::string &meldung) {
    // The folder and the file in it vanish when the function returns, so nothing of the round trip
    // is left for a later test.
    QTemporaryDir dir;
    const std::filesystem::path datei = dir.filePath(QStringLiteral("feedstuff.tab")).toStdString();
    // The writer and the reader give back something only on failure, and its text goes to meldung.
    // On success meldung stays as the caller passed it.
    if (auto f = schreibe_Futtermitteldatei(m, datei, '.')) {
        meldung = f->text();
        return false;
    }
    // Reads into fresh tables, so nothing in m can hide a gap in the file. The values are not
    // compared with m: true means that both steps reported no error.
    auto zurueck = std::make_unique<Module1>();
    if (auto f = lade_Futtermitteldatei(*zurueck, datei)) {
        meldung = f->text();
        return false;
    }
    return true;
}

} // namespace

/// The feed catalogue editor and the component details view, driven as a user would.
class TstKatalogfenster : public QObject {
    Q_OBJECT
private slots:
    // Four rows are the header plus three records. In this window the numbers and the IFN code
    // carry a trailing blank, the other texts do not: record 2 shows "wheat bran", but "4-00-2 "
    // and "12 ". Later tests depend on that blank in their expected texts.
    void oeffnen() {
        Editor e(3, ',');
        QCOMPARE(e.w->windowTitle(), QStringLiteral("List of Feed Components"));
        QCOMPARE(e.g->rows(), 4);
        QCOMPARE(e.g->cols(), 9);
        QCOMPARE(e.g->textMatrix(0, 4), QStringLiteral("CP(%) of DM"));
        QCOMPARE(e.g->textMatrix(2, 1), QStringLiteral("wheat bran"));
        QCOMPARE(e.g->textMatrix(2, 3), QStringLiteral("4-00-2 "));
        QCOMPARE(e.g->textMatrix(2, 4), QStringLiteral("12 "));
        QCOMPARE(e.g->row(), 1);
        QCOMPARE(e.g->col(), 0);
        // Column 3, the IFN code, is centred, while the commodity in column 2 is not.
        QVERIFY(e.g->cellAlignment(1, 3) & Qt::AlignHCenter);
        QVERIFY(!(e.g->cellAlignment(1, 2) & Qt::AlignHCenter));
        QVERIFY(kind<QLineEdit>(*e.w, "EingabeText")->isHidden());
        QVERIFY(kind<QComboBox>(*e.w, "KategorieCombo")->isHidden());
        QCOMPARE(kind<QComboBox>(*e.w, "KategorieCombo")->count(), 5);
        for (const char *name :
             {"Kompomenteneigenschaften", "Command2", "Fertig", "Abbrechen", "Neuer_Datensatz", "Loeschen", "Command1",
              "PrintButton", "go2", "Suche2", "KategorieCombo", "EingabeText"})
            QVERIFY2(e.w->findChild<QWidget *>(QString::fromLatin1(name)), name);
        QCOMPARE(kind<QLineEdit>(*e.w, "Suche2")->text(), QStringLiteral("Search"));
        QCOMPARE(kind<QPushButton>(*e.w, "Command2")->text(), QStringLiteral("Save"));
        QCOMPARE(kind<QPushButton>(*e.w, "Loeschen")->text(), QStringLiteral("Del Record"));
    }

    // With only the header row there is nothing to delete, so Delete must not even ask. A new
    // record can still be added, and Done takes it over unchanged: its preset texts pass the
    // checks without a message.
    void ohneDatensatz() {
        TestPlattform::Installiert p;
        Editor e(0);
        QCOMPARE(e.g->rows(), 1);
        kind<QPushButton>(*e.w, "Loeschen")->click();
        QVERIFY(p->fragen.isEmpty());
        QCOMPARE(e.g->rows(), 1);
        kind<QPushButton>(*e.w, "Neuer_Datensatz")->click();
        QCOMPARE(e.g->rows(), 2);
        kind<QPushButton>(*e.w, "Fertig")->click();
        QCOMPARE(e.m->AnzahlFuttermittel, 1);
        QVERIFY(p->infos.isEmpty());
    }

    // Done stores first and judges afterwards. The 120 in the dry-matter column fails the check,
    // yet it and the valid "Rye" of another row are both in the tables afterwards; what the
    // failure holds back is closing the window and setting DatenbankGeaendert.
    void fertigMitFehler() {
        TestPlattform::Installiert p;
        Editor e(3);
        e.g->setTextMatrix(2, 6, QStringLiteral("120 "));
        e.g->setTextMatrix(3, 1, QStringLiteral("Rye"));
        kind<QPushButton>(*e.w, "Fertig")->click();
        QCOMPARE(p->infos, QStringList{QStringLiteral("Please check your changes.")});
        QVERIFY(e.w->isVisible());
        QVERIFY(istGruen(e.g, 2, 6));
        QVERIFY(!istGruen(e.g, 2, 5));
        QCOMPARE(e.m->Trockenmasse.wert(2), 120.0); // stored although it fails
        QCOMPARE(e.m->Crop.wert(3), std::string("Rye"));
        QCOMPARE(e.m->AnzahlFuttermittel, 3);
        QVERIFY(!e.m->DatenbankGeaendert);

        // Corrected, the cell stays green until a commit with it as the current cell; the next "Done" closes.
        e.g->setTextMatrix(2, 6, QStringLiteral("95"));
        // The current cell is still the first one here, so this Save stores 95 but leaves the mark
        // on (2, 6). Making that cell current before Done is what lets the mark go.
        kind<QPushButton>(*e.w, "Command2")->click();
        QVERIFY(istGruen(e.g, 2, 6));
        e.g->setCurrentCell(2, 6);
        kind<QPushButton>(*e.w, "Fertig")->click();
        QVERIFY(!istGruen(e.g, 2, 6));
        // Still the one message from the first attempt: the successful Done adds none.
        QCOMPARE(p->infos.size(), 1);
        QVERIFY(!e.w->isVisible());
        QCOMPARE(e.w->result(), int(QDialog::Accepted));
        QVERIFY(e.m->DatenbankGeaendert);
        QCOMPARE(e.m->Trockenmasse.wert(2), 95.0);
    }

    void speichernStill_data() {
        QTest::addColumn<bool>("geaendert");
        QTest::newRow("database unchanged") << false;
        QTest::newRow("database changed before") << true;
    }
    // Save runs the same checks as Done but reports a failure only by colour: no message, the
    // window stays open, and DatenbankGeaendert keeps the value it had, whichever that was.
    void speichernStill() {
        QFETCH(bool, geaendert);
        TestPlattform::Installiert p;
        Editor e(3);
        e.m->DatenbankGeaendert = geaendert;
        // Neither number is above 100 alone, but together they make 100.5, and both cells are
        // marked. Grid and tables order the two differently: column 4 is CP, kept in row 2 of
        // Werte, and column 5 is CL, kept in row 1.
        e.g->setTextMatrix(1, 4, QStringLiteral("70"));
        e.g->setTextMatrix(1, 5, QStringLiteral("30.5"));
        kind<QPushButton>(*e.w, "Command2")->click();
        QVERIFY(p->infos.isEmpty());
        QVERIFY(e.w->isVisible());
        QVERIFY(istGruen(e.g, 1, 4));
        QVERIFY(istGruen(e.g, 1, 5));
        QCOMPARE(e.m->DatenbankGeaendert, geaendert);
        // Cancel keeps what "Save" stored.
        kind<QPushButton>(*e.w, "Abbrechen")->click();
        QVERIFY(!e.w->isVisible());
        QCOMPARE(e.m->Werte.wert(1, 1), 30.5);
        QCOMPARE(e.m->DatenbankGeaendert, geaendert);
    }

    // Deletes a middle row and then the last one out of ten, to see that grid, current cell,
    // search and finally the tables all agree on the eight records that remain.
    void datensatzLoeschen() {
        TestPlattform::Installiert p;
        Editor e(10);
        e.g->setCurrentCell(3, 2);
        // The refused question comes first: it proves that the question is asked and that a No
        // leaves all eleven rows in place.
        p->antworten = {false};
        kind<QPushButton>(*e.w, "Loeschen")->click();
        QCOMPARE(p->fragen, QStringList{QStringLiteral("Do you really want to delete the selected record?")});
        QCOMPARE(e.g->rows(), 11);
        QCOMPARE(e.g->textMatrix(3, 1), QStringLiteral("Maize"));

        p->antworten = {true};
        kind<QPushButton>(*e.w, "Loeschen")->click();
        QCOMPARE(e.g->rows(), 10);
        // The rows below move up by one, so row 3 now shows the former record 4 with CP 10 + 4 =
        // 14. The current cell stays at (3, 2), where the next record has moved in.
        QCOMPARE(e.g->textMatrix(3, 1), QStringLiteral("crop 4"));
        QCOMPARE(e.g->textMatrix(3, 4), QStringLiteral("14 "));
        QCOMPARE(e.g->textMatrix(9, 1), QStringLiteral("crop 10"));
        QCOMPARE(e.g->row(), 3);
        QCOMPARE(e.g->col(), 2);
        // A waiting cursor set for the time of the deletion must have been taken back, or it would
        // stay over the whole application.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);

        // The last row: the new last row becomes current.
        e.g->setCurrentCell(9, 1);
        kind<QPushButton>(*e.w, "Loeschen")->click();
        QCOMPARE(e.g->rows(), 9);
        QCOMPARE(e.g->row(), 8);

        // The search visits only what is left.
        kind<QLineEdit>(*e.w, "Suche2")->setText(QStringLiteral("Maize"));
        kind<QPushButton>(*e.w, "go2")->click();
        for (int r = 1; r < e.g->rows(); ++r)
            QVERIFY(!istGruen(e.g, r, 1));

        kind<QPushButton>(*e.w, "Fertig")->click();
        QCOMPARE(e.m->AnzahlFuttermittel, 8);
        QCOMPARE(e.m->Crop.wert(3), std::string("crop 4"));
        // Residues and their kinds are not shown in this grid, so only the tables can tell whether
        // they moved along. New record 3 is the former 4: residue 401, and kind (4 + 2) % 2 = 0
        // for the second substance, where the deleted record had 1.
        QCOMPARE(e.m->Werte.wert(3, 3), 401.0);
        QCOMPARE(e.m->ArtSchadstoffwert.wert(2, 3), std::int16_t{0});
        // New record 8 is the former 9, whose second residue is 100 * 9 + 2 = 902.
        QCOMPARE(e.m->Werte.wert(4, 8), 902.0);
    }

    // Deleting a row touches the grid only; the tables follow on Done. After Cancel the count and
    // the residues and kinds of all ten records must be as generated, with nothing shifted up by a
    // deletion that was never confirmed.
    void loeschenDannAbbrechen() {
        TestPlattform::Installiert p;
        Editor e(10);
        e.g->setCurrentCell(3, 0);
        kind<QPushButton>(*e.w, "Loeschen")->click();
        kind<QPushButton>(*e.w, "Abbrechen")->click();
        QCOMPARE(e.m->AnzahlFuttermittel, 10);
        // Checks every record and not just the third, because a shift that came too early would
        // show in all records behind the deleted one.
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(e.m->Werte.wert(3, static_cast<std::size_t>(i)), 100.0 * i + 1);
            QCOMPARE(e.m->ArtSchadstoffwert.wert(1, static_cast<std::size_t>(i)), std::int16_t((i + 1) % 2));
        }
    }

    // The new row is appended with preset texts and its last cell becomes current. The record
    // count in the tables stays at 2 until Done raises it to 3.
    void neuerDatensatz() {
        TestPlattform::Installiert p;
        Editor e(2);
        kind<QPushButton>(*e.w, "Neuer_Datensatz")->click();
        QCOMPARE(e.g->rows(), 4);
        QCOMPARE(e.g->textMatrix(3, 0), QStringLiteral("By-Products"));
        QCOMPARE(e.g->textMatrix(3, 3), QStringLiteral("IFN Code"));
        QCOMPARE(e.g->textMatrix(3, 8), QStringLiteral("100"));
        QCOMPARE(e.g->row(), 3);
        QCOMPARE(e.g->col(), 8);
        QCOMPARE(e.m->AnzahlFuttermittel, 2);
        // The search visits the new row too.
        kind<QLineEdit>(*e.w, "Suche2")->setText(QStringLiteral("NEW CROP"));
        kind<QPushButton>(*e.w, "go2")->click();
        QVERIFY(istGruen(e.g, 3, 1));
        kind<QPushButton>(*e.w, "Fertig")->click();
        QCOMPARE(e.m->AnzahlFuttermittel, 3);
        QCOMPARE(e.m->Crop.wert(3), std::string("new crop"));
        // A residue has no column in this window, so a new record starts with 0 for the substance.
        QCOMPARE(e.m->Werte.wert(3, 3), 0.0);
        QVERIFY(p->infos.isEmpty());
    }

    // At the upper limit the button gives a message and adds no row. Done then still works on the
    // full catalogue, and the count stays at the limit.
    void neuerDatensatzVoll() {
        TestPlattform::Installiert p;
        Editor e(Katalog::MaxDatenzeilen);
        kind<QPushButton>(*e.w, "Neuer_Datensatz")->click();
        QCOMPARE(p->infos.size(), 1);
        QCOMPARE(e.g->rows(), Katalog::MaxDatenzeilen + 1);
        kind<QPushButton>(*e.w, "Fertig")->click();
        QCOMPARE(e.m->AnzahlFuttermittel, Katalog::MaxDatenzeilen);
    }

    void blockUebernehmen_data() {
        QTest::addColumn<bool>("vonOben");
        QTest::newRow("from its top-left cell") << true;
        QTest::newRow("from its bottom-right cell") << false;
    }
    // The direction of the drag decides. Started at the top-left cell, the block (2, 1) to (4, 2)
    // takes the typed text in all six cells; started at the bottom-right cell, none of the six
    // changes, not even the one where the drag began.
    void blockUebernehmen() {
        QFETCH(bool, vonOben);
        Editor e(6);
        if (vonOben)
            ziehe(e.g, 2, 1, 4, 2);
        else
            ziehe(e.g, 4, 2, 2, 1);
        QVERIFY(kind<QLineEdit>(*e.w, "EingabeText")->isVisible());
        // The editor opens with the text of the grid's current cell, fully selected, so the first
        // typed letter replaces it instead of being added.
        QCOMPARE(kind<QLineEdit>(*e.w, "EingabeText")->text(), e.g->text());
        QCOMPARE(kind<QLineEdit>(*e.w, "EingabeText")->selectedText(), e.g->text());
        QTest::keyClicks(kind<QLineEdit>(*e.w, "EingabeText"), QStringLiteral("Oats"));
        // A single click into the text editor commits its text and leaves it open. A double click
        // commits as well but hides it, see doppelklickSchreibtUndVerbirgt.
        QTest::mouseClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::LeftButton);
        QVERIFY(kind<QLineEdit>(*e.w, "EingabeText")->isVisible());
        for (int r = 2; r <= 4; ++r)
            for (int c = 1; c <= 2; ++c)
                QCOMPARE(e.g->textMatrix(r, c) == QStringLiteral("Oats"), vonOben);
        // Neighbours just below and to the right of the block, to show that the commit stops at
        // its edges.
        QCOMPARE(e.g->textMatrix(5, 1), QStringLiteral("crop 5"));
        QCOMPARE(e.g->textMatrix(2, 3), QStringLiteral("4-00-2 "));
    }

    /// The text editor takes at most 1000 characters, so that a commit never stores a text the file reader
    /// refuses.
    void textHoechstens1000Zeichen() {
        TestPlattform::Installiert p;
        Editor e(3);
        auto *eingabe = e.w->findChild<QLineEdit *>(QStringLiteral("EingabeText"));
        QVERIFY(eingabe);
        klicke(e.g, 2, 2);
        QVERIFY(eingabe->isVisible());
        // The click on the cell has selected its old text, so the first letter replaces it and the
        // count starts from zero. The 1001st letter is the one that must be refused.
        QTest::keyClicks(eingabe, QString(1001, 'c'));
        QCOMPARE(eingabe->text(), QString(1000, 'c'));
        QTest::mouseClick(eingabe, Qt::LeftButton);
        QCOMPARE(e.g->textMatrix(2, 2), QString(1000, 'c'));
        e.w->findChild<QPushButton *>(QStringLiteral("Fertig"))->click();
        QVERIFY(p->infos.isEmpty());
        QCOMPARE(e.m->Commodity.wert(2), std::string(1000, 'c'));
    }

    /// A number beyond the range of a double refuses "Save" and "Done" with a message that names the record and
    /// the column: the window stays open, nothing reaches the tables (not the other rows, nor a mark of a
    /// failing check), the grid keeps what the user typed, and "Cancel" then leaves the records as they were.
    void zahlAusserhalbDesBereichs_data() {
        QTest::addColumn<QString>("knopf");
        QTest::newRow("Save") << "Command2";
        QTest::newRow("Done") << "Fertig";
    }
    void zahlAusserhalbDesBereichs() {
        QFETCH(QString, knopf);
        TestPlattform::Installiert p;
        Editor e(3);
        // Two further edits go along as witnesses: "Rye" is valid and must not be stored, and the
        // dry matter of 120 would fail its check and must not be marked. Both show that the
        // refusal comes before any storing or checking.
        e.g->setTextMatrix(3, 1, QStringLiteral("Rye"));
        e.g->setTextMatrix(2, 6, QStringLiteral("120 "));
        auto *eingabe = kind<QLineEdit>(*e.w, "EingabeText");
        klicke(e.g, 1, 4);
        QVERIFY(eingabe->isVisible());
        // A 1 followed by 400 zeros is 1e400, while a double ends at about 1.8e308.
        const QString zahl = QStringLiteral("1") + QString(400, '0');
        QTest::keyClicks(eingabe, zahl);
        QTest::keyClick(eingabe, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(e.g->textMatrix(1, 4), zahl, Wartezeit);
        // The message shortens a long entry: the first 60 characters, here the 1 and 59 zeros,
        // then an ellipsis. It names the record by number, crop and commodity, taken from row 1.
        const QString meldung = QStringLiteral("The value in column \"CP(%) of DM\" of record 1 (Wheat, commodity 1): "
                                               "\"1") +
                                QString(59, '0') + QChar(0x2026) +
                                QStringLiteral("\" lies beyond the range of numbers the program can hold (at most "
                                               "1.7976931348623157E+308 in magnitude).");
        // The second click meets the same grid, so it must be refused with the same message. This
        // would fail if the first refusal had changed the cell or stored part of the rows.
        for (int mal = 1; mal <= 2; ++mal) {
            kind<QPushButton>(*e.w, knopf.toLatin1().constData())->click();
            QCOMPARE(p->infos.size(), mal);
            QCOMPARE(p->infos.back(), meldung);
            QVERIFY(e.w->isVisible());
            QCOMPARE(e.g->textMatrix(1, 4), zahl);
            QCOMPARE(e.m->Werte.wert(2, 1), 11.0);
            QCOMPARE(e.m->Crop.wert(3), std::string("Maize"));
            QCOMPARE(e.m->Trockenmasse.wert(2), 88.0);
            QVERIFY(!istGruen(e.g, 1, 4) && !istGruen(e.g, 1, 5) && !istGruen(e.g, 2, 6));
            QVERIFY(!e.m->DatenbankGeaendert);
        }
        kind<QPushButton>(*e.w, "Abbrechen")->click();
        QVERIFY(!e.w->isVisible());
        QCOMPARE(e.m->Werte.wert(2, 1), 11.0);
        QCOMPARE(e.m->AnzahlFuttermittel, 3);
        std::string fehler;
        // The tables still form a file that the reader accepts, so no infinite number has got into
        // them.
        QVERIFY2(speichernUndLesen(*e.m, fehler), fehler.c_str());
    }

    /// Corrected, a refused number lets the next "Done" commit: the checks then speak as usual.
    void zahlAusserhalbDesBereichsKorrigiert() {
        TestPlattform::Installiert p;
        Editor e(3);
        // The sign and the exponent notation are covered here: the limit applies to the magnitude,
        // so -1e400 is refused too. With six characters the entry appears in the message in full.
        e.g->setTextMatrix(2, 8, QStringLiteral("-1e400"));
        e.g->setTextMatrix(3, 6, QStringLiteral("120"));
        kind<QPushButton>(*e.w, "Fertig")->click();
        QCOMPARE(p->infos.size(), 1);
        QVERIFY2(
            p->infos[0].startsWith(QStringLiteral(
                "The value in column \"Trout (max % of diet)\" of record 2 (wheat bran, commodity 2): \"-1e400\"")),
            qPrintable(p->infos[0]));
        // With the number corrected, the same Done gets as far as the checks. Now 45 and the
        // failing 120 are both stored, and the usual message appears. Only the valid 90 closes the
        // window.
        e.g->setTextMatrix(2, 8, QStringLiteral("45"));
        kind<QPushButton>(*e.w, "Fertig")->click();
        QCOMPARE(p->infos.size(), 2);
        QCOMPARE(p->infos[1], QStringLiteral("Please check your changes."));
        QVERIFY(istGruen(e.g, 3, 6));
        QCOMPARE(e.m->Maximalgehalt.wert(2, 1), 45.0);
        QCOMPARE(e.m->Trockenmasse.wert(3), 120.0);
        e.g->setTextMatrix(3, 6, QStringLiteral("90"));
        kind<QPushButton>(*e.w, "Fertig")->click();
        QVERIFY(!e.w->isVisible());
        QVERIFY(e.m->DatenbankGeaendert);
    }

    void abgelehnteZahlKommtInSicht_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("zweiterEditor"); // the text editor open on record 2 when the button is clicked
        for (const char *knopf : {"Command2", "Fertig"}) {
            const QString name = QLatin1String(knopf) == QLatin1String("Command2") ? "Save" : "Done";
            // The row's first value is a C string, which QTest stores as a QString, so it fits the
            // column declared above. Each button gets two rows, without and with a second editor
            // open.
            QTest::newRow(qPrintable(name)) << knopf << false;
            QTest::newRow(qPrintable(name + ", the text editor open on record 2")) << knopf << true;
        }
    }
    /// Record 60's CP made too large with real keys in the text editor and confirmed with Enter, the wheel back
    /// to the top, perhaps the text editor opened on record 2's crop, then a real click on Save or Done: the
    /// refusal makes record 60's CP the current cell, brings it into view and gives it the keys, so that the real
    /// keys Delete and 7 change the number the user sees. The editor over record 2 closes.
    void abgelehnteZahlKommtInSicht() {
        if (!x11::verfuegbar())
            QSKIP("real clicks, the real wheel and real keys need the X server (xcb)");
        QFETCH(QString, knopf);
        QFETCH(bool, zweiterEditor);
        TestPlattform::Installiert p;
        // Sixty records, so that record 60 is out of view once the grid is scrolled back to the
        // top.
        Editor e(60);
        QVERIFY(QTest::qWaitForWindowActive(e.w.get(), Wartezeit));
        auto *text = kind<QLineEdit>(*e.w, "EingabeText");
        // 309 nines are just enough: the number is close to 1e309 and beyond the range of a
        // double, while 308 nines, close to 1e308, would still fit.
        QVERIFY(xrollen::eingebenUndWegrollen(e.g, text, 60, Katalogspalte::CP,
                                              std::vector<xcb_keysym_t>(309, x11::Symbol::Ziffer(9))));
        QCOMPARE(e.g->textMatrix(60, Katalogspalte::CP), QString(309, '9'));
        if (zweiterEditor) {
            // A real click opens the text editor on record 2. The wait for the focus matters: only
            // then is it certain that the refusal has an open editor with the keys in it to deal
            // with.
            QVERIFY(x11::klicke(e.g->viewport(), mitte(e.g, 2, Katalogspalte::Crop)));
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(text), Wartezeit);
        }
        auto *button = kind<QPushButton>(*e.w, knopf.toLatin1().constData());
        QVERIFY(x11::klicke(button, button->rect().center()));
        QCOMPARE(p->infos.size(), 1);
        QVERIFY2(p->infos[0].contains(QStringLiteral("\"CP(%) of DM\" of record 60 ")), qPrintable(p->infos[0]));
        QVERIFY(e.w->isVisible());
        QCOMPARE(e.g->row(), 60);
        QCOMPARE(e.g->col(), int(Katalogspalte::CP));
        QVERIFY(e.g->zelleSichtbar(60, Katalogspalte::CP));
        QVERIFY(!text->isVisible());
        // The keys have to return to the grid, since the two key presses that follow are sent to
        // whatever has the focus. Delete empties the cell and 7 is then its whole text.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(e.g), Wartezeit);
        QVERIFY(x11::taste(x11::Symbol::Delete));
        QVERIFY(x11::taste(x11::Symbol::Ziffer(7)));
        QCOMPARE(e.g->textMatrix(60, Katalogspalte::CP), QStringLiteral("7"));
        QVERIFY(e.g->zelleSichtbar(60, Katalogspalte::CP));
        // Had the keys gone to the editor over record 2, this crop would have changed instead.
        QCOMPARE(e.g->textMatrix(2, Katalogspalte::Crop), QStringLiteral("wheat bran"));
        // The editor of record 2 has closed: the wheel brings its cell back without it.
        if (zweiterEditor) {
            QVERIFY(xrollen::radBis(e.g, 2, Katalogspalte::Crop, true));
            QVERIFY(!text->isVisible());
        }
        // With the 7 in place Done accepts the grid, which shows that the cell the user was led to
        // was the one that had caused the refusal.
        kind<QPushButton>(*e.w, "Fertig")->click();
        QCOMPARE(e.m->Werte.wert(2, 60), 7.0);
    }

    /// The category box laid over record 1's category by a real click, with records 1 to 4 selected, and the real
    /// wheel turned over it: the grid scrolls, and no category changes.
    void radUeberDerKategorieRolltDasRaster() {
        if (!x11::verfuegbar())
            QSKIP("real clicks and the real wheel need the X server (xcb)");
        TestPlattform::Installiert p;
        Editor e(60);
        auto *combo = kind<QComboBox>(*e.w, "KategorieCombo");
        QVERIFY(x11::klicke(e.g->viewport(), mitte(e.g, 1, Katalogspalte::Kategorie)));
        QTRY_VERIFY_WITH_TIMEOUT(combo->isVisible(), Wartezeit);
        // Extends the selection over four rows, so that a category chosen in the box would be
        // written into all of them. A wheel step taken by the box would thus be visible in rows 1
        // to 4.
        e.g->setSelectionEnd(4, Katalogspalte::Kategorie);
        const int index = combo->currentIndex();
        const int oben = e.g->verticalScrollBar()->value();
        QVERIFY(zeigerUeber(combo));
        QVERIFY(x11::rad(combo->mapToGlobal(combo->rect().center()), 2));
        QTRY_VERIFY_WITH_TIMEOUT(e.g->verticalScrollBar()->value() > oben, Wartezeit);
        QCOMPARE(combo->currentIndex(), index);
        // The generated categories alternate with the record number. A single choice written to
        // the selection would make all four equal.
        for (int r = 1; r <= 4; ++r)
            QCOMPARE(e.g->textMatrix(r, Katalogspalte::Kategorie),
                     r % 2 ? QStringLiteral("Cereal Grains/ Crop Seeds") : QStringLiteral("By-Products"));
    }

    void tasteAufDemRasterZeigtDieZelle_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<uint>("symbol");
        QTest::addColumn<QString>("text");    // record 60's cell afterwards
        QTest::addColumn<bool>("inDieSicht"); // the key brings the cell into view
        // Record 60 has CP 10 + 60 = 70, shown as "70 " with its trailing blank. A digit typed on
        // the grid is appended behind that blank, hence "70 7".
        QTest::newRow("digit in a number column")
            << int(Katalogspalte::CP) << uint(x11::Symbol::Ziffer(7)) << QStringLiteral("70 7") << true;
        QTest::newRow("letter in a text column") << int(Katalogspalte::Commodity) << uint(x11::Symbol::Buchstabe('x'))
                                                 << QStringLiteral("commodity 60x") << true;
        // A number column ignores letters, so the text stays the same and the view must not jump.
        // Enter on the grid is the second key that changes nothing.
        QTest::newRow("letter in a number column")
            << int(Katalogspalte::CP) << uint(x11::Symbol::Buchstabe('x')) << QStringLiteral("70 ") << false;
        QTest::newRow("Enter") << int(Katalogspalte::Commodity) << uint(x11::Symbol::Return)
                               << QStringLiteral("commodity 60") << false;
    }
    /// A cell of record 60 confirmed with Enter in the text editor, which leaves the keys with the grid, and the
    /// wheel back to the top. A real key that changes the cell brings it into view first, as a spreadsheet does;
    /// one that changes nothing leaves the view where it is.
    void tasteAufDemRasterZeigtDieZelle() {
        if (!x11::verfuegbar())
            QSKIP("real clicks, the real wheel and real keys need the X server (xcb)");
        QFETCH(int, spalte);
        QFETCH(uint, symbol);
        QFETCH(QString, text);
        QFETCH(bool, inDieSicht);
        Editor e(60);
        QVERIFY(QTest::qWaitForWindowActive(e.w.get(), Wartezeit));
        // The empty list types nothing, so the cell is only confirmed. Row 60 is the last one,
        // where Enter closes the text editor instead of opening it on a further row, and so the
        // keys stay with the grid.
        QVERIFY(xrollen::eingebenUndWegrollen(e.g, kind<QLineEdit>(*e.w, "EingabeText"), 60, spalte, {}));
        const int oben = e.g->verticalScrollBar()->value();
        QVERIFY(x11::taste(symbol));
        QCOMPARE(e.g->textMatrix(60, spalte), text);
        QCOMPARE(e.g->zelleSichtbar(60, spalte), inDieSicht);
        // It is not enough that the cell is still out of view: the scroll position itself must be
        // the one from before the key.
        if (!inDieSicht)
            QCOMPARE(e.g->verticalScrollBar()->value(), oben);
        QVERIFY(e.w->isVisible());
    }

    void texteditorZeigtDieNaechsteZelle_data() {
        QTest::addColumn<bool>("tab"); // Tab to the next column instead of Enter to the next row
        QTest::newRow("Enter") << false;
        QTest::newRow("Tab") << true;
    }
    /// The text editor on the last row (Enter) or column (Tab) wholly in view: the key stores its text and opens
    /// the editor on the next row or column, which comes into view with the editor over it and the keys in it.
    void texteditorZeigtDieNaechsteZelle() {
        if (!x11::verfuegbar())
            QSKIP("real clicks and real keys need the X server (xcb)");
        QFETCH(bool, tab);
        Editor e(60);
        QVERIFY(QTest::qWaitForWindowActive(e.w.get(), Wartezeit));
        auto *text = kind<QLineEdit>(*e.w, "EingabeText");
        int zeile = 1;
        int spalte = Katalogspalte::Commodity;
        // Only one of the two loops can run, depending on tab. It goes on while the next row or
        // column is wholly in view, so the cell found is the last such one, whatever the size of
        // window and font.
        while (!tab && e.g->zelleSichtbar(zeile + 1, spalte))
            ++zeile;
        while (tab && e.g->zelleSichtbar(zeile, spalte + 1))
            ++spalte;
        const int naechsteZeile = tab ? zeile : zeile + 1;
        const int naechsteSpalte = tab ? spalte + 1 : spalte;
        // There must be a row or column left to scroll to, otherwise Enter or Tab would meet the
        // grid's edge and the test would prove nothing.
        QVERIFY(naechsteZeile < e.g->rows() && naechsteSpalte < e.g->cols());
        QVERIFY(x11::klicke(e.g->viewport(), mitte(e.g, zeile, spalte)));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(text), Wartezeit);
        // A digit, because Tab may end on a number column, where a letter would be ignored. It
        // replaces the selected text, so the cell holds just "4" after the commit.
        QVERIFY(x11::taste(x11::Symbol::Ziffer(4)));
        QVERIFY(x11::taste(tab ? x11::Symbol::Tab : x11::Symbol::Return));
        QCOMPARE(e.g->textMatrix(zeile, spalte), QStringLiteral("4"));
        QCOMPARE(e.g->row(), naechsteZeile);
        QCOMPARE(e.g->col(), naechsteSpalte);
        QVERIFY(e.g->zelleSichtbar(naechsteZeile, naechsteSpalte));
        QVERIFY(xrollen::liegtUeber(e.g, text, naechsteZeile, naechsteSpalte));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(text));
        // The keys are with the editor and its new text is selected: the 6 replaces the text of
        // the next cell.
        QVERIFY(x11::taste(x11::Symbol::Ziffer(6)));
        QCOMPARE(text->text(), QStringLiteral("6"));
    }

    /// Typing on the grid stops at 1000 characters in a text cell, whatever the key adds: the decimal keys and
    /// the digits in the IFN column, the characters in columns 0 to 2. Real keys on an X server. The file
    /// written afterwards reads back.
    void textlaengeAufDemRaster_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<uint>("symbol");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("umschalt");
        QTest::addColumn<QString>("zeichen");
        using namespace x11::Symbol;
        // On the grid the IFN column turns a comma into a period. The text editor keeps a comma
        // typed in the same column, see eingabefilter_data, so the two ways of input have
        // different rules here.
        QTest::newRow("IFN code, period") << 3 << uint(Period) << int(Qt::Key_Period) << 0 << ".";
        QTest::newRow("IFN code, comma") << 3 << uint(Comma) << int(Qt::Key_Comma) << 0 << ".";
        QTest::newRow("IFN code, keypad decimal")
            << 3 << uint(KpDecimal) << int(Qt::Key_Period) << int(Qt::KeypadModifier) << ".";
        // The digit is a 7 because the cell is filled with fours: a 7 at the end can only come
        // from this key.
        QTest::newRow("IFN code, digit") << 3 << uint(Ziffer(7)) << int(Qt::Key_7) << 0 << "7";
        QTest::newRow("IFN code, keypad digit")
            << 3 << uint(KpNull + 7) << int(Qt::Key_7) << int(Qt::KeypadModifier) << "7";
        QTest::newRow("crop, letter") << 1 << uint(Buchstabe('x')) << int(Qt::Key_X) << 0 << "x";
        QTest::newRow("category, period") << 0 << uint(Period) << int(Qt::Key_Period) << 0 << ".";
    }
    void textlaengeAufDemRaster() {
        QFETCH(int, spalte);
        QFETCH(uint, symbol);
        QFETCH(int, taste);
        QFETCH(int, umschalt);
        QFETCH(QString, zeichen);
        TestPlattform::Installiert p;
        Editor e(3);
        const QString voll(1000, '4');
        // 999 characters, one short of the limit: room for exactly one more key.
        const QString fast = voll.chopped(1);
        e.g->setTextMatrix(2, spalte, voll);
        e.g->setCurrentCell(2, spalte);
        e.g->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(e.g->hasFocus(), Wartezeit);
        const auto mod = Qt::KeyboardModifiers(umschalt);
        // A key that changes nothing is proven by the next one that does: the keys arrive in order.
        QVERIFY(druecke(e.g, symbol, taste, mod));
        // If the key before had been taken in spite of the full cell, Backspace would remove only
        // that character and leave 1000 fours instead of 999. Real keys reach the program later
        // than the call returns, hence the waiting comparison.
        QVERIFY(druecke(e.g, x11::Symbol::BackSpace, Qt::Key_Backspace));
        QTRY_COMPARE_WITH_TIMEOUT(e.g->textMatrix(2, spalte), fast, Wartezeit);
        QVERIFY(druecke(e.g, symbol, taste, mod));
        // One below the limit the same key must work, which rules out that it was refused above
        // for some other reason.
        QTRY_COMPARE_WITH_TIMEOUT(e.g->textMatrix(2, spalte), fast + zeichen, Wartezeit);
        // The limit is met a second time, now with a text that reached it by typing and not by
        // setTextMatrix.
        QVERIFY(druecke(e.g, symbol, taste, mod));
        QVERIFY(druecke(e.g, x11::Symbol::BackSpace, Qt::Key_Backspace));
        QTRY_COMPARE_WITH_TIMEOUT(e.g->textMatrix(2, spalte), fast, Wartezeit);
        QVERIFY(druecke(e.g, symbol, taste, mod));
        QTRY_COMPARE_WITH_TIMEOUT(e.g->textMatrix(2, spalte), fast + zeichen, Wartezeit);
        kind<QPushButton>(*e.w, "Fertig")->click();
        QVERIFY(p->infos.isEmpty());
        // In the order of the grid's columns 0 to 3, so that spalte serves as the index.
        const std::string gespeichert[] = {e.m->Kategorie.wert(2), e.m->Crop.wert(2), e.m->Commodity.wert(2),
                                           e.m->IFN.wert(2)};
        QCOMPARE(QString::fromStdString(gespeichert[spalte]), fast + zeichen);
        std::string fehler;
        QVERIFY2(speichernUndLesen(*e.m, fehler), fehler.c_str());
    }

    /// The text editor and its commits stop at 1000 characters too: a pasted text, the "." that "," appends
    /// in a number column, and the text written into a block of cells.
    void textlaengeImEditor() {
        TestPlattform::Installiert p;
        Editor e(4);
        auto *eingabe = kind<QLineEdit>(*e.w, "EingabeText");
        // The block covers commodity and IFN code of records 2 and 3, two text columns, so that
        // one commit writes the longest text into four cells.
        ziehe(e.g, 2, 2, 3, 3);
        QVERIFY(eingabe->isVisible());
        QApplication::clipboard()->setText(QString(1001, 'p'));
        QTest::keyClick(eingabe, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(eingabe->text(), QString(1000, 'p'));
        QTest::mouseClick(eingabe, Qt::LeftButton);
        for (int r = 2; r <= 3; ++r)
            for (int c = 2; c <= 3; ++c)
                QCOMPARE(e.g->textMatrix(r, c), QString(1000, 'p'));
        klicke(e.g, 4, 6);
        // In a number column a comma adds a period at the end. With 1000 nines there is no room
        // for it, so the text stays as it is.
        QTest::keyClicks(eingabe, QString(1000, '9'));
        QTest::keyClicks(eingabe, QStringLiteral(","));
        QCOMPARE(eingabe->text(), QString(1000, '9'));
        // The nines are still only in the open editor and have not been committed to the cell.
        // Done goes by the cells, so no message about a number out of range is expected.
        kind<QPushButton>(*e.w, "Fertig")->click();
        QVERIFY(p->infos.isEmpty());
        QCOMPARE(e.m->IFN.wert(3), std::string(1000, 'p'));
        QCOMPARE(e.m->Commodity.wert(2), std::string(1000, 'p'));
        std::string fehler;
        QVERIFY2(speichernUndLesen(*e.m, fehler), fehler.c_str());
    }

    // A double click on the text editor commits and closes it, where a single click commits and
    // keeps it open.
    void doppelklickSchreibtUndVerbirgt() {
        Editor e(3);
        klicke(e.g, 2, 2);
        kind<QLineEdit>(*e.w, "EingabeText")->setText(QStringLiteral("bran"));
        QTest::mouseDClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::LeftButton);
        QCOMPARE(e.g->textMatrix(2, 2), QStringLiteral("bran"));
        QVERIFY(kind<QLineEdit>(*e.w, "EingabeText")->isHidden());
    }

    void kategorieListeInSystemfarben() {
        // The combo box's face is green; its drop-down list shows the entries as every list of the desktop does,
        // the highlighted entry in the system's highlight colours.
        Editor e(3);
        klicke(e.g, 2, 0);
        auto *combo = kind<QComboBox>(*e.w, "KategorieCombo");
        QVERIFY(combo->isVisible());
        QCOMPARE(combo->currentText(), QStringLiteral("By-Products"));
        // More than half of the face has to be green; the text and the arrow take up part of it.
        // The check repeats because painting on the screen lags behind the call.
        QTRY_VERIFY_WITH_TIMEOUT(gruenlich(aufDemSchirm(*combo)) > combo->width() * combo->height() / 2, Wartezeit);

        combo->showPopup();
        QAbstractItemView *liste = combo->view();
        QTRY_VERIFY_WITH_TIMEOUT(liste->isVisible(), Wartezeit);
        QVERIFY(QTest::qWaitForWindowExposed(liste->window(), Wartezeit));
        // The palette the application gives to such a view by default. Comparing with it, and not
        // with fixed colours, keeps the test independent of the desktop's theme.
        const QPalette system = QApplication::palette(liste);
        const QModelIndex aktuell = liste->currentIndex();
        QCOMPARE(aktuell.row(), combo->currentIndex());
        const QRect zeile = liste->visualRect(aktuell);
        QCOMPARE(liste->palette().color(QPalette::Highlight), system.color(QPalette::Highlight));
        QCOMPARE(liste->palette().color(QPalette::HighlightedText), system.color(QPalette::HighlightedText));
        // What the screen shows; the popup may still be growing into its place when it is first exposed.
        QImage bild;
        // Each try takes a new picture and leaves it in bild, so the checks after the wait look at
        // the very picture that met the condition. Picture and row rectangle are both in viewport
        // coordinates, which is what makes bild.copy(zeile) cut out the right row.
        const auto hervorgehoben = [&] {
            bild = aufDemSchirm(*liste->viewport());
            return punkteIn(bild.copy(zeile), system.color(QPalette::Highlight)) > zeile.width() * zeile.height() / 2;
        };
        QTRY_VERIFY_WITH_TIMEOUT(hervorgehoben(), Wartezeit);
        // Not one greenish pixel in the whole list: the colour of the combo box's face must not be
        // inherited by its drop-down.
        QCOMPARE(gruenlich(bild), 0);
        QVERIFY(punkteIn(bild.copy(zeile), system.color(QPalette::HighlightedText)) > 0);
        combo->hidePopup();
    }

    void kategorieFuerZeilen() {
        Editor e(6);
        // The four rows start with different categories, 2 and 4 in "By-Products", 3 and 5 in
        // "Cereal Grains/ Crop Seeds". The box shows that of the first row.
        ziehe(e.g, 2, 0, 5, 0);
        QVERIFY(kind<QComboBox>(*e.w, "KategorieCombo")->isVisible());
        QVERIFY(kind<QLineEdit>(*e.w, "EingabeText")->isHidden());
        QCOMPARE(kind<QComboBox>(*e.w, "KategorieCombo")->currentText(), QStringLiteral("By-Products"));
        QCOMPARE(e.g->textMatrix(2, 0), QStringLiteral("By-Products")); // placing writes nothing
        // The signal stands for a choice made by the user. Setting the index from code does not
        // send it, and it is the signal that writes the category into the selected rows and hides
        // the box.
        emit kind<QComboBox>(*e.w, "KategorieCombo")
            ->activated(kind<QComboBox>(*e.w, "KategorieCombo")->findText(QStringLiteral("Fat")));
        for (int r = 2; r <= 5; ++r)
            QCOMPARE(e.g->textMatrix(r, 0), QStringLiteral("Fat"));
        QCOMPARE(e.g->textMatrix(1, 0), QStringLiteral("Cereal Grains/ Crop Seeds"));
        QCOMPARE(e.g->textMatrix(6, 0), QStringLiteral("By-Products"));
        QVERIFY(kind<QComboBox>(*e.w, "KategorieCombo")->isHidden());

        // A category the list does not hold selects no item.
        e.g->setTextMatrix(1, 0, QStringLiteral("fat"));
        klicke(e.g, 1, 0);
        // The list does hold "Fat", so the match is case-sensitive. The box still opens, without a
        // selected entry, and the user can choose a valid one.
        QCOMPARE(kind<QComboBox>(*e.w, "KategorieCombo")->currentIndex(), -1);
        QVERIFY(kind<QComboBox>(*e.w, "KategorieCombo")->isVisible());
        // Opening the text box hides the combo box.
        klicke(e.g, 1, 1);
        QVERIFY(kind<QComboBox>(*e.w, "KategorieCombo")->isHidden());
        QVERIFY(kind<QLineEdit>(*e.w, "EingabeText")->isVisible());
    }

    // Enter commits and moves the open editor down one row with that row's text selected. The 7
    // therefore replaces "12.5 " completely, and afterwards the editor shows record 2's CL, "2 ".
    void enterSchreibtUndGehtWeiter() {
        Editor e(3);
        e.g->setTextMatrix(1, 5, QStringLiteral("12.5 "));
        klicke(e.g, 1, 5);
        QCOMPARE(kind<QLineEdit>(*e.w, "EingabeText")->selectedText(), QStringLiteral("12.5 "));
        QTest::keyClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::Key_7);
        QTest::keyClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::Key_Return);
        QCOMPARE(e.g->textMatrix(1, 5), QStringLiteral("7"));
        QCOMPARE(e.g->row(), 2);
        QVERIFY(kind<QLineEdit>(*e.w, "EingabeText")->isVisible());
        QCOMPARE(kind<QLineEdit>(*e.w, "EingabeText")->text(), QStringLiteral("2 "));

        // On the last row the cell takes the text and the editor goes.
        klicke(e.g, 3, 5);
        QTest::keyClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::Key_9);
        QTest::keyClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::Key_Return);
        QCOMPARE(e.g->textMatrix(3, 5), QStringLiteral("9"));
        QCOMPARE(e.g->row(), 3);
        QVERIFY(kind<QLineEdit>(*e.w, "EingabeText")->isHidden());
        // In a dialog Enter can press the default button; here the editor has to use the key up
        // itself.
        QVERIFY(e.w->isVisible()); // Enter pressed no button
    }

    // Tab commits and moves one column to the right: from the maximum in column 7 to the one in
    // column 8, shown as "50 ".
    void tabGehtNachRechts() {
        Editor e(2);
        klicke(e.g, 1, 7);
        QTest::keyClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::Key_5);
        QTest::keyClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::Key_Tab);
        QCOMPARE(e.g->textMatrix(1, 7), QStringLiteral("5"));
        QCOMPARE(e.g->col(), 8);
        QVERIFY(kind<QLineEdit>(*e.w, "EingabeText")->isVisible());
        QCOMPARE(kind<QLineEdit>(*e.w, "EingabeText")->text(), QStringLiteral("50 "));
        QVERIFY(kind<QLineEdit>(*e.w, "EingabeText")->hasFocus());

        // The last column: nothing happens.
        QTest::keyClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::Key_6);
        QTest::keyClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::Key_Tab);
        QCOMPARE(e.g->textMatrix(1, 8), QStringLiteral("50 "));
        QCOMPARE(e.g->col(), 8);
        QCOMPARE(kind<QLineEdit>(*e.w, "EingabeText")->text(), QStringLiteral("6"));
        QVERIFY(kind<QLineEdit>(*e.w, "EingabeText")->hasFocus());
    }

    void editorUeberstehtRollen_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("wie");  // what the user does while the cell is out of view
        QTest::addColumn<QString>("wert"); // cell (2, spalte) at the end
        // The expected texts follow from the keys: a 9 before scrolling and a 5 after it make
        // "95". With Tab the 9 alone is stored, because Tab itself is the key that brings the
        // editor back.
        QTest::newRow("text editor, wheel back") << 5 << QStringLiteral("back") << QStringLiteral("95");
        QTest::newRow("text editor, typing on") << 5 << QStringLiteral("digit") << QStringLiteral("95");
        QTest::newRow("text editor, Tab") << 5 << QStringLiteral("tab") << QStringLiteral("9");
        QTest::newRow("category combo, wheel back") << 0 << QStringLiteral("back") << QStringLiteral("Fat");
    }
    /// "9" typed into the text editor of row 2 (or the category combo opened there); the wheel turns the row out
    /// of view: the editor hides, still open, and the cell keeps its text. Back in view, or brought back by the
    /// next key, the editor lies over its cell with its text, and Enter or Tab stores it as ever.
    void editorUeberstehtRollen() {
        QFETCH(int, spalte);
        QFETCH(QString, wie);
        QFETCH(QString, wert);
        Editor e(60);
        e.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.w.get(), Wartezeit));
        auto *text = kind<QLineEdit>(*e.w, "EingabeText");
        auto *combo = kind<QComboBox>(*e.w, "KategorieCombo");
        // Column 0 is edited with the combo box, the other columns with the text editor. The
        // checks on visibility and position apply to whichever it is.
        QWidget *editor = spalte == 0 ? static_cast<QWidget *>(combo) : static_cast<QWidget *>(text);
        const QString vorher = e.g->textMatrix(2, spalte);
        klicke(e.g, 2, spalte);
        QVERIFY(editor->isVisible());
        if (spalte != 0) {
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(text), Wartezeit);
            QTest::keyClick(text, Qt::Key_9);
            QCOMPARE(text->text(), QStringLiteral("9"));
        }
        rolle(e.g, 2, spalte, true);
        QVERIFY(!e.g->zelleSichtbar(2, spalte));
        QVERIFY(!editor->isVisible());
        if (wie == QLatin1String("back"))
            rolle(e.g, 2, spalte, false);
        else
            QTest::keyClick(QApplication::focusWidget(), wie == QLatin1String("tab") ? Qt::Key_Tab : Qt::Key_5);
        QVERIFY(editor->isVisible());
        // Tab has moved the editor one column on, so its place must be compared with the cell to
        // the right.
        const int nachher = wie == QLatin1String("tab") ? spalte + 1 : spalte;
        QVERIFY(e.g->zelleSichtbar(2, nachher));
        const QRect zelle = e.g->zellRechteck(2, nachher);
        QCOMPARE(editor->size(), zelle.size());
        // The cell's centre is mapped from the grid into the window, since the editor's geometry
        // is given in the coordinates of its parent. Together with the equal size this shows that
        // the editor lies over the cell.
        QVERIFY(editor->geometry().contains(e.g->mapTo(e.w.get(), zelle.center())));
        if (spalte == 0) {
            QCOMPARE(e.g->textMatrix(2, 0), vorher);
            emit combo->activated(combo->findText(QStringLiteral("Fat")));
        } else if (wie == QLatin1String("tab")) {
            QCOMPARE(text->text(), e.g->textMatrix(2, 6));
        } else {
            // Scrolling away and back is no commit: the cell still has its former text while the
            // editor holds the typed one.
            QCOMPARE(e.g->textMatrix(2, spalte), vorher);
            QCOMPARE(text->text(), wie == QLatin1String("digit") ? QStringLiteral("95") : QStringLiteral("9"));
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(text), Wartezeit);
            // In the "digit" case the 5 was already typed while the cell was out of view. Both
            // cases reach the same "95" before Enter.
            if (wie == QLatin1String("back"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(e.g->textMatrix(2, spalte), wert);
        QVERIFY(e.w->isVisible());
    }

    // Ctrl+C copies the editor's whole text even though only its first three characters are
    // selected, unlike a plain QLineEdit, which would copy "com".
    void strgC() {
        Editor e(2);
        klicke(e.g, 1, 2);
        kind<QLineEdit>(*e.w, "EingabeText")->setText(QStringLiteral("commodity X"));
        kind<QLineEdit>(*e.w, "EingabeText")->setSelection(0, 3);
        QTest::keyClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("commodity X"));
        QCOMPARE(kind<QLineEdit>(*e.w, "EingabeText")->text(), QStringLiteral("commodity X"));
    }

    void eingabefilter_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<QString>("text");
        // The caret stands at the start of the cell's text.
        QTest::newRow("comma in a number column") << 6 << ","
                                                  << "88 .";
        // In number columns a letter is dropped, and a comma becomes a period at the end of the
        // text wherever the caret is: "88 " turns into "88 .". A digit or a period goes in at the
        // caret, as in "188 " and ".11 ". Text columns, the IFN code among them, take a comma as
        // it is.
        QTest::newRow("letter in a number column") << 6 << "a"
                                                   << "88 ";
        QTest::newRow("digit in a number column") << 6 << "1"
                                                  << "188 ";
        QTest::newRow("point in a number column") << 4 << "."
                                                  << ".11 ";
        QTest::newRow("comma in a text column") << 2 << ","
                                                << ",commodity 1";
        QTest::newRow("letter in a text column") << 2 << "a"
                                                 << "acommodity 1";
        QTest::newRow("comma in the IFN column") << 3 << ","
                                                 << ",4-00-1 ";
    }
    void eingabefilter() {
        QFETCH(int, spalte);
        QFETCH(QString, zeichen);
        QFETCH(QString, text);
        Editor e(2);
        klicke(e.g, 1, spalte);
        // Home moves the caret to the start and also drops the selection that the click made.
        // Without it the typed character would replace the whole text and its position could not
        // be seen.
        QTest::keyClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::Key_Home);
        QTest::keyClicks(kind<QLineEdit>(*e.w, "EingabeText"), zeichen);
        QCOMPARE(kind<QLineEdit>(*e.w, "EingabeText")->text(), text);
        // Backspace passes in every column.
        QTest::keyClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::Key_End);
        QTest::keyClick(kind<QLineEdit>(*e.w, "EingabeText"), Qt::Key_Backspace);
        QCOMPARE(kind<QLineEdit>(*e.w, "EingabeText")->text(), text.chopped(1));
    }

    // Keys on the grid itself, with no editor open, work on the end of the current cell's text:
    // characters are appended, Backspace removes the last one, and Delete empties the cell.
    void tippenAufRaster() {
        TestPlattform::Installiert p;
        Editor e(3);
        e.g->setTextMatrix(1, 6, QStringLiteral("12.5 "));
        e.g->setCurrentCell(1, 6);
        QTest::keyClick(e.g, Qt::Key_7);
        QCOMPARE(e.g->textMatrix(1, 6), QStringLiteral("12.5 7"));

        e.g->setCurrentCell(2, 6);
        QTest::keyClick(e.g, Qt::Key_Delete);
        QTest::keyClick(e.g, Qt::Key_3);
        // In a number column the grid turns the comma into a period and ignores the letter A, so
        // the keys 3 , 5 A leave "3.5".
        QTest::keyClick(e.g, Qt::Key_Comma);
        QTest::keyClick(e.g, Qt::Key_5);
        QTest::keyClick(e.g, Qt::Key_A);
        QCOMPARE(e.g->textMatrix(2, 6), QStringLiteral("3.5"));

        e.g->setCurrentCell(1, 1);
        QTest::keyClick(e.g, Qt::Key_5);
        QTest::keyClicks(e.g, QStringLiteral(" x"));
        QCOMPARE(e.g->textMatrix(1, 1), QStringLiteral("Wheat5 x"));
        QTest::keyClick(e.g, Qt::Key_Backspace);
        QCOMPARE(e.g->textMatrix(1, 1), QStringLiteral("Wheat5 "));
        QTest::keyClick(e.g, Qt::Key_Delete);
        QCOMPARE(e.g->textMatrix(1, 1), QString());

        kind<QPushButton>(*e.w, "Fertig")->click();
        QVERIFY(p->infos.isEmpty());
        // The blank inside "12.5 7" is skipped when the number is read, giving 12.57. So a digit
        // typed behind the trailing blank continues the number.
        QCOMPARE(e.m->Trockenmasse.wert(1), 12.57);
        QCOMPARE(e.m->Trockenmasse.wert(2), 3.5);
        QCOMPARE(e.m->Crop.wert(1), std::string());
    }

    void escape_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<bool>("schliesst");
        QTest::newRow("column 4 closes") << 4 << true;
        QTest::newRow("column 8 closes") << 8 << true;
        QTest::newRow("column 1 does nothing") << 1 << false;
    }
    // Whether Escape on the grid closes the window depends on the current column: it does in the
    // number columns 4 and 8, but not in the text column 1. In no case is anything stored: the 33
    // typed into the grid never reaches the table, which keeps 40.
    void escape() {
        QFETCH(int, spalte);
        QFETCH(bool, schliesst);
        Editor e(3);
        e.g->setTextMatrix(2, 7, QStringLiteral("33"));
        e.g->setCurrentCell(2, spalte);
        QTest::keyClick(e.g, Qt::Key_Escape);
        QCOMPARE(e.w->isVisible(), !schliesst);
        QCOMPARE(e.m->Maximalgehalt.wert(2, 0), 40.0); // no write-back
        QVERIFY(!e.m->DatenbankGeaendert);
    }

    void suche() {
        Editor e(4);
        // CP 99 and this record's CL of 3 make 102, which Save marks as failing. The mark is
        // needed below, to see whether a search clears it.
        e.g->setTextMatrix(3, 4, QStringLiteral("99"));
        kind<QPushButton>(*e.w, "Command2")->click(); // marks CP and CL of row 3
        QVERIFY(istGruen(e.g, 3, 4));
        kind<QLineEdit>(*e.w, "Suche2")->setText(QStringLiteral("wheat"));
        // Return in the search box starts the search, as the button does, and must not close the
        // window.
        QTest::keyClick(kind<QLineEdit>(*e.w, "Suche2"), Qt::Key_Return);
        // "wheat" is found in both "Wheat" and "wheat bran": case is ignored and part of a text is
        // enough. Only the matching cell is marked, not its row.
        QVERIFY(istGruen(e.g, 1, 1));
        QVERIFY(istGruen(e.g, 2, 1));
        QVERIFY(!istGruen(e.g, 3, 1));
        QVERIFY(!istGruen(e.g, 1, 2));
        QVERIFY(istGruen(e.g, 3, 4)); // columns 4 to 8 are not visited
        // The search leaves the current cell at the last place it visits: the last row and column
        // 3, the last of the columns searched.
        QCOMPARE(e.g->row(), 4);
        QCOMPARE(e.g->col(), 3);
        QVERIFY(e.w->isVisible());

        kind<QLineEdit>(*e.w, "Suche2")->setText(QStringLiteral("mAIZE"));
        kind<QPushButton>(*e.w, "go2")->click();
        // A new search first takes away the marks of the one before, within columns 0 to 3.
        QVERIFY(!istGruen(e.g, 1, 1));
        QVERIFY(!istGruen(e.g, 2, 1));
        QVERIFY(istGruen(e.g, 3, 1));

        e.g->setTextMatrix(2, 2, QString());
        kind<QLineEdit>(*e.w, "Suche2")->setText(QString());
        kind<QPushButton>(*e.w, "go2")->click();
        for (int r = 1; r <= 4; ++r)
            for (int c = 0; c <= 3; ++c)
                QCOMPARE(istGruen(e.g, r, c), !(r == 2 && c == 2));
        QVERIFY(!istGruen(e.g, 1, 5));
    }

    // The whole grid goes to the clipboard as lines of nine fields with eight tabs between them,
    // the header line first. Each line, the last one included, ends in CR LF, so splitting gives
    // one empty piece at the end.
    void kopieren() {
        Editor e(2);
        // Puts a known text there first, so that what another test left on the clipboard cannot
        // pass for the result.
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        kind<QPushButton>(*e.w, "Command1")->click();
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        const QStringList zeilen = text.split(QStringLiteral("\r\n"));
        QCOMPARE(zeilen.size(), 4); // three lines and what follows the last line end
        QVERIFY(zeilen.last().isEmpty());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(zeilen.at(i).count(QLatin1Char('\t')), 8);
        QCOMPARE(zeilen.at(0).split(QLatin1Char('\t')).at(0), QStringLiteral("Category"));
        QCOMPARE(zeilen.at(2).split(QLatin1Char('\t')).at(4), QStringLiteral("12 "));
        // After copying, the current cell is the grid's last one.
        QCOMPARE(e.g->row(), 2);
        QCOMPARE(e.g->col(), 8);
    }

    // Prints into a PDF file and has pdftotext write its text to standard output, so title, date
    // and a record can be looked for as text. Layout is not checked.
    void drucken() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QTemporaryDir dir;
        TestPlattform::Installiert p;
        p->druckdatei = dir.filePath(QStringLiteral("katalog.pdf"));
        Editor e(3);
        kind<QPushButton>(*e.w, "PrintButton")->click();
        QCOMPARE(p->druckdialoge, 1);
        QProcess proc;
        proc.start(pdftotext, {p->druckdatei, QStringLiteral("-")});
        QVERIFY(proc.waitForFinished());
        const QString text = QString::fromUtf8(proc.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Tarvelin List of Feed Components")), qPrintable(text));
        QVERIFY(text.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
        QVERIFY(text.contains(QStringLiteral("wheat bran")));

        // A cancelled dialog prints nothing.
        QFile::remove(p->druckdatei);
        p->druckantworten = {false};
        kind<QPushButton>(*e.w, "PrintButton")->click();
        QVERIFY(!QFile::exists(p->druckdatei));
    }

    void druckerStartetNicht_data() {
        QTest::addColumn<bool>("details");
        QTest::addColumn<QString>("was");
        QTest::newRow("catalogue") << false << "The list of feed components";
        QTest::newRow("component details") << true << "The list of components";
    }
    void druckerStartetNicht() {
        // A printer whose output file lies in a folder that does not exist cannot begin its document.
        QFETCH(bool, details);
        QFETCH(QString, was);
        QTemporaryDir dir;
        TestPlattform::Installiert p;
        p->druckdatei = dir.filePath(QStringLiteral("missing/print.pdf"));
        // The tables are declared before the window that uses them and are therefore destroyed
        // after it.
        std::unique_ptr<Module1> m = datenbank(3);
        std::unique_ptr<QWidget> w;
        if (details)
            w = std::make_unique<Futterkomponenten>(*m, 0,
                                                    QStringList{QStringLiteral("STMR"), QStringLiteral("STMR-P")}, '.');
        else
            w = std::make_unique<Komponentenliste>(*m, '.');
        w->show();
        kind<QPushButton>(*w, "PrintButton")->click();
        QCOMPARE(p->druckdialoge, 1);
        // The same wording is expected from both windows, with only the beginning different. The
        // message belongs to the window that printed, names the file, and leaves that window open.
        QCOMPARE(p->infos,
                 QStringList{was + " could not be printed: the file " + p->druckdatei + " could not be written."});
        QCOMPARE(p->infoEltern, QList<QWidget *>{w.get()});
        QVERIFY(!QFile::exists(p->druckdatei));
        QVERIFY(w->isVisible());
    }

    // --- The details view -------------------------------------------------------------------------------------

    void details_data() {
        QTest::addColumn<int>("eintraege");
        QTest::newRow("three components") << 3;
        QTest::newRow("no component") << 0;
    }
    // Fills the component lists by hand and checks the details grid against them. Ten columns:
    // those of the catalogue's nine, plus the kind of the residue and its value for the selected
    // substance; with no component there is only the header row.
    void details() {
        QFETCH(int, eintraege);
        Module1 m;
        m.Schadstoffnamen = {"Aldrin", "Endosulfan", "Lindane"};
        const char *crops[] = {"Wheat", "Soya", "wheat"};
        for (int k = 1; k <= eintraege; ++k) {
            const auto e = static_cast<std::size_t>(k);
            // The last text selects the kind shown in column 8: "0" gives the first of the names
            // passed to the window, "STMR", and "1" the second, "STMR-P".
            m.Fischfutter1.anhaengen(std::string(crops[k - 1]) + " (grain)", "grain", k == 2 ? "Fat" : "By-Products",
                                     k == 2 ? "1" : "0");
            m.WerteListe(1, e) = 2.5 * k;
            m.WerteListe(2, e) = 30 + k;
            // The substance index 1 counts from 0 and the substances begin at row 3, so Endosulfan
            // is in row 4. The 99 in row 3 would show up if the window took the wrong row.
            m.WerteListe(4, e) = 0.05 * k; // the selected substance, Endosulfan
            m.WerteListe(3, e) = 99;       // another substance's row
            m.MaximalgehaltListe(e, 0) = 20;
            m.MaximalgehaltListe(e, 1) = 25.5;
            m.TrockenmasseListe(e) = 89;
            m.IFNListe(e) = "5-0" + std::to_string(k);
        }
        Futterkomponenten w(m, 1, {QStringLiteral("STMR"), QStringLiteral("STMR-P")}, '.');
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, Wartezeit));
        Raster *g = kind<Raster>(w, "Kompomenteneigenschaften");
        QCOMPARE(w.windowTitle(), QStringLiteral("Components"));
        QCOMPARE(kind<QLineEdit>(w, "Text1")->text(), QStringLiteral("Endosulfan"));
        QVERIFY(!kind<QComboBox>(w, "SchadstoffCombo")->isEnabled());
        QCOMPARE(kind<QComboBox>(w, "SchadstoffCombo")->count(), 3);
        QCOMPARE(g->rows(), eintraege + 1);
        QCOMPARE(g->cols(), 10);
        QCOMPARE(g->textMatrix(0, 9), QStringLiteral("Residue value (mg/kg)"));
        if (eintraege == 3) {
            // Entry 2 traced: CP 30 + 2 = 32, CL 2.5 * 2 = 5, residue 0.05 * 2 = 0.1. Numbers and
            // the kind end in a blank; the IFN code does not, unlike in the catalogue editor.
            const QStringList zeile2 = {"Fat", "Soya (grain)", "5-02",  "32 ",     "5 ",
                                        "89 ", "20 ",          "25.5 ", "STMR-P ", "0.1 "};
            for (int c = 0; c < 10; ++c)
                QCOMPARE(g->textMatrix(2, c), zeile2.at(c));
            QCOMPARE(g->textMatrix(1, 8), QStringLiteral("STMR "));
            QVERIFY(g->cellAlignment(2, 2) & Qt::AlignHCenter);
            QVERIFY(!(g->cellAlignment(2, 1) & Qt::AlignHCenter));
        }

        kind<QLineEdit>(w, "Suche3")->setText(QStringLiteral("WHEAT"));
        kind<QPushButton>(w, "Go3")->click();
        for (int k = 1; k <= eintraege; ++k)
            QCOMPARE(istGruen(g, k, 1), k != 2);
        kind<QLineEdit>(w, "Suche3")->setText(QStringLiteral("5-02")); // only in the IFN column
        QTest::keyClick(kind<QLineEdit>(w, "Suche3"), Qt::Key_Return);
        // This window does not search the IFN column, so the text marks nothing, and the marks of
        // the search before must be gone as well.
        for (int k = 1; k <= eintraege; ++k)
            for (int c = 0; c < 10; ++c)
                QVERIFY(!istGruen(g, k, c));
        QVERIFY(w.isVisible());

        kind<QPushButton>(w, "Command2")->click();
        const QStringList zeilen = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        // One header line, one line per entry, and the empty piece behind the last line end. Even
        // without an entry the header is copied.
        QCOMPARE(zeilen.size(), eintraege + 2);
        QCOMPARE(zeilen.at(0).count(QLatin1Char('\t')), 9);
        if (eintraege == 3)
            QCOMPARE(zeilen.at(2).split(QLatin1Char('\t')).at(8), QStringLiteral("STMR-P "));

        kind<QPushButton>(w, "Fertig")->click();
        QVERIFY(!w.isVisible());
    }

    // Prints from a window that is never shown and has no component: the heading with the
    // substance's name must appear all the same. Index 0 selects "Aldrin".
    void detailsDrucken() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QTemporaryDir dir;
        TestPlattform::Installiert p;
        p->druckdatei = dir.filePath(QStringLiteral("details.pdf"));
        Module1 m;
        m.Schadstoffnamen = {"Aldrin", "Endosulfan"};
        Futterkomponenten w(m, 0, {QStringLiteral("STMR"), QStringLiteral("STMR-P")}, '.');
        kind<QPushButton>(w, "PrintButton")->click();
        QProcess proc;
        proc.start(pdftotext, {p->druckdatei, QStringLiteral("-")});
        QVERIFY(proc.waitForFinished());
        const QString text = QString::fromUtf8(proc.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Tarvelin - Substance: Aldrin")), qPrintable(text));
    }

    void zelleneditorBehaeltFokusBeimRollen_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("wie");
        // Every way of scrolling is combined with both kinds of editor, and the row's name tells
        // which pair failed.
        for (const int spalte : {2, 0})
            for (const QString &wie : xrollen::wege())
                QTest::newRow(qPrintable(
                    (spalte == 2 ? QStringLiteral("text editor, ") : QStringLiteral("category combo, ")) + wie))
                    << spalte << wie;
    }
    /// The text editor opened by a click on row 2's commodity with "x" typed, or the category combo opened on
    /// row 2 and clicked into (Esc closes its list and leaves it the keys). Whichever way the user scrolls, the
    /// next key goes on in the editor: "y" makes "xy", Down chooses the next category; the covered cell changes
    /// only when the editor commits.
    void zelleneditorBehaeltFokusBeimRollen() {
        if (!x11::verfuegbar())
            QSKIP("real clicks on the scroll bar and real keys need the X server (xcb)");
        QFETCH(int, spalte);
        QFETCH(QString, wie);
        Editor e(60);
        QVERIFY(QTest::qWaitForWindowActive(e.w.get(), Wartezeit));
        auto *text = kind<QLineEdit>(*e.w, "EingabeText");
        auto *combo = kind<QComboBox>(*e.w, "KategorieCombo");
        QWidget *editor = spalte == 2 ? static_cast<QWidget *>(text) : static_cast<QWidget *>(combo);
        // Kept from before the editor opens: it is the text the covered cell must still have after
        // scrolling, and for the combo box the starting point for "the next category".
        const QString vorher = e.g->textMatrix(2, spalte);
        QVERIFY(x11::klicke(e.g->viewport(), mitte(e.g, 2, spalte)));
        QVERIFY(editor->isVisible());
        if (spalte == 2) {
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), editor, Wartezeit);
            QVERIFY(x11::taste(x11::Symbol::Buchstabe('x')));
            QCOMPARE(text->text(), QStringLiteral("x"));
        } else {
            QVERIFY(xrollen::inDieAuswahl(combo));
        }
        QVERIFY(xrollen::rolle(e.g, 2, spalte, wie));
        // No click or focus call comes between scrolling and this key, so it arrives where
        // scrolling has left the focus.
        QVERIFY(x11::taste(spalte == 2 ? x11::Symbol::Buchstabe('y') : xrollen::PfeilRunter));
        QVERIFY(e.w->isVisible());
        if (spalte == 2) {
            QVERIFY(text->isVisible());
            QCOMPARE(text->text(), QStringLiteral("xy"));
            // The letters are in the editor only; had the grid got the "y", it would have been
            // appended to the cell's own text.
            QCOMPARE(e.g->textMatrix(2, 2), vorher);
            QCOMPARE(QApplication::focusWidget(), editor);
            QVERIFY(x11::taste(x11::Symbol::Return));
            QCOMPARE(e.g->textMatrix(2, 2), QStringLiteral("xy"));
            QCOMPARE(e.g->row(), 3);
        } else {
            // Down in the closed box counts as a choice: the entry after the former one is written
            // into the cell at once, and the box disappears.
            QCOMPARE(e.g->textMatrix(2, 0), combo->itemText(combo->findText(vorher) + 1));
            QVERIFY(!combo->isVisible());
        }
        // Row 3 is where a commit to the wrong row would show. After Enter the text editor stands
        // on it, but has stored nothing there.
        QCOMPARE(e.g->textMatrix(3, 2), QStringLiteral("commodity 3"));
        QCOMPARE(e.g->textMatrix(3, 0), QStringLiteral("Cereal Grains/ Crop Seeds"));
    }

    void texteditorBehaeltAuswahlBeimRollen_data() {
        QTest::addColumn<QString>("wie");
        for (const QString &wie : xrollen::wege())
            QTest::newRow(qPrintable(wie)) << wie;
    }
    /// Enter moves the text editor on to row 3 with that row's commodity selected; after scrolling, by whichever
    /// way, the next letter replaces the text instead of being appended to it.
    void texteditorBehaeltAuswahlBeimRollen() {
        if (!x11::verfuegbar())
            QSKIP("real clicks on the scroll bar and real keys need the X server (xcb)");
        QFETCH(QString, wie);
        Editor e(60);
        QVERIFY(QTest::qWaitForWindowActive(e.w.get(), Wartezeit));
        auto *text = kind<QLineEdit>(*e.w, "EingabeText");
        QVERIFY(x11::klicke(e.g->viewport(), mitte(e.g, 2, 2)));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(text), Wartezeit);
        QVERIFY(x11::taste(x11::Symbol::Buchstabe('x')));
        QVERIFY(x11::taste(x11::Symbol::Return));
        QCOMPARE(e.g->textMatrix(2, 2), QStringLiteral("x"));
        // Enter has moved the editor on, and the whole text of the next row is selected. This
        // selection is what scrolling must not lose.
        QCOMPARE(text->selectedText(), QStringLiteral("commodity 3"));
        QVERIFY(xrollen::rolle(e.g, 3, 2, wie));
        QVERIFY(x11::taste(x11::Symbol::Buchstabe('z')));
        QVERIFY(text->isVisible());
        // With the selection lost, the letter would have made "commodity 3z".
        QCOMPARE(text->text(), QStringLiteral("z"));
        QVERIFY(x11::taste(x11::Symbol::Return));
        QCOMPARE(e.g->textMatrix(3, 2), QStringLiteral("z"));
    }
};

// The generated main creates the application and runs the private slots as tests; a slot whose
// name ends in _data supplies the rows for the test of the same name. As the class is defined in
// this source file, its moc output has to be included below.
QTEST_MAIN(TstKatalogfenster)
#include "tst_katalogfenster.moc"
