#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The signals a desktop sends when a session ends (SIGTERM, SIGHUP, SIGINT) end the real program
# in order, as Escape does: the history memo's lines are on disk afterwards, and a second signal
# during that shutdown does not cut it short. Runs on the offscreen platform, and the cases that
# need a window (the start-up box, a draw) under Xvfb.
#
# usage: bash e2e-signals.sh path/to/pairwick
set -u
. "$(dirname "$0")/lib.sh"

PROGRAM=$(readlink -f "${1:?usage: e2e-signals.sh path/to/pairwick}")
[ -x "$PROGRAM" ] || { echo "FAIL: no program at $1"; exit 1; }
WORK=$(mktemp -d /tmp/pairwick-signals.XXXXXX)
APP_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill -KILL "$APP_PID" 2>/dev/null
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts/truetype
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

failures=0
fail() {
    echo "FAIL: $case_name: $*"
    failures=$((failures + 1))
}

signal_number() { kill -l "$1"; }

# The handlers are in place once the signal's bit shows in the caught mask of the process.
handler_installed() { # PID SIGNAL
    local mask
    mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null)
    [ -n "$mask" ] && (((0x$mask >> ($(signal_number "$2") - 1)) & 1))
}

# The kernel drops a signal the process ignores as it is sent: it is never pending, and no
# handler of the program can see it.
signal_ignored() { # PID SIGNAL
    local ign cgt
    ign=$(sed -n 's/^SigIgn:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null)
    cgt=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null)
    [ -n "$ign" ] && [ -n "$cgt" ] || return 1
    (((0x$ign >> ($(signal_number "$2") - 1)) & 1)) &&
        ! (((0x$cgt >> ($(signal_number "$2") - 1)) & 1))
}

# start DIR [env-prefix...]: the program in DIR, every end signal at its default disposition
# (a background job of a script would otherwise inherit SIGINT ignored).
start() {
    local dir=$1
    shift
    (cd "$dir" && exec "$@" env --default-signal=TERM,HUP,INT "$PROGRAM" >"$dir/program.log" 2>&1) &
    APP_PID=$!
}

# wait_ready SIGNAL...: until the program catches each signal named (30 s at most).
wait_ready() {
    local sig deadline=$(($(e2e_now_ms) + 30000))
    while [ "$(e2e_now_ms)" -lt "$deadline" ]; do
        kill -0 "$APP_PID" 2>/dev/null || return 1
        local all=1
        for sig in "$@"; do handler_installed "$APP_PID" "$sig" || all=0; done
        [ "$all" = 1 ] && return 0
        sleep 0.01
    done
    return 1
}

# wait_exit: the program's exit status, or 255 when it has not ended within 60 s.
wait_exit() {
    local deadline=$(($(e2e_now_ms) + 60000))
    while [ "$(e2e_now_ms)" -lt "$deadline" ]; do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            wait "$APP_PID"
            local status=$?
            APP_PID=""
            return $status
        fi
        sleep 0.01
    done
    kill -KILL "$APP_PID" 2>/dev/null
    wait "$APP_PID" 2>/dev/null
    APP_PID=""
    return 255
}

# A folder with a help file and a history of COUNT lines written with LF line ends. The program
# writes every line with CR LF, so the file tells whether shutdown wrote the memo's lines.
prepare() { # NAME COUNT
    local dir="$WORK/$1"
    mkdir "$dir"
    printf 'Pairwick help\r\n' >"$dir/help.txt"
    awk -v n="$2" 'BEGIN { srand(7); for (i = 0; i < n; i++) {
        for (j = 0; j < 6; j++) printf "%02d%s", 1 + int(rand() * 49), (j < 5 ? " " : "\n") } }' \
        >"$dir/lottnum.txt"
    sed 's/$/\r/' "$dir/lottnum.txt" >"$dir/expected.txt"
    echo "$dir"
}

check_written() { # DIR STATUS
    local dir=$1 status=$2
    [ "$status" = 0 ] || fail "exit status $status (128 + n: killed by signal n)"
    cmp -s "$dir/lottnum.txt" "$dir/expected.txt" ||
        fail "lottnum.txt does not hold the memo's lines ($(wc -c <"$dir/lottnum.txt") bytes)"
    local left
    left=$(find "$dir" -maxdepth 1 -name '.lottnum.txt.*' | wc -l)
    [ "$left" = 0 ] || fail "$left temporary file(s) left beside the history"
}

# 1. Each signal alone.
for sig in TERM HUP INT; do
    case_name="SIG$sig"
    dir=$(prepare "one-$sig" 500)
    start "$dir"
    wait_ready TERM HUP INT || fail "the handlers were never installed"
    kill -"$sig" "$APP_PID"
    wait_exit
    check_written "$dir" $?
done

# 2. A second signal right after the first, of the same kind and of another. The pause keeps
#    the two apart (two of a kind still pending at once are one), and the history is large
#    enough that the second comes while the first one's shutdown is still writing it.
for pair in "TERM TERM" "TERM INT" "HUP TERM" "INT HUP"; do
    set -- $pair
    case_name="SIG$1 then SIG$2"
    dir=$(prepare "two-$1-$2" 100000)
    start "$dir"
    wait_ready TERM HUP INT || fail "the handlers were never installed"
    kill -"$1" "$APP_PID"
    sleep 0.01 # the pause between the two signals is under test
    kill -"$2" "$APP_PID" 2>/dev/null
    wait_exit
    check_written "$dir" $?
done

