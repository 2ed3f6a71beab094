/*
 * Builds the main window's controls and menus, fills them from the data files and passes the
 * user's actions on to the shared Module1 model. The model holds the component lists; handlers
 * change it first and then mirror it into the list widgets, so the widgets are copies and not a
 * second source. The constructor creates and connects the controls, and Form_Load must run after
 * it to load the data, returning false after a message when a file cannot be loaded. Handlers that
 * change an input also hide the last result. Leaving by button, menu or window frame goes through
 * the same questions before the windows are closed.
 */
#include "gui/mainwindow/hauptform.h"

#include "core/database/futtermitteldatei.h"
#include "core/database/komponenten.h"
#include "core/database/module1.h"
#include "core/database/referenzdateien.h"
#include "gui/catalogue/futterkomponenten.h"
#include "gui/catalogue/komponentenliste.h"
#include "gui/common/beschriftungen.h"
#include "gui/common/dezimaltrenner.h"
#include "gui/common/fenstertasten.h"
#include "gui/common/menuekuerzel.h"
#include "gui/common/plattform.h"
#include "gui/common/twips.h"
#include "gui/mainwindow/ueber.h"
#include "gui/scenarios/szenarioanalyse.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <filesystem>

namespace tarvelin {

namespace {

/// A list that tells the window about presses (after the list has made the pressed entry current) and about
/// mouse moves, for the tooltip of the available components.
class Listenfeld : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Both callbacks may stay empty; they are tested before each call.
    std::function<void(QMouseEvent *)> nachDruck;
    std::function<void(QMouseEvent *)> beiBewegung;

protected:
    // The base class runs first because the callback reads currentRow() instead of working out the
    // entry from the mouse position. Called earlier, it would still find the entry of the press
    // before.
    void mousePressEvent(QMouseEvent *e) override {
        QListWidget::mousePressEvent(e);
        if (nachDruck)
            nachDruck(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        QListWidget::mouseReleaseEvent(e);
        // Qt hides a shown tip when the button is released; the press's tip stays until the mouse has left
        // the point of the press, so show it again.
        if (!toolTip().isEmpty())
            QToolTip::showText(e->globalPosition().toPoint(), toolTip(), this);
    }
    // Moves without a pressed button arrive here because baueSteuerelemente turns on mouse
    // tracking for the viewport; otherwise Qt reports moves only while a button is held, and the
    // tip could not be cleared by moving away.
    void mouseMoveEvent(QMouseEvent *e) override {
        QListWidget::mouseMoveEvent(e);
        if (beiBewegung)
            beiBewegung(e);
    }
    bool viewportEvent(QEvent *e) override {
        // The list has one tip, the press's, and no tip per entry: left to the entries, the mouse resting after a
        // move would hide it (an entry without a tip of its own hides any tip shown).
        if (e->type() == QEvent::ToolTip) {
            if (toolTip().isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), toolTip(), this);
            // Returning true ends the handling here, so the base class does not go on to ask the
            // entry under the mouse for a tip.
            return true;
        }
        return QListWidget::viewportEvent(e);
    }
};

/// The small help icon: a "?" in a blue disc.
QPixmap hilfeBild(int pixel) {
    QPixmap bild(pixel, pixel);
    // A new pixmap has undefined contents, so it has to be cleared before the disc is drawn.
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(0x1f, 0x5f, 0x8b));
    // Half a pixel of inset keeps the smoothed edge inside the picture: at 16 pixels the disc runs
    // from 0.5 to 15.5.
    maler.drawEllipse(QRectF(0.5, 0.5, pixel - 1.0, pixel - 1.0));
    QFont schrift = maler.font();
    schrift.setBold(true);
    // Integer arithmetic: a 16 pixel icon gets a 12 pixel letter.
    schrift.setPixelSize(pixel * 3 / 4);
    maler.setFont(schrift);
    maler.setPen(Qt::white);
    maler.drawText(QRect(0, 0, pixel, pixel), Qt::AlignCenter, QStringLiteral("?"));
    return bild;
}

// Takes twips relative to the widget's parent. Each of the four values is rounded to pixels on its
// own, for example 330 twips to 22 pixels and 1940 twips (129.33) to 129.
void setzen(QWidget *w, int links, int oben, int breite, int hoehe) {
    w->setGeometry(twips(links), twips(oben), twips(breite), twips(hoehe));
}

/// Makes the widget list show exactly `texte`; entries in front that already match stay (with their
/// selection), so appending keeps the current entry.
void spiegeln(QListWidget *liste, const std::vector<std::string> &texte) {
    // Counts how many leading rows already match, then replaces the rest. With A, B, C shown and
    // A, B, D wanted, the count is 2: C is removed and D appended, while A and B keep their items.
    // A text removed from the middle therefore makes the rows from there on new, and a current
    // entry among them is lost.
    const int alt = liste->count();
    const int neu = static_cast<int>(texte.size());
    int gleich = 0;
    while (gleich < alt && gleich < neu &&
           liste->item(gleich)->text() == QString::fromStdString(texte[static_cast<std::size_t>(gleich)]))
        ++gleich;
    // Both lengths must be reached. When the new texts are just the first two of three shown, the
    // count equals the new length but not the old one, and the surplus row still has to go.
    if (gleich == alt && gleich == neu)
        return;
    if (gleich == 0) {
        liste->clear();
    } else {
        // Goes backwards so that the remaining row numbers stay valid. takeItem gives up the
        // list's ownership of the item, so it is deleted here.
        for (int i = alt - 1; i >= gleich; --i)
            delete liste->takeItem(i);
    }
    for (int i = gleich; i < neu; ++i)
        liste->addItem(QString::fromStdString(texte[static_cast<std::size_t>(i)]));
}

} // namespace

