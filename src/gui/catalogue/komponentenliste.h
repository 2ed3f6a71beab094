#pragma once

#include "core/catalogue/katalog.h"
#include "gui/common/raster.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

class QKeyEvent;

namespace tarvelin {

struct Module1;

/// The catalogue's windows live in their own namespace: the core already has a `Komponentenliste` (the main
/// window's component lists).
/// The feed catalogue editor: the feed records as a grid that the user edits in place, extends and shortens,
/// searches, copies and prints. The grid is a working copy; "Save" and "Done" write it back into the program
/// tables and mark the cells that fail a check. Every control is private and carries its name as objectName.
class Komponentenliste : public QDialog {
    Q_OBJECT
public:
    /// `trenner` is the decimal separator the numbers are shown with.
    Komponentenliste(Module1 &m, char trenner, QWidget *parent = nullptr);

    /// Opens the editor modally over `eltern` and returns when it has closed, by whatever way. The caller then
    /// rebuilds what it shows of the feed records (the residue grid and the list of available components).
    static void bearbeiten(Module1 &m, QWidget *eltern);

public slots:
    void Command2_Click();
    void Fertig_Click();
    void Abbrechen_Click();
    void Neuer_Datensatz_Click();
    void Loeschen_Click();
    void Command1_Click();
    void PrintButton_Click();
    void go2_Click();

    void platziere_KategorieCombo();
    void platziere_EingabeText();
    void Kompomenteneigenschaften_Click();
    void Kompomenteneigenschaften_KeyDown(QKeyEvent *e);
    void Kompomenteneigenschaften_KeyPress(const QString &zeichen);
    void EingabeText_Click();
    void EingabeText_DblClick();
    void KategorieCombo_Click(int index);

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    Raster *Kompomenteneigenschaften = nullptr;
    QPushButton *Command2 = nullptr;        ///< "Save"
    QPushButton *Fertig = nullptr;          ///< "Done"
    QPushButton *Abbrechen = nullptr;       ///< "Cancel"
    QPushButton *Neuer_Datensatz = nullptr; ///< "New Record"
    QPushButton *Loeschen = nullptr;        ///< "Del Record"
    QPushButton *Command1 = nullptr;        ///< "Copy to Clipboard"
    QPushButton *PrintButton = nullptr;     ///< "Print"
    QPushButton *go2 = nullptr;             ///< "Go"
    QLineEdit *Suche2 = nullptr;            ///< the search text
    QComboBox *KategorieCombo = nullptr;    ///< the category editor laid over a cell of column 0
    QLineEdit *EingabeText = nullptr;       ///< the text editor laid over a cell of columns 1 to 8

    /// How a write-back of "Save" or "Done" ended.
    enum class Rueckschreibung {
        bestanden, ///< stored, and every cell passed its check
        markiert,  ///< stored, with the failing cells marked green
        abgelehnt  ///< refused with a message (a number beyond the range of a double): nothing stored
    };

    void Form_Load();
    /// The write-back of "Save" and "Done".
    Rueckschreibung zurueckschreiben();
    /// The key handling of the text editor; true when the key was consumed.
    bool EingabeText_KeyDown(QKeyEvent *e);
    bool EingabeText_KeyPress(QKeyEvent *e);
    void schreibeBlock();
    void schreibeZeile(int r);

    Module1 &m_m;
    char m_trenner;
    Katalog m_katalog;
};
} // namespace tarvelin
