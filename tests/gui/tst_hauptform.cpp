/*
 * Drives the main window, the start screen and the about box through their named controls, and
 * checks what the user would see, what the shared Module1 holds and what ends up in the data
 * files. Before each test a set of input files is prepared; tests may replace some of them, but
 * must do so before Form_Load or the restore reads them. An installed test platform stands in for
 * message boxes: it hands out the answers queued in `antworten` and records questions and notices.
 * Modal windows are handled by a timer queued before the call that opens them.
 */
#include "core/database/module1.h"
#include "gui/common/twips.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/mainwindow/infoscreen.h"
#include "gui/mainwindow/ueber.h"
#include "kind.h"
#include "testdaten.h"
#include "testplattform.h"
#include "warten.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <memory>

using namespace tarvelin;

namespace {

// The macro must be a string literal, as the compiler joins it with the subfolder's name.
const QString Fixture = QStringLiteral(TARVELIN_TEST_DATA "/mainwindow");
// These questions are compared word for word with the recorded ones, so a change of wording in the
// program has to be made here too.
const QString Speicherfrage = QStringLiteral("You modified the substance database. Do you want to save?");
const QString Sortierfrage = QStringLiteral("Do you want to sort the data base entries?");

// The entries in list order; that order is part of what the tests compare.
QStringList texte(const QListWidget *l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// The same for a list kept in Module1, so that the stored and the shown entries can be compared
// directly.
QStringList texte(const std::vector<std::string> &v) {
    QStringList t;
    for (const auto &s : v)
        t << QString::fromStdString(s);
    return t;
}

// A file that cannot be opened gives the same result as an empty one.
QByteArray inhalt(const QString &pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The tests do not build on one another: each has fresh input files and builds its own window and
// Module1.
class TestHauptform : public QObject {
    Q_OBJECT

    std::unique_ptr<Testdaten> m_daten;

    // Gives the path of one input file of the current test, so it may only be used between `init`
    // and `cleanup`.
    QString input(const QString &datei = {}) const { return m_daten->input(datei); }
    // Puts the fixture file `durch` in the place of an input file; an empty `durch` only deletes
    // it. The old file has to go first because QFile::copy does not overwrite. A failed copy marks
    // the test as failed but returns only from this helper, not from the test.
    void ersetze(const QString &datei, const QString &durch) {
        QFile::remove(input(datei));
        if (!durch.isEmpty())
            QVERIFY(QFile::copy(Fixture + "/" + durch, input(datei)));
    }

    /// A loaded main window on the fixture data.
    struct Fenster {
        // Declared before the window, so it is destroyed after it: the window is built on this
        // object.
        Module1 m;
        std::unique_ptr<Hauptform> h;
        // The mode is set before the window is built, so the window meets it from the beginning.
        // Loading is left to the test, which can thus prepare files or expect a failure.
        explicit Fenster(bool einfach = false) {
            m.EinfacherModus = einfach;
            h = std::make_unique<Hauptform>(m);
        }
        Hauptform &operator*() { return *h; }
        Hauptform *operator->() { return h.get(); }
    };
    // Puts the window into the state after a run without computing anything, so that a test can
    // see what hides the result again.
    static void zeigeErgebnis(Hauptform &h) {
        kind<QTextEdit>(h, "Ergebnis")->show();
        kind<QPushButton>(h, "ReportButton")->show();
    }
    /// The window's controls of the given names.
    static QList<QWidget *> widgets(Hauptform &h, std::initializer_list<const char *> namen) {
        QList<QWidget *> ws;
        for (const char *n : namen)
            ws << kind<QWidget>(h, n);
        return ws;
    }
    // True while either of the two still shows, so a test that expects false demands that both are
    // gone. `isHidden` looks at the control's own state and works although the window itself may
    // not be on screen.
    static bool ergebnisSichtbar(Hauptform &h) {
        return !kind<QTextEdit>(h, "Ergebnis")->isHidden() || !kind<QPushButton>(h, "ReportButton")->isHidden();
    }

private slots:
    // Qt Test calls this before each test function and each of its data rows, so changes to the
    // files do not carry over.
    void init() {
        m_daten = std::make_unique<Testdaten>(Fixture + "/Input");
        QVERIFY2(m_daten->fehler().isEmpty(), qPrintable(m_daten->fehler()));
    }
    // Runs after a failed test as well. Windows that are still open are closed first, while the
    // data they were loaded from is still there.
    void cleanup() {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        m_daten.reset();
    }

    // The state right after a full start: list contents, defaults, which controls are enabled or
    // shown, captions and shortcuts. Many other tests take this state as their starting point.
    void startVoll() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        QVERIFY(p->infos.isEmpty());
        QCOMPARE(h.windowTitle(), QStringLiteral("Tarvelin"));
        // The data folder is "Input" below the start directory.
        QCOMPARE(QString::fromStdString(f.m.Datenpfad.string()), QDir(m_daten->pfad()).filePath("Input"));
        QCOMPARE(QString::fromStdString(f.m.Startverzeichnis.string()), m_daten->pfad());
        QCOMPARE(texte(kind<QListWidget>(h, "Schadstoffliste")), (QStringList{"Alpha", "Beta", "Gamma"}));
        QCOMPARE(kind<QListWidget>(h, "Schadstoffliste")->currentRow(), 0);
        // "Wheat (grain)" is there twice on purpose: two records of different categories look the
        // same in the list. The tests of adding components rely on this.
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter1")),
                 (QStringList{"Wheat (grain)", "Maize (grain)", "Wheat (grain)", "Soybean (oil)", "Alfalfa (meal)"}));
        // The hidden lists run row for row beside the visible one. Row 2 is the second wheat, told
        // apart from the first only by its category.
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter1Kategorie")).at(2), QStringLiteral("By-Products"));
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter1ArtSchadstoffwert")), (QStringList{"0", "0", "0", "1", "0"}));
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->count(), 0);
        QCOMPARE(kind<QComboBox>(h, "Fischarten")->count(), 2);
        QCOMPARE(kind<QComboBox>(h, "Fischarten")->itemText(1), QStringLiteral("Rainbow trout"));
        QCOMPARE(kind<QComboBox>(h, "Fischarten")->currentIndex(), 0);
        QCOMPARE(kind<QComboBox>(h, "MinMax")->itemText(0), QStringLiteral("Maximum content"));
        QCOMPARE(kind<QComboBox>(h, "MinMax")->itemText(1), QStringLiteral("Minimum content"));
        QCOMPARE(kind<QComboBox>(h, "MinMax")->currentIndex(), 0);
        QCOMPARE(kind<QComboBox>(h, "ArtSchadstoffwertCombo")->itemText(0), QStringLiteral("STMR"));
        QCOMPARE(kind<QComboBox>(h, "ArtSchadstoffwertCombo")->itemText(1), QStringLiteral("STMR-P"));
        QCOMPARE(kind<QComboBox>(h, "Fischmehl")->count(), 4);
        QCOMPARE(kind<QComboBox>(h, "Fischmehl")->currentIndex(), 2);
        QVERIFY(kind<QComboBox>(h, "Fischmehl")->currentText().startsWith("68 % protein, 9"));
        // Filling the controls while loading must not count as a change by the user, or each exit
        // would ask about saving.
        QVERIFY(!f.m.DatenbankGeaendert);
        QVERIFY(!h.bearbeitetSubstanz());

        QVERIFY(kind<QPushButton>(h, "Loeschen")->isEnabled());
        // Nothing has been chosen yet, so there is nothing to take out; the delete button above is
        // on because there are three substances.
        QVERIFY(!kind<QPushButton>(h, "raus")->isEnabled());
        QVERIFY(!kind<QPushButton>(h, "alle_raus")->isEnabled());
        QVERIFY(kind<QPushButton>(h, "Rein")->isEnabled());
        QVERIFY(kind<QCheckBox>(h, "Check1")->isChecked() && kind<QCheckBox>(h, "Check2")->isChecked() &&
                kind<QCheckBox>(h, "Check4")->isChecked() && kind<QCheckBox>(h, "Check5")->isChecked());
        QVERIFY(kind<QRadioButton>(h, "Option3")->isChecked());
        QVERIFY(kind<QRadioButton>(h, "Option2")->isChecked());
        QVERIFY(!kind<QRadioButton>(h, "Option1")->isEnabled());

        // `isVisibleTo` asks whether a control would show if the window did, so the window need
        // not be opened for this.
        const QList<QWidget *> sichtbar =
            widgets(h, {"Label32", "Schadstoffliste", "Add",      "Edit",         "Kopieren", "Loeschen",
                        "Label31", "Fischfutter1",    "Label1",   "Fischfutter2", "Rein",     "alle_rein",
                        "raus",    "alle_raus",       "Command1", "Label9",       "Frame2",   "Option3",
                        "Option4", "Optimierung",     "Ende",     "Image1",       "Label3",   "Label6",
                        "Label7",  "Label8",          "Line1",    "Line2",        "Image2"});
        // These exist from the start and are only hidden; other modes, the editor or a finished
        // run bring them out.
        const QList<QWidget *> verborgen = widgets(h, {"Ergebnis",
                                                       "ReportButton",
                                                       "Check1",
                                                       "Check4",
                                                       "Check5",
                                                       "Check2",
                                                       "Frame1",
                                                       "Optimierung2",
                                                       "Fischarten",
                                                       "MinMax",
                                                       "Fischmehl",
                                                       "FischmehlCaption",
                                                       "Schadstoffname",
                                                       "Label5",
                                                       "Suche",
                                                       "Go",
                                                       "Abbrechen",
                                                       "schadstoffwerte",
                                                       "EingabeSchadstoff",
                                                       "ArtSchadstoffwertCombo",
                                                       "Fischfutter1Commodity",
                                                       "Fischfutter1Kategorie",
                                                       "Fischfutter1ArtSchadstoffwert",
                                                       "Fischfutter2Commodity",
                                                       "Fischfutter2Kategorie",
                                                       "Fischfutter2ArtSchadstoffwert",
                                                       "Image3",
                                                       "Image4",
                                                       "Image5",
                                                       "Image6",
                                                       "Image7",
                                                       "Image8"});
        for (QWidget *w : sichtbar)
            QVERIFY2(w->isVisibleTo(&h), qPrintable(w->objectName()));
        for (QWidget *w : verborgen)
            QVERIFY2(!w->isVisibleTo(&h), qPrintable(w->objectName()));

        // Captions.
        QCOMPARE(kind<QLabel>(h, "Label32")->text(), QStringLiteral("Substances database"));
        // The blank at the end belongs to the caption and is compared too.
        QCOMPARE(kind<QPushButton>(h, "Edit")->text(), QStringLiteral("Edit "));
        QCOMPARE(kind<QPushButton>(h, "Kopieren")->text(), QStringLiteral("Copy "));
        QCOMPARE(kind<QPushButton>(h, "Command1")->text(), QStringLiteral("Show details"));
        QCOMPARE(kind<QCheckBox>(h, "Check2")->text(), QStringLiteral("\"maximum reasonable balanced diet (MRBD)\""));
        QCOMPARE(kind<QPushButton>(h, "Ende")->text(), QStringLiteral("Exit"));
        QCOMPARE(kind<QPushButton>(h, "Rein")->toolTip(),
                 QStringLiteral("Add the chosen component(s) to optimization."));
        QCOMPARE(kind<QPushButton>(h, "alle_raus")->toolTip(),
                 QStringLiteral("Remove all components from optimization."));

        // Menus: "&Edit" is hidden but its item still works when driven.
        QVERIFY(!kind<QMenu>(h, "MenuEdit")->menuAction()->isVisible());
        QVERIFY(kind<QAction>(h, "restore")->isVisible());
        QCOMPARE(kind<QAction>(h, "save")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(kind<QAction>(h, "exit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(kind<QAction>(h, "menuHilfe")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(kind<QAction>(h, "MenuFischfutter")->text(), QStringLiteral("&Feed components"));
        QVERIFY(h.findChild<QPushButton *>("Optimierung2") == kind<QPushButton>(h, "Optimierung2"));
    }

    // The simple mode uses the same window with fewer controls, moved into a narrower frame. The
    // test checks what is gone, where the rest stands and that nothing overlaps or sticks out.
    void startEinfach() {
        TestPlattform::Installiert p;
        Fenster f(true);
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        // The casts give all entries one type, without which the compiler could not deduce the
        // list to loop over.
        for (QWidget *w :
             {static_cast<QWidget *>(kind<QListWidget>(h, "Fischfutter2")),
              static_cast<QWidget *>(kind<QPushButton>(h, "Rein")),
              static_cast<QWidget *>(kind<QPushButton>(h, "raus")),
              static_cast<QWidget *>(kind<QPushButton>(h, "alle_rein")),
              static_cast<QWidget *>(kind<QPushButton>(h, "alle_raus")),
              static_cast<QWidget *>(kind<QLabel>(h, "Label31")), static_cast<QWidget *>(kind<QCheckBox>(h, "Check1")),
              static_cast<QWidget *>(kind<QCheckBox>(h, "Check2")),
              static_cast<QWidget *>(kind<QComboBox>(h, "MinMax")),
              static_cast<QWidget *>(kind<QPushButton>(h, "Optimierung2")),
              static_cast<QWidget *>(kind<Bild>(h, "Image6"))})
            QVERIFY2(!w->isVisibleTo(&h), qPrintable(w->objectName()));
        // The fish-meal choice is the other way round: hidden in the full window and shown here.
        QVERIFY(kind<QComboBox>(h, "Fischmehl")->isVisibleTo(&h));
        QVERIFY(kind<QLabel>(h, "FischmehlCaption")->isVisibleTo(&h));
        // Hidden but still ticked: the option keeps its default even though the user cannot reach
        // it.
        QVERIFY(kind<QCheckBox>(h, "Check1")->isChecked());
        QVERIFY(!kind<QAction>(h, "restore")->isVisible());
        QVERIFY(!kind<QMenu>(h, "MenuEdit")->menuAction()->isVisible());
        QCOMPARE(h.width(), twips(9000));

        // Back from pixels to twips, the unit in which the expected places below are given.
        auto pos = [](QWidget *w) { return QPoint(inTwips(w->x()), inTwips(w->y())); };
        // Whole pixels cannot hit each twip value, so anything less than one pixel off is
        // accepted. A negative `oben` means that only the left edge is checked.
        auto naheBei = [](QPoint ist, int links, int oben) {
            return std::abs(ist.x() - links) < TwipsProPixel && (oben < 0 || std::abs(ist.y() - oben) < TwipsProPixel);
        };
        QVERIFY(naheBei(pos(kind<QListWidget>(h, "Fischfutter1")), 4000, -1));
        QVERIFY(naheBei(pos(kind<QPushButton>(h, "Command1")), 4000, -1));
        QVERIFY(naheBei(pos(kind<QLabel>(h, "Label1")), 4000, -1));
        QVERIFY(naheBei(pos(kind<QComboBox>(h, "Fischarten")), 4000, -1));
        QVERIFY(naheBei(pos(kind<QLabel>(h, "FischmehlCaption")), 4000, 3050));
        QVERIFY(naheBei(pos(kind<QComboBox>(h, "Fischmehl")), 4000, 3400));
        QVERIFY(naheBei(pos(kind<QPushButton>(h, "Optimierung")), 7000, 600));
        QVERIFY(naheBei(pos(kind<QPushButton>(h, "ReportButton")), 7000, 2880));
        QVERIFY(naheBei(pos(kind<QTextEdit>(h, "Ergebnis")), 7000, 1440));
        QVERIFY(naheBei(pos(kind<QPushButton>(h, "Ende")), 7000, -1));
        QVERIFY(naheBei(pos(kind<Bild>(h, "Image1")), 7840, -1));
        // What the simple layout shows lies inside its narrower window.
        for (QWidget *w :
             {static_cast<QWidget *>(kind<QPushButton>(h, "Optimierung")),
              static_cast<QWidget *>(kind<QPushButton>(h, "Ende")), static_cast<QWidget *>(kind<Bild>(h, "Image1")),
              static_cast<QWidget *>(kind<QTextEdit>(h, "Ergebnis")),
              static_cast<QWidget *>(kind<QComboBox>(h, "Fischmehl")),
              static_cast<QWidget *>(kind<QGroupBox>(h, "Frame2"))})
            QVERIFY2(w->geometry().right() < h.width(), qPrintable(w->objectName()));
        // The list and the fish-meal box share the left edge 4000, so only their heights keep them
        // apart.
        QVERIFY(
            !kind<QListWidget>(h, "Fischfutter1")->geometry().intersects(kind<QComboBox>(h, "Fischmehl")->geometry()));
        QVERIFY(!kind<QPushButton>(h, "Ende")->geometry().intersects(kind<Bild>(h, "Image1")->geometry()));
        // The list stays clear of the run column beside it (the result line shows there after a run).
        for (QWidget *w : {static_cast<QWidget *>(kind<QPushButton>(h, "Optimierung")),
                           static_cast<QWidget *>(kind<QTextEdit>(h, "Ergebnis")),
                           static_cast<QWidget *>(kind<QPushButton>(h, "ReportButton"))})
            QVERIFY2(!kind<QListWidget>(h, "Fischfutter1")->geometry().intersects(w->geometry()),
                     qPrintable(w->objectName()));
    }

    // Guards the layout of the full window against overlapping controls and against lists too
    // narrow for their entries.
    void vollesLayout() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        // No two controls on screen cover each other, the result line and the Report button included.
        zeigeErgebnis(h);
        QList<QWidget *> sichtbar;
        // Only siblings have positions in the same coordinates. A control inside a frame is placed
        // relative to that frame, so comparing it here would report overlaps that do not exist.
        for (QWidget *w : h.centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(&h))
                sichtbar << w;
        // Starting at a + 1 takes each pair once and compares no control with itself.
        for (int a = 0; a < sichtbar.size(); ++a)
            for (int b = a + 1; b < sichtbar.size(); ++b)
                QVERIFY2(!sichtbar[a]->geometry().intersects(sichtbar[b]->geometry()),
                         qPrintable(sichtbar[a]->objectName() + " / " + sichtbar[b]->objectName()));
        // Both component lists show a long entry without scrolling sideways.
        const QString lang = QStringLiteral("Rapeseed (meal, solvent-extracted)");
        for (QListWidget *l : {kind<QListWidget>(h, "Fischfutter1"), kind<QListWidget>(h, "Fischfutter2")}) {
            // The space left for text: the width without the frame on both sides and without a
            // vertical scroll bar, which is taken off even if none shows. The text gets 6 pixels
            // of leeway in the check below.
            const int frei = l->width() - 2 * l->frameWidth() - l->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            QVERIFY2(l->fontMetrics().horizontalAdvance(lang) + 6 <= frei, qPrintable(l->objectName()));
        }
    }

    // An empty file name keeps the normal data with its three substances.
    void loeschenNurAbZweiStoffen_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("aktiv");
        QTest::newRow("three substances") << QString() << true;
        QTest::newRow("one substance") << "ein_stoff.tab" << false;
    }
    // Deleting is offered only while at least one substance would be left over. Here the button is
    // judged after loading; after a restore it is checked in a test of its own.
    void loeschenNurAbZweiStoffen() {
        QFETCH(QString, datei);
        QFETCH(bool, aktiv);
        if (!datei.isEmpty())
            ersetze("feedstuff.tab", datei);
        TestPlattform::Installiert p;
        Fenster f;
        QVERIFY(f->Form_Load());
        QCOMPARE(kind<QPushButton>(*f, "Loeschen")->isEnabled(), aktiv);
    }

    // Each row names the file to damage, its replacement and the place the message must give.
    // Without a replacement the file is deleted, and an empty place is found in any message, so
    // nothing is asked of it there.
    void kaputteDatei_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("durch");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("species file too short") << "Species.tab"
                                                << "fischarten_zwei_zeilen.tab"
                                                << ", line 3";
        QTest::newRow("feed record too short") << "feedstuff.tab"
                                               << "kurze_zeile.tab"
                                               << ", line 3";
        QTest::newRow("feed database missing") << "feedstuff.tab" << QString() << QString();
        QTest::newRow("too few fish-meal types") << "Fishmeal.tab"
                                                 << "fischmehl_zu_wenig.tab" << QString();
    }
    // A file that cannot be used makes Form_Load return false after exactly one notice, which must
    // name the full path of the file at fault.
    void kaputteDatei() {
        QFETCH(QString, datei);
        QFETCH(QString, durch);
        QFETCH(QString, zeile);
        ersetze(datei, durch);
        TestPlattform::Installiert p;
        Fenster f;
        QVERIFY(!f->Form_Load());
        QCOMPARE(p->infos.size(), 1);
        QVERIFY2(p->infos.at(0).contains(input(datei)), qPrintable(p->infos.at(0)));
        QVERIFY2(p->infos.at(0).contains(zeile), qPrintable(p->infos.at(0)));
    }

