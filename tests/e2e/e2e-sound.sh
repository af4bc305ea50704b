#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sound cues as a listener hears them. A private PulseAudio server with a null sink takes
# the program's sound; its monitor is recorded with parecord and the recording is read back
# with sox. Each cue is a tone of its own pitch, so a band filter picks out one cue:
#   intro.wav   300 Hz for 0.2 s, then 0.1 s of silence (so that each round can be counted)
#   Zump.wav   2000 Hz for 0.5 s (the draw asks for zump.wav)
#   the alert   880 Hz for 0.2 s (what a missing file gives; camera.wav is missing here)
# It shows: the intro loop repeats during a draw and ends at the stop, the draw's 0.5 s end cue
# is heard whole, a missing file gives the alert, nothing is heard with Sound unticked or with
# an audio library that cannot be used, and without any sound server the program starts,
# shows no box, and draws.
set -u
. "$(dirname "$0")/lib.sh"
e2e_skip_unless pulseaudio parecord pacat pactl sox
e2e_init "$1"

. "$(dirname "$0")/sound.sh"

# tones (sound.sh) leaves out the clicks of a loaded machine and gives the time each tone
# sounded, so the lengths below are those of the cues themselves.
intro_band() { tones "$1" sinc -500; }
zump_band() { tones "$1" sinc 1600-2400; }
alert_band() { tones "$1" sinc 700-1100; }

# A fresh folder: the history, the two cue files; camera.wav stays missing.
cd "$E2E_WORK" || exit 1
: >lottnum.txt
sox -n -r 44100 -c 1 -b 16 intro.wav synth 0.2 sine 300 fade 0.005 0.2 0.005 vol 0.5 pad 0 0.1
sox -n -r 22050 -c 1 -b 16 Zump.wav synth 0.5 sine 2000 fade 0.005 0.5 0.005 vol 0.5
cd - >/dev/null || exit 1

start_server

# --- Sound ticked: an 8-number draw (about 1.8 s of spinning), then Save to File -------------
started=$(date +%s%N)
e2e_start
WIN=$(e2e_wait_ready "Pairwick") || e2e_fail "the main window did not appear"
with_server=$(( ($(date +%s%N) - started) / 1000000 ))
# The audio library is loaded with the first sound, not at start-up.
grep -q 'libSDL2' "/proc/$E2E_APP_PID/maps" && e2e_fail "the audio library was loaded at start-up"
record_start "$E2E_WORK/ticked.wav"
draw $R8_AT
record_for 0.8 # the draw's end cue, heard whole before Save's
save_and_listen "$E2E_WORK/Matches.txt" 0.5
record_stop
grep -q 'libSDL2_mixer' "/proc/$E2E_APP_PID/maps" ||
    e2e_fail "the audio library was not loaded for the draw's sounds"
echo "ok: the audio library was loaded with the first sound, not at start-up"

intro=$(intro_band "$E2E_WORK/ticked.wav")
zump=$(zump_band "$E2E_WORK/ticked.wav")
alert=$(alert_band "$E2E_WORK/ticked.wav")
echo "intro rounds (start end length):"
show "$intro"
echo "zump:"
show "$zump"
echo "alert:"
show "$alert"

[ "$(wc -l <<<"$zump")" = 1 ] && [ -n "$zump" ] || e2e_fail "the end cue was not heard exactly once"
read -r zump_start _ zump_length <<<"$zump"
# Measured alike, the file itself gives the length a whole cue must have.
read -r _ _ zump_file <<<"$(zump_band "$E2E_WORK/Zump.wav")"
awk -v l="$zump_length" -v f="$zump_file" 'BEGIN { exit !(l >= f - 0.01 && l <= f + 0.01) }' ||
    e2e_fail "the end cue was heard for $zump_length s of its $zump_file s"
echo "ok: the 0.5 s end cue was heard whole: $zump_length s of its $zump_file s"

# Whole rounds of 0.2 s, one every 0.3 s, all before the end cue: the loop ended at the stop
# (the last round may be cut short by it). A round that stood still for a moment (its length
# is less than its span) starts the next one that much later.
read -r _ _ round_file <<<"$(intro_band "$E2E_WORK/intro.wav")"
awk -v z="$zump_start" -v f="$round_file" '
    { n++; start[n] = $1; end[n] = $2; len[n] = $3 }
    END {
        whole = 0
        for (i = 1; i <= n; i++) {
            if (end[i] > z + 0.03) { print "a round sounds after the stop"; exit 1 }
            if (len[i] >= f - 0.01 && len[i] <= f + 0.01) whole++
            step = start[i] - start[i - 1] - (end[i - 1] - start[i - 1] - len[i - 1])
            if (i > 1 && (step < 0.27 || step > 0.33)) {
                print "rounds " i - 1 " and " i " are not 0.3 s apart"; exit 1
            }
        }
        if (whole < 3) { print "only " whole " whole rounds of the intro"; exit 1 }
        print "ok: the intro loop sounded " whole " whole rounds and ended at the stop"
    }' <<<"$intro" || e2e_fail "the intro loop did not repeat until the stop"

