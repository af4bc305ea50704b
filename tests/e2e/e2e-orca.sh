#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a blind user meets it: Orca itself, on the AT-SPI bus of a private D-Bus
# session under Xvfb, speaking through speech-dispatcher, whose generic output module writes
# each utterance to heard.txt instead of a sound card. The window is worked by keyboard only,
# and every step waits for what Orca says:
#   - Tab once round the main window: each stop is spoken with its name and role;
#   - a 4-number draw: its status, once, as it ends;
#   - a lottery draw: its status as it ends, and the six numbers where the user reviews them;
#   - the fixtures page's Week One: the notice board's first line as it gets the focus;
#   - the help window: its name and its first paragraph as it opens.
# Without Orca, speech-dispatcher or the AT-SPI bus the suite is skipped (exit 77).
set -u
. "$(dirname "$0")/lib.sh"
e2e_skip_unless orca speech-dispatcher dbus-run-session dbus-send Xvfb xdotool
[ -x /usr/libexec/at-spi-bus-launcher ] || e2e_skip "at-spi2-core is not installed"
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || e2e_skip "speech-dispatcher has no generic module"

# The session bus starts the AT-SPI bus launcher, which needs the system's settings schemas
# that the hermetic set-up hides with the rest of the system's data: this suite runs in a
# session of its own, started with them in view.
if [ -z "${PAIRWICK_ORCA_SESSION:-}" ]; then
    export PAIRWICK_ORCA_SESSION=1 GSETTINGS_SCHEMA_DIR=/usr/share/glib-2.0/schemas
    exec dbus-run-session -- bash "$0" "$@"
fi

e2e_init "$1"
printf '03 11 17 25 38 44\r\n' >"$E2E_WORK/lottnum.txt"
# The help that the package installs; its first paragraph is the title.
cp "${PAIRWICK_SOURCE_DIR:-$(dirname "$0")/../..}/data/help.txt" "$E2E_WORK/help.txt" ||
    e2e_fail "no help file to install"
first_paragraph=Pairwick

heard=$E2E_WORK/heard.txt
ORCA_PID=""
# Orca and the speech server end before what e2e_init set up to be undone at the exit.
orca_stop() {
    [ -n "$ORCA_PID" ] && kill "$ORCA_PID" 2>/dev/null
    # Orca's speech client started the speech server; it outlives its clients for a while.
    pidfile=${XDG_RUNTIME_DIR:-/nonexistent}/speech-dispatcher/pid/speech-dispatcher.pid
    [ -s "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
}
eval "set -- $(trap -p EXIT)"
e2e_exit=${3:-:}
trap 'orca_stop; eval "$e2e_exit"' EXIT

orca_fail() {
    echo "Orca said, since the step began:" >&2
    heard_since | sed 's/^/  | /' >&2
    e2e_fail "$* (Orca's log: $E2E_WORK/orca.log; set E2E_KEEP=1 to keep it)"
}

# -- speech ------------------------------------------------------------------------------------
# speech-dispatcher, started by Orca's speech client, reads the configuration of this HOME:
# one output module, the generic one, whose synthesiser appends the text to heard.txt; its
# sound goes to libao's null driver.
speechd_conf=${XDG_CONFIG_HOME:-$HOME/.config}/speech-dispatcher
mkdir -p "$speechd_conf/modules"
cat >"$speechd_conf/speechd.conf" <<EOF
LogDir "$E2E_WORK"
AddModule "heard" "sd_generic" "heard.conf"
DefaultModule heard
AudioOutputMethod "libao"
EOF
{
    # The module puts the utterance in place of $DATA, escaped for the single quotes.
    printf '%s\n' "GenericExecuteSynth \"printf '%s\\\\n' \\'\$DATA\\' >>$heard\""
    printf '%s\n' 'AddVoice "en" "male1" "heard"' 'GenericLanguage "en" "en" "utf-8"'
} >"$speechd_conf/modules/heard.conf"
printf 'default_driver=null\n' >"$HOME/.libao"
: >"$heard"

# heard_mark: what Orca says from now on is what heard_since prints and heard_wait reads.
HEARD_MARK=0
heard_mark() { HEARD_MARK=$(wc -l <"$heard"); }
heard_since() { tail -n "+$((HEARD_MARK + 1))" "$heard"; }

# heard_wait TEXT…: waits until Orca has said each TEXT since the mark (an utterance may run
# over lines: the lines are joined by blanks); fails after HEARD_LIMIT seconds (60).
heard_wait() {
    i=0
    while :; do
        said=$(heard_since | tr '\n' ' ')
        missing=""
        for text in "$@"; do
            case $said in *"$text"*) ;; *) missing=$text ;; esac
        done
        [ -z "$missing" ] && return 0
        [ "$i" -ge $((${HEARD_LIMIT:-60} * 10)) ] && orca_fail "Orca did not say \"$missing\""
        sleep 0.1
        i=$((i + 1))
    done
}

