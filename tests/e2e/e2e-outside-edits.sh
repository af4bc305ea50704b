#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The history edited in the user's editor while the real program runs under Xvfb: Print File
# in lottery mode opens lottnum.txt, and the editor (a stand-in xdg-open first on PATH) adds a
# line and saves it with LF line ends, as Linux editors do. However the program then ends, by
# Escape or by a session's end signal, the line the editor saved stays in the file, byte for
# byte, and nothing is written beside it (the memo was not edited).
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_a11y

STANDIN="$E2E_WORK/bin"
mkdir -p "$STANDIN"
cat >"$STANDIN/xdg-open" <<EOF
#!/bin/sh
# The editor: opens the file, the user adds a line and saves.
printf '07 08 09 10 11 12\n' >>"\$1"
printf '[%s]\n' "\$1" >>"$E2E_WORK/opened.log"
EOF
chmod +x "$STANDIN/xdg-open"
export PATH="$STANDIN:$PATH"
h="$E2E_WORK/lottnum.txt"

opened() { [ -s "$E2E_WORK/opened.log" ]; }

# edit_in_editor: starts the program on a one-line history, chooses the lottery and prints:
# the editor saves its line.
edit_in_editor() {
    printf '01 02 03 04 05 06\r\n' >"$h"
    rm -f "$E2E_WORK/opened.log"
    e2e_start
    win=$(e2e_wait_ready "Pairwick") || e2e_fail "the main window did not appear"
    e2e_press "radio button" "Lottery" || e2e_fail "no Lottery to choose"
    wait_until 10 title_is "Lottery Numbers" || e2e_fail "choosing Lottery did not set the caption"
    e2e_press "push button" "Print File" || e2e_fail "no Print File to press"
    wait_until 10 opened || e2e_fail "Print File started no editor"
    [ "$(cat "$E2E_WORK/opened.log")" = "[$h]" ] ||
        e2e_fail "the editor was asked for $(cat "$E2E_WORK/opened.log")"
    printf '01 02 03 04 05 06\r\n07 08 09 10 11 12\n' >"$E2E_WORK/expected"
    cmp -s "$E2E_WORK/expected" "$h" || e2e_fail "the editor's save did not land: $(od -c "$h")"
}

# kept HOW: after the program ended, the history is as the editor saved it, and alone.
kept() {
    cmp -s "$E2E_WORK/expected" "$h" || e2e_fail "$1 erased the editor's line: $(od -c "$h")"
    for beside in "$E2E_WORK"/*"(Pairwick "*; do
        [ -e "$beside" ] && e2e_fail "$1 wrote a file beside the history: $beside"
    done
    echo "ok: $1 kept the line the editor saved"
}

edit_in_editor
e2e_key "$win" Escape || e2e_fail "the window did not take the keyboard focus"
e2e_wait_exit
kept "Escape"

edit_in_editor
kill -TERM "$E2E_APP_PID"
e2e_wait_exit
kept "SIGTERM"
