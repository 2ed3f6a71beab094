/*
 * Drives the report window through its own buttons and checks what a user would get: the text,
 * table, pie chart and scenario views, the clipboard, printed PDFs, report files and messages. A
 * typical test installs a test platform first, so that print dialogs and messages are answered and
 * recorded there, then builds Lauf or Fenster and finds widgets by object name with kind. Lauf
 * sets up the data and the main window, and Fenster adds a Report that is already written and
 * shown. Scenario tests set AlleSzenarien on the model before they construct their own Report.
 * Printed output is read back from the PDF with command line tools such as pdftotext, which must
 * be installed.
 */
#include "../core/berichtsbeispiel.h"
#include "kind.h"
#include "pdfausgabe.h"
#include "testplattform.h"
#include "warten.h"

#include "core/database/module1.h"
#include "core/report/berichtschreiben.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/report/reportfenster.h"
#include "gui/report/tortenansicht.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarvelin;

namespace {

// A file that cannot be opened yields a marker instead of an empty array, so a failed comparison
// tells a missing file from an empty one.
QByteArray dateiinhalt(const QString &pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

/// The worked example of the report tests, shown in a main window: substance S1, carp, maximum content,
/// two chosen components and all three extras. Report files go to a temporary folder.
struct Lauf {
    // The order of these members matters: h is built from m, so m must come first, and destruction
    // in reverse order removes the folder only after the main window and the model are gone.
    QTemporaryDir ordner;
    Module1 m;
    Hauptform h{m};

    // Fills the model from the shared example and then sets the main window's widgets by hand,
    // because the report inputs are read back from those widgets through h.berichtseingaben().
    Lauf() {
        m.Berichtspfad = ordner.path().toStdString();
        m.Datenpfad = TARVELIN_INPUT_DIR;
        // Only the model part of the example is kept here; e ends with the constructor, and the
        // choices reach the report through the widgets set below.
        Berichtseingaben e;
        testbeispiel::beispiel(m, e);
        // Clearing and refilling the widgets would otherwise emit change signals and run any slots
        // tied to them on half-filled lists. The signals stay blocked for the whole life of h, so
        // a test that needs such a reaction must unblock them itself.
        for (QObject *o : std::initializer_list<QObject *>{
                 kind<QListWidget>(h, "Schadstoffliste"), kind<QComboBox>(h, "Fischarten"),
                 kind<QComboBox>(h, "MinMax"), kind<QComboBox>(h, "Fischmehl"), kind<QCheckBox>(h, "Check1"),
                 kind<QCheckBox>(h, "Check2"), kind<QCheckBox>(h, "Check4"), kind<QCheckBox>(h, "Check5")})
            o->blockSignals(true);
        kind<QListWidget>(h, "Schadstoffliste")->clear();
        kind<QListWidget>(h, "Schadstoffliste")->addItem("S1");
        kind<QListWidget>(h, "Schadstoffliste")->setCurrentRow(0);
        kind<QComboBox>(h, "Fischarten")->clear();
        kind<QComboBox>(h, "Fischarten")->addItems({"Carp", "Trout"});
        // Index 0 selects Carp, the name expected later in the species field and in the chart
        // titles.
        kind<QComboBox>(h, "Fischarten")->setCurrentIndex(0);
        kind<QComboBox>(h, "MinMax")->clear();
        kind<QComboBox>(h, "MinMax")->addItems({"Maximum content", "Minimum content"});
        // Index 0 selects the maximum, which is why the chart's footnote is expected to start with
        // "Maximum content".
        kind<QComboBox>(h, "MinMax")->setCurrentIndex(0);
        kind<QComboBox>(h, "Fischmehl")->clear();
        kind<QComboBox>(h, "Fischmehl")->addItems({"a", "b", "c"});
        // The three entries above must exist before this call, as an index outside the list would
        // leave the box without a selection.
        kind<QComboBox>(h, "Fischmehl")->setCurrentIndex(2);
        for (QCheckBox *c : {kind<QCheckBox>(h, "Check1"), kind<QCheckBox>(h, "Check2"), kind<QCheckBox>(h, "Check4"),
                             kind<QCheckBox>(h, "Check5")})
            c->setChecked(true);
        // The main window has to be visible at the start, so that tests can see the report hide it
        // and bring it back.
        h.show();
    }
    // Lies in the same folder as Berichtspfad, so it names the file the report run writes.
    QString txtPfad() const { return ordner.filePath("Report.txt"); }
};

/// A report window after a single run, shown.
struct Fenster : Lauf {
    // As a member of the derived struct, the report is built after the model and main window it is
    // given and destroyed before them.
    Report r{m, h};
    // Writes the report before showing it, so the window opens with finished text. Tests that need
    // AlleSzenarien set before the Report exists build a Lauf and their own Report instead.
    Fenster() {
        r.Berichtschreiben();
        r.show();
    }
};

// Asks for the widget's own hidden flag rather than isVisible(), which would also be false for a
// shown child whose window is not on screen.
bool sichtbar(QWidget *w) {
    return !w->isHidden();
}

/// A test desktop that also notes which print range the print dialog was opened with.
class DruckbereichPlattform : public TestPlattform {
public:
    // Gets one entry for each print dialog, in the order they were opened.
    QList<QPrinter::PrintRange> bereiche;
    // Notes the range before handing on to the base class, so the list holds what the report
    // window preselected and not what the dialog's answer may change.
    bool druckdialog(QPrinter &printer, QWidget *eltern) override {
        bereiche << printer.printRange();
        return TestPlattform::druckdialog(printer, eltern);
    }
};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the test
// of the same name, and init runs before every test and every row.
class TstReportfenster : public QObject {
    Q_OBJECT

private slots:
    // The clipboard is shared by the whole process. Without clearing it, a picture or text from an
    // earlier test could satisfy or spoil the checks for a copied image or for empty text.
    void init() { QApplication::clipboard()->clear(); }

    // Checks the state right after a single run: only the text view and its buttons show, and the
    // table is already filled although it is hidden.
    void oeffnetInDerTextansicht() {
        TestPlattform::Installiert p;
        Fenster f;
        // A single run hides the main window while the report is open; in scenario mode it stays
        // visible, as szenariomodus checks.
        QVERIFY(f.h.isHidden());
        QCOMPARE(f.r.windowTitle(), QStringLiteral("Report"));
        QVERIFY(sichtbar(kind<QPlainTextEdit>(f.r, "Bericht")));
        // Command4 is a group of buttons that share one object name, so kinder fetches them by
        // index; the ones at 0 and 15 are probed here.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 kind<Raster>(f.r, "ErgebnisGrid"), kind<Tortenansicht>(f.r, "MSChart1"),
                 kind<QComboBox>(f.r, "Combo1"), kind<QLabel>(f.r, "Label1"), kind<QLabel>(f.r, "Label2"),
                 kind<QLineEdit>(f.r, "TextSubstanz"), kind<QLineEdit>(f.r, "TextFischname"),
                 kind<QLineEdit>(f.r, "TextFischname2"), kind<Raster>(f.r, "AllScnErgebnis"),
                 kind<QPushButton>(f.r, "Command3"), kind<QTextEdit>(f.r, "RichTextBox1"),
                 kinder<QPushButton>(f.r, "Command4")[0], kinder<QPushButton>(f.r, "Command4")[15]})
            QVERIFY2(!sichtbar(w), qPrintable(w->objectName()));
        QCOMPARE(kind<QPushButton>(f.r, "Command1")->text(), QStringLiteral("Convert into table"));
        QCOMPARE(kind<QPushButton>(f.r, "Command2")->text(), QStringLiteral("Draw pie chart"));
        QCOMPARE(kind<QPushButton>(f.r, "Drucken")->text(), QStringLiteral("Print"));
        QCOMPARE(kind<QPushButton>(f.r, "Kopieren")->text(), QStringLiteral("Copy into Clipboard"));
        QCOMPARE(kind<QPushButton>(f.r, "Fertig")->text(), QStringLiteral("Done"));
        QCOMPARE(kind<QComboBox>(f.r, "Combo1")->count(), 2);

        // The window shows what the core wrote, unchanged.
        Module1 m2;
        // A second, fresh model computes the expected text, so nothing the window's own run left
        // behind in f.m can influence it.
        Berichtseingaben e;
        testbeispiel::beispiel(m2, e);
        m2.Berichtspfad = f.m.Berichtspfad;
        // Inputs and decimal separator come from the same main window the report used, so the two
        // texts can differ only through what the window does with the result.
        const std::string erwartet = berichtschreiben(m2, f.h.berichtseingaben(), f.h.dezimaltrenner()).Bericht;
        QCOMPARE(f.r.berichtText(), QString::fromStdString(erwartet));
        QVERIFY(f.r.berichtText().contains("INPUT"));
        // Six rows, numbered 0 to 5: the fixed heading row holds "Category" and the last row
        // starts with "F".
        QCOMPARE(kind<Raster>(f.r, "ErgebnisGrid")->rows(), 2 + 1 + 3);
        // Nine columns mean eight TABs in each copied line, which kopieren relies on.
        QCOMPARE(kind<Raster>(f.r, "ErgebnisGrid")->cols(), 9);
        QCOMPARE(kind<Raster>(f.r, "ErgebnisGrid")->textMatrix(0, 0), QStringLiteral("Category"));
        QCOMPARE(kind<Raster>(f.r, "ErgebnisGrid")->textMatrix(5, 0), QStringLiteral("F"));
        QCOMPARE(kind<Raster>(f.r, "ErgebnisGrid")->fixedRows(), 1);
        QCOMPARE(kind<Raster>(f.r, "ErgebnisGrid")->fixedCols(), 0);
        QVERIFY(p->infos.isEmpty());
    }

