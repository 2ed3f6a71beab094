#!/usr/bin/env bash
# The program started where there is no X11 desktop: it says so in its own words on stderr and ends with a
# non-zero code, before Qt's X11 platform aborts. Where no platform is named it starts on X11, also in a Wayland
# session; a platform other than X11, when named, is left to Qt.
#   bash tests/setup/tst_ohne_anzeige.sh build/release/src/app/tarvelin
set -u
programm=$(realpath "$1")
fehler=0
scheitern() { echo "FAIL: $*"; fehler=1; }

ausgabe=$(mktemp)
trap 'rm -f "$ausgabe"' EXIT

# A display number on which no X server listens.
frei=200
while [ -e "/tmp/.X11-unix/X$frei" ] || [ -e "/tmp/.X$frei-lock" ]; do frei=$((frei + 1)); done

# Each case: its name, the text stderr must hold (empty: our text must not appear), then the environment
# settings and the arguments (either may be empty). Whatever the environment held of these is cleared first.
faelle=(
    "no DISPLAY|DISPLAY is not set||"
    "X11 named, no DISPLAY|DISPLAY is not set|QT_QPA_PLATFORM=xcb|"
    "display without a server|the display :$frei (named by DISPLAY) cannot be opened|DISPLAY=:$frei|"
    "X11 named by -platform, server gone|the display :$frei (named by DISPLAY) cannot be opened|DISPLAY=:$frei|-platform xcb"
    "Wayland session, no platform named|the display :$frei (named by DISPLAY) cannot be opened|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 DISPLAY=:$frei|"
    "Wayland session, no DISPLAY|DISPLAY is not set|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0|"
    "another platform named||QT_QPA_PLATFORM=nonesuch|"
    "another platform by -platform|||-platform nonesuch"
)
for fall in "${faelle[@]}"; do
    IFS='|' read -r name erwartet umgebung argumente <<<"$fall"
    # shellcheck disable=SC2086 # the settings and arguments are words
    env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE $umgebung \
        "$programm" $argumente >/dev/null 2>"$ausgabe" </dev/null
    code=$?
    [ "$code" -ne 0 ] || scheitern "$name: exit code 0"
    if [ -n "$erwartet" ]; then
        grep -qF "Tarvelin needs a graphical X11 desktop, and $erwartet" "$ausgabe" ||
            scheitern "$name: no message of its own: $(cat "$ausgabe")"
        grep -qi "could not connect to display" "$ausgabe" && scheitern "$name: Qt's abort ran: $(cat "$ausgabe")"
    else
        grep -qF "Tarvelin needs a graphical X11 desktop" "$ausgabe" &&
            scheitern "$name: refused a platform other than X11: $(cat "$ausgabe")"
        grep -qF "nonesuch" "$ausgabe" || scheitern "$name: Qt did not try the platform named: $(cat "$ausgabe")"
    fi
done

[ "$fehler" -eq 0 ] && echo "PASS"
exit "$fehler"
