#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QTableWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QFocusEvent;
class QHideEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;

namespace tarvelin {

/// The program's grid: a table with fixed header rows and fixed columns, a current cell and a selection block,
/// cell text, alignment, bold and background per cell, cell positions and sizes and column widths in twips.
/// Every window's grid is one of these. Indices are the grid's own: row 0 and column 0 are the first fixed
/// ones, exactly as the windows' algorithms count them.
///
/// The current cell (`row()`, `col()`) is the anchor of the selection block; `rowSel()`, `colSel()` is its
/// other corner, which may lie above or left of the anchor when the user dragged upwards. Setting the current
/// cell in code collapses the block onto it.
///
/// Fixed rows and columns are rows and columns of the table like the others for every index, text and colour,
/// but they do not scroll: the fixed rows are drawn in a band above the scrolling cells and the fixed columns in
/// a band to their left (Qt's two header views, which paint the fixed cells; the table itself hides those rows
/// and columns), in the fixed-cell colour. They are neither selectable nor editable, and a click on one does not
/// make it current (code may still make a fixed cell current, for example to read the header row cell by cell).
/// A caption in a fixed row that does not fit its column wraps onto further lines, and the row grows to hold it.
/// Whatever changes a cell's text, colour, bold or alignment, the part of the grid that draws it repaints (a
/// band for a fixed cell), unless redrawing is off.
///
/// The grid has no editors of its own: the windows lay their own editor widgets over `cellRect()` and hand them
/// to `folgtZelle()`, which keeps them on their cell while the grid scrolls and hides them, still open, while
/// the cell is out of view. Key presses
/// and typed characters are handed to the window through `tasteGedrueckt` and `zeichenGetippt`; the grid itself
/// only moves the current cell with the arrow, Home/End and page keys (after the signal) and scrolls to the last
/// cell on Ctrl+End. Tab moves the focus to the next control.
///
/// A new grid has 2 rows, 2 columns, 1 fixed row and no fixed column.
class Raster : public QTableWidget {
    Q_OBJECT
public:
    explicit Raster(QWidget *parent = nullptr);

    // Size. The row count never drops below the fixed rows, nor the column count below the fixed columns.
    int rows() const;
    /// Sets the row count; rows added are empty, the current cell and block are kept inside the grid.
    void setRows(int n);
    int cols() const;
    void setCols(int n);
    int fixedRows() const;
    /// Rows 0 .. n-1 become fixed; the grid grows to at least n rows.
    void setFixedRows(int n);
    int fixedCols() const;
    /// Columns 0 .. n-1 become fixed; the grid grows to at least n columns.
    void setFixedCols(int n);

    // Cells. Reading outside the grid gives an empty text (or the defaults); writing outside it does nothing.
    QString textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString &text);
    /// Text of the current cell.
    QString text() const;
    /// Sets the text of the current cell.
    void setText(const QString &text);
    /// Alignment of a cell's text; a cell that was never aligned is left-aligned (vertically centred).
    void setCellAlignment(int r, int c, Qt::Alignment a);
    Qt::Alignment cellAlignment(int r, int c) const;
    void setCellBold(int r, int c, bool bold);
    bool cellBold(int r, int c) const;
    /// Gives a cell its own background. Setting the colour a cell would have anyway (the fixed colour on a
    /// fixed cell, `backColor()` on a scrollable one) makes it plain again.
    void setCellBackColor(int r, int c, const QColor &farbe);
    /// A cell's background as drawn: its own colour, else the fixed colour or `backColor()`.
    QColor cellBackColor(int r, int c) const;
    /// The colour of fixed cells that have no colour of their own.
    QColor fixedBackColor() const;
    /// The colour of scrollable cells that have no colour of their own.
    QColor backColor() const;

