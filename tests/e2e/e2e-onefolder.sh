#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One program per folder, with the real program under Xvfb. A second start in a folder where
# one runs shows the error box and ends, touching no file, and the first saves and ends as
# usual; a start in another folder is not hindered; a lock left by a killed program does not
# stop the next start; an orderly end by Escape or by a signal lets the lock go. And the
# folder is known by its path: deleted and made again while the program runs, it is used again.
# Whatever a power cut or a sync tool leaves in the lock's place does not stop a start, and a
# second start brings the running window forward once its box is answered.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
# The controls are pressed by their accessible names.
e2e_a11y

LOCK="$E2E_WORK/.pairwick.lock"
BOX_TITLE='         Generator'

gone() { ! kill -0 "$1" 2>/dev/null; }
# start_in FOLDER: starts another program there; its id is in $pid.
start_in() {
    (cd "$1" && QT_QPA_PLATFORM=xcb exec "$E2E_PROGRAM" >/dev/null 2>&1) &
    pid=$!
}
# refused_in FOLDER WHAT: a second start in FOLDER, where a program runs, shows the error box
# and no main window beside those there were; the box answered, the second program ends. Its
# id is in $second, its exit status in $status; WHAT begins each failure.
refused_in() {
    local windows
    windows=$(xdotool search --onlyvisible --name '^Pairwick$' | wc -l)
    start_in "$1"
    second=$pid
    box=$(e2e_wait_window "$BOX_TITLE" 30) || e2e_fail "$2: the second start showed no error box"
    [ "$(xdotool search --onlyvisible --name '^Pairwick$' | wc -l)" = "$windows" ] ||
        e2e_fail "$2: the second start opened a main window"
    e2e_key "$box" Return || e2e_fail "$2: the box did not take the keyboard focus"
    wait_until 20 gone "$second" || e2e_fail "$2: the second program did not end after the box"
    wait "$second"
    status=$?
}

printf '01 02 03 04 05 06\r\n' >"$E2E_WORK/lottnum.txt"
cp "$E2E_WORK/lottnum.txt" "$E2E_WORK/before"

# 1. The first program holds the folder.
e2e_start
win=$(e2e_wait_ready "Pairwick") || e2e_fail "the first program's window did not appear"
[ -f "$LOCK" ] || e2e_fail "the first program holds no lock in its folder"

# 2. A second start in the same folder: the error box, no main window, no file touched.
stamp=$(stat -c '%Y.%y' "$E2E_WORK/lottnum.txt")
refused_in "$E2E_WORK" "in the same folder"
[ "$status" = 1 ] || e2e_fail "the second program ended with status $status, not 1"
cmp -s "$E2E_WORK/before" "$E2E_WORK/lottnum.txt" || e2e_fail "the second start changed the history"
[ "$(stat -c '%Y.%y' "$E2E_WORK/lottnum.txt")" = "$stamp" ] || e2e_fail "the second start wrote the history"
[ "$(ls -A "$E2E_WORK" | sort | tr '\n' ' ')" = ".pairwick.lock before help.txt lottnum.txt program.log " ] ||
    e2e_fail "the second start left files: $(ls -A "$E2E_WORK" | tr '\n' ' ')"
[ -f "$LOCK" ] || e2e_fail "the second start took the first program's lock away"
echo "ok: a second start in the folder showed the box and ended with status 1, touching nothing"

# 3. A start in another folder runs beside the first.
other=$(mktemp -d /tmp/pairwick-e2e-other.XXXXXX)
printf 'help\r\n' >"$other/help.txt"
: >"$other/lottnum.txt"
start_in "$other"
third=$pid
two_windows() { [ "$(xdotool search --onlyvisible --name '^Pairwick$' | wc -l)" = 2 ]; }
wait_until 30 two_windows ||
    e2e_fail "a start in another folder did not open its window"
kill -TERM "$third"
wait_until 20 gone "$third" || e2e_fail "the program in the other folder did not end on SIGTERM"
[ ! -e "$other/.pairwick.lock" ] || e2e_fail "SIGTERM left the lock behind"
rm -rf "$other"
echo "ok: a program in another folder ran beside it and let its lock go on SIGTERM"

# 4. The first program, not disturbed, saves a lottery draw and ends by Escape.
e2e_press "radio button" Lottery || e2e_fail "could not choose Lottery"
wait_until 10 title_is "Lottery Numbers" || e2e_fail "choosing Lottery did not set the caption"
# The lottery's draw button, where Generate was, is named Lottery.
e2e_press "push button" Lottery || e2e_fail "could not press Lottery"
saved() { [ "$(wc -c <"$E2E_WORK/lottnum.txt")" = 38 ]; }
# Save is off until the draw has ended: it is pressed again until the line is in, each press
# given a second to write it.
save_tried() { e2e_press "push button" "Save to File" && wait_until 1 saved; }
wait_until 60 save_tried || e2e_fail "the lottery draw was never saved"
cp "$E2E_WORK/lottnum.txt" "$E2E_WORK/expected"
e2e_key "$win" Escape 2>/dev/null
e2e_wait_exit
cmp -s "$E2E_WORK/expected" "$E2E_WORK/lottnum.txt" || e2e_fail "the saved line did not survive"
head -c 19 "$E2E_WORK/lottnum.txt" | cmp -s - "$E2E_WORK/before" || e2e_fail "the old line is gone"
[ ! -e "$LOCK" ] || e2e_fail "Escape left the lock behind"
echo "ok: the first program saved '$(tail -c 19 "$E2E_WORK/lottnum.txt" | head -c 17)' and let the lock go"

