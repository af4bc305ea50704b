# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034 # the places are used by the suites that source lib.sh
# Where the controls lie: "X Y", the middle of each in client coordinates of its window, from
# the window's design (the places themselves are under test: a control that moved is a
# fault). One table for every end-to-end suite and for scripts/screenshots; lib.sh reads it.
# Pass a place unquoted, as two arguments: e2e_click "$win" $GENERATE_AT.

# The main window.
GENERATE_AT="385 312"   # Generate (button1), 305, 296, 160 × 33
CLEAR_AT="385 344"      # Clear (clears), 305, 328
SAVE_AT="385 376"       # Save to File (Saver), 305, 360
R8_AT="560 436"         # the 8-number size (R8), 504, 428, 226 × 16
R4_AT="560 465"         # the 4-number size (R4), 504, 456, 209 × 18
LOTTERY_AT="390 537"    # Lottery (lotpick), 332, 526, 117 × 23
WEEKLY_AT="730 408"     # Weekly (fix), 686, 344, 89 × 129
HELP_AT="385 440"       # Help (ColorButton2), 305, 424, 160 × 33
SPEED_AT="727 325"      # the speed list (Speeder), 680, 312, 95 × 26
SLOT1_AT="20 30"        # the first number slot, which has no hint

# The fixtures page (it lies 9 pixels down the main window): its buttons in one column.
FIX_GENERATE_AT="232 38"
FIX_WEEKONE_AT="232 84"
FIX_NEXTWEEK_AT="232 178"
FIX_PRINT_AT="232 225"
FIX_CLOSE_AT="232 318"  # Close, 136, 288, 193 × 42 on the page
FIX_WEEKS_AT="228 414"  # the week list
FIX_TEAMS_AT="84 414"   # the league-size list (Teams), its first item "08" once open

# The screen: a corner far from every window, where the pointer rests out of the way.
AWAY_AT="1270 1010"

# The help window: somewhere in its text.
HELP_TEXT_AT="300 300"
