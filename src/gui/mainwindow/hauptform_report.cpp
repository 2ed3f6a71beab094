#include "gui/mainwindow/hauptform.h"

#include "core/database/module1.h"
#include "gui/report/reportfenster.h"

namespace tarvelin {

void Hauptform::verbindeReport() {
    connect(ReportButton, &QPushButton::clicked, this, &Hauptform::ReportButton_Click);
}

void Hauptform::ReportButton_Click() {
    // A single run's window is made afresh for every report and lives until it closes; the main window is
    // hidden meanwhile (the report writer hides it, closing the window shows it again).
    Report fenster(m_m, *this, this);
    fenster.Berichtschreiben();
    fenster.exec();
}

} // namespace tarvelin
