#pragma once

#include "gui/common/raster.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace tarvelin {

struct Module1;

/// The catalogue's windows share one namespace (see komponentenliste.h).
/// The read-only details view of the available components of the selected substance: one row per entry of
/// the list of available components with the values the optimizer uses, searchable, copied and printed as a
/// whole. Every control is private and carries its name as objectName.
class Futterkomponenten : public QDialog {
    Q_OBJECT
public:
    /// `substanz` is the selection index of the substance list (from 0), `artNamen` the names of the value
    /// kinds by code (`artName`), `trenner` the decimal separator the numbers are shown with.
    Futterkomponenten(const Module1 &m, int substanz, const QStringList &artNamen, char trenner,
                      QWidget *parent = nullptr);

    /// Shows the view modally over `eltern` for the substance with selection index `substanz`.
    static void zeigen(const Module1 &m, int substanz, QWidget *eltern, const QStringList &artNamen);

public slots:
    void Go3_Click();
    void Command2_Click();
    void PrintButton_Click();
    void Fertig_Click();

private:
    QLabel *Label1 = nullptr;             ///< "Substance:"
    QLineEdit *Text1 = nullptr;           ///< the selected substance's name
    QComboBox *SchadstoffCombo = nullptr; ///< the substance names, disabled
    Raster *Kompomenteneigenschaften = nullptr;
    QLineEdit *Suche3 = nullptr; ///< the search text
    QPushButton *Go3 = nullptr;
    QPushButton *Command2 = nullptr;    ///< "Copy to Clipboard"
    QPushButton *PrintButton = nullptr; ///< "Print"
    QPushButton *Fertig = nullptr;      ///< "Done"

    void Form_Load(const Module1 &m, int substanz, const QStringList &artNamen);

    char m_trenner;
};
} // namespace tarvelin
