#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The command line and a start without a display, each with its exit status and output:
# --version prints one line and --help a short usage text, both with status 0 and without any
# display; without a display the program prints one clear line and ends with status 1 instead
# of aborting, whatever other arguments it is given.
set -u
program=$(readlink -f "$1")
[ -x "$program" ] || { echo "FAIL: no program at $1"; exit 1; }
work=$(mktemp -d /tmp/pairwick-cmdline.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

fail() { echo "FAIL: $*" >&2; exit 1; }

# run NAME ARGS...: the program with no display of any kind (a display named in DISPLAY_TO,
# when set); status, standard output and standard error go to $work/NAME.{status,out,err}.
run() {
    local name=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${DISPLAY_TO:+DISPLAY=$DISPLAY_TO} \
        timeout 20 "$program" "$@" >"$work/$name.out" 2>"$work/$name.err"
    echo $? >"$work/$name.status"
}
check() {  # check NAME STATUS STDOUT STDERR (exact texts)
    [ "$(cat "$work/$1.status")" = "$2" ] || fail "$1: status $(cat "$work/$1.status"), not $2"
    [ "$(cat "$work/$1.out")" = "$3" ] || fail "$1: standard output was: $(cat "$work/$1.out")"
    [ "$(cat "$work/$1.err")" = "$4" ] || fail "$1: standard error was: $(cat "$work/$1.err")"
}

for args in "--version" "--version --help" "-x --version"; do
    # shellcheck disable=SC2086
    run version $args
    check version 0 "pairwick 1.0.0" ""
    [ "$(wc -l <"$work/version.out")" = 1 ] || fail "--version printed more than one line"
done
echo "ok: --version prints 'pairwick 1.0.0' with status 0, no display needed"

for args in "--help" "--help --version"; do
    # shellcheck disable=SC2086
    run help $args
    [ "$(cat "$work/help.status")" = 0 ] || fail "--help: status $(cat "$work/help.status")"
    [ -s "$work/help.err" ] && fail "--help wrote to standard error: $(cat "$work/help.err")"
    head -n 1 "$work/help.out" | grep -qx "Usage: pairwick \[--help | --version\]" ||
        fail "--help does not start with the usage line: $(cat "$work/help.out")"
    grep -q -- "--version  print the version and exit" "$work/help.out" ||
        fail "--help does not name --version"
    [ "$(wc -l <"$work/help.out")" -le 12 ] || fail "--help is not short"
done
echo "ok: --help prints a short usage text with status 0, no display needed"

no_display="pairwick: cannot open the display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
for args in "" "some-file.txt" "-v"; do
    # shellcheck disable=SC2086
    run none $args
    check none 1 "" "$no_display"
done
# A display that nobody serves.
for n in $(seq 190 230); do [ -e "/tmp/.X11-unix/X$n" ] || break; done
DISPLAY_TO=":$n" run gone
check gone 1 "" "pairwick: cannot open the display \":$n\""
# Nothing of the program is left behind, and no file was written where it started.
[ -z "$(find "$work" -mindepth 1 -maxdepth 1 ! -name '*.out' ! -name '*.err' ! -name '*.status')" ] ||
    fail "files were written: $(ls -A "$work")"
echo "ok: without a display: one line, status 1, for no arguments, other arguments and a dead display"