# 5. A program killed outright leaves its lock; the next start takes it over.
e2e_start
win=$(e2e_wait_ready "Pairwick") || e2e_fail "the window did not appear"
kill -KILL "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null
E2E_APP_PID=""
[ -f "$LOCK" ] || e2e_fail "the killed program left no lock to take over"
dead=$(sed -n 1p "$LOCK")
e2e_start
# A sanitizer build on a busy machine may take long to start; say what stood in the way.
win=$(e2e_wait_ready "Pairwick" 60) || {
    echo "lock: $(tr '\n' ' ' <"$LOCK" 2>/dev/null); holder $dead: $(ps -o stat=,comm= -p "$dead")" >&2
    echo "windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
    echo "program log:" >&2
    tail -n 20 "$E2E_WORK/program.log" >&2
    e2e_fail "a stale lock stopped the next start"
}
[ -z "$(xdotool search --onlyvisible --name "^${BOX_TITLE}\$" 2>/dev/null)" ] ||
    e2e_fail "a stale lock gave an error box"
e2e_key "$win" Escape 2>/dev/null
e2e_wait_exit
[ ! -e "$LOCK" ] || e2e_fail "the program that took over left the lock behind"
cmp -s "$E2E_WORK/expected" "$E2E_WORK/lottnum.txt" || e2e_fail "the history changed"
echo "ok: a killed program's lock was taken over by the next start"
# 6. The working folder deleted while the program runs: Save fails with the box; made again
# under the same path, it takes the next Save, and shutdown writes the history there.
e2e_start
win=$(e2e_wait_ready "Pairwick") || e2e_fail "the window did not appear"
e2e_press "radio button" "4 Numbers" || e2e_fail "could not choose 4 Numbers"
e2e_press "push button" Generate || e2e_fail "could not press Generate"
wait_until 30 title_is "2 Matches created" || e2e_fail "the cup draw did not finish"
kept=$(mktemp)
cp "$E2E_WORK/expected" "$kept"
rm -rf "$E2E_WORK"
e2e_press "push button" "Save to File" || e2e_fail "could not press Save to File"
box=$(e2e_wait_window "$BOX_TITLE" 20) || e2e_fail "no error box while the folder was gone"
e2e_key "$box" Return 2>/dev/null
gone_box() { [ -z "$(xdotool search --onlyvisible --name "^${BOX_TITLE}\$" 2>/dev/null)" ]; }
wait_until 10 gone_box || e2e_fail "the error box did not go"
mkdir "$E2E_WORK"
e2e_press "push button" "Save to File" || e2e_fail "could not press Save to File"
wait_until 10 test -s "$E2E_WORK/Matches.txt" || e2e_fail "Save did not write into the folder made again"
[ "$(tr -cd '\n' <"$E2E_WORK/Matches.txt" | wc -c)" = 2 ] || e2e_fail "Matches.txt is not two lines"
e2e_key "$win" Escape 2>/dev/null
e2e_wait_exit
cmp -s "$kept" "$E2E_WORK/lottnum.txt" || e2e_fail "shutdown did not write the history into the folder made again"
rm -f "$kept"
echo "ok: a working folder deleted and made again took the next Save and the history"

# 7. What a power cut, a sync tool or a user leaves in the lock's place: the next start opens
# its window without a box, and holds the folder (a start beside it gets the box).
printf 'Pairwick help\r\n' >"$E2E_WORK/help.txt"
for found in empty garbage "empty folder" "folder with a file" "dangling link"; do
    case $found in
        empty) : >"$LOCK" ;;
        garbage) head -c 300 /dev/urandom >"$LOCK" ;;
        "empty folder") mkdir "$LOCK" ;;
        "folder with a file") mkdir "$LOCK" && echo kept >"$LOCK/notes" ;;
        "dangling link") ln -s "$E2E_WORK/nowhere/.pairwick.lock" "$LOCK" ;;
    esac
    e2e_start
    win=$(e2e_wait_window "Pairwick") || e2e_fail "a lock found $found stopped the start"
    [ -z "$(xdotool search --onlyvisible --name "^${BOX_TITLE}\$" 2>/dev/null)" ] ||
        e2e_fail "a lock found $found gave a box"
    refused_in "$E2E_WORK" "beside a lock found $found"
    e2e_key "$win" Escape || e2e_fail "the window did not take the keyboard focus"
    e2e_wait_exit
    case $found in
        "folder with a file") [ "$(cat "$LOCK/notes")" = kept ] || e2e_fail "the folder in the lock's place lost its file"
            rm -rf "$LOCK" ;;
        *) [ ! -e "$LOCK" ] && [ ! -L "$LOCK" ] || e2e_fail "a lock found $found was left behind" ;;
    esac
    [ ! -e "$E2E_WORK/nowhere" ] || e2e_fail "the dangling link was followed"
    echo "ok: a lock found $found was taken over, and the folder held"
