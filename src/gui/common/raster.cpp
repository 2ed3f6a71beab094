#include "gui/common/raster.h"

#include "gui/common/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tarvelin {

namespace {

/// Paints fixed cells that have no colour of their own in the grid's fixed-cell colour.
class RasterDelegate : public QStyledItemDelegate {
public:
    explicit RasterDelegate(Raster *raster) : QStyledItemDelegate(raster), m_raster(raster) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->backgroundBrush.style() == Qt::NoBrush &&
            (index.row() < m_raster->fixedRows() || index.column() < m_raster->fixedCols()))
            option->backgroundBrush = m_raster->fixedBackColor();
    }

private:
    Raster *m_raster;
};

constexpr Qt::ItemFlags FesteZelle = Qt::ItemIsEnabled;
constexpr Qt::ItemFlags BewegbareZelle = Qt::ItemIsEnabled | Qt::ItemIsSelectable;

} // namespace

Raster::Raster(QWidget *parent) : QTableWidget(parent) {
    m_festFarbe = palette().color(QPalette::Button);
    m_hintergrund = palette().color(QPalette::Base);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    setWordWrap(false);
    setItemDelegate(new RasterDelegate(this));
    viewport()->setMouseTracking(true);
    setRowCount(2);
    setColumnCount(2);
    festeZellenAuffrischen();
    auswahlZeigen();
}

// --- Size -------------------------------------------------------------------------------------------------------

int Raster::rows() const {
    return rowCount();
}

void Raster::setRows(int n) {
    setRowCount(std::max(n, m_festeZeilen));
    festeZellenAuffrischen();
    zellePruefen();
}

int Raster::cols() const {
    return columnCount();
}

void Raster::setCols(int n) {
    setColumnCount(std::max(n, m_festeSpalten));
    festeZellenAuffrischen();
    zellePruefen();
}

int Raster::fixedRows() const {
    return m_festeZeilen;
}

void Raster::setFixedRows(int n) {
    const int alt = m_festeZeilen;
    m_festeZeilen = std::max(0, n);
    if (rowCount() < m_festeZeilen)
        setRowCount(m_festeZeilen);
    // Cells that stop being fixed become selectable again.
    for (int r = std::min(alt, m_festeZeilen); r < std::max(alt, m_festeZeilen) && r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem *z = item(r, c))
                z->setFlags(istFest(r, c) ? FesteZelle : BewegbareZelle);
    festeZellenAuffrischen();
    if (m_zeile < m_festeZeilen && m_festeZeilen < rowCount())
        m_zeile = m_zeileSel = m_festeZeilen;
    zellePruefen();
}

int Raster::fixedCols() const {
    return m_festeSpalten;
}

void Raster::setFixedCols(int n) {
    const int alt = m_festeSpalten;
    m_festeSpalten = std::max(0, n);
    if (columnCount() < m_festeSpalten)
        setColumnCount(m_festeSpalten);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = std::min(alt, m_festeSpalten); c < std::max(alt, m_festeSpalten) && c < columnCount(); ++c)
            if (QTableWidgetItem *z = item(r, c))
                z->setFlags(istFest(r, c) ? FesteZelle : BewegbareZelle);
    festeZellenAuffrischen();
    if (m_spalte < m_festeSpalten && m_festeSpalten < columnCount())
        m_spalte = m_spalteSel = m_festeSpalten;
    zellePruefen();
}

// --- Cells ------------------------------------------------------------------------------------------------------

bool Raster::istFest(int r, int c) const {
    return r < m_festeZeilen || c < m_festeSpalten;
}

bool Raster::imRaster(int r, int c) const {
    return r >= 0 && c >= 0 && r < rowCount() && c < columnCount();
}

QTableWidgetItem *Raster::zelle(int r, int c) {
    if (!imRaster(r, c))
        return nullptr;
    QTableWidgetItem *z = item(r, c);
    if (!z) {
        z = new QTableWidgetItem;
        z->setFlags(istFest(r, c) ? FesteZelle : BewegbareZelle);
        z->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setItem(r, c, z);
    }
    return z;
}

void Raster::festeZellenAuffrischen() {
    // Fixed cells need items of their own so that Qt treats them as not selectable.
    for (int r = 0; r < rowCount(); ++r) {
        const int bis = r < m_festeZeilen ? columnCount() : std::min(m_festeSpalten, columnCount());
        for (int c = 0; c < bis; ++c) {
            if (QTableWidgetItem *z = item(r, c))
                z->setFlags(FesteZelle);
            else
                zelle(r, c);
        }
    }
}

QString Raster::textMatrix(int r, int c) const {
    const QTableWidgetItem *z = imRaster(r, c) ? item(r, c) : nullptr;
    return z ? z->text() : QString();
}

void Raster::setTextMatrix(int r, int c, const QString &text) {
    if (QTableWidgetItem *z = zelle(r, c))
        z->setText(text);
}

QString Raster::text() const {
    return textMatrix(m_zeile, m_spalte);
}

