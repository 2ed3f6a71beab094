#include "mainwindow/hauptform.h"

#include "database/module1.h"

namespace tarvelin {

void Hauptform::verbindeHilfe() {}

void Hauptform::Image2_Click() {}
void Hauptform::Image3_Click() {}
void Hauptform::Image4_Click() {}
void Hauptform::Image5_Click() {}
void Hauptform::Image6_Click() {}
void Hauptform::Image7_Click() {}
void Hauptform::Image8_Click() {}
void Hauptform::menuHilfe_Click() {}

} // namespace tarvelin
