/*
 * Drives the substance editor of the main window as a user would and compares what the grid shows
 * with what the tables behind it hold. A test builds a window on a temporary database, selects a
 * substance, opens the editor, changes cells and ends with Done, Cancel, a menu action or a key.
 * Edits stay in the grid and the kind buffer until the editor is ended, so checks before that step
 * look for untouched tables and checks after it for the stored result. Some tests send synthetic
 * Qt events. Others need real X11 input, skip themselves without it and wait for the focus before
 * they type.
 */
#include "bildschirm.h"
#include "core/database/module1.h"
#include "gui/common/twips.h"
#include "gui/mainwindow/hauptform.h"
#include "kind.h"
#include "rollen.h"
#include "testdaten.h"
#include "testplattform.h"
#include "warten.h"
#include "xereignisse.h"
#include "xrollen.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using namespace tarvelin;

namespace {

// The same green serves two checks: the search paints its hits with it, and the in-cell value
// editor has it as its background. Code that counts green pixels or cells therefore expects no
// value editor to be open at that moment.
const QColor Gruen(0, 255, 0);

/// A main window started on a copy of one of the small databases of tests/data/substances (6 records:
/// Wheat, MAIZE, Wheat bran, Soybean, Rapeseed, Fish; substances Alpha, Beta, Gamma, Delta as the file holds
/// them), in a temporary folder that is the current directory while the window lives.
struct Fenster {
    // The order of these members matters. The window is built on m and works in the folder of
    // daten, so both must exist before f and outlive it; members are destroyed in the reverse
    // order of their declaration.
    Testdaten daten;
    Module1 m;
    std::unique_ptr<Hauptform> f;
    bool geladen = false;

    // With contents given, the name in datenbank is not used and callers pass an empty string;
    // without contents the named file is copied. Either way the window loads the same file name,
    // feedstuff.tab. A failure to load is not reported here but kept in geladen, so a test has to
    // check that before it touches the widgets.
    explicit Fenster(const QString &datenbank, bool einfach = false, const QByteArray &inhalt = {}) {
        const QString quelle = QStringLiteral(TARVELIN_TEST_DATA "/substances/");
        // A copy that fails leaves its file out; the window's loading shows the rest.
        if (inhalt.isEmpty()) {
            daten.kopiere(quelle + datenbank, QStringLiteral("feedstuff.tab"));
        } else {
            // The file object lives only in this block. Its destructor closes it and writes out
            // what is still buffered, and that must have happened before the copy to
            // feedstuff1.tab below reads the file.
            QFile d(daten.input(QStringLiteral("feedstuff.tab")));
            if (d.open(QIODevice::WriteOnly))
                d.write(inhalt);
        }
        // Taken from the feedstuff.tab just put in place and not from the source folder, so that
        // the two files start out equal for generated contents as well.
        daten.kopiere(daten.input(QStringLiteral("feedstuff.tab")), QStringLiteral("feedstuff1.tab"));
        daten.kopiere(quelle + QStringLiteral("Species.tab"), QStringLiteral("Species.tab"));
        daten.kopiere(quelle + QStringLiteral("Fishmeal.tab"), QStringLiteral("Fishmeal.tab"));
        daten.kopiere(QStringLiteral(TARVELIN_INPUT_DIR "/harrow.cur"), QStringLiteral("harrow.cur"));
        // Chosen before the window is constructed and loaded, so that both steps already find the
        // mode set. Changing it afterwards would not test a start in the simple layout.
        m.EinfacherModus = einfach;
        f = std::make_unique<Hauptform>(m);
        geladen = f->Form_Load();
        // Keyboard focus belongs to widgets of the active window, hence the activation right after
        // showing. Tests whose checks depend on the focus additionally wait with
        // qWaitForWindowActive, because a window system may grant the activation later.
        f->show();
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
    }
    // Ends the window explicitly while Module1 and the temporary folder are still there.
    ~Fenster() { f.reset(); }

    Raster *raster() const { return kind<Raster>(*f, "schadstoffwerte"); }
    // Rows count records from 1, with row 0 above them as the heading. Columns 0 to 3 are the
    // fixed ones that the search marks, 4 shows the kind and 5 the residue value. This is the text
    // in the grid, which during editing may differ from what wert and art return.
    QString zelle(int r, int c) const { return kind<Raster>(*f, "schadstoffwerte")->textMatrix(r, c); }
    // Both arguments count from 1, but in the table the first index of a substance lies two
    // higher: wert(1, 2), record 2 of the first substance, reads Werte at (3, 2). The kinds in art
    // have no such shift, so the two accessors must not be given each other's index.
    double wert(int j, int i) const {
        return m.Werte.wert(static_cast<std::size_t>(j + 2), static_cast<std::size_t>(i));
    }
    // Substance and record count from 1 and are used as they are. The value 0 corresponds to
    // "STMR" in the grid and 1 to "STMR-P".
    int art(int j, int i) const {
        return m.ArtSchadstoffwert.wert(static_cast<std::size_t>(j), static_cast<std::size_t>(i));
    }
    QStringList namen() const {
        QStringList l;
        for (int k = 0; k < kind<QListWidget>(*f, "Schadstoffliste")->count(); ++k)
            l << kind<QListWidget>(*f, "Schadstoffliste")->item(k)->text();
        return l;
    }
    /// The list and Module1 hold the same names.
    bool namenImGleichschritt() const {
        QStringList modul;
        for (const auto &n : m.Schadstoffnamen)
            modul << QString::fromStdString(n);
        return modul == namen();
    }

    // Gives the centre in viewport coordinates, which is what mouse events sent to the viewport
    // need. It first scrolls the cell into view, since a cell outside it has no place that could
    // be clicked. Asking for the position can therefore move the grid, so a test that checks the
    // scroll position must read that after this call.
    QPoint zellmitte(int r, int c) const {
        const QModelIndex i = raster()->model()->index(r, c);
        raster()->scrollTo(i);
        return raster()->visualRect(i).center();
    }
    // An ordinary click makes the cell current and opens the editor of its column: the value
    // editor in column 5, the kind combo in column 4. With Shift the click extends the selection
    // from the current row to r instead.
    void klicke(int r, int c, Qt::KeyboardModifiers mod = {}) {
        QTest::mouseClick(raster()->viewport(), Qt::LeftButton, mod, zellmitte(r, c));
    }
    /// Presses on cell (von, c), drags to (bis, c) and releases there.
    void ziehe(int von, int bis, int c) {
        QWidget *v = raster()->viewport();
        QTest::mousePress(v, Qt::LeftButton, {}, zellmitte(von, c));
        const QPointF ziel = zellmitte(bis, c);
        // The move is built by hand so that it carries the left button as held, as in a real drag.
        // It is sent synchronously, so the grid has handled it before the release follows and
        // before this local event goes out of scope.
        QMouseEvent bewegung(QEvent::MouseMove, ziel, v->mapToGlobal(ziel), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(v, &bewegung);
        QTest::mouseRelease(v, Qt::LeftButton, {}, ziel.toPoint());
    }
    /// The user picks entry `k` of the kind combo.
    void waehleArt(int k) {
        // Setting the index from code does not make a combo box emit activated, which Qt reserves
        // for a choice by the user. The signal is therefore emitted by hand, and it also goes out
        // when entry k was already the current one, as when a user picks the same entry again.
        kind<QComboBox>(*f, "ArtSchadstoffwertCombo")->setCurrentIndex(k);
        emit kind<QComboBox>(*f, "ArtSchadstoffwertCombo")->activated(k);
    }
    // The list counts from 0, while wert and art count substances from 1. After waehleSubstanz(1)
    // the tests therefore look at substance 2, which is Beta in drei.tab.
    void waehleSubstanz(int x) { kind<QListWidget>(*f, "Schadstoffliste")->setCurrentRow(x); }
    // Edit works on the selected entry, so the selection has to come first. A click on a disabled
    // button does nothing, so a test that must know the editor is open checks for the text "Done"
    // or for bearbeitetSubstanz.
    void bearbeite(int x) {
        waehleSubstanz(x);
        kind<QPushButton>(*f, "Edit")->click();
    }
};

/// A feed database of `saetze` records and `substanzen` substances; substance j has the residue j in every
/// record.
QByteArray datenbankMit(int substanzen, int saetze = 2) {
    // Nine fixed columns come first, then two columns for each substance: its kind and its value.
    // The heading of the value column is the name of the substance. The record loop below must
    // write the same number of fields in the same order.
    QByteArray t = "Category\tCrop\tCommodity\tIFN Code\tCP (%)\tCL (%)\tDM(%)\tmax carp(%)\tmax trout (%)";
    for (int j = 1; j <= substanzen; ++j)
        t += "\tResidueInputValue\ts" + QByteArray::number(j);
    t += "\r\n";
    for (int i = 1; i <= saetze; ++i) {
        // Records differ in their code, 4-01, 4-02 and so on, while the other fixed fields are
        // equal. With two substances a record ends in the fields 0, 1, 0, 2: kind 0 and value 1
        // for s1, then kind 0 and value 2 for s2. None of the texts contains "wheat".
        t += "Fat\tcrop\tcomm\t4-0" + QByteArray::number(i) + "\t10\t5\t90\t30\t30";
        for (int j = 1; j <= substanzen; ++j)
            t += "\t0\t" + QByteArray::number(j);
        t += "\r\n";
    }
    return t;
}

/// The substance editor opened on substance 1 of a database of 40 records (residue "1" in each), in the active
/// window, for the tests with real input.
struct OffenerEditor : TestPlattform::Installiert, Fenster {
    // The bases are constructed before the members, so the test platform is installed before the
    // window exists and the window is loaded before this line runs. If loading failed, the wait is
    // skipped and bereit stays false. The editor itself is opened last, in the constructor body,
    // when the window has had its chance to become active.
    bool bereit = geladen && QTest::qWaitForWindowActive(f.get(), Wartezeit);
    Raster *g = raster();
    QLineEdit *e = kind<QLineEdit>(*f, "EingabeSchadstoff");
    OffenerEditor() : Fenster(QString(), false, datenbankMit(2, 40)) { bearbeite(0); }
};

} // namespace

/// The substance editor in the main window: entering and leaving it, Done and Cancel, copy and delete, the
/// search, and the in-cell editing of the residue grid.
class TstSubstanzeditor : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order of their declaration. The tests build their own
    // window and folder, so they do not depend on that order; the clipboard is shared, and a test
    // that pastes fills it itself first.
    void neueSubstanzSofortFertig();
    void bearbeitenAbbrechenHinzufuegen();
    // A slot whose name ends in _data is not a test of its own. Qt Test calls it before the slot
    // of the same name without the ending and then runs that test once for each row it has added,
    // with a fresh window each time.
    void artEinesSatzes_data();
    void artEinesSatzes();
    void kopieren_data();
    void kopieren();
    void loeschen_data();
    void loeschen();
    void entfTasteBeiEinerSubstanz();
    void volleTabellen();
    void suche();
    void suchmarkenSofortAufDemSchirm_data();
    void suchmarkenSofortAufDemSchirm();
    // Qt Test pairs a data slot with its test by name, so it does no harm that other slots stand
    // between this one and sucheSchliesstZelleneditoren.
    void sucheSchliesstZelleneditoren_data();
    void editorUeberstehtRollen_data();
    void editorUeberstehtRollen();
    void sucheSchliesstZelleneditoren();
    void einfacherModus();
    void einfacherModusDetailsknopfFrei();
    void beendenImEditor();
    void speichernImEditor();
    void wiederherstellenImEditor();
    void listeNimmtImEditorNichts();
    void namensfeldKlick();
    void namensfeldHoechstens1000Zeichen();
    void wertAusserhalbDesBereichs();
    void artenFuerAusgewaehlteZeilen_data();
    void artenFuerAusgewaehlteZeilen();
    void werteditorKlicks_data();
    void werteditorKlicks();
    void werteditorEnter_data();
    void werteditorEnter();
    void werteditorZeichen();
    void einfuegen_data();
    void einfuegen();
    void tippenAufDemRaster();
    void strgCAufDemRaster();
    void escBrichtAb();
    void dezimalkomma();
    void dezimalkommaImFenster();
    void zelleneditorBehaeltFokusBeimRollen_data();
    void zelleneditorBehaeltFokusBeimRollen();
    void werteditorBehaeltAuswahlBeimRollen_data();
    void werteditorBehaeltAuswahlBeimRollen();
    void fokusAufDerAbgelehntenZeile();
    void abgelehnterWertSchliesstVerborgenenEditor();
    void abgelehnterWertKommtInSicht_data();
    void abgelehnterWertKommtInSicht();
    void tasteAufDemRasterZeigtDieZelle_data();
    void tasteAufDemRasterZeigtDieZelle();
    void radUeberDerArtRolltDasRaster();
    void enterZeigtDieNaechsteZeile();
};

