/*
 * Draws a pie chart with a footnote from a finished drawing. The constructor builds one chart with
 * one series and one text item; each later drawing refills these, and the read-back methods take
 * their answers from them. The footnote's place depends on its text and the chart's size, so it is
 * set again after a change of either.
 */
#include "gui/report/tortenansicht.h"

#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>

namespace tarvelin {

Tortenansicht::Tortenansicht(QWidget *parent) : QChartView(parent) {
    auto *diagramm = new QChart;
    diagramm->setAnimationOptions(QChart::NoAnimation);
    m_reihe = new QPieSeries(diagramm);
    diagramm->addSeries(m_reihe);
    diagramm->legend()->setAlignment(Qt::AlignRight);
    diagramm->legend()->show();
    m_fussnote = new QGraphicsSimpleTextItem(diagramm);
    // The view comes with an empty chart of its own, which setChart releases without deleting it.
    QChart *leer = chart();
    // From here on chart() returns the new chart, so the empty one has to be fetched before.
    setChart(diagramm);
    delete leer;
    setRenderHint(QPainter::Antialiasing);
    setBackgroundBrush(Qt::white);
    diagramm->setBackgroundBrush(Qt::white);
}

void Tortenansicht::zeigen(const Tortendiagramm &d) {
    if (d.Titel)
        chart()->setTitle(QString::fromStdString(*d.Titel));
    m_reihe->clear();
    for (const Tortenstueck &s : d.Stuecke)
        m_reihe->append(QString::fromStdString(s.Beschriftung), s.Wert);
    m_fussnote->setText(QString::fromStdString(d.Fussnote));
    fussnoteSetzen();
}

QString Tortenansicht::titel() const {
    return chart()->title();
}

QString Tortenansicht::fussnote() const {
    return m_fussnote->text();
}

QStringList Tortenansicht::beschriftungen() const {
    QStringList l;
    for (const QPieSlice *s : m_reihe->slices())
        l << s->label();
    return l;
}

QList<double> Tortenansicht::werte() const {
    QList<double> l;
    for (const QPieSlice *s : m_reihe->slices())
        l << s->value();
    return l;
}

void Tortenansicht::resizeEvent(QResizeEvent *e) {
    // The base class resizes the chart first, because the footnote is placed from the chart's new
    // rectangle.
    QChartView::resizeEvent(e);
    fussnoteSetzen();
}

void Tortenansicht::fussnoteSetzen() {
    // The footnote sits centred under the pie; the chart keeps room for it at its bottom edge.
    const QRectF flaeche = chart()->rect();
    const QRectF text = m_fussnote->boundingRect();
    QMargins r = chart()->margins();
    // For a text 20 high the bottom margin is 32 and the text starts 26 above the edge, which
    // leaves 6 free above and below it.
    r.setBottom(int(text.height()) + 12);
    chart()->setMargins(r);
    m_fussnote->setPos(flaeche.left() + (flaeche.width() - text.width()) / 2, flaeche.bottom() - text.height() - 6);
}

} // namespace tarvelin
