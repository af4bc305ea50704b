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
    # Xvfb picks a free display and writes its number once it takes connections; it never
    # resets between the benchmark's windows.
    numfile=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null; rm -f "$numfile"' EXIT
    n=""
    for _ in $(seq 600); do
        n=$(head -n 1 "$numfile")
        [ -n "$n" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.05
    done
    [ -n "$n" ] || { echo "Xvfb did not start"; exit 1; }
    echo "### xcb under Xvfb"
    DISPLAY=":$n" QT_QPA_PLATFORM=xcb "$bench" "$@" turbo gaps startup
fi
