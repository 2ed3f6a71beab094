/*
 * Gives three main-window members bodies without effect; EinfacheOptimierung reports false.
 */
#include "mainwindow/hauptform.h"

#include "database/module1.h"

namespace tarvelin {

void Hauptform::verbindeOptimierung() {}

void Hauptform::Optimierung_Click() {}
bool Hauptform::EinfacheOptimierung() { return false; }

} // namespace tarvelin
