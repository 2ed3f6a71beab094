#include "core/database/module1.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/report/reportfenster.h"
#include "gui/report/tortenansicht.h"
#include "kind.h"
#include "testdaten.h"
#include "testplattform.h"
#include "warten.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tarvelin;

namespace {

const QString Fixture = QStringLiteral(TARVELIN_INPUT_DIR);

bool schreibe(const QString &pfad, const QByteArray &inhalt) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

QByteArray inhalt(const QString &pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

/// The program on data at the edge of what the files may hold: a species name far past the 1000 characters
/// that are read of it, and tables that the feed database writer must refuse to write.
class TstDatengrenzen : public QObject {
    Q_OBJECT

    std::unique_ptr<Testdaten> m_daten;
    std::unique_ptr<TestPlattform::Installiert> m_p;
    std::unique_ptr<Module1> m_m;
    std::unique_ptr<Hauptform> m_h;

    TestPlattform &plattform() { return *m_p->p; }

private slots:
    void init() {
        m_daten = std::make_unique<Testdaten>(Fixture);
        QVERIFY2(m_daten->fehler().isEmpty(), qPrintable(m_daten->fehler()));
        m_p = std::make_unique<TestPlattform::Installiert>();
        m_m = std::make_unique<Module1>();
    }
    void cleanup() {
        m_h.reset();
        m_m.reset();
        m_p.reset();
        m_daten.reset();
    }

    /// A trout named by 5 MB is read as its first 988 characters (the 1000 after the carp's TAB), and
    /// "Optimize", the report and its pie chart then show it at once. The test finishing is the proof.
    void riesigerArtname() {
        const QByteArray name(5 * 1024 * 1024, 'T');
        QVERIFY(
            schreibe(m_daten->input(QStringLiteral("Species.tab")),
                     "Species\tCommon carp\t" + name + "\r\nCrude lipid (%)\t8\t18\r\nCrude protein (%)\t32\t42\r\n"));
        m_h = std::make_unique<Hauptform>(*m_m);
        QVERIFY(m_h->Form_Load());
        QVERIFY(plattform().infos.isEmpty());
        const QString forelle(1000 - 12, 'T');
        QCOMPARE(QString::fromStdString(m_m->Fischartname(2)), forelle);
        auto *arten = kind<QComboBox>(*m_h, "Fischarten");
        QCOMPARE(arten->itemText(1), forelle);
        kind<QRadioButton>(*m_h, "Option4")->setChecked(true); // "Rainbow trout"
        kind<QPushButton>(*m_h, "alle_rein")->click();
        kind<QPushButton>(*m_h, "Optimierung")->click();
        QVERIFY2(plattform().infos.isEmpty(), qPrintable(plattform().infos.join('\n')));
        QVERIFY(!kind<QTextEdit>(*m_h, "Ergebnis")->isHidden());
        QVERIFY(!kind<QPushButton>(*m_h, "ReportButton")->isHidden());

        // The report window is modal: it is driven from inside its own event loop.
        QString bericht, titel;
        bool diagramm = false;
        QTimer::singleShot(0, this, [&] {
            auto *r = qobject_cast<Report *>(QApplication::activeModalWidget());
            if (!r)
                return;
            // Each view is painted, as the screen would show it.
            bericht = r->berichtText();
            r->grab();
            kind<QPushButton>(*r, "Command2")->click();
            diagramm = r->DiagrammAktiv && !kind<Tortenansicht>(*r, "MSChart1")->isHidden();
            titel = kind<Tortenansicht>(*r, "MSChart1")->titel();
            r->grab();
            kind<QComboBox>(*r, "Combo1")->setCurrentIndex(0);
            r->grab();
            kind<QPushButton>(*r, "Fertig")->click();
        });
        kind<QPushButton>(*m_h, "ReportButton")->click();
        QVERIFY2(bericht.contains(forelle), qPrintable(bericht.left(300)));
        QVERIFY(!bericht.contains(forelle + 'T'));
        QVERIFY(diagramm);
        QCOMPARE(titel, QStringLiteral("Worst case feed composition regarding ") + forelle);
        QTRY_VERIFY_WITH_TIMEOUT(m_h->isVisible(), Wartezeit);
    }

    /// Tables the file reader would refuse (here a crop of 1001 characters, which no editor lets through) are
    /// not written: "&save" and the exit report the writer's refusal and what the user can do about it, the file
    /// on disk stays as it was and the database stays marked as changed, so the exit keeps the program open.
    void schreibenVerweigert_data() {
        QTest::addColumn<bool>("beenden");
        QTest::newRow("&save") << false;
        QTest::newRow("Exit") << true;
    }
    void schreibenVerweigert() {
        QFETCH(bool, beenden);
        m_h = std::make_unique<Hauptform>(*m_m);
        QVERIFY(m_h->Form_Load());
        m_h->show();
        const QString datei = m_daten->input(QStringLiteral("feedstuff.tab"));
        const QByteArray vorher = inhalt(datei);
        m_m->Crop(2) = std::string(1001, 'c');
        m_m->DatenbankGeaendert = true;
        QSignalSpy ende(m_h.get(), &Hauptform::programmBeendet);
        if (beenden) {
            plattform().antworten = {true};
            kind<QPushButton>(*m_h, "Ende")->click();
        } else {
            kind<QAction>(*m_h, "save")->trigger();
        }
        QCOMPARE(plattform().infos.size(), 1);
        const QString meldung = plattform().infos.at(0);
        QVERIFY2(meldung.contains(QStringLiteral("feedstuff.tab, line 3: the Crop (field 2) of feed record 2, \"") +
                                  QString(60, 'c')) &&
                     meldung.endsWith(QStringLiteral("\", has 1001 characters; a text may have at most 1000; the "
                                                     "file was left as it was. To keep your changes, correct that "
                                                     "text and save again; to leave without saving, choose Exit and "
                                                     "answer \"No\".")),
                 qPrintable(meldung));
        QCOMPARE(inhalt(datei), vorher);
        QVERIFY(m_m->DatenbankGeaendert);
        QCOMPARE(ende.count(), 0);
        QVERIFY(m_h->isVisible());
    }
};

QTEST_MAIN(TstDatengrenzen)
#include "tst_datengrenzen.moc"
