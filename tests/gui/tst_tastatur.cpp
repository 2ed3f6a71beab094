#include "../core/testmodul.h"
#include "core/database/module1.h"
#include "gui/catalogue/komponentenliste.h"
#include "gui/common/raster.h"
#include "gui/common/tastencodes.h"
#include "gui/mainwindow/hauptform.h"
#include "kind.h"
#include "testdaten.h"
#include "testplattform.h"
#include "warten.h"
#include "xereignisse.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tarvelin;

namespace {

namespace Sym = x11::Symbol;
constexpr xcb_keysym_t Slash = 0x002f;
constexpr xcb_keysym_t Colon = 0x003a;
constexpr xcb_keysym_t Eacute = 0x00e9;
constexpr xcb_keysym_t NumLock = 0xff7f;
constexpr xcb_keysym_t ShiftR = 0xffe2;

enum class Gitter { Rueckstaende, Katalog };

/// A grid to type on, in its window, shown and active: the residue grid of the main window's substance editor
/// (a new substance, on a copy of the shipped data), or the grid of the feed catalogue editor. `zelle` is the
/// cell the keys go to; it starts empty.
struct Tippfeld {
    std::unique_ptr<Testdaten> daten;
    std::unique_ptr<Module1> m;
    std::unique_ptr<QWidget> fenster;
    Raster *g = nullptr;
    int zeile = 1;
    int spalte = 5;

    Tippfeld(Gitter gitter, int katalogspalte = 6) {
        if (gitter == Gitter::Rueckstaende) {
            daten = std::make_unique<Testdaten>(QStringLiteral(TARVELIN_INPUT_DIR));
            m = std::make_unique<Module1>();
            auto h = std::make_unique<Hauptform>(*m);
            if (!h->Form_Load())
                qWarning("data not loaded");
            h->show();
            kind<QPushButton>(*h, "Add")->click();
            g = kind<Raster>(*h, "schadstoffwerte");
            fenster = std::move(h);
        } else {
            m = testmodul::datenbank(
                3, {"Aldrin"},
                [](Module1 &d, std::size_t i) {
                    d.Kategorie(i) = "Fat";
                    d.Crop(i) = "crop";
                    d.Trockenmasse(i) = 88;
                },
                [](int i, int) { return i; });
            fenster = std::make_unique<Komponentenliste>(*m, '.');
            g = kind<Raster>(*fenster, "Kompomenteneigenschaften");
            spalte = katalogspalte;
            fenster->show();
        }
        g->setCurrentCell(zeile, spalte);
        g->setTextMatrix(zeile, spalte, QString());
    }

    /// True when the window is active and the grid has the keyboard focus, so that the X server's keys reach it.
    [[nodiscard]] bool bereit() const {
        fenster->activateWindow();
        if (!QTest::qWaitForWindowActive(fenster.get(), Wartezeit))
            return false;
        g->setFocus();
        return QTest::qWaitFor([this] { return g->hasFocus(); }, Wartezeit);
    }
    QString text() const { return g->textMatrix(zeile, spalte); }
};

QString name(Gitter g) {
    return g == Gitter::Rueckstaende ? QStringLiteral("residue grid") : QStringLiteral("catalogue grid");
}

/// Presses the key that carries `symbol` in the present layout, with Shift when `umschalt`.
[[nodiscard]] bool druecke(xcb_keysym_t symbol, bool umschalt) {
    return umschalt ? x11::taste(symbol, {Sym::ShiftL}) : x11::taste(symbol);
}

/// Sets a keyboard option with setxkbmap while it lives, and clears the options again.
class Option {
public:
    explicit Option(const QString &option) : m_gesetzt(x11::setxkbmap({QStringLiteral("-option"), option})) {}
    ~Option() {
        if (m_gesetzt)
            (void)x11::setxkbmap({QStringLiteral("-option"), QString()});
    }
    Option(const Option &) = delete;
    Option &operator=(const Option &) = delete;
    bool gesetzt() const { return m_gesetzt; }

private:
    bool m_gesetzt;
};

} // namespace

