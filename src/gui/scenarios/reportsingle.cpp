#include "gui/scenarios/reportsingle.h"

#include "core/database/module1.h"
#include "core/report/ergebnistabelle.h"
#include "gui/common/beschriftungen.h"
#include "gui/common/fenstertasten.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/report/drucken.h"
#include "gui/report/tabellenanzeige.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace tarvelin {

namespace {
/// How far the window of each scenario row lies below and right of the one before, in pixels: enough to show
/// the title bar of the window behind it.
constexpr int Treppenstufe = 32;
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

    new Fenstertasten(this);
    Form_Load();
}

ReportSingle::~ReportSingle() = default;

void ReportSingle::baueSteuerelemente() {
    baueAnsichten(this, BerichtNeu, "BerichtNeu");
}

QString ReportSingle::berichtNeuText() const {
    return textMitCrLf(*BerichtNeu);
}

void ReportSingle::setBerichtNeuText(const QString &text) {
    setzeTextMitCrLf(*BerichtNeu, text);
}

void ReportSingle::platzieren(int zeile, const QWidget &nachbar) {
    const QScreen *bildschirm = nachbar.screen() ? nachbar.screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect flaeche = bildschirm->availableGeometry();
    const QRect innen = nachbar.geometry();
    const QRect aussen = nachbar.frameGeometry();
    const QMargins rahmen(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                          aussen.bottom() - innen.bottom());
    const QSize gross = size().grownBy(rahmen);
    // A window larger than the area keeps its top-left corner, and so its title bar, on it.
    const int spielraumX = std::max(0, flaeche.width() - gross.width());
    const int spielraumY = std::max(0, flaeche.height() - gross.height());
    const int schritt = (zeile - 1) * Treppenstufe;
    move(flaeche.left() + schritt % (spielraumX + 1), flaeche.top() + schritt % (spielraumY + 1));
}

void ReportSingle::Form_Load() {
    kopfFuellen(m_m, m_h);
    Command1->setText(tabelleKnopftext());
    Command2->setText(diagrammKnopftext());
    for (QWidget *w :
         std::initializer_list<QWidget *>{Label1, Label2, TextSubstanz, TextFischname, TextFischname2, Combo1})
        w->hide();
    diagrammartenEintragen();
    // Selecting the second kind draws the chart at once.
    Combo1->setCurrentIndex(1);
    MSChart1->hide();
    Tabellezeichnen();
}

void ReportSingle::Tabellezeichnen() {
    tabelleZeigen(*ErgebnisGrid, ergebnistabelle(m_m, m_h.berichtseingaben(), m_h.dezimaltrenner()));
    ergebnisSpaltenbreitenSetzen();
}

void ReportSingle::Combo1_Click() {
    diagrammZeichnen(m_m, m_h);
}

void ReportSingle::Command1_Click() {
    const bool zurTabelle = ErgebnisGrid->isHidden();
    for (QWidget *w :
         std::initializer_list<QWidget *>{Label1, Label2, TextSubstanz, TextFischname, TextFischname2, ErgebnisGrid})
        w->setVisible(zurTabelle);
    BerichtNeu->setVisible(!zurTabelle);
    Command1->setText(zurTabelle ? zurueckKnopftext() : tabelleKnopftext());
    Command2->setVisible(!zurTabelle);
}

void ReportSingle::Command2_Click() {
    // The chart shows what was drawn last; switching does not draw it again.
    const bool zumDiagramm = MSChart1->isHidden();
    Command2->setText(zumDiagramm ? zurueckKnopftext() : diagrammKnopftext());
    Command1->setVisible(!zumDiagramm);
    Combo1->setVisible(zumDiagramm);
    BerichtNeu->setVisible(!zumDiagramm);
    MSChart1->setVisible(zumDiagramm);
}

void ReportSingle::Drucken_Click() {
    if (!ErgebnisGrid->isHidden()) {
        // The title reads the main window's substance and the targets of the latest run.
        const QString titel = druckTitel(m_h.gewaehlteSubstanz(), TextFischname->text(), m_m, m_h.dezimaltrenner());
        rasterDrucken(*ErgebnisGrid, titel, QStringLiteral("The result table"), this);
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
