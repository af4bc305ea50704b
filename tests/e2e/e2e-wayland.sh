#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland desktop: the compositor Weston, in a window of the suite's own
# Xvfb, which gives it a keyboard, with Xwayland for X11 programs. Pairwick runs there as a
# Wayland session starts it: natively through Qt's Wayland plugin (QT_QPA_PLATFORM unset,
# WAYLAND_DISPLAY and DISPLAY both set), and through Xwayland, as it runs where the plugin is
# missing. Each way: a first start in an empty folder shows both open errors, each answered by
# Return; the window comes at the design's size and takes the keyboard; a draw made by keys
# is saved to Matches.txt; a second start in the folder shows its box and ends, and the first
# takes keys again; Escape ends it with the history written. Keys go through the compositor,
# as a user's do; the windows are found by their accessible names (a Wayland window has no
# name another program can read) and, under Xwayland, as X windows too.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_skip_unless weston Xwayland xwininfo
e2e_a11y

WL_DIR=$(mktemp -d /tmp/pairwick-e2e-wayland.XXXXXX)
WL_SOCKET=pairwick-e2e-$$
WESTON_PID=""
# The programs end before the compositor does: a Qt 6.4 program whose compositor has gone
# waits for ever, as it shuts down, for its Wayland thread, and the suite's end with it.
# wl_gone PID...: whether none of the processes runs any more.
wl_gone() {
    local pid
    for pid in "$@"; do
        kill -0 "$pid" 2>/dev/null && return 1
    done
    return 0
}
wl_cleanup() {
    local pid pids
    pids=$(echo "${first:-}" "${second:-}" "${E2E_APP_PID:-}")
    for pid in $pids; do kill "$pid" 2>/dev/null; done
    # shellcheck disable=SC2086 # the ids are words
    E2E_APP_PID="" wait_until 10 wl_gone $pids
    for pid in $pids; do kill -9 "$pid" 2>/dev/null; done
    [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null
    e2e_cleanup
    rm -rf "$WL_DIR"
}
trap wl_cleanup EXIT

# The outer X server only carries the compositor: keys are typed there, into its window.
OUTER="$E2E_DISPLAY"

# Qt's Wayland plugin, which the native run needs (Debian's qt6-wayland).
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)
[ -n "$plugins" ] || plugins=/usr/lib/$(gcc -dumpmachine 2>/dev/null)/qt6/plugins
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 ||
    e2e_skip "Qt's Wayland platform plugin (qt6-wayland) is not installed"

