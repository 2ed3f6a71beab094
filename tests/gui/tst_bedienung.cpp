#include "core/database/module1.h"
#include "gui/catalogue/futterkomponenten.h"
#include "gui/catalogue/komponentenliste.h"
#include "gui/common/raster.h"
#include "gui/mainwindow/hauptform.h"
#include "gui/mainwindow/hilfedialog.h"
#include "gui/mainwindow/infoscreen.h"
#include "gui/mainwindow/ueber.h"
#include "gui/report/reportfenster.h"
#include "gui/scenarios/reportsingle.h"
#include "kind.h"
#include "rollen.h"
#include "testdaten.h"
#include "testplattform.h"
#include "warten.h"
#include "xereignisse.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace tarvelin;

namespace {

/// The main window on a copy of the shipped data (49 feed records, more than the residue grid shows at once),
/// shown and active, as a user meets it. Its controls are found by name.
struct Fenster {
    Testdaten daten{QStringLiteral(TARVELIN_INPUT_DIR)};
    Module1 m;
    std::unique_ptr<Hauptform> h;
    bool geladen = false;

    Fenster() {
        h = std::make_unique<Hauptform>(m);
        geladen = h->Form_Load();
        h->show();
        h->activateWindow();
    }
    template <typename T = QWidget> T *el(const char *name) const { return h->findChild<T *>(QLatin1String(name)); }
    Raster *raster() const { return el<Raster>("schadstoffwerte"); }
    QLineEdit *wert() const { return el<QLineEdit>("EingabeSchadstoff"); }
    QComboBox *art() const { return el<QComboBox>("ArtSchadstoffwertCombo"); }
    bool imEditor() const { return el<QPushButton>("Ende")->text() == QStringLiteral("Done"); }

    /// Where cell (r, c) shows now, in the grid's viewport, after scrolling it into view.
    QPoint zellmitte(int r, int c) const {
        raster()->scrollTo(raster()->model()->index(r, c));
        return raster()->visualRect(raster()->model()->index(r, c)).center();
    }
    void klicke(int r, int c) const { QTest::mouseClick(raster()->viewport(), Qt::LeftButton, {}, zellmitte(r, c)); }
    /// Cell (r, c) in the coordinates of the window's central widget, where the in-cell editors lie.
    QRect zelleImFenster(int r, int c) const {
        return raster()->zellRechteck(r, c).translated(raster()->mapTo(h->centralWidget(), QPoint(0, 0)));
    }
};

/// Every caption of the header row fits its cell whole: wrapped at the column's width, its lines fit the row.
void ueberschriftenGanz(Raster *g) {
    for (int c = 0; c < g->cols(); ++c) {
        const QString text = g->textMatrix(0, c);
        const int breite = g->colWidthTwips(c) / 15;
        if (text.isEmpty() || breite == 0)
            continue;
        QFont f = g->font();
        f.setBold(g->cellBold(0, c));
        const QFontMetrics fm(f);
        const QRect noetig = fm.boundingRect(QRect(0, 0, breite - 6, 10000), Qt::TextWordWrap, text);
        QVERIFY2(noetig.height() <= g->zellRechteck(0, c).height(), qPrintable(text));
        for (const QString &wort : text.split(QLatin1Char(' ')))
            QVERIFY2(fm.horizontalAdvance(wort) <= breite - 6, qPrintable(wort));
    }
}

/// One of the program's windows as a user meets it, shown and active: the main window on a copy of the shipped
/// data after a run over all available components, or one of the windows it opens, by name ("main window",
/// "report window", "scenario table" (the report window after the run over all scenarios), "detail window",
/// "catalogue", "details view", "about box", "help popup", "start screen"). Its state is read and prepared through
/// small texts, so that one table can speak of every window: `zustand` and `vorbereiten` below.
struct Sitzung {
    Testdaten daten{QStringLiteral(TARVELIN_INPUT_DIR)};
    Module1 m;
    std::unique_ptr<Hauptform> h;
    std::unique_ptr<QWidget> eigenes;
    QPointer<QWidget> fenster;