    // Command1 switches both ways: the first click opens the table and relabels the button "Back",
    // the second restores the text view.
    void tabellenansicht() {
        TestPlattform::Installiert p;
        Fenster f;
        kind<QPushButton>(f.r, "Command1")->click();
        QVERIFY(f.r.TabelleAktiv);
        for (QWidget *w : std::initializer_list<QWidget *>{
                 kind<Raster>(f.r, "ErgebnisGrid"), kind<QLabel>(f.r, "Label1"), kind<QLabel>(f.r, "Label2"),
                 kind<QLineEdit>(f.r, "TextSubstanz"), kind<QLineEdit>(f.r, "TextFischname"),
                 kind<QLineEdit>(f.r, "TextFischname2")})
            QVERIFY2(sichtbar(w), qPrintable(w->objectName()));
        QVERIFY(!sichtbar(kind<QPlainTextEdit>(f.r, "Bericht")));
        // The chart's button is hidden while the table is open, so the user has to go back to the
        // text before choosing the other view.
        QVERIFY(!sichtbar(kind<QPushButton>(f.r, "Command2")));
        QCOMPARE(kind<QPushButton>(f.r, "Command1")->text(), QStringLiteral("Back"));
        QCOMPARE(kind<QLabel>(f.r, "Label1")->text(), QStringLiteral("Substance:"));
        QCOMPARE(kind<QLabel>(f.r, "Label2")->text(), QStringLiteral("Species:"));
        QCOMPARE(kind<QLineEdit>(f.r, "TextSubstanz")->text(), QStringLiteral("S1"));
        QCOMPARE(kind<QLineEdit>(f.r, "TextFischname")->text(), QStringLiteral("Carp"));
        QCOMPARE(kind<QLineEdit>(f.r, "TextFischname2")->text(), QStringLiteral("(8.00% Lipid; 32.00% Protein)"));
        // The print title joins the two labels and their fields: a TAB separates substance and
        // species, and the composition follows the species name without a blank.
        QCOMPARE(f.r.druckTitel(),
                 QStringLiteral("Tarvelin - Substance: S1\tSpecies: Carp(8.00% Lipid; 32.00% Protein)"));

        kind<QPushButton>(f.r, "Command1")->click();
        QVERIFY(!f.r.TabelleAktiv);
        QVERIFY(sichtbar(kind<QPlainTextEdit>(f.r, "Bericht")));
        QVERIFY(sichtbar(kind<QPushButton>(f.r, "Command2")));
        QVERIFY(!sichtbar(kind<Raster>(f.r, "ErgebnisGrid")));
        QVERIFY(!sichtbar(kind<QLineEdit>(f.r, "TextFischname2")));
        QCOMPARE(kind<QPushButton>(f.r, "Command1")->text(), QStringLiteral("Convert into table"));
    }

