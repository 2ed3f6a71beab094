/*
 * Drives the main window the way a user does: picks a substance, fills the list of chosen
 * components, presses the optimize button and then reads the message boxes, the result widgets and
 * the model behind them. Before a test, init puts the test data and the test platform in place;
 * the test then calls starte for a Module1 and a Hauptform that works on it. Because window and
 * tests share that one module, a test can change its lists or flags directly and check the numbers
 * after a run. Refusals are read from the platform's infos list.
 */
#include "core/database/module1.h"
#include "gui/mainwindow/hauptform.h"
#include "kind.h"
#include "testdaten.h"
#include "testplattform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarvelin;

namespace {

const QString Fixture = QStringLiteral(TARVELIN_TEST_DATA "/optimizer/Input");
const QString KeineKomponenten = QStringLiteral("Please add components.");
const QString AllesNull = QStringLiteral(
    "The residue values of substances are possiblibly all zero. Check the pollutants value and try again.");
const QString Unloesbar = QStringLiteral("The problem is not solvable. Add more or try different components.");

// A cursor's charFormat describes the character just before it, so moving to the end reads the
// colour of the last character of the line.
QColor textfarbe(const QTextEdit *e) {
    QTextCursor c(e->document());
    c.movePosition(QTextCursor::End);
    return c.charFormat().foreground().color();
}
bool fett(const QTextEdit *e) {
    QTextCursor c(e->document());
    c.movePosition(QTextCursor::End);
    return c.charFormat().fontWeight() == QFont::Bold;
}

} // namespace

/// The single optimization as the "Optimize" button drives it: the refusals and where each stops, the result
/// line, and the simple layout's copy of the available list.
class TestOptimierung : public QObject {
    Q_OBJECT

    std::unique_ptr<Testdaten> m_daten;
    std::unique_ptr<TestPlattform::Installiert> m_p;
    // The window is built on this module, so the module has to outlive it. Members are destroyed
    // in reverse order of declaration, which keeps this true even without cleanup.
    std::unique_ptr<Module1> m_m;
    std::unique_ptr<Hauptform> m_h;

    void starte(bool einfach = false) {
        m_m = std::make_unique<Module1>();
        // Set before the window exists, so that its constructor and Form_Load both see the chosen
        // layout.
        m_m->EinfacherModus = einfach;
        m_h = std::make_unique<Hauptform>(*m_m);
        QVERIFY(m_h->Form_Load());
    }
    void waehleSubstanz(const QString &name) {
        const auto treffer = kind<QListWidget>(*m_h, "Schadstoffliste")->findItems(name, Qt::MatchExactly);
        QCOMPARE(treffer.size(), 1);
        kind<QListWidget>(*m_h, "Schadstoffliste")->setCurrentItem(treffer.first());
    }
    void alleWaehlen() { kind<QPushButton>(*m_h, "alle_rein")->click(); }

private slots:
    void init() {
        m_daten = std::make_unique<Testdaten>(Fixture);
        QVERIFY2(m_daten->fehler().isEmpty(), qPrintable(m_daten->fehler()));
        m_p = std::make_unique<TestPlattform::Installiert>();
    }
    void cleanup() {
        // Window first, then its module, then platform and data: the reverse of the set-up.
        m_h.reset();
        m_m.reset();
        m_p.reset();
        m_daten.reset();
    }

    void ergebniszeile_data() {
        QTest::addColumn<QString>("substanz");
        QTest::addColumn<bool>("minimum");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("rot");
        QTest::newRow("worked maximum") << "Worked" << false
                                        << "Maximum content dietary burden based on Worked is 0.927 mg/kg." << true;
        QTest::newRow("worked minimum") << "Worked" << true
                                        << "Minimum content dietary burden based on Worked is 0.000 mg/kg." << false;
        // The colour is decided on the unrounded value, and the limit itself still counts as
        // black: 0.1 and 0.1004 both print as 0.100, but only 0.1004 exceeds 0.1 and turns red.
        QTest::newRow("exactly 0.1 is black")
            << "Grenze" << false << "Maximum content dietary burden based on Grenze is 0.100 mg/kg." << false;
        QTest::newRow("0.1004 shows 0.100 in red")
            << "Rot" << false << "Maximum content dietary burden based on Rot is 0.100 mg/kg." << true;
    }
    void ergebniszeile() {
        QFETCH(QString, substanz);
        QFETCH(bool, minimum);
        QFETCH(QString, zeile);
        QFETCH(bool, rot);
        starte();
        waehleSubstanz(substanz);
        alleWaehlen();
        (minimum ? kind<QRadioButton>(*m_h, "Option1") : kind<QRadioButton>(*m_h, "Option2"))->setChecked(true);
        kind<QPushButton>(*m_h, "Optimierung")->click();
        QVERIFY((*m_p)->infos.isEmpty());
        QCOMPARE(kind<QTextEdit>(*m_h, "Ergebnis")->toPlainText(), zeile);
        QVERIFY(!kind<QTextEdit>(*m_h, "Ergebnis")->isHidden());
        QVERIFY(!kind<QPushButton>(*m_h, "ReportButton")->isHidden());
        QVERIFY(fett(kind<QTextEdit>(*m_h, "Ergebnis")));
        QCOMPARE(textfarbe(kind<QTextEdit>(*m_h, "Ergebnis")), rot ? QColor(255, 0, 0) : QColor(0, 0, 0));
        QCOMPARE(kind<QComboBox>(*m_h, "MinMax")->currentIndex(), minimum ? 1 : 0);
    }

