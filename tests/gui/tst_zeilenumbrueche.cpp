#include "core/database/futtermitteldatei.h"
#include "core/database/module1.h"
#include "gui/common/raster.h"
#include "gui/mainwindow/hauptform.h"
#include "kind.h"
#include "testdaten.h"
#include "testplattform.h"
#include "warten.h"
#include "xereignisse.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tarvelin;

namespace {

/// X key symbols beyond those of xereignisse.h.
constexpr xcb_keysym_t Einfg = 0xff63; // XK_Insert

/// Pastes the clipboard as the user does, with real keys: Ctrl+V, or Shift+Insert when `einfg` is set.
[[nodiscard]] bool einfuegen(bool einfg) {
    return einfg ? x11::taste(Einfg, {x11::Symbol::ShiftL})
                 : x11::taste(x11::Symbol::Buchstabe('v'), {x11::Symbol::ControlL});
}

/// A real click at `stelle` of `w`, once the pointer has reached it there: the window manager may still move a
/// window that has just shown.
[[nodiscard]] bool klickeAuf(QWidget *w, QPoint stelle) {
    return zeigerUeber(w, stelle) && x11::klicke(w, stelle);
}

/// The feed database file of the test's data folder, as the program reads it at its next start.
std::unique_ptr<Module1> ausDerDatei(const Testdaten &daten, std::string &fehler) {
    auto m = std::make_unique<Module1>();
    if (auto f = lade_Futtermitteldatei(*m, daten.input(QStringLiteral("feedstuff.tab")).toStdString()))
        fehler = f->text();
    return m;
}

} // namespace

/// A text pasted with a line break or a TAB (a spreadsheet cell on the clipboard brings a CR LF) goes into the
/// program's tables as a text that the feed database file can hold, so that saving at the exit never fails on it.
/// Real pastes on an X server, from the editor through "Exit" and "Yes" to the file read back.
class TstZeilenumbrueche : public QObject {
    Q_OBJECT

    std::unique_ptr<Testdaten> m_daten;
    std::unique_ptr<TestPlattform::Installiert> m_p;
    std::unique_ptr<Module1> m_m;
    std::unique_ptr<Hauptform> m_h;

    TestPlattform &plattform() { return *m_p->p; }

    /// The main window on a copy of the shipped data, shown and active.
    bool hauptfenster() {
        m_h = std::make_unique<Hauptform>(*m_m);
        if (!m_h->Form_Load())
            return false;
        m_h->show();
        m_h->activateWindow();
        return QTest::qWaitForWindowActive(m_h.get(), Wartezeit);
    }

