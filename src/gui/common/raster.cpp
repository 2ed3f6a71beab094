#include "gui/common/raster.h"

#include "gui/common/twips.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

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
        // Captions wrap rather than being cut off; their row grows to hold them.
        if (index.row() < m_raster->fixedRows())
            option->features |= QStyleOptionViewItem::WrapText;
    }

private:
    Raster *m_raster;
};

constexpr Qt::ItemFlags FesteZelle = Qt::ItemIsEnabled;
constexpr Qt::ItemFlags BewegbareZelle = Qt::ItemIsEnabled | Qt::ItemIsSelectable;

} // namespace

/// One band of fixed cells: as the horizontal header, the fixed rows above each scrolling column; as the
/// vertical header, the fixed columns left of each scrolling row. The header's sections are the table's own
/// columns or rows, so the band keeps their widths and heights and scrolls along with them.
class Festbereich : public QHeaderView {
public:
    Festbereich(Qt::Orientation richtung, Raster *raster) : QHeaderView(richtung, raster), m_raster(raster) {
        setSectionsClickable(false);
        setSectionsMovable(false);
        setHighlightSections(false);
        setMinimumSectionSize(0);
        setSectionResizeMode(QHeaderView::Fixed);
    }

    QSize sizeHint() const override {
        return orientation() == Qt::Horizontal ? QSize(length(), m_raster->festeHoehe())
                                               : QSize(m_raster->festeBreite(), length());
    }

protected:
    void paintEvent(QPaintEvent *e) override {
        QPainter p(viewport());
        p.fillRect(e->rect(), m_raster->palette().base());
        const bool waagerecht = orientation() == Qt::Horizontal;
        const QRect bereich = e->rect();
        int von = visualIndexAt(waagerecht ? bereich.left() : bereich.top());
        int bis = visualIndexAt(waagerecht ? bereich.right() : bereich.bottom());
        if (von < 0)
            von = 0;
        if (bis < 0)
            bis = count() - 1;
        for (int v = von; v <= bis; ++v) {
            const int i = logicalIndex(v);
            if (i < 0 || isSectionHidden(i) || sectionSize(i) <= 0)
                continue;
            const int anfang = sectionViewportPosition(i);
            const int laenge = sectionSize(i);
            if (waagerecht) {
                for (int r = 0, y = 0; r < m_raster->fixedRows(); y += m_raster->zeilenhoehe(r), ++r)
                    m_raster->maleZelle(p, QRect(anfang, y, laenge, m_raster->zeilenhoehe(r)), r, i);
            } else {
                for (int c = 0, x = 0; c < m_raster->fixedCols(); x += m_raster->spaltenbreite(c), ++c)
                    m_raster->maleZelle(p, QRect(x, anfang, m_raster->spaltenbreite(c), laenge), i, c);
            }
        }
    }
    // Fixed cells take no clicks and cannot be resized by the mouse; the wheel still scrolls the table. A press
    // gives the grid the focus, as one on its cells does.
    void mousePressEvent(QMouseEvent *e) override {
        m_raster->setFocus(Qt::MouseFocusReason);
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent *e) override { e->accept(); }

private:
    Raster *m_raster;
};

