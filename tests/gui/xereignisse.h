#pragma once

#include "warten.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>

// Real input for the window tests on xcb: key presses, clicks, drags and the wheel sent through the X server with
// the XTest extension, as a keyboard and a mouse send them. The program then sees what a user's hardware gives it
// (the key's X keycode and the symbol the keyboard layout makes of it), which Qt's own test events cannot give.
// Everything here needs the xcb platform; `x11::verfuegbar()` says whether a test can use it.

namespace x11 {

/// X key symbols the tests use (the values of X11/keysymdef.h).
namespace Symbol {
constexpr xcb_keysym_t ShiftL = 0xffe1;
constexpr xcb_keysym_t ControlL = 0xffe3;
constexpr xcb_keysym_t Return = 0xff0d;
constexpr xcb_keysym_t KpEnter = 0xff8d;
constexpr xcb_keysym_t Tab = 0xff09;
constexpr xcb_keysym_t Escape = 0xff1b;
constexpr xcb_keysym_t BackSpace = 0xff08;
constexpr xcb_keysym_t Delete = 0xffff;
constexpr xcb_keysym_t Space = 0x0020;
constexpr xcb_keysym_t Ampersand = 0x0026;
constexpr xcb_keysym_t Comma = 0x002c;
constexpr xcb_keysym_t Period = 0x002e;
constexpr xcb_keysym_t Semicolon = 0x003b;
constexpr xcb_keysym_t Less = 0x003c;
constexpr xcb_keysym_t KpDecimal = 0xffae;
constexpr xcb_keysym_t KpNull = 0xffb0; ///< KP_0; KP_1 .. KP_9 follow
constexpr xcb_keysym_t Ziffer(int d) {
    return 0x0030 + static_cast<xcb_keysym_t>(d);
}
constexpr xcb_keysym_t Buchstabe(char c) { ///< lower-case letter
    return static_cast<xcb_keysym_t>(c);
}
} // namespace Symbol

inline xcb_connection_t *verbindung() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x ? x->connection() : nullptr;
}

inline xcb_window_t wurzel(xcb_connection_t *c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

/// True when real input can be sent: the xcb platform with the XTest extension.
inline bool verfuegbar() {
    xcb_connection_t *c = verbindung();
    if (!c)
        return false;
    const xcb_query_extension_reply_t *e = xcb_get_extension_data(c, &xcb_test_id);
    return e && e->present;
}

namespace detail {

/// Notes the marker messages that `abwarten` sends to itself.
class Marke : public QAbstractNativeEventFilter {
public:
    explicit Marke(xcb_atom_t atom) : m_atom(atom) { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~Marke() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    Marke(const Marke &) = delete;
    Marke &operator=(const Marke &) = delete;
    bool nativeEventFilter(const QByteArray &typ, void *nachricht, qintptr *) override {
        if (typ != "xcb_generic_event_t")
            return false;
        auto *e = static_cast<xcb_generic_event_t *>(nachricht);
        if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
            reinterpret_cast<xcb_client_message_event_t *>(e)->type == m_atom) {
            m_gesehen = true;
            return true;
        }
        return false;
    }
    bool gesehen() const { return m_gesehen; }

private:
    xcb_atom_t m_atom;
    bool m_gesehen = false;
};

inline xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    xcb_intern_atom_reply_t *r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

/// Counts the presses and releases of mouse buttons and the wheel's turns that reach the program's windows, while
/// it lives.
class Knoepfe : public QObject {
public:
    Knoepfe() { QCoreApplication::instance()->installEventFilter(this); }
    ~Knoepfe() override { QCoreApplication::instance()->removeEventFilter(this); }
    Knoepfe(const Knoepfe &) = delete;
    Knoepfe &operator=(const Knoepfe &) = delete;
    int gedrueckt = 0;
    int losgelassen = 0;
    int gedreht = 0;

    /// Waits until the program has seen `n` of what `zahl` counts.
    bool bis(const int &zahl, int n) const {
        return QTest::qWaitFor([&] { return zahl >= n; }, Wartezeit);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        // Every mouse event reaches the window first, before the widget under the pointer.
        if (o->isWindowType() && e->spontaneous()) {
            gedrueckt += e->type() == QEvent::MouseButtonPress;
            losgelassen += e->type() == QEvent::MouseButtonRelease;
            gedreht += e->type() == QEvent::Wheel;
        }
        return false;
    }
};

inline void eingabe(xcb_connection_t *c, std::uint8_t typ, std::uint8_t detail, std::int16_t x = 0,
                    std::int16_t y = 0) {
    xcb_test_fake_input(c, typ, detail, XCB_CURRENT_TIME,
                        typ == XCB_MOTION_NOTIFY ? wurzel(c) : static_cast<xcb_window_t>(XCB_NONE), x, y, 0);
}

} // namespace detail

/// Waits until the program has taken in every event that the input sent so far has caused: a message sent to an
/// own window after that input comes back behind those events, and the event loop runs until it is there.
[[nodiscard]] inline bool abwarten() {
    xcb_connection_t *c = verbindung();
    if (!c)
        return false;
    const xcb_atom_t atom = detail::atom(c, "TARVELIN_TEST_MARKE");
    const xcb_window_t fenster = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, fenster, wurzel(c), -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    detail::Marke marke(atom);
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = fenster;
    m.type = atom;
    xcb_send_event(c, 0, fenster, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&m));
    xcb_flush(c);
    const bool da = QTest::qWaitFor([&] { return marke.gesehen(); }, Wartezeit);
    xcb_destroy_window(c, fenster);
    xcb_flush(c);
    // What the events set off (posted events, a deferred focus change) runs once more.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return da;
}

