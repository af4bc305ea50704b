# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sound helpers of the end-to-end suites: a private PulseAudio server with a null sink, a
# recording of its monitor, and the stretches of sound in a recording. Source it after lib.sh
# and e2e_init; call start_server before starting the program.

SND_DIR="$E2E_WORK/pulse"
SND_PID=""
SILENCE_PID=""
REC_PID=""
REC_FILE=""

sound_cleanup() {
    [ -n "$REC_PID" ] && kill -INT "$REC_PID" 2>/dev/null
    [ -n "$SILENCE_PID" ] && kill "$SILENCE_PID" 2>/dev/null
    [ -n "$SND_PID" ] && kill "$SND_PID" 2>/dev/null
    e2e_cleanup
}
trap sound_cleanup EXIT

# The private server: its own runtime folder and socket, no configuration of the machine's, no
# autospawn. As root PulseAudio warns that it is meant for --system, and runs.
start_server() {
    mkdir -p "$SND_DIR"
    chmod 700 "$SND_DIR"
    printf 'autospawn = no\n' >"$SND_DIR/client.conf"
    export PULSE_CLIENTCONFIG="$SND_DIR/client.conf"
    export PULSE_SERVER="unix:$SND_DIR/native"
    XDG_RUNTIME_DIR="$SND_DIR" HOME="$SND_DIR" pulseaudio -n --daemonize=no --use-pid-file=no \
        --exit-idle-time=-1 --disallow-exit --realtime=no --high-priority=no \
        --log-target=file:"$E2E_WORK/pulse.log" \
        -L "module-null-sink sink_name=e2e rate=44100 channels=2" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$SND_DIR/native" &
    SND_PID=$!
    server_up() { pactl info >/dev/null 2>&1 || ! kill -0 "$SND_PID" 2>/dev/null; }
    wait_until 30 server_up
    pactl info >/dev/null 2>&1 || { cat "$E2E_WORK/pulse.log" >&2; e2e_fail "PulseAudio did not start"; }
    # A silent stream keeps the sink running, so that the recording is one steady timeline.
    pacat -p --latency-msec=20 --raw --rate=44100 --channels=2 --format=s16le /dev/zero &
    SILENCE_PID=$!
}

stop_server() {
    kill "$SILENCE_PID" "$SND_PID" 2>/dev/null
    wait "$SILENCE_PID" "$SND_PID" 2>/dev/null
    SILENCE_PID=""
    SND_PID=""
    unset PULSE_SERVER
}

# record_start FILE / record_stop: the sink's monitor into a wave file. The first moments of a
# recording are lost, on a loaded machine two seconds and more, so the program is asked for
# nothing until the file holds a tenth of a second of sound (44 bytes of header, 4 bytes a
# frame) and then 0.3 s more. A file left by an earlier recording is removed first:
# parecord does not reliably start again into one.
record_start() {
    rm -f "$1"
    REC_FILE=$1
    parecord --latency-msec=20 -d e2e.monitor --file-format=wav "$1" &
    REC_PID=$!
    recorded_past() { [ "$(recorded_bytes)" -gt $((44 + 4410 * 4)) ]; }
    wait_until 30 recorded_past || e2e_fail "the recording did not start"
    record_for 0.3
}
record_stop() {
    record_for 0.3
    kill -INT "$REC_PID" 2>/dev/null
    wait "$REC_PID" 2>/dev/null
    REC_PID=""
}

# recorded_bytes: how much the recording holds now.
recorded_bytes() { stat -c %s "$REC_FILE" 2>/dev/null || echo 0; }
# record_for SECONDS: waits until the recording holds SECONDS more sound than now (4 bytes a
# frame, 44,100 frames a second). The wait is on the recording's own clock, the one the cues
# are heard on: on a loaded machine the recording lags the wall clock, and a cue is still
# heard whole.
record_for() {
    local want
    want=$(($(recorded_bytes) + $(awk -v s="$1" 'BEGIN { printf "%d", s * 44100 } ') * 4))
    recorded_to() { [ "$(recorded_bytes)" -ge "$1" ]; }
    wait_until 60 recorded_to "$want" || e2e_fail "the recording stopped at $(recorded_bytes) bytes"
}