    // The texts of the start screen. No data files are loaded for this, as they are read only when
    // the main window starts.
    void startbildschirm() {
        TestPlattform::Installiert p;
        Module1 m;
        Infoscreen s(m);
        QCOMPARE(kind<QLabel>(s, "Label1")->text(), QStringLiteral("Tarvelin 1.0.20"));
        QCOMPARE(kind<QLabel>(s, "Label3")->text(), QStringLiteral("08-Mar-2018"));
        // The maker's line comes from one function that the about box uses as well, so the two
        // cannot differ.
        QCOMPARE(kind<QLabel>(s, "Label2")->text(), Infoscreen::herstellerzeile());
        QVERIFY(!kind<QLabel>(s, "Label2")->text().isEmpty());
        QVERIFY(!kind<QLabel>(s, "Label4")->text().isEmpty());
        QCOMPARE(Infoscreen::versionsdatum(m), QStringLiteral("08-Mar-2018"));
        QCOMPARE(kind<QPushButton>(s, "Command1")->text(), QStringLiteral("START"));
        QCOMPARE(kind<QPushButton>(s, "Command2")->text(), QStringLiteral("EXIT"));
        QCOMPARE(kind<QPushButton>(s, "SimpleButton")->text(), QStringLiteral("SIMPLE"));
        // The button for the simple mode exists but is hidden.
        QVERIFY(!kind<QPushButton>(s, "SimpleButton")->isVisibleTo(&s));
        QVERIFY(s.windowTitle().isEmpty());
    }

