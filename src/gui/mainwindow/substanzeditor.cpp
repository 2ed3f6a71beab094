#include "gui/mainwindow/hauptform.h"

#include "core/common/zahlen.h"
#include "core/database/module1.h"
#include "core/database/substanzen.h"
#include "gui/common/plattform.h"
#include "gui/common/twips.h"
#include "gui/mainwindow/substanzeditor_tasten.h"

#include <QSignalBlocker>

#include <cmath>
#include <initializer_list>

namespace tarvelin {

namespace {

constexpr int SpalteArt = 4;
constexpr int SpalteWert = 5;
const QString Suchtext = QStringLiteral("Search...");

void zeigen(std::initializer_list<QWidget *> ws, bool sichtbar) {
    for (QWidget *w : ws)
        if (w)
            w->setVisible(sichtbar);
}

void links(QWidget *w, int t) {
    if (w)
        w->move(twips(t), w->y());
}

void oben(QWidget *w, int t) {
    if (w)
        w->move(w->x(), twips(t));
}

void fensterbreite(QWidget *w, int t) {
    w->resize(twips(t), w->height());
}

/// The name of a value kind as the grid shows it: the kind combo's entry.
QString artName(const Hauptform &f, int code) {
    return f.ArtSchadstoffwertCombo->itemText(code);
}

/// Leaving the editor's simple-mode rows: they come after the others and win over them.
void einfacheModusRueckkehr(Hauptform &f, bool fertig) {
    zeigen({f.Fischmehl, f.FischmehlCaption}, true);
    f.Fischmehl->setCurrentIndex(1);
    zeigen({f.Check1, f.Check2, f.Optimierung2, f.Fischfutter2, f.alle_rein, f.alle_raus, f.Rein, f.raus, f.Label31},
           false);
    links(f.Optimierung, 7000);
    oben(f.Optimierung, 600);
    links(f.Image1, 7840);
    links(f.Ende, 7000);
    fensterbreite(&f, 9000);
    for (QWidget *w : {static_cast<QWidget *>(f.Fischfutter1), static_cast<QWidget *>(f.Command1),
                       static_cast<QWidget *>(f.Label1), static_cast<QWidget *>(f.Fischarten)})
        links(w, 4000);
    links(f.FischmehlCaption, 4000);
    oben(f.FischmehlCaption, 3250);
    links(f.Fischmehl, 4000);
    oben(f.Fischmehl, fertig ? 3600 : 3500);
    links(f.ReportButton, 7000);
    oben(f.ReportButton, 2880);
    links(f.Ergebnis, 7000);
    oben(f.Ergebnis, 1440);
}

/// The editor layout: grid, name box and search in place of the component lists, options and buttons.
void editorLayout(Hauptform &f) {
    const bool einfach = f.modul().EinfacherModus;
    zeigen({f.schadstoffwerte, f.Schadstoffname, f.Label5, f.Suche, f.Go, f.Abbrechen, f.Image6}, true);
    zeigen({f.Add,          f.Edit,     f.Kopieren,     f.Loeschen,     f.Command1,  f.Optimierung, f.Optimierung2,
            f.ReportButton, f.Ergebnis, f.Fischfutter1, f.Fischfutter2, f.alle_rein, f.alle_raus,   f.Rein,
            f.raus,         f.Label1,   f.Label31,      f.Fischmehl,    f.Check1,    f.Check2,      f.Check4,
            f.Check5,       f.MinMax,   f.Fischarten,   f.Frame1,       f.Frame2,    f.Label7,      f.Label8,
            f.Label9,       f.Line1,    f.Line2,        f.Image2,       f.Image3,    f.Image4,      f.Image5,
            f.Image7,       f.Image8},
           false);
    if (einfach)
        f.FischmehlCaption->hide();
    f.schadstoffwerte->resize(f.schadstoffwerte->width(), twips(4935));
    oben(f.Optimierung, 1920);
    links(f.Image1, 16440);
    if (einfach) {
        links(f.Optimierung, 13680);
        links(f.Ende, 13680);
        links(f.Abbrechen, 13680);
        fensterbreite(&f, 15735);
    }
    // While the editor is open the substance list takes no input, so that Done stores into the substance the
    // editor was opened for.
    f.Schadstoffliste->setEnabled(false);
}

void verlasseEditor(Hauptform &f, bool fertig) {
    zeigen({f.Add,          f.Edit,      f.Kopieren,  f.Loeschen, f.Command1, f.Optimierung, f.Fischfutter1,
            f.Fischfutter2, f.alle_rein, f.alle_raus, f.Rein,     f.raus,     f.Label1,      f.Label31,
            f.Frame2,       f.Label7,    f.Label8,    f.Label9,   f.Line1,    f.Line2,       f.Image2},
           true);
    f.Schadstoffname->clear();
    zeigen({f.schadstoffwerte, f.Schadstoffname, f.Label5, f.Suche, f.Go, f.Abbrechen, f.ArtSchadstoffwertCombo,
            f.EingabeSchadstoff, f.Image6, f.MinMax, f.Fischarten},
           false);
    f.Ende->setText(QStringLiteral("Exit"));
    f.Schadstoffliste->setEnabled(true);
    if (f.modul().EinfacherModus)
        einfacheModusRueckkehr(f, fertig);
}

bool imEditor(const Hauptform &f) {
    return f.Ende->text() != QStringLiteral("Exit");
}

/// Selects entry `zeile` of the substance list and runs its selection handler once, also when the entry was
/// already the current one.
void waehleSubstanz(Hauptform &f, int zeile) {
    {
        const QSignalBlocker sperre(f.Schadstoffliste);
        f.Schadstoffliste->setCurrentRow(zeile);
    }
    f.Schadstoffliste_Click();
}

} // namespace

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

void Hauptform::lade_Schadstoffwerte() {
    // A new set-up follows a change of the whole database (restore): an editor still open would write its grid,
    // made for the old data, over whichever substance is now selected.
    if (imEditor(*this))
        Abbrechen_Click();
    const Module1 &m = m_m;
    const int n = m.AnzahlFuttermittel;
    const int x = substanzIndex();
    Raster *g = schadstoffwerte;
    g->setRows(n + 1);
    const double breite = g->widthTwips();
    for (int c : {0, 1, 2})
        g->setColWidthTwips(c, static_cast<int>(std::nearbyint(breite / 6)));
    for (int c : {SpalteArt, SpalteWert})
        g->setColWidthTwips(c, static_cast<int>(std::nearbyint(breite / 7)));
    const QStringList kopf{QStringLiteral("Category"),
                           QStringLiteral("Crop"),
                           QStringLiteral("Commodity"),
                           QStringLiteral("IFN Code"),
                           QStringLiteral("residue input value"),
                           QStringLiteral("residue value (mg/kg)")};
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
        g->setTextMatrix(i, SpalteArt, artName(*this, m.ArtSchadstoffwert.wert(static_cast<std::size_t>(x + 1), u)));
        g->setCellAlignment(i, SpalteArt, Qt::AlignLeft);
    }
}

