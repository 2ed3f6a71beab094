#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <optional>

// Waiting in the window tests. On a real X server much of what a test does arrives later, as the server's or the
// window manager's answer: the pointer's moves, a window's activation and place, a minimized window. On a
// loaded machine that answer may take seconds, so every wait for such a state uses one generous limit.

/// How long a window test waits for a state that the event loop, the X server or the window manager brings
/// about, in milliseconds. A test that passes waits only as long as the state takes to come.
constexpr int Wartezeit = 30000;

namespace warten {

/// Notes the mouse moves that reach a widget or one of its children, while it lives.
class Mausbewegungen : public QObject {
public:
    explicit Mausbewegungen(QWidget *ziel) : m_ziel(ziel) { QCoreApplication::instance()->installEventFilter(this); }
    ~Mausbewegungen() override { QCoreApplication::instance()->removeEventFilter(this); }
    Mausbewegungen(const Mausbewegungen &) = delete;
    Mausbewegungen &operator=(const Mausbewegungen &) = delete;

    /// True when the last move that has reached the widget since this watch began went to the screen point
    /// `global`.
    bool zuletztBei(QPoint global) const { return m_zuletzt == global; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        // The application's filters see every move, also those that a widget without mouse tracking drops.
        if (e->type() == QEvent::MouseMove && o->isWidgetType() && m_ziel) {
            auto *w = static_cast<QWidget *>(o);
            if (w == m_ziel || m_ziel->isAncestorOf(w))
                m_zuletzt = static_cast<QMouseEvent *>(e)->globalPosition().toPoint();
        }
        return false;
    }

private:
    QPointer<QWidget> m_ziel;
    std::optional<QPoint> m_zuletzt;
};

} // namespace warten

/// Moves the real pointer to `stelle` of `w` (its middle when not given, as in QTest's mouse functions) and
/// waits until the move has reached `w` or one of its children there; false when it has not within `Wartezeit`.
/// What a control does on the move has been done when this returns.
///
/// On an X server the pointer is moved by a request, and the move comes back later as the server's event. A move
/// to where the pointer already stands sends none; two moves that the server reads together may come as one, so
/// that a move away and back arrives as no move at all. So the pointer first steps one pixel aside when it stands
/// at the place already, and each move is waited for before the next. A window that the window manager has moved
/// since (it places and frames a new window after it has shown) gets the move again at its new place.
[[nodiscard]] inline bool zeigerUeber(QWidget *w, QPoint stelle = {}) {
    if (stelle.isNull())
        stelle = w->rect().center();
    const QPoint daneben = stelle + QPoint(stelle.x() > 0 ? -1 : 1, 0);
    warten::Mausbewegungen bewegungen(w);
    QElapsedTimer uhr;
    uhr.start();
    // Each try waits twice as long as the one before: a window that has moved gets the next try soon, and a
    // server that answers late gets the time it needs.
    for (int schritt = 500; uhr.elapsed() < Wartezeit; schritt *= 2) {
        const QPoint ziel = w->mapToGlobal(stelle);
        if (QCursor::pos() == ziel) {
            const QPoint seitlich = w->mapToGlobal(daneben);
            QCursor::setPos(seitlich);
            if (!QTest::qWaitFor([&] { return bewegungen.zuletztBei(seitlich); }, schritt))
                continue;
        }
        QCursor::setPos(ziel);
        if (QTest::qWaitFor([&] { return bewegungen.zuletztBei(ziel); }, schritt))
            return true;
    }
    return false;
}