void TstSubstanzeditor::neueSubstanzSofortFertig() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.waehleSubstanz(1);
    // Another substance is selected while Add is clicked. The new one must nevertheless start with
    // the default name, kind "STMR" and value 0 in all six records and not with those of Beta.
    kind<QPushButton>(*w.f, "Add")->click();
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Done"));
    QVERIFY(w.raster()->isVisible() && kind<QPushButton>(*w.f, "Abbrechen")->isVisible() &&
            kind<QLineEdit>(*w.f, "Suche")->isVisible());
    QVERIFY(!kind<QPushButton>(*w.f, "Add")->isVisible() && !kind<QListWidget>(*w.f, "Fischfutter1")->isVisible() &&
            !kind<QPushButton>(*w.f, "Optimierung")->isVisible());
    QCOMPARE(kind<QLineEdit>(*w.f, "Schadstoffname")->text(), QStringLiteral("New substance"));
    QCOMPARE(kind<QLineEdit>(*w.f, "Suche")->text(), QStringLiteral("Search..."));
    QCOMPARE(w.raster()->row(), 1);
    QCOMPARE(w.raster()->col(), 5);
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(w.zelle(i, 4), QStringLiteral("STMR"));
        QCOMPARE(w.zelle(i, 5), QStringLiteral("0"));
    }
    // Opening the editor is not a change yet. Only Done adds the substance to the tables and sets
    // the flag, which is checked again further down.
    QVERIFY(!w.m.DatenbankGeaendert);

    kind<QPushButton>(*w.f, "Ende")->click();
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Exit"));
    QCOMPARE(w.namen(), (QStringList{"Alpha", "Beta", "Gamma", "New substance"}));
    QVERIFY(w.namenImGleichschritt());
    QCOMPARE(kind<QListWidget>(*w.f, "Schadstoffliste")->currentRow(), 3);
    // The three substances of the file are followed by the new one, which therefore has number 4
    // in the tables although its list row is 3.
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(w.wert(4, i), 0.0);
        QCOMPARE(w.art(4, i), 0);
    }
    // The list of available feeds holds the records in which the selected substance has a residue.
    // The new substance is selected now and has 0 everywhere, so the list is empty.
    QCOMPARE(kind<QListWidget>(*w.f, "Fischfutter1")->count(), 0);
    QVERIFY(w.m.DatenbankGeaendert);
    QVERIFY(kind<QPushButton>(*w.f, "Loeschen")->isEnabled());
    QVERIFY(!w.raster()->isVisible() && !kind<QLineEdit>(*w.f, "Schadstoffname")->isVisible() &&
            !kind<QPushButton>(*w.f, "Abbrechen")->isVisible());
    QVERIFY(kind<QPushButton>(*w.f, "Add")->isVisible() && kind<QListWidget>(*w.f, "Fischfutter1")->isVisible() &&
            kind<QPushButton>(*w.f, "Optimierung")->isVisible());
    QVERIFY(kind<QLineEdit>(*w.f, "Schadstoffname")->text().isEmpty());
    QVERIFY(p->infos.isEmpty());
}

void TstSubstanzeditor::bearbeitenAbbrechenHinzufuegen() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.bearbeite(1);
    QVERIFY(w.f->bearbeitetSubstanz());
    QCOMPARE(kind<QLineEdit>(*w.f, "Schadstoffname")->text(), QStringLiteral("Beta"));
    QCOMPARE(w.zelle(1, 5), QStringLiteral("0.35"));
    QCOMPARE(w.zelle(1, 4), QStringLiteral("STMR-P"));
    QCOMPARE(w.zelle(4, 4), QStringLiteral("STMR-P"));
    QCOMPARE(w.zelle(2, 5), QStringLiteral("0"));
    // The name is changed so that Cancel has something to throw away. The list of names checked at
    // the end must still hold "Beta".
    kind<QLineEdit>(*w.f, "Schadstoffname")->setText(QStringLiteral("changed"));
    kind<QPushButton>(*w.f, "Abbrechen")->click();
    QVERIFY(!w.f->bearbeitetSubstanz());
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Exit"));
    QVERIFY(!w.m.DatenbankGeaendert);

    // Beta is still the selected entry, and its values were in the grid a moment ago. The defaults
    // below show that nothing of the cancelled editing is left in the grid or in the kind buffer
    // when a new substance is begun.
    kind<QPushButton>(*w.f, "Add")->click();
    QCOMPARE(kind<QLineEdit>(*w.f, "Schadstoffname")->text(), QStringLiteral("New substance"));
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(w.zelle(i, 4), QStringLiteral("STMR"));
        QCOMPARE(w.zelle(i, 5), QStringLiteral("0"));
    }
    kind<QPushButton>(*w.f, "Ende")->click();
    QCOMPARE(w.namen(), (QStringList{"Alpha", "Beta", "Gamma", "New substance"}));
    // Beta's first value and kind are looked up once more after the Done of the other substance,
    // which must have written to number 4 and not to the one edited before.
    QCOMPARE(w.wert(2, 1), 0.35);
    QCOMPARE(w.art(2, 1), 1);
    QVERIFY(w.namenImGleichschritt());
}

void TstSubstanzeditor::artEinesSatzes_data() {
    QTest::addColumn<bool>("bearbeiten");
    QTest::newRow("editing substance 2") << true;
    QTest::newRow("adding a substance") << false;
}

void TstSubstanzeditor::artEinesSatzes() {
    QFETCH(bool, bearbeiten);
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    // A flat copy of all 18 kinds, by substance and then by record. Kind (j, i) stands at (j - 1)
    // * 6 + i - 1, so that of substance 2 and record 5 is at index 10. The same formula is used in
    // both comparisons below.
    QList<int> vorher;
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 6; ++i)
            vorher << w.art(j, i);
    if (bearbeiten) {
        w.bearbeite(1);
    } else {
        w.waehleSubstanz(1);
        kind<QPushButton>(*w.f, "Add")->click();
    }
    // A click on a kind cell opens the combo and not the value editor, with the kind of that
    // record preselected.
    w.klicke(5, 4);
    QVERIFY(kind<QComboBox>(*w.f, "ArtSchadstoffwertCombo")->isVisible());
    QVERIFY(!kind<QLineEdit>(*w.f, "EingabeSchadstoff")->isVisible());
    QCOMPARE(kind<QComboBox>(*w.f, "ArtSchadstoffwertCombo")->currentIndex(), 0);
    w.waehleArt(1);
    QVERIFY(!kind<QComboBox>(*w.f, "ArtSchadstoffwertCombo")->isVisible());
    QCOMPARE(w.zelle(5, 4), QStringLiteral("STMR-P"));
    // The grid already shows the new kind, but the tables must not have it before Done; otherwise
    // Cancel could not take it back.
    QVERIFY(!w.m.DatenbankGeaendert);
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(w.art(j, i), vorher[(j - 1) * 6 + i - 1]);
    kind<QPushButton>(*w.f, "Ende")->click();
    QVERIFY(w.m.DatenbankGeaendert);
    // Editing writes back to substance 2, list row 1, and adding creates number 4 behind the three
    // existing ones. Apart from record 5 of the target, the kinds of the first three substances
    // must equal the copy made above.
    const int ziel = bearbeiten ? 2 : 4;
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 6; ++i)
            if (j != ziel || i != 5)
                QCOMPARE(w.art(j, i), vorher[(j - 1) * 6 + i - 1]);
    QCOMPARE(w.art(ziel, 5), 1);
    if (!bearbeiten)
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(w.art(4, i), 0);
}

void TstSubstanzeditor::kopieren_data() {
    QTest::addColumn<bool>("taste");
    QTest::newRow("button") << false;
    QTest::newRow("Ctrl+C on the list") << true;
}

void TstSubstanzeditor::kopieren() {
    QFETCH(bool, taste);
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.waehleSubstanz(0);
    if (taste)
        QTest::keyClick(kind<QListWidget>(*w.f, "Schadstoffliste"), Qt::Key_C, Qt::ControlModifier);
    else
        kind<QPushButton>(*w.f, "Kopieren")->click();
    QCOMPARE(w.namen(), (QStringList{"Alpha", "Beta", "Gamma", "Alpha"}));
    QVERIFY(w.namenImGleichschritt());
    // The copy goes to the end of the list and becomes the selected entry, so the list of
    // available feeds is filled again for it.
    QCOMPARE(kind<QListWidget>(*w.f, "Schadstoffliste")->currentRow(), 3);
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(w.wert(4, i), w.wert(1, i));
        QCOMPARE(w.art(4, i), w.art(1, i));
    }
    // A value known to differ from 0, so that the loop above cannot succeed merely because source
    // and copy are both empty.
    QCOMPARE(w.wert(4, 3), 2.5);
    // The available list is that of the copy: Alpha carries residues in Wheat, MAIZE, Wheat bran, Rapeseed.
    QCOMPARE(kind<QListWidget>(*w.f, "Fischfutter1")->count(), 4);
    QVERIFY(!w.m.DatenbankGeaendert);
    QVERIFY(kind<QPushButton>(*w.f, "Loeschen")->isEnabled());
}

