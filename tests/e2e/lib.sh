# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared helpers of the end-to-end suites: a private X server, the program in a fresh folder,
# and the window found as a user would find it. Source it; call e2e_init first.
#
# Every wait here is in seconds and ends at once, with the program's log, when the program it
# waits on has ended. A suite that cannot run here exits with E2E_SKIP (77), which ctest shows
# as a skip; with PAIRWICK_NO_SKIP=1 (CI) a skip is a failure instead.

E2E_SKIP=77
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The design places of the controls the suites click.
# shellcheck source=tests/e2e/places.sh
. "$E2E_DIR/places.sh"

# e2e_skip REASON: the suite cannot run on this machine.
e2e_skip() {
    if [ -n "${PAIRWICK_NO_SKIP:-}" ]; then
        echo "FAIL: this suite must run here (PAIRWICK_NO_SKIP is set), but: $*" >&2
        exit 1
    fi
    echo "SKIP: $*"
    exit "$E2E_SKIP"
}

# e2e_skip_case REASON: one case of the suite cannot run on this machine; the rest goes on.
# Where every case must run (PAIRWICK_NO_SKIP, CI), that is a failure.
e2e_skip_case() {
    if [ -n "${PAIRWICK_NO_SKIP:-}" ]; then
        echo "FAIL: this case must run here (PAIRWICK_NO_SKIP is set), but: $*" >&2
        exit 1
    fi
    echo "SKIP: $*"
}

e2e_skip_unless() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || e2e_skip "$tool is not installed"
    done
}

# e2e_now_ms: milliseconds on a clock of this machine.
e2e_now_ms() { echo $(($(date +%s%N) / 1000000)); }

# e2e_log_tail: the last lines of the program's log, on standard error.
e2e_log_tail() {
    local log=${E2E_WORK:-/nonexistent}/program.log
    [ -s "$log" ] || return 0
    echo "--- last lines of $log:" >&2
    tail -n 40 "$log" >&2
    echo "---" >&2
}

# e2e_alive: whether the program the suite waits on still runs (true when there is none).
e2e_alive() {
    [ -z "${E2E_APP_PID:-}" ] || kill -0 "$E2E_APP_PID" 2>/dev/null
}

# e2e_died: says on standard error that the program has ended, with its log.
e2e_died() {
    echo "the program (pid $E2E_APP_PID) has ended while the suite waited on it" >&2
    e2e_log_tail
}

e2e_fail() {
    echo "FAIL: $*" >&2
    e2e_log_tail
    if [ -n "${E2E_DISPLAY:-}" ] && command -v import >/dev/null 2>&1; then
        DISPLAY="$E2E_DISPLAY" import -window root "$E2E_WORK/failure.png" 2>/dev/null &&
            echo "screenshot: $E2E_WORK/failure.png" >&2
    fi
    exit 1
}

e2e_cleanup() {
    [ -n "${E2E_APP_PID:-}" ] && kill "$E2E_APP_PID" 2>/dev/null
    [ -n "${E2E_XVFB_PID:-}" ] && kill "$E2E_XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    [ -n "${E2E_KEEP:-}" ] || rm -rf "${E2E_WORK:-/nonexistent}"
    rm -f "${E2E_WORK:-/nonexistent}.display"
}

