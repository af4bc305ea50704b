#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The readers of files from disk under libFuzzer, each for a bounded time (FUZZ_SECONDS, 60 by
# default), from the seed inputs committed in fuzz/corpus/. A crash, a hang, a memory error, a
# broken promise of the reader, or an input slower than SLOW_SECONDS (5 by default: the largest
# inputs take about 1 s under the sanitizers, a cost that grows faster than the input takes far
# longer) fails the run; the input that did it is kept in build-fuzz/. The RTF reader also gets
# inputs of several hundred kilobytes, grown from large generated seeds (long texts, long
# groups, deep nesting, long tables, many escapes), so that the cost of long groups and texts
# is explored. At the end, every input kept is run once more: the figures are the executions,
# the largest input and the slowest one.
set -e
cd "$(dirname "$0")/../.."
seconds=${FUZZ_SECONDS:-60}
slow=${SLOW_SECONDS:-5}

# The clang that scripts/install-deps pins for the release: 14 on Debian 12, 19 on Debian 13.
clang="clang++-14"
[ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 13 ] || clang="clang++-19"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=$clang -DPAIRWICK_FUZZ=ON -DPAIRWICK_WERROR=ON \
    -DPAIRWICK_TESTS=OFF -DPAIRWICK_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target fuzz-lines fuzz-rtf fuzz-cue

ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS UBSAN_OPTIONS

# Large RTF seeds, made here rather than kept in the repository: each is a few hundred kB.
large_rtf_seeds() {
    out=build-fuzz/seeds-rtf
    rm -rf "$out"
    mkdir -p "$out"
    awk 'BEGIN {
        printf "{\\rtf1\\ansi{\\fonttbl{\\f0 Verdana;}}\\f0\\fs20 " > ARGV[1] "/long-text.rtf"
        for (i = 0; i < 30000; i++) printf "fixture %d ", i > ARGV[1] "/long-text.rtf"
        printf "}" > ARGV[1] "/long-text.rtf"
        printf "{\\rtf1 " > ARGV[1] "/long-group.rtf"
        for (i = 0; i < 30000; i++) printf "{\\b\\i x}\\cf1 y" > ARGV[1] "/long-group.rtf"
        printf "}" > ARGV[1] "/long-group.rtf"
        printf "{\\rtf1 " > ARGV[1] "/deep-nesting.rtf"
        for (i = 0; i < 100000; i++) printf "{" > ARGV[1] "/deep-nesting.rtf"
        printf "deep" > ARGV[1] "/deep-nesting.rtf"
        for (i = 0; i < 100000; i++) printf "}" > ARGV[1] "/deep-nesting.rtf"
        printf "{\\rtf1{\\fonttbl" > ARGV[1] "/long-tables.rtf"
        for (i = 0; i < 10000; i++) printf "{\\f%d Verdana;}", i > ARGV[1] "/long-tables.rtf"
        printf "}{\\colortbl;" > ARGV[1] "/long-tables.rtf"
        for (i = 0; i < 10000; i++) printf "\\red%d\\green%d\\blue%d;", i % 256, i % 7, i % 13 > ARGV[1] "/long-tables.rtf"
        printf "}\\f9999\\cf9999 text}" > ARGV[1] "/long-tables.rtf"
        printf "{\\rtf1\\ansicpg1252\\uc1 " > ARGV[1] "/many-escapes.rtf"
        for (i = 0; i < 20000; i++) printf "\\\047e9\\u8364?\\~\\par " > ARGV[1] "/many-escapes.rtf"
        printf "}" > ARGV[1] "/many-escapes.rtf"
        printf "{\\rtf1 a{\\*\\pict " > ARGV[1] "/long-destination.rtf"
        for (i = 0; i < 25000; i++) printf "0123456789abcdef" > ARGV[1] "/long-destination.rtf"
        printf "}b\\bin8 12345678 c}" > ARGV[1] "/long-destination.rtf"
    }' "$out"
}
large_rtf_seeds

# Four runs: the line reader; the RTF reader on small inputs, many per second, for breadth;
# the RTF reader on inputs of up to 512 kB grown from the large seeds, for the cost paths; and
# the check of sound cues (in memory, as a file, and SDL's wave reader on what it accepts).
for run in lines rtf rtf-large cue; do
    target=${run%-large}
    found="build-fuzz/corpus-$run"
    mkdir -p "$found" "build-fuzz/crashes-$run"
    dict=""
    [ -f "fuzz/$target.dict" ] && dict="-dict=fuzz/$target.dict"
    seeds="fuzz/corpus/$target"
    max_len=65536
    if [ "$run" = rtf-large ]; then
        seeds="$seeds build-fuzz/seeds-rtf"
        max_len=524288
    fi
    echo "== fuzz-$run for $seconds s, inputs up to $max_len bytes"
    # New inputs go to the first folder; the seeds are read only.
    # shellcheck disable=SC2086
    if ! build-fuzz/fuzz/fuzz-$target $dict -max_total_time="$seconds" -timeout="$slow" \
        -rss_limit_mb=2048 -max_len="$max_len" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/crashes-$run/" "$found" $seeds \
        >"build-fuzz/fuzz-$run.log" 2>&1; then
        tail -n 60 "build-fuzz/fuzz-$run.log"
        echo "FAIL: fuzz-$run found a fault; the input is in build-fuzz/crashes-$run/"
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/fuzz-$run.log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "build-fuzz/fuzz-$run.log")
    units=$(ls "$found" | wc -l)
    echo "fuzz-$run: $runs inputs run ($speed per second), no fault; $units new inputs kept"
    # Every input kept and every seed, once more, one at a time: the largest and the slowest.
    # shellcheck disable=SC2086
    find "$found" $seeds -type f -print0 | xargs -0 -n 200 build-fuzz/fuzz/fuzz-$target \
        -timeout="$slow" -rss_limit_mb=2048 >"build-fuzz/rerun-$run.log" 2>&1 || {
        tail -n 60 "build-fuzz/rerun-$run.log"
        echo "FAIL: fuzz-$run: a kept input failed or was slower than $slow s when run again"
        exit 1
    }
    # shellcheck disable=SC2086
    largest=$(find "$found" $seeds -type f -printf '%s %p\n' | sort -n | tail -n 1)
    slowest=$(sed -n 's/^Executed \(.*\) in \([0-9]*\) ms$/\2 \1/p' "build-fuzz/rerun-$run.log" |
        sort -n | tail -n 1)
    echo "fuzz-$run: largest input ${largest%% *} bytes (${largest#* }), slowest ${slowest%% *} ms (${slowest#* })"
done
