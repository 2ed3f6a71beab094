#include "core/database/module1.h"
#include "gui/common/twips.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/mainwindow/infoscreen.h"
#include "gui/mainwindow/ueber.h"
#include "testdaten.h"
#include "testplattform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <memory>

using namespace tarvelin;

namespace {

const QString Fixture = QStringLiteral(TARVELIN_TEST_DATA "/mainwindow");
const QString Speicherfrage = QStringLiteral("You modified the substance database. Do you want to save?");
const QString Sortierfrage = QStringLiteral("Do you want to sort the data base entries?");

QStringList texte(const QListWidget *l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

QStringList texte(const std::vector<std::string> &v) {
    QStringList t;
    for (const auto &s : v)
        t << QString::fromStdString(s);
    return t;
}

QByteArray inhalt(const QString &pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestHauptform : public QObject {
    Q_OBJECT

    std::unique_ptr<Testdaten> m_daten;

    QString input(const QString &datei = {}) const { return m_daten->input(datei); }
    void ersetze(const QString &datei, const QString &durch) {
        QFile::remove(input(datei));
        if (!durch.isEmpty())
            QVERIFY(QFile::copy(Fixture + "/" + durch, input(datei)));
    }

    /// A loaded main window on the fixture data.
    struct Fenster {
        Module1 m;
        std::unique_ptr<Hauptform> h;
        explicit Fenster(bool einfach = false) {
            m.EinfacherModus = einfach;
            h = std::make_unique<Hauptform>(m);
        }
        Hauptform *operator->() { return h.get(); }
    };
    static void zeigeErgebnis(Hauptform &h) {
        h.Ergebnis->show();
        h.ReportButton->show();
    }
    static bool ergebnisSichtbar(Hauptform &h) { return !h.Ergebnis->isHidden() || !h.ReportButton->isHidden(); }

private slots:
    void init() {
        m_daten = std::make_unique<Testdaten>(Fixture + "/Input");
        QVERIFY2(m_daten->fehler().isEmpty(), qPrintable(m_daten->fehler()));
    }
    void cleanup() {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        m_daten.reset();
    }

    void startVoll() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        QVERIFY(p->infos.isEmpty());
        QCOMPARE(h.windowTitle(), QStringLiteral("Tarvelin"));
        QCOMPARE(QString::fromStdString(f.m.Datenpfad.string()), QDir(m_daten->pfad()).filePath("Input"));
        QCOMPARE(QString::fromStdString(f.m.Startverzeichnis.string()), m_daten->pfad());
        QCOMPARE(texte(h.Schadstoffliste), (QStringList{"Alpha", "Beta", "Gamma"}));
        QCOMPARE(h.Schadstoffliste->currentRow(), 0);
        QCOMPARE(texte(h.Fischfutter1),
                 (QStringList{"Wheat (grain)", "Maize (grain)", "Wheat (grain)", "Soybean (oil)", "Alfalfa (meal)"}));
        QCOMPARE(texte(h.Fischfutter1Kategorie).at(2), QStringLiteral("By-Products"));
        QCOMPARE(texte(h.Fischfutter1ArtSchadstoffwert), (QStringList{"0", "0", "0", "1", "0"}));
        QCOMPARE(h.Fischfutter2->count(), 0);
        QCOMPARE(h.Fischarten->count(), 2);
        QCOMPARE(h.Fischarten->itemText(1), QStringLiteral("Rainbow trout"));
        QCOMPARE(h.Fischarten->currentIndex(), 0);
        QCOMPARE(h.MinMax->itemText(0), QStringLiteral("Maximum content"));
        QCOMPARE(h.MinMax->itemText(1), QStringLiteral("Minimum content"));
        QCOMPARE(h.MinMax->currentIndex(), 0);
        QCOMPARE(h.ArtSchadstoffwertCombo->itemText(0), QStringLiteral("STMR"));
        QCOMPARE(h.ArtSchadstoffwertCombo->itemText(1), QStringLiteral("STMR-P"));
        QCOMPARE(h.Fischmehl->count(), 4);
        QCOMPARE(h.Fischmehl->currentIndex(), 2);
        QVERIFY(h.Fischmehl->currentText().startsWith("68 % protein, 9"));
        QVERIFY(!f.m.DatenbankGeaendert);
        QVERIFY(!h.Bearbeiten);

        QVERIFY(h.Loeschen->isEnabled());
        QVERIFY(!h.raus->isEnabled());
        QVERIFY(!h.alle_raus->isEnabled());
        QVERIFY(h.Rein->isEnabled());
        QVERIFY(h.Check1->isChecked() && h.Check2->isChecked() && h.Check4->isChecked() && h.Check5->isChecked());
        QVERIFY(h.Option3->isChecked());
        QVERIFY(h.Option2->isChecked());
        QVERIFY(!h.Option1->isEnabled());

        const QList<QWidget *> sichtbar = {
            h.Label32, h.Schadstoffliste, h.Add,     h.Edit,        h.Kopieren, h.Loeschen,  h.Label31,  h.Fischfutter1,
            h.Label1,  h.Fischfutter2,    h.Rein,    h.alle_rein,   h.raus,     h.alle_raus, h.Command1, h.Label9,
            h.Frame2,  h.Option3,         h.Option4, h.Optimierung, h.Ende,     h.Image1,    h.Label3,   h.Label6,
            h.Label7,  h.Label8,          h.Line1,   h.Line2,       h.Image2};
        const QList<QWidget *> verborgen = {h.Ergebnis,
                                            h.ReportButton,
                                            h.Check1,
                                            h.Check4,
                                            h.Check5,
                                            h.Check2,
                                            h.Frame1,
                                            h.Optimierung2,
                                            h.Fischarten,
                                            h.MinMax,
                                            h.Fischmehl,
                                            h.FischmehlCaption,
                                            h.Schadstoffname,
                                            h.Label5,
                                            h.Suche,
                                            h.Go,
                                            h.Abbrechen,
                                            h.schadstoffwerte,
                                            h.EingabeSchadstoff,
                                            h.ArtSchadstoffwertCombo,
                                            h.Fischfutter1Commodity,
                                            h.Fischfutter1Kategorie,
                                            h.Fischfutter1ArtSchadstoffwert,
                                            h.Fischfutter2Commodity,
                                            h.Fischfutter2Kategorie,
                                            h.Fischfutter2ArtSchadstoffwert,
                                            h.Image3,
                                            h.Image4,
                                            h.Image5,
                                            h.Image6,
                                            h.Image7,
                                            h.Image8};
        for (QWidget *w : sichtbar)
            QVERIFY2(w->isVisibleTo(&h), qPrintable(w->objectName()));
        for (QWidget *w : verborgen)
            QVERIFY2(!w->isVisibleTo(&h), qPrintable(w->objectName()));

        // Captions.
        QCOMPARE(h.Label32->text(), QStringLiteral("Substances database"));
        QCOMPARE(h.Edit->text(), QStringLiteral("Edit "));
        QCOMPARE(h.Kopieren->text(), QStringLiteral("Copy "));
        QCOMPARE(h.Command1->text(), QStringLiteral("Show details"));
        QCOMPARE(h.Check2->text(), QStringLiteral("\"maximum reasonable balanced diet (MRBD)\""));
        QCOMPARE(h.Ende->text(), QStringLiteral("Exit"));
        QCOMPARE(h.Rein->toolTip(), QStringLiteral("Add the chosen component(s) to optimization."));
        QCOMPARE(h.alle_raus->toolTip(), QStringLiteral("Remove all components from optimization."));

        // Menus: "&Edit" is hidden but its item still works when driven.
        QVERIFY(!h.MenuEdit->menuAction()->isVisible());
        QVERIFY(h.restore->isVisible());
        QCOMPARE(h.save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(h.exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(h.menuHilfe->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(h.MenuFischfutter->text(), QStringLiteral("&Feed components"));
        QVERIFY(h.findChild<QPushButton *>("Optimierung2") == h.Optimierung2);
    }

    void startEinfach() {
        TestPlattform::Installiert p;
        Fenster f(true);
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        for (QWidget *w :
             {static_cast<QWidget *>(h.Fischfutter2), static_cast<QWidget *>(h.Rein), static_cast<QWidget *>(h.raus),
              static_cast<QWidget *>(h.alle_rein), static_cast<QWidget *>(h.alle_raus),
              static_cast<QWidget *>(h.Label31), static_cast<QWidget *>(h.Check1), static_cast<QWidget *>(h.Check2),
              static_cast<QWidget *>(h.MinMax), static_cast<QWidget *>(h.Optimierung2),
              static_cast<QWidget *>(h.Image6)})
            QVERIFY2(!w->isVisibleTo(&h), qPrintable(w->objectName()));
        QVERIFY(h.Fischmehl->isVisibleTo(&h));
        QVERIFY(h.FischmehlCaption->isVisibleTo(&h));
        QVERIFY(h.Check1->isChecked());
        QVERIFY(!h.restore->isVisible());
        QVERIFY(!h.MenuEdit->menuAction()->isVisible());
        QCOMPARE(h.width(), twips(9000));

        auto pos = [](QWidget *w) { return QPoint(inTwips(w->x()), inTwips(w->y())); };
        auto naheBei = [](QPoint ist, int links, int oben) {
            return std::abs(ist.x() - links) < TwipsProPixel && (oben < 0 || std::abs(ist.y() - oben) < TwipsProPixel);
        };
        QVERIFY(naheBei(pos(h.Fischfutter1), 4000, -1));
        QVERIFY(naheBei(pos(h.Command1), 4000, -1));
        QVERIFY(naheBei(pos(h.Label1), 4000, -1));
        QVERIFY(naheBei(pos(h.Fischarten), 4000, -1));
        QVERIFY(naheBei(pos(h.FischmehlCaption), 4000, 3050));
        QVERIFY(naheBei(pos(h.Fischmehl), 4000, 3400));
        QVERIFY(naheBei(pos(h.Optimierung), 7000, 600));
        QVERIFY(naheBei(pos(h.ReportButton), 7000, 2880));
        QVERIFY(naheBei(pos(h.Ergebnis), 7000, 1440));
        QVERIFY(naheBei(pos(h.Ende), 7000, -1));
        QVERIFY(naheBei(pos(h.Image1), 7840, -1));
        // What the simple layout shows lies inside its narrower window.
        for (QWidget *w : {static_cast<QWidget *>(h.Optimierung), static_cast<QWidget *>(h.Ende),
                           static_cast<QWidget *>(h.Image1), static_cast<QWidget *>(h.Ergebnis),
                           static_cast<QWidget *>(h.Fischmehl), static_cast<QWidget *>(h.Frame2)})
            QVERIFY2(w->geometry().right() < h.width(), qPrintable(w->objectName()));
        QVERIFY(!h.Fischfutter1->geometry().intersects(h.Fischmehl->geometry()));
        QVERIFY(!h.Ende->geometry().intersects(h.Image1->geometry()));
        // The list stays clear of the run column beside it (the result line shows there after a run).
        for (QWidget *w : {static_cast<QWidget *>(h.Optimierung), static_cast<QWidget *>(h.Ergebnis),
                           static_cast<QWidget *>(h.ReportButton)})
            QVERIFY2(!h.Fischfutter1->geometry().intersects(w->geometry()), qPrintable(w->objectName()));
    }

    void vollesLayout() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        // No two controls on screen cover each other, the result line and the Report button included.
        zeigeErgebnis(h);
        QList<QWidget *> sichtbar;
        for (QWidget *w : h.centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(&h))
                sichtbar << w;
        for (int a = 0; a < sichtbar.size(); ++a)
            for (int b = a + 1; b < sichtbar.size(); ++b)
                QVERIFY2(!sichtbar[a]->geometry().intersects(sichtbar[b]->geometry()),
                         qPrintable(sichtbar[a]->objectName() + " / " + sichtbar[b]->objectName()));
        // Both component lists show a long entry without scrolling sideways.
        const QString lang = QStringLiteral("Rapeseed (meal, solvent-extracted)");
        for (QListWidget *l : {h.Fischfutter1, h.Fischfutter2}) {
            const int frei = l->width() - 2 * l->frameWidth() - l->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            QVERIFY2(l->fontMetrics().horizontalAdvance(lang) + 6 <= frei, qPrintable(l->objectName()));
        }
    }

    void loeschenNurAbZweiStoffen_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("aktiv");
        QTest::newRow("three substances") << QString() << true;
        QTest::newRow("one substance") << "ein_stoff.tab" << false;
    }
    void loeschenNurAbZweiStoffen() {
        QFETCH(QString, datei);
        QFETCH(bool, aktiv);
        if (!datei.isEmpty())
            ersetze("feedstuff.tab", datei);
        TestPlattform::Installiert p;
        Fenster f;
        QVERIFY(f->Form_Load());
        QCOMPARE(f->Loeschen->isEnabled(), aktiv);
    }

    void kaputteDatei_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("durch");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("species file too short") << "Species.tab"
                                                << "fischarten_zwei_zeilen.tab"
                                                << ", line 3";
        QTest::newRow("feed record too short") << "feedstuff.tab"
                                               << "kurze_zeile.tab"
                                               << ", line 3";
        QTest::newRow("feed database missing") << "feedstuff.tab" << QString() << QString();
        QTest::newRow("too few fish-meal types") << "Fishmeal.tab"
                                                 << "fischmehl_zu_wenig.tab" << QString();
    }
    void kaputteDatei() {
        QFETCH(QString, datei);
        QFETCH(QString, durch);
        QFETCH(QString, zeile);
        ersetze(datei, durch);
        TestPlattform::Installiert p;
        Fenster f;
        QVERIFY(!f->Form_Load());
        QCOMPARE(p->infos.size(), 1);
        QVERIFY2(p->infos.at(0).contains(input(datei)), qPrintable(p->infos.at(0)));
        QVERIFY2(p->infos.at(0).contains(zeile), qPrintable(p->infos.at(0)));
    }

    void startbildschirm() {
        TestPlattform::Installiert p;
        Module1 m;
        Infoscreen s(m);
        QCOMPARE(s.Label1->text(), QStringLiteral("Tarvelin 1.0.20"));
        QCOMPARE(s.Label3->text(), QStringLiteral("08-Mar-2018"));
        QCOMPARE(s.Label2->text(), Infoscreen::herstellerzeile());
        QVERIFY(!s.Label2->text().isEmpty());
        QVERIFY(!s.Label4->text().isEmpty());
        QCOMPARE(Infoscreen::versionsdatum(m), QStringLiteral("08-Mar-2018"));
        QCOMPARE(s.Command1->text(), QStringLiteral("START"));
        QCOMPARE(s.Command2->text(), QStringLiteral("EXIT"));
        QCOMPARE(s.SimpleButton->text(), QStringLiteral("SIMPLE"));
        QVERIFY(!s.SimpleButton->isVisibleTo(&s));
        QVERIFY(s.windowTitle().isEmpty());
    }

    void start_data() {
        QTest::addColumn<bool>("einfach");
        QTest::newRow("START") << false;
        QTest::newRow("SIMPLE") << true;
    }
    void start() {
        QFETCH(bool, einfach);
        TestPlattform::Installiert p;
        Module1 m;
        Infoscreen s(m);
        s.show();
        (einfach ? s.SimpleButton : s.Command1)->click();
        QVERIFY(s.hauptform());
        QCOMPARE(m.EinfacherModus, einfach);
        QVERIFY(s.hauptform()->isVisible());
        QVERIFY(!s.isVisible());
        QVERIFY(!s.startFehlgeschlagen());
        QCOMPARE(s.hauptform()->Fischfutter2->count(), 0);
        QVERIFY(m.Fischfutter2.empty());
        QCOMPARE(s.hauptform()->Fischfutter2->isVisibleTo(s.hauptform()), !einfach);
        QCOMPARE(s.hauptform()->width(), einfach ? twips(9000) : s.hauptform()->width());
        // It takes the start screen's place in the middle of the screen, whole on it.
        QWidget *h = s.hauptform();
        const QRect bildschirm = h->screen()->availableGeometry();
        if (h->frameGeometry().width() <= bildschirm.width() && h->frameGeometry().height() <= bildschirm.height()) {
            QTRY_VERIFY(qAbs(h->frameGeometry().center().x() - bildschirm.center().x()) <= 2);
            QVERIFY(bildschirm.contains(h->frameGeometry()));
        } else {
            QVERIFY(bildschirm.contains(h->frameGeometry().topLeft()));
        }
    }

    void startMitKaputterDatei() {
        ersetze("feedstuff.tab", "kurze_zeile.tab");
        TestPlattform::Installiert p;
        Module1 m;
        Infoscreen s(m);
        s.show();
        s.Command1->click();
        QVERIFY(!s.hauptform());
        QVERIFY(s.startFehlgeschlagen());
        QVERIFY(!s.isVisible());
        QCOMPARE(p->infos.size(), 1);
        QVERIFY(p->infos.at(0).contains("feedstuff.tab"));
    }

    void startbildschirmExit() {
        Module1 m;
        Infoscreen s(m);
        s.show();
        QSignalSpy ende(&s, &Infoscreen::programmBeendet);
        s.Command2->click();
        QCOMPARE(ende.count(), 1);
        QVERIFY(!s.isVisible());
        QVERIFY(!s.hauptform());
    }

    void reinMitGleichenTexten() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.Fischfutter1->item(0)->setSelected(true);
        h.Fischfutter1->item(2)->setSelected(true);
        h.Rein->click();
        QCOMPARE(texte(h.Fischfutter2), QStringList{"Wheat (grain)"});
        QCOMPARE(texte(h.Fischfutter2Commodity), QStringList{"grain"});
        QCOMPARE(texte(h.Fischfutter2Kategorie), QStringList{"Cereal Grains/ Crop Seeds"});
        QCOMPARE(texte(h.Fischfutter2ArtSchadstoffwert), QStringList{"0"});
        QCOMPARE(texte(f.m.Fischfutter2.texte), texte(h.Fischfutter2));
        QVERIFY(h.raus->isEnabled());
        QVERIFY(h.alle_raus->isEnabled());
    }

    void reinOhneAuswahl() {
        TestPlattform::Installiert p;
        Fenster f;
        QVERIFY(f->Form_Load());
        f->Rein->click();
        QCOMPARE(f->Fischfutter2->count(), 0);
        QVERIFY(!f->raus->isEnabled());
    }

    void alleReinMitSchonGewaehlten() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.Fischfutter1->item(3)->setSelected(true);
        h.Rein->click();
        h.alle_rein->click();
        const QStringList erwartet{"Soybean (oil)", "Wheat (grain)", "Maize (grain)", "Alfalfa (meal)"};
        QCOMPARE(texte(h.Fischfutter2), erwartet);
        QCOMPARE(texte(f.m.Fischfutter2.texte), erwartet);
        QCOMPARE(texte(h.Fischfutter2Commodity), (QStringList{"oil", "grain", "grain", "meal"}));
        QCOMPARE(texte(h.Fischfutter2ArtSchadstoffwert), (QStringList{"1", "0", "0", "0"}));
    }

