/*
 * Copies the state of the main window's controls into one plain structure, so that its readers
 * need not touch the widgets; later changes in the window call for a new copy.
 */
#include "gui/report/berichtseingaben.h"

#include "core/database/module1.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/mainwindow/infoscreen.h"

namespace tarvelin {

Berichtseingaben berichtseingaben(Hauptform &h) {
    Berichtseingaben e;
    const QListWidgetItem *substanz = h.Schadstoffliste->currentItem();
    // The list has no current item until one is chosen; the name is then empty.
    e.Schadstoffname = substanz ? substanz->text().toStdString() : std::string();
    e.Schadstoffindex = h.substanzIndex();
    e.Fischartname = h.Fischarten->currentText().toStdString();
    // A combo box without a selection gives -1, which is passed on unchanged.
    e.Kriteriumindex = h.MinMax->currentIndex();
    e.Kriterium = h.MinMax->currentText().toStdString();
    e.Fischmehlindex = h.Fischmehl->currentIndex();
    e.Check1 = h.Check1->isChecked();
    e.Check4 = h.Check4->isChecked();
    e.Check5 = h.Check5->isChecked();
    e.Check2 = h.Check2->isChecked();
    e.Check2Beschriftung = h.Check2->text().toStdString();
    e.Herstellerzeile = Infoscreen::herstellerzeile().toStdString();
    e.Versionsdatum = Infoscreen::versionsdatum(h.modul()).toStdString();
    return e;
}

} // namespace tarvelin