# recorded_so_far COPY: what the running recording holds, as a wave file COPY (its header
# does not know the length yet).
recorded_so_far() { sox --ignore-length "$REC_FILE" "$1" 2>/dev/null; }

# segments FILE [SOX EFFECT ...]: "start end length" in seconds of every stretch louder than
# a tenth of the cue's level after the effects; gaps under 30 ms are bridged, and clicks
# (stretches under 20 ms, where a sound is cut off) are left out.
segments() {
    file=$1
    shift
    sox "$file" -c 1 -t dat - "$@" 2>/dev/null | awk -v thr=0.05 -v gap=0.03 '
        /^;/ { next }
        {
            t = $1; v = $2 < 0 ? -$2 : $2
            if (v <= thr) next
            if (have && t - last >= gap) { put(); have = 0 }
            if (!have) { s = t; have = 1 }
            last = t
        }
        function put() { if (last - s >= 0.02) printf "%.3f %.3f %.3f\n", s, last, last - s }
        END { if (have) put() }'
}

# tones FILE SOX EFFECT ...: like segments, for tones that the effects (a band filter) pick
# out, read so that a loaded machine cannot pass for a fault or hide one:
# - a stretch counts only when the band holds at least half of the recording's energy over
#   it. A cue is one tone at a time, so its band holds nearly all of it; a click (a jump in
#   the samples, where a stream underran) is broadband and rings in every band at once.
# - the length is the time the tone sounded: silences of 5 ms or more inside the stretch
#   (a stream that underran resumes where it stopped) do not count; shorter ones are the
#   tone's own zero crossings. A cue that loses its tail is short by about what it lost
#   (a cut-off tone rings on in the filter for a few ms).
# - silences under 60 ms are bridged, so that an underrun does not split one cue in two;
#   that is still well under a pause between two sounds that matters (0.1 s and more).
tones() {
    file=$1
    shift
    paste -d " " <(sox "$file" -c 1 -t dat - "$@" 2>/dev/null) \
        <(sox "$file" -c 1 -t dat - 2>/dev/null) |
        awk -v thr=0.05 -v gap=0.06 -v hole=0.005 -v share=0.5 '
        /^;/ { next }
        {
            gsub(/\r/, "")  # sox ends its lines with CR LF; paste put one CR between the columns
            t = $1; v = $2; w = $4
            band += v * v; all += w * w
            if (v <= thr && v >= -thr) next
            if (have && t - last >= gap) { put(); have = 0 }
            if (!have) { s = t; have = 1; quiet = 0; band0 = band; all0 = all }
            else if (t - last >= hole) quiet += t - last
            last = t; band1 = band; all1 = all
        }
        function put(  len) {
            len = last - s - quiet
            if (len >= 0.02 && band1 - band0 >= share * (all1 - all0))
                printf "%.3f %.3f %.3f\n", s, last, len
        }
        END { if (have) put() }'
}

# save_and_listen FILE SECONDS: Save to File (alt+s), which writes FILE; once FILE is there,
# the cue of the save has begun, and SECONDS more (the cue's own length and a margin) are
# recorded before the caller stops the recording.
save_and_listen() {
    rm -f "$1"
    e2e_key "$WIN" alt+s
    wait_until 10 test -f "$1" || e2e_fail "Save to File wrote no $1"
    record_for "$2"
}

show() { sed 's/^/    /' <<<"$1" >&2; }

# draw X Y: picks the size button at that place (places.sh) and runs a cup draw at "Default"
# speed.
draw() {
    e2e_click "$WIN" "$1" "$2"
    e2e_key "$WIN" alt+g
    e2e_wait_window "[0-9]* Matches created" 30 >/dev/null || e2e_fail "the draw did not end"
}
