#pragma once

#include "gui/common/raster.h"
#include "gui/report/tortenansicht.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace tarvelin {

struct Module1;
class Hauptform;

/// The views and controls that the report window and the scenario detail window share: the text view, the
/// result table, the pie chart with its chart-kind list, the head line boxes and the buttons, each a protected
/// member with the same objectName, in the same places in both windows. The window builds them once, in its
/// constructor, with `baueAnsichten`.
class Berichtsansichten {
protected:
    Raster *ErgebnisGrid = nullptr;      ///< the table view: the result table
    Tortenansicht *MSChart1 = nullptr;   ///< the chart view
    QComboBox *Combo1 = nullptr;         ///< the chart kind: exactly "Dietary Load" and "Feed composition"
    QPushButton *Command1 = nullptr;     ///< "Convert into table" / "Back"
    QPushButton *Command2 = nullptr;     ///< "Draw pie chart" / "Back"
    QPushButton *Drucken = nullptr;      ///< "Print"
    QPushButton *Kopieren = nullptr;     ///< "Copy into Clipboard"
    QPushButton *Fertig = nullptr;       ///< "Done"
    QLabel *Label1 = nullptr;            ///< "Substance:"
    QLineEdit *TextSubstanz = nullptr;   ///< the selected substance
    QLabel *Label2 = nullptr;            ///< "Species:"
    QLineEdit *TextFischname = nullptr;  ///< the selected species
    QLineEdit *TextFischname2 = nullptr; ///< the run's targets, "(8.00% Lipid; 32.00% Protein)"
    /// Never shown: carries the text to the printer (in the report window also the scenario report).
    QTextEdit *RichTextBox1 = nullptr;
    QLabel *Image1 = nullptr; ///< never shown: carries the chart's picture to the printer

    /// The scenario table and its "Open Full Report File" button, which only the report window has.
    struct Szenarioteile {
        Raster *&tabelle;
        QPushButton *&oeffnen;
    };

    /// Builds the controls on `fenster` (and fixes its size), `text` the text view named `textName`; the
    /// scenario parts, where given, hidden. Combo1 stays empty. The controls are made in one fixed order, which
    /// is their stacking and focus order.
    void baueAnsichten(QWidget *fenster, QPlainTextEdit *&text, const char *textName,
                       const Szenarioteile *szenario = nullptr);
    /// Where the table and the chart lie: below the line of the substance and species boxes.
    static QRect ansichtsflaeche();
    /// Empties Combo1 and enters the two chart kinds, none selected, without a signal.
    void diagrammartenEintragen();
    /// The head line boxes from the main window's substance and species and the run's targets.
    void kopfFuellen(const Module1 &m, const Hauptform &h);
    /// The result table's column widths, shared out over its width.
    void ergebnisSpaltenbreitenSetzen();
    /// Draws the pie chart of the kind selected in Combo1 from the latest run.
    void diagrammZeichnen(Module1 &m, Hauptform &h);
};

/// The text of a text view, lines ended by CR LF as the report was written.
QString textMitCrLf(const QPlainTextEdit &text);
/// Sets the text of a text view from lines ended by CR LF or LF, with the report's tab stops (see
/// `tabstoppsSetzen`), so that its columns line up on screen as on paper.
void setzeTextMitCrLf(QPlainTextEdit &text, const QString &inhalt);

} // namespace tarvelin
