#include "report/reportfenster.h"

#include "common/handcursor.h"
#include "common/plattform.h"
#include "common/zahlen.h"
#include "database/module1.h"
#include "mainwindow/hauptform.h"
#include "report/berichtschreiben.h"
#include "report/berichtsdateien.h"
#include "report/berichtseingaben.h"
#include "report/drucken.h"
#include "report/tabellenanzeige.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPrinter>
#include <QTextDocument>
#include <QWindow>

namespace tarvelin {

namespace {

const QStringList Diagrammarten = {QStringLiteral("Dietary Load"), QStringLiteral("Feed composition")};

template <typename T> T *steuerelement(QWidget *eltern, const char *name, QRect geometrie) {
    auto *w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometrie);
    return w;
}

QPushButton *knopf(QWidget *eltern, const char *name, const QString &text, QRect geometrie) {
    auto *k = steuerelement<QPushButton>(eltern, name, geometrie);
    k->setText(text);
    k->setAutoDefault(false);
    return k;
}

} // namespace

Report::Report(Module1 &m, Hauptform &h, QWidget *parent) : QDialog(parent), m_m(m), m_h(h) {
    setObjectName(QStringLiteral("Report"));
    setWindowTitle(QStringLiteral("Report"));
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
        m_gewechselt = true;
    });
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (!m_gewechselt)
            Diagrammzeichnen();
        m_gewechselt = false;
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Report::fensterGewechselt);

    // The sixteen "Details" buttons share one name, so the hand cursor treats them as one group.
    Handcursor::anbringen(this,
                          {QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Drucken"),
                           QStringLiteral("Fertig"), QStringLiteral("Kopieren"), QStringLiteral("Command3"),
                           QStringLiteral("Command4")},
                          m_m);
}

Report::~Report() = default;

void Report::baueSteuerelemente() {
    setFixedSize(920, 600);
    const QRect ansicht(10, 46, 900, 490);

    Bericht = steuerelement<QPlainTextEdit>(this, "Bericht", QRect(10, 10, 900, 526));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSize(9);
    Bericht->setFont(courier);
    Bericht->setLineWrapMode(QPlainTextEdit::NoWrap);

    // The printout's carrier lies behind the text box and is never shown.
    RichTextBox1 = steuerelement<QTextEdit>(this, "RichTextBox1", QRect(10, 10, 900, 526));
    RichTextBox1->setAcceptRichText(false);
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setStyleHint(QFont::SansSerif);
    sans.setPointSizeF(8.5);
    RichTextBox1->setFont(sans);
    RichTextBox1->document()->setDefaultFont(sans);
    RichTextBox1->hide();
    RichTextBox1->lower();

    Label1 = steuerelement<QLabel>(this, "Label1", QRect(10, 12, 70, 24));
    Label1->setText(QStringLiteral("Substance:"));
    TextSubstanz = steuerelement<QLineEdit>(this, "TextSubstanz", QRect(80, 12, 250, 24));
    Label2 = steuerelement<QLabel>(this, "Label2", QRect(350, 12, 60, 24));
    Label2->setText(QStringLiteral("Species:"));
    TextFischname = steuerelement<QLineEdit>(this, "TextFischname", QRect(410, 12, 200, 24));
    TextFischname2 = steuerelement<QLineEdit>(this, "TextFischname2", QRect(620, 12, 290, 24));
    for (QLineEdit *t : {TextSubstanz, TextFischname, TextFischname2})
        t->setReadOnly(true);

    ErgebnisGrid = steuerelement<Raster>(this, "ErgebnisGrid", ansicht);
    ErgebnisGrid->setCols(9);
    ErgebnisGrid->setFixedCols(0);
    ErgebnisGrid->setFixedRows(1);
    ErgebnisGrid->hide();

    AllScnErgebnis = steuerelement<Raster>(this, "AllScnErgebnis", ansicht);
    AllScnErgebnis->hide();

    MSChart1 = steuerelement<Tortenansicht>(this, "MSChart1", ansicht);
    MSChart1->hide();
    Combo1 = steuerelement<QComboBox>(this, "Combo1", QRect(10, 12, 220, 24));
    combo1Fuellen();
    Combo1->setCurrentIndex(-1);
    Combo1->hide();

    Image1 = steuerelement<QLabel>(this, "Image1", QRect(0, 0, 1, 1));
    Image1->hide();

    const int y = 550;
    Command1 = knopf(this, "Command1", QStringLiteral("Convert into table"), QRect(10, y, 150, 32));
    Command2 = knopf(this, "Command2", QStringLiteral("Draw pie chart"), QRect(170, y, 150, 32));
    Command3 = knopf(this, "Command3", QStringLiteral("Open Full Report File"), QRect(10, y, 180, 32));
    Command3->hide();
    Drucken = knopf(this, "Drucken", QStringLiteral("Print"), QRect(440, y, 150, 32));
    Kopieren = knopf(this, "Kopieren", QStringLiteral("Copy into Clipboard"), QRect(600, y, 150, 32));
    Fertig = knopf(this, "Fertig", QStringLiteral("Done"), QRect(760, y, 150, 32));
    for (std::size_t i = 0; i < Command4.size(); ++i) {
        auto *k = new QPushButton(QStringLiteral("Details"), AllScnErgebnis->viewport());
        k->setObjectName(QStringLiteral("Command4"));
        k->setProperty("Index", int(i));
        k->setAutoDefault(false);
        k->hide();
        Command4[i] = k;
    }
}

