#!/usr/bin/env bash
# The set-up of scripts/tarvelin.sh: it names real packages, runs no apt command on a machine that has them
# all, and installs exactly what is missing. apt-get, sudo and dpkg-query are stand-ins that record their calls.
#   bash tests/setup/tst_einrichtung.sh scripts/tarvelin.sh
set -u
skript=$(realpath "$1")
fehler=0
scheitern() { echo "FAIL: $*"; fehler=1; }

werkstatt=$(mktemp -d)
trap 'rm -rf "$werkstatt"' EXIT
mkdir -p "$werkstatt/bin"
for befehl in apt-get sudo; do
    cat > "$werkstatt/bin/$befehl" <<EOT
#!/usr/bin/env bash
echo "$befehl \$*" >> "$werkstatt/aufrufe"
[ "$befehl" = sudo ] && exec "\$@"
exit 0
EOT
done
# dpkg-query answers from the list of installed packages in $werkstatt/installiert.
cat > "$werkstatt/bin/dpkg-query" <<EOT
#!/usr/bin/env bash
paket=\${@: -1}
grep -qx "\$paket" "$werkstatt/installiert" && printf 'install ok installed'
exit 0
EOT
chmod +x "$werkstatt/bin/"*

# setup in a shell of its own, with the stand-ins first on the PATH.
einrichten() {
    : > "$werkstatt/aufrufe"
    (PATH="$werkstatt/bin:$PATH"; source "$skript"; setup) > "$werkstatt/ausgabe" 2>&1 ||
        scheitern "setup failed: $(cat "$werkstatt/ausgabe")"
}

pakete=$(bash -c 'source "$1"; printf "%s\n" "${packages[@]}"' _ "$skript")
[ -n "$pakete" ] || scheitern "no package list in $skript"

# Every package is a real one (not purely virtual), as far as this machine's package lists know.
if command -v apt-cache >/dev/null; then
    bekannt=$(apt-cache show --no-all-versions $pakete 2>/dev/null | grep '^Package: ')
    for p in $pakete; do
        grep -qx "Package: $p" <<<"$bekannt" || scheitern "$p is not a real package"
    done
fi
for p in xdg-utils xchm; do
    grep -qx "$p" <<<"$pakete" || scheitern "$p is not installed by the set-up"
done

# A machine that has everything: no apt command, no sudo.
printf '%s\n' $pakete > "$werkstatt/installiert"
einrichten
[ -s "$werkstatt/aufrufe" ] && scheitern "commands ran on a complete machine: $(cat "$werkstatt/aufrufe")"

# One package missing: it alone is installed.
fehlt=$(head -n 1 <<<"$pakete")
grep -vx "$fehlt" <<<"$pakete" > "$werkstatt/installiert"
einrichten
grep -q "apt-get install .* $fehlt\$" "$werkstatt/aufrufe" || scheitern "$fehlt not installed: $(cat "$werkstatt/aufrufe")"
[ "$(grep -c 'apt-get install' "$werkstatt/aufrufe")" -eq 1 ] || scheitern "more than one install"

[ $fehler -eq 0 ] && echo "PASS: set-up installs only what is missing"
exit $fehler
