/*
 * Drives the scenario analysis through the real main window: a test picks a substance, presses the
 * button that runs sixteen feed scenarios, and checks the result table, the full report, the
 * detail windows, printing, the clipboard and the files written to the input folder. Test data are
 * made before each test and dropped after it, and the TestPlattform is installed before the main
 * window exists, so its record of messages, print dialogs and opened files covers the whole test.
 * Main window, report window and detail windows work on one Module1, so a rerun started from one
 * window can be seen in the others. Widgets are looked up by object name, which ties these tests
 * to the names used in the forms.
 */
#include "core/common/zahlen.h"
#include "core/database/module1.h"
#include "gui/common/raster.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/mainwindow/infoscreen.h"
#include "gui/report/reportfenster.h"
#include "gui/scenarios/reportsingle.h"
#include "gui/scenarios/szenarioanalyse.h"
#include "kind.h"
#include "testdaten.h"
#include "testplattform.h"
#include "warten.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarvelin;

namespace {

// TARVELIN_TEST_DATA has to be a string literal macro, because the path is put together by joining
// adjacent literals at compile time. init() adds "/Input" to it.
const QString Fixture = QStringLiteral(TARVELIN_TEST_DATA "/scenarios");
// The same sentence is expected in three places: in Report.txt, in the report window's text box,
// and as the message when "Details" is pressed on a row without a solution.
const QString Unloesbar = QStringLiteral("The problem is not solvable. Add more or try different components.");
// The quotation marks belong to the text itself; it appears with them in table cells, window
// titles and report headings.
const QString MRBD = QStringLiteral("\"maximum reasonable balanced diet (MRBD)\"");
const QString CRLF = QStringLiteral("\r\n");

// Reads without text mode, so CR LF arrives as two bytes on every platform and line ends can be
// compared exactly. A file that cannot be opened gives an empty array, the same as an empty file;
// the tests therefore compare with content that is not empty, such as " \r\n".
QByteArray inhalt(const QString &pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The substances of the fixture. Alpha: one component, 40 % protein and no lipid, that reaches the carp's
// targets only with oil and a filler (fish meal type 2 carries nothing, type 5 only lipid), and at most 50 %
// with MRBD. Beta: one component exactly on the targets, solvable in every scenario at 0.5 mg/kg. Gamma: one
// component with far too little protein, solvable in none.
enum Substanz { Alpha = 0, Beta = 1, Gamma = 2 };

/// Report.txt after the scenario run of Alpha with fish-meal type 2 (rows 11, 13 and 15 solvable). Lines end
/// with CR LF in the file; "\t" stands for a TAB.
QByteArray alphaReportTxt() {
    // The numbers can be checked by hand. Alpha has 40 % protein and the target is 32 %, so the
    // diet needs 32 / 40 = 80 % of it; 8 % oil covers the fat and 12 % filler the rest, and 80 %
    // of 0.500 mg/kg is 0.400. Starch brings 0.1 % protein and lipid of its own, hence 79.97,
    // 12.04 and 7.99 % in scenario 13. The MRBD runs allow 50 % at most and so fail. Scenario 16
    // is absent, since no solvable run follows it. The blank on the first line is part of the
    // file.
    QByteArray t = R"txt( 

______________________________________________________________________

Scenario 1: Without PC, CC, F 


______________________________________________________________________

The problem is not solvable. Add more or try different components.


______________________________________________________________________

Scenario 2: Without PC, CC, F  - "maximum reasonable balanced diet (MRBD)"


______________________________________________________________________

The problem is not solvable. Add more or try different components.


______________________________________________________________________

Scenario 3: PC used


______________________________________________________________________


The problem is not solvable. Add more or try different components.


______________________________________________________________________

Scenario 4: PC - "maximum reasonable balanced diet (MRBD)"


______________________________________________________________________


The problem is not solvable. Add more or try different components.


______________________________________________________________________

Scenario 5: CC used

______________________________________________________________________

The problem is not solvable. Add more or try different components.


______________________________________________________________________

Scenario 6: CC used with  - "maximum reasonable balanced diet (MRBD)"

______________________________________________________________________

The problem is not solvable. Add more or try different components.


______________________________________________________________________

Scenario 7: F used 
______________________________________________________________________

The problem is not solvable. Add more or try different components.


______________________________________________________________________

Scenario 8: F used with  - "maximum reasonable balanced diet (MRBD)"
______________________________________________________________________

The problem is not solvable. Add more or try different components.


______________________________________________________________________

Scenario 9: PC and CC used 
______________________________________________________________________

The problem is not solvable. Add more or try different components.


______________________________________________________________________

Scenario 10: PC and CC used with  - "maximum reasonable balanced diet (MRBD)"
______________________________________________________________________

The problem is not solvable. Add more or try different components.


______________________________________________________________________

Scenario 11: PC and F used 
______________________________________________________________________

INPUT
=====

Target content for Common carp:
 Crude fat\t8.00%
 Crude protein\t32.00%

Maximum principal content of components in the diet:
 Peas (concentrate)\t100.00%
 Fish meal (0.00% protein, 0.00% lipid) 100.00%
 F (100 % lipid) 100.00%

Percent dry matter of components:
 Peas (concentrate)\t100.0%

Alpha residues in the components:
 Peas (concentrate)\t0.500 mg/kg (STMR)


Alpha residues in the components (dry matter):
 Peas (concentrate)\t0.500 mg/kg (STMR \dry matter)
 Fish meal (0.00% protein, 0.00% lipid)\t0.000 mg/kg.
 F (100% lipid )\t0.000 mg/kg.


RESULTS
=======

Maximum content dietary burden based on Alpha is 0.400 mg/kg (dry matter).

The respective composition of the feed is:
 Peas (concentrate)\t80.00%
 Fish meal (0.00% protein, 0.00% lipid)\t12.00%
 F(100% lipid)\t8.00%


The dietary load of Alpha caused by the individual components is:
 Peas (concentrate)\t100.00%
 Fish meal (0.00% protein, 0.00% lipid)\t0.00%
 F (100% lipid)\t0.00%


______________________________________________________________________

Scenario 12: PC and F used with  - "maximum reasonable balanced diet (MRBD)"
______________________________________________________________________

The problem is not solvable. Add more or try different components.


______________________________________________________________________

Scenario 13: CC and F used 
______________________________________________________________________

INPUT
=====

Target content for Common carp:
 Crude fat\t8.00%
 Crude protein\t32.00%

Maximum principal content of components in the diet:
 Peas (concentrate)\t100.00%
 CC (0.1% protein,0.1 % lipid) 100.00%
 F (100 % lipid) 100.00%

Percent dry matter of components:
 Peas (concentrate)\t100.0%

Alpha residues in the components:
 Peas (concentrate)\t0.500 mg/kg (STMR)


Alpha residues in the components (dry matter):
 Peas (concentrate)\t0.500 mg/kg (STMR \dry matter)
 CC (0.1% protein, 0.1% lipid )\t0.000 mg/kg.
 F (100% lipid )\t0.000 mg/kg.


RESULTS
=======

Maximum content dietary burden based on Alpha is 0.400 mg/kg (dry matter).

The respective composition of the feed is:
 Peas (concentrate)\t79.97%
 CC (0.1% protein, 0.1% lipid)\t12.04%
 F(100% lipid)\t7.99%


The dietary load of Alpha caused by the individual components is:
 Peas (concentrate)\t100.00%
 CC (0.1 % protein, 0.1% lipid)\t0.00%
 F (100% lipid)\t0.00%


______________________________________________________________________

Scenario 14: CC and F used with  - "maximum reasonable balanced diet (MRBD)"
______________________________________________________________________

The problem is not solvable. Add more or try different components.


______________________________________________________________________

Scenario 15:PC, CC and F used 
______________________________________________________________________

INPUT
=====

Target content for Common carp:
 Crude fat\t8.00%
 Crude protein\t32.00%

Maximum principal content of components in the diet:
 Peas (concentrate)\t100.00%
 Fish meal (0.00% protein, 0.00% lipid) 100.00%
 CC (0.1% protein,0.1 % lipid) 100.00%
 F (100 % lipid) 100.00%

Percent dry matter of components:
 Peas (concentrate)\t100.0%

Alpha residues in the components:
 Peas (concentrate)\t0.500 mg/kg (STMR)


Alpha residues in the components (dry matter):
 Peas (concentrate)\t0.500 mg/kg (STMR \dry matter)
 Fish meal (0.00% protein, 0.00% lipid)\t0.000 mg/kg.
 CC (0.1% protein, 0.1% lipid )\t0.000 mg/kg.
 F (100% lipid )\t0.000 mg/kg.


RESULTS
=======

Maximum content dietary burden based on Alpha is 0.400 mg/kg (dry matter).

The respective composition of the feed is:
 Peas (concentrate)\t80.00%
 Fish meal (0.00% protein, 0.00% lipid)\t12.00%
 CC (0.1% protein, 0.1% lipid)\t0.00%
 F(100% lipid)\t8.00%


The dietary load of Alpha caused by the individual components is:
 Peas (concentrate)\t100.00%
 Fish meal (0.00% protein, 0.00% lipid)\t0.00%
 CC (0.1 % protein, 0.1% lipid)\t0.00%
 F (100% lipid)\t0.00%

)txt";
    // In a raw string "\t" is a backslash and a letter, so it is turned into a real TAB here.
    // "\dry matter" keeps its backslash, because only the pair "\t" is replaced. The line ends are
    // widened to CR LF last.
    return t.replace("\\t", "\t").replace("\n", "\r\n");
}

} // namespace

