#include "gui/report/drucken.h"

#include "core/common/zahlen.h"
#include "core/database/module1.h"
#include "gui/common/beschriftungen.h"
#include "gui/common/plattform.h"
#include "gui/common/raster.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace tarvelin {

namespace {

/// Nearest whole number, a half going to the even neighbour.
std::int32_t ganz(double x) {
    return static_cast<std::int32_t>(std::nearbyint(x));
}

double mmInPixel(double mm, int dpi) {
    return mm / 25.4 * dpi;
}

/// Twips (1440 per inch) in printer pixels.
double twipsInPixel(int t, int dpi) {
    return t / 1440.0 * dpi;
}

/// The smallest text a grid printout uses, in points. A grid that would need smaller text to fit the page width
/// is printed at this size over several pages, each beginning with the grid's first column.
constexpr double KleinsteSchrift = 6.0;

/// How a grid goes onto paper: every length scaled by `faktor`, and the columns before `festeSpalten` repeated
/// at the left of every page.
struct Aufteilung {
    double faktor = 1;
    int festeSpalten = 0;
};

double schriftgrad(const QFont &f) {
    if (f.pointSizeF() > 0)
        return f.pointSizeF();
    return f.pixelSize() > 0 ? f.pixelSize() * 72.0 / 96.0 : 9.0;
}

/// A grid wider than `platz` pixels shrinks to that width, but its text no smaller than `KleinsteSchrift`;
/// where that is not enough, its first column (the row names) is repeated on every page.
Aufteilung aufteilung(const Raster &g, double platz, int dpi) {
    Aufteilung a;
    a.festeSpalten = std::min(g.fixedCols(), g.cols());
    double gesamt = 0;
    for (int c = 0; c < g.cols(); ++c)
        gesamt += std::max(0.0, twipsInPixel(g.colWidthTwips(c), dpi));
    if (gesamt <= platz || gesamt <= 0)
        return a;
    const double passend = platz / gesamt;
    const double kleinster = std::min(1.0, KleinsteSchrift / schriftgrad(g.font()));
    a.faktor = std::max(passend, kleinster);
    if (passend < kleinster && g.cols() > 1)
        a.festeSpalten = std::max(a.festeSpalten, 1);
    return a;
}

/// The scrollable columns (of non-zero width) split into bands that each fit beside the repeated columns.
std::vector<std::vector<int>> spaltenbaender(const Raster &g, const Aufteilung &a, double platz, int dpi) {
    std::vector<std::vector<int>> baender;
    std::vector<int> band;
    double breite = 0;
    for (int c = a.festeSpalten; c < g.cols(); ++c) {
        const double w = twipsInPixel(g.colWidthTwips(c), dpi) * a.faktor;
        if (w <= 0)
            continue;
        // Half a pixel of slack: a grid scaled to the page width fills it exactly.
        if (!band.empty() && breite + w > platz + 0.5) {
            baender.push_back(band);
            band.clear();
            breite = 0;
        }
        band.push_back(c);
        breite += w;
    }
    if (!band.empty() || baender.empty())
        baender.push_back(band);
    return baender;
}

void zelleZeichnen(QPainter &p, const Raster &g, int r, int c, const QRectF &rechteck, const QFont &schrift,
                   double rand) {
    p.fillRect(rechteck, g.cellBackColor(r, c));
    p.drawRect(rechteck);
    const QString text = g.textMatrix(r, c);
    if (text.isEmpty())
        return;
    QFont f = schrift;
    f.setBold(g.cellBold(r, c));
    p.setFont(f);
    p.save();
    p.setClipRect(rechteck);
    p.drawText(rechteck.adjusted(rand, 0, -rand, 0), int(g.cellAlignment(r, c)) | Qt::TextSingleLine, text);
    p.restore();
}

} // namespace