/// The server's keyboard map: the symbols on the two levels of the first group, per keycode.
class Tastatur {
public:
    Tastatur() { lesen(); }

    /// The key whose unshifted or shifted symbol is `sym` (the unshifted one first), if there is one.
    std::optional<xcb_keycode_t> taste(xcb_keysym_t sym) const {
        for (int ebene = 0; ebene < 2; ++ebene)
            for (std::size_t i = 0; i < m_symbole.size(); ++i)
                if (m_symbole[i][ebene] == sym)
                    return static_cast<xcb_keycode_t>(m_erste + i);
        return std::nullopt;
    }
    /// The symbol of key `k` on level `ebene` (0 unshifted, 1 shifted).
    xcb_keysym_t symbol(xcb_keycode_t k, int ebene) const {
        const int i = k - m_erste;
        return i >= 0 && i < static_cast<int>(m_symbole.size()) ? m_symbole[i][ebene] : 0;
    }

private:
    void lesen() {
        xcb_connection_t *c = verbindung();
        if (!c)
            return;
        const xcb_setup_t *s = xcb_get_setup(c);
        m_erste = s->min_keycode;
        const int anzahl = s->max_keycode - s->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t *r = xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, s->min_keycode, static_cast<std::uint8_t>(anzahl)), nullptr);
        if (!r)
            return;
        const xcb_keysym_t *sym = xcb_get_keyboard_mapping_keysyms(r);
        const int je = r->keysyms_per_keycode;
        for (int i = 0; i < anzahl; ++i)
            m_symbole.push_back({je > 0 ? sym[i * je] : 0u, je > 1 ? sym[i * je + 1] : 0u});
        std::free(r);
    }

    int m_erste = 0;
    std::vector<std::array<xcb_keysym_t, 2>> m_symbole;
};

/// Presses the keys in `halten` (modifiers, by symbol), then key `k`, and lets them all go again in reverse order.
/// False when a modifier has no key on this keyboard.
[[nodiscard]] inline bool drueckeTaste(xcb_keycode_t k, std::initializer_list<xcb_keysym_t> halten = {}) {
    xcb_connection_t *c = verbindung();
    if (!c)
        return false;
    const Tastatur t;
    std::vector<xcb_keycode_t> gehalten;
    for (xcb_keysym_t h : halten) {
        const auto m = t.taste(h);
        if (!m)
            return false;
        gehalten.push_back(*m);
    }
    for (xcb_keycode_t m : gehalten)
        detail::eingabe(c, XCB_KEY_PRESS, m);
    detail::eingabe(c, XCB_KEY_PRESS, k);
    detail::eingabe(c, XCB_KEY_RELEASE, k);
    for (auto it = gehalten.rbegin(); it != gehalten.rend(); ++it)
        detail::eingabe(c, XCB_KEY_RELEASE, *it);
    xcb_flush(c);
    return abwarten();
}

/// Presses the key that carries `sym` (on either level) with the modifiers `halten`; false when this keyboard
/// has no such key. The key is pressed as it is: the symbol on the shifted level needs Shift in `halten`.
[[nodiscard]] inline bool taste(xcb_keysym_t sym, std::initializer_list<xcb_keysym_t> halten = {}) {
    const auto k = Tastatur().taste(sym);
    return k && drueckeTaste(*k, halten);
}

/// Moves the real pointer to the screen point `global`.
[[nodiscard]] inline bool zeigerNach(QPoint global) {
    xcb_connection_t *c = verbindung();
    if (!c)
        return false;
    detail::eingabe(c, XCB_MOTION_NOTIFY, 0, static_cast<std::int16_t>(global.x()),
                    static_cast<std::int16_t>(global.y()));
    xcb_flush(c);
    return abwarten();
}

