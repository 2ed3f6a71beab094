/*
 * Shows the feed catalogue in a grid and edits it through two controls that float over the current
 * cell, a combo box for the category and a line edit for the other columns. Form_Load fills the
 * grid from m_katalog; from then on edits change only the grid's texts. Save and Done both go
 * through zurueckschreiben, which copies the grid into m_katalog, checks the number range and then
 * hands the records to the program tables. Row r of the grid and row r of m_katalog stand for the
 * same record, with row 0 as the header, so adding and deleting must change both together.
 */
#include "gui/catalogue/komponentenliste.h"

#include "core/database/module1.h"
#include "gui/catalogue/katalogteile.h"
#include "gui/common/beschriftungen.h"
#include "gui/common/dezimaltrenner.h"
#include "gui/common/fenstertasten.h"
#include "gui/common/handcursor.h"
#include "gui/common/hervorhebung.h"
#include "gui/common/plattform.h"
#include "gui/common/tastencodes.h"
#include "gui/common/twips.h"
#include "gui/report/drucken.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace tarvelin {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

Komponentenliste::Komponentenliste(Module1 &m, char trenner, QWidget *parent)
    : QDialog(parent), m_m(m), m_trenner(trenner), m_katalog(m, trenner) {
    setObjectName(QStringLiteral("Komponentenliste"));
    setWindowTitle(QStringLiteral("List of Feed Components"));

    Kompomenteneigenschaften = new Raster(this);
    Kompomenteneigenschaften->setObjectName(QStringLiteral("Kompomenteneigenschaften"));
    Command2 = knopf(this, "Command2", QStringLiteral("Save"));
    Fertig = knopf(this, "Fertig", fertigKnopftext());
    Abbrechen = knopf(this, "Abbrechen", QStringLiteral("Cancel"));
    Neuer_Datensatz = knopf(this, "Neuer_Datensatz", QStringLiteral("New Record"));
    Loeschen = knopf(this, "Loeschen", QStringLiteral("Del Record"));
    Command1 = knopf(this, "Command1", kopierenKnopftext());
    PrintButton = knopf(this, "PrintButton", druckenKnopftext());
    go2 = knopf(this, "go2", sucheKnopftext());
    Suche2 = new QLineEdit(QStringLiteral("Search"), this);
    Suche2->setObjectName(QStringLiteral("Suche2"));

    auto *suche = new QHBoxLayout;
    suche->addWidget(Suche2);
    suche->addWidget(go2);
    suche->addStretch(1);
    suche->addWidget(Command1);
    suche->addWidget(PrintButton);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Neuer_Datensatz);
    knoepfe->addWidget(Loeschen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(Command2);
    knoepfe->addWidget(Fertig);
    knoepfe->addWidget(Abbrechen);
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(Kompomenteneigenschaften, 1);
    spalte->addLayout(suche);
    spalte->addLayout(knoepfe);

    // The in-cell editors float over the grid, outside the layout, and are created after it so that they lie
    // on top.
    KategorieCombo = new QComboBox(this);
    KategorieCombo->setObjectName(QStringLiteral("KategorieCombo"));
    EingabeText = new QLineEdit(this);
    EingabeText->setObjectName(QStringLiteral("EingabeText"));
    EingabeText->setMaxLength(MaxTextlaenge);
    // Clicks and keys of this editor arrive in eventFilter first, before QLineEdit acts on them.
    EingabeText->installEventFilter(this);

    resize(1100, 640);
    // Form_Load derives the column widths from the grid's width while the dialog is not yet shown
    // and its layout has not run, so the grid needs a definite size here.
    Kompomenteneigenschaften->resize(1084, 540);
    Kompomenteneigenschaften->setCols(Katalogspalte::Anzahl);
    Kompomenteneigenschaften->setFixedRows(1);
    Kompomenteneigenschaften->setFixedCols(0);
    Kompomenteneigenschaften->setColWidthTwips(Katalogspalte::DM, 1100);

    connect(Command2, &QPushButton::clicked, this, &Komponentenliste::Command2_Click);
    connect(Fertig, &QPushButton::clicked, this, &Komponentenliste::Fertig_Click);
    connect(Abbrechen, &QPushButton::clicked, this, &Komponentenliste::Abbrechen_Click);
    connect(Neuer_Datensatz, &QPushButton::clicked, this, &Komponentenliste::Neuer_Datensatz_Click);
    connect(Loeschen, &QPushButton::clicked, this, &Komponentenliste::Loeschen_Click);
    connect(Command1, &QPushButton::clicked, this, &Komponentenliste::Command1_Click);
    connect(PrintButton, &QPushButton::clicked, this, &Komponentenliste::PrintButton_Click);
    connect(go2, &QPushButton::clicked, this, &Komponentenliste::go2_Click);
    connect(Suche2, &QLineEdit::returnPressed, this, &Komponentenliste::go2_Click);
    connect(Kompomenteneigenschaften, &Raster::zelleGeklickt, this, &Komponentenliste::Kompomenteneigenschaften_Click);
    connect(Kompomenteneigenschaften, &Raster::tasteGedrueckt, this,
            &Komponentenliste::Kompomenteneigenschaften_KeyDown);
    connect(Kompomenteneigenschaften, &Raster::zeichenGetippt, this,
            &Komponentenliste::Kompomenteneigenschaften_KeyPress);
    // Only a user's choice writes the category; the program's own selection when the box is placed does not.
    connect(KategorieCombo, &QComboBox::activated, this, &Komponentenliste::KategorieCombo_Click);

    // The controls are looked up by objectName, so this must follow the setObjectName calls. The
    // module is kept by address there and has to outlive the dialog.
    Handcursor::anbringen(this,
                          {QStringLiteral("Abbrechen"), QStringLiteral("Command1"), QStringLiteral("Command2"),
                           QStringLiteral("Fertig"), QStringLiteral("go2"), QStringLiteral("Loeschen"),
                           QStringLiteral("Neuer_Datensatz"), QStringLiteral("PrintButton")},
                          m_m);
    Handcursor::nachAuswahl(KategorieCombo, m_m);
    new Fenstertasten(this);

    // Runs last, because it needs the column count, the grid's width and both editors. The signals
    // are already connected by now.
    Form_Load();
}