// The order matters: the menus must exist before the window height is worked out and before their
// actions are handed to Menuekuerzel, and the controls must exist before the connecting calls that
// follow. The window still holds no data afterwards; Form_Load brings that.
Hauptform::Hauptform(Module1 &m, QWidget *parent) : QMainWindow(parent), m_m(m) {
    setObjectName(QStringLiteral("Hauptform"));
    setWindowTitle(QStringLiteral("Tarvelin"));
    baueSteuerelemente();
    baueMenues();
    // The menu bar takes its height from the window, so it is added on top of the 5700 twips (380
    // pixels) that the controls need. The width becomes 1180 pixels.
    resize(twips(17700), twips(5700) + menuBar()->sizeHint().height());

    verbindeEditor();
    verbindeHilfe();
    verbindeOptimierung();
    verbindeReport();
    verbindeSzenarien();
    // Ctrl+S, Ctrl+E and F1 work also while the focus is in a text box; made last, so that it sees the keys
    // before the text boxes' own key handlers do.
    new Menuekuerzel(this, {save, exit, menuHilfe});
    new Fenstertasten(this);
}

// The scenario analysis's windows go first, while the controls that they read still exist.
Hauptform::~Hauptform() = default;

// Created at the first call and kept by the window, so later calls return the same object. The
// reference is valid no longer than the window.
Szenarioanalyse &Hauptform::szenarioanalyse() {
    if (!m_szenarioanalyse)
        m_szenarioanalyse = std::make_unique<Szenarioanalyse>(m_m, *this);
    return *m_szenarioanalyse;
}