    // Current cell and selection block. Indices outside the grid are brought to its nearest cell.
    int row() const;
    int col() const;
    /// Makes (r, c) the current cell; the selection block becomes that cell.
    void setCurrentCell(int r, int c);
    /// Moves the current cell to row r (column kept); the block becomes that cell.
    void setRow(int r);
    /// Moves the current cell to column c (row kept); the block becomes that cell.
    void setCol(int c);
    /// Makes (r, c) the current cell, as `setCurrentCell` does, and scrolls it wholly into view, also when it was
    /// current already. An in-cell editor over another cell closes, shown or hidden with its cell out of view:
    /// left open, it would write into this cell, which is current now. One over (r, c) itself stays open with
    /// its text and comes back into view with its cell.
    void geheZuZelle(int r, int c);
    /// Gives the keyboard focus to the current cell: to the in-cell editor open over it, if there is one (one
    /// hidden with its cell out of view gets the keys through the grid, as after a scroll), else to the grid.
    void tastenZurZelle();
    /// The current cell takes `text` as the user typed it: where it differs from the cell's text, the cell first
    /// scrolls into view, as a spreadsheet's does, so that the user sees what the key changed. An unchanged text
    /// moves nothing.
    void tippeText(const QString &text);
    /// The block's other corner (row); may be smaller than `row()`.
    int rowSel() const;
    /// The block's other corner (column); may be smaller than `col()`.
    int colSel() const;
    /// Extends the selection block from the current cell to (r, c); the current cell stays.
    void setSelectionEnd(int r, int c);

    // Geometry, in twips (15 per pixel), relative to the grid's own top-left corner (its frame included).
    int colWidthTwips(int c) const;
    /// Sets column c's width; 0 hides the column.
    void setColWidthTwips(int c, int twips);
    int rowHeightTwips(int r) const;
    void setRowHeightTwips(int r, int twips);
    /// The grid's own width (the control's, frame included).
    int widthTwips() const;
    /// Left edge of the current cell inside the grid; add the grid's left edge to place an editor in the window.
    int cellLeftTwips() const;
    /// Top edge of the current cell inside the grid.
    int cellTopTwips() const;
    int cellWidthTwips() const;
    int cellHeightTwips() const;
    /// The current cell's rectangle in the grid's viewport coordinates (pixels), for placing an in-cell editor
    /// made a child of `viewport()`.
    QRect cellRect() const;
    /// Cell (r, c)'s rectangle in the grid's own coordinates (pixels, frame included), where it is drawn now;
    /// a fixed cell lies in its band, a scrolled-away cell outside the visible part.
    QRect zellRechteck(int r, int c) const;
    /// True when cell (r, c) is wholly in sight: a fixed cell always, a scrollable one when the scrolled part
    /// of the grid shows all of it.
    bool zelleSichtbar(int r, int c) const;

    /// Takes care of the in-cell editor that a window has just laid over the current cell (`editor` lies outside
    /// the grid, in one of its parent widgets); the grid looks after one editor at a time, so an editor handed
    /// over before is closed (hidden). While the editor is open it moves with its cell when the grid scrolls or
    /// the cell changes size, and it keeps the cell's size. When the cell leaves the visible part of the grid,
    /// the editor is hidden but stays open with its text, and it comes back over its cell, at the cell's size,
    /// when the cell is wholly in view again; scrolling writes nothing into the grid. If the editor had the
    /// keyboard focus, the grid holds it meanwhile and hands every key on to the editor: the key scrolls the
    /// cell back into view, the editor shows with the focus and then takes the key as if it had never lost it
    /// (so Enter commits as the editor's window says, and typing goes on in the editor). A click on the grid or
    /// the focus moving to another control ends that: keys then go where the focus is, and the hidden editor
    /// comes back without the focus. Scrolling back by itself also gives the editor its focus again. A text
    /// editor (a line edit) comes back with the selection and the caret it had. No way of scrolling takes the
    /// focus from the editor: a click on the grid's scroll bars, which gives the grid the focus otherwise,
    /// leaves it with an editor that has it. The wheel over an editor that does not have the focus scrolls the
    /// grid, so that it never turns a combo box the user is not working in.
    ///
    /// The editor closes when the window hides it while it is shown, when the window hands over another editor,
    /// by `editorSchliessen()`, when the grid itself is hidden, or when its cell's row or column is taken away.
    /// Whenever it closes while it holds the keyboard focus, the focus comes back to the grid, so that the next
    /// key reaches the current cell.
    void folgtZelle(QWidget *editor);
    /// Closes the in-cell editor in the grid's care, shown or hidden with its cell out of view: it is hidden
    /// and the grid forgets it. A window closes it this way where hiding a hidden editor would not be seen.
    void editorSchliessen();

    /// Switches on-screen redrawing off (false) and on again (true); changes made meanwhile show once it is on.
    void setRedraw(bool an);
    bool redraw() const;