void Report::combo1Fuellen() {
    // The chart-kind list holds its two entries exactly once, however often the window is set up.
    if (Combo1->count() == Diagrammarten.size())
        return;
    const QSignalBlocker still(Combo1);
    Combo1->clear();
    Combo1->addItems(Diagrammarten);
    Combo1->setCurrentIndex(-1);
}

QString Report::berichtText() const {
    QString text = Bericht->toPlainText();
    text.replace(QLatin1Char('\n'), Zeilenende);
    return text;
}

void Report::setBerichtText(const QString &text) {
    QString t = text;
    t.replace(Zeilenende, QStringLiteral("\n"));
    Bericht->setPlainText(t);
}

QString Report::zielgehaltText() const {
    return tarvelin::zielgehaltText(m_m, m_h.dezimaltrenner());
}

QString Report::druckTitel() const {
    const QListWidgetItem *substanz = m_h.Schadstoffliste->currentItem();
    return tarvelin::druckTitel(substanz ? substanz->text() : QString(), TextFischname->text(), m_m,
                                m_h.dezimaltrenner());
}

void Report::dateifehlerMelden(const std::vector<Dateifehler> &fehler) {
    for (const Dateifehler &f : fehler)
        Plattform::aktuell().info(QString::fromStdString(f.text()));
}

// --- Writing the report -----------------------------------------------------------------------------------------

void Report::Berichtschreiben() {
    const Berichtseingaben e = berichtseingaben(m_h);
    const Berichtsergebnis r = berichtschreiben(m_m, e, m_h.dezimaltrenner(), berichtText().toStdString());
    setBerichtText(QString::fromStdString(r.Bericht));
    if (r.Einzellauf) {
        tabelleZeigen(*ErgebnisGrid, r.Tabelle);
        const auto breiten = ergebnisSpaltenbreiten(ErgebnisGrid->widthTwips());
        for (int c = 0; c < int(breiten.size()) && c < ErgebnisGrid->cols(); ++c)
            ErgebnisGrid->setColWidthTwips(c, breiten[std::size_t(c)]);
        m_h.hide();
    } else {
        m_berichtNeu = QString::fromStdString(r.BerichtNeu);
        RichTextBox1->setPlainText(QString::fromStdString(r.RichText));
    }
    dateifehlerMelden(r.Fehler);
}

// --- Set-up -----------------------------------------------------------------------------------------------------

void Report::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    if (!e->spontaneous())
        Form_Activate();
}

