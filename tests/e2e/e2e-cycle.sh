#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The draw–save–print–clear cycle of the real program under Xvfb, as a user works it: three
# 4-number cup draws, each saved to Matches.txt, opened in the editor and cleared; then a
# lottery draw saved to the history; Escape keeps the history. The editor is a stand-in
# xdg-open first on PATH that notes what it was asked to open. The controls are found and
# pressed by their accessible names, and the match list is read back the same way.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_a11y

STANDIN="$E2E_WORK/bin"
mkdir -p "$STANDIN"
cat >"$STANDIN/xdg-open" <<EOF
#!/bin/sh
for a in "\$@"; do printf '[%s]\n' "\$a"; done >>"$E2E_WORK/opened.log"
echo "stand-in xdg-open says this on stderr" >&2
EOF
chmod +x "$STANDIN/xdg-open"
export PATH="$STANDIN:$PATH"
: >"$E2E_WORK/lottnum.txt"

press() { e2e_press "${2:-push button}" "$1" || e2e_fail "could not press $1"; }

opened_count() { [ -f "$E2E_WORK/opened.log" ] && wc -l <"$E2E_WORK/opened.log" || echo 0; }
opened_more() { [ "$(opened_count)" -gt "$before" ]; }

# check_matches: Matches.txt holds two CR LF lines "a v b" over a permutation of 1 … 4.
check_matches() {
    f="$E2E_WORK/Matches.txt"
    [ -f "$f" ] || e2e_fail "Matches.txt was not written"
    [ "$(tr -cd '\n' <"$f" | wc -c)" = 2 ] || e2e_fail "Matches.txt has not two lines: $(od -c "$f")"
    [ "$(tr -cd '\r' <"$f" | wc -c)" = 2 ] || e2e_fail "Matches.txt lines do not end CR LF"
    [ "$(tail -c 2 "$f" | od -An -tx1 | tr -d ' ')" = 0d0a ] || e2e_fail "last line does not end CR LF"
    numbers=""
    while IFS= read -r line; do
        [[ $line =~ ^([1-4])\ v\ ([1-4])$'\r'$ ]] || e2e_fail "not a match line: '$line'"
        numbers="$numbers ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
    done <"$f"
    [ "$(echo $numbers | tr ' ' '\n' | sort | tr '\n' ' ')" = "1 2 3 4 " ] ||
        e2e_fail "the matches are not a draw of 1 … 4:$numbers"
    echo "$numbers"
}

e2e_start
win=$(e2e_wait_ready "Pairwick") || e2e_fail "the main window did not appear"
press "4 Numbers" "radio button"

for round in 1 2 3; do
    press Generate
    wait_until 30 title_is "2 Matches created" || e2e_fail "round $round: the draw did not finish"
    press "Save to File"
    # The file is written whole under another name and then renamed: once there, it is complete.
    wait_until 10 test -f "$E2E_WORK/Matches.txt" || e2e_fail "round $round: nothing saved"
    numbers=$(check_matches) || exit 1
    echo "round $round: drawn$numbers"
    # What was saved is what the window shows.
    shown=$(e2e_read text "Match list") || e2e_fail "round $round: the match list could not be read"
    [ "$shown" = "$(tr -d '\r' <"$E2E_WORK/Matches.txt")" ] ||
        e2e_fail "round $round: the match list reads '$shown', Matches.txt $(od -c "$E2E_WORK/Matches.txt")"

    before=$(opened_count)
    press "Print File"
    wait_until 10 opened_more || e2e_fail "round $round: no editor started"
    [ "$(tail -n 1 "$E2E_WORK/opened.log")" = "[$E2E_WORK/Matches.txt]" ] ||
        e2e_fail "round $round: the editor was asked for $(tail -n 1 "$E2E_WORK/opened.log")"

    press Clear
    wait_until 10 title_is "Pairwick" || e2e_fail "round $round: Clear did not restore the caption"
    rm -f "$E2E_WORK/Matches.txt"
done
echo "ok: three cup cycles, each Matches.txt two CR LF lines of a 1 … 4 draw, editor opened, cleared"

# The lottery: choose it, draw, and save once the draw has ended (Save is off until then).
press Lottery "radio button"
wait_until 10 title_is "Lottery Numbers" || e2e_fail "choosing Lottery did not set the caption"
# The lottery's draw button, where Generate was, is named Lottery.
press Lottery
saved() { [ -s "$E2E_WORK/lottnum.txt" ]; }
# Save is off until the draw has ended: it is pressed again until the line is in, each press
# given a second to write it.
save_tried() { e2e_press "push button" "Save to File" && wait_until 1 saved; }
wait_until 60 save_tried || e2e_fail "the lottery draw was never saved"
h="$E2E_WORK/lottnum.txt"
cp "$h" "$E2E_WORK/saved"
# Save is off after a lottery save: the draw goes in once. Print File, pressed after it, opens
# the history: once the editor has been asked for it, the second Save is past. (Save may
# take the press and do nothing, or be off and not take it.)
e2e_press "push button" "Save to File" || [ $? = 3 ] || e2e_fail "could not press Save to File"
before=$(opened_count)
press "Print File"
wait_until 10 opened_more || e2e_fail "no editor started for the history"
cmp -s "$E2E_WORK/saved" "$h" || e2e_fail "a second Save or Print File changed the history: $(od -c "$h")"
[ "$(wc -c <"$h")" = 19 ] || e2e_fail "the history is not one 17-character line: $(od -c "$h")"
line=$(head -c 17 "$h")
[[ $line =~ ^([0-9]{2} ){5}[0-9]{2}$ ]] || e2e_fail "not a lottery line: '$line'"
[ "$(tail -c 2 "$h" | od -An -tx1 | tr -d ' ')" = 0d0a ] || e2e_fail "the line does not end CR LF"
prev=0
for n in $line; do
    v=$((10#$n))
    [ "$v" -gt "$prev" ] && [ "$v" -le 49 ] || e2e_fail "lottery numbers not ascending in 1 … 49: $line"
    prev=$v
done
cp "$h" "$E2E_WORK/expected"
echo "ok: lottery draw saved as '$line'"

# Print File in lottery mode wrote the history and opened it.
[ "$(tail -n 1 "$E2E_WORK/opened.log")" = "[$E2E_WORK/lottnum.txt]" ] ||
    e2e_fail "the editor was asked for $(tail -n 1 "$E2E_WORK/opened.log")"
echo "ok: Print File opened the history"

e2e_key "$win" Escape
e2e_wait_exit
cmp -s "$E2E_WORK/expected" "$h" || e2e_fail "the history changed at shutdown: $(od -c "$h")"
grep -q "stand-in xdg-open" "$E2E_WORK/program.log" &&
    e2e_fail "the editor's complaints reached the program's terminal"
echo "ok: Escape kept the history"