    void start_data() {
        QTest::addColumn<bool>("einfach");
        QTest::newRow("START") << false;
        QTest::newRow("SIMPLE") << true;
    }
    // Starting from either button opens the main window in the matching mode and takes the start
    // screen away. The hidden "SIMPLE" button can be used as well, because `click()` asks only
    // whether a button is enabled, not whether it shows.
    void start() {
        QFETCH(bool, einfach);
        TestPlattform::Installiert p;
        Module1 m;
        Infoscreen s(m);
        s.show();
        (einfach ? kind<QPushButton>(s, "SimpleButton") : kind<QPushButton>(s, "Command1"))->click();
        // There is no main window until a start succeeds, so this has to hold before the lines
        // below use the pointer.
        QVERIFY(s.hauptform());
        QCOMPARE(m.EinfacherModus, einfach);
        QVERIFY(s.hauptform()->isVisible());
        QVERIFY(!s.isVisible());
        QVERIFY(!s.startFehlgeschlagen());
        QCOMPARE(kind<QListWidget>(*s.hauptform(), "Fischfutter2")->count(), 0);
        QVERIFY(m.Fischfutter2.empty());
        QCOMPARE(kind<QListWidget>(*s.hauptform(), "Fischfutter2")->isVisibleTo(s.hauptform()), !einfach);
        // Only the simple mode has a fixed width to compare with; in the full mode the width is
        // compared with itself.
        QCOMPARE(s.hauptform()->width(), einfach ? twips(9000) : s.hauptform()->width());
        // It takes the start screen's place in the middle of the screen, whole on it.
        QWidget *h = s.hauptform();
        const QRect bildschirm = h->screen()->availableGeometry();
        // On a screen smaller than the window it can be neither centred nor wholly visible, so
        // then only its upper left corner must be on the screen.
        if (h->frameGeometry().width() <= bildschirm.width() && h->frameGeometry().height() <= bildschirm.height()) {
            // A window manager may move the window a little later, hence the wait. Two pixels
            // allow for halving odd sizes.
            QTRY_VERIFY_WITH_TIMEOUT(qAbs(h->frameGeometry().center().x() - bildschirm.center().x()) <= 2, Wartezeit);
            QVERIFY(bildschirm.contains(h->frameGeometry()));
        } else {
            QVERIFY(bildschirm.contains(h->frameGeometry().topLeft()));
        }
    }

