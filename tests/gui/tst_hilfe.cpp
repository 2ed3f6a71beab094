#include "core/database/module1.h"
#include "gui/catalogue/futterkomponenten.h"
#include "gui/catalogue/komponentenliste.h"
#include "gui/common/handcursor.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/mainwindow/hilfedialog.h"
#include "gui/mainwindow/infoscreen.h"
#include "gui/mainwindow/ueber.h"
#include "gui/report/reportfenster.h"
#include "gui/scenarios/reportsingle.h"
#include "kind.h"
#include "testplattform.h"
#include "warten.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tarvelin;

namespace {

// The hand from the shipped cursor file: a 32 x 32 picture whose hot spot is the tip of the index finger.
bool istHandAusDatei(QWidget *w) {
    const QCursor c = w->cursor();
    return c.shape() == Qt::BitmapCursor && c.pixmap().size() == QSize(32, 32) && c.hotSpot() == QPoint(5, 0);
}

bool hatEigenenCursor(QWidget *w) {
    return w->testAttribute(Qt::WA_SetCursor);
}

// The pointer stays where the last test left it (on a real X server and offscreen alike): a window that opens
// under it gets its mouse events at once. Before a window opens, the pointer goes to the screen's far corner,
// away from the windows, which open at the top left or, as the start screen and the about box, in the middle.
void zeigerBeiseite() {
    const QPoint ecke = QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2);
    QCursor::setPos(ecke);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), ecke, Wartezeit);
}

void zeigen(QWidget *w) {
    zeigerBeiseite();
    w->move(0, 0);
    w->show();
}

// Moves the pointer to the widget's middle and waits until the widget has had the move, also where the pointer
// stood there already.
void ueberfahren(QWidget *w) {
    QVERIFY2(zeigerUeber(w), qPrintable(w->objectName()));
}

void schliessePopup() {
    if (QPointer<Dialog> d = Dialog::offen()) {
        d->close();
        QTRY_VERIFY_WITH_TIMEOUT(d.isNull(), Wartezeit);
    }
}

} // namespace

class TestHilfe : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void popupZeigtTitelUndText();
    void popupWirdWiederverwendet();
    void okVerwirftPopup();
    void versteckteSymboleHabenIhreTexte();
    void hilfedateiFehlt();
    void hilfedateiVorhanden();
    void hilfedateiNichtZuOeffnen();

    void handcursorHauptfenster_data();
    void handcursorHauptfenster();
    void handcursorVerdeckterSteuerelemente_data();
    void handcursorVerdeckterSteuerelemente();
    void komponentenlistenNurMitEintraegen();
    void rasterNurInDenBearbeitungsspalten();
    void artComboNachAuswahl();
    void fischmehlAbErsterAuswahl();
    void handcursorPopup();
    void handcursorAndererFenster_data();
    void handcursorAndererFenster();
    void detailsknoepfeAlsGruppe();
    void kategorieComboNachAuswahl();
    void keinHandcursorImDetailfenster();
    void ersatzcursorOhneDatei_data();
    void ersatzcursorOhneDatei();
    void gruppeVonKnoepfen_data();
    void gruppeVonKnoepfen();

private:
    std::unique_ptr<QTemporaryDir> m_ordner;
    QString m_altesVerzeichnis;
    std::unique_ptr<Module1> m_m;
    std::unique_ptr<Hauptform> m_h;
};

void TestHilfe::init() {
    // The main window reads "Input" below the current directory: work in a copy of the fixture folder.
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    QDir ziel(m_ordner->path());
    QVERIFY(ziel.mkdir("Input"));
    const QDir quelle(TARVELIN_TEST_DATA "/help");
    for (const QString &name : quelle.entryList(QDir::Files))
        QVERIFY(QFile::copy(quelle.filePath(name), ziel.filePath("Input/" + name)));
    QVERIFY(QFile::copy(TARVELIN_INPUT_DIR "/harrow.cur", ziel.filePath("Input/harrow.cur")));
    m_altesVerzeichnis = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_ordner->path()));

    m_m = std::make_unique<Module1>();
    m_h = std::make_unique<Hauptform>(*m_m);
    QVERIFY(m_h->Form_Load());
    zeigen(m_h.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_h.get(), Wartezeit));
}

