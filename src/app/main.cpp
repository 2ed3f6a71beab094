#include "core/database/module1.h"
#include "gui/mainwindow/infoscreen.h"

#include <QApplication>
#include <QByteArray>
#include <QLibrary>

#include <cstdio>
#include <cstring>

namespace {

/// The platform Qt will start on: the one named by -platform or QT_QPA_PLATFORM (the first of a list), or empty
/// when none is named.
QByteArray genanntePlattform(int argc, char *argv[]) {
    QByteArray name = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            name = argv[i + 1];
    return name.split(';').first().trimmed();
}

/// Whether an X server answers on `anzeige`. Asked through the X library Qt's own X11 platform uses, loaded here;
/// true when that library is not there, so that Qt says what is missing.
bool anzeigeOffen(const QByteArray &anzeige) {
    struct Verbindung;
    using Verbinden = Verbindung *(*)(const char *, int *);
    using Fehler = int (*)(Verbindung *);
    using Trennen = void (*)(Verbindung *);
    QLibrary xcb(QStringLiteral("xcb"), 1);
    const auto verbinden = reinterpret_cast<Verbinden>(xcb.resolve("xcb_connect"));
    const auto fehler = reinterpret_cast<Fehler>(xcb.resolve("xcb_connection_has_error"));
    const auto trennen = reinterpret_cast<Trennen>(xcb.resolve("xcb_disconnect"));
    if (!verbinden || !fehler || !trennen)
        return true;
    Verbindung *v = verbinden(anzeige.constData(), nullptr);
    const bool offen = v && fehler(v) == 0;
    if (v)
        trennen(v);
    return offen;
}

/// On the X11 platform (named, or Qt's choice when none is), the display it needs; a message on stderr and false
/// when there is none. Qt itself would abort with little more than "could not connect to display".
bool anzeigeVorhanden(int argc, char *argv[]) {
    const QByteArray plattform = genanntePlattform(argc, argv);
    if (!plattform.isEmpty() && !plattform.startsWith("xcb"))
        return true;
    // In a Wayland session Qt may choose its Wayland platform when none is named.
    if (plattform.isEmpty() && qgetenv("XDG_SESSION_TYPE") == "wayland" &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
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
    if (!anzeigeVorhanden(argc, argv))
        return 1;
    QApplication app(argc, argv);
    tarvelin::Module1 m;
    tarvelin::Infoscreen start(m);
    start.show();
    const int code = app.exec();
    return start.startFehlgeschlagen() ? 1 : code;
}
