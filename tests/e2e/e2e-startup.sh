#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and Escape of the real program under Xvfb, as a user meets them: the first run
# in an empty folder shows the open error of the missing history, and Escape leaves an empty
# history behind; a run in a folder with a history shows no box and keeps it as it was.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

# First run: no history.
e2e_start
box=$(e2e_wait_ready "         Generator") || e2e_fail "no error box for the missing history"
xdotool search --name "^Pairwick\$" >/dev/null 2>&1 &&
    xdotool search --onlyvisible --name "^Pairwick\$" >/dev/null 2>&1 &&
    e2e_fail "the main window showed before the error box was answered"
e2e_key "$box" Return
win=$(e2e_wait_ready "Pairwick") || e2e_fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" = 802 ] && [ "$HEIGHT" = 579 ] || e2e_fail "window is ${WIDTH}x${HEIGHT}, not 802x579"
[ -e "$E2E_WORK/lottnum.txt" ] && e2e_fail "lottnum.txt exists before shutdown"
e2e_key "$win" Escape
e2e_wait_exit
[ -f "$E2E_WORK/lottnum.txt" ] || e2e_fail "Escape did not create lottnum.txt"
[ -s "$E2E_WORK/lottnum.txt" ] && e2e_fail "lottnum.txt is not empty"
echo "ok: first run, error box answered, window 802x579, empty history written"

# Second run: a history is there.
printf '01 02 03 04 05 06\r\n11 19 23 30 41 49\r\n' >"$E2E_WORK/expected"
cp "$E2E_WORK/expected" "$E2E_WORK/Lottnum.txt"
rm -f "$E2E_WORK/lottnum.txt"
e2e_start
win=$(e2e_wait_ready "Pairwick") || e2e_fail "the main window did not appear"
xdotool search --onlyvisible --name "^         Generator\$" >/dev/null 2>&1 &&
    e2e_fail "an error box appeared although the history exists"
e2e_key "$win" Escape
e2e_wait_exit
cmp -s "$E2E_WORK/expected" "$E2E_WORK/Lottnum.txt" || e2e_fail "Escape changed the history"
[ "$(find "$E2E_WORK" -maxdepth 1 -iname lottnum.txt | wc -l)" = 1 ] || e2e_fail "a second history file appeared"
echo "ok: second run, no box, history kept"