    void diagrammansicht() {
        TestPlattform::Installiert p;
        Fenster f;
        // The second round shows that going back restores everything, so that the chart can be
        // opened again with the same result.
        for (int runde = 0; runde < 2; ++runde) {
            kind<QPushButton>(f.r, "Command2")->click();
            QVERIFY(f.r.DiagrammAktiv);
            QVERIFY(sichtbar(kind<Tortenansicht>(f.r, "MSChart1")));
            QVERIFY(sichtbar(kind<QComboBox>(f.r, "Combo1")));
            QVERIFY(!sichtbar(kind<QPlainTextEdit>(f.r, "Bericht")));
            QVERIFY(!sichtbar(kind<QPushButton>(f.r, "Command1")));
            QVERIFY(!sichtbar(kind<QLineEdit>(f.r, "TextSubstanz")));
            QCOMPARE(kind<QPushButton>(f.r, "Command2")->text(), QStringLiteral("Back"));
            // The chart opens on entry 1 each time, even in round two, where the first round had
            // left the box on entry 0.
            QCOMPARE(kind<QComboBox>(f.r, "Combo1")->currentIndex(), 1);
            QCOMPARE(kind<Tortenansicht>(f.r, "MSChart1")->titel(),
                     QStringLiteral("Worst case feed composition regarding Carp"));
            // Only the beginning is compared, so further digits and the unit after 0.287 are left
            // open.
            QVERIFY(kind<Tortenansicht>(f.r, "MSChart1")
                        ->fussnote()
                        .startsWith("Maximum content dietary burden based on S1 is 0.287"));
            QVERIFY(!kind<Tortenansicht>(f.r, "MSChart1")->beschriftungen().isEmpty());
            QVERIFY(kind<Tortenansicht>(f.r, "MSChart1")->beschriftungen().first().endsWith(" %)"));

            // Changing the entry is enough to redraw; no button is clicked between this and the
            // title check.
            kind<QComboBox>(f.r, "Combo1")->setCurrentIndex(0);
            QCOMPARE(kind<Tortenansicht>(f.r, "MSChart1")->titel(), QStringLiteral("Dietary load regarding Carp"));

            kind<QPushButton>(f.r, "Command2")->click();
            QVERIFY(!f.r.DiagrammAktiv);
            QVERIFY(!sichtbar(kind<Tortenansicht>(f.r, "MSChart1")));
            QVERIFY(!sichtbar(kind<QComboBox>(f.r, "Combo1")));
            QVERIFY(sichtbar(kind<QPlainTextEdit>(f.r, "Bericht")));
            QVERIFY(sichtbar(kind<QPushButton>(f.r, "Command1")));
            QCOMPARE(kind<QPushButton>(f.r, "Command2")->text(), QStringLiteral("Draw pie chart"));
            // Reopening must not add the entries again: a box filled on every click would hold
            // four by the second round.
            QCOMPARE(kind<QComboBox>(f.r, "Combo1")->count(), 2);
        }
        // Choosing the selected entry again in the list redraws too.
        kind<QPushButton>(f.r, "Command2")->click();
        // The loop ended with entry 0 and its "Dietary load" title, so this title shows that the
        // click has drawn the feed composition anew.
        QCOMPARE(kind<Tortenansicht>(f.r, "MSChart1")->titel(),
                 QStringLiteral("Worst case feed composition regarding Carp"));
        QCOMPARE(kind<QComboBox>(f.r, "Combo1")->itemText(0), QStringLiteral("Dietary Load"));
        QCOMPARE(kind<QComboBox>(f.r, "Combo1")->itemText(1), QStringLiteral("Feed composition"));

        // The next report's window starts anew, with the same two entries.
        kind<QPushButton>(f.r, "Fertig")->click();
        // Uses the same model and main window as the closed report, so a view flag or list entry
        // carried over between reports would show up here.
        Report naechster(f.m, f.h);
        naechster.Berichtschreiben();
        naechster.show();
        QCOMPARE(kind<QComboBox>(naechster, "Combo1")->count(), 2);
        QVERIFY(!naechster.DiagrammAktiv);
        QVERIFY(sichtbar(kind<QPlainTextEdit>(naechster, "Bericht")));
    }

