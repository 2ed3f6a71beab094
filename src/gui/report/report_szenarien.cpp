// The scenario mode of the report window: the sixteen runs and their table, the full report and "Details".

#include "gui/report/reportfenster.h"

#include "core/database/module1.h"
#include "core/optimizer/laden.h"
#include "core/optimizer/rechnen.h"
#include "core/report/berichtschreiben.h"
#include "core/scenarios/szenarien.h"
#include "gui/common/beschriftungen.h"
#include "gui/common/hervorhebung.h"
#include "gui/common/plattform.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/mainwindow/infoscreen.h"
#include "gui/report/tabellenanzeige.h"
#include "gui/scenarios/reportsingle.h"
#include "gui/scenarios/szenarioanalyse.h"

#include <QScrollBar>

#include <algorithm>

namespace tarvelin {

namespace {

QString q(const std::string &s) {
    return QString::fromStdString(s);
}

/// A file that failed in several runs is named once.
std::vector<Dateifehler> einmalJeText(const std::vector<Dateifehler> &fehler) {
    std::vector<Dateifehler> einmal;
    for (const Dateifehler &f : fehler)
        if (std::none_of(einmal.begin(), einmal.end(), [&f](const Dateifehler &e) { return e.text() == f.text(); }))
            einmal.push_back(f);
    return einmal;
}

} // namespace

void Report::verbindeSzenarien() {
    connect(Command3, &QPushButton::clicked, this, &Report::Command3_Click);
    for (std::size_t i = 0; i < Command4.size(); ++i)
        connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(static_cast<int>(i)); });
    // The buttons lie in the table's viewport; they follow its rows when it scrolls.
    connect(AllScnErgebnis->verticalScrollBar(), &QScrollBar::valueChanged, this, &Report::detailsKnoepfeLegen);
    connect(AllScnErgebnis->horizontalScrollBar(), &QScrollBar::valueChanged, this, &Report::detailsKnoepfeLegen);
}

void Report::Tabellezeichnen() {
    Hauptform &h = m_h;
    if (!h.komponentenGewaehlt())
        return;

    setBerichtText(QString());
    const auto breiten = szenarioSpaltenbreiten(AllScnErgebnis->widthTwips());
    AllScnErgebnis->setCols(4);
    for (int c = 0; c < 4; ++c)
        AllScnErgebnis->setColWidthTwips(c, breiten[std::size_t(c)]);
    h.ergebnisVerbergen();

    const Zusatzkomponenten vorher = h.zusatzkomponenten();
    const auto zuruecksetzen = [&] { h.setzeZusatzkomponenten(vorher); };

    // Each run ticks the main window's boxes (their change handlers run as for the user) and builds the model
    // from them; every run with fish meal uses the type selected now.
    const auto laden = [&h, this](const Szenario &s, const Berichtseingaben &) {
        h.setzeZusatzkomponenten({s.PC, s.CC, s.F, s.MRBD, -1});
        Laden(m_m, h.laufoptionen());
    };
    const Berichtseingaben eingaben = h.berichtseingaben();
    const auto rechnen = [&eingaben, this] { Rechnen(m_m, eingaben.Kriteriumindex); };
    Szenariolauf lauf = alleSzenarienRechnen(m_m, eingaben, h.dezimaltrenner(), laden, rechnen);
    // The model builder fills the chosen list's hidden lists.
    h.zeigeKomponentenlisten();

    tabelleZeigen(*AllScnErgebnis, lauf.Tabelle);
    for (int c = 0; c < 4; ++c)
        AllScnErgebnis->setColWidthTwips(c, breiten[std::size_t(c)]);
    setBerichtText(q(lauf.Bericht));
    if (!lauf.BerichtNeu.empty()) {
        RichTextBox1->setPlainText(q(lauf.RichText));
        h.szenarioanalyse().standardfenster().setBerichtNeuText(q(lauf.BerichtNeu));
    }

    if (lauf.AlleNull) {
        Plattform::aktuell().info(QString::fromLatin1(MeldungSzenarienAlleNull), &h);
        zuruecksetzen();
        dateifehlerMelden(einmalJeText(lauf.Fehler));
        return;
    }

    detailsKnoepfeLegen();
    for (QPushButton *k : Command4)
        k->show();
    Zusammenfassung = q(lauf.Zusammenfassung);
    zuruecksetzen();
    dateifehlerMelden(einmalJeText(lauf.Fehler));

    // A window still open from an earlier run comes back in the table view.
    const bool schonOffen = isVisible();
    show();
    if (schonOffen)
        Form_Activate();
    raise();
    activateWindow();
}