Seitenrahmen seitenrahmen(const QPrinter &printer, float links, float oben, float rechts, float unten) {
    const QRectF seite = printer.pageRect(QPrinter::DevicePixel);
    const int dx = printer.logicalDpiX();
    const int dy = printer.logicalDpiY();
    Seitenrahmen s;
    s.seiteRechts = ganz(seite.width());
    s.seiteUnten = ganz(seite.height());
    s.zeichenLinks = ganz(mmInPixel(links, dx));
    s.zeichenOben = ganz(mmInPixel(oben, dy));
    s.zeichenRechts = ganz(s.seiteRechts - mmInPixel(rechts, dx));
    s.zeichenUnten = ganz(s.seiteUnten - mmInPixel(unten, dy));
    return s;
}

Rasterseitendrucker::Rasterseitendrucker(const Raster &raster) : m_raster(raster) {}

int Rasterseitendrucker::abfrage() const {
    return Bereit;
}

int Rasterseitendrucker::seite(const Seitenrahmen &rahmen) {
    if (!rahmen.geraet)
        return -1;
    QPainter &p = *rahmen.geraet;
    const Raster &g = m_raster;
    const int dx = p.device()->logicalDpiX();
    const int dy = p.device()->logicalDpiY();
    const QRectF flaeche(QPointF(rahmen.zeichenLinks, rahmen.zeichenOben),
                         QPointF(rahmen.zeichenRechts, rahmen.zeichenUnten));
    const int festeZeilen = std::min(g.fixedRows(), g.rows());
    const Aufteilung a = aufteilung(g, flaeche.width(), dx);
    const int festeSpalten = a.festeSpalten;
    const auto breite = [&](int c) { return twipsInPixel(g.colWidthTwips(c), dx) * a.faktor; };
    const auto hoeheVon = [&](int r) { return twipsInPixel(g.rowHeightTwips(r), dy) * a.faktor; };
    if (m_zeile < 0)
        m_zeile = festeZeilen;

    double festeBreite = 0;
    for (int c = 0; c < festeSpalten; ++c)
        festeBreite += breite(c);
    double festeHoehe = 0;
    for (int r = 0; r < festeZeilen; ++r)
        festeHoehe += hoeheVon(r);
    const auto baender = spaltenbaender(g, a, flaeche.width() - festeBreite, dx);
    if (m_band >= int(baender.size()))
        return -1;

    // The columns of this page: the fixed ones, then the band's.
    std::vector<int> spalten;
    for (int c = 0; c < festeSpalten; ++c)
        if (g.colWidthTwips(c) > 0)
            spalten.push_back(c);
    spalten.insert(spalten.end(), baender[m_band].begin(), baender[m_band].end());

    // The rows of this page: the fixed ones, then as many scrollable rows as fit (at least one).
    std::vector<int> zeilen;
    for (int r = 0; r < festeZeilen; ++r)
        zeilen.push_back(r);
    double hoehe = festeHoehe;
    int r = m_zeile;
    while (r < g.rows()) {
        const double h = hoeheVon(r);
        if (r > m_zeile && hoehe + h > flaeche.height())
            break;
        zeilen.push_back(r);
        hoehe += h;
        ++r;
    }

    p.save();
    p.setClipRect(flaeche);
    QPen linie(Qt::black);
    linie.setWidthF(std::max(1.0, dx / 200.0));
    p.setPen(linie);
    QFont schrift(g.font(), p.device());
    schrift.setPointSizeF(schriftgrad(g.font()) * a.faktor);
    const double rand = twipsInPixel(45, dx) * a.faktor;
    double y = flaeche.top();
    for (int zr : zeilen) {
        const double h = hoeheVon(zr);
        if (h <= 0)
            continue; // a row of height 0 is hidden on screen and on paper
        double x = flaeche.left();
        for (int zs : spalten) {
            const double w = breite(zs);
            zelleZeichnen(p, g, zr, zs, QRectF(x, y, w, h), schrift, rand);
            x += w;
        }
        y += h;
    }
    p.restore();

    ++m_seiten;
    m_zeile = r;
    if (m_zeile >= g.rows()) {
        m_zeile = festeZeilen;
        ++m_band;
    }
    return m_band < int(baender.size()) ? m_seiten : -1;
}

