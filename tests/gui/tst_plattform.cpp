/*
 * Checks that DesktopPlattform opens its information and question boxes over the top-level window,
 * even when the widget that asks is a button inside it. Both calls return only after the box is
 * answered, so a timer has to be running beforehand to find the box, note its parent and title,
 * and press its button.
 */
#include "gui/common/plattform.h"
#include "warten.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tarvelin;

/// The desktop's message boxes: each one over the window that asks.
class TstPlattform : public QObject {
    Q_OBJECT

private slots:
    void meldungUeberDemFragendenFenster_data() {
        QTest::addColumn<bool>("frage");
        QTest::newRow("information") << false;
        QTest::newRow("question") << true;
    }
    void meldungUeberDemFragendenFenster() {
        QFETCH(bool, frage);
        QWidget fenster;
        fenster.resize(400, 300);
        auto *knopf = new QPushButton(QStringLiteral("Ask"), &fenster);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster, Wartezeit));

        // Answers the box once it is open, noting the window it belongs to and its title.
        QPointer<QWidget> besitzer;
        QString titel;
        bool gesehen = false;
        QTimer antwort;
        connect(&antwort, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A tick that comes before the box is up does nothing; the next one follows 20 ms
            // later.
            if (!box || !box->isVisible())
                return;
            gesehen = true;
            besitzer = box->parentWidget();
            titel = box->windowTitle();
            box->button(frage ? QMessageBox::No : QMessageBox::Ok)->click();
            antwort.stop();
        });
        antwort.start(20);

        DesktopPlattform desktop;
        if (frage)
            QVERIFY(!desktop.frage(QStringLiteral("Do you want to sort the data base entries?"), knopf));
        else
            desktop.info(QStringLiteral("Please add components."), knopf);
        // Without this flag, a call that returned without opening a box could not be told apart.
        QVERIFY(gesehen);
        QCOMPARE(besitzer.data(), &fenster);
        QCOMPARE(titel, QStringLiteral("Tarvelin"));
    }
};

QTEST_MAIN(TstPlattform)
#include "tst_plattform.moc"