void TstSubstanzeditor::loeschen_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("taste");
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<bool>("delAn");
    // The column x is the list row deleted and auswahl the row selected afterwards. The selection
    // stays on the same row, where the next substance has moved up: deleting row 1 leaves Gamma on
    // row 1. Behind the last entry there is none to move up, so deleting row 3 selects row 2.
    QTest::newRow("2 of 4") << "vier.tab" << 1 << false << QStringList{"Alpha", "Gamma", "Delta"} << 1 << true;
    QTest::newRow("the last of 4") << "vier.tab" << 3 << false << QStringList{"Alpha", "Beta", "Gamma"} << 2 << true;
    QTest::newRow("2 of 4 by the Delete key")
        << "vier.tab" << 1 << true << QStringList{"Alpha", "Gamma", "Delta"} << 1 << true;
    // "zwei" is no file but a mark for the test, which makes a database of two substances out of
    // drei.tab. Once a single substance is left, the delete button has to be disabled.
    QTest::newRow("one of the last two") << "zwei" << 0 << false << QStringList{"Beta"} << 0 << false;
}

void TstSubstanzeditor::loeschen() {
    QFETCH(QString, datei);
    QFETCH(int, x);
    QFETCH(bool, taste);
    QFETCH(QStringList, namen);
    QFETCH(int, auswahl);
    QFETCH(bool, delAn);
    TestPlattform::Installiert p;
    const bool zwei = datei == QStringLiteral("zwei");
    Fenster w(zwei ? QStringLiteral("drei.tab") : datei);
    QVERIFY(w.geladen);
    if (zwei) {
        w.waehleSubstanz(2);
        kind<QPushButton>(*w.f, "Loeschen")->click();
        QCOMPARE(w.namen().size(), 2);
        // The preparatory deletion has set the flag too. It is cleared so that the later check
        // proves that the deletion under test sets it.
        w.m.DatenbankGeaendert = false;
    }
    // One list per substance, counted from 1, so slot 0 stays empty and four substances fit. A
    // list holds value and kind of the six records in turn, twelve numbers in all.
    QList<double> werte[5];
    for (int j = 1; j <= kind<QListWidget>(*w.f, "Schadstoffliste")->count(); ++j)
        for (int i = 1; i <= 6; ++i)
            werte[j] << w.wert(j, i) << w.art(j, i);
    const QStringList alt = w.namen();
    w.waehleSubstanz(x);
    if (taste)
        QTest::keyClick(kind<QListWidget>(*w.f, "Schadstoffliste"), Qt::Key_Delete);
    else
        kind<QPushButton>(*w.f, "Loeschen")->click();
    QCOMPARE(w.namen(), namen);
    QVERIFY(w.namenImGleichschritt());
    QCOMPARE(kind<QListWidget>(*w.f, "Schadstoffliste")->currentRow(), auswahl);
    QCOMPARE(kind<QPushButton>(*w.f, "Loeschen")->isEnabled(), delAn);
    QVERIFY(w.m.DatenbankGeaendert);
    for (int j = 1; j <= namen.size(); ++j) {
        // The name leads back to the number a substance had before the deletion. When Beta is
        // deleted from four, Gamma is number 2 now and was number 3, so its twelve numbers must
        // equal those kept in slot 3. This finds values or kinds that did not move along with the
        // names.
        const int original = static_cast<int>(alt.indexOf(namen[j - 1])) + 1;
        QList<double> jetzt;
        for (int i = 1; i <= 6; ++i)
            jetzt << w.wert(j, i) << w.art(j, i);
        QCOMPARE(jetzt, werte[original]);
    }
}

void TstSubstanzeditor::entfTasteBeiEinerSubstanz() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("eine.tab"));
    QVERIFY(w.geladen);
    QVERIFY(!kind<QPushButton>(*w.f, "Loeschen")->isEnabled());
    // With a single substance the button is disabled, but the Delete key reaches the list without
    // passing the button. The handler is then called directly as well, because a click on a
    // disabled button would never arrive there. Neither may remove the last substance.
    QTest::keyClick(kind<QListWidget>(*w.f, "Schadstoffliste"), Qt::Key_Delete);
    w.f->Loeschen_Click();
    QCOMPARE(w.namen(), QStringList{"Alpha"});
    QVERIFY(!kind<QPushButton>(*w.f, "Loeschen")->isEnabled());
    QVERIFY(!w.m.DatenbankGeaendert);
    QCOMPARE(w.wert(1, 1), 1.2);
}

void TstSubstanzeditor::volleTabellen() {
    TestPlattform::Installiert p;
    // Residue j belongs to substance j, so the value 998 found in the last substance below is also
    // the number of substances in a full table.
    Fenster w(QString(), false, datenbankMit(MaxSchadstoffe));
    QVERIFY(w.geladen);
    QCOMPARE(kind<QListWidget>(*w.f, "Schadstoffliste")->count(), MaxSchadstoffe);
    // There is no room for another substance, so Add must refuse with a message and must not open
    // the editor at all. Copy needs a free place in the same way and has to give the same message.
    kind<QPushButton>(*w.f, "Add")->click();
    QCOMPARE(p->infos.size(), 1);
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Exit"));
    QVERIFY(!w.raster()->isVisible());
    w.waehleSubstanz(0);
    kind<QPushButton>(*w.f, "Kopieren")->click();
    QCOMPARE(p->infos.size(), 2);
    QCOMPARE(p->infos[0], p->infos[1]);
    QCOMPARE(kind<QListWidget>(*w.f, "Schadstoffliste")->count(), MaxSchadstoffe);
    QCOMPARE(w.m.Schadstoffnamen.size(), std::size_t(MaxSchadstoffe));
    QVERIFY(!w.m.DatenbankGeaendert);
    // The last substance can still be edited.
    w.bearbeite(MaxSchadstoffe - 1);
    QCOMPARE(w.zelle(1, 5), QStringLiteral("998"));
    kind<QPushButton>(*w.f, "Ende")->click();
    QCOMPARE(w.wert(MaxSchadstoffe, 1), 998.0);
    QCOMPARE(p->infos.size(), 2);
}

void TstSubstanzeditor::suche() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.bearbeite(0);
    Raster *g = w.raster();
    kind<QLineEdit>(*w.f, "Suche")->setText(QStringLiteral("wheat"));
    QTest::keyClick(kind<QLineEdit>(*w.f, "Suche"), Qt::Key_Return);
    // Collects the green cells of the four fixed columns as "row,column", going through the rows
    // from top to bottom. It reads the colours at the moment of the call, so it can be used again
    // after each search.
    auto markiert = [g] {
        QStringList l;
        for (int i = 1; i < g->rows(); ++i)
            for (int c = 0; c < 4; ++c)
                if (g->cellBackColor(i, c) == Gruen)
                    l << QStringLiteral("%1,%2").arg(i).arg(c);
        return l;
    };
    // Upper and lower case do not matter and a part of the text is enough: "wheat" finds Wheat in
    // record 1 and Wheat bran in record 3. The current cell ends on the last row and the last
    // fixed column whether or not the hit is there.
    QCOMPARE(markiert(), (QStringList{"1,1", "3,1"}));
    QCOMPARE(g->row(), 6);
    QCOMPARE(g->col(), 3);
    QCOMPARE(g->rowSel(), 6);
    kind<QLineEdit>(*w.f, "Suche")->setText(QStringLiteral("maIZE"));
    kind<QPushButton>(*w.f, "Go")->click();
    QCOMPARE(markiert(), QStringList{"2,1"});
    // A new search first takes the marks of the previous one back to the ordinary colour of the
    // fixed cells, so marks do not add up.
    QCOMPARE(g->cellBackColor(1, 1), g->fixedBackColor());
    kind<QLineEdit>(*w.f, "Suche")->setText(QString());
    kind<QPushButton>(*w.f, "Go")->click();
    // An empty search text is contained in every text, so six records with four fixed columns each
    // give 24 marks.
    QCOMPARE(markiert().size(), 24);

    // Leaving the editor also resets the search. The box shows its prompt again, and the marks
    // must be gone when the editor is opened the next time.
    kind<QPushButton>(*w.f, "Abbrechen")->click();
    QCOMPARE(kind<QLineEdit>(*w.f, "Suche")->text(), QStringLiteral("Search..."));
    w.bearbeite(0);
    QVERIFY(markiert().isEmpty());
}

void TstSubstanzeditor::suchmarkenSofortAufDemSchirm_data() {
    QTest::addColumn<QString>("vorher"); // a search whose marks the screen shows first, or none
    QTest::addColumn<QString>("suche");
    QTest::addColumn<bool>("markiert");
    QTest::newRow("search") << QString() << QStringLiteral("grain") << true;
    QTest::newRow("a second search clears the marks") << QStringLiteral("grain") << QStringLiteral("xyz") << false;
}

/// The marks of the search are in the fixed columns, which the grid draws in a band of their own: right after
/// Go, with no other event, the screen shows them as a repaint of the whole grid would.
void TstSubstanzeditor::suchmarkenSofortAufDemSchirm() {
    QFETCH(QString, vorher);
    QFETCH(QString, suche);
    QFETCH(bool, markiert);
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    QVERIFY(QTest::qWaitForWindowActive(w.f.get(), Wartezeit));
    w.bearbeite(0);
    Raster *g = w.raster();
    // The grid just shown has been painted before the user searches.
    QCOMPARE(punkteIn(neuGemalt(*g), Gruen), 0);
    // For the second row of data a first search puts marks on the screen, and the check that they
    // are there makes their later disappearance mean something.
    auto *sucheFeld = kind<QLineEdit>(*w.f, "Suche");
    if (!vorher.isEmpty()) {
        sucheFeld->setText(vorher);
        kind<QPushButton>(*w.f, "Go")->click();
        QVERIFY(punkteIn(neuGemalt(*g), Gruen) > 0);
    }
    sucheFeld->setText(suche);
    kind<QPushButton>(*w.f, "Go")->click();
    // The screen is read first, directly after the click. The grid is painted afresh only
    // afterwards, so that this painting cannot make up for an update the search did not ask for.
    const int sofort = punkteIn(aufDemSchirm(*g), Gruen);
    const int soll = punkteIn(neuGemalt(*g), Gruen);
    // Without this line the comparison of the two counts would also hold if the search never
    // marked anything, since 0 equals 0. For "xyz" both counts really have to be 0.
    QCOMPARE(soll > 0, markiert);
    QCOMPARE(sofort, soll);
}

void TstSubstanzeditor::sucheSchliesstZelleneditoren_data() {
    QTest::addColumn<int>("spalte");
    QTest::addColumn<bool>("gerollt"); // the editor's cell out of view during the search, then back
    QTest::newRow("value editor") << 5 << false;
    QTest::newRow("kind combo") << 4 << false;
    QTest::newRow("value editor, hidden with its cell") << 5 << true;
    QTest::newRow("kind combo, hidden with its cell") << 4 << true;
}

