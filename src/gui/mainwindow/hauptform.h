#pragma once

#include "core/optimizer/laden.h"
#include "core/report/berichtstext.h"
#include "gui/common/bild.h"
#include "gui/common/raster.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <memory>

namespace tarvelin {

struct Module1;
class Report;
class Szenarioanalyse;

/// The main window's extra-component boxes and fish-meal choice, as a scenario run sets them and puts them back.
struct Zusatzkomponenten {
    bool PC = false;
    bool CC = false;
    bool F = false;
    bool MRBD = false;
    /// Selection index of the fish-meal box; -1 leaves the box as it is.
    int Fischmehl = -1;
};

/// The main window: substance list and editor, available and chosen components, options, the optimization
/// and its result line, the menus. The controls are private; each carries its documented name as objectName.
/// Other windows read and set the window through the few methods below. The handlers are spread over the
/// files of this folder by the subsystem they serve; each file connects its own in a `verbinde...` function
/// that the constructor calls.
class Hauptform : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptform(Module1 &m, QWidget *parent = nullptr);
    ~Hauptform() override;

    Module1 &modul() { return m_m; }

    /// The start-up sequence: reads the data files and fills every list. False when a data file could not be
    /// read; the message naming the file has then been shown.
    bool Form_Load();

    /// The system's decimal separator, handed to every core formatter.
    char dezimaltrenner() const;
    /// The name of the selected substance; empty when none is selected.
    QString gewaehlteSubstanz() const;
    /// What the report writer and the pie chart read of the window at this moment: the selected substance,
    /// species, criterion and fish-meal type, the four option boxes, and the start screen's maker line and date.
    Berichtseingaben berichtseingaben() const;
    /// The selections and boxes that one run is built from, as they stand on the window.
    Laufoptionen laufoptionen() const;

    /// Hides the result line and the "Report" button (every change of an input does this).
    void ergebnisVerbergen();
    /// Refuses a run without chosen components as the single run does: the chosen list's label red while the
    /// message is shown. True when components are chosen.
    bool komponentenGewaehlt();
    /// The extra-component boxes and the fish-meal choice as they stand.
    Zusatzkomponenten zusatzkomponenten() const;
    /// Ticks the extra-component boxes (their change handlers run as for the user) and selects the fish meal.
    void setzeZusatzkomponenten(const Zusatzkomponenten &z);

    /// Shows Module1's two component lists (texts and the three hidden lists each) in the eight list widgets.
    /// Whoever changes `Fischfutter1` or `Fischfutter2` in Module1 calls this; entries that did not change keep
    /// their selection.
    void zeigeKomponentenlisten();
    /// Shows Module1's substance names in `Schadstoffliste` and selects entry 0 (running the list's selection
    /// handler); "Del" is enabled exactly when there are at least two.
    void zeigeSchadstoffliste();

    /// The windows of the scenario analysis, made on first use and closed with the main window.
    Szenarioanalyse &szenarioanalyse();

    /// True while the substance editor is open.
    bool editorOffen() const;
    /// True while the editor edits an existing substance ("Edit"), false for a new one and outside the editor.
    bool bearbeitetSubstanz() const { return Bearbeiten; }
    /// The tooltip's press position on the available list.
    QPointF tooltipPunkt() const { return {InfoX, InfoY}; }

signals:
    /// The program ends: every window is being closed and the event loop told to quit.
    void programmBeendet();

public slots:
    // Start-up, lists, exit, menus (hauptform.cpp)
    void Futterliste_aktualisieren();
    void Schadstoffliste_Click();
    void Rein_Click();
    void raus_Click();
    void alle_rein_Click();
    void alle_raus_Click();
    void Ende_Click();
    void restore_Click();
    void save_Click();
    void exit_Click();
    void Image1_Click();
    void M_About_Click();
    void MenuFischfutter_Click(); ///< "&Feed components"
    void Command1_Click();        ///< "Show details"

    // Substance editor and residue grid (substanzeditor.cpp)
    void lade_Schadstoffwerte();
    void Add_Click();
    void Edit_Click();
    void Abbrechen_Click();
    /// False, with a message and nothing stored, when a residue value lies beyond the range of numbers.
    bool uebernehme_Werte();
    void Kopieren_Click();
    void Loeschen_Click();
    void Go_Click();
    /// Done: the editor's commit and leaving it (`Ende_Click` with the caption "Done"). False when the commit
    /// refused the grid's values and the editor stays open; true otherwise, also when no editor was open.
    bool editorFertig();

    // Help popups and help file (hilfe.cpp)
    void Image2_Click();
    void Image3_Click();
    void Image4_Click();
    void Image5_Click();
    void Image6_Click();
    void Image7_Click();
    void Image8_Click();
    void menuHilfe_Click();

    // Optimization (hauptform_optimierung.cpp)
    void Optimierung_Click();
    /// One optimization with the options on the window; true when it was solved.
    bool EinfacheOptimierung();

    // Report (hauptform_report.cpp)
    void ReportButton_Click();

    // Scenarios (hauptform_szenarien.cpp)
    void Optimierung2_Click();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    // The substance editor's key and click handling works on the editor's controls.
    friend class SubstanzeditorTasten;

    // --- Substances (database) -------------------------------------------------------------------------------
    QLabel *Label32 = nullptr;
    QListWidget *Schadstoffliste = nullptr;
    QPushButton *Add = nullptr;
    QPushButton *Edit = nullptr;
    QPushButton *Kopieren = nullptr;
    QPushButton *Loeschen = nullptr;