Q_DECLARE_METATYPE(Gitter)

/// The grids take digits and the decimal point by the key pressed, not by the symbol the layout makes of it:
/// real keys through the X server on several layouts, with and without Shift.
class TstTastatur : public QObject {
    Q_OBJECT
private slots:
    void init() {
        if (qstrcmp(QTest::currentTestFunction(), "ohneXTastenbelegung") != 0 && !x11::verfuegbar())
            QSKIP("needs real keys through an X server (xcb with XTest)");
    }

    void zifferUndDezimaltaste_data();
    void zifferUndDezimaltaste();
    void belegungWechseltImLauf();
    void aktiveGruppe();
    void ziffernblock_data();
    void ziffernblock();
    void strgCFranzoesisch();
    void zeichenInTextspalten_data();
    void zeichenInTextspalten();
    void ohneXTastenbelegung_data();
    void ohneXTastenbelegung();
};

void TstTastatur::zifferUndDezimaltaste_data() {
    QTest::addColumn<Gitter>("gitter");
    QTest::addColumn<QString>("belegung");
    QTest::addColumn<uint>("symbol");
    QTest::addColumn<bool>("umschalt");
    QTest::addColumn<QString>("erwartet");
    struct Fall {
        const char *name;
        const char *belegung;
        xcb_keysym_t symbol; // the key that carries it, on either level
        bool umschalt;
        const char *erwartet;
    };
    const Fall faelle[] = {
        {"us 7", "us", Sym::Ziffer(7), false, "7"},
        {"us Shift+7 (&)", "us", Sym::Ziffer(7), true, "7"},
        {"us Shift+comma (<)", "us", Sym::Comma, true, "."},
        {"us Shift+period (>)", "us", Sym::Period, true, "."},
        {"us Shift+slash (?)", "us", Slash, true, ""},
        {"fr key & (1)", "fr", Sym::Ampersand, false, "1"},
        {"fr Shift+key & (1)", "fr", Sym::Ampersand, true, "1"},
        {"fr key e-acute (2)", "fr", Eacute, false, "2"},
        {"fr key ,?", "fr", Sym::Comma, false, "."},
        {"fr Shift+key ,? (?)", "fr", Sym::Comma, true, "."},
        {"fr key ;. (;)", "fr", Sym::Semicolon, false, "."},
        {"fr Shift+key ;. (.)", "fr", Sym::Semicolon, true, "."},
        {"fr key :/", "fr", Colon, false, ""},
        {"de Shift+7 (/)", "de", Sym::Ziffer(7), true, "7"},
        {"de Shift+key ,; (;)", "de", Sym::Comma, true, "."},
        {"de Shift+key .: (:)", "de", Sym::Period, true, "."},
    };
    for (Gitter g : {Gitter::Rueckstaende, Gitter::Katalog})
        for (const Fall &f : faelle)
            QTest::addRow("%s, %s", qPrintable(name(g)), f.name)
                << g << QString::fromLatin1(f.belegung) << static_cast<uint>(f.symbol) << f.umschalt
                << QString::fromLatin1(f.erwartet);
}

void TstTastatur::zifferUndDezimaltaste() {
    QFETCH(Gitter, gitter);
    QFETCH(QString, belegung);
    QFETCH(uint, symbol);
    QFETCH(bool, umschalt);
    QFETCH(QString, erwartet);
    TestPlattform::Installiert p;
    Tippfeld t(gitter);
    // The layout changes while the program runs, as a user switches it.
    x11::Belegung b(belegung);
    QVERIFY(b.gesetzt());
    QVERIFY(t.bereit());
    QVERIFY(druecke(symbol, umschalt));
    QCOMPARE(t.text(), erwartet);
    // A second key appends behind the first.
    QVERIFY(druecke(symbol, umschalt));
    QCOMPARE(t.text(), erwartet + erwartet);
    QVERIFY(t.fenster->isVisible());
    QVERIFY(p->infos.isEmpty());
}