[ "$(wc -l <<<"$alert")" = 1 ] && [ -n "$alert" ] || e2e_fail "Save did not give the alert once"
read -r alert_start _ alert_length <<<"$alert"
awk -v a="$alert_start" -v z="$zump_start" -v l="$alert_length" \
    'BEGIN { exit !(a > z + 0.5 && l >= 0.18 && l <= 0.22) }' ||
    e2e_fail "the alert for the missing camera.wav was not heard whole after the end cue"
echo "ok: Save with camera.wav missing gave the alert ($alert_length s)"

# --- Sound unticked: Clear, another draw, Save: nothing at all is heard ----------------------
e2e_key "$WIN" alt+u
record_start "$E2E_WORK/unticked.wav"
e2e_key "$WIN" alt+c
wait_until 10 eval '[ "$(xdotool getwindowname "$WIN")" = Pairwick ]' || e2e_fail "Clear did not clear"
draw $R4_AT
rm -f "$E2E_WORK/Matches.txt"
e2e_key "$WIN" alt+s
wait_until 10 test -f "$E2E_WORK/Matches.txt" || e2e_fail "Save to File wrote no Matches.txt"
# The sign that whatever these could sound has sounded: Sound ticked again, Save sounds the
# alert for the missing camera.wav, and the program plays its cues one after another.
e2e_key "$WIN" alt+u alt+s
alert_so_far() {
    recorded_so_far "$E2E_WORK/so-far.wav" && [ -n "$(alert_band "$E2E_WORK/so-far.wav")" ]
}
wait_until 30 alert_so_far || e2e_fail "ticked again, Sound gave no alert for Save"
record_stop
heard=$(segments "$E2E_WORK/unticked.wav")
alert=$(alert_band "$E2E_WORK/unticked.wav")
read -r alert_start _ alert_length <<<"$alert"
[ "$(wc -l <<<"$heard")" = 1 ] && [ "$(wc -l <<<"$alert")" = 1 ] && [ -n "$alert" ] &&
    awk -v h="$heard" -v a="$alert_start" -v l="$alert_length" \
        'BEGIN { split(h, s, " "); exit !(s[1] >= a - 0.03 && s[1] <= a + 0.03 && l >= 0.18) }' || {
    show "$heard"
    e2e_fail "with Sound unticked something was heard before the alert of Sound ticked again"
}
echo "ok: with Sound unticked nothing was heard (only the alert once Sound was ticked again)"
e2e_key "$WIN" Escape 2>/dev/null
e2e_wait_exit

# --- The audio library cannot be used: a file that is no library, and a library without the
# mixer's functions, stand first on the library path under the mixer's name. The program asks
# for it at the draw's first cue (the loader's log shows it), keeps nothing of it loaded, plays
# nothing, shows no box, and draws.
for case in "not a library" "a library without the mixer's functions"; do
    libs="$E2E_WORK/libs"
    rm -rf "$libs"
    mkdir -p "$libs"
    if [ "$case" = "not a library" ]; then
        head -c 4096 /dev/zero >"$libs/libSDL2_mixer-2.0.so.0"
    else
        cp "$(ldconfig -p | awk '$1 == "libz.so.1" { print $NF; exit }')" "$libs/libSDL2_mixer-2.0.so.0" ||
            e2e_fail "no libz.so.1 to stand in for the mixer"
    fi
    export LD_LIBRARY_PATH="$libs" LD_DEBUG=files
    e2e_start
    unset LD_LIBRARY_PATH LD_DEBUG
    WIN=$(e2e_wait_ready "Pairwick") || e2e_fail "$case: the main window did not appear"
    record_start "$E2E_WORK/nomixer.wav"
    draw $R8_AT
    record_for 0.8 # the draw's end cue, heard whole before Save's
    save_and_listen "$E2E_WORK/Matches.txt" 0.5
    record_stop
    grep -q "file=libSDL2_mixer-2.0.so.0 .*dynamically loaded" "$E2E_WORK/program.log" ||
        e2e_fail "$case: the program never asked for the audio library"
    grep -q 'libSDL2' "/proc/$E2E_APP_PID/maps" &&
        e2e_fail "$case: a library under an SDL name stayed loaded"
    heard=$(segments "$E2E_WORK/nomixer.wav")
    [ -z "$heard" ] || { show "$heard"; e2e_fail "$case: something was heard"; }
    xdotool search --onlyvisible --name "^         Generator\$" >/dev/null 2>&1 &&
        e2e_fail "$case: an error box appeared"
    e2e_key "$WIN" Escape 2>/dev/null
    e2e_wait_exit
    echo "ok: $case for the audio library: asked for at the first cue, nothing heard, no box, the draw ran"
done

# --- No sound server at all -----------------------------------------------------------------
stop_server
export XDG_RUNTIME_DIR="$E2E_WORK/empty-runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
started=$(date +%s%N)
e2e_start
WIN=$(e2e_wait_ready "Pairwick") || e2e_fail "without a sound server the main window did not appear"
without_server=$(( ($(date +%s%N) - started) / 1000000 ))
draw $R8_AT
xdotool search --onlyvisible --name "^         Generator\$" >/dev/null 2>&1 &&
    e2e_fail "an error box appeared without a sound server"
e2e_key "$WIN" Escape 2>/dev/null
e2e_wait_exit
printf 'ok: without a sound server the window came up in %d ms (with one: %d ms), no box, the draw ran\n' \
    "$without_server" "$with_server"