// Creates the controls as children of one central surface, which owns them, at fixed positions in
// twips. The helpers take the member pointer by reference and fill it in. The signals are
// connected at the end, so the starting states set along the way, such as checked options, run no
// handler of this class.
void Hauptform::baueSteuerelemente() {
    auto *flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(flaeche);

    auto label = [flaeche](QLabel *&ziel, const char *name, const QString &text, int l, int o, int b, int h) {
        ziel = new QLabel(text, flaeche);
        ziel->setObjectName(QLatin1String(name));
        setzen(ziel, l, o, b, h);
    };
    auto knopf = [flaeche](QPushButton *&ziel, const char *name, const QString &text, int l, int o, int b, int h) {
        ziel = new QPushButton(text, flaeche);
        ziel->setObjectName(QLatin1String(name));
        setzen(ziel, l, o, b, h);
    };
    // Companion lists for the texts of the two component lists. They are never laid out for
    // display, hence the one common dummy geometry; zeigeKomponentenlisten fills them from the
    // same model lists as the visible ones.
    auto versteckteListe = [flaeche](QListWidget *&ziel, const char *name) {
        ziel = new QListWidget(flaeche);
        ziel->setObjectName(QLatin1String(name));
        setzen(ziel, 0, 0, 600, 600);
        ziel->hide();
    };
    auto bild = [flaeche](Bild *&ziel, const char *name, int l, int o, bool sichtbar) {
        ziel = new Bild(flaeche);
        ziel->setObjectName(QLatin1String(name));
        setzen(ziel, l, o, 240, 240);
        // Drawn at the size the widget has, 240 twips or 16 pixels, so that picture and widget
        // match.
        ziel->setPixmap(hilfeBild(twips(240)));
        ziel->setVisible(sichtbar);
    };
    auto check = [flaeche](QCheckBox *&ziel, const char *name, const QString &text, int o) {
        ziel = new QCheckBox(text, flaeche);
        ziel->setObjectName(QLatin1String(name));
        setzen(ziel, 8120, o, 4500, 285);
        ziel->setChecked(true);
        ziel->hide();
    };
    auto combo = [flaeche](QComboBox *&ziel, const char *name, int l, int o, int b) {
        ziel = new QComboBox(flaeche);
        ziel->setObjectName(QLatin1String(name));
        setzen(ziel, l, o, b, 330);
        ziel->hide();
    };
    auto rahmen = [flaeche](QGroupBox *&ziel, const char *name, const char *titel, int l, int o, int b, int h) {
        ziel = new QGroupBox(QString::fromUtf8(titel), flaeche);
        ziel->setObjectName(QString::fromUtf8(name));
        setzen(ziel, l, o, b, h);
    };
    // The group box is the parent, which makes the position relative to the box and lets Qt treat
    // the buttons of one box as exclusive. The species pair and the criteria pair thus switch
    // independently of each other.
    auto option = [](QRadioButton *&ziel, const char *name, const char *text, QGroupBox *in, int o, int b) {
        ziel = new QRadioButton(QString::fromUtf8(text), in);
        ziel->setObjectName(QString::fromUtf8(name));
        setzen(ziel, 120, o, b, 300);
    };
    auto linie = [flaeche](QFrame *&ziel, const char *name, QFrame::Shape form, int l, int o, int b, int h) {
        ziel = new QFrame(flaeche);
        ziel->setObjectName(QLatin1String(name));
        ziel->setFrameShape(form);
        ziel->setFrameShadow(QFrame::Sunken);
        setzen(ziel, l, o, b, h);
    };

    // Substances.
    label(Label3, "Label3", "1.", 60, 120, 200, 255);
    label(Label32, "Label32", "Substances database", 300, 120, 3000, 255);
    Schadstoffliste = new QListWidget(flaeche);
    Schadstoffliste->setObjectName(QStringLiteral("Schadstoffliste"));
    setzen(Schadstoffliste, 240, 420, 3300, 2100);
    knopf(Add, "Add", "Add substance", 240, 2640, 1600, 375);
    knopf(Edit, "Edit", "Edit ", 1940, 2640, 1600, 375);
    knopf(Kopieren, "Kopieren", "Copy ", 240, 3090, 1600, 375);
    knopf(Loeschen, "Loeschen", "Del", 1940, 3090, 1600, 375);
    // Stays off until zeigeSchadstoffliste finds more than one substance.
    Loeschen->setEnabled(false);
    linie(Line1, "Line1", QFrame::HLine, 240, 3600, 3300, 60);

    // Options.
    label(Label7, "Label7", "2.", 60, 3780, 200, 255);
    label(Label9, "Label9", "Options", 300, 3780, 2600, 255);
    bild(Image2, "Image2", 3300, 3780, true);
    rahmen(Frame2, "Frame2", "Fish species", 240, 4080, 3300, 1080);
    option(Option3, "Option3", "Common carp", Frame2, 330, 3000);
    option(Option4, "Option4", "Rainbow trout", Frame2, 690, 3000);
    Option3->setChecked(true);
    linie(Line2, "Line2", QFrame::VLine, 3630, 120, 60, 5040);

    // Available and chosen components.
    label(Label6, "Label6", "1.", 3760, 120, 220, 255);
    label(Label31, "Label31", "Available components", 4000, 120, 3800, 255);
    // The local pointer keeps the derived type, which the callbacks set further down need; the
    // member is used as a plain list elsewhere.
    auto *verfuegbar = new Listenfeld(flaeche);
    Fischfutter1 = verfuegbar;
    Fischfutter1->setObjectName(QStringLiteral("Fischfutter1"));
    // Both lists wide enough for a long "Crop (Commodity)" text, the four buttons narrow between them.
    setzen(Fischfutter1, 4000, 420, 3800, 2535);
    label(Label1, "Label1", "Components in optimization", 8880, 120, 2800, 255);
    Fischfutter2 = new QListWidget(flaeche);
    Fischfutter2->setObjectName(QStringLiteral("Fischfutter2"));
    setzen(Fischfutter2, 8880, 420, 3880, 2535);
    for (QListWidget *l : {Fischfutter1, Fischfutter2})
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // One line of text per entry: the lists need not measure a thousand entries one by one.
    for (QListWidget *l : {Schadstoffliste, Fischfutter1, Fischfutter2})
        l->setUniformItemSizes(true);
    knopf(Rein, "Rein", "--->", 7920, 900, 840, 375);
    knopf(alle_rein, "alle_rein", "---->>", 7920, 1350, 840, 375);
    knopf(raus, "raus", "<---", 7920, 1950, 840, 375);
    knopf(alle_raus, "alle_raus", "<<----", 7920, 2400, 840, 375);
    Rein->setToolTip(QStringLiteral("Add the chosen component(s) to optimization."));
    raus->setToolTip(QStringLiteral("Remove the chosen component(s) from optimization."));
    alle_rein->setToolTip(QStringLiteral("Add all available components to optimization."));
    alle_raus->setToolTip(QStringLiteral("Remove all components from optimization."));
    // Nothing has been chosen yet; Rein_Click turns both removing buttons on once the chosen list
    // has an entry.
    raus->setEnabled(false);
    alle_raus->setEnabled(false);
    label(FischmehlCaption, "FischmehlCaption", "Fishmeal", 4000, 3050, 2800, 255);
    FischmehlCaption->hide();
    combo(Fischmehl, "Fischmehl", 4000, 3400, 2800);
    knopf(Command1, "Command1", "Show details", 4000, 3840, 1800, 375);
    versteckteListe(Fischfutter1Commodity, "Fischfutter1Commodity");
    versteckteListe(Fischfutter1Kategorie, "Fischfutter1Kategorie");
    versteckteListe(Fischfutter1ArtSchadstoffwert, "Fischfutter1ArtSchadstoffwert");
    versteckteListe(Fischfutter2Commodity, "Fischfutter2Commodity");
    versteckteListe(Fischfutter2Kategorie, "Fischfutter2Kategorie");
    versteckteListe(Fischfutter2ArtSchadstoffwert, "Fischfutter2ArtSchadstoffwert");

    // The options that the program keeps hidden: they work when driven.
    check(Check1, "Check1", QStringLiteral("add fish meal as feed component (PC)"), 3050);
    check(Check4, "Check4", QStringLiteral("add starch as feed component (CC)"), 3360);
    check(Check5, "Check5", QStringLiteral("add oil as feed component (F)"), 3670);
    check(Check2, "Check2", QString::fromUtf8(MRBDBeschriftung), 3980);
    bild(Image5, "Image5", 12700, 3050, false);
    bild(Image7, "Image7", 12700, 3360, false);
    bild(Image8, "Image8", 12700, 3670, false);
    bild(Image4, "Image4", 12700, 3980, false);
    rahmen(Frame1, "Frame1", "Criteria", 13200, 300, 1800, 1020);
    option(Option1, "Option1", "Minimum", Frame1, 330, 1440);
    option(Option2, "Option2", "Maximum", Frame1, 660, 1440);
    Option2->setChecked(true);
    Option1->setEnabled(false);
    Frame1->hide();
    bild(Image3, "Image3", 15030, 300, false);
    combo(MinMax, "MinMax", 15240, 300, 2280);
    combo(Fischarten, "Fischarten", 15240, 720, 2280);
    knopf(Optimierung2, "Optimierung2", "Optimize all Scenarios", 15240, 1920, 2280, 495);
    Optimierung2->hide();

    // Optimization, result and exit.
    label(Label8, "Label8", "3.", 12960, 2040, 220, 255);
    knopf(Optimierung, "Optimierung", "Optimize", 13200, 1920, 1800, 495);
    Ergebnis = new QTextEdit(flaeche);
    Ergebnis->setObjectName(QStringLiteral("Ergebnis"));
    // The result line wraps inside its box (narrower in the simple layout, where it stands at the window's
    // right edge): a compact font, thin margins and no scroll bars keep the whole line in sight.
    setzen(Ergebnis, 13200, 2520, 3000, 1290);
    Ergebnis->setReadOnly(true);
    Ergebnis->setFrameShape(QFrame::NoFrame);
    Ergebnis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Ergebnis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Ergebnis->document()->setDocumentMargin(2);
    {
        QFont schrift = Ergebnis->font();
        schrift.setPointSizeF(8.5);
        Ergebnis->setFont(schrift);
    }
    // Without its own background the text stands directly on the window's surface.
    Ergebnis->viewport()->setAutoFillBackground(false);
    Ergebnis->hide();
    knopf(ReportButton, "ReportButton", "Report", 13200, 3840, 1800, 375);
    ReportButton->hide();
    knopf(Ende, "Ende", "Exit", 13200, 4440, 1800, 375);
    knopf(Abbrechen, "Abbrechen", "Cancel", 13200, 4920, 1800, 375);
    Abbrechen->hide();
    Image1 = new Bild(flaeche);
    Image1->setObjectName(QStringLiteral("Image1"));
    setzen(Image1, 16440, 4920, 720, 720);
    Image1->setPixmap(logoBild(twips(720)));

    // The substance editor, shown only while a substance is added or edited.
    label(Label5, "Label5", substanzBeschriftung(), 4000, 90, 1100, 255);
    Label5->hide();
    Schadstoffname = new QLineEdit(flaeche);
    Schadstoffname->setObjectName(QStringLiteral("Schadstoffname"));
    setzen(Schadstoffname, 5160, 45, 3000, 345);
    Schadstoffname->setMaxLength(MaxTextlaenge);
    Schadstoffname->hide();
    Suche = new QLineEdit(suchtext(), flaeche);
    Suche->setObjectName(QStringLiteral("Suche"));
    setzen(Suche, 8400, 45, 2400, 345);
    Suche->hide();
    knopf(Go, "Go", sucheKnopftext(), 10860, 30, 700, 375);
    Go->hide();
    bild(Image6, "Image6", 11700, 90, false);
    schadstoffwerte = new Raster(flaeche);
    schadstoffwerte->setObjectName(QStringLiteral("schadstoffwerte"));
    setzen(schadstoffwerte, 4000, 480, 9000, 4935);
    schadstoffwerte->setCols(6);
    schadstoffwerte->setRows(2);
    schadstoffwerte->setFixedRows(1);
    schadstoffwerte->setFixedCols(4);
    schadstoffwerte->setColWidthTwips(3, 1200);
    schadstoffwerte->hide();
    // This box and the combo box after it start at the grid's corner and are created after the
    // grid, so Qt stacks them above it and they can cover a cell.
    EingabeSchadstoff = new QLineEdit(flaeche);
    EingabeSchadstoff->setObjectName(QStringLiteral("EingabeSchadstoff"));
    setzen(EingabeSchadstoff, 4000, 480, 1200, 300);
    EingabeSchadstoff->hide();
    ArtSchadstoffwertCombo = new QComboBox(flaeche);
    ArtSchadstoffwertCombo->setObjectName(QStringLiteral("ArtSchadstoffwertCombo"));
    setzen(ArtSchadstoffwertCombo, 4000, 480, 1200, 300);
    ArtSchadstoffwertCombo->hide();

    // Handlers of this file.
    connect(Schadstoffliste, &QListWidget::currentRowChanged, this, [this] { Schadstoffliste_Click(); });
    connect(Rein, &QPushButton::clicked, this, &Hauptform::Rein_Click);
    connect(raus, &QPushButton::clicked, this, &Hauptform::raus_Click);
    connect(alle_rein, &QPushButton::clicked, this, &Hauptform::alle_rein_Click);
    connect(alle_raus, &QPushButton::clicked, this, &Hauptform::alle_raus_Click);
    connect(Ende, &QPushButton::clicked, this, &Hauptform::Ende_Click);
    connect(Command1, &QPushButton::clicked, this, &Hauptform::Command1_Click);
    connect(Image1, &Bild::geklickt, this, &Hauptform::Image1_Click);

    // Every change of an input hides the result of the last optimization.
    for (QCheckBox *c : {Check1, Check2, Check4, Check5})
        connect(c, &QCheckBox::toggled, this, &Hauptform::ergebnisVerbergen);
    // Changing from one button of a pair to the other emits toggled for both, so the handler runs
    // twice; it merely hides things, so the repetition does no harm.
    for (QRadioButton *o : {Option1, Option2, Option3, Option4})
        connect(o, &QRadioButton::toggled, this, &Hauptform::ergebnisVerbergen);
    for (QComboBox *c : {Fischarten, MinMax, Fischmehl}) {
        // currentIndexChanged also covers changes made by code but stays silent when the user
        // picks the entry that is already current; activated covers that case. Many changes
        // therefore arrive twice.
        connect(c, &QComboBox::currentIndexChanged, this, &Hauptform::ergebnisVerbergen);
        connect(c, &QComboBox::activated, this, &Hauptform::ergebnisVerbergen);
    }

    // The tooltip of an available component: set by a press, cleared once the mouse has left the point of the
    // press both horizontally and vertically.
    Fischfutter1->viewport()->setMouseTracking(true);
    verfuegbar->nachDruck = [this](QMouseEvent *e) {
        // Rows are counted from 1 for the tooltip function, so the fifth entry gives 5. Without a
        // current row, -1 becomes 0 and no tip is set.
        const int k = Fischfutter1->currentRow() + 1;
        if (k < 1)
            return;
        // The substance's row is shifted by 3: the first substance, row 0, is passed as 3, the
        // second as 4.
        const int s = substanzIndex() + 3;
        // The second species in the combo box gives 1; the first one, or no choice at all, gives
        // 0.
        const int sp = Fischarten->currentIndex() == 1 ? 1 : 0;
        const QString text = QString::fromStdString(komponentenTooltip(m_m, k, s, sp, dezimaltrenner()));
        Fischfutter1->setToolTip(text);
        // Kept as float, and the move handler converts to float in the same way, so an unmoved
        // mouse compares as exactly equal.
        InfoX = static_cast<float>(e->position().x());
        InfoY = static_cast<float>(e->position().y());
        QToolTip::showText(e->globalPosition().toPoint(), text, Fischfutter1);
    };
    verfuegbar->beiBewegung = [this](QMouseEvent *e) {
        const auto x = static_cast<float>(e->position().x());
        const auto y = static_cast<float>(e->position().y());
        // After a press at (40, 12), a move to (55, 12) keeps the tip because the height is
        // unchanged, while (55, 13) clears it.
        if (!Fischfutter1->toolTip().isEmpty() && x != InfoX && y != InfoY) {
            Fischfutter1->setToolTip(QString());
            QToolTip::hideText();
        }
    };
}