void TstTastatur::belegungWechseltImLauf() {
    // The key right of N on a US keyboard is M there and the French layout's ",?" key, which counts as the
    // comma key with Shift too.
    TestPlattform::Installiert p;
    Tippfeld t(Gitter::Rueckstaende);
    x11::Belegung us(QStringLiteral("us"));
    QVERIFY(us.gesetzt());
    const auto taste = x11::Tastatur().taste(Sym::Buchstabe('m'));
    QVERIFY(taste);
    QVERIFY(t.bereit());
    QVERIFY(x11::drueckeTaste(*taste, {Sym::ShiftL}));
    QCOMPARE(t.text(), QString());
    // The map is read once per map the server announces, not at every key.
    const int gelesen = tastaturLeseversuche();
    QVERIFY(gelesen >= 1);
    QVERIFY(x11::drueckeTaste(*taste, {Sym::ShiftL}));
    QCOMPARE(tastaturLeseversuche(), gelesen);
    {
        x11::Belegung fr(QStringLiteral("fr"));
        QVERIFY(fr.gesetzt());
        QCOMPARE(x11::Tastatur().symbol(*taste, 0), Sym::Comma);
        QVERIFY(x11::drueckeTaste(*taste, {Sym::ShiftL}));
        QCOMPARE(t.text(), QStringLiteral("."));
        QCOMPARE(tastaturLeseversuche(), gelesen + 1);
        QVERIFY(x11::drueckeTaste(*taste));
        QCOMPARE(t.text(), QStringLiteral(".."));
        QCOMPARE(tastaturLeseversuche(), gelesen + 1);
    }
    QCOMPARE(x11::Tastatur().symbol(*taste, 0), Sym::Buchstabe('m'));
    QVERIFY(x11::drueckeTaste(*taste, {Sym::ShiftL}));
    QCOMPARE(t.text(), QStringLiteral(".."));
}

void TstTastatur::aktiveGruppe() {
    // Two layouts, us first; pressing both Shift keys switches to the other one. The keyboard map holds both,
    // and the key counts as it is in the group that is active.
    TestPlattform::Installiert p;
    Tippfeld t(Gitter::Rueckstaende);
    x11::Belegung b(QStringLiteral("us,fr"));
    QVERIFY(b.gesetzt());
    Option o(QStringLiteral("grp:shifts_toggle"));
    QVERIFY(o.gesetzt());
    const x11::Tastatur us;
    const auto m = us.taste(Sym::Buchstabe('m'));
    const auto punkt = us.taste(Sym::Period);
    const auto rechts = us.taste(ShiftR);
    QVERIFY(m && punkt && rechts);
    QVERIFY(t.bereit());
    QVERIFY(x11::drueckeTaste(*rechts, {Sym::ShiftL}));
    // French: the key of US M is the comma key, even with Shift ("?"); the key of US period has ":" and "/".
    QVERIFY(x11::drueckeTaste(*m, {Sym::ShiftL}));
    QCOMPARE(t.text(), QStringLiteral("."));
    QVERIFY(x11::drueckeTaste(*punkt));
    QCOMPARE(t.text(), QStringLiteral("."));
    // Back to us: M is no comma, the period key is.
    QVERIFY(x11::drueckeTaste(*rechts, {Sym::ShiftL}));
    QVERIFY(x11::drueckeTaste(*m, {Sym::ShiftL}));
    QCOMPARE(t.text(), QStringLiteral("."));
    QVERIFY(x11::drueckeTaste(*punkt, {Sym::ShiftL}));
    QCOMPARE(t.text(), QStringLiteral(".."));
}

void TstTastatur::ziffernblock_data() {
    QTest::addColumn<Gitter>("gitter");
    for (Gitter g : {Gitter::Rueckstaende, Gitter::Katalog})
        QTest::newRow(qPrintable(name(g))) << g;
}

