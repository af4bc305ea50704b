#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window caption as the window manager reads it, from the window's title properties
# _NET_WM_NAME and WM_NAME: "Pairwick" at start-up, really empty on the fixtures page before a
# league size is chosen, the league's caption once one is, and "Pairwick" again after Close.
# The controls are pressed by their accessible names.
# Usage: bash e2e-caption.sh path/to/pairwick
set -u
. "$(dirname "$0")/lib.sh"

e2e_init "${1:?usage: e2e-caption.sh path/to/pairwick}"
e2e_skip_unless xprop
e2e_a11y
: >"$E2E_WORK/lottnum.txt"
e2e_start
main=$(e2e_wait_ready Pairwick) || e2e_fail "the main window did not appear"

# title PROPERTY: the property's value as xprop prints it (a text in quotes, nothing at all
# for an empty one), or "(none)" when the window has no such property.
title() {
    line=$(xprop -id "$main" "$1" 2>/dev/null)
    case "$line" in
        *") = "*) echo "${line#*) = }" ;;
        *") =") echo "" ;;
        *) echo "(none)" ;;
    esac
}
# expect_title TEXT: waits up to 3 s until both properties read TEXT.
titles_are() { [ "$(title _NET_WM_NAME)" = "$1" ] && [ "$(title WM_NAME)" = "$1" ]; }
expect_title() {
    want=""
    [ -n "$1" ] && want="\"$1\""
    wait_until 3 titles_are "$want" && return 0
    e2e_fail "caption: _NET_WM_NAME $(title _NET_WM_NAME), WM_NAME $(title WM_NAME); wanted $want"
}

expect_title "Pairwick"
echo "start-up: _NET_WM_NAME $(title _NET_WM_NAME), WM_NAME $(title WM_NAME)"

# Weekly with no league size chosen: the caption is empty.
e2e_press "push button" Weekly || e2e_fail "could not press Weekly"
expect_title ""
echo "fixtures page, no league: _NET_WM_NAME '$(title _NET_WM_NAME)', WM_NAME '$(title WM_NAME)'"

# The league-size list has the focus; Down chooses "08".
e2e_key "$main" Down
expect_title "Fixtures Generator-Eight Teams"
echo "eight teams: _NET_WM_NAME $(title _NET_WM_NAME)"

# Close: "Pairwick" again; Weekly once more names the league.
e2e_press "push button" "Fixtures page/Close" || e2e_fail "could not press Close"
expect_title "Pairwick"
e2e_press "push button" Weekly || e2e_fail "could not press Weekly"
expect_title "Fixtures Generator-Eight Teams"

e2e_key "$main" Escape 2>/dev/null
e2e_wait_exit 10
echo "PASS: e2e-caption"
