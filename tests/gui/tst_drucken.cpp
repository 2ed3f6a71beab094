/*
 * Prints grids and pictures into PDF files and judges the printing code by the pages that come
 * out, not by the calls it makes. A grid with position-named cells is filled, the printer is
 * pointed at a file in a temporary folder, and the finished pages are then read back as text, page
 * sizes or rendered pixels. The expected numbers are worked out beside each check from the
 * printer's own resolution and printable area, so they follow its settings. The print dialog is
 * examined as well, through the widgets found inside it.
 */
#include "gui/common/plattform.h"
#include "gui/common/raster.h"
#include "gui/report/drucken.h"
#include "pdfausgabe.h"
#include "warten.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvelin;

namespace {

// Orientation is left alone here: tests that care about it set it afterwards, often to the wrong
// one on purpose.
void aufPdf(QPrinter &p, const QString &datei) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(datei);
    p.setPageSize(QPageSize(QPageSize::A4));
}

/// A result-table-like grid: nine columns, one fixed header row, `zeilen` data rows one inch high.
void tabelle(Raster &g, int zeilen) {
    g.setFixedCols(0);
    g.setCols(9);
    // One row more than asked for, as row 0 holds the heads: with `zeilen` 3 the data rows are 1
    // to 3.
    g.setRows(zeilen + 1);
    // Nine columns of 1200 twips make 10800 twips or 7.5 inches, which fits across A4 landscape
    // (11.7 inches) without shrinking. Each text names its own place, so finding "R2C5" on a page
    // proves that row 2, column 5 was printed there.
    for (int c = 0; c < 9; ++c) {
        g.setColWidthTwips(c, 1200);
        g.setTextMatrix(0, c, QStringLiteral("Head%1").arg(c));
    }
    for (int r = 1; r <= zeilen; ++r) {
        g.setRowHeightTwips(r, 1440);
        for (int c = 0; c < 9; ++c)
            g.setTextMatrix(r, c, QStringLiteral("R%1C%2").arg(r).arg(c));
    }
}

// Must have the same format as the date line of the printout, since the tests look for this exact
// text on the pages.
const QString Heute() {
    return QDate::currentDate().toString("dd.MM.yyyy");
}

} // namespace

