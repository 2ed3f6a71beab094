/*
 * Runs the report dialog, which presents either a single optimizer run or the scenario table; the
 * model's AlleSzenarien flag picks the mode, and set-up, printing and copying branch on it. In a
 * single run TabelleAktiv and DiagrammAktiv tell which view is up, and neither set means the text.
 * In scenario mode the visibility of the table tells it instead. Berichtschreiben fills the views
 * and, after a single run, hides the main window; Form_Activate then brings widgets and flags to a
 * known start, and closing the dialog brings the main window back.
 */
#include "gui/report/reportfenster.h"

#include "core/common/zahlen.h"
#include "core/database/module1.h"
#include "core/report/berichtschreiben.h"
#include "core/report/berichtsdateien.h"
#include "gui/common/beschriftungen.h"
#include "gui/common/fenstertasten.h"
#include "gui/common/handcursor.h"
#include "gui/common/plattform.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/report/drucken.h"
#include "gui/report/tabellenanzeige.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMessageBox>
#include <QWindow>

namespace tarvelin {

namespace {

// The chart-kind list's two entries.
constexpr int Diagrammarten = 2;

} // namespace

Report::Report(Module1 &m, Hauptform &h, QWidget *parent) : QDialog(parent), m_m(m), m_h(h) {
    setObjectName(QStringLiteral("Report"));
    setWindowTitle(QStringLiteral("Report"));
    // Must come before the connections: the widgets have to exist, and filling the combo box
    // changes its index, which would already draw a chart if the handler were attached.
    baueSteuerelemente();

    connect(Command1, &QPushButton::clicked, this, &Report::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Report::Command2_Click);
    connect(Drucken, &QPushButton::clicked, this, &Report::Drucken_Click);
    connect(Kopieren, &QPushButton::clicked, this, &Report::Kopieren_Click);
    connect(Fertig, &QPushButton::clicked, this, &Report::Fertig_Click);
    // Selecting an entry, in code or by the user, redraws the chart; so does choosing the selected one again
    // (a choice that changed the entry has drawn already).
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        Diagrammzeichnen();
        // When the user picks another entry, Qt emits currentIndexChanged before activated, so the
        // handler below finds this flag set, skips a second drawing and clears it.
        m_gewechselt = true;
    });
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (!m_gewechselt)
            Diagrammzeichnen();
        m_gewechselt = false;
    });
    // Connected to the application, not to this window, because fensterGewechselt must also learn
    // which other window had the focus before.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Report::fensterGewechselt);

    // The sixteen "Details" buttons share one name, so the hand cursor treats them as one group.
    Handcursor::anbringen(this,
                          {QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Drucken"),
                           QStringLiteral("Fertig"), QStringLiteral("Kopieren"), QStringLiteral("Command3"),
                           QStringLiteral("Command4")},
                          m_m);
    new Fenstertasten(this);
}

Report::~Report() = default;

void Report::baueSteuerelemente() {
    const Szenarioteile szenario{AllScnErgebnis, Command3};
    baueAnsichten(this, Bericht, "Bericht", &szenario);
    combo1Fuellen();
    // Adding items to an empty combo box selects the first one; -1 takes that back, so no chart
    // kind counts as chosen until Command2_Click selects entry 1.
    Combo1->setCurrentIndex(-1);
    Combo1->hide();
    for (std::size_t i = 0; i < Command4.size(); ++i) {
        // Position i belongs to table row i + 1, as row 0 is not a scenario: button 0 serves row
        // 1, button 15 row 16.
        auto *k = new QPushButton(QStringLiteral("Details"), AllScnErgebnis->viewport());
        k->setObjectName(QStringLiteral("Command4"));
        k->setProperty("Index", int(i));
        // Push buttons in a QDialog are auto-default, so without this the Enter key could start a
        // scenario rerun.
        k->setAutoDefault(false);
        k->hide();
        Command4[i] = k;
    }
}

void Report::combo1Fuellen() {
    // The chart-kind list holds its two entries exactly once, however often the window is set up.
    if (Combo1->count() == Diagrammarten)
        return;
    diagrammartenEintragen();
}

QString Report::berichtText() const {
    return textMitCrLf(*Bericht);
}

void Report::setBerichtText(const QString &text) {
    setzeTextMitCrLf(*Bericht, text);
}

QString Report::zielgehaltText() const {
    // The namespace qualifier is needed: inside the class this member hides the free function of
    // the same name. The same holds for druckTitel and textDrucken.
    return tarvelin::zielgehaltText(m_m, m_h.dezimaltrenner());
}

