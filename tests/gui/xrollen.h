#pragma once

#include "gui/common/raster.h"
#include "warten.h"
#include "xereignisse.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionSlider>

#include <vector>

// Scrolling a grid as a user does, with the real pointer through the X server: the scroll bar's arrow, its page
// area and its thumb, and the wheel; and giving an in-cell combo the keys. Like xereignisse.h it needs the xcb
// platform (`x11::verfuegbar()`).

namespace xrollen {

/// The down arrow key's X symbol (XK_Down).
constexpr xcb_keysym_t PfeilRunter = 0xff54;

/// Gives combo box `combo` the keys as a user does: a click into it opens its list, Esc closes the list again.
/// False when the combo does not end with the focus and its list closed.
[[nodiscard]] inline bool inDieAuswahl(QComboBox *combo) {
    return x11::klicke(combo, combo->rect().center()) &&
           QTest::qWaitFor([&] { return combo->view()->isVisible(); }, Wartezeit) && x11::taste(x11::Symbol::Escape) &&
           QTest::qWaitFor([&] { return !combo->view()->isVisible() && QApplication::focusWidget() == combo; },
                           Wartezeit);
}

/// Where part `teil` of scroll bar `leiste` lies, in the bar's own coordinates, as its style draws it.
inline QRect teil(const QScrollBar *leiste, QStyle::SubControl teil) {
    QStyleOptionSlider o;
    o.initFrom(leiste);
    o.subControls = QStyle::SC_All;
    o.orientation = leiste->orientation();
    if (leiste->orientation() == Qt::Horizontal)
        o.state |= QStyle::State_Horizontal;
    o.minimum = leiste->minimum();
    o.maximum = leiste->maximum();
    o.sliderPosition = leiste->sliderPosition();
    o.sliderValue = leiste->value();
    o.singleStep = leiste->singleStep();
    o.pageStep = leiste->pageStep();
    o.upsideDown = leiste->invertedAppearance();
    return leiste->style()->subControlRect(QStyle::CC_ScrollBar, &o, teil, leiste);
}

/// The screen point in the middle of part `t` of the grid's vertical scroll bar, once the pointer has reached it
/// there (the window manager may have moved the window since it showed); a null point when it has not.
inline QPoint mitte(tarvelin::Raster *g, QStyle::SubControl t) {
    QScrollBar *leiste = g->verticalScrollBar();
    const QPoint stelle = teil(leiste, t).center();
    return zeigerUeber(leiste, stelle) ? leiste->mapToGlobal(stelle) : QPoint();
}

/// Turns the wheel over the grid's lower left corner notch by notch, down until cell (r, c) is out of view, or
/// (`sichtbar`) up until it is wholly in view again; false when it does not get there.
[[nodiscard]] inline bool radBis(tarvelin::Raster *g, int r, int c, bool sichtbar) {
    const QPoint ecke(4, g->viewport()->height() - 4);
    if (!zeigerUeber(g->viewport(), ecke))
        return false;
    const QPoint stelle = g->viewport()->mapToGlobal(ecke);
    for (int n = 0; n < 100 && g->zelleSichtbar(r, c) != sichtbar; ++n)
        if (!x11::rad(stelle, sichtbar ? -1 : 1))
            return false;
    return g->zelleSichtbar(r, c) == sichtbar;
}

/// True when in-cell editor `editor` is shown over cell (r, c) of grid `g`, with its middle in the scrolling part
/// of the grid.
inline bool liegtUeber(tarvelin::Raster *g, const QWidget *editor, int r, int c) {
    const QPoint mitte = g->viewport()->mapFromGlobal(editor->mapToGlobal(editor->rect().center()));
    return editor->isVisible() && g->viewport()->rect().contains(mitte) && g->rowAt(mitte.y()) == r &&
           g->columnAt(mitte.x()) == c;
}

/// A real click on cell (r, c) of grid `g` (scrolled there first), which opens the in-cell text editor `editor`
/// with the keys; then the real keys `tasten` and Enter there. On the grid's last row Enter stores the text and
/// leaves the editor closed and the keys with the grid. Last the wheel turns the grid back to its top, which
/// takes the cell out of view. False when any of it did not come about.
[[nodiscard]] inline bool eingebenUndWegrollen(tarvelin::Raster *g, QWidget *editor, int r, int c,
                                               const std::vector<xcb_keysym_t> &tasten) {
    const QModelIndex zelle = g->model()->index(r, c);
    g->scrollTo(zelle);
    if (!x11::klicke(g->viewport(), g->visualRect(zelle).center()) ||
        !QTest::qWaitFor([&] { return QApplication::focusWidget() == editor; }, Wartezeit))
        return false;
    for (const xcb_keysym_t t : tasten)
        if (!x11::taste(t))
            return false;
    return x11::taste(x11::Symbol::Return) &&
           QTest::qWaitFor([&] { return QApplication::focusWidget() == g; }, Wartezeit) &&
           radBis(g, g->fixedRows(), c, true) && !g->zelleSichtbar(r, c);
}

/// The ways of scrolling that the tables of the window tests go through, by the names of their rows.
inline QStringList wege() {
    return {QStringLiteral("arrow"), QStringLiteral("page area"), QStringLiteral("page area, typing while hidden"),
            QStringLiteral("thumb"), QStringLiteral("wheel")};
}

/// Scrolls grid `g` as the row named `wie` of `wege()` says, while an in-cell editor lies over cell (r, c) near
/// the grid's top, and waits until the program has taken it in:
/// - "arrow": one click on the down arrow; the cell stays in view, one row higher.
/// - "page area": a click into the page area below the thumb takes the cell out of view, one above it brings it
///   back.
/// - "page area, typing while hidden": only the click below the thumb; the cell stays out of view.
/// - "thumb": the thumb dragged down until the cell is out of view, then back up to the top.
/// - "wheel": the wheel over the grid's lower left corner, away from the editor, turned down notch by notch
///   until the cell is out of view and back up until it is wholly in view again.
/// False, with a warning, when the input could not be sent or the grid did not scroll as it should.
[[nodiscard]] inline bool rolle(tarvelin::Raster *g, int r, int c, const QString &wie) {
    const auto fehler = [&](const char *was) {
        qWarning("%s: %s (scroll bar at %d)", qPrintable(wie), was, g->verticalScrollBar()->value());
        return false;
    };
    const auto weg = [&] { return !g->zelleSichtbar(r, c); };
    const auto klick = [&](QStyle::SubControl t) {
        const QPoint p = mitte(g, t);
        return !p.isNull() && x11::klicke(p);
    };
    if (!g->zelleSichtbar(r, c))
        return fehler("the cell is not in view at the start");
    QScrollBar *leiste = g->verticalScrollBar();
    if (wie == QLatin1String("arrow")) {
        const int vorher = leiste->value();
        if (!klick(QStyle::SC_ScrollBarAddLine))
            return fehler("no click");
        if (leiste->value() != vorher + leiste->singleStep() || weg())
            return fehler("not one step down with the cell in view");
        return true;
    }
    if (wie.startsWith(QLatin1String("page area"))) {
        if (!klick(QStyle::SC_ScrollBarAddPage) || !weg())
            return fehler("the page area below the thumb did not take the cell out of view");
        if (wie != QLatin1String("page area"))
            return true;
        if (!klick(QStyle::SC_ScrollBarSubPage) || weg())
            return fehler("the page area above the thumb did not bring the cell back");
        return true;
    }
    if (wie == QLatin1String("thumb")) {
        const QPoint oben = mitte(g, QStyle::SC_ScrollBarSlider);
        const int rille = teil(leiste, QStyle::SC_ScrollBarGroove).height();
        if (oben.isNull() || !x11::ziehe(oben, oben + QPoint(0, rille / 2)) || !weg())
            return fehler("dragging the thumb down did not take the cell out of view");
        // Back a little past where the thumb began, which keeps it at the top.
        const QPoint unten = mitte(g, QStyle::SC_ScrollBarSlider);
        if (unten.isNull() || !x11::ziehe(unten, oben - QPoint(0, 4)) || leiste->value() != leiste->minimum() || weg())
            return fehler("dragging the thumb back did not bring the cell back");
        return true;
    }
    if (wie == QLatin1String("wheel")) {
        if (!radBis(g, r, c, false))
            return fehler("the wheel did not take the cell out of view");
        if (!radBis(g, r, c, true))
            return fehler("the wheel did not bring the cell back");
        return true;
    }
    return fehler("no such way of scrolling");
}

} // namespace xrollen