void TestHilfe::cleanup() {
    schliessePopup();
    m_h.reset();
    m_m.reset();
    QDir::setCurrent(m_altesVerzeichnis);
    m_ordner.reset();
}

void TestHilfe::popupZeigtTitelUndText() {
    QVERIFY(kind<Bild>(*m_h, "Image2")->isVisible());
    QTest::mouseClick(kind<Bild>(*m_h, "Image2"), Qt::LeftButton);
    Dialog *d = Dialog::offen();
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QVERIFY(!d->isModal());
    QVERIFY(!d->parentWidget());
    QCOMPARE(d->windowTitle(), QString("Fish species"));
    // Targets 7.5 / 31.6 and 18 / 37.4 show as whole percent.
    QCOMPARE(kind<QTextEdit>(*d, "InfoFisch")->toPlainText(),
             QString("Targent content:\nCommon carp:\n8 % lipid and 32% protein.\n\n"
                     "Rainbow trout:\n18 % lipid and 37% protein."));
    QVERIFY(kind<QTextEdit>(*d, "InfoFisch")->isReadOnly());
    QCOMPARE(kind<QPushButton>(*d, "OKButton")->text(), QString("OK"));
    // The main window stays usable beside it.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestHilfe::popupWirdWiederverwendet() {
    QTest::mouseClick(kind<Bild>(*m_h, "Image2"), Qt::LeftButton);
    QPointer<Dialog> erstes = Dialog::offen();
    QVERIFY(erstes);

    // Into the substance editor, where the residue help icon takes the place of the species one.
    kind<QPushButton>(*m_h, "Add")->click();
    QVERIFY(kind<Bild>(*m_h, "Image6")->isVisible());
    QVERIFY(!kind<Bild>(*m_h, "Image2")->isVisible());
    QTest::mouseClick(kind<Bild>(*m_h, "Image6"), Qt::LeftButton);

    QCOMPARE(Dialog::offen(), erstes.data());
    QCOMPARE(erstes->windowTitle(), QString("Residue Value"));
    QCOMPARE(kind<QTextEdit>(*erstes, "InfoFisch")->toPlainText(),
             QString("The program converts automatically the residue value into residue value concerning dry "
                     "matter.\n"));
    int popups = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<Dialog *>(w))
            ++popups;
    QCOMPARE(popups, 1);
}

void TestHilfe::okVerwirftPopup() {
    QTest::mouseClick(kind<Bild>(*m_h, "Image2"), Qt::LeftButton);
    QPointer<Dialog> erstes = Dialog::offen();
    QVERIFY(erstes);
    QTest::mouseClick(kind<QPushButton>(*erstes, "OKButton"), Qt::LeftButton);
    QVERIFY(!Dialog::offen());
    // A click before the old popup is gone builds a new one, which shows the design caption until filled.
    m_h->Image3_Click();
    QPointer<Dialog> zweites = Dialog::offen();
    QVERIFY(zweites);
    QVERIFY(zweites != erstes);
    QTRY_VERIFY_WITH_TIMEOUT(erstes.isNull(), Wartezeit);
    QVERIFY(zweites->isVisible());
    QCOMPARE(zweites->windowTitle(), QString("Criteria"));
}