    /// "Exit" answered with "Yes" to saving and "No" to sorting: the program ends without a message.
    void beendenUndSpeichern() {
        QSignalSpy ende(m_h.get(), &Hauptform::programmBeendet);
        plattform().antworten = {true, false};
        kind<QPushButton>(*m_h, "Ende")->click();
        QVERIFY2(plattform().infos.isEmpty(), qPrintable(plattform().infos.join('\n')));
        QCOMPARE(ende.count(), 1);
    }

private slots:
    void init() {
        m_daten = std::make_unique<Testdaten>(QStringLiteral(TARVELIN_INPUT_DIR));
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

    /// A feed database saved with CR line ends alone is read as its records, and "&save" without an edit writes
    /// every record back, now with CR LF line ends.
    void crZeilenendenSpeichern() {
        const QString pfad = m_daten->input(QStringLiteral("feedstuff.tab"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray crlf = datei.readAll();
        datei.close();
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray cr = crlf;
        datei.write(cr.replace("\r\n", "\r"));
        datei.close();
        QVERIFY(hauptfenster());
        QVERIFY2(plattform().infos.isEmpty(), qPrintable(plattform().infos.join('\n')));
        QCOMPARE(m_m->AnzahlFuttermittel, 49);
        QCOMPARE(m_m->Schadstoffnamen.size(), std::size_t{8});
        kind<QAction>(*m_h, "save")->trigger();
        QVERIFY2(plattform().infos.isEmpty(), qPrintable(plattform().infos.join('\n')));
        std::string fehler;
        const auto gelesen = ausDerDatei(*m_daten, fehler);
        QVERIFY2(fehler.empty(), fehler.c_str());
        QCOMPARE(gelesen->AnzahlFuttermittel, 49);
        QCOMPARE(gelesen->Schadstoffnamen, m_m->Schadstoffnamen);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray neu = datei.readAll();
        QCOMPARE(neu.count("\r\n"), crlf.count("\r\n"));
    }

    /// The name box of the substance editor, pasted into and committed by "Done" or by "&save" (Ctrl+S).
    void substanzname_data() {
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<bool>("einfg");
        QTest::addColumn<bool>("speichern");
        QTest::addColumn<QString>("name");
        QTest::newRow("CR LF at the end, Done") << "Probe\r\n" << false << false << "Probe";
        QTest::newRow("TAB inside, Shift+Insert, Done") << "Pro\tbe" << true << false << "Pro be";
        QTest::newRow("LF inside, Ctrl+S") << "Zeile1\nZeile2" << false << true << "Zeile1 Zeile2";
        QTest::newRow("line breaks at the end, blanks kept, Ctrl+S") << " Pro  be \r\n\r\n"
                                                                     << true << true << " Pro  be ";
        QTest::newRow("CR LF inside, one blank each") << "Zeile1\r\nZeile2\r\n" << false << false << "Zeile1  Zeile2";
    }
    void substanzname() {
        QFETCH(QString, ablage);
        QFETCH(bool, einfg);
        QFETCH(bool, speichern);
        QFETCH(QString, name);
        if (!x11::verfuegbar())
            QSKIP("a real paste needs the X server's keyboard");
        QVERIFY(hauptfenster());
        const auto vorher = m_m->Schadstoffnamen.size();
        kind<QPushButton>(*m_h, "Add")->click();
        auto *feld = kind<QLineEdit>(*m_h, "Schadstoffname");
        // A click into the name box selects its text, so that the paste replaces it.
        QVERIFY(klickeAuf(feld, feld->rect().center()));
        QTRY_COMPARE_WITH_TIMEOUT(feld->selectedText(), QStringLiteral("New substance"), Wartezeit);
        QApplication::clipboard()->setText(ablage);
        QVERIFY(einfuegen(einfg));
        QTRY_COMPARE_WITH_TIMEOUT(feld->text(), ablage, Wartezeit);
        if (speichern)
            QVERIFY(x11::taste(x11::Symbol::Buchstabe('s'), {x11::Symbol::ControlL}));
        else
            kind<QPushButton>(*m_h, "Ende")->click();
        QTRY_VERIFY_WITH_TIMEOUT(feld->isHidden(), Wartezeit);
        QVERIFY2(plattform().infos.isEmpty(), qPrintable(plattform().infos.join('\n')));
        QCOMPARE(m_m->Schadstoffnamen.size(), vorher + 1);
        QCOMPARE(QString::fromStdString(m_m->Schadstoffnamen.back()), name);
        auto *liste = kind<QListWidget>(*m_h, "Schadstoffliste");
        QCOMPARE(liste->item(liste->count() - 1)->text(), name);

        beendenUndSpeichern();
        std::string fehler;
        const auto datei = ausDerDatei(*m_daten, fehler);
        QVERIFY2(fehler.empty(), fehler.c_str());
        QCOMPARE(datei->Schadstoffnamen.size(), vorher + 1);
        QCOMPARE(QString::fromStdString(datei->Schadstoffnamen.back()), name);
        QCOMPARE(datei->AnzahlFuttermittel, m_m->AnzahlFuttermittel);
    }

    /// A text cell of the feed catalogue, pasted into through its text editor and committed by "Save" and then
    /// "Done", or by "Done" alone. The grid then shows the text as stored.
    void katalogtext_data() {
        QTest::addColumn<bool>("sichern");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QString>("zelle");       // the grid after the commit
        QTest::addColumn<QString>("gespeichert"); // the record's text in the file
        QTest::newRow("crop, TAB, Save") << true << 1 << "Soy\tbean"
                                         << "Soy bean"
                                         << "Soy bean";
        QTest::newRow("commodity, CR LF, Done") << false << 2 << "meal\r\n"
                                                << "meal"
                                                << "meal";
        QTest::newRow("IFN code, TAB at the end, Done") << false << 3 << "5-04-604\t"
                                                        << "5-04-604 "
                                                        << "5-04-604";
    }
    void katalogtext() {
        QFETCH(bool, sichern);
        QFETCH(int, spalte);
        QFETCH(QString, ablage);
        QFETCH(QString, zelle);
        QFETCH(QString, gespeichert);
        if (!x11::verfuegbar())
            QSKIP("a real paste needs the X server's keyboard");
        QVERIFY(hauptfenster());
        QString imRaster, zelleNachSave;
        bool offen = true;
        // The catalogue is modal: it is driven from inside its own event loop, and closed whatever happens there.
        QTimer::singleShot(0, this, [&] {
            QDialog *k = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            struct Schliessen {
                QDialog *k;
                ~Schliessen() {
                    if (k && k->isVisible())
                        k->reject();
                }
            } schliessen{k};
            if (!k || !QTest::qWaitForWindowActive(k, Wartezeit)) {
                qWarning("the catalogue did not become active");
                return;
            }
            auto *g = kind<Raster>(*k, "Kompomenteneigenschaften");
            auto *editor = kind<QLineEdit>(*k, "EingabeText");
            const QRect rechteck = g->visualRect(g->model()->index(1, spalte));
            if (!klickeAuf(g->viewport(), rechteck.center()) ||
                !QTest::qWaitFor([&] { return editor->isVisible() && editor->hasFocus(); }, Wartezeit)) {
                qWarning("the click did not open the text editor");
                return;
            }
            QApplication::clipboard()->setText(ablage);
            // The paste replaces the selected text of the cell; Enter writes it into the cell.
            if (!einfuegen(false) || !QTest::qWaitFor([&] { return editor->text() == ablage; }, Wartezeit) ||
                !x11::taste(x11::Symbol::Return) ||
                !QTest::qWaitFor([&] { return g->textMatrix(1, spalte) == ablage; }, Wartezeit)) {
                qWarning("the paste did not reach the cell: \"%s\"", qPrintable(editor->text()));
                return;
            }
            if (sichern) {
                kind<QPushButton>(*k, "Command2")->click();
                zelleNachSave = g->textMatrix(1, spalte);
            }
            kind<QPushButton>(*k, "Fertig")->click();
            offen = k->isVisible();
            imRaster = g->textMatrix(1, spalte);
        });
        kind<QAction>(*m_h, "MenuFischfutter")->trigger();
        QCOMPARE(imRaster, zelle);
        if (sichern)
            QCOMPARE(zelleNachSave, zelle);
        QVERIFY(!offen);
        QVERIFY2(plattform().infos.isEmpty(), qPrintable(plattform().infos.join('\n')));
        QVERIFY(m_m->DatenbankGeaendert);
        const std::string *texte[] = {nullptr, &m_m->Crop(1), &m_m->Commodity(1), &m_m->IFN(1)};
        QCOMPARE(QString::fromStdString(*texte[spalte]), gespeichert);

        beendenUndSpeichern();
        std::string fehler;
        const auto datei = ausDerDatei(*m_daten, fehler);
        QVERIFY2(fehler.empty(), fehler.c_str());
        QCOMPARE(datei->AnzahlFuttermittel, m_m->AnzahlFuttermittel);
        const std::string gelesen[] = {{}, datei->Crop.wert(1), datei->Commodity.wert(1), datei->IFN.wert(1)};
        QCOMPARE(QString::fromStdString(gelesen[spalte]), gespeichert);
    }
};

QTEST_MAIN(TstZeilenumbrueche)
#include "tst_zeilenumbrueche.moc"