/// The search moves the current cell to the last row: an in-cell editor left open over another row would then
/// write into the last record. One hidden while its cell is out of view closes too and does not come back.
void TstSubstanzeditor::sucheSchliesstZelleneditoren() {
    QFETCH(int, spalte);
    QFETCH(bool, gerollt);
    TestPlattform::Installiert p;
    // Six records may all fit into the grid, so the cases with scrolling use 40. Empty contents
    // select drei.tab instead. The generated records contain no "wheat", but the search moves the
    // current cell to the last row without a hit as well.
    Fenster w(QStringLiteral("drei.tab"), false, gerollt ? datenbankMit(2, 40) : QByteArray());
    QVERIFY(w.geladen);
    const int letzte = gerollt ? 40 : 6;
    w.bearbeite(0);
    const QString wert = w.zelle(letzte, 5);
    w.klicke(2, spalte);
    QWidget *editor = spalte == 5 ? static_cast<QWidget *>(kind<QLineEdit>(*w.f, "EingabeSchadstoff"))
                                  : static_cast<QWidget *>(kind<QComboBox>(*w.f, "ArtSchadstoffwertCombo"));
    QVERIFY(editor->isVisible());
    // Text typed but not confirmed. If the editor stayed open, this 7 is what a later click into
    // it would write into the last record.
    if (spalte == 5)
        kind<QLineEdit>(*w.f, "EingabeSchadstoff")->setText(QStringLiteral("7"));
    if (gerollt)
        rolle(w.raster(), 2, spalte, true);
    kind<QLineEdit>(*w.f, "Suche")->setText(QStringLiteral("wheat"));
    kind<QPushButton>(*w.f, "Go")->click();
    QCOMPARE(w.raster()->row(), letzte);
    if (gerollt) {
        // The row of the editor comes back into view. An editor that was merely hidden and not
        // closed would show up again here, and the following lines would then use it.
        rolle(w.raster(), 2, spalte, false);
        QVERIFY(w.raster()->zelleSichtbar(2, spalte));
    }
    // The user goes back to the editor still on screen: a click into the value editor, a kind from the combo.
    if (kind<QLineEdit>(*w.f, "EingabeSchadstoff")->isVisible())
        QTest::mouseClick(kind<QLineEdit>(*w.f, "EingabeSchadstoff"), Qt::LeftButton, {},
                          kind<QLineEdit>(*w.f, "EingabeSchadstoff")->rect().center());
    if (kind<QComboBox>(*w.f, "ArtSchadstoffwertCombo")->isVisible())
        w.waehleArt(1);
    QCOMPARE(w.zelle(letzte, 5), wert);
    QCOMPARE(w.zelle(letzte, 4), QStringLiteral("STMR"));
    QVERIFY(!kind<QLineEdit>(*w.f, "EingabeSchadstoff")->isVisible());
    QVERIFY(!kind<QComboBox>(*w.f, "ArtSchadstoffwertCombo")->isVisible());
    kind<QPushButton>(*w.f, "Ende")->click();
    // Checked in the tables too, because a value could have gone wrong on the way through Done
    // although the grid looks right.
    QCOMPARE(w.wert(1, letzte), wert.toDouble());
    QCOMPARE(w.art(1, letzte), 0);
}

void TstSubstanzeditor::editorUeberstehtRollen_data() {
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("wie");  // what the user does while the cell is out of view
    QTest::addColumn<QString>("wert"); // cell (2, 5) when Enter has been pressed at the end
    // In the first row the 5 is typed after the wheel has brought the editor back, in the second
    // while it is hidden; both must give "95". Enter stores the "9" at once. Esc only brings the
    // editor back, and an Enter after it stores the "9". With the combo the value cell keeps its
    // "1".
    QTest::newRow("value editor, wheel back") << 5 << QStringLiteral("back") << QStringLiteral("95");
    QTest::newRow("value editor, typing on") << 5 << QStringLiteral("digit") << QStringLiteral("95");
    QTest::newRow("value editor, Enter") << 5 << QStringLiteral("enter") << QStringLiteral("9");
    QTest::newRow("value editor, Esc") << 5 << QStringLiteral("esc") << QStringLiteral("9");
    QTest::newRow("kind combo, wheel back") << 4 << QStringLiteral("back") << QStringLiteral("1");
}

/// "9" typed into the value editor of row 2 (or the kind combo opened there); the wheel turns the row out of
/// view: the editor hides, still open, and the grid's cells keep their texts. Then the user turns the wheel
/// back, or types on, or presses Enter or Esc: the editor is over its cell again with its text, and Enter
/// stores it as ever; nothing typed went into the grid.
void TstSubstanzeditor::editorUeberstehtRollen() {
    QFETCH(int, spalte);
    QFETCH(QString, wie);
    QFETCH(QString, wert);
    TestPlattform::Installiert p;
    Fenster w(QString(), false, datenbankMit(2, 40));
    QVERIFY(w.geladen);
    QVERIFY(QTest::qWaitForWindowActive(w.f.get(), Wartezeit));
    w.bearbeite(0);
    Raster *g = w.raster();
    auto *e = kind<QLineEdit>(*w.f, "EingabeSchadstoff");
    auto *combo = kind<QComboBox>(*w.f, "ArtSchadstoffwertCombo");
    QWidget *editor = spalte == 5 ? static_cast<QWidget *>(e) : static_cast<QWidget *>(combo);
    w.klicke(2, spalte);
    QVERIFY(editor->isVisible());
    if (spalte == 5) {
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(e), Wartezeit);
        // The click on the cell has selected its whole text, so the 9 replaces the "1" and does
        // not follow it.
        QTest::keyClick(e, Qt::Key_9);
        QCOMPARE(e->text(), QStringLiteral("9"));
    }
    rolle(w.raster(), 2, spalte, true);
    QVERIFY(!g->zelleSichtbar(2, spalte));
    QVERIFY(!editor->isVisible());
    // Hiding the editor is not a confirmation: the cell under it must still have its old text.
    QCOMPARE(w.zelle(2, 5), QStringLiteral("1"));
    if (wie == QLatin1String("back")) {
        rolle(w.raster(), 2, spalte, false);
    } else {
        const Qt::Key taste = wie == QLatin1String("digit")   ? Qt::Key_5
                              : wie == QLatin1String("enter") ? Qt::Key_Return
                                                              : Qt::Key_Escape;
        // The key is sent to whichever widget has the focus, as a real one would be, because a
        // hidden editor cannot hold it. A key sent straight to e would not show whether the window
        // passes it on.
        QTest::keyClick(QApplication::focusWidget(), taste);
    }
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Done"));
    QVERIFY(editor->isVisible());
    // Enter stores and moves the editor on, so it is expected over row 3. In the other cases it
    // has to be back over row 2.
    const int zeile = wie == QLatin1String("enter") ? 3 : 2;
    QVERIFY(g->zelleSichtbar(zeile, spalte));
    const QRect zelle = g->zellRechteck(zeile, spalte);
    // Grid and editor have their own coordinates, so the centre of the cell is mapped to the
    // parent of the editor before the comparison. Equal size together with the centre inside the
    // editor means that it covers its cell, apart from a small offset that a frame may cause.
    QCOMPARE(editor->size(), zelle.size());
    QVERIFY(editor->geometry().contains(g->mapTo(editor->parentWidget(), zelle.center())));
    QCOMPARE(w.zelle(2, 5), wie == QLatin1String("enter") ? wert : QStringLiteral("1"));
    if (spalte == 4) {
        w.waehleArt(1);
        QCOMPARE(w.zelle(2, 4), QStringLiteral("STMR-P"));
    } else if (wie != QLatin1String("enter")) {
        QCOMPARE(e->text(), wie == QLatin1String("digit") ? QStringLiteral("95") : QStringLiteral("9"));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(e), Wartezeit);
        // The 5 is appended to "9" only if the editor came back without its text selected; a
        // selected "9" would be replaced and the final value would be 5.
        if (wie == QLatin1String("back"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(w.zelle(2, 5), wert);
    kind<QPushButton>(*w.f, "Ende")->click();
    QCOMPARE(w.wert(1, 2), wert.toDouble());
    QCOMPARE(w.art(1, 2), spalte == 4 ? 1 : 0);
}

void TstSubstanzeditor::einfacherModus() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"), true);
    QVERIFY(w.geladen);
    QCOMPARE(w.f->width(), twips(9000));
    // The simple window is too narrow for the residue grid, so opening the editor widens it and
    // moves Done and Cancel to the right edge. The fish meal caption is hidden for that time.
    kind<QPushButton>(*w.f, "Add")->click();
    QCOMPARE(w.f->width(), twips(15735));
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->x(), twips(13680));
    QCOMPARE(kind<QPushButton>(*w.f, "Abbrechen")->x(), twips(13680));
    QCOMPARE(kind<QPushButton>(*w.f, "Optimierung")->y(), twips(1920));
    QVERIFY(!kind<QLabel>(*w.f, "FischmehlCaption")->isVisible());
    kind<QPushButton>(*w.f, "Abbrechen")->click();
    // Cancel has to restore the narrow width, the place of the buttons and the fish meal box, and
    // must not bring back the controls that the simple layout does not show, such as Fischfutter2
    // and Rein.
    QCOMPARE(w.f->width(), twips(9000));
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->x(), twips(7000));
    QCOMPARE(kind<QComboBox>(*w.f, "Fischmehl")->y(), twips(3500));
    QCOMPARE(kind<QComboBox>(*w.f, "Fischmehl")->currentIndex(), 1);
    QVERIFY(kind<QComboBox>(*w.f, "Fischmehl")->isVisible() && kind<QLabel>(*w.f, "FischmehlCaption")->isVisible());
    QVERIFY(!kind<QListWidget>(*w.f, "Fischfutter2")->isVisible() && !kind<QPushButton>(*w.f, "Rein")->isVisible() &&
            !kind<QLabel>(*w.f, "Label31")->isVisible());
    QCOMPARE(kind<QPushButton>(*w.f, "Optimierung")->y(), twips(600));
    kind<QPushButton>(*w.f, "Edit")->click();
    kind<QPushButton>(*w.f, "Ende")->click();
    QCOMPARE(w.f->width(), twips(9000));
    // Done and Cancel do not lead to quite the same layout: the fish meal box stands at 3600 twips
    // here and at 3500 after Cancel. Both numbers are checked, so a change of one path must not
    // silently be copied to the other.
    QCOMPARE(kind<QComboBox>(*w.f, "Fischmehl")->y(), twips(3600));
    QCOMPARE(kind<Bild>(*w.f, "Image1")->x(), twips(7840));
}

/// After the editor's Done in the simple layout the fish-meal box stands lower; "Show details" keeps clear of it.
void TstSubstanzeditor::einfacherModusDetailsknopfFrei() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"), true);
    QVERIFY(w.geladen);
    const auto knopf = [&w](const char *name) { return w.f->findChild<QPushButton *>(name); };
    auto *fischmehl = w.f->findChild<QComboBox *>("Fischmehl");
    auto *details = knopf("Command1");
    QVERIFY(fischmehl && details);
    // Both ways out are tried one after the other in the same window, since they place the fish
    // meal box at different heights. The name of the button is the message of the overlap check,
    // so a failure tells which way was taken.
    for (const char *ende : {"Abbrechen", "Ende"}) {
        knopf("Edit")->click();
        knopf(ende)->click();
        QVERIFY(fischmehl->isVisible() && details->isVisible());
        QVERIFY2(!fischmehl->geometry().intersects(details->geometry()), ende);
        QVERIFY(details->geometry().bottom() < w.f->height());
    }
}

