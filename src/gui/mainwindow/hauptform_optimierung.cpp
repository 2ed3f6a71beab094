#include "gui/mainwindow/hauptform.h"

#include "core/common/zahlen.h"
#include "core/database/module1.h"
#include "core/optimizer/laden.h"
#include "core/optimizer/rechnen.h"
#include "core/scenarios/szenarien.h"
#include "gui/common/plattform.h"
#include "gui/report/reportfenster.h"
#include "gui/scenarios/szenarioanalyse.h"

namespace tarvelin {

namespace {

/// A check box's value as the model builder counts it: 0 unticked, 1 ticked, 2 greyed.
int kastenwert(const QCheckBox *k) {
    switch (k->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void faerben(QLabel *label, const QColor &farbe) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, farbe);
    label->setPalette(p);
}

} // namespace

void Hauptform::verbindeOptimierung() {
    connect(Optimierung, &QPushButton::clicked, this, &Hauptform::Optimierung_Click);
}

Laufoptionen Hauptform::laufoptionen() const {
    Laufoptionen o;
    o.Schadstoffindex = substanzIndex();
    o.Fischart = Fischarten->currentIndex();
    o.Fischmehlsorte = Fischmehl->currentIndex();
    o.Check1 = kastenwert(Check1);
    o.Check2 = kastenwert(Check2);
    o.Check4 = kastenwert(Check4);
    o.Check5 = kastenwert(Check5);
    return o;
}

bool Hauptform::komponentenGewaehlt() {
    if (Fischfutter2->count() > 0)
        return true;
    faerben(Label1, QColor(255, 0, 0));
    Plattform::aktuell().info(QString::fromLatin1(MeldungKeineKomponenten));
    faerben(Label1, QColor(0, 0, 0));
    return false;
}

Zusatzkomponenten Hauptform::zusatzkomponenten() const {
    return {Check1->isChecked(), Check4->isChecked(), Check5->isChecked(), Check2->isChecked(),
            Fischmehl->currentIndex()};
}

void Hauptform::setzeZusatzkomponenten(const Zusatzkomponenten &z) {
    Check1->setChecked(z.PC);
    if (z.Fischmehl >= 0 && z.Fischmehl < Fischmehl->count())
        Fischmehl->setCurrentIndex(z.Fischmehl);
    Check2->setChecked(z.MRBD);
    Check4->setChecked(z.CC);
    Check5->setChecked(z.F);
}

void Hauptform::Optimierung_Click() {
    m_m.AlleSzenarien = false;
    EinfacheOptimierung();
}

bool Hauptform::EinfacheOptimierung() {
    // In the simple layout every available component takes part.
    if (m_m.EinfacherModus) {
        const Listeneintraege &verfuegbar = m_m.Fischfutter1;
        Listeneintraege &gewaehlt = m_m.Fischfutter2;
        for (std::size_t i = 0; i < verfuegbar.size(); ++i) {
            if (i < gewaehlt.size()) {
                gewaehlt.texte[i] = verfuegbar.texte[i];
                gewaehlt.commodity[i] = verfuegbar.commodity[i];
                gewaehlt.kategorie[i] = verfuegbar.kategorie[i];
                gewaehlt.artSchadstoffwert[i] = verfuegbar.artSchadstoffwert[i];
            } else {
                gewaehlt.anhaengen(verfuegbar.texte[i], verfuegbar.commodity[i], verfuegbar.kategorie[i],
                                   verfuegbar.artSchadstoffwert[i]);
            }
        }
        zeigeKomponentenlisten();
    }

    MinMax->setCurrentIndex(Option1->isChecked() ? KriteriumMinimum : KriteriumMaximum);
    Fischarten->setCurrentIndex(Option3->isChecked() ? 0 : 1);
    // The fish meal is the type selected in the fish-meal box: the simple layout offers that choice, and a
    // result for a fish meal the user did not pick would be misleading.

    if (m_m.Fischfutter2.empty()) {
        komponentenGewaehlt();
        ergebnisVerbergen();
        return false;
    }

    Ergebnis->clear();
    if (Report *szenarioReport = m_szenarioanalyse ? m_szenarioanalyse->reportWennGeladen() : nullptr)
        szenarioReport->setBerichtText(QString());

    Laden(m_m, laufoptionen());
    zeigeKomponentenlisten(); // the model builder filled the chosen list's hidden data
    if (m_m.Modell.Rueckstandssumme == 0.0) {
        Plattform::aktuell().info(QStringLiteral("The residue values of substances are possiblibly all zero. "
                                                 "Check the pollutants value and try again."));
        ergebnisVerbergen();
        return false;
    }

    Rechnen(m_m, MinMax->currentIndex());
    if (!m_m.Ergebnis.Loesbar) {
        Plattform::aktuell().info(QStringLiteral("The problem is not solvable. Add more or try different components."));
        ergebnisVerbergen();
        return false;
    }

    if (m_m.AlleSzenarien) {
        ergebnisVerbergen();
        return true;
    }

    const double wert = m_m.Ergebnis.Zielwert;
    const QString name = substanzIndex() >= 0 && substanzIndex() < static_cast<int>(m_m.Schadstoffnamen.size())
                             ? QString::fromStdString(m_m.Schadstoffnamen[static_cast<std::size_t>(substanzIndex())])
                             : QString();
    const QString zeile = MinMax->currentText() + QStringLiteral(" dietary burden based on ") + name +
                          QStringLiteral(" is ") + QString::fromStdString(formatMuster(wert, 3, dezimaltrenner())) +
                          QStringLiteral(" mg/kg.");
    Ergebnis->show();
    Ergebnis->setFocus();
    Ergebnis->setPlainText(zeile);
    QTextCursor c(Ergebnis->document());
    c.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    f.setForeground(wert > 0.1 ? QColor(255, 0, 0) : QColor(0, 0, 0));
    c.mergeCharFormat(f);
    ReportButton->show();
    return true;
}

} // namespace tarvelin
