#pragma once

#include "core/report/diagramm.h"

#include <QChartView>
#include <QColor>
#include <QString>
#include <QStringList>

class QGraphicsSimpleTextItem;
class QPieSeries;

namespace tarvelin {

/// The report windows' pie chart: a title, a two-dimensional pie of at most six slices with their labels in
/// the legend, and a footnote under the pie. It shows what the core's chart drawing returns.
class Tortenansicht : public QChartView {
    Q_OBJECT
public:
    explicit Tortenansicht(QWidget *parent = nullptr);

    /// Shows a drawing: its slices (largest first) and footnote, and its title unless it keeps the old one.
    void zeigen(const Tortendiagramm &d);

    QString titel() const;
    QString fussnote() const;
    /// The slice labels as shown, in order.
    QStringList beschriftungen() const;
    /// The slice colours, in order.
    QList<QColor> farben() const;
    /// The slice values, in order.
    QList<double> werte() const;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void fussnoteSetzen();

    QPieSeries *m_reihe = nullptr;
    QGraphicsSimpleTextItem *m_fussnote = nullptr;
};

} // namespace tarvelin
