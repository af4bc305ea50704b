#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Pairwick into a throw-away prefix, validates the menu entry and the AppStream
# metadata, then builds the Debian package, shows what it holds and what it depends on, and
# runs lintian on it. Any error, and any warning of the validators or of lintian, fails the step.
set -eu
cd "$(dirname "$0")/../.."
./scripts/install-deps

build="${PAIRWICK_BUILD_DIR:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build"

work="$(mktemp -d)"
# Tidying up keeps the step's status: it cannot fail a step that passed, nor hide a failure.
tidy() {
    status=$?
    rm -rf "$work" || true
    exit "$status"
}
trap tidy EXIT
prefix="$work/prefix"

fail() {
    echo "30-install: $*" >&2
    exit 1
}

echo "-- install into a temporary prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"
[ -x "$prefix/bin/pairwick" ] || fail "bin/pairwick missing or not executable"
if ldd "$prefix/bin/pairwick" | grep -q "not found"; then
    ldd "$prefix/bin/pairwick" >&2
    fail "bin/pairwick needs a library that is not installed"
fi
desktop="$share/applications/pairwick.desktop"
metainfo="$share/metainfo/io.github.pairwick.Pairwick.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
[ -f "$metainfo" ] || fail "no AppStream metadata at $metainfo"
[ -f "$share/icons/hicolor/scalable/apps/pairwick.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
    png="$share/icons/hicolor/${size}x${size}/apps/pairwick.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    file -b "$png" | grep -q "^PNG image data, $size x $size," ||
        fail "$png is not a $size x $size PNG: $(file -b "$png")"
done
# The menu entry must start the program installed beside it, under the icon installed beside it.
grep -qx "Exec=pairwick-menu" "$desktop" && [ -x "$prefix/bin/pairwick-menu" ] ||
    fail "the desktop entry does not start the installed pairwick-menu"
grep -qx "Icon=pairwick" "$desktop" || fail "the desktop entry does not name the pairwick icon"

echo "-- desktop-file-validate"
report="$(desktop-file-validate --no-hints "$desktop" 2>&1)" || {
    echo "$report" >&2
    fail "desktop entry invalid"
}
[ -z "$report" ] || {
    echo "$report" >&2
    fail "desktop entry has warnings"
}

# appstreamcli, pedantic, with its output shown. Every finding fails the step but three: the
# capital letter of the reverse-DNS id, which stays as it is published, and the two names of
# the developer: the <developer> tag of AppStream 1.0, which Debian 12's AppStream 0.16 does
# not yet know, and the <developer_name> that 0.16 reads and Debian 13's AppStream 1.0 calls
# deprecated.
appstream() {
    echo "-- appstreamcli $*"
    report="$(appstreamcli "$@" --no-net --pedantic 2>&1)" || true
    echo "$report"
    unexpected="$(echo "$report" | grep -E '^[EWIP]: ' |
        grep -v -e '^P: [^ ]*: cid-contains-uppercase-letter ' -e '^I: [^ ]*: unknown-tag developer$' \
            -e '^I: [^ ]*: developer-name-tag-deprecated$' ||
        true)"
    [ -z "$unexpected" ] || fail "appstreamcli $1: $unexpected"
    echo "$report" | grep -q "^✔\|^✘" || fail "appstreamcli $1 gave no verdict"
}
appstream validate "$metainfo"
appstream validate-tree "$prefix"

echo "-- cpack (DEB)"
(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
set -- "$work"/pkg/pairwick_*_amd64.deb
[ "$#" -eq 1 ] && [ -f "$1" ] || fail "expected one pairwick_<version>_amd64.deb, found: $*"
deb="$1"
echo "$(basename "$deb")"
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"

echo "-- package checks"
contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for path in ./usr/bin/pairwick ./usr/share/applications/pairwick.desktop \
    ./usr/share/doc/pairwick/copyright ./usr/share/doc/pairwick/changelog.gz \
    ./usr/share/metainfo/io.github.pairwick.Pairwick.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/pairwick.svg \
    ./usr/share/icons/hicolor/48x48/apps/pairwick.png; do
    echo "$contents" | grep -qx "$path" || fail "the package lacks $path"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for pkg in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libsdl2-mixer-2.0-0 \
    fonts-dejavu-core fonts-liberation2 fonts-croscore fonts-ebgaramond xdg-utils; do
    # Debian 13 names the Qt core library libqt6core6t64 (64-bit time).
    echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//' | grep -Eqx "$pkg(t64)?" ||
        fail "Depends lacks $pkg: $depends"
done
for field in Maintainer Homepage Section Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-wayland" ] ||
    fail "Recommends is '$(dpkg-deb -f "$deb" Recommends)', not qt6-wayland"

# lintian: no error and no warning; its information notes are shown as well.
echo "-- lintian"
lintian --info --display-info --fail-on error,warning "$deb" 2>&1 ||
    fail "lintian found errors or warnings in $(basename "$deb")"
echo "lintian: no errors, no warnings"
mkdir -p "$build/packages"
cp "$deb" "$build/packages/"
echo "30-install: $(basename "$deb") is in $build/packages"
