#!/bin/sh
# Runs a window test on the X server that DISPLAY names; without one the test counts as skipped (77).
if [ -z "${DISPLAY:-}" ]; then
    echo "no X server (DISPLAY is not set): skipped"
    exit 77
fi
exec "$@"
