#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The library, the program and every suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then the whole suite run on that build, end-to-end scripts included.
set -e
cd "$(dirname "$0")/../.."

cmake -S . -B build-sanitize -G Ninja -DPAIRWICK_SANITIZE=ON -DPAIRWICK_BENCH=OFF -DPAIRWICK_WERROR=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-sanitize

# Any finding fails the run. Leak reports stay on, less the allocations that the system
# libraries under Qt keep until exit on purpose (fontconfig, GLib, the X and sound libraries).
# Reports go to files as well, because the end-to-end scripts remove their program's log.
reports="$(pwd)/build-sanitize/reports"
rm -rf "$reports"
mkdir -p "$reports"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:log_path=$reports/asan"
LSAN_OPTIONS="suppressions=$(pwd)/.ci/lsan.supp:print_suppressions=0"
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

# Qt's Wayland plugin keeps its registry's objects, and Mesa what its EGL driver sets up once,
# until exit; their stacks pass through libraries without frame pointers, so only the slow
# unwinder reaches the frames the suppressions name. It runs for the Wayland suite alone: on
# every allocation of every suite it would cost minutes.
status=0
ctest --test-dir build-sanitize --output-on-failure -j2 -E '^e2e-wayland$' || status=1
ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" \
    ctest --test-dir build-sanitize --output-on-failure -R '^e2e-wayland$' || status=1
if [ "$status" -ne 0 ]; then
    for report in "$reports"/*; do
        [ -e "$report" ] || continue
        echo "== $report"
        head -n 80 "$report"
    done
    exit 1
fi
