#pragma once

#include "core/common/fehler.h"
#include "gui/common/raster.h"
#include "gui/report/berichtsansichten.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <string>
#include <vector>

class QWindow;

namespace tarvelin {

struct Module1;
class Hauptform;

/// The report window: the result of an optimization. After a single run it is shown modally (`exec()`) and
/// offers three views of the run, the text report, the result table and a pie chart, each printable and
/// copyable; after the run over all scenarios it is shown without blocking (`show()`) and holds the scenario
/// table, which the scenario analysis fills and operates (`AllScnErgebnis`, `Command3`, `Command4`).
///
/// Every control is private and carries its name as objectName; those it shares with the scenario detail window
/// come from `Berichtsansichten`. The set-up of `Form_Activate` runs when the
/// window is shown and, in the scenario mode, whenever the user comes back to it from another of the program's
/// windows. Closing it in any way shows the main window again; "Done" also closes the scenario detail windows
/// and resets Report.txt to one blank.
class Report : public QDialog, public Berichtsansichten {
    Q_OBJECT
public:
    Report(Module1 &m, Hauptform &h, QWidget *parent = nullptr);
    ~Report() override;

    /// The scenario detail windows that are open; "Done" closes every one that is set.
    std::array<QPointer<QWidget>, 16> Szenarioberichte{};

    bool TabelleAktiv = false;  ///< the table view is shown
    bool DiagrammAktiv = false; ///< the chart view is shown
    /// The row end of the clipboard text of a grid.
    const QString Zeilenende = QStringLiteral("\r\n");

    /// The text of `Bericht`, lines ended by CR LF as the report was written.
    QString berichtText() const;
    /// Sets the text of `Bericht` (lines ended by CR LF or LF).
    void setBerichtText(const QString &text);
    /// The latest scenario report with its header, for a new scenario detail window (empty after a single run).
    QString berichtNeu() const { return m_berichtNeu; }
    /// The head line of every grid printout of this window: substance, species and the run's targets.
    QString druckTitel() const;
    /// The run's targets as `TextFischname2` shows them.
    QString zielgehaltText() const;

    // The scenario mode (report_szenarien.cpp).
    /// The summary of the latest complete scenario run, put at the head of the full report.
    QString Zusammenfassung;
    /// The header of the full report, built anew at every switch to it.
    QString Kopfzeilen;
    /// Runs the sixteen scenarios for the main window's substance and components, fills the scenario table,
    /// Report.txt and the summary, lays the "Details" buttons over the table, gives the main window its boxes
    /// and fish-meal choice back and shows this window without blocking.
    void Tabellezeichnen();
    /// Connects `Command3` and the "Details" buttons; the scenario analysis calls it once for its window.
    void verbindeSzenarien();

public slots:
    /// Writes the report of the latest run (single run: text, result table, and the main window hidden;
    /// scenario mode: the report appended to Report.txt, Report.rtf replaced, `Bericht` emptied). A report
    /// file that cannot be written is named in a message; the report is shown all the same.
    void Berichtschreiben();
    /// The set-up for the mode in force (`AlleSzenarien`): the text view after a single run, the scenario table
    /// in the scenario mode.
    void Form_Activate();
    void Command1_Click();
    void Command2_Click();
    /// Draws the pie chart of the kind selected in `Combo1` (all three events of the list come here).
    void Diagrammzeichnen();
    void Drucken_Click();
    void Kopieren_Click();
    void Fertig_Click();
    /// Closing the window in any way: the main window is shown again.
    void Form_Unload();
    /// "Open Full Report File" / "Back": the full report (also written to Report.txt and opened in the text
    /// viewer) or the scenario table again.
    void Command3_Click();
    /// "Details" of scenario row Index + 1: reruns it with its options and shows it in its own detail window.
    void Command4_Click(int Index);

public:
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QPlainTextEdit *Bericht = nullptr; ///< the text view (Courier New); holds the report text
    Raster *AllScnErgebnis = nullptr;  ///< the scenario table (scenario mode)
    QPushButton *Command3 = nullptr;   ///< "Open Full Report File" (scenario mode)
    /// The sixteen "Details" buttons of the scenario table, one control array: all are named "Command4", each
    /// carries its index 0..15 in the property "Index". Hidden in the single-run mode; the scenario analysis
    /// places, shows and connects them.
    std::array<QPushButton *, 16> Command4{};

    void baueSteuerelemente();
    void combo1Fuellen();
    void textDrucken();
    void fensterGewechselt(QWindow *neu);
    void dateifehlerMelden(const std::vector<Dateifehler> &fehler);
    /// Places the "Details" buttons over column 3 of the scenario table rows 1 to 16.
    void detailsKnoepfeLegen();
    /// The buttons of the table view, which the set-up shows in the scenario mode: "Open Full Report File" and,
    /// once a complete run has laid them out, the "Details" buttons.
    void szenarioTabellenansicht();

    Module1 &m_m;
    Hauptform &m_h;
    QString m_berichtNeu;
    QPointer<QWindow> m_vorher; ///< the window that had the focus before this one
    bool m_gewechselt = false;  ///< the chart-kind list's entry changed since the user's latest choice
};

} // namespace tarvelin
