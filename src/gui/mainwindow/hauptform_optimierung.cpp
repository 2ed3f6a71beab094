#include "gui/mainwindow/hauptform.h"

#include "core/database/module1.h"
#include "core/optimizer/einzellauf.h"
#include "core/optimizer/meldungen.h"
#include "core/optimizer/rechnen.h"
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
    const int kriterium = Option1->isChecked() ? KriteriumMinimum : KriteriumMaximum;
    MinMax->setCurrentIndex(kriterium);
    Fischarten->setCurrentIndex(Option3->isChecked() ? 0 : 1);
    // The full layout hides the fish-meal box: its runs use entry 2, and the box shows it, so that a scenario
    // run after a "Details" rerun finds entry 2 again. The simple layout uses the type the user picked.
    Fischmehl->setCurrentIndex(einzellaufFischmehlsorte(m_m, Fischmehl->currentIndex()));

    const Einzellauf lauf = einfacheOptimierung(m_m, laufoptionen(), kriterium, dezimaltrenner());
    // The simple mode's copy and the model builder changed the chosen list and its hidden data.
    zeigeKomponentenlisten();
    if (lauf.Ausgang == Einzellaufausgang::KeineKomponenten) {
        komponentenGewaehlt();
        ergebnisVerbergen();
        return false;
    }

    Ergebnis->clear();
    if (Report *szenarioReport = m_szenarioanalyse ? m_szenarioanalyse->reportWennGeladen() : nullptr)
        szenarioReport->setBerichtText(QString());
    if (!lauf.geloest())
        Plattform::aktuell().info(QString::fromLatin1(lauf.Meldung));
    if (lauf.Ergebniszeile.empty()) {
        ergebnisVerbergen();
        return lauf.geloest();
    }

    Ergebnis->show();
    Ergebnis->setFocus();
    Ergebnis->setPlainText(QString::fromStdString(lauf.Ergebniszeile));
    QTextCursor c(Ergebnis->document());
    c.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    f.setForeground(lauf.UeberGrenzwert ? QColor(255, 0, 0) : QColor(0, 0, 0));
    c.mergeCharFormat(f);
    ReportButton->show();
    return true;
}

} // namespace tarvelin
