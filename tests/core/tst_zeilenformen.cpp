// Every form of the tableau method's row operations against the plain one, to the bit, on the random problems
// of the comparison with GLPK and on the worked example.
#include "core/database/module1.h"
#include "core/optimizer/tableauverfahren.h"
#include "simplexfaelle.h"

#include <QtTest>

#include <algorithm>
#include <bit>
#include <cstdint>

using namespace tarvelin;
using namespace tarvelin::simplexfaelle;

Q_DECLARE_METATYPE(tarvelin::Zeilenform)

namespace {

bool bitgleich(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

QString zahl(double x) {
    return QString::number(x, 'g', 17);
}

// What a run in another form left different from the same run in the plain form: the outcome, the burden,
// a share, the basis or an entry of the final tableau. Empty where all are the same to the bit.
QString unterschied(const Module1 &einfach, const Module1 &form) {
    const Optimierungsergebnis &a = einfach.Ergebnis;
    const Optimierungsergebnis &b = form.Ergebnis;
    if (a.Loesbar != b.Loesbar)
        return QString("solvable: %1, plain form: %2").arg(b.Loesbar ? "yes" : "no", a.Loesbar ? "yes" : "no");
    if (a.Loesbar) {
        if (!bitgleich(a.Zielwert, b.Zielwert))
            return "burden " + zahl(b.Zielwert) + ", plain form " + zahl(a.Zielwert);
        for (int c = 1; c <= einfach.Modell.AnzahlVariablen + 3; ++c)
            if (!bitgleich(a.Ergebnisanteil(c), b.Ergebnisanteil(c)))
                return QString("share %1: %2, plain form %3")
                    .arg(c)
                    .arg(zahl(b.Ergebnisanteil(c)), zahl(a.Ergebnisanteil(c)));
    }
    if (einfach.Simplex.Basis != form.Simplex.Basis)
        return "other basis";
    const std::vector<double> &ta = einfach.Simplex.Tableau;
    const std::vector<double> &tb = form.Simplex.Tableau;
    if (ta.size() != tb.size())
        return "other tableau size";
    for (std::size_t k = 0; k < ta.size(); ++k)
        if (!bitgleich(ta[k], tb[k]))
            return QString("tableau entry %1: %2, plain form %3").arg(k).arg(zahl(tb[k]), zahl(ta[k]));
    return {};
}

} // namespace

class TestZeilenformen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wieEinfach_data();
    void wieEinfach();
};

void TestZeilenformen::initTestCase() {
    // The plain form is the yardstick and runs everywhere.
    QVERIFY(waehleZeilenform(Zeilenform::Einfach));
}

void TestZeilenformen::wieEinfach_data() {
    QTest::addColumn<Zeilenform>("form");
    QTest::newRow("AVX2") << Zeilenform::Avx2;
    QTest::newRow("AVX-512") << Zeilenform::Avx512;
}

void TestZeilenformen::wieEinfach() {
    // The tableau method alone, so that no check can hide a difference: each case in the plain form and in the
    // form under test, one after the other, each in its own module whose storage the runs reuse as the
    // program's do.
    QFETCH(Zeilenform, form);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    if (!waehleZeilenform(form))
        QSKIP(qPrintable(name + ": this processor does not offer the form"));
    QVERIFY(waehleZeilenform(Zeilenform::Einfach));

    Module1 einfach;
    Module1 vektor;
    int loesbar = 0;
    for (const bool degeneriert : {false, true}) {
        for (int fallnummer = -2; fallnummer < FaelleJeArt; ++fallnummer) {
            const std::uint64_t saat = saatVon(std::max(0, fallnummer), degeneriert);
            const Fall f = fallnummer < 0 ? beispielfall(fallnummer == -2 ? KriteriumMaximum : KriteriumMinimum)
                                          : zufallsfall(saat, degeneriert);
            setzeModell(einfach.Modell, f);
            setzeModell(vektor.Modell, f);
            QVERIFY(waehleZeilenform(Zeilenform::Einfach));
            RechnenUngeprueft(einfach, f.kriterium);
            QVERIFY(waehleZeilenform(form));
            RechnenUngeprueft(vektor, f.kriterium);
            loesbar += einfach.Ergebnis.Loesbar;

            const QString abweichung = unterschied(einfach, vektor);
            if (!abweichung.isEmpty())
                QFAIL(qPrintable(QString("%1, seed %2 (case %3): %4\n%5")
                                     .arg(name)
                                     .arg(saat)
                                     .arg(fallnummer)
                                     .arg(abweichung, QString::fromStdString(fallText(f)))));
        }
    }
    // Enough cases reach phase 2 for the shares and burdens to be compared.
    QVERIFY(loesbar > FaelleJeArt / 2);
}

QTEST_APPLESS_MAIN(TestZeilenformen)
#include "tst_zeilenformen.moc"