QString Report::druckTitel() const {
    return tarvelin::druckTitel(m_h.gewaehlteSubstanz(), TextFischname->text(), m_m, m_h.dezimaltrenner());
}

void Report::dateifehlerMelden(const std::vector<Dateifehler> &fehler) {
    // Over this window while it is open, else over the main window, which then asked for the report.
    QWidget *eltern = isVisible() ? static_cast<QWidget *>(this) : &m_h;
    // Each entry gets its own message, repeats included; Tabellezeichnen removes those beforehand
    // with einmalJeText.
    for (const Dateifehler &f : fehler)
        Plattform::aktuell().info(QString::fromStdString(f.text()), eltern);
}

// --- Writing the report -----------------------------------------------------------------------------------------

void Report::Berichtschreiben() {
    const Berichtseingaben e = m_h.berichtseingaben();
    // The text already in the box is part of the input, so a caller that wants a report from
    // nothing must empty the box first, as Command4_Click does.
    const Berichtsergebnis r = berichtschreiben(m_m, e, m_h.dezimaltrenner(), berichtText().toStdString());
    setBerichtText(QString::fromStdString(r.Bericht));
    if (r.Einzellauf) {
        tabelleZeigen(*ErgebnisGrid, r.Tabelle);
        ergebnisSpaltenbreitenSetzen();
        m_h.hide();
    } else {
        // A scenario rerun leaves ErgebnisGrid alone; Command4_Click passes this text on to the
        // detail window of the row.
        m_berichtNeu = QString::fromStdString(r.BerichtNeu);
        RichTextBox1->setPlainText(QString::fromStdString(r.RichText));
    }
    dateifehlerMelden(r.Fehler);
}

// --- Set-up -----------------------------------------------------------------------------------------------------

void Report::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window, and must not reset the view. A show() on a visible window sends no event, which is
    // why Tabellezeichnen calls Form_Activate itself in that case.
    if (!e->spontaneous())
        Form_Activate();
}

void Report::fensterGewechselt(QWindow *neu) {
    // The set-up repeats when the user comes back from another window of the program (a scenario detail
    // window, the main window), not after a message box or the print dialog, nor from another program.
    const QWindow *eigenes = windowHandle();
    if (neu && neu == eigenes) {
        QWidget *vorher = nullptr;
        // The remembered window is only compared with the handles of the existing top-level
        // widgets; one that is gone finds no match and triggers no set-up.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (m_vorher && w->windowHandle() == m_vorher)
                vorher = w;
        if (m_m.AlleSzenarien && vorher && vorher != this && !qobject_cast<QMessageBox *>(vorher) &&
            !qobject_cast<QAbstractPrintDialog *>(vorher))
            Form_Activate();
    }
    // Null is stored too, when the focus leaves the program. Detail window, then report: m_vorher
    // is the detail window and the set-up runs. Detail window, another program, then report:
    // m_vorher is null and the view stays.
    if (neu != eigenes)
        m_vorher = neu;
}

void Report::Form_Activate() {
    kopfFuellen(m_m, m_h);

    if (!m_m.AlleSzenarien) {
        for (QPushButton *k : Command4)
            k->hide();
        Command3->hide();
        AllScnErgebnis->hide();
        // Flags, captions and visible widgets must change together, because the two buttons decide
        // by the flags alone which way to switch.
        TabelleAktiv = false;
        DiagrammAktiv = false;
        MSChart1->hide();
        Command1->setText(tabelleKnopftext());
        Command2->setText(diagrammKnopftext());
        for (QWidget *w :
             std::initializer_list<QWidget *>{Label1, Label2, TextSubstanz, TextFischname, TextFischname2, Combo1})
            w->hide();
        combo1Fuellen();
        // The text view: whatever view an earlier set-up left, only the text and its buttons show.
        ErgebnisGrid->hide();
        Bericht->show();
        Command1->show();
        Command2->show();
        Bericht->setFocus();
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{AllScnErgebnis, Label1, Label2, TextSubstanz, TextFischname,
                                                           TextFischname2})
            w->show();
        Command1->hide();
        Command2->hide();
        Command3->show();
        Combo1->hide();
        RichTextBox1->hide();
        Bericht->hide();
        // Must agree with the table shown above: Command3_Click reads it, and true makes the next
        // click open the full report.
        m_m.GesamttabelleAn = true;
        MSChart1->hide();
        szenarioTabellenansicht();
    }
}

// --- Views ------------------------------------------------------------------------------------------------------

