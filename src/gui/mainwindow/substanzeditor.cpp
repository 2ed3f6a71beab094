/*
 * Turns the main window into the substance editor and back, and carries the grid's contents from
 * and to Module1. Edit_Click fills the grid from the selected substance and then opens the editor
 * through Add_Click, which on its own opens it for a new substance. editorFertig stores and
 * leaves, Abbrechen_Click leaves without storing. Three pieces of state tie the methods together:
 * Bearbeiten tells editing from adding, the caption of Ende tells whether the editor is open, and
 * ArtSchadstoffwertPuffer holds the kinds until they are stored.
 */
#include "gui/mainwindow/hauptform.h"

#include "core/catalogue/katalog.h"
#include "core/common/zahlen.h"
#include "core/database/futtermitteldatei.h"
#include "core/database/module1.h"
#include "core/database/substanzen.h"
#include "gui/common/beschriftungen.h"
#include "gui/common/hervorhebung.h"
#include "gui/common/plattform.h"
#include "gui/common/twips.h"
#include "gui/mainwindow/substanzeditor_tasten.h"

#include <QSignalBlocker>

#include <cmath>
#include <initializer_list>

namespace tarvelin {

namespace {

// Columns 0 to 3 are the fixed ones that describe the record; these two are the ones the editor
// changes. Both numbers must agree with the constants in substanzeditor_tasten.cpp, which address
// the same grid.
constexpr int SpalteArt = 4;
constexpr int SpalteWert = 5;

void zeigen(std::initializer_list<QWidget *> ws, bool sichtbar) {
    for (QWidget *w : ws)
        if (w)
            w->setVisible(sichtbar);
}

} // namespace

// Puts the simple mode's layout back after the editor. The positions are absolute, so a repeated
// call, as on the way through editorFertig, does not shift anything further. `fertig` only decides
// whether the fish-meal box stands at 3600 (after Done) or 3500 (after Cancel).
void Hauptform::einfacheModusRueckkehr(bool fertig) {
    zeigen({Fischmehl, FischmehlCaption}, true);
    Fischmehl->setCurrentIndex(1);
    zeigen({Check1, Check2, Optimierung2, Fischfutter2, alle_rein, alle_raus, Rein, raus, Label31}, false);
    setzeLinks(Optimierung, 7000);
    setzeOben(Optimierung, 600);
    setzeLinks(Image1, 7840);
    setzeLinks(Ende, 7000);
    setzeBreite(this, 9000);
    for (QWidget *w : {static_cast<QWidget *>(Fischfutter1), static_cast<QWidget *>(Command1),
                       static_cast<QWidget *>(Label1), static_cast<QWidget *>(Fischarten)})
        setzeLinks(w, 4000);
    setzeLinks(FischmehlCaption, 4000);
    setzeOben(FischmehlCaption, 3250);
    setzeLinks(Fischmehl, 4000);
    setzeOben(Fischmehl, fertig ? 3600 : 3500);
    // "Show details" keeps clear of the fish-meal box, which may now stand lower.
    const int unterDemKasten = Fischmehl->geometry().bottom() + 1 + twips(60);
    // QRect::bottom() is the last pixel row inside the box, hence the + 1 above: a box at y 100
    // with a height of 20 has its bottom at 119, and the first free row is 120. The button is only
    // ever pushed down here, never up.
    if (Command1->y() < unterDemKasten)
        Command1->move(Command1->x(), unterDemKasten);
    setzeLinks(ReportButton, 7000);
    setzeOben(ReportButton, 2880);
    setzeLinks(Ergebnis, 7000);
    setzeOben(Ergebnis, 1440);
}

// Swaps the main window's controls for those of the editor. Ende stays visible because it becomes
// the button that finishes the editing. Some of the controls moved here are hidden meanwhile:
// Optimierung reappears at this height in verlasseEditor, unless the simple mode then places it at
// 600.
void Hauptform::editorLayout() {
    const bool einfach = m_m.EinfacherModus;
    zeigen({schadstoffwerte, Schadstoffname, Label5, Suche, Go, Abbrechen, Image6}, true);
    zeigen({Add,      Edit,         Kopieren,     Loeschen,  Command1,  Optimierung, Optimierung2, ReportButton,
            Ergebnis, Fischfutter1, Fischfutter2, alle_rein, alle_raus, Rein,        raus,         Label1,
            Label31,  Fischmehl,    Check1,       Check2,    Check4,    Check5,      MinMax,       Fischarten,
            Frame1,   Frame2,       Label7,       Label8,    Label9,    Line1,       Line2,        Image2,
            Image3,   Image4,       Image5,       Image7,    Image8},
           false);
    if (einfach)
        FischmehlCaption->hide();
    schadstoffwerte->resize(schadstoffwerte->width(), twips(4935));
    setzeOben(Optimierung, 1920);
    setzeLinks(Image1, 16440);
    if (einfach) {
        setzeLinks(Optimierung, 13680);
        setzeLinks(Ende, 13680);
        setzeLinks(Abbrechen, 13680);
        setzeBreite(this, 15735);
    }
    // While the editor is open the substance list takes no input, so that Done stores into the substance the
    // editor was opened for.
    Schadstoffliste->setEnabled(false);
}

// Undoes editorLayout and closes the in-cell editors as well. It clears Schadstoffname, so the
// name must have been stored before this is called. Not everything comes back: ReportButton and
// Ergebnis, for instance, are not shown again here.
void Hauptform::verlasseEditor(bool fertig) {
    zeigen({Add,          Edit,      Kopieren,  Loeschen, Command1, Optimierung, Fischfutter1,
            Fischfutter2, alle_rein, alle_raus, Rein,     raus,     Label1,      Label31,
            Frame2,       Label7,    Label8,    Label9,   Line1,    Line2,       Image2},
           true);
    Schadstoffname->clear();
    zeigen({schadstoffwerte, Schadstoffname, Label5, Suche, Go, Abbrechen, ArtSchadstoffwertCombo, EingabeSchadstoff,
            Image6, MinMax, Fischarten},
           false);
    // From this line on editorOffen() answers false.
    Ende->setText(QStringLiteral("Exit"));
    Schadstoffliste->setEnabled(true);
    // Has to follow the lists above, since it hides again some of what they have just shown, such
    // as Fischfutter2, Rein and raus.
    if (m_m.EinfacherModus)
        einfacheModusRueckkehr(fertig);
}

// The caption of Ende is the only record of the editor being open. It must therefore read exactly
// "Exit" whenever the editor is closed, and the text from fertigKnopftext() must differ from it.
bool Hauptform::editorOffen() const {
    return Ende->text() != QStringLiteral("Exit");
}

// Selects a row and runs the click handler exactly once. With the list's signals blocked, no slot
// connected to them runs in addition, and the direct call also works when the row was already
// current, where Qt would report no change.
void Hauptform::waehleSubstanz(int zeile) {
    {
        const QSignalBlocker sperre(Schadstoffliste);
        Schadstoffliste->setCurrentRow(zeile);
    }
    Schadstoffliste_Click();
}

// One-time set-up of the grid and the editor's buttons. The widgets must exist by now, because
// SubstanzeditorTasten installs its event filters on them in its constructor; the form owns that
// object as its Qt parent.
void Hauptform::verbindeEditor() {
    schadstoffwerte->setCols(6);
    schadstoffwerte->setFixedRows(1);
    schadstoffwerte->setFixedCols(4);
    new SubstanzeditorTasten(*this);
    connect(Add, &QPushButton::clicked, this, &Hauptform::Add_Click);
    connect(Edit, &QPushButton::clicked, this, &Hauptform::Edit_Click);
    connect(Abbrechen, &QPushButton::clicked, this, &Hauptform::Abbrechen_Click);
    connect(Kopieren, &QPushButton::clicked, this, &Hauptform::Kopieren_Click);
    connect(Loeschen, &QPushButton::clicked, this, &Hauptform::Loeschen_Click);
    connect(Go, &QPushButton::clicked, this, &Hauptform::Go_Click);
    connect(Schadstoffliste, &QListWidget::itemDoubleClicked, this, [this] {
        // Schadstoffliste_DblClick
        Edit_Click();
        Ergebnis->hide();
        ReportButton->hide();
    });
}

// Rebuilds the grid for the current database: row 0 is the heading and record i stands in row i.
// The value column gets only its heading here; Edit_Click or Add_Click fills its cells when the
// editor opens.
void Hauptform::lade_Schadstoffwerte() {
    // A new set-up follows a change of the whole database (restore): an editor still open would write its grid,
    // made for the old data, over whichever substance is now selected.
    if (editorOffen())
        Abbrechen_Click();
    const Module1 &m = m_m;
    const int n = m.AnzahlFuttermittel;
    const int x = substanzIndex();
    Raster *g = schadstoffwerte;
    g->setRows(n + 1);
    const double breite = g->widthTwips();
    // nearbyint rounds an exact half to the even number in the default rounding mode: a width of
    // 9015 gives 9015 / 6 = 1502.5 and so 1502 here, and 9015 / 7 = 1287.86 and so 1288 for the
    // two columns below.
    for (int c : {0, 1, 2})
        g->setColWidthTwips(c, static_cast<int>(std::nearbyint(breite / 6)));
    for (int c : {SpalteArt, SpalteWert})
        g->setColWidthTwips(c, static_cast<int>(std::nearbyint(breite / 7)));
    // The record's fields under the catalogue's names, then the substance's columns.
    QStringList kopf;
    for (int c : {Katalogspalte::Kategorie, Katalogspalte::Crop, Katalogspalte::Commodity, Katalogspalte::IFN})
        kopf << QString::fromStdString(std::string(Katalogkoepfe[static_cast<std::size_t>(c)]));
    kopf << QStringLiteral("residue input value") << QStringLiteral("residue value (mg/kg)");
    for (int c = 0; c < 6; ++c) {
        g->setTextMatrix(0, c, kopf[c]);
        g->setCellAlignment(0, c, Qt::AlignCenter);
        g->setCellBold(0, c, true);
    }
    for (int i = 1; i <= n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        g->setTextMatrix(i, 0, QString::fromStdString(m.Kategorie.wert(u)));
        g->setTextMatrix(i, 1, QString::fromStdString(m.Crop.wert(u)));
        g->setTextMatrix(i, 2, QString::fromStdString(m.Commodity.wert(u)));
        g->setTextMatrix(i, 3, QString::fromStdString(m.IFN.wert(u)));
        for (int c = 0; c < 4; ++c)
            g->setCellAlignment(i, c, Qt::AlignCenter);
        g->setTextMatrix(i, SpalteArt,
                         QString::fromStdString(artName(m.ArtSchadstoffwert.wert(static_cast<std::size_t>(x + 1), u))));
        g->setCellAlignment(i, SpalteArt, Qt::AlignLeft);
    }
}

// Opens the editor, for a new substance or, with Bearbeiten already set by Edit_Click, for the
// selected one. The check for a free place comes before any change to the layout, so a refusal
// leaves the window as it was.
void Hauptform::Add_Click() {
    Module1 &m = m_m;
    const int n = m.AnzahlFuttermittel;
    if (!Bearbeiten && !substanzPlatz(m)) {
        Plattform::aktuell().info(QString::fromUtf8(MeldungSubstanzenVoll), this);
        return;
    }
    editorLayout();
    Suche->setText(suchtext());
    schadstoffwerte->show();
    // Resets the four columns that Go_Click searches, so that no cell colour from earlier use
    // remains.
    for (int i = 1; i <= n; ++i)
        for (int c = 0; c < 4; ++c)
            schadstoffwerte->setCellBackColor(i, c, schadstoffwerte->fixedBackColor());
    if (!Bearbeiten) {
        // The buffer column belongs to the current selection: list row 0 gives 1, no selection
        // gives 0. SubstanzeditorTasten::pufferSpalte computes the same, so later choices in the
        // combo land in the column zeroed here. The stored kinds in ArtSchadstoffwert stay
        // untouched.
        const auto spalte = static_cast<std::size_t>(std::max(substanzIndex(), -1) + 1);
        Schadstoffname->setText(QStringLiteral("New substance"));
        for (int i = 1; i <= n; ++i) {
            schadstoffwerte->setTextMatrix(i, SpalteArt, QString::fromStdString(artName(0)));
            schadstoffwerte->setCellAlignment(i, SpalteArt, Qt::AlignCenter);
            schadstoffwerte->setTextMatrix(i, SpalteWert, QStringLiteral("0"));
            schadstoffwerte->setCellAlignment(i, SpalteWert, Qt::AlignCenter);
            m.ArtSchadstoffwertPuffer(spalte, static_cast<std::size_t>(i)) = 0;
        }
    }
    Ende->setText(fertigKnopftext());
    schadstoffwerte->setFocus();
    if (schadstoffwerte->rows() > 1)
        schadstoffwerte->setCurrentCell(1, SpalteWert);
    // The grid opens at its top, also when the editor was left scrolled down.
    schadstoffwerte->scrollToFirstCell();
}

// Loads the selected substance into the grid. The list row x counts from 0, while the tables are
// offset: for x = 2 the name is Schadstoffnamen[2], the kinds are in column 3 (x + 1) and the
// values in column 5 (x + 3).
void Hauptform::Edit_Click() {
    Module1 &m = m_m;
    const int x = substanzIndex();
    const int s = static_cast<int>(m.Schadstoffnamen.size());
    if (x < 0 || x >= s)
        return;
    const int n = m.AnzahlFuttermittel;
    const char trenner = dezimaltrenner();
    Suche->setText(suchtext());
    schadstoffwerte->setRows(n + 1);
    for (int i = 1; i <= n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        schadstoffwerte->setTextMatrix(
            i, SpalteWert,
            QString::fromStdString(formatAllgemein(m.Werte.wert(static_cast<std::size_t>(x + 3), u), trenner)));
        schadstoffwerte->setCellAlignment(i, SpalteWert, Qt::AlignCenter);
        schadstoffwerte->setTextMatrix(
            i, SpalteArt,
            QString::fromStdString(artName(m.ArtSchadstoffwert.wert(static_cast<std::size_t>(x + 1), u))));
        schadstoffwerte->setCellAlignment(i, SpalteArt, Qt::AlignCenter);
    }
    // Record by record: the tables keep each record's kinds together.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= s; ++j)
            m.ArtSchadstoffwertPuffer(static_cast<std::size_t>(j), static_cast<std::size_t>(i)) =
                m.ArtSchadstoffwert.wert(static_cast<std::size_t>(j), static_cast<std::size_t>(i));
    Schadstoffname->setText(QString::fromStdString(m.Schadstoffnamen[static_cast<std::size_t>(x)]));
    // Must be set before Add_Click, which would otherwise overwrite the loaded grid with the zeros
    // of a new substance.
    Bearbeiten = true;
    Abbrechen->show();
    Add_Click();
}

// Leaves the editor without storing. Grid and buffer keep their contents, which does no harm
// because the next opening fills them anew.
void Hauptform::Abbrechen_Click() {
    if (!editorOffen())
        return;
    verlasseEditor(false);
    Bearbeiten = false;
    Suche->setText(suchtext());
}

// Returns false only when a value was refused and the editor stays open; with no editor open there
// is nothing to do and the answer is true. Storing comes before verlasseEditor, which clears the
// name that uebernehme_Werte reads.
bool Hauptform::editorFertig() {
    if (!editorOffen())
        return true;
    if (!uebernehme_Werte())
        return false;
    verlasseEditor(true);
    if (!Bearbeiten) {
        // uebernehme_Werte appends the new name to the list, so the last row is the one to select.
        waehleSubstanz(Schadstoffliste->count() - 1);
        if (Schadstoffliste->count() > 1)
            Loeschen->setEnabled(true);
    }
    Bearbeiten = false;
    Futterliste_aktualisieren();
    if (m_m.EinfacherModus)
        einfacheModusRueckkehr(true);
    return true;
}

// Collects the value column and hands it to the function of the same name in the namespace. Grid
// row r becomes texte[r - 1], as the heading is left out; `zeile` is a grid row again, with 0
// meaning that no value was refused.
bool Hauptform::uebernehme_Werte() {
    const int x = substanzIndex();
    std::vector<std::string> texte;
    for (int r = 1; r < schadstoffwerte->rows(); ++r)
        texte.push_back(schadstoffwerte->textMatrix(r, SpalteWert).toStdString());
    // A value beyond the range of numbers is refused: the substance editor stays open with the refused row
    // current and in view, so that the user sees what the next keys correct.
    if (const int zeile = wertAusserhalbDesBereichs(texte)) {
        schadstoffwerte->geheZuZelle(zeile, SpalteWert);
        Plattform::aktuell().info(
            QString::fromStdString(meldungWertAusserhalb(m_m, zeile, texte[static_cast<std::size_t>(zeile - 1)])),
            this);
        schadstoffwerte->tastenZurZelle();
        return false;
    }
    // The qualifier is required, since the plain name would find this member. The result counts
    // from 1, with 0 for no entry to update: t = 3 means Schadstoffnamen[2].
    const int t = tarvelin::uebernehme_Werte(m_m, Bearbeiten, x, texte, Schadstoffname->text().toStdString());
    if (t == 0)
        return true;
    // The list shows the names of Module1, entry for entry: the name as stored, without a pasted line break.
    const QString name = QString::fromStdString(m_m.Schadstoffnamen[static_cast<std::size_t>(t - 1)]);
    if (Bearbeiten)
        Schadstoffliste->item(x)->setText(name);
    else
        Schadstoffliste->addItem(name);
    return true;
}

void Hauptform::Kopieren_Click() {
    const int x = substanzIndex();
    if (x < 0)
        return;
    if (!substanzPlatz(m_m)) {
        Plattform::aktuell().info(QString::fromUtf8(MeldungSubstanzenVoll), this);
        return;
    }
    if (kopiere_Substanz(m_m, x) == 0)
        return;
    // The copy's name is the last one in Module1, so appending keeps list rows and name indices
    // equal.
    Schadstoffliste->addItem(QString::fromStdString(m_m.Schadstoffnamen.back()));
    waehleSubstanz(Schadstoffliste->count() - 1);
    if (Schadstoffliste->count() > 1)
        Loeschen->setEnabled(true);
}

// The Delete key in the list calls this directly, whatever the state of the button. A negative
// result means that nothing was removed, and the list is left alone.
void Hauptform::Loeschen_Click() {
    const int x = substanzIndex();
    const int neu = loesche_Substanz(m_m, x);
    if (neu < 0)
        return;
    {
        const QSignalBlocker sperre(Schadstoffliste);
        // takeItem hands the item over to the caller, so it must be deleted here. The signals stay
        // blocked because the removal can change the current row before waehleSubstanz sets the
        // intended one.
        delete Schadstoffliste->takeItem(x);
    }
    waehleSubstanz(neu);
    if (Schadstoffliste->count() == 1)
        Loeschen->setEnabled(false);
}

void Hauptform::Go_Click() {
    const int n = m_m.AnzahlFuttermittel;
    trefferMarkieren(*schadstoffwerte, Suche->text(), 0, 3);
    if (n >= 1)
        schadstoffwerte->setCurrentCell(n, 3);
    // The current cell has left the cell an in-cell editor lies over: left open, the editor would write into the
    // last record. The grid closes it also where it is hidden with its cell out of view.
    schadstoffwerte->editorSchliessen();
}

} // namespace tarvelin
