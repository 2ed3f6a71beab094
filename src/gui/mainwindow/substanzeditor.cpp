#include "mainwindow/hauptform.h"

#include "database/module1.h"

namespace tarvelin {

void Hauptform::verbindeEditor() {}

void Hauptform::lade_Schadstoffwerte() {}
void Hauptform::Add_Click() {}
void Hauptform::Edit_Click() {}
void Hauptform::Abbrechen_Click() {}
void Hauptform::uebernehme_Werte() {}
void Hauptform::Kopieren_Click() {}
void Hauptform::Loeschen_Click() {}
void Hauptform::Go_Click() {}
void Hauptform::editorFertig() {}

} // namespace tarvelin
