#include "core/common/tabelle.h"

#include <QtTest>

using namespace tarvelin;

/// The program tables grow on demand, read as zero where nothing was written, and refuse an index past
/// their declared capacity.
class TstTabelle : public QObject {
    Q_OBJECT
private slots:
    void waechstUndLiestNull() {
        Tabelle2<double> t(4, 10);
        QCOMPARE(t.wert(3, 9), 0.0);
        t(3, 9) = 2.5;
        QCOMPARE(t.wert(3, 9), 2.5);
        QCOMPARE(t.wert(1, 9), 0.0);
        QCOMPARE(t.wert(3, 2), 0.0);
    }
    void kapazitaetGilt() {
        Tabelle2<double> t(4, 10);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, t(4, 0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, t(0, 10));
        Tabelle1<int> e(3);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, e(3));
        QCOMPARE(e.wert(100), 0);
    }
    void leerenBehaeltKapazitaet() {
        Tabelle1<double> e(5);
        e(4) = 1;
        e.leeren();
        QCOMPARE(e.wert(4), 0.0);
        e(4) = 3;
        QCOMPARE(e.wert(4), 3.0);
    }
};

QTEST_APPLESS_MAIN(TstTabelle)
#include "tst_tabelle.moc"
