#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
#
# hermetic.sh COMMAND [ARG ...]: runs one test suite with a desktop set-up of its own, made
# fresh and removed afterwards: an empty HOME, XDG folders (config, data, cache, state,
# runtime, and empty system data and config folders), and a D-Bus session bus of its own
# (dbus-run-session). So the machine's desktop cannot change a result: not a real
# ~/.local/share/pairwick or a system-wide installation of Pairwick (its help file and cues
# would stand in for missing ones), not the user's settings, and not an installed dbus-x11,
# which would start a session bus for every X client that finds none and leave its address
# in ~/.dbus. Without dbus-run-session the suite runs with the session bus switched off.
set -u

root=$(mktemp -d "${TMPDIR:-/tmp}/pairwick-env.XXXXXX") || exit 1
cleanup() { rm -rf "$root"; }
trap 'cleanup; exit 143' TERM
trap 'cleanup; exit 130' INT

mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/state" \
    "$root/system-data" "$root/system-config"
mkdir -m 700 "$root/runtime"
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config"
export XDG_DATA_HOME="$root/data"
export XDG_CACHE_HOME="$root/cache"
export XDG_STATE_HOME="$root/state"
export XDG_RUNTIME_DIR="$root/runtime"
export XDG_DATA_DIRS="$root/system-data"
export XDG_CONFIG_DIRS="$root/system-config"
# Nothing of a desktop session: the suites start the display and sound servers they need.
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP \
    DESKTOP_SESSION SESSION_MANAGER XAUTHORITY PULSE_SERVER

if command -v dbus-run-session >/dev/null 2>&1; then
    dbus-run-session -- "$@"
else
    DBUS_SESSION_BUS_ADDRESS=disabled: "$@"
fi
status=$?
cleanup
exit "$status"
