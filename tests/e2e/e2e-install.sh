#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Pairwick as a new user meets it after an installation, and as designed without one.
#
# Installed: the build is installed into a temporary prefix, and the program is started with
# the menu entry's own command, from a fresh home folder whose path holds blanks and
# non-ASCII letters, with only that prefix for the XDG data folders. Its Pairwick folder in
# the documents folder is made, no box appears, the help window holds the shipped help with
# its formatting (read back from the clipboard as rich text), a draw and a save play the
# shipped cues (recorded on a null sink: the intro's low drum roll, the falling zump, the
# camera's clicks, and never the alert), and the files are written into that folder only.
# Then other documents folders as user-dirs.dirs names them, and the home folder when none is
# named.
#
# By hand, no installation anywhere: in an empty folder the program shows the open errors of
# the history and of help.txt, the help window holds the built-in text, and every cue is the
# alert.
set -u
. "$(dirname "$0")/lib.sh"
e2e_skip_unless pulseaudio parecord pacat pactl sox xclip cmake
e2e_init "$1"
e2e_a11y
. "$(dirname "$0")/sound.sh"

build=${PAIRWICK_BUILD_DIR:-$(dirname "$E2E_PROGRAM")}
prefix="$E2E_WORK/prefix"
cmake --install "$build" --prefix "$prefix" >"$E2E_WORK/install.log" 2>&1 ||
    { cat "$E2E_WORK/install.log" >&2; e2e_fail "cmake --install failed"; }
desktop="$prefix/share/applications/pairwick.desktop"
[ -f "$desktop" ] || e2e_fail "no menu entry installed"
command=$(sed -n 's/^Exec=//p' "$desktop")
[ -n "$command" ] || e2e_fail "the menu entry has no Exec line"
echo "menu command: $command"

# The shipped cues' bands (data/sounds/MakeCues.cpp) and the alert's 880 Hz, with filters
# steep enough (30 Hz transitions) that one band does not hear the next.
declare -A range=([intro]=50-180 [zump]=220-600 [camera]=2200-4400 [alert]=750-1050)
# The intro's strokes (45 ms apart) and the camera's clicks are read as segments, which bridge
# only gaps under 30 ms. The zump (0.4 s) and the alert (0.2 s) are read as tones (sound.sh),
# which leave out the broadband clicks of a stream that underran on a loaded machine and join
# a tone that it split; they count only when they last 0.1 s or more.
# heard_in BAND FILE: what a band holds, read as tones; by itself, for a cue that must not
# sound at all.
heard_in() { tones "$2" sinc -t 30 "${range[$1]}"; }
intro_band() { segments "$1" sinc -t 30 "${range[intro]}"; }
camera_band() { segments "$1" sinc -t 30 "${range[camera]}"; }
zump_band() { heard_in zump "$1" | awk '$3 >= 0.1'; }
alert_band() { heard_in alert "$1" | awk '$3 >= 0.1'; }

# menu_start HOME: runs the menu entry's command as a desktop does: from the home folder,
# with that home, the prefix's programs first on PATH and its data folders.
menu_start() {
    local home=$1 path=$prefix/bin:$PATH
    # shellcheck disable=SC2086 # the Exec line is split into words, as the desktop splits it
    (cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_DATA_DIRS="$prefix/share" PATH="$path" QT_QPA_PLATFORM=xcb \
        exec $command >"$E2E_WORK/program.log" 2>&1) &
    E2E_APP_PID=$!
}

# no_box MESSAGE: no error box is up. Called once the main window holds the focus; the boxes
# of start-up come before that, and one that came later is up once the program has answered
# a request made after that.
no_box() {
    e2e_answered || e2e_fail "the program did not answer: $1"
    xdotool search --onlyvisible --name "^         Generator\$" >/dev/null 2>&1 &&
        e2e_fail "$1"
    return 0
}

# open_help WINDOW: presses Help in the main window; prints the help window's id once it holds
# the focus. close_help HELP: Escape in it, and waits until it has gone.
open_help() {
    e2e_key "$1" alt+h
    e2e_wait_ready "            " 30 || e2e_fail "the help window did not appear"
}
help_shown() { xdotool search --onlyvisible --name "^            \$" 2>/dev/null | grep -qx "$1"; }
close_help() {
    e2e_key "$1" Escape
    wait_until 10 eval '! help_shown "$1"' || e2e_fail "Escape did not close the help window"
}