    /// Six slices in six colours that differ in grey too; a drawing without slices keeps title and footnote.
    void tortenstueckeUnterscheidbar() {
        // The view is tested alone, without a report window or platform. Its size is fixed so that
        // the picture taken below has known proportions.
        Tortenansicht t;
        t.resize(600, 400);
        Tortendiagramm d;
        d.Titel = "Dietary load regarding Carp";
        d.Fussnote = "Maximum content dietary burden based on S1 is 0.000 mg/kg.";
        // The slices get the values 6, 5, 4, 3, 2 and 1, so none is empty and no two are equal.
        for (int i = 0; i < 6; ++i)
            d.Stuecke.push_back({"Slice " + std::to_string(i), 6.0 - i});
        t.zeigen(d);
        const QList<QColor> farben = t.farben();
        QCOMPARE(farben.size(), 6);
        QList<int> grau;
        for (const QColor &c : farben)
            grau << qGray(c.rgb());
        // After sorting, the closest pair of greys must be neighbours, so comparing neighbours
        // covers all pairs. Six greys at least 25 apart need a span of 125 of the 255 available.
        std::sort(grau.begin(), grau.end());
        for (int i = 1; i < grau.size(); ++i)
            QVERIFY2(grau[i] - grau[i - 1] >= 25, qPrintable(QString::number(grau[i])));

        Tortendiagramm leer;
        leer.Titel = d.Titel;
        leer.Fussnote = d.Fussnote;
        t.zeigen(leer);
        QVERIFY(t.werte().isEmpty());
        QCOMPARE(t.titel(), QString::fromStdString(*d.Titel));
        QCOMPARE(t.fussnote(), QString::fromStdString(d.Fussnote));
        // Both are drawn: the picture of the empty chart has dark pixels at its top and its bottom.
        const QImage bild = t.grab().toImage();
        // Looks for a pixel in the darker half of the grey scale in the rows from von up to, but
        // not including, bis.
        const auto dunkelInZeilen = [&bild](int von, int bis) {
            for (int y = von; y < bis; ++y)
                for (int x = 0; x < bild.width(); ++x)
                    if (qGray(bild.pixel(x, y)) < 128)
                        return true;
            return false;
        };
        // Checks the top and bottom eighth: for a picture 400 pixels high these are rows 0 to 49
        // and 350 to 399.
        QVERIFY(dunkelInZeilen(0, bild.height() / 8));
        QVERIFY(dunkelInZeilen(bild.height() * 7 / 8, bild.height()));
    }

    void kopieren_data() {
        QTest::addColumn<int>("ansicht"); // 0 text, 1 table, 2 chart
        QTest::newRow("text") << 0;
        QTest::newRow("table") << 1;
        QTest::newRow("chart") << 2;
    }
    // Runs once for each view and copies with the same button, since what lands on the clipboard
    // depends on the view that is open.
    void kopieren() {
        QFETCH(int, ansicht);
        TestPlattform::Installiert p;
        Fenster f;
        if (ansicht == 1)
            kind<QPushButton>(f.r, "Command1")->click();
        if (ansicht == 2)
            kind<QPushButton>(f.r, "Command2")->click();
        kind<QPushButton>(f.r, "Kopieren")->click();
        QClipboard *ablage = QApplication::clipboard();
        if (ansicht == 0) {
            const QString text = ablage->text();
            QCOMPARE(text, f.r.berichtText());
            QVERIFY(text.contains("\r\n"));
            // Equal counts mean that every line feed belongs to a CR LF pair and none stands
            // alone.
            QCOMPARE(text.count("\n"), text.count("\r\n"));
        } else if (ansicht == 1) {
            const QString text = ablage->text();
            QVERIFY(text.endsWith("\r\n"));
            // The final line end is cut off first; otherwise split would return an extra empty
            // line and the row count would be one too high.
            const QStringList zeilen = text.left(text.size() - 2).split("\r\n");
            QCOMPARE(zeilen.size(), kind<Raster>(f.r, "ErgebnisGrid")->rows());
            for (const QString &z : zeilen)
                QCOMPARE(z.count('\t'), 8);
            QVERIFY(zeilen[0].startsWith("Category\tCrop (Commodity)\tCP (%)"));
            QCOMPARE(zeilen[1].split('\t').at(1), QStringLiteral("Crop A (Commodity A)"));
            // Copying leaves the grid's current cell in its last row and last column.
            QCOMPARE(kind<Raster>(f.r, "ErgebnisGrid")->row(), kind<Raster>(f.r, "ErgebnisGrid")->rows() - 1);
            QCOMPARE(kind<Raster>(f.r, "ErgebnisGrid")->col(), 8);
        } else {
            const QImage bild = ablage->image();
            QVERIFY(!bild.isNull());
            // The picture is measured in device pixels, so the widget's size is multiplied by the
            // pixel ratio: at a ratio of 2, a 300 by 200 view gives 600 by 400.
            QCOMPARE(bild.size(), kind<Tortenansicht>(f.r, "MSChart1")->size() *
                                      kind<Tortenansicht>(f.r, "MSChart1")->devicePixelRatio());
            // The chart is copied as a picture only, with no text beside it.
            QVERIFY(ablage->text().isEmpty());
        }
    }