void Report::Command1_Click() {
    if (!TabelleAktiv) {
        for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label2, TextSubstanz, TextFischname, TextFischname2,
                                                           ErgebnisGrid})
            w->show();
        Bericht->hide();
        Command1->setText(zurueckKnopftext());
        TabelleAktiv = true;
        // With the other view's button hidden, the only way on is back to the text, so table and
        // chart are not active at once. Command2_Click does the same with Command1.
        Command2->hide();
        RichTextBox1->hide();
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label2, TextSubstanz, TextFischname, TextFischname2,
                                                           ErgebnisGrid})
            w->hide();
        Bericht->show();
        Command1->setText(tabelleKnopftext());
        TabelleAktiv = false;
        Command2->show();
    }
}

void Report::Command2_Click() {
    if (!DiagrammAktiv) {
        // Selecting the entry draws the chart; when it is selected already, draw it anyway.
        if (Combo1->currentIndex() == 1)
            Diagrammzeichnen();
        else
            Combo1->setCurrentIndex(1);
        // Selecting in code emits currentIndexChanged but not activated, so the flag would stay
        // set and swallow the redraw when the user next picks the entry already selected.
        m_gewechselt = false;
        DiagrammAktiv = true;
        Command2->setText(zurueckKnopftext());
        Command1->hide();
        Combo1->show();
        Bericht->hide();
        MSChart1->show();
        RichTextBox1->hide();
    } else {
        DiagrammAktiv = false;
        MSChart1->hide();
        Command2->setText(diagrammKnopftext());
        Command1->show();
        Combo1->hide();
        Bericht->show();
    }
}

void Report::Diagrammzeichnen() {
    diagrammZeichnen(m_m, m_h);
}

// --- Print ------------------------------------------------------------------------------------------------------

void Report::textDrucken() {
    tarvelin::textDrucken(Bericht->toPlainText(), Bericht->textCursor().hasSelection(), *RichTextBox1, this);
}

void Report::Drucken_Click() {
    const bool tabelleSichtbar = !AllScnErgebnis->isHidden();
    // Tested before the view flags, since the scenario set-up does not reset them and they may
    // still hold the state of an earlier single run.
    if (m_m.AlleSzenarien) {
        if (!tabelleSichtbar) {
            textDrucken();
        } else {
            rasterDrucken(*AllScnErgebnis, druckTitel(), QStringLiteral("The scenario table"), this);
        }
        return;
    }
    if (!TabelleAktiv && !DiagrammAktiv) {
        textDrucken();
    } else if (TabelleAktiv) {
        rasterDrucken(*ErgebnisGrid, druckTitel(), QStringLiteral("The result table"), this);
    } else {
        diagrammDrucken(*MSChart1, *Image1, this);
    }
}

// --- Copy -------------------------------------------------------------------------------------------------------

void Report::Kopieren_Click() {
    QClipboard *ablage = QApplication::clipboard();
    if (m_m.AlleSzenarien) {
        if (!AllScnErgebnis->isHidden()) {
            rasterKopieren(*AllScnErgebnis);
        } else {
            // Only the text branches clear the clipboard here; the grid and chart helpers do it
            // themselves.
            ablage->clear();
            ablage->setText(berichtText());
        }
    } else if (!TabelleAktiv && !DiagrammAktiv) {
        ablage->clear();
        ablage->setText(berichtText());
    } else if (TabelleAktiv) {
        rasterKopieren(*ErgebnisGrid);
    } else {
        diagrammKopieren(*MSChart1);
    }
    QCoreApplication::processEvents();
}

// --- Closing ----------------------------------------------------------------------------------------------------

void Report::Fertig_Click() {
    m_h.show();
    // The entries are guarded pointers that turn null when a detail window is destroyed, so rows
    // never opened and windows already gone are both skipped.
    for (QPointer<QWidget> &fenster : Szenarioberichte)
        if (fenster)
            fenster->close();
    close();
    // Runs after close(), when this dialog is no longer visible, so dateifehlerMelden puts a
    // failure message over the main window shown above.
    if (auto f = berichtTxtZuruecksetzen(m_m))
        dateifehlerMelden({*f});
}

void Report::Form_Unload() {
    m_h.show();
}

void Report::done(int r) {
    // Accept, reject, Escape and closing the visible dialog all end here. The main window is shown
    // before the dialog hides, so one window stays visible throughout; by default Qt quits when
    // the last one closes. After Fertig_Click this is a second show(), which changes nothing.
    Form_Unload();
    QDialog::done(r);
}

void Report::closeEvent(QCloseEvent *e) {
    // A window that is not on screen closes without passing through done().
    if (!isVisible())
        Form_Unload();
    QDialog::closeEvent(e);
}

} // namespace tarvelin
