/*
 * Builds and fills the controls that the report window and the scenario detail window have in
 * common. baueAnsichten must run first, since the other members use the pointers it sets. The
 * views lie on top of one another and start with the text visible and the table and chart hidden;
 * switching between them is left to the window. The two free functions at the end convert between
 * the report's CR LF lines and the LF lines of the text box.
 */
#include "gui/report/berichtsansichten.h"

#include "core/report/diagramm.h"
#include "core/report/ergebnistabelle.h"
#include "gui/common/beschriftungen.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/report/drucken.h"

#include <QFontMetricsF>
#include <QTextDocument>

namespace tarvelin {

namespace {

template <typename T> T *steuerelement(QWidget *eltern, const char *name, QRect geometrie) {
    auto *w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometrie);
    return w;
}

QPushButton *knopf(QWidget *eltern, const char *name, const QString &text, QRect geometrie) {
    auto *k = steuerelement<QPushButton>(eltern, name, geometrie);
    k->setText(text);
    // In a dialog, push buttons are auto-default and Enter could press one; switching that off
    // keeps Enter from triggering print or copy.
    k->setAutoDefault(false);
    return k;
}

} // namespace

void Berichtsansichten::baueAnsichten(QWidget *fenster, QPlainTextEdit *&text, const char *textName,
                                      const Szenarioteile *szenario) {
    fenster->setFixedSize(920, 600);
    const QRect ansicht = ansichtsflaeche();

    text = steuerelement<QPlainTextEdit>(fenster, textName, QRect(10, 10, 900, 526));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSize(9);
    text->setFont(courier);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the buttons, as in every other control, instead of typing into the report.
    text->setTabChangesFocus(true);

    // The printout's carrier lies behind the text box and is never shown.
    RichTextBox1 = steuerelement<QTextEdit>(fenster, "RichTextBox1", QRect(10, 10, 900, 526));
    RichTextBox1->setAcceptRichText(false);
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setStyleHint(QFont::SansSerif);
    sans.setPointSizeF(8.5);
    RichTextBox1->setFont(sans);
    // textDrucken measures its tab stops with the document's default font, so that font is set as
    // well as the widget's.
    RichTextBox1->document()->setDefaultFont(sans);
    RichTextBox1->hide();
    RichTextBox1->lower();

    Label1 = steuerelement<QLabel>(fenster, "Label1", QRect(10, 12, 70, 24));
    Label1->setText(substanzBeschriftung());
    TextSubstanz = steuerelement<QLineEdit>(fenster, "TextSubstanz", QRect(80, 12, 250, 24));
    Label2 = steuerelement<QLabel>(fenster, "Label2", QRect(350, 12, 60, 24));
    Label2->setText(QStringLiteral("Species:"));
    TextFischname = steuerelement<QLineEdit>(fenster, "TextFischname", QRect(410, 12, 200, 24));
    TextFischname2 = steuerelement<QLineEdit>(fenster, "TextFischname2", QRect(620, 12, 290, 24));
    for (QLineEdit *t : {TextSubstanz, TextFischname, TextFischname2})
        t->setReadOnly(true);

    ErgebnisGrid = steuerelement<Raster>(fenster, "ErgebnisGrid", ansicht);
    ErgebnisGrid->setCols(9);
    ErgebnisGrid->setFixedCols(0);
    ErgebnisGrid->setFixedRows(1);
    ErgebnisGrid->hide();

    // The struct holds references to the window's own pointers, so these assignments reach its
    // members even through a const struct.
    if (szenario) {
        szenario->tabelle = steuerelement<Raster>(fenster, "AllScnErgebnis", ansicht);
        szenario->tabelle->hide();
    }

    MSChart1 = steuerelement<Tortenansicht>(fenster, "MSChart1", ansicht);
    MSChart1->hide();
    // Shares its place with Label1 and the left part of TextSubstanz (x from 10 to 230), so
    // showing it together with them covers the substance.
    Combo1 = steuerelement<QComboBox>(fenster, "Combo1", QRect(10, 12, 220, 24));

    Image1 = steuerelement<QLabel>(fenster, "Image1", QRect(0, 0, 1, 1));
    Image1->hide();

    const int y = 550;
    Command1 = knopf(fenster, "Command1", tabelleKnopftext(), QRect(10, y, 150, 32));
    Command2 = knopf(fenster, "Command2", diagrammKnopftext(), QRect(170, y, 150, 32));
    if (szenario) {
        // Starts where Command1 does but is 30 pixels wider, reaching x = 190 and so over
        // Command2, which begins at 170. Hence it starts hidden.
        szenario->oeffnen = knopf(fenster, "Command3", vollberichtKnopftext(), QRect(10, y, 180, 32));
        szenario->oeffnen->hide();
    }
    Drucken = knopf(fenster, "Drucken", druckenKnopftext(), QRect(440, y, 150, 32));
    Kopieren = knopf(fenster, "Kopieren", QStringLiteral("Copy into Clipboard"), QRect(600, y, 150, 32));
    Fertig = knopf(fenster, "Fertig", fertigKnopftext(), QRect(760, y, 150, 32));
}