Raster::Raster(QWidget *parent) : QTableWidget(parent) {
    m_festFarbe = palette().color(QPalette::Button);
    m_hintergrund = palette().color(QPalette::Base);
    setHorizontalHeader(new Festbereich(Qt::Horizontal, this));
    setVerticalHeader(new Festbereich(Qt::Vertical, this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setCornerButtonEnabled(false);
    m_ecke = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    if (m_ecke)
        m_ecke->installEventFilter(this);
    for (QScrollBar *leiste : {verticalScrollBar(), horizontalScrollBar()}) {
        connect(leiste, &QScrollBar::valueChanged, this, &Raster::folgerNachziehen);
        leiste->installEventFilter(this);
    }
    for (QHeaderView *kopf : {horizontalHeader(), verticalHeader()})
        connect(kopf, &QHeaderView::sectionResized, this, &Raster::folgerNachziehen);
    // The table repaints a scrollable cell whose text, colour, font or alignment changes; the bands are told here.
    connect(model(), &QAbstractItemModel::dataChanged, this, &Raster::festeZellenNeuMalen);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    // Tab reaches the grid; a click gives it the focus by the grid's own hand (on its cells, its bands and its
    // scroll bars), so that a click on a scroll bar can leave the focus in an open in-cell editor.
    setFocusPolicy(Qt::TabFocus);
    setWordWrap(false);
    setItemDelegate(new RasterDelegate(this));
    viewport()->setMouseTracking(true);
    setRowCount(2);
    setColumnCount(2);
    setFixedRows(1);
    setCurrentCell(1, 0);
}

// --- Size -------------------------------------------------------------------------------------------------------

int Raster::rows() const {
    return rowCount();
}

void Raster::setRows(int n) {
    setRowCount(std::max(n, m_festeZeilen));
    festeZellenAuffrischen();
    zellePruefen();
    folgerNachziehen();
}

int Raster::cols() const {
    return columnCount();
}

void Raster::setCols(int n) {
    setColumnCount(std::max(n, m_festeSpalten));
    festeZellenAuffrischen();
    zellePruefen();
    kopfhoeheAnpassen();
    folgerNachziehen();
}

int Raster::fixedRows() const {
    return m_festeZeilen;
}

void Raster::setFixedRows(int n) {
    const int alt = m_festeZeilen;
    n = std::max(0, n);
    if (rowCount() < n)
        setRowCount(n);
    // Rows that stop being fixed come back into the table with their height; new fixed rows leave it for the
    // band above.
    for (int r = n; r < alt; ++r) {
        setRowHidden(r, false);
        setRowHeight(r, m_festeMindesthoehen[static_cast<std::size_t>(r)]);
    }
    for (int r = alt; r < n; ++r) {
        m_festeMindesthoehen.push_back(rowHeight(r) > 0 ? rowHeight(r) : verticalHeader()->defaultSectionSize());
        setRowHidden(r, true);
    }
    m_festeMindesthoehen.resize(static_cast<std::size_t>(n));
    m_festeHoehen = m_festeMindesthoehen;
    m_festeZeilen = n;
    // Cells that stop being fixed become selectable again.
    for (int r = std::min(alt, m_festeZeilen); r < std::max(alt, m_festeZeilen) && r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem *z = item(r, c))
                z->setFlags(istFest(r, c) ? FesteZelle : BewegbareZelle);
    festeZellenAuffrischen();
    if (m_zeile < m_festeZeilen && m_festeZeilen < rowCount())
        m_zeile = m_zeileSel = m_festeZeilen;
    zellePruefen();
    horizontalHeader()->setVisible(m_festeZeilen > 0);
    kopfhoeheAnpassen();
    baenderAuffrischen();
}

int Raster::fixedCols() const {
    return m_festeSpalten;
}

void Raster::setFixedCols(int n) {
    const int alt = m_festeSpalten;
    n = std::max(0, n);
    if (columnCount() < n)
        setColumnCount(n);
    for (int c = n; c < alt; ++c) {
        setColumnHidden(c, false);
        setColumnWidth(c, m_festeBreiten[static_cast<std::size_t>(c)]);
    }
    for (int c = alt; c < n; ++c) {
        m_festeBreiten.push_back(columnWidth(c));
        setColumnHidden(c, true);
    }
    m_festeBreiten.resize(static_cast<std::size_t>(n));
    m_festeSpalten = n;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = std::min(alt, m_festeSpalten); c < std::max(alt, m_festeSpalten) && c < columnCount(); ++c)
            if (QTableWidgetItem *z = item(r, c))
                z->setFlags(istFest(r, c) ? FesteZelle : BewegbareZelle);
    festeZellenAuffrischen();
    if (m_spalte < m_festeSpalten && m_festeSpalten < columnCount())
        m_spalte = m_spalteSel = m_festeSpalten;
    zellePruefen();
    verticalHeader()->setVisible(m_festeSpalten > 0);
    kopfhoeheAnpassen();
    baenderAuffrischen();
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
    if (QTableWidgetItem *z = zelle(r, c)) {
        z->setText(text);
        if (r < m_festeZeilen)
            kopfhoeheAnpassen();
    }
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
        if (r < m_festeZeilen)
            kopfhoeheAnpassen();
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

void Raster::geheZuZelle(int r, int c) {
    setCurrentCell(r, c);
    if (m_folger.editor && (m_folger.zeile != m_zeile || m_folger.spalte != m_spalte))
        editorSchliessen();
    // The item view scrolls by itself only to a cell that has just become current.
    scrollTo(model()->index(m_zeile, m_spalte));
}

void Raster::tastenZurZelle() {
    const bool ueberDerZelle = m_folger.editor && m_folger.zeile == m_zeile && m_folger.spalte == m_spalte;
    if (ueberDerZelle && !m_folger.verborgen) {
        m_folger.editor->setFocus(Qt::OtherFocusReason);
        return;
    }
    setFocus(Qt::OtherFocusReason);
    m_tastenFuerEditor = ueberDerZelle;
}

void Raster::tippeText(const QString &text) {
    if (text == this->text())
        return;
    scrollTo(model()->index(m_zeile, m_spalte));
    setText(text);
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

int Raster::spaltenbreite(int c) const {
    if (c >= 0 && c < m_festeSpalten)
        return m_festeBreiten[static_cast<std::size_t>(c)];
    return c >= 0 && c < columnCount() ? columnWidth(c) : 0;
}

int Raster::zeilenhoehe(int r) const {
    if (r >= 0 && r < m_festeZeilen)
        return m_festeHoehen[static_cast<std::size_t>(r)];
    return r >= 0 && r < rowCount() ? rowHeight(r) : 0;
}

int Raster::festeHoehe() const {
    int h = 0;
    for (int x : m_festeHoehen)
        h += x;
    return h;
}

int Raster::festeBreite() const {
    int b = 0;
    for (int x : m_festeBreiten)
        b += x;
    return b;
}

int Raster::colWidthTwips(int c) const {
    return inTwips(spaltenbreite(c));
}

void Raster::setColWidthTwips(int c, int t) {
    if (c < 0 || c >= columnCount())
        return;
    const int pixel = std::max(0, twips(t));
    setColumnWidth(c, pixel);
    if (c < m_festeSpalten) {
        m_festeBreiten[static_cast<std::size_t>(c)] = pixel;
        baenderAuffrischen();
    }
    kopfhoeheAnpassen();
}

int Raster::rowHeightTwips(int r) const {
    return inTwips(zeilenhoehe(r));
}

void Raster::setRowHeightTwips(int r, int t) {
    if (r < 0 || r >= rowCount())
        return;
    const int pixel = std::max(0, twips(t));
    if (r < m_festeZeilen) {
        m_festeMindesthoehen[static_cast<std::size_t>(r)] = pixel;
        kopfhoeheAnpassen();
    } else {
        setRowHeight(r, pixel);
    }
}

void Raster::kopfhoeheAnpassen() {
    bool geaendert = false;
    for (int r = 0; r < m_festeZeilen; ++r) {
        int h = m_festeMindesthoehen[static_cast<std::size_t>(r)];
        for (int c = 0; c < columnCount(); ++c) {
            const int b = spaltenbreite(c);
            if (b <= 0 || textMatrix(r, c).isEmpty())
                continue;
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            option.rect = QRect(0, 0, b, h);
            // The delegate measures the caption wrapped to the column's width; a little air above and below.
            h = std::max(h, itemDelegate()->sizeHint(option, model()->index(r, c)).height() + 4);
        }
        if (m_festeHoehen[static_cast<std::size_t>(r)] != h) {
            m_festeHoehen[static_cast<std::size_t>(r)] = h;
            geaendert = true;
        }
    }
    if (geaendert)
        baenderAuffrischen();
}

void Raster::baenderAuffrischen() {
    updateGeometries();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
    if (m_ecke)
        m_ecke->update();
    folgerNachziehen();
}

void Raster::festeZellenNeuMalen(const QModelIndex &von, const QModelIndex &bis) {
    if (!von.isValid() || !bis.isValid() || (von.row() >= m_festeZeilen && von.column() >= m_festeSpalten))
        return;
    const int r1 = std::min(bis.row(), rowCount() - 1);
    const int c1 = std::min(bis.column(), columnCount() - 1);
    for (int r = von.row(); r <= r1; ++r) {
        // Below the fixed rows, a band draws only the fixed columns.
        const int bisSpalte = r < m_festeZeilen ? c1 : std::min(c1, m_festeSpalten - 1);
        for (int c = von.column(); c <= bisSpalte; ++c) {
            QWidget *band = r < m_festeZeilen
                                ? (c < m_festeSpalten ? static_cast<QWidget *>(m_ecke) : horizontalHeader()->viewport())
                                : verticalHeader()->viewport();
            const QRect z = zellRechteck(r, c);
            // Updates wait while redrawing is off and come with the whole grid when it is on again.
            if (band && !z.isEmpty())
                band->update(QRect(band->mapFrom(this, z.topLeft()), z.size()));
        }
    }
}

void Raster::maleZelle(QPainter &p, const QRect &rechteck, int r, int c) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = rechteck;
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected | QStyle::State_MouseOver);
    itemDelegate()->paint(&p, option, model()->index(r, c));
    if (showGrid()) {
        const QColor linie =
            QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
        p.save();
        p.setPen(linie);
        p.drawLine(rechteck.topRight(), rechteck.bottomRight());
        p.drawLine(rechteck.bottomLeft(), rechteck.bottomRight());
        p.restore();
    }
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

QRect Raster::zelleImViewport(int r, int c) const {
    if (!imRaster(r, c))
        return {};
    int x = -festeBreite();
    for (int k = 0; k < std::min(c, m_festeSpalten); ++k)
        x += spaltenbreite(k);
    if (c >= m_festeSpalten)
        x = columnViewportPosition(c);
    int y = -festeHoehe();
    for (int k = 0; k < std::min(r, m_festeZeilen); ++k)
        y += zeilenhoehe(k);
    if (r >= m_festeZeilen)
        y = rowViewportPosition(r);
    return QRect(x, y, spaltenbreite(c), zeilenhoehe(r));
}

QRect Raster::cellRect() const {
    return zelleImViewport(m_zeile, m_spalte);
}

QRect Raster::zellRechteck(int r, int c) const {
    return zelleImViewport(r, c).translated(viewport()->geometry().topLeft());
}

bool Raster::zelleSichtbar(int r, int c) const {
    if (!imRaster(r, c))
        return false;
    if (istFest(r, c))
        return true;
    const QRect z = zelleImViewport(r, c);
    return z.isValid() && viewport()->rect().contains(z);
}

QPoint Raster::imEltern(const QWidget *editor, const QPoint &p) const {
    const QWidget *eltern = editor->parentWidget();
    if (!eltern)
        return mapToGlobal(p);
    if (eltern->isAncestorOf(this))
        return mapTo(eltern, p);
    return eltern->mapFromGlobal(mapToGlobal(p));
}

void Raster::folgtZelle(QWidget *editor) {
    if (!editor)
        return;
    if (m_folger.editor && m_folger.editor != editor)
        editorSchliessen();
    const QPoint zelle = imEltern(editor, zellRechteck(m_zeile, m_spalte).topLeft());
    m_folger = {editor, m_zeile, m_spalte, editor->pos() - zelle, false, std::nullopt};
    m_tastenFuerEditor = false;
    // A combo box takes the focus from the wheel as well; over an in-cell editor the wheel scrolls the grid
    // instead (eventFilter), so the editor takes the focus only from a click or the keyboard.
    if (editor->focusPolicy() == Qt::WheelFocus)
        editor->setFocusPolicy(Qt::StrongFocus);
    editor->installEventFilter(this);
}

void Raster::editorSchliessen() {
    QWidget *editor = m_folger.editor;
    m_folger = {};
    m_tastenFuerEditor = false;
    if (!editor)
        return;
    editor->removeEventFilter(this);
    const bool fokus = editorHatFokus(editor);
    editor->hide();
    if (fokus && isVisible())
        setFocus(Qt::OtherFocusReason);
}

bool Raster::editorHatFokus(const QWidget *editor) const {
    const QWidget *fokus = editor->window()->focusWidget();
    return fokus && (fokus == editor || editor->isAncestorOf(fokus));
}

void Raster::folgerNachziehen() {
    QWidget *editor = m_folger.editor;
    if (!editor || (editor->isHidden() && !m_folger.verborgen))
        return;
    // Rows or columns taken away with the editor's cell: there is no cell left to come back to.
    if (!imRaster(m_folger.zeile, m_folger.spalte)) {
        editorSchliessen();
        return;
    }
    if (!zelleSichtbar(m_folger.zeile, m_folger.spalte)) {
        if (!m_folger.verborgen) {
            m_folger.verborgen = true;
            // The grid holds the focus meanwhile and hands the editor's keys on to it.
            m_tastenFuerEditor = editorHatFokus(editor);
            schreibstandMerken();
            if (m_tastenFuerEditor)
                setFocus(Qt::OtherFocusReason);
            editor->hide();
        }
        return;
    }
    const QRect z = zellRechteck(m_folger.zeile, m_folger.spalte);
    editor->setGeometry(QRect(imEltern(editor, z.topLeft()) + m_folger.versatz, z.size()));
    if (m_folger.verborgen) {
        m_folger.verborgen = false;
        editor->show();
        editor->raise();
        if (m_tastenFuerEditor && hasFocus())
            editor->setFocus(Qt::OtherFocusReason);
        m_tastenFuerEditor = false;
        schreibstandZurueck();
    }
}

void Raster::schreibstandMerken() {
    m_folger.stand.reset();
    if (const auto *zeile = qobject_cast<const QLineEdit *>(m_folger.editor.data()))
        m_folger.stand =
            Schreibstand{zeile->text(), zeile->selectionStart(), zeile->selectionLength(), zeile->cursorPosition()};
}

void Raster::schreibstandZurueck() {
    auto *zeile = qobject_cast<QLineEdit *>(m_folger.editor.data());
    const std::optional<Schreibstand> stand = std::exchange(m_folger.stand, std::nullopt);
    // A text that the window changed meanwhile keeps the caret that change gave it.
    if (!zeile || !stand || zeile->text() != stand->text)
        return;
    if (stand->laenge <= 0)
        zeile->setCursorPosition(stand->marke);
    else if (stand->marke == stand->anfang)
        zeile->setSelection(stand->anfang + stand->laenge, -stand->laenge); // the caret at the selection's start
    else
        zeile->setSelection(stand->anfang, stand->laenge);
}

bool Raster::event(QEvent *e) {
    const bool taste = e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride;
    if (taste && m_tastenFuerEditor && m_folger.editor && m_folger.verborgen) {
        QPointer<QWidget> editor = m_folger.editor;
        if (e->type() == QEvent::KeyPress) {
            // A key for the editor brings its cell back into view, and the editor with the focus over it.
            scrollTo(model()->index(m_folger.zeile, m_folger.spalte));
            folgerNachziehen();
        }
        // Tab and Enter included, the key does what it does in the editor, as if the editor had kept the focus.
        if (editor)
            QCoreApplication::sendEvent(editor, e);
        return true;
    }
    return QTableWidget::event(e);
}

bool Raster::eventFilter(QObject *obj, QEvent *e) {
    if (obj == m_ecke && e->type() == QEvent::Paint) {
        QPainter p(m_ecke);
        p.fillRect(m_ecke->rect(), palette().base());
        for (int r = 0, y = 0; r < m_festeZeilen; y += zeilenhoehe(r), ++r)
            for (int c = 0, x = 0; c < m_festeSpalten; x += spaltenbreite(c), ++c)
                maleZelle(p, QRect(x, y, spaltenbreite(c), zeilenhoehe(r)), r, c);
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress && !hasFocus()) {
        // A press on the scroll bars scrolls and leaves the keys with an open in-cell editor that has them; else
        // the grid takes the focus, as it does for a press on its corner.
        const bool leiste = obj == verticalScrollBar() || obj == horizontalScrollBar();
        if (obj == m_ecke || (leiste && !(m_folger.editor && editorHatFokus(m_folger.editor))))
            setFocus(Qt::MouseFocusReason);
    }
    if (e->type() == QEvent::Wheel && obj == m_folger.editor && !editorHatFokus(m_folger.editor)) {
        // The wheel over an in-cell editor that the user is not working in scrolls the grid: turned over a kind
        // or category box, it would otherwise choose another entry and write it into the selected rows.
        QCoreApplication::sendEvent(viewport(), e);
        return true;
    }
    if (e->type() == QEvent::Hide) {
        auto *w = qobject_cast<QWidget *>(obj);
        // Hidden itself, not only with its window, and not by the grid while its cell is out of view: the editor
        // has closed.
        if (w && w == m_folger.editor && w->isHidden() && !m_folger.verborgen)
            editorSchliessen();
    }
    return QTableWidget::eventFilter(obj, e);
}

void Raster::hideEvent(QHideEvent *e) {
    // Hidden itself (a window leaving its editing layout), the grid takes its editor with it, also one hidden
    // while its cell was out of view.
    if (isHidden())
        editorSchliessen();
    QTableWidget::hideEvent(e);
}

void Raster::focusOutEvent(QFocusEvent *e) {
    // The focus gone elsewhere by the user's choice: keys no longer belong to a hidden editor. Switching windows
    // and popups bring the focus back as it was.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        m_tastenFuerEditor = false;
    QTableWidget::focusOutEvent(e);
}

void Raster::setRedraw(bool an) {
    setUpdatesEnabled(an);
}

bool Raster::redraw() const {
    return updatesEnabled();
}

void Raster::scrollToFirstCell() {
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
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
    // A click on the grid gives the keys to the grid, also while an editor is hidden with its cell.
    m_tastenFuerEditor = false;
    setFocus(Qt::MouseFocusReason);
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
    {
        // A key moves the view only where it changes a cell (`tippeText`) or moves the cursor below: a current
        // cell that the window's handler moves in code (the residue grid's key goes to the value column first)
        // would otherwise scroll into view by the item view's own doing.
        const bool rollte = hasAutoScroll();
        setAutoScroll(false);
        emit tasteGedrueckt(e);
        setAutoScroll(rollte);
    }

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
