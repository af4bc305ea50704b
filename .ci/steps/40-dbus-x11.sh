#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The window and end-to-end suites once more with dbus-x11 installed. With it, any X client
# that finds no session bus starts one of its own (dbus-launch --autolaunch) and notes it in
# ~/.dbus; the suites must not care, because each runs with its own HOME, XDG folders and
# D-Bus session (tests/hermetic.sh). A dbus-x11 that this step installed is removed again.
set -eu
cd "$(dirname "$0")/../.."
./scripts/install-deps

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
# Another apt on the machine holds the package lock for a while: wait for it, do not fail.
apt() { DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 "$@"; }
installed() { dpkg-query -W -f='${Status}' dbus-x11 2>/dev/null | grep -q "install ok installed"; }
# The removal afterwards is tidying up: it neither fails a run whose checks passed nor hides a
# failure (the step's own status is kept).
remove_again() {
    status=$?
    set +e
    apt remove -y -qq dbus-x11 >/dev/null || echo "40-dbus-x11: warning: dbus-x11 could not be removed again" >&2
    exit "$status"
}
if ! installed; then
    install_it() { apt install -y -qq --no-install-recommends dbus-x11 >/dev/null; }
    install_it || { apt update -qq && install_it; }
    trap remove_again EXIT
fi
command -v dbus-launch >/dev/null || { echo "40-dbus-x11: no dbus-launch after installing" >&2; exit 1; }

build="${PAIRWICK_BUILD_DIR:-build}"
[ -f "$build/CTestTestfile.cmake" ] || ./scripts/build
ctest --test-dir "$build" --output-on-failure -j4 -R '^(window|e2e)-'
