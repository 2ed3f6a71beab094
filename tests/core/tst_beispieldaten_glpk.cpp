// The shipped example data, read through the program's own readers: with the options a user gets (fish meal,
// starch, oil, MRBD; fish-meal type 2) and every available component chosen, the maximum must be solvable
// for both species and every substance, and both criteria must agree with GLPK.
#include "core/database/futtermitteldatei.h"
#include "core/database/komponenten.h"
#include "core/database/module1.h"
#include "core/database/referenzdateien.h"
#include "core/optimizer/laden.h"
#include "core/optimizer/tableauverfahren.h"
#include "glpkmodell.h"

#include <QtTest>

#include <glpk.h>

#include <cmath>
#include <filesystem>

using namespace tarvelin;

namespace {

// GLPK's optimum for the model, or NaN when it finds none.
double glpkOptimum(const Optimierungsmodell &mo, bool maximieren) {
    glp_prob *lp = glpkProblem(mo, maximieren);
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    parm.presolve = GLP_OFF;
    double z = std::nan("");
    if (glp_simplex(lp, &parm) == 0) {
        glp_smcp exakt = parm;
        exakt.it_lim = 1000;
        glp_exact(lp, &exakt);
        if (glp_get_status(lp) == GLP_OPT)
            z = glp_get_obj_val(lp);
    }
    glp_delete_prob(lp);
    return z;
}

} // namespace

class TestBeispieldaten : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void jedeSubstanzLoesbar_data();
    void jedeSubstanzLoesbar();

private:
    Module1 m_m;
};

void TestBeispieldaten::initTestCase() {
    const std::filesystem::path input(TARVELIN_INPUT_DIR);
    auto fehler = lade_Futtermitteldatei(m_m, input / Futtermitteldateiname);
    QVERIFY2(!fehler, fehler ? fehler->text().c_str() : "");
    fehler = lade_Fischarten(m_m, input / Fischartdateiname);
    QVERIFY2(!fehler, fehler ? fehler->text().c_str() : "");
    fehler = lade_Fischmehlsorten(m_m, input / Fischmehldateiname);
    QVERIFY2(!fehler, fehler ? fehler->text().c_str() : "");
    QVERIFY(!m_m.Schadstoffnamen.empty());
}

void TestBeispieldaten::jedeSubstanzLoesbar_data() {
    QTest::addColumn<int>("fischart");
    QTest::newRow("common carp") << 0;
    QTest::newRow("rainbow trout") << 1;
}

void TestBeispieldaten::jedeSubstanzLoesbar() {
    QFETCH(int, fischart);
    const int anzahl = std::min<int>(static_cast<int>(m_m.Schadstoffnamen.size()), 98);
    for (int x = 0; x < anzahl; ++x) {
        const QString name = QString::fromStdString(m_m.Schadstoffnamen[static_cast<std::size_t>(x)]);
        Futterliste_aktualisieren(m_m, x + 1);
        if (m_m.Fischfutter1.empty())
            continue; // nothing carries the substance: the run is refused before the model is built
        m_m.Fischfutter2 = m_m.Fischfutter1;
        Laufoptionen o;
        o.Schadstoffindex = x;
        o.Fischart = fischart;
        o.Fischmehlsorte = StandardFischmehlsorte;
        Laden(m_m, o);
        QVERIFY(m_m.Modell.Rueckstandssumme > 0);
        for (int kriterium : {KriteriumMaximum, KriteriumMinimum}) {
            // Ordinary data: the check keeps the tableau's own answer.
            RechnenUngeprueft(m_m, kriterium);
            const bool rohLoesbar = m_m.Ergebnis.Loesbar;
            const double rohZielwert = m_m.Ergebnis.Zielwert;
            std::vector<double> rohAnteile;
            for (int c = 1; c <= m_m.Modell.AnzahlVariablen; ++c)
                rohAnteile.push_back(m_m.Ergebnis.Ergebnisanteil(static_cast<std::size_t>(c)));
            Rechnen(m_m, kriterium);
            QCOMPARE(m_m.Ergebnis.Loesbar, rohLoesbar);
            if (rohLoesbar) {
                QCOMPARE(m_m.Ergebnis.Zielwert, rohZielwert);
                for (int c = 1; c <= m_m.Modell.AnzahlVariablen; ++c)
                    QCOMPARE(m_m.Ergebnis.Ergebnisanteil(static_cast<std::size_t>(c)),
                             rohAnteile[static_cast<std::size_t>(c - 1)]);
            }
            const double g = glpkOptimum(m_m.Modell, kriterium == KriteriumMaximum);
            if (kriterium == KriteriumMaximum)
                QVERIFY2(m_m.Ergebnis.Loesbar, qPrintable(name));
            QCOMPARE(m_m.Ergebnis.Loesbar, !std::isnan(g));
            if (m_m.Ergebnis.Loesbar)
                QVERIFY2(std::fabs(m_m.Ergebnis.Zielwert - g) <= 1e-9 * std::fabs(g) + 1e-12,
                         qPrintable(QString("%1: %2 against GLPK %3").arg(name).arg(m_m.Ergebnis.Zielwert).arg(g)));
        }
    }
}

QTEST_APPLESS_MAIN(TestBeispieldaten)
#include "tst_beispieldaten_glpk.moc"
