/*
 * Gives two Hauptform methods empty bodies, so calling them does nothing.
 */
#include "mainwindow/hauptform.h"

#include "database/module1.h"

namespace tarvelin {

void Hauptform::verbindeSzenarien() {}

void Hauptform::Optimierung2_Click() {}

} // namespace tarvelin