void Rasterseitendrucker::beenden() {
    m_band = 0;
    m_zeile = -1;
    m_seiten = 0;
}

bool PrintGrid(QPrinter &printer, Raster &grid, float links, float oben, float rechts, float unten,
               const QString &titel, const QString &untertitel, std::int16_t ersteVerborgeneSpalte) {
    // Hide the columns from the given one on; their widths come back at the end, whatever happened.
    std::vector<std::int32_t> breiten;
    const bool verborgen = ersteVerborgeneSpalte >= 1 && grid.cols() > ersteVerborgeneSpalte;
    if (verborgen) {
        grid.setRedraw(false);
        for (int c = ersteVerborgeneSpalte; c < grid.cols(); ++c) {
            breiten.push_back(grid.colWidthTwips(c));
            grid.setColWidthTwips(c, 0);
        }
    }
    struct Zurueck {
        Raster &g;
        const std::vector<std::int32_t> &b;
        bool an;
        int erste;
        ~Zurueck() {
            if (!an)
                return;
            for (std::size_t i = 0; i < b.size(); ++i)
                g.setColWidthTwips(erste + int(i), b[i]);
            g.setRedraw(true);
        }
    } zurueck{grid, breiten, verborgen, ersteVerborgeneSpalte};

    printer.setPageOrientation(QPageLayout::Landscape);
    Rasterseitendrucker drucker(grid);
    if (drucker.abfrage() != Rasterseitendrucker::Bereit)
        return false;

    Seitenrahmen rahmen = seitenrahmen(printer, links, oben, rechts, unten);
    QPainter maler;
    if (!maler.begin(&printer))
        return false;
    rahmen.geraet = &maler;

    const int dx = printer.logicalDpiX();
    const int dy = printer.logicalDpiY();
    const double x = mmInPixel(links, dx);
    // The date line at 16 mm would lie under a grid that starts at a top margin of 15 mm, and the grid's cells
    // would paint over it; the grid therefore starts 1 mm below the date line when the margin is smaller.
    const double kopfUnten = mmInPixel(16, dy) + maler.fontMetrics().height() + mmInPixel(1, dy);
    rahmen.zeichenOben = std::max(rahmen.zeichenOben, static_cast<std::int32_t>(std::ceil(kopfUnten)));
    const QString zweiteZeile =
        untertitel.isEmpty() ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) : untertitel;
    const int textformat = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs;
    for (;;) {
        const double breite = rahmen.seiteRechts - x;
        const double zeilenhoehe = maler.fontMetrics().height() * 1.5;
        if (!titel.isEmpty())
            maler.drawText(QRectF(x, mmInPixel(10, dy), breite, zeilenhoehe), textformat, titel);
        maler.drawText(QRectF(x, mmInPixel(16, dy), breite, zeilenhoehe), textformat, zweiteZeile);
        if (drucker.seite(rahmen) < 0)
            break;
        printer.newPage();
    }
    maler.end();
    drucker.beenden();
    return true;
}

