# SPDX-License-Identifier: GPL-3.0-or-later
# Shared helpers of the end-to-end suites: a private X server, the program in a fresh folder,
# and the window found as a user would find it. Source it; call e2e_init first.

e2e_skip_unless() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed"
            exit 0
        fi
    done
}

e2e_fail() {
    echo "FAIL: $*" >&2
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

# e2e_init PROGRAM: starts Xvfb on a free display and makes a fresh working folder. Xvfb picks
# the display itself (-displayfd) and writes its number once it takes connections: suites run
# side by side, and two that each find a display free both try it, one then using the other's.
# The number goes beside the working folder, which holds only what the program and suite put
# there.
e2e_init() {
    E2E_PROGRAM=$(readlink -f "$1")
    [ -x "$E2E_PROGRAM" ] || { echo "FAIL: no program at $1"; exit 1; }
    e2e_skip_unless Xvfb xdotool
    E2E_WORK=$(mktemp -d /tmp/pairwick-e2e.XXXXXX)
    # An installation ships its help file; without one start-up shows a second open error.
    printf 'Pairwick help\r\n' >"$E2E_WORK/help.txt"
    trap e2e_cleanup EXIT
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$E2E_WORK.display" >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    for _ in $(seq 300); do
        n=$(head -n 1 "$E2E_WORK.display" 2>/dev/null)
        [ -n "$n" ] && break
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [ -n "$n" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
        E2E_DISPLAY=":$n"
        export DISPLAY="$E2E_DISPLAY"
        return 0
    fi
    echo "FAIL: no free X display"
    exit 1
}

# e2e_start: starts the program in $E2E_WORK on the private display.
e2e_start() {
    (cd "$E2E_WORK" && QT_QPA_PLATFORM=xcb exec "$E2E_PROGRAM" >"$E2E_WORK/program.log" 2>&1) &
    E2E_APP_PID=$!
}

# e2e_wait_window TITLE [SECONDS]: prints the id of the visible window whose name is TITLE.
# The default wait is long: a start on a loaded machine has been seen to take over 20 s, and
# only a failing run waits it out.
e2e_wait_window() {
    title=$1
    limit=${2:-60}
    i=0
    while [ "$i" -lt $((limit * 10)) ]; do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

# e2e_wait_exit [SECONDS]: waits for the program to end; fails if it does not.
e2e_wait_exit() {
    limit=${1:-20}
    i=0
    while kill -0 "$E2E_APP_PID" 2>/dev/null; do
        [ "$i" -ge $((limit * 10)) ] && e2e_fail "the program did not end"
        sleep 0.1
        i=$((i + 1))
    done
    wait "$E2E_APP_PID" 2>/dev/null
    E2E_APP_PID=""
}

# e2e_click WINDOW X Y: a left click at design coordinates of the window's client area.
e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# wait_until SECONDS COMMAND…: runs COMMAND every 0.1 s until it succeeds; fails after SECONDS.
wait_until() {
    limit=$1
    shift
    i=0
    until "$@"; do
        [ "$i" -ge $((limit * 10)) ] && return 1
        sleep 0.1
        i=$((i + 1))
    done
}

# title_is TEXT: whether the window $win is named TEXT.
title_is() { [ "$(xdotool getwindowname "$win" 2>/dev/null)" = "$1" ]; }