    explicit Sitzung(const QString &name) {
        h = std::make_unique<Hauptform>(m);
        if (!h->Form_Load())
            return;
        h->show();
        kind<QPushButton>(*h, "alle_rein")->click();
        kind<QPushButton>(*h, "Optimierung")->click();
        if (name == QLatin1String("main window")) {
            fenster = h.get();
        } else if (name == QLatin1String("report window")) {
            auto r = std::make_unique<Report>(m, *h);
            r->Berichtschreiben();
            eigenes = std::move(r);
        } else if (name == QLatin1String("scenario table")) {
            // The run over all scenarios shows the report window with its table, beside the main window.
            kind<QPushButton>(*h, "Optimierung2")->click();
            for (QWidget *t : QApplication::topLevelWidgets())
                if (qobject_cast<Report *>(t) && t->isVisible())
                    fenster = t;
        } else if (name == QLatin1String("detail window")) {
            auto d = std::make_unique<ReportSingle>(m, *h);
            d->setBerichtNeuText(QStringLiteral("Scenario 1\r\nDietary burden\t0.5\r\n"));
            eigenes = std::move(d);
        } else if (name == QLatin1String("catalogue")) {
            eigenes = std::make_unique<Komponentenliste>(m, '.');
        } else if (name == QLatin1String("details view")) {
            eigenes = std::make_unique<Futterkomponenten>(m, 0, QStringList{"STMR", "STMR-P"}, '.');
        } else if (name == QLatin1String("about box")) {
            eigenes = std::make_unique<Ueber>(m);
        } else if (name == QLatin1String("help popup")) {
            fenster = Dialog::zeigen(QStringLiteral("Fish Species"), QStringLiteral("Carp\rTrout"), m.Datenpfad);
        } else if (name == QLatin1String("start screen")) {
            h->hide();
            eigenes = std::make_unique<Infoscreen>(m);
        }
        if (eigenes)
            fenster = eigenes.get();
        if (fenster && !fenster->isVisible())
            fenster->show();
        if (fenster)
            fenster->activateWindow();
    }
    ~Sitzung() {
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t != h.get())
                t->close();
    }

    /// What `was` names, for the table: "open" (the window is shown or "closed"), "details" (how many scenario
    /// detail windows are shown), "focus" (the focus widget's name), "caption X" (button X's text), "count X" (list X's
    /// entries), "rows X" / "row X" (grid X's row count / current row), "marked X" (whether a search has marked a cell
    /// of grid X). Several are joined by ";".
    QString zustand(const QString &was) const {
        QStringList werte;
        for (const QString &teil : was.split(QLatin1Char(';'))) {
            const QStringList w = teil.split(QLatin1Char(' '));
            const QByteArray name = w.value(1).toLatin1();
            if (w[0] == QLatin1String("open")) {
                werte << (fenster && fenster->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
            } else if (w[0] == QLatin1String("details")) {
                int offen = 0;
                for (QWidget *t : QApplication::topLevelWidgets())
                    offen += qobject_cast<ReportSingle *>(t) && t->isVisible();
                werte << QString::number(offen);
            } else if (w[0] == QLatin1String("focus")) {
                werte << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
            } else if (w[0] == QLatin1String("caption")) {
                werte << kind<QPushButton>(*fenster, name)->text();
            } else if (w[0] == QLatin1String("count")) {
                werte << QString::number(kind<QListWidget>(*fenster, name)->count());
            } else if (w[0] == QLatin1String("rows")) {
                werte << QString::number(kind<Raster>(*fenster, name)->rows());
            } else if (w[0] == QLatin1String("row")) {
                werte << QString::number(kind<Raster>(*fenster, name)->row());
            } else if (w[0] == QLatin1String("marked")) {
                const Raster *g = kind<Raster>(*fenster, name);
                bool markiert = false;
                for (int r = 1; r < g->rows(); ++r)
                    for (int c = 0; c < 4; ++c)
                        markiert = markiert || g->cellBackColor(r, c) == QColor(0, 255, 0);
                werte << (markiert ? QStringLiteral("marked") : QStringLiteral("unmarked"));
            } else {
                werte << QStringLiteral("? ") + teil;
            }
        }
        return werte.join(QLatin1Char(';'));
    }

    /// The steps a user takes before the key, in code: "click X" (button X), "text X t" (box X gets text t),
    /// "cell X r c" (a click on cell (r, c) of grid X, which opens its in-cell editor), "current X r c" (cell
    /// (r, c) of grid X becomes current).
    void vorbereiten(const QStringList &schritte) const {
        for (const QString &schritt : schritte) {
            const QStringList w = schritt.split(QLatin1Char(' '));
            const QByteArray name = w.value(1).toLatin1();
            if (w[0] == QLatin1String("click")) {
                kind<QPushButton>(*fenster, name)->click();
            } else if (w[0] == QLatin1String("text")) {
                kind<QLineEdit>(*fenster, name)->setText(w.value(2));
            } else if (w[0] == QLatin1String("cell")) {
                Raster *g = kind<Raster>(*fenster, name);
                const QModelIndex i = g->model()->index(w.value(2).toInt(), w.value(3).toInt());
                g->scrollTo(i);
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
            } else if (w[0] == QLatin1String("current")) {
                kind<Raster>(*fenster, name)->setCurrentCell(w.value(2).toInt(), w.value(3).toInt());
            }
        }
    }

    /// True when the window is there and has become the active window.
    bool aktiv() const { return fenster && QTest::qWaitForWindowActive(fenster, Wartezeit); }

    /// Gives the control `name` the focus and waits until it has it.
    bool fokus(const QString &name) const {
        QWidget *w = kind<QWidget>(*fenster, name.toLatin1().constData());
        w->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; }, Wartezeit);
    }
};

