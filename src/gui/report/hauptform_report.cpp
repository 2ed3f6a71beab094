/*
 * The main window's two report hooks, both with empty bodies.
 */
#include "mainwindow/hauptform.h"

#include "database/module1.h"

namespace tarvelin {

void Hauptform::verbindeReport() {}

void Hauptform::ReportButton_Click() {}

} // namespace tarvelin
