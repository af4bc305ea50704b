#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cycles.sh PROGRAM [COUNT]: starts the program COUNT times (100 by default) on one private X
# server, through the suites' own start path (lib.sh), and ends each start with Escape. Counts
# the starts whose window never came up ready (lost starts) and the Escapes the program did
# not end on within 20 s (lost keys). Not a suite: run it by hand, beside busy loops, to see
# that the start path holds on a loaded machine. Fails when anything was lost.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "${1:?usage: cycles.sh path/to/pairwick [COUNT]}"
count=${2:-100}
: >"$E2E_WORK/lottnum.txt"

ended() { ! kill -0 "$E2E_APP_PID" 2>/dev/null; }
lost_starts=0
lost_keys=0
for n in $(seq "$count"); do
    e2e_start
    if ! win=$(e2e_wait_ready Pairwick 60 2>"$E2E_WORK/wait.err"); then
        lost_starts=$((lost_starts + 1))
        echo "start $n lost: $(tr '\n' ' ' <"$E2E_WORK/wait.err")"
        kill "$E2E_APP_PID" 2>/dev/null
    else
        e2e_key "$win" Escape || echo "start $n: the window did not take the focus"
        if ! wait_until 20 ended; then
            lost_keys=$((lost_keys + 1))
            echo "start $n: Escape lost"
            kill "$E2E_APP_PID" 2>/dev/null
        fi
    fi
    wait "$E2E_APP_PID" 2>/dev/null
    E2E_APP_PID=""
done
echo "$count starts: $lost_starts lost starts, $lost_keys lost keys"
[ "$lost_starts" = 0 ] && [ "$lost_keys" = 0 ]