void Hauptform::Add_Click() {
    Module1 &m = m_m;
    const int n = m.AnzahlFuttermittel;
    if (!Bearbeiten && !substanzPlatz(m)) {
        Plattform::aktuell().info(QString::fromUtf8(MeldungSubstanzenVoll));
        return;
    }
    editorLayout(*this);
    Suche->setText(Suchtext);
    schadstoffwerte->show();
    for (int i = 1; i <= n; ++i)
        for (int c = 0; c < 4; ++c)
            schadstoffwerte->setCellBackColor(i, c, schadstoffwerte->fixedBackColor());
    if (!Bearbeiten) {
        const auto spalte = static_cast<std::size_t>(std::max(substanzIndex(), -1) + 1);
        Schadstoffname->setText(QStringLiteral("New substance"));
        for (int i = 1; i <= n; ++i) {
            schadstoffwerte->setTextMatrix(i, SpalteArt, QStringLiteral("STMR"));
            schadstoffwerte->setCellAlignment(i, SpalteArt, Qt::AlignCenter);
            schadstoffwerte->setTextMatrix(i, SpalteWert, QStringLiteral("0"));
            schadstoffwerte->setCellAlignment(i, SpalteWert, Qt::AlignCenter);
            m.ArtSchadstoffwertPuffer(spalte, static_cast<std::size_t>(i)) = 0;
        }
    }
    Ende->setText(QStringLiteral("Done"));
    schadstoffwerte->setFocus();
    if (schadstoffwerte->rows() > 1)
        schadstoffwerte->setCurrentCell(1, SpalteWert);
    // The grid opens at its top, also when the editor was left scrolled down.
    schadstoffwerte->scrollToFirstCell();
}