QRect Berichtsansichten::ansichtsflaeche() {
    // The top, 46, leaves 10 pixels below the head line (12 + 24 = 36); the bottom, 536, is level
    // with that of the text box.
    return {10, 46, 900, 490};
}

void Berichtsansichten::diagrammartenEintragen() {
    // Clearing and refilling would otherwise report index changes, and a connected slot could draw
    // a chart nobody chose.
    const QSignalBlocker still(Combo1);
    Combo1->clear();
    // diagrammZeichnen goes by position, not text: a new or moved entry needs the same change
    // there.
    Combo1->addItems({QStringLiteral("Dietary Load"), QStringLiteral("Feed composition")});
    // Adding items to an empty combo box selects the first one, so the selection is taken back
    // afterwards.
    Combo1->setCurrentIndex(-1);
}

void Berichtsansichten::kopfFuellen(const Module1 &m, const Hauptform &h) {
    TextFischname2->setText(zielgehaltText(m, h.dezimaltrenner()));
    TextFischname->setText(QString::fromStdString(h.berichtseingaben().Fischartname));
    TextSubstanz->setText(h.gewaehlteSubstanz());
}

void Berichtsansichten::ergebnisSpaltenbreitenSetzen() {
    const auto breiten = ergebnisSpaltenbreiten(ErgebnisGrid->widthTwips());
    // Stops at the shorter of the two counts; a column without a computed width keeps the one it
    // has.
    for (int c = 0; c < int(breiten.size()) && c < ErgebnisGrid->cols(); ++c)
        ErgebnisGrid->setColWidthTwips(c, breiten[std::size_t(c)]);
}

void Berichtsansichten::diagrammZeichnen(Module1 &m, Hauptform &h) {
    const int index = Combo1->currentIndex();
    // Without a selection the index is -1, which becomes KeineAuswahl and is still handed on to
    // the chart.
    const Diagrammart art = index == 0   ? Diagrammart::Belastung
                            : index == 1 ? Diagrammart::Zusammensetzung
                                         : Diagrammart::KeineAuswahl;
    MSChart1->zeigen(diagrammzeichnen(m, h.berichtseingaben(), art, h.dezimaltrenner()));
}

QString textMitCrLf(const QPlainTextEdit &text) {
    QString t = text.toPlainText();
    // toPlainText separates lines by LF alone, so no CR gets doubled: "a\nb" becomes "a\r\nb".
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void setzeTextMitCrLf(QPlainTextEdit &text, const QString &inhalt) {
    QString t = inhalt;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.setPlainText(t);
    // Must follow setPlainText, because the stops are measured from the text and written into its
    // blocks. With digits 7 pixels wide and a longest first field of 70, the first stop is at 70 +
    // 3 * 7 = 91 and the next ones 70 apart.
    tabstoppsSetzen(*text.document(), QFontMetricsF(text.font()), 1);
}

} // namespace tarvelin