# help_html WINDOW: opens the help window, copies all of its text, closes it; prints the
# clipboard's rich text.
clipboard_html() {
    html=$(xclip -selection clipboard -o -t text/html 2>/dev/null) && [ -n "$html" ]
}
help_html() {
    local html="" help
    help=$(open_help "$1") || exit 1
    # A click in the text first: after an error box the text takes keys only once clicked.
    xdotool mousemove --window "$help" $HELP_TEXT_AT click 1
    e2e_key "$help" ctrl+a ctrl+c
    wait_until 10 clipboard_html ||
        echo "clipboard targets: $(xclip -selection clipboard -o -t TARGETS 2>&1 | tr '\n' ' ')" >&2
    close_help "$help"
    printf '%s\n' "$html"
}

start_server

# --- Installed, first start from the menu ---------------------------------------------------
home="$E2E_WORK/home of Zoë Brontë"
mkdir -p "$home/.config"
printf 'XDG_DOCUMENTS_DIR="$HOME/Mes Documents"\n' >"$home/.config/user-dirs.dirs"
folder="$home/Mes Documents/Pairwick"
menu_start "$home"
WIN=$(e2e_wait_ready "Pairwick") || e2e_fail "the main window did not appear"
no_box "a box appeared on the first start from the menu"
[ -d "$folder" ] || e2e_fail "the menu start made no folder $folder"
echo "ok: first start from the menu: $folder made, no box"

html=$(help_html "$WIN")
[ -n "$html" ] || e2e_fail "nothing came from the help window's text"
text=$(sed 's/<[^>]*>//g' <<<"$html")
grep -q "Weekly league fixtures" <<<"$text" || e2e_fail "the help is not the shipped one: $text"
grep -q "Notepad" <<<"$text" && e2e_fail "the help names Notepad"
grep -q "font-weight:[6-9]00[^>]*>Save to File" <<<"$html" ||
    e2e_fail "Save to File is not in bold in the help"
grep -q "color:#800000[^>]*>Pairwick" <<<"$html" || e2e_fail "the title is not dark red"
grep -q "text-decoration: underline[^>]*>overwritten" <<<"$html" ||
    e2e_fail "no underline in the help"
echo "ok: the help window shows the shipped help, formatted"

record_start "$E2E_WORK/installed.wav"
draw $R8_AT
record_for 0.8 # the draw's end cue, heard whole before Save's
save_and_listen "$folder/Matches.txt" 0.6
record_stop
intro=$(intro_band "$E2E_WORK/installed.wav")
zump=$(zump_band "$E2E_WORK/installed.wav")
camera=$(camera_band "$E2E_WORK/installed.wav")
alert=$(alert_band "$E2E_WORK/installed.wav")
for band in intro zump camera alert; do
    echo "$band:"
    show "${!band}"
done
[ -z "$alert" ] || e2e_fail "the alert was heard: a shipped cue was not found"
[ "$(wc -l <<<"$intro")" -ge 4 ] && [ -n "$intro" ] || e2e_fail "the intro loop was not heard"
[ "$(wc -l <<<"$zump")" = 1 ] && [ -n "$zump" ] || e2e_fail "the zump was not heard once"
[ -n "$camera" ] || e2e_fail "Save did not sound the camera"
read -r zump_start _ zump_length <<<"$zump"
# The loop cut off at the stop may click in the camera's band; Save's clicks come last.
read -r camera_start _ <<<"$(tail -n 1 <<<"$camera")"
last_intro=$(tail -n 1 <<<"$intro" | cut -d' ' -f2)
awk -v i="$last_intro" -v z="$zump_start" -v c="$camera_start" -v l="$zump_length" \
    'BEGIN { exit !(i <= z + 0.03 && c > z + 0.3 && l > 0.3) }' ||
    e2e_fail "the cues were not heard in order: intro loop, zump, camera"
echo "ok: the shipped cues: $(wc -l <<<"$intro") intro strokes, a ${zump_length} s zump, the camera; no alert"

e2e_key "$WIN" Escape 2>/dev/null
e2e_wait_exit
[ -s "$folder/Matches.txt" ] || e2e_fail "Save wrote no Matches.txt into $folder"
[ "$(grep -c ' v ' "$folder/Matches.txt")" = 4 ] || e2e_fail "Matches.txt holds no 4 matches"
[ -f "$folder/lottnum.txt" ] || e2e_fail "no lottnum.txt in $folder"
strays=$(find "$home" -path "$folder" -prune -o -type f \( -iname '*.txt' \) -print)
[ -z "$strays" ] || e2e_fail "files outside the Pairwick folder: $strays"
echo "ok: Matches.txt and lottnum.txt in the Pairwick folder, nothing loose in the home folder"