    void raus() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        for (int i : {0, 1, 3})
            h.Fischfutter1->item(i)->setSelected(true);
        h.Rein->click();
        QCOMPARE(h.Fischfutter2->count(), 3);

        // No current entry: nothing happens.
        h.Fischfutter2->setCurrentRow(-1);
        h.raus->click();
        QCOMPARE(h.Fischfutter2->count(), 3);

        // The last of three: two remain, the new last one current.
        h.Fischfutter2->setCurrentRow(2);
        h.raus->click();
        QCOMPARE(texte(h.Fischfutter2), (QStringList{"Wheat (grain)", "Maize (grain)"}));
        QCOMPARE(texte(h.Fischfutter2Commodity), (QStringList{"grain", "grain"}));
        QCOMPARE(h.Fischfutter2->currentRow(), 1);
        QVERIFY(h.raus->isEnabled());

        // The first: the one that moved up becomes current.
        h.Fischfutter2->setCurrentRow(0);
        h.raus->click();
        QCOMPARE(texte(h.Fischfutter2), QStringList{"Maize (grain)"});
        QCOMPARE(h.Fischfutter2->currentRow(), 0);

        // The only one: empty, "<---" and "<<----" off, "--->" on.
        h.Rein->setEnabled(false);
        h.raus->click();
        QCOMPARE(h.Fischfutter2->count(), 0);
        QVERIFY(f.m.Fischfutter2.empty());
        QCOMPARE(h.Fischfutter2Kategorie->count(), 0);
        QVERIFY(!h.raus->isEnabled());
        QVERIFY(!h.alle_raus->isEnabled());
        QVERIFY(h.Rein->isEnabled());
    }

    void alleRaus() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.alle_rein->click();
        QCOMPARE(h.Fischfutter2->count(), 4);
        h.alle_raus->click();
        QCOMPARE(h.Fischfutter2->count(), 0);
        QCOMPARE(h.Fischfutter2Commodity->count(), 0);
        QVERIFY(f.m.Fischfutter2.empty());
        QVERIFY(!h.raus->isEnabled());
        QVERIFY(!h.alle_raus->isEnabled());
    }

    void andereSubstanzLeertGewaehlte() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.alle_rein->click();
        h.Fischfutter1->item(0)->setSelected(true);
        h.Schadstoffliste->setCurrentRow(1);
        // Both substances' lists begin with "Wheat (grain)": the new list still starts unselected.
        QVERIFY(h.Fischfutter1->selectedItems().isEmpty());
        QCOMPARE(texte(h.Fischfutter1), (QStringList{"Wheat (grain)", "Wheat (grain)", "Alfalfa (meal)"}));
        QCOMPARE(texte(h.Fischfutter1ArtSchadstoffwert), (QStringList{"1", "0", "0"}));
        QCOMPARE(h.Fischfutter2->count(), 0);
        QVERIFY(f.m.Fischfutter2.empty());
        // Zero and negative residues leave every record out.
        h.Schadstoffliste->setCurrentRow(2);
        QCOMPARE(h.Fischfutter1->count(), 0);
        QCOMPARE(h.Fischfutter1Commodity->count(), 0);
    }

    void tooltip_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("maximum");
        QTest::newRow("carp") << 0 << "30";
        QTest::newRow("trout") << 1 << "25";
    }
    void tooltip() {
        QFETCH(int, art);
        QFETCH(QString, maximum);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        h.Fischarten->setCurrentIndex(art);
        // The species options do not count, only the species list that a run sets.
        h.Option4->setChecked(art == 0);

        QWidget *vp = h.Fischfutter1->viewport();
        const QPoint druck = h.Fischfutter1->visualItemRect(h.Fischfutter1->item(2)).center();
        QTest::mouseClick(vp, Qt::LeftButton, {}, druck);
        QCOMPARE(h.Fischfutter1->currentRow(), 2);
        const QString t = QString(QLatin1Char(h.dezimaltrenner()));
        QCOMPARE(h.Fischfutter1->toolTip(), "Protein content: 15 %, Lipid content: 4 %  Testicide content: 0" + t +
                                                "4 mg/kg. Max. content in food: " + maximum + " %");
        QCOMPARE(h.InfoX, static_cast<float>(druck.x()));
        // The tip is on screen after the click, not only while the button is held down.
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), h.Fischfutter1->toolTip());

        auto bewege = [vp](QPoint pos) {
            QMouseEvent e(QEvent::MouseMove, pos, vp->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &e);
        };
        bewege(druck + QPoint(0, 3)); // only vertically away: stays
        QVERIFY(!h.Fischfutter1->toolTip().isEmpty());
        bewege(druck + QPoint(4, 0)); // only horizontally away: stays
        QVERIFY(!h.Fischfutter1->toolTip().isEmpty());
        QVERIFY(QToolTip::isVisible());
        bewege(druck + QPoint(4, 3));
        QVERIFY(h.Fischfutter1->toolTip().isEmpty());
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void tooltipLeereListe() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        h.Schadstoffliste->setCurrentRow(2); // no component carries it
        QTest::mouseClick(h.Fischfutter1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(h.Fischfutter1->toolTip().isEmpty());
    }

    void aenderungVerbirgtErgebnis_data() {
        QTest::addColumn<QString>("was");
        for (const char *w : {"Check1", "Check2", "Check4", "Check5", "Option1", "Option2", "Option3", "Option4",
                              "Fischarten", "MinMax", "Fischmehl", "Schadstoffliste", "Rein ohne Auswahl", "raus",
                              "alle_rein", "alle_raus", "restore No"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void aenderungVerbirgtErgebnis() {
        QFETCH(QString, was);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        if (was == "raus" || was == "alle_raus") {
            h.alle_rein->click();
            h.Fischfutter2->setCurrentRow(0);
        }
        if (was == "Option2" || was == "Option4")
            (was == "Option2" ? h.Option1 : h.Option4)->setChecked(true);
        zeigeErgebnis(h);
        const std::map<QString, std::function<void()>> aktion = {
            {"Check1", [&] { h.Check1->click(); }},
            {"Check2", [&] { h.Check2->click(); }},
            {"Check4", [&] { h.Check4->click(); }},
            {"Check5", [&] { h.Check5->click(); }},
            {"Option1", [&] { h.Option1->setChecked(true); }},
            {"Option2", [&] { h.Option2->setChecked(true); }},
            {"Option3", [&] { h.Option4->setChecked(true); }},
            {"Option4", [&] { h.Option3->setChecked(true); }},
            {"Fischarten", [&] { h.Fischarten->setCurrentIndex(1); }},
            {"MinMax", [&] { h.MinMax->setCurrentIndex(1); }},
            {"Fischmehl", [&] { h.Fischmehl->setCurrentIndex(0); }},
            {"Schadstoffliste", [&] { h.Schadstoffliste->setCurrentRow(1); }},
            {"Rein ohne Auswahl", [&] { h.Rein->click(); }},
            {"raus", [&] { h.raus->click(); }},
            {"alle_rein", [&] { h.alle_rein->click(); }},
            {"alle_raus", [&] { h.alle_raus->click(); }},
            {"restore No",
             [&] {
                 p->antworten = {false};
                 h.restore->trigger();
             }},
        };
        aktion.at(was)();
        QVERIFY(!ergebnisSichtbar(h));
    }

    void beenden_data() {
        QTest::addColumn<int>("weg"); // 0 the button, 1 the menu item, 2 the window frame
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<QList<bool>>("antworten");
        QTest::addColumn<int>("fragen");
        QTest::addColumn<bool>("geschrieben");
        QTest::addColumn<bool>("sortiert");
        for (int weg : {0, 1, 2}) {
            const QByteArray w = QByteArray::number(weg);
            QTest::newRow(w + " unchanged") << weg << false << QList<bool>{} << 0 << false << false;
            QTest::newRow(w + " No") << weg << true << QList<bool>{false} << 1 << false << false;
            QTest::newRow(w + " Yes, No") << weg << true << QList<bool>{true, false} << 2 << true << false;
            QTest::newRow(w + " Yes, Yes") << weg << true << QList<bool>{true, true} << 2 << true << true;
        }
    }
    void beenden() {
        QFETCH(int, weg);
        QFETCH(bool, geaendert);
        QFETCH(QList<bool>, antworten);
        QFETCH(int, fragen);
        QFETCH(bool, geschrieben);
        QFETCH(bool, sortiert);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        const QByteArray vorher = inhalt(input("feedstuff.tab"));
        f.m.Werte(3, 2) = 7.25; // Alpha in Maize
        f.m.DatenbankGeaendert = geaendert;
        p->antworten = antworten;
        QSignalSpy ende(&h, &Hauptform::programmBeendet);

        if (weg == 0)
            h.Ende->click();
        else if (weg == 1)
            h.exit->trigger();
        else
            h.close();

        QCOMPARE(ende.count(), 1);
        QVERIFY(!h.isVisible());
        QCOMPARE(p->fragen.size(), fragen);
        // Both questions, the sort question after the save question too, belong to the main window.
        for (QWidget *eltern : p->frageEltern)
            QCOMPARE(eltern, &h);
        if (fragen > 0)
            QCOMPARE(p->fragen.at(0), Speicherfrage);
        if (fragen > 1)
            QCOMPARE(p->fragen.at(1), Sortierfrage);
        QVERIFY(p->infos.isEmpty());
        const QByteArray nachher = inhalt(input("feedstuff.tab"));
        QCOMPARE(nachher != vorher, geschrieben);
        if (geschrieben) {
            const QList<QByteArray> zeilen = nachher.split('\n');
            QVERIFY(zeilen.size() > 3);
            QVERIFY(nachher.contains("7" + QByteArray(1, h.dezimaltrenner()) + "25"));
            QCOMPARE(zeilen.at(1).startsWith("By-Products"), sortiert);
        }
    }

    void beendenSchreibfehler_data() {
        QTest::addColumn<bool>("rahmen");
        QTest::newRow("Exit") << false;
        QTest::newRow("window frame") << true;
    }
    void beendenSchreibfehler() {
        QFETCH(bool, rahmen);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        f.m.Datenpfad = f.m.Datenpfad / "missing";
        f.m.DatenbankGeaendert = true;
        p->antworten = {true};
        QSignalSpy ende(&h, &Hauptform::programmBeendet);
        if (rahmen)
            h.close();
        else
            h.Ende->click();
        // The changes would be lost: the program stays open.
        QCOMPARE(ende.count(), 0);
        QVERIFY(h.isVisible());
        QCOMPARE(p->fragen.size(), 1);
        QCOMPARE(p->infos.size(), 1);
        QVERIFY2(p->infos.at(0).contains("feedstuff.tab"), qPrintable(p->infos.at(0)));
        QVERIFY(f.m.DatenbankGeaendert);
    }

    void wiederherstellen_data() {
        QTest::addColumn<bool>("ja");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void wiederherstellen() {
        QFETCH(bool, ja);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.alle_rein->click();
        f.m.DatenbankGeaendert = true;
        const QByteArray vorher = inhalt(input("feedstuff.tab"));
        p->antworten = {ja};
        h.restore->trigger();
        QCOMPARE(p->fragen, QStringList{"You want to reset the data base settings?"});
        QVERIFY(p->infos.isEmpty());
        QVERIFY(f.m.DatenbankGeaendert);
        if (!ja) {
            QCOMPARE(inhalt(input("feedstuff.tab")), vorher);
            QCOMPARE(texte(h.Schadstoffliste), (QStringList{"Alpha", "Beta", "Gamma"}));
            QCOMPARE(h.Fischfutter2->count(), 4);
            return;
        }
        QCOMPARE(inhalt(input("feedstuff.tab")), inhalt(input("feedstuff1.tab")));
        QCOMPARE(texte(h.Schadstoffliste), (QStringList{"Alpha", "Delta"}));
        QCOMPARE(h.Schadstoffliste->currentRow(), 0);
        QCOMPARE(texte(h.Fischfutter1), QStringList{"Wheat (grain)"});
        QCOMPARE(h.Fischfutter2->count(), 0);
        QCOMPARE(h.Fischfutter2Commodity->count(), 0);
        QVERIFY(h.Loeschen->isEnabled());
        QCOMPARE(f.m.AnzahlFuttermittel, 2);
    }

    void wiederherstellenImEditor() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.Edit->click();
        QCOMPARE(h.Ende->text(), QStringLiteral("Done"));
        p->antworten = {true};
        h.restore->trigger();
        QCOMPARE(h.Ende->text(), QStringLiteral("Exit"));
        QVERIFY(!h.schadstoffwerte->isVisibleTo(&h));
        QCOMPARE(texte(h.Schadstoffliste), (QStringList{"Alpha", "Delta"}));
        QCOMPARE(f.m.Werte.wert(3, 1), 1.2);
    }

    void wiederherstellenAufEinenStoff() {
        QVERIFY(QFile::remove(input("feedstuff1.tab")));
        QVERIFY(QFile::copy(Fixture + "/ein_stoff.tab", input("feedstuff1.tab")));
        TestPlattform::Installiert p;
        Fenster f;
        QVERIFY(f->Form_Load());
        QVERIFY(f->Loeschen->isEnabled());
        p->antworten = {true};
        f->restore->trigger();
        QCOMPARE(f->Schadstoffliste->count(), 1);
        QVERIFY(!f->Loeschen->isEnabled());
    }

    void speichern() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.alle_rein->click();
        zeigeErgebnis(h);
        f.m.Werte(3, 2) = 7.25;
        h.save->trigger();
        QVERIFY(p->infos.isEmpty());
        QVERIFY(inhalt(input("feedstuff.tab")).contains("7" + QByteArray(1, h.dezimaltrenner()) + "25"));
        QVERIFY(!ergebnisSichtbar(h));
        QCOMPARE(h.Fischfutter2->count(), 0); // the lists were rebuilt
        QVERIFY(!f.m.DatenbankGeaendert);     // saving alone changes no flag
    }

    void speichernFehler() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.alle_rein->click();
        f.m.Datenpfad = f.m.Datenpfad / "missing";
        h.save->trigger();
        QCOMPARE(p->infos.size(), 1);
        QVERIFY(p->infos.at(0).contains("feedstuff.tab"));
        QCOMPARE(h.Fischfutter2->count(), 4);
    }

    void ueberVomLogo() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        h.Image1_Click();
        h.Image1_Click();
        const auto boxen = h.findChildren<Ueber *>();
        QCOMPARE(boxen.size(), 1);
        Ueber *u = boxen.at(0);
        QVERIFY(u->isVisible());
        QVERIFY(!u->isModal());
        QCOMPARE(u->Label1->text(), QStringLiteral("Tarvelin 1.0.20"));
        QCOMPARE(u->Label3->text(), QStringLiteral("08-Mar-2018"));
        QCOMPARE(u->Label2->text(), Infoscreen::herstellerzeile());
        QCOMPARE(u->Command1->text(), QStringLiteral("OK"));
        u->Command1->click();
        QTRY_COMPARE(h.findChildren<Ueber *>().size(), 0);
    }

    void ueberVomMenue() {
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        bool modal = false;
        QTimer::singleShot(0, [&] {
            auto *u = qobject_cast<Ueber *>(QApplication::activeModalWidget());
            QVERIFY(u);
            modal = true;
            u->Command1->click();
        });
        h.M_About->trigger();
        QVERIFY(modal);
    }

    void imEditor_data() {
        QTest::addColumn<QString>("was");
        QTest::newRow("e&xit does Done") << "exit";
        QTest::newRow("Ctrl+E does Done") << "Ctrl+E";
        QTest::newRow("window frame cancels, then asks") << "frame";
        QTest::newRow("save finishes the editor first") << "save";
    }
    void imEditor() {
        QFETCH(QString, was);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        h.Add->click();
        QCOMPARE(h.Ende->text(), QStringLiteral("Done"));
        h.Schadstoffname->setText("Omega");
        QSignalSpy ende(&h, &Hauptform::programmBeendet);
        if (was == "exit" || was == "Ctrl+E") {
            if (was == "exit") {
                h.exit->trigger();
            } else {
                h.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&h));
                QTest::keyClick(h.Schadstoffname, Qt::Key_E, Qt::ControlModifier);
            }
            QCOMPARE(ende.count(), 0);
            QVERIFY(h.isVisible());
            QCOMPARE(texte(h.Schadstoffliste).last(), QStringLiteral("Omega"));
            QVERIFY(p->fragen.isEmpty());
        } else if (was == "frame") {
            p->antworten = {false};
            f.m.DatenbankGeaendert = true;
            h.close();
            QCOMPARE(ende.count(), 1);
            QCOMPARE(p->fragen, QStringList{Speicherfrage});
            QCOMPARE(h.Schadstoffliste->count(), 3); // cancelled: nothing added
        } else {
            h.save->trigger();
            QVERIFY(p->infos.isEmpty());
            QCOMPARE(texte(h.Schadstoffliste).last(), QStringLiteral("Omega"));
            QVERIFY(inhalt(input("feedstuff.tab")).split('\r').at(0).endsWith("\tResidueInputValue\tOmega"));
        }
        QCOMPARE(h.Ende->text(), QStringLiteral("Exit"));
    }

    void katalogUndDetails_data() {
        QTest::addColumn<bool>("katalog");
        QTest::newRow("&Feed components") << true;
        QTest::newRow("Show details") << false;
    }
    void katalogUndDetails() {
        QFETCH(bool, katalog);
        TestPlattform::Installiert p;
        Fenster f;
        Hauptform &h = *f.h;
        QVERIFY(h.Form_Load());
        h.show();
        h.alle_rein->click();
        zeigeErgebnis(h);
        QString geoeffnet;
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            geoeffnet = w->metaObject()->className();
            w->close();
        });
        if (katalog)
            h.MenuFischfutter->trigger();
        else
            h.Command1->click();
        QCOMPARE(geoeffnet, katalog ? QStringLiteral("tarvelin::Komponentenliste")
                                    : QStringLiteral("tarvelin::Futterkomponenten"));
        // The catalogue may change every record, so the result line of an earlier run goes; the details view
        // only shows.
        QCOMPARE(ergebnisSichtbar(h), !katalog);
        // After the catalogue the lists are built again (which empties the chosen one); the details view changes
        // nothing.
        QCOMPARE(h.Fischfutter2->count(), katalog ? 0 : 4);
        QCOMPARE(h.Fischfutter1->count(), 5);
    }

    void ereignisfilter() {
        Module1 m;
        Hauptform h(m);
        int gesehen = 0;
        h.ereignisfilter(h.Suche, [&](QEvent *e) {
            if (e->type() != QEvent::KeyPress)
                return false;
            ++gesehen;
            return static_cast<QKeyEvent *>(e)->key() == Qt::Key_X;
        });
        h.Suche->clear();
        QTest::keyClick(h.Suche, Qt::Key_X);
        QTest::keyClick(h.Suche, Qt::Key_Y);
        QCOMPARE(gesehen, 2);
        QCOMPARE(h.Suche->text(), QStringLiteral("y"));
        // A watched control that goes away takes its filters with it.
        auto *feld = new QLineEdit(&h);
        h.ereignisfilter(feld, [&](QEvent *) { return ++gesehen, false; });
        delete feld;
        auto *neu = new QLineEdit(&h);
        const int vorher = gesehen;
        QTest::keyClick(neu, Qt::Key_A);
        QCOMPARE(gesehen, vorher);
    }

    void viele_Stoffe_und_Komponenten() {
        // The 99th substance, carried by 120 records.
        QByteArray kopf = "Category\tCrop\tCommodity\tIFN Code\tCP (%)\tCL (%)\tDM(%)\tmax carp(%)\tmax trout (%)";
        for (int j = 1; j <= 100; ++j)
            kopf += "\tResidueInputValue\tS" + QByteArray::number(j);
        QByteArray datei = kopf + "\r\n";
        for (int i = 1; i <= 120; ++i) {
            datei += "Fat\tC" + QByteArray::number(i) + "\tx\tifn\t1\t2\t90\t10\t10";
            for (int j = 1; j <= 100; ++j)
                datei += j == 99 ? "\t0\t0.5" : "\t0\t0";
            datei += "\r\n";
        }
        QFile f(input("feedstuff.tab"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(datei);
        f.close();
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w->Form_Load());
        w->Schadstoffliste->setCurrentRow(98);
        QCOMPARE(w->Fischfutter1->count(), 120);
        QCOMPARE(w->Fischfutter1->item(119)->text(), QStringLiteral("C120 (x)"));
        QCOMPARE(w.m.WerteListe.wert(101, 120), 0.5);
        w->alle_rein->click();
        QCOMPARE(w->Fischfutter2->count(), 120);
    }

    /// The start screen and the about box have no title bar, stand in the middle of the screen and are closed
    /// by their buttons.
    void ohneTitelleisteMittig_data() {
        QTest::addColumn<QString>("fenster");
        QTest::newRow("start screen") << "Infoscreen";
        QTest::newRow("about box") << "Ueber";
    }
    void ohneTitelleisteMittig() {
        QFETCH(QString, fenster);
        Module1 m;
        std::unique_ptr<QWidget> w;
        if (fenster == "Infoscreen")
            w = std::make_unique<Infoscreen>(m);
        else
            w = std::make_unique<Ueber>(m);
        QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QPoint mitte = w->screen()->availableGeometry().center();
        QTRY_VERIFY2((w->frameGeometry().center() - mitte).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2").arg(w->frameGeometry().center().x()).arg(mitte.x())));
        w->findChild<QPushButton *>(fenster == "Infoscreen" ? "Command2" : "Command1")->click();
        QTRY_VERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestHauptform)
#include "tst_hauptform.moc"
