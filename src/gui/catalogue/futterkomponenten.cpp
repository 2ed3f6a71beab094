/*
 * Shows the available components in a modal, read-only grid with search, copy and print. The
 * constructor creates the controls, lays them out, connects the buttons and calls Form_Load()
 * last, which writes the values from Module1 into the grid as text. From then on the slots work on
 * the grid and the substance list alone. The substance is fixed for the life of the window, so
 * another one needs a new window.
 */
#include "gui/catalogue/futterkomponenten.h"

#include "core/catalogue/katalog.h"
#include "core/common/zahlen.h"
#include "core/database/module1.h"
#include "core/report/ergebnistabelle.h"
#include "gui/catalogue/katalogteile.h"
#include "gui/common/beschriftungen.h"
#include "gui/common/dezimaltrenner.h"
#include "gui/common/fenstertasten.h"
#include "gui/common/handcursor.h"
#include "gui/common/hervorhebung.h"
#include "gui/report/drucken.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tarvelin {

namespace {

// The header list, the array of cell texts in Form_Load() and the column numbers used for the
// widths all depend on this count and change together with it.
constexpr int Spalten = 10;

/// The header row: the catalogue's names of the record fields shown, the result table's for the others.
QStringList koepfe() {
    const auto katalog = [](int spalte) {
        return QString::fromStdString(std::string(Katalogkoepfe[static_cast<std::size_t>(spalte)]));
    };
    namespace k = Katalogspalte;
    // The order has to match the cell texts in Form_Load(), because headers and values meet only
    // through the column number.
    return {katalog(k::Kategorie),
            QString::fromUtf8(KopfKomponente),
            katalog(k::IFN),
            katalog(k::CP),
            katalog(k::CL),
            katalog(k::DM),
            katalog(k::Karpfen),
            katalog(k::Forelle),
            QString::fromUtf8(KopfWertart),
            QString::fromUtf8(KopfRueckstandswert)};
}

} // namespace

