#include "gui/mainwindow/hauptform.h"

#include "core/database/module1.h"
#include "gui/mainwindow/infoscreen.h"
#include "gui/report/reportfenster.h"

namespace tarvelin {

void Hauptform::verbindeReport() {
    connect(ReportButton, &QPushButton::clicked, this, &Hauptform::ReportButton_Click);
}

QString Hauptform::gewaehlteSubstanz() const {
    const QListWidgetItem *substanz = Schadstoffliste->currentItem();
    return substanz ? substanz->text() : QString();
}

Berichtseingaben Hauptform::berichtseingaben() const {
    Berichtseingaben e;
    e.Schadstoffname = gewaehlteSubstanz().toStdString();
    e.Schadstoffindex = substanzIndex();
    e.Fischartname = Fischarten->currentText().toStdString();
    e.Kriteriumindex = MinMax->currentIndex();
    e.Kriterium = MinMax->currentText().toStdString();
    e.Fischmehlindex = Fischmehl->currentIndex();
    e.Check1 = Check1->isChecked();
    e.Check4 = Check4->isChecked();
    e.Check5 = Check5->isChecked();
    e.Check2 = Check2->isChecked();
    e.Check2Beschriftung = Check2->text().toStdString();
    e.Herstellerzeile = Infoscreen::herstellerzeile().toStdString();
    e.Versionsdatum = Infoscreen::versionsdatum(m_m).toStdString();
    return e;
}

void Hauptform::ReportButton_Click() {
    // A single run's window is made afresh for every report and lives until it closes; the main window is
    // hidden meanwhile (the report writer hides it, closing the window shows it again).
    Report fenster(m_m, *this, this);
    fenster.Berichtschreiben();
    fenster.exec();
}

} // namespace tarvelin
