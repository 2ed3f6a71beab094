/*
 * Handles the mouse and keys of the substance editor: the grid, the two in-cell editors laid over
 * its current cell, the name and search boxes and the substance list. Grid and combo report
 * through signals; the others pass through eventFilter, which translates Qt events into handler
 * calls, where true means that the widget no longer sees the event. Values are written to the grid
 * as text only, while a chosen kind goes both to the grid and to Module1's
 * ArtSchadstoffwertPuffer. The tables themselves are not written here.
 */
#include "gui/mainwindow/substanzeditor_tasten.h"

#include "core/database/module1.h"
#include "core/database/substanzen.h"
#include "gui/common/hervorhebung.h"
#include "gui/common/tastencodes.h"
#include "gui/common/twips.h"
#include "gui/mainwindow/hauptform.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdint>

namespace tarvelin {

namespace {

// The same column numbers as in substanzeditor.cpp; a change there has to be made here too.
constexpr int SpalteArt = 4;
constexpr int SpalteWert = 5;

/// The current cell's position in the coordinates of the in-cell editor's parent, in twips: the grid's own
/// position there plus the cell's position inside the grid, and one pixel more, as the editors are placed.
QPoint zellePosition(const Raster *raster, const QWidget *editor) {
    const QWidget *eltern = editor->parentWidget();
    // Going through global coordinates works even if grid and editor have different parents. For a
    // grid at pixel 10 (150 twips) and a cell 3000 twips inside it, the result is 150 + 3000 + 15
    // = 3165.
    const QPoint rasterPos = eltern ? eltern->mapFromGlobal(raster->mapToGlobal(QPoint(0, 0))) : raster->pos();
    return {inTwips(rasterPos.x()) + raster->cellLeftTwips() + 15,
            inTwips(rasterPos.y()) + raster->cellTopTwips() + 15};
}

void inDieZwischenablage(const QString &text) {
    QClipboard *ablage = QApplication::clipboard();
    ablage->clear();
    ablage->setText(text);
}

} // namespace

// The widgets are also kept as plain QObject pointers, which eventFilter compares with the
// receiver of an event. The form is the Qt parent and so deletes this object.
SubstanzeditorTasten::SubstanzeditorTasten(Hauptform &form)
    : QObject(&form), f(form), m_eingabe(form.EingabeSchadstoff), m_name(form.Schadstoffname), m_suche(form.Suche),
      m_liste(form.Schadstoffliste) {
    gruenerHintergrund(f.EingabeSchadstoff);
    gruenerHintergrund(f.ArtSchadstoffwertCombo);
    connect(f.schadstoffwerte, &Raster::zelleGeklickt, this, [this](int, int) { schadstoffwerte_Click(); });
    connect(f.schadstoffwerte, &Raster::tasteGedrueckt, this,
            [this](QKeyEvent *e) { schadstoffwerte_KeyDown(tastencode(*e), umschaltstatus(*e)); });
    // Only a choice by the user counts; presetting the entry in code is not one.
    connect(f.ArtSchadstoffwertCombo, &QComboBox::activated, this, [this](int) { ArtSchadstoffwertCombo_Click(); });
    for (QObject *o : {m_eingabe, m_name, m_suche, m_liste})
        o->installEventFilter(this);
    // Qt delivers the list's mouse events to its viewport but key events to the list itself, so
    // both need the filter.
    m_listenflaeche = f.Schadstoffliste->viewport();
    m_listenflaeche->installEventFilter(this);
}

// Column of the kinds buffer for the substance being edited: list row 0 gives 1, and no selection
// (-1) gives 0. It must match the column that Add_Click clears, and it stays the same during
// editing because the list is disabled.
int SubstanzeditorTasten::pufferSpalte() const {
    return std::max(f.substanzIndex(), -1) + 1;
}

std::pair<int, int> SubstanzeditorTasten::ausgewaehlteZeilen() const {
    return {f.schadstoffwerte->row(), f.schadstoffwerte->rowSel()};
}

// Lays the text box over the current cell. The caller sets the text first, because the whole of it
// is selected here so that the next key typed replaces it.
void SubstanzeditorTasten::platziere_EingabeSchadstoff() {
    Raster *raster = f.schadstoffwerte;
    QLineEdit *e = f.EingabeSchadstoff;
    const QPoint pos = zellePosition(raster, e);
    e->setGeometry(twips(pos.x()), twips(pos.y()), twips(raster->cellWidthTwips()), twips(raster->cellHeightTwips()));
    gruenerHintergrund(e);
    e->show();
    e->raise();
    e->setSelection(0, static_cast<int>(e->text().size()));
    e->setFocus();
    raster->folgtZelle(e);
}

void SubstanzeditorTasten::platziere_ArtSchadstoffwertCombo() {
    Raster *raster = f.schadstoffwerte;
    QComboBox *c = f.ArtSchadstoffwertCombo;
    const QPoint pos = zellePosition(raster, c);
    // The cell's height, not the combo's own, so that it covers its cell and no more.
    c->setGeometry(twips(pos.x()), twips(pos.y()), twips(raster->cellWidthTwips()), twips(raster->cellHeightTwips()));
    gruenerHintergrund(c);
    c->show();
    c->raise();
    raster->folgtZelle(c);
}

// Opens the in-cell editor that fits the clicked column and hides the other one. A click in a
// different column leaves both as they are.
void SubstanzeditorTasten::schadstoffwerte_Click() {
    Raster *raster = f.schadstoffwerte;
    if (raster->col() == SpalteArt) {
        platziere_ArtSchadstoffwertCombo();
        // A cell text that names no kind leaves the combo without an entry.
        f.ArtSchadstoffwertCombo->setCurrentIndex(
            f.ArtSchadstoffwertCombo->findText(raster->text(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        f.EingabeSchadstoff->hide();
    } else if (raster->col() == SpalteWert) {
        f.EingabeSchadstoff->setText(raster->text());
        platziere_EingabeSchadstoff();
        f.ArtSchadstoffwertCombo->hide();
    }
}

// Keys typed into the grid itself, without an open text box. The column is moved to the value
// first, so typing and Ctrl+C act on the value even if the kind cell was current. Esc abandons the
// whole editor, not just the cell.
void SubstanzeditorTasten::schadstoffwerte_KeyDown(int taste, int umschalt) {
    Raster *raster = f.schadstoffwerte;
    raster->setCol(SpalteWert);
    if (taste == Taste::Enter)
        return;
    if (taste == Taste::C && umschalt == Umschalt::Ctrl) {
        inDieZwischenablage(raster->text());
        return;
    }
    if (taste == Taste::Esc) {
        f.Abbrechen_Click();
        return;
    }
    raster->tippeText(QString::fromStdString(tippeInZelle(raster->text().toStdString(), taste)));
}

// Gives the chosen kind to every row from `von` to `bis`. The combo's index is stored as the
// kind's number, so its entries must stand in the order of the kinds: the third entry stores 2.
void SubstanzeditorTasten::ArtSchadstoffwertCombo_Click() {
    Raster *raster = f.schadstoffwerte;
    QComboBox *combo = f.ArtSchadstoffwertCombo;
    // Read once before the loop, because setCurrentCell moves the current row that this range
    // comes from.
    const auto [von, bis] = ausgewaehlteZeilen();
    const int art = combo->currentIndex();
    for (int r = von; r <= bis; ++r) {
        raster->setCurrentCell(r, SpalteArt);
        raster->setText(combo->currentText());
        // Row 0 is the heading, and rows beyond MaxFuttermittel have no place in the buffer;
        // without a chosen entry the index is -1 and no number is stored.
        if (art >= 0 && r >= 1 && r <= MaxFuttermittel)
            f.modul().ArtSchadstoffwertPuffer(static_cast<std::size_t>(pufferSpalte()), static_cast<std::size_t>(r)) =
                static_cast<std::int16_t>(art);
    }
    combo->hide();
    f.EingabeSchadstoff->hide();
}

// Copies the text box into the value cells of the selected rows: with rows 3 to 6 selected, four
// cells get the same text. The text is read before the loop, so every row receives the same one
// whatever moving the current cell does to the box. Nothing is checked as a number here; that
// happens when the editor is finished.
void SubstanzeditorTasten::eingabeInAuswahl() {
    Raster *raster = f.schadstoffwerte;
    const auto [von, bis] = ausgewaehlteZeilen();
    const QString text = f.EingabeSchadstoff->text();
    for (int r = von; r <= bis; ++r) {
        raster->setCurrentCell(r, SpalteWert);
        raster->setText(text);
    }
}

// A single click fills the selection and keeps the box open for more input; the double click below
// fills it and closes the box.
void SubstanzeditorTasten::EingabeSchadstoff_Click() {
    eingabeInAuswahl();
    f.ArtSchadstoffwertCombo->hide();
}

void SubstanzeditorTasten::EingabeSchadstoff_DblClick() {
    eingabeInAuswahl();
    f.EingabeSchadstoff->hide();
}

// Only Ctrl alone counts, so Ctrl+Shift+C is not taken here. The result true tells eventFilter
// that the key is used up.
bool SubstanzeditorTasten::EingabeSchadstoff_KeyDown(int taste, int umschalt) {
    if (umschalt != Umschalt::Ctrl)
        return false;
    if (taste == Taste::C) {
        inDieZwischenablage(f.EingabeSchadstoff->text());
        return true;
    }
    if (taste == Taste::V) {
        einfuegen();
        return true;
    }
    return false;
}

// Pastes one clipboard line per row, downwards from the current row. With rows() at 7 the last row
// is 6, so three lines pasted at row 5 fill rows 5 and 6 and the third is dropped.
void SubstanzeditorTasten::einfuegen() {
    Raster *raster = f.schadstoffwerte;
    QLineEdit *e = f.EingabeSchadstoff;
    int r = raster->row();
    raster->setCol(SpalteWert);
    const auto teile = zerlegeEinfuegetext(QApplication::clipboard()->text().toStdString());
    // Lines beyond the grid's last row have no cell to go to and are dropped.
    for (const std::string &zeile : teile.zeilen) {
        if (r > raster->rows() - 1)
            break;
        const QString text = QString::fromStdString(zeile);
        e->setText(text);
        raster->setCurrentCell(r, SpalteWert);
        raster->setText(text);
        ++r;
    }
    e->setText(QString::fromStdString(teile.rest));
    e->hide();
}

// Decides what a typed character does; false lets the text box insert it itself. Enter writes to
// the current cell alone, not to the whole selection.
bool SubstanzeditorTasten::EingabeSchadstoff_KeyPress(char32_t zeichen) {
    Raster *raster = f.schadstoffwerte;
    QLineEdit *e = f.EingabeSchadstoff;
    if (zeichen == U'\r') {
        raster->setText(e->text());
        e->hide();
        // Enter moves on to the next row with the box already filled from it. In the last row
        // there is no next cell, and the box stays hidden.
        if (raster->row() < raster->rows() - 1) {
            raster->geheZuZelle(raster->row() + 1, raster->col());
            e->setText(raster->text());
            platziere_EingabeSchadstoff();
        }
        return true;
    }
    switch (pruefeZeichen(zeichen)) {
    case Zeichenwirkung::Durchlassen:
        return false;
    case Zeichenwirkung::PunktAnhaengen:
        // The point goes to the end of the text, wherever the cursor stood.
        e->setText(e->text() + QLatin1Char('.'));
        e->setCursorPosition(static_cast<int>(e->text().size()));
        return true;
    case Zeichenwirkung::Verwerfen:
        break;
    }
    return true;
}

// Here Ctrl+C duplicates the selected substance and does not touch the clipboard.
bool SubstanzeditorTasten::Schadstoffliste_KeyDown(int taste, int umschalt) {
    if (taste == Taste::Entf) {
        f.Loeschen_Click();
        return true;
    }
    if (taste == Taste::C && umschalt == Umschalt::Ctrl) {
        f.Kopieren_Click();
        return true;
    }
    return false;
}

bool SubstanzeditorTasten::Suche_KeyDown(int taste) {
    if (taste != Taste::Enter)
        return false;
    f.Go_Click();
    return true;
}

void SubstanzeditorTasten::Schadstoffname_Click() {
    f.Schadstoffname->setSelection(0, static_cast<int>(f.Schadstoffname->text().size()));
}

// Dispatches by receiver. Returning false leaves the event to the widget's own handling, so most
// branches only add to what the widget does.
bool SubstanzeditorTasten::eventFilter(QObject *obj, QEvent *e) {
    if (obj == m_eingabe) {
        switch (e->type()) {
        case QEvent::KeyPress: {
            // The shortcuts are tried first, because the Ctrl check further down would otherwise
            // discard Ctrl+C and Ctrl+V.
            auto *k = static_cast<QKeyEvent *>(e);
            if (EingabeSchadstoff_KeyDown(tastencode(*k), umschaltstatus(*k)))
                return true;
            const bool strg = k->modifiers().testFlag(Qt::ControlModifier);
            // Ctrl+Enter types a line feed, not the Enter character, and is discarded with the other characters.
            if (tastencode(*k) == Taste::Enter)
                return strg || EingabeSchadstoff_KeyPress(U'\r');
            // Keys that type no character (the cursor keys, Delete, Tab) keep their usual work in the text box;
            // with Ctrl held a key types a control character, which the filter discards.
            if (k->text().isEmpty() || tastencode(*k) == Taste::Entf || tastencode(*k) == Taste::Tab)
                return false;
            if (strg)
                return true;
            if (tastencode(*k) == Taste::Backspace)
                return EingabeSchadstoff_KeyPress(U'\b');
            // toUcs4 joins a surrogate pair into one character, so a character outside the basic
            // plane is checked as a whole.
            return EingabeSchadstoff_KeyPress(k->text().toUcs4().value(0));
        }
        case QEvent::MouseButtonPress:
            // A click needs press and release inside the box. A double click arrives as press,
            // release, double click, release: the first release fills the selection, the double
            // click clears this flag, and the last release does nothing.
            m_eingabeGedrueckt = static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton;
            return false;
        case QEvent::MouseButtonRelease: {
            auto *m = static_cast<QMouseEvent *>(e);
            // The release that ends a double click is no click of its own.
            if (m->button() == Qt::LeftButton && m_eingabeGedrueckt &&
                f.EingabeSchadstoff->rect().contains(m->position().toPoint()))
                EingabeSchadstoff_Click();
            m_eingabeGedrueckt = false;
            return false;
        }
        case QEvent::MouseButtonDblClick:
            m_eingabeGedrueckt = false;
            if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
                EingabeSchadstoff_DblClick();
                return true;
            }
            return false;
        default:
            return false;
        }
    }
    if (obj == m_name) {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            // After the text box has finished with the release, which may deselect what was selected.
            QTimer::singleShot(0, this, [this] { Schadstoffname_Click(); });
        }
        return false;
    }
    if (obj == m_suche) {
        if (e->type() == QEvent::KeyPress)
            return Suche_KeyDown(tastencode(*static_cast<QKeyEvent *>(e)));
        return false;
    }
    if (obj == m_listenflaeche) {
        // A press on the empty part below the last name selects nothing, so the selection stays as it is.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            const auto *m = static_cast<QMouseEvent *>(e);
            if (!f.Schadstoffliste->indexAt(m->position().toPoint()).isValid())
                return true;
        }
        return false;
    }
    if (obj == m_liste) {
        // An event filter runs before the widget's own check for being disabled, so the state is
        // tested here. While the editor is open, deleting or copying would shift the selection
        // that the edited values belong to.
        if (e->type() == QEvent::KeyPress && f.Schadstoffliste->isEnabled()) {
            auto *k = static_cast<QKeyEvent *>(e);
            return Schadstoffliste_KeyDown(tastencode(*k), umschaltstatus(*k));
        }
        return false;
    }
    return QObject::eventFilter(obj, e);
}

} // namespace tarvelin