// Qt Test calls each private slot as a test, with init() before and cleanup() after it, and does
// so anew for each data row. A slot whose name ends in _data is not a test; it fills the table for
// the slot of the same name without that ending.
class TestSzenarien : public QObject {
    Q_OBJECT

    std::unique_ptr<Testdaten> m_daten;

    // Valid only between init() and cleanup(), while m_daten is set. Without a name it stands for
    // the input folder itself, which is how berichtsdateiNichtSchreibbar() uses it.
    QString input(const QString &datei = {}) const { return m_daten->input(datei); }
    QString reportTxt() const { return input("Report.txt"); }

    /// A loaded main window on the fixture data with every component of one substance chosen.
    struct Fenster {
        // Declared before the window that is built on it: members are destroyed in reverse order,
        // so the window goes first and never outlives its data. Tests read and change this object
        // directly, for example AlleSzenarien, GesamttabelleAn or WerteListe.
        Module1 m;
        std::unique_ptr<Hauptform> h;
        // A constructor cannot report failure, so if loading fails the window stays hidden and
        // nothing is chosen; the test then fails at its first check on the window or the results.
        explicit Fenster(Substanz s) {
            h = std::make_unique<Hauptform>(m);
            if (!h->Form_Load())
                return;
            // Shown before anything is chosen, as a user would meet it; several tests depend on
            // the main window being visible during and after a run.
            h->show();
            waehle(s);
        }
        // The enum value is the row in the substance list, so the order of Substanz must match the
        // fixture. Can be called again during a test to switch to another substance after a run.
        void waehle(Substanz s) {
            kind<QListWidget>(*h, "Schadstoffliste")->setCurrentRow(s);
            kind<QPushButton>(*h, "alle_rein")->click();
        }
        Hauptform &operator*() { return *h; }
        Hauptform *operator->() { return h.get(); }
        // Null before the report window is loaded and again once a closed one has been destroyed.
        // Ask anew after anything that may close it; a stored pointer is good only while the
        // window lives.
        Report *report() { return h->szenarioanalyse().reportWennGeladen(); }
        // Needs a loaded report window, since the result of report() is dereferenced as it is.
        // Call it after a scenario run.
        Raster &tabelle() { return *kind<Raster>(*report(), "AllScnErgebnis"); }
        // Takes the table row, 1 to 16, while the list of detail windows counts from 0: row 11 is
        // entry 10, the same index as its "Details" button. Gives null when there is no report
        // window or when the row has no detail window open. The way leads through the report
        // window, so a test that closes that window must keep its own pointers.
        ReportSingle *detail(int r) {
            Report *rep = report();
            return rep ? qobject_cast<ReportSingle *>(rep->Szenarioberichte[std::size_t(r - 1)].data()) : nullptr;
        }
        // Expected values are written with a point and turned into the form the main window uses:
        // "0.500" becomes "0,500" where the decimal separator is a comma. Text without a point,
        // such as "-", comes back unchanged.
        QString zahl(const char *text) const {
            return QString::fromLatin1(text).replace(QLatin1Char('.'), QLatin1Char(h->dezimaltrenner()));
        }
        // Sets the user's options before a run, so that a test can tell whether they were kept,
        // restored or replaced. The boxes are not numbered in sequence: Check3 is not among them,
        // and cc and f are Check4 and Check5.
        void kaestchen(bool pc, bool mrbd, bool cc, bool f, int fischmehl) {
            kind<QCheckBox>(*h, "Check1")->setChecked(pc);
            kind<QCheckBox>(*h, "Check2")->setChecked(mrbd);
            kind<QCheckBox>(*h, "Check4")->setChecked(cc);
            kind<QCheckBox>(*h, "Check5")->setChecked(f);
            kind<QComboBox>(*h, "Fischmehl")->setCurrentIndex(fischmehl);
        }
    };

    // Starts at row 1 to leave out the header, so entry 0 of the list belongs to table row 1. The
    // seventeen rows of the scenario table give sixteen entries.
    static QStringList spalte(Raster &g, int c) {
        QStringList t;
        for (int r = 1; r < g.rows(); ++r)
            t << g.textMatrix(r, c);
        return t;
    }

private slots:
    // If the data cannot be set up, Qt Test skips the test function and counts it as failed, so
    // the tests need not check m_daten themselves.
    void init() {
        m_daten = std::make_unique<Testdaten>(Fixture + "/Input");
        QVERIFY2(m_daten->fehler().isEmpty(), qPrintable(m_daten->fehler()));
    }
    // Runs after a failed test too. The test's own Fenster is gone by then, but report and detail
    // windows have no such owner and may still be open; left alone they would be counted by the
    // next test that looks through the top-level windows. They are closed while m_daten still
    // exists, because closing may still touch the files in its folder.
    void cleanup() {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        m_daten.reset();
    }

