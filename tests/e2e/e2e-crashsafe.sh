#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fault injection: the real program is killed with SIGKILL at random moments, hundreds of times,
# many of them in the middle of writing the history. Afterwards the history file is always one
# of the two complete versions, the one before the write or the one after, never a part of one
# and never empty.
#
# How a round works: the program starts on the offscreen platform in a folder of its own, on a
# history of a few thousand lines written with LF line ends (the old version). SIGTERM makes it
# end in order, and shutdown writes the history memo with CR LF line ends (the new version).
# After a random pause, short enough to land mostly inside that shutdown, the program is
# stopped (SIGSTOP, so that what it is doing can be seen: an open temporary file means the
# kill lands during the write), then killed with SIGKILL. One round in ten kills it during
# start-up instead, without SIGTERM.
#
# usage: bash e2e-crashsafe.sh path/to/pairwick
# CRASHSAFE_ROUNDS (default 300) and CRASHSAFE_WORKERS (default 3) change the size of the run.
set -u
. "$(dirname "$0")/lib.sh"

PROGRAM=$(readlink -f "${1:?usage: e2e-crashsafe.sh path/to/pairwick}")
[ -x "$PROGRAM" ] || { echo "FAIL: no program at $1"; exit 1; }
ROUNDS=${CRASHSAFE_ROUNDS:-300}
WORKERS=${CRASHSAFE_WORKERS:-3}
WORK=$(mktemp -d /tmp/pairwick-crashsafe.XXXXXX)
cleanup() {
    local pid
    for pid in $(jobs -p); do kill -KILL "$pid" 2>/dev/null; done
    mountpoint -q "$WORK/tiny" 2>/dev/null && umount "$WORK/tiny"
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts/truetype
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

now_us() { echo $(($(date +%s%N) / 1000)); }

# start DIR: sets PID. Every end signal at its default disposition, whatever this shell has.
start() {
    (cd "$1" && exec env --default-signal=TERM,HUP,INT "$PROGRAM" >/dev/null 2>&1) &
    PID=$!
}

# The program catches SIGTERM (bit 15 of the caught mask): its signal watcher is in place.
ready() {
    local mask
    mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$PID/status" 2>/dev/null)
    [ -n "$mask" ] && (((0x$mask >> 14) & 1))
}

wait_ready() {
    local deadline=$(($(e2e_now_ms) + 30000))
    while [ "$(e2e_now_ms)" -lt "$deadline" ]; do
        ready && return 0
        kill -0 "$PID" 2>/dev/null || return 1
        sleep 0.01
    done
    return 1
}

# The process state letter from /proc/PID/stat ("T" once stopped), empty when gone.
state() { sed -n 's/^[0-9]* ([^)]*) \(.\).*/\1/p' "/proc/$PID/stat" 2>/dev/null; }

# A history of COUNT random lottery lines, LF-ended, as old.txt; its CR LF form as new.txt.
make_versions() { # DIR COUNT SEED
    awk -v n="$2" -v seed="$3" 'BEGIN { srand(seed); for (i = 0; i < n; i++) {
        for (j = 0; j < 6; j++) printf "%02d%s", 1 + int(rand() * 49), (j < 5 ? " " : "\n") } }' \
        >"$1/old.txt"
    sed 's/$/\r/' "$1/old.txt" >"$1/new.txt"
}

# A random pause in microseconds, spread evenly over [FROM, FROM + SPAN); sets PAUSE_US.
pause() { # FROM_US SPAN_US
    PAUSE_US=$(($1 + (RANDOM * 32768 + RANDOM) % $2))
    ((PAUSE_US < 0)) && PAUSE_US=0
    sleep "$(printf '%d.%06d' $((PAUSE_US / 1000000)) $((PAUSE_US % 1000000)))"  # the pause is under test
}