# Weston in a window as large as the screen (never locking it when idle), with its own socket
# in the suite's runtime folder, and Xwayland on the first free X display, whose lock file
# Weston takes with its own process id (Xwayland itself starts with the display's first
# client).
xwayland_display() {
    local lock
    for lock in /tmp/.X*-lock; do
        [ "$(tr -d ' \n' <"$lock" 2>/dev/null)" = "$WESTON_PID" ] || continue
        lock=${lock#/tmp/.X}
        echo ":${lock%-lock}"
        return 0
    done
    return 1
}
weston_up() { [ -S "$XDG_RUNTIME_DIR/$WL_SOCKET" ] && xwayland_display >/dev/null; }
weston_alive() { kill -0 "$WESTON_PID" 2>/dev/null; }
weston_settled() { weston_up || ! weston_alive; }
# Its software renderer: Weston 10 (Debian 12) names it --use-pixman, later ones --renderer.
renderer=--use-pixman
weston --help 2>&1 | grep -q -- '--renderer' && renderer=--renderer=pixman
DISPLAY="$OUTER" weston --backend=x11-backend.so "$renderer" --width=1280 --height=1024 \
    --socket="$WL_SOCKET" --xwayland --no-config --idle-time=0 --log="$WL_DIR/weston.log" \
    >"$WL_DIR/weston.out" 2>&1 &
WESTON_PID=$!
wait_until 30 weston_settled
if ! weston_up; then
    tail -n 20 "$WL_DIR/weston.log" "$WL_DIR/weston.out" 2>/dev/null
    e2e_skip "the compositor Weston did not start here"
fi
XWAYLAND=$(xwayland_display)
compositor_shown() {
    compositor=$(xwininfo -root -children 2>/dev/null |
        sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -n 1)
    [ -n "$compositor" ] && compositor=$(printf '%d' "$compositor")
}
wait_until 30 compositor_shown || e2e_fail "no window of Weston on the outer display"
# The compositor's window holds the outer keyboard from before the first client, so that each
# window the compositor activates takes the keys.
xdotool windowfocus --sync "$compositor" >/dev/null 2>&1
wait_until 10 e2e_focused "$compositor" || e2e_fail "Weston's window did not take the keyboard"
echo "ok: Weston runs, Xwayland on $XWAYLAND"

# wl_key KEY...: types KEYs on the compositor's keyboard, into its active window.
wl_key() { DISPLAY="$OUTER" xdotool key --delay 30 "$@"; }

# wl_start MODE [PID_VAR]: starts the program in $E2E_WORK as the session would: natively (the
# session's environment as it is) or through Xwayland (QT_QPA_PLATFORM=xcb, as without the
# plugin). Its id goes to E2E_APP_PID.
wl_start() {
    local mode=$1 platform=()
    [ "$mode" = xwayland ] && platform=(QT_QPA_PLATFORM=xcb)
    (cd "$E2E_WORK" && exec env -u QT_QPA_PLATFORM DISPLAY="$XWAYLAND" WAYLAND_DISPLAY="$WL_SOCKET" \
        XDG_SESSION_TYPE=wayland "${platform[@]}" "$E2E_PROGRAM" >>"$E2E_WORK/program.log" 2>&1) &
    E2E_APP_PID=$!
}

# active NAME: whether the program's window of that accessible name is the active one, as
# the compositor's keyboard focus makes it.
active() { e2e_is frame "$1" active; }
# box_up: whether an error box of the program has the keyboard, at its OK button.
box_up() { e2e_is "push button" OK focused; }
# box_says TEXT: whether the error box that has the keyboard says TEXT.
box_says() { E2E_A11Y_WAIT=1 e2e_is label "$1" showing 2>/dev/null && box_up; }

# frame_size NAME: the size Qt gives the program's window of that accessible name ("W H").
frame_size() {
    E2E_APP_PID=$E2E_APP_PID /usr/bin/python3 - "$1" <<'EOF'
import os, sys, pyatspi
pid = int(os.environ["E2E_APP_PID"])
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == pid:
        for frame in app:
            if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME and frame.name == sys.argv[1]:
                width, height = frame.queryComponent().getSize()
                print(width, height)
                sys.exit(0)
sys.exit(1)
EOF
}

# x_window NAME: the Xwayland window of that name, if any.
x_window() { DISPLAY="$XWAYLAND" xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }

# matches_saved: Matches.txt holds the 64 matches of a 128-number draw, each number once.
matches_saved() {
    local f="$E2E_WORK/Matches.txt"
    [ -f "$f" ] && [ "$(grep -c $'^[0-9]* v [0-9]*\r$' "$f")" = 64 ] &&
        [ "$(tr -d '\r' <"$f" | tr ' v' '\n\n' | grep . | sort -n | uniq | tr '\n' ' ')" = "$(seq -s ' ' 1 128) " ]
}

# save_tried: Save to File (Alt+S), which does nothing until the draw has ended, and a second
# for the file to come.
save_tried() { wl_key alt+s && wait_until 1 matches_saved; }

for mode in native xwayland; do
    rm -rf "${E2E_WORK:?}"/* "$E2E_WORK"/.pairwick.lock
    : >"$E2E_WORK/program.log"

    # 1. A first start in an empty folder: the history's and the help file's open errors,
    # each answered by Return, then the main window with the keyboard.
    wl_start "$mode"
    first=$E2E_APP_PID
    for missing in lottnum.txt help.txt; do
        wait_until 60 box_says "Cannot open file $missing." ||
            e2e_fail "$mode: no error box with the keyboard for the missing $missing"
        wl_key Return
    done
    wait_until 60 active Pairwick || e2e_fail "$mode: the main window did not take the keyboard"
    if [ "$mode" = native ]; then
        [ -z "$(x_window Pairwick)" ] || e2e_fail "native: the window is an X11 window of Xwayland"
        size=$(frame_size Pairwick) || e2e_fail "native: the main window's size could not be read"
    else
        win=$(x_window Pairwick)
        [ -n "$win" ] || e2e_fail "xwayland: the window is no X11 window of Xwayland"
        eval "$(DISPLAY="$XWAYLAND" xdotool getwindowgeometry --shell "$win")"
        size="$WIDTH $HEIGHT"
    fi
    [ "$size" = "802 579" ] || e2e_fail "$mode: the main window is $size, not 802 579"
    echo "ok: $mode: both open errors answered by keys, the window at 802 × 579 with the keyboard"

    # 2. A draw by keys: from Generate, Tab to the speed list, a speed without pauses, Alt+G;
    # then Save to File until the 64 matches are in Matches.txt.
    wl_key Tab ctrl+a x alt+g
    wait_until 60 save_tried || e2e_fail "$mode: the draw made by keys was never saved"
    echo "ok: $mode: a 128-number draw by keys saved to Matches.txt"

    # 3. A second start in the folder: its box has the keyboard, Return ends it with status 1,
    # and the first window takes the keyboard again.
    cp "$E2E_WORK/Matches.txt" "$E2E_WORK/saved"
    wl_start "$mode"
    second=$E2E_APP_PID
    wait_until 60 box_up || e2e_fail "$mode: the second start showed no box with the keyboard"
    wl_key Return
    E2E_APP_PID=$first
    gone() { ! kill -0 "$second" 2>/dev/null; }
    wait_until 30 gone || e2e_fail "$mode: the second start did not end after its box"
    wait "$second"
    status=$?
    [ "$status" = 1 ] || e2e_fail "$mode: the second start ended with status $status, not 1"
    # (The draw has put its status in the window's caption, which names it.)
    wait_until 30 active "64 Matches created" ||
        e2e_fail "$mode: the first window did not take the keyboard again"
    cmp -s "$E2E_WORK/saved" "$E2E_WORK/Matches.txt" || e2e_fail "$mode: the second start changed Matches.txt"
    echo "ok: $mode: a second start showed its box and ended with status 1; the first has the keyboard"

    # 4. Escape ends the first program, and the history it kept is written.
    [ -e "$E2E_WORK/lottnum.txt" ] && e2e_fail "$mode: lottnum.txt exists before the end"
    # Under load the path of a typed key (Xvfb, Weston, Xwayland) has been seen to lose a
    # modifier's state (an Alt+S that typed "s"), so a key that did nothing is typed again,
    # after a tap of Alt that releases one held down; the program must end by Escape.
    ended() { ! kill -0 "$E2E_APP_PID" 2>/dev/null; }
    for press in Escape "alt Escape" "alt Escape"; do
        # shellcheck disable=SC2086 # the keys of a press are words
        wl_key $press
        wait_until 10 ended 2>/dev/null && break
        echo "note: $mode: the program was still running 10 s after '$press'"
    done
    e2e_wait_exit 30
    [ -f "$E2E_WORK/lottnum.txt" ] && [ ! -s "$E2E_WORK/lottnum.txt" ] ||
        e2e_fail "$mode: Escape did not write the empty history"
    [ ! -e "$E2E_WORK/.pairwick.lock" ] || e2e_fail "$mode: Escape left the folder's lock"
    echo "ok: $mode: Escape ended the program and wrote the history"
done