    // --- Components ------------------------------------------------------------------------------------------
    QLabel *Label31 = nullptr;
    QListWidget *Fischfutter1 = nullptr;
    QLabel *Label1 = nullptr;
    QListWidget *Fischfutter2 = nullptr;
    QPushButton *Rein = nullptr;
    QPushButton *alle_rein = nullptr;
    QPushButton *raus = nullptr;
    QPushButton *alle_raus = nullptr;
    QPushButton *Command1 = nullptr; ///< "Show details"
    QListWidget *Fischfutter1Commodity = nullptr;
    QListWidget *Fischfutter1Kategorie = nullptr;
    QListWidget *Fischfutter1ArtSchadstoffwert = nullptr;
    QListWidget *Fischfutter2Commodity = nullptr;
    QListWidget *Fischfutter2Kategorie = nullptr;
    QListWidget *Fischfutter2ArtSchadstoffwert = nullptr;

    // --- Options ---------------------------------------------------------------------------------------------
    QLabel *Label9 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QRadioButton *Option3 = nullptr; ///< "Common carp"
    QRadioButton *Option4 = nullptr; ///< "Rainbow trout"
    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1 = nullptr; ///< "Minimum"
    QRadioButton *Option2 = nullptr; ///< "Maximum"
    QCheckBox *Check1 = nullptr;     ///< fish meal (PC)
    QCheckBox *Check4 = nullptr;     ///< starch (CC)
    QCheckBox *Check5 = nullptr;     ///< oil (F)
    QCheckBox *Check2 = nullptr;     ///< MRBD
    QComboBox *Fischarten = nullptr;
    QComboBox *MinMax = nullptr;
    QComboBox *Fischmehl = nullptr;
    QLabel *FischmehlCaption = nullptr;

    // --- Optimization and result -----------------------------------------------------------------------------
    QPushButton *Optimierung = nullptr;
    QPushButton *Optimierung2 = nullptr; ///< "Optimize all Scenarios"
    QTextEdit *Ergebnis = nullptr;       ///< the result line
    QPushButton *ReportButton = nullptr;
    QPushButton *Ende = nullptr;

    // --- Pictures, step numbers, lines -----------------------------------------------------------------------
    Bild *Image1 = nullptr; ///< the logo
    Bild *Image2 = nullptr;
    Bild *Image3 = nullptr;
    Bild *Image4 = nullptr;
    Bild *Image5 = nullptr;
    Bild *Image6 = nullptr;
    Bild *Image7 = nullptr;
    Bild *Image8 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QFrame *Line1 = nullptr;
    QFrame *Line2 = nullptr;

    // --- Substance editor ------------------------------------------------------------------------------------
    QLineEdit *Schadstoffname = nullptr;
    QLabel *Label5 = nullptr; ///< "Substance:"
    QLineEdit *Suche = nullptr;
    QPushButton *Go = nullptr;
    QPushButton *Abbrechen = nullptr;
    Raster *schadstoffwerte = nullptr;
    QLineEdit *EingabeSchadstoff = nullptr;
    QComboBox *ArtSchadstoffwertCombo = nullptr;
    /// True while the editor edits an existing substance ("Edit"), false for a new one ("Add").
    bool Bearbeiten = false;

    // --- Menus -----------------------------------------------------------------------------------------------
    QMenu *MenuProgramm = nullptr;
    QAction *restore = nullptr;         ///< "&restore original data base"
    QAction *save = nullptr;            ///< "&save"
    QAction *exit = nullptr;            ///< "e&xit"
    QMenu *MenuEdit = nullptr;          ///< "&Edit"
    QAction *MenuFischfutter = nullptr; ///< "&Feed components"
    QMenu *MenuHilfe = nullptr;         ///< "?"
    QAction *menuHilfe = nullptr;       ///< "&Help"
    QAction *M_About = nullptr;         ///< "&About"

    /// The tooltip's press position on the available list.
    float InfoX = 0, InfoY = 0;

    void verbindeEditor();
    void verbindeHilfe();
    void verbindeOptimierung();
    void verbindeReport();
    void verbindeSzenarien();

    /// Selection index of the substance list (0-based), -1 when none.
    int substanzIndex() const;
    /// The exit's questions and writing; true when the program may end.
    bool beendenFragen();
    /// Writes the feed database; false, with a message that names the file and says what the user can do about
    /// a refused text, when it could not be written.
    bool datenbankSchreiben();
    /// Ends the program: closes every top-level window and quits the event loop.
    void programmBeenden();
    void einfachesLayout();
    void baueSteuerelemente();
    void baueMenues();

    // The editor's layouts (substanzeditor.cpp).
    /// Leaving the editor's simple-mode rows: they come after the others and win over them.
    void einfacheModusRueckkehr(bool fertig);
    /// The editor layout: grid, name box and search in place of the component lists, options and buttons.
    void editorLayout();
    void verlasseEditor(bool fertig);
    /// Selects entry `zeile` of the substance list and runs its selection handler once, also when the entry was
    /// already the current one.
    void waehleSubstanz(int zeile);

    Module1 &m_m;
    bool m_beendet = false;
    QPointer<QWidget> m_ueber; ///< the about box opened from the logo
    /// The windows of the scenario analysis: its report window, the detail windows and the never-shown
    /// detail window that hands a scenario's report on.
    std::unique_ptr<Szenarioanalyse> m_szenarioanalyse;
};

} // namespace tarvelin
