#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The menu launcher pairwick-menu finds the program it starts by its full path before it
# changes into the Pairwick folder of the documents folder, and never runs one from there:
# started by a relative path, through a relative PATH entry or a CDPATH, it starts the
# program installed beside it (else the one on PATH), never a `pairwick` put in the
# documents folder. Without HOME it takes the home folder from the user database, not the
# folder it is started in. The program is a stand-in that notes which one ran and where.
set -u
source_dir=${PAIRWICK_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
launcher="$source_dir/data/pairwick-menu"
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
[ -r "$launcher" ] || { echo "FAIL: no launcher at $launcher"; exit 1; }

work=$(mktemp -d /tmp/pairwick-menu.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# stand_in FILE NAME: a program that writes NAME and the folder it runs in to $work/ran.
stand_in() {
    printf '#!/bin/sh\nprintf "%%s|%%s\\n" "%s" "$(pwd -P)" >"%s/record/ran"\n' "$2" "$work" >"$1"
    chmod 755 "$1"
}
mkdir -m 777 "$work/record"
home="$work/home"
folder="$home/Documents/Pairwick"
mkdir -p "$home/.config" "$folder" "$work/bin" "$work/elsewhere/bin" "$work/other/bin"
printf 'XDG_DOCUMENTS_DIR="$HOME/Documents"\n' >"$home/.config/user-dirs.dirs"
cp "$launcher" "$work/bin/pairwick-menu"
chmod 755 "$work/bin/pairwick-menu"
stand_in "$work/bin/pairwick" beside
stand_in "$work/elsewhere/bin/pairwick" on-path
stand_in "$folder/pairwick" planted
# Another launcher with a program, where a CDPATH would lead a `cd bin`.
cp "$launcher" "$work/other/bin/pairwick-menu"
chmod 755 "$work/other/bin/pairwick-menu"
stand_in "$work/other/bin/pairwick" cdpath
cp "$launcher" "$work/alone-menu"
chmod 755 "$work/alone-menu"

# run FROM PATH COMMAND…: runs the launcher as COMMAND from the folder FROM with that PATH.
run() {
    local from=$1 path=$2
    shift 2
    rm -f "$work/record/ran"
    (cd "$from" && HOME="$home" XDG_CONFIG_HOME="$home/.config" PATH="$path" "$@") \
        >"$work/out" 2>&1
}
ran() { cat "$work/record/ran" 2>/dev/null; }

std=/usr/bin:/bin
while IFS='|' read -r name from path command expected; do
    run "$from" "$path" $command
    [ "$(ran)" = "$expected|$folder" ] ||
        fail "$name: ran '$(ran)', not the $expected program in $folder ($(cat "$work/out"))"
    echo "ok: $name: the $expected program ran in the Pairwick folder"
done <<EOF
started as ./pairwick-menu|$work/bin|$work/elsewhere/bin:$std|./pairwick-menu|beside
started as bin/pairwick-menu|$work|$work/elsewhere/bin:$std|bin/pairwick-menu|beside
started through a relative PATH entry|$work|bin:$std|pairwick-menu|beside
started by a relative path, with a CDPATH|$work|$std|env CDPATH=$work/other bin/pairwick-menu|beside
alone, with . first on PATH|$home|.:$work/elsewhere/bin:$std|../alone-menu|on-path
EOF

# A program that PATH finds in the documents folder itself is not run.
run "$home" "$folder:$std" ../alone-menu
status=$?
[ -z "$(ran)" ] || fail "the launcher ran '$(ran)' from the documents folder"
[ "$status" != 0 ] || fail "the launcher ended with status 0 having run nothing"
grep -q "documents folder" "$work/out" || fail "the launcher did not say why: $(cat "$work/out")"
echo "ok: a pairwick in the documents folder is not run, even when PATH names it ($status)"

# Without HOME: the home folder of the user database (nobody's /nonexistent, which cannot
# be made), and never a Pairwick folder made in the folder it is started in.
if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null 2>&1; then
    e2e_skip_case "without HOME: needs root and setpriv to start the launcher as nobody"
else
    start="$work/start"
    mkdir -m 777 "$start"
    rm -f "$work/record/ran"
    (cd "$start" && env -u HOME -u XDG_CONFIG_HOME PATH="$std" \
        setpriv --reuid=nobody --regid=nogroup --clear-groups "$work/bin/pairwick-menu") \
        >"$work/out" 2>&1
    [ ! -e "$start/Pairwick" ] || fail "without HOME the launcher made a Pairwick folder where it started"
    grep -q "cannot use the folder /nonexistent/Pairwick" "$work/out" ||
        fail "without HOME the launcher did not look in nobody's home folder: $(cat "$work/out")"
    [ "$(ran)" = "beside|$start" ] || fail "without a usable home it ran '$(ran)'"
    echo "ok: without HOME: the user database's home folder, else the folder it is started in"
fi
echo "PASS: the menu launcher"
