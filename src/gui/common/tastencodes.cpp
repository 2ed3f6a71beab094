#include "gui/common/tastencodes.h"

#include <QKeyEvent>

#if QT_CONFIG(xcb)
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <memory>
#endif

#include <cstdint>
#include <optional>

namespace tarvelin {

namespace {

/// The code of a key symbol that names its key: a digit of the main digit row, the comma key or the period key.
std::optional<int> codeDesSymbols(std::uint32_t symbol) {
    if (symbol >= 0x30 && symbol <= 0x39) // XK_0 .. XK_9
        return Taste::Null + static_cast<int>(symbol - 0x30);
    if (symbol == 0x2c) // XK_comma
        return Taste::Komma;
    if (symbol == 0x2e) // XK_period
        return Taste::Punkt;
    return std::nullopt;
}

#if QT_CONFIG(xcb)

/// The X server's keyboard map, read at the first key after the program started or after the map changed (a
/// new layout): the server announces every change with an XKB event on the program's connection, and the map
/// read before it is dropped then, so that a layout set while the program runs counts from its next key on.
class XTastatur : public QObject, public QAbstractNativeEventFilter {
public:
    /// The map of the program's X server, or null when the program runs on no X server with XKB.
    static XTastatur *instanz() {
        static QPointer<XTastatur> s_instanz;
        // Once per application: where it has no X server with XKB, it gets none later.
        static QPointer<QCoreApplication> s_versuchtFuer;
        if (!s_instanz && qGuiApp && s_versuchtFuer != qGuiApp) {
            s_versuchtFuer = qGuiApp;
            auto *x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
            std::uint8_t basis = 0;
            if (x && x->connection() &&
                xkb_x11_setup_xkb_extension(x->connection(), XKB_X11_MIN_MAJOR_XKB_VERSION,
                                            XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                            nullptr, nullptr, &basis, nullptr))
                s_instanz = new XTastatur(x->connection(), basis);
        }
        return s_instanz;
    }

    /// How often a map has been read, or tried.
    int leseversuche() const { return m_leseversuche; }

    ~XTastatur() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    /// The code that key `taste` (an X keycode) has in the layout group that the modifier state `zustand` of
    /// its event names: a digit, the comma key or the period key when one of the key's two levels (unshifted
    /// first) carries one; none for another key, or when the map cannot be read.
    std::optional<int> code(std::uint32_t taste, std::uint32_t zustand) {
        // One read per map the server announces: a map that could not be read is not asked for again at every
        // key, only once the server has announced a new one.
        if (!m_gelesen) {
            m_gelesen = true;
            ++m_leseversuche;
            lesen();
        }
        if (!m_karte)
            return std::nullopt;
        // The group stands in bits 13 and 14 of the state; the state says how a key with fewer groups takes it.
        xkb_state_update_mask(m_zustand.get(), 0, 0, 0, 0, 0, (zustand >> 13) & 3);
        const xkb_layout_index_t gruppe = xkb_state_key_get_layout(m_zustand.get(), taste);
        if (gruppe == XKB_LAYOUT_INVALID)
            return std::nullopt;
        for (xkb_level_index_t ebene = 0; ebene < 2; ++ebene) {
            const xkb_keysym_t *symbole = nullptr;
            const int n = xkb_keymap_key_get_syms_by_level(m_karte.get(), taste, gruppe, ebene, &symbole);
            for (int i = 0; i < n; ++i)
                if (const auto c = codeDesSymbols(symbole[i]))
                    return c;
        }
        return std::nullopt;
    }