    // A failed start leaves no main window, yet the start screen closes too. `startFehlgeschlagen`
    // is what tells this apart from a normal end.
    void startMitKaputterDatei() {
        ersetze("feedstuff.tab", "kurze_zeile.tab");
        TestPlattform::Installiert p;
        Module1 m;
        Infoscreen s(m);
        s.show();
        kind<QPushButton>(s, "Command1")->click();
        QVERIFY(!s.hauptform());
        QVERIFY(s.startFehlgeschlagen());
        QVERIFY(!s.isVisible());
        QCOMPARE(p->infos.size(), 1);
        QVERIFY(p->infos.at(0).contains("feedstuff.tab"));
    }

    // "EXIT" reports the end of the program exactly once and does not build the main window.
    void startbildschirmExit() {
        Module1 m;
        Infoscreen s(m);
        s.show();
        QSignalSpy ende(&s, &Infoscreen::programmBeendet);
        kind<QPushButton>(s, "Command2")->click();
        QCOMPARE(ende.count(), 1);
        QVERIFY(!s.isVisible());
        QVERIFY(!s.hauptform());
    }

    // Rows 0 and 2 have the same text, and the chosen list takes a text only once. The first one
    // wins: the category stored with it is that of row 0, not "By-Products".
    void reinMitGleichenTexten() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        kind<QListWidget>(h, "Fischfutter1")->item(0)->setSelected(true);
        kind<QListWidget>(h, "Fischfutter1")->item(2)->setSelected(true);
        kind<QPushButton>(h, "Rein")->click();
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter2")), QStringList{"Wheat (grain)"});
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter2Commodity")), QStringList{"grain"});
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter2Kategorie")), QStringList{"Cereal Grains/ Crop Seeds"});
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter2ArtSchadstoffwert")), QStringList{"0"});
        // Module1 keeps its own copy of the chosen components, which must stay in step with the
        // list on screen.
        QCOMPARE(texte(f.m.Fischfutter2.texte), texte(kind<QListWidget>(h, "Fischfutter2")));
        QVERIFY(kind<QPushButton>(h, "raus")->isEnabled());
        QVERIFY(kind<QPushButton>(h, "alle_raus")->isEnabled());
    }

    // Without a selection the button changes no list and the remove button stays off.
    void reinOhneAuswahl() {
        TestPlattform::Installiert p;
        Fenster f;
        QVERIFY(f->Form_Load());
        kind<QPushButton>(*f, "Rein")->click();
        QCOMPARE(kind<QListWidget>(*f, "Fischfutter2")->count(), 0);
        QVERIFY(!kind<QPushButton>(*f, "raus")->isEnabled());
    }

    // Soybean is chosen first and keeps its place at the top; the others follow in list order.
    // Five entries give four, since the second wheat is skipped.
    void alleReinMitSchonGewaehlten() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        kind<QListWidget>(h, "Fischfutter1")->item(3)->setSelected(true);
        kind<QPushButton>(h, "Rein")->click();
        kind<QPushButton>(h, "alle_rein")->click();
        const QStringList erwartet{"Soybean (oil)", "Wheat (grain)", "Maize (grain)", "Alfalfa (meal)"};
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter2")), erwartet);
        QCOMPARE(texte(f.m.Fischfutter2.texte), erwartet);
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter2Commodity")), (QStringList{"oil", "grain", "grain", "meal"}));
        // The "1" has moved to the front together with Soybean, so the hidden lists follow the
        // order of choosing and not that of the source list.
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter2ArtSchadstoffwert")), (QStringList{"1", "0", "0", "0"}));
    }

    // Takes components out one by one and follows the current row, so that repeated clicks keep
    // working: no current row, the last, the first and finally the only entry.
    void raus() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        // Row 2 is left out because its text equals row 0 and would not be added.
        for (int i : {0, 1, 3})
            kind<QListWidget>(h, "Fischfutter1")->item(i)->setSelected(true);
        kind<QPushButton>(h, "Rein")->click();
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->count(), 3);

        // No current entry: nothing happens.
        kind<QListWidget>(h, "Fischfutter2")->setCurrentRow(-1);
        kind<QPushButton>(h, "raus")->click();
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->count(), 3);

        // The last of three: two remain, the new last one current.
        kind<QListWidget>(h, "Fischfutter2")->setCurrentRow(2);
        kind<QPushButton>(h, "raus")->click();
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter2")), (QStringList{"Wheat (grain)", "Maize (grain)"}));
        // The hidden lists must lose the same row, or the details of the remaining entries would
        // be shifted.
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter2Commodity")), (QStringList{"grain", "grain"}));
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->currentRow(), 1);
        QVERIFY(kind<QPushButton>(h, "raus")->isEnabled());

        // The first: the one that moved up becomes current.
        kind<QListWidget>(h, "Fischfutter2")->setCurrentRow(0);
        kind<QPushButton>(h, "raus")->click();
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter2")), QStringList{"Maize (grain)"});
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->currentRow(), 0);

        // The only one: empty, "<---" and "<<----" off, "--->" on.
        kind<QPushButton>(h, "Rein")->setEnabled(false);
        // The add button was switched off by hand just before, so that the check below can show
        // that emptying the list switches it on again.
        kind<QPushButton>(h, "raus")->click();
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->count(), 0);
        QVERIFY(f.m.Fischfutter2.empty());
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2Kategorie")->count(), 0);
        QVERIFY(!kind<QPushButton>(h, "raus")->isEnabled());
        QVERIFY(!kind<QPushButton>(h, "alle_raus")->isEnabled());
        QVERIFY(kind<QPushButton>(h, "Rein")->isEnabled());
    }

    // Emptying everything at once must clear the visible list, the hidden ones and the copy in
    // Module1 together.
    void alleRaus() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        kind<QPushButton>(h, "alle_rein")->click();
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->count(), 4);
        kind<QPushButton>(h, "alle_raus")->click();
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->count(), 0);
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2Commodity")->count(), 0);
        QVERIFY(f.m.Fischfutter2.empty());
        QVERIFY(!kind<QPushButton>(h, "raus")->isEnabled());
        QVERIFY(!kind<QPushButton>(h, "alle_raus")->isEnabled());
    }

    // Chosen components belong to one substance. Another substance fills the source list with
    // other records and residue values, so the chosen list has to be emptied.
    void andereSubstanzLeertGewaehlte() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        kind<QPushButton>(h, "alle_rein")->click();
        kind<QListWidget>(h, "Fischfutter1")->item(0)->setSelected(true);
        kind<QListWidget>(h, "Schadstoffliste")->setCurrentRow(1);
        // Both substances' lists begin with "Wheat (grain)": the new list still starts unselected.
        QVERIFY(kind<QListWidget>(h, "Fischfutter1")->selectedItems().isEmpty());
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter1")),
                 (QStringList{"Wheat (grain)", "Wheat (grain)", "Alfalfa (meal)"}));
        // The first wheat now carries "1" where it had "0" for Alpha: the entry belongs to the
        // record and the substance together.
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter1ArtSchadstoffwert")), (QStringList{"1", "0", "0"}));
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->count(), 0);
        QVERIFY(f.m.Fischfutter2.empty());
        // Zero and negative residues leave every record out.
        kind<QListWidget>(h, "Schadstoffliste")->setCurrentRow(2);
        QCOMPARE(kind<QListWidget>(h, "Fischfutter1")->count(), 0);
        QCOMPARE(kind<QListWidget>(h, "Fischfutter1Commodity")->count(), 0);
    }

    // The same feed has a limit for each species, so only the last number of the tip changes.
    void tooltip_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("maximum");
        QTest::newRow("carp") << 0 << "30";
        QTest::newRow("trout") << 1 << "25";
    }
    // Clicking a component shows its contents as a tip, which stays until the mouse has moved away
    // in both directions.
    void tooltip() {
        QFETCH(int, art);
        QFETCH(QString, maximum);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        // Mouse positions and tips need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&h, Wartezeit));
        kind<QComboBox>(h, "Fischarten")->setCurrentIndex(art);
        // The species options do not count, only the species list that a run sets.
        kind<QRadioButton>(h, "Option4")->setChecked(art == 0);

        // The viewport, not the list itself, receives the mouse events of a scrolling widget, and
        // the item positions are counted from its corner.
        QWidget *vp = kind<QListWidget>(h, "Fischfutter1")->viewport();
        const QPoint druck = kind<QListWidget>(h, "Fischfutter1")
                                 ->visualItemRect(kind<QListWidget>(h, "Fischfutter1")->item(2))
                                 .center();
        QTest::mouseClick(vp, Qt::LeftButton, {}, druck);
        QCOMPARE(kind<QListWidget>(h, "Fischfutter1")->currentRow(), 2);
        // The tip writes numbers with the window's decimal separator, so the expected text must
        // not fix a point or a comma.
        const QString t = QString(QLatin1Char(h.dezimaltrenner()));
        QCOMPARE(kind<QListWidget>(h, "Fischfutter1")->toolTip(),
                 "Protein content: 15 %, Lipid content: 4 %  Testicide content: 0" + t +
                     "4 mg/kg. Max. content in food: " + maximum + " %");
        // The window remembers where the click was and measures later mouse moves against that
        // point.
        QCOMPARE(h.tooltipPunkt().x(), static_cast<float>(druck.x()));
        // The tip is on screen after the click, not only while the button is held down.
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), kind<QListWidget>(h, "Fischfutter1")->toolTip());

        // The event goes straight to the viewport with no button held, so the test does not depend
        // on where the real mouse pointer is.
        auto bewege = [vp](QPoint pos) {
            QMouseEvent e(QEvent::MouseMove, pos, vp->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &e);
        };
        bewege(druck + QPoint(0, 3)); // only vertically away: stays
        QVERIFY(!kind<QListWidget>(h, "Fischfutter1")->toolTip().isEmpty());
        bewege(druck + QPoint(4, 0)); // only horizontally away: stays
        QVERIFY(!kind<QListWidget>(h, "Fischfutter1")->toolTip().isEmpty());
        QVERIFY(QToolTip::isVisible());
        bewege(druck + QPoint(4, 3));
        QVERIFY(kind<QListWidget>(h, "Fischfutter1")->toolTip().isEmpty());
        // Qt hides a tip with a short delay, so the list's text is gone before the tip itself is.
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), Wartezeit);
    }

    // A click into an empty list hits no row, so there is no record to describe and no tip may be
    // set.
    void tooltipLeereListe() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h, Wartezeit));
        kind<QListWidget>(h, "Schadstoffliste")->setCurrentRow(2); // no component carries it
        QTest::mouseClick(kind<QListWidget>(h, "Fischfutter1")->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(kind<QListWidget>(h, "Fischfutter1")->toolTip().isEmpty());
    }

    // The row names serve as keys of the action table in the test, so a new row needs an entry
    // there as well.
    void aenderungVerbirgtErgebnis_data() {
        QTest::addColumn<QString>("was");
        for (const char *w : {"Check1", "Check2", "Check4", "Check5", "Option1", "Option2", "Option3", "Option4",
                              "Fischarten", "MinMax", "Fischmehl", "Schadstoffliste", "Rein ohne Auswahl", "raus",
                              "alle_rein", "alle_raus", "restore No"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    // Anything that changes the input of a run makes the shown result outdated, so the result line
    // and the report button must go. This also covers clicks that change nothing in the end, such
    // as adding without a selection or answering "No" to the restore.
    void aenderungVerbirgtErgebnis() {
        QFETCH(QString, was);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        // Removing needs something to remove, and a single removal needs a current row as well.
        if (was == "raus" || was == "alle_raus") {
            kind<QPushButton>(h, "alle_rein")->click();
            kind<QListWidget>(h, "Fischfutter2")->setCurrentRow(0);
        }
        // Checking a radio button that is already on sends no signal, and Option2 and Option3 are
        // on from the start. So the other button of the pair is switched on first, and the action
        // then switches back.
        if (was == "Option2" || was == "Option4")
            (was == "Option2" ? kind<QRadioButton>(h, "Option1") : kind<QRadioButton>(h, "Option4"))->setChecked(true);
        // Comes after the preparations because those hide the result themselves.
        zeigeErgebnis(h);
        // For "Option3" and "Option4" the action checks the other one of the two, so the named
        // button is the one switched off. Option1 can be checked from code although it is disabled
        // for the user.
        const std::map<QString, std::function<void()>> aktion = {
            {"Check1", [&] { kind<QCheckBox>(h, "Check1")->click(); }},
            {"Check2", [&] { kind<QCheckBox>(h, "Check2")->click(); }},
            {"Check4", [&] { kind<QCheckBox>(h, "Check4")->click(); }},
            {"Check5", [&] { kind<QCheckBox>(h, "Check5")->click(); }},
            {"Option1", [&] { kind<QRadioButton>(h, "Option1")->setChecked(true); }},
            {"Option2", [&] { kind<QRadioButton>(h, "Option2")->setChecked(true); }},
            {"Option3", [&] { kind<QRadioButton>(h, "Option4")->setChecked(true); }},
            {"Option4", [&] { kind<QRadioButton>(h, "Option3")->setChecked(true); }},
            {"Fischarten", [&] { kind<QComboBox>(h, "Fischarten")->setCurrentIndex(1); }},
            {"MinMax", [&] { kind<QComboBox>(h, "MinMax")->setCurrentIndex(1); }},
            {"Fischmehl", [&] { kind<QComboBox>(h, "Fischmehl")->setCurrentIndex(0); }},
            {"Schadstoffliste", [&] { kind<QListWidget>(h, "Schadstoffliste")->setCurrentRow(1); }},
            {"Rein ohne Auswahl", [&] { kind<QPushButton>(h, "Rein")->click(); }},
            {"raus", [&] { kind<QPushButton>(h, "raus")->click(); }},
            {"alle_rein", [&] { kind<QPushButton>(h, "alle_rein")->click(); }},
            {"alle_raus", [&] { kind<QPushButton>(h, "alle_raus")->click(); }},
            {"restore No",
             [&] {
                 p->antworten = {false};
                 kind<QAction>(h, "restore")->trigger();
             }},
        };
        // `at` throws on an unknown name, so a data row without an action cannot pass unnoticed.
        aktion.at(was)();
        QVERIFY(!ergebnisSichtbar(h));
    }

    // Three ways out with four courses each make twelve rows. "Yes, No" saves in the existing
    // order; "Yes, Yes" saves sorted.
    void beenden_data() {
        QTest::addColumn<int>("weg"); // 0 the button, 1 the menu item, 2 the window frame
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<QList<bool>>("antworten");
        QTest::addColumn<int>("fragen");
        QTest::addColumn<bool>("geschrieben");
        QTest::addColumn<bool>("sortiert");
        for (int weg : {0, 1, 2}) {
            const QByteArray w = QByteArray::number(weg);
            QTest::newRow(w + " unchanged") << weg << false << QList<bool>{} << 0 << false << false;
            QTest::newRow(w + " No") << weg << true << QList<bool>{false} << 1 << false << false;
            QTest::newRow(w + " Yes, No") << weg << true << QList<bool>{true, false} << 2 << true << false;
            QTest::newRow(w + " Yes, Yes") << weg << true << QList<bool>{true, true} << 2 << true << true;
        }
    }
    // All ways out follow the same path: ask about saving only if something changed, ask about
    // sorting only after a "Yes", write, and then report the end. Answering "No" also ends the
    // program but leaves the file untouched.
    void beenden() {
        QFETCH(int, weg);
        QFETCH(bool, geaendert);
        QFETCH(QList<bool>, antworten);
        QFETCH(int, fragen);
        QFETCH(bool, geschrieben);
        QFETCH(bool, sortiert);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        const QByteArray vorher = inhalt(input("feedstuff.tab"));
        f.m.Werte(3, 2) = 7.25; // Alpha in Maize
        // The value above was set past the editor, so the flag has to be set by hand. In the
        // unchanged rows it stays false, and the altered value must then not reach the file.
        f.m.DatenbankGeaendert = geaendert;
        p->antworten = antworten;
        QSignalSpy ende(&h, &Hauptform::programmBeendet);

        if (weg == 0)
            kind<QPushButton>(h, "Ende")->click();
        else if (weg == 1)
            kind<QAction>(h, "exit")->trigger();
        else
            h.close();

        // Closing the window is part of each way out, yet the end must be reported only once.
        QCOMPARE(ende.count(), 1);
        QVERIFY(!h.isVisible());
        QCOMPARE(p->fragen.size(), fragen);
        // Both questions, the sort question after the save question too, belong to the main window.
        for (QWidget *eltern : p->frageEltern)
            QCOMPARE(eltern, &h);
        if (fragen > 0)
            QCOMPARE(p->fragen.at(0), Speicherfrage);
        if (fragen > 1)
            QCOMPARE(p->fragen.at(1), Sortierfrage);
        QVERIFY(p->infos.isEmpty());
        const QByteArray nachher = inhalt(input("feedstuff.tab"));
        // Compares the whole file, so a rewrite that altered as little as one byte would count as
        // written.
        QCOMPARE(nachher != vorher, geschrieben);
        if (geschrieben) {
            const QList<QByteArray> zeilen = nachher.split('\n');
            QVERIFY(zeilen.size() > 3);
            // The file is written with the same decimal separator as the window uses: "7,25" or
            // "7.25".
            QVERIFY(nachher.contains("7" + QByteArray(1, h.dezimaltrenner()) + "25"));
            QCOMPARE(zeilen.at(1).startsWith("By-Products"), sortiert);
        }
    }

    void beendenSchreibfehler_data() {
        QTest::addColumn<bool>("rahmen");
        QTest::newRow("Exit") << false;
        QTest::newRow("window frame") << true;
    }
    // If saving on exit fails, the program must not end, whether by the button or by the window
    // frame.
    void beendenSchreibfehler() {
        QFETCH(bool, rahmen);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        // Points to a folder that does not exist. This has to come after loading, or Form_Load
        // would fail already.
        f.m.Datenpfad = f.m.Datenpfad / "missing";
        f.m.DatenbankGeaendert = true;
        p->antworten = {true};
        QSignalSpy ende(&h, &Hauptform::programmBeendet);
        if (rahmen)
            h.close();
        else
            kind<QPushButton>(h, "Ende")->click();
        // The changes would be lost: the program stays open.
        QCOMPARE(ende.count(), 0);
        QVERIFY(h.isVisible());
        // Just the question about saving is expected in this run, followed by one notice naming
        // the file.
        QCOMPARE(p->fragen.size(), 1);
        QCOMPARE(p->infos.size(), 1);
        QVERIFY2(p->infos.at(0).contains("feedstuff.tab"), qPrintable(p->infos.at(0)));
        // The flag stays set, so the next attempt to leave asks again.
        QVERIFY(f.m.DatenbankGeaendert);
    }

    void wiederherstellen_data() {
        QTest::addColumn<bool>("ja");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    // Restoring replaces the feed database by "feedstuff1.tab" and loads it again. Declining must
    // leave the file, the substances and the chosen components as they were.
    void wiederherstellen() {
        QFETCH(bool, ja);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        kind<QPushButton>(h, "alle_rein")->click();
        f.m.DatenbankGeaendert = true;
        const QByteArray vorher = inhalt(input("feedstuff.tab"));
        p->antworten = {ja};
        kind<QAction>(h, "restore")->trigger();
        QCOMPARE(p->fragen, QStringList{"You want to reset the data base settings?"});
        QVERIFY(p->infos.isEmpty());
        // The flag set above outlasts both answers; restoring does not reset it.
        QVERIFY(f.m.DatenbankGeaendert);
        if (!ja) {
            QCOMPARE(inhalt(input("feedstuff.tab")), vorher);
            QCOMPARE(texte(kind<QListWidget>(h, "Schadstoffliste")), (QStringList{"Alpha", "Beta", "Gamma"}));
            QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->count(), 4);
            return;
        }
        // Compared byte for byte: the file is taken over as it is, not written anew from the
        // tables.
        QCOMPARE(inhalt(input("feedstuff.tab")), inhalt(input("feedstuff1.tab")));
        QCOMPARE(texte(kind<QListWidget>(h, "Schadstoffliste")), (QStringList{"Alpha", "Delta"}));
        QCOMPARE(kind<QListWidget>(h, "Schadstoffliste")->currentRow(), 0);
        QCOMPARE(texte(kind<QListWidget>(h, "Fischfutter1")), QStringList{"Wheat (grain)"});
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->count(), 0);
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2Commodity")->count(), 0);
        QVERIFY(kind<QPushButton>(h, "Loeschen")->isEnabled());
        // Two records are loaded, though the list above shows just one for Alpha, as records
        // without a residue of the substance are left out.
        QCOMPARE(f.m.AnzahlFuttermittel, 2);
    }

    // Restoring while a substance is being edited must also close the editor, since the values in
    // its grid belong to the tables being replaced.
    void wiederherstellenImEditor() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        kind<QPushButton>(h, "Edit")->click();
        QCOMPARE(kind<QPushButton>(h, "Ende")->text(), QStringLiteral("Done"));
        p->antworten = {true};
        kind<QAction>(h, "restore")->trigger();
        // The caption of this button tells the mode: "Done" while editing, "Exit" otherwise.
        QCOMPARE(kind<QPushButton>(h, "Ende")->text(), QStringLiteral("Exit"));
        QVERIFY(!kind<Raster>(h, "schadstoffwerte")->isVisibleTo(&h));
        QCOMPARE(texte(kind<QListWidget>(h, "Schadstoffliste")), (QStringList{"Alpha", "Delta"}));
        QCOMPARE(f.m.Werte.wert(3, 1), 1.2);
    }

    // The set to restore has just one substance here. The delete button, on after loading, must be
    // judged again after the restore and go off.
    void wiederherstellenAufEinenStoff() {
        QVERIFY(QFile::remove(input("feedstuff1.tab")));
        QVERIFY(QFile::copy(Fixture + "/ein_stoff.tab", input("feedstuff1.tab")));
        TestPlattform::Installiert p;
        Fenster f;
        QVERIFY(f->Form_Load());
        QVERIFY(kind<QPushButton>(*f, "Loeschen")->isEnabled());
        p->antworten = {true};
        kind<QAction>(*f, "restore")->trigger();
        QCOMPARE(kind<QListWidget>(*f, "Schadstoffliste")->count(), 1);
        QVERIFY(!kind<QPushButton>(*f, "Loeschen")->isEnabled());
    }

    // The menu item writes at once, without asking, and then builds the lists anew. The result of
    // an earlier run is hidden, and the chosen components are emptied with the lists.
    void speichern() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        kind<QPushButton>(h, "alle_rein")->click();
        zeigeErgebnis(h);
        // Changed directly in the table, so the new number in the file shows that the table in
        // memory was written.
        f.m.Werte(3, 2) = 7.25;
        kind<QAction>(h, "save")->trigger();
        QVERIFY(p->infos.isEmpty());
        QVERIFY(inhalt(input("feedstuff.tab")).contains("7" + QByteArray(1, h.dezimaltrenner()) + "25"));
        QVERIFY(!ergebnisSichtbar(h));
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->count(), 0); // the lists were rebuilt
        QVERIFY(!f.m.DatenbankGeaendert);                           // saving alone changes no flag
    }

    // When writing fails, the lists are not rebuilt, so the user's four chosen components are
    // still there.
    void speichernFehler() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        kind<QPushButton>(h, "alle_rein")->click();
        f.m.Datenpfad = f.m.Datenpfad / "missing";
        kind<QAction>(h, "save")->trigger();
        QCOMPARE(p->infos.size(), 1);
        QVERIFY(p->infos.at(0).contains("feedstuff.tab"));
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->count(), 4);
    }

    // A click on the picture opens the about box beside the main window without blocking it. A
    // second click must not open another one.
    void ueberVomLogo() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        h.Image1_Click();
        h.Image1_Click();
        const auto boxen = h.findChildren<Ueber *>();
        QCOMPARE(boxen.size(), 1);
        Ueber *u = boxen.at(0);
        QVERIFY(u->isVisible());
        QVERIFY(!u->isModal());
        QCOMPARE(kind<QLabel>(*u, "Label1")->text(), QStringLiteral("Tarvelin 1.0.20"));
        QCOMPARE(kind<QLabel>(*u, "Label3")->text(), QStringLiteral("08-Mar-2018"));
        QCOMPARE(kind<QLabel>(*u, "Label2")->text(), Infoscreen::herstellerzeile());
        QCOMPARE(kind<QPushButton>(*u, "Command1")->text(), QStringLiteral("OK"));
        kind<QPushButton>(*u, "Command1")->click();
        // The box is deleted only when control is back in the event loop, so its disappearance has
        // to be waited for.
        QTRY_COMPARE_WITH_TIMEOUT(h.findChildren<Ueber *>().size(), 0, Wartezeit);
    }

    // Opened from the menu, the same box is modal and holds up the caller until it is closed.
    void ueberVomMenue() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        bool modal = false;
        // Queued before the menu item is triggered, because that call returns only after the box
        // has closed: the timer fires inside the box's own event loop. A failed check in here
        // leaves just the lambda, so `modal` stays false and the last line of the test reports it.
        QTimer::singleShot(0, [&] {
            auto *u = qobject_cast<Ueber *>(QApplication::activeModalWidget());
            QVERIFY(u);
            modal = true;
            kind<QPushButton>(*u, "Command1")->click();
        });
        kind<QAction>(h, "M_About")->trigger();
        QVERIFY(modal);
    }

    // What the usual ways to leave or save do while the substance editor is open.
    void imEditor_data() {
        QTest::addColumn<QString>("was");
        QTest::newRow("e&xit does Done") << "exit";
        QTest::newRow("Ctrl+E does Done") << "Ctrl+E";
        QTest::newRow("window frame cancels, then asks") << "frame";
        QTest::newRow("save finishes the editor first") << "save";
    }
    // Leaving by menu or shortcut finishes the editing and keeps the program open, the window
    // frame drops the entry and ends the program, and saving first takes the entry over and then
    // writes.
    void imEditor() {
        QFETCH(QString, was);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        kind<QPushButton>(h, "Add")->click();
        QCOMPARE(kind<QPushButton>(h, "Ende")->text(), QStringLiteral("Done"));
        kind<QLineEdit>(h, "Schadstoffname")->setText("Omega");
        QSignalSpy ende(&h, &Hauptform::programmBeendet);
        if (was == "exit" || was == "Ctrl+E") {
            if (was == "exit") {
                kind<QAction>(h, "exit")->trigger();
            } else {
                h.activateWindow();
                // Shortcuts reach only the active window, so the key press has to wait for that.
                QVERIFY(QTest::qWaitForWindowActive(&h, Wartezeit));
                QTest::keyClick(kind<QLineEdit>(h, "Schadstoffname"), Qt::Key_E, Qt::ControlModifier);
            }
            // The first exit counts for the editor alone: the new substance is in the list, and
            // nothing is asked or ended.
            QCOMPARE(ende.count(), 0);
            QVERIFY(h.isVisible());
            QCOMPARE(texte(kind<QListWidget>(h, "Schadstoffliste")).last(), QStringLiteral("Omega"));
            QVERIFY(p->fragen.isEmpty());
        } else if (was == "frame") {
            p->antworten = {false};
            // The dropped entry is no change to save, so the flag is set by hand to bring up the
            // question.
            f.m.DatenbankGeaendert = true;
            h.close();
            QCOMPARE(ende.count(), 1);
            QCOMPARE(p->fragen, QStringList{Speicherfrage});
            QCOMPARE(kind<QListWidget>(h, "Schadstoffliste")->count(), 3); // cancelled: nothing added
        } else {
            kind<QAction>(h, "save")->trigger();
            QVERIFY(p->infos.isEmpty());
            QCOMPARE(texte(kind<QListWidget>(h, "Schadstoffliste")).last(), QStringLiteral("Omega"));
            // Lines end with CR LF, so the part before the first CR is the header line. The new
            // substance must be its last column.
            QVERIFY(inhalt(input("feedstuff.tab")).split('\r').at(0).endsWith("\tResidueInputValue\tOmega"));
        }
        // Whichever way was taken, the editor is closed afterwards.
        QCOMPARE(kind<QPushButton>(h, "Ende")->text(), QStringLiteral("Exit"));
    }

    void katalogUndDetails_data() {
        QTest::addColumn<bool>("katalog");
        QTest::newRow("&Feed components") << true;
        QTest::newRow("Show details") << false;
    }
    // Opens one of two modal windows from the main window, notes its class and closes it again,
    // then checks what the main window did with the result and the lists.
    void katalogUndDetails() {
        QFETCH(bool, katalog);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        kind<QPushButton>(h, "alle_rein")->click();
        zeigeErgebnis(h);
        QString geoeffnet;
        // Has to be queued before the window opens, since the click or trigger below does not
        // return until it closes. If no modal window came up, the name stays empty and the
        // comparison fails.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            // The class name includes the namespace, as the expected texts below do.
            geoeffnet = w->metaObject()->className();
            w->close();
        });
        if (katalog)
            kind<QAction>(h, "MenuFischfutter")->trigger();
        else
            kind<QPushButton>(h, "Command1")->click();
        QCOMPARE(geoeffnet, katalog ? QStringLiteral("tarvelin::Komponentenliste")
                                    : QStringLiteral("tarvelin::Futterkomponenten"));
        // The catalogue may change every record, so the result line of an earlier run goes; the details view
        // only shows.
        QCOMPARE(ergebnisSichtbar(h), !katalog);
        // After the catalogue the lists are built again (which empties the chosen one); the details view changes
        // nothing.
        QCOMPARE(kind<QListWidget>(h, "Fischfutter2")->count(), katalog ? 0 : 4);
        QCOMPARE(kind<QListWidget>(h, "Fischfutter1")->count(), 5);
    }

    // Writes a large feed database of its own, to show that no list or table stops short of 100
    // substances or 120 records.
    void viele_Stoffe_und_Komponenten() {
        // The 99th substance, carried by 120 records.
        QByteArray kopf = "Category\tCrop\tCommodity\tIFN Code\tCP (%)\tCL (%)\tDM(%)\tmax carp(%)\tmax trout (%)";
        // Each substance takes two columns, so 200 follow the nine fixed ones.
        for (int j = 1; j <= 100; ++j)
            kopf += "\tResidueInputValue\tS" + QByteArray::number(j);
        QByteArray datei = kopf + "\r\n";
        for (int i = 1; i <= 120; ++i) {
            datei += "Fat\tC" + QByteArray::number(i) + "\tx\tifn\t1\t2\t90\t10\t10";
            // Only the 99th pair has a residue, 0.5. A column mistaken by one substance would find
            // zeros and give an empty list.
            for (int j = 1; j <= 100; ++j)
                datei += j == 99 ? "\t0\t0.5" : "\t0\t0";
            datei += "\r\n";
        }
        QFile f(input("feedstuff.tab"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(datei);
        // The file must be closed before the window loads it, as written data may still be waiting
        // in the buffer.
        f.close();
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w->Form_Load());
        // Rows count from 0, so row 98 is "S99".
        kind<QListWidget>(*w, "Schadstoffliste")->setCurrentRow(98);
        QCOMPARE(kind<QListWidget>(*w, "Fischfutter1")->count(), 120);
        QCOMPARE(kind<QListWidget>(*w, "Fischfutter1")->item(119)->text(), QStringLiteral("C120 (x)"));
        // The first index runs two ahead of the substance's number: Alpha, the first, is 3 in the
        // tests above, and the 99th is 101. The second index is the record, here the last.
        QCOMPARE(w.m.WerteListe.wert(101, 120), 0.5);
        kind<QPushButton>(*w, "alle_rein")->click();
        // All the texts differ, "C1 (x)" to "C120 (x)", so none is dropped as a duplicate.
        QCOMPARE(kind<QListWidget>(*w, "Fischfutter2")->count(), 120);
    }

    /// The start screen and the about box have no title bar, stand in the middle of the screen and are closed
    /// by their buttons.
    void ohneTitelleisteMittig_data() {
        QTest::addColumn<QString>("fenster");
        QTest::newRow("start screen") << "Infoscreen";
        QTest::newRow("about box") << "Ueber";
    }
    void ohneTitelleisteMittig() {
        QFETCH(QString, fenster);
        Module1 m;
        // Held as a plain QWidget, so both windows go through the same checks.
        std::unique_ptr<QWidget> w;
        if (fenster == "Infoscreen")
            w = std::make_unique<Infoscreen>(m);
        else
            w = std::make_unique<Ueber>(m);
        QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), Wartezeit));
        const QPoint mitte = w->screen()->availableGeometry().center();
        // Where the window ends up may be settled only after it is shown, so the position is
        // polled. The two pixels cover both directions together.
        QTRY_VERIFY2_WITH_TIMEOUT(
            (w->frameGeometry().center() - mitte).manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2").arg(w->frameGeometry().center().x()).arg(mitte.x())), Wartezeit);
        // The closing button has a different name in each window: on the start screen "Command1"
        // would start the program instead.
        w->findChild<QPushButton *>(fenster == "Infoscreen" ? "Command2" : "Command1")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), Wartezeit);
    }
};

// Creates the QApplication that the windows need and runs the private slots as tests, pairing each
// with the slot of the same name plus "_data".
QTEST_MAIN(TestHauptform)
#include "tst_hauptform.moc"