void Raster::setText(const QString &text) {
    setTextMatrix(m_zeile, m_spalte, text);
}

void Raster::setCellAlignment(int r, int c, Qt::Alignment a) {
    if (!(a & Qt::AlignVertical_Mask))
        a |= Qt::AlignVCenter;
    if (QTableWidgetItem *z = zelle(r, c))
        z->setTextAlignment(a);
}

Qt::Alignment Raster::cellAlignment(int r, int c) const {
    const QTableWidgetItem *z = imRaster(r, c) ? item(r, c) : nullptr;
    return z ? Qt::Alignment(z->textAlignment()) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void Raster::setCellBold(int r, int c, bool bold) {
    if (QTableWidgetItem *z = zelle(r, c)) {
        QFont f = z->font();
        f.setBold(bold);
        z->setFont(f);
    }
}

bool Raster::cellBold(int r, int c) const {
    const QTableWidgetItem *z = imRaster(r, c) ? item(r, c) : nullptr;
    return z && z->font().bold();
}

void Raster::setCellBackColor(int r, int c, const QColor &farbe) {
    QTableWidgetItem *z = zelle(r, c);
    if (!z)
        return;
    const QColor standard = istFest(r, c) ? m_festFarbe : m_hintergrund;
    if (!farbe.isValid() || farbe == standard)
        z->setData(Qt::BackgroundRole, QVariant());
    else
        z->setBackground(farbe);
}

QColor Raster::cellBackColor(int r, int c) const {
    const QTableWidgetItem *z = imRaster(r, c) ? item(r, c) : nullptr;
    if (z && z->data(Qt::BackgroundRole).isValid())
        return z->background().color();
    return istFest(r, c) ? m_festFarbe : m_hintergrund;
}

QColor Raster::fixedBackColor() const {
    return m_festFarbe;
}

QColor Raster::backColor() const {
    return m_hintergrund;
}

// --- Current cell and selection block ---------------------------------------------------------------------------

int Raster::row() const {
    return m_zeile;
}

int Raster::col() const {
    return m_spalte;
}

void Raster::setCurrentCell(int r, int c) {
    m_zeile = m_zeileSel = r;
    m_spalte = m_spalteSel = c;
    zellePruefen();
}

void Raster::setRow(int r) {
    setCurrentCell(r, m_spalte);
}

void Raster::setCol(int c) {
    setCurrentCell(m_zeile, c);
}

int Raster::rowSel() const {
    return m_zeileSel;
}

int Raster::colSel() const {
    return m_spalteSel;
}

void Raster::setSelectionEnd(int r, int c) {
    m_zeileSel = r;
    m_spalteSel = c;
    zellePruefen();
}

void Raster::zellePruefen() {
    const int zmax = std::max(0, rowCount() - 1);
    const int smax = std::max(0, columnCount() - 1);
    m_zeile = std::clamp(m_zeile, 0, zmax);
    m_spalte = std::clamp(m_spalte, 0, smax);
    m_zeileSel = std::clamp(m_zeileSel, 0, zmax);
    m_spalteSel = std::clamp(m_spalteSel, 0, smax);
    auswahlZeigen();
}

void Raster::auswahlZeigen() {
    QItemSelectionModel *auswahl = selectionModel();
    if (!auswahl)
        return;
    QItemSelection block;
    const int z0 = std::max(std::min(m_zeile, m_zeileSel), m_festeZeilen);
    const int z1 = std::max(m_zeile, m_zeileSel);
    const int s0 = std::max(std::min(m_spalte, m_spalteSel), m_festeSpalten);
    const int s1 = std::max(m_spalte, m_spalteSel);
    if (z0 <= z1 && s0 <= s1 && z1 < rowCount() && s1 < columnCount())
        block.select(model()->index(z0, s0), model()->index(z1, s1));
    auswahl->select(block, QItemSelectionModel::ClearAndSelect);
    if (imRaster(m_zeile, m_spalte))
        auswahl->setCurrentIndex(model()->index(m_zeile, m_spalte), QItemSelectionModel::NoUpdate);
}

// --- Geometry ---------------------------------------------------------------------------------------------------

int Raster::colWidthTwips(int c) const {
    return c >= 0 && c < columnCount() ? inTwips(columnWidth(c)) : 0;
}

void Raster::setColWidthTwips(int c, int t) {
    if (c >= 0 && c < columnCount())
        setColumnWidth(c, std::max(0, twips(t)));
}

int Raster::rowHeightTwips(int r) const {
    return r >= 0 && r < rowCount() ? inTwips(rowHeight(r)) : 0;
}

void Raster::setRowHeightTwips(int r, int t) {
    if (r >= 0 && r < rowCount())
        setRowHeight(r, std::max(0, twips(t)));
}

int Raster::widthTwips() const {
    return inTwips(width());
}

int Raster::cellLeftTwips() const {
    return inTwips(viewport()->geometry().left() + cellRect().left());
}

int Raster::cellTopTwips() const {
    return inTwips(viewport()->geometry().top() + cellRect().top());
}

int Raster::cellWidthTwips() const {
    return colWidthTwips(m_spalte);
}

int Raster::cellHeightTwips() const {
    return rowHeightTwips(m_zeile);
}

QRect Raster::cellRect() const {
    if (!imRaster(m_zeile, m_spalte))
        return {};
    return QRect(columnViewportPosition(m_spalte), rowViewportPosition(m_zeile), columnWidth(m_spalte),
                 rowHeight(m_zeile));
}

void Raster::setRedraw(bool an) {
    setUpdatesEnabled(an);
}

bool Raster::redraw() const {
    return updatesEnabled();
}

void Raster::scrollToLastCell() {
    if (rowCount() == 0 || columnCount() == 0)
        return;
    setCurrentCell(rowCount() - 1, columnCount() - 1);
    scrollTo(model()->index(rowCount() - 1, columnCount() - 1));
}

QString Raster::clipText() const {
    QString text;
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (c > 0)
                text += QLatin1Char('\t');
            text += textMatrix(r, c);
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

// --- Mouse and keyboard -----------------------------------------------------------------------------------------

QPoint Raster::bewegbareZelleBei(const QPoint &pos) const {
    const int r = rowAt(pos.y());
    const int c = columnAt(pos.x());
    if (r < 0 || c < 0 || istFest(r, c))
        return {-1, -1};
    return {c, r};
}

void Raster::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    const QPoint z = bewegbareZelleBei(e->position().toPoint());
    m_gedrueckt = z.x() >= 0;
    if (m_gedrueckt) {
        if (e->modifiers() & Qt::ShiftModifier) {
            setSelectionEnd(z.y(), z.x());
            m_gedrueckt = false;
        } else {
            setCurrentCell(z.y(), z.x());
        }
    }
    e->accept();
}

void Raster::mouseMoveEvent(QMouseEvent *e) {
    emit mausBewegt(e);
    if (m_gedrueckt && (e->buttons() & Qt::LeftButton)) {
        // Dragging past the grid's edge keeps the block at the last scrollable row or column.
        const QPoint p = e->position().toPoint();
        int r = rowAt(std::clamp(p.y(), 0, std::max(0, viewport()->height() - 1)));
        int c = columnAt(std::clamp(p.x(), 0, std::max(0, viewport()->width() - 1)));
        if (r < 0)
            r = rowCount() - 1;
        if (c < 0)
            c = columnCount() - 1;
        setSelectionEnd(std::max(r, m_festeZeilen), std::max(c, m_festeSpalten));
    }
    e->accept();
}

void Raster::mouseReleaseEvent(QMouseEvent *e) {
    if (m_gedrueckt && e->button() == Qt::LeftButton) {
        m_gedrueckt = false;
        emit zelleGeklickt(m_zeile, m_spalte);
    }
    e->accept();
}

void Raster::mouseDoubleClickEvent(QMouseEvent *e) {
    m_gedrueckt = false;
    if (e->button() == Qt::LeftButton) {
        const QPoint z = bewegbareZelleBei(e->position().toPoint());
        if (z.x() >= 0) {
            if (z.y() != m_zeile || z.x() != m_spalte)
                setCurrentCell(z.y(), z.x());
            emit zelleDoppelgeklickt(m_zeile, m_spalte);
        }
    }
    e->accept();
}

void Raster::keyPressEvent(QKeyEvent *e) {
    emit tasteGedrueckt(e);

    const bool strg = e->modifiers() & Qt::ControlModifier;
    const bool umschalt = e->modifiers() & Qt::ShiftModifier;
    const int seite = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
    // The cursor keys move from the block's moving corner when Shift extends it, else from the current cell.
    int r = umschalt ? m_zeileSel : m_zeile;
    int c = umschalt ? m_spalteSel : m_spalte;
    bool bewegt = true;
    switch (e->key()) {
    case Qt::Key_Up:
        --r;
        break;
    case Qt::Key_Down:
        ++r;
        break;
    case Qt::Key_Left:
        --c;
        break;
    case Qt::Key_Right:
        ++c;
        break;
    case Qt::Key_PageUp:
        r -= seite;
        break;
    case Qt::Key_PageDown:
        r += seite;
        break;
    case Qt::Key_Home:
        c = m_festeSpalten;
        if (strg)
            r = m_festeZeilen;
        break;
    case Qt::Key_End:
        c = columnCount() - 1;
        if (strg)
            r = rowCount() - 1;
        break;
    default:
        bewegt = false;
    }
    if (bewegt && rowCount() > m_festeZeilen && columnCount() > m_festeSpalten) {
        r = std::clamp(r, m_festeZeilen, rowCount() - 1);
        c = std::clamp(c, m_festeSpalten, columnCount() - 1);
        if (umschalt)
            setSelectionEnd(r, c);
        else
            setCurrentCell(r, c);
        scrollTo(model()->index(r, c));
    }

    if (!e->text().isEmpty())
        emit zeichenGetippt(e->text());
    // The grid takes every key, so that Esc or Enter does not also reach a dialog's buttons.
    e->accept();
}

} // namespace tarvelin