# One round in DIR. Prints: outcome (old, new or BAD), whether the kill landed during the
# write (write or -), how many temporary files were left (kill between naming and rename), and
# the pause between SIGTERM and the kill (-1: killed during start-up).
round() { # DIR SEED LIMIT_US
    local dir=$1 seed=$2 limit=$3 during=- outcome left
    make_versions "$dir" $((2000 + seed % 3000)) "$seed"
    cp "$dir/old.txt" "$dir/lottnum.txt"
    start "$dir"
    if ((seed % 10 == 0)); then
        pause 0 300000
        PAUSE_US=-1
    else
        wait_ready || { echo "BAD noready 0 0"; kill -KILL "$PID" 2>/dev/null; wait "$PID"; return; }
        kill -TERM "$PID"
        pause 0 "$limit"
    fi
    if kill -STOP "$PID" 2>/dev/null; then
        local i
        for i in $(seq 1000); do
            case "$(state)" in T | t | Z | "") break ;; esac
        done
        # An open descriptor on a temporary file of the history: the write is under way.
        local fd target
        for fd in /proc/"$PID"/fd/*; do
            target=$(readlink "$fd" 2>/dev/null) || continue
            case "$target" in "$dir"/\#* | "$dir"/.lottnum.txt.*) during="write" ;; esac
        done
        kill -KILL "$PID" 2>/dev/null
    fi
    wait "$PID" 2>/dev/null
    if cmp -s "$dir/lottnum.txt" "$dir/old.txt"; then
        outcome=old
    elif cmp -s "$dir/lottnum.txt" "$dir/new.txt"; then
        outcome=new
    else
        outcome=BAD
        cp "$dir/lottnum.txt" "$WORK/bad-$seed.txt"
        cp "$dir/old.txt" "$WORK/bad-$seed-old.txt"
    fi
    left=$(find "$dir" -maxdepth 1 -name '.lottnum.txt.*' | wc -l)
    find "$dir" -maxdepth 1 -name '.lottnum.txt.*' -delete
    echo "$outcome $during $left $PAUSE_US"
}

# Calibration: how long an orderly end takes here (the slowest of three), so that the pauses
# cover the whole shutdown, whatever the build (a sanitizer build is several times slower).
calibrate() {
    local dir="$WORK/calibrate" slowest=0 i t0 t
    mkdir "$dir"
    for i in 1 2 3; do
        make_versions "$dir" 5000 "$i"
        cp "$dir/old.txt" "$dir/lottnum.txt"
        start "$dir"
        wait_ready || { echo "FAIL: the program did not start" >&2; exit 1; }
        t0=$(now_us)
        kill -TERM "$PID"
        wait "$PID"
        local status=$?
        t=$(($(now_us) - t0))
        [ "$status" = 0 ] || { echo "FAIL: SIGTERM ended the program with status $status" >&2; exit 1; }
        cmp -s "$dir/lottnum.txt" "$dir/new.txt" || { echo "FAIL: shutdown did not write the history" >&2; exit 1; }
        ((t > slowest)) && slowest=$t
    done
    echo "$slowest"
}

worker() { # INDEX ROUNDS LIMIT_US BATCH
    local dir="$WORK/w$1" r
    mkdir -p "$dir"
    printf 'Pairwick help\r\n' >"$dir/help.txt"
    for r in $(seq "$2"); do
        round "$dir" $((($4 * $2 + r) * WORKERS + $1)) "$3"
    done >>"$WORK/w$1.log"
}

started=$(now_us)
shutdown_us=$(calibrate)
limit=$((shutdown_us + shutdown_us / 5))
echo "an orderly end takes up to $((shutdown_us / 1000)) ms here; kills land within $((limit / 1000)) ms of SIGTERM"

# Kills during the write are a few in a hundred; a run that landed none (a slow or busy
# machine) goes on for up to two more batches before it counts as not having tested the write.
per_worker=$(((ROUNDS + WORKERS - 1) / WORKERS))
for batch in 0 1 2; do
    for w in $(seq 0 $((WORKERS - 1))); do worker "$w" "$per_worker" "$limit" "$batch" & done
    wait
    cat "$WORK"/w*.log | grep -q ' write ' && break
done

cat "$WORK"/w*.log >"$WORK/all.log"
total=$(wc -l <"$WORK/all.log")
old=$(grep -c '^old ' "$WORK/all.log")
new=$(grep -c '^new ' "$WORK/all.log")
bad=$(grep -c '^BAD ' "$WORK/all.log")
during=$(grep -c ' write ' "$WORK/all.log")
during_old=$(grep -c '^old write ' "$WORK/all.log")
left=$(awk '{ n += $3 } END { print n + 0 }' "$WORK/all.log")

echo "rounds: $total in $((($(now_us) - started) / 1000000)) s"
echo "history afterwards: old version $old, new version $new, neither $bad"
echo "kills during the write (temporary file open): $during, each leaving the old version: $during_old"
echo "temporary files left (kill between naming and rename): $left"

# A full disk: the history lives on a small file system that has no room for the new version
# beside the old one. Shutdown's write fails, the error box says so, and after it is answered
# the old history is still whole and no temporary file takes up the space. Needs the right to
# mount a tmpfs (root), Xvfb and xdotool; skipped otherwise.
full_disk() {
    local tiny="$WORK/tiny" n xvfb="" win box status
    mkdir "$tiny"
    if ! mount -t tmpfs -o size=256k tmpfs "$tiny" 2>/dev/null; then
        skipped="full disk: cannot mount a tmpfs here"
        return 0
    fi
    command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
        umount "$tiny"
        skipped="full disk: Xvfb or xdotool is not installed"
        return 0
    }
    e2e_xvfb "$WORK/display" || { umount "$tiny"; echo "FAIL: full disk: the X server did not start"; return 1; }
    xvfb=$E2E_XVFB_PID
    n=${E2E_DISPLAY#:}

    printf 'Pairwick help\r\n' >"$tiny/help.txt"
    make_versions "$WORK" 8000 99 # 144 kB old, 152 kB new: both do not fit in 256 kB
    cp "$WORK/old.txt" "$tiny/lottnum.txt"
    local result=ok
    (cd "$tiny" && DISPLAY=":$n" QT_QPA_PLATFORM=xcb exec env --default-signal=TERM,HUP,INT \
        "$PROGRAM" >/dev/null 2>&1) &
    PID=$!
    # The waits of lib.sh give up when this program ends.
    E2E_APP_PID=$PID
    win=$(DISPLAY=":$n" e2e_wait_ready Pairwick 30) || result="the main window did not appear"
    if [ "$result" = ok ]; then
        kill -TERM "$PID"
        box=$(DISPLAY=":$n" e2e_wait_window '         Generator' 30) || box=""
        if [ -z "$box" ]; then
            result="no error box for the failed write"
        else
            cmp -s "$tiny/lottnum.txt" "$WORK/old.txt" || result="the old history changed"
            DISPLAY=":$n" e2e_key "$box" Return
            deadline=$(($(e2e_now_ms) + 30000))
            while kill -0 "$PID" 2>/dev/null && [ "$(e2e_now_ms)" -lt "$deadline" ]; do sleep 0.1; done
        fi
    fi
    kill -KILL "$PID" 2>/dev/null
    wait "$PID"
    status=$?
    E2E_APP_PID=""
    [ "$result" = ok ] && [ "$status" != 0 ] && result="exit status $status after the error box"
    [ "$result" = ok ] && ! cmp -s "$tiny/lottnum.txt" "$WORK/old.txt" && result="the old history is not whole"
    [ "$result" = ok ] && [ "$(ls -A "$tiny" | sort | tr '\n' ' ')" != "help.txt lottnum.txt " ] &&
        result="left behind: $(ls -A "$tiny" | tr '\n' ' ')"
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    umount "$tiny"
    if [ "$result" != ok ]; then
        echo "FAIL: full disk: $result"
        return 1
    fi
    echo "full disk: the write failed with the error box, the old history stayed whole"
}
full_disk || bad=$((bad + 1))

if [ "$bad" -ne 0 ] || [ "$total" -lt "$ROUNDS" ] || [ "$during_old" -ne "$during" ]; then
    echo "FAIL: a history that is neither version, or a missing round; see $WORK"
    E2E_KEEP=1
    exit 1
fi
if [ "$during" -eq 0 ]; then
    echo "FAIL: no kill landed during a write; the test did not exercise the write path"
    exit 1
fi
# A case that could not run makes the whole suite a skip, not a pass.
[ -z "${skipped:-}" ] || e2e_skip "${skipped} (every other case passed)"
echo "PASS: the history was always a complete version"