void TstTastatur::ziffernblock() {
    QFETCH(Gitter, gitter);
    TestPlattform::Installiert p;
    Tippfeld t(gitter);
    x11::Belegung b(QStringLiteral("fr"));
    QVERIFY(b.gesetzt());
    QVERIFY(t.bereit());
    // Num Lock on for the keypad's digits, and off again at the end, as the server starts.
    QVERIFY(x11::taste(NumLock));
    struct Aus {
        ~Aus() { (void)x11::taste(NumLock); }
    } aus;
    for (xcb_keysym_t s : {Sym::KpNull + 1, Sym::KpDecimal, Sym::KpNull + 5})
        QVERIFY(x11::taste(s));
    QCOMPARE(t.text(), QStringLiteral("1.5"));
}

void TstTastatur::strgCFranzoesisch() {
    TestPlattform::Installiert p;
    Tippfeld t(Gitter::Rueckstaende);
    t.g->setTextMatrix(t.zeile, t.spalte, QStringLiteral("2.5"));
    x11::Belegung b(QStringLiteral("fr"));
    QVERIFY(b.gesetzt());
    QApplication::clipboard()->clear();
    QVERIFY(t.bereit());
    QVERIFY(x11::taste(Sym::Buchstabe('c'), {Sym::ControlL}));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->text(), QStringLiteral("2.5"), Wartezeit);
    QCOMPARE(t.text(), QStringLiteral("2.5"));
}

void TstTastatur::zeichenInTextspalten_data() {
    QTest::addColumn<QString>("belegung");
    QTest::addColumn<uint>("symbol");
    QTest::addColumn<bool>("umschalt");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("fr a (key of US q)") << QStringLiteral("fr") << uint{Sym::Buchstabe('a')} << false
                                        << QStringLiteral("a");
    QTest::newRow("fr key & unshifted") << QStringLiteral("fr") << uint{Sym::Ampersand} << false << QStringLiteral("&");
    QTest::newRow("fr Shift+key & (1)") << QStringLiteral("fr") << uint{Sym::Ampersand} << true << QStringLiteral("1");
    QTest::newRow("fr key ;. unshifted") << QStringLiteral("fr") << uint{Sym::Semicolon} << false
                                         << QStringLiteral(";");
    QTest::newRow("us Shift+7 (&)") << QStringLiteral("us") << uint{Sym::Ziffer(7)} << true << QStringLiteral("&");
}

void TstTastatur::zeichenInTextspalten() {
    // Columns 0-2 of the catalogue take the character the layout types, once.
    QFETCH(QString, belegung);
    QFETCH(uint, symbol);
    QFETCH(bool, umschalt);
    QFETCH(QString, erwartet);
    Tippfeld t(Gitter::Katalog, 1);
    x11::Belegung b(belegung);
    QVERIFY(b.gesetzt());
    QVERIFY(t.bereit());
    QVERIFY(druecke(symbol, umschalt));
    QCOMPARE(t.text(), erwartet);
}

void TstTastatur::ohneXTastenbelegung_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("modifikatoren");
    QTest::addColumn<int>("code");
    QTest::newRow("7") << int{Qt::Key_7} << 0 << 55;
    QTest::newRow("&") << int{Qt::Key_Ampersand} << int{Qt::ShiftModifier} << 0;
    QTest::newRow("comma") << int{Qt::Key_Comma} << 0 << 188;
    QTest::newRow("<") << int{Qt::Key_Less} << int{Qt::ShiftModifier} << 0;
    QTest::newRow("period") << int{Qt::Key_Period} << 0 << 190;
    QTest::newRow("keypad 5") << int{Qt::Key_5} << int{Qt::KeypadModifier} << 101;
    QTest::newRow("keypad decimal") << int{Qt::Key_Period} << int{Qt::KeypadModifier} << 110;
    QTest::newRow("Ctrl+C") << int{Qt::Key_C} << int{Qt::ControlModifier} << 67;
}

void TstTastatur::ohneXTastenbelegung() {
    // An event without an X keycode (another platform, or made by the program) is read by its Qt key.
    QFETCH(int, taste);
    QFETCH(int, modifikatoren);
    QFETCH(int, code);
    const QKeyEvent e(QEvent::KeyPress, taste, Qt::KeyboardModifiers(modifikatoren));
    QCOMPARE(tastencode(e), code);
}

QTEST_MAIN(TstTastatur)
#include "tst_tastatur.moc"