void TestHilfe::versteckteSymboleHabenIhreTexte() {
    for (Bild *b : {kind<Bild>(*m_h, "Image3"), kind<Bild>(*m_h, "Image4"), kind<Bild>(*m_h, "Image5"),
                    kind<Bild>(*m_h, "Image7"), kind<Bild>(*m_h, "Image8")})
        QVERIFY(!b->isVisible());

    emit kind<Bild>(*m_h, "Image4")->geklickt();
    QCOMPARE(Dialog::offen()->windowTitle(), QString("Restriction of feed components"));
    QVERIFY(kind<QTextEdit>(*Dialog::offen(), "InfoFisch")->toPlainText().startsWith("\n\nThe Tarvelin offers"));

    // The fish-meal help names the default fish meal as the list shows it.
    emit kind<Bild>(*m_h, "Image5")->geklickt();
    QCOMPARE(Dialog::offen()->windowTitle(), QString("Fish meal"));
    QVERIFY(kind<QTextEdit>(*Dialog::offen(), "InfoFisch")
                ->toPlainText()
                .endsWith("\n" + kind<QComboBox>(*m_h, "Fischmehl")->itemText(2) + "\n"));
    QVERIFY(!kind<QComboBox>(*m_h, "Fischmehl")->itemText(2).isEmpty());

    emit kind<Bild>(*m_h, "Image8")->geklickt();
    QCOMPARE(Dialog::offen()->windowTitle(), QString("Classification of feed components"));
    QVERIFY(
        kind<QTextEdit>(*Dialog::offen(), "InfoFisch")->toPlainText().endsWith("fish oil with\n 100 % lipid content."));
}

void TestHilfe::hilfedateiFehlt() {
    TestPlattform::Installiert p;
    QVERIFY(!QFile::exists("help.chm"));
    kind<QAction>(*m_h, "menuHilfe")->trigger();
    QVERIFY(p->geoeffnet.isEmpty());
    QVERIFY(p->infos.isEmpty());
    QVERIFY(p->fragen.isEmpty());
}

void TestHilfe::hilfedateiVorhanden() {
    TestPlattform::Installiert p;
    QFile datei(QDir(m_ordner->path()).filePath("help.chm"));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("ITSF");
    datei.close();
    // Opened from the folder of the start, even after the current directory moved on.
    QVERIFY(QDir::setCurrent(m_altesVerzeichnis));
    // A window's shortcuts work while it is the active window, which the window manager makes it.
    m_h->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_h.get(), Wartezeit));
    QTest::keyClick(m_h.get(), Qt::Key_F1);
    QCOMPARE(p->geoeffnet, QStringList{QFileInfo(datei).absoluteFilePath()});
    QVERIFY(p->infos.isEmpty());
}

/// A help file that the desktop cannot show: a message over the main window says so and names the file.
void TestHilfe::hilfedateiNichtZuOeffnen() {
    TestPlattform::Installiert p;
    p->oeffnenGelingt = false;
    QFile datei(QDir(m_ordner->path()).filePath("help.chm"));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("ITSF");
    datei.close();
    m_h->findChild<QAction *>("menuHilfe")->trigger();
    QCOMPARE(p->geoeffnet, QStringList{QFileInfo(datei).absoluteFilePath()});
    QCOMPARE(p->infos.size(), 1);
    QVERIFY2(p->infos[0].contains(QFileInfo(datei).absoluteFilePath()), qPrintable(p->infos[0]));
    QVERIFY(p->infos[0].contains("could not be opened"));
    QCOMPARE(p->infoEltern.value(0), m_h.get());
}

void TestHilfe::handcursorHauptfenster_data() {
    QTest::addColumn<QString>("name");
    for (const char *n : {"Add", "Edit", "Kopieren", "Loeschen", "Rein", "alle_rein", "Command1", "Option3", "Option4",
                          "Optimierung", "Ende", "Image1", "Schadstoffliste"})
        QTest::newRow(n) << QString(n);
}

void TestHilfe::handcursorHauptfenster() {
    QFETCH(QString, name);
    auto *w = m_h->findChild<QWidget *>(name);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    // The hand comes with the first mouse move, not before.
    QVERIFY(!hatEigenenCursor(w));
    ueberfahren(w);
    QTRY_VERIFY_WITH_TIMEOUT(istHandAusDatei(w), Wartezeit);
}

void TestHilfe::handcursorVerdeckterSteuerelemente_data() {
    QTest::addColumn<QString>("name");
    // Hidden or disabled after the start, so a user meets them only in the editor, after a run or never.
    for (const char *n : {"Abbrechen", "Go", "raus", "alle_raus", "ReportButton", "Check1", "Check2", "Option1",
                          "Option2", "Optimierung2", "Image3"})
        QTest::newRow(n) << QString(n);
}

