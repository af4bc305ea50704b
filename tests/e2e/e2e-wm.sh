#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real window manager (openbox on Xvfb), as a desktop user meets it:
# each window (the error boxes, the main window, the help window) is mapped, activated,
# focused and on top when it comes, and carries the program's icon; an error box lies over
# the main window; the window manager's close button ends the program as Escape does,
# writing the history and letting the folder's lock go.
set -u
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wm.sh"
e2e_init "$1"
e2e_skip_unless wmctrl xwininfo
wm_start

BOX="         Generator"
HELP="            "
LOCK="$E2E_WORK/.pairwick.lock"

# expect_icon NAME ID: fails unless the window carries the program's icon, whose sizes run
# from 16 × 16 (the built-in ones, and those an icon theme holds, all do).
expect_icon() {
    wm_has_icon "$2" 16x16 32x32 48x48 ||
        e2e_fail "$1 lacks the program's icon (_NET_WM_ICON sizes: '$(wm_icon_sizes "$2")')"
}

# expect_in_front NAME ID: fails unless the window is in front, with the program's icon.
expect_in_front() {
    wait_until 20 wm_in_front "$2" || e2e_fail "$1 is not in front: $(wm_state "$2")"
    expect_icon "$1" "$2"
}

# A first start without a history: the open error comes first, in front.
e2e_start
box=$(e2e_wait_window "$BOX") || e2e_fail "no error box for the missing history"
expect_in_front "the start-up error box" "$box"
xdotool key Return
win=$(e2e_wait_window "Pairwick") || e2e_fail "the main window did not appear"
expect_in_front "the main window" "$win"
xprop -id "$win" WM_CLASS | grep -q '"pairwick", "pairwick"' ||
    e2e_fail "the main window's class is $(xprop -id "$win" WM_CLASS)"
echo "ok: the start-up error box, then the main window, each in front with the icon ($(wm_icon_sizes "$win"))"

# Help: the help window comes in front of the main window; Escape gives the main window back.
xdotool key alt+h
help=$(e2e_wait_window "$HELP") || e2e_fail "the help window did not appear"
expect_in_front "the help window" "$help"
xdotool key Escape
wait_until 20 wm_in_front "$win" || e2e_fail "after the help, $(wm_state "$win")"
echo "ok: the help window in front with the icon; after Escape the main window again"

# Exit while the history is still missing: its error box lies over the main window.
xdotool key alt+x
box=$(e2e_wait_window "$BOX") || e2e_fail "Exit showed no error box"
expect_in_front "Exit's error box" "$box"
transient=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
[ -n "$transient" ] && [ "$(printf '%d' "$transient")" = "$win" ] ||
    e2e_fail "Exit's error box is not over the main window (transient for '$transient')"
xdotool key Return
wait_until 20 wm_in_front "$win" || e2e_fail "after the box, $(wm_state "$win")"
echo "ok: Exit's error box over the main window, in front; after OK the main window again"

# A second start in the same folder: its busy box carries the icon too, and the first program
# runs on.
first=$E2E_APP_PID
e2e_start
busy=$(e2e_wait_window "$BOX") || e2e_fail "the second start showed no busy box"
expect_icon "the busy box" "$busy"
xdotool key Return
e2e_wait_exit
E2E_APP_PID=$first
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the first program ended with the second"
echo "ok: the second start's busy box has the icon"

# Escape ends the first run; its empty history is written.
xdotool key Escape
e2e_wait_exit
[ -f "$E2E_WORK/lottnum.txt" ] && [ ! -s "$E2E_WORK/lottnum.txt" ] ||
    e2e_fail "Escape did not write an empty history"
[ ! -e "$LOCK" ] || e2e_fail "Escape left the lock behind"

# The window manager's close button ends the program as Escape does: the history memo is
# written (the file, removed while the program runs, comes back with its lines) and the lock
# goes.
printf '01 02 03 04 05 06\r\n11 19 23 30 41 49\r\n' >"$E2E_WORK/expected"
cp "$E2E_WORK/expected" "$E2E_WORK/lottnum.txt"
e2e_start
win=$(e2e_wait_window "Pairwick") || e2e_fail "the main window did not appear"
expect_in_front "the main window" "$win"
[ -f "$LOCK" ] || e2e_fail "the program holds no lock"
rm "$E2E_WORK/lottnum.txt"
wm_close "$win" || e2e_fail "wmctrl could not ask openbox to close the window"
e2e_wait_exit
cmp -s "$E2E_WORK/expected" "$E2E_WORK/lottnum.txt" ||
    e2e_fail "the close button did not write the history: $(od -c "$E2E_WORK/lottnum.txt" 2>&1 | head -n 3)"
[ ! -e "$LOCK" ] || e2e_fail "the close button left the lock behind"
echo "ok: openbox's close button ended the program, wrote the history and let the lock go"
