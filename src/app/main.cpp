#include "core/database/module1.h"
#include "gui/mainwindow/infoscreen.h"

#include <QApplication>
#include <QByteArray>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

/// The platform the user names with -platform or QT_QPA_PLATFORM (the first of a list), or empty when none is
/// named.
QByteArray genanntePlattform(int argc, char *argv[]) {
    QByteArray name = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            name = argv[i + 1];
    return name.split(';').first().trimmed();
}

/// Whether an X server answers on `anzeige`.
bool anzeigeOffen(const QByteArray &anzeige) {
    xcb_connection_t *v = xcb_connect(anzeige.constData(), nullptr);
    const bool offen = v && xcb_connection_has_error(v) == 0;
    if (v)
        xcb_disconnect(v);
    return offen;
}

/// On the X11 platform, the display it needs; a message on stderr and false when there is none. Qt itself would
/// abort with little more than "could not connect to display".
bool anzeigeVorhanden(const QByteArray &plattform) {
    if (!plattform.startsWith("xcb"))
        return true;
    const QByteArray anzeige = qgetenv("DISPLAY");
    if (anzeige.isEmpty()) {
        std::fputs("Tarvelin needs a graphical X11 desktop, and DISPLAY is not set. Start it from within the "
                   "desktop, or set DISPLAY to the desktop's display (for example DISPLAY=:0).\n",
                   stderr);
        return false;
    }
    if (!anzeigeOffen(anzeige)) {
        std::fprintf(stderr,
                     "Tarvelin needs a graphical X11 desktop, and the display %s (named by DISPLAY) cannot be "
                     "opened: no X server answers there, or it does not let this program in.\n",
                     anzeige.constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    // The grids tell a digit key by the X server's keyboard map, which only the X11 platform has. Where the user
    // names no platform the program starts on X11, also in a Wayland session, where XWayland serves it; the
    // argument goes to Qt alone, not into the environment of the programs the desktop opens for it.
    QByteArray plattform = genanntePlattform(argc, argv);
    std::vector<char *> argumente(argv, argv + argc);
    static char schalter[] = "-platform";
    static char xcb[] = "xcb";
    if (plattform.isEmpty()) {
        plattform = xcb;
        argumente.insert(argumente.begin() + std::min(argc, 1), {schalter, xcb});
    }
    if (!anzeigeVorhanden(plattform))
        return 1;
    int anzahl = static_cast<int>(argumente.size());
    argumente.push_back(nullptr);
    QApplication app(anzahl, argumente.data());
    tarvelin::Module1 m;
    tarvelin::Infoscreen start(m);
    start.show();
    const int code = app.exec();
    return start.startFehlgeschlagen() ? 1 : code;
}