void TestHilfe::handcursorVerdeckterSteuerelemente() {
    QFETCH(QString, name);
    auto *w = m_h->findChild<QWidget *>(name);
    QVERIFY(w);
    for (QWidget *p = w; p && p != m_h.get(); p = p->parentWidget())
        p->show();
    w->setEnabled(true);
    w->raise();
    QVERIFY(w->isVisible());
    QVERIFY(!hatEigenenCursor(w));
    ueberfahren(w);
    QTRY_VERIFY_WITH_TIMEOUT(istHandAusDatei(w), Wartezeit);
}

void TestHilfe::komponentenlistenNurMitEintraegen() {
    QVERIFY(kind<QListWidget>(*m_h, "Fischfutter1")->count() > 0);
    QCOMPARE(kind<QListWidget>(*m_h, "Fischfutter2")->count(), 0);
    ueberfahren(kind<QListWidget>(*m_h, "Fischfutter2"));
    QCOMPARE(kind<QListWidget>(*m_h, "Fischfutter2")->cursor().shape(), Qt::ArrowCursor);
    ueberfahren(kind<QListWidget>(*m_h, "Fischfutter1"));
    QTRY_VERIFY_WITH_TIMEOUT(istHandAusDatei(kind<QListWidget>(*m_h, "Fischfutter1")), Wartezeit);

    kind<QPushButton>(*m_h, "alle_rein")->click();
    QVERIFY(kind<QListWidget>(*m_h, "Fischfutter2")->count() > 0);
    ueberfahren(kind<QListWidget>(*m_h, "Fischfutter2"));
    QTRY_VERIFY_WITH_TIMEOUT(istHandAusDatei(kind<QListWidget>(*m_h, "Fischfutter2")), Wartezeit);

    // Emptied again, the list gives the hand back on the next move.
    kind<QPushButton>(*m_h, "alle_raus")->click();
    ueberfahren(kind<QListWidget>(*m_h, "Fischfutter2"));
    QTRY_COMPARE_WITH_TIMEOUT(kind<QListWidget>(*m_h, "Fischfutter2")->cursor().shape(), Qt::ArrowCursor, Wartezeit);
}

void TestHilfe::rasterNurInDenBearbeitungsspalten() {
    kind<QPushButton>(*m_h, "Edit")->click();
    Raster *g = kind<Raster>(*m_h, "schadstoffwerte");
    QVERIFY(g->isVisible());
    g->setCurrentCell(1, 5);
    ueberfahren(g);
    QTRY_VERIFY_WITH_TIMEOUT(istHandAusDatei(g), Wartezeit);
    g->setCurrentCell(1, 4);
    ueberfahren(g);
    QTRY_VERIFY_WITH_TIMEOUT(istHandAusDatei(g), Wartezeit);
    // The current cell decides, not the cell under the mouse.
    g->setCurrentCell(1, 2);
    ueberfahren(g);
    QTRY_COMPARE_WITH_TIMEOUT(g->cursor().shape(), Qt::ArrowCursor, Wartezeit);
}

void TestHilfe::artComboNachAuswahl() {
    kind<QPushButton>(*m_h, "Edit")->click();
    QComboBox *c = kind<QComboBox>(*m_h, "ArtSchadstoffwertCombo");
    QVERIFY(!hatEigenenCursor(c));
    c->setCurrentIndex(1); // a preset by code is not a choice
    QVERIFY(!hatEigenenCursor(c));
    emit c->activated(1);
    QTRY_VERIFY_WITH_TIMEOUT(istHandAusDatei(c), Wartezeit);
}

void TestHilfe::fischmehlAbErsterAuswahl() {
    // Before the start-up has filled and selected the fish-meal list, it has the ordinary pointer.
    auto leer = std::make_unique<Module1>();
    Hauptform neu(*leer);
    QVERIFY(!hatEigenenCursor(kind<QComboBox>(neu, "Fischmehl")));
    // The start-up's selection of the default fish meal counts as its first choice.
    QTRY_VERIFY_WITH_TIMEOUT(istHandAusDatei(kind<QComboBox>(*m_h, "Fischmehl")), Wartezeit);
}