# e2e_xvfb NUMBER_FILE: starts a private X server; sets E2E_XVFB_PID and E2E_DISPLAY, or
# returns 1. Xvfb picks a free display itself (-displayfd) and writes its number to
# NUMBER_FILE once it takes connections, so suites side by side never guess the same one. It
# never resets (-noreset): without that it resets whenever its last client leaves (a program
# that ended, or a search that polled before the next program connected), and a program that
# connects during the reset cannot open the display.
e2e_xvfb() {
    local file=$1 n="" deadline
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$file" >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    deadline=$(($(e2e_now_ms) + 30000))
    while [ "$(e2e_now_ms)" -lt "$deadline" ]; do
        n=$(head -n 1 "$file" 2>/dev/null)
        [ -n "$n" ] && break
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [ -n "$n" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
        E2E_DISPLAY=":$n"
        return 0
    fi
    kill "$E2E_XVFB_PID" 2>/dev/null
    E2E_XVFB_PID=""
    return 1
}

# e2e_init PROGRAM: starts Xvfb on a free display and makes a fresh working folder. The
# display's number goes beside the working folder, which holds only what the program and suite
# put there.
e2e_init() {
    E2E_PROGRAM=$(readlink -f "$1")
    [ -x "$E2E_PROGRAM" ] || { echo "FAIL: no program at $1"; exit 1; }
    e2e_skip_unless Xvfb xdotool
    E2E_WORK=$(mktemp -d /tmp/pairwick-e2e.XXXXXX)
    # An installation ships its help file; without one start-up shows a second open error.
    printf 'Pairwick help\r\n' >"$E2E_WORK/help.txt"
    trap e2e_cleanup EXIT
    e2e_xvfb "$E2E_WORK.display" || { echo "FAIL: the X server did not start"; exit 1; }
    export DISPLAY="$E2E_DISPLAY"
}

# e2e_a11y_missing: prints what this machine lacks for e2e_a11y, nothing when it has it all.
e2e_a11y_missing() {
    case "${DBUS_SESSION_BUS_ADDRESS:-disabled:}" in
        disabled:*) echo "the suite has no D-Bus session of its own (dbus-run-session)" ;;
        *) if ! command -v dbus-send >/dev/null 2>&1; then
            echo "dbus-send is not installed"
        elif [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
            echo "at-spi2-core is not installed"
        elif ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
            echo "python3-pyatspi is not installed"
        fi ;;
    esac
}

# e2e_a11y: the suite finds, presses and reads the window's controls by their accessible
# names (e2e_press, e2e_read, e2e_is). Call it after e2e_init and before the first e2e_start:
# it starts the AT-SPI bus in the suite's own D-Bus session (hermetic.sh gives every suite
# one), and the programs started from then on serve their accessibility tree on it.
e2e_a11y() {
    local missing
    missing=$(e2e_a11y_missing)
    [ -z "$missing" ] || e2e_skip "$missing"
    # The bus launcher needs the system's settings schemas, which the hermetic set-up hides
    # with the rest of the system's data folders. The session bus starts it, so the bus is
    # told too.
    export GSETTINGS_SCHEMA_DIR=/usr/share/glib-2.0/schemas
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.UpdateActivationEnvironment \
        dict:string:string:GSETTINGS_SCHEMA_DIR,"$GSETTINGS_SCHEMA_DIR" >/dev/null ||
        e2e_fail "the session bus did not take the settings schemas' folder"
    # The session bus starts the AT-SPI bus on the first request for its address.
    wait_until 30 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 || e2e_fail "the AT-SPI bus did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# e2e_press ROLE NAME: the control's own action (press, or toggle), as a screen reader does it.
# NAME is the accessible name, or "Fixtures page/NAME" for a control of the fixtures page;
# ROLE the AT-SPI role ("push button", "radio button", "check box"). It waits for the control
# to be in the tree (atspi.py), not at all once the program has ended.
# Its status is 3 for a control that is not enabled: the press did nothing.
e2e_press() {
    local status=0
    E2E_APP_PID=$E2E_APP_PID /usr/bin/python3 "$E2E_DIR/atspi.py" press "$1" "$2" || status=$?
    [ "$status" = 0 ] || e2e_alive || e2e_died
    return "$status"
}

# e2e_read ROLE NAME: prints the control's text (a memo's lines) or its name.
e2e_read() { E2E_APP_PID=$E2E_APP_PID /usr/bin/python3 "$E2E_DIR/atspi.py" read "$1" "$2"; }

# e2e_is ROLE NAME STATE: whether the control is in STATE ("checked", "enabled", "focused").
e2e_is() { E2E_APP_PID=$E2E_APP_PID /usr/bin/python3 "$E2E_DIR/atspi.py" is "$1" "$2" "$3"; }

# e2e_answered: waits until the program has answered a request made now, over AT-SPI. Once it
# has, its event loop has run since: every timer of it that was due has fired and what that
# showed is on its way to the screen. A check that something does not happen waits for this.
e2e_answered() {
    E2E_APP_PID=$E2E_APP_PID /usr/bin/python3 "$E2E_DIR/atspi.py" answers || {
        e2e_alive || e2e_died
        return 1
    }
}

# e2e_start: starts the program in $E2E_WORK on the private display.
e2e_start() {
    (cd "$E2E_WORK" && QT_QPA_PLATFORM=xcb exec "$E2E_PROGRAM" >"$E2E_WORK/program.log" 2>&1) &
    E2E_APP_PID=$!
}

# e2e_wait_window TITLE [SECONDS]: prints the id of the visible window whose name is TITLE.
# The default wait is long: a start on a loaded machine has been seen to take over 20 s, and
# only a failing run waits it out. Gives up at once when the program has ended.
e2e_wait_window() {
    local title=$1 limit=${2:-60} id deadline
    deadline=$(($(e2e_now_ms) + limit * 1000))
    while :; do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        if ! e2e_alive; then
            e2e_died
            return 1
        fi
        [ "$(e2e_now_ms)" -ge "$deadline" ] && break
        sleep 0.1
    done
    echo "no visible window named '$title' within $limit s" >&2
    return 1
}

# e2e_focused WINDOW: whether WINDOW holds the keyboard focus of the display.
e2e_focused() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }

# e2e_wait_focus WINDOW [SECONDS]: waits until WINDOW holds the keyboard focus, as the program
# gives it a window it shows (a window on its own, nobody else's).
e2e_wait_focus() {
    wait_until "${2:-30}" e2e_focused "$1" || {
        echo "window $1 did not take the keyboard focus (it is on $(xdotool getwindowfocus -f 2>&1))" >&2
        return 1
    }
}

# e2e_wait_ready TITLE [SECONDS]: prints the id of the window named TITLE once it is mapped and
# holds the keyboard focus: from then on a key or a click reaches it.
e2e_wait_ready() {
    local id
    id=$(e2e_wait_window "$1" "${2:-60}") || return 1
    e2e_wait_focus "$id" "${2:-60}" || return 1
    echo "$id"
}

# e2e_key WINDOW KEY...: types KEYs into WINDOW as the keyboard gives them: the window is given
# the keyboard focus first (unless it holds it), then the keys go to it as real key events.
# (xdotool key --window sends a window that does not hold the focus synthetic events, with no
# time, and the program has been seen to lose the press of such a key.)
e2e_key() {
    local win=$1
    shift
    e2e_focused "$win" || timeout 10 xdotool windowfocus --sync "$win" >/dev/null 2>&1
    e2e_focused "$win" || wait_until 10 e2e_focused "$win" || {
        echo "window $win did not take the keyboard focus for: $*" >&2
        return 1
    }
    xdotool key --delay 20 "$@"
}

# e2e_wait_exit [SECONDS]: waits for the program to end; fails if it does not.
e2e_wait_exit() {
    local limit=${1:-20} deadline
    deadline=$(($(e2e_now_ms) + limit * 1000))
    while kill -0 "$E2E_APP_PID" 2>/dev/null; do
        [ "$(e2e_now_ms)" -ge "$deadline" ] && e2e_fail "the program did not end within $limit s"
        sleep 0.1
    done
    wait "$E2E_APP_PID" 2>/dev/null
    E2E_APP_PID=""
}

# e2e_click WINDOW X Y: a left click at design coordinates of the window's client area.
e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# wait_until SECONDS COMMAND…: runs COMMAND every 0.1 s until it succeeds; fails after
# SECONDS, or at once when the program has ended (and COMMAND still fails).
wait_until() {
    local limit=$1 deadline
    shift
    deadline=$(($(e2e_now_ms) + limit * 1000))
    until "$@"; do
        if ! e2e_alive; then
            "$@" && return 0
            e2e_died
            return 1
        fi
        [ "$(e2e_now_ms)" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

# title_is TEXT: whether the window $win is named TEXT.
title_is() { [ "$(xdotool getwindowname "$win" 2>/dev/null)" = "$1" ]; }
