#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The hint of Generate under a real X server: the pointer comes to rest on the button, its
# hint is up within 100 ms and is taken down again 2.5 s later, never sooner (a busy machine may
# only make it later).
# Usage: bash e2e-hint.sh path/to/pairwick
set -u
. "$(dirname "$0")/lib.sh"

e2e_init "${1:?usage: e2e-hint.sh path/to/pairwick}"
# A check that no hint comes waits for the program to answer a later request (over AT-SPI).
e2e_a11y
: >"$E2E_WORK/lottnum.txt"
e2e_start
main=$(e2e_wait_ready Pairwick) || e2e_fail "the main window did not appear"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Visible windows of the program besides the main window: the hint, when one is up.
hints_up() {
    xdotool search --onlyvisible --class pairwick 2>/dev/null | grep -vx "$main" | wc -l
}

# Waits up to $1 ms for the number of hints up to become $2; prints the ms it took, or fails.
wait_hints() {
    limit=$1
    want=$2
    start=$(now_ms)
    while :; do
        elapsed=$(($(now_ms) - start))
        if [ "$(hints_up)" -eq "$want" ]; then
            echo "$elapsed"
            return 0
        fi
        [ "$elapsed" -gt "$limit" ] && return 1
        sleep 0.005
    done
}

[ "$(hints_up)" -eq 0 ] || e2e_fail "a window besides the main window is up at start"

# The pointer rests on a number slot, which has no hint, then moves onto Generate (305, 296,
# 160 × 33). A loaded machine may be slow once; the hint must come within 100 ms at least
# once in three tries, and never take longer than a second.
best=""
for try in 1 2 3; do
    xdotool mousemove --window "$main" $SLOT1_AT
    wait_hints 3000 0 >/dev/null || e2e_fail "a hint stayed up away from Generate"
    sleep 0.3 # the pointer rests on the slot, as a user's does
    e2e_answered || e2e_fail "the program did not answer"
    [ "$(hints_up)" -eq 0 ] || e2e_fail "a number slot showed a hint"
    moved=$(now_ms)
    xdotool mousemove --window "$main" $GENERATE_AT
    shown=$(wait_hints 1000 1) || e2e_fail "no hint within 1 s of resting on Generate"
    shown=$(($(now_ms) - moved))
    echo "try $try: hint up after ${shown} ms"
    if [ "$shown" -le 100 ]; then
        best=$shown
        break
    fi
done
[ -n "$best" ] || e2e_fail "the hint took longer than 100 ms in every try"

# Where the hint is: a small window just below and right of the pointer.
hint=$(xdotool search --onlyvisible --class pairwick | grep -vx "$main" | head -n 1)
if command -v xwininfo >/dev/null 2>&1; then
    echo "hint window $hint: $(xwininfo -id "$hint" | awk '/-geometry/ {print $2}')"
fi

# It stays up while the pointer rests, and is taken down 2.5 s after it appeared. The pointer
# came to rest before the hint appeared, so from then on it must be 2500 ms at the least.
sleep 1.8 # the hint's time on the screen is under test
[ "$(hints_up)" -eq 1 ] || e2e_fail "the hint went down before 2 s"
wait_hints 1500 0 >/dev/null || e2e_fail "the hint was still up 3.5 s after it appeared"
up_for=$(($(now_ms) - moved))
echo "hint down ${up_for} ms after the pointer came to rest (up after ${shown} ms)"
[ "$up_for" -ge 2500 ] || e2e_fail "the hint went down ${up_for} ms after the pointer came to rest"

# The pointer still rests on Generate: no second hint follows by itself.
sleep 0.5 # the pointer rests on, as a user's does
e2e_answered || e2e_fail "the program did not answer"
[ "$(hints_up)" -eq 0 ] || e2e_fail "a hint came back without the pointer moving"

e2e_key "$main" Escape 2>/dev/null
e2e_wait_exit 10
echo "PASS: e2e-hint"
