#include "core/database/module1.h"
#include "gui/catalogue/komponentenliste.h"
#include "gui/common/raster.h"
#include "gui/mainwindow/hauptform.h"
#include "rollen.h"
#include "testdaten.h"
#include "testplattform.h"
#include "warten.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace tarvelin;

namespace {

/// The main window on a copy of the shipped data (49 feed records, more than the residue grid shows at once),
/// shown and active, as a user meets it. Its controls are found by name.
struct Fenster {
    Testdaten daten{QStringLiteral(TARVELIN_INPUT_DIR)};
    Module1 m;
    std::unique_ptr<Hauptform> h;
    bool geladen = false;

    Fenster() {
        h = std::make_unique<Hauptform>(m);
        geladen = h->Form_Load();
        h->show();
        h->activateWindow();
    }
    template <typename T = QWidget> T *el(const char *name) const { return h->findChild<T *>(QLatin1String(name)); }
    Raster *raster() const { return el<Raster>("schadstoffwerte"); }
    QLineEdit *wert() const { return el<QLineEdit>("EingabeSchadstoff"); }
    QComboBox *art() const { return el<QComboBox>("ArtSchadstoffwertCombo"); }
    bool imEditor() const { return el<QPushButton>("Ende")->text() == QStringLiteral("Done"); }

    /// Where cell (r, c) shows now, in the grid's viewport, after scrolling it into view.
    QPoint zellmitte(int r, int c) const {
        raster()->scrollTo(raster()->model()->index(r, c));
        return raster()->visualRect(raster()->model()->index(r, c)).center();
    }
    void klicke(int r, int c) const { QTest::mouseClick(raster()->viewport(), Qt::LeftButton, {}, zellmitte(r, c)); }
    /// Cell (r, c) in the coordinates of the window's central widget, where the in-cell editors lie.
    QRect zelleImFenster(int r, int c) const {
        return raster()->zellRechteck(r, c).translated(raster()->mapTo(h->centralWidget(), QPoint(0, 0)));
    }
};

/// Every caption of the header row fits its cell whole: wrapped at the column's width, its lines fit the row.
void ueberschriftenGanz(Raster *g) {
    for (int c = 0; c < g->cols(); ++c) {
        const QString text = g->textMatrix(0, c);
        const int breite = g->colWidthTwips(c) / 15;
        if (text.isEmpty() || breite == 0)
            continue;
        QFont f = g->font();
        f.setBold(g->cellBold(0, c));
        const QFontMetrics fm(f);
        const QRect noetig = fm.boundingRect(QRect(0, 0, breite - 6, 10000), Qt::TextWordWrap, text);
        QVERIFY2(noetig.height() <= g->zellRechteck(0, c).height(), qPrintable(text));
        for (const QString &wort : text.split(QLatin1Char(' ')))
            QVERIFY2(fm.horizontalAdvance(wort) <= breite - 6, qPrintable(wort));
    }
}

} // namespace