// The dialog lives on the stack and is gone when exec returns. Its result code is dropped; a
// completed "Done" is left behind in DatenbankGeaendert instead.
void Komponentenliste::bearbeiten(Module1 &m, QWidget *eltern) {
    Komponentenliste fenster(m, systemDezimaltrenner(), eltern);
    fenster.exec();
}

// Fills the category list, sets the column widths, then copies every row of m_katalog into the
// grid. Both editors stay hidden until a click on a data cell places one of them.
void Komponentenliste::Form_Load() {
    for (auto k : Katalogkategorien)
        KategorieCombo->addItem(qs(k));
    KategorieCombo->hide();
    EingabeText->hide();

    auto *g = Kompomenteneigenschaften;
    const int w = g->widthTwips();
    // For a grid 14000 twips wide, the category column gets 2800, the four columns below 2000 each
    // and the three after them 1400 each. With the fixed 1100 of DM that makes 16100, so the
    // columns together are wider than the grid.
    g->setColWidthTwips(Katalogspalte::Kategorie, anteil(w, 5));
    for (int c : {Katalogspalte::Crop, Katalogspalte::Commodity, Katalogspalte::Karpfen, Katalogspalte::Forelle})
        g->setColWidthTwips(c, anteil(w, 7));
    for (int c : {Katalogspalte::IFN, Katalogspalte::CP, Katalogspalte::CL})
        g->setColWidthTwips(c, anteil(w, 10));

    // The row count includes the header row: three records give four rows. The rows must exist
    // before texts are written to them.
    g->setRows(m_katalog.zeilen());
    for (int c = 0; c < Katalogspalte::Anzahl; ++c) {
        g->setTextMatrix(0, c, qs(m_katalog.text(0, c)));
        g->setCellAlignment(0, c, Qt::AlignCenter);
    }
    for (int r = 1; r < m_katalog.zeilen(); ++r)
        schreibeZeile(r);
    // With the header row alone there is no data cell to make current.
    if (g->rows() > 1)
        g->setCurrentCell(1, 0);
}