# heard_count TEXT: how often Orca has said TEXT since the mark.
heard_count() { heard_since | tr '\n' ' ' | grep -o -F "$1" | wc -l; }

# orca_idle: waits until Orca has dealt with every event it has had from the program: each
# event its log shows queued is shown processed (or dropped). Orca 48 takes the keys from the X
# server itself, beside the program, and a key reaches it only once it is through with the
# event in hand; it deals with the events of a focus change first and with the rest (names
# and lists that changed) after. A key pressed while it still works through those reaches the
# program first: where the key opens a window, Orca, coming to the key, finds the new window
# active, announces it on its own and at once cuts that short, as it does for every key.
# Even an idle Orca asks the program about its window as it takes the key, and the program
# can answer only once the new window is up: that narrower race is Orca's own and stays.
orca_idle() {
    i=0
    while :; do
        pending=$(awk '/EVENT MANAGER: Queueing /{n++}
            /\^\^\^\^\^ (PROCESS OBJECT EVENT|FINISHED PRIORITY-)/{n--}
            /EVENT MANAGER: Pruning / && !/Pruning event queue/{n--}
            END{print n+0}' "$E2E_WORK/orca.log")
        [ "$pending" -eq 0 ] && return 0
        [ "$i" -ge 600 ] && orca_fail "Orca did not get through the events so far ($pending left)"
        sleep 0.1
        i=$((i + 1))
    done
}

# keys KEY…: presses the keys in the program's window, after setting the mark.
keys() {
    heard_mark
    xdotool key "$@"
}

# review_bottom_line: Orca's flat review, Insert+KP_9 (desktop layout): the window's last line.
review_bottom_line() {
    heard_mark
    xdotool keydown KP_Insert key KP_Page_Up keyup KP_Insert
}

# -- Orca --------------------------------------------------------------------------------------
wait_until 60 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 || e2e_fail "the AT-SPI bus did not start"
# Fresh settings: Orca's defaults, without the echo of every key pressed.
prefs=${XDG_DATA_HOME:-$HOME/.local/share}/orca
mkdir -p "$prefs"
printf '%s\n' '{"general": {}, "pronunciations": {}, "keybindings": {},' \
    ' "profiles": {"default": {"profile": ["Default", "default"], "enableKeyEcho": false}}}' \
    >"$prefs/user-settings.conf"
# Orca's own launcher (/usr/bin/orca) refuses to start while any other Orca of this user
# runs, on any display, and with --replace kills them all: a user's own Orca, or that of a
# suite beside this one. Orca is started here as its launcher starts it, less that check and
# less its process name "orca", by which another launcher would find and kill it.
/usr/bin/python3 - "$prefs" "$E2E_WORK/orca.log" >"$E2E_WORK/orca.out" 2>&1 <<'EOF' &
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
# Line by line, so that the log is whole up to where Orca is (orca_idle reads it).
debug.debugFile = open(sys.argv[2], "w", buffering=1)
import importlib.util
if importlib.util.find_spec("orca.debugging_tools_manager") is not None:
    # Orca 48 (Debian 13): its modules load in its launcher's order (another
    # order meets a circular import), the settings first, then Orca itself.
    from orca import debugging_tools_manager, messages, settings, script_manager
    from orca import settings_manager
    manager = settings_manager.get_manager()
    manager.activate(sys.argv[1], {})
    sys.path.insert(0, manager.get_prefs_dir())
    from orca import orca
else:
    # Orca 43 (Debian 12).
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(sys.argv[1], {})
    sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
EOF
ORCA_PID=$!
# What Orca calls a push button: Orca 43 (Debian 12) says "push button", Orca 48 (Debian 13)
# "button"; the newer Orca is the one with a debugging tools manager.
BUTTON="push button"
python3 -c 'import importlib.util, sys; sys.exit(importlib.util.find_spec("orca.debugging_tools_manager") is None)' &&
    BUTTON="button"
HEARD_LIMIT=180 heard_wait "Screen reader on"

# -- start: the window, the focus on Generate --------------------------------------------------
heard_mark
e2e_start
win=$(e2e_wait_window Pairwick) || e2e_fail "no window named Pairwick"
HEARD_LIMIT=180 heard_wait "Pairwick frame" "Generate $BUTTON"
echo "ok: Orca speaks; the window and its focus are announced"

# -- Tab once round the main window ------------------------------------------------------------
# Each stop after Generate, as name|role|more; Generate closes the round.
round="
Speed|combo box|Default
Quit|$BUTTON|Ends Pairwick at once
Weekly|$BUTTON|
128 Numbers|radio button|
Sound|check box|checked
Exit|$BUTTON|
Help|$BUTTON|
Print File|$BUTTON|
Generate|$BUTTON|
"
prev=Generate
echo "$round" | while IFS='|' read -r name role more; do
    [ -n "$name" ] || continue
    keys Tab
    heard_wait "$name" "$role" ${more:+"$more"}
    echo "ok: Tab from $prev: \"$(heard_since | tr '\n' ' ' | sed 's/ *$//')\""
    prev=$name
done || exit 1

# -- a 4-number draw by keyboard ---------------------------------------------------------------
keys Tab Tab Tab Tab
heard_wait "128 Numbers" "radio button"
keys Down Down Down Down Down
heard_wait "4 Numbers" "radio button"
keys alt+g
heard_wait "notification 2 Matches created" "Save to File $BUTTON"
[ "$(xdotool getwindowname "$win")" = "2 Matches created" ] ||
    orca_fail "the status was spoken before the window showed it"
count=$(heard_count "2 Matches created")
[ "$count" -eq 1 ] || orca_fail "\"2 Matches created\" was spoken $count times, not once"
echo "ok: the 4-number draw's status spoken once: \"$(heard_since | tr '\n' ' ')\""

# -- a lottery draw ----------------------------------------------------------------------------
keys alt+s
heard_wait "Clear $BUTTON"
keys alt+c
heard_wait "Generate $BUTTON"
keys Tab Tab Tab Tab
heard_wait "4 Numbers" "radio button"
keys Down
heard_wait "Lottery" "radio button"
# 49 numbers at the default speed: some 12 s, longer on a loaded machine.
keys alt+l
HEARD_LIMIT=300 heard_wait "notification Lottery Numbers" "Save to File $BUTTON"
echo "ok: the lottery draw's status spoken: \"$(heard_since | tr '\n' ' ')\""
review_bottom_line
heard_wait "Lottery number 6: "
numbers=$(heard_since | tr '\n' ' ' | grep -o 'Lottery number [1-6]: [0-9][0-9]' | sed 's/.*: //' |
    tr '\n' ' ' | sed 's/ $//')
# Save to File appends the six numbers to the history: what the user heard is what was drawn.
keys alt+s
wait_until 30 sh -c "[ \$(wc -l <'$E2E_WORK/lottnum.txt') -eq 2 ]" ||
    e2e_fail "Save to File did not add the draw to the history"
saved=$(tail -n 1 "$E2E_WORK/lottnum.txt" | tr -d '\r')
[ "$numbers" = "$saved" ] || e2e_fail "Orca read the lottery numbers \"$numbers\", the draw saved \"$saved\""
echo "ok: the six numbers read where the user reviews them: $numbers"

# -- the fixtures page: Week One ---------------------------------------------------------------
keys alt+w
heard_wait "Teams" "combo box"
keys Down
wait_until 30 sh -c "xdotool getwindowname $win | grep -q 'Eight Teams'" ||
    e2e_fail "choosing 08 did not name the league"
keys Tab
heard_wait "Week" "combo box"
# The listing follows the keys in order: Week01, Generate, Week One, then the board's turn.
keys Down alt+n alt+e Tab
heard_wait "Close $BUTTON"
keys Tab
heard_wait "Notice board" "Eight Teams"
echo "ok: the notice board's first line read as it gets the focus: \"$(heard_since | tr '\n' ' ')\""

# -- the help window ---------------------------------------------------------------------------
# What Orca says as the help window opens is under test here, so the window is opened by the
# page's Help button's own action, not by its access key (window-keyboard tests the key). A
# key that opens a window races Orca 48 for it (see orca_idle): coming to the key, Orca finds
# the new window already active and cuts its announcement short. First Orca gets through the
# fixture slots' new names, so that it meets the window's events in their order.
orca_idle
heard_mark
e2e_press "$BUTTON" "Fixtures page/Help" || e2e_fail "could not press the fixtures page's Help"
heard_wait "Help dialog" "Help text read only text. $first_paragraph."
echo "ok: the help window's name and first paragraph read as it opens"
keys Escape
heard_wait "Notice board"
exit 0