    void textdruckAbgebrochen() {
        TestPlattform::Installiert p;
        QTemporaryDir dir;
        p->druckdatei = dir.filePath("text.pdf");
        // The single false makes the next print dialog count as cancelled; it has to be set before
        // the button is clicked.
        p->druckantworten = {false};
        Fenster f;
        const QString vorher = f.r.berichtText();
        kind<QPushButton>(f.r, "Drucken")->click();
        QCOMPARE(p->druckdialoge, 1);
        QVERIFY(!QFile::exists(p->druckdatei));
        QVERIFY(p->infos.isEmpty());
        QVERIFY(sichtbar(kind<QPlainTextEdit>(f.r, "Bericht")));
        QVERIFY(!f.r.TabelleAktiv && !f.r.DiagrammAktiv);
        QCOMPARE(f.r.berichtText(), vorher);
    }

    void textdruckGanzerText() {
        TestPlattform::Installiert p;
        QTemporaryDir dir;
        p->druckdatei = dir.filePath("text.pdf");
        Fenster f;
        // Some text selected: the whole report is printed all the same.
        QTextCursor c = kind<QPlainTextEdit>(f.r, "Bericht")->textCursor();
        // Setting the anchor at 0 and moving on to 5 with KeepAnchor selects the first five
        // characters.
        c.setPosition(0);
        c.setPosition(5, QTextCursor::KeepAnchor);
        kind<QPlainTextEdit>(f.r, "Bericht")->setTextCursor(c);
        kind<QPushButton>(f.r, "Drucken")->click();
        QCOMPARE(p->druckdialoge, 1);
        // The dash makes pdftotext write to standard output instead of to a file next to the PDF.
        const QString text = programm("pdftotext", {p->druckdatei, "-"});
        QVERIFY2(text.contains("INPUT"), qPrintable(text));
        QVERIFY(text.contains("RESULTS"));
        // In a sans-serif face, not the text box's Courier New.
        const QString schriften = programm("pdffonts", {p->druckdatei});
        // Without this check, an empty font list would pass the test for unwanted fonts below.
        QVERIFY(!schriften.isEmpty());
        QVERIFY2(!schriften.contains("Mono") && !schriften.contains("Courier"), qPrintable(schriften));
    }

    // Prints twice, first without and then with a selection, and compares the ranges the dialog
    // was opened with. The platform is installed by hand because the helper Installiert does not
    // provide the one that records ranges.
    void textdruckMitAuswahlVorgewaehlt() {
        auto eigene = std::make_unique<DruckbereichPlattform>();
        // The plain pointer must be taken before the move, which leaves eigene empty; it may be
        // used until the previous platform is put back.
        DruckbereichPlattform *p = eigene.get();
        auto alt = Plattform::installieren(std::move(eigene));
        QTemporaryDir dir;
        p->druckdatei = dir.filePath("text.pdf");
        {
            // The inner block ends the report window while the test platform is still installed.
            Fenster f;
            kind<QPushButton>(f.r, "Drucken")->click();
            QTextCursor c = kind<QPlainTextEdit>(f.r, "Bericht")->textCursor();
            c.setPosition(0);
            c.setPosition(5, QTextCursor::KeepAnchor);
            kind<QPlainTextEdit>(f.r, "Bericht")->setTextCursor(c);
            kind<QPushButton>(f.r, "Drucken")->click();
        }
        // The list is copied because p may no longer be used once the old platform is back.
        // Restoring comes before the comparison, since a failing QCOMPARE returns at once and
        // would skip it.
        const QList<QPrinter::PrintRange> bereiche = p->bereiche;
        Plattform::installieren(std::move(alt));
        QCOMPARE(bereiche, (QList<QPrinter::PrintRange>{QPrinter::AllPages, QPrinter::Selection}));
    }