// Copies one row from m_katalog to the grid and overwrites whatever the grid held there. It
// therefore suits only rows without pending edits, on loading and for a new record. The row must
// already exist on both sides. Columns from IFN on are centred, the ones before it keep the grid's
// alignment.
void Komponentenliste::schreibeZeile(int r) {
    auto *g = Kompomenteneigenschaften;
    for (int c = 0; c < Katalogspalte::Anzahl; ++c) {
        g->setTextMatrix(r, c, qs(m_katalog.text(r, c)));
        if (c >= Katalogspalte::IFN)
            g->setCellAlignment(r, c, Qt::AlignCenter);
    }
}

// Works in a fixed order: grid to m_katalog, range check, commit to the program tables, then the
// stored texts and the marks back to the grid. Returning before the commit leaves the tables
// alone.
Komponentenliste::Rueckschreibung Komponentenliste::zurueckschreiben() {
    auto *g = Kompomenteneigenschaften;
    // The editors and the key handlers write to the grid only, so m_katalog is out of date until
    // this copy. The loop relies on both having the same number of rows.
    for (int r = 1; r < m_katalog.zeilen(); ++r)
        for (int c = 0; c < Katalogspalte::Anzahl; ++c)
            m_katalog.setzeText(r, c, g->textMatrix(r, c).toStdString());
    // A number no table can take refuses the commit before it starts: the tables and the grid's texts and marks
    // stay as they were, and the refused cell becomes current and comes into view, so that the user sees what
    // the next keys correct.
    if (const auto zelle = m_katalog.zahlAusserhalbDesBereichs()) {
        g->geheZuZelle(zelle->zeile, zelle->spalte);
        Plattform::aktuell().info(QString::fromStdString(m_katalog.meldungAusserhalb(*zelle)), this);
        g->tastenZurZelle();
        return Rueckschreibung::abgelehnt;
    }
    // Gives the current cell the grid's normal colour again. This has to come before the marking
    // below, or it would wipe a mark that this commit has just set.
    if (g->row() >= 1)
        g->setCellBackColor(g->row(), g->col(), g->backColor());
    // The result has two levels: no value means that the commit was refused, a value is the list
    // of cells that failed their check. An empty list is a full pass.
    const auto fehler = m_katalog.uebernehmen(m_m);
    if (!fehler)
        return Rueckschreibung::abgelehnt;
    // The texts as they were stored: a pasted line break or TAB is gone.
    for (int r = 1; r < m_katalog.zeilen(); ++r)
        for (int c = Katalogspalte::Kategorie; c <= Katalogspalte::IFN; ++c)
            if (const QString text = qs(m_katalog.text(r, c)); g->textMatrix(r, c) != text)
                g->setTextMatrix(r, c, text);
    for (const auto &z : *fehler)
        g->setCellBackColor(z.zeile, z.spalte, hervorhebung());
    return fehler->empty() ? Rueckschreibung::bestanden : Rueckschreibung::markiert;
}

// The outcome is not used, so the window stays open in each case and the marks in the grid show
// which cells failed.
void Komponentenliste::Command2_Click() {
    zurueckschreiben();
}

// Closes the window only when every cell passed. With marked cells the records are already stored,
// but the window stays open so that the user can correct them and press "Done" again.
void Komponentenliste::Fertig_Click() {
    switch (zurueckschreiben()) {
    case Rueckschreibung::bestanden:
        m_m.DatenbankGeaendert = true;
        accept();
        break;
    case Rueckschreibung::markiert:
        Plattform::aktuell().info(QStringLiteral("Please check your changes."), this);
        break;
    // The range check has already shown its own message, so no second one follows.
    case Rueckschreibung::abgelehnt:
        break;
    }
}

// Drops the grid and m_katalog with their pending edits. What an earlier "Save" wrote to the
// program tables is not taken back.
void Komponentenliste::Abbrechen_Click() {
    reject();
}

