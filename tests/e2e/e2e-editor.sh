#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The editor as the real program starts it, with stand-in openers first on PATH, in a folder
# whose path holds blanks and non-ASCII letters (where Debian's xdg-open gives up with status
# 3 and gio open works):
#  - xdg-open fails with 3 and gio succeeds: Print File and the fixtures page's Print open
#    their files through gio, one argument each, spelled as on disk.
#  - every opener fails: the program goes on (the fixtures page still prints) and reports
#    nothing: no box, nothing from the openers in its output.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

club="$E2E_WORK/Club Ünïon 2026 & Co"
bin="$E2E_WORK/bin"
mkdir -p "$club" "$bin"
: >"$club/lottnum.txt"
printf 'Pairwick help\r\n' >"$club/help.txt"

# stand_in NAME STATUS: an opener that notes its name and arguments in calls.log, complains
# on stderr and ends with STATUS.
stand_in() {
    cat >"$bin/$1" <<EOF
#!/bin/sh
{ printf '%s' "$1"; for a in "\$@"; do printf ' [%s]' "\$a"; done; echo; } >>"$E2E_WORK/calls.log"
echo "$1: stand-in complaint" >&2
exit $2
EOF
    chmod +x "$bin/$1"
}

start_in_club() {
    : >"$E2E_WORK/calls.log"
    (cd "$club" && PATH="$bin" QT_QPA_PLATFORM=xcb exec "$E2E_PROGRAM" \
        >"$E2E_WORK/program.log" 2>&1) &
    E2E_APP_PID=$!
    WIN=$(e2e_wait_ready "Pairwick") || e2e_fail "the main window did not appear"
}

# wait_calls N: waits up to 10 s until calls.log holds N lines.
calls_at_least() { [ "$(wc -l <"$E2E_WORK/calls.log")" -ge "$1" ]; }
wait_calls() { wait_until 10 calls_at_least "$1"; }

# weekly: opens the fixtures page (alt+w) and waits until it is up: its caption is empty, and
# the window's name is no longer "Pairwick".
page_open() { [ "$(xdotool getwindowname "$WIN" 2>/dev/null)" != Pairwick ]; }
weekly() {
    e2e_key "$WIN" alt+w
    wait_until 10 page_open || e2e_fail "alt+w did not open the fixtures page"
}

# openers_reaped: no child of the program is left, not even one that has ended and not been
# reaped. The program reaps an opener as it handles its end: whatever that end shows (a box)
# is on its way to the screen, and is up once the program has answered a later key.
openers_reaped() { ! grep -qs "^PPid:[[:space:]]*$E2E_APP_PID\$" /proc/[0-9]*/status; }
reaped() { wait_until 10 openers_reaped || e2e_fail "the program did not reap its openers"; }
title_now() { [ "$(xdotool getwindowname "$WIN" 2>/dev/null)" = "$1" ]; }

no_box() {
    xdotool search --onlyvisible --name "^         Generator\$" >/dev/null 2>&1 &&
        e2e_fail "$1"
    return 0
}

# --- xdg-open fails with 3, gio opens -------------------------------------------------------
stand_in xdg-open 3
stand_in gio 0
start_in_club
e2e_key "$WIN" alt+p
wait_calls 2 || e2e_fail "Print File did not try xdg-open and then gio: $(cat "$E2E_WORK/calls.log")"
expected="xdg-open [$club/matches.txt]
gio [open] [$club/matches.txt]"
[ "$(cat "$E2E_WORK/calls.log")" = "$expected" ] ||
    e2e_fail "Print File called: $(cat "$E2E_WORK/calls.log")"
echo "ok: Print File: xdg-open failed with 3, gio opened $club/matches.txt"

: >"$E2E_WORK/calls.log"
weekly
e2e_key "$WIN" alt+i
wait_calls 2 || e2e_fail "Print did not try xdg-open and then gio: $(cat "$E2E_WORK/calls.log")"
[ -f "$club/Fixtures.txt" ] || e2e_fail "Print wrote no Fixtures.txt"
expected="xdg-open [$club/Fixtures.txt]
gio [open] [$club/Fixtures.txt]"
[ "$(cat "$E2E_WORK/calls.log")" = "$expected" ] ||
    e2e_fail "Print called: $(cat "$E2E_WORK/calls.log")"
no_box "a box appeared"
e2e_key "$WIN" Escape 2>/dev/null
e2e_wait_exit
# The program has ended: no opener can follow any more.
[ "$(wc -l <"$E2E_WORK/calls.log")" = 2 ] || e2e_fail "an opener ran after gio had opened the file"
echo "ok: the fixtures page's Print: gio opened Fixtures.txt, nothing after it"

# --- every opener fails ---------------------------------------------------------------------
stand_in gio 2
rm -f "$club/Fixtures.txt"
start_in_club
e2e_key "$WIN" alt+p
wait_calls 2 || e2e_fail "Print File did not try both openers: $(cat "$E2E_WORK/calls.log")"
reaped
# It goes on: the fixtures page opens (the program has answered a key since the openers ended)
# and prints.
e2e_key "$WIN" alt+w
wait_until 10 page_open || {
    no_box "a box appeared when no opener could open the file"
    e2e_fail "alt+w did not open the fixtures page"
}
no_box "a box appeared when no opener could open the file"
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended"
e2e_key "$WIN" alt+i
wait_until 5 test -f "$club/Fixtures.txt" ||
    e2e_fail "after the failed openers the fixtures page did not print"
# Both openers of the print have been tried and have failed: a box for them would be up.
wait_calls 4 || e2e_fail "Print did not try both openers: $(cat "$E2E_WORK/calls.log")"
reaped
# A key answered after that: Down on the league-size list chooses eight teams.
e2e_key "$WIN" Down
wait_until 10 title_now "Fixtures Generator-Eight Teams" || {
    no_box "a box appeared when no opener could open Fixtures.txt"
    e2e_fail "Down on the fixtures page was not answered (caption: $(xdotool getwindowname "$WIN"))"
}
no_box "a box appeared when no opener could open Fixtures.txt"
e2e_key "$WIN" Escape 2>/dev/null
e2e_wait_exit
grep -q "stand-in complaint" "$E2E_WORK/program.log" &&
    e2e_fail "the openers' complaints reached the program's output: $(cat "$E2E_WORK/program.log")"
head -n 2 "$E2E_WORK/calls.log" | cut -d' ' -f1 | tr '\n' ' ' | grep -qx "xdg-open gio " ||
    e2e_fail "the openers were not tried in order: $(cat "$E2E_WORK/calls.log")"
echo "ok: every opener failed: no box, no output, the program went on"
