#!/bin/sh
# The readers of files from disk under libFuzzer, each for a bounded time (FUZZ_SECONDS, 60 by
# default), from the seed inputs committed in fuzz/corpus/. A crash, a hang, a memory error or
# a broken promise of the reader fails the run; the input that did it is kept in build-fuzz/.
set -e
cd "$(dirname "$0")/../.."
seconds=${FUZZ_SECONDS:-60}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DPAIRWICK_FUZZ=ON -DPAIRWICK_WERROR=ON \
    -DPAIRWICK_TESTS=OFF -DPAIRWICK_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target fuzz-lines fuzz-rtf

ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS UBSAN_OPTIONS

for target in lines rtf; do
    found="build-fuzz/corpus-$target"
    mkdir -p "$found" "build-fuzz/crashes-$target"
    dict=""
    [ -f "fuzz/$target.dict" ] && dict="-dict=fuzz/$target.dict"
    echo "== fuzz-$target for $seconds s"
    # New inputs go to the first folder; the committed seeds are read only.
    if ! build-fuzz/fuzz/fuzz-$target $dict -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/crashes-$target/" "$found" "fuzz/corpus/$target" \
        >"build-fuzz/fuzz-$target.log" 2>&1; then
        tail -n 60 "build-fuzz/fuzz-$target.log"
        echo "FAIL: fuzz-$target found a fault; the input is in build-fuzz/crashes-$target/"
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/fuzz-$target.log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "build-fuzz/fuzz-$target.log")
    units=$(ls "$found" | wc -l)
    echo "fuzz-$target: $runs inputs run ($speed per second), no fault; $units new inputs kept"
done