// Extends m_katalog first, since it may refuse at its limit; the grid is touched only after that
// succeeded. Then the grid gets the same number of rows and the new row's texts.
void Komponentenliste::Neuer_Datensatz_Click() {
    auto *g = Kompomenteneigenschaften;
    if (!m_katalog.neuerDatensatz()) {
        Plattform::aktuell().info(QStringLiteral("The catalogue holds %1 feed components, as many as the data "
                                                 "base can take. Delete a record before adding a new one.")
                                      .arg(Katalog::MaxDatenzeilen),
                                  this);
        return;
    }
    g->setFocus();
    g->setRows(m_katalog.zeilen());
    g->scrollToLastCell();
    QCoreApplication::processEvents();
    // Rows count from the header: with four rows the new record is row 3.
    const int letzte = g->rows() - 1;
    schreibeZeile(letzte);
    g->setCurrentCell(letzte, Katalogspalte::Forelle);
    g->scrollToLastCell();
}

// Removes the current record from m_katalog and from the grid after a confirmation. The program
// tables keep it until the next write-back.
void Komponentenliste::Loeschen_Click() {
    auto *g = Kompomenteneigenschaften;
    const int r = g->row();
    // The header row cannot be deleted, and a grid without data rows has nothing to delete.
    if (r < 1 || g->rows() < 2)
        return;
    if (!Plattform::aktuell().frage(QStringLiteral("Do you really want to delete the selected record?"), this))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g->setFocus();
    // Kept now, because shortening the grid may move the current cell.
    const int c = g->col();
    m_katalog.loeschen(r);
    // The texts move up within the grid instead of being reloaded from m_katalog, which does not
    // know the edits made since the last write-back. With data rows 1 to 4 and row 2 deleted, row
    // 3 goes to 2 and row 4 to 3, and the surplus last row is cut off below.
    for (int z = r + 1; z < g->rows(); ++z)
        for (int s = 0; s < Katalogspalte::Anzahl; ++s)
            g->setTextMatrix(z - 1, s, g->textMatrix(z, s));
    g->setRows(g->rows() - 1);
    const int letzte = g->rows() - 1;
    // The record that moved up becomes current, or the new last one. Deleting row 4 of 4 leaves
    // letzte = 3 and selects row 3; deleting row 2 selects row 2 again. When no record is left, no
    // cell is selected.
    if (letzte >= 1)
        g->setCurrentCell(static_cast<int>(Minimalwert(r, letzte)), c);
    QApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
}

// Searches the columns from Kategorie to IFN; the number columns are left out. Afterwards the
// current cell is in the last row, whether or not something was found.
void Komponentenliste::go2_Click() {
    auto *g = Kompomenteneigenschaften;
    trefferMarkieren(*g, Suche2->text(), Katalogspalte::Kategorie, Katalogspalte::IFN);
    if (g->rows() > 1)
        g->setCurrentCell(g->rows() - 1, Katalogspalte::IFN);
}

void Komponentenliste::Command1_Click() {
    tabelleKopieren(*Kompomenteneigenschaften);
}

void Komponentenliste::PrintButton_Click() {
    rasterDrucken(*Kompomenteneigenschaften, QStringLiteral("Tarvelin ") + QStringLiteral("List of Feed Components"),
                  QStringLiteral("The list of feed components"), this);
}

// Lays the combo box over the current cell, so the cell must be current before the call.
void Komponentenliste::platziere_KategorieCombo() {
    auto *g = Kompomenteneigenschaften;
    KategorieCombo->show();
    KategorieCombo->raise();
    // The combo box is a child of the dialog, not of the grid. The cell's offset inside the grid
    // therefore needs the grid's own position added, and the sum is formed in twips before it is
    // converted.
    KategorieCombo->move(twips(inTwips(g->x()) + g->cellLeftTwips() + 15),
                         twips(inTwips(g->y()) + g->cellTopTwips() + 15));
    // The cell's height, not the combo's own, so that it covers its cell and no more.
    KategorieCombo->resize(twips(g->cellWidthTwips()), twips(g->cellHeightTwips()));
    // Green through the palette, not a style sheet: a sheet would colour its drop-down list too, and the
    // highlighted entry there would be white on green.
    gruenerHintergrund(KategorieCombo);
    g->folgtZelle(KategorieCombo);
}