void TestHilfe::handcursorPopup() {
    QTest::mouseClick(kind<Bild>(*m_h, "Image2"), Qt::LeftButton);
    Dialog *d = Dialog::offen();
    QVERIFY(QTest::qWaitForWindowExposed(d, Wartezeit));
    QVERIFY(!hatEigenenCursor(kind<QPushButton>(*d, "OKButton")));
    ueberfahren(kind<QPushButton>(*d, "OKButton"));
    QTRY_VERIFY_WITH_TIMEOUT(istHandAusDatei(kind<QPushButton>(*d, "OKButton")), Wartezeit);
}

void TestHilfe::handcursorAndererFenster_data() {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QStringList>("namen");
    QTest::newRow("start screen") << "Infoscreen" << QStringList{"Command1", "Command2"};
    QTest::newRow("about box") << "Ueber" << QStringList{"Command1"};
    QTest::newRow("report") << "Report" << QStringList{"Command1", "Command2", "Drucken", "Fertig", "Kopieren"};
    QTest::newRow("catalogue") << "Komponentenliste"
                               << QStringList{"Abbrechen", "Command1", "Command2",        "Fertig",
                                              "go2",       "Loeschen", "Neuer_Datensatz", "PrintButton"};
    QTest::newRow("details view") << "Futterkomponenten" << QStringList{"Command2", "Fertig", "Go3", "PrintButton"};
}

void TestHilfe::handcursorAndererFenster() {
    QFETCH(QString, fenster);
    QFETCH(QStringList, namen);
    m_h->hide(); // the mouse goes to the topmost window under it
    std::unique_ptr<QWidget> w;
    if (fenster == "Infoscreen")
        w = std::make_unique<Infoscreen>(*m_m);
    else if (fenster == "Ueber")
        w = std::make_unique<Ueber>(*m_m);
    else if (fenster == "Report")
        w = std::make_unique<Report>(*m_m, *m_h);
    else if (fenster == "Komponentenliste")
        w = std::make_unique<Komponentenliste>(*m_m, '.');
    else if (fenster == "Futterkomponenten")
        w = std::make_unique<Futterkomponenten>(*m_m, 0, QStringList{"STMR", "STMR-P"}, '.');
    QVERIFY(w);
    zeigen(w.get());
    QVERIFY(QTest::qWaitForWindowExposed(w.get(), Wartezeit));
    for (const QString &name : namen) {
        auto *c = w->findChild<QWidget *>(name);
        QVERIFY2(c, qPrintable(name));
        QVERIFY2(c->isVisible(), qPrintable(name));
        QVERIFY2(!hatEigenenCursor(c), qPrintable(name));
        ueberfahren(c);
        QTRY_VERIFY2_WITH_TIMEOUT(istHandAusDatei(c), qPrintable(name), Wartezeit);
    }
}

void TestHilfe::detailsknoepfeAlsGruppe() {
    m_h->hide();
    Report r(*m_m, *m_h);
    zeigen(&r);
    QVERIFY(QTest::qWaitForWindowExposed(&r, Wartezeit));
    // Shown as the scenario table shows them, one below the other.
    kind<Raster>(r, "AllScnErgebnis")->show();
    int y = 0;
    for (QPushButton *k : kinder<QPushButton>(r, "Command4")) {
        k->setGeometry(0, y, 60, 20);
        k->show();
        y += 22;
    }
    QVERIFY(kinder<QPushButton>(r, "Command4")[3]->isVisible());
    ueberfahren(kinder<QPushButton>(r, "Command4")[3]);
    for (QPushButton *k : kinder<QPushButton>(r, "Command4"))
        QTRY_VERIFY2_WITH_TIMEOUT(istHandAusDatei(k), qPrintable(k->objectName()), Wartezeit);
}