    /// Scrolls so that the last cell is visible.
    void scrollToLastCell();
    /// Scrolls back to the first rows and columns, without moving the current cell.
    void scrollToFirstCell();
    /// The whole grid as text: one line per row, header row first, cells joined by TAB, every line ended by CR LF.
    QString clipText() const;

signals:
    /// The user clicked a scrollable cell (after the current cell moved there). After a drag it is the cell
    /// where the drag began, the block's anchor. Clicks on fixed cells are not reported.
    void zelleGeklickt(int r, int c);
    /// The user double-clicked a scrollable cell (it is the current cell by then).
    void zelleDoppelgeklickt(int r, int c);
    /// A key was pressed while the grid had the focus; the window decides what it does. Sent for every key,
    /// before the grid's own cursor movement. The event is valid only during the call.
    void tasteGedrueckt(QKeyEvent *ereignis);
    /// The mouse moved over the grid's cells, with or without a button pressed (for hover cursors).
    void mausBewegt(QMouseEvent *ereignis);
    /// A character was typed while the grid had the focus (after `tasteGedrueckt`). Control characters come
    /// too: Backspace as "\b", Enter as "\r", Esc as "\x1b".
    void zeichenGetippt(const QString &zeichen);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    friend class Festbereich;
    /// A text editor's text, selection and caret.
    struct Schreibstand {
        QString text;
        int anfang = -1; ///< where the selection starts; -1 without a selection
        int laenge = 0;
        int marke = 0; ///< the caret
    };
    struct Folger {
        QPointer<QWidget> editor;
        int zeile = 0;
        int spalte = 0;
        QPoint versatz;         ///< the editor's offset from the cell's top left corner
        bool verborgen = false; ///< hidden by the grid while its cell is out of view, still open
        /// A text editor's state when the grid hid it: the focus passing to the grid clears its selection.
        std::optional<Schreibstand> stand;
    };

    /// Width of column c in pixels, also for a fixed column, which the table itself hides.
    int spaltenbreite(int c) const;
    /// Height of row r in pixels, also for a fixed row.
    int zeilenhoehe(int r) const;
    /// Cell (r, c) in the viewport's coordinates; fixed cells lie left of or above the viewport.
    QRect zelleImViewport(int r, int c) const;
    /// The heights of the fixed rows together: the band above the scrolling cells.
    int festeHoehe() const;
    /// The widths of the fixed columns together: the band to their left.
    int festeBreite() const;
    /// Draws one cell as the table draws its own, with its grid lines, into a band.
    void maleZelle(QPainter &p, const QRect &rechteck, int r, int c) const;
    /// Gives each fixed row the height its wrapped captions need (at least its own height).
    void kopfhoeheAnpassen();
    /// After the bands changed size: the table lays out its viewport and the bands anew.
    void baenderAuffrischen();
    /// After cells changed (text, colour, font, alignment): the bands repaint the fixed ones among them.
    void festeZellenNeuMalen(const QModelIndex &von, const QModelIndex &bis);
    /// Lays the editor over its cell again, or hides it while the cell is out of view.
    void folgerNachziehen();
    /// Notes the text editor's selection and caret before the grid hides it.
    void schreibstandMerken();
    /// Gives the text editor back the selection and caret it had when it hid, unless its text has changed since.
    void schreibstandZurueck();
    /// True when the keyboard focus lies in `editor`.
    bool editorHatFokus(const QWidget *editor) const;
    QPoint imEltern(const QWidget *editor, const QPoint &p) const;

    bool istFest(int r, int c) const;
    bool imRaster(int r, int c) const;
    QTableWidgetItem *zelle(int r, int c);
    void festeZellenAuffrischen();
    void auswahlZeigen();
    void zellePruefen();
    /// The scrollable cell under a viewport point, or (-1, -1).
    QPoint bewegbareZelleBei(const QPoint &pos) const;

    int m_festeZeilen = 0;
    int m_festeSpalten = 0;
    std::vector<int> m_festeMindesthoehen; ///< per fixed row: the height it has at least (pixels)
    std::vector<int> m_festeHoehen;        ///< per fixed row: its height, grown for wrapped captions
    std::vector<int> m_festeBreiten;       ///< per fixed column: its width (pixels)
    QAbstractButton *m_ecke = nullptr;     ///< the table's corner, where the fixed rows and columns meet
    Folger m_folger;
    bool m_tastenFuerEditor = false; ///< the hidden editor had the focus: the grid hands keys on to it
    int m_zeile = 1;
    int m_spalte = 0;
    int m_zeileSel = 1;
    int m_spalteSel = 0;
    bool m_gedrueckt = false;
    QColor m_festFarbe;
    QColor m_hintergrund;
};

} // namespace tarvelin