void TstSubstanzeditor::beendenImEditor() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    // Counts the signal that ends the program. With the editor open, exit must act as Done does:
    // it keeps the edited substance, returns to the normal view and leaves the window open without
    // asking anything.
    QSignalSpy ende(w.f.get(), &Hauptform::programmBeendet);
    w.bearbeite(2);
    kind<QLineEdit>(*w.f, "Schadstoffname")->setText(QStringLiteral("Gamma 2"));
    // Writes into the grid directly, without the in-cell editor. Done reads the texts of the grid,
    // so for these tests that equals a typed value.
    w.raster()->setTextMatrix(1, 5, QStringLiteral("8.5"));
    kind<QAction>(*w.f, "exit")->trigger();
    QCOMPARE(ende.count(), 0);
    QVERIFY(w.f->isVisible());
    QVERIFY(p->fragen.isEmpty());
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Exit"));
    QCOMPARE(w.namen(), (QStringList{"Alpha", "Beta", "Gamma 2"}));
    QCOMPARE(w.wert(3, 1), 8.5);
    QVERIFY(w.m.DatenbankGeaendert);
}

void TstSubstanzeditor::speichernImEditor() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.bearbeite(1);
    w.raster()->setTextMatrix(6, 5, QStringLiteral("8.25"));
    // Saving has to finish the editor first. If the tables were written to the file before the
    // grid was taken over, the file would lack the 8.25.
    kind<QAction>(*w.f, "save")->trigger();
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Exit"));
    QCOMPARE(w.wert(2, 6), 8.25);
    QFile datei(w.daten.input(QStringLiteral("feedstuff.tab")));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = datei.readAll().split('\n');
    QVERIFY(zeilen.size() > 6);
    QVERIFY2(zeilen[6].contains("\t8.25\t"), zeilen[6].constData());
}

void TstSubstanzeditor::wiederherstellenImEditor() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.bearbeite(2);
    w.raster()->setTextMatrix(1, 5, QStringLiteral("99"));
    // The prepared answer agrees to the question that restoring asks; it has to be in place before
    // the action is triggered.
    p->antworten = {true};
    kind<QAction>(*w.f, "restore")->trigger();
    // The restore ends the editor without keeping its grid, so nothing can overwrite a restored substance.
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Exit"));
    QVERIFY(!w.f->bearbeitetSubstanz());
    // Calls the handler of Done once more although the editor has ended. The 99 typed before the
    // restore must not reach Gamma this way, which still has 0 in record 1.
    w.f->Ende_Click();
    QCOMPARE(w.namen(), (QStringList{"Alpha", "Beta", "Gamma"}));
    QCOMPARE(w.wert(1, 1), 1.2);
    QCOMPARE(w.wert(3, 1), 0.0);
}

void TstSubstanzeditor::listeNimmtImEditorNichts() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    // A double click on an entry opens the editor for it.
    QListWidget *liste = kind<QListWidget>(*w.f, "Schadstoffliste");
    const QPoint beta = liste->visualItemRect(liste->item(1)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, beta);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, beta);
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Done"));
    QCOMPARE(kind<QLineEdit>(*w.f, "Schadstoffname")->text(), QStringLiteral("Beta"));
    QVERIFY(!liste->isEnabled());
    // Clicks and keys on the list reach nothing while the editor is open.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    QTest::keyClick(liste, Qt::Key_Delete);
    QCOMPARE(liste->currentRow(), 1);
    QCOMPARE(w.namen().size(), 3);
    // The click and the key on the disabled list aimed at Alpha and at a deletion. That the 3
    // arrives in substance 2 and Alpha keeps its 0.9 shows that the editor still belongs to Beta.
    w.raster()->setTextMatrix(2, 5, QStringLiteral("3"));
    kind<QPushButton>(*w.f, "Ende")->click();
    QVERIFY(liste->isEnabled());
    QCOMPARE(w.wert(2, 2), 3.0);
    QCOMPARE(w.wert(1, 2), 0.9);
}

void TstSubstanzeditor::namensfeldKlick() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.bearbeite(0);
    QLineEdit *name = kind<QLineEdit>(*w.f, "Schadstoffname");
    // Takes away any selection left from opening the editor, so that the one found afterwards can
    // only come from the click. The check polls, which allows for a selection made after the click
    // itself has been handled.
    name->deselect();
    QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(name->selectedText(), QStringLiteral("Alpha"), Wartezeit);
}

/// The name box takes at most 1000 characters, typed or pasted, so that a name is never one the file reader
/// refuses.
void TstSubstanzeditor::namensfeldHoechstens1000Zeichen() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    kind<QPushButton>(*w.f, "Add")->click();
    QLineEdit *name = kind<QLineEdit>(*w.f, "Schadstoffname");
    // The default name is selected so that the pasted text replaces it. Of the 1500 characters
    // 1000 remain, and one more typed character is then refused and must not push out another.
    name->selectAll();
    QApplication::clipboard()->setText(QString(1500, 'n'));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), QString(1000, 'n'));
    QTest::keyClick(name, Qt::Key_X);
    QCOMPARE(name->text(), QString(1000, 'n'));
    kind<QPushButton>(*w.f, "Ende")->click();
    QCOMPARE(w.m.Schadstoffnamen.back(), std::string(1000, 'n'));
}

/// A residue value beyond the range of numbers never reaches the tables: Done and "&save" refuse it with a
/// message naming its record, and the editor stays open on that row until it is corrected.
void TstSubstanzeditor::wertAusserhalbDesBereichs() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    QFile datei(w.daten.input(QStringLiteral("feedstuff.tab")));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray gespeichert = datei.readAll();
    // Closed so that the same object can be opened and read again after the refused save. The
    // comparison is byte for byte, so even a file rewritten with equal values but another layout
    // would be noticed.
    datei.close();
    w.bearbeite(2);
    const double vorher[] = {w.wert(3, 4), w.wert(3, 5)};
    w.klicke(4, 5);
    // Two lines, both ended, so the paste fills rows 4 and 5. Both numbers exceed the largest
    // double, about 1.8E+308: one by its exponent, the other by its 400 digits. Pasting is needed
    // for the first, because the editor does not accept a typed "e".
    QApplication::clipboard()->setText(QStringLiteral("1e400\r\n") + QString(400, '9') + QStringLiteral("\r\n"));
    QTest::keyClick(kind<QLineEdit>(*w.f, "EingabeSchadstoff"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.zelle(4, 5), QStringLiteral("1e400"));
    // The value editor, open on another row, would write into the refused row once that is current.
    w.klicke(6, 5);
    QVERIFY(kind<QLineEdit>(*w.f, "EingabeSchadstoff")->isVisible());
    Raster *g = w.raster();
    const QString bereich = QStringLiteral(" lies beyond the range of numbers the program can hold (at most "
                                           "1.7976931348623157E+308 in magnitude).");
    // The records are checked from the top and the first refusal ends the attempt, so one message
    // appears and it names record 4, although record 5 is refused as well. Nothing may be stored
    // at that point, not even the values that are in order.
    kind<QPushButton>(*w.f, "Ende")->click();
    QCOMPARE(p->infos.size(), 1);
    QVERIFY2(p->infos[0].startsWith(QStringLiteral("The residue value of record 4 (")) &&
                 p->infos[0].endsWith(QStringLiteral("): \"1e400\"") + bereich),
             qPrintable(p->infos[0]));
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Done"));
    // The refused cell is made current so that keys typed on the grid correct it, and the value
    // editor that was open on row 6 has been closed.
    QCOMPARE(g->row(), 4);
    QCOMPARE(g->col(), 5);
    QVERIFY(!kind<QLineEdit>(*w.f, "EingabeSchadstoff")->isVisible());
    kind<QAction>(*w.f, "save")->trigger();
    QCOMPARE(p->infos.size(), 2);
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Done"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.readAll(), gespeichert);
    datei.close();
    QCOMPARE(w.wert(3, 4), vorher[0]);
    QCOMPARE(w.wert(3, 5), vorher[1]);
    QVERIFY(!w.m.DatenbankGeaendert);
    // Corrected on the grid, the next refused row is the 400-digit one.
    QTest::keyClick(g, Qt::Key_Delete);
    // After Delete the cell is empty, so the digit alone is the new value. On the next attempt
    // record 4 passes and record 5 is reported.
    QTest::keyClick(g, Qt::Key_2);
    kind<QPushButton>(*w.f, "Ende")->click();
    QCOMPARE(p->infos.size(), 3);
    // A long text is shortened in the message: of the 400 digits the first 60 are shown, followed
    // by an ellipsis character.
    QVERIFY2(p->infos[2].endsWith(QStringLiteral("): \"") + QString(60, '9') + QChar(0x2026) + QStringLiteral("\"") +
                                  bereich),
             qPrintable(p->infos[2]));
    QCOMPARE(g->row(), 5);
    QTest::keyClick(g, Qt::Key_Delete);
    QTest::keyClick(g, Qt::Key_3);
    kind<QPushButton>(*w.f, "Ende")->click();
    QCOMPARE(p->infos.size(), 3);
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Exit"));
    QCOMPARE(w.wert(3, 4), 2.0);
    QCOMPARE(w.wert(3, 5), 3.0);
}

void TstSubstanzeditor::artenFuerAusgewaehlteZeilen_data() {
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<bool>("ziehen");
    QTest::addColumn<QList<int>>("gesetzt");
    // The column gesetzt names the rows that must have the new kind. Rows are set from the start
    // of the selection downwards to its end, so 3 to 6 gives four rows. A selection made upwards,
    // from 6 to 3, is expected to change none.
    QTest::newRow("rows 3 to 6") << 3 << 6 << false << QList<int>{3, 4, 5, 6};
    QTest::newRow("shift-click from 6 up to 3") << 6 << 3 << false << QList<int>{};
    QTest::newRow("dragged from 3 down to 6") << 3 << 6 << true << QList<int>{3, 4, 5, 6};
    QTest::newRow("dragged from 6 up to 3") << 6 << 3 << true << QList<int>{};
    QTest::newRow("one row") << 2 << 2 << false << QList<int>{2};
}

void TstSubstanzeditor::artenFuerAusgewaehlteZeilen() {
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(bool, ziehen);
    QFETCH(QList<int>, gesetzt);
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.waehleSubstanz(0);
    kind<QPushButton>(*w.f, "Add")->click();
    if (ziehen) {
        w.ziehe(von, bis, 4);
    } else {
        w.klicke(von, 4);
        w.klicke(bis, 4, Qt::ShiftModifier);
    }
    // row is where the selection began and rowSel where it ended, so for an upward selection row
    // is the larger of the two. The combo opens in both directions.
    QCOMPARE(w.raster()->row(), von);
    QCOMPARE(w.raster()->rowSel(), bis);
    QVERIFY(kind<QComboBox>(*w.f, "ArtSchadstoffwertCombo")->isVisible());
    w.waehleArt(1);
    for (int i = 1; i <= 6; ++i) {
        const bool soll = gesetzt.contains(i);
        QCOMPARE(w.zelle(i, 4), soll ? QStringLiteral("STMR-P") : QStringLiteral("STMR"));
        // The kinds of the substance being edited lie in the buffer under the first index 1,
        // whatever its number in the tables; here it is a new substance that Done would store as
        // number 4. Grid text and buffer must agree row by row.
        QCOMPARE(w.m.ArtSchadstoffwertPuffer.wert(1, static_cast<std::size_t>(i)), std::int16_t(soll ? 1 : 0));
    }
    QVERIFY(!w.m.DatenbankGeaendert);
}