// Lays the line edit over the current cell and gives it the focus. Callers set its text
// beforehand, because the selection made here covers the text present at that moment.
void Komponentenliste::platziere_EingabeText() {
    auto *g = Kompomenteneigenschaften;
    EingabeText->show();
    EingabeText->raise();
    EingabeText->setGeometry(twips(inTwips(g->x()) + g->cellLeftTwips() + 15),
                             twips(inTwips(g->y()) + g->cellTopTwips() + 15), twips(g->cellWidthTwips()),
                             twips(g->cellHeightTwips()));
    EingabeText->setStyleSheet(gruenerHintergrundStil());
    // With the whole text selected, the first typed character replaces the old value.
    EingabeText->setSelection(0, static_cast<int>(EingabeText->text().size()));
    EingabeText->setFocus();
    g->folgtZelle(EingabeText);
}

// Opens the editor that fits the clicked column and hides the other one, so that two editors do
// not lie over the grid together. Clicks on the header row are ignored.
void Komponentenliste::Kompomenteneigenschaften_Click() {
    auto *g = Kompomenteneigenschaften;
    if (g->row() < 1)
        return;
    if (g->col() >= Katalogspalte::Crop) {
        KategorieCombo->hide();
        EingabeText->setText(g->text());
        platziere_EingabeText();
    } else {
        EingabeText->hide();
        platziere_KategorieCombo();
        // A category the list does not hold shows no item selected.
        KategorieCombo->setCurrentIndex(KategorieCombo->findText(g->text(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

// Handles keys pressed on the grid itself, with no editor open over the cell. tasteAufZelle works
// on a copy of the cell's text, and the copy goes back to the grid only when it reports a change.
void Komponentenliste::Kompomenteneigenschaften_KeyDown(QKeyEvent *e) {
    auto *g = Kompomenteneigenschaften;
    if (g->row() < 1)
        return;
    std::string text = g->text().toStdString();
    switch (tasteAufZelle(text, g->col(), tastencode(*e))) {
    case Tastenwirkung::geaendert:
        g->tippeText(QString::fromStdString(text));
        break;
    case Tastenwirkung::abbrechen:
        // Has the same effect as the "Cancel" button: the dialog closes and pending edits are
        // lost.
        Abbrechen_Click();
        break;
    case Tastenwirkung::keine:
        break;
    }
}

void Komponentenliste::Kompomenteneigenschaften_KeyPress(const QString &zeichen) {
    auto *g = Kompomenteneigenschaften;
    if (g->row() < 1 || zeichen.isEmpty())
        return;
    // Converted to UCS-4 first, so that a character stored as two UTF-16 units arrives as one code
    // point. Further characters of the string are not used.
    const char32_t z = zeichen.toUcs4().value(0);
    std::string text = g->text().toStdString();
    if (zeichenAufZelle(text, g->col(), z))
        g->tippeText(QString::fromStdString(text));
}

// Writes the editor's text into the whole selected block, from the current cell to the selection's
// end. A selection from row 2, column 3 to row 4, column 4 fills six cells; a single selected cell
// fills one.
void Komponentenliste::schreibeBlock() {
    auto *g = Kompomenteneigenschaften;
    const int r0 = g->row(), c0 = g->col(), r1 = g->rowSel(), c1 = g->colSel();
    if (r0 < 1)
        return;
    const QString text = EingabeText->text();
    for (int c = c0; c <= c1; ++c)
        for (int r = r0; r <= r1; ++r)
            g->setTextMatrix(r, c, text);
}

// A click into the open editor commits its text to the selected block and leaves the editor open;
// a double click also closes it.
void Komponentenliste::EingabeText_Click() {
    schreibeBlock();
    KategorieCombo->hide();
}

void Komponentenliste::EingabeText_DblClick() {
    schreibeBlock();
    KategorieCombo->hide();
    EingabeText->hide();
}

// Applies the chosen category to each selected row, always in column Kategorie, whatever columns
// the selection spans. An index of -1, no item, writes nothing.
void Komponentenliste::KategorieCombo_Click(int index) {
    auto *g = Kompomenteneigenschaften;
    if (index < 0 || g->row() < 1)
        return;
    const QString text = KategorieCombo->itemText(index);
    for (int r = g->row(); r <= g->rowSel(); ++r)
        g->setTextMatrix(r, Katalogspalte::Kategorie, text);
    KategorieCombo->hide();
}

bool Komponentenliste::EingabeText_KeyDown(QKeyEvent *e) {
    auto *g = Kompomenteneigenschaften;
    // Copies the editor's whole text, where QLineEdit would copy only the selected part.
    if (istStrgTaste(*e, Taste::C)) {
        QClipboard *ablage = QGuiApplication::clipboard();
        ablage->clear();
        ablage->setText(EingabeText->text());
        return true;
    }
    // Tab stores the text, moves one column to the right and opens the editor there. From column 7
    // of 9 it goes to column 8; in column 8, the last, it changes nothing.
    if (tastencode(*e) == Taste::Tab) {
        const int c = g->col();
        if (g->row() >= 1 && c != g->cols() - 1) {
            // Must come before the move: setText and text refer to the current cell, so afterwards
            // the value would land in the neighbour.
            g->setText(EingabeText->text());
            EingabeText->hide();
            g->geheZuZelle(g->row(), c + 1);
            EingabeText->setText(g->text());
            platziere_EingabeText();
        }
        return true; // the text editor keeps the focus instead of passing it on
    }
    return false;
}

// Receives the keys that EingabeText_KeyDown has left over. A false result lets QLineEdit handle
// the key, true swallows it.
bool Komponentenliste::EingabeText_KeyPress(QKeyEvent *e) {
    auto *g = Kompomenteneigenschaften;
    const int code = tastencode(*e);
    // Enter stores the text and goes on to the same column one row down. In the last row it stores
    // the text and closes the editor.
    if (code == Taste::Enter) {
        const int r = g->row();
        if (r < 1)
            return true;
        g->setText(EingabeText->text());
        EingabeText->hide();
        if (r != g->rows() - 1) {
            g->geheZuZelle(r + 1, g->col());
            EingabeText->setText(g->text());
            platziere_EingabeText();
        }
        return true;
    }
    if (code == Taste::Backspace)
        return false;
    const int spalte = g->col();
    // A Ctrl letter types a control character, which the number columns drop (paste and cut included).
    if (spalte >= Katalogspalte::CP && (e->modifiers() & Qt::ControlModifier) && code >= 65 && code <= 90)
        return true;
    const QString zeichen = e->text();
    // Arrow keys, Home, Delete and the like carry no printable text and keep their usual effect in
    // the line edit.
    if (zeichen.isEmpty() || !zeichen.at(0).isPrint())
        return false;
    switch (eingabefilter(spalte, zeichen.toUcs4().value(0))) {
    case Eingabefilter::durchlassen:
        return false;
    case Eingabefilter::verwerfen:
        return true;
    // The point goes to the end of the text wherever the cursor stands: with "12" and the cursor
    // after the 1, the result is "12.". The typed key itself is swallowed, or a second character
    // would be inserted.
    case Eingabefilter::punktAnhaengen:
        EingabeText->setText(EingabeText->text() + QLatin1Char('.'));
        EingabeText->end(false);
        return true;
    }
    return true;
}

bool Komponentenliste::eventFilter(QObject *obj, QEvent *e) {
    if (obj == EingabeText) {
        switch (e->type()) {
        case QEvent::MouseButtonRelease:
            // The second click of a double click hides the editor before the button is released. A
            // release that still arrives then must not write the block once more.
            if (EingabeText->isVisible())
                EingabeText_Click();
            break;
        case QEvent::MouseButtonDblClick:
            EingabeText_DblClick();
            break;
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(e);
            // The order matters: the second handler runs only if the first did not consume the
            // key. Returning true keeps the key from QLineEdit.
            if (EingabeText_KeyDown(k) || EingabeText_KeyPress(k))
                return true;
            break;
        }
        case QEvent::ShortcutOverride: {
            // Tab and Enter must reach the key handlers rather than move the focus or press a button.
            auto *k = static_cast<QKeyEvent *>(e);
            if (tastencode(*k) == Taste::Tab || tastencode(*k) == Taste::Enter) {
                e->accept();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    // Mouse events get here too after their handler ran, so that QLineEdit still places its
    // cursor.
    return QDialog::eventFilter(obj, e);
}

} // namespace tarvelin