void Hauptform::Edit_Click() {
    Module1 &m = m_m;
    const int x = substanzIndex();
    const int s = static_cast<int>(m.Schadstoffnamen.size());
    if (x < 0 || x >= s)
        return;
    const int n = m.AnzahlFuttermittel;
    const char trenner = dezimaltrenner();
    Suche->setText(Suchtext);
    schadstoffwerte->setRows(n + 1);
    for (int i = 1; i <= n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        schadstoffwerte->setTextMatrix(
            i, SpalteWert,
            QString::fromStdString(formatAllgemein(m.Werte.wert(static_cast<std::size_t>(x + 3), u), trenner)));
        schadstoffwerte->setCellAlignment(i, SpalteWert, Qt::AlignCenter);
        schadstoffwerte->setTextMatrix(i, SpalteArt,
                                       artName(*this, m.ArtSchadstoffwert.wert(static_cast<std::size_t>(x + 1), u)));
        schadstoffwerte->setCellAlignment(i, SpalteArt, Qt::AlignCenter);
    }
    for (int j = 1; j <= s; ++j)
        for (int i = 1; i <= n; ++i)
            m.ArtSchadstoffwertPuffer(static_cast<std::size_t>(j), static_cast<std::size_t>(i)) =
                m.ArtSchadstoffwert.wert(static_cast<std::size_t>(j), static_cast<std::size_t>(i));
    Schadstoffname->setText(QString::fromStdString(m.Schadstoffnamen[static_cast<std::size_t>(x)]));
    Bearbeiten = true;
    Abbrechen->show();
    Add_Click();
}

void Hauptform::Abbrechen_Click() {
    if (!imEditor(*this))
        return;
    verlasseEditor(*this, false);
    Bearbeiten = false;
    Suche->setText(Suchtext);
}

void Hauptform::editorFertig() {
    if (!imEditor(*this))
        return;
    uebernehme_Werte();
    verlasseEditor(*this, true);
    if (!Bearbeiten) {
        waehleSubstanz(*this, Schadstoffliste->count() - 1);
        if (Schadstoffliste->count() > 1)
            Loeschen->setEnabled(true);
    }
    Bearbeiten = false;
    Futterliste_aktualisieren();
    if (m_m.EinfacherModus)
        einfacheModusRueckkehr(*this, true);
}

void Hauptform::uebernehme_Werte() {
    const int x = substanzIndex();
    std::vector<std::string> texte;
    for (int r = 1; r < schadstoffwerte->rows(); ++r)
        texte.push_back(schadstoffwerte->textMatrix(r, SpalteWert).toStdString());
    const std::string name = Schadstoffname->text().toStdString();
    if (tarvelin::uebernehme_Werte(m_m, Bearbeiten, x, texte, name) == 0)
        return;
    // The list shows the names of Module1, entry for entry.
    if (Bearbeiten)
        Schadstoffliste->item(x)->setText(QString::fromStdString(name));
    else
        Schadstoffliste->addItem(QString::fromStdString(name));
}

void Hauptform::Kopieren_Click() {
    const int x = substanzIndex();
    if (x < 0)
        return;
    if (!substanzPlatz(m_m)) {
        Plattform::aktuell().info(QString::fromUtf8(MeldungSubstanzenVoll));
        return;
    }
    if (kopiere_Substanz(m_m, x) == 0)
        return;
    Schadstoffliste->addItem(QString::fromStdString(m_m.Schadstoffnamen.back()));
    waehleSubstanz(*this, Schadstoffliste->count() - 1);
    if (Schadstoffliste->count() > 1)
        Loeschen->setEnabled(true);
}

void Hauptform::Loeschen_Click() {
    const int x = substanzIndex();
    const int neu = loesche_Substanz(m_m, x);
    if (neu < 0)
        return;
    {
        const QSignalBlocker sperre(Schadstoffliste);
        delete Schadstoffliste->takeItem(x);
    }
    waehleSubstanz(*this, neu);
    if (Schadstoffliste->count() == 1)
        Loeschen->setEnabled(false);
}

void Hauptform::Go_Click() {
    const int n = m_m.AnzahlFuttermittel;
    const QString suche = Suche->text();
    Raster *g = schadstoffwerte;
    const QColor gruen(0, 255, 0);
    for (int i = 1; i <= n; ++i)
        for (int c = 0; c < 4; ++c) {
            const QString text = g->textMatrix(i, c);
            // An empty search text occurs in every text but the empty one.
            const bool treffer = !text.isEmpty() && text.contains(suche, Qt::CaseInsensitive);
            g->setCellBackColor(i, c, treffer ? gruen : g->fixedBackColor());
        }
    if (n >= 1)
        g->setCurrentCell(n, 3);
    // The current cell has left the cell an in-cell editor lies over: left open, the editor would write into the
    // last record.
    ArtSchadstoffwertCombo->hide();
    EingabeSchadstoff->hide();
}

} // namespace tarvelin