void TstSubstanzeditor::werteditorKlicks_data() {
    QTest::addColumn<bool>("doppelt");
    QTest::newRow("click") << false;
    QTest::newRow("double click") << true;
}

void TstSubstanzeditor::werteditorKlicks() {
    QFETCH(bool, doppelt);
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.bearbeite(0);
    QLineEdit *e = kind<QLineEdit>(*w.f, "EingabeSchadstoff");
    w.klicke(2, 5);
    QVERIFY(e->isVisible());
    QCOMPARE(e->text(), QStringLiteral("0.9"));
    QCOMPARE(e->selectedText(), QStringLiteral("0.9"));
    QCOMPARE(e->palette().color(QPalette::Base), Gruen);
    QVERIFY(e->geometry().contains(w.raster()->viewport()->mapTo(w.f->centralWidget(), w.zellmitte(2, 5))));
    // Extends the selection to rows 2 to 4 while the value editor stays open on row 2. The value
    // typed next is therefore meant for three rows.
    w.klicke(4, 5, Qt::ShiftModifier);
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("7.5"));
    QCOMPARE(e->text(), QStringLiteral("7.5"));
    // A click into the editor writes its text into all selected rows and leaves it open. A double
    // click does the same and closes it. Rows 1 and 5, next to the selection, must keep their
    // values.
    if (doppelt)
        QTest::mouseDClick(e, Qt::LeftButton, {}, e->rect().center());
    else
        QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
    for (int i = 2; i <= 4; ++i)
        QCOMPARE(w.zelle(i, 5), QStringLiteral("7.5"));
    QCOMPARE(w.zelle(1, 5), QStringLiteral("1.2"));
    QCOMPARE(w.zelle(5, 5), QStringLiteral("0.01"));
    QCOMPARE(e->isVisible(), !doppelt);
    QVERIFY(!w.m.DatenbankGeaendert);
    kind<QPushButton>(*w.f, "Ende")->click();
    QCOMPARE(w.wert(1, 3), 7.5);
    QCOMPARE(w.wert(1, 5), 0.01);
}

void TstSubstanzeditor::werteditorEnter_data() {
    QTest::addColumn<int>("zeile");
    QTest::newRow("row 2") << 2;
    QTest::newRow("the last row") << 6;
}

void TstSubstanzeditor::werteditorEnter() {
    QFETCH(int, zeile);
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    QVERIFY(QTest::qWaitForWindowActive(w.f.get(), Wartezeit));
    w.bearbeite(0);
    QLineEdit *e = kind<QLineEdit>(*w.f, "EingabeSchadstoff");
    w.klicke(zeile, 5);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(e), Wartezeit);
    QTest::keyClicks(e, QStringLiteral("42"));
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(w.zelle(zeile, 5), QStringLiteral("42"));
    // Enter moves the editor to the next row and selects the value there, so that typing replaces
    // it. Below the last row there is nowhere to go, so the editor closes.
    if (zeile < 6) {
        QVERIFY(e->isVisible());
        QCOMPARE(w.raster()->row(), zeile + 1);
        QCOMPARE(e->text(), w.zelle(zeile + 1, 5));
        QCOMPARE(e->selectedText(), w.zelle(zeile + 1, 5));
        QVERIFY(e->geometry().contains(w.raster()->viewport()->mapTo(w.f->centralWidget(), w.zellmitte(zeile + 1, 5))));
    } else {
        QVERIFY(!e->isVisible());
    }
    // The row above the edited one must be unchanged: row 1 has 1.2 when row 2 was edited, row 5
    // has 0.01 when it was the last row.
    QCOMPARE(w.zelle(zeile - 1, 5), zeile - 1 == 1 ? QStringLiteral("1.2") : QStringLiteral("0.01"));
    QVERIFY(!w.m.DatenbankGeaendert);
}

void TstSubstanzeditor::werteditorZeichen() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.bearbeite(0);
    QLineEdit *e = kind<QLineEdit>(*w.f, "EingabeSchadstoff");
    w.klicke(1, 5);
    e->setText(QStringLiteral("12"));
    // The cursor stands between 1 and 2 when the comma is typed. The result is "12." with the
    // cursor at 3: the comma is turned into the decimal separator and put at the end of the text,
    // not at the cursor.
    e->setCursorPosition(1);
    QTest::keyClick(e, Qt::Key_Comma);
    QCOMPARE(e->text(), QStringLiteral("12."));
    QCOMPARE(e->cursorPosition(), 3);
    // Letters, the minus sign and the space are dropped, so only 5 and 3 arrive and "12." becomes
    // "12.53".
    QTest::keyClicks(e, QStringLiteral("5a-e 3"));
    QCOMPARE(e->text(), QStringLiteral("12.53"));
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(e->text(), QStringLiteral("12.5"));
    // Ctrl+C copies the whole text, whatever is selected.
    e->setSelection(0, 1);
    QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12.5"));
    QCOMPARE(e->text(), QStringLiteral("12.5"));
}

void TstSubstanzeditor::einfuegen_data() {
    QTest::addColumn<QString>("ablage");
    QTest::addColumn<QStringList>("zeilen46"); // rows 4, 5, 6 afterwards
    // A line counts only when a line end closes it, whether that is CR LF, LF or CR alone. Row 6
    // therefore keeps its 0 when the last line is not ended. Lines beyond the last record are
    // dropped, and text that begins with a line end changes nothing, so rows 4 to 6 keep 3, 0.5
    // and 0.
    QTest::newRow("three lines") << "1\r\n2.5\r\n3\r\n" << QStringList{"1", "2.5", "3"};
    QTest::newRow("two and an unterminated line") << "1\r\n2.5\r\n3" << QStringList{"1", "2.5", "0"};
    QTest::newRow("starts with a line end") << "\r\n1\r\n2\r\n" << QStringList{"3", "0.5", "0"};
    QTest::newRow("more lines than rows") << "1\r\n2\r\n3\r\n4\r\n5\r\n" << QStringList{"1", "2", "3"};
    QTest::newRow("line feeds, as copied on this desktop") << "1\n2.5\n3\n" << QStringList{"1", "2.5", "3"};
    QTest::newRow("carriage returns") << "1\r2.5\r" << QStringList{"1", "2.5", "0"};
}

void TstSubstanzeditor::einfuegen() {
    QFETCH(QString, ablage);
    QFETCH(QStringList, zeilen46);
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.bearbeite(2);
    QLineEdit *e = kind<QLineEdit>(*w.f, "EingabeSchadstoff");
    w.klicke(4, 5);
    QApplication::clipboard()->setText(ablage);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    // The pasted lines go straight into the cells from the current row downwards, and the value
    // editor closes. The two rows above must not be touched.
    QVERIFY(!e->isVisible());
    QCOMPARE((QStringList{w.zelle(4, 5), w.zelle(5, 5), w.zelle(6, 5)}), zeilen46);
    QCOMPARE(w.zelle(3, 5), QStringLiteral("0"));
    QCOMPARE(w.zelle(2, 5), QStringLiteral("0.05"));
    QVERIFY(!w.m.DatenbankGeaendert);
    kind<QPushButton>(*w.f, "Ende")->click();
    QVERIFY(w.m.DatenbankGeaendert);
    QCOMPARE(w.wert(3, 6), zeilen46[2].toDouble());
}

void TstSubstanzeditor::tippenAufDemRaster() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.bearbeite(0);
    Raster *g = w.raster();
    // Makes the cell current without a click, so no in-cell editor opens and the keys go to the
    // grid itself.
    g->setCurrentCell(4, 5);
    QCOMPARE(w.zelle(4, 5), QStringLiteral("0"));
    QTest::keyClick(g, Qt::Key_Delete);
    QCOMPARE(w.zelle(4, 5), QString());
    QTest::keyClick(g, Qt::Key_Backspace);
    QCOMPARE(w.zelle(4, 5), QString());
    // Typed keys are appended to the text of the cell, which is why it was emptied first. The
    // comma becomes a point, and digit and point of the keypad work like those of the main block.
    QTest::keyClick(g, Qt::Key_1);
    QTest::keyClick(g, Qt::Key_Comma);
    QTest::keyClick(g, Qt::Key_2);
    QTest::keyClick(g, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(w.zelle(4, 5), QStringLiteral("1.25"));
    QTest::keyClick(g, Qt::Key_Backspace);
    QTest::keyClick(g, Qt::Key_Period, Qt::KeypadModifier);
    // While typing, a second separator is accepted, so the cell may hold "1.2." for a time. Done
    // reads it as 1.2, as the check at the end shows.
    QCOMPARE(w.zelle(4, 5), QStringLiteral("1.2."));
    // A key on a kind cell goes to the value cell of its row.
    g->setCurrentCell(3, 4);
    // The current cell moves to the value column and the 7 is appended to the "2.5" of that row,
    // giving "2.57". The kind from which the key was typed stays as it was.
    QTest::keyClick(g, Qt::Key_7);
    QCOMPARE(g->col(), 5);
    QCOMPARE(w.zelle(3, 5), QStringLiteral("2.57"));
    QCOMPARE(w.zelle(3, 4), QStringLiteral("STMR-P"));
    QVERIFY(!w.m.DatenbankGeaendert);
    kind<QPushButton>(*w.f, "Ende")->click();
    QCOMPARE(w.wert(1, 4), 1.2);
    QCOMPARE(w.wert(1, 3), 2.57);
}

void TstSubstanzeditor::strgCAufDemRaster() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.bearbeite(0);
    Raster *g = w.raster();
    g->setCurrentCell(3, 5);
    // Four rows are selected, yet Ctrl+C copies the value of the current cell alone and reduces
    // the selection to its row.
    g->setSelectionEnd(6, 5);
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2.5"));
    QCOMPARE(g->rowSel(), 3);
    QCOMPARE(w.zelle(3, 5), QStringLiteral("2.5"));
}

void TstSubstanzeditor::escBrichtAb() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    w.bearbeite(0);
    w.raster()->setCurrentCell(1, 5);
    // The 9 is already in the grid when Esc is pressed. With no in-cell editor open, Esc acts like
    // Cancel, so the tables must still hold 1.2 and the database counts as unchanged.
    QTest::keyClick(w.raster(), Qt::Key_9);
    QTest::keyClick(w.raster(), Qt::Key_Escape);
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Exit"));
    QVERIFY(!w.raster()->isVisible());
    QVERIFY(!w.f->bearbeitetSubstanz());
    QVERIFY(!w.m.DatenbankGeaendert);
    QCOMPARE(w.wert(1, 1), 1.2);
}