namespace {

/// Prints one picture of `groesse` (HIMETRIC) on one page: portrait when it is at least as high as wide, else
/// landscape; at the top-left corner of the printable area, as large as the area allows undistorted. `malen`
/// draws it into the given rectangle of printer pixels.
bool aufSeiteEinpassen(QPrinter &printer, QSizeF groesse,
                       const std::function<void(QPainter &, const QRectF &)> &malen) {
    if (groesse.width() <= 0 || groesse.height() <= 0)
        return false;
    printer.setPageOrientation(groesse.height() >= groesse.width() ? QPageLayout::Portrait : QPageLayout::Landscape);
    const double bildVerhaeltnis = groesse.width() / groesse.height();

    const QRectF seite = printer.pageRect(QPrinter::DevicePixel);
    const int dx = printer.logicalDpiX();
    const int dy = printer.logicalDpiY();
    const double seiteBreite = seite.width() / dx * 2540.0;
    const double seiteHoehe = seite.height() / dy * 2540.0;
    const double seiteVerhaeltnis = seiteBreite / seiteHoehe;

    double breite, hoehe;
    if (bildVerhaeltnis >= seiteVerhaeltnis) {
        breite = seiteBreite;
        hoehe = seiteBreite / bildVerhaeltnis;
    } else {
        hoehe = seiteHoehe;
        breite = seiteHoehe * bildVerhaeltnis;
    }

    QPainter maler;
    if (!maler.begin(&printer))
        return false;
    malen(maler, QRectF(0, 0, breite / 2540.0 * dx, hoehe / 2540.0 * dy));
    maler.end();
    return true;
}

} // namespace

bool PrintPictureToFitPage(QPrinter &printer, const QImage &bild) {
    if (bild.isNull())
        return false;
    // HIMETRIC: hundredths of a millimetre. A picture without a resolution of its own counts at 96 dpi.
    const double bildDpmX = bild.dotsPerMeterX() > 0 ? bild.dotsPerMeterX() : 96 / 0.0254;
    const double bildDpmY = bild.dotsPerMeterY() > 0 ? bild.dotsPerMeterY() : 96 / 0.0254;
    const QSizeF groesse(bild.width() / bildDpmX * 1e5, bild.height() / bildDpmY * 1e5);
    return aufSeiteEinpassen(printer, groesse, [&bild](QPainter &maler, const QRectF &ziel) {
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        maler.drawImage(ziel, bild);
    });
}

bool PrintPictureToFitPage(QPrinter &printer, QGraphicsView &bild) {
    if (!bild.scene())
        return false;
    // The view's size counts at 96 dpi, as its picture on the clipboard does.
    const QSizeF groesse(bild.width() / 96.0 * 2540.0, bild.height() / 96.0 * 2540.0);
    return aufSeiteEinpassen(printer, groesse, [&bild](QPainter &maler, const QRectF &ziel) {
        // The scene is drawn into the printer's painter: its lines and text at the printer's resolution.
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setRenderHint(QPainter::TextAntialiasing);
        const QRectF quelle = bild.mapToScene(bild.viewport()->rect()).boundingRect();
        maler.fillRect(ziel, Qt::white);
        bild.scene()->render(&maler, ziel, quelle, Qt::IgnoreAspectRatio);
    });
}

QString zielgehaltText(const Module1 &m, char trenner) {
    return QStringLiteral("(") + QString::fromStdString(formatMuster(m.Modell.Zielgehalt.wert(1), 2, trenner)) +
           QStringLiteral("% Lipid; ") + QString::fromStdString(formatMuster(m.Modell.Zielgehalt.wert(2), 2, trenner)) +
           QStringLiteral("% Protein)");
}

QString druckTitel(const QString &substanz, const QString &fischname, const Module1 &m, char trenner) {
    return substanzTitel(substanz) + QLatin1Char('\t') + QStringLiteral("Species: ") + fischname +
           zielgehaltText(m, trenner);
}

bool druckerOhneDialog(QPrinter &printer, QWidget *eltern) {
    // Without any printer on the system the dialog lets the user print to a file instead.
    if (Plattform::aktuell().hatStandarddrucker())
        return true;
    return Plattform::aktuell().druckdialog(printer, eltern);
}