    // Without components the run must stop at one message, before it creates Report.txt or shows a
    // report window.
    void keineKomponenten() {
        TestPlattform::Installiert p;
        Fenster f(Alpha);
        kind<QPushButton>(*f, "alle_raus")->click();
        kind<QPushButton>(*f, "Optimierung2")->click();
        QCOMPARE(p->infos, QStringList{"Please add components."});
        QCOMPARE(kind<QLabel>(*f, "Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QVERIFY(!QFile::exists(reportTxt()));
        // Whether the report window has been loaded is left open; it must only not be visible. The
        // null test has to come first.
        QVERIFY(f.report() == nullptr || !f.report()->isVisible());
    }

    // Gamma has no solution in any scenario, so this run shows the plain frame of the analysis:
    // the window's set-up, the table's layout, sixteen "-" cells and an empty report file. A
    // scenario without a solution is no reason for a message here, unlike in detailsUnloesbar().
    void alleUnloesbar() {
        TestPlattform::Installiert p;
        Fenster f(Gamma);
        kind<QPushButton>(*f, "Optimierung2")->click();
        QVERIFY(p->infos.isEmpty());
        QVERIFY(f.m.AlleSzenarien);
        Report *r = f.report();
        QVERIFY(r && r->isVisible());
        // The report window has to stand beside the main window and not block it: other tests
        // change the selection and start runs while it is open.
        QVERIFY(!r->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(r->parentWidget() == nullptr);
        QVERIFY(f->isVisible()); // the scenario run does not hide the main window
        Raster &t = f.tabelle();
        // One header row and one row for each of the sixteen scenarios; the fourth column holds
        // the "Details" buttons.
        QCOMPARE(t.rows(), 17);
        QCOMPARE(t.cols(), 4);
        QCOMPARE(t.fixedRows(), 1);
        QCOMPARE(t.fixedCols(), 0);
        QCOMPARE(t.textMatrix(0, 0), QStringLiteral("Szenario"));
        QCOMPARE(t.textMatrix(0, 1), QStringLiteral("Description"));
        QCOMPARE(t.textMatrix(0, 2), QStringLiteral("Maximum Residue Value"));
        QCOMPARE(spalte(t, 2), QStringList(16, "-"));
        QStringList nummern;
        for (int i = 1; i <= 16; ++i)
            nummern << QString::number(i);
        QCOMPARE(spalte(t, 0), nummern);
        // Compared to the character, double and trailing blanks included. The cell texts are not
        // always the headings of Report.txt: scenario 5 is "CC used" there and "CC used" with two
        // blanks after it here.
        QCOMPARE(t.textMatrix(6, 1), "CC used with  - " + MRBD);
        QCOMPARE(t.textMatrix(5, 1), QStringLiteral("CC used  "));
        QCOMPARE(t.cellAlignment(1, 0), Qt::AlignCenter);
        QCOMPARE(t.cellAlignment(1, 2), Qt::AlignCenter);
        QCOMPARE(t.cellAlignment(1, 1), Qt::AlignLeft | Qt::AlignVCenter);
        // The widths in twips, as near as whole pixels come.
        const int b = t.widthTwips();
        // Each width is the whole width divided by its number: of 12000 twips the columns get
        // 1000, 8000, 2000 and 857. Columns are set in whole pixels; at 96 dpi a pixel is 15
        // twips, so rounding can be off by 7.5, which the limit of 8 lets pass.
        const double teiler[4] = {12, 1.5, 6, 14};
        for (int c = 0; c < 4; ++c)
            QVERIFY2(qAbs(t.colWidthTwips(c) - qRound(b / teiler[c])) <= 8, qPrintable(QString::number(c)));

        // The text of an unsolvable run reaches the file only together with a later solvable one.
        // Here none follows, so the file keeps just the line it was started with.
        QCOMPARE(inhalt(reportTxt()), QByteArray(" \r\n"));
        const QStringList zeilen = r->Zusammenfassung.split(CRLF);
        // Five lines of heading (REPORT, a blank line, the column titles, the rule, a blank line),
        // sixteen rows, and the empty piece that split() leaves after the last CR LF. Scenario 1
        // is therefore entry 5, which is 4 + i below. The count holds for the maximum criterion;
        // the heading for the minimum is two lines shorter.
        QCOMPARE(zeilen.size(), 5 + 16 + 1);
        for (int i = 1; i <= 16; ++i)
            QCOMPARE(zeilen[4 + i], QStringLiteral("   %1\t          \t-").arg(i));

        // The scenario view, with a green "Details" button over column 3 of every row.
        QVERIFY(!kind<Raster>(*r, "AllScnErgebnis")->isHidden());
        QVERIFY(kind<QPlainTextEdit>(*r, "Bericht")->isHidden());
        QVERIFY(!kind<QPushButton>(*r, "Command3")->isHidden());
        QVERIFY(kind<QPushButton>(*r, "Command1")->isHidden() && kind<QPushButton>(*r, "Command2")->isHidden());
        QCOMPARE(kind<QPushButton>(*r, "Command3")->text(), QStringLiteral("Open Full Report File"));
        // The flag in the shared data must agree with what is shown: true for the table view,
        // false for the full report.
        QVERIFY(f.m.GesamttabelleAn);
        for (int i = 0; i < 16; ++i) {
            // Button i belongs to scenario i + 1, because the buttons count from 0 and table row 0
            // is the header.
            QPushButton *k = kinder<QPushButton>(*r, "Command4")[std::size_t(i)];
            QCOMPARE(k->text(), QStringLiteral("Details"));
            QVERIFY(!k->isHidden());
            QCOMPARE(k->palette().color(QPalette::Button), QColor(0, 255, 0));
            const QRect zelle = t.visualRect(t.model()->index(i + 1, 3));
            // visualRect() counts from the corner of the table's viewport, so the two rectangles
            // can only be equal if the button's parent has its origin there as well.
            QCOMPARE(k->geometry(), zelle);
        }
        // Guards the comparison above: if the buttons and cells all had the same empty rectangle,
        // each pair would match and nothing would be laid out.
        QVERIFY(kinder<QPushButton>(*r, "Command4")[0]->geometry().top() <
                kinder<QPushButton>(*r, "Command4")[15]->geometry().top());
    }

    // The two headings differ by more than one word: the one for the maximum begins with REPORT
    // and a blank line, the one for the minimum starts straight with the column titles.
    void kriterium_data() {
        QTest::addColumn<bool>("minimum");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("anfang");
        QTest::newRow("maximum") << false << "Maximum Residue Value"
                                 << "REPORT\r\n\r\nScenario\tMaximum Residue Value\r\n" + QString(41, '_') + "\r\n\r\n";
        QTest::newRow("minimum") << true << "Minimum Residue Value"
                                 << "Scenario\tMinimum Residue Value\r\n" + QString(41, '_') + "\r\n\r\n";
    }
    // Beta gives 0.500 under both criteria, so the values cannot show which one was used. The
    // radio button must show up in the MinMax box, the column title and the heading of the
    // summary.
    void kriterium() {
        QFETCH(bool, minimum);
        QFETCH(QString, kopf);
        QFETCH(QString, anfang);
        TestPlattform::Installiert p;
        Fenster f(Beta);
        (minimum ? kind<QRadioButton>(*f, "Option1") : kind<QRadioButton>(*f, "Option2"))->setChecked(true);
        kind<QPushButton>(*f, "Optimierung2")->click();
        QVERIFY(p->infos.isEmpty());
        QCOMPARE(kind<QComboBox>(*f, "MinMax")->currentIndex(), minimum ? 1 : 0);
        QCOMPARE(f.tabelle().textMatrix(0, 2), kopf);
        const QString z = f.report()->Zusammenfassung;
        QVERIFY2(z.startsWith(anfang), qPrintable(z));
        // Row 1: three blanks, the number, TAB, ten blanks, TAB and the cell's text.
        QCOMPARE(f.tabelle().textMatrix(1, 2), f.zahl("0.500"));
        // Cuts off the heading and takes the text up to the first CR LF, which is the line of
        // scenario 1.
        QCOMPARE(z.mid(anfang.size()).section(CRLF, 0, 0), "   1\t          \t" + f.zahl("0.500"));
        QVERIFY(z.endsWith("   16\t          \t" + f.zahl("0.500") + CRLF));
    }

    // Entry n of a result list is scenario n + 1. Alpha must make up 80 % of the diet, so the even
    // scenarios, which cap it at 50 %, fail with either fish meal. Type 5 leaves 3, 9, 11, 13 and
    // 15 solvable, type 2 only 11, 13 and 15.
    void einstellungenZurueck_data() {
        QTest::addColumn<bool>("angekreuzt");
        QTest::addColumn<int>("fischmehl");
        QTest::addColumn<QStringList>("ergebnisse");
        const QString v = "0.400";
        const QString s = "-";
        // Type 5 carries the lipid that fish meal alone (row 3) and with starch (row 9) lack; type 2 carries
        // nothing, so only the runs with oil are solvable.
        QTest::newRow("all ticked, type 5") << true << 5 << QStringList{s, s, v, s, s, s, s, s, v, s, v, s, v, s, v, s};
        QTest::newRow("none ticked, type 2")
            << false << 2 << QStringList{s, s, s, s, s, s, s, s, s, s, v, s, v, s, v, s};
    }
    // The run goes through its own combinations of options, whatever the user has ticked: with all
    // boxes ticked, scenario 1 is still calculated without additives and has no solution. Only the
    // fish meal type is taken from the window. Afterwards boxes and type must stand as the user
    // left them.
    void einstellungenZurueck() {
        QFETCH(bool, angekreuzt);
        QFETCH(int, fischmehl);
        QFETCH(QStringList, ergebnisse);
        TestPlattform::Installiert p;
        Fenster f(Alpha);
        f.kaestchen(angekreuzt, angekreuzt, angekreuzt, angekreuzt, fischmehl);
        kind<QPushButton>(*f, "Optimierung2")->click();
        QVERIFY(p->infos.isEmpty());
        for (QCheckBox *k : {kind<QCheckBox>(*f, "Check1"), kind<QCheckBox>(*f, "Check2"),
                             kind<QCheckBox>(*f, "Check4"), kind<QCheckBox>(*f, "Check5")})
            QCOMPARE(k->isChecked(), angekreuzt);
        QCOMPARE(kind<QComboBox>(*f, "Fischmehl")->currentIndex(), fischmehl);
        // Changes the fetched copy in place; the "-" entries contain no point and stay as they
        // are.
        for (QString &e : ergebnisse)
            e = f.zahl(qPrintable(e));
        QCOMPARE(spalte(f.tabelle(), 2), ergebnisse);
    }

    // Follows the text of one run to each place it ends up in: Report.txt, the report window's
    // text box, the default detail window and Report.rtf.
    void reportTxtBytes() {
        TestPlattform::Installiert p;
        Fenster f(Alpha);
        // The separator is known only once the main window is loaded, so the test cannot be
        // skipped earlier.
        if (f->dezimaltrenner() != '.')
            QSKIP("the expected file is written with the decimal point");
        kind<QPushButton>(*f, "Optimierung2")->click();
        QVERIFY(p->infos.isEmpty());
        QCOMPARE(inhalt(reportTxt()), alphaReportTxt());
        // What came after the last solvable run stays in the (hidden) text box and reaches no file.
        QCOMPARE(f.report()->berichtText(), "\r\n" + QString(70, '_') +
                                                "\r\n\r\nScenario 16: PC, CC and F used with  - " + MRBD + "\r\n" +
                                                QString(70, '_') + "\r\n\r\n" + Unloesbar + "\r\n\r\n");
        // The default detail window holds the header and the latest solvable run's report.
        const QString neu = f->szenarioanalyse().standardfenster().berichtNeuText();
        // The header is ruled with dashes, the scenario headings with underscores, so the first
        // characters tell whether the header is there.
        QVERIFY(neu.startsWith(QString(70, '-') + CRLF));
        QVERIFY(neu.contains("Scenario 15:PC, CC and F used \r\n"));
        QVERIFY(!neu.contains("Scenario 13"));
        // Report.rtf holds the same latest solvable run's report, without the header.
        const QByteArray rtf = inhalt(input("Report.rtf"));
        // Plain ASCII text stands unchanged in RTF, so the heading can be looked for in the raw
        // bytes.
        QVERIFY(rtf.contains("Scenario 15:PC, CC and F used "));
        QVERIFY(!rtf.contains("Scenario 13"));
        QVERIFY(!rtf.contains("Scenario 16"));
    }

    // The first run leaves the report window open and switched to the full report. The second one
    // must reuse that window, bring it back to the table view and fill both table and Report.txt
    // afresh.
    void zweiterLaufBeiOffenemFenster() {
        TestPlattform::Installiert p;
        Fenster f(Gamma);
        kind<QPushButton>(*f, "Optimierung2")->click();
        Report *r = f.report();
        QVERIFY(r && r->isVisible());
        kind<QPushButton>(*r, "Command3")->click();
        QVERIFY(kind<Raster>(*r, "AllScnErgebnis")->isHidden());
        f.waehle(Beta);
        kind<QPushButton>(*f, "Optimierung2")->click();
        QVERIFY(p->infos.isEmpty());
        QCOMPARE(f.report(), r); // the same window, brought to the front
        QVERIFY(r->isVisible());
        QVERIFY(!kind<Raster>(*r, "AllScnErgebnis")->isHidden());
        QVERIFY(kind<QPlainTextEdit>(*r, "Bericht")->isHidden());
        QCOMPARE(kind<QPushButton>(*r, "Command3")->text(), QStringLiteral("Open Full Report File"));
        for (QPushButton *k : kinder<QPushButton>(*r, "Command4"))
            QVERIFY(!k->isHidden());
        QCOMPARE(spalte(f.tabelle(), 2), QStringList(16, f.zahl("0.500")));
        QVERIFY(r->Zusammenfassung.endsWith("   16\t          \t" + f.zahl("0.500") + CRLF));
        const QByteArray txt = inhalt(reportTxt());
        QVERIFY(txt.startsWith(" \r\n\r\n" + QByteArray(70, '_') + "\r\n\r\nScenario 1: Without PC, CC, F \r\n"));
        // Opening the full report put the header in front of the first run's file. A new run
        // starts the file again, so the header must be gone, and with Beta each of the sixteen
        // scenarios adds one INPUT section.
        QCOMPARE(txt.count("Tarvelin concerning"), 0);
        QCOMPARE(txt.count("\r\nINPUT\r\n"), 16);
        // Counts over the whole application, since a second report window would not be found
        // through f.report(). A true condition adds 1.
        int fenster = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            fenster += qobject_cast<Report *>(w) && w->isVisible();
        QCOMPARE(fenster, 1);
    }

    // The run is broken off after the report window has been loaded and Report.txt started.
    // Nothing half finished may show: the window stays hidden, the summary empty and the file at
    // its first line. The user's settings must come back on this way out as well.
    void alleNull() {
        TestPlattform::Installiert p;
        Fenster f(Beta);
        // Settings that differ from those of the scenarios, so that it can be seen whether they
        // were restored.
        f.kaestchen(true, true, true, true, 4);
        // Chosen components whose residues are all zero cannot be had from the lists; the mirror can.
        f.m.WerteListe(Beta + 3, 1) = 0;
        kind<QPushButton>(*f, "Optimierung2")->click();
        QCOMPARE(p->infos, QStringList{"Values of pollutants are possiblibly all zero. Check the pollutants value and "
                                       "try again."});
        QVERIFY(!f.report()->isVisible());
        QCOMPARE(inhalt(reportTxt()), QByteArray(" \r\n"));
        QVERIFY(f.report()->Zusammenfassung.isEmpty());
        for (QPushButton *k : kinder<QPushButton>(*f.report(), "Command4"))
            QVERIFY(k->isHidden());
        for (QCheckBox *k : {kind<QCheckBox>(*f, "Check1"), kind<QCheckBox>(*f, "Check2"),
                             kind<QCheckBox>(*f, "Check4"), kind<QCheckBox>(*f, "Check5")})
            QVERIFY(k->isChecked());
        QCOMPARE(kind<QComboBox>(*f, "Fischmehl")->currentIndex(), 4);
    }

    // A report file that cannot be written must not cost the results: the table is filled, the
    // window opens and Report.rtf is still made.
    void berichtsdateiNichtSchreibbar() {
        TestPlattform::Installiert p;
        Fenster f(Beta);
        QVERIFY(QDir(input()).mkdir("Report.txt")); // a folder where the file should be
        kind<QPushButton>(*f, "Optimierung2")->click();
        QCOMPARE(p->infos.size(), 1); // the file is named once, however many runs failed on it
        // The message may show the path with forward slashes or in the platform's own form; on
        // Windows the two differ.
        QVERIFY2(p->infos[0].contains(reportTxt()) || p->infos[0].contains(QDir::toNativeSeparators(reportTxt())),
                 qPrintable(p->infos[0]));
        QVERIFY(f.report()->isVisible());
        QCOMPARE(spalte(f.tabelle(), 2), QStringList(16, f.zahl("0.500")));
        QVERIFY(QFile::exists(input("Report.rtf")));
    }

    // Switches between table and full report and checks after each step that button, views, flag
    // and "Details" buttons change together, and that the header is not added to the file a second
    // time.
    void vollberichtHinUndZurueck() {
        TestPlattform::Installiert p;
        Fenster f(Alpha);
        kind<QPushButton>(*f, "Optimierung2")->click();
        Report *r = f.report();
        // Taken before the first switch. The file is expected as header, summary, this content and
        // one more CR LF, on the second visit just as on the first.
        const QByteArray alt = inhalt(reportTxt());
        const QString kopf = QString(70, '-') + CRLF + CRLF + "Tarvelin concerning Alpha" + CRLF +
                             Infoscreen::herstellerzeile() + CRLF + "(Version: " + Infoscreen::versionsdatum(f.m) +
                             ")" + CRLF + CRLF + QString(70, '-') + CRLF + CRLF;
        // There and back twice.
        for (int i = 0; i < 4; ++i) {
            kind<QPushButton>(*r, "Command3")->click();
            // Steps 0 and 2 lead to the full report, steps 1 and 3 back to the table.
            const bool voll = i % 2 == 0;
            QCOMPARE(kind<QPushButton>(*r, "Command3")->text(),
                     voll ? QStringLiteral("Back") : QStringLiteral("Open Full Report File"));
            QCOMPARE(kind<Raster>(*r, "AllScnErgebnis")->isHidden(), voll);
            QCOMPARE(kind<QPlainTextEdit>(*r, "Bericht")->isHidden(), !voll);
            QCOMPARE(f.m.GesamttabelleAn, !voll);
            for (QPushButton *k : kinder<QPushButton>(*r, "Command4"))
                QCOMPARE(k->isHidden(), voll);
            // Header, text box and file are checked only where the full report has just been
            // opened.
            if (!voll)
                continue;
            QCOMPARE(r->Kopfzeilen, kopf);
            // The text box shows header and summary only, once each.
            QCOMPARE(r->berichtText(), kopf + r->Zusammenfassung + CRLF);
            // Pieces count from 0: the rule of dashes, the blank line, then the line with the
            // substance.
            QCOMPARE(r->berichtText().section(CRLF, 2, 2), QStringLiteral("Tarvelin concerning Alpha"));
            // Report.txt has them in front of the scenario reports, once however often the user switches.
            QCOMPARE(inhalt(reportTxt()), (kopf + r->Zusammenfassung).toLatin1() + alt + "\r\n");
        }
        // The file is handed to the viewer each time the full report is opened, here twice, and
        // not on the way back.
        QCOMPARE(p->geoeffnet, QStringList(2, reportTxt()));
        QVERIFY(p->infos.isEmpty());
    }

    // Activating the report window brings back its table view. Activation comes from the window
    // system and takes time, so each change is waited for before the next step.
    void zurueckZumFensterImVollbericht() {
        TestPlattform::Installiert p;
        Fenster f(Gamma);
        kind<QPushButton>(*f, "Optimierung2")->click();
        Report *r = f.report();
        // The first activation has to be over before the button is pressed; arriving late, it
        // would switch the full report back to the table at once.
        QVERIFY(QTest::qWaitForWindowActive(r, Wartezeit));
        kind<QPushButton>(*r, "Command3")->click();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.h.get(), Wartezeit));
        r->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r, Wartezeit));
        // Coming back gives the whole table view, its caption and buttons included.
        QTRY_VERIFY_WITH_TIMEOUT(f.m.GesamttabelleAn, Wartezeit);
        QVERIFY(!kind<Raster>(*r, "AllScnErgebnis")->isHidden());
        QVERIFY(kind<QPlainTextEdit>(*r, "Bericht")->isHidden());
        QCOMPARE(kind<QPushButton>(*r, "Command3")->text(), QStringLiteral("Open Full Report File"));
        for (QPushButton *k : kinder<QPushButton>(*r, "Command4"))
            QVERIFY(!k->isHidden());
        // The full report must still open with one press, so the return by activation may not
        // leave the button in the wrong state.
        kind<QPushButton>(*r, "Command3")->click();
        QCOMPARE(kind<QPushButton>(*r, "Command3")->text(), QStringLiteral("Back"));
        QVERIFY(kind<Raster>(*r, "AllScnErgebnis")->isHidden());
    }

    /// The full report's text lies below the substance and species line that its view shows.
    void vollberichtUnterDenBeschriftungen() {
        TestPlattform::Installiert p;
        Fenster f(Alpha);
        // The full report is opened on a solvable substance so that header, summary and captions
        // are all filled.
        f->findChild<QPushButton *>("Optimierung2")->click();
        Report *r = f.report();
        QVERIFY(r);
        r->findChild<QPushButton *>("Command3")->click();
        const QWidget *text = r->findChild<QWidget *>("Bericht");
        QVERIFY(text && !text->isHidden());
        for (const char *name : {"Label1", "Label2", "TextSubstanz", "TextFischname", "TextFischname2"}) {
            const QWidget *w = r->findChild<QWidget *>(name);
            QVERIFY2(w && !w->isHidden(), name);
            // Both positions count from the parent's corner. QRect::bottom() is the last row
            // inside the rectangle, so a label with top 0 and height 20 ends at 19 and may touch a
            // text box that starts at 20.
            QVERIFY2(w->geometry().bottom() < text->geometry().top(), name);
        }
    }

    /// "Details" of a row whose window the user minimized shows it normally again, in front.
    void detailsHoltMinimiertesFenster() {
        TestPlattform::Installiert p;
        Fenster f(Beta);
        f->findChild<QPushButton *>("Optimierung2")->click();
        // Finds the button by its Index property and not by its place in the list of children.
        // Index 1 is table row 2.
        const auto details = [&f](int index) {
            for (QPushButton *k : f.report()->findChildren<QPushButton *>("Command4"))
                if (k->property("Index").toInt() == index)
                    return k;
            // Without the cast the lambda would return two different types, a button pointer and
            // nullptr, and would not compile.
            return static_cast<QPushButton *>(nullptr);
        };
        QVERIFY(details(1));
        details(1)->click();
        ReportSingle *d = f.detail(2);
        QVERIFY(d && d->isVisible());
        // The window must really be on the screen before it is minimized, otherwise the change of
        // state could be lost.
        QVERIFY(QTest::qWaitForWindowExposed(d, Wartezeit));
        d->showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(d->isMinimized(), Wartezeit);
        details(1)->click();
        // The same object has to come back; a new window would also be visible and would hide the
        // difference.
        QCOMPARE(f.detail(2), d);
        QTRY_VERIFY_WITH_TIMEOUT(!d->isMinimized(), Wartezeit);
        QVERIFY(d->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), d, Wartezeit);
    }

    // When no viewer can be started, the user is told the name of the file, and the file must
    // already be complete with its header at the front. The failure is arranged before the button
    // is pressed.
    void vollberichtOhneBetrachter() {
        TestPlattform::Installiert p;
        p->oeffnenGelingt = false;
        Fenster f(Gamma);
        kind<QPushButton>(*f, "Optimierung2")->click();
        kind<QPushButton>(*f.report(), "Command3")->click();
        QCOMPARE(p->infos.size(), 1);
        QVERIFY(p->infos[0].contains("Report.txt"));
        QVERIFY(inhalt(reportTxt()).startsWith(QByteArray(70, '-')));
    }

    // Row 2 stands for MRBD alone. The starting options are nearly the opposite, so it shows that
    // "Details" puts the row's options on the main window and leaves them there, where a scenario
    // run would restore the old ones.
    void detailsZeile2() {
        TestPlattform::Installiert p;
        Fenster f(Beta);
        f.kaestchen(true, false, true, true, 4);
        kind<QPushButton>(*f, "Optimierung2")->click();
        const QByteArray vorher = inhalt(reportTxt());
        kinder<QPushButton>(*f.report(), "Command4")[1]->click();
        QVERIFY(p->infos.isEmpty());
        QVERIFY(!kind<QCheckBox>(*f, "Check1")->isChecked());
        QVERIFY(kind<QCheckBox>(*f, "Check2")->isChecked());
        QVERIFY(!kind<QCheckBox>(*f, "Check4")->isChecked());
        QVERIFY(!kind<QCheckBox>(*f, "Check5")->isChecked());
        // Row 2 sets fish meal 0; the single run's driver sets the full layout's fish meal back to entry 2.
        QCOMPARE(kind<QComboBox>(*f, "Fischmehl")->currentIndex(), 2);
        QVERIFY(kind<QTextEdit>(*f, "Ergebnis")->isHidden());
        ReportSingle *d = f.detail(2);
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->windowTitle(), "Report Szenario 2: Without PC, CC, F - " + MRBD);
        // Its text: the header, then the run's report; Report.txt gets the report without header or heading.
        const QString text = d->berichtNeuText();
        QVERIFY(text.startsWith(QString(70, '-') + CRLF));
        QVERIFY(text.contains("\r\nINPUT\r\n"));
        const QByteArray nachher = inhalt(reportTxt());
        // The rerun adds to Report.txt and leaves what was there before untouched; the part behind
        // the old length is the new report.
        QVERIFY(nachher.startsWith(vorher));
        const QByteArray neu = nachher.mid(vorher.size());
        QVERIFY(neu.startsWith("INPUT\r\n"));
        QVERIFY(!neu.contains("Scenario"));
        // The file's part ends with one CR LF more than the window's text, so these two characters
        // are dropped before comparing.
        QVERIFY(text.endsWith(QString::fromLatin1(neu.left(neu.size() - 2))));
        QVERIFY(f.report()->berichtText().isEmpty());

        // Again while it is open: the same window gets its text and title anew.
        kinder<QPushButton>(*f.report(), "Command4")[1]->click();
        QCOMPARE(f.detail(2), d);
        // Sixteen sections from the scenario run and one from each of the two presses. A section
        // added by "Details" starts with INPUT itself; the line end searched for in front of it is
        // the end of the text before.
        QCOMPARE(inhalt(reportTxt()).count("\r\nINPUT\r\n"), 16 + 2);
    }

    // Alpha has no solution in row 1. Pressed on its own, the row answers with a message, and
    // neither a window nor a line in Report.txt may come of it.
    void detailsUnloesbar() {
        TestPlattform::Installiert p;
        Fenster f(Alpha);
        kind<QPushButton>(*f, "Optimierung2")->click();
        const QByteArray vorher = inhalt(reportTxt());
        kinder<QPushButton>(*f.report(), "Command4")[0]->click();
        QCOMPARE(p->infos, QStringList{Unloesbar});
        QVERIFY(f.detail(1) == nullptr);
        QCOMPARE(inhalt(reportTxt()), vorher);
    }

    void detailsNachAenderung() {
        // The rerun takes the substance and components on the main window now, the row only its options.
        TestPlattform::Installiert p;
        Fenster f(Alpha);
        kind<QPushButton>(*f, "Optimierung2")->click();
        QCOMPARE(f.tabelle().textMatrix(1, 2), QStringLiteral("-"));
        // The table still shows Alpha's results, where row 1 is "-". The press that follows must
        // nevertheless succeed, as Beta can be solved without additives.
        f.waehle(Beta);
        kinder<QPushButton>(*f.report(), "Command4")[0]->click();
        QVERIFY(p->infos.isEmpty());
        ReportSingle *d = f.detail(1);
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("Report Szenario 1: Without PC, CC, F "));
        QVERIFY(d->berichtNeuText().contains("Tarvelin concerning Beta"));
        QCOMPARE(kind<QLineEdit>(*d, "TextSubstanz")->text(), QStringLiteral("Beta"));
        QCOMPARE(kind<Raster>(*d, "ErgebnisGrid")->textMatrix(1, 1), QStringLiteral("Wheat (mix)"));
    }

    void fischmehlImVollenLayout() {
        // On the shipped data the fish-meal type changes the results (type 0 gives 2.463 here). "Details" of
        // row 1 sets type 0 for its rerun; afterwards "Optimize" and "Optimize all Scenarios" give what they gave
        // before, and every row's "Details" agrees with its table cell.
        m_daten.reset();
        // The old data are released first on purpose: an assignment alone would build the new
        // object while the old one still exists.
        m_daten = std::make_unique<Testdaten>(QStringLiteral(TARVELIN_INPUT_DIR));
        QVERIFY2(m_daten->fehler().isEmpty(), qPrintable(m_daten->fehler()));
        TestPlattform::Installiert p;
        Fenster f(Alpha);
        auto *optimieren = kind<QPushButton>(*f, "Optimierung");
        auto *alleSzenarien = kind<QPushButton>(*f, "Optimierung2");
        auto *fischmehl = kind<QComboBox>(*f, "Fischmehl");
        auto *ergebnis = kind<QTextEdit>(*f, "Ergebnis");

        optimieren->click();
        // Kept as the reference: the same press at the end has to give the same line again.
        const QString zeile = ergebnis->toPlainText();
        QCOMPARE(zeile, "Maximum content dietary burden based on " + f->gewaehlteSubstanz() + " is " + f.zahl("2.489") +
                            " mg/kg.");
        alleSzenarien->click();
        const QStringList tabelle = spalte(f.tabelle(), 2);

        const char *kaesten[] = {"Check1", "Check2", "Check4", "Check5"};
        // "Details" leaves the row's options on the window, so the boxes have to be put back by
        // hand before the runs are compared.
        QList<bool> vorher;
        for (const char *k : kaesten)
            vorher << kind<QCheckBox>(*f, k)->isChecked();
        kinder<QPushButton>(*f.report(), "Command4")[0]->click();
        QCOMPARE(fischmehl->currentIndex(), 2);
        // The rerun leaves row 1's boxes on the window; the boxes come back, the hidden fish-meal box cannot.
        for (int i = 0; i < 4; ++i)
            kind<QCheckBox>(*f, kaesten[i])->setChecked(vorher[i]);
        optimieren->click();
        QCOMPARE(ergebnis->toPlainText(), zeile);
        alleSzenarien->click();
        QCOMPARE(spalte(f.tabelle(), 2), tabelle);
        for (int r = 1; r <= 16; ++r) {
            // A row without a solution would bring up a message and no window, and the final check
            // that there were no messages would fail.
            if (tabelle[r - 1] == QStringLiteral("-"))
                continue;
            kinder<QPushButton>(*f.report(), "Command4")[std::size_t(r - 1)]->click();
            // The shared result holds the full number; rounded to three places it must be the text
            // in the table. tabelle has no header entry, so row r is entry r - 1.
            QCOMPARE(QString::fromStdString(formatMuster(f.m.Ergebnis.Zielwert, 3, f->dezimaltrenner())),
                     tabelle[r - 1]);
            QVERIFY(f.detail(r) && f.detail(r)->berichtNeuText().contains(tabelle[r - 1] + " mg/kg"));
        }
        QVERIFY(p->infos.isEmpty());
    }

    // A single "Optimize" switches AlleSzenarien off, and a later "Details" must switch it on
    // again. The result box shown by the single run marks that the main window had really gone
    // over to the other mode.
    void detailsNachEinzellauf() {
        // After a single "Optimize" the rerun still belongs to the scenario analysis.
        TestPlattform::Installiert p;
        Fenster f(Beta);
        kind<QPushButton>(*f, "Optimierung2")->click();
        kind<QPushButton>(*f, "Optimierung")->click();
        QVERIFY(!f.m.AlleSzenarien);
        QVERIFY(!kind<QTextEdit>(*f, "Ergebnis")->isHidden());
        kinder<QPushButton>(*f.report(), "Command4")[3]->click();
        QVERIFY(f.m.AlleSzenarien);
        ReportSingle *d = f.detail(4);
        QVERIFY(d && d->isVisible());
        QVERIFY(d->berichtNeuText().contains("Tarvelin concerning Beta"));
        QVERIFY(f->isVisible());
    }

    // Shows which parts of a detail window are its own and which are shared. Text and table stay
    // as they were at loading; the chart is drawn from the latest run, whichever window started
    // it.
    void zweiDetailfenster() {
        TestPlattform::Installiert p;
        Fenster f(Alpha);
        kind<QPushButton>(*f, "Optimierung2")->click();
        Report *r = f.report();
        kinder<QPushButton>(*r, "Command4")[10]->click(); // fish meal and oil
        ReportSingle *erstes = f.detail(11);
        QVERIFY(erstes);
        const QString text = erstes->berichtNeuText();
        const QString tabelle = kind<Raster>(*erstes, "ErgebnisGrid")->clipText();
        // Compares only the beginning, because a label may go on after the name.
        const auto hat = [](const QStringList &l, const char *was) {
            return std::any_of(l.begin(), l.end(), [was](const QString &s) { return s.startsWith(was); });
        };
        // The chart is hidden at this point but already drawn, so its labels can be read without
        // opening it.
        QVERIFY(hat(kind<Tortenansicht>(*erstes, "MSChart1")->beschriftungen(), "Fish meal"));
        QVERIFY(!hat(kind<Tortenansicht>(*erstes, "MSChart1")->beschriftungen(), "CC"));

        QCOMPARE(kind<QComboBox>(*f, "Fischmehl")->currentIndex(), 2);
        kinder<QPushButton>(*r, "Command4")[12]->click(); // starch and oil
        ReportSingle *zweites = f.detail(13);
        QVERIFY(zweites && zweites != erstes);
        QVERIFY(erstes->isVisible() && zweites->isVisible());
        QCOMPARE(zweites->windowTitle(), QStringLiteral("Report Szenario 13: CC and F used "));
        // The first window keeps its text and table; its chart, once drawn again, shows the latest run.
        QVERIFY(hat(kind<Tortenansicht>(*erstes, "MSChart1")->beschriftungen(), "Fish meal"));
        kind<QPushButton>(*erstes, "Command2")->click();
        // A window opens with entry 1 selected, and choosing the selected entry again signals no
        // change. Going to 0 and back to 1 makes the chart draw itself again, now from row 13 with
        // starch in place of fish meal.
        kind<QComboBox>(*erstes, "Combo1")->setCurrentIndex(0);
        kind<QComboBox>(*erstes, "Combo1")->setCurrentIndex(1);
        QVERIFY(hat(kind<Tortenansicht>(*erstes, "MSChart1")->beschriftungen(), "CC"));
        QVERIFY(!hat(kind<Tortenansicht>(*erstes, "MSChart1")->beschriftungen(), "Fish meal"));
        QCOMPARE(erstes->berichtNeuText(), text);
        QCOMPARE(kind<Raster>(*erstes, "ErgebnisGrid")->clipText(), tabelle);

        // "Done" unloads it; the next "Details" of that row loads a fresh one, in the text view again.
        kind<QPushButton>(*erstes, "Fertig")->click();
        QVERIFY(!erstes->isVisible());
        kinder<QPushButton>(*r, "Command4")[10]->click();
        ReportSingle *neu = f.detail(11);
        // The address must differ from that of the closed window, so a fresh one was loaded and
        // not the old one shown again.
        QVERIFY(neu && neu != erstes && neu->isVisible());
        QCOMPARE(kind<QComboBox>(*neu, "Combo1")->count(), 2);
        QVERIFY(!kind<QPlainTextEdit>(*neu, "BerichtNeu")->isHidden() &&
                kind<Tortenansicht>(*neu, "MSChart1")->isHidden());
        QVERIFY(hat(kind<Tortenansicht>(*neu, "MSChart1")->beschriftungen(), "Fish meal"));

        // The report window's "Done" closes every detail window and resets Report.txt.
        const QPointer<ReportSingle> zweitesNoch = zweites, neuNoch = neu;
        kind<QPushButton>(*r, "Fertig")->click();
        // The plain pointers are used here for the last time. The wait below lets the event loop
        // destroy the closed windows, after which only the QPointers can tell.
        QVERIFY(!zweites->isVisible() && !neu->isVisible() && !r->isVisible());
        QCOMPARE(inhalt(reportTxt()), QByteArray(" \r\n"));
        // Closed windows are gone, and the next scenario run makes a new report window.
        QTRY_VERIFY_WITH_TIMEOUT(zweitesNoch.isNull() && neuNoch.isNull() && f.report() == nullptr, Wartezeit);
    }

    void detailfensterUeberlebenDasBerichtsfenster() {
        // The detail windows belong to the program, not to one report window: closed by its close box, the
        // report window leaves them open, and the next scenario run's report window still knows them.
        TestPlattform::Installiert p;
        Fenster f(Beta);
        kind<QPushButton>(*f, "Optimierung2")->click();
        kinder<QPushButton>(*f.report(), "Command4")[0]->click();
        kinder<QPushButton>(*f.report(), "Command4")[5]->click();
        // Guarded pointers, because f.detail() leads through the report window and gives null once
        // that is closed, although the detail windows are still open.
        const QPointer<ReportSingle> eins = f.detail(1), sechs = f.detail(6);
        QVERIFY(eins && eins->isVisible() && sechs && sechs->isVisible());
        f.report()->close();
        QTRY_VERIFY_WITH_TIMEOUT(f.report() == nullptr, Wartezeit);
        QVERIFY(eins && eins->isVisible() && sechs && sechs->isVisible());

        kind<QPushButton>(*f, "Optimierung2")->click();
        QVERIFY(p->infos.isEmpty());
        kinder<QPushButton>(*f.report(), "Command4")[0]->click();
        QCOMPARE(f.detail(1), eins.data()); // the row's window gets the new text, no second one opens
        // Rows 1 and 6 make two windows. A third would mean that the new report window did not
        // know the old ones.
        int offen = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            offen += qobject_cast<ReportSingle *>(w) && w->isVisible();
        QCOMPARE(offen, 2);
        kind<QPushButton>(*f.report(), "Fertig")->click();
        // "Done" also closes the window of row 6, which was opened from the earlier report window
        // and not touched since.
        QTRY_VERIFY_WITH_TIMEOUT(eins.isNull() && sechs.isNull(), Wartezeit);
    }

    // The first column is the name of the button that opens the view, the second the beginning of
    // the message expected for it.
    void detailDruckerStartetNicht_data() {
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<QString>("was");
        QTest::newRow("result table") << "Command1"
                                      << "The result table";
        QTest::newRow("pie chart") << "Command2"
                                   << "The pie chart";
    }
    void detailDruckerStartetNicht() {
        // A printer whose output file lies in a folder that does not exist cannot begin its document.
        QFETCH(QString, ansicht);
        QFETCH(QString, was);
        TestPlattform::Installiert p;
        p->druckdatei = m_daten->pfad() + "/missing/print.pdf";
        Fenster f(Beta);
        kind<QPushButton>(*f, "Optimierung2")->click();
        kinder<QPushButton>(*f.report(), "Command4")[0]->click();
        ReportSingle *d = f.detail(1);
        QVERIFY(d);
        kind<QPushButton>(*d, qPrintable(ansicht))->click();
        // The dialog itself is accepted; the failure comes only when the document is begun. The
        // one message must belong to this detail window, and the window must stay in the view that
        // was to be printed.
        kind<QPushButton>(*d, "Drucken")->click();
        QCOMPARE(p->druckdialoge, 1);
        QCOMPARE(p->infos,
                 QStringList{was + " could not be printed: the file " + p->druckdatei + " could not be written."});
        QCOMPARE(p->infoEltern, QList<QWidget *>{d});
        QVERIFY(!QFile::exists(p->druckdatei));
        QCOMPARE(kind<QPushButton>(*d, qPrintable(ansicht))->text(), QStringLiteral("Back"));
    }

    void detailfensterImBildschirm() {
        // The window manager draws the frame and may place a window; only a real desktop shows where it lies.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the frame and place of a window come from the window manager of a real X server");
        TestPlattform::Installiert p;
        Fenster f(Beta);
        kind<QPushButton>(*f, "Optimierung2")->click();
        // Fetched once for the whole loop: the report window stays open while the detail windows
        // are added.
        const auto details = kinder<QPushButton>(*f.report(), "Command4");
        QList<QPoint> orte;
        for (int r = 1; r <= 16; ++r) {
            details[std::size_t(r - 1)]->click();
            ReportSingle *d = f.detail(r);
            QVERIFY(d);
            // The screen without panels and docks, since a window partly under one of these would
            // not be fully usable.
            const QRect flaeche = d->screen()->availableGeometry();
            // The frame comes a little after the window is shown, when the window manager has framed it.
            QTRY_VERIFY_WITH_TIMEOUT(d->frameGeometry() != d->geometry(), Wartezeit);
            const QRect rahmen = d->frameGeometry();
            QVERIFY2(flaeche.contains(rahmen), qPrintable(QStringLiteral("row %1: %2,%3 %4x%5 outside %6x%7")
                                                              .arg(r)
                                                              .arg(rahmen.x())
                                                              .arg(rahmen.y())
                                                              .arg(rahmen.width())
                                                              .arg(rahmen.height())
                                                              .arg(flaeche.width())
                                                              .arg(flaeche.height())));
            // Each row's window at a place of its own, so that none hides another one whole.
            QVERIFY2(!orte.contains(rahmen.topLeft()), qPrintable(QStringLiteral("row %1").arg(r)));
            orte << rahmen.topLeft();
        }
        // Reopened, a row's window keeps the place the user gave it.
        ReportSingle *erstes = f.detail(1);
        // move() sets the corner of the frame, so the target is worked out from frameGeometry()
        // and not from geometry().
        const QPoint verschoben = erstes->frameGeometry().topLeft() + QPoint(5, 7);
        erstes->move(verschoben);
        QTRY_COMPARE_WITH_TIMEOUT(erstes->frameGeometry().topLeft(), verschoben, Wartezeit);
        details[0]->click();
        QCOMPARE(f.detail(1), erstes);
        QCOMPARE(erstes->frameGeometry().topLeft(), verschoben);
    }

    // Goes through the three views of one detail window, text, table and chart, and checks for
    // each which widgets are visible and what copying and printing do. Each view is left with its
    // own "Back" button, because the button for the other view is hidden meanwhile.
    void detailfensterAnsichten() {
        TestPlattform::Installiert p;
        Fenster f(Beta);
        kind<QPushButton>(*f, "Optimierung2")->click();
        kinder<QPushButton>(*f.report(), "Command4")[14]->click();
        ReportSingle *d = f.detail(15);
        QVERIFY(d);
        QCOMPARE(d->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(kind<QPushButton>(*d, "Command1")->cursor().shape(), Qt::ArrowCursor);
        // The text view.
        QVERIFY(!kind<QPlainTextEdit>(*d, "BerichtNeu")->isHidden());
        QVERIFY(kind<Raster>(*d, "ErgebnisGrid")->isHidden() && kind<Tortenansicht>(*d, "MSChart1")->isHidden() &&
                kind<QComboBox>(*d, "Combo1")->isHidden());
        QCOMPARE(kind<QPushButton>(*d, "Command1")->text(), QStringLiteral("Convert into table"));
        QCOMPARE(kind<QPushButton>(*d, "Command2")->text(), QStringLiteral("Draw pie chart"));
        QCOMPARE(kind<QComboBox>(*d, "Combo1")->count(), 2);
        QCOMPARE(kind<QComboBox>(*d, "Combo1")->itemText(0), QStringLiteral("Dietary Load"));
        QCOMPARE(kind<QComboBox>(*d, "Combo1")->itemText(1), QStringLiteral("Feed composition"));
        QCOMPARE(kind<QComboBox>(*d, "Combo1")->currentIndex(), 1);
        QCOMPARE(kind<QLineEdit>(*d, "TextSubstanz")->text(), QStringLiteral("Beta"));
        QCOMPARE(kind<QLineEdit>(*d, "TextFischname")->text(), QStringLiteral("Common carp"));
        QCOMPARE(kind<QLineEdit>(*d, "TextFischname2")->text(),
                 "(" + f.zahl("8.00") + "% Lipid; " + f.zahl("32.00") + "% Protein)");
        // What "Kopieren" puts on the clipboard depends on the view: here the plain text, later
        // the grid's cells, then a picture.
        kind<QPushButton>(*d, "Kopieren")->click();
        QCOMPARE(QApplication::clipboard()->text(), d->berichtNeuText());

        // The table view.
        kind<QPushButton>(*d, "Command1")->click();
        QVERIFY(!kind<Raster>(*d, "ErgebnisGrid")->isHidden() && kind<QPlainTextEdit>(*d, "BerichtNeu")->isHidden() &&
                kind<QPushButton>(*d, "Command2")->isHidden());
        for (QWidget *w : std::initializer_list<QWidget *>{
                 kind<QLabel>(*d, "Label1"), kind<QLabel>(*d, "Label2"), kind<QLineEdit>(*d, "TextSubstanz"),
                 kind<QLineEdit>(*d, "TextFischname"), kind<QLineEdit>(*d, "TextFischname2")})
            QVERIFY(!w->isHidden());
        QCOMPARE(kind<QPushButton>(*d, "Command1")->text(), QStringLiteral("Back"));
        kind<QPushButton>(*d, "Kopieren")->click();
        const QString kopie = QApplication::clipboard()->text();
        // Each grid row, the header included, ends with CR LF, so their number equals the number
        // of rows.
        QCOMPARE(kopie.count(CRLF), kind<Raster>(*d, "ErgebnisGrid")->rows());
        QVERIFY(kopie.endsWith(CRLF));
        QVERIFY(kopie.startsWith("Category\t"));
        // Copying leaves the current cell at the lower right corner. Rows and columns count from
        // 0, so in a grid of 5 rows it is row 4.
        QCOMPARE(kind<Raster>(*d, "ErgebnisGrid")->row(), kind<Raster>(*d, "ErgebnisGrid")->rows() - 1);
        QCOMPARE(kind<Raster>(*d, "ErgebnisGrid")->col(), kind<Raster>(*d, "ErgebnisGrid")->cols() - 1);
        kind<QPushButton>(*d, "Command1")->click();
        QVERIFY(!kind<QPlainTextEdit>(*d, "BerichtNeu")->isHidden() && kind<Raster>(*d, "ErgebnisGrid")->isHidden() &&
                !kind<QPushButton>(*d, "Command2")->isHidden());

        // The chart view: the feed composition as drawn at loading.
        const QString titel = kind<Tortenansicht>(*d, "MSChart1")->titel();
        QVERIFY(titel.startsWith("Worst case feed composition regarding Common carp"));
        kind<QPushButton>(*d, "Command2")->click();
        QVERIFY(!kind<Tortenansicht>(*d, "MSChart1")->isHidden() && !kind<QComboBox>(*d, "Combo1")->isHidden() &&
                kind<QPushButton>(*d, "Command1")->isHidden() && kind<QPlainTextEdit>(*d, "BerichtNeu")->isHidden());
        QCOMPARE(kind<QPushButton>(*d, "Command2")->text(), QStringLiteral("Back"));
        QCOMPARE(kind<Tortenansicht>(*d, "MSChart1")->titel(), titel);
        // Replaces the clipboard's content with text, so a picture found afterwards can only come
        // from the copy.
        QApplication::clipboard()->setText("vorher");
        kind<QPushButton>(*d, "Kopieren")->click();
        QVERIFY(!QApplication::clipboard()->image().isNull());
        kind<QComboBox>(*d, "Combo1")->setCurrentIndex(0);
        QVERIFY(kind<Tortenansicht>(*d, "MSChart1")->titel().startsWith("Dietary load regarding Common carp"));
        kind<QPushButton>(*d, "Command2")->click();
        QVERIFY(!kind<QPlainTextEdit>(*d, "BerichtNeu")->isHidden() &&
                kind<Tortenansicht>(*d, "MSChart1")->isHidden() && kind<QComboBox>(*d, "Combo1")->isHidden() &&
                !kind<QPushButton>(*d, "Command1")->isHidden());
        QCOMPARE(kind<QPushButton>(*d, "Command2")->text(), QStringLiteral("Draw pie chart"));

        // Printing the text view: a cancelled dialog prints nothing; an accepted one prints the whole text.
        p->druckantworten = {false};
        kind<QPushButton>(*d, "Drucken")->click();
        QCOMPARE(p->druckdialoge, 1);
        const QString pdf = m_daten->pfad() + "/text.pdf";
        p->druckdatei = pdf;
        // With a selection in place, printing must still take the whole text. It passes through
        // the hidden RichTextBox1, whose content is compared below.
        kind<QPlainTextEdit>(*d, "BerichtNeu")->selectAll();
        kind<QPushButton>(*d, "Drucken")->click();
        QCOMPARE(p->druckdialoge, 2);
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY(kind<QTextEdit>(*d, "RichTextBox1")->isHidden());
        QCOMPARE(kind<QTextEdit>(*d, "RichTextBox1")->toPlainText(),
                 kind<QPlainTextEdit>(*d, "BerichtNeu")->toPlainText());

        // The table view prints the grid under the title of the latest run; the chart view prints its picture
        // and leaves it on the clipboard.
        kind<QPushButton>(*d, "Command1")->click();
        const QString tabellePdf = m_daten->pfad() + "/tabelle.pdf";
        p->druckdatei = tabellePdf;
        kind<QPushButton>(*d, "Drucken")->click();
        QProcess text;
        // Needs the pdftotext program on the test machine; if it cannot be started, waiting for it
        // fails and so does the test. "-layout" keeps the columns in place and the last "-" sends
        // the text to standard output.
        text.start("pdftotext", {"-layout", tabellePdf, "-"});
        QVERIFY(text.waitForFinished());
        const QString gedruckt = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(gedruckt.contains("Tarvelin - Substance: Beta"), qPrintable(gedruckt));
        QVERIFY(
            gedruckt.contains("Species: Common carp(" + f.zahl("8.00") + "% Lipid; " + f.zahl("32.00") + "% Protein)"));
        QVERIFY(gedruckt.contains("Wheat (mix)"));
        // Back to the text view first, since the chart button is hidden while the table is shown.
        kind<QPushButton>(*d, "Command1")->click();
        kind<QPushButton>(*d, "Command2")->click();
        // The picture copied earlier must be off the clipboard, or the check after printing would
        // find that one.
        QApplication::clipboard()->setText("vorher");
        const QString bildPdf = m_daten->pfad() + "/bild.pdf";
        p->druckdatei = bildPdf;
        kind<QPushButton>(*d, "Drucken")->click();
        QVERIFY(QFileInfo(bildPdf).size() > 0);
        QVERIFY(!QApplication::clipboard()->image().isNull());
        QVERIFY(kind<QPlainTextEdit>(*d, "BerichtNeu")->isHidden() && !kind<Tortenansicht>(*d, "MSChart1")->isHidden());
    }
};

// Supplies main() with the application object and runs the slots above. The class is declared in a
// source file, so its moc code has to be included here, after the class.
QTEST_MAIN(TestSzenarien)
#include "tst_szenarien.moc"
