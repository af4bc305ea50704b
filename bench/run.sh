#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks on the offscreen platform and under Xvfb (xcb). Pass --quick for a
# shorter run (no 29-second Default draw, fewer repetitions). The program is
# build/pairwick_bench unless PAIRWICK_BENCH_PROGRAM names another.
set -e
cd "$(dirname "$0")/.."
bench=${PAIRWICK_BENCH_PROGRAM:-build/pairwick_bench}
[ -x "$bench" ] || { echo "build first: ./scripts/build"; exit 1; }
echo "### offscreen"
QT_QPA_PLATFORM=offscreen "$bench" "$@"
if command -v Xvfb >/dev/null 2>&1; then
    n=$(for d in $(seq 150 190); do [ -e /tmp/.X$d-lock ] || { echo $d; break; }; done)
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null' EXIT
    sleep 1
    echo "### xcb under Xvfb"
    DISPLAY=":$n" QT_QPA_PLATFORM=xcb "$bench" "$@" turbo gaps startup
fi