# A second menu start finds the folder and its history as left.
printf '01 02 03 04 05 06\r\n' >"$folder/lottnum.txt"
menu_start "$home"
WIN=$(e2e_wait_ready "Pairwick") || e2e_fail "the second menu start showed no window"
no_box "a box appeared on the second start"
e2e_key "$WIN" Escape 2>/dev/null
e2e_wait_exit
[ "$(cat "$folder/lottnum.txt")" = $'01 02 03 04 05 06\r' ] || e2e_fail "the history changed"
echo "ok: the second menu start uses the same folder"

# --- The documents folder as user-dirs.dirs names it (the last setting counts, "$HOME/…" or
# absolute), and the home folder when none is named --------------------------------------
home2="$E2E_WORK/home two"
mkdir -p "$home2/.config"
printf '# comment\nXDG_DOCUMENTS_DIR="$HOME/Old"\nXDG_DOCUMENTS_DIR="$HOME/Docs"\n' \
    >"$home2/.config/user-dirs.dirs"
home3="$E2E_WORK/home three"
mkdir -p "$home3"
home4="$E2E_WORK/home four"
mkdir -p "$home4/.config"
printf 'XDG_DOCUMENTS_DIR="%s/shared docs"\n' "$E2E_WORK" >"$home4/.config/user-dirs.dirs"
for run in "$home2|$home2/Docs/Pairwick" "$home3|$home3/Pairwick" \
    "$home4|$E2E_WORK/shared docs/Pairwick"; do
    IFS='|' read -r h f <<<"$run"
    menu_start "$h"
    WIN=$(e2e_wait_ready "Pairwick") || e2e_fail "no window for the start in $h"
    no_box "a box appeared for the start in $h"
    e2e_key "$WIN" Escape 2>/dev/null
    e2e_wait_exit
    [ -f "$f/lottnum.txt" ] || e2e_fail "the start in $h did not use $f"
    echo "ok: menu start with home '$h' ran in $f"
done

# --- By hand in an empty folder, no installation anywhere ----------------------------------
empty="$E2E_WORK/by hand"
mkdir -p "$empty"
(cd "$empty" && QT_QPA_PLATFORM=xcb exec "$E2E_PROGRAM" >"$E2E_WORK/program.log" 2>&1) &
E2E_APP_PID=$!
# The history's open error, then help.txt's: each box is answered until it has gone.
for n in 1 2; do
    box=$(e2e_wait_ready "         Generator") || e2e_fail "open error $n did not appear"
    e2e_key "$box" Return
    box_shown() { xdotool search --onlyvisible --name "^         Generator\$" 2>/dev/null | grep -qx "$box"; }
    wait_until 10 eval '! box_shown' || e2e_fail "open error $n could not be answered"
done
WIN=$(e2e_wait_ready "Pairwick") || e2e_fail "the main window did not appear"
no_box "a third box appeared"
# The built-in text is plain, black on the help window's gold: none of the shipped help's dark
# red title or navy headings, but plenty of text.
help=$(open_help "$WIN") || exit 1
count() { awk -v c="$1" 'index($0, c) { n += $1 } END { print n + 0 }' <<<"$colours"; }
# The window may take the focus before it is painted: it is looked at until its gold is there.
painted() {
    import -window "$help" "$E2E_WORK/help-by-hand.png" &&
        colours=$(convert "$E2E_WORK/help-by-hand.png" -format %c histogram:info:-) &&
        [ "$(count '#DFC65D')" -gt 100000 ]
}
wait_until 10 painted
close_help "$help"
[ "$(count '#800000')" = 0 ] && [ "$(count '#000080')" = 0 ] ||
    e2e_fail "the help window shows the shipped help's colours"
[ "$(count '#DFC65D')" -gt 100000 ] && [ "$(count '#000000')" -gt 2000 ] ||
    e2e_fail "the help window shows no text on its gold"
echo "ok: by hand: two open errors, the built-in help"
record_start "$E2E_WORK/by-hand.wav"
draw $R8_AT
record_for 0.8 # the draw's end cue, heard whole before Save's
save_and_listen "$empty/Matches.txt" 0.6
record_stop
for band in intro zump camera; do
    heard=$(heard_in "$band" "$E2E_WORK/by-hand.wav")
    [ -z "$heard" ] || { show "$heard"; e2e_fail "the $band cue was heard with no cue anywhere"; }
done
alert=$(alert_band "$E2E_WORK/by-hand.wav")
echo "alert:"
show "$alert"
[ "$(wc -l <<<"$alert")" -ge 3 ] && [ -n "$alert" ] ||
    e2e_fail "the intro, the end of the draw and Save did not each give the alert"
e2e_key "$WIN" Escape 2>/dev/null
e2e_wait_exit
echo "ok: by hand: every cue is the alert ($(wc -l <<<"$alert") times)"