/// A row of a key table: the window, the steps before the key, the control that has the focus, the key, what is
/// looked at (see `Sitzung::zustand`), and its value before and after the key.
struct Tastenfall {
    const char *fenster;
    QStringList schritte;
    const char *fokus;
    xcb_keysym_t taste;
    const char *was, *vorher, *nachher;
};

void tastentabelle(const QList<std::pair<QByteArray, Tastenfall>> &zeilen) {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<uint>("taste");
    QTest::addColumn<QString>("was");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nachher");
    for (const auto &[name, f] : zeilen)
        QTest::newRow(name.constData()) << f.fenster << f.schritte << f.fokus << uint(f.taste) << f.was << f.vorher
                                        << f.nachher;
}

} // namespace

/// The grids and the keyboard as a user meets them on a desktop: fixed header rows that stay while a grid
/// scrolls, whole captions, in-cell editors that keep to their cell, the focus back on the grid after an edit,
/// the menu shortcuts in text boxes, the component tooltip and the substance list's selection.
class TstBedienung : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QToolTip::hideText();
        QApplication::clipboard()->clear();
    }

    void kopfzeileBleibtStehen_data() {
        QTest::addColumn<bool>("tastatur");
        QTest::newRow("mouse wheel") << false;
        QTest::newRow("keyboard") << true;
    }
    void kopfzeileBleibtStehen() {
        QFETCH(bool, tastatur);
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        QVERIFY(QTest::qWaitForWindowActive(w.h.get(), Wartezeit));
        w.el<QPushButton>("Edit")->click();
        Raster *g = w.raster();
        const QRect kopf = g->zellRechteck(0, 5);
        const QRect spalte = g->zellRechteck(1, 2);
        if (tastatur) {
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(g), Wartezeit);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        } else {
            rad(g, 3);
        }
        QTRY_VERIFY_WITH_TIMEOUT(g->verticalScrollBar()->value() > 0, Wartezeit);
        QVERIFY(!g->zelleSichtbar(1, 5));
        // The captions stay on top and the fixed columns at the left, in the fixed colour.
        QCOMPARE(g->zellRechteck(0, 5), kopf);
        QCOMPARE(g->zellRechteck(1, 2).left(), spalte.left());
        QWidget *band = g->childAt(kopf.center());
        QVERIFY(band && band != g->viewport() && band->isVisible());
        QCOMPARE(g->textMatrix(0, 5), QStringLiteral("residue value (mg/kg)"));
        QCOMPARE(g->cellBackColor(0, 5), g->fixedBackColor());
        // Leaving and entering the editor again shows the grid from the top.
        w.el<QPushButton>("Abbrechen")->click();
        w.el<QPushButton>("Edit")->click();
        QCOMPARE(g->verticalScrollBar()->value(), 0);
        QVERIFY(g->zelleSichtbar(1, 5));
    }

    void katalogKopfBleibtStehen() {
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        Komponentenliste k(w.m, '.');
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k, Wartezeit));
        auto *g = k.findChild<Raster *>(QStringLiteral("Kompomenteneigenschaften"));
        QVERIFY(g);
        const QRect kopf = g->zellRechteck(0, 1);
        rad(g, 3);
        QTRY_VERIFY_WITH_TIMEOUT(g->verticalScrollBar()->value() > 0, Wartezeit);
        QCOMPARE(g->zellRechteck(0, 1), kopf);
        QVERIFY(g->zelleSichtbar(0, 1));
        QVERIFY(!g->zelleSichtbar(1, 1));
        ueberschriftenGanz(g);
    }

    void ueberschriftenDesRestgitters() {
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        w.el<QPushButton>("Edit")->click();
        Raster *g = w.raster();
        // The column widths stay the fractions of the grid's width; the header row grows instead.
        const int breite = g->widthTwips();
        QVERIFY(qAbs(g->colWidthTwips(0) - qRound(breite / 6.0)) < 15);
        QVERIFY(qAbs(g->colWidthTwips(4) - qRound(breite / 7.0)) < 15);
        QVERIFY(g->rowHeightTwips(0) > g->rowHeightTwips(1));
        ueberschriftenGanz(g);
    }

    void ueberschriftenDerSzenariotabelle() {
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        w.el<QPushButton>("alle_rein")->click();
        w.el<QPushButton>("Optimierung2")->click();
        Raster *g = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (!g)
                g = t->findChild<Raster *>(QStringLiteral("AllScnErgebnis"));
        QVERIFY(g);
        QTRY_VERIFY_WITH_TIMEOUT(g->isVisible(), Wartezeit);
        QCOMPARE(g->textMatrix(0, 2), QStringLiteral("Maximum Residue Value"));
        ueberschriftenGanz(g);
        // The "Details" buttons lie over their rows, below the header.
        auto *details = g->viewport()->findChild<QPushButton *>();
        QVERIFY(details);
        QVERIFY(details->isVisible());
        QCOMPARE(details->geometry(), g->visualRect(g->model()->index(1, 3)));
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t != w.h.get())
                t->close();
    }

    void editorBleibtAufSeinerZelle_data() {
        QTest::addColumn<int>("spalte");
        QTest::newRow("value box") << 5;
        QTest::newRow("kind combo") << 4;
    }
    void editorBleibtAufSeinerZelle() {
        QFETCH(int, spalte);
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        QVERIFY(QTest::qWaitForWindowActive(w.h.get(), Wartezeit));
        w.el<QPushButton>("Edit")->click();
        Raster *g = w.raster();
        QWidget *editor = spalte == 5 ? static_cast<QWidget *>(w.wert()) : static_cast<QWidget *>(w.art());
        w.klicke(8, spalte);
        QVERIFY(editor->isVisible());
        // As high as its cell, covering no other row.
        QCOMPARE(editor->height(), g->zellRechteck(8, spalte).height());
        QVERIFY(editor->geometry().contains(w.zelleImFenster(8, spalte).center()));
        rad(g, 1);
        QTRY_VERIFY_WITH_TIMEOUT(g->verticalScrollBar()->value() > 0, Wartezeit);
        QVERIFY(g->zelleSichtbar(8, spalte));
        QVERIFY(editor->isVisible());
        QVERIFY(editor->geometry().contains(w.zelleImFenster(8, spalte).center()));
        QCOMPARE(editor->height(), g->zellRechteck(8, spalte).height());
        // Scrolled out of sight, the editor hides and writes nothing.
        const QString vorher = g->textMatrix(8, spalte);
        rad(g, 10);
        QTRY_VERIFY_WITH_TIMEOUT(!g->zelleSichtbar(8, spalte), Wartezeit);
        QVERIFY(!editor->isVisible());
        QCOMPARE(g->textMatrix(8, spalte), vorher);
    }

    void katalogeditorBleibtAufSeinerZelle_data() {
        QTest::addColumn<int>("spalte");
        QTest::newRow("text box") << 4;
        QTest::newRow("category combo") << 0;
    }
    void katalogeditorBleibtAufSeinerZelle() {
        QFETCH(int, spalte);
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        Komponentenliste k(w.m, '.');
        k.show();
        k.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&k, Wartezeit));
        auto *g = k.findChild<Raster *>(QStringLiteral("Kompomenteneigenschaften"));
        QWidget *editor = spalte == 0
                              ? static_cast<QWidget *>(k.findChild<QComboBox *>(QStringLiteral("KategorieCombo")))
                              : static_cast<QWidget *>(k.findChild<QLineEdit *>(QStringLiteral("EingabeText")));
        QVERIFY(g && editor);
        const QModelIndex i = g->model()->index(6, spalte);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        QVERIFY(editor->isVisible());
        const auto zelle = [&] { return g->zellRechteck(6, spalte).translated(g->pos()); };
        QCOMPARE(editor->height(), zelle().height());
        QVERIFY(editor->geometry().contains(zelle().center()));
        rad(g, 1);
        QTRY_VERIFY_WITH_TIMEOUT(g->verticalScrollBar()->value() > 0, Wartezeit);
        QVERIFY(g->zelleSichtbar(6, spalte));
        QVERIFY(editor->geometry().contains(zelle().center()));
        rad(g, 10);
        QTRY_VERIFY_WITH_TIMEOUT(!g->zelleSichtbar(6, spalte), Wartezeit);
        QVERIFY(!editor->isVisible());
        if (spalte != 0)
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(g), Wartezeit);
    }

    void fokusZurueckAufsRaster_data() {
        QTest::addColumn<QString>("wie");
        QTest::newRow("Enter on the last row") << "enter";
        QTest::newRow("paste") << "paste";
        QTest::newRow("double click") << "dblclick";
        QTest::newRow("choice in the kind combo") << "combo";
        QTest::newRow("click on another cell") << "click";
    }
    void fokusZurueckAufsRaster() {
        QFETCH(QString, wie);
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        QVERIFY(QTest::qWaitForWindowActive(w.h.get(), Wartezeit));
        w.el<QPushButton>("Edit")->click();
        Raster *g = w.raster();
        QLineEdit *e = w.wert();
        const int letzte = g->rows() - 1;
        const int zeile = wie == "enter" ? letzte : 3;
        w.klicke(zeile, wie == "combo" ? 4 : 5);
        if (wie == "combo") {
            w.art()->setFocus();
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(w.art()), Wartezeit);
            w.art()->setCurrentIndex(1);
            emit w.art()->activated(1);
            QVERIFY(!w.art()->isVisible());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(e), Wartezeit);
            if (wie == "enter") {
                QTest::keyClicks(e, QStringLiteral("4"));
                QTest::keyClick(e, Qt::Key_Return);
            } else if (wie == "paste") {
                QApplication::clipboard()->setText(QStringLiteral("1\r\n2\r\n"));
                QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            } else if (wie == "dblclick") {
                QTest::mouseDClick(e, Qt::LeftButton, {}, e->rect().center());
            } else {
                w.klicke(6, 4);
                QVERIFY(w.art()->isVisible());
            }
            QVERIFY(!e->isVisible());
        }
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(g), Wartezeit);
        // The next digit goes into the grid's current cell (typing on the grid works in the value column), and
        // no button has taken the key.
        const int r = g->row();
        const QString vorher = g->textMatrix(r, 5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QCOMPARE(g->textMatrix(r, 5), vorher + QStringLiteral("7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(w.imEditor());
    }

    void kuerzelInTextfeldern_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("taste");
        for (const char *feld : {"Schadstoffname", "Suche", "EingabeSchadstoff"})
            for (const char *taste : {"Ctrl+E", "Ctrl+S", "F1"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(feld, taste))) << feld << taste;
    }
    void kuerzelInTextfeldern() {
        QFETCH(QString, feld);
        QFETCH(QString, taste);
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        QFile hilfe(w.daten.pfad() + QStringLiteral("/help.chm"));
        QVERIFY(hilfe.open(QIODevice::WriteOnly));
        hilfe.close();
        QVERIFY(QTest::qWaitForWindowActive(w.h.get(), Wartezeit));
        w.el<QPushButton>("Edit")->click();
        auto *box = w.el<QLineEdit>(qPrintable(feld));
        if (feld == "EingabeSchadstoff")
            w.klicke(2, 5);
        box->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(box), Wartezeit);
        const QString vorher = box->text();
        const QKeySequence k(taste);
        w.el<QLineEdit>("Schadstoffname")->setText(QStringLiteral("Omega"));
        QTest::keyClick(QApplication::focusWidget(), k[0].key(), k[0].keyboardModifiers());
        if (taste == "F1") {
            QCOMPARE(p->geoeffnet.size(), 1);
            QVERIFY(p->geoeffnet.first().endsWith(QStringLiteral("help.chm")));
            QVERIFY(w.imEditor());
        } else {
            // Ctrl+E is Done in the editor, Ctrl+S saves after finishing it: the editor has closed.
            QVERIFY(!w.imEditor());
            QVERIFY(!p->geoeffnet.size());
        }
        if (taste == "Ctrl+S") {
            QFile datei(w.daten.input(QStringLiteral("feedstuff.tab")));
            QVERIFY(datei.open(QIODevice::ReadOnly));
            QVERIFY(datei.readLine().contains("\tOmega"));
        }
        QVERIFY(p->infos.isEmpty());
        if (taste == "F1" && feld == "Suche")
            QCOMPARE(box->text(), vorher);
    }

    void tooltipBleibtBeiWaagerechterBewegung() {
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        QVERIFY(QTest::qWaitForWindowActive(w.h.get(), Wartezeit));
        auto *liste = w.el<QListWidget>("Fischfutter1");
        QVERIFY(liste->count() >= 3);
        QWidget *v = liste->viewport();
        // The pointer itself goes where the user's would, so that a real X server's own mouse events agree; each
        // of its moves has reached the list before the test goes on.
        const auto zeigerNach = [v](const QPoint &p) { QVERIFY(zeigerUeber(v, p)); };
        const QPoint druck = liste->visualItemRect(liste->item(2)).center();
        zeigerNach(druck);
        QTest::mousePress(v, Qt::LeftButton, {}, druck);
        QTest::mouseRelease(v, Qt::LeftButton, {}, druck);
        const QString text = liste->toolTip();
        QVERIFY(text.startsWith(QStringLiteral("Protein content: ")));
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), Wartezeit);
        // A move along the line of the press, and the mouse resting there: the tip stays.
        const QPoint waagerecht = druck + QPoint(25, 0);
        zeigerNach(waagerecht);
        QMouseEvent bewegung(QEvent::MouseMove, waagerecht, v->mapToGlobal(waagerecht), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
        QCoreApplication::sendEvent(v, &bewegung);
        QHelpEvent ruhe(QEvent::ToolTip, waagerecht, v->mapToGlobal(waagerecht));
        QCoreApplication::sendEvent(v, &ruhe);
        QCOMPARE(liste->toolTip(), text);
        // A tip told to go fades within a third of a second; this one is still there well after that.
        QVERIFY(!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000));
        QCOMPARE(QToolTip::text(), text);
        QCOMPARE(liste->toolTip(), text);
        // Away from the press in both directions, it goes.
        const QPoint schraeg = druck + QPoint(30, 5);
        zeigerNach(schraeg);
        QMouseEvent weg(QEvent::MouseMove, schraeg, v->mapToGlobal(schraeg), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(v, &weg);
        QVERIFY(liste->toolTip().isEmpty());
        QHelpEvent ruhe2(QEvent::ToolTip, schraeg, v->mapToGlobal(schraeg));
        QCoreApplication::sendEvent(v, &ruhe2);
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), Wartezeit);
    }

    void substanzlisteBehaeltAuswahl() {
        TestPlattform::Installiert p;
        Fenster w;
        QVERIFY(w.geladen);
        auto *liste = w.el<QListWidget>("Schadstoffliste");
        liste->setCurrentRow(2);
        QVERIFY(liste->item(2)->isSelected());
        const QRect letzte = liste->visualItemRect(liste->item(liste->count() - 1));
        const QPoint darunter(letzte.center().x(), letzte.bottom() + 10);
        QVERIFY(darunter.y() < liste->viewport()->height());
        QVERIFY(!liste->indexAt(darunter).isValid());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, darunter);
        QCOMPARE(liste->currentRow(), 2);
        QVERIFY(liste->item(2)->isSelected());
        QCOMPARE(liste->selectedItems().size(), 1);
    }

    // --- Enter, Tab and Esc with real keys, in every window ---------------------------------------------------

    void enterKlicktDenKnopf_data() {
        // Each button with Enter and with the keypad's Enter; a window whose button closes it is closed after.
        const QList<Tastenfall> faelle = {
            {"main window", {}, "Add", 0, "caption Ende", "Exit", "Done"},
            {"main window", {}, "Kopieren", 0, "count Schadstoffliste", "8", "9"},
            {"main window", {"click Edit"}, "Abbrechen", 0, "caption Ende", "Done", "Exit"},
            {"report window", {}, "Command1", 0, "caption Command1", "Convert into table", "Back"},
            {"report window", {"click Command1"}, "Command1", 0, "caption Command1", "Back", "Convert into table"},
            {"report window", {"click Command2"}, "Command2", 0, "caption Command2", "Back", "Draw pie chart"},
            {"report window", {}, "Fertig", 0, "open", "open", "closed"},
            {"scenario table", {}, "Command3", 0, "caption Command3", "Open Full Report File", "Back"},
            {"scenario table", {}, "Command4", 0, "details", "0", "1"},
            {"detail window", {"click Command1"}, "Command1", 0, "caption Command1", "Back", "Convert into table"},
            {"detail window", {}, "Command2", 0, "caption Command2", "Draw pie chart", "Back"},
            {"detail window", {}, "Fertig", 0, "open", "open", "closed"},
            {"catalogue", {}, "Neuer_Datensatz", 0, "rows Kompomenteneigenschaften", "50", "51"},
            {"catalogue", {}, "Abbrechen", 0, "open", "open", "closed"},
            {"details view", {}, "Fertig", 0, "open", "open", "closed"},
            {"about box", {}, "Command1", 0, "open", "open", "closed"},
            {"help popup", {}, "OKButton", 0, "open", "open", "closed"},
            {"start screen", {}, "Command2", 0, "open", "open", "closed"},
        };
        QList<std::pair<QByteArray, Tastenfall>> zeilen;
        for (Tastenfall f : faelle)
            for (const auto &[taste, tastenname] :
                 {std::pair{x11::Symbol::Return, "Return"}, std::pair{x11::Symbol::KpEnter, "keypad Enter"}}) {
                f.taste = taste;
                zeilen.append({QStringLiteral("%1 %2%3, %4")
                                   .arg(f.fenster, f.fokus, f.schritte.isEmpty() ? "" : " after a click", tastenname)
                                   .toUtf8(),
                               f});
            }
        tastentabelle(zeilen);
    }
    void enterKlicktDenKnopf() { tasteImFenster(); }

    void enterInTextfeldernUndRastern_data() {
        // The search, the value editors' move down, and nothing at all on the grids and in the other boxes: no
        // button is clicked and no window closes.
        const auto enter = x11::Symbol::Return;
        tastentabelle({
            {"main window search box",
             {"main window",
              {"click Edit", "text Suche grain"},
              "Suche",
              enter,
              "marked schadstoffwerte;caption Ende",
              "unmarked;Done",
              "marked;Done"}},
            {"main window name box",
             {"main window",
              {"click Edit"},
              "Schadstoffname",
              enter,
              "caption Ende;focus",
              "Done;Schadstoffname",
              "Done;Schadstoffname"}},
            {"main window value editor",
             {"main window",
              {"click Edit", "cell schadstoffwerte 2 5"},
              "EingabeSchadstoff",
              enter,
              "row schadstoffwerte;caption Ende;focus",
              "2;Done;EingabeSchadstoff",
              "3;Done;EingabeSchadstoff"}},
            {"main window residue grid",
             {"main window",
              {"click Edit", "current schadstoffwerte 4 5"},
              "schadstoffwerte",
              enter,
              "row schadstoffwerte;caption Ende;focus",
              "4;Done;schadstoffwerte",
              "4;Done;schadstoffwerte"}},
            {"catalogue search box",
             {"catalogue",
              {"text Suche2 grain"},
              "Suche2",
              enter,
              "marked Kompomenteneigenschaften;open",
              "unmarked;open",
              "marked;open"}},
            {"catalogue value editor",
             {"catalogue",
              {"cell Kompomenteneigenschaften 2 4"},
              "EingabeText",
              enter,
              "row Kompomenteneigenschaften;open",
              "2;open",
              "3;open"}},
            {"catalogue grid",
             {"catalogue",
              {"current Kompomenteneigenschaften 2 4"},
              "Kompomenteneigenschaften",
              enter,
              "row Kompomenteneigenschaften;rows Kompomenteneigenschaften;open",
              "2;50;open",
              "2;50;open"}},
            {"details view search box",
             {"details view",
              {"text Suche3 grain"},
              "Suche3",
              enter,
              "marked Kompomenteneigenschaften;open",
              "unmarked;open",
              "marked;open"}},
            {"help popup text", {"help popup", {}, "InfoFisch", enter, "open", "open", "open"}},
            {"report window species box",
             {"report window",
              {"click Command1"},
              "TextFischname",
              enter,
              "open;caption Command1",
              "open;Back",
              "open;Back"}},
        });
    }
    void enterInTextfeldernUndRastern() { tasteImFenster(); }

    void escapeNurWoEinHandlerIst_data() {
        const auto esc = x11::Symbol::Escape;
        tastentabelle({
            {"report window text", {"report window", {}, "Bericht", esc, "open", "open", "open"}},
            {"report window button", {"report window", {}, "Drucken", esc, "open", "open", "open"}},
            {"report window table",
             {"report window",
              {"click Command1"},
              "ErgebnisGrid",
              esc,
              "open;caption Command1",
              "open;Back",
              "open;Back"}},
            {"scenario table", {"scenario table", {}, "AllScnErgebnis", esc, "open", "open", "open"}},
            {"scenario table button", {"scenario table", {}, "Command3", esc, "open", "open", "open"}},
            {"detail window text", {"detail window", {}, "BerichtNeu", esc, "open", "open", "open"}},
            {"about box", {"about box", {}, "Command1", esc, "open", "open", "open"}},
            {"help popup", {"help popup", {}, "OKButton", esc, "open", "open", "open"}},
            {"details view", {"details view", {}, "Suche3", esc, "open", "open", "open"}},
            {"catalogue button", {"catalogue", {}, "Fertig", esc, "open", "open", "open"}},
            {"catalogue grid column 1",
             {"catalogue",
              {"current Kompomenteneigenschaften 2 1"},
              "Kompomenteneigenschaften",
              esc,
              "open",
              "open",
              "open"}},
            // Where a grid gives Esc a handler, it stays: Cancel.
            {"catalogue grid column 4",
             {"catalogue",
              {"current Kompomenteneigenschaften 2 4"},
              "Kompomenteneigenschaften",
              esc,
              "open",
              "open",
              "closed"}},
            {"residue grid",
             {"main window", {"click Edit"}, "schadstoffwerte", esc, "caption Ende;open", "Done;open", "Exit;open"}},
        });
    }
    void escapeNurWoEinHandlerIst() { tasteImFenster(); }

    void tabVerlaesstDenBericht_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("zurueck");
        QTest::addColumn<QString>("ziel");
        // Forward to the first button, back round to the last one.
        for (const auto &[fenster, text] : {std::pair{"report window", "Bericht"}, {"detail window", "BerichtNeu"}}) {
            QTest::addRow("%s, Tab", fenster) << fenster << text << false << "Command1";
            QTest::addRow("%s, Shift+Tab", fenster) << fenster << text << true << "Fertig";
        }
    }
    void tabVerlaesstDenBericht() {
        QFETCH(QString, fenster);
        QFETCH(QString, text);
        QFETCH(bool, zurueck);
        QFETCH(QString, ziel);
        if (!x11::verfuegbar())
            QSKIP("real key events need the xcb platform with XTest");
        TestPlattform::Installiert p;
        Sitzung s(fenster);
        QVERIFY(s.aktiv());
        auto *bericht = kind<QPlainTextEdit>(*s.fenster, text.toLatin1().constData());
        const QString vorher = bericht->toPlainText();
        QVERIFY(!vorher.isEmpty());
        QVERIFY(s.fokus(text));
        bericht->moveCursor(QTextCursor::Start);
        QVERIFY(zurueck ? x11::taste(x11::Symbol::Tab, {x11::Symbol::ShiftL}) : x11::taste(x11::Symbol::Tab));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), ziel);
        QCOMPARE(bericht->toPlainText(), vorher);
        // And back into the text, which a further Tab leaves again: the focus is never trapped in it.
        QVERIFY(zurueck ? x11::taste(x11::Symbol::Tab) : x11::taste(x11::Symbol::Tab, {x11::Symbol::ShiftL}));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(bericht));
        QVERIFY(x11::taste(x11::Symbol::Tab));
        QVERIFY(QApplication::focusWidget() != bericht);
        QCOMPARE(bericht->toPlainText(), vorher);
        QVERIFY(p->infos.isEmpty());
    }

private:
    /// Runs a row of a key table: the window, the steps, the focus, the value before, one real key press, the
    /// value after.
    void tasteImFenster() {
        QFETCH(QString, fenster);
        QFETCH(QStringList, schritte);
        QFETCH(QString, fokus);
        QFETCH(uint, taste);
        QFETCH(QString, was);
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        if (!x11::verfuegbar())
            QSKIP("real key events need the xcb platform with XTest");
        TestPlattform::Installiert p;
        Sitzung s(fenster);
        QVERIFY(s.aktiv());
        s.vorbereiten(schritte);
        QVERIFY(s.fokus(fokus));
        QCOMPARE(s.zustand(was), vorher);
        // The key's work is done when the program has taken in every event it caused.
        QVERIFY(x11::taste(taste));
        QCOMPARE(s.zustand(was), nachher);
        QVERIFY2(p->infos.isEmpty(), qPrintable(p->infos.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstBedienung)
#include "tst_bedienung.moc"
