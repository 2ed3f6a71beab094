#!/usr/bin/env bash
# tools/make_harrow_cur.py: --help prints its usage and writes nothing, a bad argument gets the usage and a
# non-zero exit code, and a file named writes the cursor that Input/ ships.
#   bash tests/setup/tst_cursorwerkzeug.sh tools/make_harrow_cur.py Input/harrow.cur
set -u
werkzeug=$(realpath "$1")
geliefert=$(realpath "$2")
fehler=0
scheitern() { echo "FAIL: $*"; fehler=1; }

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cd "$ordner" || exit 1

for hilfe in --help -h; do
    ausgabe=$(python3 "$werkzeug" "$hilfe" 2>&1) || scheitern "$hilfe: exit code $?"
    grep -q '^usage: ' <<<"$ausgabe" || scheitern "$hilfe: no usage: $ausgabe"
done

# Each bad call: the arguments, separated by blanks.
for falsch in "--nonesuch" "a.cur b.cur" "-x a.cur"; do
    # shellcheck disable=SC2086 # the arguments are words
    ausgabe=$(python3 "$werkzeug" $falsch 2>&1) && scheitern "$falsch: exit code 0"
    grep -q '^usage: ' <<<"$ausgabe" || scheitern "$falsch: no usage: $ausgabe"
done
[ -z "$(ls -A)" ] || scheitern "files written: $(ls -A)"

python3 "$werkzeug" neu/harrow.cur >/dev/null || scheitern "writing a named file failed"
cmp -s neu/harrow.cur "$geliefert" || scheitern "the file written is not the shipped cursor"

[ "$fehler" -eq 0 ] && echo "PASS"
exit "$fehler"
