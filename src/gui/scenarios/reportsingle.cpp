#include "scenarios/reportsingle.h"

#include "database/module1.h"
#include "mainwindow/hauptform.h"
#include "report/berichtseingaben.h"
#include "report/diagramm.h"
#include "report/drucken.h"
#include "report/ergebnistabelle.h"
#include "report/tabellenanzeige.h"

#include <QApplication>
#include <QClipboard>
#include <QPrinter>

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
    k->setAutoDefault(false);
    return k;
}

} // namespace

ReportSingle::ReportSingle(Module1 &m, Hauptform &h, QWidget *parent) : QWidget(parent, Qt::Window), m_m(m), m_h(h) {
    setObjectName(QStringLiteral("ReportSingle"));
    baueSteuerelemente();

    connect(Command1, &QPushButton::clicked, this, &ReportSingle::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ReportSingle::Command2_Click);
    connect(Drucken, &QPushButton::clicked, this, &ReportSingle::Drucken_Click);
    connect(Kopieren, &QPushButton::clicked, this, &ReportSingle::Kopieren_Click);
    connect(Fertig, &QPushButton::clicked, this, &ReportSingle::Fertig_Click);
    // A new selection, in code or by the user, redraws; so does choosing the selected entry again.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &ReportSingle::Combo1_Click);
    connect(Combo1, &QComboBox::activated, this, [this](int index) {
        if (index == Combo1->currentIndex())
            Combo1_Click();
    });

    Form_Load();
}

ReportSingle::~ReportSingle() = default;

void ReportSingle::baueSteuerelemente() {
    setFixedSize(920, 600);
    const QRect ansicht(10, 46, 900, 490);

    BerichtNeu = steuerelement<QPlainTextEdit>(this, "BerichtNeu", QRect(10, 10, 900, 526));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSize(9);
    BerichtNeu->setFont(courier);
    BerichtNeu->setLineWrapMode(QPlainTextEdit::NoWrap);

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

    MSChart1 = steuerelement<Tortenansicht>(this, "MSChart1", ansicht);
    MSChart1->hide();
    Combo1 = steuerelement<QComboBox>(this, "Combo1", QRect(10, 12, 220, 24));

    Image1 = steuerelement<QLabel>(this, "Image1", QRect(0, 0, 1, 1));
    Image1->hide();

    const int y = 550;
    Command1 = knopf(this, "Command1", QStringLiteral("Convert into table"), QRect(10, y, 150, 32));
    Command2 = knopf(this, "Command2", QStringLiteral("Draw pie chart"), QRect(170, y, 150, 32));
    Drucken = knopf(this, "Drucken", QStringLiteral("Print"), QRect(440, y, 150, 32));
    Kopieren = knopf(this, "Kopieren", QStringLiteral("Copy into Clipboard"), QRect(600, y, 150, 32));
    Fertig = knopf(this, "Fertig", QStringLiteral("Done"), QRect(760, y, 150, 32));
}

QString ReportSingle::berichtNeuText() const {
    QString text = BerichtNeu->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void ReportSingle::setBerichtNeuText(const QString &text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    BerichtNeu->setPlainText(t);
}

void ReportSingle::Form_Load() {
    TextFischname2->setText(zielgehaltText(m_m, m_h.dezimaltrenner()));
    TextFischname->setText(m_h.Fischarten->currentText());
    const QListWidgetItem *substanz = m_h.Schadstoffliste->currentItem();
    TextSubstanz->setText(substanz ? substanz->text() : QString());
    Command1->setText(QStringLiteral("Convert into table"));
    Command2->setText(QStringLiteral("Draw pie chart"));
    for (QWidget *w :
         std::initializer_list<QWidget *>{Label1, Label2, TextSubstanz, TextFischname, TextFischname2, Combo1})
        w->hide();
    {
        const QSignalBlocker still(Combo1);
        Combo1->clear();
        Combo1->addItems({QStringLiteral("Dietary Load"), QStringLiteral("Feed composition")});
        Combo1->setCurrentIndex(-1);
    }
    // Selecting the second kind draws the chart at once.
    Combo1->setCurrentIndex(1);
    MSChart1->hide();
    Tabellezeichnen();
}

void ReportSingle::Tabellezeichnen() {
    tabelleZeigen(*ErgebnisGrid, ergebnistabelle(m_m, berichtseingaben(m_h), m_h.dezimaltrenner()));
    const auto breiten = ergebnisSpaltenbreiten(ErgebnisGrid->widthTwips());
    for (int c = 0; c < int(breiten.size()) && c < ErgebnisGrid->cols(); ++c)
        ErgebnisGrid->setColWidthTwips(c, breiten[std::size_t(c)]);
}

void ReportSingle::Combo1_Click() {
    const int index = Combo1->currentIndex();
    const Diagrammart art = index == 0   ? Diagrammart::Belastung
                            : index == 1 ? Diagrammart::Zusammensetzung
                                         : Diagrammart::KeineAuswahl;
    MSChart1->zeigen(diagrammzeichnen(m_m, berichtseingaben(m_h), art, m_h.dezimaltrenner()));
}

void ReportSingle::Command1_Click() {
    const bool zurTabelle = ErgebnisGrid->isHidden();
    for (QWidget *w :
         std::initializer_list<QWidget *>{Label1, Label2, TextSubstanz, TextFischname, TextFischname2, ErgebnisGrid})
        w->setVisible(zurTabelle);
    BerichtNeu->setVisible(!zurTabelle);
    Command1->setText(zurTabelle ? QStringLiteral("Back") : QStringLiteral("Convert into table"));
    Command2->setVisible(!zurTabelle);
}

void ReportSingle::Command2_Click() {
    // The chart shows what was drawn last; switching does not draw it again.
    const bool zumDiagramm = MSChart1->isHidden();
    Command2->setText(zumDiagramm ? QStringLiteral("Back") : QStringLiteral("Draw pie chart"));
    Command1->setVisible(!zumDiagramm);
    Combo1->setVisible(zumDiagramm);
    BerichtNeu->setVisible(!zumDiagramm);
    MSChart1->setVisible(zumDiagramm);
}

void ReportSingle::Drucken_Click() {
    if (!ErgebnisGrid->isHidden()) {
        QPrinter printer(QPrinter::HighResolution);
        const QListWidgetItem *substanz = m_h.Schadstoffliste->currentItem();
        // The title reads the main window's substance and the targets of the latest run.
        const QString titel =
            druckTitel(substanz ? substanz->text() : QString(), TextFischname->text(), m_m, m_h.dezimaltrenner());
        if (druckerOhneDialog(printer, this))
            PrintGrid(printer, *ErgebnisGrid, 10, 15, 10, 10, titel, QString(), 0);
    } else if (!MSChart1->isHidden()) {
        diagrammDrucken(*MSChart1, *Image1, this);
    } else {
        textDrucken(BerichtNeu->toPlainText(), BerichtNeu->textCursor().hasSelection(), *RichTextBox1, this);
    }
}

void ReportSingle::Kopieren_Click() {
    if (!ErgebnisGrid->isHidden()) {
        rasterKopieren(*ErgebnisGrid);
    } else if (!MSChart1->isHidden()) {
        diagrammKopieren(*MSChart1);
        QCoreApplication::processEvents();
    } else {
        QClipboard *ablage = QApplication::clipboard();
        ablage->clear();
        ablage->setText(berichtNeuText());
    }
}

void ReportSingle::Fertig_Click() {
    close();
}

} // namespace tarvelin