# 3. Signals keep coming for as long as the program runs: some land during the shutdown's
#    write of a large history, and none may cut it short.
case_name="a stream of signals during shutdown"
dir=$(prepare "stream" 300000)
start "$dir"
wait_ready TERM HUP INT || fail "the handlers were never installed"
sent=0
while kill -TERM "$APP_PID" 2>/dev/null; do
    sent=$((sent + 1))
    kill -HUP "$APP_PID" 2>/dev/null
    kill -INT "$APP_PID" 2>/dev/null
    sleep 0.002 # the stream's pace: the signals come as a stream, not all at once
    [ "$sent" -gt 20000 ] && break
done
wait_exit
check_written "$dir" $?
echo "stream: $sent rounds of three signals before the program ended"

# The cases that need a real window (4 and 6) share one X server, and the draw's case the
# window's accessibility tree.
XVFB_PID=""
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    no_x="Xvfb or xdotool is not installed"
elif e2e_xvfb "$WORK/display"; then
    XVFB_PID=$E2E_XVFB_PID
    n=${E2E_DISPLAY#:}
    no_x=""
else
    no_x="the X server did not start"
    case_name="the X server" fail "it did not start"
fi

# 4. A signal while the start-up error box waits for an answer (no history yet): the box gives
#    way, start-up ends, and shutdown creates the history from the empty memo.
case_name="SIGTERM during the start-up error box"
if [ -z "$no_x" ]; then
    dir=$(prepare "startup-box" 1)
    rm "$dir/lottnum.txt"
    start "$dir" env DISPLAY=":$n" QT_QPA_PLATFORM=xcb
    E2E_APP_PID=$APP_PID E2E_WORK=$dir
    wait_ready TERM || fail "the handlers were never installed"
    DISPLAY=":$n" e2e_wait_window '         Generator' 30 >/dev/null || fail "no start-up error box"
    E2E_APP_PID="" E2E_WORK=""
    kill -TERM "$APP_PID"
    wait_exit
    status=$?
    [ "$status" = 0 ] || fail "exit status $status"
    [ -f "$dir/lottnum.txt" ] && [ ! -s "$dir/lottnum.txt" ] || fail "no empty lottnum.txt was created"
else
    skipped="$case_name: $no_x"
fi

# 5. Started under nohup, SIGHUP stays ignored; SIGTERM still ends the program in order.
case_name="SIGHUP under nohup"
dir=$(prepare "nohup" 500)
(cd "$dir" && exec env --default-signal=TERM,INT --ignore-signal=HUP "$PROGRAM" >"$dir/program.log" 2>&1) &
APP_PID=$!
wait_ready TERM INT || fail "the handlers were never installed"
# Ignored before and after it is sent: the SIGHUP was dropped on sending, and nothing of it
# is left to come.
signal_ignored "$APP_PID" HUP || fail "SIGHUP is not ignored before it is sent"
kill -HUP "$APP_PID"
signal_ignored "$APP_PID" HUP || fail "SIGHUP is not ignored after it was sent"
if kill -0 "$APP_PID" 2>/dev/null; then
    cmp -s "$dir/lottnum.txt" "$dir/expected.txt" && fail "the history was written on an ignored SIGHUP"
    kill -TERM "$APP_PID"
    wait_exit
    check_written "$dir" $?
else
    fail "an ignored SIGHUP ended the program"
    wait "$APP_PID" 2>/dev/null
    APP_PID=""
fi

# 6. A signal in the middle of a draw (128 numbers at the default speed take half a minute):
#    the draw notices the end in its message pump, its remaining spins return at once, and the
#    program ends within seconds, writing the history. Needs a real window and its
#    accessibility tree, to see that the draw is on.
case_name="SIGTERM during a draw"
[ -n "$no_x" ] || no_x=$(e2e_a11y_missing)
if [ -z "$no_x" ]; then
    e2e_a11y
    dir=$(prepare "draw" 500)
    (cd "$dir" && DISPLAY=":$n" QT_QPA_PLATFORM=xcb exec env --default-signal=TERM,HUP,INT \
        "$PROGRAM" >"$dir/program.log" 2>&1) &
    APP_PID=$!
    # The waits of lib.sh give up when this program ends, and show its log.
    E2E_APP_PID=$APP_PID E2E_WORK=$dir
    win=$(DISPLAY=":$n" e2e_wait_ready Pairwick 30) || win=""
    if [ -z "$win" ]; then
        fail "the main window did not appear"
    else
        # Generate, at its place in the window's design. The draw is on once Generate is off.
        DISPLAY=":$n" xdotool mousemove --window "$win" $GENERATE_AT click 1
        generate_off() { e2e_is "push button" Generate enabled; [ $? = 1 ]; }
        wait_until 30 generate_off || fail "Generate did not start a draw"
        title=$(DISPLAY=":$n" xdotool getwindowname "$win" 2>/dev/null)
        case "$title" in *created*) fail "the draw was over before the signal ($title)" ;; esac
        kill -TERM "$APP_PID"
        # The end within seconds is under test: 15 s at most.
        if wait_until 15 eval '! kill -0 "$APP_PID" 2>/dev/null'; then
            wait "$APP_PID"
            status=$?
            APP_PID=""
            check_written "$dir" "$status"
        else
            fail "the program was still running 15 s after the signal"
        fi
    fi
    E2E_APP_PID="" E2E_WORK=""
else
    skipped="$case_name: $no_x"
fi
[ -z "$XVFB_PID" ] || { kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; }

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s); program logs under $WORK"
    E2E_KEEP=1
    exit 1
fi
# A case that could not run makes the whole suite a skip, not a pass.
[ -z "${skipped:-}" ] || e2e_skip "$skipped (every other case passed)"
echo "PASS: every end signal writes the history; later signals are swallowed"
