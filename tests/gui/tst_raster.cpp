/*
 * Tests the Raster grid in a shown window: it sends Qt events, or real X server input where
 * scrolling and key routing depend on it, and compares current cell, selection, geometry, colours
 * and signals afterwards. The plain grid tests mostly set up their grid with einrichten. The tests
 * of the in-cell editor use a MitEditor, whose editor lies over cell (5, 3) and is handed to the
 * grid with folgtZelle; from then on the grid moves, hides and shows it with its cell, and the
 * tests check who gets the next key. Focus may change late, so it is often awaited with a timeout.
 */
#include "gui/common/raster.h"
#include "warten.h"

#include "bildschirm.h"
#include "xereignisse.h"
#include "xrollen.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace tarvelin;

namespace {

/// A window with a grid of 100 rows (two fixed columns) and a text box laid over cell (5, 3) as its in-cell
/// editor, holding "9" and the focus.
struct MitEditor {
    // Declared first because the other members take it as parent while they are initialised; it
    // also deletes them, so the raw pointers need no delete.
    QWidget fenster;
    Raster *g = new Raster(&fenster);
    QLineEdit *editor = new QLineEdit(&fenster);
    QLineEdit *zweiter = new QLineEdit(&fenster);
    QRect zelle; ///< where the editor lies over its cell at first, in the window
    MitEditor() {
        g->setGeometry(10, 20, 500, 300);
        g->setCols(5);
        g->setRows(100);
        g->setFixedCols(2);
        zweiter->hide();
        fenster.resize(600, 400);
        fenster.show();
        if (!QTest::qWaitForWindowExposed(&fenster, Wartezeit))
            qWarning("window not exposed");
        // A widget has the application's focus only in the active window, so activation is awaited
        // before the editor asks for it.
        fenster.activateWindow();
        if (!QTest::qWaitForWindowActive(&fenster, Wartezeit))
            qWarning("window not active");
        // folgtZelle receives only the widget, so the cell under the editor is made the current
        // one first.
        g->setCurrentCell(5, 3);
        // zellRechteck counts from the grid's corner, but the editor is a child of the window.
        // With the grid at (10, 20) and the extra pixel, a cell at (x, y) in the grid lands at (x
        // + 11, y + 21).
        zelle = g->zellRechteck(5, 3).translated(g->pos()).translated(1, 1);
        editor->setGeometry(zelle);
        editor->setText(QStringLiteral("9"));
        editor->show();
        editor->setFocus();
        g->folgtZelle(editor);
    }
    /// Where the editor belongs now: over its cell, at the cell's size.
    QRect ueberDerZelle() const { return g->zellRechteck(5, 3).translated(g->pos()).translated(1, 1); }
    QWidget *fokus() const { return QApplication::focusWidget(); }
};

} // namespace

class TstRaster : public QObject {
    Q_OBJECT

    /// A grid like the residue grid: one fixed header row, two fixed columns, shown so that it takes events.
    static void einrichten(Raster &g, int zeilen = 10, int spalten = 5) {
        g.setCols(spalten);
        g.setRows(zeilen);
        g.setFixedRows(1);
        g.setFixedCols(2);
        // The text names the cell, (4, 3) holds "4/3", so a test can tell from a text which cell
        // it got.
        for (int r = 0; r < zeilen; ++r)
            for (int c = 0; c < spalten; ++c)
                g.setTextMatrix(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
        g.resize(600, 400);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g, Wartezeit));
    }
    // In viewport coordinates, for events sent to g.viewport(). Fixed cells are drawn outside it,
    // so klickAufFesteZelle uses zellRechteck instead.
    static QPoint mitte(Raster &g, int r, int c) { return g.visualRect(g.model()->index(r, c)).center(); }

