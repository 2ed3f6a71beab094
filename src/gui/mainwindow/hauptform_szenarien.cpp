/*
 * Starts the scenario run: marks it in Module1, hides the previous result and has the scenario
 * report draw its table.
 */
#include "gui/mainwindow/hauptform.h"

#include "core/database/module1.h"
#include "gui/report/reportfenster.h"
#include "gui/scenarios/szenarioanalyse.h"

namespace tarvelin {

void Hauptform::verbindeSzenarien() {
    connect(Optimierung2, &QPushButton::clicked, this, &Hauptform::Optimierung2_Click);
}

void Hauptform::Optimierung2_Click() {
    m_m.AlleSzenarien = true;
    ReportButton->hide();
    Ergebnis->hide();
    MinMax->setCurrentIndex(Option1->isChecked() ? 1 : 0);
    // laufoptionen() and berichtseingaben() read this combo, not the radio buttons, so it must be
    // set before the table is drawn.
    Fischarten->setCurrentIndex(Option3->isChecked() ? 0 : 1);
    szenarioanalyse().report().Tabellezeichnen();
}

} // namespace tarvelin