void Report::fensterGewechselt(QWindow *neu) {
    // The set-up repeats when the user comes back from another window of the program (a scenario detail
    // window, the main window), not after a message box or the print dialog, nor from another program.
    const QWindow *eigenes = windowHandle();
    if (neu && neu == eigenes) {
        QWidget *vorher = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (m_vorher && w->windowHandle() == m_vorher)
                vorher = w;
        if (m_m.AlleSzenarien && vorher && vorher != this && !qobject_cast<QMessageBox *>(vorher) &&
            !qobject_cast<QAbstractPrintDialog *>(vorher))
            Form_Activate();
    }
    if (neu != eigenes)
        m_vorher = neu;
}

void Report::Form_Activate() {
    TextFischname2->setText(zielgehaltText());
    TextFischname->setText(m_h.Fischarten->currentText());
    const QListWidgetItem *substanz = m_h.Schadstoffliste->currentItem();
    TextSubstanz->setText(substanz ? substanz->text() : QString());

    if (!m_m.AlleSzenarien) {
        for (QPushButton *k : Command4)
            k->hide();
        Command3->hide();
        AllScnErgebnis->hide();
        TabelleAktiv = false;
        DiagrammAktiv = false;
        MSChart1->hide();
        Command1->setText(QStringLiteral("Convert into table"));
        Command2->setText(QStringLiteral("Draw pie chart"));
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
        Command1->setText(QStringLiteral("Back"));
        TabelleAktiv = true;
        Command2->hide();
        RichTextBox1->hide();
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label2, TextSubstanz, TextFischname, TextFischname2,
                                                           ErgebnisGrid})
            w->hide();
        Bericht->show();
        Command1->setText(QStringLiteral("Convert into table"));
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
        m_gewechselt = false;
        DiagrammAktiv = true;
        Command2->setText(QStringLiteral("Back"));
        Command1->hide();
        Combo1->show();
        Bericht->hide();
        MSChart1->show();
        RichTextBox1->hide();
    } else {
        DiagrammAktiv = false;
        MSChart1->hide();
        Command2->setText(QStringLiteral("Draw pie chart"));
        Command1->show();
        Combo1->hide();
        Bericht->show();
    }
}

void Report::Diagrammzeichnen() {
    const int index = Combo1->currentIndex();
    const Diagrammart art = index == 0   ? Diagrammart::Belastung
                            : index == 1 ? Diagrammart::Zusammensetzung
                                         : Diagrammart::KeineAuswahl;
    MSChart1->zeigen(diagrammzeichnen(m_m, berichtseingaben(m_h), art, m_h.dezimaltrenner()));
}

// --- Print ------------------------------------------------------------------------------------------------------

bool Report::druckerOhneDialog(QPrinter &printer) {
    return tarvelin::druckerOhneDialog(printer, this);
}

void Report::textDrucken() {
    tarvelin::textDrucken(Bericht->toPlainText(), Bericht->textCursor().hasSelection(), *RichTextBox1, this);
}

void Report::Drucken_Click() {
    const bool tabelleSichtbar = !AllScnErgebnis->isHidden();
    if (m_m.AlleSzenarien) {
        if (!tabelleSichtbar) {
            textDrucken();
        } else {
            QPrinter printer(QPrinter::HighResolution);
            if (druckerOhneDialog(printer))
                PrintGrid(printer, *AllScnErgebnis, 10, 15, 10, 10, druckTitel(), QString(), 0);
        }
        return;
    }
    if (!TabelleAktiv && !DiagrammAktiv) {
        textDrucken();
    } else if (TabelleAktiv) {
        QPrinter printer(QPrinter::HighResolution);
        if (druckerOhneDialog(printer))
            PrintGrid(printer, *ErgebnisGrid, 10, 15, 10, 10, druckTitel(), QString(), 0);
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
    const auto pfad = berichtTxtPfad(m_m);
    m_h.show();
    for (QPointer<QWidget> &fenster : Szenarioberichte)
        if (fenster)
            fenster->close();
    close();
    if (auto f = txt_WriteAll(pfad, " "))
        dateifehlerMelden({*f});
}

void Report::Form_Unload() {
    m_h.show();
}

void Report::done(int r) {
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
