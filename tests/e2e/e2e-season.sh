#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole season of a sixteen-team league, as the fixture secretary works it under Xvfb:
# Weekly, "16" in Teams, "Week01", Generate, Week One, Print, then Next Week for each of the
# weeks 2 … 15 with a Print after each, and the printed Fixtures.txt checked at the end:
# fifteen week blocks, 120 distinct pairings, every line ended by CR LF.
#
# Usage: bash e2e-season.sh path/to/pairwick
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_skip_unless timeout

# The editor Print starts: a stand-in that only records what it was asked to open.
mkdir -p "$E2E_WORK/bin"
cat >"$E2E_WORK/bin/xdg-open" <<'EOF'
#!/bin/sh
printf '%s\n' "$*" >>"$(dirname "$0")/../opened.log"
EOF
chmod +x "$E2E_WORK/bin/xdg-open"
export PATH="$E2E_WORK/bin:$PATH"
: >"$E2E_WORK/lottnum.txt"
FIXTURES="$E2E_WORK/Fixtures.txt"

e2e_start
win=$(e2e_wait_ready "Pairwick") || e2e_fail "the main window did not appear"
timeout 10 xdotool search --sync --onlyvisible --name "^Pairwick\$" >/dev/null ||
    e2e_fail "the main window is not visible"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" = 802 ] && [ "$HEIGHT" = 579 ] || e2e_fail "window is ${WIDTH}x${HEIGHT}, not 802x579"
WX=$X
WY=$Y

# click DX DY: a left click at the design coordinates of the window's client area. The season
# is worked with the pointer at the fixtures page's design places (places.sh), which are under
# test here: a button that moved off its place is a fault.
click() {
    xdotool mousemove --sync $((WX + $1)) $((WY + $2)) click 1
}

# caption_is TEXT [OTHER]: waits up to 10 s until the window caption reads TEXT (or OTHER).
caption_reads() {
    caption=$(xdotool getwindowname "$win" 2>/dev/null)
    [ "$caption" = "$1" ] || [ "$caption" = "${2-$1}" ]
}
caption_is() { wait_until 10 caption_reads "$@"; }

# printed LINES: waits up to 10 s until Fixtures.txt holds LINES lines.
holds_lines() { [ -f "$FIXTURES" ] && [ "$(tr -cd '\n' <"$FIXTURES" | wc -c)" -eq "$1" ]; }
printed() { wait_until 10 holds_lines "$1"; }

# Weekly: the page opens with an empty caption and the focus on the league-size list.
click $WEEKLY_AT
# X gives a window with an empty caption the program's name instead.
caption_is "" "$(basename "$E2E_PROGRAM")" || e2e_fail "Weekly did not open the fixtures page (caption: $(xdotool getwindowname "$win"))"
# "16" is the fifth item: five steps down the list from no selection.
e2e_key "$win" Down Down Down Down Down
caption_is "Fixtures Generator-Sixteen Teams" ||
    e2e_fail "choosing 16 teams gave the caption '$(xdotool getwindowname "$win")'"

# windows_shown N: waits up to 10 s until the program shows N windows (the main one, and a
# list's drop-down while it is open).
shows_windows() { [ "$(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | wc -l)" -eq "$1" ]; }
windows_shown() { wait_until 10 shows_windows "$1"; }

# pick_week N: opens the week list, goes to its first item and N − 1 items down, takes it.
pick_week() {
    click $FIX_WEEKS_AT
    # Once the drop-down is on the screen it is the program's open popup, and the program hands
    # it every key from then on, whichever of its windows has the focus.
    windows_shown 2 || e2e_fail "the week list did not open"
    keys="Home"
    for _ in $(seq 2 "$1"); do keys="$keys Down"; done
    xdotool key --delay 60 $keys Return
    windows_shown 1 || e2e_fail "the week list did not close"
}

# last_heading: the last line of Fixtures.txt that is not a match.
last_heading() {
    tr -d '\r' <"$FIXTURES" | grep -v ' v ' | tail -n 1
}
HEADINGS=(One Two Three Four Five Six Seven Eight Nine Ten Eleven Twelve Thirteen Fourteen Fifteen)