/// The grids and the keyboard as a user meets them on a desktop: fixed header rows that stay while a grid
/// scrolls, whole captions, in-cell editors that keep to their cell, the focus back on the grid after an edit,
/// the menu shortcuts in text boxes, the component tooltip and the substance list's selection.
class TstBedienung : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QToolTip::hideText();
        QApplication::clipboard()->clear();
    }

    void kopfzeileBleibtStehen_data() {
        QTest::addColumn<bool>("tastatur");
        QTest::newRow("mouse wheel") << false;
        QTest::newRow("keyboard") << true;
    }
    void kopfzeileBleibtStehen() {
        QFETCH(bool, tastatur);
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        QVERIFY(QTest::qWaitForWindowActive(w.h.get(), Wartezeit));
        w.el<QPushButton>("Edit")->click();
        Raster *g = w.raster();
        const QRect kopf = g->zellRechteck(0, 5);
        const QRect spalte = g->zellRechteck(1, 2);
        if (tastatur) {
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(g), Wartezeit);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        } else {
            rad(g, 3);
        }
        QTRY_VERIFY_WITH_TIMEOUT(g->verticalScrollBar()->value() > 0, Wartezeit);
        QVERIFY(!g->zelleSichtbar(1, 5));
        // The captions stay on top and the fixed columns at the left, in the fixed colour.
        QCOMPARE(g->zellRechteck(0, 5), kopf);
        QCOMPARE(g->zellRechteck(1, 2).left(), spalte.left());
        QWidget *band = g->childAt(kopf.center());
        QVERIFY(band && band != g->viewport() && band->isVisible());
        QCOMPARE(g->textMatrix(0, 5), QStringLiteral("residue value (mg/kg)"));
        QCOMPARE(g->cellBackColor(0, 5), g->fixedBackColor());
        // Leaving and entering the editor again shows the grid from the top.
        w.el<QPushButton>("Abbrechen")->click();
        w.el<QPushButton>("Edit")->click();
        QCOMPARE(g->verticalScrollBar()->value(), 0);
        QVERIFY(g->zelleSichtbar(1, 5));
    }

    void katalogKopfBleibtStehen() {
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        Komponentenliste k(w.m, '.');
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k, Wartezeit));
        auto *g = k.findChild<Raster *>(QStringLiteral("Kompomenteneigenschaften"));
        QVERIFY(g);
        const QRect kopf = g->zellRechteck(0, 1);
        rad(g, 3);
        QTRY_VERIFY_WITH_TIMEOUT(g->verticalScrollBar()->value() > 0, Wartezeit);
        QCOMPARE(g->zellRechteck(0, 1), kopf);
        QVERIFY(g->zelleSichtbar(0, 1));
        QVERIFY(!g->zelleSichtbar(1, 1));
        ueberschriftenGanz(g);
    }

    void ueberschriftenDesRestgitters() {
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        w.el<QPushButton>("Edit")->click();
        Raster *g = w.raster();
        // The column widths stay the fractions of the grid's width; the header row grows instead.
        const int breite = g->widthTwips();
        QVERIFY(qAbs(g->colWidthTwips(0) - qRound(breite / 6.0)) < 15);
        QVERIFY(qAbs(g->colWidthTwips(4) - qRound(breite / 7.0)) < 15);
        QVERIFY(g->rowHeightTwips(0) > g->rowHeightTwips(1));
        ueberschriftenGanz(g);
    }

    void ueberschriftenDerSzenariotabelle() {
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        w.el<QPushButton>("alle_rein")->click();
        w.el<QPushButton>("Optimierung2")->click();
        Raster *g = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (!g)
                g = t->findChild<Raster *>(QStringLiteral("AllScnErgebnis"));
        QVERIFY(g);
        QTRY_VERIFY_WITH_TIMEOUT(g->isVisible(), Wartezeit);
        QCOMPARE(g->textMatrix(0, 2), QStringLiteral("Maximum Residue Value"));
        ueberschriftenGanz(g);
        // The "Details" buttons lie over their rows, below the header.
        auto *details = g->viewport()->findChild<QPushButton *>();
        QVERIFY(details);
        QVERIFY(details->isVisible());
        QCOMPARE(details->geometry(), g->visualRect(g->model()->index(1, 3)));
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t != w.h.get())
                t->close();
    }

    void editorBleibtAufSeinerZelle_data() {
        QTest::addColumn<int>("spalte");
        QTest::newRow("value box") << 5;
        QTest::newRow("kind combo") << 4;
    }
    void editorBleibtAufSeinerZelle() {
        QFETCH(int, spalte);
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        QVERIFY(QTest::qWaitForWindowActive(w.h.get(), Wartezeit));
        w.el<QPushButton>("Edit")->click();
        Raster *g = w.raster();
        QWidget *editor = spalte == 5 ? static_cast<QWidget *>(w.wert()) : static_cast<QWidget *>(w.art());
        w.klicke(8, spalte);
        QVERIFY(editor->isVisible());
        // As high as its cell, covering no other row.
        QCOMPARE(editor->height(), g->zellRechteck(8, spalte).height());
        QVERIFY(editor->geometry().contains(w.zelleImFenster(8, spalte).center()));
        rad(g, 1);
        QTRY_VERIFY_WITH_TIMEOUT(g->verticalScrollBar()->value() > 0, Wartezeit);
        QVERIFY(g->zelleSichtbar(8, spalte));
        QVERIFY(editor->isVisible());
        QVERIFY(editor->geometry().contains(w.zelleImFenster(8, spalte).center()));
        QCOMPARE(editor->height(), g->zellRechteck(8, spalte).height());
        // Scrolled out of sight, the editor hides and writes nothing.
        const QString vorher = g->textMatrix(8, spalte);
        rad(g, 10);
        QTRY_VERIFY_WITH_TIMEOUT(!g->zelleSichtbar(8, spalte), Wartezeit);
        QVERIFY(!editor->isVisible());
        QCOMPARE(g->textMatrix(8, spalte), vorher);
    }

    void katalogeditorBleibtAufSeinerZelle_data() {
        QTest::addColumn<int>("spalte");
        QTest::newRow("text box") << 4;
        QTest::newRow("category combo") << 0;
    }
    void katalogeditorBleibtAufSeinerZelle() {
        QFETCH(int, spalte);
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        Komponentenliste k(w.m, '.');
        k.show();
        k.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&k, Wartezeit));
        auto *g = k.findChild<Raster *>(QStringLiteral("Kompomenteneigenschaften"));
        QWidget *editor = spalte == 0
                              ? static_cast<QWidget *>(k.findChild<QComboBox *>(QStringLiteral("KategorieCombo")))
                              : static_cast<QWidget *>(k.findChild<QLineEdit *>(QStringLiteral("EingabeText")));
        QVERIFY(g && editor);
        const QModelIndex i = g->model()->index(6, spalte);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        QVERIFY(editor->isVisible());
        const auto zelle = [&] { return g->zellRechteck(6, spalte).translated(g->pos()); };
        QCOMPARE(editor->height(), zelle().height());
        QVERIFY(editor->geometry().contains(zelle().center()));
        rad(g, 1);
        QTRY_VERIFY_WITH_TIMEOUT(g->verticalScrollBar()->value() > 0, Wartezeit);
        QVERIFY(g->zelleSichtbar(6, spalte));
        QVERIFY(editor->geometry().contains(zelle().center()));
        rad(g, 10);
        QTRY_VERIFY_WITH_TIMEOUT(!g->zelleSichtbar(6, spalte), Wartezeit);
        QVERIFY(!editor->isVisible());
        if (spalte != 0)
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(g), Wartezeit);
    }

    void fokusZurueckAufsRaster_data() {
        QTest::addColumn<QString>("wie");
        QTest::newRow("Enter on the last row") << "enter";
        QTest::newRow("paste") << "paste";
        QTest::newRow("double click") << "dblclick";
        QTest::newRow("choice in the kind combo") << "combo";
        QTest::newRow("click on another cell") << "click";
    }
    void fokusZurueckAufsRaster() {
        QFETCH(QString, wie);
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        QVERIFY(QTest::qWaitForWindowActive(w.h.get(), Wartezeit));
        w.el<QPushButton>("Edit")->click();
        Raster *g = w.raster();
        QLineEdit *e = w.wert();
        const int letzte = g->rows() - 1;
        const int zeile = wie == "enter" ? letzte : 3;
        w.klicke(zeile, wie == "combo" ? 4 : 5);
        if (wie == "combo") {
            w.art()->setFocus();
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(w.art()), Wartezeit);
            w.art()->setCurrentIndex(1);
            emit w.art()->activated(1);
            QVERIFY(!w.art()->isVisible());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(e), Wartezeit);
            if (wie == "enter") {
                QTest::keyClicks(e, QStringLiteral("4"));
                QTest::keyClick(e, Qt::Key_Return);
            } else if (wie == "paste") {
                QApplication::clipboard()->setText(QStringLiteral("1\r\n2\r\n"));
                QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            } else if (wie == "dblclick") {
                QTest::mouseDClick(e, Qt::LeftButton, {}, e->rect().center());
            } else {
                w.klicke(6, 4);
                QVERIFY(w.art()->isVisible());
            }
            QVERIFY(!e->isVisible());
        }
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(g), Wartezeit);
        // The next digit goes into the grid's current cell (typing on the grid works in the value column), and
        // no button has taken the key.
        const int r = g->row();
        const QString vorher = g->textMatrix(r, 5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QCOMPARE(g->textMatrix(r, 5), vorher + QStringLiteral("7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(w.imEditor());
    }

    void kuerzelInTextfeldern_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("taste");
        for (const char *feld : {"Schadstoffname", "Suche", "EingabeSchadstoff"})
            for (const char *taste : {"Ctrl+E", "Ctrl+S", "F1"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(feld, taste))) << feld << taste;
    }
    void kuerzelInTextfeldern() {
        QFETCH(QString, feld);
        QFETCH(QString, taste);
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        QFile hilfe(w.daten.pfad() + QStringLiteral("/help.chm"));
        QVERIFY(hilfe.open(QIODevice::WriteOnly));
        hilfe.close();
        QVERIFY(QTest::qWaitForWindowActive(w.h.get(), Wartezeit));
        w.el<QPushButton>("Edit")->click();
        auto *box = w.el<QLineEdit>(qPrintable(feld));
        if (feld == "EingabeSchadstoff")
            w.klicke(2, 5);
        box->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(box), Wartezeit);
        const QString vorher = box->text();
        const QKeySequence k(taste);
        w.el<QLineEdit>("Schadstoffname")->setText(QStringLiteral("Omega"));
        QTest::keyClick(QApplication::focusWidget(), k[0].key(), k[0].keyboardModifiers());
        if (taste == "F1") {
            QCOMPARE(p->geoeffnet.size(), 1);
            QVERIFY(p->geoeffnet.first().endsWith(QStringLiteral("help.chm")));
            QVERIFY(w.imEditor());
        } else {
            // Ctrl+E is Done in the editor, Ctrl+S saves after finishing it: the editor has closed.
            QVERIFY(!w.imEditor());
            QVERIFY(!p->geoeffnet.size());
        }
        if (taste == "Ctrl+S") {
            QFile datei(w.daten.input(QStringLiteral("feedstuff.tab")));
            QVERIFY(datei.open(QIODevice::ReadOnly));
            QVERIFY(datei.readLine().contains("\tOmega"));
        }
        QVERIFY(p->infos.isEmpty());
        if (taste == "F1" && feld == "Suche")
            QCOMPARE(box->text(), vorher);
    }

    void tooltipBleibtBeiWaagerechterBewegung() {
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        QVERIFY(QTest::qWaitForWindowActive(w.h.get(), Wartezeit));
        auto *liste = w.el<QListWidget>("Fischfutter1");
        QVERIFY(liste->count() >= 3);
        QWidget *v = liste->viewport();
        // The pointer itself goes where the user's would, so that a real X server's own mouse events agree; each
        // of its moves has reached the list before the test goes on.
        const auto zeigerNach = [v](const QPoint &p) { QVERIFY(zeigerUeber(v, p)); };
        const QPoint druck = liste->visualItemRect(liste->item(2)).center();
        zeigerNach(druck);
        QTest::mousePress(v, Qt::LeftButton, {}, druck);
        QTest::mouseRelease(v, Qt::LeftButton, {}, druck);
        const QString text = liste->toolTip();
        QVERIFY(text.startsWith(QStringLiteral("Protein content: ")));
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), Wartezeit);
        // A move along the line of the press, and the mouse resting there: the tip stays.
        const QPoint waagerecht = druck + QPoint(25, 0);
        zeigerNach(waagerecht);
        QMouseEvent bewegung(QEvent::MouseMove, waagerecht, v->mapToGlobal(waagerecht), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
        QCoreApplication::sendEvent(v, &bewegung);
        QHelpEvent ruhe(QEvent::ToolTip, waagerecht, v->mapToGlobal(waagerecht));
        QCoreApplication::sendEvent(v, &ruhe);
        QCOMPARE(liste->toolTip(), text);
        // A tip told to go fades within a third of a second; this one is still there well after that.
        QVERIFY(!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000));
        QCOMPARE(QToolTip::text(), text);
        QCOMPARE(liste->toolTip(), text);
        // Away from the press in both directions, it goes.
        const QPoint schraeg = druck + QPoint(30, 5);
        zeigerNach(schraeg);
        QMouseEvent weg(QEvent::MouseMove, schraeg, v->mapToGlobal(schraeg), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(v, &weg);
        QVERIFY(liste->toolTip().isEmpty());
        QHelpEvent ruhe2(QEvent::ToolTip, schraeg, v->mapToGlobal(schraeg));
        QCoreApplication::sendEvent(v, &ruhe2);
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), Wartezeit);
    }

    void substanzlisteBehaeltAuswahl() {
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        auto *liste = w.el<QListWidget>("Schadstoffliste");
        liste->setCurrentRow(2);
        QVERIFY(liste->item(2)->isSelected());
        const QRect letzte = liste->visualItemRect(liste->item(liste->count() - 1));
        const QPoint darunter(letzte.center().x(), letzte.bottom() + 10);
        QVERIFY(darunter.y() < liste->viewport()->height());
        QVERIFY(!liste->indexAt(darunter).isValid());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, darunter);
        QCOMPARE(liste->currentRow(), 2);
        QVERIFY(liste->item(2)->isSelected());
        QCOMPARE(liste->selectedItems().size(), 1);
    }
};

QTEST_MAIN(TstBedienung)
#include "tst_bedienung.moc"