void TestHilfe::kategorieComboNachAuswahl() {
    m_h->hide();
    Komponentenliste k(*m_m, '.');
    zeigen(&k);
    QVERIFY(QTest::qWaitForWindowExposed(&k, Wartezeit));
    QComboBox *c = kind<QComboBox>(k, "KategorieCombo");
    QVERIFY(!hatEigenenCursor(c));
    // Placed over a category cell by a click, the box shows the cell's category: no choice yet.
    kind<Raster>(k, "Kompomenteneigenschaften")->setCurrentCell(1, 0);
    emit kind<Raster>(k, "Kompomenteneigenschaften")->zelleGeklickt(1, 0);
    QVERIFY(!hatEigenenCursor(c));
    QVERIFY(c->count() > 0);
    emit c->activated(0);
    QTRY_VERIFY_WITH_TIMEOUT(istHandAusDatei(c), Wartezeit);
}

void TestHilfe::keinHandcursorImDetailfenster() {
    m_h->hide();
    ReportSingle d(*m_m, *m_h);
    zeigen(&d);
    QVERIFY(QTest::qWaitForWindowExposed(&d, Wartezeit));
    int geprueft = 0;
    for (QPushButton *k :
         {kind<QPushButton>(d, "Command1"), kind<QPushButton>(d, "Command2"), kind<QPushButton>(d, "Drucken"),
          kind<QPushButton>(d, "Kopieren"), kind<QPushButton>(d, "Fertig")}) {
        if (!k->isVisible())
            continue;
        ueberfahren(k);
        QVERIFY2(!hatEigenenCursor(k), qPrintable(k->objectName()));
        ++geprueft;
    }
    QVERIFY(geprueft > 0);
}

void TestHilfe::ersatzcursorOhneDatei_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("anlegen");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not a picture") << QByteArray("no cursor in here") << true;
}

void TestHilfe::ersatzcursorOhneDatei() {
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, anlegen);
    QTemporaryDir leer;
    if (anlegen) {
        QFile f(QDir(leer.path()).filePath("harrow.cur"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    m_h->hide(); // the mouse goes to the topmost window under it
    QWidget fenster;
    auto *knopf = new QPushButton("Go", &fenster);
    knopf->setObjectName("Knopf");
    zeigen(&fenster);
    QVERIFY(QTest::qWaitForWindowExposed(&fenster, Wartezeit));
    Handcursor::anbringen(&fenster, {"Knopf", "Fehlt"}, std::filesystem::path(leer.path().toStdString()));
    ueberfahren(knopf);
    QTRY_COMPARE_WITH_TIMEOUT(knopf->cursor().shape(), Qt::PointingHandCursor, Wartezeit);
}

void TestHilfe::gruppeVonKnoepfen_data() {
    QTest::addColumn<bool>("gleicheNamen");
    QTest::newRow("one name") << true;
    QTest::newRow("listed together") << false;
}

void TestHilfe::gruppeVonKnoepfen() {
    QFETCH(bool, gleicheNamen);
    m_h->hide(); // the mouse goes to the topmost window under it
    QWidget fenster;
    QList<QWidget *> knoepfe;
    for (int i = 0; i < 3; ++i) {
        auto *k = new QPushButton("Details", &fenster);
        k->setObjectName(gleicheNamen ? QString("Command4") : QString("Command4_%1").arg(i));
        k->move(0, 40 * i);
        knoepfe << k;
    }
    fenster.resize(200, 200);
    zeigen(&fenster);
    QVERIFY(QTest::qWaitForWindowExposed(&fenster, Wartezeit));
    // Applying it twice changes nothing.
    for (int mal = 0; mal < 2; ++mal) {
        if (gleicheNamen)
            Handcursor::anbringen(&fenster, {"Command4"}, *m_m);
        else
            Handcursor::anbringenGruppe(knoepfe, *m_m);
    }
    QCOMPARE(knoepfe[1]->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    ueberfahren(knoepfe[1]);
    for (QWidget *k : knoepfe)
        QTRY_VERIFY_WITH_TIMEOUT(istHandAusDatei(k), Wartezeit);
}

QTEST_MAIN(TestHilfe)
#include "tst_hilfe.moc"