    // No direction is chosen, so the window's default applies, and it has to be the maximum:
    // 0.92694 is the value that ergebniszeile sees rounded to 0.927.
    void workedExampleShares() {
        starte();
        waehleSubstanz("Worked");
        alleWaehlen();
        kind<QPushButton>(*m_h, "Optimierung")->click();
        const auto &e = m_m->Ergebnis;
        QVERIFY(e.Loesbar);
        QCOMPARE(m_m->Modell.AnzahlVariablen, 6);
        QVERIFY(qAbs(e.Zielwert - 0.92694) < 1e-5);
        // The four shares are percentages: 30.00 + 25.96 + 13.47 + 30.57 gives 100.00. The
        // tolerance of 0.005 is half a unit of the last decimal given.
        QVERIFY(qAbs(e.Ergebnisanteil.wert(1) - 30.00) < 0.005);
        QVERIFY(qAbs(e.Ergebnisanteil.wert(2) - 25.96) < 0.005);
        QVERIFY(qAbs(e.Ergebnisanteil.wert(3) - 13.47) < 0.005);
        QVERIFY(qAbs(e.Ergebnisanteil.wert(4) - 30.57) < 0.005);
    }

    void leereListeStopptVorDemModell() {
        starte();
        waehleSubstanz("Worked");
        m_m->Modell.AnzahlVariablen = 77; // what an earlier run left
        // The label is red only while the box is open, so its colour has to be caught inside the
        // callback; after the click it is black again.
        QColor waehrend;
        (*m_p)->beiInfo = [&](const QString &) {
            waehrend = kind<QLabel>(*m_h, "Label1")->palette().color(QPalette::WindowText);
        };
        // Shown on purpose, as if a result were still on display, so that the checks below prove
        // the refusal hides both.
        kind<QTextEdit>(*m_h, "Ergebnis")->show();
        kind<QPushButton>(*m_h, "ReportButton")->show();
        kind<QPushButton>(*m_h, "Optimierung")->click();
        QCOMPARE((*m_p)->infos, QStringList{KeineKomponenten});
        QCOMPARE(waehrend, QColor(255, 0, 0));
        QCOMPARE(kind<QLabel>(*m_h, "Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QVERIFY(kind<QTextEdit>(*m_h, "Ergebnis")->isHidden());
        QVERIFY(kind<QPushButton>(*m_h, "ReportButton")->isHidden());
        // Still 77: the refusal came before the model was set up.
        QCOMPARE(m_m->Modell.AnzahlVariablen, 77);
    }

    void nichtLoesbar() {
        starte();
        waehleSubstanz("Unloesbar");
        alleWaehlen();
        // With these three boxes off, two variables are left. Unlike the empty list, this case
        // gets as far as building the model, so the variable count can be checked along with
        // Loesbar.
        kind<QCheckBox>(*m_h, "Check1")->setChecked(false);
        kind<QCheckBox>(*m_h, "Check4")->setChecked(false);
        kind<QCheckBox>(*m_h, "Check5")->setChecked(false);
        kind<QPushButton>(*m_h, "Optimierung")->click();
        QCOMPARE((*m_p)->infos, QStringList{Unloesbar});
        QVERIFY(kind<QTextEdit>(*m_h, "Ergebnis")->isHidden());
        QVERIFY(kind<QPushButton>(*m_h, "ReportButton")->isHidden());
        QVERIFY(!m_m->Ergebnis.Loesbar);
        QCOMPARE(m_m->Modell.AnzahlVariablen, 2);
    }

    void alleRueckstaendeNull() {
        // A chosen entry that matches no available entry keeps a zero column, so the sum of residues is 0.
        starte();
        waehleSubstanz("Worked");
        m_m->Fischfutter2.anhaengen("Nowhere (nothing)", "nothing", "Fat", "0");
        m_h->zeigeKomponentenlisten();
        kind<QPushButton>(*m_h, "Optimierung")->click();
        QCOMPARE((*m_p)->infos, QStringList{AllesNull});
        QVERIFY(kind<QTextEdit>(*m_h, "Ergebnis")->isHidden());
        // QCOMPARE allows doubles a relative error, which at an expected 0 leaves no slack: the
        // sum must be exactly 0.
        QCOMPARE(m_m->Modell.Rueckstandssumme, 0.0);
    }

    void fischmehlsorte_data() {
        QTest::addColumn<bool>("einfach");
        QTest::addColumn<bool>("abbrechen");
        QTest::addColumn<int>("sorte");
        QTest::addColumn<double>("lipid");
        QTest::addColumn<double>("protein");
        // The full layout hides the box: every run uses type 2 (68 % protein, 9.5 % lipid) and shows it.
        QTest::newRow("full layout, type 0 selected") << false << false << 2 << 9.5 << 68.0;
        // The simple layout shows the box: the selected type counts, also the one the editor's Cancel selects.
        QTest::newRow("simple layout, type 0 selected") << true << false << 0 << 10.0 << 70.0;
        QTest::newRow("simple layout, after the editor's Cancel") << true << true << 1 << 8.0 << 65.0;
    }
    void fischmehlsorte() {
        QFETCH(bool, einfach);
        QFETCH(bool, abbrechen);
        QFETCH(int, sorte);
        QFETCH(double, lipid);
        QFETCH(double, protein);
        starte(einfach);
        waehleSubstanz("Worked");
        if (!einfach)
            alleWaehlen();
        auto *fischmehl = kind<QComboBox>(*m_h, "Fischmehl");
        // Start from type 0 in every row, so that a different type at the end was set by the
        // program: 2 by the full layout, 1 by the editor's Cancel.
        fischmehl->setCurrentIndex(0);
        if (abbrechen) {
            kind<QPushButton>(*m_h, "Edit")->click();
            QVERIFY(m_h->editorOffen());
            kind<QPushButton>(*m_h, "Abbrechen")->click();
            QVERIFY(!m_h->editorOffen());
        }
        kind<QPushButton>(*m_h, "Optimierung")->click();
        QVERIFY((*m_p)->infos.isEmpty());
        QCOMPARE(fischmehl->currentIndex(), sorte);
        // Column 4 of the coefficients holds the fish meal, with lipid in row 1 and protein in row
        // 2.
        QCOMPARE(m_m->Modell.Koeffizienten.wert(1, 4), lipid);
        QCOMPARE(m_m->Modell.Koeffizienten.wert(2, 4), protein);
        QVERIFY(!kind<QTextEdit>(*m_h, "Ergebnis")->isHidden());
    }

    void einfachesLayoutNimmtAlleVerfuegbaren() {
        starte(true);
        waehleSubstanz("Worked");
        QCOMPARE(m_m->Fischfutter2.size(), std::size_t(0));
        kind<QPushButton>(*m_h, "Optimierung")->click();
        QVERIFY((*m_p)->infos.isEmpty());
        QCOMPARE(m_m->Fischfutter2.texte, m_m->Fischfutter1.texte);
        QCOMPARE(m_m->Fischfutter2.artSchadstoffwert, m_m->Fischfutter1.artSchadstoffwert);
        QCOMPARE(kind<QListWidget>(*m_h, "Fischfutter2")->count(), 3);
        const QString erste = kind<QTextEdit>(*m_h, "Ergebnis")->toPlainText();
        // A second run has to replace the copy, not append to it: the three entries stay three and
        // the result line stays the same.
        kind<QPushButton>(*m_h, "Optimierung")->click();
        QCOMPARE(m_m->Fischfutter2.texte, m_m->Fischfutter1.texte);
        QCOMPARE(kind<QTextEdit>(*m_h, "Ergebnis")->toPlainText(), erste);
    }

    void einfachesLayoutOhneKomponenten() {
        starte(true);
        // With nothing available there is nothing to copy, so the simple layout ends in the same
        // refusal as an empty choice in the full one.
        m_m->Fischfutter1.leeren();
        m_h->zeigeKomponentenlisten();
        kind<QPushButton>(*m_h, "Optimierung")->click();
        QCOMPARE((*m_p)->infos, QStringList{KeineKomponenten});
    }

    void szenariomodusZeigtKeineZeile() {
        starte();
        waehleSubstanz("Worked");
        alleWaehlen();
        m_m->AlleSzenarien = true;
        // Called directly, because a run from the button ends with AlleSzenarien off and the line
        // shown. In scenario mode the run succeeds but leaves the result line and the report
        // button hidden.
        QVERIFY(m_h->EinfacheOptimierung());
        QVERIFY(kind<QTextEdit>(*m_h, "Ergebnis")->isHidden());
        QVERIFY(kind<QPushButton>(*m_h, "ReportButton")->isHidden());
        kind<QPushButton>(*m_h, "Optimierung")->click();
        QVERIFY(!m_m->AlleSzenarien);
        QVERIFY(!kind<QTextEdit>(*m_h, "Ergebnis")->isHidden());
    }
};

QTEST_MAIN(TestOptimierung)
#include "tst_optimierung.moc"