// Every test prints with a QPrinter of its own, so page settings made by one printing do not reach
// the next test.
class TstDrucken : public QObject {
    Q_OBJECT

private slots:
    // The page frame counts from the corner of the printable area: left and top are 0, right and
    // bottom are that area's size in printer pixels. The margins are then taken inwards from those
    // edges.
    void seitenrahmenInDruckerpixeln() {
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Landscape);
        // The margins are millimetres in the order left, top, right, bottom; only the top one
        // differs, so a mix-up with it would show.
        const Seitenrahmen s = seitenrahmen(p, 10, 15, 10, 10);
        const QRectF seite = p.pageRect(QPrinter::DevicePixel);
        QCOMPARE(s.seiteLinks, 0);
        QCOMPARE(s.seiteOben, 0);
        QCOMPARE(s.seiteRechts, qRound(seite.width()));
        QCOMPARE(s.seiteUnten, qRound(seite.height()));
        // 10 mm at 1200 dpi are 472.44 pixels, 15 mm 708.66.
        QCOMPARE(s.zeichenLinks, 472);
        QCOMPARE(s.zeichenOben, 709);
        // The margin is rounded first and then taken off the whole-pixel edge, so both sides lose
        // exactly 472 pixels.
        QCOMPARE(s.zeichenRechts, s.seiteRechts - 472);
        QCOMPARE(s.zeichenUnten, s.seiteUnten - 472);
        QVERIFY(s.seiteRechts > s.seiteUnten);
    }

    // Works out how many rows a page holds, fills two pages and one row more, and then checks
    // where the page breaks fell.
    void dreiSeitenMitKopfzeilen() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("grid.pdf");
        QPrinter p(QPrinter::HighResolution);
        aufPdf(p, pdf);
        // The frame below is computed from the printer's current layout, so it must already lie in
        // landscape as it will when the grid is printed.
        p.setPageOrientation(QPageLayout::Landscape);
        // How many one-inch rows fit below the header row: two full pages and one row more give three pages.
        // The grid starts at the top margin or a little lower, below the date line: choose a row height for which
        // both give the same number of rows per page.
        const Seitenrahmen s = seitenrahmen(p, 10, 15, 10, 10);
        Raster g;
        const int dpi = p.logicalDpiY();
        // There are 1440 twips to the inch: at 1200 dpi a row of 240 twips is 200 pixels high.
        const double kopf = g.rowHeightTwips(0) * dpi / 1440.0;
        // The most that the date line is taken to push the grid down: 10 mm, about 472 pixels at
        // 1200 dpi.
        const double tiefer = 10 / 25.4 * dpi;
        int zeilenhoehe = 1440, jeSeite = 0;
        // Rows grow by a twentieth of an inch until both starting heights hold the same number.
        // With 7300 pixels free at 1200 dpi, one-inch rows give 6 against 5 (6827 / 1200), so the
        // loop goes on; rows of 1260 pixels give 5 and 5, and it stops.
        for (;; zeilenhoehe += 72) {
            const double h = zeilenhoehe * dpi / 1440.0;
            jeSeite = int((s.zeichenUnten - s.zeichenOben - kopf) / h);
            if (jeSeite == int((s.zeichenUnten - s.zeichenOben - tiefer - kopf) / h))
                break;
        }
        // The two counts would also agree at zero rows per page, which would make the page checks
        // below meaningless.
        QVERIFY(jeSeite >= 2);
        // With 5 rows per page these are 11 rows: 5, 5 and 1.
        tabelle(g, 2 * jeSeite + 1);
        // Replaces the one-inch height that `tabelle` set. Row 0 is left out because `kopf` was
        // computed from its height.
        for (int r = 1; r < g.rows(); ++r)
            g.setRowHeightTwips(r, zeilenhoehe);
        p.setPageOrientation(QPageLayout::Portrait); // the routine turns it to landscape itself
        // The title holds two parts separated by a tab, and both are looked for on each page. The
        // subtitle is empty, which is the case in which the date is printed.
        QVERIFY(PrintGrid(p, g, 10, 15, 10, 10, "Tarvelin - Substance: X\tSpecies: Carp", "", 0));

        QCOMPARE(seitenzahl(pdf), 3);
        const QStringList seiten = seitentexte(pdf);
        QCOMPARE(seiten.size(), 3);
        // Title, date and column heads must come again on each page. "Head8" is the last column,
        // so the full width is there too.
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(seiten[i].contains("Tarvelin - Substance: X"), qPrintable(seiten[i]));
            QVERIFY(seiten[i].contains("Species: Carp"));
            QVERIFY(seiten[i].contains(Heute()));
            QVERIFY(seiten[i].contains("Head8"));
            // Pages are counted from 1 here, while the list of texts starts at 0.
            const QSizeF groesse = seitengroesse(pdf, i + 1);
            QVERIFY(groesse.width() > groesse.height());
        }
        // Each data row appears once, on its own page, in order.
        QVERIFY(seiten[0].contains(QStringLiteral("R%1C0").arg(jeSeite)));
        // The row after the last fitting one must not be squeezed onto page one; it opens page
        // two.
        QVERIFY(!seiten[0].contains(QStringLiteral("R%1C0").arg(jeSeite + 1)));
        QVERIFY(seiten[1].contains(QStringLiteral("R%1C0").arg(jeSeite + 1)));
        QVERIFY(seiten[2].contains(QStringLiteral("R%1C8").arg(2 * jeSeite + 1)));
        QVERIFY(!seiten[2].contains(QStringLiteral("R1C0 ")));
        // The title comes before the date line, and both above the grid.
        QVERIFY(seiten[0].indexOf("Tarvelin") < seiten[0].indexOf(Heute()));
        QVERIFY2(seiten[0].indexOf(Heute()) < seiten[0].indexOf("Head0"), qPrintable(seiten[0]));
    }

    // A subtitle takes the place of the date line, whereas an empty title still leaves the date on
    // the page.
    void untertitelUndLeererTitel() {
        QTemporaryDir dir;
        Raster g;
        tabelle(g, 2);
        const QString mitUntertitel = dir.filePath("a.pdf");
        QPrinter p(QPrinter::HighResolution);
        aufPdf(p, mitUntertitel);
        QVERIFY(PrintGrid(p, g, 10, 15, 10, 10, "Title", "Second line", 0));
        // `value(0)` gives an empty text when there is no page, so the check fails with a message
        // instead of reading past the list.
        QString text = seitentexte(mitUntertitel).value(0);
        QVERIFY2(text.contains("Second line"), qPrintable(text));
        QVERIFY(!text.contains(Heute()));

        const QString ohneTitel = dir.filePath("b.pdf");
        QPrinter q(QPrinter::HighResolution);
        aufPdf(q, ohneTitel);
        QVERIFY(PrintGrid(q, g, 10, 15, 10, 10, "", "", 0));
        text = seitentexte(ohneTitel).value(0);
        QVERIFY(!text.contains("Title"));
        QVERIFY(text.contains(Heute()));
        QCOMPARE(seitenzahl(ohneTitel), 1);
    }

    // `erste` is the first column to hide and `gedruckt` the number still printed: 3 leaves
    // columns 0 to 2. Zero, negative numbers and anything from the column count up hide nothing.
    void verborgeneSpalten_data() {
        QTest::addColumn<int>("erste");
        QTest::addColumn<int>("gedruckt");
        QTest::newRow("from column 3") << 3 << 3;
        QTest::newRow("from column 1") << 1 << 1;
        QTest::newRow("none: 0") << 0 << 9;
        QTest::newRow("none: negative") << -2 << 9;
        QTest::newRow("none: the column count") << 9 << 9;
        QTest::newRow("none: beyond") << 20 << 9;
    }
    void verborgeneSpalten() {
        QFETCH(int, erste);
        QFETCH(int, gedruckt);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("hidden.pdf");
        Raster g;
        tabelle(g, 3);
        QList<int> breiten;
        // Each column gets a different width, from 900 to 2100 twips, so widths put back into the
        // wrong column would be noticed. They are read back from the grid, so any rounding it does
        // is in the expected value too.
        for (int c = 0; c < 9; ++c) {
            g.setColWidthTwips(c, 900 + 150 * c);
            breiten << g.colWidthTwips(c);
        }
        // Redrawing switched off by the caller stays off when nothing is hidden, and comes back on otherwise.
        g.setRedraw(false);
        QPrinter p(QPrinter::HighResolution);
        aufPdf(p, pdf);
        QVERIFY(PrintGrid(p, g, 10, 15, 10, 10, "T", "", std::int16_t(erste)));
        const QString text = seitentexte(pdf).value(0);
        for (int c = 0; c < 9; ++c)
            QCOMPARE(text.contains(QStringLiteral("Head%1").arg(c)), c < gedruckt);
        // Hiding columns for the printout must leave no trace: the caller's grid has its old
        // widths again.
        for (int c = 0; c < 9; ++c)
            QCOMPARE(g.colWidthTwips(c), breiten[c]);
        QCOMPARE(g.redraw(), gedruckt < 9);
    }

    /// A grid wider than the page shrinks to its width; one whose text would then be too small goes over pages
    /// side by side, and every page begins with the row names of the first column.
    void breitesRasterBehaeltZeilennamen_data() {
        QTest::addColumn<int>("spaltenbreite"); // twips, nine columns
        QTest::addColumn<bool>("eineSeite");
        // Nine times 2160 twips are 13.5 inches. Between 10 mm margins A4 landscape has at most
        // 10.9, so a scale of about 0.8 still fits one page.
        QTest::newRow("a little wider than the page") << 2160 << true;
        // These 27 inches would have to shrink to about 0.4 of their size, too small to read,
        // hence several pages.
        QTest::newRow("three times the page") << 3 * 1440 << false;
    }
    void breitesRasterBehaeltZeilennamen() {
        QFETCH(int, spaltenbreite);
        QFETCH(bool, eineSeite);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("wide.pdf");
        Raster g;
        tabelle(g, 3);
        for (int c = 0; c < 9; ++c)
            g.setColWidthTwips(c, spaltenbreite);
        QPrinter p(QPrinter::HighResolution);
        aufPdf(p, pdf);
        QVERIFY(PrintGrid(p, g, 10, 15, 10, 10, "T", "", 0));
        const QStringList seiten = seitentexte(pdf);
        QVERIFY(!seiten.isEmpty());
        QCOMPARE(seiten.size() == 1, eineSeite);
        for (const QString &s : seiten)
            for (int r = 1; r <= 3; ++r)
                QVERIFY2(s.contains(QStringLiteral("R%1C0").arg(r)), qPrintable(s));
        // Column 0 is left out because it is repeated on each page; the others must turn up on
        // exactly one, neither lost nor doubled.
        for (int c = 1; c < 9; ++c) {
            int gefunden = 0;
            for (const QString &s : seiten)
                gefunden += s.contains(QStringLiteral("Head%1").arg(c)) ? 1 : 0;
            QCOMPARE(gefunden, 1);
        }
        // The text shrinks with the grid, but not below 6 points.
        const QString schriftgroessen = programm("pdftotext", {"-bbox", pdf, "-"});
        // With `-bbox` pdftotext writes each word with its box in points. The two groups catch the
        // top and bottom edge of the cell "R1C0".
        const QRegularExpression wort("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">R1C0<");
        const auto m = wort.match(schriftgroessen);
        QVERIFY(m.hasMatch());
        // The box height only comes near the font size, so a tenth is allowed off: 5.4 points pass
        // for a 6-point font.
        QVERIFY2(m.captured(2).toDouble() - m.captured(1).toDouble() >= 6 * 0.9, qPrintable(m.captured(0)));
    }

    void bildAufEineSeite_data() {
        QTest::addColumn<QSize>("pixel");
        QTest::addColumn<bool>("quer");
        QTest::newRow("square") << QSize(300, 300) << false;
        QTest::newRow("twice as wide") << QSize(600, 300) << true;
        QTest::newRow("tall") << QSize(200, 500) << false;
    }
    void bildAufEineSeite() {
        QFETCH(QSize, pixel);
        QFETCH(bool, quer);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("pic.pdf");
        QImage bild(pixel, QImage::Format_RGB32);
        bild.fill(Qt::black);
        QPrinter p(QPrinter::HighResolution);
        aufPdf(p, pdf);
        // The printer starts in the opposite orientation, so the test passes only if the routine
        // turns the page itself.
        p.setPageOrientation(quer ? QPageLayout::Portrait : QPageLayout::Landscape);
        QVERIFY(PrintPictureToFitPage(p, bild));
        QCOMPARE(seitenzahl(pdf), 1);
        const QSizeF seite = seitengroesse(pdf, 1);
        QCOMPARE(seite.width() > seite.height(), quer);

        // Render the page and measure the black area: it starts at the printable area's corner and fills its
        // width or its height, undistorted.
        const int dpi = 40;
        // At 40 dpi an A4 page is only about 331 by 468 pixels, quick to scan pixel by pixel. The
        // tool adds ".pgm" to the name given.
        programm("pdftoppm", {"-r", QString::number(dpi), "-gray", "-singlefile", pdf, dir.filePath("pic")});
        QImage seitenbild(dir.filePath("pic.pgm"));
        QVERIFY(!seitenbild.isNull());
        QRect schwarz;
        // Uniting one-pixel rectangles gives the bounding box of everything darker than middle
        // grey.
        for (int y = 0; y < seitenbild.height(); ++y)
            for (int x = 0; x < seitenbild.width(); ++x)
                if (qGray(seitenbild.pixel(x, y)) < 128)
                    schwarz |= QRect(x, y, 1, 1);
        const QRectF bereich = p.pageRect(QPrinter::Inch);
        const double verhaeltnis = double(pixel.width()) / pixel.height();
        // Full width is tried first, then full height if that is too tall. In an area of 8 by 11
        // inches the 200 by 500 picture would be 20 inches high, so it becomes 11 high and 4.4
        // wide.
        double w = bereich.width(), h = bereich.width() / verhaeltnis;
        if (h > bereich.height()) {
            h = bereich.height();
            w = h * verhaeltnis;
        }
        // Two pixels are a twentieth of an inch at this resolution, room for rounding at the
        // edges.
        QVERIFY2(qAbs(schwarz.left() - bereich.left() * dpi) <= 2, qPrintable(QString::number(schwarz.left())));
        QVERIFY(qAbs(schwarz.top() - bereich.top() * dpi) <= 2);
        QVERIFY2(qAbs(schwarz.width() - w * dpi) <= 2, qPrintable(QString::number(schwarz.width())));
        QVERIFY2(qAbs(schwarz.height() - h * dpi) <= 2, qPrintable(QString::number(schwarz.height())));
    }

    /// The text printout's dialog offers no page numbers, and the selection only when there is one.
    void druckdialogOhneSeitenzahlen_data() {
        QTest::addColumn<bool>("auswahl");
        QTest::newRow("nothing selected") << false;
        QTest::newRow("text selected") << true;
    }
    void druckdialogOhneSeitenzahlen() {
        QFETCH(bool, auswahl);
        QPrinter p(QPrinter::HighResolution);
        // The printer's print range is how the dialog setup learns whether there is a selection.
        p.setPrintRange(auswahl ? QPrinter::Selection : QPrinter::AllPages);
        QPrintDialog dialog(&p);
        druckdialogEinrichten(dialog);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isVisible(), Wartezeit);
        // Looks the widgets up by the object names that Qt's own dialog gives them. One that does
        // not exist counts as not offered, just like a hidden one.
        const auto sichtbar = [&dialog](const char *name) {
            auto *w = dialog.findChild<QWidget *>(QStringLiteral("gbPrintRange"))->findChild<QWidget *>(name);
            return w && !w->isHidden();
        };
        QVERIFY(!sichtbar("printRange"));
        QVERIFY(!sichtbar("from"));
        QVERIFY(!sichtbar("to"));
        QVERIFY(!sichtbar("pagesRadioButton"));
        QVERIFY(!sichtbar("printCurrentPage"));
        QVERIFY(sichtbar("printAll"));
        QCOMPARE(sichtbar("printSelection"), auswahl);
        if (auswahl)
            QVERIFY(dialog.findChild<QRadioButton *>("printSelection")->isChecked());
        QVERIFY(!dialog.testOption(QAbstractPrintDialog::PrintPageRange));
        dialog.reject();
    }

    // An empty picture must be refused before painting begins, since starting to paint would
    // already create the file.
    void leeresBildDrucktNichts() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("none.pdf");
        QPrinter p(QPrinter::HighResolution);
        aufPdf(p, pdf);
        QVERIFY(!PrintPictureToFitPage(p, QImage()));
        QVERIFY(!QFile::exists(pdf));
    }
};

// Supplies `main` with a QApplication. The moc output is included after it because the class with
// Q_OBJECT is declared in this source file.
QTEST_MAIN(TstDrucken)
#include "tst_drucken.moc"