void TstSubstanzeditor::dezimalkomma() {
    // The system's decimal separator is read once per process: run the check in a process with a comma.
    QProcess kind;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over the other locale variables, so the environment of the caller
    // cannot bring the decimal point back. The offscreen platform lets the child run without a
    // display.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    kind.setProcessEnvironment(env);
    // Starts this same test program with the name of one test as its argument, which makes Qt Test
    // run that test alone.
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("dezimalkommaImFenster")});
    QVERIFY(kind.waitForFinished(60000));
    const QByteArray ausgabe = kind.readAllStandardOutput();
    QVERIFY2(kind.exitCode() == 0, ausgabe.constData());
    // The exit code is 0 for a skipped test as well. Only the PASS line proves that the child
    // really had a decimal comma and made its checks; where the German locale is not available it
    // would skip, and this test then fails.
    QVERIFY2(ausgabe.contains("PASS   : TstSubstanzeditor::dezimalkommaImFenster"), ausgabe.constData());
}

void TstSubstanzeditor::dezimalkommaImFenster() {
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    // In the ordinary run of the whole program the separator is usually a point, and the test has
    // nothing to check there. It is meant to be run by dezimalkomma.
    if (w.f->dezimaltrenner() != ',')
        QSKIP("runs in its own process with a decimal comma");
    w.bearbeite(0);
    // The comma belongs to the display only. Done without any change must read "1,2" and "0,01"
    // back as the same numbers and not cut them off at the comma.
    QCOMPARE(w.zelle(1, 5), QStringLiteral("1,2"));
    QCOMPARE(w.zelle(5, 5), QStringLiteral("0,01"));
    kind<QPushButton>(*w.f, "Ende")->click();
    QCOMPARE(w.wert(1, 1), 1.2);
    QCOMPARE(w.wert(1, 5), 0.01);
    QCOMPARE(w.wert(1, 3), 2.5);
}

void TstSubstanzeditor::zelleneditorBehaeltFokusBeimRollen_data() {
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("wie");
    // Every way of scrolling is combined with both editors, and the row name is made of the two
    // parts so that a failure names the combination.
    for (const int spalte : {5, 4})
        for (const QString &wie : xrollen::wege())
            QTest::newRow(
                qPrintable((spalte == 5 ? QStringLiteral("value editor, ") : QStringLiteral("kind combo, ")) + wie))
                << spalte << wie;
}

/// The value editor opened by a click on row 2 with "7" typed, or the kind combo opened there and clicked into
/// (Esc closes its list and leaves it the keys). Whichever way the user scrolls, the next key goes on in the
/// editor: "8" makes "78", Down chooses "STMR-P"; the covered cell changes only when the editor commits.
void TstSubstanzeditor::zelleneditorBehaeltFokusBeimRollen() {
    if (!x11::verfuegbar())
        QSKIP("real clicks on the scroll bar and real keys need the X server (xcb)");
    QFETCH(int, spalte);
    QFETCH(QString, wie);
    OffenerEditor w;
    QVERIFY(w.bereit);
    auto *combo = kind<QComboBox>(*w.f, "ArtSchadstoffwertCombo");
    QWidget *editor = spalte == 5 ? static_cast<QWidget *>(w.e) : static_cast<QWidget *>(combo);
    QVERIFY(x11::klicke(w.g->viewport(), w.zellmitte(2, spalte)));
    QVERIFY(editor->isVisible());
    if (spalte == 5) {
        // A real key goes to the widget that has the focus at that moment, so the focus is awaited
        // before the first digit is sent. A synthetic key could be addressed to the editor
        // directly and would hide a lost focus.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), editor, Wartezeit);
        QVERIFY(x11::taste(x11::Symbol::Ziffer(7)));
        QCOMPARE(w.e->text(), QStringLiteral("7"));
    } else {
        QVERIFY(xrollen::inDieAuswahl(combo));
    }
    QVERIFY(xrollen::rolle(w.g, 2, spalte, wie));
    // No click comes between scrolling and this key. If scrolling had taken the focus to the grid
    // or the scroll bar, the 8 or the Down key would not arrive in the editor.
    QVERIFY(x11::taste(spalte == 5 ? x11::Symbol::Ziffer(8) : xrollen::PfeilRunter));
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Done"));
    if (spalte == 5) {
        QVERIFY(w.e->isVisible());
        QCOMPARE(w.e->text(), QStringLiteral("78"));
        QCOMPARE(w.zelle(2, 5), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), editor);
        QVERIFY(x11::taste(x11::Symbol::Return));
        QCOMPARE(w.zelle(2, 5), QStringLiteral("78"));
        QCOMPARE(w.g->row(), 3);
    } else {
        // For the combo the Down key is already the choice: the kind goes into the cell and the
        // buffer, and the combo closes. The value editor, in contrast, needs Enter before the cell
        // changes.
        QCOMPARE(w.zelle(2, 4), QStringLiteral("STMR-P"));
        QCOMPARE(w.m.ArtSchadstoffwertPuffer.wert(1, 2), std::int16_t(1));
        QVERIFY(!combo->isVisible());
        QCOMPARE(w.zelle(2, 5), QStringLiteral("1"));
    }
    QCOMPARE(w.zelle(3, 5), QStringLiteral("1"));
    QCOMPARE(w.zelle(3, 4), QStringLiteral("STMR"));
}

void TstSubstanzeditor::werteditorBehaeltAuswahlBeimRollen_data() {
    QTest::addColumn<QString>("wie");
    for (const QString &wie : xrollen::wege())
        QTest::newRow(qPrintable(wie)) << wie;
}

/// Enter moves the value editor on to row 3 with that row's value selected; after scrolling, by whichever way,
/// the next digit replaces the value instead of being appended to it.
void TstSubstanzeditor::werteditorBehaeltAuswahlBeimRollen() {
    if (!x11::verfuegbar())
        QSKIP("real clicks on the scroll bar and real keys need the X server (xcb)");
    QFETCH(QString, wie);
    OffenerEditor w;
    QVERIFY(w.bereit);
    QVERIFY(x11::klicke(w.g->viewport(), w.zellmitte(2, 5)));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(w.e), Wartezeit);
    // The first digit replaces the selected "1", so the three keys make "2.4".
    for (const xcb_keysym_t t : {x11::Symbol::Ziffer(2), x11::Symbol::Period, x11::Symbol::Ziffer(4)})
        QVERIFY(x11::taste(t));
    QVERIFY(x11::taste(x11::Symbol::Return));
    QCOMPARE(w.zelle(2, 5), QStringLiteral("2.4"));
    QCOMPARE(w.g->row(), 3);
    QCOMPARE(w.e->selectedText(), QStringLiteral("1"));
    QVERIFY(xrollen::rolle(w.g, 3, 5, wie));
    // If scrolling had lost the selection, the digit would be added to the "1" already there and
    // the text would be "18" or "81".
    QVERIFY(x11::taste(x11::Symbol::Ziffer(8)));
    QVERIFY(w.e->isVisible());
    QCOMPARE(w.e->text(), QStringLiteral("8"));
    QVERIFY(x11::taste(x11::Symbol::Return));
    QCOMPARE(w.zelle(3, 5), QStringLiteral("8"));
}

/// Done clicked with a refused value: the refused row is current and the keys go to the grid, so that the user
/// corrects the value there at once.
void TstSubstanzeditor::fokusAufDerAbgelehntenZeile() {
    if (!x11::verfuegbar())
        QSKIP("real clicks and real keys need the X server (xcb)");
    TestPlattform::Installiert p;
    Fenster w(QStringLiteral("drei.tab"));
    QVERIFY(w.geladen);
    QVERIFY(QTest::qWaitForWindowActive(w.f.get(), Wartezeit));
    w.bearbeite(2);
    Raster *g = w.raster();
    QVERIFY(x11::klicke(g->viewport(), w.zellmitte(4, 5)));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), kind<QWidget>(*w.f, "EingabeSchadstoff"), Wartezeit);
    // The line end is needed, since a paste ignores a line that is not closed. The value is too
    // large for a double and is therefore refused by Done.
    QApplication::clipboard()->setText(QStringLiteral("1e400\r\n"));
    QVERIFY(x11::taste(x11::Symbol::Buchstabe('v'), {x11::Symbol::ControlL}));
    QCOMPARE(w.zelle(4, 5), QStringLiteral("1e400"));
    auto *ende = kind<QPushButton>(*w.f, "Ende");
    QVERIFY(x11::klicke(ende, ende->rect().center()));
    QCOMPARE(p->infos.size(), 1);
    QCOMPARE(ende->text(), QStringLiteral("Done"));
    QCOMPARE(g->row(), 4);
    // The click has given the focus to the Done button, or left it there during the message. The
    // refusal must move it to the grid, or the Delete key and the digit below would change
    // nothing.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(g), Wartezeit);
    QVERIFY(x11::taste(x11::Symbol::Delete));
    QVERIFY(x11::taste(x11::Symbol::Ziffer(2)));
    QCOMPARE(w.zelle(4, 5), QStringLiteral("2"));
    QVERIFY(x11::klicke(ende, ende->rect().center()));
    QCOMPARE(p->infos.size(), 1);
    QCOMPARE(ende->text(), QStringLiteral("Exit"));
    QCOMPARE(w.wert(3, 4), 2.0);
}

/// The value editor of row 2, with "7" typed, hidden while the wheel has its row out of view; Done refuses the
/// value of row 30 and makes that row current. The editor has closed: the wheel brings row 2 back without it,
/// and neither Enter nor Done writes its "7" anywhere.
void TstSubstanzeditor::abgelehnterWertSchliesstVerborgenenEditor() {
    if (!x11::verfuegbar())
        QSKIP("the real wheel and real keys need the X server (xcb)");
    OffenerEditor w;
    QVERIFY(w.bereit);
    // The refused value lies far below row 2, and it is written directly into the grid so that the
    // value editor is free to be opened on row 2.
    w.g->setTextMatrix(30, 5, QStringLiteral("1e400"));
    QVERIFY(x11::klicke(w.g->viewport(), w.zellmitte(2, 5)));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(w.e), Wartezeit);
    QVERIFY(x11::taste(x11::Symbol::Ziffer(7)));
    // Scrolls with the wheel until row 2 is out of view; the later call with true brings it back.
    // In between the editor is hidden but still open, with its "7" not yet stored.
    QVERIFY(xrollen::radBis(w.g, 2, 5, false));
    QVERIFY(!w.e->isVisible());
    auto *ende = kind<QPushButton>(*w.f, "Ende");
    QVERIFY(x11::klicke(ende, ende->rect().center()));
    QCOMPARE(w.p->infos.size(), 1);
    QCOMPARE(w.g->row(), 30);
    QVERIFY(xrollen::radBis(w.g, 2, 5, true));
    QVERIFY(!w.e->isVisible());
    // The current row is 30 now. If the editor were still alive, this Enter would put its 7 into
    // row 30 or row 2, so both cells are compared with their earlier texts.
    QVERIFY(x11::taste(x11::Symbol::Return));
    QCOMPARE(w.zelle(30, 5), QStringLiteral("1e400"));
    QCOMPARE(w.zelle(2, 5), QStringLiteral("1"));
    // Removes the reason for the refusal so that Done can succeed. Record 2 must then be stored
    // with its 1, which shows that the unconfirmed 7 was dropped.
    w.g->setTextMatrix(30, 5, QStringLiteral("3"));
    QVERIFY(x11::klicke(ende, ende->rect().center()));
    QCOMPARE(ende->text(), QStringLiteral("Exit"));
    QCOMPARE(w.wert(1, 2), 1.0);
    QCOMPARE(w.wert(1, 30), 3.0);
}

