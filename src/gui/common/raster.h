#pragma once

#include <QColor>
#include <QString>
#include <QTableWidget>

namespace tarvelin {

/// The program's grid: a table with fixed header rows and fixed columns, a current cell and a selection block,
/// cell text, alignment, bold and background per cell, cell positions and sizes and column widths in twips.
/// Every window's grid is one of these. Indices are the grid's own: row 0 and column 0 are the first fixed
/// ones, exactly as the windows' algorithms count them.
///
/// The current cell (`row()`, `col()`) is the anchor of the selection block; `rowSel()`, `colSel()` is its
/// other corner, which may lie above or left of the anchor when the user dragged upwards. Setting the current
/// cell in code collapses the block onto it.
class Raster : public QTableWidget {
    Q_OBJECT
public:
    explicit Raster(QWidget *parent = nullptr);

    // Size
    int rows() const;
    void setRows(int n);
    int cols() const;
    void setCols(int n);
    int fixedRows() const;
    void setFixedRows(int n);
    int fixedCols() const;
    void setFixedCols(int n);

    // Cells
    QString textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString &text);
    /// Text of the current cell.
    QString text() const;
    void setText(const QString &text);
    void setCellAlignment(int r, int c, Qt::Alignment a);
    Qt::Alignment cellAlignment(int r, int c) const;
    void setCellBold(int r, int c, bool bold);
    bool cellBold(int r, int c) const;
    void setCellBackColor(int r, int c, const QColor &farbe);
    QColor cellBackColor(int r, int c) const;
    /// The colour of fixed cells, and of scrollable cells that have no colour of their own.
    QColor fixedBackColor() const;
    QColor backColor() const;

    // Current cell and selection block
    int row() const;
    int col() const;
    /// Makes (r, c) the current cell; the selection block becomes that cell.
    void setCurrentCell(int r, int c);
    void setRow(int r);
    void setCol(int c);
    int rowSel() const;
    int colSel() const;
    /// Extends the selection block from the current cell to (r, c).
    void setSelectionEnd(int r, int c);

    // Geometry, in twips (15 per pixel), relative to the grid's own top-left corner.
    int colWidthTwips(int c) const;
    void setColWidthTwips(int c, int twips);
    int widthTwips() const;
    int cellLeftTwips() const;   ///< of the current cell
    int cellTopTwips() const;
    int cellWidthTwips() const;
    int cellHeightTwips() const;
    /// The current cell's rectangle in the grid's viewport coordinates (pixels), for placing an in-cell editor.
    QRect cellRect() const;

    /// Scrolls so that the last cell is visible.
    void scrollToLastCell();
    /// The whole grid as text: one line per row, header row first, cells joined by TAB, every line ended by CR LF.
    QString clipText() const;

signals:
    /// The user clicked a scrollable cell (after the current cell moved there).
    void zelleGeklickt(int r, int c);
    /// The user double-clicked a scrollable cell.
    void zelleDoppelgeklickt(int r, int c);
    /// A key was pressed while the grid had the focus; the window decides what it does.
    void tasteGedrueckt(QKeyEvent *ereignis);
    /// A character was typed while the grid had the focus.
    void zeichenGetippt(const QString &zeichen);
};

} // namespace tarvelin
