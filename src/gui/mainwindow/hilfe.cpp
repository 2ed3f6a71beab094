#include "gui/mainwindow/hauptform.h"

#include "core/database/hilfetexte.h"
#include "core/database/module1.h"
#include "gui/common/handcursor.h"
#include "gui/common/plattform.h"
#include "gui/mainwindow/hilfedialog.h"

#include <filesystem>
#include <system_error>

namespace tarvelin {

namespace {
void zeige(const Hilfetext &h, const Module1 &m) {
    Dialog::zeigen(QString::fromStdString(h.titel), QString::fromStdString(h.text), Handcursor::datenpfad(m));
}
} // namespace

void Hauptform::verbindeHilfe() {
    const std::pair<Bild *, void (Hauptform::*)()> symbole[] = {
        {Image2, &Hauptform::Image2_Click}, {Image3, &Hauptform::Image3_Click}, {Image4, &Hauptform::Image4_Click},
        {Image5, &Hauptform::Image5_Click}, {Image6, &Hauptform::Image6_Click}, {Image7, &Hauptform::Image7_Click},
        {Image8, &Hauptform::Image8_Click}};
    for (const auto &[bild, handler] : symbole)
        if (bild)
            connect(bild, &Bild::geklickt, this, handler);
    if (menuHilfe)
        connect(menuHilfe, &QAction::triggered, this, &Hauptform::menuHilfe_Click, Qt::UniqueConnection);

    // The hand cursor over the window's buttons, lists, check and option boxes and the logo.
    Handcursor::anbringen(this,
                          {"Abbrechen", "Add",      "alle_raus",   "alle_rein",    "Check1",       "Check2",
                           "Command1",  "Edit",     "Ende",        "Go",           "Image1",       "Image3",
                           "Kopieren",  "Loeschen", "Optimierung", "Optimierung2", "Option1",      "Option2",
                           "Option3",   "Option4",  "raus",        "Rein",         "ReportButton", "Schadstoffliste"},
                          m_m);
    // The component lists point with the hand only while they have something to pick.
    if (Fischfutter1)
        Handcursor::anbringenWenn(
            Fischfutter1, [this] { return Fischfutter1->count() > 0; }, m_m);
    if (Fischfutter2)
        Handcursor::anbringenWenn(
            Fischfutter2, [this] { return Fischfutter2->count() > 0; }, m_m);
    // The residue grid points with the hand while its current cell is in one of the two editable columns.
    if (schadstoffwerte)
        Handcursor::anbringenWenn(
            schadstoffwerte, [this] { return schadstoffwerte->col() == 4 || schadstoffwerte->col() == 5; }, m_m);
    // The fish-meal list takes the hand with its first selection (by the user or in code); the kind combo of
    // the residue grid when the user has chosen a kind.
    if (Fischmehl)
        Handcursor::nachAuswahl(Fischmehl, m_m, true);
    if (ArtSchadstoffwertCombo)
        Handcursor::nachAuswahl(ArtSchadstoffwertCombo, m_m);
}

void Hauptform::Image2_Click() {
    zeige(hilfeImage2(m_m, dezimaltrenner()), m_m);
}
void Hauptform::Image3_Click() {
    zeige(hilfeImage3(), m_m);
}
void Hauptform::Image4_Click() {
    zeige(hilfeImage4(), m_m);
}
void Hauptform::Image5_Click() {
    const QString eintrag = Fischmehl && Fischmehl->count() > 2 ? Fischmehl->itemText(2) : QString();
    zeige(hilfeImage5(eintrag.toStdString()), m_m);
}
void Hauptform::Image6_Click() {
    zeige(hilfeImage6(), m_m);
}
void Hauptform::Image7_Click() {
    zeige(hilfeImage7(), m_m);
}
void Hauptform::Image8_Click() {
    zeige(hilfeImage8(), m_m);
}

void Hauptform::menuHilfe_Click() {
    // Without a help file there is nothing to show, and the user is not told either; a help file that the
    // desktop cannot show is named in a message.
    const std::filesystem::path datei = m_m.Startverzeichnis / "help.chm";
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler))
        return;
    Plattform::aktuell().oeffnenOderMelden(QString::fromStdU16String(datei.u16string()), this);
}

} // namespace tarvelin