void TstSubstanzeditor::abgelehnterWertKommtInSicht_data() {
    QTest::addColumn<bool>("sichern"); // "&save" by its shortcut Ctrl+S instead of a click on Done
    QTest::newRow("Done") << false;
    QTest::newRow("save") << true;
}

/// Record 40's value made too large with real keys and confirmed with Enter, the wheel back to the top, then Done
/// or "&save": the refusal brings record 40 into view as the current row with the keys, so that the real keys
/// Delete and 7 change the value the user sees.
void TstSubstanzeditor::abgelehnterWertKommtInSicht() {
    if (!x11::verfuegbar())
        QSKIP("real clicks, the real wheel and real keys need the X server (xcb)");
    QFETCH(bool, sichern);
    OffenerEditor w;
    QVERIFY(w.bereit);
    // The letter "e" cannot be typed, so the number is made too large by its length. 308 nines are
    // just below 1E+308 and still fit into a double; 309 nines exceed the largest one, about
    // 1.8E+308.
    QVERIFY(xrollen::eingebenUndWegrollen(w.g, w.e, 40, 5, std::vector<xcb_keysym_t>(309, x11::Symbol::Ziffer(9))));
    QCOMPARE(w.zelle(40, 5), QString(309, '9'));
    auto *ende = kind<QPushButton>(*w.f, "Ende");
    if (sichern)
        QVERIFY(x11::taste(x11::Symbol::Buchstabe('s'), {x11::Symbol::ControlL}));
    else
        QVERIFY(x11::klicke(ende, ende->rect().center()));
    QCOMPARE(w.p->infos.size(), 1);
    QVERIFY2(w.p->infos[0].startsWith(QStringLiteral("The residue value of record 40 (")), qPrintable(w.p->infos[0]));
    QCOMPARE(ende->text(), QStringLiteral("Done"));
    QCOMPARE(w.g->row(), 40);
    QCOMPARE(w.g->col(), 5);
    // The grid stood at its top before the attempt. Making record 40 current would not be enough,
    // because the user would then correct a value that is out of sight.
    QVERIFY(w.g->zelleSichtbar(40, 5));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(w.g), Wartezeit);
    QVERIFY(x11::taste(x11::Symbol::Delete));
    QVERIFY(x11::taste(x11::Symbol::Ziffer(7)));
    QCOMPARE(w.zelle(40, 5), QStringLiteral("7"));
    QVERIFY(w.g->zelleSichtbar(40, 5));
    QVERIFY(x11::klicke(ende, ende->rect().center()));
    QCOMPARE(ende->text(), QStringLiteral("Exit"));
    QCOMPARE(w.wert(1, 40), 7.0);
}

void TstSubstanzeditor::tasteAufDemRasterZeigtDieZelle_data() {
    QTest::addColumn<uint>("symbol");
    QTest::addColumn<bool>("strg");
    QTest::addColumn<QString>("wert");    // record 40's value afterwards; "1" before
    QTest::addColumn<bool>("inDieSicht"); // the key brings record 40 into view
    QTest::addColumn<int>("spalte");      // the current cell's column before the key
    // The 7 is appended to the "1" of record 40 and gives "17"; Backspace removes the "1" and
    // leaves the cell empty. These two change the value and must show the row. Enter, a letter and
    // Ctrl+C change nothing and must leave the view alone.
    QTest::newRow("digit") << uint(x11::Symbol::Ziffer(7)) << false << QStringLiteral("17") << true << 5;
    QTest::newRow("Backspace") << uint(x11::Symbol::BackSpace) << false << QString() << true << 5;
    QTest::newRow("Enter") << uint(x11::Symbol::Return) << false << QStringLiteral("1") << false << 5;
    QTest::newRow("letter") << uint(x11::Symbol::Buchstabe('a')) << false << QStringLiteral("1") << false << 5;
    QTest::newRow("Ctrl+C") << uint(x11::Symbol::Buchstabe('c')) << true << QStringLiteral("1") << false << 5;
    // Every key first takes the current cell to the value column; that alone moves no view.
    QTest::newRow("kind column, digit") << uint(x11::Symbol::Ziffer(7)) << false << QStringLiteral("17") << true << 4;
    QTest::newRow("kind column, Enter") << uint(x11::Symbol::Return) << false << QStringLiteral("1") << false << 4;
    QTest::newRow("kind column, Ctrl+C") << uint(x11::Symbol::Buchstabe('c')) << true << QStringLiteral("1") << false
                                         << 4;
}

/// Record 40's value confirmed with Enter, which leaves the keys with the grid, and the wheel back to the top. A
/// real key that changes the value brings record 40 into view first, as a spreadsheet does; one that changes
/// nothing leaves the view where it is.
void TstSubstanzeditor::tasteAufDemRasterZeigtDieZelle() {
    if (!x11::verfuegbar())
        QSKIP("real clicks, the real wheel and real keys need the X server (xcb)");
    QFETCH(uint, symbol);
    QFETCH(bool, strg);
    QFETCH(QString, wert);
    QFETCH(bool, inDieSicht);
    QFETCH(int, spalte);
    OffenerEditor w;
    QVERIFY(w.bereit);
    if (spalte == 5) {
        // No keys are given, so the value is merely confirmed with Enter and stays "1". Row 40 is
        // the last, so Enter closes the editor and does not move on.
        QVERIFY(xrollen::eingebenUndWegrollen(w.g, w.e, 40, 5, {}));
    } else {
        // A click on the kind cell lays the kind combo over it and leaves the keys with the grid.
        QVERIFY(x11::klicke(w.g->viewport(), w.zellmitte(40, 4)));
        QTRY_COMPARE_WITH_TIMEOUT(w.g->col(), 4, Wartezeit);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.g));
        // Back to the top by the scroll bar's page area: the wheel over the combo would turn the combo.
        for (int n = 0; n < 20 && !w.g->zelleSichtbar(w.g->fixedRows(), 4); ++n) {
            const QPoint seite = xrollen::mitte(w.g, QStyle::SC_ScrollBarSubPage);
            QVERIFY(!seite.isNull() && x11::klicke(seite));
        }
        QVERIFY(!w.g->zelleSichtbar(40, 4));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.g));
    }
    // Read directly before the key, after all scrolling is done, as the position that a key
    // without effect on the value must not change.
    const int oben = w.g->verticalScrollBar()->value();
    if (strg)
        QVERIFY(x11::taste(symbol, {x11::Symbol::ControlL}));
    else
        QVERIFY(x11::taste(symbol));
    QCOMPARE(w.zelle(40, 5), wert);
    QCOMPARE(w.g->zelleSichtbar(40, 5), inDieSicht);
    if (!inDieSicht)
        QCOMPARE(w.g->verticalScrollBar()->value(), oben);
    QCOMPARE(w.g->row(), 40);
    QCOMPARE(kind<QPushButton>(*w.f, "Ende")->text(), QStringLiteral("Done"));
}

/// The kind combo laid over record 3's kind by a real click, with records 3 to 5 selected, and the real wheel
/// turned over it: the grid scrolls, and no kind changes, neither in the grid nor in the kind buffer.
void TstSubstanzeditor::radUeberDerArtRolltDasRaster() {
    if (!x11::verfuegbar())
        QSKIP("real clicks and the real wheel need the X server (xcb)");
    OffenerEditor w;
    QVERIFY(w.bereit);
    auto *combo = kind<QComboBox>(*w.f, "ArtSchadstoffwertCombo");
    QVERIFY(x11::klicke(w.g->viewport(), w.zellmitte(3, 4)));
    QTRY_VERIFY_WITH_TIMEOUT(combo->isVisible(), Wartezeit);
    // A kind chosen in the combo is set for all selected rows, so a wheel turn taken by the combo
    // would change three records at once. With several rows selected the check covers that case
    // too.
    w.g->setSelectionEnd(5, 4);
    const int index = combo->currentIndex();
    const int oben = w.g->verticalScrollBar()->value();
    // The wheel goes to the widget under the pointer, so the pointer must be over the combo before
    // it is turned.
    QVERIFY(zeigerUeber(combo));
    QVERIFY(x11::rad(combo->mapToGlobal(combo->rect().center()), 2));
    // Waits for the grid to move, which proves that the wheel events have arrived. Only then does
    // an unchanged index mean that the combo did not take them.
    QTRY_VERIFY_WITH_TIMEOUT(w.g->verticalScrollBar()->value() > oben, Wartezeit);
    QCOMPARE(combo->currentIndex(), index);
    for (int r = 3; r <= 5; ++r) {
        QCOMPARE(w.zelle(r, 4), QStringLiteral("STMR"));
        QCOMPARE(w.m.ArtSchadstoffwertPuffer.wert(1, static_cast<std::size_t>(r)), std::int16_t{0});
    }
}

/// The value editor on the last row wholly in view: Enter stores its value and opens the editor on the next row,
/// which comes into view with the editor over it and the keys in it.
void TstSubstanzeditor::enterZeigtDieNaechsteZeile() {
    if (!x11::verfuegbar())
        QSKIP("real clicks and real keys need the X server (xcb)");
    OffenerEditor w;
    QVERIFY(w.bereit);
    // How many rows fit depends on fonts and style, so the last visible row is searched for and
    // not written down as a number. The check after the loop makes sure that another record
    // follows it, or there would be nothing for Enter to bring into view.
    int letzte = 1;
    while (w.g->zelleSichtbar(letzte + 1, 5))
        ++letzte;
    QVERIFY(letzte + 1 < w.g->rows());
    QVERIFY(x11::klicke(w.g->viewport(), w.zellmitte(letzte, 5)));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(w.e), Wartezeit);
    QVERIFY(x11::taste(x11::Symbol::Ziffer(4)));
    QVERIFY(x11::taste(x11::Symbol::Return));
    QCOMPARE(w.zelle(letzte, 5), QStringLiteral("4"));
    QCOMPARE(w.g->row(), letzte + 1);
    QVERIFY(w.g->zelleSichtbar(letzte + 1, 5));
    // Besides being visible, the row must have the editor lying over it; the scrolling done by
    // Enter could otherwise leave the editor where the row used to be.
    QVERIFY(xrollen::liegtUeber(w.g, w.e, letzte + 1, 5));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.e));
    // Typed without another click, so it arrives only if the editor kept the keys after the
    // scrolling. The selected "1" is replaced, hence "6" and not "16".
    QVERIFY(x11::taste(x11::Symbol::Ziffer(6)));
    QVERIFY(x11::taste(x11::Symbol::Return));
    QCOMPARE(w.zelle(letzte + 1, 5), QStringLiteral("6"));
}

// Supplies the main function, with the application object that widgets need and the handling of
// test names given as arguments, on which dezimalkomma relies. The class with Q_OBJECT is defined
// in this source file and not in a header, so the code generated for it has to be included below.
QTEST_MAIN(TstSubstanzeditor)
#include "tst_substanzeditor.moc"
