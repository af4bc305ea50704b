# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Helpers of the end-to-end suites that run under a real window manager (openbox): start it
# on the suite's display and ask it, through the EWMH root properties, what it has mapped,
# activated and stacked. Source it after lib.sh, and call wm_start after e2e_init.

# wm_start: starts openbox on $DISPLAY with the system's own configuration and themes, as a
# user's session has them, and waits until it manages the screen.
wm_start() {
    e2e_skip_unless openbox xprop
    XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_DIRS=/usr/local/share:/usr/share \
        openbox --sm-disable >"$E2E_WORK.wm.log" 2>&1 &
    WM_PID=$!
    wait_until 30 wm_running || e2e_fail "openbox did not take the screen ($(cat "$E2E_WORK.wm.log"))"
    trap 'wm_stop; e2e_cleanup' EXIT
}

wm_stop() {
    [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
    rm -f "$E2E_WORK.wm.log"
}

# wm_running: whether a window manager has announced itself on the root window.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# wm_root_window PROPERTY: the window id in a root property, in decimal (as xdotool prints).
wm_root_window() {
    id=$(xprop -root "$1" 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$id" ] && printf '%d\n' "$id"
}

# wm_active: the window the window manager has activated.
wm_active() { wm_root_window _NET_ACTIVE_WINDOW; }

# wm_top: the topmost window of the stacking order the window manager keeps.
wm_top() {
    id=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/.*#//' | tr ',' '\n' |
        tail -n 1 | tr -d ' ')
    [ -n "$id" ] && printf '%d\n' "$id"
}

# wm_mapped ID: whether the window is mapped and viewable.
wm_mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# wm_focused ID: whether the window has the keyboard focus of the X server.
wm_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# wm_in_front ID: mapped, activated, focused and on top of the stacking order.
wm_in_front() {
    wm_mapped "$1" && [ "$(wm_active)" = "$1" ] && wm_focused "$1" && [ "$(wm_top)" = "$1" ]
}

# wm_state ID: what wm_in_front checks, for a failure message.
wm_state() {
    echo "window $1: $(xwininfo -id "$1" 2>/dev/null | sed -n 's/.*Map State: //p'), active" \
        "$(wm_active), focus $(xdotool getwindowfocus 2>/dev/null), top $(wm_top)"
}

# wm_icon_sizes ID: the sizes the window's _NET_WM_ICON holds ("16x16 32x32 …"), empty without
# one. Openbox puts its own 48 × 48 icon on a window that has none, so a suite looks for the
# sizes it expects rather than for the property.
wm_icon_sizes() {
    xprop -id "$1" _NET_WM_ICON 2>/dev/null | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' |
        tr '\n' ' ' | sed 's/ $//'
}

# wm_has_icon ID SIZE…: whether the window's _NET_WM_ICON holds each SIZE ("32x32").
wm_has_icon() {
    sizes=" $(wm_icon_sizes "$1") "
    shift
    for size in "$@"; do
        case "$sizes" in *" $size "*) ;; *) return 1 ;; esac
    done
}

# wm_close ID: the window manager's close button: asks it to close the window
# (_NET_CLOSE_WINDOW), and it sends the window WM_DELETE_WINDOW.
wm_close() { wmctrl -i -c "$1"; }
