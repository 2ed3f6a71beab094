#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

class QLabel;
class QFontMetricsF;
class QGraphicsView;
class QPainter;
class QPrinter;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace tarvelin {

struct Module1;
class Raster;

/// The page record that `PrintGrid` hands to the grid page printer with every page request. Coordinates are
/// printer pixels from the top-left corner of the printable area, each the nearest whole pixel (a half to the
/// even one). It is filled once per printout and the same record serves every page.
struct Seitenrahmen {
    QPainter *geraet = nullptr;     ///< the painter open on the printer (the device the grid draws on)
    QPainter *zielgeraet = nullptr; ///< not used; always null
    std::int32_t zeichenLinks = 0;  ///< drawing rectangle: the left margin
    std::int32_t zeichenOben = 0;   ///< the top margin
    std::int32_t zeichenRechts = 0; ///< `seiteRechts` minus the right margin
    std::int32_t zeichenUnten = 0;  ///< `seiteUnten` minus the bottom margin
    std::int32_t seiteLinks = 0;    ///< page rectangle: always 0
    std::int32_t seiteOben = 0;     ///< always 0
    std::int32_t seiteRechts = 0;   ///< the printable width
    std::int32_t seiteUnten = 0;    ///< the printable height
};

/// The record for `printer` in its present orientation, with margins in millimetres (`geraet` stays null).
Seitenrahmen seitenrahmen(const QPrinter &printer, float links, float oben, float rechts, float unten);

/// Prints a grid page by page into the drawing rectangle of a `Seitenrahmen`: the fixed rows at the top and the
/// fixed columns at the left of every page, then as many scrollable rows as fit. Cells appear as on screen:
/// their widths and heights in twips (1440 per inch of paper), text, alignment, bold, background and grid lines;
/// columns of width 0 are left out. A grid wider than the drawing rectangle is scaled down to its width, text
/// included, but not below a text size of 6 points; a grid still too wide goes on in further pages, column band
/// after column band (all rows of a band before the next band), each page beginning with the first column. It reads the
/// grid while printing, so the grid must not change between the query and the finish.
class Rasterseitendrucker {
public:
    /// The answer to the query of a grid that can print itself.
    static constexpr int Bereit = 456654;

    explicit Rasterseitendrucker(const Raster &raster);

    /// The query: `Bereit` when the grid can be printed.
    int abfrage() const;
    /// Prints the next page on `rahmen.geraet`. Returns 0 or more when a further page follows, a negative
    /// number when the grid has been printed to its end.
    int seite(const Seitenrahmen &rahmen);
    /// The finish: forgets where the printout stood, so that the next page request starts from the beginning.
    void beenden();

private:
    const Raster &m_raster;
    int m_band = 0;
    int m_zeile = -1;
    int m_seiten = 0;
};

/// Prints `grid` on `printer` in landscape, inside the margins (millimetres), on as many pages as it needs.
/// Every page has at its head, from the left margin, the title at 10 mm (when not empty) and at 16 mm the
/// subtitle or, when that is empty, today's date as "DD.MM.YYYY", in the printer's default font.
/// With `ersteVerborgeneSpalte` of 1 or more and below the column count, the columns from it to the last are
/// left out of the printout (set to width 0 while printing, with redrawing off) and get their widths back
/// afterwards. Returns false when the printer could not be started (nothing is printed then).
bool PrintGrid(QPrinter &printer, Raster &grid, float links, float oben, float rechts, float unten,
               const QString &titel, const QString &untertitel, std::int16_t ersteVerborgeneSpalte);

/// Prints `bild` on one page of `printer`: portrait when it is at least as high as wide, else landscape; at the
/// top-left corner of the printable area, as large as the area allows without distorting it; no title, no
/// margins. Returns false for a picture without width or height, or when the printer could not be started;
/// nothing is printed then.
bool PrintPictureToFitPage(QPrinter &printer, const QImage &bild);
/// The same for what a view (a chart) shows, its size taken at 96 dpi; its scene is drawn into the printer's
/// painter, so that its lines and text come out at the printer's resolution.
bool PrintPictureToFitPage(QPrinter &printer, QGraphicsView &bild);

// What the report window and the scenario detail windows share of printing and copying their views.

/// The run's targets as the windows' target box and print title show them: "(8.00% Lipid; 32.00% Protein)".
QString zielgehaltText(const Module1 &m, char trenner);
/// The head line of a window's grid printout: substance, TAB, species and the run's targets.
QString druckTitel(const QString &substanz, const QString &fischname, const Module1 &m, char trenner);
/// The printer of a table or chart printout: the system's default printer, or where there is none the one
/// chosen in the print dialog. False when that dialog was cancelled.
bool druckerOhneDialog(QPrinter &printer, QWidget *eltern);
/// Sets the tab stops of a report text: the first a little past the longest text before a line's first TAB
/// (measured with `masse`), then regular stops, so that a TAB never joins two fields and every line's second
/// field starts at one position. Lengths measured are divided by `einheit` (the printer's resolution over
/// 96 dpi, for a printer's layout; 1 on screen).
void tabstoppsSetzen(QTextDocument &dokument, const QFontMetricsF &masse, double einheit);
/// The text printout: the print dialog (its choice to print the selection preselected when `auswahl`), then
/// `text` whole in the font of the never-shown print buffer `traeger`, which receives it. A cancelled dialog
/// prints nothing and says nothing.
void textDrucken(const QString &text, bool auswahl, QTextEdit &traeger, QWidget *eltern);
/// A table printout: `grid` with the margins 10, 15, 10 and 10 mm, `titel` and the date line, on the printer of
/// `druckerOhneDialog`. When that printer does not start, a message over `eltern` says that `was` ("The result
/// table") could not be printed, and on which printer or into which file.
void rasterDrucken(Raster &grid, const QString &titel, const QString &was, QWidget *eltern);
/// The chart printout: the chart's picture onto the clipboard and into the picture holder, then the chart
/// itself, drawn at the printer's resolution, on one page. A printer that does not start gets a message as in
/// `rasterDrucken`.
void diagrammDrucken(QGraphicsView &diagramm, QLabel &bildhalter, QWidget *eltern);
/// Copies a grid's clipboard text, after clearing the clipboard; reading it leaves the last cell current.
void rasterKopieren(Raster &g);
/// Copies a chart's picture, after clearing the clipboard.
void diagrammKopieren(QWidget &diagramm);

} // namespace tarvelin