    void szenariomodusBeimZurueckkehren() {
        TestPlattform::Installiert p;
        Lauf l;
        l.m.AlleSzenarien = true;
        Report r(l.m, l.h);
        r.show();
        QVERIFY(QTest::qWaitForWindowActive(&r, Wartezeit));
        // The full report is shown; the user goes to a detail window and comes back.
        kind<Raster>(r, "AllScnErgebnis")->hide();
        kind<QPlainTextEdit>(r, "Bericht")->show();
        // Cleared by hand, as if the user had left the scenario table, so that only the return to
        // the window can set it again.
        l.m.GesamttabelleAn = false;
        QWidget detail;
        detail.show();
        detail.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&detail, Wartezeit));
        // Rules out that opening the other window already set the flag, which would make the final
        // check meaningless.
        QVERIFY(!l.m.GesamttabelleAn);
        r.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&r, Wartezeit));
        // The reaction arrives through the event loop and may come slightly after the window
        // counts as active, so the flag is polled until Wartezeit runs out.
        QTRY_VERIFY_WITH_TIMEOUT(l.m.GesamttabelleAn, Wartezeit);
        QVERIFY(sichtbar(kind<Raster>(r, "AllScnErgebnis")));
        QVERIFY(!sichtbar(kind<QPlainTextEdit>(r, "Bericht")));
    }

    void tabellendruckOhneDrucker() {
        TestPlattform::Installiert p;
        QTemporaryDir dir;
        p->druckdatei = dir.filePath("grid.pdf");
        Fenster f;
        kind<QPushButton>(f.r, "Command1")->click();
        kind<QPushButton>(f.r, "Drucken")->click();
        QCOMPARE(p->druckdialoge, 1);
        // With -layout, pdftotext keeps the arrangement of the page, so the words of a table row
        // stay on one line.
        const QString text = programm("pdftotext", {"-layout", p->druckdatei, "-"});
        QVERIFY2(text.contains("Tarvelin - Substance: S1"), qPrintable(text));
        QVERIFY(text.contains(QDate::currentDate().toString("dd.MM.yyyy")));
        QVERIFY(text.contains("Crop A (Commodity A)"));
        // The nine columns are wider than the page: every printed page shows the rows' components.
        for (const QString &seite : seitentexte(p->druckdatei))
            QVERIFY2(seite.contains("Crop A (Commodity A)") && seite.contains("Dietary load"), qPrintable(seite));
        QVERIFY(f.r.TabelleAktiv);

        // Cancelling that dialog prints nothing.
        QFile::remove(p->druckdatei);
        // The first dialog was accepted with no answer given, so a refusal has to be set
        // explicitly. The PDF of that first print is removed above, or the check for a missing
        // file would find it.
        p->druckantworten = {false};
        kind<QPushButton>(f.r, "Drucken")->click();
        QVERIFY(!QFile::exists(p->druckdatei));
    }

    void diagrammdruckOhneDrucker() {
        TestPlattform::Installiert p;
        QTemporaryDir dir;
        p->druckdatei = dir.filePath("chart.pdf");
        Fenster f;
        kind<QPushButton>(f.r, "Command2")->click();
        kind<QPushButton>(f.r, "Drucken")->click();
        QCOMPARE(p->druckdialoge, 1);
        QVERIFY(QFile::exists(p->druckdatei));
        // The word boundary keeps a page count such as 10 from matching as 1.
        QVERIFY(programm("pdfinfo", {p->druckdatei}).contains(QRegularExpression("Pages:\\s+1\\b")));
        // Printing the chart also leaves a picture in Image1 and on the clipboard.
        QVERIFY(!kind<QLabel>(f.r, "Image1")->pixmap().isNull());
        QVERIFY(!QApplication::clipboard()->image().isNull());

        // The chart is drawn on paper, not pasted as a screen picture: its labels are text of the PDF, and no
        // picture at screen resolution is in it.
        const QString text = programm("pdftotext", {p->druckdatei, "-"});
        // Both sides are simplified because a label may be broken over several lines in the PDF
        // text; line breaks and runs of blanks then count as one blank.
        for (const QString &beschriftung : kind<Tortenansicht>(f.r, "MSChart1")->beschriftungen())
            QVERIFY2(text.simplified().contains(beschriftung.simplified()), qPrintable(beschriftung + "\n" + text));
        QVERIFY(text.contains("Worst case feed composition regarding Carp"));
        // The listing starts with two heading lines, which mid(2) skips. A PDF without pictures
        // leaves nothing to loop over, and that passes too.
        const QStringList bilder = programm("pdfimages", {"-list", p->druckdatei}).split('\n', Qt::SkipEmptyParts);
        for (const QString &zeile : bilder.mid(2)) {
            // Columns: page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
            const QStringList spalten = zeile.simplified().split(' ');
            // Counted from 0, field 12 is x-ppi. Asking for more than 13 fields makes sure that
            // both resolution columns are present before one is read.
            QVERIFY2(spalten.size() > 13 && spalten[12].toInt() >= 300, qPrintable(zeile));
        }
    }

    // The column ansicht names the button that opens the view to print from, and an empty string
    // means that none is clicked; was is the start of the expected message.
    void druckerStartetNicht_data() {
        QTest::addColumn<bool>("szenarien");
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<QString>("was");
        QTest::newRow("result table") << false << "Command1"
                                      << "The result table";
        QTest::newRow("pie chart") << false << "Command2"
                                   << "The pie chart";
        QTest::newRow("scenario table") << true << ""
                                        << "The scenario table";
    }
    void druckerStartetNicht() {
        // A printer whose output file lies in a folder that does not exist cannot begin its document.
        QFETCH(bool, szenarien);
        QFETCH(QString, ansicht);
        QFETCH(QString, was);
        TestPlattform::Installiert p;
        QTemporaryDir dir;
        p->druckdatei = dir.filePath("missing/print.pdf");
        Lauf l;
        l.m.AlleSzenarien = szenarien;
        Report r(l.m, l.h);
        // A single run needs its report written before a table or chart can be opened; the
        // scenario table is printed just as it stands.
        if (!szenarien)
            r.Berichtschreiben();
        r.show();
        if (!ansicht.isEmpty())
            kind<QPushButton>(r, qPrintable(ansicht))->click();
        kind<QPushButton>(r, "Drucken")->click();
        QCOMPARE(p->druckdialoge, 1);
        // Comparing the whole list also proves that the failure is reported once and not a second
        // time.
        QCOMPARE(p->infos,
                 QStringList{was + " could not be printed: the file " + p->druckdatei + " could not be written."});
        QCOMPARE(p->infoEltern, QList<QWidget *>{&r});
        QVERIFY(!QFile::exists(p->druckdatei));
        // The window stays in the view it printed from.
        QCOMPARE(r.TabelleAktiv, ansicht == "Command1");
        // In the scenario row ansicht is empty, so both flags are expected to be false.
        QCOMPARE(r.DiagrammAktiv, ansicht == "Command2");
    }

    /// The text printout keeps its columns: every field after a TAB starts at one position and keeps apart
    /// from its name.
    void textdruckSpalten() {
        TestPlattform::Installiert p;
        QTemporaryDir dir;
        p->druckdatei = dir.filePath("text.pdf");
        Fenster f;
        kind<QPushButton>(f.r, "Drucken")->click();
        const QList<QList<Pdfwort>> gedruckt = wortzeilen(p->druckdatei);
        QVERIFY(gedruckt.size() > 20);
        // A negative value means that no column is known yet; the first value found sets it and
        // all later ones are measured against it.
        double spalte = -1;
        int geprueft = 0;
        for (const QString &zeile : f.r.berichtText().split("\r\n")) {
            if (!zeile.contains('\t'))
                continue;
            const QStringList name = zeile.section('\t', 0, 0).simplified().split(' ');
            // Takes only the first field after the TAB, so a printed line matches when it consists
            // of exactly the name and that field.
            const QString wert = zeile.section('\t', 1, 1).simplified();
            // The printed line that holds this name followed by this value.
            bool gefunden = false;
            for (const QList<Pdfwort> &g : gedruckt) {
                QStringList woerter;
                for (const Pdfwort &w : g)
                    woerter << w.text;
                if (woerter.join(' ') != name.join(' ') + ' ' + wert)
                    continue;
                gefunden = true;
                const Pdfwort &letzterName = g[name.size() - 1];
                // The words of a matching line are those of the name followed by those of the
                // value. With a name of two words, g[1] ends the name and g[2] starts the value.
                // An empty value cannot match, so this index exists.
                const Pdfwort &ersterWert = g[name.size()];
                // At least a blank's width between name and value, and every value at one position.
                QVERIFY2(ersterWert.links - letzterName.rechts >= 3, qPrintable(zeile));
                if (spalte < 0)
                    spalte = ersterWert.links;
                QVERIFY2(qAbs(ersterWert.links - spalte) < 0.5,
                         qPrintable(zeile + " at " + QString::number(ersterWert.links)));
                break;
            }
            QVERIFY2(gefunden, qPrintable(zeile));
            ++geprueft;
        }
        // Makes sure that the loop really compared lines; a report without TABs would otherwise
        // pass with nothing checked.
        QVERIFY(geprueft >= 15);
        // The text view on screen has the same kind of stops: past the longest name.
        const auto stopps = kind<QPlainTextEdit>(f.r, "Bericht")->document()->defaultTextOption().tabs();
        QVERIFY(!stopps.isEmpty());
        // A first stop left of the widest name would push that line's value to a later stop and
        // out of the column.
        QVERIFY(stopps.first().position > kind<QPlainTextEdit>(f.r, "Bericht")
                                              ->fontMetrics()
                                              .horizontalAdvance("Fish meal (65.00% protein, 9.00% lipid)"));
    }

    // The Done button closes the report and the open detail windows, shows the main window again
    // and empties the report file. schliessenUeberDenRahmen shows the different outcome of closing
    // by the frame.
    void fertig() {
        TestPlattform::Installiert p;
        Fenster f;
        QFile alt(f.txtPfad());
        // Written after Fenster has run the report, so the known old content can only be replaced
        // by the button.
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("old content\r\n");
        alt.close();
        QWidget detail1, detail2;
        detail1.show();
        detail2.show();
        // Two entries far apart are filled, so closing has to go through the whole list and not
        // stop at the first gap. The widgets live on the stack: the report may close them but must
        // not delete them.
        f.r.Szenarioberichte[0] = &detail1;
        f.r.Szenarioberichte[7] = &detail2;
        kind<QPushButton>(f.r, "Fertig")->click();
        QVERIFY(!f.r.isVisible());
        QVERIFY(f.h.isVisible());
        QVERIFY(!detail1.isVisible());
        QVERIFY(!detail2.isVisible());
        // The file stays in place and holds just a blank and a line end.
        QCOMPARE(dateiinhalt(f.txtPfad()), QByteArray(" \r\n"));
    }

    void schliessenUeberDenRahmen() {
        TestPlattform::Installiert p;
        Fenster f;
        QFile alt(f.txtPfad());
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("old content\r\n");
        alt.close();
        QWidget detail;
        detail.show();
        f.r.Szenarioberichte[3] = &detail;
        f.r.close();
        QVERIFY(!f.r.isVisible());
        QVERIFY(f.h.isVisible());
        // Closing by the frame also brings the main window back, but leaves detail windows open
        // and the report file as it was.
        QVERIFY(detail.isVisible());
        QCOMPARE(dateiinhalt(f.txtPfad()), QByteArray("old content\r\n"));
    }

    void szenariomodus() {
        TestPlattform::Installiert p;
        Lauf l;
        l.m.AlleSzenarien = true;
        Report r(l.m, l.h);
        // No report is run here, so the grid is filled by hand with two cells, and the copied text
        // below can be foretold exactly.
        kind<Raster>(r, "AllScnErgebnis")->setCols(4);
        kind<Raster>(r, "AllScnErgebnis")->setRows(2);
        kind<Raster>(r, "AllScnErgebnis")->setTextMatrix(0, 0, "No.");
        kind<Raster>(r, "AllScnErgebnis")->setTextMatrix(1, 2, "0.287");
        r.show();
        QVERIFY(l.h.isVisible());
        for (QWidget *w : std::initializer_list<QWidget *>{
                 kind<Raster>(r, "AllScnErgebnis"), kind<QLabel>(r, "Label1"), kind<QLabel>(r, "Label2"),
                 kind<QLineEdit>(r, "TextSubstanz"), kind<QLineEdit>(r, "TextFischname"),
                 kind<QLineEdit>(r, "TextFischname2"), kind<QPushButton>(r, "Command3")})
            QVERIFY2(sichtbar(w), qPrintable(w->objectName()));
        for (QWidget *w : std::initializer_list<QWidget *>{
                 kind<QPushButton>(r, "Command1"), kind<QPushButton>(r, "Command2"), kind<QComboBox>(r, "Combo1"),
                 kind<QTextEdit>(r, "RichTextBox1"), kind<QPlainTextEdit>(r, "Bericht"),
                 kind<Tortenansicht>(r, "MSChart1"), kind<Raster>(r, "ErgebnisGrid")})
            QVERIFY2(!sichtbar(w), qPrintable(w->objectName()));
        // Showing the window in scenario mode is enough to set this flag.
        QVERIFY(l.m.GesamttabelleAn);
        QCOMPARE(kind<QPushButton>(r, "Command3")->text(), QStringLiteral("Open Full Report File"));
        QCOMPARE(kinder<QPushButton>(r, "Command4")[4]->text(), QStringLiteral("Details"));
        QCOMPARE(kinder<QPushButton>(r, "Command4")[4]->objectName(), QStringLiteral("Command4"));
        // As the buttons of the group share one object name, the Index property is what tells them
        // apart.
        QCOMPARE(kinder<QPushButton>(r, "Command4")[4]->property("Index").toInt(), 4);

        kind<QPushButton>(r, "Kopieren")->click();
        // Two rows of four cells give three TABs each: "No." stands before all three, and 0.287 in
        // column 2 has two before it and one after.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("No.\t\t\t\r\n\t\t0.287\t\r\n"));
        // With the scenario table hidden (the full report shown), the text is copied.
        kind<Raster>(r, "AllScnErgebnis")->hide();
        // What is copied depends on the grid being visible and not on the mode alone:
        // AlleSzenarien is still true here.
        r.setBerichtText("Full report\r\nline 2\r\n");
        kind<QPushButton>(r, "Kopieren")->click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Full report\r\nline 2\r\n"));
    }

    void szenarioberichtSchreibtDateien() {
        TestPlattform::Installiert p;
        Lauf l;
        l.m.AlleSzenarien = true;
        Report r(l.m, l.h);
        r.setBerichtText("Scenario 1\r\n");
        // In scenario mode the text set beforehand is taken over into berichtNeu, the rich text
        // box and the report files, and the plain text is left empty for the next scenario.
        r.Berichtschreiben();
        QVERIFY(l.h.isVisible());
        QVERIFY(r.berichtText().isEmpty());
        QVERIFY(r.berichtNeu().contains("Scenario 1"));
        QVERIFY(kind<QTextEdit>(r, "RichTextBox1")->toPlainText().startsWith("Scenario 1"));
        QVERIFY(dateiinhalt(l.txtPfad()).startsWith("Scenario 1\r\n"));
        QVERIFY(QFile::exists(l.ordner.filePath("Report.rtf")));
    }

    void berichtsdateiNichtSchreibbar() {
        TestPlattform::Installiert p;
        Lauf l;
        l.m.AlleSzenarien = true;
        // The parent folder does not exist either, so the report file cannot be created.
        l.m.Berichtspfad = l.ordner.filePath("missing/folder").toStdString();
        Report r(l.m, l.h);
        r.Berichtschreiben();
        QVERIFY(!p->infos.isEmpty());
        // The failure has to reach the user as a message that names the file.
        QVERIFY(p->infos.first().contains("Report.txt"));
    }

    void reportknopfOeffnetModal() {
        TestPlattform::Installiert p;
        Lauf l;
        bool gesehen = false;
        // The timer is set before the button is pressed, because ReportButton_Click blocks until
        // the report closes. It fires inside the modal event loop, while the locals captured by
        // reference are still alive.
        QTimer::singleShot(0, this, [&] {
            auto *r = qobject_cast<Report *>(QApplication::activeModalWidget());
            QVERIFY(r);
            // A failing QVERIFY leaves only the lambda, so this flag tells the outer function that
            // the modal report was really found.
            gesehen = true;
            QVERIFY(r->isModal());
            QVERIFY(l.h.isHidden());
            QVERIFY(r->berichtText().contains("INPUT"));
            // Ends the modal loop; without this click ReportButton_Click would not return and the
            // test would hang.
            kind<QPushButton>(*r, "Fertig")->click();
        });
        l.h.ReportButton_Click();
        QVERIFY(gesehen);
        QVERIFY(l.h.isVisible());
        // The report must be gone from the main window's children, or each press of the button
        // would leave another one behind.
        QVERIFY(!l.h.findChild<Report *>());
        QCOMPARE(dateiinhalt(l.txtPfad()), QByteArray(" \r\n"));
    }
};

// Creates main with a QApplication, which the widgets need. The moc file has to be included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstReportfenster)
#include "tst_reportfenster.moc"