/// Moves the pointer to `global`, presses mouse button `knopf` (1 left, 4/5 the wheel up/down) and lets it go.
/// It waits for the click or the wheel's turn itself, not only for the marker of `abwarten`: a window manager
/// that takes a press on a window first (to raise and focus it) hands it on later, after the marker.
[[nodiscard]] inline bool klicke(QPoint global, std::uint8_t knopf = 1) {
    xcb_connection_t *c = verbindung();
    if (!c || !zeigerNach(global))
        return false;
    const detail::Knoepfe knoepfe;
    detail::eingabe(c, XCB_BUTTON_PRESS, knopf);
    detail::eingabe(c, XCB_BUTTON_RELEASE, knopf);
    xcb_flush(c);
    const bool rad = knopf >= 4 && knopf <= 7;
    return (rad ? knoepfe.bis(knoepfe.gedreht, 1) : knoepfe.bis(knoepfe.losgelassen, 1)) && abwarten();
}

/// A click at point `stelle` of widget `w`.
[[nodiscard]] inline bool klicke(QWidget *w, QPoint stelle) {
    return klicke(w->mapToGlobal(stelle));
}

/// The wheel over `global`, turned by `rasten` notches (positive: towards the user, down a list).
[[nodiscard]] inline bool rad(QPoint global, int rasten) {
    for (int n = 0; n < std::abs(rasten); ++n)
        if (!klicke(global, rasten > 0 ? 5 : 4))
            return false;
    return true;
}

/// Presses the left button at `von`, moves the pointer in a few steps to `nach` and lets the button go there.
[[nodiscard]] inline bool ziehe(QPoint von, QPoint nach) {
    xcb_connection_t *c = verbindung();
    if (!c || !zeigerNach(von))
        return false;
    const detail::Knoepfe knoepfe;
    detail::eingabe(c, XCB_BUTTON_PRESS, 1);
    xcb_flush(c);
    // The moves follow the press only once it has arrived, which a window manager may hand on late (`klicke`).
    if (!knoepfe.bis(knoepfe.gedrueckt, 1) || !abwarten())
        return false;
    constexpr int Schritte = 8;
    for (int i = 1; i <= Schritte; ++i)
        if (!zeigerNach(von + (nach - von) * i / Schritte))
            return false;
    detail::eingabe(c, XCB_BUTTON_RELEASE, 1);
    xcb_flush(c);
    return knoepfe.bis(knoepfe.losgelassen, 1) && abwarten();
}

/// Runs `setxkbmap` with `argumente` on the tests' X server; true when it succeeded and the program has taken in
/// the new map.
[[nodiscard]] inline bool setxkbmap(const QStringList &argumente) {
    QProcess p;
    p.start(QStringLiteral("setxkbmap"), argumente);
    return p.waitForFinished(Wartezeit) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && abwarten();
}

/// Sets the keyboard layout of the tests' X server (`setxkbmap`) while it lives, and gives the server back the
/// layout it had. The program learns of the new map through the server's events, which `abwarten` waits for.
class Belegung {
public:
    explicit Belegung(const QString &layout) {
        QProcess abfrage;
        abfrage.start(QStringLiteral("setxkbmap"), {QStringLiteral("-query")});
        if (!abfrage.waitForFinished(Wartezeit) || abfrage.exitCode() != 0)
            return;
        for (const QString &zeile : QString::fromLocal8Bit(abfrage.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QString wert = zeile.section(QLatin1Char(':'), 1).trimmed();
            if (zeile.startsWith(QLatin1String("layout:")))
                m_vorher << QStringLiteral("-layout") << wert;
            else if (zeile.startsWith(QLatin1String("variant:")))
                m_vorher << QStringLiteral("-variant") << wert;
            else if (zeile.startsWith(QLatin1String("model:")))
                m_vorher << QStringLiteral("-model") << wert;
        }
        m_gesetzt = setxkbmap({QStringLiteral("-layout"), layout, QStringLiteral("-variant"), QString()});
    }
    ~Belegung() {
        if (m_gesetzt)
            (void)setxkbmap(m_vorher.isEmpty() ? QStringList{QStringLiteral("-layout"), QStringLiteral("us")}
                                               : m_vorher);
    }
    Belegung(const Belegung &) = delete;
    Belegung &operator=(const Belegung &) = delete;

    /// True when the layout is set and the program has taken in the new map.
    bool gesetzt() const { return m_gesetzt; }

private:
    QStringList m_vorher;
    bool m_gesetzt = false;
};

} // namespace x11