// Must run before the constructor creates Menuekuerzel, which receives three of the actions made
// here. The ampersand in a text marks the letter that Qt underlines for keyboard access.
void Hauptform::baueMenues() {
    MenuProgramm = menuBar()->addMenu(QStringLiteral("&Program"));
    MenuProgramm->setObjectName(QStringLiteral("MenuProgramm"));
    restore = MenuProgramm->addAction(QStringLiteral("&restore original data base"));
    restore->setObjectName(QStringLiteral("restore"));
    save = MenuProgramm->addAction(QStringLiteral("&save"));
    save->setObjectName(QStringLiteral("save"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    exit = MenuProgramm->addAction(QStringLiteral("e&xit"));
    exit->setObjectName(QStringLiteral("exit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    // Form_Load hides this menu's entry in the menu bar after loading, so the menu is created and
    // connected but not offered there.
    MenuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    MenuEdit->setObjectName(QStringLiteral("MenuEdit"));
    MenuFischfutter = MenuEdit->addAction(QStringLiteral("&Feed components"));
    MenuFischfutter->setObjectName(QStringLiteral("MenuFischfutter"));

    MenuHilfe = menuBar()->addMenu(QStringLiteral("?"));
    MenuHilfe->setObjectName(QStringLiteral("MenuHilfe"));
    menuHilfe = MenuHilfe->addAction(QStringLiteral("&Help"));
    menuHilfe->setObjectName(QStringLiteral("menuHilfe"));
    menuHilfe->setShortcut(QKeySequence(Qt::Key_F1));
    M_About = MenuHilfe->addAction(QStringLiteral("&About"));
    M_About->setObjectName(QStringLiteral("M_About"));

    connect(restore, &QAction::triggered, this, &Hauptform::restore_Click);
    connect(save, &QAction::triggered, this, &Hauptform::save_Click);
    connect(exit, &QAction::triggered, this, &Hauptform::exit_Click);
    connect(MenuFischfutter, &QAction::triggered, this, &Hauptform::MenuFischfutter_Click);
    connect(menuHilfe, &QAction::triggered, this, &Hauptform::menuHilfe_Click);
    connect(M_About, &QAction::triggered, this, &Hauptform::M_About_Click);
}

char Hauptform::dezimaltrenner() const {
    return systemDezimaltrenner();
}

// Counted from 0, and -1 when no substance is current. Callers add their own offset: 1 for
// rebuilding the component lists, 3 for the tooltip.
int Hauptform::substanzIndex() const {
    return Schadstoffliste->currentRow();
}

// The report button goes together with the result, so no report is offered for inputs that have
// changed since. The text itself is not erased, just hidden.
void Hauptform::ergebnisVerbergen() {
    Ergebnis->hide();
    ReportButton->hide();
}

// Loads in steps and stops at the first file that fails; what earlier steps have put into the
// model and the controls stays. The message has been shown by the time false is returned, so the
// caller need not report again.
bool Hauptform::Form_Load() {
    auto &plattform = Plattform::aktuell();
    const char trenner = dezimaltrenner();

    // The data folder hangs on the directory the program was started in, not on where the program
    // lies: started in /work, it reads from /work/Input.
    m_m.Startverzeichnis = std::filesystem::current_path();
    m_m.Datenpfad = m_m.Startverzeichnis / "Input";

    if (auto f = lade_Fischarten(m_m, m_m.Datenpfad / Fischartdateiname)) {
        plattform.info(QString::fromStdString(f->text()), this);
        return false;
    }
    Fischarten->clear();
    // The model counts species from 1 and the combo box from 0, so species 2 stands in row 1. Code
    // that tests the combo box for row 1 relies on this order.
    for (int sp = 1; sp <= 2; ++sp)
        Fischarten->addItem(QString::fromStdString(m_m.Fischartname.wert(static_cast<std::size_t>(sp))));
    Fischarten->setCurrentIndex(0);

    if (auto f = lade_Futtermitteldatei(m_m, m_m.Datenpfad / Futtermitteldateiname)) {
        plattform.info(QString::fromStdString(f->text()), this);
        return false;
    }
    // Needs the names that the feed file has just brought. It also selects the first substance and
    // builds the component lists for it.
    zeigeSchadstoffliste();

    MinMax->clear();
    // The row equals the number given to kriteriumText, so the order of the two entries must stay.
    // The same holds for artName and the combo box below.
    MinMax->addItems({QString::fromStdString(kriteriumText(0)), QString::fromStdString(kriteriumText(1))});
    MinMax->setCurrentIndex(0);
    ArtSchadstoffwertCombo->clear();
    ArtSchadstoffwertCombo->addItems({QString::fromStdString(artName(0)), QString::fromStdString(artName(1))});
    raus->setEnabled(false);
    alle_raus->setEnabled(false);

    lade_Schadstoffwerte();

    if (auto f = lade_Fischmehlsorten(m_m, m_m.Datenpfad / Fischmehldateiname)) {
        plattform.info(QString::fromStdString(f->text()), this);
        return false;
    }
    Fischmehl->clear();
    for (const std::string &eintrag : fischmehlEintraege(m_m, trenner))
        Fischmehl->addItem(QString::fromStdString(eintrag));
    // The standard variety is given as a row, so it can be chosen only after the entries have been
    // added.
    Fischmehl->setCurrentIndex(StandardFischmehlsorte);

    Schadstoffname->clear();
    // Filling the model is not a change by the user. Cleared after the loading, the flag keeps
    // beendenFragen from offering to save when the program is left straight away.
    m_m.DatenbankGeaendert = false;
    Bearbeiten = false;
    FischmehlCaption->hide();
    EingabeSchadstoff->hide();

    Futterliste_aktualisieren();
    if (m_m.EinfacherModus)
        einfachesLayout();
    // A menu is shown in the bar through its action, so that is what has to be hidden; the simple
    // layout does the same.
    MenuEdit->menuAction()->setVisible(false);
    return true;
}

// Rearranges controls that already exist for a window 600 pixels wide. It goes one way: nothing
// here brings the normal layout back. Controls that are not moved and lie beyond 9000 twips, such
// as the "3." label at 12960, simply fall outside the window.
void Hauptform::einfachesLayout() {
    Check1->setChecked(true);
    Check1->hide();
    Fischmehl->show();
    Check2->hide();
    Optimierung2->hide();
    FischmehlCaption->show();
    MinMax->hide();
    // The controls have different types, so the list's element type must be spelled out for the
    // loop to compile.
    for (QWidget *w : std::initializer_list<QWidget *>{Fischfutter2, alle_rein, alle_raus, Rein, raus, Label31})
        w->hide();
    resize(twips(9000), height());
    setzeLinks(Fischfutter1, 4000);
    // The list keeps clear of the Optimize button and the result line beside it.
    Fischfutter1->resize(twips(2800), Fischfutter1->height());
    setzeLinks(Command1, 4000);
    setzeLinks(FischmehlCaption, 4000);
    setzeOben(FischmehlCaption, 3050);
    setzeLinks(Fischmehl, 4000);
    setzeOben(Fischmehl, 3400);
    // The heading of the chosen components moves over the available list, whose own heading was
    // hidden above.
    setzeLinks(Label1, 4000);
    setzeLinks(Optimierung, 7000);
    setzeOben(Optimierung, 600);
    setzeLinks(ReportButton, 7000);
    setzeOben(ReportButton, 2880);
    setzeLinks(Ergebnis, 7000);
    setzeOben(Ergebnis, 1440);
    // From 7000 twips the box now reaches to 8900, just inside the window's 9000.
    Ergebnis->resize(twips(1900), Ergebnis->height());
    setzeLinks(Ende, 7000);
    setzeLinks(Image1, 7840);
    setzeLinks(Fischarten, 4000);
    MenuEdit->menuAction()->setVisible(false);
    restore->setVisible(false);
    Image6->hide();
}

void Hauptform::zeigeSchadstoffliste() {
    {
        // Clearing and refilling would change the current row several times and rebuild the
        // component lists from a half-filled list. The signals stay blocked until the end of this
        // scope, and the handler is then called once by hand.
        const QSignalBlocker sperre(Schadstoffliste);
        Schadstoffliste->clear();
        for (const std::string &name : m_m.Schadstoffnamen)
            Schadstoffliste->addItem(QString::fromStdString(name));
        if (Schadstoffliste->count() > 0)
            Schadstoffliste->setCurrentRow(0);
    }
    // The button is off when a single substance is left, so the last one cannot be deleted with
    // it.
    Loeschen->setEnabled(Schadstoffliste->count() > 1);
    Schadstoffliste_Click();
}

// Call this after every change to either component list in the model. All eight widgets are
// brought up to date together, so that the hidden companion lists do not fall behind the visible
// ones.
void Hauptform::zeigeKomponentenlisten() {
    spiegeln(Fischfutter1, m_m.Fischfutter1.texte);
    spiegeln(Fischfutter1Commodity, m_m.Fischfutter1.commodity);
    spiegeln(Fischfutter1Kategorie, m_m.Fischfutter1.kategorie);
    spiegeln(Fischfutter1ArtSchadstoffwert, m_m.Fischfutter1.artSchadstoffwert);
    spiegeln(Fischfutter2, m_m.Fischfutter2.texte);
    spiegeln(Fischfutter2Commodity, m_m.Fischfutter2.commodity);
    spiegeln(Fischfutter2Kategorie, m_m.Fischfutter2.kategorie);
    spiegeln(Fischfutter2ArtSchadstoffwert, m_m.Fischfutter2.artSchadstoffwert);
}

void Hauptform::Futterliste_aktualisieren() {
    // The namespace must be named, because inside the class the bare name finds this method
    // instead of the function that rebuilds the model. That function counts substances from 1: row
    // 0 is passed as 1, and no current row as 0.
    tarvelin::Futterliste_aktualisieren(m_m, substanzIndex() + 1);
    // A rebuilt list starts without selection, even where its first entries read as before.
    for (QListWidget *l : {Fischfutter1, Fischfutter1Commodity, Fischfutter1Kategorie, Fischfutter1ArtSchadstoffwert,
                           Fischfutter2, Fischfutter2Commodity, Fischfutter2Kategorie, Fischfutter2ArtSchadstoffwert})
        l->clear();
    zeigeKomponentenlisten();
}

void Hauptform::Schadstoffliste_Click() {
    Futterliste_aktualisieren();
    ergebnisVerbergen();
}

// Collects the selected rows from top to bottom, counted from 0, and leaves the transfer to the
// model function. With nothing selected it passes an empty list on.
void Hauptform::Rein_Click() {
    std::vector<int> ausgewaehlt;
    for (int i = 0; i < Fischfutter1->count(); ++i)
        if (Fischfutter1->item(i)->isSelected())
            ausgewaehlt.push_back(i);
    tarvelin::Rein(m_m.Fischfutter1, m_m.Fischfutter2, ausgewaehlt);
    zeigeKomponentenlisten();
    // Here the buttons are only turned on; raus_Click and alle_raus_Click turn them off again when
    // the chosen list is empty.
    if (!m_m.Fischfutter2.empty()) {
        raus->setEnabled(true);
        alle_raus->setEnabled(true);
    }
    ergebnisVerbergen();
}

void Hauptform::alle_rein_Click() {
    // Selecting everything lets Rein_Click do the whole transfer, so both buttons follow the same
    // path.
    Fischfutter1->selectAll();
    ergebnisVerbergen();
    Rein_Click();
}

// Takes out the current entry alone, even if several are selected, and does nothing when there is
// none.
void Hauptform::raus_Click() {
    const int p = Fischfutter2->currentRow();
    if (p < 0)
        return;
    const int neu = tarvelin::raus(m_m.Fischfutter2, p);
    zeigeKomponentenlisten();
    // Mirroring has replaced the rows from the removed one on, and the current row with them. The
    // model function names the row to go on with, or a negative number for none, so repeated
    // clicks can remove one entry after another.
    if (neu >= 0)
        Fischfutter2->setCurrentRow(neu);
    if (m_m.Fischfutter2.empty()) {
        Rein->setEnabled(true);
        raus->setEnabled(false);
        alle_raus->setEnabled(false);
    }
    ergebnisVerbergen();
}

void Hauptform::alle_raus_Click() {
    // Empties the model list first; the widgets then follow by mirroring.
    m_m.Fischfutter2.leeren();
    zeigeKomponentenlisten();
    ergebnisVerbergen();
    raus->setEnabled(false);
    alle_raus->setEnabled(false);
}

// True means that the file has been written. Otherwise the user has already seen the message, and
// callers just stop what they were doing.
bool Hauptform::datenbankSchreiben() {
    auto f = schreibe_Futtermitteldatei(m_m, m_m.Datenpfad / Futtermitteldateiname, dezimaltrenner());
    if (!f)
        return true;
    QString text = QString::fromStdString(f->text());
    if (f->textAbgelehnt)
        text += QStringLiteral(" To keep your changes, correct that text and save again; to leave without saving, "
                               "choose Exit and answer \"No\".");
    Plattform::aktuell().info(text, this);
    return false;
}

// True means that the program may end, which includes the answer "No" to saving: the changes are
// then dropped. False comes back solely when the user wanted to save and the writing failed.
bool Hauptform::beendenFragen() {
    auto &plattform = Plattform::aktuell();
    if (!m_m.DatenbankGeaendert)
        return true;
    if (!plattform.frage(QStringLiteral("You modified the substance database. Do you want to save?"), this))
        return true;
    // Not written, the changes exist only in memory: stay open so that they are not lost.
    if (!datenbankSchreiben())
        return false;
    // Offered after a successful save, because the sorting works on the file that has just been
    // written.
    if (!plattform.frage(QStringLiteral("Do you want to sort the data base entries?"), this))
        return true;
    // A failed sort is reported but does not hold up the exit, since the changes were saved before
    // it.
    if (auto f = sortiere_Futtermitteldatei(m_m, m_m.Datenpfad / Futtermitteldateiname))
        plattform.info(QString::fromStdString(f->text()), this);
    return true;
}

void Hauptform::programmBeenden() {
    // Set before any window is closed: the close() below leads to closeEvent, which would
    // otherwise ask the same questions a second time.
    m_beendet = true;
    emit programmBeendet();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this)
            w->close();
    close();
    // Ends the event loop outright instead of depending on Qt to notice that the last window has
    // closed.
    QCoreApplication::quit();
}

// With an open editor the button finishes the editor and leaves the program running; a further
// click is needed to exit. The menu entry and Ctrl+E take the same path.
void Hauptform::Ende_Click() {
    if (editorOffen()) {
        editorFertig();
        return;
    }
    if (beendenFragen())
        programmBeenden();
}

void Hauptform::exit_Click() {
    Ende_Click();
}

void Hauptform::closeEvent(QCloseEvent *e) {
    // The questions have been answered already when programmBeenden closes the window.
    if (m_beendet) {
        e->accept();
        return;
    }
    // Closed by the window frame: leave the editor without keeping its changes, then ask as "Exit" does.
    if (editorOffen())
        Abbrechen_Click();
    if (beendenFragen()) {
        e->accept();
        programmBeenden();
    } else {
        // Refusing the event keeps the window open, which happens when the changes could not be
        // written.
        e->ignore();
    }
}

// Answering "No" leaves the data and an open editor as they are; just the old result is gone.
void Hauptform::restore_Click() {
    auto &plattform = Plattform::aktuell();
    ergebnisVerbergen();
    if (!plattform.frage(QStringLiteral("You want to reset the data base settings?"), this))
        return;
    // An open editor's grid belongs to the database being replaced; committing it later would write its values
    // into the restored records.
    if (editorOffen())
        Abbrechen_Click();
    // After a failure the lists are not refreshed, and the message is all that happens.
    if (auto f = stelle_Originaldatenbank_her(m_m)) {
        plattform.info(QString::fromStdString(f->text()), this);
        return;
    }
    // The restored database may hold other substances, so the list is rebuilt first; the steps
    // after it depend on the current substance.
    zeigeSchadstoffliste();
    Futterliste_aktualisieren();
    lade_Schadstoffwerte();
}

void Hauptform::save_Click() {
    ergebnisVerbergen();
    // What the user sees in an open editor is what gets saved; an editor that refuses its values saves nothing.
    if (!editorFertig())
        return;
    if (!datenbankSchreiben())
        return;
    // Shows the values just taken over from the editor. The lists are refilled from scratch, so
    // their selection is lost.
    Futterliste_aktualisieren();
}

void Hauptform::Image1_Click() {
    // A further click on the logo brings the open box to the front instead of creating another
    // one.
    if (m_ueber) {
        m_ueber->show();
        m_ueber->raise();
        m_ueber->activateWindow();
        return;
    }
    auto *box = new Ueber(m_m, this);
    // The box is not modal and outlives this method, so it deletes itself on closing; otherwise
    // closed boxes would pile up until the main window goes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    m_ueber = box;
    box->show();
}

void Hauptform::M_About_Click() {
    // One about box at a time: the one from the logo gives way to the modal one.
    if (m_ueber)
        m_ueber->close();
    // This box lives on the stack: exec() returns when it is closed, and it is destroyed here, so
    // it must not delete itself on closing.
    Ueber box(m_m, this);
    box.exec();
}

void Hauptform::Command1_Click() {
    // Takes the names from the combo box that Form_Load filled, so their order is the one of
    // artName: entry 0 first, then entry 1.
    QStringList artNamen;
    for (int i = 0; i < ArtSchadstoffwertCombo->count(); ++i)
        artNamen << ArtSchadstoffwertCombo->itemText(i);
    Futterkomponenten::zeigen(m_m, substanzIndex(), this, artNamen);
}

void Hauptform::MenuFischfutter_Click() {
    // The catalogue may change any record, so an earlier result no longer stands.
    ergebnisVerbergen();
    // Works directly on the shared model, which is why the window's own views have to be refreshed
    // afterwards.
    Komponentenliste::bearbeiten(m_m, this);
    // The catalogue edited the records in place: show them again.
    lade_Schadstoffwerte();
    Futterliste_aktualisieren();
}

} // namespace tarvelin