pick_week 1
click $FIX_GENERATE_AT
click $FIX_WEEKONE_AT
click $FIX_PRINT_AT
printed 10 || e2e_fail "week one was not printed: $(cat "$FIXTURES" 2>/dev/null | tr '\r\n' '|~')"
echo "ok: week one generated, listed and printed"

for week in $(seq 2 15); do
    pick_week "$week"
    click $FIX_NEXTWEEK_AT
    click $FIX_PRINT_AT
    printed $((10 + 9 * (week - 1))) ||
        e2e_fail "week $week was not printed ($(tr -cd '\n' <"$FIXTURES" | wc -c) lines)"
    [ "$(last_heading)" = "Week ${HEADINGS[week - 1]}" ] ||
        e2e_fail "week $week was printed as '$(last_heading)'"
done
echo "ok: weeks 2 to 15 listed and printed"

# Check the printed season.
bytes=$(wc -c <"$FIXTURES")
[ "$(tr -cd '\r' <"$FIXTURES" | wc -c)" -eq 136 ] || e2e_fail "not every line ends with CR"
[ "$(grep -c $'\r$' "$FIXTURES")" -eq 136 ] || e2e_fail "a line does not end with CR LF"
[ "$(tail -c 2 "$FIXTURES" | od -An -c | tr -d ' ')" = '\r\n' ] || e2e_fail "the file does not end with CR LF"
tr -d '\r' <"$FIXTURES" >"$E2E_WORK/season"
headings=$(grep -v ' v ' "$E2E_WORK/season" | tr '\n' '|')
expected="Sixteen Teams|Week One|Week Two|Week Three|Week Four|Week Five|Week Six|Week Seven|"
expected="${expected}Week Eight|Week Nine|Week Ten|Week Eleven|Week Twelve|Week Thirteen|Week Fourteen|Week Fifteen|"
[ "$headings" = "$expected" ] || e2e_fail "week headings are '$headings'"
# Each week block: its heading and eight matches of two-digit teams, every team once.
awk '
    / v / { if ($0 !~ /^[0-9][0-9] v [0-9][0-9]$/) bad = bad " [" $0 "]"; teams[$1]++; teams[$3]++; n++; next }
    $0 == "Sixteen Teams" { next }
    { if (n != 0 && n != 8) bad = bad " block of " n; if (n == 8 && length(teams) != 16) bad = bad " a team twice";
      delete teams; n = 0 }
    END { if (n != 8 || length(teams) != 16) bad = bad " last block"; if (bad != "") { print bad; exit 1 } }
' "$E2E_WORK/season" || e2e_fail "a week block is wrong: $(awk '/ v /' "$E2E_WORK/season" | head -3)"
pairings=$(awk '/ v / { a = $1 + 0; b = $3 + 0; if (a > b) { t = a; a = b; b = t }; print a "-" b }' \
    "$E2E_WORK/season" | sort -u | wc -l)
matches=$(grep -c ' v ' "$E2E_WORK/season")
[ "$matches" -eq 120 ] || e2e_fail "$matches match lines, not 120"
[ "$pairings" -eq 120 ] || e2e_fail "$pairings distinct pairings, not 120"
# Week one's block is the first of the table; the last line is week fifteen's 16 v 01.
[ "$(sed -n 3p "$E2E_WORK/season")" = "01 v 02" ] || e2e_fail "week one does not open with 01 v 02"
[ "$(tail -n 1 "$E2E_WORK/season")" = "16 v 01" ] || e2e_fail "week fifteen does not end with 16 v 01"
echo "ok: Fixtures.txt holds 15 week blocks, 120 distinct pairings, CR LF lines ($bytes bytes)"

# Every Print started the editor on the one file (the stand-in runs detached: wait for it).
opened_all() { [ "$(wc -l <"$E2E_WORK/opened.log" 2>/dev/null || echo 0)" -ge 15 ]; }
wait_until 5 opened_all
[ "$(wc -l <"$E2E_WORK/opened.log")" -eq 15 ] ||
    e2e_fail "the editor was started $(wc -l <"$E2E_WORK/opened.log") times, not 15"
while read -r opened; do
    [ "$(readlink -f "$opened")" = "$(readlink -f "$FIXTURES")" ] ||
        e2e_fail "the editor was asked to open '$opened'"
done <"$E2E_WORK/opened.log"
echo "ok: the editor was started on Fixtures.txt after every Print"

e2e_key "$win" Escape
e2e_wait_exit
