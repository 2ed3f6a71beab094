#!/usr/bin/env bash
# Sets up what a fresh Debian 12 machine lacks, builds Tarvelin, then runs the program or the tests.
#   bash scripts/tarvelin.sh run     build and start the program on a working copy of the example data
#   bash scripts/tarvelin.sh test    check the format, build and run every test, also in a sanitizer build
#   bash scripts/tarvelin.sh bench   build and run the benchmarks
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
top=$(pwd)

# Real package names only (a virtual one is never reported installed, and would be installed on every call).
# xdg-utils, xchm and mousepad let the desktop open help.chm (F1) and Report.txt ("Open Full Report File").
# The window tests send real key and pointer events (libxcb-xtest0-dev) and switch the keyboard layout (setxkbmap).
packages=(cmake ninja-build g++ qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
          libgl-dev libglpk-dev poppler-utils unrtf libbenchmark-dev fp-utils fonts-dejavu-core
          clang-format xvfb openbox xdg-utils xchm mousepad pkgconf libxcb-xtest0-dev x11-xkb-utils
          libxkbcommon-x11-dev)

setup() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# Every tracked source file is formatted as the repository's .clang-format says.
format_check() {
    git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
}

# build PRESET [TARGET...]: configures and builds the preset, all targets or only those named.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" >/dev/null
    if [ $# -gt 0 ]; then
        cmake --build --preset "$preset" --target "$@"
    else
        cmake --build --preset "$preset"
    fi
}

# The program works in a folder of its own below the build tree, with a copy of Input/ made on first use,
# so that saving never changes the shipped example data.
prepare_run_folder() {
    local run="$top/build/release/run"
    mkdir -p "$run"
    if [ ! -d "$run/Input" ]; then
        cp -r "$top/Input" "$run/Input"
    fi
    if [ -f "$top/build/release/help/help.chm" ]; then
        cp "$top/build/release/help/help.chm" "$run/help.chm"
    fi
    echo "$run"
}

# The window tests run a second time on a real X server: Xvfb on a display it finds free, with openbox as the
# window manager, stopped again when the script ends, however it ends.
xserver_pids=()
stop_xserver() {
    local pid
    for pid in "${xserver_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${xserver_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    xserver_pids=()
}
start_xserver() {
    local tmp
    tmp=$(mktemp -d)
    trap 'stop_xserver; rm -rf "'"$tmp"'"' EXIT
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
    xserver_pids+=($!)
    local i
    for i in $(seq 100); do
        [ -s "$tmp/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$tmp/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$tmp/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=":$(tr -dc 0-9 <"$tmp/display")"
    openbox --startup "touch $tmp/openbox" >"$tmp/openbox.log" 2>&1 &
    xserver_pids+=($!)
    for i in $(seq 100); do
        [ -e "$tmp/openbox" ] && break
        sleep 0.1
    done
    [ -e "$tmp/openbox" ] || { echo "openbox did not start:" >&2; cat "$tmp/openbox.log" >&2; exit 1; }
    echo "Window tests on the X server $DISPLAY"
}

# Sourced (by the set-up's test), the script only defines its functions.
[[ "${BASH_SOURCE[0]}" == "$0" ]] || return 0

cmd=${1:-}
case "$cmd" in
    run)
        setup
        build release tarvelin tarvelin_help
        run=$(prepare_run_folder)
        cd "$run"
        exec "$top/build/release/src/app/tarvelin"
        ;;
    test)
        setup
        format_check
        start_xserver
        build release
        ctest --preset release
        build asan
        ctest --preset asan
        ;;
    bench)
        setup
        build release
        # The benchmark executables only: the build also leaves folders named bench_*_autogen beside them.
        # Each prints what it measures and its ratio against its reference; a failed one does not stop the rest.
        status=0
        for b in "$top"/build/release/bench/bench_*; do
            [ -f "$b" ] && [ -x "$b" ] || continue
            echo "== $(basename "$b")"
            "$b" || status=1
        done
        exit $status
        ;;
    *)
        echo "usage: bash scripts/tarvelin.sh run|test|bench" >&2
        exit 2
        ;;
esac
