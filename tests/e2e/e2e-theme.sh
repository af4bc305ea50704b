#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a dark GTK theme (GTK_THEME=Adwaita:dark through Qt's gtk3 platform
# theme), as a desktop user with a dark theme meets it: the main page, the fixtures page with
# the league-size list open, and the help window are the same, pixel for pixel
# (compare -metric AE), as under the default colours, for the design fixes their colours. The
# start-up error box follows the desktop: that it differs shows the dark theme took hold.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_skip_unless import compare
plugin=$(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqgtk3.so' 2>/dev/null | head -n 1)
[ -n "$plugin" ] || e2e_skip "Qt's gtk3 platform theme (qt6-gtk-platformtheme) is not installed"
# The shipped help text, so that the help window shows text on its background.
[ -f "${PAIRWICK_SOURCE_DIR:-}/data/help.txt" ] && cp "$PAIRWICK_SOURCE_DIR/data/help.txt" "$E2E_WORK/"

# shoot ID FILE [here]: the window's client area (with whatever popup lies over it), the
# pointer moved away unless "here" is given.
shoot() {
    [ "${3:-}" = here ] || xdotool mousemove $AWAY_AT
    eval "$(xdotool getwindowgeometry --shell "$1")"
    # Two pictures alike in a row: the window has finished drawing.
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
    for _ in $(seq 50); do
        sleep 0.2 # between two pictures: the poll's step
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2.next.png"
        same=$(compare -metric AE "$2" "$2.next.png" null: 2>&1)
        mv "$2.next.png" "$2"
        [ "$same" = 0 ] && break
    done
}

# run NAME ENV…: one run in a folder without a history: the start-up box, the main page,
# the fixtures page with the league-size list open, and the help window, each shot to
# NAME-….png; then the end.
run() {
    name=$1
    shift
    rm -f "$E2E_WORK/lottnum.txt"
    (cd "$E2E_WORK" && exec env QT_QPA_PLATFORM=xcb "$@" "$E2E_PROGRAM" >"$E2E_WORK/$name.log" 2>&1) &
    E2E_APP_PID=$!
    box=$(e2e_wait_window "         Generator") || e2e_fail "$name: no start-up error box"
    shoot "$box" "$E2E_WORK/$name-box.png"
    # The key as a user types it, once the box has the focus.
    e2e_wait_focus "$box" 20 || e2e_fail "$name: the start-up error box has no focus"
    e2e_key "$box" Return
    win=$(e2e_wait_ready "Pairwick") || e2e_fail "$name: the main window did not appear"
    shoot "$win" "$E2E_WORK/$name-main.png"
    e2e_click "$win" $WEEKLY_AT
    wait_until 20 title_is "" || e2e_fail "$name: Weekly did not open the fixtures page (title: $(xdotool getwindowname "$win" 2>&1))"
    # The list opens on the press and stays open while the button is held; the release
    # picks the item under the pointer, "08", the first.
    xdotool mousemove --window "$win" $FIX_TEAMS_AT mousedown 1
    wait_until 20 sh -c "xwininfo -root -children | grep -q ' 89x1[0-9][0-9]+'" ||
        e2e_fail "$name: the league-size list did not open"
    shoot "$win" "$E2E_WORK/$name-fixtures.png" here
    xdotool mouseup 1
    wait_until 20 title_is "Fixtures Generator-Eight Teams" ||
        e2e_fail "$name: the league-size list did not pick 08"
    e2e_click "$win" $FIX_CLOSE_AT
    wait_until 20 title_is "Pairwick" || e2e_fail "$name: Close did not leave the fixtures page"
    e2e_key "$win" alt+h
    help=$(e2e_wait_ready "            ") || e2e_fail "$name: the help window did not appear"
    shoot "$help" "$E2E_WORK/$name-help.png"
    e2e_key "$help" Escape
    wait_until 20 sh -c "! xdotool search --onlyvisible --name '^            \$' >/dev/null 2>&1" ||
        e2e_fail "$name: Escape did not close the help window"
    # The end of a session (SIGTERM) ends the program as Escape does, wherever the focus is.
    kill -TERM "$E2E_APP_PID"
    e2e_wait_exit
}

run light
run dark GTK_THEME=Adwaita:dark QT_QPA_PLATFORMTHEME=gtk3

differ() { compare -metric AE "$E2E_WORK/light-$1.png" "$E2E_WORK/dark-$1.png" null: 2>&1; }
box=$(differ box)
[ "$box" != 0 ] || e2e_skip "the gtk3 platform theme did not take hold ($(head -c 300 "$E2E_WORK/dark.log"))"
echo "ok: the dark theme colours the desktop's error box ($box pixels differ)"
failed=""
for part in main fixtures help; do
    n=$(differ "$part")
    if [ "$n" = 0 ]; then
        echo "ok: the $part picture is the same under the dark theme"
    else
        echo "the $part picture differs in $n pixels under the dark theme" >&2
        failed="$failed $part"
    fi
done
if [ -n "$failed" ]; then
    E2E_KEEP=1
    e2e_fail "under the dark theme:$failed differ (the pictures are kept in $E2E_WORK)"
fi