    bool nativeEventFilter(const QByteArray &typ, void *nachricht, qintptr *) override {
        if (typ != "xcb_generic_event_t")
            return false;
        const auto *e = static_cast<const xcb_generic_event_t *>(nachricht);
        // An XKB event carries its kind in the byte after the event type.
        if ((e->response_type & 0x7f) == m_ereignisBasis) {
            const std::uint8_t art = e->pad0;
            // XkbNewKeyboardNotify (0), a new keyboard or layout, and XkbMapNotify (1), a changed map.
            // (xcb/xkb.h cannot be included from C++, it names a member "explicit".)
            if (art == 0 || art == 1) {
                m_zustand.reset();
                m_karte.reset();
                m_gelesen = false;
            }
        }
        return false;
    }

private:
    XTastatur(xcb_connection_t *verbindung, std::uint8_t ereignisBasis)
        : QObject(qGuiApp), m_verbindung(verbindung), m_ereignisBasis(ereignisBasis),
          m_kontext(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    void lesen() {
        if (!m_kontext)
            return;
        const std::int32_t geraet = xkb_x11_get_core_keyboard_device_id(m_verbindung);
        if (geraet < 0)
            return;
        m_karte.reset(
            xkb_x11_keymap_new_from_device(m_kontext.get(), m_verbindung, geraet, XKB_KEYMAP_COMPILE_NO_FLAGS));
        m_zustand.reset(m_karte ? xkb_state_new(m_karte.get()) : nullptr);
        if (!m_zustand)
            m_karte.reset();
    }

    struct Freigabe {
        void operator()(xkb_context *k) const { xkb_context_unref(k); }
        void operator()(xkb_keymap *k) const { xkb_keymap_unref(k); }
        void operator()(xkb_state *z) const { xkb_state_unref(z); }
    };

    xcb_connection_t *m_verbindung;
    std::uint8_t m_ereignisBasis;
    std::unique_ptr<xkb_context, Freigabe> m_kontext;
    std::unique_ptr<xkb_keymap, Freigabe> m_karte;
    std::unique_ptr<xkb_state, Freigabe> m_zustand;
    bool m_gelesen = false; ///< the map has been read, or tried, since the server last announced one
    int m_leseversuche = 0;
};

#endif

/// The code of the digit, comma or period key that the event comes from, told by the physical key and not by
/// the symbol it typed (Shift+7 on a US keyboard types "&", the French keyboard types "&" on its key 1). Known
/// only where the X server's keyboard map and the event's X keycode are there.
std::optional<int> codeDerTaste(const QKeyEvent &e) {
#if QT_CONFIG(xcb)
    if (e.nativeScanCode() == 0)
        return std::nullopt;
    if (XTastatur *t = XTastatur::instanz())
        return t->code(e.nativeScanCode(), e.nativeModifiers());
#else
    (void)e;
#endif
    return std::nullopt;
}

} // namespace

int tastencode(const QKeyEvent &e) {
    const int k = e.key();
    const bool keypad = e.modifiers().testFlag(Qt::KeypadModifier);
    if (!keypad)
        if (const auto c = codeDerTaste(e))
            return *c;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? Taste::NumNull + (k - Qt::Key_0) : Taste::Null + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 65 + (k - Qt::Key_A);
    switch (k) {
    case Qt::Key_Backspace:
        return Taste::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Taste::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Taste::Enter;
    case Qt::Key_Escape:
        return Taste::Esc;
    case Qt::Key_End:
        return Taste::Ende;
    case Qt::Key_Delete:
        return Taste::Entf;
    case Qt::Key_Comma:
        return keypad ? Taste::NumDezimal : Taste::Komma;
    case Qt::Key_Period:
        return keypad ? Taste::NumDezimal : Taste::Punkt;
    default:
        return 0;
    }
}

int tastaturLeseversuche() {
#if QT_CONFIG(xcb)
    const XTastatur *t = XTastatur::instanz();
    return t ? t->leseversuche() : 0;
#else
    return 0;
#endif
}

int umschaltstatus(const QKeyEvent &e) {
    int s = 0;
    if (e.modifiers().testFlag(Qt::ShiftModifier))
        s |= Umschalt::Shift;
    if (e.modifiers().testFlag(Qt::ControlModifier))
        s |= Umschalt::Ctrl;
    if (e.modifiers().testFlag(Qt::AltModifier))
        s |= Umschalt::Alt;
    return s;
}

bool istStrgTaste(const QKeyEvent &e, int code) {
    return tastencode(e) == code && umschaltstatus(e) == Umschalt::Ctrl;
}

} // namespace tarvelin