void Report::detailsKnoepfeLegen() {
    for (std::size_t i = 0; i < Command4.size(); ++i) {
        QPushButton *k = Command4[i];
        k->setText(QStringLiteral("Details"));
        QPalette p = k->palette();
        p.setColor(QPalette::Button, hervorhebung());
        k->setPalette(p);
        // Over cell (i + 1, 3), in the coordinates of the table's viewport, which holds the buttons.
        const QTableWidgetItem *zelle = AllScnErgebnis->item(static_cast<int>(i) + 1, 3);
        const QRect r = zelle ? AllScnErgebnis->visualItemRect(zelle)
                              : AllScnErgebnis->visualRect(AllScnErgebnis->model()->index(int(i) + 1, 3));
        k->setGeometry(r);
    }
}

void Report::szenarioTabellenansicht() {
    // Coming back to the window while it showed the full report gives the table view whole, so that the
    // caption says what the button does.
    Command3->setText(vollberichtKnopftext());
    if (!Zusammenfassung.isEmpty())
        for (QPushButton *k : Command4)
            k->show();
}

void Report::Command3_Click() {
    if (m_m.GesamttabelleAn) {
        AllScnErgebnis->hide();
        m_m.GesamttabelleAn = false;
        Command3->setText(zurueckKnopftext());
        for (QPushButton *k : Command4)
            k->hide();
        Kopfzeilen = q(kopfzeilen(m_h.gewaehlteSubstanz().toStdString(), Infoscreen::herstellerzeile().toStdString(),
                                  Infoscreen::versionsdatum(m_m).toStdString()));
        const Vollbericht v = vollberichtSchreiben(m_m, Kopfzeilen.toStdString(), Zusammenfassung.toStdString());
        setBerichtText(q(v.Bericht));
        // Below the substance and species line, which this view shows too.
        Bericht->setGeometry(ansichtsflaeche());
        Bericht->show();
        dateifehlerMelden(v.Fehler);
        const QString pfad = q(berichtTxtPfad(m_m).string());
        Plattform::aktuell().oeffnenOderMelden(pfad, this);
    } else {
        Bericht->hide();
        RichTextBox1->hide();
        AllScnErgebnis->show();
        m_m.GesamttabelleAn = true;
        Command3->setText(vollberichtKnopftext());
        for (QPushButton *k : Command4)
            k->show();
    }
}

void Report::Command4_Click(int Index) {
    if (Index < 0 || Index >= int(Command4.size()))
        return;
    const int r = Index + 1;
    Hauptform &h = m_h;
    const Szenario s = szenario(r, h.berichtseingaben().Check2Beschriftung);
    h.setzeZusatzkomponenten({s.PC, s.CC, s.F, s.MRBD, s.FischmehlindexDetails});

    // A rerun belongs to the scenario analysis even after a single "Optimize" since the table was made: its
    // report goes to Report.txt and to this row's window, never into a single-run report.
    m_m.AlleSzenarien = true;
    if (!h.EinfacheOptimierung())
        return;
    // The rerun's report starts from nothing (the driver empties the text of the scenario report window too).
    setBerichtText(QString());
    Berichtschreiben();

    Szenarioanalyse &analyse = h.szenarioanalyse();
    ReportSingle &standard = analyse.standardfenster();
    standard.setBerichtNeuText(berichtNeu());
    auto *fenster = qobject_cast<ReportSingle *>(Szenarioberichte[std::size_t(Index)].data());
    if (fenster && !fenster->isVisible()) {
        // Closed by its "Done" and not yet gone: the row gets a freshly loaded window all the same.
        fenster->deleteLater();
        fenster = nullptr;
    }
    if (!fenster) {
        fenster = analyse.neuesDetailfenster();
        Szenarioberichte[std::size_t(Index)] = fenster;
        analyse.Szenarioberichte[std::size_t(Index)] = fenster;
        fenster->platzieren(r, *this);
    }
    fenster->setBerichtNeuText(standard.berichtNeuText());
    fenster->setWindowTitle(q(detailTitel(r, AllScnErgebnis->textMatrix(r, 1).toStdString())));
    // A window the user minimized comes back as it was before, in front.
    fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

} // namespace tarvelin