done

# 8. A second start brings the running window forward once its box is answered: above the
# window of a program in another folder, and with the keyboard. Under bare Xvfb, and under a
# window manager (openbox) where one is installed, whose active window it then is.
# in_front MODE A B: whether window A has the keyboard and is stacked above window B.
in_front() {
    local a b order
    a=$(printf '0x%x' "$2")
    b=$(printf '0x%x' "$3")
    if [ "$1" = bare ]; then
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$2" ] || return 1
        # The root's children, top first.
        order=$(xwininfo -root -children | awk '{ print $1 }')
    else
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$2" ] || return 1
        # The window manager's list, bottom first.
        order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n' | tac)
    fi
    [ "$(grep -m 1 -x -e "$a" -e "$b" <<<"$order")" = "$a" ]
}
raise_case() {
    local mode=$1 first otherwin second status
    e2e_start
    first=$(e2e_wait_window "Pairwick") || e2e_fail "$mode: the window did not appear"
    start_in "$other"
    third=$pid
    wait_until 30 two_windows || e2e_fail "$mode: the window of the other folder did not appear"
    otherwin=$(xdotool search --onlyvisible --name '^Pairwick$' | grep -vx "$first" | head -n 1)
    wait_until 20 in_front "$mode" "$otherwin" "$first" ||
        e2e_fail "$mode: the window of the other folder did not come in front"
    refused_in "$E2E_WORK" "$mode"
    [ "$status" = 1 ] || e2e_fail "$mode: the second program ended with status $status, not 1"
    wait_until 20 in_front "$mode" "$first" "$otherwin" ||
        e2e_fail "$mode: the running window was not brought forward (keyboard in $(xdotool getwindowfocus 2>/dev/null))"
    kill -TERM "$third"
    wait_until 20 gone "$third" || e2e_fail "$mode: the program in the other folder did not end"
    e2e_key "$first" Escape || e2e_fail "the window did not take the keyboard focus"
    e2e_wait_exit
    echo "ok: $mode: the second start brought the running window forward, keyboard and all"
}
other=$(mktemp -d /tmp/pairwick-e2e-other.XXXXXX)
printf 'help\r\n' >"$other/help.txt"
: >"$other/lottnum.txt"
raise_case bare
if command -v openbox >/dev/null 2>&1; then
    # Its theme and settings from the system, the program's folders staying the suite's own.
    XDG_DATA_DIRS=/usr/share XDG_CONFIG_DIRS=/etc/xdg openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_until 30 wm_running || e2e_fail "openbox did not start"
    raise_case openbox
    kill "$wm"
    wait "$wm" 2>/dev/null
else
    e2e_skip_case "under a window manager: openbox is not installed"
fi
rm -rf "$other"

# 9. A full disk: the first program holds the folder all the same, and a second start gets the
# box rather than a window beside it.
disk=$(mktemp -d /tmp/pairwick-e2e-disk.XXXXXX)
if mount -t tmpfs -o size=64k tmpfs "$disk" 2>/dev/null; then
    first="" second="" p=""
    # The programs first, which work in it; a lazy unmount for anything else still there.
    trap 'for p in $first $second; do kill "$p"; wait "$p"; done 2>/dev/null
          umount -l "$disk"; rmdir "$disk"; e2e_cleanup' EXIT
    printf 'Pairwick help\r\n' >"$disk/help.txt"
    : >"$disk/lottnum.txt"
    head -c 1M /dev/zero >"$disk/fill" 2>/dev/null  # as much as fits
    start_in "$disk"
    first=$pid
    win=$(e2e_wait_window "Pairwick") || e2e_fail "on a full disk the window did not appear"
    refused_in "$disk" "on a full disk"
    # Room again, so that shutdown writes the history.
    rm -f "$disk/fill"
    e2e_key "$win" Escape || e2e_fail "the window did not take the keyboard focus"
    wait_until 20 gone "$first" || e2e_fail "the program on the full disk did not end"
    [ ! -e "$disk/.pairwick.lock" ] || e2e_fail "the program on the full disk left its lock"
    first="" second=""
    echo "ok: on a full disk the folder was held, and a second start got the box"
else
    rmdir "$disk"
    e2e_skip_case "a full disk: mounting a small file system is not permitted here"
fi
echo "PASS: one program per folder"