void tabstoppsSetzen(QTextDocument &dokument, const QFontMetricsF &masse, double einheit) {
    // The first stop lies past the longest text before a line's first TAB, so that every second field starts at
    // one position and none touches its name; further TABs go to regular stops after it.
    double laengste = 0;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        const QString zeile = b.text();
        const qsizetype tab = zeile.indexOf(QLatin1Char('\t'));
        if (tab >= 0)
            laengste = std::max(laengste, masse.horizontalAdvance(zeile.left(tab)));
    }
    const double zeichen = masse.horizontalAdvance(QLatin1Char('0'));
    const double erster = (laengste + 3 * zeichen) / einheit;
    const double abstand = 10 * zeichen / einheit;
    QList<QTextOption::Tab> stopps;
    for (int i = 0; i < 32; ++i)
        stopps << QTextOption::Tab(erster + i * abstand, QTextOption::LeftTab);
    QTextOption option = dokument.defaultTextOption();
    option.setTabs(stopps);
    option.setTabStopDistance(abstand);
    dokument.setDefaultTextOption(option);
    // A printout lays out a copy of the document, which keeps the blocks' formats.
    QTextBlockFormat format;
    format.setTabPositions(stopps);
    QTextCursor alles(&dokument);
    alles.select(QTextCursor::Document);
    alles.mergeBlockFormat(format);
}

void textDrucken(const QString &text, bool auswahl, QTextEdit &traeger, QWidget *eltern) {
    QPrinter printer(QPrinter::HighResolution);
    // With text selected the dialog offers the selection preselected; the whole text is printed all the same.
    printer.setPrintRange(auswahl ? QPrinter::Selection : QPrinter::AllPages);
    if (!Plattform::aktuell().druckdialog(printer, eltern))
        return;
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    if (!printer.isValid())
        return;
    traeger.setPlainText(text);
    // The printer's layout takes tab positions in pixels at 96 dpi and scales them to its own resolution.
    tabstoppsSetzen(*traeger.document(), QFontMetricsF(traeger.document()->defaultFont(), &printer),
                    printer.logicalDpiX() / 96.0);
    traeger.document()->print(&printer);
}

namespace {

/// The message of a printout that `printer` did not start: `was` ("The result table") could not be printed, on
/// the printer named or into the file named.
QString druckfehlerText(const QString &was, const QPrinter &printer) {
    const QString ziel = !printer.outputFileName().isEmpty() ? QStringLiteral("the file ") + printer.outputFileName() +
                                                                   QStringLiteral(" could not be written")
                         : !printer.printerName().isEmpty()
                             ? QStringLiteral("the printer ") + printer.printerName() + QStringLiteral(" did not start")
                             : QStringLiteral("the printer did not start");
    return was + QStringLiteral(" could not be printed: ") + ziel + QLatin1Char('.');
}

} // namespace

void rasterDrucken(Raster &grid, const QString &titel, const QString &was, QWidget *eltern) {
    QPrinter printer(QPrinter::HighResolution);
    if (druckerOhneDialog(printer, eltern) && !PrintGrid(printer, grid, 10, 15, 10, 10, titel, QString(), 0))
        Plattform::aktuell().info(druckfehlerText(was, printer), eltern);
}

void diagrammDrucken(QGraphicsView &diagramm, QLabel &bildhalter, QWidget *eltern) {
    QClipboard *ablage = QApplication::clipboard();
    ablage->setPixmap(diagramm.grab());
    bildhalter.setPixmap(ablage->pixmap());
    // The printout draws the chart itself rather than its screen picture, so that it is sharp on paper.
    QPrinter printer(QPrinter::HighResolution);
    if (druckerOhneDialog(printer, eltern) && !PrintPictureToFitPage(printer, diagramm))
        Plattform::aktuell().info(druckfehlerText(QStringLiteral("The pie chart"), printer), eltern);
}

void rasterKopieren(Raster &g) {
    const QString text = g.clipText();
    // Reading the grid cell by cell leaves its last cell current.
    if (g.rows() > 0 && g.cols() > 0)
        g.setCurrentCell(g.rows() - 1, g.cols() - 1);
    QClipboard *ablage = QApplication::clipboard();
    ablage->clear();
    ablage->setText(text);
}

void diagrammKopieren(QWidget &diagramm) {
    QClipboard *ablage = QApplication::clipboard();
    ablage->clear();
    ablage->setPixmap(diagramm.grab());
}

} // namespace tarvelin