private slots:
    void klickMachtZelleAktuell() {
        Raster g;
        einrichten(g);
        QSignalSpy klicks(&g, &Raster::zelleGeklickt);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, mitte(g, 4, 3));
        QCOMPARE(g.row(), 4);
        QCOMPARE(g.col(), 3);
        QCOMPARE(g.rowSel(), 4);
        QCOMPARE(g.colSel(), 3);
        QCOMPARE(klicks.count(), 1);
        QCOMPARE(klicks.at(0).at(0).toInt(), 4);
        QCOMPARE(klicks.at(0).at(1).toInt(), 3);
        QCOMPARE(g.text(), QStringLiteral("4/3"));
    }

    void klickAufFesteZelle_data() {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("c");
        QTest::newRow("header row") << 0 << 3;
        QTest::newRow("fixed column") << 5 << 1;
        QTest::newRow("corner") << 0 << 0;
    }
    void klickAufFesteZelle() {
        QFETCH(int, r);
        QFETCH(int, c);
        Raster g;
        einrichten(g);
        g.setCurrentCell(2, 4);
        QSignalSpy klicks(&g, &Raster::zelleGeklickt);
        // Where the grid draws the fixed cell, which is not its scrolling part.
        const QPoint p = g.zellRechteck(r, c).center();
        // Fixed cells are drawn by another child widget than the viewport. The click has to go to
        // the one found here, with the point converted to its own coordinates; sent to the
        // viewport, it would test the wrong widget.
        QWidget *ziel = g.childAt(p);
        QVERIFY(ziel);
        QVERIFY(ziel != g.viewport());
        QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->mapFrom(&g, p));
        QCOMPARE(g.row(), 2);
        QCOMPARE(g.col(), 4);
        QCOMPARE(klicks.count(), 0);
        QVERIFY(!(g.item(r, c)->flags() & Qt::ItemIsSelectable));
        QVERIFY(!(g.item(r, c)->flags() & Qt::ItemIsEditable));
        QCOMPARE(g.cellBackColor(r, c), g.fixedBackColor());
    }

    void ziehenBildetBlockVomAnker_data() {
        QTest::addColumn<int>("vonZeile");
        QTest::addColumn<int>("vonSpalte");
        QTest::addColumn<int>("bisZeile");
        QTest::addColumn<int>("bisSpalte");
        QTest::newRow("downwards") << 3 << 2 << 6 << 4;
        QTest::newRow("upwards") << 6 << 4 << 3 << 2;
    }
    // The pressed cell stays the anchor in row and col while the dragged end goes to rowSel and
    // colSel. Dragging upwards from (6, 4) to (3, 2) therefore leaves rowSel smaller than row, so
    // code that walks over a block has to sort both ends itself.
    void ziehenBildetBlockVomAnker() {
        QFETCH(int, vonZeile);
        QFETCH(int, vonSpalte);
        QFETCH(int, bisZeile);
        QFETCH(int, bisSpalte);
        Raster g;
        einrichten(g);
        QSignalSpy klicks(&g, &Raster::zelleGeklickt);
        QTest::mousePress(g.viewport(), Qt::LeftButton, {}, mitte(g, vonZeile, vonSpalte));
        QMouseEvent zug(QEvent::MouseMove, mitte(g, bisZeile, bisSpalte),
                        g.viewport()->mapToGlobal(mitte(g, bisZeile, bisSpalte)), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(g.viewport(), &zug);
        QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, mitte(g, bisZeile, bisSpalte));
        QCOMPARE(g.row(), vonZeile);
        QCOMPARE(g.col(), vonSpalte);
        QCOMPARE(g.rowSel(), bisZeile);
        QCOMPARE(g.colSel(), bisSpalte);
        QCOMPARE(klicks.count(), 1);
        QCOMPARE(klicks.at(0).at(0).toInt(), vonZeile);
        // The block is shown as Qt's selection; the header row and fixed columns never join it.
        QCOMPARE(g.selectionModel()->selectedIndexes().size(), 4 * 3);
        QCOMPARE(g.currentIndex(), g.model()->index(vonZeile, vonSpalte));
    }

    void aktuelleZelleSetzenFaltetBlock() {
        Raster g;
        einrichten(g);
        g.setCurrentCell(3, 2);
        g.setSelectionEnd(6, 4);
        QCOMPARE(g.rowSel(), 6);
        // Setting one coordinate gives up the block: row 3 is kept, the column becomes 4, and the
        // end (6, 4) falls back to (3, 4).
        g.setCol(4);
        QCOMPARE(g.row(), 3);
        QCOMPARE(g.col(), 4);
        QCOMPARE(g.rowSel(), 3);
        QCOMPARE(g.colSel(), 4);
        QCOMPARE(g.selectionModel()->selectedIndexes().size(), 1);
        // Code may make a fixed cell current, for reading the header row.
        g.setCurrentCell(0, 0);
        QCOMPARE(g.text(), QStringLiteral("0/0"));
        // Beyond the grid comes back to its nearest cell.
        g.setCurrentCell(99, 99);
        QCOMPARE(g.row(), 9);
        QCOMPARE(g.col(), 4);
        // Taking rows away pulls the current cell along: row 9 is gone, so the last remaining row,
        // 4, becomes current.
        g.setRows(5);
        QCOMPARE(g.row(), 4);
    }

    void mausbewegungOhneTaste() {
        Raster g;
        einrichten(g);
        g.setCurrentCell(2, 3);
        // Compared only with 0, as moving the pointer can produce more than one event, and waited
        // for, as the events arrive through the event loop.
        int bewegt = 0;
        connect(&g, &Raster::mausBewegt, this, [&](QMouseEvent *) { ++bewegt; });
        QVERIFY(zeigerUeber(g.viewport(), mitte(g, 5, 4)));
        QTRY_VERIFY_WITH_TIMEOUT(bewegt > 0, Wartezeit);
        // Moving without a button pressed selects nothing.
        QCOMPARE(g.row(), 2);
        QCOMPARE(g.rowSel(), 2);
        QCOMPARE(g.colSel(), 3);
    }

    void doppelklick() {
        Raster g;
        einrichten(g);
        QSignalSpy doppel(&g, &Raster::zelleDoppelgeklickt);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, mitte(g, 5, 2));
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, mitte(g, 5, 2));
        QCOMPARE(doppel.count(), 1);
        QCOMPARE(doppel.at(0).at(0).toInt(), 5);
        QCOMPARE(doppel.at(0).at(1).toInt(), 2);
    }

    void tastenGehenAnDasFenster() {
        Raster g;
        einrichten(g);
        g.setCurrentCell(2, 3);
        QList<int> tasten;
        connect(&g, &Raster::tasteGedrueckt, this, [&](QKeyEvent *e) { tasten << e->key(); });
        QSignalSpy zeichen(&g, &Raster::zeichenGetippt);
        QTest::keyClick(&g, Qt::Key_7);
        QTest::keyClick(&g, Qt::Key_Backspace);
        QTest::keyClick(&g, Qt::Key_Delete);
        QCOMPARE(tasten, (QList<int>{Qt::Key_7, Qt::Key_Backspace, Qt::Key_Delete}));
        // All three keys are announced by tasteGedrueckt, but only 7 and Backspace arrive as
        // characters; Delete has no zeichenGetippt.
        QCOMPARE(zeichen.count(), 2);
        QCOMPARE(zeichen.at(0).at(0).toString(), QStringLiteral("7"));
        QCOMPARE(zeichen.at(1).at(0).toString(), QStringLiteral("\b"));
        // No built-in editor touched the cell.
        QCOMPARE(g.text(), QStringLiteral("2/3"));
        // Qt's item views edit text in a QLineEdit child, so finding none shows that no key opened
        // one.
        QVERIFY(!g.findChild<QLineEdit *>());
    }

    void pfeiltastenBewegenInBewegbarenZellen() {
        Raster g;
        einrichten(g);
        // (1, 2) is the first cell that can be reached, since row 0 and columns 0 and 1 are fixed;
        // Up and Left must stop there instead of entering them.
        g.setCurrentCell(1, 2);
        QTest::keyClick(&g, Qt::Key_Up);
        QTest::keyClick(&g, Qt::Key_Left);
        QCOMPARE(g.row(), 1);
        QCOMPARE(g.col(), 2);
        QTest::keyClick(&g, Qt::Key_Down);
        // With Shift only the end of the block moves: row stays 2 and rowSel becomes 3.
        QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(g.row(), 2);
        QCOMPARE(g.rowSel(), 3);
        QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(g.row(), 9);
        QCOMPARE(g.col(), 4);
    }

    void escErreichtDenDialogNicht() {
        QDialog d;
        auto *g = new Raster(&d);
        (new QVBoxLayout(&d))->addWidget(g);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, Wartezeit));
        g->setFocus();
        int tasten = 0;
        connect(g, &Raster::tasteGedrueckt, this, [&](QKeyEvent *) { ++tasten; });
        // QDialog closes on an Escape that its focused child leaves unhandled. The grid has to
        // announce the key and also consume it.
        QTest::keyClick(g, Qt::Key_Escape);
        QCOMPARE(tasten, 1);
        QVERIFY(d.isVisible());
    }

    // The whole grid is written, header row included: tabs between columns and CR LF after each
    // row, the last one too. Empty cells keep their tabs and blanks at the end of a text are kept,
    // so row 1 becomes "12.5 " followed by two tabs.
    void clipText() {
        Raster g;
        g.setCols(3);
        g.setRows(3);
        g.setTextMatrix(0, 0, "A");
        g.setTextMatrix(0, 1, "B");
        g.setTextMatrix(0, 2, "C");
        g.setTextMatrix(1, 0, "12.5 ");
        g.setTextMatrix(2, 2, "x");
        QCOMPARE(g.clipText(), QStringLiteral("A\tB\tC\r\n12.5 \t\t\r\n\t\tx\r\n"));
        g.setRows(1);
        QCOMPARE(g.clipText(), QStringLiteral("A\tB\tC\r\n"));
    }

    // Widths are given in twips at 15 to the pixel: 1500 twips make 100 pixels, and 300 pixels of
    // grid make 4500 twips. A width of 0 reads back as 0 and not as some minimum.
    void breitenInTwips() {
        Raster g;
        g.setCols(4);
        g.setColWidthTwips(1, 1500);
        QCOMPARE(g.colWidthTwips(1), 1500);
        QCOMPARE(g.columnWidth(1), 100);
        g.setColWidthTwips(2, 0);
        QCOMPARE(g.colWidthTwips(2), 0);
        g.resize(300, 200);
        QCOMPARE(g.widthTwips(), 4500);
    }

    void zellenlageFuerEditoren() {
        Raster g;
        einrichten(g);
        g.setColWidthTwips(0, 1500);
        g.setColWidthTwips(1, 1200);
        g.setCurrentCell(3, 2);
        // cellRect counts from the viewport's corner and zellRechteck from the grid's, so the two
        // differ by the viewport's position inside the grid.
        QCOMPARE(g.cellRect().topLeft(), g.visualRect(g.model()->index(3, 2)).topLeft());
        QCOMPARE(g.cellRect().size(), QSize(g.columnWidth(2), g.rowHeight(3)));
        // Columns 0 and 1 are fixed: the cell starts after them, inside the grid's frame.
        QCOMPARE(g.cellLeftTwips(), (g.frameWidth() + 100 + 80) * 15);
        QCOMPARE(g.zellRechteck(3, 2).topLeft(), g.viewport()->geometry().topLeft() + g.cellRect().topLeft());
        QCOMPARE(g.cellTopTwips(), (g.viewport()->y() + g.rowViewportPosition(3)) * 15);
        QCOMPARE(g.cellWidthTwips(), g.colWidthTwips(2));
        QCOMPARE(g.cellHeightTwips(), g.rowHeight(3) * 15);
    }

    void hintergrundUndAusrichtung() {
        Raster g;
        einrichten(g);
        const QColor gruen(0, 255, 0);
        QCOMPARE(g.cellBackColor(4, 4), g.backColor());
        g.setCellBackColor(4, 1, gruen);
        g.setCellBackColor(4, 4, gruen);
        QCOMPARE(g.cellBackColor(4, 1), gruen);
        QCOMPARE(g.cellBackColor(4, 4), gruen);
        g.setCellBackColor(4, 1, g.fixedBackColor());
        QCOMPARE(g.cellBackColor(4, 1), g.fixedBackColor());
        QCOMPARE(g.cellAlignment(5, 3) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        g.setCellAlignment(5, 3, Qt::AlignHCenter);
        QCOMPARE(g.cellAlignment(5, 3) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        g.setCellBold(0, 2, true);
        QVERIFY(g.cellBold(0, 2));
        QVERIFY(!g.cellBold(0, 3));
        // Outside the grid nothing happens and nothing breaks.
        g.setTextMatrix(50, 50, "x");
        QCOMPARE(g.textMatrix(50, 50), QString());
    }

    void festeSpaltenAendern() {
        Raster g;
        einrichten(g);
        // With no fixed columns left, column 0 has to turn into an ordinary part of the viewport:
        // selectable, and clickable at the place visualRect gives for it.
        g.setFixedCols(0);
        QVERIFY(g.item(3, 1)->flags() & Qt::ItemIsSelectable);
        g.setCurrentCell(3, 0);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, mitte(g, 5, 0));
        QCOMPARE(g.row(), 5);
        QCOMPARE(g.col(), 0);
    }

    void festeZeilenBleibenBeimRollen_data() {
        QTest::addColumn<QString>("wie");
        QTest::newRow("mouse wheel") << QStringLiteral("wheel");
        QTest::newRow("page down") << QStringLiteral("page");
        QTest::newRow("ctrl+end") << QStringLiteral("end");
    }
    void festeZeilenBleibenBeimRollen() {
        QFETCH(QString, wie);
        Raster g;
        // Large enough to scroll both ways: 200 rows in 400 pixels of height, and 8 columns of
        // 1800 twips, or 120 pixels, which make 960 pixels in a grid 600 wide.
        einrichten(g, 200, 8);
        for (int c = 0; c < 8; ++c)
            g.setColWidthTwips(c, 1800);
        const QRect kopf = g.zellRechteck(0, 4);
        const QRect spalte = g.zellRechteck(150, 1);
        const QRect ecke = g.zellRechteck(0, 0);
        if (wie == QLatin1String("wheel")) {
            const QPointF p = mitte(g, 5, 4);
            // Wheel angles count 120 to a notch and a negative value scrolls down, so this turns
            // three notches down.
            QWheelEvent rad(p, g.viewport()->mapToGlobal(p), QPoint(), QPoint(0, -120 * 3), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(g.viewport(), &rad);
        } else {
            g.setFocus();
            g.setCurrentCell(1, 4);
            QTest::keyClick(&g, wie == QLatin1String("page") ? Qt::Key_PageDown : Qt::Key_End,
                            wie == QLatin1String("page") ? Qt::NoModifier : Qt::ControlModifier);
        }
        QTRY_VERIFY_WITH_TIMEOUT(g.verticalScrollBar()->value() > 0, Wartezeit);
        if (wie == QLatin1String("end"))
            QVERIFY(g.horizontalScrollBar()->value() > 0);
        // The header row and the fixed columns stay where they were, drawn by their bands, with their texts.
        QCOMPARE(g.zellRechteck(0, 0), ecke);
        // Only the sides that must not move are compared: sideways scrolling may shift the header
        // cell's left edge, and vertical scrolling the top of the fixed column's cell.
        QCOMPARE(g.zellRechteck(0, 4).top(), kopf.top());
        QCOMPARE(g.zellRechteck(0, 4).height(), kopf.height());
        QCOMPARE(g.zellRechteck(150, 1).left(), spalte.left());
        // Cell (150, 1) can lie above or below what is shown; there is then no widget to find at
        // its centre and the check is skipped.
        for (int r : {0, 150}) {
            const int c = r == 0 ? 4 : 1;
            const QRect z = g.zellRechteck(r, c);
            if (!g.rect().contains(z.center()))
                continue;
            QWidget *band = g.childAt(z.center());
            QVERIFY(band);
            QVERIFY(band != g.viewport());
            QVERIFY(band->isVisible());
        }
        QVERIFY(g.zelleSichtbar(0, 4));
        QCOMPARE(g.textMatrix(0, 4), QStringLiteral("0/4"));
        // The scrolled rows start below the header band, the first data row out of sight.
        QVERIFY(!g.zelleSichtbar(1, 4));
        QVERIFY(g.rowAt(0) > 1);
        // QRect::bottom() is the last pixel row inside the rectangle, so the viewport begins one
        // pixel further down, without gap or overlap.
        QCOMPARE(g.viewport()->geometry().top(), g.zellRechteck(0, 4).bottom() + 1);
        QCOMPARE(g.cellBackColor(0, 4), g.fixedBackColor());
    }

    void festeZellenSofortNeuGemalt_data() {
        QTest::addColumn<QString>("was");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("c");
        QTest::addColumn<bool>("ohneRedraw");
        QTest::newRow("colour, fixed column") << QStringLiteral("colour") << 4 << 1 << false;
        QTest::newRow("colour, header row") << QStringLiteral("colour") << 0 << 3 << false;
        QTest::newRow("colour, corner") << QStringLiteral("colour") << 0 << 0 << false;
        QTest::newRow("colour back to plain") << QStringLiteral("plain") << 4 << 1 << false;
        QTest::newRow("text, fixed column") << QStringLiteral("text") << 6 << 0 << false;
        QTest::newRow("text, header row") << QStringLiteral("text") << 0 << 4 << false;
        QTest::newRow("bold, fixed column") << QStringLiteral("bold") << 3 << 1 << false;
        QTest::newRow("alignment, fixed column") << QStringLiteral("alignment") << 5 << 0 << false;
        QTest::newRow("colour with redraw off, then on") << QStringLiteral("colour") << 4 << 1 << true;
    }
    /// A fixed cell changed in code shows on the screen at once, without any other event, as a repaint of the
    /// whole grid would show it; while redrawing is off the screen keeps what it showed.
    void festeZellenSofortNeuGemalt() {
        QFETCH(QString, was);
        QFETCH(int, r);
        QFETCH(int, c);
        QFETCH(bool, ohneRedraw);
        Raster g;
        einrichten(g);
        QVERIFY(QTest::qWaitForWindowActive(&g, Wartezeit));
        const QColor gruen(0, 255, 0);
        // Make the cell green first, so that going back to the plain colour changes something that
        // can be seen.
        if (was == QLatin1String("plain"))
            g.setCellBackColor(r, c, gruen);
        const QImage vorher = neuGemalt(g);
        QVERIFY(!vorher.isNull());
        if (ohneRedraw)
            g.setRedraw(false);
        if (was == QLatin1String("colour"))
            g.setCellBackColor(r, c, gruen);
        else if (was == QLatin1String("plain"))
            g.setCellBackColor(r, c, g.fixedBackColor());
        else if (was == QLatin1String("text"))
            g.setTextMatrix(r, c, QStringLiteral("new"));
        else if (was == QLatin1String("bold"))
            g.setCellBold(r, c, true);
        else
            g.setCellAlignment(r, c, Qt::AlignRight);
        if (ohneRedraw) {
            // The change is already made but must not show yet; switching redraw on has to bring
            // it to the screen without a further call.
            QCOMPARE(unterschiede(aufDemSchirm(g), vorher), 0);
            g.setRedraw(true);
        }
        // Taken before neuGemalt, because a full repaint would itself put a missing change on the
        // screen and the comparison would prove nothing.
        const QImage sofort = aufDemSchirm(g);
        const QImage soll = neuGemalt(g);
        // The change has to be visible at all; otherwise the screen would match even if nothing
        // had been repainted.
        QVERIFY(unterschiede(soll, vorher) > 0);
        QCOMPARE(unterschiede(sofort, soll), 0);
    }

    void ueberschriftBrichtUm() {
        Raster g;
        einrichten(g, 10, 5);
        const int einzeilig = g.rowHeightTwips(0);
        // 900 twips are 60 pixels, too narrow for the caption on one line, and bold makes it wider
        // still. The header row has to grow without being told a height.
        g.setColWidthTwips(3, 900);
        g.setTextMatrix(0, 3, QStringLiteral("Maximum Residue Value"));
        g.setCellBold(0, 3, true);
        const int hoehe = g.rowHeightTwips(0);
        QVERIFY(hoehe > einzeilig);
        // The whole caption fits the grown row at the column's width.
        QFont f = g.font();
        f.setBold(true);
        // Lays out the words at 52 pixels, the column less 8, with 1000 pixels of free height, so
        // the height that comes back is what the wrapped text needs.
        const QRect noetig =
            QFontMetrics(f).boundingRect(QRect(0, 0, g.columnWidth(3) - 8, 1000), Qt::TextWordWrap | Qt::AlignCenter,
                                         QStringLiteral("Maximum Residue Value"));
        QVERIFY(noetig.height() <= hoehe / 15);
        QCOMPARE(g.horizontalHeader()->height(), hoehe / 15);
        QCOMPARE(g.zellRechteck(0, 3).height(), hoehe / 15);
        // A wider column needs one line again.
        g.setColWidthTwips(3, 6000);
        QCOMPARE(g.rowHeightTwips(0), einzeilig);
    }

    void editorFolgtSeinerZelle() {
        MitEditor w;
        QTRY_COMPARE_WITH_TIMEOUT(w.fokus(), static_cast<QWidget *>(w.editor), Wartezeit);
        // A small step keeps row 5 in view, so the editor has to move up with it. The geometry is
        // compared right after setValue, so the grid has to move the editor during the scrolling
        // and not later.
        w.g->verticalScrollBar()->setValue(2);
        QVERIFY(w.ueberDerZelle().top() < w.zelle.top());
        QCOMPARE(w.editor->geometry(), w.ueberDerZelle());
        QVERIFY(w.editor->isVisible());
        // Scrolled out of sight, the editor hides and the grid holds the focus.
        w.g->verticalScrollBar()->setValue(20);
        QVERIFY(!w.editor->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(w.fokus(), static_cast<QWidget *>(w.g), Wartezeit);
    }

    void editorBleibtOffenBeimRollen_data() {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<bool>("editorFokus"); // the editor has the focus again when it is back
        QTest::newRow("scrolled back") << QStringLiteral("back") << true;
        QTest::newRow("a digit while hidden") << QStringLiteral("digit") << true;
        QTest::newRow("Enter while hidden") << QStringLiteral("enter") << true;
        QTest::newRow("Esc while hidden") << QStringLiteral("esc") << true;
        QTest::newRow("a click on the grid, then back") << QStringLiteral("click") << false;
    }
    /// Hidden while its cell is out of view, the editor stays open with its text and comes back over its cell;
    /// meanwhile its keys reach it, not the grid, until the user clicks the grid.
    void editorBleibtOffenBeimRollen() {
        QFETCH(QString, wie);
        QFETCH(bool, editorFokus);
        MitEditor w;
        QTRY_COMPARE_WITH_TIMEOUT(w.fokus(), static_cast<QWidget *>(w.editor), Wartezeit);
        QSignalSpy tasten(w.g, &Raster::tasteGedrueckt);
        QSignalSpy enter(w.editor, &QLineEdit::returnPressed);
        w.g->verticalScrollBar()->setValue(20);
        QVERIFY(!w.editor->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(w.fokus(), static_cast<QWidget *>(w.g), Wartezeit);
        if (wie == QLatin1String("back")) {
            w.g->verticalScrollBar()->setValue(0);
        } else if (wie == QLatin1String("click")) {
            // The click is the user's choice of the grid: the next key is announced by the grid
            // and the editor stays hidden. It is not closed, though, and comes back with "9" when
            // its cell does, without taking the focus.
            QTest::mouseClick(w.g->viewport(), Qt::LeftButton, {},
                              w.g->visualRect(w.g->model()->index(25, 3)).center());
            QTest::keyClick(w.fokus(), Qt::Key_5);
            QCOMPARE(tasten.count(), 1);
            QVERIFY(!w.editor->isVisible());
            w.g->verticalScrollBar()->setValue(0);
        } else {
            const Qt::Key taste = wie == QLatin1String("digit")   ? Qt::Key_5
                                  : wie == QLatin1String("enter") ? Qt::Key_Return
                                                                  : Qt::Key_Escape;
            // The key goes to the focused grid, which has to hand it to the hidden editor and not
            // announce it. Nothing scrolls back in this branch, so the key itself must bring cell
            // (5, 3) and the editor into view.
            QTest::keyClick(w.fokus(), taste);
            QCOMPARE(tasten.count(), 0);
            QCOMPARE(enter.count(), wie == QLatin1String("enter") ? 1 : 0);
        }
        QVERIFY(w.editor->isVisible());
        QVERIFY(w.g->zelleSichtbar(5, 3));
        QCOMPARE(w.editor->geometry(), w.ueberDerZelle());
        // The digit is appended to the "9" already there; Enter and Esc leave the text alone.
        QCOMPARE(w.editor->text(), wie == QLatin1String("digit") ? QStringLiteral("95") : QStringLiteral("9"));
        QTRY_COMPARE_WITH_TIMEOUT(
            w.fokus(), editorFokus ? static_cast<QWidget *>(w.editor) : static_cast<QWidget *>(w.g), Wartezeit);
        QCOMPARE(w.g->textMatrix(5, 3), QString());
    }

    void versteckterEditorSchliesst_data() {
        QTest::addColumn<QString>("wie");
        QTest::newRow("another editor handed over") << QStringLiteral("other");
        QTest::newRow("closed by the window") << QStringLiteral("close");
        QTest::newRow("the grid hidden") << QStringLiteral("grid");
        QTest::newRow("its row taken away") << QStringLiteral("rows");
    }
    /// An editor hidden with its cell out of view can still be closed: then it stays hidden when the cell comes
    /// back.
    void versteckterEditorSchliesst() {
        QFETCH(QString, wie);
        MitEditor w;
        w.g->verticalScrollBar()->setValue(20);
        QVERIFY(!w.editor->isVisible());
        if (wie == QLatin1String("other")) {
            // The grid follows one editor at a time: handing over a second one for cell (30, 3)
            // has to release the first.
            w.g->setCurrentCell(30, 3);
            w.zweiter->setGeometry(w.g->zellRechteck(30, 3).translated(w.g->pos()));
            w.zweiter->show();
            w.g->folgtZelle(w.zweiter);
        } else if (wie == QLatin1String("close")) {
            w.g->editorSchliessen();
        } else if (wie == QLatin1String("grid")) {
            w.g->hide();
            w.g->show();
        } else {
            // Four rows end at row 3, so the editor's cell goes. The row 5 that exists again after
            // growing to 100 is a new one and must not bring the editor back.
            w.g->setRows(4);
            w.g->setRows(100);
        }
        w.g->verticalScrollBar()->setValue(0);
        QVERIFY(w.g->zelleSichtbar(5, 3));
        QVERIFY(!w.editor->isVisible());
        // A key reaches the grid.
        w.g->setFocus();
        QSignalSpy tasten(w.g, &Raster::tasteGedrueckt);
        QTest::keyClick(w.g, Qt::Key_5);
        QCOMPARE(tasten.count(), 1);
        QCOMPARE(w.editor->text(), QStringLiteral("9"));
    }

    void fokusZurueckNachEditor() {
        QWidget fenster;
        auto *g = new Raster(&fenster);
        g->setGeometry(0, 0, 400, 300);
        auto *knopf = new QPushButton(QStringLiteral("Done"), &fenster);
        knopf->move(0, 320);
        auto *editor = new QLineEdit(&fenster);
        fenster.resize(500, 400);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster, Wartezeit));
        g->setCurrentCell(1, 1);
        editor->setGeometry(g->zellRechteck(1, 1));
        editor->show();
        editor->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(editor), Wartezeit);
        g->folgtZelle(editor);
        editor->hide();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(g), Wartezeit);
        QSignalSpy tasten(g, &Raster::tasteGedrueckt);
        // Sent to whatever has the focus, not to the grid directly, so it follows the path of a
        // real key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QCOMPARE(tasten.count(), 1);
    }

    void letzteZelle() {
        Raster g;
        einrichten(g, 200, 5);
        g.scrollToLastCell();
        QCOMPARE(g.row(), 199);
        QCOMPARE(g.col(), 4);
        QVERIFY(g.viewport()->rect().intersects(g.cellRect()));
    }

    void rollenLaesstDemEditorDenFokus_data() {
        QTest::addColumn<bool>("combo"); // a combo box over the cell instead of the text box
        QTest::addColumn<QString>("wie");
        // wege() lists the ways to scroll; each gets a row for both kinds of editor, with the kind
        // in the row name to keep the names apart.
        for (const bool combo : {false, true})
            for (const QString &wie : xrollen::wege())
                QTest::newRow(qPrintable((combo ? QStringLiteral("combo, ") : QStringLiteral("text box, ")) + wie))
                    << combo << wie;
    }
    /// The editor over cell (5, 3) has the focus; the user scrolls by the scroll bar's arrow, page area or thumb
    /// or by the wheel, with the real pointer, and presses a key: it reaches the editor, never the grid.
    void rollenLaesstDemEditorDenFokus() {
        if (!x11::verfuegbar())
            QSKIP("real clicks on the scroll bar and real keys need the X server (xcb)");
        QFETCH(bool, combo);
        QFETCH(QString, wie);
        MitEditor w;
        QWidget *editor = w.editor;
        auto *auswahl = new QComboBox(&w.fenster);
        auswahl->hide();
        if (combo) {
            auswahl->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
            auswahl->setGeometry(w.ueberDerZelle());
            auswahl->show();
            auswahl->setFocus();
            w.g->folgtZelle(auswahl);
            editor = auswahl;
        }
        QTRY_COMPARE_WITH_TIMEOUT(w.fokus(), editor, Wartezeit);
        QSignalSpy tasten(w.g, &Raster::tasteGedrueckt);
        QVERIFY(xrollen::rolle(w.g, 5, 3, wie));
        // The key is picked so that its effect can be seen in the editor: Down moves the combo box
        // from index 0 to 1, and 5 turns "9" into "95". Once it has arrived, the editor must be
        // visible over cell (5, 3), whatever the way of scrolling.
        QVERIFY(x11::taste(combo ? xrollen::PfeilRunter : x11::Symbol::Ziffer(5)));
        QCOMPARE(tasten.count(), 0);
        QVERIFY(editor->isVisible());
        QVERIFY(w.g->zelleSichtbar(5, 3));
        QCOMPARE(editor->geometry(), w.ueberDerZelle());
        QCOMPARE(w.fokus(), editor);
        if (combo)
            QCOMPARE(auswahl->currentIndex(), 1);
        else
            QCOMPARE(w.editor->text(), QStringLiteral("95"));
        QCOMPARE(w.g->textMatrix(5, 3), QString());
    }

    void geheZuZelleMitEditor_data() {
        QTest::addColumn<int>("zeile"); // the grid goes to cell (zeile, 3); the editor lies over (5, 3)
        QTest::newRow("the editor's own cell") << 5;
        QTest::newRow("another cell") << 60;
    }
    /// The editor over cell (5, 3) holds "9" and the keys, until the real wheel takes its cell out of view and a
    /// real click on a button takes the keys. Going to cell (5, 3) and giving it the keys brings the editor back
    /// with its text and the keys; going to another cell brings that cell into view, closes the editor, which
    /// would write into the new current cell, and gives the grid the keys.
    void geheZuZelleMitEditor() {
        if (!x11::verfuegbar())
            QSKIP("the real wheel, real clicks and real keys need the X server (xcb)");
        QFETCH(int, zeile);
        MitEditor w;
        auto *knopf = new QPushButton(QStringLiteral("Done"), &w.fenster);
        knopf->setGeometry(10, 340, 100, 30);
        knopf->show();
        QTRY_COMPARE_WITH_TIMEOUT(w.fokus(), static_cast<QWidget *>(w.editor), Wartezeit);
        // The last argument picks the goal: false turns the wheel until cell (5, 3) is out of
        // view, true, further down, until it is in view again.
        QVERIFY(xrollen::radBis(w.g, 5, 3, false));
        QVERIFY(!w.editor->isVisible());
        // Without this click the hidden editor's keys would still be routed through the grid; now
        // the button has them, and tastenZurZelle has to take them back.
        QVERIFY(x11::klicke(knopf, knopf->rect().center()));
        QTRY_COMPARE_WITH_TIMEOUT(w.fokus(), static_cast<QWidget *>(knopf), Wartezeit);
        // geheZuZelle settles which cell is current and in view, and tastenZurZelle then gives the
        // keys to the editor if it is still open, as for (5, 3), or to the grid, as for (60, 3).
        w.g->geheZuZelle(zeile, 3);
        w.g->tastenZurZelle();
        QCOMPARE(w.g->row(), zeile);
        QVERIFY(w.g->zelleSichtbar(zeile, 3));
        QSignalSpy tasten(w.g, &Raster::tasteGedrueckt);
        QVERIFY(x11::taste(x11::Symbol::Ziffer(7)));
        if (zeile == 5) {
            QVERIFY(xrollen::liegtUeber(w.g, w.editor, 5, 3));
            QCOMPARE(w.fokus(), static_cast<QWidget *>(w.editor));
            QCOMPARE(w.editor->text(), QStringLiteral("97"));
            QCOMPARE(tasten.count(), 0);
        } else {
            QCOMPARE(w.fokus(), static_cast<QWidget *>(w.g));
            QCOMPARE(tasten.count(), 1);
            // Scrolling the old cell back into view shows that the editor was closed and not
            // merely hidden.
            QVERIFY(xrollen::radBis(w.g, 5, 3, true));
            QVERIFY(!w.editor->isVisible());
            QCOMPARE(w.editor->text(), QStringLiteral("9"));
        }
    }

    void editorBehaeltAuswahlUndSchreibmarke_data() {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<int>("anfang");
        QTest::addColumn<int>("laenge");      // as QLineEdit::setSelection: negative puts the caret at the start
        QTest::addColumn<QString>("getippt"); // the text once "7" is typed
        // The results follow from "12345": with all five selected, 7 replaces everything;
        // setSelection(3, -2) selects "23" with the caret at 1, so 7 gives "1745"; a caret at 2
        // puts 7 between 2 and 3, giving "127345".
        for (const QString &wie : xrollen::wege()) {
            QTest::newRow(qPrintable(wie + QStringLiteral(", all selected"))) << wie << 0 << 5 << QStringLiteral("7");
            QTest::newRow(qPrintable(wie + QStringLiteral(", part selected, caret at its start")))
                << wie << 3 << -2 << QStringLiteral("1745");
            QTest::newRow(qPrintable(wie + QStringLiteral(", caret inside")))
                << wie << 2 << 0 << QStringLiteral("127345");
        }
    }
    /// "12345" in the editor, with a selection or the caret inside; whichever way the user scrolls, the editor
    /// is back with that selection and caret when the next key reaches it.
    void editorBehaeltAuswahlUndSchreibmarke() {
        if (!x11::verfuegbar())
            QSKIP("real clicks on the scroll bar and real keys need the X server (xcb)");
        QFETCH(QString, wie);
        QFETCH(int, anfang);
        QFETCH(int, laenge);
        QFETCH(QString, getippt);
        MitEditor w;
        w.editor->setText(QStringLiteral("12345"));
        if (laenge == 0)
            w.editor->setCursorPosition(anfang);
        else
            w.editor->setSelection(anfang, laenge);
        const QString ausgewaehlt = w.editor->selectedText();
        const int marke = w.editor->cursorPosition();
        QTRY_COMPARE_WITH_TIMEOUT(w.fokus(), static_cast<QWidget *>(w.editor), Wartezeit);
        QVERIFY(xrollen::rolle(w.g, 5, 3, wie));
        // Scrolling can leave the editor hidden until the next key; then only the text after the
        // key shows whether selection and caret survived.
        if (w.editor->isVisible()) {
            QCOMPARE(w.fokus(), static_cast<QWidget *>(w.editor));
            QCOMPARE(w.editor->selectedText(), ausgewaehlt);
            QCOMPARE(w.editor->cursorPosition(), marke);
        }
        // A caret lost to the end would give "123457" and a text selected anew would give "7", so
        // the cases with a part selection and an inner caret tell both from success.
        QVERIFY(x11::taste(x11::Symbol::Ziffer(7)));
        QVERIFY(w.editor->isVisible());
        QCOMPARE(w.editor->text(), getippt);
        QCOMPARE(w.g->textMatrix(5, 3), QString());
    }
};

QTEST_MAIN(TstRaster)
#include "tst_raster.moc"
