#pragma once

#include <QObject>

#include <utility>

class QEvent;

namespace tarvelin {

class Hauptform;

/// The substance editor's in-cell editing of the residue grid and the keys and clicks of its controls: the
/// kind combo and the value editor laid over the current cell, typing on the grid, the value editor's
/// character filter and column paste, the substance list's Delete and Ctrl+C, Enter in the search box and the
/// name box's click. It watches those controls' events and works on the main window's controls, as its friend.
class SubstanzeditorTasten : public QObject {
    Q_OBJECT
public:
    /// Connects to the grid and the combo and watches the value editor, the name box, the search box and the
    /// substance list. Child of the window.
    explicit SubstanzeditorTasten(Hauptform &form);

    void platziere_EingabeSchadstoff();
    void platziere_ArtSchadstoffwertCombo();

    void schadstoffwerte_Click();
    /// A key on the grid, with its key code and shift state.
    void schadstoffwerte_KeyDown(int taste, int umschalt);
    void ArtSchadstoffwertCombo_Click();
    void EingabeSchadstoff_Click();
    void EingabeSchadstoff_DblClick();
    /// A key in the value editor; true when the key was handled here and the text box must not see it.
    bool EingabeSchadstoff_KeyDown(int taste, int umschalt);
    /// A character typed in the value editor; true when it is discarded (or replaced) here.
    bool EingabeSchadstoff_KeyPress(char32_t zeichen);
    /// A key on the substance list; true when handled here.
    bool Schadstoffliste_KeyDown(int taste, int umschalt);
    /// A key in the search box; true when handled here.
    bool Suche_KeyDown(int taste);
    void Schadstoffname_Click();

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    /// The rows from the current row down to the selection's end row; empty when the block was dragged upwards.
    std::pair<int, int> ausgewaehlteZeilen() const;
    /// Writes the residue box's text into the value cell of every selected row.
    void eingabeInAuswahl();
    /// Column of `ArtSchadstoffwertPuffer` that the editor works in.
    int pufferSpalte() const;
    void einfuegen();

    Hauptform &f;
    // The watched controls, kept here: events still arrive while the window is being destroyed, when its own
    // members may no longer be touched.
    QObject *m_eingabe;
    QObject *m_name;
    QObject *m_suche;
    QObject *m_liste;
    QObject *m_listenflaeche;
    bool m_eingabeGedrueckt = false;
};

} // namespace tarvelin