Futterkomponenten::Futterkomponenten(const Module1 &m, int substanz, const QStringList &artNamen, char trenner,
                                     QWidget *parent)
    : QDialog(parent), m_trenner(trenner) {
    setObjectName(QStringLiteral("Futterkomponenten"));
    setWindowTitle(QStringLiteral("Components"));

    Label1 = new QLabel(substanzBeschriftung(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(QStringLiteral("Text1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    SchadstoffCombo = new QComboBox(this);
    SchadstoffCombo->setObjectName(QStringLiteral("SchadstoffCombo"));
    // The list just displays the substance. No slot listens to it, so a changed selection would
    // not reload the residue column.
    SchadstoffCombo->setEnabled(false);
    Kompomenteneigenschaften = new Raster(this);
    Kompomenteneigenschaften->setObjectName(QStringLiteral("Kompomenteneigenschaften"));
    Suche3 = new QLineEdit(suchtext(), this);
    Suche3->setObjectName(QStringLiteral("Suche3"));
    Go3 = knopf(this, "Go3", sucheKnopftext());
    Command2 = knopf(this, "Command2", kopierenKnopftext());
    PrintButton = knopf(this, "PrintButton", druckenKnopftext());
    Fertig = knopf(this, "Fertig", fertigKnopftext());

    // The nested layouts are created without a parent; addLayout() below hands them to the
    // dialog's layout, which then owns them.
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(Label1);
    kopf->addWidget(Text1, 1);
    kopf->addWidget(SchadstoffCombo, 1);
    auto *fuss = new QHBoxLayout;
    fuss->addWidget(Suche3);
    fuss->addWidget(Go3);
    fuss->addStretch(1);
    fuss->addWidget(Command2);
    fuss->addWidget(PrintButton);
    fuss->addWidget(Fertig);
    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(kopf);
    spalte->addWidget(Kompomenteneigenschaften, 1);
    spalte->addLayout(fuss);

    resize(1100, 560);
    // Form_Load() takes its column widths from the grid's width while the dialog is still hidden
    // and its layout has not yet sized the grid. Without an explicit size here the shares would be
    // taken from a default width.
    Kompomenteneigenschaften->resize(1084, 460);
    Kompomenteneigenschaften->setCols(Spalten);
    Kompomenteneigenschaften->setFixedRows(1);
    Kompomenteneigenschaften->setFixedCols(0);
    Kompomenteneigenschaften->setColWidthTwips(2, 1400);
    Kompomenteneigenschaften->setColWidthTwips(5, 1100);

    connect(Go3, &QPushButton::clicked, this, &Futterkomponenten::Go3_Click);
    // Enter in the search field runs the same slot as the button.
    connect(Suche3, &QLineEdit::returnPressed, this, &Futterkomponenten::Go3_Click);
    connect(Command2, &QPushButton::clicked, this, &Futterkomponenten::Command2_Click);
    connect(PrintButton, &QPushButton::clicked, this, &Futterkomponenten::PrintButton_Click);
    connect(Fertig, &QPushButton::clicked, this, &Futterkomponenten::Fertig_Click);

    Handcursor::anbringen(
        this,
        {QStringLiteral("Command2"), QStringLiteral("Fertig"), QStringLiteral("Go3"), QStringLiteral("PrintButton")},
        m);
    new Fenstertasten(this);

    Form_Load(m, substanz, artNamen);
}

// exec() returns once the window is closed, so the dialog can live on the stack, and the decimal
// separator is determined anew at each opening.
void Futterkomponenten::zeigen(const Module1 &m, int substanz, QWidget *eltern, const QStringList &artNamen) {
    Futterkomponenten fenster(m, substanz, artNamen, systemDezimaltrenner(), eltern);
    fenster.exec();
}

void Futterkomponenten::Form_Load(const Module1 &m, int substanz, const QStringList &artNamen) {
    for (const auto &name : m.Schadstoffnamen)
        SchadstoffCombo->addItem(QString::fromStdString(name));
    // An index past the end becomes -1, and a negative one is passed on, which also clears the
    // selection. The call is needed even then, because a combo box selects its first item by
    // itself when it is filled.
    SchadstoffCombo->setCurrentIndex(substanz < SchadstoffCombo->count() ? substanz : -1);

    auto *g = Kompomenteneigenschaften;
    const int w = g->widthTwips();
    for (int c : {0, 1})
        g->setColWidthTwips(c, anteil(w, 5.5));
    for (int c : {3, 4})
        g->setColWidthTwips(c, anteil(w, 11));
    for (int c : {6, 7, 8, 9})
        g->setColWidthTwips(c, anteil(w, 7));

    const auto &liste = m.Fischfutter1;
    const int n = static_cast<int>(liste.size());
    // One row more than there are entries, for the header; an empty list leaves the header alone.
    g->setRows(n + 1);
    const QStringList kopf = koepfe();
    for (int c = 0; c < Spalten; ++c) {
        g->setTextMatrix(0, c, kopf.at(c));
        g->setCellAlignment(0, c, Qt::AlignCenter);
    }
    auto zahltext = [this](double x) { return QString::fromStdString(formatAllgemein(x, m_trenner) + " "); };
    // The residue row of the selected substance in the mirror; without a selection there is no residue to show.
    const std::size_t s = substanz >= 0 ? static_cast<std::size_t>(substanz) + 3 : 0;
    // Grid row k shows entry k. The mirrored lists count from 1 and the vectors from 0, so row 3
    // reads WerteListe at 3 but the texts at 2.
    for (int k = 1; k <= n; ++k) {
        const auto e = static_cast<std::size_t>(k);
        const auto pos = e - 1;
        bool gueltig = false;
        // toInt() returns 0 for text that is not a number, so `gueltig` is what tells a real code
        // 0 from an unreadable one. A code of "2" picks the third name; an unreadable or unknown
        // code leaves the name empty.
        const int art = QString::fromStdString(liste.artSchadstoffwert.at(pos)).trimmed().toInt(&gueltig);
        const QString artName = gueltig && art >= 0 && art < artNamen.size() ? artNamen.at(art) : QString();
        // WerteListe holds CP in row 2 and CL in row 1, the reverse of the column order. Substance
        // 0 has its residues in row 3, so s = 0 is free to mean no selection.
        const QString texte[Spalten] = {QString::fromStdString(liste.kategorie.at(pos)),
                                        QString::fromStdString(liste.texte.at(pos)),
                                        QString::fromStdString(m.IFNListe.wert(e)),
                                        zahltext(m.WerteListe.wert(2, e)),
                                        zahltext(m.WerteListe.wert(1, e)),
                                        zahltext(m.TrockenmasseListe.wert(e)),
                                        zahltext(m.MaximalgehaltListe.wert(e, 0)),
                                        zahltext(m.MaximalgehaltListe.wert(e, 1)),
                                        artName + QLatin1Char(' '),
                                        s > 0 ? zahltext(m.WerteListe.wert(s, e)) : QString()};
        for (int c = 0; c < Spalten; ++c) {
            g->setTextMatrix(k, c, texte[c]);
            if (c >= 2)
                g->setCellAlignment(k, c, Qt::AlignCenter);
        }
    }
    // Read back from the list after the selection is set, so the field is empty when no substance
    // is selected.
    Text1->setText(SchadstoffCombo->currentText());
}

void Futterkomponenten::Go3_Click() {
    auto *g = Kompomenteneigenschaften;
    trefferMarkieren(*g, Suche3->text(), 0, 1);
    const int n = g->rows() - 1;
    // With just the header row n is 0 and the current cell is not moved; otherwise it goes to the
    // last row after the search.
    if (n >= 1)
        g->setCurrentCell(n, 1);
}

void Futterkomponenten::Command2_Click() {
    tabelleKopieren(*Kompomenteneigenschaften);
}

void Futterkomponenten::PrintButton_Click() {
    // The title uses the list's current text, which names the substance the table was filled for.
    rasterDrucken(*Kompomenteneigenschaften, substanzTitel(SchadstoffCombo->currentText()),
                  QStringLiteral("The list of components"), this);
}

void Futterkomponenten::Fertig_Click() {
    // Ends exec() in zeigen(), which ignores the result.
    accept();
}

} // namespace tarvelin
