// The form of the tableau method's row operations at start and after each switch, against what the processor
// reports of itself; and every form against the plain one, to the bit, on the random problems of the comparison
// with GLPK and on the worked example.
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

namespace tarvelin {

// The form's name in a failed comparison.
char *toString(Zeilenform form) {
    switch (form) {
    case Zeilenform::Einfach:
        return qstrdup("plain");
    case Zeilenform::Avx2:
        return qstrdup("AVX2");
    case Zeilenform::Avx512:
        return qstrdup("AVX-512");
    }
    return qstrdup(qPrintable(QString("form %1").arg(static_cast<int>(form))));
}

} // namespace tarvelin

namespace {

// The vector forms are built with GCC for x86-64 only; elsewhere the plain form is all there is.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
constexpr bool VektorformenGebaut = true;
#else
constexpr bool VektorformenGebaut = false;
#endif

// A value no form has, which every switch must refuse.
constexpr auto UnbekannteForm = static_cast<Zeilenform>(3);

// The processor's features as the kernel lists them (the "flags" line of /proc/cpuinfo), apart from the
// solver's own question to the processor; empty where the file cannot be read.
QSet<QByteArray> prozessormerkmale() {
    QFile datei("/proc/cpuinfo");
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The file reports size 0, so it is read to its end rather than up to its size.
    for (const QByteArray &zeile : datei.readAll().split('\n')) {
        if (!zeile.startsWith("flags"))
            continue;
        const int doppelpunkt = zeile.indexOf(':');
        QSet<QByteArray> merkmale;
        for (const QByteArray &merkmal : zeile.mid(doppelpunkt + 1).simplified().split(' '))
            merkmale.insert(merkmal);
        return merkmale;
    }
    return {};
}

// Whether a switch to `form` must succeed on a processor with `merkmale`.
bool angeboten(Zeilenform form, const QSet<QByteArray> &merkmale) {
    switch (form) {
    case Zeilenform::Einfach:
        return true;
    case Zeilenform::Avx2:
        return VektorformenGebaut && merkmale.contains("avx2");
    case Zeilenform::Avx512:
        return VektorformenGebaut && merkmale.contains("avx512f");
    }
    return false;
}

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
    void start();
    void wechsel_data();
    void wechsel();
    void wieEinfach_data();
    void wieEinfach();

private:
    Zeilenform m_startform = Zeilenform::Einfach;
    QSet<QByteArray> m_merkmale;
};

void TestZeilenformen::initTestCase() {
    m_startform = aktuelleZeilenform();
    m_merkmale = prozessormerkmale();
    // The plain form is the yardstick and runs everywhere.
    QVERIFY(waehleZeilenform(Zeilenform::Einfach));
}

void TestZeilenformen::start() {
    if (m_merkmale.isEmpty())
        QSKIP("the processor's features cannot be read from /proc/cpuinfo");
    // The widest form the processor offers, as it was before the first switch.
    Zeilenform breiteste = Zeilenform::Einfach;
    for (const Zeilenform form : {Zeilenform::Avx2, Zeilenform::Avx512})
        if (angeboten(form, m_merkmale))
            breiteste = form;
    QCOMPARE(m_startform, breiteste);
}

void TestZeilenformen::wechsel_data() {
    QTest::addColumn<Zeilenform>("von");
    QTest::addColumn<Zeilenform>("nach");
    const std::pair<Zeilenform, const char *> formen[] = {
        {Zeilenform::Einfach, "plain"}, {Zeilenform::Avx2, "AVX2"}, {Zeilenform::Avx512, "AVX-512"}};
    for (const auto &[von, vonName] : formen)
        for (const auto &[nach, nachName] : formen)
            QTest::addRow("%s to %s", vonName, nachName) << von << nach;
    QTest::newRow("plain to an unknown form") << Zeilenform::Einfach << UnbekannteForm;
    QTest::newRow("AVX2 to an unknown form") << Zeilenform::Avx2 << UnbekannteForm;
}

void TestZeilenformen::wechsel() {
    // From the plain form to `von` and on to `nach`: each switch the processor allows takes effect, and each
    // it refuses leaves the form before it in use.
    QFETCH(Zeilenform, von);
    QFETCH(Zeilenform, nach);
    if (m_merkmale.isEmpty())
        QSKIP("the processor's features cannot be read from /proc/cpuinfo");
    QVERIFY(waehleZeilenform(Zeilenform::Einfach));
    Zeilenform erwartet = Zeilenform::Einfach;
    for (const Zeilenform form : {von, nach}) {
        const bool erlaubt = angeboten(form, m_merkmale);
        QCOMPARE(waehleZeilenform(form), erlaubt);
        if (erlaubt)
            erwartet = form;
        QCOMPARE(aktuelleZeilenform(), erwartet);
    }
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
    QCOMPARE(aktuelleZeilenform(), form);
    QVERIFY(waehleZeilenform(Zeilenform::Einfach));
    QCOMPARE(aktuelleZeilenform(), Zeilenform::Einfach);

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
