#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a screen reader meets it: under Xvfb, a private D-Bus session and the
# AT-SPI bus, accessibility.py walks the window's tree, checks the names and roles of its
# controls, runs a 4-number Turbo draw through Generate's action and reads the slots, the
# match list and the status back.
set -u
. "$(dirname "$0")/lib.sh"
e2e_skip_unless dbus-run-session
[ -x /usr/libexec/at-spi-bus-launcher ] || e2e_skip "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || e2e_skip "python3-pyatspi is not installed"
e2e_init "$1"
printf '03 11 17 25 38 44\r\n' >"$E2E_WORK/lottnum.txt"
# The AT-SPI bus launcher needs the system's settings schemas, which the hermetic set-up hides
# with the rest of the system's data folders.
export GSETTINGS_SCHEMA_DIR=/usr/share/glib-2.0/schemas
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessibility.py" "$E2E_PROGRAM" "$E2E_WORK" ||
    e2e_fail "the accessibility checks failed (program log: $E2E_WORK/program.log)"
